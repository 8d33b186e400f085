#pragma once
// A gate of the rule dispatch (core/dispatch.h) for a list test over a
// word that may hold blanks ("the house"), on a list gate
// (core/list_gate.h): every part between the word's blanks can be in the
// list, as each must be for the whole to stand framed in it.
//
//   static core::ListGate number_words;
//   if (GATED(PartsMayHoldWord(number_words, NumberWords), "29", InList(Tr(0), NumberWords))) ...
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "core/dispatch.h"
#include "core/list_gate.h"
#include "rules_fi_en/relative_slots.h"

namespace parlento::fi_en {

// The parts of a word the list gate let through, PartsMayHold past its
// own first test: a word without a blank is the gate's verdict; a word with
// one has each part between its blanks asked for (an empty part, a blank
// first or last or a double blank, opens the gate).
[[gnu::noinline]] inline bool PartsOfWordMayHold(core::ListGate& gate, std::string_view w, const Text& list) {
  if (w.find(' ') == std::string_view::npos) return true;
  for (std::size_t at = 0;;) {
    const std::size_t end = w.find(' ', at);
    const std::string_view part = w.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    if (part.empty()) return true;
    if (!gate.MayHold(Text(part), list)) return false;
    if (end == std::string_view::npos) return true;
    at = end + 1;
  }
}

// A word without a blank, and a list the gate cannot read, are left to the
// list gate itself; an empty part (a blank first or last, a double blank)
// opens the gate, and so does a bad word.
// The list gate itself shuts only on a word without a blank that is none
// of the list's words, and opens on any word with a blank: most words are
// turned away by its inline test where the gate is written, before they
// are looked through for a blank.
[[gnu::always_inline]] inline bool PartsMayHold(core::ListGate& gate, const Text& word, const Text& list) {
  if (word.bad() || list.bad()) return true;
  if (!gate.MayHold(word, list)) return false;
  return PartsOfWordMayHold(gate, word.str(), list);
}
// The same for the current target word Tr(0) (open where it cannot be read),
// read in place.
[[gnu::always_inline]] inline bool PartsMayHoldWord(core::ListGate& gate, const Text& list) {
  if (!core::CurrentTarget()) return true;
  return PartsMayHold(gate, std::as_const(TargetTokens).items()[static_cast<std::size_t>(TargetIndex.Int())], list);
}

// The literal target words of a run of rules that each ask for one word
// (`Tr(0) == "on the left"`): a gate over the whole run, shut where the
// current word is none of them, so that a word meets one test instead of
// one a rule. The word's length and first letter decide before any
// compare.
//
//   const WordsGate kGlossWords{"on the left", "in addition", ...};
//   GATE(Misses(0) || kGlossWords.MayHoldWord()) { ... the run ... }
class WordsGate {
 public:
  WordsGate(std::initializer_list<const char*> words) {
    for (const char* w : words) {
      const std::string_view v(w);
      words_.push_back(v);
      if (v.size() < 64) lengths_ |= std::uint64_t{1} << v.size();
      else long_words_ = true;
      if (!v.empty()) firsts_[static_cast<unsigned char>(v[0]) >> 6] |= std::uint64_t{1} << (v[0] & 63);
    }
  }
  // `w` is one of the words.
  bool Holds(std::string_view w) const {
    if (w.size() < 64 ? !(lengths_ >> w.size() & 1) : !long_words_) return false;
    if (!w.empty() && !(firsts_[static_cast<unsigned char>(w[0]) >> 6] >> (w[0] & 63) & 1)) return false;
    for (std::string_view v : words_)
      if (v == w) return true;
    return false;
  }
  // The current target word Tr(0) is one of the words, or cannot be read.
  bool MayHoldWord() const {
    const std::string* t = core::CurrentTarget();
    return !t || Holds(*t);
  }

 private:
  std::vector<std::string_view> words_;
  std::uint64_t lengths_ = 0;
  std::uint64_t firsts_[4] = {0, 0, 0, 0};
  bool long_words_ = false;
};

// The gates of the shared lists that several stages test, one for each
// list, so that a list's words are taken once.
inline core::ListGate number_words_gate;
inline core::ListGate calendar_words_gate;
inline core::ListGate male_names_gate;
inline core::ListGate female_names_gate;
inline core::ListGate postpositions_gate;

}  // namespace parlento::fi_en
