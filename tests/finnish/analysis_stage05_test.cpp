// Stage 5 of the Finnish word analysis against a fixture dictionary: what
// the rules leave for the English chain, and the hand-over to stage 6.
#include "tests/finnish/analysis_fixture.h"

namespace parlento::testing_analysis {
namespace {

class Stage05Test : public AnalysisFixture {
 protected:
  void SetUp() override {
    AnalysisFixture::SetUp();
    g_analysis_calls.stage[7] = &Reached<7>;
    g_lexicon = {
        {"talo", {"house", 1}},        {"kirjoittaa", {"write", 3}}, {"tehd\xE4", {"make", 3}},
        {"lukea", {"read", 3}},        {"teke\xE4", {"make", 3}},    {"puhua", {"speak", 3}},
        {"suurempi", {"bigger", 5}},   {"nainen", {"woman", 1}},     {"juoda", {"drink", 3}},
        {"kokous", {"meeting", 1}},    {"oppia", {"learn", 3}},      {"koira", {"dog", 1}},
    };
  }
  void Analyse(const std::string& word, int target_index = 0) {
    Prepare(word, target_index);
    Trace();
    AnalyseFinnishSuffixesStage05();
  }
};

TEST_F(Stage05Test, RecognisedWords) {
  const Expected cases[] = {
      {"talossani", "house", "in my", 0, 1, 0, 0},                   // H7
      {"talossamme", "house", "in our", 0, 1, 0, 0},                 // H9
      {"kirjoittamani", "write by me", "", 2, 3, 0, 0},              // D13
      {"kirjoittamasi", "write by you", "", 2, 3, 0, 0},             // D14
      {"juonneen", "to have drink+pp", "", 0, 8, 0, 0},               // C9
      {"lukemaan", "read", "to", 0, 3, 0, 0},                        // C25
      {"tekem\xE4ll\xE4", "by make+ing", "", 0, 81, 0, 0},           // I3
      {"puhuisimme", "speak", "we would", 0, 3, 0, 0},               // A41
      {"suurempana", "bigger", "as", 0, 5, 0, 0},                    // B9
      {"taloista", "house", "from", 0, 1, 1, 0},                     // A16
      {"naisille", "woman", "to", 0, 1, 1, 0},                       // C13
      {"juotu", "drink", "", 3, 3, 0, 0},                            // A17
      {"kokoukseeni", "meeting", "to my", 0, 1, 0, 0},               // A38
      {"oppiakseen", "in order to learn", "", 0, 8, 0, 0},           // G17
      {"koirineen", "dog", "with its", 0, 1, 0, 0},                  // D10
  };
  CheckRecognised(cases, [this](const char* word) { Analyse(word); }, 1);
}

TEST_F(Stage05Test, RulesThatReadTheSentence) {
  // C28: "nimesi" after a noun that is no genitive is "named".
  ClassHistory = "01";
  Analyse("nimesi", 2);
  EXPECT_EQ(Target(), "name");
  EXPECT_EQ(Tense.value(), 1);
  // A29: "puhuvat" opening a sentence asks for the -ing form.
  ResetAllState();
  Analyse("puhuvat");
  EXPECT_EQ(Target(), "speak");
  EXPECT_EQ(IngFormFlag.value(), 1);
  // D11: "-tuttava" ends the analysis even when nothing is found.
  ResetAllState();
  Analyse("xyzzytuttava", 6);
  EXPECT_EQ(WordHandled.value(), 0);
  EXPECT_EQ(IngFormFlag.value(), 1);
  EXPECT_TRUE(g_stages_reached.empty());
  // B21: after a genitive, "after" the genitive and "has" the participle.
  ResetAllState();
  g_lexicon["sanoa"] = {"say", 3};
  T(1) = "father";
  GenitiveFlags(1) = 1;
  ClassHistory = "01";
  Analyse("sanottua", 2);
  EXPECT_EQ(Text(T(1)).str(), "after father");
  EXPECT_EQ(Target(), "has say+pp");
  EXPECT_EQ(WordClass.value(), 9);
}

TEST_F(Stage05Test, HandOverToStage6) {
  // Nothing recognises the word: stage 6 takes it, TI where it was.
  Analyse("xyzzyq", 4);
  EXPECT_EQ(WordHandled.value(), 0);
  EXPECT_EQ(TargetIndex.value(), 4);
  ASSERT_EQ(g_stages_reached, std::vector<int>{6});
  // C32: a genitive plural participle is read shorter for the rest of the
  // stage, and its slot stays marked as a genitive.
  ResetAllState();
  g_stages_reached.clear();
  Analyse("xyzzyttujen", 4);
  EXPECT_EQ(Num(GenitiveFlags(5)).value(), 1);
  EXPECT_EQ(StageWord.str(), "xyzzyttu");
  ASSERT_EQ(g_stages_reached, std::vector<int>{6});
}

}  // namespace
}  // namespace parlento::testing_analysis
