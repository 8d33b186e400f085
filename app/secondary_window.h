#pragma once
// A window beside the main window that refreshes itself at every
// activation. Opening it runs the activation at once, so that it does not
// wait for the window manager (or run twice when the manager's activation
// follows right after).
#include <QColor>
#include <QElapsedTimer>
#include <QEvent>
#include <QPalette>
#include <QString>
#include <QWidget>

namespace parlento::gui {

class SecondaryWindow : public QWidget {
  Q_OBJECT
 public:
  explicit SecondaryWindow(QWidget* parent = nullptr)
      : QWidget(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint) {}

  // Shows the window in front and runs its activation.
  void Open() {
    show();
    raise();
    activateWindow();
    opened_.start();
    Activate();
  }
  virtual void Activate() = 0;

 protected:
  // The frame every such window shares: its design name, caption, fixed
  // size in pixels and background colour.
  void SetUpFrame(const QString& name, const QString& caption, int width, int height,
                  const QColor& background) {
    setObjectName(name);
    setWindowTitle(caption);
    setFixedSize(width, height);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, background);
    setPalette(colours);
  }

  bool event(QEvent* e) override {
    if (e->type() == QEvent::WindowActivate && !(opened_.isValid() && opened_.elapsed() < 500)) {
      Activate();
    }
    return QWidget::event(e);
  }

 private:
  QElapsedTimer opened_;
};

}  // namespace parlento::gui
