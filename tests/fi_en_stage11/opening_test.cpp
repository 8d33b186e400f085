// The eleventh stage's opening rules, its frame, and the final verb placed
// before its noun.
#include "engine/procedures.h"
#include "rules_fi_en/stage11/stage11.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using stage11::FinalVerbsPassivesNumbers;
using stage11::OpeningRules;

// Sets the shared DeferredWord, the verb that waits until the question's noun has come. The two
// question cases call it from .extra, because their rule puts that verb after the noun: "Does",
// "cat" and a waiting "sleep" give "does the cat sleep".
void Deferred(const char* w) { DeferredWord = w; }

// Words stand in the odd slots and separators in the even ones, so a third word is slot 5, and the
// history holds two characters for each word before the one in hand. A join moves the target index
// back and drops the codes of the words taken in: the hyphenated pair starts at slot 5 with 0188
// and ends at slot 1 with no codes, since the joined word is still in hand and has no code yet.
TEST(StageElevenOpening, PairsSpansAndQuestions) {
  // The sitten cases differ by one letter in the gloss: "year" becomes "year ago" and the source
  // index moves from 3 to 5, past sitten, while "years" leaves it at 3. In the questions plural =
  // 1 changes both words, does to do and cat to cats.
  CheckAll({
      {.name = "a hyphenated pair with ja is one slot, the word in hand",
       .source = {"koti", "- ", "ja", " ", "ulkomaat"}, .target = {"home", "- ", "and", " ", "abroad"},
       .history = "0188", .slot = "home and abroad", .ti = 1, .codes = ""},
      {.name = "a time unit before sitten gets ago and sitten is passed over",
       .source = {"kaksi", " ", "vuotta", " ", "sitten"}, .target = {"two", " ", "year"}, .history = "05",
       .slot = "year ago", .si_after = 5},
      {.name = "a plural time gloss is not in the list", .source = {"kaksi", " ", "vuotta", " ", "sitten"},
       .target = {"two", " ", "years"}, .history = "05", .slot = "years", .si_after = 3},
      {.name = "no before a comma is a word of its own", .source = {"no", ", ", "x"}, .target = {"no"},
       .word_class = 8, .leaves = true, .codes = "88"},
      {.name = "does with a singular noun and a waiting verb", .source = {"Nukkuuko", " ", "kissa"},
       .target = {"Does", " ", "cat"}, .history = "95", .leaves = true, .slot = "does the cat sleep", .ti = 1,
       .codes = "95", .extra = [] { Deferred("sleep"); }},
      {.name = "do with a plural noun", .source = {"Nukkuvatko", " ", "kissat"}, .target = {"does", " ", "cat"},
       .history = "95", .plural = 1, .looked_up = "kissa", .leaves = true, .slot = "do the cats sleep", .ti = 1,
       .extra = [] { Deferred("sleep"); }},
      {.name = "be with -vat in the present", .source = {"ovat"}, .target = {"be happy"}, .word_class = 3,
       .slot = "are happy"},
      {.name = "be with -vat in the past", .source = {"olivat"}, .target = {"be happy"}, .word_class = 3, .tense = 1,
       .slot = "were happy"},
      {.name = "tunne after a negation is know", .source = {"en", " ", "tunne"}, .target = {"not", " ", "feeling"},
       .history = "78", .slot = "know", .class_after = 3},
  }, OpeningRules);
}

// A joined phrase must not keep the tag of the genitive it took in, or it could be read as a
// genitive again. Here "man" in slot 3 carries g1; once "the man's house" stands there, the tag is
// blank and the code is a single 01 after the verb's 03.
TEST(StageElevenOpening, GenitivesAndNouns) {
  // In the participle case "in" is both inside "in running" and pending for "house", so it is
  // taken out of slot 3 to keep it from appearing twice. The -ing cases show two ways in: puhuu by
  // its ending, sanoo by the word itself.
  CheckAll({
      {.name = "a genitive between a verb and a noun", .source = {"n\xE4ki", " ", "miehen", " ", "talon"},
       .target = {"saw", " ", "man", " ", "house"}, .history = "0301", .tags = "  g1", .leaves = true,
       .slot = "the man's house", .ti = 3, .codes = "0301", .tag_at = 3, .tag_text = "  "},
      {.name = "it before a noun is the", .source = {"se", " ", "talo"}, .target = {"it", " ", "house"},
       .history = "29", .at = 1, .at_text = "the"},
      {.name = "a participle that repeats the pending preposition loses it",
       .source = {"juoksevassa", " ", "x", " ", "talossa"}, .target = {"x", " ", "in running", " ", "house"},
       .history = "0105", .pending = "in", .previous_pending = "in", .at = 3, .at_text = "running", .tag_at = 3,
       .tag_text = "va"},
      {.name = "to die after a genitive", .source = {"miehen", " ", "kuolla"}, .target = {"man", " ", "to die"},
       .history = "01", .tags = "g1", .word_class = 3, .leaves = true, .slot = "to man's death", .ti = 1},
      {.name = "a Roman numeral joins the name before it", .source = {"Kaarle", " ", "v", " ", "oli"},
       .target = {"Charles", " ", "v"}, .history = "01", .leaves = true, .slot = "Charles V", .ti = 1},
      {.name = "a pending preposition before a noun after a verb", .source = {"asuu", " ", "talossa"},
       .target = {"live", " ", "house"}, .history = "03", .pending = "in", .leaves = true,
       .slot = "in the house", .codes = "0301", .tag_at = 3, .tag_text = "pr"},
      {.name = "a verb in -uu after a noun takes -ing", .source = {"is\xE4", " ", "puhuu"},
       .target = {"father", " ", "speak"}, .history = "01", .word_class = 3, .leaves = true, .slot = "speaking",
       .codes = "0103"},
      {.name = "say becomes saying itself", .source = {"is\xE4", " ", "sanoo"}, .target = {"father", " ", "say"},
       .history = "01", .word_class = 3, .leaves = true, .slot = "saying", .codes = "0103"},
  }, OpeningRules);
}

