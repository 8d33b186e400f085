// Eighth stage, second block: verb forms (a perfect in -tta as an
// adjective, "does not" in a slot of its own, "is" before a perfect made
// "has"), possession with the adessive ("talolla on": "house has", "ei
// ole": "does not have"), "ja"/"tai" taken into the noun before, noun
// phrases joined by "and" or a shared preposition, prepositional phrases
// built from the pending word and moved, and earlier slots marked absorbed.
#include "rules_fi_en/stage08/stage08.h"

#include "core/word_marks.h"
#include "engine/procedures.h"

#define PARLENTO_RULE_GROUP "fi-en.stage08.possession"

namespace parlento::stage08 {
namespace {

// 23, 24: "ja"/"tai" after a noun go into its slot.
struct ConjunctionRow {
  core::RuleSite site;
  const char* source;
  const char* appended;
};
ConjunctionRow kConjunctions[] = {
    {RULE_ROW("23"), "ja", " and"},
    {RULE_ROW("24"), "tai", " or"},
};

// 26: the adessive's possession, by the verb that follows.
struct PossessionRow {
  const char* verb;
  const char* appended;
};
constexpr PossessionRow kPossession[] = {
    {"on", " has"},
    {"ei ole", " does not have"},
    {"ei oli", " does not have"},
    {"eiv\xE4t ole", " do not have"},
};

// 33, 34: a pending "on"/"with" before "on ollut" is dropped.
struct DroppedPendingRow {
  core::RuleSite site;
  const char* pending;
};
DroppedPendingRow kDroppedPending[] = {
    {RULE_ROW("33"), "on"},
    {RULE_ROW("34"), "with"},
};

PARLENTO_BLOCK_TWICE
bool RulesOneToSixteenBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;

