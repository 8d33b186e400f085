// The seventh block: be-agreement, genitive nouns, participle phrases and
// questions.
#include "rules_fi_en/stage14/stage14.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using stage14::BeAgreementQuestions;

// Agreement is repaired backwards: the plural flag belongs to the current noun, but the word that
// changes is "is" in slot 1. The block does not leave there, so the noun can still be handled by
// later rules.
TEST(StageFourteenBeAgreement, Rules) {
  // A joined slot carries one code, that of its head: "big house" trades "05" for "01", while
  // "about 5" keeps "05" and is tagged "Nu". "to be seen" before a comma gets "88", although its
  // class is 3.
  CheckAll({
      {.name = "is before a plural noun", .source = {"on", " ", "autoja"}, .target = {"is", " ", "car"}, .history = "95", .plural = 1, .pending = "x", .looked_up = "y", .at = 1, .at_text = "are"},
      {.name = "is still being", .source = {"a", " ", "edelleen"}, .target = {"is being built", " ", "still"}, .history = "03", .word_class = 8, .looked_up = "y", .leaves = true, .slot = "is still being built", .ti = 1, .codes = "03"},
      {.name = "a noun opening the sentence", .source = {"talo"}, .target = {"house"}, .looked_up = "y", .leaves = true, .slot = "house", .codes = "01"},
      {.name = "anna kept as typed: give", .source = {"anna", " ", "kirja"}, .target = {"anna"}, .word_class = 2, .pending = "x", .looked_up = "y", .leaves = true, .slot = "give", .codes = "03"},
      {.name = "seuraa at the start: follow", .source = {"seuraa"}, .target = {"follows"}, .word_class = 3, .looked_up = "y", .leaves = true, .slot = "follow", .codes = "03"},
      {.name = "to be before a comma", .source = {"a", ","}, .target = {"to be seen"}, .word_class = 3, .looked_up = "y", .leaves = true, .codes = "88"},
      {.name = "an adjective and its noun", .source = {"iso", " ", "talo"}, .target = {"big", " ", "house"}, .history = "05", .looked_up = "y", .leaves = true, .slot = "big house", .ti = 1, .codes = "01"},
      {.name = "about 5", .source = {"noin", " ", "5"}, .target = {"about", " ", "5"}, .history = "05", .word_class = 5, .genitive = 1, .looked_up = "y", .leaves = true, .slot = "about 5", .ti = 1, .codes = "05", .tag_at = 1, .tag_text = "Nu"},
  }, BeAgreementQuestions);
}

// In the first case the deferred "have" lands behind the owner, so "father" finishes with the verb
// code "03" and the history reads "9503".
TEST(StageFourteenBeAgreement, Questions) {
  // In the relative clause slots 3, 5 and 7 fold into slot 3: "prize" moves to the front with
  // "the", "to have won" turns into "which has won", and "a car" loses its article.
  CheckAll({
      {.name = "Onko isällä auto?", .source = {"onko", " ", "is\xE4ll\xE4", " ", "auto", "?"}, .target = {"do", " ", "father"}, .word_class = 1, .looked_up = "y", .leaves = true, .slot = "the father have", .codes = "9503", .at = 1, .at_text = "does", .extra = [] { DeferredWord = "have"; ClassHistory = "95"; SourceTokenCount = 6; }},
      // A relative clause from a "to have" participle phrase; a history too
      // short for its two codes is cut to nothing before the "88" (it ended
      // the stage with the slots merged).
      {.name = "which has, short history", .source = {"a", " ", "b", " ", "c", " ", "d"}, .target = {"x", " ", "a car", " ", "to have won", " ", "prize"}, .history = "01", .tags = "ptprpr", .genitive = 1, .looked_up = "y", .leaves = true, .slot = "the prize which has won car", .ti = 3, .codes = "88"},
  }, BeAgreementQuestions);
}

}  // namespace
}  // namespace parlento::test
