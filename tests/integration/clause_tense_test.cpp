// Clauses joined on the real data of the build: the future beside a clause
// of condition or time, the simple present inside such a clause, relative
// clauses of "joka", and the past after a comma. Rows where the rule must
// leave the English alone stand beside the rows where it acts.
#include <gtest/gtest.h>

#include "engine/translate_api.h"
#include "tests/support/real_data.h"

namespace parlento {
namespace {

using namespace test_support;

class ClauseTense : public WithRealData {};

// A present beside "jos", "kun" or "kunnes" in the present says what is to
// come; a habit, a modal, an order, a question or a past stay as they are.
const SentenceRow kRows[] = {
    {"jos first, a person form after it", "Jos bussi on myöhässä, otan taksin.", "I will take "},
    {"the negation verb: will not", "Jos sataa, en tule.", "If it rains, I will not come."},
    {"kun after the main clause; its own clause in the simple present", "Me syömme, kun isä tulee kotiin.",
     "We will eat when father comes home."},
    {"kunnes", "Odotan, kunnes hän tulee.", "I will wait until he comes."},
    {"a wait before kunnes is to come too", "Odotan sinua, kunnes tulet takaisin.",
     "I will wait for you until you come back."},
    {"a noun subject and come: no progressive beside jos", "Hän tulee, jos hänellä on aikaa.",
     "He will come if he has time."},
    {"the time of the condition last in its clause", "Jos huomenna sataa, pelaamme sisällä.",
     "If it rains tomorrow, we will play inside."},
    {"olla in the main clause: will be", "Jos sataa, olen kotona.", "If it rains, I will be at home."},
    {"a word of habit keeps the present", "Kun sataa, jään aina kotiin.", "I always stay "},
    {"the weather after kun is a habit", "Kun sataa, otan sateenvarjon mukaan.", "When it rains, I take "},
    {"a modal stays", "Jos olet väsynyt, voit levätä.", "If you are tired, you can rest."},
    {"a verb of measure stays", "Matka kestää kaksi tuntia, jos juna on ajoissa.", "The trip takes two hours if"},
    {"an order stays", "Jos hän soittaa, kerro se minulle.", "If he calls, "},
    {"a past stays", "Kun tulin kotiin, söin.", "When I came home, I ate."},
    {"a question is left to the question's rules", "Mitä teet, jos sataa?", "if it rains?"},
};

TEST_F(ClauseTense, APresentBesideAConditionSaysTheFuture) { ExpectSentences(kRows, Direction::kFinnishToEnglish, Expect::kPart); }

// A clause of "joka" after a noun tells which one is meant: no commas, and
// "who" of a person; after a name the commas stay; "jonka" before a subject
// is the object, and the thing it tells of takes "the".
const SentenceRow kRelativeRows[] = {
    {"a person: who, no commas", "Mies, joka asuu tuolla, on opettaja.", "The man who lives there is a teacher."},
    {"a thing: which, no commas", "Söin omenan, joka oli pöydällä.", "I ate an apple which was on the table."},
    {"jonka before a subject is the object; the thing known takes the", "Tässä on kirje, jonka sain eilen.",
     "Here is the letter which I got yesterday."},
    {"the pluperfect's olla names the subject", "Kirja, jonka olit suositellut, oli hyvä.",
     "The book which you had recommended was good."},
    {"the perfect's olla of I", "Ostin kirjan, jonka olin nähnyt ikkunassa.", "the book which I had seen"},
    {"jonka before a noun stays whose", "Tunnen naisen, jonka auto on punainen.", "woman whose car is red."},
    {"a postposition after joiden leads", "Ihmiset, joiden kanssa työskentelen, ovat mukavia.",
     "The people with whom I work are nice."},
    {"after a name the commas stay", "Pekka, joka asuu Oulussa, tulee huomenna.", "Pekka, "},
    {"the comma before a conjunction stays", "Ostin kirjan, jonka suosittelit, mutta en ole lukenut sitä.",
     "recommended, but "},
};

TEST_F(ClauseTense, ARelativeClauseTellsWhichOneIsMeant) {
  ExpectSentences(kRelativeRows, Direction::kFinnishToEnglish, Expect::kPart);
}

// An activity of a known subject in the present, with no word of habit,
// time or manner, is under way; in the past beside a clause of "kun", the
// past progressive. A bare plural, a habit and a pronoun's eating or
// drinking keep the simple form.
const SentenceRow kActivityRows[] = {
    {"a noun with its article", "Vauva itkee.", "The baby is crying."},
    {"a family word first", "Isä nukkuu sohvalla.", "Father is sleeping on the sofa."},
    {"a plural with its article", "Lapset leikkivät pihalla.", "The children are playing in the yard."},
    {"drinking of someone seen", "Äiti juo kahvia.", "Mother is drinking coffee."},
    {"the past beside kun", "Kun tulin kotiin, lapset katsoivat televisiota.",
     "When I came home, the children were watching television."},
    {"everyone is one", "Kun tulin kotiin, kaikki nukkuivat.", "When I came home, everyone was sleeping."},
    {"a bare plural is said in general", "Koirat haukkuvat.", "Dogs bark."},
    {"a word of habit", "Koirani haukkuu aina.", "My dog always barks."},
    {"a pronoun drinking: a habit as often", "Juon teetä.", "I drink tea."},
    {"eating alone", "Minä syön.", "I eat."},
};

TEST_F(ClauseTense, AnActivityOfAKnownSubjectIsUnderWay) { ExpectSentences(kActivityRows); }

// Clauses after a comma or "ja" read as clauses: an indirect question of
// -ko/-kö is "if", in the past after a past verb; "kertoi, että" is "said
// that"; an order after a comma has no "to" and no "will"; a finite verb
// after "ja" no "to"; the negation verb opening the sentence names the
// subject before "yet"; "hän" after a woman named before it is "she".
const SentenceRow kJoinedRows[] = {
    {"a question of -ko after asked", "Hän kysyi, haluanko kahvia.", "He asked if I wanted coffee."},
    {"olla asked, a noun subject", "Kysyin, onko kauppa auki.", "I asked if the shop was open."},
    {"in the present", "En tiedä, onko hän kotona.", "I do not know if he is at home."},
    {"told with no one told", "Pekka kertoi, että hän muuttaa Tampereelle.", "Pekka said that "},
    {"the passive keeps told", "Minulle kerrottiin, että bussi on myöhässä.", "told that"},
    {"an order after the condition", "Jos sinulla on aikaa, soita minulle huomenna.",
     "If you have time, call me tomorrow."},
    {"emme voi is cannot, with no to", "Emme voi tulla huomenna.", "We cannot come tomorrow."},
    {"a finite verb after ja", "Hän opiskelee yliopistossa ja tekee töitä kahvilassa.", "and works in "},
    {"the negation verb names the subject", "Et ole vielä vastannut viestiini.",
     "You have not answered my message yet."},
    {"she after a woman named first", "Kun isoäiti oli nuori, hän asui kaupungissa.",
     "When grandmother was young, she lived in the city."},
    {"a woman named after the owner is not the owner", "Rakastan hänen siskoaan.", "his sister"},
};

TEST_F(ClauseTense, ClausesAfterACommaReadAsClauses) {
  ExpectSentences(kJoinedRows, Direction::kFinnishToEnglish, Expect::kPart);
}

// A past verb opening a clause after a comma keeps its past, though the
// clause before ended in "did not" and a verb.
TEST_F(ClauseTense, APastAfterADeniedClauseStaysPast) {
  const SentenceRow rows[] = {
      {"after did not come", "Koska bussi ei tullut, kävelimme kotiin.", "we walked home."},
  };
  ExpectSentences(rows, Direction::kFinnishToEnglish, Expect::kPart);
}

}  // namespace
}  // namespace parlento
