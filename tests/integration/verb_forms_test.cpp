// Every form of the commonest Finnish verbs that the paradigm builder makes
// (the persons of the present, the past and the conditional, the third
// persons, the plural imperative, -kaamme, -koon and -koot, the present and
// the past passive), each translated alone, finds its verb as the headword (what
// `parlento-cli --lemmas` prints). A form the dictionary holds whole as a
// verb ("saa", "voi") is its own headword and counts as found. The forms
// still read as another word are printed by name; the test fails when fewer
// forms find their verb than the floor below, the count of the last
// accepted build (raise it when a mend finds more; never lower it).
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "core/cp1252.h"
#include "core/text_sentence.h"
#include "engine/translate_api.h"
#include "finnish/verb_forms.h"
#include "tests/support/real_data.h"

namespace parlento {
namespace {

using namespace test_support;

constexpr int kFloor = 11480;

class VerbForms : public WithRealData {};

// The headword and class the analysis gave the one word of `word` + ".".
std::pair<std::string, int> HeadwordOf(const std::string& word) {
  std::pair<std::string, int> found{"", 0};
  SetWordObserver([&found](bool before) {
    const WordAnalysis& a = LastWordAnalysis();
    if (!before && a.word && found.first.empty()) found = {a.headword, a.word_class};
  });
  TranslateDocument(word + ".", Direction::kFinnishToEnglish);
  SetWordObserver(nullptr);
  return found;
}

TEST_F(VerbForms, EveryFormOfTheCommonVerbsFindsItsVerb) {
  int right = 0;
  int total = 0;
  std::string wrong;
  for (const std::string& verb : verb_forms::CommonVerbs()) {
    if (verb == "olla") continue;  // its forms are held whole and asked elsewhere
    for (const auto& [form, reading] : verb_forms::FormsOf(verb)) {
      ++total;
      const auto [headword, word_class] = HeadwordOf(form);
      if (headword == verb || (headword == form && word_class == 3)) {
        ++right;
      } else {
        wrong += "  " + cp1252::ToUtf8(form) + " (" + cp1252::ToUtf8(verb) + "): found as \"" +
                 cp1252::ToUtf8(headword) + "\"\n";
      }
    }
  }
  std::cout << right << " of " << total << " forms find their verb; the others:\n" << wrong;
  EXPECT_GT(total, 5000) << "the paradigm builder made too few forms: are its tables loaded?";
  EXPECT_GE(right, kFloor);
}

// The second infinitive with a possessive ending finds its verb, whatever
// other word its shape also fits ("tullessani" is no form of "tulli",
// "syödessämme" none of "syöte").
TEST_F(VerbForms, TheSecondInfinitiveFindsItsVerb) {
  const std::pair<const char*, const char*> kRows[] = {
      {"lukiessani", "lukea"},     {"tullessani", "tulla"},    {"syödessämme"_cp, "syödä"_cp},
      {"odottaessasi", "odottaa"}, {"juostessaan", "juosta"}, {"tehdessään"_cp, "tehdä"_cp},
  };
  for (const auto& [form, verb] : kRows) {
    EXPECT_EQ(HeadwordOf(form).first, verb) << cp1252::ToUtf8(form);
  }
}

}  // namespace
}  // namespace parlento
