// Eighth stage, first block: a word joined with the words before it
// (genitive chains, "and"/"or" coordinations, chains of "to be" phrases),
// a verb's form in fixed contexts (-s before punctuation, "is" + -ing
// after "which", the participle after "be" or "have", the simple past),
// negated "be" and modals, and single glosses chosen by the words around.
#include "rules_fi_en/stage08/stage08.h"
#include "rules_fi_en/held_negation.h"

#include "core/word_marks.h"
#include "engine/procedures.h"

#define PARLENTO_RULE_GROUP "fi-en.stage08.joins"

namespace parlento::stage08 {
namespace {

// The source word is the present stem of the verb it was found as ("tuo"
// of "tuoda"): the imperative, or the form after the negative verb.
bool PresentStemOfItsVerb() {
  const Text word = LCase(Sr(0));
  if (word.bad() || LookedUpForm.bad()) return false;
  const std::string* verb = verb_forms::VerbOfPresentStem(word.str());
  return verb != nullptr && *verb == LookedUpForm.str();
}

// 35, 36: a verb found under the source word plus "da"/"dä" is a simple past.
struct PastByEndingRow {
  core::RuleSite site;
  const char* ending;
};
PastByEndingRow kPastByEnding[] = {
    {RULE_ROW("35"), "da"},
    {RULE_ROW("36"), "d\xE4"},
};

// 46, 47: a base-form verb two or four slots after a modal.
struct AfterModalRow {
  core::RuleSite site;
  int back;
};
AfterModalRow kAfterModal[] = {
    {RULE_ROW("46"), 2},
    {RULE_ROW("47"), 4},
};

PARLENTO_BLOCK_TWICE
bool RulesOneToFourteenBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // 1: "Matin uusi" with a pending word: the genitive is absorbed, a comma
  // follows it.
  GATE(ClassIs(5) && !PendingIs("") && CodesEnd("01"))
  if (Is(WordClass, 5) && Holds(CodesEndWith("01") && WordClass == 5 && PendingWord != "") &&
      RULE("1", tagR(-2) == "g1")) {
    SetCodeR(-2, "88");
    Tr(-1) = ", ";
  }
  if (Is(WordClass, 3)) {
    // 2: "talo palaa." -- a base-form verb after a noun before punctuation:
    // "house burns.", finished.
    if (GATED(slots.SourceMisses(0) || slots.SourceMisses(1) || (ClassIs(3) && TextIs(DeferredWord, "") && CodesEnd("01")), "2", CodesEndWith("01") && WordClass == 3 && TokenUninflected() && Sr(1) != " " &&
                      DeferredWord == "" && HistoryLacksNegation())) {
      GATE(NumIs(PluralSubject, 0))
      if (Holds(PluralSubject == 0)) {
        PluralFlag = 1;
        MakeSForm();
      }
      return AppendAndLeave("03");
    }
  }
  // 3: "lääkäriksi opettajaksi": two "to be" translatives in one slot.
  GATE(slots.SourceMisses(0) || (ClassBelow(3) && PendingIs("for")))
  if (Below(WordClass, 3) &&
      Holds(TI > 2 && WordClass < 3 && PendingWord == "for" && EndsWith(Sr(0), "ksi")) &&
      GATED(Misses(-2) || enfi::SourceSlotEnds(-2, "ksi"), "3", EndsWith(Sr(-2), "ksi") && BeginsWith(Tr(-2), "to be "))) {
    ApplySourceCapitalisation();
    MergeIntoPrevious();
    return kLeave;
  }
  // 4: "to be a doctor" + "to be the teacher": "to be a doctor teacher".
  GATE(ClassIs(9) && (slots.Misses(0) || slots.WordBegins("to be ")))
  if (Is(WordClass, 9) && Holds(TI > 2 && WordClass == 9 && BeginsWith(Tr(0), "to be ")) &&
      RULE("4", BeginsWith(Tr(-2), "to be "))) {
    Tr(0) = Replace(Tr(0), "to be the ", "");
    Tr(0) = Replace(Tr(0), "to be ", "");
    MergeIntoPrevious();
    return kLeave;
  }
  if (Is(WordClass, 3)) {
    // 5: "joka lukee" -- "which" + base form: "which is reading".
    GATE(slots.SourceMisses(0) || ClassIs(3))
    if (Holds(TI > 2 && WordClass == 3 && TokenUninflected()) && RULE("5", LowerIs(Tr(-2), "which"))) {
      IngFormFlag = 1;
      MakeIngForm();
      Tr(0) = "is " + Tr(0);
      return AppendAndLeave("03");
    }
  }
  // 6: "hinta laski" -- "calculated" after an untagged noun: "fell".
  GATE(slots.Misses(0) || (CodesEnd("01") && slots.WordIs("calculated")))
  if (Holds(CodesEndWith("01") && Tr(0) == "calculated") && RULE("6", tagR(-2) == "  ")) Tr(0) = "fell";
  // 7: "Matin ja uuden" -- genitive, "and", adjective in one slot.
  GATE(ClassIs(5) && TextEnds(TypedSourceWord, "n") && CodesEnd("0588"))
  if (Is(WordClass, 5) && Holds(CodesEndWith("0588") && WordClass == 5 && EndsWith(TypedSourceWord, "n")) &&
      RULE("7", InList(Tr(-2), " and or ") && tagR(-4) == "g1")) {
    Tr(-4) = Tr(-4) + " " + Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0);
    DropCodes();
    TI = TI - 4;
    return kLeave;
  }
  if (Below(WordClass, 3)) {
    // 8: "talossa" + "ikkuna": the noun goes in front of the phrase:
    // "window in the house". An address, a path or a code names the
    // phrase's noun and stays after it ("kansioon ~/koti").
    GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && TextIsNot(PreviousPendingWord, "") && CodesEnd("01")))
    if (Holds(CodesEndWith("01") && WordClass < 3 && PendingWord == "" && PreviousPendingWord != "" &&
              G(0) == 0) &&
        RULE("8", tagR(-2) == "pr" && !HoldsNonWordMark(Sr(0)))) {
      Tr(-2) = Replace(Tr(-2), " a ", " the ");
      ApplySourceCapitalisation();
      Tr(-2) = Tr(0) + JoiningBlank(Tr(-1)) + Tr(-2);
      TI = TI - 2;
      SetCodeR(0, "88");
      SetTagR(0, "  ");
      return kLeave;
    }
  }
  // 9: "Matin vanha ruotsalainen" -- an adjective in -man/-män after an
  // adjective in a genitive phrase joins it as a genitive noun.
  GATE(slots.SourceMisses(0) || (ClassIs(5) && PendingIs("") && CodesEnd("05")))
  if (Is(WordClass, 5) &&
      Holds(CodesEndWith("05") && WordClass == 5 && PendingWord == "" && EndsInOneOf(Sr(0), " man m\xE4n ", 3)) &&
      RULE("9", tagR(-4) == "g1")) {
    ApplySourceCapitalisation();
    MergeIntoPrevious();
    SetCodeR(0, "01");
    SetTagR(0, "g1");
    G(0) = 1;
    return kLeave;
  }
  // 10: a waiting verb goes after the noun before a verb or adjective.
  if (Above(WordClass, 2) && GATED(ClassAbove(2) && TextIsNot(DeferredVerb, "") && CodesEnd("01"), "10", CodesEndWith("01") && WordClass > 2 && DeferredVerb != "")) {
    Tr(-2) = Tr(-2) + " " + DeferredVerb;
    DeferredVerb = "";
    DeferredWord = "";
    SetCodeR(-2, "88");
  }
  // 11: a multi-word source token glossed as a prepositional phrase is a
  // ready phrase.
  if (Is(WordClass, 81) &&
      GATED(slots.Misses(0) || ClassIs(81), "11", WordClass == 81 && Contains(TypedSourceWord, " ") && Tr(0) != "night between")) {
    WordClass = 8;
  }
  // 12: "At five" + "up to": "until five".
  GATE(slots.Misses(0) || slots.WordIs("up to"))
  if (Holds(TI > 2 && Tr(0) == "up to") && RULE("12", BeginsWith(Tr(-2), "At "))) {
    Tr(-2) = Replace(Tr(-2), "At ", "until ");
    TI = TI - 2;
    return kLeave;
  }
  // 13: "in the year" + "1999": "in the year 1999", the number taken in.
  GATE(slots.Misses(0) || slots.SourceMisses(1) || slots.WordEnds(" year"))
  if (Holds(EndsWith(Tr(0), " year") && Sr(1) == " ") && RULE("13", Val(Sr(2)) > 0)) {
    Tr(0) = Tr(0) + " " + Sr(2);
    SI = SI + 2;
  }
  // 14: "will be" + "make": the participle, "will be made".
  GATE(ClassIs(3) && NumIs(Tense, 0) && NumIs(IngFormFlag, 0))
  if (Is(WordClass, 3) && Holds(TI > 2 && WordClass == 3 && Tense == 0 && IngFormFlag == 0)) {
    if (Holds(EndsWith(Tr(-2), " be"))) Tense = 2;
    if (Holds(EndsWith(Tr(-2), " have"))) Tense = 2;
    if (GATED(NumIs(Tense, 2), "14", Tense == 2)) {
      MakePastForm();
      return FinishTagged("03", "pp");
    }
  }
  return kGoOn;
}
bool RulesOneToFourteen() { return PARLENTO_RUN_BLOCK(RulesOneToFourteenBody); }

