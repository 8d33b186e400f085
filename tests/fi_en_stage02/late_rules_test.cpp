// Copula agreement, negation, genitive phrases, dates and the last rules
// of the stage.
#include "rules_fi_en/stage02/stage02.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using namespace stage02;

// Runs the later rule groups of the stage, from the copula to the last rules, each on its own
// table of short sentences. Most results depend on a neighbour: the subject's number picks "is" or
// "are", a negation changes the article, and a postposition further on changes the code. Where one
// expected result replaces several words, the slot, target index, codes and tags have to move
// together. The order of the rules matters as well, since an earlier rule can finish a word before
// a later one sees it.
TEST(StageTwoCopula, OpenersVerbalNounsAndAgreement) {
  // In the verbal noun case "house", "building" with "in" pending turn round into "in building the
  // house": the Finnish object comes first, in the genitive, and the English one last. As the
  // first word, "building" has no object before it and stays as it is. "so-called" uses two source
  // words, so the source index goes to 3, and "for" stays pending because it still belongs before
  // the whole of "so-called house". "be big" takes "are" when plural_subject is 1 and "is"
  // otherwise.
  CheckAll({
      {.name = "lisää ending the sentence", .source = {"hän"_cp, " ", "lisää"_cp}, .target = {"he", " ", "increase"},
       .history = "29", .slot = "adds", .class_after = 8},
      {.name = "lisää before a blank and a word", .source = {"lisää"_cp, " ", "vettä"_cp}, .target = {"increase"},
       .slot = "increase"},
      {.name = "so-called", .source = {"niin", " ", "kutsuttu", " ", "talo"}, .target = {"house"}, .pending = "for",
       .slot = "so-called house", .pending_after = "for", .si_after = 3},
      {.name = "while clause", .source = {"talon", " ", "palaessa"}, .target = {"house", " ", "burn"},
       .history = "01", .word_class = 3, .pending = "when", .leaves = true, .codes = "0103", .at = 1,
       .at_text = "when the house is"},
      {.name = "verbal noun in a local case", .source = {"talon", " ", "rakentamisessa"},
       .target = {"house", " ", "building"}, .history = "01", .tags = "g1", .pending = "in", .leaves = true,
       .slot = "in building the house", .ti = 1, .codes = "88"},
      {.name = "verbal noun at the first word stays", .source = {"rakentamisessa"}, .target = {"building"},
       .pending = "in", .slot = "building", .ti = 1},
      {.name = "be after a noun", .source = {"talo", " ", "on"}, .target = {"house", " ", "be big"}, .history = "01",
       .word_class = 3, .leaves = true, .slot = "is big", .codes = "0103"},
      {.name = "be after a plural subject", .source = {"talot", " ", "ovat"}, .target = {"houses", " ", "be big"},
       .history = "01", .word_class = 3, .plural_subject = 1, .leaves = true, .slot = "are big"},
      {.name = "coordinated genitives", .source = {"a", " ", "b", " ", "c"}, .target = {"Matti", " ", "and", " ", "Liisa"},
       .history = "018888", .tags = "g1", .genitive = 1, .leaves = true, .slot = "Matti and Liisa", .ti = 1,
       .codes = "0101"},
  }, RunCopula);
}

// A negation is first set down as a bare "not" in its own slot. Once the verb is known, that slot
// is emptied, the right auxiliary goes in with the verb, and code 78 is changed to 88.
TEST(StageTwoNegation, NegationTenseAndPronouns) {
  // For "he", "not", "live" the history goes from "2978" to "298803": the old negation recoded,
  // then the verb's own 03. With "has not been" the word does not leave here, so just the recoded
  // "88" is there. "until the year 1990" takes in the number and "asti", which moves the source
  // index from 1 to 5.
  CheckAll({
      {.name = "present verb after a negation", .source = {"hän"_cp, " ", "ei", " ", "asu"},
       .target = {"he", " ", "not", " ", "live"}, .history = "2978", .word_class = 3, .leaves = true,
       .slot = "does not  live", .codes = "298803", .at = 3, .at_text = ""},
      {.name = "plural subject: do not", .source = {"he", " ", "eivät"_cp, " ", "asu"},
       .target = {"they", " ", "not", " ", "live"}, .history = "2978", .word_class = 3, .plural_subject = 1,
       .leaves = true, .slot = "do not  live"},
      {.name = "simple past", .source = {"hän"_cp, " ", "asui"}, .target = {"he", " ", "live"}, .history = "29",
       .word_class = 3, .tense = 1, .leaves = true, .slot = "lived", .codes = "2903", .tag_at = 3, .tag_text = "pt"},
      {.name = "has not been", .source = {"ei", " ", "ollut"}, .target = {"not", " ", "been"}, .history = "78",
       .word_class = 5, .slot = "has not been", .codes = "88"},
      {.name = "his inside a phrase", .source = {"x"}, .target = {"in his house"}, .slot = "in the house"},
      {.name = "capital inside a sentence", .source = {"talo", " ", "Nokia"}, .target = {"house", " ", "nokia"},
       .history = "01", .word_class = 2, .slot = "Nokia"},
      {.name = "until the year", .source = {"vuoteen", " ", "1990", " ", "asti"}, .target = {"for years"},
       .leaves = true, .slot = "until the year 1990", .codes = "88", .si_after = 5},
      {.name = "can no longer", .source = {"ei enää voi"_cp}, .target = {"can no longer"}, .leaves = true,
       .codes = "88"},
      {.name = "auxiliary absorbed by a prepositional phrase", .source = {"x", " ", "y", " ", "z"},
       .target = {"he", " ", "is", " ", "at the edge of"}, .history = "2995", .word_class = 81, .codes = "2988"},
  }, RunNegation);
}

