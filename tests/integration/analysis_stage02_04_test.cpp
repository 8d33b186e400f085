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

struct Row {
  const char* shows;
  const char* source;  // UTF-8
  const char* target;  // UTF-8
};

class AnalysisStages0204 : public test_support::WithRealData {};

const Row kRows[] = {
    {"a -ko question: 'do you' before the verb", "Puhutko englantia?", "Do you speak English?"},
    {"a past first person plural with an illative", "Menimme kauppaan.", "We went to the shop."},
    {"a conditional first person: 'I would'", "Ostaisin auton.", "I would buy the car."},
};

TEST_F(AnalysisStages0204, Sentences) {
  for (const Row& r : kRows) EXPECT_EQ(ToEnglish(r.source), r.target) << r.shows;
}

}  // namespace
}  // namespace parlento
