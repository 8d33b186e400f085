#include <QAction>
#include <QDir>
#include <QFile>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>

#include "app/click_label.h"
#include "app/dictionary_window.h"
#include "app/find_window.h"
#include "app/help_window.h"
#include "app/main_window.h"
#include "app/qt_window_port.h"
#include "app/user_db_window.h"
#include "core/cp1252.h"
#include "app_fixture.h"
#include "core/state.h"
#include "engine/procedures.h"
#include "engine/translate_api.h"
#include "tests/support/cpu_time.h"

namespace parlento::gui::testing {
namespace {

// Runs `fn` once during the next run, from the first yield of the engine
// after its word loop has begun, as a key press or a close request would
// arrive while the engine translates.
class DuringWordLoop {
 public:
  explicit DuringWordLoop(std::function<void()> fn) {
    auto fired = std::make_shared<bool>(false);
    SetWordObserver([fired, fn](bool before) {
      if (!before || *fired) return;
      *fired = true;
      QTimer::singleShot(0, fn);
    });
  }
  ~DuringWordLoop() { SetWordObserver(nullptr); }
  DuringWordLoop(const DuringWordLoop&) = delete;
  DuringWordLoop& operator=(const DuringWordLoop&) = delete;
};

QStringList Items(QComboBox* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
  return items;
}

// Records the text a label shows when it becomes visible.
class ShowRecorder : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Show) shown << static_cast<QLabel*>(watched)->text();
    return false;
  }
  QStringList shown;
};

class StartUpTest : public AppTest {
 protected:
  bool StartsInSetUp() const override { return false; }
};

TEST_F(StartUpTest, ShowsTheFinnishBannerWhileLoadingThenThePlaceholder) {
  ShowRecorder recorder;
  window_->BannerBox(0)->installEventFilter(&recorder);
  window_->show();
  window_->EnsureStarted();
  EXPECT_EQ(recorder.shown, QStringList{QStringLiteral("TIETOKANNAN LATAAMINEN")});
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(window_->BannerBox(i)->isHidden()) << i;
  EXPECT_EQ(window_->TextBox(0)->toPlainText(), QStringLiteral("Liitä tai kirjoita tekstinne tähän"));
  EXPECT_EQ(ModeString.str(), "Kalvio_SE");
  EXPECT_TRUE(window_->SourceItem(2)->isChecked());
  EXPECT_FALSE(window_->SourceItem(1)->isChecked());
  EXPECT_FALSE(window_->EnglishInterface());
  EXPECT_EQ(window_->MenuTitle(1)->title(), QStringLiteral("&f1"));
  EXPECT_EQ(window_->SourceItem(1)->text(), QStringLiteral("Englanti > Suomi"));
  // The real dictionaries are loaded: the key index names their buckets.
  EXPECT_NE(FinnishKeyIndex.str().find("*kis*"), std::string::npos);
  // The Finnish flag stands above the English one.
  EXPECT_LT(window_->DirectionFlag(1)->y(), window_->DirectionFlag(0)->y());

  // A later activation starts nothing again.
  window_->SwitchInterfaceLanguage(0);
  window_->EnsureStarted();
  EXPECT_TRUE(window_->EnglishInterface());
}

TEST_F(StartUpTest, ExitConfirmedDuringStartUpEndsTheProgramAfterLoading) {
  prompts_.answer = true;
  int quits_while_loading = -1;
  // The banner shows only while the dictionaries load: close from there.
  class CloseOnShow : public QObject {
   public:
    CloseOnShow(MainWindow& w, int& quits, int& seen) : w_(w), quits_(quits), seen_(seen) {}
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Show) {
        w_.close();
        seen_ = quits_;
      }
      return false;
    }
    MainWindow& w_;
    int& quits_;
    int& seen_;
  } closer(*window_, quits_, quits_while_loading);
  window_->BannerBox(1)->installEventFilter(&closer);
  window_->show();
  window_->EnsureStarted();
  EXPECT_EQ(quits_while_loading, 0);
  EXPECT_EQ(quits_, 1);
  EXPECT_EQ(prompts_.questions, QStringList{QStringLiteral("f70")});
}

TEST_F(StartUpTest, AMissingOrDamagedDataFileIsNamedAndTheProgramGoesOn) {
  // finnish.wds is gone and Finnish.db ends in a line cut short.
  ASSERT_TRUE(QFile::remove(dir_.filePath(QStringLiteral("finnish.wds"))));
  {
    QFile db(dir_.filePath(QStringLiteral("Finnish.db")));
    ASSERT_TRUE(db.open(QIODevice::Append));
    db.write("xyzzyplugh;12");
  }
  window_->show();
  window_->EnsureStarted();
  ASSERT_EQ(prompts_.messages.size(), 1);
  const QString message = prompts_.messages[0];
  // In the interface language, Finnish at start-up.
  EXPECT_TRUE(message.contains(QDir(dir_.path()).filePath(QStringLiteral("finnish.wds")) + QStringLiteral(": puuttuu")))
      << message.toStdString();
  EXPECT_TRUE(message.contains(QStringLiteral("Finnish.db: on katkennut kesken"))) << message.toStdString();
  EXPECT_FALSE(message.contains(QStringLiteral("is "))) << message.toStdString();
  EXPECT_FALSE(message.contains(QStringLiteral("English.db"))) << message.toStdString();
  EXPECT_TRUE(message.startsWith(QStringLiteral("Ohjelman tiedostoja")));

  // The program runs on: Finnish to English still translates.
  EXPECT_TRUE(window_->Started());
  EXPECT_EQ(quits_, 0);
  window_->TextBox(0)->setPlainText(QStringLiteral("Kissa istuu."));
  window_->StartTranslation();
  EXPECT_EQ(window_->TextBox(1)->toPlainText(), QStringLiteral("The cat is sitting."));
}

