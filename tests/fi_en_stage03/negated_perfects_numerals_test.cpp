// Negated perfects, numerals joined, clock times and auxiliary fixes.
#include "rules_fi_en/stage03/stage03.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using stage03::NegatedPerfectsNumeralsClock;

// Entries count from 1, with words at odd positions and separators between, so si_after 5 in the
// first case is "aikaan" itself: the word behind the number is used up along with it. The word
// before the number decides the form. After "klo", 10 becomes "at 10:00" but 7 becomes "at 7",
// without ":00"; after "kello" it is "10:00" with no "at", and the position stays at 3. The same
// 10 after "talo" must stay "10". The 2005 case guards the look back: the first entry has no word
// before it, so the rule must cope with that and leave the year alone.
TEST(StageThreeNumerals, ClockTimes) {
  CheckAll({
      {.name = "klo 10 aikaan", .source = {"klo", " ", "10", " ", "aikaan", "."}, .target = {"klo", " ", "10"},
       .history = "01", .word_class = 5, .leaves = true, .slot = "at 10:00", .codes = "0101", .si_after = 5},
      {.name = "klo 7 aikaan keeps one digit", .source = {"klo", " ", "7", " ", "aikaan"}, .target = {"klo", " ", "7"},
       .history = "01", .word_class = 5, .leaves = true, .slot = "at 7", .si_after = 5},
      {.name = "kello 10", .source = {"kello", " ", "10", " ", "alkaa"}, .target = {"clock", " ", "10"},
       .history = "01", .word_class = 5, .leaves = true, .slot = "10:00", .si_after = 3},
      {.name = "genitive clock time", .source = {"klo", " ", "10:n", " ", "uutiset"}, .target = {"klo", " ", "10"},
       .history = "01", .word_class = 5, .leaves = true, .tag_at = 3, .tag_text = "g1"},
      {.name = "a number without klo", .source = {"talo", " ", "10"}, .target = {"house", " ", "10"},
       .history = "01", .word_class = 5, .slot = "10"},
      // The first word has no word before it: a year opening the sentence stays a year.
      {.name = "a number opening the sentence", .source = {"2005", " ", "oli"}, .target = {"2005"},
       .word_class = 5, .slot = "2005", .codes = ""},
  }, NegatedPerfectsNumeralsClock);
}

TEST(StageThreeNumerals, NegatedPerfects) {
  CheckAll({
      {.name = "en", .source = {"en", " ", "avannut"}, .target = {"not", " ", "opened"}, .history = "78",
       .word_class = 3, .tense = 2, .at = 1, .at_text = "i have not"},
      {.name = "EMME typed in capitals", .source = {"EMME", " ", "avanneet"}, .target = {"not", " ", "opened"},
       .history = "78", .word_class = 3, .tense = 2, .at = 1, .at_text = "we have not"},
      {.name = "don't you", .source = {"etkö"_cp, " ", "avannut"}, .target = {"don't you", " ", "opened"},
       .history = "78", .word_class = 3, .tense = 2, .at = 1, .at_text = "have you not"},
      {.name = "am i not", .source = {"enkö"_cp, " ", "avannut"}, .target = {"Am I not", " ", "opened"},
       .history = "78", .word_class = 3, .tense = 2, .at = 1, .at_text = "have i not"},
      {.name = "no perfect", .source = {"en", " ", "avaa"}, .target = {"not", " ", "open"}, .history = "78",
       .word_class = 3, .at = 1, .at_text = "not"},
      // Slots before the first source word: no negative verb can stand there.
      {.name = "first source word over two slots", .source = {"avannut"}, .target = {"x", " ", "opened"}, .si = 1,
       .history = "01", .word_class = 3, .tense = 2, .at = 1, .at_text = "x"},
  }, NegatedPerfectsNumeralsClock);
}

