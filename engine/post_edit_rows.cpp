#include "engine/post_edit.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/state.h"
#include "core/text_index.h"

namespace parlento {

namespace {

// The texts a row may be found by: every run of three neighbouring bytes
// (a trigram) and every pair, each folded into one of 8192 buckets (two
// keys may share a bucket: a row is then tried for nothing, never missed).
// Pairs and trigrams hash apart, so "ab" and "ab\0" differ.
constexpr unsigned kBuckets = 8192;
// A list of this many rows or fewer is not searched by its index.
constexpr std::size_t kShortList = 32;
constexpr unsigned kBucketBits = 13;
inline unsigned Fold(std::uint32_t key) { return (key * 0x9E3779B1u) >> (32 - kBucketBits); }
inline unsigned PairBucket(char a, char b) {
  return Fold(0x1000000u | static_cast<unsigned char>(a) << 8 | static_cast<unsigned char>(b));
}
inline unsigned TrigramBucket(char a, char b, char c) {
  return Fold(static_cast<std::uint32_t>(static_cast<unsigned char>(a)) << 16 |
              static_cast<unsigned char>(b) << 8 | static_cast<unsigned char>(c));
}

// How many bytes two texts have alike from their starts (from their ends,
// given their ends), `most` at most; eight bytes a step.
std::size_t SameFront(const char* a, const char* b, std::size_t most) {
  std::size_t k = 0;
  for (std::uint64_t x, y; k + 8 <= most; k += 8) {
    std::memcpy(&x, a + k, 8);
    std::memcpy(&y, b + k, 8);
    if (x != y) break;
  }
  while (k < most && a[k] == b[k]) ++k;
  return k;
}
std::size_t SameBack(const char* a_end, const char* b_end, std::size_t most) {
  std::size_t k = 0;
  for (std::uint64_t x, y; k + 8 <= most; k += 8) {
    std::memcpy(&x, a_end - k - 8, 8);
    std::memcpy(&y, b_end - k - 8, 8);
    if (x != y) break;
  }
  while (k < most && a_end[-1 - static_cast<std::ptrdiff_t>(k)] == b_end[-1 - static_cast<std::ptrdiff_t>(k)]) ++k;
  return k;
}

// Which buckets a text's pairs and trigrams fall in: a row whose find holds
// a trigram or a pair the text lacks cannot match, which rules out nearly
// every row without a search. The trigrams' buckets are also kept as a
// list, each once, for the rows filed under them. The pairs are made for
// every text; the trigrams only where a long list asks for them (a short
// list tries its rows one by one, and its text may be one no long list
// meets).
class TextKeys {
 public:
  // Made for `text` (its trigrams too where `trigrams`), unless made for it
  // already: the lists of a sentence run one after another on the same text.
  // A text that differs from the last one in a stretch of it (a row or a
  // rewrite between two lists changed a few words) keeps the keys it had
  // and takes those of the new stretch: a key it no longer holds only makes
  // a row tried for nothing. A text mostly new is made anew.
  // The same for a text value: one that still holds the tag it had when
  // the keys were last made for it is known without comparing its bytes
  // (the rewrites of a sentence ask for its keys a hundred times, changing
  // it a few times).
  void MakeFor(const Text& text, bool trigrams) {
    if (made_ && text.tag() != 0 && text.tag() == tag_) {
      if (trigrams && !trigrams_) MakeTrigrams();
      return;
    }
    MakeFor(text.str(), trigrams);
    if (text.tag() == 0) text.set_tag(NewTextTag());
    tag_ = text.tag();
  }
  void MakeFor(const std::string& text, bool trigrams) {
    tag_ = 0;
    const std::size_t n = text.size();
    if (made_) {
      const std::size_t old = text_.size();
      if (n == old && std::memcmp(text.data(), text_.data(), n) == 0) {  // the same text
        if (trigrams && !trigrams_) MakeTrigrams();
        return;
      }
      const std::size_t most = n < old ? n : old;
      const std::size_t front = SameFront(text.data(), text_.data(), most);
      const std::size_t back = SameBack(text.data() + n, text_.data() + old, most - front);
      // The keys of the new text that reach into its changed stretch
      // [front, n - back) end at positions front to n - back + 1.
      const std::size_t changed = n - back - front;
      if (changed * 2 <= n && buckets_.size() <= 3 * n) {
        text_ = text;
        const std::size_t to = n - back + 2 < n ? n - back + 2 : n;
        AddPairs(front, to);
        if (trigrams_) {
          AddTrigrams(front, to);
        } else if (trigrams) {
          MakeTrigrams();
        }
        return;
      }
    }
    text_ = text;
    made_ = true;
    pair_bits_.fill(0);
    AddPairs(1, n);
    trigrams_ = false;
    if (trigrams) MakeTrigrams();
  }
  // Every key of `find` (of `n` bytes) may occur in the text: its pairs,
  // or its trigrams where the text's are made. A find of one byte or none
  // may always occur.
  bool MayContain(const char* find, std::size_t n) const {
    if (n == 2 || (n > 2 && !trigrams_)) {
      for (std::size_t i = 0; i + 1 < n; ++i)
        if (!Holds(pair_bits_, PairBucket(find[i], find[i + 1]))) return false;
      return true;
    }
    for (std::size_t i = 0; i + 2 < n; ++i)
      if (!Holds(bits_, TrigramBucket(find[i], find[i + 1], find[i + 2]))) return false;
    return true;
  }
  // The trigrams' buckets (made for the text with its trigrams).
  const std::vector<std::uint16_t>& Buckets() const { return buckets_; }
  bool HoldsBucket(unsigned bucket) const { return Holds(bits_, bucket); }

