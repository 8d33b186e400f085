// The eighth block of the fourth stage: merges, coordination, articles,
// agreement and final fixes.
#include "rules_fi_en/stage04/stage04.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using namespace stage04;

// This block runs after other blocks have their own expectations for the same words. For "talon
// ikkunoiden" the block for genitives and articles lets "windows" leave with 0101, whereas here
// the genitive before it is absorbed and 01 becomes 88. "plenty of" moves in front of "books"
// because plural_subject is 1; with "book" it stays at position 3, which keeps the swap from
// reaching singular nouns.
TEST(StageFourMergesAgreement, GenitivesQuantitiesMerges) {
  // Compare si in the two rows with a split word after a noun. The pieces are talo 1, puu 3, the
  // hyphen 4 and the conjunction 5. With ja the slot becomes "wood and" and si moves to 5, so ja
  // is used up; with tai the slot stays "wood" and si stays at 3, so tai is still to be
  // translated. Moving si without adding the word would lose the conjunction, and adding it
  // without moving si would give it twice.
  CheckAll({
      {.name = "a genitive before a plural genitive is absorbed", .source = {"talon", " ", "ikkunoiden"},
       .target = {"house", " ", "windows"}, .history = "01", .tags = "g1", .plural = 1, .genitive = 1,
       .codes = "88"},
      {.name = "plenty of after a plural noun", .target = {"books", " ", "plenty of"}, .history = "01",
       .word_class = 8, .plural_subject = 1, .leaves = true, .slot = "plenty of books", .ti = 1, .codes = "88"},
      {.name = "plenty of after a singular noun stays", .target = {"book", " ", "plenty of"}, .history = "01",
       .word_class = 8, .slot = "plenty of", .ti = 3},
      {.name = "X- ja after a noun", .source = {"talo", " ", "puu", "- ", "ja", " ", "kivi"},
       .target = {"house", " ", "wood"}, .history = "01", .leaves = true, .slot = "wood and", .codes = "0101",
       .si_after = 5},
      {.name = "X- tai after a noun is finished without or", .source = {"talo", " ", "puu", "- ", "tai", " ", "kivi"},
       .target = {"house", " ", "wood"}, .history = "01", .leaves = true, .slot = "wood", .codes = "0101",
       .si_after = 3},
      {.name = "a word for to after a word in -nsa", .source = {"autonsa", " ", "renkaan"},
       .target = {"his car", " ", "tyre"}, .history = "01", .pending = "to", .slot = "his car tyre", .ti = 1,
       .codes = ""},
      {.name = "a genitive -minen after a genitive", .source = {"kirjan", " ", "lukemisen"},
       .target = {"book", " ", "reading"}, .history = "01", .tags = "g1", .leaves = true, .slot = "reading book",
       .ti = 1, .codes = "88"},
      {.name = "a numeral before year loses its tag", .target = {"two", " ", "years"}, .history = "05",
       .tags = "Nu", .tag_at = 1, .tag_text = "  "},
      {.name = "kuin after a plural", .source = {"isompia", " ", "taloja", " ", "kuin"},
       .target = {"bigger", " ", "houses"}, .history = "05", .plural = 1, .leaves = true,
       .slot = "bigger houses as", .ti = 1, .si_after = 5},
      {.name = "is not before a verb as typed: does not", .target = {"is not Matti", " ", "go"}, .history = "88",
       .word_class = 3, .leaves = true, .codes = "8803", .at = 1, .at_text = "does not Matti"},
      {.name = "a verb before a number", .source = {"ja", " ", "laskea", " ", "5"}, .target = {"and", " ", "count"},
       .history = "88", .word_class = 3, .leaves = true, .slot = "to count", .codes = "8803"},
  }, MergesCoordinationArticlesAgreement);
}

