#pragma once
// The eleventh stage of the Finnish-to-English rule chain: its frame, its
// rule blocks in running order, its two procedures and the words they are
// written in.
//
// The rules address slots relative to the current word (Tr(-2), Sr(2),
// codeR(-2), tagR(-2), G(-2): chain_helpers.h). A rule's test is evaluated
// whole, as the rule list reads, with one order kept throughout: where a
// rule bounds the current slot before it reads the slots below it (TI > 2,
// a tail of the code history, a whole history), the bound is tested first
// and the reads only when it holds, so that a read before the first slot
// cannot make a rule fire at the first word of a sentence. A read that no
// bound protects still fails and lets its block run, as the lists say.
//
// Each block returns kLeave when one of its rules finished the word (the
// stage returns and the twelfth stage is not called) and kGoOn when the
// next rule is to be tried.
#include "core/stage_memories.h"
#include "rules_fi_en/chain_helpers.h"
#include "rules_fi_en/checked_blocks.h"
#include "rules_fi_en/slot_gates.h"
#include "rules_fi_en/word_tests.h"

namespace parlento::stage11 {

using namespace fi_en;

// ---- Lists the rules test ----

inline constexpr const char* kPossessives = " my your our their his her its ";
inline constexpr const char* kSubjectPronouns = " i you we they he she it ";
inline constexpr const char* kQuestionWords = " what where when why how ";
inline constexpr const char* kAndOr = " and or ";

// ---- The blocks, in running order ----

bool OpeningRules();                  // hyphenated pairs, "sitten", do-questions, genitive phrases
bool FinalVerbsPassivesNumbers();     // a final verb after a genitive, passives, numbers, genitive merges
bool PronounsFixedWordsTenses();      // pronoun choice, fixed words, tense repairs
bool PluralsGenitivesTranslative();   // plural agreement, genitive merges, the translative
bool NumbersPluralsFirstMerges();     // numbers, plurals, possessives, first merges
bool PendingWordsGenitiveRewrites();  // pending words, genitive merges, word rewrites
bool ParticiplesJoinsAgreement();     // participle clauses, joins, pronouns, agreement
bool NamesParticiplesQuestions();     // genitive and name merges, participles, questions
bool CoordinationNumberMerges();      // repeated case endings, number merges, coordination
bool PrepositionalPerfects();         // prepositional phrases, "'s" genitives, perfect auxiliaries
bool ToHaveProgressives();            // "to have" forms, subject pronouns, progressives
bool PerfectsDeferredWords();         // perfects, deferred words, the last participle clauses

// ---- The stage's procedures ----

// "kissa ja koira": the word after "ja", "tai" or "vai" is translated ahead
// and joined into the current slot ("cat and dog"); two numbers around an
// absorbed word are joined into one slot instead ("5 and 6").
void JoinCoordinatedPair();
// "talon näkee" at the end of a sentence: the verb goes in front of the
// noun before it, with the pronoun or negation before the verb joined to
// it ("sees the house", "he sees the house", "does not see the house").
void ReorderFinalVerbPhrase();

// ---- Words of the blocks ----

// A rule of a table that differs from its neighbours in the codes the
// history ends with.
struct CodeTailRow {
  core::RuleSite site;
  const char* tail;
};

// Every occurrence of `find` in the slot becomes `repl` when the slot
// holds it ("why do you": "why have you").
inline void ReplaceWhereHeld(SlotRef<Text> slot, const char* find, const char* repl) {
  if (Holds(Contains(slot, find))) slot = Replace(slot, find, repl);
}
// The history holds the two-digit code as the code of a word (at an odd
// position), not straddling two codes ("0978" holds "78", "0978" searched
// as text also finds "97" + "8..." elsewhere).
inline Tri HistoryHasCode(const char* c) {
  const Num at = WholeCodePosition(c);
  if (at.bad()) return Tri::Fail();
  return at.value() > 0;
}
// "merge into the previous slot" and "drop the last code": the slot takes
// the separator and the current word, becomes the current slot, and the
// history loses the code it had (three statements).
inline void JoinBackDroppingCode() {
  JoinBack();
  DropCodes();
}

}  // namespace parlento::stage11
