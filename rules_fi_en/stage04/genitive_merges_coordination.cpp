// Fourth stage, fourth block: a genitive joined to its noun with "'s",
// the split coordination "X- ja Y", perfects on a pending auxiliary,
// "to be" complements moved in front of a genitive, participle clauses,
// "by ...ing" phrases, repairs of codes and tags, and single glosses.
#include "rules_fi_en/stage04/stage04.h"

#include "core/rule_rows.h"
#include "engine/procedures.h"

#define PARLENTO_RULE_GROUP "fi-en.stage04.genitive-merges"

namespace parlento::stage04 {
namespace {

// Glosses that a source word a few slots ahead sets right.
struct AheadGloss {
  const char* name;
  const char* gloss;   // T[0] as it stands
  int ahead;           // the source slot S[ahead] that is tested
  const char* source;  // ... and the word it must hold
  const char* becomes;
  bool consumes;       // the source word ahead is emptied
};
constexpr AheadGloss kAheadGlosses[] = {
    {"11", "shoot", 4, "alas", "shoot down", true},        // "ampui koneen alas": "shoot down the plane"
    {"12", "shoot", 6, "alas", "shoot down", true},        // "ampui sen koneen alas"
    {"13", "break", 4, "ilmatilaa", "infringe", false},    // "rikkoi Suomen ilmatilaa"
};
const core::RowSites kAheadGlossSites(PARLENTO_RULE_GROUP, kAheadGlosses);
static_assert(std::size(kAheadGlosses) == 3, "the gate of rows 11 to 13 names each row's gloss and slot ahead");

// 1 to 16: "'s" merges, perfects, codes, single glosses.
PARLENTO_BLOCK_TWICE
bool MergesPerfectsGlossesBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  if (Below(WordClass, 3) && PendingWord.str().empty()) {
    // 1: "Matin auto": "Matti's car".
    if (GATED(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("01")), "1", CodesEndWith("01") && PendingWord == "" && WordClass < 3 && G(0) == 0)) {
      if (RULE("1a", tagR(-2) == "g1" && !Contains(Tr(-2), "'s"))) {
        ApplySourceCapitalisation();
        StepBackWith(Tr(-2) + "'s" + JoiningBlank(Tr(-1)) + Tr(0));
        SetTagR(0, "  ");
        return kLeave;
      }
    }
    // 2: the past-participle tag of a verb after a noun is cleared.
    if (GATED(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("0103")), "2", CodesEndWith("0103") && PendingWord == "" && WordClass < 3 && G(0) == 0)) {
      if (RULE("2a", TagsR(-4, 4) == "  pp")) SetTagsR(-4, 4, "    ");
    }
  }
  // 3: a one-word phrase opening the sentence is finished.
  if (GATED(slots.Misses(0) || ClassIs(9), "3", TI == 1 && WordClass == 9 && !Contains(Tr(0), " "))) return AppendAndLeave("88");
  // 4: "would" pending before a perfect: "would have done".
  if (Is(WordClass, 3) && !Empty(PendingWord) &&
      GATED(!PendingIs("") && ClassIs(3), "4", PendingWord != "" && !InList(PendingWord, " is are was were ") && WordClass == 3 && Tense == 2)) {
    MakePastForm();
    Tr(0) = PendingWord + " " + Tr(0);
    return AppendAndLeave("03");
  }
  // 5: "would like" before a verb is absorbed.
  if (Is(WordClass, 3) && GATED(ClassIs(3) && (slots.Misses(0) || (PendingIs("") && CodesEnd("95"))), "5", CodesEndWith("95") && PendingWord == "" && WordClass == 3 && G(0) == 0)) {
    if (GATED(enfi::SlotIs(-2, "would like"), "5a", Tr(-2) == "would like")) SetCodeR(-2, "88");
  }
  // 6: "Nokia Oyj:n": "Nokia OYJ".
  if (GATED(slots.SourceMisses(2) || SourceCapital(0), "6", BeginsWithCapital(Sr(0)) && LowerIs(Sr(2), "oyj:n"))) {
    Tr(0) = Tr(0) + " OYJ";
    SI = SI + 2;
    G(0) = 1;
  }
  // 7: "To" inside a sentence: "to".
  if (GATED(slots.WordBegins("To "), "7", BeginsWith(Tr(0), "To "))) Tr(0) = "t" + Mid(Tr(0), 2);
  // 8: a held-back "hear": "belong".
  if (GATED(TextIs(DeferredVerb, "hear"), "8", DeferredVerb == "hear")) DeferredVerb = "belong";
  // 9: "to have" opening the sentence goes.
  if (GATED(slots.WordBegins("to have "), "9", BeginsWith(Tr(0), "to have ") && TI == 1)) {
    Tr(0) = Mid(Tr(0), 9);
    G(0) = 1;
  }
  // 10: "Kanta" is a name.
  if (GATED(slots.SourceMisses(0) || slots.WordIs("point-of-view"), "10", Tr(0) == "point-of-view" && Sr(0) == "Kanta")) {
    Tr(0) = "Kanta";
    WordClass = 2;
  }
  // 11 to 13: glosses set right by a source word ahead. Each row asks for
  // its gloss; the source slots ahead may lie outside the sentence.
  GATE(slots.SourceMisses(4) || slots.SourceMisses(6) || slots.WordIn({kAheadGlosses[0].gloss, kAheadGlosses[2].gloss}))
  for (std::size_t i = 0; i < std::size(kAheadGlosses); ++i) {
    const AheadGloss& r = kAheadGlosses[i];
    if (kAheadGlossSites.FireGated(i, SourceMisses(r.ahead) || WordIs(r.gloss), [&]() -> Tri { return Tr(0) == r.gloss && Sr(r.ahead) == r.source; })) {
      Tr(0) = r.becomes;
      if (r.consumes) Sr(r.ahead) = "";
    }
  }
  // 14: "kolme" opening the sentence before a noun: a numeral.
  if (GATED(TextIs(ClassHistory, "05"), "14", ClassHistory == "05")) {
    if (RULE("14a", InSharedList(number_words_list, LCase(Tr(-2)), NumberWords))) MidSet(TargetTags, 1, 2, "Nu");
  }
  // 15: "do not" and "does not" as phrases are finished.
  if (Is(WordClass, 8) && GATED(ClassIs(8), "15", WordClass == 8)) {
    if (GATED(slots.WordBegins("do not "), "15a", BeginsWith(Tr(0), "do not "))) return AppendAndLeave("88");
    if (GATED(slots.WordBegins("does not "), "15b", BeginsWith(Tr(0), "does not "))) return AppendAndLeave("88");
  }
  // 16: "young person people": the inner " person " goes.
  STEP("16");
  ReplaceInWord(" person ", " ");
  return kGoOn;
}
bool MergesPerfectsGlosses() { return PARLENTO_RUN_BLOCK(MergesPerfectsGlossesBody); }

