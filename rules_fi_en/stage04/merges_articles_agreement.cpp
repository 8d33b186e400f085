// Fourth stage, eighth block: merges into the slot before ("plenty of",
// -minen genitives, "kuin", "over the", translatives, possessive pending
// words, -lista, numerals with "and"), the coordination "X- ja", verb
// agreement after plurals, articles (the leading article of every word
// that gets this far goes), held-back words, participle clauses and
// single glosses.
#include "rules_fi_en/stage04/stage04.h"

#include "engine/procedures.h"

#define PARLENTO_RULE_GROUP "fi-en.stage04.merges-agreement"

namespace parlento::stage04 {
namespace {

constexpr const char* kPossessives = " my your our their his her its ";
// Words that make one quantity word with an "a" before them.
// T[0] begins with "a" and a quantity word ("a lot of", "a little").
Tri QuantityAfterA() { return IsQuantityAfterA(Tr(0)); }

// 1 to 9: genitives, quantities and merges.
PARLENTO_BLOCK_TWICE
bool GenitivesQuantitiesMergesBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  if (CodesEndWith("01").is_true()) {
    // 1: a genitive before a plural genitive is absorbed.
    if (Below(WordClass, 3) &&
        GATED(slots.Misses(0) || (ClassBelow(3) && NumAbove(PluralFlag, 0) && NumIs(PluralSubject, 0) && CodesEnd("01")), "1", CodesEndWith("01") && WordClass < 3 && PluralFlag > 0 && PluralSubject == 0 && G(0) > 0)) {
      if (RULE("1a", tagR(-2) == "g1")) SetCodeR(-2, "88");
    }
    // 2: "kirjoja runsaasti": "plenty of books".
    if (GATED(slots.Misses(0) || (NumAbove(PluralSubject, 0) && CodesEnd("01") && slots.WordIs("plenty of")), "2", Tr(0) == "plenty of" && CodesEndWith("01") && PluralSubject > 0)) {
      StepBackWith("plenty of " + Tr(-2));
      SetCodeR(0, "88");
      return kLeave;
    }
    if (Below(WordClass, 3)) {
      // 3: "puu- ja": the first half of a coordination is finished.
      if (GATED(slots.Misses(0) || slots.SourceMisses(1) || (ClassBelow(3) && PendingIs("") && CodesEnd("01")), "3", CodesEndWith("01") && WordClass < 3 && PendingWord == "" && G(0) == 0 && Sr(1) == "- ")) {
        ApplySourceCapitalisation();
        if (GATED(enfi::SourceSlotIs(2, "ja"), "3a", Sr(2) == "ja")) {
          Tr(0) = Tr(0) + " and";
          SI = SI + 2;
        }
        return AppendAndLeave("01");
      }
      // 4: "autonsa renkaan": the word joins the possessive word before.
      if (GATED(ClassBelow(3) && TextEnds(TypedSourceWord, "n") && PendingIs("to") && CodesEnd("01"), "4", CodesEndWith("01") && WordClass < 3 && EndsWith(TypedSourceWord, "n") && PendingWord == "to")) {
        if (RULE("4a", EndsInOneOf(Sr(-2), " nsa ns\xE4 ", 3))) {
          MergeIntoPrevious();
          DropCodes();
        }
      }
      // 5: "kirjan lukemisen": "reading book".
      if (GATED(slots.Misses(0) || (ClassBelow(3) && TextEnds(TypedSourceWord, "misen") && CodesEnd("01") && slots.WordEnds("ing")), "5", CodesEndWith("01") && WordClass < 3 && EndsWith(TypedSourceWord, "misen") &&
                        EndsWith(Tr(0), "ing"))) {
        if (RULE("5a", tagR(-2) == "g1")) {
          StepBackWith(Tr(0) + " " + Tr(-2));
          SetCodeR(0, "88");
          return kLeave;
        }
      }
    }
  }
  if (CodesEndWith("05").is_true()) {
    // 6: a numeral before "year" loses its tag.
    if (GATED(slots.Misses(0) || (CodesEnd("05") && slots.WordBegins("year")), "6", CodesEndWith("05") && BeginsWith(Tr(0), "year"))) {
      if (RULE("6a", tagR(-2) == "Nu")) SetTagR(-2, "  ");
    }
    // 7: "isompia taloja kuin": "bigger houses as".
    if (Below(WordClass, 3) && GATED(ClassBelow(3) && (slots.Misses(0) || slots.SourceMisses(2) || (NumAbove(PluralFlag, 0) && PendingIs("") && CodesEnd("05"))), "7", CodesEndWith("05") && WordClass < 3 && PluralFlag > 0 && Sr(2) == "kuin" &&
                                             PendingWord == "" && G(0) == 0)) {
      if (RULE("7a", tagR(-2) == "  ")) {
        ApplySourceCapitalisation();
        StepBackWith(Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0) + " as");
        SI = SI + 2;
        return kLeave;
      }
    }
  }
  if (Is(WordClass, 3) && Is(Tense, 0) && CodesEndWith("88").is_true()) {
    // 8: "is not" before a verb as typed: "does not".
    if (GATED(ClassIs(3) && NumIs(Tense, 0) && CodesEnd("88"), "8", CodesEndWith("88") && WordClass == 3 && TypedAsLookedUp() && Tense == 0)) {
      if (RULE("8a", BeginsWith(Tr(-2), "is not "))) {
        Tr(-2) = WithLeading(Tr(-2), "is not ", "does not ");
        return AppendAndLeave("03");
      }
    }
    // 9: a verb before a number: "to count 5".
    if (GATED(slots.SourceMisses(0) || slots.SourceMisses(2) || (CodesEnd("88") && ClassIs(3)), "9", CodesEndWith("88") && WordClass == 3 && Tense == 0 && TypedSourceWord == Sr(0) && Val(Sr(2)) > 0)) {
      Tr(0) = "to " + Tr(0);
      return AppendAndLeave("03");
    }
  }
  return kGoOn;
}
bool GenitivesQuantitiesMerges() { return PARLENTO_RUN_BLOCK(GenitivesQuantitiesMergesBody); }

