// The seventh and eighth blocks of the fifth stage: numbers, seasons and
// years, the negation moved into an auxiliary, "just as", "were", the
// codes of function words; possessive and genitive merges, prepositional
// words, present verbs and words before postpositions.
#include "rules_fi_en/stage05/stage05.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using namespace stage05;

// Where a rule takes the next source word as well, si_after is the real check: with si at 1,
// "summer" and "2010" give "summer 2010" and si 3, so the year is not translated again as a word
// of its own. "20" is too small for a year, and both slot and si stay. "at least 5" ends as a
// finished numeral with code 05 and tag Nu, and that tag is what lets a later "from" become "of".
// A slot ending in "and" before a verb keeps its text but its code turns from 01 to 88, so the
// history reads 0188. "year" with a number also loses its plural mark.
TEST(StageFiveNegationPlacement, NumbersSeasonsYears) {
  CheckAll(
      {
          {.name = "1: the word is trimmed", .source = {"talo"}, .target = {" house "}, .word_class = 3,
           .slot = "house"},
          {.name = "2: a slot ending in and before a verb is absorbed", .source = {"talo", " ", "ja", " ", "menee"},
           .target = {"x", " ", "house and", " ", "go"}, .history = "0101", .word_class = 3, .codes = "0188"},
          {.name = "3: a short participle in -va is an adjective", .source = {"kasvava"}, .target = {"growing"},
           .word_class = 5, .leaves = true, .codes = "05"},
          {.name = "3: a long one is not", .source = {"rakentava"}, .target = {"constructive"}, .word_class = 5,
           .codes = ""},
          {.name = "4: a decade with lopulta", .source = {"1990-luvun", " ", "lopulta"}, .target = {"1990s"}, .si = 1,
           .slot = "from the end of 1990s", .si_after = 3},
          {.name = "5: from after a numeral is of", .source = {"kolme", " ", "talosta"},
           .target = {"three", " ", "house"}, .history = "05", .tags = "Nu", .pending = "from", .pending_after = "of"},
          {.name = "6: a road and its number", .source = {"tien", " ", "4"}, .target = {"road"}, .genitive = 1,
           .slot = "road4", .si_after = 3},
          {.name = "7: Maahan is to Earth", .source = {"Maahan"}, .target = {"To the country"}, .word_class = 9,
           .slot = "to Earth", .class_after = 8},
          {.name = "8: a season with its year", .source = {"kes\xE4", " ", "2010"}, .target = {"summer"}, .si = 1,
           .slot = "summer 2010", .si_after = 3},
          {.name = "8: a small number is no year", .source = {"kes\xE4", " ", "20"}, .target = {"summer"}, .si = 1,
           .slot = "summer", .si_after = 1},
          {.name = "16: at least with a number", .source = {"v\xE4hint\xE4\xE4n", " ", "5"}, .target = {"at least"},
           .leaves = true, .slot = "at least 5", .codes = "05", .tag_at = 1, .tag_text = "Nu", .si_after = 3},
          {.name = "18: year with a number", .source = {"vuonna", " ", "2005"}, .target = {"year"}, .plural = 1,
           .slot = "year 2005", .si_after = 3, .plural_after = 0},
          {.name = "18: at the end of a sentence the empty token is taken", .source = {"vuosi"}, .target = {"year"},
           .slot = "year ", .si_after = 3},
      },
      NumbersSeasonsNegationPlacement);
}

