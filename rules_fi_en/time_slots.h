#pragma once
// A slot of time the chain wrote between a verb and what follows it: a word
// of time ("yesterday", "always", "every day") or a season or part of the
// day with its preposition ("in summer", "in the evening", "on the
// weekend"). After one, an object or a goal takes the article it takes
// right after the verb.
#include <string>

#include "core/text.h"
#include "rules_fi_en/chain_helpers.h"

namespace parlento::fi_en {

inline bool TimeSlotAfterVerb(const Text& slot) {
  const Text before = LCase(Trim(slot));
  if (before.bad()) return false;
  if (IsTimeAdverbSlot(before)) return true;
  if (!InList(FirstWordOf(before), " in on at ").is_true()) return false;
  const std::string& w = before.str();
  const std::size_t blank = w.rfind(' ');
  return blank != std::string::npos &&
         InList(Text(w.substr(blank + 1)), " summer winter spring autumn morning evening afternoon weekend night ")
             .is_true();
}

}  // namespace parlento::fi_en
