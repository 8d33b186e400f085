// Adjectives, possessive suffixes and genitives; class settling; "of"
// phrases and conjugation; possession and the perfect; plural cases,
// reordering and the closing rules.
#include "tests/en_fi_stage01/fixture.h"

namespace parlento::test {
namespace {

using namespace enfi01;

// ---- Adjectives, possessive suffixes and genitives ----

TEST_F(EnFiStage01, PossessiveDeterminerGivesGenitivePronounAndSuffix) {
  struct Row {
    const char* det;
    const char* noun;
    const char* pronoun;
    const char* becomes;
  } rows[] = {
      // The first and second persons leave the pronoun out: the suffix says
      // whose ("taloni", not "minun taloni").
      {"my", "talo", "", "taloni"},
      {"our", "talo", "", "talomme"},
      {"your", "talo", "", "talosi"},
      {"his", "talo", "hänen", "talonsa"},
      {"her", "kylä", "hänen", "kylänsä"},
      // The strong grade before the suffix; a stem of another vowel or a
      // longer one stays.
      {"my", "lompakko", "", "lompakkoni"},
      {"his", "poika", "hänen", "poikansa"},
      {"my", "äiti", "", "äitini"},
      {"my", "lapsi", "", "lapseni"},
      {"my", "huone", "", "huoneeni"},
  };
  for (const Row& r : rows) {
    SetUp();
    Source({r.det, "x"}, 2);
    Target({r.det, r.noun});
    Codes("98");
    WordClass = 1;
    EXPECT_TRUE(RunSuffixRules()) << r.det;
    EXPECT_EQ(Slot(1), r.pronoun) << r.det;
    EXPECT_EQ(Current(), r.becomes) << r.det;
    EXPECT_EQ(History(), "8988") << r.det;
  }
}

TEST_F(EnFiStage01, InenAdjectiveBeforeAnyClauseWordIsElative) {
  Source({"Finnish"}, 1);
  Target({"suomalainen"});
  Codes("");
  WordClass = 5;
  EXPECT_TRUE(RunSuffixRules());
  EXPECT_EQ(Current(), "suomalaista");
  EXPECT_EQ(History(), "05");
}

TEST_F(EnFiStage01, AdjectiveAfterTheCopulaAbsorbsIt) {
  Source({"house", "is", "big"}, 3);
  Target({"talo", "is", "iso"});
  Codes("0195");
  WordClass = 5;
  EXPECT_TRUE(RunSuffixRules());
  EXPECT_EQ(History(), "018805");
}

// "for three years" is a length of time: "for" goes and the number is
// left for its noun; "for two euros" keeps the translative.
TEST_F(EnFiStage01, NumberAfterForBeforeAUnitOfTimeDropsTheFor) {
  struct Row {
    const char* unit;
    const char* becomes;
    const char* preposition;
    const char* codes;
  } rows[] = {{"years", "kolme", "", "0388"}, {"hours", "kolme", "", "0388"},
              {"euros", "kolmeksi", "for", "0390"}};
  for (const Row& r : rows) {
    SetUp();
    Source({"lived", "for", "three", r.unit}, 3);
    Target({"asuin", "for", "kolme"});
    Codes("0390");
    WordClass = 5;
    EXPECT_TRUE(RunSuffixRules()) << r.unit;
    EXPECT_EQ(Current(), r.becomes) << r.unit;
    EXPECT_EQ(Slot(3), r.preposition) << r.unit;
    EXPECT_EQ(History().substr(0, 4), r.codes) << r.unit;
  }
}

TEST_F(EnFiStage01, PluralFirstWordBeforeOfIsPartitive) {
  struct Row {
    const char* next;
    const char* becomes;
    const char* tag;
  } rows[] = {{"of", "kissoja", "  "}, {"sleep", "kissat", "pl"}};
  for (const Row& r : rows) {
    SetUp();
    Source({"cats", r.next}, 1);
    Target({"kissa"});
    Codes("");
    ClauseClassSum = 1;  // past the rules for a clause start
    WordClass = 1;
    PluralFlag = 1;
    EXPECT_TRUE(RunSuffixRules());
    EXPECT_EQ(Current(), r.becomes);
    EXPECT_EQ(tag(1).str(), r.tag);
    EXPECT_EQ(History(), "01");
  }
}

// ---- Possessives, coordination and class settling ----

// The third person on the strong grade: the paradigm's present stem is
// that of the first person ("ota-n", "nuku-n"), which doubled its last
// letter into "otaa", "nukuu"; a long vowel is not doubled ("juo").
TEST_F(EnFiStage01, VerbAfterAPluralNounWithAPluralFlagIsThirdPerson) {
  struct Row {
    const char* verb;
    const char* becomes;
  } rows[] = {{"nukkua", "nukkuu"}, {"ottaa", "ottaa"}, {"auttaa", "auttaa"}, {"juoda", "juo"}};
  for (const Row& r : rows) {
    SetUp();
    Source({"cats", "x"}, 2);
    Target({"kissat", r.verb});
    Codes("01");
    WordClass = 3;
    PluralFlag = 1;
    EXPECT_TRUE(RunSettlingRules());
    EXPECT_EQ(Current(), r.becomes) << r.verb;
    EXPECT_EQ(History(), "0103");
  }
}

TEST_F(EnFiStage01, ConjunctionAfterANounJoinsIt) {
  Source({"cat", "or"}, 2);
  Target({"kissa", "tai"});
  Codes("01");
  WordClass = 8;
  EXPECT_TRUE(RunSettlingRules());
  EXPECT_EQ(Slot(1), "kissa tai");
  EXPECT_EQ(History(), "01");
}

TEST_F(EnFiStage01, PostpositionPronounNounBeforePunctuationIsOneSlot) {
  Source({"with", "he", "house"}, 3);
  Target({"kanssa", "hän", "talo"});
  Codes("6129");
  WordClass = 1;
  EXPECT_TRUE(RunSettlingRules());
  EXPECT_EQ(Slot(1), "hän talon kanssa");
  EXPECT_EQ(History(), "88");
}

TEST_F(EnFiStage01, PastParticipleAfterWasIsThePassivePast) {
  Source({"house", "was", "built", "now"}, 3);
  Target({"talo", "was", "rakentaa"});
  Codes("0195");
  WordClass = 3;
  Tense = 2;
  EXPECT_TRUE(RunSettlingRules());
  EXPECT_EQ(Current(), "rakennettiin");
  EXPECT_EQ(Slot(3), "");
  EXPECT_EQ(tag(5).str(), "pp");
}

// ---- Word-specific choices, "of" phrases and conjugation ----

TEST_F(EnFiStage01, CodeCleanUpsReadWholeCodes) {
  Source({"a", "b"}, 2);
  Target({"x", "y"});
  Codes("9105Nu");
  WordClass = 90;
  RunOfPhraseRules();
  EXPECT_EQ(History().substr(0, 6), "910105");
}

TEST_F(EnFiStage01, AdjectiveJoinsTheSlotBeforeAfterANumeralInThePartitive) {
  Source({"I", "saw", "two", "short", "and", "long"}, 4);
  Target({"minä", "näki", "kaksi", "lyhyt"});
  Codes("290305");
  ClauseClassSum = 1;
  WordClass = 5;
  EXPECT_TRUE(RunOfPhraseRules());
  EXPECT_EQ(Slot(5), "kaksi lyhyttä ja");
  EXPECT_EQ(SourceIndex.value(), 9);

  // After any other word the adjective joins unchanged.
  SetUp();
  Source({"I", "saw", "very", "short"}, 4);
  Target({"minä", "näki", "hyvin", "lyhyt"});
  Codes("290305");
  ClauseClassSum = 1;
  WordClass = 5;
  EXPECT_TRUE(RunOfPhraseRules());
  EXPECT_EQ(Slot(5), "hyvin lyhyt");
}

// The present forms on the strong grade ("ottaa", "ottavat", not "otaa",
// "otavat"), an e-stem too ("sulkee", not "suljee"); the words after the
// verb stay behind its form.
TEST_F(EnFiStage01, VerbAfterAnAbsorbedWordIsConjugated) {
  struct Row {
    const char* before;
    const char* verb;
    const char* becomes;
  } rows[] = {{"se", "ajaa", "ajaa"},         {"jotka", "ajaa", "ajavat"},       {"se", "ottaa", "ottaa"},
              {"jotka", "ottaa", "ottavat"},  {"jotka", "pitää", "pitävät"},     {"se", "tietää", "tietää"},
              {"se", "ymmärtää", "ymmärtää"}, {"se", "juoda", "juo"},            {"se", "sulkea", "sulkee"},
              {"se", "antaa anteeksi", "antaa anteeksi"}};
  for (const Row& r : rows) {
    SetUp();
    Source({"x", "drive"}, 2);
    Target({r.before, r.verb});
    Codes("88");
    WordClass = 3;
    EXPECT_TRUE(RunOfPhraseRules());
    EXPECT_EQ(Current(), r.becomes) << r.before << " " << r.verb;
    EXPECT_EQ(History(), "8803");
  }
}

TEST_F(EnFiStage01, IrregularPastTakesThePastStem) {
  Source({"he", "went"}, 2);
  Target({"he", "mennä"});
  Codes("29");
  ClauseClassSum = 1;
  WordClass = 3;
  Tense = 1;
  EXPECT_TRUE(RunOfPhraseRules());
  EXPECT_EQ(Current(), "meni");
  EXPECT_EQ(tag(3).str(), "pt");
}

// ---- Names, possession and the perfect ----

TEST_F(EnFiStage01, PossessiveHaveBeforeAParticipleIsThePerfect) {
  struct Row {
    const char* have;
    const char* be;
    const char* participle;
  } rows[] = {{"minulla on", "olen", "nähnyt"}, {"heillä on", "he ovat", "nähneet"}, {"on", "on", "nähnyt"}};
  for (const Row& r : rows) {
    SetUp();
    Source({"I", "seen"}, 2);
    Target({r.have, "nähdä"});
    Codes("95");
    WordClass = 3;
    Tense = 2;
    EXPECT_TRUE(RunPerfectRules()) << r.have;
    EXPECT_EQ(Slot(1), r.be) << r.have;
    EXPECT_EQ(Current(), r.participle) << r.have;
    EXPECT_EQ(History(), "8803") << r.have;
  }
}

TEST_F(EnFiStage01, AmountOfKeepsOfInASlotOfItsOwn) {
  Source({"amount", "of", "money"}, 1);
  Target({"määrä"});
  Codes("");
  WordClass = 1;
  EXPECT_TRUE(RunPerfectRules());
  EXPECT_EQ(Ti(), 3);
  EXPECT_EQ(Current(), "of");
  EXPECT_EQ(History(), "0191");
  EXPECT_EQ(SourceIndex.value(), 3);
}

TEST_F(EnFiStage01, PastVerbWithoutAuxiliaryOrPronounTakesThePastStem) {
  Source({"house", "fell"}, 2);
  Target({"talo", "kaatua"});
  Codes("01");
  WordClass = 3;
  Tense = 1;
  EXPECT_TRUE(RunPerfectRules());
  EXPECT_EQ(Current(), "kaatui");
  EXPECT_EQ(History(), "0103");
}

// ---- Plural cases, reordering and the closing rules ----

TEST_F(EnFiStage01, ProgressiveAuxiliaryGivesWayToTheVerb) {
  struct Row {
    const char* aux;
    int tense;
  } rows[] = {{"was", 1}, {"is", 0}};
  for (const Row& r : rows) {
    SetUp();
    Source({"he", r.aux, "sleeping"}, 3);
    Target({"he", r.aux, "nukkua"});
    Codes("2995");
    WordClass = 3;
    Tense = 2;
    EXPECT_FALSE(RunPluralRules());
    EXPECT_EQ(Ti(), 3);
    EXPECT_EQ(Current(), "nukkua");
    EXPECT_EQ(Tense.value(), r.tense);
    EXPECT_EQ(History(), "29");
  }
}

TEST_F(EnFiStage01, ToEverIsKoskaanAndANumberOfYearsGetsVuosi) {
  Source({"to", "ever"}, 1);
  Target({"to"});
  Codes("");
  WordClass = 90;
  RunPluralRules();
  EXPECT_EQ(Slot(1), "koskaan");
  EXPECT_EQ(Current(), "to");
  EXPECT_EQ(Ti(), 3);
  EXPECT_EQ(SourceIndex.value(), 3);

  SetUp();
  Source({"in", "5", "years"}, 2);
  Target({"in", "5"});
  Codes("90");
  WordClass = 5;
  RunPluralRules();
  EXPECT_EQ(Current(), "5 vuosi");
  EXPECT_EQ(SourceIndex.value(), 5);
}

TEST_F(EnFiStage01, AdjectiveAndPluralNounAtTheStartAreNominativePlural) {
  Source({"big", "houses", "stand"}, 2);
  Target({"iso", "talo"});
  Codes("05");
  WordClass = 1;
  PluralFlag = 1;
  EXPECT_TRUE(RunPluralRules());
  EXPECT_EQ(Slot(1), "isot talot");
  EXPECT_EQ(History(), "01");
}

TEST_F(EnFiStage01, VerbalNounAfterForIsTranslative) {
  Source({"for", "swimming"}, 2);
  Target({"for", "uiminen"});
  Codes("90");
  WordClass = 1;
  RunPluralRules();
  EXPECT_EQ(Ti(), 1);
  EXPECT_EQ(Current(), "uimiseksi");
  EXPECT_EQ(WordClass.value(), 45);
  EXPECT_EQ(History(), "");
}

}  // namespace
}  // namespace parlento::test
