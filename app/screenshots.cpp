#include "app/screenshots.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QThread>

#include "app/dictionary_window.h"
#include "app/find_window.h"
#include "app/help_window.h"
#include "app/main_window.h"
#include "app/user_db_window.h"

namespace parlento::gui {
namespace {

void Settle() {
  for (int i = 0; i < 10; ++i) {
    QApplication::processEvents();
    QThread::msleep(20);
  }
}

bool Save(QWidget* w, const QString& folder, const QString& name) {
  Settle();
  return w->grab().save(QDir(folder).filePath(name));
}

}  // namespace

bool TakeScreenshots(MainWindow& window, const QString& folder) {
  QDir().mkpath(folder);
  bool ok = true;
  window.resize(1000, 640);
  window.TextBox(0)->setPlainText(QStringLiteral(
      "Kissa istuu ikkunalla ja katsoo lintuja.\n\nHuomenna sataa lunta. Me menemme kotiin."));
  window.StartTranslation();
  ok &= Save(&window, folder, QStringLiteral("main.png"));

  window.SwitchInterfaceLanguage(0);
  ok &= Save(&window, folder, QStringLiteral("main-english.png"));

  window.PickWordUnderCaret(1, 1);
  window.Dictionary()->SetSearchText(QStringLiteral("house"));
  window.Dictionary()->Search();
  ok &= Save(window.Dictionary(), folder, QStringLiteral("dictionary.png"));
  window.Dictionary()->hide();

  window.ToggleHelp();
  ok &= Save(window.Help(), folder, QStringLiteral("help.png"));
  window.Help()->hide();

  window.ShowFindWindow();
  window.Find()->FindText()->setText(QStringLiteral("lunta"));
  window.Find()->ReplacementText()->setText(QStringLiteral("vettä"));
  ok &= Save(window.Find(), folder, QStringLiteral("find.png"));
  window.Find()->hide();

  window.ShowUserDatabases();
  window.UserDatabases()->WordBox(0)->setText(QStringLiteral("kissa"));
  window.UserDatabases()->WordBox(1)->setText(QStringLiteral("cat"));
  ok &= Save(window.UserDatabases(), folder, QStringLiteral("user-databases.png"));
  window.UserDatabases()->hide();
  return ok;
}

}  // namespace parlento::gui
