// Stage 2, block C: -vat/-vät verbs and adjectives by their context,
// conditionals, participles with " by", "must", passives, conditional
// questions, case endings and genitives. Rows run in this order.
#include "finnish/analysis/stage02/stage02.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage02"

namespace parlento::analysis::stage02 {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// C8: "tekemättämästä"-like "-ttamasta" before a word in -sta: the verb
// with " by"; the previous word's genitive tag goes. A found word of class 1
// or 2 stays written without ending the stage.
Outcome AgentBeforeElative() {
  LookUp(5, "a");
  if (Found() && WordClass == 3) {
    Tense = 2;
    if (tag(TI - 2) == "g1") SetTag(TI - 2, "  ");
    T(TI) = T(TI) + " by";
    return kEnd;
  }
  if (Found() && WordClass > 3) TakeBack();
  return kGoOn;
}
Tri PreviousGenitive() { return gen(TI - 1) > 0; }
// C11: "on" before the -vaa form reads "must".
void Must() { T(TI - 2) = "must"; }
Tri NextEndsVat() { return InList(Right(S(SI + 2), 3), " vat vät "_w); }

constexpr Row kRows[] = {
    // C1: "tekisivät" -- "would".
    {RULE_ROW("C1"), .test = Last(6, " isivat isivät  "_w), .tries = {L(6, "ea"), L(6, "ta")}, .accept = ClassIs(3),
     .then = {Pending("would")}, .otherwise = kTakeBack},
    // C2: "kauniit" kind "-vat" after an adjective and before a plural -- an adjective.
    {RULE_ROW("C2"), .test = Last(3, " vat vät "_w), .codes = "05", .sure = [] { return EndsWith(S(SI + 2), "t"); }, .reads = {SourceAt(2)},
     .tries = {L(1)}, .accept = ClassIs(5), .otherwise = kTakeBack},
    // C3: "suomalaiset ajattelevat" -- a verb after a word in -laiset.
    {RULE_ROW("C3"), .test = Last(3, " vat vät "_w), .sure = [] { return SI > 2; },
     .inner = [] { return EndsWith(S(SI - 2), "laiset"); }, .tries = {L(4, "la"), L(3, "a")}, .accept = ClassIs(3),
     .otherwise = kTakeBack},
    // C4: "juovat" -- "drink" (juoda).
    {RULE_ROW("C4"), .test = Last(3, " vat vät "_w), .tries = {L(3, "da")}},
    // C5: "vaaleaa" kind "-eaa" -- the plural flag.
    {RULE_ROW("C5"), .test = Last(3, " eaa eää "_w), .tries = {L(1)}, .then = {Plural()}},
    // C6: "tulisikin" kind "-isikin" -- "would also".
    {RULE_ROW("C6"), .test = Last(6, " isikin "), .tries = {L(6, "ta")}, .then = {Pending("would also")}},
    // C7: "kokouksia" -- plural.
    {RULE_ROW("C7"), .test = Last(4, " ksia ksiä "_w), .tries = {L(4, "s")}, .then = {Plural()}},
    // C8: "-ttamasta" before an elative -- " by".
    {RULE_ROW("C8"), .test = Last(8, " ttamasta ttämästä "_w), .sure = [] { return TI > 1; },
     .inner = [] { return InList(Right(S(SI + 2), 3), " sta stä "_w); }, .body = AgentBeforeElative},
    // C9: "isän tekemiä" -- plural after a genitive.
    {RULE_ROW("C9"), .test = Last(3, " maa mää mia miä "_w),
     .sure = [] { return EndingWithin(Right(S(SI + 2), 1), 1, "a\xE4") && TI > 1; }, .reads = {SourceAt(2)}, .inner = PreviousGenitive,
     .tries = {L(2, "a")}, .then = {Plural()}},
    // C10: the same ending -- the verb " by".
    {RULE_ROW("C10"), .test = After(), .tries = {L(3, "a")}, .accept = ClassIs(3),
     .then = {Suffix(" by"), SetTense(2)}, .otherwise = kTakeBack},
    // C11: "on tehtävää," -- "must" in place of "is".
    {RULE_ROW("C11"), .test = Last(3, " vaa vää "_w), .sure = [] { return S(SI + 1) != " "; }, .reads = {SourceAt(1)},
     .inner = [] { return S(SI - 2) == "on"; }, .tries = {L(3, "a")}, .then = {Do(Must)}},
    // C12: "juodaan" -- "is" + the participle.
    {RULE_ROW("C12"), .test = Last(4, " taan tään "_w), .tries = {L(2)}, .accept = ClassIs(3),
     .then = {SetTense(2), Pending("is")}, .otherwise = kTakeBack},
    // C13a: "Mattia" -- a name in -i in the partitive is one person, no plural.
    {RULE_ROW("C13a"), .test = Last(2, " ia iä "_w), .tries = {L(1)}, .accept = ClassIs(2), .otherwise = kTakeBack},
    // C13: "asiakirjoja" kind "-ia" -- plural.
    {RULE_ROW("C13"), .test = Last(2, " ia iä "_w), .tries = {L(1), L(2, "a")}, .then = {Plural()}},
    // C14: "rannassa" -- "in".
    {RULE_ROW("C14"), .test = Last(6, " nnassa nnässä "_w), .tries = {L(5, "ta")}, .then = {Pending("in")}},
    // C15: "tulisinko" -- "would i come".
    {RULE_ROW("C15"), .test = Last(6, " isinko isinkö "_w), .tries = {L(6, "a")},
     .then = {Prefix("would i "), SetClass(8)}},
    // C16: "tulisitko" -- "would you come".
    {RULE_ROW("C16"), .test = Last(6, " isitko isitkö "_w), .tries = {L(6, "a")},
     .then = {Prefix("would you "), SetClass(8)}},
    // C17: "tulisimmeko" -- "would we come".
    {RULE_ROW("C17"), .test = Last(8, " isimmeko isimmekö "_w), .tries = {L(8, "a")},
     .then = {Prefix("would we "), SetClass(8)}},
    // C18: "Pekonolleen" kind "-nolleen" -- "to".
    {RULE_ROW("C18"), .test = Last(7, " nolleen "), .tries = {L(7, "to")}, .then = {Pending("to")}},
    // C19: "isän talosta" -- "from" after a genitive.
    {RULE_ROW("C19"), .test = Last(3, " sta stä "_w), .sure = [] { return TI > 1; },
     .tries = {L(3).When(PreviousGenitive)}, .then = {Pending("from")}},
    // C20: "sanottuja" kind "-ettuja" -- the participle.
    {RULE_ROW("C20"), .test = Last(6, " ettuja ettyjä "_w), .tries = {L(6, "aa")}, .then = {SetTense(3)}},
    // C21: "suomalaisten"-like "-aiden" -- a genitive.
    {RULE_ROW("C21"), .test = Last(5, " aiden äiden "_w), .tries = {L(3, "nen")}, .then = {Genitive()}},
    // C22: "uivat" -- the past.
    {RULE_ROW("C22"), .test = Last(5, " uivat yivät "_w), .tries = {L(4, "a")}, .accept = ClassIs(3),
     .then = {SetTense(1)}, .otherwise = kTakeBack},
    // C23: "nukahtivat"-like "-kasivat" -- "their".
    {RULE_ROW("C23"), .test = Last(7, " kasivat käsivät "_w), .tries = {L(7, "ata")},
     .then = {Possessive("their")}},
    // C24: "isän taloa" -- a partitive after a genitive.
    {RULE_ROW("C24"), .test = Last(2, " aa ää "_w), .codes = "01", .tries = {L(1).When(PreviousGenitive)}},
    // C25: "lakaat" kind "-kaat" before a -vat verb -- plural.
    {RULE_ROW("C25"), .test = Last(4, " kaat käät "_w), .sure = NextEndsVat, .reads = {SourceAt(2)}, .tries = {L(4, "as")},
     .then = {Plural()}},
    // C26: "pelkäävät" after a plural subject -- "fear".
    {RULE_ROW("C26"), .also = [] { return InList(Right(S(SI), 3), " vat vät "_w); },
     .inner = [] { return CurrentWord == "pelk\xE4\xE4v\xE4t" && PluralSubject > 0; }, .accept = Anyway(),
     .then = {NewWord("fear"), SetClass(3)}},
    // C27: "-tat" before a -vat verb -- plural.
    {RULE_ROW("C27"), .test = Last(3, " tat tät "_w), .sure = NextEndsVat, .reads = {SourceAt(2)}, .tries = {L(2, "ta")},
     .then = {Plural()}},
    // C28: "lukeminen" -- the -ing flag.
    {RULE_ROW("C28"), .test = Last(5, " minen "), .tries = {L(5, "a")}, .accept = ClassIs(3), .then = {IngFlag(1)},
     .otherwise = kTakeBack},
    // C29: "mattat" kind "-tat" -- plural.
    {RULE_ROW("C29"), .test = Last(3, " tat tät "_w), .tries = {L(1)}, .then = {Plural()}},
    // C30: "kaikkikin"-like "-kin" -- a genitive.
    {RULE_ROW("C30"), .test = Last(3, " kin "), .tries = {L(2, "ki")}, .then = {Genitive()}},
    // C31: "kirjaa lukaa" kind: a partitive after its own base -- a verb, plural.
    {RULE_ROW("C31"), .test = Within(2, "aa\xE4\xE4"), .codes = "01",
     .inner = [] { return LCase(S(SI - 2)) == PreviousLookedUpForm || LCase(T(TI - 1)) == LCase(S(SI - 2)); },
     .tries = {L(1, "ta")}, .accept = ClassIs(3), .then = {Plural()}, .otherwise = kTakeBack},
    // C32: "kaikki tulevat" -- a -vat verb after "kaikki" or a word in -tkin.
    {RULE_ROW("C32"), .test = Last(3, " vat vät "_w), .sure = [] { return SI > 2; },
     .inner = [] { return S(SI - 2) == "kaikki" || EndsWith(S(SI - 2), "tkin"); }, .tries = {L(3, "a"), L(3)}},
};

}  // namespace

const RuleTable kBlockC(PARLENTO_RULE_GROUP, kRows);

}  // namespace parlento::analysis::stage02
