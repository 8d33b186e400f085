// First stage, prepositional phrases and genitives: the noun after a
// preposition takes its case, coordinated "of" nouns are inflected alike,
// genitives of "'s" and "of", nominative plurals of subject nouns, the
// perfect participle after "has"/"have", and prepositions finished as
// words of their own.
#include "lexicon/lexicon.h"
#include "rules_en_fi/stage01/stage01.h"

// The rule blocks of this file are compiled twice, with the check of the
// gates and without it (rules_fi_en/checked_blocks.h).
#include "rules_fi_en/checked_blocks.h"
#define PARLENTO_RULE_GROUP "en-fi.stage01.prepositions"

namespace parlento::enfi01 {

using ::parlento::fi_en::CheckGates;

namespace {

// 16a: the time units "in" counts ahead with, by their genitive.
struct TimeAhead {
  const char* english;
  const char* genitive;
};
constexpr TimeAhead kTimeUnitsAhead[] = {
    {"second", "sekunnin"}, {"seconds", "sekunnin"}, {"minute", "minuutin"}, {"minutes", "minuutin"},
    {"hour", "tunnin"},     {"hours", "tunnin"},     {"day", "p\xE4iv\xE4n"},     {"days", "p\xE4iv\xE4n"},
    {"week", "viikon"},     {"weeks", "viikon"},     {"month", "kuukauden"}, {"months", "kuukauden"},
    {"year", "vuoden"},     {"years", "vuoden"},     {"moment", "hetken"},
};
// The numbers before them, by their genitive ("a" and "an" have none).
constexpr TimeAhead kNumbersAhead[] = {
    {"a", ""},           {"an", ""},           {"two", "kahden"},      {"three", "kolmen"},
    {"four", "nelj\xE4n"}, {"five", "viiden"},     {"six", "kuuden"},      {"seven", "seitsem\xE4n"},
    {"eight", "kahdeksan"}, {"nine", "yhdeks\xE4n"}, {"ten", "kymmenen"},  {"fifteen", "viidentoista"},
    {"twenty", "kahdenkymmenen"}, {"thirty", "kolmenkymmenen"}, {"few", "muutaman"}, {"couple", "parin"},
};
// Words of a clause that says what was done: then "in an hour" is how long
// it took ("tunnissa"), not when it comes.
const Text kPastMarkers = " did was were had went came left took got made finished ";

// 13w: a noun that opens the sentence (no name inside it) with "must",
// "should", "have to", "has to" or "had to" and a verb after it; not "must
// not", which forbids, nor "must be" and "must have", which guess.
bool NeedOfNounAhead() {
  if (!(Sr(1) == " " && Sr(3) == " ").is_true()) return false;
  if ((SourceIndex > 1 && BeginsWithCapital(Sr(0))).is_true()) return false;
  if (LCaseIn(Sr(2), " must should ").is_true()) return !LCaseIn(Sr(4), " not be have been ").is_true();
  return LCaseIn(Sr(2), " has have had ").is_true() && LCaseIs(Sr(4), "to").is_true() && (Sr(5) == " ").is_true() &&
         !LCaseIs(Sr(6), "be").is_true();
}

// 16a: "in" + a number + a time unit, said of what is to come: "in ten
// minutes" gives "kymmenen minuutin p\xE4\xE4st\xE4"; the number's and the
// unit's source words are taken with it. Empty when the words are no such
// phrase or the clause before is in the past.
Text TimeAheadPhrase(int& words) {
  Text number, unit;
  number = LCase(S(SourceIndex + 2));
  words = 4;
  // "in a few minutes", "in a couple of days"
  if (number == "a" && LCaseIn(S(SourceIndex + 4), " few couple ").is_true()) {
    number = LCase(S(SourceIndex + 4));
    words = (number == "couple").is_true() ? 8 : 6;
    if ((words == 8) && !(LCaseIs(S(SourceIndex + 6), "of")).is_true()) return Text();
  }
  unit = LCase(S(SourceIndex + words));
  const TimeAhead* unit_row = nullptr;
  for (const TimeAhead& row : kTimeUnitsAhead) {
    if ((unit == row.english).is_true()) unit_row = &row;
  }
  if (unit_row == nullptr) return Text();
  Text genitive;
  bool found = false;
  if (FirstIsDigit(number).is_true() && (Val(number) > 0).is_true()) {
    genitive = number;
    found = true;
  }
  for (const TimeAhead& row : kNumbersAhead) {
    if ((number == row.english).is_true()) {
      genitive = row.genitive;
      found = true;
    }
  }
  if (!found) return Text();
  for (int k = 1; k < SourceIndex.Int(); k += 2) {
    const Text w = LCase(S(k));
    if (InList(w, kPastMarkers).is_true() || (EndsWith(w, "ed").is_true() && (Len(w) > 4).is_true())) return Text();
  }
  const Text phrase = (genitive == "").is_true() ? Text(unit_row->genitive) : genitive + " " + unit_row->genitive;
  return phrase + " p\xE4\xE4st\xE4";
}

// 16aw: "in half an hour": the unit's genitive, for a time to come, and
// its inessive, for the time a thing was done in.
struct HalfUnit {
  const char* english;
  const char* genitive;
  const char* inessive;
};
constexpr HalfUnit kHalfUnits[] = {
    {"minute", "minuutin", "minuutissa"}, {"hour", "tunnin", "tunnissa"},  {"day", "p\xE4iv\xE4n", "p\xE4iv\xE4ss\xE4"},
    {"week", "viikon", "viikossa"},       {"month", "kuukauden", "kuukaudessa"}, {"year", "vuoden", "vuodessa"},
};

// 16aw: "in half an hour" at the preposition: "puolessa tunnissa" after a
// verb in the past, "puolen tunnin p\xE4\xE4st\xE4" else; empty when the
// words are no such phrase.
Text HalfTimePhrase() {
  if (!(LCaseIs(S(SourceIndex + 2), "half") && LCaseIn(S(SourceIndex + 4), " a an ")).is_true()) return Text();
  if (!(S(SourceIndex + 1) == " " && S(SourceIndex + 3) == " " && S(SourceIndex + 5) == " ").is_true()) return Text();
  const Text unit = LCase(S(SourceIndex + 6));
  const HalfUnit* row = nullptr;
  for (const HalfUnit& r : kHalfUnits) {
    if ((unit == r.english).is_true()) row = &r;
  }
  if (row == nullptr) return Text();
  for (int k = 1; k < SourceIndex.Int(); k += 2) {
    const Text w = LCase(S(k));
    if (InList(w, kPastMarkers).is_true() || (EndsWith(w, "ed").is_true() && (Len(w) > 4).is_true()) ||
        (!w.bad() && !lexicon::EnglishBaseOfPast(w.str()).empty()))
      return Text("puolessa ") + row->inessive;
  }
  return Text("puolen ") + row->genitive + " p\xE4\xE4st\xE4";
}

}  // namespace

PARLENTO_BLOCK_TWICE
bool RunPrepositionRulesBody() {
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // 1: "ettei ole" is a ready clause word.
  if (GATED(WordIs("ettei ole"), "1", Tr(0) == "ettei ole")) return AppendAndLeave("88");
  // 2: a ready phrase after a preposition and a noun.
  if (GATED(ClassIs(8) && CodesEnd("9001"), "2", Tail("9001") && WordClass == 8)) InflectFinnishNounPhrase();
  // 3: "back to": "takaisin".
  if (GATED(SourceMisses(2) || WordIs("selk\xE4"), "3", Tr(0) == "selk\xE4" && InList(Sr(2), PrepositionList))) Tr(0) = "takaisin";
  // 4: "people": "ihminen", plural, so that the cases build the plural.
  if (GATED(WordIs("ihmisi\xE4"), "4", Tr(0) == "ihmisi\xE4")) {
    Tr(0) = "ihminen";
    WordClass = 1;
    PluralFlag = 1;
  }
  // 5: a verb after a noun: the sentence's first preposition is absorbed.
  if (GATED(ClassAbove(2) && CodesEnd("01"), "5", Tail("01") && g_call.first_preposition > 0 && WordClass > 2 && WordClass != 5)) {
    SetCode(g_call.first_preposition, "88");
  }
  // 6: "is right": "oikea", an adjective.
  if (GATED(Misses(0) || (CodesEnd("9588") && WordIs("oikeus")), "6", Tail("9588") && Tr(0) == "oikeus")) {
    Tr(0) = "oikea";
    WordClass = 5;
  }
  // 7: "is swimming": "uimassa".
  if (GATED(Misses(0) || (CodesEnd("95") && WordEnds("minen")), "7",
            Tail("95") && Right(Tr(0), 5) == "minen" && Right(CasedSourceWord, 3) == "ing")) {
    Tr(0) = Left(Tr(0), Len(Tr(0)) - 4) + "assa";
    WordClass = 8;
  }
  // 8, 9: "kirja of talo": the coordinated nouns are inflected alike.
  if (GATED(CodesEnd("019101"), "8", Tail("019101"))) {
    InflectCoordinatedNouns(WordDoneFlag);
    if (WordDoneFlag > 0) return kLeave;
  }
  if (GATED(CodesEnd("0191"), "9", Tail("0191"))) {
    InflectCoordinatedNouns(WordDoneFlag);
    if (WordDoneFlag > 0) return kLeave;
  }
  // 10: a capitalised noun after a postposition keeps its capital.
  if (GATED(ClassBelow(3) && CodesEnd("61"), "10", Tail("61") && WordClass < 3 && BeginsWithCapital(CasedSourceWord))) CapitaliseR(0);
  // 11: "on sofa": the noun takes the case of its preposition, "sohvalla".
  if (GATED(ClassBelow(3) && CodesEnd("90"), "11", Tail("90") && WordClass < 3)) {
    if (RULE("11a", BeginsWithCapital(CasedSourceWord))) CapitaliseR(0);
    // 11b: a title left as typed takes its name along, and the name takes
    //      the case ("to Dr. Jones" gave "Dr:een Jones").
    if (RULE("11b", IsTitleAsTyped(Tr(0)) && Sr(1) == ". " && BeginsWithCapital(Sr(2)))) {
      Tr(0) = Tr(0) + ". " + Sr(2);
      SI = SI + 2;
    }
    // 11d: "Can you tell me the way to the station?" gives "Voitko kertoa
    //      minulle tien asemalle?": the way to a place is "tie" (was "tavan",
    //      the way one does a thing).
    if ((SI > 6 && TI > 4).is_true() && LCaseIs(Sr(-4), "to").is_true() && LCaseIs(Sr(-6), "way").is_true() &&
        LCaseIn(Sr(-2), " the a my your his her our their ").is_true()) {
      // (The slot may hold the words before it: "t\xE4m\xE4 tapa".)
      const Text way = LCase(Tr(-4));
      if (RULE("11d", way == "tapa" || way == "tavan" || EndsWith(way, " tapa") || EndsWith(way, " tavan"))) {
        Tr(-4) = ReplaceWholeWord(ReplaceWholeWord(Tr(-4), "tavan", "tien"), "tapa", "tie");
      }
    }
    // 11ow: "The cat is in the teacher's car." gives "Kissa on opettajan
    //       autossa.": an owner in 's after its article is the genitive of
    //       the noun after it, which takes the case (was "opettajassa
    //       autossa").
    if ((SI > 2).is_true() && LCaseIn(Sr(-2), " the a an this that ").is_true() && Sr(1) == " " &&
        EndsWith(CasedSourceWord, "'s").is_true() && !Contains(Tr(0), " ").is_true()) {
      Paradigm(1, TI);
      const Text genitive = FormOf(TI, 1);
      // (Only a genitive the paradigm gave: a row of another kind is left to
      // the case rules.)
      if (RULE("11ow", EndsWith(genitive, "n") && Left(genitive, 2) == Left(Tr(0), 2) && genitive != Tr(0))) {
        Tr(0) = genitive;
        SetTag(TI, "g1");
        return AppendAndLeave("05");
      }
    }
    WordDoneFlag = 0;
    Text w;
    w = Tr(0);
    const Num history_before = Len(ClassHistory);
    InflectFinnishNounPhrase();
    if (RULE("11c", Tr(0) != w || WordDoneFlag > 0)) return AppendOnceAndLeave(history_before, "01");
  }
  // 12: a capitalised noun after "of" keeps its capital.
  if (GATED(ClassBelow(3) && CodesEnd("91"), "12", Tail("91") && WordClass < 3 && BeginsWithCapital(CasedSourceWord))) CapitaliseR(0);
  // 13w: "The children must go to bed." gives "Lasten t\xE4ytyy menn\xE4
  //      nukkumaan.", "The student has to leave." "Opiskelijan t\xE4ytyy
  //      l\xE4hte\xE4.": a first noun before "must", "should" or "have to" is
  //      the genitive subject of the need, and the modal after it stands in
  //      the third person singular (was "Lapset t\xE4ytyv\xE4t mene").
  if (GATED(ClassBelow(3) && NumIs(TI, 1), "13w",
            ClauseClassSum == 0 && WordClass < 3 && TI == 1 && Tri(NeedOfNounAhead()))) {
    Inflect(TI, 1, PluralFlag + 1);
    if (BeginsWithCapital(CasedSourceWord).is_true()) CapitaliseR(0);
    AppendCode("01");
    PluralFlag = 0;
    return kLeave;
  }
  // 13a: "The children's room is small." gives "Lasten huone on pieni.",
  //      "The boys' room" "Poikien huone": a plural owner first takes the
  //      genitive plural (was "Lapset huone", "Pojat' huone").
  if (GATED(ClassBelow(3) && NumIs(PluralFlag, 1) && NumIs(TI, 1), "13a",
            ClauseClassSum == 0 && WordClass < 3 && PluralFlag == 1 && TI == 1 && (G(0) > 0 || Sr(1) == "' "))) {
    Inflect(TI, 1, 2);
    if (BeginsWithCapital(CasedSourceWord).is_true()) CapitaliseR(0);
    AppendCode("01");
    SetTagR(0, "g1");
    return kLeave;
  }
  // 13: "Cats sleep": a plural first word takes the nominative plural.
  if (GATED(ClassBelow(3) && NumIs(PluralFlag, 1) && NumIs(TI, 1), "13",
            ClauseClassSum == 0 && WordClass < 3 && PluralFlag == 1 && TI == 1)) {
    Inflect(TI, 1, 3);
    AppendCode("01");
    SetTagR(0, "pl");
    return kLeave;
  }
  // 14: "in my": the possessive is finished.
  if (GATED(ClassIs(98) && CodesEnd("90"), "14", Tail("90") && WordClass == 98)) return AppendAndLeave("98");
  // 15: "very right": "oikein".
  if (GATED(Misses(0) || (CodesEnd("05") && WordIs("oikeus")), "15", Tail("05") && Tr(0) == "oikeus")) Tr(0) = "oikein";
  // 16a: "The train leaves in ten minutes." gives "Juna l\xE4htee kymmenen
  //      minuutin p\xE4\xE4st\xE4." (as a place it gave "kymmeness\xE4
  //      minuuteissa"); "I did it in an hour." keeps "tunnissa".
  if (GATED(ClassIs(90) && (SourceSlotIs(0, "in") || SourceSlotIs(0, "In")), "16a", WordClass == 90 && LCaseIs(Sr(0), "in"))) {
    int words = 0;
    const Text phrase = TimeAheadPhrase(words);
    if ((phrase != "").is_true()) {
      Tr(0) = phrase;
      SI = SI + words;
      WordClass = 8;
      return AppendAndLeave("88");
    }
  }
  // 16aw: "I cleaned the whole flat in half an hour." gives "Siivosin koko
  //       asunnon puolessa tunnissa.", "The film starts in half an hour."
  //       "Elokuva alkaa puolen tunnin p\xE4\xE4st\xE4." (the phrase "half an
  //       hour" gave "puoli tuntia", how long).
  if (GATED(ClassIs(90) && (SourceSlotIs(0, "in") || SourceSlotIs(0, "In")), "16aw",
            WordClass == 90 && LCaseIs(Sr(0), "in") && HalfTimePhrase() != "")) {
    Tr(0) = HalfTimePhrase();
    SI = SI + 6;
    WordClass = 8;
    return AppendAndLeave("88");
  }
  // 16, 17: a preposition or "of" before any clause word is finished.
  if (GATED(ClassIs(90) && NumIs(ClauseClassSum, 0), "16", ClauseClassSum == 0 && WordClass == 90)) return AppendAndLeave("90");
  if (GATED(ClassIs(91) && NumIs(ClauseClassSum, 0), "17", ClauseClassSum == 0 && WordClass == 91)) return AppendAndLeave("91");
  // 18: "with Johnin": the postposition "kanssa".
  if (GATED(Misses(0) || Misses(-2) || (ClassBelow(3) && CodesEnd("90") && SlotIs(-2, "with")), "18",
            Tail("90") && Right(Tr(0), 1) == "n" && WordClass < 3 && Tr(-2) == "with")) {
    Tr(-2) = "kanssa";
    SetCodesR(-2, "61");
  }
  // 19: the English subject pronoun goes back before its verb.
  if (GATED(SourceMisses(-2) || (ClassIs(3) && CodesEnd("29")), "19",
            Tail("29") && WordClass == 3 && LCaseIn(Sr(-2), " i you we they he she it "))) {
    Tr(-2) = Sr(-2);
  }
  // 20: a noun after the copula: the copula is absorbed.
  if (GATED(ClassBelow(3) && CodesEnd("95"), "20", Tail("95") && WordClass < 3)) SetCodesR(-2, "88");
  // 21: "talo has fallen" at the clause start: a simple past.
  if (GATED(ClassIs(3) && CodesEnd("01"), "21", Tail("01") && ClauseClassSum == 0 && WordClass == 3 && Tense == 2)) Tense = 1;
  // 22: a past verb may be a participle or a noun.
  if (GATED(ClassIs(3), "22", WordClass == 3)) {
    ReclassifyNounOrVerb(WordDoneFlag);
    if (WordDoneFlag > 0) return kLeave;
  }
  // 23: an English preposition before a noun is a preposition (not the
  //     empty slot of a word dropped, which the list's double blanks hold:
  //     "koira dog" gave "Koirass\xE4").
  if (GATED(Misses(-2) || CodesEnd("01"), "23", Tail("01") && Tr(-2) != "" && LCaseIn(Tr(-2), PrepositionList)))
    SetCodesR(-2, "90");
  // 24g: "The dog's" found with its article: the "'s" marks a genitive
  //      too, so that rule 24 gives "Koiran".
  if (ClauseClassSum == 0 && WordClass < 3 && TI == 1) {
    if (RULE("24g", G(0) == 0 && Right(Sr(0), 2) == "'s")) G(0) = 1;
  }
  // 24: "John's" at the clause start: "Johnin".
  if (GATED(Misses(0) || SourceMisses(0) || (ClassBelow(3) && NumIs(ClauseClassSum, 0)), "24",
            ClauseClassSum == 0 && WordClass < 3 && G(0) > 0 && Right(Sr(0), 2) == "'s")) {
    Inflect(TI, 1, 1);
    if (RULE("24a", BeginsWithCapital(CasedSourceWord))) CapitaliseR(0);
    AppendCode("01");
    SetTagR(0, "g1");
    return kLeave;
  }
  // 24h: "This is Tom's car." gives "Tämä on Tomin auto.": the same after
  //      a ready phrase ("this is" "tämä on"), which the clause sum does
  //      not count.
  if (Tail("88") && (WordClass < 3 && TI > 1).is_true() && (Right(Sr(0), 2) == "'s").is_true()) {
    if (RULE("24h", Sr(1) == " " && Tr(-1) == " " && !Contains(Tr(0), " ") && !Contains(Tr(0), "'"))) {
      Inflect(TI, 1, 1);
      if (BeginsWithCapital(CasedSourceWord).is_true()) CapitaliseR(0);
      AppendCode("01");
      SetTagR(0, "g1");
      return kLeave;
    }
  }
  // 25: "kanssa talo of kirja" before a verb: "kirjan talo kanssa".
  if (GATED(ClassAbove(2) && CodesEnd("61019101"), "25", Tail("61019101") && WordClass > 2)) {
    Text w;
    w = Tr(0);
    Inflect(TI - 2, 1, PluralSubject + 1);
    Tr(-8) = Tr(-2) + " " + Tr(-6) + " " + Tr(-8);
    TI = TI - 6;
    ClassHistory = Left(ClassHistory, Len(ClassHistory) - 8) + "88";
    Tr(0) = w;
  }
  // 26: "with" after a noun: "kanssa".
  if (GATED(Misses(0) || (CodesEnd("01") && WordIs("with")), "26", Tail("01") && Tr(0) == "with")) {
    Tr(0) = "kanssa";
    WordClass = 61;
  }
  // 27: "has always done": "tehnyt"; "have always done": "tehneet".
  if (GATED(ClassIs(3) && CodesEnd("8805"), "27", Tail("8805") && WordClass == 3 && Tense > 0)) {
    if (RULE("27a", InList(Tr(-4), " has have "))) {
      Text rest;
      Num n;
      rest = SplitRest();
      n = 4;
      if (RULE("27b", Tr(-4) == "have")) n = 5;
      Inflect(TI, 2, n);
      Tr(0) = Tr(0) + rest;
      return AppendAndLeave("03");
    }
  }
  // 28: "of".
  if (GATED(WordIs("of"), "28", Tr(0) == "of")) return AppendAndLeave("91");
  // 29: "on" read as "is": the preposition "on".
  if (GATED(SourceMisses(0) || WordIs("is"), "29", Tr(0) == "is" && LCaseIs(Sr(0), "on"))) {
    Tr(0) = "on";
    WordClass = 90;
  }
  // 30: "että" opening the sentence: "se".
  if (GATED(WordIs("ett\xE4"), "30", Tr(0) == "ett\xE4" && TI == 1)) Tr(0) = "se";
  // 31: a noun in the simple past is a verb. (Not a word the dictionary
  // left untranslated, read as a past by its "-d": it has no Finnish
  // paradigm, and the verb's endings cut it away, "I dogd x" gave "Min\xE4 n
  // x", "The cat dogd x" "Kissa x".)
  if (GATED(ClassIs(1) && NumIs(Tense, 1), "31",
            WordClass == 1 && Tense == 1 && LCase(Tr(0)) != LCase(Sr(0)))) WordClass = 3;
  (void)SI;
  return kGoOn;
}
bool RunPrepositionRules() { return PARLENTO_RUN_BLOCK(RunPrepositionRulesBody); }

}  // namespace parlento::enfi01
