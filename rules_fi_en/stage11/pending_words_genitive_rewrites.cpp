// Eleventh stage, sixth block: "Se" + noun as "the" + noun, a final past
// verb before a prepositional phrase, "kovin", hyphenated "ja" pairs
// ("koti- ja ulkomaat"), "still", adverbs in -sti, capitalised genitives
// merged with their noun, negation with a plural subject, possession with
// "on", was/were and is/are agreement, a few word rewrites ("jätä", "it
// is" at the end), "to be" after a genitive, and merges of nouns that
// share a pending preposition.
#include "rules_fi_en/stage11/stage11.h"

#include "engine/procedures.h"

#define PARLENTO_RULE_GROUP "fi-en.stage11.pending"

namespace parlento::stage11 {

namespace {

// 13: "was" and "is" opening the word after a plural subject.
WordPairRow kPluralBeForms[] = {
    {RULE_ROW("13"), "was ", "were "},
    {RULE_ROW("13"), "is ", "are "},
};

// 8, 9: the word before is an adverb in -sti ("nopeasti").
bool AfterStiAdverb() { return Holds(PendingWord == "" && PreviousWordClass == 5 && G(0) == 0); }

}  // namespace

PARLENTO_BLOCK_TWICE
bool PendingWordsGenitiveRewritesBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // 1: "Se talo": "the house".
  GATE(ClassBelow(3) && ClassHistory.str() == "29")
  GATE(ClassBelow(3) && TextIs(ClassHistory, "29"))
  if (Holds(ClassHistory == "29" && LookedUpForm == TypedSourceWord && WordClass < 3) && GATED(enfi::SourceSlotIs(-2, "Se"), "1", Sr(-2) == "Se")) {
    Tr(-2) = "the " + Tr(0);
    ClassHistory = "01";
    TI = TI - 2;
    return kLeave;
  }
  // 2: "talossa asui.": "lived in the house".
  GATE(ClassIs(3) && CodesEnd("01") && NumIs(Tense, 1) && PendingIs(""))
  GATE(ClassIs(3) && NumIs(Tense, 1) && TextIsNot(PreviousPendingWord, "") && PendingIs("") && CodesEnd("01"))
  if (Holds(CodesEndWith("01") && PreviousPendingWord != "" && PendingWord == "" &&
            SourceIndex + 2 >= SourceTokenCount && WordClass == 3 && Tense == 1) &&
      RULE("2", InSharedList(preposition_list, PreviousPendingWord, PrepositionList))) {
    MakePastForm();
    Tr(-2) = Tr(0) + JoiningBlank(Tr(-1)) + Tr(-2);
    TI = TI - 2;
    return kLeave;
  }
  // 3: "kovin" after a genitive: "hardest".
  GATE(CodesEnd("01") && slots.WordIs("very"))
  GATE(slots.Misses(0) || slots.SourceMisses(0) || (CodesEnd("01") && slots.WordIs("very")))
  if (Holds(CodesEndWith("01") && Tr(0) == "very" && Sr(0) == "kovin") && RULE("3", tagR(-2) == "g1")) {
    Tr(0) = "hardest";
    WordClass = 5;
  }
  // 4: "koti- ja": "home- and", the conjunction passed over.
  if (GATED(ClassBelow(3) && PendingIs(""), "4",
            PendingWord == "" && Sr(1) == "- " && Sr(2) == "ja" && WordClass < 3 && G(0) == 0)) {
    ApplySourceCapitalisation();
    AppendCode("01");
    Tr(0) = Tr(0) + "- and";
    SI = SI + 2;
    return kLeave;
  }
  // 5: "tuli vielä": "still came".
  GATE(CodesEnd("03") && slots.WordIs("still"))
  GATE(slots.Misses(0) || (CodesEnd("03") && slots.WordIs("still")))
  if (Holds(CodesEndWith("03") && Tr(0) == "still") && RULE("5", !Contains(Tr(-2), " "))) {
    Tr(-2) = "still " + Tr(-2);
    TI = TI - 2;
    return kLeave;
  }
  // 6: "him" with a female subject: "her".
  if (GATED(slots.WordIs("him"), "6", Tr(0) == "him" && SubjectPossessive == "her")) Tr(0) = "her";
  // 7: "home- and" then "abroad": one slot, the word in hand.
  GATE(ClassBelow(3) && CodesEnd("01"))
  GATE(ClassBelow(3) && CodesEnd("01"))
  if (Holds(CodesEndWith("01") && WordClass < 3) && RULE("7", Contains(Tr(-2), "- and"))) {
    JoinBack();
    G(0) = G(2);
    DropCodes();
    G(2) = 0;
  }
  GATE(NumIs(PreviousWordClass, 5) && PendingIs("")) {
    // 8: "nopeasti auto": the adverb is absorbed.
    if (Below(WordClass, 3) && AfterStiAdverb() && RULE("8", Right(Sr(-2), 3) == "sti")) SetCodeR(-2, "88");
    // 9: "nopeasti tehty": the perfect verb as a participle.
    if (Is(WordClass, 3) && AfterStiAdverb() && Holds(Tense == 2) && RULE("9", Right(Sr(-2), 3) == "sti")) {
      MakePastForm();
      return FinishTagged("03", "pp");
    }
  }
  // 10: "Matin talon": a capitalised genitive takes in the genitive noun.
  GATE(ClassBelow(3))
  GATE(slots.Misses(0) || slots.SourceMisses(0) || ClassBelow(3))
  if (Holds(BeginsWithSmall(Sr(0)) && TI > 2 && WordClass < 3 && G(0) > 0)) {
    if (RULE("10", Left(Tr(-2), 4) == "the ")) Tr(-2) = Replace(Tr(-2), "the ", "");
    if (RULE("10a", tagR(-2) == "g1" && BeginsWithCapital(Tr(-2)))) {
      ApplySourceCapitalisation();
      JoinBack();
      return kLeave;
    }
  }
  // 11: "eivät ... ole": "are not" with a plural subject.
  if (GATED(CodesEnd("7801") && slots.WordBegins("is "), "11",
            CodesEndWith("7801") && Left(Tr(0), 3) == "is " && PluralSubject > 0)) {
    Tr(0) = Replace(Tr(0), "is ", "are not ");
    Tr(-4) = "";
    SetCodeR(-4, "88");
  }
  // 12: "pojalla on": "the boy has".
  GATE(ClassBelow(3) && PendingIs("on"))
  if (GATED(slots.SourceMisses(2) || (ClassBelow(3) && PendingIs("on")), "12", Sr(2) == "on" && PendingWord == "on" && WordClass < 3)) {
    Text w;
    if (Holds(PluralFlag == 0)) {
      w = " has";
    } else {
      w = " have";
    }
    ApplySourceCapitalisation();
    Tr(0) = Tr(0) + w;
    WordClass = 8;
    SI = SI + 2;
  }
  // 13: "was" and "is" after a plural subject: "were", "are".
  GATE(CodesEnd("01"))
  for (WordPairRow& r : kPluralBeForms) {
    if (core::Fire(r.site, CodesEndWith("01") && BeginsWith(Tr(0), r.word) && PluralSubject > 0)) {
      Tr(0) = Replace(Tr(0), r.word, r.becomes);
    }
  }
  // 14: "jätä": "leave".
  if (GATED(TypedSourceWord.str() == "j\xE4t\xE4", "14", TypedSourceWord == "j\xE4t\xE4")) {
    Tr(0) = "leave";
    Tense = 0;
    WordClass = 3;
  }
  // 15: "Mehiläinen", a name.
  if (GATED(slots.WordIs("bee"), "15", Tr(0) == "bee" && Left(Sr(0), 1) == "M")) {
    Tr(0) = "Mehil\xE4inen";
    WordClass = 2;
  }
  // 16: "se ... on" at the end: "it is", the final "on" left out.
  if (GATED(slots.WordIs("it"), "16", Tr(0) == "it" && S(SourceTokenCount - 1) == "on")) {
    Tr(0) = "it is";
    SourceTokenCount = SourceTokenCount - 2;
  }
  // 17: "oppitunnit" read as "you learn": "lessons".
  if (GATED(slots.WordIs("you learn"), "17", Tr(0) == "you learn" && TI > 2)) {
    Tr(0) = "lessons";
    return AppendAndLeave("01");
  }
  // 18: "miehen olla": "to be the man's ...".
  GATE(ClassIs(9) && slots.WordBegins("to be "))
  GATE(slots.Misses(0) || (ClassIs(9) && slots.WordBegins("to be ")))
  if (Holds(Left(Tr(0), 6) == "to be " && TI > 2 && WordClass == 9) && RULE("18", G(-2) > 0)) {
    Tr(0) = Replace(Tr(0), "to be ", "");
    Tr(-2) = "to be " + Tr(-2) + "'s" + JoiningBlank(Tr(-1)) + Tr(0);
    TI = TI - 2;
    G(0) = 0;
    SetCodeR(0, "88");
    SetTagR(0, "  ");
    return kLeave;
  }
  // 19: "kolme olivat": "were" after a number.
  GATE(ClassIs(3) && CodesEnd("05") && NumIs(Tense, 1) && slots.WordBegins("be "))
  GATE(slots.Misses(0) || (ClassIs(3) && NumIs(Tense, 1) && CodesEnd("05") && slots.WordBegins("be ")))
  if (Holds(CodesEndWith("05") && Left(Tr(0), 3) == "be " && WordClass == 3 && Tense == 1) && RULE("19", tagR(-2) == "Nu")) {
    Tr(0) = Replace(Tr(0), "be ", "were ");
    return AppendAndLeave("88");
  }
  // 20: a genitive noun with "to" after a verb and a noun: the noun before
  // is absorbed.
  GATE(ClassBelow(3) && CodesEnd("0301") && PendingIs("to"))
  GATE(ClassBelow(3) && PendingIs("to") && TextEnds(TypedSourceWord, "n") && CodesEnd("0301"))
  if (Holds(CodesEndWith("0301") && PendingWord == "to" && Right(TypedSourceWord, 1) == "n" && WordClass < 3) &&
      RULE("20", G(-2) > 0)) {
    SetCodeR(-4, "88");
  }
  GATE(ClassBelow(3) && !PendingIs("")) {
    // 21: "in" after "in front of": the noun joins the previous one.
    GATE(ClassBelow(3) && !PendingIs("") && TextIsNot(PreviousPendingWord, "") && CodesEnd("01"))
    if (Holds(CodesEndWith("01") && PendingWord != "" && PreviousPendingWord != "" && WordClass < 3) &&
        RULE("21", Left(PreviousPendingWord, Len(PendingWord)) == PendingWord)) {
      ApplySourceCapitalisation();
      JoinBack();
      return kLeave;
    }
    // 22: the same preposition as the word before: one slot.
    if (GATED(slots.SourceMisses(0) || (ClassBelow(3) && !PendingIs("")), "22", !CodesEndWith("03") && PendingWord != "" && PendingWord == PreviousPendingWord &&
                       BeginsWithSmall(Sr(0)) && WordClass < 3)) {
      ApplySourceCapitalisation();
      JoinBack();
      SetCodeR(0, "01");
      return kLeave;
    }
  }
  // 23: "is reading the book's ...": "the" before a genitive noun.
  GATE(ClassBelow(3) && CodesEnd("03"))
  GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("03")))
  if (Holds(CodesEndWith("03") && WordClass < 3 && G(0) > 0) &&
      RULE("23", Left(Tr(-2), 3) == "is " && Right(Tr(-2), 3) == "ing")) {
    ApplySourceCapitalisation();
    Tr(0) = "the " + Tr(0);
    return FinishTagged("01", "g1");
  }
  // 24: "että talo": "that the house".
  GATE(ClassBelow(3))
  GATE(ClassBelow(3))
  if (Holds(LookedUpForm == TypedSourceWord && TI > 2 && WordClass < 3) &&
      RULE("24", LCaseIn(Tr(-2), " that but if "))) {
    Tr(0) = "the " + Tr(0);
  }
  // 25: "Matin talossa": "in Matti's house".
  GATE(ClassBelow(3) && CodesEnd("01") && !PendingIs(""))
  if (GATED(ClassBelow(3) && !PendingIs("") && CodesEnd("01"), "25", CodesEndWith("01") && PendingWord != "" && WordClass < 3)) {
    Num slot;
    slot = TI - 2;
    StripArticles(slot);
    if (RULE("25a", tagR(-2) == "g1" && BeginsWithCapital(Tr(-2)))) {
      ApplySourceCapitalisation();
      Tr(-2) = PendingWord + " " + Tr(-2) + "'s" + JoiningBlank(Tr(-1)) + Tr(0);
      TI = TI - 2;
      SetTagR(0, "  ");
      SetCodeR(0, "88");
      return kLeave;
    }
  }
  // 26: a lower-case prepositional noun before a capitalised one: absorbed.
  GATE(ClassBelow(3) && CodesEnd("01") && !PendingIs(""))
  GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("01"))
  if (Holds(CodesEndWith("01") && PendingWord != "" && BeginsWithCapital(TypedSourceWord) && WordClass < 3) &&
      RULE("26", tagR(-2) == "pr" && BeginsWithSmall(Tr(-2)))) {
    SetCodeR(-2, "88");
  }
  return kGoOn;
}
bool PendingWordsGenitiveRewrites() { return PARLENTO_RUN_BLOCK(PendingWordsGenitiveRewritesBody); }

}  // namespace parlento::stage11
