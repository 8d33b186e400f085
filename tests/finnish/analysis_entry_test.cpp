// The entry stage of the Finnish word analysis against a fixture lexicon.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/rules.h"
#include "core/text_finnish.h"
#include "core/text_per_word.h"
#include "finnish/analysis/entry/entry.h"
#include "tests/finnish/analysis_fixture.h"
#include "tests/support/fake_lexicon.h"

namespace parlento {
namespace {

// The look-up: the shared fixture lexicon.
using testing_support::FakeLexicon;
std::map<std::string, testing_support::Word>& g_lexicon = FakeLexicon::Words();
std::vector<std::string>& g_looked_up = FakeLexicon::LookedUp();
int g_stage2_calls = 0;
std::string g_stage2_word;

void FakeRebuild(Num&, Num&, Text&) {}
void FakePast() { T(TargetIndex) = T(TargetIndex) + (Tense == 1 ? "+past" : "+pp"); }
void FakeIng() {
  T(TargetIndex) = T(TargetIndex) + "+ing";
  IngFormFlag = 0;
}
void FakeS() { T(TargetIndex) = T(TargetIndex) + "+s"; }
void FakeStage2() {
  ++g_stage2_calls;
  g_stage2_word = AnalysisWord.str();
}

class AnalysisEntryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState();
    saved_ = g_analysis_calls;
    g_analysis_calls.look_up_word = &FakeLexicon::LookUp;
    g_analysis_calls.rebuild_verb_base_form = &FakeRebuild;
    g_analysis_calls.make_past_form = &FakePast;
    g_analysis_calls.make_ing_form = &FakeIng;
    g_analysis_calls.make_s_form = &FakeS;
    g_analysis_calls.next_stage = &FakeStage2;
    g_lexicon = {
        {"kissa", {"cat", 1}},      {"talo", {"house", 1}},     {"puhua", {"speak", 3}},
        {"tehdä"_w, {"do", 3}},      {"sanoa", {"say", 3}},      {"rakentaa", {"build", 3}},
        {"kirja", {"book", 1}},     {"kaunis", {"beautiful", 5}}, {"tulla", {"come", 3}},
        {"ajatella", {"think", 3}}, {"kuusi", {"six", 5}},      {"antaa", {"give", 3}},      {"kokous", {"meeting", 1}}, {"estää"_w, {"prevent", 3}},
        {"oppia", {"learn", 3}},   {"suomalainen", {"Finnish", 5}},      {"muuttaa", {"change", 3}},
    };
    g_looked_up.clear();
    g_stage2_calls = 0;
    g_stage2_word.clear();
  }
  void TearDown() override { g_analysis_calls = saved_; }

  // The source word `typed` as the sentence's word at target slot TI + 1.
  void Analyse(const std::string& typed) {
    CasedSourceWord = typed;
    CurrentWord = LCase(typed);
    AnalyseInflectedFinnishWord();
  }
  std::string Target() { return Text(T(TargetIndex)).str(); }

  AnalysisCalls saved_;
};

TEST_F(AnalysisEntryTest, RecognisedWords) {
  const testing_analysis::Expected cases[] = {
      {"kissat", "cat", "", 0, 1, 1, 0},                 // plural
      {"kissan", "cat", "", 0, 1, 0, 1},                 // genitive
      {"Koivunkatun", "Koivu road", "", 0, 1, 0, 1},     // a street name in the genitive
      {"koivukadulla", "koivu road", "on", 0, 1, 0, 0},  // lower case stays
      {"kemijoella", "kemi river", "on", 0, 2, 0, 0},
      {"alettua", "start", "when", 1, 3, 0, 0},
      {"muutettiin", "change", "was", 2, 3, 0, 0},       // passive past
      {"sanottua", "say+pp", "when", 0, 5, 0, 0},        // a participle adjective
      {"ajattelivat", "think", "", 1, 3, 0, 0},
      {"kirjojen", "book", "", 0, 1, 1, 1},
      {"tulvii", "flood", "", 0, 3, 1, 0},
      {"kokouksessa", "meeting", "in", 0, 1, 0, 0},
      {"kokouksenkaan", "meeting", "", 0, 1, 0, 1},     // the clitic goes, then "-ksen"
      {"estä"_w, "prevent", "", 0, 3, 0, 0},
      {"oppiakseen", "in order to learn", "", 0, 8, 0, 0},
      {"suomalaiset", "Finnish", "", 0, 5, 1, 0},
      {"tekemään"_w, "do", "to", 0, 3, 0, 0},
      {"talossaan", "house", "in its", 0, 1, 0, 0},
      {"kirjoja", "book", "", 0, 1, 1, 0},
      {"sanoisi", "say", "would", 0, 3, 0, 0},
  };
  for (const testing_analysis::Expected& c : cases) {
    ResetAllState();
    g_stage2_calls = 0;
    core::g_trace.fired.clear();
    core::g_trace.on = true;
    Analyse(c.word);
    core::g_trace.on = false;
    std::string fired;
    for (const core::RuleSite* s : core::g_trace.fired) fired += std::string(s->name) + " ";
    SCOPED_TRACE(std::string(c.word) + ": " + fired);
    testing_analysis::ExpectRecognised(c, 1);
    EXPECT_EQ(g_stage2_calls, 0);
  }
}

