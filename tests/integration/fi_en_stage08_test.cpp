// Finnish sentences through the engine on the real data, with the eighth
// Finnish-to-English stage at work: "will be not" as "is not", a partitive
// singular kept singular, a quantity noun with "of", a possessive pronoun
// finished as a possessive, a noun put in front of the prepositional noun
// before it, an adjective joined with its noun. Each row names the rule of
// the stage that must have fired for it.
#include <gtest/gtest.h>

#include "tests/support/real_data.h"

namespace parlento {
namespace {

using namespace test_support;

class FiEnStage08RealData : public WithRealData {};

const SentenceRow kRows[] = {
    {"the negated copula after a pronoun stays in the present", "Hän ei ole lääkäri.", "He is not a doctor.", nullptr, nullptr},
    {"a singular partitive stays singular", "Äiti keittää kahvia keittiössä.", "Mother makes coffee in the kitchen.",
     "fi.fixed.special-words", "43a"},
    {"a quantity noun takes 'of'", "Huone on täynnä kukkia.", "The room is full of flowers.", "fi-en.stage08.numerals",
     "12"},
    // (The next three are now taken by the sixth stage's rules of the same
    // kind before this stage sees the word.)
    {"a possessive is finished as a possessive, once", "Teidän veneenne ei ole iso.", "Your boat is not big.",
     "fi-en.stage06.noun_merges", "24"},
    {"a noun goes in front of the prepositional noun before it",
     "Tomin kaltainen hyvä oppilas tuo luokallemme kunniaa.", "Tom's like good pupil brings honor to our class.",
     "fi-en.stage06.last_fixes", "16"},
    {"an untagged adjective joins its noun", "Tomi ja Joni ovat hyviä ystäviä.", "Tom and Joni are good friends.",
     "fi-en.stage06.prepositions", "9"},
};

TEST_F(FiEnStage08RealData, Sentences) { ExpectSentences(kRows); }

}  // namespace
}  // namespace parlento
