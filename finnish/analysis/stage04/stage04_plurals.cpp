// Stage 4, block G: the question "veivätkö", sentence-initial imperatives,
// third-person and plural verbs, infinitive illatives and clitics, plural,
// genitive and possessive case forms, and the past in -si after a subject
// in its base form. Rows run in this order.
#include "finnish/analysis/stage04/stage04.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage04"

namespace parlento::analysis::stage04 {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

constexpr Row kRows[] = {
    // G1: "veivätkö" -- "does" ... "take".
    {RULE_ROW("G1"), .test = Word("veivätkö"_w), .accept = Anyway(),
     .then = {NewWord("does"), Deferred("take"), SetClass(8)}},
    // G2: "Muista!" kind "-ta" opening a sentence -- the -taa verb.
    {RULE_ROW("G2"), .test = Last(2, " ta tä "_w), .sure = [] { return SI < 2; }, .tries = {L(1, "taa")}},
    // G3: "tekee"-like "-kee" -- the -hdä verb, plural flag.
    {RULE_ROW("G3"), .test = Last(3, " kee "), .tries = {L(3, "hdä"_w)}, .then = {Plural()}},
    // G4: "5 metriä"-like "-sta" after a number -- plural.
    {RULE_ROW("G4"), .test = Last(3, " sta stä "_w), .sure = [] { return SI > 2; },
     .inner = [] { return Val(S(SI - 2)) > 0; }, .tries = {L(2)}, .then = {Plural()}},
    // G5: "jotka ajattelevat" -- the verb.
    {RULE_ROW("G5"), .test = Last(5, " levat levät "_w), .sure = [] { return SI > 2; },
     .inner = [] { return LCase(S(SI - 2)) == "jotka"; }, .tries = {L(4, "la")}},
    // G6: "rakennetun" -- a genitive participle.
    {RULE_ROW("G6"), .test = Last(5, " tetun tetyn "), .tries = {L(4, "aa")}, .then = {SetTense(3), Genitive()}},
    // G7: "-tuksia" -- plural.
    {RULE_ROW("G7"), .test = Last(6, " tuksia tyksiä "_w), .tries = {L(4, "s")}, .then = {Plural()}},
    // G8: "-tti" -- the past.
    {RULE_ROW("G8"), .test = Last(3, " tti "), .tries = {L(1, "aa")}, .then = {SetTense(1)}},
    // G9: "-tumaan" -- "to".
    {RULE_ROW("G9"), .test = Last(6, " tumaan tymään "_w), .tries = {L(6, "da")}, .then = {Pending("to")}},
    // G10: "kotiinkin" -- "to also".
    {RULE_ROW("G10"), .test = Last(6, " iinkin "), .tries = {L(5)}, .then = {Pending("to also")}},
    // G11: "-vatkin" -- plural.
    {RULE_ROW("G11"), .test = Last(6, " vatkin vätkin "_w), .tries = {L(4)}, .then = {Plural()}},
    // G12: the same -- a verb.
    {RULE_ROW("G12"), .test = After(), .tries = {L(6, "a"), L(7, "ta"), L(7, "la")}, .accept = ClassIs(3),
     .otherwise = kTakeBack},
    // G13: "-aan" of a noun -- the subject's possessive.
    {RULE_ROW("G13"), .test = Last(3, " aan ään "_w), .tries = {L(3)}, .accept = ClassBelow(3),
     .then = {PendingPossessive()}, .otherwise = kTakeBack},
    // G14: the same -- "to".
    {RULE_ROW("G14"), .test = After(), .tries = {L(2)}, .accept = ClassBelow(3), .then = {Pending("to")},
     .otherwise = kTakeBack},
    // G15: "on tekevän" kind "-van" after "on" -- the word found.
    {RULE_ROW("G15"), .test = Last(3, " van vän "_w), .sure = [] { return SI > 2; },
     .inner = [] { return S(SI - 2) == "on"; }, .tries = {L(1)}},
    // G16: "-matkaan" -- plural.
    {RULE_ROW("G16"), .test = Last(7, " matkaan mätkään "_w), .tries = {L(7, "pi")}, .then = {Plural()}},
    // G17: "-jen" -- plural genitive.
    {RULE_ROW("G17"), .test = Last(3, " jen "), .tries = {L(2, "a"), L(3)}, .then = {Plural(), Genitive()}},
    // G18: "-det" -- plural.
    {RULE_ROW("G18"), .test = Last(3, " det "), .tries = {L(3, "s")}, .then = {Plural()}},
    // G19: "-lleni" -- "to my".
    {RULE_ROW("G19"), .test = Last(5, " lleni "), .tries = {L(5)}, .then = {Pending("to my")}},
    // G20: "-llemme" -- "to our".
    {RULE_ROW("G20"), .test = Last(6, " llemme "), .tries = {L(6)}, .then = {Pending("to our")}},
    // G21: "-lut" -- plural.
    {RULE_ROW("G21"), .test = Last(3, " lut lyt "), .tries = {L(2, "ku")}, .then = {Plural()}},
    // G22: "-da" -- the -taa verb.
    {RULE_ROW("G22"), .test = Last(2, " da dä "_w), .tries = {L(2, "taa")}},
    // G23: "-tista" -- "from".
    {RULE_ROW("G23"), .test = Last(5, " tista tistä "_w), .tries = {L(4, "ti")}, .then = {Pending("from")}},
    // G24: "-pun" -- a genitive.
    {RULE_ROW("G24"), .test = Last(3, " pun pyn "), .tries = {L(2, "pu"), L(2, "py")}, .then = {Genitive()}},
    // G25: "-sisi" -- "would".
    {RULE_ROW("G25"), .test = Last(4, " sisi "), .tries = {L(4, "a")}, .then = {Pending("would")}},
    // G26: "taloja" kind "-oja" -- plural.
    {RULE_ROW("G26"), .test = Last(3, " oja öjä "_w), .tries = {L(2), L(3, "a")}, .then = {Plural()}},
    // G27: "-iensa" -- plural, the subject's possessive.
    {RULE_ROW("G27"), .test = Last(5, " iensa iensä "_w), .tries = {L(4)}, .then = {Plural(), PendingPossessive()}},
    // G28: "Matti luki"-like "-si" after a noun not in the genitive -- the past.
    {RULE_ROW("G28"), .test = Last(2, " si "), .sure = [] { return !EndIs("ksi") && TI > 1; },
     .inner = [] { return PreviousWordClass < 3 && gen(TI - 1) == 0; }, .tries = {L(1, "ta"), L(2, "ta")},
     .accept = ClassIs(3), .then = {SetTense(1)}, .otherwise = kTakeBack},
};

}  // namespace

const RuleTable kBlockG(PARLENTO_RULE_GROUP, kRows);

}  // namespace parlento::analysis::stage04