// Here the genitive of one word and the case of the next have to become a single English phrase,
// with the preposition and article in front of both.
TEST(StageTwoGenitivePhrases, NumeralsNounsAndInfinitives) {
  // "Helsinki" and "centre" with "to" pending join in slot 3 as "to the Helsinki centre"; the slot
  // is tagged "pr", and "x" in slot 1 is left alone. When "five" and "houses" join, slot 1 also
  // changes its tag from "Nu" to "g1" and its code from "05" to "01", since it now stands for a
  // noun in the genitive. After "talk" the pending "from" becomes "about", because the verb and
  // not the case ending picks the preposition.
  CheckAll({
      {.name = "plural genitive after a numeral", .source = {"viiden", " ", "talon"}, .target = {"five", " ", "houses"},
       .history = "05", .tags = "Nu", .plural = 1, .genitive = 1, .leaves = true, .slot = "five houses", .ti = 1,
       .codes = "01", .tag_at = 1, .tag_text = "g1"},
      {.name = "bare noun after a verb", .source = {"x", " ", "talo", " ", "y"}, .target = {"saw", " ", "house"},
       .history = "03", .leaves = true, .codes = "0301"},
      {.name = "talk about", .source = {"puhua", " ", "asiasta"}, .target = {"talk", " ", "matter"}, .history = "03",
       .pending = "from", .pending_after = "about"},
      {.name = "noun after a capitalised word", .source = {"a", " ", "Helsingin", " ", "keskustaan"},
       .target = {"x", " ", "Helsinki", " ", "centre"}, .history = "0101", .pending = "to", .leaves = true,
       .slot = "to the Helsinki centre", .ti = 3, .tag_at = 3, .tag_text = "pr"},
      {.name = "'s before an adjective", .source = {"talon", " ", "uudessa"}, .target = {"house", " ", "new"},
       .history = "01", .tags = "g1", .word_class = 5, .pending = "in", .leaves = true, .slot = "in house's new",
       .ti = 1, .codes = "05", .tag_at = 1, .tag_text = "pr"},
      {.name = "right to do", .source = {"oikeus", " ", "tehdä"_cp}, .target = {"right", " ", "do"},
       .history = "01", .word_class = 3, .leaves = true, .slot = "to do", .codes = "0103"},
      {.name = "ability to do", .source = {"kyky", " ", "tehdä"_cp}, .target = {"ability", " ", "do"},
       .history = "01", .word_class = 3, .leaves = true, .slot = "to do"},
  }, RunGenitivePhrases);
}

// Two pairs of cases show the limits of a rule: "päällä" with and without a word before it, and
// the plural partitive with and without a negation.
TEST(StageTwoDates, DatesMergesAndSentenceStarts) {
  // After "saw" the postposition "päällä" is read ahead and moved to the front, "on the table",
  // and the source index goes from 3 to 5. At the first word the rule for a genitive opening
  // finishes "table" first, so the index stays 1 and "päällä" keeps its own turn. A plural
  // partitive object means an indefinite amount, "apples", but a negation demands the partitive
  // anyway, so there it says nothing about amount and the article is used.
  CheckAll({
      {.name = "date with päivänä", .source = {"toukokuun", " ", "5", " ", "päivänä"_cp}, .target = {"may"},
       .leaves = true, .slot = "on 5 May", .codes = "88", .si_after = 5},
      {.name = "'s genitive of a noun", .source = {"talon", " ", "uuden"}, .target = {"house", " ", "new"},
       .history = "01", .tags = "g1", .word_class = 5, .genitive = 1, .leaves = true, .slot = "house's new",
       .ti = 1, .codes = "01", .class_after = 1},
      {.name = "number as the first word", .source = {"5"}, .target = {"5 houses"}, .leaves = true, .codes = "05"},
      {.name = "genitive as the first word", .source = {"talon"}, .target = {"house"}, .genitive = 1, .leaves = true,
       .codes = "01", .tag_at = 1, .tag_text = "g1"},
      {.name = "päällä", .source = {"näki"_cp, " ", "pöydän"_cp, " ", "päällä"_cp}, .target = {"saw", " ", "table"},
       .history = "03", .genitive = 1, .leaves = true, .slot = "on the table", .codes = "0388", .si_after = 5},
      {.name = "päällä at the first word: the genitive opening wins", .source = {"pöydän"_cp, " ", "päällä"_cp},
       .target = {"table"}, .genitive = 1, .leaves = true, .slot = "table", .codes = "01", .si_after = 1},
      {.name = "plural partitive object: an amount", .source = {"söi"_cp, " ", "omenoita"}, .target = {"ate", " ", "apple"},
       .history = "03", .plural = 1, .looked_up = "omena", .leaves = true, .slot = "apples", .codes = "0301"},
      {.name = "plural partitive object under a negation: the known ones", .source = {"älä"_cp, " ", "syö"_cp, " ", "omenoita"},
       .target = {"don't", " ", "eat", " ", "apple"}, .history = "8803", .plural = 1, .looked_up = "omena", .leaves = true,
       .slot = "the apples", .codes = "880301"},
      {.name = "in order to", .source = {"jotta"}, .target = {"in order to go"}, .leaves = true, .codes = "88"},
  }, RunDates);
}

