// Thirteenth stage, eleventh block: perfect and negative verb forms ("is
// not" before a participle: "has not been"), fixed rewrites of the word
// before, an -ing form after "be", a noun merged with the genitive before
// it, a preposition repeated before a name, "vuoteen": "to 5 years",
// "ei ole": "it is not", a prepositional phrase opening the sentence,
// genitive names, possessive determiners and the sentence's first noun
// ("Talossa asuu ...": "In the house lives ...").
#include "rules_fi_en/stage13/stage13.h"

#define PARLENTO_RULE_GROUP "fi-en.stage13.perfects"

namespace parlento::stage13 {
namespace {

constexpr const char* kPossessives = " my your our their his her its ";

// 1 to 9: perfect and negative forms, the word before, -ing after "be".
PARLENTO_BLOCK_TWICE
bool PerfectNegativeWordsBody() {
  const SlotBounds slots;
  GATE(ClassIs(3)) {
    // 1: "hänen tekemänsä": the possessive before the participle.
    if (GATED(ClassIs(3) && NumIs(Tense, 2) && !PendingIs(""), "1", WordClass == 3 && Tense == 2 && PendingWord != "" && PendingWord == SubjectPossessive)) {
      MakePastForm();
      Tr(0) = PendingWord + " " + Tr(0);
      return Finish("88");
    }
    // 2: "ei ole tehty": "has not been done".
    if (GATED(slots.Misses(0) || (ClassIs(3) && NumIs(Tense, 3) && PendingIs("")), "2", TI > 2 && WordClass == 3 && Tense == 3 && G(0) == 0 && PendingWord == "")) {
      Text s;
      if (Holds(BeginsWith(Tr(0), "be "))) {
        s = "";
      } else {
        s = " been";
      }
      if (Holds(Tr(-2) == "is not")) Tr(-2) = "has not" + s;
      if (Holds(Tr(-2) == "are not")) Tr(-2) = "have not" + s;
    }
    // 3: "ei poika laula": "the boy does not sing".
    if (GATED(ClassIs(3) && NumIs(Tense, 0) && PendingIs("") && CodesEnd("7801"), "3", CodesEndWith("7801") && WordClass == 3 && Tense == 0 && PendingWord == "")) {
      GATE(slots.Misses(-2) || NumIs(PluralSubject, 0))
      if (Holds(tagR(-2) == "  " && PluralSubject == 0)) {
        Tr(-2) = Tr(-2) + " does not";
        Tr(-4) = "";
        SetCodeR(-4, "88");
      }
      GATE(slots.Misses(-2) || NumAbove(PluralSubject, 0))
      if (Holds(tagR(-2) == "  " && PluralSubject > 0)) {
        Tr(-2) = Tr(-2) + " do not";
        Tr(-4) = "";
        SetCodeR(-4, "88");
      }
    }
  }
  // 4: "pitää ... -na": "like" is "consider".
  if (GATED(ClassIs(5) && PendingIs("as"), "4", TI > 2 && WordClass == 5 && PendingWord == "as")) {
    if (Holds(EndsWith(Tr(-2), " like"))) Tr(-2) = Replace(Tr(-2), " like", " consider");
  }
  // 5: "kovin": "hardest".
  if (GATED(ClassBelow(3) && PendingIs(""), "5", TI > 2 && WordClass < 3 && PendingWord == "")) {
    if (Holds(Tr(-2) == "very" && Sr(-2) == "kovin")) Tr(-2) = "hardest";
  }
  // 6: "them was": "they were".
  if (GATED(ClassIs(3) && PendingIs("was"), "6", TI > 2 && WordClass == 3 && PendingWord == "was")) {
    if (Holds(LowerIs(Tr(-2), "them"))) {
      Tr(-2) = "they";
      PendingWord = "were";
    }
  }
  // 7: "I don't ..." with "would": "I would not go".
  if (GATED(ClassIs(3) && PendingIs("would"), "7", TI > 2 && WordClass == 3 && PendingWord == "would")) {
    if (Holds(Contains(Tr(-2), " don't "))) {
      Tr(-2) = Replace(Tr(-2), " don't ", " would ") + " not " + Tr(0);
      TI = TI - 2;
      return kLeave;
    }
  }
  // 8: "Do" and a singular noun: "Does the ...".
  if (GATED(slots.Misses(0) || (NumIs(TI, 3) && ClassBelow(3) && NumIs(PluralFlag, 0) && PendingIs("")), "8",
            TI == 3 && WordClass < 3 && PluralFlag == 0 && G(0) == 0 && PendingWord == "")) {
    if (Holds(Tr(-2) == "do")) {
      Tr(-2) = "does";
      Tr(0) = "the " + Tr(0);
    }
  }
  // 9: "to be" and a verb: "being ...".
  if (GATED(ClassIs(3) && NumIs(IngFormFlag, 1), "9", TI > 2 && WordClass == 3 && IngFormFlag == 1)) {
    if (Holds(EndsWith(Tr(-2), " be"))) {
      MakeIngForm();
      return Finish("03");
    }
  }
  return kGoOn;
}
bool PerfectNegativeWords() { return PARLENTO_RUN_BLOCK(PerfectNegativeWordsBody); }

// 10 to 18: genitive merges, names, "to be", years, "it is not".
PARLENTO_BLOCK_TWICE
bool GenitiveMergesYearsBody() {
  const SlotBounds slots;
  // 10: "Matin talot": the genitive and its plural noun in one slot.
  if (GATED(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && PluralFlag.value() > 0 && CodesEnd("01")), "10",
            CodesEndWith("01") && WordClass < 3 && G(0) == 0 && PendingWord == "" && PluralFlag > 0)) {
    GATE(slots.Misses(-2) || NumIs(PluralSubject, 0))
    if (Holds(tagR(-2) == "g1" && PluralSubject == 0)) {
      ApplySourceCapitalisation();
      JoinBack();
      G(0) = 0;
      SetTagR(0, "  ");
      return kLeave;
    }
  }
  // 11: "talon rakentamisessa": "in building the house".
  if (GATED(slots.Misses(0) || (slots.SourceMisses(0) || (ClassBelow(3) && !PendingIs("") && CodesEnd("01") && slots.WordEnds("ing"))),
            "11",
            CodesEndWith("01") && WordClass < 3 && EndsWith(Tr(0), "ing") && PendingWord != "" &&
                InList(Right(Sr(0), 7), " misessa misess\xE4 "))) {
    if (Holds(tagR(-2) == "g1")) {
      ApplySourceCapitalisation();
      Tr(-2) = PendingWord + " " + Tr(0) + " the " + Tr(-2);
      TI = TI - 2;
      SetTagR(0, "pr");
      return kLeave;
    }
  }
  // 12: "to have ..." after a genitive: an attribute in its slot.
  if (GATED(slots.Misses(0) || (CodesEnd("01") && slots.WordBegins("to have ")), "12",
            CodesEndWith("01") && BeginsWith(Tr(0), "to have "))) {
    if (Holds(tagR(-2) == "g1")) {
      Tr(0) = Replace(Tr(0), "to have ", "");
      JoinBack();
      SetCodeR(0, "05");
      return kLeave;
    }
  }
  // 13: a genitive before a comma after a noun with a preposition.
  if (GATED(slots.Misses(0) || slots.SourceMisses(1) || (ClassBelow(3) && CodesEnd("01")), "13",
            CodesEndWith("01") && WordClass < 3 && G(0) > 0 && Sr(1) != " ")) {
    if (Holds(tagR(-2) == "pr")) {
      ApplySourceCapitalisation();
      Tr(-2) = Tr(0) + JoiningBlank(Tr(-1)) + Tr(-2);
      TI = TI - 2;
      SetTagR(0, "  ");
      return kLeave;
    }
  }
  // 14: "Helsingissä ja Turussa": the preposition again before the name.
  if (GATED(slots.SourceMisses(0) || (ClassBelow(3) && !PendingIs("")), "14",
            TI > 2 && WordClass < 3 && PendingWord != "" && PendingWord == PreviousPendingWord &&
                BeginsWithCapital(Sr(0)))) {
    if (Holds(!BeginsWithCapital(Sr(-2)))) {
      ApplySourceCapitalisation();
      Tr(0) = PendingWord + " " + Tr(0);
      ClassHistory = ClassHistory + "01";
      SetTagR(0, "pr");
      return kLeave;
    }
  }
  // 15: "olla tehty": "to be done".
  if (GATED(slots.SourceMisses(0) || (ClassIs(3) && PendingIs("to be") && NumIs(Tense, 2)), "15",
            WordClass == 3 && PendingWord == "to be" && Tense == 2 && EndsWith(Sr(0), "i"))) {
    MakePastForm();
    Tr(0) = "to be " + Tr(0);
    return Finish("03");
  }
  // 16: "5 vuoteen": "to 5 years".
  if (GATED(slots.SourceMisses(2) || enfi::WordHoldsDigit(), "16", Val(Tr(0)) > 0 && Sr(2) == "vuoteen")) {
    Tr(0) = "to " + Tr(0) + " years";
    SI = SI + 2;
    return Finish("88");
  }
  // 17: "ei kannata": complete.
  if (GATED(slots.WordIs("is not worth"), "17", Tr(0) == "is not worth")) return Finish("88");
  // 18: "se ei ole": "it is not".
  if (GATED(slots.SourceMisses(2) || slots.WordIs("it") || SourceTokenCount.value() < 2, "18",
            Tr(0) == "it" && Sr(2) == "ei" && S(SourceTokenCount - 1) == "ole")) {
    Tr(0) = "it is not";
    S(SourceTokenCount - 1) = "";
    SI = SI + 2;
  }
  return kGoOn;
}
bool GenitiveMergesYears() { return PARLENTO_RUN_BLOCK(GenitiveMergesYearsBody); }

// 19 to 25: an opening phrase, genitive names, possessives, the first noun.
PARLENTO_BLOCK_TWICE
bool OpeningsPossessivesBody() {
  const SlotBounds slots;
  // 19: "Talossa" as "in the house" opening the sentence.
  GATE(NumIs(TI, 1) && ClassIs(9)) {
    Num p;
    p = slots.WordBlank();
    if (GATED(ClassIs(9), "19", TI == 1 && WordClass == 9 && p > 0)) {
      if (Holds(Contains(PrepositionList, " " + Left(Tr(0), p)))) {
        ClassHistory = "01";
        MidSet(TargetTags, 1, 2, "pr");
        return kLeave;
      }
    }
  }
  // 20: the current word's genitive flag, for 21.
  STEP("20");
  if (Holds(G(0) > 0)) {
    CurrentGenitiveFlag = 1;
  } else {
    CurrentGenitiveFlag = 0;
  }
  // 21: "Matti Virtasen": a capitalised genitive joins the name before it.
  if (GATED(slots.SourceMisses(0) || (CurrentGenitiveFlag.value() > 0 && CodesEnd("01")), "21",
            CurrentGenitiveFlag > 0 && CodesEndWith("01") && BeginsWithCapital(Sr(0)))) {
    if (Holds(BeginsWithCapital(Tr(-2)))) {
      G(0) = 0;
      ApplySourceCapitalisation();
      JoinBack();
      DropLastCode();
      G(0) = 1;
    }
  }
  // 22: a genitive after a verb and an absorbed word: the verb's code back.
  if (GATED(slots.Misses(0) || (NumIs(PreviousWordClass, 3) && CodesEnd("88")), "22",
            CodesEndWith("88") && PreviousWordClass == 3 && G(0) > 0)) {
    SetCodeR(-2, "03");
  }
  // 23: "hänen talonsa": "his house".
  if (GATED(!PendingIs(""), "23", PendingWord != "" && InList(PendingWord, kPossessives))) {
    ApplySourceCapitalisation();
    Tr(0) = PendingWord + " " + Tr(0);
    ClassHistory = ClassHistory + "01";
    SetTagR(0, "pr");
    return kLeave;
  }
  // 24: "his ..." as a phrase: the subject's possessive.
  GATE(ClassAbove(5)) {
    Num p;
    p = slots.WordBlank();
    if (GATED(ClassAbove(5), "24", p > 0 && WordClass > 5)) {
      if (Holds(Contains(kPossessives, " " + Left(Tr(0), p)))) {
        SubjectPossessive = Left(Tr(0), p - 1);
        return Finish("88");
      }
    }
  }
  // 25: the sentence's first noun: "In the house ...", "The dog ...".
  if (GATED(slots.Misses(0) || slots.SourceMisses(0) || (NumIs(TI, 1) && ClassBelow(3)), "25",
            TI == 1 && WordClass < 3 && LCase(Tr(0)) != LCase(Sr(0)))) {
    GATE(NumAbove(PluralFlag, 0))
    if (Holds(PluralFlag > 0)) MakeSForm();
    if (Holds(G(0) > 0)) MidSet(TargetTags, 1, 2, "g1");
    Text s;
    if (Holds(BeginsWithCapital(Tr(0)))) {
      s = " ";
    } else {
      s = " the ";
    }
    GATE(!PendingIs(""))
    if (Holds(PendingWord != "")) {
      Tr(0) = PendingWord + s + Tr(0);
      MidSet(TargetTags, 1, 2, "pr");
    }
    ClassHistory = "01";
    return kLeave;
  }
  return kGoOn;
}
bool OpeningsPossessives() { return PARLENTO_RUN_BLOCK(OpeningsPossessivesBody); }

}  // namespace

bool PerfectNegativeForms() {
  if (PerfectNegativeWords()) return kLeave;
  if (GenitiveMergesYears()) return kLeave;
  return OpeningsPossessives();
}

}  // namespace parlento::stage13
