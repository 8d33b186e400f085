// The fourth block of the fourth stage: genitive merges, split
// coordination and verb-phrase repairs.
#include "rules_fi_en/stage04/stage04.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using namespace stage04;

// A merge must also settle the tag of the slot it writes to. "Matti" with tag g1 and "car" become
// "Matti's car" at position 1 with code 01, and the tag is expected as two blanks; a g1 left there
// would mark the finished phrase as a genitive for the next noun. When the slot already reads
// "Matti's", nothing is merged and ti stays at 3.
TEST(StageFourGenitiveMerges, MergesPerfectsGlosses) {
  // A particle further on is taken up by blanking it, not by removing it. In "ampui koneen alas"
  // the slot becomes "shoot down" and source position 5 is emptied, so koneen keeps position 3;
  // with one more word in between, position 7 is emptied. The break row instead expects ilmatilaa
  // to remain at position 5. The check lambdas look at shared state that the slot does not show,
  // such as DeferredVerb changing from "hear" to "belong".
  CheckAll({
      {.name = "a genitive and its noun: 's", .source = {"Matin", " ", "auto"}, .target = {"Matti", " ", "car"},
       .history = "01", .tags = "g1", .leaves = true, .slot = "Matti's car", .ti = 1, .codes = "01", .tag_at = 1,
       .tag_text = "  "},
      {.name = "a genitive that has its 's already", .source = {"Matin", " ", "auto"},
       .target = {"Matti's", " ", "car"}, .history = "01", .tags = "g1", .slot = "car", .ti = 3},
      {.name = "the pp tag of a verb after a noun is cleared", .target = {"house", " ", "built", " ", "roof"},
       .history = "0103", .tags = "  pp", .tag_at = 3, .tag_text = "  "},
      {.name = "a one-word phrase opening the sentence", .target = {"home"}, .word_class = 9, .leaves = true,
       .codes = "88"},
      {.name = "a pending modal before a perfect", .target = {"walk"}, .word_class = 3, .tense = 2, .pending = "might",
       .leaves = true, .slot = "might walked", .codes = "03"},
      {.name = "would like before a verb is absorbed", .target = {"would like", " ", "go"}, .history = "95",
       .word_class = 3, .codes = "88"},
      {.name = "Oyj:n after a name", .source = {"Nokia", " ", "Oyj:n", " ", "tulos"}, .target = {"Nokia"},
       .word_class = 2, .slot = "Nokia OYJ", .si_after = 3},
      {.name = "To inside a phrase", .target = {"To go"}, .word_class = 8, .slot = "to go"},
      {.name = "a held-back hear is belong", .target = {"x"}, .deferred_verb = "hear",
       .check = [] { EXPECT_EQ(DeferredVerb.str(), "belong"); }},
      {.name = "to have opening the sentence goes", .target = {"to have done"}, .word_class = 3, .slot = "done",
       .check = [] { EXPECT_EQ(gen(1).get().value(), 1); }},
      {.name = "Kanta is a name", .source = {"Kanta"}, .target = {"point-of-view"}, .slot = "Kanta",
       .class_after = 2},
      {.name = "shoot with alas two words on", .source = {"ampui", " ", "koneen", " ", "alas"}, .target = {"shoot"},
       .word_class = 3, .slot = "shoot down", .source_at = 5, .source_text = ""},
      {.name = "shoot with alas three words on", .source = {"ampui", " ", "sen", " ", "koneen", " ", "alas"},
       .target = {"shoot"}, .word_class = 3, .slot = "shoot down", .source_at = 7, .source_text = ""},
      {.name = "break with ilmatilaa", .source = {"rikkoi", " ", "Suomen", " ", "ilmatilaa"}, .target = {"break"},
       .word_class = 3, .slot = "infringe", .source_at = 5, .source_text = "ilmatilaa"},
      {.name = "a number word opening the sentence is a numeral", .target = {"three", " ", "house"},
       .history = "05", .tag_at = 1, .tag_text = "Nu"},
      {.name = "do not as a phrase is finished", .target = {"do not go"}, .word_class = 8, .leaves = true,
       .codes = "88"},
      {.name = "an inner person goes", .target = {"young person people"}, .slot = "young people"},
  }, GenitiveMergesCoordinationVerbPhrases);
}

