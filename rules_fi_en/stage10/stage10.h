#pragma once
// The tenth stage of the Finnish-to-English rule chain: its frame, its rule
// blocks in running order, the five rewrites single rules hand work to, and
// the words they are written in.
//
// Slots are written as the rule lists read them: T(TI - 2) is the word
// before the current one, T(TI - 1) the separator between them, S(SI + 2)
// the next source word, code(TI - 2), tag(TI - 2) and gen(TI - 2) the code,
// tag and genitive flag of the word before; each is read when its test or
// statement runs, so after a rule moves TI the next one sees the moved
// slots.
//
// Tests are made one by one in the order the rule gives them (WHEN below):
// the first that does not hold ends the rule and the later ones are not
// made, so "TI > 2" before a test of T(TI - 2) keeps that read from being
// made at the first word. A test that cannot be made (a slot before the
// first, a position before 1) lets the rule's actions run at once, without
// the tests after it. Every statement is on its own: one that fails is
// skipped and the next runs.
#include "core/cp1252.h"
#include "core/dispatch.h"
#include "core/state.h"
#include "engine/procedures.h"
#include "rules_fi_en/chain_helpers.h"
#include "rules_fi_en/checked_blocks.h"
#include "rules_fi_en/slot_gates.h"
#include "rules_fi_en/word_tests.h"

