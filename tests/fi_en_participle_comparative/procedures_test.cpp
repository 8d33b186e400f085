// The procedures the sub-stage's rules call: the aspect adverbs placed
// (also for stage 5), the object pronoun made the subject, the possession
// question made a do-question, and a given name with the word after it.
#include "rules_fi_en/participle_comparative/participle_comparative.h"
#include "tests/fi_en_participle_comparative/support.h"

namespace parlento::test {
namespace {

using namespace stage10sub;

// Calls four helper procedures directly, without the rules around them, and checks the slots,
// tokens and pronouns they leave. The small Run functions give three of them the shape CheckAll
// takes: a call without arguments whose bool is compared with the row's leaves. Two procedures
// report through the done flag, which EnterStage clears, so the bool is read from that flag after
// the call. The name procedure is tested without the table, since its cases need name lists set by
// hand.
bool RunAspectAdverbs() {
  PlaceAspectAdverbs(WordDoneFlag);
  return WordDoneFlag.value() > 0;
}
// The procedure takes no done flag and so cannot finish a word. The constant false matches its
// rows, none of which sets leaves; what they check is the slot before the verb.
bool RunObjectPronoun() {
  ConvertObjectPronounToSubjectWas();
  return false;
}
// The done flag goes in as an argument and is read back straight after the call, so a question
// that is not converted must leave it at 0 for the row to pass.
bool RunPossessionQuestion() {
  ConvertPossessionQuestionToDoHave(WordDoneFlag);
  return WordDoneFlag.value() > 0;
}

// Finnish puts these adverbs after the verb and English mostly before it, so the procedure both
// looks ahead in the source and folds back an adverb that already has a slot.
TEST(SubStageProcedures, AspectAdverbs) {
  // With the adverb two words ahead, the word between must not be lost: in "tulee kotiin taas"
  // token 5 becomes "kotiin" and the source index moves from 1 to 3, so the next word read is
  // token 5. The row with "jo" in S(3) has a sentence of one token; the extra hook writes beyond
  // its end, and the index must stay at 1. In the last row "still" leaves slot 5 and joins the
  // verb across the noun, giving "still reads" in slot 1 with slot 3 current.
  CheckAll(
      {
          {.name = "1: is after a plural subject is are", .source = {"talot"}, .target = {"houses"},
           .pending = "is", .plural_subject = 1, .pending_after = "are"},
          {.name = "3: an adverb one word ahead is pending and skipped", .source = {"tulee", " ", "jo", ".", ""},
           .target = {"comes"}, .si = 1, .pending = "is", .pending_after = "is already", .si_after = 3},
          {.name = "4: two words ahead: the word between takes the adverb's slot",
           .source = {"tulee", " ", "kotiin", " ", "taas"}, .target = {"comes"}, .si = 1, .pending_after = " again",
           .si_after = 3, .source_at = 5, .source_text = "kotiin"},
          {.name = "4: the farther adverb wins", .source = {"on", " ", "nyt", " ", "j\xE4lleen"}, .target = {"is"},
           .si = 1, .pending_after = " again", .source_at = 5, .source_text = "nyt"},
          {.name = "3: a capitalised adverb is not one", .source = {"tulee", " ", "Nyt"}, .target = {"comes"},
           .si = 1, .pending_after = "", .si_after = 1},
          {.name = "3: an adverb past the sentence's end is ignored", .source = {"tulee"}, .target = {"comes"},
           .si = 1, .pending_after = "", .si_after = 1,
           .extra = [] { S(3) = "jo"; }},
          {.name = "6: still goes before a one-word verb", .source = {"toimii", " ", "yh\xE4"},
           .target = {"works", " ", "still"}, .history = "03", .leaves = true, .slot = "still works", .ti = 1},
          {.name = "6: after to go", .source = {"menn\xE4", " ", "yh\xE4"}, .target = {"to go", " ", "still"},
           .history = "03", .leaves = true, .slot = "still to go"},
          {.name = "6: inside a copula phrase", .source = {"menee", " ", "yh\xE4"}, .target = {"is going", " ", "still"},
           .history = "03", .leaves = true, .slot = "is still going"},
          {.name = "6: after has gone nothing is folded", .source = {"mennyt", " ", "yh\xE4"},
           .target = {"has gone", " ", "still"}, .history = "03", .slot = "still", .ti = 3},
          {.name = "7: across one noun", .source = {"lukee", " ", "kirjaa", " ", "yh\xE4"},
           .target = {"reads", " ", "book", " ", "still"}, .history = "0301", .leaves = true, .slot = "book", .ti = 3,
           .at = 1, .at_text = "still reads"},
      },
      RunAspectAdverbs);
}

// Both procedures change slot 1 while the current word is in slot 3, which is why the rows check
// the text at 1.
TEST(SubStageProcedures, ObjectPronounAndPossessionQuestion) {
  CheckAll(
      {
          {.name = "me in the past is I was", .source = {"minut", " ", "valittiin"}, .target = {"me", " ", "chose"},
           .word_class = 3, .tense = 1, .at = 1, .at_text = "I was"},
          {.name = "her in the present is she", .source = {"h\xE4net", " ", "valitaan"},
           .target = {"her", " ", "choose"}, .word_class = 3, .at = 1, .at_text = "she"},
          {.name = "Me with a capital stays", .source = {"minut", " ", "x"}, .target = {"Me", " ", "x"},
           .word_class = 3, .at = 1, .at_text = "Me"},
          {.name = "a phrase is cut to its first word in the present", .source = {"talossa", " ", "x"},
           .target = {"in the house", " ", "x"}, .word_class = 3, .at = 1, .at_text = "in"},
          {.name = "a phrase in the perfect stays", .source = {"talossa", " ", "x"},
           .target = {"in the house", " ", "x"}, .word_class = 3, .tense = 2, .at = 1, .at_text = "in the house"},
      },
      RunObjectPronoun);
  // The first two rows convert: the index moves from "on" at token 5 onward, and the plural flag
  // chooses "do" over "does". The other three each break one condition, namely the question word,
  // the case ending -lla or -llä, and a lower-case "on", and must leave the slot as it was.
  CheckAll(
      {
          {.name = "what does the dog have", .source = {"Mit\xE4", " ", "koiralla", " ", "on", "?"},
           .target = {"what", " ", "dog"}, .history = "29", .leaves = true, .slot = "the dog have", .codes = "2988",
           .at = 1, .at_text = "what does", .si_after = 5},
          {.name = "a plural takes do", .source = {"Miksi", " ", "is\xE4ll\xE4", " ", "on"},
           .target = {"why", " ", "father"}, .plural = 1, .leaves = true, .at = 1, .at_text = "why do"},
          {.name = "who is no question word here", .source = {"Kenell\xE4", " ", "koiralla", " ", "on"},
           .target = {"who", " ", "dog"}, .slot = "dog", .codes = "", .si_after = 3},
          {.name = "an allative is no possession", .source = {"Mit\xE4", " ", "is\xE4lle", " ", "on"},
           .target = {"what", " ", "father"}, .slot = "father"},
          {.name = "On with a capital is not the verb", .source = {"Mit\xE4", " ", "koiralla", " ", "On"},
           .target = {"what", " ", "dog"}, .slot = "dog"},
      },
      RunPossessionQuestion);
}

// A given name with a capitalised word after it: the steps before the
// following word is looked up, and the names' pronouns. The joins
// themselves are shown on the real data (the integration test).
TEST(SubStageProcedures, NameSequenceLeavesEarly) {
  // Handed by reference to three calls in a row; it is set to 0 before the first one and checked
  // after that one only.
  Num done;
  LayOut({.name = "a comma after the name", .source = {"Liisa", ", ", "Virtanen"}, .target = {"Liisa"}});
  // The name is held in lower case with a blank on either side, although the token is "Liisa".
  FinnishFemaleNames = " liisa ";
  SubjectPossessive = "its";
  done = 0;
  JoinCapitalisedNameSequence(done);
  // Liisa is in the female list, yet the possessive stays "its": the comma stops the procedure
  // before the name's gender is used.
  EXPECT_EQ(SubjectPossessive.str(), "its");
  EXPECT_EQ(done.value(), 0);

  // The separator is a blank this time, so it is the small letter of "menee" that must stop the
  // join. The slot index staying at 1 shows that nothing was added.
  LayOut({.name = "a lower-case word after", .source = {"Liisa", " ", "menee"}, .target = {"Liisa"}});
  FinnishFemaleNames = " liisa ";
  JoinCapitalisedNameSequence(done);
  EXPECT_EQ(SubjectPossessive.str(), "its");
  EXPECT_EQ(TargetIndex.Int(), 1);

  // A capitalised word after a blank lets the procedure go on to the name itself. "kim" stands in
  // both lists and the expected possessive is "his", so the male list has the last word;
  // GivenNameFound is set although Xyzzy is in neither list.
  LayOut({.name = "a name in both lists", .source = {"Kim", " ", "Xyzzy"}, .target = {"Kim"}});
  FinnishFemaleNames = " kim ";
  FinnishMaleNames = " kim ";
  JoinCapitalisedNameSequence(done);
  EXPECT_EQ(SubjectPossessive.str(), "his");
  EXPECT_EQ(GivenNameFound.value(), 1);
}

}  // namespace
}  // namespace parlento::test
