// MakePastForm: simple past and past participle of the verb in the current
// slot, irregular verbs from the table, the once-per-word guard, and the
// auxiliaries and be-forms of the words before it.
#include <gtest/gtest.h>

#include "engine/procedures.h"
#include "tests/english/forms_fixture.h"

namespace parlento {
namespace {

using test::FreshSentence;
using test::PutWord;
using test::Slot;

// "he" + verb at slot 3.
void PrepareVerb(const std::string& verb, int tense) {
  FreshSentence();
  PutWord(3, verb, "teki");
  TargetTokens(1) = "he";
  ClassHistory = "29";
  WordClass = 3;
  Tense = tense;
}

struct PastCase {
  const char* verb;
  int tense;
  const char* expected;
};

TEST(PastForm, RegularAndIrregularForms) {
  const PastCase cases[] = {
      // Regular -ed, doubled consonants, final e and y.
      {"look at", 1, "looked at"},   {"visit friends", 1, "visited friends"},
      {"play", 1, "played"},         {"fix", 1, "fixed"},       {"show", 1, "showed"},
      {"stop", 1, "stopped"},        {"strip", 1, "stripped"},  {"rob", 1, "robbed"},
      {"admit", 1, "admitted"},      {"edit", 1, "edited"},     {"open", 2, "opened"},
      {"rev", 1, "revved"},          {"patrol", 1, "patrolled"}, {"love", 1, "loved"},
      {"carry", 1, "carried"},       {"obey", 1, "obeyed"},     {"commit", 1, "committed"},
      {"travel", 1, "travelled"},    {"panic", 3, "panicked"},  {"sidestep", 1, "sidestepped"},
      {"cool", 1, "cooled"},         {"equip", 1, "equipped"},
      // Forms the letter rules alone would misspell.
      {"omit", 1, "omitted"},        {"prefer", 2, "preferred"},
      // Irregular verbs from the table: past for Tense 1, participle for 2 and 3.
      {"see", 1, "saw"},             {"see", 2, "seen"},        {"see", 3, "seen"},
      {"overeat", 1, "overate"},     {"overeat", 2, "overeaten"}, {"Overeat", 1, "overate"},
      {"go out", 1, "went out"},     {"knit", 1, "knitted"},    {"knit up", 1, "knit up"},
      {"break", 2, "broken"},        {"break", 1, "broke"},
      // Word-specific forms.
      {"have", 1, "had"},            {"have a look", 1, "had a look"},
      {"be", 2, "been"},             {"be", 1, "was"},          {"stride", 2, "stridden"},
      {"freeze", 1, "froze"},        {"freeze", 2, "frozen"},   {"deep freeze", 1, "deep frozen"},
      {"has gone", 1, "had gone"},   {"go home", 2, "gone home"},
      {"is broken", 2, "broken"},
      // Left alone.
      {"can go", 1, "can go"},       {"f5 key", 1, "f5 key"},   {"USA", 1, "USA"},
      {"3D", 1, "3D"},               {"born", 1, "born"},       {"go", 0, "go"},
  };
  for (const PastCase& c : cases) {
    PrepareVerb(c.verb, c.tense);
    MakePastForm();
    EXPECT_EQ(Slot(3), c.expected) << c.verb << " tense " << c.tense;
  }
}

TEST(PastForm, IrregularFormsComeFromTheTableInForce) {
  // The table is searched through an index of its verbs, made as the same
  // table comes again: another table, or the same verbs in a table of
  // other content, gives its own forms.
  for (int call = 0; call < 3; ++call) {
    PrepareVerb("see", 1);
    MakePastForm();
    EXPECT_EQ(Slot(3), "saw") << call;
  }
  const PastCase cases[] = {{"see", 1, "sighted"}, {"see", 2, "sighted"}, {"eat", 1, "eated"}, {"go", 2, "gone"}};
  for (const PastCase& c : cases) {
    PrepareVerb(c.verb, c.tense);
    IrregularVerbTable = "*see#sighted,sighted%*go#went,gone%";
    MakePastForm();
    EXPECT_EQ(Slot(3), c.expected) << c.verb << " tense " << c.tense;
  }
}

TEST(PastForm, FirstWordOfTheSentence) {
  // No previous word to read or rewrite: the rules that need one stand aside.
  const PastCase cases[] = {{"go", 1, "went"}, {"stop", 2, "stopped"}, {"be late", 1, "was late"}};
  for (const PastCase& c : cases) {
    FreshSentence();
    PutWord(1, c.verb, "meni");
    WordClass = 3;
    Tense = c.tense;
    MakePastForm();
    EXPECT_EQ(Slot(1), c.expected) << c.verb;
  }
}

TEST(PastForm, ShortPhraseKeepsItsRestAsItIs) {
  // A two-letter head verb the table lacks: the rest is not doubled.
  PrepareVerb("ma up", 1);
  MakePastForm();
  EXPECT_EQ(Slot(3), "maed up");
}

TEST(PastForm, SecondCallForTheSameWordChangesNothing) {
  PrepareVerb("see", 1);
  MakePastForm();
  EXPECT_EQ(Slot(3), "saw");
  EXPECT_EQ(PastFormTense.value(), 1);
  TargetTokens(3) = "see";
  Tense = 2;
  MakePastForm();
  EXPECT_EQ(Slot(3), "see");
  EXPECT_EQ(PastFormTense.value(), 1);
}

TEST(PastForm, TagsAParticipleAndASimplePast) {
  PrepareVerb("stop", 3);
  MakePastForm();
  EXPECT_EQ(Slot(3), "stopped");
  EXPECT_EQ(TargetTags.str().substr(2, 2), "pp");
  PrepareVerb("stop", 1);
  MakePastForm();
  EXPECT_EQ(TargetTags.str().substr(2, 2), "pt");
}

TEST(PastForm, BeFormsFollowTheSubject) {
  struct Case {
    const char* previous;
    const char* codes;
    int plural_subject;
    const char* pending;
    const char* expected;
  } cases[] = {
      {"the cat", "01", 0, "", "was late"},    // a singular noun
      {"the cats", "01", 1, "", "were late"},  // a plural noun
      {"he", "29", 1, "", "was late"},         // "he" whatever the flag
      {"they", "29", 1, "", "were late"},
      {"", "29", 1, "we", "were late"},        // "we" pending
  };
  for (const Case& c : cases) {
    FreshSentence();
    PutWord(3, "be late", "oli");
    TargetTokens(1) = c.previous;
    ClassHistory = c.codes;
    PluralSubject = c.plural_subject;
    PendingWord = c.pending;
    WordClass = 3;
    Tense = 1;
    MakePastForm();
    EXPECT_EQ(Slot(3), c.expected) << c.previous;
  }
}

TEST(PastForm, FirstAuxiliaryOfTheSentenceTakesItsPerfectForm) {
  // "is" "he" ... "eat" in the perfect: "has" "he" ... "eaten", the
  // auxiliary absorbed.
  FreshSentence();
  PutWord(5, "eat", "sy\xF6nyt");
  TargetTokens(1) = "is";
  TargetTokens(3) = "he";
  ClassHistory = "9529";
  WordClass = 3;
  Tense = 2;
  MakePastForm();
  EXPECT_EQ(Slot(1), "has");
  EXPECT_EQ(ClassHistory.str(), "8829");
  EXPECT_EQ(Slot(5), "eaten");

  // A bare "is" right before the participle becomes "has", code kept.
  FreshSentence();
  PutWord(5, "eat", "sy\xF6nyt");
  TargetTokens(1) = "he";
  TargetTokens(3) = "is";
  ClassHistory = "2995";
  WordClass = 3;
  Tense = 2;
  MakePastForm();
  EXPECT_EQ(Slot(3), "has");
  EXPECT_EQ(Slot(5), "eaten");

  // "has" already: nothing changes, the code stays.
  FreshSentence();
  PutWord(5, "eat", "sy\xF6nyt");
  TargetTokens(3) = "has";
  ClassHistory = "2995";
  WordClass = 3;
  Tense = 2;
  MakePastForm();
  EXPECT_EQ(ClassHistory.str(), "2995");
}

TEST(PastForm, PreviousWordsFollowThePastForm) {
  struct Case {
    const char* previous;
    const char* verb;
    int tense;
    const char* pending;
    const char* source;
    const char* previous_after;
    const char* verb_after;
  } cases[] = {
      {"we do", "go", 1, "", "teki", "we did", "go"},
      {"he does", "go", 1, "", "teki", "he did", "go"},
      {"he is", "see", 2, "", "teki", "he  has", "seen"},
      {"we are", "see", 2, "", "teki", "we  have", "seen"},
      {"is going", "see", 2, "", "teki", "is going", "seen"},
      {"we don't", "see", 2, "", "n\xE4hnyt", "we didn't", "see"},
      {"it has", "pay", 2, "so", "maksettu", "it has been", "paid"},
      {"will", "see", 2, "so", "n\xE4hnyt", "will be", "seen"},
  };
  for (const Case& c : cases) {
    FreshSentence();
    PutWord(5, c.verb, c.source);
    TargetTokens(3) = c.previous;
    ClassHistory = "0101";
    PendingWord = c.pending;
    WordClass = 3;
    Tense = c.tense;
    MakePastForm();
    EXPECT_EQ(Slot(3), c.previous_after) << c.previous;
    EXPECT_EQ(Slot(5), c.verb_after) << c.previous;
  }
}

TEST(PastForm, PresentAuxiliaryBeforeAFinnishParticipleBecomesItsHaveForm) {
  struct Case {
    const char* be_form;
    const char* have_form;
  } cases[] = {
      {"they are", "they have"},      {"it is not", "it has not"},
      {"it's not", "it hasn't"},      {"your're not", "you haven't"},
      {"you're not", "you're not"},   // in no row
  };
  for (const Case& c : cases) {
    FreshSentence();
    PutWord(5, "come", "tullut");
    TargetTokens(3) = c.be_form;
    ClassHistory = "0195";
    PendingWord = "so";
    WordClass = 3;
    Tense = 2;
    MakePastForm();
    EXPECT_EQ(Slot(3), c.have_form) << c.be_form;
    EXPECT_EQ(Slot(5), "come");
  }
  // A comma between the auxiliary and the verb stops the rule.
  FreshSentence();
  PutWord(5, "come", "tullut");
  TargetTokens(3) = "they are";
  TargetTokens(4) = ", ";
  ClassHistory = "0195";
  PendingWord = "so";
  WordClass = 3;
  Tense = 2;
  MakePastForm();
  EXPECT_EQ(Slot(3), "they are");
}

TEST(PastForm, CapitalisedPhrasesAndTheFamilyNameAreNames) {
  PrepareVerb("New York", 1);
  MakePastForm();
  EXPECT_EQ(Slot(3), "New York");
  EXPECT_EQ(WordClass.value(), 2);

  PrepareVerb("count", 1);
  TypedSourceWord = "Laski";
  MakePastForm();
  EXPECT_EQ(Slot(3), "Laski");
  EXPECT_EQ(WordClass.value(), 1);
  EXPECT_EQ(Tense.value(), 0);
}

}  // namespace
}  // namespace parlento
