// Eleventh stage, eleventh block: nouns that came out as "to have ..."
// forms, "do" questions at the start ("Does the"), subject pronouns and
// the subject's possessive, a name followed by a number, genitive nouns,
// the progressive present of a verb after its subject ("Isä puhuu": "Dad
// is speaking"), -misen nouns, "lisää" as "add", pending prepositions and
// possessives before a noun, the article of a noun before a mark, and a
// prepositional phrase moved in front of its genitive ("talon edessä":
// "in front of the house").
#include "rules_fi_en/stage11/stage11.h"

#include "engine/procedures.h"

#define PARLENTO_RULE_GROUP "fi-en.stage11.progressives"

namespace parlento::stage11 {

namespace {

// 4: "do" as the first word before a noun: "Does the", "Do the".
struct DoTheRow {
  core::RuleSite site;
  int plural;
  const char* becomes;
};
DoTheRow kDoThe[] = {
    {RULE_ROW("4"), 0, "Does the"},
    {RULE_ROW("4"), 1, "Do the"},
};

// 15: "-ing" with "are" or "is" in front.
bool Progressive(const char* be) {
  IngFormFlag = 1;
  MakeIngForm();
  Tr(0) = be + Tr(0);
  return AppendAndLeave("03");
}

}  // namespace

PARLENTO_BLOCK_TWICE
bool ToHaveProgressivesBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // 1: a tagless noun before a verb and a noun with a preposition: absorbed.
  GATE(ClassBelow(3) && CodesEnd("0301") && !PendingIs(""))
  GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("0301"))
  if (Holds(CodesEndWith("0301") && WordClass < 3 && PendingWord != "") && RULE("1", tagR(-2) == "  ")) {
    SetCodeR(-2, "88");
  }
  // 2: "to have been written" after its own word: "written", a genitive noun.
  GATE(CodesEnd("01") && slots.WordBegins("to have "))
  GATE(slots.Misses(0) || (CodesEnd("01") && slots.WordBegins("to have ")))
  if (Holds(CodesEndWith("01") && Left(Tr(0), 8) == "to have ") &&
      RULE("2", LCase(PreviousLookedUpForm) == LCase(Sr(-2)))) {
    Tr(0) = Replace(Tr(0), "to have been", "");
    AppendCode("01");
    G(0) = 1;
    SetTagR(0, "g1");
    return kLeave;
  }
  // 3: a verb after "... have": the perfect.
  GATE(ClassIs(3) && PendingIs("") && NumIs(Tense, 0))
  GATE(ClassIs(3) && NumIs(Tense, 0) && PendingIs(""))
  if (Holds(TI > 2 && WordClass == 3 && PendingWord == "" && Tense == 0) && RULE("3", Right(Tr(-2), 5) == " have")) {
    Tense = 2;
  }
  // 4: "do" opening the sentence before a noun.
  GATE(NumIs(TI, 3) && ClassBelow(3) && PendingIs(""))
  GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("")))
  if (Holds(TI == 3 && WordClass < 3 && G(0) == 0 && PendingWord == "")) {
    for (DoTheRow& r : kDoThe) {
      if (core::Fire(r.site, Tr(-2) == "do" && (r.plural ? PluralFlag > 0 : PluralFlag == 0))) Tr(-2) = r.becomes;
    }
  }
  // 5: any other "to have ..." word.
  if (GATED(slots.WordBegins("to have "), "5", Left(Tr(0), 8) == "to have ")) return AppendAndLeave("88");
  // 6: "year" as a ready phrase is a noun.
  if (GATED(ClassIs(8) && slots.WordIs("year"), "6", Tr(0) == "year" && WordClass == 8)) {
    WordClass = 1;
    SavedWordClass = 1;
  }
  // 7: "... man": "his".
  if (GATED(slots.WordEnds("man") && NumIs(PluralFlag, 0), "7", Right(Tr(0), 3) == "man" && PluralFlag == 0)) {
    SubjectPossessive = "his";
  }
  // 8: a subject pronoun.
  if (GATED(PendingIs("") && slots.WordIn({"i", "you", "we", "they", "he", "she", "it"}), "8",
            InList(Tr(0), kSubjectPronouns) && G(0) == 0 && PendingWord == "")) {
    WordClass = 29;
  }
  // 9: a subject pronoun opening the sentence.
  if (GATED(ClassIs(29) && NumIs(TI, 1), "9", WordClass == 29 && TI == 1)) {
    ClassHistory = "29";
    return kLeave;
  }
  // 10: "Nokia, 45": a name opening the sentence and a number after a comma.
  GATE(ClassBelow(3) && NumIs(TI, 1))
  if (GATED(slots.Misses(0) || slots.SourceMisses(0) || slots.SourceMisses(2) || ClassBelow(3), "10", WordClass < 3 && TI == 1 && Tr(0) == LCase(Sr(0)) &&
                     BeginsWithCapital(Sr(2)))) {
    AssembleProperNamePhrase();
    if (GATED(SourceMisses(2) || enfi::SourceSlotIs(1, ", "), "10a", Sr(1) == ", " && Val(Sr(2)) > 0)) {
      Tr(0) = Tr(0) + " " + Sr(2);
      SI = SI + 2;
    }
  }
  // 11: a plural genitive with nothing pending.
  GATE(ClassBelow(3) && PendingIs(""))
  GATE(slots.Misses(0) || (ClassBelow(3) && NumAbove(PluralFlag, 0) && PendingIs("")))
  if (Holds(WordClass < 3 && PendingWord == "" && G(0) > 0 && PluralFlag > 0) && RULE("11", G(-2) == 0)) {
    ApplySourceCapitalisation();
    return FinishTagged("01", "g1");
  }
  // 12: a capitalised genitive.
  if (GATED(ClassBelow(3), "12", WordClass < 3 && G(0) > 0 && BeginsWithCapital(Sr(0)))) {
    ApplySourceCapitalisation();
    return FinishTagged("01", "g1");
  }
  // 13: "12 talossa": the number and its noun in one slot.
  GATE(ClassBelow(3) && CodesEnd("05") && !PendingIs(""))
  GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("05"))
  if (Holds(CodesEndWith("05") && PendingWord != "" && WordClass < 3) && RULE("13", EndsInDigit(Tr(-2)))) {
    JoinBackDroppingCode();
  }
  // 14: a genitive before a capitalised noun with a preposition: absorbed.
  GATE(ClassBelow(3) && CodesEnd("01") && !PendingIs(""))
  GATE(slots.SourceMisses(0) || (ClassBelow(3) && !PendingIs("") && CodesEnd("01")))
  if (Holds(CodesEndWith("01") && PendingWord != "" && BeginsWithCapital(Sr(0)) && WordClass < 3) &&
      RULE("14", tagR(-2) == "g1")) {
    SetCodeR(-2, "88");
    SetTagR(-2, "  ");
    G(-2) = 0;
  }
  // 15: "Isä puhuu": "Dad is speaking".
  GATE(NumIs(TI, 3) && ClassIs(3) && PendingIs("") && NumIs(Tense, 0) && DeferredWord.str().empty())
  if (GATED(slots.Misses(0) || (NumBelow(PreviousWordClass, 3) && ClassIs(3) && NumIs(Tense, 0) && PendingIs("") && TextIs(DeferredWord, "")), "15", TI == 3 && PreviousWordClass < 3 && WordClass == 3 && G(0) == 0 && PendingWord == "" &&
                     DeferredWord == "" && Tense == 0)) {
    GATE(TextIsNot(SubjectPossessive, "her"))
    if (Holds(SubjectPossessive != "her")) SubjectPossessive = "his";
    if (Holds(LowerIs(Tr(-2), "people"))) PluralSubject = 1;
    if (Holds(InStr("aa\xE4\xE4", Right(Sr(0), 2)) > 0)) PluralFlag = 1;
    if (Holds(EndsInOneOf(TypedSourceWord, " vat v\xE4t ", 3))) PluralFlag = 1;
    GATE(NumAbove(PluralSubject, 0))
    if (Holds(PluralSubject > 0)) return Progressive("are ");
    GATE(NumAbove(PluralFlag, 0))
    if (Holds(PluralFlag > 0)) return Progressive("is ");
  }
  // 16: "talon rakentamisen": a -misen noun after a genitive is a phrase.
  GATE(ClassBelow(3) && CodesEnd("01") && slots.WordEnds("ing"))
  GATE(slots.Misses(0) || slots.SourceMisses(0) || (ClassBelow(3) && CodesEnd("01") && slots.WordEnds("ing")))
  if (Holds(CodesEndWith("01") && WordClass < 3 && Right(Tr(0), 3) == "ing" && Right(Sr(0), 5) == "misen") &&
      RULE("16", tagR(-2) == "g1")) {
    WordClass = 81;
  }
  // 17: "lisää" after a capitalised word: the verb "add".
  GATE(CodesEnd("01") && slots.WordIs("more"))
  GATE(slots.Misses(0) || slots.SourceMisses(0) || (CodesEnd("01") && slots.WordIs("more")))
  if (Holds(CodesEndWith("01") && Tr(0) == "more" && Sr(0) == "lis\xE4\xE4") && RULE("17", BeginsWithCapital(Tr(-2)))) {
    Tr(0) = "add";
    WordClass = 3;
  }
  // 18: a noun with "to" after an absorbed "to have" word.
  GATE(ClassBelow(3) && CodesEnd("88") && PendingIs("to"))
  GATE(ClassBelow(3) && PendingIs("to") && CodesEnd("88"))
  if (Holds(CodesEndWith("88") && WordClass < 3 && PendingWord == "to") && RULE("18", Left(Tr(-2), 8) == "to have ")) {
    ApplySourceCapitalisation();
    Tr(0) = "to " + Tr(0);
    return FinishTagged("01", "pr");
  }
  GATE(ClassBelow(3) && CodesEnd("01") && !PendingIs("")) {
    // 19: a lower-case noun before a capitalised one with the same
    // preposition: absorbed.
    GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("01"))
    if (Holds(CodesEndWith("01") && PendingWord != "" && PendingWord == PreviousPendingWord && WordClass < 3) &&
        RULE("19", BeginsWithSmall(Tr(-2)) && BeginsWithCapital(Sr(0)))) {
      SetCodeR(-2, "88");
    }
    // 20: a preposition after a noun whose pending word was none.
    GATE(ClassBelow(3) && TextIsNot(PreviousPendingWord, "") && !PendingIs("") && CodesEnd("01"))
    if (Holds(PreviousPendingWord != "" && CodesEndWith("01") && PendingWord != "" &&
              InSharedList(preposition_list, PendingWord, PrepositionList) && WordClass < 3) &&
        RULE("20", !InSharedList(preposition_list, PreviousPendingWord, PrepositionList))) {
      ApplySourceCapitalisation();
      Tr(0) = PendingWord + " " + Tr(0);
      return FinishTagged("01", "pr");
    }
  }
  // 21: a noun after a verb, before a mark: "the" for a singular.
  if (GATED(ClassBelow(3) && CodesEnd("03") && PendingIs(""), "21",
            CodesEndWith("03") && WordClass < 3 && PendingWord == "" && G(0) == 0 && Sr(1) != " ")) {
    Text article;
    if (Holds(PluralFlag == 0 && BeginsWithSmall(Sr(0)))) {
      article = "the ";
    } else {
      article = "";
    }
    GATE(NumAbove(PluralFlag, 0))
    if (Holds(PluralFlag > 0)) ApplySourceCapitalisation();
    Tr(0) = article + Tr(0);
    return AppendAndLeave("01");
  }
  // 22: a noun after a numeral is plural.
  GATE(ClassIs(1) && CodesEnd("05") && NumIs(PluralFlag, 0))
  GATE(ClassIs(1) && NumIs(PluralFlag, 0) && CodesEnd("05"))
  if (Holds(CodesEndWith("05") && WordClass == 1 && PluralFlag == 0) && RULE("22", tagR(-2) == "Nu")) PluralFlag = 1;
  // 23: "talon edessä": "in front of the house".
  GATE(ClassIs(81) && CodesEnd("01"))
  GATE(ClassIs(81) && CodesEnd("01"))
  if (Holds(CodesEndWith("01") && WordClass == 81) && RULE("23", tagR(-2) == "g1")) {
    GATE(slots.Misses(0) || slots.WordIs("amount"))
    if (Holds(Tr(0) == "amount")) Tr(0) = "amount of";
    Text link;
    if (Holds(BeginsWithSmall(Tr(-2)))) {
      link = " the ";
    } else {
      link = " ";
    }
    Tr(-2) = Tr(0) + link + Tr(-2);
    CommaAfterWord();
    TI = TI - 2;
    SetCodeR(0, "88");
    SetTagR(0, "  ");
    return kLeave;
  }
  // 24: "hänen taloissaan": "in his houses".
  if (GATED(!PendingIs("") && !NumIs(PluralFlag, 0), "24",
            PendingWord != "" && InList(PendingWord, kPossessives) && PluralFlag > 0)) {
    MakeSForm();
    Tr(0) = PendingWord + " " + Tr(0);
    return FinishTagged("01", "pr");
  }
  // 25: "was" before a perfect: "had".
  GATE(ClassIs(3) && NumIs(Tense, 2))
  GATE(ClassIs(3) && NumIs(Tense, 2))
  if (Holds(TI > 2 && WordClass == 3 && Tense == 2) && GATED(enfi::SlotIs(-2, "was"), "25", Tr(-2) == "was")) Tr(-2) = "had";
  return kGoOn;
}
bool ToHaveProgressives() { return PARLENTO_RUN_BLOCK(ToHaveProgressivesBody); }

}  // namespace parlento::stage11
