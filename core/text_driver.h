#pragma once
// Text functions of the translation driver, with the semantics of
// core/text.h.
#include "core/text.h"

namespace parlento {

// Replaces only the first occurrence of find in s (from the left) by repl.
// An empty find changes nothing.
Text ReplaceFirst(const Text& s, const Text& find, const Text& repl);

}  // namespace parlento
