// Eighth stage, fifth block: a noun put in front of "being" and the phrase
// before it, "is" moved in front of a noun at the end of a clause, "have"
// agreeing as "has", verbs finished in their form (-vat/-vät plurals, the
// simple past, "do"/"does" with a waiting word, "to" after "possible"),
// possessives agreeing with the subject, subject pronouns and auxiliaries
// finished, and single glosses chosen by the source word.
#include "rules_fi_en/stage08/stage08.h"

#include "engine/procedures.h"

#define PARLENTO_RULE_GROUP "fi-en.stage08.pronouns"

namespace parlento::stage08 {
namespace {

// 9 to 11: a leading object or possessive pronoun is dropped.
struct DroppedPronounRow {
  core::RuleSite site;
  const char* word;
};
DroppedPronounRow kDroppedPronouns[] = {
    {RULE_ROW("9"), "him "},
    {RULE_ROW("10"), "her "},
    {RULE_ROW("11"), "their "},
};

// 35 to 38: the subject's possessive taken from the slot, the last wins.
struct PossessiveInSlotRow {
  core::RuleSite site;
  const char* inside;
  const char* possessive;
};
PossessiveInSlotRow kPossessivesInSlot[] = {
    {RULE_ROW("35"), " its ", "its"},
    {RULE_ROW("36"), " his ", "his"},
    {RULE_ROW("37"), " her ", "her"},
    {RULE_ROW("38"), " their ", "their"},
};

// 39, 40: a leading possessive agrees with the subject's.
struct LeadingPossessiveRow {
  core::RuleSite site;
  const char* leading;
  const char* subject;
  const char* becomes;
};
LeadingPossessiveRow kLeadingPossessives[] = {
    {RULE_ROW("39"), "his ", "her", "her "},
    {RULE_ROW("40"), "her ", "his", "his "},
};

// 31: the town whose Finnish name is the common noun glossed "eagle".
constexpr const char* kEagleTown = "Kotka";

PARLENTO_BLOCK_TWICE
bool RulesOneToThirteenBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;

