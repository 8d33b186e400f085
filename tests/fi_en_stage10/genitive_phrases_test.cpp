// Genitive phrases, perfect auxiliaries and -ly adverbs.
#include "rules_fi_en/stage10/stage10.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using stage10::GenitivePhrasesPerfectsAdverbs;

// Each row starts with the current word in the last target slot and expects a join to move it back
// to slot 1, so .ti drops from 3 to 1. The hands rows differ only in genitive_before: with it,
// "house" and "in the hands" become "in the hands of house" and slot 1 has its tag blanked;
// without it, nothing moves. "5" and "500" share a slot with the blank kept between them, while
// "000" stays in slot 3. The participle rows reverse three slots, and source position 6, the
// separator after "kirja", shows whether the phrase gets its comma.
TEST(StageTenGenitivePhrases, GenitiveJoins) {
  CheckAll({
      {.name = "in the hands of", .source = {"talon", " ", "käsissä"_cp}, .target = {"house", " ", "in the hands"},
       .history = "01", .genitive_before = 1, .leaves = true, .slot = "in the hands of house", .ti = 1,
       .codes = "01", .tag_at = 1, .tag_text = "  "},
      {.name = "not after a plain noun", .source = {"talo", " ", "käsissä"_cp}, .target = {"house", " ", "in the hands"},
       .history = "01", .slot = "in the hands", .ti = 3},
      {.name = "in place of", .source = {"isän", " ", "tilalle"}, .target = {"father", " ", "place"}, .history = "01",
       .genitive_before = 1, .leaves = true, .slot = "in place of father", .ti = 1, .codes = "88"},
      {.name = "a number in two parts", .source = {"5", " ", "500"}, .target = {"5", " ", "500"}, .history = "05",
       .word_class = 5, .leaves = true, .slot = "5 500", .ti = 1, .tag_at = 1, .tag_text = "Nu"},
      {.name = "000 reads as no number", .source = {"5", " ", "000"}, .target = {"5", " ", "000"}, .history = "05",
       .word_class = 5, .slot = "000", .ti = 3},
      {.name = "a participle phrase after a noun with a preposition", .source = {"kirjastossa", " ", "x", " ", "kirja", " ", "on"},
       .target = {"in the library", " ", "the using", " ", "book"}, .history = "0105", .tags = "prva", .leaves = true,
       .slot = "book being used in the library", .ti = 1, .codes = "88", .source_at = 6, .source_text = ", "},
      // The sentence's own closing mark stays: only a blank becomes a comma.
      {.name = "... and its full stop", .source = {"kirjastossa", " ", "x", " ", "kirja", "."},
       .target = {"in the library", " ", "the using", " ", "book"}, .history = "0105", .tags = "prva", .leaves = true,
       .source_at = 6, .source_text = "."},
  }, GenitivePhrasesPerfectsAdverbs);
}

// The auxiliary sits in the slot before the verb, so these rows look at slot 1 through .at and not
// at the current slot. The swap keeps the person of the old form: "do not" gives "have not",
// "doesn't" gives "has not", and in "why do you" only the middle word changes. With .ing set the
// same input has to keep "do not".
TEST(StageTenGenitivePhrases, DoInThePerfect) {
  CheckAll({
      {.name = "do not", .source = {"ei", " ", "tehnyt"}, .target = {"do not", " ", "made"}, .history = "78",
       .word_class = 3, .tense = 2, .at = 1, .at_text = "have not"},
      {.name = "doesn't", .source = {"ei", " ", "tehnyt"}, .target = {"doesn't", " ", "made"}, .history = "78",
       .word_class = 3, .tense = 2, .at = 1, .at_text = "has not"},
      {.name = "why do you", .source = {"miksi", " ", "tehnyt"}, .target = {"why do you", " ", "made"},
       .history = "95", .word_class = 3, .tense = 2, .at = 1, .at_text = "why have you"},
      {.name = "an -ing form keeps do", .source = {"ei", " ", "tehnyt"}, .target = {"do not", " ", "made"},
       .history = "78", .word_class = 3, .tense = 2, .ing = 1, .at = 1, .at_text = "do not"},
  }, GenitivePhrasesPerfectsAdverbs);
}

// Where the adverb lands decides which code survives. After a noun it stays put and adds its own
// 05, giving 0105. Before a verb it moves into the verb's slot, "quickly runs" in slot 3, and the
// history stays 0103 because that slot still carries the verb's code. With word class 8 it is not
// moved and adds 88. Under the pending "to", the preposition, an article, the adverb and the noun
// all share slot 1, the adverb's 05 gives way to the noun's 01, and the slot is tagged pr.
TEST(StageTenGenitivePhrases, AdverbsInLy) {
  CheckAll({
      {.name = "after a noun", .source = {"talo", " ", "nopeasti"}, .target = {"house", " ", "quickly"},
       .history = "01", .word_class = 5, .leaves = true, .codes = "0105"},
      {.name = "before the verb", .source = {"poika", " ", "juoksee", " ", "nopeasti"},
       .target = {"boy", " ", "runs", " ", "quickly"}, .history = "0103", .word_class = 5,
       .previous_looked_up = "juosta", .leaves = true, .slot = "quickly runs", .ti = 3, .codes = "0103"},
      {.name = "a ready word is complete", .source = {"poika", " ", "juoksee", " ", "nopeasti"},
       .target = {"boy", " ", "runs", " ", "quickly"}, .history = "0103", .word_class = 8, .leaves = true,
       .slot = "quickly", .codes = "010388"},
      {.name = "with the noun after it under a preposition",
       .source = {"nopeasti", " ", "kaupunkiin"}, .target = {"quickly", " ", "city"}, .history = "05", .pending = "to", .leaves = true, .slot = "to the quickly city", .ti = 1,
       .codes = "01", .tag_at = 1, .tag_text = "pr"},
  }, GenitivePhrasesPerfectsAdverbs);
}

// These repairs act on state around the word as much as on its text. "vuoteen" after 5 leaves
// "for" pending and sets the noun class and the plural flag. "come" is rewritten one slot back,
// once the noun after it is known. The -vat row also reads SubjectPossessive, a value kept outside
// the slots, which must be "their" after a plural verb.
TEST(StageTenGenitivePhrases, WordRepairs) {
  CheckAll({
      {.name = "for five years", .source = {"5", " ", "vuoteen"}, .target = {"5", " ", "year"}, .history = "05",
       .pending_after = "for", .class_after = 1, .plural_after = 1},
      {.name = "come before a noun in its own form", .source = {"tulla", " ", "opettaja"},
       .target = {"come", " ", "teacher"}, .history = "03", .at = 1, .at_text = "to become"},
      {.name = "a plural verb in -vat", .source = {"he", " ", "tekevät"_cp}, .target = {"they", " ", "do"},
       .history = "29", .word_class = 3, .leaves = true, .codes = "2903",
       .check = [] { EXPECT_EQ(SubjectPossessive.str(), "their"); }},
  }, GenitivePhrasesPerfectsAdverbs);
}

}  // namespace
}  // namespace parlento::test
