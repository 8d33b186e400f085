#include "engine/post_edit.h"

namespace parlento {

void ApplyCorrectionRows(Text& sentence, std::span<const CorrectionRow> rows) {
  for (const CorrectionRow& row : rows) sentence = Replace(sentence, row.find, row.replacement);
}

}  // namespace parlento
