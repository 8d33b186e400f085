#pragma once
// The Finnish case and suffix analysers: the vocabulary their rules are
// written in and the procedures they call (a table, so that tests can put a
// fixture dictionary in place of the look-up).
//
// A rule tests the end of CurrentWord, tries candidate base forms (letters
// cut, an ending added) while nothing is found yet, and records what the
// ending asks of the English word:
//
//   // B13: "asemalla" -- "at" the station.
//   if (RULE("B13", Is("asemalla")) && Try(4, "a")) { PendingWord = "at"; return Stop(); }
#include "core/text_finnish.h"
#include "engine/procedures.h"

namespace parlento {

struct CaseAnalyserCalls {
  void (*look_up_word)(Num& cut, Text& ending) = &LookUpWord;
  void (*rebuild_verb_base_form)(Num& row, Num& cut, Text& ending) = &RebuildVerbBaseForm;
  void (*rebuild_noun_base_form)(Num& row, Num& cut, Text& ending) = &RebuildNounBaseForm;
  void (*participle_stem)(Num& cut, Text& ending) = &LookUpParticipleStemAndPerfect;
  void (*make_past_form)() = &MakePastForm;
  void (*make_ing_form)() = &MakeIngForm;
  void (*make_s_form)() = &MakeSForm;
  void (*apply_source_capitalisation)() = &ApplySourceCapitalisation;
  void (*case_form)(Num& cut, Text& ending) = &AnalyseFinnishCaseForm;
};
inline CaseAnalyserCalls g_case_calls;

namespace fi_case {

// Ending tests on CurrentWord (or on another word).
// The last n letters in a blank-framed list, a literal (what it can end a
// word in is learnt once, by its address).
bool Last(int n, const char* list);
bool LastOf(const Text& word, int n, const char* list);
// Inline, so that the literal's length is known where the rule is written.
[[gnu::always_inline]] inline bool EndsOf(const Text& word, const char* tail) { return EndsWith(word, tail).is_true(); }
[[gnu::always_inline]] inline bool Ends(const char* tail) { return EndsOf(CurrentWord, tail); }
[[gnu::always_inline]] inline bool Is(const char* word) { return (CurrentWord == word).is_true(); }

bool Found();
// One look-up of CurrentWord less `cut` letters plus `ending`, whatever was
// found before; true when found.
bool LookUp(int cut, const char* ending = "");
bool LookUp(int cut, const Text& ending);
// The same, only while nothing is found yet; true when a word is found.
bool Try(int cut, const char* ending = "");
bool TryVerb(int rule_set, int cut, const char* ending = "");
bool TryNoun(int case_code, int cut, const char* ending = "");
bool TryParticiple(int cut, const char* ending = "");
// Takes a find back: WordHandled 0, the target slot given up.
void Discard();
// A word written without a look-up, as a find.
void FixedWord(const Text& english, int word_class);
void Past();
void Ing();
void SForm();
// The found verb as a past participle used as an adjective: Tense 2,
// MakePastForm, Tense 0, class 5.
void PastAdjective();
// The found verb as an -ing adjective: IngFormFlag around MakeIngForm.
void IngForm();

// The preposition that starts in column p of PrepositionList ("" for 0).
Text AlignedPreposition(const Num& p);
// The position of " " + the last three letters of `word` + " " in
// CaseEndingList.
Num CaseEndingPosition(const Text& word);

// The stem restoration rules, run on the word without its case ending;
// true when a rule ended the case analyser.
bool RestoreStem(const Text& entry_word, const Num& ending_position);

}  // namespace fi_case
}  // namespace parlento
