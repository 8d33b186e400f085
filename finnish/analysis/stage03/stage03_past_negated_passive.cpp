// Stage 3, block M: simple past forms in -si and perfects in -nnu, agent
// participles in -mat and -mien (" by"), plurals in -mat, -levat verbs after
// a subject pronoun, partitives after a noun or an adjective, -taan after a
// possessive word, the negated -ta form after the negation verb ("is not")
// and the passive in -taan ("is").
#include "finnish/analysis/stage03/stage03.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage03"

namespace parlento::analysis::stage03 {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// M4: "isän rakentamat" -- "built by" after a genitive or a pending word.
Outcome AgentAfterGenitive() {
  Num k;
  k = 0;
  if (EndIn(3, " mat mät "_w)) k = 3;
  if (EndIn(4, " mien ")) k = 4;
  if (k == 0) return kGoOn;
  const int c = static_cast<int>(k.value());
  LookUp(c, "da");
  if (!Found()) LookUp(c, "a");
  if (!Found()) LookUp(c, "ta");
  if (!Found()) LookUp(c - 1, "a");
  if (!Found()) LookUp(c + 1, "a");
  if (!Found()) return kGoOn;
  Tense = 2;
  T(TI) = T(TI) + " by";
  return kEnd;
}

// M5: "-mat": a plural ("suuremmat"), a comparative in "-pi", else a
// participle of a "-da" verb.
Outcome PluralOfMat() {
  LookUp(1);
  if (Found()) {
    PluralFlag = 1;
    return kEnd;
  }
  LookUp(3, "pi");
  if (Found()) {
    PluralFlag = 1;
    return kEnd;
  }
  LookUp(3, "da");
  if (Found()) {
    Tense = 3;
    return kEnd;
  }
  return kGoOn;
}

// M6: "they ajattelevat" -- "think"; "they" makes the subject plural.
Outcome PluralAfterPronoun() {
  if (T(TI - 1) == "they") PluralSubject = 1;
  if (PluralSubject > 0) {
    LookUp(4, "la");
    if (!Found()) LookUp(7, "della");
    if (Found()) return kEnd;
  }
  return kGoOn;
}

// M10: "ei osata" -- "is not" + the participle; the negation's own slot is
// emptied and coded as a ready phrase.
Outcome NegatedParticiple() {
  Num k;
  LookUp(2, "a");
  if (!Found()) LookUp(2);
  if (!Found()) return kGoOn;
  if (WordClass != 3) {
    TakeBack();
    return kGoOn;
  }
  if (Mid(ClassHistory, TI - 2) == "78") {
    k = 2;
  } else {
    k = 4;
  }
  T(TI - k) = "";
  SetCode(TI - k, "08");
  PendingWord = "is not";
  Tense = 2;
  return kEnd;
}

constexpr Row kRows[] = {
    // M1: "-si" of a "-ta" verb -- the past.
    {RULE_ROW("M1"), .test = Last(2, " si "), .tries = {L(2, "ta")}, .accept = ClassIs(3), .then = {SetTense(1)},
     .otherwise = kTakeBack},
    // M2: "-nnu" -- the perfect.
    {RULE_ROW("M2"), .test = Last(3, " nnu nny "), .tries = {L(3, "ta")}, .accept = ClassIs(3),
     .then = {SetTense(2)}, .otherwise = kTakeBack},
    // M3: "rakentamat talot" -- "built by" before a plural noun.
    {RULE_ROW("M3"), .test = Last(3, " mat mät "_w), .sure = [] { return Right(S(SI + 2), 1) == "t"; }, .reads = {SourceAt(2)},
     .tries = {L(3, "a")}, .accept = ClassIs(3), .then = {SetTense(2), Suffix(" by")}, .otherwise = kTakeBack},
    // M4: "isän rakentamat" -- "built by".
    {RULE_ROW("M4"), .sure = [] { return TI > 1; },
     .inner = [] { return PreviousPendingWord != "" || gen(TI - 1) > 0; }, .body = AgentAfterGenitive},
    // M5: "-mat" plurals.
    {RULE_ROW("M5"), .test = Within(3, " mat mät "_w), .body = PluralOfMat},
    // M6: "they ajattelevat" -- "think".
    {RULE_ROW("M6"), .test = Last(5, " levat levät "_w), .codes = "29", .body = PluralAfterPronoun},
    // M7: a partitive after a noun in its base form, read through "-ta" -- plural.
    {RULE_ROW("M7"), .test = Within(2, "aaää"_w), .sure = [] { return TI > 1; },
     .inner = [] { return S(SI - 2) == PreviousLookedUpForm && PreviousWordClass < 3; }, .tries = {L(1, "ta")},
     .then = {Plural()}},
    // M8: after an adjective, a partitive -- plural.
    {RULE_ROW("M8"), .test = Within(2, "aaää"_w), .codes = "05", .tries = {L(1), L(1, "ta")}, .then = {Plural()}},
    // M9: after a possessive word, "-taan" -- the subject's possessive.
    {RULE_ROW("M9"), .test = Last(4, " taan tään daan dään "_w), .sure = [] { return PreviousWordClass == 98; },
     .tries = {L(4)}, .accept = ClassBelow(3), .then = {PendingPossessive()}, .otherwise = kTakeBack},
    // M10: "ei osata" -- "is not" + the participle.
    {RULE_ROW("M10"), .test = Last(2, " ta tä da dä "_w), .sure = [] { return TI > 4; },
     .inner = [] { return code(TI - 1) == "78" || code(TI - 3) == "78"; }, .body = NegatedParticiple},
    // M11: "tehdään" -- "is done".
    {RULE_ROW("M11"), .test = Last(4, " taan tään daan dään "_w), .tries = {L(2)}, .accept = ClassIs(3),
     .then = {Pending("is"), SetTense(2)}, .otherwise = kTakeBack},
};

}  // namespace

const RuleTable kBlockM(PARLENTO_RULE_GROUP, kRows);

}  // namespace parlento::analysis::stage03
