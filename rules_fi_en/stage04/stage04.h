#pragma once
// The fourth stage of the Finnish-to-English rule chain: its frame, its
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

namespace parlento::stage04 {

using namespace fi_en;

// Scratch values of one pass through the stage, empty on entry. A rule
// that reads one sets it first, so none passes from block to block.
inline Num ScratchFlag;      // a flag a rule sets and then tests
inline Num FoundPosition;    // a position found by a search
inline Text ScratchWord;     // a word a rule chooses and then uses
inline Text ArticleWord;     // the article chosen for a slot

// Empties the scratch values (the stage's entry).
inline void ClearScratch() {
  ScratchFlag = 0;
  FoundPosition = 0;
  ScratchWord = "";
  ArticleWord = "";
}

// The blocks, in running order.
bool PendingWordsPerfectsWordOrder();         // pending words, perfect auxiliaries, genitive merges, word order
bool WordFixesQuantitiesGivenNames();         // word fixes, genitive and quantity phrases, given names
bool GenitivesArticlesPerfectsQuantities();   // genitives, articles, perfect repairs, quantities
bool GenitiveMergesCoordinationVerbPhrases(); // genitive merges, split coordination, verb-phrase repairs
bool GenitiveJoinsPassivesWordFixes();        // genitive joins, passives, word fixes
bool PostpositionsNumeralsVerbForms();        // postpositions, numeral joins, verb forms, word fixes
bool NegationPronounsNumeralsParticiples();   // negation split, pronouns, corrections, numerals, participles
bool MergesCoordinationArticlesAgreement();   // merges, coordination, articles, agreement

// "uudella autollaan": the preposition and possessive of the phrase in
// the current slot go in front of the modifier before it, and the two
// join ("with new" + "with his car" give "with his new car"). Sets done
// to 1 when it joined them.
void MovePossessiveBeforeModifier(Num& done);

// ---- Words the rules are written in ----

// The outer test of a rule whose inner test is nested under it: true when
// it held or failed (a failed test lets its block run).
inline bool Holds(Tri t) { return static_cast<bool>(t); }
// Plain checks of the word's own numbers, for gates.
inline bool Is(const Num& n, int v) { return n.value() == v; }
inline bool Below(const Num& n, int v) { return n.value() < v; }
inline bool Above(const Num& n, int v) { return n.value() > v; }
inline bool Empty(const Text& t) { return t.str().empty(); }

// "finish NN, tag tt": appends the code, tags the current slot and leaves.
inline bool FinishTagged(const Text& codes, const Text& t) {
  AppendCode(codes);
  SetTagR(0, t);
  return kLeave;
}
// The source word's capitals, then "finish NN, tag tt".
inline bool CapitaliseAndFinishTagged(const Text& codes, const Text& t) {
  ApplySourceCapitalisation();
  return FinishTagged(codes, t);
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
// The previous slot becomes `text` and the current slot (two statements).
inline void StepBackWith(const Text& text) {
  Tr(-2) = text;
  TargetIndex = TargetIndex - 2;
}

// "replace the leading a with b in x", where the rule has seen x begin
// with a: the first characters go, the rest stays as it was.
inline Text WithLeading(const Text& x, const char* a, const Text& b) {
  return b + Mid(x, static_cast<int>(std::char_traits<char>::length(a)) + 1);
}
// "remove the trailing a from x", where the rule has seen x end with a.
inline Text WithoutTrailing(const Text& x, const char* a) {
  return Left(x, Len(x) - static_cast<int>(std::char_traits<char>::length(a)));
}
// The n characters of the tags from slot TI + k on ("prpp").
inline Text TagsR(int k, int n) { return Mid(TargetTags, TargetIndex + k, n); }
// Writes the n characters of the tags from slot TI + k on.
inline void SetTagsR(int k, int n, const Text& t) { MidSet(TargetTags, TargetIndex + k, n, t); }
// The last n characters of x, framed by blanks, stand in the list.
inline Tri EndsInOneOf(const Text& x, const char* list, int n) { return InList(Right(x, n), list); }
// The last character of x is a digit. An empty x has none: a number the
// rule would take over must be there (the digit tests of this stage, read
// as written, let an empty next word through and move past the sentence).
inline Tri EndsInDigitStrictly(const Text& x) { return Right(x, 1) != "" && CharIn(Right(x, 1), "0123456789"); }
// The word was looked up as it was typed (uninflected, no capitals).
inline Tri TypedAsLookedUp() { return LookedUpForm == TypedSourceWord; }
inline Tri CasedAsLookedUp() { return LookedUpForm == CasedSourceWord; }

}  // namespace parlento::stage04
