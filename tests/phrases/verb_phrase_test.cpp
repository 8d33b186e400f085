// BuildFinnishVerbPhrase on real verbs: the verb in T(TI) put into the form
// its English context asks for, the slots before it reworked.
#include <cstdlib>

#include "tests/phrases/fixture.h"

namespace parlento::testing_phrases {
namespace {

using VerbPhrase = PhrasesTest;

// One row of the table. It stays an aggregate on purpose: the word lists written in a row then
// live as long as the array that holds it. A constructor taking the lists would leave them
// dangling once the row was built.
struct Case {
  const char* shows;
  std::initializer_list<const char*> target;  // TI at the last
  // Two digits for each slot before the verb, none yet for the verb itself: "0178" gives 01 to
  // "koira" and 78 to "ei".
  const char* codes;
  std::initializer_list<const char*> source;  // SI at the last
  int tense;
  const char* expected;  // the target words from slot 1 to TI, "|" between
  // Normally one code longer than before, since the verb gets its own: "01" becomes "0103". Where
  // the verb moves into the slot before it the length stays, as when "0195" becomes "0103".
  const char* codes_after;
  int done;
};

// Reads the slots after the call, so both changed words and a changed number of slots show in one
// string.
std::string Joined() {
  std::string out;
  // Words stand on the odd slots with separators between them, hence the step of 2: a TargetIndex
  // of 5 reads slots 1, 3 and 5.
  for (int i = 1; i <= TargetIndex.Int(); i += 2) {
    // The bar is added even when the slot is empty, so an emptied slot shows as two bars in a row,
    // as in "talo||rakennetaan".
    if (i > 1) out += "|";
    out += U(TargetTokens(i));
  }
  return out;
}

TEST_F(VerbPhrase, Table) {
  const Case cases[] = {
      {"subject pronoun, person ending", {"we", "asua"}, "29", {"we", "live"}, 0, "me|asumme", "8888", 1},
      {"third person present", {"she", "asua"}, "29", {"she", "lives"}, 0, "hän|asuu", "8888", 1},
      {"third person of a strong-grade verb", {"he", "ottaa"}, "29", {"he", "takes"}, 0, "hän|ottaa", "8888", 1},
      {"they with a front-vowel verb, past", {"They", "kestää"}, "29", {"They", "lasted"}, 1, "he|kestivät", "8888", 1},
      {"words after the verb stay", {"we", "pitää huolta"}, "29", {"we", "take"}, 0, "me|pidämme huolta", "8888", 1},
      {"progressive be-form back to its pronoun", {"olen", "juosta"}, "95", {"am", "running"}, 0, "minä|juoksen",
       "8888", 1},
      {"not before a past verb", {"koira", "ei", "mennä"}, "0178", {"dog", "did", "not", "go"}, 1,
       "koira|ei|mene", "017803", 1},
      {"has before a participle", {"koira", "has", "nähdä"}, "0195", {"dog", "has", "seen"}, 1,
       "koira|on|nähnyt", "018803", 1},
      {"have before a participle", {"koirat", "have", "nähdä"}, "0195", {"dogs", "have", "seen"}, 1,
       "koirat|ovat|nähneet", "018803", 1},
      {"possession phrase before a past verb", {"minulla on", "nähdä"}, "95", {"I have", "seen"}, 1,
       "olen|nähnyt", "9503", 1},
      {"is before a participle: the present passive", {"talo", "is", "rakentaa"}, "0195",
       {"house", "is", "built"}, 1, "talo||rakennetaan", "018803", 1},
      {"was before a participle: the passive past in its slot", {"talo", "was", "rakentaa"}, "0195",
       {"house", "was", "built"}, 1, "talo|rakennettiin", "0103", 1},
      {"joka before a present verb", {"mies", "joka", "asua"}, "0188", {"man", "who", "lives"}, 0,
       "mies|joka|asuu", "018803", 1},
      {"jotka before a front-vowel verb", {"miehet", "jotka", "tietää"}, "0188", {"men", "who", "know"}, 0,
       "miehet|jotka|tietävät", "018803", 1},
      {"to before a verb: the third infinitive", {"hän", "tulee", "to", "ottaa"}, "880390",
       {"he", "comes", "to", "take"}, 0, "hän|tulee||ottamaan", "88038803", 1},
      {"to after a verb of wanting: the first infinitive", {"hän", "haluaa", "to", "ottaa"}, "880390",
       {"he", "wants", "to", "take"}, 0, "hän|haluaa||ottaa", "88038803", 1},
      {"past verb after a singular noun", {"mies", "puhua"}, "01", {"man", "spoke"}, 1, "mies|puhui", "0103", 1},
      {"they, strong grade", {"they", "ottaa"}, "29", {"they", "take"}, 0, "he|ottavat", "8888", 1},
      // The past of the first and second persons on the weak grade, the
      // negation verb and a conditional with their person endings.
      {"I, past on the weak grade", {"I", "ottaa"}, "29", {"I", "took"}, 1, "minä|otin", "8888", 1},
      {"you, past of tehdä", {"you", "tehdä"}, "29", {"you", "did"}, 1, "sinä|teit", "8888", 1},
      {"we, past of antaa", {"we", "antaa"}, "29", {"we", "gave"}, 1, "me|annoimme", "8888", 1},
      {"I, past of nukkua", {"I", "nukkua"}, "29", {"I", "slept"}, 1, "minä|nukuin", "8888", 1},
      {"I, past of nähdä", {"I", "nähdä"}, "29", {"I", "saw"}, 1, "minä|näin", "8888", 1},
      {"I, past without gradation", {"I", "tietää"}, "29", {"I", "knew"}, 1, "minä|tiesin", "8888", 1},
      // "tavata" and "luvata" keep their whole stems: not "paamme", "pasi".
      {"we, present of tavata", {"we", "tavata"}, "29", {"we", "meet"}, 0, "me|tapaamme", "8888", 1},
      {"he, past of luvata", {"he", "luvata"}, "29", {"he", "promised"}, 1, "hän|lupasi", "8888", 1},
      {"I cannot", {"I", "ei voi"}, "29", {"I", "cannot"}, 0, "minä|en voi", "8888", 1},
      {"they cannot", {"they", "ei voi"}, "29", {"they", "cannot"}, 0, "he|eivät voi", "8888", 1},
      {"he cannot", {"he", "ei voi"}, "29", {"he", "cannot"}, 0, "hän|ei voi", "8888", 1},
      {"you should", {"you", "pitäisi"}, "29", {"you", "should"}, 0, "sinä|pitäisit", "8888", 1},
      {"she should", {"she", "pitäisi"}, "29", {"she", "should"}, 0, "hän|pitäisi", "8888", 1},
      {"they should", {"they", "pitäisi"}, "29", {"they", "should"}, 0, "he|pitäisivät", "8888", 1},
      {"olisi before a verb: the conditional", {"koira", "olisi", "haukkua"}, "0184",
       {"dog", "would", "bark"}, 0, "koira||haukkuisi", "018803", 1},
      {"been before a verb", {"se", "on", "rakentaa"}, "2988", {"it", "been", "built"}, 0,
       "se|on|rakennettu", "298803", 1},
      {"class 7: the active participle", {"puhua"}, "", {"spoken"}, 0, "puhunut", "03", 1},
      {"nothing fires: the slot as it was", {"Puhua paljon"}, "", {"Speak"}, 0, "Puhua paljon", "", 0},
  };
  for (const Case& c : cases) {
    // GoogleTest runs SetUp once for the whole test, but the rows share the engine's state, so it
    // is run again before each row.
    SetUp();
    Target(c.target, c.codes);
    // The count of words doubles as the position of the current word, counted from 1, which makes
    // the row's last word current.
    Source(c.source, static_cast<int>(c.source.size()));
    // The row's label is also input: one that opens with "class 7" runs with class 7, any other
    // with 3. Rewording that label would change what is tested.
    WordClass = std::string(c.shows).rfind("class 7", 0) == 0 ? 7 : 3;
    Tense = c.tense;
    // Must follow Source, because SourceIndex has to stand on this row's word when the token is
    // read.
    CasedSourceWord = SourceTokens(SourceIndex);
    BuildFinnishVerbPhrase();
    EXPECT_EQ(Joined(), c.expected) << c.shows;
    EXPECT_EQ(Codes(), c.codes_after) << c.shows;
    EXPECT_EQ(WordDoneFlag.value(), c.done) << c.shows;
  }
}

// The subject is a noun whose plural is given by its tag. The verb takes the third person plural,
// while the noun keeps its code 01, unlike the pronouns of the table, whose 29 turns into 88.
TEST_F(VerbPhrase, PluralNounSubject) {
  // Verb, tense and expected form. The tense is written as text because the array holds strings;
  // atoi turns it back into a number below.
  const char* cases[][3] = {{"haukkua", "0", "haukkuvat"}, {"nukkua", "1", "nukkuivat"}, {"tietää", "0", "tietävät"}};
  for (const auto& c : cases) {
    SetUp();
    Target({"koirat", c[0]}, "01");
    SetTag(1, "pl");
    Source({"dogs", "bark"}, 2);
    WordClass = 3;
    Tense = std::atoi(c[1]);
    BuildFinnishVerbPhrase();
    EXPECT_EQ(Tg(3), c[2]);
    EXPECT_EQ(Codes(), "0103");
  }
}

// Three slots become two: the pronoun turns into the partitive "heitä", TargetIndex falls from 5
// to 3, and the 95 of "were" gives way to the verb's 03, so "2995" ends as "2903".
TEST_F(VerbPhrase, PersonalPassiveMakesThePronounAnObject) {
  // "they were seen": the passive past stands in the slot of "were".
  Target({"they", "were", "nähdä"}, "2995");
  Source({"they", "were", "seen"}, 3);
  WordClass = 3;
  Tense = 1;
  BuildFinnishVerbPhrase();
  EXPECT_EQ(Tg(1), "heitä");
  EXPECT_EQ(Tg(3), "nähtiin");
  EXPECT_EQ(TargetIndex.value(), 3);
  EXPECT_EQ(Codes(), "2903");
}

// The third word, "broken", stands at source index 5 and "and" at 7. The call moves SourceIndex on
// to 7 and puts "ja" in the participle's own slot, so the conjunction gets no slot of its own.
// Tense goes from 2 to 3.
TEST_F(VerbPhrase, ArticleBeforeParticipleTakesTheAndIn) {
  Target({"koira", "the", "rikkoa"}, "0188");
  Source({"dog", "the", "broken", "and", "old"}, 3);
  WordClass = 3;
  Tense = 2;
  BuildFinnishVerbPhrase();
  EXPECT_EQ(Tg(5), "rikottu ja");
  EXPECT_EQ(SourceIndex.value(), 7);
  EXPECT_EQ(Tense.value(), 3);
}

}  // namespace
}  // namespace parlento::testing_phrases
