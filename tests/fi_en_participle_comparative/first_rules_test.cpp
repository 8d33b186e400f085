// The sub-stage's first rules: participle "by" phrases, "to" infinitives,
// participles made adjectives, genitive joins, "be" after a numeral,
// present participles and the aspect adverbs before an auxiliary.
#include "rules_fi_en/participle_comparative/participle_comparative.h"
#include "tests/fi_en_participle_comparative/support.h"

namespace parlento::test {
namespace {

using namespace stage10sub;

// Checks FirstRules against tables of small sentences: Finnish pieces, the English slots written
// so far and the state around the current word, then the state expected afterwards. Words sit at
// odd positions because separators take the even ones, and a word's two-character tag starts at
// its slot number. Rule 11 shows the layout: sees, house and roof are slots 1, 3 and 5, the
// genitive joins into slot 3 as "roof of the house", and codes 0301 become 0388. The tests
// separate rules that end the word's turn from those that change state and let later rules run,
// with near misses that must change nothing.
TEST(SubStageFirstRules, FinishingRules) {
  CheckAll(
      {
          {.name = "1: a by phrase is a finished participle", .source = {"kirjoittama"}, .target = {"written by"},
           .word_class = 8, .previous_pending = "of", .leaves = true, .codes = "03", .tag_at = 1, .tag_text = "pp",
           .check = DoneIs(1)},
          {.name = "4: to pending gives to and the verb", .source = {"menn\xE4"}, .target = {"go"}, .word_class = 3,
           .pending = "to", .leaves = true, .slot = "to go", .codes = "03", .check = DoneIs(1)},
          {.name = "4: not for a plural", .source = {"menn\xE4"}, .target = {"go"}, .word_class = 3, .plural = 1,
           .pending = "to", .slot = "go", .codes = ""},
          {.name = "5: a plain verb after a plural subject's verb", .source = {"he", " ", "haluavat", " ", "menn\xE4"},
           .target = {"they", " ", "want", " ", "go"}, .history = "2903", .word_class = 3, .looked_up = "menn\xE4",
           .previous_class = 3, .plural_subject = 1, .leaves = true, .slot = "to go", .codes = "290303"},
          {.name = "7: a perfect in -tta is an adjective", .source = {"suljetta"}, .target = {"close"}, .word_class = 3,
           .tense = 2, .leaves = true, .codes = "05", .class_after = 5, .tense_after = 0},
          {.name = "9: a genitive and a prepositional noun open the sentence", .source = {"talon", " ", "edess\xE4"},
           .target = {"house", " ", "front"}, .history = "01", .tags = "g1", .pending = "in", .leaves = true,
           .slot = "in house front", .ti = 1, .tag_at = 1, .tag_text = "pr"},
          {.name = "11: a verb, a genitive and its noun", .source = {"n\xE4kee", " ", "talon", " ", "katon"},
           .target = {"sees", " ", "house", " ", "roof"}, .history = "0301", .tags = "  g1", .leaves = true,
           .slot = "roof of the house", .ti = 3, .codes = "0388"},
          {.name = "23: to and a genitive's noun in one slot", .source = {"menee", " ", "Matin", " ", "kotiin"},
           .target = {"goes", " ", "Matti", " ", "home"}, .history = "0301", .tags = "  g1", .pending = "to",
           .leaves = true, .slot = "to Matti home", .ti = 3, .codes = "0388", .tag_at = 3, .tag_text = "  "},
          {.name = "24: a present participle after a genitive", .source = {"talon", " ", "palava"},
           .target = {"house", " ", "burning"}, .history = "01", .word_class = 5, .genitive_before = 1,
           .leaves = true, .codes = "0105", .tag_at = 3, .tag_text = "va"},
          {.name = "25: in -vaa after a pending word", .source = {"talossa", " ", "palavaa"},
           .target = {"house", " ", "burning"}, .history = "01", .word_class = 5, .previous_pending = "in",
           .leaves = true, .codes = "0105"},
          {.name = "24: not without a genitive or pending word", .source = {"talo", " ", "palava"},
           .target = {"house", " ", "burning"}, .history = "01", .word_class = 5, .codes = "01"},
      },
      FirstRules);
}

// None of these cases leaves, so what is checked is the state after the later rules have also had
// their turn. Rule 13 needs text before "his": "with his friend" becomes "with her friend", but a
// slot that opens with "his" stays. Rule 14 must replace every inner "his", two in its case. Rules
// 21 and 22 turn the absorbed noun's 01 into 88. Rule 17 empties slot 1, or "well" would stand
// beside the "really" it became. In rule 26 slots 1 and 5 swap, slot 3 drops "to be", and the
// word's class becomes 88.
TEST(SubStageFirstRules, RulesThatGoOn) {
  CheckAll(
      {
          {.name = "2: alle is a modifier", .source = {"alle"}, .target = {"under"}, .class_after = 5},
          {.name = "3: a doubled vowel makes the verb plural", .source = {"menee"}, .target = {"goes"},
           .word_class = 3, .plural_after = 1},
          {.name = "12: a capitalised source word after the first", .source = {"x", " ", "Suomi"},
           .target = {"x", " ", "finland"}, .slot = "Finland"},
          {.name = "13: his after her subject", .source = {"x"}, .target = {"with his friend"},
           .slot = "with her friend", .extra = [] { SubjectPossessive = "her"; }},
          {.name = "13: his at the slot's edge stays", .source = {"x"}, .target = {"his friend"},
           .slot = "his friend", .extra = [] { SubjectPossessive = "her"; }},
          {.name = "14: his inside after their subject", .source = {"x"}, .target = {"with his friend of his book"},
           .slot = "with their friend of their book", .extra = [] { SubjectPossessive = "their"; }},
          {.name = "16: a plain verb after has been is a perfect", .source = {"oli", " ", "tehd\xE4"},
           .target = {"has been", " ", "do"}, .word_class = 3, .tense_after = 2},
          {.name = "17: well and to be: to be really", .source = {"hyvin", " ", "olla"},
           .target = {"well", " ", "to be good"}, .slot = "to be really good", .at = 1, .at_text = ""},
          {.name = "20: vastaa at the start is answer", .source = {"vastaa"}, .target = {"corresponds"},
           .slot = "answer", .class_after = 3},
          {.name = "21: a noun after a prepositional noun and a comma absorbs it",
           .source = {"talossa", ", ", "auto"}, .target = {"in house", ", ", "car"}, .history = "01", .tags = "pr",
           .previous_pending = "in", .codes = "88"},
          {.name = "22: a noun before a postposition absorbs the one before",
           .source = {"talossa", " ", "auto", " ", "edess\xE4"}, .target = {"in house", " ", "car"}, .history = "01",
           .previous_pending = "in", .codes = "88", .extra = [] { PostpositionList = " edess\xE4 "; }},
          {.name = "26: the nouns change places and to be goes", .source = {"a", " ", "b", " ", "c"},
           .target = {"in house", " ", "to be big", " ", "car"}, .history = "0192", .tags = "pr", .genitive = 1,
           .slot = "in house", .class_after = 88, .at = 1, .at_text = "car",
           .check = [] { EXPECT_EQ(Slot(3), "big"); }},
      },
      FirstRules);
}

// The numeral and the adjective in the last case share the history 05, so the code alone cannot
// tell them apart; the tag "Nu" decides, and without it "be ready" stays. Only the verb is
// replaced and the rest of the slot is kept: tense 1 gives "were ready", and the case with no
// tense set gives "are ready". Leaving and being done are separate results here: the rule leaves,
// yet the done flag is 0 and the codes are still 05, so a change that adds 03 at this point must
// fail.
TEST(SubStageFirstRules, BeAfterANumeral) {
  // 18: the word is left to stage 10 with no code of its own: the chain end
  // appends the one code (one code per word).
  CheckAll(
      {
          {.name = "18: be after a numeral is are", .source = {"viisi", " ", "olla"},
           .target = {"five", " ", "be ready"}, .history = "05", .tags = "Nu", .word_class = 3, .leaves = true,
           .slot = "are ready", .codes = "05", .check = DoneIs(0)},
          {.name = "18: were in the past", .source = {"viisi", " ", "olla"}, .target = {"five", " ", "be ready"},
           .history = "05", .tags = "Nu", .word_class = 3, .tense = 1, .leaves = true, .slot = "were ready"},
          {.name = "18: not without the numeral's tag", .source = {"iso", " ", "olla"},
           .target = {"big", " ", "be ready"}, .history = "05", .word_class = 3, .slot = "be ready"},
      },
      FirstRules);
}

// The adverb follows the verb in the source but has to stand before it in English, so it is added
// to the pending auxiliary: "has" becomes "has already" while the slot is still "come". The source
// position moves from 1 to 3, onto "jo" itself, so the adverb counts as consumed and is not
// translated a second time. The case expects no leave, because the verb still needs the rules that
// follow.
TEST(SubStageFirstRules, AspectAdverbsBeforeAnAuxiliary) {
  // 27: the flag the adverbs set does not stop the later rules.
  CheckAll(
      {
          {.name = "27: jo after the verb joins the pending auxiliary", .source = {"tullut", " ", "jo", ".", "x"},
           .target = {"come"}, .si = 1, .word_class = 3, .tense = 2, .pending = "has",
           .pending_after = "has already", .si_after = 3},
      },
      FirstRules);
}

}  // namespace
}  // namespace parlento::test
