#pragma once

namespace parlento {

// The engine's version text, shown by the runner.
const char* EngineVersion();

}  // namespace parlento
