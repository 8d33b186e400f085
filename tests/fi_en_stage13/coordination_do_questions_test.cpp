// The thirteenth block (with the joining of the next conjunct): cut-off
// compound parts, modals, numerals, pending prepositions; the last block:
// possessive joins, do-questions, perfect auxiliaries.
#include "rules_fi_en/stage13/stage13.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using stage13::CoordinationModals;
using stage13::DoQuestionsPerfects;

// Words sit at odd slots and separators at even ones, and the history strings hold two digits for
// each word. In row 3 "could" is in slot 1 and "come" in slot 5, so the verb is four slots on, and
// its 03 is appended: 0329 becomes 032903. Row 16 folds backwards: "too" and "to be big" become
// "to be too big" in slot 1, and the earlier 05 gives way to a single 88.
TEST(StageThirteenCoordination, Rules) {
  // Rows sharing a rule number pair a match with a near miss, so change them together. Rule 1
  // joins only over the cut-off "- ": it finds "home affairs" in the entry that .extra puts in the
  // buffer and moves the source index from 1 to 5, while a plain blank leaves it at 1. Rule 19
  // takes in "50" and moves to 3, but "50-60" stays for later.
  CheckAll(
      {
          {.name = "1: the second member joined over ja", .source = {"koulu", "- ", "ja", " ", "kotiasiat", "."},
           .target = {"school"}, .si = 1, .slot = "school ja home affairs", .ti = 1, .si_after = 5,
           .extra = [] { SentenceBuffer(2) = Text("\nkotiasiat{1}home affairs\r\n"); }},
          {.name = "1: after another separator nothing", .source = {"koulu", " ", "ja", " ", "koti", "."},
           .target = {"school"}, .si = 1, .slot = "school", .si_after = 1},
          {.name = "2: a modal", .source = {"x"}, .target = {"could"}, .word_class = 95, .leaves = true, .codes = "03"},
          {.name = "3: the verb four slots after a modal", .source = {"voisi", " ", "h\xE4n", " ", "tulla"},
           .target = {"could", " ", "he", " ", "come"}, .history = "0329", .word_class = 3, .leaves = true,
           .codes = "032903"},
          {.name = "5: an -ing word after a noun", .source = {"x", " ", "kiinnostava"},
           .target = {"boy", " ", "interesting"}, .history = "01", .word_class = 5, .leaves = true, .codes = "0105",
           .tag_at = 3, .tag_text = "va"},
          {.name = "13: two hundred is a numeral", .source = {"x"}, .target = {"two hundred"}, .word_class = 8,
           .tag_at = 1, .tag_text = "Nu"},
          {.name = "13: hundred alone is not", .source = {"x"}, .target = {"hundred"}, .word_class = 8, .tag_at = 1,
           .tag_text = "  "},
          {.name = "16: to be too big", .source = {"x", " ", "y"}, .target = {"too", " ", "to be big"}, .history = "05",
           .leaves = true, .slot = "to be too big", .ti = 1, .codes = "88"},
          {.name = "19: about 50", .source = {"noin", " ", "50", "."}, .target = {"About"}, .si = 1, .word_class = 8,
           .leaves = true, .slot = "About 50", .codes = "05", .tag_at = 1, .tag_text = "Nu", .si_after = 3},
          {.name = "19: not before a range", .source = {"noin", " ", "50-60", "."}, .target = {"about"}, .si = 1,
           .word_class = 8, .slot = "about", .si_after = 1},
          {.name = "25: in the house after an absorbed word", .source = {"x", " ", "talossa"},
           .target = {"x", " ", "house"}, .history = "88", .pending = "in", .leaves = true, .slot = "in the house",
           .codes = "8801", .tag_at = 3, .tag_text = "pr"},
      },
      CoordinationModals);
}

// Row 29 needs .extra to run before the block: "eat" waits in DeferredWord, the question is put
// together in slot 1 as "does the boy eat", and the word must then be emptied or it could be
// written twice. Row 14 folds "car" into slot 5 and shortens 010301 to 0103; the word is not
// finished there, so its own code is still to come.
TEST(StageThirteenDoQuestions, Rules) {
  // Tense 2 turns an earlier "was" into "had", while tense 3 turns "were" into "had been", because
  // the passive needs the extra participle. Row 12 uses up two source words that are not
  // neighbours: the index goes from 1 to 3 and the word between them is moved to 5, so that it is
  // still translated.
  CheckAll(
      {
          {.name = "2: a genitive adjective", .source = {"ison"}, .target = {"big"}, .word_class = 5, .genitive = 1,
           .leaves = true, .codes = "05", .tag_at = 1, .tag_text = "g1"},
          {.name = "3: a participle", .source = {"x", " ", "tehty"}, .target = {"boy", " ", "walk"}, .history = "01",
           .word_class = 3, .tense = 3, .leaves = true, .slot = "walked", .codes = "0103"},
          {.name = "6: in the boy car", .source = {"pojan", " ", "autossa"}, .target = {"boy", " ", "car"},
           .history = "01", .tags = "g1", .pending = "in", .leaves = true, .slot = "in the boy car", .ti = 1},
          {.name = "12: give forgiveness", .source = {"antaa", " ", "h\xE4nelle", " ", "anteeksi"}, .target = {"give"},
           .si = 1, .word_class = 3, .si_after = 3, .source_at = 5, .source_text = "h\xE4nelle"},
          {.name = "13: the boy sings", .source = {"poika", " ", "laulaa"}, .target = {"boy", " ", "sing"},
           .history = "01", .word_class = 3, .leaves = true, .slot = "sings", .codes = "0103"},
          {.name = "14: saw the boy's car", .source = {"x", " ", "n\xE4ki", " ", "pojan", " ", "auton"},
           .target = {"man", " ", "saw", " ", "boy", " ", "car"}, .history = "010301", .tags = "    g1",
           .slot = "boy's car", .ti = 5, .codes = "0103"},
          {.name = "29: does the boy eat", .source = {"x", " ", "poika"}, .target = {"do", " ", "boy"}, .history = "03",
           .word_class = 1, .looked_up = "z", .leaves = true, .slot = "does the boy eat", .ti = 1, .codes = "03",
           .extra = [] { DeferredWord = "eat"; }, .check = [] { EXPECT_EQ(DeferredWord.str(), ""); }},
          {.name = "34: were: had been", .source = {"a", " ", "b", " ", "c"}, .target = {"were", " ", "x", " ", "do"},
           .history = "9588", .word_class = 3, .tense = 3, .pending = "by", .at = 1, .at_text = "had been"},
          {.name = "35: was before a perfect: had", .source = {"x", " ", "y"}, .target = {"was", " ", "do"},
           .history = "95", .word_class = 3, .tense = 2, .at = 1, .at_text = "had"},
      },
      DoQuestionsPerfects);
}

}  // namespace
}  // namespace parlento::test
