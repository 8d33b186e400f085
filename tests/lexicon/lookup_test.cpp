// The word look-up: user database, dictionary, vowel-harmony variants, the
// sense choice, the class flags and the two readers of the target-word file.
#include <string>

#include "lexicon_fixture.h"

namespace parlento::testing {
namespace {

class LookUpTest : public LexiconTest {
 protected:
  std::string Result() { return cp1252::ToUtf8(LookUpResultLine.str()); }
};

TEST_F(LookUpTest, OneGroupEntryGivesItsTargetWordAndClass) {
  FinnishDictionary({{"talo", "house:1"}});
  EXPECT_EQ(Look("talossa", 3), "");
  EXPECT_GT(WordHandled.value(), 0);
  EXPECT_EQ(TargetIndex.value(), 1);
  EXPECT_EQ(Target(1), "house");
  EXPECT_EQ(WordClass.value(), 1);
  EXPECT_EQ(SavedWordClass.value(), 1);
  EXPECT_EQ(Result(), "talo{1}house");
  EXPECT_EQ(LookedUpForm.str(), "talo");
  EXPECT_EQ(DictionaryHeadword.str(), "talo");
}

TEST_F(LookUpTest, MissWritesNothing) {
  FinnishDictionary({{"talo", "house:1"}});
  LookUpResultLine = "before";
  Look("talossa", 10);  // cut longer than the word: nothing, not even the reset
  EXPECT_EQ(WordHandled.value(), 0);
  EXPECT_EQ(Result(), "before");
  Look("talossa", 3, "ssa");  // «talossa», «talossä»: neither is a headword
  EXPECT_EQ(WordHandled.value(), 0);
  EXPECT_EQ(TargetIndex.value(), 0);
  EXPECT_EQ(Result(), "");
}

TEST_F(LookUpTest, CutNeverReachesTheBlankOfAPhrase) {
  FinnishDictionary({{"ab ", "x:1"}, {"ab", "y:4"}});
  Look("ab cd", 2);
  EXPECT_EQ(Target(1), "x");
  Look("ab cd", 3);
  EXPECT_EQ(WordHandled.value(), 0);
  EXPECT_EQ(TargetIndex.value(), 1);
}

TEST_F(LookUpTest, EndingZeroMeansNone) {
  FinnishDictionary({{"talo", "house:1"}});
  EXPECT_EQ(Look("talo", 0, "0"), "");
  EXPECT_EQ(Target(1), "house");
}

TEST_F(LookUpTest, FinnishEndingsAreTriedInBothVowelHarmonies) {
  FinnishDictionary({{"kylässä", "in the village:4"}, {"taloa", "house:1"}, {"metsää", "forest:1"}});
  struct Case {
    const char* word;
    int cut;
    const char* ending;
    const char* ending_after;
    const char* target;  // "" for a miss
  } cases[] = {
      {"kylä", 0, "ssa", "ssä", "in the village"},  // found by the second form
      {"kylä", 0, "ssä", "ssa", "in the village"},  // found by the first form
      {"talo", 0, "ä", "a", "house"},
      {"metsä", 1, "aa", "ää", "forest"},
      {"metsä", 1, "aä", "ää", "forest"},  // back vowels go, front ones stay
      {"talo", 0, "n", "n", ""},           // no vowel: one form only
  };
  for (const auto& c : cases) {
    ResetWordState();
    TargetIndex = 0;
    EXPECT_EQ(Look(c.word, c.cut, c.ending), c.ending_after) << c.word << "+" << c.ending;
    if (*c.target) {
      EXPECT_EQ(Target(1), c.target) << c.word << "+" << c.ending;
    } else {
      EXPECT_EQ(WordHandled.value(), 0) << c.word << "+" << c.ending;
    }
  }
}

TEST_F(LookUpTest, EnglishEndingsKeepTheirVowels) {
  EnglishDictionary({{"cats", "kissat:1"}});
  EXPECT_EQ(Look("cat", 0, "s"), "s");
  EXPECT_EQ(Look("cat", 0, "a"), "a");
}

TEST_F(LookUpTest, UserDatabaseComesFirst) {
  FinnishDictionary({{"kissa", "cat:1"}, {"on", "is:3|on:4"}});
  UserDatabase({"kissa{1}pussycat, puss", "on{3}be"});
  SingleWordLookup = 9;
  Look("kissa");
  EXPECT_EQ(Target(1), "pussycat");
  EXPECT_EQ(WordClass.value(), 1);
  EXPECT_EQ(Result(), "kissa{1}pussycat");
  EXPECT_EQ(LookedUpForm.str(), "kissa");
  EXPECT_EQ(SingleWordLookup.value(), 2);
  // The position of the line's LF in the user database.
  EXPECT_EQ(WordHandled.value(), 2);

  // A two-letter word: «on» from the user database, «on » from the dictionary.
  Look("on");
  EXPECT_EQ(LookedUpForm.str(), "on");
  UserDatabase({});
  Look("on");
  EXPECT_EQ(LookedUpForm.str(), "on ");
  EXPECT_EQ(Result(), "on {3}is");
}

TEST_F(LookUpTest, EnglishIseFindsIze) {
  EnglishDictionary({{"realize", "tajuta:3|toteuttaa:3"}});
  Look("realise");
  EXPECT_EQ(Target(1), "tajuta");
  EXPECT_EQ(LookedUpForm.str(), "realise");
}

TEST_F(LookUpTest, SpecialWordsNeedNoDictionary) {
  SetUpWordLists();  // loads the tables, closing every open file: first
  FinnishDictionary({{"purra", "bite:3"}});
  Sentence({"Purra"}, 1);
  Look("purra");
  EXPECT_EQ(Target(1), "Purra");
  EXPECT_EQ(WordClass.value(), 2);
  Sentence({"purra"}, 1);
  Look("purra");
  EXPECT_EQ(Target(2), "bite");

  Look("mui");
  EXPECT_EQ(Target(3), "other");
  EXPECT_EQ(PluralFlag.value(), 1);
  EXPECT_EQ(WordClass.value(), 5);
  Look("jako", 2, "o");
  EXPECT_EQ(Target(4), "share");

  Sentence({"Jr"}, 1);
  Look("jr");
  EXPECT_EQ(Target(5), "Jr");

  // English source: a preposition goes over unchanged with class 90.
  ModeString = "KALVIO_ES";
  SetUpWordLists();  // the tables are loaded: no file is closed now
  Look("with");
  EXPECT_EQ(Target(6), "with");
  EXPECT_EQ(WordClass.value(), 90);
}

// The sense choice for an entry of an adjective group and a noun group.
TEST_F(LookUpTest, AdjectiveOrNounByContext) {
  FinnishDictionary({{"kylmä", "cold:5|cold weather:1"}});
  struct Case {
    const char* name;
    std::vector<std::string> tokens;
    int index;
    const char* codes;
    const char* target;
    int word_class;
  } cases[] = {
      {"comma after a verb: no group named", {"oli", " ", "kylmä", ", ", "ja"}, 3, "03", "cold", 0},
      {"last word after a verb: the noun", {"tuli", " ", "kylmä"}, 3, "03", "cold weather", 1},
      // ("hän on kiltti" is "he is kind", not "the kilt".)
      {"last word after a form of olla: no noun", {"oli", " ", "kylmä"}, 3, "95", "cold", 0},
      {"after a noun: the noun", {"talo", " ", "kylmä", " ", "on"}, 3, "01", "cold weather", 1},
      {"after a verb, mid-sentence: the adjective", {"oli", " ", "kylmä", " ", "talo"}, 3, "03", "cold", 5},
      {"no code yet: the noun", {"kylmä", " ", "on"}, 1, "", "cold weather", 1},
      {"hyphenated: the adjective", {"oli", " ", "kylmä-", " ", "talo"}, 3, "03", "cold", 5},
  };
  for (const auto& c : cases) {
    ResetSentenceState();
    ResetWordState();
    Sentence(c.tokens, c.index);
    ClassHistory = c.codes;
    Look("kylmä");
    EXPECT_EQ(Target(1), c.target) << c.name;
    EXPECT_EQ(WordClass.value(), c.word_class) << c.name;
  }
  // With no group named the result line holds "{}".
  ResetSentenceState();
  Sentence({"oli", " ", "kylmä", ", ", "ja"}, 3);
  ClassHistory = "03";
  Look("kylmä");
  EXPECT_EQ(Result(), "kylmä{}cold");
}

TEST_F(LookUpTest, EnglishNounWantedDropsTheLeadingVerbGroup) {
  EnglishDictionary({{"cool", "viilentää:3|viileä:5"}});
  PreferNounSense = 1;
  Sentence({"a", " ", "cool", " ", "day"}, 3);
  TargetIndex = 2;  // after "a": a first word would clear the hint (no slot before it)
  Look("cool");
  EXPECT_EQ(Target(3), "viileä");
  EXPECT_EQ(WordClass.value(), 5);

  // The dictionary window shows the entry as it is.
  window_.set_dictionary_visible(true);
  TargetIndex = 2;
  PreferNounSense = 1;
  Look("cool");
  EXPECT_EQ(Target(3), "viilentää");
  EXPECT_EQ(WordClass.value(), 3);
}

TEST_F(LookUpTest, AfterForThePrepositionAsksForTheNoun) {
  EnglishDictionary({{"light", "valo:1|kevyt:5|sytyttää:3"}, {"fast", "nopea:5|paasto:1"}});
  Sentence({"for", " ", "light"}, 3);
  ClassHistory = "90";
  Look("light");
  EXPECT_EQ(Target(1), "valo");
  EXPECT_EQ(WordClass.value(), 1);
}

TEST_F(LookUpTest, InflectedClassDigitsSetFlags) {
  FinnishDictionary({{"talon", "house:1|houses:6"}, {"talojen", "houses:7"}});
  Look("talon");
  EXPECT_EQ(gen(1).get().value(), 1);
  EXPECT_EQ(WordClass.value(), 1);
  EXPECT_EQ(PluralFlag.value(), 0);
  Look("talojen");
  EXPECT_EQ(gen(2).get().value(), 1);
  EXPECT_EQ(PluralFlag.value(), 1);
  EXPECT_EQ(WordClass.value(), 1);

  ResetAllState();
  EnglishDictionary({{"gone", "mennyt:6"}, {"went", "meni:7"}});
  Look("gone");
  EXPECT_EQ(Tense.value(), 2);
  EXPECT_EQ(WordClass.value(), 3);
  Look("went");
  EXPECT_EQ(Tense.value(), 1);
}

TEST_F(LookUpTest, TheTwoReadersCutTheTargetLineDifferently) {
  // One group: cut at ";", a leading blank kept. Several groups: the whole
  // line, a leading blank removed.
  FinnishDictionary({{"koti", "home;house:1"},
                     {"kotona", "at home;indoors:4|homely:5"},
                     {"kuu", " moon:1"},
                     {"kuut", " moons:4|month:1"}});
  Look("koti");
  EXPECT_EQ(Target(1), "home");
  Look("kotona");
  EXPECT_EQ(Target(2), "at home;indoors");
  Look("kuu");
  EXPECT_EQ(Target(3), " moon");
  Look("kuut");
  EXPECT_EQ(Target(4), "moons");
}

TEST_F(LookUpTest, OnlyTheFirstAlternativeIsRead) {
  FinnishDictionary({{"koti", "home,house:1"}});
  Look("koti");
  EXPECT_EQ(Target(1), "home");
  EXPECT_EQ(DictionaryEntry.str(), "23,29:1");
}

TEST_F(LookUpTest, FailedReadGivesAnEmptyTargetWord) {
  FinnishDictionary({{"talo", "house:1"}});
  WriteFile("Finnish.db", "talo;FFFF:1\r\ntalot;FFFF:1FFFF:4\r\n");
  LoadDictionaries();
  T(1) = "earlier";
  Look("talo");
  EXPECT_GT(WordHandled.value(), 0);
  EXPECT_EQ(Target(1), "");
  Look("talot");
  EXPECT_EQ(Target(2), "");
}

TEST_F(LookUpTest, DictionaryWindowRefusesACapitalisedVerbAfterAName) {
  FinnishDictionary({{"lupaa", "promise:3"}});
  Sentence({"Matti", " ", "Lupaa"}, 3);
  T(1) = "Matti";
  TargetIndex = 2;
  Look("lupaa");
  EXPECT_EQ(Target(3), "promise");  // window hidden: a verb
  EXPECT_EQ(TargetIndex.value(), 3);

  window_.set_dictionary_visible(true);
  TargetIndex = 2;
  PreferNounSense = 1;
  Look("lupaa");
  EXPECT_EQ(WordHandled.value(), 0);
  EXPECT_EQ(TargetIndex.value(), 2);
  EXPECT_EQ(PreferNounSense.value(), 0);
}

TEST_F(LookUpTest, DictionaryWindowTakesAFirstWordOfOneSense) {
  // The window's one-word look-up: the word is the first, nothing stands two
  // slots before it.
  FinnishDictionary({{"kissa", "cat:1"}, {"lupaa", "promise:3"}});
  window_.set_dictionary_visible(true);
  for (const std::string word : {"kissa", "Kissa", "Lupaa"}) {
    Sentence({word}, 1);
    TargetIndex = 0;
    Look(word == "Lupaa" ? "lupaa" : "kissa");
    EXPECT_GT(WordHandled.value(), 0) << word;
    EXPECT_EQ(TargetIndex.value(), 1) << word;
  }
  EXPECT_EQ(Target(1), "promise");
}

TEST_F(LookUpTest, SlotsPastTheEndNeverCrash) {
  FinnishDictionary({{"talo", "house:1"}, {"talon", "house:6"}});
  TargetIndex = kTokenSlots;
  SourceIndex = kTokenSlots + 5;
  Look("talon");
  EXPECT_GT(WordHandled.value(), 0);
  EXPECT_EQ(TargetIndex.value(), kTokenSlots + 1);
  Look("talo");
  EXPECT_EQ(TargetIndex.value(), kTokenSlots + 2);
  EXPECT_EQ(WordClass.value(), 1);  // an unreadable token slot makes no special word
  EXPECT_EQ(Result(), "talo{1}house");
}

// A look-up of several words that is sure to find nothing is answered
// without the look-up; where it is, the state is as the look-up leaves it
// (the form, its bucket, the hints), and a form that the look-up would find
// or pass through is never answered so.
TEST_F(LookUpTest, SureMissLeavesWhatTheLookUpLeaves) {
  EnglishDictionary({{"dog days", "koiranpäivät:1"}, {"dog", "koira:1"}, {"in front of", "edessä:9"}});
  struct Case {
    const char* word;
    int cut;
    const char* ending;
    const char* before;  // the source word two before
    const char* user;    // a line of the user's words, or ""
    bool sure;           // answered without the look-up
    int prefer;          // PreferNounSense after it
  } cases[] = {
      {"dog is", 0, "", "the", "", true, 0},
      {"dog is", 0, "", "girl's", "", true, 1},  // the genitive hint still set
      {"dog dayz", 1, "s", "the", "", false, 0},  // "dog days" is a headword
      {"dog days", 0, "", "the", "", false, 0},
      {"in on", 0, "", "the", "", false, 0},  // "in on" stands in the preposition list
      {"dog is", 0, "", "the", "dog is{1}x", false, 0},
      {"dog", 0, "", "the", "", false, 0},             // one word: the special words decide
      {"dog is", 4, "", "the", "", false, 0},          // the cut reaches the blank
      {"dog otherwise", 0, "", "the", "", false, 0},  // "-ise" also tries "-ize"
  };
  for (const Case& c : cases) {
    auto set_up = [&] {
      ResetWordState();
      PrepositionList = " in on at ";
      UserDatabase(*c.user ? std::vector<std::string>{c.user} : std::vector<std::string>{});
      Sentence({c.before, " ", "dog", " ", "is"}, 3);
      TargetIndex = 1;
      PreferNounSense = 0;
      CurrentWord = Text(W(c.word));
      LastBucketKey = "";  // each run selects the bucket itself
      BucketHolder(1) = "";
    };
    set_up();
    const bool sure = lexicon::LookUpSurelyMisses(static_cast<std::size_t>(c.cut), c.ending);
    EXPECT_EQ(sure, c.sure) << c.word;
    if (!sure) continue;
    const std::string form = CandidateForm.str(), bucket = BucketHolder(1).get().str();
    const double prefer = PreferNounSense.value();
    EXPECT_EQ(prefer, c.prefer) << c.word;
    set_up();
    Look(c.word, c.cut, c.ending);
    EXPECT_EQ(WordHandled.value(), 0) << c.word;
    EXPECT_EQ(TargetIndex.value(), 1) << c.word;
    EXPECT_EQ(Result(), "") << c.word;
    EXPECT_EQ(CandidateForm.str(), form) << c.word;
    EXPECT_EQ(BucketHolder(1).get().str(), bucket) << c.word;
    EXPECT_EQ(PreferNounSense.value(), prefer) << c.word;
  }
  // Finnish source: never answered so.
  FinnishDictionary({{"talo", "house:1"}});
  CurrentWord = Text("talo on");
  EXPECT_FALSE(lexicon::LookUpSurelyMisses(0, ""));
}

}  // namespace
}  // namespace parlento::testing
