// Fourth stage, fifth block: "will not" before a present verb, the
// current word merged into the slot before ("from", "- and", "once
// again", genitives with "and" or "'s", possessives, "starting"), "there
// is nx" for "is not" after a noun, participles in " by", the translative
// looked up again, and single glosses and codes set right.
#include "rules_fi_en/stage04/stage04.h"

#include "core/rule_rows.h"
#include "engine/procedures.h"

#define PARLENTO_RULE_GROUP "fi-en.stage04.genitive-joins"

namespace parlento::stage04 {
namespace {

// Verbs whose dictionary form reads as another word ("takaa" is also
// "from behind").
struct VerbGloss {
  const char* name;
  const char* typed;
  const char* gloss;
};
constexpr VerbGloss kVerbGlosses[] = {
    {"39a", "takaa", "guarantee"},
    {"39b", "lataa", "load"},
    {"39c", "uhkaa", "threaten"},
};
const core::RowSites kVerbGlossSites(PARLENTO_RULE_GROUP, kVerbGlosses);
static_assert(std::size(kVerbGlosses) == 3, "the gate of rule 39's rows names each row's word");

// 1 to 14: "will not", merges into the slot before, "'s" before "ja".
PARLENTO_BLOCK_TWICE
bool WillNotAndMergesBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // 1: "is not X" + "tule": "X will not come".
  if (Is(WordClass, 3) && GATED(ClassIs(3) && NumIs(Tense, 0) && PendingIs(""), "1", PendingWord == "" && TI > 2 && WordClass == 3 && Tense == 0)) {
    if (GATED(enfi::SlotIs(-1, " "), "1a", Tr(-1) == " ")) {
      ScratchWord = "";
      if (RULE("1a2", BeginsWith(Tr(-2), "is not "))) {
        Tr(-2) = Mid(Tr(-2), 7);
        ScratchWord = "will not ";
      }
      if (RULE("1a3", BeginsWith(Tr(-2), "are not "))) {
        Tr(-2) = Mid(Tr(-2), 8);
        ScratchWord = "will not ";
      }
      if (RULE("1a4", ScratchWord != "")) {
        Tr(0) = ScratchWord + Tr(0);
        return AppendAndLeave("03");
      }
    }
  }
  if (Below(WordClass, 3) && GATED(ClassBelow(3) && PendingIs(""), "2", TI > 2 && WordClass < 3 && PendingWord == "")) {
    // 2: "others" before a noun: "other".
    if (GATED(enfi::SlotIs(-2, "others"), "2a", Tr(-2) == "others")) Tr(-2) = "other";
  }
  // 3: "part of" + noun for "from": "part of the house".
  if (Below(WordClass, 3) && GATED(ClassBelow(3) && PendingIs("from"), "3", TI > 2 && WordClass < 3 && PendingWord == "from")) {
    if (RULE("3a", EndsWith(Tr(-2), " of"))) {
      ApplySourceCapitalisation();
      StepBackWith(Tr(-2) + " the " + Tr(0));
      return kLeave;
    }
  }
  // 4: "would be" before a perfect: "would have".
  if (Is(WordClass, 3) && GATED(ClassIs(3) && NumAbove(Tense, 1), "4", TI > 2 && WordClass == 3 && Tense > 1)) {
    if (RULE("4a", EndsWith(Tr(-2), " be"))) Tr(-2) = WithoutTrailing(Tr(-2), " be") + " have";
  }
  // 5: a genitive is a noun.
  if (GATED(NumAbove(G(0).get(), 0), "5", G(0) > 0)) {
    WordClass = 1;
    G(0) = 1;
  }
  // 6: "puu- ja": the "and" joins its first half.
  if (GATED(slots.Misses(0) || (slots.WordHolds(" ") || slots.WordIn({"and", "or"})), "6", InList(Tr(0), " and or ") && TI > 2)) {
    if (GATED(enfi::SourceSlotIs(-1, "- "), "6a", Sr(-1) == "- ")) {
      JoinBack();
      return kLeave;
    }
  }
  // 7: "being built" + "once again": "once again being built".
  if (GATED(slots.WordIs("once again"), "7", TI > 2 && Tr(0) == "once again")) {
    if (RULE("7a", Contains(Tr(-2), " being "))) {
      Tr(-2) = Replace(Tr(-2), " being ", " once again being ");
      TI = TI - 2;
      return kLeave;
    }
  }
  // 8: "uuden talon ja": the genitive and "and" join the modifier.
  if (Below(WordClass, 3) && GATED(ClassBelow(3) && (slots.Misses(0) || slots.SourceMisses(2) || CodesEnd("05")), "8", CodesEndWith("05") && WordClass < 3 && G(0) > 0 && Sr(2) == "ja")) {
    if (RULE("8a", tagR(-2) == "g1")) {
      ApplySourceCapitalisation();
      StepBackWith(Tr(-2) + Tr(-1) + Tr(0) + " and");
      SetCodeR(0, "01");
      SI = SI + 2;
      return kLeave;
    }
  }
  // 9: "Matin auto ja": "Matti's car and". (Guarded: the separator it
  //    passes over holds no mark of the user's, "talo] ja" lost its "]".)
  if (Below(WordClass, 3) &&
      GATED(slots.Misses(0) || slots.SourceMisses(2) || (ClassBelow(3) && PendingIs("") && CodesEnd("01")), "9", CodesEndWith("01") && WordClass < 3 && PendingWord == "" && G(0) == 0 && Sr(2) == "ja" && Trim(Sr(1)) == "")) {
    if (Holds(PluralSubject == 0)) {
      ScratchWord = "'s";
    } else {
      ScratchWord = "'";
    }
    if (RULE("9a", tagR(-2) == "g1")) Tr(-2) = Tr(-2) + ScratchWord;
    ApplySourceCapitalisation();
    Tr(0) = Tr(0) + " and";
    SI = SI + 2;
    return AppendAndLeave("01");
  }
  // 10: "Them" before a noun: "these".
  if (Below(WordClass, 3) && GATED(ClassBelow(3) && PendingIs(""), "10", TI > 2 && WordClass < 3 && PendingWord == "")) {
    // 10u: not the receiver or the source, "heille", "heilt\xE4": "Opettaja
    //      antoi heille l\xE4ksyj\xE4." -- "gave them homework", was "gave
    //      these homework".
    if (RULE("10a", LowerIs(Tr(-2), "them")) &&
        !RULE("10u", LCaseIn(Sr(-2), " heille heilt\xE4 heit\xE4 niille niilt\xE4 niit\xE4 "))) {
      Tr(-2) = "these";
    }
  }
  // 11: a verb after "to be" is an infinitive; " of" before a verb goes.
  if (Below(WordClass, 9) && GATED(ClassBelow(9) && PendingIs(""), "11", TI > 2 && PendingWord == "" && WordClass < 9)) {
    if (GATED(slots.Misses(-2) || ClassIs(3), "11a", BeginsWith(Tr(-2), "to be ") && WordClass == 3 && TypedAsLookedUp())) {
      Tr(0) = "to " + Tr(0);
      return AppendAndLeave("03");
    }
    if (GATED(slots.Misses(-2) || ClassIs(3), "11b", WordClass == 3 && EndsWith(Tr(-2), " of"))) Tr(-2) = WithoutTrailing(Tr(-2), " of");
  }
  // 12: "when going": "going", with "as" pending.
  if (GATED(slots.Misses(0) || (slots.WordBegins("when ") && slots.WordEnds("ing")), "12", BeginsWith(Tr(0), "when ") && EndsWith(Tr(0), "ing"))) {
    Tr(0) = Mid(Tr(0), 6);
    PendingWord = "as";
    WordClass = 2;
  }
  // 13: a pending "would" before a verb: "would go".
  if (Is(WordClass, 3) && GATED(ClassIs(3) && PendingIs("would"), "13", !CodesEndWith("29") && WordClass == 3 && PendingWord == "would")) {
    Tr(0) = "would " + Tr(0);
    return AppendAndLeave("03");
  }
  // 14: "vedoten" after a noun for "to": a phrase of its own. (The rule as
  // written tests the misspelling "refering", which no gloss has.)
  if (GATED(slots.Misses(0) || (TextIs(PreviousPendingWord, "to") && CodesEnd("01") && slots.WordIs("referring")), "14", CodesEndWith("01") && Tr(0) == "referring" && PreviousPendingWord == "to")) WordClass = 2;
  return kGoOn;
}
bool WillNotAndMerges() { return PARLENTO_RUN_BLOCK(WillNotAndMergesBody); }

// 15 to 29: possessives, "the" for a possessive, "there is nx",
// participles in " by", numerals, glosses.
PARLENTO_BLOCK_TWICE
bool PossessivesParticiplesBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;

