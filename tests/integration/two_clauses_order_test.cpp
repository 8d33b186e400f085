// Two clauses of one sentence on the real data of the build: the word order
// of an indirect question and of a relative clause inside the main clause,
// the present of a condition, the clause after "joten", and two activities
// under way at once. Rows where a rule must leave the English alone stand
// beside the rows where it acts.
#include <gtest/gtest.h>

#include "engine/translate_api.h"
#include "tests/support/real_data.h"

namespace parlento {
namespace {

using namespace test_support;

class TwoClausesOrder : public WithRealData {};

// An indirect question tells: the thing asked about comes before "be".
const SentenceRow kIndirectQuestionRows[] = {
    {"be after an adjective's noun", "Tiedätkö, missä on lähin kauppa?", "Do you know where the nearest shop is?"},
    {"the thing asked where is the known one", "En tiedä, missä on avain.", "I do not know where the key is."},
    {"what time it is", "Voitko kertoa, mitä kello on?", "Can you tell me what time it is?"},
    {"a place's adverb makes a there-sentence", "Tiedätkö, missä täällä on pankki?",
     "Do you know where there is a bank here?"},
    {"kuinka paljon with a plural present", "Tiedätkö, kuinka paljon kengät maksavat?",
     "Do you know how much the shoes cost?"},
    {"kuinka paljon after kertoa", "Voitko kertoa, kuinka paljon lippu maksaa?",
     "Can you tell me how much the ticket costs?"},
    {"a direct question keeps its order", "Missä on asema?", "Where is the station?"},
    {"be last in Finnish", "Missä avain on?", "Where is the key?"},
};

TEST_F(TwoClausesOrder, AnIndirectQuestionTells) { ExpectSentences(kIndirectQuestionRows); }

// A relative clause inside the main clause or after a question's object.
const SentenceRow kRelativeRows[] = {
    {"the main clause's be after the comma", "Talo, jossa asumme, on vanha.", "The house where we live is old."},
    {"no question's does in a relative clause", "Tunnetko ketään, joka puhuu ranskaa?",
     "Do you know anyone who speaks French?"},
    {"a relative clause of the subject", "Mies, joka asuu tuolla, on opettaja.", "The man who lives there is a teacher."},
};

TEST_F(TwoClausesOrder, ARelativeClauseKeepsItsOrder) { ExpectSentences(kRelativeRows); }

// The present of a condition; the clause after "joten" opens as a sentence.
const SentenceRow kConditionAndSoRows[] = {
    {"the weather of tomorrow after jos", "Jos huomenna on kylmä, jään kotiin.",
     "If it is cold tomorrow, I will stay home."},
    {"the weather of tomorrow alone", "Huomenna on kylmä.", "It will be cold tomorrow."},
    {"a denied modal after joten", "Olen väsynyt, joten en voi tulla.", "I am tired, so I cannot come."},
    {"an imperative after joten", "Sataa, joten ota takki.", "It is raining, so take the coat."},
    {"a denied imperative after joten", "Olen väsynyt, joten älä soita minulle.", "I am tired, so don't call me."},
    {"a denial after joten", "Minulla on kuumetta, joten en mene kouluun.",
     "I have a fever, so I will not go to school."},
    {"staying after joten is decided", "Sataa, joten jään kotiin.", "It is raining, so I will stay home."},
    {"a way of going is a habit", "Työpaikkani on kaupungin keskustassa, joten menen sinne bussilla.",
     "My workplace is in the city centre, so I go there by bus."},
};

TEST_F(TwoClausesOrder, AConditionAndAClauseOfSo) { ExpectSentences(kConditionAndSoRows); }

// Two activities of two subjects were under way at once.
const SentenceRow kTwoActivitiesRows[] = {
    {"kun first", "Kun äiti laittoi ruokaa, isä luki lehteä.",
     "When mother was cooking, father was reading the newspaper."},
    {"kun second", "Isä luki lehteä, kun äiti laittoi ruokaa.",
     "Father was reading the newspaper when mother was cooking."},
    {"one subject tells one thing after another", "Kun tulin kotiin, söin.", "When I came home, I ate."},
    {"an activity beside an event", "Kun isä luki lehteä, puhelin soi.",
     "When father was reading the newspaper, the phone rang."},
};

TEST_F(TwoClausesOrder, TwoActivitiesUnderWayAtOnce) { ExpectSentences(kTwoActivitiesRows); }

// A negation, a condition and a subject each stay in their own clause.
const SentenceRow kOwnClauseRows[] = {
    {"the first clause keeps its not, an imperative", "Jos en ole kotona, soita minulle.",
     "If I am not at home, call me."},
    {"the first clause keeps its not, a subject", "Kun en ole kotona, koira nukkuu.",
     "When I am not at home, the dog sleeps."},
    {"the first clause keeps its not, a past", "Koska en ollut kotona, hän jätti viestin.",
     "Because I was not at home, he left "},
    {"a denial in each clause", "Jos en tule, älä odota.", "If I do not come, don't wait."},
    {"the denied conditional perfect after jos", "Jos hän ei olisi soittanut, olisin unohtanut.",
     "If he had not called, I would have forgotten."},
    {"the conditional perfect after jos", "Jos olisin tiennyt, olisin tullut.", "If I had known, I would have come."},
    {"the subject after a word of time in a that-clause", "Luulen, että huomenna bussi on myöhässä.",
     "I think that the bus is late tomorrow."},
    {"a plural subject of a perfect after but", "Haluaisin tulla, mutta liput ovat loppuneet.",
     "I would like to come, but the tickets have"},
    {"a plural subject of a denied past after but", "Soitin, mutta lapset eivät vastanneet.",
     "I called, but the children did not answer."},
    {"a plural of a state now is said in general", "Pidän Suomesta, koska ihmiset ovat ystävällisiä.",
     "I like Finland because people are"},
    {"a form of both tenses before ja and a past", "Puhelin soi ja vastasin.", "The phone rang and I answered."},
    {"a woman's name before hänelle", "Jos näet Liisan, anna kirja hänelle.", "to her."},
    {"a man's name before hän", "Kun Pekka tuli kotiin, hän oli väsynyt.", "When Pekka came home, he was tired."},
};

TEST_F(TwoClausesOrder, EachClauseKeepsItsOwn) {
  ExpectSentences(kOwnClauseRows, Direction::kFinnishToEnglish, Expect::kPart);
}

// A clause of the weather or of "it" beside another with a comma alone, and
// the time words of one such clause.
const SentenceRow kBesideRows[] = {
    {"the weather after an order", "Ota sateenvarjo, ulkona sataa.", "Take the umbrella, it is raining outside."},
    {"it is cold after an order", "Avaa ovi, täällä on kuuma.", "Open the door, it is hot here."},
    {"the weather before joten", "Ulkona tuulee, joten", "It is windy outside, so"},
    {"the main clause's olla after a relative clause stays", "Auto, jonka ostin, on punainen.",
     "I bought is red."},
    {"a sentence without a comma, as before", "Täällä on kylmä.", "It is cold here."},
    {"it at first", "Alussa oli vaikeaa.", "It was hard at first."},
    {"early tomorrow morning", "Lähdemme huomenna aikaisin aamulla.", "We are leaving early tomorrow morning."},
    {"I'll try, alone", "Yritän.", "I'll try."},
    {"the subject from the ending after siksi", "Olin sairas, siksi jäin kotiin.", "therefore I stayed"},
};

// "enkä", "etkä" and "eikä" before a verb of can are "and" and a denial
// of their own; after a past of saying the second verb is in the past too.
const SentenceRow kAndNotRows[] = {
    {"enkä after a comma", "Olin väsynyt, enkä lähtenyt ulos.", "I was tired, and I did not go out."},
    {"etkä after a denial", "Et soittanut etkä kirjoittanut.", "and you did not write."},
    {"eikä before voi", "Hän on sairas eikä voi tulla.", "He is ill and cannot come."},
    {"and could after a past of saying", "Hän sanoi, että hän on sairas eikä voi tulla.",
     "He said that he was ill and could not come."},
};

TEST_F(TwoClausesOrder, AndNotOfOneSubject) { ExpectSentences(kAndNotRows, Direction::kFinnishToEnglish, Expect::kPart); }

TEST_F(TwoClausesOrder, AClauseBesideAnotherWithAComma) {
  ExpectSentences(kBesideRows, Direction::kFinnishToEnglish, Expect::kPart);
}

}  // namespace
}  // namespace parlento
