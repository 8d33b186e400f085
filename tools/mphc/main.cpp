// parlento-mphc SOURCE_DIR OUTPUT_FILE
// Compiles the readable morphology sources into Kalvio.mph.
#include <cstdio>
#include <fstream>
#include <iostream>

#include "tools/mphc/mph_writer.h"

// Reads and builds everything in memory before the first byte is written, then writes
// OUTPUT_FILE.part and renames it into place. A std::exception on the way is reported on stderr
// and gives exit code 1; wrong usage gives 2.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: parlento-mphc SOURCE_DIR OUTPUT_FILE\n";
    return 2;
  }
  std::string output = argv[2];
  try {
    auto sources = parlento::mphc::ReadSources(argv[1]);
    std::string bytes = parlento::mphc::BuildMorphologyFile(sources);
    std::string temporary = output + ".part";
    {
      std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
      if (!out) throw parlento::mphc::MphError("cannot write " + temporary);
      out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
      if (!out) throw parlento::mphc::MphError("writing " + temporary + " failed");
    }
    if (std::rename(temporary.c_str(), output.c_str()) != 0)
      throw parlento::mphc::MphError("cannot move " + temporary + " to " + output);
  } catch (const std::exception& e) {
    std::cerr << "parlento-mphc: " << e.what() << "\n";
    // An output from an earlier run goes too, so that a failed run does not leave it looking
    // current.
    std::remove(output.c_str());
    return 1;
  }
  return 0;
}
