// The Finnish case and suffix analysers against a fixture lexicon: case
// forms to base word and preposition, adessive possession, possessive
// suffixes, comparatives and passives.
#include <gtest/gtest.h>

#include <string>

#include "finnish/case/case_analyser.h"
#include "tests/support/fake_lexicon.h"

namespace parlento {
namespace {

using testing_support::FakeLexicon;
using testing_support::U;
using testing_support::W;

void FakePast() { T(TargetIndex) = T(TargetIndex) + (Tense == 1 ? "+past" : "+pp"); }
void FakeIng() { T(TargetIndex) = T(TargetIndex) + "+ing"; }
void FakeS() { T(TargetIndex) = T(TargetIndex) + "+s"; }
void NoCapitals() {}
void NoParticiple(Num&, Text&) { WordHandled = 0; }

class CaseAnalysersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState();
    saved_ = g_case_calls;
    g_case_calls.look_up_word = &FakeLexicon::LookUp;
    g_case_calls.rebuild_noun_base_form = &FakeLexicon::RebuildNoun;
    g_case_calls.rebuild_verb_base_form = &FakeLexicon::RebuildVerb;
    g_case_calls.participle_stem = &NoParticiple;
    g_case_calls.make_past_form = &FakePast;
    g_case_calls.make_ing_form = &FakeIng;
    g_case_calls.make_s_form = &FakeS;
    g_case_calls.apply_source_capitalisation = &NoCapitals;
    FakeLexicon::Reset({
        {"talo", {"house", 1, ""}},
        {"kivi", {"stone", 1, ""}},
        {"katu", {"street", 1, ""}},
        {"auto", {"car", 1, ""}},
        {"suurempi", {"bigger", 5, ""}},
        {"suuri", {"big", 5, ""}},
        {"kirja", {"book", 1, ""}},
        {"sanoa", {"say", 3, ""}},
        {"lukea", {"read", 3, ""}},
    });
    CaseEndingList = W(" sta  stä  lla llä lle ksi lta  ltä  ssa ssä hin hön hun                     ssa          lla ");
    PrepositionList = " from from on  on  to  for from from in  in  to  to  to  with as at by about into of with by  ";
    ModeString = "Kalvio_SE";
  }
  void TearDown() override { g_case_calls = saved_; }

  // The sentence as source tokens (UTF-8 words), the analysed word at `at`.
  void Sentence(std::initializer_list<const char*> words, int at) {
    int i = 1;
    for (const char* w : words) {
      S(i) = W(w);
      S(i + 1) = " ";
      i += 2;
    }
    S(i - 1) = ".";
    SourceTokenCount = i - 1;
    SourceIndex = at;
    TargetIndex = at - 1;
    CurrentWord = LCase(S(at));
    WordHandled = 0;
    PendingWord = "";
  }
  std::string Result() const { return WordHandled > 0 ? U(T(TargetIndex)) : "(not found)"; }

  CaseAnalyserCalls saved_;
};

TEST_F(CaseAnalysersTest, CaseFormsGiveTheBaseWordAndThePreposition) {
  struct Case {
    const char* word;
    const char* english;
    const char* preposition;
    int plural;
  } cases[] = {
      {"talossa", "house", "in", 0},   {"talosta", "house", "from", 0}, {"talolle", "house", "to", 0},
      {"talolta", "house", "from", 0}, {"taloksi", "house", "for", 0},  {"talona", "house", "", 0},
      {"taloissa", "house", "in", 1},  {"taloista", "house", "from", 1}, {"kadulla", "street", "on", 0},
      {"kivessä", "stone", "in", 0},
  };
  for (const Case& c : cases) {
    SetUp();
    Sentence({"Se", "on", c.word, "nyt"}, 5);
    Num cut = 0;
    Text ending;
    AnalyseFinnishCaseForm(cut, ending);
    EXPECT_EQ(Result(), c.english) << c.word;
    EXPECT_EQ(U(PendingWord), c.preposition) << c.word;
    EXPECT_EQ(PluralFlag.value(), c.plural) << c.word;
  }
}

