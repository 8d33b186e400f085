// The second stage's entry step, for the slot fixture.
#include "rules_fi_en/stage02/stage02.h"
#include "tests/support/slot_fixture.h"

void parlento::test::EnterStage() {
  stage02::NegationPosition = 0;
  stage02::AuxiliaryPosition = 0;
}
