// The side block's entry step for the slot fixture: its scratch values
// cleared.
#include "rules_fi_en/pronoun_subject/pronoun_subject.h"
#include "tests/support/slot_fixture.h"

void parlento::test::EnterStage() { pronoun_subject::ClearScratch(); }
