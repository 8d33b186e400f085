// The last three blocks of the fifth stage (verb forms and word-pair
// repairs; negated auxiliaries, pending-word clean-up, late repairs and
// title detection; titles before names, verb forms and participle
// clauses) and the stage's three helper procedures.
#include "rules_fi_en/stage05/stage05.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using namespace stage05;

// Words sit at odd slots and separators at even ones, so the second word is slot 3 and the third
// slot 5. The history holds two digits for each word before the current one: for "talo tekemä" it
// starts as 01 and ends as 0103 once the second word has been coded. The number opening a row name
// restarts with each procedure, so 14 in one table has nothing to do with 14 in another.
TEST(StageFiveWordPairs, VerbFormsAndPossessives) {
  // Rows that share a number show where a rule stops. The simple past "fall" gets code 03 and the
  // tag pt after a noun (01), but after a negation (78) it is left alone. A bare "work" takes "to"
  // after "possibility" or "chances", while after "This" it is the earlier word that changes, its
  // code going from 05 to 01. Designated initialisers must follow the declaration order of the
  // fields, so a new row has to keep the order used here.
  CheckAll(
      {
          {.name = "1: would with a verb", .source = {"menisi"}, .target = {"go"}, .word_class = 3, .pending = "would",
           .leaves = true, .slot = "would go", .codes = "03", .pending_after = "would"},
          {.name = "2: made by after a noun", .source = {"talo", " ", "tekem\xE4"}, .target = {"house", " ", "made by"},
           .history = "01", .leaves = true, .codes = "0103", .tag_at = 3, .tag_text = "pp"},
          {.name = "4: a phrase that begins with a preposition is lower-cased", .source = {"Talossa"},
           .target = {"In The House"}, .word_class = 9, .slot = "in the house"},
          {.name = "4: a one-word slot is left", .source = {"Talossa"}, .target = {"Inside"}, .word_class = 9,
           .slot = "Inside"},
          {.name = "5a: this before a bare verb is a noun", .source = {"t\xE4m\xE4", " ", "toimia"},
           .target = {"This", " ", "work"}, .history = "05", .word_class = 3, .codes = "01", .plural_after = 1},
          {.name = "5b: possibility before a bare verb takes to", .source = {"mahdollisuus", " ", "toimia"},
           .target = {"possibility", " ", "work"}, .history = "01", .word_class = 3, .leaves = true, .slot = "to work"},
          {.name = "5d: after mahdollisuuksia", .source = {"mahdollisuuksia", " ", "toimia"},
           .target = {"chances", " ", "work"}, .history = "01", .word_class = 3, .leaves = true, .slot = "to work"},
          {.name = "6: a simple past", .source = {"talo", " ", "kaatui"}, .target = {"house", " ", "fall"},
           .history = "01", .word_class = 3, .tense = 1, .leaves = true, .codes = "0103", .tag_at = 3, .tag_text = "pt"},
          {.name = "6: not in a negated sentence", .source = {"ei", " ", "kaatui"}, .target = {"not", " ", "fall"},
           .history = "78", .word_class = 3, .tense = 1, .slot = "fall"},
          {.name = "7: a participle of olla after the word is passed over", .source = {"talossa", " ", "olevassa"},
           .target = {"in the house"}, .word_class = 9, .si_after = 3},
          {.name = "8: his at the head is the, everywhere", .source = {"talonsa"}, .target = {"his house this way"},
           .slot = "the house tthe way"},
          {.name = "8: his alone stays", .source = {"h\xE4nen"}, .target = {"his"}, .slot = "his"},
          {.name = "11: she for a male subject", .source = {"h\xE4n"}, .target = {"she said"}, .slot = "he said",
           .extra = [] { SubjectPossessive = "his"; }},
          {.name = "12: the name maria sets her", .source = {"Maria"}, .target = {"maria"},
           .check = [] { EXPECT_EQ(SubjectPossessive.str(), "her"); }},
      },
      VerbFormsPossessivesWordPairs);
}

