// Finnish sentences through the engine on the real data, with the twelfth
// Finnish-to-English rule stage at work. Each row names the rule of the
// stage that must have fired for it.
#include <gtest/gtest.h>

#include "tests/support/real_data.h"

namespace parlento {
namespace {

using namespace test_support;

class FiEnStage12RealData : public WithRealData {};

const SentenceRow kRows[] = {
    {"a copula 'on' left as it stands is 'is'", "Talo on suuri.", "The house is big.", "fi-en.stage12.noun-phrases", "2"},
    {"the copula after a noun phrase", "Talon vanha ovi on auki.", "door is open.", "fi-en.stage12.noun-phrases", "2"},
    {"the copula before a participle makes a perfect", "Vartija on tapettu.", "The guard has been killed.",
     "fi-en.stage12.noun-phrases", "2"},
    {"'on' the copula and 'päällä' the preposition", "Televisio on päällä.", "The television is on.",
     "fi-en.stage12.noun-phrases", "2"},
    // The noun opening the sentence is no plural subject of the -ing form.
    {"a -massa form after the copula", "Kissa on nukkumassa.", "The cat is sleeping.", "fi-en.stage12.noun-phrases",
     "2"},
    // As written, plainly wrong: a colloquial "mul" is already "I have",
    // and the "on" after it is still taken for the copula.
    {"as written: 'on' after a possession already placed", "Mul on auto.", "I have is a car.",
     "fi-en.stage12.noun-phrases", "2"},
    // Earlier stages finish the words of these: only the copula reaches the
    // twelfth stage, or no word at all.
    {"'5 000' is one number", "Hinta on 5 000 euroa.", "The price is 5 000", "fi-en.stage12.noun-phrases", "2"},
    {"a number before 'prosenttiin'", "Korko nousi 5 prosenttiin.", "rose to 5 per cent.", nullptr, nullptr},
    {"a postposition goes before its noun", "Kissa istuu pöydän alla.", "The cat is sitting under the", nullptr, nullptr},
    {"'ei voi': 'cannot'", "En voi tulla.", "I cannot come.", nullptr, nullptr},
};

TEST_F(FiEnStage12RealData, Sentences) { ExpectSentences(kRows, Direction::kFinnishToEnglish, Expect::kPart); }

}  // namespace
}  // namespace parlento
