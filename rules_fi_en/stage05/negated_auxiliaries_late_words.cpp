// Fifth stage, fourteenth block: a verb after "cannot", slots ending in
// "do not" and "does not", number words as adjectives, the pending word
// cleaned (a repeated possessive, a stray "his", a repeated subject), the
// negation moved behind a pending modal, "sitä" joined to its verb, a
// second series of gloss repairs, "at" before a clock time, participles
// as adjectives, and the first tests of a title that a name may follow.
#include "rules_fi_en/stage05/stage05.h"
#include "rules_fi_en/list_parts.h"

#include "engine/procedures.h"

#define PARLENTO_RULE_GROUP "fi-en.stage05.late-words"

namespace parlento::stage05 {
namespace {

// The gate of the title list's tests (rules 30 and 31).
core::ListGate titles_gate;

// 2, 3: a slot ending in a negated "do": complete.
struct NegatedDoRow {
  core::RuleSite site;
  const char* ending;
};
NegatedDoRow kNegatedDos[] = {
    {RULE_ROW("2"), " do not"},
    {RULE_ROW("3"), " does not"},
};

// 14, 15: a possessive inside the slot becomes "the".
struct InnerPossessiveRow {
  core::RuleSite site;
  const char* possessive;
};
InnerPossessiveRow kInnerPossessives[] = {
    {RULE_ROW("14"), " his "},
    {RULE_ROW("15"), " her "},
};

// 30, 31: a title followed by a capitalised word.
Tri TitleBeforeCapital(const Text& word) { return InSharedList(title_list, word, TitleList) && Sr(1) == " " && BeginsWithCapital(Sr(2)); }

PARLENTO_BLOCK_TWICE
bool RulesOneToThirteenBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // 1: "cannot" then a bare verb: ready.
  GATE(ClassIs(3))
  if (Is(WordClass, 3) && Holds(LookedUpForm == TypedSourceWord && TI > 2 && WordClass == 3) &&
      RULE("1", EndsWith(Tr(-2), "cannot"))) {
    return Finish("03");
  }
  // 2, 3: "... do not", "... does not": complete.
  for (NegatedDoRow& row : kNegatedDos) {
    if (core::FireGated(row.site, slots.WordEnds(row.ending), [&]() -> Tri { return EndsWith(Tr(0), row.ending); })) return Finish("88");
  }
  // 4: "oleva" after the word: passed over.
  if (GATED(slots.SourceMisses(2) || core::SameText(Sr(2).get().str(), "oleva"), "4", Sr(2) == "oleva")) SI = SI + 2;
  // 5: a number word: an adjective.
  if (GATED(slots.Misses(0) || !ClassIs(9), "5", InSharedList(number_words_list, Tr(0), NumberWords) && WordClass != 9)) WordClass = 5;
  // 6: the subject's possessive pending before a noun: dropped.
  if (Below(WordClass, 3) && GATED(ClassBelow(3) && !PendingIs(""), "6", PendingWord != "" && PendingWord == SubjectPossessive && WordClass < 3)) {
    PendingWord = "";
  }
  // 7: "tells": "tell".
  if (GATED(slots.WordIs("tells"), "7", Tr(0) == "tells")) {
    Tr(0) = "tell";
    WordClass = 3;
    PluralFlag = 1;
  }
  // 8: a pending "his", unless a verb and an adjective precede: dropped.
  if (GATED(PendingIs("his"), "8", PendingWord == "his" && !CodesEndWith("0305"))) PendingWord = "";
  // 9: "he" then a verb with "he" pending: dropped.
  GATE(ClassIs(3) && !PendingIs("") && CodesEnd("29"))
  if (Is(WordClass, 3) && Holds(CodesEndWith("29") && PendingWord != "" && WordClass == 3) &&
      RULE("9", LCaseIs(Tr(-2), PendingWord))) {
    PendingWord = "";
  }
  // 10: "ei" ... "would": "would not", the negation word absorbed.
  if (GATED(NumAbove(FoundPosition, 0), "10", InList(PendingWord, " could would should do does will must ") && FoundPosition > 0)) {
    PendingWord = PendingWord + " not";
    AbsorbNegationWord();
    FoundPosition = 0;
  }
  // 11: "näki sitä": "saw it".
  if (GATED(slots.Misses(0) || (TextIs(TypedSourceWord, "sit\xE4") && CodesEnd("03") && slots.WordIs("it")), "11", CodesEndWith("03") && Tr(0) == "it" && TypedSourceWord == "sit\xE4")) {
    Tr(-2) = Tr(-2) + " it";
    TI = TI - 2;
    return kLeave;
  }
  // 12: "Sara" glossed "sector": the name.
  if (GATED(slots.SourceMisses(0) || slots.WordIs("sector"), "12", Tr(0) == "sector" && Sr(0) == "Sara")) {
    Tr(0) = Sr(0);
    WordClass = 2;
  }
  // 13: "can" as a verb with no negation: ready.
  if (Is(WordClass, 3) && GATED(ClassIs(3) && (slots.Misses(0) || (PendingIs("") && slots.WordIs("can"))), "13", Tr(0) == "can" && PendingWord == "" && HistoryLacksNegation() && WordClass == 3)) {
    return Finish("03");
  }
  return kGoOn;
}
bool RulesOneToThirteen() { return PARLENTO_RUN_BLOCK(RulesOneToThirteenBody); }

PARLENTO_BLOCK_TWICE
bool RulesFourteenToTwentyEightBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;

