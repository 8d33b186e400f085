#pragma once
// Stage 5 of the Finnish word analysis: possessive suffixes with cases,
// agent participles, reported speech, passives and genitive plurals. Its
// blocks of ending rules, in their running order; a word none of them
// recognises goes on to stage 6.
#include "finnish/analysis/rule_table.h"
#include "finnish/analysis/entry/entry.h"

namespace parlento::analysis::stage05 {

// A: genitive plurals, elatives, participles, passives and conditionals.
extern const RuleTable kBlockA;
// B: -si and -ni forms, elatives, participles with "after" and "to have".
extern const RuleTable kBlockB;
// C: plural forms, illatives, -kin, participles, elatives with possessives.
extern const RuleTable kBlockC;
// D: agent participles, possessive endings and plural stems.
extern const RuleTable kBlockD;
// E: passives after a negation, elatives by context, genitive plurals.
extern const RuleTable kBlockE;
// F: reported-speech participles, genitives and -kaan forms.
extern const RuleTable kBlockF;
// G: clitic passives, genitives, illatives and purpose forms.
extern const RuleTable kBlockG;
// H: second infinitive, elatives, inessives with possessives, participles.
extern const RuleTable kBlockH;
// I: third infinitives, agent participles, relative verbs and passives.
extern const RuleTable kBlockI;

// The English phrase a rule chooses from the word's ending before its
// look-ups ("we would" for -isimme) and leaves pending when a word is found.
inline Text HeldPhrase;

// Every later restore of the stage gives the word as it now stands.
inline void KeepWordAsSaved() { StageWord = CurrentWord; }

}  // namespace parlento::analysis::stage05
