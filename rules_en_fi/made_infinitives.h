#pragma once
// The third infinitives in -maan that the verb rules made in the sentence
// being translated, each with the verb it was made of: a later step that
// turns one back into the first infinitive ("On vaikea n\xE4hd\xE4.") reads the
// verb itself, not a guess from the form's endings ("n\xE4kem\xE4\xE4n" of
// "n\xE4hd\xE4", "kiipe\xE4m\xE4\xE4n" of "kiivet\xE4").
#include <string>
#include <string_view>

#include "core/text.h"

namespace parlento::enfi {

// Notes that `form` ("kantamaan") was made of `verb` ("kantaa").
void RememberIllativeInfinitive(const Text& form, const Text& verb);

// The verb a form noted in the present sentence was made of, or null.
const std::string* VerbOfIllativeInfinitive(std::string_view form);

}  // namespace parlento::enfi