// Without a target-word file no word found has a translation: each comes
// through as typed, and the words after it are still translated.
TEST_F(StartUpTest, WithoutATargetWordFileTheWordsComeThroughAsTyped) {
  ASSERT_TRUE(QFile::remove(dir_.filePath(QStringLiteral("English.wds"))));
  window_->show();
  window_->EnsureStarted();
  window_->TextBox(0)->setPlainText(QStringLiteral("Talo on iso. Kissa juoksee."));
  window_->StartTranslation();
  const QString out = window_->TextBox(1)->toPlainText();
  for (const char* word : {"Talo", "iso", "Kissa", "juoksee"}) {
    EXPECT_TRUE(out.contains(QString::fromUtf8(word), Qt::CaseInsensitive)) << word << " in " << out.toStdString();
  }
}

TEST_F(StartUpTest, WithoutTheInterfaceTextsMenusAndQuestionsHaveWordsOfTheirOwn) {
  ASSERT_TRUE(QFile::remove(dir_.filePath(QStringLiteral("Kalvio.mph"))));
  window_->show();
  window_->EnsureStarted();
  ASSERT_EQ(prompts_.messages.size(), 1);
  EXPECT_TRUE(prompts_.messages[0].contains(QStringLiteral("Kalvio.mph: puuttuu")));
  EXPECT_EQ(window_->MenuTitle(1)->title(), QStringLiteral("&Tiedosto"));
  EXPECT_EQ(window_->TextButton(4)->text(), QStringLiteral("KÄÄNNÄ"));
  window_->SwitchInterfaceLanguage(0);
  EXPECT_EQ(window_->MenuTitle(1)->title(), QStringLiteral("&File"));
  QTest::keyClick(window_->TextBox(0), Qt::Key_Escape);
  EXPECT_EQ(prompts_.questions, QStringList{QStringLiteral("Exit the program?")});
}

TEST_F(StartUpTest, SoundDataFilesGiveNoMessage) {
  window_->show();
  window_->EnsureStarted();
  EXPECT_TRUE(prompts_.messages.isEmpty());
}

TEST_F(AppTest, TextButtonsTakeTheirCaptionsAndPlacesFromTheWindowWidth) {
  EXPECT_EQ(window_->TextButton(4)->text(), QStringLiteral("F439"));
  EXPECT_EQ(window_->TextButton(3)->text(), QStringLiteral("SANAKIRJÄ"));
  EXPECT_EQ(window_->TextButton(6)->text(), QStringLiteral("Ohje"));
  EXPECT_EQ(window_->LanguageLabel(1)->text(), QStringLiteral("f410"));
  EXPECT_EQ(window_->UnknownWordsList()->toolTip(), QStringLiteral("f195"));

  window_->resize(900, 600);  // 13500 twips wide
  QApplication::processEvents();
  // Task bars show the name: no blanks before it.
  EXPECT_TRUE(window_->windowTitle().startsWith(QStringLiteral("Parlento"))) << window_->windowTitle().toStdString();
  const int step = 13500 / 9 - 30;  // 1470 twips
  for (int k : {0, 3, 4, 5, 8}) {
    EXPECT_EQ(window_->TextButton(k)->x(), Px(80 + k * step)) << k;
    EXPECT_EQ(window_->TextButton(k)->width(), Px(step - 20)) << k;
    EXPECT_FALSE(window_->TextButton(k)->isHidden()) << k;
  }
  for (int k : {1, 2, 7}) EXPECT_TRUE(window_->TextButton(k)->isHidden()) << k;
  EXPECT_EQ(window_->TextButton(6)->x(), Px(13500 - 2300));

  // The window gets no smaller than its layout holds.
  window_->resize(40, 30);
  QApplication::processEvents();
  EXPECT_EQ(window_->size(), QSize(kMinimumWidth, kMinimumHeight));
  EXPECT_EQ(window_->TextBox(0)->x(), Px(240));
}

