#pragma once
// The twelfth stage of the Finnish-to-English rule chain: its frame, its
// rule blocks in running order and the words they are written in.
//
// The stage counts its slots from the current word (Tr(-2) is the word
// before, Sr(2) the next source word); its joined tests are evaluated whole,
// and a part that fails lets the rule's block run. A rule goes on, ends the
// word with a code (AppendAndLeave), ends it without one (kLeave), or marks
// the current slot's code and ends it (MarkAndLeave).
//
// Its replacements differ from the other stages': a literal that begins or
// ends with a blank ("is ", " for") is replaced only at a word edge
// (ReplaceWords); other literals are replaced wherever they stand.
#include "engine/procedures.h"
#include "english/finishing.h"
#include "rules_fi_en/chain_helpers.h"
#include "rules_fi_en/checked_blocks.h"
#include "rules_fi_en/slot_gates.h"
#include "rules_fi_en/word_tests.h"

namespace parlento::stage12 {

using namespace fi_en;

// The slot the negated verb of a later "change" takes over. No rule of the
// stage sets it: 0 at every entry, so the rules that read it stay idle.
inline Num J;

// The blocks, in running order.
bool VerbFormsGenitiveMerges();      // -ing and past forms after nouns, "'s" and genitive merges
bool GenitivePhrasesInfinitives();   // prepositional phrases, "to" infinitives, agreement
bool NounPhraseMergesFirstWords();   // noun-phrase merges, numerals, the sentence's first word
bool CapitalisedNounsAgentsAdverbs();  // capitalised nouns, agent participles, adverb merges
bool WhenClausesQuestionWords();     // when-clauses, question words, possessive agreement
bool NounPhrasesIsAre();             // noun-phrase merges, is/are agreement, possessives
bool NegatedAuxiliariesSlotRepairs();  // negated auxiliaries, word fixes, slot repairs
bool NamesPostpositionPhrases();     // genitive and name merges, postposition phrases

// Every `find` in x becomes `with`, left to right. When `find` begins or
// ends with a blank it counts only as a whole word: a letter at its start
// must open x or follow a character that is not a letter, a letter at its
// end must close x or stand before one ("is " in "this is" changes only
// the second word; " for" in "for form" stays). Other literals are replaced
// wherever they stand.
Text ReplaceWords(const Text& x, const Text& find, const Text& with);
inline Text RemoveWords(const Text& x, const Text& find) { return ReplaceWords(x, find, ""); }

// "mark NN and leave": the current slot's code is overwritten in place (it
// exists only after a merge stepped back onto an earlier slot).
inline bool MarkAndLeave(const Text& c) {
  SetCodeR(0, c);
  return kLeave;
}

// The first position at which a two-digit code stands as a whole code (at
// an odd character of the history, where a slot's code begins); 0 when it
// stands nowhere: "0978" holds no "97" and "9781" no "78".
inline Num FirstWholeCode(const char* c) { return WholeCodePosition(c); }

// "talon alla": the postposition's English goes in front of the noun before
// it, joined by `link` (" the " or a blank); the slot is complete ("88").
inline void PutBeforeNoun(const Text& link) {
  Tr(-2) = Tr(0) + link + Tr(-2);
  TargetIndex = TargetIndex - 2;
  SetCodeR(0, "88");
  SetTagR(0, "  ");
}

// "Matin isän talo": the noun joins its owner with the mark ("'s" or "'")
// and a blank, in the capitals of its source word.
inline void JoinToOwner(const Text& mark) {
  ApplySourceCapitalisation();
  Tr(-2) = Tr(-2) + mark + " " + Tr(0);
  TargetIndex = TargetIndex - 2;
}


}  // namespace parlento::stage12
