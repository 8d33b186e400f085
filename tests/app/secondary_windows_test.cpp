#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <map>

#include "app/click_label.h"
#include "app/dictionary_window.h"
#include "app/find_window.h"
#include "app/main_window.h"
#include "app/user_db_window.h"
#include "app_fixture.h"
#include "core/state.h"
#include "core/window.h"
#include "lexicon/lexicon_state.h"

namespace parlento::gui::testing {
namespace {

// ---- User databases ----

TEST_F(AppTest, SavedPairReachesBothFilesAndTheNextTranslation) {
  const QString text = QStringLiteral("Kissa istuu ja xyzzyplugh nukkuu.\nXyzzyplugh nukkuu ja qwrtzkvbnm istuu.");
  window_->TextBox(0)->setPlainText(text);
  window_->StartTranslation();
  ASSERT_EQ(window_->UnknownWordsList()->count(), 2);
  EXPECT_EQ(window_->UnknownWordsList()->itemText(0), QStringLiteral("xyzzyplugh"));
  // Looking a word up in the dictionary is no translation: the list stays.
  window_->PickWordUnderCaret(0, 2);
  ASSERT_FALSE(window_->Dictionary()->ResultBox()->toPlainText().isEmpty());
  EXPECT_EQ(window_->UnknownWordsList()->count(), 2);

  QTest::keyClick(window_->TextBox(0), Qt::Key_O, Qt::ControlModifier);
  UserDbWindow* db = window_->UserDatabases();
  ASSERT_TRUE(db->isVisible());
  // The window shows the main window's list; the main window keeps it.
  EXPECT_EQ(db->WordList()->count(), 2);
  EXPECT_EQ(window_->UnknownWordsList()->count(), 2);
  EXPECT_TRUE(db->WordBox(0)->text().isEmpty());
  EXPECT_TRUE(db->Option(0)->isChecked());
  EXPECT_TRUE(db->Option(0)->font().bold());
  EXPECT_EQ(db->Option(0)->text(), QStringLiteral("f77"));
  EXPECT_EQ(db->Check(0)->text(), QStringLiteral("Suomi > Englanti"));
  EXPECT_FALSE(db->SourceFlag(1)->isHidden());  // the Finnish flag by the source box

  db->WordBox(0)->setText(QStringLiteral("Xyzzyplugh"));  // a capital: class 2
  db->WordBox(1)->setText(QStringLiteral("  Wizard "));
  db->SaveButton()->clicked();
  EXPECT_EQ(UserFile("Finnish.oma"), "\r\nxyzzyplugh{2}wizard\r\n");
  EXPECT_EQ(UserFile("English.oma"), "\r\nwizard{2}xyzzyplugh\r\n");
  EXPECT_TRUE(db->WordBox(0)->text().isEmpty());
  EXPECT_TRUE(prompts_.messages.isEmpty());
  // The window tells what was saved, the reversed pair too.
  EXPECT_EQ(db->SavedLine()->text(), QStringLiteral("Tallennettu: xyzzyplugh \u2192 wizard (Suomi > Englanti), "
                                                    "wizard \u2192 xyzzyplugh (Englanti > Suomi)"));
  // The saved word leaves both lists; the other can be added next, after
  // going back to the main window and opening the window again.
  EXPECT_EQ(db->WordList()->count(), 1);
  db->hide();
  window_->ShowUserDatabases();
  ASSERT_EQ(db->WordList()->count(), 1);
  EXPECT_EQ(db->WordList()->itemText(0), QStringLiteral("qwrtzkvbnm"));
  EXPECT_EQ(window_->UnknownWordsList()->count(), 1);

  // The next translation reads the user's pairs.
  window_->TextBox(0)->setPlainText(text);
  window_->TextBox(1)->clear();
  window_->StartTranslation();
  const QString out = window_->TextBox(1)->toPlainText();
  EXPECT_TRUE(out.contains(QStringLiteral("wizard sleeps"))) << out.toStdString();
  EXPECT_TRUE(out.contains(QStringLiteral("\nWizard is sleeping"))) << out.toStdString();
  EXPECT_FALSE(out.contains(QStringLiteral("xyzzyplugh"))) << out.toStdString();
  EXPECT_EQ(window_->UnknownWordsList()->count(), 1);
  EXPECT_EQ(window_->UnknownWordsList()->itemText(0), QStringLiteral("qwrtzkvbnm"));
}

TEST_F(AppTest, SaveWritesEachPairInTheFileFormat) {
  struct Case {
    const char* mode;
    std::string source, target;
    int option;
    bool write_source, write_other;
    const char* finnish;  // expected Finnish.oma, "<missing>" when not created
    const char* english;
  };
  const Case cases[] = {
      {"KALVIO_SE", "koira", "dog", 1, true, true, "\r\nkoira{3}dog\r\n", "\r\ndog{3}koira\r\n"},
      {"KALVIO_SE", "koira", "Dog, Hound", -1, true, false, "\r\nkoira{9}dog, hound\r\n", "\r\n"},
      {"KALVIO_SE", " koira", "dog", 2, true, true, "\r\nkoira{2}dog\r\n", "\r\ndog{2}koira\r\n"},
      {"KALVIO_SE", "9 lives", "yh", 5, false, false, "\r\n", "\r\n"},
      {"KALVIO_ES", "house", "talo", 4, true, true, "\r\ntalo{4}house\r\n", "\r\nhouse{4}talo\r\n"},
      {"Kalvio_es", "h\xF6", "\xC4\xC4", 3, true, true, "\r\n\xE4\xE4{9}h\xF6\r\n", "\r\nh\xF6{9}\xE4\xE4\r\n"},
      {"KALVIO_SE", "   ", "dog", 0, true, true, "<missing>", "<missing>"},
  };
  for (const Case& c : cases) {
    QDir(UserFolder()).removeRecursively();
    ModeString = c.mode;
    WordPair pair{c.source, c.target, c.option, c.write_source, c.write_other};
    SaveResult r = SaveWordPair(pair);
    EXPECT_EQ(r.outcome, c.source == "   " ? SaveOutcome::kNothing : SaveOutcome::kSaved) << c.source;
    EXPECT_EQ(UserFile("Finnish.oma"), c.finnish) << c.source;
    EXPECT_EQ(UserFile("English.oma"), c.english) << c.source;
  }

  // A second pair is appended; a file of 0 bytes gets its empty line first.
  QDir(UserFolder()).removeRecursively();
  QDir().mkpath(UserFolder());
  QFile(QDir(UserFolder()).filePath("English.oma")).open(QIODevice::WriteOnly);
  ModeString = "KALVIO_SE";
  SaveWordPair({"talo", "house", 0, true, true});
  SaveWordPair({"talo", "home", 0, true, true});
  EXPECT_EQ(UserFile("Finnish.oma"), "\r\ntalo{1}house\r\ntalo{1}home\r\n");
  EXPECT_EQ(UserFile("English.oma"), "\r\nhouse{1}talo\r\nhome{1}talo\r\n");
  EXPECT_EQ(UserDatabaseFileName.str(), "Finnish.oma");

  // A file cut off in the middle of its last line keeps that line as it is,
  // and the new pair stands on a line of its own (not glued to the cut one).
  QFile cut(QDir(UserFolder()).filePath("Finnish.oma"));
  ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
  cut.write("\r\ntalo{1}hou");
  cut.close();
  SaveWordPair({"koira", "dog", 0, true, false});
  EXPECT_EQ(UserFile("Finnish.oma"), "\r\ntalo{1}hou\r\nkoira{1}dog\r\n");
}

TEST_F(AppTest, FailedSaveTellsTheUserAndLosesNothing) {
  // The user folder cannot be made: a file stands in its way.
  QFile blocker(UserFolder());
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  window_->ShowUserDatabases();
  UserDbWindow* db = window_->UserDatabases();
  db->WordBox(0)->setText(QStringLiteral("kissa"));
  db->WordBox(1)->setText(QStringLiteral("cat"));
  db->Save();
  ASSERT_EQ(prompts_.messages.size(), 1);
  EXPECT_TRUE(prompts_.messages[0].contains(QStringLiteral("Finnish.oma")));
  EXPECT_EQ(db->WordBox(0)->text(), QStringLiteral("kissa"));
  EXPECT_EQ(db->WordBox(1)->text(), QStringLiteral("cat"));

  // The second file cannot be written: the first keeps no half of the pair.
  ASSERT_TRUE(QFile::remove(UserFolder()));
  ASSERT_TRUE(QDir().mkpath(QDir(UserFolder()).filePath("English.oma/inside")));
  db->Save();
  ASSERT_EQ(prompts_.messages.size(), 2);
  EXPECT_TRUE(prompts_.messages[1].contains(QStringLiteral("English.oma")));
  EXPECT_EQ(UserFile("Finnish.oma"), "\r\n");
  EXPECT_EQ(db->WordBox(0)->text(), QStringLiteral("kissa"));
}

TEST_F(AppTest, WordsTheFilesCannotHoldAreRefusedAndKept) {
  window_->ShowUserDatabases();
  UserDbWindow* db = window_->UserDatabases();
  const QString sources[] = {QStringLiteral("ko{ira"), QStringLiteral("koira}"), QStringLiteral("\u4E2D")};
  for (const QString& word : sources) {
    prompts_.messages.clear();
    db->WordBox(0)->setText(word);
    db->WordBox(1)->setText(QStringLiteral("dog"));
    db->Save();
    EXPECT_EQ(prompts_.messages.size(), 1) << word.toStdString();
    EXPECT_EQ(db->WordBox(0)->text(), word);
    EXPECT_EQ(UserFile("Finnish.oma"), "<missing>");
  }
  // Letters of the code page are welcome.
  db->WordBox(0)->setText(QStringLiteral("sää"));
  db->WordBox(1)->setText(QStringLiteral("weather, the"));
  db->Save();
  EXPECT_EQ(UserFile("Finnish.oma"), "\r\ns\xE4\xE4{1}weather, the\r\n");
}

TEST_F(AppTest, UserDatabaseWindowFollowsTheSourceMenuAndTheEngineClearsItsList) {
  window_->SwitchDirection();  // English to Finnish
  window_->UnknownWordsList()->addItem(QStringLiteral("word"));
  window_->ShowUserDatabases();
  UserDbWindow* db = window_->UserDatabases();
  EXPECT_EQ(db->Check(0)->text(), QStringLiteral("Englanti > Suomi"));
  EXPECT_EQ(db->Check(1)->text(), QStringLiteral("Suomi > Englanti"));
  EXPECT_FALSE(db->SourceFlag(0)->isHidden());
  EXPECT_TRUE(db->SourceFlag(1)->isHidden());
  EXPECT_FALSE(db->TargetFlag(1)->isHidden());
  EXPECT_EQ(db->WordList()->count(), 1);
  // A translation starts by emptying both lists of unrecognised words.
  Window().ClearUnknownWords();
  EXPECT_EQ(db->WordList()->count(), 0);
  Window().AddUnknownWord("s\xE4\xE4");
  EXPECT_EQ(window_->UnknownWordsList()->itemText(0), QStringLiteral("sää"));
  EXPECT_EQ(Window().UnknownWords(), std::vector<std::string>{"s\xE4\xE4"});
}

// What the user typed stays while the user goes to the main window and back,
// until it is saved or the window is left with Esc or closed.
TEST_F(AppTest, MyWordsKeepsWhatTheUserTypedUntilSavedOrClosed) {
  window_->ShowUserDatabases();
  UserDbWindow* db = window_->UserDatabases();
  db->WordBox(0)->setText(QStringLiteral("hurja"));
  db->WordBox(1)->setText(QStringLiteral("frumious"));
  db->Option(2)->click();
  // Coming back to the window (each activation refreshes it) keeps it.
  window_->ShowUserDatabases();
  EXPECT_EQ(db->WordBox(0)->text(), QStringLiteral("hurja"));
  EXPECT_EQ(db->WordBox(1)->text(), QStringLiteral("frumious"));
  EXPECT_TRUE(db->Option(2)->isChecked());
  // Esc leaves the window and forgets it.
  QTest::keyClick(db->WordBox(1), Qt::Key_Escape);
  window_->ShowUserDatabases();
  EXPECT_TRUE(db->WordBox(0)->text().isEmpty());
  EXPECT_TRUE(db->Option(0)->isChecked());
  // Only the pair for the direction: the line says so.
  db->WordBox(0)->setText(QStringLiteral("hurja"));
  db->WordBox(1)->setText(QStringLiteral("Frumious"));
  db->Check(1)->setChecked(false);
  db->Save();
  EXPECT_EQ(db->SavedLine()->text(), QStringLiteral("Tallennettu: hurja \u2192 frumious (Suomi > Englanti)"));
  EXPECT_EQ(UserFile("English.oma"), "\r\n");
  db->close();
  window_->ShowUserDatabases();
  EXPECT_TRUE(db->SavedLine()->text().isEmpty());
  EXPECT_TRUE(db->Check(1)->isChecked());
}

TEST_F(AppTest, UserDatabaseWindowKeysAndOptions) {
  window_->ShowUserDatabases();
  UserDbWindow* db = window_->UserDatabases();
  db->Option(5)->click();
  for (int k = 0; k < 6; ++k) EXPECT_EQ(db->Option(k)->font().bold(), k == 5) << k;
  db->WordList()->addItem(QStringLiteral("sana"));
  db->WordList()->activated(0);
  EXPECT_EQ(db->WordBox(0)->text(), QStringLiteral("sana"));
  EXPECT_EQ(db->WordBox(1)->text(), QStringLiteral("sana"));
  QTest::keyClick(db->WordBox(1), Qt::Key_Return);  // Enter saves nothing
  EXPECT_EQ(UserFile("Finnish.oma"), "<missing>");
  QTest::keyClick(db->WordBox(0), Qt::Key_Escape);
  EXPECT_FALSE(db->isVisible());
}

// ---- Find and replace ----

TEST_F(AppTest, FindNextWalksThroughTheFocusedBoxAndStopsAtTheEnd) {
  window_->TextBox(0)->setPlainText(QStringLiteral("abcab ab aaa"));
  FocusedBox = 0;
  window_->ShowFindWindow();
  FindWindow* find = window_->Find();
  EXPECT_EQ(find->Button(2)->text(), QStringLiteral("f125"));
  find->FindText()->setText(QStringLiteral("ab"));
  auto selection = [this] {
    QTextCursor c = window_->TextBox(0)->textCursor();
    return std::make_pair(c.selectionStart(), c.selectionEnd());
  };
  find->Button(0)->click();
  EXPECT_EQ(selection(), std::make_pair(0, 2));
  QTest::keyClick(find->FindText(), Qt::Key_Return);
  EXPECT_EQ(selection(), std::make_pair(3, 5));
  find->FindNext();
  EXPECT_EQ(selection(), std::make_pair(6, 8));
  find->FindNext();
  EXPECT_EQ(selection(), std::make_pair(6, 8));  // no wrapping round
  // A new find text starts again from the beginning; overlaps are found.
  find->FindText()->setText(QStringLiteral("aa"));
  find->FindNext();
  EXPECT_EQ(selection(), std::make_pair(9, 11));
  find->FindNext();
  EXPECT_EQ(selection(), std::make_pair(10, 12));
}

// Replace changes the occurrence selected and moves on to the next; both
// replacements are undone by the box's own undo.
TEST_F(AppTest, ReplaceAndReplaceAllChangeTheFocusedBox) {
  QPlainTextEdit* box = window_->TextBox(1);
  box->setPlainText(QStringLiteral("Ab ab ab\nab"));
  FocusedBox = 1;
  window_->ShowFindWindow();
  FindWindow* find = window_->Find();
  find->FindText()->setText(QStringLiteral("ab"));
  find->ReplacementText()->setText(QStringLiteral("X"));
  const auto selection = [box] { return std::make_pair(box->textCursor().selectionStart(), box->textCursor().selectionEnd()); };
  find->Button(1)->click();  // nothing selected yet: finds the first
  EXPECT_EQ(box->toPlainText(), QStringLiteral("Ab ab ab\nab"));
  EXPECT_EQ(selection(), std::make_pair(3, 5));
  find->FindNext();  // the user goes on to the second
  find->Button(1)->click();
  EXPECT_EQ(box->toPlainText(), QStringLiteral("Ab ab X\nab"));
  EXPECT_EQ(selection(), std::make_pair(8, 10));  // the next one
  find->Button(1)->click();
  EXPECT_EQ(box->toPlainText(), QStringLiteral("Ab ab X\nX"));
  box->undo();
  box->undo();
  EXPECT_EQ(box->toPlainText(), QStringLiteral("Ab ab ab\nab"));
  find->Button(2)->click();
  EXPECT_EQ(box->toPlainText(), QStringLiteral("Ab X X\nX"));
  box->undo();  // one step
  EXPECT_EQ(box->toPlainText(), QStringLiteral("Ab ab ab\nab"));
  find->Button(2)->click();
  find->FindText()->clear();
  find->Button(2)->click();
  EXPECT_EQ(window_->TextBox(1)->toPlainText(), QStringLiteral("Ab X X\nX"));
  QTest::keyClick(find->Button(0), Qt::Key_Escape);
  EXPECT_FALSE(find->isVisible());
}

// ---- Dictionary ----

class FakeDictionary : public DictionaryEngine {
 public:
  void RunLookup(const std::string& word) override {
    looked_up.push_back(word);
    auto it = forms.find(word);
    LookedUpForm = it == forms.end() ? "" : it->second;
    WordHandled = it == forms.end() ? 0 : 1;
    TargetTokens(1) = Text(translation);
  }
  std::string Bucket(const std::string&) override { return bucket; }
  std::string TargetWordAt(long long position) override {
    auto it = words.find(position);
    return it == words.end() ? "" : it->second;
  }
  void Yield() override {}