// The verb moves when a closing mark follows it directly; in the third case mies comes after it
// and the index stays at 3. A move gathers the words into slot 1, so noun, pronoun and verb from
// slots 1, 3 and 5 become "he sees the house".
TEST(StageElevenFinalVerb, AVerbEndingTheSentenceGoesBeforeItsNoun) {
  // The negative verb picks the auxiliary in the past, ei giving "has not" and en "have not", and
  // the gloss is what gets inflected, walk to walked. The literal "n\xE4" "e" is in two pieces
  // because e is a hex digit and would otherwise be read as part of the escape.
  CheckAll({
      {.name = "after a genitive noun", .source = {"Talon", " ", "n\xE4kee", "."},
       .target = {"house", " ", "see"}, .history = "01", .word_class = 3, .genitive_before = 1, .leaves = true,
       .slot = "see the house", .ti = 1, .codes = "01"},
      {.name = "a verb in -aa is left alone", .source = {"Talon", " ", "saa", "."}, .target = {"house", " ", "get"},
       .history = "01", .word_class = 3, .genitive_before = 1, .slot = "get", .ti = 3},
      {.name = "a word after the verb: not the end", .source = {"Talon", " ", "n\xE4kee", " ", "mies", "."},
       .target = {"house", " ", "see"}, .history = "01", .word_class = 3, .genitive_before = 1, .ti = 3},
      {.name = "after a noun and a pronoun", .source = {"Talon", " ", "h\xE4n", " ", "n\xE4kee", "."},
       .target = {"house", " ", "he", " ", "sees"}, .history = "0129", .word_class = 3, .leaves = true,
       .slot = "he sees the house", .ti = 1},
      {.name = "after a noun and a negation, present", .source = {"Taloa", " ", "ei", " ", "n\xE4" "e", "."},
       .target = {"house", " ", "not", " ", "see"}, .history = "0178", .word_class = 3, .leaves = true,
       .slot = "does not see the house", .ti = 1},
      {.name = "after ei in the past", .source = {"Taloa", " ", "ei", " ", "n\xE4hty", "."},
       .target = {"house", " ", "not", " ", "walk"}, .history = "0178", .word_class = 3, .tense = 2, .leaves = true,
       .slot = "has not walked the house", .ti = 1},
      {.name = "after another negative verb in the past", .source = {"Taloa", " ", "en", " ", "n\xE4hnyt", "."},
       .target = {"house", " ", "not", " ", "walk"}, .history = "0178", .word_class = 3, .tense = 2, .leaves = true,
       .slot = "have not walked the house", .ti = 1},
  }, FinalVerbsPassivesNumbers);
}

// A word that no rule of the stage finishes goes on to the next stage and
// down the chain to its end, which gives it its code once.
TEST(StageElevenFrame, AWordNoRuleFinishesIsHandedOnOnce) {
  LayOut({.source = {"poika", " ", "kyll\xE4"}, .target = {"boy", " ", "yes"}, .history = "01", .word_class = 8});
  // Runs the whole stage, not one rule group as CheckAll does, and whatever the stage hands on to.
  ApplyFiEnRulesStage11();
  // The history starts as 01, so four characters mean exactly one code was added; six would mean
  // the word was coded twice.
  EXPECT_EQ(ClassHistory.str().size(), 4u);
  EXPECT_EQ(TargetIndex.Int(), 3);
  EXPECT_EQ(Slot(3), "yes");
}

TEST(StageElevenFrame, AFinishedWordIsNotHandedOn) {
  LayOut({.source = {"no", ", ", "x"}, .target = {"no"}, .word_class = 8});
  ApplyFiEnRulesStage11();
  // The history starts empty, so an exact 88 shows that the word got one code and that nothing
  // further along added another.
  EXPECT_EQ(ClassHistory.str(), "88");
}

}  // namespace
}  // namespace parlento::test
