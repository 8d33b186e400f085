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
    {"a copula 'on' left as it stands is 'is'", "Talo on suuri.", "is", "fi-en.stage12.noun-phrases", "2"},
    {"the copula after a noun phrase", "Talon vanha ovi on auki.", "is open", "fi-en.stage12.noun-phrases", "2"},
    {"'5 000' is one number", "Hinta on 5 000 euroa.", "5000", nullptr, nullptr},
    {"a number before 'prosenttiin'", "Korko nousi 5 prosenttiin.", "to 5 per cent", nullptr, nullptr},
    {"a postposition goes before its noun", "Kissa istuu pöydän alla.", "under the table", nullptr, nullptr},
    {"'ei voi': 'cannot'", "En voi tulla.", "Cannot come.", nullptr, nullptr},
};

TEST_F(FiEnStage12RealData, Sentences) { ExpectSentences(kRows, Direction::kFinnishToEnglish, Expect::kPart); }

}  // namespace
}  // namespace parlento
