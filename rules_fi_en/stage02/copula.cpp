// Second stage: words found as postpositions, a few word-specific glosses
// ("princess", "lisää", "kutsuttu"), a month with its day number, "seem"
// with an ablative complement, "while"/"when" clauses with a genitive
// subject, hyphenated coordination, verbal nouns in -minen in the local
// cases after a genitive, a clock time before "up to", present "be" made
// "is" or "are", and the codes of genitive phrases.
#include "rules_fi_en/stage02/stage02.h"

#define PARLENTO_RULE_GROUP "fi-en.stage02.copula"

namespace parlento::stage02 {

PARLENTO_BLOCK_TWICE
bool RunCopulaBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Num rewritten;
  Text auxiliary;

  // 1: a word found as a postposition: a prepositional phrase.
  // (1a: a verb form whose base form is a postposition stays the verb:
  // "Hän pääsi kouluun." He got into school.)
  if (GATED(TextIsNot(LookedUpForm, "") && PartsMayHold(postpositions_gate, LookedUpForm, PostpositionList), "1", LookedUpForm != "" && InList(LookedUpForm, PostpositionList))) {
    // (Guarded: "ilman, että ..." opens a clause.)
    if (!RULE("1a", WordClass == 3 && !LCaseIs(CasedSourceWord, LookedUpForm)) && !IlmanOpensClause()) WordClass = 81;
  }
  // 2: "prinsessa": the subject is "her".
  if (GATED(slots.WordIs("princess"), "2", Tr(0) == "princess")) SubjectPossessive = "her";
  // 3: "lisää" ending the sentence: "adds".
  if (GATED(slots.Misses(0) || (slots.WordIs("increase") && SourceIs("lisää"_cp)), "3", Tr(0) == "increase" && CasedSourceWord == "lisää"_cp && SI + 2 > SourceTokenCount)) {
    Tr(0) = "adds";
    WordClass = 8;
  }
  // 4: "lisää," before punctuation: "adds".
  if (GATED(slots.Misses(0) || slots.SourceMisses(1) || (slots.WordIs("increase") && SourceIs("lisää"_cp)), "4", Tr(0) == "increase" && Sr(1) != " " && CasedSourceWord == "lisää"_cp)) {
    Tr(0) = "adds";
    WordClass = 8;
  }
  // 5: a pending "in his" for a female subject: "in her".
  if (GATED(TextEnds(PendingWord, " his") && TextIs(SubjectPossessive, "her"), "5", Right(PendingWord, 4) == " his" && SubjectPossessive == "her")) {
    PendingWord = Replace(PendingWord, " his", " her");
  }
  // 6: "niin kutsuttu": "so-called", the participle taken along.
  if (GATED(slots.SourceMisses(2) || (ClassBelow(3) && PendingIs("for")), "6", PendingWord == "for" && Sr(2) == "kutsuttu" && WordClass < 3)) {
    Tr(0) = "so-called " + Tr(0);
    SI = SI + 2;
  }
  // 7: "toukokuu 5": "may 5", the number taken along.
  if (GATED(slots.Misses(0) || MayEndInDigit(Sr(2)), "7", LCaseIn(Tr(0), LowerCalendarWords()) && EndsInDigitStrictly(Sr(2)))) {
    Tr(0) = Tr(0) + " " + Sr(2);
    SI = SI + 2;
  }
  // 8: "vaikuttaa hyvältä": "seem" good.
  if (GATED(ClassIs(5) && PendingIs("from"), "8", PendingWord == "from" && EndsInOneOf(CasedSourceWord, " lta ltä "_cp, 3) && WordClass == 5 && TI > 4)) {
    rewritten = 0;
    if (Tr(-4) == "impact on") {
      Tr(-4) = "seem";
      rewritten = 1;
    }
    if (Tr(-4) == "impacted on") {
      Tr(-4) = "seemed";
      rewritten = 1;
    }
    if (rewritten > 0) return Finish("05");
  }
  // 9: "talon palaessa" with "when" pending: "when the house is returning".
  if (GATED(ClassIs(3) && !PendingIs("") && CodesEnd("01"), "9", CodesEndWith("01") && PendingWord != "" && InList(PendingWord, " while when ") && WordClass == 3)) {
    if (PluralSubject > 0) {
      auxiliary = " are";
    } else {
      auxiliary = " is";
    }
    if (IngFormFlag > 0) MakeIngForm();
    MakeIngForm();
    Tr(-2) = PendingWord + " the " + Tr(-2) + auxiliary;
    return Finish("03");
  }
  // 10: "asuin- ja toimitilat": "residential and premises" in one slot.
  GATE(ClassBelow(3) && CodesEnd("01"))
  if (Holds(CodesEndWith("01") && SI > 3 && WordClass < 3) &&
      RULE("10", Right(Tr(-2), 4) == " and" && Sr(-3) == "- ")) {
    Tr(-2) = Tr(-2) + Tr(-1) + Tr(0);
    TI = TI - 2;
    DropCodes();
    G(0) = G(2);
    G(2) = 0;
  }
  // 11: "talon rakentamiseen" with "to": the noun a genitive.
  GATE(TextIsNot(CasedSourceWord, "ihminen") && PendingIs("to") && CodesEnd("01"))
  if (Holds(CodesEndWith("01") && EndsInOneOf(CasedSourceWord, " miseen ", 6) && CasedSourceWord != "ihminen" &&
            PendingWord == "to") &&
      RULE("11", tagR(-2) == "  ")) {
    SetTagR(-2, "g1");
  }
  // 12: "talon rakentamisessa": "in building the house".
  if (GATED(!ClassIs(9) && TextIsNot(CasedSourceWord, "ihminen") && TextEndingBegins(CasedSourceWord, 7, "mise"), "12", EndsInOneOf(CasedSourceWord, " misesta misessä misessa misella misellä misestä miselle miseksi "_cp, 7) &&
                     CasedSourceWord != "ihminen" && WordClass != 9 &&
                     // ("huominen" is no verbal noun: "Tilasin taksin huomiseksi." gives
                     // "for tomorrow", was "to be tomorrow".)
                     LookedUpForm != "huominen")) {
    if (EndsInOneOf(CasedSourceWord, " miselle ", 7)) PendingWord = "for";
    if (EndsInOneOf(CasedSourceWord, " miseksi ", 7) && PendingWord == "for") PendingWord = "to be";
    // (The genitive before it is read only when a word stands there: at the
    // first word the merge would step the index below the sentence.)
    if (TI > 2) {
      if (tagR(-2) == "g1") {
        Tr(-2) = PendingWord + " " + Tr(0) + " the " + Tr(-2);
        TI = TI - 2;
        SetCodeR(0, "88");
        return kLeave;
      }
    }
  }
  // 13: "alkaen" glossed "starting" after "from": "as".
  if (GATED(slots.Misses(0) || (ClassIs(81) && slots.WordIs("starting")), "13", Tr(0) == "starting" && PreviousPendingWord == "from" && WordClass == 81)) Tr(0) = "as";
  // 14: "klo 12:00 asti": the clock time is a noun.
  GATE(slots.Misses(0) || (CodesEnd("05") && slots.WordIs("up to")))
  if (Holds(CodesEndWith("05") && Tr(0) == "up to") && RULE("14", Val(Tr(-2)) > 0 && Contains(Tr(-2), ":"))) {
    SetCodeR(-2, "01");
  }
  // 15: "talo on iso" glossed "be big": "is big".
  if (GATED(slots.Misses(0) || (ClassIs(3) && NumIs(PluralFlag, 0) && NumIs(Tense, 0) && CodesEnd("01")), "15", CodesEndWith("01") && BeginsWith(Tr(0), "be ") && WordClass == 3 && PluralFlag == 0 && Tense == 0)) {
    if (PluralSubject == 0) {
      Tr(0) = Replace(Tr(0), "be ", "is ");
    } else {
      Tr(0) = Replace(Tr(0), "be ", "are ");
    }
    return Finish("03");
  }
  // 16: "erittäin hyvän": the adverb in -sti is absorbed.
  GATE(slots.Misses(0) || (ClassIs(5) && CodesEnd("05")))
  if (Holds(CodesEndWith("05") && WordClass == 5 && G(0) > 0) && RULE("16", Right(Sr(-2), 3) == "sti")) {
    SetCodeR(-2, "88");
  }
  // 17: "talonsa takana": a genitive before a postposition.
  GATE(ClassBelow(3) && CodesEnd("05"))
  if (Holds(CodesEndWith("05") && EndsInOneOf(CasedSourceWord, " nsa nsä "_cp, 3) && WordClass < 3) &&
      RULE("17", tagR(-2) == "g1" && InList(Sr(2), PostpositionList))) {
    G(0) = 1;
  }
  // 18: "Matin ja Liisan" after absorbed words: one genitive phrase.
  GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("8888")))
  if (Holds(CodesEndWith("8888") && WordClass < 3 && G(0) > 0) &&
      RULE("18", InList(Tr(-2), " and or ") && tagR(-4) == "g1")) {
    ApplySourceCapitalisation();
    Tr(-4) = Tr(-4) + " " + Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0);
    TI = TI - 4;
    ClassHistory = Left(ClassHistory, Len(ClassHistory) - 4) + "01";
    return kLeave;
  }
  // 19: "Matti's" untagged before a prepositional noun: absorbed.
  GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("01"))
  if (Holds(CodesEndWith("01") && PendingWord != "" && WordClass < 3) &&
      RULE("19", tagR(-2) == "  " && Contains(Tr(-2), "'s"))) {
    SetCodeR(-2, "88");
  }
  return kGoOn;
}
bool RunCopula() { return PARLENTO_RUN_BLOCK(RunCopulaBody); }

}  // namespace parlento::stage02
