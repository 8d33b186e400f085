// Stage 3, block L: possessive suffixes ("my", "your", the subject's
// possessive, "to my"), the inessive and allative of nouns ("in", "to"),
// plural elatives ("from"), the essive ("as"), plural noun forms, past and
// perfect verb forms, the passive participle -tetut, genitives in -kon and
// superlative genitives in -mman ("most").
#include "finnish/analysis/stage03/stage03.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage03"

namespace parlento::analysis::stage03 {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// L22: "kotiini" -- "to my"; "kotiisi" -- "to your".
void ToMyOrYour() {
  if (Right(CurrentWord, 2) == "ni") {
    PendingWord = "to my";
  } else {
    PendingWord = "to your";
  }
}

constexpr Row kRows[] = {
    // L1: "veljensä" -- the subject's possessive.
    {RULE_ROW("L1"), .test = Last(4, " ensa ensä "_w), .tries = {L(4, "i")}, .then = {PendingPossessive()}},
    // L2: "-in" of a "-na" verb: "i" + the past.
    {RULE_ROW("L2"), .test = Last(2, " in "), .tries = {L(2, "na")}, .then = {SetTense(1), Pending("i")}},
    // L3: "-teeni" -- "my".
    {RULE_ROW("L3"), .test = Last(5, " teeni "), .tries = {L(5, "ne")}, .accept = ClassBelow(3),
     .then = {Pending("my")}, .otherwise = kTakeBack},
    // L4: "talonne" -- "your" + "house".
    {RULE_ROW("L4"), .test = Last(3, " nne "), .tries = {L(3), L(4)}, .accept = ClassBelow(3),
     .then = {Pending("your")}, .otherwise = kTakeBack},
    // L5: "-koja" read through "-ko" -- plural.
    {RULE_ROW("L5"), .test = Last(4, " koja köjä "_w), .tries = {L(3, "ko")}, .then = {Plural()}},
    // L6: "-vat" after a comma.
    {RULE_ROW("L6"), .test = Last(3, " vat vät "_w), .sure = [] { return TI > 2; },
     .inner = [] { return Trim(T(TI - 1)) == ","; }, .tries = {L(3, "a")}},
    // L7: "-livat" of a "-lla" verb -- the past.
    {RULE_ROW("L7"), .test = Last(5, " livat livät "_w), .tries = {L(4, "la")}, .accept = ClassIs(3),
     .then = {SetTense(1)}, .otherwise = kTakeBack},
    // L8: "-tta" read through "-on".
    {RULE_ROW("L8"), .test = Last(3, " tta ttä "_w), .tries = {L(2, "on")}},
    // L9: "-eista" read through "-i" -- "from", plural.
    {RULE_ROW("L9"), .test = Last(5, " eista eistä "_w), .tries = {L(5, "i")}, .then = {Pending("from"), Plural()}},
    // L10: "-vaan" of a verb -- "have" + the perfect.
    {RULE_ROW("L10"), .test = Last(4, " vaan vään "_w), .tries = {L(4, "a")}, .accept = ClassIs(3),
     .then = {SetTense(2), Pending("have")}, .otherwise = kTakeBack},
    // L11: "-massa" as the first word -- "in".
    {RULE_ROW("L11"), .test = Last(5, " massa mässä "_w), .sure = [] { return SI < 3; }, .tries = {L(3)},
     .accept = ClassBelow(3), .then = {Pending("in")}, .otherwise = kTakeBack},
    // L12: "-kissa" -- "in", plural.
    {RULE_ROW("L12"), .test = Last(5, " kissa kissä "_w), .tries = {L(4, "ka")}, .accept = ClassBelow(3),
     .then = {Pending("in"), Plural()}, .otherwise = kTakeBack},
    // L13: "talossa" -- "in the house".
    {RULE_ROW("L13"), .test = Last(3, " ssa ssä "_w), .tries = {L(3)}, .accept = ClassBelow(3),
     .then = {Pending("in")}, .otherwise = kTakeBack},
    // L14: "talolle" -- "to the house".
    {RULE_ROW("L14"), .test = Last(3, " lle "), .tries = {L(3)}, .accept = ClassBelow(3), .then = {Pending("to")},
     .otherwise = kTakeBack},
    // L15: "-eet" -- plural.
    {RULE_ROW("L15"), .test = Last(3, " eet "), .tries = {L(2)}, .then = {Plural()}},
    // L16: "-oisia" read through "-nen" -- plural.
    {RULE_ROW("L16"), .test = Last(5, " oisia öisiä "_w), .tries = {L(3, "nen")}, .then = {Plural()}},
    // L17: "-tetut" -- a participle.
    {RULE_ROW("L17"), .test = Last(5, " tetut tetyt "), .tries = {L(4, "taa")}, .then = {SetTense(3)}},
    // L18: "-mman" without its "n" -- a genitive.
    {RULE_ROW("L18"), .test = Last(4, " mman mmän "_w), .tries = {L(1)}, .then = {Genitive()}},
    // L19: "-teita" -- plural (tested without blanks).
    {RULE_ROW("L19"), .test = Within(5, " teita teitä "_w), .tries = {L(3)}, .then = {Plural()}},
    // L20: "-vina" -- "as" (tested without blanks).
    {RULE_ROW("L20"), .test = Within(4, " vina vinä "_w), .tries = {L(3, "a")}, .then = {Pending("as")}},
    // L21: "-kaat" read through "-kas" -- plural.
    {RULE_ROW("L21"), .test = Last(4, " kaat käät "_w), .tries = {L(4, "as")}, .then = {Plural()}},
    // L22: "kotiini" -- "to my home".
    {RULE_ROW("L22"), .test = Last(4, " iisi iini "), .tries = {L(3)}, .then = {Do(ToMyOrYour)}},
    // L23: "-toi" of a "-taa" verb -- the past.
    {RULE_ROW("L23"), .test = Last(3, " toi töi "_w), .tries = {L(2, "aa")}, .then = {SetTense(1)}},
    // L24: "-kon" read through "-ko" -- a genitive.
    {RULE_ROW("L24"), .test = Last(3, " kon kön "_w), .tries = {L(2, "ko")}, .then = {Genitive()}},
    // L25: "suurimman" -- "most" + "big", a genitive.
    {RULE_ROW("L25"), .test = Last(4, " mman mmän "_w), .tries = {L(4), L(5, "a")},
     .then = {Prefix("most "), Genitive()}},
};

}  // namespace

const RuleTable kBlockL(PARLENTO_RULE_GROUP, kRows);

}  // namespace parlento::analysis::stage03
