// Fifth stage, eleventh block: a genitive after "to have been", a noun or
// adjective joined to the possessive before it, a noun after the negation
// word, "also with", negated perfects ("ei ole tehty": "have not been
// done", "has not" and "have not" by the participle's number), "by"
// phrases, participle clauses, and "the" before a partitive object.
#include "rules_fi_en/stage05/stage05.h"

#include "engine/procedures.h"

#define PARLENTO_RULE_GROUP "fi-en.stage05.negated-perfects"

namespace parlento::stage05 {
namespace {

// 10c, 10d: "do not" and "does not" before a perfect participle.
struct PerfectNegationRow {
  core::RuleSite site;
  const char* present;
  const char* perfect;
};
PerfectNegationRow kPerfectNegations[] = {
    {RULE_ROW("10c"), "do not", "have not"},
    {RULE_ROW("10d"), "does not", "has not"},
};

// "has not" for a singular participle, "have not" for one typed in -eet.
void ChooseNegatedHave() {
  JoinText = EndsWith(TypedSourceWord, "eet") ? Text("have not") : Text("has not");
}

// "hänen" then a noun: joined into the possessive's slot, a genitive.
bool JoinPossessive(bool recode) {
  ApplySourceCapitalisation();
  MergeIntoPrevious();
  if (recode) SetCodeR(0, "01");
  SetTagR(0, "g1");
  return kLeave;
}

PARLENTO_BLOCK_TWICE
bool RulesOneToEightBody() {
  const SlotBounds slots;
  // 1: "to have been" then a genitive.
  GATE(ClassBelow(3) && (slots.Misses(0) || CodesEnd("88")))
  if (Below(WordClass, 3) && Holds(CodesEndWith("88") && WordClass < 3 && G(0) > 0) &&
      RULE("1", BeginsWith(Tr(-2), "to have been "))) {
    return CapitaliseFinishTagged("01", "g1");
  }
  GATE(CodesEnd("98"))
  if (Holds(CodesEndWith("98"))) {
    // 2: a noun with the subject's possessive after a modifier.
    if (GATED(ClassBelow(3) && NumIs(PreviousWordClass, 5) && CodesEnd("98"), "2", CodesEndWith("98") && PendingWord == SubjectPossessive && WordClass < 3 && PreviousWordClass == 5)) {
      return JoinPossessive(true);
    }
  }
  // 3: "ei" then a noun: "no house".
  if (Below(WordClass, 3) && GATED(ClassBelow(3) && (slots.Misses(0) || (PendingIs("") && CodesEnd("78"))), "3", CodesEndWith("78") && G(0) == 0 && WordClass < 3 && PendingWord == "")) {
    ApplySourceCapitalisation();
    return Finish("01");
  }
  GATE(CodesEnd("98"))
  if (Holds(CodesEndWith("98"))) {
    // 4: a genitive adjective joins the possessive (its code stays).
    if (GATED(slots.Misses(0) || (ClassIs(5) && CodesEnd("98")), "4", CodesEndWith("98") && G(0) > 0 && WordClass == 5)) return JoinPossessive(false);
    // 5: "hänen talo": "his house".
    if (GATED(ClassBelow(3) && PendingIs("") && CodesEnd("98"), "5", CodesEndWith("98") && WordClass < 3 && PendingWord == "")) return JoinPossessive(true);
  }
  // 6: "with the car" then "also with": "also".
  GATE(PendingIs("also with"))
  if (Holds(TargetIndex > 2 && PendingWord == "also with") && RULE("6", BeginsWith(Tr(-2), "with "))) {
    PendingWord = "also";
  }
  // 7: "ei ole tehty,": "have not been done".
  if (Is(WordClass, 3) && RULE("7", FoundPosition > 0 && WordClass == 3 && Tense == 3 && Sr(1) != " " &&
                                        !BeginsWith(Tr(0), "be "))) {
    MakePastForm();
    Tr(0) = "have not been " + Tr(0);
    AbsorbNegationWord();
    // The participle keeps a slot of its own, so it takes a code of its
    // own: the codes stay in step with the slots.
    return Finish("03");
  }
  // 8: "by the city": to the article stripper.
  if (Is(WordClass, 9) && GATED(slots.WordBegins("by ") && (slots.Misses(0) || ClassIs(9)), "8", BeginsWith(Tr(0), "by ") && WordClass == 9 && !EndsWith(Tr(0), "ing"))) {
    StripArticleAndToBe();
  }
  return kGoOn;
}
bool RulesOneToEight() { return PARLENTO_RUN_BLOCK(RulesOneToEightBody); }

PARLENTO_BLOCK_TWICE
bool RulesNineToThirteenBody() {
  const SlotBounds slots;
  if (Is(WordClass, 3)) {
    // 9: "ei" then "tehnyt": "has not done".
    if (GATED(ClassIs(3) && NumIs(Tense, 2) && CodesEnd("78"), "9", CodesEndWith("78") && WordClass == 3 && Tense == 2 && !EndsWith(TypedSourceWord, "iin"))) {
      ChooseNegatedHave();
      if (RULE("9b", Tr(-2) == "not" || Tr(-2) == "no")) Tr(-2) = JoinText;
      SetCodeR(-2, "95");
    }
    // 10: a negated auxiliary before a perfect participle.
    if (GATED(ClassIs(3) && NumIs(Tense, 2), "10", TargetIndex > 2 && WordClass == 3 && Tense == 2 && !EndsWith(TypedSourceWord, "iin"))) {
      ChooseNegatedHave();
      if (GATED(enfi::SlotIs(-2, "not"), "10b", Tr(-2) == "not")) Tr(-2) = JoinText;
      for (PerfectNegationRow& row : kPerfectNegations) {
        if (core::Fire(row.site, EndsWith(Tr(-2), row.present))) Tr(-2) = Replace(Tr(-2), row.present, row.perfect);
      }
    }
  }
  if (Below(WordClass, 3)) {
    // 11: a noun after a noun and a verb: a participle clause.
    GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("0103")))
    if (Holds(CodesEndWith("0103") && WordClass < 3 && G(0) == 0 && PendingWord == "")) {
      // 11a: after a prepositional noun and a participle.
      if (RULE("11a", TagsFrom(-4, "prpp"))) {
        BuildParticipleClause(WordDoneFlag);
        GATE(NumAbove(WordDoneFlag, 0))
        if (Holds(WordDoneFlag > 0)) return kLeave;
      }
      // 11b: after a genitive and a phrase in "by".
      if (RULE("11b", tagR(-4) == "g1" && EndsWith(Tr(-2), " by"))) {
        BuildParticipleClause(WordDoneFlag);
        GATE(NumAbove(WordDoneFlag, 0))
        if (Holds(WordDoneFlag > 0)) return kLeave;
      }
    }
    // 12: "to have" then a genitive.
    GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("0388")))
    if (Holds(CodesEndWith("0388") && WordClass < 3 && G(0) > 0) && RULE("12", BeginsWith(Tr(-2), "to have "))) {
      return CapitaliseFinishTagged("01", "g1");
    }
    // 13: "näki talon": "saw the house" for a singular partitive.
    GATE(slots.Misses(0) || (ClassBelow(3) && NumIs(PluralFlag, 0) && PendingIs("") && CodesEnd("03")))
    if (Holds(CodesEndWith("03") && WordClass < 3 && G(0) == 0 && PendingWord == "" && PluralFlag == 0) &&
        RULE("13", Sr(0) == LookedUpForm + "a" || Sr(0) == LookedUpForm + "\xE4")) {
      Tr(0) = "the " + Tr(0);
      return Finish("01");
    }
  }
  return kGoOn;
}
bool RulesNineToThirteen() { return PARLENTO_RUN_BLOCK(RulesNineToThirteenBody); }

}  // namespace

bool GenitiveNounsNegatedPerfects() {
  if (RulesOneToEight()) return kLeave;
  return RulesNineToThirteen();
}

}  // namespace parlento::stage05
