// The word-specific fixes of the seventh stage: the modal "piti", glosses
// put right, hyphenated halves, participle attributes, the first word, and
// the rules that read before the first slot or cut the sentence.
#include "rules_fi_en/stage07/stage07.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

// The sub-stage as a block: it left when it set the done flag.
bool RunWordFixes() {
  // The rules report through the flag passed to them, so a wrapper is needed to give the table a
  // result to compare. It does not clear the flag itself: a value left by an earlier row would
  // count as leaving unless something else resets it.
  ApplyWordSpecificRulesFiEn(WordDoneFlag);
  // A value above zero means that a rule ended the word, which is what the rows state with their
  // leaves field.
  return WordDoneFlag.value() > 0;
}

// The two rows of rule 1 differ in the source word in front: "held" from "piti" becomes "should",
// but "walks" stays before the same verb. They also show when a code is added. The word that
// leaves turns 0103 into 010303, while the one that stays keeps 2903, because its own code is not
// yet written.
TEST(Stage07WordFixes, ModalsGlossesAndJoins) {
  // Joins must shrink slots and codes together. In the participle row, slots 1, 3 and 5 become
  // "people which are in the house" in slot 1, and 0188 shrinks to a single 88. The hyphen row
  // also uses up source tokens: "ja" at position 5 is already in the slot as "and", so the source
  // index moves there and the word is not translated again.
  CheckAll(
      {
          {.name = "1: piti before a verb: should",
           .source = {"minun", " ", "piti", " ", "menn\xE4"},
           .target = {"my", " ", "held", " ", "go"},
           .history = "0103",
           .word_class = 3,
           .leaves = true,
           .slot = "go",
           .codes = "010303",
           .at = 3,
           .at_text = "should"},
          {.name = "1: another verb before it stays",
           .source = {"h\xE4n", " ", "k\xE4velee", " ", "menn\xE4"},
           .target = {"he", " ", "walks", " ", "go"},
           .history = "2903",
           .word_class = 3,
           .codes = "2903",
           .at = 3,
           .at_text = "walks"},
          {.name = "12: goes: is going",
           .source = {"poika", " ", "menee"},
           .target = {"boy", " ", "goes"},
           .history = "01",
           .word_class = 3,
           .leaves = true,
           .slot = "is going",
           .codes = "0103"},
          {.name = "14: is after a plural noun: are",
           .source = {"pojat", " ", "ovat"},
           .target = {"boys", " ", "is his"},
           .history = "01",
           .word_class = 8,
           .plural_subject = 1,
           .leaves = true,
           .slot = "are his",
           .codes = "0188"},
          {.name = "21: a hyphenated first half before ja",
           .source = {"iso", " ", "keski", "- ", "ja", " ", "pienet"},
           .target = {"big", " ", "middle"},
           .history = "05",
           .leaves = true,
           .slot = "big middle and",
           .ti = 1,
           .codes = "05",
           .si_after = 5},
          {.name = "24: a participle attribute: which are",
           .source = {"talossa", " ", "olevat", " ", "ihmiset"},
           .target = {"in the house", " ", "being", " ", "people"},
           .history = "0188",
           .tags = "pr",
           .plural = 1,
           .leaves = true,
           .slot = "people which are in the house",
           .ti = 1,
           .codes = "88"},
          {.name = "41: the first word in small letters",
           .source = {"Olla"},
           .target = {"Be"},
           .word_class = 3,
           .slot = "be"},
          {.name = "48: seka is read as ja",
           .source = {"kissa", " ", "sek\xE4"},
           .target = {"cat"},
           .si = 1,
           .source_at = 3,
           .source_text = "ja"},
      },
      RunWordFixes);
}

// Several rows put a word first in the sentence, where a rule that looks back one word, two
// positions, would read before the first slot. A partner row gives the same rule a real word to
// look at: "kissa" alone stays singular, but after the digit 3 the plural flag becomes 1.
TEST(Stage07WordFixes, FirstWordsAndTheSentenceEnd) {
  // In row 57 "voisi" takes its verb from source 5 and becomes "could have got". That token is
  // blanked rather than cut off, so the count stays at 6 and the full stop at position 6 still
  // belongs to the sentence. In row 56 "starting at 8" goes into slot 1, and the pending "at" is
  // cleared because the slot now contains it.
  CheckAll(
      {
          // 18: a first word split into slots has no source word before it.
          {.name = "18: they stays they",
           .source = {"he", " ", "eiv\xE4t"},
           .target = {"they", " ", "are not"},
           .si = 1,
           .word_class = 8,
           .slot = "are not",
           .at = 1,
           .at_text = "they"},
          {.name = "18: aika before an adjective: quite",
           .source = {"talo", " ", "aika", " ", "hyv\xE4"},
           .target = {"house", " ", "time", " ", "good"},
           .history = "0101",
           .word_class = 5,
           .at = 3,
           .at_text = "quite"},
          // 19: the first word has no number before it.
          {.name = "19: the first noun before ja stays singular",
           .source = {"kissa", " ", "ja", " ", "koira"},
           .target = {"cat"},
           .si = 1,
           .plural_after = 0},
          {.name = "19: after a number in digits: plural",
           .source = {"3", " ", "kissaa", " ", "ja"},
           .target = {"3", " ", "cat"},
           .history = "05",
           .plural_after = 1},
          // 56: at the first word there is no slot before to join.
          {.name = "56: alkaen first stays in its slot",
           .source = {"alkaen"},
           .target = {"while starting"},
           .word_class = 81,
           .slot = "starting",
           .ti = 1,
           .class_after = 81},
          {.name = "56: starting at 8",
           .source = {"kello 8", " ", "alkaen"},
           .target = {"at 8", " ", "while starting"},
           .history = "81",
           .pending = "at",
           .leaves = true,
           .slot = "starting at 8",
           .ti = 1,
           .pending_after = ""},
          // 57: the sentence keeps its closing mark.
          {.name = "57: could have got, the sentence kept",
           .source = {"voisi", " ", "h\xE4n", " ", "p\xE4\xE4st\xE4", "."},
           .target = {"could have"},
           .si = 1,
           .word_class = 3,
           .slot = "could have got",
           .source_at = 5,
           .source_text = "",
           .check = [] { EXPECT_EQ(SourceTokenCount.value(), 6); }},
      },
      RunWordFixes);
}

}  // namespace
}  // namespace parlento::test
