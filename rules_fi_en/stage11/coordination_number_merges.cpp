// Eleventh stage, ninth block: two nouns taking one preposition from
// different endings, pending prepositions that extend the one before,
// genitives absorbed or merged, an adjective and noun moved before a
// prepositional noun, numbers merged with their noun, "is"/"are" before a
// perfect, "tapaa" after a number ("kolmella tapaa": "in three ways"),
// nouns coordinated with "ja", "tai" or "vai" ("kissa ja koira": "cat and
// dog"), and genitive nouns finished.
#include "rules_fi_en/stage11/stage11.h"

#include "engine/procedures.h"

#define PARLENTO_RULE_GROUP "fi-en.stage11.coordination"

namespace parlento::stage11 {

namespace {

// 13: "is" and "are" four slots back before a perfect verb.
WordPairRow kPerfectFourBack[] = {
    {RULE_ROW("13"), "is", "has"},
    {RULE_ROW("13"), "are", "have"},
};

}  // namespace

PARLENTO_BLOCK_TWICE
bool CoordinationNumberMergesBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;

  GATE(ClassBelow(3) && CodesEnd("01") && !PendingIs("")) {
    // 1: "talossa kylässä": one preposition from two different endings;
    // the first noun is absorbed.
    if (GATED(ClassBelow(3) && !PendingIs("") && TextIsNot(LastPendingNounEnding, "xxx") && CodesEnd("01"), "1", CodesEndWith("01") && PendingWord != "" && LastPendingNounEnding != "xxx" &&
                      PreviousPendingWord == PendingWord && WordClass < 3)) {
      Text ending;
      ending = Right(Sr(0), 3);
      if (RULE("1a", Left(ending, 2) != Left(LastPendingNounEnding, 2))) {
        SetCodeR(-2, "88");
        PreviousPendingWord = "xxx";
      }
    }
    // 2: "in" then "in front of": both nouns under the longer preposition.
    GATE(ClassBelow(3) && !PendingIs("") && TextIsNot(PreviousPendingWord, "") && CodesEnd("01"))
    if (Holds(CodesEndWith("01") && PendingWord != "" && PreviousPendingWord != "" && WordClass < 3) &&
        RULE("2", Left(PendingWord, Len(PreviousPendingWord)) == PreviousPendingWord)) {
      Text w;
      w = PendingWord;
      ApplySourceCapitalisation();
      TI = TI - 2;
      WordClass = 9;
      StripArticleAndToBe();
      Tr(0) = w + " " + Tr(0) + " " + Tr(2);
      return kLeave;
    }
  }
  // 3: "has ..." after a noun with a singular subject.
  if (GATED(ClassIs(8) && CodesEnd("01") && slots.WordBegins("has "), "3",
            CodesEndWith("01") && Left(Tr(0), 4) == "has " && WordClass == 8 && PluralSubject == 0)) {
    return AppendAndLeave("88");
  }
  // 4: a genitive after a simple past is no genitive.
  GATE(ClassBelow(3) && CodesEnd("0301") && !PendingIs(""))
  GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("0301"))
  if (Holds(CodesEndWith("0301") && PendingWord != "" && WordClass < 3) && RULE("4", TagsFrom(-4, "ptg1"))) {
    SetTagR(-2, "  ");
    G(-2) = 0;
    SetCodeR(-2, "88");
  }
  // 5: "after ..." goes in front of the noun before it, with a comma.
  GATE(ClassIs(81) && CodesEnd("01") && slots.WordBegins("after "))
  if (GATED(slots.Misses(0) || (ClassIs(81) && TextIsNot(PreviousPendingWord, "") && CodesEnd("01") && slots.WordBegins("after ")), "5", CodesEndWith("01") && Left(Tr(0), 6) == "after " && PreviousPendingWord != "" && WordClass == 81)) {
    Tr(-2) = Tr(0) + ", " + Tr(-2);
    TI = TI - 2;
    SetTagR(0, "  ");
    SetCodeR(0, "88");
    return kLeave;
  }
  GATE(ClassBelow(3)) {
    // 6: a genitive after an adjective's genitive: one slot.
    GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("01")))
    if (Holds(CodesEndWith("01") && WordClass < 3 && G(0) > 0) && RULE("6", tagR(-2) == "g1" && PreviousWordClass == 5)) {
      JoinBackDroppingCode();
    }
    // 7: a genitive adjective and a noun with a preposition: one slot.
    GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("05"))
    if (Holds(CodesEndWith("05") && PendingWord != "" && WordClass < 3) && RULE("7", tagR(-2) == "g1")) {
      JoinBackDroppingCode();
      SetTagR(0, "  ");
    }
    // 8: a participle opening the sentence before a genitive: absorbed.
    GATE(slots.Misses(0) || (ClassBelow(3) && TextIs(ClassHistory, "0103")))
    if (Holds(ClassHistory == "0103" && WordClass < 3 && G(0) > 0) && RULE("8", tagR(-2) == "pp")) SetCodeR(-2, "88");
    // 9: an adjective and noun move in front of the prepositional noun.
    GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("0105")))
    if (Holds(CodesEndWith("0105") && WordClass < 3 && G(0) == 0 && PendingWord == "") &&
        RULE("9", TagsFrom(-4, "pr  "))) {
      ApplySourceCapitalisation();
      Tr(-4) = Tr(-2) + Tr(-1) + Tr(0) + " " + Tr(-4);
      TI = TI - 4;
      DropCodes();
      return kLeave;
    }
  }
  // 10: a prepositional phrase before a number after a genitive.
  GATE(ClassIs(81) && CodesEnd("0105"))
  GATE(ClassIs(81) && CodesEnd("0105"))
  if (Holds(CodesEndWith("0105") && WordClass == 81) && RULE("10", Val(Tr(-2)) > 0 && TagsFrom(-4, "g1  "))) {
    Tr(-4) = Tr(0) + ", " + Tr(-4);
    TI = TI - 2;
    SetCodeR(0, "88");
    return kLeave;
  }
  // 11: "3 talo": the number and the noun in one slot, plural.
  GATE(ClassBelow(3) && CodesEnd("05") && PendingIs(""))
  GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("05")))
  if (Holds(CodesEndWith("05") && PendingWord == "" && WordClass < 3 && G(0) == 0) && RULE("11", tagR(-2) == "Nu")) {
    PluralFlag = 1;
    Tr(-2) = Tr(-2) + Tr(-1) + Tr(0);
    DropCodes();
    TI = TI - 2;
    SetTagR(0, "  ");
  }
  // 12: an uninflected verb after a noun with a plural subject.
  if (GATED(ClassIs(3) && CodesEnd("01") && NumIs(Tense, 0) && DeferredWord.str().empty(), "12",
            DeferredWord == "" && CodesEndWith("01") && LookedUpForm == Sr(0) && Tense == 0 && WordClass == 3 &&
                PluralSubject > 0)) {
    return AppendAndLeave("03");
  }
  // 13: "is" or "are" four slots back before a perfect verb.
  GATE(ClassIs(3) && NumIs(Tense, 2) && PendingIs(""))
  GATE(ClassIs(3) && NumIs(Tense, 2) && PendingIs(""))
  if (Holds(PendingWord == "" && TI > 4 && WordClass == 3 && Tense == 2)) {
    for (WordPairRow& r : kPerfectFourBack) {
      if (core::Fire(r.site, Tr(-4) == r.word)) Tr(-4) = r.becomes;
    }
  }
  // 14: "kolmella tapaa": "tapaa" after a number is "ways", not "meet". At
  // the first word there is no number before it: the rule waits for one.
  GATE(slots.WordIs("meet") && TypedSourceWord.str() == "tapaa")
  GATE(slots.Misses(0) || (TextIs(TypedSourceWord, "tapaa") && slots.WordIs("meet")))
  if (Holds(Tr(0) == "meet" && TypedSourceWord == "tapaa" && TI > 2) && RULE("14", tagR(-2) == "Nu")) {
    Tr(0) = "way";
    WordClass = 1;
    PluralFlag = 1;
  }
  // 15: "kissa ja koira": "cat and dog" in one slot.
  GATE(ClassBelow(3) && PendingIs(""))
  if (GATED(slots.SourceMisses(2) || (ClassBelow(3) && PendingIs("")), "15", InList(Sr(2), " ja tai vai ") && PendingWord == "" && WordClass < 3)) {
    ApplySourceCapitalisation();
    if (Holds(G(0) > 0)) SetTagR(0, "g1");
    JoinCoordinatedPair();
    if (Holds(!Contains(Tr(0), " and ") && !Contains(Tr(0), " or "))) return kLeave;
  }
  // 16: a verb after "must not".
  GATE(ClassIs(3) && PendingIs("") && NumIs(Tense, 0) && NumIs(PluralFlag, 0))
  GATE(ClassIs(3) && NumIs(Tense, 0) && NumIs(PluralFlag, 0) && PendingIs(""))
  if (Holds(PendingWord == "" && TI > 2 && WordClass == 3 && Tense == 0 && PluralFlag == 0) &&
      RULE("16", LowerIs(Tr(-2), "must not"))) {
    return AppendAndLeave("03");
  }
  // 17: a genitive noun after a noun that is not a genitive.
  GATE(ClassBelow(3) && CodesEnd("01"))
  GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("01")))
  if (Holds(CodesEndWith("01") && WordClass < 3 && G(0) > 0) && RULE("17", tagR(-2) != "g1")) {
    ApplySourceCapitalisation();
    SetTagR(0, "g1");
    return AppendAndLeave("01");
  }
  // 18: "palanut": "burnt", a participle.
  if (GATED(slots.WordIs("burnt"), "18", Tr(0) == "burnt" && TypedSourceWord == "palanut")) return FinishTagged("03", "pp");
  // 19: "did there stay": "did", with "stay" waiting.
  if (GATED(slots.WordIs("did there stay"), "19", Tr(0) == "did there stay")) {
    Tr(0) = "did";
    DeferredWord = "stay";
    WordClass = 8;
    return FinishTagged("88", "??");
  }
  // 20: a verb phrase after a noun takes the -s form.
  if (GATED(ClassIs(3) && CodesEnd("01") && PendingIs("") && NumIs(PluralFlag, 0) && NumIs(Tense, 0), "20",
            Contains(Tr(0), " ") && CodesEndWith("01") && PendingWord == "" && WordClass == 3 && PluralFlag == 0 &&
                Tense == 0)) {
    PluralFlag = 1;
  }
  // 21: a genitive adjective.
  if (GATED(ClassIs(5), "21", WordClass == 5 && G(0) > 0)) return FinishTagged("01", "g1");
  // 22: a verb after an absorbed word, in its -s form.
  if (GATED(ClassIs(3) && CodesEnd("88") && NumIs(PluralFlag, 1) && PendingIs(""), "22",
            CodesEndWith("88") && WordClass == 3 && PluralFlag == 1 && PendingWord == "")) {
    MakeSForm();
    return AppendAndLeave("03");
  }
  // 23: a noun after a negation.
  if (GATED(ClassBelow(3) && CodesEnd("78") && PendingIs(""), "23",
            CodesEndWith("78") && PendingWord == "" && WordClass < 3 && G(0) == 0)) {
    return CapitaliseAndFinish("01");
  }
  // 24: a genitive noun after a "by" participle.
  GATE(ClassBelow(3) && CodesEnd("0103"))
  GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("0103")))
  if (Holds(CodesEndWith("0103") && WordClass < 3 && G(0) > 0) && RULE("24", Right(Tr(-2), 3) == " by")) {
    ApplySourceCapitalisation();
    return FinishTagged("01", "g1");
  }
  // 25: "hänen uudessa talossaan": the possessive before the adjective and noun.
  if (GATED(ClassBelow(3) && CodesEnd("05") && PreviousPendingWord.str().empty(), "25",
            CodesEndWith("05") && PendingWord == SubjectPossessive && PreviousPendingWord == "" && WordClass < 3)) {
    GATE(NumAbove(PluralFlag, 0))
    if (Holds(PluralFlag > 0)) MakeSForm();
    Tr(-2) = PendingWord + " " + Tr(-2) + Tr(-1) + Tr(0);
    TI = TI - 2;
    DropCodes();
    PendingWord = "";
    WordClass = 8;
    return kLeave;
  }
  // 26: two genitives in a row: one slot.
  GATE(ClassBelow(3) && CodesEnd("0101"))
  GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("0101")))
  if (Holds(CodesEndWith("0101") && WordClass < 3 && G(0) > 0) && RULE("26", G(-2) > 0)) {
    ApplySourceCapitalisation();
    JoinBack();
    return kLeave;
  }
  // 27: a noun with a pending word is no genitive.
  if (GATED(ClassBelow(3) && !PendingIs(""), "27", PendingWord != "" && WordClass < 3)) G(0) = 0;
  return kGoOn;
}
bool CoordinationNumberMerges() { return PARLENTO_RUN_BLOCK(CoordinationNumberMergesBody); }

}  // namespace parlento::stage11
