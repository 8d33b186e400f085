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
    // A phrase's verb takes the imperative, the words after it stay.
    {"phrasal imperative", "Go home.", "Mene kotiin."},
    {"phrasal imperative with an adverb", "Keep out.", "Pysyttele ulkona."},
    // "answer" takes the illative, with the possessive suffix after it.
    {"illative verb before a possessive", "Answer my question.", "Vastaa kysymykseeni."},
    {"another verb before a possessive", "I read my book.", "Luen kirjani."},
    // A noun subject before a verb keeps its noun reading.
    {"a noun before a verb stays a noun", "The door is open.", "Ovi on auki."},
    // A question's auxiliary is never taken for an imperative.
    {"auxiliary before a pronoun", "Can you help me?", "Voitko auttaa minua?"},
};

// An order joined to an order by "and" is an order too, its object whole;
// a statement's second verb keeps its person.
const SentenceRow kOrdersJoined[] = {
    {"the second order's object in the nominative", "Open the window and close the door.", "Avaa ikkuna ja sulje ovi."},
    {"a phrasal verb after an order and an adverb", "Come here and sit down.", "Tule tänne ja istuudu."},
    {"after please", "Please come in and sit down.", "Tule sisään ja istuudu, kiitos."},
    {"a statement keeps its past", "I opened the window and closed the door.", "Avasin ikkunan ja suljin oven."},
};

const SentenceRow kObjectPronouns[] = {
    // "help" asks for the partitive, "tell", "call" and "give" the person
    // in the allative; other verbs take the whole object, a negation the
    // partitive. "you" is never left in English.
    {"partitive verb, past", "He helped me.", "Hän auttoi minua."},
    {"partitive verb after will", "He will help you.", "Hän auttaa sinua."},
    {"allative verb after going to", "She is going to call you.", "Hän aikoo soittaa sinulle."},
    {"allative verb under a negation keeps the allative", "Don't call me.", "Älä soita minulle."},
    {"other verb: the whole object", "I saw him.", "Näin hänet."},
    {"other verb under a negation: the partitive", "I did not see him.", "En nähnyt häntä."},
    // "you" before a verb is the subject of a clause of its own, opened by
    // ", että".
    {"'you' before a verb stays a subject", "I know you are here.", "Tiedän, että olet täällä."},
};

const SentenceRow kGovernedNouns[] = {
    // Whoever is called is called to, a noun too; a thing answered is
    // answered to, and a negation keeps the case the verb asks for.
    {"call and a noun: the allative", "Did you call the doctor?", "Soititko lääkärille?"},
    {"answer under a negation keeps the illative", "She didn't answer the question.",
     "Hän ei vastannut kysymykseen."},
    {"another verb under a negation: the partitive", "We didn't wait for the bus.", "Emme odottaneet bussia."},
};

const SentenceRow kHabits[] = {
    // A past habit is the past with "ennen" after its verb (after the
    // asked subject in a question); "be" takes its subject's past; being
    // used to a thing is no habit.
    {"used to and a verb", "We used to live in Tampere.", "Asuimme ennen Tampereella."},
    {"used to have: the possession", "They used to have a dog.", "Heillä oli ennen koira."},
    {"used to be after a plural subject", "They used to be friends.", "He olivat ennen ystäviä."},
    {"did you use to", "Did you use to live here?", "Asuitko ennen täällä?"},
    {"the habit in the second clause", "When I was a child, I used to play football.",
     "Kun olin lapsi, pelasin ennen jalkapalloa."},
};

// A verb whose base is its past participle is the present after a plural
// subject; a vehicle runs ("kulkea"); the verb of "How much does X cost?"
// is the last, not a noun of the subject that is also a verb.
const SentenceRow kBaseFormsAndSenses[] = {
    {"run after a plural noun", "The children run in the park.", "Lapset juoksevat puistossa.",
     "en-fi.verb.phrase.B", "2p"},
    {"come after a plural noun", "The buses come every morning.", "Bussit tulevat joka aamu."},
    {"the past stays", "The boys ran home.", "Pojat juoksivat kotiin."},
    {"a vehicle runs", "How often does the bus run?", "Kuinka usein bussi kulkee?", "en-fi.stage01.auxiliaries",
     "ru"},
    {"a noun that is also a verb", "How much does this coat cost?", "Paljonko tämä takki maksaa?"},
    {"the passive of a verb of a long ending", "Let's put the Christmas tree here.", "Laitetaan joulukuusi tähän.",
     "fi.paradigm.verb", "4w"},
};

