// Number phrases, noun coordination and prepositional nouns.
#include "rules_fi_en/stage03/stage03.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using stage03::NumberPhrasesCoordination;

// "year", "over" and "fair" take their number from the source ahead, so the position must move on
// to 3 or the number would be translated a second time. "yli" as the last word still gives "over "
// with its trailing blank, so reading beyond the last entry has to yield empty text. The decimal
// comma becomes a point in "3,5", but "0,5" and "-2,5" keep theirs, and "reilut" before "0,5"
// stays "fair". The Nu tag links words: after a slot tagged Nu, "hundred" and "ten" get the tag in
// their turn, and a pending "was" becomes "were".
TEST(StageThreeNumberPhrases, Numbers) {
  CheckAll({
      {.name = "year 2005", .source = {"vuonna", " ", "2005", " ", "x"}, .target = {"year"}, .word_class = 8,
       .slot = "year 2005", .si_after = 3},
      {.name = "over 20", .source = {"yli", " ", "20", " ", "x"}, .target = {"over"}, .word_class = 8, .leaves = true,
       .slot = "over 20", .codes = "05", .tag_at = 1, .tag_text = "Nu", .si_after = 3},
      {.name = "over at the end", .source = {"yli"}, .target = {"over"}, .word_class = 8, .leaves = true,
       .slot = "over ", .codes = "05", .si_after = 3},
      {.name = "reilut 20", .source = {"reilut", " ", "20"}, .target = {"fair"}, .word_class = 5, .leaves = true,
       .slot = "well over 20", .codes = "05", .tag_at = 1, .tag_text = "Nu", .si_after = 3},
      {.name = "reilut 0,5", .source = {"x", " ", "reilut", " ", "0,5"}, .target = {"x", " ", "fair"},
       .history = "0301", .word_class = 5, .slot = "fair"},
      {.name = "3,5", .source = {"a", " ", "3,5"}, .target = {"a", " ", "3,5"}, .history = "01", .word_class = 8,
       .slot = "3.5"},
      {.name = "0,5 stays", .source = {"a", " ", "0,5"}, .target = {"a", " ", "0,5"}, .history = "01", .word_class = 8,
       .slot = "0,5"},
      {.name = "-2,5 stays", .source = {"a", " ", "-2,5"}, .target = {"a", " ", "-2,5"}, .history = "01",
       .word_class = 8, .slot = "-2,5"},
      {.name = "hundred after a numeral", .source = {"5", " ", "sataa"}, .target = {"5", " ", "hundred"},
       .history = "05", .tags = "Nu", .word_class = 5, .looked_up = "x", .leaves = true, .tag_at = 3,
       .tag_text = "Nu"},
      {.name = "ten after a numeral", .source = {"5", " ", "kymmenen"}, .target = {"5", " ", "ten"},
       .history = "05", .tags = "Nu", .word_class = 5, .looked_up = "x", .slot = "ten", .tag_at = 3,
       .tag_text = "Nu"},
      {.name = "numeral before was", .source = {"viisi", " ", "x"}, .target = {"five", " ", "x"}, .history = "05",
       .tags = "Nu", .word_class = 8, .pending = "was", .pending_after = "were"},
  }, NumberPhrasesCoordination);
}

