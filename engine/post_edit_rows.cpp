#include "engine/post_edit.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace parlento {

namespace {

// A pair of neighbouring bytes folded into one of 4096 buckets (two pairs
// may share a bucket: a row is then tried for nothing, never missed).
constexpr unsigned kBuckets = 4096;
unsigned BucketOf(char a, char b) {
  const unsigned pair = static_cast<unsigned char>(a) << 8 | static_cast<unsigned char>(b);
  return (pair ^ (pair >> 4) * 0x9Eu) & (kBuckets - 1);
}

// Which buckets the pairs of neighbouring bytes of a text fall in: a row
// whose find text holds a pair the sentence lacks cannot match, which rules
// out most rows without a search.
class BytePairs {
 public:
  explicit BytePairs(const std::string& s) { Fill(s); }
  void Fill(const std::string& s) {
    bits_.fill(0);
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
      const unsigned bit = BucketOf(s[i], s[i + 1]);
      bits_[bit >> 6] |= 1ULL << (bit & 63);
    }
  }
  bool Holds(unsigned bucket) const { return (bits_[bucket >> 6] >> (bucket & 63)) & 1; }
  // Every pair of neighbouring bytes of `find` may occur in the text (a
  // find of one byte or none may always occur).
  bool MayContain(const char* find) const {
    if (find[0] == '\0') return true;
    for (const char* p = find; p[1] != '\0'; ++p)
      if (!Holds(BucketOf(p[0], p[1]))) return false;
    return true;
  }
  // Calls f(bucket) for every bucket the text holds, in bucket order.
  template <class F>
  void ForEach(F&& f) const {
    for (unsigned w = 0; w < bits_.size(); ++w)
      for (std::uint64_t b = bits_[w]; b != 0; b &= b - 1)
        f(w * 64 + static_cast<unsigned>(__builtin_ctzll(b)));
  }

 private:
  std::array<std::uint64_t, kBuckets / 64> bits_{};
};

// The rows of one list by one bucket of their find text, made once per
// list: the bucket that fewest finds of the list hold, so that a pair as
// common as " t" rarely decides. A sentence meets only the rows whose
// bucket it holds (and the rows of a find shorter than two bytes, which may
// always match).
class RowsByPair {
 public:
  explicit RowsByPair(std::span<const CorrectionRow> rows) : words_((rows.size() + 63) / 64), always_(words_, 0) {
    std::vector<std::uint32_t> in_finds(kBuckets, 0);
    for (const CorrectionRow& row : rows)
      for (const char* p = row.find; p[0] != '\0' && p[1] != '\0'; ++p) ++in_finds[BucketOf(p[0], p[1])];
    std::vector<int> key(rows.size(), -1);
    offsets_.assign(kBuckets + 1, 0);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      for (const char* p = rows[i].find; p[0] != '\0' && p[1] != '\0'; ++p) {
        const unsigned bucket = BucketOf(p[0], p[1]);
        if (key[i] < 0 || in_finds[bucket] < in_finds[static_cast<unsigned>(key[i])]) key[i] = static_cast<int>(bucket);
      }
      if (key[i] < 0) {
        always_[i >> 6] |= 1ULL << (i & 63);
      } else {
        ++offsets_[static_cast<std::size_t>(key[i]) + 1];
      }
    }
    for (std::size_t b = 1; b < offsets_.size(); ++b) offsets_[b] += offsets_[b - 1];
    rows_.resize(offsets_.back());
    std::vector<std::uint32_t> next(offsets_.begin(), offsets_.end() - 1);
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (key[i] >= 0) rows_[next[static_cast<std::size_t>(key[i])]++] = static_cast<std::uint32_t>(i);
  }

  // The rows that may match the text whose pairs are `pairs`, as bits in
  // list order (rows before `from` left out).
  void Candidates(const BytePairs& pairs, std::size_t from, std::vector<std::uint64_t>& out) const {
    out = always_;
    pairs.ForEach([&](unsigned bucket) {
      for (std::uint32_t j = offsets_[bucket]; j < offsets_[bucket + 1]; ++j) out[rows_[j] >> 6] |= 1ULL << (rows_[j] & 63);
    });
    for (std::size_t w = 0; w < from / 64 && w < out.size(); ++w) out[w] = 0;
    if (from / 64 < out.size() && from % 64 != 0) out[from / 64] &= ~0ULL << (from % 64);
  }

 private:
  std::size_t words_;                   // 64 rows a word of a candidate set
  std::vector<std::uint64_t> always_;   // the rows of a find shorter than two bytes
  std::vector<std::uint32_t> offsets_;  // where the rows of each bucket begin in rows_
  std::vector<std::uint32_t> rows_;
};

const RowsByPair& IndexOf(std::span<const CorrectionRow> rows) {
  static std::map<std::pair<const CorrectionRow*, std::size_t>, std::unique_ptr<RowsByPair>> indexes;
  auto& index = indexes[{rows.data(), rows.size()}];
  if (!index) index = std::make_unique<RowsByPair>(rows);
  return *index;
}

}  // namespace

void ApplyCorrectionRows(Text& sentence, std::span<const CorrectionRow> rows) {
  if (sentence.bad()) {
    sentence = Text::Bad();  // a failed statement, as any row on it would be
    return;
  }
  // Most rows find nothing: only the rows keyed by a bucket of byte pairs
  // the sentence holds are tried, and of those only the rows whose every
  // pair it holds are searched. After a row has changed the sentence, the
  // rows after it are chosen again.
  const RowsByPair& index = IndexOf(rows);
  BytePairs pairs(sentence.str());
  std::vector<std::uint64_t> candidates;
  index.Candidates(pairs, 0, candidates);
  for (std::size_t w = 0; w < candidates.size(); ++w) {
    while (candidates[w] != 0) {
      const std::size_t i = w * 64 + static_cast<std::size_t>(__builtin_ctzll(candidates[w]));
      candidates[w] &= candidates[w] - 1;
      const CorrectionRow& row = rows[i];
      if (!pairs.MayContain(row.find)) continue;
      if (sentence.str().find(row.find) == std::string::npos) continue;
      sentence = Replace(sentence, row.find, row.replacement);
      pairs.Fill(sentence.str());
      index.Candidates(pairs, i + 1, candidates);
    }
  }
}

}  // namespace parlento
