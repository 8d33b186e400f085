#pragma once
// What the lexicon offers the other subsystems: the data loaders, the word
// lists and the look-ups. engine/procedures.h includes it with the other
// subsystems' procedures; the lexicon itself needs nothing of theirs.
#include "core/state.h"

namespace parlento {

void SetUpWordLists();
void LoadDictionaries();
void LoadMorphologyTables();
// Looks CurrentWord up, `cut` trailing letters cut off and `ending` added
// ("0": none), in the user database and then the dictionary bucket.
void LookUpWord(Num& cut, Text& ending);
void SelectDictionaryBucket(Text& word);
void RebuildVerbBaseForm(Num& row, Num& cut, Text& ending);
void RebuildNounBaseForm(Num& row, Num& cut, Text& ending);
// marker: ":1" noun, ":3" verb, ":5" adjective.
void LookUpEnglishWord(Text& marker, Num& cut, Text& ending);
void LookUpMultiWordPhrase(Num& done);

}  // namespace parlento
