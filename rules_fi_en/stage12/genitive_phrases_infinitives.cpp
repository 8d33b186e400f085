// Twelfth stage, second block: nouns in genitive and prepositional phrases
// ("talon vanha ovi": "old door of the house"), verbs that take "to" after
// an auxiliary, an adjective or certain nouns ("on helppo tehdä": "is easy
// to do"), is/are and have/has agreement, the subject's possessive by given
// name, and some twenty words put right by their source word.
#include "rules_fi_en/stage12/stage12.h"
#include "rules_fi_en/held_negation.h"

#define PARLENTO_RULE_GROUP "fi-en.stage12.genitive-phrases"

namespace parlento::stage12 {

PARLENTO_BLOCK_TWICE
bool GenitivePhrasesInfinitivesBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Text article;
  Text a;
  Text b;
  Num p;

  // 1: a noun before a postposition, with a pending word before it.
  if (GATED(ClassBelow(3) && CodesEnd("01") && PendingIs(""), "1",
            CodesEndWith("01") && WordClass < 3 && PendingWord == "" && G(0) == 0 && PreviousPendingWord != "")) {
    if (Holds(InSharedList(postpositions_list, Sr(2), PostpositionList))) return CapitaliseAndFinish("01");
  }
  // 2: an adjective after a genitive noun.
  if (GATED(ClassIs(5) && CodesEnd("01") && PendingIs(""), "2",
            CodesEndWith("01") && WordClass == 5 && PendingWord == "" && G(0) == 0)) {
    if (Holds(G(-2) > 0)) return AppendAndLeave("05");
  }
  // 3: "tehty ... by": the agent's participle.
  if (GATED(slots.WordEnds(" by"), "3", Right(Tr(0), 3) == " by")) return FinishTagged("03", "pp");
  // 4: "talon vanha ovi": "old door of the house", the merged slot in hand.
  if (GATED(ClassBelow(3) && CodesEnd("0105") && PendingIs(""), "4",
            CodesEndWith("0105") && WordClass < 3 && PendingWord == "" && G(0) == 0)) {
    if (Holds(TagsFrom(-4, "g1  "))) {
      ApplySourceCapitalisation();
      PluralFlag = 0;
      Tr(-4) = Tr(-2) + Tr(-1) + Tr(0) + " of the " + Tr(-4);
      TI = TI - 4;
      ClassHistory = Left(ClassHistory, Len(ClassHistory) - 4);
      SetTagR(0, "  ");
      G(0) = 0;
    }
  }
  // 5: a participle after a genitive is a verb again.
  if (GATED(ClassBelow(3) && CodesEnd("0188") && PendingIs(""), "5",
            CodesEndWith("0188") && WordClass < 3 && G(0) == 0 && PendingWord == "")) {
    if (Holds(TagsFrom(-4, "g1pp"))) SetCodeR(-2, "03");
  }
  // 6: a dictionary-form verb after an absorbed word: "to ..."; not after a
  //    word that opens a clause ("että en voi tulla").
  if (!AfterClauseWord() && !HeldNegatedVerb() && GATED(ClassIs(3) && CodesEnd("88") && NumIs(Tense, 0) && NumIs(PluralFlag, 0) && PendingIs(""), "6",
            CodesEndWith("88") && WordClass == 3 && Sr(0) == LookedUpForm && Tense == 0 && PluralFlag == 0 &&
                PendingWord == "")) {
    if (Holds(Tr(-1) == " ")) {
      Tr(0) = "to " + Tr(0);
      return AppendAndLeave("03");
    }
  }
  // 7: a plural verb after punctuation takes its -s form.
  if (GATED(ClassIs(3) && PendingIs(""), "7", TI > 2 && WordClass == 3 && PluralFlag > 0 && PendingWord == "")) {
    if (Holds(Tr(-1) != " ")) {
      MakeSForm();
      return AppendAndLeave("03");
    }
  }
  // 8: a genitive noun as the second word, after a modifier.
  if (GATED(ClassBelow(3) && CodesEnd("05"), "8", ClassHistory == "05" && WordClass < 3 && G(0) > 0)) {
    if (Holds(G(-2) == 0)) {
      ApplySourceCapitalisation();
      return FinishTagged("01", "g1");
    }
  }
  // 9: "olevaa" after a noun is skipped.
  if (GATED(ClassBelow(3), "9", WordClass < 3 && Sr(2) == "olevaa")) SI = SI + 2;
  // 10: "mahdollisuus tehdä": "possibility to do".
  if (GATED(ClassIs(3) && NumIs(Tense, 0), "10", WordClass == 3 && Sr(0) == LookedUpForm && TI > 2 && Tense == 0)) {
    if (Holds(InList(Sr(-2), " mahdollisuus "))) {
      Tr(0) = "to " + Tr(0);
      return AppendAndLeave("03");
    }
  }
  // 11: a genitive after "yesterday".
  if (RULE("11", TI > 2 && G(0) > 0)) {
    if (Holds(Tr(-2) == "yesterday")) {
      AppendCode("01");
      G(0) = 1;
      SetTagR(0, "g1");
      return kLeave;
    }
  }
  // 12: a noun after a verb takes its article.
  if (GATED(ClassBelow(3) && CodesEnd("03") && PendingIs(""), "12",
            CodesEndWith("03") && WordClass < 3 && Sr(0) == LookedUpForm && G(0) == 0 && PendingWord == "" &&
                PreviousTense < 2)) {
    ChooseArticleForSlot(TargetIndex, article);
    Tr(0) = article + " " + Tr(0);
    return AppendAndLeave("01");
  }
  // 13: a genitive adjective after a genitive noun.
  if (GATED(ClassIs(5) && CodesEnd("01"), "13", CodesEndWith("01") && WordClass == 5 && G(0) > 0)) {
    if (Holds(G(-2) > 0)) return FinishTagged("05", "g1");
  }
  // 14: "his" before "to have ...": "him".
  if (GATED(slots.Misses(0) || (CodesEnd("98") && slots.WordBegins("to have ")), "14",
            CodesEndWith("98") && Left(Tr(0), 8) == "to have ")) {
    if (Holds(Tr(-2) == "his")) Tr(-2) = "him";
  }
  // 15: "group" after a capitalised word: "troop".
  if (GATED(slots.Misses(0) || (ClassBelow(3) && slots.WordIs("group") && PendingIs("")), "15",
            TI > 3 && Tr(0) == "group" && WordClass < 3 && G(0) == 0 && PendingWord == "")) {
    if (Holds(BeginsWithCapital(Sr(-2)))) Tr(0) = "troop";
  }
  // 16: "from space" after a capitalised word: "from condition".
  if (GATED(slots.WordIs("space") && (slots.Misses(0) || (ClassBelow(3) && PendingIs("from"))), "16",
            TI > 2 && Tr(0) == "space" && WordClass < 3 && PendingWord == "from")) {
    if (Holds(BeginsWithCapital(Sr(-2)))) Tr(0) = "condition";
  }
  // 17: "Purra" is a family name, not "bite".
  if (GATED(slots.WordIs("bite"), "17", Tr(0) == "bite" && Sr(0) == "Purra")) {
    Tr(0) = Sr(0);
    WordClass = 2;
  }
  // 18: "ovat tehneet": "have done", not "are done".
  if (GATED(ClassIs(3) && NumIs(Tense, 2), "18",
            TI > 2 && WordClass == 3 && Tense == 2 && Right(TypedSourceWord, 3) == "eet")) {
    if (Holds(Tr(-2) == "are")) Tr(-2) = "have";
  }
  // 19: "have ..." after a singular subject: "has ...". The previous class
  // is tested below 1, as the rule list has it: only after no word at all.
  if (GATED(NumBelow(PreviousWordClass, 1) && NumIs(PluralSubject, 0), "19", TI > 2 && PreviousWordClass < 1 && PluralSubject == 0)) {
    GATE(slots.Misses(0) || slots.WordBegins("have "))
    if (Holds(Left(Tr(0), 5) == "have ")) Tr(0) = ReplaceWords(Tr(0), "have ", "has ");
  }
  // 20: "5 000": "5000" in one slot.
  if (GATED(slots.WordIs("000"), "20", TI > 2 && Tr(0) == "000")) {
    if (Holds(Val(Sr(-2)) > 0)) {
      Tr(-2) = Tr(-2) + Tr(0);
      TI = TI - 2;
      return kLeave;
    }
  }
  // 21: "is ..." after a plural subject: "are ...".
  if (GATED(slots.WordBegins("is "), "21", Left(Tr(0), 3) == "is " && PluralSubject > 0)) {
    Tr(0) = ReplaceWords(Tr(0), "is ", "are ");
  }
  // 22: "kesken" after a verb: "in the middle of".
  if (GATED(slots.WordIs("between"), "22", TI > 2 && PreviousWordClass == 3 && Tr(0) == "between" && Sr(0) == "kesken")) {
    Tr(0) = "in the middle of";
  }
  // 23: "deliberates": "deliberate" in the plural.
  if (GATED(slots.WordIs("deliberates"), "23", Tr(0) == "deliberates")) {
    Tr(0) = "deliberate";
    PluralFlag = 1;
    WordClass = 3;
  }
  // 24: "ehtivät": "managed".
  if (GATED(slots.WordIs("managing"), "24", Tr(0) == "managing" && Sr(0) == "ehtiv\xE4t")) {
    Tr(0) = "manage";
    Tense = 1;
    WordClass = 3;
  }
  // 25: "to it" before punctuation: "to".
  if (GATED(slots.WordIs("to it"), "25", Tr(0) == "to it" && Sr(1) != " ")) Tr(0) = "to";
  // 26: a word before a comma: the sentence's first auxiliary is absorbed.
  p = FirstCodePosition("95");
  if (GATED(enfi::SourceSlotIs(1, ", "), "26", p > 0 && Sr(1) == ", ")) SetCode(p, "88");
  // 26a: "ei muutu": "does not change" takes over the negation's slot J.
  // No rule of the stage sets J, so this rule stays idle.
  if (GATED(slots.WordIs("change"), "26a", J > 0 && Tr(0) == "change")) {
    Tr(0) = "does not change";
    AppendCode("88");
    SetCode(J, "88");
    T(J) = "";
    return kLeave;
  }
  // 27: a phrase of several words: complete.
  if (GATED(ClassIs(8), "27", WordClass == 8 && Contains(Tr(0), " "))) return AppendAndLeave("88");
  // 28: a genitive is a name.
  if (RULE("28", G(0) > 0)) {
    WordClass = 2;
    G(0) = 1;
  }
  // 29: a noun in its dictionary form: the possessive is singular.
  if (GATED(ClassBelow(3), "29", WordClass < 3 && SubjectPossessive == "their" && Sr(0) == LookedUpForm)) {
    SubjectPossessive = "his";
  }
  // 30: a capitalised noun keeps its capital, and a name is assembled.
  if (GATED(ClassBelow(3), "30", WordClass < 3 && Sr(1) == " " && BeginsWithCapital(Sr(0)))) {
    CapitaliseSlotAt(TI, 1);
    if (Holds(BeginsWithCapital(Sr(2)))) AssembleProperNamePhrase();
  }
  // 31: a genitive after a noun and a verb is absorbed before a noun with a preposition.
  if (GATED(ClassBelow(3) && CodesEnd("010301") && !PendingIs(""), "31",
            CodesEndWith("010301") && WordClass < 3 && PendingWord != "")) {
    if (Holds(G(-2) > 0)) {
      SetCodeR(-2, "88");
      G(-2) = 0;
      SetTagR(-2, "  ");
    }
  }
  // 32 and 33: a given name sets the subject's possessive.
  if (RULE("32", InSharedList(male_names_list, Tr(0), FinnishMaleNames))) SubjectPossessive = "his";
  if (RULE("33", InSharedList(female_names_list, Tr(0), FinnishFemaleNames))) SubjectPossessive = "her";
  // 34: an adjective after an auxiliary.
  if (GATED(ClassIs(5) && CodesEnd("95") && PendingIs(""), "34",
            CodesEndWith("95") && WordClass == 5 && G(0) == 0 && PendingWord == "")) {
    return AppendAndLeave("05");
  }
  // 35: "helppo tehdä": "easy to do".
  if (GATED(ClassIs(3) && CodesEnd("05") && NumIs(Tense, 0) && PendingIs(""), "35",
            CodesEndWith("05") && WordClass == 3 && Tense == 0 && PendingWord == "" &&
                LookedUpForm == TypedSourceWord)) {
    if (Holds(Tr(-1) == " ")) {
      Tr(0) = "to " + Tr(0);
      return AppendAndLeave("03");
    }
  }
  // 36: "kovin": "hardest", not "very".
  if (GATED(ClassBelow(3) && CodesEnd("05"), "36", CodesEndWith("05") && WordClass < 3)) {
    if (Holds(Tr(-2) == "very" && Sr(-2) == "kovin")) Tr(-2) = "hardest";
  }
  // 37: a genitive before a postposition is absorbed.
  if (GATED(ClassBelow(3) && CodesEnd("01") && PendingIs(""), "37",
            CodesEndWith("01") && WordClass < 3 && PendingWord == "" && G(0) == 0)) {
    if (Holds(G(-2) > 0 && Sr(1) == " " && InSharedList(postpositions_list, Sr(2), PostpositionList))) SetCodeR(-2, "88");
  }
  // 38: "other ... more": "more than other ...".
  if (GATED(slots.Misses(0) || (CodesEnd("01") && slots.WordIs("more")), "38", CodesEndWith("01") && Tr(0) == "more")) {
    if (Holds(Left(Tr(-2), 6) == "other ")) {
      Tr(-2) = "more than " + Tr(-2);
      TI = TI - 2;
      return kLeave;
    }
  }
  // 39: the same preposition twice with different case endings: "in the ...".
  if (GATED(ClassBelow(3) && CodesEnd("01"), "39",
            CodesEndWith("01") && PreviousPendingWord != "" && WordClass < 3 && PendingWord == PreviousPendingWord)) {
    a = Mid(Sr(-2), Len(Sr(-2)) - 1, 1);
    b = Mid(Sr(0), Len(Sr(0)) - 1, 1);
    if (Holds(a != b)) {
      ApplySourceCapitalisation();
      Tr(0) = PendingWord + " the " + Tr(0);
      return FinishTagged("01", "pr");
    }
  }
  // 40: "joulupäivänä": "on Christmas day", not "as".
  if (GATED(ClassBelow(3) && CodesEnd("05") && PendingIs("as"), "40",
            CodesEndWith("05") && WordClass < 3 && PendingWord == "as")) {
    if (Holds(Right(Sr(0), 7) == "p\xE4iv\xE4n\xE4")) {
      PendingWord = "on";
      Tr(-2) = ReplaceWords(Tr(-2), "as ", "on ");
    }
  }
  // 41: a capitalised noun after a lower-case one, both with prepositions.
  if (GATED(ClassBelow(3) && !PendingIs(""), "41",
            TI > 2 && PreviousWordClass < 3 && WordClass < 3 && PendingWord != "" && PreviousPendingWord != "")) {
    if (Holds(BeginsWithCapital(Sr(0)) && BeginsWithSmall(Sr(-2)))) {
      ApplySourceCapitalisation();
      AppendCode("01");
      SetTagR(0, "pr");
      Tr(0) = PendingWord + " " + Tr(0);
      return kLeave;
    }
  }
  // 42: a word with a possessive suffix before a noun is a genitive. The
  // English slot is tested for the Finnish endings, as the rule list has it.
  if (GATED(ClassBelow(2) && CodesEnd("01") && PendingIs(""), "42",
            CodesEndWith("01") && WordClass < 2 && G(0) == 0 && PendingWord == "")) {
    if (Holds(InList(Right(Tr(-2), 3), " nsa ns\xE4 "))) {
      G(-2) = 1;
      SetTagR(-2, "g1");
    }
  }
  // 43: a simple past.
  if (GATED(ClassIs(3) && NumIs(Tense, 1) && PendingIs(""), "43",
            WordClass == 3 && Tense == 1 && PendingWord == "" && DeferredWord == "")) {
    MakePastForm();
    return FinishTagged("03", "pt");
  }
  // 44: "right" before a verb: "court".
  if (GATED(ClassIs(3) && CodesEnd("01"), "44", CodesEndWith("01") && WordClass == 3)) {
    if (Holds(LowerIs(Tr(-2), "right"))) Tr(-2) = "court";
  }
  // 45: a noun before a comma and a verb is absorbed.
  if (GATED(ClassIs(3) && CodesEnd("01"), "45", CodesEndWith("01") && WordClass == 3)) {
    if (Holds(Tr(-1) == ", ")) SetCodeR(-2, "88");
  }
  // 46: "on tehdä": "is to do".
  if (GATED(ClassIs(3) && CodesEnd("95") && NumIs(Tense, 0), "46",
            CodesEndWith("95") && WordClass == 3 && Sr(0) == LookedUpForm && Tense == 0)) {
    if (Holds(LCaseIn(Tr(-2), " is are am was were "))) {
      Tr(0) = "to " + Tr(0);
      return AppendAndLeave("03");
    }
  }
  // 47: "tulevat": a third-person plural verb is finished.
  if (GATED(ClassIs(3), "47", WordClass == 3 && InList(Right(Sr(0), 3), " vat v\xE4t ") && DeferredWord == "")) {
    return AppendAndLeave("03");
  }
  // 48: a possessive already placed is taken out of the pending words.
  p = InText(PendingWord, " ");
  if (GATED(ClassBelow(3) && CodesEnd("98"), "48", WordClass < 3 && p > 0 && CodesEndWith("98"))) {
    PendingWord = ReplaceWords(PendingWord, " " + Tr(-2), "");
  }
  // 49: "jättivät": their verb.
  if (GATED(enfi::SourceSlotIs(0, "j\xE4ttiv\xE4t"), "49", Sr(0) == "j\xE4ttiv\xE4t")) {
    SubjectPossessive = "their";
    WordClass = 3;
  }
  // 50: "still to be ...": "to be even more ...".
  if (GATED(slots.WordBegins("to be "), "50", TI > 2 && Left(Tr(0), 6) == "to be ")) {
    if (Holds(Tr(-2) == "still")) {
      Tr(0) = ReplaceWords(Tr(0), "to be ", "to be even more ");
      Tr(-2) = "";
      Tr(0) = ReplaceWords(Tr(0), " more more ", " more ");
    }
  }
  // 51: "5 prosenttia nousussa": "up 5 percent".
  if (GATED(slots.WordIs("per cent"), "51", TI > 2 && Tr(0) == "per cent" && Sr(2) == "nousussa")) {
    if (Holds(CharIn(Left(Tr(-2), 1), "0123456789"))) {
      Tr(-2) = "up " + Tr(-2) + " percent";
      TI = TI - 2;
      SI = SI + 2;
      return kLeave;
    }
  }
  // 52: "kokoaa": "assemble".
  if (GATED(enfi::SourceSlotIs(0, "kokoaa"), "52", Sr(0) == "kokoaa")) {
    Tr(0) = "assemble";
    WordClass = 3;
    PluralFlag = 1;
  }
  // 53: "kantaa ... pois": "carry away", "pois" at the sentence's end
  // consumed. The rule list reads the target slot numbered like the source
  // count, a slot of an earlier sentence; the source word is meant.
  if (GATED(slots.WordIs("carry"), "53", Tr(0) == "carry" && S(SourceTokenCount - 1) == "pois")) {
    Tr(0) = "carry away";
    S(SourceTokenCount - 1) = "";
  }
  // 54: "odottaa 5": "expect", not "wait".
  if (GATED(slots.Misses(0) || (ClassIs(3) && slots.WordIs("wait")), "54", WordClass == 3 && Tr(0) == "wait" && Val(Sr(2)) > 0)) {
    Tr(0) = "expect";
  }
  return kGoOn;
}
bool GenitivePhrasesInfinitives() { return PARLENTO_RUN_BLOCK(GenitivePhrasesInfinitivesBody); }

}  // namespace parlento::stage12