// Two held-back values can compete. In the row with DeferredVerb "come" and DeferredWord "do", the
// verb is attached to the noun, "dog come", the pair 01 becomes 88, and the check expects
// DeferredWord to be empty, so "do" cannot turn up later in the sentence. PluralNounIndex = 1
// names the slot of "dogs" and is what turns "was here" into "were here" in its row.
TEST(StageFourMergesAgreement, ArticlesPossessivesNumerals) {
  // Three rows test the word before a noun. "5" before talo gets the tag Nu and the noun becomes
  // plural; before talossa with "in" pending it gets g1, also with the plural; an empty source
  // word gives two blanks and plural 0, so the test depends on the source, not on the target text.
  // A pending "in his" replaces the earlier "in" instead of repeating it: "in house" and "room"
  // become "in his house room".
  CheckAll({
      {.name = "a noun after a verb before the full stop", .source = {"n\xE4ki", " ", "koiran", "."},
       .target = {"saw", " ", "dog"}, .history = "03", .leaves = true, .slot = "the dog", .codes = "0301"},
      {.name = "a noun after a verb before a prepositional noun", .target = {"saw", " ", "dog", " ", "house"},
       .history = "0301", .pending = "in", .at = 3, .at_text = "the dog"},
      {.name = "a translative for for joins the noun", .source = {"Matin", " ", "opettajaksi"},
       .target = {"Matti", " ", "to be a teacher"}, .history = "01", .pending = "for", .leaves = true,
       .slot = "Matti To be a teacher", .ti = 1},
      {.name = "a possessive pending word joins the phrase before", .target = {"in house", " ", "room"},
       .history = "01", .pending = "in his", .previous_pending = "in", .leaves = true,
       .slot = "in his house room", .ti = 1},
      {.name = "a small genitive after a verb before a name", .source = {"n\xE4ki", " ", "veljen", " ", "Matin"},
       .target = {"saw", " ", "brother", " ", "Matti"}, .history = "0301", .tags = "  g1", .genitive = 1,
       .codes = "0388"},
      {.name = "a possessive noun after a modifier in -lista", .source = {"kaupallista", " ", "toimintaansa"},
       .target = {"commercial", " ", "activity"}, .history = "05", .pending = "his", .slot = "commercial activity",
       .ti = 1, .codes = ""},
      {.name = "a number before a noun is a numeral", .source = {"5", " ", "talo"}, .target = {"5", " ", "house"}, .history = "05", .tag_at = 1, .tag_text = "Nu", .plural_after = 1},
      {.name = "one after noun and verb is a numeral", .target = {"man", " ", "saw", " ", "one"},
       .history = "0103", .word_class = 8, .class_after = 5},
      {.name = "a word with as pending before another preposition", .target = {"x", " ", "y"}, .history = "01",
       .pending = "in", .previous_pending = "as", .codes = "88"},
      {.name = "bloom after a verb is flowers", .target = {"saw", " ", "bloom"}, .history = "03", .word_class = 3,
       .slot = "flower", .class_after = 1, .plural_after = 1},
      {.name = "a held-back verb drops the held-back word", .target = {"dog", " ", "here"}, .history = "01",
       .word_class = 8, .deferred_verb = "come", .codes = "88", .at = 1, .at_text = "dog come",
       .extra = [] { DeferredWord = "do"; }, .check = [] { EXPECT_EQ(DeferredWord.str(), ""); }},
      {.name = "was after the latest plural noun", .target = {"dogs", " ", "was here"}, .history = "01",
       .word_class = 3, .slot = "were here", .extra = [] { PluralNounIndex = 1; }},
      {.name = "a number before a prepositional noun", .source = {"5", " ", "talossa"}, .target = {"5", " ", "house"}, .history = "05", .pending = "in", .tag_at = 1, .tag_text = "g1", .plural_after = 1},
      {.name = "a prepositional noun after a word that is no number", .source = {"", " ", "talossa"},
       .target = {"big", " ", "house"}, .history = "05", .pending = "in", .tag_at = 1, .tag_text = "  ",
       .plural_after = 0},
      {.name = "two and three as numbers", .source = {"2", " ", "ja", " ", "3"}, .target = {"2", " ", "and", " ", "3"},
       .history = "0588", .tags = "Nu", .word_class = 5, .leaves = true, .slot = "2 and 3", .ti = 1,
       .codes = "05"},
  }, MergesCoordinationArticlesAgreement);
}

// Articles are stripped at the start of the slot so that a later step can choose a new one without
// doubling it. The rows that must keep theirs are set phrases such as "a lot" and "a little", and
// a bare "an", which would otherwise leave an empty slot.
TEST(StageFourMergesAgreement, ArticleStrip) {
  // " the house " loses its outer blanks as well as the article, and "a the house" loses both
  // articles, so one removal is not enough. In "a pizza place" just the first "a" goes: the
  // letters "a " also occur at the end of "pizza", and removing them everywhere would give
  // "pizzplace".
  CheckAll({
      {.name = "blanks and the leading the go", .target = {" the house "}, .slot = "house"},
      {.name = "a pizza place keeps its a inside", .target = {"a pizza place"}, .slot = "pizza place"},
      {.name = "a the house", .target = {"a the house"}, .slot = "house"},
      {.name = "an alone stays", .target = {"an"}, .word_class = 8, .slot = "an"},
      {.name = "a lot keeps its a", .target = {"a lot"}, .word_class = 8, .slot = "a lot"},
      {.name = "a little keeps its a", .target = {"a little more"}, .word_class = 8, .slot = "a little more"},
  }, MergesCoordinationArticlesAgreement);
}