// Several repairs use up a Finnish word further on. "jättää välistä" turns "leave" into "skip" and
// empties source slot 3; "heittää se alas" reaches past "se" and empties slot 5. The emptying
// matters as much as the new English text, because the meaning of that word is already in the slot
// and would otherwise be there to translate again. Rows of this kind therefore check both the slot
// and source_at.
TEST(StageFiveWordPairs, GlossRepairs) {
  // Row 27 folds two words into one: "house" and "built by" become "built by the house", the
  // target index drops from 3 to 1, and the history is the single pair 88. Row 30 merges nothing
  // and recodes just the first pair, 0195 to 8895. Row 28 comes twice: with genitive_before set,
  // "function" becomes the plural noun "action", and at the first word it stays a class 3 verb.
  // Row 22 leaves the text "assess" and records the past in the tense field alone.
  CheckAll(
      {
          {.name = "13: oak of a hyphenated word is January", .source = {"tammi-helmikuussa"},
           .target = {"oak february"}, .slot = "January february"},
          {.name = "14: leave with välistä at the end is skip",
           .source = {"j\xE4tt\xE4\xE4", " ", "v\xE4list\xE4", "."}, .target = {"leave"}, .word_class = 3,
           .slot = "skip", .source_at = 3, .source_text = ""},
          {.name = "15: uhkaa after an adjective is threat", .source = {"suuri", " ", "uhkaa"},
           .target = {"big", " ", "threaten"}, .history = "05", .word_class = 3, .previous_class = 5, .slot = "threat",
           .class_after = 1},
          {.name = "16: straw before a hyphen is july", .source = {"heinä", "- "}, .target = {"straw"}, .slot = "july"},
          {.name = "17: rikottu is a participle", .source = {"rikottu"}, .target = {"broken"}, .word_class = 5,
           .slot = "break", .class_after = 3, .tense_after = 3},
          {.name = "18: Kela is KELA", .source = {"Kela"}, .target = {"coil"}, .slot = "KELA", .class_after = 2},
          {.name = "19: throw with alas two words on", .source = {"heitt\xE4\xE4", " ", "se", " ", "alas"},
           .target = {"throw"}, .word_class = 3, .slot = "throw down", .source_at = 5, .source_text = ""},
          {.name = "20: from year with lähtien", .source = {"vuodesta", " ", "2000", " ", "l\xE4htien"},
           .target = {"from year"}, .leaves = true, .slot = "since the year", .codes = "05", .source_at = 5,
           .source_text = ""},
          {.name = "22: arvioi is a simple past for the later stages", .source = {"arvioi"}, .target = {"assess"},
           .word_class = 3, .slot = "assess", .tense_after = 1},
          {.name = "25: saa glossed hundred is get", .source = {"saa"}, .target = {"hundred"}, .word_class = 5,
           .slot = "get", .class_after = 3, .plural_after = 1},
          {.name = "24: that do not", .source = {"ettei"}, .target = {"that do not"}, .slot = "that not"},
          {.name = "27: a by phrase before punctuation goes in front", .source = {"talo", " ", "tekem\xE4", "."},
           .target = {"house", " ", "built by"}, .history = "01", .leaves = true, .slot = "built by the house", .ti = 1,
           .codes = "88"},
          {.name = "28: toimia after a genitive is actions", .source = {"kaupungin", " ", "toimia"},
           .target = {"city", " ", "function"}, .history = "01", .word_class = 3, .genitive_before = 1,
           .slot = "action", .class_after = 1, .plural_after = 1},
          {.name = "28: at the first word there is no genitive: the verb stays", .source = {"toimia"},
           .target = {"function"}, .word_class = 3, .slot = "function", .class_after = 3},
          {.name = "29: for long before a verb", .source = {"kauan", " ", "odottaa"},
           .target = {"for long", " ", "wait"}, .history = "01", .word_class = 3, .previous_pending = "for",
           .previous_class = 1, .codes = "88",
           .check = [] { EXPECT_EQ(PreviousWordClass.value(), 8); EXPECT_EQ(PreviousPendingWord.str(), ""); }},
          {.name = "30: an as phrase before an auxiliary", .source = {"x", " ", "y", " ", "z"},
           .target = {"as a teacher", " ", "is", " ", "good"}, .history = "0195", .word_class = 5, .codes = "8895"},
          {.name = "31: tukki after a noun is the verb block", .source = {"tie", " ", "tukki"},
           .target = {"road", " ", "log"}, .history = "01", .slot = "block", .class_after = 3, .tense_after = 1},
          {.name = "32: will leave with välistä at the end", .source = {"j\xE4tt\xE4\xE4", " ", "v\xE4list\xE4", "."},
           .target = {"will leave"}, .word_class = 3, .slot = "will skip", .source_at = 3, .source_text = ""},
      },
      VerbFormsPossessivesWordPairs);
}

