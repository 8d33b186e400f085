#pragma once
// The entry stage of the Finnish word analysis: the vocabulary its ending
// rules are written in. A rule tests the end of CurrentWord, tries candidate
// base forms through the look-up (letters cut, an ending added), checks what
// was found and records what the ending asks of the English word:
//
//   // A7: "talouksessa" -- "in" the house.
//   if (RULE("A7", Last(6, " ksessa ksessä "_w))) {
//     if (Try(6, "s")) { PendingWord = "in"; return true; }   // end
//   }                                                          // next
//
// Each block of rules is a function that returns true when a rule ended the
// analysis.
#include <bitset>
#include <cstdint>
#include <string_view>

#include "core/text_finnish.h"
#include "engine/procedures.h"
#include "core/list_ends.h"
#include "finnish/analysis/rule_table.h"

namespace parlento {

// The procedures the analysis calls. A test puts fakes here (a fixture
// dictionary in place of the look-up); the program never changes them.
struct AnalysisCalls {
  void (*look_up_word)(Num& cut, Text& ending) = &LookUpWord;
  void (*rebuild_verb_base_form)(Num& row, Num& cut, Text& ending) = &RebuildVerbBaseForm;
  void (*rebuild_noun_base_form)(Num& row, Num& cut, Text& ending) = &RebuildNounBaseForm;
  void (*analyse_case_form)(Num& cut, Text& ending) = &AnalyseFinnishCaseForm;
  void (*analyse_comparison)() = &AnalyseFinnishComparison;
  void (*make_past_form)() = &MakePastForm;
  void (*make_ing_form)() = &MakeIngForm;
  void (*make_s_form)() = &MakeSForm;
  void (*next_stage)() = &AnalyseFinnishSuffixesStage02;
  // The later stages hand a word on through these: stage[n] is stage n
  // (2 to 8), so that a test can watch the hand-over.
  void (*stage[9])() = {nullptr,
                         nullptr,
                         &AnalyseFinnishSuffixesStage02,
                         &AnalyseFinnishSuffixesStage03,
                         &AnalyseFinnishSuffixesStage04,
                         &AnalyseFinnishSuffixesStage05,
                         &AnalyseFinnishSuffixesStage06,
                         &AnalyseFinnishSuffixesStage07,
                         &AnalyseFinnishSuffixesStage08};
  void (*question_verb)() = &TranslateFinnishQuestionVerb;
  void (*analyse_possessive_form)() = &AnalyseFinnishPossessiveForm;
  void (*analyse_passive)() = &AnalyseFinnishPassive;
  void (*participle_stem)(Num& cut, Text& ending) = &LookUpParticipleStemAndPerfect;
  void (*translate_unknown_word)() = &TranslateUnknownWord;
};
inline AnalysisCalls g_analysis_calls;

// The -essa form with a possessive suffix: "puhuessani" gives "speak" with
// "when" pending. done is 1 when the word was recognised.
void AnalyseTemporalEssaForm(Num& done);

namespace entry {

// Values of one call of the analysis: the word to restore, and the target
// slot of the first negation word of the sentence (0 when there is none).
inline Text SavedWord;
inline Num NegationSlot;

// Ending tests on CurrentWord.
bool Last(int n, const char* list);    // last n letters in a blank-framed list

// What a blank-framed list can end a word in (core/list_ends.h).
using ::parlento::ListEnds;
inline ListEnds LearnEnds(const char* list) { return LearnListEnds(list); }
// LastWith past its first letter test.
inline bool LastWithPair(int n, const char* list, const ListEnds& ends) {
  (void)list;  // the ends hold it
  return TailInListPastLast(std::string_view(CurrentWord.str()), n, ends);
}
// Last with the list's ends at hand. Most words are ruled out by their last
// letter: that test is made where the rule is written, the rest in one call.
[[gnu::always_inline]] inline bool LastWith(int n, const char* list, const ListEnds& ends) {
  (void)list;
  return TailInList(std::string_view(CurrentWord.str()), n, ends);
}
// Last(n, list) for a literal list, its ends learnt once where the test is
// written rather than found by the list's address at every test.
#define LAST(n, list)                                                                         \
  ::parlento::entry::LastWith((n), (list), []() -> const ::parlento::entry::ListEnds& {      \
    static const ::parlento::entry::ListEnds kEnds = ::parlento::entry::LearnEnds(list);      \
    return kEnds;                                                                             \
  }())
bool Within(int n, const char* list);  // last n letters anywhere in the list
// The letters a text holds.
std::bitset<256> LettersOf(const char* text);
// Within, where a word whose last letter the text lacks is ruled out first.
inline bool WithinWith(int n, const char* list, const std::bitset<256>& letters) {
  if (n >= 1 && !CurrentWord.bad() && !CurrentWord.str().empty() &&
      !letters[static_cast<unsigned char>(CurrentWord.str().back())]) {
    return false;
  }
  return Within(n, list);
}
// Within(n, list) for a literal list, its letters learnt once where the test
// is written.
#define WITHIN(n, list)                                                                         \
  ::parlento::entry::WithinWith((n), (list), []() -> const std::bitset<256>& {                 \
    static const std::bitset<256> kLetters = ::parlento::entry::LettersOf(list);                \
    return kLetters;                                                                            \
  }())
// Inline, so that the literal's length is known where the rule is written.
[[gnu::always_inline]] inline bool Ends(const char* tail) { return EndsWith(CurrentWord, tail).is_true(); }
[[gnu::always_inline]] inline bool Is(const char* word) { return (CurrentWord == word).is_true(); }
[[gnu::always_inline]] inline bool Holds(const char* part) { return Contains(CurrentWord, part).is_true(); }

// One candidate: CurrentWord without its last `cut` letters, followed by
// `ending`, looked up unless an earlier candidate was found. True when a word
// has been found.
bool Try(int cut, const char* ending = "");
bool Found();
bool FoundVerb();
bool FoundClass(int word_class);
// No word has been found yet (a test of a table row's candidate).
Tri NothingFound();
// A candidate of a rule written as a row of an analysis rule table
// (finnish/analysis/rule_table.h), made as Try makes it: only while nothing
// is found, the first candidate of the rule too. "if (Try(3, "i"))" is the
// row's `.tries = {Find(3, "i")}`.
constexpr analysis::Attempt Find(int cut, const char* ending = "") {
  return analysis::L(cut, ending).When(&NothingFound);
}
// Undoes a find: the new target slot is given up.
void TakeBack();
// Writes an English word without a look-up.
void NewWord(const Text& english);
// CurrentWord := SavedWord.
void Restore();
// The found word is a genitive.
void Genitive();
// Text in front of / behind the found word.
void Prefix(const Text& text);
void Suffix(const Text& text);
// The English word forms of the found word.
void Past();
void Ing();
void SForm();
// A verb found stays; any other find is given up. True for a verb.
bool KeepVerb();
// The found verb becomes its past participle used as an adjective: Tense 3,
// MakePastForm, class 5, Tense 0.
void ParticipleAdjective();

// The rule blocks, in their running order; each returns true when a rule
// ended the analysis.
bool RunBlockP();  // short past stems with a person ending ("söin")
bool RunBlockA();  // participles, passives and local cases
bool RunBlockB();  // single words, street names, plurals, the negated passive
bool RunBlockC();  // river names, participles, plurals and case endings
bool RunBlockD();  // endings from -sten to -eensa
bool RunBlockE();  // endings from -essa to -nee
bool RunBlockF();  // endings from -aisessa to -mien
bool RunBlockG();  // past plurals, possessive locatives, agent participles
bool RunBlockH();  // passive conditionals, past persons and case endings
bool RunBlockI();  // participles, -isi conditionals and the last genitives
bool RunBlockJ();  // past stems, participles, local cases, four whole words
bool RunBlockK();  // questions, participles and plural verbs

}  // namespace entry
}  // namespace parlento
