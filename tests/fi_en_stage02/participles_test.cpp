// Participles, numbers, verbal nouns, coordination, names and complete
// phrases.
#include "rules_fi_en/stage02/stage02.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using namespace stage02;

// Words sit at odd positions and the separators between them at even ones, so the second word is
// at 3. The class history holds two characters a word: a word of class 3 after "01" gives "0103".
// A joined phrase goes back to the earlier slot and counts as one word. "new" and "house" end as
// "the new house" at 1, and the history "05" becomes "01" instead of growing to "0501".
TEST(StageTwoParticiples, PerfectsNegationAndCould) {
  // The "could" row changes the slot behind the current word: "is accompanying" is replaced at 1
  // once the verb "sing" follows it at 3. The "not anything" row splits one slot in two, so the
  // current word ends at 3 and the history gains two codes, "7888".
  CheckAll({
      {.name = "participle without an auxiliary", .source = {"talo", " ", "maalattu"}, .target = {"house", " ", "paint"},
       .history = "01", .word_class = 3, .tense = 2, .leaves = true, .slot = "painted", .codes = "0103", .tag_at = 3,
       .tag_text = "pp"},
      {.name = "digits are a numeral", .source = {"1990"}, .target = {"1990"}, .leaves = true, .codes = "05",
       .class_after = 5, .tag_at = 1, .tag_text = "Nu"},
      {.name = "not split off as no", .source = {"ei mitään"_cp}, .target = {"not anything"}, .leaves = true,
       .slot = "anything", .ti = 3, .codes = "7888", .at = 1, .at_text = "no"},
      {.name = "is accompanying before a verb", .source = {"saattaa", " ", "laulaa"},
       .target = {"is accompanying", " ", "sing"}, .history = "03", .word_class = 3, .leaves = true, .slot = "sing",
       .codes = "0303", .at = 1, .at_text = "could"},
      {.name = "possessive after an adjective", .source = {"uusi", " ", "talonsa"}, .target = {"new", " ", "house"},
       .history = "05", .pending = "his", .leaves = true, .slot = "the new house", .ti = 1, .codes = "01"},
  }, RunParticiples);
  // The last row finishes its word and leaves, yet the flag must read zero afterwards, so a
  // finished word cannot be signalled through a value left over in it.
  EXPECT_EQ(WordDoneFlag.value(), 0);
}

// Finnish builds the perfect with "be" and English with "have", so the auxiliary already written
// has to change when the participle arrives. The trigger is the code 95 in the history together
// with class 3 and tense 2 on the current word.
TEST(StageTwoParticiples, BeAuxiliaryBeforeAPerfect) {
  // Rule 8 on the slot before, rule 9 on the slot two back.
  const char* kBefore[][2] = {{"are", "have"},       {"i am", "i have"},           {"will be", "will have"},
                              {"they are", "they have"}, {"Is", "has"},          {"was", "was"}};
  // The first string of a pair is put in slot 1 and the second is expected there afterwards. "was"
  // is paired with itself because the past form must survive, and "Is" comes back as a small
  // "has".
  for (const auto& row : kBefore) {
    Check({.name = row[0], .source = {"x", " ", "y"}, .target = {row[0], " ", "done"}, .history = "95",
           .word_class = 3, .tense = 2, .at = 1, .at_text = row[1]},
          RunParticiples);
  }
  // Here "not" stands between the auxiliary and the participle. The history "9578" gives the
  // auxiliary the first code and the negation the second, so the participle at 5 has to reach back
  // to slot 1.
  const char* kTwoBack[][2] = {{"is", "have"}, {"it is", "it has"}, {"we are", "we have"}};
  for (const auto& row : kTwoBack) {
    Check({.name = row[0], .source = {"x", " ", "y", " ", "z"}, .target = {row[0], " ", "not", " ", "done"},
           .history = "9578", .word_class = 3, .tense = 2, .at = 1, .at_text = row[1]},
          RunParticiples);
  }
}

