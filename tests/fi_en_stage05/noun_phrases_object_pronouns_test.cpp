// The ninth and tenth blocks of the fifth stage: genitive and coordinated
// noun phrases, articles, quantities, numbers and times; clock times,
// modals and negation, object pronouns, word fixes, number coordination.
#include "rules_fi_en/stage05/stage05.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using namespace stage05;

// Feeds hand-built sentence states to two rule blocks, NounPhrasesQuantitiesTimes and
// ClausesModalsObjectPronouns, and compares what each leaves behind. In a row, words and
// separators alternate, so words sit in odd slots counted from one, while history and tags hold
// two characters per word: slot 3 is the second pair, and tags "  g1" marks the second word. Rows
// with .leaves expect the block to end at that rule, usually with the current word's pair
// appended, as "01" becoming "0101". Close variants guard each condition: pending "in" gives "in
// the garden", a capitalised word "in Helsinki", and a tagged noun before it plain "garden".
TEST(StageFiveNounPhrases, GenitivesArticlesQuantities) {
  CheckAll(
      {
          {.name = "1: a genitive after a genitive modifier and and", .source = {"ison", " ", "ja", " ", "talon"},
           .target = {"big", " ", "and", " ", "house"}, .history = "0588", .tags = "g1", .genitive = 1, .codes = "0188"},
          {.name = "5: a pending preposition joins with the", .source = {"talo", " ", "puutarhassa"},
           .target = {"house", " ", "garden"}, .history = "01", .pending = "in", .leaves = true,
           .slot = "in the garden", .codes = "0101", .tag_at = 3, .tag_text = "pr"},
          {.name = "5: a capitalised word joins with a blank", .source = {"talo", " ", "Helsingiss\xE4"},
           .target = {"house", " ", "Helsinki"}, .history = "01", .pending = "in", .leaves = true,
           .slot = "in Helsinki"},
          {.name = "5: a tagged noun before it: no join", .source = {"talon", " ", "puutarhassa"},
           .target = {"house", " ", "garden"}, .history = "01", .tags = "pr", .pending = "in", .slot = "garden"},
          {.name = "6: an age before a noun is no numeral", .source = {"20-vuotias", " ", "mies"},
           .target = {"20-year-old", " ", "man"}, .history = "05", .tags = "Nu", .tag_at = 1, .tag_text = "  "},
          {.name = "7: to have been is ready", .source = {"olleen"}, .target = {"to have been there"}, .word_class = 3,
           .leaves = true, .codes = "88"},
          {.name = "8: a trailing his is dropped", .source = {"talollaan"}, .target = {"house"}, .word_class = 3,
           .pending = "with his", .pending_after = "with"},
          {.name = "10: a genitive after an absorbed word", .source = {"x", " ", "talon"},
           .target = {"x", " ", "house"}, .history = "88", .genitive = 1, .leaves = true, .codes = "8801", .tag_at = 3,
           .tag_text = "g1"},
          {.name = "11: runsaat with a number", .source = {"runsaat", " ", "20"}, .target = {"ample"}, .word_class = 5,
           .leaves = true, .slot = "well over 20", .codes = "05", .si_after = 3},
          {.name = "12: a couple of", .source = {"pari", " ", "taloa"}, .target = {"a couple", " ", "house"},
           .history = "05", .at = 1, .at_text = "a couple of"},
          {.name = "12: a capitalised word after the blank is not found", .source = {"pari", " ", "taloa"},
           .target = {"a Couple", " ", "house"}, .history = "05", .at = 1, .at_text = "a Couple"},
          {.name = "12: clock blocks it", .source = {"pari", " ", "kello"}, .target = {"couple", " ", "clock"},
           .history = "05", .at = 1, .at_text = "couple"},
          {.name = "13: runsaan before a number word", .source = {"runsaan", " ", "kolmen"},
           .target = {"Ample", " ", "three"}, .history = "05", .word_class = 5, .at = 1, .at_text = "well over",
           .tag_at = 1, .tag_text = "g1"},
      },
      NounPhrasesQuantitiesTimes);
}

