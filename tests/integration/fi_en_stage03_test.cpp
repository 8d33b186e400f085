// Finnish sentences through the engine on the real data, with the third
// Finnish-to-English rule stage at work: infinitives with "to", a
// postposition after a genitive put in front of its noun, with a comma
// after the phrase but the question mark kept at the sentence's end. Each
// row names the rule of the stage that must have fired for it. The later
// blocks: gloss repairs, nouns coordinated with "ja" and "tai", partitives.
#include <gtest/gtest.h>

#include "tests/support/real_data.h"

namespace parlento {
namespace {

using namespace test_support;

class FiEnStage03RealData : public WithRealData {};

const SentenceRow kFirstBlocks[] = {
    {"a verb after a verb takes 'to'", "Haluan syödä.", "I want to eat.", "fi-en.stage03.infinitives", "23"},
    {"'to' before each verb of a chain", "Älä unohda käydä ottamassa rokotetta.",
     "Don't forget to go taking a vaccine.", "fi-en.stage03.infinitives", "23"},
    {"a postposition after a genitive goes in front of its noun, a comma after it",
     "Kukkulan takana on kaunis laakso.", "There is a beautiful valley behind the hill.", "fi-en.stage03.genitives", "25"},
    {"a name's genitive opening the sentence before a postposition keeps its capital, no article",
     "Pekan kanssa pelaan tennist\xE4.", "With Pekka, I play tennis.", "fi-en.stage03.genitives", "25b"},
    {"the question mark closing the sentence stays after such a phrase", "Voisinko saada kuvan takaisin?",
     "Could I get behind the picture?", "fi-en.stage03.genitives", "25"},
};

TEST_F(FiEnStage03RealData, FirstBlocks) { ExpectSentences(kFirstBlocks); }

// A demonstrative the look-up reads alone as "here" or "there" is "this" or
// "that" before a noun of its own case.
const SentenceRow kCaseDemonstratives[] = {
    {"'tässä' before an inessive noun: 'in this'", "Pysy t\xE4ss\xE4 huoneessa.", "Stay in this room.",
     "fi-en.stage03.numbers", "15e"},
    {"'tuossa' before an inessive noun: 'in that'", "H\xE4n asuu tuossa talossa.", "He lives in that house.",
     "fi-en.stage03.numbers", "15e"},
    {"'tähän' before an illative noun: 'to this'", "Menen t\xE4h\xE4n kauppaan.", "I go to this shop.",
     "fi-en.stage03.numbers", "15e"},
    {"alone it stays 'here'", "Asun t\xE4ss\xE4.", "I live here.", nullptr, nullptr},
};

// A count noun after a negated copula, or after a copula with its subject
// in one slot, is a predicate noun, as after "is".
const SentenceRow kPredicateNouns[] = {
    {"after 'is not': 'a doctor'", "H\xE4n ei ole l\xE4\xE4k\xE4ri.", "He is not a doctor.",
     "fi-en.stage03.progressive", "35c"},
    {"after 'you are' (the first stage): 'a teacher'", "Olet opettaja.", "You are a teacher.", "fi-en.stage01.A",
     "44c"},
    {"after 'is not', a mass noun takes none", "Se ei ole vett\xE4.", "It is not water.", nullptr, nullptr},
};

TEST_F(FiEnStage03RealData, PredicateNouns) { ExpectSentences(kPredicateNouns); }

TEST_F(FiEnStage03RealData, CaseDemonstratives) { ExpectSentences(kCaseDemonstratives); }

// (The fourth stage gives a noun after a verb at the end of the sentence
// "the": its last block, rule 10.)
const SentenceRow kLaterBlocks[] = {
    {"a noun after 'tai' joins the noun before", "Minulla on kissa tai koira.", "I have a cat or a dog.",
     "fi-en.stage03.negation", "9a"},
    {"the coordination procedure puts the two nouns in one slot", "Minulla on kissa tai koira.",
     "I have a cat or a dog.", "fi-en.stage03.coordination", "4"},
    {"a singular partitive stays singular", "Hyvää työtä, Dan.", "Good work, Dan.", "fi-en.stage03.agreement",
     "7"},
};

TEST_F(FiEnStage03RealData, LaterBlocks) { ExpectSentences(kLaterBlocks); }

}  // namespace
}  // namespace parlento
