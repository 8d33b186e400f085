#include "app/screenshots.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QCheckBox>
#include <QRadioButton>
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
  // A Finnish text translated into English; "ikkunalla" is listed as not
  // recognised.
  window.TextBox(0)->setPlainText(QStringLiteral(
      "Kissa istuu ja koira nukkuu.\n\nH\u00E4n puhuu englantia.\nKissa istuu ikkunalla."));
  window.StartTranslation();
  ok &= Save(&window, folder, QStringLiteral("main.png"));

  // The other windows in the English interface.
  window.SwitchInterfaceLanguage(0);

  // My words lists the unrecognised words; a pair saved (into the user
  // folder the screenshot run was given) shows on the window's last line,
  // and the next pair is being typed.
  window.ShowUserDatabases();
  UserDbWindow* own = window.UserDatabases();
  own->WordBox(0)->setText(QStringLiteral("ikkunalla"));
  own->WordBox(1)->setText(QStringLiteral("at the window"));
  own->Option(3)->click();
  own->Check(1)->setChecked(false);
  own->Save();
  own->WordBox(0)->setText(QStringLiteral("sohva"));
  own->WordBox(1)->setText(QStringLiteral("sofa"));
  ok &= Save(own, folder, QStringLiteral("my-words.png"));
  own->hide();

  // A double click on "Kissa": its entries and the synonyms of "cat".
  window.PickWordUnderCaret(0, 2);
  ok &= Save(window.Dictionary(), folder, QStringLiteral("dictionary.png"));
  window.Dictionary()->hide();

  window.ToggleHelp();
  ok &= Save(window.Help(), folder, QStringLiteral("help.png"));
  window.Help()->hide();

  window.ShowFindWindow();
  window.Find()->FindText()->setText(QStringLiteral("ikkunalla"));
  window.Find()->ReplacementText()->setText(QStringLiteral("sohvalla"));
  ok &= Save(window.Find(), folder, QStringLiteral("find.png"));
  window.Find()->hide();

  // English translated into Finnish.
  window.SwitchDirection();
  window.TextBox(1)->clear();
  window.TextBox(0)->setPlainText(
      QStringLiteral("The house is big.\nThe weather is cold today.\n\nFinland is a beautiful country."));
  window.StartTranslation();
  ok &= Save(&window, folder, QStringLiteral("main-english.png"));
  return ok;
}

}  // namespace parlento::gui
