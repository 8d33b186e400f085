#pragma once
// The final stage of the English-to-Finnish rule chain: its rule blocks, in
// running order, and the small vocabulary they share.
//
// The rules address slots by their absolute index, counted from TargetIndex
// and SourceIndex as they stand when the rule reads or writes them: T(TI - 2)
// is the previous target word, S(SI + 2) the next source word. The class
// code of slot i stands at character i of ClassHistory as long as every
// earlier word received exactly one code.
#include "core/dispatch.h"
#include "core/rules.h"
#include "core/state.h"
#include "core/text_finnish.h"
#include "engine/procedures.h"
#include "rules_en_fi/gates.h"

namespace parlento::enfi02 {

// The gate words (core/dispatch.h and the stage's own slots).
using namespace enfi;

// A block's verdict: leave the stage, or go on to the next rule.
constexpr bool kLeave = true;
constexpr bool kGoOn = false;

// H := Left(H, Len(H) - 2): the last code is dropped (fails when H is
// shorter than one code).
inline void DropLastCode() { DropCodes(1); }

// The paradigm of a target slot (mode 1 nominal, 2 verb) into FormTable
// and FormCut; the slot itself is passed and may be rewritten. A slot
// outside the array fails the call.
inline void Paradigm(int mode, const SlotRef<Text>& slot) {
  if (!slot.ptr()) {
    core::Failed();
    return;
  }
  Num m = mode;
  BuildFinnishParadigm(m, *slot.ptr());
}

// Form k of a slot after its paradigm was built: the slot without its last
// FormCut letters, then FormTable(k).
inline Text FormOf(const SlotRef<Text>& slot, const Num& k) {
  return Left(slot.get(), Len(slot.get()) - FormCut) + FormTable(k).get();
}

// The verb of slot `index` in form `form` with a person ending.
inline void Conjugate(const Num& index, int form, const char* ending) {
  Num i = index;
  Num f = form;
  Text e = ending;
  ConjugateFinnishVerb(i, f, e);
}

// The first letter of a slot upper-cased (fails on an empty slot).
inline void CapitaliseFirst(const SlotRef<Text>& slot) {
  if (!slot.ptr()) {
    core::Failed();
    return;
  }
  Text& s = *slot.ptr();
  MidSet(s, 1, 1, UCase(Mid(s, 1, 1)));
}

// Letter p of a slot upper-cased.
inline void CapitaliseAt(const SlotRef<Text>& slot, const Num& p) {
  if (!slot.ptr()) {
    core::Failed();
    return;
  }
  Text& s = *slot.ptr();
  MidSet(s, p, 1, UCase(Mid(s, p, 1)));
}

// A word stands before the current one, in the target and in the source.
// Rules that read the word before without a guard of their own are nested
// under it where the failed read at the first word would fire them and
// damage that word (move TI below the sentence, make it plural ...).
inline bool HasPreviousWord() { return (TargetIndex > 2).is_true() && (SourceIndex > 2).is_true(); }

// The last character of H becomes "1" ("05" reads "01").
inline void LastCodeDigitToOne() { MidSet(ClassHistory, Len(ClassHistory), 1, "1"); }

// The rule blocks, in running order; each returns kLeave when a rule
// finished the word.
// 2h: the noun in T(TI-2) that has something, in the adessive, a place in
// the inessive ("Is\xE4ll\xE4ni", "Huoneessa"); a determiner four source slots
// back leaves its owner's suffix on the noun.
void NounPossession();

bool RunPossessionAndPresentVerbs();  // coordination, plural subjects, present verbs, split possession
bool RunPastVerbsAndNumerals();       // past verbs, numerals, objects, genitives
bool RunWordFixes();                  // classes, homographs, the next word's preposition
bool RunPronounCases();               // partitive and genitive pronouns, "'s"
bool RunHomographs();                 // homographs, perfect auxiliaries, preposition slots
bool RunPossessorPhrases();           // possessor phrases, "minulla on" before a verb
bool RunNormalisation();              // codes and tags normalised, moved verbs
bool RunAuxiliaries();                // auxiliaries, tense repairs, function words
bool RunGenitiveJoins();              // genitive joins, verbal nouns, plural verbs, names
bool RunPerfectWithOlla();            // perfect with "olla", negated going-to, "of", "with"
bool RunPostpositions();              // postposition phrases
bool RunTimeSpansAndCodes();          // time spans, participles as adjectives, code repairs
bool RunProgressiveForms();           // word repairs, -massa/-mässä, realignment
bool RunQuestionWords();              // verb phrases, phrase look-up, possessives, questions
bool RunModals();                     // perfect auxiliaries, modal codes, prepositional phrases
bool RunTemporalForms();              // names, progressive and temporal verb forms
bool RunObjectCase();                 // object case, numbers, class repairs, clause tags
bool RunNecessity();                  // necessity, genitive phrases, adessive pronouns
bool RunGoingTo();                    // coordination, going-to, inserted prepositions
void CloseWord();                     // the word's code and tag

}  // namespace parlento::enfi02
