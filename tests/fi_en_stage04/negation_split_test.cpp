// The seventh block of the fourth stage: the negation split, pronouns,
// corrections, time phrases, numerals and participle clauses.
#include "rules_fi_en/stage04/stage04.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using namespace stage04;

// Runs table rows through NegationPronounsNumeralsParticiples and checks the slots, class codes
// and tags it leaves. Words stand at odd slot indexes with separators between them, and history,
// codes and tags hold two characters per word. So with history 29 the phrase "are not" in slot 3
// becomes "are" in 3, a space in 4 and "not" in 5, and the codes grow to 299578. Near misses pin
// the conditions: "he" turns into "she" after "and" but not at the start of the slot, and lisää
// gives "is adding" at the end, "adds" before another word, and stays "more" when the previous
// pending word is "in".
TEST(StageFourNegationSplit, NegationPronounsVerbs) {
  CheckAll({
      {.name = "are not becomes two slots", .target = {"they", " ", "are not"}, .history = "29", .word_class = 95,
       .leaves = true, .slot = "not", .ti = 5, .codes = "299578", .at = 3, .at_text = "are",
       .check = [] { EXPECT_EQ(Slot(4), " "); }},
      {.name = "he inside a phrase with a female subject", .target = {"and he went"}, .word_class = 8,
       .slot = "and she went", .extra = [] { SubjectPossessive = "her"; }},
      {.name = "he at the start stays", .target = {"he went"}, .word_class = 8, .slot = "he went",
       .extra = [] { SubjectPossessive = "her"; }},
      {.name = "after a noun the previous class is 1", .target = {"house", " ", "big"}, .history = "01",
       .word_class = 8, .previous_class = 5, .check = [] { EXPECT_EQ(PreviousWordClass.value(), 1); }},
      {.name = "lisää at the end: is adding", .source = {"poika", " ", "lis\xE4\xE4"}, .target = {"boy", " ", "more"},
       .history = "01", .word_class = 5, .leaves = true, .slot = "is adding", .codes = "0103"},
      {.name = "lisää before a word: adds", .source = {"poika", " ", "lis\xE4\xE4", " ", "sokeria"},
       .target = {"boy", " ", "more"}, .history = "01", .word_class = 5, .leaves = true, .slot = "adds"},
      {.name = "lisää after a prepositional noun stays more", .source = {"talossa", " ", "lis\xE4\xE4"},
       .target = {"in house", " ", "more"}, .history = "01", .word_class = 5, .previous_pending = "in",
       .slot = "more"},
      {.name = "a participle in -va after a noun", .source = {"talo", " ", "juokseva"},
       .target = {"house", " ", "running"}, .history = "01", .word_class = 5, .leaves = true, .codes = "0105",
       .tag_at = 3, .tag_text = "va"},
      {.name = "not after a source word in t", .source = {"talot", " ", "juokseva"},
       .target = {"houses", " ", "running"}, .history = "01", .word_class = 5, .slot = "running"},
      {.name = "last in the perfect", .target = {"last"}, .word_class = 3, .tense = 2, .leaves = true,
       .slot = "lasted", .codes = "03", .tag_at = 1, .tag_text = "pp"},
      {.name = "his inside a phrase with a female subject", .target = {"and his car"}, .word_class = 9,
       .slot = "and her car", .extra = [] { SubjectPossessive = "her"; }},
      {.name = "his after a prepositional noun goes", .target = {"his car"}, .word_class = 9, .previous_pending = "in",
       .previous_class = 1, .slot = "car", .class_after = 1},
      {.name = "a fraction in capitals is finished", .target = {"Half"}, .leaves = true, .codes = "01"},
      {.name = "a verb forgets the genitive slot", .target = {"go"}, .word_class = 3,
       .extra = [] { GenitiveTagIndex = 7; }, .check = [] { EXPECT_EQ(GenitiveTagIndex.value(), 0); }},
      {.name = "fuss", .target = {"fuss about"}, .word_class = 3, .slot = "fussed about"},
      {.name = "was after a plural noun", .target = {"was"}, .word_class = 95, .previous_class = 1,
       .plural_subject = 1, .slot = "were"},
      {.name = "kerro is a verb", .source = {"kerro"}, .target = {"tell"}, .class_after = 3},
      {.name = "a gloss in by is a finished participle", .target = {"done by"}, .word_class = 8, .leaves = true,
       .codes = "03", .tag_at = 1, .tag_text = "pp"},
  }, NegationPronounsNumeralsParticiples);
}