// History and tags hold two characters per word, so "  ptg1" reads as blank, pt, g1 against 01,
// 03, 01. A join adds no code: "iso kaunis" ends in slot 1 with "05", not "0505". Where a number
// word is also genitive, g1 takes the place of Nu. A noun after a pending "his" turns the earlier
// 01 into 88, but a pending "in" or an inflected noun ("ovessa", looked up as "ovi") keeps 01. For
// "talon", either the g1 tag or the difference from the looked-up "talo" is enough to turn 950301
// into 950388. One case has fewer slots than history codes, so the two lengths can't be assumed
// equal.
TEST(StageThreeNumerals, JoinsAndAbsorbedWords) {
  CheckAll({
      {.name = "two modifiers", .source = {"iso", " ", "kaunis"}, .target = {"big", " ", "beautiful"},
       .history = "05", .word_class = 5, .leaves = true, .slot = "big beautiful", .ti = 1, .codes = "05"},
      {.name = "number word tagged", .source = {"kaksi", " ", "sataa"}, .target = {"two", " ", "hundred"},
       .history = "05", .word_class = 5, .leaves = true, .slot = "two hundred", .tag_at = 1, .tag_text = "Nu"},
      {.name = "genitive number word wins the tag", .source = {"kahden", " ", "sadan"}, .target = {"two", " ", "hundred"},
       .history = "05", .word_class = 5, .genitive = 1, .leaves = true, .tag_at = 1, .tag_text = "g1"},
      {.name = "noun after a possessive pending", .source = {"talonsa", " ", "ovi"}, .target = {"house", " ", "door"},
       .history = "01", .previous_pending = "his", .codes = "88"},
      {.name = "noun after a prepositional noun", .source = {"talossa", " ", "ovi"}, .target = {"house", " ", "door"},
       .history = "01", .previous_pending = "in", .codes = "01"},
      {.name = "inflected noun after a possessive pending", .source = {"talonsa", " ", "ovessa"},
       .target = {"house", " ", "door"}, .history = "01", .previous_pending = "his", .looked_up = "ovi", .codes = "01"},
      {.name = "to be after noun, past and genitive", .source = {"a", " ", "b", " ", "c", " ", "olla"},
       .target = {"house", " ", "saw", " ", "Matti", " ", "to be ready"}, .history = "010301", .tags = "  ptg1",
       .leaves = true, .codes = "01030188"},
      {.name = "to be with too few slots", .source = {"a", " ", "olla"}, .target = {"saw", " ", "to be ready"},
       .history = "010301", .leaves = true, .codes = "01030188"},
      {.name = "uninflected noun after a possessive", .source = {"hänen"_cp, " ", "talo"}, .target = {"his", " ", "house"},
       .history = "98", .leaves = true, .codes = "9801"},
      {.name = "capitalised noun after a possessive", .source = {"hänen"_cp, " ", "Talo"}, .target = {"his", " ", "house"},
       .history = "98", .looked_up = "talo", .codes = "98"},
      {.name = "genitive after auxiliary and verb", .source = {"oli", " ", "tehnyt", " ", "talon", " ", "katolle"},
       .target = {"had", " ", "made", " ", "house", " ", "roof"}, .history = "950301", .tags = "    g1",
       .pending = "to", .codes = "950388"},
      {.name = "genitive by its ending", .source = {"oli", " ", "tehnyt", " ", "talon", " ", "katolle"},
       .target = {"had", " ", "made", " ", "house", " ", "roof"}, .history = "950301", .pending = "to",
       .previous_looked_up = "talo", .codes = "950388"},
  }, NegatedPerfectsNumeralsClock);
}

