// The case of a noun after an English preposition: ChoosePlaceCase picks the
// Finnish ending of the preposition and puts it on the noun's stem in the
// form table; InflectFinnishNounPhrase prepares ending and stem for the
// Finnish special cases ("taksiin", "suomalaisen", "kylältä") and hands on
// to the placement rules (case_placement.cpp); ChooseHarmonyVowel.
#include <algorithm>
#include <string>
#include <string_view>

#include "core/cp1252.h"
#include "core/window.h"
#include "core/word_marks.h"
#include "rules_en_fi/government.h"
#include "rules_en_fi/compound_harmony.h"
#include "lexicon/lexicon.h"
#include "rules_en_fi/noun/noun.h"
#include "rules_en_fi/stage01/stage01.h"

#include <cctype>

namespace parlento {

using namespace phrases;

void phrases::UpperFirst(const Num& i) { T(i) = UCase(Left(T(i), 1)) + Mid(T(i), 2); }
void phrases::LowerFirst(const Num& i) { T(i) = LCase(Left(T(i), 1)) + Mid(T(i), 2); }
bool phrases::FrontVowelWord() { return (Right(FormTable(4), 1) == "ä"_w).is_true(); }

#define PARLENTO_RULE_GROUP "en-fi.noun.place"

namespace {

// The word's last vowel that decides its harmony (a, o, u against ä, ö, y;
// "e" and "i" do not) is a back one: "Pariisi", "tietokone".
bool LastHarmonyVowelIsBack(const Text& word) {
  if (word.bad()) return false;
  const std::string& w = word.str();
  for (std::size_t i = w.size(); i > 0; --i) {
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(w[i - 1])));
    if (c == 'a' || c == 'o' || c == 'u') return true;
    if (c == '\xE4' || c == '\xF6' || c == 'y' || c == '\xC4' || c == '\xD6') return false;
  }
  return false;
}

// Nouns whose "from" is the ablative of a surface.
const Text kSurfaceNouns = " pöytä hylly lattia katto seinä tuoli penkki sohva "_w;

// "for" stands right after one of `verbs` (every form, " & form & "),
// before this noun (and its article): "waiting for the bus", "paid for the
// tickets".
bool VerbFor(const char* verbs) {
  if ((LCaseIs(S(SourceIndex - 2), "for")).is_true()) return LCaseIn(S(SourceIndex - 4), verbs).is_true();
  return (LCaseIn(S(SourceIndex - 2), " a an the my your his her our their ") &&
          LCaseIs(S(SourceIndex - 4), "for") && LCaseIn(S(SourceIndex - 6), verbs))
      .is_true();
}

// "for" stands right after a form of "wait", before this noun (and its
// article): "waiting for the bus".
bool WaitingFor() {
  const char* const waits = " wait waits waited waiting ";
  if ((LCaseIs(S(SourceIndex - 2), "for")).is_true()) return LCaseIn(S(SourceIndex - 4), waits).is_true();
  return (LCaseIn(S(SourceIndex - 2), " a an the my your his her our their ") &&
          LCaseIs(S(SourceIndex - 4), "for") && LCaseIn(S(SourceIndex - 6), waits))
      .is_true();
}

// 4h: the units of time that "for a" makes a length of time, and the
// verbs of going, staying and lending after which that length is one the
// subject goes or stays for, in the translative ("meni Lontooseen
// viikoksi", "jää tänne hetkeksi").
const char* const kTimeUnits = " minute hour day night week weekend month year moment while second ";
const char* const kVerbsOfAStay =
    " go goes went going gone come comes came coming stay stays stayed staying leave leaves left leaving"
    " travel travels travelled traveled travelling move moves moved moving fly flies flew flying rent rents"
    " rented borrow borrows borrowed lend lends lent book books booked invite invites invited away ";

// A verb of going or staying stands among the sentence's words before the
// preposition "for" at SourceIndex - 4.
bool AfterVerbOfAStay() {
  for (Num i = 1; (i < SourceIndex - 4).is_true(); i = i + 2) {
    if (LCaseIn(S(i), kVerbsOfAStay).is_true()) return true;
  }
  return false;
}

}  // namespace

// "thank you for the food", "thanks for your help".
bool phrases::ThankedFor() {
  Num at = SourceIndex - 2;
  if (LCaseIn(S(at), " a an the my your his her our their this that these those ").is_true()) at = at - 2;
  if (!(at > 2).is_true() || !LCaseIs(S(at), "for").is_true()) return false;
  if (LCaseIs(S(at - 2), "thanks").is_true()) return true;
  return (at > 4).is_true() && LCaseIs(S(at - 2), "you").is_true() && LCaseIs(S(at - 4), "thank").is_true();
}

