// Finnish sentences through the engine on the real data, with the ninth
// Finnish-to-English rule stage at work. Each row names the rule of the
// stage that must have fired for it; the last row shows a rule as its list
// writes it ("puun varjossa": "in the tree shade", not "in the shade of
// the tree").
#include <gtest/gtest.h>

#include "tests/support/real_data.h"

namespace parlento {
namespace {

using namespace test_support;

class FiEnStage09RealData : public WithRealData {};

const SentenceRow kRows[] = {
    {"a singular noun is finished at once", "Onko teillä vene?", "Do you have a boat?", "fi-en.stage09.shortcuts",
     "4"},
    {"an owner's pronoun and its noun are one owner, finished before", "Teidän veneenne ei ole iso.",
     "Your boat is not big.", "fi-en.stage04.negation-split", "34w"},
    {"an adjective with nothing pending is closed as it is", "Lohikäärmeet ovat kuvitteellisia eläimiä.",
     "Dragons are fanciful animals.", "fi-en.stage09.adjectives", "1"},
    {"the same after a coordinated subject", "Tomi ja Joni ovat hyviä ystäviä.", "Tom and Joni are good friends.",
     "fi-en.stage09.adjectives", "1"},
    {"a genitive and a noun with a pending preposition in one slot, as the rule list writes it",
     "Lepäsin puun varjossa.", "I rested in the tree shade.", "fi-en.stage07.opening", "9"},
};

TEST_F(FiEnStage09RealData, Sentences) { ExpectSentences(kRows); }

}  // namespace
}  // namespace parlento
