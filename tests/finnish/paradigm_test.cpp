// The paradigm builder on words of each kind, with fixture table rows.
#include <gtest/gtest.h>

#include "core/text_finnish.h"
#include "engine/procedures.h"
#include "lexicon/lexicon_state.h"

namespace parlento {
namespace {

class ParadigmTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState();
    FinnishNounParadigms.Allocate(3000);
    FinnishVerbParadigms.Allocate(2);
    // Cell 1 "lupa", cell 2 "kapu"; long cell 1 (row 1951) "ousut".
    ParadigmEndings = "lupa/kapu/";
    FinnishNounParadigms.items()[1] = "#luvan#lupien#x#lupia#x#x#lupaa#lupaan#lupiin#";
    FinnishNounParadigms.items()[2] = "#kavun#kapujen#x#kapuja#x#x#kapua#kapuun#kapuihin#";
    LongParadigmEndings = "ousut/";
    FinnishNounParadigms.items()[1951] = "#ousujen#ousujen#x#ousuja#x#x#ousuja#ousuihin#ousuihin#";
    FinnishVerbParadigms.items()[2] =
        "/puhua#puhu#puhui#puhuisi#puhunut#puhuneet#puhuttiin#"
        "/kestää#kestä#kesti#kestäisi#kestänyt#kestäneet#kestettiin#"_w;
    TargetTokens.items()[0] = "";
  }
  // Builds the paradigm of `word` and returns the forms of slots 1..9 as the
  // callers build them (word without FormCut letters + ending).
  std::vector<std::string> Forms(int mode, const std::string& word) {
    Num m = mode;
    Text w = word;
    BuildFinnishParadigm(m, w);
    std::vector<std::string> out;
    for (int slot = 1; slot <= 9; ++slot) {
      Text e = FormTable(slot);
      Text stem = Left(w, Len(w) - FormCut);
      out.push_back(stem.bad() ? "?" : stem.str() + e.str());
    }
    return out;
  }
  std::string Slot(int k) { return Text(FormTable(k)).str(); }
};

TEST_F(ParadigmTest, TableRowWithDerivedSlotsAndOverride) {
  auto f = Forms(1, "lupa");
  EXPECT_EQ(FormCut.value(), 4);
  EXPECT_EQ(f[0], "luvan");    // genitive from the row
  EXPECT_EQ(f[2], "luvat");    // nominative plural derived from the genitive
  EXPECT_EQ(f[4], "luva");     // singular stem derived
  EXPECT_EQ(f[5], "luvi");     // plural stem: the "lupa" row overrides "lupi"
  EXPECT_EQ(f[8], "lupiin");
}

TEST_F(ParadigmTest, ThreeLetterWordDropsTheFirstLetterOfEveryEnding) {
  auto f = Forms(1, "apu");  // closes the cell "kapu"
  EXPECT_EQ(FormCut.value(), 3);
  EXPECT_EQ(Slot(1), "avun");
  EXPECT_EQ(f[3], "apuja");
  EXPECT_EQ(Slot(6), "apui");  // "apuihin" less "hin"
}

TEST_F(ParadigmTest, EndingSearchTakesTheFirstCellThatHoldsTheEnding) {
  // The search finds the first place the ending and "/" stand, inside a
  // cell too; a table given anew between two words is searched anew.
  struct Case {
    const char* cells;
    const char* word;
    int cut;
    const char* genitive;
  } cases[] = {
      {"lupa/kapu/", "kapu", 4, "kavun"},
      {"kapu/lupa/", "kapu", 4, "luvan"},   // the same word, the row of cell 1 now
      {"lupa/kapu/", "xapu", 3, "avun"},    // three letters inside "kapu/"
      {"lupa/xkapu/", "kapu", 4, "kavun"},  // a cell out of step: its row by the position
  };
  for (const Case& c : cases) {
    ParadigmEndings = c.cells;
    Forms(1, c.word);
    EXPECT_EQ(FormCut.value(), c.cut) << c.cells << " " << c.word;
    EXPECT_EQ(Slot(1), c.genitive) << c.cells << " " << c.word;
  }
}

