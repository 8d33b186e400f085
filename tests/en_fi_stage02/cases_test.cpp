// The final stage's case rules: past verbs and numerals, pronoun cases and
// the English genitive, genitive joins, postposition phrases, the object
// case, necessity and adessive pronouns.
#include "tests/en_fi_stage02/fixture.h"

namespace parlento::test {
namespace {

// In these rows "|" parts the slots and each blank fills one, so si = 5 is the third source word.
// Source and target slots can drift apart: "The" has no target slot, which puts "ran" in source
// slot 5 but "juosta" in target slot 3.
TEST_F(FinalStage, PastVerbsNumeralsAndObjects) {
  // The first two rows show the same past verb with and without an auxiliary before it; with one,
  // "juosta" stays as it is. Rows that join words also shorten the history: "kaksi" and "talo" end
  // in one slot, and 05 gives way to a single 01. In the "to" row the verb's 03 replaces the 90
  // whose slot it takes.
  const StageCase cases[] = {
      {.shows = "simple past after a noun", .source = "The| |dog| |ran", .si = 5, .target = "koira| |juosta",
       .codes = "01", .word_class = 3, .tense = 1, .want_target = "koira| |juoksi", .want_codes = "8803"},
      {.shows = "no simple past once an auxiliary stood", .source = "x| |dog| |ran", .si = 5,
       .target = "on| |koira| |juosta", .codes = "9501", .word_class = 3, .tense = 1,
       .extra = [] { ClauseClassSum = 1; }, .want_target = "on| |koira| |juosta", .want_codes = "950103"},
      {.shows = "verb takes the slot of 'to'", .source = "want| |to| |go", .si = 5,
       .target = "haluta| |to| |mennä", .codes = "0390", .word_class = 3,
       .extra = [] { ClauseClassSum = 1; }, .want_target = "haluta| |mennä", .want_codes = "0303"},
      {.shows = "noun after a numeral", .source = "two| |houses", .si = 3, .target = "kaksi| |talo",
       .codes = "05", .word_class = 1, .plural = 1, .extra = [] { SetTag(1, "Nu"); },
       .want_target = "kaksi taloa", .want_codes = "01"},
      {.shows = "object noun ends the sentence", .source = "I| |see| |houses|.", .si = 5,
       .target = "minä| |nähdä| |talo", .codes = "2903", .word_class = 1, .plural = 1,
       .want_target = "minä| |nähdä| |talojen", .want_codes = "290301"},
      {.shows = "genitive noun joins the noun before", .source = "x| |roof| |house", .si = 5,
       .target = "x| |katto| |talo", .codes = "8801", .word_class = 1, .extra = [] { gen(5) = 1; },
       .want_target = "x| |katon talo", .want_codes = "8801"},
      {.shows = "plural noun after a genitive: partitive plural", .source = "x| |house's| |windows", .si = 5,
       .target = "x| |talon| |ikkuna", .codes = "8801", .word_class = 1, .plural = 1,
       .extra = [] { SetTag(3, "g1"); }, .want_target = "x| |talon ikkunoita", .want_codes = "8801"},
  };
  Check(cases, std::size(cases));
}

// Subject and verb are inflected late, when the third word is current. The "pl" tag on slot 1
// stands for the plural noticed earlier; "hyvin" itself doesn't change. The codes 01 and 03 both
// become 88, and the adverb adds 08.
TEST_F(FinalStage, PluralSubjectAndVerbAtTheStart) {
  const StageCase c = {.shows = "cats sleep", .source = "Cats| |sleep| |well", .si = 5,
                       .target = "kissa| |nukkua| |hyvin", .codes = "0103", .word_class = 8,
                       .extra = [] { SetTag(1, "pl"); }, .want_target = "kissat| |nukkuvat| |hyvin",
                       .want_codes = "888808"};
  Check(&c, 1);
}

TEST_F(FinalStage, PronounCasesAndTheEnglishGenitive) {
  // The pronoun row sets PreviousWordClass as well as the 03 in the history, because the two are
  // separate state. Target "he" is Finnish for "they", hence "heidän", and it is recorded as 98
  // instead of its class 29. The name of class 2 is recorded as 01 once it is a genitive.
  const StageCase cases[] = {
      {.shows = "olin before a past verb", .source = "x| |was| |seen", .si = 5, .target = "x| |olin| |nähdä",
       .codes = "8895", .word_class = 3, .tense = 1, .extra = [] { ClauseClassSum = 1; },
       .want_target = "x| |minua| |nähdä", .want_codes = "889503"},
      {.shows = "pronoun after a verb", .source = "x| |see| |he", .si = 5, .target = "x| |nähdä| |he",
       .codes = "8803", .word_class = 29, .extra = [] { PreviousWordClass = 3; },
       .want_target = "x| |nähdä| |heidän", .want_codes = "880398"},
      {.shows = "'s makes a genitive", .source = "John's| |car", .si = 1, .target = "John", .codes = "",
       .word_class = 2, .want_target = "Johnin", .want_codes = "01"},
  };
  Check(cases, std::size(cases));
  // The row is run again by itself, so that the tag and flag read below are its own. The index is
  // its place in the table: a row added before it would make these checks read another case.
  Run(cases[2]);
  EXPECT_EQ(Tag(1), "g1");
  // Both marks are left for the following noun: other rows in these tests start from a "g1" tag on
  // the slot before or from a set genitive flag.
  EXPECT_EQ(gen(1).get().Int(), 1);
}

TEST_F(FinalStage, GenitiveJoinsAndNames) {
  // A join keeps one code for two words, so "8801" stays the same length. With an -ing noun the
  // order turns as well: "lukeminen" and "kirja" become "kirjojen lukeminen", the object first in
  // the genitive plural. For "tulla" the verb takes over the auxiliary's slot, and the second 95
  // becomes 08.
  const StageCase cases[] = {
      {.shows = "X's Y", .source = "x| |John's| |car", .si = 5, .target = "x| |John| |auto", .codes = "8801",
       .word_class = 1, .want_target = "x| |Johnin auto", .want_codes = "8801"},
      {.shows = "object of an -ing noun", .source = "x| |reading| |books", .si = 5,
       .target = "x| |lukeminen| |kirja", .codes = "8801", .word_class = 1, .plural = 1,
       .extra = [] { PreviousLookedUpForm = "reading"; }, .want_target = "x| |kirjojen lukeminen",
       .want_codes = "8801"},
      {.shows = "name capitalised", .source = "x| |Tom", .si = 3, .target = "x| |tom", .codes = "95",
       .word_class = 2, .want_target = "x| |Tom", .want_codes = "9502"},
      {.shows = "the future auxiliary tulla", .source = "x| |will| |go", .si = 5, .target = "x| |tulla| |mennä",
       .codes = "9595", .word_class = 3, .extra = [] { ClauseClassSum = 1; },
       .want_target = "x| |mene", .want_codes = "9508"},
  };
  Check(cases, std::size(cases));
}

TEST_F(FinalStage, PostpositionPhrases) {
  // What follows the word decides the order. Before the full stop the noun is put ahead of
  // "kanssa" in one slot, and 61 becomes 08. With more words to come, "kanssa" stays where it is,
  // the word takes the genitive in its own slot, and 01 is added. "eri" gets the same codes but no
  // ending.
  const StageCase cases[] = {
      {.shows = "noun ending the sentence moves before kanssa", .source = "x| |with| |dog|.", .si = 5,
       .target = "x| |kanssa| |koira", .codes = "8861", .word_class = 1,
       .want_target = "x| |koiran kanssa", .want_codes = "8808"},
      {.shows = "adjective after kanssa, a blank after it", .source = "x| |with| |big| |dog", .si = 5,
       .target = "x| |kanssa| |iso", .codes = "8861", .word_class = 5,
       .want_target = "x| |kanssa| |ison", .want_codes = "886101"},
      {.shows = "uninflected eri", .source = "x| |with| |different| |dog", .si = 5,
       .target = "x| |kanssa| |eri", .codes = "8861", .word_class = 5,
       .want_target = "x| |kanssa| |eri", .want_codes = "886101"},
      {.shows = "of after the noun keeps a slot", .source = "x| |with| |friends| |of| |mine", .si = 5,
       .target = "x| |kanssa| |ystävä", .codes = "8861", .word_class = 1,
       .want_target = "x| |kanssa| |ystävän| |of", .want_codes = "88610191"},
  };
  Check(cases, std::size(cases));
  // The source index goes from "friends" in slot 5 to "of" in slot 7. The rule has already written
  // the target "of" and its code 91, so leaving the source word unread would produce it twice.
  Run(cases[3]);
  EXPECT_EQ(SourceIndex.Int(), 7) << "the English 'of' is consumed";
}

TEST_F(FinalStage, ObjectCaseNumbersAndClauseTags) {
  // "Helsingin" checks two things: the capital survives, and nk weakens to ng in the genitive.
  // After the numeral "miljoona" joins unchanged, while "kilogramma" takes the partitive. "sille"
  // goes the other way from a join: one slot becomes two, with codes 90 and 98.
  const StageCase cases[] = {
      {.shows = "object after a verb keeps its first letter", .source = "x| |see| |Helsinki| |today", .si = 5,
       .target = "x| |nähdä| |Helsinki", .codes = "8803", .word_class = 2,
       .want_target = "x| |nähdä| |Helsingin", .want_codes = "880301"},
      {.shows = "number word after a numeral", .source = "x| |5| |million", .si = 5,
       .target = "x| |5| |miljoona", .codes = "8805", .word_class = 5, .extra = [] { SetTag(3, "Nu"); },
       .want_target = "x| |5 miljoona", .want_codes = "8805"},
      {.shows = "Do opens a question", .source = "Do| |you", .si = 1, .target = "Do", .codes = "",
       .word_class = 95, .want_target = "Do", .want_codes = "08"},
      // The noun-after-numeral join comes first; the numeral keeps its code.
      {.shows = "kilogramma after a numeral", .source = "x| |5| |kilograms", .si = 5,
       .target = "x| |5| |kilogramma", .codes = "8805", .word_class = 1, .extra = [] { SetTag(3, "Nu"); },
       .want_target = "x| |5 kilogrammaa", .want_codes = "8805"},
      {.shows = "sille: to and its", .source = "x| |its", .si = 3, .target = "x| |sille", .codes = "88",
       .word_class = 1, .want_target = "x| |to| |its", .want_codes = "889098"},
  };
  Check(cases, std::size(cases));
  Run(cases[2]);
  // The question is remembered as a tag on the slot. The history records "Do" as 08, not 95, so it
  // can't be recognised there as an auxiliary.
  EXPECT_EQ(Tag(1), "??");
}

TEST_F(FinalStage, NecessityGenitivesAndAdessivePronouns) {
  // "täytyä" becomes "on", but "oli pakko" keeps "oli", so the past survives in the auxiliary; the
  // participle is coded 08 in both. In the comma row the English article has no target slot, so
  // source slot 7 meets target slot 5, and the comma goes into the blank's slot 4 without moving
  // "talo".
  const StageCase cases[] = {
      {.shows = "täytyä + verb", .source = "x| |must| |go", .si = 5, .target = "x| |täytyä| |mennä",
       .codes = "8803", .word_class = 3, .extra = [] { ClauseClassSum = 1; },
       .want_target = "x| |on| |mentävä", .want_codes = "880308"},
      {.shows = "oli pakko + verb", .source = "x| |had to| |leave", .si = 5, .target = "x| |oli pakko| |lähteä",
       .codes = "8803", .word_class = 3, .extra = [] { ClauseClassSum = 1; },
       .want_target = "x| |oli| |lähdettävä", .want_codes = "880308"},
      {.shows = "a comma where an article stood", .source = "x| |car| |a| |house", .si = 7,
       .target = "x| |auto| |talo", .codes = "8801", .word_class = 1,
       .want_target = "x| |auto|, |talo", .want_codes = "880101"},
      {.shows = "adessive pronoun after a verb", .source = "x| |take| |me", .si = 5,
       .target = "x| |ottaa| |minulla", .codes = "8803", .word_class = 29,
       .want_target = "x| |ottaa| |minun", .want_codes = "880398"},
      {.shows = "ei ole + present verb", .source = "x| |not| |go", .si = 5, .target = "x| |ei ole| |mennä",
       .codes = "8888", .word_class = 3, .extra = [] { ClauseClassSum = 1; },
       .want_target = "x| |ei| |mennä", .want_codes = "888803"},
  };
  Check(cases, std::size(cases));
}

}  // namespace
}  // namespace parlento::test
