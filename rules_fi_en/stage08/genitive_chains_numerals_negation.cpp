// Eighth stage, third block: "to" before a bare verb, genitive phrases
// ("Matin talo" after a verb: "the house of the Matti"), numerals tagged
// and joined, agreement of "has" and "be", a noun fronted before an "is"
// phrase, the adessive's "has"/"have", the negation moved into modals and
// verbs ("ei voi": "can not", "ei tule": "does not come"), participles, and
// coordinated genitive chains in one slot.
#include "rules_fi_en/stage08/stage08.h"

#include "engine/procedures.h"

#define PARLENTO_RULE_GROUP "fi-en.stage08.genitives"

namespace parlento::stage08 {
namespace {

// The word whose code is the first "78" of the codes is the negation.
void ClearNegationAt(const Num& at) {
  T(at) = "";
  MidSet(ClassHistory, at, 2, "88");
}

PARLENTO_BLOCK_TWICE
bool RulesOneToSixteenBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;

  if (Is(WordClass, 3)) {
    // 1: a bare verb with "to" pending: "to go".
    if (GATED(ClassIs(3) && NumIs(Tense, 0) && PendingIs("to"), "1", HistoryLacksNegation() && WordClass == 3 && PendingWord == "to" && Tense == 0)) {
      AppendCode("03");
      Tr(0) = "to " + Tr(0);
      return kLeave;
    }
    // 2: a base-form verb after a genitive: "to go". (The genitive flag
    // before the word is read only when there is a word before it, so a
    // verb opening the sentence is not made an infinitive.)
    GATE(ClassIs(3) && NumIs(Tense, 0) && PendingIs(""))
    if (Holds(WordClass == 3 && Tense == 0 && PendingWord == "" && TypedUninflected()) && TI.value() > 2 &&
        RULE("2", G(-2) > 0)) {
      Tr(0) = "to " + Tr(0);
      return AppendAndLeave("03");
    }
  }
  if (Below(WordClass, 3)) {
    // 3: a genitive after an absorbed word: finished, tagged "g1".
    if (GATED(slots.Misses(0) || (ClassBelow(3) && CodesEnd("88")), "3", CodesEndWith("88") && WordClass < 3 && G(0) > 0)) return CapitaliseFinishTagged("01", "g1");
  }
  // 4: the subject's own possessive pending after a possessive: a ready phrase.
  if (GATED(CodesEnd("98"), "4", CodesEndWith("98") && PendingWord == SubjectPossessive)) WordClass = 8;
  if (Below(WordClass, 3)) {
    // 5: a noun after punctuation, when the word before had a pending word:
    // that word is absorbed.
    GATE(ClassBelow(3) && PendingIs("") && TextIsNot(PreviousPendingWord, "") && CodesEnd("01"))
    if (Holds(CodesEndWith("01") && WordClass < 3 && PendingWord == "" && PreviousPendingWord != "") &&
        RULE("5", Tr(-1) != " ")) {
      SetCodeR(-2, "88");
    }
  }
  // 6: "Matin uusi" -- a genitive before a genitive adjective: "Matti's new".
  GATE(ClassIs(5) && (slots.Misses(0) || CodesEnd("01")))
  if (Is(WordClass, 5) && Holds(CodesEndWith("01") && WordClass == 5 && G(0) > 0) && RULE("6", G(-2) > 0)) {
    Tr(-2) = Tr(-2) + "'s" + JoiningBlank(Tr(-1)) + Tr(0);
    TI = TI - 2;
    SetCodeR(0, "05");
    return kLeave;
  }
  GATE(ClassBelow(3) && (slots.Misses(0) || (PendingIs("") && CodesEnd("01"))))
  if (Below(WordClass, 3) && Holds(CodesEndWith("01") && WordClass < 3 && G(0) == 0 && PendingWord == "")) {
    // 7: a noun after a slot ending in " of": finished.
    if (RULE("7", EndsWith(Tr(-2), " of"))) return CapitaliseAndFinish("01");
    // 8: "näki Matin talon" -- genitive and head noun: "saw the house of the
    // Matti".
    if (RULE("8", tagR(-2) == "g1" && Right(Tr(-2), 3) != " of")) {
      if (Holds(CodesEndWith("0301") || CodesEndWith("9501"))) {
        ChosenWord = "the ";
      } else {
        ChosenWord = "";
      }
      if (Holds(TI > 4 && ChosenWord == "") && Holds(InList(Tr(-4), " am is are was were be been "))) {
        ChosenWord = "the ";
      }
      return FrontHeadBeforeGenitive(ChosenWord);
    }
  }
  if (Below(WordClass, 3)) {
    // 9: a participle construction "pr pp g1" goes to the clause builder.
    GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("010301")))
    if (Holds(CodesEndWith("010301") && WordClass < 3 && G(0) == 0) && RULE("9", TagsFrom(-6, "prppg1"))) {
      BuildParticipleClause(WordDoneFlag);
      GATE(NumAbove(WordDoneFlag, 0))
      if (Holds(WordDoneFlag > 0)) return kLeave;
    }
    // 10: a genitive after a noun and a verb: finished, tagged "g1".
    if (GATED(slots.Misses(0) || (ClassBelow(3) && CodesEnd("0103")), "10", CodesEndWith("0103") && WordClass < 3 && G(0) > 0)) return CapitaliseFinishTagged("01", "g1");
  }
  // 11: a possessive pending after a possessive is dropped.
  //     (A pronoun in another case before is no owner: "Voitko lainata
  //     minulle autoasi?" keeps "your car", was "a car".)
  GATE(!PendingIs("") && CodesEnd("98"))
  if (Holds(CodesEndWith("98") && PendingWord != "") &&
      RULE("11", IsPossessive(PendingWord) &&
                     Tri(!LCaseIn(Sr(-2), " minulle sinulle h\xE4nelle meille teille heille minut sinut h\xE4net meid\xE4t "
                                          "teid\xE4t heid\xE4t minua sinua h\xE4nt\xE4 meit\xE4 teit\xE4 heit\xE4 ")
                              .is_true()))) {
    PendingWord = "";
  }
  // 12: " he " under the possessive "her": " she ".
  if (GATED(slots.Misses(0) || TextIs(SubjectPossessive, "her"), "12", Contains(Tr(0), " he ") && SubjectPossessive == "her")) Tr(0) = Replace(Tr(0), " he ", " she ");
  // 13: "pohjois- ja" -- "north" before "- " is a noun.
  if (GATED(slots.Misses(0) || slots.SourceMisses(1) || (slots.WordHolds(" ") || slots.WordIn({"north", "south", "east", "west"})), "13", InList(Tr(0), " north south east west ") && Sr(1) == "- ")) WordClass = 1;
  // 14: "towards" after a noun, without "to" before: finished, absorbed.
  // Not for "kohden": "tunti kohden" is "per hour", which the chain end
  // builds (finished here it stayed "hour towards").
  if (GATED(slots.Misses(0) || (TextIsNot(PreviousPendingWord, "to") && TextIsNot(TypedSourceWord, "kohden") && CodesEnd("01") && slots.WordIs("towards")), "14", CodesEndWith("01") && Tr(0) == "towards" && PreviousPendingWord != "to" &&
                     TypedSourceWord != "kohden")) {
    return AppendAndLeave("88");
  }
  if (Is(WordClass, 3)) {
    // 15, 16: "valvontaa" read as a verb after a genitive or an adjective:
    // "supervision".
    GATE(slots.SourceMisses(0) || (ClassIs(3) && CodesEnd("01")))
    if (Holds(CodesEndWith("01") && Sr(0) == "valvontaa" && WordClass == 3) && RULE("15", G(-2) > 0)) {
      Tr(0) = "supervision";
      WordClass = 2;
    }
    if (GATED(slots.SourceMisses(0) || (ClassIs(3) && CodesEnd("05")), "16", CodesEndWith("05") && Sr(0) == "valvontaa" && WordClass == 3)) {
      Tr(0) = "supervision";
      WordClass = 2;
    }
  }
  return kGoOn;
}
bool RulesOneToSixteen() { return PARLENTO_RUN_BLOCK(RulesOneToSixteenBody); }

