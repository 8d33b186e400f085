// Seventh stage, the last table: " person " dropped from glosses, the
// auxiliary in front of a participle, a genitive noun joined to the
// possessive before it, an adjective and noun put in front of a noun with
// a preposition, quantity nouns with " of " ("tusina munia": "dozens of
// eggs"), comparatives with "than", do-questions after a question word
// ("Mitä poika syö?": "What does the boy eat?"), number pairs, participle
// clauses, "should" for "pitää", calendar dates, and the present
// progressive of an uninflected verb after a noun.
#include "rules_fi_en/stage07/stage07.h"

#define PARLENTO_RULE_GROUP "fi-en.stage07.questions"

namespace parlento::stage07 {
namespace {

constexpr const char* kQuantityNouns =
    " dozens series couple millions hundreds thousands amount rest bunch remainder part some heap majority piece "
    "group handful cupful full ";

// Rules 1 to 7: " person ", auxiliaries in front of a participle, genitive
// nouns.
PARLENTO_BLOCK_TWICE
bool PersonAuxiliariesGenitivesBody() {
  const SlotBounds slots;
  // 1: "... person ...": the word goes.
  if (GATED(slots.WordHolds(" person "), "1", Contains(Tr(0), " person "))) Tr(0) = Replace(Tr(0), " person ", " ");
  // 2: a prepositional slot before an adjective after a noun is a noun.
  GATE(NumBelow(PreviousWordClass, 3) && TextIsNot(PreviousPendingWord, "") && CodesEnd("05"))
  if (Holds(CodesEndWith("05") && PreviousWordClass < 3 && PreviousPendingWord != "") && RULE("2", tagR(-2) == "pr")) {
    SetCodeR(-2, "01");
  }
  if (Is(WordClass, 3)) {
    // 3: a participle after a negation: "has not been".
    if (GATED(ClassIs(3) && NumIs(Tense, 3) && CodesEnd("78"), "3", CodesEndWith("78") && WordClass == 3 && Tense == 3)) {
      Tr(-2) = "has not been";
      SetCodeR(-2, "88");
    }
    // 4: "oli tehnyt": "had".
    GATE(ClassIs(3) && NumIs(Tense, 2) && CodesEnd("95"))
    if (Holds(CodesEndWith("95") && WordClass == 3 && Tense == 2) && RULE("4", InList(Tr(-2), " was were "))) {
      Tr(-2) = "had";
    }
  }
  if (Below(WordClass, 3) && Above(G(0), 0)) {
    // 5: "hänen talonsa": the genitive noun joins the possessive; the
    // joined slot is coded as the genitive noun.
    if (GATED(slots.Misses(0) || (ClassBelow(3) && CodesEnd("98")), "5", CodesEndWith("98") && WordClass < 3 && G(0) > 0)) {
      MergeIntoPrevious();
      SetTagR(0, "g1");
      SetCodeR(0, "01");
      return kLeave;
    }
    // 6: a genitive noun after a verb: "the ...".
    if (GATED(slots.Misses(0) || (ClassBelow(3) && CodesEnd("03")), "6", CodesEndWith("03") && WordClass < 3 && G(0) > 0)) {
      ApplySourceCapitalisation();
      Tr(0) = "the " + Tr(0);
      SetTagR(0, "g1");
      return FinishWith("01");
    }
  }
  // 7: a genitive before a comma and a noun is absorbed.
  GATE(ClassBelow(3) && (slots.Misses(0) || CodesEnd("01")))
  if (Below(WordClass, 3) && Holds(CodesEndWith("01") && WordClass < 3 && G(0) == 0) &&
      RULE("7", tagR(-2) == "g1" && Tr(-1) != " ")) {
    SetCodeR(-2, "88");
  }
  return kGoOn;
}
bool PersonAuxiliariesGenitives() { return PARLENTO_RUN_BLOCK(PersonAuxiliariesGenitivesBody); }

// Rules 8 to 16: a noun phrase in front of a noun with a preposition,
// numerals, quantity nouns, verbal nouns in -miseen, comparatives, plural
// nouns after an adjective.
PARLENTO_BLOCK_TWICE
bool NounPhrasesQuantitiesBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  GATE(ClassBelow(3) && (slots.Misses(0) || (PendingIs("") && CodesEnd("0105"))))
  if (Below(WordClass, 3) && Holds(CodesEndWith("0105") && WordClass < 3 && PendingWord == "" && G(0) == 0)) {
    // 8: "talossa iso mies": "big man in the house".
    if (RULE("8", TagsFrom(-4, "pr  "))) {
      ApplySourceCapitalisation();
      Tr(-4) = Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0) + " " + Tr(-4);
      TI = TI - 4;
      ClassHistory = Left(ClassHistory, Len(ClassHistory) - 4) + "88";
      SetTagR(0, "  ");
      return kLeave;
    }
    // 9: the adjective and the noun in one slot; after a prepositional
    // noun, in front of it.
    ApplySourceCapitalisation();
    MergeIntoPrevious();
    DropCodes();
    if (RULE("9", tagR(-2) == "pr")) {
      Tr(-2) = Tr(0) + JoiningBlank(Tr(-1)) + Tr(-2);
      TI = TI - 2;
      ClassHistory = Left(ClassHistory, Len(ClassHistory) - 2) + "88";
      SetTagR(0, "  ");
      return kLeave;
    }
  }
  // 10: an adjective after a noun: finished, a numeral tagged.
  if (Is(WordClass, 5) && GATED(ClassIs(5) && (slots.Misses(0) || (PendingIs("") && CodesEnd("01"))), "10", CodesEndWith("01") && WordClass == 5 && PendingWord == "" && G(0) == 0)) {
    AppendCode("05");
    if (Val(Tr(0)) > 0) SetTagR(0, "Nu");
    return kLeave;
  }
  // 11: a capitalised word after a noun with a plural subject.
  if (GATED(slots.SourceMisses(0) || slots.Misses(0) || CodesEnd("01"), "11", CodesEndWith("01") && PluralSubject > 0 && BeginsWithCapital(Sr(0)) && Val(Tr(0)) == 0)) {
    SetCodeR(0, "88");
  }
  // 12: "tusina munia": "dozens of eggs".
  GATE(ClassBelow(3))
  if (Below(WordClass, 3) && Holds(TI > 2 && WordClass < 3)) {
    if (Tr(-2) == "dozen") Tr(-2) = "dozens";
    if (Holds(PendingWord == "" || BeginsWith(PendingWord, "from"))) {
      Text w;
      if (BeginsWith(Tr(-2), "the ")) {
        w = Mid(Tr(-2), 5);
      } else {
        w = Tr(-2);
      }
      if (RULE("12", LCaseIn(w, kQuantityNouns))) {
        MakeSForm();
        Tr(-2) = Tr(-2) + " of " + Tr(0);
        TI = TI - 2;
        SetCodeR(0, "88");
        SetTagR(0, "  ");
        return kLeave;
      }
    }
  }
  // 13: "hänen lähtemiseen": "for leaving his".
  if (GATED(slots.Misses(0) || slots.SourceMisses(0) || (CodesEnd("01") && slots.WordEnds("ing")), "13", CodesEndWith("01") && EndsWith(Sr(0), "miseen") && EndsWith(Tr(0), "ing") &&
                     PreviousPendingWord == SubjectPossessive)) {
    Tr(-2) = "for " + Tr(0) + JoiningBlank(Tr(-1)) + Tr(-2);
    TI = TI - 2;
    SetCodeR(0, "88");
    return kLeave;
  }
  // 14: "kahden talon": the numeral and the genitive in one slot.
  GATE(ClassBelow(3) && (slots.Misses(0) || CodesEnd("05")))
  if (Below(WordClass, 3) && Holds(CodesEndWith("05") && WordClass < 3 && G(0) > 0) && RULE("14", tagR(-2) == "Nu")) {
    ApplySourceCapitalisation();
    Tr(-2) = Tr(-2) + "  " + Tr(0);
    TI = TI - 2;
    SetCodeR(0, "01");
    SetTagR(0, "g1");
    return kLeave;
  }
  // 15: "vanha isompi": the comparative, "than" and the adjective.
  GATE(ClassIs(5) && (slots.Misses(0) || (TextEnds(LookedUpForm, "mpi") && PendingIs("") && CodesEnd("05"))))
  if (Is(WordClass, 5) &&
      Holds(CodesEndWith("05") && EndsWith(LookedUpForm, "mpi") && WordClass == 5 && G(0) == 0 && PendingWord == "") &&
      RULE("15", tagR(-2) == "  ")) {
    Tr(-2) = Tr(0) + " than " + Tr(-2);
    TI = TI - 2;
    SetCodeR(0, "88");
    return kLeave;
  }
  // 16: "isot talot": the adjective and the plural noun in one slot.
  if (Is(WordClass, 1) &&
      GATED(slots.Misses(0) || (ClassIs(1) && NumAbove(PluralFlag, 0) && PendingIs("") && CodesEnd("05")), "16", CodesEndWith("05") && WordClass == 1 && PluralFlag > 0 && PendingWord == "" && G(0) == 0)) {
    ApplySourceCapitalisation();
    MergeIntoPrevious();
    SetCodeR(0, "01");
    return kLeave;
  }
  return kGoOn;
}
bool NounPhrasesQuantities() { return PARLENTO_RUN_BLOCK(NounPhrasesQuantitiesBody); }

