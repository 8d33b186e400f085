// Second stage: a verb in a sentence that holds a negation word earlier
// ("does not", "do not", "has not been"), the simple past of a verb
// without negation, "can no longer", pronouns that agree with a female
// subject, word-class repairs, the capital of a name inside a sentence,
// "until the year", and auxiliaries absorbed by a prepositional phrase.
#include "rules_fi_en/stage02/stage02.h"

#include "finnish/verb_forms.h"

#define PARLENTO_RULE_GROUP "fi-en.stage02.negation"

namespace parlento::stage02 {

PARLENTO_BLOCK_TWICE
bool RunNegationBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Text auxiliary;

  // (Searched only where rule 1, 2 or 3 can read it.)
  if (slots.WordIs("can no longer") || (ClassIs(3) && NumIs(Tense, 0) && PendingIs(""))) NegationPosition = WholeNegationPosition();
  // 1: "ei enää voi" glossed "can no longer": complete.
  if (GATED(slots.WordIs("can no longer"), "1", NegationPosition == 0 && Tr(0) == "can no longer")) return Finish("88");
  // 2: a present verb after an absorbed word and a prepositional noun.
  if (Holds(CodesEndWith("88") && NegationPosition == 0 && WordClass == 3 && Tense == 0 && PendingWord == "") &&
      RULE("2", tagR(-2) == "pr" && PreviousWordClass < 3)) {
    SetCodeR(-2, "01");
    SetTagR(-2, "  ");
  }
  // 3: "hän ei asu": "does not  live", the negation's slot emptied.
  if (GATED(ClassIs(3) && NumIs(Tense, 0) && PendingIs(""), "3", NegationPosition > 0 && WordClass == 3 && PendingWord == "" && Tense == 0)) {
    if (PluralSubject > 0) {
      auxiliary = "do not ";
    } else {
      auxiliary = "does not ";
    }
    Tr(0) = auxiliary + " " + Tr(0);
    T(NegationPosition) = "";
    SetCode(NegationPosition, "88");
    return Finish("03");
  }
  // 3t: "uivat", "leikkiv\xE4t" are the present plural and the past at
  //     once: the present, unless the sentence tells of time gone. "Koirat
  //     uivat joka aamu." -- "The dogs swim every morning" (was "swam");
  //     "Eilen lapset leikkiv\xE4t rannalla." -- "Yesterday the children
  //     played" (was "are playing").
  if (GATED(ClassIs(3) && PendingIs("") && (TextEnds(CasedSourceWord, "vat") || TextEnds(CasedSourceWord, "v\xE4t")), "3t",
            WordClass == 3 && PendingWord == "" && NegationPosition == 0 && (Tense == 0 || Tense == 1) &&
                Tri(verb_forms::IsPresentAndPastPlural(LCase(CasedSourceWord).str())))) {
    Tense = verb_forms::SentenceTellsOfPast(SI.Int()) ? 1 : 0;
  }
  // (Searched only where rule 4 or 5 can read it.)
  if (slots.WordIs("been") || (ClassIs(3) && NumIs(Tense, 1) && PendingIs(""))) NegationPosition = WholeNegationPosition();
  // 4: "asui": "lived", a simple past tagged "pt".
  if (GATED(ClassIs(3) && NumIs(Tense, 1) && PendingIs(""), "4", NegationPosition == 0 && WordClass == 3 && Tense == 1 && PendingWord == "")) {
    MakePastForm();
    return FinishTagged("03", "pt");
  }
  // 5: "ei ole ollut" glossed "been": "has not been".
  if (GATED(slots.WordIs("been"), "5", NegationPosition > 0 && Tr(0) == "been")) {
    Tr(0) = "has not been";
    T(NegationPosition) = "";
    SetCode(NegationPosition, "88");
  }
  // 6: " his " inside a phrase: " the ".
  STEP("6");
  ReplaceInWord(" his ", " the ");
  // 7: "lukiessa" with "as" pending: "while reading". Guarded: a noun in
  //    -ing is no verb form ("iltana", "aamuna" glossed "evening",
  //    "morning": "Sinä iltana hän tuli." gave "You while evening").
  if (GATED(slots.Misses(0) || PendingIs("as"), "7", PendingWord == "as" && Right(Tr(0), 3) == "ing" && WordClass != 1 && EndsInOneOf(CasedSourceWord, " na nä "_cp, 2))) {
    PendingWord = "while";
    WordClass = 3;
  }
  // 8: "EU" typed in capitals: no pending "you".
  if (GATED(PendingIs("you"), "8", CasedSourceWord == UCase(CasedSourceWord) && PendingWord == "you")) PendingWord = "";
  // 9: a complete word ending in a digit: a numeral.
  if (GATED(slots.Misses(0) || (ClassIs(9) && PendingIs("")), "9", PendingWord == "" && EndsInDigitStrictly(Tr(0)) && WordClass == 9)) WordClass = 5;
  // 10: a genitive plural: a plural noun in the genitive.
  if (GATED(ClassIs(7), "10", WordClass == 7)) {
    WordClass = 1;
    G(0) = 1;
    PluralFlag = 1;
  }
  // 11: the class as it now stands is the word's saved class.
  STEP("11");
  SavedWordClass = WordClass;
  // 12: "... him" for a female subject: "... her".
  if (GATED(slots.Misses(0) || (TextIs(SubjectPossessive, "her") && slots.WordEnds(" him")), "12", Right(Tr(0), 4) == " him" && SubjectPossessive == "her")) Tr(0) = Replace(Tr(0), " him", " her");
  // 13: "Nokia" inside a sentence keeps its capital.
  if (GATED(TargetIndex.bad() || TextMayBeginWithCapital(CasedSourceWord), "13", BeginsWithCapital(CasedSourceWord) && TI > 2)) {
    CapitaliseSlotAt(TI, 1);
  }
  // 14: "vuosiin 1990 asti": "until the year 1990".
  if (GATED(slots.SourceMisses(2) || slots.SourceMisses(4) || slots.WordIs("for years"), "14", Tr(0) == "for years" && Val(Sr(2)) > 0 && Sr(4) == "asti")) {
    Tr(0) = "until the year " + Sr(2);
    SI = SI + 4;
    return Finish("88");
  }
  // 15: an untagged noun before a prepositional noun: absorbed.
  GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("01"))
  if (Holds(CodesEndWith("01") && PendingWord != "" && WordClass < 3) && RULE("15", tagR(-2) == "  ")) {
    SetCodeR(-2, "88");
  }
  // 16: a base-form verb after a comma: a verb.
  GATE(ClassIs(3))
  if (Holds(LookedUpForm == CasedSourceWord && WordClass == 3 && TI > 2) && RULE("16", Tr(-1) == ", ")) {
    return Finish("03");
  }
  // 17: "Osaan" glossed "to part" opening the sentence: "to some of".
  if (GATED(slots.WordIs("to part"), "17", Tr(0) == "to part" && TI == 1)) {
    Tr(0) = "to some of";
    WordClass = 5;
  }
  // 18: a prepositional phrase absorbs the first auxiliary.
  AuxiliaryPosition = FirstCodePosition("95");
  if (GATED(ClassIs(81), "18", WordClass == 81 && AuxiliaryPosition > 0)) SetCode(AuxiliaryPosition, "88");
  return kGoOn;
}
bool RunNegation() { return PARLENTO_RUN_BLOCK(RunNegationBody); }

}  // namespace parlento::stage02
