// Eighth stage, closing block: numerals (a genitive numeral, a negative
// number, "about" with a number word, a numeral joined with its plural
// noun), "and not" split, the first phrase of a sentence lowered, names
// assembled, "of the" genitive phrases ("Matin uusi talo": "new house of
// the Matti"), quantity nouns with "of", compounds of two untagged nouns,
// "take ... together" as "clash", and the last verb forms. A word no rule
// finished goes on to the ninth stage.
#include "rules_fi_en/stage08/stage08.h"
#include "rules_fi_en/held_negation.h"

#include "engine/procedures.h"

#define PARLENTO_RULE_GROUP "fi-en.stage08.numerals"

namespace parlento::stage08 {
namespace {

PARLENTO_BLOCK_TWICE
bool RulesOneToFourteenBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;

  // 1: "viiden talon" -- a numeral in the genitive before a genitive noun:
  // tagged "g1", the noun plural.
  GATE(ClassBelow(3) && (slots.Misses(0) || CodesEnd("05")))
  if (Below(WordClass, 3) && Holds(CodesEndWith("05") && WordClass < 3 && G(0) > 0) &&
      RULE("1", tagR(-2) == "Nu" && Right(Sr(-2), 1) == "n")) {
    SetTagR(-2, "g1");
    PluralFlag = 1;
  }
  // 2: "and not" in two slots: "and" (88) and "not" (78).
  if (GATED(slots.WordIs("and not"), "2", Tr(0) == "and not")) {
    Tr(0) = "and";
    SplitOff("not");
    return AppendAndLeave("8878");
  }
  // 3: "oikeudet" glossed "rights": a plural noun "right".
  if (GATED(slots.WordIs("rights"), "3", Tr(0) == "rights")) {
    Tr(0) = "right";
    WordClass = 1;
    PluralFlag = 1;
  }
  // 4: "-5": a negative number, finished as a modifier.
  if (GATED(slots.WordBegins("-"), "4", Left(Tr(0), 1) == "-" && EndsInDigit(Tr(0)))) return AppendAndLeave("05");
  // 5: a phrase opening the sentence begins in lower case (the finishing
  // capitalises the sentence).
  if (GATED(slots.WordHolds(" "), "5", TI == 1 && Contains(Tr(0), " "))) LowerFirst(0);
  // 6: "To be ..." opening the sentence with a pending word: "to be ...",
  // the pending word dropped.
  if (GATED(slots.WordBegins("To ") && (slots.Misses(0) || (ClassIs(9) && !PendingIs(""))), "6", TI == 1 && WordClass == 9 && PendingWord != "" && BeginsWith(Tr(0), "To "))) {
    SetFirstCharacter(0, "t");
    PendingWord = "";
  }
  // 7: "ei saa" glossed "do not get" before a verb: "must not".
  GATE(ClassIs(3) && NumIs(Tense, 0) && PendingIs(""))
  if (Is(WordClass, 3) && Holds(TI > 2 && WordClass == 3 && Tense == 0 && PendingWord == "") &&
      RULE("7", EndsWith(Tr(-2), " do not get"))) {
    Tr(-2) = Replace(Tr(-2), " do not get", " must not");
    return AppendAndLeave("03");
  }
  if (Below(WordClass, 3)) {
    // 8: an uninflected word before a capitalised one: the name is assembled.
    GATE(slots.Misses(0) || slots.SourceMisses(1) || (ClassBelow(3) && PendingIs("")))
    if (Holds(WordClass < 3 && PendingWord == "" && G(0) == 0 && TypedUninflected() && Sr(1) == " ") &&
        RULE("8", BeginsWithCapital(Sr(2)) && !IsBlank(Sr(2)))) {
      AssembleProperNamePhrase();
    }
    // 9: "Matin uusi talo": "new house of the Matti" in one slot.
    GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("0105")))
    if (Holds(CodesEndWith("0105") && WordClass < 3 && G(0) == 0 && PendingWord == "")) {
      if (Holds(EndsWith(Tr(-4), "'s"))) Tr(-4) = Replace(Tr(-4), "'s", "");
      if (RULE("9", TagsFrom(-4, "g1  "))) {
        ApplySourceCapitalisation();
        Tr(-4) = Tr(-2) + Tr(-1) + Tr(0) + " of the " + Tr(-4);
        TI = TI - 4;
        ClassHistory = Left(ClassHistory, Len(ClassHistory) - 4) + "88";
        return kLeave;
      }
    }
    // 10: a genitive between a verb and this genitive is absorbed.
    GATE(slots.Misses(0) || slots.SourceMisses(1) || (ClassBelow(3) && CodesEnd("0301")))
    if (Holds(CodesEndWith("0301") && Sr(1) == " " && WordClass < 3 && G(0) > 0) && RULE("10", G(-2) > 0)) {
      SetCodeR(-2, "88");
      G(-2) = 0;
    }
    // 11: a capitalised noun before a capitalised word: the name is
    // assembled; a genitive mark left after it comes back to the slot.
    if (GATED(slots.Misses(0) || slots.SourceMisses(0) || slots.SourceMisses(1) || (ClassBelow(3) && PendingIs("") && CodesEnd("01")), "11", CodesEndWith("01") && WordClass < 3 && PendingWord == "" && G(0) == 0 && Sr(1) == " " &&
                       BeginsWithCapital(Sr(0)))) {
      if (Holds(BeginsWithCapital(Sr(2)))) AssembleProperNamePhrase();
      if (Holds(G(1) > 0)) G(0) = 1;
    }
  }
  // 12: "pari" glossed "couple": "couple of", finished as a modifier.
  GATE(slots.Misses(0) || (!ClassIs(81) && NumIs(PluralFlag, 0) && PendingIs("")))
  if (Holds(G(0) == 0 && PendingWord == "" && WordClass != 81 && PluralFlag == 0) &&
      RULE("12", LCaseIn(Tr(0), " bit dozens series couple millions hundreds thousands amount rest remainder "
                                      "part some majority piece group handful cupful tankful full "))) {
    Tr(0) = Tr(0) + " of";
    WordClass = 5;
    return AppendAndLeave("05");
  }
  // 13: "function" before punctuation: the noun "action".
  if (GATED(slots.SourceMisses(1) || (slots.WordIs("function") && (slots.Misses(0) || !ClassIs(3))), "13", WordClass != 3 && Tr(0) == "function" && Sr(1) != " ")) {
    Tr(0) = "action";
    WordClass = 1;
  }
  // 14: "toimia" glossed "function" before a genitive: "action".
  GATE(ClassBelow(3) && (slots.Misses(0) || CodesEnd("03")))
  if (Below(WordClass, 3) && Holds(CodesEndWith("03") && WordClass < 3 && G(0) > 0) &&
      GATED(SourceMisses(-2) || enfi::SlotIs(-2, "function"), "14", Tr(-2) == "function" && Sr(-2) == "toimia")) {
    Tr(-2) = "action";
  }
  return kGoOn;
}
bool RulesOneToFourteen() { return PARLENTO_RUN_BLOCK(RulesOneToFourteenBody); }