// A join across a conjunction folds slots 1, 3 and 5 into slot 1, so ti drops to 1 and 0188
// shrinks to 01. No "'s" is added at this point: two genitives give "Matti and Liisa". When the
// conjunction already sits in the first noun's slot, as in "cats and", the second noun gets its
// plural s in the join and the plural value must return to 0. For a possessive, the pair 9888
// becomes 01, so 019888 turns into 0101; each occurrence is replaced, so 98889888 also gives 0101.
// Phrases with the same opening drop the repeat: "in the house garden".
TEST(StageThreeNumberPhrases, Coordination) {
  CheckAll({
      {.name = "cats and dogs", .source = {"x", " ", "kissat", " ", "koirat"}, .target = {"x", " ", "cats and", " ", "dog"},
       .history = "050188", .plural = 1, .looked_up = "x", .slot = "cats and dogs", .ti = 3, .codes = "0501",
       .plural_after = 0},
      {.name = "two capitalised genitives", .source = {"Matin", " ", "ja", " ", "Liisan"},
       .target = {"Matti", " ", "and", " ", "Liisa"}, .history = "0188", .tags = "g1", .genitive = 1,
       .looked_up = "x", .leaves = true, .slot = "Matti and Liisa", .ti = 1, .codes = "01"},
      {.name = "two lower-case genitives", .source = {"isän"_cp, " ", "ja", " ", "äidin"_cp},
       .target = {"father", " ", "and", " ", "mother"}, .history = "0188", .tags = "g1", .genitive = 1,
       .looked_up = "x", .leaves = true, .slot = "father and mother", .ti = 1, .codes = "01"},
      {.name = "two modifiers with or", .source = {"ison", " ", "tai", " ", "pienen"},
       .target = {"big", " ", "or", " ", "small"}, .history = "0588", .tags = "g1", .word_class = 5, .genitive = 1,
       .looked_up = "x", .leaves = true, .slot = "big or small", .ti = 1, .codes = "05"},
      {.name = "possessive and genitive", .source = {"hänen"_cp, " ", "ja", " ", "Matin"},
       .target = {"his", " ", "and", " ", "Matti"}, .history = "019888", .genitive = 1, .looked_up = "x",
       .leaves = true, .slot = "his and Matti", .ti = 1, .codes = "0101", .tag_at = 1, .tag_text = "g1"},
      {.name = "every 9888 replaced", .source = {"a", " ", "b", " ", "hänen"_cp, " ", "ja", " ", "Matin"},
       .target = {"a", " ", "b", " ", "his", " ", "and", " ", "Matti"}, .history = "98889888", .genitive = 1,
       .looked_up = "x", .leaves = true, .codes = "0101"},
      {.name = "same first word", .source = {"a", " ", "b"}, .target = {"in the house", " ", "in the garden"},
       .history = "01", .word_class = 9, .looked_up = "x", .leaves = true, .slot = "in the house garden", .ti = 1},
      {.name = "and not", .source = {"eikä"_cp}, .target = {"and not"}, .word_class = 8, .leaves = true, .slot = "not",
       .ti = 3, .codes = "8878", .at = 1, .at_text = "and"},
  }, NumberPhrasesCoordination);
}