TEST_F(CaseAnalysersTest, WordsNoRuleFindsReachThePossessionClauseUnfound) {
  for (const char* word : {"taloon", "talotta", "zorbissa"}) {
    SetUp();
    Sentence({"Ei", word, "Ei"}, 3);
    Num cut = 0;
    Text ending;
    AnalyseFinnishCaseForm(cut, ending);
    EXPECT_EQ(Result(), "(not found)") << word;
    EXPECT_EQ(U(S(5)), "ei") << word;  // the clause step ran
    EXPECT_EQ(TargetIndex.value(), 2) << word;
  }
}

TEST_F(CaseAnalysersTest, AdessivePossessionBecomesAHaveClause) {
  struct Case {
    std::initializer_list<const char*> words;
    const char* target;
    int next_source;
  } cases[] = {
      {{"talolla", "oli ollut"}, "house had been", 3},
      {{"talolla", "ei ollut"}, "house did not have", 3},
      {{"talolla", "ei", "ole"}, "house does not have", 3},
      {{"talolla", "ei ole", "varaa"}, "house cannot afford", 5},
      {{"talolla", "ei ole", "kissaa"}, "house does not have", 3},
  };
  for (const Case& c : cases) {
    SetUp();
    Sentence(c.words, 1);
    Num cut = 0;
    Text ending;
    AnalyseFinnishCaseForm(cut, ending);
    EXPECT_EQ(Result(), c.target);
    EXPECT_EQ(SourceIndex.value(), c.next_source) << c.target;
    EXPECT_EQ(U(PendingWord), "") << c.target;
  }
}

TEST_F(CaseAnalysersTest, AdessivePrepositionByContextAndEnding) {
  struct Case {
    std::initializer_list<const char*> words;
    int at;
    const char* preposition;
  } cases[] = {
      {{"Hän", "tuli", "autolla", "kotiin"}, 5, "by"},    // a vehicle
      {{"Hän", "istui", "kivellä", "kotona"}, 5, "on"},   // no row matches
      {{"Hän", "istui", "kadulla", "kotona"}, 5, "on"},
      {{"Hän", "istui", "talolla", ",", "ja"}, 5, "on"},  // a comma keeps "on"
  };
  for (const Case& c : cases) {
    SetUp();
    Sentence(c.words, c.at);
    Num cut = 0;
    Text ending;
    AnalyseFinnishCaseForm(cut, ending);
    EXPECT_EQ(U(PendingWord), c.preposition) << U(S(c.at));
  }
}

TEST_F(CaseAnalysersTest, ChooseAdessivePrepositionIsStrict) {
  // The previous word took "with": a word matching no row keeps "with".
  Sentence({"Hän", "tuli", "talolla", "nyt"}, 5);
  TargetIndex = 5;
  PendingWord = "on";
  PreviousPendingWord = "with";
  Num cut = 0;
  Text ending;
  ChooseAdessivePreposition(cut, ending);
  EXPECT_EQ(U(PendingWord), "with");
  // A cut longer than the word fails: the procedure ends, what it set stays.
  PendingWord = "on";
  PreviousPendingWord = "";
  CurrentWord = "abc";
  cut = 9;
  ChooseAdessivePreposition(cut, ending);
  EXPECT_EQ(U(PendingWord), "on");
  EXPECT_EQ(U(CurrentWord), "abc");
}

TEST_F(CaseAnalysersTest, PossessiveSuffixes) {
  struct Case {
    const char* word;
    const char* english;
    const char* pending;
  } cases[] = {
      {"taloni", "house", "my"},
      {"talomme", "house", "our"},
      {"talossasi", "house", "in your"},
      {"talonsa", "house", "its"},
      {"kirjojeni", "book", "my"},
  };
  for (const Case& c : cases) {
    SetUp();
    Sentence({"Se", "on", c.word}, 5);
    AnalyseFinnishPossessiveForm();
    EXPECT_EQ(Result(), c.english) << c.word;
    EXPECT_EQ(U(PendingWord), c.pending) << c.word;
  }
}

TEST_F(CaseAnalysersTest, PossessiveAnalyserLeavesACapitalisedWordInMidSentence) {
  Sentence({"Se", "on", "Taloni"}, 5);
  AnalyseFinnishPossessiveForm();
  EXPECT_EQ(Result(), "(not found)");
  EXPECT_TRUE(FakeLexicon::LookedUp().empty());
}

