// Representative rules of the step's attempts, run through the whole step
// with a small dictionary: what each writes into the target slots, the
// class history, the flags and the source index.
#include "tests/per_word/per_word_fixture.h"

#include "engine/procedures.h"

namespace parlento::testing {
namespace {

TEST_F(PerWordTest, ACopulaBeforeAVaParticipleBecomesMust) {
  // "se on tehtävä": "is" already written; "tehtävä" is found as "tehdä".
  Sentence({"se", " ", "on", " ", "tehtävä", "."});
  TargetTokens(1) = "it";
  TargetTokens(3) = "is";
  ClassHistory = "2995";
  Dict("tehdä", "do", 3);
  Prepare(5, 4);
  TranslateSourceWord();
  EXPECT_EQ(U(TargetTokens(3)), "must");
  EXPECT_EQ(U(ClassHistory), "2908");
  EXPECT_EQ(Target(), "do");
  EXPECT_EQ(TargetIndex.value(), 5);
  EXPECT_EQ(WordClass.value(), 8);

  // A hit of another class is taken back and leaves the copula alone.
  ResetAllState();
  InstallFakes();
  g_world = FakeWorld{};
  FinnishSource();
  Sentence({"se", " ", "on", " ", "tehtävä", "."});
  TargetTokens(3) = "is";
  ClassHistory = "2995";
  Dict("tehdä", "deed", 1);
  Prepare(5, 4);
  TranslateSourceWord();
  EXPECT_EQ(U(TargetTokens(3)), "is");
  EXPECT_EQ(U(ClassHistory), "2995");
}

TEST_F(PerWordTest, SomethingOrACopulaBeforeAnAvaParticiple) {
  struct Case {
    const char* before;    // the previous target word
    const char* copula;    // what its slot becomes ("" : unchanged)
    const char* verb;      // the word's own slot
  };
  const Case cases[] = {
      {"something", "something", "to read"},
      {"is", "have to ", "read"},
      {"were", "had to ", "read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    ResetAllState();
    g_world = FakeWorld{};
    Sentence({"talo", " ", "x", " ", "luettava", "."});
    TargetTokens(3) = c.before;
    ClassHistory = "0104";
    Dict("luettaa", "read", 3);
    Prepare(5, 4);
    TranslateSourceWord();
    EXPECT_EQ(U(TargetTokens(3)), c.copula);
    EXPECT_EQ(Target(), c.verb);
    EXPECT_EQ(WordClass.value(), 8);
  }
}

TEST_F(PerWordTest, OnBeforeATranslativeParticipleIsHasToBeAndAPastParticiple) {
  Sentence({"auto", " ", "on", " ", "korjattavaksi", "."});
  ClassHistory = "01";
  PreviousWordClass = 1;
  Dict("korjattaa", "repair", 3);
  Prepare(3, 2);
  TranslateSourceWord();
  EXPECT_EQ(Target(), "has to be repaired");  // the fake past form adds "ed"
  EXPECT_EQ(WordClass.value(), 8);
  EXPECT_EQ(Tense.value(), 0);
  EXPECT_EQ(SourceIndex.value(), 5);
}

TEST_F(PerWordTest, ATtavaParticipleRecastsTheSentencesCopula) {
  // "talo on nyt tarkastettava": "is" at slot 3, code "95" at character 3.
  const char* copulas[][2] = {{"is", "has to"}, {"are", "have to"}, {"was", "had to"}, {"been", ""}};
  for (auto& [copula, phrase] : copulas) {
    SCOPED_TRACE(copula);
    ResetAllState();
    g_world = FakeWorld{};
    Sentence({"talo", " ", "on", " ", "nyt", " ", "tarkastettava", "."});
    TargetTokens(3) = copula;
    TargetTokens(5) = "now";
    ClassHistory = "019504";
    PreviousWordClass = 4;
    Dict("tarkastaa", "inspect", 3);
    Prepare(7, 6);
    TranslateSourceWord();
    EXPECT_EQ(U(TargetTokens(3)), phrase);
    EXPECT_EQ(U(ClassHistory), "018804");
    EXPECT_EQ(Target(), "inspect");
    EXPECT_EQ(WordDoneFlag.value(), 1);
  }
  // Without a code "95" the participle goes on to the later rules.
  ResetAllState();
  g_world = FakeWorld{};
  Sentence({"talo", " ", "on", " ", "nyt", " ", "tarkastettava", "."});
  ClassHistory = "010104";
  PreviousWordClass = 4;
  Prepare(7, 6);
  TranslateSourceWord();
  EXPECT_EQ(U(ClassHistory), "010104");
}

TEST_F(PerWordTest, ThatBeforeANegatedAuxiliaryJoinsTheWordBefore) {
  EnglishSource();
  Sentence({"he", " ", "said", " ", "that", " ", "did", " ", "not", " ", "go", "."});
  TargetTokens(1) = "hän";
  TargetTokens(3) = "sanoi";
  ClassHistory = "2903";
  Dict("go", "mennä", 3);
  Prepare(5, 4);
  TranslateSourceWord();
  EXPECT_EQ(U(TargetTokens(3)), "sanoi ettei");
  EXPECT_EQ(Target(), "mennä");
  EXPECT_EQ(TargetIndex.value(), 5);
  EXPECT_EQ(Tense.value(), 2);
  EXPECT_EQ(SourceIndex.value(), 11);
}

TEST_F(PerWordTest, APluralVerbAfterHeFindsItsInfinitiveInTheSimplePast) {
  Sentence({"he", " ", "puhuivat", "."});
  TargetTokens(1) = "they";
  ClassHistory = "29";
  PreviousWordClass = 29;
  Dict("puhua", "speak", 3);
  Prepare(3, 2);
  TranslateSourceWord();
  EXPECT_EQ(Target(), "speak");
  EXPECT_EQ(WordClass.value(), 3);
  EXPECT_EQ(Tense.value(), 1);
}

TEST_F(PerWordTest, NumbersJoinedAcrossBlanksAndCaseEndings) {
  // "oleva 10 000": the participle is passed over, the groups are one number.
  Sentence({"oleva", " ", "10", " ", "000", " ", "euroa"});
  Prepare(1, 0);
  TranslateSourceWord();
  EXPECT_EQ(Target(), "10000");
  EXPECT_EQ(WordClass.value(), 5);
  EXPECT_EQ(SourceIndex.value(), 5);
  EXPECT_EQ(TargetIndex.value(), 1);

  // "2:s kerros": "2" and a blank slot; the next word is left to the driver.
  ResetAllState();
  g_world = FakeWorld{};
  Sentence({"2:s", " ", "kerros", "."});
  Prepare(1, 0);
  TranslateSourceWord();
  EXPECT_EQ(U(TargetTokens(1)), "2");
  EXPECT_EQ(U(TargetTokens(2)), " ");
  EXPECT_EQ(TargetIndex.value(), 2);
  EXPECT_EQ(U(ClassHistory), "88");
  EXPECT_EQ(WordHandled.value(), 0);
  EXPECT_EQ(SourceIndex.value(), 3);
  EXPECT_EQ(U(CurrentWord), "kerros");
}

TEST_F(PerWordTest, PostpositionsWithAndWithoutTheNextWord) {
  PostpositionList = " ennen jälkeen "_cp;
  Sentence({"ennen", " ", "kaikkea", "."});
  Dict("ennen kaikkea", "above all", 8);
  Prepare(1, 0);
  TranslateSourceWord();
  EXPECT_EQ(Target(), "above all");
  EXPECT_EQ(SourceIndex.value(), 3);

  ResetWordState();
  Sentence({"ennen", " ", "sotaa", "."});
  g_world.dict.clear();
  Dict("ennen", "before", 8);
  Prepare(1, 0);
  // The word is found by an earlier plain look-up unless the step reaches
  // the postposition rule first: make the earlier look-ups miss.
  g_world.actions["ApplyFinnishIdioms"] = [] { g_world.dict["ennen"] = Entry{"before", 8}; };
  g_world.dict.clear();
  TranslateSourceWord();
  EXPECT_EQ(Target(), "before");
  EXPECT_EQ(WordClass.value(), 81);
  EXPECT_EQ(SourceIndex.value(), 1);
}

TEST_F(PerWordTest, ThePopeMakesMessunTheMassInEveryLaterWord) {
  Sentence({"paavi", " ", "piti", "."});
  Prepare(1, 0);
  TranslateSourceWord();
  EXPECT_EQ(PopeMentioned.value(), 1);
  // A later translation: the per-translation and per-sentence state goes,
  // the pope stays.
  ResetTranslationState();
  ResetSentenceState();
  Sentence({"messun", " ", "aikana"});
  Prepare(1, 0);
  TranslateSourceWord();
  EXPECT_EQ(Target(), "mass");
  EXPECT_EQ(GenitiveFlags(1).get().value(), 1);
}

TEST_F(PerWordTest, ANumberBeforeAHyphenIsSplitOffAndOnlyThen) {
  EnglishSource();
  Sentence({"make", " ", "a", " ", "5-year", " ", "plan"});
  TargetTokens(1) = "tee";
  ClassHistory = "03";
  Prepare(3, 2);  // the article is dropped, "5-year" is the word
  TranslateSourceWord();
  EXPECT_EQ(U(TargetTokens(3)), "5");
  EXPECT_EQ(U(TargetTokens(4)), " ");
  EXPECT_EQ(U(ClassHistory), "0305");
  EXPECT_EQ(U(SourceTokens(5)), "year");
  EXPECT_EQ(U(CurrentWord), "year");

  // "x-ray" has no number before its hyphen, "house" no hyphen at all:
  // neither is split and the class history stays as it is.
  for (const char* word : {"x-ray", "house"}) {
    SCOPED_TRACE(word);
    ResetAllState();
    g_world = FakeWorld{};
    EnglishSource();
    Sentence({"the", " ", word, " ", "plan"});
    Prepare(3, 2);
    ClassHistory = "01";
    TranslateSourceWord();
    EXPECT_EQ(U(ClassHistory), "01");
    EXPECT_EQ(U(SourceTokens(3)), word);
  }
}

TEST_F(PerWordTest, AnUnknownWordKeepsTheSlotLayoutAndLeavesTheDriverItsWord) {
  // Nothing written and the index on an odd slot: a blank separator first.
  Sentence({"x", " ", "y", " ", "qwerty", " ", "foo"});
  Prepare(5, 3);
  TranslateSourceWord();
  EXPECT_EQ(TargetIndex.value(), 4);
  EXPECT_EQ(U(TargetTokens(4)), " ");
  EXPECT_EQ(WordHandled.value(), 0);
  EXPECT_EQ(U(CurrentWord), "qwerty");
  EXPECT_EQ(U(PendingWord), "");
}

TEST_F(PerWordTest, AOneWordSentenceIsLookedUpAsAVerb) {
  EnglishSource();
  Sentence({"Go", "!"});
  SourceTokenCount = 2;
  Dict("go", "mene", 3);
  // The earlier plain look-ups miss; the one-word rule finds it.
  g_world.dict.clear();
  g_world.actions["LookUpMultiWordPhrase"] = [] { g_world.dict["go"] = Entry{"mene", 3}; };
  Prepare(1, 0);
  TranslateSourceWord();
  EXPECT_EQ(Target(), "mene");
  EXPECT_EQ(PreferVerbSense.value(), 1);
  EXPECT_EQ(PreferNounSense.value(), 0);
}

TEST_F(PerWordTest, AQuestionOpeningWithACopulaRecastsTheFirstCode) {
  // "Is ... tehtävä ?": the first word's code becomes "08"; without the
  // question mark nothing changes.
  for (const char* last : {"?", "."}) {
    SCOPED_TRACE(last);
    ResetAllState();
    g_world = FakeWorld{};
    Sentence({"onko", " ", "se", " ", "tehtävä", last});
    SourceTokenCount = 6;
    TargetTokens(1) = "Is";
    TargetTokens(3) = "it";
    ClassHistory = "9529";
    PreviousWordClass = 29;
    Prepare(5, 4);
    TranslateSourceWord();
    EXPECT_EQ(U(Left(ClassHistory, 2)), std::string(last) == "?" ? "08" : "95");
  }
}

TEST_F(PerWordTest, WillBeforeAVerbIsPassedOver) {
  EnglishSource();
  Sentence({"so", " ", "they", " ", "will", " ", "go", "."});
  Prepare(5, 4);
  TranslateSourceWord();
  EXPECT_EQ(SourceIndex.value(), 7);
  // "the will" is the noun: it stays the word.
  ResetAllState();
  g_world = FakeWorld{};
  EnglishSource();
  Sentence({"so", " ", "the", " ", "will", " ", "said", "."});
  Prepare(5, 4);
  TranslateSourceWord();
  EXPECT_EQ(SourceIndex.value(), 5);
}

}  // namespace
}  // namespace parlento::testing
