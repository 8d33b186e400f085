// Thirteenth stage, fifth block: adjectives that share a pending
// preposition joined, a bare verb after an absorbed word made "to go",
// possessive phrases ("heidän isossa talossaan": "their big house"), a
// held-back word put behind its noun, numerals after "is" finished, the
// negation "no" carried to the modal after it ("Hän ei voi tulla": "He
// cannot come"), "be" given its present or future, and a noun joined to
// the possessive before it.
#include "rules_fi_en/stage13/stage13.h"
#include "rules_fi_en/held_negation.h"

#define PARLENTO_RULE_GROUP "fi-en.stage13.possessives"

namespace parlento::stage13 {
namespace {

constexpr const char* kModals = " could would should must has have had ";

// 12 to 14: the negation's slot is given up to the modal after it.
void AbsorbNegation(const Num& p) {
  SetCode(p, "88");
  T(p) = "";
}

// 1 to 10: joins, infinitives, possessives, numerals.
PARLENTO_BLOCK_TWICE
bool JoinsPossessivesNumeralsBody() {
  const SlotBounds slots;
  // 1: "isoon ja kauniiseen": two adjectives with one preposition.
  if (GATED(ClassIs(5) && !PendingIs("") && CodesEnd("05"), "1",
            CodesEndWith("05") && WordClass == 5 && PendingWord != "" && PendingWord == PreviousPendingWord)) {
    JoinBack();
    return kLeave;
  }
  // 2: a bare verb after an absorbed word: "to go"; not after a word that
  //    opens a clause ("että en voi tulla").
  if (!AfterClauseWord() && !HeldNegatedVerb() && GATED(
          slots.SourceMisses(0) || (ClassIs(3) && CodesEnd("88") && DeferredWord.str().empty() && DeferredVerb.str().empty()),
          "2",
          CodesEndWith("88") && WordClass == 3 && Sr(0) == LookedUpForm && DeferredWord == "" && DeferredVerb == "")) {
    GATE(slots.Misses(-1) || (NumIs(Tense, 0) && PendingIs("")))
    if (Holds(Tr(-1) == " " && Tense == 0 && PendingWord == "")) {
      Tr(0) = "to " + Tr(0);
      return Finish("03");
    }
  }
  // 3: "heidän isossa talossaan": "their big house".
  if (GATED(ClassBelow(3) && CodesEnd("05"), "3",
            CodesEndWith("05") && WordClass < 3 && InList(PendingWord, " my your our their his her its "))) {
    if (Holds(tagR(-2) == "g1")) {
      Tr(-2) = PendingWord + " " + Tr(-2) + Tr(-1) + Tr(0);
      TI = TI - 2;
      SetCodeR(0, "01");
      SetTagR(0, "ns");
      GATE(NumAbove(PluralFlag, 0))
      if (Holds(PluralFlag > 0)) ApplySourceCapitalisation();
      return kLeave;
    }
  }
  // 4: a held-back word behind its noun: "does the boy eat".
  if (GATED(slots.SourceMisses(0) || (ClassBelow(3) && !DeferredWord.str().empty()), "4",
            WordClass < 3 && DeferredWord != "" && LCaseIs(Sr(0), LookedUpForm))) {
    if (Holds(LowerIs(Tr(-2), "do"))) Tr(-2) = "does";
    ApplySourceCapitalisation();
    Text article;
    if (Holds(LCaseIn(Tr(-2), " do does did "))) {
      article = "the ";
    } else {
      article = "";
    }
    if (Holds(BeginsWithCapital(Tr(0)))) article = "";
    Tr(0) = article + Tr(0) + " " + DeferredWord;
    DeferredWord = "";
    DeferredVerb = "";
    return Finish("88");
  }
  // 5: "Purra" is a family name, not "bite".
  if (GATED(slots.SourceMisses(0) || slots.WordIs("bite"), "5", Tr(0) == "bite" && BeginsWith(Sr(0), "P"))) {
    Tr(0) = "Purra";
    PendingWord = "";
    WordClass = 2;
    if (Holds(EndsWith(Sr(0), "n"))) G(0) = 1;
  }
  // 6 and 7: "on 5", "on viisi": a numeral after "is".
  if (GATED(slots.Misses(0) || (PendingIs("") && CodesEnd("95")), "6",
            CodesEndWith("95") && Val(Tr(0)) > 0 && PendingWord == "" && G(0) == 0)) {
    SetTagR(0, "Nu");
    return Finish("05");
  }
  if (GATED(slots.Misses(0) || (PendingIs("") && CodesEnd("95")), "7",
            CodesEndWith("95") && InSharedList(number_words_list, Tr(0), NumberWords) && PendingWord == "" && G(0) == 0)) {
    SetTagR(0, "Nu");
    return Finish("05");
  }
  // 8: "Matin tekemä ... by": the participle after the first genitive.
  if (GATED(slots.WordEnds(" by") && (slots.Misses(0) || (NumIs(Tense, 0) && ClassHistory.str() == "01")), "8",
            H == "01" && EndsWith(Tr(0), " by") && Tense == 0)) {
    if (Holds(tagR(-2) == "g1")) {
      SetTagR(0, "pp");
      return Finish("03");
    }
  }
  // 9: "a person": "person".
  if (GATED(slots.WordIs("a person"), "9", Tr(0) == "a person")) Tr(0) = "person";
  // 10: "heidän talonsa ja pihansa": the genitives coordinated in one slot.
  if (GATED(slots.Misses(0) || (ClassBelow(3) && CodesEnd("0188")), "10",
            CodesEndWith("0188") && WordClass < 3 && G(0) > 0)) {
    if (Holds(tagR(-4) == "ns" && InList(Tr(-2), " and or "))) {
      ApplySourceCapitalisation();
      PluralFlag = 0;
      SetTagR(-4, "g1");
    }
    if (Holds(tagR(-4) == "g1" && InList(Tr(-2), " and or "))) {
      ApplySourceCapitalisation();
      PluralFlag = 0;
      Tr(-4) = Tr(-4) + " " + Tr(-2) + Tr(-1) + Tr(0);
      TI = TI - 4;
      ClassHistory = Left(ClassHistory, Len(ClassHistory) - 4);
    }
  }
  return kGoOn;
}
bool JoinsPossessivesNumerals() { return PARLENTO_RUN_BLOCK(JoinsPossessivesNumeralsBody); }

// 11 to 21: negation, finished words, "be", "to the".
PARLENTO_BLOCK_TWICE
bool NegationBeBody() {
  const SlotBounds slots;
  // 11: "ei" as "no": the negation.
  if (GATED(slots.WordIs("no"), "11", Tr(0) == "no")) return Finish("78");
  // 12 to 14: "ei voi": "cannot"; "ei voisi": "could not".
  Num p;
  p = NegationAt();
  GATE(p.value() > 0) {
    if (GATED(slots.WordIs("can"), "12", p > 0 && Tr(0) == "can" && Sr(0) == "voi")) {
      Tr(0) = "cannot";
      AbsorbNegation(p);
      WordClass = 95;
    }
    if (RULE("13", p > 0 && InList(Tr(0), kModals))) {
      Tr(0) = Tr(0) + " not";
      AbsorbNegation(p);
      WordClass = 95;
    }
    if (RULE("14", p > 0 && InList(PendingWord, kModals))) {
      PendingWord = PendingWord + " not";
      AbsorbNegation(p);
    }
  }
  // 15: a one-word ready phrase with nothing held back: complete.
  if (GATED(slots.Misses(0) || (ClassIs(9) && DeferredWord.str().empty()), "15",
            WordClass == 9 && !Contains(Tr(0), " ") && DeferredWord == "")) {
    return Finish("88");
  }
  // 16: "klo 8:n jälkeen": the pending word before a word with ":".
  if (GATED(slots.SourceMisses(0) || !PendingIs(""), "16", Contains(Sr(0), ":") && PendingWord != "")) {
    Tr(0) = PendingWord + " " + Tr(0);
    WordClass = 5;
    G(0) = 1;
    SetTagR(0, "pr");
    return Finish("05");
  }
  // 17: "be ..." after a noun: "is ..." for one, "will be ..." for many.
  if (GATED(slots.Misses(0) || (ClassIs(3) && PendingIs("") && NumIs(Tense, 0) && NumIs(PluralFlag, 0) && CodesEnd("01") &&
                          slots.WordBegins("be ")),
            "17",
            CodesEndWith("01") && WordClass == 3 && PendingWord == "" && Tense == 0 && PluralFlag == 0 &&
                BeginsWith(Tr(0), "be "))) {
    if (Holds(PluralSubject == 0)) {
      Tr(0) = Replace(Tr(0), "be ", "is ");
      return Finish("03");
    } else if (PluralSubject > 0) {
      Tr(0) = "will " + Tr(0);
      return Finish("03");
    }
  }
  // 18: "to" pending after "to ...": "to the house".
  if (GATED(ClassBelow(3) && PendingIs("to") && CodesEnd("03"), "18",
            CodesEndWith("03") && WordClass < 3 && PendingWord == "to")) {
    if (Holds(BeginsWith(Tr(-2), "to "))) {
      ApplySourceCapitalisation();
      Tr(0) = "to the " + Tr(0);
      SetTagR(0, "pr");
      return Finish("01");
    }
  }
  // 19: a verb after a plural noun: finished as it is.
  if (GATED(ClassIs(3) && PendingIs("") && NumIs(Tense, 0) && NumIs(PluralFlag, 0) && CodesEnd("01"), "19",
            CodesEndWith("01") && WordClass == 3 && PendingWord == "" && Tense == 0 && PluralFlag == 0)) {
    GATE(NumAbove(PluralSubject, 0))
    if (Holds(PluralSubject > 0)) return Finish("03");
  }
  // 20: an adjective after an untagged adjective: one slot.
  if (GATED(slots.Misses(0) || (ClassIs(5) && PendingIs("") && CodesEnd("05")), "20",
            CodesEndWith("05") && WordClass == 5 && PendingWord == "" && G(0) == 0)) {
    if (Holds(tagR(-2) == "  ")) {
      JoinBack();
      return kLeave;
    }
  }
  // 21: "hänen talossaan": the noun joins the possessive before it.
  if (GATED(ClassBelow(3) && !PendingIs("") && CodesEnd("98"), "21",
            CodesEndWith("98") && WordClass < 3 && PendingWord != "")) {
    JoinBack();
    DropLastCode();
  }
  return kGoOn;
}
bool NegationBe() { return PARLENTO_RUN_BLOCK(NegationBeBody); }

}  // namespace

bool PossessiveJoinsNegatedModals() {
  if (JoinsPossessivesNumerals()) return kLeave;
  return NegationBe();
}

}  // namespace parlento::stage13
