// Eleventh stage, fourth block: "is" agreeing with a plural noun, a plural
// possessive carried into the pending word, genitives absorbed or merged
// with their adjective or noun, "with" turned into "at", the translative
// -ksi after a genitive ("talon omistajaksi": "to be the owner of the
// house"), pairs after a preposition, a perfect verb before a
// prepositional noun, and "to the life" as "to live".
#include "rules_fi_en/stage11/stage11.h"

#include "engine/procedures.h"

#define PARLENTO_RULE_GROUP "fi-en.stage11.translative"

namespace parlento::stage11 {

namespace {

// 2, 3: "is" after a noun given its plural in this slot or the one before.
struct PluralSlotRow {
  core::RuleSite site;
  int back;
};
PluralSlotRow kPluralNounSlots[] = {
    {RULE_ROW("2"), 0},
    {RULE_ROW("3"), 2},
};
// 5, 6: a genitive before a noun with the allative "to", after a verb or
// an absorbed word.
CodeTailRow kAllativeAfter[] = {
    {RULE_ROW("5"), "0301"},
    {RULE_ROW("6"), "8801"},
};

}  // namespace

PARLENTO_BLOCK_TWICE
bool PluralsGenitivesTranslativeBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;

  // 1: "kartan" read as "avoid" after a genitive: "map".
  GATE(slots.WordIs("avoid") && PendingIs("i"))
  GATE(slots.Misses(0) || (PendingIs("i") && slots.WordIs("avoid")))
  if (Holds(TI > 2 && Tr(0) == "avoid" && PendingWord == "i") && RULE("1", G(-2) > 0)) {
    Tr(0) = "map";
    WordClass = 1;
    G(0) = 1;
    PendingWord = "";
  }
  // 2, 3: "is" after a plural noun: "are".
  GATE(slots.WordBegins("is "))
  GATE(slots.Misses(0) || slots.WordBegins("is "))
  if (Holds(TI > 2 && Left(Tr(0), 3) == "is ")) {
    for (PluralSlotRow& r : kPluralNounSlots) {
      if (core::Fire(r.site, Left(Tr(0), 3) == "is " && SFormNounIndex == TI - r.back)) {
        Tr(0) = Replace(Tr(0), "is ", "are ");
      }
    }
  }
  // 4: "were" with a pending "his": "their".
  GATE(TextEnds(PendingWord, " his"))
  if (Holds(TI > 2 && Right(PendingWord, 4) == " his") && RULE("4", Left(Tr(-2), 5) == "were ")) {
    SubjectPossessive = "their";
    PendingWord = Replace(PendingWord, " his", " their");
  }
  // 5, 6: "antoi miehen pojalle": the genitive is absorbed.
  GATE(ClassBelow(3) && !PendingIs(""))
  GATE(ClassBelow(3) && !PendingIs(""))
  if (Holds(WordClass < 3 && PendingWord != "")) {
    for (CodeTailRow& r : kAllativeAfter) {
      if (Holds(CodesEndWith(r.tail)) &&
          core::Fire(r.site, tagR(-2) == "g1" && PendingWord == "to" && Right(Sr(0), 1) == "n")) {
        SetCodeR(-2, "88");
      }
    }
  }
  // 7: "suuren talon": the genitive adjective joins its genitive noun.
  GATE(ClassIs(5) && CodesEnd("05"))
  GATE(slots.Misses(0) || (ClassIs(5) && CodesEnd("05")))
  if (Holds(CodesEndWith("05") && WordClass == 5 && G(0) > 0) && RULE("7", tagR(-2) == "g1")) {
    ApplySourceCapitalisation();
    JoinBack();
    return kLeave;
  }
  // 8: a plural genitive noun before a prepositional genitive phrase.
  GATE(ClassBelow(3) && CodesEnd("030101"))
  GATE(slots.Misses(0) || (ClassBelow(3) && NumAbove(PluralFlag, 0) && CodesEnd("030101")))
  if (Holds(CodesEndWith("030101") && WordClass < 3 && G(0) > 0 && PluralFlag > 0) &&
      RULE("8", PluralSubject == 0 && TagsFrom(-4, "prg1"))) {
    Tr(-4) = Tr(-2) + " " + Tr(-4);
    Tr(-2) = "";
    SetCodeR(-2, "88");
    SetTagR(-2, "xx");
    MakeSForm();
    return FinishTagged("01", "g1");
  }
  // 9: "with" before a noun with a pending "at": "at".
  GATE(ClassBelow(3) && CodesEnd("01") && PendingIs("at"))
  GATE(ClassBelow(3) && PendingIs("at") && CodesEnd("01"))
  if (Holds(CodesEndWith("01") && WordClass < 3 && PendingWord == "at") && RULE("9", LowerIs(Left(Tr(-2), 5), "with "))) {
    Tr(-2) = Replace(Tr(-2), "with ", "at ");
  }
  // 10: a genitive adjective after a word that is not a noun.
  if (GATED(ClassIs(5) && !CodesEnd("01"), "10", !CodesEndWith("01") && WordClass == 5 && G(0) > 0)) {
    SetTagR(0, "g1");
    return AppendAndLeave("05");
  }
  GATE(CodesEnd("01")) {
    // 11: "talon omistajaksi": "to be the owner of the house" (typed -ksi).
    GATE(slots.Misses(0) || (TextEnds(TypedSourceWord, "ksi") && CodesEnd("01")))
    if (Holds(CodesEndWith("01") && LowerIs(Left(Tr(0), 6), "to be ") && Right(TypedSourceWord, 3) == "ksi") &&
        RULE("11", tagR(-2) == "g1")) {
      Tr(0) = Replace(Tr(0), "to be ", "");
      Tr(-2) = "to be the " + Tr(-2) + Tr(-1) + Tr(0);
      TI = TI - 2;
      SetTagR(0, "  ");
      SetCodeR(0, "88");
      return kLeave;
    }
    // 12: a lower-case genitive before a capitalised genitive: absorbed.
    GATE(slots.Misses(0) || slots.SourceMisses(0) || CodesEnd("01"))
    if (Holds(CodesEndWith("01") && BeginsWithCapital(Sr(0)) && G(0) > 0) &&
        RULE("12", tagR(-2) == "g1" && BeginsWithSmall(Tr(-2)))) {
      SetCodeR(-2, "88");
    }
    // 13: the same translative, read from the token.
    GATE(slots.Misses(0) || slots.SourceMisses(0) || (CodesEnd("01") && slots.WordBegins("to be ")))
    if (Holds(CodesEndWith("01") && Left(Tr(0), 6) == "to be " && Right(Sr(0), 3) == "ksi") &&
        RULE("13", tagR(-2) == "g1")) {
      Tr(-2) = Tr(0) + " the " + Tr(-2);
      TI = TI - 2;
      SetCodeR(0, "88");
      return kLeave;
    }
  }
  // 14: "talossa ja pihassa" with one preposition: "in the house and garden".
  GATE(ClassBelow(3) && CodesEnd("0188") && !PendingIs(""))
  GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("0188"))
  if (Holds(CodesEndWith("0188") && WordClass < 3 && PendingWord != "") &&
      RULE("14", Left(Tr(-4), Len(PendingWord) + 1) == PendingWord + " " && InList(Tr(-2), kAndOr))) {
    ApplySourceCapitalisation();
    Tr(-4) = Tr(-4) + " " + Tr(-2) + Tr(-1) + Tr(0);
    TI = TI - 4;
    DropCodes(2);
    AppendCode("88");
    return kLeave;
  }
  // 15: a perfect verb before a mark goes in front of the prepositional noun.
  GATE(ClassIs(3) && CodesEnd("01") && NumIs(Tense, 2) && PendingIs(""))
  GATE(slots.SourceMisses(1) || (ClassIs(3) && NumIs(Tense, 2) && PendingIs("") && TextIsNot(PreviousPendingWord, "") && CodesEnd("01")))
  if (Holds(CodesEndWith("01") && WordClass == 3 && Tense == 2 && PendingWord == "" && Sr(1) != " " &&
            PreviousPendingWord != "") &&
      RULE("15", tagR(-2) == "pr")) {
    MakePastForm();
    Tr(-2) = Tr(0) + JoiningBlank(Tr(-1)) + Tr(-2);
    TI = TI - 2;
    SetCodeR(0, "88");
    return kLeave;
  }
  // 16: "to the life": "to live".
  GATE(CodesEnd("0101") && !PendingIs(""))
  GATE(!PendingIs("") && CodesEnd("0101"))
  if (Holds(CodesEndWith("0101") && PendingWord != "") && GATED(enfi::SlotIs(-4, "to the life"), "16", Tr(-4) == "to the life")) {
    Tr(-4) = "to live";
    SetCodeR(-4, "03");
    SetTagR(-4, "  ");
  }
  // 17: a singular genitive noun after a verb and a noun.
  GATE(CodesEnd("0301") && NumIs(PluralFlag, 0))
  GATE(slots.Misses(0) || (NumIs(PluralFlag, 0) && CodesEnd("0301")))
  if (Holds(CodesEndWith("0301") && G(0) > 0 && PluralFlag == 0) && RULE("17", PluralSubject == 0)) {
    return FinishTagged("01", "g1");
  }
  // 18: "talossa kylässä": the same preposition from two endings; the first
  // noun is absorbed when the endings differ one letter before the end.
  GATE(ClassBelow(3) && CodesEnd("01") && !PendingIs(""))
  GATE(ClassBelow(3) && TextIsNot(PreviousPendingWord, "") && !PendingIs("") && CodesEnd("01"))
  if (Holds(CodesEndWith("01") && PreviousPendingWord != "" && WordClass < 3 && PendingWord != "" &&
            PendingWord == PreviousPendingWord)) {
    Text a;
    Text b;
    a = Mid(Sr(-2), Len(Sr(-2)) - 1, 1);
    b = Mid(TypedSourceWord, Len(TypedSourceWord) - 1, 1);
    if (RULE("18", a != b)) SetCodeR(-2, "88");
  }
  return kGoOn;
}
bool PluralsGenitivesTranslative() { return PARLENTO_RUN_BLOCK(PluralsGenitivesTranslativeBody); }

}  // namespace parlento::stage11
