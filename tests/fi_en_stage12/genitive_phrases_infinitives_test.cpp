// The second block: genitive and prepositional phrases, infinitives,
// agreement, word fixes.
#include "rules_fi_en/stage12/stage12.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using stage12::GenitivePhrasesInfinitives;

TEST(StageTwelveGenitivePhrases, PhrasesAndNumbers) {
  CheckAll({
      {.name = "an agent's participle", .source = {"x"}, .target = {"written by"}, .word_class = 3, .leaves = true,
       .codes = "03", .tag_at = 1, .tag_text = "pp"},
      // The merged slot is the word in hand: no code yet, and no rule after
      // it in the block ends it.
      {.name = "talon vanha ovi", .source = {"talon", " ", "vanha", " ", "ovi"},
       .target = {"house", " ", "old", " ", "door"}, .history = "0105", .tags = "g1", .slot = "old door of the house",
       .ti = 1, .codes = ""},
      {.name = "5 000", .source = {"5", " ", "000"}, .target = {"5", " ", "000"}, .history = "05", .word_class = 5,
       .leaves = true, .slot = "5000", .ti = 1, .codes = "05"},
      {.name = "a noun after a verb takes its article", .source = {"n\xE4ki", " ", "talo"},
       .target = {"saw", " ", "house"}, .history = "03", .leaves = true, .codes = "0301",
       .check = [] { EXPECT_TRUE(EndsWith(T(3), " house").is_true()) << Slot(3); }},
  }, GenitivePhrasesInfinitives);
}

TEST(StageTwelveGenitivePhrases, AgreementAndWords) {
  CheckAll({
      {.name = "is after a plural subject", .source = {"x"}, .target = {"is big"}, .word_class = 9,
       .plural_subject = 1, .slot = "are big"},
      {.name = "helppo tehdä", .source = {"helppo", " ", "tehd\xE4"}, .target = {"easy", " ", "do"}, .history = "05",
       .word_class = 3, .leaves = true, .slot = "to do", .codes = "0503"},
      {.name = "ehtivät, a simple past", .source = {"ehtiv\xE4t"}, .target = {"managing"}, .leaves = true,
       .slot = "managed", .codes = "03"},
      // The last word of the sentence, not a target slot numbered like the
      // source count, is the "pois" that the verb takes.
      {.name = "kantaa pois", .source = {"kantaa", " ", "laatikon", " ", "pois", "."}, .target = {"carry"},
       .word_class = 3, .slot = "carry away", .source_at = 5, .source_text = ""},
      {.name = "kantaa without pois", .source = {"kantaa", " ", "laatikon", "."}, .target = {"carry"},
       .word_class = 3, .slot = "carry"},
  }, GenitivePhrasesInfinitives);
}

}  // namespace
}  // namespace parlento::test
