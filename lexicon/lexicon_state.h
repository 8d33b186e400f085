#pragma once
// Data the lexicon owns and other subsystems read: the dictionary key
// indexes and the bucket in hand, and the morphology tables. Loaded once per
// program run (dictionaries, tables).
#include "core/state.h"

namespace parlento {

// The bucket keys of each dictionary, "*"-separated; empty until the
// dictionaries have been loaded, at least "*" afterwards.
inline Text FinnishKeyIndex;
inline Text EnglishKeyIndex;
// Element 1: the bucket of the word in hand, framed as LF, every line
// preceded by CR LF, then CR; "xxx" when the key index lacks the key.
inline TextArray BucketHolder(1);
// The first three characters of the word whose bucket is held.
inline Text LastBucketKey;

// Morphology tables.
inline TextArray FinnishNounParadigms(3000);
inline TextArray FinnishVerbParadigms(2);
inline Text ParadigmEndings;
inline Text LongParadigmEndings;
inline TextArray NounStemRules(10);
inline TextArray VerbStemRules(10);

}  // namespace parlento