  if (Is(WordClass, 3)) {
    // 1: "maalattu" -- a perfect in -tta/-ttä used as an adjective: "painted".
    if (GATED(ClassIs(3) && NumIs(Tense, 2), "1", WordClass == 3 && Tense == 2 && EndsInOneOf(TypedSourceWord, " tta tt\xE4 ", 3))) {
      MakePastForm();
      Tense = 0;
      WordClass = 5;
    }
  }
  // 2: "he does not" -- the negation gets a slot of its own.
  if (GATED(slots.WordEnds(" does not"), "2", EndsWith(Tr(0), " does not"))) {
    Tr(0) = Left(Tr(0), Len(Tr(0)) - 9);
    SplitOff("does not");
    return AppendAndLeave("8878");
  }
  // 3: a word after a quotation mark: the word before it is absorbed.
  if (Holds(TI > 2) && RULE("3", Trim(Tr(-1)) == Chr(34))) SetCodeR(-2, "88");
  if (Is(WordClass, 3)) {
    // 4: "on" + "tehnyt": "has" before the participle "done".
    if (GATED(slots.Misses(0) || (ClassIs(3) && NumIs(Tense, 2) && PendingIs("") && CodesEnd("95")), "4", CodesEndWith("95") && WordClass == 3 && Tense == 2 && PendingWord == "" && G(0) == 0)) {
      if (Holds(Tr(-2) == "is")) Tr(-2) = "has";
      if (Holds(Tr(-2) == "are")) Tr(-2) = "have";
      MakePastForm();
      AppendCode("03");
      SetCodeR(-2, "88");
      return kLeave;
    }
    // 5: the first auxiliary of the sentence takes the perfect: "is" ...
    // "done" becomes "has" ... "done".
    Pos = InStr(1, ClassHistory, "95");
    if (RULE("5", Pos > 0 && WordClass == 3 && Tense > 1 && PendingWord == "" && G(0) == 0 && HistoryLacksNegation())) {
      if (Holds(T(Pos) == "is")) T(Pos) = "has";
      if (Holds(InList(T(Pos), " are am "))) T(Pos) = "have";
      if (Holds(InList(T(Pos), " was were "))) T(Pos) = "had";
      MakePastForm();
      AppendCode("03");
      SetCodeR(-2, "88");
      return kLeave;
    }
  }
  if (Below(WordClass, 3)) {
    // 6: a verb before a noun with a pending word is absorbed.
    if (GATED(ClassBelow(3) && !PendingIs("") && CodesEnd("03"), "6", CodesEndWith("03") && WordClass < 3 && PendingWord != "")) SetCodeR(-2, "88");
    // 7: "kadulla kävelevän miehen edessä" -- a present participle before a
    // postposition loses its genitive mark and is tagged "va".
    GATE(slots.Misses(0) || slots.SourceMisses(2) || (ClassBelow(3) && CodesEnd("0105")))
    if (Holds(CodesEndWith("0105") && WordClass < 3 && G(0) > 0 && InSharedList(postpositions_list, Sr(2), PostpositionList)) &&
        RULE("7", TagsFrom(-4, "prg1") && EndsInOneOf(PreviousLookedUpForm, " va v\xE4 ", 2))) {
      SetTagR(-2, "va");
      G(-2) = 0;
    }
    // 8: "isossa talossa": the same preposition twice, one slot "in big house".
    if (GATED(ClassBelow(3) && !PendingIs("") && CodesEnd("0105"), "8", CodesEndWith("0105") && WordClass < 3 && PendingWord != "" && PendingWord == PreviousPendingWord)) {
      ApplySourceCapitalisation();
      JoinBack();
      MidSet(ClassHistory, TI - 2, 4, "8801");
      return kLeave;
    }
    // 9: an adjective not followed by a plain blank is absorbed.
    GATE(ClassBelow(3) && CodesEnd("05"))
    if (Holds(CodesEndWith("05") && WordClass < 3) && RULE("9", Tr(-1) != " ")) SetCodeR(-2, "88");
  }
  // 10: "tuomari Virtanen": the title and the name make one name.
  if (GATED(slots.SourceMisses(2) || slots.WordIs("judge"), "10", Tr(0) == "judge" && BeginsWithCapital(Sr(2)))) AssembleProperNamePhrase();
  if (Below(WordClass, 3)) {
    // 11: "talo (koti)": the noun after "(" joins the slot before.
    GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("01")))
    if (Holds(CodesEndWith("01") && WordClass < 3 && G(0) == 0 && PendingWord == "") &&
        RULE("11", Trim(Tr(-1)) == "(")) {
      ApplySourceCapitalisation();
      JoinBack();
      return kLeave;
    }
  }
  // 12: a genitive numeral before a noun is tagged as a genitive.
  GATE(CodesEnd("01"))
  if (Holds(CodesEndWith("01")) && RULE("12", tagR(-2) == "Nu" && G(-2) > 0)) SetTagR(-2, "g1");
  // 13: "Matin tilaus" -- "is ordering" after a genitive: "amount".
  GATE(slots.Misses(0) || (CodesEnd("01") && slots.WordIs("is ordering")))
  if (Holds(CodesEndWith("01") && Tr(0) == "is ordering") && RULE("13", tagR(-2) == "g1")) {
    Tr(0) = "amount";
    WordClass = 1;
  }
  if (Below(WordClass, 3)) {
    // 14: a genitive noun after "to be ...ing" takes "the".
    GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("09")))
    if (Holds(CodesEndWith("09") && WordClass < 3 && G(0) > 0) &&
        RULE("14", BeginsWith(Tr(-2), "to be ") && EndsWith(Tr(-2), "ing"))) {
      Tr(0) = "the " + Tr(0);
    }
    // 15: a capitalised word that had a pending word is absorbed.
    GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && TextIsNot(PreviousPendingWord, "") && CodesEnd("01")))
    if (Holds(TI > 3 && CodesEndWith("01") && WordClass < 3 && PendingWord == "" && PreviousPendingWord != "" &&
              G(0) == 0) &&
        RULE("15", BeginsWithCapital(Sr(-2)))) {
      SetCodeR(-2, "88");
    }
  }
  // 16: "5 talossa" -- a number before a prepositional phrase is a noun.
  GATE(ClassIs(81) && CodesEnd("05"))
  if (Is(WordClass, 81) && Holds(CodesEndWith("05") && WordClass == 81) && RULE("16", Val(Tr(-2)) > 0)) {
    SetCodeR(-2, "01");
  }
  return kGoOn;
}
bool RulesOneToSixteen() { return PARLENTO_RUN_BLOCK(RulesOneToSixteenBody); }

