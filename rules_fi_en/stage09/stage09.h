#pragma once
// The ninth stage of the Finnish-to-English rule chain: its frame, its rule
// runs in running order and the words they are written in.
//
// The rules of this stage address slots by absolute index with the
// arithmetic written out, as the rule lists read: T(TI - 2) is the word
// before the current one, T(TI - 1) the separator between them, S(SI + 2)
// the next source word, Code(TI - 2), Tag(TI - 2) and G(TI - 2) the code,
// tag and genitive flag of the word before. Every read is made when the
// test or statement runs, so after a rule moves TI the next one sees the
// moved slots.
//
// Tests are joined with the Tri operators and evaluated whole: a part that
// fails makes the whole test pass. One exception, kept in the accessors
// below: a read of a slot before the sentence's first word (a negative
// index, T(TI - 2) at TI = 1) reads as no word at all ("", no code, no tag,
// flag 0) instead of failing, so that the first word of a sentence is not
// merged into a slot that does not exist or robbed of its code by a rule
// meant for the words after it. Writes there change nothing, as before.
//
// Each run is a function that returns kLeave when one of its rules left
// the stage (with or without appending a code) and kGoOn when the next run
// is to go on. A plain C++ test in front of a rule (a gate) only skips a
// rule whose test cannot hold; it changes nothing but the time taken.
#include "core/state.h"
#include "engine/procedures.h"
#include "rules_fi_en/chain_helpers.h"
#include "rules_fi_en/checked_blocks.h"
#include "rules_fi_en/slot_gates.h"
#include "rules_fi_en/word_tests.h"

namespace parlento::stage09 {

using namespace fi_en;

// ---- The stage's notation ----

inline Num& TI = TargetIndex;
inline Num& SI = SourceIndex;
inline Text& H = ClassHistory;

namespace detail {
// Where a read before the first slot lands: emptied at every such access.
inline Text before_first_text;
inline Num before_first_flag;
inline bool BeforeFirst(const Num& i) { return !i.bad() && i.Int() < 0; }
}  // namespace detail

// T(i), S(i), G(i): the target and source slots and the genitive flags.
// Objects, not functions, so that they stand in for the core's accessors
// inside this stage without an ambiguous call.
struct TargetSlots {
  SlotRef<Text> operator()(const Num& i) const {
    if (detail::BeforeFirst(i)) {
      detail::before_first_text = "";
      return SlotRef<Text>(&detail::before_first_text);
    }
    return TargetTokens(i);
  }
};
struct SourceSlots {
  SlotRef<Text> operator()(const Num& i) const {
    if (detail::BeforeFirst(i)) {
      detail::before_first_text = "";
      return SlotRef<Text>(&detail::before_first_text);
    }
    return SourceTokens(i);
  }
};
struct GenitiveSlots {
  SlotRef<Num> operator()(const Num& i) const {
    if (detail::BeforeFirst(i)) {
      detail::before_first_flag = 0;
      return SlotRef<Num>(&detail::before_first_flag);
    }
    return GenitiveFlags(i);
  }
};
inline constexpr TargetSlots T{};
inline constexpr SourceSlots S{};
inline constexpr GenitiveSlots G{};

// The code and the tag of slot i (Mid(H, i, 2), Mid(TargetTags, i, 2)); ""
// before the first slot.
inline Text Code(const Num& i) { return detail::BeforeFirst(i) ? Text() : parlento::code(i); }
inline Text Tag(const Num& i) { return detail::BeforeFirst(i) ? Text() : parlento::tag(i); }
// The tags of n / 2 slots from slot i on as one window ("g1Nu" for slots
// i and i + 2); "" when it begins before the first slot.
inline Text Tags(const Num& i, int n) { return detail::BeforeFirst(i) ? Text() : Mid(TargetTags, i, n); }

// ---- Tests the rules are written in ----

// "Right(H, n) is c".
inline Tri Last(const char* codes) { return CodesEndWith(codes); }
// "H does not hold c" (a plain search: it may straddle two codes).
inline Tri Lacks(const char* c) { return !Contains(H, c); }
// Where the sentence's first negation stands: the position of the first
// whole code "78" (a word's place), 0 when there is none. A 7 that ends one
// code and an 8 that begins the next are no negation.
Num NegationAt();
// "H does not hold 78", and its opposite, by whole codes.
inline Tri NoNegation() { return NegationAt() == 0; }
inline Tri HasNegation() { return NegationAt() > 0; }
// The position of the first "95" in H, 0 when there is none (a plain
// search, so it may be an even position between two codes).
inline Num FirstAuxiliary() { return InStr(H, "95"); }
// The capital test: x begins with a capital, a digit or a sign, or is
// empty; and its twin for lower case.
inline Tri Capital(const Text& x) { return BeginsWithCapital(x); }
inline Tri Small(const Text& x) { return BeginsWithSmall(x); }

// x with its first character in upper or lower case.
inline Text FirstUpper(const Text& x) { return UCase(Left(x, 1)) + Mid(x, 2); }
inline Text FirstLower(const Text& x) { return LCase(Left(x, 1)) + Mid(x, 2); }

// x with its first `find` replaced by `repl` (x itself when there is none).
Text ReplaceFirst(const Text& x, const Text& find, const Text& repl);

// ---- Endings ----

// "close NN": the code, then leave.
inline bool Close(const char* codes) {
  AppendCode(Text(codes));
  return kLeave;
}
// "finish NN": the source word's capitals, the code, then leave.
inline bool Finish(const char* codes) {
  ApplySourceCapitalisation();
  AppendCode(Text(codes));
  return kLeave;
}
// A merge: T(TI - 2) := T(TI - 2) & T(TI - 1) & T(TI); TI -= 2.
inline void Merge() {
  T(TI - 2) = T(TI - 2) + T(TI - 1) + T(TI);
  TI = TI - 2;
}
// Every " is " / " are " / " am " of x becomes " has " / " have " /
// " have ", in this order, each only where held.
void PerfectAuxiliaries(SlotRef<Text> x);

// ---- The stage's value passed between runs ----

// 1 when the current word is "zero" or a number word; set by the last rule
// of the agreement run, read by the first rule of the next.
inline Num NumberWordFlag;

// ---- The runs, in running order ----

bool Shortcuts();                         // complete words, negations, plain nouns, pasts, articles
bool InfinitivesJoinsNegatedPerfects();   // to-infinitives, -nsa, joins, negated perfects, names
bool AuxiliariesGenitivesQuestions();     // "to have", genitive merges, question words, "part of"
bool NumeralsModalsParticiples();         // numerals, modal verbs, "of the", articles, clauses
bool PhraseMergesAgesAgreement();         // merges, "aged", pronoun subjects, agreement
bool NumberMergesVerbClosesIng();         // number merges, verb closes, "is getting", -ing
bool AdjectivesAdverbsNames();            // adjective closes, -sti adverbs, names
bool FutureNumeralsAdverbPlacement();     // "will be", "'s", adverb placement
bool InfinitivesModalsWordSenses();       // modals, perfects, sense fixes
bool GenitivesPendingNegatedAuxiliaries();// -s forms, pending words, pluperfect, negation
bool NumbersGenderTimes();                // joined numbers, gender, "at about"

}  // namespace parlento::stage09
