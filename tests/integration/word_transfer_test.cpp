// English sentences through the engine on the real data of the build: the
// word transfer finds every inflected English word through its lemma, so no
// "bought", "playing" or "went" is left in the Finnish output. The later
// rule stages shape the Finnish words, so each row checks the stem of the
// Finnish word that the transfer chose, not the whole sentence.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/real_data.h"

namespace parlento {
namespace {

struct Row {
  const char* shows;
  const char* source;     // UTF-8
  const char* english;    // the English form that must not be left
  const char* finnish;    // the stem of the Finnish word chosen (UTF-8)
};

using WordTransfer = test_support::WithRealData;

const Row kRows[] = {
    {"an irregular past through its base form", "I bought a new phone.", "bought", "Ost"},
    {"an irregular past after a pronoun", "He went home.", "went", "men"},
    {"an -ing verb after were", "The children were playing in the garden.", "playing", "leikkiv"},
    {"a third person -s after a noun", "The teacher speaks slowly.", "speaks", "puhu"},
    {"a regular past in -ed", "I wrote a letter and walked home.", "walked", "käve"},
    {"a plural noun", "She bought three apples.", "apples", "omen"},
    {"saw as the past of see (\"nähdä\" in its past)", "I saw two houses.", "saw", "Näin"},
    {"a comparative", "My brother is older than me.", "older", "vanhempi"},
    {"a verb sense beside the adjective \"oma\"", "My father owns a house.", "owns", "omista"},
    {"its regular past", "She owned a car.", "owned", "omisti"},
    {"a noun sense beside the verb \"vastata\"", "There are a multiplicity of answers.", "answers", "vastau"},
    {"men through man, plural", "All men are fallible.", "men", "miehet"},
    {"a third person no context rule reaches", "The art of governing consists in taking money.", "consists",
     "koostuu"},
    {"a regular past of a verb met in a phrase", "We pigged out on pizza.", "pigged", "Ahm"},
};

TEST_F(WordTransfer, InflectedEnglishWordsAreTranslatedThroughTheirLemmas) {
  for (const Row& row : kRows) {
    std::string out = test_support::ToFinnish(row.source);
    std::string padded = " " + out + " ";
    EXPECT_EQ(padded.find(std::string(" ") + row.english + " "), std::string::npos) << row.shows << ": " << out;
    EXPECT_NE(out.find(row.finnish), std::string::npos) << row.shows << ": " << out;
  }
}

}  // namespace
}  // namespace parlento
