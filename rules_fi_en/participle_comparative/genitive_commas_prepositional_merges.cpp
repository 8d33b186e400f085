// Genitive commas, verb agreement and prepositional merges: a genitive
// after a verb and a noun set off by a comma, plural and past verbs
// finished, a perfect with a pending preposition made an adjective phrase,
// the copula before a perfect made pending "has"/"have", prepositional
// phrases held as one word settled ("in them"), the same preposition twice
// joined ("isossa talossa": "in big house"), possession with "on" after an
// adessive ("koiralla on": "the dog have"), a possession question made a
// do-question, and the sentence's negation put before a perfect.
#include "rules_fi_en/participle_comparative/participle_comparative.h"

#define PARLENTO_RULE_GROUP "fi-en.stage10.sub.prepositional-merges"

namespace parlento::stage10sub {
namespace {

// 8: the copula before a perfect leaves the slot and waits as its perfect
// auxiliary.
struct AuxiliaryRow {
  const char* copula;
  const char* perfect;
};
constexpr AuxiliaryRow kPerfectAuxiliaries[] = {
    {"is", "has"}, {"are", "have"}, {"was", "had"}, {"were", "had"},
};

}  // namespace

PARLENTO_BLOCK_TWICE
bool GenitiveCommasPrepositionalMergesBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Num p, preposition_hit, pronoun_hit, negation;
  Text head, aux;