namespace {

// Where a place noun takes its local cases: on the outside, the adessive
// family ("torilla", "torilta", "torille": squares, yards, stations,
// islands, shores and the towns said so), or inside, the inessive family
// ("kirjastossa", "kirjastosta", "kirjastoon": buildings, rooms, events,
// vehicles). Whatever the English preposition: "at the concert" is
// "konsertissa", "in the yard" "pihalla", "in Tampere" "Tampereella".
struct PlaceFamilyRow {
  char family;  // 'o' outside, 'i' inside
  const char* nouns;
};
constexpr PlaceFamilyRow kPlaceFamilies[] = {
    {'o', " tori piha asema rautatieasema linja-autoasema lentokentt\xE4 lentoasema ranta saari m\xF6kki kes\xE4m\xF6kki katu"
          " kentt\xE4 pelto maatila j\xE4rvi meri vuori parveke terassi pys\xE4kki bussipys\xE4kki linja-autopys\xE4kki satama laituri"
          " huoltoasema kirpputori tampere jyv\xE4skyl\xE4 rovaniemi sein\xE4joki imatra lappeenranta hyvink\xE4\xE4"
          " kerava vantaa nokia j\xE4rvenp\xE4\xE4 yl\xF6j\xE4rvi"
          // (Russia is said on the outside too: "Asun Ven\xE4j\xE4ll\xE4", was
          // "Ven\xE4j\xE4ss\xE4")
          " ven\xE4j\xE4 lohja kangasala"
          // (a lesson and a course are gone to as to the outside, "oppitunnille",
          // and a square is one, "aukiolta")
          " oppitunti luento kurssi aukio "},
    {'i', " kirjasto konsertti kirkko sairaala ravintola toimisto pankki museo kahvila hotelli teatteri"
          " elokuvateatteri kokous koulu kauppa kaupunki talo huone keitti\xF6 kylpyhuone olohuone makuuhuone"
          " puisto mets\xE4 sauna hissi kaappi j\xE4\xE4kaappi laatikko yliopisto lukio p\xE4iv\xE4koti apteekki"
          " kirjakauppa supermarketti tavaratalo kauppakeskus ostoskeskus baari pubi sali luokka vankila"
          " auto bussi juna lentokone laiva taksi raitiovaunu metro"
          // (a flat one moves into: "He muuttivat isompaan asuntoon", was
          // "isommalle asunnolle")
          " asunto huoneisto kerrostalo rivitalo omakotitalo"
          // (workplaces and gatherings are inside too: "He works at the post
          // office." "postissa", "at this company" "t\xE4ss\xE4 yrityksess\xE4", "at a
          // party" "juhlissa"; were "postilla", "yhti\xF6ll\xE4", "juhlalla")
          " posti postitoimisto yritys yhti\xF6 firma tehdas leipomo kuntosali uimahalli kampaamo parturi"
          " terveyskeskus klinikka keskusta juhla juhlat h\xE4\xE4 h\xE4\xE4t"
          // (a street corner one turns or waits at: "Turn left at the
          // corner." "kulmassa", was "kulmalla"; a hospital's ward)
          " kulma nurkka osasto "},
};

char PlaceFamily(const Text& word) {
  if (word.bad()) return 0;
  // (The lists are long: through the index of their words, the word lowered
  // on the way.)
  for (const PlaceFamilyRow& row : kPlaceFamilies) {
    if (core::LoweredIn(row.nouns, __builtin_strlen(row.nouns), true, word.str())) return row.family;
  }
  return 0;
}

}  // namespace

// What one has for an event and goes in with: "liput konserttiin".
static const char* const kTicketNouns = " ticket tickets seat seats table invitation invitations ";

// 4gd: the meals "for" makes a role of, in the translative ("for
// breakfast" "aamiaiseksi").
static const char* const kMealNouns = " breakfast lunch dinner supper dessert snack ";

// 4gs: the seasons and holidays a thing is needed for, which keep the
// translative of "for" ("a warmer coat for the winter" "talveksi").
static const char* const kSeasonNouns = " winter summer spring autumn christmas easter holiday holidays ";

// "too big for the room": "for" (two, four or six slots before the noun,
// after its determiner and adjective) follows "too" and an adjective.
static bool TooBeforeFor() {
  for (int k = 2; k <= 6; k += 2) {
    if (!(SourceIndex - k - 4 > 0).is_true()) return false;
    if (!LCaseIs(S(SourceIndex - k), "for").is_true()) continue;
    return LCaseIs(S(SourceIndex - k - 4), "too").is_true();
  }
  return false;
}

// Verbs that put a thing somewhere: "on" after them is where it goes.
static const char* const kPlacingVerbs = " put puts putting place places placed lay lays laid pour pours poured ";

// A verb of the list stands among the sentence's words before this one.
static bool VerbAmongWordsBefore(const char* verbs) {
  for (Num i = 1; (i < SourceIndex).is_true(); i = i + 2) {
    if (LCaseIn(S(i), verbs).is_true()) return true;
  }
  return false;
}

// A thing left or forgotten somewhere is put there: "I left my coat on the
// train." gives "J\xE4tin takkini junaan.", "I forgot my keys on the table."
// "Unohdin avaimeni p\xF6yd\xE4lle" (were "junassa", "p\xF6yd\xE4ll\xE4"). A thing:
// a determiner or an owner after the verb and a word that is no place
// ("We left the hotel in Oulu." leaves a place).
static bool AfterLeavingAThing() {
  static const char* const kLeaving = " left leave leaves leaving forgot forget forgets forgotten ";
  static const char* const kOwners = " my your his her our their the a an this that these those ";
  static const char* const kPlaces =
      " home house flat office room school city country town hotel party work station airport shop building"
      " village island meeting table job ";
  for (Num i = 1; (i + 4 < SourceIndex).is_true(); i = i + 2) {
    if (LCaseIn(S(i), kLeaving).is_true()) {
      return LCaseIn(S(i + 2), kOwners).is_true() && !LCaseIn(S(i + 4), kPlaces).is_true();
    }
  }
  return false;
}

// A thing dropped or hung somewhere goes there: "My son dropped his phone
// in the lake." gives "pudotti puhelimensa j\xE4rveen", "I hung the towels on
// the balcony." "ripustin pyyhkeet parvekkeelle" (were "j\xE4rvell\xE4",
// "parvekkeella"). A thing: a determiner or an owner right after the verb
// ("The boy dropped in on us", "The picture hung on the wall" put nothing).
static bool AfterDroppingAThing() {
  static const char* const kDropping = " drop drops dropped dropping hang hangs hung hanging throw throws threw thrown ";
  static const char* const kOwners = " my your his her our their the a an this that these those ";
  for (Num i = 1; (i + 4 < SourceIndex).is_true(); i = i + 2) {
    if (LCaseIn(S(i), kDropping).is_true()) return LCaseIn(S(i + 2), kOwners).is_true();
  }
  return false;
}

// A placing verb stands among the sentence's words before this one (or a
// thing was left, dropped or hung there).
bool phrases::AfterPlacingVerb() {
  return VerbAmongWordsBefore(kPlacingVerbs) || AfterLeavingAThing() || AfterDroppingAThing();
}

// 4db: the sentence orders one to sit or lie ("Sit", "Please lie"), or a
// verb of sitting or lying and "down" stand among the words before.
static bool SittingDown() {
  static const char* const kOrders = " sit lie ";
  if (LCaseIn(S(1), kOrders).is_true()) return true;
  if (LCaseIs(S(1), "please").is_true() && LCaseIn(S(3), kOrders).is_true()) return true;
  return VerbAmongWordsBefore(" sit sits sat sitting lie lies lay lying ") && VerbAmongWordsBefore(" down ");
}

// A verb of writing or drawing stands among the sentence's words before
// this one.
static bool AfterWritingVerb() {
  return VerbAmongWordsBefore(" write writes wrote writing written draw draws drew drawing drawn ");
}

// The place noun in T(TI) takes its local cases outside ("torilla").
bool phrases::OutsidePlace() { return PlaceFamily(T(TargetIndex)) == 'o'; }
bool phrases::InsidePlace() { return PlaceFamily(T(TargetIndex)) == 'i'; }

