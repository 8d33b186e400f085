// Eleventh stage, fifth block: numbers written with digits after a
// preposition ("vuonna 12": "in 12"), plurals after a number, "tapaa"
// read as a verb, "come" + "to" as a future, nouns before a postposition,
// the subject's possessive ("kuningatar": "her"), a number or a genitive
// merged with the following noun, a partitive after a genitive, perfect
// auxiliaries, deferred words, "vuoteen" after a number, pending
// prepositions that repeat, proper-name phrases, "is" after an auxiliary.
#include "rules_fi_en/stage11/stage11.h"

#include "engine/procedures.h"

#define PARLENTO_RULE_GROUP "fi-en.stage11.numbers"

namespace parlento::stage11 {

namespace {

// 18: "is" before a perfect: "has".
WordPairRow kPerfectAuxiliaries[] = {
    {RULE_ROW("18"), " am ", " have "},
    {RULE_ROW("18"), " is ", " has "},
    {RULE_ROW("18"), " are ", " have "},
};

// 17: "talon kattoa": the noun is typed as its dictionary form and "a" or
// "ä" (a partitive).
PARLENTO_BLOCK_TWICE
Tri PartitiveOfLookedUpFormBody() {
  Num flag;
  flag = 0;
  GATE(ClassBelow(3) && CodesEnd("01"))
  if (Holds(CodesEndWith("01") && IsFormOf(TypedSourceWord, LookedUpForm, "a") && WordClass < 3)) flag = 1;
  GATE(ClassBelow(3) && CodesEnd("01"))
  if (Holds(CodesEndWith("01") && IsFormOf(TypedSourceWord, LookedUpForm, "\xE4") && WordClass < 3)) flag = 1;
  return flag == 1;
}
Tri PartitiveOfLookedUpForm() { return PARLENTO_RUN_BLOCK(PartitiveOfLookedUpFormBody); }

}  // namespace

PARLENTO_BLOCK_TWICE
bool NumbersPluralsFirstMergesBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;

