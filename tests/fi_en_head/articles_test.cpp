/*
 * Checks which English article the engine chooses for a noun, from the word itself and from the
 * state around it, and how leading articles are cut from a slot. The tests lay out one small
 * sentence, change a few globals, call the procedure through a helper and compare the article's
 * text. All state is global and the procedures write to it, so a case that must not depend on the
 * one before lays the sentence out again.
 */
#include "fixture.h"

namespace parlento::test {
namespace {

// The current word "talon", found under "talo", at slot 3 after a noun.
void InflectedNoun() {
  ResetForFinnishSource();
  SetSource({"iso", " ", "talon"});
  SetTarget({"big", " ", "house"});
  SourceIndex = 3;
  TargetIndex = 3;
  CasedSourceWord = "talon";
  LookedUpForm = "talo";
  ClassHistory = "01";
}

// Must follow InflectedNoun, because the answer also depends on the slots and indexes set there.
std::string ArticleForWord(const char* phrase) {
  Text word = phrase;
  Text article;
  ChooseArticleForWord(word, article);
  return article.str();
}

TEST(ArticleForWord, IndefiniteByTheFirstLetterAndTheExceptions) {
  const struct {
    const char* word;
    // The empty text and a single blank are different answers: "two apples" gives "", "2 houses"
    // gives " ".
    const char* article;
  } cases[] = {
      {"house", "a"},    {"hour", "an"},      {"honest", "an"},     {"union", "a"},
      {"university", "a"}, {"umbrella", "an"}, {"useful idea", "an"}, {"house and car", "the"},
      {"two apples", ""}, {"in the house", ""}, {"quickly", ""},     {"the house", ""},
      {"one", ""},        {"some", ""},        {"2 houses", " "},
  };
  for (const auto& c : cases) {
    // Also puts IntroducedNouns back to "*", so no noun remembered from an earlier row can lose
    // its article.
    InflectedNoun();
    EXPECT_EQ(ArticleForWord(c.word), c.article) << c.word;
  }
}

TEST(ArticleForWord, ANounIsIntroducedOncePerTranslation) {
  InflectedNoun();
  EXPECT_EQ(ArticleForWord("house"), "a");
  // The list starts as "*" and gains the noun and a closing star, so each noun stands between two
  // stars.
  EXPECT_EQ(IntroducedNouns.str(), "*house*");
  EXPECT_EQ(ArticleForWord("house"), "");
  EXPECT_EQ(IntroducedNouns.str(), "*house*");
  IntroducedNouns = "*";  // what a new translation starts with
  EXPECT_EQ(ArticleForWord("house"), "a");
}

TEST(ArticleForWord, ContextDecides) {
  InflectedNoun();
  PluralSubject = 1;
  EXPECT_EQ(ArticleForWord("two"), "the");

  InflectedNoun();
  ClassHistory = "05";
  EXPECT_EQ(ArticleForWord("apple"), "an");
  EXPECT_EQ(IntroducedNouns.str(), "*");  // not remembered
  EXPECT_EQ(ArticleForWord("pear"), "a");

  InflectedNoun();
  S(3) = "Talon";
  EXPECT_EQ(ArticleForWord("house"), " ");

  InflectedNoun();
  S(3) = "talo";  // the dictionary form itself
  EXPECT_EQ(ArticleForWord("house"), "the");
  // The layout is kept from the call before, but the noun is a new one, so having asked about
  // "house" cannot change this answer.
  S(3) = "maata";  // the partitive of "maa"
  LookedUpForm = "maa";
  EXPECT_EQ(ArticleForWord("land"), "the");

  InflectedNoun();
  T(1) = "but";
  S(3) = "talo";
  EXPECT_EQ(ArticleForWord("house"), "a");
  // The call itself empties LookedUpForm here, so a caller that still needs the form must keep a
  // copy.
  EXPECT_EQ(LookedUpForm.str(), "");
}

std::string ArticleForSlot(const char* target) {
  T(3) = target;
  // A copy of TargetIndex, which the layout has set to 3, the slot just written.
  Num index = TargetIndex;
  Text article;
  ChooseArticleForSlot(index, article);
  return article.str();
}

TEST(ArticleForSlot, FirstMentionAndLaterMentions) {
  // "hour" stands in both halves on purpose: it gets "a" with FirstMention at 1 and "an" with it
  // at 0.
  const struct {
    int first_mention;
    const char* target;
    const char* article;
  } cases[] = {
      {1, "apple", "an"}, {1, "union", "a"},   {1, "use", "a"},          {1, "hour", "a"},
      {0, "hour", "an"},  {0, "honest", "an"}, {0, "honour guard", "an"}, {0, "euro", "a"},
      {0, "unit", "a"},   {0, "egg", "an"},    {0, "house", "a"},         {0, "five", ""},
      {0, "Helsinki", ""}, {0, "the house", ""},
  };
  for (const auto& c : cases) {
    InflectedNoun();
    FirstMention = c.first_mention;
    EXPECT_EQ(ArticleForSlot(c.target), c.article) << c.target << " " << c.first_mention;
  }
}

TEST(ArticleForSlot, ContextDecides) {
  InflectedNoun();
  PluralFlag = 1;
  EXPECT_EQ(ArticleForSlot("cash"), "");
  EXPECT_EQ(ArticleForSlot("house"), "the");

  InflectedNoun();
  // S(3) still holds "talon", so it is CasedSourceWord that counts here, while the ArticleForWord
  // test puts the dictionary form in S(3).
  CasedSourceWord = "talo";  // its dictionary form
  EXPECT_EQ(ArticleForSlot("house"), "the");

  InflectedNoun();
  LookedUpForm = "ystävyys"_cp;
  EXPECT_EQ(ArticleForSlot("friendship"), "the");

  InflectedNoun();
  ClassHistory = "03";
  T(1) = "went away";
  EXPECT_EQ(ArticleForSlot("house"), "");

  // The slot before, passed as a copy: the name rule counts, not the
  // current word's own rules.
  InflectedNoun();
  PreviousWordClass = 2;
  // 3 - 2 = 1, the slot of "big", as slot 2 holds the blank.
  Num before = TargetIndex - 2;
  Text article;
  ChooseArticleForSlot(before, article);
  EXPECT_EQ(article.str(), "");
}

// Removing "a" can uncover a "the" that goes too, but not the other way round: "a the house"
// becomes "house", "the a house" becomes "a house". The article must be a whole word, so "another"
// and "theatre" stay.
TEST(StripArticles, OnlyTheLeadingArticlesGo) {
  const struct {
    const char* before;
    const char* after;
  } cases[] = {
      {"a house", "house"},         {"an old man", "old man"},     {"The House", "House"},
      {"a the house", "house"},     {"the a house", "a house"},    {"another day", "another day"},
      {"house", "house"},           {"", ""},                      {"theatre ticket", "theatre ticket"},
      {"a cat and a dog", "cat and a dog"}, {"a formula for", "formula for"},
  };
  for (const auto& c : cases) {
    ResetForFinnishSource();
    T(3) = c.before;
    Num index = 3;
    StripArticles(index);
    EXPECT_EQ(Slot(3), c.after) << c.before;
  }
  Num outside = 2001;
  StripArticles(outside);  // a slot outside the array changes nothing
}

}  // namespace
}  // namespace parlento::test