// Split coordination takes two steps, and the rows cover each on its own. First puu takes in ja:
// the slot is "wood and", si moves to 3 and the code is 01. The second step starts from that
// result with si = 5, because the source has five pieces where the target has three, and expects
// "wood and industry" at position 1. Without the explicit si the source and target positions would
// not match.
TEST(StageFourGenitiveMerges, ComplementsCoordination) {
  // A pending preposition goes in front of the whole merged phrase, giving "in wood and industry"
  // with the tag pr, where the row without one expects two blanks. If the earlier phrase already
  // has the same preposition it appears once: "in big" and "beautiful" give "in big beautiful". A
  // genitive goes in after the article of "to be a teacher"; "an" becomes "the", since it would
  // otherwise stand before Matti. The yhä and ensi rows merge without leaving, so codes is empty.
  CheckAll({
      {.name = "to be a after a genitive", .target = {"Matti", " ", "to be a teacher"}, .history = "01",
       .tags = "g1", .word_class = 9, .leaves = true, .slot = "to be a Matti teacher", .ti = 1, .codes = "88"},
      {.name = "to be an after a genitive becomes to be the", .target = {"Matti", " ", "to be an actor"},
       .history = "01", .tags = "g1", .word_class = 9, .leaves = true, .slot = "to be the Matti actor"},
      {.name = "the first half of X- ja Y", .source = {"puu", "- ", "ja", " ", "metalli"}, .target = {"wood"},
       .leaves = true, .slot = "wood and", .codes = "01", .si_after = 3},
      {.name = "them before a noun", .target = {"them", " ", "house"}, .history = "29", .codes = "98", .at = 1,
       .at_text = "their"},
      {.name = "the second half joins the first", .source = {"puu", "- ", "ja", " ", "teollisuus"},
       .target = {"wood and", " ", "industry"}, .si = 5, .history = "01", .leaves = true,
       .slot = "wood and industry", .ti = 1, .tag_at = 1, .tag_text = "  "},
      {.name = "the second half with a preposition", .source = {"puu", "- ", "ja", " ", "teollisuudessa"},
       .target = {"wood and", " ", "industry"}, .si = 5, .history = "01", .pending = "in", .leaves = true,
       .slot = "in wood and industry", .ti = 1, .tag_at = 1, .tag_text = "pr"},
      {.name = "his inside a verb phrase", .target = {"build his house"}, .word_class = 3,
       .slot = "build the house"},
      {.name = "yhä and a modifier", .source = {"yh\xE4", " ", "suurempi"}, .target = {"still", " ", "bigger"},
       .history = "05", .word_class = 5, .slot = "still bigger", .ti = 1, .codes = ""},
      {.name = "ensi and a noun", .source = {"ensi", " ", "viikko"}, .target = {"next", " ", "week"},
       .history = "05", .slot = "next week", .ti = 1, .codes = ""},
      {.name = "as and a genitive before an -ing phrase", .target = {"company", " ", "is working"},
       .history = "01", .tags = "g1", .word_class = 8, .pending = "as", .pending_after = "", .at = 1,
       .at_text = "as the company"},
      {.name = "two modifiers with the same preposition", .target = {"in big", " ", "beautiful"}, .history = "05",
       .word_class = 5, .pending = "in", .previous_pending = "in", .leaves = true, .slot = "in big beautiful",
       .ti = 1},
  }, GenitiveMergesCoordinationVerbPhrases);
}

// The tags run parallel to the history with two characters per word, so a tag on the second word
// needs two leading blanks, as in "  g1". The two menn\xE4 rows belong together: after a genitive
// the verb becomes "to go" and leaves with 0103, but with ei earlier in the sentence it stays
// "go". The infinitive rule therefore has to look further back than the word just before.
TEST(StageFourGenitiveMerges, ParticiplesAndGenitivePairs) {
  // Absorbing a word changes its pair to 88 and leaves the others alone. For "big", "house" and
  // "by building" the last two merge into "by building house" at position 3, and 0501 becomes
  // 8801: 88 for the modifier, 01 for the merged phrase. With "Matti", "and" and "Liisa"
  // everything ends up at position 1, so 0188 shrinks to 01. The "has been" row relies on
  // plural_subject, not on the spelling of "dogs", to get "have been seen".
  CheckAll({
      {.name = "a numeral before a verb is absorbed", .target = {"three", " ", "went"}, .history = "05",
       .tags = "Nu", .word_class = 3, .codes = "88", .tag_at = 1, .tag_text = "  "},
      {.name = "a genitive after a verb before a plural genitive", .target = {"saw", " ", "city", " ", "house"},
       .history = "0301", .tags = "  g1", .plural = 1, .genitive = 1, .codes = "0388"},
      {.name = "a modifier after the first prepositional noun", .target = {"in house", " ", "big"},
       .history = "01", .word_class = 5, .previous_pending = "in", .tag_at = 1, .tag_text = "pr"},
      {.name = "X and before a prepositional noun is absorbed", .target = {"dog and", " ", "cat"},
       .history = "01", .pending = "in", .codes = "88"},
      {.name = "by ...ing goes in front of its noun", .target = {"big", " ", "house", " ", "by building"},
       .history = "0501", .word_class = 9, .leaves = true, .slot = "by building house", .ti = 3, .codes = "8801"},
      {.name = "a verb as typed after a genitive is an infinitive", .source = {"Matin", " ", "menn\xE4"},
       .target = {"Matti", " ", "go"}, .history = "01", .tags = "g1", .word_class = 3, .leaves = true,
       .slot = "to go", .codes = "0103"},
      {.name = "a negation earlier blocks the infinitive", .source = {"ei", " ", "Matin", " ", "menn\xE4"},
       .target = {"not", " ", "Matti", " ", "go"}, .history = "7801", .tags = "  g1", .word_class = 3,
       .slot = "go"},
      {.name = "two genitives with and", .target = {"Matti", " ", "and", " ", "Liisa"}, .history = "0188",
       .tags = "g1", .genitive = 1, .leaves = true, .slot = "Matti and Liisa", .ti = 1, .codes = "01"},
      {.name = "to be for a participle in -van after a genitive", .source = {"talon", " ", "omistavan"},
       .target = {"house", " ", "to be owning"}, .history = "01", .tags = "g1", .word_class = 9, .leaves = true,
       .slot = "owning", .codes = "0105"},
      {.name = "has been after a plural noun", .target = {"dogs", " ", "has been seen"}, .history = "01",
       .word_class = 3, .plural_subject = 1, .leaves = true, .slot = "have been seen", .codes = "01"},
  }, GenitiveMergesCoordinationVerbPhrases);
}

}  // namespace
}  // namespace parlento::test
