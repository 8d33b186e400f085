// Seventh stage, the pending-preposition table: a preposition the Finnish
// case asked for put in front of its noun ("talossa": "in the house"),
// words that took the same preposition joined ("isossa talossa": "in big
// house"), genitive phrases ("pojan uudessa": "in boy's new"), marks on the
// previous slot, the pending word itself settled, calendar names with their
// date, present participles, negated possession ("ei ... on" with "has":
// "does not have"), and the side block of pronoun subjects in the middle.
#include "rules_fi_en/stage07/stage07.h"

#define PARLENTO_RULE_GROUP "fi-en.stage07.pending"

namespace parlento::stage07 {
namespace {

// The preposition in front of a noun: "in Helsinki" for a capitalised (or
// no-letter) source word, "in the house" for a small one.
PARLENTO_BLOCK_TWICE
Text ArticleAfterPrepositionBody() {
  Text a;
  if (BeginsWithCapital(Sr(0))) {
    a = " ";
  } else {
    a = " the ";
  }
  // 19b: a plural where it is names no known place: "kouluissa" -- "in
  // schools".
  if (RULE("19b", PluralFlag > 0 && InList(PendingWord, " in on at "))) a = " ";
  // 19c: nor does a mass noun, a pronoun or a language: "herkkä
  // kritiikille" -- "sensitive to criticism".
  if (RULE("19c", a == " the " && TakesNoArticle(Tr(0)))) a = " ";
  return a;
}
Text ArticleAfterPreposition() { return PARLENTO_RUN_BLOCK(ArticleAfterPrepositionBody); }

// 12, 19 and 35: the pending preposition and the article in front of the
// gloss, tagged "pr", finished as a noun.
bool FinishPrepositionalNoun(const Text& a) {
  ApplySourceCapitalisation();
  // 19d: after "liian" and an adjective the place a thing goes to is what
  //      it is too much for: "Laukku oli liian painava lentokoneeseen."
  //      gives "too heavy for the plane" (was "on the plane").
  //      (A verbal noun in -minen takes none: "liian kylm\xE4 uimiseen" --
  //      "too cold for swimming".)
  if (RULE("19d", Tri((a == " the " && PendingWord == "to" && LCaseIs(Sr(-4), "liian")).is_true()))) {
    Tr(0) = (fi_en::IsVerbalNounInIng(Tr(0)) ? "for " : "for the ") + Tr(0);
    SetTagR(0, "pr");
    return FinishWith("01");
  }
  // 19a: a noun of the place table takes its phrase where it would take
  // "the": "aamulla" -- "in the morning", "bussilla" -- "by bus".
  if (const char* place = a == " the " ? PlacePhraseHere() : nullptr; RULE("19a", place != nullptr)) {
    Tr(0) = place;
    SetTagR(0, "pr");
    return FinishWith("01");
  }
  Tr(0) = PendingWord + a + Tr(0);
  SetTagR(0, "pr");
  return FinishWith("01");
}

// 8 and 9: "ei ... on" with a gloss ending in "has": "does not have".
struct NegatedPossessionRow {
  core::RuleSite site;
  const char* ending;
  const char* becomes;
};
NegatedPossessionRow kNegatedPossession[] = {
    {RULE_ROW("8"), " has", " does not have"},
    {RULE_ROW("9"), " have", " do not have"},
};

// Rules 1 to 5: the same preposition on two words, "the" after a pending
// preposition, calendar names, the present participle in -va/-vä.
PARLENTO_BLOCK_TWICE
bool SamePrepositionCalendarBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  if (!Holds(PendingWord != "")) return kGoOn;  // every rule here needs a pending word
  if (Is(WordClass, 5)) {
    // 1: "isossa uudessa": two adjectives with "in" in one slot.
    if (GATED(ClassIs(5) && !PendingIs("") && CodesEnd("05"), "1", CodesEndWith("05") && WordClass == 5 && PendingWord != "" && PendingWord == PreviousPendingWord)) {
      MergeIntoPrevious();
      return kLeave;
    }
    // 2: an adjective with a pending "in" after a noun: "in the big".
    if (GATED(ClassIs(5) && !PendingIs("") && CodesEnd("01"), "2", CodesEndWith("01") && WordClass == 5 && PendingWord != "")) {
      Tr(0) = PendingWord + " the " + Tr(0);
      SetTagR(0, "pr");
      return FinishWith("05");
    }
  }
  if (Below(WordClass, 3)) {
    // 3: "kissa and" + "koirassa": one slot, its preposition still pending.
    GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("01"))
    if (Holds(CodesEndWith("01") && WordClass < 3 && PendingWord != "") && RULE("3", EndsWith(Tr(-2), " and"))) {
      MergeIntoPrevious();
      DropCodes();
    }
    // 4: "maanantaina": "Monday".
    if (GATED(slots.Misses(0) || (ClassBelow(3) && !PendingIs("")), "4", WordClass < 3 && PendingWord != "" && InSharedList(calendar_words_list, Tr(0), CalendarWords))) UpperCharAt(1);
    // 5: "talossa asuvassa huoneessa": the participle's slot loses its
    // preposition and is tagged "va"; the noun's preposition goes.
    GATE(slots.Misses(0) || (ClassBelow(3) && !PendingIs("") && CodesEnd("0105")))
    if (Holds(CodesEndWith("0105") && WordClass < 3 && G(0) == 0 && PendingWord != "" &&
              PendingWord == PreviousPendingWord) &&
        RULE("5", TagsFrom(-4, "prpr") && InList(Right(PreviousLookedUpForm, 2), " va v\xE4 "))) {
      TI = TI - 2;
      StripArticleAndToBe();
      SetTagR(0, "va");
      TI = TI + 2;
      PendingWord = "";
    }
  }
  return kGoOn;
}
bool SamePrepositionCalendar() { return PARLENTO_RUN_BLOCK(SamePrepositionCalendarBody); }

