// The stage's frame and its entry repairs; names, subjects and verb forms;
// possessives, relatives and merges.
#include "tests/en_fi_stage01/fixture.h"

namespace parlento::test {
namespace {

using namespace enfi01;

// ---- Frame and hand-over ----

TEST_F(EnFiStage01, EntryReadsConjunctionCodesAsAbsorbedWholeCodesOnly) {
  struct Row {
    const char* before;
    const char* after;
  } rows[] = {{"0108", "0188"}, {"9081", "9081"}, {"2088", "2088"}, {"08av08", "88av88"}};
  for (const Row& r : rows) {
    ClassHistory = r.before;
    ReplaceCodes("08", "88");
    EXPECT_EQ(History(), r.after) << r.before;
  }
  // The stage itself: "0108" reads "0188" before its rules.
  Source({"a", "b", "ja"}, 3);
  Target({"x", "y", "ja"});
  ClassHistory = "0108";
  WordClass = 8;
  ApplyEnFiRulesStage01();
  EXPECT_EQ(History().substr(0, 4), "0188");
}

TEST_F(EnFiStage01, WordNoRuleFinishesIsHandedToTheFinalStageWhichAppendsItsCode) {
  Source({"in", "town"}, 1);
  Target({"in"});
  WordClass = 90;
  Codes("95");  // a clause word before: the preposition is not finished at once
  ClassHistory = "";
  ApplyEnFiRulesStage01();
  EXPECT_EQ(History(), "90");  // one code, from the final stage
  EXPECT_EQ(Current(), "in");
}

TEST_F(EnFiStage01, ExitRuleEndsTheStageWithOneCode) {
  // A conjunction before any clause word: "88", and the final stage is not run.
  Source({"talo", "ja"}, 2);
  Target({"talo", "ja"});
  ClassHistory = "01";
  WordClass = 8;
  ApplyEnFiRulesStage01();
  EXPECT_EQ(History(), "0188");
}

// ---- Entry repairs ----

TEST_F(EnFiStage01, EntryRepairsRewriteSingleWords) {
  struct Row {
    const char* shows;
    const char* word;
    const char* codes;
    int word_class;
    const char* becomes;
    int new_class;
  } rows[] = {
      {"doubled subject", "hän on se", "", 95, "hän on", 95},
      {"it after a verb", "it", "0103", 29, "sen", 29},
      {"of after a verb", "of", "0103", 91, "from", 90},
      {"voisi", "voisi", "01", 3, "voi", 95},
      {"name counts as noun", "Matti", "", 2, "Matti", 1},
      {"modifier counts as noun", "kivi", "", 4, "kivi", 1},
      {"might after a noun", "voima", "01", 1, "ehkä", 8},
  };
  for (const Row& r : rows) {
    SetUp();
    Source({"x", "might"}, 2);
    Target({"x", r.word});
    Codes(r.codes);
    WordClass = r.word_class;
    RunEntryRepairs();
    EXPECT_EQ(Current(), r.becomes) << r.shows;
    EXPECT_EQ(WordClass.value(), r.new_class) << r.shows;
  }
}

TEST_F(EnFiStage01, JaAfterOfPhraseJoinsTheNounWithoutACode) {
  Source({"roof", "of", "house", "and"}, 4);
  Target({"katto", "of", "talo", "ja"});
  Codes("019101");
  WordClass = 8;
  EXPECT_TRUE(RunEntryRepairs());
  EXPECT_EQ(Ti(), 5);
  EXPECT_EQ(Slot(5), "talo ja");
  EXPECT_EQ(History(), "019101");
}

TEST_F(EnFiStage01, WillBeforeAVerbGoesAndAVerbAfterVoiIsFinished) {
  Source({"he", "will", "go"}, 3);
  Target({"hän", "tulla", "mennä"});
  Codes("2995");
  WordClass = 3;
  EXPECT_FALSE(RunEntryRepairs());
  EXPECT_EQ(Slot(3), "");
  EXPECT_EQ(History(), "2988");

  SetUp();
  Source({"he", "can", "go"}, 3);
  Target({"hän", "voi", "mennä"});
  Codes("2995");
  WordClass = 3;
  EXPECT_TRUE(RunEntryRepairs());
  EXPECT_EQ(History(), "299503");
}

TEST_F(EnFiStage01, ConjunctionBeforeAnyClauseWordIsAbsorbed) {
  Source({"talo", "ja"}, 2);
  Target({"talo", "ja"});
  Codes("01");
  WordClass = 8;
  EXPECT_TRUE(RunEntryRepairs());
  EXPECT_EQ(History(), "0188");
}

TEST_F(EnFiStage01, FirstWordIsNotMarkedByTheRuleForWordsAfterIsta) {
  Source({"glass"}, 1);
  Target({"lasis"});
  Codes("");
  WordClass = 1;
  RunEntryRepairs();
  EXPECT_EQ(Current(), "lasis");
}

// ---- Names, subjects and verb forms ----

TEST_F(EnFiStage01, ArticleObjectAfterVerbTakesTheGenitive) {
  Source({"I", "saw", "the", "cat"}, 4);
  Target({"minä", "näki", "the", "kissa"});
  Codes("2903");
  ClassHistory = "2903";
  TargetIndex = 5;
  T(5) = "kissa";
  WordClass = 1;
  EXPECT_TRUE(RunSubjectRules());
  EXPECT_EQ(Slot(5), "kissan");
  EXPECT_EQ(History(), "290301");
}

// "The dog's" found with its article: the first word is a genitive.
TEST_F(EnFiStage01, ArticleAndGenitiveAtTheStartGiveTheGenitive) {
  Source({"dog's", "bed"}, 1);
  Target({"koira"});
  Codes("");
  WordClass = 1;
  EXPECT_TRUE(RunPrepositionRules());
  EXPECT_EQ(Slot(1), "koiran");
  EXPECT_EQ(tag(1).str(), "g1");
}

// A negated verb's total object is partitive, the negation in a slot of
// its own or first in the verb's slot.
TEST_F(EnFiStage01, ObjectOfANegatedVerbTakesThePartitive) {
  struct Row {
    std::initializer_list<const char*> target;
    const char* codes;
    const char* becomes;
  } rows[] = {
      {{"sinä", "et", "", "tarvitse", "auto"}, "29787803", "autoa"},
      {{"minä", "en nähnyt", "auto"}, "8888", "autoa"},
      {{"minä", "näin", "auto"}, "8888", "auton"},
  };
  for (const Row& r : rows) {
    SetUp();
    Source({"you", "not", "need", "a", "car"}, 5);
    Target(r.target);
    Codes(r.codes);
    WordClass = 1;
    EXPECT_TRUE(RunSubjectRules()) << r.becomes;
    EXPECT_EQ(Current(), r.becomes);
  }
}

// "like" takes the elative of its object, "answer" the illative, with or
// without an article; the front-vowel word takes "stä".
TEST_F(EnFiStage01, GovernedObjectTakesItsVerbsCase) {
  struct Row {
    std::initializer_list<const char*> source;
    std::initializer_list<const char*> target;
    const char* becomes;
  } rows[] = {
      {{"I", "like", "tea"}, {"minä", "pidän", "tee"}, "teestä"},
      {{"I", "like", "the", "dog"}, {"minä", "pidän", "koira"}, "koirasta"},
      {{"I", "like", "the", "song"}, {"minä", "pidän", "kylä"}, "kylästä"},
      {{"he", "answered", "the", "question"}, {"hän", "vastasi", "kysymys"}, "kysymykseen"},
  };
  for (const Row& r : rows) {
    SetUp();
    Source(r.source, static_cast<int>(r.source.size()));
    Target(r.target);
    Codes("8888");
    WordClass = 1;
    EXPECT_TRUE(RunSubjectRules()) << r.becomes;
    EXPECT_EQ(Current(), r.becomes);
  }
}

// A bare singular noun right after its verb is a mass word: partitive.
// With an article, a capital, or an article after it, it is not.
TEST_F(EnFiStage01, BareMassNounObjectTakesThePartitive) {
  struct Row {
    std::initializer_list<const char*> source;
    int current;
    std::initializer_list<const char*> target;
    const char* codes;
    const char* becomes;
  } rows[] = {
      {{"brother", "drinks", "coffee"}, 3, {"veljeni", "juo", "kahvi"}, "0103", "kahvia"},
      {{"I", "drink", "water"}, 3, {"minä", "juon", "vesi"}, "8888", "vettä"},
      {{"brother", "drinks", "the", "coffee"}, 4, {"veljeni", "juo", "kahvi"}, "0103", "kahvin"},
      {{"I", "speak", "English"}, 3, {"minä", "puhun", "Englanti"}, "8888", "englantia"},
      {{"I", "love", "Helsinki"}, 3, {"minä", "rakastan", "Helsinki"}, "8888", "Helsinkiä"},  // a name, no mass word: the partitive "love" governs
      {{"he", "lives", "outside", "the", "city"}, 3, {"hän", "asuu", "ulkopuoli"}, "8888", "ulkopuoli"},
  };
  for (const Row& r : rows) {
    SetUp();
    Source(r.source, r.current);
    Target(r.target);
    Codes(r.codes);
    WordClass = 1;
    RunSubjectRules();
    EXPECT_EQ(Current(), r.becomes) << r.becomes;
  }
}

// An imperative opens the sentence: its total object, and the object's
// adjective, stay in the nominative ("Sulje ikkuna", "Osta uusi auto").
TEST_F(EnFiStage01, ImperativeObjectStaysInTheNominative) {
  Source({"Close", "the", "window"}, 3);
  Target({"Sulje", "ikkuna"});
  Codes("03");
  WordClass = 1;
  EXPECT_TRUE(RunSubjectRules());
  EXPECT_EQ(Current(), "ikkuna");
  EXPECT_EQ(History(), "0301");

  SetUp();
  Source({"Buy", "a", "new", "car"}, 3);
  Target({"Osta", "uusi"});
  Codes("03");
  WordClass = 5;
  EXPECT_TRUE(RunPassiveRules());
  EXPECT_EQ(Current(), "uusi");
  EXPECT_EQ(History(), "0305");
}

// The verb phrase absorbs a subject pronoun and its verb ("8888"): the
// object after them takes the genitive all the same; a form of "olla" or a
// preposition before the article leaves the noun as it is.
TEST_F(EnFiStage01, ArticleObjectAfterPronounAndVerbTakesTheGenitive) {
  struct Row {
    const char* verb_source;
    const char* verb;
    const char* noun;
    int word_class;
    const char* becomes;
  } rows[] = {{"opened", "avasi", "ovi", 1, "oven"},
              {"bought", "osti", "uusi", 5, "uuden"},
              {"is", "on", "opettaja", 1, "opettaja"},
              {"to", "menemme", "mökki", 1, "mökki"}};
  for (const Row& r : rows) {
    SetUp();
    Source({"he", r.verb_source, "the", "x"}, 4);
    Target({"hän", r.verb, r.noun});
    Codes("8888");
    WordClass = r.word_class;
    RunSubjectRules();
    EXPECT_EQ(Slot(5), r.becomes) << r.verb;
  }
}

// "näin ison" + "dog": the noun joins its adjective in the genitive.
TEST_F(EnFiStage01, NounAfterAnObjectAdjectiveInTheGenitiveJoinsIt) {
  Source({"I", "saw", "a", "big", "dog"}, 5);
  Target({"minä", "näin", "ison", "koira"});
  Codes("888801");
  WordClass = 1;
  EXPECT_TRUE(RunSubjectRules());
  EXPECT_EQ(Ti(), 5);
  EXPECT_EQ(Slot(5), "ison koiran");
  // "She has a red car": the adjective in -nen is a nominative.
  SetUp();
  Source({"she", "has", "a", "red", "car"}, 5);
  Target({"hänellä on", "punainen", "auto"});
  Codes("8801");
  WordClass = 1;
  RunSubjectRules();
  EXPECT_EQ(Slot(3), "punainen");
  EXPECT_EQ(Slot(5), "auto");
}

TEST_F(EnFiStage01, CapitalisedNameKeepsUpToThreeWordsInOneSlot) {
  Source({"I", "love", "New", "York", "City", "now"}, 3);
  Target({"minä", "rakastaa", "uusi"});
  Codes("2903");
  ClauseClassSum = 0;
  WordClass = 1;
  RunSubjectRules();
  EXPECT_EQ(Current(), "Uusi York City");
  EXPECT_EQ(SourceIndex.value(), 9);
}

TEST_F(EnFiStage01, PronounAndQuantifierChangePlaces) {
  Source({"they", "all"}, 2);
  Target({"they", "kaikki"});
  Codes("29");
  WordClass = 5;
  EXPECT_TRUE(RunSubjectRules());
  EXPECT_EQ(Ti(), 1);
  EXPECT_EQ(Slot(1), "kaikki");
  EXPECT_EQ(History(), "05");
  EXPECT_EQ(SourceIndex.value(), 1);
  EXPECT_EQ(S(3).get().str(), "they");  // translated again after "kaikki"
}

TEST_F(EnFiStage01, WordMovesToTheSlotAfterTheLastCode) {
  Source({"a", "b", "c"}, 3);
  Target({"x", "y", "z", "w"});  // TI 7, one slot too far
  Codes("0101");
  WordClass = 61;
  RunSubjectRules();
  EXPECT_EQ(Ti(), 5);
  EXPECT_EQ(Current(), "w");
}

TEST_F(EnFiStage01, QuestionWordsInStatementsOnly) {
  Source({"I", "know", "when"}, 3);
  Target({"minä", "tietää", "milloin"});
  Codes("2903");
  WordClass = 8;
  RunSubjectRules();
  EXPECT_EQ(Current(), "kun");

  SetUp();
  Source({"I", "know", "when"}, 3);
  S(6) = "?";
  Target({"minä", "tietää", "milloin"});
  Codes("2903");
  WordClass = 8;
  RunSubjectRules();
  EXPECT_EQ(Current(), "milloin");
}

TEST_F(EnFiStage01, OlisiMovesNextToTheVerb) {
  Source({"he", "would", "also", "go"}, 4);
  Target({"hän", "olisi", "myös", "mennä"});
  Codes("299588");
  WordClass = 3;
  RunSubjectRules();
  EXPECT_EQ(Slot(3), "myös");
  EXPECT_EQ(Slot(5), "olisi");
  EXPECT_EQ(History(), "298888");
}

TEST_F(EnFiStage01, NounOfPossessiveInApostropheSTakesTheGenitive) {
  Source({"my", "father's"}, 2);
  Target({"my", "isä"});
  Codes("98");
  WordClass = 1;
  EXPECT_TRUE(RunSubjectRules());
  EXPECT_EQ(Current(), "isän");
  EXPECT_EQ(tag(3).str(), "g1");
  EXPECT_EQ(History(), "9801");
}

// ---- Possessives, relatives and merges ----

TEST_F(EnFiStage01, EttaAfterANounIsARelativeBySubjectNumber) {
  for (int plural : {0, 1}) {
    SetUp();
    Source({"house", "that"}, 2);
    Target({"talo", "että"});
    Codes("01");
    PluralSubject = plural;
    WordClass = 8;
    RunPossessiveRules();
    EXPECT_EQ(Current(), plural ? "jotka" : "joka");
  }
}

TEST_F(EnFiStage01, PluralNounAfterDigitsJoinsTheNumberInThePartitive) {
  Source({"5", "houses"}, 2);
  Target({"5", "talo"});
  Codes("05");
  WordClass = 1;
  PluralFlag = 1;
  EXPECT_TRUE(RunPossessiveRules());
  EXPECT_EQ(Ti(), 1);
  EXPECT_EQ(Slot(1), "5 taloa");
  EXPECT_EQ(History(), "05");
}

// The partitive singular of the paradigm: the vowel alone would give the
// plural-looking "vuosia", "käsia", and leave "sisar" and "puu" bare.
TEST_F(EnFiStage01, PluralNounAfterANumberWordTakesThePartitiveSingular) {
  struct Row {
    const char* noun;
    const char* becomes;
    bool leaves;
  } rows[] = {{"kissa", "kissaa", true}, {"puu", "puuta", true},   {"vuosi", "vuotta", true},
              {"sisar", "sisarta", true}, {"käsi", "kättä", true}};
  for (const Row& r : rows) {
    SetUp();
    Source({"I", "saw", "two", "cats"}, 4);
    Target({"minä", "näki", "kaksi", r.noun});
    Codes("290305");
    ClauseClassSum = 0;
    WordClass = 1;
    PluralFlag = 1;
    // Rule 16 needs digits; the number word reaches rule 24.
    EXPECT_EQ(RunPossessiveRules(), r.leaves) << r.noun;
    EXPECT_EQ(Slot(7).substr(0, std::string(r.becomes).size()), r.becomes) << r.noun;
  }
}

TEST_F(EnFiStage01, TitleAndNameShareOneSlot) {
  Source({"Mr", "Smith"}, 2);
  Target({"Mr", "smith"});
  Codes("01");
  ClauseClassSum = 0;
  WordClass = 1;
  EXPECT_TRUE(RunPossessiveRules());
  EXPECT_EQ(Slot(1), "Mr Smith");
  EXPECT_EQ(History(), "01");
}

TEST_F(EnFiStage01, CoordinatedNounsShareOneSlot) {
  Source({"cat", "and", "dog"}, 3);
  Target({"kissa", "ja", "koira"});
  Codes("0188");
  ClauseClassSum = 0;
  WordClass = 1;
  EXPECT_TRUE(RunPossessiveRules());
  EXPECT_EQ(Ti(), 1);
  EXPECT_EQ(Slot(1), "kissa ja koira");
  EXPECT_EQ(History(), "01");
}

}  // namespace
}  // namespace parlento::test
