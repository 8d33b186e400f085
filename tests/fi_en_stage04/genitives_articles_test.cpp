// The third block of the fourth stage: genitives, articles, perfect
// repairs and quantities.
#include "rules_fi_en/stage04/stage04.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using namespace stage04;

// Two capitalised genitives are treated differently because of what comes before them. After "in
// house", with "in" as the previous preposition, "Finland" keeps position 3 and the tag g1 goes
// there. "Matti" and "Virtanen" form one name, so they merge at position 1 and the tag moves to
// the merged slot. Merging in the first case would put the genitive inside the prepositional
// phrase and lose the place where its own noun has to attach.
TEST(StageFourGenitivesArticles, GenitivesAndPerfects) {
  // The month rows show when a word may leave. "may" takes in the number at source position 3 and
  // becomes "may 5" with si at 3; if päivänä follows, the slot stays open, but before a full stop
  // it leaves with code 05. In the last row three words are reordered: "Matti", "written" and
  // "book", with the tags g1pp, become "written book of the Matti" at position 1, and the history
  // 0103 collapses to 88. DeferredWord is set through extra, and "want" ends up before "to go".
  CheckAll({
      {.name = "a capitalised genitive after a prepositional noun keeps its slot",
       .source = {"talossa", " ", "Suomen"}, .target = {"in house", " ", "Finland"}, .history = "01",
       .genitive = 1, .previous_pending = "in", .leaves = true, .codes = "01", .tag_at = 3, .tag_text = "g1"},
      {.name = "a capitalised genitive joins a capitalised word", .source = {"Matti", " ", "Virtasen"},
       .target = {"Matti", " ", "Virtanen"}, .history = "01", .genitive = 1, .leaves = true,
       .slot = "Matti Virtanen", .ti = 1, .codes = "01", .tag_at = 1, .tag_text = "g1"},
      {.name = "a prepositional noun before a comma is absorbed", .source = {"talossa", ", ", "koira"},
       .target = {"in house", ", ", "dog"}, .history = "01", .tags = "pr", .codes = "88"},
      {.name = "a plural genitive after a genitive", .source = {"talon", " ", "ikkunoiden"}, .target = {"house", " ", "window"}, .history = "01", .tags = "g1", .plural = 1, .genitive = 1, .looked_up = "ikkuna", .leaves = true, .slot = "windows", .codes = "0101", .tag_at = 3, .tag_text = "g1"},
      {.name = "von joins the name", .source = {"Ludwig", " ", "von", " ", "Beethoven"}, .target = {"Ludwig"},
       .word_class = 2, .slot = "Ludwig von", .si_after = 3},
      {.name = "Is opening a sentence before a perfect", .target = {"Is", " ", "he", " ", "done"},
       .history = "9529", .word_class = 3, .tense = 2, .at = 1, .at_text = "has"},
      {.name = "westerner after a modifier", .target = {"new", " ", "westerner"}, .history = "05",
       .slot = "western", .class_after = 5},
      {.name = "is being opening a sentence: Let's", .target = {"is being gone"}, .word_class = 3, .tense = 1,
       .slot = "Let's gone", .tense_after = 0},
      {.name = "a month takes the number after it", .source = {"toukokuu", " ", "5", " ", "p\xE4iv\xE4n\xE4"},
       .target = {"may"}, .slot = "may 5", .si_after = 3},
      {.name = "a month and a number ending the sentence is finished", .source = {"toukokuu", " ", "5", "."},
       .target = {"may"}, .leaves = true, .slot = "may 5", .codes = "05"},
      {.name = "slightly before jälkeen", .source = {"hieman", " ", "kahden", " ", "j\xE4lkeen"},
       .target = {"slightly"}, .word_class = 8, .leaves = true, .slot = "a little after", .codes = "05",
       .source_at = 5, .source_text = ""},
      {.name = "is still not before a participle", .target = {"is still not", " ", "done"}, .history = "95",
       .word_class = 3, .tense = 3, .at = 1, .at_text = "has still not been"},
      {.name = "a held-back word before a verb", .target = {"i", " ", "go"}, .history = "29", .word_class = 3,
       .leaves = true, .slot = "want to go", .codes = "2903", .extra = [] { DeferredWord = "want"; }},
      {.name = "genitive, active participle and noun", .source = {"Matin", " ", "kirjoittanut", " ", "kirja"},
       .target = {"Matti", " ", "written", " ", "book"}, .history = "0103", .tags = "g1pp", .leaves = true,
       .slot = "written book of the Matti", .ti = 1, .codes = "88"},
  }, GenitivesArticlesPerfectsQuantities);
}

