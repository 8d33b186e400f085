#pragma once
// The first stage of the Finnish-to-English rule chain: its preparation,
// its five rule blocks and the words they are written in.
//
// The rules address slots relative to the current word through the helpers
// of rules_fi_en/relative_slots.h (Tr(-2), Sr(2), codeR(-2) ...).
#include <cstddef>
#include <string_view>

#include "core/list_gate.h"
#include "core/rules.h"
#include "rules_fi_en/relative_slots.h"
#include "core/text_head.h"
#include "core/text_sentence.h"
#include "english/finishing.h"

namespace parlento::stage01 {

using namespace fi_en;

// "finish with NN": the source word's capitals, then the code; leave.
inline bool FinishWith(const Text& codes) {
  ApplySourceCapitalisation();
  AppendCode(codes);
  return kLeave;
}

// Possessive determiners and the subject pronouns, as blank-framed lists.
inline const Text kPossessives = " my your our their his her its ";

// Gates of the rules that test a word against a list of the shared state,
// one for each list (core/list_gate.h).
inline core::ListGate number_words_gate;
inline core::ListGate calendar_words_gate;
inline core::ListGate postpositions_gate;

// The gate of a list test over a word that may hold blanks ("the house"):
// every part between its blanks can be in the list, as each must be for
// the whole to stand framed in it. A word without a blank, and a list the
// gate cannot read, are left to the list gate itself; an empty part (a
// double blank) opens the gate.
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

// The five blocks, in running order; each returns kLeave when a rule
// finished the word.
bool RunBlockA();
bool RunBlockB();
bool RunBlockC();
bool RunBlockD();
bool RunBlockE();

}  // namespace parlento::stage01
