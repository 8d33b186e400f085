// Odd but ordinary input through the engine's entry on the real data, in
// both directions: the output keeps every number, code, address, symbol and
// character of another script that the input holds, as often as the input
// holds it (nothing lost, nothing injected twice), whatever the rules do to
// the words around them. And the cost grows with the text, not faster.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/cp1252.h"
#include "core/state.h"
#include "core/window.h"
#include "engine/procedures.h"
#include "engine/translate_api.h"
#include "tests/support/cpu_time.h"
#include "tests/support/real_data.h"

namespace parlento {
namespace {

using namespace std::string_view_literals;

struct Case {
  std::string_view text;                 // UTF-8 ("..."sv where it holds a NUL)
  std::vector<std::string_view> keeps;   // UTF-8 pieces the output holds as often as the text
  std::optional<Direction> only;         // the one direction the case holds in, if not both
};

std::size_t Count(std::string_view text, std::string_view piece) {
  std::size_t n = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size())) ++n;
  return n;
}

using RobustText = test_support::WithRealData;
using test_support::TranslateUtf8;

TEST_F(RobustText, KeepsWhatPassesThroughInBothDirections) {
  const Case cases[] = {
      {"Are you ok?!", {"?", "!"}},
      {"Wait...", {"..."}},
      {"Hmm... talo on iso.", {"..."}},
      {"...!?;:", {"...", "!", "?", ";", ":"}},
      // A one-word Finnish sentence keeps its own stop ("Hei!" gives "Hi!").
      {"Hei! Mit\xC3\xA4? Kyll\xC3\xA4. Ei.", {"!", "?", "."}, Direction::kFinnishToEnglish},
      {"Yes.", {"."}, Direction::kEnglishToFinnish},
      {"Talo on iso. ?", {"?"}},
      {"Are you ok?!\nThe house is big. ?????", {"?????"}},
      {"\xC3\xBF Talo on iso.", {"\xC3\xBF"}},
      {"Talo \xC3\xBF on iso.", {"\xC3\xBF"}},
      {"Talo on a@@b.", {"a@@b"}},
      {"Talo @@ on iso.", {"@@"}},
      {"In 1999, 2000 and 2001.", {"1999,", "2000", "2001"}},
      {"Numbers 4, 5 and 6.", {"4,", "5", "6"}},
      {"B10 B11 B12", {"B10", "B11", "B12"}},
      {"Version 2.0 of 3.14159.", {"2.0", "3.14159"}},
      {"Kello on 10.30.", {"10", "30"}},
      {"Go to https://www.example.com/path/page.html?a=1 now.", {"https://www.example.com/path/page.html?a=1"}},
      {"See example.com and anna@example.com today.", {"example.com", "anna@example.com"}},
      {"Open report.pdf now.", {"report.pdf"}},
      {"talo\tkissa", {"\t"}},
      {"[", {"["}},
      {"5 * 3 and 2^3.", {"*", "^", "5", "3"}},
      {"Kissa on pieni. \xD0\x9A\xD0\xBE\xD1\x88\xD0\xBA\xD0\xB0.", {"\xD0\x9A\xD0\xBE\xD1\x88\xD0\xBA\xD0\xB0"}},
      {"Talo \xE4\xB8\xAD \xF0\x9F\x98\x80 on iso.", {"\xE4\xB8\xAD", "\xF0\x9F\x98\x80"}},
      {"rago\xC3\xBBt", {"\xC3\xBB"}},
      // A numeral inside an "of" phrase before the verb ("12 euron hinta").
      {"The price of 12 euros is fine.", {"12"}},
      {"I bought 3 bags of 2.5 kg.", {"3 ", "2.5", "kg"}},
      // What is no word takes no Finnish ending ("www.example.comin").
      {"Go to www.example.com today.", {"www.example.com "}},
      {"Send a message to john.smith@example.com today.", {"john.smith@example.com "}},
      {"Go to 100% now.", {"100"}},
      {"I went to \xF0\x9F\x98\x80 today.", {"\xF0\x9F\x98\x80 "}},
      // Quotes and loose apostrophes opening a sentence stay in front of it,
      // and the words after them come through.
      {"\" ' x.com is big.", {"\"", "'", ".com"}},  // "X.com": the first letter a capital
      {"\"The house is big.", {"\""}},
      {"I see. \"Talo on iso.", {"\""}},
      {"\"Hei\" sanoi h\xC3\xA4n.", {"\""}, Direction::kFinnishToEnglish},
      {"\"Hello\" he said.", {"\""}, Direction::kEnglishToFinnish},
      {"' \xF0\x9F\x98\x80 is big.", {"'", "\xF0\x9F\x98\x80"}},
      // A Finnish word in single quotes keeps its closing one.
      {"Se on 'lainattu' t\xC3\xA4ss\xC3\xA4.", {"'"}, Direction::kFinnishToEnglish},
      // Sums of money, telephone numbers, dates and units as typed.
      {"It costs $12.50 (about \xE2\x82\xAC" "15).", {"$12.50", "\xE2\x82\xAC" "15"}},
      {"Se maksaa 12.50 \xE2\x82\xAC.", {"12.50 \xE2\x82\xAC"}},
      {"+44 20 7946 0958", {"+44 20 7946 0958"}},
      {"The date 12/24/2023 and 100 km/h.", {"12/24/2023", "100 km/h"}},
      {"The temperature is -5 \xC2\xB0" "C today.", {"-5 \xC2\xB0" "C "}},
      {"Talo ja/tai kissa.", {"/"}},
      // An en dash between numbers stays one ("10-12" took a hyphen), and
      // the stop that closes a date stays before a small letter.
      {"It was open 10\xE2\x80\x93" "12 every day.", {"10\xE2\x80\x93" "12"}},
      {"Tapaaminen on ma 12.3. klo 10.", {"12.3. "}, Direction::kFinnishToEnglish},
      {"Katso s. 5", {"s. 5"}},
      // An ordinal keeps its stop before a small letter.
      {"H\xC3\xA4n tuli 5. kerran.", {"5. "}, Direction::kFinnishToEnglish},
      // Marks the English corrections would have mended as the rules' own:
      // a doubled hyphen, a dash of three.
      {"xo--yo", {"o--yo"}, Direction::kFinnishToEnglish},
      {"---", {"---"}},
      // A dash beside another mark stays a dash.
      {"The dog ran \xE2\x80\x93=home.", {"\xE2\x80\x93="}},
      // A backslash mark inside a pair of words joined into one slot.
      {"Talo and\\or kissa.", {"\\or "}, Direction::kFinnishToEnglish},
      // Abbreviations keep their stops.
      {"Esim. talo, auto jne. ovat isoja.", {"Esim. ", "jne. "}, Direction::kFinnishToEnglish},
      {"I like pears etc. and apples, e.g. the red ones.", {"etc. ", "e.g. "}, Direction::kEnglishToFinnish},
      {"Dr. Jones met Mrs. Brown.", {"Dr. Jones", "Brown"}, Direction::kEnglishToFinnish},
      // A dotted abbreviation of capitals keeps its stops, first letter
      // too, and takes no ending.
      {"He was born in 5 B.C.", {"B.C."}, Direction::kEnglishToFinnish},
      {"The U.S. is big.", {"U.S. "}, Direction::kEnglishToFinnish},
      {"Tom, Mary and John played tag.", {"Tom, Mary"}, Direction::kEnglishToFinnish},
      // Brackets: an opening one at the start, a closing one before a mark,
      // a comma after one, a list mark.
      {"(Talo on iso.)", {"(", ")"}, Direction::kFinnishToEnglish},
      {"(The house is big.)", {"(", ")"}, Direction::kEnglishToFinnish},
      {"Kissa (iso), koira.", {"(", "),"}, Direction::kFinnishToEnglish},
      {"The cat (big), the dog.", {"(", "),"}, Direction::kEnglishToFinnish},
      {"Katso kohta a) ja b).", {"a)", "b)"}, Direction::kFinnishToEnglish},
      // A mark between two words the rules join into one slot stays.
      {"Talo, ja kissa.", {","}, Direction::kFinnishToEnglish},
      {"Katso kissa) ja koira.", {")"}, Direction::kFinnishToEnglish},
      {"See (cat) and dog.", {"(", ")"}, Direction::kEnglishToFinnish},
      // An untranslatable word after a number and a preposition, and a
      // number of one digit after a postposition's preposition.
      {"I met him at 5 p.m. today.", {"5", "p.m. "}, Direction::kEnglishToFinnish},
      {"I came with 3.", {"3"}, Direction::kEnglishToFinnish},
      // A number's ending follows a colon: "3:ssa", never "3ssa".
      {"I live in 3.", {"3s"}, Direction::kEnglishToFinnish},
      // A backslash token opening a sentence keeps its slot.
      {"\\lo xyz. The cat. \\lo the dog.", {"\\lo ", "xyz"}},
      // A word of one mark keeps its slot; the word after it comes through.
      {" \xE2\x80\x94 - xyz \x01", {"yz", "\x01"}},
      // An article that ends the text takes no word of an earlier sentence.
      {"The big cat sat.\na", {"Iso", "iso"}, Direction::kEnglishToFinnish},
      {"See a) and b).", {"a)", "b)"}, Direction::kEnglishToFinnish},
      // Control characters that look like the engine's own held form of a
      // letter come out as typed, not as the letter.
      {"T \xC2\x8F\x16\x1F\xC2\x9D ok", {"\xC2\x8F\x16\x1F\xC2\x9D"}},
      // A colon ends its sentence as a colon.
      {"H\xC3\xA4n sanoi: \"Tule t\xC3\xA4nne!\"", {":", "\"", "!"}, Direction::kFinnishToEnglish},
      {"He said: \"Come here!\"", {":", "\"", "!"}, Direction::kEnglishToFinnish},
      // A mark before or after a closing quote stays with it.
      {"\"Talo on iso\", h\xC3\xA4n sanoi.", {"\"", ","}},
      {"\"Talo on iso.\" H\xC3\xA4n sanoi.", {"\"", "."}, Direction::kFinnishToEnglish},
      {"\"The house is big.\" He said.", {"\"", "."}, Direction::kEnglishToFinnish},
      {"\"The house is big,\" he said.", {"\"", ","}},
      {"I live in \xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82.", {"\xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82."}},
      // A dash between blanks is a mark of its own: neither dropped nor a
      // sentence end; a line of dialogue keeps the dash that opens it.
      {"It is \xE2\x80\x93 or was \xE2\x80\x94 big.", {"\xE2\x80\x93 ", "\xE2\x80\x94 "}},
      {"\xE2\x80\x93 Tule t\xC3\xA4nne! \xE2\x80\x93 Miksi?", {"\xE2\x80\x93 ", "!", "?"}, Direction::kFinnishToEnglish},
      // A sentence's mark inside its closing bracket stays inside, and the
      // sentence after the bracket is one of its own.
      {"(The house is big.) The cat is small.", {"(", ".)"}},
      {"(Onko talo iso?) Kyll\xC3\xA4.", {"(", "?)"}, Direction::kFinnishToEnglish},
      {"The cat (a big one.) sat.", {"(", ".)"}, Direction::kEnglishToFinnish},
      // A backslash token keeps the comma and the blank after it.
      {"\\lo, the dog", {"\\lo, "}},
      // An abbreviation inside a sentence keeps its stop before any word.
      {"He came at 5 p.m. and left.", {"p.m. "}, Direction::kEnglishToFinnish},
      // ... and at the sentence's end, where its last stop is the sentence's.
      {"He left at 5 p.m.", {" p.m."}},
      {"Dr. Jones met Mrs. Brown at 5 p.m. on Jan. 3.", {"Dr. Jones", "p.m. ", "3"}, Direction::kEnglishToFinnish},
      // A doubled hyphen leaves an empty part, which is no preposition to
      // drop with the word; NULs inside such a word stay in it.
      {"The xo--yo is big.", {"o--yo"}, Direction::kEnglishToFinnish},
      {"a--xo not", {"--xo"}, Direction::kEnglishToFinnish},
      {"d--\0\0on't"sv, {"--\0\0o"sv}, Direction::kEnglishToFinnish},
      // A backslash inside a word: the copied word keeps its slot and the
      // next word's rules do not empty it.
      {"ab\\x y", {"b\\x", " y"}},
      // A word the token rules emptied (its marks moved onto a separator)
      // keeps its slot; the word after it comes through.
      {"O ' \xE2\x80\x9Cxq", {"' \xE2\x80\x9Cxq"}},
      {"O ' \xE2\x80\x9C\x1B", {"' \xE2\x80\x9C\x1B"}},
      {"t \x0F \\\0"sv, {"\\\0"sv}, Direction::kFinnishToEnglish},
      // Emptied words in a row (the quotes moved off them) leave the words
      // after them at their slots: the control run and the word come through.
      {"\x01\x02\" \" ' \xE2\x80\x9C \xE2\x80\x9D  \xE2\x80\x99 '\x10\xE2\x80\x93\xE2\x80\x98\x0F\x12\x13 ta\x10o \xE2\x80\x94 - --+\0\0"sv,
       {"\x0F\x12\x13", "a\x10o", "+\0\0"sv}},
      // A number before a hyphen whose rest is not found stays with it.
      {"1FFMFFF\0\0\0FFFFF\x01\0`p\0\x11\x1D\x0C" "F\xE2\x80\x93=FFF,FFeid\xC3\xA4n"sv,
       {"1FFMFFF\0\0\0FFFFF\x01\0`p\0\x11\x1D\x0C"sv}, Direction::kEnglishToFinnish},
      {"I saw 12-=n and 55-xq-star.", {"12-=n", "55-xq-star"}, Direction::kEnglishToFinnish},
      // A name in the genitive as the last part of a hyphenated word is
      // that part, not the whole word again.
      {"Talo on Xy-Zqn.", {"Xy-"}, Direction::kFinnishToEnglish},
      // A hyphenated word whose last part is a verb is no compound: it is
      // not taken for that verb with its first parts lost.
      {"Talo ab*-cd*-eksi.", {"ab*-cd*-eksi."}, Direction::kFinnishToEnglish},
      {"aa \x17\xE2\x80\x93\x1An", {"\x17", "\x1A"}},
      // Control characters set apart from the word between them, which the
      // translation drops: neither is written twice nor are they run together.
      {"Meid\xC3\xA4\xC3\xA4y ntty!N\x0C\0The\0house is bwp`\0\0"sv, {"\x0C\0"sv, "\0\0"sv, "bwp`\0\0"sv}},
      {"Zz \0\0\0the the \0\x01 ok"sv, {"\0\0\0"sv, "\0\x01"sv}, Direction::kEnglishToFinnish},
      // ... also where the blank left between them is the user's.
      {"Tal\0\0!\0 The\0hg."sv, {"\0\0"sv, "!\0 "sv}},
      {"a\t\x01 and\tthe\0xy"sv, {"\t\x01"sv, "\0x"sv}, Direction::kEnglishToFinnish},
      {"Talo\t\ton iso. The house\t\tis big.", {"\t\t"}},
      // A word a rule reads past ("Minulla myös on") holding a control
      // character keeps it; so does an untranslated word a name is merged
      // with.
      {"Minulla\x0E on kaks.", {"\x0E"}, Direction::kFinnishToEnglish},
      {"Minulla on kaksi koiraa@\0Mi\0\0\0\0i."sv, {"@\0"sv, "\0\0\0\0i"sv}, Direction::kEnglishToFinnish},
      // A mark split off the front of a word leaves the word at a word's
      // slot: the name rules do not write the next word over it.
      {";T*\0\0Tal"sv, {"T*\0\0"sv}},
      // A mark split off the front of a sentence's first word stays before
      // it, and the word is read as the first one: no word is read before
      // it (";qxn" came out "Pysähdytty", "/big" lost its slash).
      {"/l\xC3\xBFn", {"/l\xC3\xBFn"}},
      {";qxn is big.", {";qxn "}, Direction::kEnglishToFinnish},
      {"Hello. /qxn is big.", {"/qxn "}, Direction::kEnglishToFinnish},
      {";big house", {";"}},
      {".WW.\0\0\0\0\x0C\0\0WWW.\0\0"sv, {"\0\0\0\0\x0C\0\0"sv}},
      {".a].\x08" "0\0\0\0\0\0" "20\0\0\0EEEE"sv, {"20\0\0\0"sv}},
      // A stop beside a held character stays in the last word.
      {"WWW\0\0\0\0\0.\0\0"sv, {"\0\0\0\0\0.\0\0"sv}},
      {"abc\0.x"sv, {"\0.x"sv}},
      {"Talo abc\xD0\xB6.x", {"\xD0\xB6.x"}},
      // Square brackets stay square, round ones round, each in its place.
      {"See [note 4] here.", {"[", "]", "4"}},
      {"Katso [kohta 4] ja (kohta 5).", {"[", "]", "(", ")"}},
      {"[The house is big.] The cat is small.", {"[", ".]"}},
      // An initial keeps its stop and ends no sentence.
      {"John F. Kennedy was president.", {"F. Kennedy"}, Direction::kEnglishToFinnish},
      // A single quote closing a word before the sentence's mark.
      {"H\xC3\xA4n sanoi 'ei'.", {"'"}, Direction::kFinnishToEnglish},
      {"H\xC3\xA4n sanoi 'ei', ja l\xC3\xA4hti.", {"'", ","}, Direction::kFinnishToEnglish},
      // A comma after a word the token rules drop goes to the word before.
      {"He sytyttiv\xC3\xA4t talon tuleen, ja l\xC3\xA4htiv\xC3\xA4t.", {","}, Direction::kFinnishToEnglish},
      // A stop before a small letter stays.
      {"abc. x", {"bc. x"}, Direction::kFinnishToEnglish},
      {"Katso t.v. nyt", {"t.v. "}, Direction::kFinnishToEnglish},
      {"See t.v. now.", {"t.v. "}, Direction::kEnglishToFinnish},
      // Typographic double quotes keep their kinds, each in its place.
      {"H\xC3\xA4n sanoi \xE2\x80\x9C" "ei\xE2\x80\x9D t\xC3\xA4n\xC3\xA4\xC3\xA4n.", {"\xE2\x80\x9C", "\xE2\x80\x9D "},
       Direction::kFinnishToEnglish},
      {"She said \xE2\x80\x9Cyes\xE2\x80\x9D today.", {"\xE2\x80\x9C", "\xE2\x80\x9D "}, Direction::kEnglishToFinnish},
      {"\xE2\x80\x9CTalo on iso.\xE2\x80\x9D H\xC3\xA4n sanoi.", {"\xE2\x80\x9C", ".\xE2\x80\x9D "}, Direction::kFinnishToEnglish},
      {"\xE2\x80\x9CThe house is big,\xE2\x80\x9D he said.", {"\xE2\x80\x9C", ",\xE2\x80\x9D "}, Direction::kEnglishToFinnish},
      {"\xE2\x80\x9DKuinka vanha olet?\xE2\x80\x9D \xE2\x80\x9DKuusitoista.\xE2\x80\x9D", {"\xE2\x80\x9D", "\""},
       Direction::kFinnishToEnglish},
      {"\"Talo\" ja \xE2\x80\x9Ckissa\xE2\x80\x9D.", {"\"", "\xE2\x80\x9C", "\xE2\x80\x9D"}},
      {"\xC2\xABTule\xC2\xBB, h\xC3\xA4n sanoi.", {"\xC2\xAB", "\xC2\xBB,"}, Direction::kFinnishToEnglish},
      // A quote typed alone after a word stays.
      {"N\xC3\xA4in talon\" eilen.", {"\""}},
      {"Talo\xE2\x80\x9D on iso.", {"\xE2\x80\x9D"}},
      // A quote held inside an address, or beside one, keeps its kind.
      {"Go to \xE2\x80\x9Cwww.example.com\xE2\x80\x9D today.", {"\xE2\x80\x9Cwww.example.com\xE2\x80\x9D "}},
      {"Meid\xC3\xA4\xC3\xA4y nMaid\xC3\xA4\xC3\xA4\xC5\xBD\xDF\x91\xE2\x80\xB9\xE2\x80\xB9\xE2\x80\x93\xE2\x80\x9D\xCB\x86ww.ki. H\xC3\xA4n2ttypy",
       {"\xE2\x80\x9D"}},
      // ... and so do single ones, and the marks typed before a quote stay.
      {"H\xC3\xA4n sanoi \xE2\x80\x98" "ei\xE2\x80\x99 t\xC3\xA4n\xC3\xA4\xC3\xA4n.", {"\xE2\x80\x98", "\xE2\x80\x99 "},
       Direction::kFinnishToEnglish},
      {"She said \xE2\x80\x98yes\xE2\x80\x99 today.", {"\xE2\x80\x98", "\xE2\x80\x99 "}, Direction::kEnglishToFinnish},
      {"H\xC3\xA4n sanoi, \xE2\x80\x9C" "ei\xE2\x80\x9D t\xC3\xA4n\xC3\xA4\xC3\xA4n.", {", \xE2\x80\x9C"}, Direction::kFinnishToEnglish},
      {"He said, \"no\" today.", {", \""}, Direction::kEnglishToFinnish},
      // A word in capitals after a preposition and a noun comes once.
      {"He sat on the sofa \xE2\x80\x98I do", {"\xE2\x80\x98"}, Direction::kEnglishToFinnish},
      {"He sat on the sofa NATO do", {"NATO"}, Direction::kEnglishToFinnish},
      // Code in backquotes, markup tags and a path come through whole (the
      // words between tags are translated).
      {"Aja `ls -la` nyt.", {"`ls -la` "}},
      {"Aja `ls  -la` nyt.", {"`ls  -la` "}},
      {"Use the tag <b>bold</b> here.", {" <b>", "</b> "}},
      {"Mene kansioon ~/koti nyt.", {"~/koti "}},
      // A colon between numbers that is no clock time's stays.
      {"The score was 3:2 for the team.", {"3:2 "}, Direction::kEnglishToFinnish},
      // A number after a number takes no partitive ending.
      {"My number is (555) 123-4567.", {"(555) 123-4567."}, Direction::kEnglishToFinnish},
      // ... nor does a number written with marks take a word's ending, nor
      // one in groups (a date, a telephone number); the marks between a
      // sign and the words after it stay.
      {"It costs \xC2\xA3" "20 (x 25).", {"\xC2\xA3" "20 ("}, Direction::kEnglishToFinnish},
      {"It costs \xC2\xA3" "20 (\xE2\x89\x88 $25).", {"\xC2\xA3" "20 (\xE2\x89\x88 $25)."}, Direction::kEnglishToFinnish},
      {"It was released on 2024-05-01.", {"2024-05-01."}, Direction::kEnglishToFinnish},
      {"Call me at (555) 123-4567.", {"(555) 123-4567."}, Direction::kEnglishToFinnish},
      // A single quote that closes a quotation after its stop is no
      // genitive's apostrophe.
      {"She said, 'I am here.'", {"'", ".", ","}, Direction::kEnglishToFinnish},
      {"'I am here.'", {"'", "."}, Direction::kEnglishToFinnish},
      // The stop inside a closing quote that ends the sentence stays inside.
      {"He said \"I am here.\"", {".\""}, Direction::kEnglishToFinnish},
      {"He said 'I am here.'", {".'"}, Direction::kEnglishToFinnish},
      {"H\xC3\xA4n sanoi \"Olen t\xC3\xA4\xC3\xA4ll\xC3\xA4.\"", {".\""}, Direction::kFinnishToEnglish},
      {"H\xC3\xA4n sanoi \xE2\x80\x9DOlen t\xC3\xA4\xC3\xA4ll\xC3\xA4.\xE2\x80\x9D", {".\xE2\x80\x9D"}, Direction::kFinnishToEnglish},
      {"Kissa, (iso) koira.", {", ("}},
      // A key combination stays as typed.
      {"Press Ctrl+C to copy.", {"Ctrl+C "}},
      // No blank goes in after a bracket that opens a sentence.
      {"Hei. (Talo on iso.) Phone: (555) 123-4567", {"( ", "(555) 123-4567"}},
      // Digits grouped with blanks are one number that keeps its blanks.
      {"Hinta on 1 000 000 euroa.", {"1 000 000 "}, Direction::kFinnishToEnglish},
      {"It costs 1 000 000 euros.", {"1 000 000 "}, Direction::kEnglishToFinnish},
      {"It cost 10 000, or more.", {"10 000,"}},
      // A slash keeps the blanks typed around it, and gets none added.
      {"It costs 30 / month.", {"30 / "}},
      {"It costs 30/month.", {"30/"}},
      {"Talo ja/tai kissa.", {"/"}},
      // A capital letter typed alone stays one.
      {"1 A 2", {"1 A 2"}, Direction::kFinnishToEnglish},
      // A version or a code of a letter or two and digits stays as typed:
      // neither split nor put in capitals.
      {"Install v2.0.1 now.", {"v2.0.1 "}},
      {"Use x86 or mp3 now.", {"x86 ", "mp3 "}, Direction::kFinnishToEnglish},
      // A minus sign opening a sentence stays with its number.
      {"Temperature: -5.", {"-5."}},
      {"-5 is cold.", {"-5 "}},
      // List marks after numbers stay where the nouns join the numbers.
      {"1) apples 2) pears", {"1) ", "2) "}, Direction::kEnglishToFinnish},
      {"1. apples 2. pears", {"1. ", "2. "}, Direction::kEnglishToFinnish},
      {"2. second", {"2. "}, Direction::kEnglishToFinnish},
      // A letter typed alone stays that letter (no note or sign name).
      {"Choose b or x.", {"b ", "x."}, Direction::kEnglishToFinnish},
      {"Valitse b tai h.", {"b ", "h."}, Direction::kFinnishToEnglish},
      // A hyphen between blanks stays a hyphen (it became a comma).
      {"Talo - kissa. The house - the cat.", {" - "}},
      // A one-word sentence in quotes keeps its stop inside them.
      {"\"Ei.\" \"Auta minua.\"", {".\""}, Direction::kFinnishToEnglish},
      {"\"No.\" \"Help me.\"", {".\""}, Direction::kEnglishToFinnish},
      // Slashes that end a word keep the blank after them.
      {"Talo,// se on iso.", {",// "}, Direction::kFinnishToEnglish},
      {"The house,// it is big.", {",// "}, Direction::kEnglishToFinnish},
      // The per cent sign stays as typed.
      {"It costs 10% more.", {"10% "}, Direction::kEnglishToFinnish},
      {"10%", {"10%"}, Direction::kEnglishToFinnish},
      // An address closing a bracketed sentence, a tab before a word, a
      // quoted word of another script, and what opens a sentence before
      // its first word.
      {"(See www.example.com.)", {"(", "www.example.com.)"}},
      {"\tin milk.", {"\t"}},
      {"I went to \"\xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82\" today.", {"\"\xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82\" "}},
      {"\" ' \xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 is big.", {"\" ' \xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 "}},
      {"\" ' www.example.com is big.", {"\" ' www.example.com "}},
      // Codes of digits, letters and hyphens, and sums in two currencies.
      {"Order #4521 ships on 2024-05-01.", {"#4521 ", "2024-05-01."}},
      {"Call 0800-123-456 now.", {"0800-123-456 "}},
      {"The ISBN is 978-3-16-148410-0 here.", {"978-3-16-148410-0 "}},
      {"The code is A1B2-C3D4 now.", {"A1B2-C3D4 "}},
      {"It costs 5 000 \xE2\x82\xAC or \xC2\xA3" "4,000.", {"5 000 \xE2\x82\xAC ", "\xC2\xA3" "4,000."}},
      {"The file is 2.5 MB big.", {"2.5 MB "}},
      {"Open C:\\Users\\anna\\file.txt now.", {"C:\\Users\\anna\\file.txt "}, Direction::kEnglishToFinnish},
      // A title the dictionary leaves as typed keeps its stop, before a
      // name inside the sentence as at its start ("Dr Jones").
      {"I met Dr. Smith yesterday.", {"Dr. Smith"}, Direction::kEnglishToFinnish},
      {"Dr. Smith came.", {"Dr. "}, Direction::kEnglishToFinnish},
      {"He met Prof. Jones and Capt. Hook.", {"Prof. Jones", "Capt. "}, Direction::kEnglishToFinnish},
      // ... and takes no ending after a preposition; the name is the
      // noun of the phrase ("Profin kanssa. Ruskea", "Dr:een Jones").
      {"We spoke with Prof. Brown.", {"Prof. ", "Profin", ". kanssa"}, Direction::kEnglishToFinnish},
      {"I went with Dr. Jones to the house.", {"Dr. Jon", "Drin"}, Direction::kEnglishToFinnish},
      {"I talked to Dr. Jones.", {"Dr. Jones", "Dr:"}, Direction::kEnglishToFinnish},
      {"The house of Dr. Jones is big.", {"Dr. Jon", "Dr:", "talo Jones"}, Direction::kEnglishToFinnish},
      // An "of" phrase after a preposition takes no mark of the sentence
      // before ("Johnin .talossa").
      {"It is big, old and red. I live in the house of John.", {".", ","}, Direction::kEnglishToFinnish},
      // More abbreviations with a stop, which take no ending and end no
      // sentence.
      {"The meeting is at 10 a.m. tomorrow.", {"10", "a.m. "}, Direction::kEnglishToFinnish},
      {"Apples, pears, etc. are fruits.", {"etc. "}, Direction::kEnglishToFinnish},
      {"It was approx. 5 km long.", {"approx. 5 km "}, Direction::kEnglishToFinnish},
      {"See Vol. 2 of the book.", {"Vol. 2"}, Direction::kEnglishToFinnish},
      {"He has a Ph.D. in physics.", {"Ph.D. "}, Direction::kEnglishToFinnish},
      {"Hinta on 5 milj. euroa.", {"5 milj. "}, Direction::kFinnishToEnglish},
      {"Soita puh. 040 123 4567.", {"puh. 040 123 4567."}, Direction::kFinnishToEnglish},
      {"T\xC3\xA4m\xC3\xA4 on ns. hyv\xC3\xA4 talo.", {"ns. "}, Direction::kFinnishToEnglish},
      {"Huom. talo on iso.", {"Huom. "}, Direction::kFinnishToEnglish},
      // A word opening with a hyphen after a mark was taken for a
      // preposition (its empty first part is in the list) and the noun
      // after it dropped it (",-ÿn hat" gave ",hatussa").
      {",-\xC3\xBFn hat", {"-\xC3\xBFn "}, Direction::kEnglishToFinnish},
      // A text opening with a full stop and holding no word but marks
      // after it came out empty (". a *" lost its "*").
      {". a *", {"*"}},
      // The last part of a hyphenated word, unknown, brought the whole word
      // again after its first part ("12-bis s" gave "12-12-bis s.").
      {"2\xC3\xBF-bis s", {"2\xC3\xBF-bis "}, Direction::kEnglishToFinnish},
      // A sentence in capitals lost the marks before it: read in small
      // letters, it was not found again in the text, and its translation
      // took the place of the marks too.
      {"(KISSA ON ISO.)", {"(", ")"}},
      {"\xE2\x80\x94 KISSA TALO", {"\xE2\x80\x94 "}},
  };
  for (Direction direction : {Direction::kFinnishToEnglish, Direction::kEnglishToFinnish}) {
    for (const Case& c : cases) {
      if (c.only && *c.only != direction) continue;
      const std::string out = TranslateUtf8(std::string(c.text), direction);
      for (const std::string_view piece : c.keeps) {
        EXPECT_EQ(Count(out, piece), Count(c.text, piece))
            << "\"" << piece << "\" in \"" << c.text << "\" gives \"" << out << "\" ("
            << (direction == Direction::kFinnishToEnglish ? "fi-en" : "en-fi") << ")";
      }
    }
  }
}

