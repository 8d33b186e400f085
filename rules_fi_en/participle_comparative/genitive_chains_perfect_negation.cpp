// Genitive chains, perfect negation, coordination and single words: a
// genitive chain after a participle in one slot, a Finnish object pronoun
// before a passive made the subject ("minut valittiin": "I was chosen"),
// "could be" with a participle, "not be", "are not"/"is not" before a
// perfect made "have not"/"has not", a year joined to "year", nouns before
// "ja"/"tai" finished, absorbed genitives, "show" before "to have" made
// "seem", and a short sentence that began with "to be" reordered.
#include "rules_fi_en/participle_comparative/participle_comparative.h"

#define PARLENTO_RULE_GROUP "fi-en.stage10.sub.genitive-chains"

namespace parlento::stage10sub {

PARLENTO_BLOCK_TWICE
bool GenitiveChainsPerfectNegationBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // 1: a prepositional noun, a participle, a genitive and its noun: the
  // genitive and the noun in one slot, the participle a verb again.
  GATE(slots.Misses(0) || (CodesEnd("018801") && ClassBelow(3) && PendingIs(""))) {
    GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("018801")))
    if (Holds(CodesEndWith("018801") && WordClass < 3 && PendingWord == "" && G(0) == 0) &&
        RULE("1", TagsFrom(-6, "prppg1"))) {
      ApplySourceCapitalisation();
      Tr(-2) = Tr(-2) + Tr(-1) + Tr(0);
      SetCodeR(-4, "03");
      TI = TI - 2;
      DropLastCode();
      SetTagR(0, "  ");
      G(0) = 0;
    }
  }
  // 2: "minut valittiin": the object pronoun is the subject, "I was".
  GATE(ClassIs(3) && PastFirst()) {
    GATE(ClassIs(3))
    if (Holds(TI > 2 && WordClass == 3) &&
        RULE("2", InList(PreviousLookedUpForm, " minut sinut meid\xE4t heid\xE4t h\xE4net sit\xE4 "))) {
      ConvertObjectPronounToSubjectWas();
    }
  }
  // 3: "antaa periksi": "submit"; "periksi" goes.
  if (GATED(slots.SourceMisses(4) || slots.WordIs("give"), "3", Tr(0) == "give" && Sr(4) == "periksi")) {
    Tr(0) = "submit";
    Sr(4) = "";
    WordClass = 88;
  }
  // 4: "leviää": "spread", plural.
  if (GATED(slots.WordIs("spreads"), "4", Tr(0) == "spreads")) {
    Tr(0) = "spread";
    WordClass = 3;
    PluralFlag = 1;
  }
  // 5: "voisi olla ... tehdä": "could be done" in the slot of "could be".
  GATE(Unreadable() || (ClassIs(3) && TargetIndex.value() > 4)) {
    GATE(slots.SourceMisses(0) || ClassIs(3))
    if (Holds(TI > 4 && WordClass == 3 && TokenUninflected()) && RULE("5", Tr(-4) == "could be")) {
      Tense = 2;
      MakePastForm();
      Tr(-4) = Tr(-4) + " " + Tr(0);
      TI = TI - 2;
      return Finish();
    }
  }
  // 6: a possessive that the slot already begins with is not pending too.
  GATE(slots.Misses(0) || (ClassIs(9) && Pending())) {
    GATE(ClassIs(9) && !PendingIs(""))
    if (Holds(WordClass == 9 && PendingWord != "" && InList(PendingWord, kPossessives)) &&
        RULE("6", BeginsWith(Tr(0), PendingWord))) {
      PendingWord = "";
    }
  }
  // 7: "ei voi olla ... be": "not be", the negation word goes.
  if (GATED(slots.WordEnds(" be") && (slots.Misses(0) || NegationSlot.value() > 0), "7", NegationSlot > 0 && EndsWith(Tr(0), " be"))) {
    Tr(0) = Replace(Tr(0), " be", " not be");
    T(NegationSlot) = "";
    SetCode(NegationSlot, "88");
  }
  // 8: "ja menee": a plain verb after "ja" is plural.
  GATE(Unreadable() || BeforeUnreadable() ||
       (ClassIs(3) && PastFirst() && NumIs(Tense, 0) && PendingIs("") && NumIs(PluralFlag, 0))) {
    GATE(ClassIs(3) && NumIs(Tense, 0) && NumIs(PluralFlag, 0) && PendingIs(""))
    if (Holds(TI > 2 && WordClass == 3 && Tense == 0 && PendingWord == "" && PluralFlag == 0) &&
        RULE("8", Sr(-2) == "ja")) {
      PluralFlag = 1;
    }
  }
  // 9: an adjective after "... be" is finished.
  GATE(ClassIs(5) && PastFirst() && NumIs(Tense, 0) && PendingIs("") && NumIs(PluralFlag, 0)) {
    GATE(ClassIs(5) && NumIs(Tense, 0) && NumIs(PluralFlag, 0) && PendingIs(""))
    if (Holds(TI > 2 && WordClass == 5 && Tense == 0 && PendingWord == "" && PluralFlag == 0) &&
        RULE("9", EndsWith(Tr(-2), " be"))) {
      return AppendAndFinish("05");
    }
  }
  // 10: "are not", "is not" before a perfect: "have not", "has not".
  if (GATED(PastFirst() && ClassIs(3) && NumIs(Tense, 2) && PendingIs(""), "10",
            TI > 2 && WordClass == 3 && Tense == 2 && PendingWord == "")) {
    if (Holds(Tr(-2) == "are not")) Tr(-2) = "have not";
    if (Holds(EndsWith(Tr(-2), " are not"))) Tr(-2) = Replace(Tr(-2), " are not", " have not");
    if (Holds(EndsWith(Tr(-2), " is not"))) Tr(-2) = Replace(Tr(-2), " is not", " has not");
  }
  // 11: "is" is finished as the auxiliary.
  if (GATED(slots.WordIs("is"), "11", Tr(0) == "is")) return AppendAndFinish("95");
  // 12: "vuoden 1995": "year 1995"; the number is consumed. A year ending
  // in 0 joins as well ("vuoden 2000": "year 2000").
  if (GATED(slots.SourceMisses(2) || slots.Misses(0) || (slots.WordIs("year") && NumIs(PluralFlag, 0)), "12",
            Tr(0) == "year" && G(0) > 0 && PluralFlag == 0 && EndsInDigitStrictly(Sr(2)) && Val(Sr(2)) > 0)) {
    Tr(0) = Tr(0) + " " + Sr(2);
    SI = SI + 2;
  }
  // 13: "talo ja auto": a noun before "ja" or "tai" is finished.
  if (GATED(slots.SourceMisses(2) || slots.Misses(0) || (ClassBelow(3) && PendingIs("")), "13",
            WordClass < 3 && PendingWord == "" && G(0) == 0 && InList(Sr(2), " ja tai "))) {
    return CapitaliseAppendFinish("01");
  }
  // 14: a genitive after a plain noun: the noun is absorbed.
  GATE(slots.Misses(0) || (CodesEnd("01") && ClassBelow(3))) {
    GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("01")))
    if (Holds(CodesEndWith("01") && WordClass < 3 && G(0) > 0) && RULE("14", G(-2) == 0)) SetCodeR(-2, "88");
  }
  // 15: "isossa talossa": the same preposition twice, one slot.
  if (GATED(CodesEnd("01") && ClassBelow(3) && Pending() && PendingWord.str() == PreviousPendingWord.str(), "15",
            CodesEndWith("01") && WordClass < 3 && PendingWord != "" && PendingWord == PreviousPendingWord)) {
    ApplySourceCapitalisation();
    MergeBack();
    return Finish();
  }
  // 16: a capitalised noun with a pending word after a lower-case genitive: the genitive is absorbed.
  GATE(Unreadable() || (CodesEnd("01") && Pending() && ClassBelow(3))) {
    GATE(slots.SourceMisses(0) || (ClassBelow(3) && !PendingIs("") && CodesEnd("01")))
    if (Holds(CodesEndWith("01") && PendingWord != "" && WordClass < 3 && BeginsWithCapital(Sr(0))) &&
        RULE("16", G(-2) > 0 && BeginsWithSmall(Sr(-2)))) {
      SetCodeR(-2, "88");
    }
  }
  // 17: a capitalised noun before another capitalised word: the prepositional noun before it is absorbed.
  GATE(Unreadable() || (CodesEnd("01") && PreviousPending() && ClassBelow(3) && PendingIs(""))) {
    GATE(slots.Misses(0) || slots.SourceMisses(0) || (ClassBelow(3) && TextIsNot(PreviousPendingWord, "") && PendingIs("") && CodesEnd("01")))
    if (Holds(CodesEndWith("01") && PreviousPendingWord != "" && WordClass < 3 && BeginsWithCapital(Sr(0)) &&
              PendingWord == "" && G(0) == 0) &&
        RULE("17", BeginsWithCapital(Sr(2)))) {
      SetCodeR(-2, "88");
    }
  }
  // 18: "he näyttävät olleen": "they seem to have been". Only the verb
  // becomes "seem": the subject in the slot stays ("they show" gives "they
  // seem", not "seem").
  GATE(slots.Misses(0) || (CodesEnd("03") && slots.WordBegins("to have "))) {
    GATE(slots.Misses(0) || (CodesEnd("03") && slots.WordBegins("to have ")))
    if (Holds(CodesEndWith("03") && BeginsWith(Tr(0), "to have "))) {
      if (RULE("18", EndsWith(Tr(-2), "show"))) {
        Tr(-2) = Left(Tr(-2), Len(Tr(-2)) - 4) + "seem";
        return AppendAndFinish("88");
      }
      if (RULE("18", EndsWith(Tr(-2), "showed"))) {
        Tr(-2) = Left(Tr(-2), Len(Tr(-2)) - 6) + "seemed";
        return AppendAndFinish("88");
      }
    }
  }
  // 19: "Olla talossa Matin ..." as a short sentence: put in English order in slot 1.
  GATE(slots.SourceMisses(1) || slots.Misses(0) || (CodesEnd("010301") && ClassBelow(3) && PendingIs(""))) {
    if (Holds(CodesAre("010301") && WordClass < 3 && Sr(1) != " " && PendingWord == "" && G(0) == 0) &&
        RULE("19", TagsFrom(-6, "pr  g1") && BeginsWith(T(1), "to be "))) {
      ApplySourceCapitalisation();
      T(1) = Tr(-2) + Tr(-1) + Tr(0) + " " + Tr(-4) + " " + Tr(-6);
      ClassHistory = "88";
      MidSet(TargetTags, 1, 6, "      ");
      TI = 1;
      return Finish();
    }
  }
  // 20: "talossa viisi ... edessä": the postposition goes before the prepositional noun.
  GATE(CodesEnd("0105") && ClassIs(81)) {
    GATE(ClassIs(81) && CodesEnd("0105"))
    if (Holds(CodesEndWith("0105") && WordClass == 81) && RULE("20", TagsFrom(-4, "prNu"))) {
      Tr(-4) = Tr(0) + " " + Tr(-4);
      TI = TI - 2;
      return Finish();
    }
  }
  return kGoOn;
}
bool GenitiveChainsPerfectNegation() { return PARLENTO_RUN_BLOCK(GenitiveChainsPerfectNegationBody); }

}  // namespace parlento::stage10sub
