// The ninth stage's entry step, for the slot fixture.
#include "rules_fi_en/stage09/stage09.h"
#include "tests/support/slot_fixture.h"

void parlento::test::EnterStage() { stage09::NumberWordFlag = 0; }