TEST_F(AppTest, CtrlTTranslatesKeepingTheLayoutAndListsUnknownWordsOnce) {
  QPlainTextEdit* source = window_->TextBox(0);
  QTest::keyClick(source, Qt::Key_A);  // a key press clears the placeholder
  EXPECT_EQ(source->toPlainText(), QStringLiteral("a"));
  source->setPlainText(
      QStringLiteral("Kissa istuu.\n\n  Koira  nukkuu, xyzzyplugh nukkuu.\nÄiti ja xyzzyplugh ja qwrtzkvbnm!"));
  QTest::keyClick(source, Qt::Key_T, Qt::ControlModifier);
  // The box keeps the text as typed, double blanks and all.
  EXPECT_EQ(source->toPlainText(),
            QStringLiteral("Kissa istuu.\n\n  Koira  nukkuu, xyzzyplugh nukkuu.\nÄiti ja xyzzyplugh ja qwrtzkvbnm!"));
  // The layout: the same lines, paragraph break and indent as the source
  // (its two blanks as typed), and the run of blanks inside a sentence.
  const QStringList lines = window_->TextBox(1)->toPlainText().split(QLatin1Char('\n'));
  ASSERT_EQ(lines.size(), 4) << window_->TextBox(1)->toPlainText().toStdString();
  EXPECT_EQ(lines[0], QStringLiteral("The cat is sitting."));
  EXPECT_TRUE(lines[1].isEmpty());
  EXPECT_TRUE(lines[2].startsWith(QStringLiteral("  The dog  is sleeping,"))) << lines[2].toStdString();
  EXPECT_TRUE(lines[3].startsWith(QStringLiteral("Mother and "))) << lines[3].toStdString();
  EXPECT_TRUE(lines[3].endsWith(QStringLiteral("qwrtzkvbnm!"))) << lines[3].toStdString();
  EXPECT_EQ(Items(window_->UnknownWordsList()), (QStringList{"xyzzyplugh", "qwrtzkvbnm"}));
  EXPECT_EQ(RunningFlag.value(), 0);
  EXPECT_EQ(SourceBox.value(), 0);

  // The other way round, English to Finnish: the translation box is emptied
  // and typed into. The run reports an unknown word at each place it stands;
  // the list shows it once.
  source->clear();
  window_->SwitchDirection();
  window_->TextBox(1)->setPlainText(QStringLiteral("My cat is big  and xyzzyplugh.\nMy dog is xyzzyplugh."));
  window_->StartTranslation();
  EXPECT_EQ(window_->TextBox(1)->toPlainText(), QStringLiteral("My cat is big  and xyzzyplugh.\nMy dog is xyzzyplugh."));
  EXPECT_EQ(source->toPlainText(), QStringLiteral("Kissani on iso  ja xyzzyplugh.\nKoirani on xyzzyplugh."));
  EXPECT_EQ(Items(window_->UnknownWordsList()), QStringList{"xyzzyplugh"});
  EXPECT_EQ(SourceBox.value(), 1);

  // The run cleans up a copy of the text (double blanks, typographic
  // quotes): the box keeps it as typed,
  // and the translation keeps the kinds of its quotes and its comma.
  window_->SwitchDirection();
  window_->TextBox(1)->clear();
  source->setPlainText(QStringLiteral("Kissa  (istuu), \u201Cei\u201D."));
  window_->StartTranslation();
  EXPECT_EQ(source->toPlainText(), QStringLiteral("Kissa  (istuu), \u201Cei\u201D."));
  const QString quoted = window_->TextBox(1)->toPlainText();
  EXPECT_TRUE(quoted.startsWith(QStringLiteral("The cat ")) && quoted.contains(QStringLiteral("),")) &&
              quoted.contains(QStringLiteral("\u201Cno\u201D")))
      << quoted.toStdString();

  // Characters outside the engine's code page stay in the source box.
  window_->TextBox(1)->clear();
  source->setPlainText(QStringLiteral("Kissa \U0001F600  istuu \u4E2D"));
  window_->StartTranslation();
  EXPECT_EQ(source->toPlainText(), QStringLiteral("Kissa \U0001F600  istuu \u4E2D"));
  // The engine carried them through untranslated, and they come back.
  const QString out = window_->TextBox(1)->toPlainText();
  EXPECT_TRUE(out.startsWith(QStringLiteral("The cat"))) << out.toStdString();
  EXPECT_TRUE(out.contains(QStringLiteral("\U0001F600")) && out.contains(QStringLiteral("\u4E2D")))
      << out.toStdString();
}

TEST_F(AppTest, EnglishToFinnishFromTheSourceMenuTranslatesIntoFinnish) {
  window_->SourceItem(1)->trigger();  // English > Finnish
  ASSERT_TRUE(window_->EnglishToFinnishChecked());
  window_->TextBox(0)->setPlainText(QStringLiteral("The cat is big."));
  window_->StartTranslation();
  EXPECT_TRUE(window_->TextBox(1)->toPlainText().contains(QStringLiteral("kissa"), Qt::CaseInsensitive))
      << window_->TextBox(1)->toPlainText().toStdString();
  EXPECT_EQ(ModeString.str(), "KALVIO_ES");

  // Switched back, the same kind of text goes the other way.
  window_->SwitchDirection();
  window_->TextBox(0)->setPlainText(QStringLiteral("Kissa istuu."));
  window_->TextBox(1)->clear();
  window_->StartTranslation();
  EXPECT_TRUE(window_->TextBox(1)->toPlainText().contains(QStringLiteral("cat"), Qt::CaseInsensitive))
      << window_->TextBox(1)->toPlainText().toStdString();
  EXPECT_EQ(ModeString.str(), "KALVIO_SE");
}

