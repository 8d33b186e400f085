// The first two blocks of the fifth stage: from-phrases, quantity words,
// verbal nouns and genitive chains; joined -ing verbs, prepositional
// targets, "kello" and "klo", "kannattaa".
#include "rules_fi_en/stage05/stage05.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using namespace stage05;

// Checks two rule blocks, FromPhrasesQuantitiesGenitives and IngVerbsNamesClockTimes, by giving
// each a prepared sentence state and comparing slots, codes, tags and indexes afterwards. The
// tables pair a case that fires with one that must not: "about" joins "20" into slot 1, while
// "house" before "20" leaves the index at 3. A join shortens the history too: "cat", "and" and
// "dog" go from slot 5 to slot 1, "0188" becomes empty and the plural flag is cleared, but a g1
// tag on "cat" prevents it. At a sentence end the month rule still steps to source 3 and leaves
// "may " with its trailing blank.
TEST(StageFiveQuantities, FromPhrasesQuantitiesVerbalNouns) {
  CheckAll(
      {
          {.name = "1: from after a part is of the", .source = {"osa", " ", "kaupungista"},
           .target = {"a part", " ", "city"}, .history = "01", .pending = "from", .leaves = true, .slot = "of the city",
           .codes = "0101"},
          {.name = "2: a second from after of becomes of", .source = {"kaupungista", " ", "talosta"},
           .target = {"of the city", " ", "house"}, .history = "01", .pending = "from", .previous_pending = "from",
           .pending_after = "of"},
          {.name = "3: saa before a bare verb is can", .source = {"saa", " ", "tulla"}, .target = {"get", " ", "come"},
           .history = "03", .word_class = 3, .previous_looked_up = "saa", .leaves = true, .codes = "0303", .at = 1,
           .at_text = "can"},
          {.name = "4: about joins the number after it", .source = {"noin", " ", "20"}, .target = {"about", " ", "20"},
           .history = "05", .leaves = true, .slot = "about 20", .ti = 1, .codes = "05", .tag_at = 1, .tag_text = "Nu"},
          {.name = "4: a word that is no quantity word stays", .source = {"talo", " ", "20"},
           .target = {"house", " ", "20"}, .history = "05", .slot = "20", .ti = 3},
          {.name = "5: an adjective after a comma absorbs the one before", .source = {"iso", ", ", "vanha"},
           .target = {"big", ", ", "old"}, .history = "05", .word_class = 5, .codes = "88"},
          {.name = "6: about before a number is finished", .source = {"noin", " ", "20"}, .target = {"about"},
           .leaves = true, .codes = "05"},
          {.name = "7: a weekday phrase before a perfect is a noun", .source = {"maanantaina", " ", "tullut"},
           .target = {"on monday", " ", "come"}, .history = "88", .word_class = 3, .tense = 2, .codes = "01"},
          {.name = "8: two nouns around and in one slot", .source = {"kissa", " ", "ja", " ", "koira"},
           .target = {"cat", " ", "and", " ", "dog"}, .history = "0188", .plural = 1, .slot = "cat and dog", .ti = 1,
           .codes = "", .plural_after = 0},
          {.name = "8: a tagged first noun is not joined", .source = {"kissan", " ", "ja", " ", "koira"},
           .target = {"cat", " ", "and", " ", "dog"}, .history = "0188", .tags = "g1", .slot = "dog", .ti = 5},
          {.name = "9: a month takes its day number", .source = {"toukokuun", " ", "5"}, .target = {"may"}, .si = 1,
           .slot = "may 5", .si_after = 3},
          {.name = "9: at the end of a sentence the empty token is taken", .source = {"toukokuun"}, .target = {"may"},
           .slot = "may ", .si_after = 3},
      },
      FromPhrasesQuantitiesGenitives);
}

