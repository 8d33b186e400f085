#pragma once
// The side block of the seventh stage of the Finnish-to-English chain: the
// rules the seventh stage runs once for every word in its middle, its four
// blocks in running order, and the words they are written in.
//
// Every ending of the side block ends only the side block: the seventh
// stage goes on with its own next rule, and the word is finished later in
// the chain. Each block returns kLeave when one of its rules ended the side
// block and kGoOn when the next block is to run. A rule that closes the
// side block with a code gives the word that class instead of appending the
// code, so that the word, finished later, has one code in ClassHistory (a
// code appended here and the word's own code appended later put the codes
// out of step with the slots).
//
// Slots are relative to the current word (Tr(-2), Sr(2), codeR(-2) ...;
// rules_fi_en/relative_slots.h). Tests are evaluated whole, as the rule
// tables read; a nested test ("if A, then if B") is written Holds(A) &&
// RULE(name, B). A plain C++ check in front of a rule (a "gate") only ever
// skips a rule whose other parts cannot fail.
#include "rules_fi_en/chain_helpers.h"
#include "rules_fi_en/checked_blocks.h"
#include "rules_fi_en/slot_gates.h"
#include "rules_fi_en/word_tests.h"

namespace parlento::pronoun_subject {

using namespace fi_en;

// Scratch values of one call, empty on entry. A rule that reads one
// assigns it first.
inline Num Pos;          // a position found by a search
inline Num WorkValue;    // a flag, a length or a start position
inline Text Article;     // the article chosen for the slot before
inline Text ChosenWord;  // a word one step of a rule chooses and a later one writes

inline void ClearScratch() {
  Pos = 0;
  WorkValue = 0;
  Article = "";
  ChosenWord = "";
}

// The blocks, in running order.
bool PronounsArticlesPerfects();      // object pronouns, articles, perfects
bool PossessivesAgreementRewrites();  // possessives, agreement, earlier-slot rewrites
bool HyphenPairsGenitiveMerges();     // hyphen-joined pairs, negated perfects, genitive merges
bool WordRewritesPronounGender();     // word-specific rewrites, pronoun gender, the last rule

// ---- Words the rules are written in ----


// "close NN": the word takes the class NN and the side block ends; its
// code comes when the word is finished.
inline bool CloseWithClass(int word_class) {
  WordClass = word_class;
  return kLeave;
}
// "join": the previous slot takes the separator and the current word and
// becomes the current slot; the previous word's code goes, the word's own
// code is still to come.
inline void JoinWithPrevious() {
  Tr(-2) = Tr(-2) + Tr(-1) + Tr(0);
  TargetIndex = TargetIndex - 2;
  DropCodes();
}
// Runs StripArticleAndToBe. When it finished the word itself (the code
// "01" appended, the done flag set), that code is taken back and the word
// is a noun whose code comes when it is finished: the side block cannot
// end the word's way through the chain. The done flag is left as before.
inline void StripArticleAndToBeHere() {
  Num before;
  before = WordDoneFlag;
  WordDoneFlag = 0;
  StripArticleAndToBe();
  if (WordDoneFlag.value() > 0) {
    DropCodes();
    WordClass = 1;
  }
  WordDoneFlag = before;
}

// w, in lower case, is a Finnish given name of the name lists.
inline Tri GivenName(const Text& w) {
  const Text lower = LCase(w);
  return InSharedList(male_names_list, lower, FinnishMaleNames) || InSharedList(female_names_list, lower, FinnishFemaleNames);
}
inline Tri IsPossessive(const Text& x) { return InList(x, " my your our their his her its "); }
// The first character of s is unchanged by upper-casing (a digit, a mark
// and the empty text pass too).
inline Tri Capitalised(const Text& s) { return Left(s, 1) == UCase(Left(s, 1)); }
// A gate word of the rule dispatch (core/dispatch.h) for `LowerIs(Tr(0),
// lit)` and `LCase(Tr(0)) == lit`: the current word in lower case is the
// literal, or cannot be read.
inline bool WordFoldedIs(const char* lit) {
  return core::CurrentTargetOr([&](const std::string& t) { return LowerEquals(t, lit); });
}

}  // namespace parlento::pronoun_subject
