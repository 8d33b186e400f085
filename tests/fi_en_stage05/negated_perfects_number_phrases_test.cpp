// The eleventh and twelfth blocks of the fifth stage: genitive nouns,
// possessive merges, negated perfects and participle clauses; number
// phrases, dates with "lähtien", coordinated nouns, modal verbs and
// sentence openings.
#include "rules_fi_en/stage05/stage05.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using namespace stage05;

// CheckAll is given one block instead of the whole stage, so a local that the block reads has to
// be set in .extra, as FoundPosition is for the participle cases; ClearLocals empties it at every
// word. The source ending picks the auxiliary: "tehnyt" gives "has not", "tehneet" gives "have
// not", and "tehtiin" is left alone although its tense is 2 as well. The change is made in the
// negation's slot, not the participle's, hence the checks with .at. A genitive adjective joins
// "his" but keeps code 98, because a noun after "his new" can join only while 98 still stands
// there.
TEST(StageFiveNegatedPerfects, PossessivesAndNegatedPerfects) {
  CheckAll(
      {
          {.name = "1: a genitive after to have been", .source = {"olleen", " ", "Matin"},
           .target = {"to have been here", " ", "Matti"}, .history = "88", .genitive = 1, .leaves = true,
           .codes = "8801", .tag_at = 3, .tag_text = "g1"},
          {.name = "2: a noun with the subject's possessive after a modifier", .source = {"h\xE4nen", " ", "talonsa"},
           .target = {"his new", " ", "house"}, .history = "98", .pending = "its", .previous_class = 5, .leaves = true,
           .slot = "his new house", .ti = 1, .codes = "01", .tag_at = 1, .tag_text = "g1"},
          {.name = "3: a noun after the negation word", .source = {"ei", " ", "talo"}, .target = {"no", " ", "house"},
           .history = "78", .leaves = true, .codes = "7801"},
          {.name = "4: a genitive adjective keeps the possessive's code", .source = {"h\xE4nen", " ", "ison"},
           .target = {"his", " ", "big"}, .history = "98", .word_class = 5, .genitive = 1, .leaves = true,
           .slot = "his big", .ti = 1, .codes = "98", .tag_at = 1, .tag_text = "g1"},
          {.name = "5: a noun joins the possessive", .source = {"h\xE4nen", " ", "talo"},
           .target = {"his", " ", "house"}, .history = "98", .leaves = true, .slot = "his house", .ti = 1,
           .codes = "01"},
          {.name = "6: also with after a with phrase", .source = {"autolla", " ", "my\xF6s"},
           .target = {"with the car", " ", "bus"}, .history = "01", .pending = "also with", .pending_after = "also"},
          {.name = "7: a participle before a comma in a negated sentence", .source = {"ei", " ", "maalattu", ", "},
           .target = {"not", " ", "paint"}, .history = "78", .word_class = 3, .tense = 3, .leaves = true,
           .slot = "have not been painted", .codes = "8803", .at = 1, .at_text = "", .extra = [] { FoundPosition = 1; }},
          {.name = "7: before a plain blank it waits", .source = {"ei", " ", "tehty", " ", "mit\xE4\xE4n"},
           .target = {"not", " ", "do"}, .history = "78", .word_class = 3, .tense = 3, .slot = "do",
           .extra = [] { FoundPosition = 1; }},
          {.name = "9: not before a perfect is has not", .source = {"ei", " ", "tehnyt"},
           .target = {"not", " ", "done"}, .history = "78", .word_class = 3, .tense = 2, .codes = "95", .at = 1,
           .at_text = "has not"},
          {.name = "9: a participle in -eet takes have not", .source = {"ei", " ", "tehneet"},
           .target = {"no", " ", "done"}, .history = "78", .word_class = 3, .tense = 2, .at = 1, .at_text = "have not"},
          {.name = "10c: do not before a perfect is have not", .source = {"he", " ", "eiv\xE4t", " ", "tehneet"},
           .target = {"x", " ", "they do not", " ", "done"}, .history = "0188", .word_class = 3, .tense = 2, .at = 3,
           .at_text = "they have not"},
          {.name = "10d: does not is has not", .source = {"h\xE4n", " ", "ei", " ", "tehnyt"},
           .target = {"x", " ", "he does not", " ", "done"}, .history = "0188", .word_class = 3, .tense = 2, .at = 3,
           .at_text = "he has not"},
          {.name = "10: a past passive in -iin is left", .source = {"ei", " ", "tehtiin"},
           .target = {"not", " ", "done"}, .history = "78", .word_class = 3, .tense = 2, .codes = "78", .at = 1,
           .at_text = "not"},
          {.name = "12: to have then a genitive", .source = {"n\xE4ki", " ", "olevan", " ", "Matin"},
           .target = {"saw", " ", "to have come", " ", "Matti"}, .history = "0388", .genitive = 1, .leaves = true,
           .codes = "038801", .tag_at = 5, .tag_text = "g1"},
          {.name = "13: a singular partitive object takes the", .source = {"n\xE4kee", " ", "taloa"},
           .target = {"sees", " ", "house"}, .history = "03", .looked_up = "talo", .leaves = true, .slot = "the house",
           .codes = "0301"},
          {.name = "13: a plural does not", .source = {"n\xE4kee", " ", "taloja"}, .target = {"sees", " ", "houses"},
           .history = "03", .plural = 1, .looked_up = "talo", .slot = "houses"},
      },
      GenitiveNounsNegatedPerfects);
}

