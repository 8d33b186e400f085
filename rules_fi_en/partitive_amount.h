#pragma once
// A partitive object that says an amount: a plural or a mass noun in the
// partitive after its verb takes no article ("joi kahvia" -- "drank
// coffee", "osti omenoita torilta" -- "bought apples at the market").
// Under a negation the partitive is the object's only form and says
// nothing of amount: "\xE4l\xE4 unohda avaimia" keeps "don't forget the keys".
#include "english/article_words.h"
#include "rules_fi_en/chain_helpers.h"
#include "rules_fi_en/fixed/government.h"

namespace parlento::fi_en {

// The current word, looked up from a form of its own, is such a partitive.
// A case a verb governs says the kind, a negation or not: "En pid\xE4
// sienist\xE4." -- "I don't like mushrooms" (was "the mushrooms").
inline bool PartitiveAmountHere() {
  return (CasedSourceWord != LookedUpForm && (PluralFlag > 0 || IsMassNoun(Tr(0))) &&
          (EndsWith(CasedSourceWord, "a") || EndsWith(CasedSourceWord, "\xE4")))
             .is_true() &&
         (!NegationInClauseBefore() || fixed::PrepositionGovernedHere());
}

// "taloja", "omenoita": the partitive plural ends in -ja/-ia/-ita (a local
// case such as "taloissa" does not).
inline Tri PartitivePluralForm(const Text& source) {
  return InList(Right(source, 2), " ja j\xE4 ia i\xE4 ") || InList(Right(source, 3), " ita it\xE4 ");
}

// The source word of the previous target word: the one before the current
// word's first. A group of words ("joka p\xE4iv\xE4") has moved the source index
// to its last word, so the word two back is the group's own: "H\xE4n sy\xF6
// omenoita joka p\xE4iv\xE4." read "joka" for "omenoita".
inline Text SourceBeforeWord() {
  int first = SourceIndex.Int();
  for (int k = first; k > 2 && k >= SourceIndex.Int() - 6; k -= 2) {
    if ((S(k) == CasedSourceWord).is_true()) {
      first = k;
      break;
    }
  }
  return S(first - 2);
}

// The previous target word is a plural object in the partitive, an amount:
// "omenoita" before "joka p\xE4iv\xE4" -- "eats apples every day".
inline bool PartitivePluralBefore() {
  return PartitivePluralForm(SourceBeforeWord()).is_true() && EndsWith(Tr(-2), "s").is_true() &&
         !EndsWith(Tr(-2), "ss").is_true() && !NegationInClauseBefore();
}

}  // namespace parlento::fi_en
