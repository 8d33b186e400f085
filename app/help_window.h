#pragma once
// The help window (Form3): the help text of the interface language.
#include <QWidget>

class QPlainTextEdit;

namespace parlento::gui {

class MainWindow;

class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  explicit HelpWindow(MainWindow& main);
  void Open();
  // Every activation shows the help text of the current interface language.
  void Activate();
  QPlainTextEdit* TextBox() const { return text_; }

 protected:
  bool event(QEvent* event) override;

 private:
  MainWindow& main_;
  QPlainTextEdit* text_ = nullptr;
};

}  // namespace parlento::gui
