// Fifth stage, twelfth block: a number joined to "about", "more than" or
// "at least", two "to be" phrases, a number word absorbed before an
// adjective, "toukokuusta 5 lähtien" as "since may 5", coordinated nouns
// in one slot, "Alan" as "trade", "pitää" and "mahdollisuus" before a
// verb, negated participles, a future passive, and sentences that open
// with a noun and an adjective.
#include "rules_fi_en/stage05/stage05.h"

#include "engine/procedures.h"

#define PARLENTO_RULE_GROUP "fi-en.stage05.number-phrases"

namespace parlento::stage05 {
namespace {

// 3a, 3b: a word before an adjective with a pending word, absorbed when
// its source word is its own dictionary form.
struct AbsorbedCountRow {
  core::RuleSite site;
  const Text* list;     // the list, when it is a shared one
  const char* literal;  // otherwise
};
AbsorbedCountRow kAbsorbedCounts[] = {
    {RULE_ROW("3a"), &NumberWords, nullptr},
    {RULE_ROW("3b"), nullptr, " quarter half third "},
};

// 12a, 12b: "is not" and "are not" before a past participle.
struct NegatedPassiveRow {
  core::RuleSite site;
  const char* auxiliary;
  const char* perfect;
};
NegatedPassiveRow kNegatedPassives[] = {
    {RULE_ROW("12a"), "is not", "has not been"},
    {RULE_ROW("12b"), "are not", "have not been"},
};

PARLENTO_BLOCK_TWICE
bool RulesOneToSixBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // 1: a number after "about", "more than" or "at least".
  if (Holds((Val(Tr(0)) > 0 && TI > 2) || (InSharedList(number_words_list, Tr(0), NumberWords) && TI > 2))) {
    // 1a: "noin 20": "about 20", a numeral.
    if (RULE("1a", IsQuantityWord(Tr(-2)))) {
      MergeIntoPrevious();
      SetCodeR(0, "05");
      SetTagR(0, "Nu");
      G(0) = G(2);
      if (PendingWord != "") Tr(0) = PendingWord + " " + Tr(0);
      return kLeave;
    }
    // 1b: "yli 20": "more than 20", still the current word.
    if (RULE("1b", InStarList(LCase(Tr(-2)), "*more than*at least*"))) {
      MergeIntoPrevious();
      DropCodes();
      G(0) = G(2);
    }
  }
  // 2: "to be big" then "to be a house": one phrase.
  GATE(slots.Misses(0) || slots.WordBegins("to be "))
  if (Holds(TI > 2 && BeginsWith(Tr(0), "to be ")) && RULE("2", BeginsWith(Tr(-2), "to be "))) {
    StripArticleAndToBe();
    MergeIntoPrevious();
    return kLeave;
  }
  // 3: "kolme" before an adjective with a pending word: absorbed.
  GATE(ClassIs(5) && !PendingIs("") && CodesEnd("05"))
  if (Is(WordClass, 5) && Holds(CodesEndWith("05") && WordClass == 5 && PendingWord != "")) {
    for (AbsorbedCountRow& row : kAbsorbedCounts) {
      const Tri listed = row.list ? LCaseIn(Tr(-2), *row.list) : LCaseIn(Tr(-2), row.literal);
      if (core::Fire(row.site, listed && PreviousLookedUpForm == LCase(Sr(-2)))) SetCodeR(-2, "88");
    }
  }
  // 4: "toukokuusta 5 lähtien": "since may 5".
  if (GATED(slots.SourceMisses(2) || slots.SourceMisses(4) || PartsMayHoldWord(calendar_words_gate, CalendarWords), "4",
            InSharedList(calendar_words_list, Tr(0), CalendarWords) && Val(Sr(2)) > 0 && Sr(4) == "l\xE4htien")) {
    Tr(0) = "since " + Tr(0) + " " + Sr(2);
    SI = SI + 4;
    return Finish("88");
  }
  if (Below(WordClass, 3)) {
    // 5: "kaupungissa Helsingissä": "in Helsinki" after "in the city".
    GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("01"))
    if (Holds(CodesEndWith("01") && PendingWord != "" && WordClass < 3 && PendingWord == PreviousPendingWord) &&
        RULE("5", BeginsWithSmall(Sr(-2)) && BeginsWithCapital(Sr(0)))) {
      ApplySourceCapitalisation();
      Tr(0) = PendingWord + " " + Tr(0);
      return FinishTagged("01", "pr");
    }
  }
  // 6: "taloudellisen" then an adjective: "economically big".
  GATE(ClassIs(5) && (slots.Misses(0) || (PendingIs("") && CodesEnd("05"))))
  if (Is(WordClass, 5) && Holds(CodesEndWith("05") && WordClass == 5 && PendingWord == "" && G(0) == 0) &&
      GATED(Misses(-2) || enfi::SourceSlotEnds(-2, "lisen"), "6", !EndsWith(Tr(-2), "ly") && EndsWith(Sr(-2), "lisen"))) {
    Tr(-2) = Tr(-2) + "ly" + " " + Tr(0);
    TI = TI - 2;
    G(0) = 0;
    SetTagR(0, "  ");
    return kLeave;
  }
  return kGoOn;
}
bool RulesOneToSix() { return PARLENTO_RUN_BLOCK(RulesOneToSixBody); }

