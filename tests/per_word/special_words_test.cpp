// The step's fixed words, pairs, names and abbreviations: each case runs the
// whole step on one word with an empty dictionary, so only the rule under
// test can produce the target.
#include "tests/per_word/per_word_fixture.h"

#include "engine/per_word_rules.h"
#include "engine/procedures.h"

namespace parlento::testing {
namespace {

struct WordCase {
  const char* what;
  bool finnish;                          // the source language
  std::vector<const char*> tokens;       // from slot 1
  int si;                                // the word's slot
  int ti;                                // the separator slot before its target
  const char* history;                   // ClassHistory
  const char* target;                    // expected TargetTokens(TargetIndex)
  int word_class;                        // expected WordClass (-1: not checked)
  int genitive = 0;                      // expected GenitiveFlags(TargetIndex)
  int plural = 0;                        // expected PluralFlag
  int si_after = 0;                      // expected SourceIndex (0: unchanged)
  const char* pending = "";              // expected PendingWord
};

const WordCase kCases[] = {
    // The opening rules.
    {"PM", false, {"PM"}, 1, 0, "", "pääministeri", 2},
    {"EV", false, {"EV"}, 1, 0, "", "sähköauto", 1},
    {"an acronym is copied", true, {"NATO", " ", "on"}, 1, 0, "", "NATO", 2},
    {"digits are copied", true, {"2024", "."}, 1, 0, "", "2024", 2},
    // After a dropped article "PM" ends in a capital: copied as a name.
    {"PM after an article", false, {"the", " ", "PM"}, 1, 0, "", "PM", 2, 0, 0, 3},
    // Fixed English words and pairs.
    {"head of", false, {"head", " ", "of"}, 1, 0, "", "johtaja", 1},
    {"officials", false, {"officials", "."}, 1, 0, "", "viranomainen", 1, 0, 1},
    {"strike on", false, {"strike", " ", "on"}, 1, 0, "", "isku", 1},
    {"strike after a preposition and a noun", false, {"in", " ", "x", " ", "strike", "."}, 5, 4, "9001", "isku", 1},
    {"strike's", false, {"strike's", "."}, 1, 0, "", "isku", 1, 1},
    {"with no", false, {"with", " ", "no"}, 1, 0, "", "ilma", 8, 0, 0, 3},
    {"including the", false, {"including", " ", "the"}, 1, 0, "", "mukaan lukien", 8, 0, 0, 3},
    {"Labour's", false, {"Labour's", "."}, 1, 0, "", "Työväenpuolue", 2, 1},
    {"the politician's genitive", true, {"Tuskin", " ", "mukaan"}, 1, 0, "", "Tusk", 2, 1},
    {"out of", false, {"out", " ", "of"}, 1, 0, "", "pois", 8},
    {"TE-asioiden", true, {"TE-asioiden", "."}, 1, 0, "", "TE-matter", 1, 1, 1},
    {"PM's", false, {"PM's", "."}, 1, 0, "", "Pääministeri", 1, 1},
    {"-myönteinen", true, {"eu-myönteinen", "."}, 1, 0, "", "pro-eu", 5},
    {"m-rokkotapausta", true, {"m-rokkotapausta", "."}, 1, 0, "", "M-Pox case", 1, 0, 1},
    {"a word ending in a digit", true, {"iPhone15", "."}, 1, 0, "", "iPhone15", 2},
    // First attempts.
    {"ei", true, {"ei", " ", "ole"}, 1, 0, "", "no", 78},
    {"an abbreviation in the genitive", true, {"yle:n", " ", "uutiset"}, 1, 0, "", "yle", 2, 1},
    {"korvaa after a genitive noun", true, {"talon", " ", "korvaa"}, 3, 2, "01", "ear", 1},
    {"a single letter", true, {"x", "."}, 1, 0, "", "x", 8},
    // The two lists of special words.
    {"Kuussa", true, {"asua", " ", "Kuussa"}, 3, 2, "03", "on the moon", 9},
    {"jos", true, {"jos", " ", "hän"}, 1, 0, "", "if", 8},
    {"the aid organisation", true, {"spr", " ", "auttaa"}, 1, 0, "", "SPR", 1},
    {"-metrinen", true, {"100-metrinen", " ", "aita"}, 1, 0, "", "100 metre", 5},
    {"men", false, {"men", "."}, 1, 0, "", "mies", 1, 0, 1},
    {"yli 50:een", true, {"yli", " ", "50:een"}, 1, 0, "", "over 50", 2, 0, 0, 3, "to"},
    {"will be", false, {"so", " ", "it", " ", "will", " ", "be"}, 5, 4, "0129", "tule", 95, 0, 0, 7},
    {"does not", false, {"it", " ", "does", " ", "not"}, 3, 2, "29", "ei", -1, 0, 0, 5},
    {"with", false, {"with", " ", "me"}, 1, 0, "", "kanssa", 61},
    {"live opening the sentence", false, {"live", ":"}, 1, 0, "", "suora", 8},
    // Quote clean-up and fixed forms.
    {"sttk:hon", true, {"sttk:hon", "."}, 1, 0, "", "STTK", 8},
    {"an abbreviation in the illative", true, {"sak:hon", "."}, 1, 0, "", "SAK", 2, 0, 0, 0, "to"},
    {"alusta after a name", true, {"Estonia", " ", "alusta"}, 3, 2, "02", "vessel", 1},
    {"lots of", false, {"lots", " ", "of", " ", "money"}, 1, 0, "", "rutkasti", -1, 0, 0, 3},
    // Fixed pairs and Finnish special words.
    {"or", false, {"or", " ", "not"}, 1, 0, "", "tai", 8},
    {"for her", false, {"for", " ", "her"}, 1, 0, "", "hänelle", 8, 0, 0, 3},
    {"an al- name in the genitive", true, {"al-assadin", " ", "hallinto"}, 1, 0, "", "al-assad", 2, 1},
    {"hoipu", true, {"hoipu", "."}, 1, 0, "", "teeter", 3},
    {"hirveä after an adjective", true, {"iso", " ", "hirveä"}, 3, 2, "05", "elk", 1},
    {"a name that spells a word", true, {"Lahti", " ", "on"}, 1, 0, "", "Lahti", 2},
    {"vaikuttavat", true, {"vaikuttavat", " ", "asiat"}, 1, 0, "", "affect", 3},
    {"-junat", true, {"intercity-junat", "."}, 1, 0, "", "intercity-trains", 2},
    // Late Finnish words.
    {"had", false, {"had", "."}, 1, 0, "", "had", 95},
    {"Se", true, {"Se", " ", "on"}, 1, 0, "", "it", 29},
    {"- tapahtumaan", true, {"x", " -", "tapahtumaan"}, 3, 2, "01", "event", 1},
    {"takaa after a noun", true, {"talo", " ", "takaa"}, 3, 2, "01", "guarantee", 3},
    {"ovat", true, {"ovat", " ", "kotona"}, 1, 0, "", "are", 95},
    {"vuonna 1990", true, {"vuonna", " ", "1990"}, 1, 0, "", "during the year 1990", 8, 0, 0, 3},
    {"etteivät", true, {"etteivät", " ", "he"}, 1, 0, "", "that do not", 8},
    // Numbers, clock times and word-specific rules.
    {"kello 9", true, {"kello", " ", "9"}, 1, 0, "", "at 09:00", 8, 0, 0, 3, "at"},
    {"kello 14:een", true, {"kello", " ", "14:een"}, 1, 0, "", "to 14:00", 8, 0, 0, 3, "to"},
    {"an illative after a colon", true, {"EU:aan", "."}, 1, 0, "", "eu", 1, 0, 0, 0, "to"},
    {"mm.", true, {"mm", ". ", "auto"}, 1, 0, "", "for instance", 8},
    {"päivät", true, {"päivät", "."}, 1, 0, "", "day", 1, 0, 1},
    {"a head of state with the given names", true, {"kim", " ", "Jong-un"}, 1, 0, "", "Kim Jong-un", 2, 0, 0, 3},
    {"palasivat", true, {"he", " ", "palasivat", "."}, 3, 2, "29", "return", 3},
    // Abbreviations and the last rules.
    {"von", true, {"von", " ", "Trapp"}, 1, 0, "", "Von", 1},
    {"a web address", true, {"yle.fi", "."}, 1, 0, "", "yle.fi", 8},
    {"kl 9", true, {"kl", " ", "9"}, 1, 0, "", "at 09:00", 8, 0, 0, 3},
    {"kl 14.30 stays as typed", true, {"kl", " ", "14.30"}, 1, 0, "", "at 14.30", 8, 0, 0, 3},
    {"a number with :lla", true, {"5:lla", "."}, 1, 0, "", "5", 5, 0, 0, 0, "by"},
    {"a Roman numeral", true, {"iv", "."}, 1, 0, "", "iv", 2},
    {"siirry", true, {"siirry", "."}, 1, 0, "", "transfer", 3},
};

TEST_F(PerWordTest, FixedWordsPairsNamesAndAbbreviations) {
  for (const WordCase& c : kCases) {
    SCOPED_TRACE(c.what);
    ResetAllState();
    g_world = FakeWorld{};
    if (c.finnish) {
      FinnishSource();
    } else {
      EnglishSource();
    }
    Sentence(c.tokens);
    ClassHistory = c.history;
    PreviousWordClass = Val(Right(ClassHistory, 2));
    if (std::string(c.what) == "korvaa after a genitive noun") TargetTags = Text("g1" + std::string(1998, ' '));
    for (int i = 1; i < c.si; i += 2) TargetTokens(i) = SourceTokens(i);
    Prepare(c.si, c.ti);
    TranslateSourceWord();
    EXPECT_GT(WordHandled.value(), 0);
    EXPECT_EQ(Target(), c.target);
    if (c.word_class >= 0) EXPECT_EQ(WordClass.value(), c.word_class);
    EXPECT_EQ(GenitiveFlags(TargetIndex).get().value(), c.genitive);
    EXPECT_EQ(PluralFlag.value(), c.plural);
    EXPECT_EQ(SourceIndex.value(), c.si_after ? c.si_after : c.si);
    EXPECT_EQ(U(PendingWord), c.pending);
  }
}

// A table of rows is passed over only where no row's gate can open. At the
// last slots of the arrays the word two slots on cannot be read, so a pair
// row's test fails and its block runs whatever the word is ("zzz", made
// "from" by the opening's rule 1 on the same failed read): the first pair
// row, "head of", fires as it does where every row is tried in turn.
TEST_F(PerWordTest, APairRowFiresWhereTheWordAfterItCannotBeRead) {
  ResetAllState();
  g_world = FakeWorld{};
  EnglishSource();
  const int si = SourceTokens.Upper() - 1;
  SourceTokens(si) = "zzz";
  SourceTokenCount = si;
  Prepare(si, si - 1);
  TranslateSourceWord();
  EXPECT_EQ(Target(), "johtaja");
  ResetAllState();
}

// The gates on a letter's case (rules 20 and 32) are open exactly where
// their rule's test holds or fails, and shut where it is false.
TEST(PerWordGates, CaseGatesOpenWhereTheirTestsCanHold) {
  const Text texts[] = {Text("EU"),     Text("talo"),   Text(""),  Text("iPhone15"), Text("YK"),
                        Text("EU:ssa"), Text("Talo"),   Text("a"), Text("5"),        Text("\xE9t\xE9"),
                        Text("\xC9T\xC9"), Text("tALO"), Text::Bad()};
  for (const Text& t : texts) {
    EXPECT_EQ(perword::MayEndWithCapital(t), EndsWithCapital(t).value() != Tri::kFalse) << U(t);
    EXPECT_EQ(perword::MayHaveCapitalAt(t, 2), CapitalAt(t, 2).value() != Tri::kFalse) << U(t);
  }
}

// The gates over the source word read in place: each is open where its
// rule's test holds or fails (a missing slot, a bad word) and shut only
// where the test is false.
TEST(PerWordGates, SourceWordGatesShutOnlyWhereTheirTestsAreFalse) {
  struct Case {
    const char* name;
    bool (*gate)();
    Tri (*test)();
    Text word;  // S(SourceIndex), SI = 3; Text::Bad() leaves SI past the slots
    bool open;
  };
  const auto lets = [] { return perword::SourceFoldedIs(0, "lets"); };
  const auto lets_test = []() -> Tri { return EqualsIgnoringCase(S(SourceIndex), Text("lets")); };
  const auto pm = [] { return perword::SourceSlotIs(0, "PM"); };
  const auto pm_test = []() -> Tri { return S(SourceIndex) == "PM"; };
  const auto one_letter = [] { return perword::SourceSizeIs(0, 1); };
  const auto one_letter_test = []() -> Tri { return Len(S(SourceIndex)) == 1; };
  // The upper case of the lower case is the token itself only where it
  // holds no small letter.
  const auto no_small = [] { return perword::SourceWithoutSmall(0); };
  const auto no_small_test = []() -> Tri { return S(SourceIndex) == UCase(LCase(S(SourceIndex))); };
  const auto modal = [] { return perword::SourceInWords(0, {"will", "could"}); };
  const auto modal_test = []() -> Tri { return InList(S(SourceIndex), " will could "); };
  const Case cases[] = {
      {"lets", lets, lets_test, "lets", true},
      {"lets in capitals", lets, lets_test, "LETS", true},
      {"let's", lets, lets_test, "let's", false},
      {"lets, no slot", lets, lets_test, Text::Bad(), true},
      {"PM", pm, pm_test, "PM", true},
      {"pm", pm, pm_test, "pm", false},
      {"PM, no slot", pm, pm_test, Text::Bad(), true},
      {"one letter", one_letter, one_letter_test, "b", true},
      {"two letters", one_letter, one_letter_test, "b)", false},
      {"one letter, no slot", one_letter, one_letter_test, Text::Bad(), true},
      {"NATO", no_small, no_small_test, "NATO", true},
      {"2024", no_small, no_small_test, "2024", true},
      {"\xC4\xD6", no_small, no_small_test, "\xC4\xD6", true},
      {"Nato", no_small, no_small_test, "Nato", false},
      {"\xC4\xF6", no_small, no_small_test, "\xC4\xF6", false},
      {"no small letter, no slot", no_small, no_small_test, Text::Bad(), true},
      {"will", modal, modal_test, "will", true},
      {"will could", modal, modal_test, "will could", true},
      {"would", modal, modal_test, "would", false},
      {"the empty token", modal, modal_test, "", false},
      {"will, no slot", modal, modal_test, Text::Bad(), true},
  };
  for (const Case& c : cases) {
    ResetAllState();
    SourceTokens.Allocate(10);
    SourceIndex = 3;
    if (c.word.bad()) {
      SourceIndex = 20;
    } else {
      S(3) = c.word;
    }
    EXPECT_EQ(c.gate(), c.open) << c.name;
    if (!c.gate()) {
      EXPECT_EQ(c.test().value(), Tri::kFalse) << c.name;
    }
  }
  // Over every byte: a small letter (one upper case changes) never comes
  // back from the upper case of its lower case.
  for (int b = 1; b < 256; ++b) {
    const auto c = static_cast<unsigned char>(b);
    if (cp1252::Upper(c) != c) EXPECT_NE(cp1252::Upper(cp1252::Lower(c)), c) << b;
  }
  // The texts of the state: a literal list's words, a character.
  EXPECT_TRUE(perword::TextInWords(Text("an"), {"a", "an", "the"}));
  EXPECT_TRUE(perword::TextInWords(Text("a house"), {"a", "an", "the"}));
  EXPECT_TRUE(perword::TextInWords(Text::Bad(), {"a"}));
  EXPECT_FALSE(perword::TextInWords(Text("ant"), {"a", "an", "the"}));
  EXPECT_FALSE(perword::TextInWords(Text(""), {"a", "an", "the"}));
  EXPECT_EQ(InList(Text(""), " a an the ").value(), Tri::kFalse);
  EXPECT_TRUE(perword::TextHoldsChar(Text("e-mail"), '-'));
  EXPECT_TRUE(perword::TextHoldsChar(Text::Bad(), '-'));
  EXPECT_FALSE(perword::TextHoldsChar(Text("email"), '-'));
}

// Rewrites of the tokens that follow, made before they are reached.
TEST_F(PerWordTest, TokenRewritesOfTheWordAndTheWordsAfterIt) {
  struct Rewrite {
    const char* what;
    std::vector<const char*> tokens;
    int slot;              // the slot to check after the step
    const char* expected;  // its text
  };
  const Rewrite rewrites[] = {
      {"about the: about becomes from", {"about", " ", "the"}, 1, "from"},
      {"About the: a capital stays", {"About", " ", "the"}, 1, "About"},
      {"lets becomes let's", {"lets", " ", "go"}, 1, "let's"},
      {"one of: of becomes from and a blank", {"one", " ", "of"}, 3, "from "},
      {"three of: of becomes from and a blank", {"three", " ", "of"}, 3, "from "},
      {"as of: of becomes from", {"as", " ", "of"}, 3, "from"},
      {"impact on: on becomes to", {"impact", " ", "on"}, 3, "to"},
      {"cost of: of becomes from", {"cost", " ", "of"}, 3, "from"},
      {"would also: the two swap", {"would", " ", "also"}, 3, "would"},
      {"Act is read as law", {"Act", "."}, 1, "law"},
      {"into is read as to", {"into", " ", "it"}, 1, "to"},
      {"a quote leaves the token", {"‘Monday", "."}, 1, "Monday"},
      {"of that: that becomes the", {"of", " ", "that"}, 3, "the"},
  };
  for (const Rewrite& r : rewrites) {
    SCOPED_TRACE(r.what);
    ResetAllState();
    g_world = FakeWorld{};
    EnglishSource();
    NumberWords = " two three four ";
    Sentence(r.tokens);
    Prepare(1, 0);
    TranslateSourceWord();
    EXPECT_EQ(U(SourceTokens(r.slot)), r.expected);
  }
}

// Names: the English given-name lists, name runs, name parts.
TEST_F(PerWordTest, GivenNamesAndRunsOfCapitalisedWords) {
  EnglishSource();
  EnglishMaleNames = " john peter ";
  EnglishFemaleNames = " mary ";

  // A name from the lists is emitted in lower case with class 2.
  Sentence({"mary", " ", "sings"});
  Prepare(1, 0);
  TranslateSourceWord();
  EXPECT_EQ(Target(), "mary");
  EXPECT_EQ(WordClass.value(), 2);
  EXPECT_EQ(WordDoneFlag.value(), 2);

  // Behind an opening quote it is found after the quote goes, and takes the
  // capitalised surname after it into its slot.
  ResetWordState();
  Sentence({"‘John", " ", "Smith", " ", "came"});
  Prepare(1, 0);
  TranslateSourceWord();
  EXPECT_EQ(Target(), "John Smith");
  EXPECT_EQ(SourceIndex.value(), 3);

  // "New York City": "New" unknown before a capital is copied as a name,
  // "York" after a word copied as typed is copied too.
  Sentence({"New", " ", "York", " ", "City"});
  Prepare(1, 0);
  TranslateSourceWord();
  EXPECT_EQ(Target(), "New");
  EXPECT_EQ(WordClass.value(), 2);
  TargetIndex = TargetIndex + 1;
  Prepare(3, 2);
  TranslateSourceWord();
  EXPECT_EQ(Target(), "York");
  EXPECT_EQ(WordClass.value(), 2);
  EXPECT_EQ(TargetIndex.value(), 3);

  // A name part gets the class of a name and is left to the driver.
  FinnishSource();
  Sentence({"Mount", " ", "Everest"});
  Prepare(1, 0);
  TranslateSourceWord();
  EXPECT_EQ(WordHandled.value(), 0);
  EXPECT_EQ(WordClass.value(), 2);
  EXPECT_EQ(TargetIndex.value(), 0);
}

}  // namespace
}  // namespace parlento::testing
