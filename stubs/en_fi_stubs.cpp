// Stand-in for the English-to-Finnish noun phrase builder that the final
// rule stage calls: it leaves the word as it is.
#include "engine/procedures.h"

namespace parlento {

PARLENTO_STUB void InflectFinnishNounPhrase() {}

}  // namespace parlento
