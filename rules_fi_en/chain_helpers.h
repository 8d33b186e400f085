#pragma once
// The words every Finnish-to-English rule stage is written in: the slots
// relative to the current word (relative_slots.h), the block verdicts, the
// finishing and leaving helpers, the tests of history, lists and endings,
// the gates, and the rule-row shapes that several stages' tables share.
// A stage's own header includes this one and adds only its own words.
//
// Each block of a stage is a function that returns kLeave when one of its
// rules finished the word (with or without appending a code) and kGoOn when
// the next block is to run. The rules' tests are evaluated whole, as the
// rule tables read; a plain C++ test in front of a rule (a "gate": Is,
// Below, Above) only ever skips a rule whose other parts cannot fail, so it
// changes nothing but the time taken.
#include <algorithm>
#include <cstring>
#include <string>

#include "core/rules.h"
#include "core/text_head.h"
#include "core/text_sentence.h"
#include "core/word_marks.h"
#include "english/article_words.h"
#include "english/finishing.h"
#include "english/genitive_phrases.h"
#include "english/place_nouns.h"
#include "finnish/verb_forms.h"
#include "lexicon/lexicon.h"
#include "rules_fi_en/aspect.h"
#include "rules_fi_en/fixed/government.h"
#include "rules_fi_en/relative_slots.h"