// The pending word is text held outside the slots, so these rows check it apart from the slot. It
// can be emptied, as when "he" would repeat the "He" already in slot 1 (the match ignores case),
// or extended, as when "would" takes over the negation and becomes "would not". The same "his"
// goes before a lone class 3 word but stays when the history is 0305.
TEST(StageFiveLateWords, NegatedAuxiliariesAndPendingWords) {
  // Row 10 needs FoundPosition set to 1 beforehand, the slot where "not" stands. With "would"
  // pending, slot 1 is emptied but not removed, so its pair is recoded from 78 to 88 instead of
  // being cut. With "can" pending, the 78 and the pending word stay as they were. Row 11 does
  // remove a slot: "saw" and "it" join at index 1, and the history stays at the one pair 03.
  CheckAll(
      {
          {.name = "1: cannot then a bare verb", .source = {"ei", " ", "voi", " ", "tulla"},
           .target = {"x", " ", "cannot", " ", "come"}, .history = "0188", .word_class = 3, .leaves = true,
           .codes = "018803"},
          {.name = "2: a slot ending in do not", .source = {"emme"}, .target = {"we do not"}, .leaves = true,
           .codes = "88"},
          {.name = "4: oleva after the word is passed over", .source = {"talossa", " ", "oleva"}, .target = {"house"},
           .si_after = 3},
          {.name = "5: a number word is an adjective", .source = {"kolme"}, .target = {"three"}, .class_after = 5},
          {.name = "6: the subject's possessive before a noun is dropped", .source = {"talonsa"}, .target = {"house"},
           .pending = "its", .pending_after = ""},
          {.name = "7: tells is tell", .source = {"kertoo"}, .target = {"tells"}, .slot = "tell", .class_after = 3,
           .plural_after = 1},
          {.name = "8: a stray his is dropped", .source = {"talonsa"}, .target = {"house"}, .word_class = 3,
           .pending = "his", .pending_after = ""},
          {.name = "8: after a verb and an adjective it stays", .source = {"on", " ", "iso", " ", "talonsa"},
           .target = {"is", " ", "big", " ", "house"}, .history = "0305", .word_class = 3, .pending = "his",
           .pending_after = "his"},
          {.name = "9: a repeated subject pronoun", .source = {"h\xE4n", " ", "menee"}, .target = {"He", " ", "goes"},
           .history = "29", .word_class = 3, .pending = "he", .pending_after = ""},
          {.name = "10: the negation behind a pending modal", .source = {"ei", " ", "menisi"},
           .target = {"not", " ", "go"}, .history = "78", .word_class = 3, .pending = "would", .codes = "88",
           .pending_after = "would not", .at = 1, .at_text = "", .extra = [] { FoundPosition = 1; }},
          {.name = "10: can is no such modal", .source = {"ei", " ", "voi"}, .target = {"not", " ", "go"},
           .history = "78", .word_class = 3, .pending = "can", .codes = "78", .pending_after = "can",
           .extra = [] { FoundPosition = 1; }},
          {.name = "11: sitä joins the verb before it", .source = {"n\xE4ki", " ", "sit\xE4"},
           .target = {"saw", " ", "it"}, .history = "03", .leaves = true, .slot = "saw it", .ti = 1, .codes = "03"},
          {.name = "12: Sara glossed sector is the name", .source = {"Sara"}, .target = {"sector"}, .slot = "Sara",
           .class_after = 2},
          {.name = "13: can with no negation is ready", .source = {"voi"}, .target = {"can"}, .word_class = 3,
           .leaves = true, .codes = "03"},
      },
      NegatedAuxiliariesLateWords);
}