namespace parlento::stage10 {

using namespace fi_en;

inline Num& TI = TargetIndex;
inline Num& SI = SourceIndex;

// ---- Tests made one by one ----

namespace seq {
// Whether the test that ended the current chain could not be made.
inline bool failed = false;
inline bool Begin() {
  failed = false;
  return true;
}
// One test of the chain: true goes on to the next test; false ends the
// chain; a test that cannot be made ends it too and marks the chain failed.
[[gnu::always_inline]] inline bool Step(Tri t) {
  if (t.failed()) {
    failed = true;
    return false;
  }
  return t.is_true();
}
// The rule's verdict: every test held (true), or one could not be made
// (failed: the actions run), or one did not hold (false).
[[gnu::always_inline]] inline Tri End(bool held) {
  if (held) return Tri(true);
  return failed ? Tri::Fail() : Tri(false);
}
}  // namespace seq

#define S10_Q(x) ::parlento::stage10::seq::Step(x)
#define S10_E1(a) S10_Q(a)
#define S10_E2(a, ...) S10_Q(a) && S10_E1(__VA_ARGS__)
#define S10_E3(a, ...) S10_Q(a) && S10_E2(__VA_ARGS__)
#define S10_E4(a, ...) S10_Q(a) && S10_E3(__VA_ARGS__)
#define S10_E5(a, ...) S10_Q(a) && S10_E4(__VA_ARGS__)
#define S10_E6(a, ...) S10_Q(a) && S10_E5(__VA_ARGS__)
#define S10_E7(a, ...) S10_Q(a) && S10_E6(__VA_ARGS__)
#define S10_E8(a, ...) S10_Q(a) && S10_E7(__VA_ARGS__)
#define S10_E9(a, ...) S10_Q(a) && S10_E8(__VA_ARGS__)
#define S10_E10(a, ...) S10_Q(a) && S10_E9(__VA_ARGS__)
#define S10_E11(a, ...) S10_Q(a) && S10_E10(__VA_ARGS__)
#define S10_E12(a, ...) S10_Q(a) && S10_E11(__VA_ARGS__)
#define S10_PICK(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, NAME, ...) NAME
#define S10_EACH(...)                                                                                        \
  S10_PICK(__VA_ARGS__, S10_E12, S10_E11, S10_E10, S10_E9, S10_E8, S10_E7, S10_E6, S10_E5, S10_E4, S10_E3, \
           S10_E2, S10_E1)                                                                                   \
  (__VA_ARGS__)
// A rule's tests in the order they are made: WHEN(CodesEndWith("01"),
// WordClass < 3, T(TI - 2) == "x"). The result goes into RULE or GATED.
#define WHEN(...) ::parlento::stage10::seq::End(::parlento::stage10::seq::Begin() && S10_EACH(__VA_ARGS__))

// ---- Words of the rules ----

// "merge back": the slot before takes the separator and the current word,
// and becomes the current slot.
inline void MergeBack() { JoinBack(); }
// "the code at slot i := c" and "the tag at slot i := t".
inline void CodeAt(const Num& i, const char* c) { SetCode(i, c); }
inline void TagAt(const Num& i, const char* t) { SetTag(i, t); }
// "append c; leave the stage".
inline bool Finish(const char* c) { return AppendAndLeave(c); }
// "append c; the tag at slot TI := t; leave the stage".
inline bool FinishWithTag(const char* c, const char* t) {
  AppendCode(c);
  SetTag(TI, t);
  return kLeave;
}
// "X ends with one of the entries of list" over its last n characters.
inline Tri LastIn(const Text& x, int n, const char* list) { return InList(Right(x, n), list); }
// Where a code first stands in the history (a plain text search, so it may
// straddle two codes); 0 when it stands nowhere.
inline Num FirstCode(const char* c) { return InStr(ClassHistory, c); }
// The slot of the first negation: where the first whole code "78" stands
// in the history (a code ending in 7 before one beginning with 8 is no
// negation); 0 when there is none.
inline Num NegationSlot() { return WholeNegationPosition(); }
// "every x in X becomes y" where the rule tested x at the start (or the
// end) of X: only that occurrence changes, so a word that holds x inside it
// ("this", "island") or a second x further on stays as it is.
inline Text ReplaceLeading(const Text& x, const char* find, const char* repl) {
  if (Holds(BeginsWith(x, find))) return Text(repl) + Mid(x, Len(Text(find)) + 1);
  return x;
}
inline Text ReplaceTrailing(const Text& x, const char* find, const char* repl) {
  if (Holds(EndsWith(x, find))) return Left(x, Len(x) - Len(Text(find))) + repl;
  return x;
}
// "split": the current word's result spread over two word slots; the
// first keeps `first`, the second, after a separator slot, is `second`.
inline void SplitInto(const char* first, const char* second) {
  T(TI) = first;
  TI = TI + 1;
  T(TI) = " ";
  TI = TI + 1;
  T(TI) = second;
}

// A gate word: the current target word, lower-cased, is `lower` (or
// cannot be read).
inline bool WordIsLower(std::string_view lower) {
  const std::string* t = core::CurrentTarget();
  if (!t) return true;
  if (t->size() != lower.size()) return false;
  for (std::size_t i = 0; i < lower.size(); ++i)
    if (cp1252::Lower(static_cast<unsigned char>((*t)[i])) != static_cast<unsigned char>(lower[i])) return false;
  return true;
}

// ---- The blocks, in running order ----

bool CommaJoinsParticiples();           // comma joins, word repairs, participle clauses, to-infinitives
bool GenitivePhrasesPerfectsAdverbs();  // genitive phrases, perfect auxiliaries, -ly adverbs
bool GenitiveMergesInfinitivesWhen();   // genitive merges, infinitives, when-clauses, gloss repairs
bool NameMergesNegatedPerfects();       // name and genitive merges, negated perfects, agreement
bool BeAgreementWordFinishing();        // be agreement, genitive merges, word finishing
bool NegationPassivePast();             // negation, the passive past, word repairs
// (the sub-stage runs here)
bool NamesPerfectParticiplesQuantities();  // names, perfect participles, quantity phrases (yields once)
bool ModifierMergesGenitiveCodes();        // modifier merges, agreement repairs, genitive codes
bool CoordinationMergesNegation();         // genitive and coordination merges, negation, agreement

// ---- The rewrites single rules hand work to ----

// "kanssa heidän": the word joined into a slot opening with the same
// preposition when the pending word ends in a possessive ("with their").
void MergePossessivePhrase(Num& done);
// "why do you" before a perfect gives "why have you", two, four and six
// slots back.
void RewriteAuxiliariesToPerfect();
// "ei tule": the negation slot takes the auxiliary and "not".
void BuildNegatedAuxiliary(Num& done);
// "Talossa Matin ovi": "the door of the Matti in the house" in slot 1.
void ReorderInitialGenitivePhrase(Num& done);
// "juoksee nopeasti": "quickly runs", "is quickly going".
void PlaceMannerAdverb(Num& done);

// The organisation whose genitive is its name followed by "n", a name that
// is also a common Finnish adjective.
inline constexpr const char* kOrganisation = "Vihre\xE4";

}  // namespace parlento::stage10
