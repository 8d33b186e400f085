// Prepositional phrases and genitives; object pronouns and coordination;
// relative clauses, progressives and passives; names, numerals and noun
// compounds; passives and postposition phrases.
#include "tests/en_fi_stage01/fixture.h"

namespace parlento::test {
namespace {

using namespace enfi01;

// ---- Prepositional phrases and genitives ----

TEST_F(EnFiStage01, PluralFirstWordTakesTheNominativePlural) {
  // An empty history makes this noun the clause's first word. The rule appends the class code
  // itself, as two digits, so class 1 turns "" into "01".
  Source({"cats", "sleep"}, 1);
  Target({"kissa"});
  Codes("");
  WordClass = 1;
  PluralFlag = 1;
  EXPECT_TRUE(RunPrepositionRules());
  EXPECT_EQ(Current(), "kissat");
  EXPECT_EQ(History(), "01");
  // The tag stays on the slot after the word is done. The final stage's "cats sleep" case starts
  // from this same "pl" on slot 1 and expects the plural verb "nukkuvat".
  EXPECT_EQ(tag(1).str(), "pl");
}

TEST_F(EnFiStage01, PrepositionBeforeAnyClauseWordIsFinished) {
  Source({"in", "town"}, 1);
  Target({"in"});
  Codes("");
  WordClass = 90;
  EXPECT_TRUE(RunPrepositionRules());
  EXPECT_EQ(History(), "90");
}

// Only the auxiliary differs between the rows, so it alone picks singular "tehnyt" or plural
// "tehneet". "kaikki" shares the verb's slot and must come through unchanged.
TEST_F(EnFiStage01, PerfectParticipleAfterHasOrHave) {
  struct Row {
    const char* aux;
    const char* becomes;
  } rows[] = {{"has", "tehnyt kaikki"}, {"have", "tehneet kaikki"}};
  for (const Row& r : rows) {
    // The rules work on global state, so each row starts with a fresh SetUp; otherwise the
    // inflected slots and longer history of the row before would leak in.
    SetUp();
    Source({"he", r.aux, "always", "done"}, 4);
    // The auxiliary is in slot 3 and the verb in slot 7: the rule has to find it past the adverb
    // in slot 5.
    Target({"hän", r.aux, "aina", "tehdä kaikki"});
    Codes("298805");
    WordClass = 3;
    Tense = 2;
    EXPECT_TRUE(RunPrepositionRules()) << r.aux;
    EXPECT_EQ(Current(), r.becomes) << r.aux;
    EXPECT_EQ(History(), "29880503");
  }
}

TEST_F(EnFiStage01, PostpositionNounOfNounBeforeAVerbIsReordered) {
  Source({"with", "roof", "of", "house", "fell"}, 5);
  Target({"kanssa", "katto", "of", "talo", "kaatua"});
  Codes("61019101");
  WordClass = 3;
  RunPrepositionRules();
  // "talo" keeps the form it came with (its genitive is built when it is the
  // current word); the phrase is gathered in Finnish order.
  EXPECT_EQ(Slot(1), "talo katto kanssa");
  // The phrase's four slots shrink to one, so the verb moves from slot 9 to slot 3. Only its first
  // six letters are compared, which leaves anything after "kaatua" open.
  EXPECT_EQ(History().substr(0, 2), "88");
  EXPECT_EQ(Slot(3).substr(0, 6), "kaatua");
}

TEST_F(EnFiStage01, NounAfterAPrepositionTakesTheCaseOfThePreposition) {
  // "on sofa": the case builder gives "sohvalla"; "on" is absorbed.
  Source({"cat", "sleeps", "on", "sofa"}, 4);
  Target({"kissa", "nukkuu", "on", "sohva"});
  Codes("010390");
  WordClass = 1;
  WordDoneFlag = 0;
  RunPrepositionRules();
  EXPECT_EQ(Current(), "sohvalla");
  // The absorbed preposition keeps its place in the history, but its 90 becomes 88; the noun then
  // adds 01.
  EXPECT_EQ(History(), "01038801");
}

// ---- Object pronouns, coordination and lexical repairs ----

TEST_F(EnFiStage01, MustWithAPlainVerbIsTheNecessive) {
  Source({"I", "must", "go"}, 3);
  // Source() fills the slots and CasedSourceWord but not LookedUpForm, so the test sets it by
  // hand.
  LookedUpForm = "go";
  Target({"minä", "täytyä", "mennä"});
  Codes("2995");
  WordClass = 3;
  EXPECT_TRUE(RunObjectRules());
  EXPECT_EQ(Slot(3), "on");
  EXPECT_EQ(Current(), "mentävä");
  // The auxiliary keeps 95, while the verb is recorded as 88 instead of its class 3.
  EXPECT_EQ(History(), "299588");
}

TEST_F(EnFiStage01, ObjectPronounAfterAVerbIsPartitive) {
  struct Row {
    const char* form;
    const char* becomes;
  } rows[] = {{"him", "häntä"}, {"her", "häntä"}, {"us", "meitä"}, {"them", "heitä"}};
  for (const Row& r : rows) {
    SetUp();
    Source({"I", "saw", r.form}, 3);
    LookedUpForm = r.form;
    Target({"minä", "näki", r.form});
    Codes("2903");
    WordClass = 29;
    RunObjectRules();
    EXPECT_EQ(Current(), r.becomes) << r.form;
    // The class changes along with the form, from 29 to 8, so a later test for class 29 no longer
    // matches this word.
    EXPECT_EQ(WordClass.value(), 8) << r.form;
  }
}

TEST_F(EnFiStage01, ClockTimeTakesAPoint) {
  struct Row {
    const char* slot;
    const char* becomes;
  } rows[] = {{"12:30", "12.30"}, {"klo:30", "klo:30"}};
  // Finnish writes clock times with a point. The second row has letters before the colon and must
  // stay as it is.
  for (const Row& r : rows) {
    SetUp();
    Source({"at", "time"}, 2);
    Target({"at", r.slot});
    Codes("95");
    WordClass = 5;
    RunObjectRules();
    EXPECT_EQ(Current(), r.becomes);
  }
}

TEST_F(EnFiStage01, JokaiselleGetsToInTheSlotBefore) {
  Source({"gave", "everyone"}, 2);
  Target({"antaa", "jokaiselle"});
  Codes("03");
  WordClass = 1;
  EXPECT_TRUE(RunObjectRules());
  // Words sit on odd slots with blanks between, so putting in "to" moves the word by two, from
  // slot 3 to 5. The new slot needs its own blank and its own code, 90, ahead of the noun's 01.
  EXPECT_EQ(Ti(), 5);
  EXPECT_EQ(Slot(3), "to");
  EXPECT_EQ(Slot(4), " ");
  EXPECT_EQ(Slot(5), "jokaiselle");
  EXPECT_EQ(History(), "039001");
}

TEST_F(EnFiStage01, CopulaFormsGoBackToEnglish) {
  Source({"it", "was"}, 2);
  Target({"se", "oli"});
  Codes("29");
  WordClass = 95;
  EXPECT_TRUE(RunObjectRules());
  EXPECT_EQ(Current(), "was");
  EXPECT_EQ(History(), "2995");

  // With more words before the copula the form still goes back to "was", yet the group returns
  // false. A false return therefore doesn't mean that nothing was changed.
  SetUp();
  Source({"in", "town", "it", "was"}, 4);
  Target({"in", "kaupunki", "se", "oli"});
  Codes("900129");
  WordClass = 95;
  EXPECT_FALSE(RunObjectRules());
  EXPECT_EQ(Current(), "was");
}

TEST_F(EnFiStage01, AndAfterANounAfterAPrepositionIsConsumed) {
  Source({"in", "town", "house", "and", "car"}, 3);
  Target({"in", "kaupunki", "talo"});
  Codes("9001");
  WordClass = 1;
  RunObjectRules();
  // The current word began at source slot 5; slot 7 is "and". Its "ja" is added to the noun's own
  // target slot, so no slot of its own follows.
  EXPECT_EQ(SourceIndex.value(), 7);
  EXPECT_EQ(Right(T(TargetIndex), 3).str(), " ja");
}

// ---- Relative clauses, progressives and passives ----

TEST_F(EnFiStage01, PastVerbAfterARelativeTakesThePastStem) {
  // Tense 1 is the simple past, where the participle tests set 2. Only the first word of the slot
  // is inflected; "alas" stays behind it.
  Source({"house", "that", "fell", "down"}, 3);
  Target({"talo", "joka", "kaatua alas"});
  Codes("0188");
  WordClass = 3;
  Tense = 1;
  EXPECT_TRUE(RunRelativeRules());
  EXPECT_EQ(Current(), "kaatui alas");
  EXPECT_EQ(History(), "018803");
}

TEST_F(EnFiStage01, ProgressiveAfterPronounAndCopulaOrARelativeBeforeTheVerb) {
  Source({"he", "sleeping"}, 2);
  Target({"he is", "nukkua"});
  Codes("29");
  WordClass = 3;
  RunRelativeRules();
  EXPECT_EQ(Slot(1), "he");
  EXPECT_EQ(PluralFlag.value(), 1);
  // The verb's code isn't added here, unlike in the past-tense test above: the group only prepares
  // the slots and the plural flag.
  EXPECT_EQ(History(), "29");

  SetUp();
  Source({"man", "sleeping"}, 2);
  Target({"mies", "nukkua"});
  Codes("01");
  WordClass = 3;
  RunRelativeRules();
  EXPECT_EQ(Ti(), 5);
  EXPECT_EQ(Slot(3), "joka");
  EXPECT_EQ(Slot(5), "nukkua");
  // The inserted "joka" is coded 88 and the verb has no code yet. This is the same history that
  // the past verb after a relative starts from.
  EXPECT_EQ(History(), "0188");
}

TEST_F(EnFiStage01, AgentWithByPassesOverBy) {
  Source({"words", "spoken", "by", "him"}, 2);
  Target({"sana", "puhua"});
  Codes("01");
  WordClass = 3;
  Tense = 2;
  RunRelativeRules();
  EXPECT_EQ(Current(), "puhumalla");
  // The index moves from "spoken" in slot 3 to "by" in slot 5, leaving "him" as the next word. The
  // verb's class becomes 61, the code "with" has in the postposition test.
  EXPECT_EQ(SourceIndex.value(), 5);
  EXPECT_EQ(WordClass.value(), 61);
}

TEST_F(EnFiStage01, OfPhraseAtTheSentenceEndPutsTheGenitiveFirst) {
  Source({"roof", "of", "house"}, 3);
  Target({"katto", "of", "talo"});
  Codes("0191");
  WordClass = 1;
  EXPECT_TRUE(RunRelativeRules());
  EXPECT_EQ(Slot(1), "talon katto");
  // The emptied slots aren't removed: the history still holds three codes, one for each of slots
  // 1, 3 and 5, all turned to 88.
  EXPECT_EQ(Slot(3), "");
  EXPECT_EQ(Slot(5), "");
  EXPECT_EQ(History(), "888888");
}

// ---- Names, word classes, numerals and noun compounds ----

TEST_F(EnFiStage01, NounAfterANumeralTakesThePartitive) {
  struct Row {
    const char* noun;
    const char* becomes;
  } rows[] = {{"talo", "taloa"}, {"kylä", "kylää"}, {"kissa", "kissaa"}};
  for (const Row& r : rows) {
    SetUp();
    Source({"two", "x"}, 2);
    Target({"kaksi", r.noun});
    Codes("05");
    // Code 05 doesn't single out a numeral, since "always" has it too in the perfect test; the
    // "Nu" tag marks the slot as one.
    SetTag(1, "Nu");
    WordClass = 1;
    // English has a plural after "two", but Finnish counts with the partitive singular, so the
    // expected forms are singular despite the flag. "kylää" also checks vowel harmony.
    PluralFlag = 1;
    EXPECT_TRUE(RunNameRules()) << r.noun;
    EXPECT_EQ(Current(), r.becomes);
    EXPECT_EQ(History(), "0501");
  }
}

TEST_F(EnFiStage01, NounAfterANounJoinsIt) {
  Source({"cat", "food"}, 2);
  Target({"kissa", "ruoka"});
  Codes("01");
  WordClass = 1;
  EXPECT_TRUE(RunNameRules());
  EXPECT_EQ(Slot(1), "kissan ruoka");
  // The joined pair lives in the first noun's slot, so the target index steps back from 3 to 1.
  EXPECT_EQ(Ti(), 1);
  EXPECT_EQ(WordDoneFlag.value(), 1);
}

TEST_F(EnFiStage01, MissaIsJossaOutsideAQuestionAndWillIsPassedOver) {
  Source({"house", "where", "will"}, 2);
  Target({"talo", "missä"});
  Codes("01");
  WordClass = 8;
  RunNameRules();
  EXPECT_EQ(Current(), "jossa");
  // The index goes from "where" in slot 3 to "will" in slot 5, so the auxiliary gets no
  // translation of its own.
  EXPECT_EQ(SourceIndex.value(), 5);
}

// ---- Passives and postposition phrases ----

TEST_F(EnFiStage01, PassiveOrPerfectAfterBeOrHave) {
  struct Row {
    const char* before;
    const char* codes;
    const char* prev_becomes;
    const char* verb_becomes;
  } rows[] = {
      // The passive past with its "iin" made "aan": "saatiin" gives "saataan".
      {"olen", "95", "minua", "saataan"},
      {"has", "95", "", "saanut"},
  };
  for (const Row& r : rows) {
    SetUp();
    Source({"x", "got"}, 2);
    Target({r.before, "saada"});
    Codes(r.codes);
    WordClass = 3;
    Tense = 2;
    EXPECT_TRUE(RunPassiveRules()) << r.before;
    // The Finnish passive has no subject, so "olen" gives way to the object form "minua". In the
    // perfect row "has" leaves an empty slot. Both turn the auxiliary's 95 into 88.
    EXPECT_EQ(Slot(1), r.prev_becomes) << r.before;
    EXPECT_EQ(Current(), r.verb_becomes) << r.before;
    EXPECT_EQ(History(), "8803");
  }
}

TEST_F(EnFiStage01, ParticipleAfterAnAbsorbedWordIsTheEssive) {
  Source({"so", "done"}, 2);
  Target({"niin", "tehdä"});
  Codes("88");
  WordClass = 3;
  Tense = 2;
  EXPECT_TRUE(RunPassiveRules());
  EXPECT_EQ(Current(), "tehtynä");
  // The essive is recorded as 88, not as a verb's 03, so the history shows no verb for this word.
  EXPECT_EQ(History(), "8888");
}

TEST_F(EnFiStage01, NounAfterAnArticleIsFinished) {
  Source({"the", "house"}, 2);
  Target({"the", "talo"});
  Codes("88");
  WordClass = 1;
  EXPECT_TRUE(RunPassiveRules());
  EXPECT_EQ(History(), "8801");
}

}  // namespace
}  // namespace parlento::test
