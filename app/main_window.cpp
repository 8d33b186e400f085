/*
 * Runs the main window of a rule-based translator between Finnish and English. StartTranslation
 * copies the one filled text box into InputText, sets the direction, calls the engine inside a
 * RunScope and lets WriteTranslation put out the result. Yield delivers user events during such a
 * run, so handlers that could disturb it test RunActive first, and an exit asked for meanwhile
 * waits until the run has returned. Two facts live in the controls themselves: the higher of the
 * two direction flags is the source language, and the hidden one of the two interface flags tells
 * the interface language. The first activation of the window does the start-up, which counts as a
 * run too.
 */
#include "app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <cmath>
#include <utility>

#include "app/click_label.h"
#include "app/dictionary_window.h"
#include "app/find_window.h"
#include "app/help_window.h"
#include "app/interface_text.h"
#include "app/pictures.h"
#include "app/prompter.h"
#include "app/qt_window_port.h"
#include "app/user_db_window.h"
#include "core/files.h"
#include "core/state.h"
#include "engine/code_pages.h"
#include "engine/data_check.h"
#include "engine/interface_texts.h"
#include "engine/procedures.h"
#include "lexicon/lexicon_state.h"

namespace parlento::gui {
namespace {

// Message slots of the main window.
constexpr int kMsgFileMenu = 1;
constexpr int kMsgEditMenu = 2;
constexpr int kMsgFileMenuItem = 12;
constexpr int kMsgEditCut = 17;
constexpr int kMsgSourceMenu = 24;
constexpr int kMsgConfirmExit = 70;
constexpr int kMsgOneBoxOnly = 71;
constexpr int kMsgConfirmInterrupt = 82;
constexpr int kMsgUnknownWordsTip = 195;
constexpr int kMsgFinnishLabel = 410;
constexpr int kMsgEnglishLabel = 414;
// The slot of each text button's caption.
constexpr int kButtonSlots[9] = {435, 436, 437, 440, 439, 441, 438, 442, 443};

const char* const kFootNotice =
    "Parlento k\xC3\xA4\xC3\xA4nt\xC3\xA4\xC3\xA4 s\xC3\xA4\xC3\xA4nn\xC3\xB6in - Parlento translates by rule";
const char* const kBannerNoticeFinnish =
    "Sanakirjoja ladataan. Ohjelma on k\xC3\xA4ytett\xC3\xA4viss\xC3\xA4 hetken kuluttua.";
const char* const kBannerNoticeEnglish =
    "The dictionaries are being loaded. The program is ready in a moment.";

QString Slot(int k) { return InterfaceText(k); }
QString UpperSlot(int k) { return UpperInterfaceText(k); }

// Strips only the plain blank from both ends. Tabs and line breaks stay, so a text of nothing but
// line breaks does not come out empty. If all is blanks, a meets b and the result is empty.
QString TrimBlanks(const QString& s) {
  int a = 0;
  int b = static_cast<int>(s.size());
  while (a < b && s.at(a) == QChar(' ')) ++a;
  while (b > a && s.at(b - 1) == QChar(' ')) --b;
  return s.mid(a, b - a);
}

// Overwrites the two direction letters at 0-based places 7 and 8 and leaves the rest: "Kalvio_SE"
// with "ES" becomes "Kalvio_ES". A shorter string is first padded with blanks to nine characters,
// since replace at a place beyond the end would throw.
void SetDirectionChars(const char* chars) {
  std::string mode = ModeString.str();
  if (mode.size() < 9) mode.resize(9, ' ');
  mode.replace(7, 2, chars);
  ModeString = Text(mode);
}

// Everything below 'A' in Unicode ends a word: blanks, line breaks, digits, the hyphen, the full
// stop and the comma. Letters such as ä and ö lie above it and stay inside the word.
bool IsBoundary(QChar c) { return c.unicode() < 'A'; }

}  // namespace

QString LoadingText(bool english) {
  return english ? QStringLiteral("LOADING DATABASES") : QStringLiteral("TIETOKANNAN LATAAMINEN");
}
QString PlaceholderText(bool english) {
  return english ? QStringLiteral("Type or paste your text here")
                 : QStringLiteral("Liitä tai kirjoita tekstinne tähän");
}
QString SynonymPaneTitle(bool english) {
  return english ? QStringLiteral("Synonyms and antonyms") : QStringLiteral("Synonyymit ja antonyymit");
}
// The direction captions are fixed in the code, not read from a message slot, because BuildMenus
// needs them before LoadInterfaceTexts has run.
QString EnglishToFinnishCaption(bool english) {
  return english ? QStringLiteral("English > Finnish") : QStringLiteral("Englanti > Suomi");
}
QString FinnishToEnglishCaption(bool english) {
  return english ? QStringLiteral("Finnish > English") : QStringLiteral("Suomi > Englanti");
}
// Beside the main window where the screen has room for it (right, else
// left), else over the translation box, its top at the boxes' top: never
// over the source box or the button row, as far as the screen allows.
QPoint DictionaryPlace(const QRect& main_frame, const QRect& screen, const QSize& size, const QPoint& right_box) {
  // QRect's right() is the last pixel inside the rectangle, not the one after it. With the main
  // window ending at 999, a dictionary 400 wide and a screen ending at 1399, the sum is 1399 and
  // just fits: the dictionary covers 1000 to 1399.
  if (screen.isValid() && main_frame.right() + size.width() <= screen.right()) {
    return QPoint(main_frame.right() + 1, main_frame.top());
  }
  if (screen.isValid() && main_frame.left() - size.width() >= screen.left()) {
    return QPoint(main_frame.left() - size.width(), main_frame.top());
  }
  int left = right_box.x();
  // Pushed left until the right edge fits: on a screen from 0 to 1919, a window 600 wide wanted at
  // 1500 goes to 1320. The max comes last, so a window wider than the screen keeps its left edge
  // in view. Without a valid screen the box's own place is used unchanged.
  if (screen.isValid()) left = std::max(screen.left(), std::min(left, screen.right() + 1 - size.width()));
  return QPoint(left, right_box.y());
}

QString DataProblemsText(bool english, const std::vector<DataProblem>& problems) {
  // Fixed texts: a missing Kalvio.mph leaves the message table empty.
  QString text = english ? QStringLiteral("Some data files of the program are missing or damaged. "
                                          "The program goes on, but its translations may be poor "
                                          "until the files are installed again:\n")
                         : QStringLiteral("Ohjelman tiedostoja puuttuu tai ne ovat vioittuneet. "
                                          "Ohjelma toimii, mutta käännökset voivat olla puutteellisia, "
                                          "kunnes tiedostot asennetaan uudelleen:\n");
  for (const DataProblem& p : problems) {
    const QString message = QString::fromStdString(p.message);
    // The heading ends with a line break and each problem starts with one, which leaves an empty
    // line before the first problem.
    text += QStringLiteral("\n") + QString::fromStdString(files::PathOf(p.file)) + QStringLiteral(": ") +
            (english ? message : FinnishProblemText(message));
  }
  return text;
}

// A data problem as the Finnish interface names it: by its kind, with the
// number of the line where the message names one.
QString FinnishProblemText(const QString& english) {
  static const std::pair<const char*, const char*> kKinds[] = {
      {"is missing", "puuttuu"},
      {"is empty", "on tyhj\xC3\xA4"},
      {"cannot be read", "ei ole luettavissa"},
      {"is cut short", "on katkennut kesken"},
      {"is damaged", "on vioittunut"},
      {"is a folder", "on kansio eik\xC3\xA4 tiedosto"},
      {"is not a regular file", "ei ole tavallinen tiedosto, eik\xC3\xA4 sit\xC3\xA4 lueta"},
      {"is too large", "on liian suuri, eik\xC3\xA4 sit\xC3\xA4 lueta"},
  };
  QString finnish = QStringLiteral("on viallinen");
  for (const auto& [kind, text] : kKinds) {
    if (english.startsWith(QLatin1String(kind))) finnish = QString::fromUtf8(text);
  }
  static const QRegularExpression line(QStringLiteral("\\bline (\\d+)"));
  const QRegularExpressionMatch m = line.match(english);
  if (m.hasMatch()) finnish += QStringLiteral(" (rivi %1)").arg(m.captured(1));
  return finnish;
}

// The order matters: the controls and menus are built first, because layout, text loading and the
// engine's port all work on them. The engine gets its port last, when the four other windows exist
// too. No data is loaded here; that waits for the first activation.
MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("Form1"));
  // The title as task bars and window switchers show it: no blanks before it.
  setWindowTitle(WindowTitle(WindowName::kMain, false));
  // Narrower or lower than this, button captions are cut and the list of
  // unrecognised words runs into the foot line.
  setMinimumSize(kMinimumWidth, kMinimumHeight);
  setWindowIcon(QIcon(WindowIconPicture(32)));
  setCursor(Qt::WaitCursor);
  quit_ = [] { QCoreApplication::quit(); };
  BuildControls();
  BuildMenus();
  MessageTable.Allocate(kMessageSlots);
  BucketHolder.Allocate(1);

  dictionary_ = std::make_unique<DictionaryWindow>(*this);
  help_ = std::make_unique<HelpWindow>(*this);
  find_ = std::make_unique<FindWindow>(*this);
  user_db_ = std::make_unique<UserDbWindow>(*this);

  port_ = std::make_unique<QtWindowPort>(*this);
  SetWindow(port_.get());
  resize(900, 600);
}

