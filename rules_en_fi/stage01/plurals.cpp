// First stage, plural cases and reordering, the last rules before the
// hand-over: plural nouns in the partitive or nominative plural by their
// context, "llinen" adjectives after "be", verbal nouns after "for" in the
// translative with their object before them, "kun" phrases in the essive,
// adjective and noun pairs, noun "of" noun groups before a verb, swaps
// before a verb, "to ever", and an English progressive made a simple tense.
#include "core/word_marks.h"
#include "rules_en_fi/stage01/stage01.h"

// The rule blocks of this file are compiled twice, with the check of the
// gates and without it (rules_fi_en/checked_blocks.h).
#include "rules_fi_en/checked_blocks.h"
#define PARLENTO_RULE_GROUP "en-fi.stage01.plurals"

namespace parlento::enfi01 {

using ::parlento::fi_en::CheckGates;

namespace {

// T(TI-4) and T(TI-2) exchange their words; their codes become "88" "29".
void SwapBeforeVerb() {
  Text before;
  before = Tr(-2);
  Tr(-2) = Tr(-4);
  Tr(-4) = before;
  SetCodesR(-4, "8829");
}

// case ending(i, n): T(i) becomes its noun form n.
void CaseEnding(const Num& i, int n) {
  Num mode, index, form;
  mode = 1;
  index = i;
  form = n;
  ApplyCaseEnding(mode, index, form);
}

// Rule 14: "kaunis talo" at the clause start: "kaunista taloa" style
// partitive singular.
bool AdjectiveAndSingularNoun() {
  Num& TI = TargetIndex;
  Text x;
  Paradigm(1, TI - 2);
  x = "st" + LastChar(FormTable(4));
  if (RULE("14a", EndsWith(Tr(-2), "nen"))) Tr(-2) = Left(Tr(-2), Len(Tr(-2)) - 3) + x;
  Paradigm(1, TI);
  if (RULE("14b", EndsWith(Tr(-2), "sta") && EndsWith(Tr(0), "s"))) Tr(0) = Tr(0) + "t" + LastChar(FormTable(4));
  if (RULE("14c", Sr(1) == " ")) return AppendAndLeave("01");
  return kGoOn;
}

// Rule 17: "katto of talo" before a verb: "talon katto", the verb in the
// slot of "of".
void OfGroupBeforeVerb() {
  Num& TI = TargetIndex;
  if (RULE("17a", BeginsWithCapital(CasedSourceWord))) CapitaliseR(0);
  Inflect(TI - 2, 1, PluralFlag + 1);
  Text w;
  w = Tr(0);
  Tr(-6) = Tr(-2) + " " + Tr(-6);
  TI = TI - 4;
  Tr(0) = w;
  DropCodes(2);
  Tr(-1) = ", ";
  if (RULE("17b", Tail("6101"))) {
    Tr(-2) = Tr(-2) + " " + Tr(-4);
    Tr(-4) = "";
    SetCodesR(-4, "8888");
  }
}

// Rule 18: "iso talot": both words in the plural case, one slot.
bool AdjectiveAndPluralNoun() {
  Num& TI = TargetIndex;
  int n = PluralFlag > 0 ? 1 : 0;
  if (TI == 3) n = 0;
  CaseEnding(TI - 2, 3 + n);
  WordClass = 1;
  CaseEnding(TI, 3 + n);
  WordClass = 1;
  MergeWithPreviousSlot();
  if (RULE("18a", PluralFlag > 0)) SetTagR(0, "pl");
  if (RULE("18b", Sr(1) == " ")) return AppendAndLeave("01");
  return kGoOn;
}

// Rule 25: "he was sleeping": the verb takes the auxiliary's slot.
void ProgressiveToSimple() {
  Num& TI = TargetIndex;
  if (RULE("25a", InList(Tr(-2), " was were oli olivat "))) {
    Tr(-2) = Tr(0);
    TI = TI - 2;
    Tense = 1;
    DropCodes();
  }
  if (RULE("25b", InList(Tr(-2), " am is are "))) {
    Tr(-2) = Tr(0);
    TI = TI - 2;
    Tense = 0;
    DropCodes();
  }
}

}  // namespace

PARLENTO_BLOCK_TWICE
bool RunPluralRulesBody() {
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // 1, 2: "iso talot" before a verb: the partitive plural, "isoja taloja".
  if (GATED(ClassAbove(2) && CodesEnd("0501"), "1", Tail("0501") && WordClass > 2)) {
    if (RULE("1a", tagR(-2) == "pl")) Inflect(TI - 2, 1, 4);
  }
  if (GATED(ClassAbove(2) && CodesEnd("8801"), "2", Tail("8801") && WordClass > 2)) {
    if (RULE("2a", tagR(-2) == "pl")) {
      Inflect(TI - 2, 1, 4);
      SetCodesR(-2, "88");
    }
  }
  // 3: "is helpful": "hyödyllistä".
  if (GATED(Misses(0) || (ClassIs(5) && WordEnds("llinen")), "3", EndsWith(Tr(0), "llinen") && TI > 2 && WordClass == 5)) {
    if (RULE("3a", InList(Tr(-2), " is am are was were ovat oli "))) {
      Paradigm(1, TI);
      Tr(0) = Replace(Tr(0), "llinen", "llist" + LastChar(FormTable(4)));
      return AppendAndLeave("05");
    }
  }
  // 4: "olevan" before a past verb: "olla".
  if (GATED(ClassIs(3) && Tense.value() > 0 && TI.value() > 2, "4", TI > 2 && WordClass == 3 && Tense > 0)) {
    if (RULE("4a", Tr(-2) == "olevan")) {
      Tr(-2) = "olla";
      Tense = 3;
    }
  }
  // 5: "kaupunki talot" opening a sentence: "kaupungin talot".
  if (GATED(ClassBelow(3) && ClassHistory.str() == "01", "5", ClassHistory == "01" && WordClass < 3 && PluralFlag > 0)) {
    if (RULE("5a", tagR(-2) == "  ")) {
      Inflect(TI - 2, 1, 1);
      Inflect(TI, 1, 3);
      MergeBlank();
      SetTagR(0, "pl");
      return kLeave;
    }
  }
  // 6: "cats are": the nominative plural, "kissat".
  if (GATED(SourceMisses(2) || (ClassBelow(3) && PluralFlag.value() > 0 && SourceSlotIs(2, "are")), "6", Sr(2) == "are" && WordClass < 3 && PluralFlag > 0 && ClauseClassSum == 0)) {
    Inflect(TI, 1, 3);
    AppendCode("01");
    SetTagR(0, "pl");
    return kLeave;
  }
  // 7: "saw Johnin talo": one slot.
  if (GATED(ClassBelow(3) && CodesEnd("0301"), "7", Tail("0301") && WordClass < 3)) {
    if (RULE("7a", tagR(-2) == "g1")) {
      Paradigm(1, TI);
      Tr(-2) = Tr(-2) + JoiningBlank(Tr(-1)) + FormOf(TI, PluralFlag + 1);
      TI = TI - 2;
      return kLeave;
    }
  }
  // 8: "saw cats and": "kissojen ja".
  if (GATED(SourceMisses(2) || (ClassBelow(3) && PluralFlag.value() > 0 && CodesEnd("03")), "8", Tail("03") && WordClass < 3 && PluralFlag > 0 && InList(Sr(2), " and or "))) {
    Text c;
    c = "tai";
    if (RULE("8a", Sr(2) == "and")) c = "ja";
    Paradigm(1, TI);
    Tr(0) = FormOf(TI, 2) + " " + c;
    SI = SI + 2;
    AppendCode("01");
    SetTagR(0, "g1");
    return kLeave;
  }
  // 9: "talot jotka nukkuvat": "talot" in the nominative plural.
  if (GATED(ClassIs(3) && NumIs(Tense, 0) && CodesEnd("0188"), "9", Tail("0188") && WordClass == 3 && Tense == 0)) {
    if (RULE("9a", tagR(-4) == "pl" && Tr(-2) == "jotka")) Inflect(TI - 4, 1, 3);
  }
  // 10: "in broken": the passive participle, an adjective.
  if (GATED(ClassIs(3) && NumIs(Tense, 3) && CodesEnd("90"), "10", Tail("90") && WordClass == 3 && Tense == 3)) {
    Conjugate(3);
    WordClass = 5;
  }
  // 11: "for uiminen": "uimiseksi" in the slot of "for".
  if (GATED(Misses(0) || (ClassBelow(3) && CodesEnd("90") && WordEnds("minen")), "11", Tail("90") && WordClass < 3 && EndsWith(Tr(0), "minen"))) {
    if (RULE("11a", Tr(-2) == "for")) {
      Tr(-2) = Tr(0);
      TI = TI - 2;
      Tr(0) = Replace(Tr(0), "minen", "miseksi");
      DropCodes();
      WordClass = 45;
    }
  }
  // 12: "uimiseksi talo": "talon uimiseksi".
  if (GATED(ClassBelow(3) && CodesEnd("45"), "12", Tail("45") && WordClass < 3)) {
    CaseEnding(TI, PluralFlag > 0 ? 2 : 1);
    Tr(-2) = Tr(0) + " " + Tr(-2);
    DropCodes();
    TI = TI - 2;
  }
  // 13: "kun lapsi" before a verb: "lapsena".
  if (GATED(ClassAbove(5) && CodesEnd("8801"), "13", Tail("8801") && WordClass > 5)) {
    if (RULE("13a", BeginsWith(Tr(-2), "kun "))) {
      Tr(-2) = Replace(Tr(-2), "kun ", "");
      Paradigm(1, TI - 2);
      Tr(-2) = Stem(TI - 2) + FormTable(5) + "n" + LastChar(FormTable(4));
      SetCodesR(-2, "88");
    }
  }
  // 14: "kaunis talo" at the clause start.
  if (GATED(ClassBelow(3) && NumIs(ClauseClassSum, 0) && NumIs(PluralFlag, 0) && CodesEnd("05"), "14", Tail("05") && ClauseClassSum == 0 && WordClass < 3 && PluralFlag == 0)) {
    if (AdjectiveAndSingularNoun()) return kLeave;
  }
  // 15: "Johnin big": the adjective joins the genitive.
  if (GATED(Misses(0) || (ClassIs(5) && CodesEnd("01")), "15", Tail("01") && WordClass == 5 && G(0) == 0)) {
    if (RULE("15a", tagR(-2) == "g1")) {
      MergeWithPreviousSlot();
      SetTagR(0, "  ");
    }
  }
  // 16: "cats in": the partitive plural, "kissoja".
  if (GATED(SourceMisses(2) || (ClassBelow(3) && PluralFlag.value() > 0), "16", WordClass < 3 && PluralFlag > 0 && InList(Sr(2), PrepositionList) && FirstCode("90") == 0)) {
    // 16b: after "the" the plural is whole, the nominative: "Are the
    //      children at home?" gives "Ovatko lapset kotona?", not "lapsia".
    const bool definite = (SourceIndex > 2 && TI > 2).is_true() && (LCaseIs(Sr(-2), "the") && Tr(-1) == " ").is_true();
    Inflect(TI, 1, RULE("16b", definite) ? 3 : 4);
    if (RULE("16a", Sr(1) == " ")) return AppendAndLeave("01");
  }
  // 17: "katto of talo" before a verb.
  if (GATED(ClassAbove(2) && CodesEnd("019101"), "17", Tail("019101") && WordClass > 2)) OfGroupBeforeVerb();
  // 18: "isot talot" at the clause start: "isoja taloja".
  if (GATED(ClassBelow(3) && PluralFlag.value() > 0 && CodesEnd("05"), "18", Tail("05") && ClauseClassSum == 0 && WordClass < 3 && PluralFlag > 0)) {
    if (AdjectiveAndPluralNoun()) return kLeave;
  }
  // 19: "in talo" before a verb: the preposition goes.
  if (GATED(ClassAbove(2) && CodesEnd("9001"), "19", Tail("9001") && WordClass > 2)) {
    Tr(-4) = "";
    SetCodesR(-4, "8888");
  }
  // 20, 21: the pronoun moves next to its verb.
  if (GATED(ClassIs(3) && CodesEnd("2988"), "20", Tail("2988") && WordClass == 3)) SwapBeforeVerb();
  if (GATED(ClassIs(3) && CodesEnd("9588"), "21", Tail("9588") && !Tail("299588") && WordClass == 3)) SwapBeforeVerb();
  // 22: "who has done": the simple past.
  if (GATED(ClassIs(3) && Tense.value() > 1, "22", SI > 2 && WordClass == 3 && Tense > 1)) {
    if (RULE("22a", Sr(-2) == "who")) Tense = 1;
  }
  // 23: "in 5 years": "5 vuosi".
  if (GATED(SourceMisses(0) || SourceMisses(2) || CodesEnd("90"), "23", Val(Sr(0)) > 0 && Tail("90") && InList(Sr(2), " years "))) {
    Tr(0) = Tr(0) + " vuosi";
    SI = SI + 2;
    WordClass = 1;
  }
  // 24: "to ever": "koskaan", then "to".
  if (GATED(SourceMisses(2) || WordIs("to"), "24", Tr(0) == "to" && Sr(2) == "ever")) {
    Tr(0) = "koskaan";
    AppendCode("88");
    TI = TI + 1;
    Tr(0) = " ";
    TI = TI + 1;
    Tr(0) = "to";
    SI = SI + 2;
  }
  // 25: "he was sleeping": "hän nukkui".
  if (GATED(SourceMisses(0) || (ClassIs(3) && CodesEnd("2995")), "25", Tail("2995") && EndsWith(Sr(0), "ing") && WordClass == 3)) ProgressiveToSimple();
  return kGoOn;
}
bool RunPluralRules() { return PARLENTO_RUN_BLOCK(RunPluralRulesBody); }

}  // namespace parlento::enfi01
