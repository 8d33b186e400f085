// The third Finnish analysis stage on the real data of the build: person
// endings, numeral genitives, ages, past plurals, superlative genitives and
// the verb "ovat", which the stage leaves to the per-word step.
#include <gtest/gtest.h>

#include <string>

#include "engine/translate_api.h"
#include "tests/support/real_data.h"

namespace parlento {
namespace {

using namespace test_support;

class AnalysisStage03 : public test_support::WithRealData {};

const SentenceRow kRows[] = {
    {"-tan of a -ttaa verb: 'I' before the verb", "Odotan sinua asemalla.", "I am waiting for you at the station."},
    {"-tamme of a -ttaa verb: 'we'", "Luotamme häneen.", "We trust him."},
    {"'ovat' after a plural noun stays 'are'", "Kirjat ovat hyllyssä.", "The books are in the shelf."},
    {"the imperative 'mene' through its -nna stem", "Mene kotiin!", "Go home!"},
    {"a numeral genitive in -hden", "Kahden viikon päästä.", "In two weeks."},
    {"a past plural in -ivat", "Matti ja Liisa menivät naimisiin.", "Matti and Liisa got married."},
    {"the negative form after 'ei'", "Poika ei tarvitse tehdä mitään.", "The boy does not need to do anything."},
    {"an age in -vuotiaan", "Poika on 5-vuotiaan tytön veli.", "The boy is 5-year-old girl brother."},
    {"a superlative genitive: 'most'", "Tämä on tärkeimmän talon ovi.", "This is the door of most important house."},
};

TEST_F(AnalysisStage03, Sentences) {
  ExpectSentences(kRows);
}

}  // namespace
}  // namespace parlento
