// Eighth stage, fourth block: the verb's form against its subject and
// neighbours (third-person -s, plural agreement, "to" infinitives, the
// simple past, "would", the perfect auxiliaries), noun phrases folded into
// one slot (a possessive with its noun, two nouns joined by "and", a number
// with the word after it, a noun with "between"), and word pairs whose
// first gloss is wrong in context.
#include "rules_fi_en/stage08/stage08.h"

#include "engine/procedures.h"

#define PARLENTO_RULE_GROUP "fi-en.stage08.agreement"

namespace parlento::stage08 {
namespace {

// 5, 6: "sekä ... että": "both" dropped, "että" read as "ja".
struct BothRow {
  core::RuleSite site;
  int ahead;  // how far ahead "että" stands
};
BothRow kBoth[] = {
    {RULE_ROW("5"), 4},
    {RULE_ROW("6"), 6},
};

// 24, 25: the copula before a past participle becomes the perfect
// auxiliary, two or four slots back.
struct CopulaSlotRow {
  core::RuleSite site;
  int back;
};
CopulaSlotRow kCopulaSlots[] = {
    {RULE_ROW("24"), 2},
    {RULE_ROW("25"), 4},
};

// 29, 30: "to be" after "former": "to be even more".
struct FormerRow {
  core::RuleSite site;
  const char* pending;
};
FormerRow kFormer[] = {
    {RULE_ROW("29"), "to be"},
    {RULE_ROW("30"), "to be more"},
};

// 42 to 44: a month or weekday with the Finnish word for end.
struct MonthEndRow {
  core::RuleSite site;
  const char* next;       // S(2)
  const char* after;      // S(4), or null
  const char* pending;    // the pending word set, or null
  const char* prefix;     // put in front of the slot, or null
  int skip;               // source tokens passed over
};
MonthEndRow kMonthEnds[] = {
    {RULE_ROW("42"), "lopulta", nullptr, "from", nullptr, 2},
    {RULE_ROW("43"), "lopulle saakka", nullptr, "until the end of", nullptr, 2},
    {RULE_ROW("44"), "lopulle", "saakka", nullptr, "until the end of ", 4},
};

// 54 to 57: word pairs read by their source word.
struct WordPairRow {
  core::RuleSite site;
  const char* target;
  const char* source;
  const char* becomes;  // the new slot, or null
  int word_class;       // the new class, or -1
};
WordPairRow kWordPairs[] = {
    {RULE_ROW("54"), "to years", "vuoteen", "for years", -1},
    {RULE_ROW("55"), "one", "yhden", nullptr, 5},
    {RULE_ROW("56"), "one", "yksi", nullptr, 5},
    {RULE_ROW("57"), "their", "niiden", nullptr, 98},
};

PARLENTO_BLOCK_TWICE
bool RulesOneToFifteenBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;

