#pragma once
// The first stage of the Finnish-to-English rule chain: its preparation,
// its five rule blocks and the words they are written in. frame.cpp runs
// the blocks in order: A (articles_names_single_glosses.cpp), B
// (verb_forms_merges_gender.cpp), C (prepositional_phrases_times_codes.cpp),
// D (coordination_dates_comparatives.cpp), E
// (negation_minen_numerals_last_glosses.cpp).
//
// The rules address slots relative to the current word through the helpers
// of rules_fi_en/relative_slots.h (Tr(-2), Sr(2), codeR(-2) ...).
#include "core/list_gate.h"
#include "rules_fi_en/aspect.h"
#include "rules_fi_en/checked_blocks.h"
#include "core/rules.h"
#include "rules_fi_en/list_parts.h"
#include "rules_fi_en/relative_slots.h"
#include "rules_fi_en/slot_gates.h"
#include "rules_fi_en/word_tests.h"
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

// (The gates of the rules that test a word against a list of the shared
// state, one for each list: rules_fi_en/list_parts.h.)

// The five blocks, in running order; each returns kLeave when a rule
// finished the word. Each is compiled with and without the check of the
// gates (rules_fi_en/checked_blocks.h).
template <bool CheckGates> bool RunBlockA();
template <bool CheckGates> bool RunBlockB();
template <bool CheckGates> bool RunBlockC();
template <bool CheckGates> bool RunBlockD();
template <bool CheckGates> bool RunBlockE();

}  // namespace parlento::stage01