// Many of these fixes change the word before, which is why slot 1 is checked through at. In "sen
// jälkeen" the pending "after" moves into slot 1 as "after it" and must be emptied, or it would be
// used again. Letter case matters: "Something" becomes "Some" but "SOMETHING" stays, and "is"
// becomes "has" while "Is" stays. The plural mark is compared with 1, not just with zero: 1 gives
// "threaten", 5 leaves "threatens". With tense 2 after "is", both words change, to "has" and
// "opened", and 95 grows to 9503.
TEST(StageThreeNumerals, WordFixes) {
  CheckAll({
      {.name = "after its", .source = {"sen", " ", "jälkeen"_cp}, .target = {"its", " ", "after"}, .history = "98",
       .pending = "after", .looked_up = "x", .pending_after = "", .at = 1, .at_text = "after it"},
      {.name = "with stays before on", .source = {"a", " ", "b", " ", "pöydällä"_cp}, .target = {"a", " ", "b", " ", "table"},
       .history = "0101", .pending = "on", .previous_pending = "with", .pending_after = "with"},
      {.name = "votes", .source = {"100", " ", "äänellä"_cp}, .target = {"100", " ", "with the voice"}, .history = "05",
       .slot = "with the votes", .class_after = 9},
      {.name = "Is recoded", .source = {"on", " ", "x", " ", "y"}, .target = {"a", " ", "Is", " ", "y"},
       .history = "0188", .word_class = 3, .codes = "0195", .at = 3, .at_text = "is"},
      {.name = "threatens with a plural subject", .source = {"uhkaavat"}, .target = {"threatens"}, .word_class = 3,
       .plural_subject_mark = 1, .slot = "threaten"},
      {.name = "threatens with a slot number", .source = {"uhkaavat"}, .target = {"threatens"}, .word_class = 3,
       .plural_subject_mark = 5, .slot = "threatens"},
      {.name = "Something before a noun", .source = {"jokin", " ", "talo"}, .target = {"Something", " ", "house"},
       .history = "05", .looked_up = "x", .at = 1, .at_text = "Some"},
      {.name = "SOMETHING keeps its letters", .source = {"jokin", " ", "talo"}, .target = {"SOMETHING", " ", "house"},
       .history = "05", .looked_up = "x", .at = 1, .at_text = "SOMETHING"},
      {.name = "someone", .source = {"joku", " ", "talo"}, .target = {"someone", " ", "house"}, .history = "05",
       .looked_up = "x", .at = 1, .at_text = "some"},
      {.name = "hold before a verb", .source = {"pitää"_cp, " ", "tehdä"_cp}, .target = {"hold", " ", "do"},
       .history = "03", .word_class = 3, .at = 1, .at_text = "should"},
      {.name = "is with a past participle", .source = {"on", " ", "avannut"}, .target = {"is", " ", "open"},
       .history = "95", .word_class = 3, .tense = 2, .leaves = true, .slot = "opened", .codes = "9503", .at = 1,
       .at_text = "has"},
      {.name = "are with a past participle", .source = {"olette", " ", "avannut"}, .target = {"are", " ", "open"},
       .history = "95", .word_class = 3, .tense = 2, .leaves = true, .codes = "9503", .at = 1, .at_text = "have"},
      {.name = "Is with a capital stays", .source = {"On", " ", "avannut"}, .target = {"Is", " ", "open"},
       .history = "95", .word_class = 3, .tense = 2, .slot = "open", .codes = "95", .at = 1, .at_text = "Is"},
  }, NegatedPerfectsNumeralsClock);
}

// This check and the next differ in the separator at entry 2 alone. With ", " between the genitive
// "talon" and the plural verb "tekevät", the plural value must end as 1.
TEST(StageThreeNumerals, PluralVerbAfterCommaAndGenitive) {
  Check({.name = "comma and genitive", .source = {"talon", ", ", "tekevät"_cp}, .target = {"house", ", ", "do"},
         .history = "01", .tags = "g1", .word_class = 3, .plural_after = 1},
        NegatedPerfectsNumeralsClock);
  // With a plain blank in the same place the plural value stays 0, so a rule that looked at the g1
  // tag and the verb ending but not at the separator would fail here.
  Check({.name = "blank and genitive", .source = {"talon", " ", "tekevät"_cp}, .target = {"house", " ", "do"},
         .history = "01", .tags = "g1", .word_class = 3, .plural_after = 0},
        NegatedPerfectsNumeralsClock);
}

}  // namespace
}  // namespace parlento::test