namespace parlento::fi_en {

// ---- Gates and nested tests ----

// The outer test of a rule whose inner test is nested under it: true when
// it held or failed (a failed test lets its block run).
inline bool Holds(Tri t) { return static_cast<bool>(t); }
// Plain checks of the word's own numbers, for gates.
inline bool Is(const Num& n, int v) { return n.value() == v; }
inline bool Below(const Num& n, int v) { return n.value() < v; }
inline bool Above(const Num& n, int v) { return n.value() > v; }

// ---- Finishing and leaving ----

// "finish with NN": the source word's capitals first, then the code.
inline bool CapitaliseAndFinish(const Text& codes) {
  ApplySourceCapitalisation();
  return AppendAndLeave(codes);
}
// "finish NN, tag tt": appends the code, tags the current slot and leaves.
inline bool FinishTagged(const Text& codes, const Text& t) {
  AppendCode(codes);
  SetTagR(0, t);
  return kLeave;
}

// ---- Articles ----

// "keittiössä" gives "in the kitchen": the place a local case names is a
// known one. A name or a number, a phrase that has its own first word
// ("my room", "big room"), a determiner, a mass noun and "home" ("Odotan
// sinua kotona." -- "at home") take none.
// A compound noun as the dictionary glosses the current word, or its plural:
// "bussipysäkki" gives "bus stop", "hotellihuone" "hotel room". Two or three
// small words, none of them a function word, the last no mass noun ("ice
// cream", "orange juice" take none). A slot the rules built of more words
// ("big room", "my room") is not the gloss and stays out.
inline bool IsCompoundNounGloss(const Text& word) {
  if (word.bad() || WordFileLine.bad()) return false;
  const std::string& w = word.str();
  const std::string& gloss = WordFileLine.str();
  const std::size_t last = gloss.rfind(' ');
  if (last == std::string::npos || !w.starts_with(gloss)) return false;
  const std::string rest = w.substr(gloss.size());
  if (!rest.empty() && rest != "s" && rest != "es") return false;
  int words = 1;
  for (const char c : gloss) {
    if (c == ' ') {
      ++words;
    } else if ((c < 'a' || c > 'z') && c != '-') {
      return false;
    }
  }
  if (words > 3) return false;
  for (std::size_t at = 0; at < gloss.size();) {
    const std::size_t end = std::min(gloss.find(' ', at), gloss.size());
    if (InList(Text(gloss.substr(at, end - at)),
               " a an the my your his her its our their of to in on at for from with by and or not no some any this that one ")
            .is_true())
      return false;
    at = end + 1;
  }
  return !IsMassNoun(Text(gloss.substr(last + 1))).is_true() && !InList(FirstWordOf(word), NumberWords).is_true();
}

// A verbal noun in -minen, the current word, read as an English noun in
// -ing: the doing in general, which takes no article ("Uiminen on hyv\xE4\xE4
// liikuntaa." -- "Swimming is good exercise", "Lopetin juoksemisen." -- "I
// stopped running").
// A noun in -ing that English counts keeps its article: "Tapaaminen
// siirrettiin." -- "The meeting was moved".
inline bool IsVerbalNounInIng(const Text& word) {
  return (EndsWith(LookedUpForm, "minen") && EndsWith(word, "ing") && !Contains(word, " ") &&
          !InList(LCase(word), " meeting feeling drawing painting building opening ending beginning saying greeting "
                               "finding setting wedding ")).is_true();
}

inline bool TakesPlaceArticle(const Text& word) {
  if (IsVerbalNounInIng(word)) return false;
  const Text first = Contains(word, " ").is_true() ? FirstWordOf(word) : word;
  if (InList(first, kNamesWithThe).is_true()) return true;  // "to the BBC", "from the United States"
  if (IsCompoundNounGloss(word)) return true;
  // (Nor a month or a day, a name the dictionary writes in lower case:
  // "Kes\xE4kuu oli l\xE4mmin." gives "June was warm", was "The June".)
  return (BeginsWithSmall(word) && !Contains(word, " ") && word != "home" && !InList(word, NumberWords) && !IsDeterminer(word) &&
          !IsMassNoun(word))
             .is_true() &&
         !InList(word, CalendarWords).is_true();
}

// A comparative of two words, "more" and one adjective ("kalliimpi" gives
// "more expensive"): one modifier of the noun after it, as "cheaper" is.
inline bool IsComparativeOfTwoWords(const Text& slot) {
  if (slot.bad()) return false;
  const std::string& words = slot.str();
  return words.size() > 5 && words.starts_with("more ") && words.find(' ', 5) == std::string::npos;
}

// The sentence asks what or whom and closes right after the current word:
// a verb's "for" stays there ("Mit\xE4 etsit?" -- "What are you looking
// for?"), where a verb with nothing after it loses it ("Odotan." -- "I am
// waiting").
inline Tri AsksForTheThingHere() {
  return Sr(1) == "?" && LCaseIn(S(1), " mit\xE4 ket\xE4 keit\xE4 ");
}

// A single word that takes no article wherever it stands: a mass noun, a
// pronoun or determiner, a language ("kritiikille" gives "to criticism",
// "hänelle" "to him", "ranskaa" "French").
inline bool TakesNoArticle(const Text& word) {
  return !Contains(word, " ").is_true() && (IsMassNoun(word) || IsDeterminer(word)).is_true();
}

// The word is the dictionary's own gloss and a name as the dictionary writes
// it, with its capital ("India", "Helsinki"): it takes no article. Not an
// abbreviation in capitals ("BBC") nor a name English gives "the" ("the
// United States").
inline Tri NameAsTheDictionaryWritesIt() {
  const Text& word = Tr(0);
  return Tri(word == WordFileLine) && BeginsWithCapital(word) && Tri(word != UCase(word)) &&
         !InList(FirstWordOf(word), kNamesWithThe);
}

// The place table's phrase for the current word after the preposition its
// case gave: "koulussa" "at school", "aamulla" "in the morning",
// "maanantaina" "on Monday", "elokuviin" "to the cinema"; nullptr for a
// noun the table does not hold, which keeps its preposition and article
// ("in the kitchen").
// The preposition must be the case's own, not one a verb asked for
// ("osallistui kokoukseen" is "took part in the meeting", no "at").
inline const char* PlacePhraseHereFor(const Text& noun);
inline const char* PlacePhraseHere() { return PlacePhraseHereFor(Tr(0)); }
inline const char* PlacePhraseHereFor(const Text& noun) {
  // A preposition the governing verb or adjective chose stays: "osallistui
  // kokoukseen" -- "participated in the meeting", not "at". Only the verb's
  // own "into" finds its rows: "pääsi kouluun" -- "got into school".
  // A verb's own "by" before a vehicle is the means of the table's adessive
  // row: "matkustan junalla" -- "travel by train", not "by the train".
  if (fixed::PrepositionGovernedHere()) {
    if (PendingWord == "into") return PlacePhraseFor(PendingWord, noun);
    if (PendingWord != "by") return nullptr;
    // (A means of paying has rows of its own for "by": "maksaa kortilla" --
    // "pay by card", "käteisellä" -- "in cash".)
    if (const char* paid = PlacePhraseFor(PendingWord, noun); paid != nullptr) return paid;
    const char* means = PlacePhraseFor(Text("on"), noun);
    return means != nullptr && std::strncmp(means, "by ", 3) == 0 ? means : nullptr;
  }
  const char* place = PlacePhraseFor(PendingWord, noun);
  if (place == nullptr) return nullptr;
  // "päivässä" is "a day" only after a count ("kolme kertaa päivässä").
  if (((place[0] == 'a' && place[1] == ' ') || std::strncmp(place, "an ", 3) == 0) && !CountBeforeTimeUnit(LCase(Sr(-2))))
    return nullptr;
  const Text word = LCase(CasedSourceWord);
  const std::string& p = PendingWord.str();
  bool own = false;
  if (p == "in") own = InList(Right(word, 3), " ssa ss\xE4 ").is_true();
  if (p == "on") own = InList(Right(word, 3), " lla ll\xE4 ").is_true();
  if (p == "as") own = InList(Right(word, 2), " na n\xE4 ").is_true();
  if (p == "to") own = EndsWith(word, "lle").is_true() || EndsWith(word, "n").is_true();
  if (p == "from") own = InList(Right(word, 3), " sta st\xE4 lta lt\xE4 ").is_true();
  return own ? place : nullptr;
}

// The preposition for an owned place, the owner and the place already in
// one phrase ("the teacher's table", "grandma's yard"): the place table's
// own preposition for the place where its row reads "<preposition> the
// <place>" ("pöydälle" "on the table", "pihalla" "in the yard"), else the
// pending word.
inline Text OwnedPlacePreposition(const Text& phrase) {
  if (phrase.bad() || PendingWord.bad()) return PendingWord;
  const std::string& p = phrase.str();
  const std::size_t owner = p.rfind("'s ");
  if (owner == std::string::npos || p.find(' ', owner + 3) != std::string::npos) return PendingWord;
  const std::string head = LCase(Text(p.substr(owner + 3))).str();
  const char* place = PlacePhraseHereFor(Text(head));
  const std::string row = place == nullptr ? std::string() : std::string(place);
  const std::size_t the = row.find(" the ");
  if (the == std::string::npos || the == 0 || row.substr(the + 5) != head) return PendingWord;
  return Text(row.substr(0, the));
}

// The English of a Finnish demonstrative in a local case standing before a
// noun in the same case: "tässä talossa" is "in this house", "tuolla
// kadulla" "on that street", "niihin kauppoihin" "to those shops". The
// look-up reads "tässä" alone as "here"; before its noun it is "this".
// Empty where the word is no such demonstrative or the noun's case differs.
struct DemonstrativeRow {
  const char* form;     // Windows-1252
  const char* english;
  const char* endings;  // the noun's endings of the same case, as a list
};
inline const DemonstrativeRow kCaseDemonstratives[] = {
    {"t\xE4ss\xE4", "this", " ssa ss\xE4 "}, {"tuossa", "that", " ssa ss\xE4 "}, {"siin\xE4", "that", " ssa ss\xE4 "},
    {"n\xE4iss\xE4", "these", " ssa ss\xE4 "}, {"noissa", "those", " ssa ss\xE4 "}, {"niiss\xE4", "those", " ssa ss\xE4 "},
    {"t\xE4ll\xE4", "this", " lla ll\xE4 "}, {"tuolla", "that", " lla ll\xE4 "}, {"sill\xE4", "that", " lla ll\xE4 "},
    {"n\xE4ill\xE4", "these", " lla ll\xE4 "}, {"noilla", "those", " lla ll\xE4 "}, {"niill\xE4", "those", " lla ll\xE4 "},
    {"t\xE4st\xE4", "this", " sta st\xE4 "}, {"tuosta", "that", " sta st\xE4 "}, {"siit\xE4", "that", " sta st\xE4 "},
    {"n\xE4ist\xE4", "these", " sta st\xE4 "}, {"noista", "those", " sta st\xE4 "}, {"niist\xE4", "those", " sta st\xE4 "},
    {"t\xE4lt\xE4", "this", " lta lt\xE4 "}, {"tuolta", "that", " lta lt\xE4 "}, {"silt\xE4", "that", " lta lt\xE4 "},
    {"t\xE4lle", "this", " lle "}, {"tuolle", "that", " lle "}, {"sille", "that", " lle "},
    {"n\xE4ille", "these", " lle "}, {"noille", "those", " lle "}, {"niille", "those", " lle "},
    {"t\xE4h\xE4n", "this", " aan een iin oon uun yyn \xE4\xE4n \xF6\xF6n hin hen seen "},
    {"tuohon", "that", " aan een iin oon uun yyn \xE4\xE4n \xF6\xF6n hin hen seen "},
    {"siihen", "that", " aan een iin oon uun yyn \xE4\xE4n \xF6\xF6n hin hen seen "},
    {"n\xE4ihin", "these", " iin hin "}, {"noihin", "those", " iin hin "}, {"niihin", "those", " iin hin "},
};
inline Text DemonstrativeBeforeNoun(const Text& demonstrative, const Text& noun) {
  const Text word = LCase(demonstrative);
  const Text lower = LCase(noun);
  if (word.bad() || lower.bad()) return "";
  for (const DemonstrativeRow& row : kCaseDemonstratives) {
    if (word.str() != row.form) continue;
    const bool same = InList(Right(lower, 3), row.endings).is_true() || InList(Right(lower, 4), row.endings).is_true();
    return same ? Text(row.english) : Text("");
  }
  return "";
}

// "a" or "an" for a word by its first letter: "an apple", "an hour", "a
// union", "a euro".
inline Text IndefiniteArticleFor(const Text& word) {
  if (TakesAForVowelLetter(word).is_true() || LCaseIn(word, " one ").is_true()) return "a";
  if (BeginsWith(LCase(word), "eu").is_true()) return "a";
  if (LCaseIn(word, " hour honest honour heir ").is_true()) return "an";
  return CharIn(LCase(Left(word, 1)), "aeiou").is_true() ? Text("an") : Text("a");
}

// "ilman" before a comma opens a clause ("ilman, että kukaan pyysi": without
// anyone asking): no postposition, whatever genitive stands before it.
inline bool IlmanOpensClause() {
  return (LCase(CasedSourceWord) == "ilman").is_true() && (Sr(1) == ", ").is_true();
}

// The article of a count noun in the partitive after a preposition that
// takes it: one place or thing ("lähellä asemaa" near the station, "kohti
// kaupunkia" towards the city), any one after "ilman" ("without a coat");
// "" after any other word.
inline Text ArticleAfterPartitivePreposition(const Text& preposition, const Text& noun) {
  const Text p = LCase(preposition);
  if (InList(p, " l\xE4hell\xE4 keskell\xE4 kohti pitkin vastap\xE4\xE4t\xE4 ymp\xE4ri ").is_true()) return "the";
  if (p == "ilman") return IndefiniteArticleFor(noun);
  return "";
}

// Verbs whose whole object is, the first time, a new thing: "ostin auton"
// gives "I bought a car", "näin linnun" "I saw a bird", "teit virheen" "you
// made a mistake". A verb that handles a thing already there keeps "the":
// "avasin oven", "I opened the door".
inline constexpr const char* kVerbsBringingAThing =
    " ostaa saada nähdä löytää kirjoittaa tehdä syödä juoda tilata laulaa piirtää rakentaa vuokrata "
    "lainata keksiä valmistaa leipoa hankkia varata lähettää tarvita haluta kuulla ottaa valita "_cp;

// The receivers a verb of giving takes before its object.
inline constexpr const char* kReceiverPronouns = " minulle sinulle h\xE4nelle meille teille heille ";

// Verbs that take an object and a place or receiver beside it: after one,
// a word in -n right after the verb is its object, not the owner of the
// noun in a local case that follows ("Otimme taksin hotellille." We took a
// taxi to the hotel; "Näin kissan katolla." I saw the cat on the roof;
// "Ripustin taulun seinälle." I hung the picture on the wall; "Tankkasin
// auton huoltoasemalla." I filled up the car at the petrol station).
inline constexpr const char* kVerbsTakingObjectAndPlace =
    " antaa lähettää viedä tuoda ottaa laittaa panna jättää unohtaa ostaa myydä nähdä tavata kertoa "
    "näyttää syödä juoda lukea kirjoittaa löytää saada hakea tilata maksaa lainata kadottaa hukata "
    "tehdä pestä heittää kantaa siirtää nostaa pudottaa ojentaa esitellä kuulla tuntea lisätä sekoittaa "
    "ripustaa kiristää tankata katsoa korjata maalata pysäköidä vaihtaa istuttaa kylvää leikata pakata "
    "kiinnittää palauttaa rakentaa pysäyttää piilottaa kuljettaa "_cp;

// A receiver pronoun stands right before the word in -n ahead of the
// current noun, in a slot of its own: "sinulle viestin aamulla".
inline bool ReceiverBeforeObject() {
  return CodesEndWith("01").is_true() && LCaseIn(S(SourceIndex - 4).get(), kReceiverPronouns).is_true();
}

// The finite verb before the word in -n ahead of the current noun: the
// word right before it, or the one before that over one adjective or
// genitive in -n that went into the noun's slot ("Tapasin vanhan ystävän
// kaupassa." I met an old friend in the shop) or one receiver pronoun
// ("Lähetin sinulle viestin aamulla." I sent you a message in the
// morning); "" where the slot is out of reach.
inline Text VerbBeforeObject() {
  const SlotRef<Text> verb = S(SourceIndex - 4);
  if (!verb.ok() || verb.get().bad()) return "";
  if (!EndsWith(verb.get(), "n").is_true() && !LCaseIn(verb.get(), kReceiverPronouns).is_true()) return verb.get();
  if (verb_forms::Find(LCase(verb.get()).str()) != nullptr) return verb.get();
  const SlotRef<Text> before = S(SourceIndex - 6);
  if (!before.ok() || before.get().bad()) return verb.get();
  return before.get();
}

// The finite verb (as typed) is one of kVerbsTakingObjectAndPlace, also
// asked with "-ko" ("Näitkö Liisan kaupassa?" -- "Did you see Liisa in the
// shop?").
inline bool VerbTakesObjectAndPlace(const Text& verb) {
  if (verb.bad() || verb.str().empty()) return false;
  const verb_forms::Reading* reading = verb_forms::Find(LCase(verb).str());
  if (reading == nullptr && (EndsWith(LCase(verb), "ko").is_true() || EndsWith(LCase(verb), "k\xF6").is_true())) {
    const std::string lower = LCase(verb).str();
    reading = verb_forms::Find(std::string_view(lower).substr(0, lower.size() - 2));
  }
  if (reading == nullptr) {
    // So after a perfect's participle of such a verb: "Hän oli nähnyt karhun
    // metsässä." -- "He had seen a bear in the forest", not "in the bear
    // forest" ("nähnyt" is "nähdä" less its ending).
    const std::string lower = LCase(verb).str();
    if (lower.size() < 6) return false;
    const std::string tail = lower.substr(lower.size() - 3);
    if (!(tail[1] == 'u' || tail[1] == 'y') || tail[2] != 't' || std::string("nlrs").find(tail[0]) == std::string::npos) {
      return false;
    }
    const std::string stem = " " + lower.substr(0, lower.size() - 3);
    return std::string_view(kVerbsTakingObjectAndPlace).find(stem) != std::string_view::npos;
  }
  return reading->kind != verb_forms::Kind::kPassivePast &&
         InList(Text(reading->headword), kVerbsTakingObjectAndPlace).is_true();
}

// No object in -n follows the current noun: one there leaves the word before
// the noun its owner ("näki Tomin lompakossa kuvan": saw a picture in Tom's
// wallet).
// (A word after a comma, or a word that opens a clause, is no object of
// this verb: "J\xE4tin silm\xE4lasini toimistoon, joten en voi lukea." --
// "left my glasses in the office, so".)
inline bool NoObjectAfterPlace() {
  const SlotRef<Text> mark = S(SourceIndex + 1);
  if (mark.ok() && !mark.get().bad() && !mark.get().str().empty() && mark.get().str() != " ") return true;
  const SlotRef<Text> next = S(SourceIndex + 2);
  return !(next.ok() && !next.get().bad() && EndsWith(next.get(), "n").is_true() &&
           !LCaseIn(next.get(), " eilen t\xE4n\xE4\xE4n huomenna joten kun kuin sitten ").is_true());
}

// The word before the current noun, in -n after a finite verb of
// kVerbsTakingObjectAndPlace, is the verb's object: the current noun in a
// local case stands beside it, not as its head. Its code may already be the
// absorbed word's.
inline bool ObjectBeforePlace() {
  if (PendingWord.bad() || PendingWord.str().empty()) return false;
  if (!(CodesEndWith("0301") || CodesEndWith("0388")).is_true() && !ReceiverBeforeObject()) return false;
  return NoObjectAfterPlace() && VerbTakesObjectAndPlace(VerbBeforeObject());
}

// After "jättää" or "unohtaa" and the object, the illative tells where the
// thing stays: "Unohdin puhelimeni autoon." -- "I forgot my phone in the
// car", "Jätin avaimet kotiin." -- "left the keys at home".
inline bool LeftBehindAt() {
  if (PendingWord.bad() || PendingWord.str() != "to" || !ObjectBeforePlace()) return false;
  const verb_forms::Reading* reading = verb_forms::Find(LCase(VerbBeforeObject()).str());
  return reading != nullptr && InList(Text(reading->headword), " jättää unohtaa "_cp).is_true();
}

// The article of a singular count noun, the whole object of the verb before
// it: "a"/"an" the first time after a verb of kVerbsBringingAThing (its
// base form is remembered among the words introduced with "a"), "the" after
// any other verb or for a noun met before.
inline Text ObjectArticle(const Text& word) {
  if (!InList(PreviousLookedUpForm, kVerbsBringingAThing).is_true() || !TakesPlaceArticle(word) ||
      InList(LookedUpForm, " " + SeenWords).is_true()) {
    return "the";
  }
  SeenWords = SeenWords + LookedUpForm + " ";
  return IndefiniteArticleFor(word);
}

// A slot of a word of time or frequency the chain absorbed into its own
// slot, between a verb and its object: "yesterday", "last week", "every
// day", "often" ("Ostin eilen auton.": bought a car yesterday).
inline bool IsTimeAdverbSlot(const Text& slot) {
  if (slot.bad()) return false;
  const std::string& w = slot.str();
  if (w.starts_with("last ") || w.starts_with("next ") || w.starts_with("every ")) return true;
  return InList(slot, " yesterday today tomorrow now then already still again often always sometimes usually just finally soon ")
      .is_true();
}

// The article of the whole object of `verb` (a Finnish verb's form) with a
// word of time between them: as ObjectArticle, the verb read from its form.
inline Text ObjectArticleAfterVerb(const Text& word, const Text& verb) {
  const verb_forms::Reading* reading = verb.bad() ? nullptr : verb_forms::Find(LCase(verb).str());
  if (reading == nullptr || !InList(Text(reading->headword), kVerbsBringingAThing).is_true() ||
      !TakesPlaceArticle(word) || InList(LookedUpForm, " " + SeenWords).is_true()) {
    return "the";
  }
  SeenWords = SeenWords + LookedUpForm + " ";
  return IndefiniteArticleFor(word);
}

// The genitive before the noun is the noun's object, not its owner: the
// noun carries a possessive suffix, and an owner before it would be a
// pronoun ("kirjeen ystävältäni" -- "a letter from my friend").
inline bool ObjectBeforeCaseNoun() {
  const Text pending = LCase(PendingWord);
  if (pending.bad()) return false;
  const std::string& p = pending.str();
  for (const char* owner : {" my", " your", " his", " her", " its", " our", " their"}) {
    if (p.ends_with(owner)) return true;
  }
  return false;
}

// The slots before the current one hold no letter and no digit: marks, a
// character of another script, an empty pair of brackets ("\u65E5Kissa",
// "[ ] talo": the word opens its sentence). A bar is a table's cell, whose
// words are no sentence ("| Nimi |"). Quick where the first slot holds a
// word.
inline bool OnlyMarksBefore() {
  if (TargetIndex.bad()) return false;
  for (long long k = 1; k < TargetIndex.Int(); ++k) {
    const Text& slot = T(Num(static_cast<double>(k))).get();
    if (slot.bad()) return false;
    const std::string& t = slot.str();
    for (std::size_t i = 0; i < t.size();) {
      char32_t cp = 0;
      if (const std::size_t len = cp1252::HeldAt(t, i, cp)) {
        if (cp == '|') return false;
        i += len;
        continue;
      }
      const auto c = static_cast<unsigned char>(t[i++]);
      if ((c >= '0' && c <= '9') || c == '|' || cp1252::Upper(c) != cp1252::Lower(c)) return false;
    }
  }
  return true;
}

// A singular count noun in its dictionary form, written in lower case, with
// no word of its own before it: "lääkäri" ("doctor"), not "Matti", "vesi"
// ("water"), "minä" or a phrase.
inline bool IsBareCountNoun(const Text& word) {
  return (PluralFlag == 0 && SavedWordClass != 2 && LookedUpForm == LCase(CasedSourceWord)).is_true() &&
         TakesPlaceArticle(word) && !InList(FirstWordOf(word), kNamesWithThe).is_true();
}

// ---- The subject noun opening a clause ----

// A mass noun said of one portion or one state of it, not in general: "the
// bread", "the weather" (not "life", "football", "time").
inline bool IsMassOfOnePortion(const Text& word) {
  return IsMassNoun(word).is_true() && !InList(LCase(word), kUncountableNouns).is_true() &&
         !InList(LCase(word), " time work fun luck health football soccer tennis golf hockey basketball volleyball ")
              .is_true();
}
// The word is "oli"/"olivat" or a past form of a common verb ("tuli",
// "loppuivat"): the clause tells of one time, not of things in general.
inline bool IsPastFinite(const Text& lower) {
  if (lower.bad()) return false;
  if (InList(lower, " oli olivat ").is_true()) return true;
  // A denied past held as one token: "ei tullut", "eivät kulkeneet".
  if (const std::string& w = lower.str(); w.starts_with("ei ") || w.starts_with("eiv\xE4t ")) {
    return w.size() > 8 && (w.ends_with("ut") || w.ends_with("yt") || w.ends_with("eet"));
  }
  const verb_forms::Reading* reading = verb_forms::Find(lower.str());
  return reading != nullptr &&
         (reading->kind == verb_forms::Kind::kPastThird || reading->kind == verb_forms::Kind::kPastPlural);
}
// The current noun is the subject of its clause and a known thing, which
// English gives "the": a finite verb follows it, it stands in its base form
// or the plural's ("bussi", "kengät"), and it is a singular count noun, or a
// plural or a portion of a mass said of one time ("mutta kengät olivat
// kalliita" -- "but the shoes were expensive", "ja ruoka oli hyvää" -- "and
// the food was good") or of a place ("kengät ovat eteisessä"), or the
// weather. A plural or a mass in the present is said in general: "koska
// ihmiset ovat ystävällisiä" -- "because people are friendly".
// At the sentence's first word the capital is the sentence's own.
inline bool SubjectOfClauseTakesThe(const Text& word, bool opens_sentence = false) {
  // (A compound the dictionary glosses in two words is one noun: "but the
  // railway station".)
  if (word.bad() || (Contains(word, " ").is_true() && !IsCompoundNounGloss(word)) || !BeginsWithSmall(word).is_true())
    return false;
  if ((G(0) != 0 || SavedWordClass == 2).is_true()) return false;
  if (!opens_sentence && BeginsWithCapital(CasedSourceWord).is_true()) return false;
  const Text cased = LCase(CasedSourceWord);
  // ("ihmiset" and "lapset" are headwords of their own: "people", "children".)
  const bool plural = (PluralFlag > 0).is_true() ||
                      (EndsWith(cased, "t") && (InList(word, " people children men women ") || EndsWith(word, "s"))).is_true();
  if (plural ? !EndsWith(cased, "t").is_true() : !(LookedUpForm == cased).is_true()) return false;
  const Text next = LCase(Sr(2));
  // ("ei ollut" is held as one token: its first word is the verb, "koska
  // huone ei ollut valmis" -- "because the room was not ready".)
  // (After a plural a word in "-vat" is its verb, which the index of forms
  // leaves out as the participle's too: "Pojat pelaavat." -- "The boys play".)
  const bool plural_verb = plural && !next.bad() && next.str().size() > 5 &&
                           (next.str().ends_with("vat") || next.str().ends_with("v\xE4t"));
  if (next.bad() ||
      !(plural_verb || verb_forms::IsFinite(next.str()) || verb_forms::IsFinite(FirstWordOf(next).str()))) {
    return false;
  }
  if (!plural && TakesPlaceArticle(word)) return true;
  if (!plural && !IsMassOfOnePortion(word)) return false;
  if (word == "weather" || IsPastFinite(next)) return true;
  Text after = LCase(Sr(4));
  // (A word of time between "ovat" and the place is passed over: "Pojat
  // ovat viel\xE4 koulussa." -- "The boys are still at school".)
  if (InList(next, " on ovat ").is_true() && InList(after, " viel\xE4 jo nyt taas yh\xE4 ").is_true() &&
      (Sr(5) == " ").is_true())
    after = LCase(Sr(6));
  // (A plural of people doing something, now or as a habit, is the group
  // at hand: "Pojat pelaavat jalkapalloa." -- "The boys play football",
  // "Tytöt eivät halua lähteä." -- "The girls do not want to leave"; what
  // they are stays said in general, and so do "people", animals and things:
  // "Koirat haukkuvat." -- "Dogs bark", "Hinnat nousevat." -- "Prices rise".)
  const bool group =
      !InList(word, " dog dogs cat cats horse horses bird birds cow cows animal animals ").is_true() &&
      std::any_of(std::begin(kPossessorNouns), std::end(kPossessorNouns),
                  [&](const PossessorRow& row) { return word.str() == row.plural || word.str() == row.singular; });
  if (plural && group && word != "people" && !InList(next, " on ovat ").is_true() &&
      !(InList(FirstWordOf(next), " ei eiv\xE4t ").is_true() &&
        (EndsWith(next, " ole") || LCaseIs(Sr(4), "ole")).is_true())) {
    return true;
  }
  // (A denied past of two tokens too: "mutta junat eivät kulkeneet" -- "but
  // the trains did not run".)
  if (InList(next, " ei eiv\xE4t ").is_true() && !after.bad() && after.str().size() > 4 &&
      (after.str().ends_with("ut") || after.str().ends_with("yt") || after.str().ends_with("eet"))) {
    return true;
  }
  // (A portion's state now is one time too: "että ruoka on valmis" -- "that
  // the food is ready", "koska kahvi on kylmää" -- "because the coffee is
  // cold".)
  return InList(next, " on ovat ").is_true() && !after.bad() &&
         (InList(Right(after, 3), " ssa ss\xE4 lla ll\xE4 ").is_true() ||
          InList(after, " kotona t\xE4\xE4ll\xE4 siell\xE4 tuolla ulkona sis\xE4ll\xE4 ").is_true() ||
          (!plural && InList(after, " valmis valmiina loppu kylm\xE4\xE4 kylm\xE4 l\xE4mmint\xE4 l\xE4mmin kuumaa kuuma ").is_true()) ||
          // (So are things in a state now: "Kaupat ovat kiinni." -- "The
          // shops are closed", "Junat ovat my\xF6h\xE4ss\xE4." -- "The trains
          // are late".)
          (plural && InList(after, " kiinni auki rikki my\xF6h\xE4ss\xE4 valmiina valmiita loppu ").is_true()) ||
          // (So is what has become of it: "mutta maito on loppunut" -- "but
          // the milk has run out", "mutta liput ovat loppuneet" -- "but the
          // tickets have sold out".)
          (!plural && (Len(after) > 5).is_true() && InList(Right(after, 3), " nut nyt lut lyt sut syt rut ryt ").is_true()) ||
          (plural && (Len(after) > 6).is_true() && InList(Right(after, 4), " neet leet reet seet ").is_true()));
}
// The history holds the code of a verb ("03") or of "be" ("95") before
// its last code: the clause before has its verb.
inline bool VerbBeforeLastCode() {
  const std::string& h = ClassHistory.str();
  for (std::size_t i = 0; i + 3 < h.size(); i += 2)
    if ((h[i] == '0' && h[i + 1] == '3') || (h[i] == '9' && h[i + 1] == '5')) return true;
  return false;
}
// The current word follows the comma that closes a clause opening the
// sentence: "Kun tulin kotiin, lapset olivat jo syöneet." -- the main
// clause begins with "lapset" ("the children had already eaten").
inline bool MainClauseAfterOpeningClause() {
  return (SourceIndex > 2).is_true() && Contains(Sr(-1), ",").is_true() &&
         LCaseIn(S(1), " kun jos koska vaikka kunnes ").is_true();
}
// The absorbed word two slots back opens a clause ("mutta", "koska", "kun",
// "jos", "että", "joten"; "ja" after a clause that has its verb, not
// between two nouns: "isä ja äiti tulivat").
inline bool ClauseOpensBefore() {
  const Text conj = LCase(Sr(-2));
  if (conj.bad()) return false;
  if (MainClauseAfterOpeningClause()) return true;
  if (InList(conj, " mutta koska kun jos ett\xE4 joten vaikka kunnes sill\xE4 ").is_true()) return true;
  // (A comma before "ja" closes the clause before too, where "is" before a
  // place left no code of its own: "Kirja on pöydällä, ja lompakko on".)
  return (conj == "ja").is_true() && (VerbBeforeLastCode() || Contains(Sr(-3), ",").is_true());
}

// The word (in small letters) ends as a local case does ("pihalla",
// "talossa", "kaupasta") and is no noun's base form of the same letters
// ("kissa", "pulla", "lasta"): a second place after "ja", not a subject.
inline bool IsPlaceCaseForm(const Text& word) {
  return InList(Right(word, 3), " ssa ss\xE4 sta st\xE4 lla ll\xE4 lta lt\xE4 lle ").is_true() &&
         !lexicon::FormHasClass(word.str(), '1');
}

// The current "ja" joins two clauses, not two nouns: the clause before has
// its verb, a finite verb stands two words on, and the word after "ja" is
// no local case as a second place would be ("Söimme ravintolassa, ja ruoka
// oli hyvää." -- "and the food was good"; "Lapset leikkivät pihalla ja
// aikuiset juovat kahvia."; but "talossa ja pihalla oli" joins two places).
inline bool AndOpensClause() {
  const Text next = LCase(Sr(2));
  const Text verb = LCase(Sr(4));
  if (next.bad() || verb.bad() || !(VerbBeforeLastCode() || Contains(Sr(-1), ",").is_true())) return false;
  // (A pronoun after "ja" is its own subject; the merge is left to it.)
  if (InList(next, " min\xE4 sin\xE4 h\xE4n me te he minun sinun h\xE4nen meid\xE4n teid\xE4n heid\xE4n se ne sen niiden "
                   "t\xE4m\xE4 tuo n\xE4m\xE4 nuo minulla sinulla h\xE4nell\xE4 meill\xE4 teill\xE4 heill\xE4 ").is_true())
    return false;
  if (IsPlaceCaseForm(next)) return false;
  return verb_forms::IsFinite(verb.str());
}

// The slot holds a form of "be" with at most its subject pronoun and
// "not": "is", "you are", "is not", "are you", "I was not". A count noun
// after it is a predicate noun: "Olet opettaja." gives "You are a teacher".
inline bool IsCopulaSlot(const Text& slot) {
  if (slot.bad() || slot.str().empty()) return false;
  bool copula = false;
  std::size_t start = 0;
  const std::string text = LCase(slot).str();
  while (start <= text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const Text word(text.substr(start, end - start));
    if (InList(word, " is are am was were ").is_true()) {
      copula = true;
    } else if (!InList(word, " i you he she it we they this that not ").is_true()) {
      return false;
    }
    start = end + 1;
  }
  return copula;
}

// The "that" two slots back is the demonstrative "tuo", not the
// conjunction "että": "Tuo talo on vanha." is "That house is old", with no
// "the" after it.
inline bool ThatOfTuoBefore() {
  return (TargetIndex > 2).is_true() && (LCaseIs(Tr(-2), "that")).is_true() && BeginsWith(LCase(Sr(-2)), "tuo").is_true();
}

// The first sense of the current word's dictionary entry is an adjective,
// whichever sense the look-up chose: "kylmä" is "cold" before it is "a
// cold". The saved entry reads "headword;offsets:class...": one that names
// another headword is an earlier word's and counts for nothing.
inline bool FirstSenseIsAdjective() {
  const std::string& entry = SavedDictionaryEntry.str();
  const std::size_t semi = entry.find(';');
  if (semi == std::string::npos || entry.compare(0, semi, LookedUpForm.str()) != 0) return false;
  const std::size_t colon = entry.find(':', semi);
  return colon != std::string::npos && colon + 1 < entry.size() && entry[colon + 1] == '5';
}

// Whether a Finnish negation verb ("ei", "älä" ...) stands before the
// current word in its own clause: the walk back stops at a comma ("En
// voinut nukkua, koska naapurit pitivät meteliä." -- the "en" of the first
// clause does not deny the noise).
inline bool NegationInClauseBefore() {
  for (int k = SourceIndex.Int() - 2; k >= 1 && k < kTokenSlots; k -= 2) {
    if ((InStr(S(k + 1), ",") > 0).is_true()) return false;
    if (LCaseIn(S(k), " en et ei emme ette eivät älä älkää "_cp).is_true()) return true;
  }
  return false;
}

// The subject two slots back is a pronoun whose present verb takes no -s
// ("I", "you", "we", "they", code 29): "Sinä puhut suomea." gives "You
// speak Finnish."; the slot may hold more after it ("they no" of "Eivätkö
// he tiedä?"). A slot that cannot be read is no such subject.
inline bool PersonalSubjectBefore() {
  if (!CodesEndWith("29").is_true() || !(TargetIndex > 2).is_true()) return false;
  const Text slot = Tr(-2).get();
  const Text head = Contains(slot, " ").is_true() ? FirstWordOf(slot) : slot;
  return LCaseIn(head, " i you we they ").is_true();
}

// The word before the current one opens a clause ("että", "kun", "jos",
// "koska" ...): a verb after it is the clause's finite verb, no infinitive
// of an absorbed word ("Sanoin, että en voi tulla." gave "that to cannot
// come"; "joten en voi tulla" gave "so to cannot come"). "ja" and "tai"
// may join two infinitives, and count only before a finite verb, which goes
// on the clause ("Hän opiskelee ja tekee töitä." gave "and to works").
inline bool AfterClauseWord() {
  if (InList(PreviousLookedUpForm, " ett\xE4 kun jos koska vaikka kunnes mutta joten ").is_true()) return true;
  if (!InList(PreviousLookedUpForm, " ja tai ").is_true() || CasedSourceWord.bad()) return false;
  const std::string& typed = CasedSourceWord.str();
  std::string first = typed.substr(0, typed.find(' '));
  for (char& c : first) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  // (Every first infinitive ends in -a or -ä; a verb of a phrase such as
  // "tekee töitä" is written finite.)
  return !first.empty() && ((first.back() != 'a' && first.back() != '\xE4') || verb_forms::IsFinite(first));
}

// The negation verb and "voi" looked up as one word ("ei voi", "en voi":
// "cannot"): the present, though the word ends in -oi as the pasts do.
inline bool NegatedVoi() { return EndsWith(LookedUpForm, " voi").is_true(); }

// A form in -oi that is the present as well as the past ("soi" of "soida",
// "voi" of "voida"), in a sentence that tells of no time gone: the present.
// "Kun kello soi, oppilaat menevät ulos." -- "When the bell rings".
inline bool PresentToo() {
  if (CasedSourceWord.bad() || SourceIndex.bad()) return false;
  std::string typed = CasedSourceWord.str();
  for (char& c : typed) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  return verb_forms::IsPresentAndPastThird(typed) && !verb_forms::SentenceTellsOfPast(SourceIndex.Int());
}

// ---- Commas ----

// A comma stands between the word before and the current one: the current
// word opens another clause or item, so it is no infinitive of the verb
// before it ("Jos sataa, en tule." gives "If it rains, I will not come.",
// not "to not to come"). A slot that cannot be read holds no comma.
inline bool CommaBefore() {
  if (!(TargetIndex > 1).is_true()) return false;
  const Text& slot = Tr(-1).get();
  return !slot.bad() && slot.str().find(',') != std::string::npos;
}


// What a comma after the word may stand over: a single blank (most rules),
// or any run of blanks.
enum class CommaOver { kBlank, kBlanks };
// "a comma after the word": the separator after the current word becomes
// ", " only where it is a blank, so that the sentence's own mark (its full
// stop, a question mark, a colon) stays. "Matti, joka" keeps its comma;
// "talo ." keeps its full stop.
inline void CommaAfterWord(CommaOver over = CommaOver::kBlank) {
  if (Holds(over == CommaOver::kBlank ? Sr(1) == " " : IsBlank(Sr(1)))) Sr(1) = ", ";
}

// ---- Joining slots ----

// "join back": the previous slot takes the separator and the current word,
// and becomes the current slot (two statements).
inline void JoinBack() {
  Tr(-2) = Tr(-2) + Tr(-1) + Tr(0);
  TargetIndex = TargetIndex - 2;
}
// "merge into the previous word": the current word joins the slot before
// with a blank and that slot becomes the current one (two statements).
// A backslash word that went into the separator between them ("2ep \\2 Tj")
// stays between them: it is the user's and no rule translates it.
inline void MergeIntoPrevious() {
  Tr(-2) = Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0);
  TargetIndex = TargetIndex - 2;
}

