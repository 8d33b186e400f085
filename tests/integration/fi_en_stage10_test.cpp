// Finnish sentences through the engine on the real data, with the tenth
// Finnish-to-English rule stage at work. Most words of a sentence are
// finished by the ninth stage; these reach the tenth. A row may show a rule
// that, as written, gives a plainly wrong sentence: it is kept as it
// is, and named here.
#include <gtest/gtest.h>

#include "tests/support/real_data.h"

namespace parlento {
namespace {

using namespace test_support;

class FiEnStage10RealData : public WithRealData {};

const SentenceRow kSentences[] = {
    {"a verb in its own form after a noun with a pending word takes 'to'", "Päätöksemme mennä naimisiin tänä kesänä.",
     "to get married", "fi-en.stage10.names-quantities", "15"},
    {"a pending conditional before a verb", "Kohtele muita niin kuin toivoisit itseäsi kohdeltavan.",
     "you would hope", "fi-en.stage10.negation", "13"},
    // The numeral after the verb takes no article, so the noun, the verb
    // and the numeral are no longer taken for a participle clause.
    {"a noun, a verb and a counted noun stay in order",
     "Isoäitini kasvatti kymmenen lasta.", "My grandmother raised ten children.",
     "fi-en.stage04.genitives-articles", "25h"},
    // "Ei," opening the sentence is the answer "No", no negation slot for
    // the verb after it (it gave "You would not, although nurse it.").
    {"the answer before a comma leaves the verb after it alone", "Ei, vaikka hoivaisit sitä.",
     "No, although you would nurse it.", "fi-en.stage01.E", "1b"},
};

TEST_F(FiEnStage10RealData, Sentences) { ExpectSentences(kSentences, Direction::kFinnishToEnglish, Expect::kPart); }

}  // namespace
}  // namespace parlento
