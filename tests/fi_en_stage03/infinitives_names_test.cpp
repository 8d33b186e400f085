// Infinitives, names, phrase merges and absorbed codes.
#include "rules_fi_en/stage03/stage03.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using stage03::InfinitivesNamesMerges;

// Checks how the InfinitivesNamesMerges block picks a verb's English form, joins words to earlier
// slots and settles the codes that later words look back on. The preceding code steers the verb:
// after 95, 03 or 88 "do" becomes "to do", but after "cannot" it stays bare, and a wanted -ing
// form also suppresses "to". A finished word adds its two-character code, as when 95 grows to
// 9503. A genitive participle instead goes on as a modifier, with class 5, tense 0 and no code
// yet. The other tests cover merges, single words, and titles before names.
TEST(StageThreeInfinitives, VerbForms) {
  CheckAll({
      {.name = "simple past", .source = {"avasi"}, .target = {"open"}, .word_class = 3, .tense = 1,
       .looked_up = "avata", .leaves = true, .slot = "opened", .codes = "03", .tag_at = 1, .tag_text = "pt"},
      {.name = "no simple past after a negation", .source = {"ei", " ", "avasi"}, .target = {"not", " ", "open"},
       .history = "78", .word_class = 3, .tense = 1, .looked_up = "avata", .slot = "open"},
      {.name = "is not to do", .source = {"ei", " ", "tehdä"_cp}, .target = {"is not", " ", "do"}, .history = "95",
       .word_class = 3, .leaves = true, .slot = "to do", .codes = "9503"},
      {.name = "to after a verb", .source = {"haluaa", " ", "tehdä"_cp}, .target = {"wants", " ", "do"},
       .history = "03", .word_class = 3, .leaves = true, .slot = "to do", .codes = "0303"},
      {.name = "no to for a wanted -ing form", .source = {"haluaa", " ", "tehdä"_cp}, .target = {"wants", " ", "do"},
       .history = "03", .word_class = 3, .ing = 1, .slot = "do"},
      {.name = "to after an absorbed word", .source = {"on", " ", "tehdä"_cp}, .target = {"x", " ", "do"},
       .history = "88", .word_class = 3, .leaves = true, .slot = "to do", .codes = "8803"},
      {.name = "cannot", .source = {"ei", " ", "voi", " ", "tehdä"_cp}, .target = {"x", " ", "cannot", " ", "do"},
       .history = "0178", .word_class = 3, .leaves = true, .slot = "do", .codes = "017803"},
      {.name = "genitive participle is a modifier", .source = {"avatun"}, .target = {"open"}, .word_class = 3,
       .tense = 3, .genitive = 1, .looked_up = "avata", .slot = "opened", .codes = "", .class_after = 5,
       .tag_at = 1, .tag_text = "pp", .tense_after = 0},
  }, InfinitivesNamesMerges);
}

// Most merges pull the current word back one word, so the target index falls by 2. "to be big" and
// "to be red" share a single "to be", and "five million" stays one number under one code 05. "over
// ten" drops the 90 from 0190 because its slot is taken over by the word still being worked on. "i
// am" goes the other way: "i" stays in slot 1 under code 29 and "am" opens slot 3. In "and garden"
// the phrase in slot 1 opens with "with", so that replaces the pending "on".
TEST(StageThreeInfinitives, Merges) {
  CheckAll({
      {.name = "two genitive modifiers", .source = {"ison", " ", "kauniin"}, .target = {"big", " ", "beautiful"},
       .history = "05", .tags = "g1", .word_class = 5, .genitive = 1, .leaves = true, .slot = "big beautiful", .ti = 1},
      {.name = "two to be phrases", .source = {"olla", " ", "olla"}, .target = {"to be big", " ", "to be red"},
       .history = "01", .word_class = 9, .leaves = true, .slot = "to be big red", .ti = 1},
      {.name = "million after a numeral", .source = {"viisi", " ", "miljoonaa"}, .target = {"five", " ", "million"},
       .history = "05", .word_class = 5, .looked_up = "x", .leaves = true, .slot = "five million", .ti = 1,
       .codes = "05"},
      {.name = "word after over", .source = {"a", " ", "yli", " ", "kymmenessä"_cp},
       .target = {"a", " ", "over", " ", "ten"}, .history = "0190", .word_class = 5, .pending = "in",
       .slot = "over ten", .ti = 3, .codes = "01"},
      {.name = "genitive after a hyphen", .source = {"Helsinki", " -", "Tampereen"}, .target = {"Helsinki", " -", "Tampere"},
       .history = "01", .word_class = 2, .genitive = 1, .leaves = true, .slot = "Helsinki Tampere", .ti = 1,
       .tag_at = 1, .tag_text = "g1"},
      {.name = "i am split", .source = {"olen"}, .target = {"i am"}, .word_class = 95, .looked_up = "olla",
       .slot = "am", .ti = 3, .codes = "29", .class_after = 95, .at = 1, .at_text = "i"},
      {.name = "second word moved to the front", .source = {"Talossa", " ", "koira"}, .target = {"in the house", " ", "dog"},
       .history = "01", .tags = "pr", .looked_up = "x", .leaves = true, .slot = "dog in the house", .ti = 1,
       .codes = "88"},
      {.name = "will with probably", .source = {"todennäköisesti"_cp, " ", "tulevat"}, .target = {"probably", " ", "come"},
       .history = "05", .word_class = 3, .plural = 1, .looked_up = "x", .leaves = true, .slot = "will probably come",
       .ti = 1, .codes = "88"},
      {.name = "and after with", .source = {"a", " ", "ja", " ", "b"}, .target = {"with the house", " ", "and", " ", "garden"},
       .history = "0188", .pending = "on", .looked_up = "x", .slot = "and garden", .ti = 3, .codes = "01",
       .pending_after = "with"},
      {.name = "different before an adjective", .source = {"eri", " ", "suuri"}, .target = {"different", " ", "big"},
       .history = "05", .word_class = 5, .looked_up = "x", .slot = "different big", .ti = 1, .codes = ""},
  }, InfinitivesNamesMerges);
}