// Rules 6 to 10: "has" and "have" in the gloss, negated possession, the
// side block.
PARLENTO_BLOCK_TWICE
bool NegatedPossessionBody() {
  const SlotBounds slots;
  // 6 and 7: a trailing " Has" or " Have" in small letters.
  if (GATED(slots.WordEnds(" Has"), "6", EndsWith(Tr(0), " Has"))) Tr(0) = Left(Tr(0), Len(Tr(0)) - 4) + " has";
  if (GATED(slots.WordEnds(" Have"), "7", EndsWith(Tr(0), " Have"))) Tr(0) = Left(Tr(0), Len(Tr(0)) - 5) + " have";
  Num p;
  p = NegationSlot();
  for (NegatedPossessionRow& r : kNegatedPossession) {
    if (!core::Fire(r.site, EndsWith(Tr(0), r.ending) && p > 0 && Sr(0) == "on")) continue;
    Tr(0) = Left(Tr(0), Len(Tr(0)) - Len(Text(r.ending))) + r.becomes;
    AbsorbNegation(p);
    return FinishWith("88");
  }
  // 10: the side block of pronoun subjects; the stage goes on whatever it did.
  STEP("10");
  ApplyFiEnPronounSubjectRules();
  return kGoOn;
}
bool NegatedPossession() { return PARLENTO_RUN_BLOCK(NegatedPossessionBody); }

