// "do", "does", "did" with "not" before a verb: the negation verb in the
// slot of "tehdä" with the subject's person, "not" emptied, the verb in its
// connegative form. A verb after a modal: the first infinitive, and the
// genitive subject of "must" and "should".
#include "tests/en_fi_stage01/fixture.h"

namespace parlento::test {
namespace {

using namespace enfi01;

TEST_F(EnFiStage01, DoNotBecomesTheNegationVerbOfTheSubject) {
  struct Row {
    const char* subject;
    const char* auxiliary;
    const char* tehda;  // the person form of "tehdä" the transfer wrote
    const char* verb;
    const char* negation;
    const char* connegative;
  } rows[] = {
      {"he", "does", "tekee", "ymmärtää", "ei", "ymmärrä"},
      {"i", "do", "teen", "pitää", "en", "pidä"},
      {"they", "do", "tekevät", "asua", "eivät", "asu"},
      {"we", "do", "teemme", "syödä", "emme", "syö"},
      // after "did" the active past participle, plural after a plural subject
      {"he", "did", "teki", "tulla", "ei", "tullut"},
      {"they", "did", "tekivät", "tulla", "eivät", "tulleet"},
      {"you", "did", "teit", "nähdä", "et", "nähnyt"},
  };
  for (const Row& r : rows) {
    SetUp();
    Source({r.subject, r.auxiliary, "not", "x"}, 4);
    Target({"hän", r.tehda, "ei", r.verb});
    Codes("290388");
    WordClass = 3;
    EXPECT_TRUE(RunAuxiliaryRules()) << r.tehda;
    EXPECT_EQ(Slot(3), r.negation) << r.tehda;
    EXPECT_EQ(Slot(5), "") << r.tehda;
    EXPECT_EQ(Current(), r.connegative) << r.tehda;
    EXPECT_EQ(History(), "29038803") << r.tehda;
  }
}

// "will" has no slot: the subject pronoun gives the negation verb.
TEST_F(EnFiStage01, WillNotTakesTheNegationVerbOfTheSubject) {
  struct Row {
    const char* subject;
    const char* finnish_subject;
    const char* negation;
  } rows[] = {{"they", "he", "eivät"}, {"i", "minä", "en"}, {"she", "hän", "ei"}};
  for (const Row& r : rows) {
    SetUp();
    Source({r.subject, "will", "not", "x"}, 4);
    Target({r.subject, "ei", "tulla"});
    Codes("2988");
    WordClass = 3;
    EXPECT_TRUE(RunAuxiliaryRules()) << r.subject;
    EXPECT_EQ(Slot(1), r.finnish_subject) << r.subject;
    EXPECT_EQ(Slot(3), r.negation) << r.subject;
    EXPECT_EQ(Current(), "tule") << r.subject;
  }
}

TEST_F(EnFiStage01, DoNotOpeningASentenceIsTheImperative) {
  Source({"Do", "not", "go"}, 3);
  Target({"tee", "ei", "mennä"});
  Codes("0388");
  WordClass = 3;
  EXPECT_TRUE(RunAuxiliaryRules());
  EXPECT_EQ(Slot(1), "Älä");
  EXPECT_EQ(Current(), "mene");
}

TEST_F(EnFiStage01, DoSupportLeavesOtherWordsAlone) {
  // "I don't have time" is possession; "will not" has no "do"; a noun after
  // "do not" is no verb.
  struct Row {
    const char* auxiliary;
    const char* word;
    int word_class;
  } rows[] = {{"do", "have", 3}, {"will", "come", 3}, {"do", "time", 1}};
  for (const Row& r : rows) {
    SetUp();
    Source({"i", r.auxiliary, "not", r.word}, 4);
    Target({"minä", "teen", "ei", "sana"});
    Codes("290388");
    WordClass = r.word_class;
    EXPECT_FALSE(RunAuxiliaryRules()) << r.word;
    EXPECT_EQ(Slot(3), "teen") << r.word;
    EXPECT_EQ(Current(), "sana") << r.word;
  }
}

TEST_F(EnFiStage01, VerbAfterAModalKeepsItsInfinitive) {
  struct Row {
    const char* subject;
    const char* finnish_subject;
    const char* modal;
    const char* finnish_modal;  // as the transfer and the person rules wrote it
    const char* verb;
    const char* subject_becomes;
    const char* modal_becomes;
    const char* verb_becomes;
  } rows[] = {
      {"we", "me", "can", "voimme", "mennä", "me", "voimme", "mennä"},
      {"he", "hän", "cannot", "ei voi", "tulla", "hän", "ei voi", "tulla"},
      {"he", "hän", "should", "pitäisi", "tehdä töitä", "hänen", "pitäisi", "tehdä töitä"},
      // the necessive: the subject in the genitive, the modal in the third person
      {"we", "me", "must", "täytymme", "lähteä", "meidän", "täytyy", "lähteä"},
      {"you", "sinä", "should", "pitäisit", "levätä", "sinun", "pitäisi", "levätä"},
  };
  for (const Row& r : rows) {
    SetUp();
    Source({r.subject, r.modal, "x"}, 3);
    Target({r.finnish_subject, r.finnish_modal, r.verb});
    Codes("8803");
    WordClass = 3;
    EXPECT_TRUE(RunAuxiliaryRules()) << r.modal;
    EXPECT_EQ(Slot(1), r.subject_becomes) << r.modal;
    EXPECT_EQ(Slot(3), r.modal_becomes) << r.modal;
    EXPECT_EQ(Current(), r.verb_becomes) << r.modal;
    EXPECT_EQ(History(), "880303") << r.modal;
  }
}

TEST_F(EnFiStage01, ModalRulesLeaveOtherVerbsAlone) {
  // "could have" is the perfect modal of the final stage; "will" is no modal
  // here.
  const char* const modals[] = {"could", "will"};
  const char* const verbs[] = {"have", "tulla"};
  for (int i = 0; i < 2; ++i) {
    SetUp();
    Source({"we", modals[i], i == 0 ? "have" : "come"}, 3);
    Target({"me", "voimme", verbs[i]});
    Codes("8803");
    WordClass = 3;
    EXPECT_FALSE(RunAuxiliaryRules()) << modals[i];
    EXPECT_EQ(Current(), verbs[i]) << modals[i];
  }
}

TEST_F(EnFiStage01, NotAfterASubjectAndCopulaPhraseNegatesTheCopula) {
  struct Row {
    const char* subject;
    const char* be;
    const char* phrase;  // the dictionary's phrase for the two words
    const char* becomes;
  } rows[] = {
      {"i", "am", "minä olen", "minä en ole"},
      {"they", "are", "he ovat", "he eivät ole"},
      {"we", "were", "me olimme", "me emme olleet"},
      {"he", "was", "hän oli", "hän ei ollut"},
  };
  for (const Row& r : rows) {
    SetUp();
    Source({r.subject, r.be, "not"}, 3);
    Target({r.phrase, "ei"});
    Codes("88");
    WordClass = 8;
    EXPECT_TRUE(RunAuxiliaryRules()) << r.phrase;
    EXPECT_EQ(Slot(1), r.becomes) << r.phrase;
    EXPECT_EQ(Current(), "") << r.phrase;
    EXPECT_EQ(History(), "8888") << r.phrase;
  }
  // "is" read on its own (no phrase) is left to the copula rules.
  SetUp();
  Source({"it", "is", "not"}, 3);
  Target({"se", "on", "ei"});
  Codes("2995");
  EXPECT_FALSE(RunAuxiliaryRules());
  EXPECT_EQ(Current(), "ei");
}

TEST_F(EnFiStage01, WeatherVerbsStandWithoutASubject) {
  struct Row {
    std::initializer_list<const char*> source;
    std::initializer_list<const char*> target;  // as the transfer left it
    const char* verb;
  } rows[] = {
      {{"it", "is", "snowing"}, {"", "snowing"}, "sataa lunta"},
      {{"it", "was", "raining"}, {"", "raining"}, "satoi"},
      {{"it", "rained"}, {"it", "sataa"}, "satoi"},
  };
  for (const Row& r : rows) {
    SetUp();
    Source(r.source, static_cast<int>(r.source.size()));
    Target(r.target);
    Codes("88");
    WordClass = 3;
    CasedSourceWord = S(SourceIndex);
    EXPECT_TRUE(RunAuxiliaryRules()) << r.verb;
    EXPECT_EQ(Slot(TargetIndex - 2), "") << r.verb;
    EXPECT_EQ(Current(), r.verb) << r.verb;
  }
  // "it" before another verb stays.
  SetUp();
  Source({"it", "works"}, 2);
  Target({"it", "toimia"});
  Codes("29");
  WordClass = 3;
  EXPECT_FALSE(RunAuxiliaryRules());
  EXPECT_EQ(Slot(1), "it");
}

TEST_F(EnFiStage01, NeverInThePerfectNegatesTheAuxiliary) {
  Target({"olen", "ei koskaan", "ollut"});
  FinishNeverPerfect();
  EXPECT_EQ(Slot(1), "en");
  EXPECT_EQ(Slot(3), "ole koskaan");
  // a past auxiliary is left alone
  SetUp();
  Target({"olin", "ei koskaan", "ollut"});
  FinishNeverPerfect();
  EXPECT_EQ(Slot(1), "olin");
  EXPECT_EQ(Slot(3), "ei koskaan");
}

// Questions with "do": the person form the chain built for the verb moves
// to the slot of "do" with -ko/-kö.
TEST_F(EnFiStage01, DoQuestionPutsTheVerbFirstWithKo) {
  struct Row {
    const char* subject;
    const char* finnish_subject;
    const char* verb;
    const char* first;
    const char* last;
  } rows[] = {
      {"she", "hän", "puhuu", "Puhuuko", "hän"},
      {"he", "hän", "tietää", "Tietääkö", "hän"},
      // the words the verb brought stay behind the subject
      {"you", "sinä", "teet töitä", "Teetkö", "sinä töitä"},
  };
  for (const Row& r : rows) {
    SetUp();
    Source({"does", r.subject, "x"}, 3);
    S(SourceTokenCount) = "?";
    Target({"tekee", r.finnish_subject, r.verb});
    Codes("0329");
    FinishDoQuestion(TargetIndex, 3);
    EXPECT_EQ(Slot(1), r.first) << r.verb;
    EXPECT_EQ(Slot(3), "") << r.verb;
    EXPECT_EQ(Slot(5), r.last) << r.verb;
  }
}

TEST_F(EnFiStage01, DoQuestionsOfOtherShapes) {
  // "where do you work?": "do" goes, the verb stays.
  Source({"where", "do", "you", "work"}, 4);
  S(SourceTokenCount) = "?";
  Target({"missä", "tekee", "sinä", "teet töitä"});
  Codes("880329");
  FinishDoQuestion(TargetIndex, 3);
  EXPECT_EQ(Slot(3), "");
  EXPECT_EQ(Current(), "teet töitä");

  // "did they have children?": the possession phrase in one slot.
  SetUp();
  Source({"did", "they", "have"}, 3);
  S(SourceTokenCount) = "?";
  Target({"teki", "heillä on"});
  Codes("03");
  FinishDoQuestion(TargetIndex, 8);
  EXPECT_EQ(Slot(1), "Oliko");
  EXPECT_EQ(Current(), "heillä");

  // "did you go?": the verb's tense is the past before the chain builds it.
  SetUp();
  Source({"did", "you", "go"}, 3);
  S(SourceTokenCount) = "?";
  WordClass = 3;
  Tense = 0;
  PrepareDoQuestion();
  EXPECT_EQ(Tense.Int(), 1);
}

TEST_F(EnFiStage01, DoQuestionRulesLeaveStatementsAndOtherWordsAlone) {
  // no question mark; an adverb that came in as no verb
  const char* const marks[] = {".", "?"};
  const int classes[] = {3, 5};
  for (int i = 0; i < 2; ++i) {
    SetUp();
    Source({"does", "she", "x"}, 3);
    S(SourceTokenCount) = marks[i];
    Target({"tekee", "hän", "todella"});
    Codes("0329");
    FinishDoQuestion(TargetIndex, classes[i]);
    EXPECT_EQ(Slot(1), "tekee") << marks[i];
    EXPECT_EQ(Current(), "todella") << marks[i];
  }
}

}  // namespace
}  // namespace parlento::test
