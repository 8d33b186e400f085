#include "app/user_db_window.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QStringList>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include "app/click_label.h"
#include "app/interface_text.h"
#include "app/main_window.h"
#include "app/pictures.h"
#include "app/prompter.h"
#include "app/qt_window_port.h"
#include "core/cp1252.h"
#include "core/files.h"
#include "core/state.h"

namespace parlento::gui {
namespace {

constexpr int kMsgClassOption1 = 77;
// The window's height in twips: the design's, and a line below the check
// boxes that tells what the last save wrote.
constexpr int kWindowHeight = 3645 + 480;
const char* const kNewFile = "\r\n";

std::string TrimBlanks(const std::string& s) {
  auto a = s.find_first_not_of(' ');
  if (a == std::string::npos) return "";
  auto b = s.find_last_not_of(' ');
  return s.substr(a, b - a + 1);
}

std::string LowerBytes(std::string s) {
  for (char& c : s) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  return s;
}

// The file's text, with the empty first line a new file starts with. A
// file that is there but cannot be read is left alone (false): writing it
// anew would lose the user's pairs.
bool EnsureFile(const std::string& name, std::string& content) {
  std::optional<std::string> read = files::ReadWholeFile(name);
  std::error_code ec;
  if (!read && std::filesystem::exists(files::PathOf(name), ec)) return false;
  content = read.value_or("");
  if (content.empty()) {
    content = kNewFile;
    return files::WriteWholeFile(name, content);
  }
  return true;
}

// The file's text with a new pair after it: a file cut off in the middle of
// a line gets that line ended first, so the pair stands on a line of its own.
std::string WithPair(const std::string& content, const std::string& line) {
  const bool ended = content.size() >= 2 && content.compare(content.size() - 2, 2, "\r\n") == 0;
  return content + (ended ? "" : "\r\n") + line + "\r\n";
}

// A word the user database can hold and give back as it was typed: its
// characters in the files' code page, and no braces (they end the word).
bool Storable(const QString& word) {
  for (QChar c : word) {
    if (c == QChar('{') || c == QChar('}') || cp1252::FromUnicode(c.unicode()) < 0) return false;
  }
  return true;
}

QString NotStorableText(bool english) {
  return english ? QStringLiteral("The words cannot hold the characters { and } or characters "
                                  "outside the Western European alphabet. Nothing was saved.")
                 : QStringLiteral("Sanoissa ei voi olla merkkejä { ja } eikä länsieurooppalaisen "
                                  "aakkoston ulkopuolisia merkkejä. Mitään ei tallennettu.");
}

QString FailureText(bool english, const SaveResult& r) {
  const QString file = QString::fromStdString(files::PathOf(r.file));
  if (r.outcome == SaveOutcome::kHalfWritten) {
    const QString saved = QString::fromStdString(files::PathOf(r.saved_file));
    return english
        ? QStringLiteral("The word pair was saved in %1 but could not be saved in %2. "
                         "Tick only the second box and save the pair again.").arg(saved, file)
        : QStringLiteral("Sanapari tallentui tiedostoon %1, mutta sitä ei voitu tallentaa "
                         "tiedostoon %2. Rastita vain toinen ruutu ja tallenna pari uudelleen.")
              .arg(saved, file);
  }
  return english
      ? QStringLiteral("The word pair could not be saved in %1. Nothing was written; "
                       "the words are still in the boxes.").arg(file)
      : QStringLiteral("Sanaparia ei voitu tallentaa tiedostoon %1. Mitään ei kirjoitettu; "
                       "sanat ovat yhä ruuduissa.").arg(file);
}

// What a save wrote, in both directions, as the user sees it: the pair for
// the source language's direction and the reversed one, each where a box
// asked for it. The reversed pair counts from now on too: "hurja" saved as
// "frumious" makes "frumious" translate as "hurja".
QString SavedText(bool english, const WordPair& pair, const QString& source_direction,
                  const QString& other_direction) {
  const QString source = ToQt(TrimBlanks(LowerBytes(pair.source)));
  const QString target = ToQt(TrimBlanks(LowerBytes(pair.target)));
  QStringList lines;
  const QString arrow = QStringLiteral(" \u2192 ");
  if (pair.write_source) lines << source + arrow + target + QStringLiteral(" (") + source_direction + ")";
  if (pair.write_other) lines << target + arrow + source + QStringLiteral(" (") + other_direction + ")";
  if (lines.isEmpty()) return english ? QStringLiteral("Nothing saved: neither box is ticked.")
                                      : QStringLiteral("Mit\u00E4\u00E4n ei tallennettu: kumpikaan ruutu ei ole rastitettu.");
  return (english ? QStringLiteral("Saved: ") : QStringLiteral("Tallennettu: ")) + lines.join(QStringLiteral(", "));
}

}  // namespace

std::string UserDatabaseLine(const std::string& word, int digit, const std::string& translation) {
  return word + "{" + std::to_string(digit) + "}" + translation;
}

SaveResult SaveWordPair(const WordPair& pair) {
  SaveResult result;
  if (TrimBlanks(pair.source).empty()) return result;
  const std::string& mode = ModeString.str();
  const bool english_source =
      mode.size() >= 8 && cp1252::Upper(static_cast<unsigned char>(mode[7])) == 'E';
  const std::string source_file = english_source ? "English.oma" : "Finnish.oma";
  const std::string other_file = english_source ? "Finnish.oma" : "English.oma";
  UserDatabaseFileName = Text(source_file);

  std::string source_text;
  std::string other_text;
  result.outcome = SaveOutcome::kFailed;
  if (!EnsureFile(source_file, source_text)) {
    result.file = source_file;
    return result;
  }
  if (!EnsureFile(other_file, other_text)) {
    result.file = other_file;
    return result;
  }

  int digit = (pair.option >= 0 && pair.option < 6) ? kOptionDigits[pair.option] : 9;
  const unsigned char first = static_cast<unsigned char>(pair.source[0]);
  if (first == cp1252::Upper(first)) digit = 2;
  const std::string source = TrimBlanks(LowerBytes(pair.source));
  const std::string target = TrimBlanks(LowerBytes(pair.target));

  if (pair.write_source) {
    if (!files::WriteWholeFile(source_file, WithPair(source_text, UserDatabaseLine(source, digit, target)))) {
      result.file = source_file;
      return result;
    }
  }
  if (pair.write_other) {
    if (!files::WriteWholeFile(other_file, WithPair(other_text, UserDatabaseLine(target, digit, source)))) {
      result.file = other_file;
      if (pair.write_source && !files::WriteWholeFile(source_file, source_text)) {
        result.outcome = SaveOutcome::kHalfWritten;
        result.saved_file = source_file;
      }
      return result;
    }
  }
  result.outcome = SaveOutcome::kSaved;
  return result;
}

// ---- The window ----

UserDbWindow::UserDbWindow(MainWindow& main)
    : SecondaryWindow(nullptr), main_(main) {
  SetUpFrame(QStringLiteral("Form2"), WindowTitle(WindowName::kMyWords, false), Px(4095), Px(kWindowHeight),
             QColor(0, 128, 128));

  auto panel = [this](int l, int t, int w, int h) {
    auto* p = new QLabel(this);
    p->setGeometry(Px(l), Px(t), Px(w), Px(h));
    p->setStyleSheet(QStringLiteral("background: white;"));
    return p;
  };
  panel(120, 1740, 3735, 660);
  panel(120, 2600, 3735, 375);

  QFont arial12(QStringLiteral("Arial"));
  arial12.setPointSize(12);
  words_ = new QComboBox(this);
  words_->setObjectName(QStringLiteral("Combo2"));
  words_->setGeometry(Px(600), Px(240), Px(2895), Px(420));
  words_->setFont(arial12);
  connect(words_, &QComboBox::activated, this, [this](int index) {
    const QString word = words_->itemText(index);
    boxes_[0]->setText(word);
    boxes_[1]->setText(word);
  });

  save_ = new ClickLabel(this);
  save_->setObjectName(QStringLiteral("Image3_2"));
  save_->setGeometry(Px(3600), Px(240), Px(345), Px(345));
  save_->setScaledContents(true);
  save_->setPixmap(SavePicture(Px(345) * 2));
  connect(save_, &ClickLabel::clicked, this, &UserDbWindow::Save);

  for (int i = 0; i < 2; ++i) {
    auto* b = new QLineEdit(this);
    b->setObjectName(QStringLiteral("Text1_%1").arg(i));
    b->setGeometry(Px(600), Px(i == 0 ? 840 : 1320), Px(3255), Px(360));
    b->setFont(arial12);
    b->installEventFilter(this);
    boxes_[i] = b;
  }

  const int fw = Px(240), fh = Px(165);
  for (int i = 0; i < 2; ++i) {
    QPixmap flag = i == 0 ? EnglishFlag(fw * 2, fh * 2) : FinnishFlag(fw * 2, fh * 2);
    auto* s = new QLabel(this);
    s->setObjectName(QStringLiteral("Image1_%1").arg(i));
    s->setGeometry(Px(120), Px(960), fw, fh);
    s->setScaledContents(true);
    s->setPixmap(flag);
    s->hide();
    source_flags_[i] = s;
    auto* t = new QLabel(this);
    t->setObjectName(QStringLiteral("Image6_%1").arg(i));
    t->setGeometry(Px(120), Px(1440), fw, fh);
    t->setScaledContents(true);
    t->setPixmap(flag);
    t->hide();
    target_flags_[i] = t;
  }

  auto* group = new QButtonGroup(this);
  const int lefts[3] = {240, 1680, 3000};
  // The middle column reaches to the last one: its captions are the longest.
  const int widths[3] = {1455, 1320, 645};
  // Where Arial is missing, a narrow face keeps the captions within their
  // places.
  QFont option_font;
  option_font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                           QStringLiteral("DejaVu Sans Condensed")});
  option_font.setPointSizeF(8.25);
  for (int k = 0; k < 6; ++k) {
    auto* o = new QRadioButton(this);
    o->setObjectName(QStringLiteral("Option1_%1").arg(k));
    const int column = k / 2;
    const int row = k % 2;
    o->setGeometry(Px(lefts[column]), Px(row == 0 ? 1800 : 2040), Px(widths[column]), Px(255));
    o->setFont(option_font);
    o->setStyleSheet(QStringLiteral("background: white;"));
    group->addButton(o, k);
    connect(o, &QRadioButton::clicked, this, [this, k] { SelectOption(k); });
    options_[k] = o;
  }
  options_[4]->setText(QStringLiteral("#4"));
  options_[5]->setText(QStringLiteral("#8"));

  for (int i = 0; i < 2; ++i) {
    auto* c = new QCheckBox(this);
    c->setObjectName(QStringLiteral("Check1_%1").arg(i));
    c->setGeometry(Px(i == 0 ? 240 : 1920), Px(2640), Px(i == 0 ? 1695 : 1815), Px(255));
    QFont check_font = option_font;
    check_font.setPointSizeF(7.5);
    c->setFont(check_font);
    c->setStyleSheet(QStringLiteral("color: #404040; background: white;"));
    checks_[i] = c;
  }
  saved_ = new QLabel(this);
  saved_->setObjectName(QStringLiteral("SavedLine"));
  saved_->setGeometry(Px(120), Px(3060), Px(3855), Px(960));
  saved_->setWordWrap(true);
  saved_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QFont saved_font = option_font;
  saved_font.setPointSizeF(8.25);
  saved_->setFont(saved_font);
  saved_->setStyleSheet(QStringLiteral("color: white;"));
  UseNamedContextMenu(boxes_[0]);
  UseNamedContextMenu(boxes_[1]);
  Reload();
}

