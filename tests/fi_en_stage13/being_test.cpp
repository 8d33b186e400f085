// The "being" merge and the fourth block: being phrases, perfects,
// translative words, sentence openings, genitive nouns.
#include "rules_fi_en/stage13/stage13.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using stage13::BeingPhrasesPerfects;

// "talossa olevan mies ...": in the house, being, man.
Case Being(Case c) {
  // Replaces whatever source the case brought, so the cases below leave theirs empty. The list
  // ends at slot 7; a case that needs another separator, or one after slot 7, sets S(6) or S(8) in
  // extra, which must run after this layout to have effect.
  c.source = {"talossa", " ", "olevan", " ", "x", " ", "y"};
  // Tags slot 1 alone as a prepositional phrase, the "in the house" that the merges move behind
  // its noun.
  c.tags = "pr";
  return c;
}

// Follows a phrase like "in the house being man" until it reads "man in the house". The separator
// after the last noun decides when that may happen, since at a blank more of the noun phrase can
// still come.
TEST(StageThirteenBeing, Merges) {
  // Before a comma "man" goes in front of slot 1, slot 5 is emptied but ti stays at 5, and 0188
  // becomes 888888. Before a blank nothing changes yet. With "old" and "man" the two are first
  // joined in slot 5; a comma then also moves them to slot 1, and the codes turn from 018801 to
  // 888801. A verb closes the phrase too, but it is still to be translated itself: "sings" keeps
  // its slot and WordDoneFlag must be 0, or the later rules would pass it by.
  CheckAll(
      {
          Being({.name = "1: the phrase closes after being", .source = {},
                 .target = {"in the house", " ", "being", " ", "man"}, .si = 5, .history = "0188", .leaves = true,
                 .slot = "", .ti = 5, .codes = "888888", .at = 1, .at_text = "man in the house",
                 .extra = [] { S(6) = ", "; }}),
          Being({.name = "1: before a blank the phrase goes on", .source = {},
                 .target = {"in the house", " ", "being", " ", "man"}, .si = 5, .history = "0188", .slot = "man",
                 .codes = "0188"}),
          Being({.name = "2: a second noun joins the first", .source = {},
                 .target = {"in the house", " ", "being", " ", "old", " ", "man"}, .si = 7, .history = "018801",
                 .leaves = true, .slot = "old man", .ti = 5, .codes = "018801", .extra = [] { S(8) = " "; }}),
          Being({.name = "2 and 5: before a comma the phrase goes in front", .source = {},
                 .target = {"in the house", " ", "being", " ", "old", " ", "man"}, .si = 7, .history = "018801",
                 .leaves = true, .slot = "", .ti = 5, .codes = "888801", .at = 1, .at_text = "old man in the house",
                 .extra = [] { S(8) = ", "; }}),
          Being({.name = "4: a verb after being and a noun stays", .source = {},
                 .target = {"in the house", " ", "being", " ", "man", " ", "sings"}, .si = 7, .history = "018801",
                 .word_class = 3, .slot = "sings", .codes = "888888", .at = 1, .at_text = "man in the house",
                 .check = [] { EXPECT_EQ(WordDoneFlag.value(), 0); }}),
      },
      BeingPhrasesPerfects);
}

// The number opening each name is that of the rule it exercises; all run through the same block,
// so a case must also get past the other rules unchanged.
TEST(StageThirteenBeing, Rules) {
  // Rule 6 empties the "not" in slot 1, puts "has not" in slot 3 and rewrites 78 to 88, leaving 95
  // in place. Rule 12 sets the waiting "in" before the numeral, not before "per cent". Rule 17
  // strips "-ksi" from "pieniksi" and joins slots 3 to 7 into slot 3, so 880188 becomes 8801. Rule
  // 18 puts the numeral phrase ahead of the tagged noun and then blanks the "pr" tag. In rule 22 a
  // genitive standing before "ja" is closed as a plain noun, its class going from 2 to 1.
  CheckAll(
      {
          {.name = "6: is not done: has not done", .source = {"ei", " ", "on", " ", "tehnyt"},
           .target = {"not", " ", "is", " ", "do"}, .history = "7895", .word_class = 3, .tense = 2, .leaves = true,
           .codes = "889503", .at = 3, .at_text = "has not", .tag_at = 5, .tag_text = "pp",
           .check = [] { EXPECT_EQ(Slot(1), ""); }},
          {.name = "12: in five per cent", .source = {"x", " ", "viidess\xE4", " ", "prosentissa"},
           .target = {"x", " ", "5", " ", "per cent"}, .history = "8805", .word_class = 1, .pending = "in",
           .leaves = true, .slot = "in 5 per cent", .ti = 3, .codes = "8801"},
          {.name = "13: Is written small", .source = {"x", " ", "y"}, .target = {"Is it", " ", "good"}, .history = "95",
           .word_class = 5, .at = 1, .at_text = "is it"},
          {.name = "13: Is without a blank stays", .source = {"x", " ", "y"}, .target = {"Isa", " ", "good"},
           .history = "95", .word_class = 5, .at = 1, .at_text = "Isa"},
          {.name = "17: two -ksi words", .source = {"x", " ", "isoksi", " ", "ja", " ", "pieniksi"},
           .target = {"x", " ", "iso", " ", "and", " ", "pieniksi"}, .history = "880188", .leaves = true,
           .slot = "iso and pieni", .ti = 3, .codes = "8801"},
          {.name = "18: the numeral phrase in front of the prepositional noun",
           .source = {"talossa", " ", "kolme", " ", "koiraa", ", "},
           .target = {"in the house", " ", "three", " ", "dog"}, .history = "0105", .tags = "pr", .leaves = true,
           .ti = 1, .codes = "88", .tag_at = 1, .tag_text = "  ",
           .check = [] {
             // The two ends are tested apart, so the ending of "dog" is left open: "three dogs in
             // the house" would pass.
             EXPECT_TRUE(Slot(1).starts_with("three dog"));
             // The leading blank makes sure the phrase begins as a word of its own.
             EXPECT_TRUE(Slot(1).ends_with(" in the house"));
           }},
          {.name = "19: toisen: second, a genitive numeral", .source = {"toisen"}, .target = {"second"},
           .word_class = 5, .leaves = true, .codes = "05", .tag_at = 1, .tag_text = "g1"},
          {.name = "22: a genitive before ja", .source = {"Matin", " ", "ja", " ", "x"}, .target = {"Matti"}, .si = 1,
           .word_class = 2, .genitive = 1, .leaves = true, .codes = "01", .class_after = 1},
      },
      BeingPhrasesPerfects);
}

}  // namespace
}  // namespace parlento::test