 private:
  // The pair ending at each position from `from` (at least 1) to before `to`.
  void AddPairs(std::size_t from, std::size_t to) {
    if (from < 1) from = 1;
    if (from >= to) return;
    const auto* s = reinterpret_cast<const unsigned char*>(text_.data());
    std::uint32_t pair = s[from - 1];
    for (std::size_t i = from; i < to; ++i) {
      pair = (pair << 8 | s[i]) & 0xFFFFu;
      const unsigned two = Fold(0x1000000u | pair);
      pair_bits_[two >> 6] |= 1ULL << (two & 63);
    }
  }
  // The trigram ending at each position from `from` (at least 2) to before
  // `to`.
  void AddTrigrams(std::size_t from, std::size_t to) {
    if (from < 2) from = 2;
    if (from >= to) return;
    const auto* s = reinterpret_cast<const unsigned char*>(text_.data());
    std::uint32_t three = static_cast<std::uint32_t>(s[from - 2]) << 8 | s[from - 1];
    for (std::size_t i = from; i < to; ++i) {
      three = (three << 8 | s[i]) & 0xFFFFFFu;
      Add(Fold(three));
    }
  }
  void MakeTrigrams() {
    bits_.fill(0);
    buckets_.clear();
    AddTrigrams(2, text_.size());
    trigrams_ = true;
  }

  void Add(unsigned bucket) {
    std::uint64_t& word = bits_[bucket >> 6];
    const std::uint64_t bit = 1ULL << (bucket & 63);
    if (word & bit) return;
    word |= bit;
    buckets_.push_back(static_cast<std::uint16_t>(bucket));
  }

  using Bits = std::array<std::uint64_t, kBuckets / 64>;
  static bool Holds(const Bits& bits, unsigned bucket) { return (bits[bucket >> 6] >> (bucket & 63)) & 1; }

