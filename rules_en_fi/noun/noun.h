#pragma once
// The vocabulary of the English-to-Finnish noun-phrase rules
// (rules_en_fi/noun/): the verb-phrase vocabulary, and what one call
// of InflectFinnishNounPhrase shares between its two halves.
#include "rules_en_fi/verb/verb.h"

namespace parlento::phrases {

// One call of InflectFinnishNounPhrase.
struct NounCase {
  Num preposition_slot;  // the slot of the preposition whose case is taken
  Text ending;           // the case ending ("ssa"), for words written directly
  Num saved_cut;         // FormCut as the call's own paradigm left it
  bool illative_done = false;  // "taksiin": the finished illative is in T(TI)
  bool composed = false;       // the stem slot was already written into T(TI)
  // The form-table slot of the stem, singular or plural.
  Num StemSlot() const { return PluralFlag + 5; }
  // T(TI) from the stem slot, which carries the ending.
  void Compose() {
    T(TargetIndex) = Form(StemSlot());
    composed = true;
  }
};

// The rules after the ending and the stem are prepared: how the word is
// written, what becomes of the preposition's slot.
void PlaceInflectedWord(NounCase& n);

// The first character of target slot i in upper or lower case.
void UpperFirst(const Num& i);
void LowerFirst(const Num& i);

// The word holds a front-vowel mark: the partitive plural of its paradigm
// ends in "ä" ("kylä", "Helsinki", "tie").
bool FrontVowelWord();

// A verb that puts a thing somewhere ("put", "place", "pour") stands among
// the sentence's words before this one: "in" after it is where it goes.
bool AfterPlacingVerb();
// The noun's preposition was typed "into" (its slot holds "to").
bool IntoBefore();

// The place noun in T(TI) takes its local cases on the outside, the
// adessive family ("torilla", "Tampereella").
bool OutsidePlace();
// The place noun in T(TI) takes its local cases inside ("huoneessa",
// "huoneeseen").
bool InsidePlace();

// "for" stands right after "thank you" or "thanks", before this noun (and
// its article or owner): what one thanks for, the elative.
bool ThankedFor();

}  // namespace parlento::phrases
