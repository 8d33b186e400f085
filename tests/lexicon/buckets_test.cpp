// Dictionary loading, bucket keys and bucket selection.
#include <algorithm>
#include <string>

#include "lexicon/dictionary_check.h"
#include "lexicon_fixture.h"
#include "tests/support/cpu_time.h"

namespace parlento::testing {
namespace {

std::string Holder() { return BucketHolder(1).get().str(); }

class BucketTest : public LexiconTest {};

TEST_F(BucketTest, LinesSharingThreeCharactersShareABucket) {
  WriteFile("Finnish.db", "talo;1:1\r\ntalon;2:6\r\ntammi;3:1\r\n");
  LoadDictionaries();
  EXPECT_EQ(FinnishKeyIndex.str(), "*tal*tam*");
  EXPECT_EQ(EnglishKeyIndex.str(), "*");  // English.db is missing: an empty dictionary
  Text word = "talossa";
  SelectDictionaryBucket(word);
  EXPECT_EQ(Holder(), "\n\r\ntalo;1:1\r\ntalon;2:6\r");
  EXPECT_EQ(LastBucketKey.str(), "tal");
}

TEST_F(BucketTest, ShortWordsAndPhrasesFindTheirKeys) {
  // Sorted by character code: a blank sorts before ";" and before letters.
  WriteFile("Finnish.db",
            "a few;1:4\r\na;2:4\r\nab ;3:1\r\nab;4:4\r\nei;5:4\r\non the;6:4\r\non;7:3\r\nonni;8:1\r\n");
  LoadDictionaries();
  EXPECT_EQ(FinnishKeyIndex.str(), "*a f*a; *ab *ab;*ei;*on *on;*onn*");
  struct Case {
    const char* word;
    const char* first_line;
  } cases[] = {
      {"a", "a;2:4"},          // one letter: «a;» begins the key «a; »
      {"a few", "a few;1:4"},  // a phrase whose first word has one letter
      {"on", "on;7:3"},        // two letters: «on;»
      {"on the", "on the;6:4"},  // a two-letter first word: the first key beginning «on»
      {"onnea", "onni;8:1"},
      {"ab cd", "ab ;3:1"},
  };
  for (const auto& c : cases) {
    ModeString = "KALVIO_SE";
    LastBucketKey = "";
    Text word = c.word;
    SelectDictionaryBucket(word);
    EXPECT_EQ(Holder().substr(0, 3 + std::string(c.first_line).size()), "\n\r\n" + std::string(c.first_line))
        << c.word;
  }
}

TEST_F(BucketTest, SameThreeCharactersSelectOnceUnlessDirectionOrWindowChanges) {
  WriteFile("Finnish.db", "talo;1:1\r\n");
  WriteFile("English.db", "talk;2:3\r\n");
  LoadDictionaries();
  Text word = "talo";
  SelectDictionaryBucket(word);
  BucketHolder(1) = "held";
  Text again = "taloissa";
  SelectDictionaryBucket(again);
  EXPECT_EQ(Holder(), "held");  // the bucket in hand is kept

  // After a change of direction the same characters select from the other
  // dictionary.
  ModeString = "KALVIO_ES";
  SelectDictionaryBucket(again);
  EXPECT_EQ(Holder(), "\n\r\ntalk;2:3\r");

  // The dictionary window's look-up always selects anew.
  BucketHolder(1) = "held";
  WindowLookupMode = 1;
  SelectDictionaryBucket(again);
  EXPECT_EQ(Holder(), "\n\r\ntalk;2:3\r");
}

// The Finnish dictionary serves the mode "KALVIO_SE" in any capitals; every
// other mode, a longer or shorter one too, reads the English dictionary.
TEST_F(BucketTest, TheModeInAnyCapitalsChoosesTheDictionary) {
  WriteFile("Finnish.db", "talo;1:1\r\n");
  WriteFile("English.db", "talk;2:3\r\n");
  LoadDictionaries();
  struct Case {
    const char* mode;
    const char* holder;
  } cases[] = {
      {"Kalvio_SE", "\n\r\ntalo;1:1\r"}, {"KALVIO_SE", "\n\r\ntalo;1:1\r"}, {"kalvio_se", "\n\r\ntalo;1:1\r"},
      {"kALVIO_sE", "\n\r\ntalo;1:1\r"}, {"Kalvio_ES", "\n\r\ntalk;2:3\r"}, {"KALVIO_ES", "\n\r\ntalk;2:3\r"},
      {"Kalvio_SS", "\n\r\ntalk;2:3\r"}, {"Kalvio_S\x8A", "\n\r\ntalk;2:3\r"}, {"Kalvio_SEE", "\n\r\ntalk;2:3\r"},
      {"Kalvio_S", "\n\r\ntalk;2:3\r"},  {"", "\n\r\ntalk;2:3\r"},
  };
  for (const Case& c : cases) {
    ModeString = c.mode;
    LastBucketKey = "";
    Text word = "tal";
    SelectDictionaryBucket(word);
    EXPECT_EQ(Holder(), c.holder) << c.mode;
  }
}

TEST_F(BucketTest, MissingKeyHoldsXxxAndEmptyWordChangesNothing) {
  WriteFile("Finnish.db", "talo;1:1\r\n");
  LoadDictionaries();
  Text word = "kuusi";
  SelectDictionaryBucket(word);
  EXPECT_EQ(Holder(), "xxx");
  Text same = "kuulla";
  SelectDictionaryBucket(same);
  EXPECT_EQ(Holder(), "xxx");
  EXPECT_EQ(LastBucketKey.str(), "kuu");

  Text empty = "";
  SelectDictionaryBucket(empty);
  EXPECT_EQ(Holder(), "xxx");
  EXPECT_EQ(LastBucketKey.str(), "kuu");
}

TEST_F(BucketTest, KeyComingBackOpensABucketNeverSelected) {
  WriteFile("Finnish.db", "talo;1:1\r\ntammi;2:1\r\ntalvi;3:1\r\n");
  LoadDictionaries();
  EXPECT_EQ(FinnishKeyIndex.str(), "*tal*tam*tal*");
  Text word = "talvi";
  SelectDictionaryBucket(word);
  EXPECT_EQ(Holder(), "\n\r\ntalo;1:1\r");
}

TEST_F(BucketTest, MissingDictionariesLoadEmpty) {
  window_.ShowBanner("LOADING DATABASES");
  LoadDictionaries();
  EXPECT_EQ(window_.banner(), "");  // the loading banner goes when the load ends
  EXPECT_EQ(FinnishKeyIndex.str(), "*");
  EXPECT_EQ(EnglishKeyIndex.str(), "*");
  Text word = "talo";
  SelectDictionaryBucket(word);
  EXPECT_EQ(Holder(), "xxx");
}

TEST_F(BucketTest, LinesWithoutAKeyEnterNoIndex) {
  // An empty line and a line of blanks give no key; a line beginning with a
  // blank is padded to three characters, so every later key keeps its place.
  WriteFile("Finnish.db", "\r\n   ;1:1\r\n x;2:1\r\ntalo;3:1\r\n");
  LoadDictionaries();
  EXPECT_EQ(FinnishKeyIndex.str(), "*x; *tal*");
  Text word = "talo";
  SelectDictionaryBucket(word);
  EXPECT_EQ(Holder(), "\n\r\ntalo;3:1\r");
}

// A bucket holds "\r\n" + line for each of its lines, whatever ended them in
// the file (CR LF, LF, a lone CR, the end of the file) and with the keyless
// lines between them left out; its headwords are found where the holder
// has them.
TEST_F(BucketTest, ABucketHoldsItsLinesWhateverSeparatesThem) {
  struct Case {
    const char* file;
    const char* holder;
  } cases[] = {
      {"talo;1:1\r\ntalon;2:6\r\ntalox;3:1\r\n", "\n\r\ntalo;1:1\r\ntalon;2:6\r\ntalox;3:1\r"},
      {"talo;1:1\ntalon;2:6\ntalox;3:1\n", "\n\r\ntalo;1:1\r\ntalon;2:6\r\ntalox;3:1\r"},
      {"talo;1:1\rtalon;2:6\r\ntalox;3:1", "\n\r\ntalo;1:1\r\ntalon;2:6\r\ntalox;3:1\r"},
      {"talo;1:1\r\n\r\ntalon;2:6\r\n   \r\ntalox;3:1\r\n", "\n\r\ntalo;1:1\r\ntalon;2:6\r\ntalox;3:1\r"},
      {"talo;1:1\r\r\ntalon;2:6\n\rtalox;3:1\r\n", "\n\r\ntalo;1:1\r\ntalon;2:6\r\ntalox;3:1\r"},
  };
  for (const Case& c : cases) {
    WriteFile("Finnish.db", c.file);
    LoadDictionaries();
    Text word = "talo";
    LastBucketKey = "";
    SelectDictionaryBucket(word);
    EXPECT_EQ(Holder(), c.holder) << c.file;
    EXPECT_EQ(FindHeadwordInHeldBucket(Text("talon")).value(), 13) << c.file;
    EXPECT_EQ(FindHeadwordInHeldBucket(Text("talox")).value(), 24) << c.file;
  }
}

// A second load keeps none of the first load's buckets, nor a bucket a rule
// wrote meanwhile.
TEST_F(BucketTest, ALoadEmptiesTheBucketsOfTheLoadBefore) {
  WriteFile("Finnish.db", "talo;1:1\r\ntammi;2:1\r\ntalvi;3:1\r\n");
  LoadDictionaries();
  ASSERT_EQ(FinnishBuckets(3).get().str(), "\r\ntalvi;3:1");
  FinnishBuckets(5) = Text("\r\nkuu;4:1");
  WriteFile("Finnish.db", "kuu;5:1\r\n");
  LoadDictionaries();
  EXPECT_EQ(FinnishBuckets(1).get().str(), "\r\nkuu;5:1");
  for (int k : {2, 3, 5}) {
    EXPECT_EQ(FinnishBuckets(k).get().str(), "") << k;
    EXPECT_FALSE(FinnishBuckets(k).get().bad()) << k;
  }
}

// Three-character keys numbered in order: 64,000 of them.
std::string KeyNumber(int n) {
  const char* letters = "abcdefghijklmnopqrstuvwxyz0123456789+-=_";
  std::string k;
  k += letters[n / 1600];
  k += letters[(n / 40) % 40];
  k += letters[n % 40];
  return k;
}

TEST_F(BucketTest, KeysPastTheLastBucketHaveNoLines) {
  std::string db;
  for (int n = 0; n < kMaxBuckets + 1; ++n) db += KeyNumber(n) + "x;1:1\r\n";
  WriteFile("Finnish.db", db);
  LoadDictionaries();
  EXPECT_EQ(FinnishKeyIndex.size(), 1u + 4u * (kMaxBuckets + 1));

  Text last = Text(KeyNumber(kMaxBuckets - 1) + "x");  // the 50,000th key
  SelectDictionaryBucket(last);
  EXPECT_EQ(Holder(), "\n\r\n" + KeyNumber(kMaxBuckets - 1) + "x;1:1\r");
  Text beyond = Text(KeyNumber(kMaxBuckets) + "x");  // the 50,001st: in the index, no lines
  SelectDictionaryBucket(beyond);
  EXPECT_EQ(Holder(), "\n\r\n" + KeyNumber(kMaxBuckets - 1) + "x;1:1\r");
  EXPECT_EQ(LastBucketKey.str(), KeyNumber(kMaxBuckets));
}

// Both dictionaries of 30,000 lines each and a morphology file load well
// within the start-up budget.
TEST_F(BucketTest, LoadingThirtyThousandLinesIsFast) {
  std::string db, words;
  for (int n = 0; n < 30000; ++n) {
    db += KeyNumber(n / 3) + "sana" + std::to_string(n % 3) + ";1F2,20A:1" + std::to_string(n % 5) + "C:5\r\n";
  }
  WriteFile("Finnish.db", db);
  WriteFile("English.db", db);
  std::string mph;
  for (int n = 0; n < 4000; ++n) mph += "line of the table section " + std::to_string(n) + "\r\n";
  WriteFile("Kalvio.mph", mph);

  // Processor time, the best of five loads: a busy machine does not decide.
  const long long ms = static_cast<long long>(1000 * BestCpuSeconds(5, [] {
    LoadDictionaries();
    LoadMorphologyTables();
  }));
  RecordProperty("load_ms", static_cast<int>(ms));
  std::printf("[ load of 2 x 30000 dictionary lines and the tables: %lld ms ]\n", ms);
  if (kTimedBuild) EXPECT_LT(ms, 150);

  Text word = Text(KeyNumber(9999) + "sana2");
  SelectDictionaryBucket(word);
  EXPECT_EQ(Holder().substr(0, 11), "\n\r\n" + KeyNumber(9999) + "sana0");
}

}  // namespace
}  // namespace parlento::testing

