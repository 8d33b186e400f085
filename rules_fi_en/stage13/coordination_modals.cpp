// Thirteenth stage, thirteenth block: a cut-off compound part joined with
// the next word over "ja" ("koulu- ja kotityöt"), modal verbs and the verb
// after a modal, "to" with a verb in -maan, participles in -ava as -ing
// words, the previous noun made complete, "from" phrases, number words
// ("kaksi sataa": tagged), adverbs of degree joined, "ei ole mennyt": "has
// not gone", and a pending preposition placed with "the".
#include "rules_fi_en/stage13/stage13.h"

#define PARLENTO_RULE_GROUP "fi-en.stage13.coordination"

namespace parlento::stage13 {
namespace {

constexpr const char* kModalList = " can will could would should must ";
constexpr const char* kDegreeWords = " too under over about almost nearly different ";

// 11 to 15: a phrase ending in a number word is a numeral.
struct NumberEndingRow {
  core::RuleSite site;
  const char* ending;
};
NumberEndingRow kNumberEndings[] = {
    {RULE_ROW("11"), " dozen"},    {RULE_ROW("12"), " ten"},     {RULE_ROW("13"), " hundred"},
    {RULE_ROW("14"), " thousand"}, {RULE_ROW("15"), " million"},
};

// 1 to 10: the conjunct, modals, verb forms, complete nouns, "from".
PARLENTO_BLOCK_TWICE
bool ConjunctsModalsNounsBody() {
  const SlotBounds slots;
  // 1: "koulu- ja kotiasiat": the second member joined over " ja ".
  if (GATED(slots.SourceMisses(2) || slots.Misses(0) || (ClassBelow(3) && PendingIs("")), "1",
            PendingWord == "" && G(0) == 0 && Sr(1) == "- " && Sr(2) == "ja" && WordClass < 3)) {
    JoinNextConjunct();
  }
  // 2: "voi", "pitäisi": a modal.
  if (GATED(slots.WordIn({"can", "will", "could", "would", "should", "must"}) && (slots.Misses(0) || (PendingIs("") && DeferredWord.str().empty())),
            "2", InList(Tr(0), kModalList) && DeferredWord == "" && PendingWord == "")) {
    return Finish("03");
  }
  // 3: "Hän ei voi tulla": the verb after the modal.
  if (GATED(slots.SourceMisses(0) || (ClassIs(3) && TI.value() > 4), "3",
            Sr(0) == LookedUpForm && TI > 4 && WordClass == 3)) {
    if (Holds(InList(Tr(-4), kModalList))) return Finish("03");
  }
  // 4: "menee uimaan": "to swim".
  if (GATED(slots.SourceMisses(0) || (ClassIs(3) && PendingIs("to") && DeferredWord.str().empty()), "4",
            PendingWord == "to" && DeferredWord == "" && SourceEndsIn(4, " maan m\xE4\xE4n ") && WordClass == 3)) {
    Tr(0) = "to " + Tr(0);
    return Finish("03");
  }
  // 5: "lähestyvä": an -ing word after a noun.
  if (GATED(slots.Misses(0) || slots.SourceMisses(0) || (ClassIs(5) && CodesEnd("01") && slots.WordEnds("ing")), "5",
            Len(Sr(0)) > 8 && CodesEndWith("01") && G(0) == 0 && SourceEndsIn(3, " ava \xE4v\xE4 ") &&
                EndsWith(Tr(0), "ing") && WordClass == 5)) {
    SetTagR(0, "va");
    return Finish("05");
  }
  GATE(ClassBelow(3) && CodesEnd("01")) {
    // 6: a noun after a possessive's noun: that noun complete.
    if (GATED(ClassBelow(3) && PendingIs("") && TextIsNot(PreviousPendingWord, "") && CodesEnd("01"), "6", CodesEndWith("01") && PendingWord == "" && PreviousPendingWord != "" &&
                      InList(PreviousPendingWord, " my your our their his her its ") && WordClass < 3)) {
      SetCodeR(-2, "88");
    }
    // 7: a noun before a postposition: the noun before it complete.
    if (GATED(slots.SourceMisses(2) || (ClassBelow(3) && PendingIs("") && TextIsNot(PreviousPendingWord, "") && CodesEnd("01")), "7", CodesEndWith("01") && PendingWord == "" && PreviousPendingWord != "" &&
                      InSharedList(postpositions_list, Sr(2), PostpositionList) && WordClass < 3)) {
      SetCodeR(-2, "88");
    }
    // 8: two nouns with one preposition but other endings.
    if (GATED(ClassBelow(3) && !PendingIs("") && CodesEnd("01"), "8", CodesEndWith("01") && PendingWord != "" && PendingWord == PreviousPendingWord && WordClass < 3)) {
      if (Holds(Right(Tr(0), 2) != Right(Tr(-2), 2))) SetCodeR(-2, "88");
    }
  }
  // 9: "tupakasta luopumiseen": "for quitting the tobacco".
  if (GATED(slots.SourceMisses(2) || (ClassBelow(3) && PendingIs("from")), "9",
            PendingWord == "from" && Sr(2) == "luopumiseen" && WordClass < 3)) {
    PendingWord = "for";
    Tr(0) = "quitting the " + Tr(0);
    SI = SI + 2;
  }
  // 10: "myös talosta ja pihasta": one slot.
  if (GATED(ClassBelow(3) && PendingIs("from") && TI.value() > 2, "10",
            PendingWord == "from" && PreviousPendingWord == "also from" && TI > 2 && WordClass < 3)) {
    ApplySourceCapitalisation();
    JoinBack();
    return kLeave;
  }
  return kGoOn;
}
bool ConjunctsModalsNouns() { return PARLENTO_RUN_BLOCK(ConjunctsModalsNounsBody); }

// 11 to 26: number words, degree adverbs, plurals, perfects, prepositions.
PARLENTO_BLOCK_TWICE
bool NumbersDegreePrepositionsBody() {
  const SlotBounds slots;
  // 11 to 15: "kaksi sataa": a numeral.
  GATE(ClassIs(8)) {
    for (NumberEndingRow& r : kNumberEndings) {
      if (core::FireGated(r.site, slots.WordEnds(r.ending), [&]() -> Tri { return EndsWith(Tr(0), r.ending) && WordClass == 8; })) SetTagR(0, "Nu");
    }
  }
  // 16: "liian olemaan ...": "to be too ..." in one slot.
  if (GATED(slots.WordBegins("to be ") && (slots.Misses(0) || TI.value() > 2), "16", BeginsWith(Tr(0), "to be ") && TI > 2)) {
    if (Holds(LCaseIn(Tr(-2), kDegreeWords))) {
      Tr(0) = Replace(Tr(0), "to be ", "");
      Tr(-2) = "to be " + Tr(-2) + Tr(-1) + Tr(0);
      TI = TI - 2;
      ClassHistory = Left(ClassHistory, Len(ClassHistory) - 2) + "88";
      return kLeave;
    }
  }
  // 17: "noin 5": the degree word and the number in one slot.
  if (GATED(ClassIs(5) && TI.value() > 2, "17", TI > 2 && WordClass == 5)) {
    if (Holds(LCaseIn(Tr(-2), kDegreeWords))) {
      if (Holds(Val(Tr(0)) > 0)) SetTagR(-2, "Nu");
      JoinBack();
      DropLastCode();
      G(0) = G(2);
    }
  }
  // 18: a noun after an absorbed numeral: plural.
  if (GATED(slots.Misses(0) || (PendingIs("") && ClassIs(1) && NumIs(PluralFlag, 0) && CodesEnd("88")), "18",
            CodesEndWith("88") && PendingWord == "" && WordClass == 1 && G(0) == 0 && PluralFlag == 0)) {
    if (Holds(tagR(-2) == "Nu")) {
      PluralFlag = 1;
      SetCodeR(-2, "05");
    }
  }
  // 19: "noin 50": "about 50".
  if (GATED(SourceMisses(2) || Misses(0) || enfi::SourceSlotIs(1, " "), "19", Sr(1) == " " && LCaseIn(Tr(0), " only almost over under above nearly about different ") &&
                     EndsInDigit(Sr(2)) && !Contains(Sr(2), "-"))) {
    Tr(0) = Tr(0) + " " + Sr(2);
    SI = SI + 2;
    SetTagR(0, "Nu");
    return Finish("05");
  }
  // 20: a noun after a number: plural.
  if (GATED(ClassIs(1) && CodesEnd("05"), "20", CodesEndWith("05") && WordClass == 1)) {
    if (Holds(EndsInDigit(Tr(-2)))) PluralFlag = 1;
    if (Holds(tagR(-2) == "Nu")) PluralFlag = 1;
  }
  // 21: a noun after a noun with a preposition and a comma: absorbed.
  if (GATED(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("01") && !PreviousPendingWord.str().empty()), "21",
            CodesEndWith("01") && PendingWord == "" && PreviousPendingWord != "" && WordClass < 3 && G(0) == 0)) {
    if (Holds(Trim(Sr(-1)) != "")) SetCodeR(-2, "88");
  }
  // 22: "ei ole mennyt": "has not gone".
  if (GATED(slots.SourceMisses(0) || (ClassIs(3) && NumIs(Tense, 2) && CodesEnd("0178")), "22",
            CodesEndWith("0178") && SourceEndsIn(2, " ut yt ") && WordClass == 3 && Tense == 2)) {
    if (Holds(Sr(-2) == "ei")) Tr(-2) = "has not";
  }
  // 23: a phrase ending in "olds": complete.
  if (GATED(slots.WordEnds("olds") && (slots.Misses(0) || ClassIs(8)), "23", EndsWith(Tr(0), "olds") && WordClass == 8)) {
    return Finish("88");
  }
  // 24: a ready phrase that opens with a pronoun: complete.
  GATE(ClassIs(9)) {
    Num p;
    p = slots.WordBlank();
    if (GATED(ClassIs(9), "24", p > 0 && WordClass == 9)) {
      if (Holds(Contains(" i you we they he she it ", " " + LCase(Left(Tr(0), p))))) return Finish("88");
    }
  }
  // 25: a pending preposition after an absorbed word: "in the house".
  if (GATED(ClassBelow(3) && !PendingIs(""), "25", Right(H, 1) == "8" && PendingWord != "" && WordClass < 3)) {
    if (Holds(tagR(-2) == "  ")) {
      ApplySourceCapitalisation();
      SetTagR(0, "pr");
      Text a;
      if (Holds(BeginsWithCapital(Sr(0)))) {
        a = " ";
      } else {
        a = " the ";
      }
      Tr(0) = PendingWord + a + Tr(0);
      return Finish("01");
    }
  }
  // 26: the same after a noun.
  if (GATED(ClassBelow(3) && !PendingIs("") && CodesEnd("01"), "26",
            CodesEndWith("01") && PendingWord != "" && InSharedList(preposition_list, PendingWord, PrepositionList) && WordClass < 3)) {
    if (Holds(tagR(-2) == "  ")) {
      ApplySourceCapitalisation();
      SetTagR(0, "pr");
      Text a;
      if (Holds(BeginsWithCapital(Tr(0)))) {
        a = " ";
      } else {
        a = " the ";
      }
      Tr(0) = PendingWord + a + Tr(0);
      return Finish("01");
    }
  }
  return kGoOn;
}
bool NumbersDegreePrepositions() { return PARLENTO_RUN_BLOCK(NumbersDegreePrepositionsBody); }

}  // namespace

bool CoordinationModals() {
  if (ConjunctsModalsNouns()) return kLeave;
  return NumbersDegreePrepositions();
}

}  // namespace parlento::stage13