// A waiting preposition goes in front of the whole number phrase, not between number and noun:
// "in", "5" and "houses" give "in 5 houses" in slot 1. The joined phrase is recorded as 88 and the
// "Nu" tag is blanked, so slot 1 no longer counts as a bare number. A comma between the two stops
// the join, except for "per cent", which joins across it as "percent".
TEST(StageTwoNumberPhrases, NumbersOrderAndVerbalNouns) {
  // Tags also take two characters a word, so "  va  " marks the word at 3. That row turns four
  // slots round into "big tree growing house". The tag "g1", which the genitive noun after a verb
  // receives, is what the verbal noun rows start from: it lets "building" reach back and take
  // "house" as its object.
  CheckAll({
      {.name = "preposition number noun", .source = {"5", " ", "talossa"}, .target = {"5", " ", "houses"},
       .history = "05", .tags = "Nu", .pending = "in", .leaves = true, .slot = "in 5 houses", .ti = 1, .codes = "88",
       .tag_at = 1, .tag_text = "  "},
      {.name = "no join across a comma", .source = {"5", ", ", "talossa"}, .target = {"5", ", ", "houses"},
       .history = "05", .tags = "Nu", .pending = "in", .slot = "houses", .ti = 3},
      {.name = "participle phrase in English order", .source = {"talo", " ", "kasvava", " ", "iso", " ", "puu"},
       .target = {"house", " ", "growing", " ", "big", " ", "tree"}, .history = "010505", .tags = "  va  ",
       .leaves = true, .slot = "big tree growing house", .ti = 1, .codes = "88"},
      {.name = "percent after a comma", .source = {"5", ", ", "prosentista"}, .target = {"5", ", ", "per cent"},
       .history = "05", .tags = "Nu", .pending = "from", .leaves = true, .slot = "from 5 percent", .ti = 1,
       .codes = "88"},
      {.name = "possessive repeating the subject at the first word", .source = {"talonsa"}, .target = {"house"},
       .pending = "its", .leaves = true, .slot = "the house", .codes = "01"},
      {.name = "genitive noun after a verb", .source = {"näki"_cp, " ", "talon"}, .target = {"saw", " ", "house"},
       .history = "03", .genitive = 1, .leaves = true, .codes = "0301", .tag_at = 3, .tag_text = "g1"},
      {.name = "genitive noun at the first word goes on", .source = {"talon"}, .target = {"house"}, .genitive = 1,
       .codes = ""},
      {.name = "verbal noun with a genitive object", .source = {"talon", " ", "rakentaminen"},
       .target = {"house", " ", "building"}, .history = "01", .tags = "g1", .leaves = true,
       .slot = "building a house", .ti = 1, .codes = "88"},
      {.name = "an before a vowel", .source = {"omenan", " ", "syöminen"_cp}, .target = {"apple", " ", "eating"},
       .history = "01", .tags = "g1", .leaves = true, .slot = "eating an apple", .ti = 1},
      {.name = "a before a capital vowel", .source = {"Euroopan", " ", "rakentaminen"},
       .target = {"Europe", " ", "building"}, .history = "01", .tags = "g1", .leaves = true,
       .slot = "building a Europe", .ti = 1},
  }, RunNumberPhrases);
}

// Words belong in odd slots, so a verb found in an even one has to be moved before later words are
// placed after it.
TEST(StageTwoNumberPhrases, PluralVerbInAnEvenSlotMovesOn) {
  // The target has one entry more than the source, which puts "go" at 4 while its source token is
  // 3; that is why the source index is given here. The verb moves on to 5 and a blank takes its
  // place at 4, which restores the alternation of words and separators.
  Check({.name = "even slot", .source = {"he", " ", "menevät"_cp}, .target = {"they", " ", "x", "go"}, .si = 3,
         .word_class = 3, .slot = "go", .ti = 5, .at = 4, .at_text = " "},
        RunNumberPhrases);
  // With the same verb already at 3 nothing may move, which shows that the slot's parity decides
  // and not the verb.
  Check({.name = "odd slot", .source = {"he", " ", "menevät"_cp}, .target = {"they", " ", "go"}, .word_class = 3,
         .slot = "go", .ti = 3},
        RunNumberPhrases);
}

