// Stage 3, block D: the negative verb form after a negation, plural verbs
// after "jotkut" or "he", one surname in its genitive, the inessive -massa,
// conditionals with -kin, agent participles, instructives, partitive and
// genitive plurals, passives with -kin, partitives after a number, the
// instructive -oen ("by" + -ing), the conditional -isi ("would") and plural
// verbs with -kin ("also").
#include "finnish/analysis/stage03/stage03.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage03"

namespace parlento::analysis::stage03 {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// D0: the word as it stands now is kept for the rules that restore it and
// for stage 4.
void KeepWord() {
  StageWord = CurrentWord;
  AnalysisWordBackup = CurrentWord;
}

Tri PreviousGenitive() { return gen(TI - 1) > 0; }

constexpr Row kRows[] = {
    // D0: keep the word (without a leading hyphen that C24 dropped).
    {RULE_ROW("D0"), .accept = Anyway(), .then = {Do(KeepWord)}, .ends = false},
    // D1: "en osta" -- "buy" after the negation.
    {RULE_ROW("D1"), .test = Last(3, " sta stä "_w), .sure = [] { return DeferredWord == "not"; },
     .tries = {L(0, "a")}},
    // D2: "he tulevat" / "jotkut tulevat" -- "come".
    {RULE_ROW("D2"), .test = Last(3, " vat vät "_w), .sure = [] { return SI > 2; },
     .inner = [] { return LCase(S(SI - 2)) == "jotkut" || LCaseIs(S(SI - 2), "he"); }, .tries = {L(3, "a")}},
    // D3: "Mäen" -- "Mäki", a surname ("mäen" is "of the hill").
    {RULE_ROW("D3"), .test = Word("mäen"_w), .sure = [] { return Left(S(SI), 1) == UCase(Left(S(SI), 1)); }, .reads = {SourceAt(0)},
     .accept = Anyway(), .then = {NewWord("Mäki"_w), SetClass(2)}},
    // D4: "Päivää" -- "day".
    {RULE_ROW("D4"), .test = Word("Päivää"_w), .tries = {L(1)}},
    // D5: "isän rakentamassa" -- "in" + "built" after a genitive noun.
    {RULE_ROW("D5"), .test = Last(5, " massa mässä "_w), .codes = "01", .inner = PreviousGenitive,
     .tries = {L(5, "a")}, .accept = ClassIs(3), .then = {Pending("in"), SetTense(3)}, .otherwise = kTakeBack},
    // D6: "tulisitkin" -- "you would also" + "come".
    {RULE_ROW("D6"), .test = Last(7, " isitkin isitkin "), .tries = {L(7, "a")},
     .then = {Pending("you would also")}},
    // D7: "tulisinkin" -- "i would also" + "come".
    {RULE_ROW("D7"), .test = Last(7, " isinkin isinkin "), .tries = {L(7, "a")}, .then = {Pending("i would also")}},
    // D8: "rakastamat" -- "loved by".
    {RULE_ROW("D8"), .test = Last(5, " aamat äämät "_w), .tries = {L(4, "ta")},
     .then = {SetTense(2), Suffix(" by")}},
    // D9: "-min" read through "-n" -- "with".
    {RULE_ROW("D9"), .test = Last(3, " min "), .tries = {L(3, "n")}, .then = {Pending("with")}},
    // D10: "isän taloa" -- a partitive after a genitive noun.
    {RULE_ROW("D10"), .test = Within(2, "aaää"_w), .codes = "01", .inner = PreviousGenitive, .tries = {L(1)}},
    // D11: "-oimista" -- "from", plural.
    {RULE_ROW("D11"), .test = Within(7, " oimista öimistä "_w), .tries = {L(4, "a")},
     .then = {Pending("from"), Plural()}},
    // D12: "suljettuun" -- "to" + "closed".
    {RULE_ROW("D12"), .test = Last(5, " ttuun ttyyn "), .tries = {L(4, "a")}, .accept = ClassIs(3),
     .then = {PastKeep(2), SetClass(5), SetTense(0), Pending("to")}, .otherwise = kTakeBack},
    // D13: "nimiä" -- "names".
    {RULE_ROW("D13"), .test = Last(3, " mia miä "_w), .tries = {L(1), L(2, "a"), L(3, "n")}, .then = {Plural()}},
    // D14: "-ien" -- a plural genitive.
    {RULE_ROW("D14"), .test = Last(3, " ien "), .tries = {L(2), L(3, "a")}, .then = {Genitive(), Plural()}},
    // D14a: a passive in "-tetaankin" loses its "kin" for D15 to D18.
    {RULE_ROW("D14a"), .test = Last(9, " tetaankin tetäänkin detaankin detäänkin netaankin netäänkin "_w),
     .accept = Anyway(), .then = {CutWord(3)}, .ends = false},
    // D15: "-ttamasta" -- "from" + the -ing form.
    {RULE_ROW("D15"), .test = Last(8, " ttamasta ttämästä "_w), .tries = {L(5, "a")},
     .then = {Pending("from"), IngFlag(1)}},
    // D16: "-eista" read through "-nen".
    {RULE_ROW("D16"), .test = Last(5, " eista eistä "_w), .tries = {L(3, "nen")}},
    // D17: "-pit" read through "-pi" -- plural.
    {RULE_ROW("D17"), .test = Last(3, " pit "), .tries = {L(2, "pi")}, .then = {Plural()}},
    // D18: a partitive after a noun with a pending word -- plural.
    {RULE_ROW("D18"), .test = Within(2, "aaää"_w), .codes = "01", .sure = [] { return PreviousPendingWord != ""; },
     .tries = {L(1)}, .then = {Plural()}},
    // D18a: the rules after D18 see the word of D0 again.
    {RULE_ROW("D18a"), .accept = Anyway(), .then = {RestoreWord()}, .ends = false},
    // D19: "-vat" after a noun with a pending word or a genitive -- plural.
    {RULE_ROW("D19"), .test = Last(3, " vat vät "_w), .codes = "01",
     .inner = [] { return PreviousPendingWord != "" || gen(TI - 1) > 0; }, .tries = {L(1)}, .then = {Plural()}},
    // D20: "sanoen" -- "by saying".
    {RULE_ROW("D20"), .test = Within(3, " oen öen "_w), .tries = {L(2, "a")}, .accept = ClassIs(3),
     .then = {Ing(), Prefix("by ")}, .otherwise = kTakeBack},
    // D21: "-lun" read through "-la" -- a participle, a genitive.
    {RULE_ROW("D21"), .test = Within(3, " lun lyn "), .tries = {L(2, "a")}, .then = {SetTense(3), Genitive()}},
    // D22: "-via" -- plural.
    {RULE_ROW("D22"), .test = Within(3, " via viä "_w), .tries = {L(1)}, .then = {Plural()}},
    // D23: "-sethan": plural.
    {RULE_ROW("D23"), .test = Within(6, " sethan sethän "_w), .tries = {L(6, "nen")}, .then = {Plural()}},
    // D24: "-ven" read through "-va" -- a genitive.
    {RULE_ROW("D24"), .test = Within(3, " ven "), .tries = {L(2, "a")}, .then = {Genitive()}},
    // D25: "-nettuun": "to" + a participle.
    {RULE_ROW("D25"), .test = Within(7, " nettuun nettyyn "), .tries = {L(7, "ta"), L(7, "taa")},
     .then = {SetTense(3), Pending("to")}},
    // D26: "2 kiloa" -- a partitive after a number, plural.
    {RULE_ROW("D26"), .test = Within(2, "aaää"_w), .sure = [] { return SI > 2; },
     .inner = [] { return Val(S(SI - 2)) > 0; }, .tries = {L(1)}, .then = {Plural()}},
    // D27: "-si" of a verb -- the past.
    {RULE_ROW("D27"), .test = Last(2, " si "), .tries = {L(2, "a")}, .accept = ClassIs(3), .then = {SetTense(1)},
     .otherwise = kTakeBack},
    // D28: "haluaisi" -- "would" + "want".
    {RULE_ROW("D28"), .test = Last(4, " aisi äisi "_w), .tries = {L(3, "ta"), L(4, "ta")},
     .then = {Pending("would")}},
    // D29: "tulevatkin" -- "also" + "come".
    {RULE_ROW("D29"), .test = Last(6, " vatkin vätkin "_w), .tries = {L(6), L(6, "a")}, .accept = ClassIs(3),
     .then = {Pending("also")}, .otherwise = kTakeBack},
};

}  // namespace

const RuleTable kBlockD(PARLENTO_RULE_GROUP, kRows);

}  // namespace parlento::analysis::stage03
