#pragma once
// Where the engine meets the widgets. The engine's text is Windows-1252 with
// CR LF line breaks; Qt's is Unicode with LF. Every text crosses here, and so
// do the engine's caret positions.
#include <QElapsedTimer>
#include <QString>
#include <string>
#include <vector>

#include "core/window.h"

namespace parlento::gui {

class MainWindow;

// Engine text (Windows-1252, CR LF) to window text (LF).
QString ToQt(const std::string& engine_text);
// Window text to engine text: LF (and the paragraph separator a selection
// carries) become CR LF; a character the code page lacks becomes "?".
std::string FromQt(const QString& text);
// The 0-based cursor position in `text` of the engine's 1-based character
// position in FromQt(text).
int QtPosition(const QString& text, long engine_position);

// One translation run at a time: the translate command and the dictionary
// search are both runs of the engine and share its state.
bool RunActive();
class RunScope {
 public:
  RunScope();
  ~RunScope();
  RunScope(const RunScope&) = delete;
  RunScope& operator=(const RunScope&) = delete;
};

// The user confirmed the exit while the engine was busy: the run is asked to
// stop at its next test, and the program ends when it has returned.
bool ExitPending();
void SetExitPending();
// For the tests: forget a pending exit.
void ClearExitPending();

class QtWindowPort : public WindowPort {
 public:
  explicit QtWindowPort(MainWindow& window) : window_(window) {}
  void Yield() override;
  void MoveCaret(int box, long position) override;
  void ClearUnknownWords() override;
  void AddUnknownWord(const std::string& word) override;
  std::vector<std::string> UnknownWords() const override;
  void SelectFirstUnknownWord() override;
  void ShowBanner(const std::string& text) override;
  void HideBanner() override;
  bool DictionaryWindowVisible() const override;
  std::string BoxText(int box) const override;
  void SetBoxText(int box, const std::string& text) override;

  // A run has ended: the caret goes to the last place the engine named, and
  // the next run's first yield is handed to the event loop.
  void EndOfRun();
  // How often, at most, a yield hands on to the event loop (0: every time,
  // for tests that act in the middle of a run).
  static constexpr int kYieldIntervalMs = 30;
  static void SetYieldInterval(int ms) { yield_interval_ms_ = ms; }

 private:
  void ShowCaret();

  MainWindow& window_;
  QElapsedTimer since_events_;
  int caret_box_ = -1;
  long caret_position_ = 0;
  static int yield_interval_ms_;
};

}  // namespace parlento::gui
