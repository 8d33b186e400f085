// Steps of the word loop seen in whole sentences.
#include <gtest/gtest.h>

#include "engine/procedures.h"
#include "engine/translate_api.h"
#include "fixture.h"

namespace parlento {
namespace {

class WordLoop : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState();
    ASSERT_EQ(LoadTranslationData(testing::MakeDataFolder("words")), "");
  }
  std::string Fi(const char* text) { return TranslateDocument(text, Direction::kFinnishToEnglish).text; }
  std::string En(const char* text) { return TranslateDocument(text, Direction::kEnglishToFinnish).text; }
};

TEST_F(WordLoop, TokenMarksAndSkippedTokens) {
  Fi("Kissa\205 juoksee.");
  EXPECT_EQ(T(2).get().str(), "\205 ");  // the ellipsis moves onto the separator
  EXPECT_EQ(Fi("Kissa \346\345 koira."), "The cat dog.");
  EXPECT_EQ(Fi("Kissa\\koira on."), "The cat\\koira is.");  // split at the backslash
  EXPECT_EQ(Fi("Ab\\cd on."), "Ab\\cd is.");            // too short to split: copied through
}

TEST_F(WordLoop, EnglishCodesAndFirstWord) {
  En("The cat is big.");
  // "is" is the placeholder of the copula, absorbed; "big" an adjective.
  EXPECT_EQ(ClassHistory.str(), "018805");
  // "Our" in the first slot is "Meidän", not the lower-case form of the list.
  EXPECT_EQ(En("Our cat."), "Kissamme.");  // the possessive suffix says whose
}

TEST_F(WordLoop, CapitalisedFinnishNamesInCases) {
  CaseEndingList = " ssa lla ";
  PrepositionList = " in  on  ";
  Fi("Kissa Virtasilla.");
  // The case's preposition waits as the pending word; the chain end puts it
  // in front. The handler's name reading cuts the ending's three letters.
  EXPECT_EQ(T(3).get().str(), "on Virtasi");
  // A capitalised word in -in after the sentence's first two words is read
  // as a genitive name by the analysis's last stage.
  // (The sixth stage makes a genitive word a noun, so the eighth gives the
  // slot no capital of the source word.)
  EXPECT_EQ(Fi("Iso kissa Virtasin."), "Big cat Virtas.");
  EXPECT_EQ(T(3).get().str(), "cat Virtas");  // joined to the noun before it
  EXPECT_EQ(GenitiveFlags(3).get().value(), 1);
}

}  // namespace
}  // namespace parlento
