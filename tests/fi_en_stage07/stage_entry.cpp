// The seventh stage's entry step, for the slot fixture: the stage keeps no
// scratch values between words, so there is nothing to clear.
#include "tests/support/slot_fixture.h"

void parlento::test::EnterStage() {}
