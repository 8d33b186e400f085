// The tenth stage's entry step, for the slot fixture: the stage keeps no
// scratch values of its own.
#include "rules_fi_en/stage10/stage10.h"
#include "tests/support/slot_fixture.h"

void parlento::test::EnterStage() {}
