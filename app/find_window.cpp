/*
 * Finds and replaces text in whichever main-window box FocusedBoxIndex names. The buttons and the
 * Enter key go through Click to FindNext, Replace or ReplaceAll. FindNext and Replace share
 * find_start_, the 1-based place where the next search begins, and last_found_, the text it
 * belongs to; a different search text starts again from the top. ReplaceAll works on the whole
 * document and uses neither.
 */
#include "app/find_window.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

#include "app/interface_text.h"
#include "app/main_window.h"
#include "app/qt_window_port.h"
#include "core/state.h"

namespace parlento::gui {
namespace {

// First of three consecutive message slots, 123 to 125, in the order of the buttons.
constexpr int kMsgFindNext = 123;

}  // namespace

FindWindow::FindWindow(MainWindow& main)
    : SecondaryWindow(nullptr), main_(main) {
  setObjectName(QStringLiteral("Form4"));
  setWindowTitle(WindowTitle(WindowName::kFind, false));
  setFixedSize(Px(4095), Px(1830));
  QFont arial(QStringLiteral("Arial"));
  arial.setPointSizeF(9.75);
  for (int i = 0; i < 2; ++i) {
    auto* t = new QLineEdit(this);
    t->setObjectName(QStringLiteral("Text1_%1").arg(i));
    t->setGeometry(Px(120), Px(i == 0 ? 120 : 720), Px(3855), Px(375));
    t->setFont(arial);
    t->installEventFilter(this);
    UseNamedContextMenu(t);
    texts_[i] = t;
  }
  const int lefts[3] = {120, 1440, 2640};
  const int widths[3] = {1215, 1095, 1335};
  // These captions last only until Activate puts in the texts of the interface language.
  const char* design[3] = {"Find next", "Replace", "Replace all"};
  for (int i = 0; i < 3; ++i) {
    auto* b = new QPushButton(QString::fromLatin1(design[i]), this);
    b->setObjectName(QStringLiteral("Command1_%1").arg(i));
    b->setGeometry(Px(lefts[i]), Px(1320), Px(widths[i]), Px(375));
    b->installEventFilter(this);
    connect(b, &QPushButton::clicked, this, [this, i] { Click(i); });
    buttons_[i] = b;
  }
}

void FindWindow::Activate() {
  // Over the box that is not searched.
  QPlainTextEdit* other = main_.TextBox(main_.FocusedBoxIndex() == 0 ? 1 : 0);
  // This window has no parent, so its position has to be given in screen coordinates.
  move(other->mapToGlobal(QPoint(Px(700), Px(1000))));
  for (int i = 0; i < 3; ++i) {
    buttons_[i]->setText(InterfaceText(kMsgFindNext + i));
  }
  texts_[0]->setFocus();
  texts_[0]->selectAll();
}

void FindWindow::Click(int index) {
  if (find_start_ == 0) find_start_ = 1;
  switch (index) {
    case 0: FindNext(); break;
    case 1: Replace(); break;
    case 2: ReplaceAll(); break;
    default: break;
  }
}

// Steps through the matches without wrapping round. For "ana" in "banana" the first call selects
// position 1 and sets find_start_ to 3; the second searches from position 2, finds 3 and sets 5;
// the third finds nothing and changes nothing.
void FindWindow::FindNext() {
  if (find_start_ == 0) find_start_ = 1;
  const QString find = texts_[0]->text();
  if (find != last_found_) find_start_ = 1;
  QPlainTextEdit* box = main_.TextBox(main_.FocusedBoxIndex());
  const QString text = box->toPlainText();
  int found = -1;
  if (find.isEmpty()) {
    // An empty search text selects nothing and only moves the caret one character further on each
    // call.
    if (find_start_ <= text.size()) found = find_start_ - 1;
  } else if (find_start_ - 1 <= text.size()) {
    found = static_cast<int>(text.indexOf(find, find_start_ - 1, Qt::CaseSensitive));
  }
  if (found < 0) return;
  box->setFocus();
  QTextCursor cursor = box->textCursor();
  cursor.setPosition(found);
  cursor.setPosition(found + static_cast<int>(find.size()), QTextCursor::KeepAnchor);
  box->setTextCursor(cursor);
  // `found` counts from 0 and find_start_ from 1, so + 2 means one character past the start of
  // this match; overlapping matches are found too.
  find_start_ = found + 2;
  last_found_ = find;
}

// Replace changes the occurrence the box has selected (the one Find next
// found) and goes on to the next; with none selected it only finds one.
// Both replacements go through the box's own editing, so Ctrl+Z undoes
// them.
void FindWindow::Replace() {
  QPlainTextEdit* box = main_.TextBox(main_.FocusedBoxIndex());
  const QString find = texts_[0]->text();
  if (!find.isEmpty()) {
    QTextCursor cursor = box->textCursor();
    if (cursor.hasSelection() && cursor.selectedText() == find) {
      // Taken before the insertion, which removes the selection.
      const int at = cursor.selectionStart();
      cursor.insertText(texts_[1]->text());
      box->setTextCursor(cursor);
      // The 1-based place just behind the new text, so the replacement is not searched itself: at
      // 4 with three letters inserted gives 8. last_found_ is set with it, or FindNext would take
      // the text for a new one and go back to 1.
      find_start_ = at + static_cast<int>(texts_[1]->text().size()) + 1;
      last_found_ = find;
    }
    FindNext();
  }
  show();
  raise();
}

// Starts at the top of the document, wherever the caret stands.
void FindWindow::ReplaceAll() {
  QPlainTextEdit* box = main_.TextBox(main_.FocusedBoxIndex());
  const QString find = texts_[0]->text();
  if (!find.isEmpty()) {
    QTextDocument* document = box->document();
    QTextCursor edit(document);
    edit.beginEditBlock();  // one step for the undo
    QTextCursor found = document->find(find, 0, QTextDocument::FindCaseSensitively);
    while (!found.isNull()) {
      // The insertion leaves this cursor behind the new text and the next search starts there, so
      // replacing "a" with "aa" comes to an end.
      found.insertText(texts_[1]->text());
      found = document->find(find, found, QTextDocument::FindCaseSensitively);
    }
    edit.endEditBlock();
  }
  show();
  raise();
}

bool FindWindow::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(e);
    if (key->key() == Qt::Key_Escape) {
      hide();
      return true;
    }
    // Enter means Find next only in the two text fields; on a button it is passed on, while Escape
    // hides the window from any of the five controls.
    const bool is_text = watched == texts_[0] || watched == texts_[1];
    if (is_text && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
      Click(0);
      return true;
    }
  }
  return SecondaryWindow::eventFilter(watched, e);
}

}  // namespace parlento::gui
