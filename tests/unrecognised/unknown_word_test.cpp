// The handler of unrecognised words against a fixture lexicon: pass-through,
// derivatives, compound heads, the prefix table and the split passes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/fake_lexicon.h"
#include "unrecognised/unknown_word.h"

namespace parlento {
namespace {

using testing_support::FakeLexicon;
using testing_support::U;
using testing_support::W;

std::vector<std::string> g_listed;
void Listed(const std::string& token) { g_listed.push_back(token); }
void NoYield() {}
void NothingFound() { WordHandled = 0; }

class UnknownWordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState();
    saved_ = UnknownCalls();
    UnknownCalls().look_up_word = &FakeLexicon::LookUp;
    UnknownCalls().rebuild_noun_base_form = &FakeLexicon::RebuildNoun;
    UnknownCalls().analyse_inflected_word = &NothingFound;
    UnknownCalls().hyphen_compound = &NothingFound;
    UnknownCalls().list_unknown_word = &Listed;
    UnknownCalls().yield = &NoYield;
    g_listed.clear();
    FakeLexicon::Reset({
        {"kirja", {"book", 1, ""}},
        {"kauppa", {"shop", 1, ""}},
        {"rauta", {"iron", 1, ""}},
        {"tie", {"road", 1, ""}},
        {"asema", {"station", 1, ""}},
        {"talo", {"house", 1, ""}},
        {"ostaa", {"buy", 3, ""}},
        {"suomalainen", {"Finnish", 5, ""}},
        {"kone", {"machine", 1, ""}},
        {"helsinki", {"Helsinki", 2, ""}},
        {"aine", {"substance", 1, ""}},
        {"sekoitus", {"mixture", 1, ""}},
        {"urheilu", {"sport", 1, ""}},
        {"laji", {"kind", 1, ""}},
        {"mannerheimi", {"Mannerheim", 2, ""}},
    });
    CaseEndingList = " sta  st\xE4  lla ll\xE4 lle ksi lta  lt\xE4  ssa ss\xE4 hin h\xF6n hun                     ssa          lla ";
    PrepositionList = " from from on  on  to  for from from in  in  to  to  to  with as at by about into of with by  ";
    ModeString = "Kalvio_SE";
    SourceIndex = 1;
    TargetIndex = 0;
  }
  void TearDown() override { UnknownCalls() = saved_; }

  // The handler on one typed token (UTF-8), as the driver calls it.
  std::string Run(const char* token, int source_index = 1) {
    SourceIndex = source_index;
    S(SourceIndex) = W(token);
    CurrentWord = LCase(S(SourceIndex));
    CasedSourceWord = S(SourceIndex);
    WordHandled = 0;
    TranslateUnknownWord();
    return WordHandled > 0 ? U(T(TargetIndex)) : std::string("(unhandled)");
  }

  UnknownWordCalls saved_;
};

TEST_F(UnknownWordTest, EnglishWordIsCopiedAsTypedAndListedEveryTime) {
  ModeString = "Kalvio_ES";
  EXPECT_EQ(Run("Zorblax"), "Zorblax");
  EXPECT_EQ(WordClass.value(), 2);
  Run("Zorblax", 3);
  EXPECT_EQ(g_listed, (std::vector<std::string>{"Zorblax", "Zorblax"}));
}

TEST_F(UnknownWordTest, ShortFinnishWordPassesAsANameWithoutItsGenitiveEndingAndIsListed) {
  struct Case {
    const char* token;
    const char* target;
    int genitive;
  } cases[] = {{"Ostin", "ost", 1}, {"Virtan", "virta", 1}, {"kumma", "kumma", 0}, {"klo:lla", "klo:lla", 0}};
  for (const Case& c : cases) {
    ResetAllState();
    SetUp();
    EXPECT_EQ(Run(c.token), c.target) << c.token;
    EXPECT_EQ(WordClass.value(), 2) << c.token;
    EXPECT_EQ(gen(TargetIndex).get().value(), c.genitive) << c.token;
    // Left as typed and not recognised: listed, once a translation.
    EXPECT_EQ(g_listed, (std::vector<std::string>{c.token})) << c.token;
    EXPECT_EQ(Run(c.token), c.target) << c.token;
    EXPECT_EQ(g_listed.size(), 1u) << c.token;
  }
}

