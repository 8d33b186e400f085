// Stage 3, block A: partitive and illative plurals, numeral genitives,
// translatives and illatives with a possessive suffix, temporal -essään
// forms, the clitic -kohan, local cases of comparatives and a few past and
// perfect forms. W is the word as the stage received it.
#include "finnish/analysis/stage03/stage03.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage03"

namespace parlento::analysis::stage03 {
namespace {

Num& TI = TargetIndex;

// A7: "-oivat" after a joined pair ("... and ..."): a verb is past; any
// other word found stays, and the subject's possessive is "their".
void PastOrTheir() {
  if (WordClass == 3) {
    Tense = 1;
  } else {
    SubjectPossessive = "their";
  }
}

// A8: "talonkin" -- "also" waits before "house"; "sadunkin" cut one letter
// further -- "also fairy tale" written at once. Both are genitives.
Outcome AlsoGenitive() {
  LookUp(4);
  if (Found()) {
    PendingWord = "also";
    gen(TI) = 1;
    return kEnd;
  }
  LookUp(5);
  if (Found()) {
    T(TI) = "also " + T(TI);
    gen(TI) = 1;
    return kEnd;
  }
  return kGoOn;
}

// A32: "kadut" -- "street", plural; else "-dut" of a "-da" verb -- the
// perfect.
Outcome PluralOrPerfect() {
  LookUp(3, "tu");
  if (Found()) {
    PluralFlag = 1;
    return kEnd;
  }
  LookUp(3, "da");
  if (Found()) {
    if (WordClass == 3) {
      Tense = 2;
      return kEnd;
    }
    TakeBack();
  }
  return kGoOn;
}

constexpr Row kRows[] = {
    // A1: "-ia" of a noun or a name -- plural.
    {RULE_ROW("A1"), .test = Last(2, " ia iä "_w), .tries = {L(1), L(3, "nen"), L(2, "a")}, .accept = ClassBelow(3),
     .then = {Plural()}, .otherwise = kTakeBack},
    // A2: "kirjoihin" -- "to" + "book", plural.
    {RULE_ROW("A2"), .test = Last(6, " joihin jöihin "_w), .tries = {L(5, "a")}, .then = {Plural(), Pending("to")}},
    // A3: "kahden" -- "two", a genitive.
    {RULE_ROW("A3"), .test = Last(4, " hden "), .tries = {L(4, "ksi")}, .then = {Genitive()}},
    // A4: "-hia" read through "-s" -- plural of a noun.
    {RULE_ROW("A4"), .test = Last(3, " hia hiä "_w), .tries = {L(3, "s")}, .accept = ClassBelow(3),
     .then = {Plural()}, .otherwise = kTakeBack},
    // A5: "teetä" -- "tea".
    {RULE_ROW("A5"), .test = Last(5, " teeta teetä "_w), .tries = {L(3)}},
    // A6: "ajattelivat" -- "thought".
    {RULE_ROW("A6"), .test = Last(7, " telivat telivät "_w), .tries = {L(7, "della")}, .then = {SetTense(1)}},
    // A7: "... ja he toivat" -- "brought".
    {RULE_ROW("A7"), .test = Last(5, " oivat öivät "_w), .sure = [] { return TI > 1; },
     .inner = [] { return InStr(T(TI - 1), " and ") > 0; }, .tries = {L(3, "da")}, .then = {Do(PastOrTheir)}},
    // A8: "talonkin" -- "also house".
    {RULE_ROW("A8"), .test = Last(4, " nkin "), .body = AlsoGenitive},
    // A9: "-äessään" of a verb -- "when" + the -ing form.
    {RULE_ROW("A9"), .test = Last(7, " äessään aessaan "_w), .tries = {L(6, "a"), L(6, "ta")}, .accept = ClassIs(3),
     .then = {Pending("when"), IngFlag(1)}, .otherwise = kTakeBack},
    // A10: "ilokseni" -- "for my" + "joy".
    {RULE_ROW("A10"), .test = Last(5, " kseni "), .tries = {L(5), L(5, "a")}, .accept = ClassBelow(3),
     .then = {Pending("for my")}, .otherwise = kTakeBack},
    // A11: "iloksesi" -- "for your" joy.
    {RULE_ROW("A11"), .test = Last(5, " ksesi "), .tries = {L(5), L(5, "a")}, .accept = ClassBelow(3),
     .then = {Pending("for your")}, .otherwise = kTakeBack},
    // A12: "iloksemme" -- "for our" joy.
    {RULE_ROW("A12"), .test = Last(6, " ksemme "), .tries = {L(6), L(6, "a")}, .accept = ClassBelow(3),
     .then = {Pending("for our")}, .otherwise = kTakeBack},
    // A13: "-ekseen" of a noun -- "for".
    {RULE_ROW("A13"), .test = Last(6, " ekseen "), .tries = {L(6)}, .accept = ClassBelow(3), .then = {Pending("for")},
     .otherwise = kTakeBack},
    // A14a: "isälleen" -- "to his" + "father": the suffix is the owner
    //       (the stage-2 rules make it "their" after "they", or drop it
    //       after "hänen").
    {RULE_ROW("A14a"), .test = Last(5, " lleen "), .tries = {L(5)}, .then = {Pending("to his")}},
    // A14: "isälleen" -- "to" + "father".
    {RULE_ROW("A14"), .test = Last(5, " lleen "), .tries = {L(5)}, .then = {Pending("to")}},
    // A15: after a verb and a noun with a pending word, "-tan" -- a genitive.
    {RULE_ROW("A15"), .test = Last(3, " tan tän "_w), .codes = "0301", .sure = [] { return PreviousPendingWord != ""; },
     .tries = {L(2, "ta")}, .then = {Genitive()}},
    // A16: "kokoa" -- "size".
    {RULE_ROW("A16"), .test = Last(3, " koa köä "_w), .tries = {L(1)}},
    // A17: "-saa" read through "-san".
    {RULE_ROW("A17"), .test = Last(3, " saa sää "_w), .tries = {L(1, "n")}},
    // A18: "tuleekohan" -- "does one come".
    {RULE_ROW("A18"), .test = Last(5, " kohan "), .tries = {L(5)}, .accept = ClassIs(3),
     .then = {Prefix("does one "), SetClass(8)}, .otherwise = kTakeBack},
    // A19: "-kat" read through "-kka" -- plural.
    {RULE_ROW("A19"), .test = Last(3, " kat kät "_w), .tries = {L(2, "ka")}, .then = {Plural()}},
    // A20: "-koja" read through "-ko" or "-kka" -- plural.
    {RULE_ROW("A20"), .test = Last(4, " koja "), .tries = {L(2), L(3, "ka")}, .then = {Plural()}},
    // A21: "suuremmassa" -- "in" + "bigger".
    {RULE_ROW("A21"), .test = Last(6, " mmassa mmässä "_w), .tries = {L(6, "n")}, .then = {Pending("in")}},
    // A22: "oppiessaan" -- "when" + "learning".
    {RULE_ROW("A22"), .test = Last(7, " iessaan iessään "_w), .tries = {L(7, "ea"), L(6, "a")},
     .accept = ClassIs(3), .then = {Pending("when"), IngFlag(1)}, .otherwise = kTakeBack},
    // A23: "suuremmasta" -- "from".
    {RULE_ROW("A23"), .test = Last(6, " mmasta mmästä "_w), .tries = {L(6, "n")}, .then = {Pending("from")}},
    // A24: "paremmalla" -- "with" + "better".
    {RULE_ROW("A24"), .test = Last(6, " mmalla mmällä "_w), .tries = {L(5, "pi"), L(6, "n")},
     .then = {Pending("with")}},
    // A25: after a verb, "-aa": "ostaa taloa" -- "house".
    {RULE_ROW("A25"), .test = Last(2, " aa ää "_w), .sure = [] { return PreviousWordClass == 3; }, .tries = {L(1)}},
    // A26: "menivät" -- "went".
    {RULE_ROW("A26"), .test = Last(4, " ivat ivät "_w), .tries = {L(4, "na")}, .accept = ClassIs(3),
     .then = {SetTense(1)}, .otherwise = kTakeBack},
    // A27: a verb in "-lat" whose stem with "a" is found -- "you" + the verb.
    {RULE_ROW("A27"), .test = Last(3, " lat lät "_w), .tries = {L(1, "a")}, .accept = ClassIs(3),
     .then = {Pending("you")}, .otherwise = kTakeBack},
    // A28: "-eeni" read through "-i" -- "to my".
    {RULE_ROW("A28"), .test = Last(4, " eeni "), .tries = {L(4, "i")}, .accept = ClassBelow(3),
     .then = {Pending("to my")}, .otherwise = kTakeBack},
    // A29: "-eesi" -- "to your".
    {RULE_ROW("A29"), .test = Last(4, " eesi "), .tries = {L(4, "i")}, .accept = ClassBelow(3),
     .then = {Pending("to your")}, .otherwise = kTakeBack},
    // A30: "-teekseen" read through "-de" -- "for".
    {RULE_ROW("A30"), .test = Last(8, " teekseen "), .tries = {L(8, "de")}, .then = {Pending("for")}},
    // A31: "suomalaisiin" -- "to " + "Finnish".
    {RULE_ROW("A31"), .test = Last(6, " aisiin äisiin "_w), .tries = {L(4, "nen")}, .then = {Pending("to ")}},
    // A32: "kadut" -- "streets"; "tehdyt" -- the perfect.
    {RULE_ROW("A32"), .test = Last(3, " dut dyt "), .body = PluralOrPerfect},
    // A33: "talossaan" -- "in".
    {RULE_ROW("A33"), .test = Last(5, " ssaan ssään "_w), .tries = {L(5)}, .then = {Pending("in")}},
    // A34: "-nutkaan" of a "-da" verb -- the perfect.
    {RULE_ROW("A34"), .test = Last(7, " nutkaan nytkään "_w), .tries = {L(7, "da")}, .then = {SetTense(2)}},
};

}  // namespace

const RuleTable kBlockA(PARLENTO_RULE_GROUP, kRows);

}  // namespace parlento::analysis::stage03