// Rules 11 to 24: prepositions in front of nouns, marks on the previous
// slot, the pending word itself.
PARLENTO_BLOCK_TWICE
bool PrepositionsMarksBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  if (Below(WordClass, 3)) {
    // 11: "Helsingistä Turkuun": "from Helsinki to Turku" in one slot.
    if (GATED(ClassBelow(3) && PendingIs("to") && TextIs(PreviousPendingWord, "from") && CodesEnd("01"), "11", CodesEndWith("01") && WordClass < 3 && PendingWord == "to" && PreviousPendingWord == "from")) {
      ApplySourceCapitalisation();
      Tr(-2) = Tr(-2) + " " + PendingWord + " " + Tr(0);
      TI = TI - 2;
      return kLeave;
    }
    // 12: "talossa" after a plain noun: "in the house".
    GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("01"))
    if (Holds(CodesEndWith("01") && WordClass < 3 && PendingWord != "" && InSharedList(preposition_list, PendingWord, PrepositionList)) &&
        RULE("12", tagR(-2) == "  " && G(-2) == 0)) {
      return FinishPrepositionalNoun(ArticleAfterPreposition());
    }
    // 13: a participle before an adjective and a noun is a verb.
    GATE(ClassBelow(3) && CodesEnd("05"))
    if (Holds(CodesEndWith("05") && WordClass < 3) && RULE("13", tagR(-2) == "pp")) SetCodeR(-2, "03");
    // 14 and 15: a participle or a past two slots before a genitive and a
    // noun with a preposition is absorbed.
    GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("0301"))
    if (Holds(CodesEndWith("0301") && WordClass < 3 && PendingWord != "") && RULE("14", TagsFrom(-4, "ppg1"))) {
      SetCodeR(-4, "88");
    }
    GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("010301"))
    if (Holds(CodesEndWith("010301") && WordClass < 3 && PendingWord != "") && RULE("15", TagsFrom(-4, "ptg1"))) {
      SetCodeR(-4, "88");
    }
  }
  // 16: a pending "for" after "to be ...": "to be".
  GATE(PendingIs("for"))
  if (Holds(TI > 2 && PendingWord == "for") && RULE("16", BeginsWith(Tr(-2), "to be "))) PendingWord = "to be";
  // 17: a pending "on" after "with": "with".
  if (GATED(TextIs(PreviousPendingWord, "with") && PendingIs("on"), "17", PreviousPendingWord == "with" && PendingWord == "on")) PendingWord = "with";
  if (Below(WordClass, 3)) {
    // 18: "isossa talossa": the adjective and the noun in one slot, a noun.
    if (GATED(ClassBelow(3) && !PendingIs("") && CodesEnd("05"), "18", CodesEndWith("05") && WordClass < 3 && PendingWord != "" && PendingWord == PreviousPendingWord)) {
      ApplySourceCapitalisation();
      JoinBack();
      SetCodeR(0, "01");
      return kLeave;
    }
    // 19: a noun with a preposition after an absorbed word.
    if (GATED(ClassBelow(3) && !PendingIs("") && CodesEnd("88"), "19", WordClass < 3 && CodesEndWith("88") && PendingWord != "")) {
      // 19b: the owner of a noun with a suffix goes before the adjective
      //      the noun follows: "Uusi autoni on punainen." -- "My new car
      //      is red.", not "New my car"; "Hyvä ystäväni" -- "my good
      //      friend". (An adjective of one word, right before the noun.)
      //      A superlative loses its "the" ("Paras ystäväni" -- "my best
      //      friend"); an owner said before the adjective is not said
      //      twice ("Sinun uusi autosi" -- "Your new car").
      const bool with_the = BeginsWith(LCase(Tr(-2)), "the ").is_true() && !Contains(Mid(Tr(-2), 5), " ").is_true();
      if (Holds(TI > 2 && PreviousWordClass == 5) && (with_the || !Contains(Tr(-2), " ").is_true()) && Sr(-1) == " " &&
          RULE("19b", InList(PendingWord, " my your his her its our their "))) {
        const Text owner = PendingWord;
        PendingWord = "";
        if (with_the) Tr(-2) = Mid(Tr(-2), 5);
        const bool said = (TI > 4).is_true() && LCaseIs(Tr(-4), owner).is_true();
        ApplySourceCapitalisation();
        JoinBack();
        Text joined = Tr(0);
        if (BeginsWithCapital(joined).is_true()) joined = LCase(Left(joined, 1)) + Mid(joined, 2);
        Tr(0) = said ? joined : owner + " " + joined;
        SetCodeR(0, "01");
        return kLeave;
      }
      return FinishPrepositionalNoun(ArticleAfterPreposition());
    }
  }
  // 20: "Helsingissä talossa": the capitalised first noun is absorbed.
  GATE(!PendingIs("") && CodesEnd("01"))
  if (Holds(CodesEndWith("01") && PendingWord != "" && PendingWord == PreviousPendingWord) &&
      RULE("20", BeginsWithCapital(Sr(-2)) && BeginsWithSmall(Sr(0)))) {
    SetCodeR(-2, "88");
  }
  // 21: a pending "on" after "with ...": "with".
  GATE(PendingIs("on") && CodesEnd("05"))
  if (Holds(CodesEndWith("05") && PendingWord == "on") && RULE("21", BeginsWith(Tr(-2), "with "))) {
    PendingWord = "with";
  }
  // 22: "erittäin suuressa": the adverb in -ly and the adjective in one slot.
  GATE(ClassIs(5) && !PendingIs("") && CodesEnd("05"))
  if (Is(WordClass, 5) && Holds(CodesEndWith("05") && WordClass == 5 && PendingWord != "") &&
      GATED(Misses(-2) || enfi::SourceSlotEnds(-2, "sti"), "22", EndsWith(Tr(-2), "ly") && EndsWith(Sr(-2), "sti"))) {
    MergeIntoPrevious();
    DropCodes();
  }
  if (Below(WordClass, 3)) {
    // 23: "talonsa pihalla": the word in -nsa is a genitive.
    GATE(ClassBelow(3) && TextIsNot(PreviousPendingWord, "") && !PendingIs("") && CodesEnd("01"))
    if (Holds(CodesEndWith("01") && PreviousPendingWord != "" && PendingWord != "" && WordClass < 3 &&
              PendingWord != PreviousPendingWord) &&
        RULE("23", InList(Right(Sr(-2), 3), " nsa ns\xE4 "))) {
      SetTagR(-2, "g1");
    }
    // 24: "uusi -talo": the adjective and the noun in one slot.
    if (GATED(slots.Misses(0) || slots.SourceMisses(1) || (ClassBelow(3) && PendingIs("") && CodesEnd("05")), "24", CodesEndWith("05") && PendingWord == "" && WordClass < 3 && G(0) == 0 && Sr(1) == " -")) {
      ApplySourceCapitalisation();
      MergeIntoPrevious();
      return kLeave;
    }
  }
  return kGoOn;
}
bool PrepositionsMarks() { return PARLENTO_RUN_BLOCK(PrepositionsMarksBody); }