TEST_F(CaseAnalysersTest, ComparativesAndParticiples) {
  struct Case {
    const char* word;
    const char* english;
    int plural;
  } cases[] = {
      {"suuremman", "bigger", 1},   // the comparative in -mpi is a word
      {"suuremmat", "bigger", 1},
      {"lukeva", "read+ing", 0},    // a participle as an adjective
  };
  for (const Case& c : cases) {
    SetUp();
    Sentence({c.word, "talo"}, 1);
    AnalyseFinnishComparison();
    EXPECT_EQ(Result(), c.english) << c.word;
    EXPECT_EQ(PluralFlag.value(), c.plural) << c.word;
  }
  SetUp();
  FakeLexicon::Rebuild('n', 6, "iso", {"big", 5, "iso"});
  Sentence({"isommat", "talo"}, 1);
  AnalyseFinnishComparison();
  EXPECT_EQ(Result(), "more big");
}

TEST_F(CaseAnalysersTest, PassivesTakeTheirAuxiliaryOrLets) {
  FakeLexicon::Rebuild('v', 6, "sanotiin", {"say", 3, "sanoa"});
  // At the start of a longer sentence: "let's".
  Sentence({"Sanotaan", "se", "nyt"}, 1);
  AnalyseFinnishPassive();
  EXPECT_EQ(Result(), "let's say");
  EXPECT_EQ(Tense.value(), 0);
  // After an object pronoun: it becomes the subject.
  SetUp();
  FakeLexicon::Rebuild('v', 6, "sanotiin", {"say", 3, "sanoa"});
  Sentence({"minut", "sanotaan", "hyväksi"}, 3);
  T(1) = "me";
  TargetIndex = 2;
  AnalyseFinnishPassive();
  EXPECT_EQ(Result(), "say");
  EXPECT_EQ(U(T(1)), "I am");
  EXPECT_EQ(U(PendingWord), "");
  EXPECT_EQ(Tense.value(), 2);
  // At the end of a sentence after a word that is no genitive: "will be".
  SetUp();
  FakeLexicon::Rebuild('v', 6, "sanotiin", {"say", 3, "sanoa"});
  Sentence({"se", "sanotaan"}, 3);
  T(1) = "it";
  TargetIndex = 2;
  AnalyseFinnishPassive();
  EXPECT_EQ(U(PendingWord), "will be");
}

}  // namespace
}  // namespace parlento

