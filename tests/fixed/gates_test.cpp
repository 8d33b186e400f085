// The gates of the special-word rules on a word's last letters: shut only
// where the rule's own test is false, open where it holds or fails.
#include <gtest/gtest.h>

#include <initializer_list>

#include "rules_fi_en/fixed/fixed.h"
#include "rules_fi_en/fixed/names.h"

namespace parlento::test {
namespace {

// There is no column for the expected answer: the rule's own test over the same word, count and
// list supplies it.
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
    // This is the test a rule makes behind the gate: the last n characters looked up as a word of
    // a blank-separated list. For "5:lle" and 4 it takes ":lle", which " :lla :llä " lacks, so the
    // gate must be shut. For "a" and 3 it takes the whole word.
    const Tri test = InList(Right(c.word, c.n), c.list);
    // The test has a third outcome besides true and false, for a bad text. Comparing with kFalse
    // puts that outcome on the open side, so the rule still runs and meets the failure itself.
    EXPECT_EQ(fixed::TailMayBeIn(c.word, c.n, c.list), test.value() != Tri::kFalse) << c.name;
  }
}

// Each row: what the gate answers and the rule's own test over the same
// word; the gate is shut exactly where the test is false.
struct GateCase {
  const char* name;
  // Both values are worked out where the row is written, from the same word, so a row must repeat
  // its arguments exactly on both sides.
  bool open;
  Tri test;
};

// The comparison works in both directions: a gate shut on a word the rule would take fails, and so
// does a gate left open where the test is false.
void ExpectExact(std::initializer_list<GateCase> cases) {
  for (const GateCase& c : cases) EXPECT_EQ(c.open, c.test.value() != Tri::kFalse) << c.name;
}

TEST(FixedGates, EndsAndBeginningsShutOnlyWhereTheTestIsFalse) {
  const Text bad = Text::Bad();
  // HeadMayBe looks only at the start: "nyo-" gives "nyo", not "yo-". TailMayBeWithin searches the
  // text as a plain string and not word by word: the last three characters of "xa v" are "a v",
  // which is found across the blank in " via viä ".
  ExpectExact({
      {"the ending", fixed::TailMayBe("A:lle", ":lle"), Right("A:lle", Len(":lle")) == ":lle"},
      {"another ending", fixed::TailMayBe("A:sta", ":lle"), Right("A:sta", Len(":lle")) == ":lle"},
      {"the word is the ending", fixed::TailMayBe(":n", ":n"), Right(":n", Len(":n")) == ":n"},
      {"a word shorter than the ending", fixed::TailMayBe("n", ":n"), Right("n", Len(":n")) == ":n"},
      {"the ending inside the word", fixed::TailMayBe("A:nB", ":n"), Right("A:nB", Len(":n")) == ":n"},
      {"a bad word and an ending", fixed::TailMayBe(bad, ":n"), Right(bad, Len(":n")) == ":n"},
      {"the opening", fixed::HeadMayBe("yo-tutkinto", "yo-"), Left("yo-tutkinto", 3) == "yo-"},
      {"the opening further in", fixed::HeadMayBe("nyo-", "yo-"), Left("nyo-", 3) == "yo-"},
      {"a word shorter than the opening", fixed::HeadMayBe("yo", "yo-"), Left("yo", 3) == "yo-"},
      {"a bad word and an opening", fixed::HeadMayBe(bad, "yo-"), Left(bad, 3) == "yo-"},
      {"the last letters within the text", fixed::TailMayBeWithin("kautta", 3, " via viä "),
       Contains(" via viä ", Right("kautta", 3))},
      {"the last letters spanning two words of the text", fixed::TailMayBeWithin("xa v", 3, " via viä "),
       Contains(" via viä ", Right("xa v", 3))},
      {"the last letters not in the text", fixed::TailMayBeWithin("talo", 3, " via viä "),
       Contains(" via viä ", Right("talo", 3))},
      {"the empty word is within any text", fixed::TailMayBeWithin("", 3, " via "), Contains(" via ", Right("", 3))},
      {"a bad word within a text", fixed::TailMayBeWithin(bad, 3, " via "), Contains(" via ", Right(bad, 3))},
  });
}

