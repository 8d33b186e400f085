#pragma once
// Stage 3 of the Finnish word analysis: its blocks of ending rules, in their
// running order. A word none of them recognises goes on to stage 4.
#include "finnish/analysis/rule_table.h"
#include "finnish/analysis/entry/entry.h"

namespace parlento::analysis::stage03 {

// A: plural, possessive and case endings ("kirjoja", "kirjakseni").
extern const RuleTable kBlockA;
// B: participles, person endings and third-person plurals ("ostetaan").
extern const RuleTable kBlockB;
// C: agents, elatives, genitive plurals and fixed words.
extern const RuleTable kBlockC;
// D: negated, conditional and clitic forms.
extern const RuleTable kBlockD;
// E: verb stems, question forms and participle endings.
extern const RuleTable kBlockE;
// F: whole words, third-person verbs and -vat/-vät plurals.
extern const RuleTable kBlockF;
// G: participle phrases, comparisons and possessive endings.
extern const RuleTable kBlockG;
// H: illatives, agent phrases, genitives and conditional plurals.
extern const RuleTable kBlockH;
// I: plural verbs, participles and genitive endings.
extern const RuleTable kBlockI;
// J: possessive case forms, plural -t forms and purpose endings.
extern const RuleTable kBlockJ;
// K: purpose and participle endings, elatives in context, -vat verbs after
// pronouns and conjunctions.
extern const RuleTable kBlockK;
// L: possessive suffixes, local cases, plurals and superlative genitives.
extern const RuleTable kBlockL;
// M: past forms, agent participles, partitives in context, negated and
// passive -ta/-taan forms.
extern const RuleTable kBlockM;
// N: perfect infinitives, clitics and possessive elatives.
extern const RuleTable kBlockN;

// A word in -t read by the class found for the word without its "t": a
// noun, name or adjective is a plural, a verb is "you" + verb; any other
// class is given back. kEnd when the word was recognised.
Outcome PluralOrSecondPerson();

}  // namespace parlento::analysis::stage03
