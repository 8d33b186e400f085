#pragma once
// Whether a third person's owner word names the sentence's subject.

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

}  // namespace parlento::enfi
