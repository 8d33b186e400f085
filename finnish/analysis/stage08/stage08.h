#pragma once
// Stage 8 of the Finnish word analysis, the last: its blocks of ending
// rules in their running order and the values the stage carries from rule
// to rule. The stage has no failure tolerance: its first failing statement
// ends it (core::RunStrict).
#include "finnish/analysis/stage07/stage07.h"

namespace parlento::analysis::stage08 {

// The values of one call of the stage.
// "also" once the clitic -kin has been cut off W, else empty.
inline Text CliticWord;
// How many letters a name rule cuts before it adds a head word.
inline Num NameCut;
// The head word a name rule adds (" lake", "joki").
inline Text HeadWord;

// The blocks, in running order.
Outcome RunBlockA();  // elative forms
Outcome RunBlockB();  // passive stems, illatives, the negated passive
Outcome RunBlockC();  // clitics, partitives and past forms
Outcome RunBlockD();  // translative participles and person endings
Outcome RunBlockE();  // the third infinitive, case endings after -kaan
Outcome RunBlockF();  // essives, possessives, superlatives, participles
Outcome RunBlockG();  // place names with case endings, surnames, name sequences
Outcome RunBlockH();  // streets and compound heads

}  // namespace parlento::analysis::stage08