// 17 to 25: "to be" complements, split coordination, "their", "still".
PARLENTO_BLOCK_TWICE
bool ComplementsCoordinationBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // 17: "Matin opettajaksi": "to be a teacher of Matti".
  if (Is(WordClass, 9) && GATED(ClassIs(9) && (slots.Misses(0) || (CodesEnd("01") && slots.WordBegins("to be "))), "17", CodesEndWith("01") && BeginsWith(Tr(0), "to be ") && WordClass == 9)) {
    if (Holds(tagR(-2) == "g1")) {
      if (GATED(slots.WordBegins("to be a "), "17a", BeginsWith(Tr(0), "to be a "))) {
        Tr(0) = Mid(Tr(0), 9);
        StepBackWith("to be a " + Tr(-2) + Tr(-1) + Tr(0));
        SetCodeR(0, "88");
        return kLeave;
      } else if (GATED(slots.WordBegins("to be an "), "17b", BeginsWith(Tr(0), "to be an "))) {
        Tr(0) = Mid(Tr(0), 10);
        StepBackWith("to be the " + Tr(-2) + Tr(-1) + Tr(0));
        SetCodeR(0, "88");
        return kLeave;
      } else if (GATED(slots.WordBegins("to be the "), "17c", BeginsWith(Tr(0), "to be the "))) {
        Tr(0) = Mid(Tr(0), 11);
        StepBackWith("to be the " + Tr(-2) + Tr(-1) + Tr(0));
        SetCodeR(0, "88");
        return kLeave;
      }
    }
  }
  // 18: "puu- ja metalliteollisuus": the first half takes "and".
  if (Below(WordClass, 3) && GATED(slots.SourceMisses(1) || slots.SourceMisses(2) || ClassBelow(3), "18", Sr(1) == "- " && Sr(2) == "ja" && WordClass < 3)) {
    ApplySourceCapitalisation();
    Tr(0) = Tr(0) + " and";
    AppendCode("01");
    SI = SI + 2;
    return kLeave;
  }
  if (Below(WordClass, 3)) {
    // 19: "them" before a noun: "their".
    //     (Not the object "heid\xE4t" or "ne": "Tapasin heid\xE4t kaupungilla." --
    //     "I met them in town", was "on their city".)
    if (GATED(ClassBelow(3), "19", TI > 2 && WordClass < 3)) {
      // 19u: nor the receiver or the source, "heille", "heilt\xE4": "Opettaja
      //      antoi heille l\xE4ksyj\xE4." -- "gave them homework", was "gave
      //      their homework".
      if (GATED(enfi::SlotIs(-2, "them"), "19a", Tr(-2) == "them" && !LCaseIn(Sr(-2), " heid\xE4t ne ")) &&
          !RULE("19u", LCaseIn(Sr(-2), " heille heilt\xE4 heit\xE4 niille niilt\xE4 niit\xE4 "))) {
        Tr(-2) = "their";
        SetCodeR(-2, "98");
      }
    }
    // 20: the second half of "X- ja Y" joins the first.
    if (GATED(ClassBelow(3) && CodesEnd("01"), "20", CodesEndWith("01") && WordClass < 3)) {
      if (RULE("20a", G(0) > 0 && EndsWith(Tr(-2), " and"))) {
        ApplySourceCapitalisation();
        JoinBack();
        SetTagR(0, "g1");
        return kLeave;
      } else if (GATED(slots.Misses(-2) || slots.SourceMisses(-3) || !PendingIs(""), "20b", PendingWord != "" && EndsWith(Tr(-2), " and") && Sr(-3) == "- ")) {
        ApplySourceCapitalisation();
        StepBackWith(PendingWord + " " + Tr(-2) + Tr(-1) + Tr(0));
        SetTagR(0, "pr");
        return kLeave;
      } else if (GATED(Misses(-2) || enfi::SourceSlotIs(-3, "- "), "20c", G(-2) > 0 && EndsWith(Tr(-2), " and") && Sr(-3) == "- ")) {
        ApplySourceCapitalisation();
        StepBackWith(PendingWord + " " + Tr(-2) + Tr(-1) + Tr(0));
        SetTagR(0, "g1");
        return kLeave;
      } else if (GATED(Misses(-2) || enfi::SourceSlotIs(-3, "- "), "20d", EndsWith(Tr(-2), " and") && Sr(-3) == "- ")) {
        ApplySourceCapitalisation();
        JoinBack();
        SetTagR(0, "  ");
        return kLeave;
      }
    }
  }
  // 21: " his " inside a verb phrase: " the ".
  if (Is(WordClass, 3) && GATED(slots.Misses(0) || ClassIs(3), "21", WordClass == 3 && Contains(Tr(0), " his "))) {
    Tr(0) = Replace(Tr(0), " his ", " the ");
  }
  // 22: "yhä suurempi": "still bigger".
  if (Is(WordClass, 5) && GATED(ClassIs(5), "22", TI > 2 && WordClass == 5)) {
    if (GATED(SourceMisses(-2) || enfi::SlotIs(-2, "still"), "22a", Tr(-2) == "still" && Sr(-2) == "yh\xE4")) {
      Tr(-2) = "still " + Tr(0);
      DropCodes();
      TI = TI - 2;
    }
  }
  // 23: "eri maat", "ensi viikko": one slot.
  if (Below(WordClass, 3) && GATED(ClassBelow(3), "23", WordClass < 3 && SI > 2 && TI > 2)) {
    if (GATED(SourceMisses(-2) || enfi::SlotIs(-2, "different"), "23a", Tr(-2) == "different" && Sr(-2) == "eri")) {
      JoinBack();
      DropCodes();
    }
    if (GATED(SourceMisses(-2) || enfi::SlotIs(-2, "next"), "23b", Tr(-2) == "next" && Sr(-2) == "ensi")) {
      JoinBack();
      DropCodes();
    }
  }
  // 24: "yhtiön toimivana": "as the company's".
  if (GATED(slots.Misses(0) || (PendingIs("as") && CodesEnd("01") && slots.WordEnds("ing") && slots.WordBegins("is ")), "24", CodesEndWith("01") && PendingWord == "as" && EndsWith(Tr(0), "ing") && BeginsWith(Tr(0), "is "))) {
    if (RULE("24a", tagR(-2) == "g1")) {
      Tr(-2) = "as the " + Tr(-2);
      PendingWord = "";
    }
  }
  // 25: two modifiers with the same preposition share one slot.
  if (Is(WordClass, 5) && !Empty(PendingWord) &&
      GATED(CodesEnd("05") && !PendingIs("") && ClassIs(5), "25", CodesEndWith("05") && PendingWord != "" && PendingWord == PreviousPendingWord && WordClass == 5)) {
    JoinBack();
    return kLeave;
  }
  return kGoOn;
}
bool ComplementsCoordination() { return PARLENTO_RUN_BLOCK(ComplementsCoordinationBody); }