// What a fresh window has: centred, both check boxes ticked.
void UserDbWindow::Reload() {
  checks_[0]->setChecked(true);
  checks_[1]->setChecked(true);
  Forget();
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect area = screen->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
  }
}

void UserDbWindow::closeEvent(QCloseEvent* e) {
  // Closing the window forgets its settings; hiding it (Esc) keeps them.
  Reload();
  SecondaryWindow::closeEvent(e);
}

// What the user typed lives until it is saved or the window is left: the
// word boxes, the class option and the line of the last save.
void UserDbWindow::Forget() {
  boxes_[0]->clear();
  boxes_[1]->clear();
  saved_->clear();
  options_[0]->setChecked(true);
  SelectOption(0);
}

// Every activation follows the Source menu and shows the main window's list
// of unrecognised words; what the user typed is left as it is (coming back
// from the main window must not lose it), and the main window keeps its
// list, so that each of its words can be added in turn.
void UserDbWindow::Activate() {
  QCoreApplication::processEvents();
  const bool english_source = main_.EnglishToFinnishChecked();
  QAction* e2f = main_.SourceItem(1);
  QAction* f2e = main_.SourceItem(2);
  checks_[0]->setText(english_source ? e2f->text() : f2e->text());
  checks_[1]->setText(english_source ? f2e->text() : e2f->text());
  source_flags_[0]->setVisible(english_source);
  source_flags_[1]->setVisible(!english_source);
  target_flags_[0]->setVisible(!english_source);
  target_flags_[1]->setVisible(english_source);

  QComboBox* main_list = main_.UnknownWordsList();
  const QString chosen = words_->currentText();
  words_->clear();
  for (int i = 0; i < main_list->count(); ++i) words_->addItem(main_list->itemText(i));
  if (words_->count() > 0) words_->setCurrentIndex(std::max(0, words_->findText(chosen)));
  boxes_[0]->show();
  boxes_[1]->show();
  for (int i = 0; i < 4; ++i) options_[i]->setText(InterfaceText(kMsgClassOption1 + i));
}