  if (Is(WordClass, 3)) {
    // 1: a verb in its dictionary form after a noun that had a waiting word
    // keeps its base form.
    if (GATED(ClassIs(3) && TextIsNot(PreviousPendingWord, "") && CodesEnd("01"), "1", CodesEndWith("01") && WordClass == 3 && TypedUninflected() && PreviousPendingWord != "")) {
      return AppendAndLeave("03");
    }
    // 2: a base-form verb before a comma: the -s form after a singular noun,
    // else "to" in front.
    if (GATED(slots.SourceMisses(0) || slots.SourceMisses(1) || (ClassIs(3) && NumIs(Tense, 0)), "2", WordClass == 3 && Tense == 0 && TokenUninflected() && Sr(1) == ", ")) {
      GATE(NumBelow(PreviousWordClass, 3) && NumIs(PluralSubject, 0))
      if (Holds(PreviousWordClass < 3 && PluralSubject == 0)) {
        PluralFlag = 1;
        MakeSForm();
        return AppendAndLeave("03");
      }
      Tr(0) = "to " + Tr(0);
      return AppendAndLeave("03");
    }
  }
  if (Below(WordClass, 3)) {
    // 3: "talooni" after "my" -- the preposition, the possessive and the
    // noun in one slot: "to my house".
    if (GATED(ClassBelow(3) && !PendingIs("") && CodesEnd("98"), "3", CodesEndWith("98") && WordClass < 3 && PendingWord != "")) {
      ApplySourceCapitalisation();
      // 3a: an object pronoun before a noun whose own owner is pending is
      //     no owner: "Kerro minulle koulustasi." -- "Tell me about your
      //     school" (was "Tell about your me school").
      const std::string& pending = PendingWord.bad() ? std::string() : PendingWord.str();
      const std::string owner = pending.substr(pending.rfind(' ') == std::string::npos ? 0 : pending.rfind(' ') + 1);
      if (RULE("3a", IsObjectPronoun(Tr(-2)) && InList(Text(owner), " my your his her our their "))) {
        Tr(-2) = Tr(-2) + " " + PendingWord + " " + Tr(0);
        TI = TI - 2;
        SetCodeR(0, "88");
        return kLeave;
      }
      // 3b: nor is one before a noun with a preposition of its own: the
      //     noun is a phrase apart ("\xC4iti soitti minulle aamulla." gives
      //     "called me in the morning", was "called on me morning").
      if (!RULE("3b", IsObjectPronoun(Tr(-2)))) {
        Tr(-2) = PendingWord + " " + Tr(-2) + Tr(-1) + Tr(0);
        TI = TI - 2;
        SetCodeR(0, "88");
        return kLeave;
      }
    }
    // 4: an attitude "to": "towards".
    GATE(ClassBelow(3) && PendingIs("to"))
    if (Holds(PendingWord == "to" && WordClass < 3 && TI > 2) &&
        RULE("4", LCaseIn(Tr(-2), " attitude attitudes "))) {
      PendingWord = "towards";
    }
  }
  // 5, 6: "sekä Matti että Liisa": "both" goes, "että" becomes "ja".
  for (BothRow& row : kBoth) {
    if (core::Fire(row.site, Tr(0) == "both" && Sr(row.ahead) == "ett\xE4")) {
      Sr(row.ahead) = "ja";
      TI = TI - 2;
      return kLeave;
    }
  }
  // 7: a plural noun after an absorbed word: its plural, finished.
  if (Is(WordClass, 1) &&
      GATED(slots.Misses(0) || (ClassIs(1) && NumAbove(PluralFlag, 0) && PendingIs("") && CodesEnd("88")), "7", CodesEndWith("88") && WordClass == 1 && PluralFlag > 0 && PendingWord == "" && G(0) == 0)) {
    MakeSForm();
    return AppendAndLeave("01");
  }
  // 8: a plural verb after "and": its -s form as the rule writes it.
  GATE(ClassIs(3) && NumIs(Tense, 0) && NumAbove(PluralFlag, 0) && PendingIs(""))
  if (Is(WordClass, 3) && Holds(TI > 2 && WordClass == 3 && PendingWord == "" && Tense == 0 && PluralFlag > 0)) {
    bool after_and = false;
    if (Holds(EndsWith(Tr(-2), " and"))) {
      after_and = true;
    } else if (Holds(Tr(-2) == "and")) {
      after_and = true;
    }
    if (after_and && RULE("8", true)) {
      MakeSForm();
      return AppendAndLeave("03");
    }
  }
  // 9: a prepositional phrase after punctuation: finished, absorbed.
  GATE(ClassIs(81))
  if (Is(WordClass, 81) && Holds(TI > 2 && WordClass == 81) && RULE("9", Sr(-1) != " ")) return AppendAndLeave("88");
  // 10: "Matin ja Liisan talo": the two genitives and the noun in the first
  // genitive's slot, which keeps its code.
  GATE(ClassBelow(3) && (slots.Misses(0) || CodesEnd("0188")))
  if (Below(WordClass, 3) && Holds(CodesEndWith("0188") && WordClass < 3 && G(0) > 0) &&
      RULE("10", InList(Tr(-2), " and or ") && G(-4) > 0)) {
    ApplySourceCapitalisation();
    Tr(-4) = Tr(-4) + " " + Tr(-2) + Tr(-1) + Tr(0);
    TI = TI - 4;
    DropCodes();
    return kLeave;
  }
  // 11: a capitalised source word gives the slot a capital (never the first
  // slot; a word beginning with a digit counts as capitalised).
  if (RULE("11", TI > 1 && BeginsWithCapital(Sr(0)))) CapitaliseSlotAt(TI, 1);
  // 12: "5 at kilo": "at 5 kilo" in the number's slot.
  GATE(slots.Misses(0) || (CodesEnd("05") && slots.WordBegins("at kilo")))
  if (Holds(CodesEndWith("05") && BeginsWith(Tr(0), "at kilo")) && RULE("12", tagR(-2) == "Nu")) {
    Tr(0) = Replace(Tr(0), "at ", "");
    Tr(-2) = "at " + Tr(-2) + Tr(-1) + Tr(0);
    TI = TI - 2;
    SetCodeR(0, "88");
    return kLeave;
  }
  // 13: "on" ... a participle: the sentence's first auxiliary takes the
  // perfect ("is" becomes "has") and is absorbed.
  Pos = InText(ClassHistory, "95");
  if (Is(WordClass, 3) && RULE("13", Pos > 0 && WordClass == 3 && Tense > 1)) {
    if (Holds(T(Pos) == "is")) T(Pos) = "has";
    if (Holds(InList(T(Pos), " am are "))) T(Pos) = "have";
    if (Holds(InList(T(Pos), " was were "))) T(Pos) = "had";
    MidSet(ClassHistory, Pos, 2, "88");
  }
  // 14: a possessive pronoun: finished with its code.
  if (RULE("14", PendingWord == "" && G(0) == 0 && IsPossessive(Tr(0)))) return AppendAndLeave("98");
  // 15: "5 lippua" glossed "flag": "5 tickets" in the number's slot.
  GATE(slots.Misses(0) || (CodesEnd("05") && slots.WordIs("flag")))
  if (Holds(CodesEndWith("05") && Tr(0) == "flag") && RULE("15", Val(Sr(-2)) > 0)) {
    Tr(-2) = Tr(-2) + " tickets";
    TI = TI - 2;
    SetCodeR(0, "01");
    G(0) = G(2);
    return kLeave;
  }
  return kGoOn;
}
bool RulesOneToFifteen() { return PARLENTO_RUN_BLOCK(RulesOneToFifteenBody); }

PARLENTO_BLOCK_TWICE
bool RulesSixteenToThirtyOneBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;

