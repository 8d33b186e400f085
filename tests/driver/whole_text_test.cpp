// Whole texts through the engine entry: the set-up, the sentence and word
// loops, assembly, post-edit and placement together.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/files.h"
#include "core/window.h"
#include "engine/driver.h"
#include "engine/procedures.h"
#include "engine/translate_api.h"
#include "fixture.h"

namespace parlento {
namespace {

class WholeText : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState();
    folder_ = testing::MakeDataFolder("whole");
    ASSERT_EQ(LoadTranslationData(folder_), "");
  }
  std::string Fi(const char* text) { return TranslateDocument(text, Direction::kFinnishToEnglish).text; }
  std::string En(const char* text) { return TranslateDocument(text, Direction::kEnglishToFinnish).text; }
  std::string folder_;
};

TEST_F(WholeText, LayoutIsKeptInBothDirections) {
  EXPECT_EQ(Fi("Kissa on iso. Koira juoksee!\r\nTalo on hyv\344.\r\n\r\nMies ja koira.\r\n"),
            "The cat is big. The dog runs!\r\nThe house is good.\r\n\r\nThe man and dog.\r\n");
  // The final English-to-Finnish stage gives a present verb of a plain
  // clause the present stem of its paradigm: "juoksee" read as a base form.
  // "is" is a verb in this dictionary, so the adjective after it takes the
  // object case of the chain's first stage.
  EXPECT_EQ(En("The cat is big. The dog runs!\r\nThe house is good.\r\n\r\nA man and a dog."),
            "Kissa on iso. Koira juo!\r\nTalo on hyv\344.\r\n\r\nMies ja koira.");
}

// A fresh engine loads the same folder again (each test of a program starts
// from one; the second load once took the folder for loaded and read
// nothing, so every test after the first translated without data).
TEST_F(WholeText, ALoadAfterAFreshStartReadsTheDataAgain) {
  ResetAllState();
  ASSERT_EQ(LoadTranslationData(folder_), "");
  EXPECT_EQ(Fi("Kissa."), "Cat.");
}

TEST_F(WholeText, OneWordSentenceLosesOnlyTheStopItWasGiven) {
  EXPECT_EQ(En("Cat"), "Kissa");
  EXPECT_EQ(En("Cat."), "Kissa.");
  // Finnish to English, the chain's first stage gives a one-word sentence a
  // colon only where the user gave it no mark: the user's own stands.
  EXPECT_EQ(Fi("Kissa."), "Cat.");
  EXPECT_EQ(Fi("Kissa!"), "Cat!");
}

TEST_F(WholeText, UnrecognisedWordsAreListedAsTyped) {
  // The handler of unrecognised words lists a Finnish word that every
  // attempt failed on, as typed; "Xyzzyplugh" after a capitalised word is
  // read as a name and not listed.
  TranslationOutput out = TranslateDocument("Kissa xyzzyplugh on. Koira Xyzzyplugh on 12abcdefgh.",
                                            Direction::kFinnishToEnglish);
  EXPECT_EQ(out.unknown_words, (std::vector<std::string>{"xyzzyplugh", "12abcdefgh"}));
}

TEST_F(WholeText, CapitalsAndArticles) {
  EXPECT_EQ(Fi("NATO on iso."), "NATO is big.");
  // Capitalised words nothing knows are kept as names: the per-word step
  // keeps the first as typed; the second, after a name, reaches the handler
  // of unrecognised words from the analysis's last stage, whose compound
  // reading capitalises only its first letter.
  EXPECT_EQ(Fi("Kissa ABCDEFGHIJ KLMNOPQRST on."), "Cat ABCDEFGHIJ Klmnopqrst is.");
  // "is" stays the placeholder of the function word, also before a
  // capitalised word, and the final stage makes it "on".
  EXPECT_EQ(En("The cat is Bob."), "Kissa on Bob.");
  // An article that the dictionary holds with the next word goes on to the
  // per-word step as the current word.
  TranslationOutput out = TranslateDocument("The end is good.", Direction::kEnglishToFinnish);
  EXPECT_TRUE(out.unknown_words.empty());
  out = TranslateDocument("The cat is good.", Direction::kEnglishToFinnish);
  EXPECT_TRUE(out.unknown_words.empty());
}

TEST_F(WholeText, TokenSlotsPastTheArraysNeverCrash) {
  std::string text;
  for (int i = 0; i < 1500; ++i) text += "kissa ";
  text += "koira.";
  std::string out = Fi(text.c_str());
  EXPECT_EQ(out.rfind("The cat cat cat", 0), 0u);
}