PARLENTO_BLOCK_TWICE
bool RulesFifteenToTwentySevenBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;

  if (Is(WordClass, 3)) {
    // 15: "he oli tehnyt" with "was" pending: "was done", finished.
    if (GATED(ClassIs(3) && NumIs(Tense, 2) && !PendingIs("") && CodesEnd("29"), "15", CodesEndWith("29") && WordClass == 3 && Tense == 2 && PendingWord != "" &&
                       InList(PendingWord, " was were "))) {
      MakePastForm();
      Tr(0) = PendingWord + " " + Tr(0);
      return FinishTagged("03", "pp");
    }
    // 16: "which"/"what" before a plain verb: plural.
    GATE(ClassIs(3) && NumIs(Tense, 0) && PendingIs(""))
    if (Holds(HistoryLacksNegation() && TI > 2 && WordClass == 3 && TypedUninflected() && PendingWord == "" &&
              Tense == 0) &&
        RULE("16", LCaseIn(Tr(-2), " which what "))) {
      PluralFlag = 1;
    }
  }
  if (Below(WordClass, 3)) {
    // 17: "made by" before a genitive: "by" dropped, the word a genitive.
    GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("")))
    if (Holds(TI > 2 && WordClass < 3 && PendingWord == "" && G(0) > 0) && RULE("17", EndsWith(Tr(-2), " by"))) {
      Tr(-2) = Replace(Tr(-2), " by", "");
      G(-2) = 1;
      SetTagR(-2, "g1");
    }
    // 18: a noun after a numeral is plural.
    GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("05")))
    if (Holds(CodesEndWith("05") && WordClass < 3 && PendingWord == "" && G(0) == 0) && RULE("18", tagR(-2) == "Nu")) {
      PluralFlag = 1;
    }
    // 19: "talossaan" -- a possessive suffix: the noun before is absorbed.
    GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("01"))
    if (Holds(CodesEndWith("01") && WordClass < 3 && PendingWord != "") &&
        RULE("19", EndsInOneOf(Sr(-2), " nsa ns\xE4 ", 3))) {
      SetCodeR(-2, "88");
    }
  }
  // 20: a capitalised genitive after a lower-case genitive: finished, "g1".
  GATE(slots.Misses(0) || CodesEnd("01"))
  if (Holds(CodesEndWith("01") && G(0) > 0 && BeginsWithCapital(TypedSourceWord)) &&
      RULE("20", BeginsWithSmall(Sr(-2)) && G(-2) > 0)) {
    return CapitaliseFinishTagged("01", "g1");
  }
  // 21: a ready phrase with nothing waiting: finished, absorbed.
  if (Is(WordClass, 8) && GATED(ClassIs(8) && TextIs(DeferredWord, "") && TextIs(DeferredVerb, ""), "21", WordClass == 8 && DeferredWord == "" && DeferredVerb == "")) return AppendAndLeave("88");
  if (Below(WordClass, 3)) {
    // 22: "Matin talo" before a lower-case word: "house of the Matti".
    GATE(slots.Misses(0) || slots.SourceMisses(2) || (ClassBelow(3) && PendingIs("") && CodesEnd("01")))
    if (Holds(CodesEndWith("01") && WordClass < 3 && PendingWord == "" && G(0) == 0 && BeginsWithSmall(Sr(2))) &&
        RULE("22", tagR(-2) == "g1")) {
      return FrontHeadBeforeGenitive("");
    }
    // 23: "kivi talo": two untagged nouns in one slot, which keeps "01".
    GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("01")))
    if (Holds(CodesEndWith("01") && WordClass < 3 && PendingWord == "" && G(0) == 0) && RULE("23", tagR(-2) == "  ")) {
      ApplySourceCapitalisation();
      JoinBack();
      return kLeave;
    }
  }
  // 24: a plain verb after a plural subject and an untagged word: "to go".
  //     (Not right after a subject pronoun, whose verb it is: "Me mennään
  //     kauppaan." -- "We go to the shop.")
  GATE(ClassIs(3) && NumAbove(PluralSubject, 0) && NumIs(PluralFlag, 0) && NumIs(Tense, 0) && PendingIs(""))
  if (Is(WordClass, 3) &&
      Holds(WordClass == 3 && PluralSubject > 0 && PluralFlag == 0 && Tense == 0 && PendingWord == "") &&
      RULE("24", tagR(-2) == "  " && !LCaseIn(Tr(-2), " we they you "))) {
    Tr(0) = "to " + Tr(0);
    return AppendAndLeave("03");
  }
  if (Below(WordClass, 3)) {
    // 25: "Matin lukemisesta" -- an elative verbal noun after a genitive is a
    // prepositional phrase.
    GATE(slots.Misses(0) || (ClassBelow(3) && TextEnds(LookedUpForm, "minen") && CodesEnd("01") && slots.WordEnds("ing")))
    if (Holds(CodesEndWith("01") && WordClass < 3 && EndsWith(Tr(0), "ing") && EndsWith(LookedUpForm, "minen")) &&
        RULE("25", EndsInOneOf(TypedSourceWord, " mista mist\xE4 ", 5) && tagR(-2) == "g1")) {
      WordClass = 81;
    }
  }
  if (Below(WordClass, 3)) {
    // 26: a noun whose pending preposition already opens the phrase two
    // slots back: finished, absorbed.
    GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("0501"))
    if (Holds(CodesEndWith("0501") && WordClass < 3 && PendingWord != "") &&
        RULE("26", TagsFrom(-4, "prg1") && Left(Tr(-4), Len(PendingWord)) == PendingWord)) {
      return CapitaliseAndFinish("88");
    }
    // 27: a genitive after "and"/"or" (the one before not a genitive):
    // finished, tagged "g1".
    GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("0188")))
    if (Holds(CodesEndWith("0188") && WordClass < 3 && G(0) > 0) &&
        RULE("27", G(-4) == 0 && InList(Tr(-2), " and or "))) {
      return CapitaliseFinishTagged("01", "g1");
    }
  }
  return kGoOn;
}
bool RulesFifteenToTwentySeven() { return PARLENTO_RUN_BLOCK(RulesFifteenToTwentySevenBody); }