PARLENTO_BLOCK_TWICE
bool RulesSeventeenToThirtyFiveBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // 17: a word ending in a digit: a numeral, tagged "Nu".
  if (GATED(slots.Misses(0) || (TextIs(DeferredVerb, "") && PendingIs("")), "17", DeferredVerb == "" && EndsInDigit(Tr(0)) && PendingWord == "" && G(0) == 0)) {
    return FinishTagged("05", "Nu");
  }
  if (Below(WordClass, 3)) {
    // 18: a partitive singular not after a numeral is singular again.
    GATE(ClassBelow(3) && NumAbove(PluralFlag, 0))
    if (Holds(TI > 2 && WordClass < 3 && PluralFlag > 0)) {
      if (RULE("18", tagR(-2) != "Nu" && IsFormOf(Sr(0), LookedUpForm, "a"))) PluralFlag = 0;
      if (RULE("18", tagR(-2) != "Nu" && IsFormOf(Sr(0), LookedUpForm, "\xE4"))) PluralFlag = 0;
    }
    // 19: a noun and "ja" while a verb waits: "house and", "ja" passed over.
    if (GATED(slots.SourceMisses(2) || (ClassBelow(3) && PendingIs("") && TextIsNot(DeferredVerb, "")), "19", WordClass < 3 && PendingWord == "" && DeferredVerb != "" && InList(Sr(2), " ja "))) {
      ApplySourceCapitalisation();
      Tr(0) = Tr(0) + " and";
      SI = SI + 2;
      AppendCode("01");
      if (Holds(G(0) > 0)) SetTagR(0, "g1");
      return kLeave;
    }
  }
  // 20: "5 prosentin": "5 per cent" in the number's slot, a genitive.
  GATE(slots.Misses(0) || slots.WordIs("per cent"))
  if (Holds(TI > 2 && Tr(0) == "per cent" && G(0) > 0) && RULE("20", Val(Tr(-2)) > 0)) {
    Tr(-2) = Tr(-2) + " per cent";
    TI = TI - 2;
    SetCodeR(0, "01");
    SetTagR(0, "g1");
    G(0) = 1;
    return kLeave;
  }
  // 21: a lower-case genitive after a capitalised genitive: finished, "g1".
  GATE(ClassBelow(3) && (slots.Misses(0) || CodesEnd("01")))
  if (Below(WordClass, 3) &&
      Holds(TI > 3 && CodesEndWith("01") && WordClass < 3 && G(0) > 0 && Left(Tr(0), 1) == LCase(Left(Tr(0), 1))) &&
      RULE("21", G(-2) > 0 && Left(Tr(-2), 1) == UCase(Left(Tr(-2), 1)))) {
    return CapitaliseFinishTagged("01", "g1");
  }
  // 22: "has " after a plural subject: "have ".
  if (GATED(slots.Misses(0) || (NumAbove(PluralSubject, 0) && CodesEnd("01") && slots.WordBegins("has ")), "22", CodesEndWith("01") && PluralSubject > 0 && BeginsWith(Tr(0), "has "))) {
    Tr(0) = Replace(Tr(0), "has ", "have ");
  }
  // 23: "ihmiset olivat" -- "be " in the past after "people": "were ".
  GATE(ClassIs(3) && (slots.Misses(0) || (NumIs(Tense, 1) && PendingIs("") && CodesEnd("01") && slots.WordBegins("be "))))
  if (Is(WordClass, 3) &&
      Holds(HistoryLacksNegation() && CodesEndWith("01") && WordClass == 3 && Tense == 1 && PendingWord == "" &&
            BeginsWith(Tr(0), "be ")) &&
      RULE("23", EndsWith(Tr(-2), "people"))) {
    Tr(0) = Replace(Tr(0), "be ", "were ");
    return FinishTagged("03", "pt");
  }
  // 24: an untagged adjective joins the noun after it; the merged slot goes
  // on as the current word.
  GATE(ClassBelow(3) && (slots.Misses(0) || (PendingIs("") && TextIs(DeferredVerb, "") && CodesEnd("05"))))
  if (Below(WordClass, 3) &&
      Holds(CodesEndWith("05") && WordClass < 3 && PendingWord == "" && G(0) == 0 && DeferredVerb == "") &&
      RULE("24", tagR(-2) == "  ")) {
    JoinBack();
    DropCodes();
  }
  // 25: a number with another preposition than the one before: "pr".
  if (Holds(CodesEndWith("05") && Val(Tr(0)) > 0 && PendingWord != "" && PendingWord != PreviousPendingWord &&
            PreviousPendingWord != "") &&
      RULE("25", tagR(-2) == "Nu")) {
    SetTagR(-2, "pr");
  }
  // 26: "sen tehdä" -- "its" and a verb: "to do it".
  GATE(ClassIs(3) && CodesEnd("98"))
  if (Is(WordClass, 3) && Holds(CodesEndWith("98") && WordClass == 3 && TypedUninflected()) &&
      GATED(enfi::SlotIs(-2, "its"), "26", Tr(-2) == "its")) {
    Tr(-2) = "to " + Tr(0) + " it";
    TI = TI - 2;
    SetCodeR(0, "88");
    return kLeave;
  }
  if (Below(WordClass, 3)) {
    // 27: a noun after a genitive before "ja": finished.
    GATE(slots.Misses(0) || slots.SourceMisses(2) || (ClassBelow(3) && PendingIs("") && CodesEnd("01")))
    if (Holds(CodesEndWith("01") && WordClass < 3 && G(0) == 0 && Sr(2) == "ja" && PendingWord == "") &&
        RULE("27", tagR(-2) == "g1")) {
      return CapitaliseAndFinish("01");
    }
  }
  // 28: "nimesi" after an untagged noun: the verb "name", past.
  GATE(slots.Misses(0) || (CodesEnd("01") && slots.WordIs("your name")))
  if (Holds(CodesEndWith("01") && Tr(0) == "your name") && RULE("28", tagR(-2) == "  ")) {
    Tr(0) = "name";
    Tense = 1;
    WordClass = 3;
  }
  // 29: "difference" after a lower-case word: finished as a noun.
  GATE(slots.Misses(0) || (CodesEnd("01") && slots.WordIs("difference")))
  if (Holds(CodesEndWith("01") && Tr(0) == "difference") && RULE("29", Left(Sr(-2), 1) == LCase(Left(Sr(-2), 1)))) {
    return AppendAndLeave("01");
  }
  // 30: a genitive after a genitive slot ending in " and" joins it.
  GATE(ClassBelow(3) && (slots.Misses(0) || CodesEnd("01")))
  if (Below(WordClass, 3) && Holds(CodesEndWith("01") && WordClass < 3 && G(0) > 0) &&
      RULE("30", tagR(-2) == "g1" && EndsWith(Tr(-2), " and"))) {
    ApplySourceCapitalisation();
    JoinBack();
    return kLeave;
  }
  if (CodesEndWith("88").is_true()) {
    // 31: a slot holding " of " before a plain verb counts as a noun.
    GATE(ClassIs(3) && NumIs(Tense, 0) && NumBelow(PreviousWordClass, 3) && PendingIs(""))
    if (Holds(WordClass == 3 && Tense == 0 && PendingWord == "" && PreviousWordClass < 3) &&
        RULE("31", Contains(Tr(-2), " of "))) {
      SetCodeR(-2, "01");
    }
    // 32: a waiting verb goes after an absorbed slot other than "do".
    GATE(TextIsNot(DeferredVerb, ""))
    if (Holds(DeferredVerb != "") && RULE("32", !LCaseIn(Tr(-2), " do did does "))) {
      Tr(-2) = Tr(-2) + " " + DeferredVerb;
      DeferredVerb = "";
      DeferredWord = "";
    }
  }
  // 33: "sytytti tuleen": "set fire to", "tuleen" taken in.
  if (GATED(slots.SourceMisses(4) || slots.WordIs("set fire to"), "33", Tr(0) == "set fire to" && Sr(4) == "tuleen")) Sr(4) = "";
  // 34: two nouns with pending words of different cases: the first is absorbed.
  if (Below(WordClass, 3) &&
      GATED(ClassBelow(3) && TextIsNot(PreviousPendingWord, "") && !PendingIs("") && CodesEnd("01"), "34", CodesEndWith("01") && PreviousPendingWord != "" && WordClass < 3 && PendingWord != "")) {
    ChosenWord = Right(Sr(-2), 3);
    SourceTail = Right(Sr(0), 3);
    if (Holds(Left(ChosenWord, 2) != Left(SourceTail, 2))) SetCodeR(-2, "88");
  }
  // 35: "to" + an illative: the pending "for" is "to".
  GATE(ClassBelow(3) && PendingIs("for") && TextIs(PreviousPendingWord, "to") && CodesEnd("01"))
  if (Below(WordClass, 3) &&
      Holds(CodesEndWith("01") && WordClass < 3 && PendingWord == "for" && PreviousPendingWord == "to") &&
      RULE("35", EndsInOneOf(Sr(0), " aan een iin oon uun ", 3))) {
    PendingWord = "to";
  }
  return kGoOn;
}
bool RulesSeventeenToThirtyFive() { return PARLENTO_RUN_BLOCK(RulesSeventeenToThirtyFiveBody); }

