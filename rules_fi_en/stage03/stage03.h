#pragma once
// The third stage of the Finnish-to-English rule chain: its frame, its
// eight rule blocks in running order and the words they are written in.
//
// The words all stages share (slots, finishing, gates, rule rows) are in
// rules_fi_en/chain_helpers.h; this header holds only the stage's own.
#include "rules_fi_en/chain_helpers.h"
#include "rules_fi_en/checked_blocks.h"
#include "rules_fi_en/slot_gates.h"
#include "rules_fi_en/word_tests.h"

namespace parlento::stage03 {

using namespace fi_en;

// Scratch value of one pass through the stage: the position of the first
// negation code "78" in ClassHistory, read as a whole code. Since the code of slot i stands at character i it
// is the slot of the negative verb. 0 on entry; the blocks that use it set
// it afresh.
inline Num NegationPosition;

// The blocks, in running order.
bool NegatedPerfectsNumeralsClock();      // negated perfects, numerals, clock times
bool GenitivesPostpositionsModalsHave();  // genitive phrases, postpositions, have-clauses
bool InfinitivesNamesMerges();            // infinitives, names, phrase merges
bool NumberPhrasesCoordination();         // number phrases, coordination, prepositional nouns
bool ModalsAgreementArticles();           // modals, agreement, first-mention articles
bool NegatedVerbsPossessiveJoins();       // negated verbs, possessive joins, word fixes
bool ProgressivePerfectGenitives();       // progressive and perfect verbs, genitive joins
bool GenitiveMergesParticiples();         // genitive merges, participle clauses

// "kissat ja koirat": the noun joined to the "and" or "or" before it.
void AppendConjunctionToNoun();

// ---- Words of the later blocks ----

// Every "he " that opens s or follows a blank becomes "she " ("he saw
// the dog" gives "she saw the dog"; the "he " of "the " stays).
Text SheForHe(const Text& s);

}  // namespace parlento::stage03