  // 16: a simple past: its past form, finished, tagged "pt".
  if (Is(WordClass, 3) && GATED(ClassIs(3) && NumIs(Tense, 1) && PendingIs(""), "16", WordClass == 3 && Tense == 1 && PendingWord == "" && HistoryLacksNegation())) {
    MakePastForm();
    return FinishTagged("03", "pt");
  }
  // 17: "to be ..." after a verb and a noun: finished, absorbed.
  if (Is(WordClass, 9) && GATED(ClassIs(9) && (slots.Misses(0) || (CodesEnd("0301") && slots.WordBegins("to be "))), "17", CodesEndWith("0301") && WordClass == 9 && BeginsWith(Tr(0), "to be "))) {
    return AppendAndLeave("88");
  }
  // 18: a genitive after an absorbed word: finished, tagged "g1".
  if (Below(WordClass, 3) && GATED(ClassBelow(3) && (slots.Misses(0) || CodesEnd("88")), "18", CodesEndWith("88") && WordClass < 3 && G(0) > 0)) {
    return CapitaliseFinishTagged("01", "g1");
  }
  // 19: "iso vanha": a second adjective joins an untagged first one.
  GATE(ClassIs(5) && (slots.Misses(0) || (PendingIs("") && CodesEnd("05"))))
  if (Is(WordClass, 5) && Holds(CodesEndWith("05") && WordClass == 5 && G(0) == 0 && PendingWord == "") &&
      RULE("19", tagR(-2) == "  ")) {
    JoinBack();
    return kLeave;
  }
  if (Is(WordClass, 3)) {
    // 20: a base-form verb after a plural subject stays without -s.
    if (GATED(slots.SourceMisses(0) || (NumIs(Tense, 0) && ClassIs(3) && NumAbove(PluralSubject, 0) && CodesEnd("01")), "20", CodesEndWith("01") && Tense == 0 && HistoryLacksNegation() && WordClass == 3 && TokenUninflected() &&
                       PluralSubject > 0)) {
      return AppendAndLeave("03");
    }
  }
  if (Below(WordClass, 3)) {
    // 21: "Matin lukemisesta" -- the verbal noun first, after its pending
    // word: "about reading Matti".
    GATE(ClassBelow(3) && !PendingIs("") && TextEnds(LookedUpForm, "minen") && CodesEnd("01"))
    if (Holds(CodesEndWith("01") && WordClass < 3 && PendingWord != "" && EndsWith(LookedUpForm, "minen")) &&
        RULE("21", tagR(-2) == "g1")) {
      Tr(-2) = PendingWord + " " + Tr(0) + JoiningBlank(Tr(-1)) + Tr(-2);
      TI = TI - 2;
      SetCodeR(0, "88");
      return kLeave;
    }
    // 22: a lower-case genitive after a verb, before a capitalised word:
    // finished, absorbed, tagged "g1".
    GATE(slots.Misses(0) || slots.SourceMisses(2) || (ClassBelow(3) && CodesEnd("03")))
    if (Holds(CodesEndWith("03") && WordClass < 3 && G(0) > 0 && BeginsWithCapital(Sr(2))) &&
        RULE("22", BeginsWithSmall(Sr(0)))) {
      return CapitaliseFinishTagged("88", "g1");
    }
  }
  if (Is(WordClass, 3)) {
    // 23: "be " in the present: "is " or "are " by the subject.
    if (GATED(slots.WordBegins("be ") && (slots.Misses(0) || (ClassIs(3) && NumIs(Tense, 0) && PendingIs(""))), "23", TI > 2 && WordClass == 3 && BeginsWith(Tr(0), "be ") && Tense == 0 && PendingWord == "")) {
      // 23a: after "I", "you", "we" or "they" the form of that person: "Me
      //      loukkaannumme." gives "We are injured.", not "We is injured.".
      const Text pronoun = LCase(Tr(-2));
      if (RULE("23a", InList(pronoun, " i you we they "))) {
        Tr(0) = Replace(Tr(0), "be ", pronoun == "i" ? "am " : "are ");
      }
      GATE(NumIs(PluralSubject, 0))
      if (Holds(PluralSubject == 0)) Tr(0) = Replace(Tr(0), "be ", "is ");
      GATE(NumAbove(PluralSubject, 0))
      if (Holds(PluralSubject > 0)) Tr(0) = Replace(Tr(0), "be ", "are ");
    }
    // 24, 25: "he is" + a participle: "he has".
    for (CopulaSlotRow& row : kCopulaSlots) {
      if (core::Fire(row.site, WordClass == 3 && Tense > 1 && TI > row.back)) {
        if (Holds(EndsWith(Tr(-row.back), " am"))) Tr(-row.back) = Replace(Tr(-row.back), " am", " have");
        if (Holds(EndsWith(Tr(-row.back), " is"))) Tr(-row.back) = Replace(Tr(-row.back), " is", " has");
        if (Holds(EndsWith(Tr(-row.back), " are"))) Tr(-row.back) = Replace(Tr(-row.back), " are", " have");
      }
    }
    // 26: a verb in a long vowel ("tulee", "saa"): plural.
    if (GATED(slots.SourceMisses(0) || ClassIs(3), "26", WordClass == 3 && EndsInOneOf(Sr(0), " ee ii oo uu ", 2))) PluralFlag = 1;
  }
  // 27: a capitalised word after "pr" and "va": the name is assembled.
  if (Holds(TI > 4 && Val(Tr(0)) == 0 && BeginsWithCapital(Sr(0))) && RULE("27", TagsFrom(-4, "prva"))) {
    AssembleProperNamePhrase();
  }
  if (Is(WordClass, 3)) {
    // 28: "mahdollisuus tehdä" -- a verb after "possibility": "to do".
    GATE(slots.SourceMisses(0) || (ClassIs(3) && NumIs(Tense, 0) && NumIs(PluralFlag, 0) && PendingIs("")))
    if (Holds(TI > 2 && WordClass == 3 && TokenUninflected() && Tense == 0 && PendingWord == "" && PluralFlag == 0) &&
        GATED(SourceMisses(-2) || enfi::SlotIs(-1, " "), "28", Tr(-1) == " " && InList(Sr(-2), " mahdollisuus mahdollisuutta "))) {
      Tr(0) = "to " + Tr(0);
      return AppendAndLeave("03");
    }
  }
  // 29, 30: "former" + "to be" X: "to be even more X" in its slot.
  for (FormerRow& row : kFormer) {
    if (Holds(TI > 2 && PendingWord == row.pending) && core::Fire(row.site, Tr(-2) == "former")) {
      Tr(-2) = "to be even more " + Tr(0);
      TI = TI - 2;
      return kLeave;
    }
  }
  // 31: "talossa" after "in the garden" -- a noun that wants the
  // preposition opening the slot before joins it without repeating it.
  if (Below(WordClass, 3) && GATED(!NumIs(PreviousWordClass, 3) && ClassBelow(3) && !PendingIs(""), "31", PreviousWordClass != 3 && TI > 2 && WordClass < 3 && PendingWord != "" &&
                                            InSharedList(preposition_list, PendingWord, PrepositionList))) {
    Pos = Len(PendingWord) + 1;
    if (Holds(Left(Tr(-2), Pos) == PendingWord + " ")) {
      ApplySourceCapitalisation();
      JoinBack();
      SetCodeR(0, "01");
      return kLeave;
    }
  }
  return kGoOn;
}
bool RulesSixteenToThirtyOne() { return PARLENTO_RUN_BLOCK(RulesSixteenToThirtyOneBody); }

