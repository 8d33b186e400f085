// Fifth stage, eighth block: a possessive joined to its noun, a genitive
// turned into an "of the" phrase behind its head noun, coordinated
// genitives, participle clauses and prepositional words handed to their
// builders, participles in -vat/-vät kept as modifiers, present verbs
// finished (the -s form after he, she, it; "is ...ing" for -massa), and
// capitalised words before a postposition.
#include "rules_fi_en/stage05/stage05.h"

#include "engine/procedures.h"

#define PARLENTO_RULE_GROUP "fi-en.stage05.possessive-merges"

namespace parlento::stage05 {
namespace {

PARLENTO_BLOCK_TWICE
bool RulesOneToEightBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;

  if (Below(WordClass, 3)) {
    // 1: "hänen" then "talonsa": "his house".
    if (GATED(ClassBelow(3) && CodesEnd("98"), "1", CodesEndWith("98") && WordClass < 3 && PendingWord == SubjectPossessive)) {
      ApplySourceCapitalisation();
      MergeIntoPrevious();
      SetCodeR(0, "01");
      return kLeave;
    }
  }
  // 2: a participle clause after a genitive.
  GATE(ClassIs(81) && CodesEnd("010301"))
  if (Is(WordClass, 81) && Holds(CodesEndWith("010301") && WordClass == 81) && RULE("2", tagR(-2) == "g1")) {
    BuildParticipleClause(WordDoneFlag);
    GATE(NumAbove(WordDoneFlag, 0))
    if (Holds(WordDoneFlag > 0)) return kLeave;
  }
  if (Below(WordClass, 3)) {
    // 3: "is", a genitive, a modifier and a noun: "is big house of the city".
    GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("030105")))
    if (Holds(CodesEndWith("030105") && WordClass < 3 && PendingWord == "" && G(0) == 0) &&
        RULE("3", TagsFrom(-6, "  g1  ") && BeginsWith(Tr(-6), "is "))) {
      ApplySourceCapitalisation();
      Tr(-4) = Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0) + " of the " + Tr(-4);
      TI = TI - 4;
      DropCodes();
      SetCodeR(0, "88");
      return kLeave;
    }
    // 4: "kaupungin" then "keskusta": "centre of the city".
    GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("8801")))
    if (Holds(CodesEndWith("8801") && WordClass < 3 && PendingWord == "" && G(0) == 0) && RULE("4", tagR(-2) == "g1")) {
      ApplySourceCapitalisation();
      Tr(-2) = Tr(0) + " of the " + Tr(-2);
      TI = TI - 2;
      SetCodeR(0, "88");
      SetTagR(0, "  ");
      return kLeave;
    }
    // 5: "koti- ja ulkomaiden": one genitive slot.
    GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("0188")))
    if (Holds(CodesEndWith("0188") && WordClass < 3 && G(0) > 0) && GATED(SourceMisses(-3) || enfi::SlotIs(-2, "and"), "5", Sr(-3) == "- " && Tr(-2) == "and")) {
      ApplySourceCapitalisation();
      Tr(-4) = Tr(-4) + " and " + Tr(0);
      TI = TI - 4;
      DropCodes();
      SetTagR(0, "g1");
      return kLeave;
    }
  }
  // 6: the first blank of the word.
  STEP("6");
  SearchPosition = FirstBlank(Tr(0));
  // 7: "in the house": to the prepositional-noun finisher.
  if (Is(WordClass, 9) && Holds(CodesEndWith("88") && WordClass == 9 && SearchPosition > 0) &&
      RULE("7", BeginsWith(Tr(0), "with ") || Contains(PrepositionList, " " + Left(Tr(0), SearchPosition)))) {
    FinishPrepositionalNoun(WordDoneFlag);
    GATE(NumAbove(WordDoneFlag, 0))
    if (Holds(WordDoneFlag > 0)) return kLeave;
  }
  // 8: "Nokian" then a noun: one slot.
  GATE(ClassBelow(3) && CodesEnd("88"))
  if (Below(WordClass, 3) && Holds(CodesEndWith("88") && WordClass < 3) &&
      RULE("8", tagR(-2) == "g1" && !Contains(Tr(-2), " ") && BeginsWithCapital(Tr(-2)))) {
    ApplySourceCapitalisation();
    MergeIntoPrevious();
    SetCodeR(0, "01");
    if (PendingWord != "") {
      Tr(0) = PendingWord + " the " + Tr(0);
      SetTagR(0, "pr");
    }
    return kLeave;
  }
  return kGoOn;
}
bool RulesOneToEight() { return PARLENTO_RUN_BLOCK(RulesOneToEightBody); }

