// The special-token pre-pass, rule by rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rules.h"
#include "engine/driver.h"
#include "engine/procedures.h"

namespace parlento {
namespace {

using Tokens = std::vector<std::string>;

// One row of a table, filled by position, so the order of the fields must match the rows. Words
// stand in the odd source slots and separators in the even ones: {"kissa", " ", "istuu"} fills
// slots 1 to 3.
struct Case {
  const char* name;
  // KALVIO_SE is Finnish to English, KALVIO_ES English to Finnish.
  const char* mode;
  Tokens source;       // from slot 1
  int si;              // the current slot
  Tokens targets;      // slots 1.. already written
  // Need not keep step with the targets: where a pronoun is dropped, the index goes from 1 to 3
  // and no target is written.
  int si_after;
  Tokens targets_after;
  // An empty list skips the comparison, so a row that has to prove the source unchanged spells it
  // out, as "Minulla with a capital" does.
  Tokens source_after;  // empty: unchanged
  // Two digits for each address or other word passed through with a code, none for its separator:
  // three addresses in one call give "090909".
  const char* codes_after;
};

// Runs the case as the program does, and again with every gate checked:
// the result is the same, and no rule's block ran behind a shut gate.
void RunCaseOnce(const Case& c) {
  // Has to come before the assignments below: the engine's state is global, and what an earlier
  // row left there must not reach this one.
  ResetAllState();
  ModeString = c.mode;
  PunctuationChars = "?.!:;,/()]{}";
  // The vector counts from 0 and the slots from 1, so source[0] goes into S(1).
  for (std::size_t i = 0; i < c.source.size(); ++i) S(static_cast<long long>(i + 1)) = Text(c.source[i]);
  SourceTokenCount = static_cast<long long>(c.source.size());
  for (std::size_t i = 0; i < c.targets.size(); ++i) T(static_cast<long long>(i + 1)) = Text(c.targets[i]);
  // The index names the last slot written, not the next free one: with targets {"a", " "} it is 2.
  TargetIndex = static_cast<long long>(c.targets.size());
  SourceIndex = c.si;
  // The pass gets the word in small letters while the slot keeps its case. "Jan" and "jan" give
  // the same CurrentWord, so only S(3) can tell those two rows apart.
  CurrentWord = LCase(S(c.si));
  PreprocessSpecialTokens();
  EXPECT_EQ(SourceIndex.Int(), c.si_after) << c.name;
  Tokens targets;
  // Reads as far as the index says, so a slot too many or too few fails here as well as a wrong
  // text.
  for (long long i = 1; i <= TargetIndex.Int(); ++i) targets.push_back(T(i).get().str());
  EXPECT_EQ(targets, c.targets_after) << c.name;
  if (!c.source_after.empty()) {
    Tokens source;
    // Only as many slots as the row lists are compared. The merged company name lists five of its
    // seven, and slots 6 and 7 go unchecked.
    for (std::size_t i = 1; i <= c.source_after.size(); ++i) source.push_back(S(static_cast<long long>(i)).get().str());
    EXPECT_EQ(source, c.source_after) << c.name;
  }
  EXPECT_EQ(ClassHistory.str(), c.codes_after) << c.name;
}

void RunCase(const Case& c) {
  RunCaseOnce(c);
  // Faults are collected in a global list; emptied here, it holds only what this row's checked run
  // adds.
  core::g_gate_faults.clear();
  // Must be put back after the run, or the next row's first run would be checked too. The EXPECT
  // checks inside do not return early, so a failing row still reaches the reset.
  core::g_check_gates = true;
  RunCaseOnce(c);
  core::g_check_gates = false;
  for (const core::RuleSite* site : core::g_gate_faults) ADD_FAILURE() << c.name << ": rule " << site->name << " fired behind a shut gate";
  core::g_gate_faults.clear();
}

TEST(PrePass, BothDirections) {
  // In the first row "Oy", "Kone" and "AB" are joined into slot 5 and the index moves there from 1
  // with nothing written yet. For the closing quote the index stays at 3: the mark leaves x" and
  // slot 4 turns from a blank into a quote and a blank.
  const std::vector<Case> cases = {
      {"company name merges", "KALVIO_ES", {"Oy", " ", "Kone", " ", "AB", " ", "on"}, 1, {}, 5, {},
       {"Oy", " ", "Kone", " ", "Oy Kone AB"}, ""},
      {"opening quote goes onto the word before", "KALVIO_ES", {"a", " ", "b", " ", "\"x", " ", "c", " ", "d"}, 5,
       {"a", " ", "b", " "}, 5, {"a", " ", "b \"", " "}, {"a", " ", "b", " ", "x"}, ""},
      {"opening quote at the start stays", "KALVIO_ES", {"\"x", " ", "c", " ", "d"}, 1, {}, 1, {}, {"\"x"}, ""},
      {"closing quote goes in front of the separator", "KALVIO_ES", {"a", " ", "x\"", " ", "b"}, 3, {"a", " "}, 3,
       {"a", " "}, {"a", " ", "x", "\" "}, ""},
      {"trailing hyphen", "KALVIO_SE", {"koulu-", " ", "ja"}, 1, {}, 1, {}, {"koulu", "- "}, ""},
      {"two-letter word keeps its hyphen", "KALVIO_SE", {"x-", " ", "ja"}, 1, {}, 1, {}, {"x-", " "}, ""},
      {"line break is copied, then its blank separator", "KALVIO_SE", {"\r\n", " ", "kissa"}, 1, {}, 3,
       {"\r\n", " "}, {}, ""},
      {"web, www and mail addresses in one call", "KALVIO_ES",
       {"HTTP://A.FI", " ", "www.b.fi", ", ", "c@d.fi", " ", "cat"}, 1, {}, 7,
       {"http://a.fi", " ", "www.b.fi", ", ", "c@d.fi", " "}, {}, "090909"},
      {"bracketed words", "KALVIO_ES", {"[1]", " ", "[2]", " ", "cat", " ", "dog"}, 1, {}, 5,
       {"[1]", " ", "[2]", " "}, {}, "0909"},
      {"leading apostrophe goes onto the separator", "KALVIO_ES", {"a", " ", "'twas", " ", "b"}, 3, {"a", " "}, 3,
       {"a", " '"}, {"a", " ", "twas"}, ""},
      {"separator with a comma gives two slots", "KALVIO_ES", {"", ", ", "cat"}, 2, {}, 3, {",", " "}, {}, ""},
      {"an emptied word after an emptied one keeps its slot before a separator of marks", "KALVIO_ES",
       {"\x02", " ", "", "' \x93", "", " \"", "\x0f\x12o", "."}, 3, {"\x02", " "}, 7,
       {"\x02", " ", "", "' \x93", "", " \""}, {}, "0909"},
      {"the pass ends at a word's slot, not on a blank separator", "KALVIO_ES",
       {"a", " ", "b", " ", "", "' x", "", " ", "", " ", "", " '", "yo", "."}, 5, {"a", " ", "b", " "}, 11,
       {"a", " ", "b", " ", "", "' x", "", " ", "", " "}, {}, "09"},
      // Words of letters and digits pass the first rules over; those that
      // only look plain do not.
      {"a plain word is left as it is", "KALVIO_ES", {"kissa", " ", "istuu"}, 1, {}, 1, {}, {"kissa", " "}, ""},
      {"a number is left as it is", "KALVIO_ES", {"2024", " ", "b"}, 1, {}, 1, {}, {"2024", " "}, ""},
      {"http inside a word of letters", "KALVIO_ES", {"xhttpx", " ", "b"}, 1, {}, 3, {"xhttpx", " "}, {}, "09"},
      {"www inside a word of letters", "KALVIO_ES", {"awwwb", " ", "b"}, 1, {}, 3, {"awwwb", " "}, {}, "09"},
      {"a capitalised abbreviation before the closing stop", "KALVIO_ES", {"on", " ", "Jan", "."}, 3, {"on", " "},
       5, {"on", " ", "Jan", "."}, {}, "09"},
      {"the same in small letters is a word", "KALVIO_ES", {"on", " ", "jan", "."}, 3, {"on", " "}, 3,
       {"on", " "}, {"on", " ", "jan", "."}, ""},
  };
  // A failed check does not stop the loop; the row's name in the message tells which one it was.
  for (const Case& c : cases) RunCase(c);
}

// Rows where a rule acts stand beside near misses that must stay as they are: "Terve" becomes
// "Dear" only at the start, before a capital and in this direction, hence the one KALVIO_ES row.
TEST(PrePass, FinnishToEnglishOnly) {
  // The octal escapes are single Windows-1252 bytes, \344 being "ä". Octal stops after three
  // digits, whereas a hex escape in "a\377b\377c" would swallow the b and c. In "minulla kissa on"
  // the verb moves from slot 5 to 3 and the noun to 5, with the index still at 1; a following "se"
  // prevents it.
  const std::vector<Case> cases = {
      {"greeting", "KALVIO_SE", {"Terve", " ", "Matti"}, 1, {}, 2, {"Dear"}, {}, "99"},
      {"greeting not at the start", "KALVIO_SE", {"no", " ", "Terve", " ", "Matti"}, 3, {"no", " "}, 3,
       {"no", " "}, {}, ""},
      {"greeting before a small letter", "KALVIO_SE", {"Terve", " ", "vaan"}, 1, {}, 1, {}, {}, ""},
      {"no greeting into Finnish", "KALVIO_ES", {"Terve", " ", "Matti"}, 1, {}, 1, {}, {}, ""},
      {"pronoun before olla is dropped", "KALVIO_SE", {"Min\344", " ", "olen", " ", "t\344\344ll\344"}, 1, {}, 3, {},
       {}, ""},
      {"h\344n stays", "KALVIO_SE", {"h\344n", " ", "on"}, 1, {}, 1, {}, {}, ""},
      {"siit\344, ett\344", "KALVIO_SE", {"siit\344", ", ", "ett\344", " ", "h\344n"}, 1, {}, 3, {},
       {"siit\344", ", ", "siit\344"}, ""},
      {"v\344lisen\344 aikana", "KALVIO_SE", {"v\344lisen\344", " ", "aikana"}, 1, {}, 3, {}, {}, ""},
      {"leading hyphen", "KALVIO_SE", {"a", " ", "-kin", " ", "b"}, 3, {"a", " "}, 3, {"a-", " "},
       {"a", " ", "kin"}, ""},
      {"syttyi ... tuleen", "KALVIO_SE", {"syttyi", " ", "talo", " ", "tuleen"}, 1, {}, 1, {},
       {"talo", " ", "syttyi", " ", "tuleen"}, ""},
      {"minulla kissa on", "KALVIO_SE", {"minulla", " ", "kissa", " ", "on", " ", "iso"}, 1, {}, 1, {},
       {"minulla", " ", "on", " ", "kissa", " ", "iso"}, ""},
      {"minulla kissa on se", "KALVIO_SE", {"minulla", " ", "kissa", " ", "on", " ", "se"}, 1, {}, 1, {},
       {"minulla", " ", "kissa", " ", "on", " ", "se"}, ""},
      {"Minulla with a capital", "KALVIO_SE", {"Minulla", " ", "kissa", " ", "on"}, 1, {}, 1, {},
       {"Minulla", " ", "kissa", " ", "on"}, ""},
      {"minulla iso kissa on", "KALVIO_SE", {"minulla", " ", "iso", " ", "kissa", " ", "on", " ", "nyt"}, 1, {}, 1,
       {}, {"minulla", " ", "on", " ", "iso", " ", "kissa", " ", "nyt"}, ""},
      {"ota se vastaan", "KALVIO_SE", {"ota", " ", "se", " ", "vastaan"}, 1, {}, 1, {},
       {"ota", " ", "vastaan", " ", "se"}, ""},
      {"a hyphen taken off leaves a word the rules after it ask for", "KALVIO_SE",
       {"a", " ", "-ota", " ", "se", " ", "vastaan"}, 3, {"a", " "}, 3, {"a-", " "},
       {"a", " ", "ota", " ", "vastaan", " ", "se"}, ""},
      {"OY in capitals before a name of two words", "KALVIO_SE", {"OY", " ", "Lahden", " ", "Kone", " ", "AB"}, 1, {},
       3, {}, {}, ""},
      {"\377 stands for a full stop", "KALVIO_SE", {"a\377b\377c"}, 1, {}, 1, {}, {"a.b\377c"}, ""},
  };
  for (const Case& c : cases) RunCase(c);
}

}  // namespace
}  // namespace parlento
