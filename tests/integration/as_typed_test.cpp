// What passes through untranslated comes out once, unchanged, at its place,
// in both directions: numbers, codes, names written as codes, marks and
// layout. One row a piece of text the translation must hold as typed.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/cp1252.h"
#include "english/ending_words.h"
#include "engine/translate_api.h"
#include "tests/support/real_data.h"

namespace parlento {
namespace {

using test_support::TranslateUtf8;

struct Row {
  std::string_view text;            // UTF-8
  std::string_view keeps;           // held by the translation as typed
  std::optional<Direction> only;    // the one direction the row holds in, if not both
  std::string_view loses = {};      // a form the translation must not hold
};

void ExpectRows(const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    for (Direction direction : {Direction::kFinnishToEnglish, Direction::kEnglishToFinnish}) {
      if (row.only && *row.only != direction) continue;
      const std::string out = TranslateUtf8(std::string(row.text), direction);
      const char* name = direction == Direction::kFinnishToEnglish ? "fi-en" : "en-fi";
      EXPECT_NE(out.find(row.keeps), std::string::npos) << name << ": " << row.text << " gives " << out;
      if (!row.loses.empty()) {
        EXPECT_EQ(out.find(row.loses), std::string::npos) << name << ": " << row.text << " gives " << out;
      }
    }
  }
}

using AsTyped = test_support::WithRealData;

// A number keeps its point: a Finnish "N.MM" is a clock time only where its
// sentence says so, an English one never; a repeated number is no slip.
TEST_F(AsTyped, NumbersKeepTheirPointsAndComeEachTime) {
  ExpectRows({
      {"Maito maksaa 1.29 euroa.", "1.29 ", Direction::kFinnishToEnglish, "1:29"},
      {"Pii on noin 3.14.", "3.14", {}, "3:14"},
      {"Python 3.12 on uusi.", "3.12 ", {}, "3:12"},
      {"Versio 2.30 on uusi.", "2.30 ", {}, "2:30"},
      {"x \xE2\x89\x88 1.41", "\xE2\x89\x88 1.41", {}, "1:41"},
      {"Kokous alkaa klo 12.30.", "12:30", Direction::kFinnishToEnglish},
      {"Juna l\xC3\xA4htee 8.15 ja saapuu 10.45.", "8:15", Direction::kFinnishToEnglish},
      {"The code is 1 1 2 2.", "1 1 2 2.", Direction::kEnglishToFinnish, "2:ss"},
      {"The score was 2 2.", "2 2.", Direction::kEnglishToFinnish},
      {"The codes are B12 B12.", "B12 B12.", Direction::kEnglishToFinnish},
      // Codes joined as one name keep their capitals ("A1 a1").
      {"A1 A1 x", "A1 A1 x", Direction::kEnglishToFinnish},
      {"X1 X1-Y2 house", "X1 X1-Y2 ", Direction::kEnglishToFinnish},
      // A number after a preposition's noun, set apart from it by a mark,
      // takes no case of its own: the noun has it.
      {"We sat in car 5, 6 and 7.", "autossa 5, 6 ja 7.", Direction::kEnglishToFinnish, "6:ss"},
      {"I sat on x) 4", ") 4", Direction::kEnglishToFinnish, "4:"},
      // A sign opening a sentence's first number stays.
      {"-10 astetta on kylm\xC3\xA4\xC3\xA4.", "-10 degrees", Direction::kFinnishToEnglish},
      {"Arvo on .5 nyt.", " .5 ", Direction::kFinnishToEnglish},
      {"The value is .5 now.", " .5 ", Direction::kEnglishToFinnish},
      // A dash with a blank on one side keeps the numbers apart ("310").
      {"Hinta on 3\xE2\x80\x93 10 euroa.", "3\xE2\x80\x93 10"},
      // A range glued to a unit comes out once, with no sign before it.
      {"Ostin 5-10kg.", "bought 5-10kg.", Direction::kFinnishToEnglish},
  });
}

// Codes, identifiers and names written as codes pass whole, with their own
// capitals.
TEST_F(AsTyped, CodesAndIdentifiersPassWhole) {
  ExpectRows({
      {"Koodi on 550e8400-e29b-41d4-a716-446655440000 nyt.", " 550e8400-e29b-41d4-a716-446655440000 "},
      {"Commit a1b2c3d on uusi.", "a1b2c3d "},
      // Letters glued to a number are a code unless they are a word of
      // the dictionary ("sivu3" is a page and a number).
      {"Koodi abc123 on uusi.", " abc123 "},
      {"abc123", "abc123"},
      // A code opening the sentence keeps its small letter.
      {"v2.0.1 on uusi.", "v2.0.1 "},
      {"mp3 is good.", "mp3 ", Direction::kEnglishToFinnish},
      // An ending after a code or an address goes after a colon.
      {"www.example.com has a new car.", "www.example.com:ll\xC3\xA4 on", Direction::kEnglishToFinnish},
      {"Avaa sivu3 nyt.", " 3 now", Direction::kFinnishToEnglish, "sivu3"},
      {"Tulen klo12.", "at 12", Direction::kFinnishToEnglish, "klo12"},
      {"See page2 now.", " 2 nyt", Direction::kEnglishToFinnish, "page2"},
      {"Versio 10.4.3-beta on uusi.", " 10.4.3-beta "},
      {"Tili FI21 1234 5600 0007 85 on auki.", " FI21 1234 5600 0007 85 "},
      {"Katso #kes\xC3\xA4" "2026 nyt.", " #kes\xC3\xA4" "2026 "},
      {"Avaa kuva.JPG nyt.", " kuva.JPG "},
      {"Muuttuja myVar on iso.", " myVar "},
      {"Ostin iPhone puhelimen.", " iPhone "},
      {"Myyn eBay sivulla.", " eBay "},
      {"S\xC3\xB6in McDonald's ravintolassa.", " McDonald's "},
      {"Ludvig XIV oli kuningas.", " XIV "},
      // (Read as English, "on" is a preposition, and the code takes its
      // case after a colon: "0xFF:ll\xC3\xA4".)
      {"Arvo on 0xFF nyt.", " 0xFF", {}, "0XFF"},
      // A code held with its own capitals takes a place's case and an
      // owner's suffix after a colon, as "B12:ssa" does: glued to it they
      // made another word ("sWnoellaan").
      {"I sat on her sWnoe.", "Istuin h\xC3\xA4nen sWnoe:llaan.", Direction::kEnglishToFinnish},
      {"I sat on her iPhone.", " iPhone:llaan.", Direction::kEnglishToFinnish, "iPhonellaan"},
      {"Go to your sWnoe.", " sWnoe:llesi.", Direction::kEnglishToFinnish},
      {"I sat on her B12.", " B12:llaan.", Direction::kEnglishToFinnish},
      // So without an owner: the preposition goes into the case ("I sat on
      // the iPhone." kept "on", and the code took no case).
      {"I sat on the iPhone.", "Istuin iPhone:lla.", Direction::kEnglishToFinnish},
      {"I sat in the sWnoe.", "Istuin sWnoe:ssa.", Direction::kEnglishToFinnish},
      {"The app is on the new iPhone.", " uudella iPhone:lla.", Direction::kEnglishToFinnish},
      // Before another noun the noun takes the case, the code none.
      {"The key is in the iPhone box.", " laatikossa.", Direction::kEnglishToFinnish, "iPhone:ssa"},
      // Two words left untranslated side by side make no name of a code:
      // it keeps its small letter.
      {"x ;ki0s", ";ki0s", Direction::kEnglishToFinnish},
      // Nor a code before a word opening with a mark, nor one before a
      // word of marks alone.
      {"Ki0s s ;ki0s \xE2\x80\x98", ";ki0s ", Direction::kEnglishToFinnish},
      {"Ki0s \xE2\x80\x98 ;ki0s \xE2\x80\x98\xE2\x80\x98", ";ki0s ", Direction::kEnglishToFinnish},
      // A quote the user typed before a word's "s" is no apostrophe.
      {"talo\xE2\x80\x9Cs on", "o\xE2\x80\x9Cs ", Direction::kFinnishToEnglish, "'s"},
      // A given name that is also a word stays a name inside a sentence,
      // beside another name, and first before a finite verb; the verb is
      // read as one then ("tuli": came, not fire).
      {"Anna tuli kotiin.", "Anna came home.", Direction::kFinnishToEnglish},
      {"Eilen Anna tuli kotiin.", "Yesterday Anna came home.", Direction::kFinnishToEnglish},
      {"Anna-Liisa tuli kotiin.", "Anna-Liisa came home.", Direction::kFinnishToEnglish},
      {"Anna Virtanen on kotona.", "Anna Virtanen is", Direction::kFinnishToEnglish},
      {"Python ja Java ovat kieli\xC3\xA4.", "Python and Java are", Direction::kFinnishToEnglish},
      // Its other forms are the name's where its place says so: inside a
      // sentence, first in a form no verb has, beside another name.
      {"Min\xC3\xA4 n\xC3\xA4in Annan.", "I saw Anna.", Direction::kFinnishToEnglish},
      {"Soitin Annalle.", "I called Anna.", Direction::kFinnishToEnglish},
      {"Pid\xC3\xA4n Annasta.", "I like Anna.", Direction::kFinnishToEnglish},
      {"Menen Annan kanssa.", "with Anna", Direction::kFinnishToEnglish},
      {"Annalla on koira.", "Anna has a dog.", Direction::kFinnishToEnglish},
      {"Annalle annettiin kirja.", "To Anna was given", Direction::kFinnishToEnglish},
      {"Annan ja Pekan talo on iso.", "Anna and Pekka's house", Direction::kFinnishToEnglish},
      {"Soitin Tuulille.", "I called Tuuli.", Direction::kFinnishToEnglish},
      {"N\xC3\xA4in Sadun eilen.", "I saw Satu yesterday.", Direction::kFinnishToEnglish},
      // A double name with its last part inflected is the name's form.
      {"Anna-Liisan auto on punainen.", "Anna-Liisa's car is red.", Direction::kFinnishToEnglish},
      {"Soitin Toivo-Matille.", "I called Toivo-Matti.", Direction::kFinnishToEnglish},
      // Its last part a given name of the special-word rows that is also a
      // word ("satu", "onni"), in the weak grade or not.
      {"Anna-Sadun auto on punainen.", "Anna-Satu's car is red.", Direction::kFinnishToEnglish},
      {"Soitin Anna-Sadulle.", "I called Anna-Satu.", Direction::kFinnishToEnglish},
      {"N\xC3\xA4in Toivo-Onnin.", "I saw Toivo-Onni.", Direction::kFinnishToEnglish},
      // In English a listed name typed with its capital inside a sentence,
      // or first beside another name, is the name, not the snake or the
      // island.
      {"I use Python and Java.", "Pythonia ja Java", Direction::kEnglishToFinnish, "Jaava"},
      {"Python and Java are languages.", "Python ja Java ", Direction::kEnglishToFinnish, "Pyton"},
      // A word in small letters between two names keeps its small letters.
      {"Python ja Java", "Python ja Java", Direction::kEnglishToFinnish},
      // A name as typed takes its ending after a linking "i"; a capitalised
      // word translated takes the Finnish word's own forms.
      {"I live in Boston.", "Bostonissa.", Direction::kEnglishToFinnish},
      {"He spoke in Vietnamese.", "H\xC3\xA4n puhui", Direction::kEnglishToFinnish, "ainenissa"},
      // A code of letters and digits apposed to a noun takes no ending; alone
      // it takes its ending after a colon.
      {"I am in room B12.", "huoneessa B12.", Direction::kEnglishToFinnish, "B12i"},
      {"Go to room B12.", "huoneeseen B12.", Direction::kEnglishToFinnish},
      {"I am in B12.", "B12:ssa.", Direction::kEnglishToFinnish},
      {"I saw B12.", "B12:n.", Direction::kEnglishToFinnish},
      // The imperative stays where no name can be meant: first before its
      // object, the verb's own forms, a title with every word capitalised.
      {"Anna kirja.", "Give", Direction::kFinnishToEnglish, "Anna"},
      {"Anna minulle kirja.", "Give me", Direction::kFinnishToEnglish, "Anna"},
      {"Annan sinulle kirjan.", "I give you", Direction::kFinnishToEnglish, "Anna"},
      {"Min\xC3\xA4 annan sinulle rahaa.", "I give you money.", Direction::kFinnishToEnglish},
      {"Onko Anna kotona?", "Anna", Direction::kFinnishToEnglish, "Onni"},
      {"Annan Tomin k\xC3\xA4ytt\xC3\xA4\xC3\xA4 py\xC3\xB6r\xC3\xA4\xC3\xA4ni.", "Tom", Direction::kFinnishToEnglish, "Anna"},
      {"Anna Minulle Kirja", "Give", Direction::kFinnishToEnglish, "Anna"},
      {"Etel\xC3\xA4-Suomi on kaunis.", "Finland", Direction::kFinnishToEnglish, "Etel"},
      // A capitalised word beside a name copied as typed is the rest of it.
      {"John Smith came home.", "John Smith ", Direction::kEnglishToFinnish},
      // A code group typed twice comes twice.
      {"1sz y2nd 1sz y2nd", "1sz y2nd 1sz y2nd", Direction::kEnglishToFinnish},
      {"Mary Baker is here.", "Mary Baker ", Direction::kEnglishToFinnish},
      // A code takes no possessive suffix, and a word that only begins with
      // a digit joins no digit group after it.
      {"sen 1i8", "1i8", Direction::kEnglishToFinnish, "1i8n"},
      {"I lost its a1b2c3d.", "a1b2c3d", Direction::kEnglishToFinnish, "a1b2c3dnsa"},
      {"1$lut202 on", "1$lut", Direction::kFinnishToEnglish, "202 1$lut"},
  });
}

// Markup and the marks the user typed as marks of their own come through as
// typed: tags of bracket markup and processing instructions, runs of
// hyphens, doubled commas and semicolons, the ellipsis sign, a bar.
TEST_F(AsTyped, MarkupAndMarksComeThroughAsTyped) {
  ExpectRows({
      // A quotation inside brackets keeps both brackets and both quotes
      // round its words, in their order.
      {"The book (\"House\") is new.", "Kirja (\"Talo\") on uusi.", Direction::kEnglishToFinnish},
      {"I read a book (\"Dune\") yesterday.", " (\"Dyyni\") eilen.", Direction::kEnglishToFinnish},
      {"H\xC3\xA4n sanoi (\xE2\x80\x9C" "a) on.", " (\xE2\x80\x9C" "a) "},
      {"[i]iso[/i]", "[i]"},
      {"[i]iso[/i]", "[/i]"},
      // The mark before a run of opening quotes stays: each quote of the
      // run but the first took it away (", \x93\x93\x93 a" gave " \x93\x93\x93 a",
      // a blank opening the line).
      {", \xE2\x80\x9C\xE2\x80\x9C\xE2\x80\x9C a", ", \xE2\x80\x9C\xE2\x80\x9C\xE2\x80\x9C "},
      {"H\xC3\xA4n sanoi, \xE2\x80\x9C\xE2\x80\x9C" "ei\xE2\x80\x9D\xE2\x80\x9D.", ", \xE2\x80\x9C\xE2\x80\x9C"},
      // The words between tags are translated, the tags kept where they
      // stood.
      {"[b]Talo on iso[/b]", "[b]The house is big[/b]", Direction::kFinnishToEnglish},
      {"<b>Talo on iso</b>", "<b>The house is big</b>", Direction::kFinnishToEnglish},
      {"<p><b>Kissa</b> on pieni.</p>", "<p><b>The cat</b> is small.</p>", Direction::kFinnishToEnglish},
      {"Talo on <i>iso</i>.", "The house is <i>big</i>.", Direction::kFinnishToEnglish},
      {"The house is <i>big</i>.", "Talo on <i>iso</i>.", Direction::kEnglishToFinnish},
      // A word glued to a character of another script keeps its letters.
      {"\xE6\x97\xA5Kissa on pieni.", "at is small.", Direction::kFinnishToEnglish},
      {"\xE6\x97\xA5Kissa is small.", "\xE6\x97\xA5Kissa", Direction::kEnglishToFinnish},
      {"<?xml version=\"1.0\"?>", "<?xml version=\"1.0\"?>"},
      {"&#228;", "&#228;"},
      {"talo -- kissa", " -- "},
      {"talo ,, kissa", " ,, "},
      {"talo ;; kissa", " ;; "},
      // So before the sentence's own stop or comma ("Talo on --." kept one
      // hyphen).
      {"Talo on --.", " --."},
      {"Odota --, kissa.", " --, "},
      {"Talo ,,.", " ,,."},
      // A mark standing alone before a quotation comes once.
      {"Talo ; \"iso\" on.", " ; \"", {}, ";;"},
      {"talo \xE2\x80\xA6 kissa", " \xE2\x80\xA6 "},
      // An ellipsis glued to a word stays glued as typed, and ends no
      // sentence before a small letter.
      {"Talo on iso\xE2\x80\xA6 kissa on pieni.", "The house is big\xE2\x80\xA6 cat is small.", Direction::kFinnishToEnglish},
      {"The house is big\xE2\x80\xA6 the cat is small.", "Talo on iso\xE2\x80\xA6 kissa on pieni.", Direction::kEnglishToFinnish},
      {"talo\xE2\x80\xA6kissa", "\xE2\x80\xA6", {}, "."},
      // The sentence's own mark after an ellipsis stays.
      {"Talo on iso\xE2\x80\xA6! Kissa on pieni.", "\xE2\x80\xA6! "},
      {"Odota\xE2\x80\xA6 mit\xC3\xA4?", "Wait\xE2\x80\xA6 what?", Direction::kFinnishToEnglish},
      {"Hinta on 5\xE2\x80\xA6" "10 euroa.", "5\xE2\x80\xA6" "10 ", Direction::kFinnishToEnglish},
      {"It costs 5\xE2\x80\xA6" "10 euros.", "5\xE2\x80\xA6" "10 ", Direction::kEnglishToFinnish},
      {"talo \xE2\x80\x93\xE2\x80\x93 kissa", " \xE2\x80\x93\xE2\x80\x93 "},
      {"talo | kissa", " | "},
      {"talo |\xE2\x80\x9Ckissa", "|\xE2\x80\x9C" "cat", Direction::kFinnishToEnglish},
      {"talo - - - kissa", " - - - "},
      // A word in English that the Finnish corrections would mend is the
      // user's where typed so.
      {"Aaaargh, the cat is small.", "Aaaargh,", Direction::kEnglishToFinnish},
      // A soft hyphen inside a word is no break of it; standing apart it is
      // kept, invisible, and no hyphen.
      {"The house is ho\xC2\xADme.", "Talo on koti.", Direction::kEnglishToFinnish},
      {"Talo on ko\xC2\xADti.", "home", Direction::kFinnishToEnglish},
      {"talo \xC2\xAD kissa", "\xC2\xAD", {}, " - "},
      // A line or paragraph separator ends a word (and the sentence after
      // its mark) as a line break does, and comes back as typed.
      {"Talo on iso.\xE2\x80\xA8Kissa on pieni.", "big.\xE2\x80\xA8" "The cat is small.", Direction::kFinnishToEnglish},
      {"The house is big.\xE2\x80\xA9The cat\xC2\x85is small.", "iso.\xE2\x80\xA9", Direction::kEnglishToFinnish},
      {"The house is big.\xE2\x80\xA9The cat\xC2\x85is small.", "Kissa\xC2\x85on pieni.", Direction::kEnglishToFinnish},
      // A lone letter the user typed last is a word of its own.
      {"talo xu s", "xu s", Direction::kFinnishToEnglish},
      // A hyphened word after a name in capitals keeps its second part.
      {". a *\u00B7\u00BD\u00B7\u2014 KISSA T\u00B7-^8\u00C8==9\u00C2\u00C2\u00C2\u00C2\u00C2\u00C2 iss", "T\u00B7-^8", Direction::kFinnishToEnglish},
      {"| Nimi | Ik\xC3\xA4 |", "| Name | Age |", Direction::kFinnishToEnglish},
      // A lone "a" between bars is a cell of its own, no article.
      {"| a | b |", "| a | b |", Direction::kFinnishToEnglish},
      // Low-nine quotes are quotes whose words are translated.
      {"H\xC3\xA4n sanoi \xE2\x80\x9E" "ei\xE2\x80\x9C.", "\xE2\x80\x9E" "no\xE2\x80\x9C", Direction::kFinnishToEnglish},
      {"He said \xE2\x80\x9E" "no\xE2\x80\x9C.", "\xE2\x80\x9E" "ei\xE2\x80\x9C", Direction::kEnglishToFinnish},
      // A capitalised word with dashes after a letter is no surname.
      {"Z H--\xE2\x80\x94", "H--\xE2\x80\x94", Direction::kFinnishToEnglish},
      // A colon glued after a quote is the user's; a dash before stays.
      {"talo\":x", "\":x"},
      {"\xE2\x80\x94talo\":x", "\xE2\x80\x94", Direction::kFinnishToEnglish},
      // A character of another script or an empty pair opening a sentence
      // leaves its first noun the article of a sentence's first word.
      {"\xE6\x97\xA5Kissa on pieni.", "\xE6\x97\xA5The cat is small.", Direction::kFinnishToEnglish},
      // One after a sentence's opening place phrase stays after it: it is
      // no noun to put before the phrase ("Talossa \u65E5 on kissa." gave
      // "\u65E5 in the house is a cat.").
      {"Talossa \xE6\x97\xA5 on kissa.", "in the house \xE6\x97\xA5", Direction::kFinnishToEnglish, "\xE6\x97\xA5 in"},
      {"Kotona \xE6\x97\xA5 on hyv\xC3\xA4.", "At home \xE6\x97\xA5 is good.", Direction::kFinnishToEnglish},
      {"P\xC3\xB6yd\xC3\xA4ll\xC3\xA4 \xE2\x99\xA5 on kirja.", "on the table \xE2\x99\xA5", Direction::kFinnishToEnglish},
      // An emoji glued after a word's stops leaves the word a word and the
      // stops as typed.
      {"N\xC3\xA4hd\xC3\xA4\xC3\xA4n huomenna...\xF0\x9F\x98\x8A", "tomorrow...\xF0\x9F\x98\x8A", Direction::kFinnishToEnglish},
      {"See you tomorrow...\xF0\x9F\x98\x8A", "huomenna...\xF0\x9F\x98\x8A", Direction::kEnglishToFinnish},
      {"Talo on iso,\xF0\x9F\x98\x8A kissa on pieni.", "big,\xF0\x9F\x98\x8A", Direction::kFinnishToEnglish},
      // An ellipsis glued to the next word is the user's, not a doubled stop.
      {"Well...maybe tomorrow.", "...", Direction::kEnglishToFinnish, "Well.maybe"},
      {"Talo on iso...ja kissa.", "...", Direction::kFinnishToEnglish},
      {"[ ] Talo on iso.", "[ ] The house is big.", Direction::kFinnishToEnglish},
      {"* Kissa on pieni.", "* The cat is small.", Direction::kFinnishToEnglish},
      {"()", "()"},
      // An empty pair of quotes is a mark of its own, held whole.
      {"Talo \xE2\x80\x9D\xE2\x80\x9D on iso.", " \xE2\x80\x9D\xE2\x80\x9D "},
      {"Talo \"\" on iso.", " \"\" "},
      {"H\xC3\xA4n sanoi \xC2\xAB\xC2\xBB ja l\xC3\xA4hti.", " \xC2\xAB\xC2\xBB "},
      // A word in quotes that comes through as typed takes no ending the
      // rules would invent for it.
      {"He said \xC2\xAB" "hein\xC2\xBB.", "\xC2\xAB" "hein\xC2\xBB.", Direction::kEnglishToFinnish},
      {"He said \"hein\".", "\"hein\".", Direction::kEnglishToFinnish},
      // A mark before a sentence whose stop stands before a closing
      // bracket stays before it.
      {"\xE2\x80\x94 talo. )kissa", "\xE2\x80\x94 ", Direction::kFinnishToEnglish},
      {"(\xE2\x80\x94 talo. )", "(\xE2\x80\x94 ", Direction::kFinnishToEnglish},
      {"\xE2\x80\x94 KISSA. )TALO", "\xE2\x80\x94 ", Direction::kFinnishToEnglish},
      // Nested brackets keep every bracket, in its kind, and the words
      // inside are translated; a quote after an opening brace stays.
      {"((iso [kissa {koira}]))", "((Big [cat {", Direction::kFinnishToEnglish},
      {"((iso [kissa {koira}]))", "}]))", Direction::kFinnishToEnglish},
      {"((big [cat {dog}]))", "((Iso [", Direction::kEnglishToFinnish},
      {"talo ((iso kissa)) on", "((big cat))", Direction::kFinnishToEnglish},
      {"Talo (iso (kissa)) on.", "(big (cat))", Direction::kFinnishToEnglish},
      {"talo [(iso kissa)] on", "[(big cat)]", Direction::kFinnishToEnglish},
      {"{\"nimi\": \"talo\"}", "{\"", Direction::kFinnishToEnglish},
      {"{\"name\": \"house\"}", "{\"", Direction::kEnglishToFinnish},
      // An empty pair of brackets is a mark of its own, held whole.
      {"[ ] talo", "[ ] "},
      {"( ) talo", "( ) "},
      {"Kutsu f() nyt.", " f() ", Direction::kFinnishToEnglish},
      // A bracket inside a word after the one opening it stays inside.
      {"talo (ab(cd", "(ab(cd", Direction::kFinnishToEnglish},
      // Dashes opening a range keep their place before it.
      {"\xE2\x80\x93\xE2\x80\x93" "4\xE2\x80\x93" "4", "\xE2\x80\x93\xE2\x80\x93" "4\xE2\x80\x93" "4"},
      // An apostrophe typed after an article is the user's mark: the
      // article stays with it, and takes no ending.
      {"I saw a' cat.", "N\xC3\xA4in a' ", Direction::kEnglishToFinnish, "a':"},
      {"A' cat is here.", "A' kissa on ", Direction::kEnglishToFinnish},
      {"I saw the' cat.", "N\xC3\xA4in the' kissa", Direction::kEnglishToFinnish},
      {"I saw an' apple.", "N\xC3\xA4in an' omena", Direction::kEnglishToFinnish},
      // After a preposition too: the noun after it takes the case.
      {"I sat on the' table.", "Istuin the' p\xC3\xB6yd\xC3\xA4ll\xC3\xA4.", Direction::kEnglishToFinnish, "the'l"},
      {"I went to a' shop.", "Menin a' kauppaan.", Direction::kEnglishToFinnish},
      // A backslash word closing the sentence keeps the blank before it,
      // and its stop stays a stop.
      {"The cat \\x.", "Kissa \\x.", Direction::kEnglishToFinnish, ":"},
      {"Kissa \\x.", "at \\x.", Direction::kFinnishToEnglish, ":"},
      {"I saw \\x. The dog ran.", "N\xC3\xA4in \\x. Koira juoksi.", Direction::kEnglishToFinnish},
      // A full stop glued before a bracket, a quote or a hyphen in the last
      // word is the user's, no stop of an abbreviation ("t.v."): it stays
      // ("x.[n" gave "X[n", "a.-b" was read as "ab").
      {"x.[n", ".[n"},
      {"x.(n)", ".(n)"},
      {"a.-b", ".-b"},
      {"a.\xE2\x80\x9D" "b", ".\xE2\x80\x9D" "b"},
      {"Talo on iso.[n", ".[n", Direction::kFinnishToEnglish},
      // So is one beside a part longer than a letter, or beside a digit,
      // and a word with a stop inside is no genitive ("x.an" gave "Xa").
      {"x.an", "X.an"},
      {"Talo on x.an", "x.an", Direction::kFinnishToEnglish},
      {"x.an talo", "X.an house", Direction::kFinnishToEnglish, "'s"},
      {"H\xC3\xA4n syntyi v.1990", "v.1990", Direction::kFinnishToEnglish},
      // A dotted abbreviation of single letters still loses its stops.
      {"Katso t.v.", "tv", Direction::kFinnishToEnglish},
      // A percent sign joins the number before it across blanks only: a
      // mark between them stays where it was typed ("5kg (%" gave "5kg% (").
      {"5kg (%", "5kg (%"},
      {"5ep, %", "5ep, %"},
      // A comma that ends the text or a line before a sentence stays: a
      // letter's greeting, a text cut off after one ("Hei Matti," gave "Hi
      // Matti").
      {"Hei Matti,\n\nKiitos kirjeest\xC3\xA4.", "Hi Matti,", Direction::kFinnishToEnglish},
      {"Dear John,\n\nThank you for the letter.", "John,", Direction::kEnglishToFinnish},
      {"Talo on iso,", "The house is big,", Direction::kFinnishToEnglish},
      {"The cat is big,", "Kissa on iso,", Direction::kEnglishToFinnish},
      {"kissa,", "Cat,", Direction::kFinnishToEnglish},
      // So where the rules drop every word before it: a preposition alone
      // on its line (" in," lost its comma and left the line blank).
      {"x\r\n in,\r\nAs", "X\r\n ,\r\n", Direction::kEnglishToFinnish},
      // A code in capitals that opens an "of" phrase keeps them ("The VAT
      // in Germany" gave "Saksan vat").
      {"The VAT in Germany is 19 per cent.", "Saksan VAT", Direction::kEnglishToFinnish},
      {"in,\r\nAs", ",\r\n", Direction::kEnglishToFinnish},
      // A stop typed apart opening a sentence whose words the rules drop
      // stays ("Talo. . to" lost it).
      {"Talo. . to", "Talo. .", Direction::kEnglishToFinnish},
      // A word with a stop inside keeps its own capitals ("e.Kr." gave
      // "e.kr.").
      {"Vuonna 50 e.Kr.", " e.Kr."},
      {"x.Kr", "X.Kr"},
      {"Katso sivu.Html nyt.", " sivu.Html ", Direction::kFinnishToEnglish},
      // A single quote before a run of double quotes stays with them
      // ("x\u2018\u201D\u201C \" te" lost it into English).
      {"x\xE2\x80\x98\xE2\x80\x9D\xE2\x80\x9C \" te", "X\xE2\x80\x98\xE2\x80\x9D\xE2\x80\x9C \" "},
      // The marks closing the text come out as typed: a comma before a
      // bracket once ("Talo on iso,)" gave "The house is big,),"), an
      // ellipsis sign with no stop after it ("big\u2026."), a stop inside a
      // quote and a bracket with no colon after them ("big\"):").
      {"Talo on iso,)", "big,)", Direction::kFinnishToEnglish, ",),"},
      {"The cat is big,)", "iso,)", Direction::kEnglishToFinnish, ",),"},
      {"Talo on iso\xE2\x80\xA6", "big\xE2\x80\xA6", Direction::kFinnishToEnglish, "\xE2\x80\xA6."},
      {"Odota\xE2\x80\xA6\"", "\xE2\x80\xA6\"", {}, "\xE2\x80\xA6\"."},
      {"(H\xC3\xA4n sanoi \"ei.\")", "(He said \"no.\")", Direction::kFinnishToEnglish},
      {"The house is big.\")", "iso.\")", Direction::kEnglishToFinnish, ":"},
      {"Talo on iso\")", "big\")", Direction::kFinnishToEnglish, ":"},
  });
}

// A word of a megabyte the rules cannot read comes through with every
// letter, in both directions.
TEST_F(AsTyped, AMegabyteWordKeepsEveryLetter) {
  const std::string word(1 << 20, 'k');
  const std::string fi = TranslateUtf8("talo " + word + " on iso", Direction::kFinnishToEnglish);
  EXPECT_NE(fi.find(" " + word + " "), std::string::npos) << fi.size() << " bytes";
  // From English the unknown word is read as a name, with a capital.
  std::string en = TranslateUtf8("the house " + word + " is big", Direction::kEnglishToFinnish);
  for (char& c : en) c = static_cast<char>(cp1252::Lower(static_cast<unsigned char>(c)));
  EXPECT_NE(en.find(" " + word + " "), std::string::npos) << en.size() << " bytes";
}

// The inputs the fuzzer reduced from its broken cases (bytes that are no
// UTF-8 read as Windows-1252, as the runner reads them): the character the
// engine held aside comes out once in both directions.
TEST_F(AsTyped, TheFuzzersReducedInputsKeepWhatTheEngineHeld) {
  using namespace std::string_view_literals;
  const struct {
    std::string_view bytes;
    std::string_view held;  // UTF-8
  } rows[] = {
      {"\x00i\xf4 H-\x97\xab\xab\xbb\xbb"sv, "\0"sv},
      {"\x00i\xf4 H-\x97\xab\xab\xbb\xbb"sv, "\xE2\x80\x94"sv},
      {") \x93\x93\xDB\x93.a \x91" "a \x93\x91"sv, "\xE2\x80\x9C\xE2\x80\x98"sv},
      {"\xFF\xFF\xFF:\xE4\xE4n\xFF\xFF\xFF\xC8\xFF\xFF"sv, "\xC3\xBF\xC3\xBF\xC3\xBF:"sv},
      {"I \\\x00iI"sv, "\0"sv},
      {"\t\x10" "1o 2.39-"sv, "\x10"sv},
      {"at\x00 a sa t t"sv, "\0"sv},
      {"i \\\x00 -"sv, "\0"sv},
      {"Seur\x9d"sv, "\xC2\x9D"sv},
      {"\x96\x96" "4\x96" "4"sv, "\xE2\x80\x93\xE2\x80\x93"sv},
      {"\xE2\x80\x94 KISSA T\xB7loALO. )KIS*SF2sO"sv, "\xE2\x80\x94"sv},
      {"1\x00\xC2\xA2lut202"sv, "\0"sv},
      {"\xE2\x80\x94QQ\x00OKIS\":\x1A"sv, "\xE2\x80\x94"sv},
      {"\x8E H\x01--\x97"sv, "\xE2\x80\x94"sv},
      {"\x97\xE2  3\x96" "4"sv, "\xE2\x80\x94"sv},
      {"talo ?\x97-\x00 kissa"sv, "\xE2\x80\x94-\0"sv},
      {"\xA6 (\xFF\xFF\xC3\xFF(\xFF"sv, "\xC3\xBF\xC3\xBF"sv},
      {" abc123   \x00"sv, "abc123"sv},
      // A dash opening a sentence whose stop a bracket follows, with a run
      // of blanks after it.
      {"\xE2\x80\x94 talo. )ki  x"sv, "\xE2\x80\x94"sv},
      // A hyphen between two held runs keeps them apart.
      {"a -\xFF\xFF-\xFF\xFF"sv, "\xC3\xBF\xC3\xBF-\xC3\xBF\xC3\xBF"sv},
      // Quotes put back beside a held character leave it whole.
      {"talo \x01 \xC2\xBB\xC2\xAB\xC2\xBB\xC2\xBB"sv, "\x01"sv},
      {"tao\xC3\xBA\xC3\xBF\xC2\xBB\xC3\xBF l\xC3\xBF\xC3\xBF\xC3\x96z\xC3\x82\xC3\x82,\xC2\xBB.\xC2\xAB\xC2\xBB"sv, "\xC3\xBF\xC3\xBF"sv},
      // A word after an emptied one and a bracket, with a stop glued before
      // it, keeps the blank after it: two held runs stay apart.
      {"a ( \" ].\x00 \x00\x00" "a"sv, "\0 \0\0"sv},
      // A number range glued to letters is cut at its hyphen; the slot
      // before it keeps its own.
      {"aa\x12 5-10a"sv, "\x12"sv},
      // A capital "\u00db" is no range mark.
      {"aa\x12" "1\xC3\x9B" "a"sv, "\x12"sv},
      {"\xC3\x9C\xC3\x9B\xC3\x9B\xC3\x93 on iso."sv, "\xC3\x9C\xC3\x9B\xC3\x9B\xC3\x93"sv},
      // No correction glues a word onto a held file name ("s" is no plural).
      {"hat.II s ."sv, "hat.II "sv},
      // Quotes put back by their words leave a held run of quotes the only
      // one ("\u201c\u2018" was written twice).
      {")\xE2\x80\x9C\xE2\x80\x9C \xE2\x80\x9C\xE2\x80\x9C" "a \xE2\x80\x98" "a \xE2\x80\x9C\xE2\x80\x98"sv, "\xE2\x80\x9C\xE2\x80\x98"sv},
      {") \xE2\x80\x9C\xE2\x80\x9C\xE2\x80\x9C.a \xE2\x80\x98" "a \xE2\x80\x9C\xE2\x80\x98"sv, "\xE2\x80\x9C\xE2\x80\x98"sv},
      // A run of quotes between two held runs keeps them apart (the NULs
      // had joined into a run of four the text never held).
      {"=\x00\x00\xE2\x80\x99\x00tyy .)\x00\x00\x00\xC2\xBB\xC2\xBB\xC2\xBB\xC2\xBB\xC2\xBB\xC2\xBB\xC2\xBB\xC2\xBB\x00|\xC2\xBB\xC2\xBB\x00H"sv, "\0\0\0\0"sv},
      // A quote inside a word, between two held characters, stays when the
      // word's opening quotes go to the separator.
      {"a \xC2\xBB\xC2\xBB\x00\xC2\xBB\x00"sv, "\0\xC2\xBB\0"sv},
      // An ordinal in ":s" before a blank: the word after it is no copy of it.
      {"01\xC2\xAC\xDA\xBE:s s"sv, "\xDA\xBE"sv},
      // A hyphen inside a word after a bracket and a hyphen keeps two held
      // runs apart.
      {"Talo (-\xC3\xBF\xC3\xBF-\xC3\xBF"sv, "\xC3\xBF\xC3\xBF-\xC3\xBF"sv},
      // A first part of a hyphen compound read as a name's genitive: the
      // name is that part, not the whole word.
      {"talo iso\x00n-\xE2\x80\x93.y"sv, "\xE2\x80\x93"sv},
      // Nor, its second part opening with a hyphen of its own, is the name
      // read from that part's letters: the analysis of the part leaves the
      // whole word's token as typed ("\u2013." came twice).
      {"talo iso\x00no iso\x00n--\xE2\x80\x93.y"sv, "\xE2\x80\x93"sv},
      // A noun after a preposition and a noun, before a stop: the next
      // word comes once.
      {"on ta \xC3\x82. e-*on"sv, "*"sv},
      // A line the translation has no word left for keeps its tabs, after
      // the last word.
      {"Talo on\non\n \t i"sv, " \t "sv},
      // A subject English puts in goes after a held character that opens
      // the sentence apart from its first word, never into that word.
      {"\x00" "9[Mik on t"sv, "9["sv},
      // An "'s" between two held characters is no genitive ending to drop.
      {"x\x01's\x00 y"sv, "\x01's\0"sv},
      // A code held whole before "on" opening the sentence: no "it is" in
      // front of it, and the code comes once.
      {"\x00\xC3\xB2)k on iso"sv, "\xC3\xB2)k"sv},
      // Quotes inside a word the translation keeps stay at their place in
      // it: put back at the word's end, they joined the two NUL runs.
      {"\xFF\xFF\x00\xBB\xBB|\xC2\x00\xBB\xBB\x00H"sv, "\0\xC2\xBB\xC2\xBB\0"sv},
      // A closing quote whose opening one is gone takes the other quotes
      // with it in English, but not one between two held characters.
      {"\x00\x00 \xE2\x80\x9D\xE2\x80\x9D.)\x00\xC2\xBB\x00H"sv, "\0\xC2\xBB\0"sv},
      // The sentence's own mark after an ellipsis glued to a word stays:
      // lost, it joined two runs of ellipses into one.
      {"s\xE2\x80\xA6\xE2\x80\xA6!\xE2\x80\xA6 \xE2\x80\xA6\xE2\x80\xA6"sv, "\xE2\x80\xA6\xE2\x80\xA6!"sv},
      // A run of blanks goes to no blank beside a tab, which the tab's own
      // blank takes: no blank is added to the tab (" \t", "\t " twice).
      {"I  +tx\t \x00"sv, " \t"sv},
      {"s\ti  i\t in"sv, "\t "sv},
      // A closing apostrophe after a held character is no plural's: the
      // marks after it stay, and the two held runs apart.
      {"el\x00'?\x00"sv, "\0'?\0"sv},
      // A quote put back before a held character set apart stays outside
      // it (it went inside the held "|" and broke it).
      {"y .\xC2\xBB\xC3\x82|\xC2\xBB\xC2\xBB"sv, "|"sv},
      // A run of stops the user typed between two held characters stays:
      // the corrections took it for the rules' doubled stops.
      {"talo \x01.........................\x02 kissa"sv, "\x01.........................\x02"sv},
      // A quote goes back into a word kept unchanged only where the word is
      // no copy of another the rules changed: its quote stays at its place.
      {"\"\xE2\x80\x98" "a \xE2\x80\x9C\xE2\x80\x9C" "a \xE2\x80\x98" "a \xE2\x80\x9C\xE2\x80\x98"sv, "\xE2\x80\x9C\xE2\x80\x98"sv},
      // An opening quote stays before a held character that followed it,
      // when the mark before the quote is dropped.
      {"\xE2\x80\x9C\xE2\x80\x9D -\xE2\x80\x9C\x14\xE2\x80\x9D\xC3\x8C"sv, "\xE2\x80\x9C\xE2\x80\x9D"sv},
      // The hyphen glued before an opening quote stays, and so the quote
      // before the held character: lost, the quote went after it and
      // joined the closing ones into a run of the held empty quotes.
      {"\xE2\x80\x9C\xE2\x80\x9D -\xE2\x80\x9C\x14\xE2\x80\x9D\xE2\x80\x9D x"sv, "\xE2\x80\x9C\xE2\x80\x9D"sv},
      // A word the translation splits at its signs keeps its quotes among
      // its characters: put after its last piece, they joined into a run
      // of the held empty quotes' kind ("b\u00ab+\u00ab\u00ab\u00ab" gave "b +\u00ab\u00ab\u00ab\u00ab").
      {"a+ \xC2\xAB\xC2\xAB b\xC2\xAB+\xC2\xAB\xC2\xAB\xC2\xAB"sv, "\xC2\xAB\xC2\xAB"sv},
      {"\xC2\xAB\xC2\xAB g+\xC2\xAB\xC2\xAB\xC2\xAB\xC3\x82\xC2\xAB"sv, "\xC2\xAB\xC2\xAB"sv},
      // A quote whose word the rules dropped stays between the words kept
      // unchanged on either side of it (put by the share of the words, it
      // went before the "\u2018a" before it and wrote "\u201c\u2018" twice).
      {")\xE2\x80\x9C\xC3\xA2.\xE2\x82\xAC\xC5\x93 c \xE2\x80\x98" "a \xE2\x80\x9C" "a \xE2\x80\x9C\xE2\x80\x98"sv, "\xE2\x80\x9C\xE2\x80\x98"sv},
      // Nor, its own word gone, before an unchanged word glued to it.
      {") \xE2\x80\x9C.a \xE2\x80\x98" "a \xE2\x80\x98" "a \xE2\x80\x9C\xE2\x80\x98"sv, "\xE2\x80\x9C\xE2\x80\x98"sv},
      // A held small "\u00ff" comes once where the capital of it that the
      // user typed is doubled by a Finnish ending ("a\u0178" into
      // "a\u0178\u0178n").
      {"n n a\xC5\xB8 \xC3\xBF"sv, "\xC3\xBF"sv},
      // So does one whose signs stay between its translated runs of letters.
      {"a+ \xC2\xAB\xC2\xAB b\xC2\xAB+ja\xC2\xAB+\xC2\xAB\xC2\xAB"sv, "\xC2\xAB\xC2\xAB"sv},
      // A dash before a sentence typed in capitals that ends in " :" (read
      // in small letters and as ":", it was not found in the text, and the
      // translation took the dash's place too).
      {"\xE2\x80\x94QQ ABCD :"sv, "\xE2\x80\x94"sv},
      {"\xE2\x80\x94 KISSA ON ISO :"sv, "\xE2\x80\x94"sv},
      // A part of a hyphenated word read alone ("-\0c\0--\0x") leaves the
      // whole word's token as typed: written over with the part, the rest
      // came out twice.
      {"The c\x00--\x00" "c\x00--\x00x"sv, "\0"sv},
      // A word moved on past the slots of "from x of" leaves no copy of
      // itself behind ("f\x0E\x13a" came out twice).
      {"from x of f\x0E\x13" "a+"sv, "\x0E\x13"sv},
      // A code the slot joined to a doubled word's later copy, after a
      // preposition, comes once: joined again to the emptied slot before
      // it, it was moved on and written twice.
      {"\x85vu,\xBD\xBD\xBD% by i199a s  s  t9."sv, "i199a"sv},
      {"by a s s t9."sv, "t9"sv},
  };
  const auto count = [](std::string_view text, std::string_view piece) {
    std::size_t n = 0;
    for (std::size_t at = text.find(piece); at != std::string_view::npos; at = text.find(piece, at + piece.size())) ++n;
    return n;
  };
  for (const auto& row : rows) {
    const std::string typed = cp1252::ToUtf8(cp1252::FromUtf8(std::string(row.bytes)));
    for (Direction direction : {Direction::kFinnishToEnglish, Direction::kEnglishToFinnish}) {
      const std::string out = TranslateUtf8(std::string(row.bytes), direction);
      EXPECT_EQ(count(out, row.held), count(typed, row.held))
          << cp1252::EscapeControls(typed) << " gives " << cp1252::EscapeControls(out);
    }
  }
}

// Every digit of the fuzzer's reduced inputs comes out, in both directions:
// letters glued to digits are no Finnish word to read without them.
TEST_F(AsTyped, TheFuzzersReducedInputsKeepEveryDigit) {
  using namespace std::string_view_literals;
  const std::string_view rows[] = {
      "t2oo\x00"sv, "11ni"sv, "Talo 2esi on iso."sv, "SeurS\"2"sv, "luvu!11ni 1999"sv, "Tano\x00o0ni"sv, "01SI"sv,
      "\xC3\xC3\x00" "8 I \xC5"sv,  // a number glued to a held character, before a Roman "I"
      "\x00oliva9y u"sv, "the9s\x7F"sv,
      // A number joined to the preposition before it, the slot then taken
      // for a preposition before an article and emptied.
      "at\x00" "5\x00ta\na\nt p"sv,
      // Words joined into a genitive's slot with its codes dropped: the next
      // word's slot was counted from the codes and written over them.
      "at 4's \xE2\x82\xAC's \xE2\x82\xAC\xE2\x80\x9D x"sv,
      // "01\x801-is" cut at its hyphen opening a sentence: a read before the
      // sentence's first word erased the number.
      "01\xE2\x82\xAC" "1-is p?01\xE2\x82\xAC" "1-is s"sv,
      // A backslash word in the separator before an opening quote, and in
      // the separator between two words joined into one slot.
      "t \\1 \xE2\x80\x9D\xE2\x80\x9DW"sv, "I 2ep\\2\x08Tj"sv,
      // Two numbers a blank apart after a clock time glued to a word.
      "1.klo 2.39 1"sv,
      // A backslash word at a word's place after a mark opening the
      // sentence: the next word is not written over it.
      ", \\8 kis."sv,
      // A code of digits joined with a capitalised word after it as one
      // name keeps its place when the name is given its own form, joined
      // by a mark too ("8K/Os" lost its "8K").
      "8K Os\x00"sv, "8K/Os\x00"sv,
      // A word that only opens with digits is no number to join a clock
      // time to ("1.klo 2.39B" lost the time).
      "1.klo 2.39B,-Talo.a (,--"sv,
      // A numeral and a noun are no "two houses" across a backslash word
      // split off the numeral's word between them.
      "a \" \" ll 2ep\\2 /"sv,
      // A word with a backslash after a word the token rules emptied of its
      // quotes: the next word is not written over it.
      "i ' \xE2\x80\x9D 9\\ \xC3\xBF"sv,
      // A name after an unknown word whose analysis found nothing: the
      // word before it keeps its slot.
      "+s s\xC3\x94" "1j H\xC2\xA9\xE2\x80\x9A\xC2\xAC" "1-is s"sv,
      // An ending rule that cuts digits off a code with a colon finds no
      // word ("ka:3t" less ":3t" plus "ti" was "kati", "khats").
      "Talo ka:3t on"sv, ".ka:3t"sv,
      // Words joined into one slot keep the backslash word between them
      // (a numeral's word and a genitive noun, "2ep\\2 hn", after a quote),
      // and "will" is not skipped with the backslash word after it.
      ", \" ken2ep\\2 hn"sv, "will\\1 \xC3\xBF"sv, "I will\\1 go."sv,
      // Nor across one between a genitive opening the sentence and its noun.
      "I \\1\x08jt"sv,
      // Nor does a comma closing a prepositional phrase before a number
      // take the place of one.
      "on\x01l\xC3\xBF\\8 4"sv,
      // A preposition, a pronoun and two words after it joined into one
      // slot: a last word shorter than the cut of the form before it has no
      // stem, and the words between were dropped ("2" lost).
      "onto i x 2 s"sv,
      // A numeral's word and the word after it joined into one slot keep
      // the backslash word between them ("*1\\1 /" lost "\\1").
      "have I *1\\1 /"sv,
      // So do an owner and the word it owns, joined as "X's Y".
      "ep\\ \" \" 0in\\n2 /"sv,
      // (Every rule that joins them so, also a genitive after a word that
      // is none: "talo \\n3 /" lost "\\n3".)
      "x\\ \" \" 0in ja kissa talo \\n3 /"sv, "kissa ja koira talo \\n3 /"sv,
      // A quote set apart twice before a word: the second empty word kept
      // no code, and the word after it was written over with the backslash
      // word beside it ("x \" \" lo \\n3 /" lost "lo \\n3" into Finnish).
      "x \" \" lo \\n3 /"sv,
      // So do a name and a Roman numeral joined in capitals ("Kaarle XII").
      "x\xE2\x80\x9D" "e\\2What )can I h"sv,
      // A number and a word a doubled hyphen apart: the failed reading of
      // "-g" as a part of it wrote over the word, and the number was lost.
      ".7\x00\x00\x00--g"sv,
      // A postposition moved behind its noun phrase takes the backslash
      // word typed after it along ("over\\0 x house" lost "\\0").
      "over\\0 x house"sv,
      // An unknown word too short for the row of its look-alike ("x" read
      // as "box") keeps its place after the postposition.
      "over\\0 x"sv,
      // So does one between "over" and the number it joins ("yli 5").
      "over\\0 xver\\0 "sv,
      // Nor in Finnish between "over" and its number joined into one slot.
      "talo over\\0 0"sv,
      // Nor between the two nouns of a phrase before it, joined into one
      // slot.
      "over\x12" "3ub\\0\x1F\xC3\xBF\xC3\xBF"sv,
      // Nor do the words of a noun, verb and noun run merged into one
      // phrase drop the backslash word between them.
      "x unn\\7 Talo on"sv,
      // Nor one after a held character glued to it, before the comma the
      // merge writes.
      "x unn\x00\\7 talo"sv,
      // An English text holds no Finnish olla form to pass over with the
      // word after it ("oliva\xC3\x90o ont\xC3\x90" "0y u" into Finnish lost
      // the number's word, "olivax ont0y u" its first word).
      "oliva\xC3\x90o ont\xC3\x90" "0y u"sv,
      // A number after "yh" is no word to read as "yksi\xC3\xB6".
      "yh 01"sv, "Asunto yh 01 on iso."sv,
      // A clause the English builds whole ("it rained") keeps the
      // backslash word typed in it, or the clause is not built.
      "Eilen satoi\\7 koko p\xC3\xA4iv\xC3\xA4n."sv,
      // Nor does a noun after a preposition and a noun, joined to it with
      // its case ending, drop the backslash word between them.
      "on\xAD\\8 \xDF"sv, "on \xC3\xBF\\0\x04ZZ\x18"sv,
      // A translative whose look-alike's cut leaves no stem is no "p\xC3\xA4\xC3\xA4"
      // ("head"): the found word was looked up again and lost, its English
      // left in a slot that took the number's place.
      "5 kvvvvvvvaksi"sv,
      // A hyphened word whose last part the dictionary lacks is no verb of
      // the part before it: the verb's stem cut "-i0n" off.
      "t,-drive-i0n t"sv, "I saw t,-drive-i0n."sv,
      // An "of" after an "of" phrase is "from", and the number joined into
      // its slot stays with it.
      "\x0Fof \xC3\xBF of 2f\x00"sv, "The roof of the house of 2 rooms is red."sv,
      // A number between an owner and "on" is no word to skip.
      "Talolla 6 on ikkunaa."sv, "luvulla 6\xE2\x80\x93" "4 on"sv,
      // A number joined as a name with a Roman numeral after it ("1,1/I")
      // is no name for the numeral to join once more: the slot before it
      // was written over and the number lost.
      "\0\0 1\0\0\0\0\0\0\0,1111111111/I x"sv, "\0 1\0,1/I x"sv,
      // Nor is a capitalised word the rest of such a name where the words
      // before it joined its slot: a number glued to a mark, typed twice
      // with a mark and a Roman numeral after it, lost the first copy.
      "\0 1\xC3\xBF" "9 1\xC3\xBF" "9/I/I x"sv, "5G 5G/LTE x"sv,
      // "about" before a number is joined to it across blanks only: the
      // backslash word between them was lost.
      " about\\8 about\\8 4 4"sv,
      // A percent sign is joined to the number before it across blanks
      // only: the backslash word between them went with the separator.
      "5ep\\1 %"sv, "1vul4\xC3\xBF\xE2\x82\xAC=501ep\\1  % 1s\0\a2\xC3\xBFhnd&1199."sv,
      // The sentence's first "of", dropped after an absorbed word, takes
      // no number joined to its slot along.
      "of\n2n\non\t2"sv, "of 2 on\t2"sv,
  };
  const auto digits = [](std::string_view text) {
    std::string d;
    for (const char c : text) {
      if (c >= '0' && c <= '9') d += c;
    }
    std::sort(d.begin(), d.end());
    return d;
  };
  for (const std::string_view row : rows) {
    for (Direction direction : {Direction::kFinnishToEnglish, Direction::kEnglishToFinnish}) {
      const std::string out = TranslateUtf8(std::string(row), direction);
      EXPECT_EQ(digits(out), digits(row)) << cp1252::EscapeControls(std::string(row)) << " gives "
                                           << cp1252::EscapeControls(out);
    }
  }
  // Nor is an adjective joined into the slot of that "of".
  ExpectRows({{"The roof of the house of big rooms is red.", "iso", Direction::kEnglishToFinnish}});
}

// Every bracket comes out as often as typed, in its kind, in both
// directions: the inputs the fuzzer reduced (bytes that are no UTF-8 read as
// Windows-1252) and the everyday shapes of the same causes.
TEST_F(AsTyped, EveryBracketComesOutAsOftenAsTyped) {
  using namespace std::string_view_literals;
  constexpr std::string_view rows[] = {
      // A mark standing last after a blank: written over with a quote.
      "Talo ("sv, "Talo on iso ["sv, "a ]"sv, "a {"sv, "a) \""sv,
      // A hyphened word after the bracket: the hyphen took the separator.
      "talo) -"sv, "a] -"sv, "talo (-@"sv, "\xA6 (-a\xFF"sv,
      // "ja" joined to the noun before it across a bracket.
      "aa talo] ja"sv, "kaka\x00) ja"sv,
      // A closing bracket opening the sentence.
      ") a"sv, "] talo on iso."sv,
      // A bracket inside a word.
      "a(n"sv, "nak{uu"sv, "sa(aaayt"sv, "Talo a(n kissa"sv, "arr[0] on iso."sv, "a]n"sv,
      // Dropped with the separator by a rule that joins two words.
      "an {aa"sv, "at talo {ja"sv, ")] a"sv, "\xE2\x80\xA6) a"sv, "Midan\x00) *"sv,
      // A held code after a blank, in a sentence of no words, written twice.
      " a]a   \x00"sv,
      // A code held whole that the user repeats is no slip of typing.
      "Kiss{{k{a  Kiss{{k{a nuk"sv,
      // A backslash word whose separator holds a bracket: the separator is
      // no word to write twice.
      "\\i ]\\ ]"sv,
      // Closing brackets, then a run of quotes: the word kept the brackets
      // and a quote, took its case ending after them, and a bracket was
      // written twice.
      "on x)))\x93\x93\x93\x93\x93\x93\x93\t4"sv, "on x)))\x93\x93\x93"sv, "at x)))\x93\x93\x93\x93\x93\x93\x93"sv,
      "on table)\x93\x93"sv,
      // So inside the sentence, and after a mark glued to the word: the
      // bracket was lost with the quotes taken before the last one, and
      // written back twice.
      "on\no\x9b)\x93\x93\x93\x93\x93\x93\x93\t"sv, "on xyzzy)\x93\x93 4"sv,
      // A hyphen among the closing marks: the word, left ending in it, was
      // read as a compound's first part, and the bracket written on both
      // sides of its ending.
      "on o)\x93\x93\x93\x93-\x93"sv, "on x)\x93-\x93"sv, "on x)\x93-"sv, "on table)-\x93"sv,
      // Closing brackets and a run of quotes glued to the next word by a
      // mark: one quote was left on the word, which was cut one letter
      // short where it took its ending ("n)))illa").
      "at n))\x93\x93\x93/x"sv, "at un))\x93))\x93t un))\x93))\x93\x93\x93/\x93\x93\x93\x93\x93/\x93\x93\x93"sv,
  };
  constexpr std::string_view kBrackets = "()[]{}";
  for (const std::string_view bytes : rows) {
    const std::string typed = cp1252::ToUtf8(cp1252::FromUtf8(std::string(bytes)));
    for (Direction direction : {Direction::kFinnishToEnglish, Direction::kEnglishToFinnish}) {
      const std::string out = TranslateUtf8(std::string(bytes), direction);
      for (const char bracket : kBrackets) {
        EXPECT_EQ(std::count(out.begin(), out.end(), bracket), std::count(typed.begin(), typed.end(), bracket))
            << bracket << ": " << cp1252::EscapeControls(typed) << " gives " << cp1252::EscapeControls(out);
      }
    }
  }
  // Where they stand, as typed.
  ExpectRows({
      {"Talo on iso (", "The house is big (", Direction::kFinnishToEnglish, "\""},
      {"The house is big [", "Talo on iso [", Direction::kEnglishToFinnish, "\""},
      {"talo) - kissa", "house) - cat", Direction::kFinnishToEnglish},
      {"talo, -kin", "house, -kin", Direction::kFinnishToEnglish},
      {") Talo on iso.", ") The house is big.", Direction::kFinnishToEnglish},
      {"Kutsu f(x) nyt.", " f(x) "},
      {"Matin auto (uusi) ja talo on iso.", "car (new) and house", Direction::kFinnishToEnglish},
      {"Talo (-10 astetta) on kylm\xC3\xA4.", "House (-10 degrees) is cold.", Direction::kFinnishToEnglish},
      // A word with two closing brackets before the sentence's stop is
      // translated, and the stop stays a stop.
      {"Ostin auton (punaisen (uuden)).", "a car (red (new)).", Direction::kFinnishToEnglish},
      {"(iso (kissa)).", "(Big (cat)).", Direction::kFinnishToEnglish},
      // A pair holding only a blank keeps it, glued to a word too (the
      // fuzzer's "()( )M" gave "()()M", a pair the text never held).
      {"talo ( )kissa on iso", "( )"},
      {"()( )M", "()( )"},
      // The case ending goes on the word, before the closing marks after
      // it, which stay together in their order.
      {"I sat on the table)))\xE2\x80\x9C\xE2\x80\x9C\xE2\x80\x9C", "p\xC3\xB6yd\xC3\xA4ll\xC3\xA4)))\xE2\x80\x9C\xE2\x80\x9C\xE2\x80\x9C",
       Direction::kEnglishToFinnish},
      {"on xyzzy)\xE2\x80\x9C\xE2\x80\x9C", "Xyzzyll\xC3\xA4)\xE2\x80\x9C\xE2\x80\x9C", Direction::kEnglishToFinnish},
      {"I sat on the table)\xE2\x80\x9C-\xE2\x80\x9C now.", "p\xC3\xB6yd\xC3\xA4ll\xC3\xA4)\xE2\x80\x9C-\xE2\x80\x9C nyt.",
       Direction::kEnglishToFinnish},
      {"on x)))\xE2\x80\x9C\xE2\x80\x9C\xE2\x80\x9C\xE2\x80\x9C\xE2\x80\x9C\xE2\x80\x9C\xE2\x80\x9C\t4",
       "X)))\xE2\x80\x9C\xE2\x80\x9C\xE2\x80\x9C\xE2\x80\x9C\xE2\x80\x9C\xE2\x80\x9C\xE2\x80\x9C\t4", Direction::kEnglishToFinnish},
      {"I sat on the table)\xE2\x80\x9C\xE2\x80\x9C now.", "p\xC3\xB6yd\xC3\xA4ll\xC3\xA4)\xE2\x80\x9C\xE2\x80\x9C nyt.",
       Direction::kEnglishToFinnish},
      {"The cat\xE2\x80\x9C\xE2\x80\x9C is big.", "Kissa\xE2\x80\x9C\xE2\x80\x9C on iso.", Direction::kEnglishToFinnish},
      // A run of closing quotes leaves the word whole: it is translated.
      {"talo\"\"\"/x", "house\"\"\"/x", Direction::kFinnishToEnglish},
      // Nor does a run of quotes alone after the word's ending gain a colon.
      {"I sat on the table\xE2\x80\x9C\xE2\x80\x9C", "p\xC3\xB6yd\xC3\xA4ll\xC3\xA4\xE2\x80\x9C\xE2\x80\x9C", Direction::kEnglishToFinnish, ":"},
  });
}

// A sentence that ends in a colon or a semicolon keeps it once, and gets
// no stop after it; "will" before a mark ending the sentence keeps it.
TEST_F(AsTyped, AColonEndingTheTextComesOnceWithNoStopAfterIt) {
  ExpectRows({
      {"\"Talo on iso :", "\"The house is big:", Direction::kFinnishToEnglish, "::"},
      {"\"Talo on iso:", "\"The house is big:", Direction::kFinnishToEnglish, "::"},
      // (An indented one gains no blank at its end either.)
      {" Talo on iso :", " The house is big:", Direction::kFinnishToEnglish, "big: "},
      {"(TALO ON ISO :)", ":)", Direction::kFinnishToEnglish, ":)."},
      {"(Talo on iso:)", ":)", Direction::kFinnishToEnglish, ":)."},
      {"Talo on iso;)", ";)", Direction::kFinnishToEnglish, ";)."},
      {"(The house is big:)", ":)", Direction::kEnglishToFinnish, ":)."},
      {"heZ ho0TWhat will!we", "ho0TWhat ", Direction::kEnglishToFinnish},
      {"heZ ho0TWhat will!we", "!", Direction::kEnglishToFinnish},
  });
}

// The user's double quotes (straight, curved, guillemets, low-nine) come out
// as often as typed, each in its kind: none invented from other marks or a
// backslash, none lost where a rule read it as an apostrophe, none made
// straight after other marks.
TEST_F(AsTyped, DoubleQuotesComeOutAsOftenAsTypedInTheirKind) {
  using namespace std::string_view_literals;
  const std::string_view rows[] = {
      "Talo on iso, -,"sv,                                     // invented from the marks at the end
      "H\xC3\xA4n asettaa h\xC3\xA4net syytteeseen"sv,          // invented after the last word
      "i \\\x00 -"sv,                                          // invented from a backslash
      "a\xE2\x80\x9Cs"sv,                                       // glued to a word, read as "'s"
      "9\"S"sv,
      "\xE2\x80\xA6\" a\xE2\x80\x9D:'"sv,                      // the closing one lost after a straight one
      "talo \xC2\xABkissa\xC2\xBB ,.\xC2\xAB\xC2\xBB"sv,          // guillemets after marks made straight
      "\"a\" \"b\" \"\""sv,
      "\xC3\xBF\xC2\xBB\xC3\xBF talo,\xC2\xBB.\xC2\xAB\xC2\xBB"sv,  // one between held characters, the others lost
  };
  constexpr std::string_view kQuotes[] = {"\""sv, "\xE2\x80\x9C"sv, "\xE2\x80\x9D"sv, "\xC2\xAB"sv, "\xC2\xBB"sv, "\xE2\x80\x9E"sv};
  const auto count = [](std::string_view text, std::string_view piece) {
    std::size_t n = 0;
    for (std::size_t at = text.find(piece); at != std::string_view::npos; at = text.find(piece, at + piece.size())) ++n;
    return n;
  };
  for (const std::string_view row : rows) {
    const std::string typed = cp1252::ToUtf8(cp1252::FromUtf8(std::string(row)));
    for (Direction direction : {Direction::kFinnishToEnglish, Direction::kEnglishToFinnish}) {
      const std::string out = TranslateUtf8(std::string(row), direction);
      for (const std::string_view quote : kQuotes) {
        EXPECT_EQ(count(out, quote), count(typed, quote))
            << quote << " in " << cp1252::EscapeControls(typed) << " gives " << cp1252::EscapeControls(out);
      }
    }
  }
  // Quoted words are translated inside their own kind of quotes.
  ExpectRows({
      {"H\xC3\xA4n sanoi \xC2\xAB" "ei\xC2\xBB.", "said \xC2\xABno\xC2\xBB.", Direction::kFinnishToEnglish},
      {"H\xC3\xA4n sanoi \xE2\x80\x9E" "ei\xE2\x80\x9C.", "said \xE2\x80\x9Eno\xE2\x80\x9C.", Direction::kFinnishToEnglish},
      {"H\xC3\xA4n sanoi \"ei\".", "said \"no\".", Direction::kFinnishToEnglish},
      // A quoted "ei" is the word said, no negation of the verb after it.
      {"H\xC3\xA4n sanoi \"ei\" ja l\xC3\xA4hti.", "He said \"no\" and left.", Direction::kFinnishToEnglish},
      // A quoted exclamation or question closes inside its quote.
      {"H\xC3\xA4n sanoi \"Hei!\".", "\"Hi!\".", Direction::kFinnishToEnglish},
      {"He said \"Hello!\".", "\"hei!\".", Direction::kEnglishToFinnish},
      // A stop before the closing quote of the first word stays inside it
      // ("Hei.\" talo" gave "Hi\" house").
      {"Hei.\" talo", "Hi.\" house", Direction::kFinnishToEnglish},
      {"\"Kissa.\" Koira.", "\"Cat.\" Dog.", Direction::kFinnishToEnglish},
      {"\"No.\" She smiled.", "\"Ei.\"", Direction::kEnglishToFinnish},
      // A single closing quote before a double one stays.
      {"'ei'\".", "'No'\".", Direction::kFinnishToEnglish},
      {"H\xC3\xA4n sanoi 'ei'\".", "said 'no'\".", Direction::kFinnishToEnglish},
      // A quote glued to other marks stays by them; a run of quotes stays
      // one run, at its word.
      {")\" talo", ")\" house", Direction::kFinnishToEnglish},
      {")\" house", ")\" talo", Direction::kEnglishToFinnish},
      {") \xE2\x80\x9C\xE2\x80\x9C\xE2\x80\x9C.talo", "\xE2\x80\x9C\xE2\x80\x9C\xE2\x80\x9C.", Direction::kFinnishToEnglish},
      // A typographic single quote opening a sentence stays, in its kind.
      {"\xE2\x80\x98Talo on iso\xE2\x80\x99, h\xC3\xA4n sanoi.", "\xE2\x80\x98The house is big\xE2\x80\x99, he said.",
       Direction::kFinnishToEnglish},
      {"He said. \xE2\x80\x98I am here.\xE2\x80\x99", "H\xC3\xA4n sanoi. \xE2\x80\x98Olen t\xC3\xA4\xC3\xA4ll\xC3\xA4.\xE2\x80\x99", Direction::kEnglishToFinnish},
      // A hyphen glued before an opening quote stays before it.
      {"Talo -\"iso\" on.", "-\"big\"", Direction::kFinnishToEnglish},
      {"b -\"a\" x", "B -\"a\" x", Direction::kFinnishToEnglish},
      // A quote opening a word in "s" is no apostrophe.
      {"Sana \"pieni\" on lyhyt.", "The word \"small\" is short.", Direction::kFinnishToEnglish},
      // Quotes after a closing bracket open the word after them.
      {") \xE2\x80\x9C\xE2\x80\x9Ctalo", ") \xE2\x80\x9C\xE2\x80\x9Chouse", Direction::kFinnishToEnglish},
      {") \xE2\x80\x9C\xE2\x80\x9Cs", ") \xE2\x80\x9C\xE2\x80\x9Cs", Direction::kFinnishToEnglish},
      // A run of quotes between blanks stays one run, after the word before.
      {"IS \xC2\xAB\xC2\xAB\xC2\xAB \xC2\xAB\xC2\xAB+a", "IS \xC2\xAB\xC2\xAB\xC2\xAB \xC2\xAB\xC2\xAB+a", Direction::kFinnishToEnglish},
      // Marks before a word Finnish drops stay in the order typed.
      {") \xE2\x80\x9C\xE2\x80\x9Cs \xE2\x80\x98\xE2\x80\x9C" "a b", " \xE2\x80\x98\xE2\x80\x9C b", Direction::kEnglishToFinnish},
  });
  // A run of closing quotes before the sentence's stop stays one run, with
  // the stop after it (a run of three gave "no\u201d\u201d \u201d.").
  const struct {
    std::string_view text, ends;
  } runs[] = {
      {"\xE2\x80\x9C\xE2\x80\x9C\xE2\x80\x9C" "ei\xE2\x80\x9D\xE2\x80\x9D\xE2\x80\x9D.", "\xE2\x80\x9D\xE2\x80\x9D\xE2\x80\x9D."},
      {"H\xC3\xA4n sanoi \xE2\x80\x9C\xE2\x80\x9C\xE2\x80\x9C" "ei\xE2\x80\x9D\xE2\x80\x9D\xE2\x80\x9D.", "\xE2\x80\x9D\xE2\x80\x9D\xE2\x80\x9D."},
      {"\xC2\xAB\xC2\xAB" "ei\xC2\xBB\xC2\xBB.", "\xC2\xBB\xC2\xBB."},
      {"H\xC3\xA4n sanoi: \xE2\x80\x9DKalle sanoi \xE2\x80\x9D" "ei\xE2\x80\x9D\xE2\x80\x9D.", "\xE2\x80\x9D\xE2\x80\x9D."},
  };
  for (const auto& run : runs) {
    for (Direction direction : {Direction::kFinnishToEnglish, Direction::kEnglishToFinnish}) {
      const std::string out = TranslateUtf8(std::string(run.text), direction);
      EXPECT_TRUE(out.ends_with(run.ends) && !out.ends_with(" " + std::string(run.ends))) << run.text << " gives " << out;
    }
  }
}

// No full stop is added to a line that had none; the blanks of the layout
// (an indentation, those after a sentence's mark) stay as typed.
TEST_F(AsTyped, NoStopIsAddedAndTheLayoutsBlanksStay) {
  ExpectRows({
      {"Talo on iso", "The house is big", Direction::kFinnishToEnglish, "big."},
      {"The house is big", "Talo on iso", Direction::kEnglishToFinnish, "iso."},
      {"Talo on iso.   Kissa on pieni.", "big.   The cat", Direction::kFinnishToEnglish},
      {"  Talo on iso.", "  The house", Direction::kFinnishToEnglish},
      // A run of blanks inside a sentence comes back at a word boundary of
      // its translation.
      {"Talo on  iso   ja kissa on pieni.", "is  big   and", Direction::kFinnishToEnglish},
      {"Kissa  istuu.", "The cat is  sitting.", Direction::kFinnishToEnglish},
      {"My cat is big  and small.", "iso  ja", Direction::kEnglishToFinnish},
      // Counted without the English articles, which the other language has
      // not, and never between an article or a preposition and its noun.
      {"The big  house is red.", "Iso  talo on", Direction::kEnglishToFinnish},
      {"A  dog barks.", "Koira  ", Direction::kEnglishToFinnish},
      {"Kissa nukkuu  sohvalla.", "sleeping  on the sofa", Direction::kFinnishToEnglish},
      // Into English a run near the end is counted from it; a number or a
      // conjunction beside it places it exactly.
      {"Menen kauppaan  huomenna.", "shop  tomorrow.", Direction::kFinnishToEnglish},
      {"Juna l\xC3\xA4htee kello  8.15 asemalta.", "  8:15", Direction::kFinnishToEnglish},
      {"Sataa  ja tuulee kovasti.", "raining  and", Direction::kFinnishToEnglish},
      {"It is raining  and very windy.", "Sataa  ja", Direction::kEnglishToFinnish},
      // A dash glued to the first word keeps its place before a range.
      {"\xE2\x80\x94Hinta on  3\xE2\x80\x93" "4 euroa.", "\xE2\x80\x94The price is  3\xE2\x80\x93" "4 euros.",
       Direction::kFinnishToEnglish},
      {"\xE2\x80\x94The price is  3\xE2\x80\x93" "4 euros.", "\xE2\x80\x94Hinta on  3\xE2\x80\x93" "4 euroa.",
       Direction::kEnglishToFinnish},
  });
}

// The translation of a text with CR LF line breaks, as the runner and the
// window give it (UTF-8 in and out).
std::string TranslateLines(const std::string& utf8, Direction direction) {
  std::string text;
  for (const char c : utf8) {
    if (c == '\n') {
      text += "\r\n";
    } else {
      text += c;
    }
  }
  return cp1252::ToUtf8(TranslateDocument(cp1252::FromUtf8(text), direction).text);
}

// A line break inside a sentence (hard-wrapped text) ends no sentence: the
// sentence is translated whole, and each break comes back at a word
// boundary of the translation. A break after a sentence's mark, before a
// capital, or between paragraphs stays a sentence end.
TEST_F(AsTyped, ALineBreakInsideASentenceEndsNone) {
  const struct {
    const char* text;
    Direction direction;
    const char* want;
  } cases[] = {
      {"Talo on\niso ja\nkissa on pieni.", Direction::kFinnishToEnglish, "The house is\r\nbig and\r\nthe cat is small."},
      // The line after the break keeps its indentation.
      {"Kissa on\n  pieni.", Direction::kFinnishToEnglish, "The cat is\r\n  small."},
      // Into English the articles stand for no word of the Finnish: a break
      // goes before them, and never between a preposition and its article
      // (the break came a word early, "The house\r\nis big and old.").
      {"Talo on\niso ja vanha.", Direction::kFinnishToEnglish, "The house is\r\nbig and old."},
      {"Talo on\n  iso ja punainen.", Direction::kFinnishToEnglish, "The house is\r\n  big and red."},
      {"Koira juoksee\npuistossa nopeasti.", Direction::kFinnishToEnglish, "The dog runs\r\nin the park"},
      {"Kissa istuu\n p\xC3\xB6yd\xC3\xA4ll\xC3\xA4 ja koira nukkuu.", Direction::kFinnishToEnglish,
       "The cat is sitting\r\n on the table"},
      {"The house is\n   big.", Direction::kEnglishToFinnish, "Talo on\r\n   iso."},
      {"The house is\nbig.", Direction::kEnglishToFinnish, "Talo on\r\niso."},
      {"Talo on iso.\nkissa on pieni.", Direction::kFinnishToEnglish, "The house is big.\r\nThe cat is small."},
      {"Otsikko\nTalo on iso.", Direction::kFinnishToEnglish, "\r\nThe house is big."},
      {"Talo on\n\niso.", Direction::kFinnishToEnglish, "\r\n\r\n"},
      {"- omenat\n- p\xC3\xA4\xC3\xA4ryn\xC3\xA4t", Direction::kFinnishToEnglish, "- Apples\r\n- Pears"},
      {"Otsikko\nTalo on iso.", Direction::kFinnishToEnglish, "Title\r\n"},
      // A mark glued to the first word ("\u2014talo") is no word of its own.
      {"\xE2\x80\x94talo on\niso.", Direction::kFinnishToEnglish, "\xE2\x80\x94The house is\r\nbig."},
      {"\xE2\x80\x94\xC3\x83\nj", Direction::kFinnishToEnglish, "\r\n"},
      // A tab opening the next line is its indentation: the sentence goes
      // on, with no capital.
      {"Talo on\n\tiso ja kissa on pieni.", Direction::kFinnishToEnglish, "\tbig and the cat"},
      {"Talo on\n \t iso.", Direction::kFinnishToEnglish, "\r\n \t big."},
      // A break whose words before it went comes before the translation,
      // with the next line's indentation (it was put at the end).
      {"Kissa. On\n  iso.", Direction::kEnglishToFinnish, "\r\n  "},
      // A blank ending a line and an indented sentence after it: the break
      // stays between the sentences.
      {"Talo. \n  Kissa.", Direction::kFinnishToEnglish, "House. \r\n  Cat."},
      {"Talo. \n  Kissa.", Direction::kEnglishToFinnish, "Talo. \r\n  Kissa."},
      // Nor after a line's opening tab alone (a line of a tab only).
      {"Talo\n\t\x08,\nkissa", Direction::kFinnishToEnglish, "\r\n\t\x08,"},
      // A line ending in an English preposition or article goes on before
      // a capital too: the name after it is the sentence's.
      {"I live in\nHelsinki.", Direction::kEnglishToFinnish, "Asun\r\nHelsingiss\xC3\xA4."},
      {"We flew to\nLondon yesterday.", Direction::kEnglishToFinnish, "Lensimme Lontooseen\r\neilen."},
      {"I waited for\nAnna at the station.", Direction::kEnglishToFinnish, "Annaa asemalla."},
      // From English the articles, which Finnish has no word for, are not
      // counted: the break came a word late ("s\xC3\xB6i ruoan ja\r\nnukkui.").
      {"The big dog\nate the food\nand slept.", Direction::kEnglishToFinnish,
       "Iso koira\r\ns\xC3\xB6i ruoan\r\nja nukkui."},
      // A line of a preposition alone keeps its indentation, and the
      // noun's line its word; a break and a run of blanks at one place.
      {"The cat\n on\n  the table", Direction::kEnglishToFinnish, "Kissa\r\n \r\n  p\xC3\xB6yd\xC3\xA4ll\xC3\xA4"},
      {"I saw  a\n  dog.", Direction::kEnglishToFinnish, "N\xC3\xA4in  \r\n  koiran."},
      // So does a first line of articles with a run of blanks among them:
      // the run goes before the break ("A  a\n  dog\n  here." put the run
      // after the dog and the dog's line lost its word).
      {"Look!  A\n  dog barks.", Direction::kEnglishToFinnish, "Katso!  \r\n  Koira haukkuu."},
      // A line break left over where the line goes on with another
      // sentence goes after the break placed last, not before that
      // sentence, whose blank became an indentation. (A mark glued to a
      // line's preposition goes with its noun, on the noun's line.)
      {">on\ncat\nis. Talo.", Direction::kEnglishToFinnish, "\r\n>kissalla\r\non. Talo."},
      // A quote set apart is no word to count: the break goes after the
      // word as far in, and a closing quote stays on its word's line (the
      // break came a word late, "H\xC3\xA4n sanoi \" ei \"\r\nja meni").
      {"She said \" no \" and\nwent home.", Direction::kEnglishToFinnish, "H\xC3\xA4n sanoi \" ei \" ja\r\nmeni kotiin."},
      {"H\xC3\xA4n sanoi \" kyll\xC3\xA4 \" ja\nl\xC3\xA4hti kotiin.", Direction::kFinnishToEnglish, "He said \" yes \" and\r\nwent home."},
      {"Kyltiss\xC3\xA4 lukee \" seis \" t\xC3\xA4ss\xC3\xA4\nja nyt.", Direction::kFinnishToEnglish, "\" stop \""},
      {"\" '\xC3\xA2}\xC2\xA9 wi\n et*\xE2\x80\x98\xE2\x80\x9D\xE2\x80\x9C  \" '\xE2\x80\x9Dte\xE2\x80\xA6", Direction::kFinnishToEnglish,
       " wi\r\n et*"},
  };
  for (const auto& c : cases) {
    const std::string out = TranslateLines(c.text, c.direction);
    EXPECT_NE(out.find(c.want), std::string::npos) << c.text << " gives " << cp1252::EscapeControls(out);
  }
}

// Every line opens with the blanks and tabs it was typed with, before a
// dash, a quote, an address or marks alone; none is invented.
TEST_F(AsTyped, EachLineKeepsItsIndentation) {
  using namespace std::string_view_literals;
  const struct {
    std::string_view text;
    std::string_view opens;  // how the translation opens, in both directions
  } cases[] = {
      {"  \xE2\x80\x94talo on iso."sv, "  \xE2\x80\x94"sv},
      {"  \"' \""sv, "  \"' \""sv},
      {"\".x"sv, "\""sv},
      {"talo\n  www.example.com on uusi"sv, "\r\n  "sv},
      {" \x01 \"  '\xC2\xA7 "sv, " \x01 \"  '\xC2\xA7 "sv},
      // A line break goes at no blank the release takes away before a held
      // character; a quote opening a line leaves no blank in its place.
      {"\xC2\xBA\xE2\x80\x93ssa* On\n  iso\xC3\xBF\xC3\xBF\xC3\xBF\x04\xC5\x93\xE2\x80\xA1" "aossT"sv, "\r\n  "sv},
      {"\" '\xE2\x80\x9Dte\xE2\x80\x9D \xE2\x80\x98\xE2\x80\x9D\xE2\x80\x9C  \x1B"sv, "\" '"sv},
      // The word before a held character went: the indentation stays.
      {" The\0house is big."sv, " "sv},
      // A line break is put at no blank before a tab of the sentence.
      {".\xE2\x80\x94\xCB\xBFle\0\0\0\0ca\0\0\0Talo\0\0\0\x14\xE2\x80\x94-\xE2\x80\x93\xE2\x80\xA6\0\":'\0\0\xE2\x82\xAC\t"
       "\0\0\0\0\0\0\0f\no 0iso. "sv,
       "\r\n"sv},
      // The ending of the abessive alone is a word, not an ending without
      // its stem ("tta" was lost and the line opened with the tab).
      {"tta\t\tx"sv, "Tta\t\t"sv},
      // A run of blanks after the first word stays after a word, not after
      // the opening tab ("\teles  gipn" gave "\t  Eles gipn").
      {"\teles  gipn) sao"sv, "\tEles"sv},
      // A comma typed before a quote opening the text stays before it: a
      // word of marks alone lost its comma, and the text opened with the
      // blank after the quote.
      {",\xE2\x80\x9C s"sv, ",\xE2\x80\x9C s"sv},
      {",\xE2\x80\x9C %s\x04)%\0a"sv, ",\xE2\x80\x9C %s"sv},
      // (Once: a mark the separator opens with already is not written again,
      // "; \"b\" ;;" gave ";; \"b\" ;;".)
      {"; \"b\" ;;"sv, "; \"b\" ;;"sv},
      // A correction row that writes a blank before its word writes none
      // opening the text ("Tvo x" gave " TVO x").
      {"Tvo \x10\x10\x10\n \x0B\0\xC2\xA6\xC3\xA2."sv, "T"sv},
      // A run of quotes alone after the indentation keeps the blank before
      // it: the run takes the blank after it away, not the line's.
      {" \xC2\xAB\xC2\xAB\xC2\xAB \xC2\xAB\xC2\xAB+a+a \xC2\xAB\xC2\xAB \xC2\xAB\xC2\xAB+a+a"sv, " \xC2\xAB\xC2\xAB\xC2\xAB \xC2\xAB"sv},
  };
  for (const auto& c : cases) {
    for (Direction direction : {Direction::kFinnishToEnglish, Direction::kEnglishToFinnish}) {
      std::string out = TranslateLines(std::string(c.text), direction);
      // (A line break to find: the line after it, which opens with no tab.)
      if (c.opens.starts_with("\r\n")) out = out.substr(std::min(out.find("\r\n"), out.size()));
      EXPECT_TRUE(out.starts_with(c.opens)) << cp1252::EscapeControls(std::string(c.text)) << " gives "
                                            << cp1252::EscapeControls(out);
      if (c.opens.starts_with("\r\n")) EXPECT_NE(out.substr(2, 1), "\t") << cp1252::EscapeControls(out);
    }
  }
}

// The blanks and tabs that open each line of `text` (lines end in CR LF);
// a line of blanks only opens with none, as it is layout whatever its
// length.
std::vector<std::string> LineOpenings(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at <= text.size();) {
    std::size_t end = std::min(text.find("\r\n", at), text.size());
    std::size_t k = at;
    while (k < end && (text[k] == ' ' || text[k] == '\t')) ++k;
    lines.push_back(k == end ? std::string() : text.substr(at, k - at));
    at = end + 2;
  }
  return lines;
}

