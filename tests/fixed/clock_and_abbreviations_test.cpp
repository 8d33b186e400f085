// Clock times after "kello" and "klo", and abbreviations with case endings
// after a colon.
#include "tests/fixed/fixed_fixture.h"

namespace parlento::test {
namespace {

// Rows are laid out by Sentence(), which puts word number n in source slot 2n-1. A row with a null
// target is left after the checks for an untouched state, so its word_class and si_after are not
// compared.
struct ClockCase {
  const char* name;
  std::initializer_list<const char*> words;
  const char* target;  // nullptr: no rule fires
  int word_class;
  // Source slot of the last word the rule used up. "kello 8" ends on slot 3, the time itself;
  // "kello 12 asti" ends on slot 5, because "asti" is taken into "up to 12" and must not be
  // translated again.
  int si_after;
};

class ClockTime : public FixedTest {};

TEST_F(ClockTime, Table) {
  AnalysedForms()["kahdelta"] = {"two", 5, "from"};
  const ClockCase cases[] = {
      {"klo and a time with a full stop", {"klo", "10.30"}, "at 10.30", 8, 3},
      {"kello and a time with a colon", {"kello", "8:30", "tulee"}, "at 8:30", 8, 3},
      {"a short hour", {"kello", "8"}, "at 8", 8, 3},
      {"asti", {"kello", "12", "asti"}, "up to 12", 8, 5},
      {"saakka", {"kello", "12", "saakka"}, "up to 12", 8, 5},
      {"alkaen", {"kello", "9", "alkaen"}, "starting at 9", 8, 5},
      {"typed with a capital", {"Kello", "8.30"}, "at 8.30", 8, 3},
      {"a long number without a separator", {"kello", "830"}, "830:00", 9, 3},
      {"four digits stay as they are", {"kello", "1230", "aikoihin"}, "about 1230", 9, 5},
      {"a number word in the ablative", {"kello", "kahdelta"}, "at two o clock", 8, 3},
      {"an illative without digits", {"kello", "x:een"}, "to 0x:00", 8, 3},
      {"a partitive with digits is a time as written", {"kello", "14:ta"}, "at 14:ta", 8, 3},
      {"a partitive without digits", {"kello", "x:ta"}, " 0am", 8, 3},
      {"a number word as the time", {"kello", "viisi"}, nullptr, 0, 1},
      {"no time follows", {"kello", "on"}, nullptr, 0, 1},
  };
  for (const ClockCase& c : cases) {
    // GoogleTest runs SetUp() once for the whole test, so each row calls it again to drop the
    // target, flags and pending word of the row before. It also empties AnalysedForms(), which is
    // why "kahdelta" is entered after it and not before. "viisi" has no entry, so the analysis
    // reports it as not handled.
    SetUp();
    AnalysedForms()["kahdelta"] = {"two", 5, "from"};
    Sentence(c.words);
    TranslateFinnishClockTime();
    // An unhandled word must leave no trace: no target slot taken and the current word still in
    // its lowered form. The literal "kello" serves because both rows without a target begin with
    // that word.
    if (!c.target) {
      EXPECT_EQ(WordHandled.value(), 0) << c.name;
      EXPECT_EQ(TargetIndex.value(), 0) << c.name;
      EXPECT_EQ(U(CurrentWord), "kello") << c.name;
      continue;
    }
    EXPECT_EQ(Current(), c.target) << c.name;
    EXPECT_EQ(TargetIndex.value(), 1) << c.name;
    EXPECT_EQ(WordClass.value(), c.word_class) << c.name;
    EXPECT_EQ(SourceIndex.value(), c.si_after) << c.name;
    EXPECT_EQ(WordHandled.value(), 1) << c.name;
  }
}

// The fixture's analysis of "kahdelta" leaves "from" in PendingWord. The clock phrase already has
// its own "at", so the rule has to empty PendingWord, or "from" would still be waiting after "at
// two o clock".
TEST_F(ClockTime, AblativeDropsThePendingWordAndAGenitiveTimeIsFlagged) {
  AnalysedForms()["kahdelta"] = {"two", 5, "from"};
  Sentence({"kello", "kahdelta"});
  TranslateFinnishClockTime();
  EXPECT_EQ(U(PendingWord), "");
  // A time with a sign and the genitive ending: the slot is a genitive.
  SetUp();
  Sentence({"kello", "+8:n"});
  TranslateFinnishClockTime();
  EXPECT_EQ(Current(), "+8:00");
  // The genitive is kept as a flag on target slot 1, while the text itself is completed to "+8:00"
  // and shows no trace of the ending.
  EXPECT_EQ(gen(1).get().value(), 1);
}

// The case ending is split into separate results: "EU:ssa" gives target "EU" with "in" pending,
// "YK:n" gives "UN" with the genitive flag and nothing pending.
struct AbbreviationCase {
  const char* typed;
  const char* target;  // nullptr: not handled
  int word_class;
  const char* pending;
  int genitive;
  const char* typed_after;  // S(SI) afterwards
};

class Abbreviation : public FixedTest {};

TEST_F(Abbreviation, Table) {
  const AbbreviationCase cases[] = {
      {"EU:ssa", "EU", 2, "in", 0, "EU"},
      {"YK:n", "UN", 2, "", 1, "YK"},
      {"tyksin", "Turku University Hospital", 2, "", 1, "tyks"},
      {"USA:sta", "United States of America", 2, "from", 0, "USA"},
      {"USA:n", "United States of America", 2, "", 1, "USA"},
      {"F16:lla", "in F16", 9, "in", 0, "F16"},
      {"2000:n", "2000", 9, "", 1, "2000"},
      {"12:30", "12:30", 9, "", 0, "12:30"},
      {"XYZ:n", "XYZ", 2, "", 1, "XYZ"},
      {"XYZ:sta", "XYZ", 2, "from", 0, "XYZ"},
      {"XYZ:ta", "XYZ", 2, "", 0, "XYZ"},
      {"Xyz:ta", nullptr, 0, "", 0, "Xyz"},
      {"EU", "EU", 2, "", 0, "EU"},
      {"ME", "World record", 2, "", 0, "ME"},
      {"SE", "Finnish record", 2, "", 0, "SE"},
      {"EVA:n", "Finnish Business and Policy Forum", 2, "", 1, "EVA"},
      {"BBC:n", "BBC", 2, "", 1, "BBC"},
      {"GPS", "lääkäri", 1, "", 0, "GPS"},
      {"A:ssa", nullptr, 0, "", 0, "A:ssa"},
  };
  for (const AbbreviationCase& c : cases) {
    SetUp();
    Sentence({c.typed, "on"});
    ExpandFinnishAbbreviation();
    // The source slot and the pending word are compared before the null check because they matter
    // for unhandled rows too. "Xyz:ta" is not handled, yet its slot is cut to "Xyz", whereas
    // "A:ssa" keeps its ending.
    EXPECT_EQ(U(S(1)), c.typed_after) << c.typed;
    EXPECT_EQ(U(PendingWord), c.pending) << c.typed;
    if (!c.target) {
      EXPECT_EQ(WordHandled.value(), 0) << c.typed;
      EXPECT_EQ(TargetIndex.value(), 0) << c.typed;
      continue;
    }
    EXPECT_EQ(Current(), c.target) << c.typed;
    EXPECT_EQ(TargetIndex.value(), 1) << c.typed;
    EXPECT_EQ(WordClass.value(), c.word_class) << c.typed;
    EXPECT_EQ(gen(1).get().value(), c.genitive) << c.typed;
  }
}

// Sentence() leaves a single blank in slot 2. The parenthesis goes in front of that blank, giving
// ") ", so it still follows the abbreviation in the sentence and does not hinder recognising "EU".
TEST_F(Abbreviation, ClosingParenthesisMovesIntoTheSeparator) {
  Sentence({"EU)", "on"});
  ExpandFinnishAbbreviation();
  EXPECT_EQ(U(S(1)), "EU");
  EXPECT_EQ(U(S(2)), ") ");
  EXPECT_EQ(Current(), "EU");
}

TEST_F(Abbreviation, ListedWordWithoutATargetOfItsOwnGetsItsCapitals) {
  Sentence({"elam", "on"});
  // Sentence() does not clear target slots, so this text stands in the very slot the rule writes
  // next. The result must be built from the source word, "elam" to "ELAM", and not from what the
  // slot happens to hold.
  T(1) = "left over from an earlier sentence";
  ExpandFinnishAbbreviation();
  EXPECT_EQ(Current(), "ELAM");
  EXPECT_EQ(WordClass.value(), 2);
}

}  // namespace
}  // namespace parlento::test