// Rows 11 to 13 turn the order round: the verbal noun goes first and its genitive or possessive
// last, all in slot 1 under the single pair 88, and "for" is used even when the pending word is
// "from". Rows 16 and 21 both have a comma after "city": a genitive after it joins as "city,
// house" and the comma survives, while a plain noun makes the first word absorbed, 01 to 88, and
// stays in its own slot. Row 15 expects the singular "activity" with the plural flag at 1, so the
// slot itself does not yet carry the plural ending.
TEST(StageFiveQuantities, GenitiveChains) {
  CheckAll(
      {
          {.name = "10: a genitive after a perfect", .source = {"on", " ", "Matin"},
           .target = {"has seen", " ", "Matti"}, .history = "03", .genitive = 1, .leaves = true, .codes = "0301",
           .tag_at = 3, .tag_text = "g1", .extra = [] { PreviousTense = 2; }},
          {.name = "11: -miseksi after a possessive", .source = {"h\xE4nen", " ", "parantamiseksi"},
           .target = {"his", " ", "improving"}, .history = "01", .pending = "for", .previous_pending = "his",
           .leaves = true, .slot = "for improving his", .ti = 1, .codes = "88"},
          {.name = "12: -misesta after a genitive", .source = {"kaupungin", " ", "kehitt\xE4misest\xE4"},
           .target = {"city", " ", "developing"}, .history = "01", .tags = "g1", .pending = "from",
           .looked_up = "kehitt\xE4minen", .leaves = true, .slot = "for developing the city", .ti = 1, .codes = "88"},
          {.name = "13: -miseen after a genitive", .source = {"kaupungin", " ", "kehitt\xE4miseen"},
           .target = {"city", " ", "developing"}, .history = "01", .tags = "g1", .pending = "for",
           .looked_up = "kehitt\xE4minen", .leaves = true, .slot = "for developing the city", .ti = 1, .codes = "88"},
          {.name = "14: a numeral in -nen before a genitive is a genitive", .source = {"kolmannen", " ", "talon"},
           .target = {"third", " ", "house"}, .history = "05", .tags = "Nu", .genitive = 1, .tag_at = 1,
           .tag_text = "g1", .plural_after = 1},
          {.name = "15: toimia after a genitive is activities", .source = {"kaupungin", " ", "toimia"},
           .target = {"city", " ", "act"}, .history = "01", .tags = "g1", .word_class = 3, .slot = "activity",
           .class_after = 1, .plural_after = 1},
          {.name = "16: two genitives keep the separator between them", .source = {"kaupungin", ", ", "talon"},
           .target = {"city", ", ", "house"}, .history = "01", .tags = "g1", .genitive = 1, .leaves = true,
           .slot = "city, house", .ti = 1, .codes = "01"},
          {.name = "18: others before a plural noun", .source = {"muut", " ", "talot"},
           .target = {"others", " ", "houses"}, .history = "01", .plural = 1, .at = 1, .at_text = "other"},
          {.name = "19: a genitive after is", .source = {"on", " ", "Matin"}, .target = {"is", " ", "Matti"},
           .history = "95", .genitive = 1, .leaves = true, .codes = "9501", .tag_at = 3, .tag_text = "g1"},
          {.name = "21: a genitive before a comma and a noun is absorbed", .source = {"kaupungin", ", ", "talo"},
           .target = {"city", ", ", "house"}, .history = "01", .tags = "g1", .codes = "88"},
      },
      FromPhrasesQuantitiesGenitives);
}

// Each table calls its own block directly, so equal input may have different answers: row 5
// expects "for developing city", while row 13 of the first block expects "for developing the city"
// from the same words. Do not align them. Rows 3 and 4 differ by the pending "at", which turns
// class 9 into class 1. In row 8 "tai" has no target slot, so .si = 5 stands against target slot
// 3. Row 10 drops the Nu tag once "ten stations" is one noun, and its pair goes from 05 to 01. Row
// 13 needs punctuation next; before a blank, "waiting for" stays whole.
TEST(StageFiveClockTimes, IngVerbsPrepositionsGenitives) {
  CheckAll(
      {
          {.name = "1: a second verb joins the progressive in -ing", .source = {"lukee", " ", "ja", " ", "kirjoittaa"},
           .target = {"is reading", " ", "and", " ", "write"}, .history = "0388", .word_class = 3, .leaves = true,
           .slot = "is reading and writing", .ti = 1, .codes = "88"},
          {.name = "3: a target that begins with a preposition is complete", .source = {"talo", " ", "talossa"},
           .target = {"house", " ", "in the house"}, .history = "01", .class_after = 9},
          {.name = "4: with a pending word it is a noun", .source = {"talo", " ", "talossa"},
           .target = {"house", " ", "in the house"}, .history = "01", .pending = "at", .class_after = 1},
          {.name = "5: a verbal noun with for after a genitive", .source = {"kaupungin", " ", "kehitt\xE4miseen"},
           .target = {"city", " ", "developing"}, .history = "01", .tags = "g1", .pending = "for",
           .looked_up = "kehitt\xE4minen", .leaves = true, .slot = "for developing city", .ti = 1, .codes = "88"},
          {.name = "5: with another pending word the phrase takes the",
           .source = {"kaupungin", " ", "kehitt\xE4miseen"}, .target = {"city", " ", "developing"}, .history = "01",
           .tags = "g1", .pending = "to", .looked_up = "kehitt\xE4minen", .leaves = true,
           .slot = "to the developing city", .ti = 1},
          {.name = "6: in finland after a genitive takes its tag away", .source = {"kaupungin", " ", "Suomessa"},
           .target = {"city", " ", "In Finland"}, .history = "01", .tags = "g1", .tag_at = 1, .tag_text = "  "},
          {.name = "8: genitives joined by tai", .source = {"Matin", " ", "tai", " ", "Liisan"},
           .target = {"Matti", " ", "Liisa"}, .si = 5, .history = "01", .tags = "g1", .genitive = 1, .leaves = true,
           .slot = "Matti Liisa", .ti = 1},
          {.name = "9: a capitalised genitive after a small one", .source = {"kaupungin", " ", "Helsingin"},
           .target = {"city", " ", "Helsinki"}, .history = "01", .tags = "g1", .genitive = 1, .leaves = true,
           .codes = "0101", .tag_at = 3, .tag_text = "g1"},
          {.name = "10: asemaa after a numeral is stations", .source = {"kymmenen", " ", "asemaa"},
           .target = {"ten", " ", "situation"}, .history = "05", .tags = "Nu", .leaves = true, .slot = "ten stations",
           .ti = 1, .codes = "01", .tag_at = 1, .tag_text = "  ", .plural_after = 1},
          {.name = "13: a trailing for before punctuation goes", .source = {"odottaa", "."}, .target = {"waiting for"},
           .slot = "waiting"},
          {.name = "13: before a plain blank it stays", .source = {"odottaa", " ", "bussia"}, .target = {"waiting for"},
           .si = 1, .slot = "waiting for"},
          {.name = "14: in the middle of after a word that is no genitive", .source = {"talo", " ", "keskell\xE4"},
           .target = {"house", " ", "in the middle of"}, .history = "01", .leaves = true, .codes = "0188"},
      },
      IngVerbsNamesClockTimes);
}

