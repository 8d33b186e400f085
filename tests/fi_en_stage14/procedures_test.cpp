// The stage's two procedures: the genitive phrase merge and the agreement
// of a possessive inside a phrase with the subject.
#include "rules_fi_en/stage14/stage14.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

// Wraps the procedure as a function without arguments that CheckAll can run, turning the flag it
// sets into the result.
bool Merge() {
  // Cleared first so that the result speaks of this call alone and not of an earlier word.
  WordDoneFlag = 0;
  stage14::MergeGenitivePhrase(WordDoneFlag);
  return WordDoneFlag.value() > 0;
}

// A false result does not mean that nothing changed: the comma rows rewrite slots and codes
// without setting the flag. The join row and the "nothing pending" row differ only in the pending
// "on", which is what triggers the join.
TEST(StageFourteenGenitiveMerge, Branches) {
  // In the join row "garden" moves in front of "in house" in slot 3, slot 4 becomes a comma and
  // "cat" moves from slot 7 to 5, so TI is 5 and three codes become two.
  CheckAll({
      {.name = "second word: nothing", .source = {"a", " ", "b"}, .target = {"x", " ", "y"}, .history = "0101", .slot = "y", .ti = 3, .codes = "0101"},
      {.name = "to have: which has", .source = {"a", " ", "b", " ", "c", " ", "d"}, .target = {"x", " ", "boy", " ", "to have won", " ", "prize"}, .history = "030101", .genitive = 1, .looked_up = "y", .leaves = true, .ti = 3, .codes = "0388", .check = [] { EXPECT_EQ(Slot(3), "a prize which has won boy"); }},
      {.name = "exchange after a comma", .source = {"a", " ", "b", " ", "c", ", ", "d"}, .target = {"x", " ", "in house", " ", "garden", ", ", "cat"}, .history = "010101", .tags = "  pr", .looked_up = "y", .slot = "cat", .ti = 7, .codes = "018888", .at = 3, .at_text = "garden"},
      {.name = "join with a comma", .source = {"a", " ", "b", " ", "c", " ", "d"}, .target = {"x", " ", "in house", " ", "garden", " ", "cat"}, .history = "010101", .tags = "  pr", .pending = "on", .looked_up = "y", .slot = "cat", .ti = 5, .codes = "0188", .at = 3, .at_text = "garden in house", .check = [] { EXPECT_EQ(Slot(4), ", "); }},
      {.name = "nothing pending: nothing", .source = {"a", " ", "b", " ", "c", " ", "d"}, .target = {"x", " ", "in house", " ", "garden", " ", "cat"}, .history = "010101", .tags = "  pr", .looked_up = "y", .slot = "cat", .ti = 7, .codes = "010101"},
      {.name = "in the company's largest", .source = {"a", " ", "b", " ", "c", " ", "d"}, .target = {"x", " ", "y", " ", "company", " ", "largest"}, .history = "010101", .word_class = 5, .genitive_before = 1, .pending = "in", .looked_up = "y", .leaves = true, .slot = "in the company's largest", .ti = 5, .tag_at = 5, .tag_text = "pr"},
  }, Merge);
}

// The procedure reports nothing, so the result is fixed at false and the rows judge it by the slot
// text.
bool Agree() {
  stage14::AgreePossessivePronoun();
  return false;
}

// A possessive at the very start of the slot is left alone. The first one inside the phrase picks
// the word to replace, and its repeats change with it, but a different possessive later on stays:
// with "its", "in his and her house" becomes "in its and her house". The subject "my" changes
// nothing.
TEST(StageFourteenPossessiveAgreement, Table) {
  struct Row {
    const char* slot;
    const char* subject;
    const char* becomes;
  };
  const Row rows[] = {
      {"in their house", "his", "in his house"},
      {"their house", "his", "their house"},
      {"in his and her house", "its", "in its and her house"},
      {"in their car and their house", "her", "in her car and her house"},
      {"in her car", "their", "in their car"},
      {"in her car", "my", "in her car"},
  };
  for (const Row& r : rows) {
    CheckAll({{.name = r.slot, .source = {"a"}, .target = {r.slot}, .slot = r.becomes, .extra = [&] { SubjectPossessive = r.subject; }}},
             Agree);
  }
}

}  // namespace
}  // namespace parlento::test
