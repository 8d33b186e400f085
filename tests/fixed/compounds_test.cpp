// Hyphenated and numeric compounds: whole words, two parts, fixed tails,
// abbreviation prefixes, ages and decades, the later groups and the
// part-by-part translation.
#include "tests/fixed/fixed_fixture.h"

namespace parlento::test {
namespace {

// The last three fields are the grammar left beside the text: the preposition waiting in
// PendingWord, PluralFlag, and the genitive flag of target slot 1. "30-vuotiaalle" leaves "to"
// pending, while "30-vuotiaan" leaves nothing pending and sets the genitive.
struct CompoundCase {
  const char* name;
  const char* typed;
  const char* target;  // nullptr: not produced
  int word_class;
  const char* pending;
  int plural;
  int genitive;
};

class HyphenCompound : public FixedTest {
 protected:
  // Reset replaces the whole lexicon, and SetUp() empties it, so this has to run after SetUp() and
  // before any FakeLexicon::Add. Entries for inflected forms such as "maat" name their base form
  // in the third field.
  void Dictionary() {
    FakeLexicon::Reset({
        {"sähköposti", {"e-mail", 1, ""}},
        {"maat", {"countries", 1, "maa"}},
        {"kirja", {"book", 1, ""}},
        {"joukot", {"troops", 1, "joukko"}},
        {"sähkö", {"electric", 4, ""}},
        {"auto", {"car", 1, ""}},
        {"suomi", {"Finland", 2, ""}},
        {"koneet", {"planes", 1, "kone"}},
        {"helsinki", {"Helsinki", 2, ""}},
        {"vantaa", {"Vantaa", 2, ""}},
        {"keskus", {"centre", 1, ""}},
    });
  }
  void Run(const char* typed) {
    Sentence({typed, "on"});
    TranslateFinnishHyphenCompound();
  }
};

TEST_F(HyphenCompound, Table) {
  // Several second parts, such as "kone", "vuotias", "luvulla" and "sivuinen", have no entry in
  // Dictionary(). Their targets therefore show the compound rules at work and not a look-up of the
  // part.
  const CompoundCase cases[] = {
      {"found without its hyphen", "sähkö-posti", "e-mail", 1, "", 0, 0},
      {"an abbreviation before a known word", "EU-maat", "EU-countries", 1, "", 0, 0},
      {"two known names", "Helsinki-Vantaa", "Helsinki-Vantaa", 2, "", 0, 0},
      {"a fixed tail", "Airbus-kone", "airbus plane", 1, "", 0, 0},
      {"a pro- adjective", "EU-myönteiselle", "pro-eu", 2, "to", 0, 0},
      {"a digit after the hyphen and a second hyphen", "F-16-koneet", "F-16-planes", 1, "", 0, 0},
      {"one letter before the hyphen", "e-kirja", "e-book", 1, "", 0, 0},
      {"the age", "5-vuotias", "5-year-old", 2, "", 0, 0},
      {"the age in the dative", "30-vuotiaalle", "30-year-old", 2, "to", 0, 0},
      {"the age in the genitive", "30-vuotiaan", "30-year-old", 5, "", 0, 1},
      {"a range of ages", "5-6-vuotiaat", "5-6-year-olds", 2, "", 0, 0},
      {"a decade in the adessive", "1990-luvulla", "1990s", 2, "in", 0, 0},
      {"a road", "4-tien", "highway 4", 4, "", 0, 0},
      {"pages", "100-sivuinen", "100 page", 5, "", 0, 0},
      {"a plane in the plural genitive", "f-16-hävittäjien", "F-16 fighter plane", 1, "", 1, 1},
  };
  for (const CompoundCase& c : cases) {
    SetUp();
    Dictionary();
    Run(c.typed);
    if (!c.target) {
      EXPECT_EQ(WordHandled.value(), 0) << c.name;
      continue;
    }
    // A positive value is enough here; the check does not ask for exactly 1.
    EXPECT_GT(WordHandled.value(), 0) << c.name;
    EXPECT_EQ(TargetIndex.value(), 1) << c.name;
    EXPECT_EQ(Current(), c.target) << c.name;
    EXPECT_EQ(WordClass.value(), c.word_class) << c.name;
    EXPECT_EQ(U(PendingWord), c.pending) << c.name;
    EXPECT_EQ(PluralFlag.value(), c.plural) << c.name;
    EXPECT_EQ(gen(1).get().value(), c.genitive) << c.name;
  }
}

TEST_F(HyphenCompound, DecadeFollowUps) {
  Dictionary();
  Sentence({"1990-luvulta", "asti"});
  TranslateFinnishHyphenCompound();
  EXPECT_EQ(Current(), "since the 1990s");
  EXPECT_EQ(WordClass.value(), 8);
  EXPECT_EQ(U(PendingWord), "");
  // The decade is in slot 1 and "asti" in slot 3, so 3 means the following word was taken into the
  // phrase. "since" replaces the preposition of the ending, hence the empty PendingWord.
  EXPECT_EQ(SourceIndex.value(), 3);
  SetUp();
  Dictionary();
  Sentence({"1990-luvun", "alusta"});
  TranslateFinnishHyphenCompound();
  EXPECT_EQ(Current(), "from then beginning of the 1990s");
  EXPECT_EQ(SourceIndex.value(), 3);
}

TEST_F(HyphenCompound, SecondCallForTheSameWordAtTheSameSlotReturnsAtOnce) {
  Dictionary();
  Run("EU-maat");
  // An assertion and not an expectation: if the first call produced nothing, the empty result of
  // the second call would say nothing about the guard.
  ASSERT_EQ(Current(), "EU-countries");
  // The word is put back as it stood before the first call, unhandled and with target slot 1 free.
  // What then keeps the second call from translating it is the guard in CompoundDoneIndex.
  WordHandled = 0;
  TargetIndex = 0;
  CurrentWord = "eu-maat";
  TranslateFinnishHyphenCompound();
  EXPECT_EQ(WordHandled.value(), 0);
  EXPECT_EQ(TargetIndex.value(), 0);
  // The first stage clears the guard for every word: the word is tried again.
  CompoundDoneIndex = 0;
  CurrentWord = "eu-maat";
  TranslateFinnishHyphenCompound();
  EXPECT_EQ(Current(), "EU-countries");
}

TEST_F(HyphenCompound, UnknownPartsStayAsTyped) {
  Dictionary();
  Run("Abc-Def");
  // Neither part has an entry. The first part comes out in small letters, the second keeps its
  // typed capital.
  EXPECT_EQ(Current(), "abc-Def");
  EXPECT_EQ(TargetIndex.value(), 1);
}

// The first part is written once, though the two-part attempts before the
// three-part join each tried it.
TEST_F(HyphenCompound, ThreeKnownPartsJoinedByBlanks) {
  Dictionary();
  Run("sähkö-auto-keskus");
  // One target slot holds the whole phrase; its three words come from the separate entries
  // "sähkö", "auto" and "keskus".
  EXPECT_EQ(TargetIndex.value(), 1);
  EXPECT_EQ(Current(), "electric car centre");
}

// "auto" is known, "xyz" is not, and "ajaa" is entered with the verb class 3. Giving up has to
// leave the word unhandled with no target slot and no pending preposition, so that nothing of the
// parts already tried remains.
TEST_F(HyphenCompound, PartByPartGivesUpOnAVerb) {
  Dictionary();
  FakeLexicon::Add("ajaa", {"drive", 3, ""});
  Run("auto-xyz-ajaa");
  EXPECT_EQ(WordHandled.value(), 0);
  EXPECT_EQ(TargetIndex.value(), 0);
  EXPECT_EQ(U(PendingWord), "");
}

}  // namespace
}  // namespace parlento::test