// This body runs before the members are destroyed, so the engine lets go of the port while port_
// still owns a live object.
MainWindow::~MainWindow() { SetWindow(nullptr); }

void MainWindow::BuildControls() {
  canvas_ = new QWidget(this);
  canvas_->setObjectName(QStringLiteral("canvas"));
  canvas_->setAutoFillBackground(true);
  QPalette white = canvas_->palette();
  white.setColor(QPalette::Window, Qt::white);
  canvas_->setPalette(white);
  setCentralWidget(canvas_);
  QFont base(QStringLiteral("Arial"));
  base.setPointSizeF(9.75);
  base.setBold(true);
  canvas_->setFont(base);

  banner_picture_ = new QLabel(canvas_);
  banner_picture_->setObjectName(QStringLiteral("Image8"));
  banner_picture_->setScaledContents(true);
  banner_picture_->setPixmap(BannerPicture(1072, 172));

  foot_bar_ = new QLabel(canvas_);
  foot_bar_->setObjectName(QStringLiteral("Shape3"));
  foot_bar_->setAutoFillBackground(true);
  foot_bar_->setPalette(white);

  QFont box_font(QStringLiteral("Arial"));
  box_font.setPointSize(12);
  box_font.setBold(false);
  for (int i = 0; i < 2; ++i) {
    auto* box = new QPlainTextEdit(canvas_);
    box->setObjectName(QStringLiteral("Text1_%1").arg(i));
    box->setFrameStyle(QFrame::NoFrame);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setFont(box_font);
    box->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #fbfbf7; }"));
    box->installEventFilter(this);
    // Keys and focus changes arrive at the box itself, mouse and drag events at its viewport. Both
    // need the filter, and BoxOf maps both back to the same box number.
    box->viewport()->installEventFilter(this);
    UseNamedContextMenu(box);
    boxes_[i] = box;
  }

  // Labels 0 and 1 carry the large heading, one over each text box; 2 and 3 carry the Finnish and
  // the English notice below it. Both notices show at once, whatever the interface language. All
  // four stay hidden until ShowBanner.
  for (int i = 0; i < 4; ++i) {
    auto* b = new QLabel(canvas_);
    b->setObjectName(QStringLiteral("Text2_%1").arg(i));
    b->setAlignment(Qt::AlignCenter);
    QFont f(QStringLiteral("Arial"));
    if (i < 2) {
      f.setPointSizeF(14.25);
      f.setBold(true);
      b->setStyleSheet(QStringLiteral("color: #000080; background: white;"));
    } else {
      f.setPointSizeF(9.75);
      f.setBold(false);
      b->setWordWrap(true);
      b->setStyleSheet(QStringLiteral("color: black; background: white;"));
      b->setText(QString::fromUtf8(i == 2 ? kBannerNoticeFinnish : kBannerNoticeEnglish));
    }
    b->setFont(f);
    b->hide();
    banner_[i] = b;
  }

  unknown_words_ = new QComboBox(canvas_);
  unknown_words_->setObjectName(QStringLiteral("Combo1"));
  QFont list_font(QStringLiteral("Arial"));
  list_font.setPointSizeF(9.75);
  list_font.setBold(false);
  unknown_words_->setFont(list_font);
  unknown_words_->installEventFilter(this);

  for (int k = 0; k < 9; ++k) {
    auto* b = new ClickLabel(canvas_);
    b->setObjectName(QStringLiteral("Label1_%1").arg(k));
    b->setAlignment(Qt::AlignCenter);
    // The number k is captured by value and is the button's only identity: ClickButton and
    // kButtonSlots are both indexed by it, so the three must keep the same order.
    connect(b, &ClickLabel::clicked, this, [this, k] { ClickButton(k); });
    buttons_[k] = b;
  }

  product_[0] = new QLabel(QStringLiteral("Parlento"), canvas_);
  QFont title(QStringLiteral("Times New Roman"));
  title.setPointSize(18);
  product_[0]->setFont(title);
  product_[1] = new QLabel(QStringLiteral("Version release January 2025"), canvas_);
  QFont version(QStringLiteral("Arial"));
  version.setPointSizeF(8.25);
  version.setBold(false);
  product_[1]->setFont(version);
  product_[1]->setStyleSheet(QStringLiteral("color: grey;"));
  for (QLabel* l : product_) {
    l->setAlignment(Qt::AlignCenter);
    l->setAttribute(Qt::WA_TranslucentBackground);
  }

  QFont small(QStringLiteral("Arial"));
  small.setPointSizeF(9.75);
  small.setBold(false);
  for (int i = 0; i < 2; ++i) {
    auto* l = new ClickLabel(canvas_);
    l->setObjectName(QStringLiteral("Label3_%1").arg(i));
    l->setFont(small);
    l->setStyleSheet(QStringLiteral("color: #404040;"));
    connect(l, &ClickLabel::clicked, this, &MainWindow::SwitchDirection);
    language_labels_[i] = l;
  }
  language_labels_[0]->setText(QStringLiteral("ENGLISH"));
  language_labels_[1]->setText(QStringLiteral("FINNSH"));
  // The size must be set before PlaceLanguageLabels is called below, which centres each label by
  // its height.
  for (ClickLabel* l : language_labels_) l->resize(Px(1800), Px(255));

  notice_ = new QLabel(canvas_);
  notice_->setObjectName(QStringLiteral("Label7"));
  notice_->setAlignment(Qt::AlignCenter);
  notice_->setFont(small);
  unknown_words_->raise();  // the notice line must not cover the list

  for (int i = 0; i < 2; ++i) {
    auto* s = new ClickLabel(canvas_);
    s->setObjectName(QStringLiteral("Label8_%1").arg(i));
    s->setFont(small);
    s->setStyleSheet(QStringLiteral("color: #404040;"));
    s->setText(i == 0 ? QStringLiteral("In English") : QStringLiteral("Suomeksi"));
    connect(s, &ClickLabel::clicked, this, [this, i] { SwitchInterfaceLanguage(i); });
    interface_switches_[i] = s;
  }
  interface_switches_[1]->hide();

  const int fw = Px(240), fh = Px(165);
  for (int i = 0; i < 2; ++i) {
    auto* f = new ClickLabel(canvas_);
    f->setObjectName(QStringLiteral("Image1_%1").arg(i));
    f->setScaledContents(true);
    // The flags are drawn at twice the size they are shown at, and the label scales them down.
    f->setPixmap(i == 0 ? EnglishFlag(fw * 2, fh * 2) : FinnishFlag(fw * 2, fh * 2));
    connect(f, &ClickLabel::clicked, this, &MainWindow::SwitchDirection);
    direction_flags_[i] = f;

    auto* g = new ClickLabel(canvas_);
    g->setObjectName(QStringLiteral("Image4_%1").arg(i));
    g->setScaledContents(true);
    g->setPixmap(i == 0 ? FinnishFlag(fw * 2, fh * 2) : EnglishFlag(fw * 2, fh * 2));
    connect(g, &ClickLabel::clicked, this, [this] {
      // Clicking either interface flag has to name the switch now on show. If flag 0 is hidden,
      // switch 1 is the visible one, and the other way round.
      SwitchInterfaceLanguage(interface_flags_[0]->isHidden() ? 1 : 0);
    });
    interface_flags_[i] = g;
  }
  // One above the other, in one column.
  direction_flags_[0]->setGeometry(Px(360), Px(600), fw, fh);
  direction_flags_[1]->setGeometry(Px(360), Px(180), fw, fh);
  // The flags now stand with the Finnish one above the English one, which means Finnish to
  // English. SetSourceMenu(false) in BuildMenus says the same, and the two have to agree from the
  // start.
  PlaceLanguageLabels();
  interface_flags_[1]->hide();
}

