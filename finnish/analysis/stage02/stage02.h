#pragma once
// Stage 2 of the Finnish word analysis: its blocks of ending rules, in their
// running order. A word none of them recognises goes on to stage 3.
#include "finnish/analysis/rule_table.h"

namespace parlento::analysis::stage02 {

// A: conditional passives, genitives, participles, past forms, plural verbs.
extern const RuleTable kBlockA;
// B: reported future, temporal and case forms, the question verbs.
extern const RuleTable kBlockB;
// C: -vat verbs, conditionals, participles and case endings in context.
extern const RuleTable kBlockC;
// D: possessive suffixes, special words, abessives and translatives.
extern const RuleTable kBlockD;

}  // namespace parlento::analysis::stage02
