// Stage 3, block J: local cases with a third-person possessive suffix ("in
// his"), purpose forms ("in order to"), plural nominatives and second-person
// verbs in -t, present participles before a plural noun, agent participles
// (" by"), participles as adjectives, partitives after a verb, possessive
// plurals ("my", "your", "our"), "did" questions, superlatives with -kin
// ("even the most") and verbal nouns in -mista.
#include "english/place_nouns.h"
#include "finnish/analysis/stage03/stage03.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage03"

namespace parlento::analysis::stage03 {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// The endings of J1 and their prepositions, column by column (six
// characters a column).
constexpr const char* kLocalEndings = " ssaan ssään staan stään llaan llään lleen "_w;
constexpr const char* kLocalPrepositions = " in    in    from  from  with  with  to    ";

// J1: "talossaan" -- "in his" + "house"; a verb found without the suffix
// -- "is being" + the verb.
Outcome LocalCaseWithPossessive() {
  Num position;
  Text endings;
  Text prepositions;
  Num cut;
  Text ending;
  endings = kLocalEndings;
  prepositions = kLocalPrepositions;
  position = InStr(endings, " " + Right(CurrentWord, 5) + " ");
  if (position == 0) return kGoOn;
  LookUp(2);
  if (Found()) {
    if (WordClass == 3) {
      PendingWord = "is being";
      Tense = 2;
      return kEnd;
    }
    TakeBack();
  }
  CurrentWord = Left(CurrentWord, Len(CurrentWord) - 2);
  cut = 0;
  g_analysis_calls.analyse_case_form(cut, ending);
  if (WordHandled > 0 && WordClass < 3) {
    // J1a: an adessive ("llaan", "llään": columns 25 and 31) of a place
    // is "on", no instrument: "tuolillaan" -- "on his" chair, where
    // "kynällään" stays "with his" pen.
    const bool adessive = (position == 25).is_true() || (position == 31).is_true();
    if (RULE("J1a", Tri(adessive && PlaceNotOwner(T(TI).get())))) {
      PendingWord = "on his";
      return kEnd;
    }
    PendingWord = Trim(Mid(prepositions, position + 1, 4)) + " his";
    return kEnd;
  }
  if (WordHandled > 0 && WordClass == 3 && Tense == 3) {
    g_analysis_calls.make_past_form();
    WordClass = 5;
    Tense = 0;
    PendingWord = Trim(Mid(prepositions, position + 1, 4)) + " his";
    return kEnd;
  }
  if (WordHandled > 0) TakeBack();
  CurrentWord = StageWord;
  return kGoOn;
}

// J5: "tehtyjä" -- "made", plural; a verb "be ..." loses its "be ".
void PluralParticiple() {
  if (Left(T(TI), 3) == "be ") {
    T(TI) = Right(T(TI), Len(T(TI)) - 3);
    WordClass = 5;
  } else {
    Tense = 2;
    g_analysis_calls.make_past_form();
    Tense = 0;
    WordClass = 5;
    PluralFlag = 1;
  }
}

// J12: "-leensa": the word without its suffix; else "to have" + the verb.
Outcome PerfectInfinitive() {
  LookUp(2);
  if (Found()) return kEnd;
  LookUp(5, "a");
  if (Found()) {
    Tense = 2;
    g_analysis_calls.make_past_form();
    Tense = 0;
    WordClass = 8;
    T(TI) = "to have " + T(TI);
    return kEnd;
  }
  return kGoOn;
}

// J17: "suuremman" -- "bigger"; else read through "-n", a genitive.
Outcome ComparativeOrGenitive() {
  LookUp(3, "pi");
  if (Found()) return kEnd;
  LookUp(4, "n");
  if (Found()) {
    gen(TI) = 1;
    return kEnd;
  }
  return kGoOn;
}

// J22: "istuvat naiset" -- "sitting", a participle before a plural noun.
Outcome ParticipleBeforePluralNoun() {
  StageWord = CurrentWord;
  CurrentWord = LCase(S(SI + 2));
  LookUp(1);
  if (WordHandled > 0 && WordClass > 2) {
    TakeBack();
    PluralFlag = 0;
  }
  if (WordHandled > 0) {
    TakeBack();
    PluralFlag = 0;
    CurrentWord = StageWord;
    LookUp(1);
    if (Found()) {
      PluralFlag = 1;
      return kEnd;
    }
  }
  CurrentWord = StageWord;
  return kGoOn;
}

// J33: "suurimmatkin" -- "even the most big".
void EvenTheMost() {
  T(TI) = Replace(T(TI), "more ", "most ");
  T(TI) = "even the " + T(TI);
}

Tri VerbalNoun() { return Right(T(TI), 3) == "ing" || InStr(T(TI), "ing ") > 0; }

constexpr Row kRows[] = {
    // J1: "talossaan" -- "in his house".
    {RULE_ROW("J1"), .test = Last(5, kLocalEndings), .body = LocalCaseWithPossessive},
    // J2: "-akseen": "oppiakseen" -- "in order to learn".
    {RULE_ROW("J2"), .test = Last(6, " akseen äkseen "_w), .tries = {L(6, "ta")}, .accept = ClassIs(3),
     .then = {Pending("in order to")}, .otherwise = kTakeBack},
    // J3: "-ren" read through "-ri" -- a genitive.
    {RULE_ROW("J3"), .test = Last(3, " ren "), .tries = {L(2, "i")}, .accept = ClassBelow(3), .then = {Genitive()},
     .otherwise = kTakeBack},
    // J4: "tekemiä" -- "made by".
    {RULE_ROW("J4"), .test = Last(3, " mia miä "_w), .tries = {L(3, "a")}, .accept = ClassIs(3),
     .then = {SetTense(2), Suffix(" by")}, .otherwise = kTakeBack},
    // J5: "tehtyjä" -- "made".
    {RULE_ROW("J5"), .test = Last(5, " ttuja ttyjä iduja idyjä "_w),
     .tries = {L(4, "a"), L(3, "a"), L(6, "tia"), L(6, "taa"), L(3, "aa"), L(7, "taa"), L(5, "a")},
     .accept = ClassIs(3), .then = {Do(PluralParticiple)}, .otherwise = kTakeBack},
    // J6: "ostaa taloa" after a verb -- "house".
    {RULE_ROW("J6"), .test = Last(2, " aa ää "_w), .codes = "03", .tries = {L(1)}, .accept = ClassBelow(3),
     .otherwise = kTakeBack},
    // J7: "-lain" -- the word + " law", a genitive.
    {RULE_ROW("J7"), .test = Last(4, " lain "), .tries = {L(4)}, .then = {Suffix(" law"), SetClass(1), Genitive()}},
    // J8: "-neet" of a verb: the perfect.
    {RULE_ROW("J8"), .test = Last(4, " neet "), .tries = {L(4, "a")}, .accept = ClassIs(3), .then = {SetTense(2)},
     .otherwise = kTakeBack},
    // J9: "-dotut" -- a participle.
    {RULE_ROW("J9"), .test = Last(5, " dotut dötyt "_w), .tries = {L(5, "toa")}, .accept = ClassIs(3),
     .then = {SetTense(3)}, .otherwise = kTakeBack},
    // J10: "suuremmat" -- "bigger", plural.
    {RULE_ROW("J10"), .test = Last(4, " mmat mmät "_w), .tries = {L(4, "n"), L(3, "pi")}, .then = {Plural()}},
    // J11: "-stamme" -- "we".
    {RULE_ROW("J11"), .test = Last(6, " stamme stämme "_w), .tries = {L(3, "a")}, .then = {Pending("we")}},
    // J12: "-leensa": "olleensa" -- "to have been".
    {RULE_ROW("J12"), .test = Last(6, " leensa leensä "_w), .body = PerfectInfinitive},
    // J13: "-tettuaan" -- "when he" + the past.
    {RULE_ROW("J13"), .test = Last(8, " tettuaan tettyään "_w), .tries = {L(7, "aa"), L(7, "taa")},
     .then = {Pending("when he"), SetTense(1)}},
    // J14: "kirjat" -- "books"; "tulet" -- "you come".
    {RULE_ROW("J14"), .test = Last(1, " t "),
     .sure = [] { return Right(ClassHistory, 2) != "29" && !InList(Right(CurrentWord, 3), " vat vät "_w); },
     .body = PluralOrSecondPerson},
    // J15: "kadonneiden" -- "disappeared", plural genitive.
    {RULE_ROW("J15"), .test = Last(6, " neiden "), .tries = {L(6, "a"), L(6, "taa")}, .accept = ClassIs(3),
     .then = {PastKeep(3), SetClass(5), SetTense(0), Plural(), Genitive()}, .otherwise = kTakeBack},
    // J16: "ostettua" -- "bought", an adjective.
    {RULE_ROW("J16"), .test = Last(6, " tettua tettyä "_w), .tries = {L(5, "taa"), L(5, "aa")},
     .then = {Past(3), SetClass(5)}},
    // J17: "suuremman" -- "bigger".
    {RULE_ROW("J17"), .test = Last(4, " mman mmän mmin "_w), .body = ComparativeOrGenitive},
    // J18: "-ta" partitive outside a negated sentence.
    {RULE_ROW("J18"), .test = Last(2, " ta tä "_w),
     .sure = [] {
       return !InList(Right(CurrentWord, 3), " sta stä "_w) && !InList(Right(CurrentWord, 4), " teta tetä "_w) &&
              WholeNegationPosition() == 0;
     },
     .tries = {L(2)}},
    // J19: "kodittomienkin" -- "also homeless", a genitive.
    {RULE_ROW("J19"), .test = Last(9, " tomienkin tömienkin "_w), .tries = {L(9, "on")},
     .then = {Prefix("also "), Genitive()}},
    // J20: "lapset menivät" after a plural noun -- "went".
    {RULE_ROW("J20"), .test = Last(4, " ivat ivät "_w),
     .sure = [] { return TI > 1 && PreviousWordClass < 3 && PluralSubject > 0; }, .tries = {L(4, "a"), L(4, "aa")},
     .accept = ClassIs(3), .then = {SetTense(1)}, .otherwise = kTakeBack},
    // J21: "-sivat" -- the past.
    {RULE_ROW("J21"), .test = Last(5, " sivat sivät "_w), .sure = [] { return TI > 1; },
     .tries = {L(5, "a"), L(5, "taa")}, .then = {SetTense(1)}},
    // J22: "istuvat naiset" -- "sitting women".
    {RULE_ROW("J22"), .test = Last(3, " vat vät "_w),
     .sure = [] { return Right(S(SI + 2), 1) == "t" && TI > 1 && PreviousWordClass < 3 && PluralSubject > 0; }, .reads = {SourceAt(2)},
     .body = ParticipleBeforePluralNoun},
    // J23: "tekemien" -- "made by", a genitive.
    {RULE_ROW("J23"), .test = Last(4, " mien "), .tries = {L(4, "a")}, .accept = ClassIs(3),
     .then = {SetTense(2), Suffix(" by"), Genitive()}, .otherwise = kTakeBack},
    // J24: "-kseen" of a verb -- "in order to".
    {RULE_ROW("J24"), .test = Last(5, " kseen "), .tries = {L(5)}, .accept = ClassIs(3),
     .then = {Pending("in order to")}, .otherwise = kTakeBack},
    // J25: "-eina" essive plural -- "as".
    {RULE_ROW("J25"), .test = Last(4, " eina einä "_w), .tries = {L(4, "i")}, .then = {Plural(), Pending("as")}},
    // J26: "-tta" partitive.
    {RULE_ROW("J26"), .test = Last(3, " tta ttä "_w), .tries = {L(3), L(3, "s")}},
    // J27: "kokouksiensa" -- the subject's possessive + "meetings".
    {RULE_ROW("J27"), .test = Last(7, " ksiensa ksiensä "_w), .tries = {L(7, "s")}, .then = {PendingPossessive()}},
    // J28: "kokouksieni" -- "my".
    {RULE_ROW("J28"), .test = Last(6, " ksieni "), .tries = {L(6, "s")}, .then = {Pending("my")}},
    // J29: "kokouksiesi" -- "your".
    {RULE_ROW("J29"), .test = Last(6, " ksiesi "), .tries = {L(6, "s")}, .then = {Pending("your")}},
    // J30: "kokouksiemme" -- "our".
    {RULE_ROW("J30"), .test = Last(7, " ksiemme "), .tries = {L(7, "s")}, .then = {Pending("our")}},
    // J31: "-siko": "did" + the verb after the subject.
    {RULE_ROW("J31"), .test = Last(4, " siko sikö "_w), .tries = {L(4, "a")}, .then = {DeferTarget(), Target("did")}},
    // J32: "ajattelivat" -- "thought".
    {RULE_ROW("J32"), .test = Last(7, " telivat telivät "_w), .tries = {L(7, "ella")}, .then = {SetTense(1)}},
    // J33: "suuremmatkin" -- "even the most big".
    {RULE_ROW("J33"), .test = Last(6, " matkin mätkin "_w), .tries = {L(6, "pi")}, .then = {Do(EvenTheMost)}},
    // J34: "-itu" -- the perfect.
    {RULE_ROW("J34"), .test = Last(3, " itu ity "), .tries = {L(1, "taa")}, .then = {SetTense(2)}},
    // J35: "suomalaisista" -- "from", plural.
    {RULE_ROW("J35"), .test = Last(7, " aisista äisistä "_w), .tries = {L(5, "nen")},
     .then = {Plural(), Pending("from")}},
    // J36: "lukemista" -- "reading", a verbal noun.
    {RULE_ROW("J36"), .test = Within(5, " mista mistä "_w), .tries = {L(3, "nen")}, .accept = FoundAnd(VerbalNoun),
     .then = {SetClass(2)}, .otherwise = kTakeBack},
};

}  // namespace

const RuleTable kBlockJ(PARLENTO_RULE_GROUP, kRows);

}  // namespace parlento::analysis::stage03
