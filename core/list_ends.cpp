// What a list of endings can end a word in, and the test of a word's tail.
#include "core/list_ends.h"

#include "core/text_finnish.h"

namespace parlento {

namespace {

void Learn(ListEnds& ends, const char* list) {
  ends.list = list;
  ends.size = std::string_view(list).size();
  ends.before_blank.reset();
  ends.pairs[0] = ends.pairs[1] = 0;
  for (std::uint64_t& t : ends.triples) t = 0;
  for (const char* p = list; p[0] != '\0' && p[1] != '\0'; ++p) {
    if (p[1] == ' ') ends.before_blank.set(static_cast<unsigned char>(p[0]));
    if (p[0] != ' ' && p[1] != ' ' && (p[2] == ' ' || p[2] == '\0')) {
      const unsigned bit = EndPairBit(static_cast<unsigned char>(p[0]), static_cast<unsigned char>(p[1]));
      ends.pairs[bit >> 6] |= std::uint64_t{1} << (bit & 63);
      if (p > list && p[-1] != ' ') {
        const unsigned bit3 = EndTripleBit(static_cast<unsigned char>(p[-1]), static_cast<unsigned char>(p[0]),
                                           static_cast<unsigned char>(p[1]));
        ends.triples[bit3 >> 6] |= std::uint64_t{1} << (bit3 & 63);
      }
    }
  }
}

// Open addressing by the list's address: the lists are a few hundred
// literals, so each keeps its place once learnt (a table where two lists
// could share a place would learn them again and again in turn).
constexpr std::size_t kKeptEnds = 4096;
ListEnds g_kept_ends[kKeptEnds];
std::size_t g_learnt = 0;

[[gnu::noinline]] const ListEnds& LearnAt(std::size_t at, const char* list) {
  if (g_learnt >= kKeptEnds / 2) {  // never with the program's lists: start afresh
    for (ListEnds& ends : g_kept_ends) ends.list = nullptr;
    g_learnt = 0;
    at = (reinterpret_cast<std::uintptr_t>(list) * 0x9E3779B97F4A7C15ULL) >> 52;
  }
  while (g_kept_ends[at].list != nullptr) at = (at + 1) & (kKeptEnds - 1);
  ++g_learnt;
  Learn(g_kept_ends[at], list);
  return g_kept_ends[at];
}

}  // namespace

ListEnds LearnListEnds(const char* list) {
  ListEnds ends;
  Learn(ends, list);
  return ends;
}

const ListEnds& EndsOfList(const char* list) {
  const std::uint64_t address = reinterpret_cast<std::uintptr_t>(list);
  for (std::size_t at = (address * 0x9E3779B97F4A7C15ULL) >> 52;; at = (at + 1) & (kKeptEnds - 1)) {
    const ListEnds& ends = g_kept_ends[at];
    if (ends.list == list) return ends;
    if (ends.list == nullptr) [[unlikely]] return LearnAt(at, list);
  }
}

bool TailInListPastLast(std::string_view w, int n, const ListEnds& ends) {
  // The tail searched: the last n letters, or the whole word.
  const std::size_t size = w.size() > static_cast<std::size_t>(n) ? static_cast<std::size_t>(n) : w.size();
  if (size >= 2) {
    const unsigned char last = static_cast<unsigned char>(w.back());
    const unsigned char before = static_cast<unsigned char>(w[w.size() - 2]);
    if (last != ' ' && before != ' ') {
      const unsigned bit = EndPairBit(before, last);
      if (!((ends.pairs[bit >> 6] >> (bit & 63)) & 1U)) return false;
      if (size >= 3) {
        const unsigned char third = static_cast<unsigned char>(w[w.size() - 3]);
        const unsigned bit3 = EndTripleBit(third, before, last);
        if (third != ' ' && !((ends.triples[bit3 >> 6] >> (bit3 & 63)) & 1U)) return false;
      }
    }
  }
  return EndingIn(w, n, std::string_view(ends.list, ends.size));
}

}  // namespace parlento
