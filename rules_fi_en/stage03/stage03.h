#pragma once
// The third stage of the Finnish-to-English rule chain: its frame, its
// eight rule blocks in running order and the words they are written in.
//
// Each block is a function that returns kLeave when one of its rules
// finished the word (with or without appending a code) and kGoOn when the
// next block is to run. The rules address slots relative to the current
// word (Tr(-2), Sr(2), codeR(-2) ...; rules_fi_en/relative_slots.h). Their
// tests are evaluated whole, as the rule tables read; a plain C++ test in
// front of a rule (a "gate") only ever skips a rule whose other parts
// cannot fail, so it changes nothing but the time taken.
#include "core/text_head.h"
#include "core/text_sentence.h"
#include "english/finishing.h"
#include "rules_fi_en/relative_slots.h"

namespace parlento::stage03 {

using namespace fi_en;

// Scratch value of one pass through the stage: the position of the first
// negation code "78" in ClassHistory (a plain text search, so it may
// straddle two codes). Since the code of slot i stands at character i it
// is the slot of the negative verb. 0 on entry; the blocks that use it set
// it afresh.
inline Num NegationPosition;

// The blocks, in running order.
bool NegatedPerfectsNumeralsClock();      // negated perfects, numerals, clock times
bool GenitivesPostpositionsModalsHave();  // genitive phrases, postpositions, have-clauses
bool InfinitivesNamesMerges();            // infinitives, names, phrase merges
bool NumberPhrasesCoordination();         // number phrases, coordination, prepositional nouns
bool ModalsAgreementArticles();           // modals, agreement, first-mention articles
bool NegatedVerbsPossessiveJoins();       // negated verbs, possessive joins, word fixes
bool ProgressivePerfectGenitives();       // progressive and perfect verbs, genitive joins
bool GenitiveMergesParticiples();         // genitive merges, participle clauses

// "kissat ja koirat": the noun joined to the "and" or "or" before it.
void AppendConjunctionToNoun();

// ---- Words the rules are written in ----

// The outer test of a rule whose inner test is nested under it: true when
// it held or failed (a failed test lets its block run).
inline bool Holds(Tri t) { return static_cast<bool>(t); }
// Plain checks of the word's own numbers, for gates.
inline bool Is(const Num& n, int v) { return n.value() == v; }
inline bool Below(const Num& n, int v) { return n.value() < v; }
inline bool Above(const Num& n, int v) { return n.value() > v; }

// The code occurs nowhere in the history (also across two codes).
inline Tri HistoryLacks(const char* c) { return !Contains(ClassHistory, c); }

// "finish with NN": the source word's capitals first, then the code.
inline bool CapitaliseAndFinish(const Text& codes) {
  ApplySourceCapitalisation();
  return AppendAndLeave(codes);
}
// Appends the code, tags the current slot and leaves.
inline bool FinishTagged(const Text& codes, const Text& t) {
  AppendCode(codes);
  SetTagR(0, t);
  return kLeave;
}
// "join back": the previous slot takes the separator and the current word,
// and becomes the current slot (two statements).
inline void JoinBack() {
  Tr(-2) = Tr(-2) + Tr(-1) + Tr(0);
  TargetIndex = TargetIndex - 2;
}
// The current word joins the slot before with a blank (two statements).
inline void MergeIntoPrevious() {
  Tr(-2) = Tr(-2) + " " + Tr(0);
  TargetIndex = TargetIndex - 2;
}

// The last n characters of x, framed by blanks, stand in the list.
inline Tri EndsInOneOf(const Text& x, const Text& list, int n) { return InList(Right(x, n), list); }
// The last character of x is a digit; an empty x counts as one.
inline Tri EndsInDigit(const Text& x) { return CharIn(Right(x, 1), "0123456789"); }
// The tags of the slots from TI + k on, as one window ("prpp").
inline Tri TagsFrom(int k, const char* window) {
  return Mid(TargetTags, TargetIndex + k, static_cast<int>(std::char_traits<char>::length(window))) == window;
}

// ---- Words of the later blocks ----

// The word is uninflected: typed as the form it was found under.
inline Tri WordUninflected() { return CasedSourceWord == LookedUpForm; }
// The source token is uninflected.
inline Tri TokenUninflected() { return Sr(0) == LookedUpForm; }
// word equals base followed by ending ("maata" is "maa" & "ta"), compared
// without building the joined text.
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
// Every "he " that opens s or follows a blank becomes "she " ("he saw
// the dog" gives "she saw the dog"; the "he " of "the " stays).
Text SheForHe(const Text& s);

}  // namespace parlento::stage03