PARLENTO_BLOCK_TWICE
bool RulesSeventeenToThirtyTwoBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // 17: "Tule!" -- an uninflected verb at the sentence's end: "to come".
  if (Is(WordClass, 3) && GATED(slots.SourceMisses(0) || (ClassIs(3) && NumIs(Tense, 0) && PendingIs("")), "17", WordClass == 3 && Tense == 0 && PendingWord == "" && TokenUninflected() &&
                                         SI + 2 >= SourceTokenCount)) {
    Tr(0) = "to " + Tr(0);
    return AppendAndLeave("03");
  }
  if (Below(WordClass, 3)) {
    // 18: a noun with a waiting verb after an absorbed word: "the house
    // burns".
    if (GATED(slots.Misses(0) || (ClassBelow(3) && TextIsNot(DeferredVerb, "") && PendingIs("") && CodesEnd("88")), "18", CodesEndWith("88") && WordClass < 3 && DeferredVerb != "" && PendingWord == "" && G(0) == 0)) {
      ApplySourceCapitalisation();
      Tr(0) = "the " + Tr(0) + " " + DeferredVerb;
      DeferredVerb = "";
      DeferredWord = "";
      return AppendAndLeave("88");
    }
  }
  // 19: "is " after a plural subject: "are ".
  if (GATED(slots.Misses(0) || (NumIs(PluralSubject, 1) && CodesEnd("01") && slots.WordBegins("is ")), "19", CodesEndWith("01") && PluralSubject == 1 && BeginsWith(Tr(0), "is "))) {
    Tr(0) = Replace(Tr(0), "is ", "are ");
  }
  if (Below(WordClass, 3)) {
    // 20: "Matin ja Liisan" -- genitive, "and"/"or", genitive in one slot.
    GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("0188")))
    if (Holds(CodesEndWith("0188") && WordClass < 3 && G(0) > 0) &&
        RULE("20", tagR(-4) == "g1" && InList(Tr(-2), " and or "))) {
      ApplySourceCapitalisation();
      Tr(-4) = Tr(-4) + " " + Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0);
      G(0) = 0;
      TI = TI - 4;
      DropCodes();
      return kLeave;
    }
  }
  // 21: "lääkäriksi" after a noun -- the translative's "to be" becomes the
  // pending word: "doctor", "to be" pending. When the stripping finished the
  // word itself (its code is in), the chain ends here: the word keeps one
  // code.
  if (Is(WordClass, 9) && GATED(ClassIs(9) && (slots.Misses(0) || (TextEnds(TypedSourceWord, "ksi") && CodesEnd("01") && slots.WordBegins("to be "))), "21", WordClass == 9 && CodesEndWith("01") && BeginsWith(Tr(0), "to be ") &&
                                         EndsWith(TypedSourceWord, "ksi"))) {
    Tr(0) = Replace(Tr(0), "to be ", "");
    const bool finished = StripFinishesWord();
    PendingWord = "to be";
    if (finished) return kLeave;
  }
  // 22: a capitalised genitive before a "to be ..." slot is absorbed.
  GATE(slots.Misses(0) || slots.SourceMisses(0) || (CodesEnd("01") && slots.WordBegins("to be ")))
  if (Holds(TI > 3 && BeginsWith(Tr(0), "to be ") && CodesEndWith("01") && BeginsWithSmall(Sr(0))) &&
      RULE("22", BeginsWithCapital(Tr(-2)) && G(-2) > 0)) {
    SetCodeR(-2, "88");
  }
  if (Below(WordClass, 3)) {
    // 23, 24: "talo ja" -- "house and" in one slot, "ja" passed over.
    for (ConjunctionRow& row : kConjunctions) {
      if (core::Fire(row.site, WordClass < 3 && Sr(1) == " " && Sr(2) == row.source)) {
        ApplySourceCapitalisation();
        Tr(0) = Tr(0) + row.appended;
        SI = SI + 2;
      }
    }
    // 25: "koti- and" + "ulkomaat": the noun joins the slot ending in "- and".
    GATE(ClassBelow(3))
    if (Holds(TI > 2 && WordClass < 3) && RULE("25", EndsWith(Tr(-2), "- and"))) {
      MergeIntoPrevious();
      DropCodes();
      G(0) = G(2);
    }
  }
  // 26: "talolla on" -- "house has"; "talolla ei ole" -- "house does not
  // have"; the verb passed over.
  GATE(slots.SourceMisses(0) || !PendingIs(""))
  if (Holds(PendingWord != "" && InList(PendingWord, " on with ") &&
                                 EndsInOneOf(Sr(0), " lla ll\xE4 ", 3))) {
    for (const PossessionRow& row : kPossession) {
      if (RULE("26", Sr(2) == row.verb)) {
        ApplySourceCapitalisation();
        Tr(0) = Tr(0) + row.appended;
        SI = SI + 2;
        return AppendAndLeave("88");
      }
    }
  }
  // 27: "jo vanha" -- a Finnish modifier joins the adjective after it.
  GATE(ClassIs(5) && PendingIs(""))
  if (Is(WordClass, 5) && Holds(TI > 2 && WordClass == 5 && PendingWord == "") &&
      RULE("27", LCaseIn(Sr(-2), " koko eri viime ensin jo yh\xE4 j\xE4lleen melkein "))) {
    Tr(-2) = Tr(-2) + Tr(-1) + Tr(0);
    DropCodes();
    TI = TI - 2;
    G(0) = G(2);
  }
  if (Below(WordClass, 3)) {
    // 28: "talossa ja Matin pihassa" -- the same preposition: "in the house
    // and Matti garden" in one slot.
    if (CodesEndWith("018801").is_true() && Holds(CodesEndWith("018801") && WordClass < 3 && PendingWord != "")) {
      Mark = Len(PendingWord) + 1;
      if (RULE("28", TagsFrom(-6, "pr  g1") && InList(Tr(-4), " and or ") &&
                         LCase(Left(Tr(-6), Mark)) == PendingWord + " ")) {
        ApplySourceCapitalisation();
        Tr(-6) = Tr(-6) + " " + Tr(-4) + " " + Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0);
        DropCodes(2);
        MidSet(TargetTags, TI - 6, 6, "pr    ");
        TI = TI - 6;
        return kLeave;
      }
    }
    // 29: the pending word placed before the noun after an absorbed word:
    // "in the house", "in Helsinki".
    if (GATED(ClassBelow(3) && !PendingIs("") && CodesEnd("88"), "29", SI > 3 && CodesEndWith("88") && WordClass < 3 && PendingWord != "")) {
      if (Holds(BeginsWithCapital(Sr(0)))) {
        ChosenWord = " ";
      } else {
        ChosenWord = " the ";
      }
      ApplySourceCapitalisation();
      Tr(0) = PendingWord + ChosenWord + Tr(0);
      return FinishTagged("01", "pr");
    }
  }
  // 30: a lower-case genitive before a capitalised noun with a pending word
  // is absorbed.
  GATE(slots.SourceMisses(0) || (!PendingIs("") && CodesEnd("01")))
  if (Holds(CodesEndWith("01") && PendingWord != "" && BeginsWithCapital(Sr(0))) &&
      RULE("30", tagR(-2) == "g1" && BeginsWithSmall(Tr(-2)))) {
    SetCodeR(-2, "88");
  }
  if (Below(WordClass, 3)) {
    // 31: "kouluun" + "kotoa": "from the home to school".
    if (GATED(ClassBelow(3) && TextIs(PreviousPendingWord, "to") && PendingIs("from") && CodesEnd("01"), "31", CodesEndWith("01") && PreviousPendingWord == "to" && WordClass < 3 && PendingWord == "from")) {
      ApplySourceCapitalisation();
      Tr(-2) = PendingWord + " the " + Tr(0) + JoiningBlank(Tr(-1)) + Tr(-2);
      TI = TI - 2;
      return kLeave;
    }
    // 32: "talossa ja pihassa": "in the house and garden" in one slot.
    if (CodesEndWith("0188").is_true() && Holds(CodesEndWith("0188") && WordClass < 3 && PendingWord != "")) {
      Mark = Len(PendingWord) + 1;
      ChosenWord = Left(Tr(-4), Mark);
      if (RULE("32", LCase(ChosenWord) == PendingWord + " " && InList(Tr(-2), " and or "))) {
        ApplySourceCapitalisation();
        Tr(-4) = Tr(-4) + " " + Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0);
        TI = TI - 4;
        DropCodes();
        return kLeave;
      }
    }
  }
  return kGoOn;
}
bool RulesSeventeenToThirtyTwo() { return PARLENTO_RUN_BLOCK(RulesSeventeenToThirtyTwoBody); }

