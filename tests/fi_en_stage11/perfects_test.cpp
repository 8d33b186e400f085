// The eleventh stage's last blocks: prepositional phrases, "'s" genitives,
// perfect auxiliaries, "to have" forms, progressives, deferred words and
// the last participle clauses.
#include "rules_fi_en/stage11/stage11.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using stage11::PerfectsDeferredWords;
using stage11::PrepositionalPerfects;
using stage11::ToHaveProgressives;

// English wants the noun before its prepositional phrase, so "in the house" and "room" change
// places and share slot 1 under one code, 88. The tag pr is not enough for this: "inside" carries
// it too, but it is a single word, and "room" stays in slot 3. LastPendingNounEnding keeps the
// last three letters of a noun for the next word, "ssa" from talossa. After a verb it is set to
// "xxx" and not to the verb's own last letters, which for menee would be "nee".
TEST(StageElevenPrepositional, PhrasesGenitivesAndPerfects) {
  // The perfect rules rewrite the auxiliary in slot 1 and leave the verb in hand: tense 2 turns
  // "he is" into "he has", and tense 3 turns "was" into "had". The -tta case goes the other way
  // and changes the word itself: walk becomes walked, its class goes from 3 to 5 and its tense to
  // 0, so it no longer counts as a perfect verb. Code 98 before a noun lets the preposition move
  // in front of "my" with no tag set, and in the Matti case g1 must give way to pr.
  CheckAll({
      {.name = "a noun goes in front of the prepositional phrase", .source = {"talossa", " ", "huone"},
       .target = {"in the house", " ", "room"}, .history = "01", .tags = "pr", .leaves = true,
       .slot = "room in the house", .ti = 1, .codes = "88"},
      {.name = "a one-word slot before never qualifies", .source = {"talossa", " ", "huone"},
       .target = {"inside", " ", "room"}, .history = "01", .tags = "pr", .slot = "room", .ti = 3},
      {.name = "a -tta perfect is an adjective", .source = {"k\xE4velletta"}, .target = {"walk"}, .word_class = 3,
       .tense = 2, .slot = "walked", .class_after = 5, .tense_after = 0},
      {.name = "to have ... is a participle", .source = {"x"}, .target = {"to have done"}, .word_class = 5,
       .leaves = true, .codes = "03", .tag_at = 1, .tag_text = "pp"},
      {.name = "too many before a noun with a preposition", .source = {"liian", " ", "talossa"},
       .target = {"too", " ", "house"}, .history = "05", .pending = "in", .leaves = true, .slot = "in too house",
       .ti = 1, .codes = "01", .tag_at = 1, .tag_text = "pr"},
      {.name = "a possessive code alone is enough", .source = {"x", " ", "talossa"}, .target = {"my", " ", "house"},
       .history = "98", .pending = "in", .leaves = true, .slot = "in my house", .ti = 1},
      {.name = "a lower-case noun before a capitalised word takes its preposition",
       .source = {"talossa", " ", "Helsinki"}, .target = {"house"}, .pending = "in", .leaves = true,
       .slot = "in the house", .codes = "01"},
      {.name = "the ending is remembered for the next word", .source = {"talossa", ", ", "x"}, .target = {"house"},
       .pending = "in", .check = [] { EXPECT_EQ(LastPendingNounEnding.str(), "ssa"); }},
      {.name = "after a verb the ending is xxx", .source = {"menee"}, .target = {"go"}, .word_class = 3,
       .check = [] { EXPECT_EQ(LastPendingNounEnding.str(), "xxx"); }},
      {.name = "a preposition before a capitalised genitive", .source = {"Matin", " ", "talossa"},
       .target = {"Matti", " ", "house"}, .history = "01", .tags = "g1", .pending = "in", .leaves = true,
       .slot = "in Matti's house", .ti = 1, .codes = "01", .tag_at = 1, .tag_text = "pr"},
      {.name = "he is before a perfect is he has", .source = {"x", " ", "y"}, .target = {"he is", " ", "do"},
       .history = "29", .word_class = 3, .tense = 2, .at = 1, .at_text = "he has"},
      {.name = "was before a bare participle is had", .source = {"x", " ", "y"}, .target = {"was", " ", "do"},
       .history = "95", .word_class = 3, .tense = 3, .at = 1, .at_text = "had"},
      {.name = "a name before the word counts as a noun", .source = {"x", " ", "y"}, .target = {"Matti", " ", "go"},
       .history = "02", .word_class = 8, .check = [] { EXPECT_EQ(code(1).str(), "01"); }},
  }, PrepositionalPerfects);
}

