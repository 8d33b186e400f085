// The second block of the eighth stage: verb forms, possession with "has"
// and "does not have", coordination and noun-phrase joins.
#include "rules_fi_en/stage08/stage08.h"
#include "tests/support/slot_fixture.h"

namespace parlento::test {
namespace {

using stage08::VerbFormsPossessionJoins;

// Case 4 starts from the same words as case 53 of the first block but expects another layout:
// there "has painted" fills one slot, here "has" stays in slot 1 and "painted" in slot 3, with
// "95" turned into "88". Case 5 finds the auxiliary across an adverb and keeps the past, so "was"
// becomes "had", not "has". The extra check in case 38 looks only at the first two digits of the
// history: the "78" of "do not" must be "88" once that slot reads "have not".
TEST(StageEightPossession, VerbForms) {
  CheckAll({
      {.name = "1: a perfect in -tta is an adjective", .source = {"x", " ", "maalatta"},
       .target = {"x", " ", "paint"}, .history = "01", .word_class = 3, .tense = 2, .looked_up = "maalata",
       .slot = "painted", .class_after = 5, .tense_after = 0},
      {.name = "2: does not in a slot of its own", .source = {"hän"_cp, " ", "ei"}, .target = {"x", " ", "he does not"},
       .history = "01", .word_class = 8, .leaves = true, .slot = "does not", .ti = 5, .codes = "018878", .at = 3,
       .at_text = "he"},
      {.name = "4: is before a perfect: has", .source = {"on", " ", "tehnyt"}, .target = {"is", " ", "paint"},
       .history = "95", .word_class = 3, .tense = 2, .looked_up = "tehdä"_cp, .leaves = true, .slot = "painted",
       .codes = "8803", .at = 1, .at_text = "has"},
      {.name = "5: the first auxiliary takes the perfect", .source = {"oli", " ", "jo", " ", "tehnyt"},
       .target = {"was", " ", "already", " ", "paint"}, .history = "9508", .word_class = 3, .tense = 2,
       .looked_up = "tehdä"_cp, .leaves = true, .slot = "painted", .codes = "958803", .at = 1, .at_text = "had"},
      {.name = "17: an uninflected verb at the end: to", .source = {"tule"}, .target = {"come"}, .word_class = 3,
       .leaves = true, .slot = "to come", .codes = "03"},
      {.name = "19: is after a plural subject: are", .source = {"x", " ", "y"}, .target = {"x", " ", "is here"},
       .history = "01", .word_class = 8, .plural_subject = 1, .slot = "are here"},
      {.name = "38: do not before a perfect: have not", .source = {"en", " ", "ole", " ", "tehnyt"}, .target = {"do not", " ", "x", " ", "do"}, .history = "7808", .word_class = 3, .tense = 2, .pending = "x", .looked_up = "tehdä"_cp, .at = 1, .at_text = "have not", .check = [] { EXPECT_EQ(Left(ClassHistory, 2).str(), "88"); }},
      {.name = "39: ei ollut: have not had", .source = {"x", " ", "ei ollut"}, .target = {"x", " ", "i have been"},
       .history = "01", .word_class = 8, .slot = "i have not had"},
      {.name = "56: hold before a base form: should", .source = {"pitää"_cp, " ", "tehdä"_cp, " ", "se", " ", "x"},
       .target = {"hold", " ", "do"}, .history = "03", .word_class = 3, .leaves = true, .codes = "0303", .at = 1,
       .at_text = "should"},
  }, VerbFormsPossessionJoins);
}

// Finnish has no verb for "have": the owner stands in a case form followed by on, "is". The rule
// therefore needs both the pending preposition and the next source word. With "on" or "with"
// pending it writes "has", "does not have" or "do not have" after the noun and, where the index is
// given, moves it to 3, past the verb it has used. With "in" pending the noun stays as it is and
// the index remains 1, because talossa on tells where something is.
TEST(StageEightPossession, AdessivePossession) {
  CheckAll({
      {.name = "26: talolla on: has", .source = {"talolla", " ", "on", " ", "ovi"}, .target = {"house"},
       .pending = "on", .leaves = true, .slot = "house has", .codes = "88", .si_after = 3},
      {.name = "26: ei ole: does not have", .source = {"talolla", " ", "ei ole", " ", "ovea"}, .target = {"house"},
       .pending = "on", .leaves = true, .slot = "house does not have", .si_after = 3},
      {.name = "26: eivät ole: do not have"_cp, .source = {"taloilla", " ", "eivät ole"_cp, " ", "ovea"},
       .target = {"houses"}, .pending = "with", .leaves = true, .slot = "houses do not have"},
      {.name = "26: an inessive is no possession", .source = {"talossa", " ", "on", " ", "ovi"},
       .target = {"house"}, .pending = "in", .slot = "house", .si_after = 1},
      {.name = "33: a pending on goes before on ollut", .source = {"talolla", " ", "on ollut"}, .target = {"house"},
       .pending = "on", .pending_after = ""},
  }, VerbFormsPossessionJoins);
}

// Cases 23 and 24 read the conjunction ahead from the source and go on with the noun unfinished,
// the source index at 3. The others look back over slots already filled. Case 28 gathers four
// words in slot 1, and since the earlier phrase already begins with "in", the pending "in" is not
// written again. Its tags take two characters a word: "pr" for slot 1, two blanks for "and", "g1"
// for slot 5. Case 32 sets the source index by hand, because its target has three words and its
// source two.
TEST(StageEightPossession, Coordination) {
  CheckAll({
      {.name = "23: ja after a noun: and", .source = {"talo", " ", "ja", " ", "auto"}, .target = {"house"},
       .slot = "house and", .si_after = 3},
      {.name = "24: tai after a noun: or", .source = {"talo", " ", "tai", " ", "auto"}, .target = {"house"},
       .slot = "house or", .si_after = 3},
      {.name = "20: genitive and genitive", .source = {"Matin", " ", "ja", " ", "Liisan"},
       .target = {"Matti", " ", "and", " ", "Liisa"}, .history = "0188", .tags = "g1", .genitive = 1,
       .leaves = true, .slot = "Matti and Liisa", .ti = 1, .codes = "01"},
      {.name = "25: a slot ending in - and takes the noun", .source = {"koti-", " ", "ulkomaat"},
       .target = {"home- and", " ", "abroad"}, .history = "01", .slot = "home- and abroad", .ti = 1,
       .codes = ""},
      {.name = "28: the same preposition across and", .source = {"talossa", " ", "ja", " ", "Matin", " ", "pihassa"},
       .target = {"in the house", " ", "and", " ", "Matti", " ", "garden"}, .history = "018801", .tags = "pr  g1",
       .pending = "in", .leaves = true, .slot = "in the house and Matti garden", .ti = 1, .codes = "01",
       .tag_at = 1, .tag_text = "pr"},
      {.name = "32: a shared preposition", .source = {"talossa", " ", "pihassa"},
       .target = {"in the house", " ", "and", " ", "garden"}, .si = 3, .history = "0188", .pending = "in", .leaves = true,
       .slot = "in the house and garden", .ti = 1, .codes = "01"},
  }, VerbFormsPossessionJoins);
}

// A pending preposition is written with "the" before an ordinary noun, "in the house", but not
// before a capitalised one, "in Helsinki". The tag "pr" then marks the slot for rules that look
// for a prepositional phrase. Case 45 relies on that tag to put "big dog" in front of "in the
// house", which turns "0105" into a single "88". In case 11 the separator is " (", and the join
// has to carry it along to give "house (home".
TEST(StageEightPossession, PrepositionalPhrases) {
  CheckAll({
      {.name = "29: the pending word after an absorbed word", .source = {"x", " ", "y", " ", "talossa"},
       .target = {"x", " ", "y", " ", "house"}, .history = "0188", .pending = "in", .leaves = true,
       .slot = "in the house", .codes = "018801", .tag_at = 5, .tag_text = "pr"},
      {.name = "29: a capitalised word takes no the", .source = {"x", " ", "y", " ", "Helsingissä"_cp},
       .target = {"x", " ", "y", " ", "Helsinki"}, .history = "0188", .pending = "in", .leaves = true,
       .slot = "in Helsinki"},
      {.name = "31: to X, from Y: from the Y to X", .source = {"kouluun", " ", "kotoa"},
       .target = {"school", " ", "home"}, .history = "01", .tags = "pr", .pending = "from",
       .previous_pending = "to", .leaves = true, .slot = "from the home school", .ti = 1},
      {.name = "45: adjective and noun before the phrase", .source = {"talossa", " ", "iso", " ", "koira"},
       .target = {"in the house", " ", "big", " ", "dog"}, .history = "0105", .tags = "pr", .leaves = true,
       .slot = "big dog in the house", .ti = 1, .codes = "88"},
      {.name = "54: two untagged nouns join", .source = {"kivi", " ", "talo"}, .target = {"stone", " ", "house"},
       .history = "01", .leaves = true, .slot = "stone house", .ti = 1, .codes = "01"},
      {.name = "11: a noun after ( joins", .source = {"talo", " (", "koti"}, .target = {"house", " (", "home"},
       .history = "01", .genitive_before = 1, .leaves = true, .slot = "house (home", .ti = 1},
  }, VerbFormsPossessionJoins);
}

// The slot holds " of" three times: after "lot", at the start of " offers" and at the very end.
// Only the last may go, so the match has to be tied to the end of the slot; a plain replacement
// would also cut into "offers".
TEST(StageEightPossession, TrailingOfGoesOnlyAtTheEnd) {
  // 40: as first written every " of" of the slot went ("a lotfers").
  CheckAll({
      {.name = "40: the trailing of before a verb", .source = {"x", " ", "tulee"}, .target = {"a lot of offers of", " ", "come"}, .history = "01", .word_class = 3, .pending = "x", .looked_up = "tulla", .at = 1, .at_text = "a lot of offers"},
  }, VerbFormsPossessionJoins);
}

}  // namespace
}  // namespace parlento::test
