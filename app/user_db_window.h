#pragma once
// The "My words" window (Form2, the user databases): the user adds word
// pairs of their own to Finnish.oma and English.oma, which the next
// translation reads first.
#include "app/secondary_window.h"
#include <array>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace parlento::gui {

class ClickLabel;
class MainWindow;

// The class digit each word-class option saves; no option saves 9.
inline constexpr int kOptionDigits[6] = {1, 3, 5, 9, 4, 8};

struct WordPair {
  std::string source;  // as typed, Windows-1252
  std::string target;
  int option = -1;     // the selected word-class option, -1 for none
  bool write_source = true;  // into the source language's file
  bool write_other = true;   // the reversed pair into the other file
};

enum class SaveOutcome {
  kNothing,      // a blank source word: nothing written, no file created
  kSaved,
  kFailed,       // nothing of the pair was written
  kHalfWritten,  // the pair stands in the source file only
};

struct SaveResult {
  SaveOutcome outcome = SaveOutcome::kNothing;
  std::string file;        // the file that could not be written
  std::string saved_file;  // kHalfWritten: the file that holds the pair
};

// The line a pair is saved as, without its CR LF: "koira{1}dog".
std::string UserDatabaseLine(const std::string& word, int digit, const std::string& translation);

// Saves a pair into the user databases of ModeString's source language
// (and the reversed pair into the other), creating both files with their
// empty first line when missing. A file is replaced whole through a
// temporary file, so a failed write leaves it as it was; when the second
// file fails, the first is put back.
SaveResult SaveWordPair(const WordPair& pair);

class UserDbWindow : public SecondaryWindow {
  Q_OBJECT
 public:
  explicit UserDbWindow(MainWindow& main);

  void Activate() override;
  void Save();

  QComboBox* WordList() const { return words_; }
  QLineEdit* WordBox(int i) const { return boxes_[i]; }
  QRadioButton* Option(int i) const { return options_[i]; }
  QCheckBox* Check(int i) const { return checks_[i]; }
  ClickLabel* SaveButton() const { return save_; }
  QLabel* SourceFlag(int i) const { return source_flags_[i]; }
  QLabel* TargetFlag(int i) const { return target_flags_[i]; }
  QLabel* SavedLine() const { return saved_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SelectOption(int k);
  void Reload();
  void Forget();

  MainWindow& main_;
  QComboBox* words_ = nullptr;
  ClickLabel* save_ = nullptr;
  std::array<QLineEdit*, 2> boxes_{};
  std::array<QLabel*, 2> source_flags_{};
  std::array<QLabel*, 2> target_flags_{};
  std::array<QRadioButton*, 6> options_{};
  std::array<QCheckBox*, 2> checks_{};
  QLabel* saved_ = nullptr;
};

}  // namespace parlento::gui
