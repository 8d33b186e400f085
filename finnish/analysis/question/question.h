#pragma once
// The question verbs: a Finnish verb with the clitic -ko/-kö becomes an
// English yes/no question. Block A holds the question endings and whole
// words; the auxiliary table and the stem fall-back follow in code.
#include "finnish/analysis/rule_table.h"

namespace parlento::analysis::question {

extern const RuleTable kEndings;

// The auxiliary table and the stem fall-back, for a word none of the
// endings recognised. kEnd when it recognised the word.
Outcome RunAuxiliaryTable();

}  // namespace parlento::analysis::question
