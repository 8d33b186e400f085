// The post-edit of English and Finnish sentences: the clean-up, the order
// of the rows, the guard forms and the final corrections.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/post_edit.h"
#include "engine/procedures.h"

namespace parlento {
namespace {

// Runs the English post-edit on `sentence`, whose last source token is `last`
// and whose source sentence is `source`.
std::string English(const char* sentence, const char* last = ".", const char* source = "") {
  ResetAllState();
  SourceTokenCount = 2;
  S(2) = last;
  SourceSentences.Allocate(4);
  SentenceIndex = 1;
  SourceSentences(1) = source;
  SentenceResult = sentence;
  FinaliseOutputSentence();
  return SentenceResult.str();
}

std::string Finnish(const char* sentence) {
  ResetAllState();
  SentenceResult = sentence;
  CorrectFinnishOutput();
  return SentenceResult.str();
}

struct Case {
  const char* in;
  const char* last;
  const char* want;
};

TEST(EnglishPostEdit, CleanUpAndSentenceTests) {
  const Case cases[] = {
      {" hello  world, ", ",", "Hello world."},
      {".", ",", "-"},
      {".", ".", "-."},
      {"", ".", "."},
      {",", ",", "-"},
      {"cats and dogs and", ".", "Cats and dogs."},
      {"cats and. dogs and.", ",", "Cats. dogs."},
      {"he saw the", ".", "He saw."},
      {"he saw the.", ".", "He saw."},
      {"\"hello there\"", ",", "\"hello there\""},
      {"a\r\nb", ",", "Ab"},
      {"the cut was deep", ",", "The cut was deep"},
      {"the doctor cut it", ".", "The doctor operation it."},
      {"it dropped here", ",", "It dropped here"},
      {"the income dropped by half", ",", "The income calculated by half"},
      {"a\333b\333c", ",", "A-b-c"},
      {"his car\"s door", ",", "His car's door"},
      {"in the Stone age a Stone man", ",", "In the Stone age a Stone man"},
      {"we met Stone today", ",", "We met Kivi today"},
  };
  for (const Case& c : cases) EXPECT_EQ(English(c.in, c.last), c.want) << c.in;
}

// A closing quote whose opening one the rules lost takes every quote with
// it; the quotes stay where the sentence holds as many as its source (the
// user typed them so).
TEST(EnglishPostEdit, QuotesGoOnlyWhereTheOpeningOneWasLost) {
  struct Row {
    const char* source;
    const char* in;
    const char* want;
  };
  const Row rows[] = {
      {"H\xE4n sanoi \"hei\" ja \"moi\"", "he said hello\" and \"bye\"", "He said hello and bye."},
      {"H\xE4n sanoi \" hei \"", "he said \" hello \"", "He said \" hello \"."},
      {"N\xE4in talon\" eilen", "i saw the house\" yesterday", "I saw the house\" yesterday."},
  };
  for (const Row& r : rows) EXPECT_EQ(English(r.in, ".", r.source), r.want) << r.in;
}

TEST(EnglishPostEdit, ListsApplyInOrderWithGuardForms) {
  const Case cases[] = {
      {"It was a sign from heaven.", ".", "It was a sign for heaven."},
      {"We met at five o clock today.", ".", "We met at five o' clock today."},
      {"The clock stopped.", ".", "The stopped."},
      {"Who is there?", ",", "WHO is there?"},
      {"He said there is no money.", ".", "He said there is no money."},
      {"I think their could be more.", ".", "I think they could be more."},
      {"They were proud from it.", ".", "They were proud of it."},
      {"Some of them is here.", ".", "Some of them is here."},
      {"It is on show now.", ".", "It is on show now."},
      {"He has nox money.", ".", "He has no money."},
      {"He is changing to be good.", ".", "He is changing to be good."},
      {"He is changing to red.", ".", "He is moving to red."},
      {"I want no information now.", ".", "I want no information now."},
      {"I want no sugar.", ".", "I want not sugar."},
      {"He will lie from it.", ".", "He will lie about it."},
      {"We met on monday.", ".", "We met on Monday."},
      {"Five..... dots", ",", "Five dots"},
      {"Mr Virtanen and i went.", ".", "Mr Virtanen and I went."},
      {"He has been working to help us.", ".", "He has been working for help us."},
      {"He took the a book.", ".", "He took a book."},
      {"It is no longer here.", ".", "It is no longer here."},
      {"He said xx twice.", ".", "He said no twice."},
      {"Should does he go?", ",", "should he go?"},
      {"He met Ann now.", ".", "He met Ann now."},
      {"The Finn now.", ".", "The Fin now."},
      {"He went (home ) today.", ".", "He went (home) today."},  // every ")" gets one blank after it
      {"He went (home ).", ".", "He went (home)."},
      {"The fbis came.", ".", "The FBIs came."},
  };
  for (const Case& c : cases) EXPECT_EQ(English(c.in, c.last), c.want) << c.in;
}

TEST(EnglishPostEdit, FinalCorrections) {
  const Case cases[] = {
      {"he read the text and turns it", ",", "He read the text and translates it"},
      {"he turns it", ",", "He turns it"},
      {"the text, turns", ",", "The text, turns"},
      {"the text was returned here", ",", "The text was returned here"},
      {"a word turned out", ",", "A word translated out"},
      {"this is the cat's", ",", "This is the cat"},
      {"this is the cat's.", ".", "This is the cat's."},
      {"say \"\"", ",", "Say \"."},
  };
  for (const Case& c : cases) EXPECT_EQ(English(c.in, c.last), c.want) << c.in;
}

TEST(EnglishPostEdit, LastSourceTokenOutsideTheArrayAppendsBoth) {
  ResetAllState();
  SourceTokenCount = -1;
  SentenceResult = "hello";
  FinaliseOutputSentence();
  EXPECT_EQ(SentenceResult.str(), "Hello.:");
}

// One pass from the left, no overlaps, inserted text never searched again
// by the same row; each row sees the rows before it.
TEST(CorrectionRows, ReplaceOncePerRowInOrder) {
  const CorrectionRow rows[] = {{" in in ", " in "}, {"ab", "b"}, {"b", "bb"}, {"x", ""}};
  struct Case {
    const char* in;
    const char* want;
  };
  const Case cases[] = {
      {" in in in ", " in in "},
      {"aab", "abb"},
      {"xaxbx", "abb"},
      {"", ""},
  };
  for (const Case& c : cases) {
    Text s = c.in;
    ApplyCorrectionRows(s, rows);
    EXPECT_EQ(s.str(), c.want) << c.in;
  }
}

// A long list: each row's replacement is the next row's find, so a word
// walks down the whole list only when every row is tried after the rows
// before it changed the sentence; the same rows backwards move it one step.
// A one-byte find (the last row) may stand anywhere.
TEST(CorrectionRows, LongListChainsOnlyForwards) {
  std::vector<std::string> texts;
  for (int k = 0; k <= 150; ++k) texts.push_back("<" + std::to_string(k) + ">");
  std::vector<CorrectionRow> forwards, backwards;
  for (int k = 0; k < 150; ++k) forwards.push_back({texts[k].c_str(), texts[k + 1].c_str()});
  for (int k = 149; k >= 0; --k) backwards.push_back({texts[k].c_str(), texts[k + 1].c_str()});
  forwards.push_back({">", "]"});
  Text s = "x <0> y <70> z";
  ApplyCorrectionRows(s, forwards);
  EXPECT_EQ(s.str(), "x <150] y <150] z");
  s = "x <0> y <70> z";
  ApplyCorrectionRows(s, backwards);
  EXPECT_EQ(s.str(), "x <1> y <71> z");
}

// The rows are found by the pairs and trigrams of their finds: a find of
// two bytes, one of three, one longer, one byte; the lists of one sentence
// run one after another on the same text, and a list made anew in the place
// of another (the same address) is searched by its own rows.
TEST(CorrectionRows, FoundByTheirPairsAndTrigrams) {
  const CorrectionRow first[] = {{"se", "it"}, {"cat", "dog"}, {"dog sat", "dog sits"}, {"!", "."}};
  const CorrectionRow second[] = {{"it ", "It "}, {"sits.", "sat."}};
  Text s = "se cat sat!";
  ApplyCorrectionRows(s, first);
  EXPECT_EQ(s.str(), "it dog sits.");
  ApplyCorrectionRows(s, second);
  EXPECT_EQ(s.str(), "It dog sat.");
  ApplyCorrectionRows(s, second);  // the same text again: nothing left to do
  EXPECT_EQ(s.str(), "It dog sat.");

  std::vector<std::string> finds = {"aaa", "bbb"};
  std::vector<CorrectionRow> rows = {{finds[0].c_str(), "x"}, {finds[1].c_str(), "y"}};
  Text t = "aaa bbb ccc";
  ApplyCorrectionRows(t, rows);
  EXPECT_EQ(t.str(), "x y ccc");
  finds = {"ccc", "ddd"};
  rows.assign({{finds[0].c_str(), "z"}, {finds[1].c_str(), "w"}});
  t = "aaa ccc ddd";
  ApplyCorrectionRows(t, rows);
  EXPECT_EQ(t.str(), "aaa z w");
}

// The same list on texts that each differ from the one before in a stretch
// (at the start, in the middle, at the end, a longer or a shorter one, or a
// text all new): every row that can match the new text is found, and one
// whose text is no longer there matches nothing. Each result is the plain
// row-by-row replacement's. The list is tried short (its rows in turn) and
// long (by its index: the same rows, then rows no text holds), one after
// the other on each text.
TEST(CorrectionRows, TextChangedInAStretchIsSearchedWhole) {
  const std::vector<CorrectionRow> short_rows = {{"cat", "dog"}, {"ab", "AB"}, {"xyz", ""}, {" q", "Q"}};
  std::vector<std::string> absent;
  for (int k = 0; k < 40; ++k) absent.push_back("#" + std::to_string(k) + "#");
  std::vector<CorrectionRow> long_rows = short_rows;
  for (const std::string& a : absent) long_rows.push_back({a.c_str(), "-"});
  const char* const texts[] = {
      "a small cat sat on the mat today",  // the first text
      "a small cat sat on the mat todax",  // the end changed, no row there
      "a small cat sat on the mat ayz",
      "a small cat sat on the mat xyz",    // a find begun in the stretch, ended after it
      "a small cat sat on the mat",        // shorter
      "a small cab sat on the mat",        // the middle: "ab" now, no "cat"
      "z small cab sat on the mat",        // the start
      "a small q sat on the mat",          // a find made of the old text's ends
      "something else entirely, cat",      // a new end
      "something else entirely, cat",      // the same again
      "",                                  // the start alone
      "cat",
  };
  // A long start alike in every text, so that each is searched as a change
  // of the one before; and no start, so that most texts are new.
  const std::string starts[] = {"the long start of every text that no row finds, " + std::string(60, '0') + " ", ""};
  // Each text through the short list, the long one, or both in either order
  // (the long list's keys made after the short list's, and the other way).
  using Rows = std::vector<CorrectionRow>;
  const std::vector<std::vector<const Rows*>> orders = {
      {&short_rows}, {&long_rows}, {&short_rows, &long_rows}, {&long_rows, &short_rows}};
  for (const std::string& start : starts) {
    for (const std::vector<const Rows*>& order : orders) {
      for (const char* tail : texts) {
        for (const Rows* rows : order) {
          const std::string text = start + tail;
          std::string want = text;
          for (const CorrectionRow& row : *rows) want = Replace(Text(want), row.find, row.replacement).str();
          Text s = text;
          ApplyCorrectionRows(s, *rows);
          EXPECT_EQ(s.str(), want) << start << tail << " (" << rows->size() << " rows)";
        }
      }
    }
  }
  // A new text a short list met first (its keys made without trigrams),
  // then the long list on the same text.
  const Rows none = {{"#none#", ""}};
  Text s = "zzzz";
  ApplyCorrectionRows(s, long_rows);
  s = "a cat xyz";
  ApplyCorrectionRows(s, none);
  ApplyCorrectionRows(s, long_rows);
  EXPECT_EQ(s.str(), "a dog ");
}

// Every find of two and three letters over a small alphabet, on many
// texts of those letters: the pairs and trigrams of a text fill most
// buckets of its keys, so a row whose trigram shares a bucket with a pair
// of the text must still be found. Each result is the plain row-by-row
// replacement's.
TEST(CorrectionRows, EveryShortFindOnManyTexts) {
  const std::string letters = "abcdefgh";
  std::vector<std::string> finds;
  for (char a : letters)
    for (char b : letters)
      for (char c : letters) finds.push_back({a, b, c});
  for (char a : letters)
    for (char b : letters) finds.push_back({a, b});
  std::vector<std::string> replacements;
  for (const std::string& f : finds) replacements.push_back(UCase(Text(f)).str());
  std::vector<CorrectionRow> rows;
  for (std::size_t i = 0; i < finds.size(); ++i) rows.push_back({finds[i].c_str(), replacements[i].c_str()});
  unsigned seed = 12345;
  for (int t = 0; t < 300; ++t) {
    std::string text;
    for (int k = 0; k < 40; ++k) {
      seed = seed * 1103515245u + 12345u;
      text += letters[(seed >> 16) % letters.size()];
    }
    std::string want = text;
    for (const CorrectionRow& row : rows) want = Replace(Text(want), row.find, row.replacement).str();
    Text s = text;
    ApplyCorrectionRows(s, rows);
    ASSERT_EQ(s.str(), want) << text;
  }
}

// The sentence's rewrites skip a find whose pairs or trigrams the sentence
// lacks, from the keys the lists left: after a list ran on another text,
// and after the sentence changed in place (same length, same buffer), each
// rewrite still does what the plain replacement does.
TEST(CorrectionRows, RewritesSeeTheSentenceAsItIsNow) {
  const CorrectionRow rows[] = {{"cat", "dog"}, {"  ", " "}};
  struct Step {
    const char* text;  // the sentence set before the rewrite (nullptr: kept)
    const char* find;
    const char* replacement;
  };
  const Step steps[] = {
      {"the cat  sat", "sat", "sits"},  // after the list: "the dog sat"
      {nullptr, "dog", "cat"},
      {nullptr, "cat", "cow"},        // the rewrite before made it
      {"a mat", "at", "og"},          // a new text, a find of two bytes
      {nullptr, "t", "T"},            // one byte
      {"a Mog", "og", "at"},          // the same length as the text before
      {"zz", "zz", ""},               // the whole text
      {nullptr, "zz", "y"},           // nothing left
  };
  ResetAllState();
  for (const Step& step : steps) {
    if (step.text != nullptr) {
      SentenceResult = step.text;
      ApplyCorrectionRows(SentenceResult, rows);
    }
    const std::string want = Replace(SentenceResult, step.find, step.replacement).str();
    RewriteResult(step.find, step.replacement);
    EXPECT_EQ(SentenceResult.str(), want) << step.find;
  }
  // Changed in place: "a Mog" becomes "a Mat" in its own buffer.
  SentenceResult = "a Mog";
  RewriteResult("at", "x");
  MidSet(SentenceResult, 4, 2, "at");
  EXPECT_TRUE(ResultMayHold("Mat"));
  RewriteResult("Mat", "cat");
  EXPECT_EQ(SentenceResult.str(), "a cat");
}

// A text's keys follow the text through its changes: a find it holds is
// never ruled out, one that a text never held is; a bad text may hold
// anything.
TEST(CorrectionRows, AnyTextMayHoldWhatItHolds) {
  Text w = "we arrived at the hotel.";
  EXPECT_TRUE(TextMayHold(w, "the hotel"));
  EXPECT_FALSE(TextMayHold(w, "zq"));
  w = Replace(w, "hotel", "zqx");
  EXPECT_TRUE(TextMayHold(w, "zq"));
  MidSet(w, 1, 2, "Qy");
  EXPECT_TRUE(TextMayHold(w, "Qy arrived"));
  const Text other = "xyz";
  EXPECT_FALSE(TextMayHold(other, "arrived"));
  EXPECT_TRUE(TextMayHold(w, "arrived"));
  EXPECT_TRUE(TextMayHold(Text::Bad(), "zq"));
}

TEST(FinnishPostEdit, Rows) {
  const Case cases[] = {
      {"", "", ""},
      {"   ", "", ""},
      {"\344iti tuli", "", "\304iti tuli"},
      {"I tuli", "", "I tuli"},
      {"They tuli", "", "He tuli"},
      {"Was hyv\344", "", "Oli hyv\344"},
      {"Were hyv\344", "", "Oli hyv\344"},
      {"x jan jan y", "", "X ja ja y"},
      // "Our" and "Their" opening the sentence keep its capital and add no blank
      {"Our talo", "", "Meid\344n talo"},
      {"Olen t\344\344ll\344", "", "Olen t\344\344ll\344"},
      {"h\344n sanoi Olen t\344\344ll\344", "", "H\344n sanoi olen t\344\344ll\344"},
      {"h\344n tekee sen ja menee", "", "H\344n tekee sen ja menee"},
      {"se eleee t\344\344ll\344", "", "Se ele t\344\344ll\344"},
      {"Their talo", "", "Heid\344n talo"},
      {"kaa\344\344\344 ja ottaan", "", "Kaa\344\344 ja otaan"},
      {"kxn tuli", "", "Kun tuli"},
      {"se ei ei ole", "", "Se ei ole"},
      // " of " goes with no second blank left behind
      {"3 laukkua of 2.5 kg", "", "3 laukkua 2.5 kg"},
  };
  for (const Case& c : cases) EXPECT_EQ(Finnish(c.in), c.want) << c.in;
}

}  // namespace
}  // namespace parlento