TEST_F(ParadigmTest, LongCellsAndHousut) {
  Forms(1, "housut");
  EXPECT_EQ(FormCut.value(), 5);  // 5 -> 4 at the end, then "housut" itself 5
  EXPECT_EQ(Slot(1), "ousujen");
  Forms(1, "pousut");  // the same row for another word ends with a cut of 4
  EXPECT_EQ(FormCut.value(), 4);
}

TEST_F(ParadigmTest, DefaultEndings) {
  struct Case {
    const char* word;
    const char* genitive;
    const char* illative;
    const char* plural_illative;
    const char* partitive;
  } cases[] = {
      {"pub", "pubin", "pubiin", "pubeihin", "pubia"},
      {"auto", "auton", "autoon", "autoon", "autoa"},
      {"Mary", "Maryn", "Maryyn", "Maryyn", "Marya"},
      {"Tom", "Tomin", "Tomiin", "Tomeihin", "Tomia"},
  };
  // A five-letter cell that a three-letter word closes is not read for it:
  // its row replaces four letters ("Tom" in "omtom" was left formless).
  LongParadigmEndings = "ousut/omtom/";
  for (const Case& c : cases) {
    auto f = Forms(1, c.word);
    EXPECT_EQ(FormCut.value(), 2) << c.word;
    EXPECT_EQ(f[0], c.genitive);
    EXPECT_EQ(f[7], c.illative);
    EXPECT_EQ(f[8], c.plural_illative);
    EXPECT_EQ(f[6], c.partitive);
  }
}

TEST_F(ParadigmTest, SpecialWords) {
  struct Case {
    int mode;
    const char* word;
    int cut;
    const char* genitive;
  } cases[] = {
      {1, "Boston", 2, "Bostonin"}, {1, "EU", 2, "EU:n"},     {1, "USA", 3, "USA:n"},
      {1, "Me", 2, "meidän"_w},     {1, "minä"_w, 3, "minun"},  {2, "tuo", 3, "tuon"},
      {1, "Yö"_w, 2, "Yö:n"_w},     {1, "yö"_w, 2, "yön"_w},      {1, "kerta", 5, "kerran"},
      {1, "kerta\"", 2, "kertaa"},  {1, "Suomen", 3, "Suomen"}, {1, "12", 2, "12:n"}, {1, "2024", 3, "2024"},
  };
  for (const Case& c : cases) {
    auto f = Forms(c.mode, c.word);
    EXPECT_EQ(FormCut.value(), c.cut) << c.word;
    EXPECT_EQ(f[0], c.genitive) << c.word;
  }
  Forms(1, "Boston");
  EXPECT_EQ(Slot(5), "oni");
  // "uusi": plural partitive "uusia", singular partitive "uutta".
  auto uusi = Forms(1, "uusi");
  EXPECT_EQ(uusi[3], "uusia");
  EXPECT_EQ(uusi[6], "uutta");
  // "nuo", the plural demonstrative: its case stem is "noi" ("noissa"), as
  // "n\xE4m\xE4" gives "n\xE4i".
  auto nuo = Forms(1, "nuo");
  EXPECT_EQ(nuo[1], "noiden");
  EXPECT_EQ(nuo[3], "noita");
  EXPECT_EQ(nuo[4], "noi");
  EXPECT_EQ(nuo[8], "noihin");
}

