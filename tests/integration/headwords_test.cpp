// Finnish words find their own headword: sentences through the engine on the
// real data, and the headword the analysis found for one word of each (what
// `parlento-cli --lemmas` prints), with the translation where the reading
// decides it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/translate_api.h"
#include "tests/support/real_data.h"

namespace parlento {
namespace {

using namespace test_support;

class Headwords : public WithRealData {};

// The words of a Finnish text with their headwords, UTF-8.
std::vector<std::pair<std::string, std::string>> HeadwordsOf(const std::string& utf8) {
  std::vector<std::pair<std::string, std::string>> words;
  SetWordObserver([&words](bool before) {
    const WordAnalysis& a = LastWordAnalysis();
    if (!before && a.word) words.emplace_back(cp1252::ToUtf8(a.token), cp1252::ToUtf8(a.headword));
  });
  TranslateDocument(cp1252::FromUtf8(utf8), Direction::kFinnishToEnglish);
  SetWordObserver(nullptr);
  return words;
}

struct HeadwordRow {
  const char* source;    // UTF-8
  const char* word;      // as typed
  const char* headword;  // "" for none
};

const HeadwordRow kRows[] = {
    // A past stem unlike its base form, with a person ending, is the verb,
    // not another word's case form ("our bones", "our rivers", "hundred").
    {"Luimme lehteä aamulla.", "Luimme", "lukea"},
    {"Joimme kahvia.", "Joimme", "juoda"},
    {"Näimme elokuvan.", "Näimme", "nähdä"},
    {"Söin omenan.", "Söin", "syödä"},
    {"Mitä sinä söit?", "söit", "syödä"},
    {"Toin kukkia.", "Toin", "tuoda"},
    {"Sain kirjeen.", "Sain", "saada"},
    {"Kävimme kaupassa.", "Kävimme", "käydä"},
    {"Veitte koiran ulos.", "Veitte", "viedä"},
    // A present stem unlike its base form, with a person ending.
    {"Tulen huomenna.", "Tulen", "tulla"},
    {"Menen kotiin.", "Menen", "mennä"},
    {"Missä sinä asut?", "asut", "asua"},
    {"Luulen niin.", "Luulen", "luulla"},
    {"Tykkään siitä.", "Tykkään", "tykätä"},
    {"Haluan kahvia.", "Haluan", "haluta"},
    {"Tiedät sen.", "Tiedät", "tietää"},
    {"Teemme työtä.", "Teemme", "tehdä"},
    // A sentence's first word nothing else took is the imperative.
    {"Kerro minulle.", "Kerro", "kertoa"},
    {"Sulje ovi.", "Sulje", "sulkea"},
    // "-uaa" is the verb in -uta, not one in -ata ("halata").
    {"Hän haluaa kahvia.", "haluaa", "haluta"},
    // A name's partitive does not reach the spoken "ton".
    {"Kysyin Tomia.", "Tomia", "tomi"},
    // Rare headwords do not take common forms: "luutia", "mi", "suure".
    {"Luulin niin.", "Luulin", "luulla"},
    {"Meillä ei ole aikaa.", "Meillä", "me"},
    {"Hän jätti suuren perinnön.", "suuren", "suuri"},
    // A word that is an ending alone has no stem to look up ("-tomilla").
    {"Tomilla ei ole omaa toimistoa.", "Tomilla", "tomi"},
    // ... but "tulevat" before a noun is as often the participle: no rule.
    {"Tulevat vuodet.", "Tulevat", "tuleva"},
    // "näin" is the adverb far more often than "I saw".
    {"Tee se näin.", "näin", "näin"},
    // Case forms of nouns.
    {"Luimme lehteä aamulla.", "lehteä", "lehti"},
    {"Luimme lehteä aamulla.", "aamulla", "aamu"},
    {"Joimme kahvia.", "kahvia", "kahvi"},
    {"Näimme elokuvan.", "elokuvan", "elokuva"},
    {"Koirat juoksevat pihalla.", "Koirat", "koira"},
    {"Koirat juoksevat pihalla.", "pihalla", "piha"},
    {"He lukevat kirjoja.", "lukevat", "lukea"},
    {"Talo on iso.", "Talo", "talo"},
    {"Asumme talossa.", "talossa", "talo"},
    // A case form of a noun whose stem weakens, which no rule of the
    // stages takes: the case analyser restores the stem.
    {"Hän on kirkossa.", "kirkossa", "kirkko"},
    {"Olimme kaupassa.", "kaupassa", "kauppa"},
    {"Kirja on pöydällä.", "pöydällä", "pöytä"},
    // A genitive in -tun/-tyn is a participle's only where a verb has the
    // stem; else the noun's, whose stem weakens ("ketun": "kettu", not "ketä").
    {"Näin ketun metsässä.", "ketun", "kettu"},
    {"Ketun häntä on pitkä.", "Ketun", "kettu"},
    {"Avatun oven takana oli koira.", "Avatun", "avata"},
    // A form the dictionary or a rule holds whole is its own headword.
    {"Talo on iso.", "on", "on"},
    {"Olen väsynyt.", "Olen", "olen"},
    {"Anna se minulle.", "minulle", "minulle"},
    {"Luin tätä kirjaa.", "tätä", "tätä"},
    // A word nothing recognised has none.
    {"Kissa xyzzyplugh nukkuu.", "xyzzyplugh", ""},
};

TEST_F(Headwords, WordsFindTheirOwnHeadword) {
  for (const HeadwordRow& row : kRows) {
    bool seen = false;
    for (const auto& [word, headword] : HeadwordsOf(row.source)) {
      if (word != row.word) continue;
      seen = true;
      EXPECT_EQ(headword, row.headword) << row.source << " / " << row.word;
    }
    EXPECT_TRUE(seen) << row.source << ": no line for " << row.word;
  }
}

// The readings above in the translation.
const SentenceRow kReadings[] = {
    {"luimme: we + past of lukea", "Luimme lehteä aamulla.", "We read"},
    {"joimme: we + past of juoda", "Joimme kahvia.", "We drank"},
    {"näimme: we + past of nähdä", "Näimme elokuvan.", "We saw a movie"},
    {"söin: I + past of syödä", "Söin omenan.", "I ate an apple"},
    {"söit: past of syödä", "Mitä sinä söit?", "did you eat"},
    {"tulen: I + tulla, said of tomorrow", "Tulen huomenna.", "I will come tomorrow."},
    {"luulen: I + luulla", "Luulen niin.", "I think so."},
    {"kirkossa: in + kirkko", "Hän on kirkossa.", "He is at church."},
    {"kerro: the imperative", "Kerro minulle.", "Tell me."},
    {"haluaa: wants", "Tom haluaa lähteä.", "Tom wants to leave."},
    // The persons of olla held whole carry their subject, also where the
    // sentence preparation dropped the pronoun.
    {"olen: I am", "Olen väsynyt.", "I am tired."},
    {"minä olen: I am", "Minä olen väsynyt.", "I am tired."},
    {"olet: you are", "Sinä olet oikeassa.", "You are right."},
    {"olemme: we are", "Olemme kotona.", "We are at home."},
    {"after että", "Luulen, että olet oikeassa.", "that you are right."},
    {"kotoisin: originally", "Olen kotoisin Kuopiosta.", "I am originally from Kuopio."},
    {"tomilla: the name, not 'on'", "Tomilla ei ole omaa toimistoa.", "Tom does not have"},
    // Pronoun forms and a phrase the dictionary holds whole.
    {"näyttää siltä: it seems", "Näyttää siltä, että olet väsynyt.", "It seems that you are tired."},
    {"ketään: anyone", "Juhliin ei tullut ketään.", "anyone."},
    {"jotkut: some", "Jotkut perinteet ovat tyhmiä.", "Some"},
    {"heistä: of them", "Hän on yksi heistä.", "He is one of them."},
    {"an allative pronoun held whole", "Anna se minulle.", "to me."},
};

TEST_F(Headwords, ThePastStemReadingReachesTheTranslation) {
  ExpectSentences(kReadings, Direction::kFinnishToEnglish, Expect::kPart);
}

}  // namespace
}  // namespace parlento
