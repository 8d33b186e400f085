#pragma once
// Data the lexicon owns and other subsystems read: the dictionaries (buckets
// and key indexes), the bucket in hand, and the morphology tables. Loaded once
// per program run (dictionaries, tables); ResetAllState() empties them all.
#include "core/state.h"

namespace parlento {

// Buckets per dictionary: 1 .. kMaxBuckets (element 0 stays empty).
constexpr int kMaxBuckets = 50000;
// Rows of the noun paradigm table: 0 .. kNounParadigmRows.
constexpr int kNounParadigmRows = 3000;

// The lines of each dictionary, cut into buckets by their three-character
// key: bucket k (k counted from 1 in file order) holds every line of the k-th
// key, each preceded by CR LF.
inline TextArray FinnishBuckets(kMaxBuckets);
inline TextArray EnglishBuckets(kMaxBuckets);
// The bucket keys of each dictionary, "*"-separated ("*tal*tam*on;*"); empty
// until the dictionaries have been loaded, at least "*" afterwards. The "*"
// in front of key k stands at character 4k - 3.
inline Text FinnishKeyIndex;
inline Text EnglishKeyIndex;
// Element 1: the bucket of the word in hand, framed as LF, every line
// preceded by CR LF, then CR; "xxx" when the key index lacks the key.
inline TextArray BucketHolder(1);
// The first three characters of the word whose bucket is held.
inline Text LastBucketKey;
// Which dictionary the held bucket came from ("S" Finnish, "E" English):
// the same three characters select again after the direction has changed.
inline Text LastBucketSource;

// Morphology tables.
inline TextArray FinnishNounParadigms(kNounParadigmRows);
inline TextArray FinnishVerbParadigms(2);
inline Text ParadigmEndings;
inline Text LongParadigmEndings;
inline TextArray NounStemRules(10);
inline TextArray VerbStemRules(10);

}  // namespace parlento