const SentenceRow kClausesAndQuestions[] = {
    // "shall" asks as "do"; "we" proposes in the passive, its whole object
    // in the nominative, a second question after ", or" too.
    {"shall I", "Shall I open the window?", "Avaanko ikkunan?"},
    {"shall we and an object", "Shall we take a taxi?", "Otetaanko taksi?"},
    {"shall we after a question word", "Where shall we meet?", "Missä tavataan?"},
    {"or shall we", "Do you want to stay, or shall we go?", "Haluatko jäädä, vai mennäänkö?"},
    // "or" in a question asks which, "vai"; a question of having keeps "tai".
    {"or between two things asked", "Would you like tea or coffee?", "Haluaisitko teetä vai kahvia?"},
    {"or opening a second question", "Would you like to come with us, or are you too tired?",
     "Haluaisitko tulla meidän kanssamme, vai oletko liian väsynyt?"},
    {"or in a question of having", "Do you have brothers or sisters?", "Onko sinulla veljiä tai sisaria?"},
    {"or in a statement", "We can walk or take a bus.", "Voimme kävellä tai ottaa bussin."},
    // Starting to do is "alkaa" with the first infinitive; the weather
    // has no subject.
    {"started to and the weather", "It started to rain.", "Alkoi sataa."},
    {"started and an -ing form", "She started crying.", "Hän alkoi itkeä."},
    // "to be" after "want" is "olla", what one wants to be in its base form.
    {"want to be and a noun", "I want to be a doctor.", "Haluan olla lääkäri."},
    {"want to be and an adjective", "I want to be happy.", "Haluan olla onnellinen."},
    // The perfect of the passive: "on" and the participle, the strong grade.
    {"has been and a participle", "The shop has been closed.", "Kauppa on suljettu."},
    {"have been after a plural", "The letters have been sent.", "Kirjeet on lähetetty."},
    {"has been and an adjective stays", "I have been busy.", "Olen ollut kiireinen."},
    // "come on" before a day is coming, no interjection.
    {"come on and a day", "She will come on Friday.", "Hän tulee perjantaina."},
    // Getting to a place is "päästä"; getting a thing stays "saada".
    {"get to a place", "Call me when you get to the station.", "Soita minulle, kun pääset asemalle."},
    {"how to get to", "Can you tell me how to get to the museum?", "Voitko kertoa minulle, miten pääsen museoon?"},
    {"get a thing", "I got a letter.", "Sain kirjeen."},
    // "if" after knowing asks with -ko, a noun subject and any verb too;
    // "anything" in a condition is "jotain", "something" as an object the
    // partitive, "something to drink" a thing for it.
    {"if after know, a noun and a verb", "I don't know if the doctor is coming today.",
     "En tiedä, tuleeko lääkäri tänään."},
    {"anything in a condition", "If you need anything, call me.", "Jos tarvitset jotain, soita minulle."},
    {"something as an object", "I need something.", "Tarvitsen jotain."},
    {"something to drink", "Would you like something to drink?", "Haluaisitko jotain juotavaa?"},
    {"something as the subject stays", "Something happened.", "Jokin tapahtui."},
    // "nobody" with a form of "be", and "has" + participle: "kukaan" and
    // the negation verb.
    {"nobody was", "I called, but nobody was at home.", "Soitin, mutta kukaan ei ollut kotona."},
    {"nobody has and a participle", "Nobody has called.", "Kukaan ei ole soittanut."},
    // A question of "does" after two question words, or of "will", with a
    // noun subject, is asked in the order of a statement; "how long" it
    // takes is "kuinka kauan".
    {"how much does", "How much does this bag cost?", "Paljonko tämä laukku maksaa?"},
    {"how long does", "How long does the trip take?", "Kuinka kauan matka kestää?"},
    {"when will and a noun", "When will the bus come?", "Milloin bussi tulee?"},
    {"where will and be", "Where will the meeting be?", "Missä kokous on?"},
    // An auxiliary and a pronoun alone ask back with the verb.
    {"were you", "Were you?", "Olitko?"},
    {"can I", "Can I?", "Voinko?"},
    {"is it", "Is it?", "Onko se?"},
    // "what time" inside a sentence asks the hour; the time it is, the clock.
    {"what time the shop closes", "Do you know what time the shop closes?",
     "Tiedätkö, mihin aikaan kauppa sulkeutuu?"},
    {"what time it is", "Can you tell me what time it is?", "Voitko kertoa minulle, paljonko kello on?"},
    {"speak to: the allative", "I would like to speak to the manager.", "Haluaisin puhua johtajalle."},
    // An order after ", so" is the imperative, its object whole in the
    // nominative; "that" after "tell her" and "I am" opens the clause.
    {"so and an order", "It is cold, so close the window.", "On kylmä, joten sulje ikkuna."},
    {"so and a statement", "I was tired, so I went to bed.", "Olin väsynyt, joten menin nukkumaan."},
    {"tell her that I am", "Tell her that I am waiting.", "Kerro hänelle, että odotan."},
    // "since" and "as soon as" opening a clause.
    {"since and a clause", "I have lived here since I was a child.",
     "Olen asunut täällä siitä asti, kun olin lapsi."},
    {"since and a verb of two words", "My parents have lived here since they got married.",
     "Vanhempani ovat asuneet täällä siitä asti, kun he menivät naimisiin."},
    {"as soon as, you an object before it", "I will call you as soon as I get home.",
     "Soitan sinulle heti, kun tulen kotiin."},
    // What one pays for is the whole object.
    {"pay for", "I will pay for the tickets.", "Maksan liput."},
    {"pay for under a negation", "He didn't pay for the food.", "Hän ei maksanut ruokaa."},
    // Leaving a thing is "jättää", where it is left where it goes; leaving
    // a place stays "lähteä".
    {"left a thing at home", "I left my keys at home.", "Jätin avaimeni kotiin."},
    {"where did you leave", "Where did you leave the car?", "Mihin sinä jätit auton?"},
    {"left a place", "We left at six.", "Lähdimme kuudelta."},
    // "cancelled" is the verb's past, the passive.
    {"was cancelled", "The train was cancelled.", "Juna peruutettiin."},
    // A question of "be" with a noun subject asks with -ko on the copula,
    // the subject in its number, what it is after it.
    {"were the children", "Were the children tired?", "Olivatko lapset väsyneitä?"},
    {"is the water", "Is the water cold?", "Onko vesi kylmää?"},
    {"was the film and an adjective", "Was the film good?", "Oliko elokuva hyvä?"},
    // "let me know" asks to be told.
    {"let me know if", "Please let me know if you can come.", "Kerro minulle, voitko tulla, kiitos."},
};