  bool made_ = false;
  std::uint32_t tag_ = 0;  // the tag of the text value the keys are made for, 0 for none
  bool trigrams_ = false;  // bits_ and buckets_ are made for the text
  std::string text_;
  Bits bits_{};       // the trigrams' buckets (each also once in buckets_)
  Bits pair_bits_{};  // the pairs' buckets
  std::vector<std::uint16_t> buckets_;
};

// The rows of one list, each find of three bytes or more filed under one of
// its trigrams: the one that fewest finds of the list hold, so that a
// trigram as common as " th" rarely decides. A sentence meets only the rows
// filed under the trigrams it holds, and the rows of a find shorter than
// three bytes, which MayContain sorts out (a pair) or which may always match.
// Made once per list.
class RowsByKey {
 public:
  explicit RowsByKey(std::span<const CorrectionRow> rows)
      : first_(rows.empty() ? nullptr : rows.front().find),
        last_(rows.empty() ? nullptr : rows.back().find),
        first_text_(first_ ? first_ : ""),
        last_text_(last_ ? last_ : ""),
        words_((rows.size() + 63) / 64),
        always_(words_, 0) {
    // Each find's trigrams, once.
    lengths_.reserve(rows.size());
    std::size_t all = 0;
    for (const CorrectionRow& row : rows) {
      lengths_.push_back(std::strlen(row.find));
      all += lengths_.back() > 2 ? lengths_.back() - 2 : 0;
    }
    std::vector<std::uint16_t> trigrams(all);
    std::vector<std::uint32_t> trigrams_of(rows.size() + 1, 0);
    for (std::size_t i = 0, t = 0; i < rows.size(); ++i) {
      const char* p = rows[i].find;
      for (std::size_t k = 0; k + 2 < lengths_[i]; ++k) trigrams[t++] = static_cast<std::uint16_t>(TrigramBucket(p[k], p[k + 1], p[k + 2]));
      trigrams_of[i + 1] = static_cast<std::uint32_t>(t);
    }
    // How many finds hold each trigram, counted in a table kept zero between
    // lists (only the buckets counted are cleared again).
    thread_local std::array<std::uint32_t, kBuckets> in_finds{};
    for (const std::uint16_t b : trigrams) ++in_finds[b];
    std::vector<int> key(rows.size(), -1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      // The trigram fewest finds hold (the first of equals).
      int best = -1;
      std::uint32_t fewest = 0;
      for (std::uint32_t t = trigrams_of[i]; t < trigrams_of[i + 1]; ++t) {
        const unsigned b = trigrams[t];
        if (best < 0 || in_finds[b] < fewest) {
          best = static_cast<int>(b);
          fewest = in_finds[b];
        }
      }
      key[i] = best;
      if (key[i] < 0) {
        always_[i >> 6] |= 1ULL << (i & 63);
      } else {
        keyed_[static_cast<unsigned>(key[i]) >> 6] |= 1ULL << (key[i] & 63);
      }
    }
    for (const std::uint16_t b : trigrams) in_finds[b] = 0;
    // The keyed buckets in order, each with the rows filed under it: bucket
    // b is the rank-th keyed one (its rank is noted for keyed buckets only).
    for (std::size_t w = 0; w < keyed_.size(); ++w) {
      for (std::uint64_t bits = keyed_[w]; bits != 0; bits &= bits - 1) {
        const std::size_t bucket = w * 64 + static_cast<std::size_t>(__builtin_ctzll(bits));
        rank_of_[bucket] = static_cast<std::uint16_t>(keyed_list_.size());
        keyed_list_.push_back(static_cast<std::uint16_t>(bucket));
      }
    }
    const std::size_t keyed = keyed_list_.size();
    starts_.assign(keyed + 1, 0);
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (key[i] >= 0) ++starts_[Rank(static_cast<unsigned>(key[i])) + 1];
    for (std::size_t r = 1; r < starts_.size(); ++r) starts_[r] += starts_[r - 1];
    rows_.resize(starts_.back());
    std::vector<std::uint32_t> next(starts_.begin(), starts_.end() - 1);
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (key[i] >= 0) rows_[next[Rank(static_cast<unsigned>(key[i]))]++] = static_cast<std::uint32_t>(i);
  }

  // Whether the index was made from these rows: a list made in the place of
  // one gone before it (the program's lists stay; a test's may not) is told
  // by its first and last finds.
  bool Of(std::span<const CorrectionRow> rows) const {
    if (rows.empty()) return first_ == nullptr;
    return rows.front().find == first_ && rows.back().find == last_ && first_text_ == first_ && last_text_ == last_;
  }
  std::size_t Length(std::size_t row) const { return lengths_[row]; }

  // The rows that may match the text whose keys are `keys`, as bits in list
  // order (rows before `from` left out).
  void Candidates(const TextKeys& keys, std::size_t from, std::vector<std::uint64_t>& out) const {
    out.assign(always_.begin(), always_.end());
    // The buckets both hold, found from the side that has fewer (a short
    // list's few keys, or a short text's).
    if (keyed_list_.size() < keys.Buckets().size()) {
      for (std::size_t r = 0; r < keyed_list_.size(); ++r)
        if (keys.HoldsBucket(keyed_list_[r])) AddRows(r, out);
    } else {
      for (const std::uint16_t bucket : keys.Buckets())
        if ((keyed_[bucket >> 6] >> (bucket & 63)) & 1) AddRows(Rank(bucket), out);
    }
    for (std::size_t w = 0; w < from / 64 && w < out.size(); ++w) out[w] = 0;
    if (from / 64 < out.size() && from % 64 != 0) out[from / 64] &= ~0ULL << (from % 64);
  }

 private:
  // The rows filed under the rank-th keyed bucket join the candidates.
  void AddRows(std::size_t rank, std::vector<std::uint64_t>& out) const {
    for (std::uint32_t j = starts_[rank]; j < starts_[rank + 1]; ++j) out[rows_[j] >> 6] |= 1ULL << (rows_[j] & 63);
  }
  // How many keyed buckets lie below `bucket`, a keyed one.
  std::size_t Rank(unsigned bucket) const { return rank_of_[bucket]; }

