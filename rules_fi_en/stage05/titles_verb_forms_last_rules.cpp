// Fifth stage, last block: the role nouns that a name may follow, a title
// before a name handed to the name builder (after a genitive joined with
// "'s"), the -s form at the end of a clause, "to" before a second verb,
// "will no longer be", participle clauses, the present continuous after a
// first noun, "as the", and words joined into the noun before them.
#include "rules_fi_en/stage05/stage05.h"

#include "engine/procedures.h"
#include "rules_fi_en/aspect.h"

#define PARLENTO_RULE_GROUP "fi-en.stage05.titles"

namespace parlento::stage05 {
namespace {

// 1 to 4: role nouns that a name may follow.
struct RoleNounRow {
  core::RuleSite site;
  const char* noun;
  bool ending;  // the slot ends with it, else is it
};
RoleNounRow kRoleNouns[] = {
    {RULE_ROW("1"), "minister", true},
    {RULE_ROW("2"), "governor", false},
    {RULE_ROW("3"), "judge", false},
    {RULE_ROW("4"), "capital city", false},
};

// 13, 14: a participle clause in a sentence that opens with a noun and a
// verb (and a noun): the whole history, and where the "pr" tag stands.
struct OpeningClauseRow {
  core::RuleSite site;
  const char* history;
  int tag_at;
};
OpeningClauseRow kOpeningClauses[] = {
    {RULE_ROW("13"), "010301", -6},
    {RULE_ROW("14"), "0103", -4},
};

PARLENTO_BLOCK_TWICE
bool TitleBeforeNameBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  for (RoleNounRow& row : kRoleNouns) {
    if (core::FireGated(row.site, row.ending ? slots.WordEnds(row.noun) : slots.WordIs(row.noun),
                        [&] { return row.ending ? EndsWith(Tr(0), row.noun) : Tr(0) == row.noun; })) {
      WorkCount = 1;
    }
  }
  // 5: "presidentti Halonen": the title takes the name.
  if (GATED(slots.SourceMisses(2) || (NumAbove(WorkCount, 0) && PendingIs("")), "5", WorkCount > 0 && PendingWord == "" && Val(Sr(2)) == 0)) {
    SavedClass = WordClass;
    AssembleProperNamePhrase();
    // 5a: "Suomen presidentti Halonen": "Finland's president Halonen".
    GATE(CodesEnd("01"))
    if (Holds(CodesEndWith("01")) && RULE("5a", tagR(-2) == "g1")) {
      ApplySourceCapitalisation();
      Tr(-2) = Tr(-2) + "'s" + JoiningBlank(Tr(-1)) + Tr(0);
      TI = TI - 2;
      return kLeave;
    }
    WordClass = SavedClass;
  }
  return kGoOn;
}
bool TitleBeforeName() { return PARLENTO_RUN_BLOCK(TitleBeforeNameBody); }

PARLENTO_BLOCK_TWICE
bool RulesSixToFourteenBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // 6: "talo palaa.": "the house burns."
  if (Is(WordClass, 3) &&
      Holds(CodesEndWith("01") && WordClass == 3 && Tense == 0 && PendingWord == "" && TypedEndsInDoubleVowel()) &&
      RULE("6", Sr(1) != " ")) {
    PluralFlag = 1;
    IngFormFlag = 1;
    MakeSForm();
    return Finish("03");
  }
  // 7: "house" then "at the station": one phrase.
  if (Is(WordClass, 9) &&
      GATED(slots.Misses(0) || (ClassIs(9) && TextIs(PreviousPendingWord, "at") && CodesEnd("01") && slots.WordBegins("at ")), "7", CodesEndWith("01") && WordClass == 9 && PreviousPendingWord == "at" && BeginsWith(Tr(0), "at "))) {
    StripArticleAndToBe();
    MergeIntoPrevious();
    return kLeave;
  }
  // 8: "henkinen" after a genitive: "life".
  GATE(slots.Misses(0) || (CodesEnd("01") && slots.WordIs("mental")))
  if (Holds(CodesEndWith("01") && Tr(0) == "mental") && RULE("8", tagR(-2) == "g1")) {
    Tr(0) = "life";
    WordClass = 1;
  }
  if (Is(WordClass, 3)) {
    // 9: a bare verb after a verb: "to".
    if (GATED(ClassIs(3) && NumIs(Tense, 0) && PendingIs("") && CodesEnd("03"), "9", CodesEndWith("03") && WordClass == 3 && Tense == 0 && PendingWord == "" &&
                      LookedUpForm == TypedSourceWord)) {
      Tr(0) = "to " + Tr(0);
      return Finish("03");
    }
    // 10: "ei enää": "will no longer be".
    if (GATED(slots.SourceMisses(2) || (ClassIs(3) && NumIs(Tense, 2) && PendingIs("is")), "10", WordClass == 3 && Tense == 2 && PendingWord == "is" && Sr(2) == "ei en\xE4\xE4")) {
      MakePastForm();
      Tr(0) = "will no longer be " + Tr(0);
      SI = SI + 2;
      return Finish("88");
    }
  }
  // 11: a noun and its modifier in front of a prepositional noun.
  GATE(ClassBelow(3) && (slots.Misses(0) || (PendingIs("") && CodesEnd("0105"))))
  if (Below(WordClass, 3) && Holds(CodesEndWith("0105") && WordClass < 3 && PendingWord == "" && G(0) == 0) &&
      RULE("11", TagsFrom(-4, "pr  ") && Sr(-3) == " ")) {
    ApplySourceCapitalisation();
    // 11a: a superlative or an ordinal picks one out: "Perheeni on minulle
    //      t\xE4rkein asia." gives "the most important thing to me" (was "most
    //      important thing").
    if (RULE("11a", Tri(IsOrdinalWord(Tr(-2)) && InList(FirstWordOf(Tr(-4)), " to for ").is_true()))) {
      Tr(-2) = "the " + Tr(-2);
    }
    Tr(-4) = Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0) + " " + Tr(-4);
    TI = TI - 4;
    DropCodes(2);
    return Finish("88");
  }
  // 12: a noun, "is", a participle and a noun: a participle clause.
  GATE(ClassAbove(2) && CodesEnd("01950301"))
  if (Above(WordClass, 2) && Holds(CodesEndWith("01950301") && WordClass > 2) && RULE("12", tagR(-4) == "pp")) {
    BuildParticipleClause(WordDoneFlag);
    GATE(NumAbove(WordDoneFlag, 0))
    if (Holds(WordDoneFlag > 0)) return kLeave;
  }
  // 13, 14: a sentence that opens with a prepositional noun and a verb.
  if (Below(WordClass, 3)) {
    for (OpeningClauseRow& row : kOpeningClauses) {
      if (Holds(ClassHistory == row.history && WordClass < 3 && PendingWord == "" && G(0) == 0) &&
          core::Fire(row.site, tagR(row.tag_at) == "pr")) {
        BuildParticipleClause(WordDoneFlag);
        GATE(NumAbove(WordDoneFlag, 0))
        if (Holds(WordDoneFlag > 0)) return kLeave;
      }
    }
  }
  return kGoOn;
}
bool RulesSixToFourteen() { return PARLENTO_RUN_BLOCK(RulesSixToFourteenBody); }