TEST_F(AppTest, BothBoxesFullShowsTheOneBoxMessageAndChangesNothing) {
  window_->TextBox(0)->setPlainText(QStringLiteral("yksi  kaksi"));
  window_->TextBox(1)->setPlainText(QStringLiteral("one"));
  QTest::keyClick(window_->TextBox(1), Qt::Key_T, Qt::ControlModifier);
  EXPECT_EQ(prompts_.messages, QStringList{QStringLiteral("f71")});
  EXPECT_EQ(window_->TextBox(0)->toPlainText(), QStringLiteral("yksi  kaksi"));
  EXPECT_EQ(window_->TextBox(1)->toPlainText(), QStringLiteral("one"));

  // Blanks only in both: nothing at all.
  window_->TextBox(0)->setPlainText(QStringLiteral("   "));
  window_->TextBox(1)->setPlainText(QStringLiteral(" "));
  window_->StartTranslation();
  EXPECT_EQ(prompts_.messages.size(), 1);
  EXPECT_EQ(window_->TextBox(1)->toPlainText(), QStringLiteral(" "));
}

TEST_F(AppTest, CommandKeysWinOverTheTextBoxBindings) {
  QPlainTextEdit* box = window_->TextBox(0);
  box->setPlainText(QStringLiteral("first line\nsecond"));
  QTextCursor at_start = box->textCursor();
  at_start.setPosition(0);
  box->setTextCursor(at_start);

  QTest::keyClick(box, Qt::Key_K, Qt::ControlModifier);  // would delete the line
  EXPECT_EQ(box->toPlainText(), QStringLiteral("first line\nsecond"));
  EXPECT_TRUE(window_->SourceItem(1)->isChecked());
  EXPECT_EQ(ModeString.str(), "Kalvio_ES");
  EXPECT_LT(window_->DirectionFlag(0)->y(), window_->DirectionFlag(1)->y());

  QTest::keyClick(box, Qt::Key_K, Qt::ControlModifier);
  EXPECT_TRUE(window_->SourceItem(2)->isChecked());
  EXPECT_EQ(ModeString.str(), "Kalvio_SE");
  EXPECT_LT(window_->DirectionFlag(1)->y(), window_->DirectionFlag(0)->y());

  QTest::keyClick(box, Qt::Key_D, Qt::ControlModifier);  // would delete a letter
  EXPECT_EQ(box->toPlainText(), QStringLiteral("first line\nsecond"));
  EXPECT_TRUE(window_->Dictionary()->isVisible());
  EXPECT_EQ(window_->Dictionary()->SynonymTitle()->text(), QStringLiteral("Synonyymit ja antonyymit"));

  // Ctrl+Shift+T is no command; Ctrl+E empties both boxes.
  window_->TextBox(1)->setPlainText(QStringLiteral("x"));
  QTest::keyClick(box, Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(window_->TextBox(1)->toPlainText(), QStringLiteral("x"));
  QTest::keyClick(box, Qt::Key_E, Qt::ControlModifier);
  EXPECT_TRUE(box->toPlainText().isEmpty());
  EXPECT_TRUE(window_->TextBox(1)->toPlainText().isEmpty());
}

TEST_F(AppTest, FlagsLabelsAndMenuSwitchTheDirectionBackAndForth) {
  const QPoint english = window_->DirectionFlag(0)->pos();
  const QPoint finnish = window_->DirectionFlag(1)->pos();
  // Each language's name (0 English, 1 Finnish) stands beside its own flag,
  // on the flag's line, and the two flags stand in one column.
  EXPECT_EQ(english.x(), finnish.x());
  const auto beside_own_flags = [this] {
    for (int i = 0; i < 2; ++i) {
      ClickLabel* flag = window_->DirectionFlag(i);
      ClickLabel* label = window_->LanguageLabel(i);
      EXPECT_EQ(label->x(), flag->x() + Px(400)) << i;
      EXPECT_LE(std::abs(label->geometry().center().y() - flag->geometry().center().y()), 1) << i;
    }
  };
  EXPECT_EQ(window_->LanguageLabel(0)->text(), QStringLiteral("f414"));  // the English name
  EXPECT_EQ(window_->LanguageLabel(1)->text(), QStringLiteral("f410"));  // the Finnish name
  beside_own_flags();
  window_->DirectionFlag(1)->clicked();
  EXPECT_EQ(window_->DirectionFlag(0)->pos(), finnish);
  EXPECT_EQ(window_->DirectionFlag(1)->pos(), english);
  beside_own_flags();
  EXPECT_TRUE(window_->SourceItem(1)->isChecked());

  // The menu item that is already checked switches all the same.
  window_->SourceItem(1)->trigger();
  EXPECT_EQ(window_->DirectionFlag(0)->pos(), english);
  EXPECT_TRUE(window_->SourceItem(2)->isChecked());
  EXPECT_FALSE(window_->SourceItem(1)->isChecked());
  EXPECT_EQ(ModeString.str(), "Kalvio_SE");
  window_->LanguageLabel(0)->clicked();
  window_->DirectionFlag(0)->clicked();
  EXPECT_EQ(window_->DirectionFlag(0)->pos(), english);
  EXPECT_EQ(window_->DirectionFlag(1)->pos(), finnish);
}

TEST_F(AppTest, EscAsksToExitAndNoKeepsTheProgramRunning) {
  prompts_.answer = false;
  QTest::keyClick(window_->TextBox(0), Qt::Key_Escape, Qt::ShiftModifier);
  EXPECT_EQ(prompts_.questions, QStringList{QStringLiteral("f70")});
  EXPECT_EQ(quits_, 0);
  EXPECT_FALSE(window_->close());
  EXPECT_TRUE(window_->isVisible());

  QTest::keyClick(window_->UnknownWordsList(), Qt::Key_Escape);
  EXPECT_EQ(prompts_.questions.size(), 3);
  EXPECT_EQ(quits_, 0);

  prompts_.answer = true;
  EXPECT_TRUE(window_->close());
  EXPECT_EQ(quits_, 1);
}

TEST_F(AppTest, EscDuringARunAsksToInterruptAndTheRunStopsCleanly) {
  window_->TextBox(0)->setPlainText(QStringLiteral("Kissa istuu. Koira nukkuu. Äiti nukkuu."));
  prompts_.answer = true;
  bool nested_changed_nothing = false;
  bool was_running = false;
  DuringWordLoop during([&] {
    was_running = RunningFlag.value() == 1;
    // A second translate command during the run starts nothing.
    const std::string input = InputText.str();
    window_->StartTranslation();
    nested_changed_nothing = InputText.str() == input && RunningFlag.value() == 1;
    QTest::keyClick(window_->TextBox(0), Qt::Key_Escape);
  });
  window_->StartTranslation();
  EXPECT_TRUE(was_running);
  EXPECT_TRUE(nested_changed_nothing);
  EXPECT_EQ(prompts_.questions, QStringList{QStringLiteral("f82")});
  EXPECT_EQ(InterruptFlag.value(), 1);
  EXPECT_EQ(RunningFlag.value(), 0);
  // The sentence in hand is finished and written out, the rest follows
  // untranslated.
  EXPECT_EQ(window_->TextBox(1)->toPlainText(), QStringLiteral("The cat is sitting. Koira nukkuu. Äiti nukkuu."));
  EXPECT_EQ(quits_, 0);

  // The next run translates the whole text again.
  window_->TextBox(1)->clear();
  window_->StartTranslation();
  EXPECT_EQ(window_->TextBox(1)->toPlainText(), QStringLiteral("The cat is sitting. The dog is sleeping. Mother is sleeping."));
}

TEST_F(AppTest, ClosingDuringARunEndsTheProgramWhenTheRunHasStopped) {
  window_->TextBox(0)->setPlainText(QStringLiteral("Kissa istuu. Koira nukkuu."));
  prompts_.answer = true;
  int quits_during_run = -1;
  DuringWordLoop during([&] {
    window_->close();
    quits_during_run = quits_;
  });
  window_->StartTranslation();
  EXPECT_EQ(prompts_.questions, QStringList{QStringLiteral("f70")});
  EXPECT_EQ(quits_during_run, 0);
  EXPECT_EQ(quits_, 1);
  EXPECT_EQ(RunningFlag.value(), 0);
  EXPECT_TRUE(window_->TextBox(1)->toPlainText().isEmpty());
  EXPECT_FALSE(window_->isVisible());
}

TEST_F(AppTest, InterfaceLanguageSwitchChangesCaptionsAndHelpOnly) {
  window_->TextBox(0)->setPlainText(QStringLiteral("teksti"));
  window_->SwitchDirection();  // English to Finnish
  window_->UnknownWordsList()->addItem(QStringLiteral("sana"));

  window_->InterfaceSwitch(0)->clicked();  // "In English"
  EXPECT_TRUE(window_->EnglishInterface());
  EXPECT_TRUE(window_->InterfaceSwitch(0)->isHidden());
  EXPECT_FALSE(window_->InterfaceSwitch(1)->isHidden());
  EXPECT_EQ(window_->MenuTitle(2)->title(), QStringLiteral("&e2"));
  EXPECT_EQ(window_->EditItem(5)->text(), QStringLiteral("e21"));
  EXPECT_EQ(window_->TextButton(6)->text(), QStringLiteral("Help"));
  EXPECT_EQ(window_->SourceItem(1)->text(), QStringLiteral("English > Finnish"));
  EXPECT_EQ(window_->SourceItem(2)->text(), QStringLiteral("Finnish > English"));
  EXPECT_TRUE(window_->SourceItem(1)->isChecked());
  EXPECT_FALSE(window_->SourceItem(2)->isChecked());
  EXPECT_EQ(window_->TextBox(0)->toPlainText(), QStringLiteral("teksti"));
  EXPECT_EQ(window_->UnknownWordsList()->count(), 1);
  window_->ToggleHelp();
  EXPECT_EQ(window_->Help()->TextBox()->toPlainText(), QStringLiteral("English help.\nSecond line.\n"));

  window_->InterfaceFlag(1)->clicked();  // the visible flag switches back
  EXPECT_FALSE(window_->EnglishInterface());
  EXPECT_EQ(window_->MenuTitle(4)->title(), QStringLiteral("&f24"));
  window_->ToggleHelp();
  window_->ToggleHelp();
  EXPECT_EQ(window_->Help()->TextBox()->toPlainText(), QStringLiteral("Suomenkielinen ohje.\n"));
  // Esc closes the help, as it closes the other windows.
  QTest::keyClick(window_->Help()->TextBox(), Qt::Key_Escape);
  EXPECT_FALSE(window_->Help()->isVisible());
}

TEST_F(AppTest, MouseReleaseSetsTheDirectionOfTheBox) {
  window_->TextBox(0)->setPlainText(QStringLiteral("kissa"));
  window_->StartTranslation();
  QTest::mouseClick(window_->TextBox(1)->viewport(), Qt::LeftButton);
  EXPECT_EQ(ModeString.str(), "KALVIO_ES");
  EXPECT_EQ(window_->FocusedBoxIndex(), 1);
  QTest::mouseClick(window_->TextBox(0)->viewport(), Qt::LeftButton);
  EXPECT_EQ(ModeString.str(), "KALVIO_SE");
  EXPECT_EQ(window_->FocusedBoxIndex(), 0);
}

TEST_F(AppTest, DoubleClickPicksTheWordForTheDictionary) {
  struct Case {
    QString text;
    int position;
    QString word;
  };
  const Case cases[] = {
      {QStringLiteral("Iso koira-aitaus."), 6, QStringLiteral("koira")},
      {QStringLiteral("Iso koira-aitaus."), 4, QStringLiteral("koira")},
      {QStringLiteral("hyvä ääni"), 7, QStringLiteral("ääni")},
      {QStringLiteral("abc 12 def"), 5, QString()},
  };
  for (const Case& c : cases) {
    window_->TextBox(0)->setPlainText(c.text);
    window_->PickWordUnderCaret(0, c.position);
    EXPECT_EQ(QApplication::clipboard()->text(), c.word) << c.text.toStdString();
    EXPECT_EQ(window_->Dictionary()->SearchBox()->text(), c.word);
    // The window's activation searches, and resets the request, when it has a word.
    EXPECT_EQ(SingleWordLookup.value(), c.word.isEmpty() ? 9 : 0);
    EXPECT_TRUE(window_->Dictionary()->isVisible());
  }
}

TEST_F(AppTest, EditMenuCopiesAndSelectsInTheFocusedBox) {
  window_->TextBox(1)->setPlainText(QStringLiteral("one\ntwo"));
  FocusedBox = 1;
  window_->EditItem(5)->trigger();
  window_->EditItem(2)->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("one\ntwo"));
  window_->TextBox(1)->moveCursor(QTextCursor::End);
  window_->EditItem(2)->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), QString());

  window_->TextBox(1)->setFocus();
  window_->TextBox(1)->selectAll();
  window_->EditItem(1)->trigger();  // cut
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("one\ntwo"));
  EXPECT_TRUE(window_->TextBox(1)->toPlainText().isEmpty());
  window_->EditItem(3)->trigger();  // paste
  EXPECT_EQ(window_->TextBox(1)->toPlainText(), QStringLiteral("one\ntwo"));
}