PARLENTO_BLOCK_TWICE
bool CoordinatedNounsBody() {
  Num& TI = TargetIndex;

  // 7: "kissa ja koira": one slot, when both or neither are genitives.
  GATE(ClassBelow(3) && PendingIs("") && CodesEnd("0188"))
  if (Holds(CodesEndWith("0188") && WordClass < 3 && PendingWord == "")) {
    STEP("7a");
    WorkCount = 0;
    if (RULE("7b", tagR(-4) == "g1" && G(0) > 0)) WorkCount = 1;
    if (RULE("7c", tagR(-4) == "  " && G(0) == 0)) WorkCount = 1;
    if (RULE("7d", WorkCount > 0 && InList(Tr(-2), " and or "))) {
      ApplySourceCapitalisation();
      Tr(-4) = Tr(-4) + " " + Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0);
      TI = TI - 4;
      DropCodes();
      return kLeave;
    }
  }
  // 8: "talossa ja autossa": "in the house and car".
  GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("0188"))
  if (Holds(CodesEndWith("0188") && WordClass < 3 && PendingWord != "")) {
    STEP("8a");
    WorkCount = Len(PendingWord) + 1;
    if (RULE("8b", Tr(-2) == "and" && Left(Tr(-4), WorkCount) == PendingWord + " ")) {
      ApplySourceCapitalisation();
      Tr(-4) = Tr(-4) + " and " + Tr(0);
      TI = TI - 4;
      DropCodes();
      return kLeave;
    }
  }
  return kGoOn;
}
bool CoordinatedNouns() { return PARLENTO_RUN_BLOCK(CoordinatedNounsBody); }

PARLENTO_BLOCK_TWICE
bool RulesNineToThirteenBody() {
  const SlotBounds slots;
  // 9: "alan" glossed as the name "Alan": "trade".
  if (GATED(slots.WordEnds(" Alan"), "9", EndsWith(Tr(0), " Alan"))) Tr(0) = Replace(Tr(0), " Alan", " trade");
  if (Is(WordClass, 3)) {
    // 10: a verb after "pitää" or "mahdollisuus".
    GATE(ClassIs(3) && NumIs(Tense, 0) && PendingIs(""))
    if (Holds(TargetIndex > 2 && WordClass == 3 && Tense == 0 && PendingWord == "")) {
      // 10a: "pitää lähteä": "should leave".
      if (GATED(Misses(0) || enfi::SourceSlotIs(-2, "pit\xE4\xE4"), "10a", !Contains(Tr(0), " ") && Sr(-2) == "pit\xE4\xE4")) {
        Tr(-2) = "should";
        return Finish("03");
      }
      // 10b: "mahdollisuus lähteä": "to leave".
      if (GATED(enfi::SourceSlotIs(-2, "mahdollisuus"), "10b", Sr(-2) == "mahdollisuus")) {
        Tr(0) = "to " + Tr(0);
        return Finish("03");
      }
    }
  }
  // 11: "is suspected" with no negation: a participle.
  if (GATED(slots.Misses(0) || slots.WordIs("is suspected"), "11", Tr(0) == "is suspected" && HistoryLacksNegation())) return FinishTagged("03", "pp");
  if (Is(WordClass, 3)) {
    // 12: "is not" and "are not" before a participle.
    GATE(slots.Misses(0) || (ClassIs(3) && NumIs(Tense, 3) && PendingIs("")))
    if (Holds(TargetIndex > 2 && WordClass == 3 && Tense == 3 && PendingWord == "" && G(0) == 0)) {
      for (NegatedPassiveRow& row : kNegatedPassives) {
        if (core::Fire(row.site, Tr(-2) == row.auxiliary)) Tr(-2) = row.perfect;
      }
    }
    // 13: "korjataan nopeasti": "will be repaired".
    if (GATED(slots.SourceMisses(2) || (ClassIs(3) && NumIs(Tense, 2) && PendingIs("is")), "13", WordClass == 3 && Tense == 2 && PendingWord == "is" && EndsWith(Sr(2), "sti"))) {
      MakePastForm();
      Tr(0) = "will be " + Tr(0);
      return Finish("03");
    }
  }
  return kGoOn;
}
bool RulesNineToThirteen() { return PARLENTO_RUN_BLOCK(RulesNineToThirteenBody); }

