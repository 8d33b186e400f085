// Stage 6, block A: -malta ("from"), short verb stems, -sta forms by the
// previous word's class and by the next word, the past in -oi, the
// obligation -tettava ("has to"), perfect participles in -lleet, -leet and
// the -nut family, -nnoin ("at"), genitives, elatives, illatives, -mansa
// with the subject's possessive, and -mista after a genitive. Two rows only
// prepare the word (-kaan, -tuaan); the last step gives back the saved word
// with nothing pending.
#include "finnish/analysis/stage06/stage06.h"

#define PARLENTO_RULE_GROUP "fi.analysis.stage06"

namespace parlento::analysis::stage06 {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// A3: "kirkkaasta" after a noun: an adjective found is traded for the verb.
Outcome ElativeAfterNoun() {
  LookUp(2);
  if (Found() && WordClass == 5) {
    TakeBack();
    LookUp(0, "a");
  }
  if (Found()) return kEnd;
  return kGoOn;
}

// A5: "talo on korjattava" -- "has to" repair; "would be" becomes "would
// have to be".
void Obligation() {
  Text phrase = PluralSubject > 0 ? "have to " : "has to ";
  if (TI > 4) {
    if (InList(T(TI - 4), " is are ")) {
      T(TI - 4) = phrase;
      return;
    }
  }
  if (TI > 2) {
    if (T(TI - 2) == "would be") {
      T(TI - 2) = "would have to be";
      Tense = 2;
      if (Left(T(TI), 3) == "be ") {
        T(TI - 2) = "would have to";
        Tense = 0;
      }
      return;
    }
  }
  T(TI) = phrase + T(TI);
  WordClass = 9;
}

// A16: "talosta kaunis"... the next word read first: when the dictionary
// holds it, the word less its ending.
Outcome LookAhead() {
  CurrentWord = LCase(S(SI + 2));
  LookUp(1);
  if (!Found()) {
    CurrentWord = StageWord;
    return kGoOn;
  }
  TI = TI - 1;
  CurrentWord = StageWord;
  LookUp(2);
  if (Found()) return kEnd;
  CurrentWord = StageWord;
  return kGoOn;
}

// A20: "sanonut" -- the perfect; "ei sanonut" -- "has not said"; "-tuaan"
// -- "after he was".
Outcome NutFamily() {
  if (Right(CurrentWord, 6) != "tellyt") {
    if (Try({L(1)})) {
      PluralFlag = 1;
      return kEnd;
    }
  }
  if (InList(Right(CurrentWord, 3), " sut syt ")) LookUp(3, "ta");
  if (!Found()) Try({L(3, "a"), L(2, "a"), L(7, "ata")});
  if (Found() && WordClass == 3) Tense = 2;
  if (!Found()) {
    Try({V(4, 0)});
    if (!Found() && Right(CurrentWord, 7) == "kaissut") LookUp(7, "gaistaa");
  }
  if (!Found()) return kGoOn;
  if (TI > 2) {
    if (LCaseIs(S(SI - 2), "onko")) T(TI - 2) = "have you";
    if (T(TI - 2) == "no" || T(TI - 2) == "not") T(TI - 2) = PluralVerbFlag == 0 ? "has not" : "have not";
    if (T(TI - 2) == "is not") T(TI - 2) = "has not";
  }
  if (PendingWord != "after") return kEnd;
  if (Left(T(TI), 3) == "be ") T(TI) = Mid(T(TI), 4);
  if (SubjectPossessive == "their") PendingWord = "after they were";
  if (SubjectPossessive == "his") PendingWord = "after he was";
  if (SubjectPossessive == "its") PendingWord = "after it was";
  if (InList(T(TI - 2), " their his its ")) {
    T(TI - 2) = "";
    MidSet(ClassHistory, TI - 2, 2, "99");
  }
  return kEnd;
}

constexpr Row kRows[] = {
    // A1: "paremmalta" -- "from" better.
    {RULE_ROW("A1"), .test = Within(5, " malta mältä "_w), .tries = {L(5, "pi")}, .then = {Pending("from")}},
    // A2: "osta" -- the verb "ostaa".
    {RULE_ROW("A2"), .test = Within(1, "a\xE4"), .sure = []() -> Tri { return Len(CurrentWord) < 6; },
     .tries = {L(0, "ta")}, .accept = ClassIs(3), .otherwise = kTakeBack},
    // A3: "kirkkaasta" after a noun.
    {RULE_ROW("A3"), .test = Last(3, " sta stä "_w), .sure = []() -> Tri { return PreviousWordClass == 1; },
     .body = ElativeAfterNoun},
    // A4: "huusi"... "kokoi" -- the past.
    {RULE_ROW("A4"), .test = Last(2, " oi öi "_w), .tries = {L(1, "a")}, .then = {SetTense(1)}},
    // A5: "talo on korjattava" -- "has to" repair.
    {RULE_ROW("A5"), .test = Last(7, " tettava tettävä "_w),
     .sure = []() -> Tri { return CodesEndWith("01") || CodesEndWith("09"); },
     .tries = {L(6, "a"), L(6, "aa"), L(6, "taa")}, .accept = ClassIs(3), .then = {Do(Obligation)},
     .otherwise = kTakeBack},
    // A6: "tulleet" -- the perfect.
    {RULE_ROW("A6"), .test = Last(5, " lleet "), .tries = {L(3, "a"), L(7, "ella")}, .then = {SetTense(2)}},
    // A7: "-leet": the perfect of a -ella verb.
    {RULE_ROW("A7"), .test = Last(4, " leet "), .tries = {L(6, "ella")}, .then = {SetTense(2)}},
    // A8: "kannoin"... "-nnoin": "at" the plural.
    {RULE_ROW("A8"), .test = Last(5, " nnoin nnöin "_w), .tries = {L(4, "ta")}, .then = {Plural(), Pending("at")}},
    // A9: "kodon"... "-don": a genitive of a word in -to.
    {RULE_ROW("A9"), .test = Last(3, " don dön "_w), .tries = {L(3, "to")}, .then = {Genitive()}},
    // A10: "-sista": "from".
    {RULE_ROW("A10"), .test = Last(5, " sista sistä "_w), .tries = {L(3)}, .then = {Pending("from")}},
    // A11: "odottaamassa" -- -ing.
    {RULE_ROW("A11"), .test = Last(9, " ttaamassa ttäämässä "_w), .tries = {L(8, "ata")}, .then = {IngFlag(1)}},
    // A12: "kokouksen" -- a genitive.
    {RULE_ROW("A12"), .test = Last(5, " yksen uksen "), .tries = {L(4, "s")}, .then = {Genitive()}},
    // A13: "-jia": the verb in -jata.
    {RULE_ROW("A13"), .test = Last(3, " jia jiä "_w), .tries = {L(2, "ata")}},
    // A14: "kirjoittamansa" -- the subject's possessive, the participle.
    {RULE_ROW("A14"), .test = Last(5, " mansa mänsä "_w), .tries = {L(5, "a")}, .accept = ClassIs(3),
     .then = {PendingPossessive(), SetTense(3)}, .otherwise = kTakeBack},
    // A15: "isän tekemistä töistä" -- "from" the things made.
    {RULE_ROW("A15"), .test = Last(5, " mista mistä "_w),
     .sure = []() -> Tri { return TI > 1 && InList(Right(S(SI + 2), 3), " sta stä "_w); }, .reads = {SourceAt(2)},
     .inner = []() -> Tri { return gen(TI - 1) > 0; }, .tries = {L(5, "a")}, .accept = ClassIs(3),
     .then = {Past(2), SetClass(5), Pending("from")}, .otherwise = kTakeBack},
    // A16: a word in -sta before a word in -aa.
    {RULE_ROW("A16"), .test = Last(3, " sta stä "_w),
     .sure = []() -> Tri { return Contains(Text("aa\xE4\xE4"), Right(S(SI + 2), 2)); }, .reads = {SourceAt(2)}, .body = LookAhead},
    // A17: "tullutkaan" -- read as "tullut" by the rows after.
    {RULE_ROW("A17"), .test = Last(6, " utkaan ytkään "_w), .accept = Anyway(), .then = {CutWord(4)}, .ends = false},
    // A18: "tultuaan" -- "after", read as "tult" by the rows after.
    {RULE_ROW("A18"), .test = Last(5, " tuaan tyään "_w), .accept = Anyway(), .then = {Pending("after"), CutWord(5)},
     .ends = false},
    // A19: "kirjaan"... "-jaan": "to".
    {RULE_ROW("A19"), .test = Last(4, " jaan jään "_w), .tries = {L(2)}, .then = {Pending("to")}},
    // A20: "sanonut" -- the perfect.
    {RULE_ROW("A20"), .test = Last(3, " nut nyt lut lyt sut syt "), .body = NutFamily},
    // A20a: the rows after this one start from the saved word.
    {RULE_ROW("A20a"), .accept = Anyway(), .then = {Do(ClearPendingAndRestore)}, .ends = false},
};

}  // namespace

const RuleTable kBlockA(PARLENTO_RULE_GROUP, kRows);

}  // namespace parlento::analysis::stage06