namespace parlento::testing {
namespace {

// The hashed key search gives the bucket the plain search of the key index
// gives, for every short word over a small alphabet (blanks and ";" included).
TEST_F(BucketTest, ABucketComingBackHoldsItsLinesAsTheyAreNow) {
  WriteFile("Finnish.db", "talo;1:1\r\ntammi;2:1\r\n");
  LoadDictionaries();
  auto select = [](const char* w) {
    Text word = w;
    SelectDictionaryBucket(word);
  };
  auto found = [](const char* headword) { return FindHeadwordInHeldBucket(Text(headword)).value(); };
  select("talo");
  select("tammi");
  EXPECT_EQ(Holder(), "\n\r\ntammi;2:1\r");
  select("talossa");
  EXPECT_EQ(Holder(), "\n\r\ntalo;1:1\r");
  EXPECT_EQ(found("talo"), 3);
  EXPECT_EQ(found("tammi"), 0);

  // The holder overwritten while it held the bucket.
  BucketHolder(1) = "\nxyz;1:1\r";
  select("tammi");
  select("talo");
  EXPECT_EQ(Holder(), "\n\r\ntalo;1:1\r");
  EXPECT_EQ(found("talo"), 3);

  // The bucket's lines changed, by an added line and by the lines of another
  // bucket.
  FinnishBuckets(1) = FinnishBuckets(1) + "\r\ntalvi;3:1";
  select("tammi");
  select("talvi");
  EXPECT_EQ(Holder(), "\n\r\ntalo;1:1\r\ntalvi;3:1\r");
  EXPECT_EQ(found("talvi"), 13);
  FinnishBuckets(1) = FinnishBuckets(2);
  select("tammi");
  select("talo");
  EXPECT_EQ(Holder(), "\n\r\ntammi;2:1\r");
  EXPECT_EQ(found("talo"), 0);
  EXPECT_EQ(found("tammi"), 3);
}

TEST_F(BucketTest, HashedKeySearchAgreesWithThePlainSearch) {
  WriteFile("Finnish.db",
            "a b;1:1\r\na;2:1\r\naa ;3:1\r\naa;4:1\r\naab;5:1\r\nab c;6:1\r\nab;7:1\r\nb a;8:1\r\nb;9:1\r\nba;10:1\r\n"
            "bab;11:1\r\nbb;12:1\r\n");
  LoadDictionaries();
  const std::string alphabet = "ab ;";
  std::vector<std::string> words = {""};
  for (int len = 1; len <= 4; ++len) {
    std::vector<std::string> longer;
    for (const auto& w : words) {
      if (static_cast<int>(w.size()) != len - 1) continue;
      for (char c : alphabet) longer.push_back(w + c);
    }
    words.insert(words.end(), longer.begin(), longer.end());
  }
  int compared = 0;
  for (const auto& w : words) {
    if (w.empty()) continue;
    std::string key = w.substr(0, 3);
    if (key.size() == 2) key += ";";
    if (key.size() == 1) key += "; ";
    Text trimmed = Trim(Text(key));
    if (trimmed.str().empty()) continue;
    Num p = InStr(FinnishKeyIndex, "*" + trimmed);
    std::string expected = p.value() > 0 ? "\n" + FinnishBuckets((p + 3) / 4).get().str() + "\r" : "xxx";
    LastBucketKey = "";
    Text word = Text(w);
    SelectDictionaryBucket(word);
    EXPECT_EQ(Holder(), expected) << "[" << w << "]";
    ++compared;
  }
  EXPECT_GT(compared, 300);
}

}  // namespace
}  // namespace parlento::testing