// Joining rows expect the target index to fall back to the slot that takes the text. In row 15
// "city" in slot 5 moves into slot 3 as "house city", the " -" between them is gone and "0188"
// shrinks to "01". Time rows also move the source index past words already expressed: "aikoihin"
// takes it from 1 to 3, and a following "jälkeen" to 5, so neither is translated again. Row 21
// changes two slots together, "my" to "i" and "is cold" to "am cold", because one without the
// other would not agree. Row 23 turns the middle pair from 03 to 05.
TEST(StageFiveNounPhrases, JoinsTimesWordFixes) {
  CheckAll(
      {
          {.name = "14: a plural genitive adjective", .source = {"talo", " ", "isojen"},
           .target = {"house", " ", "big"}, .history = "01", .word_class = 5, .plural = 1, .genitive = 1,
           .leaves = true, .codes = "0105", .tag_at = 3, .tag_text = "g1"},
          {.name = "15: a noun across a hyphen", .source = {"x", " ", "talo", " -", "kaupungin"},
           .target = {"x", " ", "house", " -", "city"}, .history = "0188", .genitive = 1, .slot = "house city", .ti = 3,
           .codes = "01"},
          {.name = "16: a genitive coordinated with a genitive before and", .source = {"Matin", " ", "Liisan"},
           .target = {"Matti and", " ", "Liisa"}, .history = "01", .genitive = 1, .genitive_before = 1, .leaves = true,
           .slot = "Matti and Liisa", .ti = 1},
          {.name = "17: about three o clock", .source = {"kolmen", " ", "aikoihin"}, .target = {"three"},
           .leaves = true, .slot = "about three o clock", .codes = "88", .si_after = 3},
          {.name = "17: after about three o clock", .source = {"kolmen", " ", "aikoihin", " ", "j\xE4lkeen"},
           .target = {"three"}, .leaves = true, .slot = "after about three o clock", .si_after = 5},
          {.name = "18: only about a week", .source = {"vain", " ", "viikon", " ", "verran"},
           .target = {"only", " ", "week"}, .history = "08", .leaves = true, .slot = "only about a week", .ti = 1,
           .codes = "88", .si_after = 5},
          {.name = "19: was left is a simple past", .source = {"j\xE4i"}, .target = {"was left"}, .word_class = 3,
           .leaves = true, .codes = "03", .tag_at = 1, .tag_text = "pt"},
          {.name = "20: edustaa is represent", .source = {"edustaa"}, .target = {"front"}, .slot = "represent",
           .class_after = 3},
          {.name = "21: my before is cold is i am cold", .source = {"minun", " ", "on"},
           .target = {"my", " ", "is cold"}, .history = "98", .word_class = 3, .slot = "am cold", .at = 1,
           .at_text = "i"},
          {.name = "22: former before an adjective is even", .source = {"entist\xE4", " ", "parempi"},
           .target = {"former", " ", "better"}, .history = "05", .word_class = 5, .at = 1, .at_text = "even"},
          {.name = "23: a genitive's agent by goes", .source = {"kaupungin", " ", "rakentama", " ", "talon"},
           .target = {"city", " ", "built by", " ", "house"}, .history = "0103", .tags = "g1", .genitive = 1,
           .codes = "0105", .at = 3, .at_text = "built", .tag_at = 3, .tag_text = "g1"},
      },
      NounPhrasesQuantitiesTimes);
}

