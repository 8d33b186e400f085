// Word choice on the real data of the build: the English a Finnish verb
// takes alone or with its object noun, the sense a form selects, and fixed
// expressions that are a whole sentence. Each row names the rule that must
// fire; where the rest of the sentence is other stages' work (articles), the
// row checks the part the rule makes.
#include <gtest/gtest.h>

#include "engine/translate_api.h"
#include "tests/support/real_data.h"

namespace parlento {
namespace {

using namespace test_support;

class WordChoice : public WithRealData {};

// A verb with nothing but words of time after it takes its sense alone; a
// goal or an object keeps the other.
const SentenceRow kVerbAlone[] = {
    {"lähteä alone: leave", "Meidän bussi lähtee pian.", "Our bus will leave soon.", "fi.fixed.government", "7"},
    {"lähteä alone, in the past", "Juna lähti ajoissa.", "The train left on time.", "fi.fixed.government", "7"},
    {"the hour after kello is a word of time", "Bussi lähtee kello seitsemän.", "The bus leaves at seven.",
     "fi.fixed.government", "7"},
    {"the time after ennen is a word of time", "Hän lähti ennen meitä.", "He left before us.", "fi.fixed.government",
     "7"},
    {"muuttaa alone: move", "Muutan ensi vuonna.", "I am moving next year.", "fi.fixed.government", "7"},
    {"muuttaa with a goal: move to", "Muutimme kaupunkiin.", "We moved to the city."},
    {"lähteä with a goal keeps go", "Lähden kotiin.", "I go home."},
    {"muuttaa with an object keeps change", "Muutin mieleni.", "I changed my mind."},
    {"the passive first in a sentence keeps let's go", "Lähdetään!", "Let's go!"},
};

TEST_F(WordChoice, AVerbAloneTakesItsSenseAlone) { ExpectSentences(kVerbAlone); }

// A verb and its object noun that take other English together.
const SentenceRow kCollocations[] = {
    {"katsoa with a film: watch", "Katsoin elokuvan eilen.", "I watched", "fi.fixed.government", "6"},
    {"katsoa with television, in the partitive: watch, no 'at'", "Katsomme televisiota.", "We watch ",
     "fi.fixed.government", "6"},
    {"kysyä with tie: the way", "Kysyin tietä.", "I asked the way.", "fi.fixed.government", "6"},
    {"näyttää with tie after the receiver: show the way", "Näytä minulle tie.", "Show me the way.",
     "fi.fixed.government", "6"},
    {"soittaa with an instrument: play", "Soitan pianoa.", "I play the piano.", "fi.fixed.government", "6"},
    {"tehdä with a decision: make", "Teimme päätöksen.", "We made", "fi.fixed.government", "6"},
    {"an adjective of the object between: make", "Teimme hyvän päätöksen.", "We made", "fi.fixed.government", "6"},
    {"an object in -een of a noun in -e: make", "Hän teki virheen.", "He made", "fi.fixed.government", "6"},
    {"a question form of the verb: play", "Soitatko kitaraa?", "Do you play the guitar?", "fi.fixed.government", "6"},
    {"the verb after the question's auxiliary, not the auxiliary", "Teitkö päätöksen?", "Did you make ",
     "fi.fixed.government", "6"},
    {"a goal in the illative keeps its verb's preposition", "Hän siirtyi uuteen työhön.", "moved to ",
     "fi.fixed.government", "6"},
    {"työ got: a job", "Sain uuden työn.", "I got a new job."},
    {"a receiver left bare by the government is no phrase the object goes before", "Hän kysyi minulta tietä.",
     "He asked me "},
    {"pitää with tauko: take a break", "Pidimme tauon kello kaksi.", "We took a break at two.", "fi.fixed.government", "6"},
    {"the spoken we-form keeps its let's", "Tehdään päätös.", "Let's make ", "fi.fixed.government", "6"},
    {"katsoa with a person keeps look at", "Hän katsoi meitä.", "He looked at us."},
    {"soittaa with a receiver keeps call", "Soitan sinulle huomenna.", "I will call you tomorrow."},
};

TEST_F(WordChoice, AVerbAndItsObjectTakeTheirEnglishTogether) { ExpectSentences(kCollocations, Direction::kFinnishToEnglish, Expect::kPart); }

// Forms and expressions that choose a sense of their own.
const SentenceRow kSenses[] = {
    {"a past of maata reaches the verb, not the noun's form held whole", "Hän makasi sängyssä.", "He lay in bed.",
     "lexicon.lookup", "sense.2b"},
    {"a present of maata", "Koira makaa lattialla.", "The dog lies on the floor.", "lexicon.lookup", "sense.2b"},
    {"the partitive maata itself stays the noun", "Viisi maata osallistui.", "Five countries participated."},
    {"a one-word sentence that is an expression: a goodbye", "Nähdään!", "See you!", "perword.open", "3a"},
    {"a passive after an opening word and a comma: let's", "Hyvä, aloitetaan.", "Good, let's start.",
     "fi.analysis.entry", "P1h"},
    {"a question the expression made keeps its own verb", "Oletko samaa mieltä?", "Do you agree?"},
    {"samaa mieltä after another form of olla", "Hän on samaa mieltä.", "He is of the same opinion."},
    {"an olla question without an expression still takes be", "Olivatko he kotona?", "Were they at home?"},
    {"ajoissa: on time", "Kaikki tulivat ajoissa.", "Everyone came on time."},
    {"a negative form held whole governs as its verb: care about", "En välitä hänestä.", "I do not care about him."},
    {"siitä governed: talk about it", "Älä puhu siitä.", "Don't talk about it."},
    {"an expression longer than the one in it", "Älä välitä siitä.", "Don't worry about it."},
    {"a receiver left bare by the government is no possessive", "Kerro minulle siitä.", "Tell me about it."},
};

TEST_F(WordChoice, AFormOrAnExpressionChoosesItsSense) { ExpectSentences(kSenses); }

// A possessive suffix, a genitive or a capital chooses between the senses of
// a family word, "mukaan", "koko" and "pari"; without it the word keeps its
// first sense.
const SentenceRow kContextSenses[] = {
    {"poika with a possessive suffix: son", "Poikani asuu Oulussa.", "My son lives in Oulu.", "fi-en.stage01.prep",
     "8a"},
    {"a possessive suffix in a case: to my son", "Annoin pojalleni kirjan.", "I gave my son", "fi-en.stage01.prep",
     "8a"},
    {"mies (stem miehe) with a possessive suffix: husband", "Mieheni on kotona.", "My husband is at home.",
     "fi-en.stage01.prep", "8a"},
    {"vanhempi with a possessive suffix: parents", "Soitin vanhemmilleni.", "I called my parents.",
     "fi-en.stage01.prep", "8a"},
    {"a possessive suffix before a plural verb: a plural", "Ystäväni asuvat Turussa.", "My friends live in Turku.",
     "fi-en.stage01.prep", "8v"},
    {"before a singular verb: the singular", "Lapseni on sairas.", "My child is ill."},
    {"after ja the plural verb is the pair's", "Siskoni ja veljeni ovat täällä.", "My sister and brother are here."},
    {"poika alone stays boy", "Poika on pihalla.", "The boy is in the yard."},
    {"mies alone stays man", "Mies tuli kotiin.", "The man came home."},
    {"mukaan after a verb: along", "Tuletko mukaan?", "along?", "fi-en.stage01.A", "8d"},
    {"mukaan after an object: along, with the one who takes it", "Ota sateenvarjo mukaan.", "Take the umbrella with you.", "fi-en.stage01.A", "8d"},
    {"mukaan after a genitive stays according to", "Poliisin mukaan hän lähti.", "According to the police, he left."},
    {"koko before a noun: the whole", "Söin koko kakun.", "I ate the whole cake."},
    {"koko before a possessive suffix: his whole", "Hän myi koko talonsa.", "He sold his whole house."},
    {"pari before a partitive: a couple of", "Odota pari minuuttia.", "Wait a couple of minutes."},
    {"pari as a noun stays a couple", "He ovat kaunis pari.", "They are a beautiful couple."},
    {"a name opening the sentence in a local case keeps its capital, no article", "Intiassa on kuuma.",
     "in India."},
    {"a common noun there keeps its article", "Talossa on kuuma.", "in the house."},
};

TEST_F(WordChoice, TheContextChoosesTheSenseOfAWord) {
  ExpectSentences(kContextSenses, Direction::kFinnishToEnglish, Expect::kPart);
}

// A pronoun in the partitive before a comparative, and "as many ... as".
const SentenceRow kComparisons[] = {
    {"a partitive pronoun before the comparative: than", "Hän on minua vanhempi.", "He is older than me."},
    {"the chain's subject form of the pronoun", "Olemme heitä nopeampia.", "We are faster than them."},
    {"a comma after the comparative stays after the pronoun", "Hän on minua vanhempi, mutta pienempi.",
     "He is older than me, but smaller."},
    {"niin monta ... kuin", "Minulla on niin monta kirjaa kuin sinulla.", "I have as many books as you."},
    {"yhtä monta ... kuin", "Minulla on yhtä monta kirjaa kuin sinulla.", "I have as many books as you."},
    {"yhtä paljon ... kuin with a pronoun of the adessive", "Hänellä on yhtä paljon rahaa kuin minulla.",
     "He has as much money as me."},
    {"a comparative without a pronoun before it is left alone", "Kesä on lämpimämpi kuin talvi.", "warmer than winter."},
};

TEST_F(WordChoice, ComparisonsTakeThanAndAs) { ExpectSentences(kComparisons, Direction::kFinnishToEnglish, Expect::kPart); }

// The superlative of an adverb, "mahdollisimman" as "as ... as possible",
// and words whose look-up found a rare sense before the everyday one.
const SentenceRow kAdverbsAndRareSenses[] = {
    {"the superlative of an adverb", "Kuka juoksi nopeimmin?", "Who ran fastest?"},
    {"the superlative of an adverb in -ly", "Hän ajoi varovaisimmin.", "He drove most carefully."},
    {"useimmin: most often", "Käyn useimmin kaupassa lauantaisin.", "most often"},
    {"a superlative of -nen", "Se oli varovaisin vastaus.", "It was the most careful answer."},
    {"mahdollisimman with an adverb", "Tule mahdollisimman pian.", "Come as soon as possible."},
    {"as soon as possible stays whole before a time", "Teidän pitäisi käydä lääkärissä mahdollisimman pian.",
     "You should go to the doctor as soon as possible."},
    {"mahdollisimman with an adjective", "Se on mahdollisimman halpa.", "It is as cheap as possible."},
    {"mahdollisimman before a noun", "Ostimme mahdollisimman halvan auton.", "We bought the cheapest possible car."},
    {"the order of juosta", "Juokse kotiin.", "Run home."},
    {"olkaa is the order to more than one", "Olkaa varovaisia!", "Be careful!"},
    {"kiltti before a plural noun is kind", "Kiltit lapset leikkivät.", "Kind children play."},
    {"a word of three syllables in -ble compares with most", "Mikä on kauhein asia?", "What is the most terrible thing?"},
    {"an hour before aikaan is about that time", "Tulen kotiin kuuden aikaan.", "at about six."},
    {"so after kello", "Tapaamme kello kolmen aikaan.", "We meet at about three."},
    {"pilvistä of the weather is cloudy", "Tänään on pilvistä.", "It is cloudy today."},
    {"a light snow", "Huomenna satelee lunta.", "It will snow a little tomorrow."},
    {"two words of weather joined by ja", "Huomenna on pilvistä ja tuulista.", "It will be cloudy and windy tomorrow."},
    {"the price before what it is paid for", "Maksoin kengistä sata euroa.", "I paid a hundred euros for the shoes."},
    {"a price in digits", "Hän maksoi lipusta 12 euroa.", "He paid 12 euros for the ticket."},
    {"the order after please", "Ole hyvä ja sulje ovi.", "Please close the door."},
    {"the order after please keeps its base form", "Ole hyvä ja avaa ikkuna.", "Please open the window."},
    {"ole kiltti ja is please", "Ole kiltti ja lopeta laulaminen.", "Please stop singing."},
};

TEST_F(WordChoice, AdverbsAndTheEverydaySense) {
  ExpectSentences(kAdverbsAndRareSenses, Direction::kFinnishToEnglish, Expect::kPart);
}

// A case chooses the English preposition and article of its noun: a vehicle
// in the adessive is the means, a unit of time in the inessive after a count
// is how often, the abessive is "without", an illative before a possessive
// suffix is "to"; where the count or the case is missing, the noun keeps its
// own reading.
const SentenceRow kCasesOfNouns[] = {
    {"a vehicle after a verb that asks for by", "Matkustan junalla.", "I travel by train.", "fi.fixed.government", "2"},
    {"a vehicle after a place phrase", "Menemme Tallinnaan laivalla.", "to Tallinn by ship.", "fi-en.stage09.numerals",
     "31a"},
    {"the inessive of a vehicle stays inside it", "Istuin bussissa.", "I sat on the bus."},
    {"a day after a count: how often", "Syön kaksi omenaa päivässä.", "I eat two apples a day."},
    {"a week after kerran, where the verb asks for the inessive", "Käyn siellä kerran viikossa.", "once a week.",
     "fi.fixed.government", "5d"},
    {"a day after no count keeps its case", "Teen sen päivässä.", "in the day."},
    {"the abessive: without", "Hän lähti rahatta.", "without money.", "fi-en.stage01.A", "79a"},
    {"a partitive in -tta is no abessive", "Montako huonetta asunnossa on?", "room"},
    {"an illative before the suffix after the owner's pronoun", "Hän tuli minun talooni.", "He came to my house.",
     "fi.analysis.stage05", "B4a"},
    {"the illative with the suffix alone", "Tule kotiini.", "to my home"},
    {"a receiver after a word of time takes no to", "Soitin illalla äidille.", "I called mother in the evening.",
     "fi.fixed.government", "4a"},
    {"nor the article it lost with it", "Kerroin eilen pomolle.", "I told the boss yesterday.", "fi-en.stage01.A", "44n"},
    {"a receiver after its object keeps to", "Annoin sen hänelle.", "I gave it to him."},
    {"the one baked for right after the verb", "Leivoin hänelle kakun.", "I baked him a cake."},
};

TEST_F(WordChoice, ACaseChoosesThePrepositionOfItsNoun) {
  ExpectSentences(kCasesOfNouns, Direction::kFinnishToEnglish, Expect::kPart);
}

// Numbers and the articles of nouns that a number, a genitive or a receiver
// stands before.
const SentenceRow kNumbersAndArticles[] = {
    {"sata alone: a hundred, no of", "Se maksaa sata euroa.", "It costs a hundred euros."},
    {"satoja keeps hundreds of", "Satoja ihmisiä tuli.", "Hundreds of people came."},
    {"a numeral of two words is a number", "Se maksaa kaksisataa euroa.", "It costs two hundred euros."},
    {"a genitive before a noun in a local case: the", "Kissa on keittiön pöydällä.", "on the kitchen table."},
    {"the thing given after its receiver: a", "Lääkäri antoi minulle reseptin.", "gave me a "},
    {"a mass noun after the receiver takes none", "Hän antoi minulle rahaa.", "gave me money."},
    {"a unit alone before päässä: a kilometre away", "Koulu on kilometrin päässä.", "is a kilometre away."},
    {"a number before the unit: the plural", "Hän asuu kahden kilometrin päässä.", "two kilometres away."},
    {"an hour away", "Mökki on tunnin päässä.", "is an hour away."},
};

TEST_F(WordChoice, NumbersAndTheArticlesTheyDecide) {
  ExpectSentences(kNumbersAndArticles, Direction::kFinnishToEnglish, Expect::kPart);
}

// The subject opening a clause takes "the" as the sentence's first noun
// does: a count noun, and a plural or a mass said of one time; a plural or a
// mass said in general, and two nouns joined by "ja", take none.
const SentenceRow kClauseSubjects[] = {
    {"after mutta: a count noun", "Odotin pitkään, mutta bussi ei tullut.", "but the bus did not come.",
     "fi-en.stage01.A", "44f"},
    {"after koska: a mass of one time", "Emme syöneet, koska keitto oli kylmää.", "because the soup was cold.",
     "fi-en.stage01.A", "44f"},
    {"after että: a plural of one time", "Hän sanoi, että kengät olivat liian pienet.",
     "that the shoes were too small.", "fi-en.stage01.A", "44f"},
    {"after a comma and ja: the clauses stay apart", "Söimme ravintolassa, ja ruoka oli hyvää.",
     "restaurant, and the food was good.", "fi-en.stage01.A", "44f"},
    {"opening the sentence: a plural of one time", "Kengät olivat kalliita.", "The shoes were expensive.",
     "fi-en.stage02.names", "13c"},
    {"the weather", "Sää on kaunis tänään.", "The weather is beautiful today."},
    {"a plural in the present is said in general", "Pidän Suomesta, koska ihmiset ovat ystävällisiä.",
     "because people are kind."},
    {"a mass in the present is said in general", "Maito on terveellistä.", "Milk is healthy."},
    {"ja between two nouns joins them", "Isä ja äiti tulivat.", "Father and mother came."},
    {"an owner's suffix after että: the owner after that", "Lääkäri sanoi, että isäni on terve.",
     "said that my father "},
};

TEST_F(WordChoice, TheSubjectOpeningAClauseTakesItsArticle) {
  ExpectSentences(kClauseSubjects, Direction::kFinnishToEnglish, Expect::kPart);
}

// A place opening the sentence before "on": "there is" and the place after
// the thing, with an owner's suffix, after a postposition, before a second
// clause; a distance to a place; an age after "be".
const SentenceRow kPlacesDistancesAges[] = {
    {"a local case with an owner's suffix", "Keittiössäni on uusi jääkaappi.", "There is a new fridge in my kitchen."},
    {"a genitive and a postposition", "Talon takana on metsä.", "There is a forest behind the house."},
    {"a second clause stays after the place", "Huoneessamme on iso ikkuna, mutta se on pieni.",
     "There is a big window in our room, but it is small."},
    {"the distance to a place", "Kauppaan on kilometri.", "It is a kilometre to the shop."},
    {"the time it takes to a place", "Kouluun on viisi minuuttia.", "It is five minutes to school."},
    {"an age after be", "Poikani on kymmenenvuotias.", "My son is ten years old."},
    {"one year old", "Vauva on yksivuotias.", "The baby is one year old."},
};

TEST_F(WordChoice, PlacesDistancesAndAges) { ExpectSentences(kPlacesDistancesAges); }

// The articles of noun phrases: a compound the dictionary glosses in two
// words takes the article a one-word noun takes, as a subject and as a place;
// a compound of a mass noun keeps none.
const SentenceRow kNounPhraseArticles[] = {
    {"a compound subject", "Pesukone on rikki.", "The washing machine is broken."},
    {"a compound place", "Hän istui olohuoneessa.", "He sat in the living room."},
    {"a compound subject of a second clause", "Hotellihuone oli pieni, mutta sänky oli mukava.",
     "The hotel room was small, but the bed was nice."},
    {"a compound of a mass noun takes none", "Appelsiinimehu on terveellistä.", "Orange juice is healthy."},
    {"a compound subject after mutta", "Koulu on lähellä, mutta rautatieasema on kaukana.",
     "but the railway station is far away."},
    {"a plural said to be on a genitive's place", "Avaimet ovat keittiön pöydällä.", "The keys are on the kitchen table."},
    {"ja after a comma opens a clause after a place", "Kirja on pöydällä, ja lompakko on laukussa.",
     "The book is on the table, and the wallet is in the bag."},
    {"the main clause after a clause opening the sentence", "Kun tulin kauppaan, leipä oli jo loppunut.",
     ", the bread had"},
    {"the same after a word of its own", "Kun tulin kotiin, lapset olivat jo syöneet.",
     "When I came home, the children had already eaten."},
};

TEST_F(WordChoice, NounPhrasesTakeTheirArticles) {
  ExpectSentences(kNounPhraseArticles, Direction::kFinnishToEnglish, Expect::kPart);
}

// The first sense gives way where the sentence says another: a person is
// ill, a body part sore; a weak-grade form of "matto" is the carpet's, the
// worm's is "madolla"; "liput" after a verb are tickets; a supply runs out,
// an event ends; "ilma" with a word of the weather is the weather; "tunti"
// of a school subject is a lesson. Beside each, a row where the first
// sense stays.
const SentenceRow kSensesBySentence[] = {
    {"kipeä of a person: ill", "Olen ollut kipeä koko viikon.", "I have been ill all week."},
    {"kipeä of the verb's own subject", "Olin kipeä.", "I was ill."},
    {"kipeä of a body part stays sore", "Kurkku on kipeä.", "is sore."},
    {"matolla: the carpet", "Koira makaa matolla.", "on the carpet.", "lexicon.lookup", "special.doubled"},
    {"madon stays the worm", "Lintu söi madon.", "ate a worm."},
    {"liput after a verb: tickets", "Ostin liput konserttiin.", "I bought the tickets"},
    {"liput after a capitalised name stays flags", "Suomen liput", "flags"},
    {"kukkia after a verb: flowers", "Äiti osti kukkia.", "flowers."},
    {"the verb's other forms: bloom", "Puut kukkivat keväällä.", "Trees bloom in spring."},
    {"a supply runs out", "Maito on loppunut.", "has run out."},
    {"an event ends", "Kokous loppui kahdelta.", "The meeting finished at two."},
    {"ilma with a word of the weather", "Ilma on kylmä.", "The weather is cold."},
    {"tunti of a school subject: a lesson", "Englannin tunti alkaa yhdeksältä.", "The English lesson begins"},
    {"tunti of time stays an hour", "Odotin tunnin.", "I waited for an hour."},
    {"kova of a cough: bad", "Minulla on kova yskä.", "I have a bad cough."},
    {"kova of a nut stays hard", "Tämä on kova pähkinä.", "This is a hard nut."},
    {"an hour in the ablative leaves a verb alone", "Juna lähtee kymmeneltä.", "The train leaves at ten.",
     "fi.fixed.government", "7"},
    {"käydä in a place: go to it", "Kävin eilen kaupassa.", "I went to the shop yesterday."},
    {"its perfect: been to a country", "Oletko koskaan käynyt Italiassa?", "Have you ever been to Italy?"},
    {"an illness in the inessive is had", "Olin flunssassa viikon.", "I had a cold for a week."},
    {"the cold of the weather stays", "Olin ulkona kylmässä.", "I was outside in the cold."},
    {"heard from the radio: on the radio", "Kuulin sen radiosta.", "I heard it on the radio."},
    {"talked of the radio stays about", "Puhuimme radiosta.", "talked about"},
    {"it blows hard: very windy", "Ulkona tuulee kovaa.", "It is very windy outside."},
};

TEST_F(WordChoice, TheSentenceChoosesTheSenseOfACommonWord) {
  ExpectSentences(kSensesBySentence, Direction::kFinnishToEnglish, Expect::kPart);
}

// English: a word after a noun and "and" that ends the list is a noun; an
// adjective with an adverb's sense after a verb; a thing left is "jättää".
const SentenceRow kEnglishSensesBySentence[] = {
    {"milk ending a list of nouns", "We need eggs and milk.", "munia ja mait", "en-fi.transfer.cut", "9b"},
    {"a verb after and stays a verb", "He opened the door and smiled.", "ja hymyili."},
    {"hard after a verb: the adverb", "It rained hard.", "Satoi kovasti."},
    {"hard after a copula stays the adjective", "The test was hard.", "Testi oli vaikea."},
    {"a thing left behind", "I left my bag on the bus.", "Jätin laukkuni"},
    {"a place left stays lähteä", "I left home at eight.", "Lähdin"},
    {"go shopping", "We went shopping on Saturday.", "Kävimme ostoksilla lauantaina."},
};

TEST_F(WordChoice, TheSentenceChoosesTheSenseOfACommonEnglishWord) {
  ExpectSentences(kEnglishSensesBySentence, Direction::kEnglishToFinnish, Expect::kPart);
}
// Prepositions and postpositions of everyday places and times: a count noun
// after a preposition that takes the partitive, "toisella puolella" after a
// genitive and alone, "toinen" before a floor, "asti" after a number.
const SentenceRow kPrepositionsAndPostpositions[] = {
    {"near: the one place", "Kirjasto on lähellä asemaa.", "The library is near the station."},
    {"without: any one", "Hän lähti ulos ilman takkia.", "He went out without a coat."},
    {"without: a mass noun takes none", "Juon kahvia ilman sokeria.", "I drink coffee without sugar."},
    {"without: a partitive plural is plural", "Hän tuli ilman lapsia.", "He came without children."},
    {"the other side after a genitive", "Apteekki on kadun toisella puolella.", "The pharmacy is across the street."},
    {"the other side alone", "Hän asuu toisella puolella.", "He lives on the other side."},
    {"the other side opening a place clause", "Järven toisella puolella on metsä.",
     "There is a forest across the lake."},
    {"the second floor", "Lääkärin huone on toisessa kerroksessa.", "The doctor's room is on the second floor."},
    {"until a number the analysis reads well", "Kauppa on auki yhdeksään asti.", "The shop is open until nine."},
    {"until a number read as another word", "Odotin viiteen asti.", "I waited until five."},
    {"a number of tens and units counts its noun", "Luokassamme on kaksikymmentäviisi oppilasta.",
     "There are twenty-five pupils in our class."},
    {"a number of tens and units takes no article", "Bussissa oli neljäkymmentäkolme ihmistä.",
     "There were forty-three people on the bus."},
    {"a number after the one given to", "Anna minulle kaksi omenaa.", "Give me two apples."},
    {"an adjective after the one given to", "Anna minulle iso kuppi.", "Give me a big cup."},
    {"an owner before an adjective keeps it", "Hänen uusi autonsa on punainen.", "His new car is red."},
};

TEST_F(WordChoice, PrepositionsAndPostpositionsOfPlacesAndTimes) { ExpectSentences(kPrepositionsAndPostpositions); }

// The places of a house said without a preposition, and the thing taken or
// got before the place it came from. Rows where the order must stay: a
// partitive the chain puts first itself, a place with no thing after it.
const SentenceRow kPlacesOfTheHouseAndSources[] = {
    {"next door opening the sentence: the subject goes first", "Naapurissa asuu vanha mies.",
     "An old man lives next door.", "fi-en.stage01.A", "74b"},
    {"upstairs later in the sentence", "Lapset leikkivät yläkerrassa.", "The children are playing upstairs."},
    {"downstairs opening a there-sentence", "Alakerrassa on keittiö.", "There is a kitchen downstairs."},
    {"this before the place of a there-sentence", "Tässä huoneessa on kaksi ikkunaa.",
     "There are two windows in this room."},
    {"from downstairs", "Isä tuli alakerrasta.", "Father came from downstairs."},
    {"the thing got before the one it came from", "Sain äidiltäni kirjeen.", "I got a letter from my mother."},
    {"an adjective of the thing comes with it", "Ostin kaupasta uuden takin.", "I bought a new coat from the shop."},
    {"an amount and the partitive after it", "Ostin torilta kilon mansikoita.",
     "I bought a kilo of strawberries from the market."},
    {"the thing ends its clause before ja", "Otin hyllyltä kirjan ja luin sen.", "I took a book off the shelf and"},
    {"found on the street", "Löysin kadulta kymmenen euroa.", "I found ten euros on the street."},
    {"a partitive the chain already puts first", "Ostin kaupasta maitoa.", "I bought milk from the shop."},
    {"no thing after the place", "Lähdin Helsingistä eilen.", "I left Helsinki yesterday."},
    {"an elative a verb governs is no place", "Pidän tästä kirjasta.", "I like this book."},
    {"löysin is the past of löytää", "Löysin rahan.", "I found the money."},
    {"on holiday", "Olen lomalla kaksi viikkoa.", "I am on holiday for two weeks."},
    {"posti alone is the post office", "Posti on kiinni sunnuntaisin.", "The post office is closed on Sundays."},
    {"a letter comes in the post", "Lasku tuli postissa.", "The bill came in the post."},
    {"the doctor examines", "Lääkäri tutki kurkkuni.", "The doctor examined my throat."},
};

// Amounts and times: by how much, a span of hours, half an hour, an age;
// an adjective standing for its noun ("the old one"), "new" before a plural
// object.
const SentenceRow kAmountsAndAdjectivesAlone[] = {
    {"an amount before the comparative says by how much", "Hän on kaksi vuotta vanhempi.", "He is two years older.",
     "fi-en.stage01.D", "61c"},
    {"the amount with the one compared", "Hän on kolme vuotta vanhempi kuin minä.", "He is three years older than me."},
    {"a span of hours", "Kauppa on auki kahdeksasta kuuteen.", "The shop is open from eight to six."},
    {"a span of hours after a place", "Olen töissä yhdeksästä viiteen.", "I am at work from nine to five."},
    {"half an hour", "Juna oli puoli tuntia myöhässä.", "The train was half an hour late."},
    {"in half an hour, and lähteä alone leaves", "Juna lähtee puolen tunnin päästä.",
     "The train leaves in half an hour."},
    {"an age after be", "Tyttäreni on kuusivuotias.", "My daughter is six years old."},
    {"an age before its noun stays", "Hänellä on kuusivuotias tytär.", "He has a six-year-old daughter."},
    {"the old one after kuin", "Uusi auto on kalliimpi kuin vanha.", "The new car is more expensive than the old one."},
    {"the old ones opening a clause", "Ostin uudet kengät, koska vanhat olivat rikki.",
     "I bought new shoes because the old ones were broken."},
    {"a superlative alone takes the", "Minulla on kaksi veljeä, ja vanhin asuu Ruotsissa.",
     "I have two brothers, and the oldest lives in Sweden."},
    {"an owner after kuin is no adjective", "Tämä talo on isompi kuin meidän.", "This house is bigger than ours."},
    {"a noun after kuin keeps its own", "Juna on nopeampi kuin bussi.", "The train is faster than the bus."},
    {"new before a plural object: no the", "Ostin uudet kengät.", "I bought new shoes.", "fi-en.article-before-previous",
     "8e"},
    {"old before a plural object keeps the", "Myin vanhat kirjat.", "I sold the old books."},
};

// A word in -n between a verb and a noun in a local case: the verb's
// object, or the noun's owner; a person owner takes "'s"; numbers built of
// two parts count their noun.
const SentenceRow kObjectsOwnersAndNumbers[] = {
    {"the object after an adjective in -n", "Tapasin vanhan ystävän kaupassa.", "I met an old friend in the shop.",
     "fi-en.stage01.prep", "8b"},
    {"the object after a receiver, before a time", "Lähetin sinulle viestin aamulla.",
     "I sent you a message in the morning.", "fi-en.stage01.prep", "8b"},
    {"the object after hänelle", "Annoin hänelle kirjan koulussa.", "I gave him a book at school."},
    {"no object verb: the word is the owner", "Asun ystävän talossa.", "I live in the friend's house.",
     "fi-en.stage07.opening", "9a"},
    {"a person owner after be", "Kirja on opettajan pöydällä.", "The book is on the teacher's table.",
     "fi-en.stage04.pending-words", "25b3"},
    {"a family owner takes no article", "Olin isän autossa.", "I was in father's car.", "en.prepositional", "34d"},
    {"a thing owner keeps its compound", "Kirja on keittiön pöydällä.", "The book is on the kitchen table."},
    {"a numeral in -toista is no elative", "Tämä paita maksaa viisitoista euroa.", "This shirt costs fifteen euros."},
    {"hundreds count their noun", "Vuokra on kahdeksansataa euroa.", "The rent is eight hundred euros.",
     "fi-en.stage01.B", "36b"},
    {"thousands too", "Auto maksaa kaksituhatta euroa.", "The car costs two thousand euros."},
    {"one thing after counted ones takes a", "Huoneessa on kaksi sänkyä ja pöytä.",
     "There are two beds and a table in the room.", "fi-en.stage03.numbers", "6a"},
    {"a plural after and takes none", "Kissat ja koirat leikkivät.", "Cats and dogs play."},
};

// An owner in the adessive before "on": its possessive suffix, its plural,
// the article of the thing, and "long" of what one has.
const SentenceRow kOwnersWhoHave[] = {
    {"an owner with a possessive suffix has", "Ystävälläni on uusi auto.", "My friend has a new car.",
     "fi-en.stage05.first-words", "1h"},
    {"a plural thing takes no article", "Siskollani on pitkät hiukset.", "My sister has long hair."},
    {"long of a person after be is tall", "Hän on pitkä.", "He is tall."},
    {"lapsilla is a plural", "Lapsilla on nälkä.", "The children are hungry.", "fi.analysis.entry", "F19b"},
    {"the singular stays", "Lapsella on kuumetta.", "The child has a fever."},
    {"a noun owner takes the", "Naapurilla on koira.", "The neighbour has a dog."},
    {"a name takes none", "Pekalla on uusi puhelin.", "Pekka has a new phone."},
    {"one owner in -töllä has", "Tytöllä on punainen mekko.", "The girl has a red dress.", "fi.analysis.stage03", "I4a"},
};

// What one asks for with "kiitos"; the shore of a lake or the sea; half
// past the hour before.
const SentenceRow kRequestsShoresAndHalfHours[] = {
    {"a portion asked for takes a", "Kuppi teetä, kiitos.", "A cup of tea, please.", "fi-en.stage02.names", "13e"},
    {"a noun said of keeps the", "Opettaja on nuori.", "The teacher is young."},
    {"by the lake", "Meillä on mökki järven rannalla.", "We have a cottage by the lake."},
    {"half past the hour before", "Kokous alkaa puoli yhdeksältä.", "The meeting begins at half past eight."},
};

// "lippu" is a ticket but after a country's genitive; a name in a case of
// place after a common noun is where it goes; "police" is the force.
const SentenceRow kTicketsFlagsAndOfficers[] = {
    {"a ticket after a question word", "Paljonko lippu maksaa?", "How much does the ticket cost?"},
    {"a ticket to a town", "Yksi lippu Helsinkiin, kiitos.", "One ticket to Helsinki, please.", "en.names", "15a"},
    {"a ticket bought in a town", "Ostin lipun Helsingissä.", "I bought a ticket in Helsinki."},
    {"a country's flag", "Suomen lippu on kaunis.", "The flag of Finland is beautiful."},
    {"a title joins its name", "Presidentti Niinistö tuli Helsinkiin.", "President Niinistö came to Helsinki."},
    {"one of the police", "Veljeni on poliisi.", "My brother is a police officer."},
    {"the police as a whole", "Poliisi tuli paikalle.", "The police came to the place."},
    {"a police car stays", "Näin poliisiauton.", "I saw a police car."},
    {"a singular owner in -ss", "Pomoni huone on toisessa kerroksessa.", "My boss's room is on the second floor."},
};

TEST_F(WordChoice, TicketsFlagsAndOfficers) { ExpectSentences(kTicketsFlagsAndOfficers); }

// Two owners of one postposition each take their article; an age is turned;
// a noun after an opening time is the subject, after it.
const SentenceRow kBetweenAgesAndOpeningTimes[] = {
    {"between two owners", "Kahvila on postin ja apteekin välissä.", "The café is between the post office and the pharmacy.",
     "fi-en.stage03.genitives", "25c"},
    {"a mass noun keeps none", "Lounaan ja päivällisen välissä.", "Between the lunch and dinner."},
    {"an age turned, the time last", "Poikani täyttää huomenna kymmenen vuotta.", "My son turns ten tomorrow."},
    {"an age of tens and units", "Isoisä täyttää kahdeksankymmentäviisi vuotta.", "Grandfather turns eighty-five."},
    {"a form is filled in", "Täytä lomake.", "Fill in the form."},
    {"a time how long of tens and units", "Asuin siellä kaksikymmentäviisi vuotta.", "I lived there for twenty-five years."},
    {"a season before the subject", "Kesällä järvi on lämmin.", "In summer the lake is warm.", "fi-en.stage05.first-words", "1i"},
    {"a day before the subject", "Eilen kauppa oli kiinni.", "Yesterday the shop was closed.", "fi-en.stage01.A", "44f"},
    {"a verb after the time keeps its order", "Aamulla en ollut kotona.", "In the morning I was not at home."},
};

TEST_F(WordChoice, BetweenAgesAndOpeningTimes) { ExpectSentences(kBetweenAgesAndOpeningTimes); }

// Owners in the plural with their suffix, nouns plural in Finnish only, and
// the words of quantity before a plural or a mass.
const SentenceRow kPluralOwnersAndQuantities[] = {
    {"a plural owner in -ieni", "Vanhempieni talo on järven rannalla.", "My parents' house is by the lake."},
    {"a compound owner in -ieni", "Isovanhempieni koira on vanha.", "My grandparents' dog is old.",
     "fi.analysis.stage05", "B4b"},
    {"a plural owner in -jeni", "Siskojeni talo on iso.", "My sisters' house is big."},
    {"the children owned", "Lasteni koulu on lähellä.", "My children's school is near.", "fi.analysis.entry", "P1q"},
    {"a singular owner stays", "Siskoni talo on iso.", "My sister's house is big."},
    {"\"pieni\" is no plural", "Pieni talo on kaunis.", "The small house is beautiful."},
    {"a plural thing owned", "Äitini kengät ovat eteisessä.", "My mother's shoes are in the hall.",
     "fi-en.stage01.B", "6b"},
    {"a plural owner and a plural thing", "Poikieni pyörät ovat pihalla.", "My sons' bikes are in the yard."},
    {"a wedding is one", "Häät ovat kesäkuussa.", "The wedding is in June."},
    {"money in the past", "Rahat olivat pöydällä.", "The money was on the table."},
    {"the news", "Uutiset olivat hyviä.", "The news was good."},
    {"stairs stay plural", "Portaat ovat liukkaat.", "The stairs are slippery."},
    {"children stay plural", "Lapset ovat koulussa.", "The children are at school."},
    {"too many of a plural", "Kaupassa oli liikaa ihmisiä.", "There were too many people in the shop."},
    {"too much of a mass", "Keitossa on liikaa suolaa.", "There is too much salt in the soup.",
     "fi.analysis.entry", "C31a"},
    {"the verb of salting stays", "Hän suolaa keiton.", "He salts the soup."},
    {"too much with \"liian paljon\"", "Juon liian paljon kahvia.", "I drink too much coffee."},
    {"too many with \"liian paljon\"", "Liian paljon ihmisiä tuli.", "Too many people came."},
    {"few of a plural", "Juhlissa oli vähän vieraita.", "There were few guests at the party."},
    {"a little of a mass stays", "Minulla on vähän rahaa.", "I have a little money."},
    {"a little tired stays", "Olen vähän väsynyt.", "I am a little tired."},
    {"too little time", "Meillä on liian vähän aikaa.", "We have too little time."},
    {"too few of a plural", "Meillä on liian vähän tuoleja.", "We have too few chairs."},
    {"a number after the verb keeps its noun bare", "Hänellä on kaksi koiraa ja kissa.", "He has two dogs and a cat.",
     "fi-en.stage04.merges-agreement", "10c"},
};

TEST_F(WordChoice, PluralOwnersAndQuantities) { ExpectSentences(kPluralOwnersAndQuantities); }

// Prices, a place after the opening noun, "after school", and mass nouns
// after an adjective.
const SentenceRow kPricesPlacesAndMasses[] = {
    {"one euro", "Maito maksaa yhden euron.", "Milk costs one euro."},
    {"a price after a place phrase", "Lippu Turkuun maksaa kaksikymmentä euroa.",
     "The ticket to Turku costs twenty euros.", "fi-en.stage02.names", "13a"},
    {"plural tickets after a place phrase", "Liput Helsinkiin maksavat kymmenen euroa.",
     "Tickets to Helsinki cost ten euros."},
    {"too much of a price", "Se maksaa liian paljon.", "It costs too much."},
    {"a person pays", "Matti maksaa yhden euron.", "Matti pays one euro."},
    {"a trip to a town", "Matka Lontooseen kesti kaksi tuntia.", "The trip to London took two hours."},
    {"a title keeps its name", "Professori Virtanen on täällä.", "Professor Virtanen is here."},
    {"after school, opening", "Koulun jälkeen menen kotiin.", "After school, I go home.", "fi-en.stage03.genitives", "25d"},
    {"after school, last", "Menen kotiin koulun jälkeen.", "I go home after school.", "fi-en.stage03.genitives", "25d"},
    {"a house keeps its article", "Talon edessä on auto.", "There is a car in front of the house."},
    {"cold weather", "Pidän kylmästä säästä.", "I like cold weather.", "fi-en.article-before-previous", "3c"},
    {"hot coffee", "Juon kuumaa kahvia.", "I drink hot coffee."},
    {"the first time", "Tämä on ensimmäinen kerta.", "This is the first time."},
    {"a new car", "Ostin uuden auton.", "I bought a new car."},
    {"one who has not", "Matilla ei ole autoa.", "Matti does not have a car.", "fi-en.stage01.A", "44i"},
    {"a mass one has not", "Isällä ei ole aikaa.", "Father does not have time."},
    {"a thing that has not", "Talolla ei ole kattoa.", "The house does not have a roof.", "fi.case.possession", "A1a"},
    {"an owner of two English words", "Olohuoneen matto on uusi.", "The living room carpet is new.",
     "fi-en.stage02.names", "21c"},
    {"broken in the present", "Silmälasini ovat rikki.", "My glasses are broken.", "fi-en.stage01.A", "61a"},
    {"not broken", "Puhelin ei ole rikki.", "The phone is not broken."},
    {"at the garage", "Isäni auto on korjaamolla.", "My father's car is at the garage."},
    {"a there-sentence after a genitive and a place", "Keittiön pöydällä on kirjoja.",
     "There are books on the kitchen table."},
    {"nothing there", "Keittiön pöydällä ei ole mitään.", "There is nothing on the kitchen table."},
    {"a person's place", "Opettajan pöydällä on kirja.", "There is a book on the teacher's table.",
     "fi-en.stage06.prepositions", "15a"},
};

TEST_F(WordChoice, PricesPlacesAndMasses) { ExpectSentences(kPricesPlacesAndMasses); }

TEST_F(WordChoice, AmountsTimesAndAdjectivesStandingAlone) { ExpectSentences(kAmountsAndAdjectivesAlone); }

TEST_F(WordChoice, RequestsShoresAndHalfHours) { ExpectSentences(kRequestsShoresAndHalfHours); }

TEST_F(WordChoice, OwnersWhoHave) { ExpectSentences(kOwnersWhoHave); }

TEST_F(WordChoice, ObjectsOwnersAndNumbersBeforeTheirNoun) { ExpectSentences(kObjectsOwnersAndNumbers); }

TEST_F(WordChoice, PlacesOfTheHouseAndWhereAThingCameFrom) {
  ExpectSentences(kPlacesOfTheHouseAndSources, Direction::kFinnishToEnglish, Expect::kPart);
}

}  // namespace
}  // namespace parlento
