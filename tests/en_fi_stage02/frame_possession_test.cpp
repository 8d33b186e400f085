// The final stage's frame (closing code and tags, the first word of a
// sentence) and its possession rules: coordination, plural subjects,
// present verbs, split possession phrases, possessor phrases, "minulla on"
// as the perfect auxiliary, modal codes.
#include "tests/en_fi_stage02/fixture.h"

namespace parlento::test {
namespace {

// The word under test sits in slot 3 after "minun" with code 98, so the stage must append one code
// to "98" and leave one tag. Where several tags apply, the later one replaces the earlier: a
// plural past verb ends as "pl", not "pt".
TEST_F(FinalStage, ClosingBlockAppendsTheCodeAndTheLastTagThatHolds) {
  struct TagCase {
    const char* shows;
    int word_class, tense, plural, genitive;
    const char* target;
    const char* want_code;
    const char* want_tag;
  };
  // Class 1 is padded to "01", and two blanks mean no tag. The last row enters as class 1 and
  // plural, yet the number in its text turns it into "05" and "Nu".
  const TagCase cases[] = {
      {"plain noun", 1, 0, 0, 0, "talo", "01", "  "},
      {"two-digit class kept", 98, 0, 0, 0, "minun", "98", "  "},
      {"simple past", 95, 1, 0, 0, "oli", "95", "pt"},
      {"plural after the past", 95, 1, 1, 0, "olivat", "95", "pl"},
      {"genitive plural", 1, 0, 1, 1, "talojen", "01", "g2"},
      {"a number is a numeral, tagged over the tags above", 1, 0, 1, 0, "5 taloa", "05", "Nu"},
  };
  for (const TagCase& c : cases) {
    // The joined target string is a temporary that lives until Run returns, which is enough
    // because Run copies it into the slots. Run calls extra after its resets, so the genitive flag
    // is still there when the stage starts.
    Run({.shows = c.shows,
         .source = "the| |x| |y|.",
         .si = 5,
         .target = (std::string("minun| |") + c.target).c_str(),
         .codes = "98",
         .word_class = c.word_class,
         .tense = c.tense,
         .plural = c.plural,
         .extra = [&] { gen(3) = c.genitive; }});
    EXPECT_EQ(ClassHistory.str(), std::string("98") + c.want_code) << c.shows;
    // A tag is two characters starting at the slot's number, so words in odd slots never overlap.
    EXPECT_EQ(Tag(3), c.want_tag) << c.shows;
  }
}

TEST_F(FinalStage, PluralGenitiveTagReadsAsGenitiveFromTheNextWordOn) {
  // The tag is planted through extra because the stage has not run for "talojen" here. Running it
  // for "ja" in slot 3 must then change the tag of slot 1, behind the current word.
  Run({.shows = "g2 of the word before",
       .source = "houses'| |and",
       .si = 3,
       .target = "talojen| |ja",
       .codes = "01",
       .word_class = 8,
       .extra = [] { SetTag(1, "g2"); }});
  EXPECT_EQ(Tag(1), "g1");
}

// At the first word of a sentence the word before lies below the arrays;
// rules that read it without a guard of their own must not move the word
// away or change its number or form.
TEST_F(FinalStage, FirstWordKeepsItsSlot) {
  const StageCase cases[] = {
      {.shows = "noun", .source = "Cars| |are", .si = 1, .target = "auto", .codes = "", .word_class = 1,
       .want_target = "Auto", .want_codes = "01"},
      {.shows = "name", .source = "John| |went", .si = 1, .target = "John", .codes = "", .word_class = 2,
       .want_target = "John", .want_codes = "02"},
      {.shows = "verb in the past", .source = "Went| |home", .si = 1, .target = "mennä", .codes = "",
       .word_class = 3, .tense = 1, .want_target = "mennä", .want_codes = "03"},
  };
  Check(cases, std::size(cases));
  // Check leaves the state of its last case, the verb, so the noun runs again before its tag is
  // read.
  Run(cases[0]);
  EXPECT_EQ(Tag(1), "  ") << "a singular first word is not tagged plural";
}

TEST_F(FinalStage, CoordinationPluralSubjectsAndPresentVerbs) {
  // At entry there is one two-character code per word before the current one: "9001" puts the noun
  // in slot 5. Joining it to "kissa ja" brings the word back to slot 3 and leaves two codes, the
  // emptied preposition's 90 having become 88.
  const StageCase cases[] = {
      {.shows = "noun joined to 'x ja'", .source = "with| |cats| |and| |dogs", .si = 7,
       .target = "with| |kissa ja| |koira", .codes = "9001", .word_class = 1,
       .want_target = "| |kissa ja koiralla", .want_codes = "8801"},
      {.shows = "plural subject at the start", .source = "Dogs| |run|.", .si = 3, .target = "koira| |juosta",
       .codes = "01", .word_class = 3, .extra = [] { PluralSubject = 1; },
       .want_target = "koirat| |juokse", .want_codes = "0103"},
      {.shows = "present verb takes its stem and is finished", .source = "She| |knows|.", .si = 3,
       .target = "hän| |tietää", .codes = "29", .word_class = 3,
       .want_target = "hän| |tiedä", .want_codes = "2903"},
      {.shows = "'is reading' takes the slot of 'is'", .source = "She| |is| |reading|.", .si = 5,
       .target = "hän| |is| |lukea", .codes = "2995", .word_class = 3,
       .want_target = "hän| |lue", .want_codes = "2903"},
  };
  Check(cases, std::size(cases));
}

TEST_F(FinalStage, PossessionPhraseBeforeAVerbSplits) {
  // "minulla on" fills one slot with one code. Splitting it replaces 01 by 29 and 95 and pushes
  // the verb from slot 3 to slot 5. Run does not set PreviousLookedUpForm, so extra supplies it.
  const StageCase cases[] = {
      {.shows = "i have + verb", .source = "I have| |eaten|.", .si = 3, .target = "minulla on| |syödä",
       .codes = "01", .word_class = 3, .tense = 2, .extra = [] { PreviousLookedUpForm = "i have"; },
       .want_target = "i| |have| |syödä", .want_codes = "299503"},
      {.shows = "a phrase not in the table", .source = "it is| |eaten|.", .si = 3, .target = "se on| |syödä",
       .codes = "01", .word_class = 3, .tense = 2, .extra = [] { PreviousLookedUpForm = "it is"; },
       .want_target = "se on| |syödä", .want_codes = "0103"},
  };
  Check(cases, std::size(cases));
}

TEST_F(FinalStage, PossessorPhrasesAndMinullaOn) {
  // Emptied slots are kept, not removed: "| || |minun" means that slots 1 and 3 are empty and
  // "minun" is still in slot 5, so five words keep five codes. The two "puolue" cases differ just
  // in the source word before.
  const StageCase cases[] = {
      {.shows = "roof of my house + is", .source = "The| |roof| |of| |my| |house| |is| |old|.", .si = 11,
       .target = "katto| |of| |minun| |talo| |on", .codes = "01919801", .word_class = 95,
       .want_target = "| || |minun| |taloni katon| |on", .want_codes = "8888888890"},
      {.shows = "minulla on + verb", .source = "I| |have| |seen", .si = 5, .target = "x| |Minulla on| |nähdä",
       .codes = "8888", .word_class = 3, .extra = [] { ClauseClassSum = 1; },
       .want_target = "x| |olen| |nähdä", .want_codes = "888803"},
      {.shows = "puolue after a lower-case word", .source = "a| |party", .si = 3, .target = "x| |puolue",
       .codes = "88", .word_class = 1, .want_target = "x| |juhla", .want_codes = "8801"},
      {.shows = "puolue after a name", .source = "Green| |party", .si = 3, .target = "x| |puolue",
       .codes = "88", .word_class = 1, .want_target = "x| |puolue", .want_codes = "8801"},
      {.shows = "milloin opening a statement", .source = "When| |it| |rains|.", .si = 1,
       .target = "milloin", .codes = "", .word_class = 8, .want_target = "kun", .want_codes = "08"},
      {.shows = "milloin opening a question", .source = "When| |is| |it|?", .si = 1,
       .target = "milloin", .codes = "", .word_class = 8, .want_target = "milloin", .want_codes = "08"},
  };
  Check(cases, std::size(cases));
  Run(cases[4]);
  // Slots shows the target alone, so this source change needs its own check: as "milloin" becomes
  // "kun", the blank after "When" gains a comma.
  EXPECT_EQ(S(2).get().str(), ", ");
}

TEST_F(FinalStage, PerfectAuxiliariesAndModalCodes) {
  // The auxiliary in slot 3 is rewritten while the verb in slot 5 is current. Codes need not be
  // digits, as "av" shows.
  const StageCase cases[] = {
      {.shows = "minulla on + participle", .source = "I| |have| |eaten", .si = 5,
       .target = "x| |minulla on| |syödä", .codes = "8888", .word_class = 3, .tense = 1,
       .want_target = "x| |olen| |syödä", .want_codes = "888803"},
      {.shows = "ja minulla on + perfect", .source = "and| |I have| |eaten", .si = 5,
       .target = "x| |ja minulla on| |syödä", .codes = "8888", .word_class = 3, .tense = 2,
       .want_target = "x| |ja olen| |syödä", .want_codes = "888803"},
      {.shows = "modal verb coded av", .source = "you| |can| |go", .si = 3, .target = "sinä| |voi",
       .codes = "29", .word_class = 3, .plural = 1, .want_target = "sinä| |voi", .want_codes = "29av"},
      {.shows = "noun after a postposition with 'and'", .source = "with| |Tom| |and| |Mary", .si = 3,
       .target = "kanssa| |tom", .codes = "61", .word_class = 1,
       .want_target = "kanssa| |Tomin ja", .want_codes = "6101"},
      {.shows = "genitive noun after a preposition", .source = "in| |house", .si = 3, .target = "in| |talo",
       .codes = "90", .word_class = 1, .extra = [] { gen(3) = 1; },
       .want_target = "| |talossa", .want_codes = "8801"},
  };
  Check(cases, std::size(cases));
  Run(cases[3]);
  // "ja" already stands in Tom's slot, so the source index must move from 3 to 5, or "and" could
  // be translated twice.
  EXPECT_EQ(SourceIndex.Int(), 5) << "'and' is consumed";
}

}  // namespace
}  // namespace parlento::test