// A postposition after the number decides rule 11: "jälkeen", found in PostpositionList, leaves a
// bare "three" tagged g1, otherwise "at three" is written. Rule 19 pads one digit, so "9" becomes
// "at 09:00", and empties slot 1 so that "at" is not said twice; "asti" moves the source index to
// 5, and three digits are left alone. Rule 18 compares forms: "lukea" as typed gives "reading",
// but "luettava" with "lukea" looked up keeps "to read". New words in these tables need care with
// \xE4: a hex escape runs on through following letters a to f, so split the literal there.
TEST(StageFiveClockTimes, KelloKloKannattaa) {
  CheckAll(
      {
          {.name = "11a: kello and a number word before a postposition",
           .source = {"kello", " ", "kolme", " ", "j\xE4lkeen"}, .target = {"clock", " ", "three"}, .history = "01",
           .leaves = true, .slot = "three", .ti = 1, .codes = "01", .tag_at = 1, .tag_text = "g1",
           .extra = [] { PostpositionList = " j\xE4lkeen ennen "; }},
          {.name = "11b: kello and a number word", .source = {"kello", " ", "kolme", " ", "tulen"},
           .target = {"clock", " ", "three"}, .history = "01", .leaves = true, .slot = "at three", .ti = 1,
           .codes = "01"},
          {.name = "18: kannattaa with a bare verb is worth -ing", .source = {"se", " ", "kannattaa", " ", "lukea"},
           .target = {"it", " ", "worth", " ", "read"}, .history = "2903", .word_class = 3, .leaves = true,
           .slot = "is worth reading", .ti = 3},
          {.name = "18: an inflected verb keeps to", .source = {"se", " ", "kannattaa", " ", "luettava"},
           .target = {"it", " ", "worth", " ", "read"}, .history = "2903", .word_class = 3, .looked_up = "lukea",
           .leaves = true, .slot = "is worth to read", .ti = 3},
          {.name = "19: klo and one digit", .source = {"klo", " ", "9"}, .target = {"at", " ", "9"}, .history = "88",
           .leaves = true, .slot = "at 09:00", .codes = "8888", .at = 1, .at_text = ""},
          {.name = "19: kello and two digits up to asti", .source = {"kello", " ", "12", " ", "asti"},
           .target = {"clock", " ", "12"}, .history = "01", .leaves = true, .slot = "up to 12:00", .si_after = 5},
          {.name = "19: three digits are no clock time", .source = {"klo", " ", "120"}, .target = {"at", " ", "120"},
           .history = "88", .slot = "120"},
          {.name = "20: a bare present verb raises the flag", .source = {"talo", " ", "kaatuu"},
           .target = {"house", " ", "falls"}, .history = "01", .word_class = 3,
           .check = [] { EXPECT_EQ(RuleFlag.value(), 1); }},
          {.name = "20: not after a negation", .source = {"talo", " ", "ei", " ", "kaatuu"},
           .target = {"house", " ", "not", " ", "falls"}, .history = "0178", .word_class = 3,
           .check = [] { EXPECT_EQ(RuleFlag.value(), 0); }},
      },
      IngVerbsNamesClockTimes);
}

}  // namespace
}  // namespace parlento::test