PARLENTO_BLOCK_TWICE
bool RulesThirtyTwoToFortyNineBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // 32: "it is" gets two word slots: "it" (29) and "is" (95).
  if (GATED(slots.WordIs("it is"), "32", Tr(0) == "it is")) {
    AppendCode("2995");
    Tr(0) = "it";
    SplitOff("is");
    return kLeave;
  }
  // 33: "to go" + an absorbed word + a base-form verb: finished.
  GATE(slots.SourceMisses(0) || (ClassIs(3) && CodesEnd("0388")))
  if (Is(WordClass, 3) && Holds(CodesEndWith("0388") && WordClass == 3 && TokenUninflected()) &&
      RULE("33", BeginsWith(Tr(-4), "to "))) {
    return AppendAndLeave("03");
  }
  if (Below(WordClass, 3)) {
    // 34: "has ..." between two nouns is absorbed.
    if (GATED(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("0103")), "34", CodesEndWith("0103") && WordClass < 3 && G(0) == 0 && PendingWord == "")) {
      if (Holds(tagR(-4) == "  " && BeginsWith(Tr(-2), "has "))) SetCodeR(-2, "88");
      if (Holds(tagR(-4) == "  " && BeginsWith(Tr(-2), "have "))) SetCodeR(-2, "88");
    }
    if (CodesEndWith("0188").is_true()) {
      // 35: "Matin ja Liisan välillä" -- "between" moves behind the noun after it.
      GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("0188")))
      if (Holds(CodesEndWith("0188") && WordClass < 3 && G(0) == 0) &&
          GATED(Misses(-4) || enfi::SlotIs(-2, "between"), "35", Tr(-2) == "between" && Contains(Tr(-4), " and "))) {
        ApplySourceCapitalisation();
        Tr(-4) = Tr(0) + JoiningBlank(Tr(-1)) + Tr(-2) + JoiningBlank(Tr(-3)) + Tr(-4);
        TI = TI - 4;
        DropCodes(2);
        AppendCode("88");
        return kLeave;
      }
      // 36: two genitives joined by "and": one phrase, no code yet.
      GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("0188")))
      if (Holds(CodesEndWith("0188") && WordClass < 3 && G(0) > 0) &&
          GATED(Misses(-4) || enfi::SlotIs(-2, "and"), "36", tagR(-4) == "g1" && Tr(-2) == "and")) {
        Tr(-4) = Tr(-4) + " and " + Tr(0);
        TI = TI - 4;
        DropCodes(2);
        G(0) = 1;
      }
    }
    // 37: two untagged nouns joined by "and": one phrase, no code yet.
    GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("0188")))
    if (Holds(CodesEndWith("0188") && WordClass < 3 && G(0) == 0 && PendingWord == "") &&
        GATED(Misses(-4) || enfi::SlotIs(-2, "and"), "37", tagR(-4) == "  " && Tr(-2) == "and")) {
      Tr(-4) = Tr(-4) + " and " + Tr(0);
      TI = TI - 4;
      DropCodes(2);
    }
  }
  if (Is(WordClass, 3)) {
    // 38: "could be" + a base-form verb: its participle, "could be done".
    GATE(ClassIs(3))
    if (Holds(TI > 2 && WordClass == 3 && TypedUninflected()) && GATED(enfi::SlotIs(-2, "could be"), "38", Tr(-2) == "could be")) {
      Tense = 2;
      MakePastForm();
      return FinishTagged("03", "pp");
    }
    // 39: a verb that is to take the -ing form: finished.
    if (GATED(ClassIs(3) && NumAbove(IngFormFlag, 0) && PendingIs(""), "39", WordClass == 3 && IngFormFlag > 0 && PendingWord == "" && HistoryLacksNegation())) {
      MakeIngForm();
      return AppendAndLeave("03");
    }
  }
  // 40: "they" after a verb: "them".
  if (GATED(slots.Misses(0) || (CodesEnd("03") && slots.WordIs("they")), "40", CodesEndWith("03") && Tr(0) == "they")) Tr(0) = "them";
  // 41: a noun with a waiting function word loses its genitive mark.
  if (Below(WordClass, 3) && GATED(ClassBelow(3) && (slots.Misses(0) || !PendingIs("")), "41", WordClass < 3 && PendingWord != "" && G(0) > 0)) G(0) = 0;
  // 42 to 44: "toukokuun lopulle saakka": "until the end of May".
  if (Holds(InSharedList(calendar_words_list, Tr(0), CalendarWords))) {
    for (MonthEndRow& row : kMonthEnds) {
      Tri test = Sr(2) == row.next;
      if (row.after) test = test && Sr(4) == row.after;
      if (core::Fire(row.site, test)) {
        if (row.pending) PendingWord = row.pending;
        if (row.prefix) Tr(0) = row.prefix + Tr(0);
        SI = SI + row.skip;
        if (row.prefix) WordClass = 8;
      }
    }
  }
  // 45: "tekemä" glossed "... by" before a noun: an adjective, "by" dropped.
  GATE(ClassBelow(3) && CodesEnd("03"))
  if (Below(WordClass, 3) && Holds(CodesEndWith("03") && WordClass < 3) &&
      RULE("45", EndsWith(Tr(-2), " by") && EndsInOneOf(Sr(-2), " ma m\xE4 ", 2))) {
    Tr(-2) = Replace(Tr(-2), " by", "");
    SetCodeR(-2, "05");
  }
  if (Is(WordClass, 3)) {
    // 46: a second verb after a verb: "to go"; not after a comma, where the
    //     verb opens its own clause ("Kun olet syönyt, pese astiat.").
    if (!CommaBefore() && GATED(ClassIs(3) && NumIs(Tense, 0) && NumIs(PluralFlag, 0) && PendingIs("") && CodesEnd("03"), "46", CodesEndWith("03") && WordClass == 3 && PendingWord == "" && Tense == 0 && PluralFlag == 0)) {
      Tr(0) = "to " + Tr(0);
      return AppendAndLeave("03");
    }
  }
  // 47: "to go" + "kouluun": "to go" "to school".
  GATE(ClassBelow(3) && NumIs(Tense, 0) && PendingIs("to") && CodesEnd("03"))
  if (Below(WordClass, 3) && Holds(CodesEndWith("03") && WordClass < 3 && PendingWord == "to" && Tense == 0) &&
      RULE("47", BeginsWith(Tr(-2), "to "))) {
    ApplySourceCapitalisation();
    Tr(0) = "to " + Tr(0);
    return FinishTagged("01", "pr");
  }
  // 48: "2000 vuoden": "2000 year" in the number's slot.
  GATE(slots.Misses(0) || slots.WordIs("year"))
  if (Holds(Tr(0) == "year" && SI > 2 && G(0) > 0) && RULE("48", Val(Sr(-2)) > 0)) {
    Tr(-2) = Tr(-2) + " year";
    SetCodeR(-2, "01");
    TI = TI - 2;
    return kLeave;
  }
  // 49: "Seuraa" opening the sentence, glossed "company": the verb "follow".
  GATE(ClassBelow(3))
  if (Below(WordClass, 3) && Holds(TI == 3 && WordClass < 3) &&
      RULE("49", LowerIs(Sr(-2), "seuraa") && LowerIs(Tr(-2), "company"))) {
    Tr(-2) = "follow";
    SetCodeR(-2, "03");
  }
  return kGoOn;
}
bool RulesThirtyTwoToFortyNine() { return PARLENTO_RUN_BLOCK(RulesThirtyTwoToFortyNineBody); }

