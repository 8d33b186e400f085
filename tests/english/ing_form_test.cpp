// MakeIngForm: the -ing form of the verb in the current slot, the words it
// leaves alone, the hyphen join with an adverb, and the once-per-word guard.
#include <gtest/gtest.h>

#include "engine/procedures.h"
#include "tests/english/forms_fixture.h"

namespace parlento {
namespace {

using test::FreshSentence;
using test::PutWord;
using test::Slot;

// "he" + verb at slot 3, a plain Finnish source word.
void PrepareVerb(const std::string& verb) {
  FreshSentence();
  PutWord(3, verb, "juosta");
  TargetTokens(1) = "he";
  ClassHistory = "29";
  WordClass = 3;
  Tense = 0;
}

struct IngCase {
  const char* verb;
  const char* expected;
};

TEST(IngForm, RegularAndWordSpecificForms) {
  const IngCase cases[] = {
      {"make", "making"},         {"argue", "arguing"},     {"see", "seeing"},
      {"run", "running"},         {"die", "dying"},         {"stop", "stopping"},
      {"put", "putting"},         {"win", "winning"},       {"swim", "swimming"},
      {"get", "getting"},         {"Get", "getting"},       {"play", "playing"},
      {"run away", "running away"}, {"look at", "looking at"},
      {"open the door", "opening the door"},                {"open", "opening"},
      {"combine", "combining"},   {"be late", "being late"}, {"to be", "being"},
      {"focus", "focusing"},      {"have to go", "having to go"},
      {"control", "controlling"}, {"forget", "forgetting"}, {"visit", "visiting"},
      {"travel", "traveling"},    {"up", "up"},
      // Forms the letter rules alone would misspell.
      {"begin", "beginning"},     {"die out", "dying out"}, {"lie", "lying"},
      {"tie up", "tying up"},     {"prefer", "preferring"}, {"omit", "omitting"},
      {"edit", "editing"},        {"limit", "limiting"},    {"exit", "exiting"},
      {"admit", "admitting"},
  };
  for (const IngCase& c : cases) {
    PrepareVerb(c.verb);
    MakeIngForm();
    EXPECT_EQ(Slot(3), c.expected) << c.verb;
  }
}

TEST(IngForm, LeavesAuxiliariesPastFormsAndNonVerbsAlone) {
  const char* unchanged[] = {"is going", "can't", "been", "must go", "can go", "will"};
  for (const char* verb : unchanged) {
    PrepareVerb(verb);
    MakeIngForm();
    EXPECT_EQ(Slot(3), verb);
  }
  PrepareVerb("go");
  Tense = 1;
  MakeIngForm();
  EXPECT_EQ(Slot(3), "go");

  PrepareVerb("house");
  WordClass = 1;
  MakeIngForm();
  EXPECT_EQ(Slot(3), "house");
}

TEST(IngForm, EmptyOrDigitSlotIsANounAndCanKeepsTheBaseForm) {
  for (const char* slot : {"", "5 km"}) {
    PrepareVerb(slot);
    IngFormFlag = 1;
    MakeIngForm();
    EXPECT_EQ(Slot(3), slot);
    EXPECT_EQ(WordClass.value(), 1);
    EXPECT_EQ(IngFormFlag.value(), 0);
  }
  PrepareVerb("go");
  TargetTokens(1) = "can";
  MakeIngForm();
  EXPECT_EQ(Slot(3), "go");
  EXPECT_EQ(WordClass.value(), 8);
}

TEST(IngForm, SecondCallForTheSameWordAddsNoSecondEnding) {
  PrepareVerb("stop");
  MakeIngForm();
  MakeIngForm();
  EXPECT_EQ(Slot(3), "stopping");
  EXPECT_EQ(IngFormDoneIndex.value(), 3);
  // The next source word is not held by the guard.
  SourceIndex = 5;
  TargetIndex = 5;
  TargetTokens(5) = "walk";
  MakeIngForm();
  EXPECT_EQ(Slot(5), "walking");
}

TEST(IngForm, AdverbBeforeADoubleVowelWordIsJoinedWithAHyphen) {
  // "kaikki kuluttaa": "all" + "consume" gives "all-consuming".
  FreshSentence();
  PutWord(5, "consume", "kuluttaa");
  TargetTokens(3) = "all";
  ClassHistory = "0105";
  WordClass = 3;
  MakeIngForm();
  EXPECT_EQ(TargetIndex.value(), 3);
  EXPECT_EQ(Slot(3), "all-consuming");
  EXPECT_EQ(ClassHistory.str(), "01");

  // A capitalised adverb is joined but the ending is not added.
  FreshSentence();
  PutWord(5, "go", "menee");
  TargetTokens(3) = "Already";
  ClassHistory = "0105";
  WordClass = 3;
  MakeIngForm();
  EXPECT_EQ(Slot(3), "Already-go");

  // Without a double vowel in the source word nothing is joined.
  FreshSentence();
  PutWord(5, "go", "menen");
  TargetTokens(3) = "already";
  WordClass = 3;
  MakeIngForm();
  EXPECT_EQ(TargetIndex.value(), 5);
  EXPECT_EQ(Slot(3), "already");
  EXPECT_EQ(Slot(5), "going");
}

TEST(IngForm, NounCoordinatedWithAndMarksAPluralSubject) {
  // "the cat" "and" "the dog" + verb.
  FreshSentence();
  PutWord(5, "run", "juoksevat");
  TargetTokens(1) = "and";
  ClassHistory = "8801";
  WordClass = 3;
  MakeIngForm();
  EXPECT_EQ(PluralSubject.value(), 1);
  EXPECT_EQ(Slot(5), "running");
}

}  // namespace
}  // namespace parlento