// Ctrl+D looks up the selected text, else the word at the caret; with
// neither, the dictionary opens on what it holds.
TEST_F(AppTest, CtrlDLooksUpTheSelectionOrTheWordAtTheCaret) {
  QPlainTextEdit* box = window_->TextBox(0);
  box->setPlainText(QStringLiteral("Iso koira nukkuu"));
  QTextCursor cursor = box->textCursor();
  cursor.setPosition(6);  // inside "koira"
  box->setTextCursor(cursor);
  QTest::keyClick(box, Qt::Key_D, Qt::ControlModifier);
  EXPECT_TRUE(window_->Dictionary()->isVisible());
  EXPECT_EQ(window_->Dictionary()->SearchBox()->text(), QStringLiteral("koira"));
  // Not over the button row (its own button among them), on a screen too
  // small to hold it beside the main window.
  ClickLabel* button = window_->TextButton(3);
  EXPECT_GE(window_->Dictionary()->frameGeometry().top(), button->mapToGlobal(QPoint(0, button->height())).y());
  cursor.setPosition(10);
  cursor.setPosition(16, QTextCursor::KeepAnchor);  // "nukkuu" selected
  box->setTextCursor(cursor);
  QTest::keyClick(box, Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(window_->Dictionary()->SearchBox()->text(), QStringLiteral("nukkuu"));
  EXPECT_EQ(box->toPlainText(), QStringLiteral("Iso koira nukkuu"));
  box->clear();
  window_->Dictionary()->hide();
  QTest::keyClick(box, Qt::Key_D, Qt::ControlModifier);
  EXPECT_TRUE(window_->Dictionary()->isVisible());
  EXPECT_EQ(window_->Dictionary()->SearchBox()->text(), QStringLiteral("nukkuu"));
}

// The dictionary opens beside the main window where the screen has room,
// else over the translation box: never over its own button or the source.
TEST(DictionaryPlace, BesideTheMainWindowOrOverTheTranslationBox) {
  const QSize dictionary(800, 400);
  const struct {
    QRect main;
    QRect screen;
    QPoint at;
  } cases[] = {
      {QRect(0, 0, 1000, 700), QRect(0, 0, 1920, 1080), QPoint(1000, 0)},     // room on the right
      {QRect(900, 50, 1000, 700), QRect(0, 0, 1920, 1080), QPoint(100, 50)},  // on the left
      {QRect(0, 0, 1250, 780), QRect(0, 0, 1280, 800), QPoint(480, 200)},     // over the translation box
      {QRect(0, 0, 1000, 700), QRect(0, 0, 1024, 768), QPoint(224, 200)},     // kept on the screen
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DictionaryPlace(c.main, c.screen, dictionary, QPoint(c.main.width() * 48 / 125, 200)), c.at)
        << c.main.x() << "," << c.main.width() << " on " << c.screen.width();
  }
}

