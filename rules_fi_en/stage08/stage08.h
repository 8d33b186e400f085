#pragma once
// The eighth stage of the Finnish-to-English rule chain: its frame, its six
// rule blocks in running order, the procedure that fronts a subject before
// a copula phrase, and the words the rules are written in.
//
// Each block is a function that returns kLeave when one of its rules ended
// the chain for the word (finish, close or return) and kGoOn when the next
// block is to run. Slots are relative to the current word (Tr(-2), Sr(2),
// codeR(-2) ...; rules_fi_en/relative_slots.h). Tests are evaluated whole,
// as the rule tables read: a part that cannot be evaluated (a slot before
// the first) makes the whole test pass. A nested test ("if A, then if B")
// is written Holds(A) && RULE(name, B): B is only looked at when A passed.
// A plain C++ check in front of a rule (a "gate") only ever skips a rule
// whose other parts cannot fail, so it changes nothing but the time taken.
#include "rules_fi_en/chain_helpers.h"
#include "rules_fi_en/checked_blocks.h"
#include "rules_fi_en/slot_gates.h"
#include "rules_fi_en/word_tests.h"

namespace parlento::stage08 {

using namespace fi_en;

// Scratch values of one pass through the stage, empty on entry. A rule that
// reads one assigns it first, so none passes from one word to the next.
inline Num Pos;           // a position found in a text (of "78", "95", "03", a blank)
inline Num NextPos;       // a second position of "03" in the codes
inline Num Mark;          // a length or a 0/1 flag, set and read by one rule
inline Num NegPos;        // the position of the first "78" in the codes
inline Text ChosenWord;   // a word one step of a rule chooses and a later one writes
inline Text SourceTail;   // the last three letters of the source word

inline void ClearScratch() {
  Pos = 0;
  NextPos = 0;
  Mark = 0;
  NegPos = 0;
  ChosenWord = "";
  SourceTail = "";
}

// The blocks, in running order.
bool JoinsVerbFormsModals();            // joins, the first verb forms, negated be and modals
bool VerbFormsPossessionJoins();        // verb forms, possession with has, noun-phrase joins
bool GenitiveChainsNumeralsNegation();  // "of the" chains, numerals, agreement, negation
bool VerbAgreementPhraseMerges();       // -s forms, infinitives, perfects, phrase merges
bool VerbEndingsPronouns();             // verb endings, pronouns, word fixes
bool NounPhrasesNumbers();              // noun phrases, numbers; the word then goes to stage 9

// "talo on iso": the current noun in front of the "is ..." phrase before
// it, which agrees with it; the merged slot is coded "88" and becomes the
// current slot. Sets done to 1 when it did so.
void FrontSubjectBeforeCopula(Num& done);

// ---- Words the rules are written in ----


// The code occurs somewhere in the history (also across two codes).
inline Tri HistoryHas(const char* c) { return Contains(ClassHistory, c); }

// "finish NN, tag tt": the source word's capitals, the code and the tag,
// and the chain ends for the word.
inline bool CapitaliseFinishTagged(const Text& codes, const Text& t) {
  ApplySourceCapitalisation();
  return FinishTagged(codes, t);
}
// The slot k away lower-cases its first character ("In the house" gives
// "in the house").
inline void LowerFirst(int k) { Tr(k) = LCase(Left(Tr(k), 1)) + Mid(Tr(k), 2); }
// "Matin talo": the head noun in front of the genitive before it, in the
// genitive's slot ("house of the Matti"), which becomes the current slot,
// absorbed, untagged and no longer a genitive; `lead` opens it ("the ").
inline bool FrontHeadBeforeGenitive(const Text& lead) {
  ApplySourceCapitalisation();
  Tr(-2) = lead + Tr(0) + " of the " + Tr(-2);
  TargetIndex = TargetIndex - 2;
  G(0) = 0;
  SetCodeR(0, "88");
  SetTagR(0, "  ");
  return kLeave;
}
// The first character of the slot k away is overwritten (Mid(T(k), 1, 1)
// := c); an empty slot stays as it is.
inline void SetFirstCharacter(int k, const Text& c) {
  Text s;
  s = Tr(k);
  MidSet(s, 1, 1, c);
  Tr(k) = s;
}
// A new slot after the current one: a one-blank separator, then `word` in
// the slot after it, which becomes the current slot (four statements).
inline void SplitOff(const Text& word) {
  TargetIndex = TargetIndex + 1;
  Tr(0) = " ";
  TargetIndex = TargetIndex + 1;
  Tr(0) = word;
}

// Runs StripArticleAndToBe and tells whether it finished the word itself
// (its code appended, the done flag set by this call). When it did not, the
// done flag is left as it was before the call.
inline bool StripFinishesWord() {
  Num before;
  before = WordDoneFlag;
  WordDoneFlag = 0;
  StripArticleAndToBe();
  if (WordDoneFlag.value() > 0) return true;
  WordDoneFlag = before;
  return false;
}

// x is a whole word of the modal list.
inline Tri IsModal(const Text& x) { return InList(x, " can could would should must cannot "); }
// x is a possessive determiner.
inline Tri IsPossessive(const Text& x) { return InList(x, " my your our their his her its "); }
// The typed word is the form it was found under.
inline Tri TypedUninflected() { return TypedSourceWord == LookedUpForm; }

}  // namespace parlento::stage08
