// The five rewrites that single rules of the tenth stage hand a larger
// change to: a possessive phrase merged into the slot of its preposition,
// the auxiliaries before a perfect put into the perfect, the negation slot
// given its auxiliary, a genitive phrase opening the sentence rebuilt, and
// an -ly adverb placed beside its verb.
#include "rules_fi_en/stage10/stage10.h"

#define PARLENTO_RULE_GROUP "fi-en.stage10.rewrites"

namespace parlento::stage10 {
namespace {

// The perfect of an auxiliary inside a slot: " do " becomes " have " ...
// The searched text keeps its blanks, so "do not" at the slot's start stays.
struct PerfectRow {
  core::RuleSite site;
  const char* find;
  const char* becomes;
  bool always;  // also where the slot is absorbed ("88"), two or more back
};
PerfectRow kPerfects[] = {
    {RULE_ROW("perfect-1"), " do ", " have ", true}, {RULE_ROW("perfect-2"), " does ", " has ", true},
    {RULE_ROW("perfect-3"), " did ", " had ", true}, {RULE_ROW("perfect-4"), " is ", " has ", false},
    {RULE_ROW("perfect-5"), " are ", " have ", false},
};

// Slot 1 becomes the current noun, " of the " (" of " for a plural), the
// genitive and the noun that took the preposition; the history is one
// absorbed code. The caller has run the capitalisation on the current noun.
void JoinOpeningPhrase(Num& done) {
  Text join;
  join = " of the ";
  GATE(NumAbove(PluralFlag, 0))
  if (Holds(PluralFlag > 0)) join = " of ";
  T(1) = T(5) + join + T(3) + " " + T(1);
  CommaAfterWord();
  TI = 1;
  ClassHistory = "88";
  MidSet(TargetTags, 1, 4, "    ");
  done = 1;
}

}  // namespace

// "kanssa heidän": with PendingWord "with their" and T(TI - 2) "with
// friends", the word joins that slot.
void MergePossessivePhrase(Num& done) {
  Num p;
  Text rest;
  p = InText(PendingWord, " ");
  rest = Mid(PendingWord, p + 1);
  if (RULE("possessive-1", !InList(rest, " their his her its "))) return;
  if (RULE("possessive-2", Left(T(TI - 2), p) != Left(PendingWord, p))) return;
  ApplySourceCapitalisation();
  T(TI - 2) = T(TI - 2) + T(TI - 1) + T(TI);
  TI = TI - 2;
  done = 1;
}

// "miksi et ole tehnyt": "why do you" two slots back becomes "why have
// you"; four and six slots back only do, does and did where the slot is
// absorbed.
void RewriteAuxiliariesToPerfect() {
  for (int k : {2, 4, 6}) {
    if (!Holds(TI > k && WordClass == 3 && Tense == 2)) continue;
    for (PerfectRow& r : kPerfects) {
      if (!r.always && k > 2 && !Holds(code(TI - k) != "88")) continue;
      if (core::Fire(r.site, Contains(T(TI - k), r.find))) T(TI - k) = Replace(T(TI - k), r.find, r.becomes);
    }
  }
}

// "ei tule": "does not" in the negation slot, "come" stays the verb's. The
// negation slot is where the first whole code "78" stands.
void BuildNegatedAuxiliary(Num& done) {
  Num n;
  n = NegationSlot();
  if (GATED(NumIs(Tense, 0) && !PendingIs(""), "negated-a", PendingWord != "" && Tense == 0)) {
    // the pending auxiliary stays ("can" gives "can not")
  } else if (GATED(NumIs(Tense, 0) && PendingIs(""), "negated-b", PendingWord == "" && Tense == 0)) {
    PendingWord = "does";
    GATE(NumAbove(PluralSubject, 0))
    if (Holds(PluralSubject > 0)) PendingWord = "do";
  } else if (GATED(NumIs(Tense, 1) && PendingIs(""), "negated-c", PendingWord == "" && Tense == 1)) {
    PendingWord = "did";
  } else if (GATED(NumIs(Tense, 2) && PendingIs(""), "negated-d", PendingWord == "" && Tense == 2)) {
    MakePastForm();
    PendingWord = "has";
    GATE(NumAbove(PluralSubject, 0))
    if (Holds(PluralSubject > 0)) PendingWord = "have";
  } else {
    return;
  }
  T(n) = PendingWord + " not";
  SetCode(n, "88");
  AppendCode("03");
  done = 1;
}

// "Talossa Matin ovi": slot 1 "in the house" (tag "pr"), slot 3 "Matti's"
// (tag "g1") and the current "door" become "door of the Matti's in the
// house"; with an adjective between ("vanha ovi") it goes with its noun.
// In both cases the current noun takes its capitals and its plural before
// it is joined: "talossa Matin vanhat ovet" gives "old doors of ...".
void ReorderInitialGenitivePhrase(Num& done) {
  if (RULE("reorder-a", ClassHistory == "8801" && Mid(TargetTags, 1, 4) == "prg1")) {
    ApplySourceCapitalisation();
    JoinOpeningPhrase(done);
    return;
  }
  if (RULE("reorder-b", ClassHistory == "880105" && Mid(TargetTags, 1, 4) == "prg1")) {
    ApplySourceCapitalisation();
    T(5) = T(5) + " " + T(7);
    JoinOpeningPhrase(done);
  }
}

// "juoksee nopeasti": "runs" and "quickly" give "quickly runs"; "on
// menossa nopeasti": "is going" gives "is quickly going".
void PlaceMannerAdverb(Num& done) {
  Num p;
  if (Holds(!WHEN(CodesEndWith("03"), WordClass == 5, EndsWith(S(SI), "sti"), EndsWith(T(TI), "ly")))) return;
  p = InStr(T(TI - 2), " ");
  if (Holds(p > 0)) {
    if (RULE("adverb-3a", !Contains(" is are am are was were has be been should ", " " + Left(T(TI - 2), p)))) return;
    T(TI - 2) = Left(T(TI - 2), p) + T(TI) + " " + Mid(T(TI - 2), p + 1);
    TI = TI - 2;
    done = 1;
    return;
  }
  if (RULE("adverb-4a", S(SI - 2) == PreviousLookedUpForm)) return;
  T(TI - 2) = T(TI) + JoiningBlank(T(TI - 1)) + T(TI - 2);
  TI = TI - 2;
  done = 1;
}

}  // namespace parlento::stage10
