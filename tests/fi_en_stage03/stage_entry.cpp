// The third stage's entry step, for the slot fixture.
#include "rules_fi_en/stage03/stage03.h"
#include "tests/support/slot_fixture.h"

void parlento::test::EnterStage() { stage03::NegationPosition = 0; }