PARLENTO_BLOCK_TWICE
bool RulesFifteenToTwentyNineBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // 15: "will be" + a base-form verb: a perfect.
  GATE(slots.SourceMisses(0) || ClassIs(3))
  if (Is(WordClass, 3) && Holds(TI > 2 && WordClass == 3 && TokenUninflected()) &&
      RULE("15", EndsWith(Tr(-2), " be"))) {
    Tense = 2;
  }
  // 16: a sentence that began noun, verb, adjective: the participle clause.
  GATE(ClassBelow(3) && (slots.Misses(0) || (TextIs(ClassHistory, "010305") && PendingIs(""))))
  if (Below(WordClass, 3) && Holds(ClassHistory == "010305" && WordClass < 3 && PendingWord == "" && G(0) == 0) &&
      RULE("16", Mid(TargetTags, 1, 6) == "prpt  ")) {
    BuildParticipleClause(WordDoneFlag);
    GATE(NumAbove(WordDoneFlag, 0))
    if (Holds(WordDoneFlag > 0)) return kLeave;
  }
  // 17: "vaikuttaa hyvältä": "impact on" + adjective with "from" is "seems good".
  GATE(ClassIs(5) && PendingIs("from") && CodesEnd("03"))
  if (Is(WordClass, 5) && Holds(CodesEndWith("03") && WordClass == 5 && PendingWord == "from") &&
      GATED(SourceMisses(-2) || enfi::SlotIs(-2, "impact on"), "17", Sr(-2) == "vaikuttaa" && Tr(-2) == "impact on")) {
    Tr(-2) = "seems";
    PendingWord = "";
  }
  // 18: an untagged "to be ..." of a translative before a noun takes "pr".
  GATE(CodesEnd("01"))
  if (Holds(CodesEndWith("01")) &&
      GATED(Misses(-2) || enfi::SourceSlotEnds(-2, "ksi"), "18", EndsWith(Sr(-2), "ksi") && tagR(-2) == "  " && BeginsWith(Tr(-2), "to be "))) {
    SetTagR(-2, "pr");
  }
  // 19: "kone toimi" -- "action" after an untagged noun: "is functioning".
  GATE(slots.Misses(0) || slots.SourceMisses(0) || (CodesEnd("01") && slots.WordIs("action")))
  if (Holds(CodesEndWith("01") && Tr(0) == "action" && Sr(0) == "toimi") && RULE("19", tagR(-2) == "  ")) {
    Tr(0) = "is functioning";
    WordClass = 8;
  }
  // 20: "Suomen Pankin" -- two genitives in a row join with their separator.
  GATE(slots.Misses(0) || CodesEnd("01"))
  if (Holds(CodesEndWith("01") && G(0) > 0) && RULE("20", tagR(-2) == "g1")) {
    ApplySourceCapitalisation();
    JoinBack();
    return kLeave;
  }
  // 21: "Matti Virtanen" -- capitalised words make one name.
  if (Below(WordClass, 3) &&
      Holds(WordClass < 3 && BeginsWithCapital(Sr(0)) && PendingWord == "" && G(0) == 0 && Val(Tr(0)) == 0) &&
      RULE("21", BeginsWithCapital(Sr(2)))) {
    AssembleProperNamePhrase();
  }
  // 22: "osa" + noun: "part of".
  if (Below(WordClass, 3) && GATED(ClassBelow(3) && (slots.Misses(0) || PendingIs("")), "22", TI > 2 && WordClass < 3 && G(0) == 0 && PendingWord == "")) {
    if (Holds(EndsWith(Tr(-2), " part"))) Tr(-2) = Tr(-2) + " of";
    if (Holds(EndsWith(Tr(-2), " parts"))) Tr(-2) = Tr(-2) + " of";
  }
  // 23: "their" in the slot sets the subject's possessive.
  if (RULE("23", LowerIs(Tr(0), "their"))) SubjectPossessive = "their";
  // 24: "sitä suurempi" -- "it" before a comparative: "the".
  GATE(ClassIs(5) && TextEnds(LookedUpForm, "mpi"))
  if (Is(WordClass, 5) && Holds(TI > 2 && WordClass == 5 && EndsWith(LookedUpForm, "mpi")) &&
      GATED(Misses(-2) || enfi::SourceSlotIs(-2, "sit\xE4"), "24", LowerIs(Tr(-2), "it") && Sr(-2) == "sit\xE4")) {
    Tr(-2) = "the";
    PendingWord = "";
  }
  // 25: "oleva" -- its gloss "be"/"being" is dropped.
  GATE(slots.Misses(0) || (slots.WordHolds(" ") || slots.WordIn({"be", "being"})))
  if (Holds(InList(Tr(0), " be being ")) &&
      RULE("25", InList(TypedSourceWord, " olevien oleva ollessa olleita "))) {
    TI = TI - 2;
    return kLeave;
  }
  // 26: "vuoden 1999": "year 1999", the number taken in.
  if (GATED(slots.SourceMisses(0) || slots.SourceMisses(2) || slots.WordIs("year"), "26", Tr(0) == "year" && Sr(0) == "vuoden" && Val(Sr(2)) > 0)) {
    Tr(0) = Tr(0) + " " + Sr(2);
    SI = SI + 2;
  }
  // 27: a lower-case genitive before a capitalised genitive is absorbed.
  GATE(slots.Misses(0) || slots.SourceMisses(0) || CodesEnd("01"))
  if (Holds(CodesEndWith("01") && G(0) > 0 && BeginsWithCapital(Sr(0))) &&
      RULE("27", G(-2) > 0 && BeginsWithSmall(Tr(-2)))) {
    SetCodeR(-2, "88");
  }
  // 28: a genitive after a genitive joins it.
  GATE(slots.Misses(0) || CodesEnd("01"))
  if (Holds(CodesEndWith("01") && G(0) > 0) && RULE("28", G(-2) > 0)) {
    ApplySourceCapitalisation();
    MergeIntoPrevious();
    return kLeave;
  }
  // 29: "Matti lisää" with a singular subject: the verb "add".
  if (GATED(slots.SourceMisses(0) || (NumIs(PluralSubject, 0) && CodesEnd("01")), "29", CodesEndWith("01") && Sr(0) == "lis\xE4\xE4" && PluralSubject == 0)) {
    Tr(0) = "add";
    WordClass = 3;
  }
  return kGoOn;
}
bool RulesFifteenToTwentyNine() { return PARLENTO_RUN_BLOCK(RulesFifteenToTwentyNineBody); }