// Rules 25 to 39: degree and quantity words before the word, dates,
// genitive phrases, joins with the previous noun.
PARLENTO_BLOCK_TWICE
bool DegreeWordsDatesGenitivesBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  // 25: "jo" + "to be going": "to be already going".
  GATE(slots.Misses(0) || (slots.WordBegins("to be ") && slots.WordEnds("ing")))
  if (Holds(TI > 2 && BeginsWith(Tr(0), "to be ") && EndsWith(Tr(0), "ing")) &&
      RULE("25",
           LCaseIn(Tr(-2), " extremely all almost over next already still also again after yet under above "))) {
    Tr(-2) = "to be " + Tr(-2);
    Tr(0) = Mid(Tr(0), 7);
    return FinishWith("88");
  }
  if (Below(WordClass, 3)) {
    // 26: "ensi viikolla": "next" before a noun with a preposition is a
    // genitive noun.
    GATE(ClassBelow(3) && !PendingIs(""))
    if (Holds(TI > 2 && WordClass < 3 && PendingWord != "") &&
        RULE("26",
             LCaseIn(Tr(-2), " after before extremely all almost over next already still also again after "))) {
      SetTagR(-2, "g1");
      SetCodeR(-2, "01");
      G(-2) = 1;
    }
    // 27: "toukokuun 5": "May 5", the number taken in.
    GATE(slots.Misses(0) || (ClassBelow(3) && !PendingIs("")))
    if (Holds(WordClass < 3 && PendingWord != "" && InSharedList(preposition_list, PendingWord, PrepositionList) &&
              InSharedList(calendar_words_list, Tr(0), CalendarWords)) &&
        RULE("27", Val(Sr(2)) > 0)) {
      Tr(0) = Tr(0) + " " + Sr(2);
      SI = SI + 2;
    }
    // 28: "liian iso talo", "viime viikko": the word joins the one before.
    GATE(ClassBelow(3) && PendingIs(""))
    if (Holds(WordClass < 3 && SI > 2 && TI > 2 && PendingWord == "") &&
        RULE("28", LCaseIn(Sr(-2), " kaikki kauan liian oma niin n\xE4in ensi eri viime koko melko oma "))) {
      JoinBack();
      DropCodes();
      G(0) = G(2);
    }
  }
  // 29: "nopeasti rakennetussa": "in the quickly built".
  GATE(ClassIs(3) && NumIs(Tense, 2) && !PendingIs("") && CodesEnd("05"))
  if (Is(WordClass, 3) && Holds(CodesEndWith("05") && WordClass == 3 && Tense == 2 && PendingWord != "") &&
      RULE("29", EndsWith(Tr(-2), "ly") && tagR(-2) == "  ")) {
    MakePastForm();
    Tr(-2) = PendingWord + " the " + Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0);
    TI = TI - 2;
    SetTagR(0, "pr");
    return kLeave;
  }
  // 30: "talossa Helsingissä": the small first noun is absorbed.
  GATE(ClassBelow(3) && TextIsNot(PreviousPendingWord, "") && !PendingIs("") && CodesEnd("01"))
  if (Below(WordClass, 3) &&
      Holds(CodesEndWith("01") && PreviousPendingWord != "" && PendingWord != "" && WordClass < 3 &&
            PendingWord == PreviousPendingWord) &&
      RULE("30", BeginsWithSmall(Sr(-2)) && BeginsWithCapital(Sr(0)))) {
    SetCodeR(-2, "88");
  }
  // 31: "jo suuressa": "already big" in one slot.
  GATE(ClassIs(5) && !PendingIs(""))
  if (Is(WordClass, 5) && Holds(TI > 2 && WordClass == 5 && PendingWord != "") &&
      RULE("31", LCaseIn(Tr(-2), " extremely all almost over next already still also again after "))) {
    MergeIntoPrevious();
    DropCodes();
  }
  // 32: "kotiin" after a noun in -een with "for": "for".
  GATE(ClassBelow(3) && TextIs(PreviousPendingWord, "for") && PendingIs("to") && CodesEnd("01"))
  if (Below(WordClass, 3) &&
      Holds(CodesEndWith("01") && PreviousPendingWord == "for" && WordClass < 3 && PendingWord == "to") &&
      GATED(enfi::SourceSlotEnds(-2, "een"), "32", EndsWith(Sr(-2), "een"))) {
    PendingWord = "for";
  }
  // 33: "pojan uudessa": "in boy's new".
  GATE(ClassIs(5) && !PendingIs("") && CodesEnd("01"))
  if (Is(WordClass, 5) && Holds(CodesEndWith("01") && !CodesEndWith("0301") && PendingWord != "" && WordClass == 5) &&
      RULE("33", G(-2) > 0)) {
    Text a;
    if (PluralSubject == 0) {
      a = "'s";
    } else {
      a = "'";
    }
    Tr(-2) = PendingWord + " " + Tr(-2) + a + " " + Tr(0);
    TI = TI - 2;
    SetCodeR(0, "05");
    SetTagR(0, "pr");
    return kLeave;
  }
  if (Below(WordClass, 3)) {
    // 34: "Matin talossa": "in the Matti house".
    GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("01"))
    if (Holds(CodesEndWith("01") && PendingWord != "" && WordClass < 3) && Holds(BeginsWithCapital(Tr(-2))) &&
        RULE("34", tagR(-2) == "g1")) {
      ApplySourceCapitalisation();
      Tr(-2) = PendingWord + " the " + Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0);
      TI = TI - 2;
      SetTagR(0, "pr");
      return kLeave;
    }
    // 35: after a verb, "talossa": "in the house".
    if (GATED(ClassBelow(3) && !PendingIs("") && CodesEnd("03"), "35", CodesEndWith("03") && PendingWord != "" && WordClass < 3)) {
      Text a;
      if (BeginsWithSmall(Sr(0))) {
        a = " the ";
      } else {
        a = " ";
      }
      return FinishPrepositionalNoun(a);
    }
    // 36: "talossa asuvia ihmisiä": the participle before a plural noun
    // loses its tag.
    GATE(slots.Misses(0) || (ClassBelow(3) && NumAbove(PluralFlag, 0) && PendingIs("") && CodesEnd("0105")))
    if (Holds(CodesEndWith("0105") && WordClass < 3 && PluralFlag > 0 && PendingWord == "" && G(0) == 0) &&
        RULE("36", InList(Right(Sr(-2), 3), " via vi\xE4 ") && TagsFrom(-4, "prva"))) {
      SetTagR(-2, "  ");
    }
  }
  // 37: a pending "is" before a perfect: "is painted".
  if (Is(WordClass, 3) &&
      RULE("37", WordClass == 3 && Tense == 2 && PendingWord != "" && InList(PendingWord, " is are ") &&
                     !Contains(ClassHistory, "95") && NoNegation())) {
    MakePastForm();
    Tr(0) = PendingWord + " " + Tr(0);
    SetTagR(0, "pp");
    return FinishWith("03");
  }
  if (Below(WordClass, 3)) {
    // 38: "talon pihalla": "in the house yard" in the genitive's slot.
    GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("01"))
    if (Holds(CodesEndWith("01") && WordClass < 3 && PendingWord != "" && PendingWord != PreviousPendingWord &&
              InSharedList(preposition_list, PendingWord, PrepositionList)) &&
        RULE("38", tagR(-2) == "g1")) {
      ApplySourceCapitalisation();
      Tr(-2) = PendingWord + " the " + Tr(-2) + Tr(-1) + Tr(0);
      TI = TI - 2;
      SetTagR(0, "  ");
      G(0) = 0;
      return kLeave;
    }
    // 39: two nouns with the same preposition: one slot.
    if (GATED(ClassBelow(3) && !PendingIs("") && CodesEnd("01"), "39", CodesEndWith("01") && WordClass < 3 && PendingWord != "" && PendingWord == PreviousPendingWord)) {
      ApplySourceCapitalisation();
      JoinBack();
      return kLeave;
    }
  }
  return kGoOn;
}
bool DegreeWordsDatesGenitives() { return PARLENTO_RUN_BLOCK(DegreeWordsDatesGenitivesBody); }

}  // namespace

bool PendingPrepositionsPossession() {
  static constexpr bool (*kParts[])() = {SamePrepositionCalendar, NegatedPossession, PrepositionsMarks,
                                         DegreeWordsDatesGenitives};
  for (auto part : kParts) {
    if (part()) return kLeave;
  }
  return kGoOn;
}

}  // namespace parlento::stage07
