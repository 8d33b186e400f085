// Fifth stage, ninth block: genitives joined by "and" or a hyphen, a
// pending preposition joined to its noun, an article before a participle
// phrase, pending "his" and "her" dropped, quantity words with "of",
// "runsaan" as "well over", approximate times ("about three o clock",
// "only about a week"), a few word fixes, a possessive before "is" made
// the subject, and the agent "by" of a genitive.
#include "rules_fi_en/stage05/stage05.h"

#include "engine/procedures.h"

#define PARLENTO_RULE_GROUP "fi-en.stage05.noun-phrases"

namespace parlento::stage05 {
namespace {

// 8, 9: a pending possessive that trails another pending word.
struct TrailingPossessiveRow {
  core::RuleSite site;
  const char* possessive;
};
TrailingPossessiveRow kTrailingPossessives[] = {
    {RULE_ROW("8"), " his"},
    {RULE_ROW("9"), " her"},
};

// 1, 4: "suuren ja" then a genitive: the first genitive a noun again.
bool GenitiveAfterAnd(core::RuleSite& site, Tri first) {
  if (Holds(first) && core::Fire(site, tagR(-4) == "g1" && Tr(-2) == "and")) SetCodeR(-4, "01");
  return kGoOn;
}

PARLENTO_BLOCK_TWICE
bool RulesOneToElevenBody() {
  const SlotBounds slots;
  Num& SI = SourceIndex;

  // 1: a genitive after a genitive modifier and "and".
  GenitiveAfterAnd(PARLENTO_SITE("1"), CodesEndWith("0588") && G(0) > 0);
  if (Below(WordClass, 3)) {
    // 2: "kaupungin on rakentama" then a noun: its article in front.
    GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("019503")))
    if (Holds(CodesEndWith("019503") && WordClass < 3 && G(0) == 0 && PendingWord == "") &&
        RULE("2", TagsFrom(-6, "g1  pp"))) {
      ArticleText = "";
      if (LookedUpForm == Sr(0)) ChooseArticleForSlot(TargetIndex, ArticleText);
      ApplySourceCapitalisation();
      AppendCode("01");
      Tr(-2) = ArticleText + " " + Tr(-2);
      return kLeave;
    }
    // 3: a noun, "is", a verb and a modifier: a participle clause.
    if (GATED(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("01950305")), "3", CodesEndWith("01950305") && WordClass < 3 && G(0) == 0 && PendingWord == "")) {
      BuildParticipleClause(WordDoneFlag);
      GATE(NumAbove(WordDoneFlag, 0))
      if (Holds(WordDoneFlag > 0)) return kLeave;
    }
    // 4: the same for a noun.
    GenitiveAfterAnd(PARLENTO_SITE("4"), CodesEndWith("0588") && WordClass < 3 && G(0) > 0);
    // 5: "talossa" after a noun: "in the house".
    GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("01"))
    if (Holds(CodesEndWith("01") && WordClass < 3 && PendingWord != "")) {
      JoinText = BeginsWithCapital(CasedSourceWord) ? Text(" ") : Text(" the ");
      if (RULE("5", tagR(-2) == "  ")) {
        ApplySourceCapitalisation();
        Tr(0) = PendingWord + JoinText + Tr(0);
        return FinishTagged("01", "pr");
      }
    }
    // 6: an age before a noun is no numeral.
    GATE(ClassBelow(3))
    if (Holds(TargetIndex > 2 && WordClass < 3) && RULE("6", tagR(-2) == "Nu" && Contains(Tr(-2), "year-old"))) {
      SetTagR(-2, "  ");
    }
  }
  // 7: "to have been ...": ready.
  if (GATED(slots.WordBegins("to have been "), "7", Left(Tr(0), 13) == "to have been ")) return Finish("88");
  // 8, 9: "with his": the possessive dropped.
  for (TrailingPossessiveRow& row : kTrailingPossessives) {
    if (core::FireGated(row.site, TextEnds(PendingWord, row.possessive), [&] { return EndsWith(PendingWord, row.possessive); })) {
      PendingWord = Replace(PendingWord, row.possessive, "");
    }
  }
  // 10: a genitive after an absorbed word.
  GATE(ClassBelow(3) && (slots.Misses(0) || CodesEnd("88")))
  if (Below(WordClass, 3) && Holds(CodesEndWith("88") && WordClass < 3 && G(0) > 0) &&
      RULE("10", !CodesEndWith("0188"))) {
    return CapitaliseFinishTagged("01", "g1");
  }
  // 11: "runsaat 20": "well over 20".
  if (GATED(slots.SourceMisses(2) || slots.WordIs("ample"), "11", Tr(0) == "ample" && LastIsDigit(Sr(2)))) {
    Tr(0) = "well over " + Sr(2);
    SI = SI + 2;
    return FinishTagged("05", "Nu");
  }
  return kGoOn;
}
bool RulesOneToEleven() { return PARLENTO_RUN_BLOCK(RulesOneToElevenBody); }