// These rules run on words that may already be finished phrases, so some open up a slot again to
// put a word in the middle.
TEST(StageTwoLastRules, ModalsAspectAndPronouns) {
  // "still" goes between the parts of "is reading", and the target index returns from 3 to 1; with
  // "live" it goes in front, and the source index moves to 3 because "vielä" was read ahead.
  // "kaatuu" ends in a long vowel where its base form is "kaatua", which marks the singular
  // present, so the slot gets "falls" although the plural flag is 1. The pending "his" must stand
  // before the adjective, so "new" and "house" join behind it in slot 1.
  CheckAll({
      {.name = "could have", .source = {"olisi", " ", "voinut", " ", "maalata"},
       .target = {"would", " ", "could", " ", "paint"}, .history = "9503", .word_class = 3, .leaves = true,
       .slot = "painted", .codes = "950303", .at = 3, .at_text = "could have"},
      {.name = "still with a plural verb", .source = {"asuvat", " ", "vielä"_cp}, .target = {"live"}, .word_class = 3,
       .plural = 1, .leaves = true, .slot = "still live", .codes = "03", .si_after = 3},
      {.name = "still after a progressive", .source = {"x", " ", "vielä"_cp}, .target = {"is reading", " ", "still"},
       .history = "03", .word_class = 8, .leaves = true, .slot = "is still reading", .ti = 1, .codes = "03"},
      {.name = "number range", .source = {"5", " ", "ja", " ", "10"}, .target = {"5"}, .word_class = 5,
       .slot = "5 and 10", .tag_at = 1, .tag_text = "Nu", .si_after = 5},
      {.name = "subject pronoun", .source = {"he"}, .target = {"they"}, .word_class = 29, .leaves = true, .codes = "29"},
      {.name = "long vowel: the simple present", .source = {"talo", " ", "kaatuu"}, .target = {"house", " ", "fall"},
       .history = "01", .word_class = 3, .plural = 1, .looked_up = "kaatua", .leaves = true, .slot = "falls"},
      {.name = "possessive phrase", .source = {"uusi", " ", "talonsa"}, .target = {"new", " ", "house"},
       .history = "05", .pending = "his", .looked_up = "talo", .previous_looked_up = "uusi", .leaves = true,
       .slot = "his new house", .ti = 1,
       .codes = "88"},
  }, RunLastRules);
}

// Three slots become one, "big and beautiful", and the source word after it decides how the phrase
// counts. Before "takana" no noun follows, so the adjectives take the noun's place; before "talon"
// they still describe a noun to come.
TEST(StageTwoLastRules, CoordinatedGenitiveAdjectivesTakeTheirCode) {
  // "01" before a postposition, "05" otherwise.
  const char* kAfter[][2] = {{"takana", "01"}, {"talon", "05"}};
  for (const auto& row : kAfter) {
    SCOPED_TRACE(row[0]);
    // The row's word falls in source slot 7, two past the current word, and has no target slot
    // yet, so the rule has to find it by looking ahead in the source.
    LayOut({.name = "", .source = {"ison", " ", "ja", " ", "kauniin", " ", row[0]},
            .target = {"big", " ", "and", " ", "beautiful"}, .history = "0588", .tags = "g1", .word_class = 5,
            .genitive = 1});
    // Seeded after the lay-out, which resets shared state. The blanks on both sides let a whole
    // word be matched, and "talon" is not in the list, so the second row takes the other branch.
    PostpositionList = " takana ";
    // True means that the word is finished and the stage is left, which holds for both rows; only
    // the code differs.
    EXPECT_TRUE(RunLastRules());
    EXPECT_EQ(Slot(1), "big and beautiful");
    // The current word was in slot 5, so the index has to come back by four for the next word to
    // follow the joined phrase.
    EXPECT_EQ(TargetIndex.value(), 1);
    EXPECT_EQ(ClassHistory.str(), row[1]);
  }
}

}  // namespace
}  // namespace parlento::test
