// The fifth and sixth Finnish analysis stages on the real data of the build:
// inflected words that only these stages recognise, through the runner.
#include <gtest/gtest.h>

#include <string>

#include "engine/translate_api.h"
#include "tests/support/real_data.h"

namespace parlento {
namespace {

using namespace test_support;

class AnalysisStage0506 : public test_support::WithRealData {};

const SentenceRow kRows[] = {
    {"the past in -ni: 'meni' is 'went'", "Hän meni ulos.", "He went out."},
    {"a first-person verb in -n at the start: 'i'", "Puhun vähän englantia.", "I speak a little English."},
    {"a genitive whose base ends in a doubled consonant", "Hän leipoi kakun.", "He baked a cake."},
    {"a given name the ending rules would take for a verb", "Liisa on Matin sisko.",
     "Liisa is Matti's sister."},
    {"the purpose form -kseen: 'in order to'", "Hän opiskelee oppiakseen.", "He studies in order to learn."},
    {"a plural illative: 'to' the plural", "Menimme taloihin.", "We went to the houses."},
};

TEST_F(AnalysisStage0506, Sentences) {
  ExpectSentences(kRows);
}

}  // namespace
}  // namespace parlento