// Single glosses corrected by context. An ending taken off the text is kept in the plural flag:
// "adults" becomes "adult" with class 1 and plural 1, "sees" becomes "see" with class 3 and plural
// 1. "makes" also sets LookedUpForm to xxx, which needs a check of its own because the slot would
// not show it. "right" becomes "court" with no word before it, but stays after "the" with history
// 05. Source letters such as ä are one-byte hex escapes; a letter from a to f straight after one
// would be read as part of the escape, so such a word needs a split literal.
TEST(StageFourNegationSplit, SingleGlosses) {
  CheckAll({
      {.name = "edestä before the full stop", .source = {"edest\xE4", "."}, .target = {"in front of"},
       .word_class = 8, .slot = "in total", .class_after = 8},
      {.name = "on the left is finished", .target = {"on the left"}, .word_class = 9, .leaves = true, .codes = "88"},
      {.name = "makes", .target = {"makes"}, .slot = "make", .class_after = 3, .plural_after = 1,
       .check = [] { EXPECT_EQ(LookedUpForm.str(), "xxx"); }},
      {.name = "right opening the sentence", .target = {"right"}, .slot = "court"},
      {.name = "right later stays", .target = {"the", " ", "right"}, .history = "05", .slot = "right"},
      {.name = "adults", .target = {"adults"}, .slot = "adult", .class_after = 1, .plural_after = 1},
      {.name = "Varkaus", .source = {"Varkaudessa"}, .target = {"theft"}, .slot = "Varkaus", .class_after = 2},
      {.name = "coil opening the sentence", .target = {"coil"}, .slot = "Kela"},
      {.name = "sees", .target = {"sees"}, .slot = "see", .class_after = 3, .plural_after = 1},
      {.name = "alan at the end", .target = {"the alan"}, .slot = "the trade",
       .check = [] { EXPECT_EQ(gen(1).get().value(), 1); }},
      {.name = "kuollut", .source = {"kuollut"}, .target = {"dead"}, .word_class = 5, .leaves = true,
       .slot = "has died", .codes = "03", .tag_at = 1, .tag_text = "pp"},
  }, NegationPronounsNumeralsParticiples);
}

