// English sentences through the engine on the real data, with the first
// English-to-Finnish rule stage at work: possessive suffixes, person
// endings, objects in the genitive, "of" phrases. The noun-phrase and
// verb-phrase procedures are still stand-ins, so nouns after prepositions
// miss their cases; each row names the behaviour it shows.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/real_data.h"

namespace parlento {
namespace {

using namespace test_support;

const SentenceRow kSentences[] = {
    {"'is' and an -ing verb become a simple present", "The cat is sleeping on the sofa.", "Kissa nukkuu sohvalla."},
    {"'my' gives the possessive suffix", "My house is big.", "Taloni on iso."},
    {"the person ending after the subject pronoun", "They went to the shop.", "He menivät kauppaan."},
    {"an object after a verb and an article takes the genitive", "The boy read a book yesterday.",
     "Poika luki kirjan eilen."},
    {"a noun, 'of' and a noun before the copula, the adjective after it", "The roof of the house is red.",
     "Talon katto on punainen."},
    {"'was' and a past verb", "The door was opened.", "Ovi avattiin."},
    {"a noun, 'were' and an -ing verb: the past, no passive", "The dogs were running.", "Koirat juoksivat."},
    {"a noun, 'was' and an -ing verb", "My mother was cooking.", "Äitini kokkasi."},
    {"'everybody was': the plural of 'kaikki'", "Everybody was dancing.", "Kaikki tanssivat."},
    {"a noun, 'will not' and a verb: the negation verb and the bare stem", "The dog will not sleep.", "Koira ei nuku."},
    {"'her' of the subject: the suffix alone", "She forgot her umbrella.", "Hän unohti sateenvarjonsa."},
    {"'her' of another: 'hänen' and the suffix", "He loves her smile.", "Hän rakastaa hänen hymyään."},
    {"'her' that opens a clause of its own", "He is here and her car is red.",
     "Hän on täällä ja hänen autonsa on punainen."},
    // The adjective after the copula agrees with its subject.
    {"a singular subject: the nominative", "John's car is red.", "Johnin auto on punainen."},
    {"a plural copula: the partitive plural", "The houses are red.", "Talot ovat punaisia."},
    {"a pronoun and its copula in one slot", "We are happy.", "Olemme onnellisia."},
    {"a mass word: the partitive", "Water is cold.", "Vesi on kylmää."},
    {"'it': the partitive of a situation stays", "It is dangerous.", "Se on vaarallista."},
    {"a numeral takes no agreement", "They are three.", "He ovat kolme."},
    {"'late' after the copula", "The train was late.", "Juna oli myöhässä."},
    {"'late' that ends the clause after another verb", "They came home late.", "He tulivat kotiin myöhään."},
    {"'too late' after the copula", "It is too late.", "Se on liian myöhäistä."},
    {"an adjective takes its plural noun's partitive", "We saw big houses.", "Näimme isoja taloja."},
    {"another adjective", "We bought new books.", "Ostimme uusia kirjoja."},
    // Verbs whose object takes a case of their own.
    {"an act without an end: the partitive", "He reads a book.", "Hän lukee kirjaa."},
    {"the past of 'read' is total", "She read the book yesterday.", "Hän luki kirjan eilen."},
    {"'wait for' is one verb with a partitive object", "We are waiting for the bus.", "Odotamme bussia."},
    {"a length of time after 'wait' is no object", "Wait a moment.", "Odota hetki."},
    {"a demonstrative takes its verb's case", "I like this song.", "Pidän tästä laulusta."},
    {"'that' before the object is a demonstrative", "I love that song.", "Rakastan tuota laulua."},
    {"a language after a verb of speaking is partitive, in lower case", "We speak Finnish.", "Puhumme suomea."},
    {"the same after a modal (\"can\" before a skill is \"osata\")", "She can speak French.", "Hän osaa puhua ranskaa."},
};

using EnFiStage01RealData = WithRealData;

TEST_F(EnFiStage01RealData, Sentences) {
  ExpectSentences(kSentences, Direction::kEnglishToFinnish);
}

// Finnish negates with the negation verb in the subject's person; an
// adverb of frequency ("never", "often") beside it keeps its place and the
// verb its connegative, in statements and questions alike.
TEST_F(EnFiStage01RealData, NegationBesideAnAdverbAndInQuestions) {
  const SentenceRow rows[] = {
      {"'never' after a pronoun", "I never smoke.", "En koskaan polta."},
      {"'never' in the past, plural", "They never came.", "He eivät koskaan tulleet."},
      {"'never' and a mass object in the partitive", "She never eats meat.", "Hän ei koskaan syö lihaa."},
      {"an adverb between 'not' and the verb", "I do not often drink coffee.", "En usein juo kahvia."},
      {"a negative question", "Doesn't he smoke?", "Eikö hän polta?"},
      {"a negative question in the past, plural", "Didn't we win?", "Emmekö voittaneet?"},
      {"after a pronoun and an adverb, a verb in 's'", "He always smokes.", "Hän polttaa aina."},
      {"after a pronoun, an adverb and a verb, a noun", "She often drinks milk.", "Hän juo usein maitoa."},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish);
}

// A noun with a possessive suffix takes the case its verb governs, in the
// plural too, and a person addressed takes the allative.
TEST_F(EnFiStage01RealData, AGovernedCaseBeforeAPossessiveSuffix) {
  const SentenceRow rows[] = {
      {"a plural partitive", "We love our children.", "Rakastamme lapsiamme."},
      {"a plural elative", "I like my shoes.", "Pidän kengistäni."},
      {"the plural stem of 'veli'", "I talked to my brothers.", "Puhuin veljilleni."},
      {"... and its elative", "One of my brothers is ill.", "Yksi veljistäni on sairas."},
      {"a person called, the subject's", "He called his wife.", "Hän soitti vaimolleen."},
      {"a person told", "Tell your father.", "Kerro isällesi."},
      {"a thing given stays whole", "I gave my book to him.", "Annoin kirjani hänelle."},
      {"a name spoken to, through 'to'", "I talked to Anna yesterday.", "Puhuin Annalle eilen."},
      {"a verb of two prepositions, 'look for'", "We are looking for the dog.", "Etsimme koiraa."},
      {"a person known is 'tuntea'", "Do you know my sister?", "Tunnetko sisareni?"},
      {"a thing known stays 'tietää'", "I know your name.", "Tiedän nimesi."},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish);
}

// A thing that works functions ("toimia"); questions the dictionary holds
// whole take their everyday reading; "very good" and a measure's substance.
TEST_F(EnFiStage01RealData, WorkOfAThingAndQuestionsHeldWhole) {
  const SentenceRow rows[] = {
      {"a statement", "It works.", "Se toimii."},
      {"a negation", "It does not work.", "Se ei toimi."},
      {"a question in the past", "Did it work?", "Toimiko se?"},
      {"a person still works", "He works here.", "Hän tekee töitä täällä."},
      {"'start' with no object is 'alkaa'", "The school starts tomorrow.", "Koulu alkaa huomenna."},
      {"'start' with an object stays 'aloittaa'", "She started the car.", "Hän aloitti auton."},
      {"'what do you mean'", "What do you mean?", "Mitä tarkoitat?"},
      {"'very good' is not 'hyvin hyvä'", "The food is very good.", "Ruoka on todella hyvää."},
      {"a container and its substance", "She bought a bottle of water.", "Hän osti pullon vettä."},
      {"another 'of' keeps the genitive", "The end of the war.", "Sodan loppu."},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish);
}

// A plural subject of a question is whole, the nominative plural, and the
// verb before it takes its number.
TEST_F(EnFiStage01RealData, APluralSubjectInAQuestion) {
  const SentenceRow rows[] = {
      {"after 'do'", "Do the dogs sleep?", "Nukkuvatko koirat?"},
      {"after 'did': the plural past", "Did the dogs eat?", "Söivätkö koirat?"},
      {"after a copula", "Are the books on the table?", "Ovatko kirjat pöydällä?"},
      {"a singular subject stays", "Did the dog sleep?", "Nukkuiko koira?"},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish);
}

// A possessive before a postposition: the noun's strong stem takes the
// suffix, which alone says whose where the owner is clear.
TEST_F(EnFiStage01RealData, APossessiveBeforeAPostposition) {
  const SentenceRow rows[] = {
      {"'my': the suffix alone, on the strong grade", "I went with my mother.", "Menin äitini kanssa."},
      {"'her' of the subject", "She came with her mother.", "Hän tuli äitinsä kanssa."},
      {"another postposition", "The cat sleeps under my table.", "Kissa nukkuu pöytäni alla."},
      {"'her' of another keeps 'hänen'", "He talked with her brother.", "Hän puhui hänen veljensä kanssa."},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish);
}

// A name's genitive after a ready phrase, and the base form after a
// pronoun and an adverb of frequency.
TEST_F(EnFiStage01RealData, GenitivesAndBaseFormsAfterAPhraseOrAnAdverb) {
  const SentenceRow rows[] = {
      {"a name's genitive after 'this is'", "This is John's house.", "Tämä on Johnin talo."},
      {"a noun's genitive after 'that is'", "That is the dog's bed.", "Se on koiran sänky."},
      {"'come' after an adverb is the present", "We often come here.", "Tulemme usein tänne."},
      {"'came' stays the past", "I never came here.", "En koskaan tullut tänne."},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish);
}

// A name typed with its capital is found as itself, not as the plural of a
// word ("James", not "jams").
TEST_F(EnFiStage01RealData, ANameInSIsNoPlural) {
  const SentenceRow rows[] = {
      {"as the subject", "James is here.", "James on täällä."},
      {"as the object", "I met James.", "Tapasin Jamesin."},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish);
}

// "that" before a noun is the demonstrative "tuo", after a verb of saying
// or knowing the conjunction "että".
TEST_F(EnFiStage01RealData, ThatBeforeANoun) {
  const SentenceRow rows[] = {
      {"a noun subject", "That man is here.", "Tuo mies on täällä."},
      {"after a verb of thinking", "I think that men are tall.", "Luulen, että "},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish, Expect::kPart);
}

// A demonstrative before a whole object takes the genitive with it and
// with its adjective.
TEST_F(EnFiStage01RealData, ADemonstrativeBeforeAWholeObject) {
  const SentenceRow rows[] = {
      {"'that' and a noun", "I bought that car.", "Ostin tuon auton."},
      {"'that', an adjective and a noun", "I saw that big dog.", "Näin tuon ison koiran."},
      {"'this'", "We bought this house.", "Ostimme tämän talon."},
      {"a verb of the elative keeps its case", "I like this house.", "Pidän tästä talosta."},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish);
}

// A postposition follows its noun, in the genitive, after a verb too; a
// pronoun before it is in the genitive and the postposition takes its
// suffix.
TEST_F(EnFiStage01RealData, PostpositionsFollowTheirNoun) {
  const SentenceRow rows[] = {
      {"after a noun's verb", "The children play behind the house.", "Lapset pelaavat talon takana."},
      {"after a pronoun's verb", "I sat behind the door.", "Istuin oven takana."},
      {"'to' a place of the outside: the allative", "We went to the station.", "Menimme asemalle."},
      {"a phrase of two words", "The cat sleeps next to the dog.", "Kissa nukkuu koiran vieressä."},
      {"'through'", "We walked through the forest.", "Kävelimme metsän läpi."},
      {"a pronoun", "She sat next to me.", "Hän istui minun vieressäni."},
      {"a pronoun of the third person", "We live near them.", "Asumme heidän lähellään."},
      {"'it' takes no suffix", "The ball is under it.", "Pallo on sen alla."},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish);
}

// "be afraid of" is the verb "pelätä", whose object is partitive.
TEST_F(EnFiStage01RealData, AfraidOfIsAVerbWithThePartitive) {
  const SentenceRow rows[] = {
      {"a pronoun subject, a singular object", "I am afraid of the water.", "Pelkään vettä."},
      {"a noun subject", "My sister is afraid of cats.", "Sisareni pelkää kissoja."},
      {"a plural subject", "The children are afraid of the dog.", "Lapset pelkäävät koiraa."},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish);
}

// What a verb or adjective governs is one table, read by the rules of object
// pronouns, object nouns, names and infinitives alike.
TEST_F(EnFiStage01RealData, WhatAWordGovernsReachesEveryKindOfObject) {
  const SentenceRow rows[] = {
      {"a person after a verb of telling: the allative", "Tell me.", "Kerro minulle."},
      {"'answer' a thing: the illative", "Answer the question.", "Vastaa kysymykseen."},
      {"'answer' a person: the allative", "Answer me.", "Vastaa minulle."},
      {"a noun with a suffix after a partitive verb", "I love my wife.", "Rakastan vaimoani."},
      {"a noun with a suffix after an elative verb", "I like my job.", "Pidän työstäni."},
      {"the same after the verb's preposition", "I am waiting for my sister.", "Odotan sisartani."},
      {"a name is a person: the allative after 'call'", "I called Tom.", "Soitin Tomille."},
      {"a noun after 'follow': the partitive", "I followed the man.", "Seurasin miestä."},
      {"a thing after 'give' under a negation: the partitive", "I did not give it.", "En antanut sitä."},
      {"the first infinitive after 'want'", "She wants to buy a car.", "haluaa ostaa auton."},
      {"the first infinitive after an adjective", "It is easy to learn.", "helppo oppia."},
      {"the third infinitive after any other verb", "He learned to swim.", "oppi uimaan."},
      {"a plural object takes the governed case in the plural", "I like those cars.", "Pidän noista autoista."},
      {"an adjective governs through its preposition: a pronoun", "I am proud of you.", "Olen ylpeä sinusta."},
      {"... a noun", "They are interested in art.", "kiinnostuneita taiteesta."},
      {"... 'with' is no 'kanssa' there", "He is angry with me.", "vihainen minulle."},
      {"'with' elsewhere stays 'kanssa'", "Come with me.", "Tule minun kanssani."},
      {"... the illative too", "She answered the questions.", "vastasi kysymyksiin."},
      {"the verb before its preposition governs a pronoun", "Look at me.", "Katso minua."},
      {"... and a noun", "We listened to the radio.", "Kuuntelimme radiota."},
      {"a person after 'to' is the allative, in the slot of 'to'", "Give it to her.", "Anna se hänelle."},
      {"'to' and a possessive stay a place", "I went to her house.", "Menin hänen "},
      {"a name after 'to' and a verb of giving is the person: the allative", "I gave the book to Anna.",
       "Annoin kirjan Annalle."},
      {"... after a verb of going a place", "He went to London.", "meni Lontooseen."},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish, Expect::kPart);
}

// Object pronouns and what follows them: no English pronoun is left, a
// person known is "tuntea", and the thing after the person a verb
// addresses is its whole object.
TEST_F(EnFiStage01RealData, PersonPronounsAndTheObjectAfterThem) {
  const SentenceRow rows[] = {
      {"the person asked: the ablative", "Ask her.", "Kysy häneltä."},
      {"... a name too", "I asked Tom.", "Kysyin Tomilta."},
      {"a person known: 'tuntea', the pronoun whole", "I know her.", "Tunnen hänet."},
      {"... in a question", "Do you know her?", "Tunnetko hänet?"},
      {"the object after the person given to: the genitive", "I gave her a book.", "Annoin hänelle kirjan."},
      {"... under a negation the partitive", "I didn't give him a book.", "En antanut hänelle kirjaa."},
      {"... after an imperative the nominative", "Give her a book.", "Anna hänelle kirja."},
      {"... its adjective with it", "I gave him a big book.", "Annoin hänelle ison kirjan.", "en-fi.stage01.subjects",
       "2uw"},
      {"... where the verb took the receiver", "He gave me a big book.", "Hän antoi minulle ison kirjan."},
      {"... under a negation", "I did not give him a big book.", "En antanut hänelle isoa kirjaa."},
      {"... after a person noun", "I gave my sister a big book.", "Annoin sisarelleni ison kirjan."},
      {"... and after an imperative", "Give me a big glass of water.", "Anna minulle iso lasi vettä."},
      {"'people' is a plural after its determiner", "Those people are nice.", "Nuo ihmiset ovat "},
      {"a possessive pronoun that ends the clause", "This book is mine.", "Tämä kirja on minun."},
      {"... 'hers'", "That bag is hers.", "Tuo laukku on hänen."},
      {"... 'his'", "It is his.", "Se on hänen."},
      {"'his' before its noun stays the possessive", "His car is red.", "Hänen autonsa on punainen."},
      {"what one has 'no' of is partitive", "She has no money.", "Hänellä ei ole rahaa."},
      {"... in the past the participle", "They had no children.", "Heillä ei ollut lapsia."},
      {"a subject pronoun that ends its question goes before the copula", "Where is she?", "Missä hän on?"},
      {"... in its person and tense", "Where were they?", "Missä he olivat?"},
      {"the object of an infinitive an imperative governs: the nominative", "Remember to close the door.",
       "Muista sulkea ovi."},
      {"... of a passive's ('let's')", "Let's buy a car.", "Ostetaan auto."},
      {"... but a subject's verb keeps it whole in the genitive", "I want to buy a car.", "ostaa auton."},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish, Expect::kPart);
}

// A yes/no question takes -ko/-kö on its verb, which opens it; "do" leaves
// no form of "tehdä" behind, whatever the subject.
TEST_F(EnFiStage01RealData, QuestionsOpenWithTheVerbAndItsClitic) {
  const SentenceRow rows[] = {
      {"'did' and a noun subject: the past verb opens", "Did the train leave?", "Lähtikö juna?"},
      {"'does' and a name: the third person", "Does Tom live here?", "Asuuko Tom täällä?"},
      {"'does' and a noun after its article", "Does the dog sleep?", "Nukkuuko koira?"},
      {"'was' opening a question", "Was it expensive?", "Oliko se kallis?"},
      {"'were' takes the person of its pronoun", "Were you tired?", "Olitko väsynyt?"},
      {"'what' before do-support is the object", "What does she want?", "Mitä hän haluaa?"},
      {"after a question word the 'do' goes, the subject stays whole", "Where does Tom live?", "Missä Tom asuu?"},
      {"... a noun subject after its article", "Where does your sister work?", "Missä sisaresi tekee töitä?"},
      {"a modal takes the pronoun's person, the verb its dictionary form", "Can we stay?", "Voimmeko jäädä?"},
      {"the modal's question keeps a third person's pronoun", "Can she swim?", "Voiko hän uida?"},
      {"'should' is the necessive with the subject in the genitive", "Should I go?", "Pitäisikö minun mennä?"},
      {"the object after the modal's infinitive is whole", "Could you open the window?", "Voisitko avata ikkunan?"},
      {"a weather verb has no subject: the verb opens its question", "Is it raining?", "Sataako?"},
      {"... after 'will', with the words it brings", "Will it rain tomorrow?", "Sataako huomenna?"},
      {"... after 'did' in the past", "Did it rain?", "Satoiko?"},
      {"... and in a statement with 'will'", "It will snow.", "Sataa lunta."},
      {"a statement with 'was' keeps it plain", "It was good.", "Se oli hyvä."},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish);
}

// A question or a negation in the progressive is said as the simple one;
// the do-question's noun subject stays whole after a question phrase of two
// words, and the word after it is its verb.
TEST_F(EnFiStage01RealData, ProgressiveQuestionsAndNegationsAndNounSubjectsOfDo) {
  const SentenceRow rows[] = {
      {"a question word, 'are' and a pronoun", "Why are you crying?", "Miksi sinä itket?"},
      {"'what' asked of the verb is its object", "What are you reading?", "Mitä sinä luet?"},
      {"a noun subject of 'is' opening the question", "Is the doctor coming?", "Tuleeko lääkäri?"},
      {"... a plural after a question word", "Where are the children playing?", "Missä lapset leikkivät?"},
      {"'who' asked of the subject", "Who is coming tonight?", "Kuka tulee tänä iltana?"},
      {"'were' asks the past", "What were you doing yesterday?", "Mitä sinä teit eilen?"},
      {"going to a place is going", "Are you going to the shop?", "Menetkö kauppaan?"},
      {"a negation with a pronoun", "She is not working today.", "Hän ei tee töitä tänään."},
      {"... with a plural noun", "The children aren't sleeping.", "Lapset eivät nuku."},
      {"a thing that does not work", "It isn't working.", "Se ei toimi."},
      {"a verb that is also a noun after the noun subject", "Where does the girl work?", "Missä tyttö tekee töitä?"},
      {"... and after 'why'", "Why does the baby cry?", "Miksi vauva itkee?"},
      {"a question phrase of two words", "What time does the bus leave?", "Mihin aikaan bussi lähtee?"},
      {"'how long' before 'will' asks the time", "How long will you stay?", "Kuinka kauan sinä jäät?"},
      {"... a phrase found whole drops its 'do' form", "How long did you wait?", "Kuinka kauan sinä odotit?"},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish);
}

// "would" opening a question is the conditional, "not" after "have" negates
// the perfect, a verb phrase looked up whole takes its negation, and "will
// never" is the present.
TEST_F(EnFiStage01RealData, WouldQuestionsAndNegatedPerfectsAndPhrases) {
  const SentenceRow rows[] = {
      {"'would you' and a verb: its conditional with -ko", "Would you help me?", "Auttaisitko minua?"},
      {"'would like' is wanting, its object whole", "Would you like a cup of coffee?", "Haluaisitko kupin kahvia?"},
      {"... and a first infinitive after it", "Would they like to stay?", "Haluaisivatko he jäädä?"},
      {"'have not' and an irregular participle", "I haven't eaten.", "En ole syönyt."},
      {"'has not' and a participle in -ed", "She hasn't called yet.", "Hän ei ole soittanut vielä."},
      {"... in the past perfect", "I had not seen it.", "En ollut nähnyt sitä."},
      {"'haven't got' is not having", "She hasn't got a car.", "Hänellä ei ole autoa."},
      {"a phrasal verb after 'don't'", "I don't give up.", "En luovuta."},
      {"... opening an order", "Don't turn off the light.", "Älä sammuta valoa."},
      {"... in the past", "He didn't turn off the light.", "Hän ei sammuttanut valoa."},
      {"a verb and its object looked up whole", "She doesn't need help.", "Hän ei tarvitse apua."},
      {"'don't be' and a phrase", "Don't be late.", "Älä ole myöhässä."},
      {"'will never' is the present", "I will never forget you.", "En koskaan unohda sinua."},
      {"... and 'it' that works", "It will never work.", "Se ei koskaan toimi."},
      {"a question held whole in the dictionary goes on", "What do you want to eat?", "Mitä haluat syödä?"},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish);
}

// A verb's sense by what stands around it, and questions whose verb is a
// phrase looked up whole.
TEST_F(EnFiStage01RealData, VerbSensesByTheirSubjectOrWhatFollows) {
  const SentenceRow rows[] = {
      {"a negated weather verb has no subject", "It isn't raining now.", "Ei sada nyt."},
      {"... in the past, snow", "It didn't snow.", "Ei satanut lunta."},
      {"what one cannot find is not found", "I can't find my keys.", "En löydä avaimiani."},
      {"... nor heard", "I cannot hear you.", "En kuule sinua."},
      {"'can't' and another verb keeps the modal", "I can't come.", "En voi tulla."},
      {"a machine that works functions", "My phone doesn't work.", "Puhelimeni ei toimi."},
      {"... asked", "Does the printer work?", "Toimiiko tulostin?"},
      {"a person works", "My brother works here.", "Veljeni tekee töitä täällä."},
      {"'take' before a length of time lasts", "It takes an hour.", "Se kestää tunnin."},
      {"... asked by 'how long'", "How long does it take?", "Kuinka kauan se kestää?"},
      {"'take' with an object takes", "I took a book.", "Otin kirjan."},
      {"a vehicle that stops", "Does the train stop in Tampere?", "Pysähtyykö juna Tampereella?"},
      {"what happened is asked in the partitive", "What happened?", "Mitä tapahtui?"},
      {"'bring' is no -ing form", "Bring me some water.", "Tuo minulle vettä."},
      {"a phrase after 'did' and a pronoun takes the past", "How did you get here?", "Miten sinä tulit tänne?"},
      {"... and opens a yes/no question", "Did you give up?", "Luovutitko sinä?"},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish);
}

// Questions after a question word: a negation, a modal, where from, and a
// plural noun asked with "do"; "any" and clothes put on and taken off.
TEST_F(EnFiStage01RealData, QuestionWordsBeforeNegationsModalsAndPlurals) {
  const SentenceRow rows[] = {
      {"a negation after a question word", "Why didn't you call me?", "Miksi sinä et soittanut minulle?"},
      {"a modal after a question word loses its -ko", "Where can I buy tickets?", "Mistä voin ostaa lippuja?"},
      {"... a third person keeps its pronoun", "How could she know?", "Miten hän voisi tietää?"},
      {"where one gets a thing from", "Where did you buy that coat?", "Mistä sinä ostit tuon takin?"},
      {"... a 'from' that ends the question", "Where did you come from?", "Mistä sinä tulit?"},
      {"where one is", "Where do you live?", "Missä asut?"},
      {"'do' and a plural noun: the third person plural", "Where do your parents live?",
       "Missä vanhempasi asuvat?"},
      {"... opening the question", "Do your friends smoke?", "Polttavatko ystäväsi?"},
      {"'any' after a negation goes", "We haven't got any money.", "Meillä ei ole rahaa."},
      {"... and in a question", "Do you have any questions?", "Onko sinulla kysymyksiä?"},
      {"'any more' stays", "I don't want any more.", "En halua enää."},
      {"taking off what one wears", "Take off your shoes.", "Riisu kenkäsi."},
      {"... putting it on", "Put on your coat.", "Pue takkisi."},
      {"a plane takes off", "The plane takes off at ten.", "Lentokone nousee kymmeneltä."},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish);
}

// The object of a modal's question and a "that" ending the sentence; the
// greeting "see you" only where it opens the sentence.
TEST_F(EnFiStage01RealData, ObjectsOfQuestionsAndGreetings) {
  const SentenceRow rows[] = {
      {"a demonstrative object after a modal's question is whole", "Can you carry this bag?",
       "Voitko kantaa tämän laukun?"},
      {"'that' ending a question is its object", "Could you repeat that?", "Voisitko toistaa sen?"},
      {"... and a statement's", "I know that.", "Tiedän sen."},
      {"the greeting opening the sentence", "See you tomorrow!", "Nähdään huomenna!"},
      {"after a subject 'see you' is seeing", "I will see you tomorrow.", "Näen sinut huomenna."},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish);
}

// A short answer is the verb of its person alone; "going to" and a verb in
// a question is the present.
TEST_F(EnFiStage01RealData, ShortAnswersAndGoingToInQuestions) {
  const SentenceRow rows[] = {
      {"'do' echoes no verb: the negation verb of the person", "No, I don't.", "En."},
      {"... 'yes' alone", "Yes, I do.", "Kyllä."},
      {"'be' echoes olla", "Yes, I am.", "Kyllä olen."},
      {"... negated, a contraction", "No, it isn't.", "Ei ole."},
      {"... 'I'm not'", "No, I'm not.", "En ole."},
      {"... in the past plural", "Yes, we were.", "Kyllä olimme."},
      {"'can' echoes voida", "No, I can't.", "En voi."},
      {"... a plural person", "No, they didn't.", "Eivät."},
      {"no auxiliary: no answer of this kind", "No, thank you.", "Ei, kiitos."},
      {"'going to' and a verb asked", "Are you going to buy it?", "Ostatko sen?"},
      {"... after a question word", "What are you going to do?", "Mitä sinä teet?"},
      {"... where one stays is no motion", "Where are you going to stay?", "Missä sinä jäät?"},
      {"going to a place stays going", "Is he going to work?", "Meneekö hän töihin?"},
      {"a negated 'going to'", "I am not going to buy it.", "En osta sitä."},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish);
}

// A comma before a clause where English writes none; "nobody" as a subject
// and "anything", "anyone" as the object of a negated verb or a question.
TEST_F(EnFiStage01RealData, ClauseCommasAndNegativePronouns) {
  const SentenceRow rows[] = {
      {"a comma before 'kun'", "She was reading a book when the phone rang.", "Hän luki kirjaa, kun puhelin soi."},
      {"... before an asked clause", "Do you know where the station is?", "Tiedätkö, missä asema on?"},
      {"... none after 'ja'", "It rained and when it stopped we left.", "Satoi ja kun"},
      {"... none opening the sentence", "When did you come?", "Milloin sinä tulit?"},
      {"'kuin' is no clause", "He is taller than me.", "Hän on pidempi kuin minä."},
      {"'nobody' opening the sentence", "Nobody knows the answer.", "Kukaan ei tiedä vastausta."},
      {"... after 'but', in the past", "We waited, but nobody came.", "Odotimme, mutta kukaan ei tullut."},
      {"'anything' after a negated verb", "I didn't buy anything.", "En ostanut mitään."},
      {"... 'anyone' after a verb taking the allative", "Don't tell anyone.", "Älä kerro kenellekään."},
      {"... asked", "Did you see anybody?", "Näitkö ketään?"},
      {"... as the subject it stays", "Did anybody call?", "Soittiko kukaan?"},
      {"... with no negation it stays", "You can take anything.", "Voit ottaa minkä tahansa."},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish, Expect::kPart);
}

// Verbs of everyday requests and beliefs: telling, getting home, asking
// someone to do a thing, thinking that a thing is so; "you were".
TEST_F(EnFiStage01RealData, RequestsBeliefsAndYouWere) {
  const SentenceRow rows[] = {
      {"'can you tell me' is a request to tell", "Can you tell me the time?", "Voitko kertoa minulle ajan?"},
      {"... in a negated question", "Why didn't you tell me?", "Miksi sinä et kertonut minulle?"},
      {"'kerrot' after 'sinä' stays", "You tell me.", "Kerrot minulle."},
      {"getting home is coming home", "I got home late.", "Tulin kotiin myöhään."},
      {"asking someone to do a thing", "She asked me to help.", "Hän pyysi minua auttamaan."},
      {"... in a question with its subject", "Did you ask her to come?", "Pyysitkö häntä tulemaan?"},
      {"... telling someone to", "Tell them to come in.", "Käske heitä tulemaan sisään."},
      {"... asking a question stays", "She asked me a question.", "Hän kysyi minulta kysymyksen."},
      {"thinking that a thing is so", "I think it is a good idea.", "Luulen, että se on hyvä ajatus."},
      {"... asked", "Do you think it will rain?", "Luuletko, että sataa?"},
      {"... thinking of a thing stays", "I think about you every day.", "Ajattelen sinua joka päivä."},
      {"'you were'", "You were late.", "Olit myöhässä."},
      {"... after a question word", "Where were you?", "Missä sinä olit?"},
      {"... 'you' after a verb is its object", "I saw you.", "Näin sinut."},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish);
}

// Verb senses and forms of everyday plans: missing a bus, arriving at a
// place, going out, cooking, a perfect with "already", "saapua" on its
// grades, the weather in a second clause, a clause after "said" or "hope".
TEST_F(EnFiStage01RealData, PlansArrivalsAndSecondClauses) {
  const SentenceRow rows[] = {
      {"missing a bus is being late for it", "We missed the bus.", "Myöhästyimme bussista."},
      {"... missing a person stays", "I miss you.", "Kaipaan sinua."},
      {"arriving at a place: the case of going there", "She arrived at the station.", "Hän saapui asemalle."},
      {"... 'at' and a time stays a time", "We arrive at six.", "Saavumme kuudelta."},
      {"'saapua': the weak grade in the second person", "You arrive tomorrow.", "Saavut huomenna."},
      {"... the strong grade in the third", "He arrives tomorrow.", "Hän saapuu huomenna."},
      {"a person goes out", "Don't go out.", "Älä mene ulos."},
      {"... a light goes out", "The lights went out.", "Valot sammuivat."},
      {"cooking", "She cooks every day.", "Hän kokkaa joka päivä."},
      {"... a meal cooked is made", "He cooked dinner.", "Hän laittoi päivällistä."},
      {"a perfect with 'already' after a noun", "The bus has already left.", "Bussi on jo lähtenyt."},
      {"... in the plural", "The children have already eaten.", "Lapset ovat jo syöneet."},
      {"the weather in a second clause", "Don't go out, because it is very cold.",
       "Älä mene ulos, koska on hyvin kylmä."},
      {"a clause after 'said'", "He said it is very good.", "Hän sanoi, että se on todella hyvä."},
      {"... after 'hope', a base form", "I hope you feel better soon.", "Toivon, että voit paremmin pian."},
      {"... knowing a thing stays", "I know the answer.", "Tiedän vastauksen."},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish);
}

// What one must do takes a whole object in the nominative; "if" after asking
// or knowing is a question in -ko; "true" is "totta"; "so" joining clauses is
// "joten".
TEST_F(EnFiStage01RealData, NecessivesAskedIfTrueAndSo) {
  const SentenceRow rows[] = {
      {"the object after a necessive is the nominative", "I must buy a car.", "Minun täytyy ostaa auto."},
      {"... after 'have to', in the plural", "We have to buy the tickets.", "Meidän täytyy ostaa liput."},
      {"... after 'can' it stays the genitive", "I can buy a car.", "Voin ostaa auton."},
      {"'if' after asking: -ko on the verb, the person goes", "He asked me if I wanted a cup of coffee.",
       "Hän kysyi minulta, halusinko kupin kahvia."},
      {"... after knowing, a noun before 'olla'", "I don't know if the shop is open.",
       "En tiedä, onko kauppa auki."},
      {"... a condition stays 'jos'", "If I can, I will come.", "Jos voin, tulen."},
      {"'true' is 'totta'", "It is true.", "Se on totta."},
      {"... before a clause, without 'se'", "Is it true that he left?", "Onko totta, että hän lähti?"},
      {"... 'tosi' before an adjective stays", "It is really good.", "Se on todella hyvä."},
      {"'so' joining a clause", "I was tired, so I went to bed.", "Olin väsynyt, joten menin nukkumaan."},
      {"no comma right after 'että'", "I thought that if I died the world would disappear.", "Luulin, että jos"},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish, Expect::kPart);
}

// A second clause after an opening one: "could not" in the past, the noun
// that opens a clause after a comma as its subject, an order after the
// comma, the weather with no subject, "when" asked, "please" in the order.
TEST_F(EnFiStage01RealData, CouldNotSubjectsAndOrdersAfterAClause) {
  const SentenceRow rows[] = {
      {"'could not' is the past of the negation", "I couldn't sleep.", "En voinut nukkua."},
      {"... in the plural", "We couldn't go.", "Emme voineet mennä."},
      {"... of a skill", "He couldn't swim.", "Hän ei osannut uida."},
      {"... 'cannot' stays in the present", "I can't find my keys.", "En löydä avaimiani."},
      {"a noun after a comma is the next clause's subject", "When we arrived, the shop was closed.",
       "Kun saavuimme, kauppa oli suljettu."},
      {"... after a verb it is the object", "She opened the door.", "Hän avasi oven."},
      {"an order after an opening clause", "When you arrive, call me.", "Kun saavut, soita minulle."},
      {"... after a plural noun", "If the shops are open, buy bread.", "Jos kaupat ovat auki, osta leipää."},
      {"... a subject keeps its verb", "When he arrives, he calls me.", "Kun hän saapuu, hän soittaa minulle."},
      {"... 'please' goes last", "If you have any questions, please call me.",
       "Jos sinulla on kysymyksiä, soita minulle, kiitos."},
      {"the weather with no subject in a clause", "We will go to the park if it doesn't rain.",
       "Menemme puistoon, jos ei sada."},
      {"'when' asked is 'milloin'", "Do you know when the film starts?", "Tiedätkö, milloin elokuva alkaa?"},
      {"... a time remembered stays 'kun'", "I remember when we met.", "Muistan, kun tapasimme."},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish);
}

// Questions in the perfect: after a question word, with a noun subject, and
// what one has done; "you see" in a sentence is seeing.
TEST_F(EnFiStage01RealData, PerfectQuestions) {
  const SentenceRow rows[] = {
      {"after a question word", "How long have you lived here?", "Kuinka kauan olet asunut täällä?"},
      {"... an irregular participle", "Why have you come?", "Miksi olet tullut?"},
      {"... what one has done", "What have you done?", "Mitä olet tehnyt?"},
      {"what one can do", "What can I do?", "Mitä minä voin tehdä?"},
      {"what one should do: the necessive", "What should we do?", "Mitä meidän pitäisi tehdä?"},
      {"a noun subject", "Has the bus left?", "Onko bussi lähtenyt?"},
      {"... in the plural", "Have your parents arrived?", "Ovatko vanhempasi saapuneet?"},
      {"... a pronoun subject: the verb says its person", "Have you eaten?", "Oletko syönyt?"},
      {"'you see' is seeing", "If you see him, call me.", "Jos näet hänet, soita minulle."},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish);
}

// Questions after a question word in the order of a statement; clauses of
// "before" and "after", and the object of an order after them.
TEST_F(EnFiStage01RealData, QuestionWordsBeforeBeAndClausesOfBeforeAndAfter) {
  const SentenceRow rows[] = {
      {"'were you' after a question word", "Why were you late?", "Miksi sinä olit myöhässä?"},
      {"... with a time after it", "Where were you yesterday?", "Missä sinä olit eilen?"},
      {"... negated", "Why wasn't she here?", "Miksi hän ei ollut täällä?"},
      {"'can't you' after a question word", "Why can't you come?", "Miksi sinä et voi tulla?"},
      {"... 'can' keeps its question", "Where can I buy tickets?", "Mistä voin ostaa lippuja?"},
      {"'before' and a clause: 'ennen kuin'", "I always read before I sleep.", "Luen aina, ennen kuin nukun."},
      {"... 'before' and a noun stays", "We ate before the film.", "Söimme ennen "},
      {"'after' and a perfect: 'kun'", "I will wash the dishes after we have eaten.", "Pesen astiat, kun olemme syöneet."},
      {"the object of an order after a clause", "Before you leave, close the window.",
       "Ennen kuin lähdet, sulje ikkuna."},
      {"... after a subject it stays whole", "When he came, he opened the door.", "Kun hän tuli, hän avasi oven."},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish, Expect::kPart);
}

// "that" ending a negated sentence, letting someone do a thing, how well a
// thing is done, a light turned on.
TEST_F(EnFiStage01RealData, ThatUnderANegationLetMeVeryWell) {
  const SentenceRow rows[] = {
      {"'that' under a negation is partitive", "I didn't know that.", "En tiennyt sitä."},
      {"... and after a negated order", "Don't touch that.", "Älä kosketa sitä."},
      {"... otherwise whole", "I know that.", "Tiedän sen."},
      {"'let me': the genitive", "Let me help you.", "Anna minun auttaa sinua."},
      {"'very well' after a verb", "She sings very well.", "Hän laulaa todella hyvin."},
      {"... negated", "I don't speak Finnish very well.", "En puhu suomea kovin hyvin."},
      {"a light turned on is lit", "Turn on the light, please.", "Sytytä valo, kiitos."},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish);
}

// The perfect progressive is said with the perfect.
TEST_F(EnFiStage01RealData, PerfectProgressive) {
  const SentenceRow rows[] = {
      {"after a pronoun", "I have been waiting for an hour.", "Olen odottanut tunnin."},
      {"... an irregular verb", "I have been sitting here.", "Olen istunut tässä."},
      {"... asked after a question word", "How long have you been waiting?", "Kuinka kauan olet odottanut?"},
      {"'been to' a place stays a visit", "I have been to Paris.", "Olen käynyt Pariisissa."},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish);
}

// Questions of a few words, what one takes along, and "go on" or "come in"
// before a time.
TEST_F(EnFiStage01RealData, WhoseLateAlongAndPhrasesBeforeATime) {
  const SentenceRow rows[] = {
      {"'whose' opening a question asks whose", "Whose bag is this?", "Kenen laukku on tämä?"},
      {"... 'that' after 'is' is pointed at", "Whose car is that?", "Kenen auto on tuo?"},
      {"being late, asked", "Why are you late?", "Miksi sinä olet myöhässä?"},
      {"... opening with 'was'", "Was the train late?", "Oliko juna myöhässä?"},
      {"coming late keeps the adverb", "They came home late.", "He tulivat kotiin myöhään."},
      {"taking a thing with you", "Take an umbrella with you.", "Ota sateenvarjo mukaasi."},
      {"going with someone stays 'kanssa'", "I went with you.", "Menin sinun kanssasi."},
      {"'go on' before a day is going", "We go on Monday.", "Menemme maanantaina."},
      {"'come in' before a length of time is coming", "Come in five minutes.", "Tule viiden minuutin päästä."},
      {"'come in' alone is coming in", "Come in!", "Tule sisään!"},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish);
}

// A relative clause is set off by commas, and one without its relative
// word gets "jonka".
TEST_F(EnFiStage01RealData, RelativeClauses) {
  const SentenceRow rows[] = {
      {"a subject's 'joka' and its verb close before the main copula", "The woman who called is my aunt.",
       "Nainen, joka soitti, on tätini."},
      {"a clause without its relative word: 'jonka', the pronoun dropped", "The man I met was kind.",
       "Mies, jonka tapasin, oli kiltti."},
      {"... with an object of its own", "The book you gave me is good.", "Kirja, jonka annoit minulle, on hyvä."},
      {"no clause where the pronoun's word is the copula", "My friend is here.", "Ystäväni on täällä."},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish);
}

// A plural after a numeral is partitive singular: also an irregular
// plural, which the look-up finds through its singular, and after a
// numeral that opens the sentence with a capital.
TEST_F(EnFiStage01RealData, NounAfterANumeral) {
  const SentenceRow rows[] = {
      {"an irregular plural", "They have three children.", "Heillä on kolme lasta."},
      {"an irregular plural alone stays plural", "Do they have children?", "lapsia"},
      {"a numeral first in the sentence", "Two dogs came.", "Kaksi koiraa "},
      {"both", "Two men came.", "Kaksi miestä "},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish, Expect::kPart);
}

// Finnish forms the paradigm builder and the -inen replacement build, each
// in a sentence: -minen nouns through the five-letter cell, the weak grade
// of "alkaa", rows on their own cut ("kaivata", "kaveri", "monta"), the
// comparative and -llinen of front harmony, a verb phrase and a pronoun
// phrase inflected on their first word, a word never inflected.
TEST_F(EnFiStage01RealData, FormsOnTheirOwnCutAndHarmony) {
  const SentenceRow rows[] = {
      {"-minen, front: the partitive", "She did not stop crying.", "itkemistä", "fi.paradigm.nominal.d", "39"},
      {"-minen, back: the elative", "I talked about studying.", "opiskelemisesta", "fi.paradigm.nominal.d", "38"},
      {"'alkaa' on the weak grade", "We begin now.", "Alamme", "fi.paradigm.verb", "28"},
      {"'kaivata': the participle", "We have missed you.", "kaivanneet", "fi.paradigm.verb", "12"},
      {"a comparative of front harmony", "I want a longer road.", "pidemmän", "fi.paradigm.nominal", "repair-c"},
      {"-llinen of front harmony", "It is a perfect day.", "täydellistä", "en-fi.stage01.suffixes", "2h"},
      {"'give me' in the past", "She gave me a book.", "antoi minulle"},
      {"'-veri' on the cut of its cell", "I have guys.", "kavereita", "fi.paradigm.nominal.a", "7"},
      {"'monta' on its own cut", "Science has turned many problems into ideas.", "monen", "fi.paradigm.nominal.d", "28"},
      {"'mikä tahansa' inflects its first word", "You can take anything.", "minkä tahansa", "fi.paradigm.nominal.e", "39c"},
      {"'viime' is not inflected", "They won last season.", "viime kau", "fi.paradigm.nominal.e", "39d"},
      {"an adjective before its noun keeps its base form", "The first day was hard.", "Ensimmäinen päivä",
       "en-fi.stage01.suffixes", "2a"},
      {"... a -llinen one too", "A careful reader would notice it.", "Huolellinen lukija", "en-fi.stage01.suffixes", "2a"},
      {"'kiivetä' on its record's stem", "We climb mountains.", "Kiipeämme", "fi.paradigm.verb", "25a"},
      {"'pari' on its own cut", "The pairs are ready.", "Parit ", "fi.paradigm.nominal.d", "6"},
      {"a superlative after 'in'", "I live in the smallest house.", "pienimmässä talossa", "fi.paradigm.nominal", "sup"},
      {"'-kkaus' on the cut of its cell", "The insults hurt.", "Loukkaukset ", "fi.paradigm.nominal.b", "1"},
      {"'meri': the partitive 'merta'", "I love the sea.", "merta", "fi.paradigm.nominal.d", "43"},
      {"'vasen' of back harmony, on its own stem", "The book is on the left side.", "vasemmalla", "fi.paradigm.nominal.e", "39e"},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish, Expect::kPart);
}

// How long something lasts is the accusative, not the translative of
// "for"; after going or staying, and in an order, the forms a reader
// expects stay.
TEST_F(EnFiStage01RealData, LengthsOfTime) {
  const SentenceRow rows[] = {
      {"'for a' and a unit after a stative verb", "She was here for a month.", "Hän oli täällä kuukauden.",
       "en-fi.noun.place", "4h"},
      {"... after 'talk', which reads 'for' as 'from' elsewhere", "We talked for an hour.", "Puhuimme tunnin."},
      {"... after 'wait for'", "We waited for an hour.", "Odotimme tunnin.", "en-fi.stage01.subjects", "2gd"},
      {"an order keeps the nominative", "Wait a moment.", "Odota hetki."},
      {"going for a time keeps the translative", "He went to London for a week.", "Hän meni Lontooseen viikoksi."},
      {"what one waits for stays partitive", "We waited for the bus.", "Odotimme bussia."},
      {"half an hour", "We waited for half an hour.", "Odotimme puoli tuntia."},
      {"a few days", "I was there for a few days.", "Olin siellä muutaman päivän."},
      {"a number of nights", "I slept there for two nights.", "Nukuin siellä kaksi yötä.", "en-fi.stage01.suffixes",
       "20a"},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish);
}

// Measures and their substance, plurals that are words of their own, a
// noun found as a group of words, and adjectives that take no ending.
TEST_F(EnFiStage01RealData, MeasuresGroupsAndWordsWithoutEndings) {
  const SentenceRow rows[] = {
      {"a measure after a number: the substance follows, partitive", "We need two bottles of water.",
       "Tarvitsemme kaksi pulloa vettä.", "en-fi.noun.of", "5m"},
      {"a plural substance is partitive plural", "I bought a kilo of potatoes.", "Ostin kilon perunoita."},
      {"no measure: the genitive before its head", "The end of the war was near.", "Sodan loppu"},
      {"'people' is plural after a number", "Two people came.", "Kaksi ihmistä ", "en-fi.stage01.entry", "0a"},
      {"... and as an object", "I saw people.", "Näin ihmisiä."},
      {"a group noun object takes the genitive", "I need a new winter coat.", "Tarvitsen uuden talvitakin."},
      {"the genitive 'pienen' before its noun", "I bought a small house.", "Ostin pienen talon."},
      {"an adjective in -nen before an object", "I bought a red car.", "Ostin punaisen auton."},
      {"... but what one has stays nominative", "I have a red car.", "Minulla on punainen auto."},
      {"'auki' takes no ending after a plural subject", "The shops are open.", "Kaupat ovat auki."},
      {"a word of e and i takes front endings", "I drink wine.", "Juon viiniä.", "fi.paradigm.nominal", "repair-d"},
      {"... 'meri' keeps 'merta'", "I love the sea.", "merta"},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish, Expect::kPart);
}

// Owners: the suffix alone for the first and second persons and the
// subject's own, the strong grade of an owner in 's, a plural owned; mass
// objects had or listed stay partitive.
TEST_F(EnFiStage01RealData, OwnersAndMassObjects) {
  const SentenceRow rows[] = {
      {"'to my friend': the suffix alone", "I gave the book to my friend.", "kirjan ystävälleni.",
       "en-fi.noun.genitive", "5c"},
      {"... the subject's own", "He gave it to his friend.", "antoi sen ystävälleen."},
      {"... another's keeps 'hänen'", "Tom gave it to his friend.", "antoi sen hänen ystävälleen."},
      {"... 'my' before a word group: the suffix alone", "This book is too difficult for my little sister.",
       "liian vaikea pikkusiskolleni.", "en-fi.noun.genitive", "5cw"},
      {"... the noun subject's own, a gathering gone into", "My friend invited me to his party.",
       "Ystäväni kutsui minut juhliinsa."},
      {"... an animal subject's 'her' is another's", "The dog sat on her bed.", "hänen sängyllään"},
      {"a plural owner typed with its apostrophe", "My parents' kitchen is very small.",
       "Vanhempieni keittiö on hyvin pieni.", "en-fi.stage01.suffixes", "13pw"},
      {"... the plural without it owns nothing", "My parents live in Turku.", "Vanhempani asuvat Turussa."},
      {"a nationality before a word of study is the language", "French grammar is difficult.",
       "Ranskan kielioppi on vaikea.", "en-fi.stage01.possessives", "18lw"},
      {"... before other nouns it stays", "German food is heavy.", "Saksalainen ruoka"},
      {"a plural-only noun after 'a' is one thing", "I need a new ladder.", "Tarvitsen uudet tikapuut.",
       "en-fi.stage01.names", "33pw"},
      {"... also after a 'have' phrase", "We had a party.", "Meillä oli juhlat."},
      {"... under a negation the partitive", "We didn't have a party.", "Meillä ei ollut juhlia."},
      {"an owner in 's on its strong grade", "Her son's name is Ville.", "Hänen poikansa nimi "},
      {"... so after a place word", "We went to my mother's house.", "Menimme äitini taloon.",
       "en-fi.noun.genitive", "5g"},
      {"... the ending takes the owned word's harmony, not the owner's", "The dog is in my father's car.",
       "Koira on isäni autossa."},
      {"... a compound's by its last part", "The cat slept in her mother's arms.", "äitinsä käsivarsissa."},
      {"... a plural owned in the nominative plural", "My wife's parents live in Turku.",
       "Vaimoni vanhemmat ", "en-fi.stage01.suffixes", "13l"},
      {"a mass word had is partitive", "We have time.", "on aikaa.", "en-fi.stage01.subjects", "2pa"},
      {"... a thing with its article is not", "I have a car.", "on auto."},
      {"... nor a word with its adjective", "She has long hair.", "on pitkä tukka."},
      {"a mass noun after 'have' is no adjective", "We have coffee and tea.", "on kahvia ja teetä.",
       "en-fi.stage01.possessives", "28b"},
      {"a list of mass objects", "I bought bread, milk and cheese.", "leipää, maitoa ja juustoa.",
       "en-fi.stage01.subjects", "2pb"},
      {"a mass object after 'will' and its verb", "We will buy bread.", "leipää."},
      {"from a country in -ja: the elative", "They are from Spain.", "Espanjasta."},
      {"... from a book too", "I like this book.", "tästä kirjasta."},
      {"from a person in -ja: the ablative", "I got a letter from the teacher.", "opettajalta."},
      {"a language a thing is in: the translative, small", "The letter is in Swedish.", "Kirje on ruotsiksi."},
      {"... a country stays a place", "I live in Finland.", "Suomessa."},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish, Expect::kPart);
}

// What there is none of, or a thing has none of, is partitive and opens its
// clause before "ei ole"; a place or a time at the clause's end opens it.
TEST_F(EnFiStage01RealData, WhatThereIsNoneOf) {
  const SentenceRow rows[] = {
      {"'there is no': the partitive first", "There is no milk.", "Maitoa ei ole.", "en-fi.stage01.subjects",
       "2n.there"},
      {"... in the past", "There was no time.", "Aikaa ei ollut."},
      {"... a plural", "There were no buses.", "Busseja ei ollut."},
      {"... a place at the end opens the clause", "There is no milk in the fridge.", "Jääkaapissa ei ole maitoa."},
      {"... a time too", "There are no buses today.", "Tänään ei ole busseja."},
      {"the weather of a place opens with the place", "It is warm in the kitchen.", "Keittiössä on lämmin."},
      {"... in a second clause", "The room is big, but there is no table.", "Huone on iso, mutta pöytää ei ole."},
      {"a thing that has none: the inessive and the partitive", "The house has no garden.",
       "Talossa ei ole puutarhaa.", "en-fi.stage01.subjects", "2n.has"},
      {"... a shop is a place", "The shop had no milk.", "Kaupassa ei ollut maitoa."},
      {"... an owner with its suffix", "My father has no car.", "Isälläni ei ole autoa."},
      {"... with 'a' the thing stays whole", "The room has a window.", "Huoneessa on ikkuna."},
      {"the past of the negation is 'ollut'", "There were no people in the street.", "Kadulla ei ollut ihmisiä."},
      {"... after a clause and its comma", "When we got to the station, there was no train.",
       "Kun pääsimme asemalle, junaa ei ollut."},
      {"a mass word there is: the partitive", "There is milk in the fridge.", "Jääkaapissa on maitoa.",
       "en-fi.stage01.subjects", "2p.there"},
      {"the one a thing is for opens the sentence", "There is a letter for you.", "Sinulle on kirje."},
      {"... with the owner's suffix", "There is a present for your mother.", "Äidillesi on lahja."},
      {"what one pays for: the elative", "I paid twenty euros for the shoes.",
       "Maksoin kaksikymmentä euroa kengistä.", "en-fi.noun.place", "4gb"},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish);
}

// An owner before an adjective and its noun: the adjective agrees with its
// noun in every case, the suffix goes on the noun. Whole objects joined by
// "and", an adjective in -nen after a noun's verb, and the nominative after
// a necessive.
TEST_F(EnFiStage01RealData, OwnersBeforeAdjectivesAndJoinedObjects) {
  const SentenceRow rows[] = {
      {"'my' before an adjective: a subject", "My old car is red.", "Vanha autoni on punainen."},
      {"... a whole object", "I lost my new phone.", "uuden puhelimeni."},
      {"... a place", "We live in our old house.", "Asumme vanhassa talossamme."},
      {"... a plural", "He found his old shoes.", "Hän löysi vanhat kenkänsä."},
      {"... another's keeps its pronoun", "His new car is fast.", "Hänen uusi autonsa on nopea."},
      {"... a phrase of the dictionary", "I really love his younger sister.", "hänen nuorempi sisarensa"},
      {"... an adjective and noun found as one word", "There are many stars in our solar system.",
       "Aurinkokunnassamme on monta tähteä."},
      {"a second whole object after 'and'", "We bought a car and a house.", "Ostimme auton ja talon.",
       "en-fi.stage01.possessives", "28c"},
      {"... with its adjective", "She bought a red dress and a black hat.", "punaisen mekon ja mustan hatun.",
       "en-fi.stage01.subjects", "2b.and"},
      {"... not the subject of a clause of its own", "I saw a dog and a cat ran away.", "koiran ja kissa "},
      {"an adjective in -nen after a noun's verb", "Tom bought a blue coat.", "Tom osti sinisen takin."},
      {"... under a negation the partitive", "Tom didn't buy a blue coat.", "Tom ei ostanut sinistä takkia."},
      {"after a necessive the adjective stays nominative", "I must find a new job.", "Minun täytyy löytää uusi työ.",
       "en-fi.stage01.passives", "10p"},
      {"the weekend as a time", "I work at the weekend.", "viikonloppuna."},
      {"how often", "I go to the gym twice a week.", "kahdesti viikossa."},
      {"a plural object after a noun's verb takes no genitive", "The boy fed the birds.", "Poika ruokki linnut."},
      {"a noun that has, opening a clause after 'and'", "I have a dog and my sister has a cat.",
       "ja sisarellani on kissa."},
      {"'by' a place one is at: beside it", "The cat is by the car.", "Kissa on auton vieressä."},
      {"... 'by' after a passive stays its agent", "The book was written by the teacher.", "opettaja"},
      {"'they' of things is 'ne'", "I bought three kilos of apples, because they were cheap.",
       "koska ne olivat halpoja."},
      {"... of people 'he'", "I met my friends and they were happy.", "ja he olivat onnellisia."},
      {"a plural the dictionary gives whole stays whole", "I will send you the papers tomorrow.", "sinulle paperit"},
      {"a negation does not reach the subject of the next clause", "I don't have any money, but my friend can help.",
       "mutta ystäväni voi"},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish, Expect::kPart);
}

// An adjective before its noun: a colour word after a number or another
// adjective stays an adjective (it is a noun too), and an adjective takes
// the local case its noun's own family gives it.
TEST_F(EnFiStage01RealData, AdjectivesAgreeWithTheirNoun) {
  const SentenceRow rows[] = {
      {"a colour word after a number", "I bought three red apples.", "Ostin kolme punaista omenaa.",
       "en-fi.transfer.class1", "14a"},
      {"... in a sentence of being", "There are two red cars in the garage.", "Autotallissa on kaksi punaista autoa."},
      {"... after another adjective", "The old brown table is heavy.", "Vanha ruskea pöytä on painava."},
      {"... not at the sentence's end", "I live in a small flat.", "Asun pienessä asunnossa."},
      {"... nor before a word of its own", "The soup is good, but it needs more salt.",
       "Keitto on hyvää, mutta se tarvitsee lisää suolaa."},
      {"the noun's inner place: the adjective follows", "We ate at a small café.", "Söimme pienessä kahvilassa.",
       "en-fi.noun.agreement", "3"},
      {"... 'at' a big hospital", "I work at a big hospital.", "Työskentelen isossa sairaalassa."},
      {"... the illative of an adjective in -i", "We went to a small café.", "Menimme pieneen kahvilaan."},
      {"... an outer place keeps the adjective's case", "I waited at the small station.", "Odotin pienellä asemalla."},
      {"... 'to' an outer place", "We went to the small station.", "Menimme pienelle asemalle."},
      {"the partitive of a negation reaches the adjective", "I don't have a new car.", "Minulla ei ole uutta autoa.",
       "en-fi.stage01.subjects", "2n"},
      {"... what there is none of", "There was no fresh bread.", "Tuoretta leipää ei ollut."},
      {"... a word that is a verb too", "She has no warm coat.", "Hänellä ei ole lämmintä takkia.",
       "en-fi.transfer.modal", "9b"},
      {"... the noun in a slot of its own", "The house has no big garden.", "Talossa ei ole isoa puutarhaa.",
       "en-fi.noun.agreement", "3a"},
      {"... the noun joined to the adjective", "I don't eat fresh bread.", "En syö tuoretta leipää.",
       "en-fi.stage01.names", "33e"},
      {"a number is no adjective, and its noun's verb is singular", "Two people came.", "Kaksi ihmistä tuli."},
      {"... nor a word of quantity: more of what one needs is 'lisää'", "The soup is good, but it needs more salt.",
       "Keitto on hyvää, mutta se tarvitsee lisää suolaa.", "en-fi.stage01.subjects", "2n.more-add"},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish);
}

// What there is: a place with its owner's suffix opens the sentence, and
// nobody there is "ketään".
TEST_F(EnFiStage01RealData, WhatThereIsInOwnedPlacesAndNobodyThere) {
  const SentenceRow rows[] = {
      {"a place with its owner's suffix first", "There are five people in my family.", "Perheessäni on viisi ihmistä."},
      {"... 'our'", "There is a big dog in our garden.", "Puutarhassamme on iso koira."},
      {"... 'his' keeps its pronoun", "There was a cat in his car.", "Hänen autossaan oli kissa."},
      {"nobody there", "There was nobody in the office.", "Toimistossa ei ollut ketään."},
      {"... at home, the place first", "There is nobody at home.", "Kotona ei ole ketään."},
      {"... in a second clause", "I called, but there was nobody at home.", "Soitin, mutta kotona ei ollut ketään."},
      {"... before a clause of 'when'", "There was nobody in the office when I arrived.",
       "Toimistossa ei ollut ketään, kun saavuin."},
      {"none of two things", "There is no milk and there is no bread.", "Maitoa ei ole ja leipää ei ole."},
      {"a place of a postposition first", "There is a shop next to the bank.", "Pankin vieressä on kauppa."},
      {"... with its owner's suffix", "There is a small park near our school.", "Koulumme lähellä on pieni puisto."},
      {"... in the past", "There was a car behind the house.", "Talon takana oli auto."},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish);
}

// An owner with its suffix that has: the noun's own stem takes the case.
TEST_F(EnFiStage01RealData, OwnersWithSuffixThatHave) {
  const SentenceRow rows[] = {
      {"the weak grade", "My son has a dog.", "Pojallani on koira.", "en-fi.stage02.possession", "2i"},
      {"... of a compound, front vowels", "My grandmother has three cats.", "Isoäidilläni on kolme kissaa."},
      {"a plural owner", "Our neighbours have two dogs.", "Naapureillamme on kaksi koiraa."},
      {"... of a word in -ä", "My friends have a car.", "Ystävilläni on auto."},
      {"a vowel stem in -e stays", "My sister has a cat.", "Sisarellani on kissa."},
      {"... and a word without a grade", "Our teacher has a car.", "Opettajallamme on auto."},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish);
}

// Imported phrases that took everyday words: sitting in a room, hot water,
// white things.
TEST_F(EnFiStage01RealData, EverydayWordsNotImportedPhrases) {
  const SentenceRow rows[] = {
      {"sitting in a room", "We sat in the small room.", "Istuimme pienessä huoneessa."},
      {"hot water", "I drink hot water.", "Juon kuumaa vettä."},
      {"a small white dog", "The small white dog is sleeping.", "Pieni valkoinen koira nukkuu."},
      {"a big white house", "They live in a big white house.", "He asuvat isossa valkoisessa talossa."},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish);
}

// "more", "everything" and "all day": how much of a thing, in its case (a
// row's target is the whole sentence or the part it shows).
TEST_F(EnFiStage01RealData, QuantitiesAndWholesInTheirCase) {
  const SentenceRow rows[] = {
      {"more of what one asks for is 'lisää'", "Would you like more tea?", "Haluaisitko lisää teetä?",
       "en-fi.stage01.subjects", "2n.more-add"},
      {"... a comparison keeps 'enemmän'", "He has more money than his brother.", "enemmän rahaa kuin"},
      {"everything as an object is whole", "She told me everything.", "Hän kertoi minulle kaiken."},
      {"... under a negation partitive", "I don't know everything.", "En tiedä kaikkea."},
      {"... after a preposition on its singular stem", "Thank you for everything.", "Kiitos kaikesta."},
      {"... as the subject it stays", "Everything is ready.", "Kaikki on valmis."},
      {"all day is the whole day", "We stayed at home all day.", "koko päivän."},
      {"... all night", "It rained all night.", "Satoi koko yön."},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish, Expect::kPart);
}

// Where a thing is left and where one leaves from; the floors of a house;
// owners in the plural.
TEST_F(EnFiStage01RealData, PlacesLeftFloorsAndPluralOwners) {
  const SentenceRow rows[] = {
      {"a thing left on a vehicle goes into it", "I left my coat on the train.", "Jätin takkini junaan."},
      {"... on a table onto it", "I left my keys on the table.", "Jätin avaimeni pöydälle."},
      {"... forgotten at home", "I forgot my umbrella at home.", "Unohdin sateenvarjoni kotiin."},
      {"a place one leaves is left from", "We left the hotel in the morning.", "Lähdimme hotellista aamulla.",
       "en-fi.stage01.subjects", "2g.leave"},
      {"... home", "I leave home at seven.", "Lähden kotoa"},
      {"upstairs is where one is", "She lives upstairs.", "Hän asuu yläkerrassa."},
      {"... and where one goes", "Go upstairs.", "Mene yläkertaan.", "en-fi.stage01.entry", "1b.floor"},
      {"a plural owner first in the genitive plural", "The children's room is small.", "Lasten huone on pieni.",
       "en-fi.stage01.prepositions", "13a"},
      {"... with the apostrophe after its -s", "The boys' room is upstairs.", "Poikien huone on yläkerrassa."},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish, Expect::kPart);
}

// Numbers, prices and the clock: every spelled number counts its noun, a
// counted subject has a singular verb, and the time of day is the clock's.
TEST_F(EnFiStage01RealData, NumbersPricesAndTheClock) {
  const SentenceRow rows[] = {
      {"'forty', which the list of numbers spells 'fourty'", "It costs forty euros.", "Se maksaa neljäkymmentä euroa.",
       "en-fi.stage01.possessives", "24j"},
      {"... a number of two words", "There were twenty-two people in the room.",
       "Huoneessa oli kaksikymmentäkaksi ihmistä."},
      {"... 'a hundred' is no object's adjective", "It costs a hundred euros.", "Se maksaa sata euroa."},
      {"... a noun in -lija after a number", "I know two students.", "kaksi opiskelijaa."},
      {"a counted subject has a singular verb", "Three children live here.", "Kolme lasta asuu täällä.",
       "en-fi.verb.phrase.B", "2d"},
      {"... in the past", "Ten people came.", "Kymmenen ihmistä tuli."},
      {"... but all of them are many", "All three men smiled.", "Kaikki kolme miestä hymyilivät."},
      {"half past an hour is half of the next", "It is half past six.", "Kello on puoli seitsemän."},
      {"... at it", "The film starts at half past seven.", "Elokuva alkaa puoli kahdeksalta."},
      {"a quarter to the hour", "The bus leaves at a quarter to eight.", "Bussi lähtee varttia vaille kahdeksan."},
      {"the hour that it is", "It is seven o'clock.", "Kello on seitsemän."},
      {"a part of a day of the week", "The concert is on Friday evening.", "Konsertti on perjantai-iltana."},
      {"... with no hyphen between unlike vowels", "We arrived on Tuesday morning.", "Saavuimme tiistaiaamuna."},
      {"... not a thing that it is", "It is nice.", "Se on kiva."},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish, Expect::kPart);
}

// What there is: asked of the place in the partitive, its place first in
// the first of two clauses or as a word of place; and the partitive of a
// noun whose paradigm row was written for a longer cell.
TEST_F(EnFiStage01RealData, WhatThereIsAskedAndBeforeASecondClause) {
  const SentenceRow rows[] = {
      {"asked: the place first, the thing partitive", "Is there a toilet here?", "Onko täällä vessaa?"},
      {"... near here", "Is there a bank near here?", "Onko täällä lähellä pankkia?"},
      {"... a place in a case, its demonstrative with it", "Is there a pharmacy in this town?",
       "Onko tässä kaupungissa apteekkia?"},
      {"... a plural", "Are there any shops in the village?", "Onko kylässä kauppoja?"},
      {"... no place", "Is there any milk?", "Onko maitoa?"},
      {"... an adjective and its noun", "Is there a good restaurant here?", "Onko täällä hyvää ravintolaa?"},
      {"the place before a second clause", "There were many people at the concert, and the music was good.",
       "Konsertissa oli"},
      {"... before a clause of 'where'", "There is a small park behind our house where the children play.",
       "Talomme takana on pieni puisto"},
      {"... a list's comma is no clause", "There are apples, pears and bananas in the kitchen.", "Keittiössä on omenoita"},
      {"a word of place first", "There are two banks here.", "Täällä on kaksi pankkia."},
      {"a row of a longer cell: the partitive of 'pankki'", "There is no bank here.", "Täällä ei ole pankkia."},
      {"... of 'hotelli'", "There are two hotels in the village.", "kaksi hotellia."},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish, Expect::kPart);
}

// Comparatives of "more", numbers after a verb, owners in a phrase of the
// dictionary and what one wears.
TEST_F(EnFiStage01RealData, ComparativesNumbersAfterAVerbAndWhatOneWears) {
  const SentenceRow rows[] = {
      {"more and an adverb is its comparative", "He drives more slowly than me.", "Hän ajaa hitaammin kuin minä."},
      {"... of two syllables in -ä", "Could you speak more clearly?", "Voisitko puhua selvemmin?"},
      {"more and a predicate adjective", "This car is more expensive.", "Tämä auto on kalliimpi."},
      {"... before 'than'", "She is more beautiful than her sister.", "Hän on kauniimpi kuin"},
      {"... not before a noun", "Would you like more mashed potatoes?", "Haluaisitko"},
      {"a number of the tens after a verb", "The tickets cost fifty euros.", "viisikymmentä euroa.",
       "en-fi.stage01.passives", "10o"},
      {"... of the teens", "I bought twelve eggs.", "Ostin kaksitoista munaa."},
      {"an owner inside a phrase of the dictionary", "The doctor's office is on the second floor.",
       "Lääkärin vastaanotto on toisessa kerroksessa."},
      {"what one wears is partitive", "I wear a warm coat.", "Pidän lämmintä takkia."},
      {"an adjective whose base ends in -n is whole as an object", "I bought a warm jacket, because it was cold.",
       "Ostin lämpimän takin,"},
      {"... not 'a little'", "I speak a little English.", "Puhun vähän englantia."},
      {"a ticket is for what one goes into", "I bought two tickets for the concert.", "kaksi lippua konserttiin.",
       "en-fi.noun.place", "4gc"},
      {"a little of a mass word is partitive", "I drink a little water.", "Juon vähän vettä."},
      {"... but no first word is", "This book is good.", "Tämä kirja on hyvä."},
      {"a little brother", "She has a little brother.", "Hänellä on pikkuveli."},
      {"a stamp of a letter", "I need three stamps.", "Tarvitsen kolme postimerkkiä."},
      {"a compound's case takes the harmony of its last part", "I read it in the newspaper.",
       "Luen sen sanomalehdessä.", "en-fi.noun.case", "22b"},
      {"... a back word keeps its own", "He lives in Paris.", "Hän asuu Pariisissa."},
      {"what a thing tells is about is the elative", "I read a book about dogs.", "Luen kirjan koirista.",
       "en-fi.stage01.entry", "22a"},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish, Expect::kPart);
}

// The adjective after the copula agrees with its subject across an adverb
// of time and into a second adjective after "and"; a word after an adjective
// and "and" that ends the clause is an adjective too, not a verb.
TEST_F(EnFiStage01RealData, PredicateAdjectivesAfterAnAdverbAndInAList) {
  const SentenceRow rows[] = {
      {"an adverb of time between", "My clothes are still wet.", "Vaatteeni ovat vielä märkiä."},
      {"... 'already' before a word that is a verb too", "The door was already open.", "Ovi oli jo auki.",
       "en-fi.transfer.context", "33a"},
      {"... 'also' after a pronoun", "We were also tired.", "Olimme myös väsyneitä."},
      {"a second adjective after 'and'", "The windows were dirty and old.", "Ikkunat olivat likaisia ja vanhoja.",
       "en-fi.stage01.suffixes", "2i"},
      {"... of a singular subject", "The house is big and red.", "Talo on iso ja punainen."},
      {"... of a mass word, a word that is a verb too", "The water was cold and clean.",
       "Vesi oli kylmää ja puhdasta.", "en-fi.transfer.class1", "15b"},
      {"... a plural, a word that is a verb too", "The streets were quiet and empty.",
       "Kadut olivat hiljaisia ja tyhjiä."},
      {"a verb after an adjective and 'and' stays a verb", "She was tired and left.", "Hän oli väsynyt ja lähti."},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish);
}

// Everyday words in their first sense and form: a noun after a possessive
// that opens the sentence, a past whose paradigm row cuts five letters, a
// cold one has, a lesson one goes to.
TEST_F(EnFiStage01RealData, EverydayWordsInTheirSenseAndForm) {
  const SentenceRow rows[] = {
      {"a noun after 'My' that is a verb too", "My husband is a teacher.", "Aviomieheni on opettaja.",
       "en-fi.transfer.class1", "8"},
      {"... 'My head'", "My head hurts.", "Pääni on kipeä."},
      {"the past of 'vaihtaa'", "They changed the plan.", "He vaihtoivat suunnitelman."},
      {"a cold one had", "He didn't come to school because he had a cold.",
       "Hän ei tullut kouluun, koska hänellä oli flunssa."},
      {"... has, with an owner's suffix", "My son has a cold.", "Pojallani on flunssa."},
      {"... none", "I don't have a cold.", "Minulla ei ole flunssaa."},
      {"being cold stays", "I am cold.", "Minulla on kylmä."},
      {"a lesson is gone to as to the outside", "Five students came to the lesson.",
       "Viisi opiskelijaa tuli oppitunnille."},
      {"a postman", "The dog barked when the postman came.", "Koira haukkui, kun postinkantaja tuli."},
      {"a square is a place of the outside", "The bus leaves from the square.", "Bussi lähtee aukiolta."},
      {"let's go for a pleasure: the third infinitive", "Let's go skating tomorrow.",
       "Mennään luistelemaan huomenna."},
      {"one picked up is fetched", "Please pick me up at six.", "Hae minut kuudelta, kiitos."},
      {"... a thing", "Pick up your toys.", "Hae leikkikalusi."},
      {"picking flowers stays", "I picked some flowers.", "Poimin kukkia."},
      {"it got dark", "We played cards until it got dark.", "Pelasimme kortteja, kunnes tuli pimeä."},
      {"... early: the adverb after the phrase", "It got dark early.", "Tuli pimeä aikaisin."},
      {"two nouns that are one compound", "The bread is on the kitchen table.", "Leipä on keittiönpöydällä."},
      {"... with an owner's suffix", "What is your phone number?", "Mikä on puhelinnumerosi?"},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish);
}

// "everybody" is the plural "kaikki" in every tense; "so" after a comma
// joins its clause before the verb, after a phrasal verb too.
TEST_F(EnFiStage01RealData, EverybodyAndSo) {
  const SentenceRow rows[] = {
      {"everybody in the past", "When the film ended, everybody went home.", "Kun elokuva loppui, kaikki menivät kotiin.",
       "en-fi.verb.phrase.B", "4b"},
      {"... in the present", "Everybody likes ice cream.", "Kaikki pitävät jäätelöstä."},
      {"everything stays singular, and its past is no participle", "Everything went well.", "Kaikki meni hyvin."},
      {"... before an adverb", "Everything happened quickly.", "Kaikki tapahtui nopeasti."},
      {"so before a phrasal verb", "The shops were closed, so we went back to the hotel.",
       "Kaupat olivat suljettuja, joten palasimme hotelliin."},
      {"... going back home", "It was late, so we went back home.", "Oli myöhä, joten palasimme kotiin."},
      {"a relative clause closes before the main clause's verb", "The teacher who helped me left the school.",
       "Opettaja, joka auttoi minua, lähti koulusta.", "en-fi.stage01.entry", "1ea"},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish);
}

// What one has: a noun after a phrase of possession, asked of a person
// with "does", and "any" of it partitive.
TEST_F(EnFiStage01RealData, WhatOneHasAndIsAskedToHave) {
  const SentenceRow rows[] = {
      {"a noun that is a verb too, after a denied possession", "We don't have any milk.", "Meillä ei ole maitoa.",
       "en-fi.transfer.cut", "9c"},
      {"... asked, 'any' partitive", "Do you have any milk?", "Onko sinulla maitoa?"},
      {"... a plural stays", "Do you have any questions?", "Onko sinulla kysymyksiä?"},
      {"a perfect after 'ole' keeps its verb", "We have never seen it.", "Emme ole koskaan nähneet sitä."},
      {"'does he have'", "Does he have a car?", "Onko hänellä auto?", "en-fi.stage01.auxiliaries", "pa"},
      {"... 'did she have'", "Did she have a dog?", "Oliko hänellä koira?"},
      {"... with 'any'", "Does she have any money?", "Onko hänellä rahaa?"},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish);
}

// A subject counted by a number is a partitive, whose copula is singular in
// every clause; "all three" stays plural.
TEST_F(EnFiStage01RealData, ACountedSubjectsCopulaIsSingular) {
  const SentenceRow rows[] = {
      {"the present", "Five students are here.", "Viisi opiskelijaa on täällä."},
      {"the past, after 'because'", "We had to wait because four guests were late.",
       "Meidän täytyi odottaa, koska neljä vierasta oli myöhässä."},
      {"an adjective before the noun", "Two red cars are in the garage.", "Kaksi punaista autoa on autotallissa."},
      {"a perfect's participle follows", "Two men have arrived.", "Kaksi miestä on saapunut."},
      {"all of a number are many", "All three men are here.", "Kaikki kolme miestä ovat täällä."},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish);
}

// A plural object that is a whole set shown or joined is the nominative
// plural: after "these" and "those", after "and" and a whole set, and
// after a verb that itself ends in -ing ("bring"); a set not named stays
// partitive.
TEST_F(EnFiStage01RealData, WholeSetsShownAndJoined) {
  const SentenceRow rows[] = {
      {"those and a plural object", "I bought those shoes yesterday.", "Ostin nuo kengät eilen."},
      {"these, asked", "Did you see those birds?", "Näitkö nuo linnut?"},
      {"a progressive keeps the partitive", "I am reading these books.", "Luen näitä kirjoja."},
      {"a plural after 'and' and a whole set", "I washed the plates and cups.", "Pesin lautaset ja kupit."},
      {"a plural the dictionary gives whole", "Did you pack the shirts and trousers?", "Pakkasitko paidat ja housut?"},
      {"a set not named after 'and'", "I bought cups and plates.", "Ostin kuppeja ja lautasia."},
      {"a verb in -ing of its own", "Did he bring the tickets?", "Toiko hän liput?"},
      {"these, an adjective and a noun after an infinitive", "Can you carry these heavy bags?",
       "Voitko kantaa nämä painavat laukut?"},
      {"these and a compound noun", "My grandfather planted these apple trees.", "Isoisäni istutti nämä omenapuut."},
      {"these, an adjective and a noun open the sentence", "These heavy bags are mine.",
       "Nämä painavat laukut ovat minun."},
      {"a negation: the demonstrative in the partitive too", "I didn't carry these heavy bags.",
       "En kantanut näitä painavia laukkuja."},
      {"a governed case reaches the demonstrative", "I like these old songs.", "Pidän näistä vanhoista lauluista."},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish);
}

// A season or a coming time a thing is for is the translative; "more
// often" and a comparative after a verb of doing are adverbs in -mmin.
TEST_F(EnFiStage01RealData, SeasonsForAndAdverbsCompared) {
  const SentenceRow rows[] = {
      {"a season a thing is needed for", "I need a warmer coat for the winter.", "Tarvitsen lämpimämmän takin talveksi.",
       "en-fi.noun.place", "4gs"},
      {"... what a thing is needed for is still gone into", "We need eggs for the cake.", "Tarvitsemme munia kakkuun."},
      {"plans for tomorrow", "Have you made any plans for tomorrow?", "Oletko tehnyt suunnitelmia huomiseksi?"},
      {"'more often'", "It rains more often in the autumn.", "Syksyllä sataa useammin."},
      {"a comparative after a verb of doing", "My little brother runs faster than me.",
       "Pikkuveljeni juoksee nopeammin kuin minä.", "en-fi.stage01.passives", "10cw"},
      {"... before its noun it stays an adjective", "I want a faster car.", "Haluan nopeamman auton."},
      {"... after 'be' too", "This car is faster than mine.", "Tämä auto on nopeampi kuin minun."},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish);
}

// Lengths of time: "almost an hour" done is the accusative, "in half an
// hour" the time a thing took or the time ahead, half of a set "puolet".
TEST_F(EnFiStage01RealData, LengthsOfTimeAndHalves) {
  const SentenceRow rows[] = {
      {"almost an hour done", "We waited for almost an hour.", "Odotimme melkein tunnin.", "en-fi.stage01.passives", "1tw"},
      {"... after 'be' the nominative", "It was almost an hour.", "Se oli melkein tunti."},
      {"in half an hour, done", "He ran five kilometres in half an hour.", "Hän juoksi viisi kilometriä puolessa tunnissa.",
       "en-fi.stage01.prepositions", "16aw"},
      {"in half an hour, ahead", "The film starts in half an hour.", "Elokuva alkaa puolen tunnin päästä."},
      {"for half a year", "She has lived in this town for half a year.", "Hän on asunut tässä kaupungissa puoli vuotta."},
      {"half of a set", "Half of the pupils were ill.", "Puolet oppilaista olivat sairaita.", "en-fi.stage01.names", "22w"},
      {"half an hour stays", "We waited half an hour.", "Odotimme puoli tuntia."},
      {"a noun after a number in a place case is singular", "I cleaned the flat in two hours.",
       "Siivosin asunnon kahdessa tunnissa.", "en-fi.noun.case", "15w"},
      {"... so a receiver", "I sent letters to two friends.", "Lähetin kirjeitä kahdelle ystävälle."},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish);
}

// A colour or a state an object is given is the translative, in the
// plural after a plural object; an adjective before its noun stays.
TEST_F(EnFiStage01RealData, ResultsInTheTranslative) {
  const SentenceRow rows[] = {
      {"a colour painted", "My father painted the old fence white.", "Isäni maalasi vanhan aidan valkoiseksi.",
       "en-fi.stage01.subjects", "2rw"},
      {"... on a plural object", "We painted the kitchen walls yellow.", "Maalasimme keittiön seinät keltaisiksi."},
      {"a state made, a pronoun object", "This music makes me sad.", "Tämä musiikki tekee minut surulliseksi."},
      {"... a plural pronoun", "The film made us sad.", "Elokuva teki meidät surullisiksi."},
      {"an adjective before its noun is no result", "I made a red cake.", "Tein punaisen kakun."},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish);
}

// Everyday senses: a word after "my" is its noun ("back"), a broadcast is
// seen from its medium, a meeting missed is one is late for, and a verb
// looked up with its particle keeps its infinitive after "cannot".
TEST_F(EnFiStage01RealData, EverydaySensesAfterAnOwnerAndOfMedia) {
  const SentenceRow rows[] = {
      {"a noun after 'my', not the adverb", "My back is sore.", "Selkäni on kipeä."},
      {"the adverb stays after a verb", "Come back soon.", "Palaa pian."},
      {"the adverb stays after an owned object", "I want my money back.", "Haluan rahani takaisin."},
      {"the everyday body word", "My stomach hurts.", "Vatsani on kipeä."},
      {"seen on television", "We watched football on television.", "Katsoimme jalkapalloa televisiosta."},
      {"heard on the radio", "I heard it on the radio.", "Kuulin sen radiosta."},
      {"a meeting missed", "She missed the meeting.", "Hän myöhästyi kokouksesta."},
      {"missing a person stays", "I miss you.", "Kaipaan sinua."},
      {"with this and a noun", "Could you help me with this bag?", "Voisitko auttaa minua tämän laukun kanssa?"},
      {"with this alone", "Can you help me with this?", "Voitko auttaa minua tämän kanssa?"},
      {"everybody somewhere is many", "Everybody is here.", "Kaikki ovat täällä."},
      {"so in the past", "Everybody was at home.", "Kaikki olivat kotona."},
      {"a verb with its particle after cannot", "We cannot go out.", "Emme voi mennä ulos."},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish);
}

// An adjective before its noun after a verb is the noun's adjective, also
// under a negation; what one thanks for is the elative with its owner too;
// a span of time late is "myöhässä".
TEST_F(EnFiStage01RealData, AdjectivesAfterAVerbThanksAndLateBySpan) {
  const SentenceRow rows[] = {
      {"an adjective and its noun under a negation", "I do not like cold weather.", "En pidä kylmästä säästä."},
      {"a mass noun after its adjective, denied", "She does not drink cold milk.", "Hän ei juo kylmää maitoa."},
      {"so asked", "Do you want cold water?", "Haluatko kylmää vettä?"},
      {"thanked for a thing owned", "Thank you for your help.", "Kiitos avustasi."},
      {"a thing for a person stays the allative", "This is for my mother.", "Tämä on äidilleni."},
      {"half an hour late", "The train was half an hour late.", "Juna oli puoli tuntia myöhässä."},
      {"an hour late", "I was an hour late.", "Olin tunnin myöhässä."},
      {"late without a span", "We came home late.", "Tulimme kotiin myöhään."},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish);
}

// A noun that opens a clause asked of is no object of the negation before
// it; one laughs at a person (the allative), an adjective between in the
// same case.
TEST_F(EnFiStage01RealData, ClausesAskedOfAfterANegationAndLaughingAt) {
  const SentenceRow rows[] = {
      {"where and an owned subject", "I don't know where my keys are.", "En tiedä, missä avaimeni ovat."},
      {"the third person", "He does not know where his glasses are.", "Hän ei tiedä, missä hänen lasinsa ovat."},
      {"the object of a negation keeps the partitive", "Don't forget your keys.", "Älä unohda avaimiasi."},
      {"laughing at a person", "They laughed at me.", "He nauroivat minulle."},
      {"laughing with no one", "We laughed a lot.", "Nauroimme paljon."},
      {"an adjective before an owned noun laughed at", "We laughed at his pink coat.",
       "Nauroimme hänen vaaleanpunaiselle takillensa."},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish);
}

// After "been" a predicate, no object; a pronoun goes before a verb of any
// person ending; what one buys at a place comes from there, and staying at a
// hotel is living there; an adverb after a pronoun goes after a phrasal verb
// and into a question opened by "do".
TEST_F(EnFiStage01RealData, BeenBoughtAtAndAdverbsAfterAPronoun) {
  const SentenceRow rows[] = {
      {"an adjective after 'been'", "She has been ill.", "Hän on ollut sairas."},
      {"... agrees with a plural subject", "They have been very busy.", "He ovat olleet hyvin kiireisiä."},
      {"... a noun after 'been' and its article", "He has been a teacher.", "Hän on ollut opettaja."},
      {"... an object after another perfect stays", "I have seen a dog.", "Olen nähnyt koiran."},
      {"a pronoun before a verb beyond the common ones", "I lost my phone.", "Kadotin puhelimeni."},
      {"... in the plural", "We borrowed money.", "Lainasimme rahaa."},
      {"bought at a place: the elative", "I bought bread at the shop.", "Ostin leipää kaupasta."},
      {"... the ablative, its adjective too", "We bought fish at the big market.", "Ostimme kalaa isolta torilta."},
      {"... a time after 'in' stays", "I bought it in the morning.", "Ostin sen aamulla."},
      {"... a place of another clause stays", "I bought a book and read it in the library.",
       "Ostin kirjan ja luin sen kirjastossa."},
      {"an adverb after a phrasal verb", "He always wakes up early.", "Hän herää aina aikaisin."},
      {"... after the verb of a verb and its place", "They always come home late.",
       "He tulevat aina kotiin myöhään."},
      {"... so what one finds there", "I found my keys in the car.", "Löysin avaimeni autosta."},
      {"... and what one finds there", "He found a job there.", "Hän löysi työn sieltä."},
      {"staying at a hotel is living there", "We stayed at a hotel.", "Asuimme hotellissa."},
      {"... staying in a car stays", "She stayed in the car.", "Hän jäi autoon."},
      {"'last' before a noun agrees", "The last bus left.", "Viimeinen bussi lähti."},
      {"... after an owner, its suffix on the noun", "This is my last chance.", "Tämä on viimeinen mahdollisuuteni."},
      {"... before a time stays 'viime'", "I saw him last week.", "Näin hänet viime viikolla."},
      {"a noun after its article before a time", "We rented a flat last year.", "Vuokrasimme asunnon viime vuonna."},
      {"'left' after 'no' and its noun remains", "We have no time left.", "Meillä ei ole aikaa jäljellä."},
      {"... 'left' of going stays", "She left the room.", "Hän lähti huoneesta."},
      {"an owner in 's and its adjective: both genitives", "The old man's car is red.",
       "Vanhan miehen auto on punainen."},
      {"... 'every' before it", "Every child's toys are here.", "Jokaisen lapsen leikkikalut ovat täällä."},
      {"a noun after the person given to: its object", "The boss gave us a day off.",
       "Pomo antoi meille vapaapäivän."},
      {"... without an article, the partitive", "She gave me money.", "Hän antoi minulle rahaa."},
      {"passing a thing at the table is handing it", "Pass the salt, please.", "Ojenna suola, kiitos."},
      {"... going past stays", "We passed the church.", "Ohitimme kirkon."},
      {"a person known in the perfect", "I have known her.", "Olen tuntenut hänet."},
      {"a question of 'do' with an adverb", "Do you still believe it?", "Uskotko vielä sitä?"},
      {"... in the past", "Did you already pay?", "Maksoitko jo?"},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish);
}

// An "it" that stands for the infinitive after its adjective is no word in
// Finnish, and the verb is the first infinitive, also of a verb whose stem
// changes ("nähdä", "kiivetä"); an "it" with no infinitive stays.
TEST_F(EnFiStage01RealData, AnItForTheInfinitiveAfterItsAdjective) {
  const SentenceRow rows[] = {
      {"an everyday verb", "It is hard to learn Finnish.", "On vaikea oppia suomea."},
      {"a verb of stem 'näke-'", "It was nice to see you.", "Oli kiva nähdä sinut."},
      {"a verb of stem 'kiipeä-'", "It is dangerous to climb trees.", "On vaarallista kiivetä puita."},
      {"'it' before a person stays", "It is important to me.", "Se on tärkeä minulle."},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish);
}

}  // namespace
}  // namespace parlento
