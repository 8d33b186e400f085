#pragma once
// The English-to-Finnish word transfer: TranslateEnglishWord chooses, from
// the words around it, whether an English source word is meant as a noun, a
// verb or an adjective, finds its dictionary entry through its lemma
// ("went" through "go", "cities" through "city", "walking" through "walk")
// and writes its Finnish word with the word's class; what it does not take,
// TranslateEnglishVerbPhrase tries last.
//
// The vocabulary of its rules. Slots are counted from TargetIndex and
// SourceIndex as they stand when a rule reads them: before the word is
// written, T(TI - 1) is the previous Finnish word and the last code is its
// class; a look-up that finds the word adds 1 to TI first, so after it
// T(TI) is the word and T(TI - 2) the previous one.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/rules.h"
#include "core/state.h"
#include "core/text_per_word.h"  // Cp()
#include "core/text_sentence.h"  // "pitäisi"_cp
#include "engine/procedures.h"
#include "lexicon/lexicon.h"

// The rule site of one row of a rule table, in the file's rule group.
#define TRANSFER_ROW(name) \
  { PARLENTO_RULE_GROUP, name, __LINE__ }

namespace parlento {

// The last attempt of the word transfer; TranslateEnglishWord calls it when
// none of its own rules took the word.
void TranslateEnglishVerbPhrase();

namespace transfer {

inline Num& TI = TargetIndex;
inline Num& SI = SourceIndex;

// A block's verdict: the word transfer ends here (whether or not a done
// value was given), or the next rule runs.
constexpr bool kEnd = true;
constexpr bool kGoOn = false;

// The locals of one call of TranslateEnglishWord.
struct WordCall {
  explicit WordCall(Num& d) : done(d) {}
  Num& done;               // the caller's done flag; never read
  Num irregular_found;     // set by ReadIrregularVerbForms, never cleared
  Num next_is_preposition; // the next source word is a preposition
  Num context;             // a context flag that a rule sets before testing it
  Num auxiliary;           // an auxiliary of be stands before an -ing word
  Text saved;              // the word as a rule took it, to put back
};

// "done n": the done flag := n, and the transfer ends.
inline bool Done(WordCall& c, int n) {
  c.done = n;
  return kEnd;
}

// Verbs another verb follows bare: "let's go", "help clean", "make him go".
inline constexpr const char* kVerbsBeforeVerbs =
    " let's let lets help helps helped make makes made do does did don't doesn't didn't can can't could couldn't"
    " will won't would wouldn't should shouldn't must mustn't may might shall ";

// The word right after a verb the clause took in ("they eat" + "fish"),
// where that verb takes no other verb bare after it: a noun, not a verb.
inline Tri AfterFiniteVerb() {
  if (!(PreviousWordClass == 3 && SI > 2).is_true()) return Tri(false);
  return Tri(CodesEndWith("88").is_true() && !LCaseIn(S(SI - 2), kVerbsBeforeVerbs).is_true());
}

// Words that open a phrase of place or time after a list of nouns.
inline constexpr const char* kAfterNounList =
    " at in on for from with by into onto without near under behind after before during over through across"
    " around between beside every each today tomorrow yesterday tonight now here there again last next this ";

// "eggs and milk": a word after a noun and "and" that ends its clause (a
// mark or the sentence's end follows) is one more noun of the list, not a
// verb ("Tarvitsemme munia ja maitoa.", not "ja lypsää").
inline Tri EndsNounList() {
  // (A noun after "some", "any" joins the clause as its group: "some apples
  // and milk".)
  const bool noun_group = CodesEndWith("0588").is_true() && (SI > 6).is_true() &&
                          LCaseIn(S(SI - 6), " some any many few several ").is_true();
  if ((!CodesEndWith("0188").is_true() && !noun_group) || !(SI > 2).is_true() || !LCaseIs(S(SI - 2), "and").is_true())
    return Tri(false);
  if ((SI + 1 >= SourceTokenCount).is_true()) return Tri(true);
  const Text& after = S(SI + 1);
  if (after.bad()) return Tri(false);
  if (after.str().find_first_of(".,!?;") != std::string::npos) return Tri(true);
  // So before a word that opens a phrase of place or time: "cheese and milk
  // at the market", "rice and fish for dinner" (were "lyps\xE4\xE4",
  // "kalastaa").
  return Tri(after == " " && LCaseIn(S(SI + 2), kAfterNounList).is_true());
}

// The slots before are a phrase of possession ("minulla on", "meill\xE4" "ei"
// "ole", the question's "Onko" "sinulla"): what follows is what one has, a
// noun.
inline Tri AfterPossession() {
  constexpr const char* kOwners = " minulla sinulla h\xE4nell\xE4 meill\xE4 teill\xE4 heill\xE4 ";
  if (!(TI > 1).is_true()) return Tri(false);
  const Text before = LCase(T(TI - 1));
  if (before.bad()) return Tri(false);
  if (InList(before, kOwners).is_true()) return Tri(true);
  for (const char* phrase : {"lla on", "ll\xE4 on", "lla oli", "ll\xE4 oli"}) {
    if (EndsWith(before, phrase).is_true() && InList(FirstWordOrAll(before), kOwners).is_true()) return Tri(true);
  }
  if (!InList(before, " ole ollut ").is_true()) return Tri(false);
  for (int k = 3; k <= 7 && (TI - k >= 1).is_true(); k += 2) {
    if (InList(LCase(T(TI - k)), kOwners).is_true()) return Tri(true);
  }
  return Tri(false);
}

// "cold and clean": a word after an adjective and "and" or "or" that ends
// its clause is one more adjective of the list, not a verb ("Vesi oli
// kylm\xE4\xE4 ja puhdasta.", not "ja siivoaa").
inline Tri EndsAdjectiveList() {
  if (!CodesEndWith("0588").is_true() || !(SI > 2).is_true() || !LCaseIn(S(SI - 2), " and or ").is_true())
    return Tri(false);
  if ((SI + 1 >= SourceTokenCount).is_true()) return Tri(true);
  const Text& after = S(SI + 1);
  if (after.bad()) return Tri(false);
  return Tri(after.str().find_first_of(".,!?;") != std::string::npos);
}

// Words after which a noun phrase has ended: "the house is", "the red of".
inline constexpr const char* kAfterNounPhrase =
    " of in on at to for with from by about into is are was were be been has have had and or but than as that"
    " which who will would can could must should may might do does did not"
    // A determiner or a time word opens a phrase of its own: "drinks coffee
    // every morning", "eats fish this evening", "sells bread here", "rented
    // a flat last year" (was "tasaisen"), "a shop next to the bank".
    " every each this that these those a an the my your his her our their some all today tomorrow yesterday"
    " tonight now here there always often never again last next"
    // So does every other preposition: "drinks coffee without sugar" (was
    // "juo kahvi": "coffee" read as an adjective of "without").
    " without near under behind after before during over through across around between against towards along"
    " beside below above ";

// The word is followed, across a blank, by a word that may go on its noun
// phrase ("the red car"), not by a mark, the sentence's end or a word
// after which the phrase has ended.
inline Tri NounPhraseGoesOn() {
  if (!(S(SI + 1) == " ").is_true()) return false;
  // (A name, a language or a nationality with its capital keeps the noun's
  // rules, "Ranskan kieli"; so does a plural or a genitive, "the lights
  // went out", "an assassin's bullet".)
  if (BeginsWithCapital(CasedSourceWord).is_true()) return false;
  if (EndsWith(CurrentWord, "s").is_true() && !EndsWith(CurrentWord, "ous").is_true()) return false;
  // (A number or a word of quantity keeps its own rules: "three hours",
  // "more money", "a bit hungry".)
  if (InList(CurrentWord, NumberWords).is_true() ||
      InList(CurrentWord, " more most much many few little less enough several lot bit couple ").is_true())
    return false;
  const Text next = LCase(S(SI + 2));
  if (next.bad() || next == "") return false;
  return !InList(next, kAfterNounPhrase).is_true() && !EndsWith(next, "ly").is_true();
}

// ---- The look-ups ----

// LookUpEnglishWord with a class marker: ":1" noun, ":3" verb, ":5"
// adjective. Reduces -s forms, and -ing and -d forms for ":3", itself.
void LE(const char* marker);
// LookUpWord with a cut and an ending: "women", 3, "man" looks up "woman".
void LW(const Num& cut, const Text& ending = "");
// The -ing look-ups, each only while nothing is found, a find of another
// class than a verb taken back: "walking" walk, "making" make, "running" run.
void LookUpIngVerb();
// The plural look-ups, each only while nothing is found, a find of a class
// above 2 taken back: "cars" car, "boxes" box, "cities" city.
void LookUpPluralNoun();

inline Tri Found() { return WordHandled > 0; }
inline Tri FoundAs(int word_class) { return WordHandled > 0 && WordClass == word_class; }
// "two black hats": the word has an adjective sense of its own and a word
// of the noun phrase follows it ("black", "red", "warm" are nouns or verbs
// too).
Tri AdjectiveBeforeItsNoun();
inline Tri FoundBelow3() { return WordHandled > 0 && WordClass < 3; }
inline Tri FoundNotAs(int word_class) { return WordHandled > 0 && WordClass != word_class; }

// Takes the looked-up word back: its slot stays written until overwritten.
inline void Undo() {
  WordHandled = 0;
  TI = TI - 1;
}
// Undoes a find whose class is not `word_class` ("verb look-up with undo").
inline void UndoUnless(int word_class) {
  if (FoundNotAs(word_class).is_true()) Undo();
}
// Writes w in a new slot with class k: the word is handled.
inline void Write(const Text& w, const Num& k) {
  WordHandled = 1;
  TI = TI + 1;
  T(TI) = w;
  WordClass = k;
}

// The sense hints for the next dictionary look-up.
inline void NounHint() { PreferNounSense = 1; }
inline void VerbHint() { PreferNounSense = 0; }

// ---- Tests ----

// The current (lower-case) word ends in e.
inline Tri WordEnds(const char* e) { return EndsWith(CurrentWord, e); }
// The class history ends in the codes given ("01", "9001").
inline Tri Last(const char* codes) { return CodesEndWith(codes); }
// "last code 01; then T(TI - 1) ...": the test after the code is read only
// when the code holds, so that a word before the sentence's first is never
// read for a rule about the word before (at the first word it would fail,
// and a failed test runs its rule).
inline Tri Then(Tri guard, Tri test) { return guard.is_true() ? test : Tri(false); }
// The same with the test made only where the guard holds: a test reads
// slots and state and writes nothing, so where the guard does not hold it
// is left unmade.
#define THEN(guard, test) (::parlento::Tri(guard).is_true() ? ::parlento::Tri(test) : ::parlento::Tri(false))
// The history holds the code as a whole code (never across two codes).
Tri HasCode(const Text& two);
// Every whole code `from` in the history becomes `to`.
void ReplaceCode(const Text& from, const Text& to);
// The code of slot i becomes c (four or six digits: the slots after it too).
inline void CodeAt(const Num& i, const Text& c) { SetCode(i, c); }
// The first character of s equals its upper case (digits, signs and the
// empty text too) / its lower case.
Tri Capitalised(const Text& s);
Tri SmallFirst(const Text& s);

// ---- Finnish forms ----

// The Finnish verb in T(TI) made into its present stem followed by the
// ending: "laulaa" with "minen" gives "laulaminen".
void VerbStemWith(const Text& ending);
// The ending "massa" or "mässä" by the last letter of the verb as found
// ("laulaa" gives "massa"); "" when nothing is found.
Text MassaEnding();

// ---- The blocks of TranslateEnglishWord, in running order ----

bool RunEntry(WordCall& c);               // "will", "so", names as nouns
bool RunContextLookUps(WordCall& c);      // the first look-ups by context
bool RunPlainLookUp(WordCall& c);         // one-sense words, function words
bool RunClassByContextFirst(WordCall& c);
bool RunClassByContextSecond(WordCall& c);
bool RunIngAndGenitives(WordCall& c);
bool RunIngAfterAuxiliaries(WordCall& c);
bool RunContextAndFixedWords(WordCall& c);
bool RunPossessivesAndForms(WordCall& c);
bool RunModalsAndDeterminers(WordCall& c);
bool RunCutLookUps(WordCall& c);
bool RunProgressivesAndOpeners(WordCall& c);
// "she is sleeping" with "she is" found as one phrase: "hän nukkuu".
bool RunProgressiveAfterCopulaPhrase(WordCall& c);
bool RunQuestionsAndPronouns(WordCall& c);
bool RunNeighboursAndVerbalNouns(WordCall& c);
bool RunClosingRules(WordCall& c);

// ---- The blocks of TranslateEnglishVerbPhrase, in running order ----

namespace phrase {
// "done n" of the verb-phrase transfer: WordDoneFlag := n, and it ends.
inline bool Done(int n) {
  WordDoneFlag = n;
  return kEnd;
}
bool RunAfterDeterminers(Text& saved);
bool RunLemmaReadings(Text& saved);
bool RunAfterPronouns(Text& saved);
bool RunVerbForms(Text& saved);
bool RunCutForms(Text& saved);
bool RunLastRules(Text& saved);
}  // namespace phrase

}  // namespace transfer
}  // namespace parlento

