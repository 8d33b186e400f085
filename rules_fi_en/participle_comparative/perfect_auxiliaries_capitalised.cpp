// Infinitives, perfect auxiliaries, possessive merges and capitalised
// words: "named by" finished, participles in -nutta made adjectives, plain
// verbs after a verb or "like" given "to" ("haluan mennä": "to go"), the
// copula before a perfect made "has"/"have", a possessive phrase over an
// adjective and its noun, a time unit before "päästä" made "after",
// capitalised words kept capitalised, and two untranslated capitalised
// words joined as one name ("Matti Meikäläinen").
#include "rules_fi_en/participle_comparative/participle_comparative.h"

#define PARLENTO_RULE_GROUP "fi-en.stage10.sub.perfect-auxiliaries"

namespace parlento::stage10sub {
namespace {

// 17: the copula at the start of the slot before a perfect.
struct PerfectRow {
  const char* copula;
  const char* becomes;
};
constexpr PerfectRow kPerfects[] = {{"are ", "have "}, {"is ", "has "}};

// 19 and 20: a possessive phrase over a genitive modifier and its noun.
bool PossessivePhrase(const Text& possessive) {
  ApplySourceCapitalisation();
  Tr(-2) = possessive + " " + Tr(-2) + Tr(-1) + Tr(0);
  TargetIndex = TargetIndex - 2;
  SetCodeR(0, "88");
  SetTagR(0, "  ");
  return Finish();
}

}  // namespace

PARLENTO_BLOCK_TWICE
bool PerfectAuxiliariesCapitalisedBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;

