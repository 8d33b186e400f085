// Infinitives, copula agreement and comparatives with "than".
#include "rules_fi_en/participle_comparative/participle_comparative.h"
#include "tests/fi_en_participle_comparative/support.h"

namespace parlento::test {
namespace {

using namespace stage10sub;

// History and tags take two characters for each word, and the history may stop before the current
// word, whose code is then appended: "01" with class 3 becomes "0103" in rule 1a. Some rules have
// a second row that marks their limit: "1995" gets a comma in slot 2 and code "88", while "95"
// keeps "05". In rule 14 three words merge into slot 1 as "man lived in house", so "now" moves up
// from slot 7 to slot 3.
TEST(SubStageComparatives, Rules) {
  // Each row names just the fields it needs, and these must stay in the order in which the case
  // type declares them, as designated initialisers require. A check function covers what the
  // fields do not, such as a second slot or only the end of a text. Rule 3 compares the last 8
  // characters, the length of " teacher", and so leaves the article itself open; a changed word
  // needs a changed number.
  CheckAll(
      {
          {.name = "1a: a plain verb after an adjective in -ton", .source = {"rahaton", " ", "ostaa"},
           .target = {"penniless", " ", "buy"}, .history = "01", .word_class = 3, .leaves = true, .slot = "to buy",
           .codes = "0103"},
          {.name = "2: a four-figure number before a noun takes a comma", .source = {"1995", " ", "talo"},
           .target = {"1995", " ", "house"}, .history = "05", .tags = "Nu", .codes = "88", .tag_at = 1,
           .tag_text = "  ", .check = [] { EXPECT_EQ(Slot(2), ", "); }},
          {.name = "2: not a two-figure one", .source = {"95", " ", "talo"}, .target = {"95", " ", "house"},
           .history = "05", .tags = "Nu", .codes = "05"},
          {.name = "3: a noun after a copula at the end takes its article", .source = {"on", " ", "opettaja", "."},
           .target = {"is", " ", "teacher"}, .history = "95", .leaves = true, .codes = "9501",
           .check = [] { EXPECT_EQ(Slot(3).substr(Slot(3).size() - 8), " teacher"); }},
          {.name = "4: be after a noun is is", .source = {"talo", " ", "olla"}, .target = {"house", " ", "be ready"},
           .history = "01", .word_class = 3, .leaves = true, .slot = "is ready", .codes = "0103"},
          {.name = "4: only the leading be", .source = {"talo", " ", "olla"},
           .target = {"house", " ", "be able to be here"}, .history = "01", .word_class = 3, .leaves = true,
           .slot = "is able to be here"},
          {.name = "11: is before a perfect is has, is not stays", .source = {"x", " ", "y"},
           .target = {"is", " ", "done"}, .word_class = 3, .tense = 2, .at = 1, .at_text = "has"},
          {.name = "11: is not stays", .source = {"x", " ", "y"}, .target = {"is not", " ", "done"}, .word_class = 3,
           .tense = 2, .at = 1, .at_text = "is not"},
          {.name = "14: a fronted prepositional phrase goes last",
           .source = {"talossa", " ", "asui", " ", "mies", " ", "x"},
           .target = {"in house", " ", "lived", " ", "man", " ", "now"}, .history = "010301", .tags = "prpt  ",
           .word_class = 8, .ti = 3, .codes = "88", .at = 1, .at_text = "man lived in house",
           .check = [] { EXPECT_EQ(Slot(3), "now"); }},
          {.name = "16: asti after a noun that took to is dropped", .source = {"kotiin", " ", "asti"},
           .target = {"home", " ", "until"}, .history = "01", .previous_pending = "to", .leaves = true, .ti = 1,
           .codes = "01"},
          {.name = "20: a preposition before a weekday", .source = {"maanantaina"}, .target = {"monday"},
           .pending = "on", .leaves = true, .slot = "on Monday", .codes = "01", .tag_at = 1, .tag_text = "pr"},
      },
      ComparativesThan);
}

// In the first 23b row "taller" in slot 5 joins "his father" in slot 3, so the target index falls
// to 3 and the history shrinks from "9501" to "95". The second row differs only in ending with a
// blank where the first has a full stop, and there nothing is joined. In rule 24 the genitive
// moves in front of the preposition tagged "pr": "to" and "house" end up as " house to", whose 9
// characters are the tail compared.
TEST(SubStageComparatives, ThanJoinsTheWordBefore) {
  // The joined slot keeps one code: the noun's goes, the chain end appends
  // the comparative's.
  CheckAll(
      {
          {.name = "23b: taller than his father", .source = {"on", " ", "is\xE4\xE4ns\xE4", " ", "pidempi", "."},
           .target = {"is", " ", "his father", " ", "taller"}, .history = "9501", .word_class = 5, .leaves = true,
           .slot = "taller than his father", .ti = 3, .codes = "95", .check = DoneIs(0)},
          {.name = "23b: not before a blank", .source = {"on", " ", "is\xE4\xE4ns\xE4", " ", "pidempi", " "},
           .target = {"is", " ", "his father", " ", "taller"}, .history = "9501", .word_class = 5, .slot = "taller",
           .ti = 5},
          {.name = "23a: earlier", .source = {"x", " ", "aiempi"}, .target = {"earlier", " ", "later"},
           .history = "05", .word_class = 5, .leaves = true, .slot = "later than earlier", .codes = ""},
          {.name = "23c: faster than the cat", .source = {"kissaa", " ", "nopeammin", "."},
           .target = {"cat", " ", "faster"}, .history = "01", .word_class = 5, .leaves = true,
           .slot = "faster than cat"},
          {.name = "24: a genitive closing a prepositional phrase", .source = {"menee", " ", "luo", " ", "talon", "."},
           .target = {"goes", " ", "to", " ", "house"}, .history = "0301", .tags = "  pr", .genitive = 1,
           .leaves = true, .ti = 3, .check = [] { EXPECT_EQ(Slot(3).substr(Slot(3).size() - 9), " house to"); }},
      },
      ComparativesThan);
}

}  // namespace
}  // namespace parlento::test
