// Stage 2, block A: conditional passives, genitives, participles, past
// forms, single endings, plural verbs after a plural subject, questions after
// a comma, perfects and agent participles. Rows run in this order.
#include "finnish/analysis/stage02/stage02.h"

#include <cstring>
#include <string>

#include "finnish/verb_forms.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage02"

namespace parlento::analysis::stage02 {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// A17's guard: the word asks of the first person singular of a common
// verb ("osaanko", "voinko"): no "we".
bool FirstPersonAsked() {
  if (CurrentWord.bad() || !(EndIs("nko") || EndIs("nk\xF6"))) return false;
  const std::string stem = CurrentWord.str().substr(0, CurrentWord.str().size() - 2);
  const verb_forms::Reading* reading = verb_forms::Find(stem);
  if (reading == nullptr) reading = verb_forms::FindLeftToTheRules(stem);
  return reading != nullptr && std::strcmp(reading->subject, "i") == 0;
}

// A2: "would be" unless the English word is itself "be ...".
void WouldBeUnlessBe() {
  if (!BeginsWith(T(TI), "be ")) {
    Tense = 2;
    PendingWord = "would be";
  }
}
// A3: "would also" before "be ...", "would also be" before anything else.
void WouldAlso() {
  Tense = 2;
  if (BeginsWith(T(TI), "be ")) {
    PendingWord = "would also";
  } else {
    PendingWord = "would also be";
  }
}

constexpr Row kRows[] = {
    // A2: "tehtäisiin" -- "would be done".
    {RULE_ROW("A2"), .test = Last(6, " aisiin äisiin "_w), .tries = {L(5, "a"), L(6, "taa"), L(7, "na")},
     .then = {Pending("would"), Do(WouldBeUnlessBe)}},
    // A3: "tehtäisiinkin" -- "would also be done".
    {RULE_ROW("A3"), .test = Last(9, " aisiinkin äisiinkin "_w),
     .tries = {L(8, "a"), L(11, "a"), L(9, "taa"), L(12, "taa"), L(10, "na")}, .then = {Do(WouldAlso)}},
    // A4: "kissan" -- "cat", a genitive; a verb found is given back.
    {RULE_ROW("A4"), .test = Is(1, "n"), .tries = {L(1)}, .accept = ClassBelow(3), .then = {Genitive()},
     .otherwise = kTakeBack},
    // A5: "rakennetun" -- "built", a genitive participle.
    {RULE_ROW("A5"), .test = Last(5, " netun tetun tetyn detun detyn "), .tries = {L(4, "taa"), L(5, "taa")},
     .then = {SetTense(3), Genitive()}},
    // A6: "tekemiin" -- "to" + the past participle.
    {RULE_ROW("A6"), .test = Last(4, " miin "), .tries = {L(4, "a")}, .accept = ClassIs(3),
     .then = {Past(3), SetClass(2), Pending("to")}, .otherwise = kTakeBack},
    // A7: "sanoi" -- "said".
    {RULE_ROW("A7"), .test = Last(2, " oi öi "_w), .tries = {L(2, "aa")}, .then = {SetTense(1)}},
    // A8: "suomalaisen"-like "-einen" -- a genitive.
    {RULE_ROW("A8"), .test = Last(5, " einen "), .tries = {L(4)}, .then = {Genitive()}},
    // A9: "tarvitsee" -- "need", the plural flag.
    {RULE_ROW("A9"), .test = Last(3, " see "), .tries = {L(2, "taa")}, .then = {Plural()}},
    // A10: "paremmin" -- "better".
    {RULE_ROW("A10"), .test = Last(4, " mmin "), .tries = {L(3, "pi")}},
    // A11: "vuodesta" -- "from" the year.
    {RULE_ROW("A11"), .test = Last(5, " desta destä "_w), .tries = {L(5, "si")}, .then = {Pending("from")}},
    // A12: "ei sanota" -- "is said" after a negation.
    {RULE_ROW("A12"), .test = Last(2, " ta tä "_w), .sure = [] { return HistoryHasNegation(); },
     .tries = {L(2, "a")}, .then = {SetTense(2), Pending("is")}},
    // A13: "ostivat" -- "bought".
    {RULE_ROW("A13"), .test = Last(5, " tivat tivät "_w), .tries = {L(4, "aa")}, .then = {SetTense(1)}},
    // A14: "lapset leikkivät" -- the subject's possessive becomes "their".
    {RULE_ROW("A14"), .test = Last(3, " vat vät "_w),
     .sure = [] { return TI > 1 && PreviousWordClass < 3 && PluralSubject > 0; },
     .tries = {L(3, "a"), L(4, "la"), L(3)}, .then = {Possessive("their")}},
    // A15: "suurimpin" -- a genitive.
    {RULE_ROW("A15"), .test = Last(4, " mpin "), .tries = {L(2)}, .then = {Genitive()}},
    // A16: "saa", "juo" -- a verb in a double vowel, the plural flag.
    {RULE_ROW("A16"), .test = Last(2, " uu ii ee oo "), .tries = {L(1, "a"), L(2, "aa")}, .accept = ClassIs(3),
     .then = {Plural()}, .otherwise = kTakeBack},
    // A17: ", menemmekö" -- "do we go" after a separator other than a blank.
    //      (Of the first person plural only: "En tiedä, osaanko vastata."
    //      gave "if we can answer".)
    {RULE_ROW("A17"), .test = Last(2, " ko kö "_w), .sure = [] { return SI > 1; },
     .inner = [] { return S(SI - 1) != " " && Tri(!FirstPersonAsked()); }, .tries = {L(2)}, .accept = ClassIs(3),
     .then = {Prefix("do we "), SetClass(8)}, .otherwise = kTakeBack},
    // A18: "on tekevää" -- "to" after "has", "is", "something" and the like.
    {RULE_ROW("A18"), .test = Last(3, " vaa vää "_w), .sure = [] { return TI > 1; },
     .inner =
         [] {
           return InList(Trim(T(TI - 1)), " something anything nothing is are ") || EndsWith(T(TI - 1), " has") ||
                  EndsWith(T(TI - 1), " have") || EndsWith(T(TI - 1), " had");
         },
     .tries = {L(3, "a")}, .then = {Pending("to")}},
    // A19: "mennyt" -- "gone", the perfect.
    {RULE_ROW("A19"), .test = Last(4, " nnut nnyt "), .tries = {L(2, "a"), L(4, "da"), L(4, "ta")},
     .accept = ClassIs(3), .then = {SetTense(2)}, .otherwise = kTakeBack},
    // A20: "rakennettuun" -- "to" + the participle as an adjective.
    {RULE_ROW("A20"), .test = Last(7, " tettuun tettyyn "), .tries = {L(6, "taa")},
     .then = {Past(2), SetClass(5), Pending("to")}},
    // A21: "hajotettu" kind "-jettu" -- the participle.
    {RULE_ROW("A21"), .test = Last(5, " jettu jetty "), .tries = {L(5, "kea")}, .then = {SetTense(3)}},
    // A22: "tultuaan" kind "-ten": "tulten" -- "when coming".
    {RULE_ROW("A22"), .test = Last(3, " ten "), .tries = {L(2, "a")}, .accept = ClassIs(3),
     .then = {Ing(), Prefix("when "), SetClass(81)}, .otherwise = kTakeBack},
    // A23: "lapset tulivat" -- "came" after a plural subject.
    {RULE_ROW("A23"), .test = Last(4, " ivat ivät "_w), .sure = [] { return PluralSubject > 0; },
     .tries = {L(3, "a"), L(4, "a"), L(4, "aa")}, .then = {SetTense(1)}},
    // A24: "ihmiset puhuvat" -- a verb after a plural subject.
    {RULE_ROW("A24"), .test = Last(3, " vat vät "_w), .sure = [] { return SI > 2; },
     .inner =
         [] {
           return LCaseIn(S(SI - 2), " ihmiset jotka he ") || (PreviousWordClass < 3 && PluralSubject > 0);
         },
     .tries = {L(4, "ta"), TakeBackUnless(Eq(3)), L(3, "a"), TakeBackUnless(Eq(3))}},
    // A25: "lapset rakastavat" -- "their" after a plural subject.
    {RULE_ROW("A25"), .test = Last(5, " aavat äävät "_w), .sure = [] { return TI > 1; },
     .inner = [] { return EndsWith(S(SI - 2), "t"); }, .tries = {L(4, "ta")}, .then = {Possessive("their")}},
    // A26: "tekemäksi" -- "to be made by".
    {RULE_ROW("A26"), .test = Last(5, " maksi mäksi miksi "_w), .tries = {L(5, "a")}, .accept = ClassIs(3),
     .then = {Past(2), Prefix("to be "), Suffix(" by"), SetClass(81)}, .otherwise = kTakeBack},
};

}  // namespace

const RuleTable kBlockA(PARLENTO_RULE_GROUP, kRows);

}  // namespace parlento::analysis::stage02
