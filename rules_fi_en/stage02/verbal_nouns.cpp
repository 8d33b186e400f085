// Second stage: verbal nouns in -minen after a genitive noun ("talon
// rakentamisesta" gives "for building the house"), the negated perfect of
// "be", to-infinitives and "would", "when" clauses with an -ing verb, a
// participle clause, and repairs of single glosses.
#include "rules_fi_en/stage02/stage02.h"
#include "finnish/clause_openings.h"

#define PARLENTO_RULE_GROUP "fi-en.stage02.verbal-nouns"

namespace parlento::stage02 {
namespace {

// The common test of the verbal nouns after a genitive: the word was found
// as a verbal noun in -minen and is typed with one of the list's endings.
Tri VerbalNounAfterNoun(const Text& endings, int n) {
  return CasedSourceWord != "ihminen" && CodesEndWith("01") && Right(LookedUpForm, 5) == "minen" &&
         EndsInOneOf(CasedSourceWord, endings, n) && WordClass < 3;
}
// Its gate: the word was found as a verbal noun in -minen (or a text the
// test reads is bad, and the test fails).
bool VerbalNounMayFollow() {
  return CasedSourceWord.bad() || ClassHistory.bad() || core::TextEnds(LookedUpForm, "minen");
}

// The verbal noun written into the genitive's slot: code "88", leave.
bool JoinVerbalNoun(const Text& joined, bool clear_tag) {
  Num& TI = TargetIndex;
  Tr(-2) = joined;
  TI = TI - 2;
  SetCodeR(0, "88");
  if (clear_tag) SetTagR(0, "  ");
  return kLeave;
}

}  // namespace

PARLENTO_BLOCK_TWICE
bool RunVerbalNounsBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // 1: "talon rakentamisen": "building house", tagged "g1".
  GATE(slots.SourceMisses(0) || slots.SourceMisses(2) || (ClassBelow(3) && TextIsNot(CasedSourceWord, "ihmisen") && PendingIs("") && CodesEnd("01")))
  if (Holds(CasedSourceWord != "ihmisen" && CodesEndWith("01") && PendingWord == "" &&
            EndsInOneOf(Sr(0), " misen ", 5) && Sr(0) != "ihminen" && Right(Sr(2), 5) != "seksi" && WordClass < 3) &&
      RULE("1", tagR(-2) != "pr" && BeginsWithSmall(Tr(-2)))) {
    Tr(-2) = Tr(0) + JoiningBlank(Tr(-1)) + Tr(-2);
    TI = TI - 2;
    SetCodeR(0, "88");
    SetTagR(0, "g1");
    return kLeave;
  }
  // 2 to 4 ask for a noun's code before and a verbal noun in -minen.
  GATE(ClassBelow(3) && CodesEnd("01") && TextEnds(LookedUpForm, "minen")) {
    // 2: "talon rakentamisesta": "for building the house".
    if (Below(WordClass, 3) && RULE("2", VerbalNounAfterNoun(" misesta misestä "_cp, 7))) {
      return JoinVerbalNoun("for " + Tr(0) + " the " + Tr(-2), true);
    }
    // 3: "talon rakentamisena": "as building the house".
    if (Below(WordClass, 3) && RULE("3", VerbalNounAfterNoun(" misena misenä "_cp, 6))) {
      return JoinVerbalNoun("as " + Tr(0) + " the " + Tr(-2), true);
    }
    // 4: "from the house" then "rakentamista": "building the house".
    if (Below(WordClass, 3) && Holds(VerbalNounAfterNoun(" mista mistä "_cp, 5)) &&
        RULE("4", BeginsWith(Tr(-2), "from "))) {
      Tr(-2) = Replace(Tr(-2), "from ", "");
      return JoinVerbalNoun(Tr(0) + Tr(-1) + Tr(-2), false);
    }
  }
  // 5: "ei ole ollut": "has not been".
  if (GATED(slots.Misses(0) || (ClassIs(3) && NumIs(Tense, 2) && PendingIs("") && CodesEnd("78")), "5", CodesEndWith("78") && PendingWord == "" && BeginsWith(Tr(0), "be ") && WordClass == 3 && Tense == 2)) {
    Tr(-2) = "has not";
    Tr(0) = Replace(Tr(0), "be ", "been ");
    SetCodeR(-2, "88");
    return Finish("03");
  }
  // 6: a base-form verb after a genitive: "to go".
  GATE(ClassIs(3) && CodesEnd("01"))
  if (Holds(CodesEndWith("01") && LookedUpForm == CasedSourceWord && WordClass == 3) && RULE("6", tagR(-2) == "g1")) {
    Tr(0) = "to " + Tr(0);
    return Finish("03");
  }
  // 7: "mahdollisuus" before a base-form verb is absorbed.
  GATE(ClassIs(3))
  if (Holds(CasedSourceWord == LookedUpForm && WordClass == 3 && TI > 2) &&
      RULE("7", LCaseIn(Sr(-2), " mahdollisuus "))) {
    SetCodeR(-2, "88");
  }
  // 8: "talon ja auton välillä": "between".
  GATE(SourceIs("välillä"_cp))
  if (Holds(CasedSourceWord == "välillä"_cp && SI > 4) && RULE("8", InList(Sr(-4), " ja tai "))) {
    Tr(0) = "between";
    WordClass = 81;
  }
  // 9: "saivat" glossed "rain": "got".
  if (GATED(slots.Misses(0) || (slots.WordIs("rain") && SourceIs("saivat")), "9", Tr(0) == "rain" && CasedSourceWord == "saivat")) {
    Tr(0) = "got";
    WordClass = 8;
  }
  // 10: "joet": "river", plural.
  if (GATED(slots.WordIs("rivers"), "10", Tr(0) == "rivers")) {
    Tr(0) = "river";
    WordClass = 1;
    PluralFlag = 1;
  }
  // 11: "they" before a noun: "the".
  GATE(ClassBelow(3) && CodesEnd("29"))
  if (Holds(CodesEndWith("29") && WordClass < 3) && RULE("11", Tr(-2) == "they")) {
    Tr(-2) = "the";
    SetCodeR(-2, "88");
  }
  // 12: a noun after a numeral: plural.
  GATE(ClassBelow(3) && NumIs(PluralFlag, 0) && CodesEnd("05"))
  if (Holds(CodesEndWith("05") && WordClass < 3 && PluralFlag == 0) && RULE("12", tagR(-2) == "Nu")) PluralFlag = 1;
  // 13: "to have been done" after a verb: the participle as an adjective.
  if (GATED(slots.Misses(0) || CodesEnd("03"), "13", CodesEndWith("03") && BeginsWith(Tr(0), "to have been "))) {
    Tr(0) = Replace(Tr(0), "to have been ", "");
    WordClass = 5;
    G(0) = 1;
  }
  // 14: a pending "its" is dropped.
  if (GATED(PendingIs("its"), "14", PendingWord == "its")) PendingWord = "";
  // 15: a present verb after a modifier: "to go".
  //     (Not the verb opening the main clause after a clause that opens the
  //     sentence, an imperative: "Jos lista on liian pitkä, jätä pois ..."
  //     gave "to leave away".)
  if (Is(WordClass, 3) && GATED(ClassIs(3) && NumIs(Tense, 0) && NumIs(IngFormFlag, 0) && NumIs(PluralFlag, 0) && PendingIs("") && CodesEnd("05"), "15", HistoryLacksNegation() && CodesEndWith("05") && PendingWord == "" &&
                                         WordClass == 3 && Tense == 0 && IngFormFlag == 0 && PluralFlag == 0 &&
                                         !Tri(verb_forms::OpensMainClauseAfterOpeningClause(SI.Int())))) {
    Tr(0) = "to " + Tr(0);
    return Finish("03");
  }
  // 16: "menisi": "would go".
  if (GATED(ClassIs(3) && NumIs(Tense, 0), "16", BeginsWith(PendingWord, "would") && HistoryLacksNegation() && WordClass == 3 && Tense == 0)) {
    Tr(0) = PendingWord + " " + Tr(0);
    return Finish("03");
  }
  // 17: "vuoden loppuun mennessä": "by the end of the year".
  if (GATED(slots.Misses(0) || (CodesEnd("05") && slots.WordIs("by the end of")), "17", CodesEndWith("05") && Tr(0) == "by the end of")) {
    Tr(-2) = Tr(0) + JoiningBlank(Tr(-1)) + Tr(-2);
    TI = TI - 2;
    return kLeave;
  }
  // 18: "talon tehtyä": "when building the house", a comma after it.
  GATE(ClassIs(3) && NumIs(Tense, 2) && PendingIs("when") && CodesEnd("01"))
  if (Holds(CodesEndWith("01") && PendingWord == "when" && WordClass == 3 && Tense == 2) &&
      RULE("18", tagR(-2) == "  ")) {
    IngFormFlag = 1;
    Tense = 0;
    MakeIngForm();
    Tr(-2) = "when " + Tr(0) + " the " + Tr(-2);
    Sr(1) = ", ";
    TI = TI - 2;
    SetCodeR(0, "88");
    return kLeave;
  }
  // 19: a participle two words back: a participle clause.
  GATE(ClassAbove(2) && CodesEnd("018801"))
  if (Holds(CodesEndWith("018801") && WordClass > 2) && RULE("19", tagR(-4) == "pp")) {
    SetCodeR(-4, "03");
    BuildParticipleClause(WordDoneFlag);
    if (WordDoneFlag > 0) return kLeave;
  }
  // 20: "talon rakentamiseen": "for building the house".
  if (Below(WordClass, 3) && GATED(VerbalNounMayFollow(), "20", VerbalNounAfterNoun(" miseen ", 6))) {
    return JoinVerbalNoun("for " + Tr(0) + " " + Tr(-2), false);
  }
  // 21: "talon rakentamisena": "as building" and the house.
  if (Below(WordClass, 3) && GATED(VerbalNounMayFollow(), "21", VerbalNounAfterNoun(" misena ", 6))) {
    return JoinVerbalNoun("as " + Tr(0) + Tr(-1) + Tr(-2), false);
  }
  return kGoOn;
}
bool RunVerbalNouns() { return PARLENTO_RUN_BLOCK(RunVerbalNounsBody); }

}  // namespace parlento::stage02
