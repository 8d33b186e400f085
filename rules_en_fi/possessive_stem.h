#pragma once
// The stem a Finnish possessive suffix goes on, shared by the possessive
// rules and the post-edit that puts the owner's suffix on a noun after its
// adjective ("vanha autoni").
#include "core/text.h"

namespace parlento::enfi01 {

// The singular or plural stem of the paradigm (`stem`, "talo-", "lapse-"),
// except that a singular noun ending in a vowel keeps the strong grade of
// the word itself ("lompakkoni", not "lompakoni"), or the strong grade read
// off its illative ("k\xE4teen" gives "k\xE4te").
Text PossessiveStem(const Text& noun, const Text& stem, const Text& illative);

// The stem an owner in "'s" takes before the suffix, by the paradigm of its
// base form (`base_form`, any case): "Her son's name" gives "poika-"
// ("poikansa"), "my mother's sister" "\xE4iti-" ("\xC4itini"), where the
// genitive less its "n" gave "pojansa", "\xC4idini". The paradigm is left in
// the form table.
Text OwnerStrongStem(const Text& base_form);

}  // namespace parlento::enfi01