namespace parlento::testing {
namespace {

// The headwords noted at the load give, for every form, the place the plain
// search of the held bucket gives: a headword that stands twice (the first
// line), a line without ";", blanks and an empty headword, a form that runs
// past a line's headword or over two lines, in both dictionaries, and again
// once a bucket's lines have changed.
TEST_F(BucketTest, HeadwordSearchAgreesWithThePlainSearch) {
  const std::string lines =
      "talo;1:1\r\ntalo;2:1\r\ntalo;3\r\ntalon;4:6\r\ntalo ja;5:1\r\ntalox\r\ntal;6:1\r\ntal;;7:1\r\n"
      "tam;8:1\r\n;9:1\r\n ;10:1\r\n  a;11:1\r\nab;12:1\r\nab ;13:1\r\n";
  WriteFile("Finnish.db", lines);
  WriteFile("English.db", lines);
  LoadDictionaries();
  const std::vector<std::string> forms = {
      "talo", "talon", "talo ja", "talox", "tal", "tal;", "tam", "", " ", "  a", "ab", "ab ", "a",
      "talo;1:1", "talo;1:1\r\ntalo", "talo\r", "t", "talot", "ta", "\r\ntalo", "xyz", "ab\r\nab"};
  auto compare_all = [&](const char* mode, const char* label) {
    ModeString = mode;
    for (const char* word : {"talo", "tam", ";  ", "a", "ab", "zzz"}) {
      LastBucketKey = "";
      Text w = word;
      SelectDictionaryBucket(w);
      for (const std::string& f : forms) {
        const Text& holder = BucketHolder(1).get();
        const Num plain = InStr(holder, "\n" + Text(f) + ";");
        EXPECT_EQ(FindHeadwordInHeldBucket(Text(f)).value(), plain.value())
            << label << " bucket of [" << word << "] form [" << f << "]";
      }
    }
  };
  compare_all("KALVIO_SE", "Finnish");
  compare_all("KALVIO_ES", "English");
  // The lines of a bucket changed after the load: the search follows them.
  FinnishBuckets(1) = Text("\r\ntalo;9:1") + FinnishBuckets(1);
  compare_all("KALVIO_SE", "changed");
}

}  // namespace
}  // namespace parlento::testing

