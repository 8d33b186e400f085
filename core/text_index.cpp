#include "core/text_index.h"

#include "core/word_bytes.h"
#include <cstring>
#include <functional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace parlento {

namespace {

// Calls key(at, length) for every key of the text at d, n long, in text
// order (`at` the place of the key's first character, from 0). From one
// opening character to the next, a key runs up to the first closing
// character between them, when there is one (with the same character
// opening and closing, up to the next). One pass over the places of both
// characters, sixteen characters read at once.
template <class KeyFn>
[[gnu::always_inline]] inline void ForEachKey(const char* d, std::size_t n, char open, char close, KeyFn key) {
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::size_t opened = kNone;  // the place of the last opening character
  bool closed = false;         // its key has been taken
  auto at = [&](std::size_t i) __attribute__((always_inline)) {
    if (d[i] == open) {
      if (open == close && opened != kNone) key(opened + 1, i - opened - 1);
      opened = i;
      closed = false;
    } else if (opened != kNone && !closed) {
      key(opened + 1, i - opened - 1);
      closed = true;
    }
  };
  std::size_t i = 0;
#if defined(__SSE2__)
  const __m128i vo = _mm_set1_epi8(open);
  const __m128i vc = _mm_set1_epi8(close);
  for (; i + 16 <= n; i += 16) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
    for (unsigned mask = static_cast<unsigned>(
             _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(x, vo), _mm_cmpeq_epi8(x, vc))));
         mask != 0; mask &= mask - 1) {
      at(i + static_cast<std::size_t>(__builtin_ctz(mask)));
    }
  }
#endif
  for (; i < n; ++i)
    if (d[i] == open || d[i] == close) at(i);
}

}  // namespace

[[gnu::always_inline]] inline std::uint32_t KeyIndex::HashOf(std::string_view key) {
  // A key of up to sixteen bytes (almost every headword and listed word)
  // is read as two words of eight bytes (core::BytesOfWord) and folded by one wide
  // multiplication, whose high half depends on every bit of both; the
  // length goes in first, so that overlapping reads tell keys apart. A
  // longer key folds its words eight bytes at a time.
  constexpr std::uint64_t kSeed = 0x9E3779B97F4A7C15ULL;
  constexpr std::uint64_t kMix = 0xFF51AFD7ED558CCDULL;
  auto fold = [](std::uint64_t a, std::uint64_t b) {
    const unsigned __int128 r = static_cast<unsigned __int128>(a) * b;
    return static_cast<std::uint64_t>(r) ^ static_cast<std::uint64_t>(r >> 64);
  };
  const char* p = key.data();
  const std::size_t n = key.size();
  std::uint64_t h;
  if (n <= 16) {
    const core::WordBytes k = core::BytesOfWord(p, n);
    h = fold(k.lo ^ kSeed ^ n, k.hi ^ kMix);
  } else {
    h = kSeed ^ n;
    std::uint64_t w;
    for (std::size_t i = 0; i + 8 < n; i += 8) {
      std::memcpy(&w, p + i, 8);
      h = fold(h ^ w, kMix);
    }
    std::memcpy(&w, p + n - 8, 8);
    h = fold(h ^ w, kMix);
  }
  return static_cast<std::uint32_t>(h ^ (h >> 32));
}

bool KeyIndex::Answers(const std::string& key) const { return !core::HoldsEither(key, open_, close_); }

std::vector<KeyIndex::Slot> KeyIndex::ScanKeys(const std::string& text, char open, char close) {
  std::vector<Slot> keys;
  ForEachKey(text.data(), text.size(), open, close, [&](std::size_t at, std::size_t length) {
    keys.push_back({static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(length),
                    HashOf(std::string_view(text.data() + at, length))});
  });
  return keys;
}

