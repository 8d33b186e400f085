// Inflected Finnish words that the second and fourth analysis stages and the
// question verbs recognise, on the real data of the build: -ko/-kö
// questions, past plurals and conditionals.
#include <gtest/gtest.h>

#include <string>

#include "engine/translate_api.h"
#include "tests/support/real_data.h"

namespace parlento {
namespace {

using namespace test_support;

class AnalysisStages0204 : public test_support::WithRealData {};

const SentenceRow kRows[] = {
    {"a -ko question: 'do you' before the verb", "Puhutko englantia?", "Do you speak English?"},
    {"a past first person plural with an illative", "Menimme kauppaan.", "We went to the shop."},
    {"a conditional first person: 'I would'", "Ostaisin auton.", "I would buy a car."},
};

TEST_F(AnalysisStages0204, Sentences) {
  ExpectSentences(kRows);
}

}  // namespace
}  // namespace parlento
