// The fourth stage's entry step for the slot fixture: the scratch values
// emptied.
#include "rules_fi_en/stage04/stage04.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {

void EnterStage() { stage04::ClearScratch(); }

}  // namespace parlento::test