// Rule 2 writes into the source as well: the blank after "9", at source 4, becomes ", ", but a
// full stop there is kept, and "jälkeen" is consumed instead, moving the index to 5. In the
// negation row, FoundPosition = 3 is the slot of "not"; that slot is emptied, its pair goes from
// 78 to 88 and 95 is appended, so "2978" ends as "298895" and the negation is said once. The two
// rows for rule 6 differ by the 78 in the history, which stops the rule. PostpositionList entries
// need a blank on both sides, as in " luona ".
TEST(StageFiveObjectPronouns, ClockTimesModals) {
  CheckAll(
      {
          {.name = "2: klo 9 is 9 o clock with a comma after it", .source = {"klo", " ", "9", " ", "tulen"},
           .target = {"at", " ", "9"}, .history = "88", .leaves = true, .slot = "9 o clock", .codes = "8888",
           .source_at = 4, .source_text = ", "},
          {.name = "2: the user's full stop stays", .source = {"klo", " ", "9", "."}, .target = {"at", " ", "9"},
           .history = "88", .leaves = true, .slot = "9 o clock", .source_at = 4, .source_text = "."},
          {.name = "2: with jälkeen, after", .source = {"klo", " ", "9", " ", "j\xE4lkeen"}, .target = {"at", " ", "9"},
           .history = "88", .leaves = true, .slot = "after 9 o clock", .si_after = 5},
          {.name = "3: a participle after a word with a pending word", .source = {"talossa", " ", "maalattu"},
           .target = {"house", " ", "paint"}, .history = "01", .word_class = 3, .tense = 3, .previous_pending = "in",
           .leaves = true, .slot = "painted", .codes = "0103", .tag_at = 3, .tag_text = "pp"},
          {.name = "4: a modal takes the negation", .source = {"h\xE4n", " ", "ei", " ", "voisi"},
           .target = {"he", " ", "not", " ", "could"}, .history = "2978", .word_class = 3, .leaves = true,
           .slot = "could not", .codes = "298895", .at = 3, .at_text = "", .extra = [] { FoundPosition = 3; }},
          {.name = "5: can be then a bare verb", .source = {"voi", " ", "korjata"}, .target = {"can be", " ", "repair"},
           .history = "03", .word_class = 3, .leaves = true, .slot = "repaired", .tag_at = 3, .tag_text = "pp"},
          {.name = "6: a bare verb after a modal", .source = {"voi", " ", "tulla"}, .target = {"can", " ", "come"},
           .history = "95", .word_class = 3, .leaves = true, .codes = "9503"},
          {.name = "6: not when the sentence holds a negation", .source = {"ei", " ", "voi", " ", "tulla"},
           .target = {"not", " ", "can", " ", "come"}, .history = "7895", .word_class = 3, .codes = "7895"},
          {.name = "7: a postposition is a prepositional phrase", .source = {"luona"}, .target = {"at"},
           .class_after = 81, .extra = [] { PostpositionList = " luona "; }},
          {.name = "8: a participle with no auxiliary is an adjective", .source = {"suljetut"}, .target = {"close"},
           .word_class = 3, .tense = 3, .slot = "closed", .class_after = 5, .tense_after = 0},
          {.name = "8: not for a word in -u", .source = {"suljettu"}, .target = {"close"}, .word_class = 3, .tense = 3,
           .slot = "close", .class_after = 3},
      },
      ClausesModalsObjectPronouns);
}