const SentenceRow kProgressives[] = {
    // The object of a verb in progress is partitive, with or without its
    // article; the simple past keeps the whole object.
    {"progressive with an article", "I am reading a book.", "Luen kirjaa."},
    {"progressive with a mass word", "He is drinking coffee.", "Hän juo kahvia."},
    // A word that ends the clause after a subject pronoun and its verb is
    // a noun, a mass word partitive; after a modal it stays the verb.
    {"noun-verb homograph as the object", "I need help.", "Tarvitsen apua."},
    {"the same after a modal", "I can help.", "Voin auttaa."},
    // "know" a thing is "tietää", a person "tuntea"; the object is whole.
    {"know a thing", "I know the answer.", "Tiedän vastauksen."},
    {"know a person", "I know the man.", "Tunnen miehen."},
    {"simple past keeps the whole object", "I wrote a letter.", "Kirjoitin kirjeen."},
    // After a noun subject the verb in progress takes its person: the
    // third person for "is", the plural for "are".
    {"noun subject and is", "The dog is sleeping.", "Koira nukkuu."},
    {"noun subject and are", "The boys are playing.", "Pojat leikkivät."},
    {"noun subject, is and a place", "The old man is sitting on a bench.", "Vanha mies istuu penkillä."},
    // An -ing word the dictionary holds whole in another class ("running",
    // "peräkkäin") is the verb after a form of be.
    {"running after are", "The boys are running outside.", "Pojat juoksevat ulkona."},
};

const SentenceRow kPasts[] = {
    // A verb whose past is its base form is the past after "he", "she"
    // or "it" (the present would carry its -s).
    {"read after she", "She read the book yesterday.", "Hän luki kirjan eilen."},
    {"put after he", "He put the cup on the table.", "Hän laittoi kupin pöydälle."},
    {"reads stays present", "She reads every day.", "Hän lukee joka päivä."},
    // After "has" (and an adverb) an irregular past is the participle:
    // not the noun "vasen" nor the past "lähti"; "have a left hand" is a
    // possession.
    {"has left", "He has left.", "Hän on lähtenyt."},
    {"has already left", "He has already left.", "Hän on jo lähtenyt."},
    {"have a left hand", "I have a left hand.", "Minulla on vasen käsi."},
};

const SentenceRow kWhereTo[] = {
    // After a verb of going "here" and "there" are where one goes; after a
    // verb of putting "on" is where the thing goes. Elsewhere they stay
    // where a thing is.
    {"come here", "Come here.", "Tule tänne."},
    {"go there", "Go there.", "Mene sinne."},
    {"here after another verb", "I live here.", "Asun täällä."},
    {"sit here: the spot", "You can sit here.", "Voit istua tässä."},
    {"put on: the allative", "Put the cup on the table.", "Laita kuppi pöydälle."},
    {"on without a verb of putting", "The book is on the table.", "Kirja on pöydällä."},
    // What one waits for is a partitive object; "for" elsewhere keeps its
    // translative.
    {"wait for: the partitive", "We are waiting for the bus.", "Odotamme bussia."},
    {"for without waiting", "This is for the bus.", "Tämä on bussiksi."},
    // "with" and a personal pronoun: the genitive, "kanssa" and its suffix;
    // "with her parents" is a possessive.
    {"with me after an imperative", "Come with me.", "Tule minun kanssani."},
    {"with them", "I talked with them.", "Puhuin heidän kanssaan."},
};

const SentenceRow kModals[] = {
    // "can" before a skill is "osata", elsewhere "voida"; "may" after
    // "you" gives leave ("saada"), after another subject it is a guess.
    {"can before a skill, negated", "I cannot swim.", "En osaa uida."},
    {"can before another verb", "We can go tomorrow.", "Voimme mennä huomenna."},
    {"may after you: leave", "You may go.", "Saat mennä."},
    {"may after another subject: a guess", "She may come.", "Hän saattaa tulla."},
    // "must not" forbids: the negation verb of the person and "saa".
    {"you must not", "You must not smoke here.", "Et saa polttaa täällä."},
    {"he must not", "He must not go.", "Hän ei saa mennä."},
    // "May I ...?" asks leave: "saada" with -ko, the verb's infinitive.
    {"may I and a verb with its particle", "May I come in?", "Saanko tulla sisään?"},
    {"may we", "May we go?", "Saammeko mennä?"},
};

const SentenceRow kNegatedHave[] = {
    // A negated "have" after a subject pronoun is the possession with the
    // subject in the adessive, "do" gone, the object partitive.
    {"don't have and a mass word", "I don't have time.", "Minulla ei ole aikaa."},
    {"doesn't have and an article", "She doesn't have a car.", "Hänellä ei ole autoa."},
    {"didn't have: the past", "I didn't have time.", "Minulla ei ollut aikaa."},
};

const SentenceRow kSubjectRelatives[] = {
    // "that" and "which" before a verb are the clause's subject, "joka";
    // a verb in -s after it is the verb, not a plural noun.
    {"that before a past", "The letter that came today is here.", "Kirje, joka tuli tänään, on täällä."},
    {"which before a verb in -s", "The train which leaves at six is full.", "Juna, joka lähtee kuudelta, on täynnä."},
    {"that after an object", "We have a dog that likes children.", "Meillä on koira, joka pitää lapsista."},
    {"who and work", "She has a brother who works in a bank.", "Hänellä on veli, joka työskentelee pankissa."},
    {"that before a subject stays the object", "The film that we saw was boring.", "Elokuva, jonka näimme, oli tylsä."},
    {"that after saying stays", "He said that the shop was closed.", "Hän sanoi, että kauppa oli suljettu."},
};