void MainWindow::BuildMenus() {
  menus_[0] = menuBar()->addMenu(QStringLiteral("&File"));
  menus_[0]->setObjectName(QStringLiteral("Menu_Title_1"));
  file_item_ = menus_[0]->addAction(QStringLiteral("Exit"));
  connect(file_item_, &QAction::triggered, this, [this] { ExitProgram(); });

  menus_[1] = menuBar()->addMenu(QStringLiteral("&Edit"));
  menus_[1]->setObjectName(QStringLiteral("Menu_Title_2"));
  edit_items_[0] = menus_[1]->addAction(QStringLiteral("Cut"), QKeySequence(Qt::CTRL | Qt::Key_X));
  edit_items_[1] = menus_[1]->addAction(QStringLiteral("Copy"), QKeySequence(Qt::CTRL | Qt::Key_C));
  edit_items_[2] = menus_[1]->addAction(QStringLiteral("Paste"));
  // The separator takes a place in the array so that each item's index stays equal to its offset
  // from the slot of "Cut" when LoadInterfaceTexts sets the captions.
  edit_items_[3] = menus_[1]->addSeparator();
  edit_items_[4] = menus_[1]->addAction(QStringLiteral("Select all"), QKeySequence(Qt::CTRL | Qt::Key_A));
  connect(edit_items_[0], &QAction::triggered, this, &MainWindow::EditCut);
  connect(edit_items_[1], &QAction::triggered, this, &MainWindow::EditCopy);
  connect(edit_items_[2], &QAction::triggered, this, &MainWindow::EditPaste);
  connect(edit_items_[4], &QAction::triggered, this, &MainWindow::EditSelectAll);

  menus_[2] = menuBar()->addMenu(QStringLiteral("&Source"));
  menus_[2]->setObjectName(QStringLiteral("Menu_Title_4"));
  source_items_[0] = menus_[2]->addAction(EnglishToFinnishCaption(false));
  source_items_[1] = menus_[2]->addAction(FinnishToEnglishCaption(false));
  // Choosing either item turns the direction round, whichever of the two was marked. Qt toggles
  // the mark of a checkable action before it emits triggered, so the marks have to be set again
  // afterwards. Setting them by setChecked does not emit triggered, so this handler does not call
  // itself.
  for (QAction* a : source_items_) {
    a->setCheckable(true);
    connect(a, &QAction::triggered, this, [this] {
      SwitchDirection();
      // The check marks follow the flags, also when a run refused the switch.
      SetSourceMenu(direction_flags_[0]->y() < direction_flags_[1]->y());
    });
  }
  SetSourceMenu(false);
}

