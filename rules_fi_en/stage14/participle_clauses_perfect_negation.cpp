// Fourteenth stage, last block: participle constructions handed to the
// clause builder, an agent phrase in " by" merged into an "of" phrase, the
// perfect and the negated perfect ("has not", "have not", "have"), "would"
// questions, words across a " -" separator, an adjective with its pending
// preposition and article, "define" to "amount" and "then" to "since",
// and a few earlier words recoded; then the chain end.
#include "rules_fi_en/stage14/stage14.h"

#define PARLENTO_RULE_GROUP "fi-en.stage14.participles"

namespace parlento::stage14 {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

PARLENTO_BLOCK_TWICE
bool ClausesAndPerfectsBody() {
  // 1: "oli tullut kotiin" with a pending word: the participle after it.
  // The two letters before the last are read only from a word of three
  // letters or more (a shorter word ended the stage without its code).
  if (GATED(CodesEnd("01") && !PendingIs("") && ClassIs(3) && NumIs(Tense, 2) &&
                !PreviousPendingWord.str().empty(),
            "1", CodesEndWith("01") && PreviousPendingWord != "" && PendingWord != "" && WordClass == 3 && Tense == 2)) {
    if (RULE("1a", Len(Sr(0)) >= 3)) {
      StageText = Mid(Sr(0), Len(Sr(0)) - 2, 2);
      if (RULE("1b", Contains(Sr(2), StageText))) {
        MakePastForm();
        Tr(0) = PendingWord + " " + Tr(0);
        return FinishTagged("03", "pp");
      }
    }
  }
  // 2 and 3: participle constructions after "010305".
  if (CodesEnd("010305") && PendingIs("") && ClassBelow(3)) {
    if (GATED(ClassHistory.str() == "010305", "2",
              ClassHistory == "010305" && PendingWord == "" && WordClass < 3 && G(0) == 0)) {
      if (RULE("2a", TagsFrom(-6, "prpt  "))) BuildParticipleClause(WordDoneFlag);
      if (GATED(NumAbove(WordDoneFlag, 0), "2b", WordDoneFlag > 0)) return kLeave;
    }
    if (GATED(CodesEnd("010305"), "3", CodesEndWith("010305") && PendingWord == "" && WordClass < 3 && G(0) == 0)) {
      if (RULE("3a", EndsWith(Tr(-4), " by") && TagsFrom(-6, "g1pp  "))) BuildParticipleClause(WordDoneFlag);
      if (GATED(NumAbove(WordDoneFlag, 0), "3b", WordDoneFlag > 0)) return kLeave;
    }
  }
  // 4: "isän rakentaman talon katto": "roof of the house built by father,".
  if (GATED(CodesEnd("010388") && PendingIs("") && ClassBelow(3), "4",
            CodesEndWith("010388") && PendingWord == "" && WordClass < 3 && G(0) == 0)) {
    if (RULE("4a", TagsFrom(-6, "g1pp") && G(-2) > 0 && EndsWith(Tr(-4), " by"))) {
      ApplySourceCapitalisation();
      Tr(-6) = Tr(0) + " of " + Tr(-2) + " " + Tr(-4) + " " + Tr(-6) + ",";
      TI = TI - 6;
      ClassHistory = Left(ClassHistory, Len(ClassHistory) - 6) + "88";
      ClearTagsR(0, "      ");
      return kLeave;
    }
  }
  // 5: "been" after "has not" or "have not" before a genitive: absorbed.
  if (GATED(CodesEnd("8803") && ClassBelow(3), "5", CodesEndWith("8803") && WordClass < 3 && G(0) > 0)) {
    if (RULE("5a", Tr(-4) == "has not" && Left(Tr(-2), 5) == "been ")) SetCodeR(-2, "88");
    if (RULE("5b", Left(Tr(-2), 5) == "been " && Tr(-4) == "have not")) SetCodeR(-2, "88");
  }
  // 6: "määrää" after an adjective glossed "define": "amount".
  if (GATED(CodesEnd("05") && WordIs("define"), "6", Sr(0) == "m\xE4\xE4r\xE4\xE4" && Tr(0) == "define" && CodesEndWith("05"))) {
    Tr(0) = "amount";
    WordClass = 1;
  }
  // 7: an adjective after a noun and a verb with a plural subject.
  if (GATED(CodesEnd("0103") && ClassIs(5), "7", CodesEndWith("0103") && WordClass == 5 && PluralSubject > 0))
    SetCodeR(-4, "88");
  // 8: a verb after an adjective after a noun: the adjective is a noun.
  if (GATED(CodesEnd("05") && ClassIs(3) && PreviousWordClass.value() < 3, "8",
            CodesEndWith("05") && WordClass == 3 && PreviousWordClass < 3))
    SetCodeR(-2, "01");
  // 9: "Tekisitkö sen?" with "would": "do" becomes "would".
  if (GATED(PendingIs("would") && ClassIs(3), "9",
            PendingWord == "would" && S(SourceTokenCount) == "?" && TI > 2 && WordClass == 3)) {
    if (RULE("9a", EndsWith(T(1), " do"))) {
      T(1) = Replace(T(1), " do", " would");
      PendingWord = "";
    }
    if (RULE("9b", EndsWith(T(1), " does"))) {
      T(1) = Replace(T(1), " does", " would");
      PendingWord = "";
    }
  }
  return kGoOn;
}
bool ClausesAndPerfects() { return PARLENTO_RUN_BLOCK(ClausesAndPerfectsBody); }

PARLENTO_BLOCK_TWICE
bool JoinsAndLateRepairsBody() {
  const SlotBounds slots;
  // 10: a noun before " -": "01".
  if (GATED(slots.SourceMisses(1) || (CodesEnd("01") && PendingIs("") && PreviousPendingWord.str().empty() && ClassBelow(3)),
            "10",
            CodesEndWith("01") && PendingWord == "" && PreviousPendingWord == "" && Sr(1) == " -" && WordClass < 3 &&
                G(0) == 0))
    return CapitaliseAndFinish("01");
  // 11: "Itä -Suomi": the two words across " -" in one slot.
  if (GATED(CodesEnd("01") && PreviousPendingWord.str().empty() && PendingIs("") && ClassBelow(3), "11",
            CodesEndWith("01") && PreviousPendingWord == "" && PendingWord == "" && WordClass < 3)) {
    if (RULE("11a", Tr(-1) == " -")) {
      JoinBack();
      G(0) = G(2);
      DropCodes(1);
    }
  }
  // 12: "years" before a verb after an adjective: absorbed.
  if (GATED(CodesEnd("05") && ClassIs(3), "12", CodesEndWith("05") && WordClass == 3)) {
    if (RULE("12a", EndsWith(Tr(-2), " years"))) SetCodeR(-2, "88");
  }
  // 13: an adjective with a pending preposition: "in the new", "05", "pr".
  if (GATED(!PendingIs("") && ClassIs(5), "13", PendingWord != "" && WordClass == 5)) {
    StageText = " the ";
    if (Holds(BeginsWithCapital(Tr(0)))) StageText = " ";
    Tr(0) = PendingWord + StageText + Tr(0);
    return FinishTagged("05", "pr");
  }
  // 14: a genitive before a postposition after a verb: the verb absorbed.
  if (GATED(slots.SourceMisses(2) || (CodesEnd("03") && ClassBelow(3)), "14",
            CodesEndWith("03") && Trim(Sr(2)) != "" && WordClass < 3 && G(0) > 0)) {
    if (RULE("14a", Contains(PostpositionList, " " + Sr(2) + " "))) SetCodeR(-2, "88");
  }
  // 15: "as ..." after a comma: the noun before is absorbed.
  if (GATED(CodesEnd("01") && slots.WordBegins("as ") && ClassIs(9), "15",
            CodesEndWith("01") && Left(Tr(0), 3) == "as " && WordClass == 9)) {
    if (RULE("15a", Trim(Tr(-1)) != "")) SetCodeR(-2, "88");
  }
  // 16: "get" after plural nouns: "03".
  if (GATED(CodesEnd("01") && slots.WordIs("get") && PendingIs("") && NumIs(Tense, 0), "16",
            Tr(0) == "get" && CodesEndWith("01") && PendingWord == "" && PluralSubject > 0 && Tense == 0))
    return AppendAndLeave("03");
  // 17: "sitten" glossed "then": "09".
  if (GATED(slots.WordIs("then") && SourceIs("sitten"), "17", Sr(0) == "sitten" && Tr(0) == "then"))
    return AppendAndLeave("09");
  // 18: a plural noun after a participle: the word before in -t is a
  // modifier.
  if (GATED(CodesEnd("03") && ClassBelow(3) && NumIs(PreviousTense, 3), "18",
            CodesEndWith("03") && WordClass < 3 && PluralFlag > 0 && PreviousTense == 3)) {
    if (RULE("18a", EndsWith(Sr(-2), "t"))) SetCodeR(-2, "05");
  }
  // 19: "ei ole tehnyt": "has not" or "have not" pending.
  if (GATED(CodesEnd("7801") && PendingIs("") && ClassIs(3) && NumIs(Tense, 2), "19",
            CodesEndWith("7801") && PendingWord == "" && WordClass == 3 && Tense == 2)) {
    if (GATED(slots.Misses(-4) || NumIs(PluralSubject, 0), "19a", Tr(-4) == "not" && PluralSubject == 0)) {
      Tr(-4) = "";
      PendingWord = "has not";
    }
    if (GATED(slots.Misses(-4) || NumAbove(PluralSubject, 0), "19b", Tr(-4) == "not" && PluralSubject > 0)) {
      Tr(-4) = "";
      PendingWord = "have not";
    }
  }
  // 20: "ovat menneet": "are" becomes "have".
  if (GATED(CodesEnd("9501") && ClassIs(3) && NumIs(Tense, 2), "20",
            CodesEndWith("9501") && EndsWith(TypedSourceWord, "eet") && WordClass == 3 && Tense == 2)) {
    if (RULE("20a", Tr(-4) == "are")) Tr(-4) = "have";
  }
  // 21: "then" before a date: "since".
  if (GATED(Above(TI, 2), "21", InSharedList(calendar_words_list, Tr(0), CalendarWords) && TI > 2)) {
    if (RULE("21a", Tr(-2) == "then")) Tr(-2) = "since";
  }
  // 22: a genitive after a participle in -ut: the noun before absorbed.
  if (GATED(CodesEnd("0301") && !PendingIs("") && ClassBelow(3), "22",
            CodesEndWith("0301") && PendingWord != "" && WordClass < 3)) {
    if (RULE("22a", InList(Right(Sr(-4), 2), " ut yt ") && TagsFrom(-4, "ppg1"))) {
      if (RULE("22b", !Contains(Tr(-2), " "))) Tr(-2) = "the " + Tr(-2);
      SetCodeR(-2, "88");
    }
  }
  return kGoOn;
}
bool JoinsAndLateRepairs() { return PARLENTO_RUN_BLOCK(JoinsAndLateRepairsBody); }

}  // namespace

bool ParticipleClausesPerfectNegation() { return ClausesAndPerfects() || JoinsAndLateRepairs(); }

}  // namespace parlento::stage14
