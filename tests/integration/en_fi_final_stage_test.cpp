// English sentences through the engine on the real data of the build, with
// the final English-to-Finnish rule stage at work on the dictionary glosses.
// The chain entry is still a stand-in that passes the word transfer's word
// through, so an English pronoun the chain would turn Finnish stays in
// English ("I"); each row names what the final stage contributes.
#include <gtest/gtest.h>

#include <string>

#include "engine/translate_api.h"
#include "tests/support/real_data.h"

namespace parlento {
namespace {

using namespace test_support;

class EnFiFinalStage : public test_support::WithRealData {};

const SentenceRow kRows[] = {
    // "i have" is one phrase of the dictionary: "minulla on" and the
    // object in the nominative.
    {"possession", "I have a car.", "Minulla on auto."},
    // A question with "do": the verb with -ko first, "do" gone. (The
    // language keeps the nominative and the capital of the English name.)
    {"question with do", "Do you speak Finnish?", "Puhutko suomea?"},
    {"question with did", "Did he come?", "Tuliko hän?"},
    {"possession question", "Do they have children?", "Onko heillä lapsia?"},
    // The going-to future: "we are" and "i am" are ready phrases of the
    // dictionary, "going" before "to" gives "aikoa"; the pronoun stays,
    // "aikoa" takes its person and the verb its first infinitive.
    {"going-to future", "We are going to eat.", "Aiomme syödä."},
    {"going-to with a new car", "I am going to buy a new car.", "Aion ostaa uuden auton."},
    {"going-to in the past", "They were going to leave.", "He aikoivat lähteä."},
    // "for" before a length of time goes; the noun takes the partitive.
    {"time span of hours", "I waited for two hours.", "Odotin kaksi tuntia."},
    // A number word before "years": "kaksi vuotta".
    {"time span of years", "He lived there two years ago.", "Hän asui siellä kaksi vuotta sitten."},
    // "does not": the negation verb of the subject's person in the slot of
    // "does", the verb in its connegative form (the first stage's
    // do-support rules).
    {"negation with do", "She does not know.", "Hän ei tiedä."},
    // A noun after a numeral: the partitive singular in the numeral's slot.
    {"numeral and noun", "I saw two houses.", "Näin kaksi taloa."},
    // "X's Y": the genitive of X joined with Y.
    {"English genitive", "John's car is red.", "Johnin auto on punainen."},
    // "with" before a capitalised word is the postposition "kanssa" after
    // the genitive of the name.
    {"postposition phrase", "She is with Maria.", "Hän on Marian kanssa."},
    // "Is" opening a sentence is "Onko", its capital kept; "are" takes the
    // person of the pronoun after it ("Oletko väsynyt?").
    {"question with is", "Is it big?", "Onko se iso?"},
    {"question with are", "Are they here?", "Ovatko he täällä?"},
    // After a modal the verb keeps its infinitive; "must" takes the
    // subject in the genitive.
    {"modal", "We can go tomorrow.", "Voimme mennä huomenna."},
    {"necessity", "We must leave now.", "Meidän täytyy lähteä nyt."},
    // A subject and its copula found as one phrase give way to an -ing verb,
    // which takes the subject's person.
    {"progressive", "They are writing letters.", "He kirjoittavat kirjeitä."},
    {"past progressive", "She was sleeping.", "Hän nukkui."},
    // Weather verbs stand without a subject.
    {"weather, progressive", "It is snowing.", "Sataa lunta."},
    {"weather, past", "It rained yesterday.", "Satoi eilen."},
    // "auttaa" in the past: "auttoi", "autoin"; its object is partitive.
    {"past of auttaa", "I helped him.", "Autoin häntä."},
    // "never" in the perfect: the auxiliary takes the negation.
    {"never in the perfect", "We have never eaten here.", "Emme ole koskaan syöneet täällä."},
    // "such a" before an adjective is "niin"; before a noun alone it stays.
    {"such a before an adjective", "It was such a beautiful day.", "Se oli niin kaunis päivä."},
    {"such a before a noun alone", "You have been such a disappointment to your mother.",
     "Olet ollut sellainen pettymys äidillesi."},
    // A time had that was good is fun had.
    {"a great time had", "We had a great time at the beach.", "Meillä oli todella hauskaa rannalla."},
    {"a good time to do a thing stays a time", "Now is a good time to leave.", "Nyt on hyvä aika lähteä."},
    // "left" after what one has, a denial or a number is what remains.
    {"any bread left after a denied have", "We don't have any bread left.", "Meillä ei ole leipää jäljellä."},
    {"a number left after there is", "There is one apple left.", "Jäljellä on yksi omena."},
    {"a perfect of leave stays", "He has already left.", "Hän on jo lähtenyt."},
    {"the past of leave after a number", "The two friends left.", "Kaksi ystävää lähti."},
    {"a denied thing had before a word of time", "We don't have bread today.", "Meillä ei ole leipää tänään."},
};

TEST_F(EnFiFinalStage, SentencesThroughTheRunner) {
  ExpectSentences(kRows, Direction::kEnglishToFinnish);
}

// A word that a look-up found in a sense no rule took stays in its slot; a
// later look-up of the same word writes over it and never beside it.
TEST_F(EnFiFinalStage, AWordFoundTwiceIsWrittenOnce) {
  const SentenceRow rows[] = {
      // ("come home", "run home", "walk home" are phrases of their own, with
      // "kotiin"; the word is written once all the same.)
      {"ready word found by a verb look-up, then again", "They ran home late.", "He juoksivat kotiin myöhään."},
      {"the same after a pronoun and a verb", "I will walk home at five.", "Kävelen kotiin viideltä."},
      {"a ready word after the copula", "This is right.", "Tämä on oikein."},
      {"a comma after the twice-found word", "When I walked home, everybody was sleeping.",
       "Kun kävelin kotiin, kaikki nukkuivat."},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish);
}

// A noun subject that has something takes the adessive, a place the
// inessive; a possessive suffix stays after the case; a perfect is left.
TEST_F(EnFiFinalStage, ANounThatHasSomething) {
  const SentenceRow rows[] = {
      {"a person, with a suffix", "My father has a new car.", "Isälläni on uusi auto."},
      {"a stem of its own before the suffix", "My brother has a dog.", "Veljelläni on koira."},
      {"a place", "The room has two windows.", "Huoneessa on kaksi ikkunaa."},
      {"a name, in the past", "John had a car.", "Johnilla oli auto."},
      {"a perfect is no possession", "The dog has eaten.", "Koira on syönyt."},
      {"hunger is had", "I am hungry.", "Minulla on nälkä."},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish);
}

// Weekdays and months in lower case; a verb's particle before a time word
// belongs to the time ("came in May"), elsewhere to the verb ("came in").
TEST_F(EnFiFinalStage, DatesAndTimes) {
  const SentenceRow rows[] = {
      {"a month after a verb with 'in'", "He came in May.", "Hän tuli toukokuussa."},
      {"the morning after a verb with 'in'", "She comes in the morning.", "Hän tulee aamulla."},
      {"the particle without a time word", "He came in.", "Hän tuli sisään."},
      {"a weekday after the copula", "The meeting is on Monday.", "Kokous on maanantaina."},
      {"the copula before a capitalised word", "Today is Tuesday.", "Tänään on tiistai."},
      {"a year after 'in'", "I was born in 1990.", "Synnyin vuonna 1990."},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish);
}

// A sentence of being opened by "there" puts the place at its end first.
TEST_F(EnFiFinalStage, ThereSentencesPutThePlaceFirst) {
  const SentenceRow rows[] = {
      {"a place on a surface", "There are five books on the table.", "Pöydällä on viisi kirjaa."},
      {"in the past", "There was a man at the door.", "Ovella oli mies."},
      {"no place", "There is a problem.", "On ongelma."},
      {"a place that ends its clause before a comma", "There is a cat in the garden, and a dog.",
       "Puutarhassa on kissa, ja koira."},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish);
}

// The plural that the English look-up finds through "-s" belongs to the word
// looked up: a verb in -s leaves the next noun singular, also in the next
// sentence.
TEST_F(EnFiFinalStage, AVerbInSLeavesTheNextNounSingular) {
  const SentenceRow rows[] = {
      {"next sentence", "He sleeps. The dog is black.", "Hän nukkuu. Koira on musta."},
      {"a noun in -s stays plural", "The dogs sleep.", "Koirat nukkuvat."},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish);
}

}  // namespace
}  // namespace parlento
