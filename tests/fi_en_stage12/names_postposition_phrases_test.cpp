// The last block: genitive and name merges, postposition phrases, word
// fixes.
#include "rules_fi_en/stage12/stage12.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using stage12::NamesPostpositionPhrases;

// Checks the last block, where a postposition or an owned noun is folded into the slot of the noun
// before it. The merged text lands in slot 1, ti falls back to 1 and the code of the first noun is
// kept or replaced, so two words end up with one code. A second group covers single words whose
// class, tag or held-back word changes.
TEST(StageTwelveNamesPostpositions, MergesAndPostpositions) {
  // "house" takes an article behind "under" and the name Helsinki does not. The separator after
  // the phrase depends on what stood there: a blank before "on" becomes a comma, but a full stop
  // must survive. In "Matin talossa" the waiting "in" goes in front of the owner, not the noun,
  // giving "in Matti's house" with code 01 and the tag "pr" on the merged slot.
  CheckAll({
      {.name = "talon alla", .source = {"talon", " ", "alla", " ", "on"}, .target = {"house", " ", "under"},
       .history = "01", .word_class = 81, .leaves = true, .slot = "under the house", .ti = 1, .codes = "88",
       .source_at = 4, .source_text = ", "},
      {.name = "Helsingin alla.", .source = {"Helsingin", " ", "alla", "."}, .target = {"Helsinki", " ", "under"},
       .history = "01", .word_class = 81, .leaves = true, .slot = "under Helsinki", .source_at = 4,
       .source_text = "."},
      {.name = "Matin talossa", .source = {"Matin", " ", "talossa"}, .target = {"Matti", " ", "house"},
       .history = "01", .genitive_before = 1, .pending = "in", .leaves = true, .slot = "in Matti's house", .ti = 1,
       .codes = "01", .tag_at = 1, .tag_text = "pr"},
      // A plural owner takes an apostrophe, not a second "s".
      {.name = "workers' rewarding", .source = {"ty\xF6ntekij\xF6iden", " ", "palkitsemisen"},
       .target = {"workers", " ", "rewarding"}, .history = "01", .genitive = 1, .plural_subject = 1, .leaves = true,
       .slot = "workers' rewarding", .ti = 1},
      {.name = "worker's rewarding", .source = {"ty\xF6ntekij\xE4n", " ", "palkitsemisen"},
       .target = {"worker", " ", "rewarding"}, .history = "01", .genitive = 1, .leaves = true,
       .slot = "worker's rewarding"},
      {.name = "what can", .source = {"Mit\xE4", " ", "voin", " ", "x", "?"}, .target = {"what", " ", "can"},
       .leaves = true, .ti = 1, .at = 1, .at_text = "what can"},
  }, NamesPostpositionPhrases);
}

// These words stay in their own slot, so ti does not move and the effect is on class, tag or code.
TEST(StageTwelveNamesPostpositions, Words) {
  // "Saako" leaves part of its meaning for later: the word "get" is held in the global
  // DeferredWord, which the case reads through its own check. "closed" turns into "dependant on"
  // with "muiden" as the next source word, and "from here" is closed as 05 with the tag "pr", as a
  // prepositional phrase would be.
  CheckAll({
      // The rule list has "you" for "your".
      {.name = "your", .source = {"sinun"}, .target = {"your"}, .word_class = 9, .class_after = 98},
      {.name = "saako", .source = {"Saako"}, .target = {"can"}, .word_class = 8,
       .check = [] { EXPECT_EQ(DeferredWord.str(), "get"); }},
      {.name = "kiinni muiden", .source = {"kiinni", " ", "muiden"}, .target = {"closed"}, .word_class = 5,
       .leaves = true, .slot = "dependant on", .codes = "88"},
      {.name = "from here", .source = {"t\xE4\xE4lt\xE4"}, .target = {"from here"}, .word_class = 9, .leaves = true,
       .codes = "05", .tag_at = 1, .tag_text = "pr"},
  }, NamesPostpositionPhrases);
}

}  // namespace
}  // namespace parlento::test