// When words are joined the result must carry one code pair and one tag. "about" (08) and "20"
// with "in" pending become "in about 20" in slot 1, with 08 replaced by 05 and the tag Nu, which
// the rule turning "from" into "of" relies on. "More than three" is joined too, but the word is
// not finished, so its pair is removed and the history is empty. Three slots such as "cat", "or",
// "dog" fold into slot 1, ti goes from 5 to 1 and 0188 shrinks to 01. A shared preposition has to
// match as a whole word: "inside house" also begins with "in" but must not join.
TEST(StageFiveNumberPhrases, NumbersDatesCoordination) {
  CheckAll(
      {
          {.name = "1a: about and a number in one numeral slot", .source = {"noin", " ", "20"},
           .target = {"about", " ", "20"}, .history = "08", .pending = "in", .leaves = true, .slot = "in about 20",
           .ti = 1, .codes = "05", .tag_at = 1, .tag_text = "Nu"},
          {.name = "1b: more than and a number stay the word", .source = {"yli", " ", "kolme"},
           .target = {"More than", " ", "three"}, .history = "08", .slot = "More than three", .ti = 1, .codes = ""},
          {.name = "1: a capitalised number word is no number word", .source = {"noin", " ", "Kolme"},
           .target = {"about", " ", "Three"}, .history = "08", .slot = "Three", .ti = 3},
          {.name = "3a: a number word before an adjective with a pending word", .source = {"kolme", " ", "isossa"},
           .target = {"three", " ", "big"}, .history = "05", .word_class = 5, .pending = "in",
           .previous_looked_up = "kolme", .codes = "88"},
          {.name = "3b: half before an adjective", .source = {"puoli", " ", "isossa"}, .target = {"Half", " ", "big"},
           .history = "05", .word_class = 5, .pending = "in", .previous_looked_up = "puoli", .codes = "88"},
          {.name = "4: a month, a number and lähtien", .source = {"toukokuun", " ", "5", " ", "l\xE4htien"},
           .target = {"may"}, .leaves = true, .slot = "since may 5", .codes = "88", .si_after = 5},
          {.name = "5: a repeated preposition before a capitalised word",
           .source = {"kaupungissa", " ", "Helsingiss\xE4"}, .target = {"city", " ", "Helsinki"}, .history = "01",
           .pending = "in", .previous_pending = "in", .leaves = true, .slot = "in Helsinki", .codes = "0101",
           .tag_at = 3, .tag_text = "pr"},
          {.name = "6: an adjective in -lisen before an adjective is an adverb",
           .source = {"taloudellisen", " ", "hyv\xE4n"}, .target = {"economical", " ", "good"}, .history = "05",
           .word_class = 5, .leaves = true, .slot = "economically good", .ti = 1},
          {.name = "7: two plain nouns and or", .source = {"kissa", " ", "tai", " ", "koira"},
           .target = {"cat", " ", "or", " ", "dog"}, .history = "0188", .leaves = true, .slot = "cat or dog", .ti = 1,
           .codes = "01"},
          {.name = "7: a genitive next to a plain noun is not merged", .source = {"kissan", " ", "ja", " ", "koira"},
           .target = {"cat", " ", "and", " ", "dog"}, .history = "0188", .tags = "g1", .slot = "dog", .ti = 5},
          {.name = "8: two nouns with one preposition", .source = {"talossa", " ", "ja", " ", "autossa"},
           .target = {"in house", " ", "and", " ", "car"}, .history = "0188", .pending = "in", .leaves = true,
           .slot = "in house and car", .ti = 1, .codes = "01"},
          {.name = "8: a longer preposition is another", .source = {"talossa", " ", "ja", " ", "autossa"},
           .target = {"inside house", " ", "and", " ", "car"}, .history = "0188", .pending = "in", .slot = "car",
           .ti = 5},
          {.name = "9: the name Alan for a field is trade", .source = {"alan"}, .target = {"of the Alan"},
           .slot = "of the trade"},
      },
      NumberPhrasesDatesOpenings);
}

