// Tenth stage, eighth block: a numeral or adjective with its noun moved in
// front of a noun with a preposition, intensifiers joined to their
// adjective ("niin hyvä", "well" before an adjective: "really"), has/have
// and am/is/are agreeing, "his" for "her", "does not" before a present
// verb after a negation and a noun, genitives recoded, participle clauses,
// and gloss repairs ("monen", "kannattaa", "kiinni", "takaa", "lataa",
// "uhkaa", "prosenttiin", "välisen", "lisää", "kuvaa", "aika"). Nine rules
// run twice.
#include "rules_fi_en/stage10/stage10.h"

#define PARLENTO_RULE_GROUP "fi-en.stage10.modifier-merges"

namespace parlento::stage10 {
namespace {

// The rules that run twice, each with its site in both places.
core::RuleSite kRule2[] = {RULE_ROW("2"), RULE_ROW("13")};
core::RuleSite kRule3[] = {RULE_ROW("3"), RULE_ROW("15")};
core::RuleSite kRule4[] = {RULE_ROW("4"), RULE_ROW("16")};
core::RuleSite kRule5[] = {RULE_ROW("5"), RULE_ROW("17")};
core::RuleSite kRule6[] = {RULE_ROW("6"), RULE_ROW("18")};
core::RuleSite kRule7[] = {RULE_ROW("7"), RULE_ROW("19")};
core::RuleSite kRule8[] = {RULE_ROW("8"), RULE_ROW("20")};
core::RuleSite kRule9[] = {RULE_ROW("9"), RULE_ROW("21")};
core::RuleSite kRule10[] = {RULE_ROW("10"), RULE_ROW("22")};

// 26: verbs in -aa whose gloss the dictionary gives as a noun.
struct VerbRow {
  core::RuleSite site;
  const char* typed;
  const char* becomes;
};
VerbRow kVerbsInAa[] = {
    {RULE_ROW("26"), "takaa", "guarantee"},
    {RULE_ROW("26"), "lataa", "load"},
    {RULE_ROW("26"), "uhkaa", "threaten"},
};

// 2: "hyvin iso" given "well big": "really big".
bool WellBeforeAdjective(int run) {
  if (!core::FireGated(kRule2[run], CodesEnd("05") && ClassIs(5) && PendingIs(""),
                       [] { return WHEN(CodesEndWith("05"), WordClass == 5, PendingWord == ""); })) {
    return kGoOn;
  }
  if (Holds(LowerIs(T(TI - 2), "well")) || Holds(LowerIs(T(TI - 2), "the well"))) {
    T(TI - 2) = "really " + T(TI);
    TI = TI - 2;
    WordDoneFlag = 1;
    return kLeave;
  }
  return kGoOn;
}

// 3 to 10: agreement and gloss repairs; a leave only by rules 9 and 10.
bool AgreementRepairs(int run) {
  const SlotBounds slots;
  // 3: "... for" before a separator other than a blank: "for" goes.
  if (core::FireGated(kRule3[run], slots.WordEnds(" for"), [] { return WHEN(Right(T(TI), 4) == " for", S(SI + 1) != " ", !AsksForTheThingHere()); })) {
    T(TI) = ReplaceTrailing(T(TI), " for", "");
  }
  // 4: "has" after a noun just made plural: "have".
  if (core::FireGated(kRule4[run], slots.WordBegins("has "),
                      [] { return WHEN(Left(T(TI), 4) == "has ", TI == SFormNounIndex + 2); })) {
    T(TI) = ReplaceLeading(T(TI), "has ", "have ");
  }
  // 5: a pending "his" of a woman: "her".
  if (core::FireGated(kRule5[run], PendingWord.str().ends_with(" his"),
                      [] { return WHEN(Right(PendingWord, 4) == " his", SubjectPossessive == "her"); })) {
    PendingWord = ReplaceTrailing(PendingWord, " his", " her");
  }
  // 6: "have" after a singular noun: "has".
  if (core::FireGated(kRule6[run], slots.WordBegins("have "), [] {
        return WHEN(Left(T(TI), 5) == "have ", PreviousWordClass < 3, TI != SFormNounIndex + 2);
      })) {
    T(TI) = ReplaceLeading(T(TI), "have ", "has ");
  }
  // 7: "monen": "many", a genitive modifier.
  if (core::Fire(kRule7[run], WHEN(S(SI) == "monen"))) {
    T(TI) = "many";
    WordClass = 5;
    gen(TI) = 1;
  }
  // 8: the organisation's genitive is its name.
  if (core::Fire(kRule8[run], WHEN(S(SI) == Text(kOrganisation) + "n"))) {
    T(TI) = kOrganisation;
    WordClass = 2;
    gen(TI) = 1;
  }
  // 9: "Kannattaa ...": "worth", opening the sentence.
  if (core::FireGated(kRule9[run], NumIs(TI, 1), [] { return WHEN(LowerIs(S(SI), "kannattaa"), TI == 1); })) {
    T(TI) = "worth";
    return Finish("88");
  }
  // 10: "to be ..." in -i after a capitalised genitive: both absorbed.
  if (core::FireGated(kRule10[run], CodesEnd("8801") && ClassIs(9) && slots.WordBegins("to be "), [] {
        return WHEN(CodesEndWith("8801"), WordClass == 9, Left(T(TI), 6) == "to be ", Right(S(SI), 1) == "i");
      })) {
    if (Holds(WHEN(tag(TI - 2) == "g1", BeginsWithCapital(T(TI - 2))))) {
      CodeAt(TI - 2, "88");
      AppendCode("88");
      WordDoneFlag = 1;
      return kLeave;
    }
  }
  return kGoOn;
}

}  // namespace

PARLENTO_BLOCK_TWICE
bool ModifierMergesGenitiveCodesBody() {
  const SlotBounds slots;
  // 1: "kirjastossa kolme kirjaa": "three books in the library" in one slot.
  if (GATED(CodesEnd("0105") && ClassBelow(3) && PendingIs(""), "1",
            WHEN(CodesEndWith("0105"), WordClass < 3, PendingWord == "", gen(TI) == 0, S(SI + 2) != " ",
                 PreviousPendingWord == ""))) {
    if (RULE("1a", TagsFrom(-4, "prNu") || TagsFrom(-4, "pr  "))) {
      ApplySourceCapitalisation();
      T(TI - 4) = T(TI - 2) + T(TI - 1) + T(TI) + " " + T(TI - 4);
      ClassHistory = Left(ClassHistory, Len(ClassHistory) - 4) + "88";
      TI = TI - 4;
      MidSet(TargetTags, TI, 4, "    ");
      WordDoneFlag = 1;
      return kLeave;
    }
  }
  if (WellBeforeAdjective(0)) return kLeave;
  if (AgreementRepairs(0)) return kLeave;
  // 11: "to be ..." in -i after a verb and a capitalised genitive.
  if (GATED(CodesEnd("0301") && ClassIs(9) && slots.WordBegins("to be "), "11",
            WHEN(CodesEndWith("0301"), WordClass == 9, Left(T(TI), 6) == "to be ", Right(S(SI), 1) == "i"))) {
    if (RULE("11a", WHEN(tag(TI - 2) == "g1", BeginsWithCapital(T(TI - 2))))) {
      CodeAt(TI - 2, "88");
      AppendCode("88");
      WordDoneFlag = 1;
      return kLeave;
    }
  }
  // 12: "ei poika mene": "does not go" in the negation slot.
  if (GATED(CodesEnd("7801") && ClassIs(3) && NumIs(Tense, 0) && PendingIs(""), "12",
            WHEN(CodesEndWith("7801"), WordClass == 3, Tense == 0, PendingWord == ""))) {
    T(TI - 4) = "does not " + T(TI);
    TI = TI - 2;
    CodeAt(TI, "88");
    WordDoneFlag = 1;
    return kLeave;
  }
  if (WellBeforeAdjective(1)) return kLeave;
  // 14: "niin hyvä": the intensifier and its adjective in one slot, whose
  // code comes later. Only where there is a source word before to test
  // (at the first word there is none, and nothing to join); the history
  // loses the intensifier's code alone, so it stays in step with the slots.
  if (GATED(!PendingIs("") && ClassIs(5), "14", WHEN(PendingWord != "", WordClass == 5))) {
    if (SI.value() > 2 && RULE("14a", InList(S(SI - 2), " niin oikean eri paljon hyvin liian "))) {
      T(TI - 2) = T(TI - 2) + T(TI - 1) + T(TI);
      TI = TI - 2;
      ClassHistory = Left(ClassHistory, TI - 1);
    }
  }
  if (AgreementRepairs(1)) return kLeave;
  // 23: "mennä kiinni": "be closed".
  if (GATED(slots.WordIs("go"), "23", WHEN(T(TI) == "go", S(SI + 4) == "kiinni"))) {
    T(TI) = "be closed";
    S(SI + 4) = "";
  }
  // 24: "se" left untranslated is dropped.
  if (GATED(slots.WordIs("se"), "24", WHEN(T(TI) == "se"))) {
    TI = TI - 2;
    WordDoneFlag = 1;
    return kLeave;
  }
  // 25: "sitten kriisin": "since the crisis".
  if (GATED(slots.WordIs("then"), "25", WHEN(T(TI) == "then", S(SI) == "sitten", BeginsWith(S(SI + 4), "krii")))) {
    T(TI) = "since the";
  }
  // 26: "takaa", "lataa", "uhkaa" after a noun are verbs.
  if (CodesEnd("01")) {
    for (VerbRow& r : kVerbsInAa) {
      if (core::FireGated(r.site, slots.Misses(-2) || TypedSourceWord.str() == r.typed,
                          [&] { return WHEN(gen(TI - 2) == 0, TypedSourceWord == r.typed); })) {
        T(TI) = r.becomes;
        WordClass = 3;
        PluralFlag = 1;
      }
    }
  }
  // 27: "5 prosenttiin": "5 per cent", with "to".
  if (RULE("27", WHEN(EndsInDigit(T(TI)), S(SI + 2) == "prosenttiin"))) {
    T(TI) = T(TI) + " per cent";
    PendingWord = "to";
    WordClass = 2;
    SI = SI + 2;
  }
  // 28: "to be " of a participle in -van before a genitive goes.
  if (GATED(ClassBelow(3) && Above(TI, 2) && NumIs(PluralFlag, 0), "28",
            WHEN(WordClass < 3, TI > 2, gen(TI) > 0, PluralFlag == 0))) {
    if (RULE("28a", WHEN(BeginsWith(T(TI - 2), "to be "), LastIn(S(SI - 2), 3, " van v\xE4n ")))) {
      T(TI - 2) = ReplaceLeading(T(TI - 2), "to be ", "");
    }
  }
  // 29: a verb after a modifier: " by" goes.
  if (GATED(CodesEnd("05") && ClassIs(3) && slots.WordEnds(" by"), "29",
            WHEN(CodesEndWith("05"), WordClass == 3, EndsWith(T(TI), " by")))) {
    T(TI) = ReplaceTrailing(T(TI), " by", "");
  }
  // 30: a genitive modifier before a noun with a preposition is a noun.
  if (GATED(CodesEnd("05") && !PendingIs("") && ClassBelow(3), "30",
            WHEN(CodesEndWith("05"), PendingWord != "", WordClass < 3))) {
    if (RULE("30a", gen(TI - 2) > 0)) CodeAt(TI - 2, "01");
  }
  // 31: "he has" of a woman: "she has".
  if (GATED(PendingIs("he has"), "31", WHEN(PendingWord == "he has", SubjectPossessive == "her"))) {
    PendingWord = "she has";
  }
  // 32: a capitalised genitive before a noun with a preposition: absorbed.
  if (GATED(CodesEnd("0301") && !PendingIs("") && ClassBelow(3), "32",
            WHEN(CodesEndWith("0301"), PendingWord != "", WordClass < 3))) {
    if (RULE("32a", WHEN(tag(TI - 2) == "g1", BeginsWithCapital(T(TI - 2))))) CodeAt(TI - 2, "88");
  }
  // 33: "satojen": "hundreds of", a finished genitive modifier.
  if (GATED(slots.WordIs("hundreds of"), "33", WHEN(T(TI) == "hundreds of", gen(TI) > 0))) {
    WordClass = 5;
    gen(TI) = 1;
    AppendCode("05");
    TagAt(TI, "g1");
    WordDoneFlag = 1;
    return kLeave;
  }
  // 34: a genitive is a noun.
  if (RULE("34", WHEN(gen(TI) > 0))) {
    WordClass = 1;
    gen(TI) = 1;
  }
  // 35: "talon" typed as its form plus "n": a singular genitive.
  if (GATED(Above(PluralFlag, 0) && ClassBelow(3), "35",
            WHEN(IsFormOf(TypedSourceWord, LookedUpForm, "n"), PluralFlag > 0, WordClass < 3))) {
    PluralFlag = 0;
    gen(TI) = 1;
  }
  // 36: the latest number word's slot, for the noun after it.
  if (RULE("36", WHEN(InSharedList(number_words_list, T(TI), NumberWords)))) NumeralIndex = TI;
  // 37: "be ..." after a pending subject pronoun: "he is", "they are", "i am".
  if (GATED(slots.WordBegins("be ") && !PendingIs(""), "37", WHEN(BeginsWith(T(TI), "be "), PendingWord != ""))) {
    Text next;
    if (Holds(InList(PendingWord, " you we they "))) {
      next = PendingWord + " are";
    } else if (Holds(InList(PendingWord, " he she it "))) {
      next = PendingWord + " is";
    } else if (Holds(InList(PendingWord, " i "))) {
      next = PendingWord + " am";
    }
    if (Holds(next != "")) PendingWord = next;
  }
  // 38: "to be ..." in -ksi after a genitive: before it with "the".
  if (GATED(CodesEnd("0101") && slots.WordBegins("to be "), "38",
            WHEN(CodesEndWith("0101"), BeginsWith(T(TI), "to be "), EndsWith(S(SI), "ksi")))) {
    if (RULE("38a", TagsFrom(-4, "  g1"))) {
      T(TI - 2) = T(TI) + " the " + T(TI - 2);
      TI = TI - 2;
      CodeAt(TI, "88");
      WordDoneFlag = 1;
      return kLeave;
    }
  }
  // 39: a modifier in its own form after a noun is finished.
  if (GATED(CodesEnd("01") && !CodesEnd("0301") && ClassIs(5) && PendingIs(""), "39",
            WHEN(CodesEndWith("01") && !CodesEndWith("0301"), WordClass == 5, S(SI) == LookedUpForm,
                 PendingWord == ""))) {
    return Finish("05");
  }
  // 40: "maiden välisen": "between" is absorbed into the genitive.
  if (GATED(CodesEnd("01") && slots.WordIs("between"), "40",
            WHEN(CodesEndWith("01"), T(TI) == "between", S(SI) == "v\xE4lisen"))) {
    if (RULE("40a", tag(TI - 2) == "g1")) {
      TI = TI - 2;
      WordDoneFlag = 1;
      return kLeave;
    }
  }
  // 41: "lisää kuluja": "more" is the verb "increases".
  if (GATED(CodesEnd("0105") && ClassBelow(3), "41", WHEN(CodesEndWith("0105"), WordClass < 3, gen(TI) == 1))) {
    if (RULE("41a", WHEN(T(TI - 2) == "more", S(SI - 2) == "lis\xE4\xE4"))) {
      T(TI - 2) = "increases";
      CodeAt(TI - 2, "03");
    }
  }
  // 42: "iso talo": the modifier and its noun in one slot.
  if (GATED(CodesEnd("05") && !CodesEnd("0305") && ClassBelow(3) && PendingIs(""), "42",
            WHEN(CodesEndWith("05") && !CodesEndWith("0305"), WordClass < 3, PendingWord == "", gen(TI) == 0))) {
    if (Holds(tag(TI - 2) == "Nu")) PluralFlag = 1;
    ApplySourceCapitalisation();
    T(TI - 2) = T(TI - 2) + T(TI - 1) + T(TI);
    TI = TI - 2;
    CodeAt(TI, "01");
    TagAt(TI, "  ");
    return kLeave;
  }
  // 43, 44: participle clauses after a noun with a preposition.
  if (GATED(CodesEnd("0103") && ClassBelow(3) && PendingIs(""), "43",
            WHEN(CodesEndWith("0103"), WordClass < 3, PendingWord == ""))) {
    if (RULE("43a", TagsFrom(-4, "prpp"))) {
      BuildParticipleClause(WordDoneFlag);
      GATE(NumAbove(WordDoneFlag, 0))
      if (Holds(WordDoneFlag > 0)) return kLeave;
    }
  }
  if (GATED(CodesEnd("019503") && ClassBelow(3) && PendingIs(""), "44",
            WHEN(CodesEndWith("019503"), WordClass < 3, PendingWord == "", gen(TI) == 0))) {
    if (RULE("44a", TagsFrom(-6, "pr  pp"))) {
      BuildParticipleClause(WordDoneFlag);
      GATE(NumAbove(WordDoneFlag, 0))
      if (Holds(WordDoneFlag > 0)) return kLeave;
    }
  }
  // 45: "hänen talonsa" given "his" and "house": the possessive's slot takes the noun.
  if (GATED(CodesEnd("98") && !PendingIs(""), "45", WHEN(CodesEndWith("98"), PendingWord != ""))) {
    if (RULE("45a", PendingWord == LCase(T(TI - 2)))) {
      T(TI - 2) = T(TI);
      TI = TI - 2;
      DropCodes(1);
    }
  }
  // 46, 47: a participle in -van is absorbed.
  if (GATED(slots.WordBegins("to be "), "46", WHEN(BeginsWith(T(TI), "to be "), LastIn(S(SI), 3, " van v\xE4n ")))) {
    return Finish("88");
  }
  if (GATED(PendingIs("to be "), "47", WHEN(PendingWord == "to be ", LastIn(S(SI), 3, " van v\xE4n ")))) {
    return Finish("88");
  }
  // 48: "talo on yhä": "there is still a house".
  if (GATED(CodesEnd("01") && PreviousPendingWord.str() == "" && slots.WordIs("is still"), "48",
            WHEN(CodesEndWith("01"), PreviousPendingWord == "", T(TI) == "is still", S(SI + 1) != ""))) {
    if (RULE("48a", gen(TI - 2) == 0)) {
      T(TI - 2) = "there is still " + T(TI - 2);
      TI = TI - 2;
      return kLeave;
    }
  }
  // 49: a ready word after a noun absorbs it, unless it is "and" or "or".
  if (GATED(CodesEnd("01") && ClassIs(8), "49", WHEN(CodesEndWith("01"), WordClass == 8))) {
    if (RULE("49a", !InList(T(TI), " and or "))) {
      CodeAt(TI - 2, "88");
      return Finish("88");
    }
  }
  // 50: a ready word is complete.
  if (GATED(ClassIs(8), "50", WHEN(WordClass == 8))) return Finish("88");
  // 51: a perfect after a modifier joins it.
  if (GATED(CodesEnd("05") && ClassIs(3) && NumIs(Tense, 2) && PendingIs(""), "51",
            WHEN(CodesEndWith("05"), WordClass == 3, Tense == 2, PendingWord == "", gen(TI) == 0))) {
    MakePastForm();
    T(TI - 2) = T(TI - 2) + T(TI - 1) + T(TI);
    TI = TI - 2;
    return kLeave;
  }
  // 52: "kuvaa" after a separator other than a blank: the verb "describe".
  if (GATED(slots.WordIs("picture"), "52", WHEN(T(TI) == "picture", S(SI) == "kuvaa", TI > 2))) {
    if (RULE("52a", T(TI - 1) != " ")) {
      T(TI) = "describe";
      WordClass = 3;
      PluralFlag = 1;
    }
  }
  // 53: "aika hyvä": "quite good".
  if (GATED(PendingIs("") && ClassIs(5), "53", WHEN(PendingWord == "", WordClass == 5, TI > 2))) {
    if (RULE("53a", WHEN(LowerIs(T(TI - 2), "time"), LowerIs(S(SI - 2), "aika")))) {
      T(TI - 2) = "quite";
      CodeAt(TI - 2, "05");
    }
  }
  // 54: a numeral in its own form before a noun with a preposition: absorbed.
  if (GATED(CodesEnd("05") && !PendingIs("") && ClassBelow(3), "54",
            WHEN(CodesEndWith("05"), PendingWord != "", WordClass < 3))) {
    if (RULE("54a", WHEN(tag(TI - 2) == "Nu", S(SI - 2) == PreviousLookedUpForm))) CodeAt(TI - 2, "88");
  }
  // 55: "talossa kadulla": the inessive noun before the adessive one: absorbed.
  if (GATED(PendingIs("in") && PreviousPendingWord.str() == "in", "55",
            WHEN(PreviousPendingWord == "in", PendingWord == "in", TI > 2))) {
    if (RULE("55a", WHEN(LastIn(S(SI - 2), 3, " ssa ss\xE4 "), LastIn(S(SI), 3, " lla ll\xE4 ")))) {
      CodeAt(TI - 2, "88");
    }
  }
  return kGoOn;
}
bool ModifierMergesGenitiveCodes() { return PARLENTO_RUN_BLOCK(ModifierMergesGenitiveCodesBody); }

}  // namespace parlento::stage10