// The preposition typed before the noun, its article and an adjective is
// "into" (whose source slot the per-word step rewrote to "to": the typed
// sentence tells).
bool phrases::IntoBefore() {
  std::string phrase;
  for (int k = 0; k <= 6; k += 2) {
    if (!(SourceIndex - k > 0).is_true()) return false;
    const Text word = LCase(S(SourceIndex - k));
    if (word.bad()) return false;
    if (k > 0 && (word == "to").is_true()) {
      std::string typed = " " + SourceSentences(SentenceIndex).get().str() + " ";
      for (char& c : typed) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
      return typed.find(" into " + phrase) != std::string::npos;
    }
    if (k > 0 && !LCaseIn(word, " the a an this that some my your his her its our their ").is_true() &&
        !(k < 6 && lexicon::FormHasClass(word.str(), '5'))) {
      return false;
    }
    phrase = word.str() + (phrase.empty() ? "" : " ") + phrase;
  }
  return false;
}

// "in" + "talo": "ssa" and the stem tail "lossa" in FormTable(5).
void ChoosePlaceCase(Text& word, Text& ending, Num& preposition_slot, Text& result) {
  core::Tolerant tolerant;
  Num c;
  Num s;
  // 1: the ending in the column of the preposition ("ssa" for a word the
  //    list lacks).
  STEP("1");
  c = InStr(PrepositionList, " " + LCase(T(preposition_slot)) + " ") + 1;
  ending = Trim(Mid(CaseEndingList, c, InStr(c + 1, CaseEndingList, " ") - c));
  // 1a: the noun's own family of local cases, by the table above: "at the
  //     concert" gives "konsertissa", "in the yard" "pihalla", "from the
  //     market" "torilta", "to the library" "kirjastoon" (1b).
  const char family = PlaceFamily(word);
  if (family == 'o') {
    // (Not the water one swims in: "I like to swim in the lake." gives
    // "Tykk\xE4\xE4n uida j\xE4rvess\xE4.", was "j\xE4rvell\xE4".)
    // (Nor the water a thing is put or dropped in: "He dropped his keys in
    // the lake." gives "j\xE4rveen", was "j\xE4rvelle".)
    const bool swum_in = InList(LCase(word), " j\xE4rvi meri joki ").is_true() &&
                         (VerbAmongWordsBefore(" swim swims swam swimming ") ||
                          (InList(T(preposition_slot), " in into ").is_true() && AfterPlacingVerb()));
    if (!swum_in &&
        RULE("1a.outside", InList(ending, " ssa ss\xE4 sta st\xE4 ") && InList(T(preposition_slot), " in from out inside "))) {
      ending = (Left(ending, 1) == "s").is_true() && (Mid(ending, 2, 1) == "s").is_true() ? "ll" + Right(ending, 1)
                                                                                    : "lt" + Right(ending, 1);
    }
  }
  bool inside_to = false;
  if (family == 'i') {
    // (Not after "by": one travels "junalla", "autolla".)
    // (Guarded: a factory one works "at" is said on the outside, "tehtaalla",
    // as "in a factory" stays inside, "tehtaassa".)
    const bool at_outside = (T(preposition_slot) == "at" && LCase(word) == "tehdas").is_true();
    if (!at_outside &&
        RULE("1a.inside", InList(ending, " lla ll\xE4 lta lt\xE4 ") && InList(T(preposition_slot), " at on from off "))) {
      ending = (Mid(ending, 2, 1) == "l").is_true() ? "ss" + Right(ending, 1) : "st" + Right(ending, 1);
    }
    // (A possessive before the noun builds its own case: "talolleni".)
    inside_to = (ending == "lle").is_true() &&
                !LCaseIn(S(SourceIndex - 2), " my your his her its our their ").is_true();
  }
  // 1bx: "into" is gone into, the illative, whatever the noun: "She put the
  //      flowers into a vase." gives "maljakkoon", "The boy jumped into the
  //      lake." "j\xE4rveen" (were the allative of its column, "maljakolle",
  //      "j\xE4rvelle"). A place of the outside keeps it ("into the yard"
  //      "pihalle"), but water is gone into.
  if (!inside_to && (ending == "lle").is_true() && T(preposition_slot) == "to" && IntoBefore() &&
      !LCaseIn(S(SourceIndex - 2), " my your his her its our their ").is_true()) {
    inside_to = RULE("1bx", Tri(family != 'o') || InList(LCase(word), " j\xE4rvi meri joki "));
  }
  // 2: "to Helsinki": a name after "to" takes the illative of its last
  //    letter ("in").
  if (family != 'o' && RULE("2", T(preposition_slot) == "to" && BeginsWithCapital(S(SourceIndex)))) {
    result = Right(T(TI), 1) + "n";
    FormCut = 0;
    return;
  }
  // 3: the paradigm.
  Num mode = 1;
  BuildFinnishParadigm(mode, word);
  // 4: "tieltä", "-kolta".
  if (RULE("4a", EndsWith(word, "tie") && ending == "sta")) ending = "ltä"_w;
  // (4b.outside: only a place one comes off: "from the church" is
  // "kirkosta", "from the drawer" "vetolaatikosta", not "kirkoltä"; and
  // "-kolta" keeps the word's back vowel.)
  if (RULE("4b", EndsWith(word, "ko") && ending == "sta") && RULE("4b.outside", Tri(family == 'o'))) {
    ending = "lta";
  }
  // 4c: "from the table": what lies on a surface comes off it, "pöydältä",
  //     "hyllyltä" (as "on the table" gives "pöydällä").
  if (RULE("4c", ending == "sta" && InList(word, kSurfaceNouns))) ending = "lta";
  // 4d: "put the cup on the table": where a thing is put, the allative,
  //     "pöydälle" (as "is on the table" gives "pöydällä").
  if ((ending == "lla" || ending == "llä"_w).is_true() && AfterPlacingVerb()) {
    if (RULE("4d", true)) ending = "lle";
  }
  // 4db: "Sit on that chair." gives "Istu tuolle tuolille.", "He sat down
  //      on the sofa." "istuutui sohvalle": one told to sit or lie, or who
  //      sits or lies down, goes onto the place, the allative (was
  //      "tuolilla"); "She sat on the bed." stays where she sat.
  if ((ending == "lla" || ending == "ll\xE4").is_true() && T(preposition_slot) == "on" && SittingDown()) {
    if (RULE("4db", true)) ending = "lle";
  }
  // 4da: so is where one writes or draws: "write it on the board" --
  //      "kirjoita se taululle".
  if ((ending == "lla" || ending == "llä"_w).is_true() && T(preposition_slot) == "on" && AfterWritingVerb()) {
    if (RULE("4da", true)) ending = "lle";
  }
  // 4h: "We waited for an hour." gives "Odotimme tunnin.": "for a" and a
  //     unit of time is how long something lasts, the accusative ("viikon",
  //     "kuukauden"), not the translative; an order takes the nominative
  //     ("Nuku tunti."). After a verb of going or staying the translative
  //     stays ("Hän meni Lontooseen viikoksi.").
  if ((T(preposition_slot) == "for" && PluralFlag == 0 && SourceIndex > 4).is_true() &&
      LCaseIn(S(SourceIndex), kTimeUnits).is_true() && LCaseIn(S(SourceIndex - 2), " a an ").is_true() &&
      LCaseIs(S(SourceIndex - 4), "for").is_true() && !AfterVerbOfAStay()) {
    if (RULE("4h", FormTable(1) != "")) {
      ending = "";
      FormTable(5) = (SourceIndex == 7).is_true() ? Right(word, FormCut) : FormTable(1);
      result = FormTable(5);
      return;
    }
  }
  // 4e: "wait for the bus": what one waits for is the partitive object,
  //     "odotamme bussia" (not the translative of "for", "bussiksi").
  if ((T(preposition_slot) == "for" && PluralFlag == 0 && !BeginsWithCapital(S(SourceIndex))).is_true() &&
      (SourceIndex > 4).is_true() && WaitingFor()) {
    if (RULE("4e", true)) {
      ending = "";
      FormTable(5) = FormTable(7);
      result = FormTable(5);
      return;
    }
  }
  // 4ea: "I will pay for the tickets." gives "Maksan liput.": what one pays
  //      for is the whole object, the genitive, a plural the nominative
  //      plural; under a negation the partitive (not the translative of
  //      "for", "lipuiksi").
  if ((T(preposition_slot) == "for" && SourceIndex > 6).is_true() && !BeginsWithCapital(S(SourceIndex)).is_true() &&
      VerbFor(" pay pays paid paying ")) {
    bool negated = false;
    for (int k = 2; k <= 8; k += 2) {
      if ((TargetIndex > k).is_true() &&
          InList(LCase(T(TargetIndex - k)), " en et ei emme ette eiv\xE4t \xE4l\xE4 ").is_true()) {
        negated = true;
      }
    }
    const Num form = negated ? (PluralFlag > 0 ? Num(4) : Num(7)) : (PluralFlag > 0 ? Num(3) : Num(1));
    if (RULE("4ea", FormTable(form) != "")) {
      ending = "";
      FormTable(PluralFlag + 5) = FormTable(form);
      result = FormTable(PluralFlag + 5);
      return;
    }
  }
  // 4g: "thank you for the food": what one thanks for is the elative,
  //     "kiitos ruoasta" (not the translative of "for", "ruoaksi").
  if ((T(preposition_slot) == "for").is_true() && (SourceIndex > 4).is_true() && ThankedFor()) {
    if (RULE("4g", true)) ending = "sta";
  }
  // 4gu: so after any form of "thank" with its person between: "She thanked
  //      me for the lovely gift." gives "kiitti minua ihanasta lahjasta",
  //      "Thank your aunt for the present." "Kiit\xE4 t\xE4ti\xE4si lahjasta"
  //      (were "lahjaksi").
  if ((T(preposition_slot) == "for").is_true() && (SourceIndex > 6).is_true() &&
      VerbAmongWordsBefore(" thank thanks thanked thanking ")) {
    if (RULE("4gu", true)) ending = "sta";
  }
  // 4gb: "I paid twenty euros for the shoes." gives "Maksoin kengist\xE4
  //      kaksikymment\xE4 euroa.": what one pays for is the elative too (was
  //      "kengiksi").
  if ((T(preposition_slot) == "for").is_true() && (SourceIndex > 4).is_true() &&
      VerbAmongWordsBefore(" pay pays paid paying ")) {
    if (RULE("4gb", true)) ending = "sta";
  }
  // 4gc: "two tickets for the concert" gives "kaksi lippua konserttiin":
  //      a ticket or a table is booked into what it is for, the illative
  //      (was the translative "konsertiksi").
  if ((T(preposition_slot) == "for").is_true() && (SourceIndex > 6).is_true() && !PluralFlag.bad() &&
      (LCaseIn(S(SourceIndex - 4), kTicketNouns) || LCaseIn(S(SourceIndex - 6), kTicketNouns)).is_true() &&
      LCaseIn(S(SourceIndex - 2), " the a an for ").is_true()) {
    if (RULE("4gc", FormTable(PluralFlag + 8) != "")) {
      ending = "";
      FormTable(PluralFlag + 5) = FormTable(PluralFlag + 8);
      result = FormTable(PluralFlag + 5);
      return;
    }
  }
  // 4ge: "They invited us for dinner." gives "He kutsuivat meid\xE4t
  //      p\xE4iv\xE4lliselle.", "Would you like to stay for dinner?"
  //      "Haluaisitko j\xE4\xE4d\xE4 p\xE4iv\xE4lliselle?": a meal one is invited,
  //      comes or stays for is gone to, the allative (was the translative
  //      "p\xE4iv\xE4lliseksi", which stays for a meal eaten: "We had fish for
  //      dinner.").
  if ((T(preposition_slot) == "for").is_true() && (SourceIndex > 4).is_true() &&
      LCaseIn(S(SourceIndex), kMealNouns).is_true() &&
      VerbAmongWordsBefore(" invite invites invited inviting stay stays stayed staying come comes came coming "
                           "ask asks asked asking ")) {
    if (RULE("4ge", true)) ending = "lle";
  }
  // 4gm: so a meal one is invited, comes or goes to: "We invited our
  //      neighbours to dinner." gives "naapurimme p\xE4iv\xE4lliselle" (was
  //      "p\xE4iv\xE4lliseen").
  if ((T(preposition_slot) == "to").is_true() && (SourceIndex > 4).is_true() && PluralFlag == 0 &&
      LCaseIn(S(SourceIndex), kMealNouns).is_true() && LCaseIs(S(SourceIndex - 2), "to").is_true() &&
      VerbAmongWordsBefore(" invite invites invited inviting come comes came coming go goes went going ")) {
    if (RULE("4gm", true)) ending = "lle";
  }
  // 4gd: "We need eggs for the cake." gives "Tarvitsemme munia kakkuun.",
  //      "The sofa is too big for this room." "liian iso t\xE4h\xE4n
  //      huoneeseen": what a thing is needed for, or too big or too small
  //      for, is gone into, the illative (was the translative "kakuksi",
  //      "huoneeksi"); a meal or a length of time keeps it ("for
  //      breakfast" "aamiaiseksi").
  const bool needed_or_too_for =
      (T(preposition_slot) == "for").is_true() && (SourceIndex > 6).is_true() && !PluralFlag.bad() &&
      !LCaseIn(S(SourceIndex), kTimeUnits).is_true() && !LCaseIn(S(SourceIndex), kMealNouns).is_true() &&
      !BeginsWithCapital(S(SourceIndex)).is_true() && (VerbAmongWordsBefore(" need needs needed ") || TooBeforeFor()) &&
      // 4gs: "I need a warmer coat for the winter." gives "... takin talveksi"
      //      (4gd gave "talveen").
      !RULE("4gs", LCaseIn(S(SourceIndex), kSeasonNouns));
  // 4gt: a person one needs a thing for, or a thing is too cold or too big
  //      for, is its receiver, the allative: "The water is too cold for the
  //      children." gives "liian kylm\xE4\xE4 lapsille" (4gd gave
  //      "lapsiin").
  if (needed_or_too_for && enfi01::PersonNounOrPlural(S(SourceIndex))) {
    if (RULE("4gt", true)) ending = "lle";
  } else if (needed_or_too_for) {
    if (RULE("4gd", FormTable(PluralFlag + 8) != "")) {
      ending = "";
      FormTable(PluralFlag + 5) = FormTable(PluralFlag + 8);
      result = FormTable(PluralFlag + 5);
      return;
    }
  }
  // 4f: "put the milk in the fridge": where a thing is put into, the
  //     illative, "j\xE4\xE4kaappiin" (as "is in the fridge" gives
  //     "j\xE4\xE4kaapissa").
  //     (A possessive before the noun builds its own case.)
  //     (So is a vehicle one leaves a thing on: "I left my coat on the
  //     train." gives "junaan".)
  if ((ending == "ssa" || ending == "ss\xE4").is_true() &&
      (InList(T(preposition_slot), " in into ") ||
       // (And one forgotten "at" a place: "He forgot his umbrella at the
       // office." gives "toimistoon", "at school" "kouluun", were
       // "toimistossa", "koulussa".)
       (InList(T(preposition_slot), " on at ") && AfterLeavingAThing())).is_true() &&
      !LCaseIn(S(SourceIndex - 2), " my your his her its our their ").is_true() && AfterPlacingVerb()) {
    if (RULE("4f", FormTable(PluralFlag + 8) != "")) {
      ending = "";
      FormTable(PluralFlag + 5) = FormTable(PluralFlag + 8);
      result = FormTable(PluralFlag + 5);
      return;
    }
  }
  // 1b: "to" and a noun of inside: the illative of its paradigm.
  if (inside_to && RULE("1b", FormTable(PluralFlag + 8) != "")) {
    ending = "";
    FormTable(PluralFlag + 5) = FormTable(PluralFlag + 8);
    result = FormTable(PluralFlag + 5);
    return;
  }
  // 5: the stem slot, singular or plural.
  s = 5;
  if (PluralFlag != 0) s = 6;
  // 5a: "to the houses": a plural stem in -oi takes the illative "hin"
  //     ("taloihin") in place of the allative.
  if (ending == "lle" && TI > 4) {
    if (RULE("5a", code(TI - 4) != "03" && (EndsWith(FormTable(s), "oi") || EndsWith(FormTable(s), "öi"_w)))) {
      ending = "hin";
    }
  }
  // 6: fixed stems.
  if (RULE("6a", FormTable(s) == "kyloi" || FormTable(s) == "kylöi"_w)) FormTable(s) = "kyli";
  if (RULE("6b", FormTable(s) == "saude")) FormTable(s) = "saukse";
  // 7: the ending on the stem.
  FormTable(s) = FormTable(s) + ending;
  // 8: "from the edge of the town": "sta" after "lta" becomes "lta".
  if (CodesEndWith("9001")) {
    if (RULE("8", InList(Right(T(TI - 2), 3), " lta ltä "_w) && InList(Right(ending, 3), " sta stä "_w))) {
      ending = "l" + Mid(ending, 2);
    }
  }
  // 9: the finished tail.
  result = FormTable(s);
}

