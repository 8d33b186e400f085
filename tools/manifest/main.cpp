// parlento-manifest OUT FILE...: writes OUT with one line a FILE, its bare
// name, its size in bytes and its content hash, tab-separated, CR LF ended.
#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/content_hash.h"

// Builds the whole manifest in memory, then writes it to OUT.tmp and renames that over OUT, so an
// unreadable FILE or a failed write leaves an earlier OUT as it was. Files are listed in argument
// order. Returns 2 for wrong usage and 1 for a failure.
int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: parlento-manifest OUT FILE...\n");
    return 2;
  }
  std::string manifest;
  for (int i = 2; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "parlento-manifest: cannot read %s\n", argv[i]);
      return 1;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Sixteen hex digits and the closing NUL.
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016" PRIx64, parlento::ContentHash(bytes));
    manifest += std::filesystem::path(argv[i]).filename().string() + '\t' + std::to_string(bytes.size()) + '\t' +
                hash + "\r\n";
  }
  const std::string out = argv[1];
  const std::string tmp = out + ".tmp";
  {
    std::ofstream file(tmp, std::ios::binary | std::ios::trunc);
    file << manifest;
    // Flushing here brings out write errors still in the buffer, before the rename can replace
    // OUT.
    if (!file.flush()) {
      std::fprintf(stderr, "parlento-manifest: cannot write %s\n", tmp.c_str());
      return 1;
    }
  }
  std::error_code ec;
  std::filesystem::rename(tmp, out, ec);
  if (ec) {
    std::fprintf(stderr, "parlento-manifest: cannot write %s\n", out.c_str());
    return 1;
  }
  return 0;
}
