// Tenth stage, third block: a capitalised genitive joined to the name
// before it, "to " before a verb met in its dictionary form, the simple
// past, participle clauses at three code patterns, when-clauses ("kun
// isän ..."), the possessive by the subject's sex, numbers and dates
// ("10 000", "vuodesta 1990 alkaen", "toukokuussa"), and gloss repairs
// ("odottaa 5", "sivu", "luo", "avata tulen", "saakka").
#include "rules_fi_en/stage10/stage10.h"
#include "rules_fi_en/held_negation.h"

#define PARLENTO_RULE_GROUP "fi-en.stage10.genitive-merges"

namespace parlento::stage10 {
namespace {

// 41 to 43: a gloss before a number a word or two on.
struct BeforeNumberRow {
  core::RuleSite site;
  const char* gloss;
  int offset;  // the source slot of the number, from SI
  const char* becomes;
};
BeforeNumberRow kBeforeNumbers[] = {
    {RULE_ROW("41"), "wait", 2, "expect"},
    {RULE_ROW("42"), "calculated", 2, "fell"},
    {RULE_ROW("43"), "calculated", 4, "fell"},
};

// The gender nouns of rules 6 and 7 (the first list is tested lower-cased).
constexpr const char* kHerNouns =
    " mummi sister duchess baroness woman girl woman princess queen daughter grandmother husband ";
// "gradfather" and "dranddad" of the first list could match no gloss.
constexpr const char* kHisNouns = " man male boy uncle grandfather granddad son ";

bool ParticipleClause() {
  BuildParticipleClause(WordDoneFlag);
  return Holds(WordDoneFlag > 0);
}

}  // namespace

PARLENTO_BLOCK_TWICE
bool GenitiveMergesInfinitivesWhenBody() {
  const SlotBounds slots;
  // 1: "Pekka Matin": two capitalised genitives of one name in one slot.
  if (GATED(CodesEnd("01") && ClassBelow(3), "1",
            WHEN(CodesEndWith("01"), WordClass < 3, gen(TI) > 0, BeginsWithCapital(S(SI)), gen(TI - 2) > 0,
                 BeginsWithCapital(T(TI))))) {
    ApplySourceCapitalisation();
    MergeBack();
    return kLeave;
  }
  // 2: "To have his" before "car": "his car", a genitive.
  if (GATED(Above(TI, 2) && ClassBelow(3), "2",
            WHEN(TI > 2, WordClass < 3, gen(TI) > 0, BeginsWith(LCase(T(TI - 2)), "to have ")))) {
    ApplySourceCapitalisation();
    T(TI - 2) = Mid(T(TI - 2), 9) + " " + T(TI);
    TI = TI - 2;
    CodeAt(TI, "01");
    TagAt(TI, "g1");
    gen(TI) = 1;
    return kLeave;
  }
  // 3: "10 000": "10000", the second part passed over.
  if (RULE("3", WHEN(Val(T(TI)) > 0, EndsWith(S(SI + 2), "00")))) {
    T(TI) = T(TI) + S(SI + 2);
    SI = SI + 2;
  }
  // 4: "ettei ... ole": "that not" leaves its negation to "ole".
  if (GATED(slots.WordIs("that not"), "4", WHEN(T(TI) == "that not", S(SI + 4) == "ole"))) {
    T(TI) = "that";
    S(SI + 4) = "ei ole";
  }
  // 5: a name before the word counts as a noun.
  if (GATED(CodesEnd("02"), "5", WHEN(CodesEndWith("02")))) MidSet(ClassHistory, TI - 1, 1, "1");
  // 6 and 7: the possessive follows the sex of the subject.
  if (RULE("6", WHEN(LCaseIn(T(TI), kHerNouns)))) SubjectPossessive = "her";
  if (RULE("7", WHEN(InList(T(TI), kHisNouns)))) SubjectPossessive = "his";
  // 8: "kouluun saakka": "up to the school".
  if (GATED(slots.WordBegins("from the "), "8", WHEN(S(SI + 2) == "saakka", BeginsWith(T(TI), "from the ")))) {
    T(TI) = ReplaceLeading(T(TI), "from the ", "up to the ");
  }
  // 9: "to have ..." before a postposition is a genitive noun.
  if (GATED(slots.WordBegins("to have "), "9",
            WHEN(BeginsWith(T(TI), "to have "), S(SI + 1) == " ", InSharedList(postpositions_list, S(SI + 2), PostpositionList)))) {
    T(TI) = ReplaceLeading(T(TI), "to have ", "");
    WordClass = 1;
    gen(TI) = 1;
  }
  // 10: "vuodesta 1990 alkaen": "since the year 1990".
  if (GATED(slots.WordIs("from year"), "10", WHEN(T(TI) == "from year", Val(S(SI + 2)) > 0, S(SI + 4) == "alkaen"))) {
    T(TI) = "since the year " + S(SI + 2);
    SI = SI + 4;
    WordClass = 8;
  }
  // 11: "toukokuussa": "May".
  if (GATED(slots.WordIs("may"), "11", WHEN(T(TI) == "may", BeginsWith(TypedSourceWord, "touko")))) T(TI) = "May";
  // 12: a simple past with nothing pending or held back is finished.
  if (GATED(ClassIs(3) && NumIs(Tense, 1) && PendingIs("") && DeferredWord.str() == "", "12",
            WHEN(WordClass == 3, Tense == 1, PendingWord == "", DeferredWord == ""))) {
    MakePastForm();
    return FinishWithTag("03", "pt");
  }
  // 13: "however" after a perfect goes before the verb with a comma.
  if (GATED(CodesEnd("03") && slots.WordIs("however"), "13",
            WHEN(CodesEndWith("03"), T(TI) == "however", PreviousTense == 2))) {
    T(TI - 2) = "however, " + T(TI - 2);
    TI = TI - 2;
    return kLeave;
  }
  // 14: the partitive of a word after a participle stays as it is. Left
  // with its own code, so the codes of the later words keep their slots.
  if (GATED(Above(TI, 4) && CodesEnd("0103"), "14",
            WHEN(TI > 4, CodesEndWith("0103"), TagsFrom(-4, "  pp"),
                 IsFormOf(S(SI), LookedUpForm, "ta") || IsFormOf(S(SI), LookedUpForm, "t\xE4")))) {
    AppendCode(WordClass);
    return kLeave;
  }
  // 15: "alkaa tehdä" after a partitive: "to do".
  if (GATED(Above(TI, 2) && ClassIs(3), "15",
            WHEN(TI > 2, WordClass == 3, LookedUpForm == TypedSourceWord, DeferredWord == "" && PendingWord == "",
                 Tense == 0, PluralFlag == 0,
                 IsFormOf(S(SI - 2), PreviousLookedUpForm, "ta") || IsFormOf(S(SI - 2), PreviousLookedUpForm, "t\xE4")))) {
    T(TI) = "to " + T(TI);
    return Finish("03");
  }
  // 16: "entistä parempi": "even better".
  if (GATED(Above(TI, 2) && ClassIs(5), "16",
            WHEN(TI > 2, WordClass == 5, EndsWith(LookedUpForm, "mpi"), T(TI - 2) == "former",
                 PreviousLookedUpForm == "entist\xE4"))) {
    T(TI - 2) = "even";
  }
  // 17: "ei ... olla": "be " after a negation and a noun becomes "is not ".
  if (GATED(CodesEnd("7801") && ClassIs(3) && slots.WordBegins("be "), "17",
            WHEN(CodesEndWith("7801"), WordClass == 3, BeginsWith(T(TI), "be "), Tense == 0, IngFormFlag == 0,
                 PendingWord == ""))) {
    T(TI) = ReplaceLeading(T(TI), "be ", "is not ");
    T(TI - 4) = "";
    CodeAt(TI - 4, "88");
    return Finish("03");
  }
  // 18: after a possessive, the pending " their" is dropped.
  if (GATED(CodesEnd("98"), "18", WHEN(CodesEndWith("98"), EndsWith(PendingWord, " their")))) {
    PendingWord = ReplaceTrailing(PendingWord, " their", "");
  }
  // 19: a modifier before a genitive, after a separator other than a blank: absorbed.
  if (GATED(CodesEnd("05") && ClassBelow(3), "19",
            WHEN(CodesEndWith("05"), WordClass < 3, gen(TI) > 0, gen(TI - 2) == 0, T(TI - 1) != " "))) {
    CodeAt(TI - 2, "88");
  }
  // 20: a verb in its dictionary form after an absorbed slot: "to go"; not
  //     after a word that opens a clause ("että en voi tulla").
  if (!AfterClauseWord() && !HeldNegatedVerb() && GATED(CodesEnd("88") && ClassIs(3) && NumIs(Tense, 0) && PendingIs(""), "20",
            WHEN(CodesEndWith("88"), WordClass == 3, LookedUpForm == S(SI), Tense == 0, PendingWord == "",
                 PluralFlag == 0))) {
    T(TI) = "to " + T(TI);
    return Finish("03");
  }
  // 21: "tekevät ... tekee": a verb in -a after a noun is plural.
  if (GATED(CodesEnd("01") && ClassIs(3) && PendingIs("") && NumIs(Tense, 0), "21",
            WHEN(CodesEndWith("01"), WordClass == 3, PendingWord == "", Tense == 0, IngFormFlag == 0,
                 IsFormOf(TypedSourceWord, LookedUpForm, "a") || IsFormOf(TypedSourceWord, LookedUpForm, "\xE4")))) {
    PluralFlag = 1;
  }
  // 22: "hänen talonsa edessä": the possessive's noun counts as a noun.
  if (GATED(CodesEnd("88") && ClassIs(81), "22",
            WHEN(CodesEndWith("88"), WordClass == 81, PreviousPendingWord == SubjectPossessive))) {
    CodeAt(TI - 2, "01");
  }
  // 23: a noun after a verb and a separator other than a blank: the verb absorbed.
  if (GATED(CodesEnd("0103") && ClassBelow(3) && PendingIs(""), "23",
            WHEN(CodesEndWith("0103"), WordClass < 3, PendingWord == "", T(TI - 1) != " "))) {
    CodeAt(TI - 2, "88");
  }
  // 24: a small genitive after a verb and a capitalised word: one slot.
  if (GATED(CodesEnd("0301") && ClassBelow(3), "24",
            WHEN(CodesEndWith("0301"), WordClass < 3, gen(TI) > 0, BeginsWithSmall(TypedSourceWord),
                 BeginsWithCapital(T(TI - 2))))) {
    ApplySourceCapitalisation();
    MergeBack();
    return kLeave;
  }
  // 25: "luo": "place" is the verb "create".
  if (GATED(slots.WordIs("place"), "25", WHEN(TI > 2, T(TI) == "place", TypedSourceWord == "luo", gen(TI - 2) == 0))) {
    T(TI) = "create";
    WordClass = 3;
  }
  // 26: "avata tulen": "open fire".
  if (GATED(slots.WordIs("open"), "26", WHEN(T(TI) == "open", S(SI + 4) == "tulen"))) {
    T(TI) = "open fire";
    S(SI + 4) = S(SI + 2);
    SI = SI + 2;
  }
  // 27, 28: a participle clause after a noun, an auxiliary and a participle,
  // or opening the sentence.
  if (GATED(CodesEnd("019503") && ClassBelow(3) && PendingIs(""), "27",
            WHEN(CodesEndWith("019503"), WordClass < 3, PendingWord == "", gen(TI) == 0, S(SI + 1) != " ",
                 tag(TI - 2) == "pp")) &&
      ParticipleClause()) {
    return kLeave;
  }
  if (GATED(ClassHistory.str() == "010301", "28", WHEN(ClassHistory == "010301", PreviousPendingWord == "")) &&
      ParticipleClause()) {
    return kLeave;
  }
  // 29: "kun isän tultua": "when the father came".
  if (GATED(CodesEnd("01") && ClassIs(3) && NumIs(Tense, 3) && PendingIs("when"), "29",
            WHEN(CodesEndWith("01"), WordClass == 3, Tense == 3, PendingWord == "when", gen(TI - 2) > 0))) {
    T(TI - 2) = "when " + T(TI - 2);
    MakePastForm();
    return Finish("03");
  }
  // 30: a verb after a "'s" genitive: the genitive counts as a noun.
  if (GATED(CodesEnd("88") && ClassIs(3), "30", WHEN(CodesEndWith("88"), WordClass == 3, Contains(T(TI - 2), "'s ")))) {
    CodeAt(TI - 2, "01");
  }
  // 31: "isoissa taloissaan": "in their big houses".
  if (GATED(CodesEnd("05") && ClassBelow(3) && !PendingIs("") && PreviousPendingWord.str() != "", "31",
            WHEN(CodesEndWith("05"), WordClass < 3, PendingWord != "", PreviousPendingWord != "",
                 Contains(PendingWord, " ")))) {
    Num p;
    Text h;
    p = InText(PendingWord, " ");
    h = Left(PendingWord, p);
    if (RULE("31a", LCaseIs(Left(T(TI - 2), p), h))) {
      ApplySourceCapitalisation();
      T(TI - 2) = Replace(T(TI - 2), h, PendingWord + " ");
      T(TI - 2) = T(TI - 2) + JoiningBlank(T(TI - 1)) + T(TI);
      TI = TI - 2;
      CodeAt(TI, "01");
      return kLeave;
    }
  }
  // 32: "on ... isossa": "in the big".
  if (GATED(CodesEnd("01") && PendingIs("in") && ClassIs(5), "32",
            WHEN(CodesEndWith("01"), PendingWord == "in", WordClass == 5, BeginsWith(T(TI - 2), "on ")))) {
    T(TI) = PendingWord + " the " + T(TI);
    return FinishWithTag("01", "pr");
  }
  // 33: "presidentti Niinistö": a title before a name.
  if (RULE("33", WHEN(InSharedList(title_list, TypedSourceWord, TitleList), BeginsWithCapital(S(SI + 2))))) AssembleProperNamePhrase();
  // 34: "kun isän": "when the father".
  if (GATED(CodesEnd("01") && PendingIs("when"), "34",
            WHEN(CodesEndWith("01"), PendingWord == "when", gen(TI - 2) > 0))) {
    T(TI - 2) = "when " + T(TI - 2);
    PendingWord = "";
  }
  // 35: "säästä riippumatta": "regardless of the weather".
  if (GATED(CodesEnd("01") && slots.WordIs("regardless of"), "35",
            WHEN(CodesEndWith("01"), T(TI) == "regardless of", PreviousPendingWord == "from"))) {
    T(TI - 2) = Replace(T(TI - 2), "from ", "regardless of ");
    TI = TI - 2;
    return kLeave;
  }
  // 36: a capitalised genitive: the noun before it is absorbed.
  if (GATED(CodesEnd("01"), "36", WHEN(CodesEndWith("01"), gen(TI) > 0, BeginsWithCapital(S(SI))))) {
    CodeAt(TI - 2, "88");
  }
  // 37: "paljon kirjoja": "a lot of books".
  if (GATED(CodesEnd("05") && ClassBelow(3), "37",
            WHEN(CodesEndWith("05"), WordClass < 3, PluralFlag > 0, T(TI - 2) == "much"))) {
    T(TI - 2) = "a lot of " + T(TI);
    TI = TI - 2;
    DropCodes(1);
  }
  // 38: "Osa ...": "some" opening the sentence.
  if (GATED(NumIs(TI, 1) && slots.WordIs("part"), "38", WHEN(TI == 1, T(TI) == "part", LowerIs(S(SI), "osa")))) {
    T(TI) = "some";
    ClassHistory = "05";
    return kLeave;
  }
  // 39, 40: "has been made", "have been made" after a plural subject.
  if (slots.WordIs("has been made")) {
    if (RULE("39", WHEN(PluralSubject > 0, T(TI) == "has been made"))) {
      T(TI) = "have been made";
      return FinishWithTag("03", "pp");
    }
    if (RULE("40", WHEN(T(TI) == "has been made"))) return FinishWithTag("03", "pp");
  }
  // 41 to 43: "odottaa 5": "expect 5"; "laski 5": "fell 5".
  for (BeforeNumberRow& r : kBeforeNumbers) {
    if (core::FireGated(r.site, slots.WordIs(r.gloss), [&] { return WHEN(T(TI) == r.gloss, Val(S(SI + r.offset)) > 0); })) {
      T(TI) = r.becomes;
    }
  }
  // 44: "Tammikuu": "oak" is "January".
  if (GATED(slots.WordBegins("oak"), "44", WHEN(BeginsWith(T(TI), "oak"), BeginsWith(S(SI), "T")))) {
    T(TI) = ReplaceLeading(T(TI), "oak", "January");
  }
  // 45: "koski": "rapids" is the verb "affect".
  if (GATED(CodesEnd("01") && slots.WordIs("rapids"), "45",
            WHEN(CodesEndWith("01"), T(TI) == "rapids", PreviousLookedUpForm == LCase(S(SI - 2))))) {
    T(TI) = "affect";
    WordClass = 3;
  }
  // 46: a noun with a possessive before a noun with a preposition: absorbed.
  if (GATED(CodesEnd("0301") && ClassBelow(3) && !PendingIs(""), "46",
            WHEN(CodesEndWith("0301"), WordClass < 3, PendingWord != "", PreviousPendingWord == SubjectPossessive))) {
    CodeAt(TI - 2, "88");
  }
  // 47: a genitive after an auxiliary and a verb takes "the".
  if (GATED(CodesEnd("9503") && ClassBelow(3), "47",
            WHEN(CodesEndWith("9503"), WordClass < 3, gen(TI) > 0, S(SI + 1) != " "))) {
    ApplySourceCapitalisation();
    T(TI) = "the " + T(TI);
    return Finish("01");
  }
  // 48: "5 sivu": "page".
  if (GATED(slots.WordIs("side"), "48", WHEN(TI > 2, T(TI) == "side", Val(S(SI - 2)) > 0))) T(TI) = "page";
  // 49: a participle clause opening the sentence, with a modifier.
  if (GATED(ClassHistory.str() == "010305" && ClassBelow(3) && PendingIs(""), "49",
            WHEN(ClassHistory == "010305", WordClass < 3, gen(TI) == 0, PendingWord == "")) &&
      ParticipleClause()) {
    return kLeave;
  }
  // 50: a verb after a noun with a preposition: the noun's tag is cleared.
  if (GATED(CodesEnd("03") && PreviousPendingWord.str() != "", "50",
            WHEN(CodesEndWith("03"), PreviousPendingWord != "" && PreviousPendingWord != "to", PreviousTense == 0))) {
    TagAt(TI - 2, "  ");
  }
  // 51: "hänen isänsä": the possessive and its genitive noun in one slot.
  if (GATED(CodesEnd("98") && ClassBelow(3), "51", WHEN(CodesEndWith("98"), WordClass < 3, gen(TI) > 0))) {
    ApplySourceCapitalisation();
    T(TI - 2) = T(TI - 2) + T(TI - 1) + T(TI);
    gen(TI) = 0;
    TI = TI - 2;
    CodeAt(TI, "01");
    TagAt(TI, "g1");
    return kLeave;
  }
  return kGoOn;
}
bool GenitiveMergesInfinitivesWhen() { return PARLENTO_RUN_BLOCK(GenitiveMergesInfinitivesWhenBody); }

}  // namespace parlento::stage10