// The title rows read their result from WorkCount, 1 for a title and 0 for none. The match is on
// text, and its reach differs by word: "the actor" counts and "factor" does not, though it ends in
// the same letters, while "teamleader" counts without a blank before "leader". Row 30 supplies its
// own TitleList, with a blank on both sides of each entry, and has a capitalised word next; in row
// 31 a comma comes between the title and the name.
TEST(StageFiveLateWords, LateRepairsAndTitles) {
  // Row 18 splits one gloss in two: "is it worth" leaves "is" in the slot and puts "worth" in
  // DeferredWord, so a check of the slot alone would miss half the result. Rows 27 and 28 reach
  // the same "painted" with class 5 by different conditions, a genitive in one and a pending "to"
  // in the other. Row 17 works like the "alas" repair: "päätöksen" at slot 5 is emptied because
  // "the decision" is now in the slot. Row 19 depends on the separator ", " in slot 2.
  CheckAll(
      {
          {.name = "14: his inside the slot is the", .source = {"talossaan"}, .target = {"in his house"},
           .slot = "in the house"},
          {.name = "16: a slot ending in to person", .source = {"henkil\xF6lle"}, .target = {"went to person"},
           .leaves = true, .codes = "88"},
          {.name = "17: made with päätöksen two words on",
           .source = {"teki", " ", "t\xE4n\xE4\xE4n", " ", "p\xE4\xE4t\xF6ksen"}, .target = {"made"}, .word_class = 3,
           .leaves = true, .slot = "made the decision", .source_at = 5, .source_text = ""},
          {.name = "18: Kannattaako first", .source = {"Kannattaako"}, .target = {"is it worth"}, .leaves = true,
           .slot = "is", .codes = "88", .check = [] { EXPECT_EQ(DeferredWord.str(), "worth"); }},
          {.name = "19: Se, että is the fact", .source = {"Se", ", ", "ett\xE4"}, .target = {"it"}, .slot = "the fact",
           .class_after = 8},
          {.name = "20: in other words before a number", .source = {"toisin sanoen", " ", "5"},
           .target = {"in other words"}, .leaves = true, .codes = "88"},
          {.name = "21: toimi after a noun is function", .source = {"talo", " ", "toimi"},
           .target = {"house", " ", "act"}, .history = "01", .word_class = 3, .previous_class = 1, .slot = "function",
           .class_after = 8},
          {.name = "22: impact on before an ablative is seem", .source = {"vaikuttaa", " ", "hyv\xE4lt\xE4"},
           .target = {"impact on"}, .slot = "seem"},
          {.name = "23: alan is trade", .source = {"alan"}, .target = {"alan"}, .slot = "trade", .class_after = 1,
           .check = [] { EXPECT_EQ(gen(1).get().value(), 1); }},
          {.name = "24: During The year", .source = {"vuoden"}, .target = {"During The year"},
           .slot = "during the year", .class_after = 8},
          {.name = "25: Aalto glossed wave", .source = {"Aalto"}, .target = {"wave"}, .slot = "Aalto"},
          {.name = "26: kello and a number takes at", .source = {"kello", " ", "9"}, .target = {"clock", " ", "9"},
           .history = "01", .word_class = 5, .leaves = true, .slot = "at 9", .codes = "0188"},
          {.name = "27: a genitive participle is an adjective", .source = {"maalatun"}, .target = {"paint"},
           .word_class = 3, .tense = 3, .genitive = 1, .slot = "painted", .class_after = 5},
          {.name = "28: a participle with a preposition is an adjective", .source = {"maalattuun"}, .target = {"paint"},
           .word_class = 3, .tense = 3, .pending = "to", .slot = "painted", .class_after = 5, .tense_after = 0},
          {.name = "30: a typed title before a capital", .source = {"presidentti", " ", "Halonen"},
           .target = {"the head"}, .extra = [] { TitleList = " presidentti president "; },
           .check = [] { EXPECT_EQ(WorkCount.value(), 1); }},
          {.name = "31: a title after a comma is none", .source = {"president", ", ", "Halonen"},
           .target = {"president"}, .check = [] { EXPECT_EQ(WorkCount.value(), 0); }},
          {.name = "32: an actor", .source = {"n\xE4yttelij\xE4"}, .target = {"the actor"},
           .check = [] { EXPECT_EQ(WorkCount.value(), 1); }},
          {.name = "32: a factor is none", .source = {"tekij\xE4"}, .target = {"factor"},
           .check = [] { EXPECT_EQ(WorkCount.value(), 0); }},
          {.name = "33: a leader", .source = {"johtaja"}, .target = {"teamleader"},
           .check = [] { EXPECT_EQ(WorkCount.value(), 1); }},
      },
      NegatedAuxiliariesLateWords);
}