// The Source menu's check marks, and the engine's copy of them, which decides
// the direction of each translation.
void MainWindow::SetSourceMenu(bool english_to_finnish) {
  source_items_[0]->setChecked(english_to_finnish);
  source_items_[1]->setChecked(!english_to_finnish);
  SourceMenuEnglishToFinnish = english_to_finnish ? 1 : 0;
}

// The numbers follow the menus' object names, which skip 3. Callers must be ready for a null
// pointer on that and on other unknown numbers.
QMenu* MainWindow::MenuTitle(int i) const {
  switch (i) {
    case 1: return menus_[0];
    case 2: return menus_[1];
    case 4: return menus_[2];
    default: return nullptr;
  }
}

QPlainTextEdit* MainWindow::TextBox(int i) const {
  return (i == 0 || i == 1) ? boxes_[i] : nullptr;
}

// Asks isHidden and not isVisible, because a child that was itself shown counts as invisible while
// its window is hidden. The answer so stays the same when the main window is not on the screen.
bool MainWindow::EnglishInterface() const { return !interface_flags_[1]->isHidden(); }

bool MainWindow::EnglishToFinnishChecked() const { return source_items_[0]->isChecked(); }

int MainWindow::FocusedBoxIndex() const { return FocusedBox.value() == 1 ? 1 : 0; }

// Runs the waiting events at once, on the caller's stack. Clicks, keys and activations can
// therefore enter this class again in the middle of any method that calls it, and what was read
// from a control before the call may have changed after it.
void MainWindow::Yield() { QCoreApplication::processEvents(); }

// ---- Start-up, activation and layout ----

bool MainWindow::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) Activate();
  return QMainWindow::event(e);
}

// For a caller that cannot rely on the window having been activated. It does the start-up at once,
// and the first real activation then counts as the second and does not repeat it.
void MainWindow::EnsureStarted() {
  if (activation_count_ == 0) Activate();
}

void MainWindow::Activate() {
  // Counted before StartUp is called, because the start-up yields: an activation that arrives in
  // the middle of it finds the count at 2 and takes the branch below instead of starting up a
  // second time.
  ++activation_count_;
  if (activation_count_ == 1) {
    StartUp();
    return;
  }
  unsetCursor();
  // Files a run or the start-up is reading stay open.
  if (!RunActive()) files::CloseAll();
}

void MainWindow::StartUp() {
  {
    // The start-up is a run of the engine too: nothing translates meanwhile.
    RunScope run;
    StartUpSteps();
  }
  // Must stand after the block, when the RunScope has ended. While a run is active, EndProgram
  // only notes the wish to exit and returns, and the program would not end.
  if (ExitPending()) EndProgram();
}

void MainWindow::StartUpSteps() {
  starting_up_ = true;
  for (ClickLabel* b : buttons_) {
    QFont f = b->font();
    f.setPointSize(8);
    f.setBold(true);
    b->setFont(f);
  }
  files::CloseAll();
  if (QScreen* screen = this->screen()) {
    QRect area = screen->availableGeometry();
    move(area.topLeft());
    resize(area.width() - Px(500), area.height() - Px(500));
  }
  Yield();

  // Switch 0 and flag 0 shown, the pair numbered 1 hidden: that is the Finnish interface. It has
  // to be settled before LoadInterfaceTexts, which asks EnglishInterface for the language to load.
  interface_switches_[0]->show();
  interface_flags_[0]->show();
  direction_flags_[1]->show();
  interface_switches_[1]->hide();
  interface_flags_[1]->hide();
  ModeString = "Kalvio_SE";
  LoadInterfaceTexts();
  Yield();
  SetSourceMenu(false);
  Yield();
  // The program's code onto large pages, before the first translation.
  MoveCodeOntoLargePages();
  SetUpWordLists();
  Yield();
  Yield();
  boxes_[0]->setFocus();
  Yield();
  Yield();
  // Loads the dictionaries only if the Finnish key index is still empty. The banner goes up before
  // the long load, and the prompt text goes into the box after it.
  if (FinnishKeyIndex.str().empty()) {
    ShowBanner(LoadingText(EnglishInterface()));
    LoadDictionaries();
    boxes_[0]->setPlainText(PlaceholderText(EnglishInterface()));
    Yield();
  }
  Yield();
  unsetCursor();
  files::CloseAll();
  // A missing or damaged data file is named; the program goes on with what
  // it could read.
  if (!ExitPending()) {
    // Checked after loading, and not at all if the user asked to exit meanwhile, so that no
    // message box opens for a program that is about to end.
    const std::vector<DataProblem> problems = CheckDataFiles();
    if (!problems.empty()) Prompts().Inform(this, DataProblemsText(EnglishInterface(), problems));
  }
  starting_up_ = false;
}

