// English sentences through the engine on the real data, with the first
// English-to-Finnish rule stage at work: possessive suffixes, the -ing form
// after the copula, objects and "of" phrases in the genitive, the passive
// past. The word transfer and the noun-phrase cases are still stand-ins, so
// some English verbs stay untranslated and nouns after prepositions keep
// their base form; each row names the behaviour it shows.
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
    {"'-ing' after 'is' takes the -massa form", "The cat is sleeping on the sofa.", "Kissa on nukkumassa on sohva."},
    {"'my' gives the genitive pronoun and the possessive suffix", "My house is big.", "Minun taloni on iso."},
    {"the subject pronoun stays before the verb", "They went to the shop.", "He went kauppa."},
    {"an object after a verb and an article takes the genitive", "The boy read a book yesterday.",
     "Poika luki kirjan eilen."},
    {"the noun after 'of' comes first, in the genitive", "The roof of the house is red.",
     "Talon ulkokatto on punainen."},
    {"a passive past after 'was'", "The door was opened.", "Ovi avattiin."},
    {"'her' before a noun: 'hänen' and the suffix", "She forgot her umbrella.", "Hän got hänen sateenvarjonsa."},
};

TEST(EnFiStage01RealData, Sentences) {
  if (!LoadTranslationData(PARLENTO_DATA_DIR).empty()) GTEST_SKIP() << "the data folder is not built";
  for (const Row& r : kSentences) EXPECT_EQ(ToFinnish(r.source), r.target) << r.shows;
}

}  // namespace
}  // namespace parlento
