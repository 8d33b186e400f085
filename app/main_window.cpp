#include "app/main_window.h"

namespace parlento::gui {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(QStringLiteral("Parlento"));
  resize(900, 600);
}

}  // namespace parlento::gui