#undef PARLENTO_RULE_GROUP
#define PARLENTO_RULE_GROUP "en-fi.noun.case"

namespace {

const Text kUninflected = " vähän joskus jotain eri paljon monta lähes melkein kohtaa pian liian joskus aina "_w;

// The prepositions whose case an address or a tag takes, with the head
// noun of an address in that case and the ending a tag takes after a
// colon ("V" for the illative's doubled vowel).
struct CodeCase {
  const char* preposition;
  const char* address;
  const char* ending;
};
constexpr CodeCase kCodeCases[] = {
    {"to", "osoitteeseen", "Vn"},  {"into", "osoitteeseen", "Vn"}, {"in", "osoitteessa", "ssa"},
    {"at", "osoitteessa", "ssa"},  {"on", "osoitteessa", "ssa"},   {"from", "osoitteesta", "sta"},
    {"for", "osoitteelle", "lle"},
};
const Text kCodePrepositions = " to into in at on from for ";
// Words that open no noun after a code: the code ends its phrase.
const Text kAfterPhrase = " and or but now today here there yesterday tomorrow again too also ";

// 11b: the word after the preposition is an address or a tag ("#team",
// "@anna"): the preposition's slot goes, its case stays.
void PlaceCodeAfterPreposition(NounCase& n) {
  const std::string typed = cp1252::ReleaseHeld(T(TI).get().str());
  const Text preposition = LCase(T(n.preposition_slot));
  for (const CodeCase& row : kCodeCases) {
    if (!(preposition == row.preposition).is_true()) continue;
    if (IsWebOrMailAddress(typed)) {
      T(TI) = Text(row.address) + " " + T(TI);
    } else if (typed.size() > 1 && (typed[0] == '#' || typed[0] == '@') &&
               std::all_of(typed.begin() + 1, typed.end(), [](char c) { return cp1252::IsWordByte(static_cast<unsigned char>(c)); })) {
      // The illative doubles a last vowel ("@anna:an"); the vowels follow
      // the word's own ("#team:ssa", "#help:ssä").
      const char last = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(typed.back())));
      Text ending = row.ending;
      if ((ending == "Vn").is_true()) {
        ending = std::string_view("aeiouy\xE4\xF6").find(last) != std::string_view::npos ? Text(std::string(1, last)) + "n"
                                                                                        : Text("iin");
      }
      if (typed.find_first_of("aouAOU") == std::string::npos) ending = Replace(ending, "a", "\xE4");
      T(TI) = T(TI) + ":" + ending;
    } else if (typed.size() > 1 && std::all_of(typed.begin(), typed.end(), [](char c) {
                 return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
               })) {
      // A code held whole with its own capitals ("iPhone", "sWnoe") takes
      // the preposition's place case, as a noun does, after a colon, in the
      // vowels of its letters ("on the iPhone": "iPhone:lla", "in the
      // sWnoe" "sWnoe:ssa"): the preposition was left as typed and the
      // code took no case ("Istuin on iPhone.").
      // (Only a code that closes its phrase: before another noun, "in the
      // iPhone case", the noun takes the case, "iPhone tapauksessa".)
      const bool closes = (SI + 2 > SourceTokenCount || Trim(S(SI + 1)) != "" ||
                           LCaseIn(S(SI + 2), PrepositionList) || LCaseIn(S(SI + 2), kAfterPhrase))
                              .is_true();
      const Num c = InStr(PrepositionList, " " + preposition + " ") + 1;
      Text ending = Trim(Mid(CaseEndingList, c, InStr(c + 1, CaseEndingList, " ") - c));
      if (!RULE("11w", Tri(closes) && ending != "")) return;
      ending = Replace(ending, "\xE4", "a");
      if (typed.find_first_of("aouAOU") == std::string::npos) ending = Replace(ending, "a", "\xE4");
      T(TI) = T(TI) + ":" + ending;
    } else {
      return;
    }
    T(n.preposition_slot) = "";
    return;
  }
}

}  // namespace

