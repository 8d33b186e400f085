// The first block: verb forms after nouns, genitive merges, word fixes.
#include "rules_fi_en/stage12/stage12.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using stage12::VerbFormsGenitiveMerges;

// Drives the first block, which completes verb forms from what stands before them and merges nouns
// into an earlier slot. The last pair of the history tells whether a noun (01) or a verb (03) came
// before, and the plural flag picks the auxiliary. Text that cannot be placed yet is kept in the
// waiting word or in DeferredWord, so these are checked along with the slot.
TEST(StageTwelveVerbForms, IngFormsAndQuestions) {
  // After 01 "sleep" needs its own auxiliary, "is" or "are"; after 03 the verb "began" already
  // carries the tense, so a bare "sleeping" is right and another 03 is added. A held "be happy" is
  // split: "is" fills the slot in place of "do", and "happy" stays in DeferredWord to be placed
  // later. "wait for" loses its "for" because a full stop follows and nothing is left for it to
  // govern.
  CheckAll({
      {.name = "nukkumassa after a noun", .source = {"kissa", " ", "nukkumassa"}, .target = {"cat", " ", "sleep"},
       .history = "01", .word_class = 3, .ing = 1, .leaves = true, .slot = "is sleeping", .codes = "0103"},
      {.name = "after a plural subject", .source = {"kissat", " ", "nukkumassa"}, .target = {"cats", " ", "sleep"},
       .history = "01", .word_class = 3, .plural_subject = 1, .ing = 1, .leaves = true, .slot = "are sleeping"},
      {.name = "after a verb only the -ing form", .source = {"alkoi", " ", "nukkumassa"},
       .target = {"began", " ", "sleep"}, .history = "03", .word_class = 3, .ing = 1, .leaves = true,
       .slot = "sleeping", .codes = "0303"},
      {.name = "do with a held 'be ...'", .source = {"onko", "?"}, .target = {"do"}, .word_class = 8,
       .deferred_verb = "be happy", .leaves = true, .slot = "is", .codes = "88",
       .check = [] { EXPECT_EQ(DeferredWord.str(), "happy"); }},
      {.name = "kannattaa opening the sentence", .source = {"Kannattaa"}, .target = {"pays"}, .word_class = 3,
       .leaves = true, .slot = "worth", .codes = "88"},
      {.name = "a trailing for before a mark", .source = {"odottaa", "."}, .target = {"wait for"}, .word_class = 3,
       .slot = "wait"},
  }, VerbFormsGenitiveMerges);
}

// A merge writes into the earlier slot and sets ti to it, so the code of the absorbed word must
// not be added as well.
TEST(StageTwelveVerbForms, MergesIntoTheWordBefore) {
  // When both nouns wait for the same "in", the second is joined with the separator as it stands,
  // ", ", and the history stays at 01. The possessive case needs "his" both as the previous
  // waiting word and in SubjectPossessive, which is why it is set through extra. In "Matin isän
  // talo" the nearest owner is slot 3, so "father" takes the "'s" there and "Matti" in slot 1 is
  // untouched.
  CheckAll({
      {.name = "the same pending word", .source = {"talossa", ", ", "puutarhassa"}, .target = {"house", ", ", "garden"},
       .history = "01", .pending = "in", .previous_pending = "in", .leaves = true, .slot = "house, garden", .ti = 1,
       .codes = "01"},
      {.name = "hänen talonsa", .source = {"h\xE4nen", " ", "talonsa"}, .target = {"his", " ", "house"},
       .history = "01", .previous_pending = "his", .leaves = true, .slot = "the house of his", .ti = 1,
       .codes = "88", .extra = [] { SubjectPossessive = "his"; }},
      {.name = "talon takana", .source = {"talon", " ", "takana"}, .target = {"house", " ", "behind"},
       .history = "01", .word_class = 81, .leaves = true, .slot = "behind the house", .ti = 1, .codes = "88"},
      {.name = "Helsingin takana", .source = {"Helsingin", " ", "takana"}, .target = {"Helsinki", " ", "behind"},
       .history = "01", .word_class = 81, .leaves = true, .slot = "behind Helsinki"},
      // The genitive's tag is blanked whole, not left as " 1".
      {.name = "Matin isän talo", .source = {"Matin", " ", "is\xE4n", " ", "talo"},
       .target = {"Matti", " ", "father", " ", "house"}, .history = "0101", .tags = "  g1", .leaves = true,
       .slot = "father's house", .ti = 3, .codes = "0101", .tag_at = 3, .tag_text = "  "},
  }, VerbFormsGenitiveMerges);
}

// These rules read neighbouring source words, and where they use one up, si has to move past it.
TEST(StageTwelveVerbForms, WordsByContext) {
  // "prosenttiin" is taken into the numeral's slot: "5" becomes "5 per cent", si goes on to 5, the
  // class turns from 5 to 2, and the case ending survives as a waiting "to". In the same way "jo"
  // is added to the waiting "was", giving "was already" with si at 3. "women" is stored as "woman"
  // with the plural flag set, so the number lives in the flag and not in the text.
  CheckAll({
      {.name = "5 prosenttiin", .source = {"nousi", " ", "5", " ", "prosenttiin"}, .target = {"rose", " ", "5"},
       .history = "03", .word_class = 5, .slot = "5 per cent", .pending_after = "to", .class_after = 2,
       .si_after = 5},
      {.name = "monen", .source = {"monen"}, .target = {"of many"}, .slot = "many", .class_after = 5},
      {.name = "women", .source = {"naiset"}, .target = {"women"}, .slot = "woman", .plural_after = 1,
       .check = [] { EXPECT_EQ(SubjectPossessive.str(), "her"); }},
      {.name = "oli jo", .source = {"oli", " ", "jo", " ", "x"}, .target = {"go"}, .word_class = 3, .tense = 2,
       .pending = "was", .pending_after = "was already", .si_after = 3},
  }, VerbFormsGenitiveMerges);
}

}  // namespace
}  // namespace parlento::test