// Source and target indexes can differ, so row 14 sets .si = 7 by hand: "home and" in slot 5
// already covers "koti" and "ja", and joining "man" to it cuts the history from three pairs to
// two. Rows 15 and 16 type the same "jää"; history 01 gives "is leaving" with class 8, while 02
// gives "remain" with class 3. Row 9 moves the pronoun behind its verb and empties the history,
// because "hurts me" now fills slot 1. Row 21 must also leave DeferredWord empty, or "worth" could
// be added again. Row 23 folds five slots into one, "3 or 4".
TEST(StageFiveObjectPronouns, PronounsWordFixesNumbers) {
  CheckAll(
      {
          {.name = "9: minua before a verb", .source = {"minua", " ", "sattuu"}, .target = {"me", " ", "hurts"},
           .history = "29", .word_class = 3, .slot = "hurts me", .ti = 1, .codes = ""},
          {.name = "10: the pronoun once", .source = {"h\xE4n", " ", "menee"}, .target = {"He", " ", "he goes"},
           .history = "29", .word_class = 3, .at = 1, .at_text = ""},
          {.name = "11: a genitive before a postposition phrase is a noun", .source = {"ison", " ", "luona"},
           .target = {"big", " ", "at"}, .history = "05", .tags = "g1", .word_class = 81, .codes = "01"},
          {.name = "12: been after a prepositional noun", .source = {"talossa", " ", "ollut", " ", "mies"},
           .target = {"in the house", " ", "been", " ", "man"}, .history = "0188", .tags = "pr", .codes = "0103",
           .tag_at = 3, .tag_text = "pp"},
          {.name = "13: lisää in a prepositional phrase", .source = {"talossa", " ", "lis\xE4\xE4", " ", "tilaa"},
           .target = {"in the house", " ", "add"}, .history = "01", .tags = "pr", .word_class = 3, .plural = 1,
           .slot = "additional", .class_after = 5, .plural_after = 0},
          {.name = "14: a noun joins a hyphenated first part", .source = {"x", " ", "koti", "- ", "ja", " ", "mies"},
           .target = {"x", " ", "y", " ", "home and", " ", "man"}, .si = 7, .history = "010101", .slot = "home and man",
           .ti = 5, .codes = "0101"},
          {.name = "15: jää after a noun is is leaving", .source = {"juna", " ", "j\xE4\xE4"},
           .target = {"train", " ", "ice"}, .history = "01", .word_class = 1, .looked_up = "j\xE4\xE4",
           .slot = "is leaving", .class_after = 8},
          {.name = "16: jää after a name is remain", .source = {"Matti", " ", "j\xE4\xE4"},
           .target = {"Matti", " ", "ice"}, .history = "02", .previous_class = 2, .slot = "remain", .class_after = 3,
           .plural_after = 1},
          {.name = "17: Se is it", .source = {"Se"}, .target = {"finnish record"}, .slot = "it", .class_after = 29},
          {.name = "18: teille is to the roads", .source = {"teille"}, .target = {"for you"}, .slot = "to the roads",
           .class_after = 9},
          {.name = "19: a verbal noun with its object before a postposition",
           .source = {"talon", " ", "rakentamisen", " ", "j\xE4lkeen"}, .target = {"house", " ", "building"},
           .history = "01", .tags = "g1", .leaves = true, .slot = "building the house", .ti = 1,
           .extra = [] { PostpositionList = " j\xE4lkeen "; }},
          {.name = "20: an age in -vuotias is an adjective", .source = {"20-vuotias"}, .target = {"20-year-old"},
           .class_after = 5},
          {.name = "21: a held-back word after the previous noun", .source = {"talo", " ", "on"},
           .target = {"house", " ", "is"}, .history = "01", .word_class = 3, .at = 1, .at_text = "house worth",
           .extra = [] { DeferredWord = "worth"; }, .check = [] { EXPECT_EQ(DeferredWord.str(), ""); }},
          {.name = "22: a genitive after a prepositional noun", .source = {"talossa", " ", "Matin"},
           .target = {"in the house", " ", "Matti"}, .history = "01", .tags = "pr", .genitive = 1, .leaves = true,
           .codes = "0101", .tag_at = 3, .tag_text = "g1"},
          {.name = "23: two numbers joined by or", .source = {"3", " ", "tai", " ", "4"},
           .target = {"3", " ", "or", " ", "4"}, .history = "0588", .tags = "Nu", .leaves = true, .slot = "3 or 4",
           .ti = 1, .codes = "05"},
      },
      ClausesModalsObjectPronouns);
}

}  // namespace
}  // namespace parlento::test
