// Sixth stage, tenth block: verbs finished in the simple past, the
// participle, the -ing form and the to-infinitive; be/have and is/are
// agreement; a case preposition on a capitalised noun after a genitive;
// genitives and comparatives joined into the slot before; "varten"
// passed over; a few word renderings ("näin", "lupaa", "is ordering").
#include "rules_fi_en/stage06/stage06.h"
#include "rules_fi_en/held_negation.h"

#define PARLENTO_RULE_GROUP "fi-en.stage06.verb_forms"

namespace parlento::stage06 {

PARLENTO_BLOCK_TWICE
bool VerbFormsGenitiveJoinsBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // 1: "talossa" + "asunut": the participle.
  if (Is(WordClass, 3) && Given(CodesEndWith("01")) &&
      GATED(CodesEnd("01") && ClassIs(3) && PendingIs(""), "1", CodesEndWith("01") && WordClass == 3 && Tense == 2 && PreviousPendingWord != "" && PendingWord == "" &&
                    HistoryLacksNegation())) {
    MakePastForm();
    return FinishTagged("03", "pp");
  }
  // 2: "kaupungin" + "Helsingissä": "in Helsinki".
  if (Below(WordClass, 3) && Given(CodesEndWith("01")) && Given(SourceIndex > 2) &&
      GATED(slots.SourceMisses(0) || slots.SourceMisses(-2) || slots.Misses(-2) || (CodesEnd("01") && ClassBelow(3) && !PendingIs("")), "2", CodesEndWith("01") && WordClass < 3 && BeginsWithCapital(Sr(0)) && PendingWord != "" &&
                    BeginsWithSmall(Sr(-2)) && G(-2) > 0)) {
    Capitalise();
    Tr(0) = PendingWord + " " + Tr(0);
    return FinishTagged("01", "pr");
  }
  // 3: "Näin" first in the sentence: "This way".
  if (Given(TI == 3) && Given(SourceIndex > 2) &&
      RULE("3", TI == 3 && WordClass != 5 && LowerIs(Sr(-2), "n\xE4in") && LowerIs(Tr(-2), "such"))) {
    Tr(-2) = "This way";
  }
  // 4: a genitive "...kse": "...s".
  if (Below(WordClass, 3) && GATED(ClassBelow(3) && (slots.Misses(0) || slots.WordEnds("kse")), "4", WordClass < 3 && G(0) > 0 && EndsWith(Tr(0), "kse")))
    Tr(0) = Replace(Tr(0), "kse", "s");
  // 5: "will be" + a bare participle: "will have".
  if (Is(WordClass, 3) && Holds(TI > 2) && Given(TI > 2) &&
      GATED(slots.Misses(0) || slots.Misses(-2) || (ClassIs(3) && PendingIs("")), "5", TI > 2 && WordClass == 3 && Tense == 3 && PendingWord == "" && G(0) == 0 && EndsWith(Tr(-2), " be"))) {
    Tr(-2) = Replace(Tr(-2), " be", " have");
  }
  // 6: a prepositional noun before "ja" or "tai": finished.
  if (Below(WordClass, 3) && Given(CodesEndWith("01")) &&
      GATED(slots.SourceMisses(1) || slots.SourceMisses(2) || (CodesEnd("01") && ClassBelow(3) && PendingIs("")), "6", CodesEndWith("01") && WordClass < 3 && PendingWord == "" && Sr(1) == " " && PreviousPendingWord != "" &&
                    InList(Sr(2), " ja tai "))) {
    Capitalise();
    return AppendAndLeave("01");
  }
  // 7: "kissat" + "nukkuvat": the verb without -s.
  if (Is(WordClass, 3) && Given(CodesEndWith("01")) &&
      GATED(slots.Misses(0) || (CodesEnd("01") && ClassIs(3) && PendingIs("")), "7", CodesEndWith("01") && WordClass == 3 && Tense == 0 && PluralFlag == 0 && PendingWord == "" &&
                    G(0) == 0 && PluralSubject > 0)) {
    return AppendAndLeave("03");
  }
  // 8: "huomattavasti" + "suurempi": "considerably bigger", one slot.
  if (Is(WordClass, 5) && Given(CodesEndWith("05")) && Given(SourceIndex > 2) &&
      GATED(slots.Misses(0) || slots.SourceMisses(-2) || (CodesEnd("05") && ClassIs(5) && PendingIs("")), "8", CodesEndWith("05") && WordClass == 5 && EndsWith(LookedUpForm, "mpi") && PendingWord == "" &&
                    G(0) == 0 && EndsWith(Sr(-2), "sti"))) {
    MergeIntoPrevious();
    return kLeave;
  }
  // 9: "X - Y:n" across a spaced hyphen: one genitive slot.
  if (Below(WordClass, 3) && Given(CodesEndWith("01")) &&
      GATED(slots.Misses(0) || slots.SourceMisses(-1) || (CodesEnd("01") && ClassBelow(3)), "9", CodesEndWith("01") && WordClass < 3 && G(0) > 0 && Sr(-1) == " -")) {
    Capitalise();
    MergeIntoPrevious();
    G(0) = 1;
    SetTagR(0, "g1");
    return kLeave;
  }
  // 10: the second capitalised word of a run: one name.
  if (Below(WordClass, 3) && Given(CodesEndWith("01")) && Given(SourceIndex > 2) &&
      GATED(slots.SourceMisses(0) || slots.SourceMisses(-2) || slots.SourceMisses(-1) || (CodesEnd("01") && ClassBelow(3)), "10", CodesEndWith("01") && WordClass < 3 && BeginsWithCapital(Sr(0)) && BeginsWithCapital(Sr(-2)) &&
                     Sr(-1) == " ")) {
    AssembleProperNamePhrase();
  }
  // 11: a simple past.
  if (Is(WordClass, 3) &&
      GATED(ClassIs(3) && NumIs(Tense, 1) && PendingIs(""), "11", WordClass == 3 && Tense == 1 && HistoryLacksNegation() && PendingWord == "")) {
    MakePastForm();
    return FinishTagged("03", "pt");
  }
  // 12: prepositional noun, participle, noun: the participle is a verb, and
  // the participle clause builder may finish the word.
  GATE(ClassBelow(3) && (slots.Misses(0) || (PendingIs("") && CodesEnd("0105"))))
  if (Below(WordClass, 3) && Holds(CodesEndWith("0105") && WordClass < 3 && G(0) == 0 && PendingWord == "") &&
      RULE("12", TagsFrom(-4, "prpp"))) {
    SetCodeR(-2, "03");
    if (ClauseBuilt()) return kLeave;
  }
  // 13: "on tekemässä": "doing".
  if (Is(WordClass, 3) && GATED(ClassIs(3) && NumIs(IngFormFlag, 1), "13", HistoryLacksNegation() && WordClass == 3 && IngFormFlag == 1 &&
                                         EndsInOneOf(TypedSourceWord, " massa m\xE4ss\xE4 ", 5))) {
    MakeIngForm();
    return AppendAndLeave("03");
  }
  // 14: a verb in its dictionary form after an absorbed word: "to go"; not
  //     after a word that opens a clause ("että en voi tulla").
  if (Is(WordClass, 3) && !AfterClauseWord() && !HeldNegatedVerb() && Given(CodesEndWith("88")) &&
      RULE("14", CodesEndWith("88") && WordClass == 3 && TokenUninflected() && Tense == 0 && PendingWord == "")) {
    Tr(0) = "to " + Tr(0);
    return AppendAndLeave("03");
  }
  // 15: "viiteen maahan": "to five countries".
  if (Given(CodesEndWith("05")) && GATED(Misses(-2) || WordIs("to the land"), "15", CodesEndWith("05") && Tr(0) == "to the land" && tagR(-2) == "Nu")) {
    Tr(0) = "countries";
    WordClass = 2;
    PendingWord = "to";
    PluralFlag = 1;
  }
  // 16: "kissat" + "is": "are".
  if (Given(CodesEndWith("01")) && GATED(WordIs("is"), "16", CodesEndWith("01") && Tr(0) == "is" && PluralSubject > 0)) Tr(0) = "are";
  // 17: "tilausmäärä." read as "is ordering": "amount".
  if (GATED(slots.SourceMisses(1) || slots.WordIs("is ordering"), "17", Tr(0) == "is ordering" && Sr(1) != " ")) {
    Tr(0) = "amount";
    WordClass = 1;
  }
  // 18: "lupaa" before a genitive: "promises", a verb.
  if (Holds(TI > 2) && Given(TI > 2) && Given(SourceIndex > 2) &&
      GATED(slots.SourceMisses(-2) || G(0).get().bad() || enfi::SlotIs(-2, "permit"), "18",
            TI > 2 && G(0) > 0 && Sr(-2) == "lupaa" && Tr(-2) == "permit")) {
    Tr(-2) = "promises";
    SetCodeR(-2, "03");
  }
  // 19: a perfect participle with a case preposition: "in the finished", a modifier.
  if (Is(WordClass, 3) &&
      GATED(ClassIs(3) && NumIs(Tense, 2) && !PendingIs(""), "19", WordClass == 3 && Tense == 2 && PendingWord != "" && InSharedList(preposition_list, PendingWord, PrepositionList))) {
    MakePastForm();
    WordClass = 5;
    Tense = 0;
    Tr(0) = PendingWord + " the " + Tr(0);
    return FinishTagged("05", "pr");
  }
  // 20: "lapsia varten": "for children", "varten" passed over.
  if (Below(WordClass, 3) && Given(CodesEndWith("01")) &&
      GATED(slots.Misses(0) || slots.SourceMisses(2) || (CodesEnd("01") && ClassBelow(3) && PendingIs("")), "20", CodesEndWith("01") && WordClass < 3 && PendingWord == "" && G(0) == 0 && Sr(2) == "varten")) {
    Capitalise();
    Tr(0) = "for " + Tr(0);
    AppendCode("88");
    SI = SI + 2;
    return kLeave;
  }
  // 21: a genitive after an untagged noun.
  if (Below(WordClass, 3) && Given(CodesEndWith("01")) &&
      GATED(slots.Misses(0) || slots.Misses(-2) || (CodesEnd("01") && ClassBelow(3)), "21", CodesEndWith("01") && WordClass < 3 && G(0) > 0 && tagR(-2) == "  ")) {
    Capitalise();
    return FinishTagged("01", "g1");
  }
  // 22: "Matin ja" + "Liisan": one genitive slot.
  if (Below(WordClass, 3) && Given(CodesEndWith("01")) && Given(SourceIndex > 2) &&
      GATED(slots.Misses(0) || slots.Misses(-2) || slots.SourceMisses(-2) || (CodesEnd("01") && ClassBelow(3)), "22", CodesEndWith("01") && WordClass < 3 && G(0) > 0 && tagR(-2) == "g1" && Sr(-2) == "ja")) {
    Capitalise();
    MergeIntoPrevious();
    return kLeave;
  }
  return kGoOn;
}
bool VerbFormsGenitiveJoins() { return PARLENTO_RUN_BLOCK(VerbFormsGenitiveJoinsBody); }

}  // namespace parlento::stage06
