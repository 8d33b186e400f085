// Verbs of one clause about routines, on the real data of the build: a
// denied verb held as one word after a word of time is finite, a day of
// the week goes after the places and objects as the other words of time
// do, "kenelle" asked with a lexical verb, the preposition a verb asks for
// before its partitive object, and the words right after a verb asked with
// "-ko", which are read as after the verb. Rows where the English must stay as it
// was stand beside the rows that changed.
#include <gtest/gtest.h>

#include "engine/translate_api.h"
#include "tests/support/real_data.h"

namespace parlento {
namespace {

using namespace test_support;

class VerbRoutine : public WithRealData {};

const SentenceRow kHeldDenialRows[] = {
    {"was not after yesterday", "Eilen en ollut kotona.", "Yesterday I was not at home."},
    {"cannot after now", "Nyt en voi puhua.", "Now I cannot speak."},
    {"of we", "Nyt emme voi auttaa.", "Now we cannot help."},
    {"of you", "Eilen et ollut kotona.", "Yesterday you were not at home."},
    {"after a word of habit", "Joskus en voi nukkua.", "Sometimes I cannot sleep."},
    {"a denial of two words, as before", "Eilen hän ei tullut.", "Yesterday he did not come."},
    {"the denial alone, as before", "En ollut kotona.", "I was not at home."},
};

TEST_F(VerbRoutine, DeniedVerbHeldAsOneWord) {
  ExpectSentences(kHeldDenialRows, Direction::kFinnishToEnglish, Expect::kWhole);
}

const SentenceRow kDayRows[] = {
    {"a day between the verb and its place", "Kävimme sunnuntaina museossa.", "We went to the museum on Sunday."},
    {"a day between the verb and its object", "Ostin maanantaina kirjan.", "I bought a book on Monday."},
    {"of olla", "Olen maanantaina töissä.", "I am at work on Monday."},
    {"a day that opens the sentence stays", "Maanantaina kauppa on kiinni.", "On Monday the shop is closed."},
    {"a day before a clock time stays", "Kokous on maanantaina kello kymmenen.", "The meeting is on Monday at ten."},
    {"a day and its part of the day", "Tulen lauantaina illalla.", "I will come on Saturday evening."},
    {"a day and its part before the place", "Menemme lauantaina illalla elokuviin.",
     "We are going to the cinema on Saturday evening."},
    {"a day and its part in a clause of jos", "Jos ehdit sunnuntaina aamulla, voisimme mennä torille.",
     "If you have time on Sunday morning, we could go to the market."},
    {"a day after but stays",
     "Kauppa on auki joka päivä, mutta sunnuntaina se sulkeutuu aikaisin.",
     "The shop is open every day, but on Sunday it closes early."},
};

TEST_F(VerbRoutine, DayOfTheWeekAfterThePlace) {
  ExpectSentences(kDayRows, Direction::kFinnishToEnglish, Expect::kWhole);
}

const SentenceRow kAskedAndGovernedRows[] = {
    {"kenelle with an object", "Kenelle annoit kirjan?", "Who did you give the book to?"},
    {"kenelle of a verb taking its person bare", "Kenelle soitit?", "Who did you call?"},
    {"kenelle in the present", "Kenelle kirjoitat?", "Who are you writing to?"},
    {"listening to a count noun", "Kuuntelin radiota.", "I listened to the radio."},
    {"listening to a mass noun, as before", "Kuuntelen musiikkia.", "I listen to music."},
    {"knowing keeps its object", "Tiedän vastauksen.", "I know the answer."},
};

TEST_F(VerbRoutine, AskedReceiverAndGovernedPartitive) {
  ExpectSentences(kAskedAndGovernedRows, Direction::kFinnishToEnglish, Expect::kWhole);
}

const SentenceRow kAskedVerbRows[] = {
    {"a goal after the asked verb takes its article", "Menetkö kauppaan?", "Are you going to the shop?"},
    {"of the past", "Menitkö kauppaan?", "Did you go to the shop?"},
    {"school keeps its phrase", "Menetkö kouluun?", "Are you going to school?"},
    {"a goal after menossa", "Olemme menossa kauppaan.", "We are going to the shop."},
    {"home after menossa, as before", "Olen menossa kotiin.", "I am going home."},
    {"the asked verb governs beyond its object", "Autatko minua läksyissä?", "Will you help me with the homework?"},
    {"as the statement does", "Autan sinua läksyissä.", "I help you with the homework."},
    {"an asked form of antaa is no name", "Annoitko hänelle rahaa?", "Did you give him money?"},
    {"sen alone after the asked verb", "Näetkö sen?", "Do you see it?"},
    {"sen before a word of time", "Näitkö sen eilen?", "Did you see it yesterday?"},
};

TEST_F(VerbRoutine, WordsAfterAnAskedVerb) {
  ExpectSentences(kAskedVerbRows, Direction::kFinnishToEnglish, Expect::kWhole);
}

const SentenceRow kGovernedRows[] = {
    {"the verb's ending names I: have stays", "Ehdin syödä.", "I have time to eat."},
    {"catching a vehicle, of he", "Hän ehti bussiin.", "He caught the bus."},
    {"kotoa is where one leaves", "Lähdin kotoa aikaisin.", "I left home early."},
    {"of moving away", "Muutin pois kotoa.", "I moved away from home."},
    {"of coming, as before", "Tulin suoraan kotoa.", "I came straight from home."},
    {"tähän is the thing touched", "Et saa koskea tähän.", "You may not touch this."},
    {"tuohon of an imperative", "Älä koske tuohon!", "Don't touch that!"},
    {"tähän is a place where one puts", "Laita se tähän.", "Put it here."},
};

TEST_F(VerbRoutine, CasesTheVerbGoverns) {
  ExpectSentences(kGovernedRows, Direction::kFinnishToEnglish, Expect::kWhole);
}

const SentenceRow kDeniedRows[] = {
    {"why with a noun subject denied", "Miksi bussi ei tullut?", "Why didn't the bus come?"},
    {"of olla", "Miksi kauppa ei ole auki?", "Why isn't the shop open?"},
    {"of a plural", "Miksi lapset eivät nuku?", "Why don't the children sleep?"},
    {"a name takes no article", "Miksi Matti ei soittanut?", "Why didn't Matti call?"},
    {"an owned subject", "Miksi veljesi ei tullut?", "Why didn't your brother come?"},
    {"a pronoun subject", "Miksi hän ei tullut?", "Why didn't he come?"},
    {"the person of the ending, as before", "Miksi et soittanut?", "Why didn't you call?"},
    {"never in the pluperfect", "Hän ei ollut koskaan nähnyt merta.", "He had never seen the sea."},
    {"not yet in the pluperfect", "En ollut vielä syönyt.", "I had not eaten yet."},
    {"of a plural", "Emme olleet vielä lähteneet.", "We had not left yet."},
    {"without the adverb, as before", "Hän ei ollut nähnyt merta.", "He had not seen the sea."},
    {"the thing of a denied passive perfect", "Autoa ei ole vielä korjattu.", "The car has not yet been fixed."},
    {"of paying", "Laskua ei ole maksettu.", "The bill has not been paid."},
    {"a mass noun stays bare", "Kahvia ei ole juotu.", "Coffee has not been drunk."},
    {"a state after ollut stays", "En ollut vielä kotona.", "I was not at home yet."},
};

TEST_F(VerbRoutine, DeniedQuestionsAndPluperfects) {
  ExpectSentences(kDeniedRows, Direction::kFinnishToEnglish, Expect::kWhole);
}

const SentenceRow kRequestAndPromiseRows[] = {
    {"a favour to the asker's thing", "Korjaatko pyöräni?", "Will you fix my bike?"},
    {"knowing the asker's thing is asked, as before", "Tunnetko veljeni?", "Do you know my brother?"},
    {"gladly before the object is liking", "Juon mielelläni kahvia.", "I like to drink coffee."},
    {"of we", "Syömme mielellämme kalaa.", "We like to eat fish."},
    {"gladly last is an offer, as before", "Autan mielelläni.", "I will gladly help."},
    {"coming along promised", "Tulen mukaan.", "I will come along."},
    {"after an answer word", "Joo, tulen mukaan.", "Yeah, I will come along."},
    {"a habit keeps the present", "Tulen aina mukaan.", "I always come along."},
};

TEST_F(VerbRoutine, RequestsAndPromises) {
  ExpectSentences(kRequestAndPromiseRows, Direction::kFinnishToEnglish, Expect::kWhole);
}

const SentenceRow kPassiveOfHabitRows[] = {
    {"a season before the passive", "Kesällä uidaan järvessä.", "In summer we swim in the lake."},
    {"a place", "Koulussa opitaan paljon.", "At school we learn a lot."},
    {"a feast", "Jouluna syödään kinkkua.", "At Christmas we eat ham."},
    {"a habit in -isin", "Sunnuntaisin nukutaan pitkään.", "On Sundays we sleep long."},
    {"a name of a place keeps people", "Suomessa juodaan paljon kahvia.", "In Finland people drink a lot of coffee."},
    {"here keeps the passive, as before", "Täällä puhutaan englantia.", "English is spoken here."},
    {"first in the sentence it proposes, as before", "Mennään kotiin.", "Let's go home."},
};

const SentenceRow kVehicleRows[] = {
    {"a train denied runs", "Junat eivät kulje tänään.", "Trains do not run today."},
    {"a bus of a habit", "Bussi kulkee joka päivä.", "The bus runs every day."},
    {"asked", "Kulkeeko bussi sunnuntaisin?", "Does the bus run on Sundays?"},
    {"with a goal it goes", "Juna kulkee Tampereelle.", "The train goes to Tampere."},
    {"with a manner it goes", "Juna kulki hitaasti.", "The train went slowly."},
    {"a person goes", "Hän kulkee töihin pyörällä.", "He goes to work by bike."},
};

TEST_F(VerbRoutine, VehicleRuns) {
  ExpectSentences(kVehicleRows, Direction::kFinnishToEnglish, Expect::kWhole);
}

TEST_F(VerbRoutine, PassiveOfHabit) {
  ExpectSentences(kPassiveOfHabitRows, Direction::kFinnishToEnglish, Expect::kWhole);
}

// A plural of people doing something is the group at hand, a plural of
// things stays general; a partitive with an owner's suffix that reads as
// another case is still the object its verb governs; what is read or eaten
// "loppuun" is finished; a feeling in the partitive is had; "kantaa" is
// carrying.
const SentenceRow kHobbyVerbRows[] = {
    {"a plural of people doing", "Pojat pelaavat jalkapalloa.", "The boys play football."},
    {"a plural of things, as before", "Hinnat nousevat.", "Prices rise."},
    {"a partitive read as an illative", "Odotin ystävääni.", "I waited for my friend."},
    {"a partitive read as an elative", "Odotan vastaustasi.", "I am waiting for your answer."},
    {"read to the end in the past", "Luin kirjan loppuun.", "I finished the book."},
    {"read to the end in the present", "Luen kirjan loppuun.", "I will finish the book."},
    {"a feeling now", "Minua huimaa.", "I feel dizzy."},
    {"a feeling in the past", "Häntä pelotti.", "He was scared."},
    {"carrying", "Kannoin laukun.", "I carried the bag."},
    {"the object before a place after hanging", "Ripustin takin naulaan.", "I hung a coat on the nail."},
    {"fetching a person", "Haen sinut kuudelta.", "I will pick you up at six."},
};

TEST_F(VerbRoutine, HobbyVerbs) {
  ExpectSentences(kHobbyVerbRows, Direction::kFinnishToEnglish, Expect::kWhole);
}

}  // namespace
}  // namespace parlento
