// The finishing steps and the stage at the edges of the token arrays: every
// read or write outside them is a failed statement, never a crash, and the
// name loop ends at the end of the array.
#include "fixture.h"

namespace parlento::test {
namespace {

TEST(Edges, EveryProcedureRunsAtTheEndsOfTheArrays) {
  const int positions[] = {0, 1, 3, 1997, 1999, 2000};
  for (int ti : positions) {
    for (int si : positions) {
      ResetForFinnishSource();
      for (int i = 1; i <= 2000; i += 2) {
        S(i) = "Nimi";
        S(i + 1) = " ";
      }
      SourceTokenCount = 2000;
      T(ti) = "in the house";
      ClassHistory = "0103";
      CasedSourceWord = "Nimi";
      LookedUpForm = "Nimi";
      WordClass = 1;
      TargetIndex = ti;
      SourceIndex = si;
      ApplySourceCapitalisation();
      AssembleProperNamePhrase();
      TargetIndex = ti;
      SourceIndex = si;
      StripArticleAndToBe();
      TargetIndex = ti;
      FinishPrepositionalNoun(WordDoneFlag);
      TargetIndex = ti;
      Text word = "house";
      Text article;
      ChooseArticleForWord(word, article);
      Num index = TargetIndex;
      ChooseArticleForSlot(index, article);
      StripArticles(index);
      TargetIndex = ti;
      SourceIndex = si;
      ApplyFiEnRulesStage01();
    }
  }
  SUCCEED();
}

TEST(Edges, NameRunToTheEndOfTheSentenceArray) {
  // Every word capitalised and unknown: the run takes them all and stops
  // at the end of the array.
  ResetForFinnishSource();
  for (int i = 1; i <= 1999; i += 2) {
    S(i) = "Nimi";
    S(i + 1) = " ";
  }
  T(1) = "Nimi";
  CasedSourceWord = "Nimi";
  LookedUpForm = "Nimi";
  WordClass = 2;
  SourceIndex = 1;
  TargetIndex = 1;
  AssembleProperNamePhrase();
  EXPECT_EQ(TargetIndex.value(), 1);
  EXPECT_GE(SourceIndex.value(), 1997);
}

}  // namespace
}  // namespace parlento::test
