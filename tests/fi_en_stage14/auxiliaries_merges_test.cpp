// The second block: auxiliaries before participles, slot merges,
// possessives and pronouns, names and the perfect.
#include "rules_fi_en/stage14/stage14.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using stage14::AuxiliariesMergesPossessives;

// Some rules reach back over a finished word. In "is still", "x", "done" the participle in slot 5
// changes slot 1 to "has still" and leaves the word between alone. A rule that rewrites an earlier
// slot does not have to finish the current word, so several of these cases expect no leaving.
TEST(StageFourteenAuxiliaries, Rules) {
  // The talon rakentamisen case has the same words and "g1" tag as one in the thirteenth stage,
  // but here the order is kept and the result is "house's building" with code "01", not "88".
  CheckAll({
      {.name = "a comma absorbs the word before", .source = {"a", ", ", "talo"}, .target = {"x", ", ", "house"}, .history = "01", .word_class = 1, .looked_up = "y", .codes = "88"},
      {.name = "to before a verb after an auxiliary and a noun", .source = {"a", " ", "b", " ", "mennä"}, .target = {"is", " ", "car", " ", "go"}, .history = "9501", .word_class = 3, .looked_up = "y", .leaves = true, .slot = "to go", .codes = "950103"},
      {.name = "couple of", .source = {"pari", " ", "autoa"}, .target = {"Couple", " ", "car"}, .history = "05", .looked_up = "y", .at = 1, .at_text = "couple of", .plural_after = 1},
      {.name = "a genitive before -misen", .source = {"talon", " ", "rakentamisen"}, .target = {"house", " ", "building"}, .history = "01", .tags = "g1", .looked_up = "y", .leaves = true, .slot = "house's building", .ti = 1, .codes = "01"},
      {.name = "-laiset as a plural noun", .source = {"suomalaiset"}, .target = {"finnish"}, .word_class = 5, .plural = 1, .looked_up = "y", .class_after = 1},
      {.name = "is still before a participle", .source = {"a", " ", "b", " ", "c"}, .target = {"is still", " ", "x", " ", "done"}, .history = "9501", .word_class = 3, .tense = 3, .looked_up = "y", .at = 1, .at_text = "has still"},
      {.name = "number word joins the numeral", .source = {"5", " ", "miljoonaa"}, .target = {"5", " ", "million"}, .history = "05", .word_class = 5, .looked_up = "y", .leaves = true, .slot = "5 million", .ti = 1, .codes = "05", .tag_at = 1, .tag_text = "Nu"},
  }, AuxiliariesMergesPossessives);
}

// The gloss comes from the entry in the sentence buffer, where the class stands in braces before
// "car". The source index moves from 1 to 3, so "auto" is not translated a second time, while the
// target index stays at 1.
TEST(StageFourteenAuxiliaries, WordAfterADash) {
  // "linja -auto": the word after the dash is looked up and joins the slot.
  CheckAll({
      {.name = "line car", .source = {"linja", " -", "auto"}, .target = {"line"}, .looked_up = "linja", .slot = "line car", .ti = 1, .si_after = 3, .extra = [] { SentenceBuffer(2) = "\r\nauto{1}car"; }},
  }, AuxiliariesMergesPossessives);
}

// The tag of the first noun picks the link: "g1" gives "of the house", and "pr" keeps the
// preposition already in the gloss. In both, slots 1, 3 and 5 shrink to slot 1 and the two codes
// "0105" to a single "88". A blank after the phrase becomes a comma, but a full stop is kept.
TEST(StageFourteenAuxiliaries, MergesAndPronouns) {
  // "own house" loses the code "05" and gets none in its place, because the block goes on with the
  // joined noun as the current word. "worth" is set through the shared deferred word and comes out
  // behind "x" when the full stop is next.
  CheckAll({
      {.name = "genitive, adjective, noun: of the", .source = {"talon", " ", "iso", " ", "ovi", " ", "x"}, .target = {"house", " ", "big", " ", "door"}, .history = "0105", .tags = "g1", .looked_up = "y", .leaves = true, .slot = "big door of the house", .ti = 1, .codes = "88", .source_at = 6, .source_text = ", "},
      {.name = "prepositional noun, adjective, noun", .source = {"talossa", " ", "iso", " ", "ovi", ".", "x"}, .target = {"in the house", " ", "big", " ", "door"}, .history = "0105", .tags = "pr", .looked_up = "y", .leaves = true, .slot = "big door in the house", .ti = 1, .codes = "88", .source_at = 6, .source_text = "."},
      {.name = "own joins its noun", .source = {"oma", " ", "talonsa"}, .target = {"own", " ", "house"}, .history = "05", .pending = "his", .looked_up = "y", .ti = 1, .codes = "", .check = [] { EXPECT_EQ(Slot(1), "own house"); }},
      {.name = "lisää after a verb glossed increase", .source = {"a", " ", "lis\xE4\xE4"}, .target = {"x", " ", "increase"}, .history = "03", .word_class = 3, .looked_up = "y", .slot = "more", .class_after = 5},
      {.name = "has after a plural subject", .source = {"a", " ", "b"}, .target = {"x", " ", "has gone"}, .history = "01", .word_class = 3, .looked_up = "y", .plural_subject = 1, .slot = "have gone"},
      {.name = "object pronoun", .source = {"h\xE4net"}, .target = {"him"}, .word_class = 1, .looked_up = "y", .class_after = 98},
      {.name = "a held-back word before the end", .source = {"a", "."}, .target = {"x"}, .word_class = 1, .looked_up = "y", .leaves = true, .slot = "x worth", .codes = "88", .extra = [] { DeferredWord = "worth"; }},
      {.name = "a name with a capital second letter", .source = {"EU"}, .target = {"eu"}, .word_class = 1, .leaves = true, .codes = "01", .class_after = 2},
  }, AuxiliariesMergesPossessives);
}

}  // namespace
}  // namespace parlento::test