// The user's database is read whole; a file of four characters or fewer is
// not used and, unlike before, is never deleted.
TEST_F(WholeText, UserDatabaseIsReadAndNeverDeleted) {
  auto path = std::filesystem::path(folder_) / "Finnish.oma";
  std::ofstream(path, std::ios::binary) << "\r\n";
  EXPECT_EQ(Fi("Kissa on iso."), "The cat is big.");
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(SentenceBuffer(2).get().str(), "");
  std::ofstream(path, std::ios::binary) << "\r\nkissa{1}kitten\r\n";
  EXPECT_EQ(Fi("Kissa on iso."), "The kitten is big.");
  EXPECT_EQ(SentenceBuffer(2).get().str(), "\r\nkissa{1}kitten\r\n");
  std::filesystem::remove(path);
}

TEST_F(WholeText, DirectionChoosesFiles) {
  Fi("Kissa.");
  EXPECT_EQ(ModeString.str(), "KALVIO_SE");
  EXPECT_EQ(UserDatabaseFileName.str(), "Finnish.oma");
  EXPECT_EQ(files::ReadLineAt(47, 1).value_or(""), "cat");
  En("Cat.");
  EXPECT_EQ(ModeString.str(), "KALVIO_ES");
  EXPECT_EQ(UserDatabaseFileName.str(), "English.oma");
  EXPECT_EQ(files::ReadLineAt(47, 1).value_or(""), "kissa");
  EXPECT_EQ(AuxiliaryList.str(), " have has had must can could would should shall will can't couldn't shouldn't wouldn't ");
}

// The three postpositions the driver adds are added once, not at every run.
TEST_F(WholeText, PostpositionListKeepsItsLengthAcrossRuns) {
  PostpositionList = " alla ";
  Fi("Kissa.");
  Fi("Kissa.");
  Fi("Kissa.");
  EXPECT_EQ(PostpositionList.str(), " alla sis\344\344n puolesta rinnalle ");
  PostpositionList = " alla rinnalle ";
  Fi("Kissa.");
  EXPECT_EQ(PostpositionList.str(), " alla rinnalle sis\344\344n puolesta ");
}

// A window that yields into a second run, or interrupts the run.
class MeddlingWindow : public HeadlessWindow {
 public:
  void Yield() override {
    ++yields;
    if (nest) {
      RunningFlag = 0;  // as an interrupt confirmed meanwhile leaves it
      InputText = "Koira.";
      TranslateText();
      ++nested_calls;
    }
    if (interrupt_at > 0 && yields == interrupt_at) InterruptFlag = 1;
    // Inside the first sentence's words: the word loop has begun.
    if (interrupt_in_first_sentence && SentenceIndex.value() == 0 && SourceIndex.value() >= 1)
      InterruptFlag = 1;
  }
  bool interrupt_in_first_sentence = false;
  bool nest = false;
  int interrupt_at = 0;
  int yields = 0;
  int nested_calls = 0;
};

TEST_F(WholeText, NoSecondRunStartsWhileOneRuns) {
  MeddlingWindow window;
  window.nest = true;
  SetWindow(&window);
  InputText = "Kissa on iso.";
  SourceMenuEnglishToFinnish = 0;
  TranslateText();
  SetWindow(nullptr);
  EXPECT_GT(window.nested_calls, 0);
  EXPECT_EQ(TargetSentences(0).get().str(), "The cat is big.");
  EXPECT_FALSE(RunInProgress());
  EXPECT_EQ(RunningFlag.value(), 0);
}

TEST_F(WholeText, InterruptLeavesLaterSentencesInTheSource) {
  // The set-up's own yield is the first: nothing is translated.
  MeddlingWindow window;
  window.interrupt_at = 1;
  SetWindow(&window);
  InputText = "Kissa on iso. Koira on pieni.";
  TranslateText();
  SetWindow(nullptr);
  EXPECT_EQ(TargetSentences(0).get().str(), "Kissa on iso.");
  EXPECT_EQ(TargetSentences(1).get().str(), " Koira on pieni.");
  EXPECT_EQ(RunningFlag.value(), 0);
}

