// The eleventh stage's entry step, for the slot fixture: the stage keeps no
// scratch values of its own from one word to the next.
#include "rules_fi_en/stage11/stage11.h"
#include "tests/support/slot_fixture.h"

void parlento::test::EnterStage() {}