PARLENTO_BLOCK_TWICE
bool RulesThirtySixToFortyThreeBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // 36: "he" + a verb with a pending word: the pending word in front.
  if (Is(WordClass, 3) &&
      GATED(ClassIs(3) && NumIs(Tense, 0) && !PendingIs("") && !PendingIs("to") && CodesEnd("29"), "36", CodesEndWith("29") && WordClass == 3 && PendingWord != "" && PendingWord != "to" && Tense == 0)) {
    // 36a: an auxiliary waits after the subject, no question made ("Me
    //      tulemme huomenna." We will come tomorrow).
    if (RULE("36a", InList(PendingWord, " will would can could must should "))) {
      Tr(-2) = Tr(-2) + " " + PendingWord + " " + Tr(0);
    } else {
      Tr(-2) = PendingWord + " " + Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0);
    }
    TI = TI - 2;
    SetCodeR(0, "88");
    return kLeave;
  }
  if (Below(WordClass, 3)) {
    // 37: "on rakennettu talo" -- the noun goes in front of the "is ..." phrase.
    GATE(slots.Misses(0) || (ClassBelow(3) && NumIs(PreviousTense, 2) && PendingIs("") && CodesEnd("8803")))
    if (Holds(CodesEndWith("8803") && WordClass < 3 && PendingWord == "" && G(0) == 0 && PreviousTense == 2) &&
        RULE("37", Contains(Tr(-2), " "))) {
      FrontSubjectBeforeCopula(WordDoneFlag);
      GATE(NumAbove(WordDoneFlag, 0))
      if (Holds(WordDoneFlag > 0)) return kLeave;
    }
    // 38: "to" pending after "to be ...": "to the house".
    GATE(ClassBelow(3) && PendingIs("to"))
    if (Holds(TI > 2 && WordClass < 3 && PendingWord == "to") &&
        RULE("38", BeginsWith(Tr(-2), "to be ") || BeginsWith(Tr(-2), "to have "))) {
      ApplySourceCapitalisation();
      Tr(0) = PendingWord + " the " + Tr(0);
      return FinishTagged("01", "pr");
    }
  }
  if (CodesEndWith("05").is_true()) {
    // 39: an untagged number before the word is tagged "Nu".
    if (RULE("39", Val(Tr(-2)) > 0 && tagR(-2) == "  ")) SetTagR(-2, "Nu");
    // 40: a numeral and a noun with a pending word in one slot.
    GATE(ClassBelow(3) && !PendingIs(""))
    if (Holds(PendingWord != "" && WordClass < 3) && RULE("40", tagR(-2) == "Nu")) {
      JoinBack();
      DropCodes();
      SetTagR(0, "  ");
    }
    // 41: a noun after a numeral is plural.
    GATE(slots.Misses(0) || (ClassIs(1) && PendingIs("") && CodesEnd("05")))
    if (Holds(CodesEndWith("05") && WordClass == 1 && PendingWord == "" && G(0) == 0) && RULE("41", tagR(-2) == "Nu")) {
      PluralFlag = 1;
    }
  }
  // 42: "olla" after an absorbed word: "to be", finished.
  if (GATED(slots.Misses(0) || slots.SourceMisses(0) || (CodesEnd("88") && slots.WordIs("be")), "42", CodesEndWith("88") && Tr(0) == "be" && Sr(0) == "olla")) {
    Tr(0) = "to be";
    return AppendAndLeave("88");
  }
  // 43: "talolla on" -- "house has", "on" passed over.
  if (Below(WordClass, 3) &&
      GATED(slots.SourceMisses(0) || slots.SourceMisses(2) || (ClassBelow(3) && PendingIs("on")), "43", WordClass < 3 && PendingWord == "on" && EndsInOneOf(Sr(0), " lla ll\xE4 ", 3) && Sr(2) == "on")) {
    PendingWord = "";
    if (Holds(PluralFlag > 0)) {
      ChosenWord = "have";
    } else {
      ChosenWord = "has";
    }
    ApplySourceCapitalisation();
    Tr(0) = Tr(0) + " " + ChosenWord;
    SI = SI + 2;
    return AppendAndLeave("88");
  }
  return kGoOn;
}
bool RulesThirtySixToFortyThree() { return PARLENTO_RUN_BLOCK(RulesThirtySixToFortyThreeBody); }