  // 1: "vuonna 12" after a preposition: "in 12", a number.
  if (GATED(slots.Misses(0) || (enfi::WordHoldsDigit() && !PendingIs("")), "1", Val(Tr(0)) > 0 && PendingWord != "" && InSharedList(preposition_list, PendingWord, PrepositionList))) {
    Tr(0) = PendingWord + " " + Tr(0);
    return FinishTagged("05", "Nu");
  }
  // 2: a noun after a number word is plural.
  if (GATED(ClassBelow(3), "2", WordClass < 3 && NumeralIndex == TI - 2)) {
    PluralFlag = 1;
    NumeralIndex = 0;
    SavedWordClass = WordClass;
  }
  // 3: "tapaa" before a noun: "is meeting". At the first word there is no
  // word before it to read.
  GATE(ClassBelow(3))
  GATE(ClassBelow(3))
  if (Holds(TI > 2 && WordClass < 3) && GATED(SourceMisses(-2) || enfi::SlotIs(-2, "way"), "3", Tr(-2) == "way" && Sr(-2) == "tapaa")) {
    Tr(-2) = "is meeting";
    SetCodeR(-2, "03");
  }
  // 4: a lower-case name after a verb.
  GATE(ClassIs(2) && CodesEnd("03") && PendingIs(""))
  GATE(slots.Misses(0) || slots.SourceMisses(0) || (ClassIs(2) && PendingIs("") && CodesEnd("03")))
  if (Holds(CodesEndWith("03") && PendingWord == "" && BeginsWithSmall(Sr(0)) && WordClass == 2 && G(0) == 0) &&
      RULE("4", tagR(-2) != "pp")) {
    return AppendAndLeave("01");
  }
  // 5: "tulee tekemään": "will do".
  GATE(ClassIs(3) && PendingIs("to"))
  GATE(ClassIs(3) && PendingIs("to"))
  if (Holds(PendingWord == "to" && TI > 2 && WordClass == 3) && RULE("5", LCaseIn(Tr(-2), " come comes coming "))) {
    Tr(-2) = "will";
    PendingWord = "";
  }
  // 6: an inflected noun before a postposition.
  if (GATED(ClassBelow(3) && CodesEnd("01") && PendingIs("") && PreviousPendingWord.str().empty(), "6",
            CodesEndWith("01") && PreviousPendingWord == "" && PendingWord == "" && LookedUpForm != TypedSourceWord &&
                InSharedList(postpositions_list, Sr(2), PostpositionList) && WordClass < 3 && G(0) == 0)) {
    return CapitaliseAndFinish("01");
  }
  // 7: a genitive adjective after a verb.
  if (GATED(ClassIs(5) && CodesEnd("03"), "7", CodesEndWith("03") && WordClass == 5 && G(0) > 0)) {
    return FinishTagged("05", "g1");
  }
  // 8: "kuningatar": "her".
  if (GATED(slots.WordEnds("queen"), "8", Right(Tr(0), 5) == "queen")) SubjectPossessive = "her";
  // 9: a verb after "... be": the perfect.
  GATE(ClassIs(3) && NumIs(Tense, 0))
  GATE(ClassIs(3) && NumIs(Tense, 0))
  if (Holds(TI > 2 && WordClass == 3 && Tense == 0) && RULE("9", Right(Tr(-2), 3) == " be")) Tense = 2;
  // 10: "its" with a plural subject: "their".
  if (GATED(slots.WordBegins("its "), "10", Left(Tr(0), 4) == "its " && SubjectPossessive == "their")) {
    Tr(0) = Replace(Tr(0), "its ", "their ");
  }
  // 11: "tulevat": a plural verb, "their".
  if (GATED(ClassIs(3), "11", EndsInOneOf(TypedSourceWord, " vat v\xE4t ", 3) && WordClass == 3)) {
    SubjectPossessive = "their";
  }
  // 12: a noun after a written number is plural.
  GATE(ClassBelow(3) && CodesEnd("05"))
  GATE(ClassBelow(3) && CodesEnd("05"))
  if (Holds(CodesEndWith("05") && WordClass < 3) && RULE("12", Val(PreviousLookedUpForm) > 0 || Val(Sr(-2)) > 0)) {
    PluralFlag = 1;
  }
  // 13: "naista": "women".
  if (GATED(slots.WordIs("woman"), "13", Tr(0) == "woman" && Sr(0) == "naista")) {
    WordClass = 1;
    PluralFlag = 1;
    SubjectPossessive = "their";
  }
  // 14: "3 taloa": the number and the plural noun in one slot.
  GATE(ClassBelow(3) && CodesEnd("05") && PendingIs(""))
  GATE(slots.Misses(0) || (ClassBelow(3) && NumAbove(PluralFlag, 0) && PendingIs("") && CodesEnd("05")))
  if (Holds(CodesEndWith("05") && PendingWord == "" && WordClass < 3 && PluralFlag > 0 && G(0) == 0) &&
      RULE("14", tagR(-2) == "Nu")) {
    ApplySourceCapitalisation();
    JoinBack();
    SetTagR(0, "  ");
    SetCodeR(0, "01");
    return kLeave;
  }
  // 15: "to be ...ing" after a noun, with no word waiting.
  if (GATED(CodesEnd("01") && slots.WordBegins("to be ") && slots.WordEnds("ing"), "15",
            CodesEndWith("01") && Left(Tr(0), 6) == "to be " && Right(Tr(0), 3) == "ing" && DeferredWord == "")) {
    return AppendAndLeave("88");
  }
  // 16: "3 miehen talo": the number, the genitive and the noun in one slot.
  GATE(ClassBelow(3) && CodesEnd("0501") && PendingIs(""))
  GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("0501")))
  if (Holds(CodesEndWith("0501") && PendingWord == "" && WordClass < 3 && G(0) == 0) && RULE("16", TagsFrom(-4, "Nug1"))) {
    PluralFlag = 1;
    ApplySourceCapitalisation();
    Tr(-4) = Tr(-4) + " " + Tr(-2) + Tr(-1) + Tr(0);
    DropCodes(2);
    AppendCode("01");
    TI = TI - 4;
    MidSet(TargetTags, TI, "    ");
    return kLeave;
  }
  // 17: "talon kattoa": a partitive after a genitive, with its article.
  GATE(ClassBelow(3) && CodesEnd("01"))
  if (Holds(PartitiveOfLookedUpForm()) && RULE("17", tagR(-2) == "g1" && PluralSubject == 0)) {
    Text article;
    Num slot;
    slot = TI - 2;
    ChooseArticleForSlot(slot, article);
    Tr(-2) = article + " " + Tr(-2) + Tr(-1) + Tr(0);
    TI = TI - 2;
    SetTagR(0, "  ");
    G(0) = 0;
    return kLeave;
  }
  // 18: "is" before a perfect verb: "has".
  GATE(ClassIs(3) && NumIs(Tense, 2))
  GATE(slots.SourceMisses(1) || (ClassIs(3) && NumIs(Tense, 2)))
  if (Holds(Sr(1) == " " && TI > 2 && WordClass == 3 && Tense == 2)) {
    for (WordPairRow& r : kPerfectAuxiliaries) {
      if (core::Fire(r.site, Contains(Tr(-2), r.word))) Tr(-2) = Replace(Tr(-2), r.word, r.becomes);
    }
  }
  // 19: a noun before a mark takes the word that waited for it.
  if (GATED(ClassBelow(3) && DeferredWord.str() != "", "19", Sr(1) != " " && DeferredWord != "" && WordClass < 3)) {
    ApplySourceCapitalisation();
    Tr(0) = Tr(0) + " " + DeferredWord;
    DeferredWord = "";
    return AppendAndLeave("88");
  }
  // 20: "5 vuoteen": "for 5 years".
  GATE(SourceIs("vuoteen"))
  GATE(TextIs(TypedSourceWord, "vuoteen"))
  if (Holds(TypedSourceWord == "vuoteen" && TI > 2) && RULE("20", Val(Sr(-2)) > 0)) {
    Tr(-2) = "for " + Tr(-2) + " years";
    TI = TI - 2;
    return kLeave;
  }
  // 21: "in front" after "in": the previous noun goes inside the longer
  // preposition.
  GATE(!PendingIs("") && !NumIs(PreviousWordClass, 3)) {
    Num n;
    n = Len(PreviousPendingWord) + 1;
    if (Holds(n < 2)) n = 100;
    if (RULE("21", PendingWord != "" && Left(PendingWord, n) == PreviousPendingWord + " " && TI > 2 &&
                       PreviousWordClass != 3)) {
      ApplySourceCapitalisation();
      Text p;
      p = PendingWord;
      TI = TI - 2;
      StripArticleAndToBe();
      Tr(0) = p + " " + Tr(0) + " " + Tr(2);
      return kLeave;
    }
  }
  // 22: "talon edessä": "in the front of the house" built on the genitive.
  GATE(ClassBelow(3) && CodesEnd("01") && !PendingIs(""))
  GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("01"))
  if (Holds(CodesEndWith("01") && PendingWord != "" && WordClass < 3) && RULE("22", tagR(-2) == "g1")) {
    ApplySourceCapitalisation();
    Tr(-2) = PendingWord + " the " + Tr(-2) + Tr(-1) + Tr(0);
    TI = TI - 2;
    SetTagR(0, "pr");
    G(0) = 0;
    return kLeave;
  }
  // 23: a noun before a capitalised word: the proper-name phrase.
  GATE(ClassBelow(3) && PendingIs(""))
  if (GATED(SourceMisses(2) || PendingIs(""), "23", PendingWord == "" && Val(Sr(2)) == 0 && BeginsWithCapital(Sr(2)) && Sr(2) != "" && TI > 2 &&
                     WordClass < 3)) {
    if (Holds(!Contains(Sr(2), "-"))) AssembleProperNamePhrase();
    if (Holds(!IsOdd(TI))) TI = TI - 1;
  }
  // 24: "is" after an auxiliary.
  GATE(CodesEnd("95"))
  if (GATED(CodesEnd("95"), "24", CodesEndWith("95"))) {
    if (Holds(Tr(-2) == "is" && Tr(-1) != " ")) SetCodeR(-2, "88");
    GATE(slots.Misses(-2) || NumIs(Tense, 2))
    if (Holds(Tr(-2) == "is" && Tense == 2)) Tr(-2) = "has";
  }
  // 25: "to have" after a prepositional noun: a participle.
  GATE(ClassBelow(3))
  GATE(slots.Misses(0) || ClassBelow(3))
  if (Holds(TI > 4 && WordClass < 3 && G(0) > 0) && RULE("25", tagR(-4) == "pr" && Left(Tr(-2), 8) == "to have ")) {
    Tr(-2) = Replace(Tr(-2), "to have ", "");
    SetCodeR(-2, "03");
    SetTagR(-2, "pp");
  }
  // 26: "being" after "in" is given up.
  if (GATED(slots.WordIs("being") && PendingIs("in"), "26", Tr(0) == "being" && PendingWord == "in")) {
    TI = TI - 2;
    return kLeave;
  }
  return kGoOn;
}
bool NumbersPluralsFirstMerges() { return PARLENTO_RUN_BLOCK(NumbersPluralsFirstMergesBody); }

}  // namespace parlento::stage11
