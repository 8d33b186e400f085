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

// Things of a home and its surroundings that speaker and hearer both have in
// view: "\xC4l\xE4 avaa ikkunaa." gives "Don't open the window", "Talvella
// j\xE4rvi j\xE4\xE4tyy." "In winter the lake freezes".
inline constexpr const char* kThingsBothKnow =
    " door window light floor roof ceiling fridge freezer oven stove sink tap lake sea sun moon sky radio "
    "television tv heating gate fence stairs lift elevator curtains kitchen sauna garden yard ";

// Nouns that the partitive gives as a state or a want, said without an
// article: "Tarvitsen lepoa." -- "I need rest", "Tarvitsen apua." -- "I need
// help".
inline constexpr const char* kStatesInPartitive = " rest help peace quiet space room sleep ";

// The current word is a singular count noun in the partitive singular,
// "kyn\xE4\xE4", "ikkunaa", "avainta", "huonetta": not an amount ("kahvia"), a
// verbal noun ("juoksemista"), a name, nor a local case ("talossa",
// "kadulla", "kirjasta"; "naista" and "vastausta" are partitives of "nainen"
// and "vastaus").
inline bool PartitiveOfCountNoun() {
  if ((WordClass != 1 || PluralFlag != 0 || SavedWordClass == 2).is_true()) return false;
  // (The dictionary's own gloss: a pair's English, "saada unta" -- "fall
  // asleep", is no noun.)
  const Text word = Tr(0).get();
  if (word.bad() || Contains(word, " ").is_true() || !TakesPlaceArticle(word) || !(word == WordFileLine).is_true())
    return false;
  if (InList(LCase(word), kStatesInPartitive).is_true()) return false;
  const Text lower = LCase(CasedSourceWord);
  if (lower.bad() || LookedUpForm.bad() || (lower == LookedUpForm).is_true()) return false;
  if (BeginsWithCapital(CasedSourceWord).is_true() || EndsWith(LookedUpForm, "minen").is_true()) return false;
  if (!InList(Right(lower, 1), " a \xE4 ").is_true()) return false;
  if (InList(Right(lower, 3), " ssa ss\xE4 lla ll\xE4 lta lt\xE4 tta tt\xE4 ").is_true() &&
      !(InList(Right(lower, 3), " tta tt\xE4 ").is_true() && EndsWith(LookedUpForm, "e").is_true()))
    return false;
  if (InList(Right(lower, 3), " sta st\xE4 ").is_true() &&
      !(EndsWith(LookedUpForm, "nen") || EndsWith(LookedUpForm, "s")).is_true())
    return false;
  return !InList(Right(lower, 2), " na n\xE4 ").is_true();
}

// The article of such a partitive object after the verb `verb` (its base
// form): "the" for a thing both speakers know ("\xC4l\xE4 avaa ikkunaa." -- "Don't
// open the window"), "a" after a verb that looks for, needs or is making one
// ("Tarvitsen vasaraa." -- "I need a hammer", "Luen kirjaa." -- "I am
// reading a book") and after a denied verb that brings a thing ("En
// n\xE4hnyt koiraa." -- "I did not see a dog"); "" where the partitive says an
// amount ("S\xF6in kakkua." -- "I ate cake").
inline Text PartitiveCountObjectArticle(const Text& verb) {
  const Text word = Tr(0).get();
  if (InList(LCase(word), kThingsBothKnow).is_true()) return "the";
  const bool needs = InList(verb, " tarvita lainata etsi\xE4 lukea kirjoittaa piirt\xE4\xE4 rakentaa ").is_true();
  // (What one eats or drinks stays an amount under a negation: "Lapset eiv\xE4t
  // halua sy\xF6d\xE4 kalaa." -- "do not want to eat fish".)
  if (!needs && !(NegationInClauseBefore() && InList(verb, kVerbsBringingAThing).is_true() &&
                  !InList(verb, " sy\xF6" "d\xE4 juoda ").is_true()))
    return "";
  if (InList(LookedUpForm, " " + SeenWords).is_true()) return "the";
  SeenWords = SeenWords + LookedUpForm + " ";
  return IndefiniteArticleFor(word);
}

}  // namespace parlento::fi_en
