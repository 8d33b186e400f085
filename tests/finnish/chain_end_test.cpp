// The Finnish-to-English chain end and the chain head's helpers: verbal
// nouns in -minen, adessive possession with "have", the article memory.
#include <gtest/gtest.h>

#include "core/text_finnish.h"
#include "rules_fi_en/chain_end/chain_end.h"

namespace parlento {
namespace {

int g_capitalised = 0;
void FakeCapitalise() { ++g_capitalised; }
void FakeS() { T(TargetIndex) = T(TargetIndex) + "s"; }
void FakePast() { T(TargetIndex) = T(TargetIndex) + "ed"; }

class ChainEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState();
    saved_ = g_chain_end_calls;
    g_chain_end_calls = {&FakeCapitalise, &FakeS, &FakePast};
    g_capitalised = 0;
  }
  void TearDown() override { g_chain_end_calls = saved_; }
  // The current word at target slot `ti` (source slot `ti`), after the codes
  // of the words before it.
  void Word(int ti, const std::string& target, int word_class, const std::string& history = "") {
    TargetIndex = ti;
    SourceIndex = ti;
    TargetTokens.items()[ti] = target;
    WordClass = word_class;
    ClassHistory = history;
  }
  std::string Tgt(int i) { return Text(T(i)).str(); }
  std::string Tag(int i) { return tag(i).str(); }
  ChainEndCalls saved_;
};

TEST_F(ChainEndTest, ClassCodeAppended) {
  struct Case {
    int word_class;
    const char* code;
  } cases[] = {{2, "01"}, {0, "00"}, {5, "05"}, {29, "29"}, {95, "95"}, {3, "03"}};
  for (const Case& c : cases) {
    ResetAllState();
    Word(1, "house", c.word_class);
    ApplyFiEnChainEnd();
    EXPECT_EQ(ClassHistory.str(), c.code) << c.word_class;
  }
}

TEST_F(ChainEndTest, Numerals) {
  struct Case {
    const char* target;
    const char* history;
    const char* tag;
  } cases[] = {
      {"25", "05", "Nu"},
      {"10-12", "05", "  "},
      {"5 years old", "01", "  "},  // an age: finished as a plain word
      {"0", "01", "  "},
  };
  for (const Case& c : cases) {
    ResetAllState();
    Word(1, c.target, 1);
    ApplyFiEnChainEnd();
    EXPECT_EQ(ClassHistory.str(), c.history) << c.target;
    EXPECT_EQ(Tag(1), c.tag) << c.target;
  }
}

TEST_F(ChainEndTest, PendingWordAndArticle) {
  struct Case {
    const char* target;
    const char* pending;
    int word_class;
    const char* result;
  } cases[] = {
      {"house", "in", 1, "in the house"},
      {"Helsinki", "in", 2, "in Helsinki"},
      {"come", "was", 3, "was come"},
      {"house", "would be", 1, "would be house"},
      {"house", "his", 1, "his house"},
  };
  for (const Case& c : cases) {
    ResetAllState();
    Word(3, c.target, c.word_class, "03");
    TargetTokens.items()[1] = "saw";
    PendingWord = c.pending;
    ApplyFiEnChainEnd();
    EXPECT_EQ(Tgt(3), c.result);
    EXPECT_EQ(Tag(3), "pr");
  }
  // A genitive with a pending word keeps the tag "g1".
  ResetAllState();
  Word(1, "house", 1);
  PendingWord = "in";
  GenitiveFlags.items()[1] = 1;
  ApplyFiEnChainEnd();
  EXPECT_EQ(Tag(1), "g1");
}

TEST_F(ChainEndTest, NounAfterAnAbsorbedSlot) {
  Word(3, "house", 2, "88");
  SourceTokens.items()[3] = "talossa";
  PendingWord = "in";
  ApplyFiEnChainEnd();
  EXPECT_EQ(Tgt(3), "in the house");
  EXPECT_EQ(ClassHistory.str(), "8801");
  EXPECT_EQ(g_capitalised, 1);
}

