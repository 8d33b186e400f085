#pragma once
// The sixth stage of the Finnish-to-English rule chain: its rule blocks in
// running order and the words of its own that its rules are written in.
//
// The stage's semantics, written once here and in chain_helpers.h:
// - every part of a test is evaluated; a part that cannot be (a slot below
//   the arrays, a position below 1) makes the whole test pass. "When A, and
//   further B" is a nest: Holds(A) && RULE(name, B);
// - a rule's own code-tail or index test (Given) guards its reads of the
//   slots before the word, as a nest: at a sentence's first word a read
//   below the arrays never fires a rule whose code tail does not hold; a
//   rule that reads the source words before the word is likewise tested
//   only from the second source word on (the first word may stand in two
//   target slots, and its reads below the source array would fire it);
// - where a rule chooses between two values, a failed test picks the first;
// - "every X becomes Y" replaces every occurrence, inside words too;
// - a rule that appends a code leaves at once; a join leaves the joined slot
//   with the code its first word already has.
// The stage yields nowhere and resets nothing on entry.
#include "engine/procedures.h"
#include "rules_fi_en/chain_helpers.h"
#include "rules_fi_en/checked_blocks.h"
#include "rules_fi_en/slot_gates.h"
#include "rules_fi_en/word_tests.h"

namespace parlento::stage06 {

using namespace fi_en;

// The blocks, in running order.
bool PrepositionsBeForms();                  // calendar names, prepositions, be-forms, first joins
bool ParticiplePhrasesNames();               // participle phrases, names with on/oli, genitive joins
bool NounPhraseJoinsAgreement();             // noun-phrase joins, participle clauses, agreement
bool PendingPrepositionsCase();              // pending prepositions, agreement in case
bool GenitivesNumeralsCodes();               // genitives, numerals, code repairs
bool WordRewritesPassives();                 // word rewrites, passives, parentheses
bool BeHaveVerbForms();                      // phrase fixes, verb forms after be and have
bool NegatedVerbs();                         // negated verbs, adjective merges
bool NamesFixedAuxiliaryPhrases();           // names, fixed phrases, auxiliary phrases
bool VerbFormsGenitiveJoins();               // verb forms, genitive joins, word repairs
bool ParticipleClausesHyphenCoordination();  // participle clauses, hyphen coordination, phrase joins
bool HeldVerbsArticlesPronouns();            // held verbs, articles, negation, pronoun agreement
bool PrepositionalNounsParticiples();        // prepositional nouns, participles, verb forms
bool WordFixesPossessivesYears();            // word-specific fixes, possessives, year numbers
bool NounMerges();                           // noun merges after genitives, participles, possessives
bool PrepositionPhrasesLastFixes();          // preposition phrases, infinitive clean-up, last fixes

// ---- Words of the stage's own ----

// A guard of a rule's own test that cannot fail (a code tail, an index
// test), checked first: the rule's reads of earlier slots are nested under
// it, so a read before the sentence's first slot never fires the rule.
inline bool Given(Tri t) { return t.is_true(); }

// "a when the test holds, else b": a failed test picks a.
inline Text Choose(Tri t, const Text& a, const Text& b) { return static_cast<bool>(t) ? a : b; }

// The code of the previous finished word: the last two characters of the
// history ("" at a sentence's first word).
inline Text LastCode() { return Right(ClassHistory, 2); }
// The last code is one of the codes of a blank-framed list (" 01 05 ").
inline Tri LastCodeIn(const char* list) { return InList(LastCode(), list); }
// The last code becomes `c` (the history keeps its length).
inline void ReplaceLastCode(const Text& c) { ClassHistory = Left(ClassHistory, Len(ClassHistory) - 2) + c; }

// x ends in "lla" or "llä" (the adessive).
inline Tri Adessive(const Text& x) { return EndsInOneOf(x, " lla ll\xE4 ", 3); }
// Writes the window of tags from TI + k on ("    " clears two slots).
inline void SetTagsFrom(int k, const Text& window) { MidSet(TargetTags, TargetIndex + k, Len(window), window); }
// Hands the word to the participle clause builder; true when it finished
// the word (the rule then leaves).
inline bool ClauseBuilt() {
  BuildParticipleClause(WordDoneFlag);
  return Holds(WordDoneFlag > 0);
}
// "capitalise": the source word's capitals on the current slot.
inline void Capitalise() { ApplySourceCapitalisation(); }

}  // namespace parlento::stage06
