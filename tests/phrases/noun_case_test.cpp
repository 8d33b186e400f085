// Noun phrases on real nouns: the case of a noun after an English
// preposition, local cases of place names, genitive order with "of",
// possessive suffixes, postpositions and genitive pronouns.
#include "tests/phrases/fixture.h"

namespace parlento::testing_phrases {
namespace {

using NounCase = PhrasesTest;

// Reads the word slots 1, 3, 5 up to TargetIndex and skips the blanks between them. A slot that
// was emptied still counts, so it shows as two bars in a row: "asumme||talossa" is three slots
// with nothing in the second.
std::string Joined() {
  std::string out;
  for (int i = 1; i <= TargetIndex.Int(); i += 2) {
    if (i > 1) out += "|";
    out += U(TargetTokens(i));
  }
  return out;
}

struct Row {
  const char* shows;
  std::initializer_list<const char*> target;
  const char* codes;
  std::initializer_list<const char*> source;  // the current word last
  const char* after;                          // "." or " " after the word
  int word_class;
  const char* expected;
  const char* codes_after;
};

// The codes hold two digits for each word before the current one: in "0390", 03 belongs to slot 1
// and 90 to the preposition in slot 3. Where the preposition is emptied its pair mostly turns into
// 88, but the "Boston" rows keep 90, so the text and the codes are checked separately.
TEST_F(NounCase, AfterAPreposition) {
  const Row rows[] = {
      {"in, end of the sentence: the preposition goes", {"asumme", "in", "talo"}, "0390",
       {"live", "in", "house"}, ".", 1, "asumme||talossa", "0388"},
      {"in, more words follow: the preposition stays, tag pr", {"asumme", "in", "talo"}, "0390",
       {"live", "in", "house"}, " ", 1, "asumme|in|talossa", "0390"},
      {"place name with a front-vowel paradigm", {"asumme", "in", "Helsinki"}, "0390",
       {"live", "in", "Helsinki"}, ".", 2, "asumme||Helsingissä", "0388"},
      {"name ending in a consonant", {"asumme", "in", "Boston"}, "0390",
       {"live", "in", "Boston"}, ".", 2, "asumme||Bostonissa", "0390"},
      {"front-vowel noun, from", {"tulin", "from", "kylä"}, "0390", {"came", "from", "village"}, ".", 1,
       "tulin||kylästä", "0388"},
      {"from a surface: the ablative", {"otin", "from", "pöytä"}, "0390", {"took", "from", "table"}, ".", 1,
       "otin||pöydältä", "0388"},
      {"on: the adessive", {"istui", "on", "tuoli"}, "0390", {"sat", "on", "chair"}, ".", 1,
       "istui||tuolilla", "0388"},
      {"to a word in -i: the illative", {"menin", "to", "taksi"}, "0390", {"went", "to", "taxi"}, ".", 1,
       "menin||taksiin", "0388"},
      {"to a name: the illative of its last letter", {"menin", "to", "Oulu"}, "0390", {"went", "to", "Oulu"},
       ".", 2, "menin||Ouluun", "0388"},
      {"to a name in -i: no linking vowel after the illative", {"menin", "to", "Helsinki"}, "0390",
       {"went", "to", "Helsinki"}, ".", 2, "menin||Helsinkiin", "0388"},
      {"to a name in a consonant", {"menin", "to", "Boston"}, "0390", {"went", "to", "Boston"}, ".", 2,
       "menin||Bostonille", "0390"},
      {"uninflected word", {"asumme", "in", "vähän"}, "0390", {"live", "in", "little"}, " ", 1,
       "asumme|in|vähän", "0390"},
      {"adjective in -inen", {"puhuin", "with", "suomalainen"}, "0390", {"spoke", "with", "finnish"}, " ", 5,
       "puhuin|with|suomalaisen", "0390"},
      {"on after the copula: the case, not a genitive", {"ovat", "on", "pöytä"}, "9590",
       {"are", "on", "table"}, ".", 1, "ovat||pöydällä", "9588"},
      {"a postposition after the copula: the genitive", {"on", "under", "pöytä"}, "9590",
       {"is", "under", "table"}, ".", 1, "on|under|pöydän", "9590"},
  };
  for (const Row& r : rows) {
    // The framework runs SetUp once for the whole test, so each row calls it again to drop the
    // sentence and word state the row before left behind.
    SetUp();
    Target(r.target, r.codes);
    Source(r.source, static_cast<int>(r.source.size()));
    // Source() has just put "." after the last word, so this line must come after it. With three
    // words SourceIndex is 5 and the row's sign goes to slot 6; a blank there stands for a
    // sentence that goes on.
    SourceTokens(SourceIndex + 1) = r.after;
    CasedSourceWord = SourceTokens(SourceIndex);
    WordClass = r.word_class;
    InflectFinnishNounPhrase();
    EXPECT_EQ(Joined(), r.expected) << r.shows;
    EXPECT_EQ(Codes(), r.codes_after) << r.shows;
  }
}

// "is in the centre of the village": a preposition with a case of its own
// keeps it though "of" follows ("kylän keskikohdassa"; the genitive gave
// "on kylän keskikohdan"); a postposition's noun is the genitive.
TEST_F(NounCase, PrepositionAfterTheCopulaBeforeOfKeepsItsCase) {
  // The current word is number 3, so SourceIndex is 5 and "of village" is still ahead in slots 7
  // and 9. The preposition's slot is emptied all the same, and the noun gets the inessive.
  Target({"on", "in", "keskikohta"}, "9590");
  Source({"is", "in", "centre", "of", "village"}, 3);
  CasedSourceWord = "centre";
  WordClass = 1;
  InflectFinnishNounPhrase();
  EXPECT_EQ(Joined(), "on||keskikohdassa");
}

// The third source word is "house" in every row, so the differences come from the preposition and
// the Finnish noun alone: "in" gives "talossa" but "pihalla".
TEST_F(NounCase, PlaceCaseEndingsOfPrepositions) {
  const char* cases[][3] = {
      {"in", "talo", "talossa"}, {"into", "pöytä", "pöydälle"}, {"of", "talo", "talolta"},
      {"with", "talo", "talolla"}, {"under", "talo", "talossa"}, {"for", "talo", "taloksi"},
      {"from", "tie", "tieltä"},   {"from", "lattia", "lattialta"}, {"from", "koulu", "koulusta"},
      // The noun decides whether a place is inside or outside.
      {"into", "talo", "taloon"},  {"to", "kirjasto", "kirjastoon"}, {"at", "konsertti", "konsertissa"},
      {"in", "piha", "pihalla"},   {"from", "tori", "torilta"},      {"at", "asema", "asemalla"},
  };
  for (const auto& c : cases) {
    SetUp();
    Target({"x", c[0], c[1]}, "0190");
    Source({"x", c[0], "house"}, 3);
    Text ending;
    Text result;
    Num slot = 3;
    ChoosePlaceCase(*TargetTokens(5).ptr(), ending, slot, result);
    // The procedure hands back an ending, not a whole word. FormCut says how many letters to take
    // off the end of the noun before the ending is added, so the two have to be used together, and
    // before another call can change FormCut.
    EXPECT_EQ(U(Left(TargetTokens(5), Len(TargetTokens(5)) - FormCut) + result), c[2]) << c[0];
  }
}

// The slot after the preposition holds a noun in "-minen", whose stem is "-mise-": "lukeminen"
// with "for" becomes "lukemiseksi".
TEST_F(NounCase, VerbalNounAfterPreposition) {
  const char* cases[][3] = {{"for", "lukeminen", "lukemiseksi"},
                            {"from", "lukeminen", "lukemisesta"},
                            {"from", "kysyminen", "kysymisestä"},
                            {"at", "lukeminen", "lukemisella"},
                            {"to", "lukeminen", "lukemiselle"},
                            {"with", "lukeminen", "lukeminen"}};
  // The "with" row has to stay last. WordClass is read after the loop, and a preposition that does
  // inflect the noun, such as "for", leaves 61 there instead of 1.
  for (const auto& c : cases) {
    Target({c[0], c[1]}, "90");
    WordClass = 1;
    InflectVerbalNounAfterPreposition();
    EXPECT_EQ(Tg(3), c[2]) << c[0];
  }
  EXPECT_EQ(WordClass.value(), 1);  // "with" changes nothing
  // Runs "for" once more to check the side effects: the preposition is emptied, its pair goes from
  // 90 to 88, and the word class becomes 61.
  Target({"for", "lukeminen"}, "90");
  InflectVerbalNounAfterPreposition();
  EXPECT_EQ(Tg(1), "");
  EXPECT_EQ(Codes(), "88");
  EXPECT_EQ(WordClass.value(), 61);
}

TEST_F(NounCase, OfPhraseInGenitiveOrder) {
  // "the end of the war.": "sodan ||loppu".
  Target({"loppu", "of", "sota"}, "0191");
  Source({"end", "of", "war"}, 3);
  CasedSourceWord = "war";
  WordClass = 1;
  Num done = 0;
  // At the end of the sentence the genitive and the head noun change places at once and "of" is
  // emptied. The two old pairs become 88, and 01 is added for the current word, which makes
  // "888801".
  ReorderOfPhraseAsGenitive(done);
  EXPECT_EQ(Joined(), "sodan||loppu");
  EXPECT_EQ(Codes(), "888801");
  EXPECT_EQ(done.value(), 1);
  // "the name of the dog is": the genitive only, the swap at the verb.
  Target({"nimi", "of", "koira"}, "0191");
  Source({"name", "of", "dog", "is"}, 3);
  SourceTokens(6) = " ";
  // A blank follows "dog" here, not a full stop, so the words keep their order: slot 5 gets the
  // genitive and 01 is appended to the codes, while the earlier pairs stay as they were for the
  // step at the verb.
  ReorderOfPhraseAsGenitive(done);
  EXPECT_EQ(Joined(), "nimi|of|koiran");
  EXPECT_EQ(Codes(), "019101");
  Target({"Nimi", "of", "koiran", "on"}, "019101");
  WordClass = 95;
  // The current word is now the verb in slot 7, with class 95. The genitive moves to slot 1 and
  // "Nimi" loses its capital on the way to slot 5. All three pairs become 88, and the verb itself
  // gets none yet.
  ReorderOfPhraseAsGenitive(done);
  EXPECT_EQ(Joined(), "koiran||nimi|on");
  EXPECT_EQ(Codes(), "888888");
}

TEST_F(NounCase, PossessiveSuffixAndPostposition) {
  // "my car": "minun autoni".
  Target({"minun", "auto"}, "98");
  Source({"my", "car"}, 2);
  CasedSourceWord = "car";
  WordClass = 1;
  Num done = 0;
  // The owner stays in its slot and the noun takes the suffix: "auto" + "ni". The owner's pair
  // goes from 98 to 88.
  AttachPossessiveSuffix(done);
  EXPECT_EQ(Joined(), "minun|autoni");
  EXPECT_EQ(Codes(), "88");
  EXPECT_EQ(done.value(), 1);
  // "his village": "nsä" for a front-vowel noun.
  Target({"hänen", "kylä"}, "98");
  // The source still says "my car", so the suffix must come from the Finnish owner in slot 1.
  // "done" is still 1 from the call before, which does not stop the procedure.
  AttachPossessiveSuffix(done);
  EXPECT_EQ(Tg(3), "kylänsä");
  // "with my car": all in the postposition's slot.
  Target({"kanssa", "minun", "auto"}, "6198");
  Source({"with", "my", "car"}, 3);
  // Three slots shrink to one, so TargetIndex drops from 5 to 1 and the codes from two pairs to
  // one. The postposition ends up behind its noun phrase.
  AttachPossessiveSuffix(done);
  EXPECT_EQ(Joined(), "minun autoni kanssa");
  EXPECT_EQ(Codes(), "88");
  // "behind the house.": "talon takana".
  Target({"takana", "talo"}, "61");
  Source({"behind", "house"}, 2);
  // Without an owner there is no suffix: the noun goes into the genitive and changes places with
  // the postposition, and the codes grow from one pair to two.
  AttachPossessiveSuffix(done);
  EXPECT_EQ(Joined(), "talon|takana");
  EXPECT_EQ(Codes(), "8888");
}

// The last two rows are words that must come back unchanged: "He", because the comparison is exact
// about capitals, and "its", which is not a form the procedure replaces.
TEST_F(NounCase, GenitivePronounsAndPossessivePhrases) {
  const char* pronouns[][2] = {{"i", "minun"}, {"you", "sinun"}, {"we", "meidän"}, {"they", "heidän"},
                               {"he", "hänen"}, {"she", "hänen"}, {"it", "sen"}, {"He", "He"}, {"its", "its"}};
  for (const auto& p : pronouns) {
    Target({p[0]});
    Num index = 1;
    MakeGenitivePronoun(index);
    EXPECT_EQ(Tg(1), p[1]);
  }
  // "went to my house": "talooni", the illative of a place one goes into,
  // the owner said by the suffix alone.
  Target({"menin", "to", "my", "talo"}, "039098");
  Source({"went", "to", "my", "house"}, 4);
  WordClass = 1;
  Num done = 0;
  // Four target slots become three. The illative "taloon" loses its "n" before the suffix "ni",
  // which gives "talooni"; the slot of "to" is left empty and "my" has no slot of its own any
  // more.
  TranslateGenitiveAndPossessive(done);
  EXPECT_EQ(Joined(), "menin||talooni");
  EXPECT_EQ(Codes(), "038888");
  // "in their village": the third person suffix follows the ending.
  Target({"asuimme", "in", "their", "kylä"}, "039098");
  Source({"lived", "in", "their", "village"}, 4);
  // Here the owner "heidän" keeps a slot and the preposition's slot goes. The suffix lengthens the
  // vowel of the case ending: "kylässä" + "än".
  TranslateGenitiveAndPossessive(done);
  EXPECT_EQ(Joined(), "asuimme|heidän|kylässään");
}

TEST_F(NounCase, PastVerbAsParticiple) {
  Target({"in", "rikkoa ikkuna"}, "90");
  WordClass = 3;
  Tense = 3;
  Num done = 0;
  // After a preposition the verb becomes a passive participle used as an adjective: class 5, tense
  // 0. "done" stays 0 although the slot has changed, so it cannot be read as "nothing happened".
  // The object after the verb is kept.
  ChoosePastFiniteOrParticiple(done);
  EXPECT_EQ(Tg(3), "rikottu ikkuna");
  EXPECT_EQ(WordClass.value(), 5);
  EXPECT_EQ(Tense.value(), 0);
  EXPECT_EQ(done.value(), 0);
  Target({"se", "puhua"}, "88");
  WordClass = 3;
  Tense = 1;
  // With a past tense and no preposition before it, the verb becomes a finite past form; its pair
  // 03 is appended and "done" is set.
  ChoosePastFiniteOrParticiple(done);
  EXPECT_EQ(Tg(3), "puhui");
  EXPECT_EQ(Codes(), "8803");
  EXPECT_EQ(done.value(), 1);
}

TEST_F(NounCase, PluralAdjectiveAndNounInOneSlot) {
  Target({"vanha", "talo"}, "05");
  Num mode = 1;
  Num slot = 1;
  Num form = 4;
  // Both words are inflected while each has its own slot. Merging first would leave two words in
  // slot 1 and nothing in slot 3 for the second call.
  ApplyCaseEnding(mode, slot, form);
  slot = 3;
  ApplyCaseEnding(mode, slot, form);
  // Joins slot 3 to slot 1 with a blank, moves TargetIndex back from 3 to 1 and takes the pair 05
  // off the codes.
  MergeWithPreviousSlot();
  EXPECT_EQ(Tg(1), "vanhoja taloja");
  EXPECT_EQ(TargetIndex.value(), 1);
  EXPECT_EQ(Codes(), "");
}

}  // namespace
}  // namespace parlento::testing_phrases