TEST_F(AnalysisEntryTest, FirstWordOfASentence) {
  // The -essa form with a possessive suffix: "when" waits in front of the verb;
  // opening a sentence, "when" goes into the target, class 8.
  TargetIndex = 2;
  ClassHistory = "29";
  Analyse("antaessani"_w);
  EXPECT_EQ(Target(), "give");
  EXPECT_EQ(PendingWord.str(), "when");
  EXPECT_EQ(Tense.value(), 1);
  EXPECT_EQ(WordClass.value(), 3);
  ResetAllState();
  Analyse("antaessani"_w);
  EXPECT_EQ(Target(), "when give");
  EXPECT_EQ(WordClass.value(), 8);
  EXPECT_EQ(PendingWord.str(), "");
  // A passive in -tetaan: "let's" first in a sentence, "is being" later.
  ResetAllState();
  Analyse("rakennetaan");
  EXPECT_EQ(Target(), "let's build");
  ResetAllState();
  TargetIndex = 2;
  ClassHistory = "01";
  Analyse("rakennetaan");
  EXPECT_EQ(PendingWord.str(), "is being");
  EXPECT_EQ(Tense.value(), 2);
}

TEST_F(AnalysisEntryTest, ReentryGuard) {
  PluralSubjectMark = 1;
  Analyse("xyzzyt");
  EXPECT_EQ(g_stage2_calls, 1);
  std::size_t lookups = g_looked_up.size();
  // The same word at the same slot: nothing runs, but the plural mark is copied.
  PluralSubject = 0;
  Analyse("xyzzyt");
  EXPECT_EQ(g_stage2_calls, 1);
  EXPECT_EQ(g_looked_up.size(), lookups);
  EXPECT_EQ(WordHandled.value(), 0);
  EXPECT_EQ(PluralSubject.value(), 1);
  // Another slot, or the handler of unrecognised words retrying: analysed again.
  UnknownWordTried = 1;
  Analyse("xyzzyt");
  EXPECT_EQ(g_stage2_calls, 2);
  UnknownWordTried = 0;
  TargetIndex = 2;
  Analyse("xyzzyt");
  EXPECT_EQ(g_stage2_calls, 3);
}

TEST_F(AnalysisEntryTest, ConnegativeAfterANegation) {
  // "ei eroteta": the negation word's slot reads "is not", the verb gets Tense 2.
  g_lexicon["erotaa"] = {"separate", 3};
  TargetIndex = 4;
  ClassHistory = "0178";
  TargetTokens.items()[3] = "not";
  Analyse("eroteta");
  EXPECT_EQ(Target(), "separate");
  EXPECT_EQ(Text(T(3)).str(), "is not");
  EXPECT_EQ(ClassHistory.str(), "0178");
  EXPECT_EQ(Tense.value(), 2);
  // "tehdä" after a negation is read as "tehdään" by the first rules; the
  // word handed on keeps its form, with or without the negation.
  for (const char* history : {"78", "01"}) {
    ResetAllState();
    g_stage2_calls = 0;
    g_lexicon.erase("tehdä"_w);
    TargetIndex = 2;
    ClassHistory = history;
    Analyse("tehdä"_w);
    EXPECT_EQ(AnalysisWord.str(), "tehdä"_w);
    EXPECT_EQ(g_stage2_word, "tehdä"_w);
    EXPECT_EQ(WordHandled.value(), 0);
    EXPECT_EQ(TargetIndex.value(), 2);
  }
}