TEST_F(ChainEndTest, MergesIntoThePreviousSlot) {
  // "Virtasen autossa": "in Virtanen's car", no code appended, slot 1 coded 01.
  Word(3, "car", 1, "0301");
  TargetTokens.items()[1] = "Virtanen";
  TargetTags = Text(std::string(2000, ' '));
  SetTag(1, "g1");
  PendingWord = "in";
  ApplyFiEnChainEnd();
  EXPECT_EQ(TargetIndex.value(), 1);
  EXPECT_EQ(Tgt(1), "in Virtanen's car");
  EXPECT_EQ(ClassHistory.str(), "0101");
  // "tunti kohden": "per hour".
  ResetAllState();
  Word(3, "towards", 1, "0101");
  TargetTokens.items()[1] = "hour";
  TypedSourceWord = "kohden";
  ApplyFiEnChainEnd();
  EXPECT_EQ(Tgt(1), "per hour");
  EXPECT_EQ(TargetIndex.value(), 1);
  EXPECT_EQ(ClassHistory.str(), "0101");
  // A repeated preposition: "in the house" + "in his" pending.
  ResetAllState();
  Word(3, "garden", 1, "0101");
  TargetTokens.items()[1] = "in the house";
  TargetTokens.items()[2] = " ";
  PendingWord = "in his";
  ApplyFiEnChainEnd();
  EXPECT_EQ(Tgt(1), "in his house garden");
  EXPECT_EQ(TargetIndex.value(), 1);
}

TEST_F(ChainEndTest, PastAndPlural) {
  Word(3, "build", 3, "29");
  Tense = 1;
  PluralFlag = 1;
  ApplyFiEnChainEnd();
  EXPECT_EQ(Tgt(3), "buildsed");  // the fakes only record the calls
  EXPECT_EQ(Tag(3), "pt");
  ResetAllState();
  Word(3, "left without", 3, "29");
  ApplyFiEnChainEnd();
  EXPECT_EQ(ClassHistory.str(), "2903");
  EXPECT_EQ(Tag(3), "pp");
  // "he" while the subject's possessive is "her".
  ResetAllState();
  Word(1, "He", 29);
  SubjectPossessive = "her";
  ApplyFiEnChainEnd();
  EXPECT_EQ(Tgt(1), "she");
}

// ---- The article before the previous word ----

TEST_F(ChainEndTest, ArticleMemoryAcrossSentences) {
  // "näin talon" -- "saw a house"; the same base form later: "the house".
  auto previous_noun = [&](const char* english, const char* form) {
    ResetSentenceState();
    TargetIndex = 5;
    TargetTokens.items()[3] = english;
    TargetTokens.items()[1] = "saw";
    ClassHistory = "030301";
    WordClass = 3;
    PreviousLookedUpForm = form;
    InsertEnglishArticle();
    return Tgt(3);
  };
  EXPECT_EQ(previous_noun("house", "talo"), "a house");
  EXPECT_EQ(previous_noun("apple", "omena"), "an apple");
  EXPECT_EQ(previous_noun("house", "talo"), "the house");
  // A plural does not introduce the form: singular later still gets "a".
  ResetSentenceState();
  TargetIndex = 5;
  TargetTokens.items()[3] = "cars";
  ClassHistory = "030301";
  WordClass = 1;
  PluralFlag = 1;
  PreviousLookedUpForm = "auto";
  InsertEnglishArticle();
  EXPECT_EQ(Tgt(3), "the cars");
  PluralFlag = 0;
  EXPECT_EQ(previous_noun("car", "auto"), "a car");
}

TEST_F(ChainEndTest, IndefiniteArticleExceptions) {
  struct Case {
    const char* word;
    const char* result;
  } cases[] = {{"hour", "an hour"},         {"honest", "an honest"}, {"union", "a union"},
               {"university", "a university"}, {"euro", "a euro"},   {"Helsinki", "Helsinki"}};
  for (const Case& c : cases) {
    ResetAllState();
    TargetIndex = 5;
    TargetTokens.items()[3] = c.word;
    ClassHistory = "030301";
    WordClass = 3;
    PreviousLookedUpForm = c.word;
    InsertEnglishArticle();
    EXPECT_EQ(Tgt(3), c.result);
  }
  // An adjective followed by a verb: no article.
  ResetAllState();
  TargetIndex = 5;
  TargetTokens.items()[3] = "big";
  ClassHistory = "030305";
  WordClass = 3;
  InsertEnglishArticle();
  EXPECT_EQ(Tgt(3), "big");
  // After an absorbed slot only a be/have/modal form before it lets the article in.
  for (const char* before : {"is", "saw"}) {
    ResetAllState();
    TargetIndex = 7;
    TargetTokens.items()[3] = before;
    TargetTokens.items()[5] = "house";
    ClassHistory = "03958801";
    WordClass = 1;
    PreviousLookedUpForm = "talo";
    InsertEnglishArticle();
    EXPECT_EQ(Tgt(5), std::string(before) == "is" ? "a house" : "house");
  }
}

