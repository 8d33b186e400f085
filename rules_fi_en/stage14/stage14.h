#pragma once
// The fourteenth and last rule stage of the Finnish-to-English chain: its
// frame, its eight rule blocks in running order, its two procedures and the
// words they are written in.
//
// The stage is strict: the first test or statement that fails ends the
// stage for the word at once (what was done before stays, no later rule
// runs and the chain end is not called). The procedures it calls keep their
// own tolerance. The words all stages share are in
// rules_fi_en/chain_helpers.h; this header holds only the stage's own.
#include "engine/procedures.h"
#include "rules_fi_en/chain_helpers.h"
#include "rules_fi_en/checked_blocks.h"
#include "rules_fi_en/slot_gates.h"
#include "rules_fi_en/word_tests.h"

namespace parlento::stage14 {

using namespace fi_en;

// The six scratch values of one pass through the stage, empty at its entry;
// a rule may leave one for a later rule of the same pass, never for the
// next word.
inline Text StageText;
inline Text StageText2;
inline Text StageText3;
inline Num StageValue;
inline Num StageValue2;
inline Num StageValue3;
inline void ClearScratch() {
  StageText = "";
  StageText2 = "";
  StageText3 = "";
  StageValue = 0;
  StageValue2 = 0;
  StageValue3 = 0;
}

// The blocks, in running order.
bool ComparativesPossessionCoordination();  // comparatives, have-questions, "on"/"oli" possession, "ja" merges
bool AuxiliariesMergesPossessives();        // auxiliaries before participles, slot merges, possessives
bool GenitiveMergesSentenceFrames();        // genitive merges, "there is" frames, auxiliary repairs
bool NumbersMergesEarlyFinishing();         // number agreement, slot merges, early finishing, word choices
bool CoordinationGenitivesParticiples();    // coordination, genitive phrases, participles
bool MergesPrepositionalPhrases();          // merges, prepositional phrases, auxiliaries, genitive flags
bool BeAgreementQuestions();                // be-agreement, genitive nouns, participle phrases, questions
bool ParticipleClausesPerfectNegation();    // participle clauses, perfect negation, last repairs

// "yhtiön suurimmassa" after a pending "in": "in the company's largest";
// the four genitive rewrites of a "0101" history. `done` > 0 when the word
// is finished.
void MergeGenitivePhrase(Num& done);
// "in their house" after a subject whose possessive is "his": "in his
// house".
void AgreePossessivePronoun();

// ---- The stage's own words ----

// The look-up of CurrentWord as it stands, uncut and with no ending.
inline void LookUpPlain() {
  Num cut = 0;
  Text ending;
  LookUpWord(cut, ending);
}
// The source slot k places from SI lies inside the array, so reading it
// cannot fail.
inline bool SourceWithin(int k) {
  const double i = SourceIndex.value() + k;
  return !SourceIndex.bad() && i >= 0 && i <= SourceTokens.Upper();
}
// TG(TI + k, n) := the first n characters of `blanks` (in place).
inline void ClearTagsR(int k, const char* blanks) { MidSet(TargetTags, TargetIndex + k, blanks); }
// The first character of a slot overwritten in place with its lower or
// upper case (an empty slot fails).
inline void SetFirstLetter(SlotRef<Text> slot, bool upper) {
  Text w;
  w = slot;
  MidSet(w, 1, upper ? UCase(Left(w, 1)) : LCase(Left(w, 1)));
  slot = w;
}
// The article chooser on the target slot TI + k itself (it may strip the
// slot's own article); a slot outside the array fails.
inline void ChooseArticleForSlotR(int k, Text& article) {
  Text* p = Tr(k).ptr();
  if (!p) {
    core::Failed();
    return;
  }
  ChooseArticleForWord(*p, article);
}
// The current target word has at most n characters (or cannot be read):
// a gate for a test of a short word in either case.
inline bool WordAtMost(std::size_t n) {
  const std::string* t = core::CurrentTarget();
  return !t || t->size() <= n;
}
// The current target word ends in a digit or is empty (or cannot be read).
inline bool WordEndsInDigitOrIsEmpty() {
  const std::string* t = core::CurrentTarget();
  return !t || t->empty() || (t->back() >= '0' && t->back() <= '9');
}
// "Val(x) > 0 or x, lower-cased, is a number word" (both evaluated).
inline Tri IsNumberLike(const Text& x) { return Val(x) > 0 || InSharedList(number_words_list, LCase(x), NumberWords); }

}  // namespace parlento::stage14
