// Stage 4, block D: plural and genitive forms, verb forms after a noun,
// a clitic on a case form, forms rebuilt from consonant gradation, and
// participles with "to" and "to have". Rows run in this order.
#include <utility>

#include "finnish/analysis/stage04/stage04.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage04"

namespace parlento::analysis::stage04 {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// D17: "taloonkin" -- the case analyser on "taloo"; else the word as stage 3 kept it.
Outcome CliticOnCaseForm() {
  CurrentWord = Left(CurrentWord, Len(CurrentWord) - 5);
  CaseFormOfW();
  if (Found()) return kEnd;
  CurrentWord = AnalysisWordBackup;
  return kGoOn;
}
// D24: "tulleen" -- after a verb a "be ..." word is an adjective genitive;
// another verb "to have" + the participle.
Outcome ParticipleNeen() {
  LookUp(4, "a");
  for (auto [cut, ending] : {std::pair{6, "na"}, {5, "ta"}, {5, "da"}, {5, "a"}, {6, "la"}}) {
    if (Found()) break;
    LookUp(cut, ending);
  }
  if (PreviousWordClass == 3 && BeginsWith(T(TI), "be ")) {
    T(TI) = Mid(T(TI), 4);
    WordClass = 5;
    gen(TI) = 1;
    return kEnd;
  }
  if (Found() && WordClass == 3) {
    Apply(Past(2));
    T(TI) = "to have " + T(TI);
    WordClass = 8;
    return kEnd;
  }
  if (Found()) TakeBack();
  return kGoOn;
}

constexpr Row kRows[] = {
    // D1: "tulleita"-like "-neita" -- plural.
    {RULE_ROW("D1"), .test = Last(5, " neita neitä "_w), .tries = {L(3)}, .then = {Plural()}},
    // D2: "-nna" -- the -ntaa verb.
    {RULE_ROW("D2"), .test = Last(3, " nna nnä "_w), .tries = {L(2, "taa")}},
    // D3: "-uiden" -- plural genitive.
    {RULE_ROW("D3"), .test = Last(5, " uiden yiden "_w), .tries = {L(4, "u"), L(4, "y")},
     .then = {Plural(), Genitive()}},
    // D4: a noun, then "-sivat" -- a verb.
    {RULE_ROW("D4"), .test = Last(5, " sivat sivät "_w), .codes = "01", .tries = {L(3, "a")}, .accept = ClassIs(3),
     .otherwise = kTakeBack},
    // D5: the same -- the past.
    {RULE_ROW("D5"), .test = Last(5, " sivat sivät "_w), .codes = "01", .tries = {L(5, "ta")},
     .then = {SetTense(1)}},
    // D6: "taloita"-like "-oita" -- plural.
    {RULE_ROW("D6"), .test = Last(4, " oita öitä "_w), .tries = {L(3)}, .then = {Plural()}},
    // D7: the -taa verb.
    {RULE_ROW("D7"), .test = Last(4, " oita öitä "_w), .tries = {L(1, "taa")}},
    // D8: the noun stem rules.
    {RULE_ROW("D8"), .test = Last(4, " oita öitä "_w), .tries = {N(4, 0, "")}},
    // D9: "-uusi" -- the past.
    {RULE_ROW("D9"), .test = Last(4, " uusi yysi "), .tries = {L(2, "taa")}, .then = {SetTense(1)}},
    // D10: "-sta" before "ei" -- the word found.
    {RULE_ROW("D10"), .test = Last(3, " sta stä "_w), .sure = [] { return S(SI + 2) == "ei"; }, .reads = {SourceAt(2)}, .tries = {L(2)}},
    // D11: "-det" -- plural.
    {RULE_ROW("D11"), .test = Last(3, " det "), .tries = {L(3, "ti")}, .then = {Plural()}},
    // D12: "-uiset" -- plural.
    {RULE_ROW("D12"), .test = Last(5, " uiset yiset "), .tries = {L(2, "a")}, .then = {Plural()}},
    // D13: "lukemisessa" -- "in".
    {RULE_ROW("D13"), .test = Last(7, " misessa misessä "_w), .tries = {L(5, "nen")}, .then = {Pending("in")}},
    // D14: "-meista" -- the -nen word.
    {RULE_ROW("D14"), .test = Last(6, " meista meistä "_w), .tries = {L(3, "nen")}},
    // D15: "-keet" -- plural.
    {RULE_ROW("D15"), .test = Last(4, " keet "), .tries = {L(4, "e")}, .then = {Plural()}},
    // D16: "-oisi" -- the past.
    {RULE_ROW("D16"), .test = Last(4, " oisi öisi "_w), .tries = {L(2, "da")}, .then = {SetTense(1)}},
    // D17: "taloonkin" -- the case analyser without the clitic.
    {RULE_ROW("D17"), .test = Last(6, " aankin äänkin "_w), .body = CliticOnCaseForm},
    // D18: "-hdu" -- the -htua verb.
    {RULE_ROW("D18"), .test = Last(3, " hdu hdy "), .tries = {L(2, "tua")}},
    // D19: "-lenna" -- the -ltaa verb.
    {RULE_ROW("D19"), .test = Last(5, " lenna lennä "_w), .tries = {L(2, "taa")}},
    // D20: "-le" -- the -la word.
    {RULE_ROW("D20"), .test = Last(2, " le "), .tries = {L(1, "la")}},
    // D21: "-ku" -- the -kku word.
    {RULE_ROW("D21"), .test = Last(2, " ku ky "), .tries = {L(1, "ku"), L(1, "ky")}},
    // D22: "-ttuun" -- "to" + the participle.
    {RULE_ROW("D22"), .test = Last(5, " ttuun ttyyn "), .tries = {L(3, "aa")},
     .then = {SetTense(3), Pending("to")}},
    // D23: "-neen" -- a genitive.
    {RULE_ROW("D23"), .test = Last(4, " neen leen "), .tries = {L(2)}, .then = {Genitive()}},
    // D24: "tulleen" -- "to have come".
    {RULE_ROW("D24"), .test = Last(4, " neen leen "), .body = ParticipleNeen},
    // D25: "not" waiting, then "-teta" -- "has not" + the participle.
    {RULE_ROW("D25"), .test = Last(4, " teta tetä "_w), .sure = [] { return DeferredWord == "not"; },
     .tries = {L(3, "a")}, .accept = ClassIs(3),
     .then = {PastKeep(2), Pending("has not"), Deferred(""), DeferredVerbIs(""), SetClass(9)},
     .otherwise = kTakeBack},
    // D26: an adjective, then "-maa" -- the word found.
    {RULE_ROW("D26"), .test = Last(3, " maa mää "_w), .codes = "05", .tries = {L(1)}},
    // D27: "-masi" -- the past.
    {RULE_ROW("D27"), .test = Last(4, " masi mäsi "_w), .tries = {L(2, "ta")}, .then = {SetTense(1)}},
    // D28: "-koa" -- the -ko word.
    {RULE_ROW("D28"), .test = Last(3, " koa köä "_w), .tries = {L(2, "ko")}},
    // D29: "-lia" -- the word found.
    {RULE_ROW("D29"), .test = Last(3, " lia liä "_w), .tries = {L(1)}},
    // D30: "-kan" -- a genitive.
    {RULE_ROW("D30"), .test = Last(3, " kan kän "_w), .tries = {L(2, "ka")}, .then = {Genitive()}},
};

}  // namespace

const RuleTable kBlockD(PARLENTO_RULE_GROUP, kRows);

}  // namespace parlento::analysis::stage04