// A question whose last word moved forward ("Mitä kello on?") ends at its
// "?": the slots after it still hold the words of the sentence before.
TEST_F(RobustText, NoWordOfAnEarlierSentenceFollowsAQuestion) {
  const std::string out = TranslateUtf8(
      "Meid\xC3\xA4n t\xC3\xA4ytyy ottaa huomioon kaikki vaihtoehdot. Mit\xC3\xA4 kello on?",
      Direction::kFinnishToEnglish);
  EXPECT_EQ(Count(out, "alternatives"), 1u) << out;
  EXPECT_EQ(Count(out, "vaihtoehdot"), 0u) << out;
  EXPECT_EQ(out.substr(out.find_last_not_of(" \r\n")), "?") << out;
  EXPECT_EQ(Count(out, " ?"), 0u) << out;
  // ... nor one opening with "Kuinka", whose words move as well.
  for (const char* text : {"Talo on iso. Kuinka vanha olet?", "Kissa istuu. Kuinka monta kissaa on?",
                           "Tarvitsen apua. Kuinka kauan se kest\xC3\xA4\xC3\xA4?",
                           "Sisareni asuu Tampereella. Kuinka paljon t\xC3\xA4m\xC3\xA4 maksaa?"}) {
    const std::string question = TranslateUtf8(text, Direction::kFinnishToEnglish);
    EXPECT_EQ(question.substr(question.find_last_not_of(" \r\n")), "?") << text << " gives " << question;
    EXPECT_EQ(Count(question, " ?"), 0u) << text << " gives " << question;
    EXPECT_EQ(Count(question, "?"), 1u) << text << " gives " << question;
  }
}

