// Stages 7 and 8 of the Finnish word analysis and the participle-stem
// look-up against a fixture dictionary: what a recognised word leaves for
// the English chain, the hand-over from stage 7 to stage 8, the strict end
// of stage 8 at its first failing read, its name step and the hand-over to
// the handler of unrecognised words.
#include "tests/finnish/analysis_fixture.h"

namespace parlento::testing_analysis {
namespace {

// Stems the fixture's verb rebuild knows: the rebuilt form and its verb.
std::map<std::string, std::string> g_stems;
std::vector<std::string> g_unknown_handed;  // words handed to the handler

void StemRebuildVerb(Num& set, Num& cut, Text& ending) {
  const std::string& w = CurrentWord.str();
  if (cut.value() <= static_cast<double>(w.size())) {
    std::string form = w.substr(0, w.size() - static_cast<std::size_t>(cut.value())) + ending.str();
    auto it = g_stems.find(form);
    if (it != g_stems.end()) {
      Text saved = CurrentWord;
      CurrentWord = it->second;
      Num c = 0;
      Text e;
      FakeLookUp(c, e);
      CurrentWord = saved;
      if (WordHandled.value() > 0) return;
    }
  }
  FakeRebuildVerb(set, cut, ending);
}
void RecordUnknown() { g_unknown_handed.push_back(CurrentWord.str()); }
// "kauneimman" -- the comparison analyser finds "kaunis", "most".
void FakeComparison() {
  if (CurrentWord == "kauneimman") {
    TargetIndex = TargetIndex + 1;
    T(TargetIndex) = "beautiful";
    WordClass = 5;
    WordHandled = 1;
    PendingWord = "most";
    gen(TargetIndex) = 1;
  }
}

class Stage0708Test : public AnalysisFixture {
 protected:
  void SetUp() override {
    AnalysisFixture::SetUp();
    g_analysis_calls.rebuild_verb_base_form = &StemRebuildVerb;
    g_analysis_calls.analyse_comparison = &FakeComparison;
    g_analysis_calls.analyse_possessive_form = &FakeNothing;
    g_analysis_calls.analyse_passive = &FakeNothing;
    g_analysis_calls.translate_unknown_word = &RecordUnknown;
    g_analysis_calls.participle_stem = &LookUpParticipleStemAndPerfect;
    g_analysis_calls.stage[7] = &AnalyseFinnishSuffixesStage07;
    g_analysis_calls.stage[8] = &AnalyseFinnishSuffixesStage08;
    g_lexicon = {
        {"n\xE4hd\xE4", {"see", 3}}, {"sy\xF6" "d\xE4", {"eat", 3}}, {"juosta", {"run", 3}},
        {"talo", {"house", 1}},      {"puhua", {"speak", 3}},        {"juoda", {"drink", 3}},
        {"kirja", {"book", 1}},      {"vuosi", {"year", 1}},         {"tulla", {"come", 3}},
        {"tehd\xE4", {"make", 3}},   {"suomalainen", {"Finnish", 5}},
    };
    g_stems = {{"juokse", "juosta"}};
    g_unknown_handed.clear();
  }
  void Analyse(const std::string& word, int target_index = 0) {
    Prepare(word, target_index);
    SourceIndex = target_index + 1;
    Trace();
    g_analysis_calls.stage[7]();
  }
  void Check(const Expected& c) {
    SCOPED_TRACE(std::string(c.word) + ": " + Fired());
    ExpectRecognised(c, TargetIndex.value());  // in whichever slot the stage left it
    EXPECT_TRUE(g_unknown_handed.empty());
  }
};

TEST_F(Stage0708Test, WordsStageSevenRecognises) {
  const Expected cases[] = {
      {"sy\xF6ty", "eat+pp", "", 3, 5, 0, 0},           // H21: the participle stem
      {"puhumme", "speak", "we", 0, 3, 0, 0},            // A8
      {"juon", "drink", "i", 0, 3, 0, 0},                // A9
      {"juot", "drink", "you", 0, 3, 0, 0},              // A9
      {"vuoden", "year", "", 0, 1, 0, 1},                // A2
      {"tulkaa", "come", "", 0, 3, 0, 0},                // A5
      {"kirjakin", "book", "also", 0, 1, 0, 0},          // J8
      {"talojen", "house", "", 0, 1, 1, 1},              // M7
      {"kirjoista", "book", "from", 0, 1, 1, 0},         // F10
      {"kauneimman", "beautiful", "most", 0, 5, 0, 1},   // G14
      {"suomalaisena", "Finnish", "as", 0, 5, 0, 0},     // O18
  };
  for (const Expected& c : cases) {
    ResetAllState();
    g_unknown_handed.clear();
    Analyse(c.word);
    Check(c);
  }
}

TEST_F(Stage0708Test, WordsStageEightRecognises) {
  const Expected cases[] = {
      {"n\xE4hnyt", "see+pp", "", 3, 5, 0, 0},      // F13: the participle stem
      {"juoksemassa", "run", "", 0, 3, 0, 0},       // E2: the -ing flag
  };
  for (const Expected& c : cases) {
    ResetAllState();
    g_unknown_handed.clear();
    Analyse(c.word);
    Check(c);
    EXPECT_NE(Fired().find("O22"), std::string::npos) << "stage 7 handed the word on";
  }
  EXPECT_EQ(IngFormFlag.value(), 1);
}

TEST_F(Stage0708Test, PluralVerbAfterThey) {
  // L5: "he veisivät" -- "would take"; the level of the plural subject is
  // clear after "they".
  g_lexicon["vied\xE4"] = {"take", 3};
  SourceTokens.items()[1] = "he";
  T(1) = "they";
  Analyse("veisiv\xE4t", 2);
  EXPECT_EQ(Target(), "take");
  EXPECT_EQ(PendingWord.str(), "would");
  // The same word opening a sentence is no plural verb: it goes on.
  ResetAllState();
  g_unknown_handed.clear();
  Analyse("veisiv\xE4t", 0);
  EXPECT_EQ(Fired().find("L5"), std::string::npos);
}

TEST_F(Stage0708Test, PlaceNamesAndStreets) {
  // G1: "Koivukadulla" in mid-sentence -- "on" and the typed first part with
  // the English head word.
  SourceTokens.items()[5] = "Koivukadulla";
  Analyse("koivukadulla", 4);
  EXPECT_EQ(Target(), "Koivu road");
  EXPECT_EQ(PendingWord.str(), "on");
  EXPECT_EQ(WordClass.value(), 2);
  // H1: a capitalised street name -- "Street", genitive.
  ResetAllState();
  SourceTokens.items()[1] = "Koivukatu";
  Analyse("koivukatu", 0);
  EXPECT_EQ(Target(), "Koivu Street");
  EXPECT_EQ(Num(GenitiveFlags(1)).value(), 1);
  // H3: "-joessa" -- the river's Finnish name, "in".
  ResetAllState();
  SourceTokens.items()[1] = "kemijoessa";
  Analyse("kemijoessa", 0);
  EXPECT_EQ(Target(), "kemijoki");
  EXPECT_EQ(PendingWord.str(), "in");
}

TEST_F(Stage0708Test, NameStepAndHandOver) {
  // A capitalised word in -in in mid-sentence becomes a genitive name.
  SourceTokens.items()[3] = "kissa";
  T(3) = "cat";
  SourceTokens.items()[5] = "Xyzzin";
  Analyse("xyzzin", 4);
  EXPECT_EQ(Target(), "Xyzz");
  EXPECT_EQ(WordClass.value(), 2);
  EXPECT_EQ(Num(GenitiveFlags(TargetIndex)).value(), 1);
  EXPECT_TRUE(g_unknown_handed.empty());
  // The same word opening the sentence goes to the handler.
  ResetAllState();
  g_unknown_handed.clear();
  SourceTokens.items()[1] = "Xyzzin";
  Analyse("xyzzin", 0);
  EXPECT_EQ(g_unknown_handed, std::vector<std::string>{"xyzzin"});
  // A lower-case word nothing recognises goes to the handler, once.
  ResetAllState();
  g_unknown_handed.clear();
  SourceTokens.items()[3] = "qwrtpk";
  Analyse("qwrtpk", 2);
  EXPECT_EQ(g_unknown_handed, std::vector<std::string>{"qwrtpk"});
  EXPECT_EQ(WordHandled.value(), 0);
  EXPECT_EQ(TargetIndex.value(), 2);
  // Not while the handler itself is taking a word apart.
  ResetAllState();
  g_unknown_handed.clear();
  UnknownWordTried = 1;
  Analyse("qwrtpk", 2);
  EXPECT_TRUE(g_unknown_handed.empty());
}

TEST_F(Stage0708Test, StrictStageEndsAtItsFirstFailingRead) {
  // A five-letter word in -tte: the read of the letters before its ending
  // lies before the word, and the stage ends there, without hand-over.
  SourceTokens.items()[3] = "xatte";
  Analyse("xatte", 2);
  EXPECT_EQ(WordHandled.value(), 0);
  EXPECT_TRUE(g_unknown_handed.empty());
  EXPECT_NE(Fired().find("D6"), std::string::npos);
  EXPECT_EQ(Fired().find("H6"), std::string::npos);
  // A word in -malla before a two-letter word: the agent test ends it.
  ResetAllState();
  g_unknown_handed.clear();
  SourceTokenCount = 6;
  SourceTokens.items()[3] = "qwmalla";
  SourceTokens.items()[5] = "ja";
  Analyse("qwmalla", 2);
  EXPECT_EQ(WordHandled.value(), 0);
  EXPECT_TRUE(g_unknown_handed.empty());
  // The same word at the end of the sentence is handed over.
  ResetAllState();
  g_unknown_handed.clear();
  SourceTokenCount = 4;
  SourceTokens.items()[3] = "qwmalla";
  Analyse("qwmalla", 2);
  EXPECT_EQ(g_unknown_handed, std::vector<std::string>{"qwmalla"});
}

TEST_F(Stage0708Test, ParticipleStemBuildsThePerfect) {
  // "on tehty" -- "is" two slots back becomes "has been", class 9.
  SourceIndex = 5;
  SourceTokens.items()[3] = "on";
  T(3) = "is";
  TargetIndex = 4;
  CurrentWord = "tehty";
  Num cut = 0;
  Text ending;
  LookUpParticipleStemAndPerfect(cut, ending);
  EXPECT_EQ(Target(), "make+pp");
  EXPECT_EQ(Text(T(3)).str(), "has been");
  EXPECT_EQ(WordClass.value(), 9);
  EXPECT_EQ(Tense.value(), 3);
  EXPECT_EQ(CurrentWord.str(), "tehty");
  // After "will be" the verb stays in its base form.
  ResetAllState();
  SourceIndex = 5;
  T(3) = "will be ";
  TargetIndex = 4;
  CurrentWord = "tehty";
  LookUpParticipleStemAndPerfect(cut, ending);
  EXPECT_EQ(Target(), "make");
  EXPECT_EQ(Tense.value(), 3);
  // A stem no candidate finds leaves everything as it was.
  ResetAllState();
  TargetIndex = 4;
  CurrentWord = "qwerty";
  LookUpParticipleStemAndPerfect(cut, ending);
  EXPECT_EQ(WordHandled.value(), 0);
  EXPECT_EQ(TargetIndex.value(), 4);
  EXPECT_EQ(CurrentWord.str(), "qwerty");
}

}  // namespace
}  // namespace parlento::testing_analysis
