// The second block: capitalised nouns, fixed renderings, "ja" verb pairs,
// slot merges.
#include "rules_fi_en/stage13/stage13.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using stage13::CapitalisedNounsVerbPairs;

// Several rules here hang on the separator next to the word, so the cases come in pairs that
// differ in little else. "5" before a comma is finished with "05", while before a blank it gets no
// code and the block does not leave. "away not" is split after a comma and left whole after a
// blank. A pending word blocks the rule for capitalised nouns in the same way.
TEST(StageThirteenVerbPairs, Rules) {
  // Splitting "away not" in slot 3 leaves "away" there, puts a blank in slot 4 and "not " in slot
  // 5, so the target index moves from 3 to 5. Two codes are added to "03", "88" for the phrase and
  // "78" for the negation, which gives "038878"; with one code fewer, history and slots would no
  // longer match. In "walk by" the ending goes on the first word, not at the end of the slot.
  CheckAll(
      {
          {.name = "1: a capitalised noun after a verb", .source = {"n\xE4ki", " ", "Matin"},
           .target = {"saw", " ", "Matti"}, .history = "03", .leaves = true, .codes = "0301"},
          {.name = "1: not with a pending word", .source = {"n\xE4ki", " ", "Matissa"}, .target = {"saw", " ", "Matti"},
           .history = "03", .pending = "in", .codes = "03"},
          {.name = "2: a number opening the sentence before a comma", .source = {"5", ", ", "x"}, .target = {"5"},
           .word_class = 5, .leaves = true, .codes = "05"},
          {.name = "2: not before a blank", .source = {"5", " ", "x"}, .target = {"5"}, .word_class = 5, .codes = ""},
          {.name = "4: on is is", .source = {"on"}, .target = {"on"}, .word_class = 9, .slot = "is", .class_after = 95},
          {.name = "5: Central and", .source = {"keski", "- ", "ja", " ", "y"}, .target = {"middle"}, .si = 1,
           .word_class = 1, .slot = "Central and", .class_after = 5, .tag_at = 1, .tag_text = "g1", .si_after = 3},
          {.name = "12: the phrase, then not", .source = {"x", ", ", "y"}, .target = {"went", ", ", "away not"},
           .history = "03", .word_class = 8, .leaves = true, .slot = "not ", .ti = 5, .codes = "038878", .at = 3,
           .at_text = "away", .check = [] { EXPECT_EQ(Slot(4), " "); }},
          {.name = "12: after a blank nothing", .source = {"x", " ", "y"}, .target = {"went", " ", "away not"},
           .history = "03", .word_class = 8, .slot = "away not", .ti = 3},
          {.name = "15: two number words in one slot", .source = {"x", " ", "y"}, .target = {"two", " ", "hundred"},
           .history = "05", .tags = "g1", .word_class = 5, .genitive = 1, .leaves = true, .slot = "two hundred",
           .ti = 1, .codes = "05"},
          {.name = "16: walked by", .source = {"x"}, .target = {"walk by"}, .word_class = 3, .tense = 2, .leaves = true,
           .slot = "walked by", .codes = "03", .tag_at = 1, .tag_text = "pp"},
          {.name = "18: the capital of Finland", .source = {"x", " ", "Suomen", " ", "p\xE4\xE4kaupunki"},
           .target = {"x", " ", "Finland", " ", "capital"}, .history = "8801", .tags = "  g1", .leaves = true,
           .slot = "Finland capital", .ti = 3, .codes = "8888"},
          {.name = "20: a numeral and its adjective", .source = {"x", " ", "y"}, .target = {"three", " ", "big"},
           .history = "05", .tags = "Nu", .word_class = 5, .leaves = true, .slot = "three big", .ti = 1},
          {.name = "22: there is on the table at the end", .source = {"p\xF6yd\xE4ll\xE4", " ", "on", "."},
           .target = {"table", " ", "is"}, .history = "01", .word_class = 95, .previous_pending = "on", .leaves = true,
           .slot = "there is table", .ti = 1},
      },
      CapitalisedNounsVerbPairs);
}

// 14: "Poika syö ja juo": both verbs in the first verb's slot, one code.
TEST(StageThirteenVerbPairs, TwoVerbsJoinedWithJa) {
  // The entry put into the sentence buffer has the form word, class in braces, gloss, so "juo" is
  // found as a verb of class 3. The source index then ends at 7, past "ja" and "juo", and neither
  // is translated again. With "zzqx" nothing is found: the index stays at 3, so "ja" is still to
  // come, yet the first verb is finished with "03" all the same.
  CheckAll(
      {
          {.name = "the second verb found", .source = {"poika", " ", "sy\xF6", " ", "ja", " ", "juo", "."},
           .target = {"boy", " ", "eat"}, .history = "01", .word_class = 3, .leaves = true, .ti = 3, .codes = "0103",
           .si_after = 7, .extra = [] { SentenceBuffer(2) = Text("\njuo{3}drink\r\n"); },
           .check = [] { EXPECT_NE(Slot(3).find(" and drink"), std::string::npos); }},
          {.name = "the second verb not found", .source = {"poika", " ", "sy\xF6", " ", "ja", " ", "zzqx", "."},
           .target = {"boy", " ", "eat"}, .history = "01", .word_class = 3, .leaves = true, .ti = 3, .codes = "0103",
           .si_after = 3},
      },
      CapitalisedNounsVerbPairs);
}

}  // namespace
}  // namespace parlento::test
