// Inflected Finnish words that the second and fourth analysis stages and the
// question verbs recognise, on the real data of the build: -ko/-kö
// questions, past plurals and conditionals.
#include <gtest/gtest.h>

#include <string>

#include "core/cp1252.h"
#include "engine/translate_api.h"

namespace parlento {
namespace {

struct Row {
  const char* shows;
  const char* source;  // UTF-8
  const char* target;  // UTF-8
};

std::string Translate(const char* utf8) {
  std::string out =
      cp1252::ToUtf8(TranslateDocument(cp1252::FromUtf8(utf8), Direction::kFinnishToEnglish).text);
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  return out;
}

class AnalysisStages0204 : public testing::Test {
 protected:
  void SetUp() override {
    if (!LoadTranslationData(PARLENTO_DATA_DIR).empty()) GTEST_SKIP() << "the data folder is not built";
  }
};

const Row kRows[] = {
    {"a -ko question: 'do you' before the verb", "Puhutko englantia?", "Do you speak English?"},
    {"a past first person plural with an illative", "Menimme kauppaan.", "We went to the shop."},
    {"a conditional first person: 'I would'", "Ostaisin auton.", "I would buy the car."},
};

TEST_F(AnalysisStages0204, Sentences) {
  for (const Row& r : kRows) EXPECT_EQ(Translate(r.source), r.target) << r.shows;
}

}  // namespace
}  // namespace parlento
