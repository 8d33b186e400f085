// The eighth stage's entry step for the slot fixture: its scratch values
// cleared.
#include "rules_fi_en/stage08/stage08.h"
#include "tests/support/slot_fixture.h"

void parlento::test::EnterStage() { stage08::ClearScratch(); }
