// The first block: genitive merges, names, agreement, perfect negatives,
// prepositional phrases.
#include "rules_fi_en/stage13/stage13.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using stage13::GenitiveMergesAgreement;

// Many rules here reach back into slots already written. Row 17 starts from "not", "boy", "sing"
// with 7801: slot 1 is emptied, the negation moves to the verb as "does not sing", and both old
// codes become 88 before 03 is added, giving 888803. Row 24 writes "What did" in slot 1 and "the
// boy" in slot 3, and sets the tense from 1 to 0, since "did" already carries the past and "eat"
// must stay bare.
TEST(StageThirteenGenitives, Rules) {
  // Some choices can be made only from the Finnish side. In rule 12 both joka and jotka have
  // become "who", so the source word decides between "sings" and "sing". Rule 38 moves "behind"
  // before its noun in slot 3 and turns 8801 into 8888; the blank at source position 6 becomes a
  // comma when more words follow, but a full stop there must survive. Rule 6 drops the noun code
  // of the owner (0301 becomes 03) because owner and owned thing now share one slot.
  CheckAll(
      {
          {.name = "5: is not worth is complete", .source = {"ei"}, .target = {"is not worth"}, .word_class = 8,
           .leaves = true, .codes = "88"},
          {.name = "6: the teacher's book", .source = {"n\xE4ki", " ", "opettajan", " ", "kirjaan"},
           .target = {"saw", " ", "teacher", " ", "book"}, .history = "0301", .genitive_before = 1, .pending = "in",
           .slot = "teacher's book", .ti = 3, .codes = "03"},
          {.name = "6: the teachers' book after a plural subject", .source = {"n\xE4ki", " ", "x", " ", "kirja"},
           .target = {"saw", " ", "teacher", " ", "book"}, .history = "0301", .genitive_before = 1, .pending = "in",
           .plural_subject = 1, .slot = "teacher' book", .ti = 3},
          {.name = "11: on the house", .source = {"talon", " ", "p\xE4\xE4ll\xE4"}, .target = {"house", " ", "on"},
           .history = "01", .word_class = 9, .genitive_before = 1, .leaves = true, .slot = "on house", .ti = 1,
           .codes = "88"},
          // The list would move TI before the first slot here.
          {.name = "11: at the first word nothing is joined", .source = {"p\xE4\xE4ll\xE4"}, .target = {"on"},
           .word_class = 9, .slot = "on", .ti = 1},
          {.name = "12: the verb after joka takes -s", .source = {"poika", ", ", "joka", " ", "laulaa"},
           .target = {"boy", ", ", "who", " ", "sing"}, .history = "0188", .word_class = 3, .leaves = true,
           .slot = "sings", .codes = "018803"},
          {.name = "12: after jotka it stays", .source = {"pojat", ", ", "jotka", " ", "laulavat"},
           .target = {"boys", ", ", "who", " ", "sing"}, .history = "0188", .word_class = 3, .looked_up = "laulavat",
           .leaves = true, .slot = "sing", .codes = "018803"},
          {.name = "15: were for one is was", .source = {"x"}, .target = {"x"}, .word_class = 8, .pending = "were",
           .pending_after = "was"},
          {.name = "17: the boy does not sing", .source = {"ei", " ", "poika", " ", "laula"},
           .target = {"not", " ", "boy", " ", "sing"}, .history = "7801", .word_class = 3, .leaves = true,
           .slot = "does not sing", .codes = "888803", .at = 1, .at_text = ""},
          {.name = "21: to go", .source = {"x", " ", "menn\xE4"}, .target = {"x", " ", "go"}, .history = "01",
           .word_class = 3, .pending = "to", .leaves = true, .slot = "to go", .codes = "0103"},
          {.name = "24: what did the boy eat", .source = {"Mit\xE4", " ", "poika", " ", "s\xF6i"},
           .target = {"What", " ", "boy", " ", "eat"}, .history = "8801", .word_class = 3, .tense = 1, .leaves = true,
           .codes = "880103", .at = 1, .at_text = "What did", .tense_after = 0,
           .check = [] { EXPECT_EQ(Slot(3), "the boy"); }},
          {.name = "26: Eu is written small", .source = {"x"}, .target = {"Eu commission"}, .slot = "eu commission"},
          {.name = "27: their subject: themselves", .source = {"x"}, .target = {"wash itself"}, .word_class = 3,
           .slot = "wash themselves", .extra = [] { SubjectPossessive = "their"; }},
          {.name = "34: is is an auxiliary", .source = {"on"}, .target = {"is"}, .word_class = 3, .class_after = 95},
          {.name = "38: a phrase before its noun; the comma goes after it",
           .source = {"x", " ", "talon", " ", "takana", " ", "y"}, .target = {"x", " ", "house", " ", "behind"},
           .history = "8801", .word_class = 81, .previous_pending = "his", .leaves = true, .slot = "behind house",
           .ti = 3, .codes = "8888", .source_at = 6, .source_text = ", "},
          {.name = "38: the sentence's own stop stays", .source = {"x", " ", "talon", " ", "takana", "."},
           .target = {"x", " ", "house", " ", "behind"}, .history = "8801", .word_class = 81, .previous_pending = "his",
           .leaves = true, .source_at = 6, .source_text = "."},
          {.name = "44: in front of the house", .source = {"n\xE4ki", " ", "talon", " ", "edess\xE4"},
           .target = {"saw", " ", "house", " ", "in front of"}, .history = "0301", .word_class = 81, .leaves = true,
           .slot = "in front of the house", .ti = 3, .codes = "0388"},
      },
      GenitiveMergesAgreement);
}

// 28: each auxiliary row sees the one before; the test is on the lower case.
TEST(StageThirteenGenitives, PerfectNegatives) {
  // Finnish builds its perfect with the verb "to be", so a word-for-word "is not" before a
  // participle has to become "has not", and "do not" becomes "have not". The change is made in
  // slot 1 while the participle in slot 3 is being handled, which is why the rows check .at and
  // not the current slot. "Do not" comes out without its capital. A pending word such as "by"
  // blocks the change: with it, "is not" has to stay as it was.
  CheckAll(
      {
          {.name = "do not", .source = {"en", " ", "ole"}, .target = {"Do not", " ", "done"}, .history = "88",
           .word_class = 3, .tense = 2, .at = 1, .at_text = "have not"},
          {.name = "is not", .source = {"ei", " ", "ole"}, .target = {"is not", " ", "done"}, .history = "88",
           .word_class = 3, .tense = 2, .at = 1, .at_text = "has not"},
          {.name = "a pending word keeps it", .source = {"ei", " ", "ole"}, .target = {"is not", " ", "done"},
           .history = "88", .word_class = 3, .tense = 2, .pending = "by", .at = 1, .at_text = "is not"},
      },
      GenitiveMergesAgreement);
}

}  // namespace
}  // namespace parlento::test
