// Second stage: comparatives with "entistä", earlier auxiliaries turned
// into the perfect ("was" to "had", "is not" to "has not"), nouns joined
// into a "to be" phrase or a phrase that already carries their
// preposition, "there is no", genitive pairs joined by "and", and a few
// glosses mended ("is showing" to "seems", "part" to "part of").
#include "rules_fi_en/stage02/stage02.h"

#define PARLENTO_RULE_GROUP "fi-en.stage02.perfect"

namespace parlento::stage02 {

PARLENTO_BLOCK_TWICE
bool RunPerfectAuxiliariesBody() {
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Num n;
  Num p;

  // 1: "entistä parempi": "even better", in the slot of "entistä".
  GATE(ClassIs(5) && TextEnds(LookedUpForm, "mpi") && CodesEnd("05"))
  if (Holds(CodesEndWith("05") && Right(LookedUpForm, 3) == "mpi" && WordClass == 5) &&
      RULE("1", Sr(-2) == "entistä"_cp)) {
    Tr(-2) = "even " + Tr(0);
    DropCodes();
    TI = TI - 2;
  }
  // 2: "it was" before a perfect participle: "it had".
  if (Is(WordClass, 3) && GATED(ClassIs(3) && NumIs(Tense, 2), "2", TI > 2 && WordClass == 3 && Tense == 2)) {
    if (Right(Tr(-2), 4) == " was") Tr(-2) = Replace(Tr(-2), " was", " had");
    if (Right(Tr(-2), 5) == " were") Tr(-2) = Replace(Tr(-2), " were", " had");
  }
  // 3: "in the garden" already written: a noun with "in" pending joins it.
  GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("01"))
  if (Holds(CodesEndWith("01") && PendingWord != "" && WordClass < 3)) {
    n = Len(PendingWord) + 1;
    if (RULE("3", Left(Tr(-2), n) == PendingWord + " ")) {
      ApplySourceCapitalisation();
      MergeIntoPrevious();
      return kLeave;
    }
  }
  // 4: "ei ole rahaa": "there is no money".
  GATE(Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("0195")))
  if (Holds(CodesEndWith("0195") && PendingWord == "" && WordClass < 3 && G(0) == 0) &&
      RULE("4", Tr(-2) == "is not")) {
    ApplySourceCapitalisation();
    Tr(-2) = "there is no " + Tr(0);
    TI = TI - 2;
    SetCodeR(0, "88");
    return kLeave;
  }
  // 5: "will be" after a prepositional noun: "is", the verb a participle.
  GATE(ClassIs(3) && PendingIs("will be") && CodesEnd("01"))
  if (Holds(CodesEndWith("01") && PendingWord == "will be" && WordClass == 3) && RULE("5", tagR(-2) == "pr")) {
    SetTagR(0, "pp");
    PendingWord = "is";
  }
  // 6: a prepositional phrase after a verbal noun in -misen: the noun's code.
  GATE(ClassIs(81) && CodesEnd("88"))
  if (Holds(CodesEndWith("88") && WordClass == 81) && RULE("6", Right(Sr(-2), 5) == "misen")) {
    SetCodeR(-2, "01");
  }
  // 7: "olla opettajaksi" after "to be": one "to be" phrase.
  GATE(Misses(0) || (ClassIs(9) && TextEnds(CasedSourceWord, "ksi") && CodesEnd("01") && WordBegins("to be ")))
  if (Holds(CodesEndWith("01") && BeginsWith(Tr(0), "to be ") && Right(CasedSourceWord, 3) == "ksi" &&
            WordClass == 9) &&
      RULE("7", BeginsWith(Tr(-2), "to be "))) {
    Tr(0) = Replace(Tr(0), "to be ", "");
    ApplySourceCapitalisation();
    MergeIntoPrevious();
    return kLeave;
  }
  // 8: a translative noun with "for" after "to be" joins that phrase.
  GATE(ClassBelow(3) && PendingIs("for") && TextEnds(CasedSourceWord, "ksi") && CodesEnd("01"))
  if (Holds(CodesEndWith("01") && PendingWord == "for" && Right(CasedSourceWord, 3) == "ksi" && WordClass < 3) &&
      RULE("8", BeginsWith(Tr(-2), "to be "))) {
    ApplySourceCapitalisation();
    MergeIntoPrevious();
    return kLeave;
  }
  // 9: a base-form verb ending the sentence joins the noun before it.
  if (GATED(ClassIs(3) && CodesEnd("01"), "9", CodesEndWith("01") && CasedSourceWord == LookedUpForm && PreviousPendingWord != "" &&
                    WordClass == 3 && SI + 2 > SourceTokenCount)) {
    MergeIntoPrevious();
    return kLeave;
  }
  // 10: a second prepositional noun: the first one's code is absorbed.
  GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("01"))
  if (Holds(CodesEndWith("01") && PendingWord != "" && !InList(Right(CasedSourceWord, 3), " lla llä "_cp) &&
            WordClass < 3) &&
      RULE("10", tagR(-2) == "pr" && PendingWord != PreviousPendingWord)) {
    SetCodeR(-2, "88");
  }
  // 11: "ei kannata mennä": "not worth" then "to go".
  GATE(ClassIs(3) && CodesEnd("88"))
  if (Holds(CodesEndWith("88") && LookedUpForm == CasedSourceWord && WordClass == 3) &&
      RULE("11", Tr(-2) == "not worth")) {
    Tr(0) = "to " + Tr(0);
    return Finish("03");
  }
  // 12: "Matin ja Liisan": one slot "Matti and Liisa".
  GATE(Misses(0) || (ClassBelow(3) && CodesEnd("0188")))
  if (Holds(CodesEndWith("0188") && WordClass < 3 && G(0) > 0) &&
      RULE("12", Tr(-2) == "and" && tagR(-4) == "g1")) {
    ApplySourceCapitalisation();
    Tr(-4) = Tr(-4) + " and " + Tr(0);
    TI = TI - 4;
    DropCodes();
    return kLeave;
  }
  // 13: "asuin- ja työpaikka": the shared head makes the first a genitive.
  GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("01"))
  if (Holds(CodesEndWith("01") && PendingWord != "" && SI > 4 && WordClass < 3) &&
      RULE("13", Right(Tr(-2), 4) == " and" && Sr(-3) == "- " && tagR(-2) == "  ")) {
    SetTagR(-2, "g1");
  }
  // 14: "ei ole tehnyt": "is not" becomes "has not".
  // (Searched only where the rule can fire.)
  if (ClassIs(3)) p = FirstCodePosition("95");
  if (GATED(ClassIs(3), "14", p > 0 && WordClass == 3 && Tense > 1)) {
    if (T(p) == "is not") {
      T(p) = "has not";
      SetCode(p, "88");
    }
    if (T(p) == "are not") {
      T(p) = "have not";
      SetCode(p, "88");
    }
  }
  // 15: "näyttää hyvältä": "is showing" becomes "seems".
  if (ClassIs(5) && PendingIs("from")) p = FirstCodePosition("03");
  GATE(ClassIs(5) && PendingIs("from"))
  if (Holds(p > 0 && PendingWord == "from" && InList(Right(CasedSourceWord, 3), " lta ltä "_cp) && WordClass == 5) &&
      RULE("15", T(p) == "is showing")) {
    T(p) = "seems";
    PendingWord = "";
  }
  // 16: "osa kansaa": "part of".
  GATE(ClassBelow(3))
  if (Holds(TI > 2 && WordClass < 3) && RULE("16", Right(Tr(-2), 5) == " part")) Tr(-2) = Tr(-2) + " of";
  return kGoOn;
}
bool RunPerfectAuxiliaries() { return PARLENTO_RUN_BLOCK(RunPerfectAuxiliariesBody); }

}  // namespace parlento::stage02
