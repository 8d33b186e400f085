// The fifth stage's entry step for the slot fixture: its locals emptied.
#include "rules_fi_en/stage05/stage05.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {

void EnterStage() { stage05::ClearLocals(); }

}  // namespace parlento::test