// A postposition and the word before it become one phrase in the previous
// slot: `phrase` is written there ("in front of the house", "with this"),
// the phrase is complete (code 88, no tag, no genitive), and a comma after
// the word may stand over any run of blanks.
inline void PostpositionPhraseBack(const Text& phrase) {
  Tr(-2) = phrase;
  TargetIndex = TargetIndex - 2;
  SetCodeR(0, "88");
  SetTagR(0, "  ");
  G(0) = 0;
  CommaAfterWord(CommaOver::kBlanks);
}

// ---- History, lists and endings ----

// The position of the first occurrence of a two-digit code in the history.
// Because the code of slot i stands at character i, it is also the slot of
// the earliest word that bears the code (a plain text search, so it may
// straddle two codes).
inline Num FirstCodePosition(const char* c) { return InText(ClassHistory, c); }
// The code occurs nowhere in the history (also across two codes).
inline Tri HistoryLacks(const char* c) { return !Contains(ClassHistory, c); }
// The last n characters of x, framed by blanks, stand in the list.
inline Tri EndsInOneOf(const Text& x, const Text& list, int n) { return InList(Right(x, n), list); }
// The last character of x is a digit; an empty x counts as one.
inline Tri EndsInDigit(const Text& x) { return CharIn(Right(x, 1), "0123456789"); }
// The last character of x is a digit; an empty x has none.
inline Tri EndsInDigitStrictly(const Text& x) { return Len(x) > 0 && CharIn(Right(x, 1), "0123456789"); }
// The tags of the slots from TI + k on, as one window ("prpp").
inline Tri TagsFrom(int k, const char* window) {
  return Mid(TargetTags, TargetIndex + k, static_cast<int>(std::char_traits<char>::length(window))) == window;
}

