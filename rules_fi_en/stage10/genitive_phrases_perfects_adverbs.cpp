// Tenth stage, second block: a genitive joined with the phrase of the word
// after it ("talon käsissä": "in the hands of the house"), the perfect of a
// do-auxiliary, Finnish adverbs in -sti given in -ly and placed by their
// verb, pending prepositions between nouns, numbers written in two parts,
// hyphenated coordination ("koti- ja ulkomaan"), and word repairs
// ("vuoteen", "toimi", "tulla").
#include "rules_fi_en/stage10/stage10.h"

#define PARLENTO_RULE_GROUP "fi-en.stage10.genitive-phrases"

namespace parlento::stage10 {
namespace {

// 1 to 3: the phrase of the current word before the genitive two back.
struct PhraseRow {
  core::RuleSite site;
  const char* gloss;
  const char* join;
};
PhraseRow kGenitivePhrases[] = {
    {RULE_ROW("1"), "in the hands", " of "},
    {RULE_ROW("2"), "in memory of", " the "},
    {RULE_ROW("3"), "to the middle of", " the "},
};

// 10: the auxiliary before a perfect put into the perfect; `whole` rows
// compare the slot, the others replace every occurrence inside it.
struct PerfectRow {
  core::RuleSite site;
  bool whole;
  const char* find;
  const char* becomes;
};
PerfectRow kDoPerfects[] = {
    {RULE_ROW("10a"), false, " do ", " have "},    {RULE_ROW("10b"), true, "don't", "have not"},
    {RULE_ROW("10c"), true, "do not", "have not"}, {RULE_ROW("10d"), true, "doesn't", "has not"},
    {RULE_ROW("10e"), true, "does not", "has not"}, {RULE_ROW("10f"), false, " does ", " has "},
    {RULE_ROW("10g"), false, " did ", " had "},
};

// 16 and 17: "nopeasti kasvavaan kaupunkiin": the -ly adverb and the word
// after it under the pending preposition.
bool JoinAdverbPhrase() {
  ApplySourceCapitalisation();
  T(TI - 2) = PendingWord + " the " + T(TI - 2) + T(TI - 1) + T(TI);
  TI = TI - 2;
  CodeAt(TI, "01");
  TagAt(TI, "pr");
  return kLeave;
}

}  // namespace

PARLENTO_BLOCK_TWICE
bool GenitivePhrasesPerfectsAdverbsBody() {
  const SlotBounds slots;
  // 1 to 3: "talon käsissä": "in the hands of the house".
  if (CodesEnd("01")) {
    for (PhraseRow& r : kGenitivePhrases) {
      if (core::FireGated(r.site, slots.WordIs(r.gloss),
                          [&] { return WHEN(CodesEndWith("01"), T(TI) == r.gloss, gen(TI - 2) > 0); })) {
        T(TI - 2) = T(TI) + r.join + T(TI - 2);
        TI = TI - 2;
        gen(TI) = 0;
        TagAt(TI, "  ");
        return kLeave;
      }
    }
  }
  // 4: "talon rakentamisen": the genitive and the -ing form in one slot.
  if (GATED(CodesEnd("01") && slots.WordEnds("ing"), "4",
            WHEN(CodesEndWith("01"), EndsWith(T(TI), "ing"), EndsWith(S(SI), "misen"), gen(TI - 2) > 0))) {
    MergeBack();
    gen(TI) = 0;
    TagAt(TI, "  ");
    return kLeave;
  }
  // 5: "teki täyskäännöksen": "made an about-turn".
  if (GATED(CodesEnd("0301") && slots.WordIs("about-turn"), "5", WHEN(CodesEndWith("0301"), T(TI) == "about-turn"))) {
    T(TI - 4) = T(TI - 4) + " an " + T(TI);
    TI = TI - 2;
    return kLeave;
  }
  // 6: two genitives after a verb, the second a modifier: the first is absorbed.
  if (GATED(CodesEnd("0301") && ClassIs(5), "6",
            WHEN(CodesEndWith("0301"), WordClass == 5, gen(TI) > 0, gen(TI - 2) > 0))) {
    CodeAt(TI - 2, "88");
  }
  // 7: "isän tilalle": "in place of the father".
  if (GATED(CodesEnd("01"), "7",
            WHEN(CodesEndWith("01"), S(SI) == "tilalle", gen(TI - 2) > 0))) {
    T(TI - 2) = "in place of " + T(TI - 2);
    TI = TI - 2;
    CodeAt(TI, "88");
    return kLeave;
  }
  // 8: "rahan puuttuessa": "when lacking money".
  if (GATED(CodesEnd("01") && slots.WordIs("when intervening"), "8",
            WHEN(CodesEndWith("01"), T(TI) == "when intervening", gen(TI - 2) > 0))) {
    T(TI - 2) = "when lacking " + T(TI - 2);
    TI = TI - 2;
    CodeAt(TI, "88");
    return kLeave;
  }
  // 9: "kasvatti": "foster child" is the verb "grew".
  if (GATED(CodesEnd("01") && slots.WordIs("foster child"), "9",
            WHEN(CodesEndWith("01"), T(TI) == "foster child", PreviousPendingWord == "", gen(TI - 2) == 0))) {
    T(TI) = "grow";
    WordClass = 3;
    Tense = 1;
  }
  // 10: "ei ole tehnyt": "do not" before a perfect becomes "have not".
  if (PendingIs("") && ClassIs(3) && NumIs(Tense, 2) &&
      Holds(WHEN(PendingWord == "", TI > 2, WordClass == 3, Tense == 2, IngFormFlag == 0))) {
    for (PerfectRow& r : kDoPerfects) {
      if (r.whole) {
        if (core::Fire(r.site, T(TI - 2) == r.find)) T(TI - 2) = r.becomes;
      } else if (core::Fire(r.site, Contains(T(TI - 2), r.find))) {
        T(TI - 2) = Replace(T(TI - 2), r.find, r.becomes);
      }
    }
  }
  // 11: "do" with a word held back is complete.
  if (GATED(DeferredWord.str() != "", "11", WHEN(InList(T(TI), " do does did "), DeferredWord != ""))) {
    return Finish("88");
  }
  // 12: a verb in its own form after "... be" is a perfect.
  if (GATED(ClassIs(3) && Above(TI, 2), "12",
            WHEN(S(SI) == LookedUpForm, TI > 2, WordClass == 3, EndsWith(T(TI - 2), " be")))) {
    Tense = 2;
  }
  // 13: "5 vuoteen": "for 5 years".
  if (GATED(slots.WordIs("year"), "13",
            WHEN(T(TI) == "year", S(SI) == "vuoteen", TI > 2, Val(S(SI - 2)) > 0))) {
    PluralFlag = 1;
    SavedWordClass = 1;
    WordClass = 1;
    PendingWord = "for";
  }
  // 14: "5 500": a number written in two parts in one slot.
  if (GATED(CodesEnd("05") && PendingIs(""), "14",
            WHEN(Val(T(TI)) > 0, CodesEndWith("05"), PendingWord == "", gen(TI) == 0, tag(TI - 2) == "  "))) {
    MergeBack();
    TagAt(TI, "Nu");
    return kLeave;
  }
  // 15: "talo nopeasti": an -ly adverb after a noun is finished as a modifier.
  if (GATED(CodesEnd("01") && ClassIs(5) && slots.WordEnds("ly"), "15",
            WHEN(CodesEndWith("01"), EndsWith(S(SI), "sti"), EndsWith(T(TI), "ly"), WordClass == 5))) {
    return Finish("05");
  }
  GATE(CodesEnd("05") && !PendingIs("")) {
    // 16: "nopeasti kasvavaan kaupunkiin": "to the quickly growing city".
    if (RULE("16", WHEN(CodesEndWith("05"), WordClass < 3, PendingWord != "", EndsWith(S(SI - 2), "sti"),
                        EndsWith(T(TI - 2), "ly")))) {
      return JoinAdverbPhrase();
    }
    // 17: the same with a modifier as the word after the adverb.
    if (RULE("17", WHEN(CodesEndWith("05"), WordClass == 5, PendingWord != "", EndsWith(S(SI - 2), "sti"),
                        EndsWith(T(TI - 2), "ly")))) {
      return JoinAdverbPhrase();
    }
  }
  GATE(ClassIs(3)) {
    // 18: "tekevät": a verb in -vat makes the possessive "their".
    if (RULE("18", WHEN(LastIn(TypedSourceWord, 3, " vat v\xE4t "), WordClass == 3))) SubjectPossessive = "their";
    // 19: ... and is finished in the present.
    if (RULE("19", WHEN(PendingWord == "", LastIn(TypedSourceWord, 3, " vat v\xE4t "), WordClass == 3, Tense == 0))) {
      return Finish("03");
    }
  }
  // 20: "juoksee nopeasti": the -ly adverb placed by its verb.
  if (GATED(CodesEnd("03") && ClassIs(5) && slots.WordEnds("ly"), "20",
            WHEN(CodesEndWith("03"), EndsWith(S(SI), "sti"), EndsWith(T(TI), "ly"), WordClass == 5))) {
    PlaceMannerAdverb(WordDoneFlag);
    GATE(NumAbove(WordDoneFlag, 0))
    if (Holds(WordDoneFlag > 0)) return kLeave;
  }
  // 21: a ready phrase that opens with a preposition ("in the morning").
  if (ClassIs(9) && slots.WordHolds(" ")) {
    Num p;
    p = InStr(T(TI), " ");
    if (RULE("21", WHEN(WordClass == 9, p > 0, !BeginsWith(T(TI), "to be "), !BeginsWith(T(TI), "to have "),
                        Contains(PrepositionList, " " + LCase(Left(T(TI), p)))))) {
      if (RULE("21a", TI == 1)) {
        ClassHistory = "01";
        TagAt(TI, "pr");
        PendingWord = LCase(Left(T(TI), p - 1));
        return kLeave;
      }
      StripArticleAndToBe();
    }
  }
  // 22: "koti- ja ulkomaan": the word after "ja" joins the hyphenated first part.
  if (GATED(CodesEnd("01") && Above(SI, 4), "22",
            WHEN(CodesEndWith("01"), SI > 4, InList(S(SI - 2), " ja tai "), S(SI - 3) == "- "))) {
    MergeBack();
    DropCodes(1);
  }
  // 23: a ready word or phrase is complete.
  if (GATED(ClassIs(8), "23", WHEN(WordClass == 8))) return Finish("88");
  // 24: "kirjastossa käyttäen kirjaa": the noun, the participle and the
  // noun with the preposition, in that order.
  if (GATED(CodesEnd("0105") && ClassBelow(3) && PendingIs(""), "24",
            WHEN(CodesEndWith("0105"), WordClass < 3, gen(TI) == 0, PendingWord == "", TagsFrom(-4, "prva")))) {
    ApplySourceCapitalisation();
    T(TI - 2) = Replace(T(TI - 2), "the ", "");
    if (Holds(T(TI - 2) == "using")) T(TI - 2) = "being used";
    T(TI - 4) = T(TI) + " " + T(TI - 2) + JoiningBlank(T(TI - 3)) + T(TI - 4);
    ClassHistory = Left(ClassHistory, Len(ClassHistory) - 4) + "88";
    TI = TI - 4;
    CommaAfterWord();
    MidSet(TargetTags, TI, 4, "    ");
    return kLeave;
  }
  // 25: an -sti adverb before a noun with a preposition is absorbed.
  if (GATED(CodesEnd("05") && ClassBelow(3) && !PendingIs(""), "25",
            WHEN(CodesEndWith("05"), WordClass < 3, PendingWord != "", EndsWith(S(SI - 2), "sti")))) {
    CodeAt(TI - 2, "88");
  }
  GATE(CodesEnd("01") && ClassBelow(3) && !PendingIs("")) {
    // 26: "Matin talossa": "in the house of Matti".
    if (RULE("26", WHEN(CodesEndWith("01") && !CodesEndWith("0301"), WordClass < 3, PendingWord != "",
                        tag(TI - 2) == "g1"))) {
      ApplySourceCapitalisation();
      T(TI - 2) = PendingWord + " the " + T(TI - 2) + T(TI - 1) + T(TI);
      TI = TI - 2;
      CodeAt(TI, "88");
      return kLeave;
    }
    // 27: "toimi kaupungissa": "action" is the verb "acted".
    if (RULE("27", WHEN(CodesEndWith("01"), WordClass < 3, PendingWord != "", LowerIs(T(TI - 2), "action"),
                        S(SI - 2) == "toimi"))) {
      T(TI - 2) = "acted";
      CodeAt(TI - 2, "03");
    }
    // 28: a plain noun before a noun with a preposition is absorbed.
    if (RULE("28", WHEN(CodesEndWith("01"), WordClass < 3, PendingWord != "", PreviousPendingWord == "",
                        tag(TI - 2) == "  "))) {
      CodeAt(TI - 2, "88");
    }
    // 29: two nouns with prepositions of different cases: the first is absorbed.
    if (RULE("29", WHEN(CodesEndWith("01"), WordClass < 3, PendingWord != "", PreviousPendingWord != "",
                        Mid(S(SI - 2), Len(S(SI - 2)) - 1, 1) != Mid(S(SI), Len(S(SI)) - 1, 1)))) {
      CodeAt(TI - 2, "88");
    }
  }
  // 30: "to be ..." after a pending word that is no preposition is complete.
  if (GATED(slots.WordBegins("to be ") && PreviousPendingWord.str() != "", "30",
            WHEN(PreviousPendingWord != "", BeginsWith(T(TI), "to be "), TI > 2,
                 !InSharedList(preposition_list, PreviousPendingWord, PrepositionList)))) {
    return Finish("88");
  }
  // 31: "maa- ja metsätalous": the word after the hyphen joins the slot before.
  if (GATED(CodesEnd("01") && ClassBelow(3), "31",
            WHEN(CodesEndWith("01"), SI > 3, WordClass < 3, gen(TI) == 0, S(SI - 3) == "- "))) {
    MergeBack();
    DropCodes(1);
  }
  GATE(CodesEnd("05") && !PendingIs("")) {
    // 32: an -ly adverb and the word after it under a preposition, in one slot.
    if (RULE("32", WHEN(CodesEndWith("05"), PendingWord != "" && InSharedList(preposition_list, PendingWord, PrepositionList),
                        EndsWith(S(SI - 2), "sti"), EndsWith(T(TI - 2), "ly")))) {
      MergeBack();
      DropCodes(1);
    }
    // 33: "old" before a noun with a preposition is absorbed.
    if (RULE("33", WHEN(CodesEndWith("05"), WordClass < 3, PendingWord != "", EndsWith(T(TI - 2), "old")))) {
      CodeAt(TI - 2, "88");
    }
  }
  // 34: a plural verb after a separator other than a blank takes its -s form.
  if (GATED(PendingIs("") && DeferredWord.str() == "" && ClassIs(3), "34",
            WHEN(PendingWord == "" && DeferredWord == "", TI > 2, WordClass == 3, PluralFlag == 1, T(TI - 1) != " "))) {
    MakeSForm();
    return Finish("03");
  }
  // 35: "talon kissan takana": two genitives before a postposition, one slot.
  if (GATED(slots.SourceMisses(1) || (CodesEnd("01") && ClassBelow(3)), "35",
            WHEN(S(SI + 1) == " ", CodesEndWith("01"), WordClass < 3, gen(TI) > 0, InSharedList(postpositions_list, S(SI + 2), PostpositionList),
                 gen(TI - 2) > 0))) {
    ApplySourceCapitalisation();
    MergeBack();
    return kLeave;
  }
  // 36: "5 talossa": the preposition goes before the numeral.
  if (GATED(CodesEnd("05") && ClassBelow(3) && !PendingIs(""), "36",
            WHEN(CodesEndWith("05"), WordClass < 3, PendingWord != "" && InSharedList(preposition_list, PendingWord, PrepositionList),
                 tag(TI - 2) == "Nu"))) {
    ApplySourceCapitalisation();
    T(TI - 2) = PendingWord + " " + T(TI - 2);
    return Finish("88");
  }
  // 37: a noun with a pending word before a genitive is absorbed.
  if (GATED(CodesEnd("01") && PreviousPendingWord.str() != "", "37",
            WHEN(CodesEndWith("01"), PreviousPendingWord != "", gen(TI) > 0))) {
    CodeAt(TI - 2, "88");
  }
  GATE(CodesEnd("0101")) {
    // 38: "talon katolla ... ": genitive, noun and noun of one case in one slot.
    if (RULE("38", WHEN(CodesEndWith("0101"), PendingWord != "" && PendingWord == PreviousPendingWord,
                        TagsFrom(-4, "g1pr"), Left(Right(S(SI - 2), 2), 1) == Left(Right(S(SI), 2), 1)))) {
      ApplySourceCapitalisation();
      T(TI - 4) = T(TI - 2) + T(TI - 1) + T(TI) + " of the " + T(TI - 4);
      TI = TI - 4;
      CodeAt(TI, "88");
      return kLeave;
    }
    // 39: "talon katolla": "on the roof of the house", the word after goes on.
    if (RULE("39", WHEN(CodesEndWith("0101"), PendingWord != PreviousPendingWord, TagsFrom(-4, "g1pr")))) {
      T(TI - 4) = T(TI - 2) + " of the " + T(TI - 4);
      T(TI - 2) = "";
      MidSet(ClassHistory, TI - 4, 4, "8888");
      MidSet(TargetTags, TI - 4, 4, "    ");
    }
  }
  // 40: a capitalised noun after a modifier, before another capitalised word.
  if (GATED(slots.SourceMisses(2) || (CodesEnd("0105") && PendingIs("") && ClassBelow(3)), "40",
            WHEN(CodesEndWith("0105"), BeginsWithCapital(S(SI)), PendingWord == "", WordClass < 3, gen(TI) == 0,
                 S(SI + 1) == " ", BeginsWithCapital(S(SI + 2))))) {
    return Finish("01");
  }
  // 41: "tulla opettajaksi": "come" becomes "to become".
  if (GATED(CodesEnd("03") && ClassBelow(3), "41",
            WHEN(CodesEndWith("03"), S(SI) == LookedUpForm, WordClass < 3, T(TI - 2) == "come", S(SI - 2) == "tulla"))) {
    T(TI - 2) = "to become";
  }
  return kGoOn;
}
bool GenitivePhrasesPerfectsAdverbs() { return PARLENTO_RUN_BLOCK(GenitivePhrasesPerfectsAdverbsBody); }

}  // namespace parlento::stage10
