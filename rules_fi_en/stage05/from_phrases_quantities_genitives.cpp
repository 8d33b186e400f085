// Fifth stage, first block: a pending "from" after "... part", "saa"
// before a verb as "can", quantity words joined with their number, nouns
// joined around "and", day numbers after a month, verbal nouns in
// -miseksi, -misesta and -miseen as "for" phrases, and genitive chains.
#include "rules_fi_en/stage05/stage05.h"

#include "engine/procedures.h"

#define PARLENTO_RULE_GROUP "fi-en.stage05.quantities"

namespace parlento::stage05 {
namespace {

// 12, 13: "kaupungin kehittämisestä": "for developing the city".
struct VerbalNounRow {
  core::RuleSite site;
  const char* pending;
  const char* endings;
  int letters;
};
VerbalNounRow kVerbalNouns[] = {
    {RULE_ROW("12"), "from", " sesta sest\xE4 ", 5},
    {RULE_ROW("13"), "for", " miseen misiin ", 6},
};

PARLENTO_BLOCK_TWICE
bool RulesOneToNineBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  if (PendingWord == "from") {
    // 1: "osa" then "kaupungista": "part of the city".
    GATE(PendingIs("from"))
    if (Holds(PendingWord == "from" && TI > 2) && RULE("1", EndsWith(Tr(-2), " part"))) {
      ApplySourceCapitalisation();
      Tr(0) = "of the " + Tr(0);
      return Finish("01");
    }
    // 2: "of the city" then another "from": "of".
    GATE(PendingIs("from"))
    if (Holds(PendingWord == "from" && TI > 2) &&
        GATED(Misses(-2) || TextIs(PreviousPendingWord, "from"), "2", BeginsWith(Tr(-2), "of ") && PreviousPendingWord == "from")) {
      PendingWord = "of";
    }
  }
  // 3: "saa tulla": "can come".
  if (Is(WordClass, 3) && GATED(ClassIs(3) && NumIs(Tense, 0) && PendingIs("") && TextIs(PreviousLookedUpForm, "saa"), "3", TI > 2 && WordClass == 3 && Tense == 0 && PendingWord == "" &&
                                        PreviousLookedUpForm == "saa")) {
    Tr(-2) = "can";
    return Finish("03");
  }
  // 4: "noin" then "20": "about 20" in one numeral slot.
  if (Holds(CodesEndWith("05") && LastIsDigit(Sr(0))) && RULE("4", IsQuantityWord(Tr(-2)))) {
    MergeIntoPrevious();
    SetTagR(0, "Nu");
    return kLeave;
  }
  // 5: "iso, vanha": the first adjective absorbed.
  GATE(ClassIs(5) && CodesEnd("05"))
  if (Is(WordClass, 5) && Holds(CodesEndWith("05") && WordClass == 5) && GATED(enfi::SlotIs(-1, ", "), "5", Tr(-1) == ", ")) {
    SetCodeR(-2, "88");
  }
  // 6: "noin" before "20": a numeral modifier.
  if (Holds(FirstIsDigit(Sr(2))) && RULE("6", IsQuantityWord(Tr(0)))) return Finish("05");
  // 7: "maanantaina" before a perfect: the weekday phrase counts as a noun.
  GATE(ClassIs(3) && (slots.Misses(0) || (NumAbove(Tense, 1) && PendingIs("") && CodesEnd("88"))))
  if (Is(WordClass, 3) && Holds(CodesEndWith("88") && WordClass == 3 && Tense > 1 && PendingWord == "" && G(0) == 0) &&
      RULE("7", InStarList(Tr(-2), "*on monday*on tuesday*on wednesday*on thursday*on friday*on saturday*on sunday*"))) {
    SetCodeR(-2, "01");
  }
  // 8: "kissa ja koira": one slot "cat and dog".
  GATE(ClassBelow(3) && (slots.Misses(0) || (PendingIs("") && CodesEnd("0188"))))
  if (Below(WordClass, 3) && Holds(CodesEndWith("0188") && WordClass < 3 && G(0) == 0 && PendingWord == "") &&
      GATED(Misses(-4) || enfi::SlotIs(-2, "and"), "8", Tr(-2) == "and" && tagR(-4) == "  ")) {
    ApplySourceCapitalisation();
    Tr(-4) = Tr(-4) + " and " + Tr(0);
    TI = TI - 4;
    DropCodes(2);
    PluralFlag = 0;
  }
  // 9: "toukokuun 5": "may 5".
  if (GATED(slots.SourceMisses(2) || PartsMayHoldWord(calendar_words_gate, CalendarWords), "9",
            InSharedList(calendar_words_list, Tr(0), CalendarWords) && LastIsDigit(Sr(2)))) {
    Tr(0) = Tr(0) + " " + Sr(2);
    SI = SI + 2;
  }
  return kGoOn;
}
bool RulesOneToNine() { return PARLENTO_RUN_BLOCK(RulesOneToNineBody); }

PARLENTO_BLOCK_TWICE
bool RulesTenToTwentyOneBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;

