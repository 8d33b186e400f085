// Progressives, infinitives and agreement (rules 28 to 51).
#include "rules_fi_en/participle_comparative/participle_comparative.h"
#include "tests/fi_en_participle_comparative/support.h"

namespace parlento::test {
namespace {

using namespace stage10sub;

// Feeds ProgressiveInfinitiveAgreement verbs whose English form depends on what stands before
// them, and checks the form chosen and whether the word is finished. The deciding facts come from
// the history codes, the subject's number, the separator and the ending of the Finnish word, so
// rows with similar English differ in just one of these. The second test covers the rules that
// join slots or correct earlier ones, where the codes have to follow the words that move.
TEST(SubStageProgressive, ProgressivesAndInfinitives) {
  // The number of "is" or "are" comes from plural_subject and not from the verb's own plural flag:
  // "now child play" has plural 1 and still gives "is playing", with 03 added to 0501. In the row
  // with "jo" the adverb at token 5 is used up as well, so the source index ends there. Rule 29 is
  // the opposite case: "saa" ends in -aa after a genitive, so its plural flag is cleared to 0 and
  // the word goes on unfinished. Rule 34 must also leave tense 2, to agree with the participle
  // "opened".
  CheckAll(
      {
          {.name = "30: a plural verb after a noun is a progressive", .source = {"nyt", " ", "lapsi", " ", "leikkii"},
           .target = {"now", " ", "child", " ", "play"}, .history = "0501", .word_class = 3, .plural = 1,
           .leaves = true, .slot = "is playing", .codes = "050103", .check = DoneIs(1)},
          {.name = "30: with the aspect adverb and a plural subject", .source = {"lapset", " ", "leikkiv\xE4t", " ", "jo"},
           .target = {"children", " ", "play"}, .history = "01", .word_class = 3, .plural = 1, .plural_subject = 1,
           .leaves = true, .slot = "are already playing", .si_after = 5},
          {.name = "29: a verb in -aa after a genitive is not plural", .source = {"talon", " ", "saa"},
           .target = {"house", " ", "get"}, .history = "01", .word_class = 3, .plural = 1, .genitive_before = 1,
           .codes = "01", .plural_after = 0},
          {.name = "31: after an absorbed word, a plural subject", .source = {"x", " ", "leikkiv\xE4t"},
           .target = {"x", " ", "play"}, .history = "88", .word_class = 3, .plural = 1, .plural_subject = 1,
           .leaves = true, .slot = "are playing"},
          {.name = "32: a plain verb after a 's phrase takes to", .source = {"Matin", " ", "menn\xE4"},
           .target = {"Matti's turn", " ", "go"}, .word_class = 3, .leaves = true, .slot = "to go"},
          {.name = "34: can be and a verb: the participle", .source = {"voidaan", " ", "tehd\xE4"},
           .target = {"can be", " ", "open"}, .word_class = 3, .leaves = true, .slot = "opened", .tense_after = 2},
          {.name = "36: a verb in -vat is finished with their", .source = {"asuvat"}, .target = {"live"},
           .word_class = 3, .leaves = true, .codes = "03",
           .check = [] { EXPECT_EQ(SubjectPossessive.str(), "their"); }},
          {.name = "45: a plain verb after he can", .source = {"h\xE4n", " ", "tehd\xE4"},
           .target = {"he can", " ", "do"}, .history = "01", .word_class = 3, .leaves = true, .codes = "0103"},
          {.name = "33: a plural verb after a comma takes its -s form", .source = {"x", ", ", "menee"},
           .target = {"x", ", ", "go"}, .history = "05", .word_class = 3, .plural = 1, .leaves = true, .codes = "0503"},
          {.name = "47: after other punctuation too", .source = {"x", "; ", "menee"}, .target = {"x", "; ", "go"},
           .history = "05", .word_class = 3, .plural = 1, .leaves = true, .codes = "0503"},
      },
      ProgressiveInfinitiveAgreement);
}

// Leaving the rules and finishing the word are two different results here: in row 38 the call
// leaves while the done flag is still 0, which DoneIs(0) pins down.
TEST(SubStageProgressive, MergesAndAgreement) {
  // In row 38 the noun moves from slot 5 into slot 1, between "perhaps" and "is"; slot 3 is
  // emptied and becomes current, and its code is dropped, so 9588 shrinks to 88. Row 43 folds five
  // slots into one: "in house", "and" and "car" become slot 1, and 0188 shrinks to 01. Row 39
  // changes a code in place, 0505 to 0501, and blanks the g1 tag of slot 3. The two rows of rule
  // 46 have much the same English; the Finnish word decides, so "helsinkiläinen" loses "resident"
  // and "asukkaat" keeps "residents".
  CheckAll(
      {
          {.name = "35: a capitalised genitive after an absorbed word is the noun",
           .source = {"n\xE4kee", " ", "x", " ", "auto"}, .target = {"sees", " ", "Matti", " ", "car"},
           .history = "0388", .tags = "  g1", .codes = "8801"},
          {.name = "38: perhaps is put around the noun; the emptied slot loses its code",
           .source = {"on", " ", "ehk\xE4", " ", "talo"}, .target = {"is", " ", "perhaps", " ", "house"},
           .history = "9588", .leaves = true, .slot = "", .ti = 3, .codes = "88", .at = 1,
           .at_text = "perhaps the house is", .check = DoneIs(0)},
          {.name = "39: a plain verb after a 's phrase makes it a noun again",
           .source = {"x", " ", "auto", " ", "menee"}, .target = {"x", " ", "Matti's car", " ", "go"},
           .history = "0505", .tags = "  g1", .word_class = 3, .plural = 1, .genitive_before = 1, .looked_up = "menee",
           .codes = "0501", .tag_at = 3, .tag_text = "  "},
          {.name = "43: and between two nouns with the same preposition",
           .source = {"talossa", " ", "ja", " ", "autossa"}, .target = {"in house", " ", "and", " ", "car"},
           .history = "0188", .pending = "in", .leaves = true, .slot = "in house and car", .ti = 1, .codes = "01"},
          {.name = "44: is after a plural subject is are", .source = {"x"}, .target = {"is big"},
           .plural_subject = 1, .slot = "are big"},
          {.name = "46: resident goes from the noun before", .source = {"helsinkil\xE4inen", " ", "talo"},
           .target = {"Helsinki resident", " ", "house"}, .at = 1, .at_text = "Helsinki"},
          {.name = "46: residents stay after a form of asua", .source = {"asukkaat", " ", "talo"},
           .target = {"city residents", " ", "house"}, .at = 1, .at_text = "city residents"},
          {.name = "49: a bare noun between a verb and a ready phrase takes its article",
           .source = {"n\xE4kee", " ", "kissan", " ", "nyt"}, .target = {"sees", " ", "cat", " ", "now"},
           .history = "0301", .word_class = 8, .genitive_before = 1, .at = 3, .at_text = "the cat"},
          {.name = "51: to be after a verb and a genitive is finished",
           .source = {"n\xE4kee", " ", "talon", " ", "olevan"}, .target = {"sees", " ", "house", " ", "to be big"},
           .history = "0301", .genitive_before = 1, .leaves = true, .codes = "030188"},
      },
      ProgressiveInfinitiveAgreement);
}

}  // namespace
}  // namespace parlento::test
