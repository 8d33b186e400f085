// The twelfth stage's entry step, for the slot fixture.
#include "rules_fi_en/stage12/stage12.h"
#include "tests/support/slot_fixture.h"

void parlento::test::EnterStage() { stage12::J = 0; }