const SentenceRow kRelativeClauses[] = {
    // A relative clause after a noun stands between commas; "that" before
    // a subject is the clause's object, "jonka", and the verb's ending
    // names a first or second person alone.
    {"subject relative inside the sentence", "The man who lives here is my friend.",
     "Mies, joka asuu täällä, on ystäväni."},
    {"object relative at the end", "This is the book that I bought.", "Tämä on kirja, jonka ostin."},
    {"object relative with a third person kept", "The book that he wrote is good.",
     "Kirja, jonka hän kirjoitti, on hyvä."},
    // After a noun of saying or knowing "that" stays "että".
    {"that after a noun of knowing, with its comma", "I have the feeling that he is here.",
     "Minulla on tunne, että hän on täällä."},
};

const SentenceRow kRequestsAndConditions[] = {
    // Asking to have a thing asks with "saada"; a question's verb with
    // -ko says its person, and "sinä", "minä" after it go.
    {"can I have", "Can I have the bill, please?", "Saanko laskun, kiitos?"},
    {"could I have: the conditional", "Could I have a glass of water?", "Saisinko lasin vettä?"},
    {"may we have", "May we have two coffees?", "Saammeko kaksi kahvia?"},
    {"the pronoun after the asking verb goes", "Did you sleep well?", "Nukuitko hyvin?"},
    // "'d" before a verb of wishing is "would"; before a participle "had".
    {"I'd like", "I'd like a coffee.", "Haluaisin kahvin."},
    {"he'd like to", "He'd like to know.", "Hän haluaisi tietää."},
    {"I'd and a participle", "I'd already eaten.", "Olin jo syönyt."},
    // A price asked, a request to be told when, a question asked back.
    {"how much is", "How much is this?", "Paljonko tämä maksaa?"},
    {"how much are", "How much are the tickets?", "Paljonko liput maksavat?"},
    {"let me know when", "Let me know when you arrive.", "Kerro minulle, kun saavut."},
    {"why not", "Why not?", "Miksi ei?"},
    {"could you let me know", "Could you let me know?", "Voisitko kertoa minulle?"},
    {"do you mind if", "Do you mind if I sit here?", "Haittaako, jos istun tässä?"},
    {"the pronoun before a comma after the asking verb", "Do you remember when we met?", "Muistatko, kun tapasimme?"},
    // A greeting or a name opening a question stands before it whole.
    {"excuse me before a request", "Excuse me, could you open the door?", "Anteeksi, voisitko avata oven?"},
    {"a name before a question of be", "Tom, are you ready?", "Tom, oletko valmis?"},
    {"excuse me before a question of be and a noun", "Excuse me, is this seat free?", "Anteeksi, onko tämä paikka vapaa?"},
    // What would be if: the condition in the conditional too, a past
    // condition of what was stays in the past.
    {"if I had, I would", "If I had more time, I would learn Spanish.",
     "Jos minulla olisi enemmän aikaa, oppisin espanjaa."},
    {"the condition second", "I would buy it if I had money.", "Ostaisin sen, jos minulla olisi rahaa."},
    {"a verb of a person", "If you asked him, he would help you.", "Jos kysyisit häneltä, hän auttaisi sinua."},
    {"if I were", "If I were rich, I would travel.", "Jos olisin rikas, matkustaisin."},
    {"a negated possession", "If I didn't have a car, I would take the bus.",
     "Jos minulla ei olisi autoa, ottaisin bussin."},
    {"no would: the past stays", "If he was at home, he didn't answer.", "Jos hän oli kotona, hän ei vastannut."},
};

const SentenceRow kVerbsInTheirConstructions[] = {
    // Visiting someone is being at their place; a place visited is where
    // one is.
    {"visit a pronoun", "She visited us last summer.", "Hän kävi meillä viime kesänä."},
    {"visit a person", "I visited my aunt yesterday.", "Kävin tätini luona eilen."},
    {"visit the parents", "We visit our parents every Sunday.", "Käymme vanhempiemme luona joka sunnuntai."},
    {"visit a place", "We visited the museum.", "Kävimme museossa."},
    // A thing that stops with no object ends; a person stopping, or an
    // object, keeps the verb.
    {"stop with no object", "The rain has stopped.", "Sade on loppunut."},
    {"... in a clause", "When the music stops, sit down.", "Kun musiikki loppuu, istuudu."},
    {"a person stops", "My father stopped.", "Isäni lopetti."},
    // "after" and "while" before a subject open a clause.
    {"after and a subject", "After we had eaten, we went for a walk.", "Kun olimme syöneet, menimme kävelylle."},
    {"while and a subject", "While I was sleeping, someone stole my bike.",
     "Sillä aikaa, kun nukuin, joku varasti polkupyöräni."},
    {"after a noun stays", "I go home after work.", "Menen kotiin työn jälkeen."},
    // "there is" after a clause puts its place first; nobody there is
    // "ketään".
    {"there is after a condition", "If you are hungry, there is soup in the fridge.",
     "Jos sinulla on nälkä, jääkaapissa on keittoa."},
    {"nobody there after a clause", "When I came home, there was nobody there.",
     "Kun tulin kotiin, siellä ei ollut ketään."},
    {"nobody there alone", "There was nobody there.", "Siellä ei ollut ketään."},
    // An order after ", but" is an order; "please" after ", so" goes last.
    {"an order after but", "I am busy, but call me later.", "Olen kiireinen, mutta soita minulle myöhemmin."},
    {"please after so", "It is cold, so please close the window.", "On kylmä, joten sulje ikkuna, kiitos."},
    // The question's own verb says where to; a relative clause's does not.
    {"where and a relative clause of motion", "Where is the letter that came today?",
     "Missä on kirje, joka tuli tänään?"},
    {"what time it was, asked", "He asked me what time it was.", "Hän kysyi minulta, paljonko kello oli."},
    // "unless" is "ellei" in the subject's person with the negative form;
    // "as soon as" opening the sentence "heti kun"; "in case" "jos vaikka".
    {"unless you", "Unless you come, we will leave.", "Ellet tule, lähdemme."},
    {"as soon as first", "As soon as I get home, I will call you.", "Heti kun tulen kotiin, soitan sinulle."},
    {"an order after as soon as", "As soon as you arrive, call me.", "Heti kun saavut, soita minulle."},
    {"in case", "Take an umbrella in case it rains.", "Ota sateenvarjo, jos vaikka sataa."},
    // A verb whose past is its present is the past beside a past.
    {"read beside a past", "I read the book that you gave me.", "Luin kirjan, jonka annoit minulle."},
    {"put beside a past clause", "I put my keys on the table when I came home.",
     "Laitoin avaimeni pöydälle, kun tulin kotiin."},
    {"read of a habit stays", "I read every day.", "Luen joka päivä."},
    // A verb of more words after a modal keeps its infinitive.
    {"should and a phrase: the necessive", "You should go for a walk.", "Sinun pitäisi mennä kävelylle."},
    {"see a doctor", "He must see a doctor.", "Hänen täytyy mennä lääkäriin."},
    {"can and a phrase", "We can go for a walk.", "Voimme mennä kävelylle."},
};

