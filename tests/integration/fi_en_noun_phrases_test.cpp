// Finnish noun phrases through the engine on the real data: the article an
// object takes by its case (a partitive amount takes none, a plural in the
// nominative is the known ones), the owner's suffix on things owned in
// pairs, "kaikki" and "kaiken" alone, "toisen" before a measure, a
// postposition after its genitive before "on", and case forms the analysis
// must read as their own noun. Each row names the rule that must fire, where
// one does.
#include <gtest/gtest.h>

#include "tests/support/real_data.h"

namespace parlento {
namespace {

using namespace test_support;

class FiEnNounPhrases : public WithRealData {};

const SentenceRow kRows[] = {
    {"a partitive plural object with a word after it is an amount", "Istutin tomaatteja kasvihuoneeseen.",
     "I planted tomatoes in the greenhouse.", "fi-en.stage05.do-support", "17a"},
    {"so is one in -ita before a place", "Ostin omenoita torilta.", "I bought apples from the market.",
     "fi-en.stage02.dates", "12a"},
    {"so is one before a group of words", "Hän syö omenoita joka päivä.", "He eats apples every day.",
     "fi-en.stage04.postpositions", "40d"},
    {"under a negation the partitive object is the known one", "Älä unohda avaimia.", "Don't forget the keys."},
    {"a case the verb governs says the kind under a negation too", "En pidä sienistä.",
     "I do not like mushrooms.", "fi-en.stage02.clauses", "63a"},
    {"a plural object in the nominative after a -ko verb is the known ones", "Sammutitko valot?",
     "Did you turn off the lights?", "fi-en.stage01.A", "44o"},
    {"things owned in pairs with an owner's suffix are plural", "Unohdin avaimeni.", "I forgot my keys.",
     "perword.first", "31b"},
    {"another thing with an owner's suffix keeps its number", "Unohdin kirjani.", "I forgot my book."},
    {"toisen before a measure is one more", "Ottaisitko toisen kupin kahvia?",
     "Would you take another cup of coffee?", "fi-en.stage02.names", "16b"},
    {"kaikki before a singular on is everything", "Kaikki on valmista.", "Everything is ready.", "perword.open",
     "3h"},
    {"kaiken alone at the clause's end is everything", "Söin kaiken.", "I ate everything.", "perword.open", "3j"},
    {"a postposition after its genitive before on owns nothing", "Huoneen keskellä on pöytä.",
     "There is a table in the middle of the room."},
};

TEST_F(FiEnNounPhrases, ArticlesOwnersAndPronouns) { ExpectSentences(kRows); }

// The article of a noun with more than one word before it, the owner that
// opens a sentence before an adjective, and a superlative after a genitive.
const SentenceRow kModifiedNouns[] = {
    {"two adjectives take the article before them", "Pihalla on iso punainen kyltti.",
     "There is a big red sign in the yard.", "fi-en.stage01.A", "1i"},
    {"so do three", "Kaupungintalo on kaunis vanha punainen rakennus.",
     "The town hall is a beautiful old red building.", "fi-en.stage01.A", "1i"},
    {"an adjective and its of take none", "Huone on täynnä kukkia.", "The room is full of flowers."},
    {"a second thing after ja takes its own", "Eteisessä on peili ja vanha tuoli.",
     "There is a mirror and an old chair in the hall.", "fi-en.article-before-previous", "4e"},
    {"two adjectives of one thing share one", "Meillä on iso ja vanha talo.", "We have a big and old house."},
    {"an owner opening the sentence before an adjective takes the", "Naapurin uusi polkupyörä on kallis.",
     "The neighbour's new bicycle is expensive.", "fi-en.stage01.E", "61b"},
    {"a family word keeps none", "Isän uusi auto on punainen.", "Father's new car is red."},
    {"a name keeps none", "Matin uusi auto on punainen.", "Matti's new car is red."},
    {"a superlative after a genitive", "Tämä on kaupungin pienin talo.", "This is the smallest house in the city.",
     "perword.first", "30d"},
    {"an adjective asked of stays after how", "Kuinka vanhoja lapsenne olivat, kun muutitte Bostoniin?",
     "How old were your children when you moved to Boston?"},
    {"a mass noun owned after a plural adjective stays one", "Meidän on tuotava omat vetemme.",
     "We must bring our own water."},
};

TEST_F(FiEnNounPhrases, ModifiersOwnersAndSuperlatives) { ExpectSentences(kModifiedNouns); }

// Postpositions and cases read as English prepositions, and the words a
// neighbour in the sentence decides.
const SentenceRow kPlacesAndCases[] = {
    {"a demonstrative goes into the postposition's phrase", "Tarvitsen apua näiden laatikoiden kanssa.",
     "I need help with these boxes.", "fi-en.stage03.genitives", "25e"},
    {"aivan before a postposition is right", "Pysäkki on aivan talon edessä.",
     "The stop is right in front of the house.", "fi-en.stage03.genitives", "25f"},
    {"takan before a postposition is the fireplace's", "Koira nukkuu takan edessä.",
     "The dog is sleeping in front of the fireplace.", "perword.first", "20o"},
    {"what a thing is too heavy for", "Laukku oli liian painava lentokoneeseen.",
     "The bag was too heavy for the plane.", "fi-en.stage07.pending", "19d"},
    {"the whole of a month", "Olin siellä koko heinäkuun.", "I was there the whole of July.",
     "fi-en.stage06.pending_prepositions", "12a"},
    {"a balcony is a surface", "Parvekkeella on tuoli.", "There is a chair on the balcony.", "fi.case.adessive",
     "12a"},
    {"one writes on the board", "Kirjoita se taululle.", "Write it on the board."},
    {"a picture hangs on the wall", "Seinällä on taulu.", "There is a painting on the wall."},
    {"half price is one phrase", "Mekko oli tänään puoleen hintaan.", "The dress was at half price today."},
    {"a noun after a number, not a verb", "Pihalla on kaksi keinua.", "There are two swings in the yard.",
     "perword.first", "20n"},
    {"a plural owner of a state", "Lapsilla oli nälkä.", "The children were hungry."},
};

TEST_F(FiEnNounPhrases, PostpositionsCasesAndNeighbours) { ExpectSentences(kPlacesAndCases); }

// A comparative inside a noun phrase: in a local case it is the adjective's
// comparative with the case's preposition, never a verb's third infinitive;
// "more" and an adjective take the article a one-word comparative takes.
const SentenceRow kComparatives[] = {
    {"an inessive comparative is no third infinitive", "Hän asuu pienemmässä kaupungissa.",
     "He lives in a smaller city.", "perword.first", "30a"},
    {"an elative one", "Tulin pienemmästä kaupungista.", "from the smaller city"},
    {"an allative one", "Annoin sen nuoremmalle pojalle.", "I gave it to the younger boy."},
    {"a plural inessive one", "Asumme isommissa taloissa.", "We live in bigger houses."},
    {"an adessive one", "Kirja on korkeammalla hyllyllä.", "on the higher shelf"},
    {"more and an adjective before an object takes a", "Ostin kalliimman auton.", "I bought a more expensive car.",
     "fi-en.stage01.A", "1w"},
    {"so in a local case", "Asumme kalliimmassa talossa.", "We live in a more expensive house."},
    {"a word that compares by itself keeps none", "Haluan enemmän aikaa.", "I want more time."},
};

TEST_F(FiEnNounPhrases, ComparativesInTheirCases) {
  ExpectSentences(kComparatives, Direction::kFinnishToEnglish, Expect::kPart);
}

// The owner's suffix after a subject that opens the sentence.
const SentenceRow kOpeningOwners[] = {
    {"an animal's thing is its", "Koira söi ruokansa.", "The dog ate its food.", "fi-en.stage02.numbers", "11w"},
    {"a person's keeps the person's", "Poika luki kirjansa.", "The boy read his book."},
    {"the boys somewhere are known ones", "Pojat ovat vielä koulussa.", "The boys are still at school."},
    {"animals said in general take none", "Koirat ovat uskollisia.", "Dogs are faithful."},
};

TEST_F(FiEnNounPhrases, OwnersAfterTheOpeningSubject) { ExpectSentences(kOpeningOwners); }

// "Yksi" and a plural elative is one of them: the noun stays plural, the
// verb agrees with "one"; a plural stem that is the base form ("lapsi-")
// stays plural under an owner's suffix.
const SentenceRow kOneOfThem[] = {
    {"one of my friends", "Yksi ystävistäni on lääkäri.", "One of my friends is a doctor.", "forms.s.D", "15t"},
    {"the verb agrees with one", "Yksi veljistäni asuu Ruotsissa.", "One of my brothers lives in Sweden."},
    {"a plural stem under an owner's suffix", "Puhuin lapsilleni.", "I spoke to my children.",
     "fi.analysis.entry", "plural-stem"},
    {"... after one", "Yksi lapsistamme on koulussa.", "One of our children is at school."},
    {"the singular stays", "Puhuin lapselleni.", "I spoke to my child."},
};

TEST_F(FiEnNounPhrases, OneOfAPluralAndPluralStemsWithOwners) { ExpectSentences(kOneOfThem); }

// "seuraava" before its noun is "the next"; "ensi" of a time takes no
// article; "seuraavaksi" is the adverb.
const SentenceRow kNext[] = {
    {"the next bus", "Seuraava bussi lähtee kymmenen minuutin kuluttua.", "The next bus will leave in ten minutes."},
    {"the next day", "Hän tuli seuraavana päivänä.", "He came the next day."},
    {"next week takes none", "Tapaamme ensi viikon tiistaina.", "We will meet on Tuesday next week.",
     "en.article.slot", "5t"},
    {"the adverb", "Seuraavaksi menimme kotiin.", "Next we went home."},
};

TEST_F(FiEnNounPhrases, TheNextOneAndNextWeek) { ExpectSentences(kNext); }

// Case forms of a noun that other readings took: the part of the sentence
// the noun makes.
const SentenceRow kCaseForms[] = {
    {"vedessä after an adjective is water, no verb", "Pese villapaita kylmässä vedessä.", "cold water",
     "fi.analysis.entry", "A13"},
    {"järvestä after a verb is a lake, no reason", "Isoisä sai järvestä kolme ahventa.", "from the lake"},
    {"kuusi after a noun it numbers is six", "Bussi numero kuusi kulkee sairaalan ohi.", "number six",
     "lexicon.lookup", "sense.2.4a"},
    {"kuusi after a genitive is the tree", "Metsän reunalla kasvaa vanha kuusi.", "spruce"},
};

TEST_F(FiEnNounPhrases, CaseFormsReachTheirNoun) {
  ExpectSentences(kCaseForms, Direction::kFinnishToEnglish, Expect::kPart);
}

}  // namespace
}  // namespace parlento
