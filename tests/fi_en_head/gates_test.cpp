// The gate of a list test over a word with blanks, and the gate over the
// literal words of a run of rules: shut only where the test is false.
#include "fixture.h"
#include "rules_fi_en/list_parts.h"
#include "rules_fi_en/chain_helpers.h"
#include "rules_fi_en/slot_gates.h"

namespace parlento::test {
namespace {

struct PartsCase {
  const char* name;
  const char* list;
  Text word;
  bool open;  // the gate's answer; where it is shut the test must be false
};

TEST(ListPartsGate, PartsGateShutsOnlyWhereTheWordCannotBeInTheList) {
  const PartsCase cases[] = {
      {"a word of the list", " two three hundred ", "two", true},
      {"a word not in the list", " two three hundred ", "four", false},
      {"two neighbours of the list", " two three hundred ", "two three", true},
      {"two words of the list, not neighbours", " two three hundred ", "two hundred", true},  // the test decides
      {"a word of the list and one not in it", " two three hundred ", "two houses", false},
      {"a part of a word of the list", " two three hundred ", "two thr", false},
      {"a blank first", " two three hundred ", " two", true},
      {"a blank last", " two three hundred ", "two ", true},
      {"a double blank between words", " two three hundred ", "two  three", true},
      {"a double blank between words, and in the list", " two  three hundred ", "two  three", true},
      {"only a blank, a list with a double blank", " two  three ", " ", true},
      {"the empty word", " two three ", "", true},
      {"a bad word", " two three ", Text::Bad(), true},
  };
  ResetForFinnishSource();
  core::ListGate gate;
  for (const PartsCase& c : cases) {
    NumberWords = c.list;
    const bool open = fi_en::PartsMayHold(gate, c.word, NumberWords);
    EXPECT_EQ(open, c.open) << c.name;
    if (!open) EXPECT_EQ(InList(c.word, NumberWords).value(), Tri::kFalse) << c.name;
  }
  // The current word, and a current word that cannot be read.
  NumberWords = " two three hundred ";
  TargetIndex = 3;
  T(3) = "three hundred";
  EXPECT_TRUE(fi_en::PartsMayHoldWord(gate, NumberWords));
  T(3) = "the hundred";
  EXPECT_FALSE(fi_en::PartsMayHoldWord(gate, NumberWords));
  TargetIndex = 2500;
  EXPECT_TRUE(fi_en::PartsMayHoldWord(gate, NumberWords));
}

// The gate over a run of rules that each ask for one literal word: shut
// only where the word is none of them, whatever its length and first letter
// share with them.
TEST(WordsGate, ShutsOnlyWhereTheWordIsNoneOfTheWords) {
  const fi_en::WordsGate gate{"on the left", "next", "nest", "", "\xE4iti"};
  const struct {
    const char* name;
    const char* word;
    bool open;
  } cases[] = {
      {"a word with blanks", "on the left", true},
      {"a one-word word", "next", true},
      {"another word of its length and first letter", "nest", true},
      {"its length and first letter, not the word", "neat", false},
      {"its first letter, another length", "nexts", false},
      {"its length, another first letter", "text", false},
      {"a word beginning with a letter past ASCII", "\xE4iti", true},
      {"a longer word with that letter", "\xE4itini", false},
      {"the empty word, one of the words", "", true},
      {"a word part", "on the", false},
      {"the word with a capital", "Next", false},
  };
  for (const auto& c : cases) EXPECT_EQ(gate.Holds(c.word), c.open) << c.name;
  const fi_en::WordsGate without_empty{"next"};
  EXPECT_FALSE(without_empty.Holds("")) << "the empty word, not one of the words";
  // The current word, and a current word that cannot be read.
  ResetForFinnishSource();
  TargetIndex = 3;
  T(3) = "next";
  EXPECT_TRUE(gate.MayHoldWord());
  T(3) = "near";
  EXPECT_FALSE(gate.MayHoldWord());
  TargetIndex = 2500;
  EXPECT_TRUE(gate.MayHoldWord());
}

// The gate of a test on the last letter of the source word as typed: shut
// only where that letter is a small one, so the test is false.
TEST(SourceEndsCapital, ShutsOnlyWhereTheWordEndsInASmallLetter) {
  const struct {
    const char* name;
    Text word;
    bool open;
  } cases[] = {
      {"a small letter last", "talo", false},
      {"a small letter past ASCII last", "Helsingiss\xE4", false},
      {"a capital last", "EU", true},
      {"a capital past ASCII last", "PY\xC4", true},
      {"a digit last", "G8", true},
      {"a sign last", "talo-", true},
      {"the empty word", "", true},
      {"a bad word", Text::Bad(), true},
  };
  ResetForFinnishSource();
  for (const auto& c : cases) {
    CasedSourceWord = c.word;
    EXPECT_EQ(fi_en::SourceEndsCapital(), c.open) << c.name;
    if (!fi_en::SourceEndsCapital()) {
      EXPECT_EQ(BeginsWithCapital(Right(CasedSourceWord, 1)).value(), Tri::kFalse) << c.name;
    }
  }
}

// The gates over the slots around the word and the texts of the word:
// shut only where their rule's test is false, open where it holds or
// fails (a slot out of reach, a bad text).
TEST(SlotGates, ShutOnlyWhereTheTestIsFalse) {
  using fi_en::Sr;
  using fi_en::Tr;
  struct Case {
    const char* name;
    bool (*gate)();
    Tri (*test)();
    Text slot;  // written at the slot the gate reads; Text::Bad(): the
                // current word is the first, so slots before it are out
                // of reach
    bool open;
  };
  const auto is_ed = [] { return fi_en::SlotBeginsEnds(-2, "is ", "ed"); };
  const auto is_ed_test = []() -> Tri { return BeginsWith(Tr(-2), "is ") && EndsWith(Tr(-2), "ed"); };
  const auto bracket = [] { return fi_en::SlotHolds(-1, ")"); };
  const auto bracket_test = []() -> Tri { return Trim(Tr(-1)) == ")"; };
  const auto almost = [] { return fi_en::SlotInFoldedList(-2, {"last", "almost"}); };
  const auto almost_test = []() -> Tri { return InList(LCase(Tr(-2)), " last almost "); };
  const auto part = [] { return fi_en::SlotEnds(-2, " part"); };
  const auto part_test = []() -> Tri { return Right(Tr(-2), 5) == " part"; };
  const auto digit = [] { return fi_en::WordMayEndInDigit(); };
  const auto digit_test = []() -> Tri { return fi_en::EndsInDigit(Tr(0)); };
  // A rule comparing a slot before the word with a literal, and one whose
  // word literal is joined with a read of the slot before: the read opens
  // the gate where it would fail.
  const auto former = [] { return enfi::SlotIs(-2, "former"); };
  const auto former_test = []() -> Tri { return Tr(-2) == "former" && WordClass < 3; };
  const auto belong = [] { return core::Misses(-2) || core::WordIs("belong"); };
  const auto belong_test = []() -> Tri { return Tr(0) == "belong" && Contains(Tr(-2), " and "); };
  const Case cases[] = {
      {"is opened", is_ed, is_ed_test, "is opened", true},
      {"is open", is_ed, is_ed_test, "is open", false},
      {"was opened", is_ed, is_ed_test, "was opened", false},
      {"is opened, out of reach", is_ed, is_ed_test, Text::Bad(), true},
      {"a bracket", bracket, bracket_test, " )", true},
      {"a comma", bracket, bracket_test, ", ", false},
      {"a bracket, out of reach", bracket, bracket_test, Text::Bad(), true},
      {"almost", almost, almost_test, "almost", true},
      {"Almost", almost, almost_test, "Almost", true},
      {"LAST", almost, almost_test, "LAST", true},
      {"two words", almost, almost_test, "last almost", true},
      {"almosts", almost, almost_test, "almosts", false},
      {"the empty word", almost, almost_test, "", false},
      {"almost, out of reach", almost, almost_test, Text::Bad(), true},
      {"a large part", part, part_test, "a large part", true},
      {"a party", part, part_test, "a party", false},
      {"part alone", part, part_test, "part", false},
      {"1990", digit, digit_test, "1990", true},
      {"the empty word ends in a digit", digit, digit_test, "", true},
      {"1990s", digit, digit_test, "1990s", false},
      {"former", former, former_test, "former", true},
      {"formerly", former, former_test, "formerly", false},
      {"former, out of reach", former, former_test, Text::Bad(), true},
      {"belong", belong, belong_test, "belong", true},
      {"belongs", belong, belong_test, "belongs", false},
      {"belong, the slot before out of reach", belong, belong_test, Text::Bad(), true},
  };
  for (const Case& c : cases) {
    ResetForFinnishSource();
    TargetIndex = 3;
    if (c.slot.bad()) {
      TargetIndex = 1;
    } else {
      T(1) = c.slot;
      T(2) = c.slot;
      T(3) = c.slot;
    }
    EXPECT_EQ(c.gate(), c.open) << c.name;
    if (!c.gate()) {
      EXPECT_EQ(c.test().value(), Tri::kFalse) << c.name;
    }
  }
  // The texts of the state, and the index.
  const struct {
    const char* name;
    Text text;
    bool mise, capital, hyphen;
  } texts[] = {
      {"a verbal noun", "rakentamisessa", true, false, false},
      {"a capital, a hyphen", "EU-maa", false, true, true},
      {"a short word", "mise", false, false, false},
      {"a digit first", "5-vuotias", false, true, true},
      {"the empty word", "", false, true, false},
      {"a bad text", Text::Bad(), true, true, true},
  };
  for (const auto& t : texts) {
    EXPECT_EQ(fi_en::TextEndingBegins(t.text, 7, "mise"), t.mise) << t.name;
    if (!t.mise) {
      EXPECT_EQ(fi_en::EndsInOneOf(t.text, " misesta misessa miseksi ", 7).value(), Tri::kFalse) << t.name;
    }
    EXPECT_EQ(fi_en::TextMayBeginWithCapital(t.text), t.capital) << t.name;
    if (!t.capital) {
      EXPECT_EQ(BeginsWithCapital(t.text).value(), Tri::kFalse) << t.name;
    }
    EXPECT_EQ(fi_en::TextHoldsChar(t.text, '-'), t.hyphen) << t.name;
  }
  // The source word and the current word of one length.
  ResetForFinnishSource();
  TargetIndex = 3;
  SourceIndex = 3;
  S(3) = "YK";
  for (const char* word : {"UN", "un", "U.N.", ""}) {
    T(3) = word;
    const bool open = fi_en::SourceAndWordOfOneLength();
    EXPECT_EQ(open, std::string_view(word).size() == 2) << word;
    if (!open) {
      EXPECT_EQ(EqualsIgnoringCase(Sr(0), Tr(0)).value(), Tri::kFalse) << word;
    }
  }
  SourceIndex = 2500;
  EXPECT_TRUE(fi_en::SourceAndWordOfOneLength());
  // A range of source slots: open wherever one of them may be missing.
  for (const int si : {-3, 0, 1, 2, 3, 1994, 1995, 1996, 1999, 2000}) {
    SourceIndex = si;
    bool any = false;
    for (int k = -1; k <= 4; ++k) any = any || core::SourceMisses(k);
    EXPECT_EQ(fi_en::SourceMissesFrom(-1, 4), any) << si;
  }
  for (const int ti : {2, 3, -4}) {
    TargetIndex = ti;
    EXPECT_EQ(fi_en::IndexEven(), IsOdd(TargetIndex).value() != Tri::kTrue) << ti;
  }
}

// The range tests with the arrays' bounds taken once answer as the general
// ones: at both ends of the arrays and between slots.
TEST(SlotBounds, AnswerAsTheRangeTestsTheyStandFor) {
  ResetForFinnishSource();
  const fi_en::SlotBounds slots;
  const double last = TargetTokens.Upper();
  ASSERT_EQ(SourceTokens.Upper(), last);
  const double indexes[] = {-3, 0, 0.4, 0.6, 1, 2, 3, last - 4.0, last - 2.0, last - 1.5, last - 1.0, last, last + 1.0};
  for (const double at : indexes) {
    TargetIndex = at;
    SourceIndex = at;
    for (int k = -6; k <= 6; ++k) {
      EXPECT_EQ(slots.Misses(k), core::Misses(k)) << at << " " << k;
      EXPECT_EQ(slots.SourceMisses(k), core::SourceMisses(k)) << at << " " << k;
    }
    for (const auto& [lo, hi] : {std::pair{0, 4}, std::pair{-2, 2}, std::pair{2, 6}}) {
      EXPECT_EQ(slots.SourceMissesFrom(lo, hi), fi_en::SourceMissesFrom(lo, hi)) << at << " " << lo;
    }
  }
  // The gates on the current word and the place of its blank, where it can
  // be read (a word, the empty word) and where it cannot (before the first
  // slot and past the last).
  for (const double at : {1.0, 2.4, 3.0, -1.0, -0.6, last, last + 1.0}) {
    for (const char* word : {"is", "is not", "was", "", "this is", " is", "is "}) {
      TargetIndex = 3;
      T(1) = word;
      T(2) = word;
      T(3) = word;
      T(last) = word;
      TargetIndex = at;
      const std::string_view seen = std::string_view(word).empty() ? "" : "is";
      EXPECT_EQ(slots.WordIs("is"), core::WordIs("is")) << at << " " << word;
      EXPECT_EQ(slots.WordIs(seen), core::WordIs(seen)) << at << " " << word;
      EXPECT_EQ(slots.WordIn({"was", "is"}), core::WordIn({"was", "is"})) << at << " " << word;
      EXPECT_EQ(slots.WordBegins("is "), core::WordBegins("is ")) << at << " " << word;
      EXPECT_EQ(slots.WordEnds("is"), core::WordEnds("is")) << at << " " << word;
      EXPECT_EQ(slots.WordHolds(" "), core::WordHolds(" ")) << at << " " << word;
      EXPECT_EQ(slots.WordHolds("s n"), core::WordHolds("s n")) << at << " " << word;
      if (fi_en::Tr(0).ok()) {  // where it can be read, the plain search's answer
        EXPECT_EQ(core::WordHolds(" "), std::string_view(word).find(' ') != std::string_view::npos) << at << " " << word;
        EXPECT_EQ(core::WordHolds("s n"), std::string_view(word).find("s n") != std::string_view::npos) << at << " " << word;
      }
      const Num blank = InStr(fi_en::Tr(0), " ");
      EXPECT_EQ(slots.WordBlank().bad(), blank.bad()) << at << " " << word;
      if (!blank.bad()) EXPECT_EQ(slots.WordBlank().value(), blank.value()) << at << " " << word;
    }
  }
}

}  // namespace
}  // namespace parlento::test
