// Finnish sentences through the engine on the real data, with the
// thirteenth Finnish-to-English rule stage at work. Each row names the rule
// of the stage that must have fired for it. Most words are finished by the
// stages before this one ("Poika syö ja juo", "Isällä on auto" never reach
// it); these are sentences whose words do.
#include <gtest/gtest.h>

#include "tests/support/real_data.h"

namespace parlento::test_support {
namespace {

class FiEnStage13RealData : public WithRealData {};

const SentenceRow kRows[] = {
    {"\"on\" as typed is the verb \"is\"", "Mies, joka laulaa, on isäni.", "Man, which sing, is my father.",
     "fi-en.stage13.verbpairs", "4"},
    {"the same at the end of a question", "Tiedätkö mikä hänen nimensä on?", "Do you know what his name is?",
     "fi-en.stage13.verbpairs", "4"},
    {"\"is\" is an auxiliary: before a participle it becomes \"has\"", "Hän on jo lähtenyt.", "He has already gone.",
     "fi-en.stage13.verbpairs", "4"},
    {"\"Does\" opening a question agrees with a plural noun", "Onko sinulla kuulokkeita?", "Do you is earphones?",
     "fi-en.stage13.possession", "5"},
};

TEST_F(FiEnStage13RealData, Sentences) { ExpectSentences(kRows); }

}  // namespace
}  // namespace parlento::test_support