const SentenceRow kQuestions[] = {
    // The copula opening a question takes the person of its pronoun, and
    // the word after the pronoun is the adjective, not a verb ("väsytit").
    {"are you and an adjective", "Are you tired?", "Oletko väsynyt?"},
    {"is she and an adjective", "Is she happy?", "Onko hän onnellinen?"},
    {"are you and a noun", "Are you a teacher?", "Oletko opettaja?"},
    {"are they keeps the plural", "Are they here?", "Ovatko he täällä?"},
    // After a question word the copula takes the pronoun's person.
    {"why are you and an adjective", "Why are you sad?", "Miksi sinä olet surullinen?"},
    // "When" opening a question asks the time; in a statement it is "kun".
    {"when opening a question", "When does she come?", "Milloin hän tulee?"},
    {"when opening a statement", "When I came, he left.", "Kun tulin, hän lähti."},
    // A question with "did": the pronoun is its subject, never the group
    // "you see" ("katsos"), and the object is whole; "you have" stays the
    // possession, what one has in the nominative.
    {"did you and an object", "Did you see the dog?", "Näitkö koiran?"},
    {"do you have", "Do you have a pen?", "Onko sinulla kynä?"},
    // "Will" opening a question with a pronoun asks as "do" does, the
    // present for the future; elsewhere it is left out.
    {"will you", "Will you stay at home?", "Jäätkö kotiin?"},
    {"will in a statement", "He will come.", "Hän tulee."},
    // "Have you ...?": "olla" with -ko in the subject's person, the
    // pronoun, the participle, plural after a plural subject.
    {"have you and a participle", "Have you seen the film?", "Oletko nähnyt elokuvan?"},
    {"have they: the plural participle", "Have they arrived?", "Ovatko he saapuneet?"},
};

const SentenceRow kSecondVerbs[] = {
    // A verb "and" or "or" joins to a clause takes the form of the clause's
    // own: the infinitive after a modal, the person of the first verb, the
    // order after an order; a word in -s after "and" is the third person.
    {"or and an infinitive after a modal", "You can take the bus or walk to the museum.",
     "Voit ottaa bussin tai kävellä museoon."},
    {"and after should", "You should rest and drink a lot of water.", "Sinun pitäisi levätä ja juoda paljon vettä."},
    {"the person of the first verb", "I will go home and rest.", "Menen kotiin ja lepään."},
    {"the plural of the first verb", "They live in Oulu and work in a bank.",
     "He asuvat Oulussa ja työskentelevät pankissa."},
    {"an order and an order", "Come in and close the door.", "Tule sisään ja sulje ovi."},
    {"a word in -s after and is the verb", "She lives in Turku and works in a shop.",
     "Hän asuu Turussa ja työskentelee kaupassa."},
    // A second noun stays a noun; a negation keeps its own form.
    {"a noun after and stays", "I drink coffee and tea.", "Juon kahvia ja teetä."},
    {"a past after and keeps its person", "We went there and saw a film.", "Menimme sinne ja näimme elokuvan."},
};

const SentenceRow kAskedHowMuchAndHowLong[] = {
    // What a thing costs or how long it lasts: the question word, the
    // subject and the verb in the statement's order.
    {"how much does this cost", "How much does this cost?", "Paljonko tämä maksaa?"},
    {"how much does a noun cost", "How much does the blue jacket cost?", "Paljonko sininen takki maksaa?"},
    {"how much do and a plural", "How much do the apples cost?", "Paljonko omenat maksavat?"},
    {"how long does it last", "How long does the concert last?", "Kuinka kauan konsertti kestää?"},
    {"how long did: the past", "How long did the film last?", "Kuinka kauan elokuva kesti?"},
    {"last as a verb", "The meeting will last two hours.", "Kokous kestää kaksi tuntia."},
    // Being born is the past of "syntyä" after a noun too.
    {"was born after a noun", "My grandmother was born in Kuopio.", "Isoäitini syntyi Kuopiossa."},
};

