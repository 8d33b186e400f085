// The fourteenth stage's entry step, for the slot fixture.
#include "rules_fi_en/stage14/stage14.h"
#include "tests/support/slot_fixture.h"

void parlento::test::EnterStage() { stage14::ClearScratch(); }
