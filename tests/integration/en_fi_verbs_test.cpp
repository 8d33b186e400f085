// English verbs in Finnish on the real data: imperatives at the head of a
// sentence, object pronouns in the case their verb asks for. Each row names
// the behaviour it shows; a row that must stay as it is says so.
#include <gtest/gtest.h>

#include "tests/support/real_data.h"

namespace parlento {
namespace {

using namespace test_support;

const SentenceRow kImperatives[] = {
    // A first word before an object or a place word is the verb, in the
    // imperative: neither the noun ("Apu", "Vastaus"), the adjective
    // ("Auki") nor the participle of an irregular verb ("Tultu", "Luettu").
    {"noun-verb homograph before a pronoun", "Help me.", "Auta minua."},
    {"adjective-verb homograph before an article", "Open the door.", "Avaa ovi."},
    {"irregular verb before an article", "Read the book.", "Lue kirja."},
    // A noun subject before a verb keeps its noun reading.
    {"a noun before a verb stays a noun", "The door is open.", "Ovi on auki."},
    // A question's auxiliary is never taken for an imperative.
    {"auxiliary before a pronoun", "Can you help me?", "Voitko auttaa minua?"},
};

const SentenceRow kObjectPronouns[] = {
    // "help" asks for the partitive, "tell", "call" and "give" the person
    // in the allative; other verbs take the whole object, a negation the
    // partitive. "you" is never left in English.
    {"partitive verb, past", "He helped me.", "Hän auttoi minua."},
    {"partitive verb after will", "He will help you.", "Hän auttaa sinua."},
    {"allative verb after going to", "She is going to call you.", "Hän aikoo soittaa sinulle."},
    {"allative verb under a negation keeps the allative", "Don't call me.", "Älä soita minulle."},
    {"other verb: the whole object", "I saw him.", "Minä näin hänet."},
    {"other verb under a negation: the partitive", "I did not see him.", "Minä en nähnyt häntä."},
    // "you" before a verb is the subject of a clause of its own (", että" is
    // still missing).
    {"'you' before a verb stays a subject", "I know you are here.", "Tiedän sinä olet täällä."},
};

const SentenceRow kProgressives[] = {
    // The object of a verb in progress is partitive, with or without its
    // article; the simple past keeps the whole object.
    {"progressive with an article", "I am reading a book.", "Minä luen kirjaa."},
    {"progressive with a mass word", "He is drinking coffee.", "Hän juo kahvia."},
    {"simple past keeps the whole object", "I wrote a letter.", "Minä kirjoitin kirjeen."},
};

const SentenceRow kWhereTo[] = {
    // After a verb of going "here" and "there" are where one goes; after a
    // verb of putting "on" is where the thing goes. Elsewhere they stay
    // where a thing is.
    {"come here", "Come here.", "Tule tänne."},
    {"go there", "Go there.", "Mene sinne."},
    {"here after another verb", "I live here.", "Minä asun täällä."},
    {"put on: the allative", "Put the cup on the table.", "Pane kuppi pöydälle."},
    {"on without a verb of putting", "The book is on the table.", "Kirja on pöydällä."},
};

const SentenceRow kModals[] = {
    // "can" before a skill is "osata", elsewhere "voida"; "may" after
    // "you" gives leave ("saada"), after another subject it is a guess.
    {"can before a skill, negated", "I cannot swim.", "Minä en osaa uida."},
    {"can before another verb", "We can go tomorrow.", "Me voimme mennä huomenna."},
    {"may after you: leave", "You may go.", "Sinä saat mennä."},
    {"may after another subject: a guess", "She may come.", "Hän saattaa tulla."},
};

using EnFiVerbs = WithRealData;

TEST_F(EnFiVerbs, ImperativesOpenTheSentence) { ExpectSentences(kImperatives, Direction::kEnglishToFinnish); }

TEST_F(EnFiVerbs, ObjectPronounsTakeTheCaseOfTheirVerb) {
  ExpectSentences(kObjectPronouns, Direction::kEnglishToFinnish);
}

TEST_F(EnFiVerbs, ProgressivesTakeAPartitiveObject) { ExpectSentences(kProgressives, Direction::kEnglishToFinnish); }

TEST_F(EnFiVerbs, VerbsOfGoingAndPuttingGiveTheDirection) {
  ExpectSentences(kWhereTo, Direction::kEnglishToFinnish);
}

TEST_F(EnFiVerbs, ModalsBySense) { ExpectSentences(kModals, Direction::kEnglishToFinnish); }

}  // namespace
}  // namespace parlento