namespace parlento::transfer {

// ---- Tables of look-up attempts ----

// What a row accepts of its look-up.
enum class Accept : unsigned char { kFound, kAs1, kAs3, kAs5, kBelow3 };
// What an accepted row does before the transfer ends.
enum RowEffect : unsigned {
  kReturn = 0,      // nothing more: the word stands as found
  kPlural = 1,      // PluralFlag := 1
  kTense1 = 2,      // Tense := 1 (a past)
  kTense3 = 4,      // Tense := 3 (a participle without an auxiliary)
  kDone2 = 8,       // the done flag := 2
  kGenitive = 16,   // the genitive flag of the word's slot
  kIngForm = 32,    // IngFormFlag := 1
};

// One look-up attempt: when the test holds (or cannot be made), the word is
// looked up through its lemma with the marker; a find the row accepts ends
// the transfer with the row's effects; otherwise the second marker, if any,
// is tried the same way. A find not accepted stays in its slot.
struct LookUpRow {
  core::RuleSite site;
  Tri (*when)();
  const char* marker;
  Accept accept;
  unsigned effect = kReturn;
  const char* marker2 = nullptr;
  Accept accept2 = Accept::kFound;
  // The row's gate (docs/rule-dispatch.md), implied by `when`: where it is
  // shut the test is false, and is not made. None for most rows.
  bool (*gate)() = nullptr;
};

// The shapes of the words of a blank-framed list in small letters, their
// first letter and length: a word of another shape is none of them.
class ListShapes {
 public:
  explicit ListShapes(std::string_view list);
  // LCaseIn(word, list) can hold for this word (a readable one).
  bool MayHold(const std::string& word) const;

