#pragma once
// The find-and-replace window (Form4): finds, replaces and replaces all in
// the main window's text box that last had the focus.
#include "app/secondary_window.h"
#include <array>

class QLineEdit;
class QPushButton;

namespace parlento::gui {

class MainWindow;

class FindWindow : public SecondaryWindow {
  Q_OBJECT
 public:
  explicit FindWindow(MainWindow& main);
  void Activate() override;
  void FindNext();
  void Replace();
  void ReplaceAll();

  QLineEdit* FindText() const { return texts_[0]; }
  QLineEdit* ReplacementText() const { return texts_[1]; }
  QPushButton* Button(int i) const { return buttons_[i]; }
  // 1-based position where the next Find next starts (0: not yet set).
  int FindStart() const { return find_start_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Click(int index);

  MainWindow& main_;
  std::array<QLineEdit*, 2> texts_{};
  std::array<QPushButton*, 3> buttons_{};
  int find_start_ = 0;
  QString last_found_;
};

}  // namespace parlento::gui