// Rules 17 to 28: "been injured", do-questions, number pairs, participle
// clauses, hyphenated coordination, "must not", "should", calendar words,
// "it".
PARLENTO_BLOCK_TWICE
bool QuestionsNumbersClausesBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  if (Is(WordClass, 3)) {
    // 17: "on loukkaantunut" glossed "be injured": "has been injured".
    if (RULE("17", NoNegation() && CodesEndWith("95") && WordClass == 3 && Tense == 2 && BeginsWith(Tr(0), "be "))) {
      Tr(0) = "been injured";
      if (Tr(-2) == "is") Tr(-2) = "has";
      if (Tr(-2) == "are") Tr(-2) = "have";
      AppendCode("03");
      SetTagR(0, "pp");
      return kLeave;
    }
    // 18: "Mitä poika syö?": "What does the boy eat?".
    if (Holds(ClassHistory == "8801" && WordClass == 3 && Tense < 2 && PendingWord == "" &&
              S(SourceTokenCount) == "?") &&
        RULE("18", LCaseIn(T(1), " what where when why how which "))) {
      Text aux;
      if (PluralSubject == 0) {
        aux = "does the ";
      } else {
        aux = "do the ";
      }
      if (Tense == 1) aux = "did the ";
      Tr(-2) = aux + Tr(-2);
      return FinishWith("03");
    }
  }
  // 19: a ready phrase first in a sentence: the history is "88" alone.
  if (GATED(ClassIs(8), "19", TI == 1 && WordClass == 8)) {
    ClassHistory = "88";
    return kLeave;
  }
  // 20: a comma after the word: the first auxiliary is absorbed.
  if (GATED(enfi::SourceSlotIs(1, ", "), "20", Contains(ClassHistory, "95") && Sr(1) == ", ")) SetCode(FirstCodePosition("95"), "88");
  // 21: a genitive before an adjective is a noun.
  GATE(ClassBelow(3) && CodesEnd("05"))
  if (Below(WordClass, 3) && Holds(CodesEndWith("05") && WordClass < 3) && RULE("21", tagR(-2) == "g1")) {
    SetCodeR(-2, "01");
  }
  // 22: "2 ja 3": "2 and 3", both taken in.
  if (Holds(Val(Tr(0)) > 0 && Sr(2) == "ja" && PendingWord == "" && G(0) == 0) && RULE("22", EndsInDigit(Sr(4)))) {
    Tr(0) = Tr(0) + " and " + Sr(4);
    SI = SI + 4;
  }
  if (Below(WordClass, 3)) {
    // 23: a noun after a participle: a participle clause.
    if (GATED(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("0103")), "23", CodesEndWith("0103") && WordClass < 3 && PendingWord == "" && G(0) == 0)) {
      if (TagsFrom(-4, "prpp")) {
        BuildParticipleClause(WordDoneFlag);
        if (WordDoneFlag > 0) return kLeave;
      }
      if (TagsFrom(-4, "g1pp") && EndsWith(Tr(-2), " by")) {
        BuildParticipleClause(WordDoneFlag);
        if (WordDoneFlag > 0) return kLeave;
      }
    }
    // 24: "kaupunki- ja maaseudun": the genitive joins the first half.
    GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("01")))
    if (Holds(SI > 4 && CodesEndWith("01") && WordClass < 3 && G(0) > 0) &&
        GATED(SourceMisses(-2) || enfi::SourceSlotIs(-3, "- "), "24", InList(Sr(-2), " ja tai ") && Sr(-3) == "- ")) {
      ApplySourceCapitalisation();
      MergeIntoPrevious();
      SetTagR(0, "g1");
      G(0) = 1;
      return kLeave;
    }
  }
  if (Is(WordClass, 3)) {
    // 25: a present verb after "must not": finished.
    GATE(ClassIs(3) && NumIs(Tense, 0) && PendingIs(""))
    if (Holds(TI > 2 && WordClass == 3 && Tense == 0 && PendingWord == "") && GATED(enfi::SlotIs(-2, "must not"), "25", Tr(-2) == "must not")) {
      return FinishWith("03");
    }
    // 26: "pitää mennä": "should go".
    if (GATED(slots.Misses(0) || slots.SourceMisses(0) || ClassIs(3), "26", TI > 2 && WordClass == 3 && Sr(0) == LookedUpForm && !Contains(Tr(0), " "))) {
      if (Sr(-2) == "pit\xE4\xE4") Tr(-2) = "should";
      if (Sr(-2) == "saatetaan") Tr(-2) = "should";
    }
  }
  // 27: "toukokuu 5": "May 5".
  if (Holds(InSharedList(calendar_words_list, Tr(0), CalendarWords))) {
    UpperCharAt(1);
    if (RULE("27", SI + 2 < SourceTokenCount && Val(Sr(2)) > 0)) {
      Tr(0) = Tr(0) + " " + Sr(2);
      SI = SI + 2;
    }
  }
  // 28: "sitä tekee": "do it".
  GATE(slots.SourceMisses(0) || ClassIs(3))
  if (Is(WordClass, 3) && Holds(TI > 2 && WordClass == 3 && LookedUpForm == Sr(0)) &&
      GATED(SourceMisses(-2) || enfi::SlotIs(-2, "it"), "28", Tr(-2) == "it" && Sr(-2) == "sit\xE4")) {
    Tr(-2) = Tr(0) + " it";
    TI = TI - 2;
    SetCodeR(0, "88");
    return kLeave;
  }
  return kGoOn;
}
bool QuestionsNumbersClauses() { return PARLENTO_RUN_BLOCK(QuestionsNumbersClausesBody); }

