// The first block of the fourth stage: pending words, perfects, genitive
// merges, word order.
#include "rules_fi_en/stage04/stage04.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using namespace stage04;

// Runs table rows through PendingWordsPerfectsWordOrder, which places words held back from earlier
// slots, adjusts perfects and reorders phrases. A pending word that is already in a slot must
// leave the pending text: "He" in slot 1 cuts "he is" down to "is". History pairs line up with the
// word slots, blank ones included: in 2988 the 88 belongs to the empty gloss of eivät, so the
// perfect "made" in slot 5 reaches back past it and turns "they do not" in slot 1 into "they have
// not". In the tulossa rows the pr tag lets three slots become one; without it the middle slot
// turns plural and nothing moves.
TEST(StageFourPendingWords, PendingWordsPerfectsMerges) {
  CheckAll({
      {.name = "the pronoun's own word leaves the pending words", .target = {"He", " ", "here"}, .history = "29",
       .pending = "he is", .pending_after = "is"},
      {.name = "could is a finished verb", .target = {"could"}, .word_class = 8, .leaves = true, .codes = "03"},
      {.name = "the subject pronoun waiting for can goes in front", .source = {"Voin"}, .target = {"can"},
       .word_class = 3, .pending = "i", .leaves = true, .slot = "i can", .codes = "03"},
      {.name = "a pending to goes before the verb", .target = {"go"}, .word_class = 3, .pending = "to",
       .leaves = true, .slot = "to go", .codes = "03"},
      {.name = "a plural verb in -vat is finished", .source = {"menev\xE4t"}, .target = {"go"}, .word_class = 3,
       .leaves = true, .codes = "03"},
      {.name = "do two words before a perfect", .source = {"he", " ", "eiv\xE4t", " ", "tehneet"},
       .target = {"they do not", " ", "", " ", "made"}, .history = "2988", .word_class = 3, .tense = 2, .at = 1,
       .at_text = "they have not"},
      {.name = "a genitive joins its modifier", .source = {"uuden", " ", "talon"}, .target = {"new", " ", "house"},
       .history = "05", .tags = "g1", .genitive = 1, .leaves = true, .slot = "new house", .ti = 1, .codes = "01"},
      {.name = "is not as a phrase is finished", .target = {"is not here"}, .word_class = 8, .leaves = true,
       .codes = "88"},
      {.name = "a plural in -laiset is a noun", .source = {"suomalaiset"}, .target = {"finnish"}, .word_class = 5,
       .class_after = 1, .check = [] { EXPECT_EQ(SavedWordClass.value(), 1); }},
      {.name = "the possessive goes before the modifier", .source = {"uudella", " ", "autollaan"},
       .target = {"with new", " ", "with his car"}, .history = "05", .word_class = 9, .previous_pending = "with",
       .leaves = true, .slot = "with his new car", .ti = 1, .codes = "01"},
      {.name = "a noun after many is plural", .target = {"many", " ", "house"}, .history = "05", .plural_after = 1},
      {.name = "a pending is after many is are", .target = {"many", " ", "house"}, .history = "05", .pending = "is",
       .pending_after = "are"},
      {.name = "a prepositional phrase, is coming and a noun become one slot",
       .source = {"kaupunkiin", " ", "tulossa", " ", "kauppa"}, .target = {"to the city", " ", "is coming", " ", "shop"},
       .history = "0188", .tags = "pr", .leaves = true, .slot = "shop is coming to the city", .ti = 1, .codes = "88"},
      {.name = "without the pr tag only the plural is made", .source = {"kaupunkiin", " ", "tulossa", " ", "kauppoja"},
       .target = {"to the city", " ", "is coming", " ", "shop"}, .history = "0188", .plural = 1, .at = 3,
       .at_text = "are coming"},
      {.name = "a phrase of its own opening the sentence", .target = {"however"}, .word_class = 8, .leaves = true,
       .codes = "88"},
      {.name = "an infinitive opening the sentence goes on", .target = {"to go"}, .word_class = 8},
  }, PendingWordsPerfectsWordOrder);
}