// WorkCount is the link to the title detection of NegatedAuxiliariesLateWords: rows 5a and 5 set
// it to 1 by hand to stand for a title already found. Given that and the tag g1 on the first word,
// "Finland" and "president" join as "Finland's president" at index 1. With a number as the next
// source word the join is held back, and "president" stays at index 3.
TEST(StageFiveTitles, TitlesAndVerbForms) {
  // Row 2 differs on purpose from the actor row of the earlier block: here "the governor" gives 0,
  // since the whole slot has to match and the article spoils it. Row 11 is the longest fold: "in
  // the house", "big" and "room" at slots 1, 3 and 5 become "big room in the house" at index 1,
  // and the pairs 0105 shrink to 88. In row 10 "ei enää" is one source slot, blank included, so
  // the source index ends at 3.
  CheckAll(
      {
          {.name = "1: a prime minister", .source = {"p\xE4\xE4ministeri"}, .target = {"prime minister"},
           .check = [] { EXPECT_EQ(WorkCount.value(), 1); }},
          {.name = "2: the governor is no exact match", .source = {"kuvern\xF6\xF6ri"}, .target = {"the governor"},
           .check = [] { EXPECT_EQ(WorkCount.value(), 0); }},
          {.name = "5a: a genitive possessor takes the title with 's", .source = {"Suomen", " ", "presidentti"},
           .target = {"Finland", " ", "president"}, .history = "01", .tags = "g1", .leaves = true,
           .slot = "Finland's president", .ti = 1, .extra = [] { WorkCount = 1; }},
          {.name = "5: a number after the title keeps it", .source = {"Suomen", " ", "presidentti", " ", "5"},
           .target = {"Finland", " ", "president"}, .history = "01", .tags = "g1", .slot = "president", .ti = 3,
           .extra = [] { WorkCount = 1; }},
          {.name = "6: a doubled vowel before a full stop takes -s", .source = {"talo", " ", "palaa", "."},
           .target = {"house", " ", "burn"}, .history = "01", .word_class = 3, .looked_up = "palaa", .leaves = true,
           .slot = "burns", .codes = "0103"},
          {.name = "7: an at phrase joins the noun", .source = {"talo", " ", "asemalla"},
           .target = {"house", " ", "at station"}, .history = "01", .word_class = 9, .previous_pending = "at",
           .leaves = true, .slot = "house station", .ti = 1},
          {.name = "8: mental after a genitive is life", .source = {"ihmisen", " ", "henkinen"},
           .target = {"human", " ", "mental"}, .history = "01", .tags = "g1", .slot = "life", .class_after = 1},
          {.name = "9: a bare verb after a verb takes to", .source = {"haluaa", " ", "tulla"},
           .target = {"wants", " ", "come"}, .history = "03", .word_class = 3, .leaves = true, .slot = "to come"},
          {.name = "10: ei enää is will no longer be", .source = {"suljettu", " ", "ei en\xE4\xE4"},
           .target = {"close"}, .word_class = 3, .tense = 2, .pending = "is", .leaves = true,
           .slot = "will no longer be closed", .si_after = 3},
          {.name = "11: a noun and its modifier in front of a prepositional noun",
           .source = {"talossa", " ", "iso", " ", "huone"}, .target = {"in the house", " ", "big", " ", "room"},
           .history = "0105", .tags = "pr", .leaves = true, .slot = "big room in the house", .ti = 1, .codes = "88"},
      },
      TitlesVerbFormsLastRules);
}

