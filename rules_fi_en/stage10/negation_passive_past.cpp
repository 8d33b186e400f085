// Tenth stage, sixth block, the last before the sub-stage: a verb after a
// negation already placed ("ei tule": "does not come"), the passive past in
// -iin with a pending auxiliary, perfect auxiliaries in the slot before,
// "and not" and "that not" split into two words, "did go" split with the
// verb held back, "many" and numbers before nouns, the latest genitive
// remembered, and gloss repairs ("pitää ... -minen", "3 kohtaa", "hetki",
// "sateet", "laske").
#include "rules_fi_en/stage10/stage10.h"

#define PARLENTO_RULE_GROUP "fi-en.stage10.negation"

namespace parlento::stage10 {
namespace {

// 6, 7: a gloss ending in "not" split into its word and "not".
struct SplitRow {
  core::RuleSite site;
  const char* gloss;
  const char* first;
};
SplitRow kNotSplits[] = {{RULE_ROW("6"), "and not", "and"}, {RULE_ROW("7"), "that not", "that"}};

}  // namespace

PARLENTO_BLOCK_TWICE
bool NegationPassivePastBody() {
  const SlotBounds slots;
  // 1: "... by" after a genitive is a modifier: "by" goes.
  if (GATED(CodesEnd("01") && slots.WordEnds(" by"), "1",
            WHEN(CodesEndWith("01"), Right(T(TI), 3) == " by", gen(TI - 2) > 0))) {
    T(TI) = ReplaceTrailing(T(TI), " by", "");
    WordClass = 5;
  }
  // 2: "pitää ... -minen": "hold" is "consider".
  if (GATED(ClassBelow(3) && Above(TI, 2), "2",
            WHEN(Right(LookedUpForm, 5) == "minen", TI > 2, WordClass < 3, T(TI - 2) == "hold"))) {
    T(TI - 2) = "consider";
  }
  // 3: "tehtiin" with a pending auxiliary: "was done", "were done".
  if (GATED(ClassIs(3) && NumIs(Tense, 2) && !PendingIs(""), "3",
            WHEN(Right(TypedSourceWord, 3) == "iin", TI > 2, WordClass == 3, Tense == 2, PendingWord != ""))) {
    PendingWord = "was";
    GATE(NumAbove(PluralSubject, 0))
    if (Holds(PluralSubject > 0)) PendingWord = "were";
    if (Holds(Right(T(TI - 2), 3) == "old")) PendingWord = "was";
    MakePastForm();
    T(TI) = PendingWord + " " + T(TI);
    return Finish("03");
  }
  // 4: "ei tule": the negation slot takes "does not".
  if (GATED(ClassIs(3), "4", WHEN(NegationSlot() > 0, WordClass == 3))) {
    BuildNegatedAuxiliary(WordDoneFlag);
    GATE(NumAbove(WordDoneFlag, 0))
    if (Holds(WordDoneFlag > 0)) return kLeave;
  }
  // 5: " is " and " are " in the slot before a perfect: " has ", " have ".
  if (GATED(ClassIs(3) && NumIs(Tense, 2), "5", WHEN(TI > 2, WordClass == 3, Tense == 2))) {
    T(TI - 2) = Replace(T(TI - 2), " is ", " has ");
    T(TI - 2) = Replace(T(TI - 2), " are ", " have ");
  }
  // 6, 7: "eikä": "and", then "not" in a slot of its own.
  for (SplitRow& r : kNotSplits) {
    if (core::FireGated(r.site, slots.WordIs(r.gloss), [&] { return WHEN(T(TI) == r.gloss); })) {
      SplitInto(r.first, "not");
      return Finish("8878");
    }
  }
  // 8: a pending "in order to" goes before the word.
  if (GATED(PendingIs("in order to"), "8", WHEN(PendingWord == "in order to"))) {
    T(TI) = "in order to " + T(TI);
    PendingWord = "";
    WordClass = 8;
  }
  // 9: a negation and a modifier before a present verb: "does not".
  if (GATED(CodesEnd("7805") && ClassIs(3) && NumIs(Tense, 0) && PendingIs(""), "9",
            WHEN(CodesEndWith("7805"), WordClass == 3, Tense == 0, PendingWord == ""))) {
    T(TI - 4) = "does not";
    CodeAt(TI - 4, "88");
    return Finish("03");
  }
  // 10: a noun after a noun and a participle: a participle clause.
  if (GATED(CodesEnd("0103") && ClassBelow(3) && PendingIs(""), "10",
            WHEN(CodesEndWith("0103"), WordClass < 3, gen(TI) == 0, PendingWord == "", tag(TI - 2) == "pp"))) {
    BuildParticipleClause(WordDoneFlag);
    GATE(NumAbove(WordDoneFlag, 0))
    if (Holds(WordDoneFlag > 0)) return kLeave;
  }
  // 11: a verb after "... have" is a perfect.
  if (GATED(PendingIs("") && ClassIs(3) && NumIs(Tense, 0), "11",
            WHEN(PendingWord == "", TI > 2, WordClass == 3, Tense == 0, Right(T(TI - 2), 5) == " have"))) {
    Tense = 2;
  }
  // 12: "3 kohtaa": "3 points".
  if (RULE("12", WHEN(S(SI) == "kohtaa", TI > 2, Val(S(SI - 2)) > 0))) {
    T(TI) = "point";
    WordClass = 1;
    PluralFlag = 1;
  }
  // 13: a pending "would" before a verb, with no negation.
  if (GATED(ClassIs(3) && PendingWord.str().ends_with("would"), "13",
            WHEN(NegationSlot() == 0, Right(PendingWord, 5) == "would", WordClass == 3))) {
    T(TI) = PendingWord + " " + T(TI);
    return Finish("03");
  }
  // 14: a perfect right after a negation: "has not".
  if (GATED(CodesEnd("78") && ClassIs(3) && NumIs(Tense, 2), "14",
            WHEN(CodesEndWith("78"), WordClass == 3, Tense == 2))) {
    MakePastForm();
    T(TI - 2) = "has not";
    CodeAt(TI - 2, "88");
    return Finish("03");
  }
  // 15: "oli ... -vista": the pending "from" goes.
  if (GATED(CodesEnd("95") && ClassIs(5) && PendingIs("from"), "15",
            WHEN(CodesEndWith("95"), WordClass == 5, LastIn(S(SI), 5, " vista vist\xE4 "), PendingWord == "from"))) {
    PendingWord = "";
  }
  // 16: a present verb after a "'s" genitive of one owner: its -s form.
  if (GATED(CodesEnd("88") && ClassIs(3) && NumIs(Tense, 0) && PendingIs(""), "16",
            WHEN(CodesEndWith("88"), WordClass == 3, Tense == 0, PendingWord == "", gen(TI) == 0,
                 Contains(T(TI - 2), "'s"), PreviousWordClass == 1, PluralSubject == 0))) {
    PluralFlag = 1;
    MakeSForm();
    return Finish("03");
  }
  // 17: "monta taloa": "many" before a noun is a numeral.
  if (GATED(CodesEnd("05") && ClassBelow(3) && PendingIs(""), "17",
            WHEN(CodesEndWith("05"), WordClass < 3, PendingWord == "", gen(TI) == 0, T(TI - 2) == "many",
                 tag(TI - 2) == "  "))) {
    PluralFlag = 1;
    TagAt(TI - 2, "Nu");
  }
  // 18: "to the being" before an allative is dropped.
  if (GATED(slots.WordIs("to the being"), "18", WHEN(T(TI) == "to the being", Right(S(SI + 2), 3) == "lle"))) {
    TI = TI - 2;
    return kLeave;
  }
  // 19: "Did go": "did", with "go" held back.
  if (RULE("19", WHEN(LowerIs(Left(T(TI), 4), "did "), !Contains(Mid(T(TI), 5), " ")))) {
    DeferredWord = Mid(T(TI), 5);
    T(TI) = "did";
    return Finish("88");
  }
  // 20: "Hetki, ...": "just a minute".
  if (GATED(slots.WordIs("moment") && NumIs(TI, 1), "20", WHEN(T(TI) == "moment", TI == 1, S(SI + 1) != " "))) {
    T(TI) = "just a minute";
    WordClass = 8;
  }
  // 21: "sateet": "rains", a plural noun.
  if (GATED(slots.WordIs("rain"), "21", WHEN(S(SI) == "sateet", T(TI) == "rain"))) {
    WordClass = 1;
    PluralFlag = 1;
  }
  // 22: the latest genitive's slot, for the sub-stage.
  if (RULE("22", WHEN(gen(TI) > 0))) GenitiveWordIndex = TI;
  // 23: a phrase of class 80 is a prepositional phrase.
  if (GATED(ClassIs(80), "23", WHEN(WordClass == 80))) WordClass = 81;
  // 24: the first source word written in the third slot moves to the first.
  if (GATED(NumIs(TI, 3) && NumIs(SI, 1), "24", WHEN(TI == 3, SI == 1))) {
    TI = 1;
    T(TI) = T(TI + 2);
  }
  // 25: the subject's number as the per-word step kept it.
  STEP("25");
  PluralSubject = SavedPluralSubject;
  // 26: "laske": the verb "decrease".
  if (GATED(slots.WordIs("laske"), "26", WHEN(T(TI) == "laske"))) {
    if (Holds(!IsOdd(TI))) TI = TI - 1;
    T(TI) = "decrease";
    WordClass = 3;
    PluralFlag = 1;
  }
  return kGoOn;
}
bool NegationPassivePast() { return PARLENTO_RUN_BLOCK(NegationPassivePastBody); }

}  // namespace parlento::stage10