PARLENTO_BLOCK_TWICE
bool RulesFortyFourToFiftyOneBody() {
  const SlotBounds slots;
  // 44: "ei voi" -- "not" in the negation's slot goes after the modal:
  // "can not".
  Pos = WholeNegationPosition();
  if (Holds(Pos > 0 && InList(Tr(0), " can could would should must ")) && RULE("44", T(Pos) == "not")) {
    T(Pos) = "";
    Tr(0) = Tr(0) + " not";
    MidSet(ClassHistory, Pos, 2, "88");
    WordClass = 8;
  }
  // 45: "ei tule" -- the negation goes before the verb: "does not come".
  if (Is(WordClass, 3) && GATED(PendingIs(""), "45", Pos > 0 && WordClass == 3 && PendingWord == "" && Tense == 0)) {
    if (Holds(PluralSubject == 0)) {
      ChosenWord = "does not";
    } else {
      ChosenWord = "do not";
    }
    Tr(0) = ChosenWord + " " + Tr(0);
    ClearNegationAt(Pos);
    return AppendAndLeave("88");
  }
  // 46: a base-form verb after a modal: finished as it stands.
  GATE(slots.SourceMisses(0) || (ClassIs(3) && TextIs(DeferredWord, "")))
  if (Is(WordClass, 3) && Holds(TargetIndex > 2 && WordClass == 3 && LookedUpForm == Sr(0) && DeferredWord == "") &&
      RULE("46", IsModal(Tr(-2)))) {
    return AppendAndLeave("03");
  }
  // 47: "ei ollut" with "was" pending: "was not". The negation's slot is
  // emptied and, since the "not" now stands in the pending word, coded
  // absorbed (as written the code "78" stayed behind an empty slot).
  Pos = WholeNegationPosition();
  if (RULE("47", Pos > 0 && PendingWord != "" && InList(PendingWord, " is are am was were "))) {
    ClearNegationAt(Pos);
    PendingWord = PendingWord + " not";
  }
  if (Is(WordClass, 3)) {
    // 48: "voi hyvin tulla" -- a plain verb after a slot ending in a modal.
    GATE(ClassIs(3) && NumIs(Tense, 0) && PendingIs(""))
    if (Holds(TargetIndex > 2 && WordClass == 3 && Tense == 0 && PendingWord == "")) {
      Pos = InText(Tr(-2), " ");
      if (Holds(Pos > 0)) {
        ChosenWord = Right(Tr(-2), Len(Tr(-2)) - Pos);
        if (RULE("48", InList(ChosenWord, " can could would should must "))) return AppendAndLeave("03");
      }
    }
    // 49: a participle with a genitive mark, no negation: an adjective.
    if (GATED(slots.Misses(0) || (ClassIs(3) && NumIs(Tense, 3)), "49", HistoryLacksNegation() && WordClass == 3 && Tense == 3 && G(0) == 1)) {
      MakePastForm();
      WordClass = 5;
      return FinishTagged("05", "g1");
    }
  }
  // 50: "ei" + "can go": "cannot go".
  if (RULE("50", HistoryHasNegation() && BeginsWith(Tr(0), "can "))) {
    Pos = WholeNegationPosition();
    Tr(0) = Replace(Tr(0), "can ", "cannot ");
    ClearNegationAt(Pos);
  }
  // 51: a participle after an adjective, no negation: finished.
  if (Is(WordClass, 3) && GATED(ClassIs(3) && (slots.Misses(0) || (NumIs(Tense, 3) && PendingIs("") && CodesEnd("05"))), "51", CodesEndWith("05") && WordClass == 3 && Tense == 3 && G(0) == 0 &&
                                         PendingWord == "" && HistoryLacksNegation())) {
    MakePastForm();
    return AppendAndLeave("03");
  }
  return kGoOn;
}
bool RulesFortyFourToFiftyOne() { return PARLENTO_RUN_BLOCK(RulesFortyFourToFiftyOneBody); }

