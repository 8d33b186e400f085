// The eleventh stage's rules on verbs after a genitive, passives, numbers,
// pronoun choice, fixed words and tense repairs.
#include "rules_fi_en/stage11/stage11.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using stage11::FinalVerbsPassivesNumbers;
using stage11::PronounsFixedWordsTenses;

// For a passive both the ending and the place in the sentence decide. A pending "will be" stays
// before tehdään but becomes "is being" before kirjoitetaan, and "is being" shrinks to "is" when
// the word after the verb ends the sentence. These rules change the pending word and leave the
// slot alone, so a later rule still has to place it.
TEST(StageElevenFinalVerbs, PassivesNumbersAndGenitives) {
  // The tag Nu links the number cases: a number after a noun gets it, and a noun that follows a
  // slot carrying it is set to plural. When "it" gives way to "the three", slot 1 is emptied but
  // not removed, so the number stays in slot 3 and its tag with it. The last two cases differ in
  // what follows: talo is finished with 01 before a lower-case word, but standing alone it gets no
  // code here.
  CheckAll({
      {.name = "is being at the end of the sentence is is", .source = {"talo", " ", "x", "."},
       .target = {"house", " ", "build"}, .history = "01", .word_class = 3, .pending = "is being",
       .pending_after = "is"},
      {.name = "a passive after will be", .source = {"tehd\xE4\xE4n"}, .target = {"do"}, .word_class = 3,
       .pending = "will be", .pending_after = "will be"},
      {.name = "tetaan after will be is being", .source = {"kirjoitetaan", " ", "x"}, .target = {"write"},
       .word_class = 3, .pending = "will be", .pending_after = "is being"},
      {.name = "an adjective before a mark is absorbed", .source = {"iso", ", ", "talo"},
       .target = {"big", ", ", "house"}, .history = "05", .codes = "88"},
      {.name = "like takes to before a verb", .source = {"tykk\xE4\xE4", " ", "uida"},
       .target = {"would like", " ", "swim"}, .history = "03", .word_class = 3, .slot = "to swim"},
      {.name = "why do you before a perfect", .source = {"miksi", " ", "olet"}, .target = {"why do you", " ", "done"},
       .history = "95", .word_class = 3, .tense = 2, .at = 1, .at_text = "why have you"},
      {.name = "a question word takes will before a pronoun", .source = {"Mit\xE4", " ", "sin\xE4", " ", "x", "?"},
       .target = {"What", " ", "you"}, .history = "05", .word_class = 29, .at = 1, .at_text = "What will"},
      {.name = "niiden is a genitive", .source = {"niiden", " ", "talot"}, .target = {"their", " ", "house"},
       .history = "98", .codes = "01", .tag_at = 1, .tag_text = "g1"},
      {.name = "a written number after a noun", .source = {"talo", " ", "3"}, .target = {"house", " ", "3"},
       .history = "01", .word_class = 5, .leaves = true, .codes = "0105", .tag_at = 3, .tag_text = "Nu"},
      {.name = "a number word is a numeral", .source = {"kolme"}, .target = {"three"}, .word_class = 1,
       .class_after = 5},
      {.name = "insist on before from is demand", .source = {"x", " ", "y"}, .target = {"insists on", " ", "house"},
       .history = "03", .pending = "from", .at = 1, .at_text = "demands"},
      {.name = "a noun after a numeral is plural", .source = {"3", " ", "talo"}, .target = {"3", " ", "house"},
       .history = "05", .tags = "Nu", .plural_after = 1},
      {.name = "it before a number: the number with the", .source = {"se", " ", "kolme"},
       .target = {"it", " ", "three"}, .history = "29", .word_class = 5, .slot = "the three", .at = 1, .at_text = "",
       .tag_at = 3, .tag_text = "Nu"},
      {.name = "a possessive suffix on the word before: 's", .source = {"veljens\xE4", " ", "talon"},
       .target = {"brother", " ", "house"}, .history = "01", .genitive = 1, .previous_pending = "his",
       .leaves = true, .slot = "brother's house", .ti = 1,
       .extra = [] { SubjectPossessive = "his"; }},
      {.name = "a preposition before a capitalised genitive and its noun", .source = {"Matin", " ", "talon"},
       .target = {"Matti", " ", "house"}, .history = "01", .tags = "g1", .pending = "in", .leaves = true,
       .slot = "in the Matti house", .ti = 1, .tag_at = 1, .tag_text = "pr"},
      {.name = "a noun opening the sentence before a lower-case word", .source = {"talo", " ", "on"},
       .target = {"house"}, .leaves = true, .codes = "01"},
      {.name = "a one-word sentence is left to the later rules", .source = {"talo"}, .target = {"house"},
       .codes = ""},
  }, FinalVerbsPassivesNumbers);
}