const SentenceRow kClausesOfPlacesAndTimes[] = {
    // "where" after a noun is the relative word, with the comma that closes
    // a subject's clause; where one gets a thing is where from.
    {"where after a noun: jossa", "This is the house where I live.", "Tämä on talo, jossa asun."},
    {"the subject's clause closed by a comma", "The town where she lives is small.",
     "Kaupunki, jossa hän asuu, on pieni."},
    {"where one bought a thing: josta", "This is the shop where I bought it.", "Tämä on kauppa, josta ostin sen."},
    {"asked where one bought it: mistä", "He asked me where I had bought my coat.",
     "Hän kysyi minulta, mistä olin ostanut takkini."},
    {"a question word after knowing stays", "Do you know where he lives?", "Tiedätkö, missä hän asuu?"},
    // "after" and "before" a noun's clause; "when" remembered of a time to
    // come asks the time, of the past it stays "kun".
    {"after a noun's clause: kun", "After the film ended, we went home.", "Kun elokuva loppui, menimme kotiin."},
    {"had after a plural noun: olivat", "After the children had gone to bed, we watched a film.",
     "Kun lapset olivat menneet nukkumaan, katsoimme elokuvan."},
    {"before a noun's clause: ennen kuin", "Before the guests arrive, we must clean the house.",
     "Ennen kuin vieraat saapuvat, meidän täytyy siivota talo."},
    {"remember when of a time to come", "I don't remember when the film starts.", "En muista, milloin elokuva alkaa."},
    {"remember when of the past", "I remember when we met.", "Muistan, kun tapasimme."},
};

const SentenceRow kBeingHomeAndLate[] = {
    // A person is "kotona" and "myöhässä", with a span of time too; "home"
    // that a thing is, or that one has, stays the noun.
    {"a person asked home", "Is your mother home?", "Onko äitisi kotona?"},
    {"will be home", "Will you be home tonight?", "Oletko kotona tänä iltana?"},
    {"a thing that is home stays", "The house is home.", "Talo on koti."},
    {"a home one has stays", "I have a home.", "Minulla on koti."},
    {"late by a span", "The plane was two hours late.", "Lentokone oli kaksi tuntia myöhässä."},
    {"late after another verb stays the adverb", "I came home late.", "Tulin kotiin myöhään."},
    // Going for a pleasure; a phrase's article is no article before its verb.
    {"go skiing", "We will go skiing tomorrow.", "Menemme hiihtämään huomenna."},
    {"a phrase's article after a noun subject", "The man went for a walk.", "Mies meni kävelylle."},
    {"rain that stops", "It has stopped raining.", "Sade on loppunut."},
    // "must not" forbids after a noun and before a verb of two words; an
    // order after an opening clause stays an order after a plural noun.
    {"must not after a plural noun", "Children must not play here.", "Lapset eivät saa leikkiä täällä."},
    {"must not before be late", "We must not be late.", "Emme saa olla myöhässä."},
    {"an order after a clause ending in a plural noun", "If you find my keys, call me.",
     "Jos löydät avaimeni, soita minulle."},
    // A negated verb's object after "that" or "this" is partitive, the
    // demonstrative too; "that" before a noun that ends the clause is no
    // conjunction.
    {"that and a noun ending the clause", "I didn't see that film.", "En nähnyt tuota elokuvaa."},
    {"that under a negated perfect", "I haven't read that book.", "En ole lukenut tuota kirjaa."},
    {"that in a negated order", "Don't eat that cake.", "Älä syö tuota kakkua."},
    {"that of a clause stays the conjunction", "I know that you are busy.", "Tiedän, että olet kiireinen."},
};

using EnFiVerbs = WithRealData;

TEST_F(EnFiVerbs, ImperativesOpenTheSentence) { ExpectSentences(kImperatives, Direction::kEnglishToFinnish); }
TEST_F(EnFiVerbs, AnOrderJoinedByAndIsAnOrder) { ExpectSentences(kOrdersJoined, Direction::kEnglishToFinnish); }

TEST_F(EnFiVerbs, ObjectPronounsTakeTheCaseOfTheirVerb) {
  ExpectSentences(kObjectPronouns, Direction::kEnglishToFinnish);
}

TEST_F(EnFiVerbs, ProgressivesTakeAPartitiveObject) { ExpectSentences(kProgressives, Direction::kEnglishToFinnish); }

TEST_F(EnFiVerbs, VerbsOfGoingAndPuttingGiveTheDirection) {
  ExpectSentences(kWhereTo, Direction::kEnglishToFinnish);
}

TEST_F(EnFiVerbs, ModalsBySense) { ExpectSentences(kModals, Direction::kEnglishToFinnish); }

TEST_F(EnFiVerbs, RelativeClausesBetweenCommas) {
  ExpectSentences(kRelativeClauses, Direction::kEnglishToFinnish);
}

TEST_F(EnFiVerbs, CopulaQuestionsTakeTheirSubjectsPerson) {
  ExpectSentences(kQuestions, Direction::kEnglishToFinnish);
}

TEST_F(EnFiVerbs, PastsLikeTheirBaseForm) { ExpectSentences(kPasts, Direction::kEnglishToFinnish); }

TEST_F(EnFiVerbs, NegatedHaveIsAPossession) { ExpectSentences(kNegatedHave, Direction::kEnglishToFinnish); }

TEST_F(EnFiVerbs, NounObjectsTakeTheCaseOfTheirVerb) {
  ExpectSentences(kGovernedNouns, Direction::kEnglishToFinnish);
}

TEST_F(EnFiVerbs, RequestsAddressesAndConditions) {
  ExpectSentences(kRequestsAndConditions, Direction::kEnglishToFinnish);
}

TEST_F(EnFiVerbs, RelativeWordsBeforeAVerbAreTheSubject) {
  ExpectSentences(kSubjectRelatives, Direction::kEnglishToFinnish);
}

TEST_F(EnFiVerbs, VerbsInTheirConstructions) {
  ExpectSentences(kVerbsInTheirConstructions, Direction::kEnglishToFinnish);
}

