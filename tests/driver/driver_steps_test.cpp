// The driver's steps one at a time, as tables of cases: the set-up's
// normalisation, the token clean-up, the sentence end, assembly and
// placement.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cp1252.h"
#include "core/held_apart.h"
#include "core/window.h"
#include "engine/driver.h"
#include "engine/procedures.h"

namespace parlento {
namespace {

using Tokens = std::vector<std::string>;

void SetTokens(TextArray& a, const Tokens& tokens) {
  for (std::size_t i = 0; i < tokens.size(); ++i) a(static_cast<long long>(i + 1)) = Text(tokens[i]);
}

Tokens GetTokens(TextArray& a, long long n) {
  Tokens t;
  for (long long i = 1; i <= n; ++i) t.push_back(a(i).get().str());
  return t;
}

TEST(RunSetUp, NormalisesTheInput) {
  struct Case {
    const char* in;
    const char* want;
  };
  const Case cases[] = {
      // A clock time takes a colon; other numbers keep their full stops.
      {"Kello on 12.30 ja 1.5 kg.", "Kello on 12:30 ja 1.5 kg.@@"},
      {"Klo 9.05, 24.00, 25.00, 1.5.2020, 3.14159, v2.10.15, 10.300", "Klo 9:05, 24:00, 25.00, 1.5.2020, 3.14159, v2.10.15, 10.300@@"},
      {".", ".@@"},
      {"Tieto p\344ivitetty.", "Tieto  p\344ivitetty.@@"},
      {"P\344ivitetty tieto.", "P\344ivitetty tieto.@@"},
      // An en dash between blanks ends a sentence as a bar does ("."), so
      // that the colon a user typed can end one as a colon.
      {"H\344n tuli \226 ja meni", "H\344n tuli | ja meni@@"},
      {"\226ja\226 ei", "\226jaei@@"},
      {"Loppu.@@", "Loppu.@@"},
  };
  for (const Case& c : cases) EXPECT_EQ(NormaliseRunInput(c.in).str(), c.want) << c.in;
}

TEST(SentenceLoop, CleansTheTokensUp) {
  struct Case {
    Tokens in;
    const char* slot1;
    Tokens want;
    const char* mode = "KALVIO_ES";
  };
  const std::vector<Case> cases = {
      // A last word of four or more characters gets a "." token.
      {{"talo", " ", "kissa"}, "abc", {"talo", " ", "kissa", "."}},
      // Exactly three characters: a blank token, which becomes ":".
      {{"talo", " ", "iso"}, "abc", {"talo", " ", "iso", ":"}},
      // The final separator, emptied by the preparation, becomes ".".
      {{"kissa", " ", "on", ""}, "abc", {"kissa", " ", "on", "."}},
      // A closing apostrophe joins an English word (a genitive); in Finnish
      // it closes a quote and stays a mark.
      {{"Pekka", "' ", "talo", "."}, "abc", {"Pekka'", " ", "talo", "."}},
      {{"'lainattu", "' ", "talo", "."}, "abc", {"lainattu", "' ", "talo", "."}, "KALVIO_SE"},
      {{"'kissa", " ", "t.v.", "!"}, "abc", {"kissa", " ", "tv", "!"}},
      {{"\"kissa", " ", "on", "?", "."}, "abc", {"kissa", " ", "on", "?"}},
      {{"kissa", " ", ".", "."}, "abc", {"kissa", " ", "", "."}},
      {{"kissa", " "}, "abc", {"kissa", ":"}},
  };
  for (const Case& c : cases) {
    ResetAllState();
    ModeString = c.mode;
    SentenceBuffer(1) = c.slot1;
    SetTokens(SourceTokens, c.in);
    SourceTokenCount = static_cast<long long>(c.in.size());
    ASSERT_TRUE(CleanUpSentenceTokens());
    EXPECT_EQ(GetTokens(SourceTokens, SourceTokenCount.Int()), c.want) << c.in[0] << " ... " << c.in.back();
  }
}

TEST(SentenceLoop, ShortSlotOneIsEmptiedAndAnInterruptStops) {
  ResetAllState();
  SentenceBuffer(1) = "@@";
  SetTokens(SourceTokens, {"kissa", "."});
  SourceTokenCount = 2;
  EXPECT_TRUE(CleanUpSentenceTokens());
  EXPECT_EQ(SentenceBuffer(1).get().str(), "");
  InterruptFlag = 1;
  EXPECT_FALSE(CleanUpSentenceTokens());
}

TEST(SentenceLoop, FinishesTheSentence) {
  struct Case {
    const char* mode;
    Tokens targets;
    const char* slot1;
    const char* want;
    const char* slot1_after;
  };
  const std::vector<Case> cases = {
      {"KALVIO_SE", {",", " ", "cat"}, "x", "- cat", "x"},
      {"KALVIO_SE", {"The", " ", "the", " ", "cat", " ", "sat"}, "x", "The cat sat", "x"},
      {"KALVIO_SE", {"a", " ", "lot", " ", "of"}, "x", "A lot", "x"},
      {"KALVIO_SE", {"he", " ", "ran"}, "\" rest", "He ran\" ", "rest"},
      {"KALVIO_SE", {"he", " ", "ran"}, " \r\nrest", "He ran\r\n", "rest"},
      {"KALVIO_ES", {"se", " ", "oli", " ", "ei", " ", "his", " ", "talo"}, "x", "Se ei ollut h\344nen talo", "x"},
      {"KALVIO_ES", {"x", " ", "a", " ", "of"}, "x", "X a", "x"},
      {"KALVIO_ES", {"virtanenn", " ", "on"}, "x", "Virtanen on", "x"},
  };
  for (const Case& c : cases) {
    ResetAllState();
    PreviousSentenceEnding = "";
    ModeString = c.mode;
    SentenceBuffer(1) = c.slot1;
    SetTokens(TargetTokens, c.targets);
    TargetIndex = static_cast<long long>(c.targets.size());
    SourceTokenCount = 0;
    SentenceIndex = 0;
    TargetSentences.Allocate(0);
    FinishSentence();
    EXPECT_EQ(TargetSentences(0).get().str(), c.want) << c.targets[0];
    EXPECT_EQ(SentenceBuffer(1).get().str(), c.slot1_after) << c.targets[0];
  }
}

TEST(Assembly, JoinsAndRepairs) {
  struct Case {
    const char* mode;
    const char* previous_ending;
    Tokens slots;
    const char* want;
    const char* ending_after;
  };
  const std::vector<Case> cases = {
      {"KALVIO_SE", "", {}, " ", ""},
      {"KALVIO_SE", ".", {" ", "", "  "}, " ", "."},
      {"KALVIO_SE", "", {" ", "cat", " ", "sat", "."}, "Cat sat.", "."},
      {"KALVIO_SE", ",", {"Cat", " ", "sat", ","}, "cat sat,", ","},
      {"KALVIO_SE", "", {"it", " ", "has", " ", "be", " ", "done"}, "It has to be done", "e"},
      {"KALVIO_SE", "", {"he", " ", "could", " ", "will", " ", "go"}, "He could be go", "o"},
      {"KALVIO_SE", "", {"a", "   ", "b"}, "A  b", "b"},
      {"KALVIO_SE", "", {"x", " ", "the", " ", "the", " ", "the", " ", "y"}, "X the the y", "y"},
      {"KALVIO_SE", "", {"tei", " ", "teiv\344t"}, "Teki teki", "i"},
      {"KALVIO_SE", "", {". ", " "}, "", "."},
      {"KALVIO_SE", "", {". ", "x"}, ". x", "x"},
      {"KALVIO_SE", "", {"Are", " ", "you", "?"}, "Are you?", "?"},
      // A last "you" no verb came for: "sinä" after "olla", else "sinua".
      {"KALVIO_ES", "", {"Are", " ", "you", "?"}, "Onko sin\344?", "?"},
      {"KALVIO_ES", "", {"I", " ", "x", " ", "you", "."}, "Min\344 x sinua.", "."},
      {"KALVIO_ES", "", {"The", " ", "talo", " ", "Has", " ", "n\344ee"}, "Talo on n\344kee", "e"},
      {"KALVIO_ES", "", {"sin\344", " ", "olla", " ", "Sin\344", " ", "olla"}, "Sin\344 olet Sin\344 olla", "a"},
      {"KALVIO_ES", "", {"me", " ", "olla", " ", "lukki", " ", "tei "}, "Me olemme luki teki", "i"},
      // A slot of two words may be a stretch of a repair's list; the longest
      // word a repair asks for has five letters.
      {"KALVIO_ES", "", {"has have", " ", "talo"}, "On talo", "o"},
      {"KALVIO_ES", "", {"N\344m\344t", " ", "talot"}, "N\344it\344 talot", "t"},
  };
  for (const Case& c : cases) {
    ResetAllState();
    ModeString = c.mode;
    PreviousSentenceEnding = c.previous_ending;
    SetTokens(TargetTokens, c.slots);
    TargetIndex = static_cast<long long>(c.slots.size());
    AssembleSentence();
    EXPECT_EQ(SentenceResult.str(), c.want) << c.mode << " " << (c.slots.empty() ? "" : c.slots[0]);
    EXPECT_EQ(PreviousSentenceEnding.str(), c.ending_after);
  }
}

TEST(Placement, PutsTranslationsIntoTheLayout) {
  struct Case {
    const char* layout;
    Tokens sources;
    Tokens targets;
    const char* want;
  };
  const std::vector<Case> cases = {
      {"Hei maailma.@@", {"Hei maailma.", ""}, {"Hello world.", ""}, "Hello world."},
      // A one-word translation keeps a stop its source had, except after a
      // short title; the stop the preparation gave a source without one goes.
      {"Yksi. Kaksi.@@", {"Yksi.", "Kaksi.", ""}, {"One.", "Two.", ""}, "One. Two."},
      {"Yksi\r\nKaksi@@", {"Yksi", "Kaksi", ""}, {"One.", "Two.", ""}, "One\r\nTwo"},
      {"Mr. Virtanen on.@@", {"Mr.", "Virtanen on.", ""}, {"Herra.", "Virtanen is.", ""}, "Herra Virtanen is."},
      // The closing marks follow the source's when they are more than one,
      // or when the translation doubled them; a sentence of marks only stays.
      {"Odota...@@", {"Odota...", ""}, {"Wait.", ""}, "Wait..."},
      {"Kuka on?!@@", {"Kuka on?", "!", ""}, {"Who is??", "!", ""}, "Who is?!"},
      {"...!?;:@@", {"...!", "?", ";:", ""}, {"...!", "?", ";:", ""}, "...!?;:"},
      {"Eka rivi\r\nToka rivi.\r\n\r\nKappale on.@@",
       {"Eka rivi", "Toka rivi.", "Kappale on.", ""},
       {"First line", "Second line.", "A paragraph is.", ""},
       "First line\r\nSecond line.\r\n\r\nA paragraph is."},
      // The same sentence twice: the first place takes the first translation.
      {"Sama on. Sama on.@@", {"Sama on.", "Sama on.", ""}, {"Same one.", "Same two.", ""}, "Same one. Same two."},
      // A sentence the run did not reach stays in the source.
      {"Yksi on. Kaksi on.@@", {"Yksi on.", "Kaksi on.", ""}, {"One is.", "Kaksi on.", ""}, "One is. Kaksi on."},
      {"Ok on.@@", {"Ok on.", ""}, {"Fine..:", ""}, "Fine:"},
      // A "\377" of the text is the user's own and stays.
      {"A\377b on.@@", {"A\377b on.", ""}, {"A\377b is.", ""}, "A\377b is."},
      {"Soft\255hyphen on.@@", {"Soft-hyphen on.", ""}, {"Soft-hyphen is.", ""}, "Soft-hyphen is."},
      // An empty piece has no place in the text.
      {"Hei on.\r\n@@", {"Hei on.", "", ""}, {"Hi is.", ".:", ""}, "Hi is.\r\n"},
  };
  for (const Case& c : cases) {
    ResetAllState();
    HeadlessWindow window;
    SetWindow(&window);
    window.SetBoxText(0, "source");
    SentenceBuffer(4) = c.layout;
    SourceSentences.Allocate(static_cast<int>(c.sources.size()) - 1);
    TargetSentences.Allocate(static_cast<int>(c.targets.size()) - 1);
    for (std::size_t i = 0; i < c.sources.size(); ++i) {
      SourceSentences(static_cast<long long>(i)) = Text(c.sources[i]);
      TargetSentences(static_cast<long long>(i)) = Text(c.targets[i]);
    }
    SentenceCount = static_cast<long long>(c.sources.size()) - 1;
    WriteTranslation();
    SetWindow(nullptr);
    EXPECT_EQ(window.BoxText(1), c.want) << c.layout;
    EXPECT_EQ(TargetBox.value(), 1);
  }
}

TEST(Placement, EmptyBoxZeroReceivesTheTranslation) {
  ResetAllState();
  HeadlessWindow window;
  SetWindow(&window);
  window.SetBoxText(1, "Kissa");
  SentenceBuffer(4) = "Kissa@@";
  SourceSentences.Allocate(1);
  TargetSentences.Allocate(1);
  SourceSentences(0) = "Kissa";
  TargetSentences(0) = "Cat.";
  SentenceCount = 1;
  NumeralSourceIndex = 5;
  WriteTranslation();
  SetWindow(nullptr);
  EXPECT_EQ(window.BoxText(0), "Cat");
  EXPECT_EQ(TargetBox.value(), 0);
  EXPECT_EQ(SourceBox.value(), 1);
  EXPECT_EQ(NumeralSourceIndex.value(), 0);
}

// The finished text loses the blanks that set a held character apart; the
// text around it, a stray opening byte included, stays byte for byte.
TEST(Placement, ReleasesHeldCharacters) {
  const std::string smile = cp1252::Held(0x263A);
  const struct {
    std::string text, released;
  } cases[] = {
      {"Plain text.", "Plain text."},
      {"", ""},
      {"a \x8Fx b", "a \x8Fx b"},
      {"a" + cp1252::HeldApart(0x263A, true, true) + "b", "a" + smile + "b"},
      {"\x8F " + cp1252::HeldApart(0x263A, true, false) + "z", "\x8F " + smile + "z"},
      {"x" + cp1252::HeldApart(0x263A, false, true) + "y \x8F", "x" + smile + "y \x8F"},
      // Two tabs set apart, each on both sides: no blank stays between them.
      {cp1252::HeldApart(U'\t', true, true) + cp1252::HeldApart(U'\t', true, true) + "x", "\t\tx"},
  };
  for (const auto& c : cases) EXPECT_EQ(ReleaseEngineMarks(c.text), c.released) << c.text;
}

// What the engine holds aside comes back byte for byte when the words are
// left as they stood: a tab's blanks, and the held characters beside it.
TEST(Placement, ReleasingWhatWasHeldGivesTheTextAsTyped) {
  using namespace std::string_literals;
  const std::string texts[] = {
      "\t \tx"s, "a \t b"s, "  \tx"s, "\t\t"s, "kissa \tkoira"s, "a \r\n\t b"s,
      "\0\tx"s, "\0 \tx"s, "x\t \0"s, "\0\t\0"s,
  };
  for (const std::string& text : texts) {
    EXPECT_EQ(ReleaseEngineMarks(HoldEngineMarks(text)), text) << cp1252::EscapeControls(text);
  }
}

}  // namespace
}  // namespace parlento