  GATE(slots.Misses(0) || ClassBelow(3)) {
    // 1: "näkee miehen talon": a comma before the genitive, finished.
    if (GATED(slots.Misses(0) || CodesEnd("0301"), "1",
              CodesEndWith("0301") && WordClass < 3 && G(0) > 0 && PluralSubject == PluralFlag)) {
      ApplySourceCapitalisation();
      AppendCode("01");
      SetTagR(0, "g1");
      Tr(-1) = ", ";
      return Finish();
    }
    // 2: a plural genitive after a verb and two nouns joins the noun before.
    if (GATED(slots.Misses(0) || CodesEnd("030101"), "2",
              CodesEndWith("030101") && WordClass < 3 && G(0) > 0 && PluralFlag > 0 && PluralSubject == 0)) {
      ApplySourceCapitalisation();
      MergeBack();
      return Finish();
    }
  }
  GATE(ClassIs(3)) {
    // 3: a plain verb after "nobody": the subject is a plural noun. At the
    // first word there is no word before: the plural flag stays as it is.
    GATE(ClassIs(3))
    if (Holds(!CodesEndWith("01") && WordClass == 3 && LookedUpForm == TypedSourceWord) && PastFirst() &&
        RULE("3", EndsWith(Tr(-2), "nobody"))) {
      SetCodeR(-2, "01");
      PluralFlag = 1;
    }
    // 4: a plural verb after punctuation takes its -s form.
    GATE(PastFirst() && PendingIs("")) {
      GATE(ClassIs(3) && NumAbove(PluralFlag, 0) && PendingIs(""))
      if (Holds(TI > 2 && WordClass == 3 && PluralFlag > 0 && PendingWord == "") && RULE("4", !SingleBlank(Tr(-1)))) {
        MakeSForm();
        return AppendAndFinish("03");
      }
    }
    // 5: a simple past takes its past form.
    if (GATED(NumIs(Tense, 1) && PendingIs(""), "5", WordClass == 3 && Tense == 1 && PendingWord == "")) {
      MakePastForm();
      return AppendAndFinish("03");
    }
    // 6: a present verb after a plural subject, no negation in the sentence: finished.
    GATE(CodesEnd("01") && NumIs(Tense, 0) && NumIs(PluralFlag, 0) && PendingIs("")) {
      if (Holds(CodesEndWith("01") && WordClass == 3 && Tense == 0 && PluralFlag == 0 && PendingWord == "" &&
                WholeCodeAt("78") == 0 && DeferredWord == "") &&
          RULE("6", PluralSubject > 0)) {
        return AppendAndFinish("03");
      }
    }
    // 7: a perfect with a pending preposition: "in the built", an adjective phrase.
    if (GATED(NumIs(Tense, 2) && Pending(), "7",
              WordClass == 3 && Tense == 2 && PendingWord != "" && InSharedList(preposition_list, PendingWord, PrepositionList))) {
      if (Holds(BeginsWith(Tr(0), "be "))) {
        Tr(0) = Replace(Tr(0), "be ", "");
      } else {
        MakePastForm();
      }
      AppendCode("05");
      WordClass = 5;
      SetTagR(0, "pr");
      Tr(0) = PendingWord + " the " + Tr(0);
      return Finish();
    }
    // 8: "on tehnyt": the copula waits as "has" for the participle.
    if (GATED(CodesEnd("95") && NumIs(Tense, 2) && PendingIs(""), "8",
              CodesEndWith("95") && WordClass == 3 && Tense == 2 && PendingWord == "")) {
      for (const AuxiliaryRow& r : kPerfectAuxiliaries) {
        if (Holds(Tr(-2) == r.copula)) {
          Tr(-2) = "";
          PendingWord = r.perfect;
        }
      }
    }
  }
  // 9: a participle clause after a prepositional noun and a participle.
  GATE(CodesEnd("010305") && ClassBelow(3) && PendingIs("")) {
    GATE(ClassBelow(3) && PendingIs("") && CodesEnd("010305"))
    if (Holds(CodesEndWith("010305") && WordClass < 3 && PendingWord == "") && RULE("9", TagsFrom(-6, "prpp  "))) {
      ApplySourceCapitalisation();
      MergeBack();
      DropLastCode();
      BuildParticipleClause(Done());
      if (Holds(Done() > 0)) return kLeave;
    }
  }
  // 10: a noun after a prepositional noun and punctuation: that noun is absorbed.
  GATE(CodesEnd("01") && ClassBelow(3) && PendingIs("") && PreviousPending()) {
    GATE(ClassBelow(3) && PendingIs("") && TextIsNot(PreviousPendingWord, "") && CodesEnd("01"))
    if (Holds(CodesEndWith("01") && WordClass < 3 && PendingWord == "" && PreviousPendingWord != "") &&
        RULE("10", !SingleBlank(Tr(-1)) && tagR(-2) == "pr")) {
      SetCodeR(-2, "88");
    }
  }
  // 11: "just before" is finished.
  if (GATED(slots.WordIs("just before"), "11", Tr(0) == "just before")) return AppendAndFinish("88");
  // 12: "is not" is an auxiliary.
  if (GATED(slots.WordIs("is not"), "12", Tr(0) == "is not")) WordClass = 95;
  // 13: "tuo ... to": "brings".
  GATE(PastFirst() && ClassBelow(3) && PendingIs("to")) {
    GATE(ClassBelow(3) && PendingIs("to"))
    if (Holds(TI > 2 && WordClass < 3 && PendingWord == "to") && RULE("13", Tr(-2) == "that" && Sr(-2) == "tuo")) {
      Tr(-2) = "brings";
    }
  }
  GATE(slots.Misses(0) || (ClassIs(9) && slots.WordBegins("to be "))) {
    // 14: "Matin opettajaksi" after a genitive: "to be the Matti teacher".
    GATE(slots.Misses(0) || slots.SourceMisses(0) || (ClassIs(9) && CodesEnd("01") && slots.WordBegins("to be ")))
    if (Holds(CodesEndWith("01") && BeginsWith(Tr(0), "to be ") && WordClass == 9 && EndsWith(Sr(0), "i")) &&
        RULE("14", G(-2) > 0)) {
      Tr(0) = Replace(Tr(0), "to be the ", "");
      Tr(0) = Replace(Tr(0), "to be ", "");
      ApplySourceCapitalisation();
      Tr(-2) = "to be the " + Tr(-2) + Tr(-1) + Tr(0);
      TI = TI - 2;
      SetCodeR(0, "88");
      G(0) = 0;
      return Finish();
    }
    // 15: "to be" twice: the second waits as the pending word.
    GATE(slots.Misses(0) || (ClassIs(9) && slots.WordBegins("to be ")))
    if (Holds(TI > 2 && BeginsWith(Tr(0), "to be ") && WordClass == 9) && RULE("15", BeginsWith(Tr(-2), "to be "))) {
      PendingWord = "to be";
      Tr(0) = Replace(Tr(0), "to be the ", "");
      Tr(0) = Replace(Tr(0), "to be ", "");
    }
  }
  // 16: a prepositional phrase held as one word: "in them" is finished with
  // code "35" (a code stage 12 reads), a preposition after a postposition
  // phrase is finished, others go to the article stripper.
  p = InText(Tr(0), " ");
  if (GATED(slots.Misses(0) || ClassIs(9), "16", p > 0 && WordClass == 9)) {
    Tr(0) = LowerFirst(Tr(0));
    head = " " + LCase(Left(Tr(0), p));
    preposition_hit = InStr(PrepositionList, head);
    pronoun_hit = InStr(" me you us them him her it ", " " + Mid(Tr(0), p + 1) + " ");
    if (Holds(preposition_hit > 0 && pronoun_hit > 0)) return TagAppendFinish("35", "pr");
    if (Holds(preposition_hit > 0 && PreviousWordClass == 81)) return TagAppendFinish("01", "pr");
    GATE(slots.Misses(0) || (slots.WordBegins("to be ") && slots.WordEnds("ing")))
    if (Holds(BeginsWith(Tr(0), "to be ") && EndsWith(Tr(0), "ing"))) preposition_hit = 0;
    if (Holds(preposition_hit > 0)) StripArticleAndToBe();
  }
  // 17: "under" before a noun with a pending preposition: one slot.
  GATE(PastFirst() && Pending()) {
    GATE(!PendingIs(""))
    if (Holds(TI > 2 && PendingWord != "" && InSharedList(preposition_list, PendingWord, PrepositionList)) && RULE("17", Tr(-2) == "under")) {
      Tr(-2) = "under " + Tr(0);
      TI = TI - 2;
      DropLastCode();
    }
  }
  // 18: "talossa ja autossa": "in house and car".
  GATE(CodesEnd("0188") && ClassBelow(3) && Pending()) {
    GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("0188"))
    if (Holds(CodesEndWith("0188") && WordClass < 3 && PendingWord != "") &&
        RULE("18", BeginsWith(Tr(-4), PendingWord + " ") && Tr(-2) == "and")) {
      ApplySourceCapitalisation();
      Tr(-4) = Tr(-4) + " and " + Tr(0);
      TI = TI - 4;
      DropLastCode();
      return Finish();
    }
  }
  // 19: " resident" goes from the previous slot.
  if (GATED(PastFirst() && ClassBelow(3), "19", TI > 2 && WordClass < 3)) DropResidentWord();
  // 20: "with" after "in": the previous slot takes "in".
  if (GATED(CodesEnd("01") && PreviousPendingWord.str() == "with" && PendingIs("in"), "20",
            CodesEndWith("01") && PreviousPendingWord == "with" && PendingWord == "in")) {
    Tr(-2) = Replace(Tr(-2), "with ", "in ");
    PreviousPendingWord = "in";
  }
  GATE(CodesEnd("01") && ClassBelow(3) && Pending() && PendingWord.str() == PreviousPendingWord.str()) {
    // 21: the same preposition twice: one slot.
    if (GATED(ClassBelow(3) && !PendingIs("") && !PendingIs("as") && CodesEnd("01"), "21", CodesEndWith("01") && WordClass < 3 && PendingWord != "" && PendingWord == PreviousPendingWord &&
                       PendingWord != "as")) {
      ApplySourceCapitalisation();
      MergeBack();
      return Finish();
    }
  }
  // 22: a noun with a preposition after a numeral: "in 5 houses".
  GATE(Unreadable() || (CodesEnd("05") && Pending() && ClassBelow(3))) {
    GATE(slots.SourceMisses(0) || (ClassBelow(3) && !PendingIs("") && CodesEnd("05")))
    if (Holds(CodesEndWith("05") && PendingWord != "" && InSharedList(preposition_list, PendingWord, PrepositionList) && WordClass < 3 &&
              BeginsWithCapital(Sr(0))) &&
        RULE("22", tagR(-2) == "Nu")) {
      Tr(0) = PendingWord + " " + Tr(0);
      AppendCode("01");
      SetTagR(0, "pr");
      return Finish();
    }
  }
  // 23: a prepositional noun after a possessive's noun: the preposition goes before the possessive phrase.
  GATE(slots.SourceMisses(1) || (CodesEnd("01") && Pending() && PreviousPending() && ClassBelow(3))) {
    GATE(ClassBelow(3) && !PendingIs("") && TextIsNot(PreviousPendingWord, "") && CodesEnd("01"))
    if (Holds(CodesEndWith("01") && PendingWord != "" && PreviousPendingWord != "" &&
              InList(PreviousPendingWord, kPossessives) && WordClass < 3) &&
        RULE("23", InSharedList(preposition_list, PendingWord, PrepositionList))) {
      ApplySourceCapitalisation();
      Tr(-2) = PendingWord + " " + Tr(-2);
      AppendCode("88");
      CommaAfterWord();
      return Finish();
    }
  }
  // 24: the same preposition again with another ending: the word takes it.
  GATE(Unreadable() || BeforeUnreadable() ||
       (CodesEnd("01") && Pending() && PendingWord.str() == PreviousPendingWord.str() && ClassBelow(3))) {
    GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("01"))
    if (Holds(CodesEndWith("01") && PendingWord != "" && PendingWord == PreviousPendingWord && WordClass < 3) &&
        RULE("24", Right(Sr(0), 2) != Right(Sr(-2), 2))) {
      ApplySourceCapitalisation();
      Tr(0) = PendingWord + " " + Tr(0);
      AppendCode("01");
      SetTagR(0, "pr");
      return Finish();
    }
  }
  // 25: "Mitä koiralla on?": a do-question of possession.
  if (GATED(slots.SourceMisses(2) || (PastFirst() && Pending()), "25",
            TI > 2 && PendingWord != "" && InList(PendingWord, " with on in ") && Sr(2) == "on" &&
                S(SourceTokenCount) == "?")) {
    ConvertPossessionQuestionToDoHave(Done());
    if (Holds(Done() > 0)) return kLeave;
  }
  // 26: "koiralla on": "the dog have"; "on" is consumed.
  if (GATED(slots.SourceMisses(2) || Unreadable() || (ClassBelow(3) && Pending()), "26",
            WordClass < 3 && PendingWord != "" && InList(PendingWord, " on in with ") &&
                EndsInOneOf(Sr(0), " lla ll\xE4 ", 3) && Sr(2) == "on")) {
    ApplySourceCapitalisation();
    Tr(0) = Tr(0) + " have";
    PendingWord = "";
    SI = SI + 2;
    return AppendAndFinish("88");
  }
  // 27: "from" after a percentage: "of".
  GATE(PastFirst() && PendingIs("from")) {
    GATE(PendingIs("from"))
    if (Holds(TI > 2 && PendingWord == "from") && RULE("27", EndsWith(Tr(-2), "%"))) PendingWord = "of";
  }
  // 28: "ei ole tehnyt": "has not done", the negation word emptied. The
  // verb keeps a slot of its own, so it takes its code "03": the codes stay
  // in step with the slots.
  negation = WholeCodeAt("78");
  if (GATED(slots.Misses(0) || (negation.value() > 0 && ClassIs(3) && NumIs(Tense, 2) && PendingIs("")), "28",
            negation > 0 && WordClass == 3 && Tense == 2 && PendingWord == "" && G(0) == 0)) {
    aux = "have not ";
    GATE(NumIs(PluralSubject, 0))
    if (Holds(PluralSubject == 0)) aux = "has not ";
    MakePastForm();
    Tr(0) = aux + Tr(0);
    T(negation) = "";
    SetCode(negation, "88");
    return AppendAndFinish("03");
  }
  // 29: "... by" is a finished participle.
  if (GATED(slots.WordEnds(" by") && (slots.Misses(0) || ClassIs(8)), "29", EndsWith(Tr(0), " by") && WordClass == 8)) {
    return TagAppendFinish("03", "pp");
  }
  // 30: a capitalised source word after the first keeps its capital.
  if (GATED(Unreadable() || (ClassBelow(3) && PastFirst()), "30",
            WordClass < 3 && TI > 2 && BeginsWithCapital(Sr(0)))) {
    Tr(0) = UpperFirst(Tr(0));
  }
  // 31: "to be" pending after "to be ...": one slot.
  GATE(PastFirst() && PendingIs("to be")) {
    GATE(PendingIs("to be"))
    if (Holds(TI > 2 && PendingWord == "to be") && RULE("31", BeginsWith(Tr(-2), "to be "))) {
      ApplySourceCapitalisation();
      MergeBack();
      return Finish();
    }
  }
  // 32: "talon rakentamalla": "by building the house".
  if (GATED(slots.Misses(0) || (CodesEnd("01") && ClassBelow(3) && PendingIs("by") && slots.WordEnds("ing")), "32",
            CodesEndWith("01") && WordClass < 3 && PendingWord == "by" && PreviousPendingWord == "" &&
                EndsWith(Tr(0), "ing"))) {
    Tr(-2) = "by " + Tr(0) + " the " + Tr(-2);
    TI = TI - 2;
    SetCodeR(0, "88");
    return Finish();
  }
  // 33: a noun after a prepositional noun before "ja"/"tai": finished.
  GATE(slots.SourceMisses(2) || slots.Misses(0) || (CodesEnd("01") && ClassBelow(3) && PendingIs(""))) {
    GATE(slots.Misses(0) || slots.SourceMisses(2) || (ClassBelow(3) && PendingIs("") && CodesEnd("01")))
    if (Holds(CodesEndWith("01") && WordClass < 3 && G(0) == 0 && PendingWord == "" && InList(Sr(2), " ja tai ")) &&
        RULE("33", tagR(-2) == "pr")) {
      return CapitaliseAppendFinish("01");
    }
  }
  // 34: a genitive after a prepositional noun: a comma between, the noun absorbed.
  GATE(slots.Misses(0) || (CodesEnd("01") && ClassBelow(3) && PreviousPending())) {
    GATE(slots.Misses(0) || (ClassBelow(3) && TextIsNot(PreviousPendingWord, "") && CodesEnd("01")))
    if (Holds(CodesEndWith("01") && WordClass < 3 && G(0) > 0 && PreviousPendingWord != "") &&
        RULE("34", SingleBlank(Tr(-1)))) {
      Tr(-1) = ", ";
      SetCodeR(-2, "88");
    }
  }
  // 35: a noun with a preposition after a genitive, before a country: "in the ...".
  GATE(slots.SourceMisses(2) || (CodesEnd("01") && ClassBelow(3) && Pending())) {
    GATE(slots.SourceMisses(2) || (ClassBelow(3) && !PendingIs("") && CodesEnd("01")))
    if (Holds(CodesEndWith("01") && WordClass < 3 && PendingWord != "" &&
              EndsInOneOf(Sr(2), " maa m\xE4\xE4 man m\xE4n ", 3)) &&
        RULE("35", G(-2) > 0)) {
      ApplySourceCapitalisation();
      Tr(0) = PendingWord + " the " + Tr(0);
      AppendCode("01");
      SetTagR(0, "pr");
      return Finish();
    }
  }
  // 36: "is ..." as a ready phrase after a noun: "are ..." after a plural; finished.
  if (GATED(slots.Misses(0) || (CodesEnd("01") && ClassIs(8) && slots.WordBegins("is ")), "36",
            CodesEndWith("01") && WordClass == 8 && BeginsWith(Tr(0), "is "))) {
    GATE(NumAbove(PluralSubject, 0))
    if (Holds(PluralSubject > 0)) Tr(0) = Replace(Tr(0), "is ", "are ");
    return AppendAndFinish("88");
  }
  return kGoOn;
}
bool GenitiveCommasPrepositionalMerges() { return PARLENTO_RUN_BLOCK(GenitiveCommasPrepositionalMergesBody); }

}  // namespace parlento::stage10sub