TEST_F(UnknownWordTest, LongWordWithAColonAndASecondCallAreLeftUnhandled) {
  EXPECT_EQ(Run("abcdefg:ssa"), "(unhandled)");
  EXPECT_EQ(TargetIndex.value(), 0);
  CompoundDoneIndex = 1;
  EXPECT_EQ(Run("kirjakauppa"), "(unhandled)");
}

TEST_F(UnknownWordTest, CompoundsOfTwoKnownParts) {
  struct Case {
    const char* token;
    const char* target;
  } cases[] = {
      {"kirjakauppa", "book shop"},                 // first part and head
      {"suomalaiskirja", "Finnish book"},           // a first part in -lais-
      {"suomalaiskone", "Finnish plane"},           // the plane derivative
      {"Mannerheiminkadulla", "Mannerheim road"},   // a street name, "on"
  };
  for (const Case& c : cases) {
    SetUp();
    EXPECT_EQ(Run(c.token), c.target) << c.token;
    EXPECT_EQ(TargetIndex.value(), 1) << c.token;
  }
  EXPECT_EQ(PendingWord, "on");
  EXPECT_EQ(WordClass.value(), 9);
}

TEST_F(UnknownWordTest, AVerbIsNoFirstPartOrHead) {
  // "ostaa" is a verb: "ostaakirja" has no first part, and the split passes
  // find no part either; the word is copied and listed.
  EXPECT_EQ(Run("ostaakirjaxx"), "ostaakirjaxx");
  EXPECT_EQ(g_listed, (std::vector<std::string>{"ostaakirjaxx"}));
}

TEST_F(UnknownWordTest, ThreePartCompoundIsTranslatedPartByPart) {
  // "rauta" + "tie" + "asema": no two-part reading, so the passes take
  // "rauta", then "tie" with the known rest "asema".
  EXPECT_EQ(Run("rautatieasema"), " iron road station");
  EXPECT_EQ(TargetIndex.value(), 1);
  EXPECT_TRUE(g_listed.empty());
}

TEST_F(UnknownWordTest, PrefixTableGivesTheFirstPartItsCompoundGloss) {
  // "vasta" is no dictionary word: the prefix table gives "counter" in the
  // first pass; the next pass finds "aine" with the known rest "sekoitus".
  EXPECT_EQ(Run("vastaainesekoitus"), " counter substance mixture");
  EXPECT_EQ(TargetIndex.value(), 1);
  SetUp();
  EXPECT_EQ(Run("vastasekoitus"), " counter mixture");
}

TEST_F(UnknownWordTest, ResidentDerivatives) {
  struct Case {
    const char* token;
    const char* target;
    int plural;
    int genitive;
  } cases[] = {
      {"helsinkiläisten", "Helsinki resident", 1, 1},
      {"zorblaxilaisten", "zorblaxi resident", 1, 1},  // stem not known
      {"helsinkiläisiä", "Helsinki resident", 1, 0},
      {"espanjalaisen", "espanja", 0, 1},            // no look-up at all
  };
  for (const Case& c : cases) {
    SetUp();
    EXPECT_EQ(Run(c.token), c.target) << c.token;
    EXPECT_EQ(PluralFlag.value(), c.plural) << c.token;
    EXPECT_EQ(gen(TargetIndex).get().value(), c.genitive) << c.token;
  }
}

