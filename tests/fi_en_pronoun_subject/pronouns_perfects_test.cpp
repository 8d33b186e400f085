// The side block's first rules: object pronouns with impersonal verbs,
// articles, gender, joins and the perfect's auxiliaries.
#include "rules_fi_en/pronoun_subject/pronoun_subject.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using pronoun_subject::PronounsArticlesPerfects;

// Runs PronounsArticlesPerfects on small laid-out sentences and compares what it leaves in the
// slots, the class codes, the pending word and the shared globals. Words stand in the odd slots,
// counted from 1, and separators in the even ones, so the word before the current one is two slots
// back. A rule may rewrite that earlier slot, change the current one, or join the two and move the
// target index back. Globals such as SubjectPossessive and FinnishFemaleNames are seeded through
// extra, and results outside the slots are read through check.
TEST(SideBlockPronouns, ObjectPronounsAndVerbs) {
  // Rule 47 inserts a word: "house", "burned" become "house", "has", "burned", so the participle
  // moves from slot 3 to slot 5 and the codes grow from "0195" minus its tail, "01", to "0195".
  // Rules 64, 65, 34 and 40 find an auxiliary already in the slot before and rewrite it in place,
  // as "does not" to "has not". Rule 48 works the other way: slot 3 is emptied, its negation moves
  // into the current slot as "has not been", and its code 78 turns into 88. In rule 26 the pending
  // "would" is used up by slot 1.
  CheckAll({
      {.name = "1: minua + an impersonal verb: i am", .source = {"minua", " ", "väsytti"_cp},
       .target = {"me", " ", "tired"}, .history = "01", .word_class = 3, .tense = 1, .at = 1, .at_text = "i am"},
      {.name = "6: sitä: it is"_cp, .source = {"Sitä"_cp, " ", "väsytti"_cp}, .target = {"it", " ", "tired"},
       .history = "01", .word_class = 3, .tense = 1, .at = 1, .at_text = "it is"},
      {.name = "7: nuoria before is: are", .source = {"nuoria", " ", "sanotaan"}, .target = {"young", " ", "say"},
       .history = "05", .word_class = 3, .tense = 2, .pending = "is said", .pending_after = "are said"},
      {.name = "9: a noun in its base form, then a past: the past", .source = {"talo", " ", "paloi"},
       .target = {"house", " ", "burn"}, .history = "01", .word_class = 3, .tense = 1, .previous_looked_up = "talo",
       .leaves = true, .codes = "01", .class_after = 8, .tense_after = 0},
      {.name = "10: a second word in -vat", .source = {"He", " ", "kävelivät"_cp}, .target = {"they", " ", "walk"},
       .history = "01", .word_class = 3, .tense = 1, .looked_up = "kävellä"_cp, .leaves = true, .slot = "walked",
       .class_after = 8, .tense_after = 0},
      {.name = "47: a perfect after a noun gets has", .source = {"talo", " ", "palanut"},
       .target = {"house", " ", "burned"}, .history = "01", .word_class = 3, .tense = 2, .looked_up = "palaa",
       .slot = "burned", .ti = 5, .codes = "0195", .at = 3, .at_text = "has"},
      {.name = "47: after a plural: have", .source = {"talot", " ", "palaneet"}, .target = {"houses", " ", "burned"},
       .history = "01", .word_class = 3, .tense = 2, .looked_up = "palaa", .plural_subject = 1, .at = 3,
       .at_text = "have"},
      {.name = "48: been after a negation", .source = {"x", " ", "ei", " ", "ollut"},
       .target = {"x", " ", "not", " ", "been"}, .history = "0178", .word_class = 3, .slot = "has not been",
       .codes = "0188", .at = 3, .at_text = ""},
      {.name = "64: do before a perfect: have", .source = {"x", " ", "tehneet"}, .target = {"do not", " ", "do"},
       .history = "78", .word_class = 3, .tense = 2, .looked_up = "tehdä"_cp, .at = 1, .at_text = "have not"},
      {.name = "65: does before a perfect: has", .source = {"x", " ", "tehnyt"}, .target = {"does not", " ", "do"},
       .history = "78", .word_class = 3, .tense = 2, .looked_up = "tehdä"_cp, .at = 1, .at_text = "has not"},
      {.name = "26: would pending before do: would", .source = {"x", " ", "menisi"}, .target = {"do not", " ", "go"},
       .history = "78", .word_class = 3, .pending = "would", .looked_up = "mennä"_cp, .pending_after = "",
       .at = 1, .at_text = "would not"},
      {.name = "34: he is before a perfect: he has", .source = {"hän"_cp, " ", "mennyt"}, .target = {"he is", " ", "go"},
       .history = "95", .word_class = 3, .tense = 2, .looked_up = "mennä"_cp, .at = 1, .at_text = "he has"},
      {.name = "40: Is opening the sentence: has", .source = {"On", " ", "mennyt"}, .target = {"Is", " ", "go"},
       .history = "95", .word_class = 3, .tense = 2, .looked_up = "mennä"_cp, .at = 1, .at_text = "has"},
  }, PronounsArticlesPerfects);
}