namespace parlento::testing {
namespace {

// The check of one dictionary line names the first thing wrong with it, for
// a target-word file of 0x100 bytes (0: its size unknown): digits of either
// case, offsets too long for any file, bytes above 127, and the line read
// again with its ";" found beforehand.
TEST(DictionaryLineCheck, NamesTheFirstFault) {
  struct Case {
    const char* line;
    std::size_t target_size;
    const char* wrong;
  } cases[] = {
      {"talo;1F:1", 0x100, ""},
      {"talo;1f,a0:1FF:5", 0x100, ""},
      {"talo;100:1", 0x100, ""},
      {"talo;101:1", 0x100, "points past the end of its target-word file"},
      {"talo;FFFFFFFFFFFFFFFFFFFF:1", 0, ""},
      {"talo;FFFFFFFFFFFFFFFFFFFF:1", 0x100, "points past the end of its target-word file"},
      {"talo", 0x100, "has no headword"},
      {";1:1", 0x100, "has no headword"},
      {"talo;", 0x100, "has no target"},
      {"talo;:1", 0x100, "has a target offset that is not a hexadecimal number"},
      {"talo;1G:1", 0x100, "has a target group without its class digit"},
      {"talo;1:", 0x100, "has a target group without its class digit"},
      {"talo;1:\xE4", 0x100, "has a target group without its class digit"},
      {"talo;1:1,", 0x100, "has a target offset that is not a hexadecimal number"},
      {"talo;1,:1", 0x100, "has a target offset that is not a hexadecimal number"},
      {"t\xE4;1:1;2:1", 0x100, "has a target offset that is not a hexadecimal number"},
      {"talo;1:12", 0x100, "has a target group without its class digit"},
  };
  for (const Case& c : cases) {
    const std::string_view line(c.line);
    EXPECT_STREQ(lexicon::CheckDictionaryLine(line, c.target_size), c.wrong) << c.line;
    EXPECT_STREQ(lexicon::CheckDictionaryLine(line, line.find(';'), c.target_size), c.wrong) << c.line;
  }
}

}  // namespace
}  // namespace parlento::testing