  // 1: "named by" is a finished participle.
  if (GATED(slots.WordIs("named by") && (slots.Misses(0) || ClassIs(3)), "1", WordClass == 3 && Tr(0) == "named by")) {
    return TagAppendFinish("03", "pp");
  }
  // 2: "olevien" after a prepositional noun is dropped.
  if (GATED(Unreadable() || (CodesEnd("01") && slots.WordIs("being") && PreviousPending()), "2",
            CodesEndWith("01") && Tr(0) == "being" && Sr(0) == "olevien" && PreviousPendingWord != "")) {
    TI = TI - 2;
    return Finish();
  }
  // 3: a capitalised noun with a pending word after a lower-case genitive: absorbed.
  GATE(Unreadable() || (CodesEnd("0301") && ClassBelow(3) && Pending())) {
    GATE(slots.SourceMisses(0) || (ClassBelow(3) && !PendingIs("") && CodesEnd("0301")))
    if (Holds(CodesEndWith("0301") && WordClass < 3 && BeginsWithCapital(Sr(0)) && PendingWord != "") &&
        RULE("3", G(-2) > 0 && BeginsWithSmall(Tr(-2)))) {
      SetCodeR(-2, "88");
    }
  }
  // 4: "also ..." and "as ..." are no prepositional nouns.
  if (GATED(PastFirst(), "4", TI > 2)) {
    if (Holds(tagR(-2) == "pr" && BeginsWith(Tr(-2), "also "))) SetTagR(-2, "  ");
    if (Holds(tagR(-2) == "pr" && BeginsWith(Tr(-2), "as "))) SetTagR(-2, "  ");
  }
  // 5: "tehtyä" as a partitive participle: an adjective.
  if (GATED(ClassIs(3) && NumIs(Tense, 2), "5",
            WordClass == 3 && Tense == 2 &&
                EndsInOneOf(TypedSourceWord, " nutta nytt\xE4 lutta lytt\xE4 sutta sytt\xE4 ", 5))) {
    MakePastForm();
    WordClass = 5;
    return AppendAndFinish("05");
  }
  GATE(Unreadable() || (ClassIs(3) && NumIs(Tense, 0) && NumIs(PluralFlag, 0) && PendingIs(""))) {
    // 6: "haluaa mennä": a plain verb after a verb takes "to".
    if (GATED(slots.SourceMisses(0) || (ClassIs(3) && NumIs(Tense, 0) && NumIs(PluralFlag, 0) && PendingIs("") && CodesEnd("03")), "6", CodesEndWith("03") && WordClass == 3 && LookedUpForm == Sr(0) && Tense == 0 && PendingWord == "" &&
                      PluralFlag == 0)) {
      Tr(0) = "to " + Tr(0);
      return AppendAndFinish("03");
    }
    // 7: the same after "... like".
    GATE(slots.SourceMisses(0) || (ClassIs(3) && NumIs(Tense, 0) && NumIs(PluralFlag, 0) && PendingIs("")))
    if (Holds(TI > 2 && WordClass == 3 && LookedUpForm == Sr(0) && Tense == 0 && PluralFlag == 0 &&
              PendingWord == "") &&
        RULE("7", EndsWith(Tr(-2), " like"))) {
      Tr(0) = "to " + Tr(0);
      return AppendAndFinish("03");
    }
  }
  // 8: a genitive after a prepositional noun: finished.
  GATE(slots.Misses(0) || (CodesEnd("01") && ClassBelow(3))) {
    GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("01")))
    if (Holds(CodesEndWith("01") && WordClass < 3 && G(0) > 0) && RULE("8", tagR(-2) == "pr")) {
      ApplySourceCapitalisation();
      AppendCode("01");
      SetTagR(0, "g1");
      return Finish();
    }
  }
  // 9: "is building big house": "the big house" in one slot.
  GATE(slots.Misses(0) || (CodesEnd("0305") && ClassBelow(3) && PendingIs(""))) {
    GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("0305")))
    if (Holds(CodesEndWith("0305") && WordClass < 3 && G(0) == 0 && PendingWord == "") &&
        RULE("9", BeginsWith(Tr(-4), "is ") && EndsWith(Tr(-4), "ing") && tagR(-2) == "  ")) {
      Tr(-2) = "the " + Tr(-2) + Tr(-1) + Tr(0);
      TI = TI - 2;
      DropLastCode();
    }
  }
  // 10: "tunnin päästä": "päästä" is read as "jälkeen".
  if (GATED(slots.SourceMisses(2) || slots.WordIn({"second", "minute", "hour", "day", "week", "month", "year"}), "10",
            InStr(" second minute hour day week month year ", " " + Tr(0) + " ") > 0 && Sr(2) == "p\xE4\xE4st\xE4")) {
    Sr(2) = "j\xE4lkeen";
  }
  // 11: "keksi," before punctuation: "invented".
  if (GATED(slots.SourceMisses(1) || slots.WordIs("biscuit"), "11", Tr(0) == "biscuit" && Sr(1) != " ")) {
    Tr(0) = "invented";
    WordClass = 8;
  }
  // 12: "does" with "is back" held back: "return".
  if (GATED(slots.WordIs("does"), "12", Tr(0) == "does" && DeferredVerb == "is back")) DeferredVerb = "return";
  // 13: "kuuluvat": a verb, "their".
  if (GATED(slots.WordIs("belong"), "13", Tr(0) == "belong" && Sr(0) == "kuuluvat")) {
    WordClass = 3;
    SubjectPossessive = "their";
  }
  // 14: "them": "their".
  if (GATED(slots.WordIs("them"), "14", Tr(0) == "them")) SubjectPossessive = "their";
  // 15: "tulla toimeen": "manage".
  if (GATED(slots.WordIs("working"), "15", Tr(0) == "working" && Sr(0) == "toimeen" && LowerIs(T(1), "come"))) {
    T(1) = "manage";
    TI = TI - 2;
    return Finish();
  }
  // 16: "his" pending for a plural subject: "their".
  if (GATED(SubjectPossessive.str() == "their", "16", SubjectPossessive == "their" && EndsWith(PendingWord, "his"))) {
    PendingWord = Replace(PendingWord, "his", "their");
  }
  // 17: "are ...", "is ..." before a perfect: "have ...", "has ...", the participle finished.
  if (GATED(PastFirst() && ClassIs(3) && NumIs(Tense, 2) && !NumIs(PreviousWordClass, 3), "17",
            TI > 2 && WordClass == 3 && Tense == 2 && PreviousWordClass != 3)) {
    for (const PerfectRow& r : kPerfects) {
      if (Holds(BeginsWith(Tr(-2), r.copula))) {
        Tr(-2) = Replace(Tr(-2), r.copula, r.becomes);
        MakePastForm();
        AppendCode("03");
        SetTagR(0, "pp");
        return Finish();
      }
    }
  }
  // 18: "would" pending: "would come".
  if (GATED(ClassIs(3) && PendingIs("would") && NumIs(Tense, 0), "18",
            WordClass == 3 && PendingWord == "would" && Tense == 0)) {
    Tr(0) = "would " + Tr(0);
    return AppendAndFinish("03");
  }
  GATE(CodesEnd("05") && ClassBelow(3)) {
    // 19: the subject's possessive over a genitive modifier and its noun.
    GATE(ClassBelow(3) && CodesEnd("05"))
    if (Holds(CodesEndWith("05") && WordClass < 3 && PendingWord == SubjectPossessive) && RULE("19", G(-2) > 0)) {
      return PossessivePhrase(SubjectPossessive);
    }
    // 20: "my", "your", "our" likewise.
    GATE(ClassBelow(3) && CodesEnd("05"))
    if (Holds(CodesEndWith("05") && WordClass < 3 && InList(PendingWord, " my your our ")) && RULE("20", G(-2) > 0)) {
      return PossessivePhrase(PendingWord);
    }
  }
  // 21: a plain verb after a question word is plural.
  GATE(PastFirst() && ClassIs(3) && NumIs(Tense, 0) && PendingIs("")) {
    GATE(ClassIs(3) && NumIs(Tense, 0) && PendingIs(""))
    if (Holds(TI > 2 && WordClass == 3 && Tense == 0 && PendingWord == "") &&
        RULE("21", LCaseIn(Tr(-2), " what where when how who "))) {
      PluralFlag = 1;
    }
  }
  // 22: a capitalised source word keeps its capital.
  if (GATED(Unreadable() || ClassBelow(3), "22", WordClass < 3 && BeginsWithCapital(Sr(0)))) Tr(0) = UpperFirst(Tr(0));
  // 23: "from" for a partitive of the word itself is no preposition.
  if (GATED(Unreadable() || PendingIs("from"), "23", PendingWord == "from")) {
    if (Holds(Contains(Sr(0), LookedUpForm + "ta"))) PendingWord = "";
    if (Holds(Contains(Sr(0), LookedUpForm + "t\xE4"))) PendingWord = "";
  }
  // 24: "Ollut" at the start in a perfect: an adjective.
  if (GATED(slots.WordBegins("be ") && (slots.Misses(0) || (NumIs(TargetIndex, 1) && ClassIs(3))), "24",
            TI == 1 && BeginsWith(Tr(0), "be ") && WordClass == 3 && Tense > 1)) {
    Tr(0) = Replace(Tr(0), "be ", "");
    WordClass = 5;
  }
  // 25: "Matti Meikäläinen", both untranslated: one name in one slot. At the
  // first source word the read of the word before fails and the join runs.
  // (A tab before the word is no part of a name: joined, the word went
  // with the tab, and a later rule moved both across the cell's end,
  // "IiIn\tI ,an" gave "\tI to the in,a".)
  GATE(Unreadable() || PastFirst()) {
    if (Holds(TI > 2 && SameIgnoringCase(Tr(0), Sr(0)) && BeginsWithCapital(Sr(0))) &&
        RULE("25", SameIgnoringCase(Tr(-2), Sr(-2)) && BeginsWithCapital(Sr(-2)) && !TabsOnly(Tr(-2)))) {
      ApplySourceCapitalisation();
      MergeBack();
      DropLastCode();
      WordClass = 1;
    }
  }
  return kGoOn;
}
bool PerfectAuxiliariesCapitalised() { return PARLENTO_RUN_BLOCK(PerfectAuxiliariesCapitalisedBody); }

}  // namespace parlento::stage10sub