PARLENTO_BLOCK_TWICE
bool RulesFiftyToSixtyFiveBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;

  // 50: a plain verb in a long vowel after an absorbed word: plural.
  if (Is(WordClass, 3) && GATED(slots.SourceMisses(0) || (ClassIs(3) && NumIs(PluralFlag, 0) && NumIs(Tense, 0) && PendingIs("") && CodesEnd("88")), "50", CodesEndWith("88") && WordClass == 3 && PluralFlag == 0 && Tense == 0 &&
                                         PendingWord == "" &&
                                         EndsInOneOf(Sr(0), " aa ee ii oo uu \xE4\xE4 \xF6\xF6 ", 2))) {
    PluralFlag = 1;
  }
  if (Below(WordClass, 3)) {
    // 51: "Matti Virtanen": capitalised words make one name.
    GATE(slots.Misses(0) || slots.SourceMisses(0) || slots.SourceMisses(1) || (ClassBelow(3) && PendingIs("")))
    if (Holds(WordClass < 3 && Sr(1) == " " && PendingWord == "" && G(0) == 0 && BeginsWithCapital(Sr(0))) &&
        RULE("51", BeginsWithCapital(Sr(2)))) {
      AssembleProperNamePhrase();
    }
    // 52: "hänen Matin talonsa" -- the waiting possessive goes in front of
    // the genitive and its noun: "his Matti house".
    if (Holds(CodesEndWith("01") && WordClass < 3 && PendingWord != "" && IsPossessive(PendingWord)) &&
        RULE("52", tagR(-2) == "g1")) {
      ApplySourceCapitalisation();
      Tr(-2) = PendingWord + " " + Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0);
      TI = TI - 2;
      SetCodeR(0, "88");
      G(0) = 0;
      return kLeave;
    }
  }
  // 53: from here on a name counts as a noun.
  if (GATED(ClassIs(2), "53", WordClass == 2)) WordClass = 1;
  // 54 to 57: word pairs read by their source word.
  for (WordPairRow& row : kWordPairs) {
    if (core::FireGated(row.site, slots.SourceMisses(0) || slots.WordIs(row.target), [&]() -> Tri { return Tr(0) == row.target && Sr(0) == row.source; })) {
      if (row.becomes) Tr(0) = row.becomes;
      if (row.word_class >= 0) WordClass = row.word_class;
    }
  }
  // 58: "group of" before a verb and an adjective: the noun "group".
  GATE(ClassAbove(2) && CodesEnd("010305"))
  if (Above(WordClass, 2) && Holds(CodesEndWith("010305") && WordClass > 2) && GATED(enfi::SlotIs(-2, "group of"), "58", Tr(-2) == "group of")) {
    SetCodeR(-2, "01");
    Tr(-2) = "group";
  }
  // 59: "would" pending before a verb: "would go", finished. Else, under the
  // possessive "her", " him" or " them" at the end of the slot: " her".
  if (Is(WordClass, 3) && GATED(ClassIs(3) && PendingIs("would"), "59", WordClass == 3 && PendingWord == "would" && HistoryLacksNegation())) {
    Tr(0) = "would " + Tr(0);
    return AppendAndLeave("03");
  } else if (GATED(TextIs(SubjectPossessive, "her"), "59", SubjectPossessive == "her")) {
    GATE(slots.Misses(0) || slots.WordEnds(" him"))
    if (Holds(EndsWith(Tr(0), " him"))) Tr(0) = Replace(Tr(0), " him", " her");
    GATE(slots.Misses(0) || slots.WordEnds(" them"))
    if (Holds(EndsWith(Tr(0), " them"))) Tr(0) = Replace(Tr(0), " them", " her");
  }
  // 60: "was" after a plural subject: "were".
  if (GATED(slots.Misses(0) || (NumAbove(PluralSubject, 0) && CodesEnd("01") && slots.WordIs("was")), "60", CodesEndWith("01") && PluralSubject > 0 && Tr(0) == "was")) Tr(0) = "were";
  // 61: "until" after punctuation: finished as a prepositional phrase.
  GATE(slots.Misses(0) || slots.WordIs("until"))
  if (Holds(TI > 2 && Tr(0) == "until") && RULE("61", Tr(-1) != " ")) return AppendAndLeave("81");
  if (Below(WordClass, 3)) {
    // 62: "to" pending after "to have ...": "to the house".
    GATE(ClassBelow(3) && PendingIs("to"))
    if (Holds(PendingWord == "to" && WordClass < 3 && TI > 2) && RULE("62", BeginsWith(Tr(-2), "to have "))) {
      ApplySourceCapitalisation();
      Tr(0) = "to the " + Tr(0);
      return FinishTagged("01", "pr");
    }
  }
  // 63: a trailing " of" before a plain verb goes ("a lot of" + "tulee":
  // "a lot"). Only the " of" at the end goes; the rule as first written
  // took every " of" of the slot.
  GATE(ClassIs(3) && NumIs(Tense, 0))
  if (Is(WordClass, 3) && Holds(TI > 2 && WordClass == 3 && Tense == 0) && RULE("63", EndsWith(Tr(-2), " of"))) {
    Tr(-2) = Left(Tr(-2), Len(Tr(-2)) - 3);
  }
  if (Below(WordClass, 3)) {
    // 64: "almost the whole" before a genitive is a genitive too.
    GATE(slots.Misses(0) || ClassBelow(3))
    if (Holds(TI > 2 && WordClass < 3 && G(0) > 0) && GATED(enfi::SlotIs(-2, "almost the whole"), "64", Tr(-2) == "almost the whole")) G(-2) = 1;
    // 65: "puolalainen" glossed "pole" before a noun: "polish".
    GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("")))
    if (Holds(TI > 2 && WordClass < 3 && G(0) == 0 && PendingWord == "") &&
        RULE("65", LowerIs(Tr(-2), "pole") && LowerIs(Sr(-2), "puolalainen"))) {
      Tr(-2) = "polish";
    }
  }
  return kGoOn;
}
bool RulesFiftyToSixtyFive() { return PARLENTO_RUN_BLOCK(RulesFiftyToSixtyFiveBody); }

}  // namespace

bool VerbAgreementPhraseMerges() {
  return RulesOneToFifteen() || RulesSixteenToThirtyOne() || RulesThirtyTwoToFortyNine() || RulesFiftyToSixtyFive();
}

}  // namespace parlento::stage08
