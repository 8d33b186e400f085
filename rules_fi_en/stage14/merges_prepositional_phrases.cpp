// Fourteenth stage, sixth block: the current word merged into an earlier
// slot where English groups the words otherwise (an -ing clause with a
// possessive, a preposition with a possessive, "out of" between two number
// words, two adjectives joined by "ja" or "tai": "Talo on iso ja kaunis",
// "The house is big and beautiful"), absorbed words marked "88",
// prepositional phrases finished with "pr", "to" before infinitives,
// negated and conditional auxiliaries, genitive flags, and the plural of a
// verb phrase of several words.
#include "rules_fi_en/stage14/stage14.h"
#include "rules_fi_en/held_negation.h"

#define PARLENTO_RULE_GROUP "fi-en.stage14.phrases"

namespace parlento::stage14 {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

PARLENTO_BLOCK_TWICE
bool PossessivesAndConjunctionsBody() {
  const SlotBounds slots;
  // 1: "taloonsa rakentamista": "building his house".
  if (GATED(CodesEnd("01") && slots.WordEnds("ing"), "1",
            InList(Right(Sr(0), 5), " mista mist\xE4 ") && EndsWith(Tr(0), "ing") && CodesEndWith("01"))) {
    if (RULE("1a", InList(Right(Sr(-2), 3), " nsa ns\xE4 "))) {
      Tr(-2) = Tr(0) + JoiningBlank(Tr(-1)) + Tr(-2);
      TI = TI - 2;
      SetCodeR(0, "88");
      return kLeave;
    }
  }
  // 2: "hänen talossaan": "in his house".
  if (GATED(CodesEnd("01") && ClassBelow(3) && !PendingIs("") && !PreviousPendingWord.str().empty(), "2",
            CodesEndWith("01") && WordClass < 3 && PendingWord != "" && PreviousPendingWord != "" &&
                InSharedList(preposition_list, PendingWord, PrepositionList))) {
    if (RULE("2a", InList(PreviousPendingWord, " my your our their his her its "))) {
      ApplySourceCapitalisation();
      Tr(-2) = PendingWord + " " + Tr(-2) + Tr(-1) + Tr(0);
      TI = TI - 2;
      return kLeave;
    }
  }
  // 3: "kolme viidestä": "three out of five".
  if (GATED(CodesEnd("05") && ClassIs(5) && PendingIs("from"), "3",
            CodesEndWith("05") && WordClass == 5 && PendingWord == "from" && InSharedList(number_words_list, Tr(0), NumberWords))) {
    if (RULE("3a", InSharedList(number_words_list, LCase(Tr(-2)), NumberWords))) {
      Tr(-2) = Tr(-2) + " out of " + Tr(0);
      TI = TI - 2;
      return kLeave;
    }
  }
  // 4: an adjective with a preposition after a genitive: the genitive is
  // absorbed.
  if (GATED(CodesEnd("01") && ClassIs(5) && !PendingIs(""), "4", CodesEndWith("01") && WordClass == 5 && PendingWord != "")) {
    if (RULE("4a", G(-2) > 0)) {
      G(-2) = 0;
      SetTagR(-2, "  ");
      SetCodeR(-2, "88");
    }
  }
  // 5: a genitive after "to ..." and a verb: absorbed.
  if (GATED(CodesEnd("0301") && ClassBelow(3) && !PendingIs(""), "5",
            CodesEndWith("0301") && WordClass < 3 && PendingWord != "")) {
    if (RULE("5a", G(-2) > 0 && BeginsWith(Tr(-4), "to "))) SetCodeR(-2, "88");
  }
  // 6: a noun after a genitive and a participle in -nut: the clause.
  if (GATED(CodesEnd("0103") && ClassBelow(3) && PendingIs(""), "6",
            CodesEndWith("0103") && WordClass < 3 && PendingWord == "" && G(0) == 0)) {
    if (RULE("6a", TagsFrom(-4, "g1pp") && EndsWith(Sr(-2), "t"))) {
      BuildParticipleClause(WordDoneFlag);
      if (GATED(NumAbove(WordDoneFlag, 0), "6b", WordDoneFlag > 0)) return kLeave;
    }
  }
  // 7: "iso ja kaunis": "big and beautiful" in one slot, the driver going
  // on after the second adjective.
  if (GATED(slots.SourceMisses(2) || (ClassIs(5) && PendingIs("")), "7",
            WordClass == 5 && SI + 4 < SourceTokenCount && G(0) == 0 && PendingWord == "" && InList(Sr(2), " ja tai "))) {
    StageText = " or ";
    if (Holds(Sr(2) == "ja")) StageText = " and ";
    CurrentWord = LCase(Sr(4));
    LookUpPlain();
    if (GATED(NumAbove(WordHandled, 0) && !ClassIs(5), "7a", WordHandled > 0 && WordClass != 5)) {
      WordHandled = 0;
      TI = TI - 1;
    }
    if (GATED(NumAbove(WordHandled, 0), "7b", WordHandled > 0)) {
      Tr(-1) = Tr(-1) + StageText + Tr(0);
      TI = TI - 1;
      AppendCode("05");
      SI = SI + 4;
      return kLeave;
    }
  }
  return kGoOn;
}
bool PossessivesAndConjunctions() { return PARLENTO_RUN_BLOCK(PossessivesAndConjunctionsBody); }

PARLENTO_BLOCK_TWICE
bool PrepositionalPhrasesBody() {
  const SlotBounds slots;
  // 8 to 10: the first word of the slot when it is a preposition.
  STEP("8");
  StageText = "";
  STEP("9");
  StageValue = InText(Tr(0), " ");
  if (StageValue.value() > 0 && RULE("10", StageValue > 0)) {
    if (GATED(slots.WordBegins("with "), "10a", BeginsWith(Tr(0), "with "))) StageText = Left(Tr(0), StageValue - 1);
    if (RULE("10b", Contains(PrepositionList, " " + Left(Tr(0), StageValue)))) StageText = Left(Tr(0), StageValue - 1);
  }
  // 11: "talossa" as a phrase: "in the house", tagged "pr".
  if (GATED(!StageText.str().empty() && ClassIs(9), "11",
            StageText != "" && WordClass == 9 && Contains(Tr(0), " ") && !InSharedList(postpositions_list, Sr(0), PostpositionList) &&
                !BeginsWith(Tr(0), "to be "))) {
    if (GATED(CodesEnd("01"), "11a", CodesEndWith("01"))) {
      if (RULE("11b", tagR(-2) == "  ")) return FinishTagged("01", "pr");
    }
    if (RULE("11c", NumeralIndex == TI - 2)) PluralFlag = 1;
    if (RULE("11d", TI > 2)) {
      if (RULE("11e", tagR(-2) == "Nu" && Sr(-2) == PreviousLookedUpForm)) {
        PluralFlag = 0;
        SetCodeR(-2, "88");
      }
    }
    FinishPrepositionalNoun(WordDoneFlag);
    if (GATED(NumAbove(WordDoneFlag, 0), "11f", WordDoneFlag > 0)) return kLeave;
  }
  // 12: a verb phrase after an absorbed word: "to" before it; not after a
  //     word that opens a clause ("että en voi tulla").
  if (!AfterClauseWord() && !HeldNegatedVerb() && GATED(CodesEnd("88") && ClassIs(3) && PendingIs("") && NumIs(Tense, 0) && slots.WordHolds(" "), "12",
            CodesEndWith("88") && WordClass == 3 && PendingWord == "" && Tense == 0 && Contains(Tr(0), " "))) {
    Tr(0) = "to " + Tr(0);
    return AppendAndLeave("03");
  }
  // 13: "Etelä- ja Pohjois-Suomi": "Etelä and Pohjois-Suomi" in one slot.
  if (GATED(CodesEnd("0188") && ClassBelow(3) && !PendingIs("") && DashTokenIndex.value() == SI.value() - 3, "13",
            CodesEndWith("0188") && WordClass < 3 && PendingWord != "" && DashTokenIndex == SI - 3)) {
    if (RULE("13a", TagsFrom(-4, "    ") && Tr(-2) == "and")) {
      Tr(-4) = Tr(-4) + " and " + Tr(0);
      ClassHistory = Left(ClassHistory, Len(ClassHistory) - 4);
      TI = TI - 4;
    }
  }
  // 14: a plural genitive after a simple past and a genitive: absorbed.
  if (GATED(CodesEnd("8801") && ClassBelow(3), "14",
            CodesEndWith("8801") && WordClass < 3 && G(0) > 0 && PluralFlag > 0)) {
    if (RULE("14a", TagsFrom(-4, "ptg1") && PluralSubject == 0)) SetCodeR(-2, "88");
  }
  // 15: "ei ole tehty" in -ta: "will not be done".
  if (GATED(ClassIs(3) && NumIs(Tense, 2), "15", TI > 2 && WordClass == 3 && Tense == 2 && InList(Right(Sr(0), 2), " ta t\xE4 "))) {
    if (RULE("15a", InList(Tr(-2), " no not don't doesn't "))) {
      Tr(-2) = "will not be";
      SetCodeR(-2, "88");
      MakePastForm();
      return AppendAndLeave("03");
    }
  }
  // 16: "would" pending: "do" and "does" in the previous slot become it.
  if (GATED(PendingIs("would"), "16", TI > 2 && PendingWord == "would")) {
    if (RULE("16a", Contains(Tr(-2), " do "))) {
      Tr(-2) = Replace(Tr(-2), " do ", " would ");
      PendingWord = "";
    }
    if (RULE("16b", Contains(Tr(-2), " does "))) {
      Tr(-2) = Replace(Tr(-2), " does ", " would ");
      PendingWord = "";
    }
  }
  // 17: "rajoitusten purkaminen": "easing".
  if (GATED(slots.WordIs("demolishing"), "17", TI > 2 && Tr(0) == "demolishing")) {
    if (RULE("17a", EndsWith(Tr(-2), "estriction"))) Tr(0) = "easing";
    if (RULE("17b", EndsWith(Tr(-2), "estrictions"))) Tr(0) = "easing";
  }
  // 18: a capitalised noun with a preposition after one first word.
  if (GATED(ClassHistory.str() == "01" && ClassBelow(3) && PreviousPendingWord.str().empty() && !PendingIs(""), "18",
            ClassHistory == "01" && WordClass < 3 && PreviousPendingWord == "" && PendingWord != "" &&
                BeginsWithCapital(Sr(0)))) {
    if (RULE("18a", G(-2) == 0 && !LCaseIs(Sr(-2), PreviousLookedUpForm))) ClassHistory = "88";
  }
  // 19: a genitive after a noun, an auxiliary, a verb and a noun.
  if (GATED(CodesEnd("01950301"), "19",
            CodesEndWith("01950301") && PluralSubject == 0 && PluralFlag == 0 && G(0) > 0)) {
    if (RULE("19a", G(-2) > 0)) {
      G(-2) = 0;
      SetCodeR(-2, "88");
    }
  }
  // 20: a verb in its own form after a plural subject: "to".
  if (GATED(CodesEnd("01") && ClassIs(3), "20",
            CodesEndWith("01") && PluralSubject > 0 && WordClass == 3 && Sr(0) == LookedUpForm)) {
    Tr(0) = "to " + Tr(0);
    return AppendAndLeave("03");
  }
  return kGoOn;
}
bool PrepositionalPhrases() { return PARLENTO_RUN_BLOCK(PrepositionalPhrasesBody); }

PARLENTO_BLOCK_TWICE
bool GlossesAndGenitiveFlagsBody() {
  const SlotBounds slots;
  // 21: "kolme tapaa": "three ways".
  if (GATED(slots.WordIs("meet") && SourceIs("tapaa"), "21", TI > 2 && Tr(0) == "meet" && Sr(0) == "tapaa")) {
    if (RULE("21a", tagR(-2) == "Nu")) {
      Tr(0) = "ways";
      WordClass = 2;
      PluralFlag = 1;
    }
  }
  // 22: "his car", "her car": a genitive phrase.
  if (GATED(slots.WordBegins("his "), "22", BeginsWith(Tr(0), "his "))) {
    AppendCode("01");
    G(0) = 1;
    SetTagR(0, "g1");
    return kLeave;
  } else if (GATED(slots.WordBegins("her "), "22a", BeginsWith(Tr(0), "her "))) {
    AppendCode("01");
    G(0) = 1;
    SetTagR(0, "g1");
    return kLeave;
  }
  // 23: "hänen Pekkansa": a capitalised genitive joins "his" or "her".
  if (GATED(CodesEnd("01") && ClassBelow(3), "23",
            CodesEndWith("01") && WordClass < 3 && G(0) > 0 && BeginsWithCapital(TypedSourceWord))) {
    if (RULE("23a", BeginsWith(Tr(-2), "her ") || BeginsWith(Tr(-2), "his "))) {
      SetFirstLetter(Tr(0), true);
      JoinBack();
      return kLeave;
    }
  }
  // 24 and 25: a genitive is a noun.
  if (GATED(slots.Misses(0) || TextEnds(TypedSourceWord, "jenkin"), "24", G(0) > 0 && EndsWith(TypedSourceWord, "jenkin"))) {
    G(0) = 1;
    WordClass = 5;
  }
  if (RULE("25", G(0) > 0)) {
    G(0) = 1;
    WordClass = 1;
  }
  // 26 to 29: "people": "their"; "came": "come" in the past; "comes": "03".
  if (GATED(slots.Misses(0) || !WordAtMost(5), "26",
            LowerIs(Right(Tr(0), 6), "people")))
    SubjectPossessive = "their";
  if (GATED(slots.WordIs("came"), "27", Tr(0) == "came")) {
    Tr(0) = "come";
    WordClass = 3;
    Tense = 1;
  }
  if (GATED(slots.WordIs("comes"), "28", Tr(0) == "comes")) return AppendAndLeave("03");
  if (GATED(slots.WordIs("people"), "29", Tr(0) == "people")) SubjectPossessive = "their";
  // 30: "Helsingin" glossed "Helsinki" with a blank: a genitive.
  if (GATED(ClassBelow(3) && PendingIs("") && slots.WordHolds(" "), "30",
            WordClass < 3 && PendingWord == "" && G(0) == 0 && Contains(Tr(0), " "))) {
    if (RULE("30a", LCase(Tr(0)) + "n" == LookedUpForm)) G(0) = 1;
  }
  // 31: a verb in -aa after a noun with a singular subject: plural.
  if (GATED(CodesEnd("01") && ClassIs(3) && NumIs(Tense, 0) && PendingIs(""), "31",
            CodesEndWith("01") && WordClass == 3 && Tense == 0 && PendingWord == "" &&
                InStr(Num(1), "aa\xE4\xE4", Right(TypedSourceWord, 2)) > 0 && PluralSubject == 0))
    PluralFlag = 1;
  // 32: "alus" after a dash glossed "from the beginning": "vessel".
  if (GATED(slots.WordIs("from the beginning"), "32", TI > 2 && Tr(0) == "from the beginning")) {
    if (RULE("32a", Sr(-1) == " -")) {
      Tr(0) = "vessel";
      WordClass = 1;
    }
  }
  // 33: after a plural verb in -vat, the two earlier tags are cleared.
  if (GATED(CodesEnd("0105") && ClassBelow(3), "33", CodesEndWith("0105") && WordClass < 3 && PluralFlag > 0)) {
    if (RULE("33a", InList(Right(Sr(-2), 3), " vat v\xE4t "))) ClearTagsR(-4, "    ");
  }
  // 34: a verb phrase of several words with a plural flag: the -s form of
  // its first word.
  if (GATED(ClassIs(3) && PendingIs("") && slots.WordHolds(" "), "34",
            WordClass == 3 && PluralFlag > 0 && Contains(Tr(0), " ") && PendingWord == "")) {
    StageValue = InText(Tr(0), " ");
    StageText = Right(Tr(0), Len(Tr(0)) - StageValue);
    Tr(0) = Left(Tr(0), StageValue - 1);
    MakeSForm();
    Tr(0) = Tr(0) + " " + StageText;
    return AppendAndLeave("03");
  }
  return kGoOn;
}
bool GlossesAndGenitiveFlags() { return PARLENTO_RUN_BLOCK(GlossesAndGenitiveFlagsBody); }

}  // namespace

bool MergesPrepositionalPhrases() {
  return PossessivesAndConjunctions() || PrepositionalPhrases() || GlossesAndGenitiveFlags();
}

}  // namespace parlento::stage14
