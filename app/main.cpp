#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "app/main_window.h"
#include "app/prompter.h"
#include "app/screenshots.h"
#include "core/files.h"

namespace {

// In screenshot mode nobody answers a message box: messages go to the error
// output and questions are answered No.
class UnattendedPrompter : public parlento::gui::Prompter {
 public:
  void Inform(QWidget*, const QString& text) override {
    std::fprintf(stderr, "parlento: %s\n", text.toUtf8().constData());
  }
  bool Ask(QWidget* parent, const QString& text) override {
    Inform(parent, text);
    return false;
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Parlento"));
  QApplication::setOrganizationName(QStringLiteral("Parlento"));

  // The shipped data beside the program; the user's own word pairs in the
  // user's data folder, created on the first save.
  parlento::files::SetDataFolder(
      QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data")).toStdString());
  parlento::files::SetUserFolder(
      QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString());

  QString screenshot_folder;
  const QStringList args = QCoreApplication::arguments();
  for (int i = 1; i < args.size(); ++i) {
    if (args[i] == QStringLiteral("--data") && i + 1 < args.size()) {
      parlento::files::SetDataFolder(args[++i].toStdString());
    } else if (args[i] == QStringLiteral("--screenshot") && i + 1 < args.size()) {
      screenshot_folder = args[++i];
    }
  }

  UnattendedPrompter unattended;
  // The screenshots save a word pair: into a folder of their own, never
  // among the user's pairs.
  QTemporaryDir screenshot_user_folder;
  if (!screenshot_folder.isEmpty()) {
    parlento::gui::SetPrompter(&unattended);
    parlento::files::SetUserFolder(screenshot_user_folder.path().toStdString());
  }

  parlento::gui::MainWindow window;
  window.show();
  QTimer::singleShot(0, &window, [&window] { window.EnsureStarted(); });
  if (!screenshot_folder.isEmpty()) {
    // Once the start-up has run (an activation may be running it, and this
    // must not wait inside it), picture every window and end.
    auto* poll = new QTimer(&window);
    QObject::connect(poll, &QTimer::timeout, &window, [&window, poll, screenshot_folder] {
      if (!window.Started()) return;
      poll->stop();
      QCoreApplication::exit(parlento::gui::TakeScreenshots(window, screenshot_folder) ? 0 : 1);
    });
    poll->start(50);
  }
  return app.exec();
}