  if (Below(WordClass, 3)) {
    // 1: "talossa" + "being" + "mies": "man in the house" in one slot, "being"
    // dropped.
    GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("0188")))
    if (Holds(CodesEndWith("0188") && WordClass < 3 && PendingWord == "" && G(0) == 0) &&
        RULE("1", TagsFrom(-4, "pr  ") && Tr(-2) == "being")) {
      ApplySourceCapitalisation();
      Tr(-4) = Tr(0) + " " + LCase(Tr(-4));
      TI = TI - 4;
      ClassHistory = Left(ClassHistory, Len(ClassHistory) - 4) + "88";
      MidSet(TargetTags, TI, 4, "    ");
      return kLeave;
    }
    // 2: a sentence that began with a genitive and a past participle: the
    // participle clause.
    GATE(slots.Misses(0) || (ClassBelow(3) && TextIs(ClassHistory, "0103")))
    if (Holds(ClassHistory == "0103" && WordClass < 3 && G(0) > 0) && RULE("2", Mid(TargetTags, 1, 4) == "g1pp")) {
      BuildParticipleClause(WordDoneFlag);
      GATE(NumAbove(WordDoneFlag, 0))
      if (Holds(WordDoneFlag > 0)) return kLeave;
    }
  }
  // 3: "is" at the end of a clause after a noun that had a pending word:
  // "is in the house".
  if (GATED(slots.Misses(0) || slots.SourceMisses(1) || (TextIsNot(PreviousPendingWord, "") && CodesEnd("01") && slots.WordIs("is")), "3", CodesEndWith("01") && PreviousPendingWord != "" && Tr(0) == "is" && Sr(1) != " ")) {
    Tr(-2) = "is " + Tr(-2);
    TI = TI - 2;
    return kLeave;
  }
  if (Below(WordClass, 3)) {
    // 4: "talo (koti)": the noun after "(" joins the slot before.
    GATE(slots.Misses(0) || (ClassBelow(3) && NumIs(PluralFlag, 0) && PendingIs("") && CodesEnd("01")))
    if (Holds(CodesEndWith("01") && WordClass < 3 && PluralFlag == 0 && PendingWord == "" && G(0) == 0) &&
        RULE("4", Trim(Tr(-1)) == "(")) {
      Tr(-2) = Tr(-2) + " (" + Tr(0);
      TI = TI - 2;
      return kLeave;
    }
    // 5: "have " before a singular noun after a verb: "has ".
    GATE(ClassBelow(3) && NumIs(PluralFlag, 0) && CodesEnd("03"))
    if (Holds(CodesEndWith("03") && WordClass < 3 && PluralFlag == 0) && RULE("5", BeginsWith(Tr(-2), "have "))) {
      Tr(-2) = Replace(Tr(-2), "have ", "has ");
    }
    // 6: the mark "xx" two words back is cleared; that word is a noun.
    GATE(ClassBelow(3) && NumIs(PluralFlag, 0) && CodesEnd("8803"))
    if (Holds(CodesEndWith("8803") && WordClass < 3 && PluralFlag == 0) && RULE("6", tagR(-4) == "xx")) {
      SetTagR(-4, "  ");
      SetCodeR(-4, "01");
    }
  }
  // 7: "tulee" glossed "come": "will come".
  if (GATED(slots.WordIs("come") && (slots.Misses(0) || TextIs(TypedSourceWord, "tulee")), "7", Tr(0) == "come" && TypedSourceWord == "tulee")) {
    Tr(0) = "will come";
    WordClass = 8;
  }
  // 8: " his " under the possessive "her": " her ".
  if (GATED(slots.Misses(0) || TextIs(SubjectPossessive, "her"), "8", Contains(Tr(0), " his ") && SubjectPossessive == "her")) Tr(0) = Replace(Tr(0), " his ", " her ");
  // 9 to 11: "him house" -- a leading pronoun goes, with every other like it.
  for (DroppedPronounRow& row : kDroppedPronouns) {
    if (core::FireGated(row.site, slots.WordBegins(row.word), [&]() -> Tri { return BeginsWith(Tr(0), row.word); })) Tr(0) = Replace(Tr(0), row.word, "");
  }
  // 12: a possessive pending word goes.
  if (GATED(ClassBelow(3) && !PendingIs(""), "12", PendingWord != "" && WordClass < 3 && InList(PendingWord, " its his her their "))) PendingWord = "";
  // 13: "minkään" glossed "any": a genitive modifier.
  if (GATED(slots.SourceMisses(0) || slots.WordIs("any"), "13", Sr(0) == "mink\xE4\xE4n" && Tr(0) == "any")) {
    G(0) = 1;
    WordClass = 5;
  }
  return kGoOn;
}
bool RulesOneToThirteen() { return PARLENTO_RUN_BLOCK(RulesOneToThirteenBody); }

