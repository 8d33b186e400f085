#pragma once
// The seventh stage of the Finnish-to-English rule chain: its frame, its
// lexical sub-stage, its rule blocks in running order and the words they
// are written in.
//
// The stage's own ways of reading a rule:
// - A rule's tests come in steps; a later step is tested only when the one
//   before held (or failed: a failed test lets its rule go on). Actions
//   written "after (1)" run as soon as step 1 held and stand even when a
//   later step fails: they are written between the two tests.
// - "finish with NN" appends the code and leaves, without capitalising;
//   "leave" leaves with no code. A block returns kLeave for either.
// - Setting a code or a tag overwrites only characters that exist
//   (SetCodeR, SetTagR, SetCode at a found position).
// - A negation is a whole code "78" standing at a slot's own character of
//   the history, never "78" read across two codes ("97" followed by "81"):
//   NegationSlot() and NoNegation() look at whole codes only.
#include "engine/procedures.h"
#include "rules_fi_en/chain_helpers.h"
#include "rules_fi_en/checked_blocks.h"
#include "rules_fi_en/slot_gates.h"
#include "rules_fi_en/word_tests.h"

namespace parlento::stage07 {

using namespace fi_en;

// ---- The blocks, in running order ----
bool OpeningRules();                   // nouns after verbs, genitive joins, numerals, "as", progressive, perfect
bool RulesAfterWordFixes();            // word pairs and perfects after the lexical sub-stage
bool GenitivesDeferredPastForms();     // "held", deferred verbs, genitive joins, "ja", numerals, " not" split
bool NegationPerfectsPronouns();       // negation drawn into the verb, be-perfects, pronoun classes, participles
bool PendingPrepositionsPossession();  // pending prepositions, joins with the previous word, negated possession
bool NumeralsAgreementComparatives();  // numerals, agreement, "than", pending prepositions before names
bool PerfectAuxiliariesWordFixes();    // "has"/"had" before a perfect, "would have", "will", word fixes
bool GenitiveHeadsQuestions();         // genitive heads, quantity "of", do-questions, the progressive

// The stage the word goes on to when no rule finished it (a test may put
// a stand-in of its own here).
inline void (*NextStage)() = ApplyFiEnRulesStage08;

// The opening steps: the gloss without its blanks and a leading article.
void TrimGlossAndArticle();

// Shared by the opening rules and the genitive table, which repeat them.
void ParticipleInNeita();  // "maalanneita": a perfect, or a participle as an adjective
bool FinishSimplePast();   // the simple past, tagged "pt", code "03"; leaves
bool FinishPerfect();      // the past participle, tagged "pp", code "03"; leaves

// ---- Words the rules are written in ----

// A gloss that takes a word further on in the sentence: the gloss is
// replaced and the later source word used up ("ottaa ... kiinni": "catch").
struct LaterWordRow {
  core::RuleSite site;
  const char* gloss;
  int ahead;  // the later word's source slot, from SourceIndex
  const char* word;
  const char* becomes;
};
inline void RunLaterWordRow(LaterWordRow& r) {
  if (!core::FireGated(r.site, SourceMisses(r.ahead) || WordIs(r.gloss),
                       [&] { return Tr(0) == r.gloss && Sr(r.ahead) == r.word; })) {
    return;
  }
  Tr(0) = r.becomes;
  Sr(r.ahead) = "";
}

// "finish with NN": the code appended, the stage left; no capitals.
inline bool FinishWith(const Text& codes) { return AppendAndLeave(codes); }

// The first position at which the two-digit code stands as a whole code
// (at an odd character of the history, where a slot's code begins); 0 when
// it stands nowhere. "0978" holds no "97" and "9781" no "78".
// The slot of the first negation ("78") of the sentence; 0 when none.
inline Num NegationSlot() { return WholeNegationPosition(); }
// No word of the sentence so far is a negation.
inline Tri NoNegation() { return NegationSlot() == 0; }

// The source word is its dictionary form followed by "na" or "nä"
// ("opettajana": "opettaja" & "na").
inline Tri EssiveOfLookedUpForm() {
  return IsFormOf(TypedSourceWord, LookedUpForm, "na") || IsFormOf(TypedSourceWord, LookedUpForm, "n\xE4");
}

// The negation at slot p is drawn into the verb: its slot emptied, its
// code "88" (two statements).
inline void AbsorbNegation(const Num& p) {
  T(p) = "";
  SetCode(p, "88");
}

// The character at position n of the gloss in capitals, or in small
// letters (a failed write when the gloss is shorter).
inline void UpperCharAt(const Num& n) {
  Text gloss;
  gloss = Tr(0);
  MidSet(gloss, n, 1, UCase(Mid(gloss, n, 1)));
  Tr(0) = gloss;
}
inline void LowerCharAt(const Num& n) {
  Text gloss;
  gloss = Tr(0);
  MidSet(gloss, n, 1, LCase(Mid(gloss, n, 1)));
  Tr(0) = gloss;
}

}  // namespace parlento::stage07
