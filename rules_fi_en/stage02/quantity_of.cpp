// AddQuantityOf: a quantity noun before a noun takes "of" ("kilo
// omenoita" gives "kilo of apples", "suuri osa kansaa" gives "a large part
// of"), and the noun after it becomes plural.
#include "rules_fi_en/stage02/stage02.h"

#define PARLENTO_RULE_GROUP "fi-en.stage02.quantity"

namespace parlento {

using namespace stage02;

namespace {

// The quantity nouns: alone in the slot, and as the last word of a slot
// of several words before a plural noun.
const Text kQuantityWords =
    " kilo kilogrammes series couple millions hundreds thousands amount rest remainder part some majority piece "
    "group handful cupful full ";
const Text kQuantityLastWords =
    " kilos kilogrammes millions hundreds thousands amount rest remainder part some majority piece group handful "
    "cupful full ";

void AddOf() {
  Tr(-2) = Tr(-2) + " of";
  PluralFlag = 1;
}

}  // namespace

PARLENTO_BLOCK_TWICE
void AddQuantityOfBody() {
  core::Tolerant tolerant;
  Num& TI = TargetIndex;
  Num b;

  // Only a noun after a word, without a pending word or a genitive.
  if (!Holds(Right(ClassHistory, 4) != "9505" && PendingWord == "" && TI > 2 && WordClass < 3 && G(0) == 0)) return;
  // 1: "kilo": "kilo of".
  static core::ListGate quantity_words_gate;
  if (GATED(Misses(-2) || PartsMayHold(quantity_words_gate, Tr(-2).get(), kQuantityWords), "1",
            InList(Tr(-2), kQuantityWords))) {
    AddOf();
  }
  // 2: "5 kilos" before a plural noun: "5 kilos of".
  b = InText(Tr(-2), " ");
  if (GATED(Misses(-2) || (NumAbove(b, 0) && NumAbove(PluralFlag, 0)), "2",
            b > 0 && PluralFlag > 0 && InList(Right(Tr(-2), Len(Tr(-2)) - b), kQuantityLastWords))) {
    AddOf();
  }
  // 3: "a large part": "a large part of".
  if (GATED(SlotEnds(-2, " part"), "3", Right(Tr(-2), 5) == " part")) AddOf();
  // 4: "in parts": "of" pending.
  if (GATED(enfi::SlotIs(-2, "in parts"), "4", Tr(-2) == "in parts")) {
    PendingWord = "of";
    PluralFlag = 1;
  }
  // 5: "a lot": "a lot of".
  if (GATED(SlotEnds(-2, " lot"), "5", Right(Tr(-2), 4) == " lot")) AddOf();
  // 6: "great lots": "great lots of".
  if (GATED(SlotEnds(-2, " lots"), "6", Right(Tr(-2), 5) == " lots")) AddOf();
  // 7: "in parts": "in parts of".
  if (GATED(SlotEnds(-2, " parts"), "7", Right(Tr(-2), 6) == " parts")) AddOf();
}
void AddQuantityOf() { return PARLENTO_RUN_BLOCK(AddQuantityOfBody); }

}  // namespace parlento
