// Eleventh stage, second block: a verb that ends the sentence after a
// genitive, a pronoun or a negation goes in front of the noun ("Talon hän
// näkee": "he sees the house"), passives with "is being", absorbed
// adjectives and participles, "like" + infinitive, possessives and
// genitives marked, "will" in wh-questions, number words and written
// numbers, a participle clause, and a noun opening the sentence.
#include "rules_fi_en/stage11/stage11.h"

#include "engine/procedures.h"

#define PARLENTO_RULE_GROUP "fi-en.stage11.final_verbs"

namespace parlento::stage11 {

namespace {

// 5: "tehtäisiin": a passive after "will be" is "is being".
GlossRow kPassives[] = {
    {RULE_ROW("5"), nullptr, "tetaan", nullptr},
    {RULE_ROW("5"), nullptr, "tet\xE4\xE4n", nullptr},
};
// 13: "why do you" before a perfect: "why have you".
WordPairRow kDoBeforePerfect[] = {
    {RULE_ROW("13"), " do ", " have "},
    {RULE_ROW("13"), " does ", " has "},
};
// 20: "insist on" before "from": "demand".
WordPairRow kInsistOn[] = {
    {RULE_ROW("20"), "insist on", "demand"},
    {RULE_ROW("20"), "insists on", "demands"},
};

// A verb that ends the sentence, one word, with nothing pending, past the
// first word: the shape rules 1 to 3 ask for before their code tails.
bool FinalOneWordVerb() {
  return Holds(WordClass == 3 && PendingWord == "" && !Contains(Tr(0), " ") && TargetIndex > 2 &&
               SourceIndex + 2 >= SourceTokenCount);
}

// 14, 15: "what" opening a question takes "will".
void QuestionWordTakesWill(core::RuleSite& site) {
  if (core::Fire(site, LCaseIn(T(1), kQuestionWords))) T(1) = T(1) + " will";
}

}  // namespace

PARLENTO_BLOCK_TWICE
bool FinalVerbsPassivesNumbersBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;

