// Fourteenth stage, second block: auxiliaries before participles ("are"
// becomes "have", "is still" becomes "has still"), neighbouring slots
// merged into one phrase (a genitive moved behind "of the", a number word
// joined to its numeral, words across a dash, "own" with its noun, verbal
// nouns in -minen, -massa and -mista), possessives that agree with the
// subject, object and possessive pronouns (98), and capitalised words kept
// untranslated turned into names.
#include "rules_fi_en/stage14/stage14.h"

#define PARLENTO_RULE_GROUP "fi-en.stage14.auxiliaries"

namespace parlento::stage14 {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// A separator that is a single blank becomes a comma ("talon iso ovi
// aukeaa": "the big door of the house, opens").
PARLENTO_BLOCK_TWICE
void CommaAfterWordBody() {
  if (RULE("17c", Sr(1) == " ")) Sr(1) = ", ";
}
void CommaAfterWord() { return PARLENTO_RUN_BLOCK(CommaAfterWordBody); }

PARLENTO_BLOCK_TWICE
bool AuxiliariesAndGenitivesBody() {
  // 1: a noun after a comma: the word before it is absorbed.
  if (GATED(CodesEnd("01") && ClassBelow(3) && PendingIs(""), "1",
            CodesEndWith("01") && WordClass < 3 && PendingWord == "" && G(0) == 0)) {
    if (RULE("1a", Tr(-1) != " ")) SetCodeR(-2, "88");
  }
  if (Is(WordClass, 3) && Is(Tense, 2) && PendingWord.str().empty()) {
    // 2: "are" before a perfect: "have" and the participle.
    if (GATED(CodesEnd("95"), "2", CodesEndWith("95") && WordClass == 3 && Tense == 2 && PendingWord == "" && G(0) == 0)) {
      if (RULE("2a", Tr(-2) == "are")) {
        Tr(-2) = "have";
        MakePastForm();
        return FinishTagged("03", "pp");
      }
    }
  }
  // 3: a verb after an auxiliary and a noun: "to" before it.
  if (GATED(CodesEnd("9501") && ClassIs(3) && NumIs(Tense, 0) && PendingIs(""), "3",
            CodesEndWith("9501") && WordClass == 3 && Tense == 0 && PendingWord == "" && G(0) == 0)) {
    Tr(0) = "to " + Tr(0);
    return AppendAndLeave("03");
  }
  // 4: "pari": "couple of", and the noun after it plural.
  if (GATED(CodesEnd("05") && ClassBelow(3) && PendingIs(""), "4",
            CodesEndWith("05") && WordClass < 3 && G(0) == 0 && PendingWord == "")) {
    if (RULE("4a", LowerIs(Tr(-2), "couple"))) {
      Tr(-2) = "couple of";
      PluralFlag = 1;
    }
  }
  // 5 and 6: after a word whose pending word was no preposition, that word
  // loses its tag.
  if (CodesEnd("01") && NumIs(Tense, 0) && PendingIs("") && !PreviousPendingWord.str().empty()) {
    if (GATED(ClassIs(3), "5",
              CodesEndWith("01") && WordClass == 3 && Tense == 0 && PendingWord == "" && PreviousPendingWord != "")) {
      if (RULE("5a", !InSharedList(preposition_list, PreviousPendingWord, PrepositionList))) SetTagR(-2, "  ");
    }
    if (GATED(ClassBelow(3), "6",
              CodesEndWith("01") && WordClass < 3 && Tense == 0 && PendingWord == "" && PreviousPendingWord != "")) {
      if (RULE("6a", !InSharedList(preposition_list, PreviousPendingWord, PrepositionList))) SetTagR(-2, "  ");
    }
  }
  // 7: "talon rakentamisen": "the house's building".
  if (GATED(CodesEnd("01") && ClassBelow(3), "7", CodesEndWith("01") && WordClass < 3 && EndsWith(Sr(0), "misen"))) {
    if (RULE("7a", tagR(-2) == "g1")) {
      StageText = "'";
      GATE(NumIs(PluralSubject, 0))
      if (Holds(PluralSubject == 0)) StageText = "'s";
      Tr(-2) = Tr(-2) + StageText + " " + Tr(0);
      TI = TI - 2;
      return kLeave;
    }
  }
  // 8: "linja -auto": the word after the dash joins the slot.
  if (GATED(SourceMisses(1) || ClassBelow(3), "8", WordClass < 3 && LCaseIs(Sr(0), LookedUpForm) && Sr(1) == " -")) {
    CurrentWord = LCase(Sr(2));
    LookUpPlain();
    if (GATED(NumIs(WordHandled, 0), "8a", WordHandled == 0)) AnalyseInflectedFinnishWord();
    if (GATED(NumAbove(WordHandled, 0), "8b", WordHandled > 0)) {
      ApplySourceCapitalisation();
      Tr(-1) = Tr(-1) + " " + Tr(0);
      TI = TI - 1;
      SI = SI + 2;
      G(0) = G(1);
    }
  }
  // 9: "suomalaiset" glossed as an adjective: a plural noun.
  if (GATED(ClassIs(5), "9", WordClass == 5 && PluralFlag > 0 && InList(Right(Sr(0), 6), " laiset l\xE4iset "))) {
    WordClass = 1;
    SavedWordClass = 1;
  }
  // 10: "is still" before a participle: "has still".
  if (GATED(ClassIs(3) && NumIs(Tense, 3), "10", TI > 4 && WordClass == 3 && Tense == 3)) {
    if (RULE("10a", Tr(-4) == "is still")) Tr(-4) = "has still";
    if (RULE("10b", Tr(-4) == "are still")) Tr(-4) = "have still";
  }
  return kGoOn;
}
bool AuxiliariesAndGenitives() { return PARLENTO_RUN_BLOCK(AuxiliariesAndGenitivesBody); }

PARLENTO_BLOCK_TWICE
bool PossessivesAndNumbersBody() {
  const SlotBounds slots;
  // 11: "in their house" after a subject whose possessive is "his": "in his
  // house". A pronoun at the very start of the slot does not count.
  STEP("11");
  StageValue2 = 0;
  if (slots.WordHolds(" ")) {
    if (GATED(slots.WordHolds(" his "), "11a", Contains(Tr(0), " his "))) StageValue2 = 1;
    if (GATED(slots.WordHolds(" her "), "11b", Contains(Tr(0), " her "))) StageValue2 = 1;
    if (GATED(slots.WordHolds(" its "), "11c", Contains(Tr(0), " its "))) StageValue2 = 1;
  }
  if (RULE("11d", StageValue2 > 0)) AgreePossessivePronoun();
  // 12: "2 miljoonaa": the number word joins the numeral, tagged "Nu".
  if (GATED(CodesEnd("05") && PendingIs(""), "12",
            CodesEndWith("05") && G(0) == 0 && PendingWord == "" && InSharedList(number_words_list, Tr(0), NumberWords))) {
    if (RULE("12a", Val(Sr(-2)) > 0 && tagR(-2) == "  ")) {
      JoinBack();
      SetTagR(0, "Nu");
      return kLeave;
    }
  }
  if (CodesEnd("01") && ClassIs(3) && slots.WordEnds(" by")) {
    // 13: "isän rakentama" with a perfect: the participle as an adjective.
    if (GATED(NumIs(Tense, 2), "13", CodesEndWith("01") && WordClass == 3 && Tense == 2 && EndsWith(Tr(0), " by"))) {
      if (RULE("13a", G(-2) > 0)) {
        Tr(0) = Replace(Tr(0), " by", "");
        MakePastForm();
        WordClass = 5;
        Tense = 0;
      }
    }
    // 14: "isän rakentama": the participle keeps its " by".
    if (GATED(ClassIs(3), "14", CodesEndWith("01") && WordClass == 3 && EndsWith(Tr(0), " by"))) {
      if (RULE("14a", G(-2) > 0)) return FinishTagged("03", "pp");
    }
  }
  // 15: a noun after a numeral and an adjective is plural.
  if (GATED(CodesEnd("05") && ClassBelow(3) && PendingIs(""), "15",
            CodesEndWith("05") && WordClass < 3 && G(0) == 0 && PendingWord == "")) {
    if (RULE("15a", tagR(-2) == "Nu")) PluralFlag = 1;
  }
  if (CodesEnd("0105") && ClassBelow(3) && PendingIs("")) {
    // 16: after a comma, the adjective's noun is absorbed.
    if (GATED(CodesEnd("0105"), "16", CodesEndWith("0105") && WordClass < 3 && G(0) == 0 && PendingWord == "")) {
      if (RULE("16a", Tr(-1) != " ")) SetCodeR(-2, "88");
    }
    // 17: "talon iso ovi": "big door of the house".
    if (GATED(CodesEnd("0105"), "17", CodesEndWith("0105") && WordClass < 3 && G(0) == 0 && PendingWord == "")) {
      if (RULE("17a", TagsFrom(-4, "g1  ") && Tr(-3) == " " && Tr(-1) == " ")) {
        ApplySourceCapitalisation();
        Tr(-4) = Tr(-2) + Tr(-1) + Tr(0) + " of the " + Tr(-4);
        TI = TI - 4;
        ClassHistory = Left(ClassHistory, Len(ClassHistory) - 4) + "88";
        ClearTagsR(0, "    ");
        CommaAfterWord();
        return kLeave;
      }
    }
    // 18: "talossa iso ovi": "big door in the house".
    if (GATED(CodesEnd("0105"), "18", CodesEndWith("0105") && WordClass < 3 && G(0) == 0 && PendingWord == "")) {
      StageText = Tr(-1);
      if (RULE("18a", (TagsFrom(-4, "pr  ") && StageText == " ") || (TagsFrom(-4, "prNu") && StageText == " "))) {
        ApplySourceCapitalisation();
        Tr(-4) = Tr(-2) + Tr(-1) + Tr(0) + " " + Tr(-4);
        TI = TI - 4;
        ClassHistory = Left(ClassHistory, Len(ClassHistory) - 4) + "88";
        ClearTagsR(0, "    ");
        if (RULE("18c", Sr(1) == " ")) Sr(1) = ", ";
        return kLeave;
      }
    }
  }
  // 19: a genitive after an untagged noun: tagged "g1".
  if (GATED(CodesEnd("01") && ClassIs(1), "19", CodesEndWith("01") && WordClass == 1 && G(0) > 0)) {
    if (RULE("19a", tagR(-2) == "  ")) {
      ApplySourceCapitalisation();
      return FinishTagged("01", "g1");
    }
  }
  // 20: "oma talonsa": "own" joins the noun.
  if (GATED(CodesEnd("05") && ClassBelow(3) && !PendingIs(""), "20",
            CodesEndWith("05") && PendingWord != "" && InList(PendingWord, " my your our their his her its ") &&
                WordClass < 3)) {
    if (RULE("20a", InList(Tr(-2), " own "))) {
      JoinBack();
      DropCodes(1);
    }
  }
  return kGoOn;
}
bool PossessivesAndNumbers() { return PARLENTO_RUN_BLOCK(PossessivesAndNumbersBody); }

PARLENTO_BLOCK_TWICE
bool NamesGlossesPronounsBody() {
  const SlotBounds slots;
  // 21: "Virtanen Oy" kept untranslated: the capitalised words become a
  // name, with the pending preposition in front.
  if (RULE("21", BeginsWithCapital(Sr(0)) && LCase(Tr(0)) == LCase(Sr(0)) && Val(Tr(0)) == 0)) {
    if (RULE("21a", BeginsWithCapital(Sr(2)) && Val(Sr(2)) == 0)) {
      StageText = Tr(0);
      CurrentWord = LCase(Sr(2));
      AssembleProperNamePhrase();
      if (RULE("21b", Tr(0) != StageText && PendingWord != "")) {
        Tr(0) = PendingWord + " " + Tr(0);
        return FinishTagged("01", "pr");
      }
    }
  }
  // 22: "to be" before a genitive after a verb: an adjective.
  if (GATED(slots.WordBegins("to be ") && CodesEnd("03"), "22",
            BeginsWith(Tr(0), "to be ") && EndsWith(Sr(0), "n") && CodesEndWith("03"))) {
    Tr(0) = Replace(Tr(0), "to be ", "");
    WordClass = 5;
    G(0) = 1;
  }
  // 23 and 24: "lisää": "more".
  if (GATED(CodesEnd("05") && SourceIs("lis\xE4\xE4"), "23", CodesEndWith("05") && Sr(0) == "lis\xE4\xE4")) {
    Tr(0) = "more";
    WordClass = 5;
  }
  if (GATED(CodesEnd("03") && slots.WordIs("increase"), "24",
            CodesEndWith("03") && Sr(0) == "lis\xE4\xE4" && Tr(0) == "increase")) {
    Tr(0) = "more";
    WordClass = 5;
  }
  // 25: "has" after a plural subject: "have".
  if (GATED(CodesEnd("01") && slots.WordBegins("has "), "25",
            CodesEndWith("01") && PluralSubject > 0 && BeginsWith(Tr(0), "has ")))
    Tr(0) = Replace(Tr(0), "has ", "have ");
  // 26: a simple past before a genitive loses its tag.
  if (GATED(CodesEnd("8801") && ClassBelow(3), "26", CodesEndWith("8801") && WordClass < 3 && G(0) > 0)) {
    if (RULE("26a", TagsFrom(-4, "ptg1"))) ClearTagsR(-4, "  g1");
  }
  // 27: a verbal noun in -minen after a verb and a noun: the noun is back.
  if (GATED(CodesEnd("0388"), "27",
            EndsWith(LookedUpForm, "minen") && CodesEndWith("0388") && PreviousWordClass == 1))
    SetCodeR(-2, "01");
  // 28: "hänen on": "he is".
  if (GATED(CodesEnd("98") && ClassIs(3), "28", CodesEndWith("98") && WordClass == 3))
    ConvertPossessiveToSubjectWithBe();
  // 29: object pronouns are possessive-class words.
  if (GATED((slots.WordIn({"me", "us", "him", "her", "their", "its"})), "29", InList(Tr(0), " me us him her their its ")))
    WordClass = 98;
  // 30: a held-back word is placed after the word before a comma or the
  // sentence end.
  if (GATED(slots.SourceMisses(1) || !DeferredWord.str().empty(), "30", Sr(1) != " " && DeferredWord != "")) {
    GATE(NumAbove(PluralFlag, 0))
    if (Holds(PluralFlag > 0)) ApplySourceCapitalisation();
    Tr(0) = Tr(0) + " " + DeferredWord;
    AppendCode("88");
    DeferredWord = "";
    return kLeave;
  }
  // 31: "pois" after "from": "away from".
  if (GATED((slots.WordIs("away") && PreviousPendingWord.str() == "from"), "31",
            TI > 2 && Tr(0) == "away" && Sr(0) == "pois" && PreviousPendingWord == "from")) {
    Tr(-2) = "away " + Tr(-2);
    TI = TI - 2;
    return kLeave;
  }
  // 32: "henkilö" after a singular noun drops " person".
  if (GATED(ClassBelow(3) && PendingIs(""), "32",
            TI > 2 && WordClass < 3 && G(0) == 0 && PendingWord == "" && PluralFlag == 0)) {
    if (RULE("32a", EndsWith(Tr(-2), " person"))) Tr(-2) = Replace(Tr(-2), " person", "");
  }
  // 33: a participle after a preposition is an adjective.
  if (GATED(ClassIs(3) && NumIs(Tense, 2) && !PendingIs(""), "33",
            WordClass == 3 && Tense == 2 && PendingWord != "" && InSharedList(preposition_list, PendingWord, PrepositionList))) {
    MakePastForm();
    WordClass = 5;
    Tense = 0;
  }
  return kGoOn;
}
bool NamesGlossesPronouns() { return PARLENTO_RUN_BLOCK(NamesGlossesPronounsBody); }

PARLENTO_BLOCK_TWICE
bool VerbalNounsAndPerfectsBody() {
  const SlotBounds slots;
  // 34: "uimassa ollut poika": the article and the participle clause.
  STEP("34");
  StageValue2 = 0;
  if (GATED(ClassBelow(3), "34a", TI > 2 && WordClass < 3 && Sr(0) == LookedUpForm)) StageValue2 = 1;
  if (GATED(ClassIs(5), "34b", TI > 2 && WordClass == 5 && Sr(0) == LookedUpForm)) StageValue2 = 1;
  if (StageValue2.value() > 0) {
    if (RULE("34c", InList(Right(Sr(-2), 5), " massa m\xE4ss\xE4 ") && EndsWith(Tr(-2), "ing"))) {
      ChooseArticleForSlotR(0, StageText2);
      Tr(0) = StageText2 + " " + Tr(0);
      SetCodeR(-2, "03");
      SetTagR(-2, "Co");
      if (GATED(ClassBelow(3), "34d", WordClass < 3)) {
        BuildParticipleClause(WordDoneFlag);
        if (GATED(NumAbove(WordDoneFlag, 0), "34e", WordDoneFlag > 0)) return kLeave;
      }
      GATE(ClassBelow(3))
      if (Holds(WordClass < 3)) return AppendAndLeave("01");
      return AppendAndLeave("05");
    }
  }
  // 35: "talon rakentamista": "building of the house".
  if (GATED(CodesEnd("01") && slots.WordEnds("ing") && PreviousPendingWord.str().empty(), "35",
            InList(Right(Sr(0), 5), " mista mist\xE4 ") && EndsWith(Tr(0), "ing") && EndsWith(LookedUpForm, "minen") &&
                CodesEndWith("01") && PreviousPendingWord == "")) {
    Tr(-2) = Tr(0) + " of the " + Tr(-2);
    TI = TI - 2;
    SetCodeR(0, "88");
    SetTagR(0, "  ");
    G(0) = 0;
    return kLeave;
  }
  // 36 and 37: "with" before "on" or "ei ole": "on".
  if (Is(WordClass, 9)) {
    if (GATED(slots.SourceMisses(2) || slots.WordBegins("with "), "36",
              WordClass == 9 && BeginsWith(Tr(0), "with ") && Sr(2) == "on"))
      Tr(0) = Replace(Tr(0), "with ", "on ");
    if (GATED(slots.SourceMisses(2) || slots.WordBegins("with "), "37",
              WordClass == 9 && BeginsWith(Tr(0), "with ") && Sr(2) == "ei ole"))
      Tr(0) = Replace(Tr(0), "with ", "on ");
  }
  // 38: a noun after "0103" at the start: the participle clause.
  if (RULE("38", ClassHistory == "0103" || ClassHistory == "010305")) {
    if (GATED(slots.Misses(-2) || slots.Misses(0) || (ClassBelow(3) && PendingIs("")), "38a", tagR(-2) != "Nu" && WordClass < 3 && PendingWord == "" && G(0) == 0)) {
      BuildParticipleClause(WordDoneFlag);
      if (GATED(NumAbove(WordDoneFlag, 0), "38b", WordDoneFlag > 0)) return kLeave;
    }
  }
  if (slots.WordBegins("to be ")) {
    // 39: "to be" after "to have" before a participle in -van: dropped.
    if (GATED(slots.WordBegins("to be "), "39", TI > 2 && BeginsWith(Tr(0), "to be ") && InList(Right(Sr(0), 3), " van v\xE4n "))) {
      if (RULE("39a", BeginsWith(Tr(-2), "to have "))) Tr(0) = Replace(Tr(0), "to be ", "");
    }
    // 40: a "to be" participle in -van after a noun: "88".
    if (GATED(slots.WordBegins("to be ") && CodesEnd("01"), "40",
              InList(Right(Sr(0), 3), " van v\xE4n ") && BeginsWith(Tr(0), "to be ") && CodesEndWith("01")))
      return AppendAndLeave("88");
  }
  // 41: "is" two back before a perfect: "has".
  if (GATED(ClassIs(3) && NumIs(Tense, 2) && PendingIs(""), "41",
            TI > 4 && WordClass == 3 && Tense == 2 && PendingWord == "" && G(0) == 0)) {
    if (RULE("41a", Tr(-4) == "is")) Tr(-4) = "has";
    if (RULE("41b", Tr(-4) == "are")) Tr(-4) = "have";
  }
  // 42: a word whose second letter is a capital ("EU", "X"): a name.
  if (GATED(ClassBelow(3) && PendingIs(""), "42",
            WordClass < 3 && Mid(Sr(0), 2, 1) == UCase(Mid(Sr(0), 2, 1)) && PendingWord == "")) {
    WordClass = 2;
    return CapitaliseAndFinish("01");
  }
  // 43: a perfect with nothing pending: the participle.
  if (GATED(ClassIs(3) && NumIs(Tense, 2) && PendingIs(""), "43",
            WordClass == 3 && Tense == 2 && PendingWord == "" && G(0) == 0)) {
    MakePastForm();
    return FinishTagged("03", "pp");
  }
  // 44: a perfect after an auxiliary; every word it would take has been
  // finished by rule 43, so it never fires.
  if (GATED(ClassIs(3) && NumIs(Tense, 2) && PendingIs("") && CodesEnd("95"), "44",
            CodesEndWith("95") && WordClass == 3 && Tense == 2 && G(0) == 0 && PendingWord == "")) {
    MakePastForm();
    return FinishTagged("03", "pp");
  }
  return kGoOn;
}
bool VerbalNounsAndPerfects() { return PARLENTO_RUN_BLOCK(VerbalNounsAndPerfectsBody); }

}  // namespace

bool AuxiliariesMergesPossessives() {
  return AuxiliariesAndGenitives() || PossessivesAndNumbers() || NamesGlossesPronouns() || VerbalNounsAndPerfects();
}

}  // namespace parlento::stage14