// 10 to 16: articles, postpositions, possessive pending words.
PARLENTO_BLOCK_TWICE
bool ArticlesPostpositionsPossessivesBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;

  // 10: "näki koiran.": "saw the dog."
  if (Below(WordClass, 3) && GATED(slots.SourceMisses(1) || (ClassBelow(3) && PendingIs("") && CodesEnd("03")), "10", CodesEndWith("03") && WordClass < 3 && PendingWord == "" && Sr(1) != " ")) {
    if (RULE("10a", G(0) > 0)) SetTagR(0, "g1");
    ApplySourceCapitalisation();
    // 10b: not over an article the slot has already ("Meillä on talo ja
    //      auto." -- "We have a house and a car", not "the a house").
    //     10c: nor over a number or a determiner opening it ("Hänellä on
    //     kaksi koiraa ja kissa." -- "He has two dogs and a cat", not
    //     "the two dogs").
    //     10t: nor over a mass noun in the partitive, some of it ("Kasvit
    //     tarvitsevat vettä ja valoa." -- "Plants need water and light",
    //     not "the water and light").
    if (!RULE("10b", BeginsWith(Tr(0), "a ") || BeginsWith(Tr(0), "an ") || BeginsWith(Tr(0), "the ")) &&
        !RULE("10c", Contains(Tr(0), " ") && (InList(FirstWordOf(Tr(0)), NumberWords) || IsDeterminer(FirstWordOf(Tr(0))) ||
                                              FirstIsDigit(Tr(0)))) &&
        !RULE("10t", PluralFlag == 0 && IsMassNoun(FirstWordOf(Tr(0))) && InList(Right(LCase(CasedSourceWord), 1), " a \xE4 "))) {
      Tr(0) = "the " + Tr(0);
    }
    return AppendAndLeave("01");
  }
  // 11: "näki koiran talossa": "the dog".
  if (Below(WordClass, 3) && !Empty(PendingWord) &&
      GATED(CodesEnd("0301") && ClassBelow(3) && !PendingIs(""), "11", CodesEndWith("0301") && WordClass < 3 && PendingWord != "")) {
    if (RULE("11a", tagR(-2) == "  " && !Contains(Tr(-2), " "))) Tr(-2) = "the " + Tr(-2);
  }
  if (CodesEndWith("01").is_true()) {
    // 12: "talon yli.": "over the house".
    if (GATED(slots.Misses(0) || slots.SourceMisses(1) || (TextIs(TypedSourceWord, "yli") && CodesEnd("01") && slots.WordIs("over")), "12", CodesEndWith("01") && Tr(0) == "over" && TypedSourceWord == "yli" && Sr(1) != " ")) {
      if (RULE("12a", tagR(-2) == "g1")) {
        StepBackWith("over the " + Tr(-2));
        return kLeave;
      }
    }
    // 13: a translative for "for": one phrase with the noun before.
    if (Below(WordClass, 3) && GATED(ClassBelow(3) && PendingIs("for") && TextEnds(TypedSourceWord, "ksi") && CodesEnd("01"), "13", CodesEndWith("01") && WordClass < 3 && PendingWord == "for" &&
                                              EndsWith(TypedSourceWord, "ksi"))) {
      if (GATED(slots.WordBegins("to be "), "13a", BeginsWith(Tr(0), "to be "))) {
        ApplySourceCapitalisation();
        MergeIntoPrevious();
        return kLeave;
      }
    }
    // 14: "talossa" + "huoneessaan": "in his house room".
    if (!Empty(PendingWord) && RULE("14", CodesEndWith("01") && PendingWord != "" && PreviousPendingWord != "" &&
                                              Contains(PendingWord, " "))) {
      FoundPosition = InText(PendingWord, " ");
      ScratchWord = PreviousPendingWord + " ";
      if (RULE("14a", Left(PendingWord, FoundPosition - 1) == PreviousPendingWord &&
                          InList(Mid(PendingWord, FoundPosition + 1), kPossessives))) {
        Tr(-2) = Replace(Tr(-2), ScratchWord, PendingWord + " ");
        ApplySourceCapitalisation();
        MergeIntoPrevious();
        return kLeave;
      }
    }
  }
  // 15: a small genitive after a verb before a capitalised one.
  if (Below(WordClass, 3) && RULE("15", CodesEndWith("0301") && WordClass < 3 && G(0) > 0 &&
                                            BeginsWithCapital(Sr(0)) && Val(Tr(0)) == 0)) {
    if (RULE("15a", tagR(-2) == "g1" && BeginsWithSmall(Tr(-2)))) SetCodeR(-2, "88");
  }
  // 16: "kaupallista toimintaansa": one slot.
  if (Below(WordClass, 3) && !Empty(PendingWord) &&
      GATED(CodesEnd("05") && ClassBelow(3) && !PendingIs(""), "16", CodesEndWith("05") && WordClass < 3 && PendingWord != "" && InList(PendingWord, kPossessives))) {
    if (RULE("16a", EndsInOneOf(Sr(-2), " lista list\xE4 ", 5))) {
      MergeIntoPrevious();
      DropCodes();
    }
  }
  return kGoOn;
}
bool ArticlesPostpositionsPossessives() { return PARLENTO_RUN_BLOCK(ArticlesPostpositionsPossessivesBody); }