// The case ending of the verbal noun decides how it joins the noun before it. The genitive gives
// "building house" and keeps the tag "g1", the elative adds "for", and the partitive drops the
// "from" already written. A capital on the source word before it, as in "Matin", prevents the
// join.
TEST(StageTwoVerbalNouns, GenitivesNegatedPerfectsAndRepairs) {
  // In the negated perfect both slots change together: "not" at 3 becomes "has not" and "be ill"
  // at 5 becomes "been ill". "would" is written into the slot but also stays pending, so code
  // running later still sees it.
  CheckAll({
      {.name = "genitive verbal noun goes first", .source = {"talon", " ", "rakentamisen", " ", "takia"},
       .target = {"house", " ", "building"}, .history = "01", .leaves = true, .slot = "building house", .ti = 1,
       .codes = "88", .tag_at = 1, .tag_text = "g1"},
      {.name = "not after a capital", .source = {"Matin", " ", "rakentamisen"}, .target = {"Matti", " ", "building"},
       .history = "01", .slot = "building", .ti = 3},
      {.name = "elative verbal noun", .source = {"talon", " ", "rakentamisesta"}, .target = {"house", " ", "building"},
       .history = "01", .looked_up = "rakentaminen", .leaves = true, .slot = "for building the house", .ti = 1,
       .codes = "88", .tag_at = 1, .tag_text = "  "},
      {.name = "partitive verbal noun after from", .source = {"talosta", " ", "rakentamista"},
       .target = {"from the house", " ", "building"}, .history = "01", .looked_up = "rakentaminen", .leaves = true,
       .slot = "building the house", .ti = 1},
      {.name = "negated perfect of be", .source = {"hän"_cp, " ", "ei", " ", "ollut"},
       .target = {"he", " ", "not", " ", "be ill"}, .history = "2978", .word_class = 3, .tense = 2, .leaves = true,
       .slot = "been ill", .codes = "298803", .at = 3, .at_text = "has not"},
      {.name = "to-infinitive after a modifier", .source = {"hyvä"_cp, " ", "mennä"_cp}, .target = {"good", " ", "go"},
       .history = "05", .word_class = 3, .leaves = true, .slot = "to go", .codes = "0503"},
      {.name = "would keeps its pending word", .source = {"menisi"}, .target = {"go"}, .word_class = 3,
       .pending = "would", .leaves = true, .slot = "would go", .codes = "03", .pending_after = "would"},
      {.name = "when with a perfect verb", .source = {"talon", " ", "rakennettua"}, .target = {"house", " ", "build"},
       .history = "01", .word_class = 3, .tense = 2, .pending = "when", .leaves = true,
       .slot = "when building the house", .ti = 1, .codes = "88"},
      {.name = "rivers", .source = {"joet"}, .target = {"rivers"}, .slot = "river", .class_after = 1},
  }, RunVerbalNouns);
  // "when" writes a comma after the source word.
  Check({.name = "when comma", .source = {"talon", " ", "rakennettua", " ", "x"}, .target = {"house", " ", "build"},
         .history = "01", .word_class = 3, .tense = 2, .pending = "when", .leaves = true},
        RunVerbalNouns);
  // Token 4 is the separator behind "rakennettua" and was a blank. The rule edits the source
  // tokens and not the target, so the comma can be seen only here. The row in the table ends at
  // token 3 and has no following word to set off, hence this second case.
  EXPECT_EQ(S(4).get().str(), ", ");
}

