// Merges after genitives and numbers, and the negation placed: "own" and a
// "when ...ing" phrase joined to the word before, a postposition after a
// genitive put first, "vastaan" after a word of fighting made "against", a
// name in the genitive joined to the word before, "not" given a slot of
// its own, a noun and a postposition at the start reordered, a number
// joined to "about"/"under", the sentence's negation moved next to a
// perfect or present verb ("ei ole tehnyt": "has not done"), a split
// infinitive, and a few single words.
#include "rules_fi_en/participle_comparative/participle_comparative.h"

#define PARLENTO_RULE_GROUP "fi-en.stage10.sub.negation"

namespace parlento::stage10sub {

PARLENTO_BLOCK_TWICE
bool NegationPlacementMergesBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Num n;
  Num slot;
  Text art;
  Text aux;

  // 1: "oma talo" with a pending word: "own house" in the slot of "own".
  GATE(slots.Misses(0) || (CodesEnd("05") && ClassBelow(3) && Pending())) {
    GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("05"))
    if (Holds(CodesEndWith("05") && WordClass < 3 && PendingWord != "") && RULE("1", Tr(-2) == "own")) {
      Tr(-2) = "own " + Tr(0);
      TI = TI - 2;
      DropLastCode();
    }
  }
  // 2: "talon ... rakennettaessa": "when building the house".
  GATE(slots.Misses(0) || (CodesEnd("01") && slots.WordBegins("when ") && slots.WordEnds("ing"))) {
    GATE(slots.Misses(0) || (CodesEnd("01") && slots.WordBegins("when ") && slots.WordEnds("ing")))
    if (Holds(CodesEndWith("01") && BeginsWith(Tr(0), "when ") && EndsWith(Tr(0), "ing")) &&
        RULE("2", tagR(-2) == "g1")) {
      art = "";
      GATE(NumIs(PluralSubject, 0))
      if (Holds(PluralSubject == 0)) {
        slot = TI - 2;
        ChooseArticleForSlot(slot, art);
      }
      Tr(-2) = Tr(0) + " " + art + " " + Tr(-2);
      TI = TI - 2;
      SetCodeR(0, "88");
      G(0) = 0;
      SetTagR(0, "  ");
      return Finish();
    }
  }
  // 3: "Talon edessä" as the first two words: "in front of house". The
  // comma goes after the phrase only where a blank stood: the user's own
  // mark stays.
  GATE(CodesEnd("01") && ClassIs(81)) {
    if (Holds(CodesAre("01") && WordClass == 81) && RULE("3", tagR(-2) == "g1")) {
      Tr(-2) = Tr(0) + JoiningBlank(Tr(-1)) + Tr(-2);
      TI = TI - 2;
      SetCodeR(0, "88");
      G(0) = 0;
      SetTagR(0, "  ");
      CommaAfterWord();
      return Finish();
    }
  }
  // 4: "sota vihollista vastaan": "war against"; "vastaan" goes. The comma
  // replaces only a blank.
  if (GATED(slots.WordIn({"war", "battle", "struggle", "fight"}), "4", InList(Tr(0), " war battle struggle fight "))) {
    n = 0;
    if (Holds(Sr(4) == "vastaan")) n = 4;
    if (Holds(Sr(6) == "vastaan")) n = 6;
    if (Holds(n > 0)) {
      Tr(0) = Tr(0) + " against";
      S(SI + n) = "";
      CommaAfterWord();
    }
  }
  // 5: "talo Virtasen": a name in the genitive passed through joins the word before, "house Virtanen".
  if (GATED(Unreadable() || (PastFirst() && ClassIs(2) && slots.WordEnds("n")), "5",
            TI > 2 && WordClass == 2 && Tr(0) == Sr(0) && Val(Tr(0)) == 0 && EndsWith(Tr(0), "n"))) {
    n = 1;
    GATE(slots.Misses(0) || slots.WordEnds("in"))
    if (Holds(EndsWith(Tr(0), "in"))) n = 2;
    Tr(0) = Left(Tr(0), Len(Tr(0)) - n);
    Tr(-2) = Tr(-2) + Tr(-1) + Tr(0);
    TI = TI - 2;
    return Finish();
  }
  // 6: "is" after "... and ...": "are".
  GATE(slots.Misses(0) || (PastFirst() && slots.WordBegins("is "))) {
    GATE(slots.Misses(0) || slots.WordBegins("is "))
    if (Holds(TI > 2 && BeginsWith(Tr(0), "is ")) && RULE("6", Contains(Tr(-2), " and "))) {
      Tr(0) = Replace(Tr(0), "is ", "are ");
    }
  }
  // 7: "talon rakentamista" after a genitive: a noun, and a comma after it.
  GATE(slots.Misses(0) || (CodesEnd("01") && slots.WordEnds("ing"))) {
    GATE(slots.Misses(0) || (CodesEnd("01") && slots.WordEnds("ing")))
    if (Holds(CodesEndWith("01") && EndsWith(Tr(0), "ing") && EndsInOneOf(TypedSourceWord, " mista mist\xE4 ", 5)) &&
        RULE("7", tagR(-2) == "g1")) {
      WordClass = 1;
      PendingWord = "";
      CommaAfterWord();
    }
  }
  // 8: "is" after a plural subject: "are".
  if (GATED(slots.WordBegins("is ") && (slots.Misses(0) || PluralSubject.value() > 0), "8",
            BeginsWith(Tr(0), "is ") && PluralSubject > 0)) {
    Tr(0) = Replace(Tr(0), "is ", "are ");
  }
  // 9: "not come": "not" in a slot of its own, the word two slots on.
  if (GATED(slots.WordBegins("not "), "9", BeginsWith(Tr(0), "not "))) {
    Tr(0) = Replace(Tr(0), "not ", "");
    TI = TI + 1;
    Tr(0) = " ";
    TI = TI + 1;
    Tr(0) = Tr(-2);
    Tr(-2) = "not";
    AppendCode("78");
  }
  // 10: "talo edessä" at the start: "in front of the house". The comma
  // replaces only a blank.
  if (GATED(NumIs(TargetIndex, 3) && ClassIs(81), "10", TI == 3 && WordClass == 81)) {
    if (Holds(BeginsWithSmall(Sr(-2)))) Tr(-2) = LCase(Tr(-2));
    art = " ";
    if (Holds(!BeginsWithCapital(Tr(-2)))) art = " the ";
    CommaAfterWord();
    T(1) = T(3) + art + T(1);
    TI = TI - 2;
    ClassHistory = "88";
    return Finish();
  }
  // 11: "noin 20": "about 20" in one slot, a numeral.
  GATE(slots.Misses(0) || (PastFirst() && PendingIs(""))) {
    n = 0;
    if (Holds(Val(Tr(0)) > 0 || InSharedList(number_words_list, Tr(0), NumberWords))) n = 1;
    GATE(PendingIs(""))
    if (Holds(TI > 2 && n > 0 && PendingWord == "") &&
        RULE("11", LCaseIn(Tr(-2), " under over about almost nearly different "))) {
      Tr(-2) = Tr(-2) + Tr(-1) + Tr(0);
      TI = TI - 2;
      SetTagR(0, "Nu");
      SetCodeR(0, "05");
      return Finish();
    }
  }
  // 12: "ei ole tehnyt": the perfect "has done", the negation "has not".
  if (GATED(PastFirst() && ClassIs(3) && NumIs(Tense, 2) && PendingIs("") && !CodesEnd("95"), "12",
            TI > 2 && WordClass == 3 && Tense == 2 && PendingWord == "" && !CodesEndWith("95"))) {
    if (Holds(EndsWith(Tr(-2), " be"))) Tr(-2) = Replace(Tr(-2), " be", " have");
    MakePastForm();
    if (Holds(NegationSlot > 0)) {
      if (Holds(T(NegationSlot) == "don't")) {
        T(NegationSlot) = "have not";
      } else {
        T(NegationSlot) = "has not";
      }
      SetCode(NegationSlot, "88");
      NegationSlot = 0;
    }
    AppendCode("03");
    SetTagR(0, "pp");
    return Finish();
  }
  // 13: "ei tule": "does not come", "do not come" after a plural.
  if (GATED(NegationSlot.value() > 0 && ClassIs(3) && NumIs(Tense, 0), "13",
            NegationSlot > 0 && WordClass == 3 && Tense == 0)) {
    aux = "does not";
    GATE(NumAbove(PluralSubject, 0))
    if (Holds(PluralSubject > 0)) {
      aux = "do not";
      SubjectPossessive = "their";
    }
    SetCode(NegationSlot, "88");
    Tr(0) = aux + " " + Tr(0);
    AppendCode("03");
    T(NegationSlot) = "";
    NegationSlot = 0;
    return Finish();
  }
  // 14: "nopeasti juosta": "to quickly run" in one slot.
  GATE(Unreadable() || (CodesEnd("0305") && ClassIs(3) && PendingIs("") && NumIs(Tense, 0))) {
    GATE(slots.SourceMisses(0) || (ClassIs(3) && NumIs(Tense, 0) && PendingIs("") && TextIs(DeferredWord, "") && CodesEnd("0305")))
    if (Holds(CodesEndWith("0305") && WordClass == 3 && PendingWord == "" && Tense == 0 && DeferredWord == "" &&
              TokenUninflected()) &&
        RULE("14", EndsWith(Sr(-2), "sti") && EndsWith(Tr(-2), "ly"))) {
      Tr(-2) = "to " + Tr(-2) + Tr(-1) + Tr(0);
      SetCodeR(-2, "03");
      TI = TI - 2;
      return Finish();
    }
  }
  // 15: a plain verb at the end of the sentence is finished.
  if (GATED(ClassIs(3) && PendingIs("") && NumIs(Tense, 0) && NumIs(PluralFlag, 0), "15",
            WordClass == 3 && PendingWord == "" && Tense == 0 && PluralFlag == 0 && DeferredWord == "" &&
                SI + 2 >= SourceTokenCount)) {
    return AppendAndFinish("03");
  }
  // 16: "... his" for a woman: "... her".
  if (GATED(slots.WordEnds(" his") && (slots.Misses(0) || SubjectPossessive.str() == "her"), "16",
            EndsWith(Tr(0), " his") && SubjectPossessive == "her")) {
    Tr(0) = Replace(Tr(0), " his", " her");
  }
  // 17: "naapureiden": a plural genitive.
  if (GATED(ClassBelow(3), "17", WordClass < 3 && Contains(TypedSourceWord, "eiden"))) PluralFlag = 1;
  // 18: " resident " goes; the possessive follows the number.
  if (GATED(slots.WordHolds(" resident "), "18", Contains(Tr(0), " resident "))) {
    Tr(0) = Replace(Tr(0), " resident ", " ");
    if (Holds(PluralFlag > 0)) {
      SubjectPossessive = "their";
    } else {
      SubjectPossessive = "his";
    }
  }
  // 19: "ei voisi": the modal pending takes "not", the negation word goes.
  if (GATED(NegationSlot.value() > 0 && Pending(), "19",
            NegationSlot > 0 && PendingWord != "" && InList(PendingWord, " could would should have has "))) {
    PendingWord = PendingWord + " not";
    T(NegationSlot) = "";
    SetCode(NegationSlot, "88");
  }
  // 20: "talossa Matin huoneessa": the same case after a genitive phrase joins it.
  GATE(slots.Misses(0) || (CodesEnd("0501") && ClassBelow(3) && Pending())) {
    GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("0501"))
    if (Holds(CodesEndWith("0501") && WordClass < 3 && PendingWord != "") &&
        RULE("20", TagsFrom(-4, "prg1") && BeginsWith(Tr(-4), PendingWord))) {
      ApplySourceCapitalisation();
      Tr(-2) = Tr(-2) + Tr(-1) + Tr(0);
      TI = TI - 2;
      SetCodeR(0, "88");
      return Finish();
    }
  }
  // 21: a postposition after an absorbed genitive: the genitive is a noun again.
  GATE(CodesEnd("88") && ClassIs(81) && PreviousWordClass.value() < 3) {
    GATE(ClassIs(81) && NumBelow(PreviousWordClass, 3) && CodesEnd("88"))
    if (Holds(CodesEndWith("88") && WordClass == 81 && PreviousWordClass < 3) && RULE("21", tagR(-2) == "g1")) {
      SetCodeR(-2, "01");
    }
  }
  // 22: "Tullut" at the start: an adjective, without "become".
  if (GATED(slots.WordBegins("become ") && (slots.Misses(0) || NumIs(TargetIndex, 1)), "22",
            TI == 1 && BeginsWith(Tr(0), "become ") && EndsInOneOf(TypedSourceWord, " ut yt ", 2))) {
    Tr(0) = Replace(Tr(0), "become ", "");
    WordClass = 5;
    Tense = 0;
  }
  // 23: "brought" is the perfect of "bring".
  if (GATED(slots.WordIs("brought"), "23", Tr(0) == "brought")) {
    Tr(0) = "bring";
    WordClass = 3;
    Tense = 2;
  }
  // 24: a postposition after an absorbed word is absorbed too.
  if (GATED(CodesEnd("88") && ClassIs(81), "24", CodesEndWith("88") && WordClass == 81)) return AppendAndFinish("88");
  return kGoOn;
}
bool NegationPlacementMerges() { return PARLENTO_RUN_BLOCK(NegationPlacementMergesBody); }

}  // namespace parlento::stage10sub
