/*
 * Keeps the version text out of the header.
 */
#include "engine/version.h"

namespace parlento {

// A static literal, so callers must not free it.
const char* EngineVersion() { return "0.1"; }

}  // namespace parlento
