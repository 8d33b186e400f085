// Eleventh stage, last block: perfects with an earlier auxiliary ("on
// rakennettu": "has been built"), the first noun of a sentence, "lähellä"
// as "near", words held back placed after their noun, possessive phrases
// with "'s", genitives absorbed by the noun after them, a few single words
// ("amount", "even 5", "year", "ahead", "-muotoinen": "-shaped"), the last
// participle clauses, "to be" joined after a pending "to be", "5
// vuoteen": "for 5 years", and "... is" split into a slot of its own.
#include "rules_fi_en/stage11/stage11.h"

#include "engine/procedures.h"

#define PARLENTO_RULE_GROUP "fi-en.stage11.perfects"

namespace parlento::stage11 {

namespace {

// 26: "is" and "are" after an auxiliary code, before a perfect.
WordPairRow kPerfectAfterAuxiliary[] = {
    {RULE_ROW("26"), "is", "has"},
    {RULE_ROW("26"), "are", "have"},
};

// "clause built": the participle clause builder finishes the word or lets
// the next rule run.
bool ClauseBuilt() {
  BuildParticipleClause(WordDoneFlag);
  return Holds(WordDoneFlag > 0);
}

// 11, 12, 36: the noun before a mark and this noun is absorbed.
void AbsorbBeforeMark(core::RuleSite& site, Tri also) {
  if (core::Fire(site, also && Tr(-1) != " ")) SetCodeR(-2, "88");
}

}  // namespace

PARLENTO_BLOCK_TWICE
bool PerfectsDeferredWordsBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // 1: "on rakennettu": "has been built".
  GATE(ClassIs(3) && PendingIs("") && Tense.value() > 1) {
    Num p;
    p = FirstCodePosition("95");
    if (GATED(slots.Misses(0) || (ClassIs(3) && NumAbove(Tense, 1) && PendingIs("")), "1", WordClass == 3 && Tense > 1 && p > 0 && G(0) == 0 && PendingWord == "")) {
      if (Holds(T(p) == "is")) T(p) = "has";
      GATE(NumIs(Tense, 3))
      if (Holds(Tense == 3)) {
        MakePastForm();
        Tr(0) = "been " + Tr(0);
        return FinishTagged("03", "pp");
      }
    }
  }
  // 2: "former" before an adjective: "even".
  GATE(ClassIs(5) && PendingIs(""))
  GATE(slots.Misses(0) || (ClassIs(5) && PendingIs("")))
  if (Holds(TI > 2 && WordClass == 5 && PendingWord == "" && G(0) == 0) && GATED(enfi::SlotIs(-2, "former"), "2", Tr(-2) == "former")) {
    Tr(-2) = "even";
  }
  // 3: a noun opening the sentence.
  if (GATED(NumIs(TI, 1) && ClassBelow(3) && PendingIs(""), "3",
            TI == 1 && WordClass < 3 && G(0) == 0 && PendingWord == "")) {
    GATE(NumAbove(PluralFlag, 0))
    if (Holds(PluralFlag > 0)) MakeSForm();
    ClassHistory = "01";
    return kLeave;
  }
  // 4: "lähellä" after a prepositional noun: "near", absorbed.
  if (GATED(slots.WordIs("near"), "4",
            Tr(0) == "near" && Sr(0) == "l\xE4hell\xE4" && PreviousPendingWord != "" && PreviousWordClass < 3)) {
    return AppendAndLeave("88");
  }
  // 5: an adjective while a word waits: "the" after do/does/did.
  GATE(ClassIs(5) && PendingIs("") && DeferredWord.str() != "")
  if (GATED(slots.Misses(0) || (ClassIs(5) && TextIsNot(DeferredWord, "") && PendingIs("")), "5", TI > 2 && WordClass == 5 && DeferredWord != "" && PendingWord == "" && G(0) == 0)) {
    if (Holds(LCaseIn(Tr(-2), " do does did "))) Tr(0) = "the " + Tr(0);
    return AppendAndLeave("05");
  }
  // 6: a noun takes the word that waited for it.
  if (GATED(ClassBelow(3) && PendingIs("") && DeferredWord.str() != "", "6",
            WordClass < 3 && DeferredWord != "" && PendingWord == "")) {
    ApplySourceCapitalisation();
    Tr(0) = Tr(0) + " " + DeferredWord;
    DeferredWord = "";
    return AppendAndLeave("88");
  }
  GATE(ClassBelow(3) && CodesEnd("01") && !PendingIs("")) {
    // 7: "Matin talossa": "in Matti's house".
    GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("01"))
    if (Holds(TI > 3 && CodesEndWith("01") && WordClass < 3 && PendingWord != "") &&
        RULE("7", Val(Left(Tr(-2), 1)) == 0 && BeginsWithCapital(Tr(-2)))) {
      ApplySourceCapitalisation();
      Tr(-2) = PendingWord + " " + Tr(-2) + "'s" + JoiningBlank(Tr(-1)) + Tr(0);
      TI = TI - 2;
      SetTagR(0, "  ");
      G(0) = 0;
      return kLeave;
    }
    // 8: "with" before a noun with "on" after a mark: "in".
    GATE(ClassBelow(3) && PendingIs("on") && TextIs(PreviousPendingWord, "with") && CodesEnd("01"))
    if (Holds(CodesEndWith("01") && WordClass < 3 && PendingWord == "on" && PreviousPendingWord == "with") &&
        RULE("8", Tr(-1) != " ")) {
      PreviousPendingWord = "in";
    }
    // 9: a genitive before a capitalised noun with a preposition: absorbed.
    GATE(slots.SourceMisses(0) || (ClassBelow(3) && !PendingIs("") && CodesEnd("01")))
    if (Holds(CodesEndWith("01") && WordClass < 3 && PendingWord != "" && BeginsWithCapital(Sr(0))) &&
        RULE("9", tagR(-2) == "g1" && BeginsWithSmall(Sr(-2)))) {
      SetCodeR(-2, "88");
      SetTagR(-2, "  ");
      G(-2) = 0;
    }
    // 10: a genitive before a plural noun with a preposition: absorbed,
    // with "the".
    GATE(ClassBelow(3) && NumAbove(PluralFlag, 0) && !PendingIs("") && CodesEnd("01"))
    if (Holds(CodesEndWith("01") && WordClass < 3 && PendingWord != "" && PluralFlag > 0) &&
        RULE("10", G(-2) > 0 && PluralSubject == 0)) {
      SetCodeR(-2, "88");
      SetTagR(-2, "  ");
      G(-2) = 0;
      if (Holds(!Contains(Tr(-2), " "))) Tr(-2) = "the " + Tr(-2);
    }
  }
  GATE(ClassBelow(3) && CodesEnd("01") && PendingIs(""))
  GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("01")))
  if (Holds(CodesEndWith("01") && WordClass < 3 && G(0) == 0 && PendingWord == "")) {
    // 11: a prepositional noun before a mark: absorbed.
    GATE(TextIsNot(PreviousPendingWord, ""))
    if (Holds(PreviousPendingWord != "")) AbsorbBeforeMark(PARLENTO_SITE("11"), true);
    // 12: a genitive before a mark: absorbed.
    AbsorbBeforeMark(PARLENTO_SITE("12"), G(-2) > 0);
  }
  // 13: a verb after a mark takes the -s form.
  GATE(ClassIs(3) && NumIs(Tense, 0) && PendingIs(""))
  GATE(ClassIs(3) && NumIs(Tense, 0) && PendingIs(""))
  if (Holds(TI > 2 && WordClass == 3 && Tense == 0 && PendingWord == "") && RULE("13", Tr(-1) != " ")) PluralFlag = 1;
  // 14: a numeral before a genitive is a genitive.
  GATE(ClassBelow(3) && CodesEnd("05"))
  GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("05")))
  if (Holds(CodesEndWith("05") && WordClass < 3 && G(0) > 0) && RULE("14", tagR(-2) == "Nu")) SetTagR(-2, "g1");
  // 15: "edustan" read as "i represent" after a genitive: "front".
  GATE(CodesEnd("01") && slots.WordIs("i represent"))
  GATE(slots.Misses(0) || (CodesEnd("01") && slots.WordIs("i represent")))
  if (Holds(CodesEndWith("01") && Tr(0) == "i represent") && RULE("15", tagR(-2) == "g1")) {
    Tr(0) = "front";
    G(0) = 1;
    WordClass = 1;
  }
  // 16: "by doing" after a noun: a prepositional phrase.
  if (GATED(CodesEnd("01") && slots.WordBegins("by ") && slots.WordEnds("ing"), "16",
            CodesEndWith("01") && Left(Tr(0), 3) == "by " && Right(Tr(0), 3) == "ing")) {
    WordClass = 81;
  }
  // 17: "amount": a noun.
  if (GATED(slots.WordIs("amount"), "17", Tr(0) == "amount")) {
    WordClass = 1;
    return AppendAndLeave("01");
  }
  // 18: "jopa 5": "even 5".
  if (GATED(slots.WordIs("even"), "18", Tr(0) == "even" && EndsInDigit(Sr(2)))) {
    Tr(0) = Tr(0) + " " + Sr(2);
    AppendCode("01");
    SetTagR(0, "g1");
    SI = SI + 2;
    return kLeave;
  }
  // 19: "... year" as an adjective is a noun.
  if (GATED(ClassIs(5) && slots.WordHolds("year"), "19", WordClass == 5 && Contains(Tr(0), "year"))) WordClass = 1;
  // 20: a participle clause after a noun, a verb and a noun.
  GATE(ClassAbove(2) && PreviousPendingWord.str().empty() && ClassHistory.str() == "010301")
  if (GATED(ClassAbove(2) && TextIs(PreviousPendingWord, "") && TextIs(ClassHistory, "010301"), "20", PreviousPendingWord == "" && ClassHistory == "010301" && WordClass > 2)) {
    if (ClauseBuilt()) return kLeave;
  }
  GATE(ClassBelow(3) && ClassHistory.str() == "0103") {
    // 21: "miehen rakentama talo" opening the sentence: a clause, with a
    // comma after it.
    GATE(slots.Misses(0) || (ClassBelow(3) && TextIs(ClassHistory, "0103") && PendingIs("")))
    if (Holds(ClassHistory == "0103" && WordClass < 3 && G(0) == 0 && PendingWord == "") &&
        RULE("21", TagsFrom(-4, "g1pp") && Right(Tr(-2), 3) == " by")) {
      BuildParticipleClause(WordDoneFlag);
      GATE(slots.SourceMisses(1) || NumAbove(WordDoneFlag, 0))
      if (Holds(WordDoneFlag > 0 && Sr(1) == " ")) {
        Sr(1) = ", ";
        Tr(0) = "the " + Tr(0);
      }
      GATE(NumAbove(WordDoneFlag, 0))
      if (Holds(WordDoneFlag > 0)) return kLeave;
    }
    // 22: "is ...ing" opening the sentence before a genitive: absorbed.
    GATE(slots.Misses(0) || (ClassBelow(3) && TextIs(ClassHistory, "0103")))
    if (Holds(ClassHistory == "0103" && WordClass < 3 && G(0) > 0) &&
        RULE("22", TagsFrom(-4, "    ") && Left(Tr(-2), 3) == "is " && Right(Tr(-2), 3) == "ing")) {
      SetCodeR(-2, "88");
    }
  }
  // 23: a noun before a mark after a verb: a participle clause.
  GATE(ClassBelow(3) && CodesEnd("0103") && PendingIs(""))
  if (GATED(slots.Misses(0) || slots.SourceMisses(1) || (ClassBelow(3) && PendingIs("") && CodesEnd("0103")), "23", CodesEndWith("0103") && WordClass < 3 && PendingWord == "" && Sr(1) != " " && G(0) == 0)) {
    if (ClauseBuilt()) return kLeave;
  }
  // 24: "to be ..." after a pending "to be": one slot.
  if (GATED(slots.WordBegins("to be ") && PreviousPendingWord.str() == "to be", "24",
            TI > 2 && Left(Tr(0), 6) == "to be " && PreviousPendingWord == "to be")) {
    Tr(0) = Replace(Tr(0), "to be ", "");
    StripArticles(TI);
    JoinBack();
    return kLeave;
  }
  // 25: a verb after the word that waited: it follows the word before.
  if (GATED(ClassAbove(2) && DeferredWord.str() != "", "25", TI > 2 && DeferredWord != "" && WordClass > 2)) {
    Tr(-2) = Tr(-2) + " " + DeferredWord;
    DeferredWord = "";
  }
  // 26: "is" or "are" after an auxiliary code before a perfect.
  GATE(ClassIs(3) && CodesEnd("95") && NumIs(Tense, 2))
  GATE(ClassIs(3) && NumIs(Tense, 2) && CodesEnd("95"))
  if (Holds(CodesEndWith("95") && WordClass == 3 && Tense == 2)) {
    for (WordPairRow& r : kPerfectAfterAuxiliary) {
      if (core::Fire(r.site, Tr(-2) == r.word)) Tr(-2) = r.becomes;
    }
  }
  // 27: a capitalised genitive after a verb and a noun: the noun before absorbed.
  GATE(ClassBelow(3) && CodesEnd("0301") && !PendingIs(""))
  GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("0301"))
  if (Holds(CodesEndWith("0301") && WordClass < 3 && PendingWord != "") &&
      RULE("27", G(-2) > 0 && BeginsWithCapital(Sr(-2)))) {
    SetCodeR(-4, "88");
  }
  // 28: "have ..." after a noun and an auxiliary: the participle.
  if (GATED(ClassIs(3) && CodesEnd("0195") && NumIs(Tense, 2) && slots.WordBegins("have "), "28",
            CodesEndWith("0195") && WordClass == 3 && Tense == 2 && Left(Tr(0), 5) == "have ")) {
    MakePastForm();
    return FinishTagged("03", "pp");
  }
  // 29: a perfect verb with no negation in the sentence: the participle.
  if (GATED(ClassIs(3) && NumIs(Tense, 2) && PendingIs("") && DeferredWord.str().empty(), "29",
            WordClass == 3 && Tense == 2 && PendingWord == "" && G(0) == 0 && DeferredWord == "" &&
                !HistoryHasNegation())) {
    MakePastForm();
    return FinishTagged("03", "pp");
  }
  // 30: "5 vuoteen": "for 5 years".
  if (GATED(slots.SourceMisses(2) || Sr(2).get().str() == "vuoteen", "30", EndsInDigit(Tr(0)) && Sr(2) == "vuoteen")) {
    Tr(0) = "for " + Tr(0) + " years";
    SI = SI + 2;
    return AppendAndLeave("88");
  }
  // 31: "the house is": "is" in a slot of its own.
  if (GATED(slots.WordEnds(" is"), "31", Right(Tr(0), 3) == " is")) {
    Tr(0) = Replace(Tr(0), " is", "");
    TI = TI + 1;
    Tr(0) = " ";
    TI = TI + 1;
    Tr(0) = "is";
    return AppendAndLeave("8895");
  }
  // 32: "to received" after a noun: "received".
  if (GATED(CodesEnd("01") && slots.WordIs("to received"), "32", CodesEndWith("01") && Tr(0) == "to received")) {
    Tr(0) = "received";
    return FinishTagged("03", "pp");
  }
  // 33: "edellä" as a phrase: "in front of".
  if (GATED(ClassIs(81) && slots.WordIs("ahead"), "33", Tr(0) == "ahead" && WordClass == 81)) Tr(0) = "in front of";
  // 34: "erillinen" before a capitalised word: "sack".
  if (GATED(slots.WordIs("separate"), "34", Tr(0) == "separate" && BeginsWithCapital(Sr(2)))) Tr(0) = "sack";
  // 35: "pallo muotoinen": "ball-shaped".
  if (GATED(ClassBelow(3) && (slots.SourceMisses(2) || Sr(2).get().str() == "muotoinen"), "35",
            WordClass < 3 && Sr(2) == "muotoinen")) {
    Tr(0) = Tr(0) + "-shaped";
    WordClass = 5;
    SI = SI + 2;
  }
  // 36: a prepositional noun before a mark: absorbed.
  GATE(ClassBelow(3) && CodesEnd("01") && PendingIs(""))
  GATE(ClassBelow(3) && PendingIs("") && TextIsNot(PreviousPendingWord, "") && CodesEnd("01"))
  if (Holds(CodesEndWith("01") && WordClass < 3 && PendingWord == "" && PreviousPendingWord != "")) {
    AbsorbBeforeMark(PARLENTO_SITE("36"), true);
  }
  return kGoOn;
}
bool PerfectsDeferredWords() { return PARLENTO_RUN_BLOCK(PerfectsDeferredWordsBody); }

}  // namespace parlento::stage11
