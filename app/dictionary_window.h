#pragma once
// The dictionary window (Form13): the dictionary lines of a word's base form
// and of the phrases that begin with it, with their word classes, and the
// line of English synonyms and antonyms.
#include "app/secondary_window.h"
#include <array>
#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace parlento::gui {

class ClickLabel;
class MainWindow;

// What the search needs of the engine; the tests put a fake in its place.
class DictionaryEngine {
 public:
  virtual ~DictionaryEngine() = default;
  // Runs the driver in its one-word look-up mode on `word`.
  virtual void RunLookup(const std::string& word);
  // A copy of the dictionary bucket of `base_form`, as the bucket holder
  // frames it; the shared holder is left as the look-up loaded it.
  virtual std::string Bucket(const std::string& base_form);
  // The target word at a 1-based byte position of the open target-word file.
  virtual std::string TargetWordAt(long long position);
  virtual void Yield();
};

// One dictionary line as the result box lists it, without widening its
// commas: " sana (n) W1,W2 (v) W3" for "sana;1A3F,1B07:1C4D5:3".
std::string FormatDictionaryLine(const std::string& line, DictionaryEngine& engine);

struct DictionarySearchResult {
  bool changed = false;  // false: both boxes keep what they show
  bool found = false;    // false: the word is not in the dictionary
  std::string words;     // the listing, every line followed by CR LF
  std::string synonyms;  // the synonym line, or empty
};

// The search for a word (Windows-1252), through the engine's look-up.
DictionarySearchResult SearchDictionary(const std::string& search_text, DictionaryEngine& engine);

// The synonym line of `key` (lower case, trimmed) in Kalvio.mph, or empty.
std::string FindSynonymLine(const std::string& key, const std::function<void()>& yield);

class DictionaryWindow : public SecondaryWindow {
  Q_OBJECT
 public:
  explicit DictionaryWindow(MainWindow& main);
  ~DictionaryWindow() override;

  // The activation steps: clear both boxes, show the direction, search again.
  void Activate() override;
  void Search();
  void ShowDirection(bool finnish_to_english);
  void SetSynonymTitle(const QString& title);
  void SetSearchText(const QString& text);
  void SetEngine(DictionaryEngine* engine) { engine_ = engine; }

  QLineEdit* SearchBox() const { return search_; }
  QPlainTextEdit* ResultBox() const { return result_; }
  QPlainTextEdit* SynonymBox() const { return synonyms_; }
  QLabel* SynonymTitle() const;
  ClickLabel* Flag(int i) const { return flags_[i]; }  // 0,1 left; 2,3 right
  bool ShowsFinnishToEnglish() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SwitchDirection();

  MainWindow& main_;
  QLineEdit* search_ = nullptr;
  QPlainTextEdit* result_ = nullptr;
  QPlainTextEdit* synonyms_ = nullptr;
  QLabel* title_ = nullptr;
  std::array<ClickLabel*, 4> flags_{};
  DictionaryEngine default_engine_;
  DictionaryEngine* engine_ = nullptr;
};

}  // namespace parlento::gui