  std::map<std::string, std::string> forms;
  std::map<long long, std::string> words;
  std::string bucket;
  std::string translation;
  std::vector<std::string> looked_up;
};

std::string Bucket(std::initializer_list<const char*> lines) {
  std::string b = "\n";
  bool first = true;
  for (const char* l : lines) {
    if (!first) b += "\r\n";
    b += l;
    first = false;
  }
  return b + "\r";
}

TEST(DictionaryLine, FormatsGroupsWithTheirClassLabels) {
  FakeDictionary d;
  d.words = {{0x1A3F, "W1"}, {0x1B07, "W2"}, {0xC4D5, "W3"}, {0x10, "X"}};
  const std::pair<const char*, const char*> cases[] = {
      {"sana;1A3F,1B07:1C4D5:3", " sana (n) W1,W2 (v) W3"},
      {"sana;10:110:4", " sana (n) X,X"},
      {"sana;10:8", " sana (-) X"},
      {"sana;10:5", " sana (a) X"},
      {"sana;10:x", " sanaX"},  // no label for an unknown class
  };
  for (const auto& [line, shown] : cases) EXPECT_EQ(FormatDictionaryLine(line, d), shown) << line;
}

TEST_F(AppTest, DictionarySearchListsTheBaseFormFirstWithItsPhrases) {
  FakeDictionary d;
  d.forms = {{"koiria", "koira"}};
  d.translation = "dog.";
  d.words = {{0x10, "W10"}, {0x12, "hound,cur"}, {0x13, "W13"}, {0x14, "W14"},
             {0x15, "W15"}, {0x16, "W16"}, {0x17, "W17"}};
  d.bucket = Bucket({"koira ja kissa;10:1", "koiranen;11:1", "koira;12,13:1", "koira pois;14:8",
                     "koira #;15:116:4", "koira x;17:5"});
  ModeString = "KALVIO_SE";
  DictionarySearchResult r = SearchDictionary("koiria", d);
  ASSERT_TRUE(r.changed);
  // The line of the class "other" (-) is listed too.
  EXPECT_EQ(r.words,
            " koira (n) hound, cur, W13\r\n koira ja kissa (n) W10\r\n koira pois (-) W14\r\n"
            " koira the (n) W15, W16\r\n koira x (a) W17\r\n");
  // Finnish source: the synonyms of the English translation, without its ".".
  EXPECT_EQ(r.synonyms, "dog (hound; cur) antonyms: cat");

  // English source: the synonyms of the base form itself.
  d.forms = {{"house", "house"}};
  d.bucket = Bucket({"house;10:1"});
  ModeString = "KALVIO_ES";
  r = SearchDictionary("house", d);
  EXPECT_EQ(r.words, " house (n) W10\r\n");
  EXPECT_EQ(r.synonyms, "house (home, dwelling)");
}

TEST_F(AppTest, DictionarySearchEdgeCases) {
  FakeDictionary d;
  EXPECT_FALSE(SearchDictionary("   ", d).changed);
  EXPECT_TRUE(d.looked_up.empty());

  DictionarySearchResult r = SearchDictionary("take a look", d);
  EXPECT_EQ(d.looked_up.back(), "take look");
  EXPECT_TRUE(r.changed);  // not recognised
  EXPECT_FALSE(r.found);
  EXPECT_EQ(r.words, "");
  EXPECT_EQ(r.synonyms, "");
  SearchDictionary("a book", d);
  EXPECT_EQ(d.looked_up.back(), "a book");

  // Recognised, but its base form has no line in its bucket: not found too.
  d.forms = {{"omasana", "omasana"}};
  d.bucket = "xxx";
  r = SearchDictionary("omasana", d);
  EXPECT_TRUE(r.changed);
  EXPECT_FALSE(r.found);
}

// A word not found shows the not-found text and nothing of the word before
// it, in the interface language.
TEST_F(AppTest, DictionaryShowsOnlyNotFoundForAWordNotFound) {
  FakeDictionary d;
  d.forms = {{"talo", "talo"}, {"omasana", "omasana"}};
  d.translation = "house";
  d.words = {{0x10, "house"}};
  d.bucket = Bucket({"talo;10:1"});
  DictionaryWindow* w = window_->Dictionary();
  w->SetEngine(&d);
  window_->ShowDictionary(false);
  for (const char* word : {"zzkkxx", "omasana"}) {
    w->SetSearchText(QStringLiteral("talo"));
    w->Search();
    ASSERT_EQ(w->ResultBox()->toPlainText(), QStringLiteral(" talo (n) house\n"));
    w->SetSearchText(QString::fromLatin1(word));
    w->Search();
    EXPECT_EQ(w->ResultBox()->toPlainText(), QStringLiteral("Ei löydy")) << word;
    EXPECT_EQ(w->SynonymBox()->toPlainText(), QString()) << word;
  }
  window_->SwitchInterfaceLanguage(0);
  w->Search();
  EXPECT_EQ(w->ResultBox()->toPlainText(), QStringLiteral("Not found"));
  w->SetEngine(nullptr);
}

TEST_F(AppTest, DictionaryWindowShowsTheSearchAndSwitchesItsDirection) {
  FakeDictionary d;
  d.forms = {{"talo", "talo"}};
  d.translation = "house";
  d.words = {{0x10, "house"}};
  d.bucket = Bucket({"talo;10:1"});
  DictionaryWindow* w = window_->Dictionary();
  w->SetEngine(&d);
  w->SetSearchText(QStringLiteral("talo"));
  window_->ClickButton(3);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->ResultBox()->toPlainText(), QStringLiteral(" talo (n) house\n"));
  EXPECT_EQ(w->SynonymBox()->toPlainText(), QStringLiteral("house (home, dwelling)"));
  EXPECT_TRUE(w->ShowsFinnishToEnglish());
  w->Flag(1)->clicked();
  EXPECT_EQ(ModeString.str(), "KALVIO_ES");
  EXPECT_FALSE(w->ShowsFinnishToEnglish());
  window_->ClickButton(3);  // the button hides a shown window
  EXPECT_FALSE(w->isVisible());
  w->SetEngine(nullptr);
}

TEST_F(AppTest, DoubleClickedWordShowsItsRealEntriesAndTheSynonymsOfItsTranslation) {
  window_->TextBox(0)->setPlainText(QStringLiteral("Kissa istuu."));
  window_->PickWordUnderCaret(0, 2);
  DictionaryWindow* w = window_->Dictionary();
  ASSERT_TRUE(w->isVisible());
  EXPECT_EQ(w->ResultBox()->toPlainText(), QStringLiteral(" kissa (n) cat, queen, chick\n"));
  EXPECT_EQ(w->SynonymBox()->toPlainText(), QStringLiteral("cat (feline; moggy) antonyms: dog"));

  // The other direction looks the English word up in the English dictionary.
  w->Flag(1)->clicked();
  w->SetSearchText(QStringLiteral("dog"));
  w->Search();
  EXPECT_TRUE(w->ResultBox()->toPlainText().startsWith(QStringLiteral(" dog (n) koira")))
      << w->ResultBox()->toPlainText().toStdString();
  EXPECT_EQ(w->SynonymBox()->toPlainText(), QStringLiteral("dog (hound; cur) antonyms: cat"));
}

// "ja", "and" and "very" are words of the class "other": their lines are
// listed like any other.
TEST_F(AppTest, DictionaryListsWordsOfTheClassOther) {
  DictionaryWindow* w = window_->Dictionary();
  window_->ShowDictionary(false);
  w->SetSearchText(QStringLiteral("ja"));
  w->Search();
  EXPECT_TRUE(w->ResultBox()->toPlainText().startsWith(QStringLiteral(" ja (-) "))) << w->ResultBox()->toPlainText().toStdString();
  EXPECT_TRUE(w->ResultBox()->toPlainText().contains(QStringLiteral("and"))) << w->ResultBox()->toPlainText().toStdString();
  w->Flag(1)->clicked();  // English to Finnish
  for (const char* word : {"and", "very"}) {
    w->SetSearchText(QString::fromLatin1(word));
    w->Search();
    EXPECT_TRUE(w->ResultBox()->toPlainText().startsWith(QStringLiteral(" ") + QString::fromLatin1(word) + " ("))
        << word << ": " << w->ResultBox()->toPlainText().toStdString();
  }
}

TEST_F(AppTest, DictionaryLookupLeavesTheSharedBucketAsItWas) {
  BucketHolder(1) = "held bucket";
  LastBucketKey = "hel";
  DictionaryEngine engine;
  engine.Bucket("koira");
  EXPECT_EQ(BucketHolder(1).get().str(), "held bucket");
  EXPECT_EQ(LastBucketKey.str(), "hel");
}

}  // namespace
}  // namespace parlento::gui::testing
