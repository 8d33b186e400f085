// Tenth stage, fourth block: gloss repairs by their neighbours ("2
// vanhempaa", "uudet koneet", "nousi", "lupaa"), verb glosses lower-cased
// or taken as names, names and genitives joined ("Matin talo", "Pekka
// Virtanen"), "is not" and "no" put into the perfect, "be" and "do"
// agreeing with the subject, numbers joined by "ja" ("3 ja 4"), and the
// possessive "their".
#include "rules_fi_en/stage10/stage10.h"

#define PARLENTO_RULE_GROUP "fi-en.stage10.name-merges"

namespace parlento::stage10 {
namespace {

// 2, 3, 13: a gloss taken together with the source word after next,
// which is emptied.
struct TwoOnRow {
  core::RuleSite site;
  const char* gloss;
  const char* two_on;  // S(SI + 4)
  const char* becomes;
};
TwoOnRow kTwoOn[] = {
    {RULE_ROW("2"), "he considers", "puheen", "he will be giving a speech"},
    {RULE_ROW("3"), "go", "kaupaksi", "sell"},
};
TwoOnRow kTakeIntoConsideration[] = {{RULE_ROW("13"), "take", "kantaa", "take into consideration"}};

template <std::size_t N>
void RunTwoOn(TwoOnRow (&rows)[N]) {
  for (TwoOnRow& r : rows) {
    if (core::FireGated(r.site, WordIs(r.gloss), [&] { return WHEN(T(TI) == r.gloss, S(SI + 4) == r.two_on); })) {
      T(TI) = r.becomes;
      S(SI + 4) = "";
    }
  }
}

// 21: "is no" and "are no" four slots back, "no" after "ei" or "eivät"
// two slots back, before a perfect.
struct NegatedNoRow {
  core::RuleSite site;
  const char* ending;  // of T(TI - 4)
  const char* becomes;
};
NegatedNoRow kNegatedNo[] = {{RULE_ROW("21a"), "is no", "has not"}, {RULE_ROW("21b"), "are no", "have not"}};
struct NoAfterRow {
  core::RuleSite site;
  const char* source;  // S(SI - 2)
  const char* becomes;
};
NoAfterRow kNoAfter[] = {{RULE_ROW("21c"), "ei", "has not"}, {RULE_ROW("21d"), "eiv\xE4t", "have not"}};

}  // namespace

PARLENTO_BLOCK_TWICE
bool NameMergesNegatedPerfectsBody() {
  const SlotBounds slots;
  // 1: "2 vanhempaa": "older" after a number is "parents".
  if (GATED(slots.WordIs("older"), "1", WHEN(T(TI) == "older", TI > 2, Val(S(SI - 2)) > 0))) {
    T(TI) = "parent";
    WordClass = 1;
    PluralFlag = 1;
  }
  // 2, 3: "hän harkitsee pitävänsä puheen", "mennä kaupaksi".
  RunTwoOn(kTwoOn);
  // 4: "became apparent" is a finished simple past.
  if (GATED(slots.WordIs("became apparent"), "4", WHEN(T(TI) == "became apparent"))) return FinishWithTag("03", "pt");
  // 5: "opposition" as a genitive is a finished noun.
  if (GATED(slots.WordIs("opposition"), "5", WHEN(T(TI) == "opposition", gen(TI) > 0))) return FinishWithTag("01", "g1");
  if (ClassIs(3)) {
    // 6: a one-word verb gloss with a capital is a name.
    if (RULE("6", WHEN(WordClass == 3, BeginsWithCapital(T(TI)), !Contains(T(TI), " ")))) {
      WordClass = 2;
      IngFormFlag = 0;
    }
  }
  // 7: any other verb gloss is lower-cased.
  if (GATED(ClassIs(3), "7", WHEN(WordClass == 3))) T(TI) = LCase(T(TI));
  // 8: "in the years" is a finished modifier.
  if (GATED(slots.WordIs("in the years"), "8", WHEN(T(TI) == "in the years"))) return Finish("05");
  // 9: "Matin oma": "Matti's own".
  if (GATED(CodesEnd("0301") && ClassIs(5), "9",
            WHEN(CodesEndWith("0301"), WordClass == 5, gen(TI) > 0, PluralFlag == 0, tag(TI - 2) == "g1",
                 PluralSubject == 0))) {
    ApplySourceCapitalisation();
    T(TI - 2) = T(TI - 2) + "'s" + JoiningBlank(T(TI - 1)) + T(TI);
    TI = TI - 2;
    gen(TI + 2) = 0;
    DropCodes(1);
  }
  // 10: "Pekka Virtasen": two capitalised words of one name in one slot.
  if (GATED(CodesEnd("01") && PreviousPendingWord.str() == "", "10",
            WHEN(CodesEndWith("01"), BeginsWithCapital(S(SI)), gen(TI) > 0, PreviousPendingWord == "", gen(TI - 2) == 0,
                 BeginsWithCapital(S(SI - 2))))) {
    ApplySourceCapitalisation();
    MergeBack();
    gen(TI) = 1;
    gen(TI + 2) = 0;
    DropCodes(1);
  }
  // 11: "suuremman ... by": a comparative and the participle in one slot.
  if (GATED(slots.WordEnds(" by") && ClassIs(3), "11", WHEN(EndsWith(T(TI), " by"), WordClass == 3, TI > 2))) {
    if (RULE("11a", WHEN(PreviousWordClass == 5, LastIn(S(SI - 2), 4, " mman mm\xE4n mmin ")))) {
      MergeBack();
      DropCodes(1);
    }
    return FinishWithTag("03", "pp");
  }
  // 12: a verb in its own form after a "'s" genitive of one owner: plural flag.
  if (GATED(ClassIs(3) && Above(TI, 2), "12",
            WHEN(WordClass == 3, TI > 2, TypedSourceWord == LookedUpForm, Contains(T(TI - 2), "'s"),
                 PluralSubject == 0))) {
    PluralFlag = 1;
  }
  // 13: "ottaa kantaa": "take into consideration".
  RunTwoOn(kTakeIntoConsideration);
  // 14: "Niemi" opening the sentence is the name, not "peninsula".
  if (GATED(NumIs(TI, 1) && slots.WordIs("peninsula"), "14", WHEN(TI == 1, T(TI) == "peninsula"))) {
    T(TI) = "niemi";
    WordClass = 2;
  }
  // 15: "to have ..." after a perfect joins it.
  if (GATED(CodesEnd("03") && NumIs(PreviousTense, 2) && slots.WordBegins("to have "), "15",
            WHEN(CodesEndWith("03"), PreviousTense == 2, BeginsWith(T(TI), "to have ")))) {
    MergeBack();
    return kLeave;
  }
  // 16: "kirjastossa uusi kirja": "new book in the library" in the first slot.
  if (GATED(CodesEnd("0105") && ClassBelow(3) && PendingIs(""), "16",
            WHEN(CodesEndWith("0105"), WordClass < 3, gen(TI) == 0, PendingWord == "", TagsFrom(-4, "pr  "),
                 T(TI - 3) == " ", T(TI - 1) == " "))) {
    ApplySourceCapitalisation();
    T(TI - 4) = T(TI - 2) + T(TI - 1) + T(TI) + " " + T(TI - 4);
    ClassHistory = Left(ClassHistory, Len(ClassHistory) - 4);
    AppendCode("88");
    TI = TI - 4;
    return kLeave;
  }
  // 17: a genitive before a noun after a separator other than a blank: absorbed.
  if (GATED(CodesEnd("01") && ClassBelow(3), "17",
            WHEN(CodesEndWith("01"), WordClass < 3, gen(TI) == 0, gen(TI - 2) > 0, T(TI - 1) != " "))) {
    CodeAt(TI - 2, "88");
  }
  // 18: the subject's possessive before a capitalised word: absorbed.
  if (GATED(CodesEnd("01"), "18",
            WHEN(CodesEndWith("01"), PreviousPendingWord == SubjectPossessive, BeginsWithCapital(S(SI))))) {
    CodeAt(TI - 2, "88");
  }
  // 19: "Pekka Virtaselle": a capitalised name under "to" joins the name before.
  if (GATED(CodesEnd("01") && PendingIs("to") && ClassBelow(3), "19",
            WHEN(CodesEndWith("01"), TI > 3, PendingWord == "to", WordClass < 3, BeginsWithCapital(S(SI)),
                 PreviousPendingWord == "", BeginsWithCapital(T(TI - 2))))) {
    ApplySourceCapitalisation();
    MergeBack();
    DropCodes(1);
  }
  // 20: "uudet koneet": "new planes".
  if (GATED(CodesEnd("05") && slots.WordIs("machines"), "20",
            WHEN(CodesEndWith("05"), T(TI) == "machines", S(SI - 2) == "uudet"))) {
    T(TI) = "plane";
    WordClass = 1;
    PluralFlag = 1;
  }
  // 21: "ei ole tehty", "is no" before a perfect: "has not".
  if (PendingIs("") && ClassIs(3) && Above(Tense, 1) &&
      Holds(WHEN(PendingWord == "", TI > 4, WordClass == 3, Tense > 1))) {
    for (NegatedNoRow& r : kNegatedNo) {
      if (core::Fire(r.site, EndsWith(T(TI - 4), r.ending))) T(TI - 4) = ReplaceTrailing(T(TI - 4), r.ending, r.becomes);
    }
    for (NoAfterRow& r : kNoAfter) {
      if (core::Fire(r.site, WHEN(T(TI - 2) == "no", S(SI - 2) == r.source))) {
        T(TI - 2) = r.becomes;
        CodeAt(TI - 2, "88");
      }
    }
  }
  // 22: "3 ja 4": the second number joins "3 and".
  if (RULE("22", WHEN(SI > 4, S(SI - 2) == "ja", EndsInDigit(S(SI)), EndsInDigit(S(SI - 4))))) {
    MergeBack();
    return kLeave;
  }
  // 23: "3 ja": "3 and" in one slot.
  if (GATED(slots.WordIs("and") && Above(TI, 2), "23", WHEN(TI > 2, T(TI) == "and", EndsInDigit(T(TI - 2))))) {
    T(TI - 2) = T(TI - 2) + " and";
    TI = TI - 2;
    return kLeave;
  }
  // 24: "piti ... mennä": "held" before a present verb is "must".
  if (GATED(PendingIs("") && ClassIs(3) && NumIs(Tense, 0), "24",
            WHEN(PendingWord == "", TI > 4, WordClass == 3, Tense == 0, T(TI - 4) == "held"))) {
    T(TI - 4) = "must";
  }
  // 25: "their" makes the possessive "their".
  if (RULE("25", WHEN(T(TI) == "their"))) SubjectPossessive = "their";
  // 26: after "their", "be " is "are ".
  if (GATED(ClassIs(3) && slots.WordBegins("be ") && NumIs(Tense, 0) && PendingIs(""), "26",
            WHEN(SubjectPossessive == "their", TI > 2, WordClass == 3, Tense == 0, PendingWord == "",
                 BeginsWith(T(TI), "be ")))) {
    T(TI) = ReplaceLeading(T(TI), "be ", "are ");
    return Finish("03");
  }
  GATE(CodesEnd("05") && ClassBelow(3) && Above(PluralFlag, 0)) {
    // 27: "a" or "an" before a plural is "the".
    if (Holds(WHEN(CodesEndWith("05"), WordClass < 3, PluralFlag > 0))) {
      if (RULE("27a", BeginsWith(T(TI - 2), "a "))) T(TI - 2) = ReplaceLeading(T(TI - 2), "a ", "the ");
      if (RULE("27b", BeginsWith(T(TI - 2), "an "))) T(TI - 2) = ReplaceLeading(T(TI - 2), "an ", "the ");
    }
    // 28: "isot talot": "big houses" in one slot.
    if (RULE("28", WHEN(CodesEndWith("05"), WordClass < 3, gen(TI) == 0, PendingWord == "", PluralFlag > 0,
                        tag(TI - 2) == "  "))) {
      ApplySourceCapitalisation();
      MergeBack();
      CodeAt(TI, "01");
      return kLeave;
    }
  }
  GATE(CodesEnd("01") && ClassIs(3) && NumIs(Tense, 0) && PendingIs("")) {
    // 29: a present verb after a singular noun and a separator other than a blank.
    if (RULE("29", WHEN(CodesEndWith("01"), WordClass == 3, Tense == 0, PendingWord == "", PluralSubject == 0,
                        S(SI + 1) != " "))) {
      PluralFlag = 1;
      MakeSForm();
      return Finish("03");
    }
    // 30: "be " after a noun agrees with it.
    if (RULE("30", WHEN(CodesEndWith("01"), WordClass == 3, Tense == 0, PendingWord == "", BeginsWith(T(TI), "be ")))) {
      if (Holds(PluralSubject > 0)) {
        T(TI) = ReplaceLeading(T(TI), "be ", "are ");
      } else {
        T(TI) = ReplaceLeading(T(TI), "be ", "is ");
      }
      return Finish("03");
    }
  }
  // 31: a verb held back is placed after the noun.
  if (GATED(CodesEnd("01") && DeferredVerb.str() != "", "31",
            WHEN(CodesEndWith("01"), DeferredVerb != "", TI > 4))) {
    if (RULE("31a", WHEN(T(TI - 4) == "do", PluralSubject == 0))) T(TI - 4) = "does";
    T(TI - 2) = T(TI - 2) + " " + DeferredVerb;
    DeferredVerb = "";
    DeferredWord = "";
    CodeAt(TI - 2, "88");
  }
  // 32: "on tehty" after a plural subject: "are done".
  if (GATED(PendingIs("is") && ClassIs(3) && NumIs(Tense, 2), "32",
            WHEN(PendingWord == "is", WordClass == 3, Tense == 2, PluralSubject > 0))) {
    MakePastForm();
    T(TI) = "are " + T(TI);
    return FinishWithTag("03", "pp");
  }
  // 33: "olivat": "were".
  if (GATED(slots.WordIs("be"), "33", WHEN(T(TI) == "be", TypedSourceWord == "olivat"))) {
    T(TI) = "were";
    return Finish("95");
  }
  // 34: "nousi": "rose" is the verb "rise" in the past.
  if (GATED(slots.WordIs("rose"), "34", WHEN(T(TI) == "rose", S(SI) == "nousi"))) {
    T(TI) = "rise";
    WordClass = 3;
    Tense = 1;
  }
  // 35: "lupaa": "permit" is the verb "promise".
  if (GATED(CodesEnd("01") && slots.WordIs("permit"), "35",
            WHEN(CodesEndWith("01"), T(TI) == "permit", S(SI) == "lupaa", tag(TI - 2) == "  "))) {
    T(TI) = "promise";
    WordClass = 3;
    PluralFlag = 1;
  }
  // 36: after "as", the noun before loses its genitive mark.
  if (GATED(CodesEnd("01") && PreviousPendingWord.str() == "as", "36",
            WHEN(CodesEndWith("01"), PreviousPendingWord == "as", gen(TI - 2) > 0))) {
    gen(TI - 2) = 0;
    TagAt(TI - 2, "  ");
  }
  // 37: "Suomen joukko": "troop".
  if (GATED(CodesEnd("01") && slots.WordIs("group") && PendingIs(""), "37",
            WHEN(CodesEndWith("01"), T(TI) == "group", PendingWord == "", gen(TI) == 0, gen(TI - 2) > 0,
                 BeginsWithCapital(T(TI - 2))))) {
    T(TI) = "troop";
  }
  // 38: "toimi": "action" is the verb "function".
  if (GATED(CodesEnd("01") && slots.WordIs("action"), "38",
            WHEN(CodesEndWith("01"), T(TI) == "action", PreviousPendingWord == "", S(SI) == "toimi",
                 gen(TI - 2) == 0))) {
    T(TI) = "function";
    WordClass = 3;
    Tense = 1;
  }
  // 39: a pending "his" after a possessive two words back is dropped.
  if (GATED(PendingIs("his"), "39",
            WHEN(TI > 4, PendingWord == "his", LCaseIn(T(TI - 4), " his her their its ")))) {
    PendingWord = "";
  }
  // 40: "is not" and "are not" four back before a perfect.
  if (ClassIs(3) && NumIs(Tense, 2) && Holds(WHEN(TI > 4, WordClass == 3, Tense == 2))) {
    if (RULE("40a", T(TI - 4) == "is not")) T(TI - 4) = "has not";
    if (RULE("40b", T(TI - 4) == "are not")) T(TI - 4) = "have not";
  }
  // 41: a noun with a pending word after a separator other than a blank: absorbed.
  if (GATED(CodesEnd("01") && PendingIs("") && PreviousPendingWord.str() != "", "41",
            WHEN(CodesEndWith("01"), PendingWord == "", PreviousPendingWord != "", T(TI - 1) != " "))) {
    CodeAt(TI - 2, "88");
  }
  // 42: "eivät" makes the possessive "their".
  if (RULE("42", WHEN(S(SI) == "eiv\xE4t"))) SubjectPossessive = "their";
  return kGoOn;
}
bool NameMergesNegatedPerfects() { return PARLENTO_RUN_BLOCK(NameMergesNegatedPerfectsBody); }

}  // namespace parlento::stage10