// Below the width at which the layout holds the window does not go; there
// every caption fits its button and the list of unrecognised words stays
// clear of the foot line.
TEST_F(StartUpTest, AtItsSmallestTheLayoutHoldsInBothLanguages) {
  ASSERT_TRUE(QFile::remove(dir_.filePath(QStringLiteral("Kalvio.mph"))));  // the program's own captions
  window_->show();
  window_->EnsureStarted();
  window_->resize(kMinimumWidth, kMinimumHeight);
  for (int language : {1, 0}) {
    window_->SwitchInterfaceLanguage(language);
    QApplication::processEvents();
    for (int k : {0, 3, 4, 5, 8}) {
      ClickLabel* b = window_->TextButton(k);
      EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()), b->width()) << b->text().toStdString();
    }
    const QLabel* foot = window_->findChild<QLabel*>(QStringLiteral("Label7"));
    ASSERT_NE(foot, nullptr);
    const int text_left = foot->x() + (foot->width() - foot->fontMetrics().horizontalAdvance(foot->text())) / 2;
    EXPECT_LT(window_->UnknownWordsList()->geometry().right(), text_left);
  }
}

// The prompt of the first start makes way for text pasted with the mouse;
// the box's own menu speaks the interface language.
TEST_F(AppTest, MousePasteReplacesThePromptAndTheBoxMenuSpeaksTheInterfaceLanguage) {
  QPlainTextEdit* box = window_->TextBox(0);
  ASSERT_EQ(box->toPlainText(), QStringLiteral("Liitä tai kirjoita tekstinne tähän"));
  QStringList items;
  QTimer::singleShot(0, [&items] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      for (QAction* a : menu->actions()) items << a->text().section(QChar('\t'), 0, 0);
      menu->close();
    }
  });
  QContextMenuEvent menu_event(QContextMenuEvent::Mouse, QPoint(5, 5), box->viewport()->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(box->viewport(), &menu_event);
  EXPECT_TRUE(box->toPlainText().isEmpty());
  EXPECT_TRUE(items.contains(QStringLiteral("L&iitä"))) << items.join(QChar('|')).toStdString();
  EXPECT_TRUE(items.contains(QStringLiteral("Valitse kaikki"))) << items.join(QChar('|')).toStdString();
  EXPECT_FALSE(items.contains(QStringLiteral("&Paste"))) << items.join(QChar('|')).toStdString();

  box->setPlainText(PlaceholderText(false));
  QApplication::clipboard()->setText(QStringLiteral("Kissa istuu."), QClipboard::Selection);
  QTest::mouseClick(box->viewport(), Qt::MiddleButton, {}, QPoint(5, 5));
  EXPECT_FALSE(box->toPlainText().contains(PlaceholderText(false))) << box->toPlainText().toStdString();
}

