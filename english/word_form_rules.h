#pragma once
// The blocks of the English word-form procedures MakeIngForm, MakePastForm
// and MakeSForm (engine/procedures.h). Each procedure is one ordered list of
// rules; the long lists are cut into blocks that run in order. A block
// returns true when one of its rules ended the procedure ("exit"), false
// when the list goes on with the next block.
//
// Texts are Windows-1252 bytes, written as escapes: "\xE4" is ä, "\xF6" is ö.
#include <string>
#include <string_view>

#include "core/cp1252.h"
#include "core/state.h"

namespace parlento::forms {

// Verbs stressed on their last syllable whose final consonant doubles before
// -ing and -ed although the letter patterns of the regular rules miss them:
// "begin" gives "beginning", "omit" gives "omitted".
inline const Text kFinalStressVerbs =
    " begin omit emit permit submit transmit commit regret prefer refer occur deter forbid "
    "kidnap equip admit forget upset control patrol compel expel propel rebel excel confer "
    "infer transfer incur recur abhor unwrap ";

// The -s form's values of one call, fresh at every call.
struct SFormCall {
  // 1 after "both", "many", "few" or "several" two slots back.
  Num quantifier_before = 0;
  // 1 after a numeral two slots back (tagged "Nu" or a leading number).
  Num numeral_before = 0;
};

// A gate (core/dispatch.h) in front of a run of rules that each compare
// the current word T(TI) with literal words, beginnings, endings or the
// words of a literal list: the word begins with one of `firsts` or ends
// with one of `lasts` (bytes as they stand: a test in lower case names both
// cases), or holds a blank (a list's words, or a phrase's, may stand across
// it). It opens by itself where the word cannot be read or is empty. No rule
// of the run may read a slot that can fail, unless its own gate word opens
// for it.
// (The sets are a few letters: searched in place, not by the library.)
[[gnu::always_inline]] inline bool HasByte(std::string_view set, char c) {
  for (const char s : set)
    if (s == c) return true;
  return false;
}
[[gnu::always_inline]] inline bool HoldsBlank(const std::string& w) {
  for (const char c : w)
    if (c == ' ') return true;
  return false;
}
[[gnu::always_inline]] inline bool WordMayMatch(std::string_view firsts, std::string_view lasts) {
  const Text& word = T(TargetIndex).get();
  if (word.bad()) return true;
  const std::string& w = word.str();
  return w.empty() || HasByte(firsts, w.front()) || HasByte(lasts, w.back()) || HoldsBlank(w);
}

// A gate in front of a run of rules that each compare a text with literal
// words or with the words of a literal list: the text's first letter is one
// of `firsts` and its last one of `lasts` (both in lower case where
// `folded`, for a test on the lower-cased text), or it holds a blank (a
// list's words, or a phrase's, may stand across it). It opens by itself
// where the text cannot be read or is empty.
[[gnu::always_inline]] inline bool TextMayBe(const Text& text, std::string_view firsts, std::string_view lasts,
                                              bool folded = false) {
  if (text.bad()) return true;
  const std::string& w = text.str();
  if (w.empty() || HoldsBlank(w)) return true;
  const auto at = [folded](char c) {
    return folded ? static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c))) : c;
  };
  return HasByte(firsts, at(w.front())) && HasByte(lasts, at(w.back()));
}
// The same for the current word T(TI).
[[gnu::always_inline]] inline bool WordMayBe(std::string_view firsts, std::string_view lasts) {
  return TextMayBe(T(TargetIndex).get(), firsts, lasts);
}

// The past form, in running order.
bool PastFormEntry();            // guard, entry, first "be " rules, tags
bool PastFormContext();          // stops, be-forms by subject, previous word
bool PastFormDidAndGate();       // "did", the verb gate, word forms
bool PastFormWordExceptions();   // word exceptions, first auxiliary rules
bool PastFormAgreement();        // negation, person agreement of earlier words
bool PastFormAuxiliarySlots();   // auxiliary-led slots, last word exceptions
void PastFormEnding();           // irregular table and the regular -ed

// The -s form, in running order. A hyphenated source word jumps from the
// entry straight to the hyphen landing.
bool SFormEntry(SFormCall& call);         // guards, dictionary-form exits
bool SFormGateAndNouns(SFormCall& call);  // verb gate, names, common nouns
bool SFormMiddle(SFormCall& call);        // context rules of the middle list
bool SFormLateExits();                    // late exits, the once-per-slot guard
bool SFormHyphenLanding();                // modal list, numerals, possessives
bool SFormFixedPlurals();                 // fixed plurals, progressive verbs
bool SFormKeptNouns();                    // plural and uncountable nouns
bool SFormCalendarAndQuantities();        // calendar words, quantities
bool SFormVerbContexts();                 // verb contexts, articles
bool SFormEarlyExceptions();              // exceptions, once-per-word guard
bool SFormIrregulars();                   // irregular plurals, agreement
void SFormEnding();                       // last exceptions, regular ending

}  // namespace parlento::forms
