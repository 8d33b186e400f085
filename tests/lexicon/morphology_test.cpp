// The table section of the morphology file: unscrambling, sections, built-in
// content, a file cut short, a missing file.
#include <string>
#include <vector>

#include "lexicon/builtin_lists.h"
#include "lexicon/morphology_format.h"
#include "lexicon_fixture.h"

namespace parlento::testing {
namespace {

// Scrambles lines the way the table section is stored: a counter runs 1 ..
// kScrambleCycle over every character of the section, line breaks not
// counted, and is added to each code.
class Scrambler {
 public:
  std::string Line(const std::string& plain) {
    std::string stored;
    for (unsigned char c : plain) {
      if (++counter_ > kScrambleCycle) counter_ = 1;
      stored += static_cast<char>(c + counter_);
    }
    return stored + "\r\n";
  }

 private:
  int counter_ = 0;
};

// A small table section: every section with a line or two.
std::vector<std::string> TableSection() {
  std::vector<std::string> t = {"header one", "header two",
                                // nouns: rows 1, 2, an empty row 3, and the end line in row 4
                                "#talon#talojen#talot#taloja#talo#taloi#taloa#taloon#taloihin#",
                                "#kaupan#kauppojen#kaupat#kauppoja#kaupa#kaupoi#kauppaa#kauppaan#kauppoihin#",
                                "", "**end of nouns", "gap",
                                // long nouns: row 1951, "**x" is no end here, the end line
                                "#ihmisen#ihmisten#ihmiset#ihmisiä#ihmise#ihmisi#ihmistä#ihmiseen#ihmisiin#",
                                "**not the end", "*** end", "gap",
                                // verbs
                                "/ata#aa#si#aisi#annut#anneet#attiin#", "/ella#ele#eli#elisi#ellut#elleet#eltiin#",
                                "***", "gap",
                                // spare
                                "spare", "***", "gap",
                                // irregular verbs
                                "*go#went,gone%*see#saw,seen%", "***", "gap",
                                // postpositions
                                " ennen ", " jälkeen ", "***", "gap",
                                // ending cells
                                "/talo/kaup", "***", "gap",
                                // long ending cells
                                "/ihmin", "***", "gap"};
  for (int r = 1; r <= 10; ++r) {
    t.push_back("/n" + std::to_string(r) + "#x");
    t.push_back("***");
    t.push_back("gap");
  }
  for (int r = 1; r <= 6; ++r) {
    t.push_back("/v" + std::to_string(r) + "#y");
    t.push_back("***");
    t.push_back("gap");
  }
  t.push_back("tail line");
  return t;
}

const char* const kAfterTables = "talo (house, home)\r\nzzzzz\r\nmessages\r\n";

std::string StoredFile(const std::vector<std::string>& lines, const std::string& end_line = "xxxxx end") {
  Scrambler s;
  std::string file;
  for (const auto& l : lines) file += s.Line(W(l));
  return file + end_line + "\r\n";
}

class MorphologyTest : public LexiconTest {};

TEST_F(MorphologyTest, ReadsEverySectionAndAddsTheBuiltIns) {
  const std::string tables = StoredFile(TableSection());
  WriteFile("Kalvio.mph", tables + kAfterTables);
  LoadMorphologyTables();

  EXPECT_EQ(TablesLoaded.value(), 1);
  EXPECT_EQ(FinnishNounParadigms(1).get().str(), "#talon#talojen#talot#taloja#talo#taloi#taloa#taloon#taloihin#");
  EXPECT_EQ(FinnishNounParadigms(3).get().str(), "");
  EXPECT_EQ(FinnishNounParadigms(4).get().str(), "**end of nouns");
  EXPECT_EQ(FinnishNounParadigms(1951).get().str(), W("#ihmisen#ihmisten#ihmiset#ihmisiä#ihmise#ihmisi#ihmistä#ihmiseen#ihmisiin#"));
  EXPECT_EQ(FinnishNounParadigms(1952).get().str(), "**not the end");
  EXPECT_EQ(FinnishNounParadigms(1953).get().str(), "*** end");
  EXPECT_EQ(FinnishNounParadigms(1431).get().str(), "#luvan#lupien#luvat#lupia#luva#luvi#lupaa#lupaan#lupiin#");

  EXPECT_EQ(FinnishVerbParadigms(2).get().str(),
            W("/ietää#iedä#tiesi#ietäisi#iennyt#ienneet#iedettiin#") +
                "/ata#aa#si#aisi#annut#anneet#attiin#/ella#ele#eli#elisi#ellut#elleet#eltiin#***");
  const std::string irregular = IrregularVerbTable.str();
  EXPECT_EQ(irregular.substr(0, 31), "*go#went,gone%*see#saw,seen%***");
  EXPECT_EQ(irregular.substr(31, 20), "*abide#abode,abode%*");
  EXPECT_EQ(irregular.substr(irregular.size() - 13), "*wet#wet,wet%");
  EXPECT_EQ(PostpositionList.str().substr(0, 19), W(" ennen  jälkeen ***"));
  EXPECT_TRUE(InList(W("myöten"), PostpositionList).is_true());
  EXPECT_EQ(ParadigmEndings.str(), "/talo/kaup***unta/uste/unti/ulli/");
  EXPECT_EQ(LongParadigmEndings.str(), "/ihmin***");

  // Stem rows: built-in rules first, then the file's, then the end line.
  EXPECT_EQ(NounStemRules(8).get().str(), W("/yyn#y/teen#si/neen#nen/yöhön#yö/") + "/n8#x***");
  EXPECT_EQ(NounStemRules(10).get().str(), "/n10#x***");
  EXPECT_EQ(VerbStemRules(6).get().str(), "/dettiin#taa/v6#y***");
  EXPECT_EQ(VerbStemRules(7).get().str(), "/oisi#oa");
  EXPECT_EQ(VerbStemRules(8).get().str(), "");

  // The synonym section begins right after the plain end line.
  EXPECT_EQ(SynonymSectionStart.value(), static_cast<double>(tables.size() + 1));
  files::LineReader r;
  ASSERT_TRUE(r.Open("Kalvio.mph"));
  r.Seek(static_cast<long long>(SynonymSectionStart.value()));
  std::string line;
  r.ReadLine(line);
  EXPECT_EQ(line, "talo (house, home)");
}

TEST_F(MorphologyTest, BuiltInRowsReplaceTheFileRows) {
  std::vector<std::string> t = {"h1", "h2"};
  for (int n = 1; n <= 1431; ++n) t.push_back("#file row " + std::to_string(n) + "#");
  t.push_back("**");
  WriteFile("Kalvio.mph", StoredFile(t));
  LoadMorphologyTables();
  EXPECT_EQ(FinnishNounParadigms(1430).get().str(), "#file row 1430#");
  EXPECT_EQ(FinnishNounParadigms(1277).get().str(),
            "#ineksen#ineiden#inekset#ineksia#inekse#ineksi#inesta#inekseen#ineksiin#");
  EXPECT_EQ(FinnishNounParadigms(1431).get().str(), "#luvan#lupien#luvat#lupia#luva#luvi#lupaa#lupaan#lupiin#");
}

TEST_F(MorphologyTest, CounterRunsOnAcrossLines) {
  // Header lines "ab" (raised by 1, 2) and "c" (by 3); an empty line that
  // leaves the counter; "#x" (by 4, 5) and the end line "**" (by 6, 7).
  std::string stored = std::string() + char('a' + 1) + char('b' + 2) + "\r\n" + char('c' + 3) + "\r\n\r\n" + char('#' + 4) +
           char('x' + 5) + "\r\n" + char('*' + 6) + char('*' + 7) + "\r\n";
  WriteFile("Kalvio.mph", stored);
  LoadMorphologyTables();
  EXPECT_EQ(FinnishNounParadigms(1).get().str(), "");  // an empty line takes a row
  EXPECT_EQ(FinnishNounParadigms(2).get().str(), "#x");
  EXPECT_EQ(FinnishNounParadigms(3).get().str(), "**");
}

TEST_F(MorphologyTest, CodeBelowTheCounterGivesNoCharacter) {
  // The header's second character, code 0 against the counter 2, gives no
  // character but still moves the counter: "**z" comes out right.
  std::string stored = std::string() + "h" + char(0) + "\r\n" + "x\r\n" + char('*' + 4) + char('*' + 5) + char('z' + 6) +
                       "\r\n";
  WriteFile("Kalvio.mph", stored);
  LoadMorphologyTables();
  EXPECT_EQ(FinnishNounParadigms(1).get().str(), "**z");
}

// The same in long rows, at every place of a row of 40 letters: the letters
// either side come out as they were stored.
TEST_F(MorphologyTest, CodeBelowTheCounterInALongRow) {
  const std::string plain = "#abcdefghijklmnopqrstuvwxyz0123456789AB#";
  for (std::size_t at = 0; at < plain.size(); ++at) {
    Scrambler s;
    std::string stored = s.Line("header one") + s.Line("header two");
    std::string row = s.Line(plain);
    row[at] = '\0';
    stored += row;
    stored += s.Line(plain);
    stored += s.Line("**");
    WriteFile("Kalvio.mph", stored);
    LoadMorphologyTables();
    EXPECT_EQ(FinnishNounParadigms(1).get().str(), plain.substr(0, at) + plain.substr(at + 1)) << at;
    EXPECT_EQ(FinnishNounParadigms(2).get().str(), plain) << at;
    EXPECT_EQ(FinnishNounParadigms(3).get().str(), "**") << at;
  }
}

TEST_F(MorphologyTest, LinesEndAtCrLfOrALoneCrOrLf) {
  // Headers "h" ended by LF and "h" by CR; rows "ab" (LF), "cd" (CR), an
  // empty row (CR LF after that CR) and the end line "**" (CR LF). The
  // counter runs over the letters only.
  std::string stored = std::string() + char('h' + 1) + "\n" + char('h' + 2) + "\r" + char('a' + 3) + char('b' + 4) +
                       "\n" + char('c' + 5) + char('d' + 6) + "\r\r\n" + char('*' + 7) + char('*' + 1) + "\r\n";
  WriteFile("Kalvio.mph", stored);
  LoadMorphologyTables();
  EXPECT_EQ(FinnishNounParadigms(1).get().str(), "ab");
  EXPECT_EQ(FinnishNounParadigms(2).get().str(), "cd");
  EXPECT_EQ(FinnishNounParadigms(3).get().str(), "");
  EXPECT_EQ(FinnishNounParadigms(4).get().str(), "**");
}

TEST_F(MorphologyTest, FileCutShortKeepsWhatWasRead) {
  std::vector<std::string> t = TableSection();
  t.resize(4);  // the headers and one noun row
  const std::string stored = StoredFile(t, "");
  const std::string cut = stored.substr(0, stored.size() - 2);  // no end line
  WriteFile("Kalvio.mph", cut);
  LoadMorphologyTables();
  EXPECT_EQ(TablesLoaded.value(), 1);
  EXPECT_EQ(FinnishNounParadigms(1).get().str(), "#talon#talojen#talot#taloja#talo#taloi#taloa#taloon#taloihin#");
  EXPECT_EQ(FinnishNounParadigms(2).get().str(), "#kaupan#kauppojen#kaupat#kauppoja#kaupa#kaupoi#kauppaa#kauppaan#kauppoihin#");
  EXPECT_EQ(ParadigmEndings.str(), "unta/uste/unti/ulli/");
  EXPECT_EQ(NounStemRules(3).get().str(), "/let#li/nit#ti/nat#ta/ot#to/kot#kko");
  EXPECT_EQ(SynonymSectionStart.value(), static_cast<double>(cut.size() + 1));
}

TEST_F(MorphologyTest, ScrambledEndLineIsNotRecognised) {
  Scrambler s;
  std::string stored;
  for (const auto& l : TableSection()) stored += s.Line(W(l));
  stored += s.Line("xxxxx");
  stored += kAfterTables;
  WriteFile("Kalvio.mph", stored);
  LoadMorphologyTables();
  EXPECT_EQ(SynonymSectionStart.value(), static_cast<double>(stored.size() + 1));
}

TEST_F(MorphologyTest, MissingFileGivesTheBuiltInsOnly) {
  SynonymSectionStart = 0;
  LoadMorphologyTables();
  EXPECT_EQ(TablesLoaded.value(), 1);
  EXPECT_EQ(SynonymSectionStart.value(), 0);
  EXPECT_EQ(IrregularVerbTable.str().substr(0, 20), "*abide#abode,abode%*");
  EXPECT_EQ(ParadigmEndings.str(), "unta/uste/unti/ulli/");
  EXPECT_EQ(FinnishNounParadigms(1712).get().str(), "#unnan#untien#unnat#untoja#unna#unni#untaa#untaan#untiin#");
  EXPECT_EQ(FinnishNounParadigms(1).get().str(), "");
  EXPECT_EQ(VerbStemRules(5).get().str(), W("/visi#ydä"));
  EXPECT_EQ(PostpositionList.str(),
            W(" alkupuolella  väli  alkuun  kesken  ympäri  jäljessä  eduksi  vastuulla  välityksellä  mukaan "
              " seurauksena  määrä  osalta mukana takia edestä päätteeksi puolestaan kesken mukaisesti mukaisia myöten "));
  EXPECT_FALSE(FinnishMaleNames.str().empty());
  EXPECT_FALSE(PrepositionPhrases.str().empty());
}

TEST_F(MorphologyTest, TablesLoadOncePerRun) {
  WriteFile("Kalvio.mph", StoredFile(TableSection()) + kAfterTables);
  SetUpWordLists();
  PostpositionList = PostpositionList + W("sisään ");

  WriteFile("Kalvio.mph", "");
  ModeString = "KALVIO_ES";
  SetUpWordLists();
  EXPECT_TRUE(EndsWith(PostpositionList, W("sisään ")).is_true());
  EXPECT_EQ(ParadigmEndings.str(), "/talo/kaup***unta/uste/unti/ulli/");
}

}  // namespace
}  // namespace parlento::testing