// Yes and No, the windows' titles and the version line are in the
// interface language too.
TEST_F(AppTest, QuestionsTitlesAndVersionSpeakTheInterfaceLanguage) {
  SetPrompter(nullptr);  // the real message boxes
  QStringList buttons;
  const auto answer_no = [&buttons] {
    QTimer::singleShot(0, [&buttons] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        for (QAbstractButton* b : box->buttons()) buttons << b->text();
        box->button(QMessageBox::No)->click();
      }
    });
  };
  answer_no();
  EXPECT_FALSE(window_->ExitProgram());
  buttons.sort();
  EXPECT_EQ(buttons, (QStringList{QStringLiteral("&Ei"), QStringLiteral("&Kyllä")}));
  EXPECT_EQ(window_->Dictionary()->windowTitle(), QStringLiteral("Parlento - Sanakirja"));
  EXPECT_EQ(window_->UserDatabases()->windowTitle(), QStringLiteral("Parlento - Omat sanat"));
  EXPECT_EQ(window_->Help()->windowTitle(), QStringLiteral("Parlento - Ohje"));
  const auto version = [this] {
    for (QLabel* l : window_->findChildren<QLabel*>()) {
      if (l->text().startsWith(QStringLiteral("Versio"))) return l->text();
    }
    return QString();
  };
  EXPECT_EQ(version(), QStringLiteral("Versio: tammikuu 2025"));

  window_->SwitchInterfaceLanguage(0);
  buttons.clear();
  answer_no();
  EXPECT_FALSE(window_->ExitProgram());
  buttons.sort();
  EXPECT_EQ(buttons, (QStringList{QStringLiteral("&No"), QStringLiteral("&Yes")}));
  EXPECT_EQ(window_->Find()->windowTitle(), QStringLiteral("Parlento - Find and replace"));
  EXPECT_EQ(window_->UserDatabases()->windowTitle(), QStringLiteral("Parlento - My words"));
  EXPECT_EQ(version(), QStringLiteral("Version release January 2025"));
  EXPECT_EQ(quits_, 0);
}

// A long text costs the window little more than the engine: the view is
// brought up to date at a steady pace, not at every word.
TEST_F(AppTest, ALongTextTranslatesInTheWindowNearlyAsFastAsInTheEngine) {
#if defined(PARLENTO_SANITIZED)
  constexpr int kSentences = 100;
#else
  constexpr int kSentences = 600;
#endif
  QString text;
  for (int i = 0; i < kSentences; ++i) text += QStringLiteral("Kissa istuu ja koira nukkuu talossa. ");
  const std::string engine_text = FromQt(text);
  QtWindowPort::SetYieldInterval(QtWindowPort::kYieldIntervalMs);
  const double in_window = parlento::testing::BestCpuSeconds(2, [&] {
    window_->TextBox(1)->clear();
    window_->TextBox(0)->setPlainText(text);
    window_->StartTranslation();
  });
  EXPECT_TRUE(window_->TextBox(1)->toPlainText().startsWith(QStringLiteral("The cat ")));
  // The runner's way, last: it leaves the engine without the window.
  const double engine = parlento::testing::BestCpuSeconds(2, [&] {
    TranslateDocument(engine_text, Direction::kFinnishToEnglish);
  });
  EXPECT_LE(in_window, 2 * engine + 0.05) << engine << " s in the engine, " << in_window << " s in the window";
}

