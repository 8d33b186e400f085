// Stage 3, block G: passive past participles ("as also", "when", "more than
// ..."), a partitive after an English ordinal, past forms in -loi, agent
// participles with a possessive suffix, the instructive -mmillaan ("with"),
// and possessive, plural and elative endings.
#include "finnish/analysis/stage03/stage03.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage03"

namespace parlento::analysis::stage03 {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// G4: "maalattua enemmän" -- "more than painted", the comparative taken
// with it; otherwise the participle as an adjective.
void ParticipleComparison() {
  Text comparison;
  Tense = 3;
  g_analysis_calls.make_past_form();
  Tense = 0;
  if (InList(S(SI + 2), " enemmän vähemmän "_w)) {
    if (S(SI + 2) == "enemmän"_w) {
      comparison = "more than ";
    } else {
      comparison = "less than ";
    }
    T(TI) = comparison + T(TI);
    SI = SI + 2;
    WordClass = 8;
  } else {
    WordClass = 5;
  }
}

// G5: after "fourth", the partitive "kertaa" -- "time".
Outcome AfterOrdinal() {
  Num position;
  position = InStr(NumberWords, " " + Left(T(TI - 1), Len(T(TI - 1)) - 2) + " ");
  if (position > 0) LookUp(1);
  return WordHandled > 0 ? kEnd : kGoOn;
}

constexpr Row kRows[] = {
    // G1: "sanottunakin" -- "as also" + "said".
    {RULE_ROW("G1"), .test = Within(8, " ttunakin ttynäkin "_w), .tries = {L(9, "taa"), L(9, "aa")},
     .then = {SetTense(3), Pending("as also")}},
    // G2: "mitään tekevää" -- the participle after "mitään".
    {RULE_ROW("G2"), .test = Within(5, " tavaa tävää "_w), .sure = [] { return SI > 2; },
     .inner = [] { return S(SI - 2) == "mitään"_w; }, .tries = {L(7, "taa"), L(4, "aa")}},
    // G3: "isän lähdettyä" -- "when" + "left" after a genitive.
    {RULE_ROW("G3"), .test = Within(4, " ltua ltyä ttua ttyä "_w), .sure = [] { return TI > 1; },
     .inner = [] { return gen(TI - 1) > 0; }, .tries = {L(2, "aa"), L(6, "toa"), L(3, "a"), L(3, "la")},
     .then = {SetTense(3), Pending("when")}},
    // G4: "maalattua enemmän" -- "more than painted".
    {RULE_ROW("G4"), .test = Within(4, " ttua ttyä "_w), .tries = {L(2, "aa"), L(3, "a")},
     .then = {Do(ParticipleComparison)}},
    // G5: "fourth" + "kertaa" -- "time".
    {RULE_ROW("G5"), .test = Within(2, "aaää"_w), .sure = [] { return TI > 1; },
     .inner = [] { return Right(T(TI - 1), 2) == "th"; }, .body = AfterOrdinal},
    // G6: "-mille" of a verb -- "to" + the perfect.
    {RULE_ROW("G6"), .test = Last(5, " mille "), .tries = {L(5, "a")}, .accept = ClassIs(3),
     .then = {SetTense(2), Pending("to")}, .otherwise = kTakeBack},
    // G7: "-loivat" of an "-laa" verb: the past.
    {RULE_ROW("G7"), .test = Last(6, " loivat löivät "_w), .tries = {L(5, "aa")}, .accept = ClassIs(3),
     .then = {SetTense(1)}, .otherwise = kTakeBack},
    // G8: "-loi" of an "-laa" verb: the past.
    {RULE_ROW("G8"), .test = Last(3, " loi löi "_w), .tries = {L(2, "aa")}, .accept = ClassIs(3),
     .then = {SetTense(1)}, .otherwise = kTakeBack},
    // G9: "rakentamansa" -- "his" + "built".
    {RULE_ROW("G9"), .test = Last(5, " mansa mänsä "_w), .tries = {L(5, "a"), L(8, "ata")},
     .then = {PendingPossessive(), SetTense(2)}},
    // G10: "-mmillaan" read through "-mpi" -- "with".
    {RULE_ROW("G10"), .test = Last(8, " mmillaan mmmillään "_w), .tries = {L(7, "pi")}, .then = {Pending("with")}},
    // G11: "-tuisa" read through "-nen".
    {RULE_ROW("G11"), .test = Last(5, " tuisa tyisä "_w), .tries = {L(2, "nen")}},
    // G12: "-ttelemiin" -- "to" + a participle.
    {RULE_ROW("G12"), .test = Last(9, " ttelemiin "), .tries = {L(8, "ella")}, .then = {Pending("to"), SetTense(3)}},
    // G13: "-jensa" -- the subject's possessive, plural.
    {RULE_ROW("G13"), .test = Last(5, " jensa jensä "_w), .tries = {L(5), L(4, "a")},
     .then = {Plural(), PendingPossessive()}},
    // G14: "-tisia" read through "-nen" -- plural.
    {RULE_ROW("G14"), .test = Last(5, " tisia tisiä "_w), .tries = {L(3, "nen")}, .then = {Plural()}},
    // G15: "-oisista" -- "from", plural.
    {RULE_ROW("G15"), .test = Last(7, " oisista öisistä "_w), .tries = {L(5, "nen")},
     .then = {Plural(), Pending("from")}},
    // G16: "-mallaan" of a verb -- "with" + the participle.
    {RULE_ROW("G16"), .test = Last(7, " mallaan mällään "_w), .tries = {L(7, "a")}, .accept = ClassIs(3),
     .then = {SetTense(3), Pending("with")}, .otherwise = kTakeBack},
};

}  // namespace

const RuleTable kBlockG(PARLENTO_RULE_GROUP, kRows);

}  // namespace parlento::analysis::stage03
