// Verbs of one clause about plans and doings, on the real data of the
// build: the passive question that offers to do something together, the
// perfect denied with "vielä", an activity under way after "still", "juuri"
// after a past, the verbs whose English depends on what they take ("nousta
// bussiin", "keittää kahvia", "laittaa ruokaa", "lainata"). Rows where the
// English must stay as it was stand beside the rows that changed.
#include <gtest/gtest.h>

#include "engine/translate_api.h"
#include "tests/support/real_data.h"

namespace parlento {
namespace {

using namespace test_support;

// An empty fixture: it adds nothing to WithRealData but gives the tests below their suite name.
// That name must stay unique in the test binary even though the class sits in an unnamed
// namespace, because googletest fails a test whose suite name is already used with another fixture
// class.
class VerbPlans : public WithRealData {};

// Each row holds a label, the Finnish input and the English expected for it. The two pastime
// questions differ only in where "huomenna" stands and must give the same English, "Shall we go
// swimming tomorrow?", so the time goes last whichever side of "uimaan" it came from. The final
// row has the same words as a statement: "we" comes from the ending of "Menemme", and the result
// is the progressive "We are going", not an offer.
const SentenceRow kSuggestionRows[] = {
    {"a passive question of going", "Mennäänkö elokuviin?", "Shall we go to the cinema?"},
    {"of going alone", "Mennäänkö?", "Shall we go?"},
    {"of leaving", "Lähdetäänkö kotiin?", "Shall we go home?"},
    {"of eating now", "Syödäänkö nyt?", "Shall we eat now?"},
    {"a pastime after a word of time", "Mennäänkö huomenna uimaan?", "Shall we go swimming tomorrow?"},
    {"a pastime before it", "Mennäänkö uimaan huomenna?", "Shall we go swimming tomorrow?"},
    {"a statement of a pastime and a time", "Menemme huomenna uimaan.", "We are going swimming tomorrow."},
};

TEST_F(VerbPlans, APassiveQuestionOffersToDoItTogether) {
  // The array takes its length from its rows and no count is passed, so a new case needs only a
  // new row. Under kPart a row may hold just a piece of the English.
  ExpectSentences(kSuggestionRows, Direction::kFinnishToEnglish, Expect::kPart);
}

const SentenceRow kTenseRows[] = {
    {"the perfect denied with vielä", "En ole vielä päättänyt.", "I have not decided yet."},
    {"of we, as before", "Emme ole vielä syöneet.", "We have not eaten yet."},
    {"an adjective after the denied copula stays", "En ole vielä valmis.", "I am not ready yet."},
    {"an activity after still", "Äiti nukkuu vielä.", "Mother is still sleeping."},
    {"of a plural", "Lapset nukkuvat vielä.", "The children are still sleeping."},
    {"juuri after a past", "Pesin juuri hiukseni.", "I just washed my hair."},
    {"juuri alone after a past", "Söin juuri.", "I just ate."},
};

TEST_F(VerbPlans, TenseAndTheAdverbsOfTheVerb) {
  // Whole sentences are asked for because the place of "yet", "still" and "just" is part of what
  // is tested; a fragment could match with the adverb misplaced or lost.
  ExpectSentences(kTenseRows, Direction::kFinnishToEnglish, Expect::kWhole);
}

// The same verb appears with different company, so a rule made too wide breaks a neighbouring row.
// "Nousta" is "got on" with a bus or train but "rose" with prices; "laittaa" is cooking with
// "ruokaa" but "puts" with a book; "lainata" is "borrow" until the receiver "minulle" turns it
// into "lend". "Laittaa ruokaa" also varies by tense: "cooked all evening" in the past, "is
// cooking" in the present.
const SentenceRow kConstructionRows[] = {
    {"nousta into a bus", "Nousimme väärään bussiin.", "We got on the wrong bus."},
    {"nousta into a train", "Nousin junaan.", "I got on the train."},
    {"nousta to a figure stays rise", "Hinnat nousivat.", "The prices rose."},
    {"laittaa ruokaa in the past", "Isä laittoi ruokaa koko illan.", "Father cooked all evening."},
    {"laittaa ruokaa under way", "Äiti laittaa ruokaa keittiössä.", "Mother is cooking in the kitchen."},
    {"laittaa of a thing stays put", "Äiti laittaa kirjan pöydälle.", "Mother puts a book on the table."},
    {"keittää kahvia", "Keitin kahvia.", "I made coffee."},
    {"lainata of a thing one gets", "Saanko lainata kynääsi?", "May I borrow your pen?"},
    {"lainata to someone", "Voisitko lainata minulle sateenvarjoa?", "Could you lend me "},
    {"nukkumaan after going", "Lapset menivät nukkumaan.", "The children went to bed."},
    {"greetings sent", "Sano terveisiä äidillesi.", "Say hello to your mother."},
    {"a pain asked for", "Missä sattuu?", "Where does it hurt?"},
    {"a workplace asked for", "Missä te olette töissä?", "Where do you work?"},
};

TEST_F(VerbPlans, AVerbsEnglishByWhatItTakes) {
  // This table needs kPart: the "lend" row stops after "Could you lend me ", leaving the English
  // for "sateenvarjoa" open, and could not pass as a whole sentence.
  ExpectSentences(kConstructionRows, Direction::kFinnishToEnglish, Expect::kPart);
}

// Requests and questions of the present: "Will you" for a favour, "more"
// after "Saisinko vielä", the question word "minne", a verb that is its own
// past, the conditional of "tuoda".
const SentenceRow kRequestRows[] = {
    {"a favour asked", "Autatko minua?", "Will you help me?"},
    {"a favour with a receiver", "Tuotko minulle lasin vettä?", "Will you bring me a glass of water?"},
    {"a verb of perceiving asks what is so", "Kuuletko minua?", "Do you hear me?"},
    {"a past asks what was done", "Autoitko häntä?", "Did you help him?"},
    {"one act done to a whole thing", "Suljetko ikkunan?", "Will you close the window?"},
    {"a thing in the partitive asks what is so", "Ostatko maitoa?", "Do you buy milk?"},
    {"saisinko vielä: more", "Saisinko vielä vähän maitoa?", "Could I have a little more milk?"},
    {"saisinko vielä of one thing", "Saisinko vielä palan kakkua?", "Could I have another piece of cake?"},
    {"minne and a progressive", "Minne olet menossa?", "Where are you going?"},
    {"cost is the present of maksaa", "Mitä kengät maksavat?", "What do the shoes cost?"},
    {"the conditional of tuoda", "Toisitko minulle lasin vettä?", "Would you bring me a glass of water?"},
    {"the conditional of voida, as before", "Voisitko auttaa?", "Could you help?"},
    {"let's go and do", "Mennään syömään.", "Let's go and eat."},
    {"a pastime, as before", "Mennään uimaan.", "Let's go swimming."},
};

// The opening word carries the meaning here. "Autatko minua?" asks a favour with "Will you", and
// its past "Autoitko" asks with "Did you". The object's case decides too: "ikkunan", a whole
// thing, gives "Will you close", while the partitive "maitoa" gives "Do you buy". One verb shows
// present against conditional: "Tuotko" is "Will you bring", "Toisitko" is "Would you bring".
TEST_F(VerbPlans, RequestsAndQuestionsOfThePresent) {
  ExpectSentences(kRequestRows, Direction::kFinnishToEnglish, Expect::kWhole);
}

// States after "olla": the essive of being ill, "naimisissa", "hiljaa";
// the negated "aueta"; a part of the day after "käydä"; "early" after the
// goal.
const SentenceRow kStateRows[] = {
    {"ill in the perfect", "Olen ollut kipeänä koko viikon.", "I have been ill all week."},
    {"ill in the past", "Olin kipeänä eilen.", "I was ill yesterday."},
    {"married in the perfect", "Olemme olleet naimisissa kymmenen vuotta.", "We have been married for ten years."},
    {"a good friend keeps its article", "Hän on ollut hyvä ystävä.", "He has been a good friend."},
    {"be quiet", "Ole hiljaa!", "Be quiet!"},
    {"to be quiet after a verb", "Opettaja pyysi meitä olemaan hiljaa.", "The teacher asked us to be quiet."},
    {"be quiet after a modal", "Sinun täytyy olla hiljaa.", "You have to be quiet."},
    {"aueta denied", "Ikkuna ei aukea.", "The window does not open."},
    {"aueta, as before", "Kauppa aukeaa yhdeksältä.", "The shop opens at nine."},
    {"the morning after kaeyda is when", "Kävin aamulla pankissa.", "I went to the bank in the morning."},
    {"the cottage after kaeyda, as before", "Käymme mökillä.", "We go to the cottage."},
    {"early after home", "Menin aikaisin kotiin.", "I went home early."},
    {"early after bed and yesterday", "Menin eilen aikaisin nukkumaan.", "I went to bed early yesterday."},
};

// Questions of who and what goes on: an activity asked of with a question
// word, "joko", coming asked of, getting up, the receiver after "kuka",
// "ovatko" of a plural, telling and greeting.
const SentenceRow kAskedRows[] = {
    {"an activity asked why", "Miksi itket?", "Why are you crying?"},
    {"tehdä asked what", "Mitä sinä teet?", "What are you doing?"},
    {"read is no past", "Mitä luet?", "What are you reading?"},
    {"a job asked for stays", "Mitä teet työksesi?", "What do you do for your work?"},
    {"a state asked of stays", "Missä asut?", "Where do you live?"},
    {"joko in the perfect", "Joko olet syönyt?", "Have you eaten yet?"},
    {"joko of a noun", "Joko lapset ovat tulleet?", "Have the children come yet?"},
    {"coming asked of", "Tuleeko isäsi mukaan?", "Is your father coming along?"},
    {"coming of a plural", "Tulevatko lapset kotiin?", "Are the children coming home?"},
    {"getting up of a person", "Nousen yleensä seitsemältä.", "I usually get up at seven."},
    {"the sun rises, as before", "Aurinko nousee.", "The sun rises."},
    {"the receiver after who", "Kuka sinulle kertoi siitä?", "Who told you about it?"},
    {"who called me", "Kuka minulle soitti?", "Who called me?"},
    {"ovatko of a plural", "Ovatko lapset jo syöneet?", "Have the children already eaten?"},
    {"the subject once", "Mihin aikaan te yleensä syötte?", "What time do you usually eat?"},
    {"ehtiä into a bus", "Emme ehtineet bussiin.", "We did not catch the bus."},
    {"sanoa to someone is telling", "Mitä sanoit hänelle?", "What did you tell him?"},
    {"a greeting is said", "Hän sanoi minulle hyvää huomenta.", "He said good morning to me."},
    {"sanoa to a pronoun is telling", "Sano minulle totuus.", "Tell me the truth."},
    {"leaving now is under way", "Lähden nyt.", "I am leaving now."},
    {"leaving at an hour stays", "Juna lähtee kahdeksalta.", "The train leaves at eight."},
    {"leaving in a span stays", "Juna lähtee kymmenen minuutin päästä.", "The train leaves in ten minutes."},
    {"a new job started", "Aloitan uuden työn maanantaina.", "I start a new job on Monday."},
    {"been after have ever", "Oletko koskaan ollut Lapissa?", "Have you ever been in Lapland?"},
    {"kannattaa is should", "Sinun kannattaa levätä.", "You should rest."},
    {"pitäisikö asks should", "Pitäisikö minun soittaa lääkärille?", "Should I call the doctor?"},
    {"vielä in a denied order", "Älä mene vielä!", "Don't go yet!"},
    {"a denied order is no activity", "Älä syö vielä kakkua.", "Don't eat cake yet."},
    {"the passive of a habit in a place", "Suomessa juodaan paljon kahvia.", "In Finland people drink a lot of coffee."},
    {"the thing spoken stays the subject", "Suomessa puhutaan suomea.", "Finnish is spoken in Finland."},
};

// Many rows guard a limit of another. "Mitä sinä teet?" is "What are you doing?", but with
// "työksesi" it is "What do you do"; "itket" turns progressive while "asut" does not. "Lähden nyt"
// is under way, yet a train leaving at an hour or after a span keeps the simple present. "Sanoa"
// with a receiver is "tell", except when a greeting is what is said. The passive after "Suomessa"
// gains "people" for drinking coffee, but a spoken language becomes the subject.
TEST_F(VerbPlans, WhoAndWhatGoesOn) { ExpectSentences(kAskedRows, Direction::kFinnishToEnglish, Expect::kWhole); }

// Word order is at stake as well as the state. "Menin eilen aikaisin nukkumaan" must come out as
// goal, "early", then "yesterday", the reverse of the Finnish, and "aamulla" moves behind the
// bank. Spans differ too: "koko viikon" is a bare "all week", while "kymmenen vuotta" takes "for".
TEST_F(VerbPlans, StatesAndTheirTimes) { ExpectSentences(kStateRows, Direction::kFinnishToEnglish, Expect::kWhole); }

}  // namespace
}  // namespace parlento
