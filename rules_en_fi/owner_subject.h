#pragma once
// Whether a third person's owner word names the sentence's subject, and
// whether the noun that opens it has something.

#include "core/text.h"

namespace parlento::enfi {

// The owner word "his", "her" or "their" at source slot `owner_at` stands
// after the verb of a sentence whose subject is a noun with its owner or
// article, in the owner's number: "My sister lives with her husband.",
// "The children sat between their parents.", "My mother is proud of her
// son." The owner is that subject, and the Finnish suffix alone says whose
// ("miehens\xE4 kanssa", not "h\xE4nen miehens\xE4 kanssa"). A phrase of the
// subject's own ("The man with his dog") or a clause word before the owner
// ("... and her name") keeps the pronoun.
bool OwnerIsOpeningNounSubject(const Num& owner_at);

// Words that open the possessed thing after "has": "has a new car", "has
// two windows" (never a participle: "has eaten" is a perfect).
extern const Text kPossessedStarts;

// What the words after the noun at source slot `noun_at` say of it.
enum class Possession { kNone, kHas, kHasNot };
// "My parents have a car.": the noun has something ("have", "has" or "had"
// before a word of kPossessedStarts); "My brother doesn't have a car.": it
// has none ("do", "does" or "did", "not", "have"; not "have to", which is
// need).
Possession PossessionAfter(const Num& noun_at);

}  // namespace parlento::enfi
