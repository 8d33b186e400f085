// To-have genitives, articles, coordination and of-phrases: the possessor a
// "to have" phrase leaves behind made a genitive, bare nouns after a verb
// given their article, "ja"/"tai" phrases joined into one slot, "jo" after
// a verb folded in ("on jo valmis": "is already ready"), a possessive
// prepositional noun made an of-phrase ("talossani": "in the house of
// mine"), verbs in -vat/-vät made progressives, and a genitive and its
// noun joined ("Matin auto": "Matti's car").
#include "rules_fi_en/participle_comparative/participle_comparative.h"

#define PARLENTO_RULE_GROUP "fi-en.stage10.sub.of-phrases"

namespace parlento::stage10sub {
namespace {

// "coordinate back": the two words before and the current one in the slot
// of the first ("talo ja auto": "house and car").
bool CoordinateBack() {
  ApplySourceCapitalisation();
  Tr(-4) = Tr(-4) + " " + Tr(-2) + Tr(-1) + Tr(0);
  TargetIndex = TargetIndex - 4;
  DropLastCode();
  return Finish();
}

// 1 and 2: the possessor left behind by "to have ..." is a genitive modifier.
void PossessorOfToHave() {
  Tr(-2) = Replace(Tr(-2), "to have ", "");
  G(-2) = 1;
  SetTagR(-2, "g1");
  SetCodeR(-2, "05");
}

// 19: a copula before a perfect, by tense.
struct PerfectCopulaRow {
  core::RuleSite site;
  int tense;
  const char* copula;
  const char* becomes;
};
PerfectCopulaRow kPerfectCopulas[] = {
    {RULE_ROW("19"), 2, "is", "has"},
    {RULE_ROW("19"), 3, "is not", "has not"},
};

}  // namespace

PARLENTO_BLOCK_TWICE
bool ToHaveArticlesOfPhrasesBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num slot;
  Text art, link, prefix;

