#pragma once
// Text helpers of the English finishing steps and the first
// Finnish-to-English stage: words of a phrase and capitals in place.
#include "core/state.h"

namespace parlento {

// The text before the first blank of s; "" when s holds no blank (so a
// one-word phrase has no first word: "in the house" gives "in", "in" gives "").
Text FirstWordOf(const Text& s);
// The text after the first blank of s; all of s when it holds none
// ("prime minister" gives "minister").
Text AfterFirstBlank(const Text& s);
// ch is a letter that lower-casing changes: "H" and "Ä" are, "h", "7" and
// "" are not.
Tri IsCapitalLetter(const Text& ch);
// Upper-cases the one character at position pos of target slot `slot`
// ("in the house", 1 gives "In the house"); a position past the end of the
// slot, or below 1, changes nothing.
void CapitaliseSlotAt(const Num& slot, const Num& pos);
// n is an odd whole number (a word slot rather than a separator slot).
Tri IsOdd(const Num& n);
// Removes `prefix` from the front of target slot `slot` when the slot
// begins with it ("a house" without "a " gives "house"); only that one
// occurrence goes.
void DropPrefix(const Num& slot, const Text& prefix);
// to = LCase(from), where `to` holds that already left as it is (only its
// tag goes, as the assignment takes it): a word lowered again after steps
// that may have changed it costs no copy. A bad `from` fails as the
// assignment does.
void AssignLowered(Text& to, const Text& from);
// slot = LCase(slot), the same way: a word in small letters already stays
// where it is. A slot outside its array, or a bad value, fails as the
// assignment does.
void LowerSlot(const SlotRef<Text>& slot);

}  // namespace parlento
