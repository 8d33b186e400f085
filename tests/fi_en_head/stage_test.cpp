// The first stage on one word with a prepared sentence. A word that no
// rule finishes goes on through the rest of the chain, which appends its
// class code when nothing else does.
#include "fixture.h"

namespace parlento::test {
namespace {

// The sentence's words from slot 1; the current word is word number
// `word` (1-based), its target `target`, the targets before it `before`.
void Word(std::initializer_list<const char*> source, int word, const char* target, int word_class) {
  ResetForFinnishSource();
  SetSource(source);
  SourceIndex = 2 * word - 1;
  TargetIndex = 2 * word - 1;
  for (int i = 2; i < 2 * word; i += 2) T(i) = S(i);
  T(TargetIndex) = target;
  CasedSourceWord = S(SourceIndex);
  TypedSourceWord = S(SourceIndex);
  CurrentWord = LCase(S(SourceIndex));
  WordClass = word_class;
  SavedWordClass = word_class;
}

TEST(StageOnePreparation, TargetTrimmedAndLowerCasedForALowerCaseWord) {
  Word({"talo", " ", "on", " ", "iso", "."}, 1, "  House ", 1);
  ApplyFiEnRulesStage01();
  EXPECT_EQ(Slot(1), "house");
  EXPECT_EQ(WordDoneFlag.value(), 0);

  Word({"Talo", " ", "on", " ", "iso", "."}, 1, "House", 1);
  ApplyFiEnRulesStage01();
  EXPECT_EQ(Slot(1), "House");
}

TEST(StageOnePreparation, ClassesSettledBeforeTheRules) {
  // A genitive plural is a plural noun in the genitive.
  Word({"lasten", " ", "talo", "."}, 1, "children", 7);
  SavedWordClass = 4;
  ApplyFiEnRulesStage01();
  EXPECT_EQ(SavedWordClass.value(), 1);
  EXPECT_EQ(PriorSavedWordClass.value(), 4);
  EXPECT_EQ(gen(1).get().value(), 1);
  EXPECT_EQ(PluralFlag.value(), 1);

  // "carried out" as a modifier: an adjective in the genitive.
  Word({"tehty", " ", "työ"_cp, "."}, 1, "carried out", 4);
  ApplyFiEnRulesStage01();
  EXPECT_EQ(SavedWordClass.value(), 5);
  EXPECT_EQ(gen(1).get().value(), 1);

  // A name is never given an -s form.
  Word({"Matti", " ", "asuu", "."}, 1, "Matti", 2);
  ApplyFiEnRulesStage01();
  EXPECT_EQ(SFormSuppress.value(), 1);
}

TEST(StageOnePreparation, WordPastTheSentenceEndIsEmptied) {
  Word({"talo", " ", "on"}, 2, "is", 95);
  SourceIndex = 5;
  PendingWord = "in";
  ApplyFiEnRulesStage01();
  EXPECT_EQ(Slot(3), "");
  EXPECT_EQ(PendingWord.str(), "");
}

TEST(StageOneBlockA, NegationBeforeAPresentVerb) {
  // "hän ei asu": "does not" in the negation's slot, absorbed.
  Word({"hän"_cp, " ", "ei", " ", "asu", "."}, 3, "live", 3);
  SetTarget({"he", " ", "not"});
  ClassHistory = "2978";
  ApplyFiEnRulesStage01();
  EXPECT_EQ(Slot(3), "does not");
  EXPECT_EQ(code(3).str(), "88");

  // With a word between: "does not" joins the verb, the negation emptied.
  Word({"hän"_cp, " ", "ei", " ", "kotona", " ", "asu", "."}, 4, "live", 3);
  SetTarget({"he", " ", "not", " ", "home"});
  ClassHistory = "297801";
  ApplyFiEnRulesStage01();
  EXPECT_EQ(Slot(7), "does not live");
  EXPECT_EQ(Slot(3), "");
  EXPECT_EQ(ClassHistory.str(), "29880103");
}

TEST(StageOneBlockA, SitenBeforePunctuationIsDropped) {
  Word({"talo", " ", "siten", "."}, 2, "since", 4);
  SetTarget({"house"});
  ClassHistory = "01";
  ApplyFiEnRulesStage01();
  EXPECT_EQ(TargetIndex.value(), 1);
  EXPECT_EQ(ClassHistory.str(), "01");

  Word({"talo", " ", "siten", " ", "on"}, 2, "since", 4);
  SetTarget({"house"});
  ClassHistory = "01";
  ApplyFiEnRulesStage01();
  EXPECT_EQ(TargetIndex.value(), 3);
}

TEST(StageOneBlockA, CapitalisedCityGlossedBay) {
  Word({"asun", " ", "Lahdessa", "."}, 2, "Bay", 1);
  SetTarget({"I live"});
  ClassHistory = "03";
  ApplyFiEnRulesStage01();
  // (The second stage's empty article after a verb leaves a blank before it.)
  EXPECT_EQ(Trim(T(3)).str(), "Lahti");

  // Typed in lower case, the gloss is lower-cased first: no city.
  Word({"asun", " ", "lahdessa", "."}, 2, "Bay", 1);
  SetTarget({"I live"});
  ClassHistory = "03";
  ApplyFiEnRulesStage01();
  EXPECT_NE(Slot(3), "Lahti");
}

TEST(StageOneBlockB, AreNotSplitIntoASlotOfItsOwn) {
  Word({"he", " ", "eivät"_cp, "."}, 1, "they are not", 8);
  ApplyFiEnRulesStage01();
  EXPECT_EQ(Slot(1), "they");
  EXPECT_EQ(Slot(2), " ");
  // The fourth stage then splits "are not" into "are" and "not".
  EXPECT_EQ(Slot(3), "are");
  EXPECT_EQ(Slot(5), "not");
  EXPECT_EQ(TargetIndex.value(), 5);
  EXPECT_EQ(Left(ClassHistory, 2).str(), "88");

  Word({"he", " ", "ovat", "."}, 1, "they are", 8);
  ApplyFiEnRulesStage01();
  EXPECT_EQ(Slot(1), "they are");
}

TEST(StageOneBlockC, ClockTime) {
  const struct {
    const char* hour;
    const char* gloss;
    int source_index;
  } cases[] = {
      {"5", "at 05:00", 5},
      {"12", "at 12:00", 5},
      {"0", "clock", 3},
      {"123", "clock", 3},
  };
  for (const auto& c : cases) {
    Word({"tulen", " ", "kello", " ", c.hour, "."}, 2, "clock", 1);
    SetTarget({"I come"});
    ClassHistory = "03";
    ApplyFiEnRulesStage01();
    EXPECT_TRUE(Contains(T(3), c.gloss).is_true()) << c.hour << ": " << Slot(3);
    EXPECT_EQ(SourceIndex.value(), c.source_index) << c.hour;
  }
}

TEST(StageOneBlockC, AndNotSplit) {
  Word({"talo", " ", "eikä"_cp, " ", "auto"}, 2, "and not", 8);
  SetTarget({"house"});
  ClassHistory = "01";
  ApplyFiEnRulesStage01();
  EXPECT_EQ(Slot(3), "and");
  EXPECT_EQ(Slot(5), "not");
  EXPECT_EQ(TargetIndex.value(), 5);
  EXPECT_EQ(ClassHistory.str(), "018878");
}

// Rules 73 to 75 give a pronoun, a possessive or a copula its class; they
// stand behind one gate over their lists' words, open also for a word with
// a blank (two list words side by side are in the list) and for the empty
// word, shut for a word of a list word's shape ("shy", "wire") that is none
// of them.
TEST(StageOneBlockC, PronounPossessiveAndCopulaClasses) {
  const struct {
    const char* target;
    int word_class;  // 0: none of the three
  } cases[] = {
      {"she", 29}, {"their", 98}, {"were", 95}, {"we they", 29}, {"his its", 98},
      {"shy", 0},  {"wire", 0},   {"house", 0}, {"", 0},
  };
  for (const auto& c : cases) {
    Word({"talo", " ", "x", " ", "auto", "."}, 2, c.target, 1);
    SetTarget({"house"});
    ClassHistory = "01";
    ApplyFiEnRulesStage01();
    const double got = WordClass.value();
    EXPECT_EQ(got == 29 || got == 98 || got == 95 ? static_cast<int>(got) : 0, c.word_class) << "'" << c.target << "'";
  }
}

TEST(StageOneBlockD, HyphenCoordination) {
  Word({"koulu", "- ", "ja", " ", "kotityöt"_cp}, 1, "school", 1);
  ApplyFiEnRulesStage01();
  EXPECT_EQ(Slot(1), "school and");
  EXPECT_EQ(SourceIndex.value(), 3);
  EXPECT_EQ(ClassHistory.str(), "01");

  Word({"koulu", " ", "ja", " ", "koti"}, 1, "school", 1);
  ApplyFiEnRulesStage01();
  EXPECT_EQ(Slot(1), "school");
  EXPECT_EQ(SourceIndex.value(), 1);
}

TEST(StageOneBlockE, NegationWordAndIndeedNot) {
  Word({"talo", " ", "ei", "."}, 2, "no", 8);
  SetTarget({"house"});
  ClassHistory = "01";
  ApplyFiEnRulesStage01();
  EXPECT_EQ(ClassHistory.str(), "0178");

  Word({"talo", " ", "todellakaan", "."}, 2, "indeed not", 8);
  SetTarget({"house"});
  ClassHistory = "01";
  ApplyFiEnRulesStage01();
  EXPECT_EQ(Slot(3), "indeed");
  EXPECT_EQ(Slot(4), " ");
  EXPECT_EQ(Slot(5), "not");
  EXPECT_EQ(TargetIndex.value(), 5);
  EXPECT_EQ(ClassHistory.str(), "018878");
}

TEST(StageOneBlockE, AboutANumber) {
  Word({"maksaa", " ", "noin", " ", "5", " ", "euroa"}, 2, "about", 4);
  SetTarget({"costs"});
  ClassHistory = "03";
  ApplyFiEnRulesStage01();
  EXPECT_EQ(Slot(3), "about 5");
  EXPECT_EQ(ClassHistory.str(), "0305");
  EXPECT_EQ(tag(3).str(), "Nu");
  EXPECT_EQ(SourceIndex.value(), 5);

  Word({"maksaa", " ", "noin", " ", "paljon"}, 2, "about", 4);
  SetTarget({"costs"});
  ClassHistory = "03";
  ApplyFiEnRulesStage01();
  EXPECT_EQ(SourceIndex.value(), 3);
}

}  // namespace
}  // namespace parlento::test