void KeyIndex::Build(const std::string& text) {
  text_ = text;
  built_ = true;
  ++builds_;
  slots_.clear();
  linked_ = false;
  places_.clear();
  next_place_.clear();
  first_place_.clear();
  if (text_.size() >= 0xFFFFFFF0u) return;  // no positions to keep: the plain search answers
  // Each key goes into the table as the scan finds it; the first position
  // of a key wins. The table is sized from the text: a dictionary line or a
  // listed word takes a dozen characters or more, so one slot for every
  // eight characters leaves it at most half full; denser keys make it grow
  // (twice as many slots, the keys placed anew) before it is more than half
  // full. The table, its mask and the room left are kept in locals, so
  // that a key costs its hash and a probe or two.
  std::size_t size = 16;
  while (size < text_.size() / 8) size *= 2;
  slots_.assign(size, Slot{});
  Slot* table = slots_.data();
  std::size_t mask = size - 1;
  std::size_t room = size / 2;  // keys the table takes before it grows
  const char* d = text_.data();
  ForEachKey(d, text_.size(), open_, close_, [&](std::size_t at, std::size_t length) __attribute__((always_inline)) {
    const std::uint32_t hash = HashOf(std::string_view(d + at, length));
    std::size_t i = hash & mask;
    for (;; i = (i + 1) & mask) {
      const Slot& slot = table[i];
      if (slot.at == 0) break;
      if (slot.hash == hash && slot.length == length && std::memcmp(d + slot.at, d + at, length) == 0) return;
    }
    table[i] = Slot{static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(length), hash};
    if (room-- != 0) return;
    // Twice as many slots, the keys placed anew.
    std::vector<Slot> old(2 * slots_.size(), Slot{});
    old.swap(slots_);
    table = slots_.data();
    mask = slots_.size() - 1;
    for (const Slot& key : old) {
      if (key.at == 0) continue;
      std::size_t k = key.hash & mask;
      while (table[k].at != 0) k = (k + 1) & mask;
      table[k] = key;
    }
    room = slots_.size() / 2 - (slots_.size() / 4 + 1);  // the keys placed: half the old size and one
  });
}

[[gnu::always_inline]] inline const KeyIndex::Slot* KeyIndex::SlotOf(std::string_view key) const {
  if (slots_.empty()) return nullptr;
  const std::uint32_t hash = HashOf(key);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const Slot& slot = slots_[i];
    if (slot.at == 0) return nullptr;
    if (slot.hash == hash && slot.length == key.size() &&
        std::memcmp(text_.data() + slot.at, key.data(), key.size()) == 0) {
      return &slot;
    }
  }
}

long long KeyIndex::Position(std::string_view key) const {
  const Slot* slot = SlotOf(key);
  return slot ? slot->at : 0;
}

void KeyIndex::LinkPlaces() {
  linked_ = true;
  places_ = ScanKeys(text_, open_, close_);
  next_place_.assign(places_.size(), kNoPlace);
  first_place_.assign(slots_.size(), kNoPlace);
  std::vector<std::uint32_t> last(slots_.size(), kNoPlace);
  for (std::uint32_t i = 0; i < places_.size(); ++i) {
    const Slot* slot = SlotOf(std::string_view(text_.data() + places_[i].at, places_[i].length));
    const std::size_t s = static_cast<std::size_t>(slot - slots_.data());  // every key is in the table
    if (first_place_[s] == kNoPlace) {
      first_place_[s] = i;
    } else {
      next_place_[last[s]] = i;
    }
    last[s] = i;
  }
}

long long KeyIndex::PositionOfAny(std::string_view key) {
  if (!core::HoldsEither(key, open_, close_)) {
    const Slot* slot = SlotOf(key);
    return slot ? slot->at : 0;
  }
  std::size_t cut = 0;
  while (key[cut] != open_ && key[cut] != close_) ++cut;
  if (key[cut] != close_ || slots_.empty()) {
    std::string framed;
    framed.reserve(key.size() + 2);
    framed += open_;
    framed += key;
    framed += close_;
    const std::size_t at = core::FindIn(text_, framed);
    return at == std::string::npos ? 0 : static_cast<long long>(at) + 1;
  }
  // open + key + close stands only where the key's first part stands as a
  // key of its own: the first of those places followed by the rest of it.
  const Slot* first = SlotOf(key.substr(0, cut));
  if (!first) return 0;
  if (!linked_) LinkPlaces();
  for (std::uint32_t i = first_place_[static_cast<std::size_t>(first - slots_.data())]; i != kNoPlace;
       i = next_place_[i]) {
    const std::size_t at = places_[i].at;
    if (at + key.size() < text_.size() && text_.compare(at, key.size(), key) == 0 && text_[at + key.size()] == close_) {
      return static_cast<long long>(at);
    }
  }
  return 0;
}

Num KeyIndex::Find(const Text& text, const Text& key) {
  if (text.bad() || key.bad() || text.size() >= 0xFFFFFFF0u) {
    return InStr(text, Text(std::string(1, open_)) + key + Text(std::string(1, close_)));
  }
  if (!Holds(text.str())) Build(text.str());
  return Num(PositionOfAny(key.str()));
}

