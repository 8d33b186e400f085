// Stage 6 of the Finnish word analysis against a fixture dictionary: what
// the rules leave for the English chain, and the hand-over to stage 7.
#include "tests/finnish/analysis_fixture.h"

namespace parlento::testing_analysis {
namespace {

class Stage06Test : public AnalysisFixture {
 protected:
  void SetUp() override {
    AnalysisFixture::SetUp();
    g_analysis_calls.stage[7] = &Reached<7>;
    g_lexicon = {
        {"iso", {"big", 5}},         {"tuuli", {"windy", 5}},      {"sanoa", {"say", 3}},
        {"talo", {"house", 1}},      {"ilma", {"air", 1}}, {"oppia", {"learn", 3}},
        {"kirja", {"book", 1}},      {"toivoa", {"hope", 3}},       {"lukea", {"read", 3}},
    };
  }
  void Analyse(const std::string& word, int target_index = 0) {
    Prepare(word, target_index);
    Trace();
    AnalyseFinnishSuffixesStage06();
  }
};

TEST_F(Stage06Test, RecognisedWords) {
  const Expected cases[] = {
      {"isohko", "little big", "", 0, 5, 0, 0},                     // G14
      {"tuulihko", "windish", "", 0, 5, 0, 0},                      // G14
      {"sanonut", "say", "", 2, 3, 0, 0},                           // A20
      {"taloihin", "house", "to", 0, 1, 1, 0},                      // H20
      {"ilmana", "air", "as", 0, 1, 0, 0},                          // B18
      {"oppiaksemme", "learn", "to", 0, 3, 0, 0},   // G35
      {"lukemassa", "read", "", 0, 3, 0, 0},                        // F29
  };
  CheckRecognised(cases, [this](const char* word) { Analyse(word); }, 1);
}

TEST_F(Stage06Test, RulesThatReadTheSentence) {
  // J3: after a numeral, "kirjaa" is the plural "books".
  ClassHistory = "05";
  TargetTags = "Nu          ";
  Analyse("kirjaa", 2);
  EXPECT_EQ(Target(), "book");
  EXPECT_EQ(PluralFlag.value(), 1);
  // E9: "kirjaamme" -- "our" book; not when the word before already begins
  // with "our ".
  ResetAllState();
  T(1) = "cat";
  Analyse("kirjaamme", 2);
  EXPECT_EQ(PendingWord.str(), "our");
  ResetAllState();
  T(1) = "our cat";
  Analyse("kirjaamme", 2);
  EXPECT_EQ(PendingWord.str(), "");
  // F29 sets the -ing flag without making the form.
  ResetAllState();
  Analyse("lukemassa");
  EXPECT_EQ(IngFormFlag.value(), 1);
  // D17: "toivotaan" opening a sentence -- "let's hope".
  ResetAllState();
  Analyse("toivotaan");
  EXPECT_EQ(PendingWord.str(), "let's");
}

// An ending with "ä" or "ö" is tested as the word's Windows-1252 bytes, so a
// front-vowel word reaches the row its back-vowel twin reaches.
TEST_F(Stage06Test, FrontVowelEndingsReachTheirRows) {
  const struct {
    const char* back;
    const char* front;
    const char* row;
  } cases[] = {
      {"xyzoitu", "xyzöity", "D32 "},  // found as "xyzoida", "xyzöida"
  };
  for (const auto& c : cases) {
    for (const char* word : {c.back, c.front}) {
      ResetAllState();
      g_lexicon[cp1252::FromUtf8("xyzoida")] = {"test", 3};
      g_lexicon[cp1252::FromUtf8("xyzöida")] = {"test", 3};
      Analyse(cp1252::FromUtf8(word));
      EXPECT_NE(Fired().find(c.row), std::string::npos) << word << ": " << Fired();
    }
  }
}

TEST_F(Stage06Test, StopsAndHandOverToStage7) {
  // F30: a word in -nut that no rule recognised ends the analysis unrecognised.
  Analyse("xyzzynut", 4);
  EXPECT_EQ(WordHandled.value(), 0);
  EXPECT_TRUE(g_stages_reached.empty());
  // Nothing recognises the word: stage 7 takes it as it entered, TI where
  // it was, even after a row cut the word on the way (A18).
  ResetAllState();
  g_stages_reached.clear();
  Analyse("xyzzytuaan", 4);
  EXPECT_EQ(WordHandled.value(), 0);
  EXPECT_EQ(TargetIndex.value(), 4);
  EXPECT_EQ(PendingWord.str(), "");
  ASSERT_EQ(g_stages_reached, std::vector<int>{7});
  EXPECT_EQ(g_handed_word, "xyzzytuaan");
}

}  // namespace
}  // namespace parlento::testing_analysis