// The gate on a word's letters opens for any word of those letters, the
// list's words among them; it is shut only where the test is false.
TEST(FixedGates, LetterGateShutsOnlyWhereTheTestIsFalse) {
  const char* const roman = " i ii iii iv v vi vii viii ix x ";
  // The expected answers are written out here because this gate is wider than the test behind it.
  // "xxi" consists of listed letters and passes, though the list has no such numeral; "iso" is
  // stopped by its "s", and "III" because capitals are other characters.
  const struct {
    const char* name;
    Text word;
    bool open;
  } cases[] = {
      {"a numeral of the list", "iii", true},
      {"its letters, not a numeral of the list", "xxi", true},
      {"two numerals of the list, neighbours", "i ii", true},
      {"a word with another letter", "iso", false},
      {"a numeral in capitals", "III", false},
      {"the empty word", "", true},
      {"a bad word", Text::Bad(), true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fixed::OnlyOf(c.word, "ivx"), c.open) << c.name;
    // Checked in one direction only: a shut gate must mean a false test, while an open gate
    // promises nothing and leaves the decision to InList.
    if (!c.open) EXPECT_EQ(InList(c.word, roman).value(), Tri::kFalse) << c.name;
  }
}

// The first argument is the key of a rule's name list, given as text. The gate has to agree with
// NameListHolds also for a key that has no list and for a bad word.
TEST(FixedGates, NameGateShutsOnlyWhereTheTestIsFalse) {
  const Text bad = Text::Bad();
  ExpectExact({
      {"a name of the rule", fixed::NameMayBe("9", "Purra"), fixed::NameListHolds("9", "Purra")},
      {"a name of another rule", fixed::NameMayBe("9", "Tuuli"), fixed::NameListHolds("9", "Tuuli")},
      {"a name in small letters", fixed::NameMayBe("9", "purra"), fixed::NameListHolds("9", "purra")},
      {"a word no rule keeps", fixed::NameMayBe("13", "talo"), fixed::NameListHolds("13", "talo")},
      {"a rule without names", fixed::NameMayBe("no such rule", "Purra"), fixed::NameListHolds("no such rule", "Purra")},
      {"a bad word and a name rule", fixed::NameMayBe("9", bad), fixed::NameListHolds("9", bad)},
  });
}

// SourceMayBe(2, ...) looks two slots after SourceIndex, so the row with 1 reads slot 3 and the
// row with -1 reads slot 1, which is a valid slot although SourceIndex itself is not.
TEST(FixedGates, ASourceSlotGateOpensWhereTheSlotCannotBeRead) {
  struct SlotCase {
    const char* name;
    int si;
    bool open;
  };
  const SlotCase cases[] = {
      {"the slot is the word", 1, true},
      {"the slot is another word", 3, false},
      {"the slot is the array's last", 6, true},
      {"the slot lies past the array", 7, true},
      {"the word before the first slot, the slot in it", -1, false},
  };
  ResetAllState();
  // The fixed size gives the rows near the end their meaning: from 6 the gate looks at slot 8,
  // from 7 at slot 9. It opens for both.
  SourceTokens.Allocate(8);
  S(3) = "%";
  S(5) = "5";
  for (const SlotCase& c : cases) {
    SourceIndex = c.si;
    EXPECT_EQ(fixed::SourceMayBe(2, "%"), c.open) << c.name;
    // The slot is read here only when the gate is shut, so the row that points past the array
    // never reads it.
    if (!c.open) EXPECT_EQ((S(SourceIndex + 2) == "%").value(), Tri::kFalse) << c.name;
  }
}

// The character test reads in place what `ch = Mid(s, pos, 1)` takes: false
// past the end, and where that statement fails (a bad text, a place below 1).
struct CharCase {
  const char* name;
  Text s;
  // A Num and not an int, so that a fraction and a bad number can be passed: 1.6 rounds to 2 and
  // takes the "5" of "a5".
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
    // The character is taken in a statement of its own, as a rule does it, so a Mid that fails
    // stays apart from the condition below. Past the end, as with "a5" at 3, ch is empty and the
    // first half of that condition makes the answer false.
    ch = Mid(c.s, c.pos, 1);
    const Tri taken = ch != "" && CharIn(ch, "0123456789");
    // The full three-way values are compared, which is stricter than the gates above, where
    // anything but false counts as open.
    EXPECT_EQ(fixed::CharAtIn(c.s, c.pos, "0123456789").value(), taken.value()) << c.name;
  }
}

}  // namespace
}  // namespace parlento::test
