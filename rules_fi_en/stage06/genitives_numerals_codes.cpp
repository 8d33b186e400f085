// Sixth stage, fifth block: the codes of earlier words repaired (a noun
// after a copula in the genitive, an uninflected modifier, an adverb in
// -sti, a number), numerals tagged, years and per cent joined, a question
// word with "on", two hand-overs to the participle clause builder, and a
// few words that finish themselves.
#include "rules_fi_en/stage06/stage06.h"

#define PARLENTO_RULE_GROUP "fi-en.stage06.genitives_numerals"

namespace parlento::stage06 {
namespace {

// 1: "was" / "were" two words back before a genitive modifier.
constexpr const char* kCopulas[] = {"was ", "were "};

}  // namespace

PARLENTO_BLOCK_TWICE
bool GenitivesNumeralsCodesBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // 1: "was" + "talon" + "iso": the genitive noun keeps its noun code.
  if (Is(WordClass, 5) && Given(CodesEndWith("0301")) &&
      GATED(CodesEnd("0301") && ClassIs(5) && !PendingIs(""), "1", CodesEndWith("0301") && WordClass == 5 && PendingWord != "")) {
    for (const char* copula : kCopulas) {
      if (Holds(BeginsWith(Tr(-4), copula) && tagR(-2) == "g1")) SetCodeR(-2, "01");
    }
  }
  // 2: an uninflected word before a noun with an ending is absorbed.
  if (Below(WordClass, 3) && Given(CodesEndWith("05")) &&
      GATED(CodesEnd("05") && ClassBelow(3) && !PendingIs(""), "2", CodesEndWith("05") && WordClass < 3 && PendingWord != "")) {
    if (Holds(Sr(-2) == PreviousLookedUpForm)) SetCodeR(-2, "88");
    if (Holds(Sr(-4) == PreviousLookedUpForm)) SetCodeR(-2, "88");
  }
  if (Above(TI, 2)) {
    // 3: "vaikuttaa" + "from": no preposition.
    GATE(PendingIs("from"))
    if (Holds(PendingWord == "from") && Given(SourceIndex > 2) && GATED(enfi::SourceSlotIs(-2, "vaikuttaa"), "3", Sr(-2) == "vaikuttaa")) PendingWord = "";
    // 4: "its" + "in order to": "in order to ... it", absorbed.
    if (GATED(slots.Misses(-2) || slots.Misses(0) || slots.WordBegins("in order to "), "4", BeginsWith(Tr(0), "in order to ") && Tr(-2) == "its")) {
      Tr(-2) = Tr(0) + " it";
      TI = TI - 2;
      SetCodeR(0, "88");
      return kLeave;
    }
    // 5: "5" + "talossa": the number before is a modifier.
    if (Given(CodesEndWith("01")) && Given(SourceIndex > 2) && RULE("5", CodesEndWith("01") && Val(Sr(-2)) > 0))
      SetCodeR(-2, "05");
    // 6: "the year" + "2005": "the year 2005".
    if (GATED(slots.Misses(-2) || enfi::WordHoldsDigit(), "6", Val(Tr(0)) > 1000 && EndsWith(Tr(-2), " year") && Len(Tr(0)) == 4)) {
      MergeIntoPrevious();
      return kLeave;
    }
    // 7: "missä" + "x" + "on": "where is", "on" given up; a "do" or "does"
    // at the sentence start goes. Not across a comma, where "on" is the
    // main clause's after a relative clause ("Talo, jossa asumme, on
    // vanha." gave "The house where is we live old").
    if (GATED(slots.Misses(-2) || slots.SourceMisses(2) || core::SameText(Sr(2).get().str(), "on"), "7",
              LCaseIn(Tr(-2), " what where when why how ") && Sr(2) == "on" &&
                  Tri(!(InStr(Sr(1), ",") > 0).is_true()))) {
      Tr(-2) = Tr(-2) + " is";
      Sr(2) = "";
      if (Holds(EndsWith(T(1), " do"))) T(1) = Replace(T(1), " do", "");
      if (Holds(EndsWith(T(1), " does"))) T(1) = Replace(T(1), " does", "");
    }
  }
  // 8: "5" + "talon": the number is tagged a numeral.
  GATE(ClassBelow(3) && (slots.Misses(0) || CodesEnd("05")))
  if (Below(WordClass, 3) && Holds(CodesEndWith("05") && WordClass < 3 && G(0) > 0) && Given(SourceIndex > 2) &&
      RULE("8", Val(Sr(-2)) > 0 && tagR(-2) == "  ")) {
    SetTagR(-2, "Nu");
  }
  // 9: "in the big" + "city's" + "house": one slot.
  GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("0501"))
  if (Below(WordClass, 3) && Holds(CodesEndWith("0501") && WordClass < 3 && PendingWord != "") &&
      RULE("9", G(-2) > 0 && Left(Tr(-4), Len(PendingWord) + 1) == PendingWord + " ")) {
    Capitalise();
    Tr(-4) = Tr(-4) + " " + Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0);
    ClassHistory = Left(ClassHistory, Len(ClassHistory) - 4) + "01";
    TI = TI - 4;
    return kLeave;
  }
  // 10: "nopeasti" before a word with a preposition: absorbed.
  if (!Is(WordClass, 3) && PendingWord.size() > 0 && Holds(LastCode() != "03" && WordClass != 3 && PendingWord != "") &&
      Given(SourceIndex > 2) && GATED(enfi::SourceSlotEnds(-2, "sti"), "10", EndsWith(Sr(-2), "sti"))) {
    SetCodeR(-2, "88");
  }
  // 11: "5" + "ilmaista": "free".
  GATE(CodesEnd("05"))
  if (Holds(CodesEndWith("05")) && GATED(Misses(-2) || TextIs(TypedSourceWord, "ilmaista"), "11", tagR(-2) == "Nu" && TypedSourceWord == "ilmaista")) {
    Tr(0) = "free";
    WordClass = 5;
  }
  // 12: "5 prosentin": "5 per cent", a genitive noun.
  if (GATED(slots.SourceMisses(2) || core::SameText(Sr(2).get().str(), "prosentin"), "12",
            CharIn(Right(TypedSourceWord, 1), "0123456789") && Sr(2) == "prosentin")) {
    SI = SI + 2;
    Tr(0) = Tr(0) + " per cent";
    G(0) = 1;
    WordClass = 1;
  }
  // 13: noun, be-form, verb, noun: the participle clause builder.
  if (Below(WordClass, 3) && Given(CodesEndWith("019503")) &&
      GATED(slots.Misses(0) || (CodesEnd("019503") && ClassBelow(3) && PendingIs("")), "13", CodesEndWith("019503") && WordClass < 3 && PendingWord == "" && G(0) == 0)) {
    if (ClauseBuilt()) return kLeave;
  }
  // 14: "to have" before a genitive: the participle clause builder.
  GATE(ClassBelow(3) && (slots.Misses(0) || CodesEnd("030188")))
  if (Below(WordClass, 3) && Holds(CodesEndWith("030188") && WordClass < 3 && G(0) > 0) &&
      RULE("14", BeginsWith(Tr(-2), "to have "))) {
    if (ClauseBuilt()) return kLeave;
  }
  // 15: "suuri" + "amount": a noun.
  GATE(slots.Misses(0) || (CodesEnd("05") && slots.WordIs("amount")))
  if (Holds(CodesEndWith("05") && Tr(0) == "amount") && RULE("15", tagR(-2) == "  ")) return AppendAndLeave("01");
  // 16: a phrase after a noun: absorbed.
  if (Given(CodesEndWith("01")) && RULE("16", CodesEndWith("01") && WordClass == 8)) return AppendAndLeave("88");
  // 17: a modifier after an absorbed word; a number is tagged.
  if (Is(WordClass, 5) && Given(CodesEndWith("88")) &&
      GATED(slots.Misses(0) || (CodesEnd("88") && ClassIs(5) && PendingIs("")), "17", CodesEndWith("88") && WordClass == 5 && PendingWord == "" && G(0) == 0)) {
    if (Holds(Val(Tr(0)) > 0 || InSharedList(number_words_list, Tr(0), NumberWords))) SetTagR(0, "Nu");
    return AppendAndLeave("05");
  }
  // 18: "Matin" + "oman": "Matti's own".
  GATE(ClassIs(5) && (slots.Misses(0) || (NumIs(PluralSubject, 0) && CodesEnd("01"))))
  if (Is(WordClass, 5) && Holds(CodesEndWith("01") && WordClass == 5 && G(0) > 0 && PluralSubject == 0) &&
      Given(SourceIndex > 2) && RULE("18", tagR(-2) == "g1" && PreviousLookedUpForm + "n" == LCase(Sr(-2)))) {
    Tr(-2) = Tr(-2) + "'s" + JoiningBlank(Tr(-1)) + Tr(0);
    TI = TI - 2;
    SetCodeR(0, "05");
    return kLeave;
  }
  // 19: "juoksi nopeasti": "quickly", a modifier.
  if (Is(WordClass, 5) && Given(CodesEndWith("03")) &&
      GATED(slots.SourceMisses(0) || (CodesEnd("03") && ClassIs(5)), "19", CodesEndWith("03") && WordClass == 5 && EndsWith(Sr(0), "sti"))) {
    return AppendAndLeave("05");
  }
  // 20: "about": absorbed.
  if (GATED(slots.WordIs("about"), "20", Tr(0) == "about")) return AppendAndLeave("88");
  return kGoOn;
}
bool GenitivesNumeralsCodes() { return PARLENTO_RUN_BLOCK(GenitivesNumeralsCodesBody); }

}  // namespace parlento::stage06
