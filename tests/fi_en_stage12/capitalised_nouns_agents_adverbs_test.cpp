// The fourth block: capitalised nouns, agent participles, adverb merges.
#include "rules_fi_en/stage12/stage12.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using stage12::CapitalisedNounsAgentsAdverbs;

// Lays out short Finnish sentences with their part-made English slots, runs the fourth block on
// the last target word and compares what it leaves behind. Words sit in odd slots and separators
// in even ones, so a three-entry list holds two words. The history carries two characters for each
// coded word, and a finished word shows up as a new or rewritten pair at its end.
TEST(StageTwelveCapitalisedNouns, NamesAndAgents) {
  // The two Helsinki cases differ in the waiting words: "in" after "in" gives "in Helsinki" and 01
  // grows to 0188, while "to" after "in" leaves the slot alone. The participle needs the genitive
  // before it: "paint" becomes "painted by", the waiting "to" does not show in the slot, and slot
  // 3 is tagged "pp".
  CheckAll({
      {.name = "a capitalised noun with the same waiting word", .source = {"talossa", " ", "Helsingiss\xE4"},
       .target = {"house", " ", "helsinki"}, .history = "01", .pending = "in", .previous_pending = "in",
       .leaves = true, .slot = "in Helsinki", .codes = "0188"},
      {.name = "another waiting word", .source = {"talossa", " ", "Helsinkiin"}, .target = {"house", " ", "Helsinki"},
       .history = "01", .pending = "to", .previous_pending = "in", .slot = "Helsinki"},
      {.name = "a name of two words", .source = {"x", " ", "Uusi"}, .target = {"x", " ", "new zealand"},
       .history = "01", .slot = "new Zealand"},
      {.name = "an agent participle", .source = {"Matin", " ", "maalaamaan", " ", "tauluun"},
       .target = {"Matti", " ", "paint"}, .history = "01", .word_class = 3, .genitive_before = 1, .pending = "to",
       .leaves = true, .slot = "painted by", .codes = "0103", .tag_at = 3, .tag_text = "pp"},
  }, CapitalisedNounsAgentsAdverbs);
}

// A merge into the word before moves ti back to 1, so "really good" ends with the single code 05
// and not 0505.
TEST(StageTwelveCapitalisedNouns, AdverbsAndWords) {
  // After "jopa" the source decides: "5", "000" are read together as 5000 and si ends at 5, but
  // "5" before "x" is taken alone, si stops at 3 and the wording turns to "as much as". "litraa"
  // changes slot 1 while slot 3 is the word in hand. "lasta" and "naista" are singular in form yet
  // must come out as plurals with class 2, with or without a numeral before them.
  CheckAll({
      {.name = "really good of a genitive", .source = {"todella", " ", "hyv\xE4n"}, .target = {"really", " ", "good"},
       .history = "05", .word_class = 5, .genitive = 1, .leaves = true, .slot = "really good", .ti = 1,
       .codes = "05", .tag_at = 1, .tag_text = "g1"},
      {.name = "litres of", .source = {"5", " ", "litraa", " ", "vett\xE4"}, .target = {"5 litres", " ", "water"},
       .history = "01", .at = 1, .at_text = "5 litres of"},
      {.name = "jopa 5 000", .source = {"jopa", " ", "5", " ", "000"}, .target = {"even"}, .slot = "even 5000",
       .si_after = 5},
      {.name = "jopa 5", .source = {"jopa", " ", "5", " ", "x"}, .target = {"even"}, .slot = "as much as 5",
       .class_after = 5, .si_after = 3},
      {.name = "ollutta", .source = {"x", " ", "ollutta"}, .target = {"x", " ", "been"}, .history = "01",
       .leaves = true, .ti = 1, .codes = "01"},
      {.name = "lasta", .source = {"viisi", " ", "lasta"}, .target = {"five", " ", "child"}, .history = "05",
       .word_class = 1, .genitive = 0, .slot = "children", .class_after = 2, .plural_after = 1},
      {.name = "naista", .source = {"naista"}, .target = {"woman"}, .slot = "women", .class_after = 2,
       .plural_after = 1},
  }, CapitalisedNounsAgentsAdverbs);
}

}  // namespace
}  // namespace parlento::test