// A text, the direction it is translated in, and a piece its translation
// holds.
struct Holds {
  std::string_view text;  // UTF-8 ("..."sv where it holds a NUL)
  Direction direction;
  std::string_view want;
};

void ExpectEachHolds(std::initializer_list<Holds> rows) {
  for (const Holds& row : rows) {
    const std::string out = TranslateUtf8(std::string(row.text), row.direction);
    EXPECT_NE(out.find(row.want), std::string::npos) << row.text << " gives " << out;
  }
}

// Text typed all in capitals is translated as in small letters and comes
// out in capitals; a name in capitals in an ordinary sentence stays one.
TEST_F(RobustText, AllCapitalTextIsTranslatedAndStaysInCapitals) {
  ExpectEachHolds({
      {"\xC3\x84L\xC3\x84 KOSKE", Direction::kFinnishToEnglish, "TOUCH"},
      {"DO NOT TOUCH", Direction::kEnglishToFinnish, "KOSKE"},
      {"TALO ON ISO. Kissa on pieni.", Direction::kFinnishToEnglish, "THE HOUSE IS BIG. The cat"},
      {"NATO on iso.", Direction::kFinnishToEnglish, "NATO is"},
  });
}

// The user's marks stay where they stood and the words around them are
// still translated.
TEST_F(RobustText, MarksStayAndTheWordsAroundThemAreTranslated) {
  ExpectEachHolds({
      {"[The house is big.]", Direction::kEnglishToFinnish, "[Talo on iso.]"},
      {"John F. Kennedy was president.", Direction::kEnglishToFinnish, "John F. Kennedy oli presidentti."},
      {"H\xC3\xA4n sanoi 'ei'.", Direction::kFinnishToEnglish, "He said 'no'."},
      {"He sytyttiv\xC3\xA4t talon tuleen, ja l\xC3\xA4htiv\xC3\xA4t.", Direction::kFinnishToEnglish, "house, and"},
      // A control character between two words separates them; a character
      // held aside at a word's end makes no capitals of it.
      {"Talo\0on iso."sv, Direction::kFinnishToEnglish, "The house\0is big."sv},
      // A sentence's first word keeps its capital (and its article) behind
      // one ("\0talo").
      {"The\0house is big."sv, Direction::kEnglishToFinnish, "\0Talo on iso."sv},
      {"\0talo on iso."sv, Direction::kFinnishToEnglish, "\0The house is big."sv},
      {"\tThe house is big.", Direction::kEnglishToFinnish, "\tTalo on iso."},
      // A character of another script glued to a word sets it apart as a
      // control character does: the word is translated, the character kept.
      {"Talo\xD0\xB6 on iso.", Direction::kFinnishToEnglish, "The house\xD0\xB6 is big."},
      {";big house", Direction::kEnglishToFinnish, ";iso talo"},
      {";5 cats", Direction::kEnglishToFinnish, ";5 kissaa"},
      {"abc. x", Direction::kFinnishToEnglish, "Abc. x"},
      // A path or an address after a noun names it and stays after it.
      {"Mene kansioon ~/koti nyt.", Direction::kFinnishToEnglish, "to the folder ~/koti now."},
      {"L\xC3\xA4het\xC3\xA4 se osoitteeseen anna@example.com heti.", Direction::kFinnishToEnglish,
       "to the address anna@example.com "},
      // Quoted sentences one after another are sentences of their own:
      // the words of one do not run into the next.
      {"\"Auta minua.\" \"Auta minua.\"", Direction::kFinnishToEnglish, "\"Help me.\" \"Help me.\""},
      {"\"Help me.\" \"Help me.\"", Direction::kEnglishToFinnish, "\"Auta minua.\" \"Auta minua.\""},
      // A word the user repeats after a comma stays each time.
      {"Woof, woof, woof!", Direction::kEnglishToFinnish, "Kude, kude, kude!"},
      // An object "it" before a comma or "!" is translated, and no word
      // moves across the comma ("K\xC3\xA4yt\xC3\xA4 it, kiitos.", "n\xC3\xA4in ja, se").
      {"Use it, please.", Direction::kEnglishToFinnish, "K\xC3\xA4yt\xC3\xA4 sit\xC3\xA4, kiitos."},
      {"I saw it, and left.", Direction::kEnglishToFinnish, "N\xC3\xA4in sen, ja "},
      {"Use it!", Direction::kEnglishToFinnish, "K\xC3\xA4yt\xC3\xA4 sit\xC3\xA4!"},
      // Letters in a list stay letters: no name is made of them, and none
      // takes an ending ("A, Bin, C").
      {"Choose a, b, d.", Direction::kEnglishToFinnish, "a, b, d."},
      // A symbol between "I" and "you" is no name: the pronouns are
      // translated around it.
      {"I \xE2\x9D\xA4 you.", Direction::kEnglishToFinnish, "Min\xC3\xA4 \xE2\x9D\xA4 sinua."},
      {"I - you.", Direction::kEnglishToFinnish, "Min\xC3\xA4 - sinua."},
      // The preposition's meaning stays with an address (a head noun) and
      // with a tag (an ending after a colon).
      {"Go to www.example.com today.", Direction::kEnglishToFinnish, "osoitteeseen www.example.com "},
      {"This is for #team.", Direction::kEnglishToFinnish, "#team:lle."},
      {"Write to @anna today.", Direction::kEnglishToFinnish, "@anna:an "},
      // A decade is one word, not a number and another word.
      {"1990-luvulla asuin t\xC3\xA4\xC3\xA4ll\xC3\xA4.", Direction::kFinnishToEnglish, "1990s"},
      // A subject after a quoted verb and a comma is no object of it.
      {"\xC2\xABTule\xC2\xBB, h\xC3\xA4n sanoi.", Direction::kFinnishToEnglish, "\xC2\xBB, he said."},
      {"Tule, h\xC3\xA4n sanoi.", Direction::kFinnishToEnglish, "Come, he said."},
  });
}

