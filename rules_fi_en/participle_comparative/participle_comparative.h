#pragma once
// Stage 10's sub-stage of the Finnish-to-English chain: participles in
// -va/-vä made adjectives, "to" before infinitives, copula and auxiliary
// agreement, comparatives merged into "than" phrases, the sentence's
// negation placed, genitive, prepositional and numeric merges, possessives
// from given names and word-specific repairs; with the small procedures its
// rules call (object pronouns as subjects, possession questions, name
// sequences, aspect adverbs).
//
// The frame's semantics, written once here:
// - A rule's outer test is evaluated whole (a failed read lets the block
//   run); its inner test runs only after the outer one held (Holds(outer)
//   && RULE(n, inner)).
// - finish: the done flag := 1 and the sub-stage returns, so stage 10
//   returns too (Finish, AppendAndFinish ...).
// - leave: the sub-stage returns with the done flag as it was, and stage 10
//   goes on with its own rules (return kLeave without Finish).
// - continue: the next rule.
// - Replace is every occurrence, also inside words (core Replace).
// The words every stage shares are in rules_fi_en/chain_helpers.h.
#include "core/dispatch.h"
#include "engine/procedures.h"
#include "rules_fi_en/chain_helpers.h"
#include "rules_fi_en/checked_blocks.h"
#include "rules_fi_en/slot_gates.h"
#include "rules_fi_en/word_tests.h"

namespace parlento::stage10sub {

using namespace fi_en;

// The done flag the sub-stage was handed (stage 10 hands WordDoneFlag, so
// a procedure that sets WordDoneFlag itself sets this one too).
inline Num* DoneFlag = &WordDoneFlag;
inline Num& Done() { return *DoneFlag; }

// The target slot of the sentence's first negation word (the first whole
// code "78"), 0 when there is none; worked out afresh at every entry. The
// analysis entry stage keeps a value of the same name of its own.
inline Num NegationSlot;

// The first position at which the two-digit code stands as a whole code
// (at an odd character, where a slot's code begins); 0 when it stands
// nowhere: "0978" holds no "97" and "8788" no "78".
inline Num WholeCodeAt(const char* c) { return WholeCodePosition(c); }

// ---- Gates (core/dispatch.h) ----

// The current target or source slot cannot be read: a rule that reads it
// fails there and its block runs, so its gate must open.
inline bool Unreadable() { return Misses(0) || SourceMisses(0); }
// The previous word's slots (TI - 2, SI - 2) cannot be read either.
inline bool BeforeUnreadable() { return Unreadable() || Misses(-2) || SourceMisses(-2); }
// A pending word stands / none does.
inline bool Pending() { return !PendingWord.str().empty(); }
inline bool PreviousPending() { return !PreviousPendingWord.str().empty(); }
// TI lies beyond the first word.
inline bool PastFirst() { return TargetIndex.value() > 2; }

// ---- How a rule ends ----

// finish: the done flag := 1, the sub-stage returns.
inline bool Finish() {
  Done() = 1;
  return kLeave;
}
inline bool AppendAndFinish(const Text& c) {
  AppendCode(c);
  return Finish();
}
// The source word's capitals, the code, finish.
inline bool CapitaliseAppendFinish(const Text& c) {
  ApplySourceCapitalisation();
  AppendCode(c);
  return Finish();
}
// The code, the tag at the current slot, finish.
inline bool TagAppendFinish(const Text& c, const Text& t) {
  AppendCode(c);
  SetTagR(0, t);
  return Finish();
}

// ---- Small words of the rules ----

// The whole code history is c.
inline Tri CodesAre(const char* c) { return ClassHistory == c; }
// The first character of x in upper case, the rest as it stands.
inline Text UpperFirst(const Text& x) { return UCase(Left(x, 1)) + Mid(x, 2); }
inline Text LowerFirst(const Text& x) { return LCase(Left(x, 1)) + Mid(x, 2); }
// "merge back": the previous slot takes the separator and the current word.
inline void MergeBack() { JoinBack(); }
// "drop the last code".
inline void DropLastCode() { DropCodes(1); }
// A source separator is exactly one blank.
inline Tri SingleBlank(const Text& s) { return s == " "; }
// Equal ignoring case.
inline Tri SameIgnoringCase(const Text& a, const Text& b) { return EqualsIgnoringCase(a, b); }

// "Helsingin asukas": " resident" goes from the previous slot, and
// " residents" too unless the previous source word is a form of "asua".
void DropResidentWord();

// The English possessives that a pending word may be.
inline constexpr const char* kPossessives = " my your our their his her its ";

// ---- The blocks, in running order ----
bool FirstRules();                        // 1-27: participles, genitive joins, "to" infinitives
bool ProgressiveInfinitiveAgreement();    // 28-51: progressives, infinitives, be agreement
bool ParticipleClausesWordFixesNames();   // 52-75: participle clauses, word fixes, name phrases
bool PossessivesGivenNamesInfinitives();  // 76-98: possessives, given names, last infinitives
bool ComparativesThan();                  // infinitives, copula agreement, "than" comparatives
bool NegationPlacementMerges();           // genitive and number merges, negation placement
bool GenitiveChainsPerfectNegation();     // genitive chains, perfect negation, coordination
bool GenitiveCommasPrepositionalMerges(); // genitive commas, verb agreement, prepositional merges
bool ToHaveArticlesOfPhrases();           // to-have genitives, articles, of-phrases
bool PerfectAuxiliariesCapitalised();     // infinitives, perfect auxiliaries, capitalised words
bool RelativeClausesPrepositionalClasses(); // relative clauses, word fixes, prepositional classes

// ---- Procedures the rules call ----
// "minut valittiin": the object pronoun before the verb becomes the subject
// ("me" gives "I was", and "I" in the present).
void ConvertObjectPronounToSubjectWas();
// "Mitä koiralla on?": "what does the dog have". Sets done when it
// rewrote the question.
void ConvertPossessionQuestionToDoHave(Num& done);
// A given name and the capitalised word after it ("Liisa Virtanen") in
// one slot, or the following word taken back. Sets done when it finished
// the word.
void JoinCapitalisedNameSequence(Num& done);

}  // namespace parlento::stage10sub