// The article of an earlier phrase has to be corrected once a plural noun turns up, because "a"
// cannot stand before a plural. With the same preposition on both sides "in a big" becomes "in the
// big"; a phrase without a preposition loses the article, so "a big" becomes "big". In these rows
// the change is made at position 1, in a slot that was already written, while the current noun
// stays where it is.
TEST(StageFourGenitivesArticles, ArticlesAndCodes) {
  // The ending of a genitive before a modifier follows plural_subject: "company" gives "company's
  // new", and "companies" with plural_subject = 1 gives "companies' new". Nouns after a verb take
  // "the" and leave with 0301, but Talo with a capital takes no article although it is looked up
  // as talo, so the rule has to read the source spelling. The perfect row needs both the previous
  // "has" and PreviousTense = 2, which extra sets. "was" changes to class 95, the code other rows
  // have in their history for "is not".
  CheckAll({
      {.name = "a plural after a modifier with the same preposition", .target = {"in a big", " ", "house"},
       .history = "05", .plural = 1, .pending = "in", .previous_pending = "in", .at = 1, .at_text = "in the big"},
      {.name = "a plural after a noun with the same preposition", .target = {"in a house", " ", "room"},
       .history = "01", .plural = 1, .pending = "in", .previous_pending = "in", .at = 1, .at_text = "in the house"},
      {.name = "from before a modifier and an infinitive is absorbed", .target = {"from home", " ", "good", " ", "to go"},
       .history = "0105", .word_class = 9, .codes = "8805"},
      {.name = "was is an auxiliary", .target = {"was"}, .word_class = 3, .class_after = 95},
      {.name = "in this is finished", .target = {"in this"}, .word_class = 9, .leaves = true, .codes = "05",
       .tag_at = 1, .tag_text = "pr"},
      {.name = "a noun in -sm before a verb is absorbed", .target = {"socialism", " ", "go"}, .history = "01",
       .word_class = 3, .codes = "88"},
      {.name = "to be before a genitive is absorbed", .source = {"hyv\xE4ksi", " ", "kaupungin"},
       .target = {"to be good", " ", "city"}, .history = "01",
       .genitive = 1, .codes = "88"},
      {.name = "a noun as typed after a verb takes its article", .source = {"n\xE4ki", " ", "talo", " ", "eilen"},
       .target = {"saw", " ", "house"}, .history = "03", .leaves = true, .slot = "the house", .codes = "0301"},
      {.name = "a capitalised noun after a verb takes none", .source = {"n\xE4ki", " ", "Talo", " ", "eilen"},
       .target = {"saw", " ", "house"}, .history = "03", .looked_up = "talo", .slot = "house"},
      {.name = "the leading article of a phrase before a plural goes", .target = {"a big", " ", "houses"},
       .history = "05", .plural = 1, .at = 1, .at_text = "big"},
      {.name = "a genitive and a modifier: 's", .target = {"company", " ", "new"}, .history = "01", .tags = "g1",
       .word_class = 5, .genitive = 1, .leaves = true, .slot = "company's new", .ti = 1, .codes = "05"},
      {.name = "a plural genitive and a modifier: '", .target = {"companies", " ", "new"}, .history = "01",
       .tags = "g1", .word_class = 5, .genitive = 1, .plural_subject = 1, .leaves = true,
       .slot = "companies' new"},
      {.name = "a noun after a perfect takes the", .target = {"has bought", " ", "house"}, .history = "03",
       .previous_pending = "has", .leaves = true, .slot = "the house", .codes = "0301",
       .extra = [] { PreviousTense = 2; }},
  }, GenitivesArticlesPerfectsQuantities);
}

