// The shape of an English question the rules of both stages read.
#include "rules_en_fi/question_shape.h"

#include "core/state.h"

namespace parlento::enfi {

bool SubjectOfQuestionDo() {
  if (!(SourceIndex == 5 || SourceIndex == 7).is_true()) return false;
  if (!(S(SourceTokenCount) == "?" && LCaseIn(S(1), " where when what why how who which ") &&
        LCaseIn(S(3), " do does did "))
           .is_true()) {
    return false;
  }
  return (SourceIndex == 5 ||
          LCaseIn(S(5), " the my your his her our their this that these those "))
      .is_true();
}

}  // namespace parlento::enfi
