// Unrecognised words and the Finnish case analysers on the real data of the
// build: compounds split into known parts, case forms with their
// prepositions, adessive possession, possessive suffixes, and the words
// that every attempt failed on, listed as unrecognised. The analysis stages
// after the first are stand-ins that call the case analysers directly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/translate_api.h"
#include "tests/support/real_data.h"

namespace parlento {
namespace {

using namespace test_support;

class UnknownAndCase : public test_support::WithRealData {};

const SentenceRow kRows[] = {
    // "hän" is a pronoun coded as a subject pronoun: the second stage makes
    // the present "istuu", "asuu" after it progressive.
    {"inessive: 'in' before the base word", "Hän istuu talossa.", "He is sitting in the house."},
    {"adessive: 'on'", "Kissa nukkuu sohvalla.", "The cat is sleeping on the sofa."},
    {"plural inessive", "Lapset leikkivät puistoissa.", "The children play in parks."},
    {"possessive suffix with a case: 'in your'", "Hän asuu talossasi.", "He lives in your house."},
    {"adessive possession with 'oli ollut'", "Matilla oli ollut kylmä.", "Matti had been cold."},
    {"a three-part compound, part by part", "Rautatieasemalla on kylmä.", "It is cold at the railway station."},
    // The word in -n right after "ostaa" is its object, and the compound
    // found with its case keeps its own "from the".
    {"a compound whose rest is found with its case", "Ostimme kirjan kirjakaupasta.",
     "We bought a book from the bookshop."},
    {"the -lais- plane derivative", "Suomalaiskone laskeutui.", "Finnish plane landed."},
    {"residents in the plural genitive, 'residents' dropped before the noun", "Helsinkiläisten mielestä se on hyvä.",
     "From the Helsinki mind it is good."},
    {"an unrecognised word: its stem with the case's preposition", "Hän matkusti Zorblaxissa.",
     "He travelled in Zorblax."},
};

TEST_F(UnknownAndCase, Sentences) {
  ExpectSentences(kRows);
}

TEST_F(UnknownAndCase, OnlyWordsEveryAttemptFailedOnAreListed) {
  TranslationOutput out = TranslateDocument(
      cp1252::FromUtf8("Zorblaxian on outo sana. Hän matkusti Zorblaxissa kirjakaupasta."),
      Direction::kFinnishToEnglish);
  EXPECT_EQ(out.unknown_words, std::vector<std::string>{"Zorblaxian"});
}

}  // namespace
}  // namespace parlento
