#pragma once
// The thirteenth stage of the Finnish-to-English rule chain: its frame, its
// rule blocks in running order, its two procedures (the "being" merge and
// the joining of a second conjunct) and the words they are written in.
//
// Notation: slots relative to the current word (Tr(-2), Sr(2), codeR(-2),
// tagR(-2), G(-2) from chain_helpers.h), with T(n) and S(n) for the few
// fixed slots (T(1), S(SourceTokenCount - 1)). Tests are evaluated whole: a
// part that fails makes the whole test pass and its block run; a read past
// the end of a text gives "" and does not fail. "finish NN" appends the
// code and leaves; "leave" leaves without one. Replacing is plain: every
// occurrence, inside words too.
#include "core/state.h"
#include "engine/procedures.h"
#include "rules_fi_en/chain_helpers.h"
#include "rules_fi_en/checked_blocks.h"
#include "rules_fi_en/slot_gates.h"
#include "rules_fi_en/word_tests.h"

namespace parlento::stage13 {

using namespace fi_en;

inline Num& TI = TargetIndex;
inline Num& SI = SourceIndex;
inline Text& H = ClassHistory;

// ---- Endings ----

// "finish NN": the code, then leave (the capitals only where a rule asks).
inline bool Finish(const char* codes) { return AppendAndLeave(Text(codes)); }
// "capitalise, finish NN".
inline bool CapFinish(const char* codes) { return CapitaliseAndFinish(Text(codes)); }

// ---- Tests ----

// x lower-cased stands in the blank-framed list.
inline Tri LowerIn(const Text& x, const char* list) { return LCaseIn(x, list); }
inline Tri LowerIn(const Text& x, const Text& list) { return LCaseIn(x, list); }
// The last n characters of the source word stand in the list.
inline Tri SourceEndsIn(int n, const char* list) { return InList(Right(Sr(0), n), list); }
inline Tri SourceEndsIn(int n, const Text& list) { return InList(Right(Sr(0), n), list); }

// The current target word, lower-cased, holds `part` (a lower-case
// literal); true when the word cannot be read. A gate for tests on
// LCase(Tr(0)).
bool WordHoldsFolded(std::string_view part);
// The current target word, lower-cased, is `word`; true when it cannot be
// read.
bool WordIsFolded(std::string_view word);

// Where the sentence's first negation stands: the position of the first
// whole code "78" in H (a word's place), 0 when there is none. A 7 that
// ends one code and an 8 that begins the next are no negation.
Num NegationAt();

// Every "he " of s that opens it or follows a blank becomes `pronoun` & " "
// ("he saw the dog" gives "she saw the dog"; the "he " of "the " stays).
Text PronounForHe(const Text& s, const char* pronoun);

// ---- Joins ----

// The possessive mark between a genitive and its noun: "'" after a plural
// subject, else "'s".
inline Text PossessiveMark() { return Holds(PluralSubject > 0) ? Text("'") : Text("'s"); }
// "H without its last two characters".
inline void DropLastCode() { DropCodes(1); }

// ---- The stage's own state ----
// NumeralSourceIndex (sentence state) and CurrentGenitiveFlag
// (translation state) live in core/state.h.

// ---- Procedures the rules call ----

// "olevan tehty": a "being" participle phrase merged with the word before
// it; done > 0 when it finished the word.
void MergeBeingParticiple(Num& done);
// "Poika syö ja juo": the next conjunct after "ja" joined into the current
// slot, its class in WordClass.
void JoinNextConjunct();

// ---- The blocks, in running order ----

bool GenitiveMergesAgreement();       // genitive merges, names, agreement, perfect negatives
bool CapitalisedNounsVerbPairs();     // capitalised nouns, "ja" verb pairs, slot merges
bool PastFormsReflexives();           // past forms, reflexives, held-back verbs, genitive joins
bool BeingPhrasesPerfects();          // "being" phrases, perfects, translatives, genitive nouns
bool PossessiveJoinsNegatedModals();  // possessive and held-back joins, numerals, negated modals
bool CopulaCoordinationNumerals();    // copula phrases, coordination, years, numerals
bool NounPhrasesArticles();           // noun phrases, articles, the perfect after "have"
bool ArticlesAfterBe();               // articles after be, held-back verbs, to-be merges, agents
bool DatesPossessionNames();          // dates, fixed words, possession sentences, names
bool QuestionsAgreement();            // genitive merges, questions, agreement, number words
bool PerfectNegativeForms();          // perfect and negative forms, genitive merges, first noun
bool WordRewrites();                  // word rewrites, adverb and genitive merges, perfects
bool CoordinationModals();            // coordination, modals, numerals, pending prepositions
bool DoQuestionsPerfects();           // possessive joins, do-questions, perfect auxiliaries

}  // namespace parlento::stage13
