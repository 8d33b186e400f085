// The order of the step's look-up and analysis attempts: a word that no
// attempt finds passes every attempt its position and form allow, in the
// order of the rule list, and reaches the common tail unrecognised.
#include "tests/per_word/per_word_fixture.h"

#include "engine/procedures.h"

namespace parlento::testing {
namespace {

using Calls_ = std::vector<std::string>;

TEST_F(PerWordTest, AnUnknownFinnishWordPassesEveryAttemptInOrder) {
  Sentence({"talo", " ", "qwerty", " ", "foo", "."});
  ClassHistory = "";
  Prepare(3, 2);
  TranslateSourceWord();
  const Calls_ expected = {
      "TranslateEnglishNounGroup",      // the noun group: a blank follows
      "LookUpWord(0,\"\") qwerty",      // the plain look-up
      "TranslateFinnishSpecialWords",   // names and special words
      "AnalyseInflectedFinnishWord",    // the first analysis
      "LookUpMultiWordPhrase",          // phrases from the word on
      "LookUpWord(0,\"\") qwerty",      // the Finnish plain look-up
      "AnalyseInflectedFinnishWord",    // the catch-all analysis
      "ApplyFinnishWordSpecials",       // word-specific rules
      "ApplyFinnishIdioms",             // idioms
      "LookUpWord(0,\"\") qwerty",      // the late plain look-up
      "AnalyseInflectedFinnishWord",    // the last analysis
  };
  EXPECT_EQ(Calls(), expected);
  EXPECT_EQ(WordHandled.value(), 0);
  EXPECT_EQ(U(CurrentWord), "qwerty");
  EXPECT_EQ(SourceIndex.value(), 3);
}

TEST_F(PerWordTest, APluralVerbAfterHeTriesItsInfinitivesInOrder) {
  Sentence({"he", " ", "menevät", " ", "kotiin", "."});
  ClassHistory = "29";
  TargetTokens(1) = "they";
  PreviousWordClass = 29;
  Prepare(3, 2);
  TranslateSourceWord();
  const Calls_ expected = {
      "TranslateEnglishNounGroup",
      "LookUpWord(0,\"\") menevät",  // the form as it stands
      "LookUpWord(3,\"a\") menevät", // "he" before: the infinitive series
      "LookUpWord(4,\"ta\") menevät",
      "LookUpWord(4,\"taa\") menevät",
      "LookUpWord(4,\"la\") menevät",
      "LookUpWord(1,\"\") menevät",  // without its "t"
      "LookUpWord(0,\"\") menevät",  // the plain look-up
      "TranslateFinnishSpecialWords",
      "AnalyseInflectedFinnishWord",
      "LookUpMultiWordPhrase",
      "LookUpWord(0,\"\") menevät",  // the -vat form as it stands, second time
      "LookUpWord(0,\"\") menevät",  // the Finnish plain look-up
      "AnalyseInflectedFinnishWord",
      "ApplyFinnishWordSpecials",
      "ApplyFinnishIdioms",
      "LookUpWord(0,\"\") menevät kotiin",  // with the next word as one entry
      "LookUpWord(0,\"\") menevät",         // as it stands
      "LookUpWord(0,\"\") menevät kotiin",  // a plural subject: the pair again
      "LookUpWord(3,\"a\") menevät",        // the present
      "LookUpWord(1,\"\") menevät",         // the participle
      "AnalyseInflectedFinnishWord",        // the stem "mene"
      "LookUpWord(0,\"\") menevät",         // the late plain look-up
      "AnalyseInflectedFinnishWord",        // the last analysis
  };
  EXPECT_EQ(Calls(), expected);
  EXPECT_EQ(WordHandled.value(), 0);
}

TEST_F(PerWordTest, AnUnknownEnglishPastFormPassesEveryAttemptInOrder) {
  EnglishSource();
  Sentence({"they", " ", "played", " ", "football", "."});
  ClassHistory = "29";
  TargetTokens(1) = "he";
  Prepare(3, 2);
  TranslateSourceWord();
  const Calls_ expected = {
      "TranslateEnglishNounGroup",
      "TranslateEnglishWord",             // the main transfer
      "LookUpEnglishWord(:1) played",     // a form in -d: the noun sense
      "LookUpEnglishWord(:3) played",     // then the verb sense
      "LookUpWord(0,\"\") played",        // the plain look-up
      "LookUpWord(0,\"\") played",        // the English plain look-up
      "StripAffixesOfUnknownWord",
      "StripAffixesOfUnknownWord",
      "LookUpMultiWordPhrase",
      "LookUpWord(0,\"\") played football",  // a verb of two words
      "LookUpWord(0,\"\") played football",  // the pair as typed
      "TranslateEnglishPronoun",
      "ApplyFinnishIdioms",
      "LookUpWord(0,\"\") played",           // the late plain look-up
  };
  EXPECT_EQ(Calls(), expected);
  EXPECT_EQ(WordHandled.value(), 0);
}

TEST_F(PerWordTest, TheFirstAttemptThatFindsTheWordEndsTheStep) {
  Sentence({"talo", " ", "kissa", " ", "istuu"});
  Dict("kissa", "cat", 1);
  Prepare(3, 2);
  TranslateSourceWord();
  const Calls_ expected = {"TranslateEnglishNounGroup", "LookUpWord(0,\"\") kissa"};
  EXPECT_EQ(Calls(), expected);
  EXPECT_EQ(Target(), "cat");
  EXPECT_EQ(TargetIndex.value(), 3);
  EXPECT_EQ(WordDoneFlag.value(), 1);
}

TEST_F(PerWordTest, AVerbFoundUnderAnotherFormIsOfferedToThePhraseLookUpOnce) {
  // "meni" is found by the Finnish plain look-up as a verb under "mennä";
  // the rule jumps to the common tail, which offers it to the phrase
  // look-up, and the phrase look-up ends the step.
  Sentence({"hän", " ", "meni", " ", "ohi", "."});
  ClassHistory = "29";
  Prepare(3, 2);
  g_world.actions["LookUpMultiWordPhrase"] = [] {
    // From here on the word is found: the first look-up after the phrase
    // attempt (the Finnish plain look-up) gets it.
    g_world.dict["meni"] = Entry{"went", 3, "mennä"};
  };
  g_world.actions["LookUpPhraseFromFoundWord"] = [] {};
  TranslateSourceWord();
  ASSERT_GE(Calls().size(), 2u);
  EXPECT_EQ(Calls()[Calls().size() - 2], "LookUpWord(0,\"\") meni");
  EXPECT_EQ(Calls().back(), "LookUpPhraseFromFoundWord meni");
  EXPECT_EQ(WordHandled.value(), 1);
}

}  // namespace
}  // namespace parlento::testing
