#include "app/qt_window_port.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPlainTextEdit>

#include "app/dictionary_window.h"
#include "app/main_window.h"
#include "app/user_db_window.h"
#include "core/cp1252.h"
#include "core/state.h"

namespace parlento::gui {
namespace {

int g_runs = 0;
bool g_exit_pending = false;

}  // namespace

QString ToQt(const std::string& engine_text) {
  std::string utf8 = cp1252::ToUtf8(engine_text);
  std::string lf;
  lf.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if (utf8[i] == '\r') {
      lf += '\n';
      if (i + 1 < utf8.size() && utf8[i + 1] == '\n') ++i;
    } else {
      lf += utf8[i];
    }
  }
  return QString::fromUtf8(lf.data(), static_cast<qsizetype>(lf.size()));
}

std::string FromQt(const QString& text) {
  QString crlf = text;
  crlf.replace(QChar(0x2029), QChar('\n'));
  crlf.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  crlf.replace(QChar('\r'), QChar('\n'));
  crlf.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  return cp1252::FromUtf8(crlf.toStdString());
}

int QtPosition(const QString& text, long engine_position) {
  long engine = 1;
  int i = 0;
  while (i < text.size()) {
    if (engine >= engine_position) return i;
    QChar c = text.at(i);
    engine += (c == QChar('\n') || c == QChar(0x2029)) ? 2 : 1;
    i += (c.isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
  }
  return static_cast<int>(text.size());
}

bool RunActive() { return g_runs > 0; }
RunScope::RunScope() { ++g_runs; }
RunScope::~RunScope() { --g_runs; }

bool ExitPending() { return g_exit_pending; }
void SetExitPending() { g_exit_pending = true; }
void ClearExitPending() { g_exit_pending = false; }

void QtWindowPort::Yield() {
  QCoreApplication::processEvents();
  if (g_exit_pending) InterruptFlag = 1;
}

void QtWindowPort::MoveCaret(int box, long position) {
  QPlainTextEdit* edit = window_.TextBox(box);
  if (!edit) return;
  edit->setFocus();
  QTextCursor cursor = edit->textCursor();
  cursor.setPosition(QtPosition(edit->toPlainText(), position));
  edit->setTextCursor(cursor);
}

void QtWindowPort::ClearUnknownWords() {
  window_.UnknownWordsList()->clear();
  if (UserDbWindow* w = window_.UserDatabases()) w->WordList()->clear();
}

// The list shows each word once, however often the run reports it.
void QtWindowPort::AddUnknownWord(const std::string& word) {
  QComboBox* list = window_.UnknownWordsList();
  const QString text = ToQt(word);
  if (list->findText(text, Qt::MatchFixedString) >= 0) return;
  list->addItem(text);
}

void QtWindowPort::SelectFirstUnknownWord() {
  QComboBox* list = window_.UnknownWordsList();
  if (list->count() > 0) list->setCurrentIndex(0);
}

std::vector<std::string> QtWindowPort::UnknownWords() const {
  std::vector<std::string> words;
  QComboBox* list = window_.UnknownWordsList();
  for (int i = 0; i < list->count(); ++i) words.push_back(FromQt(list->itemText(i)));
  return words;
}

void QtWindowPort::ShowBanner(const std::string& text) { window_.ShowBanner(ToQt(text)); }

void QtWindowPort::HideBanner() { window_.HideBanner(); }

bool QtWindowPort::DictionaryWindowVisible() const {
  DictionaryWindow* w = window_.Dictionary();
  return w && w->isVisible();
}

std::string QtWindowPort::BoxText(int box) const {
  QPlainTextEdit* edit = window_.TextBox(box);
  return edit ? FromQt(edit->toPlainText()) : std::string();
}

void QtWindowPort::SetBoxText(int box, const std::string& text) {
  if (QPlainTextEdit* edit = window_.TextBox(box)) edit->setPlainText(ToQt(text));
}

}  // namespace parlento::gui