  GATE(PastFirst() && ClassBelow(3)) {
    // 1: "to have X" before a noun with a pending word: X is a genitive.
    GATE(ClassBelow(3) && !PendingIs(""))
    if (Holds(TI > 2 && WordClass < 3 && PendingWord != "") && RULE("1", BeginsWith(Tr(-2), "to have "))) {
      PossessorOfToHave();
    }
    // 2: the same before a genitive.
    GATE(slots.Misses(0) || ClassBelow(3))
    if (Holds(TI > 2 && WordClass < 3 && G(0) > 0) && RULE("2", BeginsWith(Tr(-2), "to have "))) PossessorOfToHave();
  }
  GATE(NumIs(PreviousWordClass, 3)) {
    // 3: "to have ..." after a verb: a genitive modifier, finished.
    if (GATED(slots.WordBegins("to have ") && (slots.Misses(0) || NumIs(PreviousTense, 0)), "3",
              PreviousWordClass == 3 && BeginsWith(Tr(0), "to have ") && PreviousTense == 0)) {
      WordClass = 5;
      if (Holds(BeginsWith(Tr(0), "to have been "))) {
        Tr(0) = Replace(Tr(0), "to have been ", "");
      } else {
        Tr(0) = Replace(Tr(0), "to have ", "");
      }
      G(0) = 1;
      SetTagR(0, "g1");
      return AppendAndFinish("05");
    }
    // 4: "to have" pending after a verb: the word is a genitive modifier.
    if (GATED(PendingIs("to have"), "4", PreviousWordClass == 3 && PendingWord == "to have")) {
      PendingWord = "";
      G(0) = 1;
      SetTagR(0, "g1");
      return AppendAndFinish("05");
    }
  }
  // 5: "näkee ison talon": the modifier takes the article and joins the noun.
  GATE(slots.Misses(0) || (CodesEnd("0305") && ClassBelow(3) && PendingIs(""))) {
    GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("0305")))
    if (Holds(CodesEndWith("0305") && WordClass < 3 && G(0) == 0 && PendingWord == "") &&
        RULE("5", !Contains(Tr(-2), " ") && tagR(-2) != "Nu")) {
      GATE(NumAbove(PluralFlag, 0))
      if (Holds(PluralFlag > 0)) Tr(-2) = "the " + Tr(-2);
      GATE(slots.Misses(-4) || NumIs(PluralFlag, 0))
      if (Holds(PluralFlag == 0 && tagR(-4) != "pp")) {
        slot = TI - 2;
        ChooseArticleForSlot(slot, art);
        Tr(-2) = art + " " + Tr(-2) + Tr(-1) + Tr(0);
        TI = TI - 2;
        SetCodeR(0, "01");
        return Finish();
      }
    }
  }
  // 6: a bare noun after a verb takes its article.
  GATE(CodesEnd("0301") && !PreviousPending() && PluralSubject.value() == 0) {
    GATE(CodesEnd("0301"))
    if (Holds(CodesEndWith("0301")) && Holds(!Contains(Tr(-2), " ") && PreviousPendingWord == "") &&
        RULE("6", PluralSubject == 0)) {
      slot = TI - 2;
      ChooseArticleForSlot(slot, art);
      Tr(-2) = art + " " + Tr(-2);
    }
  }
  // 7: a genitive that ends the sentence after a prepositional noun is none.
  if (GATED(slots.Misses(0) || (CodesEnd("01") && ClassBelow(3) && PreviousPending()), "7",
            CodesEndWith("01") && WordClass < 3 && G(0) > 0 && SourceIndex + 2 >= SourceTokenCount && PreviousPendingWord != "")) {
    G(0) = 0;
  }
  // 8: a noun with a pending word after a genitive and punctuation: the genitive is absorbed.
  GATE(CodesEnd("01") && !ClassIs(3) && Pending()) {
    GATE(!ClassIs(3) && !PendingIs("") && CodesEnd("01"))
    if (Holds(CodesEndWith("01") && WordClass != 3 && PendingWord != "") &&
        RULE("8", tagR(-2) == "g1" && !SingleBlank(Sr(-1)))) {
      SetCodeR(-2, "88");
      SetTagR(-2, "  ");
      G(-2) = 0;
    }
  }
  GATE(slots.Misses(0) || (CodesEnd("0188") && ClassBelow(3))) {
    // 9: "talossa ja autossa": "in house and car" in one slot.
    GATE(slots.Misses(0) || (ClassBelow(3) && !PendingIs("") && CodesEnd("0188")))
    if (Holds(CodesEndWith("0188") && WordClass < 3 && G(0) == 0 && PendingWord != "") &&
        Holds(InList(Tr(-2), " and or ") && TagsFrom(-4, "pr  ")) && RULE("9", BeginsWith(Tr(-4), PendingWord))) {
      return CoordinateBack();
    }
    // 10: "talo ja auto": "house and car" in one slot.
    GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("0188")))
    if (Holds(CodesEndWith("0188") && WordClass < 3 && G(0) == 0 && PendingWord == "") &&
        RULE("10", InList(Tr(-2), " and or ") && TagsFrom(-4, "    "))) {
      return CoordinateBack();
    }
  }
  // 11: "to be ..." as a ready phrase after a noun is finished.
  if (GATED(slots.Misses(0) || (CodesEnd("01") && ClassIs(8) && slots.WordBegins("to be ")), "11",
            CodesEndWith("01") && BeginsWith(Tr(0), "to be ") && EndsWith(TypedSourceWord, "i") && WordClass == 8)) {
    return AppendAndFinish("88");
  }
  // 12: "talossani ... ikkuna": "the window of my house", or "window in house".
  GATE(slots.Misses(0) || (CodesEnd("01") && ClassBelow(3) && PendingIs("") && PreviousPending())) {
    GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && TextIsNot(PreviousPendingWord, "") && CodesEnd("01")))
    if (Holds(CodesEndWith("01") && WordClass < 3 && PendingWord == "" && G(0) == 0 && PreviousPendingWord != "") &&
        RULE("12", tagR(-2) == "pr" && !CodesEndWith("0301"))) {
      link = " ";
      if (Holds(InList(PreviousPendingWord, kPossessives))) link = " of ";
      prefix = "";
      if (Holds(link == " of ")) prefix = "the ";
      art = "";
      if (Holds(PluralFlag == 0 && link == " " && !Contains(Tr(0), " "))) ChooseArticleForSlot(TI, art);
      ApplySourceCapitalisation();
      Tr(-2) = prefix + art + " " + Tr(0) + link + Tr(-2);
      TI = TI - 2;
      SetCodeR(0, "88");
      SetTagR(0, "xx");
      return Finish();
    }
  }
  // 13: "on jo valmis": "is already ready" in the verb's slot.
  if (GATED(Unreadable() || (CodesEnd("03") && slots.WordIs("already") && NumIs(PreviousTense, 0)), "13",
            CodesEndWith("03") && Sr(0) == "jo" && Tr(0) == "already" && PreviousTense == 0)) {
    if (Holds(BeginsWith(Tr(-2), "is "))) {
      Tr(-2) = Replace(Tr(-2), "is ", "is already ");
    } else {
      Tr(-2) = "already " + Tr(-2);
    }
    TI = TI - 2;
    return Finish();
  }
  // 14: "Mitä ... voi ...?": "what can".
  GATE(slots.Misses(0) || slots.WordIn({"what", "where", "when", "why", "how"})) {
    if (Holds(InList(Tr(0), " what where when why how ") && S(SourceTokenCount) == "?") && RULE("14", Sr(4) == "voi")) {
      Tr(0) = Tr(0) + " can";
      Sr(4) = "";
    }
  }
  // 15: after an absorbed word the word before it is absorbed too.
  if (GATED(CodesEnd("88"), "15", CodesEndWith("88"))) SetCodeR(-2, "88");
  // 16: "olevia" after a prepositional noun: "those ...".
  if (GATED(Unreadable() || (PastFirst() && slots.WordIs("being") && PreviousPending()), "16",
            TI > 2 && Tr(0) == "being" && Sr(0) == "olevia" && PreviousPendingWord != "")) {
    Tr(-2) = "those " + Tr(-2);
    TI = TI - 2;
    return Finish();
  }
  // 17: a plain verb in -aa after punctuation: plural, its -s form.
  GATE(Unreadable() || (PastFirst() && ClassIs(3))) {
    GATE(slots.SourceMisses(0) || ClassIs(3))
    if (Holds(TI > 2 && WordClass == 3 && LookedUpForm == TypedSourceWord && EndsInOneOf(Sr(0), " aa \xE4\xE4 ", 2)) &&
        RULE("17", !SingleBlank(Tr(-1)))) {
      PluralFlag = 1;
      MakeSForm();
      return AppendAndFinish("03");
    }
  }
  // 18: the same preposition again after the genitive stage 10 recorded: "in the ...".
  GATE(CodesEnd("01") && ClassBelow(3) && Pending() && PendingWord.str() == PreviousPendingWord.str()) {
    GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("01"))
    if (Holds(CodesEndWith("01") && WordClass < 3 && PendingWord != "" && PendingWord == PreviousPendingWord) &&
        RULE("18", GenitiveWordIndex == TI - 2)) {
      ApplySourceCapitalisation();
      Tr(0) = PendingWord + " the " + Tr(0);
      AppendCode("01");
      SetTagR(0, "pr");
      return Finish();
    }
  }
  // 19: "on tehty": "is" before a perfect is "has"; "is not" before a participle "has not".
  GATE(CodesEnd("95") && ClassIs(3)) {
    for (PerfectCopulaRow& r : kPerfectCopulas) {
      if (Holds(CodesEndWith("95") && WordClass == 3 && Tense == r.tense) && core::Fire(r.site, Tr(-2) == r.copula)) {
        Tr(-2) = r.becomes;
      }
    }
  }
  // 20: a genitive after "to be ...": finished.
  if (GATED(slots.Misses(0) || (CodesEnd("92") && ClassBelow(3)), "20", CodesEndWith("92") && WordClass < 3 && G(0) > 0)) {
    ApplySourceCapitalisation();
    AppendCode("01");
    SetTagR(0, "g1");
    return Finish();
  }
  // 21: a postposition after a numeral: "after five" in the numeral's slot.
  GATE(ClassIs(81) && CodesEnd("05")) {
    GATE(ClassIs(81) && CodesEnd("05"))
    if (Holds(WordClass == 81 && CodesEndWith("05")) && RULE("21", tagR(-2) == "Nu")) {
      SetCodeR(-2, "88");
      Tr(-2) = Tr(0) + JoiningBlank(Tr(-1)) + Tr(-2);
      TI = TI - 2;
      return Finish();
    }
  }
  // 22: "to be ..." for a word in -van/-vän: finished with code "92".
  if (GATED(Unreadable() || (ClassIs(9) && slots.WordBegins("to be ")), "22",
            WordClass == 9 && InStr(" van v\xE4n ", Right(Sr(0), 3) + " ") > 0 && BeginsWith(Tr(0), "to be "))) {
    return AppendAndFinish("92");
  }
  // 23: "he tekevät": "are doing".
  if (GATED(ClassIs(3), "23", WordClass == 3 && EndsInOneOf(TypedSourceWord, " vat v\xE4t ", 3))) {
    IngFormFlag = 1;
    MakeIngForm();
    Tr(0) = "are " + Tr(0);
    return AppendAndFinish("03");
  }
  // 24: a genitive chain after a participle: the genitive and its noun in
  // one slot, then the participle clause.
  GATE(slots.Misses(0) || (CodesEnd("018801") && ClassBelow(3) && PendingIs(""))) {
    GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("018801")))
    if (Holds(CodesEndWith("018801") && WordClass < 3 && PendingWord == "" && G(0) == 0) &&
        RULE("24", TagsFrom(-6, "g1ppg1"))) {
      ApplySourceCapitalisation();
      MergeBack();
      SetCodeR(-2, "03");
      SetTagR(0, "  ");
      DropLastCode();
      G(0) = 0;
      BuildParticipleClause(Done());
      if (Holds(Done() > 0)) return kLeave;
    }
  }
  // 25: a participle without an auxiliary before a genitive: an adjective.
  if (GATED(slots.Misses(0) || (ClassIs(3) && NumIs(Tense, 3)), "25", WordClass == 3 && Tense == 3 && G(0) > 0)) {
    MakePastForm();
    WordClass = 5;
    AppendCode("05");
    SetTagR(0, "g1");
    return Finish();
  }
  // 26: " he " for a woman: " she ".
  if (GATED(slots.WordHolds(" he ") && (slots.Misses(0) || SubjectPossessive.str() == "her"), "26",
            SubjectPossessive == "her" && Contains(Tr(0), " he "))) {
    Tr(0) = Replace(Tr(0), " he ", " she ");
  }
  // 27: a noun after a prepositional noun and a genitive modifier: "roof of the house".
  GATE(Unreadable() || (CodesEnd("0105") && ClassBelow(3))) {
    GATE(slots.SourceMisses(0) || (ClassBelow(3) && CodesEnd("0105")))
    if (Holds(CodesEndWith("0105") && WordClass < 3 && TokenUninflected()) && RULE("27", TagsFrom(-4, "prg1"))) {
      Tr(-2) = Tr(0) + " of the " + Tr(-2);
      TI = TI - 2;
      DropLastCode();
      G(0) = 0;
      SetTagR(0, "  ");
    }
  }
  // 28: a plain verb after a possessive prepositional noun: the noun's tag goes.
  GATE(Unreadable() || (CodesEnd("01") && ClassIs(3))) {
    GATE(slots.SourceMisses(0) || (ClassIs(3) && CodesEnd("01")))
    if (Holds(CodesEndWith("01") && WordClass == 3 && TokenUninflected()) &&
        RULE("28", tagR(-2) == "pr" && InList(PreviousPendingWord, kPossessives))) {
      SetTagR(-2, "  ");
      GATE(NumIs(PluralSubject, 0))
      if (Holds(PluralSubject == 0)) PluralFlag = 1;
    }
  }
  // 29: "talon rakentaminen": "building of house"; "Matin auto": "Matti's car".
  GATE(slots.Misses(0) || (CodesEnd("01") && ClassBelow(3) && PendingIs(""))) {
    GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("01")))
    if (Holds(CodesEndWith("01") && WordClass < 3 && PendingWord == "" && G(0) == 0)) {
      if (GATED(slots.Misses(-2) || TextEnds(LookedUpForm, "minen"), "29", tagR(-2) == "g1" && EndsWith(LookedUpForm, "minen"))) {
        ApplySourceCapitalisation();
        Tr(-2) = Tr(0) + " of " + Tr(-2);
        TI = TI - 2;
        SetTagR(0, "  ");
        G(0) = 0;
        SetCodeR(0, "88");
        return Finish();
      }
      if (RULE("29", tagR(-2) == "g1")) {
        ApplySourceCapitalisation();
        Tr(-2) = Tr(-2) + "'s" + JoiningBlank(Tr(-1)) + Tr(0);
        SetTagR(-2, "  ");
        G(-2) = 0;
        TI = TI - 2;
        SetCodeR(0, "88");
        return Finish();
      }
    }
  }
  // 30: "is not", "are not" before a present verb: "does not", "do not".
  if (GATED(PastFirst() && ClassIs(3) && NumIs(Tense, 0), "30", TI > 2 && WordClass == 3 && Tense == 0)) {
    if (Holds(EndsWith(Tr(-2), "is not"))) Tr(-2) = Replace(Tr(-2), "is not", "does not");
    if (Holds(EndsWith(Tr(-2), "are not"))) Tr(-2) = Replace(Tr(-2), "are not", "do not");
  }
  return kGoOn;
}
bool ToHaveArticlesOfPhrases() { return PARLENTO_RUN_BLOCK(ToHaveArticlesOfPhrasesBody); }

}  // namespace parlento::stage10sub
