// "uudella autollaan": the modifier before ("with new") and the phrase of
// the current word ("with his car") share the preposition; preposition and
// possessive go in front of the modifier and the two slots join: "with his
// new car".
#include "rules_fi_en/stage04/stage04.h"

#include "engine/procedures.h"

namespace parlento::stage04 {

void MovePossessiveBeforeModifier(Num& done) {
  core::Tolerant tolerant;
  const Text lead = PreviousPendingWord + " ";
  // The caller has seen the slot begin with the previous pending word.
  Tr(0) = Right(Tr(0), Len(Tr(0)) - Len(lead));
  const Num p = InText(Tr(0), " ");
  if (p == 0) return;
  const Text possessive = Left(Tr(0), p - 1);
  if (!InList(possessive, " his her their its ")) return;
  PendingWord = PreviousPendingWord + " " + possessive;
  Tr(0) = Right(Tr(0), Len(Tr(0)) - p);
  ApplySourceCapitalisation();
  Tr(-2) = Replace(Tr(-2), lead, "");
  Tr(-2) = PendingWord + " " + Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0);
  TargetIndex = TargetIndex - 2;
  SetCodeR(0, "01");
  done = 1;
}

}  // namespace parlento::stage04
