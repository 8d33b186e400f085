// Stage 2, block B: reported future, plural subjects, -essaan, essives,
// residents, abessives, the question verbs, plural genitives, past
// questions in -pasin and nouns in -taan. Rows run in this order.
#include "finnish/analysis/stage02/stage02.h"
#include "finnish/analysis/entry/entry.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage02"

namespace parlento::analysis::stage02 {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// B1: the pronoun phrase of the subject's possessive.
void PronounWillBe() {
  if (SubjectPossessive == "it") PendingWord = "it will be ";
  if (SubjectPossessive == "his") PendingWord = "he will be ";
  if (SubjectPossessive == "her") PendingWord = "she will be ";
  if (SubjectPossessive == "their") PendingWord = "they will be ";
}
Tri EndsIng() { return EndsWith(T(TI), "ing"); }
Tri NothingFound() { return WordHandled == 0; }

// B15: every other word in -ko/-kö goes to the question verbs.
Outcome QuestionVerb() {
  g_analysis_calls.question_verb();
  if (WordHandled > 0) return kEnd;
  PendingWord = "";
  return kGoOn;
}

// B20: a surname passed through as a name.
Outcome Surname() {
  WordHandled = 1;
  TI = TI + 1;
  T(TI) = S(SI);
  WordClass = 2;
  return kEnd;
}

Tri QuestionSentence() { return S(SourceTokenCount) == "?"; }
// B21: "did I ..." or "did you ...".
void DidPronoun() {
  if (EndIs("n")) {
    T(TI) = "did I " + T(TI);
  } else {
    T(TI) = "did you " + T(TI);
  }
}
// B22: the pronoun waits in front of the past verb.
void PronounPast() {
  if (EndIs("n")) {
    PendingWord = "I";
  } else {
    PendingWord = "you";
  }
  Tense = 1;
}
// B27: the subject's possessive in front of the noun.
void PossessiveInFront() { T(TI) = SubjectPossessive + " " + T(TI); }

constexpr Row kRows[] = {
    // B1: "tekevänsä" with "his" -- "he will be" + the -ing word.
    {RULE_ROW("B1"), .test = Last(5, " vansa vänsä "_w), .sure = [] { return Len(CurrentWord) > 7; },
     .tries = {L(3)}, .accept = FoundAnd(EndsIng, Eq(5)), .then = {Do(PronounWillBe)}},
    // B2: the same word found otherwise -- "to be".
    {RULE_ROW("B2"), .test = After(), .then = {Pending("to be")}},
    // B3: "lapset lähtivät"-like "-ivat" after a plural -- "their", the past.
    {RULE_ROW("B3"), .test = Last(4, " ivat ivät "_w), .sure = [] { return TI > 1; },
     .inner = [] { return EndsWith(S(SI - 2), "t"); }, .tries = {L(4, "aa")},
     .then = {Possessive("their"), SetTense(1)}},
    // B4: "lapset lukevat" -- "their".
    {RULE_ROW("B4"), .test = Last(4, " evat evät avat ävät "_w), .sure = [] { return TI > 1; },
     .inner = [] { return EndsWith(S(SI - 2), "t"); }, .tries = {L(3, "a"), L(4, "la")},
     .then = {Possessive("their")}},
    // B5: "lukiessaan" -- "when reading".
    {RULE_ROW("B5"), .test = Last(6, " essaan essään "_w), .tries = {L(6, "a"), L(6, "aa")}, .accept = ClassIs(3),
     .then = {Ing(), Prefix("when "), SetClass(8)}},
    // B6: "talossaan" -- "in his" house.
    {RULE_ROW("B6"), .test = After(), .tries = {L(6).When(NothingFound)}, .accept = ClassBelow(3),
     .then = {Pending("in his")}, .otherwise = kTakeBack},
    // B7: "lapsukaisina" kind "-kaina" -- "as", plural.
    {RULE_ROW("B7"), .test = Last(5, " kaina käinä "_w), .tries = {L(5, "as")}, .then = {Pending("as"), Plural()}},
    // B8: "helsinkiläisiin" -- "to" the Helsinki residents.
    {RULE_ROW("B8"), .test = Last(7, " laisiin läisiin "_w), .tries = {L(7)},
     .then = {Suffix(" resident"), Pending("to"), Plural(), SetClass(1)}},
    // B9: "kadu" kind "-du" -- the -tua form.
    {RULE_ROW("B9"), .test = Last(2, " du dy "), .tries = {L(2, "tua"), L(2, "tyä"_w)}},
    // B10: "rahatta" -- "without" money (an adjective stem).
    {RULE_ROW("B10"), .test = Last(4, " itta ittä "_w), .tries = {L(4)}, .accept = ClassIs(5),
     .then = {Pending("without")}, .otherwise = kTakeBack},
    // B11: "lukemisesta" -- "from" reading.
    {RULE_ROW("B11"), .test = Last(7, " misesta misestä "_w), .tries = {L(5, "nen")}, .then = {Pending("from")}},
    // B12: "nuorena" kind "-vana" -- "as".
    {RULE_ROW("B12"), .test = Last(4, " vana vänä "_w), .tries = {L(2)}, .then = {Pending("as")}},
    // B13: "ja kauniit" kind "-vat" after a conjunction -- an adjective.
    {RULE_ROW("B13"), .test = Last(3, " vat vät "_w), .codes = "08",
     .sure = [] { return !EndsWith(S(SI + 2), "t"); }, .reads = {SourceAt(2)}, .tries = {L(1)}, .accept = ClassIs(5),
     .otherwise = kTakeBack},
    // B14: "pannaanko" -- "do" ... "put".
    {RULE_ROW("B14"), .test = Word("pannaanko"), .accept = Anyway(),
     .then = {NewWord("do"), SetClass(8), Deferred("put")}},
    // B15: "puhutko" -- the question verbs.
    {RULE_ROW("B15"), .test = Last(2, " ko kö "_w), .body = QuestionVerb},
    // B16: "rahoitta" kind "-itta" -- "without" + plural.
    {RULE_ROW("B16"), .test = Within(4, " itta ittä "_w), .tries = {L(4, "a")},
     .then = {Plural(), Prefix("without ")}},
    // B17: "naisten" -- plural genitive.
    {RULE_ROW("B17"), .test = Within(4, " sten "), .tries = {L(4, "nen"), L(3)}, .then = {Plural(), Genitive()}},
    // B18: "ohjelmia" -- plural partitive.
    {RULE_ROW("B18"), .test = Last(3, " mia miä "_w), .tries = {L(2, "a")}, .then = {Plural()}},
    // B19: "kokoukseen" kind "-een" -- "to".
    {RULE_ROW("B19"), .test = Last(3, " een "), .tries = {L(2)}, .then = {Pending("to")}},
    // B20: a surname passed through as a name.
    {RULE_ROW("B20"), .also = [] { return InList(S(SI), " Niinistö "_w); }, .body = Surname},
    // B21: "tapasinko?" kind "-pasin" in a question -- "did I meet".
    {RULE_ROW("B21"), .test = Last(5, " pasin päsin  pasit päsit "_w), .tries = {L(5, "vata")},
     .accept = FoundAnd(QuestionSentence), .then = {Do(DidPronoun), SetClass(8)}},
    // B22: "tapasin" -- "I" + the past.
    {RULE_ROW("B22"), .test = After(), .then = {Do(PronounPast)}},
    // B23: "tapasimme?" -- "did we meet".
    {RULE_ROW("B23"), .test = Last(7, " pasimme päsimme  "_w), .tries = {L(7, "vata")},
     .accept = FoundAnd(QuestionSentence), .then = {Prefix("did we "), SetClass(8)}},
    // B24: "tapasimme" -- "we" + the past.
    {RULE_ROW("B24"), .test = After(), .then = {Pending("we"), SetTense(1)}},
    // B25: "tulleilla" kind "-neilla" -- "with" + the participle.
    {RULE_ROW("B25"), .test = Last(6, " neilla neillä  "_w), .tries = {L(6, "a")}, .accept = ClassIs(3),
     .then = {Past(2), SetClass(5), Pending("with")}, .otherwise = kTakeBack},
    // B26: "juodaan"-like "-dotaan" -- "is" + the participle.
    {RULE_ROW("B26"), .test = Last(6, " dotaan dötään  "_w), .tries = {L(6, "toa")},
     .then = {Pending("is"), SetTense(2)}},
    // B27: "kauttaan" kind "-taan" -- the subject's possessive in front.
    {RULE_ROW("B27"), .test = Last(4, " taan tään  "_w), .tries = {L(4, "s"), L(4, "i")}, .accept = ClassBelow(3),
     .then = {Do(PossessiveInFront)}, .otherwise = kTakeBack},
};

}  // namespace

const RuleTable kBlockB(PARLENTO_RULE_GROUP, kRows);

}  // namespace parlento::analysis::stage02
