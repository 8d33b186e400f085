// Verbs of one clause on the real data of the build: the negation verb
// after a plural noun, the third person of a one-syllable stem after a
// possessive, the conditional questions and requests ("Voisitteko ...?",
// "Olisitko ...?", "Saisinko ...?"), "kauanko", and the base form a
// question gives a regular past. Rows where the English must stay as it was
// stand beside the rows that changed.
#include <gtest/gtest.h>

#include "engine/translate_api.h"
#include "tests/support/real_data.h"

namespace parlento {
namespace {

using namespace test_support;

class VerbQuestion : public WithRealData {};

// "eivät" ends as a plural verb does; it is the negation all the same.
const SentenceRow kRows[] = {
    {"a plural noun, a verb and an infinitive", "Lapset eivät halua nukkua.", "The children do not want to sleep."},
    {"a plural noun and one verb", "Koirat eivät hauku.", "Dogs do not bark."},
    {"a plural noun in the past", "Lapset eivät syöneet.", "The children did not eat."},
    {"a possessive plural", "Vanhempani eivät asu täällä.", "My parents do not live here."},
    {"a pronoun, as before", "He eivät halua nukkua.", "They do not want to sleep."},
    {"the copula, as before", "Lapset eivät ole kotona.", "The children are not at home."},
    {"a singular noun, as before", "Poika ei halua nukkua.", "The boy does not want to sleep."},
};

TEST_F(VerbQuestion, TheNegationVerbAfterAPluralNoun) { ExpectSentences(kRows, Direction::kFinnishToEnglish, Expect::kWhole); }

// After a noun with "my", "your": the third person of a one-syllable stem
// has its -s; a plural keeps the base form.
const SentenceRow kOwnerRows[] = {
    {"soi after your", "Puhelimesi soi.", "Your phone is ringing."},
    {"a plural after your keeps the base", "Vanhempasi asuvat täällä.", "Your parents live here."},
    {"a two-syllable verb, as before", "Äitisi soittaa.", "Your mother calls."},
    {"a modal, as before", "Isäsi voi tulla.", "Your father can come."},
};

TEST_F(VerbQuestion, AVerbAfterAPossessiveNoun) { ExpectSentences(kOwnerRows, Direction::kFinnishToEnglish, Expect::kWhole); }

const SentenceRow kQuestionRows[] = {
    {"-isitteko: would you, then could", "Voisitteko auttaa minua?", "Could you help me?"},
    {"-isitteko of another verb", "Tulisitteko huomenna?", "Would you come tomorrow?"},
    {"olisitko is olla", "Olisitko valmis?", "Would you be ready?"},
    {"olisinko", "Olisinko hyvä opettaja?", "Would I be a good teacher?"},
    {"saisinko and a thing: could I have", "Saisinko palan kakkua?", "Could I have a piece of cake?"},
    {"saisimmeko", "Saisimmeko laskun?", "Could we have the bill?"},
    {"saisinko and an infinitive: could I", "Saisinko istua tähän?", "Could I sit here?"},
    {"saisitko is no request", "Saisitko sen valmiiksi?", "Would you get "},
    {"kauanko and a noun subject", "Kauanko elokuva kestää?", "How long does the movie last?"},
    {"a regular past after did keeps its base", "Kauanko odotit?", "How long did you wait?"},
    {"-ed of a verb in -e", "Miksi lapset nauroivat?", "Why did the children laugh?"},
};

TEST_F(VerbQuestion, ConditionalQuestionsAndRequests) {
  ExpectSentences(kQuestionRows, Direction::kFinnishToEnglish, Expect::kPart);
}

// A question of "-ko" before its subject: the verb held back goes after the
// subject (a pronoun, a noun with "your", a noun that ends the question),
// and a noun subject takes "the".
const SentenceRow kYesNoRows[] = {
    {"a pronoun subject", "Puhuuko hän englantia?", "Does he speak English?"},
    {"an owned subject", "Puhuuko opettajasi ruotsia?", "Does your teacher speak Swedish?"},
    {"an owned subject in the past", "Tuliko veljesi kotiin?", "Did your brother come home?"},
    {"the subject ends the question", "Soittiko Pekka?", "Did Pekka call?"},
    {"a pronoun ends the question", "Tuleeko hän?", "Is he coming?"},
    {"a noun subject takes the", "Nukkuuko vauva?", "Does the baby sleep?"},
    {"a plural subject takes the", "Ymmärsivätkö oppilaat tehtävän?", "Did the pupils understand"},
    {"a mass noun takes none", "Maistuuko kahvi?", "Does coffee"},
    {"onko keeps its own rules", "Onko sinulla lapsia?", "Do you have children?"},
    {"osata and an infinitive: can", "Osaako veljesi ajaa autoa?", "Can your brother drive "},
    {"osata, an adverb and an infinitive", "Osaako tyttäresi jo lukea?", "Can your daughter already read?"},
    {"osata and a name: the base form", "Osaako Pekka ajaa?", "Can Pekka drive?"},
    {"osata and a language is no can", "Osasiko isäsi ranskaa?", "know"},
    {"osata and a pronoun, as before", "Osaako hän uida?", "Can he swim?"},
};

TEST_F(VerbQuestion, AQuestionOfKoBeforeItsSubject) { ExpectSentences(kYesNoRows, Direction::kFinnishToEnglish, Expect::kPart); }

// Questions with a question word: the perfect's "have" before the subject,
// "mistä" as "where" ("from" last after a verb of coming), a word of habit
// between the subject and its verb.
const SentenceRow kQuestionWordRows[] = {
    {"a perfect: have you", "Mitä olet tehnyt tänään?", "What have you done today?"},
    {"a perfect of the third person", "Mitä hän on tehnyt?", "What has he done?"},
    {"kauanko and a perfect", "Kauanko olet asunut täällä?", "How long have you lived here?"},
    {"the subject from the ending", "Kuinka kauan olet ollut täällä?", "How long have you been here?"},
    {"a denied perfect", "Miksi et ole soittanut?", "Why have you not called?"},
    {"an adjective after olla stays", "Miksi olet väsynyt?", "Why are you tired?"},
    {"mistä of a thing found", "Mistä löysit nuo kengät?", "Where did you find those shoes?"},
    {"mistä of coming: from last", "Mistä tulet?", "Where do you come from?"},
    {"mistä ... kotoisin, as before", "Mistä olet kotoisin?", "Where are you from?"},
    {"a word of habit after a noun", "Milloin bussi yleensä tulee?", "When does the bus usually come?"},
    {"a word of habit after an owned noun", "Milloin veljesi yleensä tulee?", "When does your brother usually come?"},
    {"nowadays goes last", "Missä veljesi nykyään asuu?", "Where does your brother live nowadays?"},
};

TEST_F(VerbQuestion, QuestionsWithAQuestionWord) {
  ExpectSentences(kQuestionWordRows, Direction::kFinnishToEnglish, Expect::kWhole);
}

// "How many" and its noun, "what" and its noun before "olla", and "onko"
// with a word of how a thing is: the question's order in English.
const SentenceRow kCountedAndNamedRows[] = {
    {"montako asks how many, its noun plural", "Montako kirjaa ostit?", "How many books did you buy?"},
    {"do before a subject pronoun", "Kuinka monta yötä aiot jäädä?", "How many nights do you intend to stay?"},
    {"the subject from the ending", "Kuinka monta kertaa hän soitti?", "How many times did he call?"},
    {"the noun counted is the subject", "Montako ihmistä tulee illalliselle?", "How many people are coming to dinner?"},
    {"a there-sentence of a place", "Kuinka monta oppilasta luokassa oli?", "How many pupils were there in the class?"},
    {"an owner's how many, as before", "Montako lasta teillä on?", "How many children do you have?"},
    {"know how with nothing after it", "Kuinka monta kieltä osaat?", "How many languages do you know?"},
    {"what and a noun before this", "Mikä kirja tämä on?", "What book is this?"},
    {"tuo is that, no verb", "Mikä lintu tuo on?", "What bird is that?"},
    {"a time word: it", "Mikä päivä tänään on?", "What day is it today?"},
    {"a plural and the past", "Mitkä talot nuo olivat?", "What houses were those?"},
    {"onko and a state", "Onko kylmä?", "Is it cold?"},
    {"onko totta before that", "Onko totta, että juna on myöhässä?", "Is it true that the train is late?"},
};

// A denied perfect asked with a subject pronoun, and "haluaako" with its
// infinitive in an indirect question.
const SentenceRow kDeniedPerfectAndWantRows[] = {
    {"the perfect's has before the pronoun", "Miksi hän ei ole soittanut?", "Why has he not called?"},
    {"vielä asked is yet", "Miksi hän ei ole vielä soittanut?", "Why has he not called yet?"},
    {"a plural pronoun", "Miksi he eivät ole tulleet?", "Why have they not come?"},
    {"the ending's subject, as before", "Miksi et ole soittanut?", "Why have you not called?"},
    {"want takes to before its verb", "Kysyin, haluaako hän tulla.", "I asked if he wanted to come."},
    {"want before a thing stays", "Kysy häneltä, haluaako hän kahvia.", "Ask him if he wants coffee."},
};

TEST_F(VerbQuestion, ADeniedPerfectAndWantAsked) {
  ExpectSentences(kDeniedPerfectAndWantRows, Direction::kFinnishToEnglish, Expect::kWhole);
}

TEST_F(VerbQuestion, AQuestionOfACountedOrANamedThing) {
  ExpectSentences(kCountedAndNamedRows, Direction::kFinnishToEnglish, Expect::kWhole);
}

// Time to come and the order of the clause: "olla" and a person's present
// before a span of time and "päästä" say "will"; a time word goes after the
// place; "käydä jonkun luona" is a visit.
const SentenceRow kTimeRows[] = {
    {"olla with tomorrow", "Olen huomenna kotona.", "I will be at home tomorrow."},
    {"olla of a noun subject", "Isä on huomenna kotona.", "Father will be at home tomorrow."},
    {"what is at a time stays is", "Hänen syntymäpäivänsä on huomenna.", "His birthday is tomorrow."},
    {"a time word as the subject stays", "Huomenna on maanantai.", "Tomorrow is Monday."},
    {"olla without a time word", "Olen kotona.", "I am at home."},
    {"a person's present before päästä", "Soitan takaisin viiden minuutin päästä.", "I will call back in five minutes."},
    {"a timetable's present stays", "Juna lähtee kolmen tunnin päästä.", "The train leaves in three hours."},
    {"päästä as a verb", "Haluan päästä kotiin.", "I want "},
    {"today after a place of at", "Opettaja ei ole tänään koulussa.", "The teacher is not at school today."},
    {"a time of the clock stays beside its day", "Tulen huomenna kuudelta.", "tomorrow at six."},
    {"soon goes last", "Hän on pian täällä.", "He will be here soon."},
    {"käydä jonkun luona: visit", "Kävin eilen ystäväni luona.", "I visited my friend yesterday."},
    {"a visit of the present", "Käyn usein siskoni luona.", "I often visit my sister."},
    {"käydä in a shop stays go", "Käyn kaupassa.", "I go to the shop."},
    {"at someone's home: the owner's genitive", "Hän asuu vanhempiensa luona.", "He lives at his parents'."},
    {"at a name's home", "Olin Pekan luona.", "I was at Pekka's."},
    {"luona of a thing stays at", "Kirja on pöydän luona.", "The book is at the table."},
    {"on the phone", "Puhuin puhelimessa tunnin.", "I spoke on the phone for an hour."},
};

TEST_F(VerbQuestion, TimeToComeAndTheOrderOfTheClause) {
  ExpectSentences(kTimeRows, Direction::kFinnishToEnglish, Expect::kPart);
}

// "Ei," and "Kyllä," opening an answer: the clause after the comma is read
// as a sentence of its own.
const SentenceRow kAnswerRows[] = {
    {"ei before a denied perfect", "Ei, en ole käynyt siellä.", "No, I have not been there."},
    {"ei before a denied present", "Ei, en tiedä.", "No, I do not know."},
    {"ei before a denied possession", "Ei, minulla ei ole aikaa.", "No, I do not have time."},
    {"kyllä before a possession", "Kyllä, minulla on aikaa.", "Yes, I have time."},
    {"a name keeps its capital", "Ei, Pekka ei ole kotona.", "No, Pekka is not at home."},
    {"no comma: ei is the negation", "Ei se haittaa.", "It doesn't matter."},
};

TEST_F(VerbQuestion, AnAnswerBeforeAComma) { ExpectSentences(kAnswerRows, Direction::kFinnishToEnglish, Expect::kWhole); }

}  // namespace
}  // namespace parlento
