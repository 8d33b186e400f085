// Fourteenth stage, fourth block: the number of a few nouns ("people",
// "children"), "full of" before a plural, readings of ambiguous words by
// their neighbours ("maksan", "yhteen", "kuin", "ilman", "muuta",
// "katkoi", "ilmeistä"), the current word merged into the previous slot
// (a number with "per cent", a postposed comparative with "than", a
// capitalised genitive, a noun, adjective or number with its noun, a
// genitive with "'s"), and the early finishing of plain adjectives, plural
// verbs, phrases led by a subject pronoun and complete phrases at the end
// of the sentence.
#include "rules_fi_en/stage14/stage14.h"

#define PARLENTO_RULE_GROUP "fi-en.stage14.numbers"

namespace parlento::stage14 {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

const char* const kSubjectPronouns = " i you we they he she it ";

// 4 and 36: a common noun that is also a name ("Taimi" and "Aamu"). Rule 4
// turns the gloss into the name wherever it stands (the gloss of "taimi"
// is met nowhere else); rule 36 only after the sentence's first word, when
// the source word has the name's capital initial.
constexpr const char* kGlossOfName4 = "seedling sapling";
constexpr const char* kName4 = "Taimi";

PARLENTO_BLOCK_TWICE
bool NumbersAndWordChoicesBody() {
  const SlotBounds slots;
  // 1 to 3: "people", "children", "other".
  if (GATED(slots.WordIs("people"), "1", Tr(0) == "people")) {
    WordClass = 2;
    PluralFlag = 1;
  }
  if (GATED(slots.WordIs("children"), "2", Tr(0) == "children")) {
    Tr(0) = "child";
    WordClass = 1;
    PluralFlag = 1;
  }
  if (GATED(slots.WordIs("other"), "3", Tr(0) == "other" && G(0) > 0)) {
    WordClass = 5;
    G(0) = 1;
  }
  // 4: the gloss of a noun that is also a name, in the name's form.
  if (GATED(slots.WordIs(kGlossOfName4), "4", Tr(0) == kGlossOfName4)) {
    Tr(0) = kName4;
    WordClass = 2;
  }
  // 5: "niistä" after a verb: "from them".
  if (GATED(slots.WordIs("of them") && NumIs(PreviousWordClass, 3), "5", Tr(0) == "of them" && PreviousWordClass == 3))
    Tr(0) = "from them";
  // 6: a verb in its own form after a noun in its own form: plural.
  if (GATED(ClassIs(3) && NumIs(PreviousWordClass, 1), "6",
            Sr(0) == LookedUpForm && TI > 2 && WordClass == 3 && PreviousWordClass == 1)) {
    if (RULE("6a", Sr(-2) == PreviousLookedUpForm)) PluralFlag = 1;
  }
  // 7: "täynnä" before a plural: "full of". The previous target word is
  // read at TI - 2 (the rule as first written read the target array at
  // the source index, a slot of another word once slots have merged).
  if (GATED(ClassBelow(3) && PendingIs(""), "7", TI > 2 && WordClass < 3 && PluralFlag > 0 && PendingWord == "")) {
    if (RULE("7a", Tr(-2) == "full")) Tr(-2) = "full of";
  }
  // 8: "maksan" glossed "liver": "i pay".
  if (GATED(ClassBelow(3) || ClassIs(5), "8", (TI > 2 && WordClass == 5) || (TI > 2 && WordClass < 3))) {
    if (RULE("8a", LowerIs(Tr(-2), "liver") && LowerIs(Sr(-2), "maksan"))) {
      Tr(-2) = "i pay";
      SetCodeR(-2, "03");
    }
  }
  // 9: a noun after a numeral and an adjective: plural.
  if (GATED(CodesEnd("05") && PendingIs("") && ClassIs(1), "9", CodesEndWith("05") && PendingWord == "" && WordClass == 1)) {
    if (RULE("9a", tagR(-2) == "Nu")) PluralFlag = 1;
  }
  // 10: "from" after a percentage genitive: "of".
  if (GATED(CodesEnd("8801") && PendingIs("from"), "10", CodesEndWith("8801") && PendingWord == "from")) {
    if (RULE("10a", TagsFrom(-4, "pcg1"))) PendingWord = "of";
  }
  // 11: "5 prosenttia": "5 per cent" in one slot.
  if (GATED(CodesEnd("05") && slots.WordIs("per cent"), "11", CodesEndWith("05") && Tr(0) == "per cent")) {
    if (RULE("11a", Val(Tr(-2)) > 0)) {
      Tr(-2) = Tr(-2) + " per cent";
      TI = TI - 2;
      SetCodeR(0, "88");
      SetTagR(0, "pc");
      return kLeave;
    }
  }
  // 12: an adjective after two genitives: the first loses its tag.
  if (GATED(CodesEnd("8801") && ClassIs(5), "12", CodesEndWith("8801") && WordClass == 5 && G(0) > 0)) {
    if (RULE("12a", G(-2) > 0)) {
      SetTagR(-2, "  ");
      SetCodeR(-2, "88");
    }
  }
  // 13: a noun opening the sentence before a lower-case word: capitalised,
  // and the history begins "01".
  if (GATED(slots.SourceMisses(2) || (NumIs(TI, 1) && ClassBelow(3) && PendingIs("")), "13",
            TI == 1 && WordClass < 3 && PendingWord == "" && BeginsWithSmall(Sr(2)))) {
    GATE(NumAbove(PluralFlag, 0))
    if (Holds(PluralFlag > 0)) MakeSForm();
    if (Holds(G(0) > 0)) SetTagR(0, "g1");
    SetFirstLetter(Tr(0), true);
    ClassHistory = "01";
    return kLeave;
  }
  // 14: "nopeammin kuin muut": "faster than the other team".
  if (GATED(slots.SourceMisses(1) || (CodesEnd("01") && ClassIs(5)), "14",
            CodesEndWith("01") && EndsWith(Sr(0), "mmin") && Sr(1) != " " && WordClass == 5)) {
    if (RULE("14a", BeginsWith(Tr(-2), "the other "))) {
      Tr(-2) = Tr(0) + " than " + Tr(-2);
      TI = TI - 2;
      return kLeave;
    }
  }
  // 15: "ottaa yhteen": "clash". The word four slots on is read only inside
  // the source array (a word past the 998th would otherwise end the stage
  // here).
  if (SourceWithin(4) && GATED(slots.WordIs("take"), "15", Sr(4) == "yhteen" && Tr(0) == "take")) {
    Tr(0) = "clash";
    Sr(4) = "";
  }
  // 16: a genitive object after a verb and a noun with "to": absorbed.
  if (GATED(CodesEnd("0301") && PendingIs("to") && ClassBelow(3), "16",
            CodesEndWith("0301") && EndsWith(Sr(0), "n") && PendingWord == "to" && WordClass < 3 && PluralSubject > 0))
    SetCodeR(-4, "88");
  // 17: "arrested": the verb "arrest" in the perfect.
  if (GATED(slots.WordIs("arrested"), "17", Tr(0) == "arrested")) {
    Tr(0) = "arrest";
    WordClass = 3;
    Tense = 2;
  }
  // 18: a subject pronoun: class 29.
  if (GATED((slots.WordIn({"i", "you", "we", "they", "he", "she", "it"}) && PendingIs("")), "18",
            InList(Tr(0), kSubjectPronouns) && PendingWord == "" && G(0) == 0))
    WordClass = 29;
  return kGoOn;
}
bool NumbersAndWordChoices() { return PARLENTO_RUN_BLOCK(NumbersAndWordChoicesBody); }

PARLENTO_BLOCK_TWICE
bool PhrasesAndEarlyFinishingBody() {
  // 19: the first blank of the slot, for rules 21 and 22.
  STEP("19");
  StageValue = InText(Tr(0), " ");
  // 20: a noun with a preposition after a capitalised genitive joins it.
  if (GATED(CodesEnd("01") && !PendingIs("") && ClassBelow(3), "20",
            CodesEndWith("01") && PendingWord != "" && WordClass < 3)) {
    if (RULE("20a", BeginsWithCapital(Tr(-2)) && tagR(-2) == "g1")) {
      JoinBack();
      DropCodes(1);
      G(0) = 0;
      SetTagR(0, "  ");
    }
  }
  if (Is(WordClass, 9) && StageValue.value() > 0) {
    // 21: a prepositional phrase at the end after a genitive.
    if (GATED(CodesEnd("01") && ClassIs(9), "21",
              CodesEndWith("01") && WordClass == 9 && SI + 2 >= SourceTokenCount && StageValue > 0)) {
      if (RULE("21a", G(-2) > 0 && Contains(PrepositionList, " " + Left(Tr(0), StageValue)))) {
        StageValue = 0;
        FinishPrepositionalNoun(WordDoneFlag);
        if (GATED(NumAbove(WordDoneFlag, 0), "21b", WordDoneFlag > 0)) return kLeave;
      }
    }
    // 22: a complete phrase at the end of the sentence: "09".
    if (GATED(ClassIs(9), "22", WordClass == 9 && SI + 2 >= SourceTokenCount && StageValue > 0)) {
      if (RULE("22a", Left(Tr(0), StageValue - 1) != PreviousPendingWord)) return AppendAndLeave("09");
    }
  }
  // 23: a held-back word waits; the held-back verb goes.
  if (GATED(!DeferredWord.str().empty() && !DeferredVerb.str().empty(), "23", DeferredWord != "" && DeferredVerb != ""))
    DeferredVerb = "";
  // 24 and 25: "he is" in one slot: "88".
  STEP("24");
  StageValue3 = InText(Tr(0), " ");
  if (StageValue3.value() > 0 && RULE("25", StageValue3 > 0)) {
    if (RULE("25a", InList(Left(Tr(0), StageValue3 - 1), kSubjectPronouns))) return AppendAndLeave("88");
  }
  // 26: after an absorbed word the genitive before loses its tag.
  if (GATED(CodesEnd("88"), "26", CodesEndWith("88"))) {
    if (RULE("26a", tagR(-2) == "g1")) SetTagR(-2, "  ");
  }
  // 27: "kuin" after a comparative: "than".
  if (GATED(CodesEnd("05") && SourceIs("kuin") && WordIs("as"), "27",
            CodesEndWith("05") && Sr(0) == "kuin" && Tr(0) == "as")) {
    if (RULE("27a", EndsWith(Sr(-2), "mpi"))) Tr(0) = "than";
  }
  // 28: a plain adjective: "05".
  if (GATED(ClassIs(5) && PendingIs("") && DeferredWord.str().empty(), "28",
            DeferredWord == "" && PendingWord == "" && WordClass == 5 && G(0) == 0))
    return AppendAndLeave("05");
  // 29: a noun after a noun: one slot ("five houses", "the house door").
  if (GATED(CodesEnd("01") && PendingIs("") && ClassBelow(3), "29",
            CodesEndWith("01") && G(0) == 0 && PendingWord == "" && WordClass < 3)) {
    if (RULE("29a", G(-2) == 0)) {
      if (RULE("29b", IsNumberLike(Tr(-2)))) PluralFlag = 1;
      ApplySourceCapitalisation();
      JoinBack();
      ClassHistory = Left(ClassHistory, Len(ClassHistory) - 2) + "01";
      SetTagR(0, "  ");
      return kLeave;
    }
  }
  // 30: a noun after an adjective or number: one slot.
  if (GATED(CodesEnd("05") && PendingIs("") && ClassBelow(3), "30",
            CodesEndWith("05") && G(0) == 0 && PendingWord == "" && WordClass < 3)) {
    if (RULE("30a", IsNumberLike(Tr(-2)))) PluralFlag = 1;
    if (RULE("30b", BeginsWith(Tr(-2), "the "))) Tr(-2) = Replace(Tr(-2), "the ", "");
    ApplySourceCapitalisation();
    JoinBack();
    SetCodeR(0, "01");
    SetTagR(0, "  ");
    return kLeave;
  }
  // 31: a verb with a plural flag: its -s form in agreement, "03".
  if (GATED(ClassIs(3) && PendingIs("") && DeferredWord.str().empty(), "31",
            WordClass == 3 && PluralFlag > 0 && PendingWord == "" && DeferredWord == "")) {
    MakeSForm();
    return AppendAndLeave("03");
  }
  // 32: "ei ... would": "would not".
  if (GATED(CodesEnd("7801") && PendingIs("would") && ClassIs(3), "32",
            CodesEndWith("7801") && PendingWord == "would" && WordClass == 3)) {
    if (RULE("32a", Tr(-4) == "not")) Tr(-4) = "";
    Tr(-4) = Replace(Tr(-4), " not", "");
    PendingWord = "would not";
    SetCodeR(-4, "88");
  }
  // 33: a capitalised genitive after a verb: the word before is absorbed.
  if (GATED(CodesEnd("0103") && ClassBelow(3), "33",
            CodesEndWith("0103") && WordClass < 3 && G(0) > 0 && BeginsWithCapital(Sr(0)))) {
    if (RULE("33a", tagR(-4) == "  ")) SetCodeR(-2, "88");
  }
  // 34: "X's Y" with a held-back word.
  if (GATED(CodesEnd("8801") && ClassIs(5) && !DeferredWord.str().empty(), "34",
            CodesEndWith("8801") && G(0) == 0 && DeferredWord != "" && WordClass == 5)) {
    if (RULE("34a", TagsFrom(-4, "??g1"))) {
      StageText = "' ";
      GATE(NumIs(PluralSubject, 0))
      if (Holds(PluralSubject == 0)) StageText = "'s ";
      GATE(NumAbove(PluralFlag, 0))
      if (Holds(PluralFlag > 0)) MakeSForm();
      Tr(-2) = Tr(-2) + StageText + Tr(0);
      TI = TI - 2;
      SetCodeR(0, "05");
      SetTagR(0, "  ");
      G(0) = 0;
      return kLeave;
    }
  }
  return kGoOn;
}
bool PhrasesAndEarlyFinishing() { return PARLENTO_RUN_BLOCK(PhrasesAndEarlyFinishingBody); }

PARLENTO_BLOCK_TWICE
bool LateWordChoicesBody() {
  const SlotBounds slots;
  // 35: "katkoi" glossed "break": a simple past.
  if (GATED(slots.WordIs("break") && SourceIs("katkoi"), "35", Sr(0) == "katkoi" && Tr(0) == "break")) {
    WordClass = 3;
    Tense = 1;
  }
  // 36: "Aamu" after the first word: the name, not "morning".
  if (GATED(slots.WordIs("morning"), "36", Left(Sr(0), 1) == "A" && Tr(0) == "morning" && SI > 2)) Tr(0) = "Aamu";
  // 37: "of them": a comma after.
  if (GATED(slots.WordEnds(" of them"), "37", EndsWith(Tr(0), " of them"))) Sr(1) = ", ";
  // 38: "sister": "her".
  if (GATED(slots.WordEnds(" sister"), "38", EndsWith(Tr(0), " sister"))) SubjectPossessive = "her";
  // 39: "ei muuta" after a noun: "the car does not change".
  if (GATED(CodesEnd("7801") && SourceIs("muuta"), "39", CodesEndWith("7801") && Sr(0) == "muuta")) {
    if (RULE("39a", !Contains(Tr(-2), " "))) Tr(-2) = "the " + Tr(-2);
    Tr(0) = "change";
    WordClass = 3;
  }
  // 40: a verb after a noun in -uus or -yys: that noun is absorbed.
  if (GATED(ClassIs(3), "40", Sr(0) == LookedUpForm && TI > 2 && WordClass == 3)) {
    if (RULE("40a", InList(Right(PreviousLookedUpForm, 3), " uus yys "))) SetCodeR(-2, "88");
  }
  // 41: "ilman" glossed "air" before a noun or adjective: "without".
  if (GATED(ClassBelow(3) || ClassIs(5), "41", (TI > 2 && WordClass < 3 && G(0) == 0) || (TI > 2 && WordClass == 5 && G(0) == 0))) {
    if (RULE("41a", Sr(-2) == "ilman" && Tr(-2) == "air")) {
      Tr(-2) = "without";
      SetCodeR(-2, "88");
    }
  }
  // 42: "ilmeistä" after a genitive: "expression", with "from".
  if (GATED(SourceIs("ilmeist\xE4"), "42", Sr(0) == "ilmeist\xE4" && TI > 2)) {
    if (RULE("42a", G(-2) > 0)) {
      Tr(0) = "expression";
      PendingWord = "from";
      WordClass = 1;
    }
  }
  // 43: "ilman" after a genitive: "without".
  if (GATED(slots.WordIs("air") && SourceIs("ilman"), "43", Tr(0) == "air" && Sr(0) == "ilman" && TI > 2)) {
    if (RULE("43a", G(-2) > 0)) {
      Tr(0) = "without";
      SetCodeR(-2, "88");
    }
  }
  // 44: "ilman" glossed "air" before an adjective: "without".
  if (GATED(ClassIs(5), "44", TI > 2 && WordClass == 5)) {
    if (RULE("44a", Sr(-2) == "ilman" && Tr(-2) == "air")) {
      Tr(-2) = "without";
      SetCodeR(-2, "88");
    }
  }
  // 45: "you move service": one slot.
  if (GATED(slots.WordIs("service"), "45", Tr(0) == "service" && TI > 2)) {
    if (RULE("45a", BeginsWith(Tr(-2), "you move "))) {
      Tr(-2) = Tr(-2) + " service";
      TI = TI - 2;
      return kLeave;
    }
  }
  return kGoOn;
}
bool LateWordChoices() { return PARLENTO_RUN_BLOCK(LateWordChoicesBody); }

}  // namespace

bool NumbersMergesEarlyFinishing() {
  return NumbersAndWordChoices() || PhrasesAndEarlyFinishing() || LateWordChoices();
}

}  // namespace parlento::stage14