PARLENTO_BLOCK_TWICE
bool RulesFourteenToTwentySixBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;

  // 14: "will be ready": "is ready" or "are ready" by the subject.
  if (GATED(slots.WordBegins("will be "), "14", BeginsWith(Tr(0), "will be "))) {
    if (Holds(PluralSubject == 0)) {
      ChosenWord = "is";
    } else {
      ChosenWord = "are";
    }
    Tr(0) = ChosenWord + " " + Replace(Tr(0), "will be ", "");
  }
  // 15: a past participle without an auxiliary is singular.
  if (GATED(NumIs(Tense, 3), "15", Tense == 3)) PluralFlag = 0;
  if (Is(WordClass, 3)) {
    // 16: "tekevät" -- a present plural in -vat/-vät: finished as it stands.
    if (GATED(NumIs(Tense, 0) && ClassIs(3), "16", HistoryLacksNegation() && Tense == 0 && WordClass == 3 &&
                       EndsInOneOf(TypedSourceWord, " vat v\xE4t ", 3))) {
      return AppendAndLeave("03");
    }
    // 17: a simple past: its past form, finished, tagged "pt".
    if (GATED(NumIs(Tense, 1) && ClassIs(3) && PendingIs(""), "17", Tense == 1 && PendingWord == "" && WordClass == 3)) {
      MakePastForm();
      return FinishTagged("03", "pt");
    }
  }
  // 18: "do" while a word waits: "does", absorbed (whatever the subject).
  if (GATED(slots.WordIs("do") && (slots.Misses(0) || TextIsNot(DeferredWord, "")), "18", Tr(0) == "do" && DeferredWord != "")) {
    AppendCode("88");
    Tr(0) = "does";
    return kLeave;
  }
  // 19: "does" while a word waits: finished, absorbed.
  if (GATED(slots.WordIs("does") && (slots.Misses(0) || TextIsNot(DeferredWord, "")), "19", Tr(0) == "does" && DeferredWord != "")) return AppendAndLeave("88");
  // 20: a complete word takes the waiting word after it.
  if (Is(WordClass, 9) && GATED(ClassIs(9) && TextIsNot(DeferredWord, ""), "20", WordClass == 9 && DeferredWord != "")) {
    Tr(0) = Tr(0) + " " + DeferredWord;
    DeferredWord = "";
    DeferredVerb = "";
    WordClass = 8;
  }
  // 21: "calculated" before a number word: "dropped".
  if (Holds(InSharedList(number_words_list, Tr(0), NumberWords) && TI > 2) && GATED(enfi::SlotIs(-2, "calculated"), "21", Tr(-2) == "calculated")) Tr(-2) = "dropped";
  if (Is(WordClass, 3)) {
    // 22: a past participle with a genitive mark: a modifier.
    if (GATED(slots.Misses(0) || (ClassIs(3) && NumIs(Tense, 3)), "22", WordClass == 3 && Tense == 3 && G(0) > 0)) {
      MakePastForm();
      WordClass = 5;
      Tense = 0;
    }
  }
  // 23: "calculated" before a number: "dropped".
  if (Holds(Val(Tr(0)) > 0 && TI > 2) && GATED(enfi::SlotIs(-2, "calculated"), "23", Tr(-2) == "calculated")) Tr(-2) = "dropped";
  // 24: "vuodesta ... to years": a ready phrase.
  GATE(slots.Misses(0) || slots.WordIs("to years"))
  if (Holds(Tr(0) == "to years" && SourceIndex > 4) && GATED(enfi::SourceSlotIs(-4, "vuodesta"), "24", Sr(-4) == "vuodesta")) WordClass = 8;
  if (Is(WordClass, 3)) {
    // 25: a verb in its dictionary form after "can be" (a perfect), after
    // "possible" or "intention" ("to" in front, finished).
    if (GATED(ClassIs(3) && NumIs(PluralFlag, 0) && NumIs(Tense, 0), "25", HistoryLacksNegation() && TI > 2 && WordClass == 3 && LCaseIs(TypedSourceWord, LookedUpForm) &&
                       PluralFlag == 0 && Tense == 0)) {
      if (Holds(Tr(-2) == "can be")) Tense = 2;
      if (Holds(EndsWith(Tr(-2), "possible"))) {
        Tr(0) = "to " + Tr(0);
        return AppendAndLeave("03");
      }
      if (Holds(EndsWith(Tr(-2), "intention"))) {
        Tr(0) = "to " + Tr(0);
        return AppendAndLeave("03");
      }
    }
    // 26: a base-form verb after an absorbed phrase: "to go".
    GATE(slots.SourceMisses(0) || (ClassIs(3) && NumIs(Tense, 0) && NumIs(PluralFlag, 0) && PendingIs("") && CodesEnd("88")))
    if (Holds(CodesEndWith("88") && WordClass == 3 && Tense == 0 && PluralFlag == 0 && TokenUninflected() &&
              PendingWord == "") &&
        RULE("26", Contains(Tr(-2), " "))) {
      Tr(0) = "to " + Tr(0);
      return AppendAndLeave("03");
    }
  }
  return kGoOn;
}
bool RulesFourteenToTwentySix() { return PARLENTO_RUN_BLOCK(RulesFourteenToTwentySixBody); }