PARLENTO_BLOCK_TWICE
bool RulesFifteenToTwentyTwoBody() {
  const SlotBounds slots;
  Num& SI = SourceIndex;

  // 15: "Juna tulee": "The train is coming"; with "nyt", "is  now coming".
  if (Is(WordClass, 3) &&
      GATED(NumIs(Tense, 0) && ClassIs(3) && TextIs(ClassHistory, "01"), "15", ClassHistory == "01" && Tense == 0 && WordClass == 3 && LookedUpForm == TypedSourceWord)) {
    JoinText = PluralSubject > 0 ? Text("are ") : Text("is ");
    if (GATED(enfi::SourceSlotIs(2, "nyt"), "15a", Sr(2) == "nyt")) {
      JoinText = JoinText + " now ";
      SI = SI + 2;
    }
    // 15t: not a perfect a phrase row gave ("Vanhempani ovat olleet":
    // "have been", which read "is having been").
    if (RULE("15b", G(-2) == 0) && !RULE("15t", BeginsWith(Tr(0), "have "))) {
      IngFormFlag = 1;
      MakeIngForm();
      Tr(0) = JoinText + Tr(0);
      return FinishTagged("03", "pp");
    }
  }
  // 16: "as" before an adjective: "as the".
  if (Is(WordClass, 5) && GATED(ClassIs(5) && PendingIs("as"), "16", WordClass == 5 && PendingWord == "as")) {
    Tr(0) = "as the " + Tr(0);
    return Finish("05");
  }
  // 17: "suuremmaksi": a modifier.
  GATE(ClassIs(9) && (slots.Misses(0) || (CodesEnd("01") && slots.WordBegins("to be "))))
  if (Is(WordClass, 9) && Holds(CodesEndWith("01") && WordClass == 9 && BeginsWith(Tr(0), "to be ")) &&
      RULE("17", EndsInOneOf(TypedSourceWord, " vaksi v\xE4ksi ", 5))) {
    return Finish("05");
  }
  // 18: "paremmin" after a noun: that noun absorbed.
  if (Is(WordClass, 5) && GATED(ClassIs(5) && TextEnds(TypedSourceWord, "mmin") && CodesEnd("01"), "18", CodesEndWith("01") && WordClass == 5 && EndsWith(TypedSourceWord, "mmin"))) {
    SetCodeR(-2, "88");
  }
  if (Below(WordClass, 3)) {
    // 19: a capitalised genitive after a lower-case genitive.
    GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("01")))
    if (Holds(CodesEndWith("01") && WordClass < 3 && G(0) > 0) &&
        Holds(tagR(-2) == "g1" && BeginsWithSmall(Sr(-2))) && RULE("19", BeginsWithCapital(Sr(0)))) {
      return CapitaliseFinishTagged("01", "g1");
    }
    // 20: "to be growing" then a genitive: the "to be" dropped.
    GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("88")))
    if (Holds(CodesEndWith("88") && WordClass < 3 && G(0) > 0) &&
        RULE("20", EndsInOneOf(Sr(-2), " van v\xE4n ", 3) && BeginsWith(Tr(-2), "to be "))) {
      Tr(-2) = Replace(Tr(-2), "to be ", "");
      SetCodeR(-2, "05");
      SetTagR(-2, "g1");
    }
  }
  if (Is(WordClass, 3)) {
    // 21: a noun, "ei" and a perfect: "is not" and the participle.
    if (GATED(ClassIs(3) && NumIs(Tense, 2) && CodesEnd("0178"), "21", CodesEndWith("0178") && WordClass == 3 && Tense == 2)) {
      MakePastForm();
      Tr(-2) = "is not " + Tr(0);
      TargetIndex = TargetIndex - 2;
      SetCodeR(0, "03");
      SetTagR(0, "pp");
      return kLeave;
    }
  }
  // 22: "vuoden 2005": "year 2005", a genitive.
  if (GATED(slots.Misses(0) || slots.SourceMisses(2) || (slots.WordIs("year") && CodesEnd("05")), "22", CodesEndWith("05") && Tr(0) == "year" && TypedSourceWord == "vuoden" && Val(Sr(2)) > 0)) {
    Tr(0) = Tr(0) + " " + Sr(2);
    SI = SI + 2;
    return FinishTagged("01", "g1");
  }
  return kGoOn;
}
bool RulesFifteenToTwentyTwo() { return PARLENTO_RUN_BLOCK(RulesFifteenToTwentyTwoBody); }