  const char* first_;
  const char* last_;
  std::string first_text_;
  std::string last_text_;
  std::size_t words_;                   // 64 rows a word of a candidate set
  std::vector<std::uint64_t> always_;   // the rows of a find shorter than three bytes
  std::vector<std::size_t> lengths_;    // the length of each row's find
  std::array<std::uint64_t, kBuckets / 64> keyed_{};  // the buckets rows are filed under
  // Each keyed bucket's rank (the other entries are never read, nor set).
  std::unique_ptr<std::uint16_t[]> rank_of_{new std::uint16_t[kBuckets]};
  std::vector<std::uint16_t> keyed_list_;  // the keyed buckets in order (the rank-th at rank)
  std::vector<std::uint32_t> starts_;  // where the rows of each keyed bucket begin in rows_
  std::vector<std::uint32_t> rows_;
};

// The keys of the sentence the lists and rewrites last ran on: the steps of
// one sentence's post-edit run one after another on nearly the same text.
TextKeys& SentenceKeys() {
  thread_local TextKeys keys;
  return keys;
}

const RowsByKey& IndexOf(std::span<const CorrectionRow> rows) {
  static std::map<std::pair<const CorrectionRow*, std::size_t>, std::unique_ptr<RowsByKey>> indexes;
  auto& index = indexes[{rows.data(), rows.size()}];
  if (!index || !index->Of(rows)) index = std::make_unique<RowsByKey>(rows);
  return *index;
}

}  // namespace

void RewriteResult(const char* find, const char* replacement) {
  const Text& r = SentenceResult;
  if (!r.bad() && *find != '\0') {
    // A find with a pair or trigram the sentence lacks is not searched for
    // (a single byte is searched for at once).
    const std::string_view f(find);
    if ((f.size() > 1 && !ResultMayHold(f)) || core::FindIn(r.str(), f) == std::string_view::npos) return;
  }
  SentenceResult = Replace(SentenceResult, find, replacement);
}

bool ResultMayHold(std::string_view find) {
  const Text& r = SentenceResult;
  if (r.bad()) return true;
  TextKeys& keys = SentenceKeys();
  keys.MakeFor(r, false);
  return keys.MayContain(find.data(), find.size());
}

bool TextMayHold(const Text& text, std::string_view find) {
  if (text.bad()) return true;
  thread_local TextKeys keys;
  keys.MakeFor(text, false);
  return keys.MayContain(find.data(), find.size());
}

namespace {

// The user typed what a row would mend: its find stands in the typed
// sentence, or the find closes with the full stop the program added to a
// sentence typed without one ("talo xu s" typed, "The house xu s." written:
// the lone "s" is the user's word, not a plural the rules split off).
bool TypedHolds(std::string_view typed, std::string_view find) {
  if (typed.find(find) != std::string_view::npos) return true;
  if (find.size() < 2 || find.back() != '.') return false;
  std::size_t end = typed.find_last_not_of(" \t\r\n");
  if (end == std::string_view::npos) return false;
  const std::string_view words = find.substr(0, find.size() - 1);
  const std::string_view closing = typed.substr(0, end + 1);
  return closing.size() >= words.size() && closing.substr(closing.size() - words.size()) == words;
}

// A row that drops the blank at an edge of its find ("kuva.jpg s." is no
// plural "kuva.jpgs."): where that blank stands beside a held character
// (an address, a file name, a control), the occurrence is passed over, so
// the row never glues a word onto what the user typed as it stands. In a
// translation (`blanks_once`), a row that writes a blank at an edge where
// its find has none ("Tvo " gives " TVO ") writes it only where no blank
// and no edge of the sentence stands there already: at the sentence's
// opening it was an indentation never typed ("Tvo x" gave " TVO x"), after
// a blank a run of two. Every other occurrence is replaced as Replace
// would, in one pass from the left. False when every occurrence is
// replaced whole (Replace does the row).
bool ReplaceMindingEdges(Text& sentence, std::string_view find, std::string_view replacement, bool blanks_once) {
  const bool drops_front = find.front() == ' ' && (replacement.empty() || replacement.front() != ' ');
  const bool drops_back = find.back() == ' ' && (replacement.empty() || replacement.back() != ' ');
  const bool adds_front = blanks_once && find.front() != ' ' && !replacement.empty() && replacement.front() == ' ';
  const bool adds_back = blanks_once && find.back() != ' ' && !replacement.empty() && replacement.back() == ' ';
  if (!drops_front && !drops_back && !adds_front && !adds_back) return false;
  const std::string& text = sentence.str();
  const auto beside_held = [&](std::size_t at) {
    return (drops_front && at > 0 && text[at - 1] == cp1252::kHeldClose) ||
           (drops_back && at + find.size() < text.size() && text[at + find.size()] == cp1252::kHeldOpen);
  };
  const auto blank_before = [&](std::size_t at) { return adds_front && (at == 0 || text[at - 1] == ' '); };
  const auto blank_after = [&](std::size_t at) {
    const std::size_t end = at + find.size();
    return adds_back && (end == text.size() || text[end] == ' ');
  };
  bool any = false;
  for (std::size_t at = text.find(find); at != std::string::npos && !any; at = text.find(find, at + find.size())) {
    any = beside_held(at) || blank_before(at) || blank_after(at);
  }
  if (!any) return false;
  std::string out;
  out.reserve(text.size() + replacement.size());
  std::size_t from = 0;
  for (std::size_t at = text.find(find); at != std::string::npos; at = text.find(find, at + find.size())) {
    out.append(text, from, at - from);
    if (beside_held(at)) {
      out.append(find);
    } else {
      std::string_view written = replacement;
      if (blank_before(at)) written.remove_prefix(1);
      if (!written.empty() && blank_after(at)) written.remove_suffix(1);
      out.append(written);
    }
    from = at + find.size();
  }
  out.append(text, from, std::string::npos);
  sentence = Text(std::move(out));
  return true;
}

}  // namespace

bool KeepsTypedPieces(std::string_view before, std::string_view after) {
  // The pieces of a text: its digits, its backslash words (from the
  // backslash to the next blank) and its held characters, each counted.
  const auto pieces = [](std::string_view text) {
    std::map<std::string_view, int> found;
    for (std::size_t at = 0; at < text.size();) {
      char32_t cp = 0;
      const std::size_t held = cp1252::HeldAt(text, at, cp);
      std::size_t len = 0;
      if (held > 0) {
        len = held;
      } else if (text[at] == '\\') {
        len = std::min(text.find(' ', at), text.size()) - at;
      } else if (text[at] >= '0' && text[at] <= '9') {
        len = 1;
      }
      if (len == 0) {
        ++at;
        continue;
      }
      ++found[text.substr(at, len)];
      at += len;
    }
    return found;
  };
  if (before.find_first_of("0123456789\\\x8F") == std::string_view::npos) return true;
  const std::map<std::string_view, int> had = pieces(before);
  const std::map<std::string_view, int> has = pieces(after);
  for (const auto& [piece, n] : had) {
    const auto it = has.find(piece);
    if (it == has.end() || it->second < n) return false;
  }
  return true;
}

void ApplyCorrectionRows(Text& sentence, std::span<const CorrectionRow> rows, std::string_view typed, RowsMend mends) {
  if (sentence.bad()) {
    sentence = Text::Bad();  // a failed statement, as any row on it would be
    return;
  }
  const RowsByKey& index = IndexOf(rows);
  TextKeys& keys = SentenceKeys();
  // Row i where the sentence may hold its find (and the typed sentence does
  // not where the row asks): true when it changed the sentence.
  const auto apply = [&](std::size_t i) __attribute__((always_inline)) {
    const CorrectionRow& row = rows[i];
    const std::string_view find(row.find, index.Length(i));
    if (!keys.MayContain(find.data(), find.size())) return false;
    if (core::FindIn(sentence.str(), find) == std::string_view::npos) return false;
    if (row.unless_typed && TypedHolds(typed, find)) return false;
    if (row.passed_over_where != nullptr && row.passed_over_where()) return false;
    if (row.passed_over_in != nullptr && row.passed_over_in(sentence.str())) return false;
    if (!ReplaceMindingEdges(sentence, find, row.replacement, mends == RowsMend::kTranslation)) sentence = Replace(sentence, row.find, row.replacement);
    return true;
  };
  // A short list tries its rows in turn, each searched only where the
  // sentence holds every pair of its find.
  if (rows.size() <= kShortList) {
    keys.MakeFor(sentence, false);
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (apply(i)) keys.MakeFor(sentence, false);
    return;
  }
  // Most rows find nothing: only the rows filed under a key the sentence
  // holds are tried, and of those only the rows whose every trigram it holds
  // are searched. After a row has changed the sentence, the rows after it
  // are chosen again.
  thread_local std::vector<std::uint64_t> candidates;
  keys.MakeFor(sentence, true);
  index.Candidates(keys, 0, candidates);
  for (std::size_t w = 0; w < candidates.size(); ++w) {
    while (candidates[w] != 0) {
      const std::size_t i = w * 64 + static_cast<std::size_t>(__builtin_ctzll(candidates[w]));
      candidates[w] &= candidates[w] - 1;
      if (!apply(i)) continue;
      keys.MakeFor(sentence, true);
      index.Candidates(keys, i + 1, candidates);
    }
  }
}

}  // namespace parlento