void MainWindow::ShowBanner(const QString& text) {
  // Shown again without a text of its own, the banner keeps the one it had.
  if (!text.isEmpty()) {
    banner_[0]->setText(text);
    banner_[1]->setText(text);
  }
  // Raised as well as shown, since the labels are siblings of the text boxes and share their area,
  // and the boxes could otherwise cover them.
  for (QLabel* b : banner_) {
    b->show();
    b->raise();
  }
}

void MainWindow::HideBanner() {
  for (QLabel* b : banner_) b->hide();
}

void MainWindow::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  LayOut();
}

void MainWindow::LayOut() {
  // The whole layout is computed in twips and turned into pixels only by Px, in place and in the
  // one move further down. New sizes here must be twips too.
  const double W = width() * kTwipsPerPixel;
  // The design's heights count the title bar and the menu bar.
  const double H = (height() - menuBar()->height()) * kTwipsPerPixel + 800;
  const double L = std::floor(W / 2);
  auto place = [](QWidget* w, double left, double top, double width, double height) {
    if (width < 0 || height < 0) return;  // too small a window: skip this one
    w->setGeometry(Px(left), Px(top), Px(width), Px(height));
  };

  place(foot_bar_, 0, H - 1420, W + 500, 615);
  place(banner_picture_, 0, 0, W - 400, 2580);
  // Buttons 1, 2 and 7 have no action in ClickButton. The loop below still gives them a place, so
  // the other buttons keep their columns and the row shows gaps there.
  buttons_[1]->hide();
  buttons_[2]->hide();
  buttons_[7]->hide();
  place(product_[0], L - 1700, 840, 3135, 420);
  place(product_[1], L - 1700, 1300, 3135, 375);
  // The boxes end at H - 1500, 80 twips above the foot bar at H - 1420. With L = 7000 the left box
  // runs from 240 to 6860 and the right one from 7100 to 13620, which leaves 240 between them. A
  // change to one number usually needs its counterpart changed too.
  place(boxes_[0], 240, 3000, L - 380, H - 4500);
  place(boxes_[1], L + 100, 3000, L - 480, H - 4500);
  place(unknown_words_, 240, H - 1320, 3165, 360);
  // The foot line is centred in the width the list leaves it, so that the
  // two never meet.
  place(notice_, 3525, H - 1220, W - 3645, 315);
  notice_->setStyleSheet(QStringLiteral("color: black;"));
  notice_->setText(QString::fromUtf8(kFootNotice));

  // With W = 14400 the step is 1600 - 30 = 1570: button 0 starts at 80, button 8 at 12640, and
  // with a width of 1550 the last one ends at 14190, inside the window. A window so narrow that
  // the step is zero or less gets no button placed.
  const double step = std::floor(W / 9) - 30;
  int k = 0;
  for (double c = 40; c <= W && k < 9 && step > 0; c += step, ++k) {
    buttons_[k]->setStyleSheet(QStringLiteral("color: #808080;"));
    place(buttons_[k], c + 40, 2660, step - 20, 255);
  }
  // Button 6 leaves the row for the upper right corner. This must follow the loop, which has just
  // placed and coloured it like the others; its width and height still come from there.
  buttons_[6]->move(Px(W - 2300), Px(440));
  buttons_[6]->setStyleSheet(QStringLiteral("color: black;"));

  for (ClickLabel* s : interface_switches_) place(s, W - 1400, 120, 1300, 255);
  for (ClickLabel* f : interface_flags_) place(f, W - 1800, 160, 240, 165);

  const double B = 4215.0 / 2;
  place(banner_[0], std::floor(W / 4) - B, 5000, 4215, 375);
  place(banner_[2], std::floor(W / 4) - B, 5600, 4215, 855);
  place(banner_[1], L + B, 5000, 4215, 375);
  place(banner_[3], L + B, 5600, 4215, 855);

  boxes_[0]->setFocus();
}

// ---- Interface texts ----

void MainWindow::LoadInterfaceTexts() {
  // The language is read from the interface flags, so a caller must show and hide those before
  // calling. The message slots are loaded before the first caption is taken from them.
  const bool english = EnglishInterface();
  NoteInterfaceLanguage(english);
  parlento::LoadInterfaceTexts(english);
  menus_[0]->setTitle(QStringLiteral("&") + Slot(kMsgFileMenu));
  menus_[1]->setTitle(QStringLiteral("&") + Slot(kMsgEditMenu));
  menus_[2]->setTitle(QStringLiteral("&") + Slot(kMsgSourceMenu));
  file_item_->setText(Slot(kMsgFileMenuItem));
  for (int i = 0; i < 5; ++i) {
    if (i == 3) continue;  // the separator line
    // The index is the offset from the slot of "Cut": 17, 18 and 19 for Cut, Copy and Paste, and
    // 21 for Select all, as slot 20 belongs to the separator's place.
    edit_items_[i]->setText(Slot(kMsgEditCut + i));
  }
  source_items_[0]->setText(EnglishToFinnishCaption(english));
  source_items_[1]->setText(FinnishToEnglishCaption(english));
  language_labels_[1]->setText(Slot(kMsgFinnishLabel));
  language_labels_[0]->setText(Slot(kMsgEnglishLabel));
  unknown_words_->setToolTip(Slot(kMsgUnknownWordsTip));
  product_[1]->setText(VersionText(english));
  dictionary_->setWindowTitle(WindowTitle(WindowName::kDictionary, english));
  help_->setWindowTitle(WindowTitle(WindowName::kHelp, english));
  find_->setWindowTitle(WindowTitle(WindowName::kFind, english));
  user_db_->setWindowTitle(WindowTitle(WindowName::kMyWords, english));
  for (int k = 0; k < 9; ++k) {
    // Button 6, which stands apart from the row, keeps its caption as written; the others are put
    // in capitals.
    buttons_[k]->setText(k == 6 ? Slot(kButtonSlots[k]) : UpperSlot(kButtonSlots[k]));
  }
}