// The eri rows separate merging from finishing. Before a noun the two words become "different
// countries" at position 1 and stay open, so the history is empty; alone, eri leaves with 05.
// Between a genitive and a noun three words merge into "Finland different cities", and the two
// pairs 0505 become a single 01. For toimia after a genitive the noun is "action"; the block for
// genitive joins gives "task" after a verb, so change the two rules with both rows in view.
TEST(StageFourGenitivesArticles, DifferentFrequenciesNumbers) {
  // A digit string is turned into class 5, and before a full stop it also leaves with 05. Words
  // can be replaced, not just joined: the pending "in" between "two" and "year" comes out as "a",
  // giving "two a year" with one pair left. "clock" before a number word is blanked to an empty
  // string at position 1, so later positions do not shift. The "Matti's" row checks gen(3)
  // directly: the flag must drop to 0, or the word would be handled as a genitive a second time.
  CheckAll({
      {.name = "eri and a noun", .source = {"eri", " ", "maat"}, .target = {"different", " ", "countries"},
       .history = "05", .slot = "different countries", .ti = 1, .codes = ""},
      {.name = "eri alone is finished", .source = {"eri"}, .target = {"different"}, .word_class = 5, .leaves = true,
       .codes = "05"},
      {.name = "different between a genitive and a noun", .target = {"Finland", " ", "different", " ", "cities"},
       .history = "0505", .tags = "g1", .genitive = 1, .leaves = true, .slot = "Finland different cities",
       .ti = 1, .codes = "01"},
      {.name = "varrelta after a genitive", .source = {"joen", " ", "varrelta"}, .target = {"river", " ", "arm"},
       .history = "01", .tags = "g1", .leaves = true, .slot = "from the river", .ti = 1, .codes = "88"},
      {.name = "a modifier after a genitive is finished", .target = {"house", " ", "big"}, .history = "01",
       .tags = "g1", .word_class = 5, .leaves = true, .codes = "0105"},
      {.name = "toimia after a genitive is actions", .source = {"hallituksen", " ", "toimia"},
       .target = {"government", " ", "function"}, .history = "01", .tags = "g1", .word_class = 3,
       .slot = "action", .class_after = 1, .plural_after = 1},
      {.name = "a numeral, in and year: two a year", .target = {"two", " ", "year"}, .history = "05", .tags = "Nu",
       .pending = "in", .leaves = true, .slot = "two a year", .ti = 1, .codes = "05"},
      {.name = "a word that already reads 's is a plain noun", .target = {"saw", " ", "Matti's"}, .history = "03",
       .genitive = 1, .class_after = 1, .check = [] { EXPECT_EQ(gen(3).get().value(), 0); }},
      {.name = "a number before the full stop is finished", .source = {"5", "."}, .target = {"5"},
       .leaves = true, .codes = "05"},
      {.name = "a number is a modifier", .source = {"5", " ", "talo"}, .target = {"5"}, .class_after = 5},
      {.name = "his with a female subject", .target = {"his"}, .word_class = 98, .slot = "her",
       .extra = [] { SubjectPossessive = "her"; }},
      {.name = "clock before a number word goes", .target = {"clock", " ", "three"}, .word_class = 5, .at = 1,
       .at_text = ""},
      {.name = "a pending with its is with", .target = {"car"}, .pending = "with its", .pending_after = "with"},
      {.name = "calculate before a number is drop", .source = {"laskee", " ", "5"}, .target = {"calculate"},
       .word_class = 3, .slot = "drop"},
      {.name = "yksi after a noun is a numeral", .source = {"talo", " ", "yksi"}, .target = {"house", " ", "one"},
       .history = "01", .word_class = 5, .leaves = true, .codes = "0105"},
  }, GenitivesArticlesPerfectsQuantities);
}

}  // namespace
}  // namespace parlento::test