PARLENTO_BLOCK_TWICE
bool RulesTwentyThreeToTwentyNineBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;

  // 23: "is not" and a noun before a perfect: "is not" moves to the verb.
  GATE(ClassIs(3) && NumIs(Tense, 2) && PendingIs("") && CodesEnd("7801"))
  if (Is(WordClass, 3) && Holds(CodesEndWith("7801") && WordClass == 3 && PendingWord == "" && Tense == 2) &&
      GATED(enfi::SlotIs(-4, "is not"), "23", Tr(-4) == "is not")) {
    MakePastForm();
    Tr(-4) = "";
    Tr(0) = "is not " + Tr(0);
    return FinishTagged("03", "pp");
  }
  // 24: "tapaa" glossed "way": in front of the noun before it.
  if (GATED(slots.Misses(0) || slots.SourceMisses(0) || (TextIsNot(PreviousPendingWord, "") && CodesEnd("01") && slots.WordIs("way")), "24", CodesEndWith("01") && Tr(0) == "way" && Sr(0) == "tapaa" && PreviousPendingWord != "")) {
    Tr(-2) = "way " + Tr(-2);
    TI = TI - 2;
    SetCodeR(0, "88");
    return kLeave;
  }
  if (Below(WordClass, 3)) {
    // 25: two nouns with one preposition: one slot.
    if (GATED(ClassBelow(3) && !PendingIs("") && TextIsNot(PreviousPendingWord, "") && CodesEnd("01"), "25", CodesEndWith("01") && WordClass < 3 && PendingWord != "" && PreviousPendingWord != "" &&
                       PendingWord == PreviousPendingWord)) {
      ApplySourceCapitalisation();
      JoinBack();
      return kLeave;
    }
    // 26: "huolellisesti" before a noun: absorbed.
    GATE(ClassBelow(3) && CodesEnd("05"))
    if (Holds(CodesEndWith("05") && WordClass < 3) && GATED(enfi::SourceSlotEnds(-2, "sesti"), "26", EndsWith(Sr(-2), "sesti"))) SetCodeR(-2, "88");
  }
  // 27: an uninflected noun before an uninflected verb: a noun again.
  GATE(slots.SourceMisses(0) || (ClassIs(3) && CodesEnd("88")))
  if (Is(WordClass, 3) && Holds(CodesEndWith("88") && WordClass == 3 && LookedUpForm == Sr(0)) &&
      RULE("27", PreviousWordClass < 3 && PreviousLookedUpForm == Sr(-2))) {
    SetCodeR(-2, "01");
  }
  // 28: "opettajana" after "as": joined to the noun before.
  GATE(ClassBelow(3) && PendingIs("") && TextIs(PreviousPendingWord, "as") && CodesEnd("01"))
  if (Below(WordClass, 3) &&
      Holds(CodesEndWith("01") && WordClass < 3 && PendingWord == "" && PreviousPendingWord == "as") &&
      RULE("28", EndsInOneOf(Sr(0), " na n\xE4 ", 2))) {
    ApplySourceCapitalisation();
    MergeIntoPrevious();
    return kLeave;
  }
  // 29: a perfect with "is" after a noun with a pending word: "is being".
  if (Is(WordClass, 3) && GATED(ClassIs(3) && NumIs(Tense, 2) && PendingIs("is") && TextIsNot(PreviousPendingWord, "") && CodesEnd("01"), "29", CodesEndWith("01") && WordClass == 3 && PendingWord == "is" && Tense == 2 &&
                                         PreviousPendingWord != "")) {
    // 29a: a present passive, what is done there as a rule, is no doing of
    //      the moment: "Kent\xE4ll\xE4 pelataan jalkapalloa." -- "Football is
    //      played on the field" (was "is being played"); "nyt" keeps "is
    //      being", and so does a perfect's participle ("maalattu").
    if (EndsInOneOf(Sr(0), " aan \xE4\xE4n ", 3).is_true() &&
        RULE("29a", Tri(!fi_en::EnglishProgressiveWanted()))) {
      return kGoOn;
    }
    MakePastForm();
    Tr(0) = "is being " + Tr(0);
    return FinishTagged("03", "pp");
  }
  return kGoOn;
}
bool RulesTwentyThreeToTwentyNine() { return PARLENTO_RUN_BLOCK(RulesTwentyThreeToTwentyNineBody); }

}  // namespace

bool TitlesVerbFormsLastRules() {
  if (TitleBeforeName()) return kLeave;
  if (RulesSixToFourteen()) return kLeave;
  if (RulesFifteenToTwentyTwo()) return kLeave;
  return RulesTwentyThreeToTwentyNine();
}

}  // namespace parlento::stage05
