// Second stage: past participles without an auxiliary and numerals in
// digits finished, a gloss "not ..." split into "no" and the rest, "could"
// from "is accompanying" and "to accompany", the be-auxiliary before a
// perfect participle made "have" or "has", and a possessive pending word
// replaced by "the".
#include "rules_fi_en/stage02/stage02.h"

#define PARLENTO_RULE_GROUP "fi-en.stage02.participles"

namespace parlento::stage02 {

PARLENTO_BLOCK_TWICE
bool RunParticiplesBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;

  // 1: "tehty" with no auxiliary in the sentence: "done", tagged "pp".
  if (Is(WordClass, 3) && GATED(slots.Misses(0) || (ClassIs(3) && PendingIs("")), "1", HistoryLacksNegation() && HistoryLacks("95") && WordClass == 3 && Tense > 1 &&
                                        PendingWord == "" && G(0) == 0)) {
    MakePastForm();
    AppendCode("03");
    SetTagR(0, "pp");
    return kLeave;
  }
  // 2: "1990": a numeral, tagged "Nu".
  if (GATED(slots.Misses(0) || (PendingIs("") && WordMayEndInDigit()), "2", PendingWord == "" && G(0) == 0 && EndsInDigit(Tr(0)))) {
    WordClass = 5;
    AppendCode("05");
    SetTagR(0, "Nu");
    return kLeave;
  }
  // 3: "käyttää ... hyväkseen": "take advantage of".
  if (GATED(slots.Misses(0) || slots.SourceMisses(6) || (ClassIs(3) && slots.WordIs("use")), "3", Tr(0) == "use" && Sr(6) == "hyväkseen"_cp && WordClass == 3)) {
    Tr(0) = "take advantage of";
    Sr(6) = "";
  }
  // 4: "ei mitään" glossed "not anything": "no" and "anything".
  if (GATED(slots.Misses(0) || slots.WordBegins("not "), "4", BeginsWith(Tr(0), "not "))) {
    Tr(2) = Replace(Tr(0), "not ", "");
    TI = TI + 1;
    Tr(0) = " ";
    TI = TI + 1;
    Tr(-2) = "no";
    AppendCode("7888");
    return kLeave;
  }
  // 5: "suljettu" typed "suljetta": the participle as an adjective.
  if (GATED(ClassIs(3) && NumIs(Tense, 2), "5", InList(Right(CasedSourceWord, 3), " tta ttä "_cp) && WordClass == 3 && Tense == 2)) {
    MakePastForm();
    WordClass = 5;
    Tense = 0;
  }
  // 6: "is accompanying" before a verb: "could".
  GATE(ClassIs(3) && NumIs(Tense, 0) && NumIs(PluralFlag, 0) && PendingIs(""))
  if (Holds(TI > 2 && WordClass == 3 && Tense == 0 && PendingWord == "" && PluralFlag == 0) &&
      RULE("6", Tr(-2) == "is accompanying")) {
    Tr(-2) = "could";
    AppendCode("03");
    WordDoneFlag = 1;
    return kLeave;
  }
  // 7: "to accompany" two words back: "could".
  GATE(ClassIs(3) && NumIs(Tense, 0) && NumIs(PluralFlag, 0) && PendingIs(""))
  if (Holds(TI > 4 && WordClass == 3 && Tense == 0 && PendingWord == "" && PluralFlag == 0) &&
      RULE("7", Tr(-4) == "to accompany")) {
    Tr(-4) = "could";
    AppendCode("03");
    WordDoneFlag = 1;
    return kLeave;
  }
  // 8: "they are" before a perfect participle: "they have"; "is": "has".
  if (Is(WordClass, 3) && GATED(ClassIs(3), "8", TI > 2 && WordClass == 3 && Tense > 1)) {
    if (LCaseIn(Tr(-2), " am are be ")) Tr(-2) = "have";
    if (Right(Tr(-2), 3) == " am" || Right(Tr(-2), 3) == " be") Tr(-2) = Left(Tr(-2), Len(Tr(-2)) - 2) + "have";
    if (Right(Tr(-2), 4) == " are") Tr(-2) = Left(Tr(-2), Len(Tr(-2)) - 3) + "have";
    if (LCaseIs(Tr(-2), "is")) Tr(-2) = "has";
  }
  // 9: the same two words back: "is" gives "have", "it is" "it has".
  if (Is(WordClass, 3) && GATED(ClassIs(3), "9", TI > 4 && WordClass == 3 && Tense > 1)) {
    if (InList(Tr(-4), " am is are be ")) Tr(-4) = "have";
    if (Right(Tr(-4), 3) == " am") Tr(-4) = Replace(Tr(-4), " am", " have");
    if (Right(Tr(-4), 3) == " is") Tr(-4) = Replace(Tr(-4), " is", " has");
    if (Right(Tr(-4), 3) == " be") Tr(-4) = Replace(Tr(-4), " be", " have");
    if (Right(Tr(-4), 4) == " are") Tr(-4) = Replace(Tr(-4), " are", " have");
  }
  // 10: "hamper" after a modifier: the noun "harm".
  if (GATED(slots.Misses(0) || (ClassIs(3) && CodesEnd("05") && slots.WordIs("hamper")), "10", CodesEndWith("05") && Tr(0) == "hamper" && WordClass == 3)) {
    Tr(0) = "harm";
    WordClass = 2;
  }
  // 11: "without" pending after a modifier is dropped.
  if (GATED(ClassBelow(3) && PendingIs("without") && CodesEnd("05"), "11", CodesEndWith("05") && PendingWord == "without" && WordClass < 3)) PendingWord = "";
  // 12: "hänen uusi talonsa": "the new house".
  if (GATED(ClassBelow(3) && !PendingIs("") && CodesEnd("05"), "12", CodesEndWith("05") && PendingWord != "" && InList(PendingWord, " his her its ") && WordClass < 3)) {
    ApplySourceCapitalisation();
    Tr(-2) = "the " + Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0);
    TI = TI - 2;
    SetCodeR(0, "01");
    return kLeave;
  }
  // 13: "not worth" before a noun: "does not support".
  GATE(ClassBelow(3))
  if (Holds(TI > 2 && WordClass < 3) && RULE("13", Tr(-2) == "not worth")) Tr(-2) = "does not support";
  return kGoOn;
}
bool RunParticiples() { return PARLENTO_RUN_BLOCK(RunParticiplesBody); }

}  // namespace parlento::stage02