// Word order around participles, and short gloss fixes. "in Helsinki", "living" and "man" in slots
// 1, 3 and 5 fold into slot 1 as "man living in Helsinki", and the codes come down to the single
// pair 88. The separator after the noun is at source index 6: a full stop there is kept, but the
// space before the lower-case tuli becomes a comma, which closes the phrase off from the verb.
// "forest" has no preposition, so "the" is put before it. "At 12:sta" and "At 12:lle" trade the
// case ending for "from" and "to", while "At noon" has no ending and stays.
TEST(StageFourPendingWords, WordOrderAndGlosses) {
  CheckAll({
      {.name = "an agent phrase after the first noun is a participle", .target = {"police", " ", "killed by"},
       .history = "01", .leaves = true, .codes = "0103", .tag_at = 3, .tag_text = "pp"},
      {.name = "separate after a capital is resign", .source = {"Ministeri", " ", "erosi"},
       .target = {"minister", " ", "separate"}, .history = "01", .word_class = 3, .slot = "resign"},
      {.name = "two copied words join", .source = {"Abc", " ", "Def"}, .target = {"Abc", " ", "Def"},
       .history = "01", .word_class = 2, .leaves = true, .slot = "Abc Def", .ti = 1, .codes = "01"},
      {.name = "held before a verb is had", .target = {"held", " ", "go"}, .history = "03", .word_class = 3, .at = 1,
       .at_text = "had"},
      {.name = "At 12:sta is from 12", .target = {"At 12:sta"}, .slot = "from 12"},
      {.name = "At 12:lle is to 12", .target = {"At 12:lle"}, .slot = "to 12"},
      {.name = "At noon stays", .target = {"At noon"}, .slot = "At noon"},
      {.name = "located after a prepositional noun is a participle", .target = {"in the house", " ", "located"},
       .history = "01", .tags = "pr", .word_class = 5, .leaves = true, .codes = "0105", .tag_at = 3,
       .tag_text = "va"},
      {.name = "a participle phrase goes behind its noun, the full stop stays",
       .source = {"Helsingiss\xE4", " ", "asuva", " ", "mies", "."}, .target = {"in Helsinki", " ", "living", " ", "man"},
       .history = "0105", .tags = "  va", .leaves = true, .slot = "man living in Helsinki", .ti = 1, .codes = "88",
       .source_at = 6, .source_text = "."},
      {.name = "before a lower-case word a comma follows the phrase",
       .source = {"mets\xE4ss\xE4", " ", "asuva", " ", "mies", " ", "tuli"}, .target = {"forest", " ", "living", " ", "man"},
       .history = "0105", .tags = "  va", .leaves = true, .slot = "man living the forest", .source_at = 6,
       .source_text = ", "},
      {.name = "to be for a participle in -van is finished", .source = {"omistavan"}, .target = {"to be owning"},
       .word_class = 9, .leaves = true, .codes = "09"},
      {.name = "its after a verb", .target = {"saw", " ", "its"}, .history = "03", .slot = "it"},
      {.name = "luo after a noun is creating", .source = {"talo", " ", "luo"}, .target = {"house", " ", "create"},
       .history = "01", .word_class = 3, .leaves = true, .slot = "is creating", .codes = "0188"},
      {.name = "to be after a verb is finished", .target = {"went", " ", "to be a teacher"}, .history = "03",
       .word_class = 9, .leaves = true, .codes = "0388"},
      {.name = "camp out after a genitive", .target = {"army", " ", "camp out"}, .history = "01", .word_class = 3,
       .genitive_before = 1, .slot = "camp", .class_after = 1},
  }, PendingWordsPerfectsWordOrder);
}

// Chains of genitives, and words that take a number in. With history 0101 "director" joins the
// nearest genitive alone: Finland stays in slot 1 and slot 3 holds "Bank director", with codes 01.
// After an absorbed word, code 88, both genitives come along: slots 3, 5 and 7 fold into slot 3
// and 880101 shrinks to 88. Neither row is finished, so the pair for "director" is still to come.
// "next" takes 5 and ends at source index 3, but leaves 10 and the index alone. Once the held-back
// "come" stands after "here", DeferredVerb must be empty, or the verb could appear twice.
TEST(StageFourPendingWords, GenitiveChainsAndNumbers) {
  CheckAll({
      {.name = "a capitalised genitive joins the noun with a preposition",
       .target = {"Finland", " ", "Bank", " ", "director"}, .history = "0101", .tags = "g1g1", .pending = "to",
       .slot = "Bank director", .ti = 3, .codes = "01"},
      {.name = "a second capitalised genitive after an absorbed word joins too",
       .target = {"and", " ", "Finland", " ", "Bank", " ", "director"}, .history = "880101", .tags = "  g1g1",
       .pending = "to", .slot = "Finland Bank director", .ti = 3, .codes = "88"},
      {.name = "a genitive after an absorbed word is finished", .target = {"and", " ", "city"}, .history = "88",
       .genitive = 1, .leaves = true, .codes = "8801", .tag_at = 3, .tag_text = "g1"},
      {.name = "a small genitive after a verb before a name is absorbed",
       .source = {"n\xE4ki", " ", "veljen", " ", "Matin"}, .target = {"saw", " ", "brother", " ", "Matti"},
       .history = "0301", .tags = "  g1", .genitive = 1, .codes = "0388"},
      {.name = "an agent phrase before a full stop goes in front of its noun",
       .source = {"sitten", " ", "poliisin", " ", "ampuma", "."}, .target = {"then", " ", "police", " ", "killed by"},
       .history = "0501", .leaves = true, .slot = "killed by police", .ti = 3, .codes = "0588"},
      {.name = "next takes the number after it", .source = {"seuraavan", " ", "5"}, .target = {"next"},
       .word_class = 5, .slot = "next 5", .si_after = 3},
      {.name = "next leaves 10 alone", .source = {"seuraavan", " ", "10"}, .target = {"next"}, .word_class = 5,
       .slot = "next", .si_after = 1},
      {.name = "towards before a comma", .source = {"kaupunkia", " ", "kohti", ", "}, .target = {"city", " ", "towards"},
       .history = "01", .word_class = 8, .leaves = true, .slot = "towards the city", .ti = 1, .codes = "01"},
      {.name = "a verb in -oi is a simple past", .source = {"sanoi"}, .target = {"say"}, .word_class = 3, .plural = 1,
       .tense_after = 1, .plural_after = 0},
      {.name = "he after a verb is him", .target = {"saw", " ", "he"}, .history = "03", .word_class = 29,
       .slot = "him"},
      {.name = "a held-back verb follows a phrase after a verb", .target = {"do", " ", "here"}, .history = "03",
       .word_class = 8, .deferred_verb = "come", .slot = "here come",
       .check = [] { EXPECT_EQ(DeferredVerb.str(), ""); }},
      {.name = "year takes the number after it", .source = {"vuosi", " ", "2010"}, .target = {"year"},
       .slot = "year 2010", .si_after = 3},
      {.name = "year at the end of the sentence stays and takes nothing", .source = {"vuosi", "."},
       .target = {"year"}, .slot = "year", .si_after = 1},
  }, PendingWordsPerfectsWordOrder);
}

}  // namespace
}  // namespace parlento::test
