/*
 * Looks up a typed word through the translation engine and shows its dictionary lines and its
 * English synonyms. SearchDictionary does the work: it runs the engine in one-word mode, reads the
 * base form and first target token from the engine's shared state, collects the matching lines of
 * the bucket and formats each one. The look-up has to come first, because the later steps depend
 * on the globals it leaves behind. DictionaryWindow::Search guards that run and fills the two
 * boxes; Enter, the search button and Activate lead to it. The direction lives in ModeString, and
 * the flags only mirror it.
 */
#include "app/dictionary_window.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>
#include <cstdlib>

#include "app/click_label.h"
#include "app/interface_text.h"
#include "app/main_window.h"
#include "app/pictures.h"
#include "app/qt_window_port.h"
#include "core/cp1252.h"
#include "core/files.h"
#include "core/state.h"
#include "core/window.h"
#include "engine/interface_texts.h"
#include "engine/procedures.h"
#include "lexicon/lexicon_state.h"

namespace parlento::gui {
namespace {

constexpr int kTargetWordFile = 47;
// Caps the listing when very many phrases begin with the same form.
constexpr int kMaxListedLines = 5000;

// The label after the headword, for the class digit of the first group.
std::string FirstLabel(char digit) {
  // Classes 4 and 6 to 9 get "(-)" here, while LaterLabel returns nothing for them, so such a
  // group after the first is joined with a plain comma.
  switch (digit) {
    case '1': case '2': return " (n) ";
    case '3': return " (v) ";
    case '5': return " (a) ";
    case '4': case '6': case '7': case '8': case '9': return " (-) ";
    default: return "";
  }
}

// The label before a later group; empty where the groups join with ",".
std::string LaterLabel(char digit) {
  switch (digit) {
    case '1': case '2': return " (n) ";
    case '3': return " (v) ";
    case '5': return " (a) ";
    default: return "";
  }
}

// Only the blank counts; tabs and line ends stay. A string of nothing but blanks gives "".
std::string TrimBlanks(const std::string& s) {
  auto a = s.find_first_not_of(' ');
  if (a == std::string::npos) return "";
  auto b = s.find_last_not_of(' ');
  return s.substr(a, b - a + 1);
}

std::string LowerBytes(std::string s) {
  // The cast to unsigned char keeps Windows-1252 letters above 127 from reaching Lower as negative
  // numbers.
  for (char& c : s) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  return s;
}

// The search goes on behind the inserted text, so a replacement may contain what it replaces: ","
// to ", " ends instead of looping for ever. `find` must not be empty, as an empty string matches
// at every position.
std::string ReplaceAll(std::string s, const std::string& find, const std::string& repl) {
  std::size_t at = 0;
  while ((at = s.find(find, at)) != std::string::npos) {
    s.replace(at, find.size(), repl);
    at += repl.size();
  }
  return s;
}

// A hexadecimal word offset: its leading hex digits, 0 when there are none.
long long HexValue(const std::string& s) {
  // "1A3F" gives 6719. Reading stops at the first character that is not a hex digit.
  std::string t = TrimBlanks(s);
  std::size_t n = 0;
  while (n < t.size() && std::isxdigit(static_cast<unsigned char>(t[n]))) ++n;
  if (n == 0) return 0;
  return std::strtoll(t.substr(0, n).c_str(), nullptr, 16);
}

// The form must end at a blank or a semicolon: "sana" accepts "sana;..." and "sana on;..." but not
// "sanakirja;...". The size test comes first so that the character after the form exists.
bool BeginsWithForm(const std::string& line, const std::string& form) {
  return line.size() > form.size() && line.compare(0, form.size(), form) == 0 &&
         (line[form.size()] == ' ' || line[form.size()] == ';');
}

}  // namespace

void DictionaryEngine::RunLookup(const std::string& word) {
  // The mode flag is raised only around the TranslateText call. The results stay in the engine's
  // globals, where SearchDictionary picks them up.
  WindowLookupMode = 1;
  InputText = Text(word);
  TranslateText();
  WindowLookupMode = 0;
}

std::string DictionaryEngine::Bucket(const std::string& base_form) {
  // The holder and its key are saved and put back as a pair; restoring one alone would leave the
  // key naming a bucket that the holder does not contain.
  const Text held = BucketHolder(1);
  const Text held_key = LastBucketKey;
  Text word(base_form);
  SelectDictionaryBucket(word);
  std::string copy = BucketHolder(1).get().str();
  BucketHolder(1) = held;
  LastBucketKey = held_key;
  return copy;
}

std::string DictionaryEngine::TargetWordAt(long long position) {
  // A failed read gives an empty word, so the listing goes on without it.
  return files::ReadLineAt(kTargetWordFile, position).value_or("");
}

// At the window's steady pace: the synonym search yields at each of tens of
// thousands of lines.
void DictionaryEngine::Yield() { Window().Yield(); }

// Takes the offsets one by one from the front of `rest`. A group's class digit stands behind its
// last offset, so a label has to be looked up ahead. In "sana;1A3F,1B07:1C4D5:3" the first colon
// gives digit 1, hence "(n)" after the headword; the colon after 1B07 also ends the group, and the
// next colon gives 3, hence "(v)" before the word at C4D5.
std::string FormatDictionaryLine(const std::string& line, DictionaryEngine& engine) {
  const auto colon = line.find(':');
  const char first_digit = (colon != std::string::npos && colon + 1 < line.size()) ? line[colon + 1] : '\0';
  const auto semicolon = line.find(';');
  std::string out = " " + line.substr(0, semicolon) + FirstLabel(first_digit);
  std::string rest = semicolon == std::string::npos ? "" : line.substr(semicolon + 1);
  while (!TrimBlanks(rest).empty()) {
    const auto sep = rest.find_first_of(",:");
    // An offset with no separator behind it ends the loop and is not listed.
    if (sep == std::string::npos) break;
    std::string joiner = ",";
    if (rest[sep] == ':') {
      // This colon closes the current group; the digit after the next colon belongs to the group
      // that follows. With no further colon, or a class without a label, the comma stays.
      const auto later = rest.find(':', sep + 1);
      if (later != std::string::npos && later + 1 < rest.size()) {
        std::string label = LaterLabel(rest[later + 1]);
        if (!label.empty()) joiner = label;
      }
    }
    std::string word = engine.TargetWordAt(HexValue(rest.substr(0, sep)));
    // After a colon the class digit is dropped too, or it would be read as the first digit of the
    // next offset: "1B07:1C4D5:3" leaves "C4D5:3".
    std::size_t drop = sep + 1 + (rest[sep] == ':' ? 1 : 0);
    rest = drop < rest.size() ? rest.substr(drop) : "";
    // Nothing follows the last word, so it gets neither comma nor label.
    if (TrimBlanks(rest).empty()) joiner.clear();
    out += word + joiner;
    engine.Yield();
  }
  return out;
}

std::string FindSynonymLine(const std::string& key, const std::function<void()>& yield) {
  // The " (" belongs to the match, so the key "big" does not stop at a line for "bigger".
  const std::string prefix = key + " (";
  files::LineReader in;
  if (!in.Open("Kalvio.mph")) return "";
  std::string line;
  const long long start = SynonymSectionStart.value();
  if (start >= 1) {
    in.Seek(start);
  } else {
    // The tables have not been read: the section begins after their end line.
    while (in.ReadLine(line)) {
      if (line.compare(0, 5, "xxxxx") == 0) break;
    }
  }
  std::string found;
  while (in.ReadLine(line)) {
    if (line.compare(0, prefix.size(), prefix) == 0) {
      found = line;
      break;
    }
    // The mark ends the synonym section; without this stop a missing key would be sought through
    // the rest of the file.
    if (line.compare(0, 5, kTextBlocksMark) == 0) break;
    if (yield) yield();
  }
  in.Close();
  return found;
}

DictionarySearchResult SearchDictionary(const std::string& search_text, DictionaryEngine& engine) {
  DictionarySearchResult result;
  std::string search = search_text;
  // Articles go only where blanks stand on both sides: "in the house" becomes "in house", while a
  // leading "the " stays. If only blanks remain, the result is returned with `changed` false and
  // the boxes keep their text.
  search = ReplaceAll(search, " a ", " ");
  search = ReplaceAll(search, " an ", " ");
  search = ReplaceAll(search, " the ", " ");
  if (TrimBlanks(search).empty()) return result;

  engine.RunLookup(search);
  // When the look-up leaves no base form, the search text itself serves as one.
  if (LookedUpForm.str().empty()) LookedUpForm = Text(search);
  const std::string base = LookedUpForm.str();
  // A word not found shows that, and nothing of the word before it.
  result.changed = true;
  result.found = false;
  if (TrimBlanks(base).empty() || WordHandled.value() == 0) return result;
  std::string first_target = TargetTokens(1).get().str();
  // The full stop is cut from the shared token as well as from the copy, which may become the
  // synonym key below.
  if (!first_target.empty() && first_target.back() == '.') {
    first_target.pop_back();
    TargetTokens(1) = Text(first_target);
  }

  // The bucket writes "the" as "#". It is expanded before the search, so both the comparison and
  // the listing see the word itself.
  const std::string bucket = ReplaceAll(engine.Bucket(base), "#", "the");
  // The line feed in front ties the match to the start of a line. npos is the largest value, so
  // min picks whichever of the two was found, and gives npos only when both are missing.
  auto with_blank = bucket.find("\n" + base + " ");
  auto with_semicolon = bucket.find("\n" + base + ";");
  auto first = std::min(with_blank, with_semicolon);
  if (first == std::string::npos) return result;
  result.found = true;

  std::vector<std::string> listed;
  // Starts just behind the line feed and walks to the end of the bucket, as matching lines need
  // not stand together.
  std::size_t at = first + 1;
  while (at <= bucket.size() && static_cast<int>(listed.size()) < kMaxListedLines) {
    auto end = bucket.find('\n', at);
    std::string line = bucket.substr(at, end == std::string::npos ? std::string::npos : end - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (BeginsWithForm(line, base)) listed.push_back(line);
    // Must come before the step forward: npos + 1 wraps to 0 and the walk would start again.
    if (end == std::string::npos) break;
    at = end + 1;
  }
  // Brings the line of the bare form to the front, before its phrases. It is a swap, so the line
  // that was first takes the place the other one left.
  for (std::size_t i = 0; i < listed.size(); ++i) {
    if (listed[i].substr(0, listed[i].find(';')) == base) std::swap(listed[0], listed[i]);
  }
  // Every line is listed, those of the class "other" (-) too: "ja" and
  // "very" have no other.
  for (const std::string& line : listed) {
    // Commas are widened only now, on the finished line, so "W1,W2" is shown as "W1, W2".
    result.words += ReplaceAll(FormatDictionaryLine(line, engine), ",", ", ") + "\r\n";
  }
  engine.Yield();

  // The synonyms are English. From Finnish (SE) the key is therefore the first target word,
  // otherwise the base form; it is lowered and trimmed as FindSynonymLine expects.
  std::string key = (UCase(ModeString).str() == "KALVIO_SE") ? first_target : base;
  key = TrimBlanks(LowerBytes(key));
  result.synonyms = FindSynonymLine(key, [&engine] { engine.Yield(); });
  result.changed = true;
  return result;
}

// ---- The window ----

DictionaryWindow::DictionaryWindow(MainWindow& main)
    : SecondaryWindow(nullptr), main_(main) {
  SetUpFrame(QStringLiteral("Form13"), WindowTitle(WindowName::kDictionary, false), Px(12135), Px(5865), QColor(224, 224, 224));
  // The window's own engine serves until SetEngine puts another in place. The pointer does not own
  // what it points to, so a replacement must outlive its use here.
  engine_ = &default_engine_;

  // Bar and frame are created first because later siblings are stacked above earlier ones; the
  // search box, button and flags would otherwise be covered.
  auto* bar = new QLabel(this);
  bar->setGeometry(0, 0, Px(12135), Px(700));
  bar->setStyleSheet(QStringLiteral("background: #008080;"));
  auto* frame = new QLabel(this);
  frame->setGeometry(Px(7920), Px(700), Px(4120), Px(4935));
  frame->setStyleSheet(QStringLiteral("border: 1px solid #808080;"));

  QFont arial12(QStringLiteral("Arial"));
  arial12.setPointSize(12);
  QFont arial(QStringLiteral("Arial"));
  arial.setPointSizeF(9.75);

  search_ = new QLineEdit(this);
  search_->setObjectName(QStringLiteral("Text1"));
  search_->setGeometry(Px(120), Px(120), Px(3015), Px(375));
  search_->setFont(arial12);
  // Lets eventFilter see Enter and Escape before the line edit handles them.
  search_->installEventFilter(this);
  UseNamedContextMenu(search_);

  auto* button = new ClickLabel(this);
  button->setObjectName(QStringLiteral("Image2"));
  button->setGeometry(Px(3240), Px(120), Px(440), Px(375));
  button->setStyleSheet(QStringLiteral("background: white; border-radius: 3px;"));
  button->setPixmap(SearchPicture(Px(375) - 4));
  button->setAlignment(Qt::AlignCenter);
  connect(button, &ClickLabel::clicked, this, &DictionaryWindow::Search);

  result_ = new QPlainTextEdit(this);
  result_->setObjectName(QStringLiteral("Text3"));
  result_->setGeometry(0, Px(720), Px(7920), Px(4815));
  result_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  result_->setFont(arial);
  UseNamedContextMenu(result_);

  title_ = new QLabel(this);
  title_->setObjectName(QStringLiteral("Label1"));
  title_->setGeometry(Px(8040), Px(960), Px(3735), Px(375));
  title_->setAlignment(Qt::AlignCenter);
  QFont narrow(QStringLiteral("Arial Narrow"));
  narrow.setPointSize(12);
  narrow.setBold(true);
  title_->setFont(narrow);

  synonyms_ = new QPlainTextEdit(this);
  synonyms_->setObjectName(QStringLiteral("Text2"));
  synonyms_->setGeometry(Px(8040), Px(1320), Px(3975), Px(4000));
  synonyms_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  synonyms_->setFrameStyle(QFrame::NoFrame);
  synonyms_->setFont(arial);

  const int fw = Px(240), fh = Px(165);
  // Two labels share each of the two positions, and ShowDirection leaves one of each pair visible.
  // Even numbers are English and odd ones Finnish.
  for (int i = 0; i < 4; ++i) {
    auto* f = new ClickLabel(this);
    // 0, 1: the left flag (English, Finnish); 2, 3: the right one.
    f->setObjectName(i < 2 ? QStringLiteral("Image1_%1").arg(i) : QStringLiteral("Image8_%1").arg(i - 2));
    f->setScaledContents(true);
    f->setPixmap((i % 2 == 0) ? EnglishFlag(fw * 2, fh * 2) : FinnishFlag(fw * 2, fh * 2));
    f->setGeometry(i < 2 ? Px(11040) : Px(11760), Px(240), fw, fh);
    connect(f, &ClickLabel::clicked, this, &DictionaryWindow::SwitchDirection);
    flags_[i] = f;
  }
  auto* arrow = new QLabel(QStringLiteral("\u2192"), this);
  arrow->setGeometry(Px(11280), Px(150), Px(480), Px(330));
  arrow->setAlignment(Qt::AlignCenter);
  arrow->setStyleSheet(QStringLiteral("color: white;"));
  // Needs all four flags to exist, as it touches each of them.
  ShowDirection(true);
}

DictionaryWindow::~DictionaryWindow() = default;

QLabel* DictionaryWindow::SynonymTitle() const { return title_; }

void DictionaryWindow::ShowDirection(bool finnish_to_english) {
  // Finnish to English shows 1 (Finnish, left) and 2 (English, right); the other direction shows 0
  // and 3.
  flags_[1]->setVisible(finnish_to_english);
  flags_[2]->setVisible(finnish_to_english);
  flags_[0]->setVisible(!finnish_to_english);
  flags_[3]->setVisible(!finnish_to_english);
}

// isHidden tells whether the flag itself was hidden. isVisible would also be false whenever the
// whole window is closed, and the direction would be misread.
bool DictionaryWindow::ShowsFinnishToEnglish() const { return !flags_[1]->isHidden(); }

void DictionaryWindow::SetSynonymTitle(const QString& title) { title_->setText(title); }

void DictionaryWindow::SetSearchText(const QString& text) { search_->setText(text); }

void DictionaryWindow::SwitchDirection() {
  // The mode must not change under a running look-up, as SearchDictionary reads it again near its
  // end.
  if (RunActive()) return;
  const bool to_english_source = ShowsFinnishToEnglish();
  ShowDirection(!to_english_source);
  ModeString = to_english_source ? "KALVIO_ES" : "KALVIO_SE";
}

void DictionaryWindow::Activate() {
  QCoreApplication::processEvents();
  search_->selectAll();
  search_->setFocus();
  // Cleared before the search, since Search leaves the boxes alone when the text is blank or
  // another run is active.
  synonyms_->clear();
  result_->clear();
  const std::string& mode = ModeString.str();
  ShowDirection(mode.size() >= 2 && mode.compare(mode.size() - 2, 2, "SE") == 0);
  if (!search_->text().isEmpty()) {
    SingleWordLookup = 0;
    Search();
  }
}

void DictionaryWindow::Search() {
  if (RunActive()) return;  // the engine serves one run at a time
  DictionarySearchResult found;
  {
    // The scope covers the engine's work only and ends before the boxes are filled.
    RunScope run;
    found = SearchDictionary(FromQt(search_->text()), *engine_);
  }
  if (!found.changed) return;
  result_->setPlainText(found.found ? ToQt(found.words) : NotFoundText(main_.EnglishInterface()));
  synonyms_->setPlainText(ToQt(found.synonyms));
}

bool DictionaryWindow::eventFilter(QObject* watched, QEvent* e) {
  if (watched == search_ && e->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(e);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      Search();
      return true;
    }
    if (key->key() == Qt::Key_Escape) {
      // Focus goes to the main window's first box before this window disappears. Returning true
      // keeps the key from the line edit.
      if (QWidget* box = main_.TextBox(0)) box->setFocus();
      hide();
      return true;
    }
  }
  return SecondaryWindow::eventFilter(watched, e);
}

}  // namespace parlento::gui