TEST_F(UnknownWordTest, UnrecognisedWordFallsBackToItsStemOrIsCopiedAndListed) {
  EXPECT_EQ(Run("Zorblaxissa"), "zorblax");  // a final "i" of the stem goes too
  EXPECT_EQ(PendingWord, "in");
  EXPECT_EQ(WordClass.value(), 2);
  EXPECT_TRUE(g_listed.empty());
  SetUp();
  EXPECT_EQ(Run("Zorblaxian", 1), "Zorblaxian");
  EXPECT_EQ(g_listed, (std::vector<std::string>{"Zorblaxian"}));
}

TEST_F(UnknownWordTest, KnownWordWithACaseEndingIsGivenUpInTheFirstPass) {
  // "kirja" leaves three letters: no compound; nothing is written.
  EXPECT_EQ(Run("kirjassa"), "(unhandled)");
  EXPECT_EQ(TargetIndex.value(), 0);
}

TEST_F(UnknownWordTest, GenitiveBaseFormLookUp) {
  FakeLexicon::Reset({{"ihminen", {"human", 1, ""}},
                      {"kirja", {"book", 1, ""}},
                      {"rakennus", {"building", 1, ""}},
                      {"kaappi", {"cupboard", 1, ""}}});
  struct Case {
    const char* word;
    const char* english;
    std::vector<std::string> looked_up;
  } cases[] = {
      {"ihmisen", "human", {"ihminen"}},
      {"kirjojen", "book", {"kirja", "kirj\xC3\xA4"}},
      {"rakennuksen", "building", {"rakennuknen", "rakennus"}},
      {"ihmis", "human", {"ihminen"}},
      {"kaapin", "cupboard", {"kaappi"}},
  };
  for (const Case& c : cases) {
    FakeLexicon::Reset({{"ihminen", {"human", 1, ""}},
                        {"kirja", {"book", 1, ""}},
                        {"rakennus", {"building", 1, ""}},
                        {"kaappi", {"cupboard", 1, ""}}});
    TargetIndex = 0;
    WordHandled = 0;
    CurrentWord = W(c.word);
    LookUpGenitiveBaseForm();
    EXPECT_EQ(U(T(TargetIndex)), c.english) << c.word;
    EXPECT_EQ(TargetIndex.value(), 1) << c.word;  // one slot, also after two look-ups
    EXPECT_EQ(U(CurrentWord), c.word) << c.word;
    std::vector<std::string> looked;
    for (const std::string& f : FakeLexicon::LookedUp()) looked.push_back(cp1252::ToUtf8(f));
    EXPECT_EQ(looked.front(), c.looked_up.front()) << c.word;
  }
}

}  // namespace
}  // namespace parlento

namespace parlento {
namespace {

class CompoundHeadsTest : public UnknownWordTest {};

TEST_F(CompoundHeadsTest, FixedHeadsNamesAndLetters) {
  struct Case {
    const char* previous;  // the word before, as typed ("" for none)
    const char* token;
    const char* target;
    const char* pending;
    int genitive;
  } cases[] = {
      {"", "Tuomiokirkossa", "Tuomio church", "in", 0},  // capitalised: the typed first part
      {"", "Imatrankosken", "imatrankoski", "", 1},      // a place name in -koski
      {"Kissa", "Zorblaxinssa", "Zorblaxin", "in", 0},   // a name after a name, its case cut
      {"kissa", "kirjaaamo", "book", "", 0},             // one of three equal letters taken out
  };
  for (const Case& c : cases) {
    SetUp();
    FakeLexicon::Add("kirjaamo", {"book", 1, ""});
    int at = 1;
    if (*c.previous != '\0') {
      S(1) = W(c.previous);
      S(2) = " ";
      at = 3;
      TargetIndex = 2;
    }
    EXPECT_EQ(Run(c.token, at), c.target) << c.token;
    EXPECT_EQ(U(PendingWord), c.pending) << c.token;
    EXPECT_EQ(gen(TargetIndex).get().value(), c.genitive) << c.token;
  }
}

}  // namespace
}  // namespace parlento
