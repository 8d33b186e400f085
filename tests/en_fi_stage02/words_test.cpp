// The final stage's word rules: homographs and glosses put right by their
// context, auxiliaries and tense, function words, verb forms in -massa and
// -essa, question words, the going-to future and time spans.
#include "tests/en_fi_stage02/fixture.h"

namespace parlento::test {
namespace {

TEST_F(FinalStage, GlossesPutRightByContext) {
  // The two "pm" cases give the same lower-cased CurrentWord; just the source slot and the cased
  // copies made by Run tell them apart. A rule may change the word's class along with its text:
  // "elää" enters as class 3 and leaves as "henkien" with code 01. "eri" is absorbed by the slot
  // before and leaves no code of its own, while the emptied "does" keeps its slot and has its 95
  // turned into 88.
  const StageCase cases[] = {
      {.shows = "people is the plural of ihminen", .source = "x| |people", .si = 3, .target = "x| |ihminen",
       .codes = "88", .word_class = 1, .want_target = "x| |ihminen", .want_codes = "8801"},
      {.shows = "PM in capitals is the prime minister", .source = "x| |PM", .si = 3,
       .target = "x| |Iltäpäivällä", .codes = "88", .word_class = 8,
       .want_target = "x| |Pääministeri", .want_codes = "8801"},
      {.shows = "pm in lower case stays", .source = "x| |pm", .si = 3, .target = "x| |Iltäpäivällä",
       .codes = "88", .word_class = 8, .want_target = "x| |Iltäpäivällä", .want_codes = "8808"},
      {.shows = "eri joins the word before", .source = "in| |eight| |different", .si = 5,
       .target = "in| |kahdeksan| |eri", .codes = "9005", .word_class = 5,
       .want_target = "in| |kahdeksan eri", .want_codes = "9005"},
      {.shows = "lives after a verb", .source = "x| |saved| |lives| |today", .si = 5,
       .target = "x| |pelastaa| |elää", .codes = "8803", .word_class = 3, .extra = [] { ClauseClassSum = 1; },
       .want_target = "x| |pelastaa| |henkien", .want_codes = "880301"},
      {.shows = "do-support emptied", .source = "x| |does| |know", .si = 5, .target = "x| |does| |tietää",
       .codes = "8895", .word_class = 3, .extra = [] { ClauseClassSum = 1; },
       .want_target = "x| || |tietää", .want_codes = "888803"},
      {.shows = "by before a weekday", .source = "x| |by| |Monday", .si = 3, .target = "x| |by", .codes = "88",
       .word_class = 8, .want_target = "x| |ennen", .want_codes = "8808"},
  };
  Check(cases, std::size(cases));
  Run(cases[0]);
  // The slot still reads "ihminen" after the stage, so the tag is where the plural shows.
  EXPECT_EQ(Tag(3), "pl");
}

TEST_F(FinalStage, NextSourceWordRewritten) {
  // These runs check a rule that writes ahead into the source, to slot 5, which Slots does not
  // show. Run is therefore called directly, and the want fields stay empty because nothing
  // compares them.
  Run({.shows = "case of", .source = "x| |case| |of| |fire", .si = 3, .target = "x| |tapaus", .codes = "88"});
  EXPECT_EQ(S(5).get().str(), "from");
  Run({.shows = "hint to the", .source = "x| |hint| |to| |a", .si = 3, .target = "x| |vihje", .codes = "88"});
  // The word after "to" is "a" here, so the source must stay as it was.
  EXPECT_EQ(S(5).get().str(), "to") << "needs 'the' after 'to'";
}

TEST_F(FinalStage, NormalisationAndLastWordFixes) {
  // The whole history is compared because rules also recode earlier words: for "Tom" 02 becomes 01
  // while the current verb's 95 is stored as 90. Inserting "to" adds both a slot and a code, so
  // the noun moves from slot 3 to slot 5 and "03" grows to "039001", and the noun takes its ending
  // from the new preposition.
  const StageCase cases[] = {
      {.shows = "name codes read as noun codes", .source = "x| |Tom| |sleeps", .si = 5,
       .target = "x| |Tom| |on", .codes = "0902", .word_class = 95,
       .want_target = "x| |Tom| |on", .want_codes = "090190"},
      {.shows = "verb moved from an absorbed slot", .source = "x| |car| |is", .si = 5,
       .target = "minulla on| |auto| |x", .codes = "8801", .word_class = 8,
       .want_target = "minulla| |auto on| |x", .want_codes = "880108"},
      {.shows = "pitäisi before a noun is jos", .source = "should| |it| |rain", .si = 3, .target = "pitäisi| |se",
       .codes = "03", .word_class = 1, .want_target = "jos| |se", .want_codes = "8829"},
      {.shows = "to inserted before a noun", .source = "listen| |music| |now", .si = 3, .target = "kuunnella| |musiikki",
       .codes = "03", .word_class = 1, .extra = [] { PreviousLookedUpForm = "listen to"; },
       .want_target = "kuunnella| |to| |musiikkiin", .want_codes = "039001"},
  };
  Check(cases, std::size(cases));
}

TEST_F(FinalStage, AuxiliariesAndTenseRepairs) {
  // Source and target slots need not line up: in the "may" case the source index is 7 but the verb
  // stands in target slot 5, so "may" is source slot 5 and its gloss target slot 3. In the first
  // case extra replaces the LookedUpForm that Run had taken from the source word; it can do so
  // because it is called last before the stage.
  const StageCase cases[] = {
      {.shows = "to be phrase finished", .source = "x| |afraid| |of", .si = 3, .target = "x| |pelätä",
       .codes = "88", .word_class = 3,
       .extra = [] { LookedUpForm = "to be afraid"; ClauseClassSum = 1; },
       .want_target = "x| |pelätä", .want_codes = "8888"},
      {.shows = "-maton adjective before a comma", .source = "x| |very| |unknown|,", .si = 5,
       .target = "x| |hyvin| |tuntematon", .codes = "8805", .word_class = 5,
       .want_target = "x| |hyvin tuntematonta", .want_codes = "8805"},
      {.shows = "hyphenated name capitalised", .source = "x| |South-Finland", .si = 3,
       .target = "x| |etelä-suomi", .codes = "88", .word_class = 1,
       .want_target = "x| |Etelä-Suomi", .want_codes = "8801"},
      // "may" glossed as the month.
      {.shows = "may after a noun", .source = "x| |John| |may| |go", .si = 7,
       .target = "x| |toukokuu| |mennä", .codes = "8801", .word_class = 3,
       .extra = [] { ClauseClassSum = 1; }, .want_target = "x| |ehkä| |mennä", .want_codes = "888803"},
      {.shows = "with before a possessive", .source = "x| |with| |my", .si = 5, .target = "x| |with| |minun",
       .codes = "8890", .word_class = 98, .want_target = "x| |kanssa| |minun", .want_codes = "886198"},
      {.shows = "kun + past verb", .source = "x| |when| |came", .si = 5, .target = "x| |kun| |tulla",
       .codes = "8888", .word_class = 3, .tense = 1, .extra = [] { ClauseClassSum = 1; },
       .want_target = "x| || |tulena", .want_codes = "888808"},
  };
  Check(cases, std::size(cases));
}

TEST_F(FinalStage, PerfectWithOllaAndWith) {
  // The auxiliary follows the person in the phrase: "meillä on" gives "olemme", where "minulla on"
  // gives "olen". "with" is handled in two ways: before "Maria" the words swap and share slot 3
  // with one code, 08, whereas before a possessive "kanssa" keeps a slot and a code of its own.
  const StageCase cases[] = {
      {.shows = "meillä on + verb", .source = "x| |we have| |seen", .si = 5, .target = "x| |meillä on| |nähdä",
       .codes = "8888", .word_class = 3, .tense = 1, .extra = [] { ClauseClassSum = 1; },
       .want_target = "x| |olemme| |nähdä", .want_codes = "888803"},
      {.shows = "negated going-to", .source = "x| |not| |going| |buy", .si = 7,
       .target = "x| |en ole| |menossa| |ostaa", .codes = "887888", .word_class = 3,
       .extra = [] { ClauseClassSum = 1; }, .want_target = "x| |en| || |ostaa", .want_codes = "88788803"},
      {.shows = "of + waiting", .source = "x| |way| |of| |waiting", .si = 7,
       .target = "x| |tapa| |of| |odottaa", .codes = "880191", .word_class = 3,
       .extra = [] { IngFormFlag = 1; ClauseClassSum = 1; },
       .want_target = "x| |tapa| || |odottamisesta", .want_codes = "88018861"},
      {.shows = "with before a capital is kanssa", .source = "x| |with| |Maria", .si = 5,
       .target = "x| |with| |Maria", .codes = "8890", .word_class = 2,
       .want_target = "x| |Marian kanssa", .want_codes = "8808"},
  };
  Check(cases, std::size(cases));
}

TEST_F(FinalStage, TimeSpansAndParticiples) {
  // The time span cases come with near misses that fix the conditions: the unit must be in lower
  // case, and a code of 88 or 05 before the number allows the join while 01 blocks it. When it
  // applies, the number's class 5 is stored as 08. In "in the broken" the article has no target
  // slot, so source slot 5 goes with target slot 3.
  const StageCase cases[] = {
      {.shows = "two years", .source = "x| |two| |years| |ago", .si = 3, .target = "x| |kaksi", .codes = "88",
       .word_class = 5, .want_target = "x| |kaksi vuotta", .want_codes = "8808"},
      {.shows = "two days after an adjective", .source = "x| |two| |days", .si = 3, .target = "x| |kaksi",
       .codes = "05", .word_class = 5, .want_target = "x| |kaksi päivää", .want_codes = "0508"},
      {.shows = "a unit with a capital is not a unit", .source = "x| |two| |Years", .si = 3,
       .target = "x| |kaksi", .codes = "88", .word_class = 5, .want_target = "x| |kaksi", .want_codes = "8805"},
      {.shows = "after a noun no time span", .source = "x| |two| |years", .si = 3, .target = "x| |kaksi",
       .codes = "01", .word_class = 5, .want_target = "x| |kaksi", .want_codes = "0105"},
      {.shows = "past verb after an article", .source = "in| |the| |broken", .si = 5,
       .target = "in| |rikkoa", .codes = "90", .word_class = 3, .tense = 1,
       .want_target = "| |rikotussa", .want_codes = "8805"},
      {.shows = "adverb in -sti joins the adjective", .source = "x| |very| |good", .si = 5,
       .target = "x| |erittäin hyvästi| |hyvä", .codes = "8805", .word_class = 5,
       .want_target = "x| |erittäin hyvästi hyvä", .want_codes = "8805"},
      {.shows = "first preposition dropped before a verb", .source = "in| |x| |went", .si = 5,
       .target = "in| |x| |mennä", .codes = "9088", .word_class = 3, .tense = 1,
       .extra = [] { ClauseClassSum = 1; }, .want_target = "| |x| |mennä", .want_codes = "888803"},
  };
  Check(cases, std::size(cases));
  Run(cases[0]);
  // The index starts at 3 and must end on "years", whose translation is already in the number's
  // slot.
  EXPECT_EQ(SourceIndex.Int(), 5) << "the unit is consumed";
}

TEST_F(FinalStage, ProgressiveFormsAndRealignment) {
  // In the last case the history "88" covers one word, so the current word belongs in slot 3, one
  // past the history's length. It was laid out in slot 5, and the stage moves it down over "y".
  // When a name joins the noun before it, the shared slot keeps the name's code, 02, not the
  // noun's 01.
  const StageCase cases[] = {
      {.shows = "strike on is a blow", .source = "x| |strike| |on", .si = 3, .target = "x| |lakko", .codes = "88",
       .word_class = 1, .want_target = "x| |isku", .want_codes = "8801"},
      {.shows = "name after a noun joins it", .source = "x| |city| |Helsinki", .si = 5,
       .target = "x| |kaupunki| |helsinki", .codes = "8801", .word_class = 2,
       .want_target = "x| |Kaupunki Helsinki", .want_codes = "8802"},
      {.shows = "plural -ing verb after a comma", .source = "x| |dogs|, |running", .si = 5,
       .target = "x| |koira|, |juosta", .codes = "2901", .word_class = 3, .plural = 1,
       .extra = [] { ClauseClassSum = 1; }, .want_target = "x| |koira|, |juoksemässä", .want_codes = "290108"},
      {.shows = "the word moves to the slot after the last code", .source = "x| |y| |z", .si = 5,
       .target = "x| |y| |z", .codes = "88", .word_class = 8, .want_target = "x| |z", .want_codes = "8808"},
  };
  Check(cases, std::size(cases));
}

TEST_F(FinalStage, QuestionWordsPossessivesAndPrepositions) {
  // In the opening verbs the capital follows the target text, not the source: "is" gives "onko"
  // although the source has "Is". The "as # teacher" case turns one slot into two, so the noun
  // ends in slot 5 with a third code.
  const StageCase cases[] = {
      {.shows = "is opening a sentence", .source = "Is| |it|?", .si = 1, .target = "is", .codes = "",
       .word_class = 95, .want_target = "onko", .want_codes = "95"},
      {.shows = "voi opening a sentence", .source = "Can| |you|?", .si = 1, .target = "voi", .codes = "",
       .word_class = 95, .want_target = "voiko", .want_codes = "95"},
      // The chain carries the English capital over to the first word.
      {.shows = "Is with its capital", .source = "Is| |it|?", .si = 1, .target = "Is", .codes = "",
       .word_class = 95, .want_target = "Onko", .want_codes = "95"},
      {.shows = "Are with its capital", .source = "Are| |they|?", .si = 1, .target = "Are", .codes = "",
       .word_class = 95, .want_target = "Ovatko", .want_codes = "95"},
      {.shows = "possessive determiner", .source = "x| |her", .si = 3, .target = "x| |her", .codes = "88",
       .word_class = 98, .want_target = "x| |hänen", .want_codes = "8898"},
      {.shows = "essive as a teacher", .source = "x| |as| |teacher", .si = 3, .target = "x| |opettajana",
       .codes = "88", .word_class = 1, .extra = [] { LookedUpForm = "as # teacher"; },
       .want_target = "x| |kkk| |opettaja", .want_codes = "888801"},
      {.shows = "noun after a preposition finished", .source = "x| |in| |house| |now", .si = 5,
       .target = "x| |in| |talo", .codes = "8890", .word_class = 1,
       .want_target = "x| |in| |talossa", .want_codes = "889001"},
  };
  Check(cases, std::size(cases));
  Run(cases[4]);  // the possessive determiner
  // SetUp sets this to 0 before the stage, so 98 can only have been stored during the run.
  EXPECT_EQ(PreviousEnFiClass.Int(), 98) << "the class kept for the next word";
}

TEST_F(FinalStage, TemporalAndProgressiveVerbForms) {
  // In "when reading" the current word is the noun in slot 7, yet the rule works on the two words
  // before it: "kun" is emptied and its "ww" becomes 88, while the verb is inflected and its 03
  // becomes 61. In the joining cases two words end in slot 3 under one code, which need not be
  // that of either: "Pohjois-Suomi" gets 01 from 05 and 02.
  const StageCase cases[] = {
      // The participle of an -ing verb after an auxiliary comes first.
      {.shows = "is reading", .source = "x| |is| |reading", .si = 5, .target = "x| |on| |lukea",
       .codes = "8895", .word_class = 3, .extra = [] { ClauseClassSum = 1; },
       .want_target = "x| |on| |lukenut", .want_codes = "889508"},
      {.shows = "when reading + noun", .source = "x| |when| |reading| |books| |here", .si = 7,
       .target = "x| |kun| |lukea| |kirja", .codes = "88ww03", .word_class = 1,
       .want_target = "x| || |lueessä| |kirja", .want_codes = "88886101"},
      {.shows = "capitalised names join", .source = "x| |New| |York", .si = 5, .target = "x| |New| |York",
       .codes = "8801", .word_class = 1, .want_target = "x| |New York", .want_codes = "8801"},
      {.shows = "word joined to kun", .source = "x| |when| |it", .si = 5, .target = "x| |kun| |se",
       .codes = "8888", .word_class = 29, .want_target = "x| |kun se", .want_codes = "8888"},
      {.shows = "north + name", .source = "x| |north| |Finland", .si = 5, .target = "x| |pohjois| |suomi",
       .codes = "8805", .word_class = 2, .want_target = "x| |Pohjois-Suomi", .want_codes = "8801"},
  };
  Check(cases, std::size(cases));
}

TEST_F(FinalStage, GoingToFutureAndInsertedPrepositions) {
  // The first two cases differ in the word after "to": the verb "buy" turns the phrase into
  // "aion", while the noun "school" leaves the text alone and just changes the code to 01. In the
  // last case the inserted "from" takes slot 5 with code 90 and pushes the noun to slot 7.
  const StageCase cases[] = {
      {.shows = "olen menossa + to + verb", .source = "x| |going| |to| |buy", .si = 3,
       .target = "x| |olen menossa", .codes = "88", .word_class = 95,
       .want_target = "x| |aion", .want_codes = "8808"},
      {.shows = "olen menossa + to + noun", .source = "x| |going| |to| |school", .si = 3,
       .target = "x| |olen menossa", .codes = "88", .word_class = 95,
       .want_target = "x| |olen menossa", .want_codes = "8801"},
      {.shows = "noun after ja", .source = "x| |cat| |and| |dog", .si = 7, .target = "x| |kissa| |ja| |koira",
       .codes = "880188", .word_class = 1, .want_target = "x| |kissa| |ja koira", .want_codes = "880101"},
      {.shows = "title and name", .source = "x| |Mrs| |Smith", .si = 5, .target = "x| |rouva| |smith",
       .codes = "8888", .word_class = 2, .extra = [] { CapitalisedInSentence = 1; },
       .want_target = "x| |Rouva Smith", .want_codes = "8801"},
      {.shows = "leave + noun: from", .source = "x| |leave| |home", .si = 5, .target = "x| |lähteä| |koti",
       .codes = "8888", .word_class = 1, .want_target = "x| |lähteä| |from| |koti", .want_codes = "88889001"},
  };
  Check(cases, std::size(cases));
  Run(cases[0]);
  // The phrase stays in slot 3 and remains the last one, so Slots does not show slot 4. The case
  // supplies no Finnish for "buy"; the stage has to find "ostaa" itself.
  EXPECT_EQ(T(4).get().str(), "ostaa") << "the verb found after \"to\" stays in the slot after the phrase";
}

TEST_F(FinalStage, ConvertBeGoingToRewritesOllaMenossa) {
  // With "hän" the verb is made finite, "aikoo", but with another noun or no subject it stays
  // "aikoa". The past survives, as "olimme" gives "aikoimme". The last row has no such phrase and
  // must come back unchanged.
  const std::pair<const char*, const char*> rows[] = {
      {"olen menossa", "aion"},
      {"he ovat menossa", "they aikoavat"},
      {"hän on menossa", "hän aikoo"},
      {"on menossa", "aikoa"},
      {"olimme menossa", "aikoimme"},
      {"talo on menossa", "talo aikoa"},
      {"muu", "muu"},
  };
  for (const auto& [from, to] : rows) {
    // ConvertBeGoingTo is called without Run, so each row has to reset the state itself.
    SetUp();
    // The function takes no arguments and works on shared state, so the index must point at the
    // filled slot before the call.
    TargetIndex = 1;
    T(1) = Text(cp1252::FromUtf8(from));
    ConvertBeGoingTo();
    EXPECT_EQ(cp1252::ToUtf8(T(1).get().str()), to) << from;
    // The class is expected to be 8 even for "muu", whose text does not change.
    EXPECT_EQ(WordClass.Int(), 8) << from;
  }
}

}  // namespace
}  // namespace parlento::test
