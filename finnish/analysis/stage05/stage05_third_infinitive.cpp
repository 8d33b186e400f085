// Stage 5, block I: plural verbs after a plural subject or "jotka", the
// adessive -malla (comparatives "with", the third infinitive "by" + -ing,
// agent participles " by"), genitive plurals and genitives in -n,
// participles and passives ("is"/"are"), imperatives in -athan ("you"),
// the passive -taan ("be"), agent participles in -mat, -massa and -masta,
// and reported speech in -vansa. The last block of the stage.
#include "finnish/analysis/stage05/stage05.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage05"

namespace parlento::analysis::stage05 {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// I3: "paremmalla" -- "with"; "lukemalla" -- "by reading".
Outcome AdessiveMalla() {
  Try({L(5, "pi")});
  if (Found()) {
    if (WordClass == 5) {
      PendingWord = "with";
      return kEnd;
    }
    TakeBack();
  }
  if (InList(S(SI + 2), " on oli ")) {
    if (Try({Case()})) return kEnd;
  }
  if (CodesEndWith("01") && InList(Right(CurrentWord, 8), " ttamalla ttämällä "_w)) Try({L(3)});
  Try({L(6, "ata"), L(5, "a"), V(1, 5)});
  if (Found()) {
    if (WordClass == 3) {
      IngFormFlag = 1;
      g_analysis_calls.make_ing_form();
      T(TI) = "by " + T(TI);
      IngFormFlag = 0;
      WordClass = 81;
      return kEnd;
    }
    TakeBack();
  }
  return kGoOn;
}

// I10, I11: "is" or, after a plural subject, "are".
void IsOrAre() { PendingWord = PluralSubject == 0 ? "is" : "are"; }

// I29: "isän tekemät" -- the participle as a plural adjective; else plural.
Outcome AgentPlural() {
  if (CodesEndWith("01") && gen(TI - 1) > 0) {
    if (Try({L(3, "a")})) {
      Tense = 3;
      g_analysis_calls.make_past_form();
      Tense = 0;
      WordClass = 5;
      PluralFlag = 1;
      return kEnd;
    }
  }
  if (Try({L(3, "ja")})) {
    PluralFlag = 1;
    return kEnd;
  }
  return kGoOn;
}

// I33: "isän tekemässä talossa" -- "made by".
Tri AgentBeforeSameCase() {
  return (EndIn(5, " massa mässä "_w) && InList(Right(S(SI + 2), 3), " ssa ssä "_w)) ||
         (EndIn(5, " masta mätsä "_w) && InList(Right(S(SI + 2), 3), " sta stä "_w));
}

// I34: "talosta ja" -- "from"; an adjective in -nen.
Outcome ElativeBeforeJa() {
  Try({L(3)});
  if (Found()) {
    if (WordClass < 3) {
      PendingWord = "from";
      return kEnd;
    }
    TakeBack();
  }
  Try({L(3, "nen")});
  if (Keep(Eq(5))) return kEnd;
  return kGoOn;
}

constexpr Row kRows[] = {
    // I1: "lapset leikkivät" -- a plural verb.
    // (The word before is read only when there is one.)
    {RULE_ROW("I1"), .test = Last(3, " vat vät "_w), .codes = "01",
     .inner = []() -> Tri { return (Right(S(SI - 2), 1) == "t" && PluralSubject > 0) || Contains(T(TI - 1), " and "); },
     .tries = {L(3, "a"), L(3, "da")}, .accept = ClassIs(3), .otherwise = kTakeBack},
    // I2: "rahattomalla" -- "in".
    {RULE_ROW("I2"), .test = Last(8, " ttomalla ttömällä "_w), .tries = {L(7, "on")}, .accept = ClassIs(5),
     .then = {Pending("in")}, .otherwise = kTakeBack},
    // I3: "lukemalla" -- "by reading".
    {RULE_ROW("I3"), .test = Last(5, " malla mällä "_w), .body = AdessiveMalla},
    // I4: "-mien": a genitive.
    {RULE_ROW("I4"), .test = Last(4, " mien "), .tries = {L(2, "nta")}, .then = {Genitive()}},
    // I5: "-net": plural.
    {RULE_ROW("I5"), .test = Last(3, " net "), .tries = {L(2, "i")}, .then = {Plural()}},
    // I6: "talon" -- a genitive; a verb is given back.
    {RULE_ROW("I6"), .test = Within(1, "n"), .tries = {L(1)}, .accept = ClassNot(3), .then = {Genitive()},
     .otherwise = kTakeBack},
    // I7: "-vissaan": "in" the plural.
    {RULE_ROW("I7"), .test = Within(7, " vissaan vissään "_w), .tries = {L(6, "a")},
     .then = {Plural(), Pending("in")}},
    // I8: "kokouksesta" -- "from".
    {RULE_ROW("I8"), .test = Within(6, " ksesta ksestä "_w), .tries = {L(6, "s")}, .then = {Pending("from")}},
    // I9: "-tensa": the subject's possessive.
    {RULE_ROW("I9"), .test = Within(5, " tensa tensä "_w), .tries = {L(5, "s")}, .then = {PendingPossessive()}},
    // I10: "-ketaan": "is"/"are" + the participle.
    {RULE_ROW("I10"), .test = Within(6, " ketaan ketään "_w), .tries = {L(5, "aa")},
     .then = {SetTense(2), Do(IsOrAre)}},
    // I11: "kerrotaan"... "-retaan": "is"/"are" + the participle.
    {RULE_ROW("I11"), .test = Within(6, " retaan retään "_w), .tries = {L(6, "taa")},
     .then = {SetTense(2), Do(IsOrAre)}},
    // I12: "-ttua": the participle as an adjective.
    {RULE_ROW("I12"), .test = Within(4, " ttua ttyä "_w), .tries = {L(3, "a")}, .then = {Past(2), SetClass(5)}},
    // I13: "-jen": plural genitive.
    {RULE_ROW("I13"), .test = Within(3, "jen"), .tries = {L(3)}, .then = {Genitive(), Plural()}},
    // I14: "-rten": a genitive.
    {RULE_ROW("I14"), .test = Within(4, "rten"), .tries = {L(3, "i")}, .then = {Genitive()}},
    // I15: "-oissaan": "in" the plural.
    {RULE_ROW("I15"), .test = Last(7, " oissaan öissään "_w), .tries = {L(7, "pa")},
     .then = {Pending("in"), Plural()}},
    // I16: "-teita": plural.
    {RULE_ROW("I16"), .test = Last(5, " teita teitä "_w), .tries = {L(5, "de")}, .then = {Plural()}},
    // I17: "jotka tulevat" -- a verb.
    {RULE_ROW("I17"), .test = Within(3, " vat vät "_w), .sure = []() -> Tri { return SI > 2; },
     .inner = []() -> Tri { return LCase(S(SI - 2)) == "jotka"; }, .tries = {L(3, "a"), L(3, "ta"), L(4, "ta")},
     .accept = ClassIs(3), .otherwise = kTakeBack},
    // I18: "talot" -- plural; a verb is given back.
    {RULE_ROW("I18"), .test = Within(1, "t"), .sure = []() -> Tri { return !Contains(Text(" vat v\xE4t "), Right(CurrentWord, 3)); },
     .tries = {L(1)}, .accept = ClassNot(3), .then = {Plural()}, .otherwise = kTakeBack},
    // I19: "-a": a noun.
    {RULE_ROW("I19"), .test = Within(1, "a\xE4"), .tries = {L(1)}, .accept = ClassBelow(3), .otherwise = kTakeBack},
    // I20: "-llen": -ing.
    {RULE_ROW("I20"), .test = Last(4, " llen "), .tries = {L(2, "a")}, .accept = ClassIs(3), .then = {IngFlag(1)},
     .otherwise = kTakeBack},
    // I21: "-den": a genitive adjective.
    {RULE_ROW("I21"), .test = Last(3, " den "), .tries = {L(3)}, .accept = ClassIs(5), .then = {Genitive()},
     .otherwise = kTakeBack},
    // I22: "-jaansa": the subject's possessive.
    {RULE_ROW("I22"), .test = Last(6, " jaansa jäänsä taansa täänsä "_w), .tries = {L(4)}, .accept = ClassBelow(3),
     .then = {PendingPossessive()}, .otherwise = kTakeBack},
    // I23: "odotathan" -- "you".
    {RULE_ROW("I23"), .test = Last(5, " athan äthän "_w), .tries = {L(5, "taa")}, .accept = ClassIs(3),
     .then = {Pending("you")}, .otherwise = kTakeBack},
    // I24: "tehdetään"... "-detaan": "be".
    {RULE_ROW("I24"), .test = Last(6, " detaan detään netaan netään "_w), .tries = {L(6, "taa")},
     .accept = ClassIs(3), .then = {SetTense(2), Pending("be")}, .otherwise = kTakeBack},
    // I25: "-taan": "be".
    {RULE_ROW("I25"), .test = Last(4, " taan tään "_w), .sure = []() -> Tri { return UnknownWordCompoundSplit == 0; },
     .tries = {L(4, "a")}, .accept = ClassIs(3), .then = {SetTense(2), Pending("be")}, .otherwise = kTakeBack},
    // I26: "-mien": plural genitive.
    {RULE_ROW("I26"), .test = Last(4, " mien "), .tries = {L(3, "en")}, .then = {Genitive(), Plural()}},
    // I27: "-semassa": "in" + the participle.
    {RULE_ROW("I27"), .test = Last(7, " semassa semässä "_w), .tries = {L(6, "taa"), L(6, "ta")},
     .then = {SetTense(3), Pending("in")}},
    // I28: "-man": a genitive.
    {RULE_ROW("I28"), .test = Last(3, " man män "_w), .tries = {L(1)}, .then = {Genitive()}},
    // I29: "isän tekemät" -- "made".
    {RULE_ROW("I29"), .test = Last(3, " mat mät "_w), .body = AgentPlural},
    // I30: "-vansa": the subject's possessive.
    {RULE_ROW("I30"), .test = Last(5, " vansa vänsä "_w), .tries = {L(3)}, .accept = ClassBelow(3),
     .then = {PendingPossessive()}, .otherwise = kTakeBack},
    // I31: "-uista": the adjective in -nen.
    {RULE_ROW("I31"), .test = Last(5, " uista yistä "_w), .tries = {L(3, "nen")}},
    // I32: "-nnut": the perfect.
    {RULE_ROW("I32"), .test = Last(4, " nnut nnyt "), .tries = {L(4, "a")}, .then = {SetTense(2)}},
    // I33: "isän tekemässä talossa" -- "made by".
    {RULE_ROW("I33"), .codes = "01", .also = AgentBeforeSameCase, .inner = []() -> Tri { return gen(TI - 1) > 0; },
     .tries = {L(5, "a")}, .accept = ClassIs(3), .then = {Suffix(" by"), SetTense(2)}, .otherwise = kTakeBack},
    // I34: "talosta ja" -- "from".
    {RULE_ROW("I34"), .test = Last(3, " sta stä "_w),
     .sure = []() -> Tri { return S(SI + 2) == "ja" || PreviousWordClass == 3; }, .reads = {SourceAt(2)}, .body = ElativeBeforeJa},
    // I35: "tekemällä" -- "made by".
    {RULE_ROW("I35"), .test = Last(5, " malla mällä "_w), .tries = {L(5, "a")}, .accept = ClassIs(3),
     .then = {Suffix(" by"), SetTense(2)}, .otherwise = kTakeBack},
};

}  // namespace

const RuleTable kBlockI(PARLENTO_RULE_GROUP, kRows);

}  // namespace parlento::analysis::stage05
