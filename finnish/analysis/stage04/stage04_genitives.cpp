// Stage 4, block J: compound parts in -aan, genitives, past forms,
// conditionals with person endings, plural genitives, clitics,
// superlatives, participles, elatives and -vat verbs after "their", "he"
// or a plural. Rows run in this order.
#include "finnish/analysis/stage04/stage04.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage04"

namespace parlento::analysis::stage04 {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// J9: "-isin" a genitive, "-isit" a plural.
void GenitiveOrPlural() {
  if (EndIs("n")) gen(TI) = 1;
  if (EndIs("t")) PluralFlag = 1;
}
// J10: "-isit" -- "you", "-isin" -- "i", the past.
void YouOrI() {
  if (EndIs("t")) {
    PendingWord = "you";
  } else {
    PendingWord = "i";
  }
  Tense = 1;
}
// J11: by the word as the stage began: "you would" or "i would".
void YouOrIWould() {
  if (EndsWith(StageWord, "t")) {
    PendingWord = "you would";
  } else {
    PendingWord = "i would";
  }
}
// J12: "tekisin"-like "-aisin" -- "i would", "-aisit" "you would", "-isimme" "we would".
Outcome ConditionalPerson() {
  int n = 0;
  const char* phrase = "";
  if (EndIn(5, " aisin \xE4isin ")) {
    n = 4;
    phrase = "i would";
  }
  if (EndIn(5, " aisit \xE4isit ")) {
    n = 4;
    phrase = "you would";
  }
  if (EndIn(6, " isimme isimme ")) {
    n = 6;
    phrase = "we would";
  }
  if (n == 0) return kGoOn;
  LookUp(n - 1, "a");
  if (!Found()) LookUp(n, "a");
  if (!Found()) LookUp(n - 1, "ta");
  if (!Found()) LookUp(n - 1, "da");
  if (!Found()) return kGoOn;
  PendingWord = phrase;
  return kEnd;
}
Tri ConditionalEnding() {
  return EndIn(5, " aisin \xE4isin ") || EndIn(5, " aisit \xE4isit ") || EndIn(6, " isimme isimme ");
}
Tri AfterAdjective() { return PreviousWordClass == 5; }
Tri AfterNoun() { return PreviousWordClass < 3; }

constexpr Row kRows[] = {
    // J1: a part of a compound in -aan -- "to".
    {RULE_ROW("J1"), .test = Last(3, " aan ään "_w), .sure = [] { return UnknownWordCompoundSplit > 0; },
     .tries = {L(2)}, .then = {Pending("to")}},
    // J2: "suomalaisen"-like "-sen" -- a genitive.
    {RULE_ROW("J2"), .test = Last(3, " sen sin "), .tries = {L(3, "nen")}, .then = {Genitive()}},
    // J3: "-tin" -- a genitive.
    {RULE_ROW("J3"), .test = Last(3, " tin "), .tries = {L(2, "ti")}, .then = {Genitive()}},
    // J4: "ostin"-like "-tin" -- "I" + the past.
    {RULE_ROW("J4"), .test = Last(3, " tin "), .tries = {L(2, "taa")}, .accept = ClassIs(3),
     .then = {SetTense(1), Pending("I")}, .otherwise = kTakeBack},
    // J5: "-temme" -- "our".
    {RULE_ROW("J5"), .test = Last(5, " temme "), .tries = {L(5, "s")}, .then = {Pending("our")}},
    // J6: "-pin" -- a genitive.
    {RULE_ROW("J6"), .test = Last(3, " pin "), .tries = {L(2, "pi")}, .then = {Genitive()}},
    // J7: "mennyt"-like "-nnut" -- the perfect.
    {RULE_ROW("J7"), .test = Last(4, " nnut nnyt "), .tries = {L(2, "a"), L(2, "ta"), L(2, "da")},
     .then = {SetTense(2)}},
    // J8: "puhui"-like "-i" -- the past.
    {RULE_ROW("J8"), .test = Last(1, " i "), .tries = {L(0, "a")}, .accept = ClassIs(3), .then = {SetTense(1)},
     .otherwise = kTakeBack},
    // J9: "-isin" -- a genitive, "-isit" a plural.
    {RULE_ROW("J9"), .test = Last(4, " isin isit "), .tries = {L(1)}, .then = {Do(GenitiveOrPlural)}},
    // J10: "halusin" kind -- "i" + the past.
    {RULE_ROW("J10"), .test = Last(4, " isin isit "), .tries = {L(3, "tä"_w)}, .then = {Do(YouOrI)}},
    // J11: "tulisin" -- "i would".
    {RULE_ROW("J11"), .test = Last(4, " isin isit "), .tries = {V(3, 1)}, .accept = ClassIs(3),
     .then = {Do(YouOrIWould)}, .otherwise = kTakeBack},
    // J12: "-aisin", "-aisit", "-isimme" -- the conditional with its person.
    {RULE_ROW("J12"), .sure = ConditionalEnding, .body = ConditionalPerson},
    // J13: "-ien" -- plural genitive.
    {RULE_ROW("J13"), .test = Last(3, " ien "), .tries = {L(1), L(2), L(3, "ä"_w)}, .then = {Plural(), Genitive()}},
    // J14: "-stikin" -- "also" + the past.
    {RULE_ROW("J14"), .test = Last(6, " stikin "), .tries = {L(4, "a"), L(4, "aa")},
     .then = {SetTense(1), Pending("also")}},
    // J15: "-lisin" of an adjective -- "most".
    {RULE_ROW("J15"), .test = Last(5, " lisin "), .tries = {L(3, "nen")}, .accept = ClassIs(5),
     .then = {Prefix("most ")}, .otherwise = kTakeBack},
    // J16: "-keen" -- a genitive.
    {RULE_ROW("J16"), .test = Last(4, " keen "), .tries = {L(4, "e"), L(3, "i")}, .then = {Genitive()}},
    // J17: "-hki" -- the past.
    {RULE_ROW("J17"), .test = Last(3, " hki "), .tries = {L(0, "a")}, .then = {SetTense(1)}},
    // J18: "-lun" -- a genitive.
    {RULE_ROW("J18"), .test = Last(3, " lun lyn "), .tries = {L(2, "ku")}, .then = {Genitive()}},
    // J19: "-tetut" -- the participle.
    {RULE_ROW("J19"), .test = Last(5, " tetut tetyt "), .tries = {L(4, "aa")}, .then = {SetTense(3)}},
    // J20: "-lettu" -- the participle.
    {RULE_ROW("J20"), .test = Last(5, " lettu letty "), .tries = {L(4, "kaa")}, .then = {SetTense(3)}},
    // J21: "-teista" -- the -nen word.
    {RULE_ROW("J21"), .test = Last(6, " teista teistä "_w), .tries = {L(3, "nen")}},
    // J22: "-teista" -- "from", plural.
    {RULE_ROW("J22"), .test = Last(6, " teista teistä "_w), .tries = {L(6, "e")},
     .then = {Pending("from"), Plural()}},
    // J23: "-iden" -- plural genitive.
    {RULE_ROW("J23"), .test = Last(4, " iden "), .tries = {L(4, "a")}, .then = {Plural(), Genitive()}},
    // J24: "-teiden" -- plural genitive.
    {RULE_ROW("J24"), .test = Last(6, " teiden "), .tries = {L(6, "de")}, .then = {Plural(), Genitive()}},
    // J25: "-reiden" -- plural genitive.
    {RULE_ROW("J25"), .test = Last(6, " reiden "), .tries = {L(5, "i")}, .then = {Plural(), Genitive()}},
    // J26: "-nneita" -- the participle.
    {RULE_ROW("J26"), .test = Last(6, " nneita nneitä "_w), .tries = {L(6, "a")}, .then = {SetTense(3)}},
    // J27: "-iakin" -- plural, "also".
    {RULE_ROW("J27"), .test = Last(5, " iakin iäkin "_w), .tries = {L(5, "a")}, .then = {Plural(), Pending("also")}},
    // J28: "-sena" -- "as".
    {RULE_ROW("J28"), .test = Last(4, " sena senä "_w), .tries = {L(4, "nen")}, .then = {Pending("as")}},
    // J29: "-dosta" -- "from".
    {RULE_ROW("J29"), .test = Last(5, " dosta döstä "_w), .tries = {L(5, "to")}, .then = {Pending("from")}},
    // J30: "their ..." or "he" before a -vat verb.
    {RULE_ROW("J30"), .test = Last(3, " vat vät "_w), .sure = [] { return TI > 1; },
     .inner = [] { return BeginsWith(T(TI - 1), "their ") || S(SI - 2) == "he"; }, .tries = {L(3, "a"), L(4, "na")}},
    // J31: a plural before "-vat" -- plural.
    {RULE_ROW("J31"), .test = Last(3, " vat vät "_w), .sure = [] { return TI > 1; },
     .inner = [] { return EndsWith(S(SI - 2), "t"); },
     .tries = {L(1).When(AfterAdjective), L(3, "a").When(AfterNoun), L(3).When(AfterNoun)}, .then = {Plural()}},
    // J32: the same -- the verb.
    {RULE_ROW("J32"), .test = Last(3, " vat vät "_w), .sure = [] { return TI > 1; },
     .inner = [] { return EndsWith(S(SI - 2), "t"); }, .tries = {L(3, "a")}},
    // J33: "-hien" -- plural genitive.
    {RULE_ROW("J33"), .test = Within(4, " hien "), .tries = {L(4, "s")}, .then = {Plural(), Genitive()}},
    // J34: "-koa" -- the word found.
    {RULE_ROW("J34"), .test = Within(3, " koa köä "_w), .tries = {L(1)}},
    // J35: "-ksista" -- "from", plural.
    {RULE_ROW("J35"), .test = Within(6, " ksista ksistä "_w), .tries = {L(6, "s")},
     .then = {Pending("from"), Plural()}},
    // J36: "-netaan" -- "is" + the participle.
    {RULE_ROW("J36"), .test = Within(6, " netaan netään "_w), .tries = {L(6, "taa")},
     .then = {Pending("is"), SetTense(2)}},
};

}  // namespace

const RuleTable kBlockJ(PARLENTO_RULE_GROUP, kRows);

}  // namespace parlento::analysis::stage04