TEST_F(AnalysisEntryTest, TakeBackAndEndsWithoutAWord) {
  // "-nsa": the cut-3 form found as a verb is given up, the cut-2 form taken.
  g_lexicon["talon"] = {"the house", 1};
  g_lexicon["talo"] = {"to house", 3};
  Analyse("talonsa");
  EXPECT_EQ(Target(), "the house");
  EXPECT_EQ(PendingWord.str(), "its");
  EXPECT_EQ(TargetIndex.value(), 1);
  // "-uivat" whose base is no verb ends the analysis with no word and no stage 2.
  ResetAllState();
  g_stage2_calls = 0;
  g_lexicon["kuua"] = {"moon", 1};
  Analyse("kuuivat");
  EXPECT_EQ(WordHandled.value(), 0);
  EXPECT_EQ(TargetIndex.value(), 0);
  EXPECT_EQ(g_stage2_calls, 0);
}

TEST_F(AnalysisEntryTest, NegatedPassiveRewritesTheNegationSlot) {
  // "en ... sanota" with a noun before: the negation's slot reads "is not".
  g_lexicon["sanoa"] = {"say", 3};
  TargetIndex = 4;
  ClassHistory = "0178";
  TargetTokens.items()[3] = "not";
  Analyse("sanotaan");
  EXPECT_EQ(Target(), "say");
  EXPECT_EQ(Text(T(3)).str(), "is not");
  EXPECT_EQ(code(3).str(), "88");
  EXPECT_EQ(PendingWord.str(), "is");
}

TEST_F(AnalysisEntryTest, TemporalEssaForm) {
  // "antaessaan": the possessive "-aan" goes, "antaa" is a verb.
  TargetIndex = 2;
  CurrentWord = "antaessaan";
  Num done = 0;
  AnalyseTemporalEssaForm(done);
  EXPECT_EQ(done.value(), 1);
  EXPECT_EQ(Target(), "give");
  EXPECT_EQ(PendingWord.str(), "when");
  EXPECT_EQ(CurrentWord.str(), "antaessa");
  // A noun found for the word is given up: nothing stays, the word comes back.
  ResetAllState();
  TargetIndex = 2;
  PendingWord = "in";
  CurrentWord = "kirjaessa";
  done = 1;
  AnalyseTemporalEssaForm(done);
  EXPECT_EQ(done.value(), 0);
  EXPECT_EQ(WordHandled.value(), 0);
  EXPECT_EQ(TargetIndex.value(), 2);
  EXPECT_EQ(CurrentWord.str(), "kirjaessa");
  EXPECT_EQ(PendingWord.str(), "");
}

TEST_F(AnalysisEntryTest, Questions) {
  // "puhuisiko": "would" with the verb held back.
  Analyse("puhuisiko");
  EXPECT_EQ(Target(), "would");
  EXPECT_EQ(DeferredWord.str(), "speak");
  EXPECT_EQ(WordClass.value(), 3);
}

TEST_F(AnalysisEntryTest, WholeWordsAndQuestions) {
  Analyse("jääkö"_w);
  EXPECT_EQ(Target(), "does");
  EXPECT_EQ(DeferredWord.str(), "stay");
  ResetAllState();
  Analyse("tuleeko");
  EXPECT_EQ(Target(), "does");
  EXPECT_EQ(DeferredWord.str(), "come");
  EXPECT_EQ(WordClass.value(), 3);
}

TEST_F(AnalysisEntryTest, RulesAreNamedSites) {
  int named = 0;
  for (const core::RuleSite* s : core::AllRules()) {
    if (std::string(s->group) == "fi.analysis.entry") ++named;
  }
  EXPECT_GT(named, 300);
}

// The ending tests of the hand-written rules give what EndingIn and
// EndingWithin give, also where the quick rejects (the last letter, the last
// two) are near a miss: one-letter entries, a tail with a blank, a word
// shorter than the tail.
TEST(EntryEndingTests, AgreeWithTheTextFunctions) {
  // Literals, as the rules' lists are: the quick rejects are kept by address.
  const char* lists[] = {" ssa ssä n "_w, " sta ", "  ta ", " a ", "ssa ", " on ta ", "aaää"_w};
  const char* words[] = {"talossa", "talossä", "talon", "sta", "ta", "a", "", "on ta", "x ta",
                         "tulossa", "tuossa", "saa", "aä", "kissat", "on", "n ta"};
  for (const char* list : lists) {
    for (const char* word : words) {
      for (int n = 1; n <= 5; ++n) {
        CurrentWord = Cp(word);
        SCOPED_TRACE(std::string(word) + " in \"" + list + "\" n=" + std::to_string(n));
        EXPECT_EQ(entry::Last(n, list), EndingIn(CurrentWord, n, Text(list)));
        EXPECT_EQ(entry::Within(n, list), EndingWithin(CurrentWord, n, Text(list)));
      }
    }
  }
}

}  // namespace
}  // namespace parlento
