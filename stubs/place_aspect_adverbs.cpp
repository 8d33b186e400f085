// Stand-in for the placing of the aspect adverbs ("jo", "yhä", "myös",
// "taas", "nyt", "jälleen") in an English verb phrase.
// Delete this file when the procedure itself is linked in.
#include "engine/procedures.h"

namespace parlento {

// Moves nothing and leaves the done flag as it was: the caller goes on
// with its next rule.
PARLENTO_STUB void PlaceAspectAdverbs(Num&) {}

}  // namespace parlento
