// The second block of the fourth stage: word fixes, genitive and quantity
// phrases, adessive possession, given names.
#include "rules_fi_en/stage04/stage04.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using namespace stage04;

// Codes and tags are strings of two characters a word, and words sit in the odd slots, so tag_at 3
// and Slot(3) both mean the second word. A joining rule shrinks these together: "from the start"
// and "despite" become "despite the start" in slot 1, ti is 1 and one code pair, 81, is left.
// After an absorbed "and" (88) nothing joins; "house" becomes "in house" in its own slot and the
// history grows to 8801. An adessive name takes "on" along, so si ends at 3 with WordDoneFlag set,
// but only when another word follows; with "on" last, si stays 1.
TEST(StageFourWordFixes, GlossesAndPendingPrepositions) {
  CheckAll({
      {.name = "brought is a finished past", .target = {"brought"}, .word_class = 1, .leaves = true, .codes = "03",
       .tag_at = 1, .tag_text = "pt"},
      {.name = "six read as a name is a number", .target = {"six"}, .word_class = 2, .class_after = 5},
      {.name = "to itself after his is to himself", .target = {"to itself"}, .word_class = 8, .slot = "to himself",
       .extra = [] { SubjectPossessive = "his"; }},
      {.name = "teille is you", .source = {"teille"}, .target = {"for you"}, .word_class = 29, .slot = "you"},
      {.name = "olivat glossed be is the plural were", .source = {"olivat"}, .target = {"be"}, .word_class = 3,
       .slot = "were", .class_after = 95},
      {.name = "from the start and despite", .target = {"from the start", " ", "despite"}, .history = "81",
       .word_class = 81, .leaves = true, .slot = "despite the start", .ti = 1, .codes = "81"},
      {.name = "after an absorbed word the preposition goes before the noun", .target = {"and", " ", "house"},
       .history = "88", .pending = "in", .leaves = true, .slot = "in house", .codes = "8801", .tag_at = 3,
       .tag_text = "pr"},
      {.name = "a noun after a genitive in -misen", .source = {"lukemisen", " ", "aikana"},
       .target = {"reading", " ", "time"}, .history = "01", .tags = "g1", .pending = "during", .leaves = true,
       .slot = "during the time of reading", .ti = 1, .codes = "88"},
      {.name = "a genitive after a prepositional noun is finished", .target = {"in the house", " ", "city"},
       .history = "01", .tags = "pr", .genitive = 1, .leaves = true, .codes = "0101", .tag_at = 3, .tag_text = "g1"},
      {.name = "a noun for for joins a to be phrase", .target = {"to be good", " ", "man"}, .history = "05",
       .pending = "for", .leaves = true, .slot = "to be good man", .ti = 1},
      {.name = "an one before a phrase for from", .target = {"an one", " ", "house", " ", "room"},
       .history = "0501", .pending = "from", .pending_after = "", .at = 1, .at_text = "one",
       .check = [] { EXPECT_EQ(Slot(3), "of house"); }},
      {.name = "a number word and from: of the", .source = {"Kolme", " ", "taloista"}, .target = {"Three", " ", "house"}, .history = "05", .pending = "from", .looked_up = "talo", .leaves = true, .slot = "Three of the houses", .ti = 1, .codes = "88"},
      {.name = "adessive and on: has", .source = {"Matilla", " ", "on", " ", "auto"}, .target = {"Matti"},
       .word_class = 2, .pending = "with", .leaves = true, .slot = "Matti has", .codes = "88", .si_after = 3,
       .check = [] { EXPECT_EQ(WordDoneFlag.value(), 1); }},
      {.name = "adessive and oli: had", .source = {"Matilla", " ", "oli", " ", "auto"}, .target = {"Matti"},
       .word_class = 2, .pending = "with", .leaves = true, .slot = "Matti had"},
      {.name = "adessive with on as the last word is left", .source = {"Matilla", " ", "on"}, .target = {"Matti"},
       .word_class = 2, .pending = "with", .slot = "Matti", .si_after = 1},
  }, WordFixesQuantitiesGivenNames);
}

