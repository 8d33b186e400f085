// The seventh block: noun phrases, articles, the perfect after "have"; the
// eighth: articles after be, held-back verbs, to-be merges, agent phrases.
#include "rules_fi_en/stage13/stage13.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using stage13::ArticlesAfterBe;
using stage13::NounPhrasesArticles;

// The guards matter as much as the rewrites. Rule 2 compares with case, so "from her" gets 01 and
// the tag "pr", but "From her" keeps 90. Rule 6 looks at the source word before the current one
// and must not run at source index 1, even when the target already has an earlier slot.
TEST(StageThirteenNounPhrases, Rules) {
  // Articles are taken out again once a later word shows they do not belong: "a good" loses its
  // "a" when "big" follows, and "the big" with "house" becomes "big house" in slot 1, with 05
  // replaced by 01. Row 16 starts with 0101 and ends with 05 alone, so an adjective opening the
  // sentence replaces the old history and does not extend it.
  CheckAll(
      {
          {.name = "2: from her is a noun with a preposition", .source = {"x", " ", "y"},
           .target = {"from her", " ", "z"}, .history = "90", .codes = "01", .tag_at = 1, .tag_text = "pr"},
          {.name = "2: From her is not in the list", .source = {"x", " ", "y"}, .target = {"From her", " ", "z"},
           .history = "90", .codes = "90"},
          {.name = "6: sai: had", .source = {"sai", " ", "tehd\xE4"}, .target = {"got", " ", "do"}, .history = "03",
           .word_class = 3, .at = 1, .at_text = "had"},
          // At the first source word the list would write "had" over the word
          // before, whatever it was.
          {.name = "6: at the first source word nothing is written", .source = {"tehd\xE4"},
           .target = {"boy", " ", "do"}, .si = 1, .history = "01", .word_class = 3, .at = 1, .at_text = "boy"},
          {.name = "7: koko: whole", .source = {"koko", " ", "talon"}, .target = {"all", " ", "house"}, .history = "05",
           .genitive = 1, .at = 1, .at_text = "whole"},
          {.name = "11: no article after is before an adjective", .source = {"x", " ", "y", " ", "z"},
           .target = {"is", " ", "a good", " ", "big"}, .history = "9505", .word_class = 5, .at = 3, .at_text = "good"},
          {.name = "16: an adjective opening the sentence", .source = {"iso"}, .target = {"big"}, .history = "0101",
           .word_class = 5, .leaves = true, .codes = "05"},
          {.name = "18: big house in one slot, the article gone", .source = {"x", " ", "y"},
           .target = {"the big", " ", "house"}, .history = "05", .leaves = true, .slot = "big house", .ti = 1,
           .codes = "01"},
          {.name = "19: has walk: has walked", .source = {"x", " ", "y"}, .target = {"he has", " ", "walk"},
           .history = "29", .word_class = 3, .leaves = true, .slot = "walked", .codes = "2903"},
          {.name = "19: people makes the subject plural", .source = {"x", " ", "y"}, .target = {"people", " ", "go"},
           .history = "01", .word_class = 3, .looked_up = "z", .slot = "go",
           .check = [] { EXPECT_EQ(PluralSubject.value(), 1); }},
      },
      NounPhrasesArticles);
}

// Rules 3, 11 and 12 split on what DeferredWord begins with. With "be ready", "did" becomes "was"
// and "does" becomes "is"; the "be" is used up and, as row 3 checks, "ready" stays behind for
// later. With "go" the auxiliary is kept as "did".
TEST(StageThirteenArticles, Rules) {
  // Row 1 accepts whatever article is put before "good": it checks only that something stands
  // there, so a changed article would not fail it. Row 8 drops the second "to be", making "to be
  // big red" in slot 1. Row 2 ignores case, so a pending "in" after "In" is cleared and not
  // written twice. Row 18 cuts the three letters "lle", as the pending "to" already gives the
  // direction.
  CheckAll(
      {
          {.name = "1: was, then the article", .source = {"x", " ", "hyv\xE4", " ", "y", "."},
           .target = {"was", " ", "good"}, .history = "95", .word_class = 5,
           .check = [] { EXPECT_TRUE(Slot(3).ends_with(" good") && Slot(3) != " good"); }},
          {.name = "2: a pending word the word before already is", .source = {"x", " ", "y"},
           .target = {"In", " ", "z"}, .pending = "in", .pending_after = ""},
          {.name = "3: did be: was", .source = {"x"}, .target = {"did"}, .word_class = 95, .leaves = true,
           .slot = "was", .codes = "88", .extra = [] { DeferredWord = "be ready"; },
           .check = [] { EXPECT_EQ(DeferredWord.str(), "ready"); }},
          {.name = "8: two to be phrases", .source = {"x", " ", "y"}, .target = {"to be big", " ", "to be red"},
           .history = "05", .leaves = true, .slot = "to be big red", .ti = 1},
          {.name = "10: to be Matti's", .source = {"x", " ", "y"}, .target = {"Matti", " ", "to be car"},
           .history = "01", .genitive_before = 1, .leaves = true, .slot = "to be Matti's car", .ti = 1},
          {.name = "11: does be: is", .source = {"x"}, .target = {"does"}, .word_class = 95, .leaves = true,
           .slot = "is", .codes = "88", .extra = [] { DeferredWord = "be ready"; }},
          {.name = "12: did with another word: stays", .source = {"x"}, .target = {"did"}, .word_class = 95,
           .leaves = true, .slot = "did", .codes = "88", .extra = [] { DeferredWord = "go"; }},
          {.name = "18: no allative left", .source = {"x"}, .target = {"Helsingille"}, .word_class = 2, .pending = "to",
           .slot = "Helsingi"},
          {.name = "21: walked by, in front of the noun", .source = {"x", " ", "y", ", "},
           .target = {"house", " ", "walk by"}, .history = "01", .word_class = 3, .tense = 3, .leaves = true,
           .slot = "walked by house", .ti = 1},
          {.name = "22: five men's", .source = {"viiden", " ", "miehen"}, .target = {"five", " ", "man"},
           .history = "05", .genitive = 1, .previous_looked_up = "viiden", .leaves = true, .codes = "0501", .tag_at = 1,
           .tag_text = "Nu", .check = [] { EXPECT_EQ(tag(3).str(), "g1"); }},
      },
      ArticlesAfterBe);
}

}  // namespace
}  // namespace parlento::test
