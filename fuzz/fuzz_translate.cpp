// Fuzzes the translation entry: any bytes, taken as Windows-1252 text, are
// translated in both directions with the real data files.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/translate_api.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* folder = std::getenv("PARLENTO_FUZZ_DATA");
  std::string missing = parlento::LoadTranslationData(folder ? folder : PARLENTO_DATA_DIR);
  if (!missing.empty()) {
    std::fprintf(stderr, "fuzz_translate: data file missing: %s\n", missing.c_str());
    std::abort();
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  parlento::TranslateDocument(text, parlento::Direction::kFinnishToEnglish);
  parlento::TranslateDocument(text, parlento::Direction::kEnglishToFinnish);
  return 0;
}
