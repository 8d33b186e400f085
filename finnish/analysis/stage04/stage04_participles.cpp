// Stage 4, block A: -ttuaan and -ttu participles, participles and
// infinitives, genitive plurals, the clitic -han, -aa words by context,
// negated passives, elatives and partitives, storey numbers, the abessive
// and two whole-word questions. Rows run in this order.
#include "finnish/analysis/stage04/stage04.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage04"

namespace parlento::analysis::stage04 {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// A2: after "-ttuaan": "after" + the -ing form; else the participle.
void AfterOrParticiple() {
  if (PendingWord == "after") {
    Apply(Ing());
    WordClass = 8;
    PendingWord = "";
    T(TI) = "after " + T(TI);
  } else {
    Tense = 3;
  }
}
// A15: "ei tehdä" after "do not": "is not done" / "are not done".
void NegatedPassive() {
  if (Contains(T(TI - 2), " not ")) {
    Tense = 2;
    Apply(Past(2));
    WordClass = 8;
    Tense = 0;
    return;
  }
  T(TI - 2) = Left(T(TI - 2), Len(T(TI - 2)) - 4);
  Apply(Past(2));
  if (PluralSubject > 0) {
    T(TI) = "are not " + T(TI);
  } else {
    T(TI) = "is not " + T(TI);
  }
  DeferredWord = "";
  WordClass = 8;
}
// A16: after "are not", "no" or a deferred "not": "is not" + the participle.
void NegatedPassiveAfterNo() {
  Apply(Past(2));
  if (EndsWith(T(TI - 2), " are not")) T(TI - 2) = Left(T(TI - 2), Len(T(TI - 2)) - 8);
  if (T(TI - 2) == "no") T(TI - 2) = " ";
  if (T(TI - 4) == "no") T(TI - 4) = " ";
  if (LCaseIs(T(TI - 4), "and not")) T(TI - 4) = "and";
  T(TI) = "is not " + T(TI);
  WordClass = 9;
  DeferredWord = "";
}
// A24: "3-kerroksinen" -- "3-floor".
void StoreyNumber() {
  WordHandled = 1;
  WordClass = 5;
  TI = TI + 1;
  T(TI) = Left(CurrentWord, Len(CurrentWord) - 11) + "floor";
}
Tri NegativeBefore() { return EndsWith(T(TI - 1), " not") || Contains(T(TI - 1), " not "); }
Tri NegativeBeforeNo() {
  return EndsWith(T(TI - 1), " are not") || DeferredWord == "not" || T(TI - 1) == "no" || T(TI - 3) == "no" ||
         LCaseIs(T(TI - 3), "and not") || LCaseIs(T(TI - 3), "no");
}

constexpr Row kRows[] = {
    // A1: "tultuaan" -- read as "tultu", with "after" waiting.
    {RULE_ROW("A1"), .test = Last(6, " ttuaan ttyään "_w), .accept = Anyway(),
     .then = {CutWord(3), Pending("after")}, .ends = false},
    // A2: "sanottu" -- the participle; after A1: "after saying".
    {RULE_ROW("A2"), .test = Last(3, " ttu tty "),
     .tries = {L(2, "a"), L(1, "aa"), L(4, "aa"), L(4, "kea"), L(3, "a"), L(4, "taa"), L(5, "toa"),
               TakeBackUnless(Eq(3))},
     .then = {Do(AfterOrParticiple)}},
    // A3: the rows after this one see the whole word and no pending word.
    {RULE_ROW("A3"), .accept = Anyway(), .then = {Pending(""), RestoreWord()}, .ends = false},
    // A4: "kuukautta" kind "-tta" -- the word found.
    {RULE_ROW("A4"), .test = Last(3, " tta ttä "_w), .tries = {L(3, "s"), L(3, "si"), L(3)}},
    // A5: "tulleet" -- the perfect.
    {RULE_ROW("A5"), .test = Last(4, " neet seet "), .tries = {L(4, "ta")}, .accept = ClassIs(3),
     .then = {SetTense(2)}, .otherwise = kTakeBack},
    // A6: "-eaankaan" -- the word found.
    {RULE_ROW("A6"), .test = Last(8, " eaankaan eäänkään "_w), .tries = {L(8, "i")}},
    // A7: "tulleensa" -- "to have come".
    {RULE_ROW("A7"), .test = Last(6, " neensa neensä "_w),
     .tries = {L(6, "a"), L(7, "ta"), L(6, "ttaa"), L(6, "da")}, .accept = ClassIs(3),
     .then = {PastKeep(2), Prefix("to have "), SetClass(8), SetTense(0)}, .otherwise = kTakeBack},
    // A8: "talojoiden" -- plural genitive.
    {RULE_ROW("A8"), .test = Last(6, " joiden jöiden "_w), .tries = {L(5, "a")}, .then = {Genitive(), Plural()}},
    // A9: "-taat" -- plural.
    {RULE_ROW("A9"), .test = Last(4, " taat täät "_w), .tries = {L(4, "das")}, .then = {Plural()}},
    // A10: "-kea" -- the word found.
    {RULE_ROW("A10"), .test = Last(3, " kea keä "_w), .tries = {L(2, "i")}},
    // A11: "tulehan" kind "-han" -- a verb.
    {RULE_ROW("A11"), .test = Last(3, " han hän "_w), .tries = {L(3, "a"), L(4, "taa")}, .accept = ClassIs(3),
     .otherwise = kTakeBack},
    // A12: "talonhan" -- a genitive.
    {RULE_ROW("A12"), .test = After(), .tries = {L(1)}, .then = {Genitive()}},
    // A13: "to be" or a genitive before "-aa" -- the word found.
    {RULE_ROW("A13"), .test = Within(2, "aa\xE4\xE4"), .sure = [] { return TI > 1; },
     .inner = [] { return BeginsWith(T(TI - 1), "to be ") || gen(TI - 1) > 0; }, .tries = {L(1)}},
    // A14: "-aa" after a noun, opening a sentence or before a name -- plural.
    {RULE_ROW("A14"), .test = Within(2, "aa\xE4\xE4"), .sure = [] { return !CodesEndWith("95"); },
     .inner =
         [] {
           return CodesEndWith("01") || SI < 3 || Left(S(SI + 2), 1) == UCase(Left(S(SI + 2), 1));
         },
     .tries = {L(1, "ta")}, .then = {Plural()}},
    // A15: "do not" + "tehdä"-like "-teta" -- "is not done".
    {RULE_ROW("A15"), .test = Last(4, " teta tetä luta lytä "_w), .sure = [] { return TI > 2; },
     .inner = NegativeBefore, .tries = {L(3, "taa"), L(3, "aa"), L(3, "a"), L(2, "a")}, .accept = ClassIs(3),
     .then = {Do(NegatedPassive)}, .otherwise = kTakeBack},
    // A16: "no" / "are not" + "-teta" -- "is not done".
    {RULE_ROW("A16"), .test = Last(4, " teta tetä luta lytä "_w), .sure = [] { return TI > 3; },
     .inner = NegativeBeforeNo, .tries = {L(3, "taa"), L(3, "aa"), L(3, "a"), L(2, "a")}, .accept = ClassIs(3),
     .then = {Do(NegatedPassiveAfterNo)}, .otherwise = kTakeBack},
    // A17: "kädessään" kind "-dessaan" -- "in".
    {RULE_ROW("A17"), .test = Last(7, " dessaan dessään "_w), .tries = {L(7, "s")}, .then = {Pending("in")}},
    // A18: "-sta" before a word in -aa, after a verb -- the -nen word.
    {RULE_ROW("A18"), .test = Last(3, " sta stä "_w),
     .sure = [] { return Tri(EndingWithin(Right(S(SI + 2), 2), 2, "aa\xE4\xE4")) && PreviousWordClass > 2; }, .reads = {SourceAt(2)},
     .tries = {L(3, "nen")}},
    // A19: "not" + "-sta" -- the -a verb.
    {RULE_ROW("A19"), .test = Last(3, " sta stä "_w), .sure = [] { return TI > 1; },
     .inner = [] { return EndsWith(T(TI - 1), " not"); }, .tries = {L(0, "a")}},
    // A20: "-eista" -- the -nen word.
    {RULE_ROW("A20"), .test = Last(5, " eista eistä "_w), .tries = {L(3, "nen")}},
    // A21: "lahjia" kind "-jia" -- plural.
    {RULE_ROW("A21"), .test = Last(3, " jia jiä "_w), .tries = {L(2, "a")}, .then = {Plural()}},
    // A22: "antoi"-like "-toi" -- the past.
    {RULE_ROW("A22"), .test = Last(3, " toi töi "_w), .tries = {L(2, "aa")}, .accept = ClassIs(3),
     .then = {SetTense(1)}, .otherwise = kTakeBack},
    // A23: "-ta" while the sentence has no negation -- the word found.
    {RULE_ROW("A23"), .test = Last(2, " ta tä "_w), .sure = [] { return HistoryLacksNegation(); },
     .tries = {L(1, "taa"), L(2), L(2, "s"), L(2, "si")}},
    // A24: "3-kerroksinen" -- "3-floor".
    {RULE_ROW("A24"), .test = Is(12, "-kerroksinen"), .accept = Anyway(), .then = {Do(StoreyNumber)}},
    // A25: "-uita" -- plural.
    {RULE_ROW("A25"), .test = Last(4, " uita yitä "_w), .tries = {L(3, "u"), L(3, "y")}, .then = {Plural()}},
    // A26: "tullutta" -- the perfect.
    {RULE_ROW("A26"), .test = Last(5, " nutta nyttä "_w), .tries = {L(5, "ta"), L(5, "taa")},
     .then = {SetTense(2)}},
    // A27: "-matta" -- the word found.
    {RULE_ROW("A27"), .test = Last(5, " matta mättä "_w), .tries = {L(2, "on"), L(3, "as")}},
    // A28: "sanomatta" -- "without" + the -ing flag.
    {RULE_ROW("A28"), .test = After(), .tries = {V(1, 5, "")}, .then = {IngFlag(1), Pending("without")}},
    // A29: "haisevatko" -- "does" ... "smell".
    {RULE_ROW("A29"), .test = Word("haisevatko"), .accept = Anyway(),
     .then = {NewWord("does"), SetClass(3), Deferred("smell")}},
    // A30: "tekeekö" -- "does" ... "make".
    {RULE_ROW("A30"), .test = Word("tekeekö"_w), .accept = Anyway(),
     .then = {NewWord("does"), SetClass(3), Deferred("make")}},
};

}  // namespace

const RuleTable kBlockA(PARLENTO_RULE_GROUP, kRows);

}  // namespace parlento::analysis::stage04