PARLENTO_BLOCK_TWICE
bool RulesFiftyTwoToFiftyEightBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;

  if (Below(WordClass, 3)) {
    // 52: a noun before a postposition: finished.
    GATE(slots.Misses(0) || slots.SourceMisses(2) || (ClassBelow(3) && PendingIs("") && CodesEnd("01")))
    if (Holds(CodesEndWith("01") && WordClass < 3 && G(0) == 0 && PendingWord == "" && Sr(2) != "") &&
        RULE("52", tagR(-2) == "  " && InSharedList(postpositions_list, Sr(2), PostpositionList))) {
      return CapitaliseAndFinish("01");
    }
    // 53: "Matin ja Liisan uusi talo": the coordinated genitives and the
    // phrase in one slot, which keeps its code "01".
    GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("018805")))
    if (Holds(CodesEndWith("018805") && WordClass < 3 && G(0) > 0) &&
        RULE("53", InList(Tr(-4), " and or ") && G(-6) > 0)) {
      ApplySourceCapitalisation();
      Tr(-6) = Tr(-6) + " " + Tr(-4) + " " + Tr(-2) + Tr(-1) + Tr(0);
      TI = TI - 6;
      DropCodes(2);
      return kLeave;
    }
  }
  if (Is(WordClass, 3) &&
      GATED(slots.Misses(0) || (ClassIs(3) && NumIs(Tense, 2) && PendingIs("") && CodesEnd("05") && slots.WordBegins("become ")), "54", CodesEndWith("05") && WordClass == 3 && Tense == 2 && PendingWord == "" && G(0) == 0 &&
                     BeginsWith(Tr(0), "become "))) {
    // 54: "on nopeasti tullut" -- the first auxiliary takes the perfect,
    // and "become" goes before the adverb. (Without an auxiliary in the
    // codes there is no slot to rewrite: slot 0 is left alone.)
    Pos = InText(ClassHistory, "95");
    GATE(NumAbove(WordHandled, 0))
    if (Holds(WordHandled > 0) && Pos.value() > 0) {
      if (Holds(T(Pos) == "is")) T(Pos) = "has";
      if (Holds(T(Pos) == "are")) T(Pos) = "have";
      if (Holds(InList(T(Pos), " was were "))) T(Pos) = "had";
    }
    // The rest of the phrase keeps its slot and takes the verb's code, so
    // the codes stay in step with the slots.
    if (Holds(EndsWith(Sr(-2), "sti"))) {
      Tr(-2) = "become " + Tr(-2);
      Tr(0) = Replace(Tr(0), "become ", "");
      return AppendAndLeave("03");
    }
  }
  // 55: "on nopeasti juokseva" -- the adverb in -sti goes into the "is ...ing"
  // phrase: "is quickly running".
  if (Is(WordClass, 5) && GATED(ClassIs(5) && (slots.Misses(0) || slots.SourceMisses(0) || (NumIs(PreviousWordClass, 3) && CodesEnd("88") && slots.WordEnds("ly"))), "55", WordClass == 5 && EndsWith(Sr(0), "sti") && CodesEndWith("88") &&
                                         EndsWith(Tr(0), "ly") && PreviousWordClass == 3)) {
    ChosenWord = "";
    if (Holds(BeginsWith(Tr(-2), "is "))) ChosenWord = "is ";
    if (Holds(BeginsWith(Tr(-2), "are "))) ChosenWord = "are ";
    if (Holds(ChosenWord != "" && EndsWith(Tr(-2), "ing"))) {
      Tr(-2) = Replace(Tr(-2), ChosenWord, ChosenWord + Tr(0) + " ");
      TI = TI - 2;
      return kLeave;
    }
  }
  // 56: a genitive adjective after a noun: finished, tagged "g1".
  if (Is(WordClass, 5) && GATED(ClassIs(5) && (slots.Misses(0) || CodesEnd("01")), "56", CodesEndWith("01") && WordClass == 5 && G(0) > 0)) return FinishTagged("05", "g1");
  // 57: an adjective after a complete word's noun, both with pending words:
  // the noun counts as an adjective.
  if (GATED(NumIs(PriorSavedWordClass, 9) && ClassIs(5) && TextIsNot(PreviousPendingWord, "") && !PendingIs("") && CodesEnd("01"), "57", CodesEndWith("01") && PriorSavedWordClass == 9 && PreviousPendingWord != "" && WordClass == 5 &&
                     PendingWord != "")) {
    SetCodeR(-2, "05");
  }
  // 58: "talossa" + "ikkuna" (uninflected): "window in the house".
  if (Below(WordClass, 3) && GATED(slots.SourceMisses(0) || (ClassBelow(3) && TextIsNot(PreviousPendingWord, "") && PendingIs("") && CodesEnd("01")), "58", CodesEndWith("01") && WordClass < 3 && LookedUpForm == Sr(0) &&
                                            PreviousPendingWord != "" && PendingWord == "")) {
    LowerFirst(-2);
    Tr(-2) = Tr(0) + JoiningBlank(Tr(-1)) + Tr(-2);
    TI = TI - 2;
    SetCodeR(0, "88");
    SetTagR(0, "  ");
    return kLeave;
  }
  return kGoOn;
}
bool RulesFiftyTwoToFiftyEight() { return PARLENTO_RUN_BLOCK(RulesFiftyTwoToFiftyEightBody); }

}  // namespace

bool GenitiveChainsNumeralsNegation() {
  return RulesOneToSixteen() || RulesSeventeenToThirtyFive() || RulesThirtySixToFortyThree() ||
         RulesFortyFourToFiftyOne() || RulesFiftyTwoToFiftyEight();
}

}  // namespace parlento::stage08
