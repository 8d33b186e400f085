// To-have genitives, articles, coordination and of-phrases.
#include "rules_fi_en/participle_comparative/participle_comparative.h"
#include "tests/fi_en_participle_comparative/support.h"

namespace parlento::test {
namespace {

using namespace stage10sub;

// Checks ToHaveArticlesOfPhrases, which joins modifiers, possessors and nouns into finished
// phrases. State set by one rule feeds another: rule 1 tags "Matti" with g1, the tag that lets
// rule 29 build "Matti's car", while a verbal noun gives "building of house". In rule 5 a singular
// noun joins its modifier in slot 3 and 0305 becomes 0301, but a plural stays in slot 5 and only
// "the" is added before "big". The singular check compares just the last ten characters, " big
// house", so it does not fix the article. Rule 13 splits "is happy" around "already" but puts it
// before "has gone".
TEST(SubStageOfPhrases, Rules) {
  CheckAll(
      {
          {.name = "1: the possessor of to have is a genitive modifier", .source = {"x", " ", "y"},
           .target = {"to have Matti", " ", "car"}, .history = "03", .pending = "in", .codes = "05", .at = 1,
           .at_text = "Matti", .tag_at = 1, .tag_text = "g1"},
          {.name = "3: to have after a verb is a finished genitive", .source = {"x", " ", "y"},
           .target = {"sees", " ", "to have been Matti"}, .history = "03", .previous_class = 3, .leaves = true,
           .slot = "Matti", .codes = "0305", .class_after = 5},
          {.name = "5: a modifier after a verb takes an article and joins its noun",
           .source = {"n\xE4kee", " ", "ison", " ", "talon"}, .target = {"sees", " ", "big", " ", "house"},
           .history = "0305", .leaves = true, .ti = 3, .codes = "0301",
           .check = [] { EXPECT_EQ(Slot(3).substr(Slot(3).size() - 10), " big house"); }},
          {.name = "5: a plural only takes the", .source = {"n\xE4kee", " ", "isot", " ", "talot"},
           .target = {"sees", " ", "big", " ", "houses"}, .history = "0305", .plural = 1, .slot = "houses",
           .ti = 5, .at = 3, .at_text = "the big"},
          {.name = "10: house and car in one slot", .source = {"talo", " ", "ja", " ", "auto"},
           .target = {"house", " ", "and", " ", "car"}, .history = "0188", .leaves = true, .slot = "house and car",
           .ti = 1, .codes = "01"},
          {.name = "12: a possessive prepositional noun and its noun: the ... of",
           .source = {"talossani", " ", "ikkuna"}, .target = {"in house", " ", "window"}, .history = "01",
           .tags = "pr", .previous_pending = "my", .leaves = true, .slot = "the  window of in house", .ti = 1,
           .codes = "88", .tag_at = 1, .tag_text = "xx"},
          {.name = "13: jo after is happy: is already happy", .source = {"on", " ", "jo"},
           .target = {"is happy", " ", "already"}, .history = "03", .leaves = true, .slot = "is already happy",
           .ti = 1},
          {.name = "13: after has gone: already has gone", .source = {"on", " ", "jo"},
           .target = {"has gone", " ", "already"}, .history = "03", .leaves = true, .slot = "already has gone"},
          {.name = "21: a postposition after a numeral", .source = {"viiden", " ", "j\xE4lkeen"},
           .target = {"five", " ", "after"}, .history = "05", .tags = "Nu", .word_class = 81, .leaves = true,
           .slot = "after five", .ti = 1, .codes = "88"},
          {.name = "23: a verb in -vat is a progressive", .source = {"tekev\xE4t"}, .target = {"do"}, .word_class = 3,
           .leaves = true, .slot = "are doing", .codes = "03"},
          {.name = "29: a genitive and its noun: Matti's car", .source = {"Matin", " ", "auto"},
           .target = {"Matti", " ", "car"}, .history = "01", .tags = "g1", .leaves = true, .slot = "Matti's car",
           .ti = 1, .codes = "88"},
          {.name = "29: a verbal noun: building of house", .source = {"talon", " ", "rakentaminen"},
           .target = {"house", " ", "building"}, .history = "01", .tags = "g1", .leaves = true,
           .slot = "building of house", .ti = 1},
          {.name = "30: it is not before a present verb: it does not", .source = {"x", " ", "y"},
           .target = {"it is not", " ", "go"}, .history = "29", .word_class = 3, .at = 1, .at_text = "it does not"},
      },
      ToHaveArticlesOfPhrases);
}

}  // namespace
}  // namespace parlento::test
