// Post-edit of one translated Finnish sentence.
#include "engine/post_edit.h"
#include "engine/procedures.h"

namespace parlento {

void CorrectFinnishOutput() {
  Text& R = SentenceResult;
  R = Trim(R);
  R = UCase(Left(R, 1)) + Mid(R, 2);
  ApplyCorrectionRows(R, FinnishCorrections());
}

}  // namespace parlento
