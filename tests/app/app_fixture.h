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
#include <ostream>
#include <string>

#include "app/main_window.h"
#include "app/prompter.h"
#include "app/qt_window_port.h"
#include "core/files.h"
#include "core/state.h"
#include "lexicon/lexicon_state.h"

// Failed expectations show window texts as text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '{' << l.join(QStringLiteral("|")).toStdString() << '}'; }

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

// The table section of the real morphology file, up to and including its
// end line: the Finnish and English word forms the engine needs.
inline const std::string& RealTableSection() {
  static const std::string section = [] {
    QFile real(QDir(QStringLiteral(PARLENTO_DATA_DIR)).filePath(QStringLiteral("Kalvio.mph")));
    if (!real.open(QIODevice::ReadOnly)) return std::string();
    const std::string all = real.readAll().toStdString();
    for (std::size_t at = 0; at < all.size();) {
      std::size_t end = all.find("\r\n", at);
      end = end == std::string::npos ? all.size() : end + 2;
      if (all.compare(at, 5, "xxxxx") == 0) return all.substr(0, end);
      at = end;
    }
    return std::string();
  }();
  return section;
}

// The real tables, then synonym lines and interface texts of the fixture's own.
inline std::string FixtureMorphologyFile() {
  return RealTableSection() +
         "cat (feline; moggy) antonyms: dog\r\n"
         "dog (hound; cur) antonyms: cat\r\n"
         "house (home, dwelling)\r\n"
         "zzzzz\r\n" +
         MessageBlock(true) + MessageBlock(false) +
         "English help.\r\nSecond line.\r\nxxxxx\r\n"
         "Suomenkielinen ohje.\r\n";
}

// The real dictionaries and target-word files, beside the fixture's own
// interface texts.
inline const char* const kRealDataFiles[] = {"Finnish.db", "English.db", "English.wds", "finnish.wds"};

class AppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    App();
    ASSERT_TRUE(dir_.isValid());
    for (const char* name : kRealDataFiles) {
      const QString from = QDir(QStringLiteral(PARLENTO_DATA_DIR)).filePath(QString::fromLatin1(name));
      ASSERT_TRUE(QFile::copy(from, dir_.filePath(QString::fromLatin1(name)))) << from.toStdString();
    }
    ASSERT_FALSE(RealTableSection().empty()) << "no table section in " PARLENTO_DATA_DIR "/Kalvio.mph";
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
    // Every yield reaches the event loop: the tests act in the middle of runs.
    QtWindowPort::SetYieldInterval(0);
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
    QtWindowPort::SetYieldInterval(QtWindowPort::kYieldIntervalMs);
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
