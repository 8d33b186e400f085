#pragma once
// A gate of the rule dispatch (core/dispatch.h) for a list test over a
// word that may hold blanks ("the house"), on a list gate
// (core/list_gate.h): every part between the word's blanks can be in the
// list, as each must be for the whole to stand framed in it.
//
//   static core::ListGate number_words;
//   if (GATED(PartsMayHoldWord(number_words, NumberWords), "29", InList(Tr(0), NumberWords))) ...
#include <cstddef>
#include <string_view>

#include "core/list_gate.h"
#include "rules_fi_en/relative_slots.h"

namespace parlento::fi_en {

// A word without a blank, and a list the gate cannot read, are left to the
// list gate itself; an empty part (a blank first or last, a double blank)
// opens the gate, and so does a bad word.
inline bool PartsMayHold(core::ListGate& gate, const Text& word, const Text& list) {
  if (word.bad() || list.bad()) return true;
  const std::string_view w(word.str());
  if (w.find(' ') == std::string_view::npos) return gate.MayHold(word, list);
  for (std::size_t at = 0;;) {
    const std::size_t end = w.find(' ', at);
    const std::string_view part = w.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    if (part.empty()) return true;
    if (!gate.MayHold(Text(part), list)) return false;
    if (end == std::string_view::npos) return true;
    at = end + 1;
  }
}
// The same for the current target word Tr(0) (open where it cannot be read).
inline bool PartsMayHoldWord(core::ListGate& gate, const Text& list) {
  const SlotRef<Text> w = Tr(0);
  return !w.ok() || PartsMayHold(gate, w.get(), list);
}

// The gates of the shared lists that several stages test, one for each
// list, so that a list's words are taken once.
inline core::ListGate number_words_gate;
inline core::ListGate calendar_words_gate;
inline core::ListGate male_names_gate;
inline core::ListGate female_names_gate;

}  // namespace parlento::fi_en
