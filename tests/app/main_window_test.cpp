#include <QAction>
#include <QDir>
#include <QFile>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/click_label.h"
#include "app/dictionary_window.h"
#include "app/help_window.h"
#include "app/main_window.h"
#include "app/qt_window_port.h"
#include "core/cp1252.h"
#include "app_fixture.h"
#include "core/state.h"
#include "engine/procedures.h"
#include "engine/translate_api.h"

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
  EXPECT_TRUE(message.contains(QDir(dir_.path()).filePath(QStringLiteral("finnish.wds")) + QStringLiteral(": is missing")))
      << message.toStdString();
  EXPECT_TRUE(message.contains(QStringLiteral("Finnish.db: is cut short"))) << message.toStdString();
  EXPECT_FALSE(message.contains(QStringLiteral("English.db"))) << message.toStdString();
  EXPECT_TRUE(message.startsWith(QStringLiteral("Ohjelman tiedostoja")));

  // The program runs on: Finnish to English still translates.
  EXPECT_TRUE(window_->Started());
  EXPECT_EQ(quits_, 0);
  window_->TextBox(0)->setPlainText(QStringLiteral("Kissa istuu."));
  window_->StartTranslation();
  EXPECT_EQ(window_->TextBox(1)->toPlainText(), QStringLiteral("The cat sits."));
}

TEST_F(StartUpTest, WithoutTheInterfaceTextsMenusAndQuestionsHaveWordsOfTheirOwn) {
  ASSERT_TRUE(QFile::remove(dir_.filePath(QStringLiteral("Kalvio.mph"))));
  window_->show();
  window_->EnsureStarted();
  ASSERT_EQ(prompts_.messages.size(), 1);
  EXPECT_TRUE(prompts_.messages[0].contains(QStringLiteral("Kalvio.mph: is missing")));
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

  window_->resize(600, 500);  // 9000 twips wide
  QApplication::processEvents();
  EXPECT_TRUE(window_->windowTitle().startsWith(QString(86, QChar(' ')) + QStringLiteral("(")));
  const int step = 9000 / 9 - 30;  // 970 twips
  for (int k : {0, 3, 4, 5, 8}) {
    EXPECT_EQ(window_->TextButton(k)->x(), Px(80 + k * step)) << k;
    EXPECT_EQ(window_->TextButton(k)->width(), Px(step - 20)) << k;
    EXPECT_FALSE(window_->TextButton(k)->isHidden()) << k;
  }
  for (int k : {1, 2, 7}) EXPECT_TRUE(window_->TextButton(k)->isHidden()) << k;
  EXPECT_EQ(window_->TextButton(6)->x(), Px(9000 - 2300));

  window_->resize(40, 30);  // too small for some sizes: the rest still placed
  QApplication::processEvents();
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
  // The layout: the same lines, paragraph break and indent as the source.
  const QStringList lines = window_->TextBox(1)->toPlainText().split(QLatin1Char('\n'));
  ASSERT_EQ(lines.size(), 4) << window_->TextBox(1)->toPlainText().toStdString();
  EXPECT_EQ(lines[0], QStringLiteral("The cat sits."));
  EXPECT_TRUE(lines[1].isEmpty());
  EXPECT_TRUE(lines[2].startsWith(QStringLiteral(" The dog sleeps,"))) << lines[2].toStdString();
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
  EXPECT_EQ(source->toPlainText(), QStringLiteral("Kissani on iso ja xyzzyplugh.\nKoirani on xyzzyplugh."));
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
  EXPECT_TRUE(out.startsWith(QStringLiteral("Cat"))) << out.toStdString();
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
  window_->DirectionFlag(1)->clicked();
  EXPECT_EQ(window_->DirectionFlag(0)->pos(), finnish);
  EXPECT_EQ(window_->DirectionFlag(1)->pos(), english);
  // The labels follow their flags.
  EXPECT_EQ(window_->LanguageLabel(1)->pos(), finnish + QPoint(Px(400), 0));
  EXPECT_EQ(window_->LanguageLabel(0)->pos(), english + QPoint(Px(400), 0));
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
  EXPECT_EQ(window_->TextBox(1)->toPlainText(), QStringLiteral("The cat sits. Koira nukkuu. Äiti nukkuu."));
  EXPECT_EQ(quits_, 0);

  // The next run translates the whole text again.
  window_->TextBox(1)->clear();
  window_->StartTranslation();
  EXPECT_EQ(window_->TextBox(1)->toPlainText(), QStringLiteral("The cat sits. The dog sleeps. Mother sleeps."));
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
