#include "engine/translate_api.h"

#include "core/files.h"
#include "core/window.h"
#include "engine/code_pages.h"
#include "engine/driver.h"
#include "engine/procedures.h"

namespace parlento {
namespace {

std::string g_loaded_folder;
bool g_loaded = false;
// A fresh engine has lost the word lists and dictionaries: the next load
// reads them again, from the same folder too.
const ResetHook g_forget_loaded([] {
  g_loaded = false;
  g_loaded_folder.clear();
});

}  // namespace

const std::vector<std::string>& RequiredDataFiles() {
  static const std::vector<std::string> files = {"Finnish.db", "English.db", "English.wds", "finnish.wds",
                                                 "Kalvio.mph"};
  return files;
}

std::string LoadTranslationData(const std::string& folder) {
  files::SetDataFolder(folder);
  files::SetUserFolder("");
  for (const std::string& name : RequiredDataFiles()) {
    if (!files::Exists(name)) return files::PathOf(name);
  }
  if (g_loaded && g_loaded_folder == folder) return "";
  // The code onto large pages first, while no translation runs.
  MoveCodeOntoLargePages();
  // As at start-up: Finnish to English, the word lists and tables, then the
  // dictionaries.
  ModeString = "Kalvio_SE";
  SetUpWordLists();
  LoadDictionaries();
  g_loaded = true;
  g_loaded_folder = folder;
  return "";
}

TranslationOutput TranslateDocument(const std::string& text, Direction direction) {
  TranslationOutput out;
  // A text of blanks only is given back as typed: there is nothing in it
  // to translate, and its blanks are the user's.
  if (text.find_first_not_of(' ') == std::string::npos) {
    out.text = text;
    return out;
  }
  HeadlessWindow window;
  SetWindow(&window);
  // The run makes its own clean-up of the text (CleanUpCommandText).
  window.SetBoxText(0, text);
  window.SetBoxText(1, "");
  InputText = Text(text);
  SingleWordLookup = 0;
  WindowLookupMode = 0;
  SourceBox = 0;
  TargetBox = 1;
  SourceMenuEnglishToFinnish = direction == Direction::kEnglishToFinnish ? 1 : 0;
  files::CloseAll();
  TranslateText();
  WriteTranslation();
  RunningFlag = 0;
  out.text = window.BoxText(1);
  out.unknown_words = window.UnknownWords();
  SetWindow(nullptr);
  return out;
}

}  // namespace parlento
