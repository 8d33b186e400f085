// Whole sentences turned into token lists by the sentence preparation and
// its token rules. A token list is shown as its slots 1 to SourceTokenCount
// joined by "|": words at odd slots, separators at even ones, the final
// separator trimmed ("Hän| |tuli|." is "Hän", " ", "tuli", ".").
#include <gtest/gtest.h>

#include <string>

#include "core/cp1252.h"
#include "core/rules.h"
#include "core/state.h"
#include "core/window.h"
#include "engine/procedures.h"
#include "engine/sentence_state.h"

namespace parlento {
namespace {

// Runs single sentences through the sentence preparation and compares the token slots, or the
// global state it leaves, with values written by hand. Prepare resets the state, stores the
// sentence as the translation's only one, runs the preparation and returns the slots as TokenList
// prints them. RunCases does this twice for each row of a table, the second time with the gate
// check on. Results stay in globals until the next Prepare, so a test that looks past the returned
// string must read them before preparing another sentence.
constexpr const char* kFi = "KALVIO_SE";
constexpr const char* kEn = "KALVIO_ES";

// The sources and expected values are UTF-8 while the engine works on cp1252 bytes, so text goes
// in through W and comes back through U. Without this an "ä" would reach the rules as two
// characters.
std::string W(std::string_view utf8) { return cp1252::FromUtf8(utf8); }
std::string U(const std::string& bytes) { return cp1252::ToUtf8(bytes); }

// An empty slot shows as two bars side by side: the slots "Minulla", " ", "", " ", "sitä" print as
// "Minulla| || |sitä". With a count of 0 the result is an empty string.
std::string TokenList() {
  std::string out;
  for (long long i = 1; i <= SourceTokenCount.Int(); ++i) {
    if (i > 1) out += "|";
    out += S(i).get().str();
  }
  return U(out);
}

// Prepares one sentence (UTF-8) as the only sentence of a fresh translation.
std::string Prepare(const std::string& sentence, const char* mode = kFi) {
  ResetAllState();
  ModeString = mode;
  // The preparation takes its sentence from SourceSentences, but it also puts closing marks in
  // front of this buffer, so the buffer must hold the matching text with its end mark.
  SentenceBuffer(1) = Text(W(sentence) + "@@");
  // Filled by hand instead of by the splitter, so a case shows what the preparation does by
  // itself. The splitter also drops a leading dash, for one, and would hide whether the
  // preparation does.
  SourceSentences.items() = {Text(W(sentence))};
  SentenceIndex = 0;
  PrepareSentenceTokens();
  return TokenList();
}

// One row of a token table. The sentence may be typed without a final mark: the preparation then
// supplies a stop, which is why "Hän ei enää tule" is expected to end in "|tule|.".
struct TokenCase {
  const char* what;
  const char* mode;
  const char* sentence;
  const char* tokens;
};

// Each case runs twice: as translated, and with every gate in front of the
// token rules opened and checked, which must give the same tokens and find
// no rule that fired behind a shut gate (a word a run's gate does not know).
void RunCases(const TokenCase* begin, const TokenCase* end) {
  for (const TokenCase* c = begin; c != end; ++c) {
    SCOPED_TRACE(c->what);
    EXPECT_EQ(Prepare(c->sentence, c->mode), c->tokens) << c->sentence;
    // Emptied first, so that a fault reported below can only come from this sentence.
    core::g_gate_faults.clear();
    core::g_check_gates = true;
    // The result is kept so that the check can be switched off before anything is compared. The
    // switch is global, and left on it would change how every later Prepare runs.
    const std::string checked = Prepare(c->sentence, c->mode);
    core::g_check_gates = false;
    EXPECT_EQ(checked, c->tokens) << c->sentence << " (gates checked)";
    // Each entry is a rule that fired although the gate in front of it was shut. In a normal run
    // that rule would have been skipped, so the gate's words or marks must be widened to cover the
    // word in this sentence.
    for (const core::RuleSite* site : core::g_gate_faults)
      ADD_FAILURE() << c->sentence << ": gate shut in front of " << site->group << " " << site->name;
    core::g_gate_faults.clear();
  }
}

// Joining puts the particle into the verb's slot and closes the gap: "Hän kaivoi aarteen ulos
// eilen" has five words and would fill 10 slots, but ends with 8, "kaivoi ulos" being slot 3.
// Where the verb moves forward instead, its old slot stays as a blank or empty word, so later
// words keep their odd slots. Rows such as "kaivoivat" pin down forms that must not join.
TEST(SentenceTokens, FinnishIdiomsJoinIntoTheVerb) {
  const TokenCase cases[] = {
      {"ei ... enää ends the pass of enää", kFi, "Hän ei enää tule", "Hän| |ei enää| |tule|."},
      {"kaivoi ... ulos", kFi, "Hän kaivoi aarteen ulos eilen", "Hän| |kaivoi ulos| |aarteen| |eilen|."},
      {"kaivoi ... ulos in capitals: each word is lower-cased anew", kFi, "Hän KAIVOI aarteen ULOS eilen",
       "Hän| |KAIVOI ulos| |aarteen| |eilen|."},
      {"EI with its brackets taken off is recorded as ei", kFi, "Hän (EI) saa mennä",
       "Hän| (|ei saa| |mennä|."},
      {"kaivoivat is not recorded", kFi, "He kaivoivat sen ulos eilen", "He| |kaivoivat| |sen| |ulos| |eilen|."},
      {"laittoi ... kiinni gives the infinitive", kFi, "Hän laittoi oven kiinni eilen",
       "Hän| |laittaa kiinni| |oven| |eilen|."},
      {"idiom table: a bare particle joins", kFi, "Poliisi otti hänet kiinni eilen",
       "Poliisi| |otti kiinni| |hänet| |eilen|."},
      {"idiom table: a capitalised verb keeps its capital", kFi, "Poliisi Otti hänet kiinni eilen",
       "Poliisi| |Otti kiinni| |hänet| |eilen|."},
      {"idiom table: on is pending and pairs with nothing", kFi, "Nyt on aika ottaa se vastaan",
       "Nyt| |on| |aika| |ottaa| |se| |vastaan|."},
      {"idiom table: a comma clears the pending verb", kFi, "Hän otti, hänet kiinni nyt",
       "Hän| |otti|, |hänet| |kiinni| |nyt|."},
      {"on ollut", kFi, "Hän on ollut täällä", "Hän| |on ollut| |täällä|."},
      {"olisi voinut päästä in three steps", kFi, "Hän olisi voinut päästä kotiin",
       "Hän| |olisi voinut päästä| |kotiin|."},
      {"ota ... huomioon", kFi, "No ota se huomioon nyt", "No| |ottaa huomioon| |se| |nyt|."},
      {"on ... ikävää", kFi, "se on ikävää kuulla", "se| |on ikävää| |kuulla|."},
      {"saada ... kiinni after a pending ei", kFi, "sitä ei saada kiinni nyt", "sitä| |ei| |saada kiinni| |nyt|."},
      {"päästiin ... eteenpäin", kFi, "lopulta päästiin taas eteenpäin nopeasti",
       "lopulta| |päästiin eteenpäin| |taas| |nopeasti|."},
      {"aina ... asti. takes the stop along", kFi, "Olin siellä aina asti.", "Olin| |siellä| |aina asti|"},
      {"teki ... sopimuksen moves the verb forward", kFi, "Hän teki eilen sopimuksen nopeasti",
       "Hän| | | |eilen| |teki sopimuksen| |nopeasti|."},
      {"kävivät ... kimppuun", kFi, "He kävivät hänen kimppuun eilen", "He| |kävivät kimppuun| |hänen| |eilen|."},
      {"ottivat ... kiinni: the particle moves next to the verb", kFi, "He ottivat hänet kiinni eilen",
       "He| |ottivat| | kiinni| |hänet| |eilen|."},
      {"sekä ... että", kFi, "sekä kissat että koirat", "molemmat| |kissat| |ja| |koirat|."},
      {"sekä ... Että", kFi, "sekä kissat Että koirat", "molempi| |kissat| |ja| |koirat|."},
      {"siitä että", kFi, "Puhuin siitä että hän tuli", "Puhuin| |että| |hän| |tuli|."},
      {"ovat ... kesken comes forward", kFi, "työt ovat vielä kesken nyt", "työt| || |vielä| |ovat kesken| |nyt|."},
      {"Se on kuitenkin hyvä", kFi, "Se on kuitenkin hyvä", "Se| |kuitenkin| |on| |hyvä|."},
      {"... kuitenkin pakko", kFi, "Se on kuitenkin pakko tehdä", "Se| |kuitenkin| || |on pakko| |tehdä|."},
      {"YH is yksiö, yh stays", kFi, "YH ja yh", "yksiö| |ja| |yh|."},
      {"every tuleen after sytyttivät leaves", kFi, "He sytyttivät talon tuleen ja auton tuleen nyt",
       "He| |sytyttivät| |talon| |ja| |auton| |nyt|."},
      {"von der before a capital", kFi, "Ursula von der Leyen puhui", "Ursula| |Von der Leyen| |puhui|."},
      {"pyytää ... selvityksen", kFi, "Hän pyytää häneltä selvityksen nyt",
       "Hän| |pyytää| |selvityksen| |häneltä| |nyt|."},
      {"ei kannata ... lähteä", kFi, "Nyt ei kannata sinun lähteä pois",
       "Nyt| || |ei kannata lähteä| |sinun| |pois|."},
  };
  // The range is taken from the array itself, so a new row needs no count changed anywhere.
  RunCases(std::begin(cases), std::end(cases));
}

TEST(SentenceTokens, ParticleWithAClosingMarkMovesNextToItsVerb) {
  // Both words keep a slot of their own: "kiinni" goes from slot 7 to slot 5 and "hänet" from 5 to
  // 7, the count staying at 8. With "eilen" after it, the same particle joins into "otti kiinni"
  // instead.
  EXPECT_EQ(Prepare("Poliisi otti hänet kiinni."), "Poliisi| |otti| |kiinni| |hänet|.");
  // The joining rule saw "kiinni." and did not match; the moving rule did.
}

// The negation travels to the verb it belongs to and leaves behind what else it meant: "eikä ...
// ole" becomes "ja ... ei ole", and "ettei ... ole" becomes "että ... ei ole". A bare "ei" leaves
// nothing, so its slot may stay as an empty word, as slot 3 does in "Minulla| || |sitä| |ei ole".
TEST(SentenceTokens, NegationWordsMoveOntoTheirVerbs) {
  const TokenCase cases[] = {
      {"ei saa", kFi, "Sinun ei saa mennä", "Sinun| |ei saa| |mennä|."},
      // The "ei" right after the comma is kept by the third run, so "saa" joins.
      {"ei after a comma", kFi, "Tiedän, ei saa mennä", "Tiedän|, |ei saa| |mennä|."},
      {"ei ... ollut", kFi, "Kyllä ei hän ollut kotona", "Kyllä| |ei ollut| |hän| |kotona|."},
      {"eikä ... ole", kFi, "Kissa eikä hän ole kotona", "Kissa| |ja| |hän| |ei ole| |kotona|."},
      {"ettei ole right after stays an idiom", kFi, "Hän sanoi ettei ole aikaa",
       "Hän| |sanoi| |ettei ole| |aikaa|."},
      {"ettei ... ole", kFi, "Hän sanoi ettei hän ole täällä", "Hän| |sanoi| |että| |hän| |ei ole| |täällä|."},
      {"ei sitä ole leaves an empty word", kFi, "Minulla ei sitä ole nyt", "Minulla| || |sitä| |ei ole| |nyt|."},
      {"ei ole ollut is one word", kFi, "Hän ei ole ollut täällä", "Hän| |ei ole ollut| |täällä|."},
      {"en ole ollut is one word", kFi, "en ole ollut täällä", "en ole ollut| |täällä|."},
      {"ei voi ... enää", kFi, "Hän ei voi enää tulla", "Hän| || |ei voi enää| |tulla|."},
      {"ei ehkä is ehkä ei", kFi, "Se ei ehkä toimi", "Se| |ehkä| |ei| |toimi|."},
      {"ei se toimi", kFi, "Kyllä ei se toimi nyt", "Kyllä| |se| |ei| |toimi| |nyt|."},
      {"ei ... näe", kFi, "Hän ei koskaan näe sitä", "Hän| |ei näe| |koskaan| |sitä|."},
      {"näe. at the end is not joined", kFi, "Hän ei koskaan näe", "Hän| |ei| |koskaan| |näe|."},
      {"edes ... ei", kFi, "edes hän ei tiedä", "ei edes| |hän| |tiedä|."},
      {"Ei is lower-cased", kFi, "Ei hän tule", "ei| |hän| |tule|."},
      {"eikä ... enää", kFi, "Kissa eikä hän enää tule", "Kissa| |ja| |hän| |ei enää| |tule|."},
      {"a comma clause keeps eikä from ole", kFi, "Kissa eikä hän, joka tuli, ole kotona",
       "Kissa| |eikä| |hän|, |joka| |tuli|, |ole| |kotona|."},
      {"ole right after the comma still meets eikä", kFi, "Kissa eikä hän, ole kotona",
       "Kissa| |ja| |hän|, |ei ole| |kotona|."},
  };
  RunCases(std::begin(cases), std::end(cases));
}

// An expansion may fill one slot or several, and the rows fix which: "don't" gives "do" and "not"
// in two word slots, "WON'T" gives "will not" in one, and "He’s" with the typographic mark gives
// "He is" in one. A change that only moves this boundary still fails, though the text reads the
// same.
TEST(SentenceTokens, EnglishContractionsAndWordOrder) {
  const TokenCase cases[] = {
      {"don't", kEn, "I don't know", "I| |do| |not| |know|."},
      {"won't in capitals", kEn, "I WON'T go", "I| |will not| |go|."},
      {"will not be", kEn, "What won't be there", "What| |not| |will| |be| |there|."},
      {"is not being", kEn, "he is not being honest", "he| |not| |will| |be| |honest|."},
      {"will be", kEn, "What will be there", "What| |will be| |there|."},
      // After its subject "will be" is read as the present, as Finnish says it.
      {"I will be is I am", kEn, "I will be there", "I| |am| |there|."},
      {"I won't be is I am not", kEn, "I won't be there", "I| |am| |not| |there|."},
      {"a plural noun will be", kEn, "The cats will be here", "The| |cats| |are| |here|."},
      {"it'll be", kEn, "It'll be fine", "It| |is| |fine|."},
      {"no longer", kEn, "It is no longer here", "It| |is| |no longer| |here|."},
      {"it's", kEn, "It's raining", "it| |is| |raining|."},
      {"there's", kEn, "there's a cat", "there| |has| |a| |cat|."},
      {"what's", kEn, "what's that", "what| |is| |that|."},
      {"you're", kEn, "you're late", "you| |are| |late|."},
      {"I've", kEn, "I've seen it", "I| |have| |seen| |it|."},
      {"Is he not", kEn, "Is he not here", "he| |is| |not| |here|."},
      {"can ... do", kEn, "What can I do?", "What| || |I| |can do|?"},
      {"per cent sign as typed from English", kEn, "It costs 50% now", "It| |costs| |50%| |now|."},
      {"no per cent from Finnish", kFi, "Se maksaa 50% nyt", "Se| |maksaa| |50%| |nyt|."},
      {"a detached 's", kEn, "the cat 's toy", "the| |cat's| |toy|."},
      {"hear about", kEn, "I heard about it", "I| |heard| |from| |it|."},
      {"know for", kEn, "I know for sure", "I| |know| |from| |sure|."},
      {"heard for stays", kEn, "I heard for sure", "I| |heard| |for| |sure|."},
      {"US", kEn, "The US army", "The| |United States| |army|."},
      {"us stays", kEn, "Tell us now", "Tell| |us| |now|."},
      {"a typographic he's", kEn, "He\xE2\x80\x99s here", "He is| |here|."},
  };
  RunCases(std::begin(cases), std::end(cases));
}

// Opening marks go to the end of the separator before a word and closing marks to the start of the
// one after it. So "sana (lisä), tässä" gives "sana", " (", "lisä", "), ", "tässä", ".", and the
// words are left bare for the rules. Marks that belong to a word stay in it, as in "p.m." inside a
// sentence, but as the last word it gives up its final stop to the separator.
TEST(SentenceTokens, PunctuationMovesIntoSeparators) {
  const TokenCase cases[] = {
      {"a comma", kFi, "Hän tuli, ja meni", "Hän| |tuli|, |ja| |meni|."},
      {"quotes around a word", kFi, "Hän sanoi \"joo\" ja lähti", "Hän| |sanoi| \"|joo|\" |ja| |lähti|."},
      // The marks typed before an opening quote stay in front of it.
      {"a comma before quotes", kFi, "Hän sanoi, \"joo\" ja lähti", "Hän| |sanoi|, \"|joo|\" |ja| |lähti|."},
      {"a bracket and a comma before quotes", kFi, "sana (lisä), \"joo\" tässä", "sana| (|lisä|), \"|joo|\" |tässä|."},
      {"a comma before a bracket", kFi, "sana, (lisä) tässä", "sana|, (|lisä|) |tässä|."},
      // A mark before a closing quote stays in front of it; the word is kept whole.
      {"an exclamation inside quotes", kFi, "Hän sanoi \"Hei!\" ja lähti", "Hän| |sanoi| \"|Hei|!\" |ja| |lähti|."},
      {"a comma inside quotes", kFi, "\"Talo on iso,\" hän sanoi", "Talo| |on| |iso|,\" |hän| |sanoi|."},
      {"a comma after quotes", kFi, "\"Talo on iso\", hän sanoi", "Talo| |on| |iso|\", |hän| |sanoi|."},
      // The opening quote stays in front of the sentence, out of its words.
      {"a first word keeps its closing quote", kFi, "\"Hei\" sanoi hän", "Hei|\" |sanoi| |hän|."},
      {"brackets", kFi, "sana (lisä) tässä", "sana| (|lisä|) |tässä|."},
      {"a colon ends the sentence", kFi, "Hän sanoi:", "Hän| |sanoi|:"},
      {"a bracket before a comma", kFi, "sana (lisä), tässä", "sana| (|lisä|), |tässä|."},
      {"a leading hyphen", kFi, "Sana -sana-kirja tässä", "Sana| -|sanakirja| |tässä|."},
      {"a hyphen before ja", kFi, "Tämä on alku- ja loppupää", "Tämä| |on| |alku|- |ja| |loppupää|."},
      {"a cut month name is completed", kFi, "heinä- ja elokuussa", "heinäkuu|- |ja| |elokuussa|."},
      {"a slash", kFi, "Valitse ja/tai nyt", "Valitse| |ja|/|tai| |nyt|."},
      {"one split at the first slash", kFi, "a/b/c", "a|/|b/c|."},
      {"a word kept whole at an edge slash", kFi, "ja/ nyt", "ja/| |nyt|."},
      {"slashes ending a word go to its separator", kFi, "Talo,// se on iso.// Se", "Talo|,// |se| |on| |iso|.// |Se|."},
      {"digit groups keep their blanks", kFi, "10 000 euroa", "10 000| |euroa|."},
      {"a digit group with a comma", kFi, "Maksoin 10 000, kiitos", "Maksoin| |10 000|, |kiitos|."},
      {"a question mark inside a number", kFi, "Arvo 3?5 tässä", "Arvo| |3,5| |tässä|."},
      {"a bracket inside a number", kFi, "Kohta 1)5 tässä", "Kohta| |1|) |5| |tässä|."},
      {"a first word of a question mark and a quote", kFi, "?\" nyt", "| |nyt|."},
      {"a stop inside a bracket goes into the separator with it", kFi, "Näin kissa.) tänään", "Näin| |kissa|.) |tänään|."},
      {"an abbreviation keeps its stop inside the sentence", kEn, "at 5 p.m. and Jan. 3", "at| |5| |p.m.| |and| |Jan.| |3|."},
      {"the last word's stop ends the sentence", kEn, "at 5 p.m.", "at| |5| |p.m|."},
      {"a lone final stop after an empty word stays a stop", kFi, "Hän asettaa hänet syytteeseen",
       "Hän| |asettaa| |syytteeseen| |hänet| ||."},
      {"a lone final stop after a closing quote's empty word keeps the quote", kFi, "Hän sanoi \"ei\".",
       "Hän| |sanoi| \"|ei|\"."},
      {"a question word with on?", kFi, "Mikä tämä on?", "Mikä| |on| |tämä| ||?"},
      {"no question word, no reorder", kFi, "Tämä on?", "Tämä| |on|?"},
      {"a backslash word goes into the separator slot, the next word keeps a word's slot", kFi, "katso \\ohje tästä",
       "katso| \\ohje |tästä|."},
      {"colloquial pronouns", kFi, "Miun ja Meijän", "minun| |ja| |meidän|."},
      {"Miksei", kFi, "Miksei hän tule", "miksi| |ei| |hän| |tule|."},
      // Whole words with a mark in them, which the runs' gates know by name.
      {"heinä-sirkat", kFi, "Näin heinä-sirkat eilen", "Näin| |heinäsirkat| |eilen|."},
      {"a lone em dash", kFi, "Talo — iso", "Talo| |-| |iso|."},
  };
  RunCases(std::begin(cases), std::end(cases));
}

// Checks the text as it stands after normalisation and before it is cut into slots. The rows run
// in the default Finnish mode, the English sentences too, so "don't" is already spelt out here
// without English mode.
TEST(SentenceTokens, NormalisationOfTheWorkingCopy) {
  struct Case {
    const char* sentence;
    const char* work;
  };
  const Case cases[] = {
      // Letters glued to a number that are no word the dictionary holds
      // are a code (here no dictionary is loaded; the as-typed test sets
      // a word of it apart).
      {"abc123 alkaa klo 13", "abc123 alkaa klo 13."},
      {"versio v2.0.1 ja mp3", "versio v2.0.1 ja mp3."},
      {"I don't know", "I do not know."},
      {"Menin kotiin", "Menin kotiin."},
      {"Menitkö?", "Menitkö?"},
      {"Hei ;", "Hei ;"},
      {"Hän asettaa hänet syytteeseen murhasta.", "Hän asettaa syytteeseen hänet  murhasta."},
      {"a+b c+d", "a + b c + d."},
      {"a [x] ( y )", "a (x) (y)."},
      {"i'm and I'm", "i am and i am."},
      {"Hei .", "Hei."},
      {"Hän ei koskaan ole ollut täällä", "Hän ei ole ollut koskaan täällä."},
      {"We have had it", "We had it."},
      {"He sanoi \"joo\"", "He sanoi, \"joo\"."},
      {"Hinta on 5 € *tarjous*", "Hinta on 5 € tarjous ."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sentence);
    // Only the state is wanted here. WorkSentence belongs to the latest Prepare, so it is read
    // before the next row overwrites it.
    Prepare(c.sentence);
    EXPECT_EQ(U(sentence::WorkSentence.str()), c.work);
  }
  // The moved "hänet" leaves two blanks in the working copy, and the cut turns the gap between
  // them into an empty word: "hänet" is slot 7, slot 9 is empty and "murhasta" is slot 11.
  EXPECT_EQ(Prepare("Hän asettaa hänet syytteeseen murhasta."),
            "Hän| |asettaa| |syytteeseen| |hänet| || |murhasta|.");
}

// The cleaned sentence is written back to SourceSentences, while the stop added for the tokens is
// not: "- Hei" is stored as "Hei" but gives "Hei|.".
TEST(SentenceTokens, SentenceEdgesAreCleanedInThePlace) {
  struct Case {
    const char* sentence;
    const char* cleaned;
    const char* tokens;
  };
  const Case cases[] = {
      {"- Hei", "Hei", "Hei|."},
      {"'Moi kaikki", "Moi kaikki", "Moi| |kaikki|."},
      {"  Katso :", "Katso:", "Katso|:"},
      // A closing bracket standing first stays in the text, before the
      // translation, as the opening marks do.
      {") Hei", "Hei", "Hei|."},
      {"   ", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sentence);
    EXPECT_EQ(Prepare(c.sentence), c.tokens);
    EXPECT_EQ(U(SourceSentences(0).get().str()), c.cleaned);
  }
  // Reads the state left by the last row, the sentence of blanks only, so that row must stay last
  // in the table.
  EXPECT_EQ(SourceTokenCount.Int(), 0);
}

// Each closing mark is put at the very front of buffer 1, so the marks stand there in reverse
// order of the sentence. The text behind them is the one typed, without the added stop: it still
// ends in "meni@@".
TEST(SentenceTokens, ClosingMarksAreHandedToTheDriverInFrontOfTheBuffer) {
  Prepare("Hän tuli, ja meni");
  // "tuli," first, then the stop the normalisation gave "meni".
  EXPECT_EQ(SentenceBuffer(1).get().str(), W(".,Hän tuli, ja meni@@"));
  Prepare("Hei!");
  // One mark, typed by the user this time. Nothing is left of the ".," from the sentence before,
  // because Prepare fills the buffer anew.
  EXPECT_EQ(SentenceBuffer(1).get().str(), "!Hei!@@");
}

// Both sentences must share one state, so the steps are written out here: Prepare would reset
// everything between them and could not show a leftover separator.
TEST(SentenceTokens, AClosingQuoteSeparatorDoesNotLeakIntoTheNextSentence) {
  ResetAllState();
  SentenceBuffer(1) = Text(W("Hän sanoi \"joo\" ja lähti.@@ Yksi kaksi kolme neljä.@@"));
  // The second sentence starts with a blank, as the splitter leaves it.
  SourceSentences.items() = {Text(W("Hän sanoi \"joo\" ja lähti.")), Text(W(" Yksi kaksi kolme neljä."))};
  SentenceIndex = 0;
  PrepareSentenceTokens();
  // Slot 6 is the separator after "joo". In the second sentence the same slot lies between "kolme"
  // and "neljä", where it must be a plain blank again.
  EXPECT_EQ(S(6).get().str(), "\" ");
  SentenceIndex = 1;
  PrepareSentenceTokens();
  EXPECT_EQ(TokenList(), "Yksi| |kaksi| |kolme| |neljä|.");
}

// Looks at globals that the preparation sets beside the token list. Each Prepare starts from a
// reset, so no value checked here can be left over from the sentence before.
TEST(SentenceTokens, SettingsForLaterStages) {
  Prepare("he tulevat", kEn);
  EXPECT_EQ(SubjectPossessive.str(), "their");
  Prepare("He tulevat");
  EXPECT_EQ(SubjectPossessive.str(), "its");  // the capital changes nothing
  Prepare("katso \\ohje tästä");
  EXPECT_EQ(FormCut.Int(), 1);
  Prepare("He ottivat hänet kiinni eilen");
  // The place where "kiinni" was found, not where it ends up: He is 1, ottivat 3, hänet 5, kiinni
  // 7. After the move slot 5 holds the particle and slot 7 holds "hänet".
  EXPECT_EQ(TokenIndexKiinni.Int(), 7);
}

// 1501 words would need 3002 slots, more than there are, so the preparation must stop early
// without failing.
TEST(SentenceTokens, AVeryLongSentenceFillsTheSlotsAndStops) {
  std::string words;
  for (int i = 0; i < 1500; ++i) words += "sana ";
  std::string tokens = Prepare(words + "loppu");
  EXPECT_LE(SourceTokenCount.Int(), kTokenSlots);
  // The lower bound shows that the slots were nearly filled and the sentence was not given up at
  // the start; the even count shows that the last word taken still has its separator.
  EXPECT_GT(SourceTokenCount.Int(), 1900);
  EXPECT_EQ(SourceTokenCount.Int() % 2, 0);
  // The first ten characters cover slots 1 and 2 and part of slot 3, so an overflow that wrapped
  // round onto the first slots would show here.
  EXPECT_EQ(tokens.substr(0, 10), "sana| |san");
}

TEST(SentenceTokens, DroppingTheFirstWordSkipsTheRestOfItsPass) {
  // "olevissa" leaves the sentence at the start; the next word takes slot 1.
  EXPECT_EQ(Prepare("olevissa talo on"), "talo| |on|.");
  // With the first of two words gone, the one left takes slot 1 and the final stop slot 2, with no
  // empty word in front.
  EXPECT_EQ(Prepare("olevasta talosta"), "talosta|.");
}

}  // namespace
}  // namespace parlento
