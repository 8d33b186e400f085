// Stage 3, block K: the purpose form -kseen ("to"), participle and
// infinitive endings, elatives that ask for "from" after a quantity or
// before a second elative, a partitive after an elative in -nen, plurals in
// -kit and -git, the past -oivat, and -vat/-vät verbs after a number, "and",
// "or", a plural subject, "heitä", "he" or "ne".
#include "finnish/analysis/stage03/stage03.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage03"

namespace parlento::analysis::stage03 {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// K12: "3 lasta leikkivät", "Matti ja Liisa tulevat" -- "play", "come".
Outcome PluralVerbAfterQuantity() {
  Num flag;
  flag = 0;
  if (Val(S(SI - 4)) > 0 || InStr(T(TI - 1), " and ") > 0 || InList(T(TI - 1), " and or ")) flag = 1;
  if (PreviousWordClass < 3 && PluralSubject > 0) flag = 1;
  if (flag == 0) return kGoOn;
  LookUp(3);
  if (WordHandled == 0) LookUp(4, "ta");
  if (WordHandled == 0) LookUp(4, "la");
  if (WordHandled == 0) LookUp(3, "a");
  if (WordHandled == 0 && Len(CurrentWord) > 8) LookUp(7, "ella");
  return Found() ? kEnd : kGoOn;
}

// K13: "heitä ... pelottavat" -- "they" in place of "them".
void They() { T(TI - 2) = "they"; }

constexpr Row kRows[] = {
    // K1: "-kseen" read through "-s" -- "to".
    {RULE_ROW("K1"), .test = Last(5, " kseen "), .tries = {L(5, "s")}, .then = {Pending("to")}},
    // K2: "ajatellut" -- the perfect.
    {RULE_ROW("K2"), .test = Last(6, " tellut tellyt "), .tries = {L(6, "ella")}, .then = {SetTense(2)}},
    // K3: "-tumaan" of a verb -- "to".
    {RULE_ROW("K3"), .test = Last(6, " tumaan tymään "_w), .tries = {L(4, "a")}, .accept = ClassIs(3),
     .then = {Pending("to")}, .otherwise = kTakeBack},
    // K4: "-vaan" illative -- "to".
    {RULE_ROW("K4"), .test = Last(4, " vaan vään "_w), .tries = {L(2)}, .then = {Pending("to")}},
    // K5: "ajateltu" -- a participle.
    {RULE_ROW("K5"), .test = Last(4, " eltu elty "), .tries = {L(2, "la")}, .then = {SetTense(3)}},
    // K6: "-sta" before a second elative -- "from".
    {RULE_ROW("K6"), .test = Last(3, " sta stä "_w), .inner = [] { return InList(Right(S(SI + 2), 3), " sta stä "_w); },
     .tries = {L(3)}, .then = {Pending("from")}},
    // K7: "-sta" after a number -- "from".
    {RULE_ROW("K7"), .test = Last(3, " sta stä "_w), .sure = [] { return TI > 2; },
     .inner = [] {
       return Val(T(TI - 1)) > 0 || PreviousPendingWord == "from" || InList(T(TI - 1), NumberWords);
     },
     .tries = {L(3)}, .then = {Pending("from")}},
    // K8: "-ista" after a number or "from" -- "from", plural.
    {RULE_ROW("K8"), .test = Last(4, " ista istä "_w), .sure = [] { return TI > 2; },
     .inner = [] { return Val(T(TI - 1)) > 0 || PreviousPendingWord == "from"; }, .tries = {L(4)},
     .then = {Plural(), Pending("from")}},
    // K9: a partitive after an elative of a "-nen" word.
    {RULE_ROW("K9"), .test = Within(2, "aaää"_w), .sure = [] { return TI > 2; },
     .inner = [] {
       return InStr(" sta stä "_w, Right(S(SI - 2), 3) + " ") > 0 && Right(PreviousLookedUpForm, 3) == "nen";
     },
     .tries = {L(1)}},
    // K10: "-kit" -- plural.
    {RULE_ROW("K10"), .test = Is(3, "kit"), .tries = {L(2, "ki")}, .accept = ClassBelow(3), .then = {Plural()},
     .otherwise = kTakeBack},
    // K11: "-oivat" -- the past.
    {RULE_ROW("K11"), .test = Is(5, "oivat"), .tries = {L(4, "a")}, .accept = ClassIs(3), .then = {SetTense(1)},
     .otherwise = kTakeBack},
    // K12: "3 lasta leikkivät" -- "play".
    {RULE_ROW("K12"), .test = Last(3, " vat vät "_w), .sure = [] { return SI > 4; },
     .body = PluralVerbAfterQuantity},
    // K13: "heitä pelottavat" -- "they" + "frighten".
    {RULE_ROW("K13"), .test = Last(3, " vat vät "_w), .sure = [] { return SI > 4; },
     .inner = [] { return LCase(S(SI - 4)) == "heitä"_w; }, .tries = {L(3), L(4, "la"), L(3, "a")},
     .then = {Do(They)}},
    // K14: "he tulevat", "ne tulevat" -- "come".
    {RULE_ROW("K14"), .test = Last(3, " vat vät "_w), .sure = [] { return TI > 1; },
     .inner = [] { return InList(S(SI - 2), " he ne ") || InStr(T(TI - 1), " and ") > 0; },
     .tries = {L(3), L(4, "la"), L(3, "a")}},
    // K15: "-git" -- plural.
    {RULE_ROW("K15"), .test = Is(3, "git"), .tries = {L(3, "ki")}, .accept = ClassBelow(3), .then = {Plural()},
     .otherwise = kTakeBack},
};

}  // namespace

const RuleTable kBlockK(PARLENTO_RULE_GROUP, kRows);

}  // namespace parlento::analysis::stage03
