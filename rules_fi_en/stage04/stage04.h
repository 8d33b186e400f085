#pragma once
// The fourth stage of the Finnish-to-English rule chain: its frame, its
// eight rule blocks in running order and the words they are written in.
//
// Each block is a function that returns kLeave when one of its rules
// finished the word (with or without appending a code) and kGoOn when the
// next block is to run. The rules address slots relative to the current
// word (Tr(-2), Sr(2), codeR(-2) ...; rules_fi_en/relative_slots.h). Their
// tests are evaluated whole, as the rule tables read; a plain C++ test in
// front of a rule (a "gate") only ever skips a rule whose other parts
// cannot fail, so it changes nothing but the time taken.
#include "core/text_head.h"
#include "core/text_sentence.h"
#include "english/finishing.h"
#include "rules_fi_en/relative_slots.h"

namespace parlento::stage04 {

using namespace fi_en;

// Scratch values of one pass through the stage, empty on entry. A rule
// that reads one sets it first, so none passes from block to block.
inline Num ScratchFlag;      // a flag a rule sets and then tests
inline Num FoundPosition;    // a position found by a search
inline Text ScratchWord;     // a word a rule chooses and then uses
inline Text ArticleWord;     // the article chosen for a slot

// Empties the scratch values (the stage's entry).
inline void ClearScratch() {
  ScratchFlag = 0;
  FoundPosition = 0;
  ScratchWord = "";
  ArticleWord = "";
}

// The blocks, in running order.
bool PendingWordsPerfectsWordOrder();         // pending words, perfect auxiliaries, genitive merges, word order
bool WordFixesQuantitiesGivenNames();         // word fixes, genitive and quantity phrases, given names
bool GenitivesArticlesPerfectsQuantities();   // genitives, articles, perfect repairs, quantities
bool GenitiveMergesCoordinationVerbPhrases(); // genitive merges, split coordination, verb-phrase repairs
bool GenitiveJoinsPassivesWordFixes();        // genitive joins, passives, word fixes
bool PostpositionsNumeralsVerbForms();        // postpositions, numeral joins, verb forms, word fixes
bool NegationPronounsNumeralsParticiples();   // negation split, pronouns, corrections, numerals, participles
bool MergesCoordinationArticlesAgreement();   // merges, coordination, articles, agreement

// "uudella autollaan": the preposition and possessive of the phrase in
// the current slot go in front of the modifier before it, and the two
// join ("with new" + "with his car" give "with his new car"). Sets done
// to 1 when it joined them.
void MovePossessiveBeforeModifier(Num& done);

// ---- Words the rules are written in ----

// The outer test of a rule whose inner test is nested under it: true when
// it held or failed (a failed test lets its block run).
inline bool Holds(Tri t) { return static_cast<bool>(t); }
// Plain checks of the word's own numbers, for gates.
inline bool Is(const Num& n, int v) { return n.value() == v; }
inline bool Below(const Num& n, int v) { return n.value() < v; }
inline bool Above(const Num& n, int v) { return n.value() > v; }

// "finish NN, tag tt": appends the code, tags the current slot and leaves.
inline bool FinishTagged(const Text& codes, const Text& t) {
  AppendCode(codes);
  SetTagR(0, t);
  return kLeave;
}

}  // namespace parlento::stage04
