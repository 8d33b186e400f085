// Fifth stage, tenth block: a participle clause at the head of the
// sentence, "klo 9" as "9 o clock", past participles, a modal that takes
// the sentence's negation, a verb after a modal, a participle as an
// adjective, a Finnish object pronoun before its verb, a subject pronoun
// repeated in the verb phrase, word fixes ("lisää", "jää", "Se",
// "teille"), a verbal noun before a postposition, a held-back word, and
// two numbers joined by "and" or "or".
#include "rules_fi_en/stage05/stage05.h"

#include "engine/procedures.h"

#define PARLENTO_RULE_GROUP "fi-en.stage05.object-pronouns"

namespace parlento::stage05 {
namespace {

// 15 to 18: glosses of a homograph set right by the source word.
struct GlossFixRow {
  core::RuleSite site;
  const char* gloss;
  const char* source;  // S[SI]
  const char* fixed;
  int word_class;
};
// 17: "Se" glossed "finnish record"; 18: "teille" glossed "for you".
GlossFixRow kGlossFixes[] = {
    {RULE_ROW("17"), "finnish record", "Se", "it", 29},
    {RULE_ROW("18"), "for you", "teille", "to the roads", 9},
};

PARLENTO_BLOCK_TWICE
bool RulesOneToNineBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // 1: "Kaupungin on rakentama talo": a participle clause.
  GATE(ClassBelow(3) && (slots.Misses(0) || (TextIs(ClassHistory, "01950301") && PendingIs(""))))
  if (Below(WordClass, 3) && Holds(ClassHistory == "01950301" && WordClass < 3 && PendingWord == "" && G(0) == 0) &&
      RULE("1", Left(TargetTags, 8) == "g1  ppg1")) {
    BuildParticipleClause(WordDoneFlag);
    GATE(NumAbove(WordDoneFlag, 0))
    if (Holds(WordDoneFlag > 0)) return kLeave;
  }
  // 2: "klo 9": "at 9 o clock,"; with "jälkeen", "after 9 o clock".
  if (Holds(TI > 2 && Val(Tr(0)) > 0 && PendingWord == "" && G(0) == 0 && Len(Tr(0)) < 3) &&
      GATED(SourceMisses(-2) || enfi::SlotIs(-2, "at"), "2", InList(Sr(-2), " klo kello ") && Tr(-2) == "at")) {
    Tr(0) = Tr(0) + " o clock";
    AppendCode("88");
    CommaAfterWord();
    if (Holds(Sr(2) == "j\xE4lkeen")) {
      Tr(0) = "after " + Tr(0);
      SI = SI + 2;
    }
    return kLeave;
  }
  if (Is(WordClass, 3)) {
    // 3: a participle after a word with a pending word.
    if (GATED(slots.Misses(0) || (CodesEnd("01") && ClassIs(3) && PendingIs("")), "3", FoundPosition == 0 && CodesEndWith("01") && WordClass == 3 && Tense == 3 && PendingWord == "" &&
                      G(0) == 0 && PreviousPendingWord != "")) {
      MakePastForm();
      return FinishTagged("03", "pp");
    }
  }
  // 4: "ei" ... "could": "could not", the negation word absorbed.
  if (Holds(TI > 2 && FoundPosition > 0) && RULE("4", InList(Tr(0), " can could would should "))) {
    AbsorbNegationWord();
    Tr(0) = Tr(0) + " not";
    return Finish("95");
  }
  if (Is(WordClass, 3)) {
    // 5: "can be" then a bare verb: its participle.
    GATE(ClassIs(3))
    if (Holds(LookedUpForm == TypedSourceWord && TI > 2 && WordClass == 3) && GATED(enfi::SlotIs(-2, "can be"), "5", Tr(-2) == "can be")) {
      Tense = 2;
      MakePastForm();
      return FinishTagged("03", "pp");
    }
    // 6: "can go" with no negation: ready.
    if (Holds(TI > 2 && HistoryLacksNegation()) &&
        GATED(slots.Misses(-2) || (ClassIs(3) && PendingIs("")), "6", InList(Tr(-2), " can could would should ") && WordClass == 3 && Tense == 0 && PendingWord == "")) {
      return Finish("03");
    }
  }
  // 7: a postposition: a prepositional phrase.
  if (RULE("7", InSharedList(postpositions_list, TypedSourceWord, PostpositionList)) && !IlmanOpensClause()) WordClass = 81;
  if (Is(WordClass, 3)) {
    // 8: "suljettu ovi" with no auxiliary: "closed", an adjective.
    if (GATED(slots.SourceMisses(0) || (ClassIs(3) && NumIs(Tense, 3)), "8", HistoryLacks("95") && WordClass == 3 && Tense == 3 && !CharIn(Right(Sr(0), 1), "uy"))) {
      MakePastForm();
      Tense = 0;
      WordClass = 5;
    }
    // 9: "minua sattuu": the object pronoun behind the verb.
    GATE(ClassIs(3) && PendingIs(""))
    if (Holds(PendingWord == "" && TI > 2 && WordClass == 3) &&
        RULE("9", LCaseIn(Sr(-2), " minua sinua meit\xE4 heit\xE4 h\xE4nt\xE4 sit\xE4 "))) {
      JoinObjectPronounWithBe();
    }
  }
  return kGoOn;
}
bool RulesOneToNine() { return PARLENTO_RUN_BLOCK(RulesOneToNineBody); }

PARLENTO_BLOCK_TWICE
bool RulesTenToSixteenBody() {
  const SlotBounds slots;
  // The first blank of the word (always).
  SearchPosition = FirstBlank(Tr(0));
  // 10: "he" then "he goes": the pronoun once.
  if (Holds(CodesEndWith("29") && SearchPosition > 0) && RULE("10", Left(Tr(0), SearchPosition - 1) == LCase(Tr(-2)))) {
    Tr(-2) = "";
  }
  // 11: a genitive before a postposition phrase: a noun.
  GATE(ClassIs(81) && CodesEnd("05"))
  if (Is(WordClass, 81) && Holds(CodesEndWith("05") && WordClass == 81) && RULE("11", tagR(-2) == "g1")) {
    SetCodeR(-2, "01");
  }
  // 12: "in the house" "been" then a noun: "been" a participle.
  GATE(ClassBelow(3) && (slots.Misses(0) || (PendingIs("") && CodesEnd("0188"))))
  if (Below(WordClass, 3) && Holds(CodesEndWith("0188") && WordClass < 3 && G(0) == 0 && PendingWord == "") &&
      RULE("12", TagsFrom(-4, "pr  ") && Tr(-2) == "been")) {
    SetCodeR(-2, "03");
    SetTagR(-2, "pp");
  }
  // 13: "lisää" in a prepositional phrase: "additional".
  GATE(slots.Misses(0) || slots.SourceMisses(1) || (TextIs(TypedSourceWord, "lis\xE4\xE4") && CodesEnd("01") && slots.WordIs("add")))
  if (Holds(CodesEndWith("01") && Tr(0) == "add" && TypedSourceWord == "lis\xE4\xE4" && Sr(1) == " ") &&
      RULE("13", tagR(-2) == "pr")) {
    Tr(0) = "additional";
    WordClass = 5;
    PluralFlag = 0;
  }
  // 14: "koti- and" then a noun: one slot.
  GATE(ClassBelow(3) && (slots.Misses(0) || CodesEnd("01")))
  if (Below(WordClass, 3) && Holds(SourceIndex > 3 && CodesEndWith("01") && WordClass < 3 && G(0) == 0) &&
      GATED(Misses(-2) || enfi::SourceSlotIs(-3, "- "), "14", EndsWith(Tr(-2), " and") && Sr(-3) == "- ")) {
    MergeIntoPrevious();
    DropCodes();
  }
  // 15: "jää" after a noun: "is leaving".
  if (GATED(slots.Misses(0) || (TextIs(LookedUpForm, "j\xE4\xE4") && CodesEnd("01") && slots.WordIs("ice")), "15", CodesEndWith("01") && Tr(0) == "ice" && LookedUpForm == "j\xE4\xE4")) {
    Tr(0) = "is leaving";
    WordClass = 8;
  }
  // 16: "jää" after a noun or name: "remain".
  if (GATED(slots.SourceMisses(0) || (slots.WordIs("ice") && (slots.Misses(0) || NumBelow(PreviousWordClass, 3))), "16", Tr(0) == "ice" && Sr(0) == "j\xE4\xE4" && PreviousWordClass < 3)) {
    Tr(0) = "remain";
    WordClass = 3;
    PluralFlag = 1;
  }
  // 17, 18: "Se", "teille".
  for (GlossFixRow& row : kGlossFixes) {
    if (core::FireGated(row.site, slots.SourceMisses(0) || slots.WordIs(row.gloss), [&]() -> Tri { return Tr(0) == row.gloss && Sr(0) == row.source; })) {
      Tr(0) = row.fixed;
      WordClass = row.word_class;
    }
  }
  return kGoOn;
}
bool RulesTenToSixteen() { return PARLENTO_RUN_BLOCK(RulesTenToSixteenBody); }

PARLENTO_BLOCK_TWICE
bool RulesNineteenToTwentyThreeBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;

