// The first block: comparatives, have-questions, possession with "on" and
// "oli", coordination and number merges, auxiliaries and the progressive.
#include "rules_fi_en/stage14/stage14.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using stage14::ComparativesPossessionCoordination;

// The question cases turn a location into an owner: "on father" gives up its "on" for an article
// and gains "have", while "is" in slot 1 becomes a form of do.
TEST(StageFourteenComparatives, ComparativesAndQuestions) {
  // The plural flag of the owner chooses between "does" and "do". The added "88" marks the owner's
  // slot, so "95" becomes "9588".
  CheckAll({
      {.name = "former before a comparative", .source = {"entist\xE4", " ", "kalliimpi"}, .target = {"former", " ", "dearer"}, .history = "05", .word_class = 5, .looked_up = "kalliimpi", .at = 1, .at_text = "even more"},
      {.name = "is before a gloss with on in a question", .source = {"onko", " ", "is\xE4ll\xE4", " ", "?"}, .target = {"is", " ", "on father"}, .history = "95", .word_class = 1, .looked_up = "x", .leaves = true, .slot = "the father have", .codes = "9588", .at = 1, .at_text = "does"},
      {.name = "a plural owner in a question takes do", .source = {"onko", " ", "lapsilla", " ", "?"}, .target = {"is", " ", "on children"}, .history = "95", .word_class = 1, .plural = 1, .looked_up = "x", .leaves = true, .at = 1, .at_text = "do"},
      {.name = "an auxiliary finishes with 95", .source = {"on"}, .target = {"is"}, .word_class = 95, .leaves = true, .codes = "95"},
  }, ComparativesPossessionCoordination);
}

// The words stand in source slots 1, 3 and 5. Once the comparative is used, "sitä" is copied over
// it into slot 5 and the index is set to 3, so a step of two lands on "sitä". With class 1 in the
// entry the index stays at 1, though the gloss already stands in slot 2.
TEST(StageFourteenComparatives, MuchTakesTheComparative) {
  // "paljon sitä kalliimpi": the comparative two words on, found as an
  // adjective (here in the user's own words), joins "much" with " than"
  // (the rule as first written gave " thax"); the word between is next.
  CheckAll({
      {.name = "much dearer than", .source = {"paljon", " ", "sit\xE4", " ", "kalliimpi"}, .target = {"much"}, .word_class = 8, .looked_up = "x", .slot = "much dearer than", .ti = 1, .si_after = 3, .source_at = 5, .source_text = "sit\xE4", .extra = [] { SentenceBuffer(2) = "\r\nkalliimpi{5}dearer"; }},
      {.name = "a word of another class is given up", .source = {"paljon", " ", "sit\xE4", " ", "kalliimpi"}, .target = {"much"}, .word_class = 8, .looked_up = "x", .slot = "much", .ti = 1, .si_after = 1, .extra = [] { SentenceBuffer(2) = "\r\nkalliimpi{1}dearness"; }, .check = [] { EXPECT_EQ(Slot(2), "dearness"); }},
  }, ComparativesPossessionCoordination);
}

// The source index moves from 1 to 3, which takes in "on" or "oli" so that the verb is not
// translated again. The block does not leave, so the joined slot is still open to later rules.
TEST(StageFourteenComparatives, Possession) {
  // The pending "on" has to be cleared, or the owner would still carry its preposition. Where it
  // is part of the gloss, as in "with her", it is cut from the text instead.
  CheckAll({
      {.name = "isällä on: has", .source = {"is\xE4ll\xE4", " ", "on", " ", "auto"}, .target = {"father"}, .pending = "on", .looked_up = "x", .slot = "father has", .pending_after = "", .si_after = 3},
      {.name = "lapsilla on: have", .source = {"lapsilla", " ", "on", " ", "auto"}, .target = {"children"}, .plural = 1, .pending = "on", .looked_up = "x", .slot = "children have", .si_after = 3},
      {.name = "isällä oli: had", .source = {"is\xE4ll\xE4", " ", "oli", " ", "auto"}, .target = {"father"}, .pending = "on", .looked_up = "x", .slot = "father had", .si_after = 3},
      {.name = "a gloss with with before on", .source = {"h\xE4nell\xE4", " ", "on", " ", "auto"}, .target = {"with her"}, .word_class = 29, .looked_up = "x", .slot = "her has", .si_after = 3},
  }, ComparativesPossessionCoordination);
}

// "2 thousand" goes back to slot 1 but the block does not leave, whereas "in terms of" finishes
// its slot at once with "88".
TEST(StageFourteenComparatives, Merges) {
  // The hyphen of "-Suomi" moves into the separator in slot 2, so slot 3 holds a bare word that
  // can be looked up.
  CheckAll({
      // 12 finishes an adjective after "and" (code 88) before 20 can join it.
      {.name = "an adjective after and finishes at once", .source = {"x", " ", "iso", " ", "ja", " ", "kaunis"}, .target = {"x", " ", "big", " ", "and", " ", "beautiful"}, .history = "050188", .word_class = 5, .looked_up = "x", .leaves = true, .slot = "beautiful", .ti = 7, .codes = "05018805"},
      {.name = "number word after a numeral", .source = {"2", " ", "tuhatta", " ", "x"}, .target = {"2", " ", "thousand"}, .history = "05", .word_class = 5, .looked_up = "x", .slot = "2 thousand", .ti = 1},
      {.name = "in terms of goes first", .source = {"talous", " ", "kannalta"}, .target = {"economy", " ", "in terms of"}, .history = "01", .word_class = 8, .looked_up = "x", .leaves = true, .slot = "in terms of economy", .ti = 1, .codes = "88"},
      {.name = "a hyphen before the next word", .source = {"Etel\xE4", " ", "-Suomi"}, .target = {"South"}, .word_class = 2, .looked_up = "x", .source_at = 3, .source_text = "Suomi", .check = [] { EXPECT_EQ(S(2).get().str(), " -"); }},
  }, ComparativesPossessionCoordination);
}

// Changing the class to 95 matters for what follows: later rules then see "is" and "can" as
// auxiliaries, not as words of class 8 or 3.
TEST(StageFourteenComparatives, AuxiliariesAndProgressive) {
  // When "do" takes over the past as "did", the verb's tense drops from 1 to 0; otherwise "come"
  // could be put in the past as well.
  CheckAll({
      {.name = "is becomes an auxiliary", .source = {"x", " ", "on"}, .target = {"x", " ", "Is"}, .history = "01", .word_class = 8, .looked_up = "y", .class_after = 95},
      {.name = "a modal becomes an auxiliary", .source = {"voi"}, .target = {"can"}, .word_class = 3, .looked_up = "y", .class_after = 95},
      {.name = "a past question takes did", .source = {"x", " ", "tuli", "?"}, .target = {"what do", " ", "come"}, .history = "88", .word_class = 3, .tense = 1, .looked_up = "y", .at = 1, .at_text = "what did", .tense_after = 0},
      // 49 asks for a separator other than a single blank before the subject.
      {.name = "the progressive after an untagged noun", .source = {"a", ", ", "poika", " ", "juoksee"}, .target = {"a", ", ", "boy", " ", "run"}, .history = "0101", .word_class = 3, .looked_up = "juoksee", .leaves = true, .slot = "is running", .codes = "010103"},
  }, ComparativesPossessionCoordination);
}

}  // namespace
}  // namespace parlento::test