TEST_F(EnFiVerbs, SecondVerbsTakeTheirClausesForm) {
  ExpectSentences(kSecondVerbs, Direction::kEnglishToFinnish);
}

TEST_F(EnFiVerbs, PricesAndSpansAreAskedInTheStatementsOrder) {
  ExpectSentences(kAskedHowMuchAndHowLong, Direction::kEnglishToFinnish);
}

TEST_F(EnFiVerbs, ClausesOfPlacesAndTimes) { ExpectSentences(kClausesOfPlacesAndTimes, Direction::kEnglishToFinnish); }

TEST_F(EnFiVerbs, BeingHomeAndLateGoingForAPleasure) {
  ExpectSentences(kBeingHomeAndLate, Direction::kEnglishToFinnish);
}

TEST_F(EnFiVerbs, PastHabitsSayEnnen) { ExpectSentences(kHabits, Direction::kEnglishToFinnish); }

TEST_F(EnFiVerbs, BaseFormsOfThePresentAndVerbsOfThings) {
  ExpectSentences(kBaseFormsAndSenses, Direction::kEnglishToFinnish);
}

TEST_F(EnFiVerbs, ProposalsAlternativesAndBeginnings) {
  ExpectSentences(kClausesAndQuestions, Direction::kEnglishToFinnish);
}

// Work at a place is "työskennellä" in every person and tense; work
// without one, at home or here, keeps "tehdä töitä".
TEST_F(EnFiVerbs, WorkAtAPlace) {
  const SentenceRow rows[] = {
      {"the third person", "My sister works in a bank.", "Sisareni työskentelee pankissa."},
      {"the plural of the past", "They worked in an office.", "He työskentelivät toimistossa."},
      {"a negation", "I don't work in Helsinki.", "En työskentele Helsingissä."},
      {"an infinitive after a verb", "I want to work in a hospital.", "Haluan työskennellä sairaalassa."},
      {"at home", "I work at home.", "Teen töitä kotona."},
      {"here", "He works here.", "Hän tekee töitä täällä."},
      {"no place", "He works every day.", "Hän tekee töitä joka päivä."},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish);
}

// The perfect: a denied perfect takes a partitive object, a verb looked up
// with its words ("come home") is the participle after "have" as the word
// alone is, and a question with an adverb before its participle is asked
// with -ko.
TEST_F(EnFiVerbs, PerfectsDeniedAndAsked) {
  const SentenceRow rows[] = {
      {"a denied perfect: the partitive object", "She has not read the letter.", "Hän ei ole lukenut kirjettä."},
      {"a denied perfect, plural subject", "They have not eaten the cake.", "He eivät ole syöneet kakkua."},
      {"a denied copula keeps its complement", "He is not a doctor.", "Hän ei ole lääkäri."},
      {"a group after has", "He has come home.", "Hän on tullut kotiin."},
      {"a group after has not", "He has not come home.", "Hän ei ole tullut kotiin."},
      {"a group after have not, plural", "They have not come back.", "He eivät ole palanneet."},
      {"a group after an adverb", "I have just come home.", "Olen juuri tullut kotiin."},
      {"a group asked", "Has he come home?", "Onko hän tullut kotiin?"},
      {"the group's base form stays", "I come home at six.", "Tulen kotiin kuudelta."},
      {"an adverb before the participle asked", "Has the bus already left?", "Onko bussi jo lähtenyt?"},
      {"so with a plural subject", "Have the guests already arrived?", "Ovatko vieraat jo saapuneet?"},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish);
}

// Needing to do a thing after a subject pronoun is the necessive, as having
// to is; "how" before a word of degree is "kuinka", before a verb it asks
// the way; "outside" after a verb of going is where one goes.
TEST_F(EnFiVerbs, NeedToHowOfDegreeAndGoingOutside) {
  const SentenceRow rows[] = {
      {"need to: the necessive and a whole object", "I need to buy a present for my wife.",
       "Minun täytyy ostaa lahja vaimolleni."},
      {"needs to, the third person", "She needs to sleep.", "Hänen täytyy nukkua."},
      {"needed to, the past", "He needed to rest.", "Hänen täytyi levätä."},
      {"need and a noun stays", "I need a new phone.", "Tarvitsen uuden puhelimen."},
      {"how and an adjective", "How old is your daughter?", "Kuinka vanha on tyttäresi?"},
      {"how and an adverb", "How well does he speak Finnish?", "Kuinka hyvin hän puhuu suomea?"},
      {"how and a verb stays", "How did you get here?", "Miten sinä tulit tänne?"},
      {"going outside", "When the rain stopped, we went outside.", "Kun sade loppui, menimme ulos."},
      {"being outside stays", "The children are playing outside.", "Lapset leikkivät ulkona."},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish);
}

// A person told is told to, and "that" after them says what is told;
// a thing that changes by itself "muuttuu".
TEST_F(EnFiVerbs, TellingAPersonAndChangingByItself) {
  const SentenceRow rows[] = {
      {"told a person, that", "I told the teacher that I was ill.", "Kerroin opettajalle, että olin sairas."},
      {"an order to tell", "Tell the doctor that it hurts.", "Kerro lääkärille, että se sattuu."},
      {"a relative 'that' after a thing stays", "The book that I bought is good.", "Kirja, jonka ostin, on hyvä."},
      {"changed with no object", "Everything changed.", "Kaikki muuttui."},
      {"the perfect", "The times have changed.", "Ajat ovat muuttuneet."},
      {"changed with an object stays", "We changed trains in Tampere.", "Vaihdoimme junia Tampereella."},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish);
}