// The list moved the adjective and noun four slots back but kept the
// adjective's code, one code ahead of the slots; it goes with its slot.
TEST(StageElevenPrepositional, AMoveFourSlotsBackKeepsOneCodeASlot) {
  // Slots 1, 3 and 5 become one phrase in slot 1, so the index falls by four and the old 0105 must
  // shrink to a single 88. If the adjective's 05 stayed, the history would hold two codes for one
  // slot and each later code would belong to the wrong word. Source slot 6 is the separator after
  // huone: a space there becomes a comma because the sentence goes on, but a full stop is kept, as
  // the sentence already ends there.
  CheckAll({
      {.name = "an adjective and noun before a prepositional noun, with a comma",
       .source = {"talossa", " ", "iso", " ", "huone", " ", "on"}, .target = {"in the house", " ", "big", " ", "room"},
       .history = "0105", .tags = "pr  ", .leaves = true, .slot = "big room in the house", .ti = 1, .codes = "88",
       .source_at = 6, .source_text = ", "},
      {.name = "the closing mark stays", .source = {"talossa", " ", "iso", " ", "huone", "."},
       .target = {"in the house", " ", "big", " ", "room"}, .history = "0105", .tags = "pr  ", .leaves = true,
       .codes = "88", .source_at = 6, .source_text = "."},
  }, PrepositionalPerfects);
}

// "to have been written" loses its first three words when the word before it is the same as the
// one looked up last, here kirja. The space before "written" stays in the slot, so the expected
// text starts with a blank. Without that match a "to have" word keeps its text and is finished
// with 88. In the "do" cases the article goes into slot 1 with the auxiliary, "Does the" or "Do
// the", while the noun in hand keeps its own slot.
TEST(StageElevenProgressives, ToHaveFormsPronounsAndProgressives) {
  // The -ing cases look at noun and verb together: "people" takes "are" although tulee is
  // singular, and "man" takes "is" although tulevat is plural. The verb tuli fits neither form and
  // stays "come", but "man" still sets SubjectPossessive to his. Capitals hold back the article:
  // "in front of" is followed by "the house", "amount of" by a bare "House". As with the moves
  // above, a space after the phrase becomes a comma and a full stop is kept. The nokia case takes
  // 45 from the source, so the index moves on to 3.
  CheckAll({
      {.name = "to have been after its own word: a genitive noun", .source = {"kirja", " ", "kirjoitettu"},
       .target = {"book", " ", "to have been written"}, .history = "01", .word_class = 5,
       .previous_looked_up = "kirja", .leaves = true, .slot = " written", .codes = "0101", .tag_at = 3,
       .tag_text = "g1"},
      {.name = "any other to have word", .source = {"x"}, .target = {"to have done"}, .word_class = 5,
       .leaves = true, .codes = "88"},
      {.name = "do opening before a singular noun", .source = {"x", " ", "y"}, .target = {"do", " ", "cat"},
       .history = "95", .at = 1, .at_text = "Does the"},
      {.name = "do opening before a plural noun", .source = {"x", " ", "y"}, .target = {"do", " ", "cat"},
       .history = "95", .plural = 1, .at = 1, .at_text = "Do the"},
      {.name = "a subject pronoun opening the sentence", .source = {"h\xE4n", " ", "x"}, .target = {"he"},
       .word_class = 1, .leaves = true, .codes = "29"},
      {.name = "a name and a number after a comma", .source = {"nokia", ", ", "45", " ", "X"}, .target = {"nokia"},
       .word_class = 2, .slot = "nokia 45", .si_after = 3},
      {.name = "a plural genitive opening the sentence", .source = {"talojen", " ", "x"}, .target = {"houses"},
       .plural = 1, .genitive = 1, .leaves = true, .codes = "01", .tag_at = 1, .tag_text = "g1"},
      {.name = "a verb after people: are ...ing", .source = {"ihmiset", " ", "tulee"}, .target = {"people", " ", "come"},
       .history = "01", .word_class = 3, .previous_class = 1, .leaves = true, .slot = "are coming",
       .codes = "0103"},
      {.name = "a verb in -vat after a singular: is ...ing", .source = {"mies", " ", "tulevat"},
       .target = {"man", " ", "come"}, .history = "01", .word_class = 3, .previous_class = 1, .leaves = true,
       .slot = "is coming", .codes = "0103"},
      {.name = "a verb that matches none keeps its form", .source = {"mies", " ", "tuli"}, .target = {"man", " ", "come"},
       .history = "01", .word_class = 3, .previous_class = 1, .slot = "come",
       .check = [] { EXPECT_EQ(SubjectPossessive.str(), "his"); }},
      {.name = "lisää after a capitalised word is add", .source = {"Matti", " ", "lis\xE4\xE4"},
       .target = {"Matti", " ", "more"}, .history = "01", .word_class = 5, .slot = "add", .class_after = 3},
      {.name = "a singular lower-case noun after a verb before a mark", .source = {"n\xE4ki", " ", "talon", "."},
       .target = {"saw", " ", "house"}, .history = "03", .leaves = true, .slot = "the house", .codes = "0301"},
      {.name = "a capitalised noun gets no article", .source = {"n\xE4ki", " ", "Matin", "."},
       .target = {"saw", " ", "Matti"}, .history = "03", .leaves = true, .slot = "Matti", .codes = "0301"},
      {.name = "a phrase in front of its genitive", .source = {"talon", " ", "edess\xE4", " ", "x"},
       .target = {"house", " ", "in front of"}, .history = "01", .tags = "g1", .word_class = 81, .leaves = true,
       .slot = "in front of the house", .ti = 1, .codes = "88", .source_at = 4, .source_text = ", "},
      {.name = "amount takes of", .source = {"talon", " ", "m\xE4\xE4r\xE4", "."}, .target = {"House", " ", "amount"},
       .history = "01", .tags = "g1", .word_class = 81, .leaves = true, .slot = "amount of House",
       .source_at = 4, .source_text = "."},
      {.name = "a possessive before a plural noun", .source = {"taloissaan"}, .target = {"house"}, .plural = 1,
       .pending = "his", .looked_up = "talo", .leaves = true, .slot = "his houses", .codes = "01"},
  }, ToHaveProgressives);
}

