// Tenth stage, last block: genitive nouns joined to the genitive, numeral
// or noun before them, verbal nouns in -mista/-misestä ("talon
// rakentamisesta": "from building the house"), nouns joined by "and" and
// "or" ("kissat ja koirat"), "has" or "have" before a participle in -ut,
// -yt, -et, "not" split off and "does not" before a present verb, is/are
// and the -s form agreeing, and gloss repairs ("vetoomus", "suju",
// "pelkää", "jää", "asema", "valtatie 12:lla").
#include "rules_fi_en/stage10/stage10.h"

#define PARLENTO_RULE_GROUP "fi-en.stage10.coordination"

namespace parlento::stage10 {
namespace {

// 10 to 13: glosses that are another word class, some with another gloss.
struct ClassRow {
  core::RuleSite site;
  const char* gloss;
  const char* typed;    // TypedSourceWord, or null for any
  const char* becomes;  // null: the gloss stays
  int word_class;
  int tense;            // -1: unchanged
};
ClassRow kClassRepairs[] = {
    {RULE_ROW("10"), "progress", "suju", nullptr, 3, -1},
    {RULE_ROW("11"), "own", "omineet", nullptr, 3, 2},
    {RULE_ROW("12"), "in the background", nullptr, nullptr, 8, -1},
    {RULE_ROW("13"), "overpowered", nullptr, "overpower", 3, 1},
};

}  // namespace

PARLENTO_BLOCK_TWICE
bool CoordinationMergesNegationBody() {
  const SlotBounds slots;
  // 1: "tehty ... by" with a perfect: the past participle.
  if (GATED(ClassIs(3) && NumIs(Tense, 2) && slots.WordEnds(" by"), "1",
            WHEN(WordClass == 3, Tense == 2, EndsWith(T(TI), " by")))) {
    MakePastForm();
    return FinishWithTag("03", "pp");
  }
  // 2: "jotakin mieltä ... vastaan": "of ... opinion against".
  if (RULE("2", WHEN(EndsWith(S(SI), " mielt\xE4"), S(SourceTokenCount - 1) == "vastaan"))) {
    T(TI) = T(TI) + " against";
    S(SourceTokenCount - 1) = "";
  }
  GATE(CodesEnd("0188") && ClassBelow(3)) {
    // 3: a genitive after an absorbed word that is not "and" or "or".
    if (RULE("3", WHEN(CodesEndWith("0188"), WordClass < 3, gen(TI) > 0, !InList(T(TI - 2), " and or ")))) {
      ApplySourceCapitalisation();
      return FinishWithTag("01", "g1");
    }
    // 4: "Matin ja Liisan": the genitives joined by "and" in one slot.
    if (RULE("4", WHEN(CodesEndWith("0188"), WordClass < 3, gen(TI) > 0, tag(TI - 4) == "g1",
                       InList(T(TI - 2), " and or ")))) {
      ApplySourceCapitalisation();
      T(TI - 4) = T(TI - 4) + " " + T(TI - 2) + T(TI - 1) + T(TI);
      TI = TI - 4;
      DropCodes(1);
      return kLeave;
    }
  }
  // 5: a small genitive before a capitalised one: the first loses its
  // genitive tag (the tag, not the code, is cleared: a code of blanks would
  // stand for no word class).
  if (GATED(CodesEnd("01") && ClassBelow(3), "5",
            WHEN(CodesEndWith("01"), WordClass < 3, gen(TI) > 0, BeginsWithCapital(S(SI)), tag(TI - 2) == "g1",
                 BeginsWithSmall(T(TI - 2))))) {
    TagAt(TI - 2, "  ");
  }
  // 6: a modifier after a noun with a preposition and a separator other
  // than a blank: the noun's tag is cleared.
  if (GATED(CodesEnd("01") && ClassIs(5) && PendingIs(""), "6",
            WHEN(CodesEndWith("01"), WordClass == 5, PendingWord == "", tag(TI - 2) == "pr", S(SI - 1) != " "))) {
    TagAt(TI - 2, "  ");
  }
  // 7: "vetoomus" after a genitive: "appeal for" is "pull".
  if (GATED(CodesEnd("01") && slots.WordIs("appeal for"), "7",
            WHEN(CodesEndWith("01"), T(TI) == "appeal for", tag(TI - 2) == "g1"))) {
    T(TI) = "pull";
    WordClass = 1;
  }
  // 8: "tehtiin": "was done", finished.
  if (GATED(slots.WordBegins("was "), "8", WHEN(BeginsWith(T(TI), "was "), EndsWith(TypedSourceWord, "iin")))) {
    return FinishWithTag("03", "pp");
  }
  // 9: "hänen talonsa": "his house", with the possessive pending.
  if (GATED(ClassBelow(3) && PendingWord.str() == SubjectPossessive.str(), "9",
            WHEN(WordClass < 3, PendingWord == SubjectPossessive, EndsWith(S(SI), "n")))) {
    ApplySourceCapitalisation();
    T(TI) = PendingWord + " " + T(TI);
    return Finish("88");
  }
  // 10 to 13: glosses of another word class.
  for (ClassRow& r : kClassRepairs) {
    if (core::FireGated(r.site, slots.WordIs(r.gloss), [&] {
          return r.typed ? WHEN(T(TI) == r.gloss, TypedSourceWord == r.typed) : WHEN(T(TI) == r.gloss);
        })) {
      if (r.becomes) T(TI) = r.becomes;
      WordClass = r.word_class;
      if (r.tense >= 0) Tense = r.tense;
    }
  }
  // 14: "its" after a verb is "it".
  if (GATED(CodesEnd("03") && slots.WordIs("its"), "14", WHEN(CodesEndWith("03"), T(TI) == "its"))) {
    T(TI) = "it";
    WordClass = 29;
  }
  // 15: before a comma, the first auxiliary is absorbed.
  {
    Num p;
    p = FirstCode("95");
    if (RULE("15", WHEN(p > 0, S(SI + 1) == ", "))) CodeAt(p, "88");
  }
  // 16: "is not" before a perfect is an auxiliary.
  if (GATED(ClassIs(3) && NumIs(Tense, 2) && Above(TI, 2) && PreviousPendingWord.str() == "", "16",
            WHEN(TI > 2, WordClass == 3, Tense == 2, FirstCode("95") == 0, PreviousPendingWord == ""))) {
    if (RULE("16a", T(TI - 2) == "is not" || T(TI - 2) == "are not")) CodeAt(TI - 2, "95");
  }
  // 17: "valtatie 12:lla": "on the highway number 12".
  if (GATED(slots.WordIs("highway"), "17", WHEN(T(TI) == "highway", EndsWith(S(SI + 2), ":lla")))) {
    T(TI) = "on the highway number " + Left(S(SI + 2), Len(S(SI + 2)) - 4);
    SI = SI + 2;
    WordClass = 8;
  }
  // 18: "on tullut": "has" in the slot of the verb, the verb two slots on.
  if (GATED(Above(TI, 2) && ClassIs(3) && NumIs(Tense, 2) && PreviousPendingWord.str() == "", "18",
            WHEN(TI > 2, WordClass == 3, Tense == 2, LastIn(TypedSourceWord, 2, " ut yt et "), FirstCode("95") == 0,
                 PreviousPendingWord == ""))) {
    Text auxiliary;
    auxiliary = "has";
    GATE(TextEnds(TypedSourceWord, "et"))
    if (Holds(EndsWith(TypedSourceWord, "et"))) auxiliary = "have";
    TI = TI + 1;
    T(TI) = " ";
    TI = TI + 1;
    T(TI) = T(TI - 2);
    T(TI - 2) = auxiliary;
    AppendCode("95");
  }
  GATE(CodesEnd("01") && ClassIs(3) && NumIs(Tense, 0) && PendingIs("")) {
    // 19: a present verb after a singular noun and a separator other than a blank.
    if (RULE("19", WHEN(CodesEndWith("01"), PluralSubject == 0, WordClass == 3, Tense == 0, PendingWord == "",
                        S(SI + 1) != " "))) {
      WordClass = 1;
      MakeSForm();
      return Finish("03");
    }
    // 20: "be " after a noun agrees with it.
    if (RULE("20", WHEN(CodesEndWith("01"), WordClass == 3, Tense == 0, PendingWord == "", BeginsWith(T(TI), "be ")))) {
      GATE(NumIs(PluralSubject, 0))
      if (Holds(PluralSubject == 0)) T(TI) = ReplaceLeading(T(TI), "be ", "is ");
      GATE(NumAbove(PluralSubject, 0))
      if (Holds(PluralSubject > 0)) T(TI) = ReplaceLeading(T(TI), "be ", "are ");
    }
  }
  // 21: "olevat" after a singular subject before a plural: dropped.
  if (GATED(slots.WordIs("are"), "21",
            WHEN(T(TI) == "are", S(SI) == "olevat", PluralSubject == 0, EndsWith(S(SI + 2), "t")))) {
    TI = TI - 2;
    return kLeave;
  }
  // 22: "kun ... ei ole": "when there isn't".
  if (GATED(slots.WordIs("when"), "22", WHEN(T(TI) == "when", S(SourceTokenCount - 1) == "ei ole"))) {
    T(TI) = "when there isn't";
    S(SourceTokenCount - 1) = "";
  }
  // 23: "se, että": "it" is dropped.
  if (GATED(slots.WordIs("it"), "23", WHEN(T(TI) == "it", S(SI + 2) == "ett\xE4"))) {
    TI = TI - 2;
    return kLeave;
  }
  // 24: "pelkää": "play" is the verb "fear".
  if (GATED(slots.WordIs("play"), "24", WHEN(T(TI) == "play", TypedSourceWord == "pelk\xE4\xE4"))) {
    T(TI) = "fear";
    WordClass = 3;
    PluralFlag = 1;
  }
  // 25: "not go": "not" in a slot of its own, the verb two slots on.
  if (GATED(slots.WordBegins("not "), "25", WHEN(BeginsWith(T(TI), "not ")))) {
    T(TI) = ReplaceLeading(T(TI), "not ", "");
    AppendCode("78");
    T(TI + 2) = T(TI);
    T(TI + 1) = " ";
    T(TI) = "not";
    TI = TI + 2;
  }
  // 26: a verb after "would be" is a perfect.
  if (GATED(ClassIs(3) && PendingIs("would be"), "26", WHEN(WordClass == 3, PendingWord == "would be"))) Tense = 2;
  // 27: "asema" after a small word: "position".
  if (GATED(CodesEnd("01") && slots.WordIs("station"), "27",
            WHEN(CodesEndWith("01"), T(TI) == "station", S(SI) == "asema"))) {
    if (RULE("27a", BeginsWithSmall(S(SI - 2)))) T(TI) = "position";
  }
  // 28: after a possessive, the pending possessive is the slot's own word.
  if (GATED(CodesEnd("98"), "28", WHEN(CodesEndWith("98"), PendingWord == SubjectPossessive))) PendingWord = T(TI - 2);
  GATE(ClassIs(5) && Above(TI, 2)) {
    // 29: "jää kylmäksi": "ice" is "remain".
    if (Holds(WHEN(TI > 2, WordClass == 5)) && RULE("29", T(TI - 2) == "ice")) T(TI - 2) = "remain";
    // 30: "must not" before a modifier: "does not get".
    if (Holds(WHEN(TI > 2, WordClass == 5, PendingWord == "")) && RULE("30", T(TI - 2) == "must not")) {
      T(TI - 2) = "does not get";
    }
  }
  // 31: "miten ... näyttää": "show" is "look".
  if (GATED(Above(TI, 4) && slots.WordIs("show") && ClassIs(3), "31", WHEN(TI > 4, T(TI) == "show", WordClass == 3))) {
    if (RULE("31a", LCaseIn(T(TI - 4), " what where when why how "))) T(TI) = "look";
  }
  // 32: a pending "would be" after a negation: "would not be" (the negation
  // found as a whole code).
  if (GATED(PendingIs("would be"), "32", WHEN(NegationSlot() > 0, PendingWord == "would be"))) {
    Num p;
    p = NegationSlot();
    PendingWord = "would not be";
    CodeAt(p, "88");
    T(p) = "";
  }
  // 33: a numeral and its genitive noun in one slot.
  if (GATED(CodesEnd("05") && ClassBelow(3), "33",
            WHEN(CodesEndWith("05"), WordClass < 3, gen(TI) > 0, tag(TI - 2) == "Nu"))) {
    ApplySourceCapitalisation();
    T(TI - 2) = T(TI - 2) + T(TI - 1) + T(TI);
    TI = TI - 2;
    TagAt(TI - 2, "g1");
    return kLeave;
  }
  // 34: " person " inside a gloss goes.
  if (GATED(slots.WordHolds(" person "), "34", WHEN(Contains(T(TI), " person ")))) T(TI) = Replace(T(TI), " person ", " ");
  // 35: a verb gloss ending in " on" before a separator other than a blank.
  if (GATED(ClassIs(3) && slots.WordEnds(" on"), "35", WHEN(WordClass == 3, EndsWith(T(TI), " on"), S(SI + 1) != " "))) {
    T(TI) = ReplaceTrailing(T(TI), " on", "");
  }
  // 36: after a possessive, a pending "... his" empties the slot before.
  if (GATED(CodesEnd("98") && PendingWord.str().ends_with(" his"), "36",
            WHEN(CodesEndWith("98"), EndsWith(PendingWord, " his")))) {
    T(TI - 2) = "";
  }
  // 37: "ei ... mene": the negation slot emptied, "does not go".
  if (GATED(ClassIs(3) && NumIs(Tense, 0) && NumIs(PluralFlag, 0) && PendingIs(""), "37",
            WHEN(NegationSlot() > 0, WordClass == 3, Tense == 0, PluralFlag == 0, PendingWord == ""))) {
    Num p;
    p = NegationSlot();
    T(p) = "";
    CodeAt(p, "88");
    T(TI) = "does not " + T(TI);
    return Finish("03");
  }
  // 38: a plural verb after a noun and a separator other than a blank.
  if (GATED(CodesEnd("01") && ClassIs(3) && Above(PluralFlag, 0), "38",
            WHEN(CodesEndWith("01"), WordClass == 3, PluralFlag > 0, S(SI + 1) != " "))) {
    if (GATED(TextIs(DeferredWord, ""), "38a", DeferredWord == "")) {
      MakeSForm();
      return Finish("03");
    }
  }
  // 39: "will be" before a participle moves in front of the noun.
  if (GATED(CodesEnd("0103") && ClassAbove(7), "39", WHEN(CodesEndWith("0103"), WordClass > 7))) {
    if (RULE("39a", WHEN(TagsFrom(-4, "prpp"), BeginsWith(T(TI - 2), "will be ")))) {
      T(TI - 4) = T(TI - 2) + " " + T(TI - 4);
      T(TI - 2) = "";
      CodeAt(TI - 2, "88");
    }
  }
  // 40: "to have been ..." after an -ly adverb: a genitive modifier.
  if (GATED(NumIs(PreviousWordClass, 5) && Above(TI, 2) && slots.WordBegins("to have been "), "40",
            WHEN(PreviousWordClass == 5, TI > 2, BeginsWith(T(TI), "to have been ")))) {
    if (RULE("40a", EndsWith(T(TI - 2), "ly"))) {
      T(TI) = ReplaceLeading(T(TI), "to have been ", "");
      WordClass = 5;
      gen(TI) = 1;
      CodeAt(TI - 2, "05");
      TagAt(TI - 2, "g1");
    }
  }
  // 41: "is not" before a noun: "the noun is not".
  if (GATED(CodesEnd("78") && ClassBelow(3) && PendingIs(""), "41",
            WHEN(CodesEndWith("78"), WordClass < 3, gen(TI) == 0, PendingWord == ""))) {
    if (RULE("41a", T(TI - 2) == "is not")) {
      ApplySourceCapitalisation();
      T(TI - 2) = T(TI) + " is not";
      TI = TI - 2;
      CodeAt(TI, "88");
      return kLeave;
    }
  }
  // 42: a genitive modifier and its genitive noun in one slot.
  if (GATED(CodesEnd("05") && ClassBelow(3), "42", WHEN(CodesEndWith("05"), WordClass < 3, gen(TI) > 0))) {
    if (RULE("42a", tag(TI - 2) == "g1")) {
      ApplySourceCapitalisation();
      T(TI - 2) = T(TI - 2) + T(TI - 1) + T(TI);
      TI = TI - 2;
      CodeAt(TI, "01");
      return kLeave;
    }
  }
  // 43: "talon rakentamalla": "by building the house".
  if (GATED(CodesEnd("01") && slots.WordBegins("by ") && slots.WordEnds("ing") && PreviousPendingWord.str() == "", "43",
            WHEN(CodesEndWith("01"), BeginsWith(T(TI), "by "), EndsWith(T(TI), "ing"), PreviousPendingWord == "",
                 S(SI + 1) != " "))) {
    T(TI - 2) = T(TI) + " the " + T(TI - 2);
    TI = TI - 2;
    return kLeave;
  }
  // 44: two genitive nouns in one slot.
  if (GATED(CodesEnd("01") && ClassBelow(3) && Below(PreviousWordClass, 3), "44",
            WHEN(CodesEndWith("01"), WordClass < 3, PreviousWordClass < 3, gen(TI) > 0))) {
    if (RULE("44a", tag(TI - 2) == "g1")) {
      ApplySourceCapitalisation();
      MergeBack();
      return kLeave;
    }
  }
  // 45, 46: a genitive before a noun or modifier with a preposition, after
  // a separator other than a blank: absorbed.
  if (GATED(CodesEnd("01") && ClassBelow(3) && !PendingIs(""), "45",
            WHEN(CodesEndWith("01"), WordClass < 3, PendingWord != "")) &&
      RULE("45a", WHEN(tag(TI - 2) == "g1", S(SI - 1) != " "))) {
    CodeAt(TI - 2, "88");
  }
  if (GATED(CodesEnd("01") && ClassIs(5) && !PendingIs(""), "46",
            WHEN(CodesEndWith("01"), WordClass == 5, PendingWord != "")) &&
      RULE("46a", WHEN(tag(TI - 2) == "g1", S(SI - 1) != " "))) {
    CodeAt(TI - 2, "88");
  }
  // 47: "talon rakentamista": "building of the house".
  if (GATED(Above(TI, 2) && Below(PreviousWordClass, 3) && ClassBelow(3) && slots.WordEnds("ing"), "47",
            WHEN(TI > 2, PreviousWordClass < 3, WordClass < 3, EndsWith(T(TI), "ing"),
                 LastIn(S(SI), 5, " mista mist\xE4 ")))) {
    if (RULE("47a", tag(TI - 2) == "g1")) {
      if (RULE("47b", WHEN(S(SI + 1) == " ", InSharedList(postpositions_list, S(SI + 2), PostpositionList)))) {
        T(TI - 2) = T(TI - 2) + T(TI - 1) + T(TI);
        TI = TI - 2;
      } else {
        T(TI - 2) = T(TI) + " of the " + T(TI - 2);
        TI = TI - 2;
        gen(TI) = 0;
        CodeAt(TI, "88");
      }
      return kLeave;
    }
  }
  // 48: "talon rakentamisesta": "from building the house".
  if (GATED(CodesEnd("01") && ClassBelow(3) && PendingIs("from") && slots.WordEnds("ing"), "48",
            WHEN(CodesEndWith("01"), WordClass < 3, PendingWord == "from", EndsWith(T(TI), "ing"),
                 LastIn(S(SI), 7, " misesta misest\xE4 ")))) {
    if (RULE("48a", tag(TI - 2) == "g1") || RULE("48b", BeginsWith(T(TI - 2), "to "))) {
      T(TI - 2) = PendingWord + " " + T(TI) + " the " + T(TI - 2);
      TI = TI - 2;
      gen(TI) = 0;
      CodeAt(TI, "88");
      return kLeave;
    }
  }
  GATE(CodesEnd("0188") && ClassBelow(3)) {
    // 49: "and" between nouns is absorbed.
    if (Holds(WHEN(CodesEndWith("0188"), WordClass < 3)) &&
        RULE("49", WHEN(InList(T(TI - 2), " and or "), S(SI - 3) == " "))) {
      CodeAt(TI - 2, "88");
    }
    // 50: "kissat ja koirat": "cats and dogs" in one slot, handed on.
    if (Holds(WHEN(CodesEndWith("0188"), WordClass < 3)) &&
        RULE("50", WHEN(InList(T(TI - 2), " and or "), S(SI - 3) == " ", tag(TI - 4) == "  "))) {
      T(TI - 4) = T(TI - 4) + " " + T(TI - 2) + T(TI - 1) + T(TI);
      TI = TI - 4;
      ClassHistory = Left(ClassHistory, Len(ClassHistory) - 4);
      gen(TI) = gen(TI + 4);
    }
  }
  return kGoOn;
}
bool CoordinationMergesNegation() { return PARLENTO_RUN_BLOCK(CoordinationMergesNegationBody); }

}  // namespace parlento::stage10