// Moving the negation touches two slots and the history: "he", "not", "is ready" becomes "is not
// ready", slot 3 is emptied and 2978 turns into 2988, so 78 no longer announces a negation still
// to be placed. "not" goes in once, after the leading auxiliary; the "is" inside "this" and the
// closing one stay as they are. A verb such as "go" is no auxiliary, so both its slot and 78
// remain. The coordinated genitives set si to 5 by hand because "ja" was already taken into "Matti
// and", which leaves two target words for three source words. "is" must end as 95, since the
// participle rules test for it.
TEST(StageFiveNegationPlacement, NegationJustAsWereFunctionWords) {
  CheckAll(
      {
          {.name = "10: the negation moves after the auxiliary", .source = {"h\xE4n", " ", "ei", " ", "ole"},
           .target = {"he", " ", "not", " ", "is ready"}, .history = "2978", .word_class = 3, .slot = "is not ready",
           .codes = "2988", .at = 3, .at_text = ""},
          {.name = "10: only where the word stands whole", .source = {"ei", " ", "ole"},
           .target = {"not", " ", "is this is"}, .history = "78", .word_class = 3, .slot = "is not this is"},
          {.name = "10: a first word outside the list is left", .source = {"ei", " ", "mene"},
           .target = {"not", " ", "go home"}, .history = "78", .word_class = 3, .slot = "go home", .codes = "78"},
          {.name = "11: yhtä with an adjective is just as", .source = {"on", " ", "yht\xE4", " ", "pitk\xE4"},
           .target = {"is", " ", "one", " ", "long"}, .history = "9505", .word_class = 5, .leaves = true,
           .slot = "just as long", .ti = 3},
          {.name = "11: after to be the just as comes inside", .source = {"on", " ", "yht\xE4", " ", "pitk\xE4"},
           .target = {"is", " ", "one", " ", "to be long"}, .history = "9505", .word_class = 5, .leaves = true,
           .slot = "to be just as long"},
          {.name = "12: foreigners before a noun is foreign", .source = {"ulkomaalaisten", " ", "talo"},
           .target = {"Foreigners", " ", "house"}, .history = "01", .at = 1, .at_text = "foreign"},
          {.name = "13b: was left after a plural subject", .source = {"talot", " ", "j\xE4iv\xE4t"},
           .target = {"houses", " ", "was left"}, .history = "01", .plural_subject = 1, .leaves = true,
           .slot = "were left"},
          {.name = "13c: was after a plural subject is were", .source = {"talot", " ", "olivat"},
           .target = {"houses", " ", "was ready"}, .history = "01", .plural_subject = 1, .slot = "were ready"},
          {.name = "13a: a partitive before the word is no plural subject", .source = {"taloa", " ", "oli"},
           .target = {"house", " ", "was here"}, .history = "01", .previous_looked_up = "talo", .plural_subject = 1,
           .slot = "were here", .check = [] { EXPECT_EQ(PluralSubject.value(), 0); }},
          {.name = "14: coordinated genitives", .source = {"Matin", " ", "ja", " ", "Liisan"},
           .target = {"Matti and", " ", "Liisa"}, .si = 5, .history = "01", .tags = "g1", .genitive = 1, .leaves = true,
           .slot = "Matti and Liisa", .ti = 1},
          {.name = "17: do before a held-back word is complete", .source = {"tee"}, .target = {"do"}, .word_class = 3,
           .leaves = true, .codes = "88", .extra = [] { DeferredWord = "it"; }},
          {.name = "19: is is an auxiliary", .source = {"talo", " ", "on"}, .target = {"house", " ", "is"},
           .history = "01", .word_class = 3, .leaves = true, .codes = "0195", .class_after = 95},
          {.name = "20: aika after a plural noun is quite", .source = {"talot", " ", "aika"},
           .target = {"houses", " ", "time"}, .history = "01", .plural_subject = 1, .slot = "quite", .class_after = 5},
          {.name = "21a: belief as the first word is i believe", .source = {"Uskon", " ", "ett\xE4"},
           .target = {"belief", " ", "that"}, .history = "01", .word_class = 8, .genitive_before = 1, .codes = "88",
           .at = 1, .at_text = "i believe"},
          {.name = "21b: a phrase in by after a noun is an agent", .source = {"talo", " ", "tekem\xE4"},
           .target = {"house", " ", "made by"}, .history = "01", .word_class = 3, .leaves = true, .codes = "0103",
           .tag_at = 3, .tag_text = "pp"},
          {.name = "22: to be is complete", .source = {"olla"}, .target = {"to be"}, .word_class = 3, .leaves = true,
           .codes = "88"},
          {.name = "23: a postposition phrase after a verb", .source = {"meni", " ", "ohi"},
           .target = {"went", " ", "past"}, .history = "03", .word_class = 81, .previous_class = 3, .leaves = true,
           .codes = "0388"},
      },
      NumbersSeasonsNegationPlacement);
}