// Agreement can be driven by the tag pl or by plural_subject, and the rows use both. "dogs" turns
// "is here" into "are here", but "years" carries the same tag and leaves "is" alone. In "was told
// that he was there" the first "was" becomes "were" and the second stays, since it belongs to
// "he"; a replacement over the whole slot would break that.
TEST(StageFourMergesAgreement, ParticiplesAgreementFinalFixes) {
  // Some fixes depend on the exact source spelling: Näin with a capital turns "such" into "This is
  // how", while näin in lower case keeps it. For the split word with tai, puu is at 1 and tai at
  // 3, so si_after = 3 means the conjunction is used up and "or" is in the slot, unlike the row
  // where a noun comes first. In the genitive row "house" and "roof" merge at position 3, and the
  // g1 there is cleared to two blanks.
  CheckAll({
      {.name = "a noun joins a genitive after a participle", .target = {"built", " ", "house", " ", "roof"},
       .history = "0301", .tags = "ppg1", .leaves = true, .slot = "house roof", .ti = 3, .tag_at = 3,
       .tag_text = "  "},
      {.name = "is after a plural noun", .target = {"dogs", " ", "is here"}, .history = "01", .tags = "pl",
       .word_class = 3, .slot = "are here"},
      {.name = "is and a modifier after a plural noun is finished", .target = {"dogs", " ", "is big"},
       .history = "01", .tags = "pl", .word_class = 5, .leaves = true, .slot = "are big", .codes = "0105"},
      {.name = "is after years stays", .target = {"years", " ", "is here"}, .history = "01", .tags = "pl",
       .word_class = 3, .slot = "is here"},
      {.name = "a held-back word after the noun", .target = {"dog", " ", "here"}, .history = "01", .word_class = 8,
       .codes = "88", .at = 1, .at_text = "dog not", .extra = [] { DeferredWord = "not"; }},
      {.name = "has and was after a plural noun", .target = {"dogs", " ", "was told that he was there"},
       .history = "01", .word_class = 3, .plural_subject = 1, .slot = "were told that he was there"},
      {.name = "X- tai elsewhere takes or", .source = {"puu", "- ", "tai", " ", "kivi"}, .target = {"wood"},
       .slot = "wood or", .si_after = 3},
      {.name = "a perfect as the third word tags the first", .target = {"in house", " ", "done"}, .si = 5,
       .history = "01", .word_class = 3, .tense = 2, .previous_pending = "in", .tag_at = 1, .tag_text = "pr"},
      {.name = "the before a modifier goes", .target = {"the very", " ", "good"}, .word_class = 5, .at = 1,
       .at_text = "very"},
      {.name = "hyvin before a modifier is really", .source = {"hyvin", " ", "kaunis"},
       .target = {"well", " ", "beautiful"}, .word_class = 5, .at = 1, .at_text = "really", .tag_at = 1,
       .tag_text = "g1"},
      {.name = "time before a modifier is really", .target = {"time", " ", "beautiful"}, .history = "01",
       .word_class = 5, .codes = "05", .at = 1, .at_text = "really"},
      {.name = "Näin glossed such", .source = {"N\xE4in"}, .target = {"such"}, .word_class = 8,
       .slot = "This is how"},
      {.name = "näin in lower case stays", .source = {"n\xE4in"}, .target = {"such"}, .word_class = 8, .slot = "such"},
      {.name = "häneltä is a finished prepositional pronoun", .source = {"h\xE4nelt\xE4"}, .target = {"from him"},
       .word_class = 29, .looked_up = "h\xE4nelt\xE4", .leaves = true, .slot = "from him", .codes = "01",
       .tag_at = 1, .tag_text = "pr"},
      {.name = "after hänen a phrase with his is finished", .source = {"h\xE4nen", " ", "talolleen"},
       .target = {"his", " ", "to his house"}, .word_class = 9, .leaves = true, .codes = "88"},
      {.name = "a modifier before a hyphen is a noun", .source = {"iso", "- "}, .target = {"big"}, .word_class = 5,
       .class_after = 1},
      {.name = "to have after a pending to", .target = {"x", " ", "to have done"}, .history = "01",
       .word_class = 3, .previous_pending = "to", .slot = "done", .class_after = 5},
  }, MergesCoordinationArticlesAgreement);
}

}  // namespace
}  // namespace parlento::test
