#pragma once
// The blocks of the English word-form procedures MakeIngForm, MakePastForm
// and MakeSForm (engine/procedures.h). Each procedure is one ordered list of
// rules; the long lists are cut into blocks that run in order. A block
// returns true when one of its rules ended the procedure ("exit"), false
// when the list goes on with the next block.
//
// Texts are Windows-1252 bytes, written as escapes: "\xE4" is ä, "\xF6" is ö.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/cp1252.h"
#include "core/rules.h"
#include "core/state.h"

namespace parlento::forms {

// Verbs stressed on their last syllable whose final consonant doubles before
// -ing and -ed although the letter patterns of the regular rules miss them:
// "begin" gives "beginning", "omit" gives "omitted".
inline const Text kFinalStressVerbs =
    " begin omit emit permit submit transmit commit regret prefer refer occur deter forbid "
    "kidnap equip admit forget upset control patrol compel expel propel rebel excel confer "
    "infer transfer incur recur abhor unwrap ";

// Set while MakeThirdPersonSForm runs: the verb is known to be of the
// third person singular.
inline bool g_third_person_known = false;

// The typed source word is the present of the third person of a verb whose
// stem is one syllable ("syö", "juo", "soi"), a modal aside.
bool ThirdPersonOfShortStem();

// The -s form's values of one call, fresh at every call.
struct SFormCall {
  // 1 after "both", "many", "few" or "several" two slots back.
  Num quantifier_before = 0;
  // 1 after a numeral two slots back (tagged "Nu" or a leading number).
  Num numeral_before = 0;
};

// A set of bytes, made where the rule is compiled.
struct ByteMask {
  std::uint64_t bits[4] = {};
  constexpr explicit ByteMask(std::string_view set) {
    for (const char c : set) {
      const auto b = static_cast<unsigned char>(c);
      bits[b >> 6] |= std::uint64_t{1} << (b & 63);
    }
  }
  constexpr bool Has(char c) const {
    const auto b = static_cast<unsigned char>(c);
    return (bits[b >> 6] >> (b & 63)) & 1;
  }
};
template <core::Literal Set>
inline constexpr ByteMask kMaskOf{std::string_view(Set.text, sizeof Set.text - 1)};

// A gate (core/dispatch.h) in front of a run of rules that each compare
// the current word T(TI) with literal words, beginnings, endings or the
// words of a literal list: the word begins with one of `Firsts` or ends
// with one of `Lasts` (bytes as they stand: a test in lower case names both
// cases), or holds a blank (a list's words, or a phrase's, may stand across
// it). It opens by itself where the word cannot be read or is empty. No rule
// of the run may read a slot that can fail, unless its own gate word opens
// for it.
template <core::Literal Firsts, core::Literal Lasts>
[[gnu::always_inline]] inline bool WordMayMatch() {
  const Text& word = T(TargetIndex).get();
  if (word.bad()) return true;
  const std::string& w = word.str();
  return w.empty() || kMaskOf<Firsts>.Has(w.front()) || kMaskOf<Lasts>.Has(w.back()) ||
         w.find(' ') != std::string::npos;
}

// A gate in front of a run of rules that each compare a text with literal
// words or with the words of a literal list: the text's first letter is one
// of `Firsts` and its last one of `Lasts` (both in lower case where
// `Folded`, for a test on the lower-cased text), or it holds a blank (a
// list's words, or a phrase's, may stand across it). It opens by itself
// where the text cannot be read or is empty.
template <core::Literal Firsts, core::Literal Lasts, bool Folded = false>
[[gnu::always_inline]] inline bool TextMayBe(const Text& text) {
  if (text.bad()) return true;
  const std::string& w = text.str();
  if (w.empty() || w.find(' ') != std::string::npos) return true;
  const auto at = [](char c) {
    return Folded ? static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c))) : c;
  };
  return kMaskOf<Firsts>.Has(at(w.front())) && kMaskOf<Lasts>.Has(at(w.back()));
}
// The same for the current word T(TI).
template <core::Literal Firsts, core::Literal Lasts>
[[gnu::always_inline]] inline bool WordMayBe() {
  return TextMayBe<Firsts, Lasts>(T(TargetIndex).get());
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
