// The gates of the special-word rules on a word's last letters: shut only
// where the rule's own test is false, open where it holds or fails.
#include <gtest/gtest.h>

#include "rules_fi_en/fixed/fixed.h"

namespace parlento::test {
namespace {

struct TailCase {
  const char* name;
  Text word;
  int n;
  const char* list;
};

TEST(FixedGates, TailInListShutsOnlyWhereTheTestIsFalse) {
  const TailCase cases[] = {
      {"an ending of the list", "5:een", 4, " :een "},
      {"the other ending of the list", "5:llä"_cp, 4, " :lla :llä "_cp},
      {"an ending not in the list", "5:lle", 4, " :lla :llä "_cp},
      {"a word shorter than the ending, in the list", ":a", 3, " :a :ä "_cp},
      {"a word shorter than the ending, not in it", "a", 3, " :a :ä "_cp},
      {"the list's ending inside the word, not at its end", ":lla5", 4, " :lla :llä "_cp},
      {"the empty word and a list with a double blank", "", 2, " va  vä "_cp},
      {"the empty word and a list without one", "", 2, " va vä "_cp},
      {"a bad word fails the test", Text::Bad(), 3, " vat vät "_cp},
  };
  for (const TailCase& c : cases) {
    const Tri test = InList(Right(c.word, c.n), c.list);
    EXPECT_EQ(fixed::TailMayBeIn(c.word, c.n, c.list), test.value() != Tri::kFalse) << c.name;
  }
}

struct EndingCase {
  const char* name;
  Text word;
  const char* ending;
};

TEST(FixedGates, TailIsShutsOnlyWhereTheTestIsFalse) {
  const EndingCase cases[] = {
      {"the ending", "A:lle", ":lle"},
      {"another ending", "A:sta", ":lle"},
      {"the word is the ending", ":n", ":n"},
      {"a word shorter than the ending", "n", ":n"},
      {"the ending inside the word", "A:nB", ":n"},
      {"a bad word fails the test", Text::Bad(), ":n"},
  };
  for (const EndingCase& c : cases) {
    const Tri test = Right(c.word, Len(c.ending)) == c.ending;
    EXPECT_EQ(fixed::TailMayBe(c.word, c.ending), test.value() != Tri::kFalse) << c.name;
  }
}

// The character test reads in place what `ch = Mid(s, pos, 1)` takes: false
// past the end, and where that statement fails (a bad text, a place below 1).
struct CharCase {
  const char* name;
  Text s;
  Num pos;
};

TEST(FixedGates, CharAtInAnswersAsTheCharacterTaken) {
  const CharCase cases[] = {
      {"a digit first", "5:een", 1},
      {"a letter first", "a5", 1},
      {"the last character", "a5", 2},
      {"past the end", "a5", 3},
      {"the empty text", "", 1},
      {"place 0", "5", 0},
      {"a place that rounds to 2", "a5", 1.6},
      {"a bad place", "5", Num::Bad()},
      {"a bad text", Text::Bad(), 1},
  };
  for (const CharCase& c : cases) {
    Text ch;
    ch = Mid(c.s, c.pos, 1);
    const Tri taken = ch != "" && CharIn(ch, "0123456789");
    EXPECT_EQ(fixed::CharAtIn(c.s, c.pos, "0123456789").value(), taken.value()) << c.name;
  }
}

}  // namespace
}  // namespace parlento::test