// A word after the last of a sentence is no word of it: the slots past the
// sentence held the words of the one before ("Tampereella" read the "on"
// of "Talo on iso." after it: "Tamperee has").
TEST_F(RobustText, TheWordAfterASentenceIsNoneOfAnEarlierOne) {
  for (const char* text : {"Talo on iso. Tampereella.", "Tapaaminen on 1.\xE2\x80\x93" "3.5. Tampereella."}) {
    const std::string out = TranslateUtf8(text, Direction::kFinnishToEnglish);
    EXPECT_EQ(Count(out, "has"), 0u) << text << " gives " << out;
  }
}

// What is no word takes a Finnish ending after a colon, and a number
// before its noun in a postposition phrase stays as typed; the marks of a
// bracketed sentence come out where they stood.
TEST_F(RobustText, WrittenFormsOfAbbreviationsNumbersAndBrackets) {
  ExpectEachHolds({
      {"I live in the USA.", Direction::kEnglishToFinnish, "USA:ssa"},
      {"He works at the BBC.", Direction::kEnglishToFinnish, "BBC:ll\xC3\xA4"},
      // ... and so does one as an object ("BBCin").
      {"I saw the BBC.", Direction::kEnglishToFinnish, "BBC:n."},
      {"I bought the BMW.", Direction::kEnglishToFinnish, "BMW:n."},
      {"I came with 12 dogs.", Direction::kEnglishToFinnish, "12 koiran kanssa"},
      {"I came with 12 big dogs.", Direction::kEnglishToFinnish, "12 ison koiran kanssa"},
      {"(The house is big.)", Direction::kEnglishToFinnish, "(Talo on iso.)"},
      {"(Talo on iso.)", Direction::kFinnishToEnglish, "(The house is big.)"},
      {"(Onko talo iso?) Kyll\xC3\xA4.", Direction::kFinnishToEnglish, "?) Yes."},
      {"He came at 5 p.m. and left.", Direction::kEnglishToFinnish, "p.m. ja"},
      // A number after a preposition is written with one code: the next
      // word neither joins its slot nor comes out twice.
      {"He came at 5 on Friday.", Direction::kEnglishToFinnish, "5:ll\xC3\xA4 perjantaina."},
      {"I live in 3, not in 4.", Direction::kEnglishToFinnish, "3:ssa, ei 4:ss\xC3\xA4."},
      // "came on" before a month's abbreviation is no phrase ("come on").
      {"He came on Jan. 3.", Direction::kEnglishToFinnish, "H\xC3\xA4n tuli Jan. 3."},
      {"See Fig. 2.", Direction::kEnglishToFinnish, "Fig. 2."},
      // A number with the per cent sign takes its ending after a colon.
      {"Prices rose by 10%.", Direction::kEnglishToFinnish, "10%:lla."},
      {"It grew from 10% to 50%.", Direction::kEnglishToFinnish, "10%:sta 50%."},
      {"Tom came on time.", Direction::kEnglishToFinnish, "Tom tuli ajallaan."},
      // ... and at the sentence's end, where its stop is the sentence's:
      // no ending, no "come on"; a word in small letters that is also an
      // abbreviation is still a word.
      {"He lived on Jan.", Direction::kEnglishToFinnish, "H\xC3\xA4n asui Jan."},
      {"He came on Wed.", Direction::kEnglishToFinnish, "H\xC3\xA4n tuli Wed."},
      {"They wed.", Direction::kEnglishToFinnish, "He vihkiv\xC3\xA4t."},
      // A bracketed word after a noun keeps its small letters; one typed
      // in capitals stays so.
      {"Lista: omenat, p\xC3\xA4\xC3\xA4ryn\xC3\xA4t (vihre\xC3\xA4t) ja luumut.", Direction::kFinnishToEnglish, "(green)"},
      {"Euroopan unioni (EU) on iso.", Direction::kFinnishToEnglish, "(EU)"},
      // A backslash word inside a sentence: the words after it keep their
      // blanks and stay words ("House \lo onbig.").
      {"Talo \\lo on iso.", Direction::kFinnishToEnglish, "The house \\lo is big."},
      {"The house \\lo is big.", Direction::kEnglishToFinnish, "Talo \\lo on iso."},
      // The words after a quoted "!" or "?" keep their small letter.
      {"\"Seis!\" h\xC3\xA4n sanoi.", Direction::kFinnishToEnglish, "\"Stop!\" he said."},
      {"\"Stop!\" she said.", Direction::kEnglishToFinnish, "\"Lopeta!\" h\xC3\xA4n sanoi."},
  });
}

