// English sentences through the engine on the real data, with the first
// English-to-Finnish rule stage at work: case forms after prepositions,
// possessive suffixes, and the copula before an -ing verb. The word transfer
// and the final stage are still stand-ins, so some English verbs stay
// untranslated; each row names the behaviour it shows.
#include <gtest/gtest.h>

#include <string>

#include "core/cp1252.h"
#include "engine/translate_api.h"

namespace parlento {
namespace {

struct Row {
  const char* shows;
  const char* source;
  const char* target;  // UTF-8, the present output
};

std::string ToFinnish(const char* utf8) {
  std::string out =
      cp1252::ToUtf8(TranslateDocument(cp1252::FromUtf8(utf8), Direction::kEnglishToFinnish).text);
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  return out;
}

const Row kSentences[] = {
    {"the noun after 'on' takes the adessive; '-ing' after 'is' the -massa form", "The cat is sleeping on the sofa.",
     "Kissa on nukkumassa sohvalla."},
    {"'my' gives the genitive pronoun and the possessive suffix", "My house is big.", "Minun taloni on iso."},
    {"the noun after 'to' takes the illative", "They went to the shop.", "He went kauppaan."},
};

TEST(EnFiStage01RealData, Sentences) {
  if (!LoadTranslationData(PARLENTO_DATA_DIR).empty()) GTEST_SKIP() << "the data folder is not built";
  for (const Row& r : kSentences) EXPECT_EQ(ToFinnish(r.source), r.target) << r.shows;
}

}  // namespace
}  // namespace parlento
