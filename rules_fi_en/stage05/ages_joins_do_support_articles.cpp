// Fifth stage, fourth block: "about" with an age in "year-olds", two
// prepositional phrases with one preposition joined, "between" phrases,
// "resignation", a participle after "be" and a progressive after "this",
// a negated verb built with "do", "there is no", articles after a verb,
// after "to be ...ing" and after "that", "but", "if", "tahtoa" as "wish",
// a word joined into the phrase of its pending preposition, and "näin" as
// "i saw".
#include "rules_fi_en/stage05/stage05.h"

#include "engine/procedures.h"
#include "rules_fi_en/partitive_amount.h"

#define PARLENTO_RULE_GROUP "fi-en.stage05.do-support"

namespace parlento::stage05 {
namespace {

// 20: what a second "to be" phrase loses before it joins the first, in
// this order.
constexpr const char* kToBeLeads[] = {"to be a ", "to be an ", "to be the ", "to be "};

PARLENTO_BLOCK_TWICE
bool RulesOneToTenBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;

  // 1: "noin 20-vuotiaat": "about 20-year-olds" in one slot.
  if (Holds(TI > 2 && Contains(Tr(0), "year-olds")) && RULE("1", IsQuantityWord(Tr(-2)))) JoinAfterQuantityWord();
  // 2, 3: the first blank of the word, and where the negation stands.
  STEP("2");
  BlankPosition = FirstBlank(Tr(0));
  STEP("3");
  FoundPosition = FirstNegationCode();
  // 4: "in the house" then "in the garden": one phrase.
  if (Is(WordClass, 9) && Holds(CodesEndWith("01") && WordClass == 9 && BlankPosition > 0) &&
      RULE("4", tagR(-2) == "pr" && Left(Tr(-2), BlankPosition) == Left(Tr(0), BlankPosition))) {
    StripArticleAndToBe();
    MergeIntoPrevious();
    return kLeave;
  }
  if (Below(WordClass, 3)) {
    // 5: "between the houses" then "ero": "difference between the houses".
    GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("01")))
    if (Holds(CodesEndWith("01") && WordClass < 3 && PendingWord == "" && G(0) == 0) &&
        RULE("5", BeginsWith(Tr(-2), "between "))) {
      ApplySourceCapitalisation();
      Tr(-2) = Tr(0) + JoiningBlank(Tr(-1)) + Tr(-2);
      TI = TI - 2;
      SetTagR(0, "  ");
      return kLeave;
    }
  }
  // 6: "eron" after a capitalised word: "resignation".
  GATE(slots.Misses(0) || (CodesEnd("01") && (slots.WordHolds(" ") || slots.WordIn({"difference", "separation"}))))
  if (Holds(CodesEndWith("01") && InList(Tr(0), " difference separation ")) && RULE("6", BeginsWithCapital(Sr(-2)))) {
    Tr(0) = "resignation";
  }
  // 7: "talon ja auton välistä": "between the house and the car".
  GATE(slots.Misses(0) || slots.SourceMisses(0) || (CodesEnd("01") && slots.WordIs("between")))
  if (Holds(CodesEndWith("01") && InList(Sr(0), " v\xE4li\xE4 v\xE4list\xE4 ") && Tr(0) == "between") &&
      RULE("7", Contains(Tr(-2), " and "))) {
    Tr(-2) = "between " + Tr(-2);
    TI = TI - 2;
    return kLeave;
  }
  if (Is(WordClass, 3)) {
    // 8: "to be" then a bare verb: its participle.
    GATE(ClassIs(3))
    if (Holds(TI > 2 && WordClass == 3 && LookedUpForm == TypedSourceWord) && RULE("8", EndsWith(Tr(-2), " be"))) {
      Tense = 2;
      MakePastForm();
      return FinishTagged("03", "pp");
    }
    // 9: "this" then a bare verb: "is ...ing".
    if (Holds(FoundPosition == 0 && TI > 2 && WordClass == 3 && LookedUpForm == TypedSourceWord) &&
        RULE("9", EqualsIgnoringCase(Tr(-2), "this"))) {
      IngFormFlag = 1;
      MakeIngForm();
      Tr(0) = "is " + Tr(0);
      return FinishTagged("03", "pp");
    }
    // 10: a verb after the negation word: "do not", "does not", "did not".
    if (GATED(ClassIs(3), "10", FoundPosition > 0 && WordClass == 3)) {
      BuildNegationWithDo(WordDoneFlag);
      GATE(NumAbove(WordDoneFlag, 0))
      if (Holds(WordDoneFlag > 0)) return kLeave;
    }
  }
  return kGoOn;
}
bool RulesOneToTen() { return PARLENTO_RUN_BLOCK(RulesOneToTenBody); }

