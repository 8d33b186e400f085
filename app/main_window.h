#pragma once

#include <QMainWindow>

namespace parlento::gui {

// The main window, Form1: the two text boxes side by side.
class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(QWidget* parent = nullptr);
};

}  // namespace parlento::gui
