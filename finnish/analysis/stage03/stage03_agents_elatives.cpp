// Stage 3, block C: agent participles with "by", the perfect infinitive
// "to have", participles in -utta and -pama, partitive plurals, -aansa,
// elatives with and without "from", genitive plurals in -neiden, plural
// verbs after a plural subject, plural agreement before a word in -t,
// endings tested without blanks, a leading hyphen, ages in -vuotiaan and one
// given name in its genitive.
#include "finnish/analysis/stage03/stage03.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage03"

namespace parlento::analysis::stage03 {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// C15: "kadonneiden" -- "disappeared", an adjective and a genitive; a verb
// "be ..." loses its "be ".
void ParticipleOfGenitive() {
  if (Left(T(TI), 3) == "be ") {
    T(TI) = Replace(T(TI), "be ", "");
  } else {
    Tense = 3;
    g_analysis_calls.make_past_form();
    Tense = 0;
  }
}

// C24: a word led by a hyphen: "-talo" -- the word without
// its hyphen, for every later rule too.
Outcome LeadingHyphen() {
  CurrentWord = Right(CurrentWord, Len(CurrentWord) - 1);
  LookUp(0);
  return Found() ? kEnd : kGoOn;
}

// C25: "5-vuotiaan" -- "5-year-old", an adjective and a genitive.
Outcome Age() {
  WordHandled = 1;
  TI = TI + 1;
  T(TI) = Left(CurrentWord, Len(CurrentWord) - 8) + "year-old";
  WordClass = 5;
  gen(TI) = 1;
  return kEnd;
}

constexpr Row kRows[] = {
    // C1: "talo maalattiin ... -iin": "-miin" of a verb after a noun -- "by".
    {RULE_ROW("C1"), .test = Is(4, "miin"), .codes = "01", .sure = [] { return EndsWith(S(SI + 2), "iin"); }, .reads = {SourceAt(2)},
     .tries = {L(4, "a")}, .accept = ClassIs(3), .then = {SetTense(2), Suffix(" by")}, .otherwise = kTakeBack},
    // C2: "-lleen" with "a" added -- "to have" + the participle.
    {RULE_ROW("C2"), .test = Last(5, " lleen "), .tries = {L(3, "a")},
     .then = {PastKeep(2), Prefix("to have "), SetClass(8), SetTense(0)}},
    // C3: "-peeseen" read through "-ve" -- "to".
    {RULE_ROW("C3"), .test = Last(7, " peeseen "), .tries = {L(7, "ve")}, .then = {Pending("to")}},
    // C4: "-utta" of a verb: its participle as an adjective.
    {RULE_ROW("C4"), .test = Last(4, " utta yttä "_w), .tries = {L(4, "a"), L(5, "a"), L(6, "ttaa")},
     .accept = ClassIs(3), .then = {PastKeep(3), SetClass(5), SetTense(0)}, .otherwise = kTakeBack},
    // C5: "-ta" read through "-taa".
    {RULE_ROW("C5"), .test = Last(2, " ta tä "_w), .tries = {L(1, "taa")}},
    // C6: "suuremmat" read as "suurempi" -- the comparative.
    {RULE_ROW("C6"), .test = Last(4, " mmat mmät "_w), .tries = {L(4, "n")}},
    // C7: "-pama" read through "-ata" -- the participle.
    {RULE_ROW("C7"), .test = Last(4, " pama pämä "_w), .tries = {L(4, "ata")}, .then = {SetTense(3)}},
    // C8: "-aita" read through "-a" -- plural.
    {RULE_ROW("C8"), .test = Last(4, " aita äitä "_w), .tries = {L(3, "a")}, .then = {Plural()}},
    // C9: "-mia": "nimiä" -- plural.
    {RULE_ROW("C9"), .test = Last(3, " mia miä "_w), .tries = {L(3)}, .then = {Plural()}},
    // C10: "taloaansa" -- the subject's possessive ("his") + "house".
    {RULE_ROW("C10"), .test = Last(5, " aansa äänsä "_w), .tries = {L(4)}, .then = {PendingPossessive()}},
    // C11: after an adjective with no pending word, "-sta" without its "ta".
    {RULE_ROW("C11"), .test = Last(3, " sta stä "_w),
     .sure = [] { return PreviousPendingWord == "" && PreviousWordClass == 5; }, .tries = {L(2)}},
    // C12: "talosta," -- "from" + "house" before a comma.
    {RULE_ROW("C12"), .test = Last(3, " sta stä "_w), .sure = [] { return S(SI + 1) != " "; }, .reads = {SourceAt(1)}, .tries = {L(3)},
     .then = {Pending("from")}},
    // C13: "kauniista" -- "beautiful", an adjective.
    {RULE_ROW("C13"), .test = Last(5, " aista äistä "_w), .tries = {L(3, "nen")}, .accept = ClassIs(5),
     .otherwise = kTakeBack},
    // C14: after a number tagged "Nu", "-sta" read through "-nen".
    {RULE_ROW("C14"), .test = Last(3, " sta stä "_w), .codes = "05", .inner = [] { return tag(TI - 1) == "Nu"; },
     .tries = {L(3, "nen")}},
    // C15: "kadonneiden" -- "disappeared", a genitive.
    {RULE_ROW("C15"), .test = Last(6, " neiden "), .tries = {L(6, "da"), L(6, "a")}, .accept = ClassIs(3),
     .then = {Do(ParticipleOfGenitive), SetClass(5), Genitive()}, .otherwise = kTakeBack},
    // C16: "-vioi" with "da" added -- a verb, plural.
    {RULE_ROW("C16"), .test = Last(4, " vioi viöi "_w), .tries = {L(0, "da")}, .accept = ClassIs(3),
     .then = {Plural()}, .otherwise = kTakeBack},
    // C17: "lapset saavat" after a plural noun -- "get".
    {RULE_ROW("C17"), .test = Last(5, " aavat äävät "_w), .codes = "01", .sure = [] { return PluralSubject > 0; },
     .tries = {L(4, "ta"), L(3, "da")}, .accept = ClassIs(3), .otherwise = kTakeBack},
    // C18: "isot talot" -- "big", plural before a word in -t; "tulet" a verb.
    {RULE_ROW("C18"),
     .also = [] { return !InList(Right(CurrentWord, 3), " vat vät "_w) && EndsWith(S(SI + 2), "t"); },
     .inner = [] { return EndsWith(S(SI), "t"); }, .body = PluralOrSecondPerson},
    // C19: "kuuden" -- "six", a genitive (tested without blanks).
    {RULE_ROW("C19"), .test = Within(3, " den "), .tries = {L(3, "si")}, .then = {Genitive()}},
    // C20: "kodittomiin" -- "to" + "homeless".
    {RULE_ROW("C20"), .test = Within(6, " tomiin tömiin "_w), .tries = {L(6, "on")}, .then = {Pending("to")}},
    // C21: "-hien", "-lien" read through "-a" -- plural genitives.
    {RULE_ROW("C21"), .test = Within(4, " hien lien "), .tries = {L(3, "a")}, .then = {Plural(), Genitive()}},
    // C22: "-detut": participles of "-uttaa" verbs.
    {RULE_ROW("C22"), .test = Within(5, " detut detyt "), .tries = {L(4, "uttaa")}, .then = {SetTense(3)}},
    // C23: "kodittomia" -- "homeless".
    {RULE_ROW("C23"), .test = Within(5, " tomia tömiä "_w), .tries = {L(5, "on")}},
    // C24: "-talo" -- "house".
    {RULE_ROW("C24"),
     .sure = [] { return Left(CurrentWord, 1) == "-" && InStr(CurrentWord, " ") == 0 && TI > 1; },
     .body = LeadingHyphen},
    // C25: "5-vuotiaan" -- "5-year-old".
    {RULE_ROW("C25"), .test = Is(9, "-vuotiaan"), .body = Age},
    // C26: "Toivon" -- "Toivo", a name in its genitive ("toivon" is "I hope").
    {RULE_ROW("C26"), .also = [] { return S(SI) == "Toivon" && TI > 1; }, .accept = Anyway(),
     .then = {NewWord("Toivo"), SetClass(2), Genitive()}},
};

}  // namespace

const RuleTable kBlockC(PARLENTO_RULE_GROUP, kRows);

}  // namespace parlento::analysis::stage03