// Feeling a way is being it; "that" ending a request before "please" is
// its object; a flat is gone into.
TEST_F(EnFiVerbs, FeelingAWayAThatAskedAndAFlat) {
  const SentenceRow rows[] = {
      {"feel and an adjective", "I feel tired.", "Olen väsynyt."},
      {"felt, a word of degree between", "He felt very tired.", "Hän oli hyvin väsynyt."},
      {"a plural subject", "They feel happy.", "He ovat onnellisia."},
      {"in a clause", "When I feel tired, I go to bed.", "Kun olen väsynyt, menen nukkumaan."},
      {"a way the dictionary holds stays", "I feel good.", "Voin hyvin."},
      {"that before please", "Could you repeat that, please?", "Voisitko toistaa sen, kiitos?"},
      {"a flat moved into", "They moved to a bigger flat.", "He muuttivat isompaan asuntoon."},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish);
}

// A bare verb after "help" and its person is the third infinitive, "to" +
// verb after a question word the first; a noun that "does" asks to have
// something is its owner or the place that holds it.
TEST_F(EnFiVerbs, InfinitivesAfterHelpAndQuestionWordsAndAskedOwners) {
  const SentenceRow rows[] = {
      {"help me and a bare verb", "She helped me carry the bag.", "Hän auttoi minua kantamaan laukun."},
      {"help me in an asked phrase", "Can you help me carry this bag?", "Voitko auttaa minua kantamaan tämän laukun?"},
      {"help you: the person, not the subject", "I will help you find your keys.", "Autan sinua löytämään avaimesi."},
      {"help the noun stays", "If you need help, call me.", "Jos tarvitset apua, soita minulle."},
      {"what to", "I don't know what to do.", "En tiedä, mitä tehdä."},
      {"when to", "We didn't know when to leave.", "Emme tienneet, milloin lähteä."},
      {"a place of the asked noun", "Does the room have a shower?", "Onko huoneessa suihku?"},
      {"an owner with a determiner", "Does your brother have a car?", "Onko veljelläsi auto?"},
      {"a name, in the past", "Did Anna have a dog?", "Oliko Annalla koira?"},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish);
}

// "never" after a noun's "has" negates the perfect; a person a phrase
// brings is partitive under a negation; a price of a noun with its place
// is asked in the statement's order; what there is towards a place is
// asked of the place; a plan to do is an intention; a thing left or
// forgotten somewhere goes there.
TEST_F(EnFiVerbs, NeverPerfectsNegatedPhrasesPricesAndPlacesGoneTo) {
  const SentenceRow rows[] = {
      {"has never after a noun", "My brother has never flown.", "Veljeni ei ole koskaan lentänyt."},
      {"have never after a plural noun", "The children have never seen snow.", "Lapset eivät ole koskaan nähneet lunta."},
      {"had never", "She had never seen the sea.", "Hän ei ollut koskaan nähnyt merta."},
      {"a person woken", "Wake me up at six.", "Herätä minut kuudelta."},
      {"a phrase's person under a negation", "She didn't pick me up.", "Hän ei hakenut minua."},
      {"the phrase's person in an order stays whole", "Pick me up.", "Hae minut."},
      {"a price of a ticket to a place", "How much does a ticket to Helsinki cost?", "Paljonko lippu Helsinkiin maksaa?"},
      {"a span of a trip to a place", "How long does the trip to Lapland take?", "Kuinka kauan matka Lappiin kestää?"},
      {"there is towards a place", "Is there a bus to the airport?", "Onko lentokentälle bussia?"},
      {"there is at a place stays", "Is there a pharmacy near the station?", "Onko aseman lähellä apteekkia?"},
      {"plan to is an intention", "I planned to go home.", "Aioin mennä kotiin."},
      {"a plan made stays", "We planned the trip.", "Suunnittelimme matkan."},
      {"a thing left here", "Can we leave our bags here?", "Voimmeko jättää laukkumme tänne?"},
      {"living here stays", "We live here.", "Asumme täällä."},
      {"forgot at home in the third person", "He forgot his passport at home.", "Hän unohti passinsa kotiin."},
      {"how do I get to a place", "How do I get to the station?", "Miten minä pääsen asemalle?"},
      {"stop after the asked subject is the verb", "Does this bus stop at the station?", "Pysähtyykö tämä bussi asemalla?"},
      {"the bus stop asked of stays", "Where is the bus stop?", "Missä on linja-autopysäkki?"},
      {"an adjective of the asked subject", "When does the next train leave?", "Milloin seuraava juna lähtee?"},
      {"an adjective of the subject before its verb", "What does the old man want?", "Mitä vanha mies haluaa?"},
      {"did as the verb keeps its object", "Who did this?", "Kuka teki tämän?"},
      {"already between have and a past in -ed", "We have already booked the tickets.", "Olemme jo varanneet liput."},
      {"already after she has", "She has already packed her suitcase.", "Hän on jo pakannut matkalaukkunsa."},
      {"enjoy: the elative", "Did you enjoy the trip?", "Nautitko matkasta?"},
      {"arrive in: the illative", "We arrived in Oslo.", "Saavuimme Osloon."},
      {"arrive in a town of the outside: the allative", "The train arrived in Tampere on time.",
       "Juna saapui Tampereelle ajallaan."},
      {"arrive at keeps its preposition's case", "They arrived at the station.", "He saapuivat asemalle."},
      {"the object of an infinitive under a negation", "I didn't want to buy a car.", "En halunnut ostaa autoa."},
      {"so after a negated order", "Don't forget to buy a ticket.", "Älä unohda ostaa lippua."},
      {"the object of an infinitive stays whole", "I want to buy a car.", "Haluan ostaa auton."},
  };
  ExpectSentences(rows, Direction::kEnglishToFinnish);
}

}  // namespace
}  // namespace parlento
