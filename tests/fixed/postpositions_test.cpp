// Postposition phrases after a noun, and the verbs of appearance.
#include "tests/fixed/fixed_fixture.h"

namespace parlento::test {
namespace {

class Postpositions : public FixedTest {
 protected:
  // A noun (a genitive when `genitive`) and the postposition after it,
  // glossed `gloss`.
  void Lay(const char* noun_gloss, const char* source, const char* gloss, bool genitive = true) {
    // Sentence() leaves TargetIndex at 2, before the current word. Moving it to 3 and filling
    // slots 1 to 3 gives the state after the look-up: the noun, a blank, and the gloss that the
    // rules may rewrite.
    Sentence({"talon", source}, 2);
    T(1) = Text(noun_gloss);
    T(2) = " ";
    TargetIndex = 3;
    T(3) = Text(W(gloss));
    // Two characters stand for one word here: "01" for a noun, "03" for a verb in the tests that
    // set their own history.
    ClassHistory = "01";
    // The genitive is recorded twice, as the flag of slot 1 and as a tag on it, and the two are
    // set together so that they agree.
    if (genitive) {
      gen(1) = 1;
      SetTag(1, "g1");
    }
    PreviousWordClass = 1;
    WordClass = 1;
    // A list with no word in it, so that no postposition is stopped before the rules; a test of
    // the listed case fills it after calling Lay().
    PostpositionList = " ";
    PostpositionPhrases = "*between*in front of*";
  }
};

TEST_F(Postpositions, Table) {
  struct Case {
    const char* source;
    const char* gloss;
    const char* becomes;
  };
  const Case cases[] = {
      {"edessä", "ahead", "in front of"},
      {"takan", "back", "behind"},
      {"takana", "back", "behind"},
      {"alla", "under", "under"},
      {"päällä", "is", "on"},
      {"reunalla", "on the edge", "on the edge of"},
      {"välissä", "between", "between"},
  };
  for (const Case& c : cases) {
    SetUp();
    Lay("house", c.source, c.gloss);
    TypedSourceWord = W(c.source);
    TranslatePostpositionPhrases();
    EXPECT_EQ(Current(), c.becomes) << c.source;
    // For "alla" and "välissä" the gloss is the same before and after, so the change of class from
    // 1 to 81 is the only sign that the word was taken as a postposition.
    EXPECT_EQ(WordClass.value(), 81) << c.source;
    // The gloss is replaced in its own slot; the noun's slot is not merged with it.
    EXPECT_EQ(TargetIndex.value(), 3) << c.source;
  }
}

TEST_F(Postpositions, NoRuleLeavesTheClassAndAListedWordStopsAtOnce) {
  Lay("house", "kanssaan", "his");
  TranslatePostpositionPhrases();
  EXPECT_EQ(Current(), "his");
  EXPECT_EQ(WordClass.value(), 1);
  SetUp();
  Lay("house", "alla", "ahead");
  PostpositionList = " alla ";
  TranslatePostpositionPhrases();
  EXPECT_EQ(Current(), "ahead");
  // A listed word gets class 81 while its gloss stays "ahead", unlike the first half, where no
  // rule applies and the class stays 1.
  EXPECT_EQ(WordClass.value(), 81);
}

TEST_F(Postpositions, VerbalNounTakesItsPreposition) {
  Lay("house", "parantamiseksi", "improving");
  CasedSourceWord = "parantamiseksi";
  // The waiting preposition has to move, not be copied: it goes in front of the gloss and
  // PendingWord is emptied, or "for" would still be waiting for a later word. The second half has
  // nothing pending, and gloss and class stay as they were.
  PendingWord = "for";
  TranslatePostpositionPhrases();
  EXPECT_EQ(Current(), "for improving");
  EXPECT_EQ(U(PendingWord), "");
  SetUp();
  Lay("house", "parantamiseksi", "improving");
  CasedSourceWord = "parantamiseksi";
  TranslatePostpositionPhrases();
  EXPECT_EQ(Current(), "improving");
  EXPECT_EQ(WordClass.value(), 1);
}

TEST_F(Postpositions, ThirdInfinitiveAfterAVerbIsAFinishedWord) {
  Lay("ran", "juoksemalla", "by running", false);
  // Set after Lay(), which makes the previous word a noun. The same word and gloss end in class 8
  // after a verb and in class 81 after a noun, and only the first case adds to ClassHistory.
  PreviousWordClass = 3;
  TranslatePostpositionPhrases();
  EXPECT_EQ(WordClass.value(), 8);
  EXPECT_EQ(U(ClassHistory), "0188");
  SetUp();
  Lay("house", "juoksemalla", "by running", false);
  TranslatePostpositionPhrases();
  EXPECT_EQ(WordClass.value(), 81);
  EXPECT_EQ(U(ClassHistory), "01");
}

TEST_F(Postpositions, BeginningTakesJalkeenIn) {
  Lay("war", "alun", "beginning");
  // Lays the source again with a third word. The target slots from Lay() survive this, but
  // TargetIndex goes back to 2 and has to be set to 3 again.
  Sentence({"sodan", "alun", "jälkeen"}, 2);
  TargetIndex = 3;
  gen(3) = 1;
  TranslatePostpositionPhrases();
  EXPECT_EQ(Current(), "since the beginning of");
  // "jälkeen" in slot 5 supplies the "since", so SourceIndex moves on to 5 and the word is not
  // translated a second time.
  EXPECT_EQ(SourceIndex.value(), 5);
}

TEST_F(Postpositions, LifeSavedFourSlotsBack) {
  Sentence({"hän", "pelasti", "hengen"}, 3);
  T(1) = "rescued";
  // With the current word in slot 5, "rescued" in slot 1 is four slots back and the rule applies.
  // In the second half the word is in slot 3, the verb only two slots back, and "person" stays.
  TargetIndex = 5;
  T(5) = "person";
  ClassHistory = "0301";
  TranslatePostpositionPhrases();
  EXPECT_EQ(Current(), "the life of");
  SetUp();
  Sentence({"pelasti", "hengen"}, 2);
  T(1) = "rescued";
  TargetIndex = 3;
  T(3) = "person";
  ClassHistory = "03";
  TranslatePostpositionPhrases();
  EXPECT_EQ(Current(), "person");
}

// Rows with a further test of their own are reached by their gloss: each
// fires only where its gloss, its conditions and its further test hold,
// and the gate check finds no row that fired behind a shut gate.
TEST_F(Postpositions, RowsWithAFurtherTestFireOnlyOnTheirGloss) {
  struct Case {
    const char* name;
    const char* gloss;
    int word_class;
    int previous_class;
    const char* previous_pending;
    const char* becomes;
  };
  const Case cases[] = {
      {"amount as a phrase", "amount", 81, 3, "", "amount of"},
      {"amount as a noun after a verb", "amount", 1, 3, "", "amount"},
      {"in relation to", "to the relationship", 1, 1, "", "in relation to"},
      {"in relation to, after 'to'", "to the relationship", 1, 1, "to", "to the relationship"},
      {"another gloss", "to relations", 81, 1, "", "to relations"},
  };
  for (const Case& c : cases) {
    SetUp();
    Lay("house", "sana", c.gloss);
    // Lay() sets both classes to 1, so the row's own values must come after it. They decide the
    // outcome: "amount" after a verb becomes "amount of" with class 81 but stays "amount" with
    // class 1.
    WordClass = c.word_class;
    PreviousWordClass = c.previous_class;
    PreviousPendingWord = c.previous_pending;
    // The check and its fault list are global. The list is emptied before the call so that a fault
    // belongs to this row, and the check is switched off right after it so that other tests run
    // without it.
    core::g_check_gates = true;
    core::g_gate_faults.clear();
    TranslatePostpositionPhrases();
    core::g_check_gates = false;
    EXPECT_EQ(Current(), c.becomes) << c.name;
    EXPECT_TRUE(core::g_gate_faults.empty()) << c.name;
  }
}

class AppearanceVerbs : public FixedTest {};

TEST_F(AppearanceVerbs, AblativeComplementMakesTheVerbLook) {
  struct Case {
    const char* verb;
    const char* becomes;
    const char* pending_after;
  };
  // "felt" keeps its form, yet its "from" is dropped, which sets it apart from "eats": there the
  // gloss also loses its "from", but the preposition stays pending for the complement.
  const Case cases[] = {
      {"show", "look", ""},
      {"showed", "looked", ""},
      {"felt", "felt", ""},
      {"impacts", "appears", ""},
      {"eats", "eats", "from"},
  };
  for (const Case& c : cases) {
    SetUp();
    Sentence({"näyttää", "hyvältä"}, 2);
    T(1) = Text(c.verb);
    TargetIndex = 3;
    T(3) = "from good";
    ClassHistory = "03";
    PendingWord = "from";
    TranslateAppearanceVerbs();
    EXPECT_EQ(Slot(1), c.becomes) << c.verb;
    EXPECT_EQ(Current(), "good") << c.verb;
    EXPECT_EQ(U(PendingWord), c.pending_after) << c.verb;
  }
}

TEST_F(AppearanceVerbs, ParticipleAfterTheVerb) {
  // The verb is the current word and the participle still lies ahead in source slot 3. With the
  // same gloss "impact on", "olevan" gives "seem" and "tehneen" gives "appear", so the choice
  // depends on the word that follows.
  Sentence({"vaikuttaa", "olevan"});
  T(1) = "impact on";
  TargetIndex = 1;
  TranslateAppearanceVerbs();
  EXPECT_EQ(Current(), "seem");
  SetUp();
  Sentence({"vaikuttaa", "tehneen"});
  T(1) = "impact on";
  TargetIndex = 1;
  TranslateAppearanceVerbs();
  EXPECT_EQ(Current(), "appear");
}

}  // namespace
}  // namespace parlento::test
