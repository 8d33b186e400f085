#pragma once
// The vocabulary of the English-to-Finnish verb-phrase rules
// (rules_en_fi/verb/) and of the noun-phrase rules that share it.
//
// T(TI) holds the Finnish verb in its dictionary form ("puhua"); the rules
// build its paradigm (mode 2) and write one form: the word less its last
// FormCut letters followed by FormTable(n).
//
//   // 5: "not" before a past verb: the present stem ("ei puhu").
//   if (RULE("5", WordClass == 3 && S(SI - 2) == "not")) {
//     VerbForms();
//     T(TI) = Form(1);
//     ...
//   }
#include "core/rules.h"
#include "core/state.h"
#include "core/text_finnish.h"
#include "engine/procedures.h"

namespace parlento::phrases {

inline Num& TI = TargetIndex;
inline Num& SI = SourceIndex;

// Runs the paradigm builder on target slot i itself, so that a rewrite of
// the word by the builder lands in the slot; a slot outside the array fails
// the statement.
inline void ParadigmOfSlot(int mode, const Num& i) {
  Text* word = T(i).ptr();
  if (word == nullptr) {
    core::Failed();
    return;
  }
  Num m = mode;
  BuildFinnishParadigm(m, *word);
}
// The verb forms of T(TI) (mode 2) and its nominal forms (mode 1).
inline void VerbForms() { ParadigmOfSlot(2, TargetIndex); }
inline void NounForms() { ParadigmOfSlot(1, TargetIndex); }

// Form n of the word in slot i: the word less its last FormCut letters,
// then FormTable(n). A word the paradigm's row does not fit (shorter than
// the cut, or the cut all of it with no form to write) stays as typed: an
// unknown "x" read on the row of "box" had no form, the write of it was
// skipped and the rule went on without the word ("over\\0 x" gave
// "Yli\\0 yli").
inline Text FormOfSlot(const Num& i, const Num& n) {
  const Text& word = T(i);
  if ((word != "").is_true() &&
      ((FormCut > Len(word)).is_true() || ((FormCut == Len(word)).is_true() && (FormTable(n) == "").is_true()))) {
    return word;
  }
  return Left(word, Len(word) - FormCut) + FormTable(n);
}
inline Text Form(const Num& n) { return FormOfSlot(TargetIndex, n); }

// The last letter of a text.
inline Text LastLetter(const Text& s) { return Right(s, 1); }

// Overwrites the code of the word k slots back with "88" (absorbed).
inline void Absorb(int k) { SetCode(TargetIndex - k, "88"); }

// "v", the verb's last letter and "t": "vat" or "vät".
inline Text PluralEnding(const Text& verb) { return "v" + Right(verb, 1) + "t"; }

// ConjugateFinnishVerb with a literal form and ending.
inline void Conjugate(const Num& index, const Num& form, const Text& ending) {
  Num i(index);
  Num f(form);
  Text e;
  e = ending;
  ConjugateFinnishVerb(i, f, e);
}

}  // namespace parlento::phrases

namespace parlento::phrases {

// One call of BuildFinnishVerbPhrase: what its rules share.
struct VerbPhrase {
  Text original;  // T(TI) at entry, written back when no rule returns
  Text rest;      // the words of T(TI) after the verb, with a blank before
  // "finish with form n, ending e, code c": the form, the ending and the
  // rest in T(TI); the code appended; the word done.
  bool Finish(int n, const Text& e, const Text& c) {
    T(TargetIndex) = Form(n) + e + rest;
    AppendCode(c);
    WordDoneFlag = 1;
    return true;
  }
  bool Finish(int n, const Text& c) { return Finish(n, "", c); }
  // The verb slot as the rule left it, the rest behind it; the code; done.
  bool Done(const Text& c) {
    T(TargetIndex) = T(TargetIndex) + rest;
    AppendCode(c);
    WordDoneFlag = 1;
    return true;
  }
};

// The English word is a plural noun: "guests", "shops", "children" (not
// "this", "bus", "glass"): "had" after it is "olivat".
bool EnglishPluralNoun(const Text& word);
// The English "had" before the verb (or its phrase) follows a plural noun.
bool PluralNounBeforeHad();

// The third person plural of the verb whose forms are built, by Tense:
// "he ottavat" (the strong grade of the present), "he ottivat".
Text PluralForm(const Text& verb);

// The portions of BuildFinnishVerbPhrase, in running order; each returns
// true when one of its rules returned.
bool RunVerbSubjectRules(VerbPhrase& v);
bool RunVerbParticipleRules(VerbPhrase& v);
bool RunVerbInfinitiveRules(VerbPhrase& v);
bool RunVerbNegationRules(VerbPhrase& v);
bool RunVerbPerfectRules(VerbPhrase& v);

// The adverbs of time that stand between "have" and its past verb and keep
// the perfect: "has already left", "have just eaten".
inline constexpr const char* kPerfectAdverbs = " jo juuri vihdoin my\xF6s aina viel\xE4 \xE4sken nyt ";

// "massa" after a verb in "a", else "mässä".
inline Text Harmony(const Text& verb, const char* back, const char* front) {
  return Right(verb, 1) == "a" ? Text(back) : Text(front);
}

}  // namespace parlento::phrases

namespace parlento::phrases {

// The third person singular present of `verb` (its dictionary form), whose
// present stem form (stem + FormTable(1)) is `stem`: "puhua" "puhu" gives
// "puhuu", "ottaa" "ota" gives "ottaa" (the strong grade of the dictionary
// form), "tulla" "tule" gives "tulee", "saada" "saa" stays "saa", "tehdä"
// gives "tekee". The plain rule "the stem's last letter once more" gives
// "otaa" and "saaa".
Text ThirdPersonPresent(const Text& verb, const Text& stem);
// The strong-grade stem that the third person, the -maan and the -massa
// forms are built on: "ottaa" gives "otta", "lukea" "luke", "tehdä"
// "teke"; other verbs keep their present stem form `stem` ("tule",
// "halua", "saa").
Text StrongStem(const Text& verb, const Text& stem);
// The third infinitive in -maan on the strong stem, after the verb's forms
// are built: "kantaa" gives "kantamaan", "l\xF6yt\xE4\xE4" "l\xF6yt\xE4m\xE4\xE4n" (the
// harmony follows the passive participle: u "maan", y "m\xE4\xE4n").
Text IllativeInfinitive(const Text& verb, const Text& stem);
// The past stem of the first and second persons, on the weak grade where
// the present stem `stem` is weak: "ottaa" with "ota" and "otti" gives
// "oti" ("otin"), "tehdä" "tei", "antaa" "annoi", "nukkua" "nukui"; a
// verb without gradation keeps `past` ("puhui", "tiesi").
Text WeakPastStem(const Text& verb, const Text& stem, const Text& past);

}  // namespace parlento::phrases

namespace parlento::phrases {

// The present passive from the passive past: "puhuttiin" gives "puhutaan",
// "tultiin" "tullaan", "tehtiin" "tehdään", "juostiin" "juostaan"; `front`
// chooses "ä". Replacing "tiin" by "taan" alone gives "puhuttaan".
Text PresentPassive(const Text& past, bool front);

}  // namespace parlento::phrases
