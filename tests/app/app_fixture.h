#pragma once
// A started main window over a small data folder of its own, with message
// boxes answered by the test.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/prompter.h"
#include "app/qt_window_port.h"
#include "core/files.h"
#include "core/state.h"
#include "lexicon/morphology_format.h"
#include "lexicon/lexicon_state.h"

namespace parlento::gui::testing {

inline QApplication& App() {
  static int argc = 1;
  static char arg0[] = "test_app";
  static char* argv[] = {arg0, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

class FakePrompter : public Prompter {
 public:
  void Inform(QWidget*, const QString& text) override { messages << text; }
  bool Ask(QWidget*, const QString& text) override {
    questions << text;
    return answer;
  }
  QStringList messages;
  QStringList questions;
  bool answer = false;
};

// Message slot k reads "e<k>" in English and "f<k>" in Finnish, except for a
// few with texts of their own.
inline std::string MessageBlock(bool english) {
  std::string block;
  for (int k = 1; k <= 450; ++k) {
    std::string text = (english ? "e" : "f") + std::to_string(k);
    if (k == 440 && !english) text = "sanakirj\xE4";  // upper-cased with its diacritic
    if (k == 438) text = english ? "Help" : "Ohje";   // keeps its case
    block += text + "\r\n";
  }
  return block + "xxxxx\r\n";
}

// An empty table section as the loader reads it: two header lines, then
// every section's end line and gap line, stored scrambled, and the plain end
// line of the tables.
inline std::string EmptyTableSection() {
  std::vector<std::string> lines = {"TABLE", "TABLE", "**", "-"};
  for (int section = 0; section < 8 + 10 + 6; ++section) {
    lines.push_back("***");
    lines.push_back("-");
  }
  std::string out;
  int counter = 0;
  for (const std::string& line : lines) {
    for (char c : line) {
      if (++counter > kScrambleCycle) counter = 1;
      out += static_cast<char>(static_cast<unsigned char>(c) + counter);
    }
    out += "\r\n";
  }
  return out + "xxxxx end of tables\r\n";
}

inline std::string FixtureMorphologyFile() {
  return EmptyTableSection() +
         "cat (feline; moggy) antonyms: dog\r\n"
         "dog (hound; cur) antonyms: cat\r\n"
         "house (home, dwelling)\r\n"
         "zzzzz\r\n" +
         MessageBlock(true) + MessageBlock(false) +
         "English help.\r\nSecond line.\r\nxxxxx\r\n"
         "Suomenkielinen ohje.\r\n";
}

class AppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    App();
    ASSERT_TRUE(dir_.isValid());
    QFile mph(dir_.filePath(QStringLiteral("Kalvio.mph")));
    ASSERT_TRUE(mph.open(QIODevice::WriteOnly));
    const std::string content = FixtureMorphologyFile();
    mph.write(content.data(), static_cast<qint64>(content.size()));
    mph.close();
    files::SetDataFolder(dir_.path().toStdString());
    files::SetUserFolder(UserFolder().toStdString());
    ResetAllState();
    FinnishKeyIndex = "";
    EnglishKeyIndex = "";
    ClearExitPending();
    SetPrompter(&prompts_);
    window_ = std::make_unique<MainWindow>();
    window_->SetQuitHandler([this] { ++quits_; });
    if (StartsInSetUp()) {
      window_->show();
      window_->EnsureStarted();
    }
  }
  virtual bool StartsInSetUp() const { return true; }
  void TearDown() override {
    window_.reset();
    SetPrompter(nullptr);
    files::CloseAll();
    files::SetUserFolder("");
    files::SetDataFolder(".");
    ClearExitPending();
  }
  QString UserFolder() const { return dir_.filePath(QStringLiteral("user")); }
  std::string UserFile(const char* name) const {
    QFile f(QDir(UserFolder()).filePath(QString::fromLatin1(name)));
    if (!f.open(QIODevice::ReadOnly)) return "<missing>";
    return f.readAll().toStdString();
  }

  QTemporaryDir dir_;
  FakePrompter prompts_;
  std::unique_ptr<MainWindow> window_;
  int quits_ = 0;
};

}  // namespace parlento::gui::testing
