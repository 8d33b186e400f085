// Verbs of one clause about days and doings, on the real data of the build:
// "rikki" after a past of "olla" is a state, a span of "half an hour" is how
// long, seeing one another asked in the passive is meeting, "lähteä
// mukaan" is coming along, "ehtiä" denied keeps "time", snow said before
// its verb, "muuttaa" with a goal adverb, a word of time between the
// question word and the verb, an answer after "Kiitos," or "Kyllä,",
// "mielelläni", what is left at home, the means of paying, the present of
// one act with a part of the day. Rows where the
// English must stay as it was stand beside the rows that changed.
#include <gtest/gtest.h>

#include "engine/translate_api.h"
#include "tests/support/real_data.h"

namespace parlento {
namespace {

using namespace test_support;

class VerbDays : public WithRealData {};

const SentenceRow kStateAndTimeRows[] = {
    {"rikki after the past", "Pyörä oli rikki.", "The bike was broken."},
    {"of a plural", "Autot olivat rikki.", "The cars were broken."},
    {"in the present, as before", "Kuppi on rikki.", "The cup is broken."},
    {"a participle stays a pluperfect", "Ikkuna oli rikottu.", "The window had been broken."},
    {"half an hour is how long", "Odotin bussia puoli tuntia.", "I waited for the bus for half an hour."},
    {"after a verb alone", "Juoksin puoli tuntia.", "I ran for half an hour."},
    {"half an hour ago stays", "Tulin puoli tuntia sitten.", "I came half an hour ago."},
    {"what a thing lasts takes no for", "Matka kestää puoli tuntia.", "The trip takes half an hour."},
    {"snow said first", "Lunta satoi koko yön.", "It snowed all night."},
    {"snow first of a time to come", "Lunta sataa huomenna.", "It will snow tomorrow."},
    {"snow after the verb, as before", "Huomenna sataa lunta.", "It will snow tomorrow."},
    {"ehtiä denied", "En ehdi tänään.", "I do not have time today."},
    {"ehtiä with an infinitive, as before", "En ehtinyt syödä.", "I did not have time to eat."},
    {"one act with a part of the day is a plan", "Soitan sinulle illalla.", "I will call you in the evening."},
    {"a habit keeps the present", "Soitan hänelle aina illalla.", "I always call him in the evening."},
    {"so does a clause of kun", "Soitan, kun tulen illalla kotiin.", "I will call when I come home in the evening."},
    {"of the third person, as before", "Hän soittaa illalla.", "He calls in the evening."},
};

TEST_F(VerbDays, StatesSpansAndWeather) {
  ExpectSentences(kStateAndTimeRows, Direction::kFinnishToEnglish, Expect::kWhole);
}

const SentenceRow kQuestionRows[] = {
    {"seeing one another tomorrow", "Nähdäänkö huomenna?", "Shall we meet tomorrow?"},
    {"at a place", "Nähdäänkö koulussa?", "Shall we meet at school?"},
    {"setting out along", "Lähdetkö mukaan?", "Are you coming along?"},
    {"going somewhere stays going", "Menetkö kotiin?", "Are you going home?"},
    {"a time between the question word and the verb", "Mitä eilen tapahtui?", "What happened yesterday?"},
    {"of a person form", "Mitä eilen söit?", "What did you eat yesterday?"},
    {"of olla", "Missä eilen olit?", "Where were you yesterday?"},
    {"of a time to come", "Mihin huomenna menet?", "Where will you go tomorrow?"},
    {"the time after the verb, as before", "Kuka soitti eilen?", "Who called yesterday?"},
};

TEST_F(VerbDays, QuestionsAndSuggestions) {
  ExpectSentences(kQuestionRows, Direction::kFinnishToEnglish, Expect::kWhole);
}

const SentenceRow kAnswerAndConstructionRows[] = {
    {"an answer after kiitos", "Kiitos, voin hyvin.", "Thank you, I am fine."},
    {"a whole sentence, as before", "Voin hyvin.", "I am fine."},
    {"an answer after kyllä", "Kyllä, se käy.", "Yes, that's fine."},
    {"gladly of an offer", "Kyllä, tulen mielelläni.", "Yes, I will gladly come."},
    {"gladly with an object", "Autan sinua mielelläni.", "I will gladly help you."},
    {"the third person keeps its own", "Hän auttaa mielellään.", "He helps gladly."},
    {"muuttaa with a goal adverb", "Muutimme tänne viime vuonna.", "We moved here last year."},
    {"muuttaa with an object stays change", "Muutin mieleni.", "I changed my mind."},
    {"muuttaa to a place, as before", "Muutimme Helsinkiin.", "We moved to Helsinki."},
    {"forgotten at home", "Unohdin kirjani kotiin.", "I forgot my book at home."},
    {"going home stays home", "Menin kotiin.", "I went home."},
    {"paying by card", "Saanko maksaa kortilla?", "May I pay by card?"},
    {"in cash", "Voinko maksaa käteisellä?", "Can I pay in cash?"},
    {"twice a day", "Otan lääkettä kahdesti päivässä.", "I take medicine twice a day."},
    {"an adverb in -n after the receiver is no thing", "Soita minulle pian.", "Call me soon."},
    {"nor is takaisin", "Soita minulle takaisin.", "Call me back."},
};

TEST_F(VerbDays, AnswersAndWhatVerbsTake) {
  ExpectSentences(kAnswerAndConstructionRows, Direction::kFinnishToEnglish, Expect::kWhole);
}

}  // namespace
}  // namespace parlento