  // 15: "hänen uusi": the modifier joins the possessive.
  if (Is(WordClass, 5) && GATED(ClassIs(5) && (slots.Misses(0) || CodesEnd("98")), "15", CodesEndWith("98") && WordClass == 5 && G(0) > 0)) {
    JoinBack();
    SetCodeR(0, "05");
    SetTagR(0, "g1");
    return kLeave;
  }
  if (Below(WordClass, 3) && G(0).get().value() > 0) {
    // 16: a small genitive after a verb before a capitalised one.
    if (GATED(slots.Misses(0) || slots.SourceMisses(0) || (ClassBelow(3) && CodesEnd("0301")), "16", CodesEndWith("0301") && WordClass < 3 && G(0) > 0 && BeginsWithCapital(Sr(0)))) {
      if (RULE("16a", BeginsWithSmall(Tr(-2)))) SetCodeR(-2, "88");
    }
    // 17: "näki hänen talonsa": "the house" in place of the possessive.
    if (GATED(slots.Misses(0) || (ClassBelow(3) && CodesEnd("0398")), "17", CodesEndWith("0398") && WordClass < 3 && G(0) > 0)) {
      StepBackWith("the " + Tr(0));
      DropCodes();
      G(0) = 1;
    }
  }
  // 18: "Rahaa ei ole.": "there is nx money" ("there is no money").
  if (GATED(slots.Misses(0) || slots.SourceMisses(1) || (CodesEnd("01") && slots.WordIs("is not")), "18", CodesEndWith("01") && Tr(0) == "is not" && Sr(1) != " ")) {
    if (RULE("18a", tagR(-2) == "  ")) {
      StepBackWith("there is nx " + Tr(-2));
      return kLeave;
    }
  }
  // 19: "then": "since".
  if (GATED(slots.WordIs("then"), "19", Tr(0) == "then")) Tr(0) = "since";
  // 20: "by doing" is finished.
  if (GATED(slots.Misses(0) || (slots.WordBegins("by ") && slots.WordEnds("ing")), "20", BeginsWith(Tr(0), "by ") && EndsWith(Tr(0), "ing"))) return AppendAndLeave("88");
  // 21: "toimia" after a verb: "tasks".
  if (GATED(slots.Misses(0) || (ClassIs(3) && TextIs(TypedSourceWord, "toimia") && CodesEnd("03") && slots.WordIs("function")), "21", CodesEndWith("03") && WordClass == 3 && Tr(0) == "function" && TypedSourceWord == "toimia")) {
    Tr(0) = "task";
    WordClass = 1;
    PluralFlag = 1;
  }
  // 22: "Matin tekemän": the participle in -man after a genitive.
  if (Is(WordClass, 8) && GATED(ClassIs(8) && (slots.Misses(0) || (CodesEnd("01") && slots.WordEnds(" by"))), "22", CodesEndWith("01") && WordClass == 8 && EndsWith(Tr(0), " by") &&
                                         EndsInOneOf(TypedSourceWord, " man m\xE4n ", 3))) {
    if (RULE("22a", tagR(-2) == "g1")) {
      Tr(0) = WithoutTrailing(Tr(0), " by");
      return FinishTagged("05", "g1");
    }
  }
  // 23: "pay" after a prepositional noun: "cost".
  if (GATED(slots.Misses(0) || (ClassIs(3) && TextIsNot(PreviousPendingWord, "") && CodesEnd("01") && slots.WordIs("pay")), "23", CodesEndWith("01") && Tr(0) == "pay" && WordClass == 3 && PreviousPendingWord != "")) Tr(0) = "cost";
  // 24: "kolme kertaa": "three times".
  if (GATED(slots.Misses(0) || (CodesEnd("05") && slots.WordIs("once")), "24", CodesEndWith("05") && Tr(0) == "once")) {
    if (RULE("24a", tagR(-2) == "Nu")) Tr(0) = "time";
  }
  // 25: "maanantaista alkaen": "starting from Monday".
  if (GATED(slots.Misses(0) || (TextIs(PreviousPendingWord, "from") && TextIs(TypedSourceWord, "alkaen") && CodesEnd("01") && slots.WordIs("starting")), "25", CodesEndWith("01") && PreviousPendingWord == "from" && Tr(0) == "starting" &&
                     TypedSourceWord == "alkaen")) {
    StepBackWith("starting " + Tr(-2));
    SetCodeR(0, "88");
    return kLeave;
  }
  // 26: "suuren kokoinen": the modifier in -sen takes "ly".
  if (Is(WordClass, 5) && GATED(ClassIs(5) && (slots.Misses(0) || slots.SourceMisses(0) || (PendingIs("") && CodesEnd("05"))), "26", CodesEndWith("05") && WordClass == 5 && G(0) == 0 && PendingWord == "" &&
                                         !EndsWith(Sr(0), "sti"))) {
    if (GATED(Misses(-2) || enfi::SourceSlotEnds(-2, "sen"), "26a", EndsWith(Sr(-2), "sen") && !EndsWith(Tr(-2), "y"))) Tr(-2) = Tr(-2) + "ly";
  }
  // 27: "Matin tekemä": a perfect in " by" after a genitive.
  if (Is(WordClass, 3) &&
      GATED(slots.Misses(0) || (ClassIs(3) && NumIs(Tense, 2) && CodesEnd("01") && slots.WordEnds(" by")), "27", CodesEndWith("01") && WordClass == 3 && Tense == 2 && EndsWith(Tr(0), " by"))) {
    if (RULE("27a", tagR(-2) == "g1")) {
      MakePastForm();
      return FinishTagged("03", "pp");
    }
  }
  // 28: "talossa kolme huonetta": "three rooms in the house".
  if (Below(WordClass, 3) && GATED(ClassBelow(3) && (slots.Misses(0) || (PendingIs("") && CodesEnd("0105"))), "28", CodesEndWith("0105") && WordClass < 3 && PendingWord == "" && G(0) == 0)) {
    if (RULE("28a", TagsR(-4, 4) == "prNu")) {
      PluralFlag = 1;
      ApplySourceCapitalisation();
      Tr(-4) = Tr(-2) + Tr(-1) + Tr(0) + " " + Tr(-4);
      TI = TI - 4;
      DropCodes();
      DropCodes();
      AppendCode("88");
      SetTagR(0, "  ");
      SetTagR(2, "  ");
      return kLeave;
    }
  }
  // 29: a participle clause after "noun, verb, noun".
  if (Above(WordClass, 2) && GATED(ClassAbove(2) && TextIs(ClassHistory, "010301"), "29", ClassHistory == "010301" && WordClass > 2)) {
    if (RULE("29a", TagsR(-6, 6) == "prpt  ")) {
      BuildParticipleClause(WordDoneFlag);
      if (WordDoneFlag > 0) return kLeave;
    }
  }
  return kGoOn;
}
bool PossessivesParticiples() { return PARLENTO_RUN_BLOCK(PossessivesParticiplesBody); }

