// Fourteenth stage, seventh block: "is" and "are", "do" and "does" in
// agreement with the subject, "still" moved into the progressive ("is
// still being"), nouns at the start of a sentence and genitive nouns,
// phrases merged with "of" and "from", participle phrases turned into
// relative clauses ("which has"), a yes/no question with "do" put into
// English word order with its held-back verb, infinitives with "to be",
// a few glosses ("anna", "seuraa", "their", "finnish", "highway", " at"),
// and a number joined to the quantity word before it ("noin 5": "about 5").
#include "rules_fi_en/stage14/stage14.h"

#define PARLENTO_RULE_GROUP "fi-en.stage14.be-agreement"

namespace parlento::stage14 {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// 1: "i do" before a pending "is" and a perfect: the phrase with "be".
struct DoToBeRow {
  core::RuleSite site;
  const char* phrase;
  const char* becomes;
};
DoToBeRow kDoToBe[] = {
    {RULE_ROW("1a"), "i do", "i am"},
    {RULE_ROW("1b"), "you do", "you are"},
    {RULE_ROW("1c"), "we do", "we are"},
};

// 3: "on edelleen ... being": "still" goes inside the progressive.
struct StillRow {
  core::RuleSite site;
  const char* head;
  const char* becomes;
};
StillRow kStillRows[] = {
    {RULE_ROW("3a"), "is being ", "is still being "},
    {RULE_ROW("3b"), "are being ", "are still being "},
};

PARLENTO_BLOCK_TWICE
bool AgreementAndSentenceStartBody() {
  const SlotBounds slots;
  // 1: "en ole tehnyt" with "i do": "i am" and the participle.
  if (GATED(CodesEnd("8878") && ClassIs(3) && NumIs(Tense, 2) && !PendingIs(""), "1",
            CodesEndWith("8878") && WordClass == 3 && Tense == 2 && PendingWord != "" && InList(PendingWord, " is are "))) {
    for (DoToBeRow& r : kDoToBe) {
      if (core::Fire(r.site, LowerIs(Tr(-4), r.phrase))) {
        Tr(-4) = r.becomes;
        PendingWord = "";
      }
    }
    if (GATED(PendingIs(""), "1d", PendingWord == "")) {
      MakePastForm();
      return AppendAndLeave("03");
    }
  }
  // 2: "is" before a plural noun: "are".
  if (GATED(ClassBelow(3), "2", TI > 2 && WordClass < 3 && PluralFlag > 0)) {
    if (RULE("2a", LowerIs(Tr(-2), "is"))) Tr(-2) = "are";
  }
  // 3: "still" after "is being": "is still being".
  if (GATED(slots.WordIs("still") && SourceIs("edelleen"), "3", Tr(0) == "still" && Sr(0) == "edelleen" && TI > 2)) {
    for (StillRow& r : kStillRows) {
      if (core::Fire(r.site, Left(Tr(-2), Len(Text(r.head))) == r.head)) {
        Tr(-2) = Replace(Tr(-2), r.head, r.becomes);
        TI = TI - 2;
        return kLeave;
      }
    }
  }
  // 4: "kohti" after a noun: "towards", "88". The previous genitive flag is
  // read only after a first word (a sentence opening with "kohti" went
  // without a code for the word).
  if (GATED(slots.WordIs("towards") && PreviousWordClass.value() < 3, "4",
            Tr(0) == "towards" && TypedSourceWord == "kohti" && PreviousWordClass < 3 && PreviousPendingWord != "to")) {
    if (TI.value() > 2 && RULE("4a", G(-2) == 0)) return AppendAndLeave("88");
  }
  // 5: a genitive after a word with a preposition: "01", "g1".
  if (GATED(CodesEnd("01") && ClassBelow(3) && !PreviousPendingWord.str().empty(), "5",
            CodesEndWith("01") && WordClass < 3 && G(0) > 0 && PreviousPendingWord != "")) {
    ApplySourceCapitalisation();
    return FinishTagged("01", "g1");
  }
  // 6: "of" phrase and a "from" noun: one slot.
  if (GATED(CodesEnd("01") && PendingIs("from") && ClassBelow(3), "6",
            CodesEndWith("01") && PendingWord == "from" && WordClass < 3)) {
    if (RULE("6a", Left(Tr(-2), 3) == "of ")) {
      ApplySourceCapitalisation();
      JoinBack();
      PendingWord = "";
      SetCodeR(0, "88");
      return kLeave;
    }
  }
  // 7: "tuhansia": the noun is plural.
  if (GATED(ClassBelow(3), "7", TI > 2 && WordClass < 3)) {
    if (RULE("7a", Sr(-2) == "tuhansia")) PluralFlag = 1;
  }
  // 8: "0105" with a present participle before: the noun, the participle
  // and the first word in one slot.
  if (GATED(ClassHistory.str() == "0105" && PendingIs("") && ClassBelow(3), "8",
            ClassHistory == "0105" && PendingWord == "" && WordClass < 3 && G(0) == 0)) {
    if (RULE("8a", TagsFrom(-4, "  va"))) {
      ApplySourceCapitalisation();
      T(1) = Tr(0) + " " + Tr(-2) + " " + T(1);
      TI = 1;
      ClassHistory = "88";
      return kLeave;
    }
  }
  // 9: a verb in its own form after a genitive: "to".
  if (GATED(CodesEnd("01") && DeferredWord.str().empty() && ClassIs(3), "9",
            CodesEndWith("01") && DeferredWord == "" && Sr(0) == LookedUpForm && WordClass == 3)) {
    if (RULE("9a", G(-2) > 0)) {
      Tr(0) = "to " + Tr(0);
      return AppendAndLeave("03");
    }
  }
  // 10: a genitive after an untagged noun: "01", "g1".
  if (GATED(CodesEnd("01") && ClassBelow(3), "10", CodesEndWith("01") && WordClass < 3 && G(0) > 0)) {
    if (RULE("10a", G(-2) == 0 && tagR(-2) == "  ")) {
      ApplySourceCapitalisation();
      return FinishTagged("01", "g1");
    }
  }
  // 11: a noun opening the sentence.
  if (GATED(NumIs(TI, 1) && ClassBelow(3) && PendingIs(""), "11", TI == 1 && WordClass < 3 && PendingWord == "" && G(0) == 0))
    return CapitaliseAndFinish("01");
  // 12: "anna" left as a name: "give".
  if (GATED(slots.WordIs("anna") && SourceIs("anna"), "12", Sr(0) == "anna" && Tr(0) == "anna")) {
    Tr(0) = "give";
    WordClass = 3;
    return AppendAndLeave("03");
  }
  // 13: "seuraa" opening the sentence: "follow".
  if (GATED(NumIs(TI, 1), "13", Sr(0) == "seuraa" && TI == 1)) {
    Tr(0) = "follow";
    WordClass = 3;
    ClassHistory = "03";
    return kLeave;
  }
  return kGoOn;
}
bool AgreementAndSentenceStart() { return PARLENTO_RUN_BLOCK(AgreementAndSentenceStartBody); }

PARLENTO_BLOCK_TWICE
bool InfinitivesAndParticiplesBody() {
  const SlotBounds slots;
  // 14: "to be" before a comma or the end: "88".
  if (GATED(slots.SourceMisses(1) || slots.WordBegins("to be "), "14", Left(Tr(0), 6) == "to be " && Sr(1) != " "))
    return AppendAndLeave("88");
  // 15: a ready phrase after a negation: "88".
  if (GATED(CodesEnd("78") && ClassIs(8), "15", CodesEndWith("78") && WordClass == 8)) return AppendAndLeave("88");
  // 16: "to be" after a verb and a noun: "88".
  if (GATED(slots.WordBegins("to be ") && CodesEnd("0301"), "16", Left(Tr(0), 6) == "to be " && CodesEndWith("0301")))
    return AppendAndLeave("88");
  // 17: repeats rule 11 test for test, so it never fires.
  if (GATED(NumIs(TI, 1) && ClassBelow(3) && PendingIs(""), "17", TI == 1 && WordClass < 3 && G(0) == 0 && PendingWord == ""))
    return CapitaliseAndFinish("01");
  // 18: "heidän" before a word in -inen: "them".
  if (GATED(slots.SourceMisses(2) || slots.WordIs("their"), "18", Tr(0) == "their" && G(0) > 0 && Right(Sr(2), 4) == "inen")) {
    WordClass = 1;
    G(0) = 1;
    Tr(0) = "them";
  }
  // 19: a capitalised genitive after a verb: "01", "g1".
  if (GATED(CodesEnd("03"), "19", CodesEndWith("03") && G(0) > 0 && BeginsWithCapital(Sr(0)))) {
    AppendCode("01");
    ApplySourceCapitalisation();
    SetTagR(0, "g1");
    return kLeave;
  }
  // 20: a noun after a noun and a participle: the clause.
  if (GATED(CodesEnd("0103") && ClassBelow(3) && PendingIs(""), "20",
            CodesEndWith("0103") && WordClass < 3 && G(0) == 0 && PendingWord == "")) {
    BuildParticipleClause(WordDoneFlag);
    if (GATED(NumAbove(WordDoneFlag, 0), "20a", WordDoneFlag > 0)) return kLeave;
  }
  // 21: the same after an adjective, or else the noun joins the adjective.
  if (GATED(CodesEnd("010305") && ClassBelow(3) && PendingIs(""), "21",
            CodesEndWith("010305") && WordClass < 3 && G(0) == 0 && PendingWord == "")) {
    BuildParticipleClause(WordDoneFlag);
    if (GATED(NumAbove(WordDoneFlag, 0), "21a", WordDoneFlag > 0)) return kLeave;
    JoinBack();
    GATE(NumAbove(PluralFlag, 0))
    if (Holds(PluralFlag > 0)) MakeSForm();
    SetCodeR(0, "01");
    return kLeave;
  }
  // 22: an adjective and its noun: one slot.
  if (GATED(CodesEnd("05") && PendingIs("") && ClassBelow(3), "22",
            CodesEndWith("05") && PendingWord == "" && WordClass < 3 && G(0) == 0)) {
    if (RULE("22a", tagR(-2) == "  ")) {
      GATE(NumAbove(PluralFlag, 0))
      if (Holds(PluralFlag > 0)) MakeSForm();
      JoinBack();
      SetCodeR(0, "01");
      return kLeave;
    }
  }
  // 23: "are promised": a participle.
  if (GATED(slots.WordIs("are promised"), "23", Tr(0) == "are promised")) return FinishTagged("03", "pp");
  // 24: "valtatiellä 4:llä": "highway 4", with "on".
  if (GATED(slots.SourceMisses(2) || slots.WordIs("highway"), "24", Sr(1) == " " && Tr(0) == "highway")) {
    if (RULE("24a", InList(Right(Sr(2), 4), " :lla :ll\xE4 "))) {
      Tr(0) = Tr(0) + " " + Left(Sr(2), Len(Sr(2)) - 4);
      PendingWord = "on";
      SI = SI + 2;
    }
  }
  // 25: "is" before a plural noun with a preposition: its -s form.
  if (GATED(CodesEnd("95") && !PendingIs("") && ClassBelow(3), "25",
            CodesEndWith("95") && PendingWord != "" && WordClass < 3 && PluralFlag > 0)) {
    if (RULE("25a", Tr(-2) == "is")) {
      MakeSForm();
      PluralFlag = 0;
    }
  }
  // 26: a past participle without a perfect: tagged "pp".
  if (GATED(ClassIs(3) && NumIs(Tense, 3), "26", WordClass == 3 && Tense == 3)) SetTagR(0, "pp");
  // 27: "is expected": a participle.
  if (GATED(slots.WordIs("is expected"), "27", Tr(0) == "is expected")) return FinishTagged("03", "pp");
  // 28: " at" before a comma or the end goes.
  if (GATED(slots.SourceMisses(1) || slots.WordEnds(" at"), "28", Right(Tr(0), 3) == " at" && Sr(1) != " "))
    Tr(0) = Replace(Tr(0), " at", "");
  // 29: "suomen" glossed "finnish" before a noun: a name.
  if (GATED(slots.SourceMisses(1) || (CodesEnd("0103") && slots.WordIs("finnish")), "29",
            CodesEndWith("0103") && Sr(1) == " " && Tr(0) == "finnish")) {
    CurrentWord = LCase(Sr(2));
    LookUpPlain();
    if (GATED(NumAbove(WordHandled, 0) && ClassAbove(2), "29a", WordHandled > 0 && WordClass > 2)) WordClass = 2;
    if (GATED(NumAbove(WordHandled, 0), "29b", WordHandled > 0)) TI = TI - 1;
  }
  return kGoOn;
}
bool InfinitivesAndParticiples() { return PARLENTO_RUN_BLOCK(InfinitivesAndParticiplesBody); }

PARLENTO_BLOCK_TWICE
bool QuestionsAndNumbersBody() {
  const SlotBounds slots;
  // 30: "Onko isällä auto?" after "do": "the father have".
  if (GATED(PendingIs("") && !DeferredWord.str().empty() && NumIs(TI, 3) && ClassBelow(3), "30",
            PendingWord == "" && S(SourceTokenCount) == "?" && DeferredWord != "" && TI == 3 && WordClass < 3 &&
                G(0) == 0)) {
    if (GATED(slots.Misses(-2) || NumIs(PluralFlag, 0), "30a", Tr(-2) == "do" && PluralFlag == 0)) Tr(-2) = "does";
    if (GATED(slots.Misses(-2) || NumAbove(PluralFlag, 0), "30b", Tr(-2) == "does" && PluralFlag > 0)) Tr(-2) = "do";
    ApplySourceCapitalisation();
    Tr(0) = "the " + Tr(0) + " " + DeferredWord;
    DeferredWord = "";
    return AppendAndLeave("03");
  }
  // 31: a capitalised genitive after a verb before a lower-case word.
  if (GATED(CodesEnd("03") && ClassBelow(3), "31",
            CodesEndWith("03") && WordClass < 3 && G(0) > 0 && BeginsWithCapital(Sr(0)))) {
    if (RULE("31a", BeginsWithSmall(Sr(2)))) return CapitaliseAndFinish("88");
  }
  // 32: a name with "as" after a word with a preposition.
  if (GATED(PendingIs("as") && ClassIs(2) && PreviousWordClass.value() < 3, "32",
            PreviousPendingWord != "" && PendingWord == "as" && PreviousWordClass < 3 && WordClass == 2)) {
    PendingWord = "";
    return AppendAndLeave("88");
  }
  // 33: "to have" participle phrase: "the noun which has ...".
  if (GATED(ClassBelow(3), "33", TI > 6 && WordClass < 3 && G(0) > 0)) {
    if (RULE("33a", TagsFrom(-6, "ptprpr") && Left(Tr(-2), 8) == "to have ")) {
      StageText = "which has ";
      GATE(NumAbove(PluralFlag, 0))
      if (Holds(PluralFlag > 0)) StageText = "which have ";
      if (RULE("33b", Left(Tr(-4), 2) == "a ")) Tr(-4) = Right(Tr(-4), Len(Tr(-4)) - 2);
      ApplySourceCapitalisation();
      Tr(-2) = Replace(Tr(-2), "to have ", StageText);
      Tr(-4) = "the " + Tr(0) + JoiningBlank(Tr(-1)) + Tr(-2) + JoiningBlank(Tr(-3)) + Tr(-4);
      TI = TI - 4;
      // The two codes give way to one "88"; a history shorter than two codes
      // (an earlier word went without one) is cut to nothing first, where
      // the rule as first written ended the stage with the slots merged.
      StageValue = Len(ClassHistory) - 4;
      if (RULE("33c", StageValue < 0)) StageValue = 0;
      ClassHistory = Left(ClassHistory, StageValue) + "88";
      ClearTagsR(0, "    ");
      return kLeave;
    }
  }
  // 34: "noin 5": "about 5", tagged "Nu".
  if (GATED(WordEndsInDigitOrIsEmpty(), "34", EndsInDigit(Tr(0)) && TI > 2)) {
    if (RULE("34a", LCaseIn(Tr(-2), " only next under over about almost nearly different "))) {
      JoinBack();
      SetCodeR(0, "05");
      SetTagR(0, "Nu");
      return kLeave;
    }
  }
  // 35: "from the young" before an adjective: a noun.
  if (GATED(CodesEnd("05") && PendingIs(""), "35", CodesEndWith("05") && PendingWord == "")) {
    if (RULE("35a", Tr(-2) == "from the young")) SetCodeR(-2, "01");
  }
  // 36: a noun after a prepositional noun: that noun is no genitive.
  if (GATED(CodesEnd("01") && PendingIs("") && ClassBelow(3), "36",
            CodesEndWith("01") && PendingWord == "" && WordClass < 3 && G(0) == 0)) {
    if (RULE("36a", tagR(-2) == "pr")) G(-2) = 0;
  }
  // 37: a capitalised genitive after a verb: the verb is absorbed.
  if (GATED(CodesEnd("0301") && !PendingIs("") && ClassBelow(3), "37",
            CodesEndWith("0301") && PendingWord != "" && WordClass < 3)) {
    if (RULE("37a", G(-2) > 0 && BeginsWithCapital(Tr(-2)))) {
      SetCodeR(-4, "88");
      SetTagR(-4, "  ");
      G(-2) = 0;
    }
  }
  return kGoOn;
}
bool QuestionsAndNumbers() { return PARLENTO_RUN_BLOCK(QuestionsAndNumbersBody); }

}  // namespace

bool BeAgreementQuestions() {
  return AgreementAndSentenceStart() || InfinitivesAndParticiples() || QuestionsAndNumbers();
}

}  // namespace parlento::stage14
