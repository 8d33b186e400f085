#pragma once
// What the sub-stage's table tests share: the done flag a case must leave.
#include <functional>

#include "core/state.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {

// The case finished the word (the done flag is 1) or did not (0).
inline std::function<void()> DoneIs(int v) {
  return [v] { EXPECT_EQ(WordDoneFlag.value(), v); };
}

}  // namespace parlento::test
