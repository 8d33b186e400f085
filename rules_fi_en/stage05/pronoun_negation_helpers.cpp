// The three procedures that single rules of the fifth stage call (the
// possessive one also the last stage): an object pronoun joined with its
// verb or made a subject with "be", a possessive made the subject of "is"
// or "are", and the negation of a verb built with "do" or a perfect
// auxiliary.
#include "rules_fi_en/stage05/stage05.h"

#include "engine/procedures.h"

#define PARLENTO_RULE_GROUP "fi-en.stage05.helpers"

namespace parlento {

using namespace stage05;

namespace {

// The object pronoun, in lower case, and the subject with "be" it becomes
// in the simple past.
struct PronounRow {
  core::RuleSite site;
  const char* object;
  const char* subject;
};
PronounRow kObjectPronouns[] = {
    {RULE_ROW("object-me"), "me", "i am"},     {RULE_ROW("object-you"), "you", "you are"},
    {RULE_ROW("object-us"), "us", "we are"},   {RULE_ROW("object-them"), "them", "they are"},
    {RULE_ROW("object-him"), "him", "he is"},
};

// The possessive, in lower case, the subject pronoun and its form of "be".
struct PossessiveRow {
  core::RuleSite site;
  const char* possessive;
  const char* subject;
  const char* be;
};
PossessiveRow kPossessives[] = {
    {RULE_ROW("possessive-my"), "my", "i", "am "},        {RULE_ROW("possessive-your"), "your", "you", "are "},
    {RULE_ROW("possessive-our"), "our", "we", "are "},      {RULE_ROW("possessive-their"), "their", "they", "are "},
    {RULE_ROW("possessive-his"), "his", "he", "is "},       {RULE_ROW("possessive-her"), "her", "she", "is "},
    {RULE_ROW("possessive-its"), "its", "it", "is "},
};

}  // namespace

PARLENTO_BLOCK_TWICE
void JoinObjectPronounWithBeBody() {
  core::Tolerant tolerant;
  // "me" then "hurts": "hurts me".
  if (GATED(Misses(-2) || NumIs(Tense, 0), "object-present", InList(Tr(-2), " me you us them him ") && Tense == 0)) {
    Tr(-2) = Tr(0) + JoiningBlank(Tr(-1)) + Tr(-2);
    TargetIndex = TargetIndex - 2;
    WordClass = 3;
    DropCodes();
    return;
  }
  // "me" before a simple past: "i am".
  GATE(NumIs(Tense, 1))
  if (Holds(Tense == 1)) {
    for (PronounRow& row : kObjectPronouns) {
      if (core::Fire(row.site, LowerIs(Tr(-2), row.object))) Tr(-2) = row.subject;
    }
  }
}
void JoinObjectPronounWithBe() { return PARLENTO_RUN_BLOCK(JoinObjectPronounWithBeBody); }

PARLENTO_BLOCK_TWICE
void ConvertPossessiveToSubjectWithBeBody() {
  const SlotBounds slots;
  core::Tolerant tolerant;
  Num found;
  Text be;
  // A form of "be" pending or at the head of the word.
  if (Holds(InList(PendingWord, " is are "))) found = 1;
  GATE(slots.Misses(0) || slots.WordBegins("is "))
  if (Holds(BeginsWith(Tr(0), "is "))) found = 1;
  GATE(slots.Misses(0) || slots.WordBegins("are "))
  if (Holds(BeginsWith(Tr(0), "are "))) found = 1;
  if (!Holds(found > 0)) return;
  // "my": "i" with "am", and so on.
  for (PossessiveRow& row : kPossessives) {
    if (core::Fire(row.site, LowerIs(Tr(-2), row.possessive))) {
      Tr(-2) = row.subject;
      be = row.be;
    }
  }
  if (Holds(be == "")) return;
  GATE(!PendingIs(""))
  if (Holds(PendingWord != "")) {
    PendingWord = Trim(be);
    return;
  }
  // "is cold": "am cold".
  Tr(0) = be + Mid(Tr(0), slots.WordBlank() + 1);
}
void ConvertPossessiveToSubjectWithBe() { return PARLENTO_RUN_BLOCK(ConvertPossessiveToSubjectWithBeBody); }

void BuildNegationWithDo(Num& done) {
  core::Tolerant tolerant;
  Text negation;
  Num slot;
  slot = FirstNegationCode();
  // The negation word's slot emptied and marked absorbed.
  auto absorb = [&slot] {
    if (Holds(slot > 0)) {
      T(slot) = "";
      SetCode(slot, "88");
    }
  };
  // "ei tiedä": "does not know"; "eivät tienneet": "did not know".
  if (GATED(NumBelow(Tense, 3) && PendingIs(""), "negation-do", PendingWord == "" && Tense < 3)) {
    negation = PluralFlag > 0 ? Text("do not") : Text("does not");
    GATE(NumAbove(Tense, 0))
    if (Holds(Tense > 0)) negation = "did not";
    Tr(0) = negation + " " + Tr(0);
    absorb();
    AppendCode("03");
    done = 1;
    return;
  }
  // "hän ei tiedä" with "he" pending: "he does not know".
  if (GATED(NumBelow(Tense, 3), "negation-subject", LCaseIn(PendingWord, " i you we they he she it ") && Tense < 3)) {
    negation = LCaseIn(PendingWord, " i you we they ") ? Text("do not") : Text("does not");
    GATE(NumAbove(Tense, 0))
    if (Holds(Tense > 0)) negation = "did not";
    Tr(0) = PendingWord + " " + negation + " " + Tr(0);
    absorb();
    AppendCode("03");
    done = 1;
    return;
  }
  // "ei ole nähnyt" with "has" pending: "has not seen".
  if (GATED(NumIs(Tense, 2), "negation-perfect", LCaseIn(PendingWord, " was were has have had ") && Tense == 2)) {
    PendingWord = PendingWord + " not";
    absorb();
    MakePastForm();
    Tr(0) = PendingWord + " not " + Tr(0);
    AppendCode("03");
    done = 1;
  }
}

}  // namespace parlento