// An abbreviation in capitals takes its endings after a colon, in the
// vowels of its last letter's name read aloud ("cee", "aa", "än").
TEST_F(ParadigmTest, AbbreviationsInCapitalsTakeColonEndings) {
  struct Case {
    const char* word;
    const char* genitive;
    const char* partitive;
    const char* illative;
  } cases[] = {
      {"BBC", "BBC:n", "BBC:t\xE4", "BBC:hen"},
      {"USA", "USA:n", "USA:ta", "USA:han"},
      {"UN", "UN:n", "UN:\xE4\xE4", "UN:\xE4\xE4n"},
      {"YK", "YK:n", "YK:ta", "YK:hon"},
      {"EU", "EU:n", "EU:ta", "EU:hun"},
  };
  for (const Case& c : cases) {
    auto f = Forms(1, c.word);
    EXPECT_EQ(f[0], c.genitive) << c.word;
    EXPECT_EQ(f[6], c.partitive) << c.word;
    EXPECT_EQ(f[7], c.illative) << c.word;
  }
}

TEST_F(ParadigmTest, EmptyWordAndAdjectiveInN) {
  Forms(1, "");
  EXPECT_EQ(FormCut.value(), 3);
  EXPECT_EQ(Slot(1), "");
  // An adjective in -n, singular, keeps its form whatever cut the call
  // before left ("kahdeksan" after a cut of 4 gave "kahdella").
  FormCut = 7;
  WordClass = 5;
  auto f = Forms(1, "kahdeksan");
  EXPECT_EQ(FormCut.value(), 0);
  EXPECT_EQ(f[0], "kahdeksan");
  EXPECT_EQ(f[4], "kahdeksan");
}

TEST_F(ParadigmTest, RewrittenWordIsPutBackIntoTheTargetSlot) {
  TargetIndex = 3;
  TargetTokens.items()[3] = "vaatteet";
  Num mode = 1;
  BuildFinnishParadigm(mode, TargetTokens.items()[3]);
  EXPECT_EQ(TargetTokens.items()[3].str(), "vaatteet");
  // The forms stand on the word as it came: the genitive and the partitive
  // of "vaate" ("vaatteen", "vaatetta"), not "vaattatetta".
  const std::string stem = std::string("vaatteet").substr(0, 8 - static_cast<std::size_t>(FormCut.value()));
  EXPECT_EQ(stem + Slot(1), "vaatteen");
  EXPECT_EQ(stem + Slot(7), "vaatetta");
}

TEST_F(ParadigmTest, OverrideRowsWithoutAMatchKeepTheCut) {
  FormCut = 7;
  Forms(1, "nato");  // slot 1 "aton" from its row; no cell, no defaults
  EXPECT_EQ(FormCut.value(), 7);
  EXPECT_EQ(Slot(1), "aton");
  EXPECT_EQ(Slot(8), "atoon");
  // A later row overwrites an earlier one: "pakkaus" (its rows set their
  // own cut, so the forms hold without a cell).
  auto f = Forms(1, "pakkaus");
  EXPECT_EQ(f[0], "pakkauksen");
  EXPECT_EQ(f[2], "pakkaukset");
  EXPECT_EQ(f[6], "pakkausta");
}

TEST_F(ParadigmTest, ComputedRowsAndRepairs) {
  FinnishNounParadigms.items()[1] = "#paremman#parempien#x#parempia#x#x#parempaa#parempaan#parempiin#";
  ParadigmEndings = "empi/";
  Forms(1, "parempi");
  EXPECT_EQ(Slot(5), "paremma");  // comparative stems from the genitive
  EXPECT_EQ(Slot(6), "paremmi");
  EXPECT_EQ(Slot(9), "mpiin");
  // "kansleri": the first "ä" of a slot becomes "a".
  ParadigmEndings = "leri/";
  FinnishNounParadigms.items()[1] = "#lerin#lerien#x#lerejä#x#x#leriä#leriin#lereihin#"_w;
  Forms(1, "kansleri");
  EXPECT_EQ(Slot(4), "lereja");
  EXPECT_EQ(Slot(7), "leria");
}

