// Stage 4 of the Finnish word analysis against a fixture dictionary: what
// its rules leave for the English chain, its guards, and the hand-over to
// stage 5.
#include "tests/finnish/analysis_fixture.h"

namespace parlento::testing_analysis {
namespace {

class Stage04Test : public AnalysisFixture {
 protected:
  void SetUp() override {
    AnalysisFixture::SetUp();
    g_lexicon = {
        {"sanoa", {"say", 3}},      {"poika", {"boy", 1}},     {"talo", {"house", 1}},
        {"menn\xE4", {"go", 3}},     {"kirja", {"book", 1}},    {"ostaa", {"buy", 3}},
        {"puhua", {"speak", 3}},    {"kauppa", {"shop", 1}},   {"kiva", {"nice", 5}},
        {"tulla", {"come", 3}},     {"helsinki", {"Helsinki", 2}}, {"sano", {"say", 3}},
    };
  }
  void Analyse(const std::string& word, int target_index = 2, int source_index = 3) {
    Prepare(word, target_index);
    SourceIndex = source_index;
    Trace();
    AnalyseFinnishSuffixesStage04();
  }
};

TEST_F(Stage04Test, RecognisedWords) {
  const Expected cases[] = {
      {"sanottu", "say", "", 3, 3, 0, 0},                        // A2: the participle
      {"pojat", "boy", "", 0, 1, 1, 0},                          // F8: plural
      {"kirjoja", "book", "", 0, 1, 1, 0},                       // G26
      {"kirjastani", "book", "from my", 0, 1, 0, 0},             // H34
      {"ostimme", "buy", "we", 1, 3, 0, 0},                      // K1
      {"talomme", "house", "our", 0, 1, 0, 0},                   // L14: a noun
      {"puhumme", "speak", "we", 0, 3, 0, 0},                    // L14: a verb
      {"talonne", "house", "your", 0, 1, 0, 0},                  // L16
      {"talokin", "house", "also", 0, 1, 0, 0},                  // K10
      {"talojen", "house", "", 0, 1, 1, 1},                      // G17
      {"tekeek\xF6", "does", "", 0, 3, 0, 0},                    // A30
      {"sanomatta", "say", "without", 0, 3, 0, 0},               // A28 (through the stem rules)
  };
  CheckRecognised(cases, [this](const char* word) { Analyse(word); }, 3);
}

TEST_F(Stage04Test, AfterTtuaanAndNegatedPassive) {
  // A1 and A2: "sanottuaan" -- "after" + the -ing form.
  Analyse("sanottuaan");
  EXPECT_EQ(Target(), "after say+ing");
  EXPECT_EQ(WordClass.value(), 8);
  EXPECT_EQ(PendingWord.str(), "");
  // A15: "do not" + "avateta" -- "do" and "is not opened".
  ResetAllState();
  g_lexicon["avata"] = {"open", 3};
  TargetTokens.items()[3] = "do not";
  Analyse("avateta", 4, 5);
  EXPECT_EQ(Text(T(3)).str(), "do");
  EXPECT_EQ(Target(), "is not open+pp");
  EXPECT_EQ(WordClass.value(), 8);
}

TEST_F(Stage04Test, PluralVerbsBySubject) {
  // C1..C6: "he" (class code 29) before "puhuvat": the verb.
  ClassHistory = "0129";
  SourceTokens.items()[1] = "he";
  PreviousWordClass = 29;
  Analyse("puhuvat", 4, 3);
  EXPECT_EQ(Target(), "speak");
  EXPECT_TRUE(Fired().find("C6") != std::string::npos);
  // The first word of a sentence: no group, and no read before the sentence.
  ResetAllState();
  g_lexicon["men"] = {"men", 1};
  Analyse("menimme", 0, 1);
  EXPECT_EQ(Fired().find("C22"), std::string::npos);
  EXPECT_EQ(Fired().find("C25"), std::string::npos);
}

TEST_F(Stage04Test, GuardsEndWithoutAWord) {
  for (const char* word : {"xy", "a", "on ko", "ab, cd"}) {
    ResetAllState();
    g_stages_reached.clear();
    Analyse(word);
    SCOPED_TRACE(word);
    EXPECT_EQ(WordHandled.value(), 0);
    EXPECT_EQ(TargetIndex.value(), 2);
    EXPECT_TRUE(g_stages_reached.empty());
  }
}

TEST_F(Stage04Test, HandOverToStageFive) {
  // Nothing recognised: stage 5 gets the word, TI where it was; L9 has
  // dropped the leading hyphen from the source token.
  SourceTokens.items()[3] = "-xyzzyq";
  Analyse("-xyzzyq");
  EXPECT_EQ(WordHandled.value(), 0);
  EXPECT_EQ(TargetIndex.value(), 2);
  EXPECT_EQ(g_stages_reached, std::vector<int>{5});
  EXPECT_EQ(Text(S(3)).str(), "xyzzyq");
}

}  // namespace
}  // namespace parlento::testing_analysis