// 30: "Matin opettajaksi": the translative's base word looked up again;
// an adjective ends the word.
PARLENTO_BLOCK_TWICE
bool TranslativeLookedUpAgainBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  if (Is(WordClass, 9) && GATED(ClassIs(9) && (slots.Misses(0) || (TextEnds(TypedSourceWord, "ksi") && CodesEnd("01") && slots.WordBegins("to be "))), "30", CodesEndWith("01") && WordClass == 9 && BeginsWith(Tr(0), "to be ") &&
                                         EndsWith(TypedSourceWord, "ksi"))) {
    if (RULE("30a", tagR(-2) == "g1")) {
      Num cut;
      Text ending;
      CurrentWord = TypedSourceWord;
      cut = 3;
      LookUpWord(cut, ending);
      if (GATED(NumAbove(WordHandled, 0) && ClassIs(5), "30b", WordHandled > 0 && WordClass == 5)) {
        TI = TI - 1;
        return AppendAndLeave("88");
      } else if (GATED(NumAbove(WordHandled, 0), "30c", WordHandled > 0)) {
        TI = TI - 1;
      }
    }
  }
  return kGoOn;
}
bool TranslativeLookedUpAgain() { return PARLENTO_RUN_BLOCK(TranslativeLookedUpAgainBody); }

