// Thirteenth stage, first block: what the earlier stages left around the
// current word is put right: a genitive joined to its noun with "'s"
// ("opettajan kirja": "the teacher's book"), titles and names gathered,
// the verb after "joka" in its -s form, "en ole" perfects ("do not" gives
// "have not"), a few single words, and prepositional phrases joined to the
// noun before them.
#include "core/text_sentence.h"
#include "rules_fi_en/stage13/stage13.h"

#define PARLENTO_RULE_GROUP "fi-en.stage13.genitives"

namespace parlento::stage13 {
namespace {

// 28: a negated auxiliary before a perfect takes "have" ("en ole
// tehnyt": "do not" gives "have not"); each row sees the one before.
WordPairRow kPerfectNegatives[] = {
    {RULE_ROW("28"), "do not", "have not"},  {RULE_ROW("28"), "does not", "has not"},
    {RULE_ROW("28"), "did not", "had not"},  {RULE_ROW("28"), "is not", "has not"},
    {RULE_ROW("28"), "are not", "have not"},
};

// 1 to 11: separators, absorbed phrases, genitive merges, titles, names.
PARLENTO_BLOCK_TWICE
bool SeparatorsGenitivesNamesBody() {
  const SlotBounds slots;
  // 1: "..., joka" after a noun: the comma of the source is kept.
  if (GATED(ClassIs(3) && CodesEnd("01"), "1", CodesEndWith("01") && PreviousPendingWord != "" && WordClass == 3)) {
    if (Holds(Sr(-1) == ", ")) Tr(-1) = ", ";
  }
  // 2: "... eikä ole": the closing "ole" is dropped.
  if (GATED(slots.WordBegins("and not") || SourceTokenCount.value() < 2, "2",
            BeginsWith(Tr(0), "and not") && S(SourceTokenCount - 1) == "ole")) {
    S(SourceTokenCount - 1) = "";
    SourceTokenCount = SourceTokenCount - 2;
  }
  // 3: a prepositional phrase after an absorbed word: that word is a noun.
  if (GATED(ClassIs(81) && CodesEnd("88"), "3", CodesEndWith("88") && WordClass == 81)) SetCodeR(-2, "01");
  // 4: "mistä kohti": "towards" is complete.
  if (GATED(slots.WordIs("towards"), "4", Tr(0) == "towards" && PreviousPendingWord == "from")) return Finish("88");
  // 5: "ei kannata": "is not worth".
  if (GATED(slots.WordIs("is not worth"), "5", Tr(0) == "is not worth")) return Finish("88");
  // 6: "näki opettajan kirjassa": "the teacher's book".
  if (GATED(ClassBelow(3) && !PendingIs("") && CodesEnd("0301"), "6",
            CodesEndWith("0301") && WordClass < 3 && PendingWord != "" && InSharedList(preposition_list, PendingWord, PrepositionList))) {
    if (Holds(!InList(Right(Sr(0), 3), CaseEndingList) && G(-2) > 0)) {
      Tr(-2) = Tr(-2) + PossessiveMark() + " " + Tr(0);
      TI = TI - 2;
      G(0) = 0;
      SetTagR(0, "  ");
      DropLastCode();
    }
  }
  // 7: "Presidentti Niinistö ..." at the start: the title and the name.
  if (GATED(slots.SourceMisses(1) || (PendingIs("") && NumIs(TI, 1)), "7",
            PendingWord == "" && TI == 1 && G(0) == 0 && Sr(1) == " " && InSharedList(title_list, Tr(0), TitleList))) {
    AssembleProperNamePhrase();
  }
  // 8: "on olevan Matin ...": "to be" dropped before a genitive.
  if (GATED(slots.Misses(0) || (ClassBelow(3) && CodesEnd("0301")), "8", CodesEndWith("0301") && WordClass < 3 && G(0) > 0)) {
    if (Holds(BeginsWith(Tr(-2), "to be ") && EndsWith(Sr(-2), "n"))) {
      Tr(-2) = Replace(Tr(-2), "to be ", "");
      G(-2) = 1;
    }
  }
  // 9: "to have" before a genitive noun: the noun is finished.
  if (GATED(slots.Misses(0) || (ClassBelow(3) && CodesEnd("03")), "9", CodesEndWith("03") && WordClass < 3 && G(0) > 0)) {
    if (Holds(BeginsWith(Tr(-2), "to have "))) {
      SetTagR(0, "g1");
      return CapFinish("01");
    }
  }
  // 10: "Matti Virtanen": a name as typed and the capitalised words after it.
  if (GATED(slots.Misses(0) || slots.SourceMisses(0) || ClassBelow(3), "10", Tr(0) == Sr(0) && Sr(1) == " " && WordClass < 3)) {
    if (Holds(BeginsWithCapital(Sr(2)))) AssembleProperNamePhrase();
  }
  // 11: "talon päällä": "on the house".
  if (GATED(slots.WordIs("on"), "11", Tr(0) == "on" && Sr(0) == "p\xE4\xE4ll\xE4" && PreviousWordClass < 3)) {
    // At the first word there is no genitive before it: nothing to join
    // (as the list reads, TI would be moved before the first slot).
    if (Holds(TI > 2) && Holds(G(-2) > 0)) {
      Tr(-2) = "on " + Tr(-2);
      TI = TI - 2;
      SetCodeR(0, "88");
      G(0) = 0;
      return kLeave;
    }
  }
  return kGoOn;
}
bool SeparatorsGenitivesNames() { return PARLENTO_RUN_BLOCK(SeparatorsGenitivesNamesBody); }

// 12 to 26: agreement, negation, pronouns, time words, infinitives.
PARLENTO_BLOCK_TWICE
bool AgreementNegationBody() {
  const SlotBounds slots;
  GATE(slots.SourceMisses(0) || ClassIs(3)) {
    // 12: "poika, joka laulaa": "sings"; after "jotka" the verb stays.
    if (GATED(slots.SourceMisses(0) || ClassIs(3), "12", Sr(0) == LookedUpForm && TI > 2 && WordClass == 3)) {
      if (Holds(LowerIs(Sr(-2), "joka"))) {
        PluralFlag = 1;
        MakeSForm();
        return Finish("03");
      }
      if (Holds(LowerIs(Sr(-2), "jotka"))) return Finish("03");
    }
  }
  // 13: "and" with a preposition pending before it: complete.
  if (GATED(slots.WordIs("and"), "13", Tr(0) == "and" && PreviousPendingWord != "")) return Finish("88");
  // 14: "eikä usko": complete.
  if (GATED(slots.WordIs("and does not believe"), "14", Tr(0) == "and does not believe")) return Finish("03");
  // 15: "were" pending for a singular subject: "was".
  if (GATED(PendingIs("were"), "15", PendingWord == "were" && PluralSubject == 0)) PendingWord = "was";
  // 16: a verb after a noun with a preposition: "the man in the house sings".
  if (GATED(slots.SourceMisses(0) || (ClassIs(3) && NumIs(PluralSubject, 0)), "16",
            LookedUpForm == Sr(0) && TI > 2 && WordClass == 3 && PluralSubject == 0)) {
    if (Holds(tagR(-2) == "pr")) {
      PluralFlag = 1;
      MakeSForm();
      return Finish("03");
    }
  }
  // 17: "ei poika laula": "the boy does not sing".
  if (GATED(ClassIs(3) && NumIs(Tense, 0) && PendingIs("") && CodesEnd("7801"), "17",
            CodesEndWith("7801") && PendingWord == "" && WordClass == 3 && Tense == 0)) {
    Tr(-4) = "";
    if (Holds(PluralSubject == 0)) {
      Tr(0) = "does not " + Tr(0);
    } else {
      Tr(0) = "do not " + Tr(0);
    }
    MidSet(ClassHistory, TI - 4, 4, "8888");
    return Finish("03");
  }
  // 18: a plural-flagged verb late in the sentence takes its -s form.
  if (GATED(ClassIs(3) && NumIs(Tense, 0) && PendingIs("") && PluralFlag.value() > 0 && TI.value() > 6, "18",
            TI > 6 && WordClass == 3 && PluralFlag > 0 && PendingWord == "" && Tense == 0)) {
    MakeSForm();
    return Finish("03");
  }
  // 19: "Pekka": the subject's possessive is "his".
  if (GATED(WordHoldsFolded("pekka"), "19", Contains(LCase(Tr(0)), "pekka"))) SubjectPossessive = "his";
  // 20: "siitä asti vuodesta": "then" before a calendar word is "since".
  if (GATED(ClassBelow(3) && PendingIs("") && CodesEnd("09"), "20",
            CodesEndWith("09") && PendingWord == "" && WordClass < 3)) {
    if (Holds(Tr(-2) == "then" && InSharedList(calendar_words_list, LCase(Tr(0)), CalendarWords))) Tr(-2) = "since";
    if (Holds(Tr(-2) == "then" && LowerIn(Tr(0), " year "))) Tr(-2) = "since";
  }
  // 21: "to" pending before a verb: "to go".
  if (GATED(ClassIs(3) && PendingIs("to"), "21", PendingWord == "to" && DeferredWord == "" && WordClass == 3)) {
    Tr(0) = "to " + Tr(0);
    return Finish("03");
  }
  // 22: "... by" of a genitive agent: the participle is an attribute.
  if (GATED(slots.Misses(0) || (ClassIs(3) && NumIs(Tense, 2) && slots.WordEnds(" by")), "22",
            EndsWith(Tr(0), " by") && WordClass == 3 && Tense == 2 && G(0) > 0)) {
    MakePastForm();
    WordClass = 5;
    ClassHistory = ClassHistory + "05";
    SetTagR(0, "g1");
    return kLeave;
  }
  // 23: a number word is tagged as one.
  if (RULE("23", InSharedList(number_words_list, LCase(Tr(0)), NumberWords))) SetTagR(0, "Nu");
  // 24: "Mitä poika söi?": "What did the boy eat?".
  if (GATED(ClassIs(3) && PendingIs("") && ClassHistory.str() == "8801" && Tense.value() > 0, "24",
            H == "8801" && PendingWord == "" && WordClass == 3 && Tense > 0)) {
    if (Holds(LowerIn(T(1), " what where when why how "))) {
      if (Holds(!Contains(T(3), " "))) T(3) = "the " + T(3);
      T(1) = T(1) + " did";
      Tense = 0;
      return Finish("03");
    }
  }
  // 25: "... by the man's": an agent's genitive joined to its adjective.
  if (GATED(slots.Misses(0) || (ClassIs(5) && PendingIs("") && CodesEnd("0301")), "25",
            CodesEndWith("0301") && PendingWord == "" && WordClass == 5 && G(0) == 0)) {
    if (Holds(EndsWith(Tr(-4), " by") && G(-2) > 0)) {
      Tr(-2) = Tr(-2) + PossessiveMark() + " " + Tr(0);
      TI = TI - 2;
      DropLastCode();
      G(0) = 0;
      SetTagR(0, "  ");
    }
  }
  // 26: "Eu ..." is written small.
  if (GATED(slots.WordBegins("Eu "), "26", BeginsWith(Tr(0), "Eu "))) Tr(0) = LCase(Tr(0));
  return kGoOn;
}
bool AgreementNegation() { return PARLENTO_RUN_BLOCK(AgreementNegationBody); }

// 27 to 46: perfect negatives, single words, prepositional phrases.
PARLENTO_BLOCK_TWICE
bool PerfectsWordsPhrasesBody() {
  const SlotBounds slots;
  // 27: a plural subject's reflexives and possessives: "themselves", "their".
  if (GATED(SubjectPossessive.str() == "their", "27", SubjectPossessive == "their")) {
    GATE(slots.Misses(0) || slots.WordEnds("itself"))
    if (Holds(EndsWith(Tr(0), "itself"))) Tr(0) = Replace(Tr(0), "itself", "themselves");
    GATE(slots.Misses(0) || slots.WordEnds("himself"))
    if (Holds(EndsWith(Tr(0), "himself"))) Tr(0) = Replace(Tr(0), "himself", "themselves");
    GATE(slots.Misses(0) || slots.WordBegins("its "))
    if (Holds(BeginsWith(Tr(0), "its "))) Tr(0) = Replace(Tr(0), "its ", "their ");
    GATE(slots.Misses(0) || slots.WordBegins("his "))
    if (Holds(BeginsWith(Tr(0), "his "))) Tr(0) = Replace(Tr(0), "his ", "their ");
  }
  // 28: "en ole tehnyt": "have not done".
  GATE(slots.Misses(0) || (ClassIs(3) && NumIs(Tense, 2) && PendingIs(""))) {
    GATE(slots.Misses(0) || (ClassIs(3) && NumIs(Tense, 2) && PendingIs("")))
    if (Holds(TI > 2 && WordClass == 3 && Tense == 2 && PendingWord == "" && G(0) == 0)) {
      for (WordPairRow& r : kPerfectNegatives) {
        if (core::Fire(r.site, LowerIs(Tr(-2), r.word))) Tr(-2) = r.becomes;
      }
    }
  }
  // 29: an adjective with a word held back: finished.
  if (GATED(slots.Misses(0) || (ClassIs(5) && PendingIs("") && !DeferredWord.str().empty()), "29",
            DeferredWord != "" && PendingWord == "" && WordClass == 5 && G(0) == 0)) {
    return Finish("05");
  }
  // 30: "tapaan" after "to": "way".
  if (GATED(slots.WordIs("i meet"), "30", Tr(0) == "i meet" && Sr(0) == "tapaan" && PreviousPendingWord == "to")) {
    Tr(0) = "way";
    WordClass = 1;
    PendingWord = "way";
  }
  // 31: "sudet": "wolf", plural.
  if (GATED(slots.WordIs("wolves"), "31", Tr(0) == "wolves")) {
    Tr(0) = "wolf";
    PluralFlag = 1;
    WordClass = 1;
  }
  // 32: a held-back word goes before a held-back verb, which is dropped.
  if (GATED(!DeferredWord.str().empty() && !DeferredVerb.str().empty(), "32",
            DeferredWord != "" && DeferredVerb != "")) {
    DeferredVerb = "";
  }
  // 33: "tulee": the verb "come", to agree later.
  if (GATED(slots.WordIs("comes"), "33", Tr(0) == "comes")) {
    Tr(0) = "come";
    WordClass = 3;
    PluralFlag = 1;
  }
  // 34: "is" and "are" are auxiliaries.
  if (GATED(slots.WordIn({"is", "are"}), "34", InList(Tr(0), " is are "))) WordClass = 95;
  // 35: "luoda" after a noun with a preposition: "place of".
  if (GATED(slots.WordIs("create"), "35", CodesEndWith("01") && PreviousPendingWord != "" && Tr(0) == "create")) {
    WordClass = 81;
    Tr(0) = "place of";
  }
  // 36: an adjective after a noun that took a preposition: the noun is absorbed.
  if (GATED(ClassIs(5) && PendingIs("") && CodesEnd("01") && !PreviousPendingWord.str().empty(), "36",
            CodesEndWith("01") && WordClass == 5 && PendingWord == "" && PreviousPendingWord != "")) {
    if (Holds(Trim(Tr(-1)) != "")) {
      SetCodeR(-2, "88");
      SetTagR(-2, "  ");
    }
  }
  // 37: "ei ole tehnyt": "does not" before a perfect becomes "has not".
  if (GATED(ClassIs(3) && Tense.value() > 1 && CodesEnd("8878"), "37",
            CodesEndWith("8878") && WordClass == 3 && Tense > 1)) {
    Tr(-4) = Replace(Tr(-4), " does", " has");
    Tr(-4) = Replace(Tr(-4), " do", " have");
  }
  // 38: a prepositional phrase before its noun: "in the house of ...".
  if (GATED(ClassIs(81) && CodesEnd("01") && !PreviousPendingWord.str().empty(), "38",
            CodesEndWith("01") && WordClass == 81 && PreviousPendingWord != "" &&
                !InSharedList(preposition_list, PreviousPendingWord, PrepositionList))) {
    Tr(-2) = Tr(0) + JoiningBlank(Tr(-1)) + Tr(-2);
    TI = TI - 2;
    CommaAfterWord();
    SetCodeR(0, "88");
    return kLeave;
  }
  // 39: a genitive noun with a phrase word pending: the genitive is absorbed.
  if (GATED(ClassBelow(3) && !PendingIs("") && CodesEnd("01") && !PreviousPendingWord.str().empty(), "39",
            CodesEndWith("01") && WordClass < 3 && PendingWord != "" && PreviousPendingWord != "" &&
                !InSharedList(preposition_list, PreviousPendingWord, PrepositionList))) {
    if (Holds(EndsWith(Sr(-2), "n"))) SetCodeR(-2, "88");
  }
  // 40: "with ..." before an adessive: "with" again.
  if (GATED(slots.SourceMisses(0) || (ClassBelow(3) && (PendingIs("in") || PendingIs("on") || PendingIs("with"))), "40",
            PendingWord != "" && InList(PendingWord, " in on with ") && SourceEndsIn(3, " lla ll\xE4 ") && TI > 2 &&
                WordClass < 3)) {
    if (Holds(LowerIs(Left(Tr(-2), 5), "with "))) PendingWord = "with";
  }
  // 41: a tagged genitive and its noun in one slot.
  if (GATED(slots.Misses(0) || (ClassBelow(3) && CodesEnd("01") && !CodesEnd("0301")), "41",
            CodesEndWith("01") && !CodesEndWith("0301") && WordClass < 3 && G(0) > 0)) {
    if (Holds(tagR(-2) == "g1")) {
      JoinBack();
      ApplySourceCapitalisation();
      return kLeave;
    }
  }
  // 42: "to other" is a noun phrase with "to".
  if (GATED(ClassBelow(3) && PendingIs("to"), "42", PendingWord == "to" && TI > 2 && WordClass < 3)) {
    if (Holds(Tr(-2) == "to other")) {
      SetCodeR(-2, "01");
      PreviousPendingWord = "to";
    }
  }
  // 43: "talossa iso mies": "big man in the house".
  if (GATED(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("0105")), "43",
            CodesEndWith("0105") && PendingWord == "" && WordClass < 3 && G(0) == 0)) {
    if (Holds(Mid(TargetTags, TI - 4, 4) == "pr  ")) {
      ApplySourceCapitalisation();
      Tr(-4) = Tr(-2) + Tr(-1) + Tr(0) + " " + Tr(-4);
      TI = TI - 4;
      SetCodeR(0, "88");
      SetTagR(0, "  ");
      DropLastCode();
      return kLeave;
    }
  }
  // 44: "talon edessä": "in front of the house".
  if (GATED(ClassIs(81) && CodesEnd("01"), "44", CodesEndWith("01") && WordClass == 81)) {
    Text a;
    if (Holds(BeginsWithCapital(Tr(-2)))) {
      a = " ";
    } else {
      a = " the ";
    }
    Tr(-2) = Tr(0) + a + Tr(-2);
    TI = TI - 2;
    SetCodeR(0, "88");
    G(0) = 0;
    SetTagR(0, "  ");
    CommaAfterWord();
    return kLeave;
  }
  // 45: a genitive after a verb is tagged "gg".
  if (GATED(slots.Misses(0) || CodesEnd("03"), "45", CodesEndWith("03") && G(0) > 0)) {
    SetTagR(0, "gg");
    G(0) = 1;
  }
  // 46: "loukata" a patent: "infringe".
  if (GATED(slots.WordIs("hurt") && (slots.Misses(0) || ClassIs(3)), "46", Tr(0) == "hurt" && TI > 2 && WordClass == 3)) {
    if (Holds(Contains(Tr(-2), "plane"))) Tr(0) = "infringe";
  }
  return kGoOn;
}
bool PerfectsWordsPhrases() { return PARLENTO_RUN_BLOCK(PerfectsWordsPhrasesBody); }

}  // namespace

bool GenitiveMergesAgreement() {
  if (SeparatorsGenitivesNames()) return kLeave;
  if (AgreementNegation()) return kLeave;
  return PerfectsWordsPhrases();
}

}  // namespace parlento::stage13
