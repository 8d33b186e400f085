// Names, perfect participles and quantity phrases, after the sub-stage.
#include "rules_fi_en/stage10/stage10.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using stage10::NamesPerfectParticiplesQuantities;

// The first two rows differ only in what follows "ei ole". With the full stop right after it, the
// noun and the negation are turned round into "there are no books" in slot 1, with the noun
// lower-cased and its 01 kept. With more words to come, "is not" must stay in slot 3. A plain
// "and" simply adds 88.
TEST(StageTenNamesQuantities, ClosingNegationAndConjunctions) {
  CheckAll({
      {.name = "Kirjoja ei ole.", .source = {"Kirjoja", " ", "ei ole", "."}, .target = {"Books", " ", "is not"},
       .history = "01", .word_class = 8, .leaves = true, .slot = "there are no books", .ti = 1, .codes = "01"},
      {.name = "is not before more words", .source = {"Kirjoja", " ", "ei ole", " ", "x", " ", "y"},
       .target = {"Books", " ", "is not"}, .history = "01", .word_class = 8, .slot = "is not", .ti = 3},
      {.name = "and", .source = {"x", " ", "ja"}, .target = {"x", " ", "and"}, .history = "01", .word_class = 8,
       .leaves = true, .codes = "0188"},
  }, NamesPerfectParticiplesQuantities);
}

// Tense 3 builds the whole passive perfect from the base gloss, so "paint" becomes "has been
// painted", or "have been painted" when plural_subject is set, and slot 3 is tagged pp. The
// pending word matters in the other rows: a possessive "his" before a perfect is turned into the
// subject "he", while a pending "he" goes in front of the verb as it is.
TEST(StageTenNamesQuantities, Participles) {
  CheckAll({
      {.name = "has been after a singular noun", .source = {"talo", " ", "rakennettu"}, .target = {"house", " ", "paint"},
       .history = "01", .word_class = 3, .tense = 3, .leaves = true, .slot = "has been painted", .codes = "0103",
       .tag_at = 3, .tag_text = "pp"},
      {.name = "have been after a plural", .source = {"talot", " ", "rakennettu"}, .target = {"houses", " ", "paint"},
       .history = "01", .word_class = 3, .tense = 3, .plural_subject = 1, .leaves = true,
       .slot = "have been painted"},
      {.name = "a pending his before a perfect", .source = {"x", " ", "tehnyt"}, .target = {"x", " ", "paint"},
       .history = "01", .word_class = 3, .tense = 2, .pending = "his", .leaves = true, .slot = "he painted"},
      {.name = "a pending subject pronoun", .source = {"x", " ", "menee"}, .target = {"x", " ", "go"},
       .history = "01", .word_class = 3, .pending = "he", .leaves = true, .slot = "he go", .codes = "0103"},
  }, NamesPerfectParticiplesQuantities);
}

// The quantity word is already in slot 1 when its noun arrives, so " of" or " of the" is added one
// slot back, and only once for "a big group". The verb row undoes it: "kind of office of" loses
// the final " of" and keeps the inner one, so the match has to be tied to the end of the slot. In
// the genitive row the joined slot takes over the noun's marks: 05 becomes 01 and the Nu tag
// becomes g1.
TEST(StageTenNamesQuantities, Quantities) {
  CheckAll({
      {.name = "one of the", .source = {"yksi", " ", "taloista"}, .target = {"one", " ", "houses"}, .history = "05",
       .plural = 1, .at = 1, .at_text = "one of the"},
      {.name = "three of the", .source = {"kolme", " ", "taloa"}, .target = {"three", " ", "houses"},
       .history = "05", .plural = 1, .at = 1, .at_text = "three of the"},
      {.name = "group of", .source = {"ryhmä"_cp, " ", "ihmisiä"_cp}, .target = {"group", " ", "people"},
       .history = "01", .at = 1, .at_text = "group of"},
      {.name = "a big group of, once", .source = {"x", " ", "ihmisiä"_cp}, .target = {"a big group", " ", "people"},
       .history = "01", .at = 1, .at_text = "a big group of"},
      // Only the " of" that ends the slot goes before a verb.
      {.name = "of before a verb", .source = {"x", " ", "y"}, .target = {"kind of office of", " ", "go"},
       .history = "01", .word_class = 3, .tense = 1, .at = 1, .at_text = "kind of office"},
      {.name = "a numeral and its genitive noun", .source = {"kolmen", " ", "talon"}, .target = {"three", " ", "house"},
       .history = "05", .tags = "Nu", .genitive = 1, .leaves = true, .slot = "three house", .ti = 1, .codes = "01",
       .tag_at = 1, .tag_text = "g1"},
  }, NamesPerfectParticiplesQuantities);
}

}  // namespace
}  // namespace parlento::test