// The index is that of the switch that was clicked, not of the language wanted as a flag number. A
// click on switch 0, "In English", hides everything and then shows pair 1, which makes
// EnglishInterface true. Only after that may the texts be loaded. An open help window is activated
// again last, when the new texts are in place.
void MainWindow::SwitchInterfaceLanguage(int index) {
  for (QWidget* w : {static_cast<QWidget*>(interface_switches_[0]), static_cast<QWidget*>(interface_flags_[0]),
                     static_cast<QWidget*>(interface_switches_[1]), static_cast<QWidget*>(interface_flags_[1])}) {
    w->hide();
  }
  const int shown = index == 1 ? 0 : 1;
  interface_switches_[shown]->show();
  interface_flags_[shown]->show();
  LoadInterfaceTexts();
  if (help_->isVisible()) help_->Activate();
}

// ---- Direction ----

void MainWindow::SwitchDirection() {
  if (RunActive()) return;  // a running translation reads the direction
  ClickLabel* english = direction_flags_[0];
  ClickLabel* finnish = direction_flags_[1];
  // Both places are read before either flag moves, otherwise the second flag would be sent to
  // where it already stands. From the start-up state, English at 600 and Finnish at 180, the
  // English flag goes to the top, the menu turns to English to Finnish and the letters become
  // "ES". The flags, the menu and ModeString have to change together.
  const QPoint p0 = english->pos();
  const QPoint p1 = finnish->pos();
  if (p0.y() >= p1.y()) {
    finnish->move(p0);
    english->move(p1);
    SetSourceMenu(true);
    SetDirectionChars("ES");
  } else {
    english->move(p1);
    finnish->move(p0);
    SetSourceMenu(false);
    SetDirectionChars("SE");
  }
  PlaceLanguageLabels();
}

// Each language's name stands beside its own flag, on the flag's line.
void MainWindow::PlaceLanguageLabels() {
  for (int i = 0; i < 2; ++i) {
    ClickLabel* flag = direction_flags_[i];
    ClickLabel* label = language_labels_[i];
    label->move(flag->x() + Px(400), flag->y() + flag->height() / 2 - label->height() / 2);
  }
}

// Sets the mode for the box the mouse was released in. With Finnish to English marked, the source
// box gives "KALVIO_SE" and the other box the opposite, "KALVIO_ES", as its text is in the other
// language. If neither menu item is marked, ModeString stays as it was. Nothing changes during a
// run, which uses the mode.
void MainWindow::SetModeByBox(int box) {
  if (RunActive()) return;
  Text mode;
  Text opposite;
  if (source_items_[1]->isChecked()) {
    mode = "KALVIO_SE";
    opposite = "KALVIO_ES";
  }
  if (source_items_[0]->isChecked()) {
    mode = "KALVIO_ES";
    opposite = "KALVIO_SE";
  }
  if (mode.str().empty()) return;
  ModeString = (box == SourceBox.value()) ? mode : opposite;
}

// ---- Text buttons and keyboard ----

void MainWindow::ClickButton(int k) {
  switch (k) {
    case 0:
      boxes_[0]->clear();
      boxes_[0]->setFocus();
      break;
    case 3:
      // The button closes the dictionary if it is open; the keyboard path in LookUpAtCaret passes
      // false and leaves it open.
      ShowDictionary(true);
      break;
    case 4:
      StartTranslation();
      break;
    case 5:
      ShowUserDatabases();
      break;
    case 6:
      ToggleHelp();
      break;
    case 8:
      boxes_[1]->clear();
      boxes_[0]->setFocus();
      break;
    default:
      break;  // print and find have no button of their own
  }
}

// Returns -1 for any object that is neither a box nor a box's viewport; eventFilter hands such
// events on to the base class.
int MainWindow::BoxOf(QObject* watched) const {
  for (int i = 0; i < 2; ++i) {
    if (watched == boxes_[i] || watched == boxes_[i]->viewport()) return i;
  }
  return -1;
}

namespace {

// The program's own keys in the text boxes, which win over the boxes' own
// bindings (Ctrl+K and Ctrl+D edit text in a plain text box).
bool IsCommandKey(const QKeyEvent* key) {
  if (key->key() == Qt::Key_Escape) return true;
  // Control must be the only modifier, apart from the keypad mark, so Ctrl+Shift+K is left to the
  // box. Escape above counts with any modifier. A new key has to be added both here and in
  // HandleBoxKey: the first lets it through, the second acts on it.
  if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier) return false;
  switch (key->key()) {
    case Qt::Key_K:
    case Qt::Key_D:
    case Qt::Key_E:
    case Qt::Key_F:
    case Qt::Key_O:
    case Qt::Key_T:
      return true;
    default:
      return false;
  }
}

}  // namespace

// Returns true when the key was used up, and the box then never sees it. Escape has two meanings:
// while RunningFlag is above zero it offers to interrupt the translation, otherwise to leave the
// program.
bool MainWindow::HandleBoxKey(int box, QKeyEvent* key) {
  if (!IsCommandKey(key)) return false;
  switch (key->key()) {
    case Qt::Key_K:
      SwitchDirection();
      break;
    case Qt::Key_D:
      LookUpAtCaret(box);
      break;
    case Qt::Key_E:
      boxes_[0]->clear();
      boxes_[1]->clear();
      boxes_[0]->setFocus();
      break;
    case Qt::Key_F:
      ShowFindWindow();
      break;
    case Qt::Key_O:
      ShowUserDatabases();
      break;
    case Qt::Key_T:
      StartTranslation();
      break;
    case Qt::Key_Escape:
      if (RunningFlag.value() > 0) {
        InterruptTranslation();
      } else {
        ExitProgram();
      }
      break;
    default:
      return false;
  }
  return true;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* e) {
  if (watched == unknown_words_) {
    // In the list of unknown words only Escape is taken over; the other keys keep their usual
    // effect there.
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
      ExitProgram();
      return true;
    }
    return false;
  }
  const int box = BoxOf(watched);
  if (box < 0) return QMainWindow::eventFilter(watched, e);
  switch (e->type()) {
    case QEvent::ShortcutOverride:
      if (IsCommandKey(static_cast<QKeyEvent*>(e))) {
        // Qt sends this event before it looks for a matching shortcut. Accepting it makes the key
        // arrive as an ordinary KeyPress, which the case below handles.
        e->accept();
        return true;
      }
      break;
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(e);
      ClearPlaceholder();
      if (HandleBoxKey(box, key)) return true;
      break;
    }
    // Text pasted or dropped with the mouse replaces the prompt too.
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
      if (box == 0) ClearPlaceholder();
      break;
    case QEvent::FocusIn:
      FocusedBox = box;
      break;
    case QEvent::MouseButtonPress:
      FocusedBox = box;
      if (box == 0 && static_cast<QMouseEvent*>(e)->button() == Qt::MiddleButton) ClearPlaceholder();
      break;
    case QEvent::MouseButtonRelease:
      SetModeByBox(box);
      break;
    case QEvent::MouseButtonDblClick: {
      auto* mouse = static_cast<QMouseEvent*>(e);
      // Double clicks reach the filter through the viewport, so the mouse position is already in
      // the coordinates cursorForPosition expects. Returning true keeps the box from also
      // selecting the word in its own way.
      int position = boxes_[box]->cursorForPosition(mouse->position().toPoint()).position();
      PickWordUnderCaret(box, position);
      return true;
    }
    default:
      break;
  }
  return QMainWindow::eventFilter(watched, e);
}