PARLENTO_BLOCK_TWICE
bool RulesTwelveToSeventeenBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // 12: "a couple" then a noun: "a couple of".
  GATE(!ClassIs(3) && ClassBelow(6) && PendingIs(""))
  if (Holds(TI > 2 && WordClass != 3 && WordClass < 6 && PendingWord == "")) {
    SearchPosition = FirstBlank(Tr(-2));
    JoinText = LCase(Tr(-2));
    if (SearchPosition > 0) JoinText = Trim(Mid(Tr(-2), SearchPosition + 1));
    if (RULE("12", Tr(0) != "clock" &&
                       InList(JoinText, " bit dozens series couple millions hundreds thousands amount rest remainder "
                                        "part some majority piece group handful cupful tankful full "))) {
      Tr(-2) = Tr(-2) + " of";
    }
  }
  // 13: "runsaat kolme": "well over three".
  if (Holds(InSharedList(number_words_list, Tr(0), NumberWords) && TI > 2)) {
    if (RULE("13", LowerIs(Tr(-2), "ample"))) Tr(-2) = "well over";
    if (RULE("13", LowerIs(Sr(-2), "runsaan"))) SetTagR(-2, "g1");
  }
  // 14: a plural genitive adjective after a noun.
  if (Is(WordClass, 5) && GATED(ClassIs(5) && (slots.Misses(0) || (NumAbove(PluralFlag, 0) && CodesEnd("01"))), "14", CodesEndWith("01") && WordClass == 5 && G(0) > 0 && PluralFlag > 0)) {
    return FinishTagged("05", "g1");
  }
  // 15: "talo -" then a genitive: one slot.
  GATE(ClassBelow(3) && (slots.Misses(0) || (NumBelow(PreviousWordClass, 3) && CodesEnd("88"))))
  if (Below(WordClass, 3) && Holds(CodesEndWith("88") && WordClass < 3 && G(0) > 0 && PreviousWordClass < 3) &&
      GATED(enfi::SlotIs(-1, " -"), "15", Tr(-1) == " -")) {
    MergeIntoPrevious();
    G(0) = 1;
    DropCodes();
  }
  // 16: "Matin and" then "Liisan": one slot.
  GATE(ClassBelow(3) && (slots.Misses(0) || CodesEnd("01")))
  if (Below(WordClass, 3) && Holds(CodesEndWith("01") && WordClass < 3 && G(0) > 0) &&
      RULE("16", EndsWith(Tr(-2), " and") && G(-2) > 0)) {
    ApplySourceCapitalisation();
    MergeIntoPrevious();
    return kLeave;
  }
  // 17: "kolmen aikoihin": "about three o clock"; "after" with "jälkeen".
  if (GATED(slots.SourceMisses(2) || PartsMayHoldWord(number_words_gate, NumberWords), "17",
            InSharedList(number_words_list, Tr(0), NumberWords) && Sr(2) == "aikoihin")) {
    Tr(0) = "about " + Tr(0) + " o clock";
    SI = SI + 2;
    AppendCode("88");
    if (Holds(Sr(2) == "j\xE4lkeen")) {
      Tr(0) = "after " + Tr(0);
      SI = SI + 2;
    }
    return kLeave;
  }
  return kGoOn;
}
bool RulesTwelveToSeventeen() { return PARLENTO_RUN_BLOCK(RulesTwelveToSeventeenBody); }

PARLENTO_BLOCK_TWICE
bool RulesEighteenToTwentyThreeBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // 18: "vain viikon verran": "only about a week".
  GATE(slots.Misses(0) || (PendingIs("") && (slots.WordHolds(" ") || slots.WordIn({"day", "week", "month", "year"}))))
  if (Holds(TI > 2 && InList(Tr(0), " day week month year ") && PendingWord == "") &&
      GATED(SourceMisses(2) || enfi::SlotIs(-2, "only"), "18", Tr(-2) == "only" && Sr(2) == "verran")) {
    Tr(-2) = "only about a " + Tr(0);
    SI = SI + 2;
    TI = TI - 2;
    SetCodeR(0, "88");
    return kLeave;
  }
  // 19: "was left": a simple past.
  if (GATED(slots.WordIs("was left"), "19", Tr(0) == "was left")) return FinishTagged("03", "pt");
  // 20: "edustaa": "represent".
  if (GATED(slots.WordIs("front") && (slots.Misses(0) || TextIs(TypedSourceWord, "edustaa")), "20", Tr(0) == "front" && TypedSourceWord == "edustaa")) {
    Tr(0) = "represent";
    WordClass = 3;
  }
  // 21: "minun ... on": "i ... am".
  if (GATED(CodesEnd("98"), "21", CodesEndWith("98"))) ConvertPossessiveToSubjectWithBe();
  // 22: "entistä" before an adjective: "even".
  GATE(ClassIs(5) && CodesEnd("05"))
  if (Is(WordClass, 5) && Holds(CodesEndWith("05") && WordClass == 5) && GATED(enfi::SlotIs(-2, "former"), "22", Tr(-2) == "former")) {
    Tr(-2) = "even";
  }
  // 23: "kaupungin rakentama by" before a verb: the "by" dropped.
  GATE(ClassBelow(3) && (slots.Misses(0) || CodesEnd("0103")))
  if (Below(WordClass, 3) && Holds(CodesEndWith("0103") && WordClass < 3 && G(0) > 0) &&
      RULE("23", TagsFrom(-4, "g1  ") && EndsWith(Tr(-2), " by"))) {
    SetCodeR(-2, "05");
    SetTagR(-2, "g1");
    Tr(-2) = Replace(Tr(-2), " by", "");
  }
  return kGoOn;
}
bool RulesEighteenToTwentyThree() { return PARLENTO_RUN_BLOCK(RulesEighteenToTwentyThreeBody); }

}  // namespace

bool NounPhrasesQuantitiesTimes() {
  if (RulesOneToEleven()) return kLeave;
  if (RulesTwelveToSeventeen()) return kLeave;
  return RulesEighteenToTwentyThree();
}

}  // namespace parlento::stage05