PARLENTO_BLOCK_TWICE
bool SentenceOpeningsBody() {
  Num& TI = TargetIndex;

  if (!Below(WordClass, 3)) return kGoOn;
  // 14: "kasvavassa kaupungissa": "in the city growing", the participle
  // phrase in front. Its test asks that the previous form ends in -va or
  // -vä (a letter of them alone, or an empty form, is no participle).
  GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("0105"))
  if (Holds(CodesEndWith("0105") && WordClass < 3 && PendingWord != "" && PendingWord == PreviousPendingWord) &&
      RULE("14", EndsInOneOf(PreviousLookedUpForm, " va v\xE4 ", 2) && TagsFrom(-4, "  pr"))) {
    TI = TI - 2;
    StripArticleAndToBe();
    TI = TI + 2;
    SetTagR(-2, "va");
    Tr(-4) = PendingWord + " the " + Tr(0) + JoiningBlank(Tr(-1)) + Tr(-2) + JoiningBlank(Tr(-3)) + Tr(-4);
    TI = TI - 4;
    DropCodes(2);
    return Finish("88");
  }
  // 15: a sentence that opens with a noun and an adjective.
  GATE(Misses(0) || (ClassBelow(3) && TextIs(ClassHistory, "0105") && PendingIs("")))
  if (Holds(ClassHistory == "0105" && WordClass < 3 && PendingWord == "" && G(0) == 0)) {
    // 15a: after a prepositional noun and a participle: a verb.
    if (RULE("15a", tagR(-4) == "pr" && tagR(-2) == "pp")) SetCodeR(-2, "03");
    // 15b: adjective, noun, opening noun in one slot.
    //      (Not after an owner who has: "Ystävälläni on uusi auto." gives
    //      "My friend has a new car", not "New car my friend".)
    if (RULE("15b", tagR(-4) == "pr" && tagR(-2) == "  ") && !(EndsWith(T(1), " has") || EndsWith(T(1), " have")).is_true()) {
      ApplySourceCapitalisation();
      T(1) = Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0) + " " + T(1);
      TI = 1;
      ClassHistory = "88";
      return kLeave;
    }
  }
  return kGoOn;
}
bool SentenceOpenings() { return PARLENTO_RUN_BLOCK(SentenceOpeningsBody); }

PARLENTO_BLOCK_TWICE
bool RulesSixteenToEighteenBody() {
  const SlotBounds slots;
  // 16: "is not": an auxiliary.
  if (GATED(slots.WordIs("is not"), "16", Tr(0) == "is not")) return Finish("95");
  if (Below(WordClass, 3)) {
    // 17: "to be" before a participle in -va: absorbed.
    GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("0105")))
    if (Holds(CodesEndWith("0105") && WordClass < 3 && PendingWord == "" && G(0) == 0) &&
        RULE("17", tagR(-4) == "pr" && tagR(-2) == "va" && BeginsWith(Tr(-4), "to be "))) {
      SetCodeR(-4, "88");
    }
    // 18: two capitalised words after the opening: a name.
    GATE(slots.Misses(0) || slots.SourceMisses(0) || (ClassBelow(3) && TextIs(ClassHistory, "0105") && PendingIs("")))
    if (Holds(ClassHistory == "0105" && WordClass < 3 && PendingWord == "" && G(0) == 0 &&
              BeginsWithCapital(Sr(0))) &&
        RULE("18", BeginsWithCapital(Sr(2)))) {
      AssembleProperNamePhrase();
    }
  }
  return kGoOn;
}
bool RulesSixteenToEighteen() { return PARLENTO_RUN_BLOCK(RulesSixteenToEighteenBody); }

}  // namespace

bool NumberPhrasesDatesOpenings() {
  if (RulesOneToSix()) return kLeave;
  if (CoordinatedNouns()) return kLeave;
  if (RulesNineToThirteen()) return kLeave;
  if (SentenceOpenings()) return kLeave;
  return RulesSixteenToEighteen();
}

}  // namespace parlento::stage05