PARLENTO_BLOCK_TWICE
bool RulesThirtyThreeToFortyFourBody() {
  const SlotBounds slots;
  // 33, 34: a pending "on"/"with" before "on ollut" is dropped.
  for (DroppedPendingRow& row : kDroppedPending) {
    if (core::Fire(row.site, PendingWord == row.pending && Sr(2) == "on ollut")) PendingWord = "";
  }
  // 35: an adverb in -sti before an adjective with a pending word is absorbed.
  GATE(!PendingIs("") && CodesEnd("05"))
  if (Holds(CodesEndWith("05") && PendingWord != "") && GATED(enfi::SourceSlotEnds(-2, "sti"), "35", EndsWith(Sr(-2), "sti"))) SetCodeR(-2, "88");
  // 36: "talossa" + "iso" + "ikkuna" -- a prepositional noun moves behind
  // the noun after it: "big window, in the house". A word holding a
  // character held aside (another script, a symbol) stays at its place.
  if (Holds(WordClass > 2 || G(0) > 0 || PendingWord != "")) {
    Mark = 1;
  } else {
    Mark = 0;
  }
  if (Holds(CodesEndWith("0101") && Mark > 0)) {
    LowerFirst(-4);
    if (RULE("36", TagsFrom(-4, "pr  ") && !HoldsNonWordMark(Sr(-2)))) {
      Tr(-4) = Tr(-2) + " " + Tr(-4) + ",";
      Tr(-2) = "";
      MidSet(ClassHistory, TargetIndex - 4, 4, "8888");
    }
  }
  // 37: a slot holding " of the " before a noun is absorbed.
  if (Holds(CodesEndWith("01") && Mark > 0) && RULE("37", Contains(Tr(-2), " of the "))) SetCodeR(-2, "88");
  // 38: "ei ole tehnyt" -- "do not" before a perfect: "have not".
  NegPos = WholeNegationPosition();
  if (Is(WordClass, 3) && Holds(WordClass == 3 && Tense == 2 && NegPos > 0) &&
      RULE("38", T(NegPos) == "don't" || T(NegPos) == "do not")) {
    T(NegPos) = "have not";
    MidSet(ClassHistory, NegPos, 2, "88");
  }
  // 39: "ei ollut" glossed "have been": "have not had".
  if (GATED(slots.SourceMisses(0) || slots.WordEnds(" have been"), "39", EndsWith(Tr(0), " have been") && Sr(0) == "ei ollut")) {
    Tr(0) = Replace(Tr(0), "have been", "have not had");
  }
  // 40: a trailing " of" before a verb goes: "a lot of" + "offers" keeps
  // its words. Only the " of" at the end goes; the rule as first written
  // took every " of" ("a lot of offers of" gave "a lotfers").
  GATE(ClassAbove(2))
  if (Above(WordClass, 2) && Holds(TargetIndex > 2 && WordClass > 2) && RULE("40", EndsWith(Tr(-2), " of"))) {
    Tr(-2) = Left(Tr(-2), Len(Tr(-2)) - 3);
  }
  // 41: "tehneitä" -- a participle in -neita counts as a perfect.
  if (GATED(ClassIs(3) && NumIs(Tense, 3), "41", WordClass == 3 && Tense == 3 && EndsInOneOf(TypedSourceWord, " neita neit\xE4 ", 5))) Tense = 2;
  // 42: "he" under the possessive "her": "she".
  if (GATED(slots.WordIs("he") && (slots.Misses(0) || TextIs(SubjectPossessive, "her")), "42", Tr(0) == "he" && SubjectPossessive == "her")) Tr(0) = "she";
  // 43: "do"/"does" agree with the number of the noun after them.
  if (Below(WordClass, 3) && GATED(ClassBelow(3) && (slots.Misses(0) || PendingIs("")), "43", TargetIndex > 2 && WordClass < 3 && PendingWord == "" && G(0) == 0)) {
    GATE(slots.Misses(-2) || NumIs(PluralFlag, 0))
    if (Holds(PluralFlag == 0 && LowerIs(Tr(-2), "do"))) Tr(-2) = "does";
    GATE(slots.Misses(-2) || NumAbove(PluralFlag, 0))
    if (Holds(PluralFlag > 0 && LowerIs(Tr(-2), "does"))) Tr(-2) = "do";
  }
  // 44: "palasi ... kotiin": "returned home", "kotiin" taken in.
  if (GATED(slots.SourceMisses(4) || slots.WordIs("returned"), "44", Tr(0) == "returned" && Sr(4) == "kotiin")) {
    Tr(0) = "returned home";
    Sr(4) = "";
  }
  return kGoOn;
}
bool RulesThirtyThreeToFortyFour() { return PARLENTO_RUN_BLOCK(RulesThirtyThreeToFortyFourBody); }