PARLENTO_BLOCK_TWICE
bool RulesNineToFifteenBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;

  // 9: "kasvavat" glossed "growing": a modifier.
  if (Is(WordClass, 5) && GATED(ClassIs(5) && (slots.Misses(0) || (CodesEnd("01") && slots.WordEnds("ing"))), "9", CodesEndWith("01") && WordClass == 5 &&
                                        EndsInOneOf(TypedSourceWord, " vat v\xE4t ", 3) && EndsWith(Tr(0), "ing"))) {
    return Finish("05");
  }
  // 10: "talon edessä" after a verb: the genitive before the postposition.
  GATE(slots.Misses(0) || slots.SourceMisses(2) || CodesEnd("0301"))
  if (Holds(CodesEndWith("0301") && G(0) > 0 && InSharedList(postpositions_list, Sr(2), PostpositionList)) && RULE("10", tagR(-2) == "g1")) {
    return CapitaliseFinishTagged("01", "g1");
  }
  if (Is(WordClass, 3)) {
    // 11: a bare verb after a modifier.
    if (GATED(ClassIs(3) && NumIs(Tense, 0) && TextIs(DeferredVerb, "") && TextIs(DeferredWord, "") && PendingIs("") && CodesEnd("05"), "11", CodesEndWith("05") && WordClass == 3 && LookedUpForm == TypedSourceWord && DeferredVerb == "" &&
                       DeferredWord == "" && Tense == 0 && PendingWord == "")) {
      return Finish("03");
    }
    // 12: "hän tulee": "he comes".
    GATE(slots.SourceMisses(0) || (ClassIs(3) && NumIs(Tense, 0) && PendingIs("") && TextIs(DeferredVerb, "") && TextIs(DeferredWord, "") && CodesEnd("29")))
    if (Holds(CodesEndWith("29") && WordClass == 3 && Tense == 0 && PendingWord == "" && LookedUpForm == Sr(0) &&
              DeferredVerb == "" && DeferredWord == "") &&
        RULE("12", InList(Tr(-2), " he she it "))) {
      PluralFlag = 1;
      MakeSForm();
      return Finish("03");
    }
    // 13: "talo on rakentamassa": "is building".
    if (GATED(ClassIs(3) && NumIs(IngFormFlag, 1) && CodesEnd("01"), "13", CodesEndWith("01") && WordClass == 3 && IngFormFlag == 1 &&
                       EndsInOneOf(TypedSourceWord, " massa m\xE4ss\xE4 ", 5))) {
      JoinText = PluralSubject > 0 ? Text("are ") : Text("is ");
      MakeIngForm();
      Tr(0) = JoinText + Tr(0);
      return Finish("88");
    }
  }
  if (Below(WordClass, 3)) {
    // 14: a capitalised word before a postposition: the word before absorbed.
    GATE(slots.SourceMisses(1) || (ClassBelow(3) && TextIs(PreviousPendingWord, "") && PendingIs("") && CodesEnd("01")))
    if (Holds(TI > 3 && PreviousPendingWord == "" && Sr(1) == " " && CodesEndWith("01") && PendingWord == "" &&
              WordClass < 3) &&
        RULE("14", BeginsWithCapital(CasedSourceWord) && InSharedList(postpositions_list, Sr(2), PostpositionList))) {
      SetCodeR(-2, "88");
    }
    // 15: "Matin ja Liisan luona": the preposition over the pair.
    GATE(slots.SourceMisses(0) || slots.SourceMisses(2) || (ClassBelow(3) && !PendingIs("") && CodesEnd("01")))
    if (Holds(TI > 3 && CodesEndWith("01") && PendingWord != "" && WordClass < 3 && BeginsWithCapital(Sr(0)) &&
              InSharedList(postpositions_list, Sr(2), PostpositionList)) &&
        RULE("15", EndsWith(Tr(-2), " and"))) {
      ApplySourceCapitalisation();
      Tr(-2) = PendingWord + " " + Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0);
      DropCodes();
      AppendCode("88");
      TI = TI - 2;
      return kLeave;
    }
  }
  return kGoOn;
}
bool RulesNineToFifteen() { return PARLENTO_RUN_BLOCK(RulesNineToFifteenBody); }

}  // namespace

bool PossessiveMergesPresentVerbs() {
  if (RulesOneToEight()) return kLeave;
  return RulesNineToFifteen();
}

}  // namespace parlento::stage05