// 26 to 38: numerals before verbs, participle clauses, genitives joined
// with "and", "have been" after a plural, doubled "to be".
PARLENTO_BLOCK_TWICE
bool ParticiplesAndGenitivePairsBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;

  // 26: a numeral before a verb is absorbed.
  if (Is(WordClass, 3) && GATED(ClassIs(3) && CodesEnd("05"), "26", CodesEndWith("05") && WordClass == 3)) {
    if (RULE("26a", tagR(-2) == "Nu")) {
      SetCodeR(-2, "88");
      SetTagR(-2, "  ");
    }
  }
  if (Below(WordClass, 3) && PendingWord.str().empty()) {
    // 27: "Kaupungissa asuttu talo": a participle clause at the start.
    if (GATED(slots.Misses(0) || (ClassBelow(3) && TextIs(ClassHistory, "0103") && PendingIs("")), "27", ClassHistory == "0103" && PendingWord == "" && WordClass < 3 && G(0) == 0)) {
      if (RULE("27a", TagsR(-4, 4) == "prpt")) {
        BuildParticipleClause(WordDoneFlag);
        if (WordDoneFlag > 0) return kLeave;
      }
    }
  }
  // 28: a genitive after a verb before a plural genitive is absorbed.
  if (Below(WordClass, 3) && GATED(ClassBelow(3) && (slots.Misses(0) || (NumAbove(PluralFlag, 0) && CodesEnd("0301"))), "28", CodesEndWith("0301") && WordClass < 3 && G(0) > 0 && PluralFlag > 0)) {
    if (GATED(slots.Misses(-2) || NumIs(PluralSubject, 0), "28a", tagR(-2) == "g1" && PluralSubject == 0)) SetCodeR(-2, "88");
  }
  // 29: "talo, rakennettu by": a participle clause.
  if (Below(WordClass, 3) && GATED(ClassBelow(3) && (slots.Misses(0) || (PendingIs("") && CodesEnd("0103"))), "29", CodesEndWith("0103") && PendingWord == "" && WordClass < 3 && G(0) == 0)) {
    if (RULE("29a", TagsR(-4, 4) == "  pp" && EndsWith(Tr(-2), " by"))) {
      BuildParticipleClause(WordDoneFlag);
      if (WordDoneFlag > 0) return kLeave;
    }
  }
  // 30: a modifier after the first prepositional noun: the noun is tagged.
  if (Is(WordClass, 5) && GATED(ClassIs(5) && (slots.Misses(0) || (TextIs(ClassHistory, "01") && PendingIs("") && TextIsNot(PreviousPendingWord, ""))), "30", ClassHistory == "01" && PendingWord == "" && PreviousPendingWord != "" &&
                                         WordClass == 5 && G(0) == 0)) {
    if (RULE("30a", InSharedList(preposition_list, PreviousPendingWord, PrepositionList))) SetTagR(-2, "pr");
  }
  // 31: "X and" before a prepositional noun is absorbed.
  if (GATED(TextIs(PreviousPendingWord, "") && !PendingIs("") && CodesEnd("01"), "31", CodesEndWith("01") && PreviousPendingWord == "" && PendingWord != "")) {
    if (RULE("31a", EndsWith(Tr(-2), " and"))) SetCodeR(-2, "88");
  }
  // 32: "talo rakentamalla": "by building house".
  if (GATED(slots.Misses(0) || (CodesEnd("01") && slots.WordBegins("by ") && slots.WordEnds("ing")), "32", CodesEndWith("01") && BeginsWith(Tr(0), "by ") && EndsWith(Tr(0), "ing"))) {
    StepBackWith(Tr(0) + Tr(-1) + Tr(-2));
    SetCodeR(-2, "88");
    return kLeave;
  }
  // 33: "Matin mennä": "to go" after a genitive.
  if (Is(WordClass, 3) && GATED(ClassIs(3) && CodesEnd("01"), "33", CodesEndWith("01") && TypedAsLookedUp() && HistoryLacksNegation() &&
                                         WordClass == 3)) {
    if (RULE("33a", tagR(-2) == "g1")) {
      Tr(0) = "to " + Tr(0);
      return AppendAndLeave("03");
    }
  }
  // 34, 35: "Matin ja Liisan": two genitives share one slot.
  if ((Below(WordClass, 3) || Is(WordClass, 5)) && CodesEndWith("0188").is_true()) {
    if (GATED(slots.Misses(0) || (ClassBelow(3) && CodesEnd("0188")), "34", CodesEndWith("0188") && WordClass < 3 && G(0) > 0)) {
      if (GATED(Misses(-4) || enfi::SlotIs(-2, "and"), "34a", Tr(-2) == "and" && tagR(-4) == "g1")) {
        ApplySourceCapitalisation();
        JoinAcrossAnd();
        return kLeave;
      }
    }
    if (GATED(slots.Misses(0) || (ClassIs(5) && CodesEnd("0188")), "35", CodesEndWith("0188") && WordClass == 5 && G(0) > 0)) {
      if (GATED(Misses(-4) || enfi::SlotIs(-2, "and"), "35a", Tr(-2) == "and" && tagR(-4) == "g1")) {
        ApplySourceCapitalisation();
        JoinAcrossAnd();
        return kLeave;
      }
    }
  }
  // 36: "talon omistavan": "owning" after a genitive.
  if (GATED(slots.Misses(0) || (CodesEnd("01") && slots.WordBegins("to be ")), "36", CodesEndWith("01") && BeginsWith(Tr(0), "to be ") &&
                     EndsInOneOf(TypedSourceWord, " van v\xE4n ", 3))) {
    if (RULE("36a", tagR(-2) == "g1")) {
      Tr(0) = Mid(Tr(0), 7);
      return AppendAndLeave("05");
    }
  }
  // 37: "has been" after a plural noun: "have been".
  if (GATED(slots.Misses(0) || (NumAbove(PluralSubject, 0) && CodesEnd("01") && slots.WordBegins("has been ")), "37", CodesEndWith("01") && BeginsWith(Tr(0), "has been ") && PluralSubject > 0)) {
    Tr(0) = WithLeading(Tr(0), "has been ", "have been ");
    return kLeave;
  }
  // 38: "to be" twice: the second joins the first as "to".
  if (GATED(slots.WordBegins("to be ") && (slots.Misses(0) || TextIs(PreviousPendingWord, "to be")), "38", BeginsWith(Tr(0), "to be ") && PreviousPendingWord == "to be" && TI > 2)) {
    Tr(0) = WithLeading(Tr(0), "to be ", "to ");
    StripArticleAndToBe();
    JoinBack();
    return kLeave;
  }
  return kGoOn;
}
bool ParticiplesAndGenitivePairs() { return PARLENTO_RUN_BLOCK(ParticiplesAndGenitivePairsBody); }

}  // namespace

bool GenitiveMergesCoordinationVerbPhrases() {
  if (MergesPerfectsGlosses()) return kLeave;
  if (ComplementsCoordination()) return kLeave;
  return ParticiplesAndGenitivePairs();
}

}  // namespace parlento::stage04