  // 19: "talon rakentamisen jälkeen": "building the house".
  GATE(ClassBelow(3) && (slots.Misses(0) || slots.SourceMisses(0) || (CodesEnd("01") && slots.WordEnds("ing"))))
  if (Below(WordClass, 3) &&
      Holds(CodesEndWith("01") && WordClass < 3 && EndsWith(Tr(0), "ing") && EndsWith(Sr(0), "misen")) &&
      RULE("19", tagR(-2) == "g1" && InSharedList(postpositions_list, Sr(2), PostpositionList))) {
    Tr(-2) = Tr(0) + " the " + Tr(-2);
    TI = TI - 2;
    return kLeave;
  }
  // 20: "20-vuotias": an adjective.
  if (GATED(slots.SourceMisses(0) || slots.WordEnds("year-old"), "20", EndsWith(Tr(0), "year-old") && EndsWith(Sr(0), "vuotias"))) WordClass = 5;
  // 21: the held-back word after the previous noun.
  if (GATED(ClassAbove(2) && TextIsNot(DeferredWord, "") && CodesEnd("01"), "21", CodesEndWith("01") && WordClass > 2 && DeferredWord != "")) {
    Tr(-2) = Tr(-2) + " " + DeferredWord;
    DeferredVerb = "";
    DeferredWord = "";
  }
  // 22: a genitive after a prepositional noun.
  GATE(ClassBelow(3) && (slots.Misses(0) || CodesEnd("01")))
  if (Below(WordClass, 3) && Holds(CodesEndWith("01") && WordClass < 3 && G(0) > 0) && RULE("22", tagR(-2) == "pr")) {
    return CapitaliseFinishTagged("01", "g1");
  }
  // 23: "3 or" then "4": "3 or 4" in one slot.
  if (Holds(CodesEndWith("0588") && Val(Tr(0)) > 0 && PendingWord == "" && G(0) == 0) &&
      RULE("23", tagR(-4) == "Nu" && InList(Tr(-2), " and or "))) {
    Tr(-4) = Tr(-4) + " " + Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0);
    TI = TI - 4;
    DropCodes();
    return kLeave;
  }
  return kGoOn;
}
bool RulesNineteenToTwentyThree() { return PARLENTO_RUN_BLOCK(RulesNineteenToTwentyThreeBody); }

}  // namespace

bool ClausesModalsObjectPronouns() {
  if (RulesOneToNine()) return kLeave;
  if (RulesTenToSixteen()) return kLeave;
  return RulesNineteenToTwentyThree();
}

}  // namespace parlento::stage05
