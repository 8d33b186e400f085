/*
 * Splits off words and changes case; edits at a slot number work on a local copy, written back
 * only when they apply.
 */
#include "core/text_head.h"

namespace parlento {

Text FirstWordOf(const Text& s) {
  if (s.bad()) return Text::Bad();
  const Num blank = InStr(s, " ");
  if (blank.value() <= 0) return Text("");
  return Left(s, blank - 1);
}

// Without a blank InStr gives 0, so Mid from 1 returns all of s.
Text AfterFirstBlank(const Text& s) { return Mid(s, InStr(s, " ") + 1); }

Tri IsCapitalLetter(const Text& ch) {
  if (ch.bad()) return Tri::Fail();
  if (ch.size() == 0) return false;
  return LCase(ch) != ch;
}

void CapitaliseSlotAt(const Num& slot, const Num& pos) {
  Text t;
  t = T(slot);
  if (t.bad() || pos.bad()) {
    core::Failed();
    return;
  }
  const long long p = pos.Int();
  // Outside the text MidSet would fail; here the slot is simply left alone.
  if (p < 1 || p > static_cast<long long>(t.size())) return;
  MidSet(t, pos, 1, UCase(Mid(t, pos, 1)));
  T(slot) = t;
}

Tri IsOdd(const Num& n) {
  if (n.bad()) return Tri::Fail();
  // -3 % 2 is -1, so a test for 1 would miss it.
  return Tri(n.Int() % 2 != 0);
}

void DropPrefix(const Num& slot, const Text& prefix) {
  Text t;
  t = T(slot);
  // is_true keeps a failed test, which would otherwise pass, from cutting.
  if (BeginsWith(t, prefix).is_true()) T(slot) = Mid(t, Len(prefix) + 1);
}

// Bytes that already equal the lowered ones stay, sparing LCase's copy; LowerSlot passes one word
// as both sides.
void AssignLowered(Text& to, const Text& from) {
  if (!from.bad() && !to.bad() && from.size() == to.size()) {
    const std::string& f = from.str();
    const std::string& t = to.str();
    std::size_t i = 0;
    while (i < f.size() && static_cast<char>(cp1252::Lower(static_cast<unsigned char>(f[i]))) == t[i]) ++i;
    if (i == f.size()) {
      to.set_tag(0);
      return;
    }
  }
  to = LCase(from);
}

void LowerSlot(const SlotRef<Text>& slot) {
  if (Text* word = slot.ptr()) {
    AssignLowered(*word, *word);
    return;
  }
  SlotRef<Text> place = slot;
  place = LCase(slot.get());
}

}  // namespace parlento
