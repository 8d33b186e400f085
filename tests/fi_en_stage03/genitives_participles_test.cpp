// The last block of the third stage: genitive merges, prepositional
// nouns, repairs, participle clauses and negated verbs.
#include "rules_fi_en/stage03/stage03.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using namespace stage03;

// Checks how the GenitiveMergesParticiples block folds the current word into an earlier slot, or
// corrects an earlier slot once the current word shows what was meant. A merge is visible as a
// target index that falls from 3 to 1: "boys" and "house" become "house of the boys", the code
// turns to 88 and the g1 tag is blanked. The same layout with the capitalised "Virtasten" must
// stay at 3. Corrections reach further back, as when "done" in slot 5 turns "is not" in slot 1
// into "has not". The second test adds phrase codes, repaired glosses and negated verbs, where one
// negation must be used once only.
TEST(GenitiveMergeBlock, MergesAndAuxiliaries) {
  CheckAll({
      {.name = "noun after a plural genitive", .source = {"poikien", " ", "talo"}, .target = {"boys", " ", "house"},
       .history = "01", .tags = "g1", .plural_subject = 1, .leaves = true, .slot = "house of the boys", .ti = 1,
       .codes = "88", .tag_at = 1, .tag_text = "  "},
      {.name = "a capitalised genitive is not merged", .source = {"Virtasten", " ", "talo"},
       .target = {"Virtanens", " ", "house"}, .history = "01", .tags = "g1", .plural_subject = 1, .slot = "house",
       .ti = 3},
      {.name = "verb as typed after a verb", .source = {"haluaa", " ", "mennä"_cp}, .target = {"wants", " ", "go"},
       .history = "03", .word_class = 3, .leaves = true, .slot = "wants to go", .ti = 1, .codes = "03"},
      {.name = "singular genitive after a noun goes on with its code", .source = {"talo", " ", "kaupungin"},
       .target = {"house", " ", "city"}, .history = "01", .genitive = 1, .looked_up = "kaupunki", .slot = "city",
       .codes = "0101", .tag_at = 3, .tag_text = "g1"},
      {.name = "plural genitive after a noun is finished", .source = {"talo", " ", "kaupunkien"},
       .target = {"house", " ", "city"}, .history = "01", .plural = 1, .genitive = 1, .looked_up = "kaupunki",
       .leaves = true, .slot = "cities", .codes = "0101"},
      {.name = "the first auxiliary before a perfect", .source = {"ei", " ", "poika", " ", "tehnyt"},
       .target = {"is not", " ", "boy", " ", "done"}, .history = "9501", .word_class = 3, .tense = 2,
       .at = 1, .at_text = "has not"},
      {.name = "such for näin opening the sentence", .source = {"Näin"_cp, " ", "talo"}, .target = {"Such", " ", "house"},
       .history = "05", .at = 1, .at_text = "This is how"},
      {.name = "such for sellainen stays", .source = {"Sellainen", " ", "talo"}, .target = {"Such", " ", "house"},
       .history = "05", .at = 1, .at_text = "Such"},
      {.name = "capitalised genitive after a capitalised word", .source = {"Suomen", " ", "Pankin"},
       .target = {"Finland", " ", "Bank"}, .history = "01", .genitive = 1, .leaves = true, .slot = "Finland Bank",
       .ti = 1, .codes = "0101", .tag_at = 1, .tag_text = "g1"},
      {.name = "abbreviation in parentheses", .source = {"järjestö"_cp, " (", "yk", ") "},
       .target = {"organisation", " (", "un"}, .history = "01", .leaves = true, .slot = "organisation (UN)",
       .ti = 1, .codes = "01", .check = [] { EXPECT_EQ(S(4).get().str(), " "); }},
      {.name = "a name in both lists gives her", .source = {"Kai"}, .target = {"Kai"}, .word_class = 2,
       .extra = [] {
         // The name lists are global strings, written in lower case with a blank on both sides of
         // the name, while the word in the row is "Kai" with a capital, so the match cannot depend
         // on case. Putting the name in both lists makes the outcome a question of precedence, and
         // the expected "her" fixes it: the female list decides. Changing the order in which the
         // block consults the lists could break this row.
         FinnishMaleNames = " kai ";
         FinnishFemaleNames = " kai ";
       },
       .check = [] { EXPECT_EQ(SubjectPossessive.str(), "her"); }},
  }, GenitiveMergesParticiples);
}