// 17 to 26: numerals, flags, single fixes, the article strip.
PARLENTO_BLOCK_TWICE
bool NumeralsFlagsArticleStripBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;

  // 17: "5 talo": the number is a numeral, the noun plural.
  if (Is(WordClass, 1) && GATED(ClassIs(1) && NumIs(PluralFlag, 0) && PendingIs("") && CodesEnd("05"), "17", CodesEndWith("05") && WordClass == 1 && PluralFlag == 0 && PendingWord == "")) {
    if (RULE("17a", Val(Sr(-2)) > 0 && tagR(-2) == "  ")) {
      PluralFlag = 1;
      SetTagR(-2, "Nu");
    }
  }
  // 18: "one" after "noun, verb" is a numeral.
  if (GATED(slots.Misses(0) || (CodesEnd("0103") && slots.WordIs("one")), "18", CodesEndWith("0103") && Tr(0) == "one")) WordClass = 5;
  // 19: a word with "as" pending before another preposition is absorbed.
  if (!Empty(PendingWord) && GATED(TextIs(PreviousPendingWord, "as"), "19", TI > 2 && PreviousPendingWord == "as" && PendingWord != "" &&
                                            PendingWord != "as")) {
    SetCodeR(-2, "88");
  }
  // 20, 21: "kukkii" glossed "bloom": the plural "flowers".
  if (GATED(slots.Misses(0) || (ClassIs(3) && CodesEnd("03") && slots.WordIs("bloom")), "20", CodesEndWith("03") && WordClass == 3 && Tr(0) == "bloom")) {
    Tr(0) = "flower";
    WordClass = 1;
    PluralFlag = 1;
  }
  if (GATED(slots.SourceMisses(1) || (slots.WordIs("bloom") && (slots.Misses(0) || ClassIs(3))), "21", WordClass == 3 && Tr(0) == "bloom" && Sr(1) != " ")) {
    Tr(0) = "flower";
    WordClass = 1;
    PluralFlag = 1;
  }
  // 22: a held-back verb follows the noun before (the held-back word
  // waiting with it is dropped, as it was written).
  if (!Empty(DeferredVerb) && RULE("22", CodesEndWith("01") && DeferredVerb != "")) {
    Tr(-2) = Tr(-2) + " " + DeferredVerb;
    DeferredVerb = "";
    DeferredWord = "";
    SetCodeR(-2, "88");
  }
  // 23: "was" after the latest plural noun: "were".
  if (GATED(slots.Misses(0) || (CodesEnd("01") && slots.WordBegins("was ")), "23", CodesEndWith("01") && BeginsWith(Tr(0), "was ") && PluralNounIndex == TI - 2)) {
    Tr(0) = WithLeading(Tr(0), "was ", "were ");
  }
  // 24: "2 kertaa": a number before a prepositional noun.
  if (Below(WordClass, 3) && !Empty(PendingWord) &&
      GATED(CodesEnd("05") && ClassBelow(3) && !PendingIs(""), "24", CodesEndWith("05") && WordClass < 3 && PendingWord != "")) {
    if (RULE("24a", EndsInDigitStrictly(Sr(-2)))) {
      SetTagR(-2, "g1");
      PluralFlag = 1;
    }
  }
  // 25: "2 ja 3": "2 and 3".
  if (GATED(slots.Misses(0) || (enfi::WordHoldsDigit() && CodesEnd("0588") && PendingIs("")), "25", Val(Tr(0)) > 0 && CodesEndWith("0588") && G(0) == 0 && PendingWord == "")) {
    if (GATED(Misses(-4) || enfi::SlotIs(-2, "and"), "25a", tagR(-4) == "Nu" && Tr(-2) == "and")) {
      JoinAcrossAnd();
      return kLeave;
    }
  }
  // 26: the word loses its outer blanks and its leading article.
  STEP("26a");
  TrimInPlace(Tr(0));
  // The "a" of "a lot", "a little", "a few" ... is no article of a noun and
  // stays (as written the rule strips it too: "paljon" gave "lot").
  if (GATED(slots.WordBegins("a "), "26b", BeginsWith(Tr(0), "a ") && !QuantityAfterA())) Tr(0) = Mid(Tr(0), 3);
  if (GATED(slots.WordBegins("an "), "26c", BeginsWith(Tr(0), "an "))) Tr(0) = Mid(Tr(0), 4);
  if (GATED(slots.WordBegins("the "), "26d", BeginsWith(Tr(0), "the "))) Tr(0) = Mid(Tr(0), 5);
  return kGoOn;
}
bool NumeralsFlagsArticleStrip() { return PARLENTO_RUN_BLOCK(NumeralsFlagsArticleStripBody); }