// At the steady pace the caret still moves on through the text while it is
// translated, and Esc still interrupts the run.
TEST_F(AppTest, AtTheSteadyPaceTheCaretMovesOnAndEscInterrupts) {
  QtWindowPort::SetYieldInterval(QtWindowPort::kYieldIntervalMs);
  QString text;
  for (int i = 0; i < 3000; ++i) text += QStringLiteral("Kissa istuu ja koira nukkuu talossa.\n");
  window_->TextBox(0)->setPlainText(text);
  prompts_.answer = true;
  std::vector<int> carets;
  QTimer watch;
  watch.setInterval(0);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (RunningFlag.value() != 1) return;
    // Only a caret that has moved counts: a slow build may spend its first
    // yields preparing the text, with the caret still at its start.
    const int at = window_->TextBox(0)->textCursor().position();
    if (carets.empty() || at != carets.back()) carets.push_back(at);
    if (carets.size() == 4) QTest::keyClick(window_->TextBox(0), Qt::Key_Escape);
  });
  watch.start();
  window_->StartTranslation();
  watch.stop();
  ASSERT_GE(carets.size(), 4u);
  EXPECT_TRUE(std::is_sorted(carets.begin(), carets.end()));
  EXPECT_GT(carets.back(), carets.front());
  EXPECT_EQ(prompts_.questions, QStringList{QStringLiteral("f82")});
  // Interrupted: the rest of the text follows untranslated.
  const QString out = window_->TextBox(1)->toPlainText();
  EXPECT_TRUE(out.startsWith(QStringLiteral("The cat "))) << out.left(80).toStdString();
  EXPECT_TRUE(out.endsWith(QStringLiteral("Kissa istuu ja koira nukkuu talossa.\n"))) << out.right(80).toStdString();
}

TEST(TextBridge, ConvertsLineBreaksCodePageAndCaretPositions) {
  EXPECT_EQ(ToQt("a\r\nb\r\n\r\n\xE4"), QStringLiteral("a\nb\n\nä"));
  EXPECT_EQ(FromQt(QStringLiteral("a\nb\n\nä")), "a\r\nb\r\n\r\n\xE4");
  EXPECT_EQ(FromQt(QStringLiteral("\u4E2D")), cp1252::Held(0x4E2D));
  EXPECT_EQ(ToQt(cp1252::Held(0x4E2D)), QStringLiteral("\u4E2D"));
  // Engine positions count CR LF as two characters.
  const QString text = QStringLiteral("ab\ncd\n\nef");
  const struct {
    long engine;
    int qt;
  } cases[] = {{1, 0}, {3, 2}, {5, 3}, {6, 4}, {9, 6}, {11, 7}, {12, 8}, {99, 9}};
  for (const auto& c : cases) EXPECT_EQ(QtPosition(text, c.engine), c.qt) << c.engine;
}

// A place in the engine's text of a box maps back to the same character in
// the box, whatever stands before it: line breaks of any kind, characters
// the code page lacks (one or two UTF-16 units), the page's own.
TEST(TextBridge, CaretPositionsSurviveTheConversion) {
  const QString texts[] = {
      QStringLiteral("Talo \U0001F600 on iso.\nKissa on pieni."),
      QStringLiteral("\u4E2D\u6587 \u041A\u043E\u0448\u043A\u0430. Kissa."),
      QStringLiteral("Yksi.\r\nKaksi.\rKolme.\u2029Kissa."),
      QStringLiteral("\u00E4\u00F6 \u20AC \u00FF. Kissa."),
  };
  for (const QString& text : texts) {
    const std::string engine = FromQt(text);
    const long at = static_cast<long>(engine.find("Kissa")) + 1;
    EXPECT_EQ(QtPosition(text, at), text.indexOf(QStringLiteral("Kissa"))) << text.toStdString();
  }
}

// During a translation the caret of the source box goes to each sentence
// in turn: the place the engine names is the sentence's place in the box.
TEST_F(AppTest, TheCaretFollowsTheSentencesPastCharactersOutsideTheCodePage) {
  QPlainTextEdit* source = window_->TextBox(0);
  source->setPlainText(QStringLiteral("Talo \U0001F600 on iso.\n\tKatso x@y.fi \u4E2D.\nKissa istuu."));
  InputText = Text(FromQt(source->toPlainText()));
  SourceBox = 0;
  TargetBox = 1;
  WindowLookupMode = 0;
  ModeString = "KALVIO_SE";
  SourceMenuEnglishToFinnish = 0;
  TranslateText();
  EXPECT_EQ(source->textCursor().position(), source->toPlainText().indexOf(QStringLiteral("Kissa")));
}

}  // namespace
}  // namespace parlento::gui::testing
