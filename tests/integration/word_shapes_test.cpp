// English sentences through the engine on the real data of the build, with
// the word groups, function words, phrases, hyphenated words and
// possessive determiners of the per-word step and the Finnish verb and noun
// phrase procedures at work. Each row names what these contribute; the rest
// of a row is the present output of the whole chain.
#include <gtest/gtest.h>

#include <string>

#include "engine/translate_api.h"
#include "tests/support/real_data.h"

namespace parlento {
namespace {

using namespace test_support;

class WordShapesRunner : public test_support::WithRealData {};

const SentenceRow kRows[] = {
    // "in" is a function word; the place noun takes the inessive, the verb
    // the person ending of "we".
    {"local case of a place noun", "We live in Helsinki.", "Asumme Helsingissä."},
    // "have" and the past: the perfect with "olla" in the first person
    // plural. ("for three years" is not yet a time span.)
    {"perfect", "We have lived here for three years.", "Olemme asuneet täällä kolme vuotta."},
    // "i have" is one dictionary phrase: "minulla on".
    {"possession", "I have a car.", "Minulla on auto."},
    // "he is" is a ready phrase.
    {"pronoun and copula", "He is my brother.", "Hän on veljeni."},
    // "Hong Kong's" is one group, marked genitive.
    {"name of two words in the genitive", "Hong Kong's port is big.", "Hongkongin satama on iso."},
    // "their" is the genitive pronoun, the noun takes the suffix.
    {"possessive determiner", "Their house is big.", "Heidän talonsa on iso."},
    // "gave up on" is one phrase of the dictionary.
    {"phrase from a found verb", "I gave up on it.", "Luovuin sitä."},
    // "five-year-old": the number word and the age joined.
    {"hyphenated age", "He has a five-year-old son.", "Hänellä on viisi-vuotias poika."},
    // The clock time keeps its digits.
    {"clock time", "The meeting is at 10:30.", "Kokous on 10.30."},
    // "is" before a name is taken for part of the name: still wrong.
    {"genitive of a noun", "The dog's name is Musti.", "Koiran nimi on Musti."},
};

TEST_F(WordShapesRunner, Sentences) {
  ExpectSentences(kRows, Direction::kEnglishToFinnish);
}

}  // namespace
}  // namespace parlento
