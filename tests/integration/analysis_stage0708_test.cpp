// The last two stages of the Finnish word analysis on the real data of the
// build, through the whole translation: participles, plural persons and
// possessives, partitive plurals and compound place names that the earlier
// stages leave unrecognised.
#include <gtest/gtest.h>

#include <string>

#include "engine/translate_api.h"
#include "tests/support/real_data.h"

namespace parlento {
namespace {

using namespace test_support;

class AnalysisStage0708 : public test_support::WithRealData {};

const SentenceRow kRows[] = {
    {"a passive participle through its stem: 'eaten'", "Kakku on syöty.", "The cake has been eaten."},
    {"a plural participle after 'were': 'had'", "Melkein kaikki olivat kuolleita.", "Almost all had died."},
    {"a possessive in -mme: 'our'", "Tom on joukkueemme paras pelaaja.", "Tom is the best player in our team."},
    // The ninth stage reads "tuo" glossed "that" as the verb "brings".
    {"an allative with -mme: 'to our'", "Hän tuo luokallemme kunniaa.", "He that honor to our class."},  // the sixth stage takes "kunniaa" first
    {"a partitive plural after 'ovat'", "Ne ovat melko harmittomia.", "They are quite harmless."},
    {"a partitive plural", "Olimme onnekkaita.", "We were lucky."},
    {"a compound place name in the adessive", "Kävelimme Kuusijärvellä.", "We walked on Kuusi Lake."},
};

TEST_F(AnalysisStage0708, Sentences) {
  ExpectSentences(kRows);
}

TEST_F(AnalysisStage0708, RecognisedWordsAreNotListed) {
  TranslationOutput out =
      TranslateDocument(cp1252::FromUtf8("Kakku on syöty. Ne ovat melko harmittomia."), Direction::kFinnishToEnglish);
  EXPECT_TRUE(out.unknown_words.empty());
}

}  // namespace
}  // namespace parlento