// The runs between blanks and tabs of `line`, and those of them that hold
// a letter or a digit.
std::pair<std::size_t, std::size_t> TokensAndWords(std::string_view line) {
  std::size_t tokens = 0, words = 0;
  bool in_token = false, word = false;
  for (const char c : line) {
    if (c == ' ' || c == '\t') {
      in_token = word = false;
      continue;
    }
    tokens += in_token ? 0 : 1;
    in_token = true;
    if (!word && cp1252::IsWordByte(static_cast<unsigned char>(c))) {
      ++words;
      word = true;
    }
  }
  return {tokens, words};
}

// The lines of `text` (lines end in CR LF).
std::vector<std::string_view> LinesOf(const std::string& text) {
  std::vector<std::string_view> lines;
  for (std::size_t at = 0; at <= text.size();) {
    const std::size_t end = std::min(text.find("\r\n", at), text.size());
    lines.push_back(std::string_view(text).substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

// The line ends a sentence (a full stop, a question or an exclamation mark
// last) or a paragraph (blanks only).
bool EndsSentence(std::string_view line) {
  const std::size_t last = line.find_last_not_of(" \t");
  return last == std::string_view::npos || std::string_view(".!?").find(line[last]) != std::string_view::npos;
}

// The translation `out` of the typed lines [first, last) has fewer tokens
// than those lines of `typed` that hold words, each line of it one token
// at most (both with CR LF): no placement can give every line a word.
bool FewerWordsThanLines(const std::string& typed, const std::string& out, std::size_t first = 0,
                         std::size_t last = std::string::npos) {
  const std::vector<std::string_view> typed_lines = LinesOf(typed), out_lines = LinesOf(out);
  std::size_t lines_with_words = 0, tokens = 0;
  for (std::size_t k = first; k < last && k < typed_lines.size() && k < out_lines.size(); ++k) {
    lines_with_words += TokensAndWords(typed_lines[k]).second > 0 ? 1 : 0;
    const std::size_t n = TokensAndWords(out_lines[k]).first;
    if (n > 1) return false;
    tokens += n;
  }
  return tokens < lines_with_words;
}

// So for the lines of the sentence that line `k` stands in, as far as the
// lines show it: from the line after one that ends a sentence to the next
// that ends one.
bool FewerWordsThanLinesOfSentence(const std::string& typed, const std::string& out, std::size_t k) {
  const std::vector<std::string_view> typed_lines = LinesOf(typed);
  std::size_t first = k, last = k;
  while (first > 0 && !EndsSentence(typed_lines[first - 1])) --first;
  while (last + 1 < typed_lines.size() && !EndsSentence(typed_lines[last])) ++last;
  return FewerWordsThanLines(typed, out, first, last + 1);
}

// Each line of `out` opens as the line of `typed` (both with CR LF) did:
// a line of English words that Finnish says as endings has no word of its
// own in Finnish, and keeps its indentation as a line of those blanks only;
// so does a line of English articles alone in a Finnish text in English,
// and a line of one word typed twice across a line break, which the rules
// keep once.
void ExpectLineOpenings(const std::string& out, const std::string& typed, Direction direction) {
  const std::vector<std::string> want = LineOpenings(typed);
  const std::vector<std::string> have = LineOpenings(out);
  ASSERT_EQ(have.size(), want.size()) << cp1252::EscapeControls(typed) << " gives " << cp1252::EscapeControls(out);
  std::vector<std::string_view> typed_lines;
  for (std::size_t at = 0; at <= typed.size();) {
    const std::size_t end = std::min(typed.find("\r\n", at), typed.size());
    typed_lines.push_back(std::string_view(typed).substr(at, end - at));
    at = end + 2;
  }
  const bool from_finnish = direction == Direction::kFinnishToEnglish;
  const bool short_translation = FewerWordsThanLines(typed, out);
  for (std::size_t k = 0, out_at = 0; k < want.size(); ++k) {
    const std::size_t out_end = std::min(out.find("\r\n", out_at), out.size());
    const std::string line = out.substr(out_at, out_end - out_at);
    // (So does a line of one word typed twice across a line break, which
    // the rules keep once.)
    const bool ending_line =
        (english::EnglishEndingWordsOnly(typed_lines[k], from_finnish) ||
         english::WordTypedTwiceAcrossBreak(k > 0 ? typed_lines[k - 1] : std::string_view(), typed_lines[k],
                                            k + 1 < typed_lines.size() ? typed_lines[k + 1] : std::string_view(),
                                            from_finnish)) &&
        line.starts_with(typed_lines[k].substr(0, want[k].size())) &&
        line.find_first_not_of(" \t", want[k].size()) == std::string::npos;
    // (So does a line of a translation with fewer words than the lines
    // of the text, or of its sentence, that hold words, each of its words
    // on a line of its own: " was\n  sat" is " \n  Istuttiin".)
    const bool left_without_word = (short_translation || FewerWordsThanLinesOfSentence(typed, out, k)) &&
                                   !typed_lines[k].empty() &&
                                   line.starts_with(typed_lines[k].substr(0, want[k].size())) &&
                                   line.find_first_not_of(" \t", want[k].size()) == std::string::npos;
    EXPECT_TRUE(have[k] == want[k] || ending_line || left_without_word)
        << "line " << k + 1 << ": " << cp1252::EscapeControls(typed) << " gives " << cp1252::EscapeControls(out);
    out_at = out_end + 2;
  }
}

// A tab ends a table's cell: the word before it stays in its cell, whatever
// the rules would drop there (an English article, a preposition whose noun
// stands after the tab), so that a line opens as typed; and a wrapped
// sentence keeps a word on each of its lines while its translation has one
// for each (a preposition that became an ending took the last line's words).
TEST_F(AsTyped, EveryCellAndLineKeepsItsFirstWords) {
  using namespace std::string_view_literals;
  const struct {
    std::string_view text;
    Direction direction;
    std::string_view gives;
  } cells[] = {
      {"The cat\tThe dog", Direction::kEnglishToFinnish, "Kissa\tkoira"},
      {"A\tL", Direction::kEnglishToFinnish, "A\tL"},
      {"Talossa\tkissa", Direction::kFinnishToEnglish, "In the house\tcat"},
      // Blanks between two tabs are kept with them.
      {"Matti\t \t30", Direction::kFinnishToEnglish, "Matti\t \t30"},
      {"The cat\t  \tThe dog", Direction::kEnglishToFinnish, "Kissa\t  \tkoira"},
      // A blank after a tab stays after it, not before it as a run of its own.
      {"Talo\t~\t iso.", Direction::kFinnishToEnglish, "The house\t~\t big."},
      // No word moves across a tab: a noun after a prepositional phrase
      // ("In\tI" gave "\tI in"), a pronoun put next to its verb ("I\"\tDo"
      // gave "\t\" min\xC3\xA4 Teen").
      {"In\tI an", Direction::kFinnishToEnglish, "In\tI a"},
      {"I\"\tyou", Direction::kEnglishToFinnish, "Min\xC3\xA4\"\tsinua"},
      {"I\"\tDo", Direction::kEnglishToFinnish, "Min\xC3\xA4\"\tTee"},
      // A pronoun goes next to its verb, the tab after it, and the verb
      // agrees ("We will\tgo." gave "\tMe menemme."); "will" across the tab
      // is still the future ("They will\tcome." gave "He\ttulivat.").
      {"We will\tgo.", Direction::kEnglishToFinnish, "Me\tmenemme."},
      {"We\twill go.", Direction::kEnglishToFinnish, "Me\tmenemme."},
      {"They will\tcome.", Direction::kEnglishToFinnish, "He\ttulevat."},
      // So after a noun: "will" gets no word, and the verb agrees with a
      // plural across the tab ("The dogs will\tcome." gave "Koirat
      // will\ttulee.", "The dogs\tplay." "Koirat\tleikkii.").
      {"The dogs will\tcome.", Direction::kEnglishToFinnish, "Koirat\ttulevat."},
      {"The dogs\tplay.", Direction::kEnglishToFinnish, "Koirat\tleikkiv\xC3\xA4t."},
      // So does a past ("The dogs\tplayed." gave "Koirat\tleikitty.", the
      // passive participle); a singular stays singular.
      {"The dogs\tplayed.", Direction::kEnglishToFinnish, "Koirat\tleikkiv\xC3\xA4t."},
      {"The dogs\tran home.", Direction::kEnglishToFinnish, "Koirat\tjuoksivat kotiin."},
      {"The dog\tplayed.", Direction::kEnglishToFinnish, "Koira\tleikki."},
      {"My friends will\tbuy a car.", Direction::kEnglishToFinnish, "Yst\xC3\xA4v\xC3\xA4ni\tostavat auton."},
      // A doubled word kept once leaves no empty slot read as a preposition
      // ("The dog dog barks." gave "Koirass\xC3\xA4 kaarnoiss\xC3\xA4.").
      {"The dog dog barks.", Direction::kEnglishToFinnish, "Koira haukkuu."},
      // A tab is no part of a name: joined to the name after it, the two
      // went before the phrase of the cell before ("IiIn\tI" gave "\tI in").
      {"Talossa\tMatti", Direction::kFinnishToEnglish, "In the house\tMatti"},
      // The tabs opening a sentence are its layout: the sentence is read
      // from its first word, as a question too ("\tDo you have a dog?" gave
      // "\tTee sinulla on koira?").
      {"\tDo you have a dog?", Direction::kEnglishToFinnish, "\tOnko sinulla koira?"},
      {"Name:\tDo you have a dog?", Direction::kEnglishToFinnish, "Nimi:\tOnko sinulla koira?"},
      {"\t \tWhere do you live?", Direction::kEnglishToFinnish, "\t \tMiss\xC3\xA4 asut?"},
      {"\tOnko sinulla koira?", Direction::kFinnishToEnglish, "\tDo you have a dog?"},
      // A held character opening the translation after the line's tab
      // takes no blank of the engine's with it ("\t \x01").
      {"\tThe\x01\0\x00" "4y big"sv, Direction::kEnglishToFinnish, "\t\x01\0\x00" "4y iso"sv},
      // What there is none of opens its clause within its cell: no word
      // crosses the tab ("Maitoa\tx ei ole", "\tei ole").
      {"There is no milk\tx", Direction::kEnglishToFinnish, "Maitoa ei ole\tx"},
      {"there is no\t", Direction::kEnglishToFinnish, "Ei ole\t"},
      // An unknown word read as an English past with no Finnish paradigm
      // stays as typed ("Memd\tx" gave "\tX", the cell's word lost).
      {"Memd\tx", Direction::kEnglishToFinnish, "Memd\tx"},
      {"Memd\tThe cat", Direction::kEnglishToFinnish, "Memd\tkissa"},
      // Nor one read as a past by its "-d" ("it was dogd" gave "Se oli na").
      {"it was dogd", Direction::kEnglishToFinnish, "Se oli dogd"},
      // An English preposition the user typed last in a Finnish text stays:
      // the clean-up of a preposition the rules left last passes it over
      // ("h\n with" gave "H \n ", the line's word lost).
      {"Talo on iso with", Direction::kFinnishToEnglish, "The house is big with"},
      {"h\n with", Direction::kFinnishToEnglish, "H\r\n with"},
      {"h to", Direction::kFinnishToEnglish, "H to"},
      // So does an "into" the reading of a word takes for "to" ("h into"
      // gave "H").
      {"h into", Direction::kFinnishToEnglish, "H to"},
      // A "ja" typed last is the user's word ("Maito ja" gave "Milk").
      {"Maito ja", Direction::kFinnishToEnglish, "Milk and"},
      // The mark left of a preposition that became an ending stays in the
      // word's place, opening its line: the break went after it, and the
      // last line lost its word ("X ,\n talo\n ").
      {"x\n in,\n house", Direction::kEnglishToFinnish, "X\r\n ,\r\n talo"},
      // A negation stays in its cell, the verb in the next: "en\tio oon"
      // gave "\tIo do not am", the tab opening the line.
      {"en\tsy\xC3\xB6 lihaa", Direction::kFinnishToEnglish, "I do not\teat meat"},
  };
  for (const auto& c : cells) {
    EXPECT_EQ(TranslateLines(std::string(c.text), c.direction), c.gives) << cp1252::EscapeControls(std::string(c.text));
  }
  const std::string_view layouts[] = {
      // A tab is no name: "of" before it made no genitive of it, which
      // moved the tab to the line's opening.
      "A\tL\n\x19of\t2ss"sv,
      " of\tst"sv, "a\tb\tc"sv, "in\tcat"sv, "will\tgo"sv, "at\tThe doZ"sv, "at\t\xC3\x8B" "aT"sv,
      "x\0On\n  \xC3\xA9osOn\n  \xC3\xA9ossT"sv,
      "Tamo on\n \t iso, on\n \t io,\"on\n \t iso"sv,
      // A tab after a mark that opens the line is no indentation: the break
      // of a line whose preposition went stays after it ("]\ton\n Kissa"
      // gave "] \n \tKissalla", the next line opened with the tab).
      "]\ton\n Kissa"sv, "\"\tin\n the house"sv,
      // "as" is an ending too, the essive's: a line of it alone keeps its
      // indentation as blanks only (" as\n\ton\0x." gives " \n\t\0X.").
      " as\n\ton\0x."sv, " as\n  big\n  house"sv, " as\n  a\n  cat\nx"sv,
      // A blank between two tabs is the user's, not the engine's own.
      "\t \tx"sv, "\t\t\t a"sv, "Talo on iso.\n\t \tKissa on pieni."sv, "To#on\n \t \t iso."sv,
      "To#on\n \t~\t iso."sv, "Talo. on\n \t\xE2\x80\x98\t  lo. TTalo"sv,
      // The subject English puts in goes after the tab that opens the line.
      "\ton iso."sv, "Talo.\n\t \tSataa."sv,
      // A subject pronoun after a tab is no "you" of a question.
      "\0\n \t i"sv,
      // A line of a preposition alone, whose translation is an ending of
      // the next line's noun, is the line left without a word: it had no
      // indentation to lose.
      "Talo on\non\n \t i"sv, "The cat\non\n  the table"sv, "The cat sleeps\non\n  the sofa."sv,
      "Hi.\non\n  the table"sv, "Tah\non\n  the table\n  tea"sv, "x On\n   On\n\xC3\x96zx"sv,
      // An indented one keeps its indentation, blanks only, and the noun's
      // line its word ("The house is\n on\n  the hill." lost the hill's
      // line).
      "The house is\n on\n  the hill."sv, "The house  is\n on\n  the hill."sv,
      // (A mark glued to the preposition goes with the noun: " .on\n  the
      // hill" is " \n  .m\xC3\xA4ell\xC3\xA4".)
      "The house is\n .on\n  the hill."sv, "Theon hous\n .on\n  the jill.\n on\n)on\t"sv, " on\non\t"sv, "Tal on\n on\non"sv,
      // A word between a run of blanks and a line break that has no word of
      // its own in the translation: the break goes with the run ("I saw  a\n
      // dog." put the dog's line break after the dog).
      "I saw  a\n  dog."sv, "x  a\nacar.. ca33"sv, "tao)l   a\n o."sv,
      // A run of blanks leaves the line breaks after it their places: put
      // late by the words, it took the next break along, and the dog's line
      // lost its word ("I saw  a\n  dog\nhere" put "koiran" on the first line).
      "I saw  a\n  dog\nhere"sv, "I sat by r  a\n  dog\nhere"sv,
      // (Nor does a second run pass on into the breaks' places where the
      // first took its place.)
      "I saw  a  a\n  dog\n  here."sv, "x  a  a\n  dog\n  her sanoe."sv,
      // (Also where the run went further on, before a held character.)
      "I saw  a\n  dog\0\0\0\xC3\x93.\n\0w  a\x01\0F\n  dog."sv,
      // (Only one break goes with a run: a code held whole is no word
      // counted, and "I \xFF a1a  a\n b\nx" put both breaks after the run,
      // b's line without its word.)
      "I \xC3\xBF a1a  a\n b\nx\nu"sv,
      ">on\ncat\nis. Talo."sv, ">on\n\xC3\x81l\no. Talo.bl\0"sv, "I go\n-to\nschool. Yes."sv,
      // (A mark glued to the preposition makes it no other word: its line is
      // left without one, and the noun's line keeps its indentation, ">on\n
      // unde\nis." gave ">undella\n on.".)
      ">on\n unde\nis."sv, ">on\n t\nx"sv,
      // (A mark or a held character after it keeps the word as typed: its
      // line keeps it, "\tepn)s /o\na\n\tThe\xA4\xFF\xFF\xA4." put it on the
      // first line.)
      "\tepn)s /o\na\n\tThe\xC2\xA4\xC3\xBF\xC3\xBF\xC2\xA4."sv,
      // A translation with no place for its line break, whose first word
      // stood before it, keeps that word on its line (the break went
      // before it, and the held characters moved down two lines).
      "The house is\n \0\0\0\0on\n on\non\t"sv, "Tus\n \xC3\x91\xC3\x91\0o\0n\n on\non\t"sv,
      // A line break goes before a held character set apart from the word
      // before it too, with the blank the release takes away (left out of
      // the places, "n\0x\n\ton\0x" put both on the first line).
      "n\0x\n\ton\0x"sv, "\tn\0x\n\to\n\ton\0x\n\0\0" "1y b"sv, "n\0x\n  on\0x"sv,
      // A line opening with a tab, whose first word went before a held
      // character, takes no blank of the engine's after the tab ("a\n\ton\0x"
      // gave "\n\t \0X").
      "a\n\ton\0x"sv, "\ton\n\ton\0x"sv, "\ton\n\tThe\x01\0\x00" "4y big"sv,
      // A last line of a preposition alone: its break closes the
      // translation (it went before it, and the first line lost its
      // indentation).
      " is\non"sv, " is\n  on"sv,
      // A translation with fewer words than lines leaves a line without a
      // word, with its indentation: " was\n  sat" is " \n  Istuttiin".
      " was\n  sat"sv, " I\n  was\n   sat"sv, "Good\n  morning"sv,
      // So where other sentences stand before or after it ("I a\n aws \n
      // dog." is "Awsin\n koira.\n  ", two words for three lines).
      "Hi there.\nI a\n aws \n  dog."sv, "I a\n aws \n  dog.\nThe cat is big."sv,
      // Of a word typed twice across a line break the later copy stays:
      // the line break goes before it ("h\n h" gave "H\n ").
      "h\n h"sv, "t\n t"sv,
      // So where the later copy has a mark glued after it, which the rules
      // read apart from it ("ve?").
      "\t \tve\n\t \tve?RRRRRRRRRRRRRRRRRR+RRRRRRRRRRRR"sv,
      // Two words typed apart whose translations meet are both kept, each
      // on its line ("koira a-\n  dog\n a  a\n  dog" into Finnish gave
      // "Koira A-\n  \n   \n  Koira", the first dog lost).
      "koira a-\n  dog\n a  a\n  dog"sv,
      // Where both lines are indented, no translation has a word for both:
      // the line left without it keeps its indentation.
      " h\n h"sv, " cat\n cat"sv, "\t \tve\n\t \tve\n\t \tv"sv, "o\n\t \tve\n\t \tve?"sv, "\to\n\to\nx"sv, " \xC5\xB8\xC3\x9F a\n \xC5\xB8\xC3\x9F "sv,
      // A tab is no word after a sentence's first preposition, and a
      // preposition before a tab ends its cell: neither drops it (the line
      // opened with the tab).
      "on\non\t`"sv, "on\non\tis"sv,
      // Nor does the Finnish clean-up drop an English "on" left before one
      // ("on\non\t2").
      "on\non\t2"sv,
      // Nor an "of" before one after an absorbed word ("of\t2s/s" gave
      // "\t2s/s").
      "of\t2s/s"sv, "of\t2"sv,
      // (Nor where a mark glued after the preposition is left of it: "in,".)
      "Talo on\n\no\xC2\xA2\xC2\xA2 \xC2\xA2\xC2\xA2\xE2\x80\xA6\no\xC3\x8En\n \t in,\n \t i"sv,
      // A line of an English article alone in a Finnish text, which the
      // reading of Finnish drops, is the line left without a word, with its
      // indentation (" a\nr" gave "\nR").
      " a\nr"sv, "o\n the"sv, " the\nr"sv, "Talo\n  a\niso"sv,
      // An article with a mark typed after it is the user's word, mark and
      // all: its line keeps it, and its indentation.
      "x\n a?\n dog"sv, " a'\nkissa"sv, "Talo\n  the,\niso"sv,
      // A short unknown word of marks and an "n" is no genitive of the
      // marks, glued to the next line's noun (" .[n" left its line blank).
      "The\n .[n\n  the hill."sv,
      // Nor does it drop an English preposition before a tab as Finnish
      // would make an ending of it ("in\tI a u o" gave "\tI u o").
      "in\tI a u o"sv, "IiIn\tI ,an"sv,
      // (A first line of articles and a run of blanks, after another
      // sentence on the line.)
      "I saw !A  a\n  dog\n  here."sv,
      // A quote the English clean-up takes out at the sentence's opening
      // takes the blank after it along: the line opened with it, an
      // indentation never typed.
      ",\xE2\x80\x9C s\x04)1\xE2\x80\x9C a"sv,
      // A line of articles with a run of blanks among them is a line of
      // ending words too: its break goes with the next one, and the next
      // line keeps its word (" a  a" took the dog).
      "The cat\n a  a\n  dog"sv, "x  a  a\n  dog\n a  a\n  dog\n 2 he"sv,
      // A preposition before a tab whose slot took the word after it stays
      // ("on\t2n" lost its "on", and the line opened with the tab).
      "on\non\t2n\non\t2"sv,
      // A quote alone that the line break left opening a line, put back
      // before the break, leaves the run of blanks after it there too: it
      // became the next line's indentation ("s\no\xC3\xB4 \"  \xC3\xBF\xC3\xBFn" into
      // Finnish gave "S O\xC3\xB4 \"\n \xC3\xBF\xC3\xBFn").
      "s\no\xC3\xB4 \"  \xC3\xBF\xC3\xBFn  ' \xE2\x80\x9C\"\xE2\x80\x9D"sv,
      // A line of a "ja" typed last keeps it ("x\n ja" gave "X\n ").
      "x\n ja"sv,
      // A last line of such words and the sentence's stop, which another
      // sentence goes on, keeps the stop before that sentence: the break
      // went after the break before, and that line lost its word.
      "x\n the.s\n the.\0y"sv, "The cat\non. Talo."sv,
      // A stop typed opening a line, before an article the reading of
      // Finnish drops, stays ("x\n . the\nx" left the line blank).
      "x\n . the\nx"sv,
      // A last line whose word joined the line before's, with another
      // sentence after it: the line before keeps its word, the last line
      // the stop ("x\n unde\ns the.\0y" into English gave "X\n \nundes.\0Y").
      "x\n unde\ns the.\0y"sv, "x\n unde\ns the. Talo"sv,
      // (So where a line with no indentation joined the word of the line
      // before it too: its break goes before the stop, ahead of the last
      // line's, "x\n unde\ns\n the.\0y" left the line of "unde" blank.)
      "x\n unde\ns\n the.\0y"sv, "x\n unde\ns \n the. Talo"sv,
      // "Oy" opening a sentence is no company's "Oy" to drop (" oy" gave "").
      " oy"sv,
      // A translation with no place for the break of an indented first
      // line, whose words went, leaves the next line without a word where
      // that has no indentation to lose (" is on\nt" gave " \nT").
      " is on\nt"sv, " i\ni"sv, " .the\nr"sv, " >on\nl"sv, " is\non\t"sv,
      // A line of an "into" typed last keeps its word ("h\n into" gave "H\n ").
      "h\n into"sv,
      // A word the dictionary left untranslated, read as a past by its "-d",
      // is no verb to conjugate: its endings cut it away ("Imm\n  dogd\n x"
      // lost its line's word).
      "Imm\n  dogd\n \xE2\x9B\x90 dogmm"sv,
      // Nor is an unknown word shorter than the cut of the paradigm row read
      // for it lost after a noun read as its genitive ("I saw a cat x." gave
      // "N\xC3\xA4in kissan.", and the last line lost its word).
      "I saw  a  a\n  dog\nx\n  ere."sv,
      // A control character glued to a word stands apart from it: "on" is
      // the word typed twice across the break after "The\0\0\0on", and its
      // second line is left without it.
      "The\0\0\0on\n on\nop\t\nTus"sv, "Talo\0on\n on\nop"sv,
      // A first line opening with tabs is indented too: where its word
      // joined the next line's, that line is the one left without a word
      // ("\tGe\ns the." gave "\t\nGes.", the first line's tab alone).
      "\tGe\ns the."sv, "\t \tGe\ns the."sv,
      // A quote put back before a held character set apart from the word
      // before it goes before the blank the release takes away there: after
      // it, it kept that blank, which opened the line.
      "a x\ni .\xC2\xBBy|\xC2\xBB\xC2\xBB"sv,
      // Quotes glued to a word, which the rules set apart, are no place for
      // a line break: put before them, the break went before the tab once
      // the quotes were glued back ("o\no)\"\"\t\"" gave "O o)\"\"\n\t\"").
      "o\no)\xE2\x80\x9C\xE2\x80\x9C\t\xE2\x80\x9C\xE2\x80\x9C\xE2\x80\x9C"sv,
      "on\no\xE2\x80\xBA)\xE2\x80\x9C\xE2\x80\x9C\xE2\x80\x9C\t\xE2\x80\x9C\xE2\x80\x9C"sv,
      // A last line of an article and the stop typed apart keeps the stop,
      // closing the text too ("x\n om\n the ." gave "X\n om.\n "; " oM\n
      // the ." left its first line blank).
      "x\n om\n the ."sv, "x\n om\n the."sv, " oM\n  the ."sv, " oM\n  the .\n on\non\t"sv,
      // So with a run of blanks before the stop ("x\n om\n them\n the  ."
      // gave "X\n om\n them.\n ", the stop on the line before).
      "x\n om\n them\n the  ."sv, "x\n the  ."sv,
      // A word ending in a mark before its "n" is no genitive: read as one,
      // it was glued to the next line's word, and the first line lost it.
      " l.[n\n l"sv,
      // Nor after a control character the engine holds ("\x1B"): "on" is
      // the word typed twice across the break after "s\0\0\x1Bon".
      "I s\0\0\x1Bon\n on\nonans\tx"sv, "Talo\x1Bon\n on\nop"sv,
      // A negation before a tab, its verb on the next line: the tab stays
      // in the line ("o\0\n  en\tio\noon" gave "  \tIo do not").
      "o\0\n  en\tio\noon"sv, "  en\tsy\xC3\xB6\nlihaa"sv,
      // A line of a preposition and a comma, the sentence ending there
      // before a line that opens one: the comma stays, with its line's
      // indentation ("x\n in,\n; \x01`house" gave "X \n \n; ").
      "x\n in,\n; \x01`house"sv, "x\n in,\n\x01`house"sv,
      // A line of a stop typed apart and a word the rules drop keeps the
      // stop ("The house is\n)\n . to " left the line blank).
      "The house is\n)\n . to "sv, "x\n . to"sv,
      // A run of blanks a word both hold would place late leaves the breaks
      // after it their places ("x  \xFF\xFFx of\n ff\n f" into Finnish put the
      // run after "X", and the last line lost its word).
      "x  \xC3\xBF\xC3\xBFx of\n ff\n f"sv, "x  dogx of\n ff\n f"sv,
      // A held character set apart is a word of the source as it is one
      // of the translation: counted in one and not the other, the break
      // after "i" went two tokens late, after the quotes, and took a blank
      // of the run after them into the next line's indentation.
      "\xC3\xA2 i\n e*\xE2\x80\x9D\xE2\x80\x9C  \" \xC2\xAB\xC2\xAB\xC2\xA9 \xE2\x80\xA6"sv,
      // An English article that stands for a word of the Finnish keeps its
      // place for a line break where the lines need it ("he\nna\nhe" is "The
      // na the": with no break after an article, "r" went two lines up).
      "he\nna\nhe\ne\n r"sv,
      // Held characters the rules glued to a word of a later line keep the
      // first line's place: the translation opens with them, and its line
      // breaks close it (" \0@n\n on\nin\t" is " \0@nin\t\n \n", it gave
      // " \n \n\0@nin\t", the first line blank).
      "house is\n \0@n\n on\nin\t"sv, "x is\n \0\0\0\0ois\n \0@n\n on\nin\t"sv,
      // A tab after a preposition is no word of its line ("\0\n n\n in\t"
      // gave "\0\n \n Nin\t", the first line's word on the line of the
      // preposition).
      "\0\n n\n in\t"sv,
      // Marks glued after a preposition that became an ending stay on its
      // line, each of them ("x\n in+," gave "X + ,\n ").
      "x\n in+,"sv, "x\n in+,\n house"sv,
  };
  for (const std::string_view text : layouts) {
    for (Direction direction : {Direction::kFinnishToEnglish, Direction::kEnglishToFinnish}) {
      std::string lines;
      for (const char c : text) lines += c == '\n' ? std::string("\r\n") : std::string(1, c);
      ExpectLineOpenings(TranslateLines(std::string(text), direction), lines, direction);
    }
  }
}

}  // namespace
}  // namespace parlento