// 31 to 39: genitive joins, "Ltd", parentheses, postpositions, verbs
// read as nouns.
PARLENTO_BLOCK_TWICE
bool GenitiveJoinsAndGlossesBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  if (Below(WordClass, 3) && GATED(ClassBelow(3) && (slots.Misses(0) || CodesEnd("01")), "31", CodesEndWith("01") && WordClass < 3 && G(0) > 0)) {
    // 31: "Matin ja Liisan": the genitive after "X and" joins it.
    if (RULE("31a", G(-2) > 0 && EndsWith(Tr(-2), " and"))) {
      ApplySourceCapitalisation();
      JoinBack();
      SetTagR(0, "g1");
      return kLeave;
    }
  }
  // 32: "Suomen Pankin": two genitives in a row share one slot.
  if (Below(WordClass, 3) && GATED(ClassBelow(3) && (slots.Misses(0) || CodesEnd("01")), "32", CodesEndWith("01") && WordClass < 3 && G(0) > 0)) {
    if (RULE("32a", tagR(-2) == "g1")) {
      ApplySourceCapitalisation();
      JoinBack();
      return kLeave;
    }
  }
  // 33: a genitive modifier is finished.
  if (Is(WordClass, 5) && GATED(slots.Misses(0) || ClassIs(5), "33", !CodesEndWith("05") && WordClass == 5 && G(0) > 0)) {
    return FinishTagged("05", "g1");
  }
  // 34: "Nokia Oy:n": "Nokia Ltd".
  if (GATED(slots.SourceMisses(2) || SourceCapital(0), "34", BeginsWithCapital(Sr(0)) && Sr(2) == "Oy:n")) {
    Tr(0) = Tr(0) + " Ltd";
    SI = SI + 2;
    G(0) = 1;
  }
  // 35: "pää- ja": "main".
  if (GATED(slots.SourceMisses(1) || slots.WordIs("head"), "35", Tr(0) == "head" && Sr(1) == "- ")) Tr(0) = "main";
  // 36: "with" + "by ...": one phrase.
  if (GATED(slots.WordBegins("by "), "36", TI > 2 && BeginsWith(Tr(0), "by "))) {
    if (RULE("36a", BeginsWith(Tr(-2), "with "))) {
      WordClass = 9;
      StripArticleAndToBe();
      JoinBack();
      return kLeave;
    }
  }
  // 37: "järjestö (YK)": the word in parentheses joins the noun.
  if (Below(WordClass, 3) && GATED(ClassBelow(3) && CodesEnd("01"), "37", CodesEndWith("01") && WordClass < 3)) {
    if (RULE("37a", Trim(Tr(-1)) == "(" && Trim(Sr(1)) == ")")) {
      StepBackWith(Tr(-2) + " (" + Tr(0));
      return kLeave;
    }
  }
  // 38: "X and" before a noun and a postposition is absorbed (the test on
  // the previous word is our reading of the rule: it ends in " and").
  if (Below(WordClass, 3) && GATED(ClassBelow(3) && (slots.Misses(0) || slots.SourceMisses(1) || slots.SourceMisses(2) || (PendingIs("") && CodesEnd("01"))), "38", CodesEndWith("01") && Sr(1) == " " && WordClass < 3 && PendingWord == "" &&
                                            G(0) == 0 && InSharedList(postpositions_list, Sr(2), PostpositionList))) {
    if (RULE("38a", EndsWith(Tr(-2), " and"))) SetCodeR(-2, "88");
  }
  // 39: "takaa", "lataa", "uhkaa" are verbs.
  if (GATED(!NumIs(PreviousWordClass, 5), "39", TI > 2 && PreviousWordClass != 5)) {
    // Each row asks for its typed word; the flag read fails outside the
    // slots.
    GATE(slots.Misses(-2) || TextIs(TypedSourceWord, kVerbGlosses[0].typed) || TextIs(TypedSourceWord, kVerbGlosses[1].typed) ||
         TextIs(TypedSourceWord, kVerbGlosses[2].typed))
    for (std::size_t i = 0; i < std::size(kVerbGlosses); ++i) {
      if (kVerbGlossSites.FireGated(i, Misses(-2) || TextIs(TypedSourceWord, kVerbGlosses[i].typed),
                                    [&]() -> Tri { return G(-2) == 0 && TypedSourceWord == kVerbGlosses[i].typed; })) {
        Tr(0) = kVerbGlosses[i].gloss;
        WordClass = 3;
        PluralFlag = 1;
      }
    }
  }
  return kGoOn;
}
bool GenitiveJoinsAndGlosses() { return PARLENTO_RUN_BLOCK(GenitiveJoinsAndGlossesBody); }

}  // namespace

bool GenitiveJoinsPassivesWordFixes() {
  if (WillNotAndMerges()) return kLeave;
  if (PossessivesParticiples()) return kLeave;
  if (TranslativeLookedUpAgain()) return kLeave;
  return GenitiveJoinsAndGlosses();
}

}  // namespace parlento::stage04
