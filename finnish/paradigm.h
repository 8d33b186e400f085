#pragma once
// The Finnish paradigm builder's inner parts: the special words run before
// the mode split, and the ordered override rows of the nominal and verb
// paths. BuildFinnishParadigm (engine/procedures.h) is the entry.
#include "core/text_finnish.h"
#include "engine/procedures.h"

namespace parlento::paradigm {

// Values of one call of the builder.
struct Call {
  Text saved_target;  // TargetTokens(TargetIndex) when the call began
  Num found;          // where the ending search matched; a few rows use it
  // FormCut was set before anything read it: the forms do not depend on
  // the cut an earlier call left.
  bool cut_set = false;
};

// Special words before the mode split ("minä", "Boston", "EU", "tuo" ...).
// True when a row ended the call. `word` may be rewritten ("vaatteet" is
// inflected as "vaate").
bool RunSpecialWords(Num& mode, Text& word, Call& call);
// The nominal override rows and vowel-harmony repairs, in order.
void RunNominalOverrides(const Text& word, Call& call);
// The verb override rows, in order.
void RunVerbOverrides(const Text& word);
// The dictionary's superlatives (blank-framed, lower case): the nominal
// rows give them their -imma- stem, and the special words leave them to it.
extern const Text kSuperlatives;
// Set where a build reads PluralFlag or WordClass beyond whether they are
// bad (the adjective in -n of the special words, the override rows that ask
// for a plural): a kept build stands for another only where they are the
// same. Cleared by the builder before each build it keeps.
extern bool g_read_plural_or_class;

}  // namespace parlento::paradigm

namespace parlento {
// Whether the typed word is the partitive plural of the noun `headword` by
// its paradigm row, and not its partitive singular ("lapsia" of "lapsi",
// not "pankkia" of "pankki"). Reads the tables only; changes no state.
bool IsPartitivePluralByRow(const Text& typed, const Text& headword);
// How the stem of a typed case form (the form less its case ending:
// "sieni" of "sienist\xE4", "kivi" of "kiviss\xE4") stands to the paradigm
// row of `headword`: the singular stem ("taksi" of "taksista"), the plural
// stem alone ("sieni": the singular is "sienest\xE4"), neither ("kivi" is no
// stem of "kiva"), or no row found. Reads the tables only.
enum class StemByRow { kNoRow, kSingular, kPluralOnly, kNeither };
StemByRow CaseStemByRow(const Text& typed_stem, const Text& headword);
}  // namespace parlento