// Small conditions decide these rows. "what" becomes "the" before "faster", but not when the
// sentence ends in "?", nor when the source index is 1 and no source word stands before. "over"
// counts as a number word before "20" but not before "05", which starts with a zero. A comma after
// "not" or "is" closes it, changing 78 or 95 to 88. "demonstrate" covers both Finnish words, so
// "mieltä" in source slot 5 must be blanked or it would be translated a second time.
TEST(StageThreeInfinitives, WordsAndCodes) {
  CheckAll({
      {.name = "the more", .source = {"mitä"_cp, " ", "nopeammin"}, .target = {"what", " ", "faster"}, .word_class = 5,
       .looked_up = "x", .at = 1, .at_text = "the"},
      {.name = "not in a question", .source = {"mitä"_cp, " ", "nopeammin", "?"}, .target = {"what", " ", "faster"},
       .word_class = 5, .looked_up = "x", .at = 1, .at_text = "what"},
      // No word stands before the first: the slot before keeps its word.
      {.name = "first source word", .source = {"nopeammin"}, .target = {"x", " ", "faster"}, .si = 1,
       .word_class = 5, .looked_up = "x", .at = 1, .at_text = "x"},
      {.name = "over before a number", .source = {"yli", " ", "20"}, .target = {"over"}, .word_class = 8,
       .leaves = true, .codes = "05"},
      {.name = "over before 05", .source = {"yli", " ", "05"}, .target = {"over"}, .word_class = 8, .codes = ""},
      {.name = "negation after a comma", .source = {"a", " ", "ei", ", ", "b"}, .target = {"a", " ", "not", ", ", "b"},
       .history = "0178", .word_class = 8, .codes = "0188"},
      {.name = "copula after a comma", .source = {"a", " ", "on", ", ", "b"}, .target = {"a", " ", "is", ", ", "b"},
       .history = "0195", .word_class = 8, .codes = "0188"},
      {.name = "indicate with mieltä", .source = {"osoittaa", " ", "x", " ", "mieltä"_cp}, .target = {"indicate"},
       .word_class = 8, .slot = "demonstrate", .source_at = 5, .source_text = ""},
      {.name = "could is an auxiliary", .source = {"voisi"}, .target = {"could"}, .word_class = 8, .looked_up = "x",
       .class_after = 95},
      {.name = "number word", .source = {"viisi"}, .target = {"five"}, .word_class = 1, .looked_up = "x",
       .class_after = 5},
      {.name = "nominative plural", .source = {"talot"}, .target = {"houses"}, .looked_up = "talo", .plural_after = 1},
      {.name = "johon", .source = {"johon"}, .target = {"to which"}, .word_class = 8, .leaves = true, .codes = "88"},
      {.name = "past after a noun", .source = {"aika", " ", "ohi"}, .target = {"time", " ", "past"}, .history = "01",
       .word_class = 8, .leaves = true, .slot = "is past", .codes = "0188"},
      {.name = "to be phrase after a plain word", .source = {"talo", " ", "olla"}, .target = {"house", " ", "to be big"},
       .history = "05", .word_class = 8, .leaves = true, .codes = "0501"},
      {.name = "to be phrase after a genitive", .source = {"talon", " ", "olla"}, .target = {"house", " ", "to be big"},
       .history = "05", .tags = "g1", .word_class = 8, .leaves = true, .slot = "to be house big", .ti = 1,
       .codes = "88"},
      {.name = "after a closing bracket", .source = {"a", " )", "b"}, .target = {"a", " ) ", "b"}, .history = "01",
       .word_class = 8, .codes = "88"},
      {.name = "amount", .source = {"a", " ", "määrä"_cp}, .target = {"x", " ", "amount"}, .history = "01",
       .slot = "amount of", .class_after = 81},
      {.name = "lippu after a name", .source = {"Suomen", " ", "lippu"}, .target = {"Finland"}, .word_class = 2,
       .looked_up = "x", .slot = "Finland flag", .si_after = 3},
  }, InfinitivesNamesMerges);
}

// The name is taken together with its title: the source index moves from 1 to 3, past "Niinistö",
// and the pair gets a single code 01, so later rules see one noun. The case stands outside a table
// because its slot is only partly compared, in the assertion that follows.
TEST(StageThreeInfinitives, TitleAndName) {
  Check({.name = "title before a name", .source = {"presidentti", " ", "Niinistö"_cp, " ", "puhui"},
         .target = {"president"}, .leaves = true, .codes = "01", .si_after = 3},
        InfinitivesNamesMerges);
  // Reads the slot left by the Check before it, so it must come before the next Check lays out a
  // new sentence. The last letter of the name is left out of the search text, which means this
  // line says nothing about how "ö" comes out.
  EXPECT_TRUE(Contains(T(1), "Niinist").is_true()) << Slot(1);
  // The counterpart to the case above: the title is the same, but "puhui" starts with a small
  // letter and so is not a name. The slot must remain "president" and the source index must stay
  // at 1, otherwise the verb would be swallowed and never translated.
  Check({.name = "title before a lower-case word", .source = {"presidentti", " ", "puhui"}, .target = {"president"},
         .slot = "president", .si_after = 1},
        InfinitivesNamesMerges);
}

}  // namespace
}  // namespace parlento::test
