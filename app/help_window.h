#pragma once
// The help window (Form3): the help text of the interface language.
#include "app/secondary_window.h"

class QPlainTextEdit;

namespace parlento::gui {

class MainWindow;

class HelpWindow : public SecondaryWindow {
  Q_OBJECT
 public:
  explicit HelpWindow(MainWindow& main);
  // Every activation shows the help text of the current interface language.
  void Activate() override;
  QPlainTextEdit* TextBox() const { return text_; }

 protected:
  // Esc closes the window, as it does the program's other windows.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  MainWindow& main_;
  QPlainTextEdit* text_ = nullptr;
};

}  // namespace parlento::gui