// The start-up prompt is no text of the user's: whatever the user puts into
// the box first takes its place.
void MainWindow::ClearPlaceholder() {
  if (boxes_[0]->toPlainText() == PlaceholderText(false)) boxes_[0]->clear();
}

// ---- The translate command ----

void MainWindow::StartTranslation() {
  if (RunActive()) return;  // never a second run inside a running one
  {
    RunScope run;
    TranslateCommand();
  }
  // The RunScope has ended here, so the port is told of the end of the run also when
  // TranslateCommand gave up early, for example on two empty boxes. A postponed exit can now be
  // carried out in full.
  port_->EndOfRun();
  if (ExitPending()) EndProgram();
}

void MainWindow::TranslateCommand() {
  InputText = "";
  SingleWordLookup = 0;
  Yield();
  const bool has0 = !TrimBlanks(boxes_[0]->toPlainText()).isEmpty();
  const bool has1 = !TrimBlanks(boxes_[1]->toPlainText()).isEmpty();
  if (!has0 && !has1) return;
  const std::string& mode = ModeString.str();
  // Needs a mode of at least nine characters with two different direction letters. A mode that
  // ends in two equal characters, such as two blanks, names no direction, and the command stops
  // without a message.
  if (mode.size() < 9 || mode[7] == mode[8]) return;
  files::CloseAll();
  if (has0 && has1) {
    Prompts().Inform(this, Slot(kMsgOneBoxOnly));
    return;
  }
  // Whichever box holds text is the source, so a translation can also run from right to left: with
  // only box 1 filled, SourceBox is 1 and TargetBox is 0. The case of both filled has been turned
  // away above.
  SourceBox = has0 ? 0 : 1;
  TargetBox = has0 ? 1 : 0;
  Yield();
  const int source = has0 ? 0 : 1;
  // The box keeps the user's text as typed: the run makes its own
  // clean-up of a copy (quotes, blanks), and the characters the engine's
  // code page lacks are carried through held and come back in the
  // translation.
  QString typed = boxes_[source]->toPlainText();
  if (typed.startsWith(QChar(0xFEFF))) typed.remove(0, 1);  // a byte-order mark is not text
  InputText = Text(FromQt(typed));
  // The Source menu decides the direction of a translation: the engine
  // reads it from its own copy.
  SourceMenuEnglishToFinnish = EnglishToFinnishChecked() ? 1 : 0;
  // Replaces whatever SetModeByBox left from the last mouse click, which may have been the
  // opposite direction.
  ModeString = EnglishToFinnishChecked() ? "KALVIO_ES" : "KALVIO_SE";
  TranslateText();
  if (ExitPending()) return;  // the program ends: nothing more to show
  Yield();
  // Asked again after the yield, because the events handled there can include the user's wish to
  // exit.
  if (ExitPending()) return;
  WriteTranslation();
  Yield();
  // From here on Escape in a text box means leaving the program again, not interrupting.
  RunningFlag = 0;
}

// ---- Exit and interrupt ----

bool MainWindow::ExitProgram() {
  // True means that the program is ending or will end once the run returns; false means that the
  // user said no. A second call after the end has begun does not ask again.
  if (quitting_) return true;
  if (!Prompts().Ask(this, Slot(kMsgConfirmExit))) return false;
  EndProgram();
  return true;
}

// Works in one or two rounds. Without a run it closes everything at once. During a run it hides
// the windows, sets the flags and returns with quitting_ still false; StartTranslation or StartUp
// then sees ExitPending after its RunScope and calls it again, and that second call does the real
// ending.
void MainWindow::EndProgram() {
  if (RunActive()) {
    // The engine is on the stack below us: ask it to stop, and end the
    // program as soon as it has returned.
    SetExitPending();
    InterruptFlag = 1;
    for (QWidget* w : {static_cast<QWidget*>(dictionary_.get()), static_cast<QWidget*>(help_.get()),
                       static_cast<QWidget*>(find_.get()), static_cast<QWidget*>(user_db_.get())}) {
      w->hide();
    }
    hide();
    return;
  }
  // Set before the windows are hidden and the application is told to quit, so that a close event
  // arriving from now on is accepted without another question.
  quitting_ = true;
  dictionary_->hide();
  help_->hide();
  find_->hide();
  user_db_->hide();
  files::CloseAll();
  hide();
  if (quit_) quit_();
}

void MainWindow::closeEvent(QCloseEvent* e) {
  if (quitting_ || ExitProgram()) {
    // ExitProgram can return true while quitting_ is still false, namely during a run. The close
    // is then refused, since the window must outlive the engine that is still working on it; it is
    // merely hidden for the moment.
    if (quitting_) {
      e->accept();
      return;
    }
  }
  e->ignore();
}

