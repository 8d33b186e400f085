#pragma once
// Whether the last letters of a word are an entry of a blank-framed list of
// endings (" ssa ssä "): the test of most Finnish ending rules. Most words
// are ruled out by what the list's entries end in, learnt once per list,
// without a search of the list.
//
//   const ListEnds& ends = EndsOfList(" sta stä ");
//   TailInList("talosta", 3, ends)   // true: "sta" is an entry
//
// The answer is always EndingIn(w, n, list) (core/text.h).
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace parlento {

struct ListEnds {
  const char* list = nullptr;
  std::size_t size = 0;  // the list's length
  // The characters that stand before a blank in the list.
  std::bitset<256> before_blank;
  // The last two letters of the entries (hashed), and the last three of the
  // entries of three letters or more: a tail of two (three) letters or more
  // with no blank among them ends in one of those.
  std::uint64_t pairs[2] = {0, 0};
  std::uint64_t triples[4] = {0, 0, 0, 0};
};

inline unsigned EndPairBit(unsigned char before, unsigned char last) { return (before * 31U + last) & 127U; }
inline unsigned EndTripleBit(unsigned char third, unsigned char before, unsigned char last) {
  return (third * 961U + before * 31U + last) & 255U;
}

ListEnds LearnListEnds(const char* list);
// The ends of a list that stays in place (a literal), learnt at its first
// test and found again by its address.
const ListEnds& EndsOfList(const char* list);

// TailInList past its test of the last letter.
bool TailInListPastLast(std::string_view w, int n, const ListEnds& ends);
// The last n letters of w (all of w when it is shorter) are an entry of the
// list. Most words are ruled out by their last letter, tested where the
// call is made; the rest in one call.
[[gnu::always_inline]] inline bool TailInList(std::string_view w, int n, const ListEnds& ends) {
  const std::size_t size = w.size() > static_cast<std::size_t>(n) ? static_cast<std::size_t>(n) : w.size();
  if (size > 0 && !ends.before_blank[static_cast<unsigned char>(w.back())]) return false;
  return TailInListPastLast(w, n, ends);
}

}  // namespace parlento
