#pragma once
// "We didn't have to pay." -- "Meid\xE4n ei tarvinnut maksaa.": a negated
// need is "tarvita" in the third person, its subject in the genitive.

#include "core/text.h"

namespace parlento::enfi {

// The genitive subject of a negated need, by the negation verb written for
// the subject and the subject's own slot: "emme" gives "meid\xE4n", "ei" after
// "h\xE4n" "h\xE4nen"; a noun with its owner's suffix stays as it is
// ("Veljeni ei tarvitse ..."), marked by `keep`. Empty where neither says.
Text NecessiveSubject(const Text& negation, const Text& subject, bool& keep);

// The form of "tarvita" after "ei": "tarvitse", in the past "tarvinnut".
Text NotNeeded(bool past);

}  // namespace parlento::enfi
