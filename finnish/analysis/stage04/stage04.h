#pragma once
// Stage 4 of the Finnish word analysis: its blocks of ending rules, in their
// running order. A word none of them recognises goes on to stage 5.
#include "finnish/analysis/rule_table.h"

namespace parlento::analysis::stage04 {

extern const RuleTable kBlockA;  // -ttuaan, participles, negated passives, whole-word questions
extern const RuleTable kBlockB;  // passives, case and possessive endings, clitics
extern const RuleTable kBlockC;  // -vat verbs by their subject, past persons, clitics
extern const RuleTable kBlockD;  // plural, genitive and case endings, gradation, participles
extern const RuleTable kBlockE;  // participles, conditionals, verbs after a singular or joined subject
extern const RuleTable kBlockF;  // clitics, possessive suffixes on case forms
extern const RuleTable kBlockG;  // plural, genitive and possessive endings
extern const RuleTable kBlockH;  // word guards, special words, questions, perfect forms
extern const RuleTable kBlockI;  // plurals, partitives, perfect participles
extern const RuleTable kBlockJ;  // genitives, past and conditional forms, clitics
extern const RuleTable kBlockK;  // verb persons, plurals, genitives, illatives
extern const RuleTable kBlockL;  // elatives, partitives, person suffixes, -vat verbs

// The last 3 letters of W are a case ending of CaseEndingList.
Tri CaseEndingOfW();

}  // namespace parlento::analysis::stage04