// A pending preposition is put before its noun with "the" between them, as in "to the shop", but
// names and pronouns take no article: "in Turku", "to him". The noun then carries the tag pr, and
// in a later case that tag makes a following verb "to live", unless the history holds a negation,
// as in 7801. "antoi" against the looked-up "antaa" sets tense 1, but "ANTOI" leaves 0. The kiinni
// value is a source position: 5 points at the word itself, which must be blanked once "take" has
// become "detain". For "tapahtumaan" the looked-up noun wins over the verb gloss, and the class
// changes from 3 to 9.
TEST(StageThreeNumberPhrases, PendingWordsAndVerbs) {
  CheckAll({
      {.name = "preposition after an absorbed word", .source = {"a", " ", "talossa"}, .target = {"x", " ", "house"},
       .history = "88", .pending = "in", .looked_up = "x", .leaves = true, .slot = "in the house", .codes = "8801",
       .tag_at = 3, .tag_text = "pr"},
      {.name = "a name after an absorbed word takes no article", .source = {"a", " ", "Turussa"},
       .target = {"x", " ", "Turku"}, .history = "88", .pending = "in", .looked_up = "x", .leaves = true,
       .slot = "in Turku"},
      {.name = "a name after a verb takes no article", .source = {"meni", " ", "Turkuun"},
       .target = {"went", " ", "Turku"}, .history = "03", .pending = "to", .looked_up = "x", .leaves = true,
       .slot = "to Turku"},
      {.name = "a pronoun after a verb takes no article", .source = {"antoi", " ", "hänelle"},
       .target = {"gave", " ", "him"}, .history = "03", .pending = "to", .looked_up = "x", .leaves = true,
       .slot = "to him"},
      {.name = "preposition after a verb", .source = {"meni", " ", "kauppaan"}, .target = {"went", " ", "shop"},
       .history = "03", .pending = "to", .looked_up = "x", .leaves = true, .slot = "to the shop", .codes = "0301"},
      {.name = "have then a verb", .source = {"x", " ", "avata"}, .target = {"we have", " ", "open"}, .history = "95",
       .word_class = 3, .looked_up = "x", .leaves = true, .slot = "opened", .codes = "9503", .tense_after = 2},
      {.name = "is not becomes does not", .source = {"ei", " ", "avaa"}, .target = {"it is not", " ", "open"},
       .history = "78", .word_class = 3, .looked_up = "x", .at = 1, .at_text = "it does not"},
      {.name = "to after a prepositional noun", .source = {"talossa", " ", "asua"}, .target = {"in the house", " ", "live"},
       .history = "01", .tags = "pr", .word_class = 3, .leaves = true, .slot = "to live", .codes = "0103"},
      {.name = "no to after a negation", .source = {"talossa", " ", "asua"}, .target = {"in the house", " ", "live"},
       .history = "7801", .tags = "  pr", .word_class = 3, .slot = "live"},
      {.name = "simple past in -oi", .source = {"x", " ", "antoi"}, .target = {"x", " ", "give"}, .history = "01",
       .word_class = 3, .looked_up = "antaa", .tense_after = 1},
      {.name = "ANTOI in capitals", .source = {"x", " ", "ANTOI"}, .target = {"x", " ", "give"}, .history = "01",
       .word_class = 3, .looked_up = "antaa", .tense_after = 0},
      {.name = "take with kiinni", .source = {"x", " ", "ottaa", " ", "kiinni"}, .target = {"x", " ", "take"},
       .history = "01", .word_class = 3, .looked_up = "x", .kiinni = 5, .slot = "detain", .source_at = 5,
       .source_text = ""},
      {.name = "take place as the event", .source = {"a", " ", "tapahtumaan"}, .target = {"went", " ", "take place"},
       .history = "03", .word_class = 3, .looked_up = "tapahtuma", .slot = "to the event", .class_after = 9},
  }, NumberPhrasesCoordination);
}

// With an empty history there is no earlier code to test, so the first word is coded by its own
// class: 01 for the noun, 03 for the verb. "talot" looked up as "talot" with plural set is the
// exception and adds nothing. A modifier after the first noun appends its 05, giving 0105. The
// last case starts from that same 0105 but with a pr tag on slot 1: the noun joins its modifier
// and both go in front of the prepositional phrase, "big dog in the house". All of it ends in slot
// 1, so ti is 1 and the whole history collapses to a single 88.
TEST(StageThreeNumberPhrases, SentenceOpenings) {
  CheckAll({
      {.name = "first noun", .source = {"talo", " ", "x"}, .target = {"house"}, .leaves = true, .codes = "01"},
      {.name = "first verb", .source = {"tule", " ", "x"}, .target = {"come"}, .word_class = 3, .leaves = true,
       .codes = "03"},
      {.name = "plural first word", .source = {"talot", " ", "x"}, .target = {"houses"}, .plural = 1,
       .looked_up = "talot", .codes = ""},
      {.name = "modifier after the first noun", .source = {"talo", " ", "suuri"}, .target = {"house", " ", "big"},
       .history = "01", .word_class = 5, .looked_up = "x", .leaves = true, .codes = "0105"},
      {.name = "prepositional noun, modifier and noun", .source = {"talossa", " ", "iso", " ", "koira", ","},
       .target = {"in the house", " ", "big", " ", "dog"}, .history = "0105", .tags = "pr", .looked_up = "x",
       .leaves = true, .slot = "big dog in the house", .ti = 1, .codes = "88"},
  }, NumberPhrasesCoordination);
}

}  // namespace
}  // namespace parlento::test