// Rules 29 to 40: codes of the slot before a noun, "degrees", verbs held
// back, two fixed glosses, the present progressive.
PARLENTO_BLOCK_TWICE
bool CodesDeferredProgressiveBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  if (Below(WordClass, 3)) {
    // 29: "on Suomen ..." with a preposition: the genitive absorbed.
    GATE(slots.SourceMisses(0) || (ClassBelow(3) && !PendingIs("") && CodesEnd("8801")))
    if (Holds(CodesEndWith("8801") && WordClass < 3 && PendingWord != "" && BeginsWithCapital(Sr(0))) &&
        RULE("29", BeginsWith(Tr(-4), "is ") && BeginsWithCapital(Tr(-2)) && G(-2) > 0)) {
      SetCodeR(-2, "88");
    }
    // 30: a plain noun before a small genitive is absorbed.
    GATE(slots.Misses(0) || slots.SourceMisses(0) || (ClassBelow(3) && CodesEnd("01")))
    if (Holds(CodesEndWith("01") && WordClass < 3 && G(0) > 0 && BeginsWithSmall(Sr(0))) &&
        RULE("30", tagR(-2) == "  ")) {
      SetCodeR(-2, "88");
    }
  }
  // 31: "talo palaa" glossed "returns": "is burning".
  GATE(slots.Misses(0) || (NumIs(PluralSubject, 0) && CodesEnd("01") && slots.WordIs("returns")))
  if (Holds(CodesEndWith("01") && PluralSubject == 0 && Tr(0) == "returns") && GATED(enfi::SourceSlotIs(0, "palaa"), "31", Sr(0) == "palaa")) {
    Tr(0) = "is burning";
  }
  // 32: "2000 luvun": the number and the genitive in one slot.
  GATE(ClassBelow(3) && (slots.Misses(0) || CodesEnd("05")))
  if (Below(WordClass, 3) && Holds(CodesEndWith("05") && WordClass < 3 && G(0) > 0) &&
      RULE("32", EndsInDigit(Tr(-2)))) {
    ApplySourceCapitalisation();
    MergeIntoPrevious();
    SetCodeR(0, "01");
    SetTagR(0, "g1");
    return kLeave;
  }
  // 33: an adjective after a noun: the noun absorbed.
  if (Is(WordClass, 5) && GATED(ClassIs(5) && CodesEnd("01"), "33", CodesEndWith("01") && WordClass == 5)) SetCodeR(-2, "88");
  // 34: "20 astetta" glossed "degree": "20 degrees".
  if (GATED(slots.Misses(0) || (PendingIs("") && CodesEnd("05") && slots.WordIs("degree")), "34", CodesEndWith("05") && Tr(0) == "degree" && PendingWord == "")) {
    Tr(-2) = Tr(-2) + " degrees";
    TI = TI - 2;
    SetCodeR(0, "01");
    G(0) = G(2);
    return kLeave;
  }
  if (Below(WordClass, 3)) {
    // 35: "does" before a plural noun with a verb held back: "do".
    GATE(ClassBelow(3) && NumAbove(PluralFlag, 0) && TextIsNot(DeferredVerb, ""))
    if (Holds(TI > 2 && DeferredVerb != "" && WordClass < 3 && PluralFlag > 0) && RULE("35", LowerIs(Tr(-2), "does"))) {
      Tr(-2) = "do";
    }
    // 36: a held-back verb after a noun joined to the genitive with "of".
    GATE(slots.Misses(0) || (ClassBelow(3) && TextIsNot(DeferredVerb, "") && PendingIs("") && CodesEnd("01")))
    if (Holds(CodesEndWith("01") && DeferredVerb != "" && WordClass < 3 && PendingWord == "" && G(0) == 0) &&
        RULE("36", tagR(-2) == "g1")) {
      ApplySourceCapitalisation();
      Tr(-2) = Tr(0) + " of " + Tr(-2) + " " + DeferredVerb;
      DeferredVerb = "";
      DeferredWord = "";
      TI = TI - 2;
      SetCodeR(0, "88");
      return kLeave;
    }
    // 37: a plain noun before a noun with a preposition is absorbed.
    GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("01"))
    if (Holds(CodesEndWith("01") && WordClass < 3 && PendingWord != "") &&
        RULE("37", tagR(-2) != "g1" && tagR(-2) != "pr")) {
      SetCodeR(-2, "88");
    }
  }
  // 38: "lupaa" glossed "permit" after a singular noun: "is promising".
  GATE(slots.Misses(0) || (NumIs(PluralSubject, 0) && CodesEnd("01") && slots.WordIs("permit")))
  if (Holds(CodesEndWith("01") && PluralSubject == 0 && Tr(0) == "permit") && GATED(enfi::SourceSlotIs(0, "lupaa"), "38", Sr(0) == "lupaa")) {
    Tr(0) = "is promising";
    return FinishWith("03");
  }
  // 39: "... of the ..." before a noun is absorbed.
  GATE(ClassBelow(3) && CodesEnd("01"))
  if (Below(WordClass, 3) && Holds(CodesEndWith("01") && WordClass < 3) && RULE("39", Contains(Tr(-2), " of the "))) {
    SetCodeR(-2, "88");
  }
  // 40: "poika syö": "the boy is eating".
  if (Is(WordClass, 3) &&
      Holds(CodesEndWith("01") && WordClass == 3 && LookedUpForm == Sr(0) && Sr(1) == " " && DeferredWord == "" &&
            NoNegation()) &&
      RULE("40", PreviousLookedUpForm == Sr(-2))) {
    Text aux;
    if (PluralSubject > 0) {
      aux = "are ";
    } else {
      aux = "is ";
    }
    MakeIngForm();
    Tr(0) = aux + Tr(0);
    return FinishWith("03");
  }
  return kGoOn;
}
bool CodesDeferredProgressive() { return PARLENTO_RUN_BLOCK(CodesDeferredProgressiveBody); }

}  // namespace

bool GenitiveHeadsQuestions() {
  static constexpr bool (*kParts[])() = {PersonAuxiliariesGenitives, NounPhrasesQuantities, QuestionsNumbersClauses,
                                         CodesDeferredProgressive};
  for (auto part : kParts) {
    if (part()) return kLeave;
  }
  return kGoOn;
}

}  // namespace parlento::stage07
