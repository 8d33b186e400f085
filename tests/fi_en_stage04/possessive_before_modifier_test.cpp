// The possessive of a phrase moved in front of the modifier before it.
#include <gtest/gtest.h>

#include "../fi_en_head/fixture.h"
#include "rules_fi_en/stage04/stage04.h"

namespace parlento::test {
namespace {

// Gives MovePossessiveBeforeModifier a modifier in T(1) and a phrase in T(3), and checks whether
// the possessive moves in front of the modifier. The function works on global state, so each row
// sets up the slots, indexes, history and pending word again, then reads the flag, TargetIndex and
// the slot it points to. A row with done 1 expects both slots merged in slot 1; with done 0 the
// phrase stays in slot 3.
struct Case {
  const char* name;
  const char* before;   // T(1)
  const char* current;  // T(3)
  int done;             // the flag afterwards
  const char* slot;     // T(TI) afterwards
  int ti;
};

TEST(StageFourPossessive, MovedBeforeTheModifier) {
  // The pending "with" comes off the phrase even when nothing moves: "with car" leaves "car" in
  // slot 3. In the last row "with" is also cut from the middle of "very with new", and "with
  // their" goes before what remains, giving "with their very new car".
  const Case cases[] = {
      {"with his car after with new", "with new", "with his car", 1, "with his new car", 1},
      {"no possessive: only the preposition goes", "with new", "with car", 0, "car", 3},
      {"the is no possessive", "with new", "with the car", 0, "the car", 3},
      {"my is not moved", "with new", "with my car", 0, "my car", 3},
      {"the preposition leaves the modifier wherever it stands", "very with new", "with their car", 1,
       "with their very new car", 1},
  };
  for (const Case& c : cases) {
    // The rows share the same expectations, so a failure message needs the row's name to show
    // which one broke. EXPECT does not stop the test, and the later rows still run.
    SCOPED_TRACE(c.name);
    // Has to come before the setup below, because a merge in the row before has moved TargetIndex
    // and rewritten ClassHistory.
    ResetForFinnishSource();
    SetSource({"uudella", " ", "autollaan"});
    SetTarget({c.before, " ", c.current});
    // Slot 3 is the phrase being worked on; slot 1 is the modifier and slot 2 the space between
    // them.
    TargetIndex = 3;
    SourceIndex = 3;
    CasedSourceWord = "autollaan";
    // One pair for the one word already finished, the modifier in slot 1. The phrase in slot 3 has
    // no pair yet.
    ClassHistory = "05";
    WordClass = 9;
    PreviousPendingWord = "with";
    // Starts at 0 because the function reports a move through this argument, and rows without a
    // move expect it to be still 0.
    Num done = 0;
    stage04::MovePossessiveBeforeModifier(done);
    EXPECT_EQ(done.value(), c.done);
    EXPECT_EQ(TargetIndex.Int(), c.ti);
    EXPECT_EQ(T(TargetIndex).get().str(), c.slot);
    // After a merge slot 1 holds a noun with its modifier, so the modifier's pair 05 has to become
    // 01. Rows without a merge leave the history unchecked.
    if (c.done) {
      EXPECT_EQ(ClassHistory.str(), "01");
    }
  }
}

}  // namespace
}  // namespace parlento::test
