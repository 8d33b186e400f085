// Tenth stage, first block: a capitalised noun after a comma joined to the
// noun before it ("Helsinki, Suomi"), absorbed genitive and "by" slots,
// verbs finished after a modal, "to" or "able", participle clauses, the
// pending "on" of an adessive before "olla", and word repairs ("a bit"
// before "jälkeen", "yhdessä", "former", "during the year 1990").
#include "rules_fi_en/stage10/stage10.h"

#define PARLENTO_RULE_GROUP "fi-en.stage10.comma-joins"

namespace parlento::stage10 {
namespace {

// 19: a verb after "is able" or "would like" takes "to".
struct EndingRow {
  core::RuleSite site;
  const char* ending;
};
EndingRow kToAfter[] = {{RULE_ROW("19a"), " able"}, {RULE_ROW("19b"), " like"}};

}  // namespace

PARLENTO_BLOCK_TWICE
bool CommaJoinsParticiplesBody() {
  const SlotBounds slots;
  // 1: "Helsinki, Suomi": "Helsinki, Finland" in one slot.
  if (GATED(CodesEnd("01") && ClassBelow(3) && PendingIs(""), "1",
            WHEN(CodesEndWith("01"), WordClass < 3, PendingWord == "", BeginsWithCapital(S(SI)), T(TI - 1) == ", "))) {
    ApplySourceCapitalisation();
    T(TI - 2) = T(TI - 2) + ", " + T(TI);
    TI = TI - 2;
    return kLeave;
  }
  // 2: a verb in its own form after a slot of several words coded absorbed.
  if (GATED(CodesEnd("88") && ClassIs(3), "2",
            WHEN(CodesEndWith("88"), WordClass == 3, S(SI) == LookedUpForm, Tense == 0, PendingWord == "",
                 Contains(T(TI - 2), " ")))) {
    return Finish("03");
  }
  GATE(CodesEnd("01") && ClassBelow(3)) {
    // 3: "the boy's Matti": the genitive before a capitalised genitive is absorbed.
    if (RULE("3", WHEN(CodesEndWith("01"), WordClass < 3, gen(TI) > 0, BeginsWithCapital(S(SI)),
                       tag(TI - 2) == "g1", BeginsWithSmall(T(TI - 2))))) {
      CodeAt(TI - 2, "88");
    }
    // 4: a phrase with " by " before a genitive is absorbed.
    if (RULE("4", WHEN(CodesEndWith("01"), WordClass < 3, gen(TI) > 0, tag(TI - 2) == "  ",
                       Contains(T(TI - 2), " by ")))) {
      CodeAt(TI - 2, "88");
    }
  }
  // 5: "must not" before a word that is no verb: "does not get".
  if (GATED(!ClassIs(3) && Above(TI, 2), "5", WHEN(TI > 2, WordClass != 3, T(TI - 2) == "must not"))) {
    T(TI - 2) = "does not get";
  }
  // 6: "vähän ennen jälkeen": "a bit" becomes "little after".
  if (GATED(WordIsLower("a bit"), "6", WHEN(LowerIs(T(TI), "a bit"), S(SI + 4) == "j\xE4lkeen"))) {
    T(TI) = "little after";
    WordClass = 5;
    S(SI + 4) = "";
  }
  // 7: "yhdessä kaupungin": "together" becomes "in one".
  if (GATED(slots.WordIs("together"), "7", WHEN(T(TI) == "together", S(SI) == "yhdess\xE4", EndsWith(S(SI + 2), "n")))) {
    T(TI) = "in one";
    WordClass = 9;
  }
  // 8: "do" with a verb held back is complete.
  if (GATED(ClassIs(3) && DeferredVerb.str() != "", "8",
            WHEN(WordClass == 3, InList(T(TI), " do does "), DeferredVerb != ""))) {
    return Finish("88");
  }
  // 9: "vaikutukset": "impact on" becomes the plural noun "impact".
  if (GATED(slots.WordIs("impact on"), "9", WHEN(T(TI) == "impact on", S(SI) == "vaikutukset"))) {
    T(TI) = "impact";
    PluralFlag = 1;
    WordClass = 1;
  }
  // 10: a noun or name opening the sentence is finished at once.
  if (GATED(NumIs(TI, 1) && ClassBelow(3) && PendingIs(""), "10", WHEN(TI == 1, WordClass < 3, PendingWord == ""))) {
    if (Holds(gen(TI) > 0)) TagAt(TI, "g1");
    ApplySourceCapitalisation();
    ClassHistory = "01";
    return kLeave;
  }
  // 11: "olisi tehty": "would be" before the past participle.
  if (GATED(ClassIs(3) && PendingIs("would be") && NumIs(Tense, 2), "11",
            WHEN(WordClass == 3, PendingWord == "would be", Tense == 2))) {
    MakePastForm();
    T(TI) = "would be " + T(TI);
    return Finish("03");
  }
  // 12: "vuoden aikana 1990": "during the year 1990" in one slot.
  if (GATED(slots.WordIs("during the year"), "12", WHEN(T(TI) == "during the year", Val(S(SI + 2)) > 0))) {
    T(TI) = T(TI) + " " + S(SI + 2);
    SI = SI + 2;
    return Finish("88");
  }
  // 13: "voi" as "can" is an auxiliary.
  if (GATED(slots.WordIs("can"), "13", WHEN(T(TI) == "can", S(SI) == "voi"))) return Finish("95");
  GATE(ClassIs(3) && NumIs(Tense, 0) && PendingIs("")) {
    // 14: "can ... go": a verb two words after a modal is finished.
    if (RULE("14", WHEN(TI > 4, WordClass == 3, Tense == 0, PendingWord == "",
                        InList(T(TI - 4), " can could would should must ")))) {
      return Finish("03");
    }
  }
  // 15: "talolla on": the adessive before a form of "olla" takes "on".
  if (GATED(slots.SourceMisses(1) || !PendingIs(""), "15",
            WHEN(S(SI + 1) == " ", PendingWord != "", LastIn(S(SI), 3, " lla ll\xE4 "),
                 InList(S(SI + 2), " on ovat oli olivat ")))) {
    PendingWord = "on";
  }
  // 16: "entinen presidentti": "former" joined with its noun.
  if (GATED(CodesEnd("05") && ClassBelow(3) && PendingIs(""), "16",
            WHEN(CodesEndWith("05"), WordClass < 3, PendingWord == "", gen(TI) == 0, T(TI - 2) == "former"))) {
    ApplySourceCapitalisation();
    MergeBack();
    CodeAt(TI, "01");
    return kLeave;
  }
  // 17 and 18: a noun with a preposition, a simple past and a genitive or
  // a modifier: a participle clause.
  if (GATED(CodesEnd("010301") && ClassBelow(3) && PendingIs(""), "17",
            WHEN(CodesEndWith("010301"), WordClass < 3, PendingWord == "", gen(TI) == 0, S(SI + 1) != " ",
                 TagsFrom(-6, "prptg1")))) {
    BuildParticipleClause(WordDoneFlag);
    GATE(NumAbove(WordDoneFlag, 0))
    if (Holds(WordDoneFlag > 0)) return kLeave;
  }
  if (GATED(CodesEnd("010305") && ClassBelow(3) && PendingIs(""), "18",
            WHEN(CodesEndWith("010305"), WordClass < 3, PendingWord == "", gen(TI) == 0, S(SI + 1) != " ",
                 TagsFrom(-6, "prpt  ")))) {
    BuildParticipleClause(WordDoneFlag);
    GATE(NumAbove(WordDoneFlag, 0))
    if (Holds(WordDoneFlag > 0)) return kLeave;
  }
  GATE(ClassIs(3) && NumIs(Tense, 0) && PendingIs("") && Above(TI, 2)) {
    // 19: "pystyy menemään": "is able to go"; "haluaisi mennä": "would like to go".
    if (Holds(WHEN(TI > 2, WordClass == 3, Tense == 0, PendingWord == ""))) {
      for (EndingRow& r : kToAfter) {
        if (core::Fire(r.site, EndsWith(T(TI - 2), r.ending))) {
          T(TI) = "to " + T(TI);
          return Finish("03");
        }
      }
    }
  }
  // 20: "is" before "to have ...": one slot.
  if (GATED(Above(TI, 2) && slots.WordBegins("to have "), "20",
            WHEN(TI > 2, BeginsWith(T(TI), "to have "), BeginsWith(T(TI - 2), "is ")))) {
    MergeBack();
    return kLeave;
  }
  GATE(ClassIs(3) && NumIs(Tense, 0) && PendingIs("") && Above(TI, 2)) {
    // 21: a verb after "... to" is finished.
    if (RULE("21", WHEN(TI > 2, WordClass == 3, Tense == 0, PendingWord == "", EndsWith(T(TI - 2), " to")))) {
      return Finish("03");
    }
    // 22: "is supposed" before a verb: "to go".
    if (RULE("22", WHEN(TI > 2, WordClass == 3, Tense == 0, PendingWord == "", EndsWith(T(TI - 2), "supposed")))) {
      T(TI) = "to " + T(TI);
      return Finish("03");
    }
  }
  // 23: two genitives after a verb that differ in number: the first is absorbed.
  if (GATED(CodesEnd("0301") && ClassBelow(3), "23",
            WHEN(CodesEndWith("0301"), WordClass < 3, gen(TI) > 0, gen(TI - 2) > 0))) {
    if (RULE("23a", WHEN(PluralSubject == 0, PluralFlag > 0))) CodeAt(TI - 2, "88");
    if (RULE("23b", WHEN(PluralSubject > 0, PluralFlag == 0))) CodeAt(TI - 2, "88");
  }
  GATE(ClassBelow(3) && PendingIs("")) {
    // 24: a genitive before a capitalised source word whose gloss is small: absorbed.
    if (RULE("24", WHEN(CodesEndWith("01"), WordClass < 3, PendingWord == "", gen(TI) == 0, BeginsWithCapital(S(SI)),
                        gen(TI - 2) > 0, BeginsWithSmall(T(TI))))) {
      CodeAt(TI - 2, "88");
    }
    // 25: "vanha talo": a modifier and its noun in one slot.
    if (RULE("25", WHEN(CodesEndWith("05"), WordClass < 3, PendingWord == "", gen(TI) == 0, BeginsWithSmall(S(SI)),
                        gen(TI - 2) == 0, BeginsWithSmall(T(TI)), tag(TI - 2) != "va"))) {
      ApplySourceCapitalisation();
      MergeBack();
      CodeAt(TI, "01");
      return kLeave;
    }
  }
  return kGoOn;
}
bool CommaJoinsParticiples() { return PARLENTO_RUN_BLOCK(CommaJoinsParticiplesBody); }

}  // namespace parlento::stage10
