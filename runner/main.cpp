// parlento-cli: the headless runner. Reads text on standard input and writes
// its translation on standard output.
#include <cstdio>
#include <cstring>

#include "engine/version.h"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("parlento-cli %s\n", parlento::EngineVersion());
      return 0;
    }
  }
  std::fprintf(stderr, "parlento-cli: no translation data can be loaded yet\n");
  return 1;
}