TEST_F(ParadigmTest, RowsThatSupplyTheirOwnCut) {
  // "leveä": its row writes the slots and the cut, so no defaults follow.
  FormCut = 9;
  Forms(1, "leveä"_w);
  EXPECT_EQ(FormCut.value(), 3);
  EXPECT_EQ(Slot(1), "veän"_w);
  EXPECT_EQ(Slot(3), "");  // not written by the row, nothing to derive from
  // "rae" only while no cell matched; "Rae" takes the defaults.
  Forms(1, "rae");
  EXPECT_EQ(Slot(2), "rakeiden");
  Forms(1, "Rae");
  EXPECT_EQ(FormCut.value(), 2);
  EXPECT_EQ(Slot(1), "aen");
  // "tuhkapatsas"-like words: all nine slots from the row.
  ParadigmEndings = "tsas/";
  FinnishNounParadigms.items()[1] = "#tsaan#tsaiden#x#tsaita#x#x#tsasta#tsaaseen#tsaisiin#";
  Forms(1, "patsas");
  EXPECT_EQ(FormCut.value(), 4);
  EXPECT_EQ(Slot(1), "saan");  // the row for "patsas" replaces the table's
}

TEST_F(ParadigmTest, VowelHarmonyOfNenWords) {
  ParadigmEndings = "inen/";
  FinnishNounParadigms.items()[1] = "#isen#isten#x#isia#x#x#ista#iseen#isiin#";
  struct Case {
    const char* word;
    const char* partitive_plural;
    const char* partitive;
  } cases[] = {
      {"laulaminen", "sia", "sta"},
      {"tekeminen", "siä"_w, "stä"_w},     // no a, o or u in the word
      {"ymmärtäminen"_w, "siä"_w, "stä"_w},
      {"aulöllinen"_w, "siä"_w, "stä"_w},  // a front vowel just before "linen"
      {"kaupallinen", "sia", "sta"},
      {"täydellinen"_w, "siä"_w, "stä"_w},  // no harmony vowel just before: the nearest one further back
      {"inhimillinen", "siä"_w, "stä"_w},  // e and i alone: front
  };
  for (const Case& c : cases) {
    Forms(1, c.word);
    EXPECT_EQ(Slot(4), c.partitive_plural) << c.word;
    EXPECT_EQ(Slot(7), c.partitive) << c.word;
  }
}

// The superlatives inflect on -imma- by their harmony, "paras" on "parhaa-";
// a noun in -in is no superlative.
TEST_F(ParadigmTest, Superlatives) {
  struct Case {
    const char* word;
    const char* genitive;
    const char* partitive;
    const char* illative;
  } cases[] = {
      {"isoin", "isoimman", "isointa", "isoimpaan"},
      {"pienin", "pienimmän"_w, "pienintä"_w, "pienimpään"_w},
      {"paras", "parhaan", "parasta", "parhaaseen"},
  };
  for (const Case& c : cases) {
    auto f = Forms(1, c.word);
    EXPECT_EQ(f[0], c.genitive) << c.word;
    EXPECT_EQ(f[6], c.partitive) << c.word;
    EXPECT_EQ(f[7], c.illative) << c.word;
  }
  auto f = Forms(1, "puhelin");
  EXPECT_NE(f[0], "puhelimman");
}

