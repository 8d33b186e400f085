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
#include "core/text_head.h"
#include "core/text_sentence.h"
#include "english/finishing.h"
#include "rules_fi_en/relative_slots.h"

namespace parlento {
void ApplyFiEnRulesStage08();  // TEMP until procedures.h declares it
void ApplyFiEnRulesStage09();  // TEMP
}  // namespace parlento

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

// The outer test of a nested rule: true when it held or failed.
inline bool Holds(Tri t) { return static_cast<bool>(t); }
// Plain checks of the word's own numbers, for gates.
inline bool Is(const Num& n, int v) { return n.value() == v; }
inline bool Below(const Num& n, int v) { return n.value() < v; }
inline bool Above(const Num& n, int v) { return n.value() > v; }

// The code occurs nowhere in the history (also across two codes).
inline Tri HistoryLacks(const char* c) { return !Contains(ClassHistory, c); }
inline Tri HistoryHas(const char* c) { return Contains(ClassHistory, c); }

// "finish NN": the source word's capitals, then the code, and the chain
// ends for the word.
inline bool Finish(const Text& codes) {
  ApplySourceCapitalisation();
  return AppendAndLeave(codes);
}
// "close NN": the code without the capitals.
inline bool Close(const Text& codes) { return AppendAndLeave(codes); }
// Appends the code, tags the current slot and ends the chain.
inline bool CloseTagged(const Text& codes, const Text& t) {
  AppendCode(codes);
  SetTagR(0, t);
  return kLeave;
}
// The capitals, the code and the tag.
inline bool FinishTagged(const Text& codes, const Text& t) {
  ApplySourceCapitalisation();
  return CloseTagged(codes, t);
}
// The previous slot takes the separator and the current word, and becomes
// the current slot (two statements).
inline void JoinBack() {
  Tr(-2) = Tr(-2) + Tr(-1) + Tr(0);
  TargetIndex = TargetIndex - 2;
}
// The slot k away lower-cases its first character ("In the house" gives
// "in the house").
inline void LowerFirst(int k) { Tr(k) = LCase(Left(Tr(k), 1)) + Mid(Tr(k), 2); }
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

// The last n characters of x, framed by blanks, stand in the list.
inline Tri EndsInOneOf(const Text& x, const Text& list, int n) { return InList(Right(x, n), list); }
// The last character of x is a digit; an empty x counts as one.
inline Tri EndsInDigit(const Text& x) { return CharIn(Right(x, 1), "0123456789"); }
// The tags of the slots from TI + k on, as one window ("prpp").
inline Tri TagsFrom(int k, const char* window) {
  return Mid(TargetTags, TargetIndex + k, static_cast<int>(std::char_traits<char>::length(window))) == window;
}
// x is a whole word of the modal list.
inline Tri IsModal(const Text& x) { return InList(x, " can could would should must cannot "); }
// x is a possessive determiner.
inline Tri IsPossessive(const Text& x) { return InList(x, " my your our their his her its "); }
// The source token is uninflected: typed as the form it was found under.
inline Tri TokenUninflected() { return Sr(0) == LookedUpForm; }
inline Tri TypedUninflected() { return TypedSourceWord == LookedUpForm; }
// word equals base followed by ending, compared without joining them.
inline Tri IsFormOf(const Text& word, const Text& base, const char* ending) {
  if (word.bad() || base.bad()) return Tri::Fail();
  const std::string& w = word.str();
  const std::string& b = base.str();
  const std::size_t n = std::char_traits<char>::length(ending);
  return w.size() == b.size() + n && w.compare(0, b.size(), b) == 0 && w.compare(b.size(), n, ending) == 0;
}

}  // namespace parlento::stage08