// The first two cases share their words and differ in tense. Both turn "is" in slot 3 into "has",
// but tense 3 gives "been walked" with the tag pp on slot 5, and tense 2 gives plain "walked". The
// second needs two rules in order: one repairs the auxiliary and lets the word go on, and the last
// one makes the participle and finishes it. A rule put between them that finishes the word would
// leave "walk" unchanged.
TEST(StageElevenPerfects, PerfectsDeferredWordsAndWords) {
  // Splitting is the reverse of a join: "the house is" fills slots 1 and 3, so the index rises to
  // 3 and two codes are written, 88 for the phrase and 95 for the auxiliary. Cases that use up the
  // next source word move the source index by two, from 1 to 3 for "even 5" and "for 5 years" and
  // from 3 to 5 for "ball-shaped", or that word would be translated again. The digit case matters
  // because upper-casing leaves 5 unchanged, so a test for a capital must also ask for a letter.
  CheckAll({
      {.name = "is and a bare participle: has been", .source = {"talo", " ", "on", " ", "rakennettu"},
       .target = {"house", " ", "is", " ", "walk"}, .history = "0195", .word_class = 3, .tense = 3, .leaves = true,
       .slot = "been walked", .codes = "019503", .at = 3, .at_text = "has", .tag_at = 5, .tag_text = "pp"},
      {.name = "a perfect: the auxiliary, then the participle by the last rule",
       .source = {"talo", " ", "on", " ", "k\xE4vellyt", " ", "x"}, .target = {"house", " ", "is", " ", "walk"},
       .history = "0195", .word_class = 3, .tense = 2, .leaves = true, .slot = "walked", .codes = "019503",
       .at = 3, .at_text = "has"},
      {.name = "former before an adjective is even", .source = {"x", " ", "y"}, .target = {"former", " ", "big"},
       .history = "05", .word_class = 5, .at = 1, .at_text = "even"},
      {.name = "a plural noun opening the sentence", .source = {"talot", " ", "x"}, .target = {"house"}, .plural = 1,
       .looked_up = "talo",
       .leaves = true, .slot = "houses", .codes = "01"},
      {.name = "a noun takes the waiting word", .source = {"x", " ", "kissa"}, .target = {"does", " ", "cat"},
       .history = "95", .leaves = true, .slot = "cat sleep", .codes = "9588",
       .extra = [] { DeferredWord = "sleep"; }},
      {.name = "a capitalised word before: 's", .source = {"Matin", " ", "y", " ", "talossa"},
       .target = {"x", " ", "Matti", " ", "house"}, .history = "0101", .pending = "in", .leaves = true,
       .slot = "in Matti's house", .ti = 3},
      {.name = "a digit before is no name", .source = {"x", " ", "y", " ", "talossa"},
       .target = {"x", " ", "5", " ", "house"}, .history = "0101", .pending = "in", .ti = 5},
      {.name = "amount is a noun", .source = {"m\xE4\xE4r\xE4"}, .target = {"amount"}, .word_class = 5, .leaves = true,
       .codes = "01", .class_after = 1},
      {.name = "even before a number", .source = {"jopa", " ", "5", " ", "x"}, .target = {"even"}, .word_class = 8,
       .leaves = true, .slot = "even 5", .codes = "01", .si_after = 3},
      {.name = "a perfect without a negation: the participle", .source = {"x", " ", "tehnyt"}, .target = {"he", " ", "walk"},
       .history = "29", .word_class = 3, .tense = 2, .leaves = true, .slot = "walked", .codes = "2903"},
      {.name = "for 5 years", .source = {"5", " ", "vuoteen"}, .target = {"5"}, .word_class = 8, .leaves = true,
       .slot = "for 5 years", .codes = "88", .si_after = 3},
      {.name = "... is split into a slot of its own", .source = {"x"}, .target = {"the house is"}, .word_class = 8,
       .leaves = true, .slot = "is", .ti = 3, .codes = "8895", .at = 1, .at_text = "the house"},
      {.name = "-muotoinen", .source = {"iso", " ", "pallo", " ", "muotoinen"}, .target = {"big", " ", "ball"},
       .history = "05", .slot = "ball-shaped", .class_after = 5, .si_after = 5},
  }, PerfectsDeferredWords);
}

}  // namespace
}  // namespace parlento::test