PARLENTO_BLOCK_TWICE
bool RulesTwentyEightToFortyBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;

  // 28: "ottivat yhteen" -- the second verb of the sentence with "together":
  // "clashed", "together" dropped.
  Pos = InStr(1, ClassHistory, "03");
  if (Holds(Pos > 0)) {
    NextPos = InStr(Pos + 1, ClassHistory, "03");
    if (Holds(NextPos > 0)) Pos = NextPos;
  }
  if (GATED(SourceMisses(0) || WordIs("together"), "28", Pos > 0 && Tr(0) == "together" && Sr(0) == "yhteen")) {
    ChosenWord = "";
    if (Holds(T(Pos) == "take")) ChosenWord = "clash";
    if (Holds(InList(T(Pos), " took taken "))) ChosenWord = "clashed";
    if (Holds(ChosenWord != "")) {
      T(Pos) = ChosenWord;
      TI = TI - 2;
      return kLeave;
    }
  }
  // 29: a ready phrase "to have ...": finished, absorbed.
  if (GATED(slots.WordBegins("to have ") && (slots.Misses(0) || ClassIs(8)), "29", WordClass == 8 && BeginsWith(Tr(0), "to have "))) return AppendAndLeave("88");
  // 30: "about" + a number word: "about five" in one slot, tagged "Nu"; it
  // goes on as the current word, without a code yet.
  if (Holds(InSharedList(number_words_list, Tr(0), NumberWords) && TI > 2) && RULE("30", LowerIs(Tr(-2), "about"))) {
    Tr(-2) = "about " + Tr(0);
    TI = TI - 2;
    ClassHistory = Left(ClassHistory, Len(ClassHistory) - 2);
    SetTagR(0, "Nu");
  }
  // 31: noun, verb, adjective, noun: the participle clause.
  if (Below(WordClass, 3) &&
      GATED(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("010305")), "31", CodesEndWith("010305") && WordClass < 3 && PendingWord == "" && G(0) == 0)) {
    BuildParticipleClause(WordDoneFlag);
    GATE(NumAbove(WordDoneFlag, 0))
    if (Holds(WordDoneFlag > 0)) return kLeave;
  }
  // 32: "talo" + "kohti" glossed "towards": "towards the house". Not for
  // "kohden": "tunti kohden" is "per hour", which the chain end builds.
  if (GATED(slots.Misses(0) || (TextIsNot(TypedSourceWord, "kohden") && CodesEnd("01") && slots.WordIs("towards")), "32", CodesEndWith("01") && Tr(0) == "towards" && TypedSourceWord != "kohden")) {
    Tr(-2) = "towards the " + Tr(-2);
    TI = TI - 2;
    SetCodeR(0, "88");
    return kLeave;
  }
  // 33: "hänen talonsa" -- the possessive and its noun in one slot.
  if (GATED(CodesEnd("98"), "33", CodesEndWith("98") && PendingWord == SubjectPossessive)) {
    ApplySourceCapitalisation();
    JoinBack();
    SetCodeR(0, "01");
    PendingWord = "";
    return kLeave;
  }
  // 34: a verb in -vat/-vät: the possessive "their".
  if (GATED(ClassIs(3), "34", WordClass == 3 && EndsInOneOf(TypedSourceWord, " vat v\xE4t ", 3))) SubjectPossessive = "their";
  // 35: "viisi taloa" -- a numeral and its noun: "five houses" in one slot.
  GATE(ClassBelow(3) && (slots.Misses(0) || (PendingIs("") && CodesEnd("05"))))
  if (Below(WordClass, 3) && Holds(CodesEndWith("05") && WordClass < 3 && PendingWord == "" && G(0) == 0) &&
      RULE("35", tagR(-2) == "Nu")) {
    PluralFlag = 1;
    MakeSForm();
    JoinBack();
    SetTagR(0, "  ");
    SetCodeR(0, "01");
    return kLeave;
  }
  // 36: "to have ..." after "is ...": finished, absorbed.
  GATE(slots.Misses(0) || slots.WordBegins("to have "))
  if (Holds(TI > 2 && BeginsWith(Tr(0), "to have "))) {
    if (RULE("36", BeginsWith(Tr(-2), "is "))) return AppendAndLeave("88");
    if (RULE("36", BeginsWith(Tr(-2), "are "))) return AppendAndLeave("88");
  }
  // 37: a form of "be": finished as an auxiliary.
  if (GATED(slots.Misses(0) || (slots.WordHolds(" ") || slots.WordIn({"am", "is", "are", "was", "were"})), "37", InList(Tr(0), " am is are was were "))) return AppendAndLeave("95");
  if (Is(WordClass, 3)) {
    // 38: a base-form verb after an absorbed word: "to go"; not after a word
    //     that opens a clause ("että en voi tulla").
    if (!AfterClauseWord() && !HeldNegatedVerb() && GATED(ClassIs(3) && NumIs(Tense, 0) && NumIs(PluralFlag, 0) && PendingIs("") && CodesEnd("88"), "38", CodesEndWith("88") && WordClass == 3 && TypedUninflected() && Tense == 0 && PendingWord == "" &&
                       PluralFlag == 0)) {
      Tr(0) = "to " + Tr(0);
      return AppendAndLeave("03");
    }
    // 39: a verb that is to take the -ing form: finished.
    if (GATED(ClassIs(3) && NumAbove(IngFormFlag, 0) && PendingIs(""), "39", WordClass == 3 && IngFormFlag > 0 && PendingWord == "")) {
      MakeIngForm();
      return AppendAndLeave("03");
    }
  }
  // 40: "5 taloa" -- a digit numeral and a partitive singular: "5 houses"
  // in one slot.
  Mark = 0;
  if (Is(WordClass, 1) && CodesEndWith("05").is_true()) {
    GATE(ClassIs(1) && CodesEnd("05"))
    if (Holds(CodesEndWith("05") && WordClass == 1 && IsFormOf(TypedSourceWord, LookedUpForm, "a"))) Mark = 1;
    GATE(ClassIs(1) && CodesEnd("05"))
    if (Holds(CodesEndWith("05") && WordClass == 1 && IsFormOf(TypedSourceWord, LookedUpForm, "\xE4"))) Mark = 1;
  }
  if (Holds(Mark > 0) && RULE("40", Val(Sr(-2)) > 0)) {
    PluralFlag = 1;
    MakeSForm();
    JoinBack();
    SetCodeR(0, "01");
    SetTagR(0, "  ");
    return kLeave;
  }
  return kGoOn;
}
bool RulesTwentyEightToForty() { return PARLENTO_RUN_BLOCK(RulesTwentyEightToFortyBody); }

}  // namespace

bool NounPhrasesNumbers() {
  return RulesOneToFourteen() || RulesFifteenToTwentySeven() || RulesTwentyEightToForty();
}

}  // namespace parlento::stage08
