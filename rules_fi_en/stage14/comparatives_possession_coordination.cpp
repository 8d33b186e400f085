// Fourteenth stage, first block: comparatives ("paljon kalliimpi": "much
// more expensive"), have-questions ("Onko isällä auto?": "Does father have
// a car?"), possession with "on" and "oli", "to" before a second verb, two
// words joined by "ja" or "tai" in one slot, number and hyphen merges,
// titles before names, auxiliaries marked 95 and the progressive.
#include "rules_fi_en/stage14/stage14.h"

#define PARLENTO_RULE_GROUP "fi-en.stage14.comparatives"

namespace parlento::stage14 {
namespace {

Num& TI = TargetIndex;
Num& SI = SourceIndex;

// 7 and 14: the have-question once "is" stands two back: "does" (or "do"
// for several owners), the slot without its `lead`, "the" before a bare
// noun, " have" after; "88".
bool HaveQuestion(const char* lead) {
  Tr(-2) = "does";
  GATE(NumAbove(PluralFlag, 0))
  if (Holds(PluralFlag > 0)) Tr(-2) = "do";
  Tr(0) = Replace(Tr(0), lead, "");
  GATE(NumAbove(PluralFlag, 0))
  if (Holds(PluralFlag > 0)) MakeSForm();
  if (Holds(!Contains(Tr(0), " "))) Tr(0) = "the " + Tr(0);
  Tr(0) = Tr(0) + " have";
  return AppendAndLeave("88");
}

// 1 and 2: "entistä kalliimpi": "former" before a comparative becomes
// "even more".
PARLENTO_BLOCK_TWICE
bool ComparativesAndHaveQuestionsBody() {
  const SlotBounds slots;
  if (CodesEnd("05") && ClassIs(5)) {
    if (GATED(ClassIs(5) && TextEnds(LookedUpForm, "mpi") && CodesEnd("05"), "1", CodesEndWith("05") && WordClass == 5 && EndsWith(LookedUpForm, "mpi"))) {
      if (RULE("1a", Tr(-2) == "former" || Tr(-2) == "the former")) Tr(-2) = "even more";
    }
    if (GATED(slots.SourceMisses(0) || (ClassIs(5) && CodesEnd("05")), "2", CodesEndWith("05") && WordClass == 5 && EndsWith(Sr(0), "mmin"))) {
      if (RULE("2a", Tr(-2) == "former" || Tr(-2) == "the former")) Tr(-2) = "even more";
    }
  }
  // 3: "koirat juoksevat" where the previous gloss is the source word
  // itself: that word is given up ("88").
  if (GATED(CodesEnd("01") && ClassIs(3) && PendingIs(""), "3",
            CodesEndWith("01") && WordClass == 3 && PluralFlag > 0 && PendingWord == "")) {
    if (RULE("3a", LCase(Tr(-2)) == LCase(Sr(-2)))) SetCodeR(-2, "88");
  }
  // 4: "paljon sitä kalliimpi": "much" takes the comparative two words on,
  // "much more expensive than", and the word between comes next. The
  // comparative is read only inside the source array (a word past the
  // 998th would otherwise end the stage here), and the slot ends " than".
  if (slots.WordIs("much") && SourceWithin(4) &&
      GATED(slots.SourceMisses(4) || slots.WordIs("much"), "4", Tr(0) == "much" && EndsWith(Sr(4), "mpi"))) {
    CurrentWord = Sr(4);
    LookUpPlain();
    if (GATED(NumAbove(WordHandled, 0) && !ClassIs(5), "4a", WordHandled > 0 && WordClass != 5)) {
      TI = TI - 1;
      WordHandled = 0;
    }
    if (GATED(NumAbove(WordHandled, 0), "4b", WordHandled > 0)) {
      Tr(-1) = Tr(-1) + " " + Tr(0) + " than";
      TI = TI - 1;
      Sr(4) = Sr(2);
      SI = SI + 2;
    }
  }
  // 5: a held-back word before a verb: "wants to go".
  if (GATED(CodesEnd("01") && ClassIs(3) && NumIs(Tense, 0) && !DeferredWord.str().empty(), "5",
            CodesEndWith("01") && WordClass == 3 && DeferredWord != "" && Tense == 0)) {
    Tr(0) = DeferredWord + " to " + Tr(0);
    DeferredWord = "";
    DeferredVerb = "";
    return AppendAndLeave("03");
  }
  // 6: a genitive-tagged word before a noun with a preposition is a genitive.
  if (GATED(CodesEnd("01") && ClassBelow(3) && !PendingIs(""), "6",
            CodesEndWith("01") && WordClass < 3 && PendingWord != "")) {
    if (RULE("6a", tagR(-2) == "g1" && G(-2) == 0)) G(-2) = 1;
  }
  // 7: "Onko isällä auto?": "is" before "on father" becomes "does", the
  // slot "the father have".
  if (Above(TI, 2) && GATED(slots.WordBegins("on "), "7",
                            TI > 2 && BeginsWith(Tr(0), "on ") && S(SourceTokenCount) == "?")) {
    if (RULE("7a", LowerIs(Tr(-2), "is"))) return HaveQuestion("on ");
  }
  return kGoOn;
}
bool ComparativesAndHaveQuestions() { return PARLENTO_RUN_BLOCK(ComparativesAndHaveQuestionsBody); }

// 8 to 13: auxiliaries and words after a function word finish at once.
PARLENTO_BLOCK_TWICE
bool EarlyFinishingBody() {
  // 8: "on", "oli" as auxiliaries.
  if (GATED(ClassIs(95), "8", WordClass == 95)) return AppendAndLeave("95");
  // 9: the previous word's code, kept for rules 10 to 13.
  STEP("9");
  StageText = Right(ClassHistory, 2);
  if (Val(StageText).value() > 5 && PendingWord.str().empty()) {
    // 10: a noun after a function word: "ja talo".
    if (GATED(ClassIs(1), "10", Val(StageText) > 5 && WordClass == 1 && G(0) == 0 && PendingWord == "")) {
      GATE(NumAbove(PluralFlag, 0))
      if (Holds(PluralFlag > 0)) return CapitaliseAndFinish("01");
      return AppendAndLeave("01");
    }
    // 11: the same with a genitive: tagged "g1".
    if (GATED(ClassIs(1), "11", Val(StageText) > 5 && WordClass == 1 && G(0) > 0 && PendingWord == "")) {
      GATE(NumAbove(PluralFlag, 0))
      if (Holds(PluralFlag > 0)) ApplySourceCapitalisation();
      return FinishTagged("01", "g1");
    }
    // 12 and 13: an adjective, a ready phrase.
    if (GATED(ClassIs(5), "12", Val(StageText) > 5 && WordClass == 5 && G(0) == 0 && PendingWord == ""))
      return AppendAndLeave("05");
    if (GATED(ClassIs(8), "13", Val(StageText) > 5 && WordClass == 8 && G(0) == 0 && PendingWord == ""))
      return AppendAndLeave("88");
  }
  // 14: "Onko hänellä kissa?" glossed "with": "does she have a cat".
  if (Above(TI, 2) && GATED(WordBegins("with "), "14",
                            TI > 2 && BeginsWith(Tr(0), "with ") && S(SourceTokenCount) == "?")) {
    if (RULE("14a", LowerIs(Tr(-2), "is"))) return HaveQuestion("with ");
  }
  return kGoOn;
}
bool EarlyFinishing() { return PARLENTO_RUN_BLOCK(EarlyFinishingBody); }

// " has" for one owner, " have" for several.
PARLENTO_BLOCK_TWICE
void SetHaveForNumberBody() {
  StageText = " have";
  GATE(NumIs(PluralFlag, 0))
  if (Holds(PluralFlag == 0)) StageText = " has";
}
void SetHaveForNumber() { return PARLENTO_RUN_BLOCK(SetHaveForNumberBody); }

// 15 to 18: "isällä on auto": "father has a car"; "oli": "had".
PARLENTO_BLOCK_TWICE
bool PossessionWithOnBody() {
  const SlotBounds slots;
  if (GATED(slots.SourceMisses(2) || (PendingIs("on") && ClassBelow(3)), "15",
            PendingWord == "on" && Sr(1) == " " && Sr(2) == "on" && WordClass < 3)) {
    SetHaveForNumber();
    Tr(0) = Tr(0) + StageText;
    SI = SI + 2;
    PendingWord = "";
  }
  if (GATED(slots.SourceMisses(2) || (PendingIs("on") && ClassBelow(3)), "16",
            PendingWord == "on" && Sr(2) == "oli" && WordClass < 3)) {
    Tr(0) = Tr(0) + " had";
    SI = SI + 2;
    PendingWord = "";
  }
  if (GATED(slots.SourceMisses(2) || slots.WordBegins("on "), "17", BeginsWith(Tr(0), "on ") && Sr(2) == "on")) {
    SetHaveForNumber();
    Tr(0) = Replace(Tr(0), "on ", "") + StageText;
    SI = SI + 2;
  }
  if (GATED(slots.SourceMisses(2) || slots.WordBegins("with "), "18", BeginsWith(Tr(0), "with ") && Sr(2) == "on")) {
    SetHaveForNumber();
    Tr(0) = Replace(Tr(0), "with ", "") + StageText;
    SI = SI + 2;
  }
  // 19: a verb after a verb in -ing: "starting to run".
  if (GATED(ClassIs(3) && NumIs(PreviousWordClass, 3) && PendingIs("") && NumIs(Tense, 0), "19",
            PreviousWordClass == 3 && WordClass == 3 && PendingWord == "" && Tense == 0)) {
    if (RULE("19a", EndsWith(Tr(-2), "ing"))) {
      Tr(0) = "to " + Tr(0);
      return AppendAndLeave("03");
    }
  }
  return kGoOn;
}
bool PossessionWithOn() { return PARLENTO_RUN_BLOCK(PossessionWithOnBody); }

// 20 to 33: coordination, prepositional phrases, number and dash merges.
PARLENTO_BLOCK_TWICE
bool MergesAndNamesBody() {
  const SlotBounds slots;
  // 20: "iso ja kaunis": "big and beautiful" in one slot.
  if (GATED(CodesEnd("0188") && ClassIs(5) && PendingIs(""), "20",
            CodesEndWith("0188") && WordClass == 5 && PendingWord == "" && G(0) == 0)) {
    if (RULE("20a", InList(Tr(-2), " and or ") && TagsFrom(-4, "    "))) {
      Tr(-4) = Tr(-4) + " " + Tr(-2) + Tr(-1) + Tr(0);
      TI = TI - 4;
      ClassHistory = Left(ClassHistory, Len(ClassHistory) - 4) + "05";
      return kLeave;
    }
  }
  // 21: "in terms of" goes before the noun it follows.
  if (GATED(CodesEnd("01") && slots.WordIs("in terms of"), "21", CodesEndWith("01") && Tr(0) == "in terms of")) {
    Tr(-2) = "in terms of " + Tr(-2);
    TI = TI - 2;
    SetCodeR(0, "88");
    return kLeave;
  }
  // 22: after "as", the previous prepositional noun loses its tag.
  if (GATED(CodesEnd("01") && PreviousPendingWord.str() == "as", "22",
            CodesEndWith("01") && PreviousPendingWord == "as")) {
    if (RULE("22a", tagR(-2) == "pr")) SetTagR(-2, "  ");
  }
  // 23: an adjective glossed with " by" loses it.
  if (GATED(CodesEnd("05") && slots.WordEnds(" by"), "23", EndsWith(Tr(0), " by") && CodesEndWith("05")))
    Tr(0) = Replace(Tr(0), " by", "");
  // 24: "Etelä- ja Pohjois-Suomi": the next word loses its hyphens and the
  // separator becomes " -".
  if (RULE("24", BeginsWith(Sr(2), "-"))) {
    Sr(2) = Replace(Sr(2), "-", "");
    Sr(1) = " -";
  }
  // 25: "Matin ja Liisan": two genitives and "and" in one slot.
  if (GATED(CodesEnd("0188") && ClassBelow(3), "25", CodesEndWith("0188") && WordClass < 3 && G(0) > 0)) {
    if (RULE("25a", InList(Tr(-2), " and or ") && TagsFrom(-4, "g1  "))) {
      ApplySourceCapitalisation();
      Tr(-4) = Tr(-4) + " " + Tr(-2) + Tr(-1) + Tr(0);
      TI = TI - 4;
      DropCodes(1);
      return kLeave;
    }
  }
  // 26: a capitalised genitive after a verb: the verb is absorbed.
  if (GATED(CodesEnd("03") && ClassBelow(3), "26",
            CodesEndWith("03") && WordClass < 3 && G(0) > 0 && BeginsWithCapital(Sr(0)))) {
    ApplySourceCapitalisation();
    AppendCode("01");
    SetCodeR(-2, "88");
    SetTagR(0, "g1");
    return kLeave;
  }
  // 27: "talossa kissa,": "the cat in the house" -- the noun moves in front
  // of the prepositional noun before it.
  if (GATED(slots.SourceMisses(1) || (CodesEnd("01") && ClassBelow(3) && PendingIs("")), "27",
            CodesEndWith("01") && WordClass < 3 && PendingWord == "" && G(0) == 0 && Sr(1) != " ")) {
    if (RULE("27a", tagR(-2) == "pr")) {
      ApplySourceCapitalisation();
      SetFirstLetter(Tr(-2), false);
      Tr(-2) = Tr(0) + JoiningBlank(Tr(-1)) + Tr(-2);
      TI = TI - 2;
      SetTagR(0, "  ");
      return kLeave;
    }
  }
  // 28: a genitive after an adjective after a genitive joins it.
  if (GATED(CodesEnd("0105") && ClassBelow(3), "28", CodesEndWith("0105") && WordClass < 3 && G(0) > 0)) {
    if (RULE("28a", tagR(-2) == "g1")) {
      JoinBack();
      SetCodeR(0, "01");
      return kLeave;
    }
  }
  // 29: a genitive before a phrase and a capitalised word: a name.
  if (GATED(slots.SourceMisses(2) || (CodesEnd("01") && ClassBelow(3) && PendingIs("") && slots.WordHolds(" ")), "29",
            CodesEndWith("01") && WordClass < 3 && G(0) == 0 && PendingWord == "" && Contains(Tr(0), " ") &&
                BeginsWithCapital(Sr(2)))) {
    if (RULE("29a", tagR(-2) == "g1")) AssembleProperNamePhrase();
  }
  // 30: "2 thousand": a number word after a number joins it.
  if (GATED(CodesEnd("05"), "30", InSharedList(number_words_list, Tr(0), NumberWords) && CodesEndWith("05"))) {
    if (RULE("30a", Val(Sr(-2)) > 0)) {
      JoinBack();
      DropCodes(1);
    }
  }
  // 31: after "as", the previous word loses its tag.
  if (GATED(CodesEnd("01") && ClassBelow(3) && PendingIs("") && PreviousPendingWord.str() == "as", "31",
            CodesEndWith("01") && WordClass < 3 && PendingWord == "" && G(0) == 0 && PreviousPendingWord == "as"))
    SetTagR(-2, "  ");
  // 32: "Itä -Suomi": a word after a dash joins the previous one.
  if (GATED(CodesEnd("01") && ClassBelow(3), "32", CodesEndWith("01") && WordClass < 3)) {
    if (RULE("32a", Sr(-1) == " -")) {
      JoinBack();
      G(0) = G(2);
      DropCodes(1);
    }
  }
  // 33: a verb after a noun in -uus or -yys finishes at once.
  if (GATED(CodesEnd("01") && ClassIs(3) && NumIs(Tense, 0) && PendingIs(""), "33",
            CodesEndWith("01") && WordClass == 3 && Tense == 0 && Sr(0) == TypedSourceWord && PendingWord == "")) {
    if (GATED(TextIs(DeferredWord, ""), "33a", InList(Right(PreviousLookedUpForm, 3), " uus yys ") && DeferredWord == ""))
      return AppendAndLeave("03");
  }
  return kGoOn;
}
bool MergesAndNames() { return PARLENTO_RUN_BLOCK(MergesAndNamesBody); }

// 34 to 49: titles, auxiliaries, questions and the progressive.
PARLENTO_BLOCK_TWICE
bool TitlesAuxiliariesProgressiveBody() {
  const SlotBounds slots;
  // 34: the place of the gloss, or else of the source word, in the titles.
  STEP("34");
  StageValue = InStr(Num(1), TitleList, " " + Tr(0) + " ");
  if (RULE("34a", StageValue == 0)) StageValue = InStr(Num(1), TitleList, " " + Sr(0) + " ");
  // 35: "presidentti Niinistö": a title before a name.
  if (GATED(slots.SourceMisses(2) || StageValue.value() > 0, "35", BeginsWithCapital(Sr(2)) && StageValue > 0))
    AssembleProperNamePhrase();
  // 36: a form of "be" is an auxiliary.
  if (GATED(WordAtMost(4), "36", LCaseIn(Tr(0), " is are am was were ")))
    WordClass = 95;
  if (Is(WordClass, 3) && Above(TI, 2)) {
    // 37: a verb in its own form after "now", "many", "some".
    if (GATED(ClassIs(3), "37", WordClass == 3 && TI > 2 && LCaseIs(Sr(0), LookedUpForm))) {
      if (RULE("37a", LCaseIn(Tr(-2), " now many some "))) return AppendAndLeave("03");
    }
    // 38: "is accompanied" before a verb: "could be".
    if (GATED(ClassIs(3), "38", WordClass == 3 && TI > 2 && LCaseIs(Sr(0), LookedUpForm))) {
      if (RULE("38a", LowerIs(Tr(-2), "is accompanied"))) {
        Tr(-2) = "could be";
        Tense = 2;
      }
    }
  }
  // 39: "on se": "is the".
  if (GATED(CodesEnd("95") && slots.WordIs("it"), "39", CodesEndWith("95") && Tr(0) == "it" && Sr(0) == "se")) {
    if (RULE("39a", InList(Tr(-2), " is am are was were "))) {
      Tr(0) = "the";
      WordClass = 8;
    }
  }
  // 40: "Does" before a plural noun at the third word: "Do".
  if (GATED(NumIs(TI, 5) && ClassBelow(3), "40", TI == 5 && WordClass < 3 && PluralFlag > 0 && T(1) == "Does"))
    T(1) = "Do";
  // 41: "become" with "to be" pending: "to have".
  if (GATED(slots.WordBegins("become ") && PendingIs("to be"), "41", BeginsWith(Tr(0), "become ") && PendingWord == "to be"))
    PendingWord = "to have";
  // 42: "from here" before a noun: "from this".
  if (GATED(PendingIs("from"), "42", TI > 2 && PendingWord == "from")) {
    if (RULE("42a", Tr(-2) == "from here")) Tr(-2) = "from this";
  }
  // 43: a modal is an auxiliary.
  if (GATED((slots.WordIn({"can", "could", "would", "should", "must"}) && PendingIs("")), "43",
            InList(Tr(0), " can could would should must ") && PendingWord == ""))
    WordClass = 95;
  // 44: "sitä tehdään": the verb takes the pronoun's slot.
  if (GATED(CodesEnd("29") && ClassIs(3), "44", CodesEndWith("29") && WordClass == 3)) {
    if (RULE("44a", Sr(-2) == "sit\xE4")) {
      Tr(-2) = Tr(0) + " ";
      TI = TI - 2;
      DropCodes(1);
    }
  }
  // 45: two nouns before a word with a preposition: the first is absorbed.
  if (GATED(CodesEnd("0101") && !PendingIs(""), "45", CodesEndWith("0101") && PendingWord != ""))
    SetCodeR(-4, "88");
  // 46: "thousands of ... is": "thousands ... are".
  if (GATED(slots.WordIs("is"), "46", TI > 2 && Tr(0) == "is")) {
    if (RULE("46a", EndsWith(Tr(-2), "thousands of"))) {
      Tr(-2) = Replace(Tr(-2), " of", "");
      SetTagR(-2, "Nu");
      Tr(0) = "are";
      SubjectPossessive = "their";
    }
  }
  // 47: a past verb in a question: "do" and "does" become "did".
  if (GATED(slots.SourceMisses(1) || (ClassIs(3) && !NumIs(Tense, 0) && PendingIs("")), "47",
            WordClass == 3 && Tense > 0 && PendingWord == "" && Sr(1) == "?")) {
    if (RULE("47a", EndsWith(T(1), " do"))) {
      T(1) = Replace(T(1), " do", " did");
      Tense = 0;
    }
    if (RULE("47b", EndsWith(T(1), " does"))) {
      T(1) = Replace(T(1), " does", " did");
      Tense = 0;
    }
  }
  // 48: a held-back word goes after the noun before a prepositional noun.
  if (GATED(CodesEnd("01") && ClassBelow(3) && !PendingIs("") && !DeferredWord.str().empty(), "48",
            CodesEndWith("01") && WordClass < 3 && PendingWord != "" && DeferredWord != "")) {
    Tr(-2) = Tr(-2) + " " + DeferredWord;
    DeferredWord = "";
    DeferredVerb = "";
  }
  // 49: "poika juoksee" after an untagged noun: "is running".
  if (GATED(CodesEnd("01") && ClassIs(3), "49",
            WordClass == 3 && TI > 3 && LCaseIs(Sr(0), LookedUpForm) && CodesEndWith("01"))) {
    if (RULE("49a", tagR(-2) == "  " && Tr(-3) != " ")) {
      IngFormFlag = 1;
      MakeIngForm();
      StageText = "is";
      GATE(NumAbove(PluralSubject, 0))
      if (Holds(PluralSubject > 0)) StageText = "are";
      Tr(0) = StageText + " " + Tr(0);
      return AppendAndLeave("03");
    }
  }
  return kGoOn;
}
bool TitlesAuxiliariesProgressive() { return PARLENTO_RUN_BLOCK(TitlesAuxiliariesProgressiveBody); }

}  // namespace

bool ComparativesPossessionCoordination() {
  return ComparativesAndHaveQuestions() || EarlyFinishing() || PossessionWithOn() || MergesAndNames() ||
         TitlesAuxiliariesProgressive();
}

}  // namespace parlento::stage14
