// Post-edit of one translated Finnish sentence.
#include "engine/post_edit.h"
#include "engine/procedures.h"

namespace parlento {

void CorrectFinnishOutput() {
  Text& R = SentenceResult;
  TrimInPlace(R);
  UpperFirstLetter(R);
  ApplyCorrectionRows(R, FinnishCorrections());
  // Row 21 leaves two blanks where it took " of " out ("3 laukkua  2.5 kg").
  RewriteResult("  ", " ");
}

}  // namespace parlento
