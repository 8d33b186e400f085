// Stage 2 of the Finnish word analysis against a fixture dictionary: what
// each rule leaves for the English chain, and the hand-over to stage 3.
#include "tests/finnish/analysis_fixture.h"

namespace parlento::testing_analysis {
namespace {

class Stage02Test : public AnalysisFixture {
 protected:
  void SetUp() override {
    AnalysisFixture::SetUp();
    g_lexicon = {
        {"kissa", {"cat", 1}},         {"puhuttaa", {"speak", 3}}, {"puhua", {"speak", 3}}, {"maksaa", {"pay", 3}},
        {"parempi", {"better", 5}},    {"leikki\xE4", {"play", 3}}, {"tulet", {"come", 3}},
        {"menn\xE4", {"go", 3}},        {"teke\xE4", {"make", 3}},   {"sanoa", {"say", 3}},
        {"tulos", {"result", 1}},      {"rakentaa", {"build", 3}},  {"helsinki", {"Helsinki", 2}},
        {"nainen", {"woman", 1}},      {"suuri", {"big", 5}},        {"suurempi", {"more big", 5}},
        {"sanoa", {"say", 3}},         {"lapsi", {"child", 1}},      {"lapsia", {"child", 1}},
        {"talo", {"house", 1}},        {"koira", {"dog", 1}},
    };
  }
  void Analyse(const std::string& word, int target_index = 0) {
    Prepare(word, target_index);
    Trace();
    AnalyseFinnishSuffixesStage02();
  }
};

TEST_F(Stage02Test, RecognisedWords) {
  const Expected cases[] = {
      {"puhuttaisiin", "speak", "would be", 2, 3, 0, 0},
      {"kissan", "cat", "", 0, 1, 0, 1},
      {"maksoi", "pay", "", 1, 3, 0, 0},
      {"paremmin", "better", "", 0, 5, 0, 0},
      {"mennyt", "go", "", 2, 3, 0, 0},
      {"tekem\xE4ksi", "to be make+pp by", "", 0, 81, 0, 0},
      {"rakennetun", "build", "", 3, 3, 0, 1},
      {"helsinkil\xE4isiin", "Helsinki resident", "to", 0, 1, 1, 0},    // B8
      {"naisten", "woman", "", 0, 1, 1, 1},                            // B17
      {"suuremmaksi", "big", "to be more", 0, 9, 0, 0},               // D20
      {"sanomatta", "without say+ing", "", 0, 8, 0, 0},               // D19
      {"koirineen", "dog", "its", 0, 1, 1, 0},                        // D2
      {"maannut", "lay", "", 2, 3, 0, 0},                             // D15
      {"saivatko", "did", "", 0, 8, 0, 0},                            // D14
      {"puhuessaan", "when speak+ing", "", 0, 8, 0, 0},               // B5
  };
  CheckRecognised(cases, [this](const char* word) { Analyse(word); }, 1);
}

TEST_F(Stage02Test, RulesThatReadTheSentence) {
  // A14: after a plural noun, "leikkivät" makes the subject's possessive "their".
  TargetIndex = 2;
  PreviousWordClass = 1;
  PluralSubject = 1;
  Analyse("leikkiv\xE4t", 2);
  EXPECT_EQ(Target(), "play");
  EXPECT_EQ(SubjectPossessive.str(), "their");
  // A17: "tuletko" after a comma asks "do we"; after a blank it is left alone.
  ResetAllState();
  SourceIndex = 3;
  SourceTokens.items()[2] = ", ";
  Analyse("tuletko", 2);
  EXPECT_EQ(Target(), "do we come");
  EXPECT_EQ(WordClass.value(), 8);
  ResetAllState();
  SourceIndex = 3;
  SourceTokens.items()[2] = " ";
  Analyse("tuletko", 2);
  EXPECT_FALSE(Fired().find("A17") != std::string::npos);
  // A12: after a negation code anywhere in the history, "sanota" is "is said".
  ResetAllState();
  ClassHistory = "017801";
  Analyse("sanota", 6);
  EXPECT_EQ(Target(), "say");
  EXPECT_EQ(PendingWord.str(), "is");
  EXPECT_EQ(Tense.value(), 2);
}

TEST_F(Stage02Test, TakeBackAndHandOver) {
  // A4 finds a verb for "sanoan"-like words and gives it back; the word goes
  // on, TI where it was, to stage 3 as it entered the analysis.
  g_lexicon["xyzzya"] = {"verb", 3};
  Analyse("xyzzyan", 4);
  EXPECT_EQ(WordHandled.value(), 0);
  EXPECT_EQ(TargetIndex.value(), 4);
  ASSERT_EQ(g_stages_reached, std::vector<int>{3});
  EXPECT_EQ(g_handed_word, "xyzzyan");
}

}  // namespace
}  // namespace parlento::testing_analysis
