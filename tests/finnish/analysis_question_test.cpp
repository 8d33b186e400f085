// The question verbs against a fixture dictionary: endings, whole words, the
// auxiliary table and the stem fall-back, and what stage 2 does when they
// recognise nothing.
#include "tests/finnish/analysis_fixture.h"

namespace parlento::testing_analysis {
namespace {

class QuestionTest : public AnalysisFixture {
 protected:
  void SetUp() override {
    AnalysisFixture::SetUp();
    g_lexicon = {
        {"puhua", {"speak", 3}}, {"tulla", {"come", 3}}, {"maksaa", {"pay", 3}},
        {"olla", {"be", 3}},     {"ei", {"not", 8}},     {"ostaa", {"buy", 3}},
        {"lopettaa", {"stop", 3}}, {"haluta", {"want", 3}}, {"tiet\xE4\xE4", {"know", 3}},
    };
  }
  void Ask(const std::string& word, int target_index = 0) {
    Prepare(word, target_index);
    Trace();
    TranslateFinnishQuestionVerb();
  }
  std::string At(int i) { return Text(T(i)).str(); }
};

TEST_F(QuestionTest, EndingsAndWholeWords) {
  struct Case {
    const char* word;
    const char* target;
    const char* deferred;
    const char* deferred_verb;
    int word_class;
  } cases[] = {
      {"tuliko", "did", "", "come", 8},           // a whole word
      {"maksoiko", "did", "pay", "", 3},          // -oiko
      {"l\xE4mpeneek\xF6", "do", "get warm", "", 3},
      {"saako", "can", "", "", 3},
      {"lopetitko", "did you stop", "", "", 8},   // -itko
      {"lopetinko", "did i stop", "", "", 8},
      {"halusiko", "did", "", "want", 3},         // -siko
  };
  for (const Case& c : cases) {
    ResetAllState();
    Ask(c.word);
    SCOPED_TRACE(std::string(c.word) + ": " + Fired());
    EXPECT_GT(WordHandled.value(), 0);
    EXPECT_EQ(TargetIndex.value(), 1);
    EXPECT_EQ(Target(), c.target);
    EXPECT_EQ(DeferredWord.str(), c.deferred);
    EXPECT_EQ(DeferredVerb.str(), c.deferred_verb);
    EXPECT_EQ(WordClass.value(), c.word_class);
  }
}

TEST_F(QuestionTest, AuxiliaryTable) {
  // "puhutko sinä": the verb from the stem, "do you" joined in front, the
  // Finnish pronoun emptied.
  SourceIndex = 1;
  SourceTokens.items()[3] = "sin\xE4";
  Ask("puhutko");
  EXPECT_EQ(Target(), "do you speak");
  EXPECT_EQ(WordClass.value(), 8);
  EXPECT_EQ(PluralVerbFlag.value(), 1);
  EXPECT_EQ(At(3), "");
  // A verb in the simple past (the rebuild's Tense 1) gets "did you".
  ResetAllState();
  g_analysis_calls.rebuild_verb_base_form = [](Num&, Num& cut, Text& ending) {
    FakeRebuildVerb(cut, cut, ending);
    if (WordHandled.value() > 0) Tense = 1;
  };
  g_lexicon["osa"] = {"know how", 3};
  Ask("osatko");
  EXPECT_EQ(Target(), "did you know how");
  EXPECT_EQ(Tense.value(), 0);
}

TEST_F(QuestionTest, StemFallBack) {
  // "juoko": no ending row and no table entry: the stem "juo" is a verb:
  // "does" with "drink" held back.
  g_lexicon["juo"] = {"drink", 3};
  Ask("juoko");
  SCOPED_TRACE(Fired());
  EXPECT_EQ(Target(), "does");
  EXPECT_EQ(DeferredWord.str(), "drink");
  EXPECT_EQ(WordClass.value(), 89);
  EXPECT_EQ(PluralVerbFlag.value(), 1);
  // Nothing recognised: W, TI and WordHandled as they came.
  ResetAllState();
  Ask("xyzko", 4);
  EXPECT_EQ(WordHandled.value(), 0);
  EXPECT_EQ(TargetIndex.value(), 4);
  EXPECT_EQ(CurrentWord.str(), "xyzko");
  // A phrase is left alone.
  ResetAllState();
  g_looked_up.clear();
  Ask("on ko");
  EXPECT_EQ(WordHandled.value(), 0);
  EXPECT_TRUE(g_looked_up.empty());
}

TEST_F(QuestionTest, ConditionalWithAPronounAfter) {
  // "puhuisitko sinä": "would you" waits in front of the verb; "sinä" is skipped.
  SourceIndex = 1;
  SourceTokens.items()[3] = "sin\xE4";
  Ask("puhuisitko");
  EXPECT_EQ(PendingWord.str(), "would you");
  EXPECT_EQ(Target(), "speak");
  EXPECT_EQ(SourceIndex.value(), 3);
  // "tulisitko": only the stem fall-back finds "tulla": "would you come", class 6.
  ResetAllState();
  SourceIndex = 1;
  Ask("tulisitko");
  EXPECT_EQ(Target(), "would you come");
  EXPECT_EQ(WordClass.value(), 6);
  EXPECT_EQ(SourceIndex.value(), 1);
}

TEST_F(QuestionTest, StageTwoGoesOnWhenNothingIsFound) {
  // "eikö": not a question verb here; stage 2 empties the pending word and
  // hands the word on to stage 3.
  g_lexicon.erase("ei");
  PendingWord = "on";
  Prepare("eik\xF6");
  AnalyseFinnishSuffixesStage02();
  EXPECT_EQ(PendingWord.str(), "");
  EXPECT_EQ(g_stages_reached, std::vector<int>{3});
  // "pannaanko" never reaches the question verbs.
  ResetAllState();
  g_stages_reached.clear();
  Prepare("pannaanko");
  Trace();
  AnalyseFinnishSuffixesStage02();
  EXPECT_EQ(Target(), "do");
  EXPECT_EQ(DeferredWord.str(), "put");
  EXPECT_EQ(Fired().find("B15"), std::string::npos);
}

}  // namespace
}  // namespace parlento::testing_analysis
