// The pending-preposition table of the seventh stage: prepositions in front
// of nouns and adjectives, negated possession, calendar names, and joins of
// words that took the same preposition.
#include "rules_fi_en/stage07/stage07.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using namespace stage07;

// The rows start the block in mid-sentence and compare the state it leaves behind. Source and
// target alternate words with separators, so words sit at odd positions, and the history holds two
// digits for each earlier word. An adjective of class 5 after a noun therefore turns 01 into 0105
// while its slot takes the pending "in".
TEST(Stage07Pending, PrepositionsPossessionJoins) {
  // The shop takes an article and becomes "in the shop", while Helsinki, of class 2, becomes "in
  // Helsinki" without one. In the negation row slot 1 is emptied but stays, and its 78 becomes 88,
  // so there are still two digits for each word. In the last row the pending word equals the
  // previous one, so the garden joins slot 1 and the slot index falls from 3 to 1.
  CheckAll(
      {
          {.name = "2: an adjective after a noun: in the big",
           .source = {"talo", " ", "isossa"},
           .target = {"house", " ", "big"},
           .history = "01",
           .word_class = 5,
           .pending = "in",
           .leaves = true,
           .slot = "in the big",
           .codes = "0105",
           .tag_at = 3,
           .tag_text = "pr"},
          {.name = "4: a weekday with a preposition is capitalised; 27 then finds no date",
           .source = {"maanantaina", " ", "5", " ", "x"},
           .target = {"monday"},
           .si = 1,
           .pending = "on",
           .slot = "Monday",
           .si_after = 1},
          {.name = "8: ei ... on with has: does not have",
           .source = {"ei", " ", "on"},
           .target = {"not", " ", "he has"},
           .history = "78",
           .word_class = 8,
           .leaves = true,
           .slot = "he does not have",
           .codes = "8888",
           .at = 1,
           .at_text = ""},
          {.name = "12: in the shop",
           .source = {"talo", " ", "kaupassa"},
           .target = {"house", " ", "shop"},
           .history = "01",
           .pending = "in",
           .leaves = true,
           .slot = "in the shop",
           .codes = "0101",
           .tag_at = 3,
           .tag_text = "pr"},
          {.name = "12: in Helsinki",
           .source = {"talo", " ", "Helsingiss\xE4"},
           .target = {"house", " ", "Helsinki"},
           .history = "01",
           .word_class = 2,
           .pending = "in",
           .leaves = true,
           .slot = "in Helsinki"},
          {.name = "39: two nouns with one preposition in one slot",
           .source = {"talossa", " ", "puutarhassa"},
           .target = {"in the house", " ", "garden"},
           .history = "01",
           .tags = "pr",
           .pending = "in",
           .previous_pending = "in",
           .leaves = true,
           .slot = "in the house garden",
           .ti = 1},
      },
      PendingPrepositionsPossession);
}

}  // namespace
}  // namespace parlento::test