// A window that records where the run puts the caret of the source box.
class CaretRecorder : public HeadlessWindow {
 public:
  void MoveCaret(int box, long position) override {
    if (box == 0) moves.push_back(position);
    HeadlessWindow::MoveCaret(box, position);
  }
  std::vector<long> moves;
};

// The caret goes to each sentence's first character in the box's own text,
// however many characters the engine holds aside (other scripts, an
// address, a tab, "@", "*") or the split rewrites before it.
TEST_F(RobustText, TheCaretGoesToEachSentenceInTheBoxText) {
  const std::string text = cp1252::FromUtf8(
      "Talo \xF0\x9F\x98\x80 on iso.\r\n\tKatso https://example.com/a?b=1 @koti *nyt*.\r\n"
      "Kissa \xE4\xB8\xAD\xE6\x96\x87 on pieni \xE2\x80\x93 ehk\xC3\xA4. \"Koira\" on 10.30 iso. Mr. Smith - kyll\xC3\xA4.");
  CaretRecorder window;
  SetWindow(&window);
  window.SetBoxText(0, text);
  window.SetBoxText(1, "");
  InputText = Text(text);
  SingleWordLookup = 0;
  WindowLookupMode = 0;
  SourceBox = 0;
  TargetBox = 1;
  SourceMenuEnglishToFinnish = 0;
  TranslateText();
  SetWindow(nullptr);
  std::vector<long> want;
  // "Mr. Smith" is one sentence, and so is "pieni – ehkä": a dash between
  // blanks is a mark of the sentence.
  for (const char* start : {"Katso", "Kissa", "\"Koira", "Mr."}) {
    want.push_back(static_cast<long>(text.find(start)) + 1);
  }
  EXPECT_EQ(window.moves, want);
}

