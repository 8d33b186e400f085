// A sentence of a longer text comes out as it does alone, whatever sentence
// stood before it: what a rule remembers of one sentence (a governing verb,
// a word kept from its -s form) is not read in the next, and a noun met
// with "a" is known only for the next few sentences.
#include <gtest/gtest.h>

#include <string>

#include "engine/translate_api.h"
#include "tests/support/real_data.h"

namespace parlento {
namespace {

using namespace test_support;

class SentencesOfOneText : public WithRealData {};

struct AfterRow {
  const char* name;
  const char* before;    // the text before, on lines of its own (CR LF, the engine's line end)
  const char* sentence;  // the sentence, on the last line
  const char* english;   // its English, as alone
};

const AfterRow kAfter[] = {
    // A verb of the last sentence governing the next one's opening phrase.
    {"a partitive's verb before a verb and its noun held as one", "Haluan kahvia.", "Tein töitä koko päivän.",
     "I worked all day."},
    {"the same with a numeral between", "Tarvitsen kaksi lippua.", "Tein töitä.", "I worked."},
    // An adjective kept from its -s form is no verb's English later on.
    {"an adjective of the verb's English", "Apteekki on auki sunnuntaisin.", "Kauppa aukeaa yhdeksältä.",
     "The shop opens at nine."},
    // The first mention the last noun before left set.
    {"an adjective ends the sentence before", "Ruoka on valmis.", "Sammuta valo!", "Turn off the light!"},
    {"an object ends the sentence before", "Jokainen oppilas sai kirjan.", "Sammuta liesi ennen kuin lähdet.",
     "Turn off the stove before you leave."},
    // A noun met lines before is new again.
    {"a measure met four lines before", "Juon kupin teetä.\r\nKissa nukkuu.\r\nKoira haukkuu.\r\nTalo on iso.",
     "Otan kupin kahvia.", "I will have a cup of coffee."},
};

TEST_F(SentencesOfOneText, ASentenceComesOutAsAloneAfterAnother) {
  for (const AfterRow& row : kAfter) {
    const std::string alone = ToEnglish(row.sentence);
    EXPECT_EQ(alone, row.english) << row.name;
    const std::string text = ToEnglish(std::string(row.before) + "\r\n" + row.sentence);
    const std::size_t last_line = text.rfind('\n');
    EXPECT_EQ(last_line == std::string::npos ? text : text.substr(last_line + 1), row.english) << row.name;
    // In one paragraph too.
    const std::string joined = ToEnglish(std::string(row.before).substr(std::string(row.before).rfind('\n') + 1) +
                                         " " + row.sentence);
    EXPECT_NE(joined.find(row.english), std::string::npos) << row.name << ": " << joined;
  }
}

// Within a short stretch a noun met with "a" stays known.
TEST_F(SentencesOfOneText, ANounMetJustBeforeStaysKnown) {
  const std::string text = ToEnglish("Ostin eilen auton. Se on punainen. Pesin auton tänään.");
  EXPECT_NE(text.find("I washed the car today."), std::string::npos) << text;
}

}  // namespace
}  // namespace parlento
