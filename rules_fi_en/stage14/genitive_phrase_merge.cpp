// The stage's two procedures, both tolerant of their own failures: the
// genitive phrase merge of a "0101" history and the agreement of a
// third-person possessive inside a phrase with the subject.
#include "rules_fi_en/stage14/stage14.h"

#define PARLENTO_RULE_GROUP "fi-en.stage14.genitive-merge"

namespace parlento::stage14 {

void MergeGenitivePhrase(Num& done) {
  const SlotBounds slots;
  core::Tolerant tolerant;
  Num& TI = TargetIndex;
  Text relative;
  Text article;
  Text held;
  Text ending;

  // 1: the second word of a sentence: nothing to merge.
  if (RULE("1", TI < 5)) return;
  // A: "omistaa talon": "the house which has ..." -- a "to have" slot
  // becomes a relative clause after the current noun.
  if (GATED(slots.Misses(-2) || slots.Misses(0) || CodesEnd("030101"), "A", CodesEndWith("030101") && G(0) > 0 && Left(Tr(-2), 8) == "to have ")) {
    relative = "which has";
    GATE(NumAbove(PluralFlag, 0))
    if (Holds(PluralFlag > 0)) {
      ApplySourceCapitalisation();
      relative = "which have";
    }
    Tr(-2) = Replace(Tr(-2), "to have", relative);
    ChooseArticleForSlotR(0, article);
    Tr(-4) = article + " " + Tr(0) + JoiningBlank(Tr(-1)) + Tr(-2) + JoiningBlank(Tr(-3)) + Tr(-4);
    TI = TI - 4;
    ClassHistory = Left(ClassHistory, Len(ClassHistory) - 4) + "88";
    ClearTagsR(-4, "    ");
    done = 1;
    return;
  }
  // B: "talossa, kadulla" with another separator: the two nouns change
  // places and both become "88".
  if (RULE("B", Tr(-1) != " " && CodesEndWith("0101") && TagsFrom(-4, "pr  "))) {
    held = Tr(-4);
    Tr(-4) = Tr(-2);
    Tr(-2) = held;
    MidSet(ClassHistory, TI - 4, 4, "8888");
    ClearTagsR(-4, "    ");
    return;
  }
  if (GATED(slots.Misses(0) || (ClassBelow(3) && PendingIs("")), "4", PendingWord == "" && WordClass < 3 && G(0) == 0)) return;
  // C: the later noun joins the one two back; the current word moves down
  // behind a comma.
  if (RULE("C", CodesEndWith("0101") && TagsFrom(-4, "pr  "))) {
    Tr(-4) = Tr(-2) + " " + Tr(-4);
    TI = TI - 2;
    Tr(0) = Tr(2);
    Tr(-1) = ", ";
    ClassHistory = Left(ClassHistory, Len(ClassHistory) - 4) + "88";
    ClearTagsR(-2, "    ");
    return;
  }
  // D: "yhtiön suurimmassa": "in the company's largest".
  if (!GATED(slots.Misses(-2) || (!PendingIs("") && ClassIs(5)), "D", PendingWord != "" && WordClass == 5 && G(-2) > 0)) return;
  article = "the ";
  if (Holds(BeginsWithCapital(Tr(0)))) article = "";
  ending = "' ";
  GATE(NumIs(PluralSubject, 0))
  if (Holds(PluralSubject == 0)) ending = "'s ";
  GATE(NumAbove(PluralFlag, 0))
  if (Holds(PluralFlag > 0)) MakeSForm();
  Tr(-2) = PendingWord + " " + article + Tr(-2) + ending + Tr(0);
  TI = TI - 2;
  G(0) = 0;
  SetCodeR(0, "01");
  SetTagR(0, "pr");
  done = 1;
}

}  // namespace parlento::stage14

#undef PARLENTO_RULE_GROUP
#define PARLENTO_RULE_GROUP "fi-en.stage14.possessive-agreement"

namespace parlento::stage14 {
namespace {

// The third-person possessive found inside the slot, and what it becomes
// for each subject possessive.
struct AgreementRow {
  core::RuleSite site;
  const char* found;
  const char* subject;
  const char* becomes;
};
AgreementRow kAgreementRows[] = {
    {RULE_ROW("1"), " their ", "his", " his "},  {RULE_ROW("2"), " their ", "her", " her "},
    {RULE_ROW("3"), " their ", "its", " its "},  {RULE_ROW("4"), " his ", "their", " their "},
    {RULE_ROW("5"), " his ", "her", " her "},    {RULE_ROW("6"), " his ", "its", " its "},
    {RULE_ROW("7"), " her ", "his", " his "},    {RULE_ROW("8"), " her ", "their", " their "},
    {RULE_ROW("9"), " her ", "its", " its "},    {RULE_ROW("10"), " its ", "his", " his "},
    {RULE_ROW("11"), " its ", "their", " their "}, {RULE_ROW("12"), " its ", "her", " her "},
};
constexpr const char* kThirdPersonPossessives[] = {" their ", " his ", " her ", " its "};

}  // namespace

void AgreePossessivePronoun() {
  core::Tolerant tolerant;
  // The first of the four found in the slot chooses the rows (a failed
  // search chooses the first).
  const char* found = kThirdPersonPossessives[0];
  for (const char* p : kThirdPersonPossessives) {
    if (Holds(Contains(Tr(0), p))) {
      found = p;
      break;
    }
  }
  for (AgreementRow& r : kAgreementRows) {
    if (std::string_view(r.found).compare(found) != 0) continue;
    if (core::Fire(r.site, SubjectPossessive == r.subject)) Tr(0) = Replace(Tr(0), r.found, r.becomes);
  }
}

}  // namespace parlento::stage14
