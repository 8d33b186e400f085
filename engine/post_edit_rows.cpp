#include "engine/post_edit.h"

#include <array>
#include <cstdint>
#include <string>

namespace parlento {

namespace {

// Which pairs of neighbouring bytes occur in a text: a row whose find text
// begins with a pair the sentence lacks cannot match, which rules out most
// of the many rows without a search.
class BytePairs {
 public:
  explicit BytePairs(const std::string& s) { Fill(s); }
  void Fill(const std::string& s) {
    bits_.fill(0);
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
      unsigned pair = static_cast<unsigned char>(s[i]) << 8 | static_cast<unsigned char>(s[i + 1]);
      bits_[pair >> 6] |= 1ULL << (pair & 63);
    }
  }
  // Every pair of neighbouring bytes of `find` occurs in the text (a find
  // of one byte or none may always occur).
  bool MayContain(const char* find) const {
    if (find[0] == '\0') return true;
    for (const char* p = find; p[1] != '\0'; ++p) {
      unsigned pair = static_cast<unsigned char>(p[0]) << 8 | static_cast<unsigned char>(p[1]);
      if (!((bits_[pair >> 6] >> (pair & 63)) & 1)) return false;
    }
    return true;
  }

 private:
  std::array<std::uint64_t, 1024> bits_{};
};

}  // namespace

void ApplyCorrectionRows(Text& sentence, std::span<const CorrectionRow> rows) {
  if (sentence.bad()) {
    sentence = Text::Bad();  // a failed statement, as any row on it would be
    return;
  }
  BytePairs pairs(sentence.str());
  for (const CorrectionRow& row : rows) {
    // Most rows find nothing: rule them out first by the byte pairs of
    // their find text, so that a row that finds nothing costs neither a
    // search nor a copy of the sentence.
    if (!pairs.MayContain(row.find)) continue;
    if (sentence.str().find(row.find) == std::string::npos) continue;
    sentence = Replace(sentence, row.find, row.replacement);
    pairs.Fill(sentence.str());
  }
}

}  // namespace parlento