// 54b: the nouns of an amount of time ("tunti aikaa": an hour).
const Text kTimeAmounts = " hour hours minute minutes week weeks day days month months year years moment ";

PARLENTO_BLOCK_TWICE
bool RulesFortyFiveToSixtyBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;

  if (Below(WordClass, 3)) {
    // 45: "talossa" + "iso" + "koira": "big dog in the house" in one slot.
    GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("0105")))
    if (Holds(CodesEndWith("0105") && WordClass < 3 && G(0) == 0 && PendingWord == "") &&
        RULE("45", TagsFrom(-4, "pr  "))) {
      ApplySourceCapitalisation();
      Tr(-4) = Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0) + " " + Tr(-4);
      DropCodes(2);
      AppendCode("88");
      TI = TI - 4;
      SetTagR(0, "  ");
      return kLeave;
    }
    // 46: a genitive participle construction goes to the clause builder.
    GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("0103")))
    if (Holds(CodesEndWith("0103") && WordClass < 3 && G(0) > 0) && RULE("46", TagsFrom(-4, "g1pp"))) {
      BuildParticipleClause(WordDoneFlag);
      GATE(NumAbove(WordDoneFlag, 0))
      if (Holds(WordDoneFlag > 0)) return kLeave;
    }
    // 47: a genitive noun after a prepositional phrase: finished, tagged "g1".
    GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("01")))
    if (Holds(CodesEndWith("01") && WordClass < 3 && G(0) > 0) && RULE("47", tagR(-2) == "pr")) {
      return CapitaliseFinishTagged("01", "g1");
    }
    // 48: "(YK)" + "talossa": the pending word in front, one slot.
    GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("01"))
    if (Holds(CodesEndWith("01") && WordClass < 3 && PendingWord != "") &&
        RULE("48", Trim(Tr(-1)) == ")" && tagR(-2) == "g1")) {
      Tr(-2) = PendingWord + " the " + Tr(-2) + Tr(-1) + Tr(0);
      TI = TI - 2;
      G(0) = 0;
      SetTagR(0, "pr");
      return kLeave;
    }
    // 49: a noun before "- ": the word before it is absorbed.
    if (GATED(slots.SourceMisses(1) || (ClassBelow(3) && CodesEnd("01")), "49", CodesEndWith("01") && WordClass < 3 && Sr(1) == "- ")) SetCodeR(-2, "88");
    // 50: a capitalised word after a number: the number is absorbed.
    GATE(slots.SourceMisses(0) || (ClassBelow(3) && CodesEnd("05")))
    if (Holds(CodesEndWith("05") && WordClass < 3 && BeginsWithCapital(Sr(0))) && RULE("50", Val(Sr(-2)) > 0)) {
      SetCodeR(-2, "88");
    }
    // 51: "Suomen Pankin" -- a capitalised genitive chain in one slot.
    GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("01")))
    if (Holds(CodesEndWith("01") && WordClass < 3 && G(0) > 0) &&
        RULE("51", tagR(-2) == "g1" && BeginsWithCapital(Tr(-2)))) {
      ApplySourceCapitalisation();
      JoinBack();
      return kLeave;
    }
    // 52: a capitalised genitive after a numeral: finished, tagged "g1".
    GATE(slots.Misses(0) || slots.SourceMisses(0) || (ClassBelow(3) && CodesEnd("05")))
    if (Holds(CodesEndWith("05") && WordClass < 3 && BeginsWithCapital(Sr(0)) && G(0) > 0) &&
        RULE("52", tagR(-2) == "Nu" && Right(Sr(-2), 1) != "n")) {
      return CapitaliseFinishTagged("01", "g1");
    }
    // 53: "from" after a numeral and a genitive: "of".
    GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("0501"))
    if (Holds(CodesEndWith("0501") && WordClass < 3 && PendingWord != "") &&
        RULE("53", TagsFrom(-4, "Nug1") && PendingWord == "from")) {
      PendingWord = "of";
    }
    // 54w: a noun in the partitive before "vastaan" is what the thing is
    //      done against, no part of the noun before it: "pelannut shakkia
    //      tietokonetta vastaan" -- "played chess against the computer" (was
    //      "against the chess computer").
    const auto against_after_partitives = [&] {
      return (tagR(-2) == "  ").is_true() && LCaseIs(Sr(2), "vastaan").is_true() && (Sr(1) == " ").is_true() &&
             (EndsWith(Sr(-2), "a") || EndsWith(Sr(-2), "\xE4")).is_true() &&
             (EndsWith(Sr(0), "a") || EndsWith(Sr(0), "\xE4")).is_true() && RULE("54w", Tri(true));
    };
    // 54: "kivi talo" -- two untagged nouns become one slot.
    GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("01")))
    if (Holds(CodesEndWith("01") && WordClass < 3 && PendingWord == "" && G(0) == 0) && !against_after_partitives() && RULE("54", tagR(-2) == "  ")) {
      ApplySourceCapitalisation();
      // 54b: "aikaa" after an amount of time is that amount: "Meill\xE4 on
      //      tunti aikaa." gives "We have an hour" (was "hour time": 54a took
      //      the noun's "an" for an adjective's).
      if (RULE("54b", Tr(0) == "time" && LCaseIs(Sr(0), "aikaa") &&
                          InList(Mid(Tr(-2), InStrRev(Tr(-2), " ") + 1), kTimeAmounts))) {
        TI = TI - 2;
        return kLeave;
      }
      // 54a: a mass noun takes no "a" its adjective was given: "Meill\xE4 oli
      //      kaunis s\xE4\xE4." gives "We had beautiful weather" (was "a beautiful
      //      weather").
      if (RULE("54a", PluralFlag == 0 && IsMassNoun(Tr(0)) && (BeginsWith(Tr(-2), "a ") || BeginsWith(Tr(-2), "an ")))) {
        Tr(-2) = Mid(Tr(-2), InStr(Tr(-2), " ") + 1);
      }
      JoinBack();
      return kLeave;
    }
    // 55: a trailing " people" of the noun before goes (not after "ihm...").
    GATE(ClassBelow(3) && CodesEnd("01"))
    if (Holds(CodesEndWith("01") && WordClass < 3) &&
        RULE("55", Left(Sr(-2), 3) != "ihm" && EndsWith(Tr(-2), " people"))) {
      Tr(-2) = Replace(Tr(-2), " people", "");
    }
  }
  if (Is(WordClass, 3)) {
    // 56: "pitää tehdä" -- "consider"/"hold" before a base-form verb:
    // "should"; a base-form verb after a modal is finished.
    if (GATED(slots.SourceMisses(0) || ClassIs(3), "56", TI > 2 && WordClass == 3 && LookedUpForm == Sr(0))) {
      if (Holds(InList(Tr(-2), " consider hold holds "))) Tr(-2) = "should";
      if (Holds(Tr(-2) == "to hold")) Tr(-2) = "should";
      if (Holds(LCaseIn(Tr(-2), " could would should can must will cannot "))) return AppendAndLeave("03");
    }
  }
  if (Is(WordClass, 5) && CodesEndWith("05").is_true()) {
    // 57: "hyvin iso": "really big".
    if (GATED(ClassIs(5) && CodesEnd("05"), "57", CodesEndWith("05") && WordClass == 5)) {
      if (Holds(LowerIs(Tr(-2), "well"))) Tr(-2) = "really";
      if (Holds(LowerIs(Sr(-2), "hyvin"))) Tr(-2) = "really";
    }
    // 58: "liian iso" with a pending word: the degree adverb joins the
    // adjective; the merged slot gets its code when the word is finished.
    GATE(ClassIs(5) && !PendingIs("") && CodesEnd("05"))
    if (Holds(CodesEndWith("05") && WordClass == 5 && PendingWord != "") &&
        RULE("58", InList(Sr(-2), " liian eri paljon hyvin "))) {
      JoinBack();
      DropCodes();
    }
  }
  // 59: "do" with a waiting verb: finished, absorbed.
  if (GATED(slots.Misses(0) || (TextIsNot(DeferredVerb, "") && (slots.WordHolds(" ") || slots.WordIn({"do", "does", "did"}))), "59", InList(Tr(0), " do does did ") && DeferredVerb != "")) return AppendAndLeave("88");
  // 60: a waiting verb goes after the noun before a verb or adjective.
  if (Above(WordClass, 2) && GATED(ClassAbove(2) && TextIsNot(DeferredVerb, "") && CodesEnd("01"), "60", CodesEndWith("01") && DeferredVerb != "" && WordClass > 2)) {
    Tr(-2) = Tr(-2) + " " + DeferredVerb;
    DeferredVerb = "";
    DeferredWord = "";
  }
  return kGoOn;
}
bool RulesFortyFiveToSixty() { return PARLENTO_RUN_BLOCK(RulesFortyFiveToSixtyBody); }

}  // namespace

bool VerbFormsPossessionJoins() {
  return RulesOneToSixteen() || RulesSeventeenToThirtyTwo() || RulesThirtyThreeToFortyFour() ||
         RulesFortyFiveToSixty();
}

}  // namespace parlento::stage08