 private:
  // Bit n of lengths_[c]: a word of n letters (31: of 31 or more) begins with c.
  std::uint32_t lengths_[256] = {};
  bool empty_ = false;  // the list holds the empty word (a double blank)
};
// LCaseIn(S(SI - 2), list) can hold, or its test fails (the slot cannot be
// read): the gate of a row that asks for the word two back.
bool SourceTwoBackMayBeIn(const ListShapes& shapes);

// Runs the rows in order; kEnd when one of them took the word.
template <std::size_t N>
bool RunRows(WordCall& c, LookUpRow (&rows)[N]);
bool RunRow(WordCall& c, LookUpRow& row);

// After "and", the word is the second verb of the clause before it ("She
// lives in Turku and works in a shop.", "They live here and work in the
// city."): class_by_context.cpp, row 23a.
Tri SecondVerbAfterAnd();
// Right after the noun that ends its clause's subject, the word is the verb
// of that subject ("The children play", "Our dog barks"): class_by_context.cpp,
// row 28t of the first look-ups.
Tri VerbOfNounSubject();
Tri Accepted(Accept a);

template <std::size_t N>
bool RunRows(WordCall& c, LookUpRow (&rows)[N]) {
  for (LookUpRow& row : rows) {
    if (RunRow(c, row)) return kEnd;
  }
  return kGoOn;
}

}  // namespace parlento::transfer
