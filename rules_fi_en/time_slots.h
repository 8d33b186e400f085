#pragma once
// A slot of time the chain wrote between a verb and what follows it: a word
// of time ("yesterday", "always", "every day") or a season or part of the
// day with its preposition ("in summer", "in the evening", "on the
// weekend", "on Sunday"). After one, an object or a goal takes the article it takes
// right after the verb.
#include <string>

#include "core/text.h"
#include "rules_fi_en/chain_helpers.h"

namespace parlento::fi_en {

inline bool TimeSlotAfterVerb(const Text& slot) {
  const Text before = LCase(Trim(slot));
  if (before.bad()) return false;
  if (IsTimeAdverbSlot(before)) return true;
  // ("tonight", and "this" before a season or a part of the day or week:
  // "Menen t\xE4n\xE4 viikonloppuna m\xF6kille." -- "I will go to the cottage this
  // weekend".)
  if (before.str() == "tonight") return true;
  if (!InList(FirstWordOf(before), " in on at this ").is_true()) return false;
  const std::string& w = before.str();
  const std::size_t blank = w.rfind(' ');
  // (A day of the week too: "Kävimme sunnuntaina museossa." -- "went to the
  // museum on Sunday".)
  return blank != std::string::npos &&
         InList(Text(w.substr(blank + 1)),
                " summer winter spring autumn morning evening afternoon weekend night monday tuesday wednesday thursday "
                "friday saturday sunday ")
             .is_true();
}

// The word in -n before the current noun in a local case comes after a verb
// and a word of time: "Sain eilen kirjeen ystävältä." -- "I got a letter
// from the friend yesterday", not "from a letter friend". It is the verb's
// object as right after the verb (ObjectBeforePlace); the verb stands one
// or two words before it ("tänä aamuna").
inline bool ObjectAfterTimeBeforePlace() {
  if (PendingWord.bad() || PendingWord.str().empty()) return false;
  // (The object's code may already be the absorbed word's.)
  if (!(CodesEndWith("038801") || CodesEndWith("038888")).is_true() || !(TargetIndex > 6).is_true()) return false;
  if (!TimeSlotAfterVerb(T(TargetIndex - 4).get()) || !NoObjectAfterPlace()) return false;
  for (int back = 6; back <= 8; back += 2) {
    const SlotRef<Text> word = S(SourceIndex - back);
    if (!word.ok() || word.get().bad()) return false;
    if (VerbTakesObjectAndPlace(word.get())) return true;
    if (verb_forms::Find(LCase(word.get()).str()) != nullptr) return false;
  }
  return false;
}

// A slot of time that may open a sentence: a word or phrase of time, or a
// weekday's phrase ("on Monday").
inline bool OpensWithTimeSlot(const Text& first) {
  if (first.bad()) return false;
  if (TimeSlotAfterVerb(first)) return true;
  const Text lower = LCase(first);
  return !lower.bad() && lower.str().starts_with("on ") &&
         InList(Text(lower.str().substr(3)), " monday tuesday wednesday thursday friday saturday sunday ").is_true();
}

// The sentence opens with one word or phrase of time, and the current word
// comes right after it: "Kesällä järvi ...", "Eilen kauppa ...",
// "Maanantaina kauppa ...".
inline bool OpensWithTime() {
  if (!(TargetIndex == 3).is_true()) return false;
  const Text& blank = T(Num(2)).get();
  return !blank.bad() && blank.str() == " " && OpensWithTimeSlot(T(Num(1)).get());
}

}  // namespace parlento::fi_en