// Rows 20 and 22 start in the middle of a sentence and set their source side by hand. In row 20
// the English order already differs from the Finnish, so S(3) is given "kasvavan" to face "to be
// growing" in target slot 3; the row then expects that earlier slot to change, not the current
// one. In row 22 the source index starts at 1 and ends at 3, because "year 2005" has used up the
// number as well.
TEST(StageFiveTitles, ProgressiveJoinsAndPerfects) {
  // Rows 21 and 23 build the same "is not painted" but treat the old negation differently. In row
  // 21 "not" is the slot just before, so the phrase moves back from slot 5 to 3 and 0178 becomes
  // 0103. In row 23 a noun lies between, so slot 1 is emptied in place and its pair stays, giving
  // 780103. Row 15 after a genitive shows that "nyt" is passed over (index 5) even when the verb
  // itself is left as "come".
  CheckAll(
      {
          {.name = "15: a bare verb after a first noun is progressive", .source = {"juna", " ", "tulla"},
           .target = {"train", " ", "come"}, .history = "01", .word_class = 3, .leaves = true, .slot = "is coming",
           .tag_at = 3, .tag_text = "pp"},
          {.name = "15a: with nyt, two blanks before now", .source = {"juna", " ", "tulla", " ", "nyt"},
           .target = {"train", " ", "come"}, .history = "01", .word_class = 3, .leaves = true, .slot = "is  now coming",
           .si_after = 5},
          {.name = "15: after a genitive nyt is still taken", .source = {"junan", " ", "tulla", " ", "nyt"},
           .target = {"train", " ", "come"}, .history = "01", .word_class = 3, .genitive_before = 1, .slot = "come",
           .si_after = 5},
          {.name = "16: as before an adjective", .source = {"isona"}, .target = {"big"}, .word_class = 5,
           .pending = "as", .leaves = true, .slot = "as the big", .codes = "05"},
          {.name = "17: a translative in -vaksi is a modifier", .source = {"talo", " ", "kasvavaksi"},
           .target = {"house", " ", "to be growing"}, .history = "01", .word_class = 9, .leaves = true,
           .slot = "to be growing", .codes = "0105"},
          {.name = "18: a word in -mmin absorbs the noun before", .source = {"talo", " ", "paremmin"},
           .target = {"house", " ", "better"}, .history = "01", .word_class = 5, .codes = "88"},
          {.name = "20: to be dropped before a genitive", .source = {"kasvavan", " ", "x", " ", "kaupungin"},
           .target = {"x", " ", "to be growing", " ", "city"}, .si = 5, .history = "0188", .genitive = 1,
           .codes = "0105", .at = 3, .at_text = "growing", .tag_at = 3, .tag_text = "g1",
           .extra = [] { S(3) = "kasvavan"; }},
          {.name = "21: a noun, ei and a perfect", .source = {"talo", " ", "ei", " ", "maalattu"},
           .target = {"house", " ", "not", " ", "paint"}, .history = "0178", .word_class = 3, .tense = 2,
           .leaves = true, .slot = "is not painted", .ti = 3, .codes = "0103", .tag_at = 3, .tag_text = "pp"},
          {.name = "22: vuoden with a year", .source = {"vuoden", " ", "2005"}, .target = {"five", " ", "year"},
           .si = 1, .history = "05", .leaves = true, .slot = "year 2005", .codes = "0501", .si_after = 3,
           .extra = [] { SourceIndex = 1; S(1) = "vuoden"; TypedSourceWord = "vuoden"; }},
          {.name = "23: is not and a noun before a perfect", .source = {"ei", " ", "talo", " ", "maalattu"},
           .target = {"is not", " ", "house", " ", "paint"}, .history = "7801", .word_class = 3, .tense = 2,
           .leaves = true, .slot = "is not painted", .codes = "780103", .at = 1, .at_text = ""},
          {.name = "24: tapaa glossed way", .source = {"talon", " ", "tapaa"}, .target = {"house", " ", "way"},
           .history = "01", .previous_pending = "of", .leaves = true, .slot = "way house", .ti = 1, .codes = "88"},
          {.name = "25: two nouns with one preposition keep the separator", .source = {"talossa", ", ", "autossa"},
           .target = {"in house", ", ", "car"}, .history = "01", .pending = "in", .previous_pending = "in",
           .leaves = true, .slot = "in house, car", .ti = 1},
          {.name = "26: an adverb in -sesti before a noun", .source = {"huolellisesti", " ", "talo"},
           .target = {"carefully", " ", "house"}, .history = "05", .codes = "88"},
          {.name = "28: an essive after as joins the noun", .source = {"talo", " ", "opettajana"},
           .target = {"house", " ", "teacher"}, .history = "01", .previous_pending = "as", .leaves = true,
           .slot = "house teacher", .ti = 1},
          {.name = "29: is being with a perfect", .source = {"talossa", " ", "maalattu"},
           .target = {"house", " ", "paint"}, .history = "01", .word_class = 3, .tense = 2, .pending = "is",
           .previous_pending = "in", .leaves = true, .slot = "is being painted"},
      },
      TitlesVerbFormsLastRules);
}