// ---- Adessive possession ----

TEST_F(ChainEndTest, AdessiveWithOlla) {
  // "talolla on" with the gloss "at the house" -- "the house has".
  Word(1, "at the house", 9);
  SourceTokens.items()[3] = "on";
  Num done = 0;
  RewriteAdessiveClauseAsHave(done);
  EXPECT_EQ(Tgt(1), "the house has");
  EXPECT_EQ(done.value(), 1);
  EXPECT_EQ(ClassHistory.str(), "88");
  EXPECT_EQ(SourceIndex.value(), 3);
  EXPECT_EQ(PendingWord.str(), "");
  // A noun with "on" pending, then "ei ole" -- "house does not have".
  ResetAllState();
  Word(1, "house", 1);
  PendingWord = "on";
  SourceTokens.items()[3] = "ei ole";
  RewriteAdessiveClauseAsHave(done);
  EXPECT_EQ(Tgt(1), "house does not have");
  EXPECT_EQ(done.value(), 1);
  // No olla after it: the preposition waits, the slot keeps the bare noun.
  ResetAllState();
  Word(1, "at the house", 9);
  SourceTokens.items()[3] = "ja";
  RewriteAdessiveClauseAsHave(done);
  EXPECT_EQ(Tgt(1), "house");
  EXPECT_EQ(PendingWord.str(), "at");
  EXPECT_EQ(done.value(), 0);
  EXPECT_EQ(ClassHistory.str(), "");
}

// ---- Verbal nouns in -minen ----

TEST_F(ChainEndTest, VerbalNounJoinsTheGenitiveBeforeIt) {
  // "talon rakentaminen" -- "building a house".
  Word(3, "building", 1, "0101");
  TargetTokens.items()[1] = "house";
  TargetTags = Text(std::string(2000, ' '));
  SetTag(1, "g1");
  CasedSourceWord = "rakentaminen";
  Num done = 0;
  TranslateVerbalNounMinen(done);
  EXPECT_EQ(done.value(), 1);
  EXPECT_EQ(Tgt(1), "building a house");
  EXPECT_EQ(TargetIndex.value(), 1);
  EXPECT_EQ(code(1).str(), "88");
  // "ihminen" is no verbal noun.
  ResetAllState();
  Word(3, "human", 1, "0101");
  TargetTokens.items()[1] = "house";
  TargetTags = Text(std::string(2000, ' '));
  SetTag(1, "g1");
  CasedSourceWord = "ihminen";
  done = 0;
  TranslateVerbalNounMinen(done);
  EXPECT_EQ(done.value(), 1);  // not "human a house": only the plain genitive join
  EXPECT_EQ(Tgt(1), "the human house");
}

TEST_F(ChainEndTest, VerbalNounWithPendingWord) {
  // "-miseen" with "to" pending and no genitive: only "for" is set.
  Word(3, "building", 1, "0101");
  TypedSourceWord = "rakentamiseen";
  PendingWord = "to";
  Num done = 0;
  TranslateVerbalNounMinen(done);
  EXPECT_EQ(done.value(), 0);
  EXPECT_EQ(PendingWord.str(), "for");
  EXPECT_EQ(TargetIndex.value(), 3);
  // Rule 8: second word of the sentence vs later.
  for (int ti : {3, 5}) {
    ResetAllState();
    Word(ti, "building", 1, ti == 3 ? "01" : "0101");
    TargetTokens.items()[ti - 2] = "house";
    TargetTags = Text(std::string(2000, ' '));
    SetTag(ti - 2, "g1");
    PendingWord = "in";
    done = 0;
    TranslateVerbalNounMinen(done);
    EXPECT_EQ(done.value(), 1);
    EXPECT_EQ(Tgt(ti - 2), ti == 3 ? "in the building of the house" : "in building  the  house");
  }
}

}  // namespace
}  // namespace parlento