  // 10: a genitive after a perfect verb: "on nähnyt Matin".
  if (Below(WordClass, 3) && GATED(slots.Misses(0) || (NumIs(PreviousTense, 2) && ClassBelow(3) && CodesEnd("03")), "10", CodesEndWith("03") && PreviousTense == 2 && WordClass < 3 && G(0) > 0)) {
    return CapitaliseFinishTagged("01", "g1");
  }
  // 11: "hänen parantamisekseen": "for improving his".
  GATE(PendingIs("for") && TextEnds(TypedSourceWord, "miseksi") && TextIsNot(PreviousPendingWord, "") && CodesEnd("01"))
  if (Holds(CodesEndWith("01") && PendingWord == "for" && EndsWith(TypedSourceWord, "miseksi") &&
            PreviousPendingWord != "") &&
      RULE("11", InList(PreviousPendingWord, " my your our their his her its "))) {
    Tr(-2) = "for " + Tr(0) + JoiningBlank(Tr(-1)) + Tr(-2);
    TI = TI - 2;
    SetCodeR(0, "88");
    return kLeave;
  }
  if (Below(WordClass, 3)) {
    // 12, 13: a verbal noun after a genitive.
    for (VerbalNounRow& row : kVerbalNouns) {
      if (Holds(CodesEndWith("01") && WordClass < 3 && EndsWith(LookedUpForm, "minen") &&
                PendingWord == row.pending && EndsInOneOf(TypedSourceWord, row.endings, row.letters)) &&
          core::Fire(row.site, tagR(-2) == "g1")) {
        Tr(-2) = "for " + Tr(0) + " the " + Tr(-2);
        TI = TI - 2;
        SetCodeR(0, "88");
        return kLeave;
      }
    }
    // 14: "viiden suomalaisen": the numeral before a genitive in -nen.
    GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("05")))
    if (Holds(CodesEndWith("05") && WordClass < 3 && G(0) > 0) &&
        GATED(Misses(-2) || enfi::SourceSlotEnds(-2, "nen"), "14", tagR(-2) == "Nu" && EndsWith(Sr(-2), "nen"))) {
      SetTagR(-2, "g1");
      PluralFlag = 1;
    }
  }
  // 15: "kaupungin toimia": "activities".
  GATE(ClassIs(3) && TextIs(TypedSourceWord, "toimia") && CodesEnd("01"))
  if (Is(WordClass, 3) && Holds(CodesEndWith("01") && WordClass == 3 && TypedSourceWord == "toimia") &&
      RULE("15", tagR(-2) == "g1")) {
    Tr(0) = "activity";
    WordClass = 1;
    PluralFlag = 1;
  }
  if (Below(WordClass, 3)) {
    // 16: "kaupungin talon": the genitives in one slot.
    GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("01")))
    if (Holds(CodesEndWith("01") && WordClass < 3 && G(0) > 0) && RULE("16", tagR(-2) == "g1")) {
      ApplySourceCapitalisation();
      JoinBack();
      return kLeave;
    }
    // 17: "presidentti": the name after it joins the title.
    if (GATED(slots.Misses(0) || ClassBelow(3), "17", WordClass < 3 && InSharedList(title_list, LCase(Tr(0)), TitleList))) AssembleProperNamePhrase();
    // 18: "muut talot": "other houses".
    GATE(ClassBelow(3) && NumAbove(PluralFlag, 0) && CodesEnd("01"))
    if (Holds(CodesEndWith("01") && WordClass < 3 && PluralFlag > 0) && GATED(enfi::SlotIs(-2, "others"), "18", Tr(-2) == "others")) {
      Tr(-2) = "other";
    }
    // 19: "on Matin": a genitive after "is".
    if (GATED(slots.Misses(0) || (ClassBelow(3) && CodesEnd("95")), "19", CodesEndWith("95") && WordClass < 3 && G(0) > 0)) return CapitaliseFinishTagged("01", "g1");
    // 20: a plural genitive after a singular genitive: the first absorbed.
    GATE(slots.Misses(0) || (ClassBelow(3) && NumAbove(PluralFlag, 0) && CodesEnd("01")))
    if (Holds(CodesEndWith("01") && WordClass < 3 && G(0) > 0 && PluralFlag > 0) &&
        RULE("20", tagR(-2) == "g1" && PluralSubject == 0)) {
      SetCodeR(-2, "88");
    }
    // 21: a genitive before a comma and a noun: absorbed.
    GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("01")))
    if (Holds(CodesEndWith("01") && WordClass < 3 && G(0) == 0 && PendingWord == "") &&
        RULE("21", tagR(-2) == "g1" && Sr(-1) != " ")) {
      SetCodeR(-2, "88");
    }
  }
  return kGoOn;
}
bool RulesTenToTwentyOne() { return PARLENTO_RUN_BLOCK(RulesTenToTwentyOneBody); }

}  // namespace

bool FromPhrasesQuantitiesGenitives() {
  if (RulesOneToNine()) return kLeave;
  return RulesTenToTwentyOne();
}

}  // namespace parlento::stage05
