// Eleventh stage, tenth block: a noun moved in front of the prepositional
// phrase before it, genitives after a verb phrase, -tta/-ttä participles
// as adjectives, "to have" and "by" participles, a number and its noun
// with a preposition, pending prepositions before a noun ("liian monessa
// talossa": "in too many houses"), "'s" genitives ("Matin talossa": "in
// Matti's house"), is/are/am before a perfect, "had", and the last
// participle clauses; the ending of a noun with a preposition is
// remembered for the next word.
#include "rules_fi_en/stage11/stage11.h"

#include "core/word_marks.h"
#include "engine/procedures.h"

#define PARLENTO_RULE_GROUP "fi-en.stage11.prepositional"

namespace parlento::stage11 {

namespace {

// 16: "he is" before a perfect verb: "he has".
WordPairRow kPerfectAuxiliaryEnds[] = {
    {RULE_ROW("16"), " is", " has"},
    {RULE_ROW("16"), " are", " have"},
    {RULE_ROW("16"), " am", " have"},
};

// "clause built": the participle clause builder finishes the word or lets
// the next rule run.
bool ClauseBuilt() {
  BuildParticipleClause(WordDoneFlag);
  return Holds(WordDoneFlag > 0);
}

}  // namespace

PARLENTO_BLOCK_TWICE
bool PrepositionalPerfectsBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;

