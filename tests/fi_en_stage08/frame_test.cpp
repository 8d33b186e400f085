// The eighth stage as a whole: a word that no rule ends goes on to the
// ninth stage once, a word a rule ends goes no further, and the subject is
// fronted before a copula phrase.
#include "rules_fi_en/stage08/stage08.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

// The whole stage as a block: the codes tell how far the word went.
bool WholeStage() {
  ApplyFiEnRulesStage08();
  return true;
}

TEST(StageEightFrame, HandOver) {
  CheckAll({
      // No rule of the stage ends a plain noun opening the sentence: the
      // later stages finish it, and its one code is appended once.
      {.name = "a plain noun goes on", .source = {"talo", " ", "on"}, .target = {"house"}, .leaves = true,
       .codes = "01"},
      // A modal after a noun is closed here: nothing after the stage adds to it.
      {.name = "a modal ends the chain", .source = {"talo", " ", "voi"}, .target = {"house", " ", "can"},
       .history = "01", .word_class = 8, .leaves = true, .slot = "can", .codes = "0195"},
  }, WholeStage);
}

// FrontSubjectBeforeCopula as a block: true when it set the flag.
bool Front() {
  Num done;
  done = 0;
  stage08::FrontSubjectBeforeCopula(done);
  return done.value() > 0;
}

TEST(StageEightFrame, SubjectBeforeCopula) {
  CheckAll({
      {.name = "are after a singular: is", .source = {"x", " ", "y", " ", "talo"},
       .target = {"x", " ", "are big", " ", "house"}, .history = "0188", .leaves = true, .slot = "house is big",
       .ti = 3, .codes = "0188", .at = 2, .at_text = ", ", .tag_at = 3, .tag_text = "  "},
      {.name = "are after a plural stays", .source = {"x", " ", "y", " ", "talot"},
       .target = {"x", " ", "are big", " ", "houses"}, .history = "0188", .plural = 1, .leaves = true,
       .slot = "houses are big"},
      {.name = "is after a plural: are", .source = {"x", " ", "y", " ", "talot"},
       .target = {"x", " ", "is big", " ", "houses"}, .history = "0188", .plural = 1, .leaves = true,
       .slot = "houses are big"},
      {.name = "no copula: nothing", .source = {"x", " ", "y", " ", "talo"}, .target = {"x", " ", "is", " ", "house"},
       .history = "0188", .slot = "house", .ti = 5},
  }, Front);
}

}  // namespace
}  // namespace parlento::test
