// Be agreement, genitive merges and word finishing.
#include "rules_fi_en/stage10/stage10.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using stage10::BeAgreementWordFinishing;

// Checks one rule function of the tenth stage, first on glosses that are split or made to agree,
// then on slots that are joined. A split adds a slot and moves the target index on by two, a merge
// takes slots away and moves it back, and in both cases the two-character class codes have to
// follow.
TEST(StageTenBeAgreement, SplitsAndAgreement) {
  // "this is" starts in slot 1 and ends as "this" in slot 1 and "is" in slot 3, with 88 and 95 as
  // their codes. The verb rows record more than the text: "were built" comes in as class 9 but is
  // stored as 03, and the tag "pp" or "pt" keeps the participle apart from the simple past.
  CheckAll({
      {.name = "this is", .source = {"tämä"_cp}, .target = {"this is"}, .word_class = 8, .leaves = true,
       .slot = "is", .ti = 3, .codes = "8895", .at = 1, .at_text = "this"},
      // Only the " is" that ends the gloss goes.
      {.name = "the island is", .source = {"saari"}, .target = {"the island is"}, .word_class = 8, .leaves = true,
       .at = 1, .at_text = "the island"},
      {.name = "is this one after a plural", .source = {"pojat", " ", "x"}, .target = {"boys", " ", "is this one"},
       .history = "01", .previous_class = 1, .plural_subject = 1, .slot = "are this one"},
      {.name = "were built", .source = {"talot", " ", "rakennettiin"}, .target = {"houses", " ", "was built"},
       .history = "01", .word_class = 9, .plural_subject = 1, .leaves = true, .slot = "were built", .codes = "0103",
       .tag_at = 3, .tag_text = "pp"},
      {.name = "a simple past", .source = {"poika", " ", "tuli"}, .target = {"boy", " ", "walk"}, .history = "01",
       .word_class = 3, .tense = 1, .leaves = true, .slot = "walked", .codes = "0103", .tag_at = 3, .tag_text = "pt"},
  }, BeAgreementWordFinishing);
}

// The joined phrase lands in the slot of its first word, so the expected index is 3 when a word
// stands before the pair and 1 when the pair opens the sentence.
TEST(StageTenBeAgreement, GenitiveMerges) {
  // The two "own" rows differ in the plural subject flag, which decides between "worker's" and
  // "workers'". In the Helsinki row "to" is still pending and goes between the names, while the
  // earlier "from" stays out of the slot.
  CheckAll({
      {.name = "worker's own", .source = {"x", ", ", "työntekijän"_cp, " ", "oma"},
       .target = {"x", ", ", "worker", " ", "own"}, .history = "0101", .tags = "  g1", .word_class = 5,
       .genitive = 1, .leaves = true, .slot = "worker's own", .ti = 3, .codes = "0105"},
      {.name = "workers' own", .source = {"x", ", ", "työntekijöiden"_cp, " ", "oma"},
       .target = {"x", ", ", "workers", " ", "own"}, .history = "0101", .tags = "  g1", .word_class = 5,
       .genitive = 1, .plural_subject = 1, .leaves = true, .slot = "workers' own"},
      // "over" and its number in one slot, with no blank before "over".
      {.name = "over five", .source = {"kävelee", " ", "yli", " ", "viisi"}, .target = {"walks", " ", "over", " ", "five"},
       .history = "0305", .word_class = 5, .leaves = true, .slot = "over five", .ti = 3, .tag_at = 3,
       .tag_text = "g1"},
      {.name = "from Helsinki to Turku", .source = {"Helsingistä"_cp, " ", "Turkuun"}, .target = {"Helsinki", " ", "Turku"},
       .history = "01", .word_class = 2, .pending = "to", .previous_pending = "from", .leaves = true,
       .slot = "Helsinki to Turku", .ti = 1},
      {.name = "the genitive phrase opening the sentence", .source = {"Talossa", " ", "Matin", " ", "ovi", " ", "on"},
       .target = {"in the house", " ", "Matti's", " ", "door"}, .history = "8801", .tags = "prg1", .leaves = true,
       .slot = "door of the Matti's in the house", .ti = 1, .codes = "88"},
  }, BeAgreementWordFinishing);
}

}  // namespace
}  // namespace parlento::test