// "and" can be joined from either side. If it already has a slot, the next noun folds it back:
// "house and" at 1, "car" moved from 5 to 3, and the code 88 dropped. If "ja" is still ahead, the
// noun takes it at once and the source index moves onto that token, from 3 to 5, so it is not
// translated again.
TEST(StageTwoCoordination, AndWhenAndGenitives) {
  // Two modifiers merge when both wait for the same preposition, as "big beautiful" with a single
  // code 05. If the earlier one had none, the second opens its own phrase, "in the beautiful", and
  // is tagged "pr". "past" takes the number after it when the source word ends in -n, as "ohitsen"
  // does and "yli" does not.
  CheckAll({
      {.name = "and between two words", .source = {"talo", " ", "ja", " ", "auto"},
       .target = {"house", " ", "and", " ", "car"}, .history = "0188", .slot = "car", .ti = 3, .codes = "01", .at = 1,
       .at_text = "house and"},
      {.name = "eivät before a perfect", .source = {"he", " ", "eivät"_cp, " ", "tehneet"},
       .target = {"they", " ", "not", " ", "do"}, .history = "2978", .word_class = 3, .tense = 2, .at = 3,
       .at_text = "have not"},
      {.name = "doesn't before a perfect", .source = {"hän"_cp, " ", "tehnyt"}, .target = {"he doesn't", " ", "do"},
       .history = "78", .word_class = 3, .tense = 2, .at = 1, .at_text = "he has not"},
      {.name = "noun before ja after a prepositional noun", .source = {"kotona", " ", "talo", " ", "ja", " ", "auto"},
       .target = {"at home", " ", "house"}, .history = "01", .tags = "pr", .leaves = true, .slot = "house and",
       .codes = "0101", .si_after = 5},
      {.name = "modifiers sharing a preposition", .source = {"isossa", " ", "kauniissa"},
       .target = {"big", " ", "beautiful"}, .history = "05", .word_class = 5, .pending = "in",
       .previous_pending = "in", .leaves = true, .slot = "big beautiful", .ti = 1, .codes = "05"},
      {.name = "modifier with its own preposition", .source = {"iso", " ", "kauniissa"},
       .target = {"big", " ", "beautiful"}, .history = "05", .word_class = 5, .pending = "in", .leaves = true,
       .slot = "in the beautiful", .codes = "0505", .pending_after = "in", .tag_at = 3, .tag_text = "pr"},
      {.name = "adessive followed by ja", .source = {"pöydällä"_cp, " ", "ja", " ", "tuolilla"}, .target = {"table"},
       .pending = "on", .leaves = true, .slot = "on the table and", .codes = "01", .si_after = 3},
      {.name = "past before a number", .source = {"ohitsen", " ", "5"}, .target = {"past"}, .genitive = 1,
       .leaves = true, .slot = "past 5", .codes = "05"},
      {.name = "past loses its genitive on a word not in -n", .source = {"yli", " ", "5"}, .target = {"past"},
       .genitive = 1, .slot = "past"},
  }, RunCoordination);
}

