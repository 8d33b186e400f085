#include "engine/post_edit.h"

#include <string>

namespace parlento {

void ApplyCorrectionRows(Text& sentence, std::span<const CorrectionRow> rows) {
  for (const CorrectionRow& row : rows) {
    // Most rows find nothing: test first, so that a row that finds nothing
    // costs no copy of the sentence.
    if (!sentence.bad() && sentence.str().find(row.find) == std::string::npos) continue;
    sentence = Replace(sentence, row.find, row.replacement);
  }
}

}  // namespace parlento