// Several rules depend on the shape of the gloss or of the source form. "hold" becomes "should"
// only before a one-word verb, so "go away" leaves it alone, while "chance" takes "to go away"
// whatever the length. The one-letter form "a" is there because it is shorter than the ending -va
// that the participle rule looks for. Blank pairs in tags keep the alignment: two blanks and then
// "pr" tag the second word. A noun, adjective and noun at the opening fold into "big room in the
// house", but a pp tag on the middle word only changes its code from 05 to 03 and joins nothing.
TEST(StageFiveNumberPhrases, ModalsAndOpenings) {
  CheckAll(
      {
          {.name = "10a: pitää before a verb is should", .source = {"pit\xE4\xE4", " ", "l\xE4hte\xE4"},
           .target = {"hold", " ", "leave"}, .history = "03", .word_class = 3, .leaves = true, .at = 1,
           .at_text = "should"},
          {.name = "10a: not for a gloss of two words", .source = {"pit\xE4\xE4", " ", "l\xE4hte\xE4"},
           .target = {"hold", " ", "go away"}, .history = "03", .word_class = 3, .slot = "go away", .at = 1,
           .at_text = "hold"},
          {.name = "10b: mahdollisuus before a verb takes to", .source = {"mahdollisuus", " ", "l\xE4hte\xE4"},
           .target = {"chance", " ", "go away"}, .history = "01", .word_class = 3, .leaves = true, .slot = "to go away"},
          {.name = "11: is suspected with no negation", .source = {"ep\xE4ill\xE4\xE4n"}, .target = {"is suspected"},
           .word_class = 3, .leaves = true, .codes = "03", .tag_at = 1, .tag_text = "pp"},
          {.name = "12a: is not before a participle", .source = {"ei", " ", "tehty"}, .target = {"is not", " ", "done"},
           .history = "95", .word_class = 3, .tense = 3, .at = 1, .at_text = "has not been"},
          {.name = "12b: are not before a participle", .source = {"eiv\xE4t", " ", "tehty"},
           .target = {"are not", " ", "done"}, .history = "95", .word_class = 3, .tense = 3, .at = 1,
           .at_text = "have not been"},
          {.name = "13: a perfect with is before -sti is a future passive", .source = {"korjataan", " ", "nopeasti"},
           .target = {"repair"}, .word_class = 3, .tense = 2, .pending = "is", .leaves = true,
           .slot = "will be repaired"},
          {.name = "14: a participle phrase in -va goes behind its noun",
           .source = {"x", " ", "kasvavassa", " ", "kaupungissa"}, .target = {"x", " ", "growing", " ", "city"},
           .history = "0105", .tags = "  pr", .pending = "in", .previous_pending = "in",
           .previous_looked_up = "kasvava", .leaves = true, .ti = 1, .codes = "88",
           .check = [] { EXPECT_EQ(Slot(1), "in the city growing x"); }},
          {.name = "14: a one-letter form is no participle", .source = {"x", " ", "a", " ", "kaupungissa"},
           .target = {"x", " ", "in a", " ", "city"}, .history = "0105", .tags = "  pr", .pending = "in",
           .previous_pending = "in", .previous_looked_up = "a", .slot = "city", .ti = 5},
          {.name = "15b: a sentence opening noun, adjective, noun", .source = {"Talossa", " ", "iso", " ", "huone"},
           .target = {"in the house", " ", "big", " ", "room"}, .history = "0105", .tags = "pr", .leaves = true,
           .slot = "big room in the house", .ti = 1, .codes = "88"},
          {.name = "15a: with a participle it is a verb", .source = {"Talossa", " ", "tehty", " ", "huone"},
           .target = {"in the house", " ", "made", " ", "room"}, .history = "0105", .tags = "prpp", .codes = "0103"},
          {.name = "16: is not is an auxiliary", .source = {"ei"}, .target = {"is not"}, .word_class = 3,
           .leaves = true, .codes = "95"},
          {.name = "17: to be before a participle in -va is absorbed", .source = {"x", " ", "y", " ", "z"},
           .target = {"to be here", " ", "growing", " ", "city"}, .history = "0105", .tags = "prva", .codes = "8805"},
      },
      NumberPhrasesDatesOpenings);
}

}  // namespace
}  // namespace parlento::test
