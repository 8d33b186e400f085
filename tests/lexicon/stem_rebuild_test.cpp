// Rebuilding Finnish base forms by stem rules against a small dictionary.
#include <string>

#include "lexicon_fixture.h"

namespace parlento::testing {
namespace {

class StemTest : public LexiconTest {
 protected:
  // The built-in stem rules (no morphology file), then the dictionary.
  void Dictionary(const std::vector<std::pair<std::string, std::string>>& entries) {
    SetUpWordLists();
    FinnishDictionary(entries);
  }
  void Verb(const std::string& word, int row, int cut = 0, const std::string& ending = "") {
    CurrentWord = Text(W(word));
    Num r = row, c = cut;
    Text e = Text(W(ending));
    RebuildVerbBaseForm(r, c, e);
  }
  void Noun(const std::string& word, int row, int cut = 0, const std::string& ending = "") {
    CurrentWord = Text(W(word));
    Num r = row, c = cut;
    Text e = Text(W(ending));
    RebuildNounBaseForm(r, c, e);
  }
  std::string Current() { return cp1252::ToUtf8(CurrentWord.str()); }
};

TEST_F(StemTest, PastStemFindsTheInfinitive) {
  Dictionary({{"lukea", "read:3"}});
  Verb("luki", 2);
  EXPECT_GT(WordHandled.value(), 0);
  EXPECT_EQ(Target(1), "read");
  EXPECT_EQ(Tense.value(), 1);
  EXPECT_EQ(Current(), "luki");  // a verb hit leaves the word as it was
}

TEST_F(StemTest, ShortWordsAndBlanksInTheCutChangeNothing) {
  Dictionary({{"ab ", "x:3"}});
  Verb("a", 1);
  EXPECT_EQ(WordHandled.value(), 0);
  Verb("ab cd", 1, 3);
  EXPECT_EQ(WordHandled.value(), 0);
  EXPECT_EQ(Current(), "ab cd");
  Verb("ab cd", 1, 2);  // «ab » by the direct look-up
  EXPECT_EQ(Target(1), "x");
  EXPECT_EQ(Current(), "ab ");
}

TEST_F(StemTest, ShorterTailsAndEarlierRulesComeFirst) {
  Dictionary({{"kahi", "kahi-noun:1"}, {"kas", "kas-verb:3"}, {"tehi", "tehi-verb:3"}, {"tes", "tes-verb:3"}});
  VerbStemRules(1) = "/en#i/hen#s/";
  Verb("tehen", 1);  // «tehi» by the two-letter tail
  EXPECT_EQ(Target(1), "tehi-verb");
  Verb("kahen", 1);  // «kahi» is a noun: taken back; «kas» by the three-letter tail
  EXPECT_EQ(Target(2), "kas-verb");
  EXPECT_EQ(TargetIndex.value(), 2);
  EXPECT_EQ(Current(), "kahen");
}

TEST_F(StemTest, RulesOfOneTailAreTriedInRowOrder) {
  Dictionary({{"sanoa", "say:3"}});
  VerbStemRules(2) = "/oi#ota/oi#oa/";
  Verb("sanoi", 2);
  EXPECT_EQ(Target(1), "say");
}

// Every rule of a tail is tried in turn, past the rules of other tails
// between them, until one finds the word; a tail holding "#" is looked for
// in the rule text itself.
TEST_F(StemTest, EveryRuleOfATailIsTriedInTurn) {
  Dictionary({{"sanoa", "say:3"}, {"sax", "sax-verb:3"}});
  struct Case {
    const char* rules;
    const char* word;
    const char* target;  // "": nothing found
  };
  const Case cases[] = {
      {"/oi#ota/ai#oa/oi#ote/ki#oa/oi#oa/", "sanoi", "say"},  // the third rule of "oi"
      {"/oi#ota/ai#oa/oi#ote/", "sanoi", ""},
      {"/#i#x/", "sa#i", "sax-verb"},  // «sa» and the replacement of "/#i#"
  };
  for (const Case& c : cases) {
    VerbStemRules(2) = c.rules;
    TargetIndex = 0;
    Verb(c.word, 2);
    SCOPED_TRACE(c.rules);
    if (*c.target == '\0') {
      EXPECT_EQ(WordHandled.value(), 0);
    } else {
      ASSERT_GT(WordHandled.value(), 0);
      EXPECT_EQ(Target(1), c.target);
    }
    EXPECT_EQ(Current(), c.word);
  }
}

// The tails of a row are indexed once and kept while the row's text stays;
// a new text, of the same length too, is indexed again.
TEST_F(StemTest, ChangedRowTextIsReadAgain) {
  Dictionary({{"sanoa", "say:3"}, {"sanka", "sanka-verb:3"}, {"saneta", "saneta-verb:3"}});
  struct Case {
    const char* rules;
    const char* target;
  };
  const Case cases[] = {
      {"/oi#oa/", "say"},
      {"/oi#ka/", "sanka-verb"},  // same length, another replacement
      {"/oi#oa/", "say"},         // the first text again
      {"/noi#neta/", "saneta-verb"},
      {"/xx#yy/", ""},            // no tail of the word
  };
  int slot = 0;
  for (const Case& c : cases) {
    VerbStemRules(2) = c.rules;
    Verb("sanoi", 2);
    if (*c.target == '\0') {
      EXPECT_EQ(WordHandled.value(), 0) << c.rules;
      continue;
    }
    ASSERT_GT(WordHandled.value(), 0) << c.rules;
    EXPECT_EQ(Target(++slot), c.target) << c.rules;
  }
}

TEST_F(StemTest, WholeWordTailAndUnclosedRule) {
  Dictionary({{"nata", "nata-verb:3"}, {"lu", "lu-verb:3"}});
  Verb("taa", 1);  // the built-in "/taa#nata": the replacement alone
  EXPECT_EQ(Target(1), "nata-verb");
  VerbStemRules(2) = "/ki#kea";  // no "/" after it: the stem alone
  Verb("luki", 2);
  EXPECT_EQ(Target(2), "lu-verb");
}

TEST_F(StemTest, RowSevenMakesOnlyTheCutAndTheDirectLookUp) {
  Dictionary({{"kan", "kan-verb:3"}, {"sanoisi", "would say:3"}});
  Verb("sanoisivat", 7, 3);  // «sanoisi» directly
  EXPECT_EQ(Target(1), "would say");
  Verb("kanoisivat", 7, 3);  // «kanoisi»: no rule is searched, «kan» is never tried
  EXPECT_EQ(WordHandled.value(), 0);
  EXPECT_EQ(TargetIndex.value(), 1);
}

TEST_F(StemTest, FixedVerbForms) {
  Dictionary({{"sanoa", "say:3"}});
  Verb("hoidi", 2);
  EXPECT_EQ(Target(1), "take care of");
  EXPECT_EQ(WordClass.value(), 3);
  Verb("hoidi", 1);
  EXPECT_EQ(WordHandled.value(), 0);
  Verb("lykkäisi", 3);
  EXPECT_EQ(Target(2), "postpone");
  EXPECT_EQ(PendingWord.str(), "would");
  Verb("sanottu", 4);
  EXPECT_EQ(Target(3), "say");
  EXPECT_EQ(Tense.value(), 3);
}

TEST_F(StemTest, VerbRowEffects) {
  struct Case {
    int row;
    const char* before;  // the target word two slots before the new one
    int plural_verb;
    const char* before_after;
    int tense;
    const char* pending;
    int plural_verb_after;
  } cases[] = {
      {1, "no", 0, "doesn't", 0, "", 0},  {1, "no", 1, "don't", 0, "", 1},   {2, "he", 0, "he", 1, "", 0},
      {3, "he", 0, "he", 0, "would", 0},  {4, "he", 0, "he", 2, "", 0},      {5, "are", 0, "have", 2, "", 0},
      {6, "they", 1, "they", 2, "were", 1}, {6, "She", 1, "She", 2, "was", 0},
  };
  Dictionary({{"mena", "go:3"}});
  for (const auto& c : cases) {
    ResetWordState();
    PluralVerbFlag = c.plural_verb;
    VerbStemRules(c.row) = "/xi#a/";
    T(1) = Text(c.before);
    TargetIndex = 2;
    Verb("menxi", c.row);
    EXPECT_EQ(Target(3), "go") << c.row;
    EXPECT_EQ(Target(1), c.before_after) << c.row;
    EXPECT_EQ(Tense.value(), c.tense) << c.row;
    EXPECT_EQ(PendingWord.str(), c.pending) << c.row;
    EXPECT_EQ(PluralVerbFlag.value(), c.plural_verb_after) << c.row;
  }
  // Found directly: no row effect.
  ResetWordState();
  Verb("mena", 2);
  EXPECT_EQ(Tense.value(), 0);
}

TEST_F(StemTest, NounTailAsLongAsTheWord) {
  Dictionary({{"työ", "work:1"}, {"yö", "night:1"}});
  Noun("työhön", 8);
  EXPECT_EQ(Target(1), "work");
  EXPECT_EQ(PendingWord.str(), "to");
  EXPECT_EQ(Current(), "työ");  // the rebuilt base form
  Noun("yöhön", 8);  // «yöhönyö»: nothing
  EXPECT_EQ(WordHandled.value(), 0);
  EXPECT_EQ(Current(), "yöhön");
}

TEST_F(StemTest, CapitalisedWordRefusesAnAdjectiveLaterInTheSentence) {
  Dictionary({{"kauni", "beautiful:5"}});
  NounStemRules(5) = "/ia#i/";
  Sentence({"Kaunia"}, 1);
  Noun("kaunia", 5);
  EXPECT_EQ(Target(1), "beautiful");  // TargetIndex 1: accepted
  TargetIndex = 4;
  Noun("kaunia", 5);
  EXPECT_EQ(WordHandled.value(), 0);
  EXPECT_EQ(TargetIndex.value(), 4);
  Sentence({"kaunia"}, 1);
  Noun("kaunia", 5);
  EXPECT_EQ(Target(5), "beautiful");
}

TEST_F(StemTest, NounRowEffectsAndFixedForms) {
  Dictionary({{"talo", "house:1"}, {"katu", "street:1"}});
  NounStemRules(2) = "/ujen#u/";
  PreviousWordClass = 1;
  PluralSubject = 1;
  Noun("katujen", 2);
  EXPECT_EQ(Target(1), "street");
  EXPECT_EQ(gen(1).get().value(), 1);
  EXPECT_EQ(PluralFlag.value(), 1);
  EXPECT_EQ(SubjectPossessive.str(), "their");

  ResetWordState();
  Noun("talot", 3);  // a nominative plural: the word less its "t"
  EXPECT_EQ(Target(2), "house");
  EXPECT_EQ(PluralFlag.value(), 1);

  ResetWordState();
  Noun("asui", 1);
  EXPECT_EQ(Target(3), "clothing");
  EXPECT_EQ(WordClass.value(), 2);

  ResetWordState();
  Noun("katuxyz", 6);
  EXPECT_EQ(WordHandled.value(), 0);
  EXPECT_EQ(Current(), "katuxyz");
}

}  // namespace
}  // namespace parlento::testing