namespace {

// Tells texts apart cheaply: the length and the first and last characters.
// Texts that share it are still told apart by their whole content.
std::uint64_t Fingerprint(const std::string& t) {
  const std::size_t part = t.size() < 64 ? t.size() : 64;
  const std::hash<std::string_view> hash;
  std::uint64_t h = hash(std::string_view(t.data(), part));
  h ^= (hash(std::string_view(t.data() + t.size() - part, part)) << 1);
  return h ^ (static_cast<std::uint64_t>(t.size()) * 0x9E3779B97F4A7C15ULL);
}

}  // namespace

Num KeyIndexes::Find(const Text& text, const Text& key) {
  if (text.bad() || key.bad() || text.size() >= 0xFFFFFFF0u) {
    return InStr(text, Text(std::string(1, open_)) + key + Text(std::string(1, close_)));
  }
  if (text.tag() != 0) {
    auto tagged = tagged_.find(text.tag());
    if (tagged != tagged_.end() && tagged->second.index->builds() == tagged->second.builds) {
      return Num(tagged->second.index->PositionOfAny(key.str()));
    }
  }
  KeyIndex* found = IndexOf(text, false);
  if (!found) return InStr(text, Text(std::string(1, open_)) + key + Text(std::string(1, close_)));
  return Num(found->PositionOfAny(key.str()));
}

Num KeyIndexes::FindKey(const Text& text, std::string_view key) {
  if (text.bad() || text.size() >= 0xFFFFFFF0u) return Find(text, Text(key));
  if (text.tag() != 0) {
    auto tagged = tagged_.find(text.tag());
    if (tagged != tagged_.end() && tagged->second.index->builds() == tagged->second.builds) {
      return Num(tagged->second.index->PositionOfAny(key));
    }
  }
  KeyIndex* found = IndexOf(text, false);
  if (!found) {
    std::string framed;
    framed.reserve(key.size() + 2);
    framed += open_;
    framed += key;
    framed += close_;
    const std::size_t at = core::FindIn(text.str(), framed);
    return Num(at == std::string::npos ? 0 : static_cast<long long>(at) + 1);
  }
  return Num(found->PositionOfAny(key));
}

void KeyIndexes::Adopt(const Text& text) {
  if (text.bad() || text.size() >= 0xFFFFFFF0u) return;
  IndexOf(text, true);
}

KeyIndex* KeyIndexes::IndexOf(const Text& text, bool now) {
  const std::uint64_t print = Fingerprint(text.str());
  auto it = indexes_.find(print);
  if (it == indexes_.end()) {
    if (seen_.size() >= 4 * max_texts_) seen_.clear();
    if (!now && ++seen_[print] < 2) return nullptr;
    if (indexes_.size() >= max_texts_) {
      indexes_.clear();
      tagged_.clear();
    }
    it = indexes_.emplace(print, std::make_unique<KeyIndex>(open_, close_)).first;
  }
  KeyIndex& index = *it->second;
  if (!index.Holds(text.str())) index.Build(text.str());
  // The text holds the index's content now: tag it.
  if (text.tag() == 0) text.set_tag(NewTextTag());
  if (text.tag() != 0) {
    if (tagged_.size() >= 16 * max_texts_) tagged_.clear();
    tagged_[text.tag()] = Tagged{&index, index.builds()};
  }
  return &index;
}

std::uint32_t NewTextTag() {
  static std::uint32_t last_tag = 0;
  return last_tag < UINT32_MAX ? ++last_tag : 0;
}

void KeyIndexes::Clear() {
  indexes_.clear();
  seen_.clear();
  tagged_.clear();
}

namespace core {

namespace {

// " word " stands in the list: with blanks opening and closing the keys,
// the words of the list are its keys and a double blank holds the empty
// word; a word with a blank gets the plain search.
KeyIndexes& LongLists() {
  static KeyIndexes lists(' ', ' ');
  return lists;
}

}  // namespace

Tri InLongList(const Text& word, const Text& list) { return LongLists().Find(list, word) > 0; }

Tri InLongList(std::string_view word, const Text& list) { return LongLists().FindKey(list, word) > 0; }

void AdoptLongList(const Text& list) { LongLists().Adopt(list); }

}  // namespace core
}  // namespace parlento
