// Fourteenth stage, fifth block: "their" from a coordinated subject or a
// plural verb ending, a held-back word placed, " by" dropped after an agent
// participle, genitives marked, negations and auxiliaries put into the
// perfect ("do not" becomes "have not"), coordinated words merged ("X and
// Y", also across a dash), participle attributes, possessive phrases with
// "'s" or "'" ("Pekan auto": "Pekka's car"), a translative verbal noun in
// -miseksi with its object, "the" after a question word, past participles
// after "was" and "were", and perfect participles in -eita as adjectives.
#include "rules_fi_en/stage14/stage14.h"

#define PARLENTO_RULE_GROUP "fi-en.stage14.coordination"

namespace parlento::stage14 {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// 7: the negated present before a perfect, and its perfect.
struct PerfectNegationRow {
  core::RuleSite site;
  const char* negation;
  const char* perfect;
};
PerfectNegationRow kPerfectNegations[] = {
    {RULE_ROW("7a"), "do not", "have not"}, {RULE_ROW("7b"), "does not", "has not"},
    {RULE_ROW("7c"), "did not", "had not"}, {RULE_ROW("7d"), "is not", "has not"},
    {RULE_ROW("7e"), "are not", "have not"},
};

// "' " or "'s " by the subject's number (the mark of rules 16 and 17
// without its blank when `blank` is false).
void SetGenitiveMark(bool blank) {
  StageText = blank ? "'s " : "'s";
  GATE(NumAbove(PluralSubject, 0))
  if (Holds(PluralSubject > 0)) StageText = blank ? "' " : "'";
}

PARLENTO_BLOCK_TWICE
bool SubjectsAndPerfectsBody() {
  const SlotBounds slots;
  // 1: "Matti ja Liisa": "their".
  if (GATED(PreviousWordClass.value() < 3, "1",
            TI > 2 && PreviousWordClass < 3)) {
    if (RULE("1a", Contains(Tr(-2), " and "))) SubjectPossessive = "their";
  }
  // 2: a held-back word after the noun before a prepositional noun.
  if (GATED(ClassBelow(3) && !PendingIs("") && !DeferredWord.str().empty(), "2",
            TI > 4 && WordClass < 3 && PendingWord != "" && DeferredWord != "")) {
    Tr(-2) = Tr(-2) + " " + DeferredWord;
    DeferredWord = "";
  }
  // 3: an agent participle in -ma before a plural: " by" goes.
  if (GATED(ClassBelow(3), "3", TI > 2 && WordClass < 3 && PluralFlag > 0 && Right(Sr(0), 1) == "t")) {
    if (RULE("3a", InList(Right(Sr(-2), 3), " mat m\xE4t "))) Tr(-2) = Replace(Tr(-2), " by", "");
  }
  // 4: "the own" before a prepositional noun is a genitive.
  if (GATED(ClassBelow(3) && !PendingIs(""), "4", TI > 2 && WordClass < 3 && PendingWord != "")) {
    if (RULE("4a", Tr(-2) == "the own")) {
      G(-2) = 1;
      SetTagR(-2, "g1");
    }
  }
  // 5: a capitalised noun with a preposition after the first word.
  if (GATED(ClassHistory.str() == "01" && ClassBelow(3) && !PendingIs(""), "5",
            ClassHistory == "01" && WordClass < 3 && PendingWord != "" && BeginsWithCapital(Sr(0)))) {
    if (GATED(slots.Misses(-2) || slots.SourceMisses(-2) || NumIs(PluralSubject, 0), "5a", LCase(Tr(-2)) != LCase(Sr(-2)) && G(-2) == 0 && PluralSubject == 0)) ClassHistory = "88";
  }
  // 6: "talon rakentamiseksi": "for building the house".
  if (GATED(CodesEnd("01"), "6", Right(Sr(0), 7) == "miseksi" && CodesEndWith("01"))) {
    if (GATED(!PendingIs(""), "6a", PendingWord != "")) Tr(0) = PendingWord + " " + Tr(0);
    ChooseArticleForSlotR(-2, StageText2);
    if (RULE("6b", G(-2) > 0)) {
      Tr(-2) = Tr(0) + " " + StageText2 + " " + Tr(-2);
      TI = TI - 2;
      SetCodeR(0, "88");
      return kLeave;
    }
  }
  // 7: "ei ole tehnyt" two back: the negated perfect.
  if (GATED(ClassIs(3) && NumIs(Tense, 2) && PendingIs(""), "7",
            TI > 4 && WordClass == 3 && Tense == 2 && PendingWord == "" && G(0) == 0)) {
    for (PerfectNegationRow& r : kPerfectNegations)
      if (core::Fire(r.site, Tr(-4) == r.negation)) Tr(-4) = r.perfect;
  }
  // 8: two partitive participles in -tta: the first is a modifier.
  if (GATED(CodesEnd("03") && ClassBelow(3) && NumIs(PreviousTense, 2), "8",
            CodesEndWith("03") && WordClass < 3 && InList(Right(Sr(0), 3), " tta tt\xE4 ") && PreviousTense == 2)) {
    if (RULE("8a", InList(Right(Sr(-2), 3), " tta tt\xE4 "))) SetCodeR(-2, "05");
  }
  // 9: an adjective with a genitive after a genitive. The tags two back are
  // cleared only where that slot exists (at the second word the rule as
  // first written ended the stage there, before the previous word was
  // absorbed).
  if (GATED(CodesEnd("01") && ClassIs(5), "9", CodesEndWith("01") && WordClass == 5 && G(0) > 0)) {
    if (RULE("9a", G(-2) > 0)) {
      AppendCode("05");
      if (!slots.Misses(-4)) ClearTagsR(-4, "  g1");
      SetCodeR(-2, "88");
      return kLeave;
    }
  }
  // 10: a perfect after a word with an apostrophe: that word is absorbed.
  if (GATED(ClassIs(3), "10", WordClass == 3 && Tense > 1 && TI > 2)) {
    if (RULE("10a", Contains(Tr(-2), "'"))) SetCodeR(-2, "88");
  }
  // 11: "do not" after an absorbed word: "not".
  if (GATED(CodesEnd("88") && ClassBelow(3), "11", CodesEndWith("88") && WordClass < 3)) {
    if (RULE("11a", Tr(-2) == "do not")) Tr(-2) = "not";
  }
  return kGoOn;
}
bool SubjectsAndPerfects() { return PARLENTO_RUN_BLOCK(SubjectsAndPerfectsBody); }

PARLENTO_BLOCK_TWICE
bool CoordinationAndGenitivesBody() {
  // 12: "kissat ja koirat": "cats and dogs" in one slot, unless only one of
  // the two source words is capitalised.
  if (GATED(CodesEnd("0188") && ClassBelow(3) && PendingIs(""), "12",
            CodesEndWith("0188") && WordClass < 3 && G(0) == 0 && PendingWord == "")) {
    StageValue2 = 0;
    if (RULE("12a", BeginsWithSmall(Sr(0)) && BeginsWithCapital(Sr(-4)))) StageValue2 = 1;
    if (RULE("12b", BeginsWithCapital(Sr(0)) && BeginsWithSmall(Sr(-4)))) StageValue2 = 1;
    if (RULE("12c", TagsFrom(-4, "    ") && Tr(-2) == "and" && StageValue2 == 0)) {
      Tr(-4) = Tr(-4) + " and " + Tr(0);
      TI = TI - 4;
      ClassHistory = Left(ClassHistory, Len(ClassHistory) - 4);
    }
  }
  // 13: "to have" participle before a genitive noun: "the ... noun".
  if (GATED(CodesEnd("038801") && ClassBelow(3) && PendingIs(""), "13",
            CodesEndWith("038801") && WordClass < 3 && PendingWord == "" && G(0) == 0)) {
    if (RULE("13a", G(-2) > 0 && Left(Tr(-4), 8) == "to have ")) {
      Tr(-4) = Replace(Tr(-4), "to have been ", "");
      Tr(-4) = Replace(Tr(-4), "to have ", "");
      Tr(-2) = Replace(Tr(-2), "the ", "");
      Tr(-2) = "the " + Tr(-4) + " " + Tr(-2);
      Tr(-4) = "";
    }
  }
  // 14: "Etelä- ja Pohjois-Suomi": the words across the dash in one slot.
  if (GATED(CodesEnd("0188") && ClassBelow(3) && DashTokenIndex.value() == SI.value() - 3, "14",
            CodesEndWith("0188") && WordClass < 3 && SI - 3 == DashTokenIndex)) {
    if (RULE("14a", InList(Tr(-2), " and or ") && tagR(-4) == "  ")) {
      Tr(-4) = Tr(-4) + " " + Tr(-2) + Tr(-1) + Tr(0);
      TI = TI - 4;
      G(0) = G(4);
      ClassHistory = Left(ClassHistory, Len(ClassHistory) - 4);
    }
  }
  if (CodesEnd("0301") && ClassBelow(3) && !PendingIs("")) {
    // 15: a genitive before a noun with a preposition after a verb.
    if (GATED(CodesEnd("0301"), "15",
              CodesEndWith("0301") && WordClass < 3 && PendingWord != "" &&
                  !InList(Right(Sr(0), 3), " aan een iin oon uun \xE4\xE4n \xF6\xF6n  "))) {
      if (RULE("15a", tagR(-2) == "g1")) {
        SetCodeR(-2, "88");
        SetTagR(-2, "  ");
        G(-2) = 0;
      }
    }
    // 16: "näki Pekan autossa": "in Pekka's car".
    if (GATED(CodesEnd("0301"), "16", CodesEndWith("0301") && WordClass < 3 && PendingWord != "")) {
      if (RULE("16a", tagR(-4) != "pp" && PreviousLookedUpForm + "n" == Sr(-2))) {
        ApplySourceCapitalisation();
        SetGenitiveMark(true);
        StageText3 = " the ";
        if (Holds(BeginsWithCapital(Tr(0)))) StageText3 = " ";
        Tr(-2) = PendingWord + StageText3 + Tr(-2) + StageText + Tr(0);
        TI = TI - 2;
        SetCodeR(0, "88");
        SetTagR(0, "  ");
        return kLeave;
      }
    }
  }
  // 17: "Pekan auto": "Pekka's car".
  if (GATED(CodesEnd("01") && ClassBelow(3) && PendingIs(""), "17",
            CodesEndWith("01") && WordClass < 3 && PendingWord == "" && G(0) == 0)) {
    if (RULE("17a", tagR(-2) == "g1")) {
      SetGenitiveMark(false);
      ApplySourceCapitalisation();
      Tr(-2) = Tr(-2) + StageText + " " + Tr(0);
      TI = TI - 2;
      G(0) = 0;
      SetTagR(0, "  ");
      return kLeave;
    }
  }
  // 18: "is" before a participle: "has".
  if (GATED(CodesEnd("019503") && ClassBelow(3) && PendingIs(""), "18",
            CodesEndWith("019503") && WordClass < 3 && PendingWord == "")) {
    if (RULE("18a", TagsFrom(-6, "    pp") && Tr(-4) == "is")) Tr(-4) = "has";
    if (RULE("18b", TagsFrom(-6, "    pp") && Tr(-4) == "are")) Tr(-4) = "have";
  }
  // 19: a prepositional noun and a genitive at the end of the sentence.
  STEP("19");
  StageValue2 = 0;
  if (GATED(CodesEnd("0301"), "19a", CodesEndWith("0301") && G(0) > 0 && SI + 2 >= SourceTokenCount)) StageValue2 = 1;
  if (StageValue2.value() > 0 && RULE("19b", StageValue2 > 0)) {
    if (RULE("19c", tagR(-2) == "pr")) {
      ApplySourceCapitalisation();
      ChooseArticleForSlotR(0, StageText2);
      Tr(-2) = StageText2 + " " + Tr(0) + JoiningBlank(Tr(-1)) + Tr(-2);
      TI = TI - 2;
      return kLeave;
    }
  }
  // 20: "mitä koira syö": "what the dog eats".
  if (GATED(CodesEnd("8801") && ClassIs(3), "20", CodesEndWith("8801") && WordClass == 3)) {
    if (RULE("20a", LCaseIn(Tr(-4), " what where when why how ") && !Contains(Tr(-2), " "))) {
      if (RULE("20b", BeginsWithSmall(Tr(-2)))) Tr(-2) = "the " + Tr(-2);
    }
  }
  // 21: a verb after a plural verb in -vat: "their".
  if (GATED(CodesEnd("03"), "21", CodesEndWith("03"))) {
    if (RULE("21a", InList(Right(Sr(-2), 3), " vat v\xE4t "))) SubjectPossessive = "their";
  }
  // 22: "oli tehty": "was done".
  if (GATED(ClassIs(3) && NumIs(Tense, 2) && !PendingIs(""), "22",
            WordClass == 3 && Tense == 2 && PendingWord != "")) {
    if (RULE("22a", InList(PendingWord, " was were "))) {
      MakePastForm();
      Tr(0) = PendingWord + " " + Tr(0);
      return FinishTagged("03", "pp");
    }
  }
  // 23: a noun after a prepositional noun and a participle: the clause.
  if (GATED(CodesEnd("0103") && ClassBelow(3) && PendingIs(""), "23",
            CodesEndWith("0103") && WordClass < 3 && PendingWord == "" && G(0) == 0)) {
    if (RULE("23a", TagsFrom(-4, "prpp"))) {
      BuildParticipleClause(WordDoneFlag);
      if (GATED(NumAbove(WordDoneFlag, 0), "23b", WordDoneFlag > 0)) return kLeave;
    }
  }
  // 24: "tehneitä": a plural adjective.
  if (GATED(ClassIs(3) && NumIs(Tense, 2), "24", WordClass == 3 && Tense == 2 && InList(Right(Sr(0), 4), " eita eit\xE4 "))) {
    MakePastForm();
    Tense = 0;
    WordClass = 5;
    PluralFlag = 1;
  }
  // 25: a noun before "kohtaan": the word before is absorbed.
  if (GATED(SourceMisses(2) || (CodesEnd("01") && PendingIs("") && PreviousPendingWord.str().empty()), "25",
            CodesEndWith("01") && Sr(2) == "kohtaan" && PreviousPendingWord == "" && PendingWord == "")) {
    if (RULE("25a", G(-2) == 0)) SetCodeR(-2, "88");
  }
  return kGoOn;
}
bool CoordinationAndGenitives() { return PARLENTO_RUN_BLOCK(CoordinationAndGenitivesBody); }

}  // namespace

bool CoordinationGenitivesParticiples() { return SubjectsAndPerfects() || CoordinationAndGenitives(); }

}  // namespace parlento::stage14
