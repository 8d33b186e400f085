// "Talon hän näkee.": a verb that ends the sentence goes in front of the
// noun before it, with " the " between them; a subject pronoun or a
// negation word that stands right before the verb is joined to it first
// ("he sees the house", "does not see the house"). The eleventh stage
// calls it as the last act of three rules and returns after it.
#include "rules_fi_en/stage11/stage11.h"

#include "engine/procedures.h"

#define PARLENTO_RULE_GROUP "fi-en.stage11.final_verb"

namespace parlento::stage11 {

PARLENTO_BLOCK_TWICE
void ReorderFinalVerbPhraseBody() {
  Num& TI = TargetIndex;
  // The joins of 7 and 8 go by the code before the verb as it stood on
  // entry: the past form of 3 absorbs a negation it finds before the verb
  // ("has not" gets the code "88"), and the negation and the verb must
  // still be joined ("Taloa ei nähty.": "has not seen the house", not
  // "house seen the has not").
  const Tri after_pronoun = CodesEndWith("29");
  const Tri after_negation = CodesEndWith("78");
  // 1, 2: a negation before the verb takes its auxiliary: "does not" in
  // the present, "has not" after "ei" and "have not" after the other
  // negative verbs in the past.
  if (GATED(NumIs(Tense, 0) && CodesEnd("78"), "1", CodesEndWith("78") && Tense == 0)) Tr(-2) = "does not";
  if (GATED(NumAbove(Tense, 0) && CodesEnd("78"), "2", CodesEndWith("78") && Tense > 0)) {
    if (Holds(Sr(-2) == "ei")) {
      Tr(-2) = "has not";
    } else {
      Tr(-2) = "have not";
    }
  }
  // 3, 4: the verb's own form.
  if (GATED(NumAbove(Tense, 0), "3", Tense > 0)) MakePastForm();
  if (GATED(NumAbove(PluralFlag, 0), "4", PluralFlag > 0)) MakeSForm();
  // 5, 6: a pending pronoun that stands before the verb already is
  // dropped; any other goes in front of the verb.
  if (GATED(Misses(-2) || CodesEnd("29"), "5", CodesEndWith("29") && Tr(-2) == PendingWord)) PendingWord = "";
  if (GATED(!PendingIs(""), "6", PendingWord != "")) {
    Tr(0) = PendingWord + " " + Tr(0);
    PendingWord = "";
  }
  // 7, 8: "he" and "sees", "does not" and "see", in one slot.
  if (RULE("7", after_pronoun)) JoinBack();
  if (RULE("8", after_negation)) JoinBack();
  // 9: "sees the house" in the noun's slot.
  STEP("9");
  Tr(-2) = Tr(0) + " the " + Tr(-2);
  TI = TI - 2;
}
void ReorderFinalVerbPhrase() { return PARLENTO_RUN_BLOCK(ReorderFinalVerbPhraseBody); }

}  // namespace parlento::stage11