PARLENTO_BLOCK_TWICE
bool RulesThirtyToFortyTwoBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;

  // 30: "kadulla kävelevän naisen luona" -- a prepositional phrase after a
  // noun, an adjective in -va and a noun goes in front of the three.
  GATE(ClassIs(81) && CodesEnd("010501"))
  if (Is(WordClass, 81) && Holds(CodesEndWith("010501") && WordClass == 81) && RULE("30", TagsFrom(-6, "prvag1"))) {
    Tr(-6) = Tr(0) + " the " + Tr(-2) + " " + Tr(-4) + " " + Tr(-6);
    TI = TI - 6;
    DropCodes(3);
    AppendCode("88");
    MidSet(TargetTags, TI, 6, "      ");
    return kLeave;
  }
  // 31: "is supposed": finished, absorbed.
  if (GATED(slots.WordIs("is supposed"), "31", Tr(0) == "is supposed")) return AppendAndLeave("88");
  if (Is(WordClass, 3)) {
    // 32: a plural participle without an auxiliary is an adjective.
    if (GATED(ClassIs(3) && NumIs(Tense, 3) && NumAbove(PluralFlag, 0), "32", WordClass == 3 && Tense == 3 && PluralFlag > 0)) {
      MakePastForm();
      Tense = 0;
      WordClass = 5;
    }
  }
  // 33: "menevät" -- a verb in -vat/-vät: the possessive "their".
  if (GATED(ClassIs(3), "33", WordClass == 3 && EndsInOneOf(TypedSourceWord, " vat v\xE4t ", 3))) SubjectPossessive = "their";
  // 34: "five-year-old" is an adjective.
  if (GATED(slots.Misses(0) || (PendingIs("") && slots.WordEnds("-year-old")), "34", EndsWith(Tr(0), "-year-old") && PendingWord == "" && G(0) == 0)) WordClass = 5;
  if (Is(WordClass, 3)) {
    // 35, 36: "antoi", found as "antaa" less "da": the simple past.
    //     (Not the present stem of the verb, "tuo" of "tuoda", "juo" of
    //     "juoda": "Kun tulet, tuo minulle se kirja." gave "brought me".)
    for (PastByEndingRow& row : kPastByEnding) {
      if (core::Fire(row.site, WordClass == 3 && IsFormOf(LookedUpForm, Sr(0), row.ending) && !Tri(PresentStemOfItsVerb()))) {
        Tense = 1;
        PluralFlag = 0;
      }
    }
    // 37: "luki": "read", the simple past, finished.
    if (GATED(ClassIs(3) && NumIs(Tense, 1) && TextIs(DeferredWord, "") && TextIs(DeferredVerb, "") && PendingIs(""), "37", WordClass == 3 && DeferredWord == "" && DeferredVerb == "" && HistoryLacksNegation() && Tense == 1 &&
                       PendingWord == "")) {
      MakePastForm();
      return FinishTagged("03", "pt");
    }
  }
  // 38: "minä tunne" -- "feeling" after a noun: the verb "know".
  if (GATED(slots.Misses(0) || slots.SourceMisses(0) || (TextIs(PreviousPendingWord, "") && CodesEnd("01") && slots.WordIs("feeling")), "38", CodesEndWith("01") && Tr(0) == "feeling" && Sr(0) == "tunne" && PreviousPendingWord == "")) {
    Tr(0) = "know";
    WordClass = 3;
  }
  // 39: "he do not" -- the negation gets a slot of its own: "he", "do not".
  if (GATED(slots.WordEnds(" do not"), "39", EndsWith(Tr(0), " do not"))) {
    Tr(0) = Left(Tr(0), Len(Tr(0)) - 7);
    SplitOff("do not");
    return AppendAndLeave("8878");
  }
  if (Below(WordClass, 3)) {
    // 40: "Matin olevan talon" -- genitive, "to be ..." of a -van form and a
    // genitive noun reordered: "house being ... Matti".
    GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("0188")))
    if (Holds(CodesEndWith("0188") && WordClass < 3 && G(0) > 0) &&
        RULE("40", tagR(-4) == "g1" && BeginsWith(Tr(-2), "to be ") && EndsInOneOf(Sr(-2), " van v\xE4n ", 3))) {
      Tr(-2) = Replace(Tr(-2), "to be ", "");
      ApplySourceCapitalisation();
      Tr(-4) = Tr(0) + JoiningBlank(Tr(-1)) + Tr(-2) + JoiningBlank(Tr(-3)) + Tr(-4);
      TI = TI - 4;
      DropCodes();
      SetCodeR(0, "88");
      return kLeave;
    }
    // 41: "Matin ja Liisan talo": two genitives and the noun in one slot.
    GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("0188")))
    if (Holds(CodesEndWith("0188") && WordClass < 3 && G(0) > 0) &&
        RULE("41", G(-4) > 0 && InList(Tr(-2), " and or "))) {
      ApplySourceCapitalisation();
      Tr(-4) = Tr(-4) + " " + Tr(-2) + Tr(-1) + Tr(0);
      TI = TI - 4;
      DropCodes();
      return kLeave;
    }
    // 42: "koti- ja ulkomaisissa" -- a first part ending in a hyphen joins the
    // coordination; the joined slot goes on as the current word.
    GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("0188"))
    if (Holds(CodesEndWith("0188") && WordClass < 3 && PendingWord != "") && GATED(enfi::SourceSlotIs(-3, "- "), "42", Sr(-3) == "- ")) {
      ApplySourceCapitalisation();
      Tr(-4) = Tr(-4) + " " + Tr(-2) + Tr(-1) + Tr(0);
      TI = TI - 4;
      PluralFlag = 0;
      DropCodes(2);
    }
  }
  return kGoOn;
}
bool RulesThirtyToFortyTwo() { return PARLENTO_RUN_BLOCK(RulesThirtyToFortyTwoBody); }

