// The thirteenth stage's entry step, for the slot fixture: the stage keeps
// no scratch values of its own; the genitive flag it carries between two
// rules is set before it is read.
#include "rules_fi_en/stage13/stage13.h"
#include "tests/support/slot_fixture.h"

void parlento::test::EnterStage() { CurrentGenitiveFlag = 0; }
