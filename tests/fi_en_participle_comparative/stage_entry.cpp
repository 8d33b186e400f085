// The sub-stage's entry step, for the slot fixture: the negation slot
// worked out as on entry, the done flag clear and handed in.
#include "rules_fi_en/participle_comparative/participle_comparative.h"
#include "tests/support/slot_fixture.h"

void parlento::test::EnterStage() {
  WordDoneFlag = 0;
  stage10sub::DoneFlag = &WordDoneFlag;
  stage10sub::NegationSlot = stage10sub::WholeCodeAt("78");
}
