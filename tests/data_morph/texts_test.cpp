// The interface texts, help, synonyms and English tables of Kalvio.mph.
#include <gtest/gtest.h>

#include "morph_reader.h"

using morphtest::W;

namespace {

const std::string& Bytes() {
  static const std::string bytes = morphtest::ReadFileBytes(std::string(PARLENTO_DATA_DIR) + "/Kalvio.mph");
  return bytes;
}

TEST(MessageTable, EverySlotTheProgramUsesHasTextInBothLanguages) {
  auto blocks = morphtest::ReadTextBlocks(Bytes());
  ASSERT_EQ(blocks.english.size(), blocks.finnish.size());
  const int used[] = {1,   2,   12,  17,  18,  19,  20,  21,  24,  70,  71,  77,  78,  79,  80,  82,  123,
                      124, 125, 195, 410, 414, 435, 436, 437, 438, 439, 440, 441, 442, 443};
  for (int slot : used) {
    ASSERT_LT(static_cast<std::size_t>(slot), blocks.english.size());
    EXPECT_FALSE(blocks.english[slot].empty()) << "English slot " << slot;
    EXPECT_FALSE(blocks.finnish[slot].empty()) << "Finnish slot " << slot;
    EXPECT_NE(blocks.english[slot].rfind("xxxxx", 0), 0u) << slot;
  }
  EXPECT_EQ(blocks.english[439], "Translate");
  EXPECT_EQ(blocks.finnish[439], W("Käännä"));
  EXPECT_EQ(blocks.english[70], "Do you want to close Parlento?");
  EXPECT_EQ(blocks.finnish[71].rfind("Molemmissa ruuduissa", 0), 0u);
  // The fourth Edit menu item stays a separator line in both languages.
  EXPECT_EQ(blocks.english[20], "-");
  EXPECT_EQ(blocks.finnish[20], "-");
  // The block's end line stands in the slot after the last text.
  EXPECT_EQ(blocks.english.back().rfind("xxxxx", 0), 0u);
}

TEST(HelpText, ExplainsTheKeyboardCommandsInEachLanguage) {
  auto blocks = morphtest::ReadTextBlocks(Bytes());
  EXPECT_NE(blocks.englishHelp.find("  Ctrl+T   translate\r\n"), std::string::npos);
  EXPECT_NE(blocks.finnishHelp.find(W("  Ctrl+T   käännä\r\n")), std::string::npos);
  for (const char* key : {"Ctrl+K", "Ctrl+D", "Ctrl+E", "Ctrl+F", "Ctrl+O", "Esc"}) {
    EXPECT_NE(blocks.englishHelp.find(key), std::string::npos) << key;
    EXPECT_NE(blocks.finnishHelp.find(key), std::string::npos) << key;
  }
  // Each help block ends at its own end line: no marker inside the texts.
  EXPECT_EQ(blocks.englishHelp.find("xxxxx"), std::string::npos);
  EXPECT_EQ(blocks.finnishHelp.find("zzzzz"), std::string::npos);
  EXPECT_EQ(blocks.finnishHelp.rfind(W("PARLENTON OHJE"), 0), 0u);
}

// The dictionary window's search: from the synonym section's start, the
// first line that begins with the key and " (".
std::string SynonymLine(const std::string& key) {
  auto tables = morphtest::ReadTables(Bytes());
  std::size_t pos = tables.synonymStart - 1;
  while (pos < Bytes().size()) {
    std::size_t end = Bytes().find("\r\n", pos);
    std::string line = Bytes().substr(pos, end - pos);
    if (line.rfind("zzzzz", 0) == 0) return "";
    if (line.rfind(key + " (", 0) == 0) return line;
    pos = end + 2;
  }
  return "";
}

TEST(Synonyms, CommonWordsHaveSynonymsAndAntonyms) {
  std::string happy = SynonymLine("happy");
  EXPECT_NE(happy.find("glad"), std::string::npos) << happy;
  EXPECT_NE(happy.find("unhappy"), std::string::npos) << happy;
  EXPECT_NE(SynonymLine("big").find("large"), std::string::npos);
  EXPECT_EQ(SynonymLine("qwertyuiop"), "");
  // A key is matched whole: "go" does not find the line of "good".
  EXPECT_EQ(SynonymLine("go").rfind("go (", 0), 0u);
}

TEST(IrregularVerbs, CommonVerbsStandAsRecords) {
  auto tables = morphtest::ReadTables(Bytes());
  for (const char* record : {"*go#went,gone%", "*be#was,been%", "*have#had,had%", "*make#made,made%",
                             "*take#took,taken%", "*write#wrote,written%", "*think#thought,thought%"})
    EXPECT_NE(tables.irregularVerbs.find(record), std::string::npos) << record;
  // The program's own rare verbs come after the file's records, not in it.
  EXPECT_EQ(tables.irregularVerbs.find("*smite#"), std::string::npos);
}

TEST(Postpositions, ListHoldsTheCommonOnesBetweenBlanks) {
  auto tables = morphtest::ReadTables(Bytes());
  for (const char* word : {"kanssa", "jälkeen", "alla", "takia", "vastaan", "kautta", "yli"})
    EXPECT_NE(tables.postpositions.find(" " + W(word) + " "), std::string::npos) << word;
}

}  // namespace