// "come" must stay bare after "can well", without "to" or a tense. The history stays "95" although
// the case leaves, so leaving does not by itself mean that a code was appended.
TEST(SideBlockPronouns, CanKeepsTheBaseForm) {
  // 66: the verb keeps its class; no code is appended here, so the word,
  // finished later, has one code.
  Check({.name = "can well come", .source = {"voi", " ", "tulla"}, .target = {"can well", " ", "come"},
         .history = "95", .word_class = 3, .leaves = true, .slot = "come", .codes = "95", .class_after = 3},
        PronounsArticlesPerfects);
}

// A join puts the current word into an earlier slot, moves the target index there and takes the
// absorbed word's code off the history. For "former" plus "president" the index goes from 3 to 1
// and the codes from "05" to empty.
TEST(SideBlockPronouns, NounsAndJoins) {
  // SubjectPossessive links several rules: 18 and 22 set it from the noun, and 59 reads it, which
  // is why extra seeds "his" there to get "he is making". "woman" also ends in "man", so the two
  // nouns have to be told apart before "his" is chosen. In rule 30 the hyphen shows in the source
  // separator "- " alone, as the target separators are plain blanks. In rule 8 the article goes on
  // slot 3 when the word in slot 5 arrives.
  CheckAll({
      {.name = "8: a complete word after verb and noun: the", .source = {"näki"_cp, " ", "talon", " ", "kotona"},
       .target = {"saw", " ", "house", " ", "at home"}, .history = "0301", .word_class = 9, .at = 3,
       .at_text = "the house"},
      {.name = "16: a number word is a numeral", .source = {"viisi"}, .target = {"five"}, .class_after = 5},
      {.name = "18: ... man: his", .source = {"mies"}, .target = {"old man"}, .word_class = 8,
       .check = [] { EXPECT_EQ(SubjectPossessive.str(), "his"); }},
      {.name = "22: woman: her", .source = {"nainen"}, .target = {"woman"}, .word_class = 8,
       .check = [] { EXPECT_EQ(SubjectPossessive.str(), "her"); }},
      {.name = "23: parane: improve", .source = {"parane"}, .target = {"parane"}, .word_class = 8,
       .slot = "improve", .class_after = 3},
      {.name = "25: the first word's capital", .source = {"Talo", " ", "on"}, .target = {"talo"}, .word_class = 8,
       .slot = "Talo"},
      {.name = "28: osa before a genitive: part of, 's", .source = {"osa", " ", "Matin", " ", "talosta"},
       .target = {"part", " ", "Matti", " ", "house"}, .history = "0101", .genitive_before = 1, .at = 1,
       .at_text = "part of", .check = [] { EXPECT_EQ(Slot(3), "Matti's"); }},
      {.name = "30: a hyphenated coordination", .source = {"koti", "- ", "ja", " ", "ulkomaat"},
       .target = {"home", " ", "and", " ", "abroad"}, .history = "0588", .pending = "x", .slot = "home and abroad",
       .ti = 1, .codes = ""},
      {.name = "32: a present participle joins its noun", .source = {"a", " ", "b", " ", "juokseva", " ", "koira"},
       .target = {"a", " ", "b", " ", "running", " ", "dog"}, .history = "010505", .tags = "prva",
       .slot = "running dog", .ti = 5, .codes = "0105"},
      {.name = "41: is ...ing before an absorbed word is a verb", .source = {"x", " ", "y"},
       .target = {"is running", " ", "x"}, .history = "0188", .word_class = 8, .codes = "0388"},
      {.name = "45: the before an adjective after a verb", .source = {"näki"_cp, " ", "ison", " ", "talotta"},
       .target = {"saw", " ", "big", " ", "house"}, .history = "0305", .at = 3, .at_text = "the big"},
      {.name = "52: a noun after a dash joins", .source = {"x", " -", "y"}, .target = {"x", " -", "y"},
       .history = "01", .slot = "x -y", .ti = 1, .codes = ""},
      {.name = "56: wait for before punctuation: wait", .source = {"odota", "."}, .target = {"wait for"},
       .word_class = 8, .slot = "wait"},
      {.name = "59: a possessive -ing form: he is", .source = {"tekemässänsä"_cp}, .target = {"making"},
       .word_class = 5, .pending = "x", .leaves = true, .slot = "he is making", .class_after = 8,
       .extra = [] { SubjectPossessive = "his"; }},
      {.name = "61: former joins the noun", .source = {"entinen", " ", "presidentti"},
       .target = {"former", " ", "president"}, .history = "05", .slot = "former president", .ti = 1, .codes = ""},
  }, PronounsArticlesPerfects);
}

