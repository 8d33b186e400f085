// Thirteenth stage, last block: genitives after nouns joined with "'s"
// ("pojan auto": "the boy's car") or with the pending preposition and an
// article, a genitive adjective and a participle finished, a few fixed
// renderings ("antaa anteeksi": "give forgiveness"), the -s form after an
// untagged noun, participle clauses, untranslated names, verbal nouns in
// -minen, questions whose main verb waits behind "do" ("Syökö poika?":
// "Does the boy eat?"), and "has been" / "had" before a participle.
#include "rules_fi_en/stage13/stage13.h"

#define PARLENTO_RULE_GROUP "fi-en.stage13.doquestions"

namespace parlento::stage13 {
namespace {

// 34: the auxiliary four slots back before a participle.
WordPairRow kPluperfects[] = {
    {RULE_ROW("34"), "is", "has been"},
    {RULE_ROW("34"), "are", "have been"},
    {RULE_ROW("34"), "was", "had been"},
    {RULE_ROW("34"), "were", "had been"},
};

// The English possessive ending: "'s", or "'" after a plural subject.
Text PossessiveEnding() { return Holds(PluralSubject == 0) ? Text("'s") : Text("'"); }

// 1 to 13: genitives after nouns, participles, fixed renderings, -s forms.
PARLENTO_BLOCK_TWICE
bool GenitivesParticiplesBody() {
  const SlotBounds slots;
  // 1: "talossa olevan pojan": the noun before the prepositional phrase.
  if (GATED(slots.Misses(0) || CodesEnd("0101"), "1", CodesEndWith("0101") && G(0) > 0)) {
    if (Holds(Mid(TargetTags, TI - 4, 4) == "pr  ")) {
      Tr(-4) = LCase(Left(Tr(-4), 1)) + Mid(Tr(-4), 2);
      Tr(-4) = Tr(-2) + " " + Tr(-4);
      Tr(-2) = "";
      SetTagR(-4, "  ");
    }
  }
  // 2: a genitive adjective: finished.
  if (GATED(slots.Misses(0) || ClassIs(5), "2", WordClass == 5 && G(0) > 0)) {
    SetTagR(0, "g1");
    return Finish("05");
  }
  // 3: "tehty": a participle after anything but an auxiliary.
  if (GATED(ClassIs(3) && PendingIs("") && NumIs(Tense, 3) && !CodesEnd("95"), "3",
            !CodesEndWith("95") && WordClass == 3 && PendingWord == "" && Tense == 3)) {
    MakePastForm();
    SetTagR(0, "pp");
    return Finish("03");
  }
  // 4: a genitive after an auxiliary: finished.
  if (GATED(slots.Misses(0) || (ClassBelow(3) && CodesEnd("95")), "4", CodesEndWith("95") && WordClass < 3 && G(0) > 0)) {
    ApplySourceCapitalisation();
    SetTagR(0, "g1");
    return Finish("01");
  }
  // 5: a noun with the same preposition as the absorbed word before it.
  if (GATED(ClassBelow(3) && !PendingIs("") && CodesEnd("88"), "5",
            CodesEndWith("88") && WordClass < 3 && PendingWord != "" && PendingWord == PreviousPendingWord)) {
    ApplySourceCapitalisation();
    JoinBack();
    SetCodeR(0, "01");
    return kLeave;
  }
  // 6: "pojan autossa": "in the boy car", the genitive with its preposition.
  if (GATED(ClassBelow(3) && !PendingIs("") && CodesEnd("01"), "6",
            CodesEndWith("01") && WordClass < 3 && PendingWord != "")) {
    if (Holds(tagR(-2) == "g1")) {
      ApplySourceCapitalisation();
      Text joiner;
      if (Holds(BeginsWithCapital(Tr(-2)))) {
        joiner = " ";
      } else {
        joiner = " the ";
      }
      joiner = PendingWord + joiner;
      if (Holds(BeginsWith(Tr(-2), "a "))) joiner = PendingWord + " ";
      if (Holds(BeginsWith(Tr(-2), "as "))) joiner = PendingWord + " ";
      if (Holds(BeginsWith(Tr(-2), "the "))) joiner = PendingWord + " ";
      Tr(-2) = joiner + Tr(-2) + Tr(-1) + Tr(0);
      TI = TI - 2;
      SetTagR(0, "pr");
      G(0) = 0;
      return kLeave;
    }
  }
  // 7: "kaksi suomalaista": "finnish person".
  if (GATED(slots.Misses(0) || (slots.WordIs("finnish") && CodesEnd("05")), "7",
            CodesEndWith("05") && Tr(0) == "finnish" && Sr(0) == "suomalaista")) {
    if (Holds(tagR(-2) == "Nu")) {
      Tr(0) = "finnish person";
      WordClass = 1;
    }
  }
  // 8: a phrase with a preposition after a noun in -nsa: that noun a genitive.
  GATE(ClassIs(9) && CodesEnd("01")) {
    if (GATED(slots.Misses(0) || (ClassIs(9) && CodesEnd("01")), "8", CodesEndWith("01") && WordClass == 9 && Contains(Tr(0), " "))) {
      Num p;
      p = slots.WordBlank();
      if (Holds(BeginsWithSmall(Sr(0)) && Contains(PrepositionList, " " + Left(Tr(0), p)) &&
                InList(Right(Sr(-2), 3), " nsa ns\xE4 "))) {
        SetTagR(-2, "g1");
      }
    }
  }
  // 9: "to" before a noun after a simple past and a genitive: no genitive.
  if (GATED(slots.SourceMisses(0) || (ClassBelow(3) && PendingIs("to") && TI.value() > 4), "9",
            TI > 4 && WordClass < 3 && PendingWord == "to" && EndsWith(Sr(0), "n"))) {
    if (Holds(Mid(TargetTags, TI - 4, 4) == "ptg1")) {
      SetTagR(-2, "  ");
      G(-2) = 0;
    }
  }
  // 10: "himself" for a plural subject: "themselves".
  if (GATED(slots.WordBegins("himself") && (slots.Misses(0) || SubjectPossessive.str() == "their"), "10",
            BeginsWith(Tr(0), "himself") && SubjectPossessive == "their")) {
    Tr(0) = Replace(Tr(0), "himself", "themselves");
  }
  // 11: a noun in -nsa before a noun with a preposition: a genitive.
  if (GATED(ClassBelow(3) && !PendingIs("") && CodesEnd("01"), "11",
            CodesEndWith("01") && WordClass < 3 && PendingWord != "")) {
    if (Holds(InSharedList(preposition_list, PendingWord, PrepositionList) && InList(Right(Sr(-2), 3), " nsa ns\xE4 "))) SetTagR(-2, "g1");
  }
  // 12: "antaa hänelle anteeksi": "give forgiveness" to him.
  if (GATED(slots.SourceMisses(4) || slots.WordIs("give"), "12", Tr(0) == "give" && Sr(4) == "anteeksi")) {
    Sr(4) = Sr(2);
    Tr(0) = "give forgiveness";
    SI = SI + 2;
  }
  // 13: "poika laulaa": "the boy sings".
  if (GATED(ClassIs(3) && NumIs(PluralFlag, 0) && NumIs(Tense, 0) && PendingIs("") && CodesEnd("01") &&
                DeferredWord.str().empty(),
            "13",
            DeferredWord == "" && CodesEndWith("01") && WordClass == 3 && Sr(0) == TypedSourceWord && PluralFlag == 0 &&
                Tense == 0 && PendingWord == "")) {
    if (Holds(tagR(-2) == "  ")) {
      PluralFlag = 1;
      MakeSForm();
      return Finish("03");
    }
  }
  return kGoOn;
}
bool GenitivesParticiples() { return PARLENTO_RUN_BLOCK(GenitivesParticiplesBody); }

// 14 to 23: possessive joins, small fixes, participle clauses, names.
PARLENTO_BLOCK_TWICE
bool PossessiveJoinsClausesBody() {
  const SlotBounds slots;
  // 14: "näki pojan auton": "saw the boy's car".
  if (GATED(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("010301")), "14",
            CodesEndWith("010301") && WordClass < 3 && G(0) == 0 && PendingWord == "")) {
    if (Holds(tagR(-2) == "g1" && Tr(-1) == " ")) {
      if (Holds(PluralSubject > 0)) {
        Tr(-2) = Tr(-2) + "'";
      } else {
        Tr(-2) = Tr(-2) + "'s";
      }
      ApplySourceCapitalisation();
      PluralFlag = 0;
      JoinBack();
      DropLastCode();
      G(0) = 0;
      SetTagR(0, "  ");
    }
  }
  // 15: "pojan isossa": "boy's big".
  if (GATED(ClassIs(5) && !PendingIs("") && CodesEnd("01"), "15",
            CodesEndWith("01") && WordClass == 5 && PendingWord != "")) {
    if (Holds(tagR(-2) == "g1")) {
      Tr(-2) = Tr(-2) + PossessiveEnding() + " " + Tr(0);
      TI = TI - 2;
      DropLastCode();
      SetTagR(0, "  ");
      G(0) = 0;
    }
  }
  // 16: "in this" before a noun: absorbed.
  if (GATED(ClassBelow(3) && PendingIs("") && TI.value() > 2, "16", TI > 2 && WordClass < 3 && PendingWord == "")) {
    if (Holds(LowerIs(Tr(-2), "in this"))) SetCodeR(-2, "88");
  }
  // 17: "tekeet": the subject's possessive is "their".
  if (GATED(slots.SourceMisses(0) || ClassIs(3), "17", WordClass == 3 && EndsWith(Sr(0), "eet"))) {
    SubjectPossessive = "their";
  }
  // 18: "well" before an adjective: "really".
  if (GATED(ClassIs(5) && CodesEnd("05"), "18", CodesEndWith("05") && WordClass == 5)) {
    if (Holds(EndsWith(Tr(-2), " well"))) Tr(-2) = Replace(Tr(-2), " well", " really");
  }
  // 19: "on lähes sama": a degree word and a genitive adjective in one slot.
  if (GATED(slots.Misses(0) || CodesEnd("0305"), "19", CodesEndWith("0305") && G(0) > 0)) {
    if (Holds(InList(Tr(-2), " over under almost nearly different "))) {
      JoinBack();
      MidSet(TargetTags, TI - 2, 4, "  g1");
      SetCodeR(-2, "88");
      return kLeave;
    }
  }
  // 20: "as ..." and a participle: the clause builder.
  if (GATED(CodesEnd("010301"), "20", CodesEndWith("010301"))) {
    if (Holds(BeginsWith(Tr(-6), "as ") && Mid(TargetTags, TI - 6, 6) == "  pp  ")) {
      SetTagR(-6, "pr");
      BuildParticipleClause(WordDoneFlag);
      GATE(NumAbove(WordDoneFlag, 0))
      if (Holds(WordDoneFlag > 0)) return kLeave;
    }
  }
  // 21: a plural genitive after a verb and a noun: the noun absorbed.
  if (GATED(slots.Misses(0) || (ClassBelow(3) && PluralFlag.value() > 0 && NumIs(PluralSubject, 0) && CodesEnd("0301")), "21",
            CodesEndWith("0301") && G(0) > 0 && PluralFlag > 0 && WordClass < 3 && PluralSubject == 0)) {
    SetCodeR(-2, "88");
  }
  // 22: "pojan uusi": "boy's new".
  if (GATED(slots.Misses(0) || (ClassIs(5) && CodesEnd("0101")), "22", CodesEndWith("0101") && WordClass == 5 && G(0) > 0)) {
    if (Holds(tagR(-2) == "g1")) {
      Text joiner = PossessiveEnding();
      ApplySourceCapitalisation();
      Tr(-2) = Tr(-2) + joiner + " " + Tr(0);
      TI = TI - 2;
      SetCodeR(0, "05");
      return kLeave;
    }
  }
  // 23: "Matti virtanen" untranslated: one name.
  if (GATED(slots.Misses(0) || slots.SourceMisses(0) || (ClassBelow(3) && CodesEnd("01")), "23",
            CodesEndWith("01") && WordClass < 3 && Tr(0) == LCase(Sr(0)) && Val(Tr(0)) == 0)) {
    if (Holds(tagR(-2) == "  " && BeginsWithCapital(Sr(-2)))) {
      ApplySourceCapitalisation();
      JoinBack();
      return kLeave;
    }
  }
  return kGoOn;
}
bool PossessiveJoinsClauses() { return PARLENTO_RUN_BLOCK(PossessiveJoinsClausesBody); }

// 24 to 35: articles, capital cities, verbal nouns, questions, perfects.
PARLENTO_BLOCK_TWICE
bool QuestionsPerfectsBody() {
  const SlotBounds slots;
  // 24: a genitive before "being" and a noun: "the".
  if (GATED(ClassAbove(2) && NumIs(PluralSubject, 0) && CodesEnd("018801"), "24",
            CodesEndWith("018801") && WordClass > 2 && PluralSubject == 0)) {
    if (Holds(G(-2) > 0 && !Contains(Tr(-2), " "))) Tr(-2) = "the " + Tr(-2);
  }
  // 25: a number word before a noun with a preposition: absorbed.
  if (GATED(ClassBelow(3) && !PendingIs("") && CodesEnd("05"), "25",
            CodesEndWith("05") && WordClass < 3 && PendingWord != "")) {
    if (Holds(tagR(-2) == "Nu" && LCaseIs(Sr(-2), PreviousLookedUpForm))) SetCodeR(-2, "88");
  }
  // 26: "pääkaupunki Helsingissä": "capital city Helsinki".
  if (GATED(slots.SourceMisses(0) || (ClassBelow(3) && !PendingIs("") && TI.value() > 2), "26",
            TI > 2 && WordClass < 3 && PendingWord != "" && BeginsWithCapital(Sr(0)))) {
    if (Holds(Tr(-2) == "capital city")) {
      ApplySourceCapitalisation();
      JoinBack();
      DropLastCode();
    }
  }
  // 27: "oppimiseksi": "for learning".
  if (GATED(slots.SourceMisses(0) || (PendingIs("for") && CodesEnd("01")), "27",
            CodesEndWith("01") && EndsWith(Sr(0), "miseksi") && PendingWord == "for")) {
    Tr(0) = "for " + Tr(0);
    WordClass = 81;
  }
  // 28: "talon rakentaminen": "building the house".
  if (GATED(slots.SourceMisses(0) || CodesEnd("01"), "28", CodesEndWith("01") && EndsWith(Sr(0), "minen"))) {
    if (Holds(G(-2) > 0)) {
      Text joiner = PossessiveEnding();
      if (Holds(EndsWith(Tr(0), "ing"))) {
        Tr(-2) = Tr(0) + " the " + Tr(-2);
      } else {
        Tr(-2) = Tr(-2) + joiner + " " + Tr(0);
      }
      TI = TI - 2;
      SetTagR(0, "  ");
      G(0) = 0;
      return kLeave;
    }
  }
  // 29: "Syökö poika?": "Does the boy eat?".
  if (GATED(PendingIs("") && CodesEnd("03") && !DeferredWord.str().empty(), "29",
            CodesEndWith("03") && DeferredWord != "" && PendingWord == "")) {
    if (Holds(LCaseIn(Tr(-2), " do does did "))) {
      GATE(slots.Misses(-2) || NumIs(PluralFlag, 0))
      if (Holds(PluralFlag == 0 && LowerIs(Tr(-2), "do"))) Tr(-2) = "does";
      ApplySourceCapitalisation();
      Text joiner;
      if (Holds(BeginsWithCapital(Tr(0)))) {
        joiner = " ";
      } else {
        joiner = " the ";
      }
      Tr(-2) = Tr(-2) + joiner + Tr(0) + " " + DeferredWord;
      TI = TI - 2;
      SetTagR(0, "  ");
      DeferredWord = "";
      DeferredVerb = "";
      return kLeave;
    }
  }
  // 30: "do" with its verb still waiting.
  if (GATED(slots.WordIn({"do", "does", "did"}) && (slots.Misses(0) || !DeferredWord.str().empty()), "30",
            InList(Tr(0), " do does did ") && DeferredWord != "")) {
    SetTagR(0, "??");
    return Finish("03");
  }
  // 31: a genitive noun after a verb: "the".
  if (GATED(ClassAbove(2) && NumIs(PluralSubject, 0) && CodesEnd("0301"), "31",
            CodesEndWith("0301") && WordClass > 2 && PluralSubject == 0)) {
    if (Holds(G(-2) > 0 && !Contains(Tr(-2), " "))) Tr(-2) = "the " + Tr(-2);
  }
  // 32: an adjective absorbed before a noun with its preposition: an adjective.
  if (GATED(ClassBelow(3) && NumIs(PreviousWordClass, 5) && CodesEnd("88"), "32",
            CodesEndWith("88") && PreviousWordClass == 5 && PreviousPendingWord == PendingWord && WordClass < 3)) {
    SetCodeR(-2, "05");
  }
  // 33: "sata tuhatta": the number words in one slot.
  if (GATED(slots.Misses(0) || (ClassIs(5) && PendingIs("") && CodesEnd("05")), "33",
            CodesEndWith("05") && WordClass == 5 && InSharedList(number_words_list, Tr(0), NumberWords) && PendingWord == "" && G(0) == 0)) {
    if (Holds(tagR(-2) == "  ")) {
      JoinBack();
      SetTagR(0, "Nu");
      return kLeave;
    }
  }
  // 34: "oli tehty": "had been done".
  GATE(ClassIs(3) && NumIs(Tense, 3) && TI.value() > 4) {
    GATE(ClassIs(3) && NumIs(Tense, 3))
    if (Holds(TI > 4 && WordClass == 3 && Tense == 3)) {
      for (WordPairRow& r : kPluperfects) {
        if (core::Fire(r.site, Tr(-4) == r.word)) Tr(-4) = r.becomes;
      }
    }
  }
  // 35: "oli tehnyt": "had done".
  if (GATED(ClassIs(3) && NumIs(Tense, 2) && CodesEnd("95"), "35",
            CodesEndWith("95") && WordClass == 3 && Tense == 2)) {
    if (Holds(LCaseIn(Tr(-2), " was were "))) Tr(-2) = "had";
  }
  return kGoOn;
}
bool QuestionsPerfects() { return PARLENTO_RUN_BLOCK(QuestionsPerfectsBody); }

}  // namespace

bool DoQuestionsPerfects() {
  if (GenitivesParticiples()) return kLeave;
  if (PossessiveJoinsClauses()) return kLeave;
  return QuestionsPerfects();
}

}  // namespace parlento::stage13
