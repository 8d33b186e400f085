// Twelfth stage, first block: verbs after a noun take their -ing or past
// form ("kissa on nukkumassa": "the cat is sleeping"), a noun joins the
// phrase before it ("Matin talo": "Matti's house", "hänen talonsa": "the
// house of his"), agreement is settled (has/have, his/her, do/did), and a
// few words are put right by context ("monen", "kannattaa", "prosenttiin").
#include "rules_fi_en/stage12/stage12.h"

#define PARLENTO_RULE_GROUP "fi-en.stage12.verb-forms"

namespace parlento::stage12 {

PARLENTO_BLOCK_TWICE
bool VerbFormsGenitiveMergesBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Text a;
  Text b;
  Text c;
  Num p;
  Num f;

  // 1: "on nukkumassa" after a noun: "is sleeping" (-massa/-mässä).
  if (GATED(ClassIs(3), "1", WordClass == 3 && IngFormFlag > 0)) {
    MakeIngForm();
    GATE(CodesEnd("01"))
    if (Holds(CodesEndWith("01") && InList(Right(TypedSourceWord, 5), " massa m\xE4ss\xE4 "))) {
      if (Holds(PluralSubject == 0))
        Tr(0) = "is " + Tr(0);
      else
        Tr(0) = "are " + Tr(0);
    }
    return AppendAndLeave("03");
  }
  // 2: "talo, vanha": the noun before punctuation is absorbed.
  if (GATED(ClassIs(5) && CodesEnd("01") && PendingIs(""), "2",
            CodesEndWith("01") && WordClass == 5 && PendingWord == "" && PreviousPendingWord != "")) {
    if (Holds(Tr(-1) != " ")) SetCodeR(-2, "88");
  }
  // 3: "people" before the word is a plural subject.
  if (RULE("3", TI > 2)) {
    if (Holds(Right(Tr(-2), 6) == "people")) PluralSubject = 1;
  }
  // 4: "him see": the object pronoun follows its verb ("see him").
  if (GATED(ClassIs(3), "4", TI > 2 && WordClass == 3 && Sr(0) == LookedUpForm)) {
    if (Holds(InList(Tr(-2), " me you us them him her "))) {
      Tr(0) = Tr(0) + " " + Tr(-2);
      Tr(-2) = "";
      PluralFlag = 1;
    }
  }
  // 5: "along with" after a pending word: "included".
  if (GATED(slots.WordIs("along with"), "5", Tr(0) == "along with" && PreviousPendingWord != "")) Tr(0) = "included";
  // 6: a noun after a prepositional phrase: the phrase is absorbed, a comma between.
  if (GATED(ClassBelow(3), "6", WordClass < 3 && PreviousWordClass == 81)) {
    SetCodeR(-2, "88");
    Tr(-1) = ", ";
    G(-2) = 0;
  }
  // 7: a perfect whose ending matches the next word's: past participle.
  if (GATED(ClassIs(3) && NumIs(Tense, 2) && CodesEnd("01"), "7",
            CodesEndWith("01") && PreviousPendingWord != "" && PendingWord != "" && WordClass == 3 && Tense == 2)) {
    a = Right(TypedSourceWord, 3);
    b = Right(Sr(2), 3);
    if (Holds(Left(a, 2) == Left(b, 2))) {
      MakePastForm();
      SetTagR(0, "pp");
      return AppendAndLeave("03");
    }
  }
  // 8: a noun after a "prpp" participle: the participle clause.
  if (GATED(ClassBelow(3) && CodesEnd("0103"), "8", CodesEndWith("0103") && WordClass < 3)) {
    if (Holds(TagsFrom(-4, "prpp"))) {
      BuildParticipleClause(WordDoneFlag);
      GATE(NumAbove(WordDoneFlag, 0))
      if (Holds(WordDoneFlag > 0)) return kLeave;
    }
  }
  // 9: "to have ..." after a noun with a pending word: a participle.
  if (GATED(slots.Misses(0) || (CodesEnd("01") && slots.WordBegins("to have ")), "9",
            CodesEndWith("01") && Left(Tr(0), 8) == "to have " && PreviousPendingWord != "")) {
    SetTagR(0, "pp");
    return AppendAndLeave("03");
  }
  // 10: "be" before a verb: "be done".
  if (GATED(ClassIs(3), "10", TI > 2 && WordClass == 3 && Sr(0) == LookedUpForm)) {
    if (Holds(Right(Tr(-2), 3) == " be")) {
      Tense = 2;
      MakePastForm();
      SetTagR(0, "pp");
      return AppendAndLeave("03");
    }
  }
  // 11: "talossa, puutarhassa": a noun with the same pending word joins the one before.
  if (GATED(ClassBelow(3) && CodesEnd("01"), "11",
            CodesEndWith("01") && PreviousPendingWord != "" && PreviousPendingWord == PendingWord && WordClass < 3)) {
    ApplySourceCapitalisation();
    JoinBack();
    return kLeave;
  }
  // 12: a held main verb becomes the deferred word.
  if (GATED(TextIsNot(DeferredVerb, ""), "12", DeferredVerb != "")) {
    DeferredWord = DeferredVerb;
    DeferredVerb = "";
  }
  // 13: "do" in a question with a deferred "be ...": "is".
  if (GATED(slots.WordIs("do"), "13", Tr(0) == "do" && DeferredWord != "" && S(SourceTokenCount) == "?")) {
    GATE(TextBegins(DeferredWord, "be "))
    if (Holds(Left(DeferredWord, 3) == "be ")) {
      Tr(0) = "is";
      DeferredWord = RemoveWords(DeferredWord, "be ");
    }
    return AppendAndLeave("88");
  }
  // 14: "wait for," : a trailing "for" before punctuation goes.
  // (Not where the question asks for the thing: "Mit\xE4 etsit?".)
  if (GATED(slots.WordEnds(" for"), "14", Right(Tr(0), 4) == " for" && Sr(1) != " " && !AsksForTheThingHere())) {
    Tr(0) = RemoveWords(Tr(0), " for");
  }
  // 15: "has ..." after a plural noun: "have ...".
  if (GATED(slots.WordBegins("has "), "15", Left(Tr(0), 4) == "has " && SFormNounIndex + 2 == TI)) {
    Tr(0) = ReplaceWords(Tr(0), "has ", "have ");
  }
  // 16: a pending "... his" for a female subject: "... her".
  if (GATED(TextEnds(PendingWord, " his") && TextIs(SubjectPossessive, "her"), "16", Right(PendingWord, 4) == " his" && SubjectPossessive == "her")) {
    PendingWord = ReplaceWords(PendingWord, " his", " her");
  }
  // 17: "have ..." after a singular noun: "has ...".
  if (GATED(slots.WordBegins("have "), "17",
            PreviousWordClass < 3 && SFormNounIndex + 2 != TI && Left(Tr(0), 5) == "have ")) {
    Tr(0) = ReplaceWords(Tr(0), "have ", "has ");
  }
  // 18: "monen": "many", a genitive modifier.
  if (GATED(enfi::SourceSlotIs(0, "monen"), "18", Sr(0) == "monen")) {
    Tr(0) = "many";
    WordClass = 5;
    G(0) = 1;
  }
  // 19: "Varman": the company's name in the genitive, not "sure".
  if (GATED(enfi::SourceSlotIs(0, "Varman"), "19", Sr(0) == "Varman")) {
    Tr(0) = "Varma";
    WordClass = 2;
    G(0) = 1;
  }
  // 20: "Kannattaa ..." opening a sentence: "worth ...".
  if (GATED(NumIs(TargetIndex, 1), "20", TI == 1 && LowerIs(Sr(0), "kannattaa"))) {
    Tr(0) = "worth";
    return AppendAndLeave("88");
  }
  // 21: "5 prosenttiin": "to 5 per cent", "prosenttiin" consumed.
  if (GATED(Misses(0) || enfi::SourceSlotIs(2, "prosenttiin"), "21", EndsInDigit(Tr(0)) && Sr(2) == "prosenttiin")) {
    Tr(0) = Tr(0) + " per cent";
    PendingWord = "to";
    WordClass = 2;
    SI = SI + 2;
  }
  // 22: a name before a capitalised word: the whole name is assembled.
  if (GATED(ClassBelow(3), "22", TI > 2 && WordClass < 3 && LCase(Tr(0)) == LCase(Sr(0)))) {
    if (Holds(BeginsWithCapital(Sr(2)))) AssembleProperNamePhrase();
  }
  // 23: "to have ..." after a verb: a modifier without "to have ".
  if (GATED(slots.Misses(0) || (CodesEnd("03") && slots.WordBegins("to have ")), "23",
            CodesEndWith("03") && Left(Tr(0), 8) == "to have ")) {
    Tr(0) = RemoveWords(Tr(0), "to have ");
    WordClass = 5;
    G(0) = 1;
  }
  // 24: a pending "to have" after a verb: a past participle as a modifier.
  if (GATED(CodesEnd("03") && PendingIs("to have"), "24", CodesEndWith("03") && PendingWord == "to have")) {
    PendingWord = "";
    MakePastForm();
    Tense = 0;
    WordClass = 5;
    G(0) = 1;
  }
  // 25: "talon Helsingin": a capitalised genitive after a lower-case one.
  if (GATED(ClassBelow(3) && CodesEnd("01"), "25",
            CodesEndWith("01") && WordClass < 3 && G(0) > 0 && BeginsWithCapital(Sr(0)))) {
    if (Holds(G(-2) > 0 && BeginsWithSmall(Sr(-2)))) {
      ApplySourceCapitalisation();
      SetTagR(0, "g1");
      return AppendAndLeave("01");
    }
  }
  // 26: a noun before punctuation: the sentence's first auxiliary is absorbed.
  if (GATED(ClassBelow(3), "26", WordClass < 3 && Sr(1) != " ")) {
    p = FirstCodePosition("95");
    if (Holds(p > 0)) SetCode(p, "88");
  }
  // 27: "Matin tehdä": a dictionary-form verb after a genitive takes "to".
  if (GATED(ClassIs(3) && NumIs(Tense, 0) && CodesEnd("01"), "27",
            CodesEndWith("01") && WordClass == 3 && Sr(0) == LookedUpForm && Right(Tr(0), 3) != " by" && Tense == 0)) {
    if (Holds(G(-2) > 0)) {
      Tr(0) = "to " + Tr(0);
      return AppendAndLeave("03");
    }
  }
  // 28: "hänen talonsa": "the house of his".
  if (GATED(ClassBelow(3) && CodesEnd("01") && PendingIs(""), "28",
            CodesEndWith("01") && WordClass < 3 && G(0) == 0 && PendingWord == "" &&
                PreviousPendingWord == SubjectPossessive)) {
    ApplySourceCapitalisation();
    Tr(-2) = "the " + Tr(0) + " of " + Tr(-2);
    TI = TI - 2;
    SetTagR(0, "  ");
    return MarkAndLeave("88");
  }
  // 29: "talon katon alla": two genitives before a postposition join.
  if (GATED(ClassBelow(3) && CodesEnd("01"), "29",
            CodesEndWith("01") && WordClass < 3 && G(0) > 0 && InSharedList(postpositions_list, Sr(2), PostpositionList))) {
    if (Holds(G(-2) > 0)) {
      ApplySourceCapitalisation();
      JoinBack();
      return kLeave;
    }
  }
  // 30: "ihmiset tulevat": a verb after a plural subject is finished.
  if (GATED(ClassIs(3) && NumIs(Tense, 0) && CodesEnd("01") && PendingIs(""), "30",
            CodesEndWith("01") && WordClass == 3 && G(0) == 0 && Tense == 0 && PendingWord == "")) {
    f = 0;
    if (Holds(Sr(-2) == "ihmiset" || Right(Sr(-2), 1) == "t")) f = 1;
    if (Holds(f > 0)) return AppendAndLeave("03");
  }
  // 31: a genitive after a word with an apostrophe: finished as a noun.
  if (GATED(CodesEnd("01"), "31", CodesEndWith("01") && G(0) > 0)) {
    if (Holds(Contains(Tr(-2), "'"))) {
      ApplySourceCapitalisation();
      return AppendAndLeave("01");
    }
  }
  // 32: a noun coded as a modifier before a pending word is a noun again.
  if (GATED(CodesEnd("05"), "32", CodesEndWith("05") && PreviousWordClass < 3 && PreviousPendingWord != "")) {
    SetCodeR(-2, "01");
  }
  // 33: "talon takana": "behind the house".
  if (GATED(ClassIs(81) && CodesEnd("01"), "33",
            CodesEndWith("01") && WordClass == 81 && !Contains(Tr(0), " "))) {
    if (Holds(Left(Tr(-2), 9) == "from the ")) Tr(-2) = RemoveWords(Tr(-2), "from the ");
    if (Holds(PreviousPendingWord != ""))
      c = " ";
    else
      c = " the ";
    if (Holds(BeginsWithCapital(Tr(-2)))) c = " ";
    PutBeforeNoun(c);
    G(0) = 0;
    return kLeave;
  }
  // 34 and 35: a noun or an adjective after punctuation, with a pending word before.
  if (GATED(ClassBelow(3) && CodesEnd("01") && PendingIs(""), "34",
            CodesEndWith("01") && WordClass < 3 && PendingWord == "" && G(0) == 0 && PreviousPendingWord != "")) {
    if (Holds(Tr(-1) != " ")) return CapitaliseAndFinish("01");
  }
  if (GATED(ClassIs(5) && CodesEnd("01") && PendingIs(""), "35",
            CodesEndWith("01") && WordClass == 5 && PendingWord == "" && G(0) == 0 && PreviousPendingWord != "")) {
    if (Holds(Tr(-1) != " ")) return CapitaliseAndFinish("01");
  }
  // 36: "karttaa." at a clause's end: "a map", not "avoid".
  if (GATED(slots.WordIs("avoid"), "36", Tr(0) == "avoid" && Sr(0) == "karttaa" && Sr(1) != " ")) {
    Tr(0) = "a map";
    return AppendAndLeave("01");
  }
  // 37: a genitive noun after a verb.
  if (GATED(ClassBelow(3) && CodesEnd("03"), "37", CodesEndWith("03") && WordClass < 3 && G(0) > 0)) {
    ApplySourceCapitalisation();
    SetTagR(0, "g1");
    return AppendAndLeave("01");
  }
  // 38: an adjective after a noun.
  if (GATED(ClassIs(5) && CodesEnd("01") && PendingIs(""), "38",
            CodesEndWith("01") && WordClass == 5 && PendingWord == "" && G(0) == 0)) {
    return AppendAndLeave("05");
  }
  // 39: "Matin isän talo": "father's house" after a genitive.
  if (GATED(ClassBelow(3) && CodesEnd("0101") && PendingIs(""), "39",
            CodesEndWith("0101") && WordClass < 3 && PendingWord == "" && G(0) == 0)) {
    if (Holds(TagsFrom(-4, "  g1"))) {
      if (Holds(PluralSubject == 0))
        b = "'s";
      else
        b = "'";
      JoinToOwner(b);
      // The genitive's tag is cleared whole (the rule list blanks only its
      // first character, which leaves a tag " 1" no rule knows).
      SetTagR(0, "  ");
      G(0) = 0;
      return kLeave;
    }
  }
  // 40: an adjective with a pending word: "in old".
  if (GATED(ClassIs(5) && !PendingIs(""), "40", WordClass == 5 && PendingWord != "")) {
    Tr(0) = PendingWord + " " + Tr(0);
    SetTagR(0, "pr");
    return AppendAndLeave("05");
  }
  // 41: a participle after a noun.
  if (GATED(ClassIs(3) && NumIs(Tense, 3) && CodesEnd("01") && PendingIs(""), "41",
            CodesEndWith("01") && WordClass == 3 && Tense == 3 && PendingWord == "" && G(0) == 0)) {
    MakePastForm();
    SetTagR(0, "pp");
    GATE(TextIsNot(PreviousPendingWord, ""))
    if (Holds(PreviousPendingWord != "")) return AppendAndLeave("05");
    return AppendAndLeave("03");
  }
  // 42: "has done by": the participle keeps its "by".
  if (GATED(slots.WordEnds(" by") && (slots.Misses(0) || (ClassIs(3) && NumIs(Tense, 2))), "42",
            WordClass == 3 && Tense == 2 && Right(Tr(0), 3) == " by")) {
    Tr(0) = RemoveWords(Tr(0), " by");
    MakePastForm();
    SetTagR(0, "pp");
    Tr(0) = Tr(0) + " by";
    return AppendAndLeave("03");
  }
  // 43: "Kalevi-Matin": a hyphenated genitive name joins its first part.
  if (GATED(ClassBelow(3) && CodesEnd("01"), "43", CodesEndWith("01") && WordClass < 3 && G(0) > 0)) {
    if (Holds(Sr(-1) == " -" && TagsFrom(-2, "  "))) {
      ApplySourceCapitalisation();
      JoinBack();
      SetTagR(-2, "  ");
      G(0) = 1;
      return kLeave;
    }
  }
  // 44: a pending "his" is the subject's possessive.
  if (GATED(PendingIs("his"), "44", PendingWord == "his")) PendingWord = SubjectPossessive;
  // 45: "oli jo tehnyt": "was already", "jo" consumed.
  if (GATED(ClassIs(3) && NumIs(Tense, 2), "45",
            PendingWord != "" && WordClass == 3 && Tense == 2 && InList(PendingWord, " was were "))) {
    if (Holds(Sr(2) == "jo")) {
      PendingWord = PendingWord + " already";
      SI = SI + 2;
    }
  }
  // 46: "women": "woman" in the plural, a female subject.
  if (GATED(slots.WordIs("women"), "46", Tr(0) == "women")) {
    SubjectPossessive = "her";
    Tr(0) = "woman";
    WordClass = 1;
    PluralFlag = 1;
  }
  // 47: "Mitä sinä teit?": the question's "do" at the first word is past.
  if (GATED(NumIs(TargetIndex, 5) && ClassIs(3) && NumIs(Tense, 1) && PendingIs(""), "47",
            TI == 5 && WordClass == 3 && Tense == 1 && PendingWord == "" && S(SourceTokenCount) == "?")) {
    if (Holds(Right(Tr(-4), 3) == " do")) {
      Tr(-4) = ReplaceWords(Tr(-4), " do", " did");
      Tense = 0;
    }
    if (Holds(Right(Tr(-4), 5) == " does")) {
      Tr(-4) = ReplaceWords(Tr(-4), " does", " did");
      Tense = 0;
    }
  }
  // 48: a noun and an adjective after a genitive. Rule 38 already ends
  // every word this rule asks for, so it never fires.
  if (GATED(ClassIs(5) && CodesEnd("01") && PendingIs(""), "48",
            CodesEndWith("01") && WordClass == 5 && G(0) == 0 && PendingWord == "")) {
    if (Holds(tagR(-2) == "g1")) {
      if (Holds(PluralSubject > 0))
        b = "'";
      else
        b = "'s";
      JoinToOwner(b);
      G(0) = 0;
      SetTagR(0, "  ");
      return MarkAndLeave("05");
    }
  }
  return kGoOn;
}
bool VerbFormsGenitiveMerges() { return PARLENTO_RUN_BLOCK(VerbFormsGenitiveMergesBody); }

}  // namespace parlento::stage12
