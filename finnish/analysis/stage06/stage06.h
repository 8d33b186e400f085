#pragma once
// Stage 6 of the Finnish word analysis: participles, translatives, purpose
// forms, possessive suffixes, plural and genitive stems, comparatives,
// passives, conditionals and questions. Its blocks of ending rules, in their
// running order; a word none of them recognises goes on to stage 7.
#include "finnish/analysis/rule_table.h"
#include "finnish/analysis/entry/entry.h"

namespace parlento::analysis::stage06 {

// A: participles, look-ahead forms and the -nut family.
extern const RuleTable kBlockA;
// B: plural, genitive, essive and translative endings.
extern const RuleTable kBlockB;
// C: infinitive phrases, translatives, possessives and genitives.
extern const RuleTable kBlockC;
// D: participles, comparatives, passives and questions.
extern const RuleTable kBlockD;
// E: possessive suffixes, genitive and plural stems, conditional and person
// forms.
extern const RuleTable kBlockE;
// F: participles with possessives, fixed words, plural stems, the plural in -t.
extern const RuleTable kBlockF;
// G: genitives, -hko adjectives, translatives and elatives.
extern const RuleTable kBlockG;
// H: -kin clitics, possessive cases, -vaksi participles, possessive partitives.
extern const RuleTable kBlockH;
// I: participles, plural genitives and infinitive forms.
extern const RuleTable kBlockI;
// J: partitives after numerals, illatives, conditionals, temporal participles.
extern const RuleTable kBlockJ;

// The rows after this one start with nothing pending, from the saved word.
inline void ClearPendingAndRestore() {
  PendingWord = "";
  CurrentWord = StageWord;
}

}  // namespace parlento::analysis::stage06
