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
    // Each character counts as many as FromQt makes of it: a line break
    // (LF, CR, CR LF, a paragraph separator) two, a character the code page
    // lacks its held form, any other one.
    const QChar c = text.at(i);
    int width = 1;
    char32_t cp = c.unicode();
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
      cp = QChar::surrogateToUcs4(c, text.at(i + 1));
      width = 2;
    }
    if (c == QChar('\r')) {
      engine += (i + 1 < text.size() && text.at(i + 1) == QChar('\n')) ? 0 : 2;
    } else if (c == QChar('\n') || c == QChar(0x2029)) {
      engine += 2;
    } else if (cp1252::FromUnicode(cp) >= 0) {
      engine += 1;
    } else {
      engine += static_cast<long>(cp1252::Held(cp).size());
    }
    i += width;
  }
  return static_cast<int>(text.size());
}

bool RunActive() { return g_runs > 0; }
RunScope::RunScope() { ++g_runs; }
RunScope::~RunScope() { --g_runs; }

bool ExitPending() { return g_exit_pending; }
void SetExitPending() { g_exit_pending = true; }
void ClearExitPending() { g_exit_pending = false; }

// The engine yields twice a word. Handing every yield to the event loop
// (and placing the caret at every sentence) took most of a long text's
// time; the window is brought up to date at a steady pace instead, often
// enough that the caret moves on visibly and Esc is answered at once.
int QtWindowPort::yield_interval_ms_ = QtWindowPort::kYieldIntervalMs;

void QtWindowPort::Yield() {
  if (!since_events_.isValid() || since_events_.elapsed() >= yield_interval_ms_) {
    ShowCaret();
    QCoreApplication::processEvents();
    since_events_.start();
  }
  if (g_exit_pending) InterruptFlag = 1;
}

void QtWindowPort::MoveCaret(int box, long position) {
  caret_box_ = box;
  caret_position_ = position;
  // The first sentence's place shows at once.
  if (!since_events_.isValid()) ShowCaret();
}

void QtWindowPort::ShowCaret() {
  if (caret_box_ < 0) return;
  QPlainTextEdit* edit = window_.TextBox(caret_box_);
  caret_box_ = -1;
  if (!edit) return;
  edit->setFocus();
  QTextCursor cursor = edit->textCursor();
  cursor.setPosition(QtPosition(edit->toPlainText(), caret_position_));
  edit->setTextCursor(cursor);
}

void QtWindowPort::EndOfRun() {
  ShowCaret();
  since_events_.invalidate();
}

// A translation starts with empty lists; the dictionary's look-up of one
// word is no translation, and leaves the words the user still means to add.
void QtWindowPort::ClearUnknownWords() {
  if (WindowLookupMode > 0) return;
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