// ---- The source word ----

// The word is uninflected: typed as the form it was found under.
inline Tri WordUninflected() { return CasedSourceWord == LookedUpForm; }
// The source token is uninflected.
inline Tri TokenUninflected() { return Sr(0) == LookedUpForm; }
// word equals base followed by ending ("maata" is "maa" & "ta"), compared
// without building the joined text.
inline Tri IsFormOf(const Text& word, const Text& base, const char* ending) {
  if (word.bad() || base.bad()) return Tri::Fail();
  const std::string& w = word.str();
  const std::string& b = base.str();
  const std::size_t n = std::char_traits<char>::length(ending);
  return w.size() == b.size() + n && w.compare(0, b.size(), b) == 0 && w.compare(b.size(), n, ending) == 0;
}
// The source word ends in a doubled vowel ("tulee", "menää"); capitals do
// not count.
inline Tri EndsInDoubleVowel() { return InList(Right(CasedSourceWord, 2), " aa ee ii oo uu \xE4\xE4 \xF6\xF6 yy "); }

// ---- Rule rows shared by the stages' tables ----
// Each row carries its rule site (RULE_ROW("12")), so the rule report
// counts it under its own number.

// A gloss put right: the target `gloss` of the source word `source` (the
// word or the token, as the rule says; null: any) becomes `becomes` (null:
// the gloss stays and only the rest of the rule acts).
struct GlossRow {
  core::RuleSite site;
  const char* gloss;
  const char* source;
  const char* becomes;
};

// One word for another: `word` (a source or target word, as the rule
// says) gives `becomes` ("ja": " and"; "my": "i").
struct WordPairRow {
  core::RuleSite site;
  const char* word;
  const char* becomes;
};

}  // namespace parlento::fi_en
