#pragma once
// The fourth stage of the Finnish-to-English rule chain: its frame, its
// eight rule blocks in running order and the words they are written in.
//
// The words all stages share (slots, finishing, gates, rule rows) are in
// rules_fi_en/chain_helpers.h; this header holds only the stage's own.
#include "rules_fi_en/chain_helpers.h"
#include "rules_fi_en/checked_blocks.h"
#include "rules_fi_en/slot_gates.h"
#include "rules_fi_en/word_tests.h"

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

// ---- The stage's own words ----

inline bool Empty(const Text& t) { return t.str().empty(); }

// The source word's capitals, then "finish NN, tag tt".
inline bool CapitaliseAndFinishTagged(const Text& codes, const Text& t) {
  ApplySourceCapitalisation();
  return FinishTagged(codes, t);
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
// "Matin ja Liisan": the current word joins the slot two words back
// with " and "; the "and" between them goes with its code.
inline void JoinAcrossAnd() {
  Tr(-4) = Tr(-4) + " and " + Tr(0);
  TargetIndex = TargetIndex - 4;
  DropCodes();
}
// "kolme taloista": the numeral before and the current word as one
// absorbed phrase, "three of the houses"; the stage ends.
inline bool JoinOfTheAndLeave() {
  ApplySourceCapitalisation();
  StepBackWith(Tr(-2) + " of the " + Tr(0));
  SetCodeR(0, "88");
  return kLeave;
}
// The word was looked up exactly as the source token was typed.
inline Tri TypedAsLookedUp() { return LookedUpForm == TypedSourceWord; }

}  // namespace parlento::stage04