TEST_F(WholeText, InterruptDuringASentenceFinishesIt) {
  MeddlingWindow window;
  window.interrupt_in_first_sentence = true;
  SetWindow(&window);
  InputText = "Kissa on iso. Koira on pieni.";
  TranslateText();
  SetWindow(nullptr);
  EXPECT_EQ(TargetSentences(0).get().str(), "The cat is big.");
  EXPECT_EQ(TargetSentences(1).get().str(), " Koira on pieni.");
}

TEST_F(WholeText, WindowLookUpEndsAtTheWord) {
  Fi("Kissa on iso.");
  Window().AddUnknownWord("old");
  ModeString = "Kalvio_SE";
  WindowLookupMode = 1;
  InputText = "koira";
  TranslateText();
  WindowLookupMode = 0;
  EXPECT_EQ(LookedUpForm.str(), "koira");
  EXPECT_EQ(ModeString.str(), "Kalvio_SE");
  EXPECT_EQ(TargetSentences(0).get().str(), "The cat is big.");  // as the translation left it
  EXPECT_TRUE(Window().UnknownWords().empty());
  EXPECT_EQ(RunningFlag.value(), 0);
}

class RecordingWindow : public HeadlessWindow {
 public:
  void SelectFirstUnknownWord() override { ++selections; }
  void ClearUserDatabaseWords() override { ++clears; }
  int selections = 0;
  int clears = 0;
};

TEST_F(WholeText, RunClearsBothListsAndSelectsTheFirstUnknownWord) {
  RecordingWindow window;
  SetWindow(&window);
  InputText = "Kissa xyzzyplugh on.";
  TranslateText();
  EXPECT_EQ(window.clears, 1);
  EXPECT_EQ(window.selections, 1);
  InputText = "Kissa on.";
  TranslateText();
  EXPECT_EQ(window.selections, 1);  // nothing listed, nothing selected
  ModeString = "KALVIO_SE";
  WindowLookupMode = 1;
  InputText = "xyzzyplugh";
  TranslateText();
  WindowLookupMode = 0;
  SetWindow(nullptr);
  EXPECT_EQ(window.clears, 3);
  EXPECT_EQ(window.selections, 1);  // a look-up never selects
}

// Before the split, the text's own marks that the engine uses itself and
// bytes it cannot keep in a word are held; every other byte, within a word
// or standing alone, comes through as it is (a dash and a slash only
// inside a word). A soft hyphen is taken out of a word and held elsewhere;
// an ellipsis sign is held wherever a word follows it.
TEST(HeldMarks, OnlyTheEnginesOwnBytesAreHeld) {
  auto held = [](unsigned char c) {
    return c < 0x20 || c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D || c == '@' ||
           c == '*' || c == '^' || c == '|' || c == 0xFB || c == 0xFF || c == 0xAD ||
           c == 0xDB;  // the capital of the range mark 0xFB, which a word lowered would become
  };
  for (int b = 1; b < 256; ++b) {
    const auto c = static_cast<unsigned char>(b);
    if (c == '\r' || c == '\n') continue;  // line breaks end words and stay
    // No address, and no Roman numeral ("CD" is one, held whole).
    const std::string inside = std::string("AB") + static_cast<char>(c) + "EF";
    const std::string apart = std::string("AB ") + static_cast<char>(c) + " EF";
    // Held where they stand apart: the dashes, the slash, the ellipsis sign.
    const bool dash = c == 0x96 || c == 0x97 || c == '/' || c == 0x85;
    // A digit between letters ("a1b2c3d") makes the word a code, held whole.
    // So does a bracket inside a word ("f(x)", "arr[0]", "a]n").
    const bool code = (c >= '0' && c <= '9') || std::string_view("()[]{}").find(static_cast<char>(c)) != std::string_view::npos;
    // An ellipsis sign inside a word ends it: held, set apart from the word
    // after it.
    const bool ellipsis = c == 0x85;
    EXPECT_EQ(HoldEngineMarks(inside) != inside, held(c) || code || ellipsis) << "byte " << b << " inside a word";
    EXPECT_EQ(HoldEngineMarks(apart) != apart, held(c) || dash) << "byte " << b << " apart";
  }
}

TEST_F(WholeText, DoubleClickRequestEndsAfterTheWord) {
  SingleWordLookup = 9;
  InputText = "koira";
  TranslateText();
  SingleWordLookup = 0;
  EXPECT_EQ(T(1).get().str(), "dog");
  EXPECT_EQ(TargetIndex.Int(), 1);
  EXPECT_EQ(LookedUpForm.str(), "koira");
  EXPECT_EQ(RunningFlag.value(), 0);
}

}  // namespace
}  // namespace parlento
