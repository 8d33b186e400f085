// Finnish sentences through the engine on the real data, with the second
// Finnish-to-English rule stage at work: questions with "do", perfects that
// turn "was" into "had" and "are not" into "have not", "has been", negated
// copulas, possession with the adessive and number phrases. Each row names
// the rule of the stage that must have fired for it (none where the first
// stage already builds the phrase and the second must only leave it alone).
#include <gtest/gtest.h>

#include "tests/support/real_data.h"

namespace parlento {
namespace {

using namespace test_support;

class FiEnStage02RealData : public WithRealData {};

const SentenceRow kRows[] = {
    {"possession with the adessive: 'minulla on' is 'I have'", "Minulla on auto.", "I have a car.", nullptr, nullptr},
    {"a name in the adessive owns a number phrase", "Matilla on kaksi autoa.", "Matti has two cars.", nullptr,
     nullptr},
    {"a question with 'sinulla on' takes 'do'", "Sinulla on auto?", "Do you have a car?", "fi-en.stage02.clauses",
     "84"},
    {"'oli' and a past participle: 'had read'", "Hän oli lukenut kirjan.", "He had read the book.",
     "fi-en.stage02.participles", "1"},
    {"'ovat' before a past participle becomes 'have'", "He ovat syöneet.", "They have eaten.",
     "fi-en.stage02.participles", "8"},
    // (The fourth stage splits "are not" into two slots before the
    // participle comes, so this stage's participle rule no longer sees it.)
    {"a negated perfect: 'have not read'", "He eivät ole lukeneet kirjaa.", "They have not read the book.",
     nullptr, nullptr},
    {"'on ollut': 'has been'", "Matti on ollut sairas.", "Matti has been ill.", "fi-en.stage02.last", "22"},
    {"'ei ole': 'is not', an auxiliary", "Koira ei ole kotona.", "The dog is not at home.", "fi-en.stage02.clauses", "46"},
    {"a number, 'per cent' and an elative: 'of the population'", "Viisi prosenttia väestöstä.",
     "Five per cent of the population.", "fi-en.stage02.clauses", "83"},
    {"a name's genitive inside the sentence takes 's", "Mari on Tomin \xE4iti.", "Mari is Tom's mother.",
     "fi-en.stage02.names", "22a"},
    {"a person's genitive inside the sentence: 'the teacher's'", "En ymm\xE4rr\xE4 opettajan kysymyst\xE4.",
     "I do not understand the teacher's question.", "fi-en.stage02.names", "22a"},
    {"a name's genitive before a noun with a preposition takes 's", "Olen huolissani Tomin terveydest\xE4.",
     "I am worried about Tom's health.", "fi-en.stage02.genitives", "8a"},
    {"a country's genitive before a noun with a preposition: 'of'", "Kerro minulle Japanin historiasta.",
     "Tell me about the history of Japan.", "fi-en.stage02.genitives", "8a"},
    {"a plural subject said to be somewhere is the known one", "Avaimet ovat p\xF6yd\xE4ll\xE4.",
     "The keys are on the table.", "fi-en.stage02.names", "13b"},
    {"a plural subject said to be so in general takes none", "Banaanit ovat herkullisia.", "Bananas are delicious.",
     nullptr, nullptr},
    {"'kertovat' is finished as a verb", "Lähteet kertovat.", "Sources tell.", "fi-en.stage02.dates", "13"},
};

TEST_F(FiEnStage02RealData, Sentences) { ExpectSentences(kRows); }

}  // namespace
}  // namespace parlento
