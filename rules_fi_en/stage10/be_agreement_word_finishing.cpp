// Tenth stage, fifth block: a trailing " is" split into a word of its own,
// "is" and "was" agreeing with a plural subject, the passive in -aan and
// -iin ("rakennettiin": "were built"), merges around genitives ("talon
// rakentamisen jälkeen", "työntekijöiden oma", "yli viisi", "Helsingistä
// Turkuun"), the sentence's opening genitive phrase rebuilt, and plain
// verbs and nouns finished ("to go", "has the house", the past, the -s
// form).
#include "rules_fi_en/stage10/stage10.h"

#define PARLENTO_RULE_GROUP "fi-en.stage10.be-agreement"

namespace parlento::stage10 {
namespace {

// The passive past in -iin ("tehtiin": "was done") is finished as a verb.
bool FinishPassivePast() {
  WordClass = 3;
  AppendCode("03");
  TagAt(TI, "pp");
  WordDoneFlag = 1;
  return kLeave;
}

}  // namespace

PARLENTO_BLOCK_TWICE
bool BeAgreementWordFinishingBody() {
  const SlotBounds slots;
  // 1: "this is": "this", then "is" in a slot of its own.
  if (GATED(PendingIs("") && slots.WordEnds(" is"), "1", WHEN(PendingWord == "", Right(T(TI), 3) == " is"))) {
    T(TI) = ReplaceTrailing(T(TI), " is", "");
    AppendCode("8895");
    TI = TI + 1;
    T(TI) = " ";
    TI = TI + 1;
    T(TI) = "is";
    return kLeave;
  }
  // 2: a genitive numeral after a genitive: the genitive is a modifier.
  if (GATED(CodesEnd("01") && ClassIs(5), "2",
            WHEN(CodesEndWith("01"), WordClass == 5, gen(TI) > 0, InSharedList(number_words_list, T(TI), NumberWords)))) {
    if (Holds(gen(TI - 2) > 0)) CodeAt(TI - 2, "05");
  }
  // 3: "talon rakentamisen jälkeen": the -ing form before the genitive.
  if (GATED(CodesEnd("01"), "3",
            WHEN(CodesEndWith("01"), Right(TypedSourceWord, 5) == "misen", S(SI + 1) == " ", gen(TI - 2) > 0,
                 InSharedList(postpositions_list, S(SI + 2), PostpositionList)))) {
    T(TI - 2) = T(TI) + JoiningBlank(T(TI - 1)) + T(TI - 2);
    TI = TI - 2;
    return kLeave;
  }
  if (NumIs(TI, 1)) {
    // 4: "Tekevän ...": "to be doing" opening the sentence is a genitive modifier.
    if (RULE("4", WHEN(TI == 1, LowerIs(Left(T(TI), 6), "to be "), LastIn(S(SI), 3, " van v\xE4n ")))) {
      WordClass = 5;
      gen(TI) = 1;
      T(TI) = Mid(T(TI), 7);
    }
    // 5: the same with "to be " pending.
    if (RULE("5", WHEN(TI == 1, PendingWord == "to be ", LastIn(S(SI), 3, " van v\xE4n ")))) {
      PendingWord = "";
      WordClass = 5;
      gen(TI) = 1;
    }
  }
  // 6: "1990 alkaen": "since the 1990".
  if (GATED(slots.WordIs("while starting"), "6", WHEN(TI > 2, T(TI) == "while starting", Val(T(TI - 2)) > 0))) {
    T(TI - 2) = "since the " + T(TI - 2);
    TI = TI - 2;
    CodeAt(TI, "88");
    return kLeave;
  }
  // 7: "jättivät": "left" is the verb "leave" in the past.
  if (GATED(slots.WordIs("left"), "7", WHEN(T(TI) == "left", S(SI) == "j\xE4ttiv\xE4t"))) {
    T(TI) = "leave";
    WordClass = 3;
    Tense = 1;
  }
  // 8, 9: "has set" is a finished verb, "don't" a negation.
  if (GATED(slots.WordIs("has set"), "8", WHEN(T(TI) == "has set"))) return Finish("03");
  if (GATED(slots.WordIs("don't"), "9", WHEN(T(TI) == "don't"))) return Finish("78");
  // 10: "companies" is the plural of "company".
  if (GATED(slots.WordIs("companies"), "10", WHEN(T(TI) == "companies"))) {
    T(TI) = "company";
    WordClass = 1;
    PluralFlag = 1;
  }
  // 11: "reilu 5": "over 5".
  if (GATED(slots.WordIs("fair"), "11", WHEN(T(TI) == "fair", Val(S(SI + 2)) > 0))) T(TI) = "over";
  // 12: "is" before a separator other than a blank is absorbed.
  if (GATED(ClassIs(95) && slots.WordIs("is"), "12", WHEN(WordClass == 95, T(TI) == "is", S(SI + 1) != " "))) {
    WordClass = 88;
  }
  // 13: "is ..." after a plural noun: "are ...".
  if (GATED(Below(PreviousWordClass, 3) && Above(PluralSubject, 0) && Above(TI, 2) && slots.WordBegins("is "), "13",
            WHEN(PreviousWordClass < 3, PluralSubject > 0, TI > 2, Left(T(TI), 3) == "is "))) {
    T(TI) = ReplaceLeading(T(TI), "is ", "are ");
  }
  // 14: a pending "is" of the noun before is dropped.
  if (GATED(PreviousPendingWord.str() == "is", "14", WHEN(PreviousPendingWord == "is", PreviousWordClass < 3))) {
    PreviousPendingWord = "";
  }
  // 15: "is" after a plural noun: "are".
  if (GATED(CodesEnd("01") && slots.WordIs("is"), "15", WHEN(CodesEndWith("01"), T(TI) == "is", PluralSubject > 0))) {
    T(TI) = "are";
  }
  // 16: "... by" after a genitive: "written by the author".
  if (GATED(CodesEnd("01") && slots.WordEnds(" by"), "16",
            WHEN(CodesEndWith("01"), Right(T(TI), 3) == " by", S(SI + 1) != " ", tag(TI - 2) == "g1"))) {
    T(TI - 2) = T(TI) + " the " + T(TI - 2);
    TI = TI - 2;
    CodeAt(TI, "88");
    WordDoneFlag = 1;
    return kLeave;
  }
  // 17: "Lisäksi" opening the sentence: "in addition".
  if (GATED(NumIs(TI, 1) && WordIsLower("in addition to"), "17",
            WHEN(TI == 1, LowerIs(T(TI), "in addition to")))) {
    T(TI) = "in addition";
    WordClass = 8;
  }
  // 18: a ready phrase of several source words is complete.
  if (GATED(ClassIs(8), "18", WHEN(WordClass == 8, Contains(S(SI), " ")))) return Finish("88");
  // 19: a simple past is finished.
  if (GATED(ClassIs(3) && NumIs(Tense, 1) && PendingIs(""), "19", WHEN(WordClass == 3, Tense == 1, PendingWord == ""))) {
    MakePastForm();
    return FinishWithTag("03", "pt");
  }
  // 20, 21: "Talossa Matin (vanha) ovi": the opening genitive phrase rebuilt.
  if (GATED(ClassHistory.str() == "8801" && ClassBelow(3) && PendingIs(""), "20",
            WHEN(ClassHistory == "8801", WordClass < 3, gen(TI) == 0, PendingWord == ""))) {
    ReorderInitialGenitivePhrase(WordDoneFlag);
    GATE(NumAbove(WordDoneFlag, 0))
    if (Holds(WordDoneFlag > 0)) return kLeave;
  }
  if (GATED(ClassHistory.str() == "880105" && ClassBelow(3) && PendingIs(""), "21",
            WHEN(ClassHistory == "880105", WordClass < 3, gen(TI) == 0, PendingWord == ""))) {
    ReorderInitialGenitivePhrase(WordDoneFlag);
    GATE(NumAbove(WordDoneFlag, 0))
    if (Holds(WordDoneFlag > 0)) return kLeave;
  }
  // 22: "syys-": "autumn" before a hyphen is "September".
  if (GATED(slots.WordIs("autumn"), "22", WHEN(T(TI) == "autumn", S(SI + 1) == "- "))) T(TI) = "September";
  // 23: "talon rakentamisesta": "for building the house".
  if (GATED(Above(TI, 2) && slots.WordEnds("ing"), "23",
            WHEN(TI > 2, LastIn(S(SI), 7, " misesta misest\xE4 "), Right(T(TI), 3) == "ing"))) {
    PendingWord = "for";
    if (RULE("23a", gen(TI - 2) > 0)) {
      T(TI - 2) = "for " + T(TI) + JoiningBlank(T(TI - 1)) + T(TI - 2);
      TI = TI - 2;
      gen(TI) = 0;
      CodeAt(TI, "88");
      return kLeave;
    }
  }
  // 24: " its " after a plural subject: " their ".
  if (GATED(slots.WordHolds(" its ") && SubjectPossessive.str() == "their", "24",
            WHEN(Contains(T(TI), " its "), SubjectPossessive == "their"))) {
    T(TI) = Replace(T(TI), " its ", " their ");
  }
  // 25: "ovat", "olivat": the possessive is "their".
  if (RULE("25", WHEN(S(SI) == "olivat" || S(SI) == "ovat"))) SubjectPossessive = "their";
  // 26: "koti- ja ulkomaan matkat": the hyphenated pair in one slot.
  if (GATED(Above(TI, 4) && ClassBelow(3), "26",
            WHEN(TI > 4, WordClass < 3, Mid(ClassHistory, TI - 4, 4) == "0188", InList(T(TI - 2), " and or "),
                 S(SI - 3) == "- "))) {
    ApplySourceCapitalisation();
    T(TI - 4) = T(TI - 4) + " " + T(TI - 2) + T(TI - 1) + T(TI);
    TI = TI - 4;
    ClassHistory = Left(ClassHistory, Len(ClassHistory) - 4);
    gen(TI) = gen(TI + 4);
    gen(TI + 4) = 0;
  }
  // 27: "have" before a passive in -aan: "are".
  if (GATED(Above(TI, 2) && !NumIs(PreviousWordClass, 8), "27",
            WHEN(TI > 2, PreviousWordClass != 8, Left(T(TI - 2), 5) == "have ", LastIn(S(SI - 2), 3, " aan \xE4\xE4n ")))) {
    T(TI - 2) = ReplaceLeading(T(TI - 2), "have ", "are ");
  }
  // 28: "the house" before a noun with a preposition is absorbed.
  if (GATED(CodesEnd("0301") && ClassBelow(3) && !PendingIs(""), "28",
            WHEN(CodesEndWith("0301"), WordClass < 3, PendingWord != "" && InSharedList(preposition_list, PendingWord, PrepositionList)))) {
    Num p;
    p = InStr(T(TI - 2), " ");
    if (RULE("28a", WHEN(p > 0, Contains(" a an the ", " " + Left(T(TI - 2), p))))) CodeAt(TI - 2, "88");
  }
  // 29: "työntekijöiden oma": "workers' own"; "työntekijän oma": "worker's own".
  if (GATED(CodesEnd("0101") && ClassIs(5), "29",
            WHEN(CodesEndWith("0101"), WordClass == 5, gen(TI) > 0, tag(TI - 2) == "g1", T(TI - 3) != " "))) {
    Text mark;
    mark = "'s";
    GATE(NumAbove(PluralSubject, 0))
    if (Holds(PluralSubject > 0)) mark = "'";
    T(TI - 2) = T(TI - 2) + mark + " " + T(TI);
    TI = TI - 2;
    CodeAt(TI, "05");
    return kLeave;
  }
  // 30: "yli viisi": "over five" in one slot (without the blank before
  // "over" that would double the sentence's own).
  if (GATED(CodesEnd("05"), "30", WHEN(CodesEndWith("05"), InSharedList(number_words_list, T(TI), NumberWords), T(TI - 2) == "over"))) {
    T(TI - 2) = "over " + T(TI);
    TI = TI - 2;
    TagAt(TI, "g1");
    return kLeave;
  }
  // 31: "Helsingistä Turkuun": "from Helsinki to Turku".
  if (GATED(CodesEnd("01") && PendingIs("to") && PreviousPendingWord.str() == "from", "31",
            WHEN(CodesEndWith("01"), PendingWord == "to", PreviousPendingWord == "from"))) {
    ApplySourceCapitalisation();
    T(TI - 2) = T(TI - 2) + " to " + T(TI);
    TI = TI - 2;
    return kLeave;
  }
  // 32: a participle in -van after a noun with a pending word: a modifier.
  if (GATED(CodesEnd("01") && slots.WordBegins("to be "), "32",
            WHEN(CodesEndWith("01"), Left(T(TI), 6) == "to be ", LastIn(S(SI), 3, " van v\xE4n "),
                 PreviousPendingWord != ""))) {
    T(TI) = ReplaceLeading(T(TI), "to be ", "");
    return FinishWithTag("05", "g1");
  }
  // 33: "Talossa asuva mies": "man living in the house" in slot 1.
  if (GATED(ClassHistory.str() == "0105" && ClassBelow(3) && PendingIs(""), "33",
            WHEN(ClassHistory == "0105", WordClass < 3, gen(TI) == 0, PendingWord == "", TagsFrom(-4, "  va")))) {
    ApplySourceCapitalisation();
    T(1) = T(5) + " " + T(3) + " " + T(1);
    ClassHistory = "88";
    MidSet(TargetTags, 1, 4, "    ");
    TI = 1;
    return kLeave;
  }
  // 34: a genitive modifier after a "92": the slot before loses "to be ".
  if (GATED(CodesEnd("92") && ClassIs(5), "34", WHEN(CodesEndWith("92"), WordClass == 5, gen(TI) > 0))) {
    T(TI - 2) = Replace(T(TI - 2), "to be ", "");
    CodeAt(TI - 2, "05");
    TagAt(TI - 2, "g1");
  }
  // 35: "rakennettiin": "was built", "were built" after a plural subject.
  if (GATED(Above(TI, 2) && slots.WordBegins("was ") && ClassAbove(7), "35",
            WHEN(TI > 2, Left(T(TI), 4) == "was ", Right(S(SI), 3) == "iin", WordClass > 7))) {
    GATE(NumAbove(PluralSubject, 0))
    if (Holds(PluralSubject > 0)) T(TI) = ReplaceLeading(T(TI), "was ", "were ");
    return FinishPassivePast();
  }
  // 36: "is ..." after a plural subject: "are ...", complete.
  if (GATED(slots.WordBegins("is ") && Above(PluralSubject, 0), "36", WHEN(Left(T(TI), 3) == "is ", PluralSubject > 0))) {
    T(TI) = ReplaceLeading(T(TI), "is ", "are ");
    return Finish("88");
  }
  // 37: the passive past at the first word.
  if (GATED(slots.WordBegins("was ") && ClassAbove(7), "37",
            WHEN(Left(T(TI), 4) == "was ", Right(S(SI), 3) == "iin", WordClass > 7))) {
    return FinishPassivePast();
  }
  // 38: "näki ne": "saw them".
  if (GATED(ClassIs(3), "38", WHEN(WordClass == 3, S(SI + 2) == "ne"))) {
    T(TI) = T(TI) + " them";
    SI = SI + 2;
  }
  // 39: "was told" after "old": the noun before counts as a noun.
  if (GATED(ClassIs(3) && NumIs(Tense, 2) && PendingIs("was"), "39",
            WHEN(TI > 2, WordClass == 3, Tense == 2, PendingWord == "was", Right(T(TI - 2), 3) == "old"))) {
    CodeAt(TI - 2, "01");
  }
  // 40: a pending "was" or "were" before the past participle.
  if (GATED(ClassIs(3) && NumIs(Tense, 2) && (PendingIs("was") || PendingIs("were")), "40",
            WHEN(WordClass == 3, Tense == 2, PendingWord != "" && InList(PendingWord, " was were ")))) {
    if (RULE("40a", WHEN(TI > 2, tag(TI - 2) == "Nu"))) PendingWord = "were";
    MakePastForm();
    T(TI) = PendingWord + " " + T(TI);
    return FinishWithTag("03", "pp");
  }
  // 41: a noun whose gloss is its own source word, before a small word.
  if (GATED(ClassBelow(3), "41",
            WHEN(gen(TI) == 0, LCase(S(SI)) == LCase(T(TI)), WordClass < 3, BeginsWithSmall(S(SI + 2))))) {
    ApplySourceCapitalisation();
    GATE(!PendingIs(""))
    if (Holds(PendingWord != "")) T(TI) = PendingWord + " the " + T(TI);
    return Finish("01");
  }
  // 42: "hänellä on talo": "has the house".
  if (GATED(Above(TI, 2) && ClassBelow(3), "42", WHEN(TI > 2, WordClass < 3, S(SI) == LookedUpForm))) {
    if (RULE("42a", Right(T(TI - 2), 3) == "has" || Right(T(TI - 2), 4) == "have" || Right(T(TI - 2), 3) == "had")) {
      T(TI) = "the " + T(TI);
      return Finish("01");
    }
  }
  GATE(Above(TI, 2) && ClassIs(3) && PendingIs("")) {
    // 43: a plural verb after a separator other than a blank: its -s form.
    if (RULE("43", WHEN(TI > 2, WordClass == 3, PluralFlag > 0, PendingWord == "", T(TI - 1) != " "))) {
      MakeSForm();
      return Finish("03");
    }
    // 44: a present verb after a separator other than a blank.
    if (RULE("44", WHEN(TI > 2, WordClass == 3, Tense == 0, PendingWord == "", T(TI - 1) != " "))) {
      return Finish("03");
    }
  }
  // 45: a genitive number word after a verb is a modifier.
  if (GATED(CodesEnd("03") && ClassBelow(3), "45",
            WHEN(CodesEndWith("03"), WordClass < 3, gen(TI) > 0, InSharedList(number_words_list, T(TI), NumberWords)))) {
    WordClass = 5;
  }
  // 46: a verb in its own form after a verb: "to go".
  if (GATED(CodesEnd("03") && ClassIs(3) && NumIs(Tense, 0) && NumIs(PluralFlag, 0), "46",
            WHEN(CodesEndWith("03"), WordClass == 3, S(SI) == LookedUpForm, Tense == 0, PluralFlag == 0))) {
    T(TI) = "to " + T(TI);
    return Finish("03");
  }
  // 47: a prepositional phrase after a "'s" genitive: the genitive is a noun.
  if (GATED(CodesEnd("88") && ClassIs(81), "47", WHEN(CodesEndWith("88"), WordClass == 81, Contains(T(TI - 2), "'s")))) {
    CodeAt(TI - 2, "01");
  }
  // 48: a capitalised genitive before a noun with a preposition is absorbed.
  if (GATED(CodesEnd("0301") && ClassBelow(3) && !PendingIs(""), "48",
            WHEN(CodesEndWith("0301"), WordClass < 3, PendingWord != "", Right(S(SI), 1) != "n"))) {
    T(TI - 2) = Trim(T(TI - 2));
    if (RULE("48a", WHEN(gen(TI - 2) > 0, BeginsWithCapital(T(TI - 2))))) CodeAt(TI - 2, "88");
  }
  return kGoOn;
}
bool BeAgreementWordFinishing() { return PARLENTO_RUN_BLOCK(BeAgreementWordFinishingBody); }

}  // namespace parlento::stage10
