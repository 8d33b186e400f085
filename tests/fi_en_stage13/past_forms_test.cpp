// The third block: past forms, reflexives, held-back verbs, genitive joins.
#include "rules_fi_en/stage13/stage13.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using stage13::PastFormsReflexives;

// A verb held back in DeferredVerb is placed behind a one-word phrase only: "now" becomes "now go"
// and the variable is emptied, while "right now" leaves "go" waiting for a later word. In row 1 a
// pending "is" turns into "are" for a plural subject and the verb is finished with 03, but a
// pending "has" falls through with the verb unchanged and no code, so later rules can still take
// it.
TEST(StageThirteenPastForms, Rules) {
  // Rule 5 must replace each "itself" in the slot, hence the doubled "itself for itself"; "its" as
  // the subject's possessive changes nothing. The two rows of rule 24 differ only in the previous
  // pending word: after "his" the nouns are turned round as "man of house", after "in" they are
  // joined with a blank. Row 17 recodes the verb before the phrase, so 03 becomes 8801.
  CheckAll(
      {
          {.name = "1: a perfect with is pending, plural subject", .source = {"x"}, .target = {"walk"}, .word_class = 3,
           .tense = 2, .pending = "is", .plural_subject = 1, .leaves = true, .slot = "are walked", .codes = "03",
           .tag_at = 1, .tag_text = "pp"},
          {.name = "1: another pending word falls through", .source = {"x"}, .target = {"walk"}, .word_class = 3,
           .tense = 2, .pending = "has", .slot = "walk", .codes = ""},
          {.name = "3: a simple past", .source = {"x", " ", "s\xF6i"}, .target = {"boy", " ", "walk"}, .history = "01",
           .word_class = 3, .tense = 1, .leaves = true, .slot = "walked", .codes = "0103", .tag_at = 3,
           .tag_text = "pt"},
          {.name = "5: his subject: himself, everywhere", .source = {"x"}, .target = {"itself for itself"},
           .word_class = 8, .slot = "himself for himself", .extra = [] { SubjectPossessive = "his"; }},
          {.name = "5: its subject changes nothing", .source = {"x"}, .target = {"itself"}, .word_class = 8,
           .slot = "itself", .extra = [] { SubjectPossessive = "its"; }},
          // The list writes "orher"; "other" is the word meant.
          {.name = "7: a genitive other is an adjective", .source = {"toisen"}, .target = {"other"}, .genitive = 1,
           .class_after = 5},
          {.name = "11: a held-back verb behind a one-word phrase", .source = {"x"}, .target = {"now"}, .word_class = 8,
           .deferred_verb = "go", .slot = "now go", .check = [] { EXPECT_EQ(DeferredVerb.str(), ""); }},
          {.name = "11: not behind two words", .source = {"x"}, .target = {"right now"}, .word_class = 8,
           .deferred_verb = "go", .slot = "right now", .check = [] { EXPECT_EQ(DeferredVerb.str(), "go"); }},
          {.name = "14: still before its verb", .source = {"asuu", " ", "edelleen"}, .target = {"lives", " ", "still"},
           .history = "03", .word_class = 8, .previous_looked_up = "asuu", .leaves = true, .slot = "still lives",
           .ti = 1, .codes = "03"},
          {.name = "17: a genitive phrase after a verb", .source = {"x", " ", "y"}, .target = {"saw", " ", "old man"},
           .history = "03", .genitive = 1, .leaves = true, .codes = "8801", .tag_at = 1, .tag_text = "g1"},
          {.name = "22: in the teacher's book", .source = {"x", " ", "y"}, .target = {"teacher", " ", "book"},
           .history = "01", .genitive_before = 1, .pending = "in", .leaves = true, .slot = "in the teacher's book",
           .ti = 1},
          {.name = "24: of between nouns, not before a blank", .source = {"x", " ", "y", ", "},
           .target = {"house", " ", "man"}, .history = "01", .genitive = 1, .previous_pending = "his", .leaves = true,
           .slot = "man of house", .ti = 1},
          {.name = "24: a preposition gives a blank", .source = {"x", " ", "y", ", "}, .target = {"house", " ", "man"},
           .history = "01", .genitive = 1, .previous_pending = "in", .leaves = true, .slot = "man house", .ti = 1},
      },
      PastFormsReflexives);
}

}  // namespace
}  // namespace parlento::test
