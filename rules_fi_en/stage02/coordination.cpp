// Second stage: words joined by "and" (a held-back coordinated verb, a
// Finnish "ja" after the word, an "and" slot between two nouns), the
// negated perfect with "have not", numerals and calendar words in the
// genitive, "when" clauses, modifiers that share or take a pending
// preposition, genitive chains and capitalised names in the genitive.
#include "rules_fi_en/stage02/stage02.h"

#define PARLENTO_RULE_GROUP "fi-en.stage02.coordination"

namespace parlento::stage02 {
namespace {

// The "ja" after the current word opens a clause of its own: a comma
// stands before it, or a subject and its finite verb follow it that are
// no second place ("Kirja on pöydällä, ja lompakko on laukussa.", "Lapset
// leikkivät pihalla ja aikuiset juovat kahvia."; "pöydällä ja tuolilla on"
// joins two places).
bool AndAfterOpensClause() {
  if (Contains(Sr(1), ",").is_true()) return true;
  const Text subject = LCase(Sr(4));
  const Text verb = LCase(Sr(6));
  if (subject.bad() || verb.bad() || !(Sr(3) == " " && Sr(5) == " ").is_true()) return false;
  if (fi_en::IsPlaceCaseForm(subject)) return false;
  return verb_forms::IsFinite(verb.str());
}

// The current word, after an absorbed "ja", is the subject of a clause of
// its own: the clause before has its verb, and a finite verb follows the
// word ("Isä on töissä ja äiti on kotona."; "isä ja äiti tulivat" joins
// two nouns, "Ostin leipää ja juustoa." two things).
bool SubjectAfterAndOpensClause() {
  if (!fi_en::VerbBeforeLastCode()) return false;
  const Text verb = LCase(Sr(2));
  return !verb.bad() && (Sr(1) == " ").is_true() && verb_forms::IsFinite(verb.str());
}

}  // namespace

PARLENTO_BLOCK_TWICE
bool RunCoordinationBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // 1: "... and" with a verb held back: the word joins the "and" slot.
  GATE(TextIsNot(DeferredVerb, "") && CodesEnd("01"))
  if (Holds(CodesEndWith("01") && DeferredVerb != "") && RULE("1", Right(Tr(-2), 4) == " and")) {
    MergeIntoPrevious();
    DropCodes();
  }
  // 2: "talo ja auto": "house and" then the word in the slot of "and".
  //    (Not the subject of a clause of its own after "ja": "Asun
  //    Helsingissä ja veljeni asuu Turussa." keeps "and my brother lives";
  //    it gave "I live my In Helsinki and brother lives".)
  GATE(!ClassIs(3) && CodesEnd("0188"))
  if (Holds(CodesEndWith("0188") && WordClass != 3) && !SubjectAfterAndOpensClause() && RULE("2", Tr(-2) == "and")) {
    Tr(-4) = Tr(-4) + " and";
    TI = TI - 2;
    DropCodes();
    Tr(0) = Tr(2);
  }
  // 3: "eivät ole tehneet": "have not done".
  if (Is(WordClass, 3) && GATED(slots.Misses(0) || (ClassIs(3) && NumIs(Tense, 2) && PendingIs("")), "3", PendingWord == "" && TI > 2 && WordClass == 3 && Tense == 2 && G(0) == 0)) {
    if (Tr(-2) == "not" && Sr(-2) == "eivät"_cp) {
      Tr(-2) = "have not";
      SetCodeR(-2, "88");
    }
    Tr(-2) = Replace(Tr(-2), " don't", " have not");
    Tr(-2) = Replace(Tr(-2), " doesn't", " has not");
    Tr(-2) = Replace(Tr(-2), " do not", " have not");
    Tr(-2) = Replace(Tr(-2), " does not", " has not");
  }
  // 4: "ottaa ... huomioon kantaa" glossed "take": "take into consideration".
  if (GATED(slots.SourceMisses(6) || slots.WordIs("take"), "4", Tr(0) == "take" && Sr(6) == "kantaa")) {
    Tr(0) = "take into consideration";
    Sr(6) = "";
  }
  // 5: "5:n talossa": the numeral in the genitive, tagged "g1".
  GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("05"))
  if (Holds(CodesEndWith("05") && WordClass < 3 && PendingWord != "") &&
      RULE("5", tagR(-2) == "Nu" && Right(Sr(-2), 1) == "n")) {
    SetTagR(-2, "g1");
  }
  // 6: "5 toukokuuta" glossed "5 may": complete.
  if (CodesEndWith("05").is_true() && Holds(InList(Tr(0), LowerCalendarWords())) && RULE("6", tagR(-2) == "Nu")) {
    return Finish("88");
  }
  // 7: "jää" glossed "ice" before an adjective: "remains", a verb.
  GATE(ClassIs(5) && CodesEnd("01"))
  if (Holds(CodesEndWith("01") && WordClass == 5) && RULE("7", Tr(-2) == "ice")) {
    Tr(-2) = "remains";
    SetCodeR(-2, "03");
  }
  // 8: "maksaa" after an untagged noun: "cost".
  GATE(slots.Misses(0) || (CodesEnd("01") && slots.WordIs("pay")))
  //    (Not the passive: what is paid is paid, "Lasku maksetaan huomenna."
  //    -- "The bill is paid tomorrow", was "is cost".)
  if (Holds(CodesEndWith("01") && Tr(0) == "pay") &&
      RULE("8", tagR(-2) == "  " && !EndsWith(LCase(Sr(0)), "taan") && !EndsWith(LCase(Sr(0)), "ttiin") &&
                    !EndsWith(LCase(Sr(0)), "ttu"))) {
    Tr(0) = "cost";
  }
  // 9: "talon valmistuttua": "when the house" and the past.
  GATE(ClassIs(3) && NumAbove(Tense, 0) && PendingIs("when") && CodesEnd("01"))
  if (Holds(CodesEndWith("01") && PendingWord == "when" && WordClass == 3 && Tense > 0) && RULE("9", tagR(-2) == "g1")) {
    Tr(-2) = "when " + Tr(-2);
    MakePastForm();
    return Finish("88");
  }
  // 10: "talossa ja": "in the house and", the "ja" taken along.
  GATE(slots.Misses(0) || slots.SourceMisses(1) || slots.SourceMisses(2) || (ClassBelow(3) && PendingIs("") && CodesEnd("01")))
  if (Holds(CodesEndWith("01") && PendingWord == "" && Sr(1) == " " && Sr(2) == "ja" && WordClass < 3 && G(0) == 0) &&
      RULE("10", tagR(-2) == "pr")) {
    ApplySourceCapitalisation();
    Tr(0) = Tr(0) + " and";
    SI = SI + 2;
    return Finish("01");
  }
  // 11: "kotona ollessa": "when being at home".
  if (GATED(ClassIs(3) && PendingIs("when"), "11", PendingWord == "when" && WordClass == 3 && IngFormFlag > 0)) {
    if (CodesEndWith("01") && tagR(-2) == "pr") {
      MakeIngForm();
      Tr(-2) = "when " + Tr(0) + JoiningBlank(Tr(-1)) + Tr(-2);
      TI = TI - 2;
      SetCodeR(0, "88");
      return kLeave;
    } else if (!CodesEndWith("01") && codeR(-2) == "03") {
      MakeIngForm();
      Tr(0) = "when " + Tr(0);
      return Finish("88");
    }
  }
  // 12: "isossa ja kauniissa": modifiers sharing one preposition.
  if (GATED(ClassIs(5) && !PendingIs("") && CodesEnd("05"), "12", CodesEndWith("05") && WordClass == 5 && PendingWord != "" && PendingWord == PreviousPendingWord)) {
    Tr(-2) = Tr(-2) + Tr(-1) + Tr(0);
    TI = TI - 2;
    return kLeave;
  }
  // 13: a modifier with a preposition of its own: "in the big".
  GATE(ClassIs(5) && !PendingIs("") && CodesEnd("05"))
  if (Holds(CodesEndWith("05") && WordClass == 5 && PendingWord != "" && PendingWord != PreviousPendingWord) &&
      RULE("13", tagR(-2) == "  ")) {
    Tr(0) = PendingWord + " the " + Tr(0);
    SetTagR(0, "pr");
    return Finish("05");
  }
  // 14: "EU -maiden": the hyphenated genitive joins the word before.
  GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("01")))
  if (Holds(CodesEndWith("01") && WordClass < 3 && G(0) > 0) && RULE("14", Tr(-1) == " -")) {
    ApplySourceCapitalisation();
    MergeIntoPrevious();
    SetTagR(0, "g1");
    return kLeave;
  }
  // 15: a genitive after a comma: the noun before it is absorbed.
  GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("01")))
  if (Holds(CodesEndWith("01") && WordClass < 3 && G(0) > 0) && RULE("15", Tr(-1) != " " && G(-2) == 0)) {
    SetCodeR(-2, "88");
    SetTagR(-2, "  ");
  }
  // 16: "Matin uuden": "Matti's", a modifier.
  GATE(slots.Misses(0) || (ClassIs(5) && CodesEnd("01")))
  if (Holds(CodesEndWith("01") && TI > 4 && WordClass == 5 && G(0) > 0) &&
      RULE("16", tagR(-2) == "g1" && BeginsWithCapital(Tr(-2)))) {
    Tr(-2) = Tr(-2) + "'s";
    SetCodeR(-2, "05");
  }
  // 17: "Matti Virtasen": one name in the genitive.
  GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("01")))
  if (Holds(CodesEndWith("01") && G(0) > 0 && BeginsWithCapital(CasedSourceWord) && TI > 4 && WordClass < 3) &&
      RULE("17", BeginsWithCapital(Tr(-2)))) {
    ApplySourceCapitalisation();
    Tr(-2) = Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0);
    SetTagR(-2, "g1");
    TI = TI - 2;
    return kLeave;
  }
  // 18a: a word of the place table takes its phrase before "and", as it
  //      does alone: "Juon kahvia aamulla ja teetä illalla." -- "in the
  //      morning and tea in the evening" (18 gave "on morning and").
  if (GATED(slots.SourceMisses(2) || (ClassBelow(3) && !PendingIs("") && enfi::SourceSlotIs(2, "ja")), "18a", PendingWord != "" && EndsInOneOf(CasedSourceWord, " lla llä "_cp, 3) && Sr(2) == "ja" &&
                     WordClass < 3 && !AndAfterOpensClause() && Tri(fi_en::PlacePhraseHere() != nullptr))) {
    ApplySourceCapitalisation();
    Tr(0) = Text(fi_en::PlacePhraseHere()) + " and";
    SI = SI + 2;
    SetTagR(0, "pr");
    return Finish("01");
  }
  // 18: "pöydällä ja": "on the table and". (Not where "ja" opens a clause:
  //     "pihalla, ja lompakko on" keeps "in the yard" whole.)
  if (GATED(slots.SourceMisses(2) || (ClassBelow(3) && !PendingIs("")), "18", PendingWord != "" && EndsInOneOf(CasedSourceWord, " lla llä "_cp, 3) && Sr(2) == "ja" &&
                     WordClass < 3 && !AndAfterOpensClause())) {
    ApplySourceCapitalisation();
    // 18b: a thing that takes an article keeps it: "Kissa on pöydällä ja
    //      tuolilla." gives "on the table and chair" (18 as written gave
    //      "on table and chair"); a name or a mass noun takes none ("on
    //      Sunday and", "in water and").
    if (RULE("18b", Tri(PluralFlag == 0 && SavedWordClass != 2 && WordClass == 1 && TakesPlaceArticle(Tr(0)) &&
                        !LCaseIn(Tr(0), " morning evening afternoon night summer winter spring autumn weekend ").is_true()))) {
      Tr(0) = PendingWord + " the " + Tr(0) + " and";
    } else {
      Tr(0) = PendingWord + " " + Tr(0) + " and";
    }
    SI = SI + 2;
    SetTagR(0, "pr");
    return Finish("01");
  }
  // 19: "kotimaassa ja" glossed as a complete phrase: "... and".
  if (GATED(slots.Misses(0) || slots.SourceMisses(2) || ClassIs(9), "19", Contains(Tr(0), " ") && EndsInOneOf(CasedSourceWord, " lla llä "_cp, 3) && Sr(2) == "ja" &&
                     WordClass == 9)) {
    Tr(0) = Tr(0) + " and";
    SI = SI + 2;
    SetTagR(0, "pr");
    return Finish("01");
  }
  // 20: a genitive flag on a word not ending in -n is cleared.
  if (GATED(slots.Misses(0) || ClassBelow(3), "20", G(0) > 0 && Right(CasedSourceWord, 1) != "n" && WordClass < 3)) G(0) = 0;
  // 21: "yli 5": "past 5".
  GATE(slots.Misses(0) || slots.SourceMisses(1) || (ClassBelow(3) && slots.WordIs("past")))
  if (Holds(Tr(0) == "past" && Sr(1) == " " && WordClass < 3 && G(0) > 0) && RULE("21", EndsInDigit(Sr(2)))) {
    Tr(0) = Tr(0) + " " + Sr(2);
    SI = SI + 2;
    SetTagR(0, "g1");
    return Finish("05");
  }
  return kGoOn;
}
bool RunCoordination() { return PARLENTO_RUN_BLOCK(RunCoordinationBody); }

}  // namespace parlento::stage02
