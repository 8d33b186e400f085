// Finnish sentences through the engine on the real data, with the last
// Finnish-to-English rule stage at work. With the stages before it as they
// stand, few words reach it; each row names the rule of the stage that
// must have fired for it.
#include "tests/support/real_data.h"

namespace parlento {
namespace {

using test_support::ExpectSentences;
using test_support::SentenceRow;

class FiEnStage14RealData : public test_support::WithRealData {};

const SentenceRow kSentences[] = {
    {"an auxiliary that reaches the stage finishes with its own code", "Talo on iso.", "The house is big.",
     "fi-en.stage14.comparatives", "8"},
    // The last block gives an adjective its pending word and " the " as if
    // it were a preposition, whatever the pending word is ("was the
    // believed", the rule as written); the twelfth stage now gives this
    // adjective its pending word first and finishes it, so the last block's
    // rule is not reached here.
    {"an adjective takes its pending word", "Uskottiin, että koira nukkui.", "Was believed that the dog slept.",
     "fi-en.stage12.verb-forms", "40"},
    // (As written, "children" became "child" here with the plural flag set
    // for an -s form that no later step made; the numeral now takes no
    // article, and the noun after it is counted.)
    {"a numeral after the verb counts its noun", "Isäni kasvatti kolme lasta.", "My father raised three children.",
     "fi-en.stage04.genitives-articles", "25h"},
    // The thirteenth stage makes "is" an auxiliary first (its genitives
    // block, rule 34), so this stage's "is" before a plural noun no longer
    // turns it into "are" here.
    {"is as an auxiliary stays is", "Yksi on kotiemme puolustus.", "One is our capsules defence.",
     "fi-en.stage13.genitives", "34"},
    // The dictionary gives "anna" as "give", so the stage's own repair of an
    // untranslated "anna" is not needed.
    {"anna is the imperative, not the name", "Anna kirja!", "Give the book!"},
};

TEST_F(FiEnStage14RealData, Sentences) { ExpectSentences(kSentences); }

}  // namespace
}  // namespace parlento