namespace parlento {
namespace {

class CaseAnalyserEdges : public CaseAnalysersTest {};

TEST_F(CaseAnalyserEdges, WholeWordAndStemRules) {
  FakeLexicon::Add("ihminen", {"person", 1, ""});
  FakeLexicon::Add("punertava", {"reddy", 5, ""});
  FakeLexicon::Add("oulu", {"Oulu", 2, ""});
  // A7: "ihmisellä on" -- "person has", the word loop moves past "on".
  Sentence({"ihmisellä", "on", "koira"}, 1);
  Num cut = 0;
  Text ending;
  AnalyseFinnishCaseForm(cut, ending);
  EXPECT_EQ(Result(), "person has");
  EXPECT_EQ(SourceIndex.value(), 3);
  // 4: -tavissa ends the analyser with nothing set and no clause step.
  SetUp();
  Sentence({"saatavissa", "Ei"}, 1);
  cut = 0;
  AnalyseFinnishCaseForm(cut, ending);
  EXPECT_EQ(Result(), "(not found)");
  EXPECT_EQ(U(S(3)), "Ei");
  // 5: a capitalised street in -tiellä.
  SetUp();
  Sentence({"Hämeentiellä", "on"}, 1);
  cut = 0;
  AnalyseFinnishCaseForm(cut, ending);
  EXPECT_EQ(Result(), "hämeen road");
  EXPECT_EQ(U(PendingWord), "on");
  // C34: an adjective in -hko: "y" becomes "ish".
  SetUp();
  FakeLexicon::Add("punertava", {"reddy", 5, ""});
  FakeLexicon::Add("punerta", {"reddy", 5, ""});
  Sentence({"punertahkossa", "talo"}, 1);
  cut = 0;
  AnalyseFinnishCaseForm(cut, ending);
  EXPECT_EQ(Result(), "reddish");
  // C75: "oululaisissa" -- "Oulu resident", plural, "in".
  SetUp();
  FakeLexicon::Add("oulu", {"Oulu", 2, ""});
  Sentence({"oululaisissa", "talo"}, 1);
  cut = 0;
  AnalyseFinnishCaseForm(cut, ending);
  EXPECT_EQ(Result(), "Oulu resident");
  EXPECT_EQ(PluralFlag.value(), 1);
  EXPECT_EQ(U(PendingWord), "in");
}

TEST_F(CaseAnalyserEdges, PossessionClausePlurals) {
  // A4 comes first: "on" and a word in -ava ("oltava") give "with", so the
  // "must have" clause of "on oltava" is never reached.
  Sentence({"talolla", "on", "oltava"}, 1);
  Num cut = 0;
  Text ending;
  AnalyseFinnishCaseForm(cut, ending);
  EXPECT_EQ(Result(), "house");
  EXPECT_EQ(U(PendingWord), "with");
  SetUp();
  // B12: a plural stays plural after "oltava".
  Sentence({"taloilla", "oltava", "jotain"}, 1);
  cut = 0;
  AnalyseFinnishCaseForm(cut, ending);
  EXPECT_EQ(Result(), "house+s should have");
  EXPECT_EQ(PluralFlag.value(), 1);
}

TEST_F(CaseAnalyserEdges, PossessiveFamilies) {
  FakeLexicon::Add("syödä", {"eat", 3, ""});
  FakeLexicon::Add("ostaa", {"buy", 3, ""});
  FakeLexicon::Add("rakas", {"dear", 5, ""});
  FakeLexicon::Add("kirjoittaa", {"write", 3, ""});
  struct Case {
    const char* word;
    const char* english;
    const char* pending;
    int word_class;
  } cases[] = {
      {"syötyäni", "when i have eat+pp", "", 9},
      {"ostaaksemme", "buy", "to", 3},  // 2a: "to buy", the subject not said again
      {"rakkaideni", "dear", "my", 5},
      {"kirjoittamani", "write+past", "my", 79},
      {"sanoimme", "say", "we", 3},
  };
  for (const Case& c : cases) {
    Sentence({c.word, "talo"}, 1);
    AnalyseFinnishPossessiveForm();
    EXPECT_EQ(Result(), c.english) << c.word;
    EXPECT_EQ(U(PendingWord), c.pending) << c.word;
    EXPECT_EQ(WordClass.value(), c.word_class) << c.word;
  }
}

TEST_F(CaseAnalyserEdges, NecessiveParticipleAndLonePassive) {
  // 3a: "my, is, go" reads "i, must, go".
  FakeLexicon::Rebuild('v', 6, "mentiin", {"go", 3, "mennä"});
  Sentence({"minun", "on", "mentävä"}, 5);
  T(1) = "my";
  T(3) = "is";
  TargetIndex = 4;
  ClassHistory = "9895";
  AnalyseFinnishComparison();
  EXPECT_EQ(Result(), "go");
  EXPECT_EQ(U(T(3)), "must");
  EXPECT_EQ(U(T(1)), "i");
  // A passive standing alone: "is" pending, the perfect; "tarvita" gives "we".
  SetUp();
  FakeLexicon::Rebuild('v', 6, "sanotiin", {"say", 3, "sanoa"});
  Sentence({"Sanotaan"}, 1);
  SourceTokenCount = 2;
  AnalyseFinnishPassive();
  EXPECT_EQ(U(PendingWord), "is");
  EXPECT_EQ(Tense.value(), 2);
  SetUp();
  FakeLexicon::Rebuild('v', 6, "tarvittiin", {"need", 3, "tarvita"});
  Sentence({"Tarvitaan", "apua", "nyt"}, 1);
  AnalyseFinnishPassive();
  EXPECT_EQ(Result(), "we need");
}

}  // namespace
}  // namespace parlento