// The negated rows show how "not" is used up. With "not" in slot 1 and "can be" in slot 5, the
// verb slot becomes "can not be", slot 1 is emptied and code 78 becomes 88, so that the word is
// neither printed twice nor applied again. The negated perfect does the same, giving "has not
// painted" and the tag pp. When slot 1 already reads "has not", it keeps its code 95 and the verb
// adds only "been painted", which takes 9588 to 958803. A plural subject selects "do not" rather
// than "does not". "YK" in capitals restores "UN" from the gloss "un".
TEST(GenitiveMergeBlock, PhrasesRepairsAndVerbs) {
  CheckAll({
      {.name = "prepositional phrase after an absorbed word", .source = {"talo", " ", "ja", " ", "talossa"},
       .target = {"house", " ", "and", " ", "in the house"}, .history = "0188", .word_class = 9, .leaves = true,
       .codes = "018801", .tag_at = 5, .tag_text = "pr"},
      {.name = "an all-capital word", .source = {"talo", " ", "YK"}, .target = {"house", " ", "un"}, .history = "03",
       .word_class = 8, .slot = "UN"},
      {.name = "eli left as it is", .source = {"eli"}, .target = {"eli"}, .word_class = 8, .slot = "in order to",
       .class_after = 8},
      {.name = "participle after has not", .source = {"ei", " ", "ole", " ", "tehty"},
       .target = {"has not", " ", "", " ", "paint"}, .history = "9588", .word_class = 3, .tense = 3, .leaves = true,
       .slot = "been painted", .codes = "958803"},
      {.name = "simple past", .source = {"poika", " ", "käveli"_cp}, .target = {"boy", " ", "walk"}, .history = "01",
       .word_class = 3, .tense = 1, .looked_up = "kävellä"_cp, .leaves = true, .slot = "walked", .codes = "0103",
       .tag_at = 3, .tag_text = "pt"},
      {.name = "noun gloss that opens with a preposition", .source = {"kotona"}, .target = {"at home"},
       .class_after = 9},
      {.name = "partitive singular", .source = {"maata"}, .target = {"land"}, .plural = 1, .looked_up = "maa",
       .plural_after = 0},
      {.name = "ordered without a negation", .source = {"määräsi"_cp}, .target = {"ordered"}, .word_class = 8,
       .leaves = true, .codes = "03", .tag_at = 1, .tag_text = "pt"},
      {.name = "not be after a negation is not negated again", .source = {"ei", " ", "voi", " ", "olla"},
       .target = {"not", " ", "", " ", "can be"}, .history = "7888", .word_class = 3, .slot = "can not be",
       .codes = "8888", .at = 1, .at_text = ""},
      {.name = "negated perfect", .source = {"ei", " ", "maalannut"}, .target = {"not", " ", "paint"}, .history = "78",
       .word_class = 3, .tense = 2, .leaves = true, .slot = "has not painted", .codes = "8803", .at = 1, .at_text = "",
       .tag_at = 3, .tag_text = "pp"},
      {.name = "negated present with a plural subject", .source = {"eivät"_cp, " ", "tee"}, .target = {"not", " ", "do"},
       .history = "78", .word_class = 3, .plural_subject = 1, .leaves = true, .slot = "do not do", .codes = "8803"},
  }, GenitiveMergesParticiples);
}

}  // namespace
}  // namespace parlento::test
