// The per-word attempts at English words of particular shapes on the real
// data: hyphenated words, clock times, day ordinals and ages, word groups
// and function words, the phrase from a found word, possessive determiners
// and look-ups steered by the context.
#include "tests/phrases/fixture.h"

#include "engine/per_word_calls.h"


namespace parlento::testing_phrases {
namespace {

class WordShapes : public PhrasesTest {
 protected:
  void SetUp() override {
    // A run opens the Finnish target words that the look-ups read.
    TranslateDocument("x.", Direction::kEnglishToFinnish);
    PhrasesTest::SetUp();
  }
  // The source words, the word `current` (from 1) as the current word, one
  // target word before it and TI on the separator after that word.
  void Word(std::initializer_list<const char*> words, int current, const char* codes = "01") {
    Source(words, current);
    Target({"edellinen"}, "");
    TargetIndex = 2;
    TargetTokens(2) = " ";
    ClassHistory = codes;
    CasedSourceWord = SourceTokens(SourceIndex);
    CurrentWord = LCase(SourceTokens(SourceIndex));
    WordHandled = 0;
    WordDoneFlag = 0;
    PluralFlag = 0;
    Tense = 0;
  }
  static std::string Now() { return Tg(TargetIndex.value()); }
};

struct ShapeRow {
  const char* shows;
  std::initializer_list<const char*> words;  // the word is the second
  const char* target;                        // T(TI) afterwards ("" : none)
  int handled;                               // WordHandled > 0
  int word_class;                            // -1: not tested
};

// Affixes, ages, numbers and parts: one slot for the word, or nothing.
TEST_F(WordShapes, HyphenatedWords) {
  const ShapeRow rows[] = {
      {"a whole word of the dictionary", {"a", "post-war", "writer"}, "sodanjälkeinen", 1, 5},
      {"age after a number", {"a", "5-year-old", "boy"}, "5 vuotias", 1, 1},
      {"ages in the plural", {"a", "5-year-olds", "boy"}, "5 vuotiaita", 1, 1},
      {"a yearly sum", {"a", "50-a-year", "job"}, "50 vuosi", 1, 1},
      {"seconds", {"a", "30-second", "break"}, "30 sekuntia", 1, 1},
      {"number word and a known rest", {"the", "five-year-old", "boy"}, "viisi-vuotias", 1, -1},
      {"\"-based\" keeps the class of its stem", {"a", "london-based", "firm"}, "Lontoo-pohjainen", 1, 2},
      {"\"ex-\" before a known word", {"an", "ex-minister", "came"}, "ex-ministeri", 1, -1},
      {"\"co-\" gives \"yhteis-\"", {"a", "co-worker", "came"}, "yhteis-työläinen", 1, -1},
      {"two known parts joined", {"a", "child-like", "smile"}, "lapsi-pitää", 1, -1},
      {"a number range is copied", {"the", "3-4", "children"}, "3-4", 1, 1},
      {"\"g-8\"", {"the", "g-8", "met"}, "G-8", 1, 1},
      {"a number and a known rest", {"the", "32-bit", "version"}, "32-pala", 1, -1},
      // A last part that is a preposition makes the word no preposition:
      // the noun after it took its case and dropped it.
      {"a preposition as the last part", {"a", "drive-in", "came"}, "ajaa-in", 1, 1},
  };
  for (const ShapeRow& r : rows) {
    Word(r.words, 2);
    TranslateEnglishHyphenCompound();
    EXPECT_EQ((WordHandled > 0).is_true(), r.handled == 1) << r.shows;
    EXPECT_EQ(TargetIndex.value(), 3) << r.shows;  // one slot for the word
    EXPECT_EQ(Now(), r.target) << r.shows;
    if (r.word_class >= 0) EXPECT_EQ(WordClass.value(), r.word_class) << r.shows;
  }
}

TEST_F(WordShapes, HyphenatedWordsLeftToTheCaller) {
  // "e-mail" is written "email" in the token and the word; nothing handled.
  Word({"an", "e-mail", "now"}, 2);
  TranslateEnglishHyphenCompound();
  EXPECT_EQ(WordHandled.value(), 0);
  EXPECT_EQ(TargetIndex.value(), 2);
  EXPECT_EQ(U(CurrentWord), "email");
  EXPECT_EQ(U(SourceTokens(3)), "email");
  // A first part found and a second one not: its slot is taken back and the
  // word is the text after the hyphen.
  Word({"a", "state-funded", "firm"}, 2);
  TranslateEnglishHyphenCompound();
  EXPECT_EQ(WordHandled.value(), 0);
  EXPECT_EQ(TargetIndex.value(), 2);
  EXPECT_EQ(U(CurrentWord), "funded");
  // A whole word found: the done flag is 1.
  Word({"an", "anti-war", "song"}, 2);
  TranslateEnglishHyphenCompound();
  EXPECT_EQ(Now(), "sodanvastainen");
  EXPECT_EQ(WordDoneFlag.value(), 1);
}

// Clock times and day ordinals finish their word as the driver does and go
// on to the next source word; ages are ordinary targets.
TEST_F(WordShapes, ClockTimesDayOrdinalsAndAges) {
  struct Row {
    const char* shows;
    std::initializer_list<const char*> words;
    const char* before;  // T(1)
    const char* slot1;
    const char* slot3;
    const char* codes;
    int source_index;
    const char* current;
  };
  const Row rows[] = {
      {"\"at 5pm\": the at emptied", {"at", "5pm", "today"}, "at", "", "kello 17", "9901", 5, "today"},
      {"\"12pm\" adds twelve", {"at", "12pm", "today"}, "x", "x", "kello 24", "0101", 5, "today"},
      {"\"12am\" adds nothing", {"at", "12am", "today"}, "x", "x", "kello 12", "0101", 5, "today"},
      {"\"21st\"", {"the", "21st", "century"}, "x", "x", "21 päivä", "0101", 5, "century"},
      {"\"3rd of\" takes \"of\" in", {"the", "3rd", "of", "may"}, "x", "x", "3 päivä", "010191", 7, "may"},
      {"\"10:30\": digits at both ends", {"the", "10:30", "train"}, "x", "x", "10:30", "01", 3, "10:30"},
      {"ages in the plural", {"a", "5-year-olds", "x"}, "x", "x", "5 vuotias", "01", 3, "5-year-olds"},
      {"only the first number", {"a", "10-20-year-old", "x"}, "x", "x", "10 vuotias", "01", 3, "10-20-year-old"},
  };
  for (const Row& r : rows) {
    Word(r.words, 2);
    TargetTokens(1) = r.before;
    TranslateTimeAndAge();
    EXPECT_EQ(Tg(1), r.slot1) << r.shows;
    EXPECT_EQ(Tg(3), r.slot3) << r.shows;
    EXPECT_EQ(ClassHistory.str(), r.codes) << r.shows;
    EXPECT_EQ(SourceIndex.value(), r.source_index) << r.shows;
    EXPECT_EQ(U(CurrentWord), r.current) << r.shows;
  }
  EXPECT_EQ(PluralFlag.value(), 0);  // the last row: one age
  Word({"a", "5-year-olds", "x"}, 2);
  TranslateTimeAndAge();
  EXPECT_EQ(PluralFlag.value(), 1);
  EXPECT_EQ(WordClass.value(), 1);
  // A word no rule takes leaves everything as it was.
  Word({"a", "big", "x"}, 2);
  TranslateTimeAndAge();
  EXPECT_EQ(TargetIndex.value(), 2);
  EXPECT_EQ(WordHandled.value(), 0);
  EXPECT_EQ(ClassHistory.str(), "01");
}

// The longest group the dictionary holds, from the current word on.
TEST_F(WordShapes, WordGroups) {
  Num done;
  // "Hong Kong's port": "hong kong" found, marked genitive; the driver goes
  // on after "Kong's".
  Word({"in", "Hong", "Kong's", "port", "is"}, 2, "90");
  TranslateEnglishNounGroup(done);
  EXPECT_EQ(done.value(), 2);
  EXPECT_EQ(Now(), "Hongkong");
  EXPECT_EQ(Num(GenitiveFlags(TargetIndex)).value(), 1);
  EXPECT_EQ(SourceIndex.value(), 5);
  // "bus stops": found by the one-letter cut, plural.
  Word({"the", "bus", "stops", "are"}, 2);
  TranslateEnglishNounGroup(done);
  EXPECT_EQ(done.value(), 2);
  EXPECT_EQ(Now(), "linja-autopysäkki");
  EXPECT_EQ(PluralFlag.value(), 1);
  // "The bus stops here.": the noun that opens the clause and its verb, no
  // group, nothing plural.
  for (const char* after : {"here", "in", "every"}) {
    Word({"the", "bus", "stops", after}, 2);
    PluralFlag = 0;
    done = 0;
    TranslateEnglishNounGroup(done);
    EXPECT_EQ(done.value(), 0) << after;
    EXPECT_EQ(PluralFlag.value(), 0) << after;
  }
  // "end of the war": found as "end of war".
  Word({"at", "end", "of", "the", "war"}, 2);
  TranslateEnglishNounGroup(done);
  EXPECT_EQ(done.value(), 2);
  EXPECT_EQ(Now(), "sodan loppu");
  EXPECT_EQ(SourceIndex.value(), 9);
  // "i have": the possession phrase that the last rule stage splits again.
  Word({"I", "have", "a", "car"}, 1, "");
  TargetIndex = 0;
  TranslateEnglishNounGroup(done);
  EXPECT_EQ(Now(), "minulla on");
  // "EVs": "sähköauto", plural, reported through WordHandled only.
  Word({"the", "EVs", "are"}, 2);
  TranslateEnglishNounGroup(done);
  EXPECT_EQ(done.value(), 0);
  EXPECT_EQ(WordHandled.value(), 1);
  EXPECT_EQ(Now(), "sähköauto");
  EXPECT_EQ(PluralFlag.value(), 1);
}

// Finnish source: a group is looked for only where the word's bucket holds
// the word followed by a blank; elsewhere the pair's one look-up fails as it
// would in the loop, and leaves what a failed look-up leaves.
TEST_F(WordShapes, FinnishWordGroups) {
  const struct {
    const char* shows;
    std::initializer_list<const char*> words;  // the word is the second
    const char* codes;
    int done;
    int source_index;       // SI afterwards: the group's last word
    const char* candidate;  // CandidateForm afterwards
  } rows[] = {
      {"a group the dictionary holds, tried one word longer", {"x", "abu", "dhabi", "on"}, "01", 2, 5, "abu dhabi on"},
      {"a word of a bucket with groups, none of them its own", {"x", "abu", "talo"}, "01", 0, 3, "abu talo"},
      {"a word no group begins with", {"x", "talo", "on", "iso"}, "01", 0, 3, "talo on"},
      {"the same after a preposition, its hint read", {"x", "talo", "on", "iso"}, "0390", 0, 3, "talo on"},
      {"a plural -s to try", {"x", "talo", "kaunis"}, "01", 0, 3, "talo kauy"},
      {"an article in the group", {"x", "talo", "the", "end"}, "01", 0, 3, "talo #"},
  };
  for (const auto& r : rows) {
    ModeString = "Kalvio_SE";
    Num done;
    Word(r.words, 2, r.codes);
    LookUpResultLine = "kept";
    TranslateEnglishNounGroup(done);
    EXPECT_EQ(done.value(), r.done) << r.shows;
    EXPECT_EQ(SourceIndex.value(), r.source_index) << r.shows;
    EXPECT_EQ(U(CandidateForm), r.candidate) << r.shows;
    if (r.done == 0) {
      EXPECT_EQ(TargetIndex.value(), 2) << r.shows;
      EXPECT_EQ(WordHandled.value(), 0) << r.shows;
      EXPECT_EQ(LookUpResultLine.str(), "") << r.shows;
      EXPECT_EQ(U(CurrentWord), r.words.begin()[1]) << r.shows;
    }
  }
}

// Function words that start no group keep their English form and the code
// the chain's rules expect.
TEST_F(WordShapes, FunctionWords) {
  const struct {
    const char* word;
    int word_class;
  } rows[] = {{"of", 91}, {"in", 90}, {"had", 95}, {"is", 95}, {"its", 29}, {"their", 29}};
  for (const auto& r : rows) {
    Num done;
    Word({"x", r.word, "qqqq"}, 2);
    TranslateEnglishNounGroup(done);
    EXPECT_EQ(done.value(), 1) << r.word;
    EXPECT_EQ(Now(), r.word) << r.word;
    EXPECT_EQ(WordClass.value(), r.word_class) << r.word;
  }
  // A word that is no function word is left to the single-word look-ups.
  Num done;
  Word({"x", "qqqq", "zzzz"}, 2);
  TranslateEnglishNounGroup(done);
  EXPECT_EQ(done.value(), 0);
  EXPECT_EQ(WordHandled.value(), 0);
  EXPECT_EQ(TargetIndex.value(), 2);
  // Finnish source text: "on" is left to the Finnish look-up.
  ModeString = "Kalvio_SE";
  Word({"talo", "on", "qqqq"}, 2);
  TranslateEnglishNounGroup(done);
  EXPECT_EQ(done.value(), 0);
}

// A found word extended into the longest phrase: "gave up on it" is "give
// up on"; a word with no phrase keeps its own target; both end with done 1.
TEST_F(WordShapes, PhraseFromAFoundWord) {
  Num done;
  Word({"I", "gave", "up", "on", "it"}, 2);
  TargetIndex = 3;
  TargetTokens(3) = "antaa";
  LookedUpForm = "give";
  LookUpPhraseFromFoundWord(done);
  EXPECT_EQ(done.value(), 1);
  EXPECT_EQ(Now(), "luopua");
  EXPECT_EQ(SourceIndex.value(), 7);
  EXPECT_EQ(TargetIndex.value(), 3);
  // "take the place" is sought as "take # place".
  Word({"it", "took", "the", "place", "of"}, 2);
  TargetIndex = 3;
  TargetTokens(3) = "ottaa";
  LookedUpForm = "take";
  LookUpPhraseFromFoundWord(done);
  EXPECT_EQ(SourceIndex.value(), 7);
  // A sign after the word: no look-up, the word's own target back.
  Word({"I", "gave", "up"}, 2);
  SourceTokens(4) = ", ";
  TargetIndex = 3;
  TargetTokens(3) = "antaa";
  LookedUpForm = "give";
  LookUpPhraseFromFoundWord(done);
  EXPECT_EQ(done.value(), 1);
  EXPECT_EQ(Now(), "antaa");
  EXPECT_EQ(WordHandled.value(), 1);
  EXPECT_EQ(SourceIndex.value(), 3);
}

// Possessive determiners, coordinators, plural genitives, irregular pasts
// and capitalised words.
TEST_F(WordShapes, PossessivesAndSenseByContext) {
  const struct {
    const char* word;
    const char* finnish;
  } rows[] = {{"my", "minun"}, {"our", "meidän"}, {"her", "hänen"}, {"its", "sen"}};
  for (const auto& r : rows) {
    Num done;
    Word({"x", r.word, "cat"}, 2);
    TranslateEnglishPronoun(done);
    EXPECT_EQ(done.value(), 1) << r.word;
    EXPECT_EQ(Now(), r.finnish) << r.word;
    EXPECT_EQ(WordClass.value(), 98) << r.word;
  }
  Num done;
  // "and" has no slot: the word after it is the current word.
  Word({"cats", "and", "dogs"}, 2);
  TranslateEnglishPronoun(done);
  EXPECT_EQ(SourceIndex.value(), 5);
  // "students'": the Finnish word, then the typed word tagged "g1".
  Word({"the", "students'", "books"}, 2);
  TypedSourceWord = "students'";
  TranslateEnglishPronoun(done);
  EXPECT_EQ(done.value(), 2);
  EXPECT_EQ(Tg(3), "opiskelija");
  EXPECT_EQ(Tg(4), "students'");
  EXPECT_EQ(Mid(TargetTags, 4, 2).str(), "g1");
  // "went": the past of "go"; Tense 1.
  Word({"he", "went", "home"}, 2, "29");
  done = 0;
  TranslateEnglishPronoun(done);
  EXPECT_EQ(done.value(), 1);
  EXPECT_EQ(Now(), "mennä");
  EXPECT_EQ(Tense.value(), 1);
  // A capitalised word the dictionary lacks, not first: as written.
  Word({"met", "Zorblax", "today"}, 2, "03");
  done = 0;
  TranslateEnglishPronoun(done);
  EXPECT_EQ(done.value(), 1);
  EXPECT_EQ(Now(), "Zorblax");
}

}  // namespace
}  // namespace parlento::testing_phrases
