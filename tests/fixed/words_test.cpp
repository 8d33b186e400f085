// Special words and names, the necessive, the abessive, single-word special
// rules and idioms.
#include "tests/fixed/fixed_fixture.h"

namespace parlento::test {
namespace {

// TEST_F takes the suite name from the fixture class, so each group of rules has an empty class of
// its own over the shared FixedTest.
class SpecialWords : public FixedTest {};

// One row of the table. `at` counts words from one, so "Maan" in {"Kuu", "Maan", "ympäri"} is 2. A
// null target means the rules must leave the word alone, and the columns after it are then not
// checked.
struct SpecialCase {
  const char* name;
  std::initializer_list<const char*> words;
  int at;
  const char* target;  // nullptr: not produced
  int word_class;
  const char* pending;
  int genitive;
};

TEST_F(SpecialWords, Table) {
  const SpecialCase cases[] = {
      {"a fixed plural word", {"öiden", "aikaan"}, 1, "nights", 4, "", 0},
      {"an abbreviation typed in capitals", {"EU:ssa", "on"}, 1, "EU", 2, "in", 0},
      {"the same in lower case", {"eu:ssa", "on"}, 1, "EU", 2, "in", 0},
      {"a fighter plane in the genitive", {"f-16-hävittäjän", "lentäjä"}, 1, "F16 fight plane", 1, "", 1},
      {"Earth after the first word", {"Kuu", "Maan", "ympäri"}, 2, "Earth", 2, "", 1},
      {"Lataa opening the sentence", {"Lataa", "sovellus"}, 1, "load", 3, "", 0},
      {"kello and alkaen", {"kello", "9", "alkaen"}, 1, "starting", 8, "", 0},
      {"a number with an illative", {"5:een"}, 1, "5", 5, "to", 0},
      {"a single digit with the adessive", {"5:llä"}, 1, "5", 5, "by", 0},
      {"a single letter with the inessive", {"A:ssa"}, 1, "a", 2, "in", 0},
      {"the Greens", {"vihr."}, 1, "Green", 8, "", 0},
      {"a month prefix without a hyphen after it", {"elo", "syyskuussa"}, 1, nullptr, 0, "", 0},
      {"a Roman numeral", {"Kaarle", "XII"}, 2, nullptr, 0, "", 0},
      {"a Roman numeral in the list", {"Kaarle", "IV"}, 2, "IV", 2, "", 0},
      {"a whole hour", {"kello", "9"}, 1, "at 09:00", 8, "", 0},
      {"Maahan with a capital", {"Maahan"}, 1, "Earth", 2, "to", 0},
      {"a web domain", {"yle.fi"}, 1, "yle.fi", 8, "", 0},
      {"a single capital with the allative", {"B:lle"}, 1, "B", 2, "to", 0},
      {"a name kept though it is a verb", {"Hän", "ja", "Purra"}, 3, "Purra", 2, "", 0},
      {"tuo as the last token", {"tuo"}, 1, nullptr, 0, "", 0},
  };
  for (const SpecialCase& c : cases) {
    // GoogleTest runs SetUp once for the whole test, so the loop calls it again to keep one row's
    // state out of the next.
    SetUp();
    FinnishMaleNames = " matti ";
    FinnishFemaleNames = " liisa ";
    Sentence(c.words, c.at);
    // This row needs an empty source slot after its word. It is picked by its name, so the string
    // here and the one in the table must stay the same.
    if (std::string(c.name) == "tuo as the last token") S(2) = "";
    TranslateFinnishSpecialWords();
    if (!c.target) {
      EXPECT_EQ(WordHandled.value(), 0) << c.name;
      continue;
    }
    // Any positive value passes here, while the rows without a target need exactly 0.
    EXPECT_GT(WordHandled.value(), 0) << c.name;
    EXPECT_EQ(Current(), c.target) << c.name;
    EXPECT_EQ(WordClass.value(), c.word_class) << c.name;
    EXPECT_EQ(U(PendingWord), c.pending) << c.name;
    // The genitive mark is read from the slot the translation went into: 1 for "f-16-hävittäjän"
    // and "Maan", 0 for words in other forms.
    EXPECT_EQ(gen(TargetIndex).get().value(), c.genitive) << c.name;
  }
}

// These rules rewrite the source instead of giving a translation. "US" is spelled out in its slot
// and in small letters in CurrentWord, "esim." loses its stop, "olevien" is passed over so that
// "talojen" becomes the current word, and "tammi-" is filled out to "tammikuu-" while the ending
// stays on the second month.
TEST_F(SpecialWords, PreparingRulesChangeTheWordForTheLookUps) {
  Sentence({"US", "on"});
  TranslateFinnishSpecialWords();
  EXPECT_EQ(U(S(1)), "United States");
  EXPECT_EQ(U(CurrentWord), "united states");
  SetUp();
  Sentence({"esim.", "talo"});
  TranslateFinnishSpecialWords();
  EXPECT_EQ(U(S(1)), "esim");
  SetUp();
  Sentence({"olevien", "talojen"});
  TranslateFinnishSpecialWords();
  EXPECT_EQ(SourceIndex.value(), 3);
  EXPECT_EQ(U(CurrentWord), "talojen");
  SetUp();
  Sentence({"tammi-helmikuussa"});
  TranslateFinnishSpecialWords();
  EXPECT_EQ(U(S(1)), "tammikuu-helmikuussa");
  EXPECT_EQ(U(CurrentWord), "tammikuu-helmikuussa");
}

TEST_F(SpecialWords, GivenNamesSetThePronoun) {
  // The list holds the name in small letters with a blank on each side, though the sentence has it
  // with a capital.
  FinnishFemaleNames = " liisa ";
  Sentence({"Liisa", "tuli"});
  TranslateFinnishSpecialWords();
  EXPECT_EQ(Current(), "Liisa");
  EXPECT_EQ(U(SubjectPossessive), "her");
}

class Necessive : public FixedTest {};

// The "is" already written in slot 3 is emptied, and "must write" goes into slot 4. The class
// history has to follow: its last two digits turn from 95 to 88, in step with WordClass 8.
TEST_F(Necessive, CopulaEarlierBecomesMust) {
  FakeLexicon::Reset({{"kirjoittaa", {"write", 3, ""}}});
  Sentence({"Minun", "on", "kirjoitettava"}, 3);
  T(1) = "my";
  T(3) = "is";
  TargetIndex = 3;
  ClassHistory = "2995";
  Num done = 0;
  // The lexicon holds just "kirjoittaa", so the rule has to get from the participle "kirjoittava"
  // to that infinitive to find "write".
  CurrentWord = W("kirjoittava");
  TranslateFinnishNecessive(done);
  EXPECT_EQ(done.value(), 1);
  EXPECT_EQ(Slot(3), "");
  EXPECT_EQ(Current(), "must write");
  EXPECT_EQ(TargetIndex.value(), 4);
  EXPECT_EQ(U(ClassHistory), "2988");
  EXPECT_EQ(WordClass.value(), 8);
}

// "opettajava" leads to "opettajaa", which the lexicon gives as a noun (class 1). The rule needs a
// verb, so the find must leave no trace: the target index, WordHandled and the "is" in slot 3 stay
// as they were.
TEST_F(Necessive, NounFoundIsTakenBackAndWasIsNoCopula) {
  FakeLexicon::Reset({{"opettajaa", {"teacher", 1, ""}}});
  Sentence({"Talo", "on", "opettajava", "hyvin"}, 3);
  T(1) = "house";
  T(3) = "is";
  TargetIndex = 3;
  ClassHistory = "0195";
  Num done = 0;
  TranslateFinnishNecessive(done);
  EXPECT_EQ(done.value(), 0);
  EXPECT_EQ(TargetIndex.value(), 3);
  EXPECT_EQ(WordHandled.value(), 0);
  EXPECT_EQ(Slot(3), "is");
  // "was" as the first auxiliary is no copula of the necessive.
  FakeLexicon::Reset({{"kirjoittaa", {"write", 3, ""}}});
  // The verb is in the lexicon this time, so a failed look-up cannot be the reason that done stays
  // 0.
  Sentence({"Talo", "oli", "kirjoittava", "hyvin"}, 3);
  T(3) = "was";
  TargetIndex = 3;
  ClassHistory = "0195";
  TranslateFinnishNecessive(done);
  EXPECT_EQ(done.value(), 0);
  EXPECT_EQ(Slot(3), "was");
}

class Abessive : public FixedTest {};

// The stem is what remains before the ending: "rahatta" gives "raha", while "lapsitta" less
// "-itta" gives "laps" and sets the plural flag. "koir" needs its "a" back and "kysymykse" has to
// become "kysymys" before the lexicon knows them.
TEST_F(Abessive, Table) {
  struct Case {
    const char* word;
    const char* target;  // nullptr: not found
    int plural;
    const char* pending;
  };
  const Case cases[] = {
      {"rahatta", "money", 0, "without"},
      {"lapsitta", "child", 1, "without"},
      {"koiritta", "dog", 1, "without"},
      {"kysymyksettä", "question", 0, "without"},
      {"ilmatta", nullptr, 0, ""},
  };
  for (const Case& c : cases) {
    SetUp();
    FakeLexicon::Reset({{"raha", {"money", 1, ""}},
                        {"laps", {"child", 1, ""}},
                        {"koira", {"dog", 1, ""}},
                        {"kysymys", {"question", 1, ""}}});
    Sentence({c.word});
    // Neither 0 nor 1, so the checks below prove that the call itself wrote the result.
    Num done = 5;
    TranslateFinnishAbessive(done);
    if (!c.target) {
      EXPECT_EQ(done.value(), 0) << c.word;
      // After a failed search the whole word must stand in CurrentWord, not a stem that was tried.
      EXPECT_EQ(U(CurrentWord), c.word) << c.word;
      continue;
    }
    EXPECT_EQ(done.value(), 1) << c.word;
    EXPECT_EQ(Current(), c.target) << c.word;
    EXPECT_EQ(PluralFlag.value(), c.plural) << c.word;
    EXPECT_EQ(U(PendingWord), c.pending) << c.word;
  }
}

// Unlike "ilmatta", which is searched for and sets done to 0, this word is turned away before any
// look-up, and done keeps its 7.
TEST_F(Abessive, WordsInUttaAreLeftAlone) {
  Sentence({"hyödyttä"});
  Num done = 7;
  TranslateFinnishAbessive(done);
  EXPECT_EQ(done.value(), 7);
  EXPECT_EQ(FakeLexicon::LookedUp().size(), 0u);
}

class WordSpecials : public FixedTest {};

TEST_F(WordSpecials, Table) {
  struct Case {
    const char* name;
    std::initializer_list<const char*> words;
    const char* target;
    int word_class;
    const char* pending;
    // SourceIndex after the call: it stays 1 when one word is used, and is 3 after "täyttää
    // tänään" and 5 after "vuoden 2000 jälkeen".
    int si_after;
  };
  // "Kolarissa" and "kolarissa" differ in the capital alone, which decides between the place and
  // the collision.
  const Case cases[] = {
      {"a fixed object", {"täyttää", "tänään"}, "today becomes", 8, "", 3},
      {"a party abbreviation", {"ps"}, "True Finns", 2, "", 1},
      {"a decade", {"1990-luvun"}, "1990's", 2, "", 1},
      {"after a year", {"vuoden", "2000", "jälkeen"}, "since the year 2000", 8, "", 5},
      {"a number with the illative", {"5:aan"}, "5", 1, "to", 1},
      {"a place with a capital", {"Kolarissa"}, "kolari", 1, "in", 1},
      {"a collision", {"kolarissa"}, "collision", 1, "in", 1},
      {"ex-", {"ex-puoliso"}, "former spouse", 1, "", 1},
      {"residents", {"EU:laisten"}, "EU people", 2, "", 1},
  };
  for (const Case& c : cases) {
    SetUp();
    // Just "ex-puoliso" draws on this entry, with "former" put before the word found; the other
    // targets come from the rules themselves.
    FakeLexicon::Reset({{"puoliso", {"spouse", 1, ""}}});
    Sentence(c.words);
    Num done = 0;
    ApplyFinnishWordSpecials(done);
    EXPECT_EQ(done.value(), 1) << c.name;
    EXPECT_EQ(Current(), c.target) << c.name;
    EXPECT_EQ(WordClass.value(), c.word_class) << c.name;
    EXPECT_EQ(U(PendingWord), c.pending) << c.name;
    EXPECT_EQ(SourceIndex.value(), c.si_after) << c.name;
  }
}

// The two words are looked up together, joined by a blank. A hit uses up both, so SourceIndex ends
// at 3; with "on menevä" there is no such entry, and CurrentWord must be "on" alone again for the
// rules that follow.
TEST_F(WordSpecials, CopulaAndParticipleAsOneDictionaryPhrase) {
  FakeLexicon::Reset({{"on tehtävä", {"must be done", 8, ""}}});
  Sentence({"on", "tehtävä"});
  Num done = 0;
  ApplyFinnishWordSpecials(done);
  EXPECT_EQ(done.value(), 1);
  EXPECT_EQ(Current(), "must be done");
  EXPECT_EQ(SourceIndex.value(), 3);
  SetUp();
  Sentence({"on", "menevä"});
  done = 0;
  ApplyFinnishWordSpecials(done);
  EXPECT_EQ(done.value(), 0);
  EXPECT_EQ(U(CurrentWord), "on");
}

class Idioms : public FixedTest {};

// The idiom is made of words 1 and 3. "mieltään", standing between them, is put in slot 5, behind
// the last of the four words, so it is still there to be translated.
TEST_F(Idioms, TakeToTheStreetsMovesTheMiddleWordBehind) {
  Sentence({"lähtivät", "mieltään", "kaduille", "osoittamaan"});
  Num done = 0;
  ApplyFinnishIdioms(done);
  EXPECT_EQ(Current(), "took to the streets");
  EXPECT_EQ(WordClass.value(), 8);
  EXPECT_EQ(SourceIndex.value(), 3);
  EXPECT_EQ(U(S(5)), "mieltään");
}

TEST_F(Idioms, NumeralsAndClassDependentWords) {
  Sentence({"2010"});
  Num done = 0;
  ApplyFinnishIdioms(done);
  EXPECT_EQ(Current(), "2010");
  EXPECT_EQ(WordClass.value(), 5);
  SetUp();
  Sentence({"2010"});
  // A word already marked as handled is passed over: TargetIndex stays 0, so no second copy is
  // written.
  WordHandled = 1;
  ApplyFinnishIdioms(done);
  EXPECT_EQ(TargetIndex.value(), 0);
  SetUp();
  Sentence({"kolme", "valtaa"}, 2);
  // "valtaa" is read by the class of the word before it: after a numeral (5) it is "power", after
  // class 1 the idioms leave it unhandled.
  PreviousWordClass = 5;
  ApplyFinnishIdioms(done);
  EXPECT_EQ(Current(), "power");
  SetUp();
  Sentence({"kolme", "valtaa"}, 2);
  PreviousWordClass = 1;
  ApplyFinnishIdioms(done);
  EXPECT_EQ(WordHandled.value(), 0);
}

}  // namespace
}  // namespace parlento::test
