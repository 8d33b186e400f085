#pragma once
// The end of the Finnish-to-English chain and the three procedures of the
// chain head that live beside it (verbal nouns in -minen, adessive
// possession with "have", the article before the previous word).
//
// The procedures they call go through ChainEndCalls, so that a test can put
// a recording fake in place of a colleague's procedure; the program never
// changes them.
#include "engine/procedures.h"

namespace parlento {

struct ChainEndCalls {
  void (*apply_source_capitalisation)() = &ApplySourceCapitalisation;
  void (*make_s_form)() = &MakeSForm;
  void (*make_past_form)() = &MakePastForm;
};
inline ChainEndCalls g_chain_end_calls;

}  // namespace parlento
