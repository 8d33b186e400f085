// The fixed-expression table and the country-or-language table: what a form
// is taken for, and what is not taken at all.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/cp1252.h"
#include "engine/fixed_countries.h"
#include "engine/fixed_expressions.h"

namespace parlento::test {
namespace {

std::string Cp(const char* utf8) { return cp1252::FromUtf8(utf8); }

TEST(FixedExpressions, ARowForASentenceAloneCountsOnlyThere) {
  // "Ei kestä." alone is the answer to thanks; inside a sentence it is not.
  EXPECT_EQ(fixed::FindFixedExpression(Cp("ei kestä"), false), nullptr);
  const fixed::FixedExpression* alone = fixed::FindFixedExpression(Cp("ei kestä"), true);
  ASSERT_NE(alone, nullptr);
  EXPECT_EQ(alone->english.str(), "you're welcome");
  // "ole hyvä" has both rows: alone "here you are", elsewhere "please".
  EXPECT_EQ(fixed::FindFixedExpression(Cp("ole hyvä"), true)->english.str(), "here you are");
  EXPECT_EQ(fixed::FindFixedExpression(Cp("ole hyvä"), false)->english.str(), "please");
  // An expression that counts anywhere counts alone too.
  ASSERT_NE(fixed::FindFixedExpression(Cp("tällä hetkellä"), true), nullptr);
  EXPECT_EQ(fixed::FindFixedExpression(Cp("tällä hetkellä"), false)->english.str(), "at the moment");
}

TEST(FixedExpressions, OnlyTheLastWordsOfRowsOpenTheLookBack) {
  EXPECT_TRUE(fixed::MayEndFixedExpression(Cp("mieltä")));
  EXPECT_TRUE(fixed::MayEndFixedExpression(Cp("kestä")));
  EXPECT_FALSE(fixed::MayEndFixedExpression(Cp("talo")));
  EXPECT_EQ(fixed::FindFixedExpression(Cp("samaa talo")), nullptr);
}

// A clock time with yli, vaille or puoli after "kello" is one expression;
// the half names the hour before ("puoli kuusi" is half past five). Minutes
// in the partitive or the genitive before "yli" or "vaille" are a clock
// time without "kello".
TEST(FixedExpressions, ClockTimesWithYliVailleAndPuoli) {
  const std::pair<const char*, const char*> cases[] = {
      {"kello viisi yli kuusi", "at five past six"},
      {"kello on kymmentä vaille kolme", "it is ten to three"},
      {"kello oli varttia yli kaksi", "it was a quarter past two"},
      {"kello on vähän yli kuusi", "it is a little past six"},
      {"kello on puoli kuusi", "it is half past five"},
      {"klo puoli yksi", "at half past twelve"},
      {"kello kaksikymmentäviisi vaille yksitoista", "at twenty-five to eleven"},
      {"kello on jo puoli kuusi", "it is already half past five"},
      {"kello on yli kuusi", "it is past six"},
      {"kello yli kuusi", "after six"},
      {"kello on vartin yli neljä", "it is a quarter past four"},
      // Minutes in the partitive or the genitive need no "kello".
      {"kymmentä vaille seitsemän", "at ten to seven"},
      {"vartin yli kahdeksan", "at a quarter past eight"},
  };
  for (const auto& [finnish, english] : cases) {
    const fixed::FixedExpression* found = fixed::FindFixedExpression(Cp(finnish));
    ASSERT_NE(found, nullptr) << finnish;
    EXPECT_EQ(found->english.str(), english) << finnish;
  }
  // Not a clock time: no hour last, no "kello" first, a word between.
  for (const char* other : {"kello viisi yli talon", "viisi yli kuusi", "kello on nyt puoli kuusi", "kello puoli",
                            "kymmentä yli talon", "kymmentä vaille kello seitsemän"}) {
    EXPECT_EQ(fixed::FindFixedExpression(Cp(other)), nullptr) << other;
  }
}

struct CountryCase {
  const char* form;
  const char* country;     // nullptr: not a form of the table
  const char* preposition;
  bool partitive;
  bool translative;
  bool genitive;
};

TEST(CountryForms, StemAndCaseEnding) {
  const CountryCase cases[] = {
      {"suomi", "Finland", "", false, false, false},
      {"suomessa", "Finland", "in", false, false, false},
      {"suomesta", "Finland", "from", false, false, false},
      {"suomeen", "Finland", "to", false, false, false},
      {"suomea", "Finland", "", true, false, false},
      {"suomeksi", "Finland", "in", false, true, false},
      {"suomen", "Finland", "", false, false, true},
      {"ruotsiin", "Sweden", "to", false, false, false},
      {"venäjällä", "Russia", "in", false, false, false},
      {"venäjältä", "Russia", "from", false, false, false},
      {"englannissa", "England", "in", false, false, false},
      {"englantia", "England", "", true, false, false},
      {"kreikassa", "Greece", "in", false, false, false},
      // A derivation or another word on the same stem is no form.
      {"suomalainen", nullptr, "", false, false, false},
      {"ranskalaiset", nullptr, "", false, false, false},
      {"saksat", nullptr, "", false, false, false},
      {"suo", nullptr, "", false, false, false},
  };
  for (const CountryCase& c : cases) {
    fixed::CountryForm form;
    const bool found = fixed::FindCountryForm(Cp(c.form), form);
    ASSERT_EQ(found, c.country != nullptr) << c.form;
    if (!found) continue;
    EXPECT_EQ(form.country.str(), c.country) << c.form;
    EXPECT_EQ(form.preposition.str(), c.preposition) << c.form;
    EXPECT_EQ(form.partitive, c.partitive) << c.form;
    EXPECT_EQ(form.translative, c.translative) << c.form;
    EXPECT_EQ(form.genitive, c.genitive) << c.form;
  }
}

TEST(CountryForms, LoweredCountriesAndLanguagesTakeTheirCapitals) {
  std::string sentence = "Do you speak swedish in finland? We polish the Finnish shoes; swedishness.";
  fixed::CapitaliseCountryWords(sentence);
  EXPECT_EQ(sentence, "Do you speak Swedish in Finland? We polish the Finnish shoes; swedishness.");
}

}  // namespace
}  // namespace parlento::test