// 53, 54: "is" + a participle becomes one perfect phrase.
struct PerfectRow {
  core::RuleSite site;
  int tense;
  const char* is;
  const char* are;
  const char* was;
  const char* were;
};
PerfectRow kPerfects[] = {
    {RULE_ROW("53"), 2, "has", "have", "had", "had"},
    {RULE_ROW("54"), 3, "has been", "have been", "had been", "had been"},
};

// "on" + "tehty": "has made" in one slot, coded as a verb, tagged "pp".
bool PerfectAfterAuxiliary() {
  Num& TI = TargetIndex;
  for (PerfectRow& row : kPerfects) {
    if (core::Fire(row.site, HistoryLacksNegation() && CodesEndWith("95") && WordClass == 3 && Tense == row.tense)) {
      if (Holds(Tr(-2) == "is")) Tr(-2) = row.is;
      if (Holds(Tr(-2) == "are")) Tr(-2) = row.are;
      if (Holds(Tr(-2) == "was")) Tr(-2) = row.was;
      if (Holds(Tr(-2) == "were")) Tr(-2) = row.were;
      MakePastForm();
      MergeIntoPrevious();
      SetCodeR(0, "03");
      SetTagR(0, "pp");
      return kLeave;
    }
  }
  return kGoOn;
}