  // 1: a noun after a prepositional phrase goes in front of it.
  GATE(ClassBelow(3) && CodesEnd("01") && PendingIs(""))
  if (GATED(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("01")), "1", CodesEndWith("01") && WordClass < 3 && G(0) == 0 && PendingWord == "")) {
    Num p;
    Num q;
    p = InText(Tr(-2), " ");
    if (Holds(p > 0)) {
      q = InStr(PrepositionList, " " + LCase(Left(Tr(-2), p)));
    } else {
      q = 0;
    }
    // (Not a slot that opens with a tab, which ends the cell before it: the
    // words after the tab stay after it, "IiIn\tI an" gave "\tI to in a".)
    if (RULE("1a", tagR(-2) == "pr" && q > 0 && !OpensWithTab(Tr(0)))) {
      ApplySourceCapitalisation();
      Tr(-2) = Tr(0) + JoiningBlank(Tr(-1)) + Tr(-2);
      TI = TI - 2;
      SetCodeR(0, "88");
      SetTagR(0, "  ");
      return kLeave;
    }
  }
  // 2: a genitive after a verb phrase: the verb phrase is absorbed.
  GATE(ClassBelow(3) && CodesEnd("03"))
  GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("03")))
  if (Holds(CodesEndWith("03") && WordClass < 3 && G(0) > 0) && RULE("2", Contains(Tr(-2), " "))) {
    SetCodeR(-2, "88");
    SetTagR(0, "g1");
  }
  // 3: "rakennettu" as a perfect of -tta/-ttä: an adjective.
  if (GATED(ClassIs(3) && NumIs(Tense, 2), "3",
            EndsInOneOf(TypedSourceWord, " tta tt\xE4 ", 3) && WordClass == 3 && Tense == 2)) {
    MakePastForm();
    WordClass = 5;
    Tense = 0;
  }
  // 4: "leading" before a capitalised word: the proper-name phrase.
  if (GATED(slots.WordIs("leading"), "4", Tr(0) == "leading" && BeginsWithCapital(Sr(2)))) AssembleProperNamePhrase();
  // 5: "to have ..." as a participle.
  if (GATED(slots.WordBegins("to have "), "5", Left(Tr(0), 8) == "to have ")) return FinishTagged("03", "pp");
  // 6: "... by" as a verb: a participle.
  if (GATED(ClassIs(3) && slots.WordEnds(" by"), "6", Right(Tr(0), 3) == " by" && WordClass == 3)) {
    GATE(NumAbove(Tense, 1))
    if (Holds(Tense > 1)) MakePastForm();
    return FinishTagged("03", "pp");
  }
  GATE(ClassBelow(3) && !PendingIs("")) {
    // 7: "3 talossa": the number and the noun in one slot.
    GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("05"))
    if (Holds(CodesEndWith("05") && PendingWord != "" && WordClass < 3) && RULE("7", tagR(-2) == "Nu")) {
      JoinBackDroppingCode();
      SetTagR(0, "  ");
    }
    // 8: "liian monessa talossa": the preposition before "too many houses".
    GATE(ClassBelow(3) && !PendingIs(""))
    if (Holds(PendingWord != "" && TI > 2 && WordClass < 3) &&
        RULE("8", CodesEndWith("98") || InList(Tr(-2), " too almost every "))) {
      ApplySourceCapitalisation();
      Tr(-2) = PendingWord + " " + Tr(-2) + Tr(-1) + Tr(0);
      TI = TI - 2;
      SetCodeR(0, "01");
      SetTagR(0, "pr");
      return kLeave;
    }
    // 9: a lower-case noun before a capitalised word takes its preposition.
    GATE(slots.SourceMisses(1) || slots.SourceMisses(2) || (ClassBelow(3) && !PendingIs("")))
    if (Holds(PendingWord != "" && BeginsWithCapital(Sr(2)) && Sr(1) == " " && WordClass < 3) &&
        RULE("9", BeginsWithSmall(Sr(0)) && G(-2) == 0)) {
      Text a;
      if (Holds(Contains(Tr(0), " "))) {
        a = " ";
      } else {
        a = " the ";
      }
      ApplySourceCapitalisation();
      Tr(0) = PendingWord + a + Tr(0);
      return FinishTagged("01", "pr");
    }
    // 10: a genitive, a "by" participle and a noun with a preposition.
    GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("0103"))
    if (Holds(CodesEndWith("0103") && PendingWord != "" && WordClass < 3) &&
        RULE("10", TagsFrom(-4, "g1pp") && Right(Tr(-2), 3) == " by")) {
      if (ClauseBuilt()) return kLeave;
    }
    // 11: a "'s" genitive before a noun with a preposition: absorbed.
    GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("01"))
    if (Holds(CodesEndWith("01") && PendingWord != "" && WordClass < 3) && RULE("11", Contains(Tr(-2), "'s"))) {
      SetCodeR(-2, "88");
    }
  }
  // 12: the ending of a noun with a preposition, for the next word.
  if (GATED(ClassBelow(3) && !PendingIs(""), "12", PendingWord != "" && WordClass < 3)) {
    LastPendingNounEnding = Right(Sr(0), 3);
  }
  if (GATED(ClassAbove(2), "12", WordClass > 2)) LastPendingNounEnding = "xxx";
  // 13: a noun with a preposition takes the word that waited for it.
  if (GATED(ClassBelow(3) && !PendingIs("") && DeferredWord.str() != "", "13",
            PendingWord != "" && DeferredWord != "" && WordClass < 3)) {
    ApplySourceCapitalisation();
    Tr(0) = Tr(0) + " " + DeferredWord;
    DeferredWord = "";
  }
  // 14: an adjective and noun in front of the prepositional noun, with a
  // comma after them.
  GATE(ClassBelow(3) && CodesEnd("0105") && PendingIs(""))
  GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("0105")))
  if (Holds(CodesEndWith("0105") && WordClass < 3 && G(0) == 0 && PendingWord == "") && RULE("14", TagsFrom(-4, "pr  "))) {
    ApplySourceCapitalisation();
    Tr(-4) = Tr(-2) + Tr(-1) + Tr(0) + " " + Tr(-4);
    MidSet(TargetTags, TI - 4, "    ");
    TI = TI - 4;
    // The adjective's code goes with its slot, as the slots go back by two
    // words (the list kept it, one code ahead of the slots).
    DropCodes();
    SetCodeR(0, "88");
    CommaAfterWord();
    return kLeave;
  }
  // 15: "Matin talossa": "in Matti's house".
  GATE(ClassBelow(3) && CodesEnd("01") && !PendingIs(""))
  GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("01"))
  if (Holds(CodesEndWith("01") && PendingWord != "" && InSharedList(preposition_list, PendingWord, PrepositionList) && WordClass < 3) &&
      RULE("15", tagR(-2) == "g1" && BeginsWithCapital(Tr(-2)))) {
    Tr(-2) = PendingWord + " " + Tr(-2) + "'s" + JoiningBlank(Tr(-1)) + Tr(0);
    TI = TI - 2;
    G(0) = 0;
    SetCodeR(0, "01");
    SetTagR(0, "pr");
    return kLeave;
  }
  GATE(ClassIs(3))
  GATE(ClassIs(3))
  if (Holds(TI > 2 && WordClass == 3)) {
    // 16: "he is" before a perfect: "he has".
    GATE(NumIs(Tense, 2))
    if (Holds(Tense == 2)) {
      for (WordPairRow& r : kPerfectAuxiliaryEnds) {
        if (core::Fire(r.site, EndsWith(Tr(-2), r.word))) Tr(-2) = Replace(Tr(-2), r.word, r.becomes);
      }
    }
    // 17: "was" before a bare participle: "had".
    GATE(NumIs(Tense, 3))
    if (Holds(Tense == 3) && RULE("17", InList(Tr(-2), " was were "))) Tr(-2) = "had";
  }
  // 18: "was" after a plural subject: "were".
  if (GATED(CodesEnd("01") && slots.WordIs("was"), "18", CodesEndWith("01") && Tr(0) == "was" && PluralSubject > 0)) {
    Tr(0) = "were";
  }
  // 19: a name before the word counts as a noun.
  if (GATED(CodesEnd("02"), "19", CodesEndWith("02"))) SetCodeR(-2, "01");
  GATE(ClassBelow(3) && PendingIs("")) {
    // 20: a participle clause opening the sentence.
    if (GATED(slots.Misses(0) || (ClassBelow(3) && TextIs(ClassHistory, "0103") && PendingIs("")), "20", ClassHistory == "0103" && WordClass < 3 && G(0) == 0 && PendingWord == "")) {
      if (ClauseBuilt()) return kLeave;
    }
    // 21: a participle clause after a noun, a verb and a noun.
    if (GATED(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && TextIs(PreviousPendingWord, "") && CodesEnd("010301")), "21", CodesEndWith("010301") && WordClass < 3 && G(0) == 0 && PendingWord == "" &&
                       PreviousPendingWord == "")) {
      if (ClauseBuilt()) return kLeave;
    }
  }
  return kGoOn;
}
bool PrepositionalPerfects() { return PARLENTO_RUN_BLOCK(PrepositionalPerfectsBody); }

}  // namespace parlento::stage11
