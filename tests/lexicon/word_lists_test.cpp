// The word lists of the translation direction and the built-in name and
// phrase lists.
#include <string>

#include "lexicon_fixture.h"

namespace parlento::testing {
namespace {

// Checks the global word lists that SetUpWordLists builds for a translation direction, and the
// look-ups made in them. Each test sets ModeString through Direction, which runs SetUpWordLists at
// once, and then asks InList, InStarList or Contains, or compares positions found by InStr. The
// lists are shared state, so a check reads what the last Direction call left and must stand after
// it.
class WordListTest : public LexiconTest {
 protected:
  void Direction(const char* mode) {
    ModeString = mode;
    SetUpWordLists();
  }
};

TEST_F(WordListTest, ListsFollowTheDirectionOfTheLastCall) {
  Direction("KALVIO_SE");
  EXPECT_EQ(ListsDirection.str(), "SE");
  EXPECT_FALSE(Contains(PunctuationChars, "'").is_true());
  EXPECT_TRUE(InList("extremely", ModifierWords).is_true());
  Direction("KALVIO_ES");
  EXPECT_EQ(ListsDirection.str(), "ES");
  // The escapes are single cp1252 bytes: 94 and 93 are the curly double quotes, A0 is the no-break
  // space.
  for (const char* c : {"'", "-", "<", ">", "\x94", "\xA0", "\x93", "\""}) {
    EXPECT_TRUE(Contains(PunctuationChars, c).is_true()) << c;
  }
  EXPECT_TRUE(InList("liian", ModifierWords).is_true());
  EXPECT_TRUE(InList("christmas", CalendarWords).is_true());
}

TEST_F(WordListTest, NumberWordsByDirection) {
  struct Case {
    const char* mode;
    const char* word;
    bool number;
  } cases[] = {
      {"KALVIO_SE", "forty", true},     {"KALVIO_ES", "forty", false},  {"KALVIO_SE", "fourty", true},
      {"KALVIO_ES", "fourty", true},    {"KALVIO_ES", "yksi", true},    {"KALVIO_ES", "kymmenen", true},
      {"KALVIO_SE", "yksi", false},     {"KALVIO_SE", "hundreds", true}, {"KALVIO_ES", "half", true},
      {"KALVIO_ES", "", true},  // two blanks between "half" and "yksi": the empty word
  };
  // Direction runs again for each row, so the rows may switch direction in any order.
  for (const auto& c : cases) {
    Direction(c.mode);
    EXPECT_EQ(InList(c.word, NumberWords).is_true(), c.number) << c.mode << " " << c.word;
  }
}

TEST_F(WordListTest, CaseEndingsPairWithPrepositionsByPosition) {
  Direction("KALVIO_ES");
  // An ending and its preposition start at the same position in the two lists, so one blank more
  // or less in either list would shift the pairs after it.
  EXPECT_EQ(Len(CaseEndingList).value(), 92);
  EXPECT_EQ(Len(PrepositionList).value(), 92);
  Num p = InStr(CaseEndingList, " lla ");
  EXPECT_EQ(p.value(), 22);  // the blank before «lla» at 23
  EXPECT_EQ(Mid(PrepositionList, p + 1, 2).str(), "on");
  Direction("KALVIO_SE");
  EXPECT_EQ(Len(CaseEndingList).value(), 94);
  EXPECT_EQ(Mid(PrepositionList, InStr(CaseEndingList, " ssa ") + 1, 2).str(), "in");
  // The search text has no leading blank here, so the result is already the start of the ending
  // and no 1 is added.
  EXPECT_EQ(Mid(PrepositionList, InStr(40, CaseEndingList, "ssa"), 4).str(), "into");
}

TEST_F(WordListTest, TitlesHoldTheSoftHyphen) {
  Direction("KALVIO_SE");
  // The hex escape ends before the "l", which is no hex digit, so the literal needs no split
  // there.
  EXPECT_TRUE(InList("eversti\xADluutnantti", TitleList).is_true());
  EXPECT_TRUE(InList("kapiteeni", TitleList).is_true());
  EXPECT_TRUE(InList(W("pääministeri"), TitleList).is_true());
}

TEST_F(WordListTest, NameListsAreLowerCaseAndWholeWords) {
  Direction("KALVIO_SE");
  const Text* lists[] = {&FinnishMaleNames, &FinnishFemaleNames, &EnglishFemaleNames, &EnglishMaleNames};
  for (const Text* list : lists) {
    const std::string& s = list->str();
    // Stops the test on an empty list, where front, back and size - 2 would not be valid.
    ASSERT_GT(s.size(), 2u);
    EXPECT_EQ(s, LCase(*list).str());
    EXPECT_EQ(s.front(), ' ');
    EXPECT_EQ(s.back(), ' ');
    // The last name is found like any other.
    std::string last = s.substr(s.find_last_of(' ', s.size() - 2) + 1);
    // The substring still ends in the list's closing blank. In " a bc " the search starts at 4,
    // finds the blank at 2 and leaves "bc ", which becomes "bc" here.
    last.pop_back();
    EXPECT_TRUE(InList(last, *list).is_true()) << last;
  }
  EXPECT_TRUE(InList("pope", FinnishMaleNames).is_true());
  EXPECT_TRUE(InList("mother", FinnishFemaleNames).is_true());
  EXPECT_TRUE(InList("aino", FinnishFemaleNames).is_true());
  EXPECT_FALSE(InList("Aino", FinnishFemaleNames).is_true());
  EXPECT_TRUE(InList(W("väinö"), FinnishMaleNames).is_true());
  EXPECT_TRUE(InList("margaret", EnglishFemaleNames).is_true());
  EXPECT_TRUE(InList("william", EnglishMaleNames).is_true());
  // Everyday words are no names: "may" stays a verb, "toivo" (hope) a noun.
  for (const char* word : {"may", "june", "hope", "grace", "mark", "bill", "will"}) {
    EXPECT_FALSE(InList(word, EnglishFemaleNames).is_true() || InList(word, EnglishMaleNames).is_true()) << word;
  }
  for (const char* word : {"toivo", "onni", "veli", "satu", "tuuli", "kallio", "purra"}) {
    EXPECT_FALSE(InList(word, FinnishFemaleNames).is_true() || InList(word, FinnishMaleNames).is_true()) << word;
  }
}

TEST_F(WordListTest, PhraseListsMatchWholeEntries) {
  Direction("KALVIO_SE");
  struct Case {
    const char* phrase;
    bool postposition;
    bool preposition;
  } cases[] = {
      {"at the end of", true, true},
      {"at the end of the day", false, false},
      {"in fear of", true, false},
      {"in the ongoing", false, true},
      {"in the area between", true, false},
      {"as  a result of", true, false},
      {"as a result of", true, false},
      {"in favour of", false, true},
  };
  // The two expectations are independent: "at the end of" stands in both lists, "in fear of" only
  // in the first.
  for (const auto& c : cases) {
    EXPECT_EQ(InStarList(c.phrase, PostpositionPhrases).is_true(), c.postposition) << c.phrase;
    EXPECT_EQ(InStarList(c.phrase, PrepositionPhrases).is_true(), c.preposition) << c.phrase;
  }
}

}  // namespace
}  // namespace parlento::testing
