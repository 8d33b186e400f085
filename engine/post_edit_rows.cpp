#include "engine/post_edit.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace parlento {

namespace {

// Which pairs of neighbouring bytes occur in a text, folded into 4096 bits
// (two pairs may share a bit: a row is then searched for nothing): a row
// whose find text holds a pair the sentence lacks cannot match, which rules
// out most rows without a search.
class BytePairs {
 public:
  explicit BytePairs(const std::string& s) { Fill(s); }
  void Fill(const std::string& s) {
    bits_.fill(0);
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
      const unsigned bit = Bit(s[i], s[i + 1]);
      bits_[bit >> 6] |= 1ULL << (bit & 63);
    }
  }
  // Every pair of neighbouring bytes of `find` may occur in the text (a
  // find of one byte or none may always occur).
  bool MayContain(const char* find) const {
    if (find[0] == '\0') return true;
    for (const char* p = find; p[1] != '\0'; ++p) {
      const unsigned bit = Bit(p[0], p[1]);
      if (!((bits_[bit >> 6] >> (bit & 63)) & 1)) return false;
    }
    return true;
  }

 private:
  static unsigned Bit(char a, char b) {
    const unsigned pair = static_cast<unsigned char>(a) << 8 | static_cast<unsigned char>(b);
    return (pair ^ (pair >> 4) * 0x9Eu) & 4095u;
  }
  std::array<std::uint64_t, 64> bits_{};
};

// The rows of one list by one pair of neighbouring bytes of their find
// text, made once per list: the pair that fewest finds of the list hold, so
// that a pair as common as " t" rarely decides. A sentence meets only the
// rows whose pair it holds (and the rows of a find shorter than two bytes,
// which may always match).
class RowsByPair {
 public:
  explicit RowsByPair(std::span<const CorrectionRow> rows) : offsets_(65537, 0) {
    std::vector<std::uint32_t> in_finds(65536, 0);
    for (const CorrectionRow& row : rows)
      for (const char* p = row.find; p[0] != '\0' && p[1] != '\0'; ++p) ++in_finds[PairAt(p)];
    std::vector<int> key(rows.size(), -1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      for (const char* p = rows[i].find; p[0] != '\0' && p[1] != '\0'; ++p) {
        const unsigned pair = PairAt(p);
        if (key[i] < 0 || in_finds[pair] < in_finds[static_cast<unsigned>(key[i])]) key[i] = static_cast<int>(pair);
      }
      if (key[i] < 0) {
        always_.push_back(static_cast<std::uint32_t>(i));
      } else {
        ++offsets_[static_cast<std::size_t>(key[i]) + 1];
      }
    }
    for (std::size_t p = 1; p < offsets_.size(); ++p) offsets_[p] += offsets_[p - 1];
    rows_.resize(offsets_.back());
    std::vector<std::uint32_t> next(offsets_.begin(), offsets_.end() - 1);
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (key[i] >= 0) rows_[next[static_cast<std::size_t>(key[i])]++] = static_cast<std::uint32_t>(i);
  }

  // The rows from `from` on that may match `s`, in list order.
  void Candidates(const std::string& s, std::uint32_t from, std::vector<std::uint32_t>& out) const {
    out.clear();
    for (std::uint32_t i : always_)
      if (i >= from) out.push_back(i);
    for (std::size_t k = 0; k + 1 < s.size(); ++k) {
      const unsigned pair = PairAt(s.data() + k);
      for (std::uint32_t j = offsets_[pair]; j < offsets_[pair + 1]; ++j)
        if (rows_[j] >= from) out.push_back(rows_[j]);
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());  // a pair the sentence holds twice
  }

 private:
  static unsigned PairAt(const char* p) {
    return static_cast<unsigned char>(p[0]) << 8 | static_cast<unsigned char>(p[1]);
  }
  std::vector<std::uint32_t> offsets_;  // where the rows of each pair begin in rows_
  std::vector<std::uint32_t> rows_;
  std::vector<std::uint32_t> always_;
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
  // Most rows find nothing: only the rows whose find text begins with a
  // pair of bytes the sentence holds are tried, and of those only the rows
  // whose every pair it holds are searched. After a row has changed the
  // sentence, the rows after it are chosen again.
  const RowsByPair& index = IndexOf(rows);
  BytePairs pairs(sentence.str());
  std::vector<std::uint32_t> candidates;
  index.Candidates(sentence.str(), 0, candidates);
  for (std::size_t c = 0; c < candidates.size(); ++c) {
    const CorrectionRow& row = rows[candidates[c]];
    if (!pairs.MayContain(row.find)) continue;
    if (sentence.str().find(row.find) == std::string::npos) continue;
    sentence = Replace(sentence, row.find, row.replacement);
    pairs.Fill(sentence.str());
    index.Candidates(sentence.str(), candidates[c] + 1, candidates);
    c = static_cast<std::size_t>(-1);  // the loop goes on at the first of them
  }
}

}  // namespace parlento
