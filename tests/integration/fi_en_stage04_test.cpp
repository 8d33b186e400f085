// Finnish sentences through the engine on the real data, with the fourth
// Finnish-to-English rule stage at work. Each row names the rule of the
// stage that must have fired for it. Some rows show a rule as it is
// written giving a plainly wrong English sentence; they say so, so that a
// later stage that puts the sentence right shows up here.
#include <gtest/gtest.h>

#include "tests/support/real_data.h"

namespace parlento {
namespace {

using namespace test_support;

class FiEnStage04RealData : public WithRealData {};

const SentenceRow kRows[] = {
    {"the subject pronoun waiting for 'can' stays in front", "Voin tulla huomenna.", "I can come tomorrow.",
     "fi-en.stage04.pending-words", "2a"},
    {"a noun after 'many' is plural", "Kuinka monta kieltä osaat?", "How many languages do you know?",
     "fi-en.stage04.pending-words", "10a"},
    {"'are not' is split into an auxiliary and a negation", "He eivät ole täällä.", "They are not here.",
     "fi-en.stage04.negation-split", "1"},
    {"a plural before 'kuin' takes 'as'", "Ota niin monta persikkaa kuin haluat.",
     "Take as many peaches as you want.", "fi-en.stage04.merges-agreement", "7a"},
    {"'its' after a verb is 'it'", "Olen kuullut sen.", "I have heard it.",
     "fi-en.stage04.pending-words", "21"},
    // (The seventh stage's opening steps then strip the leading "a " of
    // "a lot" as they strip every leading article; the English post-edit
    // puts it back where the Finnish says "paljon".)
    {"'a lot' keeps its 'a' when the leading article goes", "Haluan paljon enemmän.", "I want a lot more.",
     nullptr, nullptr},
    {"the ablative of a pronoun is a prepositional phrase", "Tom salailee jotain minulta.",
     "Tom keeps secret something from me.", nullptr, nullptr},
    // As written, plainly wrong: "kohden" glossed "towards" before the
    // full stop is joined as "towards the" (the chain end would have made
    // it "Per hour.").
    {"as written: 'towards' before the full stop", "Tuntia kohden.", "Towards the Hour.",
     "fi-en.stage04.pending-words", "32"},
    // As written, a numeral after a verb took the article of a noun and
    // was finished as one ("I have the two dog."); a number takes none.
    {"a numeral after a verb counts the noun after it", "Minulla on kaksi koiraa.", "I have two dogs.",
     "fi-en.stage04.genitives-articles", "25h"},
    {"an adjective with no noun after it takes no article", "En ole hyv\xE4 kemiassa.", "I am not good at chemistry.",
     "fi-en.stage04.genitives-articles", "25i"},
    {"an adjective before its noun keeps one", "En ole hyv\xE4 laulaja.", "I am not a good singer.", nullptr, nullptr},
};

TEST_F(FiEnStage04RealData, Sentences) { ExpectSentences(kRows); }

}  // namespace
}  // namespace parlento