// Rows where words are merged or used up early. si_after shows how far the source has been read:
// kello kahteen asti starts with two glosses and ends at 5, so asti is not translated again, and
// vuosia 2010 asti gets from one gloss to 5 in the same way. A merge puts the text into slot 1,
// sets ti back to 1 and leaves one code pair: "three" and "house" with history 05 give "three
// houses" with code 01, and the Nu tag is blanked because the slot now holds a noun. hänen autonsa
// must also empty the pending "his", or it could be put out twice.
TEST(StageFourNegationSplit, TimesNumeralsPossessives) {
  CheckAll({
      {.name = "kello and asti: up to", .source = {"kello", " ", "kahteen", " ", "asti"},
       .target = {"clock", " ", "At 2"}, .word_class = 8, .slot = "up to 2", .si_after = 5},
      {.name = "they after to be", .target = {"to be with", " ", "they"}, .word_class = 29, .slot = "them"},
      {.name = "is coming before a verb as typed", .target = {"is coming", " ", "go"}, .word_class = 3, .at = 1,
       .at_text = "will come"},
      {.name = "noun, past verb, modifier and a genitive", .target = {"house", " ", "saw", " ", "big", " ", "city"},
       .history = "010305", .tags = "  pt", .genitive = 1, .codes = "018805"},
      {.name = "for years, a year and asti", .source = {"vuosia", " ", "2010", " ", "asti"}, .target = {"for years"},
       .slot = "until the year 2010", .si_after = 5},
      {.name = "at the time after a genitive", .target = {"war", " ", "at the time"}, .history = "01", .tags = "g1",
       .word_class = 9, .leaves = true, .slot = "at the time of the war", .ti = 1, .codes = "88"},
      {.name = "alusta after a number", .source = {"3", " ", "alusta"}, .target = {"3", " ", "from the beginning"},
       .history = "05", .word_class = 9, .slot = "vessel", .class_after = 1, .plural_after = 1},
      {.name = "henkeä after a number", .source = {"5", " ", "henke\xE4"}, .target = {"5", " ", "person"},
       .history = "05", .looked_up = "henki", .leaves = true, .slot = "5 people", .ti = 1, .codes = "01"},
      {.name = "a possessive and a word in -nsa", .source = {"h\xE4nen", " ", "autonsa"}, .target = {"his", " ", "car"},
       .history = "98", .pending = "his", .leaves = true, .slot = "his car", .ti = 1, .codes = "01",
       .pending_after = ""},
      {.name = "is nothing before a noun", .target = {"is nothing", " ", "money"}, .at = 1, .at_text = "there is no"},
      {.name = "a numeral and a noun", .source = {"kolme", " ", "taloa"}, .target = {"three", " ", "house"},
       .history = "05", .tags = "Nu", .looked_up = "talo", .leaves = true, .slot = "three houses", .ti = 1,
       .codes = "01", .tag_at = 1, .tag_text = "  "},
      {.name = "to have left is finished", .target = {"to have left"}, .word_class = 3, .leaves = true,
       .codes = "88"},
  }, NegationPronounsNumeralsParticiples);
}

// Genitives, times and numbers that join a neighbouring slot. The codes show whether the merged
// word is finished: "house" and 5 become "house 5" with leaves set and code 01, while "Matti and"
// and "Liisa" share slot 1 with empty codes, since the earlier pair is taken out and the current
// word has yet to get its own. The row with "saw", "big" and "city" expects GenitiveTagIndex 3,
// the slot of "big", whose g1 is the second tag pair. vuoden takes 2010 in and ends at source
// index 3; before a full stop the index stays at 1, so the stop is not taken for a year.
TEST(StageFourNegationSplit, ParticiplesAndGenitiveMerges) {
  CheckAll({
      {.name = "a genitive after verb and modifier keeps its slot for the third stage",
       .target = {"saw", " ", "big", " ", "city"}, .history = "0305", .tags = "  g1", .genitive = 1,
       .check = [] { EXPECT_EQ(GenitiveTagIndex.value(), 3); }},
      {.name = "vuoden and a year", .source = {"vuoden", " ", "2010"}, .target = {"year"}, .slot = "year 2010",
       .si_after = 3},
      {.name = "vuoden at the end takes nothing", .source = {"vuoden", "."}, .target = {"year"}, .slot = "year",
       .si_after = 1},
      {.name = "after a clock time", .target = {"at five o clock", " ", "after"}, .word_class = 8, .leaves = true,
       .slot = "after at five o clock", .ti = 1},
      {.name = "a noun before a comma and a verb is absorbed", .source = {"talo", ", ", "meni"},
       .target = {"house", ", ", "went"}, .history = "01", .word_class = 3, .codes = "88"},
      {.name = "a number after a genitive", .source = {"talon", " ", "5"}, .target = {"house", " ", "5"},
       .history = "01", .tags = "g1", .word_class = 5, .leaves = true, .slot = "house 5", .ti = 1, .codes = "01"},
      {.name = "a genitive after a genitive X and", .source = {"Matin ja", " ", "Liisan"},
       .target = {"Matti and", " ", "Liisa"}, .history = "01",
       .tags = "g1", .genitive = 1, .slot = "Matti and Liisa", .ti = 1, .codes = ""},
  }, NegationPronounsNumeralsParticiples);
}

}  // namespace
}  // namespace parlento::test