namespace parlento::testing {
namespace {

// The stem rebuilds test their candidates without a text made of them: the
// same answer and the same bucket held as the selection and searches made
// with the text, with the user's words and without, for a form of another
// bucket, of no bucket, of two letters and with a blank.
TEST_F(BucketTest, FormPresentAnswersAsTheSelectionAndSearches) {
  FinnishDictionary({{"talo", "house:1"}, {"tal", "x:1"}, {"kissa", "cat:1"}, {"on", "is:3"}, {"on the", "x:1"}});
  const char* const forms[] = {"talo", "talot", "kissa", "kis", "on", "on the", "xyz", "ta", "a", "kissat"};
  for (int user = 0; user < 2; ++user) {
    UserDatabase(user == 1 ? std::vector<std::string>{"kissat{1}cats"} : std::vector<std::string>{});
    for (const char* form : forms) {
      SCOPED_TRACE(std::string(form) + (user ? " with the user's words" : ""));
      LastBucketKey = "";
      const bool quick = lexicon::FormPresent(form);
      const std::string held = Holder();
      LastBucketKey = "";
      Text text(form);
      SelectDictionaryBucket(text);
      const bool written = (lexicon::UserLinePosition(SentenceBuffer(2), text) > 0).is_true() ||
                           (FindHeadwordInHeldBucket(text) > 0).is_true();
      EXPECT_EQ(quick, written);
      EXPECT_EQ(held, Holder());
      if (std::string(form) == "talo" || (user == 1 && std::string(form) == "kissat")) EXPECT_TRUE(quick);
    }
  }
}

}  // namespace
}  // namespace parlento::testing
