// Two clauses of one sentence on the real data of the build: what the one
// clause says of the other's subject and tense. "kukaan ei" is "nobody"; a
// form that is a present and a past at once is the past beside a past; an
// activity beside an event of another subject was under way; "hänellä" of
// a woman named is "she". Rows where a rule must leave the English alone
// stand beside the rows where it acts.
#include <gtest/gtest.h>

#include "engine/translate_api.h"
#include "tests/support/real_data.h"

namespace parlento {
namespace {

using namespace test_support;

class TwoClauses : public WithRealData {};

// "kukaan" beside the negation verb: "nobody" and the verb not denied.
const SentenceRow kNobodyRows[] = {
    {"the past of be", "Kun tulimme kotiin, kukaan ei ollut nälkäinen.", "When we came home, nobody was hungry."},
    {"did not goes into the verb", "Kukaan ei tullut juhliin.", "Nobody came to the party."},
    {"does not goes into the verb", "Kukaan ei puhu suomea.", "Nobody speaks Finnish."},
    {"cannot", "Kukaan ei voi auttaa minua.", "Nobody can help me."},
    {"the perfect", "Kukaan ei ole soittanut.", "Nobody has called."},
    {"after but", "Soitin, mutta kukaan ei vastannut.", "I called, but nobody answered."},
    {"ketään after a denied verb stays anyone", "En nähnyt ketään.", "I did not see anyone."},
};

TEST_F(TwoClauses, KukaanEiIsNobody) { ExpectSentences(kNobodyRows); }

// The present-and-past forms ("soi", "leikkivät") beside a plain past.
const SentenceRow kPastRows[] = {
    {"soi before kun and a past", "Puhelin soi, kun olin suihkussa.", "The phone rang when I was in the shower."},
    {"a plural beside the weather's past", "Lapset leikkivät ulkona, kun satoi.",
     "The children played outside when it rained."},
    {"kun first", "Kun satoi, lapset leikkivät sisällä.", "When it rained, the children played inside."},
    {"until", "Leikimme pihalla, kunnes äiti kutsui meidät sisään.", "We played in the yard until"},
    {"beside a present the present stays", "Puhelin soi, kun olen suihkussa.", "The phone rings when I am"},
    {"beside a present the habit stays", "Kun sataa, lapset leikkivät sisällä.",
     "When it rains, the children play inside."},
};

TEST_F(TwoClauses, AFormOfBothTensesIsThePastBesideAPast) {
  ExpectSentences(kPastRows, Direction::kFinnishToEnglish, Expect::kPart);
}

// An activity beside an event of another subject, both in the past, joined
// by "kun": the activity was under way.
const SentenceRow kUnderWayRows[] = {
    {"the main clause first, already", "Lapset nukkuivat jo, kun isä tuli kotiin.",
     "The children were already sleeping when father came home."},
    {"the clause of kun under way", "Ovikello soi, kun söimme illallista.",
     "The doorbell rang when we were eating dinner."},
    {"watching television, no article", "Puhelin soi, kun katsoin televisiota.",
     "The phone rang when I was watching television."},
    {"kun first, a verb Zb2 does not know", "Kun tulin kotiin, koira odotti oven takana.",
     "When I came home, the dog was waiting behind the door."},
    {"the same subject: one after the other", "Kun tulin kotiin, söin.", "When I came home, I ate."},
    {"a state is no event", "Kun olin lapsi, leikin ulkona.", "When I was a child, I played outside."},
    {"two activities were under way at once", "Äiti luki kirjaa, kun lapset nukkuivat.", "Mother was reading "},
};

TEST_F(TwoClauses, AnActivityBesideAnEventWasUnderWay) {
  ExpectSentences(kUnderWayRows, Direction::kFinnishToEnglish, Expect::kPart);
}

// "hänellä" after a woman named: "she has", as "hän" is "she".
const SentenceRow kHerRows[] = {
    {"a phrase glossed whole", "Liisa on iloinen, koska hänellä on uusi koira.", "because she has a new dog"},
    {"a state of the adessive", "Liisa sanoi, että hänellä on kiire.", "Liisa said that she was in a hurry."},
    {"a man named keeps he", "Pekka on iloinen, koska hänellä on uusi koira.", "because he has a new dog"},
    {"no one named: he", "Hänellä on kiire.", "He is in a hurry."},
};

TEST_F(TwoClauses, HanellaOfAWomanIsShe) { ExpectSentences(kHerRows, Direction::kFinnishToEnglish, Expect::kPart); }

// "ja" between two clauses: the subject after it is no second noun of the
// clause before, a word of time keeps its phrase before "and", and a second
// plural verb of the same subject is a verb.
const SentenceRow kAndRows[] = {
    {"a subject with its owner after ja", "Asun Helsingissä ja veljeni asuu Turussa.",
     "I live in Helsinki and my brother lives in Turku."},
    {"two nouns of one subject stay joined", "Isä ja äiti tulivat kotiin.", "Father and mother came home."},
    {"two things stay joined", "Ostin leipää ja juustoa.", "I bought bread and cheese."},
    {"a noun ending as a local case is a subject", "Olin kotona ja kissa nukkui.",
     "I was at home and the cat slept."},
    {"a time word before ja", "Juon kahvia aamulla ja teetä illalla.",
     "I drink coffee in the morning and tea in the evening."},
    {"a second plural verb", "Lapset menevät kouluun aamulla ja tulevat kotiin iltapäivällä.",
     "The children go to school in the morning and come home in the afternoon."},
    {"two plural verbs at once", "He syövät ja juovat paljon.", "They eat and drink a lot."},
};

TEST_F(TwoClauses, AndJoinsTwoClauses) { ExpectSentences(kAndRows); }

// A past of the weather after "kun" or "kunnes" has its subject "it".
const SentenceRow kWeatherRows[] = {
    {"until it started", "Kävelimme, kunnes alkoi sataa.", "We walked until it started to rain."},
    {"kun first", "Kun alkoi sataa, menimme sisään.", "When it started to rain, we went in."},
};

TEST_F(TwoClauses, APastOfTheWeatherHasItsSubject) { ExpectSentences(kWeatherRows); }

// The clause after "joten" and after a question of knowing reads as a
// clause of its own: the weather in a room, the indirect question's subject
// with its adjective and article, "if" after "Tiedätkö".
const SentenceRow kSecondClauseRows[] = {
    {"the weather in a place after joten", "Ikkuna on auki, joten huoneessa on kylmä.",
     "The window is open, so it is cold in the room."},
    {"the weather in a place after koska", "Suljin ikkunan, koska huoneessa on kylmä.",
     "I closed the window because it is cold in the room."},
    {"an adjective before the asked noun", "Tiedätkö, missä lähin pankki on?", "Do you know where the nearest bank is?"},
    {"a noun alone, as before", "Tiedätkö, missä asema on?", "Do you know where the station is?"},
    {"an owner keeps its word", "Tiedätkö, missä avaimeni ovat?", "Do you know where my keys are?"},
    {"a mass noun of what has become of it", "Kahvi on valmis, mutta maito on loppunut.",
     "The coffee is ready, but the milk has run out."},
    {"if after a question of knowing", "Tiedätkö, onko apteekki auki tänään?",
     "Do you know if the pharmacy is open today?"},
};

TEST_F(TwoClauses, TheSecondClauseReadsAsAClause) { ExpectSentences(kSecondClauseRows); }

// A question on "olla" inside a sentence is read as that question and put
// in the order of a statement: the perfect the source's participle names,
// the subject a form's person names, possession and "there".
const SentenceRow kIndirectOllaRows[] = {
    {"the pluperfect of hän", "Kysyin häneltä, oliko hän syönyt aamiaista.", "I asked him if he had eaten breakfast."},
    {"the person of the verb", "Lääkäri kysyi, olinko ottanut lääkkeeni.", "The doctor asked if I had taken my medicine."},
    {"a plural noun", "Kysyin, olivatko lapset syöneet.", "I asked if the children had eaten."},
    {"the copula of a noun", "Kysyin, oliko kauppa auki.", "I asked if the shop was open."},
    {"the present perfect", "En tiedä, onko hän syönyt.", "I do not know if he has eaten."},
    {"possession", "Kysyin, onko hänellä autoa.", "I asked if he had a car."},
    {"a there-sentence near here", "Tiedätkö, onko täällä lähellä kauppaa?", "Do you know if there is a shop near here?"},
    {"the one asked a noun", "Kysyin naapurilta, oliko hän kuullut melua yöllä.",
     "I asked the neighbour if he had heard noise at night."},
    {"an adjective of a participle's shape stays be", "Kysyin, oletko väsynyt.", "I asked if you were tired."},
    {"a time and a place between the asking verb and the question",
     "Äiti kysyi illalla puhelimessa, olemmeko jo syöneet.", "Mother asked on the phone in the evening if we had already eaten."},
    {"checking asks too", "Voitko tarkistaa, onko ovi lukossa?", "Can you check if the door is locked?"},
    {"alone, the perfect too", "Oliko hän syönyt aamiaista?", "Had he eaten breakfast?"},
    {"alone, tired stays be", "Oletko väsynyt?", "Are you tired?"},
};

TEST_F(TwoClauses, AQuestionOnOllaInsideASentence) { ExpectSentences(kIndirectOllaRows); }

// A there-sentence after the comma of "ja" or "mutta" is one of its own;
// the clause's subject takes "the" after a verb held with "ei".
const SentenceRow kThereRows[] = {
    {"after ja, its place keeps in", "Olen kotona, ja jääkaapissa on ruokaa.", "I am at home, and there is food in the fridge."},
    {"after ja, the past", "Hotelli oli hyvä, ja huoneessa oli iso sänky.",
     "The hotel was good, and there was a big bed in the room."},
    {"both clauses", "Talossamme on kolme makuuhuonetta, ja pihalla on iso puu.",
     "There are three bedrooms in our house, and there is a big tree in the yard."},
    {"siella denied after mutta", "Avasin jääkaapin, mutta siellä ei ollut maitoa.", "I opened the fridge, but there was no milk."},
    {"nothing on the table", "Menin keittiöön, mutta pöydällä ei ollut mitään.",
     "I went to the kitchen, but there was nothing on the table."},
    {"two things without a comma stay one phrase", "Ostin leipää ja juustoa.", "I bought bread and cheese."},
    {"the subject before ei ollut", "Kun tulimme hotelliin, huone ei ollut valmis.",
     "When we came to the hotel, the room was not ready."},
    {"the subject before soi", "Olin juuri lähdössä, kun puhelin soi.", "I was just leaving when the phone rang."},
};

TEST_F(TwoClauses, AThereSentenceInASecondClause) { ExpectSentences(kThereRows); }

// "on töissä" with a place is the job: "works in a bank"; the present of
// one act after "joten" is the future where it has a whole object.
const SentenceRow kJobAndSoRows[] = {
    {"works in a bank after ja", "Asun Espoossa ja vaimoni on töissä pankissa.", "I live in Espoo and my wife works in a bank."},
    {"an office takes an", "Olemme töissä toimistossa.", "We work in an office."},
    {"at work alone stays", "Isä on töissä.", "Father is at work."},
    {"the past may be one day's", "Isä oli töissä kaupassa.", "Father was at work in the shop."},
    {"so and a whole object", "Minulla on nälkä, joten teen voileivän.", "I am hungry, so I will make a sandwich."},
    {"a past stays", "Olin myöhässä, joten otin taksin.", "I was late, so I took a taxi."},
    {"a verb of motion keeps the present", "Asun lähellä, joten kävelen töihin.", "so I walk to work."},
};

TEST_F(TwoClauses, AJobAndAnActAfterSo) { ExpectSentences(kJobAndSoRows, Direction::kFinnishToEnglish, Expect::kPart); }

// An indirect question after "kertoa" names "me" where no one is named;
// "from where" puts its "from" last; the one asked may be a bare noun.
const SentenceRow kTellAndAskRows[] = {
    {"tell me where", "Voisitko kertoa, missä asema on?", "Could you tell me where the station is?"},
    {"tell me if", "Voitko kertoa, onko kauppa auki?", "Can you tell me if the shop is open?"},
    {"one named to tell", "Kerro minulle, missä olit.", "Tell me where you were."},
    {"where I am from", "Hän kysyi, mistä olen kotoisin.", "He asked where I am from."},
    {"from last in its clause", "En tiedä, mistä hän tuli, mutta hän oli väsynyt.",
     "I do not know where he came from, but he was tired."},
    {"how much the ticket", "Tiedätkö, paljonko lippu maksaa?", "Do you know how much the ticket costs?"},
    {"asked father", "Kysyin isältä, oliko hän nähnyt puhelintani.", "I asked father if he had seen my phone."},
    {"a noun asked of a verb", "En tiedä, tuleeko bussi ajoissa.", "I do not know if the bus comes on time."},
    {"no comma before before", "Sinun pitää syödä jotain, ennen kuin lähdet töihin.",
     "You have to eat something before you go to work."},
    {"a place name is no man", "Siskoni on opettaja ja hän asuu Turussa.", "My sister is a teacher and she lives in Turku."},
};

TEST_F(TwoClauses, TellAndAsk) { ExpectSentences(kTellAndAskRows); }

// The past of the weather beside a past event of "kun" was under way; in
// the clause of "kun" it is the time, and beside "olla" a state.
const SentenceRow kWeatherUnderWayRows[] = {
    {"kun first", "Kun tulin kotiin, satoi.", "When I came home, it was raining."},
    {"still", "Kun lähdimme, satoi vielä.", "When we left, it was still raining."},
    {"snow, the place after", "Kun heräsin, ulkona satoi lunta.", "When I woke up, it was snowing outside."},
    {"the weather first", "Satoi, kun tulin kotiin.", "It was raining when I came home."},
    {"the weather in the clause of kun", "Kun satoi, lapset leikkivät sisällä.", "When it rained, the children played inside."},
    {"beside olla a state", "Kun olin lapsi, satoi paljon.", "When I was a child, it rained a lot."},
};

TEST_F(TwoClauses, TheWeatherUnderWayBesideAnEvent) { ExpectSentences(kWeatherUnderWayRows); }

// The necessive of an indirect question reads as a clause of its own.
const SentenceRow kNecessiveAskedRows[] = {
    {"what I should do", "En tiedä, mitä minun pitäisi tehdä.", "I do not know what I should do."},
    {"what he should say", "Hän ei tiennyt, mitä hänen pitäisi sanoa.", "He did not know what he should say."},
    {"where I have to go", "En tiedä, mihin minun pitää mennä.", "I do not know where I have to go."},
    {"a question without the necessive stays", "En tiedä, missä hän asuu.", "I do not know where he lives."},
};

TEST_F(TwoClauses, TheNecessiveOfAnIndirectQuestion) { ExpectSentences(kNecessiveAskedRows); }

// A question of a verb inside a sentence, after the one asked: the verb
// waits for the question's subject and the question reads as a statement.
const SentenceRow kAskedVerbRows[] = {
    {"the one asked before the question", "Kysy häneltä, haluaako hän kahvia.", "Ask him if he wants coffee."},
    {"a past asked after a past", "Kysyin häneltä, halusiko hän teetä.", "I asked him if he wanted tea."},
    {"going, under way", "Kysy häneltä, meneekö hän kauppaan.", "Ask him if he is going to the shop."},
    {"miettiä is to wonder", "Mietin, tuleeko hän juhliin.", "I wonder if he is coming to the party."},
    {"vielä of a denied first clause is yet, last in its clause", "En tiedä vielä, tuleeko hän.",
     "I do not know yet if he is coming."},
    {"yet before a clause of that", "Emme tienneet vielä, että hän tulee.", "We did not know yet that he would come."},
    {"yet after the subject the negation names", "En ole vielä syönyt, mutta olen nälkäinen.",
     "I have not eaten yet, but I am hungry."},
    {"a subject said after a question's verb asks no does", "Tiedätkö sinä, milloin kirjasto aukeaa?",
     "Do you know when the library opens?"},
    {"the question alone takes no article before he", "Haluaako hän kahvia?", "Does he want coffee?"},
    {"the question alone before a ready phrase", "Tuleeko hän juhliin?", "Is he coming to the party?"},
};

TEST_F(TwoClauses, AVerbAskedOfInsideASentence) { ExpectSentences(kAskedVerbRows); }

// The main clause after a clause that opens the sentence reads as a
// sentence does: an imperative first, a there-sentence; the clause of
// "kun" or "jos" keeps its present for a time to come.
const SentenceRow kMainClauseRows[] = {
    {"tuo is bring, no -s", "Kun tulet huomenna, tuo minulle se kirja.", "When you come tomorrow, bring me the book."},
    {"an imperative the index lacks", "Jos tarvitset apua, sano minulle.", "If you need help, tell me."},
    {"the imperative's present stem", "Jos näet hänet, kerro hänelle.", "If you see him, tell him."},
    {"no to before the imperative", "Jos lista on liian pitkä, jätä pois kaikki kirjat.", "If the list is too long, leave"},
    {"no will after kun", "Kun tulet huomenna, soita minulle.", "When you come tomorrow, call me."},
    {"the order's object keeps its article", "Kun tulet, hae lapset.", "When you come, pick up the children."},
    {"so after joten: tehdä is the verb", "Kollegani on sairaana, joten teen hänen työnsä.",
     "My colleague is ill, so I will do his work."},
    {"the future alone stays", "Soitan huomenna.", "I will call tomorrow."},
    {"sen jälkeen kun is after", "Sen jälkeen kun söimme, menimme kävelylle.", "After we ate, we went for a walk."},
    {"a there-sentence, no will", "Jos sinulla on nälkä, jääkaapissa on keittoa.",
     "If you are hungry, there is soup in the fridge."},
    {"a there-sentence after kun", "Kun tulin kotiin, pöydällä oli kirje.",
     "When I came home, there was a letter on the table."},
    {"the passive is let's", "Kun tulet kotiin, syödään yhdessä.", "When you come home, let's eat together."},
    {"no to across the comma", "Jos sataa, mennään elokuviin.", "If it rains, let's go to the cinema."},
};

TEST_F(TwoClauses, TheMainClauseAfterAnOpeningClause) {
  ExpectSentences(kMainClauseRows, Direction::kFinnishToEnglish, Expect::kPart);
}

// More activities under way beside an event; a thing made whole was done.
const SentenceRow kMoreUnderWayRows[] = {
    {"laittaa ruokaa", "Äiti laittoi ruokaa, kun minä tulin kotiin.", "Mother was cooking when I came home."},
    {"a thing mended in the partitive", "Isä korjasi autoa, kun alkoi sataa.",
     "Father was fixing the car when it started to rain."},
    {"a thing mended whole", "Isä korjasi auton, kun hän tuli kotiin.", "Father fixed the car when he came home."},
    {"still after be", "Kun puhelin soi, minä nukuin vielä.", "When the phone rang, I was still sleeping."},
};

TEST_F(TwoClauses, MoreActivitiesUnderWay) { ExpectSentences(kMoreUnderWayRows); }

// One act to come beside "koska" and "joten"; a state or a habit stays.
const SentenceRow kActToComeRows[] = {
    {"before koska, a whole object", "Otan sateenvarjon, koska ulkona sataa.",
     "I will take an umbrella because it is raining outside."},
    {"after joten beside a past", "Bussi meni jo, joten kävelemme kotiin.", "so we will walk home."},
    {"a state stays", "Tarvitsen uuden puhelimen, koska vanha meni rikki.", "I need a new phone because"},
    {"a habit beside a present stays", "Asun lähellä, joten kävelen töihin.", "so I walk to work."},
    {"one's own act beside vaikka", "Vaikka olen väsynyt, autan sinua.", "Although I am tired, I will help you."},
    {"what holds anyway beside vaikka stays", "Vaikka hän on vanha, hän kävelee joka päivä.",
     "Although he is old, he walks every day."},
};

TEST_F(TwoClauses, AnActToComeBesideBecauseAndSo) {
  ExpectSentences(kActToComeRows, Direction::kFinnishToEnglish, Expect::kPart);
}

// A clause that names or tells of its clause's one, and the time from a
// past of saying.
const SentenceRow kClauseOfItsOwnRows[] = {
    {"this is the one a clause names", "Tämä on talo, jossa asun.", "This is the house where I live."},
    {"one of many seen stays a", "Näin miehen, joka myi kukkia.", "I saw a man who sold flowers."},
    {"tuli pimeä is it got dark", "Lapset leikkivät pihalla, kunnes tuli pimeä.",
     "The children played in the yard until it got dark."},
    {"an act promised", "Hän lupasi, että hän soittaa.", "He promised that he would call."},
    {"a state said stays", "Hän sanoi, että hän asuu Turussa.", "He said that he lives in Turku."},
    {"a denial after joten", "Olen väsynyt, joten en lähde ulos.", "I am tired, so I will not go out."},
    {"a habit denied after joten stays", "Asun kaukana, joten en käy siellä usein.",
     "I live far away, so I do not go there often."},
    {"an owner after ja", "Meillä on kissa, ja naapurilla on koira.", "We have a cat, and the neighbour has a dog."},
    {"se before the one a clause tells of", "Tunnetko sen naisen, joka työskentelee apteekissa?",
     "Do you know the woman who works in the pharmacy?"},
    {"an act asked of after asked when", "Äiti soitti ja kysyi, milloin tulen kotiin.",
     "Mother called and asked when I would come home."},
    {"a timetable asked of stays", "Hän kysyi, milloin juna lähtee.", "He asked when the train leaves."},
    {"the subject after a question's word", "Tiedätkö, milloin kauppa aukeaa?", "Do you know when the shop opens?"},
    {"a name keeps none", "Tiedätkö, missä Pekka on?", "Do you know where Pekka is?"},
};

TEST_F(TwoClauses, AClauseOfItsOwn) { ExpectSentences(kClauseOfItsOwnRows); }

// The subject after a clause word of two words is a known one; rain or snow
// is the one falling; school ending is said bare. "mikä" after a whole
// clause is ", which", after a verb of knowing it asks. A time word of the
// main clause stays in it.
const SentenceRow kClauseWordRows[] = {
    {"after sen jälkeen kun", "Sen jälkeen kun laiva lähti satamasta, menimme syömään.", "After the ship left the harbor"},
    {"after ennen kuin", "Soita ennen kuin bussi lähtee.", "Call before the bus leaves."},
    {"the rain as a clause's subject", "Pysy sisällä, kunnes sade loppuu.", "until the rain"},
    {"school ending is bare", "Kun koulu loppui, menimme uimaan.", "When school "},
    {"the school closed keeps the", "Menin kotiin, koska koulu oli kiinni.", "because the school was closed."},
    {"mikä of a whole clause", "Juna oli myöhässä, mikä oli harmillista.", "The train was late, which was regrettable."},
    {"mikä after a verb of knowing asks", "En tiedä, mikä se on.", "I do not know what it is."},
    {"the main clause's time word stays before the question", "Kerro minulle huomenna, mitä haluat syödä.",
     "Tell me tomorrow what you want to eat."},
    {"so before a clause of before", "Kirjoitan raportin huomenna, ennen kuin lähden lomalle.",
     "tomorrow before I go on holiday."},
    {"two verbs of one person share the subject", "Menin kotiin ja söin.", "I went home and ate."},
    {"then before the second verb", "Laitoin kakun uuniin ja menin sitten suihkuun.", "and then went to the shower."},
    {"the shared subject after a condition; its day last in it", "Jos lauantaina sataa, jäämme kotiin ja katsomme elokuvia.",
     "If it rains on Saturday, we will stay home and watch "},
    {"a pronoun typed after ja stays", "Me menimme kotiin ja me söimme.", "We went home and we ate."},
    {"a comma before ja keeps the subject", "Menin, ja söin.", "I went, and I ate."},
};

TEST_F(TwoClauses, ClauseWordsAndWhatTheyOpen) {
  ExpectSentences(kClauseWordRows, Direction::kFinnishToEnglish, Expect::kPart);
}

// A first person's past that the dictionary or the endings also read as a
// noun: the past of a verb in -ta/-tä with "-si-" ("pakkasin" is no form of
// "pakkanen", "varasin" none of "varas"), a tool's noun in "-in" where its
// clause has no other verb; a noun's own genitive and a tool that is the
// subject stay nouns.
const SentenceRow kPastOrNounRows[] = {
    {"the strong grade of pakata", "Pakkasin laukut eilen.", "I packed the bags yesterday.", "fi.analysis.entry", "P3"},
    {"varata as it is", "Varasin paikat etukäteen.", "I booked", "fi.analysis.entry", "P3"},
    {"the weak grade of tavata, after a time word", "Eilen tapasin hänet.", "I met him"},
    {"we and hypätä", "Hyppäsimme järveen.", "We jumped", "fi.analysis.entry", "P3"},
    {"-itsin of tarvita", "Tarvitsin apua.", "I needed help."},
    {"a genitive of a noun in -si stays", "Otin taksin asemalle.", "I took a taxi"},
    {"a tool in -in first in its clause", "Lämmitin saunan, ja me uimme.", "I heated the sauna", "perword.first", "20g"},
    {"a tool with a verb of its own stays", "Lämmitin on rikki.", "The heater is broken."},
};

TEST_F(TwoClauses, APastReadAsANounIsTheVerb) {
  ExpectSentences(kPastOrNounRows, Direction::kFinnishToEnglish, Expect::kPart);
}

// A name's clause of "joka" is "who", its commas kept; the sentence's first
// word is no name by its capital alone. A question after a clause that
// opens the sentence is asked as a question.
const SentenceRow kNameAndQuestionRows[] = {
    {"who after a given name", "Pekka, joka asuu Oulussa, on opettaja.", "Pekka, who lives in Oulu, is a teacher."},
    {"a person's word first in the sentence", "Kaikki, jotka tulevat, saavat kahvia.", "All who come "},
    {"where after kun", "Kun tulet, mihin menemme?", "When you come, where do we go?"},
    {"when after kun, the chain's do dropped", "Kun olet valmis, milloin lähdetään?", "When you are ready, when shall we leave?"},
    {"what after jos, no article before it", "Jos sataa, mitä teemme huomenna?", "If it rains, what will we do tomorrow?"},
};

TEST_F(TwoClauses, NamesAndQuestionsAfterAClause) {
  ExpectSentences(kNameAndQuestionRows, Direction::kFinnishToEnglish, Expect::kPart);
}

// A clause word after a comma opens its clause whatever stood before the
// comma: "kunnes" after a genitive is neither a postposition nor an English
// plural, an ordinal's noun as its subject takes "the", a verb after the
// clause of its subject's "joka" is that subject's, and an indirect
// question keeps no comma. "silti" goes between the subject and its verb;
// one heard from a person is heard from them.
const SentenceRow kClauseOpeningRows[] = {
    {"kunnes after a genitive and a comma", "Odotin tunnin, kunnes viimeinen juna tuli.", "until the last train came.",
     "fi-en.stage06.noun_phrases", "3c"},
    {"the verb after a clause of joka", "Pekka, joka asuu Oulussa, lupasi auttaa.", "Pekka, who lives in Oulu, promised"},
    {"no comma before minne", "En muista, minne laitoin avaimet.", "I do not remember where I put"},
    {"still between the subject and the verb", "Unohdin silti sateenvarjon.", "I still forgot", "fi-en.stage01.A", "38b"},
    {"silti last in its clause is anyway", "Tein sen silti.", "I did it anyway."},
    {"muista before an infinitive after an opening clause", "Kun tulet, muista ostaa maitoa.",
     "When you come, remember to buy milk.", "fi.fixed.special-words", "58.1a"},
    {"muista before a noun stays other", "Pidän muista ihmisistä.", "other people"},
    {"many times", "Soitin monta kertaa.", "I called many times.", "forms.s.A", "8b"},
    {"how many times asked in the perfect", "Kuinka monta kertaa olet käynyt Pariisissa?",
     "How many times have you been to Paris?"},
    {"ringing the doorbell", "Kukaan ei vastannut, kun soitin ovikelloa.", "Nobody answered when I rang the doorbell."},
    {"heard from a person", "Kuulin Pekalta, että he muuttavat.", "I heard from Pekka that"},
    {"heard of a thing", "Kuulin siitä eilen.", "I heard about it"},
    {"staying up late", "Lapset valvoivat myöhään.", "The children stayed up late."},
    {"supervising a thing", "Opettaja valvoo koetta.", "The teacher supervises"},
};

TEST_F(TwoClauses, AClauseWordOpensItsClause) {
  ExpectSentences(kClauseOpeningRows, Direction::kFinnishToEnglish, Expect::kPart);
}

// A clause after "Kiitos, että" is what one thanks for, "for" and the -ing
// form; "voi" before the weather is what may come; a verb after "aikaa" is
// what there is time for; "eikä kukaan" is "and nobody".
const SentenceRow kThanksMayTimeNobodyRows[] = {
    {"thanks for a past", "Kiitos, että autoit minua eilen.", "Thank you for helping me yesterday."},
    {"thanks for being", "Kiitos, että olit täällä.", "Thank you for being here."},
    {"the weather that may come", "Huomenna voi sataa.", "Tomorrow it may rain."},
    {"the weather that may come in a clause", "Ota sateenvarjo, koska illalla voi sataa.", "because it may rain in the evening."},
    {"time to help", "Onko sinulla aikaa auttaa minua?", "Do you have time to help me?"},
    {"time to eat, denied", "Minulla ei ole aikaa syödä.", "I do not have time to eat."},
    {"and nobody after a comma", "Soitin, eikä kukaan vastannut.", "I called, and nobody answered."},
    {"and nobody, the participle's past", "Odotin, eikä kukaan tullut.", "I waited, and nobody came."},
};

TEST_F(TwoClauses, ThanksWeatherTimeAndNobody) {
  ExpectSentences(kThanksMayTimeNobodyRows, Direction::kFinnishToEnglish, Expect::kPart);
}

// The person a passive acts on, or its receiver, is the English subject:
// first in the sentence, in a clause of its own after "kun" or ", ja", with
// the perfect after "on", and with "will" for the present.
const SentenceRow kPassivePersonRows[] = {
    {"the partitive first", "Meitä pyydettiin odottamaan.", "We were asked to wait."},
    {"the accusative first", "Minut vietiin sairaalaan.", "I was taken to hospital."},
    {"the perfect after on", "Heidät on viety asemalle.", "They have been taken to the station."},
    {"the present's will", "Meitä pyydetään odottamaan.", "We will be asked to wait."},
    {"denied", "Meitä ei pyydetty odottamaan.", "We were not asked to wait."},
    {"in an opening clause", "Kun meitä pyydettiin odottamaan, istuimme alas.", "When we were asked to wait, we sat down."},
    {"after a comma and ja", "Hän soitti, ja meitä pyydettiin odottamaan.", "He called, and we were asked to wait."},
    {"two clauses, a person in each", "Minua pyydettiin auttamaan, mutta heitä ei kutsuttu.", "I was asked to help, but they were not "},
    {"the receiver of giving", "Minulle annettiin lahja.", "I was given "},
};

TEST_F(TwoClauses, APersonInThePassiveIsTheSubject) {
  ExpectSentences(kPassivePersonRows, Direction::kFinnishToEnglish, Expect::kPart);
}

}  // namespace
}  // namespace parlento