void UserDbWindow::SelectOption(int k) {
  for (int i = 0; i < 6; ++i) {
    QFont f = options_[i]->font();
    f.setBold(i == k);
    options_[i]->setFont(f);
  }
}

void UserDbWindow::Save() {
  if (!Storable(boxes_[0]->text()) || !Storable(boxes_[1]->text())) {
    Prompts().Inform(this, NotStorableText(main_.EnglishInterface()));
    return;
  }
  WordPair pair;
  pair.source = FromQt(boxes_[0]->text());
  pair.target = FromQt(boxes_[1]->text());
  pair.option = -1;
  for (int k = 0; k < 6; ++k) {
    if (options_[k]->isChecked()) pair.option = k;
  }
  pair.write_source = checks_[0]->isChecked();
  pair.write_other = checks_[1]->isChecked();
  const SaveResult result = SaveWordPair(pair);
  switch (result.outcome) {
    case SaveOutcome::kNothing:
      return;
    case SaveOutcome::kSaved: {
      // The word is known now: it leaves both lists of unrecognised words.
      const QString word = boxes_[0]->text().trimmed();
      for (QComboBox* list : {words_, main_.UnknownWordsList()}) {
        const int at = list->findText(word, Qt::MatchFixedString);
        if (at >= 0) list->removeItem(at);
      }
      saved_->setText(SavedText(main_.EnglishInterface(), pair, checks_[0]->text(), checks_[1]->text()));
      boxes_[0]->clear();
      boxes_[1]->clear();
      boxes_[0]->setFocus();
      return;
    }
    case SaveOutcome::kFailed:
    case SaveOutcome::kHalfWritten:
      // The words stay in the boxes, so nothing the user typed is lost.
      Prompts().Inform(this, FailureText(main_.EnglishInterface(), result));
      return;
  }
}

bool UserDbWindow::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::KeyPress && (watched == boxes_[0] || watched == boxes_[1])) {
    auto* key = static_cast<QKeyEvent*>(e);
    if (key->key() == Qt::Key_Escape) {
      hide();
      Forget();
      if (QWidget* box = main_.TextBox(main_.FocusedBoxIndex())) box->setFocus();
      return true;
    }
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      boxes_[0]->setFocus();
      return true;
    }
  }
  return SecondaryWindow::eventFilter(watched, e);
}

}  // namespace parlento::gui