// Some outcomes here are what the fifth stage's cases start from. "Matin ja" ends as "Matti and"
// with code 01, tag g1 and si at 3, the state in which the coordinated genitive "Liisan" is later
// joined. "their" must get class 98, since the possessive merges look for 98 in the history. The
// pending word decides between joining and standing alone: after "to be good", a noun with "to"
// stays in slot 3 as "to the school" (0501), while the earlier case with "for" joins and drops the
// preposition. "his" turns into "the" only inside a phrase, so "his table" must stay unchanged.
TEST(StageFourWordFixes, QuantitiesPronounsNumbers) {
  CheckAll({
      {.name = "a quantity noun before a plural takes of", .target = {"Group", " ", "people"}, .plural = 1,
       .at = 1, .at_text = "Group of"},
      {.name = "long list takes of", .target = {"long list", " ", "names"}, .plural = 1, .at = 1,
       .at_text = "long list of"},
      {.name = "a genitive before ja takes and", .source = {"Matin", " ", "ja", " ", "Liisan"}, .target = {"Matti"},
       .word_class = 2, .genitive = 1, .leaves = true, .slot = "Matti and", .codes = "01", .tag_at = 1,
       .tag_text = "g1", .si_after = 3},
      {.name = "his inside a phrase is the", .target = {"on his table"}, .word_class = 9, .slot = "on the table"},
      {.name = "his at the start stays", .target = {"his table"}, .word_class = 9, .slot = "his table"},
      {.name = "in the pending is in", .target = {"house"}, .pending = "in the", .pending_after = "in"},
      {.name = "is after a plural noun is are", .target = {"dogs", " ", "here"}, .history = "01", .word_class = 8,
       .pending = "is", .previous_class = 1, .plural_subject = 1, .pending_after = "are"},
      {.name = "they is a subject pronoun", .target = {"they"}, .word_class = 8, .class_after = 29},
      {.name = "their is a possessive", .target = {"their"}, .word_class = 8, .class_after = 98},
      {.name = "keksi after not is invent", .source = {"ei", " ", "keksi"}, .target = {"did not", " ", "biscuit"},
       .history = "78", .slot = "invent", .class_after = 8},
      {.name = "are next before a number word", .target = {"are next", " ", "three"}, .history = "03",
       .word_class = 5, .at = 1, .at_text = "the next"},
      {.name = "a noun for to after to be", .target = {"to be good", " ", "school"}, .history = "05", .pending = "to",
       .leaves = true, .slot = "to the school", .codes = "0501", .tag_at = 3, .tag_text = "pr"},
      {.name = "a genitive in capitals joins the next genitive", .target = {"EU", " ", "commission"},
       .history = "01", .tags = "g1", .genitive = 1, .leaves = true, .slot = "EU commission", .ti = 1},
      {.name = "to have after a prepositional noun", .target = {"in house", " ", "to have done"}, .history = "01",
       .word_class = 9, .previous_pending = "in", .leaves = true, .codes = "0103", .tag_at = 3, .tag_text = "pp"},
      {.name = "between goes before X and Y", .target = {"Matti and Liisa", " ", "between"}, .history = "01",
       .word_class = 8, .leaves = true, .slot = "between Matti and Liisa", .ti = 1},
  }, WordFixesQuantitiesGivenNames);
}

// Most rules here are paired with a near miss that must change nothing. "vuosia 2010 saakka" takes
// both following words, so si goes from 1 to 5 and the class from 1 to 8; with an empty token in
// the year's place, slot, class and si all stay. "after" moves in front of "12:00" and joins slot
// 1, but with "12:30" it stays in slot 3. "even" goes before an existing "more", and "even more"
// is put in where there is none. The lists set in .extra are lower case with a blank on both sides
// of the entry; keep that form when adding words.
TEST(StageFourWordFixes, YearsFormerNumbers) {
  CheckAll({
      {.name = "for years, a year and saakka", .source = {"vuosia", " ", "2010", " ", "saakka"},
       .target = {"for years"}, .word_class = 1, .slot = "until the year 2010", .class_after = 8, .si_after = 5},
      {.name = "for years and saakka without a year", .source = {"vuosia", " ", "", " ", "saakka"},
       .target = {"for years"}, .word_class = 1, .slot = "for years", .class_after = 1, .si_after = 1},
      {.name = "to be after former: to be even more", .target = {"former", " ", "to be more beautiful"},
       .history = "05", .word_class = 9, .leaves = true, .slot = "to be even more beautiful", .ti = 1},
      {.name = "to be after earlier without more", .target = {"earlier", " ", "to be big"}, .history = "05",
       .word_class = 9, .leaves = true, .slot = "to be even more big", .ti = 1},
      {.name = "former and a noun", .target = {"former", " ", "minister"}, .history = "05", .leaves = true,
       .slot = "former minister", .ti = 1, .codes = "01"},
      {.name = "a number before a postposition is a noun", .source = {"talo", " ", "5", " ", "vieress\xE4"},
       .target = {"house", " ", "5"}, .history = "01", .word_class = 5, .class_after = 1,
       .extra = [] { PostpositionList = " vieress\xE4 "; }},
      {.name = "keksi after an untagged noun is invented", .source = {"mies", " ", "keksi"},
       .target = {"man", " ", "biscuit"}, .history = "01", .slot = "invent", .class_after = 3, .tense_after = 1},
      {.name = "after a full hour", .target = {"at 12:00", " ", "after"}, .history = "05", .word_class = 8,
       .leaves = true, .slot = "after 12:00", .ti = 1},
      {.name = "after other minutes stays", .target = {"at 12:30", " ", "after"}, .history = "05", .word_class = 8,
       .slot = "after", .ti = 3},
      {.name = "last takes a number", .source = {"viimeisen", " ", "5"}, .target = {"last"}, .word_class = 5,
       .genitive = 1, .leaves = true, .slot = "last 5", .codes = "05", .tag_at = 1, .tag_text = "g1",
       .si_after = 3},
      {.name = "last at the end of the sentence takes nothing", .source = {"viimeisen", "."}, .target = {"last"},
       .word_class = 5, .genitive = 1, .slot = "last", .si_after = 1},
      {.name = "it before a possessive in -nsa goes", .source = {"talonsa"}, .target = {"it house"},
       .word_class = 9, .slot = "house"},
      {.name = "a given name of two words is no name", .source = {"Anna", " ", "Virtanen"},
       .target = {"give up"}, .word_class = 3, .slot = "give up",
       .extra = [] { FinnishFemaleNames = " anna "; }},
  }, WordFixesQuantitiesGivenNames);
}

}  // namespace
}  // namespace parlento::test
