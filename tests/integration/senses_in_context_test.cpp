// The sense a neighbouring word asks for, on the real data of the build: a
// headword with an adjective and a noun sense ("vieras": foreign, guest),
// "aika" as a word of degree, and a translation that never takes a number
// word of the text translated before it.
#include <gtest/gtest.h>

#include "engine/translate_api.h"
#include "tests/support/real_data.h"

namespace parlento {
namespace {

using namespace test_support;

class SensesInContext : public WithRealData {};

// The noun where no word of the same case follows for the adjective to
// tell of; the adjective before its noun and as the predicate.
const SentenceRow kNounOrAdjective[] = {
    {"a time phrase follows", "Meillä on vieraita tänä iltana.", "We have guests tonight.", "lexicon.lookup", "sense.2w"},
    {"a day follows", "Odotamme vieraita sunnuntaina.", "We are waiting for the guests on Sunday.", "lexicon.lookup",
     "sense.2w"},
    {"a genitive before a noun of another case", "Siivosimme koko talon ennen vieraiden tuloa.",
     "We cleaned the whole house before the guests came.", "lexicon.lookup", "sense.2w"},
    {"the sentence ends", "Meillä on vieraita.", "We have guests."},
    {"its noun follows in the same case", "Asun vieraassa maassa.", "I live in a foreign country."},
    {"the partitive plural of both", "Tapasin vieraita ihmisiä.", "I met foreign people."},
};

TEST_F(SensesInContext, TheNextWordDecidesBetweenNounAndAdjective) { ExpectSentences(kNounOrAdjective); }

// "aika" before an adjective or an adverb is "quite", and the adjective
// stays one.
const SentenceRow kDegree[] = {
    {"after the copula", "Sää on aika kylmä.", "The weather is quite cold.", "lexicon.lookup", "sense.2x"},
    {"opening a phrase", "Aika kylmä päivä.", "Quite cold day.", "lexicon.lookup", "sense.2x"},
    {"an adjective of one sense", "Hän oli aika nuori.", "He was quite young."},
    {"the noun of time stays", "Aika kuluu nopeasti.", "Time passes quickly."},
};

TEST_F(SensesInContext, AikaBeforeAnAdjectiveIsQuite) { ExpectSentences(kDegree); }

// A pronoun with "-kaan" in a denial says "either"; without the denial,
// or with "-kin", nothing of it.
const SentenceRow kEither[] = {
    {"the pronoun after the verb of denial", "En minäkään pidä siitä.", "I do not like it either."},
    {"the pronoun first", "Hänkään ei tiennyt.", "He did not know either."},
    {"-kin keeps its too", "Minäkin pidän kahvista.", "I like coffee too."},
};

TEST_F(SensesInContext, KaanInADenialSaysEither) { ExpectSentences(kEither); }

// A number word of an earlier run, or of an earlier sentence of the same
// text, makes no noun of a later one plural.
TEST_F(SensesInContext, ANumberWordOfAnEarlierTextMakesNoNounPlural) {
  const std::string sentence = "Siskoni tytär aloittaa koulun syksyllä.";
  const std::string alone = ToEnglish(sentence);
  EXPECT_EQ(alone.find("autumns"), std::string::npos) << alone;
  ToEnglish("Huoneessa on kaksi sänkyä ja pöytä.");
  EXPECT_EQ(ToEnglish(sentence), alone);
  const std::string both = ToEnglish("Huoneessa on kaksi sänkyä.\n" + sentence);
  EXPECT_NE(both.find(alone), std::string::npos) << both;
}

}  // namespace
}  // namespace parlento
