// Thirteenth stage, sixth block: a word rendered with "to be " or "to
// have " next to a noun or a genitive, a phrase moved in front of its noun,
// "vuodesta 1990 saakka" as "since the year 1990", a coordinator or a
// "when ...ing" clause joined to the noun, a verbal noun in -misen after a
// genitive ("talon rakentamisen": "building the house"), and numerals
// tagged or joined to the next word.
#include "rules_fi_en/stage13/stage13.h"

#define PARLENTO_RULE_GROUP "fi-en.stage13.copula"

namespace parlento::stage13 {
namespace {

// 1 to 9: "to be" and "have" phrases, moved phrases, years.
PARLENTO_BLOCK_TWICE
bool CopulaPhrasesYearsBody() {
  const SlotBounds slots;
  GATE(slots.Misses(0) || (CodesEnd("01") && slots.WordBegins("to be "))) {
    // 1: "talon olevan": the phrase joins the genitive noun.
    if (GATED(slots.Misses(0) || slots.SourceMisses(0) || (CodesEnd("01") && slots.WordBegins("to be ")), "1", CodesEndWith("01") && BeginsWith(Tr(0), "to be ") && EndsWith(Sr(0), "n"))) {
      if (Holds(G(-2) > 0)) {
        JoinBack();
        SetCodeR(0, "05");
        G(0) = 0;
        SetTagR(0, "  ");
        return kLeave;
      }
    }
  }
  // 2: a perfect after "to be ...ksi": that word took a preposition.
  if (GATED(slots.Misses(0) || (ClassIs(3) && NumIs(Tense, 2) && PendingIs("") && CodesEnd("01") &&
                          DeferredWord.str().empty() && PreviousPendingWord.str().empty()),
            "2",
            CodesEndWith("01") && WordClass == 3 && Tense == 2 && PendingWord == "" && G(0) == 0 &&
                DeferredWord == "" && PreviousPendingWord == "")) {
    if (Holds(LowerIs(Left(Tr(-2), 6), "to be ") && tagR(-2) == "  " && EndsWith(Sr(-2), "ksi"))) {
      SetTagR(-2, "pr");
    }
  }
  // 3: "to be" after a genitive and a plural subject: complete.
  if (GATED(slots.Misses(0) || (CodesEnd("01") && slots.WordBegins("to be ")), "3",
            CodesEndWith("01") && BeginsWith(Tr(0), "to be "))) {
    GATE(slots.Misses(-2) || NumAbove(PluralSubject, 0))
    if (Holds(G(-2) > 0 && PluralSubject > 0)) return Finish("88");
  }
  // 4: "have" after a singular noun: "has".
  if (GATED(slots.Misses(0) || (NumIs(PluralSubject, 0) && CodesEnd("01") && slots.WordBegins("have ")), "4",
            CodesEndWith("01") && PluralSubject == 0 && BeginsWith(Tr(0), "have "))) {
    Tr(0) = Replace(Tr(0), "have ", "has ");
  }
  // 5: "hänen talossaan": the phrase before the noun it belongs to.
  if (GATED(ClassIs(81) && CodesEnd("01"), "5",
            CodesEndWith("01") && PreviousPendingWord == SubjectPossessive && WordClass == 81)) {
    Tr(-2) = Tr(0) + JoiningBlank(Tr(-1)) + Tr(-2);
    TI = TI - 2;
    SetCodeR(0, "88");
    CommaAfterWord();
    return kLeave;
  }
  // 6: "vuodesta 1990 saakka": "since the year 1990".
  if (GATED(slots.SourceMisses(4) || slots.WordIs("from year"), "6", Tr(0) == "from year" && Val(Sr(2)) > 0 && Sr(4) == "saakka")) {
    Tr(0) = "since the year";
    Sr(4) = "";
  }
  // 7: "talossa ja ...": a noun with a preposition before "and" is absorbed.
  if (GATED(PendingIs("") && TI.value() > 4, "7", PendingWord == "" && TI > 4)) {
    // An empty slot is no "and" (the list's double blank would let it pass).
    if (Holds(InList(Right(Tr(-2), 4), " and  ") && Tr(-2) != "" && tagR(-4) == "pr")) SetCodeR(-4, "88");
  }
  // 8: "to be" from a genitive form after a preposition: complete.
  if (GATED(slots.SourceMisses(0) || slots.WordBegins("to be "), "8",
            TI > 2 && BeginsWith(Tr(0), "to be ") && EndsWith(Sr(0), "n"))) {
    GATE(TextIsNot(PreviousPendingWord, ""))
    if (Holds(PreviousPendingWord != "")) return Finish("88");
  }
  // 9: "joissa on": complete. At the sentence's first word there is no
  // "joissa" before it: nothing is finished.
  if (GATED(slots.WordBegins("to be "), "9", TI > 2 && BeginsWith(Tr(0), "to be "))) {
    if (Holds(SI > 2) && Holds(Sr(-2) == "joissa")) return Finish("09");
  }
  return kGoOn;
}
bool CopulaPhrasesYears() { return PARLENTO_RUN_BLOCK(CopulaPhrasesYearsBody); }

// 10 to 18: nouns after numerals, participles, adverbs, joins.
PARLENTO_BLOCK_TWICE
bool NumeralsJoinsBody() {
  const SlotBounds slots;
  // 10: a noun after a numeral is plural.
  if (GATED(ClassBelow(3) && PendingIs(""), "10", TI > 2 && WordClass < 3 && PendingWord == "")) {
    if (Holds(tagR(-2) == "Nu")) PluralFlag = 1;
  }
  // 11: "to be" after a verb and a genitive: the genitive is absorbed.
  if (GATED(slots.Misses(0) || (CodesEnd("0301") && slots.WordBegins("to be ")), "11",
            CodesEndWith("0301") && BeginsWith(Tr(0), "to be "))) {
    if (Holds(G(-2) > 0)) {
      SetCodeR(-2, "88");
      SetTagR(-2, "  ");
      G(-2) = 0;
    }
  }
  // 12: "to have ...n" after a verb: an attribute.
  if (GATED(slots.Misses(0) || (slots.SourceMisses(0) || (CodesEnd("03") && slots.WordBegins("to have "))), "12",
            CodesEndWith("03") && BeginsWith(Tr(0), "to have ") && EndsWith(Sr(0), "n"))) {
    Tr(0) = Replace(Tr(0), "to have ", "");
    WordClass = 5;
    G(0) = 1;
  }
  // 13: "erittäin iso": the adverb in -sti is absorbed.
  if (GATED(ClassAbove(2) && CodesEnd("05"), "13", CodesEndWith("05") && WordClass > 2)) {
    if (Holds(EndsWith(Sr(-2), "sti"))) SetCodeR(-2, "88");
  }
  // 14: "5 isoa": the number and the adjective in one slot.
  if (GATED(ClassIs(5) && CodesEnd("05"), "14", CodesEndWith("05") && WordClass == 5)) {
    if (Holds(CharIn(Right(Tr(-2), 1), "0123456789") && tagR(-2) == "  ")) {
      JoinBack();
      SetTagR(0, "Nu");
      return kLeave;
    }
  }
  // 15: "talo ja": the coordinator joins the noun.
  if (GATED(slots.Misses(0) || (CodesEnd("01") && slots.WordIn({"and", "or"})), "15",
            CodesEndWith("01") && InList(Tr(0), " and or "))) {
    JoinBack();
    return kLeave;
  }
  // 16: "when ...ing" after a noun: before it.
  if (GATED(slots.Misses(0) || (CodesEnd("01") && slots.WordBegins("when ") && slots.WordEnds("ing")), "16",
            CodesEndWith("01") && BeginsWith(Tr(0), "when ") && EndsWith(Tr(0), "ing"))) {
    Tr(-2) = Tr(0) + JoiningBlank(Tr(-1)) + Tr(-2);
    TI = TI - 2;
    SetCodeR(0, "88");
    return kLeave;
  }
  // 17: a number after a numeral is tagged one.
  if (GATED(CodesEnd("05"), "17", CodesEndWith("05"))) {
    if (Holds(Val(Tr(-2)) > 0 && tagR(-2) == "  ")) SetTagR(-2, "Nu");
  }
  // 18: "talon rakentamisen": "building the house".
  if (GATED(slots.Misses(0) || (slots.SourceMisses(0) || (CodesEnd("01") && slots.WordEnds("ing"))), "18",
            CodesEndWith("01") && EndsWith(Tr(0), "ing") && EndsWith(Sr(0), "misen"))) {
    if (Holds(tagR(-2) == "g1")) {
      Tr(-2) = Tr(0) + " the " + Tr(-2);
      TI = TI - 2;
      SetCodeR(0, "88");
      return kLeave;
    }
  }
  return kGoOn;
}
bool NumeralsJoins() { return PARLENTO_RUN_BLOCK(NumeralsJoinsBody); }

}  // namespace

bool CopulaCoordinationNumerals() {
  if (CopulaPhrasesYears()) return kLeave;
  return NumeralsJoins();
}

}  // namespace parlento::stage13