PARLENTO_BLOCK_TWICE
bool RulesElevenToTwentyOneBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;

  // 11: a noun, then "is not" and a full stop: "there is no, ...".
  GATE(slots.Misses(0) || slots.SourceMisses(1) || (CodesEnd("01") && slots.WordIs("is not")))
  if (Holds(CodesEndWith("01") && Tr(0) == "is not" && Sr(1) != " ") && RULE("11", tagR(-2) == "  ")) {
    Tr(-2) = "there is no, " + Tr(-2);
    TI = TI - 2;
    return kLeave;
  }
  if (Below(WordClass, 3)) {
    // 12: "Helsingin kaupungin": the capitalised genitive absorbed.
    GATE(slots.Misses(0) || slots.SourceMisses(0) || (ClassBelow(3) && CodesEnd("01")))
    if (Holds(CodesEndWith("01") && WordClass < 3 && G(0) > 0 && BeginsWithSmall(Sr(0))) &&
        RULE("12", tagR(-2) == "g1" && BeginsWithCapital(Tr(-2)))) {
      SetCodeR(-2, "88");
    }
    // 13: "to be reading" then a genitive: its article.
    GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("0388")))
    if (Holds(CodesEndWith("0388") && WordClass < 3 && G(0) > 0) &&
        RULE("13", PluralFlag == 0 && BeginsWith(Tr(-2), "to be ") && EndsWith(Tr(-2), "ing"))) {
      ChooseArticleForSlot(TargetIndex, ArticleText);
      Tr(0) = ArticleText + " " + Tr(0);
      return Finish("88");
    }
  }
  // 14: "se kolme": "the three".
  GATE(slots.Misses(0) || (PendingIs("") && CodesEnd("29")))
  if (Holds(CodesEndWith("29") && InSharedList(number_words_list, Tr(0), NumberWords) && PendingWord == "" && G(0) == 0) &&
      GATED(enfi::SlotIs(-2, "it"), "14", Tr(-2) == "it")) {
    Tr(-2) = "the";
    SetCodeR(-2, "88");
  }
  // 15: "kansan tahtoa": "will" is the noun "wish".
  GATE(ClassIs(3) && TextIs(TypedSourceWord, "tahtoa"))
  if (Is(WordClass, 3) && Holds(TI > 2 && WordClass == 3 && TypedSourceWord == "tahtoa") &&
      RULE("15", tagR(-2) == "g1")) {
    Tr(0) = "wish";
    WordClass = 1;
  }
  if (Below(WordClass, 3)) {
    // 16: "in the box" then a word with "in": one phrase.
    GATE(ClassBelow(3) && !PendingIs(""))
    if (Holds(TI > 2 && !CodesEndWith("01") && WordClass < 3 && PendingWord != "")) {
      WorkCount = Len(PendingWord) + 1;
      if (RULE("16", Left(Tr(-2), WorkCount) == PendingWord + " ")) {
        ApplySourceCapitalisation();
        MergeIntoPrevious();
        SetCodeR(0, "01");
        return kLeave;
      }
    }
    // 17: a noun after a verb: "the".
    GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("03")))
    if (Holds(CodesEndWith("03") && !CodesEndWith("0103") && WordClass < 3 && G(0) == 0 && PendingWord == "") &&
        RULE("17", tagR(-2) != "pp")) {
      ApplySourceCapitalisation();
      // 17a: a partitive of an amount takes none, a word after it or not:
      //      "Istutin tomaatteja kasvihuoneeseen." gives "I planted tomatoes
      //      in the greenhouse" (was "the tomatoes").
      if (RULE("17a", Tri(fi_en::PartitiveAmountHere()))) return Finish("01");
      Tr(0) = "the " + Tr(0);
      return Finish("01");
    }
    // 18: a participle that a noun follows: absorbed.
    if (GATED(slots.Misses(-2) || (ClassBelow(3) && PendingIs("") && CodesEnd("03")), "18", CodesEndWith("03") && !CodesEndWith("0103") && WordClass < 3 && tagR(-2) == "pp" &&
                       PendingWord == "")) {
      SetCodeR(-2, "88");
    }
    // 19: "that" then a noun: "that the". (Not the demonstrative: "Tuo
    // tuoli ei ole hyvä." is "That chair is not good".)
    GATE(slots.Misses(0) || slots.SourceMisses(0) || (ClassBelow(3) && PendingIs("")))
    if (Holds(TI > 2 && WordClass < 3 && G(0) == 0 && PendingWord == "" && BeginsWithSmall(Sr(0))) &&
        RULE("19", InList(Tr(-2), " that but if ") && Tri(!ThatOfTuoBefore()))) {
      Tr(-2) = Tr(-2) + " the";
    }
  }
  // 20: "to be big" then "to be a house": "to be big house".
  GATE(slots.Misses(0) || slots.WordBegins("to be "))
  if (Holds(TI > 2 && BeginsWith(Tr(0), "to be ")) && RULE("20", BeginsWith(Tr(-2), "to be "))) {
    for (const char* lead : kToBeLeads) Tr(0) = Replace(Tr(0), lead, "");
    MergeIntoPrevious();
    return kLeave;
  }
  // 21: "näin" before a genitive: "i saw".
  GATE(slots.Misses(0) || ClassBelow(3))
  if (Below(WordClass, 3) && Holds(TI > 2 && WordClass < 3 && G(0) > 0) &&
      RULE("21", EqualsIgnoringCase(Tr(-2), "such") && EqualsIgnoringCase(Sr(-2), "n\xE4in"))) {
    Tr(-2) = "i saw";
  }
  return kGoOn;
}
bool RulesElevenToTwentyOne() { return PARLENTO_RUN_BLOCK(RulesElevenToTwentyOneBody); }

}  // namespace

bool AgesJoinsDoSupportArticles() {
  if (RulesOneToTen()) return kLeave;
  return RulesElevenToTwentyOne();
}

}  // namespace parlento::stage05
