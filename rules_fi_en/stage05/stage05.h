#pragma once
// The fifth stage of the Finnish-to-English rule chain: its frame, its
// fifteen rule blocks in running order, its three helper procedures and the
// words its rules are written in.
//
// Each block is a function that returns kLeave when one of its rules
// finished or left the word and kGoOn when the next block is to run. The
// rules address slots relative to the current word (Tr(-2), Sr(2),
// codeR(-2) ...; rules_fi_en/relative_slots.h), counted from TargetIndex
// and SourceIndex as they stand at each read. A rule's numbered tests are
// nested: the first is written Holds(...), the last is the RULE's own test;
// the parts of one numbered test are evaluated whole, and a failed test
// lets its block run. A plain C++ test in front of a rule (a "gate") only
// ever skips a rule whose other parts cannot fail.
#include "engine/procedures.h"
#include "rules_fi_en/chain_helpers.h"
#include "rules_fi_en/checked_blocks.h"
#include "rules_fi_en/slot_gates.h"
#include "rules_fi_en/word_tests.h"

namespace parlento::stage05 {

using namespace fi_en;

// ---- The stage's ten locals ----
// Empty at every entry to the stage and kept from block to block for the
// rest of the word: a rule that reads one it does not set sees what an
// earlier rule of the same word left there.
inline Num FoundPosition;       // the first "78" in the history: the slot of the negation word
inline Num SearchPosition;      // a position a step or rule just found
inline Num BlankPosition;       // the first blank of the current slot
inline Num CopulaPosition;      // the first "95" in the history
inline Num NextCopulaPosition;  // a later "95" in the history
inline Num WorkCount;           // a length, or a 0/1 switch (the title tests)
inline Num RuleFlag;            // 1 for a bare present verb
inline Text JoinText;           // a connecting text a rule chooses and uses
inline Text ArticleText;        // the article a rule chooses
inline Num SavedClass;          // WordClass kept across the name builder

// Empties the locals (the stage's entry).
void ClearLocals();

// The stage the word goes on to when no rule ended it: the sixth (a test
// puts a counter here to see the hand-over).
inline void (*NextStage)() = ApplyFiEnRulesStage06;

// The blocks, in running order.
bool FromPhrasesQuantitiesGenitives();    // from-phrases, quantity words, verbal nouns, genitive chains
bool IngVerbsNamesClockTimes();           // joined -ing verbs, prepositional targets, names, clock times
bool InfinitivesAgesAuxiliaryNegation();  // infinitives after verbs, numbers and ages, negation with auxiliaries
bool AgesJoinsDoSupportArticles();        // ages, phrase joins, participles, do-support, articles
bool ProgressivePossessionModifiers();    // progressive present, adessive possession, genitive modifiers
bool FirstWordsNumeralsPastForms();       // first word, numerals, genitive phrases, past forms
bool NumbersSeasonsNegationPlacement();   // trimming, numbers, seasons, negation placement, function words
bool PossessiveMergesPresentVerbs();      // possessive and genitive merges, present verbs, postpositions
bool NounPhrasesQuantitiesTimes();        // genitive and coordinated noun phrases, quantities, times
bool ClausesModalsObjectPronouns();       // participle clauses, clock times, modals, object pronouns
bool GenitiveNounsNegatedPerfects();      // genitive nouns, possessive merges, negated perfects
bool NumberPhrasesDatesOpenings();        // number phrases, dates with lähtien, coordination, openings
bool VerbFormsPossessivesWordPairs();     // modal and past forms, possessives as articles, word pairs
bool NegatedAuxiliariesLateWords();       // negated auxiliaries, pending words, late repairs, titles
bool TitlesVerbFormsLastRules();          // titles before names, verb forms, participle clauses

// ---- Words the rules are written in ----

// "Finish NN": the code appended, the stage left.
inline bool Finish(const char* code) { return AppendAndLeave(code); }
// "capitalise; tag(TI) becomes t; Finish NN".
inline bool CapitaliseFinishTagged(const char* code, const char* t) {
  ApplySourceCapitalisation();
  SetTagR(0, t);
  return AppendAndLeave(code);
}

// The quantity words that join the number after them.
inline constexpr const char* kQuantityWords = " under over about almost nearly ";
// x, lower-cased, is a quantity word.
inline Tri IsQuantityWord(const Text& x) { return LCaseIn(x, kQuantityWords); }
// The position of the first blank of x, 0 when there is none.
inline Num FirstBlank(const Text& x) { return InStr(x, " "); }
// The position of the first "78" (the negation code) in the history: the
// slot of the sentence's negation word.
inline Num FirstNegationCode() { return WholeNegationPosition(); }
// The typed word ends in a doubled vowel ("tulee", "menää").
inline Tri TypedEndsInDoubleVowel() {
  return EndsInOneOf(TypedSourceWord, " aa ee ii oo uu \xE4\xE4 \xF6\xF6 yy ", 2);
}

// Every find that opens s or follows a blank becomes repl (the "is " of
// "this " stays).
Text ReplaceAtWordStarts(const Text& s, const Text& find, const Text& repl);

// A quantity word and an age or number after it in one slot, which stays
// the current word: the quantity word's code dropped, the joined slot
// taking the genitive flag of the word joined into it.
inline void JoinAfterQuantityWord() {
  MergeIntoPrevious();
  DropCodes();
  G(0) = G(2);
}
// The negation word's slot emptied and marked absorbed.
inline void AbsorbNegationWord() {
  T(FoundPosition) = "";
  SetCode(FoundPosition, "88");
}

}  // namespace parlento::stage05

namespace parlento {
// Two of the stage's three helper procedures, which single rules call (the
// third, ConvertPossessiveToSubjectWithBe, the last stage calls too: it is
// declared with the shared procedures).
// "minua sattuu": an English object pronoun before the verb moves behind
// it ("me hurts" gives "hurts me"); in the simple past it becomes the
// subject with "be" ("me" gives "i am").
void JoinObjectPronounWithBe();
// "ei tiedä": "does not know"; behind a pending subject pronoun, or with
// the pending perfect auxiliary. Sets done to 1 and appends "03" when it
// built the negation; the negation word's slot is absorbed.
void BuildNegationWithDo(Num& done);
}  // namespace parlento