  GATE(ClassIs(3) && PendingIs("")) {
    if (FinalOneWordVerb()) {
      // 1: "Talon näkee.": "sees the house".
      GATE(CodesEnd("01"))
      if (Holds(CodesEndWith("01")) &&
          RULE("1", G(-2) != 0 && Right(Sr(0), 2) != "aa" && Right(Sr(0), 2) != "\xE4\xE4")) {
        ReorderFinalVerbPhrase();
        return kLeave;
      }
      // 2: "Talon hän näkee.": "he sees the house".
      if (GATED(CodesEnd("0129"), "2", CodesEndWith("0129"))) {
        ReorderFinalVerbPhrase();
        return kLeave;
      }
      // 3: "Taloa ei näe.": "does not see the house".
      if (GATED(CodesEnd("0178"), "3", CodesEndWith("0178"))) {
        ReorderFinalVerbPhrase();
        return kLeave;
      }
    }
  }
  // 4: "is being" at the end of the sentence: "is".
  if (GATED(ClassIs(3) && PendingIs("is being"), "4",
            WordClass == 3 && PendingWord == "is being" && SourceIndex + 2 >= SourceTokenCount)) {
    PendingWord = "is";
  }
  // 5: a passive after "will be": "is being".
  GATE(PendingIs("will be")) {
    for (GlossRow& r : kPassives) {
      if (core::Fire(r.site, PendingWord == "will be" && Contains(Sr(0), r.source))) PendingWord = "is being";
    }
  }
  // 6: a perfect after "is being" before a mark: "is".
  if (GATED(ClassIs(3) && PendingIs("is being") && NumIs(Tense, 2), "6",
            PendingWord == "is being" && WordClass == 3 && Tense == 2 && Sr(1) != " ")) {
    PendingWord = "is";
  }
  GATE(ClassBelow(3) && PendingIs("")) {
    // 7: "iso, talo": the adjective before a mark is absorbed.
    GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("05")))
    if (Holds(CodesEndWith("05") && WordClass < 3 && PendingWord == "" && G(0) == 0) && RULE("7", Tr(-1) != " ")) {
      SetCodeR(-2, "88");
    }
    // 8: a perfect participle after a prepositional noun is a verb.
    GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("0105")))
    if (Holds(CodesEndWith("0105") && WordClass < 3 && PendingWord == "" && G(0) == 0) &&
        RULE("8", PastFormDoneIndex == TI - 2 && PastFormTense == 2 && tagR(-4) == "pr")) {
      SetCodeR(-2, "03");
      SetTagR(-2, "pp");
      PastFormTense = 0;
    }
    // 9: "being" between a prepositional noun and a noun gives way to it.
    GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("")))
    if (Holds(TI > 4 && WordClass < 3 && PendingWord == "" && G(0) == 0) &&
        GATED(Misses(-4) || enfi::SlotIs(-2, "being"), "9", tagR(-4) == "pr" && Tr(-2) == "being")) {
      Tr(-2) = Tr(0);
      TI = TI - 2;
      DropCodes();
    }
  }
  // 10: "tykkää uida": "like to swim".
  GATE(ClassIs(3) && NumIs(Tense, 0) && PendingIs(""))
  GATE(ClassIs(3) && NumIs(Tense, 0) && PendingIs(""))
  if (Holds(TI > 2 && WordClass == 3 && Tense == 0 && PendingWord == "") && RULE("10", Right(Tr(-2), 5) == " like")) {
    Tr(0) = "to " + Tr(0);
  }
  // 11: "miehen luokse ... lle": the genitive before an allative is absorbed.
  GATE(ClassBelow(3) && CodesEnd("01") && PendingIs("to"))
  GATE(slots.SourceMisses(0) || (ClassBelow(3) && PendingIs("to") && TextIs(PreviousPendingWord, "to") && CodesEnd("01")))
  if (Holds(CodesEndWith("01") && WordClass < 3 && PendingWord == "to" && Right(Sr(0), 3) == "lle" &&
            PreviousPendingWord == "to") &&
      RULE("11", Right(Sr(-2), 1) == "n")) {
    SetCodeR(-2, "88");
    PreviousPendingWord = "xx";
  }
  // 12: a possessive's noun before a noun loses its tag.
  if (GATED(CodesEnd("01") && PreviousPendingWord.str() != "", "12",
            CodesEndWith("01") && PreviousPendingWord != "" && InList(PreviousPendingWord, kPossessives))) {
    SetTagR(-2, "  ");
  }
  // 13: "why do you" before a perfect: "why have you".
  GATE(ClassIs(3) && NumIs(Tense, 2))
  GATE(ClassIs(3) && NumIs(Tense, 2))
  if (Holds(TI > 2 && WordClass == 3 && Tense == 2)) {
    for (WordPairRow& r : kDoBeforePerfect) {
      if (core::Fire(r.site, Contains(Tr(-2), r.word))) Tr(-2) = Replace(Tr(-2), r.word, r.becomes);
    }
  }
  // 14: "Mitä sinä teet?": "what will you do".
  GATE(NumIs(TI, 3))
  if (Holds(TI == 3 && InList(Tr(0), kSubjectPronouns) && S(SourceTokenCount) == "?")) {
    QuestionWordTakesWill(PARLENTO_SITE("14"));
  }
  // 15: "Mitä kissa tekee?": "what will the cat do".
  GATE(NumIs(TI, 3) && ClassBelow(3) && PendingIs(""))
  if (Holds(TI == 3 && WordClass < 3 && PendingWord == "" && G(0) == 0 && S(SourceTokenCount) == "?")) {
    QuestionWordTakesWill(PARLENTO_SITE("15"));
  }
  // 16: "niiden talot": "their" is a genitive of its own.
  GATE(ClassBelow(3))
  GATE(ClassBelow(3))
  if (Holds(TI > 2 && WordClass < 3) && GATED(SourceMisses(-2) || enfi::SlotIs(-2, "their"), "16", Tr(-2) == "their" && Sr(-2) == "niiden")) {
    SetCodeR(-2, "01");
    G(-2) = 1;
    SetTagR(-2, "g1");
  }
  // 17: a number word is a numeral.
  if (GATED(PendingIs(""), "17", InSharedList(number_words_list, Tr(0), NumberWords) && PendingWord == "")) WordClass = 5;
  // 18: a participle clause after a prepositional noun and a participle.
  GATE(ClassBelow(3) && PendingIs("") && CodesEnd("010305"))
  GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("010305")))
  if (Holds(CodesEndWith("010305") && WordClass < 3 && PendingWord == "" && G(0) == 0) &&
      RULE("18", TagsFrom(-6, "prpp  "))) {
    BuildParticipleClause(WordDoneFlag);
    GATE(NumAbove(WordDoneFlag, 0))
    if (Holds(WordDoneFlag > 0)) return kLeave;
  }
  // 19: "talo 3": a written number after a noun.
  if (GATED(ClassIs(5) && CodesEnd("01") && PendingIs(""), "19",
            CodesEndWith("01") && WordClass == 5 && Val(Tr(0)) > 0 && PendingWord == "" && G(0) == 0)) {
    return FinishTagged("05", "Nu");
  }
  // 20: "insist on" before "from": "demand".
  GATE(PendingIs("from"))
  GATE(PendingIs("from"))
  if (Holds(TI > 2 && PendingWord == "from")) {
    for (WordPairRow& r : kInsistOn) {
      if (core::Fire(r.site, Tr(-2) == r.word)) Tr(-2) = r.becomes;
    }
  }
  // 21: a noun after a numeral is plural.
  GATE(ClassBelow(3))
  GATE(ClassBelow(3))
  if (Holds(WordClass < 3 && TI > 2) && RULE("21", tagR(-2) == "Nu")) PluralFlag = 1;
  // 22: "it" before a number: "the" before it.
  GATE(ClassIs(5) && CodesEnd("29"))
  if (Holds(TI > 2 && CodesEndWith("29") && WordClass == 5 && (InSharedList(number_words_list, Tr(0), NumberWords) || Val(Sr(0)) > 0)) &&
      GATED(enfi::SlotIs(-2, "it"), "22", Tr(-2) == "it")) {
    Tr(0) = "the " + Tr(0);
    Tr(-2) = "";
    SetTagR(0, "Nu");
  }
  // 23: an adjective after a genitive noun, with a preposition: a name.
  GATE(ClassIs(5) && CodesEnd("01") && !PendingIs(""))
  GATE(ClassIs(5) && !PendingIs("") && CodesEnd("01"))
  if (Holds(CodesEndWith("01") && WordClass == 5 && PendingWord != "") && RULE("23", G(-2) > 0)) WordClass = 2;
  GATE(ClassBelow(3) && CodesEnd("01")) {
    // 24: a lower-case noun before a capitalised one with the same
    // preposition: absorbed.
    GATE(slots.SourceMisses(0) || (ClassBelow(3) && TextIsNot(PreviousPendingWord, "") && CodesEnd("01")))
    if (Holds(CodesEndWith("01") && WordClass < 3 && PreviousPendingWord != "" && PreviousPendingWord == PendingWord &&
              BeginsWithCapital(Sr(0))) &&
        RULE("24", BeginsWithSmall(Sr(-2)))) {
      SetCodeR(-2, "88");
    }
    // 25: "Matti ... veljensä talo": "brother's house".
    GATE(slots.Misses(0) || (ClassBelow(3) && TextIsNot(PreviousPendingWord, "") && CodesEnd("01")))
    if (Holds(CodesEndWith("01") && WordClass < 3 && G(0) > 0 && PreviousPendingWord != "" &&
              PreviousPendingWord == SubjectPossessive) &&
        RULE("25", EndsInOneOf(Sr(-2), " nsa ns\xE4 ", 3))) {
      G(0) = 0;
      Tr(-2) = Tr(-2) + "'s" + JoiningBlank(Tr(-1)) + Tr(0);
      TI = TI - 2;
      SetTagR(0, "  ");
      G(0) = 1;
      return kLeave;
    }
    // 26: "Matin talossa": "in the Matti house".
    GATE(ClassBelow(3) && !PendingIs("") && TextEnds(CasedSourceWord, "n") && CodesEnd("01"))
    if (Holds(CodesEndWith("01") && WordClass < 3 && PendingWord != "" && Right(CasedSourceWord, 1) == "n") &&
        RULE("26", tagR(-2) == "g1" && BeginsWithCapital(Tr(-2)))) {
      Tr(-2) = PendingWord + " the " + Tr(-2) + Tr(-1) + Tr(0);
      TI = TI - 2;
      SetTagR(0, "pr");
      G(0) = 0;
      return kLeave;
    }
  }
  // 27: a noun opening the sentence before a lower-case word.
  if (GATED(NumIs(TI, 1) && ClassBelow(3) && PendingIs(""), "27",
            TI == 1 && WordClass < 3 && !BeginsWithCapital(Sr(2)) && PendingWord == "")) {
    if (Holds(G(0) > 0)) SetTagR(0, "g1");
    ApplySourceCapitalisation();
    ClassHistory = "01";
    return kLeave;
  }
  return kGoOn;
}
bool FinalVerbsPassivesNumbers() { return PARLENTO_RUN_BLOCK(FinalVerbsPassivesNumbersBody); }

}  // namespace parlento::stage11