PARLENTO_BLOCK_TWICE
bool RulesTwentySevenToFortyBody() {
  const SlotBounds slots;
  // 27: "his" under the possessive "her": "her"; before "on"/"oli" it is the
  // subject: "she".
  if (GATED(slots.WordIs("his") && (slots.Misses(0) || TextIs(SubjectPossessive, "her")), "27", Tr(0) == "his" && SubjectPossessive == "her")) {
    Tr(0) = "her";
    if (Holds(InList(Sr(2), " on oli "))) Tr(0) = "she";
  }
  // 28: forms of "be" are auxiliaries.
  if (GATED(slots.Misses(0) || (slots.WordHolds(" ") || slots.WordIn({"is", "are", "am", "was", "were"})), "28", InList(Tr(0), " is are am was were "))) WordClass = 95;
  // 29: "he" for the Finnish plural pronoun: "they".
  if (GATED(slots.SourceMisses(0) || slots.WordIs("he"), "29", Tr(0) == "he" && LowerIs(Sr(0), "he"))) Tr(0) = "they";
  // 30: "maaliskuu" glossed "march": the month "March".
  if (GATED(slots.SourceMisses(0) || slots.WordIs("march"), "30", Tr(0) == "march" && Left(Sr(0), 6) == "maalis")) Tr(0) = "March";
  // 31: the town's name glossed as its common noun: the name.
  if (GATED(slots.Misses(0) || slots.SourceMisses(0) || slots.WordIs("eagle"), "31", Tr(0) == "eagle" && Left(Sr(0), 1) == Left(Text(kEagleTown), 1))) Tr(0) = kEagleTown;
  // 32: an auxiliary or modal: finished.
  if (RULE("32", InList(Tr(0), AuxiliaryList))) return AppendAndLeave("95");
  // 33: a subject pronoun: finished.
  if (GATED(slots.Misses(0) || (slots.WordHolds(" ") || slots.WordIn({"i", "you", "we", "they", "he", "she", "it"})), "33", InList(Tr(0), " i you we they he she it "))) return AppendAndLeave("29");
  // 34: "themselves" after a male subject: "himself".
  if (GATED(slots.Misses(0) || TextIs(SubjectPossessive, "his"), "34", Contains(Tr(0), "themselves") && SubjectPossessive == "his")) {
    Tr(0) = Replace(Tr(0), "themselves", "himself");
  }
  // 35 to 38: the subject's possessive taken from the slot.
  for (PossessiveInSlotRow& row : kPossessivesInSlot) {
    if (core::FireGated(row.site, slots.WordHolds(row.inside), [&]() -> Tri { return Contains(Tr(0), row.inside); })) SubjectPossessive = row.possessive;
  }
  // 39, 40: "his car" under "her": "her car".
  for (LeadingPossessiveRow& row : kLeadingPossessives) {
    if (core::Fire(row.site, Left(Tr(0), 4) == row.leading && SubjectPossessive == row.subject)) {
      Tr(0) = Replace(Tr(0), row.leading, row.becomes);
    }
  }
  return kGoOn;
}
bool RulesTwentySevenToForty() { return PARLENTO_RUN_BLOCK(RulesTwentySevenToFortyBody); }

}  // namespace

bool VerbEndingsPronouns() {
  return RulesOneToThirteen() || RulesFourteenToTwentySix() || RulesTwentySevenToForty();
}

}  // namespace parlento::stage08
