// The opening rules of the seventh stage: nouns after a progressive, joins,
// the essive with "as", the progressive, perfect and negated verbs; and the
// word pairs and perfects after the word-specific fixes.
#include "rules_fi_en/stage07/stage07.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using namespace stage07;

// Rows 3 and 4 join for different reasons: one sees the gloss end in "of", the other the tag "g1",
// which is blanked afterwards so that "house roof" no longer counts as a genitive. Row 13 takes
// the number only if the whole token is numeric, hence "1990a" is left alone; with "50" the source
// index goes from 1 to 3. Row 20 has "opettajana" against the looked-up "opettaja", the extra "na"
// being the essive ending.
TEST(Stage07Opening, NounsJoinsNumeralsEssive) {
  CheckAll({
      {.name = "1: a noun after 'is running' takes the", .source = {"on", " ", "juoksemassa", " ", "kilpailu"}, .target = {"is", " ", "is running", " ", "race"}, .history = "0303", .leaves = true, .slot = "the race", .codes = "030301"},
      {.name = "3: an adjective joins '... of'", .source = {"talo", " ", "vanha"}, .target = {"house of", " ", "old"}, .history = "01", .word_class = 5, .leaves = true, .slot = "house of old", .ti = 1, .codes = "01"},
      {.name = "4: a noun joins the genitive before", .source = {"talon", " ", "katto"}, .target = {"house", " ", "roof"}, .history = "01", .tags = "g1", .leaves = true, .slot = "house roof", .ti = 1, .tag_at = 1, .tag_text = "  "},
      {.name = "13: jopa and a number", .source = {"jopa", " ", "50", " ", "kertaa"}, .target = {"even"}, .si = 1, .word_class = 8, .leaves = true, .slot = "even 50", .codes = "05", .tag_at = 1, .tag_text = "Nu", .si_after = 3},
      {.name = "13: a year with a letter after it is not taken", .source = {"jopa", " ", "1990a"}, .target = {"even"}, .si = 1, .word_class = 8, .slot = "even"},
      {.name = "20: the essive: as a teacher", .source = {"toimii", " ", "opettajana"}, .target = {"works", " ", "teacher"}, .history = "03", .looked_up = "opettaja", .leaves = true, .slot = "as a teacher", .codes = "0388"},
  }, OpeningRules);
}

// In row 22 the subject decides between "are" and "is": both "juoksevat" and "juokse" have plural
// set to 1, but only the first has a plural subject. Row 34 finds its negation beyond a noun, so
// "7801" becomes "8801" before 03 is added. In "9781" the 78 is only the end of one code and the
// start of the next, and slot 3 must not be emptied. Row 35 already has "not" in the gloss under
// code 88, so the verb adds none.
TEST(Stage07Opening, ProgressiveNegationPerfects) {
  CheckAll({
      {.name = "22: a plural verb: are and its -ing form", .source = {"pojat", " ", "juoksevat"}, .target = {"boys", " ", "run"}, .history = "01", .word_class = 3, .plural = 1, .looked_up = "juosta", .plural_subject = 1, .leaves = true, .slot = "are running", .codes = "0103"},
      {.name = "22: a negation earlier is drawn in", .source = {"poika", " ", "ei", " ", "juokse"}, .target = {"boy", " ", "not", " ", "run"}, .history = "0178", .word_class = 3, .plural = 1, .looked_up = "juosta", .leaves = true, .slot = "is not running", .codes = "018803", .at = 3, .at_text = ""},
      {.name = "22: 97 and 81 make no negation", .source = {"olisi", " ", "talossa", " ", "juokse"}, .target = {"would be", " ", "in the house", " ", "run"}, .history = "9781", .word_class = 3, .plural = 1, .looked_up = "juosta", .leaves = true, .slot = "is running", .codes = "978103", .at = 3, .at_text = "in the house"},
      {.name = "34: a participle after a negation earlier: is not", .source = {"ei", " ", "poika", " ", "ollut"}, .target = {"not", " ", "boy", " ", "paint"}, .history = "7801", .word_class = 3, .tense = 3, .looked_up = "olla", .leaves = true, .slot = "is not painted", .codes = "880103", .at = 1, .at_text = ""},
      {.name = "35: a verb after '... not' is finished", .source = {"ei", " ", "tiedä"}, .target = {"he does not", " ", "know"}, .history = "88", .word_class = 3, .looked_up = "tiet\xE4\xE4", .leaves = true, .codes = "8803"},
  }, OpeningRules);
}

// Row 39 looks ahead: "kiinni" in source slot 5 belongs to the verb, so it is blanked once "catch"
// covers it, or it would be translated by itself. Row 40 leaves the gloss "do" as it is and
// records the participle only through the tag "pp" and the code 03. Row 42 changes the word before
// and the pending preposition together, giving "none" and "of"; changing just one would leave
// "none from" or "anything of".
TEST(Stage07Opening, AfterTheWordFixes) {
  CheckAll({
      {.name = "38: hasn't", .source = {"x"}, .target = {"it hasn't"}, .word_class = 8, .slot = "it does not have"},
      {.name = "39: ottaa ... kiinni: catch", .source = {"ottaa", " ", "varas", " ", "kiinni"}, .target = {"take"}, .si = 1, .word_class = 3, .slot = "catch", .source_at = 5, .source_text = ""},
      {.name = "40: a verb after would be: the participle", .source = {"olisi", " ", "tehdä"}, .target = {"would be", " ", "do"}, .history = "97", .word_class = 3, .leaves = true, .codes = "9703", .tag_at = 3, .tag_text = "pp"},
      {.name = "42: anything from: none of", .source = {"mitään", " ", "talosta"}, .target = {"anything", " ", "house"}, .history = "01", .pending = "from", .pending_after = "of", .at = 1, .at_text = "none"},
  }, RulesAfterWordFixes);
}

}  // namespace
}  // namespace parlento::test