// A merge must use up whatever it has placed. With "its" pending, "his" and "house" become "his
// house", 98 turns into 01 and the pending word does not show up in the slot; with "her" pending
// nothing is joined. Moving a genitive behind its head noun leaves "centre of the city" in slot 3,
// changes 8801 to 8888 and blanks the g1 tag with two spaces, which keeps later tags at their
// positions and stops the genitive from being placed twice. Before a listed postposition the
// genitive is only finished, as 030101 with g1 at 5, because the word that governs it is still to
// come.
TEST(StageFivePossessiveMerges, MergesAndPrepositions) {
  CheckAll(
      {
          {.name = "1: a possessive joins its noun", .source = {"h\xE4nen", " ", "talonsa"},
           .target = {"his", " ", "house"}, .history = "98", .pending = "its", .leaves = true, .slot = "his house",
           .ti = 1, .codes = "01"},
          {.name = "1: another pending word does not join", .source = {"h\xE4nen", " ", "talonsa"},
           .target = {"his", " ", "house"}, .history = "98", .pending = "her", .slot = "house", .ti = 3},
          {.name = "3: is, a genitive, a modifier and a noun",
           .source = {"on", " ", "kaupungin", " ", "iso", " ", "talo"},
           .target = {"is here", " ", "city", " ", "big", " ", "house"}, .history = "030105", .tags = "  g1",
           .leaves = true, .slot = "big house of the city", .ti = 3, .codes = "0388"},
          {.name = "4: a genitive behind its head noun", .source = {"x", " ", "kaupungin", " ", "keskusta"},
           .target = {"x", " ", "city", " ", "centre"}, .history = "8801", .tags = "  g1", .leaves = true,
           .slot = "centre of the city", .ti = 3, .codes = "8888", .tag_at = 3, .tag_text = "  "},
          {.name = "5: coordinated genitives after a hyphen", .source = {"koti", "- ", "ja", " ", "ulkomaiden"},
           .target = {"home", " ", "and", " ", "abroad"}, .history = "0188", .genitive = 1, .leaves = true,
           .slot = "home and abroad", .ti = 1, .codes = "01", .tag_at = 1, .tag_text = "g1"},
          {.name = "8: a noun joins a capitalised genitive name", .source = {"Nokian", " ", "puhelimessa"},
           .target = {"Nokia", " ", "phone"}, .history = "88", .tags = "g1", .pending = "in", .leaves = true,
           .slot = "in the Nokia phone", .ti = 1, .codes = "01", .tag_at = 1, .tag_text = "pr"},
          {.name = "9: a participle in -vat glossed in -ing is a modifier", .source = {"talo", " ", "kasvavat"},
           .target = {"house", " ", "growing"}, .history = "01", .word_class = 5, .leaves = true, .codes = "0105"},
          {.name = "10: a genitive after a verb before a postposition",
           .source = {"n\xE4ki", " ", "x", " ", "talon", " ", "edess\xE4"}, .target = {"saw", " ", "x", " ", "house"},
           .history = "0301", .tags = "  g1", .genitive = 1, .leaves = true, .codes = "030101", .tag_at = 5,
           .tag_text = "g1", .extra = [] { PostpositionList = " edess\xE4 takana "; }},
      },
      PossessiveMergesPresentVerbs);
}

// A bare verb is shaped by what stands before it: after "ready" it stays "come", after "he" (29)
// it becomes "comes". For -massa forms the auxiliary comes from the plural subject flag, so
// "build" gives "is building" or "are building" and is closed with 88. Before a postposition the
// pair that changes is that of the word in slot 3, from 0101 to 0188. "Matti" after "house" stays
// in its own slot, while "Liisa" after "Matti and" joins it with "at" in front and ti drops from 5
// to 3. Hex escapes such as \xE4 swallow following hex digits, so a letter from a to f right after
// one needs a split string.
TEST(StageFivePossessiveMerges, PresentVerbsAndPostpositions) {
  CheckAll(
      {
          {.name = "11: a bare verb after a modifier is ready", .source = {"valmis", " ", "tulla"},
           .target = {"ready", " ", "come"}, .history = "05", .word_class = 3, .leaves = true, .codes = "0503"},
          {.name = "12: he then a bare verb takes -s", .source = {"h\xE4n", " ", "tulee"},
           .target = {"he", " ", "come"}, .history = "29", .word_class = 3, .looked_up = "tulee", .leaves = true,
           .slot = "comes", .codes = "2903", .plural_after = 1},
          {.name = "13: -massa is is and -ing", .source = {"talo", " ", "rakentamassa"},
           .target = {"house", " ", "build"}, .history = "01", .word_class = 3, .ing = 1, .leaves = true,
           .slot = "is building", .codes = "0188"},
          {.name = "13: are after a plural subject", .source = {"talot", " ", "rakentamassa"},
           .target = {"houses", " ", "build"}, .history = "01", .word_class = 3, .plural_subject = 1, .ing = 1,
           .leaves = true, .slot = "are building"},
          {.name = "14: a capitalised word before a postposition",
           .source = {"x", " ", "talo", " ", "Matti", " ", "luona"}, .target = {"x", " ", "house", " ", "Matti"},
           .history = "0101", .codes = "0188", .extra = [] { PostpositionList = " luona "; }},
          {.name = "15: a preposition over a name pair before a postposition",
           .source = {"x", " ", "Matti and", " ", "Liisa", " ", "luona"},
           .target = {"x", " ", "Matti and", " ", "Liisa"}, .history = "0101", .pending = "at", .leaves = true,
           .slot = "at Matti and Liisa", .ti = 3, .codes = "0188", .extra = [] { PostpositionList = " luona "; }},
      },
      PossessiveMergesPresentVerbs);
}

}  // namespace
}  // namespace parlento::test
