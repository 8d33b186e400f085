// Whole sentences through the engine's entry on the real data of the build:
// the per-word step, the English word forms, the first Finnish-to-English
// rule stage with its finishing procedures, the chain end and the entry
// stage of the Finnish word analysis at work together. The later rule
// stages are stand-ins that pass words through, so a Finnish "on" stays
// "on" until its own stage exists; each row names the behaviour it shows.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/translate_api.h"
#include "tests/support/real_data.h"

namespace parlento {
namespace {

using namespace test_support;

class RealData : public WithRealData {};

// The per-word step: special words, names, numbers, clock times and the
// idioms the sentence preparation joins into one token.
const SentenceRow kPerWordFiEn[] = {
    // "ovat" gets "are" from the word-specific rows (class 95, no "are are"
    // after a plural subject); "Matti ja" joins the names with "and".
    {"ovat as 'are'; given names coordinated", "Matti ja Liisa ovat ystäviä.", "Matti and Liisa are friends."},
    // "ovat" before a plural participle in -eet becomes "have".
    {"ovat ... -neet as a perfect", "Lapset ovat leikkineet.", "The children have played."},
    // The token «pyysi anteeksi» is one dictionary phrase.
    // (A later stage makes the idiom's past gloss a progressive.)
    {"idiom pyysi anteeksi", "Hän pyysi anteeksi.", "He apologised."},
    // A given name the import glosses as a plant stays a name.
    {"given name before an idiom", "Maija pyysi anteeksi.", "Maija apologised."},
    // The idiom verb and its particle are joined into «otti huomioon».
    {"idiom ottaa huomioon", "Hän otti huomioon kaikki asiat.", "He took into account all the things."},
    // «ei ... enää» joins into «ei enää», which collects the following "ole".
    {"idiom ei enää ole", "Talo ei enää ole kallis.", "The house is no longer expensive."},
    // "klo" is "at", a ready phrase, so no article comes before it after a
    // verb; the time "14.00" keeps its colon form "14:00".
    {"clock time after klo", "Kokous alkaa klo 14.00.", "The meeting begins at 14:00."},
    // "vuonna" before a year is "in"; the year passes through as a number;
    // the analysis finds "syntyi" ("was born").
    {"year after vuonna", "Hän syntyi vuonna 1985.", "He was born in 1985."},
};

const SentenceRow kPerWordEnFi[] = {
    // "Mr" is looked up as typed; its full stop goes with the word.
    {"abbreviation Mr.", "Mr. Virtanen is a doctor.", "Herra Virtanen on lääkäri."},
    // An English given name of the name lists stays a name (class 2) with its
    // capital; "my" gives its noun the suffix.
    {"English given name kept with its capital", "My name is John.", "Nimeni on John."},
    // A clock time is written with a point.
    {"clock time", "The meeting is at 7.30.", "Kokous on 7.30."},
    // The verb and its particle: "is not", and "anymore" as "enää".
    {"negation and enää", "She is not here anymore.", "Hän ei ole täällä enää."},
};

// The head of the Finnish-to-English chain and its finishing procedures.
const SentenceRow kHead[] = {
    // C: "sijaitsee" after a noun is "is located"; A6/C: "keskellä" before a
    // noun is "in the middle of".
    {"is located, in the middle of", "Kirkko sijaitsee keskellä kaupunkia.",
     "The church is located in the middle of the city."},
    // A5: "lahti" glossed "Bay" after the first slot is the city "Lahti".
    {"Bay as the city Lahti", "Tämä kaupunki on Lahti.", "This city is Lahti."},
    // A1a: an object after a verb gets its article ("talon" as "the house").
    {"article after a verb", "Mies osti talon.", "The man bought a house."},
    // Capitalisation from the source word keeps the title and the name.
    {"title and name capitalised", "Professori Virtanen on opettaja.", "Professor Virtanen is a teacher."},
    // A multi-word name keeps the capitals the dictionary gives it.
    {"multi-word proper name", "Suomenlahti on kaunis.", "Gulf of Finland is beautiful."},
    // E3: "todellakaan" glossed "indeed not" splits into "indeed" and the
    // negation "not" (a later stage joins it with "ei").
    {"indeed not split", "Ei todellakaan.", "No indeed not."},
    // E1: a personal form of the negative verb glossed "no" takes the
    // negation code; the verb after it then takes "do not".
    {"negative verb in the plural", "He eivät tiedä.", "They do not know."},
    {"negative verb in the first person", "Minä en juo kahvia.", "I do not drink coffee."},
};

// The entry stage of the Finnish word analysis on inflected words.
const SentenceRow kAnalysis[] = {
    // A8 ("-t"): "kissat" is "kissa" with the plural flag, made "cats";
    // "kauniita" is the partitive plural of "kaunis".
    {"plural in -t", "Kissat ovat kauniita.", "Cats are beautiful."},
    // B11 ("-ja"): "isoja" is "iso" in the partitive plural.
    {"partitive plural in -ja", "Talot ovat isoja.", "Houses are big."},
    // B10 and B7: "-kadulla" and "-nkadulla" are "<name> road" with the
    // pending "on" (capitalised as a name by the chain).
    {"street name in the adessive", "Koira asuu Koivukadulla.", "The dog lives on Koivu Road."},
    // "hän" is a pronoun (class 5) coded as a subject pronoun; the second
    // stage makes the present "asuu" after it a simple present.
    {"street name with a genitive n", "Hän asuu Koivunkadulla.", "He lives on Koivu Road."},
    // D19 ("-ttu"): the past participle of "maalata", "painted", and of
    // "avata", "opened".
    {"past participle in -ttu", "Talo on maalattu.", "The house has been painted."},
    {"past participle in -ttu, -ata verb", "Kauppa on avattu.", "The shop has been opened."},
};

TEST_F(RealData, PerWordStepFinnishToEnglish) {
  ExpectSentences(kPerWordFiEn);
}
TEST_F(RealData, PerWordStepEnglishToFinnish) {
  ExpectSentences(kPerWordEnFi, Direction::kEnglishToFinnish);
}
TEST_F(RealData, ChainHead) { ExpectSentences(kHead); }
TEST_F(RealData, AnalysisEntryStage) { ExpectSentences(kAnalysis); }

// Nothing of one translation reaches the next: the same text gives the
// same translation before and after another one (the first-mention memory
// of nouns once made "alcohol" "an alcohol" after a text ending in a noun).
TEST_F(RealData, ATextComesOutTheSameAfterAnotherText) {
  const char* text = "Minä en juo alkoholia.";
  const std::string first = TranslateUtf8(text, Direction::kFinnishToEnglish);
  for (const char* other : {"Hän on opettaja.", "Mies osti talon.", "Kissa nukkuu sohvalla."}) {
    TranslateUtf8(other, Direction::kFinnishToEnglish);
    EXPECT_EQ(TranslateUtf8(text, Direction::kFinnishToEnglish), first) << "after: " << other;
  }
}

// The sentence runner every stage's table uses passes a row only when the
// translation and the rule hold: a wrong translation, a missing part, a rule
// that did not fire and a rule name no site has each fail the row.
const SentenceRow kRight[] = {{"right", "Haluan syödä.", "I want to eat.", "fi-en.stage03.infinitives", "23"}};
const SentenceRow kRightPart[] = {{"right part", "Haluan syödä.", "want to eat", "fi-en.stage03.infinitives", "23"}};
const SentenceRow kWrongWhole[] = {{"a part is not the whole", "Haluan syödä.", "I want to eat"}};
const SentenceRow kWrongPart[] = {{"wrong part", "Haluan syödä.", "to drink"}};
const SentenceRow kRuleNotFired[] = {
    {"rule not fired", "Haluan syödä.", "I want to eat.", "fi-en.stage03.genitives", "25"}};

TEST_F(RealData, TheSentenceRunnerFailsWhatDoesNotHold) {
  ExpectSentences(kRight);
  ExpectSentences(kRightPart, Direction::kFinnishToEnglish, Expect::kPart);
  EXPECT_NONFATAL_FAILURE(ExpectSentences(kWrongWhole), "a part is not the whole");
  EXPECT_NONFATAL_FAILURE(ExpectSentences(kWrongPart, Direction::kFinnishToEnglish, Expect::kPart), "lacks");
#ifndef PARLENTO_NO_RULE_COUNTS
  EXPECT_NONFATAL_FAILURE(ExpectSentences(kRuleNotFired), "rule not fired");
  EXPECT_NONFATAL_FAILURE(RuleHits("fi-en.stage03.infinitives", "no"), "no rule fi-en.stage03.infinitives no");
#endif
}

}  // namespace
}  // namespace parlento