PARLENTO_BLOCK_TWICE
bool RulesFortyThreeToFiftyNineBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;

  // 43: "ei ole ollut" -- "be" after a negation: "has not", the negation's
  // slot emptied.
  Pos = WholeNegationPosition();
  if (GATED(slots.WordIs("be"), "43", Tr(0) == "be" && Pos > 0)) {
    if (Holds(PluralSubject > 0)) {
      Tr(0) = "have not";
    } else {
      Tr(0) = "has not";
    }
    T(Pos) = "";
    MidSet(ClassHistory, Pos, 2, "88");
    return AppendAndLeave("95");
  }
  // 44: "ei voi" -- a negated modal takes the "not": "can not".
  if (RULE("44", IsModal(Tr(0)) && Pos > 0)) {
    T(Pos) = "";
    Tr(0) = Tr(0) + " not";
    return AppendAndLeave("95");
  }
  // 45: a modal in a sentence without a negation.
  if (RULE("45", HistoryLacksNegation() && IsModal(Tr(0)))) return AppendAndLeave("95");
  if (Is(WordClass, 3)) {
    // 46, 47: "voi tulla" -- a base-form verb after a modal stays as it is.
    for (AfterModalRow& row : kAfterModal) {
      if (Holds(TI > row.back && WordClass == 3 && TokenUninflected() && DeferredWord == "") &&
          core::Fire(row.site, IsModal(Tr(-row.back)))) {
        return AppendAndLeave("03");
      }
    }
  }
  GATE(ClassIs(5) && CodesEnd("01"))
  if (Is(WordClass, 5) && Holds(CodesEndWith("01") && WordClass == 5)) {
    // 48: "talo kaatuva" -- a present participle after a noun is finished
    // with the tag "va"; another adjective absorbs the noun before it.
    if (GATED(slots.Misses(0) || PendingIs(""), "48", PendingWord == "" && G(0) == 0 && EndsInOneOf(LookedUpForm, " va v\xE4 ", 2))) {
      return FinishTagged("05", "va");
    } else if (GATED(slots.Misses(-2) || TextIs(PreviousPendingWord, ""), "48", PreviousPendingWord == "" && G(-2) == 0)) {
      SetCodeR(-2, "88");
      Tr(-1) = ", ";
    }
  }
  if (Is(WordClass, 3) && CodesEndWith("88").is_true()) {
    // 49: an inflected verb after an absorbed word is finished as it stands.
    if (GATED(ClassIs(3) && NumIs(Tense, 0) && NumIs(PluralFlag, 0) && TextIs(DeferredWord, "") && PendingIs(""), "49", WordClass == 3 && TypedSourceWord != LookedUpForm && HistoryLacksNegation() && DeferredWord == "" &&
                       PendingWord == "" && Tense == 0 && PluralFlag == 0)) {
      return AppendAndLeave("03");
    }
    // 50: a base-form verb after an absorbed word: "to go"; not after a word
    //     that opens a clause ("että en voi tulla").
    if (!AfterClauseWord() && !HeldNegatedVerb() && GATED(ClassIs(3) && NumIs(Tense, 0) && TextIs(DeferredWord, "") && PendingIs(""), "50", WordClass == 3 && TypedUninflected() && HistoryLacksNegation() && DeferredWord == "" &&
                       PendingWord == "" && Tense == 0)) {
      Tr(0) = "to " + Tr(0);
      return AppendAndLeave("03");
    }
  }
  // 51: "heidän talonsa" -- "them" before a noun becomes the mark "thier"
  // (made "their" when the sentence is finished); "amount" before a plural
  // noun takes "of".
  if (Below(WordClass, 3) && GATED(ClassBelow(3) && (slots.Misses(0) || PendingIs("")), "51", TI > 2 && WordClass < 3 && PendingWord == "" && G(0) == 0)) {
    if (Holds(Tr(-1) == " " && Tr(-2) == "them")) Tr(-2) = "thier";
    GATE(slots.Misses(-2) || NumAbove(PluralFlag, 0))
    if (Holds(EndsWith(Tr(-2), " amount") && PluralFlag > 0)) Tr(-2) = Tr(-2) + " of";
  }
  // 52: "Suomen tukea" -- "support" as a verb after a genitive is a name.
  GATE(slots.Misses(0) || (ClassIs(3) && CodesEnd("01") && slots.WordIs("support")))
  if (Holds(CodesEndWith("01") && Tr(0) == "support" && WordClass == 3) && RULE("52", G(-2) > 0)) WordClass = 2;
  if (Is(WordClass, 3) && CodesEndWith("95").is_true() && HistoryLacksNegation().is_true()) {
    // 53, 54: "is" + a participle: "has made", "has been made".
    if (PerfectAfterAuxiliary()) return kLeave;
  }
  if (Is(WordClass, 3)) {
    // 55: a perfect in a sentence with no auxiliary and no negation yet: the
    // copula before it becomes "has"/"have"/"had".
    GATE(ClassIs(3) && NumIs(Tense, 2))
    if (Holds(HistoryLacksNegation() && HistoryLacks("95") && TI > 2 && WordClass == 3 && Tense == 2) &&
        GATED(enfi::SourceSlotIs(-1, " "), "55", Sr(-1) == " ")) {
      if (Holds(BeginsWith(Tr(-2), "is "))) Tr(-2) = Replace(Tr(-2), "is ", "has ");
      if (Holds(BeginsWith(Tr(-2), "are "))) Tr(-2) = Replace(Tr(-2), "are ", "have ");
      if (Holds(EndsWith(Tr(-2), " was"))) Tr(-2) = Replace(Tr(-2), " was", " had");
      if (Holds(EndsWith(Tr(-2), " were"))) Tr(-2) = Replace(Tr(-2), " were", " had");
    }
    // 56: "Matti tulee." -- a typed base-form verb after a noun before
    // punctuation: "Matti comes.".
    if (GATED(slots.SourceMisses(1) || (NumIs(PluralSubject, 0) && ClassIs(3) && CodesEnd("01")), "56", HistoryLacksNegation() && CodesEndWith("01") && PluralSubject == 0 && WordClass == 3 &&
                       TypedUninflected() && Sr(1) != " ")) {
      PluralFlag = 1;
      MakeSForm();
      return AppendAndLeave("03");
    }
  }
  // 57: "5 talossa" -- a number before a prepositional phrase is a noun.
  GATE(ClassIs(81) && CodesEnd("05"))
  if (Is(WordClass, 81) && Holds(CodesEndWith("05") && WordClass == 81) && RULE("57", Val(Sr(-2)) > 0)) {
    SetCodeR(-2, "01");
  }
  // 58: a sentence opened by one absorbed word, then a perfect or a
  // participle: the opening counts as a prepositional noun.
  if (GATED(ClassIs(3) && NumAbove(Tense, 1) && TextIs(ClassHistory, "88") && TextIsNot(PreviousPendingWord, ""), "58", ClassHistory == "88" && WordClass == 3 && Tense > 1 && PreviousPendingWord != "")) {
    MidSet(TargetTags, 1, 2, "pr");
    ClassHistory = "01";
  }
  // 59: "Matin talo ja" -- genitive and noun before "ja"/"tai": finished.
  GATE(ClassBelow(3) && (slots.Misses(0) || (PendingIs("") && CodesEnd("01"))))
  if (Below(WordClass, 3) && Holds(CodesEndWith("01") && WordClass < 3 && PendingWord == "" && G(0) == 0) &&
      RULE("59", G(-2) > 0 && InList(Sr(2), " ja tai "))) {
    return CapitaliseAndFinish("01");
  }
  return kGoOn;
}
bool RulesFortyThreeToFiftyNine() { return PARLENTO_RUN_BLOCK(RulesFortyThreeToFiftyNineBody); }

}  // namespace

bool JoinsVerbFormsModals() {
  return RulesOneToFourteen() || RulesFifteenToTwentyNine() || RulesThirtyToFortyTwo() ||
         RulesFortyThreeToFiftyNine();
}

}  // namespace parlento::stage08
