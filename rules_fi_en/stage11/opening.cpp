// Eleventh stage, opening rules: pairs written with a hyphen and "ja"
// ("koti- ja ulkomaat"), time spans with "sitten" ("kaksi vuotta sitten":
// "two years ago"), a stray "no", do-questions whose verb waits, "be" with
// the plural endings -vat/-vät, pairs after a preposition, genitive
// phrases, untranslated words, Roman numerals after a noun, and verbs in
// -aa/-ee after a noun given their -ing form.
#include "rules_fi_en/stage11/stage11.h"

#include "engine/procedures.h"

#define PARLENTO_RULE_GROUP "fi-en.stage11.opening"

namespace parlento::stage11 {

namespace {

// 8: "ovat be happy": "be" takes the plural of the verb's tense.
struct PluralBeRow {
  core::RuleSite site;
  int tense;
  const char* becomes;
};
PluralBeRow kPluralBe[] = {
    {RULE_ROW("8"), 0, "are "},
    {RULE_ROW("8"), 1, "were "},
};

// 5, 6: "does" opening a question whose verb waits in DeferredWord: "does
// the cat sleep", "do the cats sleep".
bool DoQuestion(core::RuleSite& site, bool plural) {
  if (Holds(TargetIndex == 3 && WordClass < 3 && DeferredWord != "" && (plural ? PluralFlag > 0 : PluralFlag == 0) &&
            PendingWord == "") &&
      core::Fire(site, LowerIs(T(1), "does"))) {
    if (plural) {
      MakeSForm();
      T(1) = "do the " + Tr(0) + " " + DeferredWord;
      DeferredWord = "";
      DeferredVerb = "";
    } else {
      T(1) = "does the " + Tr(0) + " " + DeferredWord;
      DeferredWord = "";
    }
    TargetIndex = 1;
    return kLeave;
  }
  return kGoOn;
}

}  // namespace

PARLENTO_BLOCK_TWICE
bool OpeningRulesBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  GATE(ClassBelow(3)) {
    // 1: "koti- ja ulkomaat": "home and abroad" in the first word's slot.
    GATE(ClassBelow(3))
    if (Holds(TI > 4 && WordClass < 3) && GATED(Misses(-2) || enfi::SourceSlotIs(-3, "- "), "1", InList(Tr(-2), kAndOr) && Sr(-3) == "- ")) {
      Tr(-4) = Tr(-4) + " " + Tr(-2) + Tr(-1) + Tr(0);
      TI = TI - 4;
      DropCodes(2);
      G(0) = G(4);
    }
    // 2: "kaksi vuotta sitten": "two years ago"; "sitten" is passed over.
    GATE(slots.Misses(0) || slots.SourceMisses(2) || (ClassBelow(3) && PendingIs("")))
    if (Holds(WordClass < 3 && G(0) == 0 && PendingWord == "" && Sr(2) == "sitten") &&
        RULE("2", InList(Tr(0), " decade year month week day hour minute second "))) {
      ApplySourceCapitalisation();
      Tr(0) = Tr(0) + " ago";
      SI = SI + 2;
    }
  }
  // 3: "no," is a word of its own.
  if (GATED(slots.WordIs("no"), "3", Tr(0) == "no" && Sr(1) != " ")) return AppendAndLeave("88");
  // 4: "to have" opening the sentence is dropped: a genitive modifier.
  if (GATED(NumIs(TI, 1) && slots.WordBegins("to have "), "4", TI == 1 && Left(Tr(0), 8) == "to have ")) {
    Tr(0) = Replace(Tr(0), "to have ", "");
    WordClass = 5;
    G(0) = 1;
  }
  GATE(NumIs(TI, 3) && ClassBelow(3) && PendingIs("") && DeferredWord.str() != "") {
    // 5: "Nukkuuko kissa?": "does the cat sleep".
    if (DoQuestion(PARLENTO_SITE("5"), false)) return kLeave;
    // 6: "Nukkuvatko kissat?": "do the cats sleep".
    if (DoQuestion(PARLENTO_SITE("6"), true)) return kLeave;
  }
  // 7: "en tunne": "tunne" is the verb "know", not "feeling".
  if (GATED(slots.WordIs("feeling") && SourceIs("tunne"), "7",
            Tr(0) == "feeling" && CasedSourceWord == "tunne" && HistoryHasNegation())) {
    Tr(0) = "know";
    WordClass = 3;
  }
  GATE(ClassIs(3) && slots.WordBegins("be ") && PendingIs("")) {
    // 8: "ovat": "be" becomes "are", "olivat": "were".
    for (PluralBeRow& r : kPluralBe) {
      if (core::Fire(r.site, WordClass == 3 && Left(Tr(0), 3) == "be " && Tense == r.tense && PendingWord == "" &&
                                 EndsInOneOf(CasedSourceWord, " vat v\xE4t ", 3))) {
        Tr(0) = Replace(Tr(0), "be ", r.becomes);
      }
    }
  }
  GATE(ClassBelow(3)) {
    // 9: "talossa ja pihassa": "in the house and garden" in one slot.
    GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("0188")))
    if (Holds(CodesEndWith("0188") && WordClass < 3 && PendingWord == "" && G(0) == 0) &&
        RULE("9", InList(Tr(-2), kAndOr))) {
      ApplySourceCapitalisation();
      Tr(-4) = Tr(-4) + " " + Tr(-2) + Tr(-1) + Tr(0);
      TI = TI - 4;
      DropCodes(2);
    }
    // 10: "it" before a noun is "the".
    GATE(slots.Misses(0) || (ClassBelow(3) && NumIs(PluralFlag, 0) && PendingIs("") && CodesEnd("29")))
    if (Holds(CodesEndWith("29") && WordClass < 3 && PluralFlag == 0 && G(0) == 0 && PendingWord == "") &&
        GATED(enfi::SlotIs(-2, "it"), "10", Tr(-2) == "it")) {
      Tr(-2) = "the";
    }
    // 11: "näki miehen talon": "saw the man's house".
    GATE(slots.Misses(0) || (ClassBelow(3) && NumIs(PluralFlag, 0) && PendingIs("") && CodesEnd("0301")))
    if (Holds(CodesEndWith("0301") && WordClass < 3 && PluralFlag == 0 && G(0) == 0 && PendingWord == "") &&
        RULE("11", tagR(-2) == "g1")) {
      ApplySourceCapitalisation();
      Tr(-2) = "the " + Tr(-2) + "'s" + JoiningBlank(Tr(-1)) + Tr(0);
      TI = TI - 2;
      SetTagR(0, "  ");
      return kLeave;
    }
    // 12: a word copied through untranslated is finished as a noun.
    if (GATED(slots.Misses(0) || ClassBelow(3), "12", WordClass < 3 && Tr(0) == TypedWordLate)) return AppendAndLeave("01");
    // 13: a lower-case genitive before a capitalised word: absorbed.
    GATE(slots.Misses(0) || slots.SourceMisses(0) || (ClassBelow(3) && CodesEnd("01")))
    if (Holds(CodesEndWith("01") && WordClass < 3 && G(0) == 0 && BeginsWithCapital(Sr(0))) &&
        RULE("13", G(-2) > 0 && BeginsWithSmall(Tr(-2)))) {
      SetCodeR(-2, "88");
    }
    // 14: "in running" before a noun with the same "in": "running".
    GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("0105"))
    if (Holds(CodesEndWith("0105") && WordClass < 3 && PendingWord != "" && PendingWord == PreviousPendingWord) &&
        RULE("14", Left(Tr(-2), Len(PendingWord) + 1) == PendingWord + " " && Right(Tr(-2), 3) == "ing")) {
      Tr(-2) = Mid(Tr(-2), Len(PendingWord) + 2);
      SetTagR(-2, "va");
    }
    // 15: a possessive's prepositional noun before a noun: absorbed.
    GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("01")))
    if (Holds(CodesEndWith("01") && WordClass < 3 && G(0) == 0) &&
        RULE("15", tagR(-2) == "pr" && InList(PreviousPendingWord, kPossessives))) {
      SetCodeR(-2, "88");
    }
  }
  // 16: a prepositional noun before an adjective after a mark: absorbed.
  GATE(ClassIs(5) && CodesEnd("01"))
  GATE(slots.Misses(0) || (ClassIs(5) && CodesEnd("01")))
  if (Holds(CodesEndWith("01") && WordClass == 5 && G(0) == 0) &&
      RULE("16", tagR(-2) == "pr" && Tr(-1) != " ")) {
    SetCodeR(-2, "88");
  }
  // 17: "miehen kuolla": "to the man's death".
  GATE(slots.Misses(0) || (CodesEnd("01") && slots.WordIs("to die")))
  GATE(slots.Misses(0) || (CodesEnd("01") && slots.WordIs("to die")))
  if (Holds(CodesEndWith("01") && Tr(0) == "to die") && RULE("17", tagR(-2) == "g1")) {
    Tr(-2) = "to " + Tr(-2) + "'s death";
    TI = TI - 2;
    return kLeave;
  }
  // 18: "Kaarle XII": the numeral joins the name in capitals. A slot that
  //     holds more than the numeral (words joined to it before: "\x008 I",
  //     or a number joined to it as a name of two words, "1,1/I") is not
  //     written over: its words were lost with it. A backslash word between
  //     the two stays between them.
  GATE(CodesEnd("01"))
  GATE(slots.SourceMisses(1) || CodesEnd("01"))
  if (Holds(CodesEndWith("01") && Sr(1) == " ") &&
      RULE("18", LCaseIn(Sr(0), " i ii iii iv v vi vii viii ix x ") && EqualsIgnoringCase(Trim(Tr(0)), Sr(0)))) {
    Tr(-2) = Tr(-2) + JoiningBlank(Tr(-1)) + UCase(Sr(0));
    TI = TI - 2;
    return kLeave;
  }
  // 19: a noun with a pending preposition after a verb: "in the house".
  if (GATED(ClassBelow(3) && CodesEnd("03") && !PendingIs(""), "19",
            CodesEndWith("03") && WordClass < 3 && PendingWord != "" && InSharedList(preposition_list, PendingWord, PrepositionList))) {
    ApplySourceCapitalisation();
    Tr(0) = PendingWord + " the " + Tr(0);
    return FinishTagged("01", "pr");
  }
  // 20: "isä puhuu": a verb in -aa, -ee ... after a noun takes its -ing form.
  if (GATED(ClassIs(3) && CodesEnd("01") && NumIs(Tense, 0) && PendingIs("") && NumIs(PluralSubject, 0), "20",
            CodesEndWith("01") && WordClass == 3 && Tense == 0 && PendingWord == "" && PluralSubject == 0 &&
                EndsInOneOf(CasedSourceWord, " aa ee ii oo uu ", 2))) {
    GATE(slots.Misses(0) || slots.WordIs("say"))
    if (Holds(Tr(0) == "say")) {
      Tr(0) = "saying";
      return AppendAndLeave("03");
    }
    PluralFlag = 0;
    IngFormFlag = 1;
    MakeIngForm();
    return AppendAndLeave("03");
  }
  return kGoOn;
}
bool OpeningRules() { return PARLENTO_RUN_BLOCK(OpeningRulesBody); }

}  // namespace parlento::stage11