// The tense picks the outcome. A present verb swaps places with the pronoun and both end in slot
// 1, "me" and "hurts" giving "hurts me". A simple past turns the pronoun into a subject with its
// form of be, as "them" gives "they are". A perfect changes nothing. Case counts in the first
// outcome but not in the second: "Me" is left before a present verb and becomes "i am" before a
// past one.
TEST(StageFiveHelpers, ObjectPronounWithBe) {
  struct Row {
    const char* name;
    const char* pronoun;
    // 0 is the present, 1 the simple past and 2 the perfect.
    int tense;
    const char* before_after;  // T(1) afterwards
    // 1 when the two words were joined in slot 1, 3 when both slots remain.
    int ti;
  };
  const Row rows[] = {
      {"me before a present verb goes behind it", "me", 0, "hurts me", 1},
      {"a capitalised Me is no list word", "Me", 0, "Me", 3},
      {"Me before a simple past is i am", "Me", 1, "i am", 3},
      {"them before a simple past is they are", "them", 1, "they are", 3},
      {"her is never changed", "her", 0, "her", 3},
      {"a perfect changes nothing", "me", 2, "me", 3},
  };
  for (const Row& r : rows) {
    // The row name is printed with a failure. The checks are EXPECT, so one bad row does not stop
    // the rows after it.
    SCOPED_TRACE(r.name);
    // Both words are coded here, 29 for the pronoun and 03 for the verb, unlike the table rows
    // above, whose history ends before the current word.
    LayOut({.source = {"minua", " ", "sattuu"}, .target = {r.pronoun, " ", "hurts"}, .history = "2903", .word_class = 3,
            .tense = r.tense});
    JoinObjectPronounWithBe();
    EXPECT_EQ(Slot(1), r.before_after);
    EXPECT_EQ(TargetIndex.Int(), r.ti);
    // The history must shrink with the index: after a join the verb's pair 03 goes, because its
    // word no longer has a slot of its own.
    EXPECT_EQ(ClassHistory.str(), r.ti == 1 ? "29" : "2903");
  }
}

