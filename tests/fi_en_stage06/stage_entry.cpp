// The sixth stage's entry step, for the slot fixture: the stage clears
// nothing on entry.
#include "rules_fi_en/stage06/stage06.h"
#include "tests/support/slot_fixture.h"

void parlento::test::EnterStage() {}
