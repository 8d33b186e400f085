// Stage 4, block K: past persons, plurals, genitives, the instructive, the
// -massa forms, illatives, participles and the conditional plural. Rows run
// in this order.
#include "finnish/analysis/stage04/stage04.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage04"

namespace parlento::analysis::stage04 {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// K14: a -massa form reads as the -ing form after a noun that left nothing
// pending, after a be-form, or after "on"/"ovat".
Tri MassaContext() {
  return (PreviousPendingWord == "" && PreviousWordClass < 3 && gen(TI - 1) == 0) ||
         InList(T(TI - 1), " is are was were been be ") || EndsWith(T(TI - 1), " be") ||
         InList(S(SI - 2), " on ovat ");
}

constexpr Row kRows[] = {
    // K1: "ostimme" -- "we" + the past.
    {RULE_ROW("K1"), .test = Is(4, "imme"), .tries = {L(4, "taa")}, .then = {Pending("we"), SetTense(1)}},
    // K2: "-kkeet" -- plural.
    {RULE_ROW("K2"), .test = Within(5, " kkeet "), .tries = {L(5, "s")}, .then = {Plural()}},
    // K3: "juosten" kind "-uen" -- "when" + the -ing form.
    {RULE_ROW("K3"), .test = Last(3, " uen yen "), .tries = {L(2, "a"), L(3, "aa")}, .accept = ClassIs(3),
     .then = {IngKeep(), Prefix("when "), SetClass(8)}, .otherwise = kTakeBack},
    // K4: "-lien" -- plural genitive.
    {RULE_ROW("K4"), .test = Within(4, " lien "), .tries = {L(3, "a")}, .then = {Plural(), Genitive()}},
    // K5: "-oitaan" -- plural, the subject's possessive.
    {RULE_ROW("K5"), .test = Within(6, " oitaan öitään "_w), .tries = {L(6, "a")},
     .then = {Plural(), PendingPossessive()}},
    // K6: "-noita" -- plural.
    {RULE_ROW("K6"), .test = Within(5, " noita nöitä "_w), .tries = {L(4, "a")}, .then = {Plural()}},
    // K7: "-ettu" -- the participle.
    {RULE_ROW("K7"), .test = Within(4, " ettu etty "), .tries = {L(4, "aa")}, .then = {SetTense(3)}},
    // K8: "-tot" -- plural.
    {RULE_ROW("K8"), .test = Last(3, " tot töt "_w), .tries = {L(2, "to")}, .then = {Plural()}},
    // K9: "-kin" of a -kki word -- a genitive.
    {RULE_ROW("K9"), .test = Last(3, " kin "), .tries = {L(2, "ki")}, .then = {Genitive()}},
    // K10: "talokin" -- "also".
    {RULE_ROW("K10"), .test = After(), .tries = {L(3)}, .then = {Pending("also")}},
    // K11: "-din" -- a genitive.
    {RULE_ROW("K11"), .test = Last(3, " din "), .tries = {L(3, "ti")}, .then = {Genitive()}},
    // K12: "-siin" -- plural, "to".
    {RULE_ROW("K12"), .test = Last(4, " siin "), .tries = {L(2), L(4, "nen")}, .then = {Plural(), Pending("to")}},
    // K13: "-oit" -- "you" + the past.
    {RULE_ROW("K13"), .test = Last(3, " oit öit "_w), .tries = {L(3, "aa")}, .then = {Pending("you"), SetTense(1)}},
    // K14: "on lukemassa" -- the -ing flag.
    {RULE_ROW("K14"), .test = Last(5, " massa mässä "_w), .sure = [] { return TI > 1; }, .inner = MassaContext,
     .tries = {L(5, "a")}, .then = {IngFlag(1)}},
    // K15: "-massa" of an adjective -- "in".
    {RULE_ROW("K15"), .test = After(), .tries = {L(3)}, .accept = ClassIs(5), .then = {Pending("in")},
     .otherwise = kTakeBack},
    // K16: the -da verb -- the -ing flag.
    {RULE_ROW("K16"), .test = After(), .tries = {L(5, "da")}, .then = {IngFlag(1)}},
    // K17: "-miin" -- "to".
    {RULE_ROW("K17"), .test = Last(4, " miin "), .tries = {L(2, "s"), L(2)}, .then = {Pending("to")}},
    // K18: the same -- plural, "to".
    {RULE_ROW("K18"), .test = After(), .tries = {L(3, "a")}, .then = {Plural(), Pending("to")}},
    // K19: the same -- "to" + the participle.
    {RULE_ROW("K19"), .test = After(), .tries = {L(4, "a")}, .then = {Pending("to"), SetTense(3)}},
    // K20: "-maansa" -- "to".
    {RULE_ROW("K20"), .test = Last(6, " maansa määnsä "_w), .tries = {L(3)}, .then = {Pending("to")}},
    // K21: a verb, then "-ista" -- the -nen word.
    {RULE_ROW("K21"), .test = Last(4, " ista istä "_w), .codes = "03", .tries = {L(3, "nen")}},
    // K22: "-tujen" -- a genitive participle.
    {RULE_ROW("K22"), .test = Last(5, " tujen tyjen "), .tries = {L(5, "da"), L(4, "a")}, .accept = ClassIs(3),
     .then = {Genitive(), SetTense(3)}, .otherwise = kTakeBack},
    // K23: "-oit" -- plural.
    {RULE_ROW("K23"), .test = Last(3, " oit öit "_w), .tries = {L(2)}, .then = {Plural()}},
    // K24: "-ksia" -- plural.
    {RULE_ROW("K24"), .test = Last(4, " ksia ksiä "_w), .tries = {L(4, "s")}, .then = {Plural()}},
    // K25: "-veneen" -- a genitive.
    {RULE_ROW("K25"), .test = Last(6, " veneen "), .tries = {L(2)}, .then = {Genitive()}},
    // K26: "-ueen" -- a genitive.
    {RULE_ROW("K26"), .test = Last(4, " ueen "), .tries = {L(2)}, .then = {Genitive()}},
    // K27: "-seet" -- the perfect.
    {RULE_ROW("K27"), .test = Last(4, " seet "), .tries = {L(3, "ta")}, .then = {SetTense(2)}},
    // K28: "-paansa" -- "to".
    {RULE_ROW("K28"), .test = Last(6, " paansa päänsä "_w), .tries = {L(4)}, .then = {Pending("to")}},
    // K29: "-koneen" -- a genitive.
    {RULE_ROW("K29"), .test = Is(6, "koneen"), .tries = {L(2)}, .then = {Genitive()}},
    // K30: "tekemiensä" -- the subject's possessive + the participle, a genitive.
    {RULE_ROW("K30"), .test = Last(6, " miensa miensä "_w), .tries = {L(6, "a")},
     .then = {PendingPossessive(), SetTense(3), Genitive()}},
    // K31: "-is" -- the -nen word.
    {RULE_ROW("K31"), .test = Last(2, " is "), .tries = {L(1, "nen")}},
    // K32: "tulisivat" -- "would".
    {RULE_ROW("K32"), .test = Last(6, " isivat isivät "_w), .tries = {L(6, "a")}, .then = {Pending("would")}},
};

}  // namespace

const RuleTable kBlockK(PARLENTO_RULE_GROUP, kRows);

}  // namespace parlento::analysis::stage04