// 27 to 40: participle clauses, agreement, coordination, final fixes.
PARLENTO_BLOCK_TWICE
bool ParticiplesAgreementFinalFixesBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  if (Below(WordClass, 3) && PendingWord.str().empty()) {
    // 27: "rakennettu talon katto": the noun joins its genitive.
    if (GATED(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("0301")), "27", CodesEndWith("0301") && !CodesEndWith("010301") && WordClass < 3 && G(0) == 0 &&
                       PendingWord == "")) {
      if (RULE("27a", TagsR(-4, 4) == "ppg1")) {
        ApplySourceCapitalisation();
        MergeIntoPrevious();
        SetTagR(0, "  ");
        return kLeave;
      }
    }
    // 28: a participle clause after "noun, verb, modifier".
    if (GATED(slots.Misses(0) || (ClassBelow(3) && TextIs(ClassHistory, "010305") && PendingIs("")), "28", ClassHistory == "010305" && WordClass < 3 && G(0) == 0 && PendingWord == "")) {
      if (RULE("28a", tag(1) == "pr")) {
        BuildParticipleClause(WordDoneFlag);
        if (WordDoneFlag > 0) return kLeave;
      }
    }
  }
  // 29: "is" after a plural noun: "are".
  if (GATED(slots.Misses(0) || (CodesEnd("01") && slots.WordBegins("is ")), "29", CodesEndWith("01") && BeginsWith(Tr(0), "is "))) {
    if (RULE("29a", tagR(-2) == "pl")) {
      if (RULE("29a1", !Contains(Tr(-2), "year"))) Tr(0) = WithLeading(Tr(0), "is ", "are ");
      if (GATED(ClassIs(5), "29b", WordClass == 5)) return AppendAndLeave("05");
    }
  }
  // 30: a held-back word follows the noun before.
  if (!Empty(DeferredWord) && RULE("30", CodesEndWith("01") && DeferredWord != "")) {
    Tr(-2) = Tr(-2) + " " + DeferredWord;
    DeferredVerb = "";
    DeferredWord = "";
    SetCodeR(-2, "88");
  }
  // 31: "has" and "was" after a plural noun: "have", "were".
  if (GATED(NumAbove(PluralSubject, 0) && CodesEnd("01"), "31", CodesEndWith("01") && PluralSubject > 0)) {
    if (GATED(slots.WordBegins("has "), "31a", BeginsWith(Tr(0), "has "))) Tr(0) = WithLeading(Tr(0), "has ", "have ");
    if (GATED(slots.WordBegins("was "), "31b", BeginsWith(Tr(0), "was "))) Tr(0) = WithLeading(Tr(0), "was ", "were ");
  }
  // 32: "puu- tai": the first half takes "and" or "or".
  if (Below(WordClass, 3) && GATED(ClassBelow(3) && (slots.Misses(0) || slots.SourceMisses(1) || PendingIs("")), "32", WordClass < 3 && G(0) == 0 && PendingWord == "" && Sr(1) == "- ")) {
    if (GATED(enfi::SourceSlotIs(2, "ja"), "32a", Sr(2) == "ja")) {
      Tr(0) = Tr(0) + " and";
      SI = SI + 2;
    }
    if (GATED(enfi::SourceSlotIs(2, "tai"), "32b", Sr(2) == "tai")) {
      Tr(0) = Tr(0) + " or";
      SI = SI + 2;
    }
  }
  // 33: a perfect as the third word: the first word is prepositional.
  if (Is(WordClass, 3) && GATED(ClassIs(3) && NumAbove(Tense, 1) && TextIs(ClassHistory, "01") && TextIsNot(PreviousPendingWord, ""), "33", ClassHistory == "01" && WordClass == 3 && Tense > 1 &&
                                         PreviousPendingWord != "" && SI == 5)) {
    if (RULE("33a", tag(1) == "  ")) SetTag(1, "pr");
  }
  // 34: a participle clause after "noun, verb, genitive".
  if (Below(WordClass, 3) && GATED(ClassBelow(3) && (slots.Misses(0) || (PendingIs("") && CodesEnd("010301"))), "34", CodesEndWith("010301") && WordClass < 3 && PendingWord == "" && G(0) == 0)) {
    if (RULE("34a", G(-2) > 0)) {
      BuildParticipleClause(WordDoneFlag);
      if (WordDoneFlag > 0) return kLeave;
    }
  }
  // 35: "hyvin kaunis": "really beautiful".
  if (Is(WordClass, 5) && GATED(ClassIs(5), "35", TI > 2 && WordClass == 5)) {
    if (RULE("35a", BeginsWith(Tr(-2), "the "))) Tr(-2) = Mid(Tr(-2), 5);
    if (GATED(SourceMisses(-2) || enfi::SlotIs(-2, "well"), "35b", Tr(-2) == "well" && Sr(-2) == "hyvin")) {
      Tr(-2) = "really";
      SetTagR(-2, "g1");
    }
    if (GATED(enfi::SlotIs(-2, "time"), "35c", Tr(-2) == "time")) {
      Tr(-2) = "really";
      SetCodeR(-2, "05");
    }
  }
  // 36: "Näin" glossed "such": "This is how".
  if (GATED(slots.SourceMisses(0) || slots.WordIs("such"), "36", Sr(0) == "N\xE4in" && Tr(0) == "such")) Tr(0) = "This is how";
  // 37: "häneltä": a finished prepositional pronoun.
  // Every word of the list ends in "lta" or "lt\xE4".
  if (GATED(TextEnds(LookedUpForm, "lta") || TextEnds(LookedUpForm, "lt\xE4") || LookedUpForm.str().find(' ') != std::string::npos, "37",
            InList(LookedUpForm, " minulta sinulta meilt\xE4 heilt\xE4 h\xE4nelt\xE4 "))) {
    return FinishTagged("01", "pr");
  }
  // 38: "hänen" + "to his house": finished.
  if (RULE("38", TI > 2)) {
    if (GATED(slots.SourceMisses(-2) || slots.WordHolds(" his "), "38a", Contains(Tr(0), " his ") && Sr(-2) == "h\xE4nen")) return AppendAndLeave("88");
    if (GATED(slots.SourceMisses(-2) || slots.WordHolds(" her "), "38b", Contains(Tr(0), " her ") && Sr(-2) == "h\xE4nen")) return AppendAndLeave("88");
  }
  // 39: a modifier before "- " is a noun.
  if (GATED(slots.SourceMisses(1) || ClassIs(5), "39", WordClass == 5 && Sr(1) == "- ")) WordClass = 1;
  // 40: "to have" after a pending "to" goes.
  if (GATED(slots.Misses(0) || (TextIs(PreviousPendingWord, "to") && CodesEnd("01") && slots.WordBegins("to have ")), "40", CodesEndWith("01") && BeginsWith(Tr(0), "to have ") && PreviousPendingWord == "to")) {
    Tr(0) = Mid(Tr(0), 9);
    WordClass = 5;
    G(0) = 1;
  }
  return kGoOn;
}
bool ParticiplesAgreementFinalFixes() { return PARLENTO_RUN_BLOCK(ParticiplesAgreementFinalFixesBody); }

}  // namespace

bool MergesCoordinationArticlesAgreement() {
  if (GenitivesQuantitiesMerges()) return kLeave;
  if (ArticlesPostpositionsPossessives()) return kLeave;
  if (NumeralsFlagsArticleStrip()) return kLeave;
  return ParticiplesAgreementFinalFixes();
}

}  // namespace parlento::stage04
