// The Finnish fixed expressions on the real data of the build: abbreviations
// with their case endings, ages and hyphenated compounds, plural verbs found
// through a shortened stem. The later rule stages are still stand-ins, so
// "on" stays "on" and a few words stay untranslated.
#include <gtest/gtest.h>

#include <string>

#include "engine/translate_api.h"
#include "tests/support/real_data.h"

namespace parlento {
namespace {

using namespace test_support;

class FixedExpressions : public test_support::WithRealData {};

const SentenceRow kRows[] = {
    {"an abbreviation with the inessive: the word copied as typed drops the pending 'in'", "Suomi on EU:ssa.",
     "Finland is in the EU."},
    {"an abbreviation with the elative, expanded", "He tulivat USA:sta.",
     "They came from the United States Of America."},
    {"an abbreviation's genitive, expanded", "YK:n joukot saapuivat.", "UN's groups arrived."},
    {"an abbreviation with the allative", "Presidentti puhui BBC:lle.", "The president spoke to the BBC."},
    {"an age", "Poika on 5-vuotias.", "The boy is 5 years old."},
    {"an age in the genitive", "Hän on 30-vuotiaan miehen isä.", "He is 30-year-old man father."},
    {"an abbreviation before a known word", "EU-maat päättivät asiasta.", "Eu-countries decided on the thing."},
    {"a plural verb through its shortened stem", "Lapset leikkivät puistoissa.", "The children play in parks."},
};

TEST_F(FixedExpressions, Sentences) {
  ExpectSentences(kRows);
}

}  // namespace
}  // namespace parlento
