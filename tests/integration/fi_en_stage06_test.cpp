// Finnish sentences through the engine on the real data, with the sixth
// Finnish-to-English rule stage at work: a modifier joined to its noun, a
// possessive, "tuo" as "bring" and a noun put before a prepositional noun.
// Each row names the rule of the stage that must have fired for it.
#include <gtest/gtest.h>

#include "tests/support/real_data.h"

namespace parlento {
namespace {

using namespace test_support;

class FiEnStage06RealData : public WithRealData {};

const SentenceRow kRows[] = {
    {"a modifier and its noun in one slot", "Globaali kriisi on käsillä.", "The global crisis is at hand.",
     "fi-en.stage06.noun_phrases", "3"},
    {"a noun after a modifier at the clause end joins it", "Kukkulan takana on kaunis laakso.",
     "There is a beautiful valley behind the hill.", "fi-en.stage06.prepositions", "9"},
    {"a possessive pronoun is finished as one", "Englanti ei ole hänen ensikielensä.",
     "English is not his first language.", "fi-en.stage06.noun_merges", "24"},
    {"'tuo' after a noun is the verb 'bring'", "Tomin kaltainen hyvä oppilas tuo luokallemme kunniaa.",
     "Tom's like good pupil brings honor to our class.", "fi-en.stage06.prepositional_nouns", "3"},
    {"a noun goes before the prepositional noun it follows", "Tomin kaltainen hyvä oppilas tuo luokallemme kunniaa.",
     "Tom's like good pupil brings honor to our class.", "fi-en.stage06.last_fixes", "16"},
    {"an ordinal and its noun opening the sentence take 'the'", "Toinen kirja on parempi.",
     "The second book is better.", "fi-en.stage06.noun_phrases", "3a"},
    {"'viime' before a noun of time takes none", "Viime kes\xE4 oli kuuma.", "Last summer was hot.", nullptr, nullptr},
    // (Without its own headword "saavat" was read as a form of "sata",
    // "hundred".)
    {"'saavat' is the verb 'get'", "He saavat kirjeen.", "They get the letter."},
};

TEST_F(FiEnStage06RealData, Sentences) { ExpectSentences(kRows); }

}  // namespace
}  // namespace parlento
