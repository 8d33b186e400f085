// "kissa ja koira": the word after "ja", "tai" or "vai" is translated
// ahead of its turn and joined into the current slot ("cat and dog",
// "tea or coffee"); the driver then goes on after it. A word after the
// conjunction that is not noun-like is not joined, and the translation is
// left as it was. Two numbers around an absorbed word ("5 and 6") are
// joined into the first number's slot instead.
#include "rules_fi_en/stage11/stage11.h"

#include "engine/procedures.h"

#define PARLENTO_RULE_GROUP "fi-en.stage11.coordinated_pair"

namespace parlento::stage11 {

namespace {

// The current word's values, kept while the word after the conjunction is
// looked up and put back after it.
struct WordState {
  Num ti;
  Num word_class;
  Num plural;
  Num genitive;
  Text pending;
  Num tense;
};

WordState Save() {
  WordState w;
  w.ti = TargetIndex;
  w.word_class = WordClass;
  w.plural = PluralFlag;
  w.genitive = G(0);
  w.pending = PendingWord;
  w.tense = Tense;
  return w;
}

// The values go back; the genitive flag to the slot TI stands on.
void Restore(const WordState& w) {
  WordClass = w.word_class;
  PluralFlag = w.plural;
  G(0) = w.genitive;
  PendingWord = w.pending;
  Tense = w.tense;
  TargetIndex = w.ti;
}

}  // namespace

PARLENTO_BLOCK_TWICE
void JoinCoordinatedPairBody() {
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Text conjunction;
  WordHandled = 0;
  // 2: a comma or another mark before the conjunction: no pair.
  if (RULE("2", Sr(1) != " ")) return;
  // 3: "ja" gives "and", "tai" and "vai" give "or".
  if (GATED(enfi::SourceSlotIs(2, "ja"), "3", Sr(2) == "ja")) {
    conjunction = "and";
  } else {
    conjunction = "or";
  }
  // 4: "öitä" after the conjunction is left alone.
  if (GATED(enfi::SourceSlotIs(4, "\xF6it\xE4"), "4", Sr(4) == "\xF6it\xE4")) return;
  // 5: "5 and 6": the two numbers and the word between them in one slot
  // (only where the first number's slot exists).
  GATE(CodesEnd("0588"))
  if (Holds(CodesEndWith("0588") && TI > 4) && RULE("5", Val(Tr(0)) > 0 && Val(Tr(-4)) > 0)) {
    Tr(-4) = Tr(-4) + Tr(-3) + Tr(-2) + Tr(-1) + Tr(0);
    TI = TI - 4;
    DropCodes(2);
    return;
  }
  // 6: past the first word, both words begin with letters of one case.
  if (Holds(TI > 2)) {
    if (RULE("6", BeginsWithSmall(Sr(0)) && BeginsWithCapital(Sr(4)))) return;
    if (RULE("6a", BeginsWithCapital(Sr(0)) && BeginsWithSmall(Sr(4)))) return;
  }
  // 7, 8: the word after the conjunction, looked up.
  const WordState saved = Save();
  CurrentWord = LCase(Sr(4));
  Num cut = 0;
  Text ending;
  LookUpWord(cut, ending);
  // 9: a genitive found so.
  if (GATED(Misses(0) || NumAbove(WordHandled, 0), "9", WordHandled > 0 && G(0) > 0)) {
    WordClass = 2;
    G(0) = 1;
  }
  // 10: not found: analysed by its ending.
  if (GATED(NumIs(WordHandled, 0), "10", WordHandled == 0)) AnalyseInflectedFinnishWord();
  // 11: still not found: a name, as typed.
  if (GATED(NumIs(WordHandled, 0), "11", WordHandled == 0)) {
    WordHandled = 1;
    WordClass = 2;
    TI = TI + 1;
    Tr(0) = Sr(4);
  }
  // 12: a verb or an adjective after the conjunction: no pair.
  if (GATED(ClassAbove(2), "12", WordClass > 2)) {
    TI = TI - 1;
    WordHandled = 1;
    Restore(saved);
    return;
  }
  // 13: "cat and dog" in the current word's slot.
  STEP("13");
  if (Holds(BeginsWithCapital(Sr(4)))) Tr(0) = UCase(Left(Tr(0), 1)) + Mid(Tr(0), 2);
  SI = SI + 4;
  Tr(-1) = Tr(-1) + " " + conjunction + " " + Tr(0);
  TI = TI - 1;
  Restore(saved);
}
void JoinCoordinatedPair() { return PARLENTO_RUN_BLOCK(JoinCoordinatedPairBody); }

}  // namespace parlento::stage11