TEST_F(ParadigmTest, Verbs) {
  auto f = Forms(2, "puhua");
  EXPECT_EQ(FormCut.value(), 5);
  EXPECT_EQ(Slot(1), "puhu");
  EXPECT_EQ(Slot(3), "puhuttu");  // from the passive past
  EXPECT_EQ(Slot(7), "puhuisi");  // the record's conditional stem
  Forms(2, "kestää"_w);
  EXPECT_EQ(FormCut.value(), 6);
  EXPECT_EQ(Slot(3), "kestetty");
  EXPECT_EQ(Slot(6), "kestettiin");  // "ttää": row gives "tettiin" again
  // No record: the rows still apply; "kaivata" writes its whole row on its
  // own cut ("kaipaan", "kaivannut", never "kaiipaan").
  f = Forms(2, "kaivata");
  EXPECT_EQ(FormCut.value(), 5);
  EXPECT_EQ(f[0], "kaipaa");
  EXPECT_EQ(f[1], "kaipasi");
  EXPECT_EQ(f[3], "kaivannut");
  EXPECT_EQ(f[4], "kaivanneet");
  EXPECT_EQ(f[5], "kaivattiin");
  EXPECT_EQ(f[6], "kaipaisi");
  // Rows that set the cut themselves.
  Forms(2, "jatkua");
  EXPECT_EQ(FormCut.value(), 3);
  EXPECT_EQ(Slot(2), "kui");
  // "haukkua" keeps the cut of four: "hauku", "haukkui", "haukkuisi".
  Forms(2, "haukkua");
  EXPECT_EQ(FormCut.value(), 4);
  EXPECT_EQ(Slot(1), "ku");
  EXPECT_EQ(Slot(2), "kkui");
  Forms(2, "hongaista");
  EXPECT_EQ(FormCut.value(), 6);
  EXPECT_EQ(Slot(6), "gaistiin");
  // "auttaa" has its own past "auttoi" (the record of its ending gives the
  // causatives' "-autti").
  Forms(2, "auttaa");
  EXPECT_EQ(Slot(2), "ttoi");
  // "alkaa": the present stem on the weak grade.
  f = Forms(2, "alkaa");
  EXPECT_EQ(f[0], "ala");
  // "antaa" takes its plural stem only with a plural subject.
  Forms(2, "antaa");
  EXPECT_EQ(Slot(1), "");
  PluralFlag = 1;
  Forms(2, "antaa");
  EXPECT_EQ(Slot(1), "ntaa");
}

// The negation verb and a conditional met as verbs: "e-n", "e-t" and "ei"
// itself; "pitäisi-n" on the whole conditional.
TEST_F(ParadigmTest, NegationVerbAndConditionalAsVerbs) {
  auto f = Forms(2, "ei");
  EXPECT_EQ(f[0], "e");
  EXPECT_EQ(f[2], "ei");
  f = Forms(2, "pit\xE4isi");
  EXPECT_EQ(FormCut.value(), 0);
  EXPECT_EQ(f[0], "pit\xE4isi");
  // As a noun a two-letter word keeps its own row.
  f = Forms(1, "ei");
  EXPECT_EQ(f[0], "ein");
}

// The records are searched through an index made once per records string:
// new records (a reload) are seen at once, and the first record of a key wins.
TEST_F(ParadigmTest, VerbRecordsReplacedBetweenCalls) {
  Forms(2, "puhua");
  EXPECT_EQ(Slot(1), "puhu");
  FinnishVerbParadigms.items()[2] = "/ouhua#x#y#z#a#b#c#/puhua#puhe#puhei#puheisi#p#q#puhettiin#/puhua#no#";
  Forms(2, "puhua");
  EXPECT_EQ(FormCut.value(), 5);
  EXPECT_EQ(Slot(1), "puhe");
  EXPECT_EQ(Slot(6), "puhettiin");
  // A key of the record's own fields does not count: "/b#" is not a record start.
  FinnishVerbParadigms.items()[2] = "/zzzz#a#b#c#d#e#f#";
  Forms(2, "kestää"_w);
  EXPECT_EQ(FormCut.value(), 4);
  EXPECT_EQ(Slot(1), "");
  // No records at all: nothing found, the rows still apply.
  FinnishVerbParadigms.Allocate(1);
  Forms(2, "puhua");
  EXPECT_EQ(FormCut.value(), 4);
  EXPECT_EQ(Slot(1), "");
}

TEST_F(ParadigmTest, OtherModesRunOnlyTheSpecialWords) {
  FormCut = 9;
  Forms(3, "talo");
  EXPECT_EQ(FormCut.value(), 9);
  EXPECT_EQ(Slot(1), "");
  Forms(3, "tuo");
  EXPECT_EQ(Slot(1), "tuon");
}

}  // namespace
}  // namespace parlento
