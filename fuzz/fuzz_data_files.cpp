// Fuzzes the data-file readers: the first byte chooses a file, the rest is
// its content; the file is read the way the program reads it at start-up
// and a few words are looked up through it.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/files.h"
#include "core/state.h"
#include "engine/procedures.h"

namespace {

const char* const kNames[] = {"Finnish.db", "English.db", "English.wds", "finnish.wds",
                              "Kalvio.mph", "Finnish.oma", "English.oma"};

std::filesystem::path Folder() {
  static std::filesystem::path folder = [] {
    auto p = std::filesystem::temp_directory_path() /
             ("parlento-fuzz-data-" + std::to_string(::getpid()));
    std::filesystem::create_directories(p);
    return p;
  }();
  return folder;
}

void LookUp(const char* word) {
  using namespace parlento;
  CurrentWord = word;
  Num cut = 0;
  Text ending = "";
  TargetIndex = 0;
  LookUpWord(cut, ending);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace parlento;
  if (size == 0) return 0;
  const std::string name = kNames[data[0] % (sizeof kNames / sizeof kNames[0])];
  std::filesystem::remove_all(Folder());
  std::filesystem::create_directories(Folder());
  {
    std::ofstream out(Folder() / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
  }
  files::CloseAll();
  files::SetDataFolder(Folder().string());
  ResetAllState();
  LoadMorphologyTables();
  LoadDictionaries();
  for (const char* mode : {"KALVIO_SE", "KALVIO_ES"}) {
    ModeString = mode;
    SetUpWordLists();
    ResetTranslationState();
    SentenceBuffer(2) = files::ReadWholeFile(mode[8] == 'E' ? "Finnish.oma" : "English.oma")
                            .value_or(std::string());
    files::OpenInput(47, mode[8] == 'E' ? "English.wds" : "finnish.wds");
    LookUp("talo");
    LookUp("a");
    LookUp("kissa");
  }
  files::CloseAll();
  return 0;
}
