// Name gathering with a dictionary that knows none of the names: each is
// copied through as typed.
#include "fixture.h"

namespace parlento::test {
namespace {

// The current word at source and target slot 1, found under `form`.
void StartAt(std::initializer_list<const char*> source, const char* target, const char* form, int word_class) {
  ResetForFinnishSource();
  SetSource(source);
  SourceIndex = 1;
  TargetIndex = 1;
  T(1) = target;
  CasedSourceWord = S(1);
  LookedUpForm = form;
  WordClass = word_class;
  SavedWordClass = word_class;
}

// The name "Matti" at source and target slot 3 after the title glossed
// `title` in slot 1, names gathered from it.
void AfterTitle(std::initializer_list<const char*> source, const char* title) {
  ResetForFinnishSource();
  SetSource(source);
  SourceIndex = 3;
  TargetIndex = 3;
  T(1) = title;
  T(3) = "Matti";
  ClassHistory = "01";
  CasedSourceWord = "Matti";
  LookedUpForm = "Matti";
  WordClass = 2;
  AssembleProperNamePhrase();
}

TEST(ProperNames, AVerbIsNeverGathered) {
  StartAt({"asuu", " ", "Matti"}, "lives", "asuu", 3);
  AssembleProperNamePhrase();
  EXPECT_EQ(Slot(1), "lives");
  EXPECT_EQ(SourceIndex.value(), 1);
}

TEST(ProperNames, CoordinatedNamesAfterAnInflectedWordStop) {
  StartAt({"Helsinki", " ", "ja", " ", "Tampere", "."}, "Helsinki", "helsinki", 2);
  AssembleProperNamePhrase();
  EXPECT_EQ(Slot(1), "Helsinki and");
  EXPECT_EQ(SourceIndex.value(), 3);  // on "ja"; "Tampere" comes next
}

TEST(ProperNames, CoordinatedNameAfterADictionaryForm) {
  StartAt({"talo", " ", "ja", " ", "Tampere", "."}, "house", "talo", 1);
  AssembleProperNamePhrase();
  EXPECT_EQ(Slot(1), "house and Tampere");
  EXPECT_EQ(SourceIndex.value(), 5);
  EXPECT_EQ(TargetIndex.value(), 1);
}

TEST(ProperNames, ACommaEndsTheName) {
  StartAt({"Helsinki", ", ", "Tampere"}, "Helsinki", "Helsinki", 2);
  AssembleProperNamePhrase();
  EXPECT_EQ(Slot(1), "Helsinki");
  EXPECT_EQ(SourceIndex.value(), 1);
}

TEST(ProperNames, TitleAndUnknownNamesInOneSlot) {
  StartAt({"professori", " ", "Matti", " ", "Virtanen", "."}, "professor", "professori", 1);
  FinnishMaleNames = " matti ";
  AssembleProperNamePhrase();
  EXPECT_EQ(Slot(1), "professor Matti Virtanen");
  EXPECT_EQ(SubjectPossessive.str(), "his");
  EXPECT_EQ(SourceIndex.value(), 5);
}

TEST(ProperNames, NameJoinsTheTitleInTheSlotBefore) {
  AfterTitle({"pääministeri"_cp, " ", "Matti", " ", "Virtanen", "."}, "prime minister");
  EXPECT_EQ(Slot(1), "Prime minister Matti Virtanen");
  EXPECT_EQ(TargetIndex.value(), 1);
  EXPECT_EQ(ClassHistory.str(), "");
}

TEST(ProperNames, LieutenantGeneralIsNoTitleToJoin) {
  AfterTitle({"kenraaliluutnantti", " ", "Matti", "."}, "lieutenant general");
  EXPECT_EQ(Slot(1), "lieutenant general");
  EXPECT_EQ(TargetIndex.value(), 3);
}

TEST(ProperNames, UnknownGenitiveSurnameLosesItsEndingAndEndsTheRun) {
  const struct {
    const char* surname;
    const char* expected;
  } cases[] = {
      {"Virtasen", "Matti Virtase"},
      {"Lahtisin", "Matti Lahtis"},
      {"Porihin", "Matti Pori"},
  };
  for (const auto& c : cases) {
    StartAt({"Matti", " ", c.surname, " ", "Kalle", "."}, "Matti", "Matti", 2);
    // While the handler of unrecognised words takes a word apart, the
    // analysis gives an unrecognised surname up instead of handing it over.
    UnknownWordTried = 1;
    AssembleProperNamePhrase();
    EXPECT_EQ(Slot(1), c.expected) << c.surname;
    EXPECT_EQ(gen(1).get().value(), 1) << c.surname;
    EXPECT_EQ(SourceIndex.value(), 3) << c.surname;
  }
}

TEST(ProperNames, AColonWordStopsTheRun) {
  StartAt({"Matti", " ", "EU:n", " ", "Kalle"}, "matti", "Matti", 2);
  AssembleProperNamePhrase();
  EXPECT_EQ(Slot(1), "matti");  // left before the capital is put in
  StartAt({"Matti", " ", "Virtanen", " ", "EU:ssa"}, "Matti", "Matti", 2);
  AssembleProperNamePhrase();
  EXPECT_EQ(Slot(1), "Matti Virtanen");
  EXPECT_EQ(SourceIndex.value(), 3);
}

}  // namespace
}  // namespace parlento::test
