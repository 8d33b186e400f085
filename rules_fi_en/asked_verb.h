#pragma once
// The verb asked with "-ko" that opens the sentence ("Menetkö", "Näetkö"):
// the question's rules hold it as a ready phrase of class 8 ("are you
// going"), so the code before the next word is the absorbed word's 88, not
// a verb's 03. The word right after it is read as after a verb.
#include <string>

#include "core/text.h"
#include "finnish/verb_forms.h"
#include "rules_fi_en/chain_helpers.h"
#include "rules_fi_en/relative_slots.h"

namespace parlento::fi_en {

inline bool AfterAskedVerb() {
  if (!(TargetIndex == 3).is_true() || !CodesEndWith("88").is_true()) return false;
  const Text typed = LCase(Sr(-2));
  if (typed.bad()) return false;
  const std::string& w = typed.str();
  return w.size() > 4 && (w.ends_with("ko") || w.ends_with("k\xF6")) &&
         verb_forms::Find(w.substr(0, w.size() - 2)) != nullptr;
}

// The word in -n right after such a verb, one of kVerbsTakingObjectAndPlace,
// before the current noun in a local case, is the verb's object: "Näitkö
// Liisan kaupassa?" -- "Did you see Liisa in the shop?", not "in Liisa's
// shop".
inline bool ObjectAfterAskedVerb() {
  if (PendingWord.bad() || PendingWord.str().empty()) return false;
  if (!(TargetIndex == 5).is_true() || !CodesEndWith("8801").is_true()) return false;
  const Text typed = LCase(Sr(-4));
  if (typed.bad() || typed.str().size() <= 4) return false;
  return (EndsWith(typed, "ko").is_true() || EndsWith(typed, "k\xF6").is_true()) && VerbTakesObjectAndPlace(typed) &&
         NoObjectAfterPlace();
}

}  // namespace parlento::fi_en