  // 14, 15: "in his house": "in the house".
  for (InnerPossessiveRow& row : kInnerPossessives) {
    if (core::FireGated(row.site, slots.WordHolds(row.possessive), [&]() -> Tri { return Contains(Tr(0), row.possessive); })) Tr(0) = Replace(Tr(0), row.possessive, " the ");
  }
  // 16: "... to person": complete.
  if (GATED(slots.WordEnds(" to person"), "16", EndsWith(Tr(0), " to person"))) return Finish("88");
  // 17: "teki ... päätöksen": "made the decision".
  if (GATED(slots.Misses(0) || slots.SourceMisses(4) || slots.WordIs("made"), "17", HistoryLacksNegation() && Tr(0) == "made" && Sr(4) == "p\xE4\xE4t\xF6ksen")) {
    Tr(0) = "made the decision";
    Sr(4) = "";
    return Finish("88");
  }
  // 18: "Kannattaako": "is", with "worth" held back.
  if (GATED(slots.WordIs("is it worth"), "18", Tr(0) == "is it worth" && TI == 1)) {
    Tr(0) = "is";
    DeferredWord = "worth";
    WordClass = 8;
    return Finish("88");
  }
  // 19: "Se, että": "the fact".
  if (GATED(slots.SourceMisses(1) || slots.SourceMisses(2) || slots.WordIs("it"), "19", Tr(0) == "it" && Sr(1) == ", " && Sr(2) == "ett\xE4" && TI == 1)) {
    Tr(0) = "the fact";
    WordClass = 8;
  }
  // 20: "in other words" before a number: complete. (The gloss is spelt
  // right: the misspelt "in ther words" of the old list matched nothing.)
  if (GATED(slots.SourceMisses(2) || slots.WordIs("in other words"), "20", Val(Sr(2)) > 0 && Tr(0) == "in other words")) return Finish("88");
  // 21: "toimi" after a noun: "function".
  if (GATED(slots.SourceMisses(0) || NumBelow(PreviousWordClass, 3), "21", Sr(0) == "toimi" && TI > 2 && PreviousWordClass < 3)) {
    Tr(0) = "function";
    WordClass = 8;
  }
  // 22: "vaikuttaa" before an ablative: "seem".
  if (GATED(slots.SourceMisses(1) || slots.SourceMisses(2) || slots.WordIs("impact on"), "22", Tr(0) == "impact on" && Sr(1) == " " && Contains(" lta lt\xE4 ", " " + Right(Sr(2), 3) + " "))) {
    Tr(0) = "seem";
  }
  // 23: "alan": "trade", a genitive.
  if (GATED(slots.SourceMisses(0) || slots.WordIs("alan"), "23", Tr(0) == "alan" && Sr(0) == "alan")) {
    Tr(0) = "trade";
    WordClass = 1;
    G(0) = 1;
  }
  // 24: "During The year": "during the year".
  if (GATED(slots.WordBegins("During The year"), "24", BeginsWith(Tr(0), "During The year"))) {
    Tr(0) = Replace(Tr(0), "During The ", "during the ");
    WordClass = 8;
  }
  // 25: "Aalto" glossed "wave": the surname.
  if (GATED(slots.SourceMisses(0) || slots.WordIs("wave"), "25", BeginsWith(Sr(0), "A") && Tr(0) == "wave")) Tr(0) = "Aalto";
  // 26: "kello 9": "at 9".
  if (Holds(Val(Tr(0)) > 0 && PendingWord == "" && SourceIndex > 2 && G(0) == 0) &&
      RULE("26", Sr(-2) == "kello" || Sr(-2) == "klo")) {
    Tr(0) = "at " + Tr(0);
    return Finish("88");
  }
  if (Is(WordClass, 3)) {
    // 27: a participle in the genitive: an adjective.
    if (GATED(slots.Misses(0) || (ClassIs(3) && NumIs(Tense, 3)), "27", WordClass == 3 && Tense == 3 && G(0) > 0)) {
      MakePastForm();
      WordClass = 5;
    }
    // 28: a participle with a pending preposition: an adjective.
    if (GATED(ClassIs(3) && NumIs(Tense, 3) && !PendingIs(""), "28", PendingWord != "" && InSharedList(preposition_list, PendingWord, PrepositionList) && WordClass == 3 && Tense == 3)) {
      MakePastForm();
      WordClass = 5;
      Tense = 0;
    }
  }
  return kGoOn;
}
bool RulesFourteenToTwentyEight() { return PARLENTO_RUN_BLOCK(RulesFourteenToTwentyEightBody); }

PARLENTO_BLOCK_TWICE
bool TitleTestsBody() {
  const SlotBounds slots;
  // 29: no title yet.
  STEP("29");
  WorkCount = 0;
  // 30: "presidentti Halonen": the typed word a title.
  if (GATED(slots.SourceMisses(1) || slots.SourceMisses(2) || PartsMayHold(titles_gate, TypedSourceWord, TitleList), "30",
            TitleBeforeCapital(TypedSourceWord))) {
    WorkCount = 1;
  }
  // 31: the target word a title.
  if (GATED(slots.SourceMisses(1) || slots.SourceMisses(2) || PartsMayHoldWord(titles_gate, TitleList), "31",
            TitleBeforeCapital(Tr(0)))) {
    WorkCount = 1;
  }
  // 32: "... actor".
  if (GATED(slots.WordEnds(" actor"), "32", EndsWith(Tr(0), " actor"))) WorkCount = 1;
  // 33: "leader".
  if (GATED(slots.WordEnds("leader"), "33", EndsWith(Tr(0), "leader"))) WorkCount = 1;
  return kGoOn;
}
bool TitleTests() { return PARLENTO_RUN_BLOCK(TitleTestsBody); }

}  // namespace

bool NegatedAuxiliariesLateWords() {
  if (RulesOneToThirteen()) return kLeave;
  if (RulesFourteenToTwentyEight()) return kLeave;
  return TitleTests();
}

}  // namespace parlento::stage05