// The genitive rows share one setup, a noun tagged "g1" before the current noun, and differ in the
// nouns themselves. A person gives "the dog's name", a thing a compound, "the car door", a part of
// a thing "the roof of the house", and a plural owner "the boys' room". Each result fills slot 1
// as one noun, 01. Inside a sentence the phrase stays behind the verb, at 3, and is recorded as
// 88.
TEST(StageTwoNames, SentenceStartsArticlesAndGenitives) {
  // NameGenitiveSlot marks slot 1 as holding a name, and "Matti" there keeps its capital and takes
  // no article, whereas "Dog" becomes "the dog's".
  CheckAll({
      {.name = "noun opening the sentence", .source = {"talo"}, .target = {"house"}, .leaves = true, .codes = "01"},
      {.name = "article after a verb", .source = {"ostaa", " ", "talo"}, .target = {"buy", " ", "house"},
       .history = "03", .leaves = true, .slot = "the house", .codes = "0301"},
      {.name = "number as a modifier", .source = {"5", " ", "talo"}, .target = {"5", " ", "house"}, .history = "05",
       .word_class = 4, .leaves = true, .slot = "5 house", .ti = 1, .codes = "01", .tag_at = 1, .tag_text = "g1"},
      {.name = "has got plural", .source = {"saivat"}, .target = {"has got"}, .word_class = 3, .plural_subject = 1, .leaves = true,
       .slot = "have got", .codes = "03", .tag_at = 1, .tag_text = "pp"},
      {.name = "genitive of a name opening the sentence", .source = {"Matin", " ", "talo"}, .target = {"Matti", " ", "house"},
       .history = "01", .tags = "g1", .leaves = true, .slot = "Matti's house", .ti = 1, .codes = "01",
       .extra = [] { NameGenitiveSlot = 1; }},
      {.name = "genitive of a person opening the sentence", .source = {"Koiran", " ", "nimi"}, .target = {"Dog", " ", "name"},
       .history = "01", .tags = "g1", .leaves = true, .slot = "the dog's name", .ti = 1, .codes = "01"},
      {.name = "genitive of a thing opening the sentence: a compound", .source = {"Auton", " ", "ovi"},
       .target = {"Car", " ", "door"}, .history = "01", .tags = "g1", .leaves = true, .slot = "the car door", .ti = 1,
       .codes = "01"},
      {.name = "a part of a thing takes of", .source = {"Talon", " ", "katto"}, .target = {"House", " ", "roof"},
       .history = "01", .tags = "g1", .leaves = true, .slot = "the roof of the house", .ti = 1, .codes = "01"},
      {.name = "a plural owner", .source = {"Poikien", " ", "huone"}, .target = {"Boys", " ", "room"},
       .history = "01", .tags = "g1", .leaves = true, .slot = "the boys' room", .ti = 1, .codes = "01"},
      {.name = "genitive inside the sentence", .source = {"näki"_cp, " ", "talon", " ", "katon"},
       .target = {"saw", " ", "house", " ", "roof"}, .history = "0301", .tags = "  g1", .leaves = true,
       .slot = "the roof of house", .ti = 3, .codes = "0388"},
      {.name = "made", .source = {"teki"}, .target = {"made"}, .word_class = 3, .slot = "make", .class_after = 3},
  }, RunNamesAndArticles);
}

// The joins here differ in what they leave behind. "about 5" finishes the word, while "almost all"
// goes on to later rules with an empty history, the modifier's code having been taken out.
TEST(StageTwoCompletePhrases, NumbersAndPhrases) {
  // "came" is recorded as a verb, 03, and tagged "pt" though its row names no class. "is going"
  // comes in as class 8 and is recorded as 03 too, so later words find a verb before them in both
  // cases.
  CheckAll({
      {.name = "digits after a modifier", .source = {"noin", " ", "5"}, .target = {"about", " ", "5"},
       .history = "05", .leaves = true, .slot = "about 5", .ti = 1, .tag_at = 1, .tag_text = "Nu"},
      {.name = "modifier opening the sentence", .source = {"iso"}, .target = {"big"}, .word_class = 5,
       .leaves = true, .codes = "05"},
      {.name = "degree word merges", .source = {"lähes"_cp, " ", "kaikki"}, .target = {"almost", " ", "all"},
       .history = "05", .slot = "almost all", .ti = 1, .codes = ""},
      {.name = "came", .source = {"tuli"}, .target = {"came"}, .leaves = true, .codes = "03", .tag_at = 1,
       .tag_text = "pt"},
      {.name = "progressive as the second word", .source = {"kotona", " ", "menossa"},
       .target = {"at home", " ", "is going"}, .history = "01", .tags = "pr", .word_class = 8, .leaves = true,
       .codes = "0103", .tag_at = 3, .tag_text = "pp"},
  }, RunCompletePhrases);
}

}  // namespace
}  // namespace parlento::test
