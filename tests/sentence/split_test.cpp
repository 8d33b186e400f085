// Splitting a whole text into sentences: one table of texts, each with the
// pieces, the count and (where it matters) the layout copy it gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state.h"
#include "engine/procedures.h"

namespace parlento {
namespace {

// Feeds whole texts to the sentence splitter and checks the lists and buffers it leaves behind.
// Each row of the table gives a mode and a text; the loop resets the global state, sets the mode,
// puts the text with its end mark into sentence buffer 1 and runs the split. The pieces are then
// read back from the source list and the target list, and the layout copy from buffer 4. Strings
// are compared byte for byte with no conversion, so an escape such as \xE4 is one cp1252 letter.
struct SplitCase {
  const char* what;
  const char* mode;
  const char* text;  // as the driver hands it over, without its final "@@"
  // Expected in both the source and the target list. The last piece is an empty one, so the list
  // is one longer than SentenceCount: "Hello world." gives two pieces and a count of 1.
  std::vector<std::string> pieces;
  const char* layout;  // nullptr: not checked
};

// The mode decides some rewrites, so a row must name the right one: "We are all set now." becomes
// "We are ready now." under kEn and stays as typed under kFi.
constexpr const char* kFi = "KALVIO_SE";
constexpr const char* kEn = "KALVIO_ES";

TEST(SentenceSplit, TextsIntoSentences) {
  // Joined from parts because a hex escape takes every hex digit after it: written in one literal,
  // "\xFB20" would be read as a single escape that does not fit a char.
  const std::string range = "pages 10" + std::string("\xFB") + "20 and -5 degrees";
  const SplitCase cases[] = {
      {"one sentence", kEn, "Hello world.", {"Hello world.", ""}, "Hello world.@@"},
      {"the blank after an end starts the next", kFi, "Why? Because.", {"Why?", " Because.", ""}, nullptr},
      {"a question mark before the final mark leaves an extra piece", kFi, "Hei. Mitä kuuluu?",
       {"Hei.", " Mitä kuuluu?", "", ""}, nullptr},
      {"?! gives a piece of its own", kFi, "Really?! Yes.", {"Really?", "!", " Yes.", ""}, nullptr},
      {"a stop before a small letter is no end and stays", kFi, "Tom. smith came. He left.",
       {"Tom. smith came.", " He left.", ""}, "Tom. smith came. He left.@@"},
      {"a stop inside a word is protected", kFi, "x.y. this", {"x.y. this", ""}, nullptr},
      {"mm. loses its stop", kFi, "Talot mm. Turussa ja mm. t\xE4\xE4ll\xE4.", {"Talot mm Turussa ja mm t\xE4\xE4ll\xE4.", ""}, nullptr},
      // Abbreviations keep their stops and end no sentence; a title never,
      // the others not before a small letter or a digit.
      {"titles and dates", kEn, "Dr. Jones met Mrs. Brown at 5 p.m. on Jan. 3.",
       {"Dr. Jones met Mrs. Brown at 5 p.m. on Jan. 3.", ""}, "Dr. Jones met Mrs. Brown at 5 p.m. on Jan. 3.@@"},
      {"Finnish abbreviations", kFi, "Esim. talo, auto jne. ovat (ks. kuva) isoja.",
       {"Esim. talo, auto jne. ovat (ks. kuva) isoja.", ""}, nullptr},
      {"an abbreviation before a capital may end the sentence", kEn, "Pears etc. The end.",
       {"Pears etc.", " The end.", ""}, nullptr},
      {"a word that is no abbreviation ends the sentence", kFi, "N\xE4in sen. H\xE4n tuli.",
       {"N\xE4in sen.", " H\xE4n tuli.", ""}, nullptr},
      {"line breaks end sentences, an empty line once", kFi, "Line one\r\nLine two\r\n\r\nPara two.",
       {"Line one", "Line two", "Para two.", ""}, nullptr},
      {"a final line break", kFi, "Hello world.\r\n", {"Hello world.", "", ""}, nullptr},
      {"a stop before a tab ends the sentence", kFi, "End.\tNext", {"End.", "\tNext", ""}, nullptr},
      {"an English initial is no end and keeps its stop", kEn, "John F. Kennedy came.",
       {"John F. Kennedy came.", ""}, "John F. Kennedy came.@@"},
      {"the pronoun I ends its sentence", kEn, "You and I. Then we left.", {"You and I.", " Then we left.", ""},
       nullptr},
      // In Finnish text an initial keeps its stop; inside a sentence, before
      // a small letter, the stop ends nothing.
      {"a Finnish initial inside a sentence is no end", kFi, "N\xE4in F. kirjan t\xE4n\xE4\xE4n.",
       {"N\xE4in F. kirjan t\xE4n\xE4\xE4n.", ""}, nullptr},
      {"a colon ends a sentence as a colon", kFi, "Note: this is it.", {"Note:", " this is it.", ""},
       "Note: this is it.@@"},
      {"a bar between blanks ends a sentence", kFi, "A | B", {"A.", " B", ""}, nullptr},
      {"an em dash and a blank vanish", kFi, "x \x97 y", {"x y", ""}, nullptr},
      {"a blank and an em dash give two protected stops", kFi, "x \x97y", {"x..y", ""}, nullptr},
      {"a range keeps its hyphen as the range mark", kFi, "pages 10-20 and -5 degrees", {range, ""}, nullptr},
      {"English: all set is ready", kEn, "We are all set now.", {"We are ready now.", ""}, nullptr},
      {"Finnish: all set stays", kFi, "We are all set now.", {"We are all set now.", ""}, nullptr},
      {"a leading dash goes", kFi, "- Hei", {"Hei", ""}, nullptr},
      {"he's is he is", kFi, "He's here!", {"He is here!", "", ""}, nullptr},
      {"asterisks and carets change after the layout copy", kFi, "5 * 3 and 2^3.", {"5 . 3 and 2-3.", ""},
       "5 * 3 and 2^3.@@"},
      {"a hyphen glued to the first word stays", kFi, "-5 astetta", {"-5 astetta", ""}, nullptr},
      {"only the driver's mark", kFi, "", {"", ""}, nullptr},
      {"an en dash between blanks ends a sentence", kFi, "Yksi \x96 kaksi", {"Yksi.", " kaksi", ""}, nullptr},
      // (held as a mark of its own, the user's hyphen comes back as typed)
      {"a hyphen between blanks is held", kFi, "Yksi - kaksi", {"Yksi \x8F\x12\x1D\x9D kaksi", ""}, nullptr},
      {"a stop inside a closing bracket stays and ends the sentence after it", kFi, "(Talo on iso.) Kissa.",
       {"(Talo on iso.)", " Kissa.", ""}, "(Talo on iso.) Kissa.@@"},
      {"a question mark keeps its closing bracket", kFi, "(Onko?) Kyll\xE4.", {"(Onko?)", " Kyll\xE4.", ""}, nullptr},
      {"square brackets as round ones", kFi, "[Onko?] [Talo on iso.] Kyll\xE4.",
       {"[Onko?]", " [Talo on iso.]", " Kyll\xE4.", ""}, nullptr},
      {"a bracketed stop before a small letter ends nothing", kFi, "Talo (ks. kuva 3.) on iso.",
       {"Talo (ks. kuva 3.) on iso.", ""}, nullptr},
      {"the stop before a small letter outside a-z stays an end", kFi, "Ok. \xE4l\xE4", {"Ok.", " \xE4l\xE4", ""},
       nullptr},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The reset comes before the mode and the buffer are set, so it cannot undo them, and no row
    // sees the lists of the row before.
    ResetAllState();
    ModeString = c.mode;
    // The end mark is added here and not in the rows. For the empty text the buffer is just "@@",
    // which still gives two empty pieces and a count of 1.
    SentenceBuffer(1) = Text(std::string(c.text) + "@@");
    SplitSourceIntoSentences();
    std::vector<std::string> got;
    for (const Text& t : SourceSentences.items()) got.push_back(t.str());
    EXPECT_EQ(got, c.pieces);
    EXPECT_EQ(SentenceCount.Int(), static_cast<long long>(c.pieces.size()) - 1);
    // An ASSERT, since the loop below indexes the target list by the expected pieces and would run
    // past the end of a shorter one. A failure here ends the test, so later rows are not tried.
    ASSERT_EQ(TargetSentences.items().size(), c.pieces.size());
    for (std::size_t i = 0; i < c.pieces.size(); ++i) EXPECT_EQ(TargetSentences.items()[i].str(), c.pieces[i]);
    if (c.layout) {
      EXPECT_EQ(SentenceBuffer(4).get().str(), c.layout);
    }
  }
}

// The initial ends a sentence here because a capital follows it; in the table "F." before a small
// letter does not, and in English mode "John F. Kennedy came." stays whole.
TEST(SentenceSplit, InitialsInFinnishTextTurnCommasBackIntoStops) {
  ResetAllState();
  ModeString = kFi;
  SentenceBuffer(1) = Text("Kirjoitti K. Virtanen ja K, Laine.@@");
  SplitSourceIntoSentences();
  // " K," becomes " K." because the text also holds " K."; both end sentences.
  EXPECT_EQ(SourceSentences(0).get().str(), "Kirjoitti K.");
  // The comma typed after the second "K" comes out as a stop, and the piece ends there just as the
  // first one does.
  EXPECT_EQ(SourceSentences(1).get().str(), " Virtanen ja K.");
  EXPECT_EQ(SourceSentences(2).get().str(), " Laine.");
}

}  // namespace
}  // namespace parlento
