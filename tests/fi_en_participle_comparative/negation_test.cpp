// Merges after genitives and numbers, negation placement, fronted postpositions.
#include "rules_fi_en/participle_comparative/participle_comparative.h"
#include "tests/fi_en_participle_comparative/support.h"

namespace parlento::test {
namespace {

using namespace stage10sub;

// Checks NegationPlacementMerges, where the words of a negation must end up in the right slot and
// its code be used once. The verb's tense picks the place: before a perfect, slot 3 becomes "has
// not"; before a present verb, slot 3 is emptied and the verb's slot becomes "does not come", or
// "do not come" for a plural subject. Both turn 2978 into 298803, so a later search for 78 finds
// nothing. A pending modal takes the word instead, "could not". Merges follow the same care with
// codes: "own house" drops the 05 of "own" and returns to slot 1.
TEST(SubStageNegation, MergesAndNegation) {
  CheckAll(
      {
          {.name = "1: own and the noun in one slot, the code of own gone", .source = {"omassa", " ", "talossa"},
           .target = {"own", " ", "house"}, .history = "05", .pending = "in", .slot = "own house", .ti = 1,
           .codes = ""},
          {.name = "3: a postposition after a genitive at the start; the full stop stays",
           .source = {"talon", " ", "edess\xE4", "."}, .target = {"house", " ", "in front of"}, .history = "01",
           .tags = "g1", .word_class = 81, .leaves = true, .slot = "in front of house", .ti = 1, .codes = "88",
           .source_at = 4, .source_text = "."},
          {.name = "3: a blank after becomes a comma", .source = {"talon", " ", "edess\xE4", " ", "x"},
           .target = {"house", " ", "in front of"}, .history = "01", .tags = "g1", .word_class = 81, .leaves = true,
           .source_at = 4, .source_text = ", "},
          {.name = "4: vastaan two words on is against", .source = {"sota", " ", "x", " ", "vastaan"},
           .target = {"war"}, .si = 1, .slot = "war against", .source_at = 5, .source_text = ""},
          {.name = "5: a name in the genitive joins the word before", .source = {"talo", " ", "Virtasen"},
           .target = {"house", " ", "Virtasen"}, .history = "01", .word_class = 2, .leaves = true,
           .slot = "house Virtase", .ti = 1},
          {.name = "9: not in a slot of its own", .source = {"x", " ", "y"}, .target = {"x", " ", "not come"},
           .history = "01", .word_class = 8, .ti = 5, .codes = "0178",
           .check = [] {
             // The negation keeps the slot that "not come" was written in and gets a code of its
             // own, so history 01 becomes 0178. The 78 then starts at character 3, the same number
             // as its slot, which is how a whole-code search for 78 leads to the slot holding
             // "not". Splitting the text without adding the code would put every later code two
             // characters behind its slot.
             EXPECT_EQ(Slot(3), "not");
             // The verb moves two positions on, from 3 to 5, since position 4 belongs to a
             // separator, and the target index has to move with it. Otherwise later rules would
             // take "not" for the current word. The verb has no code yet: 0178 fills characters 1
             // to 4, so the next code appended starts at 5, in step with the slot. The case
             // expects no leave, so the verb still goes through the remaining rules.
             EXPECT_EQ(Slot(5), "come");
           }},
          {.name = "11: about and a number in one slot", .source = {"noin", " ", "20"}, .target = {"about", " ", "20"},
           .history = "05", .word_class = 5, .leaves = true, .slot = "about 20", .ti = 1, .codes = "05", .tag_at = 1,
           .tag_text = "Nu"},
          {.name = "12: the negation before a perfect is has not", .source = {"h\xE4n", " ", "ei", " ", "tehnyt"},
           .target = {"he", " ", "not", " ", "do"}, .history = "2978", .word_class = 3, .tense = 2, .leaves = true,
           .codes = "298803", .at = 3, .at_text = "has not", .tag_at = 5, .tag_text = "pp"},
          {.name = "12: don't is have not", .source = {"he", " ", "eiv\xE4t", " ", "t\xE4ll\xE4", " ", "avanneet"},
           .target = {"they", " ", "don't", " ", "here", " ", "open"}, .history = "297801", .word_class = 3,
           .tense = 2, .leaves = true, .at = 3, .at_text = "have not"},
          {.name = "13: a present verb after the negation", .source = {"h\xE4n", " ", "ei", " ", "tule"},
           .target = {"he", " ", "not", " ", "come"}, .history = "2978", .word_class = 3, .leaves = true,
           .slot = "does not come", .codes = "298803", .at = 3, .at_text = ""},
          {.name = "13: do not after a plural subject", .source = {"he", " ", "eiv\xE4t", " ", "tule"},
           .target = {"they", " ", "not", " ", "come"}, .history = "2978", .word_class = 3, .plural_subject = 1,
           .leaves = true, .slot = "do not come", .check = [] { EXPECT_EQ(SubjectPossessive.str(), "their"); }},
          {.name = "15: a plain verb at the end is finished", .source = {"x", " ", "menee"}, .target = {"x", " ", "go"},
           .history = "29", .word_class = 3, .leaves = true, .codes = "2903"},
          {.name = "15: not before the end", .source = {"x", " ", "menee", " ", "y", "."}, .target = {"x", " ", "go"},
           .history = "29", .word_class = 3, .codes = "29"},
          {.name = "19: a modal pending takes not", .source = {"ei", " ", "voisi"}, .target = {"not", " ", "x"},
           .history = "78", .pending = "could", .codes = "88", .pending_after = "could not", .at = 1, .at_text = ""},
          {.name = "22: Tullut at the start is an adjective", .source = {"Tullut"}, .target = {"become ready"},
           .word_class = 3, .tense = 2, .slot = "ready", .class_after = 5, .tense_after = 0},
      },
      NegationPlacementMerges);
}

}  // namespace
}  // namespace parlento::test
