// Stage 3, block B: active past participles, first- and second-person
// endings, the third-person imperative and partitives (tested without a
// trailing -kin); then the passive past participle with "after", -tamme
// ("we"), elatives, illatives, the -vat/-vät plurals of verbs in several
// contexts, and -vansa/-vänsä ("he is", "they are").
#include "finnish/analysis/stage03/stage03.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage03"

namespace parlento::analysis::stage03 {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// B7: "kaaduttua" -- "after has fallen", a ready phrase.
void AfterPerfect() {
  Text auxiliary;
  if (CurrentWord == "kaaduttua") T(TI) = "fall";
  if (PluralSubject > 0) {
    auxiliary = "have";
  } else {
    auxiliary = "has";
  }
  Tense = 2;
  g_analysis_calls.make_past_form();
  Tense = 0;
  T(TI) = "after " + auxiliary + " " + T(TI);
  WordClass = 9;
}

// B25: "sanovansa" -- "he is" + "saying" after
// "his" subject, "they are" after "their".
Outcome SubjectIs() {
  LookUp(3);
  if (Found()) {
    if (SubjectPossessive == "his") PendingWord = "he is";
    if (SubjectPossessive == "her") PendingWord = "she is";
    if (SubjectPossessive == "their") PendingWord = "they are";
    if (SubjectPossessive == "its") PendingWord = "it is";
    return kEnd;
  }
  LookUp(2);
  if (Found()) return kEnd;
  return kGoOn;
}

constexpr Row kRows[] = {
    // B0: a trailing "kin" is cut for the rules up to B6: "tullutkin" is
    // read as "tullut".
    {RULE_ROW("B0"), .test = Is(3, "kin"), .accept = Anyway(), .then = {CutWord(3)}, .ends = false},
    // B1: "mennyt" -- "gone", the perfect.
    {RULE_ROW("B1"), .test = Last(4, " nnut nnyt "), .tries = {L(2, "a"), L(4, "da"), L(4, "ta")},
     .accept = ClassIs(3), .then = {SetTense(2)}, .otherwise = kTakeBack},
    // B2: "syönyt" -- "eaten"; "tulleet" -- the perfect.
    {RULE_ROW("B2"), .test = Last(3, " nut nyt eet "), .tries = {L(3, "da"), L(2, "a"), L(3, "ta"), L(3, "a")},
     .accept = ClassIs(3), .then = {SetTense(2)}, .otherwise = kTakeBack},
    // B3: "-tan" of a "-taa" verb -- "i" + the verb.
    {RULE_ROW("B3"), .test = Last(3, " tan tän "_w), .tries = {L(2, "taa")}, .then = {Pending("i")}},
    // B4: "tulkoon" -- "come" (let it come).
    {RULE_ROW("B4"), .test = Last(4, " koon köön "_w), .tries = {L(4, "la")}},
    // B5: "-tat" of a "-taa" verb -- "you" + the verb.
    {RULE_ROW("B5"), .test = Last(3, " tat tät "_w), .tries = {L(2, "taa")}, .then = {Pending("you")}},
    // B6: a partitive in "-tta", the noun without it (or with "s", "si").
    {RULE_ROW("B6"), .test = Last(3, " tta ttä "_w), .tries = {L(3), L(3, "s"), L(3, "si")}},
    // B6a: the rules after B6 see the word with its "kin" again.
    {RULE_ROW("B6a"), .accept = Anyway(), .then = {RestoreWord()}, .ends = false},
    // B7: "kaaduttua" -- "after has fallen".
    {RULE_ROW("B7"), .test = Last(6, " duttua dyttyä "_w), .tries = {L(6, "taa")}, .then = {Do(AfterPerfect)}},
    // B8: "luotamme" -- "we" + "trust".
    {RULE_ROW("B8"), .test = Last(5, " tamme tämme "_w), .tries = {L(4, "taa")}, .then = {Pending("we")}},
    // B9: "kadonneita" -- "disappeared", a participle.
    {RULE_ROW("B9"), .test = Last(6, " nneita nneitä "_w), .tries = {L(6, "ta")}, .then = {SetTense(3)}},
    // B10: "-teita" read through a base in "-ne" -- plural.
    {RULE_ROW("B10"), .test = Last(5, " teita teitä "_w), .tries = {L(5, "ne")}, .then = {Plural()}},
    // B11: "-peni" of a "-ventaa" verb: the past.
    {RULE_ROW("B11"), .test = Last(4, " peni "), .tries = {L(4, "ventaa")}, .then = {SetTense(1)}},
    // B12: "kokouksesta" -- "from" + "meeting".
    {RULE_ROW("B12"), .test = Last(6, " ksesta ksestä "_w), .tries = {L(6, "s")}, .then = {Pending("from")}},
    // B13: "ihmisestä" -- "from" + "person".
    {RULE_ROW("B13"), .test = Last(5, " sesta sestä "_w), .tries = {L(5, "nen")}, .then = {Pending("from")}},
    // B14: "Italiaan" -- "to" + "Italy".
    {RULE_ROW("B14"), .test = Last(4, " iaan iään "_w), .tries = {L(3)}, .then = {Pending("to")}},
    // B15: "talosta" read as "talo", or "ihmistä" as "ihminen".
    {RULE_ROW("B15"), .test = Last(3, " sta stä "_w), .tries = {L(2), L(3, "nen")}},
    // B16: "he tulevat" -- "come".
    {RULE_ROW("B16"), .test = Last(3, " vat vät "_w), .sure = [] { return SI > 2; },
     .inner = [] { return LCase(S(SI - 2)) == "he"; }, .tries = {L(3, "a"), L(3), L(4, "la"), L(7, "della")}},
    // B17: "-vat" with "he" two words back -- the verb.
    {RULE_ROW("B17"), .test = Last(3, " vat vät "_w), .sure = [] { return SI > 4; },
     .inner = [] { return LCase(S(SI - 4)) == "he"; }, .tries = {L(3, "a"), L(3), L(4, "la"), L(7, "della")}},
    // B18: "-vat" of a hyphenated word -- plural.
    {RULE_ROW("B18"), .test = Last(3, " vat vät "_w), .sure = [] { return InStr(S(SI), "-") > 0; }, .reads = {SourceAt(0)},
     .tries = {L(1)}, .then = {Plural()}},
    // B19: "-vat" as the first word of a sentence -- plural.
    {RULE_ROW("B19"), .test = Last(3, " vat vät "_w), .sure = [] { return SI == 1; }, .tries = {L(1)},
     .then = {Plural()}},
    // B20: "pesevät" -- "wash".
    {RULE_ROW("B20"), .test = Last(5, " sevat sevät "_w), .tries = {L(4, "ta")}, .accept = ClassIs(3),
     .otherwise = kTakeBack},
    // B21: "-sivat" of a "-sta" verb -- the past.
    {RULE_ROW("B21"), .test = Last(5, " sivat sivät "_w), .tries = {L(5, "ta")}, .accept = ClassIs(3),
     .then = {SetTense(1)}, .otherwise = kTakeBack},
    // B22: "-iavat" of a "-ita" verb -- the verb.
    {RULE_ROW("B22"), .test = Last(5, " iavat iävät "_w), .sure = [] { return TI > 1; }, .tries = {L(4, "ta")},
     .accept = ClassIs(3), .otherwise = kTakeBack},
    // B23: "lapset leikkivät" after a plural noun -- "play".
    {RULE_ROW("B23"), .test = Last(3, " vat vät "_w), .codes = "01", .sure = [] { return PluralSubject > 0; },
     .tries = {L(3, "a")}},
    // B24: "-vat" after a comma, before a word in -t.
    {RULE_ROW("B24"), .test = Last(3, " vat vät "_w), .sure = [] { return EndsWith(S(SI + 2), "t") && SI > 1; }, .reads = {SourceAt(2)},
     .inner = [] { return S(SI - 1) == ", "; }, .tries = {L(3, "a")}},
    // B25: "sanovansa" -- "he is" + "saying".
    {RULE_ROW("B25"), .test = Last(5, " vansa vänsä "_w), .body = SubjectIs},
};

}  // namespace

const RuleTable kBlockB(PARLENTO_RULE_GROUP, kRows);

}  // namespace parlento::analysis::stage03
