// The negation table of the seventh stage: a negation drawn into the verb,
// the perfect of "be", pronoun classes and the subject possessive, and
// participles put behind their noun.
#include "rules_fi_en/stage07/stage07.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using namespace stage07;

// Row 2 changes 78 to 88 but adds no code, because "could not" goes on as class 8 instead of being
// finished. The "9781" row guards the search for a negation: the digits 78 occur there only across
// the border of 97 and 81, so codes must be compared pair by pair. Row 5 rewrites the auxiliary
// where it stands, next to the participle. In row 8 a noun lies between, so "was" is emptied, its
// 95 becomes 88, and "had been" moves to the verb.
TEST(Stage07Negation, NegationAndBePerfects) {
  CheckAll(
      {
          {.name = "2: could after a negation: could not",
           .source = {"ei", " ", "voinut"},
           .target = {"not", " ", "could"},
           .history = "78",
           .word_class = 3,
           .slot = "could not",
           .codes = "88",
           .class_after = 8,
           .at = 1,
           .at_text = ""},
          {.name = "3: be after a negation, plural subject",
           .source = {"he", " ", "eiv\xE4t", " ", "ole"},
           .target = {"they", " ", "not", " ", "be"},
           .history = "2978",
           .word_class = 3,
           .plural_subject = 1,
           .leaves = true,
           .slot = "are not",
           .codes = "298895"},
          {.name = "3: no whole negation code: nothing drawn in",
           .source = {"olisi", " ", "talossa", " ", "olla"},
           .target = {"would be", " ", "in the house", " ", "be"},
           .history = "9781",
           .word_class = 3,
           .slot = "be",
           .at = 3,
           .at_text = "in the house"},
          {.name = "5: is before a participle: has been",
           .source = {"talo", " ", "on", " ", "rakennettu"},
           .target = {"house", " ", "is", " ", "paint"},
           .history = "0195",
           .word_class = 3,
           .tense = 3,
           .looked_up = "rakentaa",
           .leaves = true,
           .slot = "painted",
           .codes = "019503",
           .at = 3,
           .at_text = "has been"},
          {.name = "8: the first was before a participle: had been",
           .source = {"oli", " ", "talo", " ", "tehty"},
           .target = {"was", " ", "house", " ", "paint"},
           .history = "9501",
           .word_class = 3,
           .tense = 3,
           .looked_up = "tehd\xE4",
           .leaves = true,
           .slot = "had been painted",
           .codes = "880103",
           .at = 1,
           .at_text = ""},
      },
      NegationPerfectsPronouns);
}

// Row 17 splits one source word into slots 1 and 3, and gives "not" its own 78 so that a later
// verb can find it. Row 21 moves "he" from class 1 to 29, the code that stands for "he" and "they"
// in other histories. Finnish "hän" does not show gender, so row 23 takes it from
// SubjectPossessive: "her" set before the call gives "she", and the value must still be "her"
// afterwards. Row 40 changes only the gloss and finishes nothing.
TEST(Stage07Negation, ClassesPossessivesPhrases) {
  CheckAll(
      {
          {.name = "17: that not in three slots",
           .source = {"ettei"},
           .target = {"that not"},
           .word_class = 8,
           .leaves = true,
           .slot = "not",
           .ti = 3,
           .codes = "8878",
           .at = 1,
           .at_text = "that"},
          {.name = "21: he is a subject pronoun",
           .source = {"h\xE4n"},
           .target = {"he"},
           .word_class = 1,
           .class_after = 29},
          {.name = "23: he of a woman is she",
           .source = {"h\xE4n"},
           .target = {"he"},
           .word_class = 1,
           .slot = "she",
           .extra = [] { SubjectPossessive = "her"; },
           .check = [] { EXPECT_EQ(SubjectPossessive.str(), "her"); }},
          {.name = "40: amount of", .source = {"m\xE4\xE4r\xE4"}, .target = {"amount"}, .slot = "amount of"},
          {.name = "57: a noun before a hyphen",
           .source = {"koti", "- ", "ja"},
           .target = {"home"},
           .si = 1,
           .leaves = true,
           .codes = "01"},
      },
      NegationPerfectsPronouns);
}

// Row 51 reorders slots 1, 3 and 5 into noun, "which is", participle, phrase, all in slot 1; the
// index falls from 5 to 1 and "0105" shrinks to "88". The tags, two characters per word, mark the
// phrase as "pr" and the participle as "va". The comma that closes the clause is written over the
// separator in source slot 6, so a full stop there must survive or the sentence would lose its
// end. Row 53 replaces 05 with 01 and expects a blank tag on the joined slot.
TEST(Stage07Negation, ParticiplesAndJoins) {
  CheckAll(
      {
          {.name = "51: a participle behind its noun, a comma after it",
           .source = {"talossa", " ", "asuva", " ", "mies", " ", "on"},
           .target = {"in the house", " ", "living", " ", "man"},
           .history = "0105",
           .tags = "prva",
           .leaves = true,
           .slot = "man which is living in the house",
           .ti = 1,
           .codes = "88",
           .source_at = 6,
           .source_text = ", "},
          {.name = "51: the sentence's full stop is kept",
           .source = {"talossa", " ", "asuva", " ", "mies", "."},
           .target = {"in the house", " ", "living", " ", "man"},
           .history = "0105",
           .tags = "prva",
           .leaves = true,
           .slot = "man which is living in the house",
           .source_at = 6,
           .source_text = "."},
          {.name = "53: adjective and noun with one preposition: a noun code",
           .source = {"isossa", " ", "talossa"},
           .target = {"big", " ", "house"},
           .history = "05",
           .pending = "in",
           .previous_pending = "in",
           .leaves = true,
           .slot = "big house",
           .ti = 1,
           .codes = "01",
           .tag_at = 1,
           .tag_text = "  "},
      },
      NegationPerfectsPronouns);
}

}  // namespace
}  // namespace parlento::test
