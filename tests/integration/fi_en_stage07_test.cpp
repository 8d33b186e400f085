// Finnish sentences through the engine on the real data, with the seventh
// Finnish-to-English rule stage at work: "ovat" and an adjective, "en
// ole" split into "am" and a negation of its own. Each row names the rule
// of the stage that must have fired for it.
#include <gtest/gtest.h>

#include "tests/support/real_data.h"

namespace parlento {
namespace {

using namespace test_support;

class FiEnStage07RealData : public WithRealData {};

const SentenceRow kRows[] = {
    {"an adjective after 'are' is finished after the noun", "Banaanit ovat herkullisia.", "Bananas are delicious.",
     "fi-en.stage07.perfects", "26"},
    {"'am not' splits into 'am' and a negation of its own", "Ainakaan minä en ole kaltaisesi luuseri.",
     "Anyway I am not your like loser.", "fi-en.stage07.genitives", "55"},
};

TEST_F(FiEnStage07RealData, Sentences) { ExpectSentences(kRows); }

}  // namespace
}  // namespace parlento