// Slots 1, 3, 5 and 7 hold "in Helsinki", "was", "born", "man". The rule turns them round into
// slot 1, noun first, then "which", the verb and the place, and clears the three codes. The tags
// hold two characters a word: "pr" for the place, two blanks for "was", "pp" for "born".
TEST(SideBlockPronouns, WhichClauseKeepsTheSentencesMark) {
  // 31: the separator after the word becomes ", "; the sentence's own
  // closing mark is kept.
  const Case which = {.name = "man which was born in Helsinki",
                      .source = {"Helsingissä"_cp, " ", "x", " ", "syntynyt", " ", "mies", " ", "asui"},
                      .target = {"in Helsinki", " ", "was", " ", "born", " ", "man"}, .history = "019503",
                      .tags = "pr  pp", .slot = "man which was born in Helsinki", .ti = 1, .codes = "",
                      .class_after = 8, .source_at = 8, .source_text = ", "};
  // Source slot 8 is the blank after "mies". More of the sentence follows it, so the comma is
  // needed there to close the which clause.
  Check(which, PronounsArticlesPerfects);
  // The copy keeps the target, history, tags and expected slot, so the two checks differ just in
  // how the source ends.
  Case last = which;
  // The words before the mark are the same, so source_at can stay 8; that slot now holds the full
  // stop.
  last.source = {"Helsingissä"_cp, " ", "x", " ", "syntynyt", " ", "mies", "."};
  last.source_text = ".";
  Check(last, PronounsArticlesPerfects);
}

// The ordinal sits in slot 1 and "part" in slot 3, so the rule looks one word back before it
// changes the pending "from" to "of". The last two rows guard the match itself: a plain substring
// search finds an empty string in any list, so the list has to be searched for whole words.
TEST(SideBlockPronouns, OrdinalsBeforeFromTakeOf) {
  // 50: whole words of the list; as written "eigth" kept "eighth" out and
  // any beginning of a word ("fi", an empty slot) matched.
  CheckAll({
      {.name = "eighth", .source = {"x", " ", "y"}, .target = {"eighth", " ", "part"}, .word_class = 8,
       .pending = "from", .pending_after = "of"},
      {.name = "quarter", .source = {"x", " ", "y"}, .target = {"quarter", " ", "part"}, .word_class = 8,
       .pending = "from", .pending_after = "of"},
      {.name = "a beginning of a word", .source = {"x", " ", "y"}, .target = {"fi", " ", "part"}, .word_class = 8,
       .pending = "from", .pending_after = "from"},
      {.name = "an empty slot", .source = {"x", " ", "y"}, .target = {"", " ", "part"}, .word_class = 8,
       .pending = "from", .pending_after = "from"},
  }, PronounsArticlesPerfects);
}

// "Liisan" without its last letter is "Liisa", which is in the list, so the slot loses the n and
// the word is marked as a genitive. "London" would leave "Londo" and "On" would leave "O", neither
// of them a listed name. The list is in lower case while the word has a capital, so the look-up
// must ignore case.
TEST(SideBlockPronouns, GenitiveNameOpeningTheSentence) {
  // 57, 58: a passed-through first word loses its genitive ending when what
  // is left is a given name; "London" and "On" keep their letters.
  const auto names = [] { FinnishFemaleNames = " liisa "; };
  // The three cases share one list, so it is the failed look-up, and not a missing list, that
  // keeps "London" and "On" whole. The class differs too: 2 for the name, 1 for "London", while
  // "On" keeps the 8 it came with.
  CheckAll({
      {.name = "Liisan talo", .source = {"Liisan", " ", "talo"}, .target = {"Liisan"}, .slot = "Liisa",
       .class_after = 2, .extra = names, .check = [] { EXPECT_EQ(gen(1).get().value(), 1); }},
      {.name = "London", .source = {"London", " ", "on"}, .target = {"London"}, .slot = "London", .class_after = 1,
       .extra = names},
      {.name = "On", .source = {"On", " ", "hyvä"_cp}, .target = {"On"}, .word_class = 8, .slot = "On",
       .class_after = 8, .extra = names},
  }, PronounsArticlesPerfects);
}

}  // namespace
}  // namespace parlento::test
