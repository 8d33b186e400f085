#pragma once
// The last four rule blocks of the third stage and the coordination
// procedure one of them calls, with the small words they are written in.
//
// Each block returns kLeave when one of its rules finished the word and
// kGoOn when the next block is to run. Tests are evaluated whole, as the
// rule tables read; a plain C++ test in front of a rule (a "gate") only
// ever skips a rule whose other parts cannot fail.
#include "core/text_head.h"
#include "core/text_sentence.h"
#include "english/finishing.h"
#include "rules_fi_en/relative_slots.h"

namespace parlento::stage03 {

using namespace fi_en;

// The slot of the first negation ("78") in ClassHistory, taken by the
// blocks that need it; 0 at the start of every pass through the stage.
inline Num NegationPosition;

// "talo ja auto": nouns and phrases joined by "and" and "or". Works on
// WordDoneFlag, which becomes 1 when the word is finished.
void AppendConjunctionToNoun();

// The blocks, in running order.
bool ModalsAgreementArticles();      // modals, agreement, infinitives, first mentions
bool NegatedVerbsPossessiveJoins();  // negated verbs, possessive joins, word fixes
bool ProgressivePerfectGenitives();  // progressives, perfect auxiliaries, genitive joins
bool GenitiveMergesParticiples();    // genitive merges, participle clauses, negated verbs

// ---- Small words of the rules. ----

// The outer test of a rule whose inner tests are nested under it: true
// when it held or failed (a failed test lets its block run).
inline bool Holds(Tri t) { return static_cast<bool>(t); }
// Plain checks of numbers that are never bad, for gates.
inline bool Is(const Num& n, int v) { return n.value() == v; }
inline bool Below(const Num& n, int v) { return n.value() < v; }
inline bool Above(const Num& n, int v) { return n.value() > v; }

// "append NN and leave"; with a tag for the current slot.
inline bool Finish(const char* codes) { return AppendAndLeave(codes); }
inline bool FinishTagged(const char* codes, const char* t) {
  AppendCode(codes);
  SetTagR(0, t);
  return kLeave;
}
// "finish with NN": the source word's capitals, then the code.
inline bool CapitaliseAndFinish(const char* codes) {
  ApplySourceCapitalisation();
  return AppendAndLeave(codes);
}

// "join back": the slot before takes the separator and the current word,
// and becomes the current slot (two statements).
inline void JoinBack() {
  Tr(-2) = Tr(-2) + Tr(-1) + Tr(0);
  TargetIndex = TargetIndex - 2;
}

// The word is uninflected: typed as the form it was found under.
inline Tri WordUninflected() { return CasedSourceWord == LookedUpForm; }
// The source token is uninflected.
inline Tri TokenUninflected() { return Sr(0) == LookedUpForm; }
// No "78" anywhere in the history (also across two codes).
inline Tri NoNegationSoFar() { return !Contains(ClassHistory, "78"); }
// The last character of x is a digit; an empty x counts as one.
inline Tri EndsInDigit(const Text& x) { return CharIn(Right(x, 1), "0123456789"); }
// The tags of the slots from TI + k on, as one window ("pr  ").
inline Tri TagsFrom(int k, const char* window) {
  return Mid(TargetTags, TargetIndex + k, static_cast<int>(std::char_traits<char>::length(window))) == window;
}
// word equals base followed by ending ("talota" is "talo" & "ta"),
// compared without building the joined text.
inline Tri IsFormOf(const Text& word, const Text& base, const char* ending) {
  if (word.bad() || base.bad()) return Tri::Fail();
  const std::string& w = word.str();
  const std::string& b = base.str();
  const std::size_t n = std::char_traits<char>::length(ending);
  return w.size() == b.size() + n && w.compare(0, b.size(), b) == 0 && w.compare(b.size(), n, ending) == 0;
}
// The source word ends in a doubled vowel ("tulee", "menää"); capitals do
// not count.
inline Tri EndsInDoubleVowel() { return InList(Right(CasedSourceWord, 2), " aa ee ii oo uu \xE4\xE4 \xF6\xF6 yy "); }
// The first character of slot k made upper case in place; an empty slot
// fails and stays as it is.
inline void CapitaliseFirst(SlotRef<Text> slot) {
  Text word;
  word = slot;
  MidSet(word, 1, 1, UCase(Left(word, 1)));
  slot = word;
}

// Every "he " that opens s or follows a blank becomes "she " ("he saw
// the dog" gives "she saw the dog"; the "he " of "the " stays).
Text SheForHe(const Text& s);

}  // namespace parlento::stage03