void MainWindow::InterruptTranslation() {
  if (!Prompts().Ask(this, Slot(kMsgConfirmInterrupt))) return;
  // The flag only asks the engine to stop; the run is still on the stack and returns in its own
  // time. As RunningFlag drops to 0 at once, a further Escape leads to the exit question instead
  // of this one.
  InterruptFlag = 1;
  RunningFlag = 0;
}

// ---- The other windows ----

void MainWindow::PrepareDictionaryWindow() {
  // The English flag lying lower than the Finnish one means Finnish to English, the same reading
  // as in SwitchDirection. Each path that opens the dictionary calls this first, so the window
  // follows the present direction and interface language.
  const bool finnish_to_english = direction_flags_[0]->y() > direction_flags_[1]->y();
  dictionary_->ShowDirection(finnish_to_english);
  dictionary_->SetSynonymTitle(SynonymPaneTitle(EnglishInterface()));
}

void MainWindow::ShowDictionary(bool toggle) {
  PrepareDictionaryWindow();
  if (toggle && dictionary_->isVisible()) {
    dictionary_->hide();
    return;
  }
  // Placed only when it is opened from hidden, so a window already on the screen stays where the
  // user moved it.
  if (!dictionary_->isVisible()) PlaceDictionary();
  dictionary_->Open();
}

namespace {

// The word around 0-based position p of `text`: from the character after
// the nearest boundary before p to the first boundary after that.
QString WordAround(const QString& text, int p) {
  const int n = static_cast<int>(text.size());
  p = std::clamp(p, 0, n);
  // Places are counted from 1 here, and s and e start as the whole text, for a text with no
  // boundary in it. In "vanha talo on" with p = 8 the search backwards finds the blank at 6, so s
  // = 7; forwards it finds the one at 11, so e = 11, and mid(6, 4) gives "talo".
  int s = 1;
  for (int k = p; k >= 1; --k) {
    if (IsBoundary(text.at(k - 1))) {
      s = k + 1;
      break;
    }
  }
  int e = n + 1;
  for (int k = s; k <= n; ++k) {
    if (IsBoundary(text.at(k - 1))) {
      e = k;
      break;
    }
  }
  // A caret between two blanks makes e equal to s, and the word is empty. The same happens after a
  // blank at the very end of the text. Callers must be ready for an empty word.
  return text.mid(s - 1, std::max(0, e - s));
}

}  // namespace

// The path of a double click. Unlike LookUpAtCaret it also puts the word on the clipboard, in
// place of what was there, and it opens the dictionary even if no word was found.
void MainWindow::PickWordUnderCaret(int box, int p) {
  PrepareDictionaryWindow();
  const QString word = WordAround(boxes_[box]->toPlainText(), p);
  SingleWordLookup = 9;
  QApplication::clipboard()->clear();
  QApplication::clipboard()->setText(word);
  dictionary_->SetSearchText(word);
  if (!dictionary_->isVisible()) PlaceDictionary();  // where the user put it, once shown
  dictionary_->Open();
}

// Ctrl+D: the dictionary on the selected text, else on the word at the
// caret; with neither, on what its search box holds.
void MainWindow::LookUpAtCaret(int box) {
  const QTextCursor cursor = boxes_[box]->textCursor();
  QString word = cursor.selectedText();
  // Qt marks the line breaks in a selection with U+2029. Turned into blanks, a selection over
  // several lines becomes one line of search text, and trimming then lets a selection of mere
  // blanks fall back to the word at the caret.
  word.replace(QChar(0x2029), QChar(' '));
  word = word.trimmed();
  if (word.isEmpty()) word = WordAround(boxes_[box]->toPlainText(), cursor.position());
  if (word.isEmpty()) {
    ShowDictionary(false);
    return;
  }
  PrepareDictionaryWindow();
  SingleWordLookup = 9;
  dictionary_->SetSearchText(word);
  if (!dictionary_->isVisible()) PlaceDictionary();  // where the user put it, once shown
  dictionary_->Open();
}

void MainWindow::PlaceDictionary() {
  // With no screen the rectangle is invalid, and DictionaryPlace then leaves out its tests for
  // room. The box's corner is mapped to global coordinates because a window of its own is moved in
  // those.
  const QRect area = screen() ? screen()->availableGeometry() : QRect();
  dictionary_->move(DictionaryPlace(frameGeometry(), area, dictionary_->frameGeometry().size(),
                                    boxes_[1]->mapToGlobal(QPoint(0, 0))));
}

void MainWindow::ShowFindWindow() { find_->Open(); }

void MainWindow::ShowUserDatabases() { user_db_->Open(); }

void MainWindow::ToggleHelp() {
  if (help_->isVisible()) {
    help_->hide();
  } else {
    help_->Open();
  }
}

// ---- Edit menu ----

// The cut and paste keystrokes go to the control that has the focus, or,
// while no window of the program is active, to the box last used.
void MainWindow::EditCut() {
  QWidget* w = QApplication::focusWidget();
  if (!w) w = boxes_[FocusedBoxIndex()];
  // Shift+Delete is the other common keystroke for cutting, so whichever text control has the
  // focus cuts its own selection. sendEvent delivers the event before it returns, which is why it
  // may live on the stack.
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::ShiftModifier);
  QApplication::sendEvent(w, &press);
}

void MainWindow::EditCopy() {
  QString text = boxes_[FocusedBoxIndex()]->textCursor().selectedText();
  // Without this the copied text would carry Qt's U+2029 paragraph marks where other programs
  // expect line breaks. Copying takes the selection of the box last used, not of the control that
  // has the focus.
  text.replace(QChar(0x2029), QChar('\n'));
  QApplication::clipboard()->clear();
  QApplication::clipboard()->setText(text);
}

void MainWindow::EditPaste() {
  QWidget* w = QApplication::focusWidget();
  if (!w) w = boxes_[FocusedBoxIndex()];
  // Shift+Insert is the other common keystroke for pasting. When it goes to a text box it passes
  // through eventFilter like a typed key, and as it is none of the command keys the box carries it
  // out.
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Insert, Qt::ShiftModifier);
  QApplication::sendEvent(w, &press);
}

void MainWindow::EditSelectAll() { boxes_[FocusedBoxIndex()]->selectAll(); }

}  // namespace parlento::gui
