// ReorderOfPhraseAsGenitive: English "X of Y" in Finnish order, Y in the
// genitive before X and no word for "of" ("the end of the war": "sodan
// loppu"); after a postposition the whole phrase gathers in the
// postposition's slot.
#include "core/word_marks.h"
#include "rules_en_fi/noun/noun.h"
#include "engine/stop_abbreviations.h"

#define PARLENTO_RULE_GROUP "en-fi.noun.of"

namespace parlento {
namespace {
// Two capitals or more in a word: a code or an abbreviation ("VAT", "EU",
// "iPhone" has one and is no such word).
bool AcronymLike(const Text& word) {
  if (word.bad()) return false;
  int capitals = 0;
  for (const char c : word.str()) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (cp1252::Lower(u) != u) ++capitals;
  }
  return capitals >= 2;
}
}  // namespace
}  // namespace parlento


namespace parlento {

using namespace phrases;

namespace {

// 5m: measures and containers, whose substance follows them in the
// partitive; in the plural too, after a number ("two bottles of water":
// "kaksi pulloa vettä").
const char* const kMeasureNouns =
    " glass cup bottle piece slice kilo litre liter bowl can box bag spoonful plate jar"
    " pair packet pot tin loaf bunch gram kilogram glasses cups bottles pieces slices kilos"
    " litres liters bowls cans boxes bags spoonfuls plates jars pairs packets pots tins loaves"
    " bunches grams kilograms ";

// The current noun in its genitive, singular or plural.
void GenitiveOfCurrent() {
  NounForms();
  T(TI) = Form(PluralFlag + 1);
}
// A capitalised source word gives the genitive a capital.
void CapitalOfCurrent() {
  if (BeginsWithCapital(Left(CasedSourceWord, 1))) UpperFirst(TI);
}
// The phrase ends: the separator after the word is not a single blank.
Tri PhraseEnds() { return S(SI + 1) != " "; }
// The source word is a title written with a stop, and a name follows it
// ("of Dr. Jones"): the stop ends no phrase, and the name is the noun.
bool IsTitle(const Text& word) { return !word.bad() && StopAbbreviationKind(LCase(word).str()) == 'T'; }
bool TitleBeforeName() {
  return (S(SI + 1) == ". ").is_true() && IsTitle(S(SI)) && BeginsWithCapital(S(SI + 2)).is_true();
}
// What joins the noun in T(TI) to the word in T(TI - 2): a blank, or the
// stop of a title left as typed ("Dr. Jonesin talo").
Text JointAfter() { return (Trim(T(TI - 1)) == ".").is_true() && IsTitle(T(TI - 2)) ? Text(". ") : Text(" "); }
void Swap(const Num& a, const Num& b) {
  Text held;
  held = T(a);
  T(a) = T(b);
  T(b) = held;
}

// The slot of "of" in T(TI - 2) emptied, and the blank after it a blank:
// where the rules took the words before "of" in one step, that slot was
// never written and held a mark of the sentence before ("I live in the
// house of John." after "Talo on iso." gave "Johnin .talossa").
void EmptyOf() {
  T(TI - 2) = "";
  T(TI - 1) = " ";
}

}  // namespace

void ReorderOfPhraseAsGenitive(Num& done) {
  core::Tolerant tolerant;
  done = 0;
  SavedWordClass = WordClass;
  const bool after_postposition = (Right(ClassHistory, 8) == "61019101").is_true();
  // 1: "behind the house of the man." at the end of the phrase: all in the
  //    postposition's slot, "miehen talon takana".
  if (after_postposition && (WordClass < 3).is_true()) {
    if (RULE("1", PhraseEnds())) {
      GenitiveOfCurrent();
      CapitalOfCurrent();
      T(TI - 2) = T(TI - 2) + JoiningBlank(T(TI - 1)) + T(TI);
      T(TI - 8) = T(TI - 2) + " " + T(TI - 6) + " " + T(TI - 8);
      TI = TI - 8;
      ClassHistory = Left(ClassHistory, Len(ClassHistory) - 8) + "88";
      done = 1;
      return;
    }
    // 2: the phrase goes on: the genitive joined to the noun before.
    STEP("2");
    GenitiveOfCurrent();
    CapitalOfCurrent();
    T(TI - 2) = T(TI - 2) + JoiningBlank(T(TI - 1)) + T(TI);
    TI = TI - 2;
    done = 1;
    return;
  }
  // 3: another word after such a phrase: the phrase gathered, the word
  //    after it.
  if (RULE("3", after_postposition && WordClass > 2)) {
    Text word;
    word = T(TI);
    T(TI - 8) = T(TI - 2) + " " + T(TI - 6) + " " + T(TI - 8);
    TI = TI - 6;
    T(TI) = word;
    ClassHistory = Left(ClassHistory, Len(ClassHistory) - 8) + "88";
    return;
  }
  // 4: "the end of the war" and then a verb: "sodan loppu".
  if (RULE("4", Right(ClassHistory, 6) == "019101" && WordClass > 2)) {
    // 4k: the opening word loses its sentence capital only: a code in
    //     capitals keeps them ("The VAT in Germany is 19 per cent." gave
    //     "Saksan vat").
    if (TI == 7 && !RULE("4k", Tri(AcronymLike(T(TI - 6))))) T(TI - 6) = LCase(T(TI - 6));
    Swap(TI - 2, TI - 6);
    T(TI - 4) = "";
    MidSet(ClassHistory, TI - 6, 6, "888888");
    if (RULE("4a", WordClass == 3 && Tense == 0)) {
      AppendCode("03");
      done = 1;
    }
    return;
  }
  // 5t: "the house of Dr. Jones": the title takes no ending and waits for
  //     its name, which rule 6 puts in the genitive ("Dr:n talo Jones").
  if (RULE("5t", Right(ClassHistory, 4) == "0191" && WordClass < 3 && TitleBeforeName())) {
    AppendCode("01");
    done = 1;
    return;
  }
  // 5m: "I drank a glass of milk." gives "Minä join lasin maitoa.": after a
  //     measure or a container the substance is partitive and follows it
  //     ("kuppi kahvia", "pullo vettä"), not a genitive before it ("maidon
  //     lasin"); a plural substance is partitive plural ("kilo perunoita").
  if (Right(ClassHistory, 4) == "0191" && (WordClass < 3 && SI > 4).is_true() &&
      LCaseIn(S(SI - 4), kMeasureNouns).is_true()) {
    if (RULE("5m", Trim(T(TI - 3)) == "" && !Contains(T(TI), " "))) {
      NounForms();
      T(TI) = (PluralFlag == 1).is_true() ? Form(4) : Form(7);
      EmptyOf();
      MidSet(ClassHistory, TI - 2, 2, "88");
      AppendCode("01");
      done = 1;
      return;
    }
  }
  // 5: "the end of the war.": the genitive before its head.
  if (RULE("5", Right(ClassHistory, 4) == "0191" && WordClass < 3)) {
    GenitiveOfCurrent();
    CapitalOfCurrent();
    AppendCode("01");
    if (RULE("5a", PhraseEnds())) {
      Swap(TI, TI - 4);
      EmptyOf();
      MidSet(ClassHistory, TI - 4, 4, "8888");
    }
    done = 1;
    return;
  }
  // 6: "X of Y Z": Z in the genitive joined to Y; at the end before X.
  //    While the phrase goes on ("the price of old cars is") the word is
  //    done, as in rule 2: rule 4 puts Y Z before X at the next word. Left
  //    unfinished, the case rules folded Y Z into the slot of "of" and the
  //    words were lost with it ("Hinta  on hieno.").
  if (RULE("6", Right(ClassHistory, 6) == "019101" && WordClass < 3)) {
    GenitiveOfCurrent();
    T(TI - 2) = T(TI - 2) + JointAfter() + T(TI);
    TI = TI - 2;
    done = 1;
    if (!PhraseEnds()) return;
    Swap(TI, TI - 4);
    EmptyOf();
    MidSet(ClassHistory, TI - 4, 4, "8888");
    done = 1;
  }
}

void InflectCoordinatedNouns(Num& done) { ReorderOfPhraseAsGenitive(done); }

}  // namespace parlento