void ChooseHarmonyVowel(Text& vowel) {
  core::Tolerant tolerant;
  vowel = "a";
  if (Contains(T(TI), "ä"_w) || Contains(T(TI), "ö"_w) || Contains(T(TI), "y")) vowel = "ä"_w;
}

void InflectFinnishNounPhrase() {
  core::Tolerant tolerant;
  NounCase n;
  Text result;
  // 1: yield.
  Window().Yield();
  // 2-3: the same word again after a noun or an adjective: done before.
  if (RULE("2", !CodesEndWith("90") && T(TI) == DictionaryHeadword)) return;
  DictionaryHeadword = T(TI);
  // 4: "kissat, koirat" in one slot after a comma.
  if (RULE("4", Contains(T(TI), " ") && S(SI - 1) == ", ")) T(TI) = Replace(T(TI), " ", ", ");
  // 5: an auxiliary and a postposition before: the genitive ("on talon
  //    takana", "is in the middle of": "on kylän keskikohdan"). A
  //    preposition with a case ending of its own, with no "of" after the
  //    noun, is left to the case rules below: "is on the table" gives "on
  //    pöydällä", not "pöydän".
  // 5u (guard on 5): a preposition with a case ending of its own keeps it
  //     before "of" too, and the "of" phrase goes before the noun: "The
  //     lamp is in the corner of the room." gives "Lamppu on huoneen
  //     kulmassa." (5 gave "huoneen kulman").
  if (RULE("5", Right(ClassHistory, 4) == "9590" && !LCaseIn(T(TI - 2), PrepositionList))) {
    NounForms();
    T(TI) = Form(1);
    SetTag(TI, "g1");
    return;
  }
  // 6: a capitalised source word.
  if (RULE("6", !Contains(T(TI), " ") && BeginsWithCapital(S(SI)))) UpperFirst(TI);
  // 7-8: words that take no case here.
  if (RULE("7", WordClass == 27)) {
    WordClass = 1;
    return;
  }
  if (RULE("8", WordClass > 2 && Right(ClassHistory, 4) == "9001" && Val(T(TI)) == 0)) return;
  // 8t: nor does a number after the preposition's noun, set apart from it
  //     by a mark: the noun had the case ("We sat in car 5, 6 and 7." gave
  //     "autossa 5, 6:ssa", "on x) 4" "X) 4:lla"). (Not after a number
  //     alone, which the numbers after it go with: "In 1999, 2000 and 2001.")
  if (RULE("8t", Right(ClassHistory, 4) == "9001" && Tri(IsWholeNumber(T(TI)) && !IsWholeNumber(T(TI - 2))))) return;
  // 9: the preposition's slot.
  STEP("9");
  n.preposition_slot = InStr(ClassHistory, "90");
  if (CodesEndWith("90")) n.preposition_slot = TI - 2;
  if (Right(ClassHistory, 4) == "9001") n.preposition_slot = TI - 4;
  if (Right(ClassHistory, 4) == "9005") n.preposition_slot = TI - 4;
  // 10: "ihmisiä": "ihminen" in the plural.
  if (RULE("10a", T(TI) == "ihmisiä"_w)) {
    T(TI) = "ihminen";
    PluralFlag = 1;
  }
  if (RULE("10b", EndsWith(T(TI), " ihmisiä"_w))) {
    T(TI) = Replace(T(TI), " ihmisiä"_w, " ihminen");
    PluralFlag = 1;
  }
  if (RULE("10c", EndsWith(T(TI), " ihmistä"_w))) {
    T(TI) = Replace(T(TI), " ihmistä"_w, " ihminen");
    PluralFlag = 1;
  }
  // 11: "vähän", "aina": unchanged.
  if (RULE("11", InList(T(TI), kUninflected))) {
    WordClass = 1;
    return;
  }
  // 11a: "to www.example.com", "to 100%", a word of another script: no
  //      ending on what is no Finnish word ("...comihin").
  if (RULE("11a", HoldsNonWordMark(T(TI)) && !PercentOfNumber(CasedSourceWord))) {
    // 11b: the preposition's meaning stays: an address after it takes the
    //      head noun "osoite" in the case ("to www.example.com":
    //      "osoitteeseen www.example.com"), a tag or a handle the ending
    //      after a colon ("for #team": "#team:lle").
    const bool after_preposition =
        (CodesEndWith("90") || Right(ClassHistory, 4) == "9001" || Right(ClassHistory, 4) == "9005").is_true();
    if (RULE("11b", after_preposition && LCaseIn(T(n.preposition_slot), kCodePrepositions))) {
      PlaceCodeAfterPreposition(n);
    }
    WordClass = 1;
    return;
  }
  // 11t: an English article with an apostrophe typed after it, before a
  //      word ("on the' table"), is the user's word as typed and no noun:
  //      it takes no ending, the noun after it takes the case ("Istuin
  //      the' p\xF6yd\xE4ll\xE4", was "the'lla p\xF6yd\xE4ll\xE4").
  if (RULE("11t", Tri(ArticleWithApostrophe(CasedSourceWord)) && S(SI + 1) == " " &&
                      Tri(!S(SI + 2).get().bad() && !S(SI + 2).get().str().empty() &&
                          cp1252::IsWordByte(static_cast<unsigned char>(S(SI + 2).get().str()[0]))))) {
    WordClass = 1;
    return;
  }
  // 12: adjectives in -inen: "suomalaisen".
  if (WordClass == 5) {
    if (RULE("12a", EndsWith(T(TI), "ainen"))) {
      T(TI) = Replace(T(TI), "ainen", "aisen");
      return;
    }
    if (RULE("12b", EndsWith(T(TI), "äinen"_w))) {
      T(TI) = Replace(T(TI), "äinen"_w, "äisen"_w);
      return;
    }
    if (RULE("12c", EndsWith(T(TI), "linen"))) {
      T(TI) = Replace(T(TI), "linen", "lisen");
      return;
    }
  }
  // 13: the paradigm.
  STEP("13");
  NounForms();
  n.saved_cut = FormCut;
  // 13a: "He listens to music." gives "Hän kuuntelee musiikkia.": after a
  //      word joined to its object by its preposition the noun takes that
  //      word's case (enfi::GovernmentBefore), not the preposition's own:
  //      "kiinnostuneita taiteesta", "hyvä matematiikassa"; "It depends
  //      on the weather." "Se riippuu s\xE4\xE4st\xE4".
  if ((SI > 4).is_true() && InList(T(TI - 2), " to of in with at about on ").is_true()) {
    const int at = LCaseIn(S(SI - 2), " a an the my your his her our their ").is_true() ? 4 : 2;
    const enfi::Government* joined = nullptr;
    if ((LCase(S(SI - at)) == T(TI - 2) && SI - at > 2).is_true()) {
      joined = enfi::GovernmentBefore(T(TI - 2), LCase(S(SI - at - 2)));
      if (joined != nullptr && joined->particle == nullptr) joined = nullptr;
    }
    // 13b: "I gave the book to Anna." gives "... kirjan Annalle.": a name
    //      after "to" is the person a verb of giving or telling addresses,
    //      the allative, not a place.
    if ((T(TI - 2) == "to" && S(SI - 2) == "to").is_true() && BeginsWithCapital(CasedSourceWord).is_true() &&
        !Contains(T(TI), " ").is_true()) {
      bool addressed = false;
      for (int back = 4; back <= 8 && SI - back >= 1; back += 2) {
        addressed = addressed || enfi::PersonCase(enfi::GovernmentOf(LCase(S(SI - back)))) == enfi::Governed::kAllative;
      }
      if (RULE("13b", addressed)) {
        T(TI) = Form(5) + "lle";
        return;
      }
    }
    const enfi::Governed governed = enfi::ObjectCase(joined);
    if (RULE("13a", governed != enfi::Governed::kNone && !Contains(T(TI), " "))) {
      const bool plural = (PluralFlag > 0).is_true();
      const bool front = phrases::FrontVowelWord();
      if (governed == enfi::Governed::kPartitive) {
        T(TI) = Form(plural ? 4 : 7);
      } else if (governed == enfi::Governed::kIllative) {
        // 13c: a place that takes its cases on the outside is gone to in
        //      the allative: "She stayed in Tampere." gives "H\xE4n j\xE4i
        //      Tampereelle." (the illative gave "Tampereeen").
        if (RULE("13c", Tri(phrases::OutsidePlace()))) {
          T(TI) = Form(plural ? 6 : 5) + "lle";
        } else {
          T(TI) = Form(plural ? 9 : 8);
        }
      } else {
        const char* ending = governed == enfi::Governed::kElative    ? (front ? "st\xE4" : "sta")
                             : governed == enfi::Governed::kInessive ? (front ? "ss\xE4" : "ssa")
                             : governed == enfi::Governed::kAblative ? (front ? "lt\xE4" : "lta")
                                                                     : "lle";
        T(TI) = Form(plural ? 6 : 5) + ending;
      }
      return;
    }
  }
  // 14: "to" + a word in -ne: "perheeseen"-like: the stem, its last letter
  //     and "n".
  //     14a: a stem in a long vowel takes "seen": "huone", "kone" give
  //     "huoneeseen", "koneeseen" (the rule gave "huoneeen").
  if (RULE("14", T(TI - 2) == "to" && EndsWith(T(TI), "ne"))) {
    T(TI) = Form(n.StemSlot());
    if (RULE("14a", Right(T(TI), 2) == "ee")) {
      T(TI) = T(TI) + "seen";
    } else {
      T(TI) = T(TI) + Right(T(TI), 1) + "n";
    }
    SetTag(TI, "pr");
    return;
  }
  // 15: a source word with a capital counts as singular.
  if (RULE("15", BeginsWithCapital(CasedSourceWord))) PluralFlag = 0;
  // 15w: a noun after a number is a singular in Finnish: "I cleaned the flat
  //      in two hours." gives "... kahdessa tunnissa", "in ten minutes"
  //      "kymmeness\xE4 minuutissa" (were "tunteissa", "minuuteissa").
  if ((SI > 2 && PluralFlag > 0).is_true() &&
      RULE("15w", (LCaseIn(S(SI - 2), NumberWords) || HoldsDigit(S(SI - 2))) && S(SI - 1) == " " &&
                      !Contains(T(TI), " ")))
    PluralFlag = 0;
  // 16: ending and stem.
  STEP("16");
  Text* word = T(TI).ptr();
  if (word == nullptr) {
    core::Failed();
  } else {
    ChoosePlaceCase(*word, n.ending, n.preposition_slot, result);
  }
  // 16a: "to Oulu": the place name in the illative of its paradigm
  //      ("Ouluun", "Lontooseen", "Bostoniin"); nothing more is added.
  if (T(n.preposition_slot) == "to" && !OutsidePlace()) {
    if (RULE("16a", BeginsWithCapital(S(SI)) && FormTable(PluralFlag + 8) != "" &&
                        Left(T(TI), Len(T(TI)) - n.saved_cut) + FormTable(PluralFlag + 8) != T(TI))) {
      FormTable(n.StemSlot()) = FormTable(PluralFlag + 8);
      FormCut = n.saved_cut;
      n.ending = "";
      n.illative_done = true;
    }
  }
  // 17: the ending's harmony by the last letter.
  if (RULE("17a", CharIn(Right(T(TI), 1), "bcdfghjklmnpqrstvwxz"))) n.ending = Replace(n.ending, "ä"_w, "a");
  if (RULE("17b", CharIn(Right(T(TI), 1), "äö"_w))) n.ending = Replace(n.ending, "a", "ä"_w);
  // 18: an adverb in -sti stays as it is.
  bool adverb = false;
  if (RULE("18", WordClass == 5 && EndsWith(T(TI), "sti"))) {
    n.ending = "";
    FormTable(n.StemSlot()) = "";
    FormCut = 0;
    adverb = true;
  }
  // 19: "sta" after a doubled letter, singular: "lta" ("puulta").
  if (RULE("19", Mid(T(TI), Len(T(TI)) - 1, 1) == Right(T(TI), 1) && InList(n.ending, " sta stä "_w) &&
                     PluralFlag == 0)) {
    n.ending = Replace(n.ending, "st", "lt");
  }
  // 20: the cut of the paradigm again.
  if (!adverb) FormCut = n.saved_cut;
  // 21: the allative: "in", "an", "än", an illative after an "n" word, the
  //     illative of a word in -i ("taksiin"), -hin, -ma/-mä, -kse/-ksi.
  {
    bool after_allative = false;
    if (TI > 2) after_allative = EndsWith(T(TI - 2), "lle").is_true();
    const Num stem = n.StemSlot();
    if (RULE("21a", n.ending == "lle" && Contains(T(TI), "in "))) {
      n.ending = "in";
      FormCut = 0;
    }
    if (RULE("21b", n.ending == "lle" && EndsWith(T(TI), "va"))) n.ending = "an";
    if (RULE("21c", n.ending == "lle" && EndsWith(T(TI), "vä"_w))) n.ending = "än"_w;
    if (RULE("21d", n.ending == "lle" && EndsWith(T(TI - 2), "n"))) n.ending = Right(T(TI), 1) + "n";
    // (Guard on 21e: an adjective in -i is a stem in -e, "pieneen", and
    //  takes its noun's case: "Menimme pieneen kahvilaan.", was "pieniin".)
    // (Nor a person, given to or written to: "Give it to the child." gives
    //  "lapselle", was "lapsiin".)
    if (RULE("21e", !after_allative && n.ending == "lle" && EndsWith(T(TI), "i") && !EndsWith(T(TI), "mpi") &&
                        !OutsidePlace() && WordClass != 5 && !InList(T(TI), " lapsi poliisi "))) {
      // (21e.stem: a word whose stem ends in -e takes the illative of its
      // paradigm: "Add some salt to the water." gives "veteen", "k\xE4teen",
      // "lapseen", was "vesiin"; "taksiin" keeps its -i.)
      Text illative;
      illative = Left(T(TI), Len(T(TI)) - FormCut) + FormTable(8);
      n.ending = "";
      FormCut = 0;
      if (RULE("21e.stem", EndsWith(illative, "een") && Len(illative) > Len(T(TI)) + 1)) {
        T(TI) = illative;
      } else {
        T(TI) = T(TI) + "in";
      }
      FormTable(stem) = "";
      n.illative_done = true;
    }
    if (RULE("21f", n.ending == "lle" && Contains("oiöi"_w, Right(FormTable(stem), 2)))) {
      n.ending = "hin";
      FormCut = 0;
    }
    // (Guard on 21g: a place of the outside keeps its allative, "asemalle",
    // as 21e's words do.)
    if (RULE("21g", n.ending == "lle" && Contains("mamä"_w, Right(T(TI), 2)) && !OutsidePlace())) {
      n.ending = Right(T(TI), 1) + "n";
      FormCut = 0;
      FormTable(stem) = "";
    }
    if (RULE("21h", n.ending == "lle" && EndsWith(FormTable(stem), "kse"))) {
      FormTable(stem) = FormTable(stem) + Right(FormTable(stem), 1) + "n";
      n.ending = "";
    }
    if (RULE("21i", n.ending == "lle" && EndsWith(FormTable(stem), "ksi"))) {
      FormTable(stem) = FormTable(stem) + Right(FormTable(stem), 1) + "n";
      n.ending = "";
    }
  }
  // 22: the stem's harmony: a word ending in ä, ö or y, or one whose
  //     paradigm marks it front-vowelled ("kylässä", "Helsingissä",
  //     "tiellä"), takes "ä".
  //     22a: a word whose last vowel of harmony (not "e" or "i") is a back
  //     one keeps "a" whatever the row it was read by: "Pariisissa", not
  //     "Pariisiss\xE4".
  //     22b: a compound whose last part is a word of "e" and "i" alone
  //     takes that part's "\xE4", its first part's vowels notwithstanding:
  //     "sanomalehdess\xE4" (was "sanomalehdessa"), "moottoritiell\xE4".
  if (RULE("22", CharIn(Right(T(TI), 1), "äöy"_w) || (FrontVowelWord() && !LastHarmonyVowelIsBack(T(TI)))) ||
      (FrontVowelWord() && enfi::NeutralLastPartOfCompound(T(TI)) && RULE("22b", Tri(true)))) {
    FormTable(n.StemSlot()) = Replace(FormTable(n.StemSlot()), "a", "ä"_w);
    if (FrontVowelWord() && !CharIn(Right(T(TI), 1), "bcdfghjklmnpqrstvwxz").is_true()) {
      n.ending = Replace(n.ending, "a", "ä"_w);
    }
  }
  PlaceInflectedWord(n);
}

}  // namespace parlento