// The verb may stand in the pending word or at the head of slot 3, and it is changed where it is
// found: "My" with a pending "is" gives "i" and "am", while "your" with "is cold" gives "you" and
// "are cold". It has to be a whole word, so "isolated" does not count, and then the possessive is
// left too.
TEST(StageFiveHelpers, PossessiveToSubjectWithBe) {
  struct Row {
    const char* name;
    const char* possessive;
    const char* word;
    const char* pending;
    const char* possessive_after;
    // Slot 3 afterwards; it keeps its text when the verb was found in the pending word.
    const char* word_after;
    const char* pending_after;
  };
  const Row rows[] = {
      {"a pending is after My", "My", "cold", "is", "i", "cold", "am"},
      {"is cold after your", "your", "is cold", "", "you", "are cold", ""},
      {"are stays after their", "their", "are cold", "", "they", "are cold", ""},
      {"isolated holds no is", "my", "isolated", "", "my", "isolated", ""},
      {"another pending word takes the form", "his", "is cold", "very", "he", "is cold", "is"},
      {"the is no possessive", "the", "is cold", "", "the", "is cold", ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // The Finnish side is "minun on" in every row, whatever the possessive, so the different
    // results come from the English text and the pending word.
    LayOut(
        {.source = {"minun", " ", "on"}, .target = {r.possessive, " ", r.word}, .history = "98", .pending = r.pending});
    ConvertPossessiveToSubjectWithBe();
    EXPECT_EQ(Slot(1), r.possessive_after);
    EXPECT_EQ(Slot(3), r.word_after);
    EXPECT_EQ(PendingWord.str(), r.pending_after);
  }
}

// The form of do depends on tense, number and pending word together. With nothing pending, tense 0
// gives "does" for a singular and "do" for a plural, and tense 2 gives "did". A pending "We" takes
// "do" although plural is 0, and the pronoun moves into the slot with it. Tense 3 is declined, and
// so is a pending "has" with tense 1.
TEST(StageFiveHelpers, NegationWithDo) {
  struct Row {
    const char* name;
    const char* pending;
    int tense;
    int plural;
    const char* slot;
    // 1 when the helper built the negation, 0 when it declined; the loop derives the expected
    // history and slot 3 from it.
    int done;
  };
  const Row rows[] = {
      {"no pending word, singular", "", 0, 0, "does not know", 1},
      {"no pending word, plural", "", 0, 1, "do not know", 1},
      {"no pending word, perfect", "", 2, 0, "did not know", 1},
      {"a pending We", "We", 0, 0, "We do not know", 1},
      {"a participle is left", "", 3, 0, "know", 0},
      {"a pending has with a simple past is left", "has", 1, 0, "know", 0},
      {"a pending has with a perfect", "has", 2, 0, "has not not known", 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    LayOut({.source = {"talo", " ", "ei", " ", "tied\xE4"}, .target = {"house", " ", "not", " ", "know"},
            .history = "0178", .word_class = 3, .tense = r.tense, .plural = r.plural, .pending = r.pending});
    // One entry holds the base form, the past and the participle. The row with a pending "has"
    // needs it to get from "know" to "known".
    IrregularVerbTable = "*know#knew,known%";
    // The helper reports through this argument. It starts at 0 again for each row, so a 1 can't be
    // left over from the row before.
    Num done = 0;
    BuildNegationWithDo(done);
    EXPECT_EQ(done.value(), r.done);
    EXPECT_EQ(Slot(5), r.slot);
    // On success the pair of "ei" goes from 78 to 88 and the verb's 03 is added, so three words
    // have three pairs. When the helper declines, the history must be untouched.
    EXPECT_EQ(ClassHistory.str(), r.done ? "018803" : "0178");
    // The negation now stands in slot 5 with the verb; left in slot 3 as well, it would appear
    // twice. The slot is emptied, not removed, which is why its pair stays in the history.
    EXPECT_EQ(Slot(3), r.done ? "" : "not");
  }
}

}  // namespace
}  // namespace parlento::test