// The pronoun rules read the source as well as the gloss. An English "he" turns into "she" when
// SubjectPossessive is her, but the Finnish word He means they, so there the same gloss becomes
// "they". The women case needs care because "women" contains "men", and a search for the male word
// alone would give his.
TEST(StageElevenPronouns, PronounsAndFixedWords) {
  // "will be" before a verb sets its tense to 2, while "he has" leaves it at 0. When two
  // adjectives bring the same pending preposition, it is used once: "in big" and "red" join at
  // slot 1 as "in big red", not with a second "in".
  CheckAll({
      {.name = "a male word gives his", .source = {"veli"}, .target = {"brother"}, .leaves = true,
       .check = [] { EXPECT_EQ(SubjectPossessive.str(), "his"); }},
      {.name = "grandfather, spelt right, gives his", .source = {"isois\xE4"}, .target = {"grandfather"},
       .leaves = true, .check = [] { EXPECT_EQ(SubjectPossessive.str(), "his"); }},
      {.name = "a by participle", .source = {"x"}, .target = {"made by"}, .word_class = 3, .leaves = true,
       .codes = "03", .tag_at = 1, .tag_text = "pp"},
      {.name = "and is a conjunction", .source = {"ja"}, .target = {"and"}, .word_class = 8, .leaves = true,
       .codes = "88"},
      {.name = "he with a female subject is she", .source = {"x"}, .target = {"he"}, .word_class = 29, .slot = "she",
       .extra = [] { SubjectPossessive = "her"; }},
      {.name = "Finnish he is they", .source = {"He"}, .target = {"he"}, .word_class = 29, .slot = "they"},
      {.name = "an uninflected first noun is finished", .source = {"talo", " ", "x"}, .target = {"house"},
       .leaves = true, .codes = "01"},
      {.name = "a trailing for before a mark goes", .source = {"odottaa", "."}, .target = {"waiting for"},
       .word_class = 3, .slot = "waiting"},
      {.name = "a verb after be takes the perfect", .source = {"x", " ", "y"}, .target = {"will be", " ", "do"},
       .history = "95", .word_class = 3, .tense_after = 2},
      {.name = "has does not count as have", .source = {"x", " ", "y"}, .target = {"he has", " ", "do"},
       .history = "95", .word_class = 3, .tense_after = 0},
      {.name = "would before a verb", .source = {"menisi"}, .target = {"go"}, .word_class = 3, .pending = "would",
       .leaves = true, .slot = "would go", .codes = "03"},
      {.name = "a name opening the sentence", .source = {"Matti", " ", "x"}, .target = {"Matti"}, .word_class = 2,
       .leaves = true, .codes = "01"},
      {.name = "a verb after but", .source = {"mutta", " ", "tulee"}, .target = {"but", " ", "come"},
       .history = "08", .word_class = 3, .leaves = true, .codes = "0803"},
      {.name = "women gives her, men his", .source = {"x", " ", "y"}, .target = {"the women", " ", "house"},
       .history = "01", .check = [] { EXPECT_EQ(SubjectPossessive.str(), "her"); }},
      {.name = "an adjective with the same preposition joins the one before", .source = {"x", " ", "y"},
       .target = {"in big", " ", "red"}, .history = "05", .word_class = 5, .pending = "in", .previous_pending = "in",
       .leaves = true, .slot = "in big red", .ti = 1},
      {.name = "kertaa is times", .source = {"kertaa"}, .target = {"time"}, .looked_up = "kerta", .slot = "times",
       .class_after = 2},
  }, PronounsFixedWordsTenses);
}

// The phrase moves when it follows the sentence's first noun, and the rule knows this from the
// whole history being 0105. With one more word in front the history is 010105, the same noun and
// numeral no longer open the sentence, and "room" stays in slot 7.
TEST(StageElevenPronouns, NumeralPhraseBeforeTheFirstNoun) {
  // The tags prNu cover two slots, pr on "house" and Nu on "in five". Slots 1, 3 and 5 become "in
  // five room house" under one 88, and the tag of slot 1 is blanked because pr described the noun
  // that stood there alone.
  CheckAll({
      {.name = "a numeral phrase goes before the first noun", .source = {"talo", " ", "viidess\xE4", " ", "x"},
       .target = {"house", " ", "in five", " ", "room"}, .history = "0105", .tags = "prNu", .leaves = true,
       .slot = "in five room house", .ti = 1, .codes = "88", .tag_at = 1, .tag_text = "  "},
      {.name = "only as the whole history", .source = {"a", " ", "talo", " ", "viidess\xE4", " ", "x"},
       .target = {"a", " ", "house", " ", "in five", " ", "room"}, .history = "010105", .tags = "  prNu",
       .ti = 7},
  }, PronounsFixedWordsTenses);
}

}  // namespace
}  // namespace parlento::test