TEST_F(RobustText, AnOverlongSentenceIsTranslatedWhole) {
  std::string finnish;
  for (int i = 0; i < 1500; ++i) finnish += "talo ";
  finnish += "kissa.";
  std::string english;
  for (int i = 0; i < 300; ++i) english += "the house and the dog ";
  english += "end.";
  const std::string to_english = TranslateUtf8(finnish, Direction::kFinnishToEnglish);
  EXPECT_EQ(Count(to_english, "house") + Count(to_english, "House"), 1500u);
  EXPECT_EQ(Count(to_english, "cat"), 1u);
  const std::string to_finnish = TranslateUtf8(english, Direction::kEnglishToFinnish);
  EXPECT_EQ(Count(to_finnish, "koira") + Count(to_finnish, "Koira"), 300u) << to_finnish.substr(to_finnish.size() - 80);
}

// A step that grows with the square of the text makes eight times the text
// cost sixty-four times as much; linear growth stays near eight. Sixteen
// leaves room for a loaded machine's caches without letting a square through.
TEST_F(RobustText, EightTimesTheTextCostsAtMostSixteenTimesTheTime) {
  const std::string sentences = "Talo on iso. Kissa istuu. The house is big.\n";
  // Under the sanitizers every step costs several times more: a shorter
  // text shows the same growth.
#if defined(PARLENTO_SANITIZED)
  constexpr int kRepeats = 40;
#else
  constexpr int kRepeats = 300;
#endif
  std::string small;
  for (int i = 0; i < kRepeats; ++i) small += sentences;
  std::string large;
  for (int i = 0; i < 8; ++i) large += small;
  const auto both = [](const std::string& text) {
    return [&text] {
      TranslateUtf8(text, Direction::kFinnishToEnglish);
      TranslateUtf8(text, Direction::kEnglishToFinnish);
    };
  };
  TranslateUtf8(small, Direction::kFinnishToEnglish);  // warm
  // Processor time, the best of a few runs: a busy machine slows the two
  // texts alike and does not decide.
  const double once = parlento::testing::BestCpuSeconds(3, both(small));
  const double eight = parlento::testing::BestCpuSeconds(2, both(large));
  EXPECT_LE(eight, 16 * once) << once << " s against " << eight << " s";
}

long PeakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// One "word" of 200,000 letters, a compound of a known part repeated: read
// part by part it took minutes and tens of gigabytes. It comes through once,
// in bounded time and memory.
TEST_F(RobustText, AWordOfTwoHundredThousandLettersCostsLittle) {
  std::string word;
  for (int i = 0; i < 50000; ++i) word += "talo";
  const long peak_before = PeakKilobytes();
  std::string out;
  const double seconds =
      parlento::testing::BestCpuSeconds(3, [&] { out = TranslateUtf8(word + ".", Direction::kFinnishToEnglish); });
  EXPECT_LT(seconds, 2.0);
#if !defined(PARLENTO_SANITIZED)
  // Under the sanitizers freed memory is held back on purpose, so the peak
  // says nothing about the engine there.
  EXPECT_LT(PeakKilobytes() - peak_before, 200 * 1024L);
#else
  (void)peak_before;
#endif
  EXPECT_EQ(Count(out, word.substr(1)), 1u);  // its first letter is the sentence's capital
}

// A hyphenated word longer than any compound, or with a part that is,
// comes through once: the long part is not read, and the word typed is not
// written again after its first part.
TEST_F(RobustText, ALongHyphenatedWordComesThroughOnce) {
  std::string held_run, letters;
  for (int i = 0; i < 60; ++i) held_run += "\xC3\xBF";
  for (int i = 0; i < 300; ++i) letters += "x";
  for (const std::string& word : {held_run + "-\xC3\xBFh", "ab-" + held_run, "talo-" + letters}) {
    for (Direction direction : {Direction::kFinnishToEnglish, Direction::kEnglishToFinnish}) {
      const std::string out = TranslateUtf8(word + ".", direction);
      const std::string tail = word.substr(word.find('-'));
      EXPECT_EQ(Count(out, tail), 1u) << word << " gives " << out;
      EXPECT_EQ(Count(out, "-"), 1u) << word << " gives " << out;
    }
  }
}

}  // namespace
}  // namespace parlento
