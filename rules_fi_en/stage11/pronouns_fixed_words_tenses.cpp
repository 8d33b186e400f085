// Eleventh stage, third block: the subject's possessive and pronoun chosen
// from gender and plural words ("veli": "his", "naiset": "her", Finnish
// "he": "they"), single words and phrases put right ("haluaa", "hopes
// for", "from the second", "kertaa": "times"), "by" participles, the
// perfect restored after "be" and "have", a numeral phrase moved before
// the first noun, and absorbed words.
#include "rules_fi_en/stage11/stage11.h"

#include "engine/procedures.h"

#define PARLENTO_RULE_GROUP "fi-en.stage11.pronouns"

namespace parlento::stage11 {

namespace {

// 24, 25: a verb after "cats or dogs", "cats and dogs": a plural subject.
WordPairRow kCoordinatedSubjects[] = {
    {RULE_ROW("24"), " or ", nullptr},
    {RULE_ROW("25"), " and ", nullptr},
};
// 27, 28: "men" and "women" before the word choose the possessive.
WordPairRow kGenderPlurals[] = {
    {RULE_ROW("27"), " men", "his"},
    {RULE_ROW("28"), " women", "her"},
};

}  // namespace

PARLENTO_BLOCK_TWICE
bool PronounsFixedWordsTensesBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;

  // 1: "miehen tekemä ... taloon": "to the house" after a "by" phrase.
  GATE(ClassBelow(3) && CodesEnd("0103") && PendingIs("to"))
  GATE(ClassBelow(3) && PendingIs("to") && CodesEnd("0103"))
  if (Holds(CodesEndWith("0103") && WordClass < 3 && PendingWord == "to" &&
            EndsInOneOf(CasedSourceWord, " aan \xE4\xE4n een iin oon uun lle ", 3)) &&
      RULE("1", TagsFrom(-4, "g1pp") && Right(Tr(-2), 3) == " by")) {
    Tr(0) = "to the " + Tr(0);
    PendingWord = "";
  }
  // 2: "haluaa": "wants".
  if (GATED(slots.WordIs("want") && SourceIs("haluaa"), "2", Tr(0) == "want" && CasedSourceWord == "haluaa")) PluralFlag = 1;
  // 3: "a studio" is the title of a television programme.
  if (GATED(slots.WordIs("a studio"), "3", Tr(0) == "a studio")) Tr(0) = "R-arevor";
  // 4: "veli": the subject's possessive is "his".
  if (GATED(slots.WordIn({"man", "boy", "uncle", "father", "grandfather", "grandad", "brother"}), "4",
            InList(Tr(0), " man boy uncle father grandfather grandad brother "))) {
    SubjectPossessive = "his";
  }
  // 5: "their" corrected by a pending "his".
  if (GATED(SubjectPossessive.str() == "their", "5", SubjectPossessive == "their" && Right(PendingWord, 3) == "his")) SubjectPossessive = "his";
  // 6: "... by" as a verb: a participle.
  if (GATED(ClassIs(3) && NumIs(Tense, 0) && slots.WordEnds(" by"), "6", WordClass == 3 && Tense == 0 && Right(Tr(0), 3) == " by")) {
    return FinishTagged("03", "pp");
  }
  // 7: a word waiting for its place drops the waiting verb.
  if (GATED(DeferredWord.str() != "", "7", DeferredWord != "")) DeferredVerb = "";
  // 8: "ja", "tai": a conjunction.
  if (GATED(slots.WordIn({"and", "or"}), "8", InList(Tr(0), kAndOr))) return AppendAndLeave("88");
  // 9: "toisesta": "from the second", a numeral.
  if (GATED(ClassIs(9) && slots.WordIs("from the second"), "9", WordClass == 9 && Tr(0) == "from the second")) {
    WordClass = 5;
    AppendCode("05");
    SetTagR(0, "pr");
    PendingWord = "from";
    return kLeave;
  }
  // 10: "toivoo": "hopes for" is a verb, plural "hope for".
  if (GATED(slots.WordIs("hopes for"), "10", Tr(0) == "hopes for" && Right(Sr(0), 2) == "oo")) {
    WordClass = 3;
    PluralFlag = 1;
    Tr(0) = "hope for";
  }
  // 11: a pending "he" with a female subject: "she".
  if (GATED(PendingIs("he"), "11", PendingWord == "he" && SubjectPossessive == "her")) PendingWord = "she";
  // 12: "he" with a female subject: "she".
  if (GATED(slots.WordIs("he"), "12", Tr(0) == "he" && SubjectPossessive == "her")) Tr(0) = "she";
  // 13: Finnish "he": "they".
  if (GATED(CasedSourceWord.str().size() == 2, "13", LowerIs(CasedSourceWord, "he"))) Tr(0) = "they";
  // 14: an uninflected noun opening the sentence.
  if (GATED(NumIs(TI, 1) && ClassIs(1) && PendingIs(""), "14",
            TI == 1 && WordClass == 1 && PendingWord == "" && G(0) == 0 && LCaseIs(CasedSourceWord, LookedUpForm))) {
    return AppendAndLeave("01");
  }
  // 15: "waiting for," before a mark: "waiting".
  // (Not where the question asks for the thing: "Mit\xE4 etsit?".)
  if (GATED(slots.WordEnds(" for"), "15", Right(Tr(0), 4) == " for" && Sr(1) != " " && !AsksForTheThingHere())) {
    Tr(0) = Replace(Tr(0), " for", "");
  }
  // 16: "by going": a ready phrase.
  if (GATED(ClassIs(9) && slots.WordBegins("by ") && slots.WordEnds("ing"), "16",
            WordClass == 9 && Left(Tr(0), 3) == "by " && Right(Tr(0), 3) == "ing")) {
    WordClass = 8;
  }
  // 17: a verb after "... be" or "... have": the perfect.
  GATE(ClassIs(3) && NumIs(PluralFlag, 0) && PendingIs("") && NumIs(Tense, 0))
  GATE(ClassIs(3) && NumIs(PluralFlag, 0) && NumIs(Tense, 0) && PendingIs(""))
  if (Holds(TI > 2 && WordClass == 3 && PluralFlag == 0 && PendingWord == "" && Tense == 0) &&
      RULE("17", Right(Tr(-2), 3) == " be" || Right(Tr(-2), 5) == " have")) {
    Tense = 2;
  }
  // 18: "viidessä talossa" opening the sentence: the numeral phrase goes
  // before the first noun.
  GATE(ClassBelow(3) && ClassHistory.str() == "0105")
  GATE(ClassBelow(3) && TextIs(ClassHistory, "0105"))
  if (Holds(ClassHistory == "0105" && WordClass < 3) && RULE("18", Mid(TargetTags, 1, 4) == "prNu")) {
    PluralFlag = 1;
    ApplySourceCapitalisation();
    T(1) = Tr(-2) + Tr(-1) + Tr(0) + " " + T(1);
    TI = 1;
    ClassHistory = "88";
    MidSet(TargetTags, 1, "    ");
    return kLeave;
  }
  // 19: "the" before an adjective's word is dropped.
  GATE(ClassAbove(5) && CodesEnd("05"))
  GATE(ClassAbove(5) && CodesEnd("05"))
  if (Holds(CodesEndWith("05") && WordClass > 5) && RULE("19", Left(Tr(-2), 4) == "the ")) {
    Tr(-2) = Replace(Tr(-2), "the ", "");
  }
  // 20: "would" before a verb: "would go".
  if (GATED(ClassIs(3) && NumIs(Tense, 0) && PendingIs("would"), "20",
            WordClass == 3 && Tense == 0 && PendingWord == "would")) {
    Tr(0) = "would " + Tr(0);
    return AppendAndLeave("03");
  }
  // 21: a prepositional noun before a mark and a noun: absorbed.
  GATE(ClassBelow(3) && CodesEnd("01") && PendingIs(""))
  GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && TextIsNot(PreviousPendingWord, "") && CodesEnd("01")))
  if (Holds(CodesEndWith("01") && WordClass < 3 && PendingWord == "" && PreviousPendingWord != "" && G(0) == 0) &&
      RULE("21", Tr(-1) != " ")) {
    SetCodeR(-2, "88");
  }
  // 22: a name opening the sentence.
  if (GATED(NumIs(TI, 1) && ClassIs(2) && PendingIs(""), "22", TI == 1 && WordClass == 2 && PendingWord == "")) {
    if (Holds(G(0) > 0)) SetTag(1, "g1");
    ClassHistory = "01";
    return kLeave;
  }
  // 23: "as" before a prepositional noun: the noun loses its tag.
  GATE(TextIs(PreviousPendingWord, "as"))
  if (Holds(TI > 2 && PreviousPendingWord == "as") && RULE("23", tagR(-2) == "pr")) SetTagR(-2, "  ");
  GATE(ClassIs(3))
  GATE(ClassIs(3))
  if (Holds(TI > 2 && WordClass == 3)) {
    // 24, 25: a verb after "... or ..." or "... and ...": a plural subject.
    for (WordPairRow& r : kCoordinatedSubjects) {
      if (core::Fire(r.site, Contains(Tr(-2), r.word))) PluralSubject = 1;
    }
    // 26: "mutta tulee": a verb after "but".
    GATE(NumIs(Tense, 0) && PendingIs(""))
    if (Holds(Tense == 0 && PendingWord == "" && TypedSourceWord == LookedUpForm) && RULE("26", InList(Tr(-2), " but "))) {
      return AppendAndLeave("03");
    }
  }
  if (Holds(TI > 2)) {
    // 27, 28: "men" or "women" before the word.
    for (WordPairRow& r : kGenderPlurals) {
      if (core::Fire(r.site, EndsWith(Tr(-2), r.word))) SubjectPossessive = r.becomes;
    }
    // 29: "... they": "their".
    if (GATED(slots.WordEnds(" they"), "29", Right(Tr(0), 5) == " they")) SubjectPossessive = "their";
    // 30: "is kept" before an adjective: "is considered".
    GATE(ClassIs(5))
    if (GATED(slots.Misses(-2) || ClassIs(5), "30", WordClass == 5 && Tr(-2) == "is kept")) Tr(-2) = "is considered";
  }
  // 31: an adjective with the same preposition as the one before: one slot.
  if (GATED(ClassIs(5) && CodesEnd("05") && !PendingIs(""), "31",
            CodesEndWith("05") && WordClass == 5 && PendingWord != "" && PreviousPendingWord == PendingWord)) {
    JoinBack();
    return kLeave;
  }
  // 32: a noun after a mark, both with prepositions: the first absorbed.
  GATE(ClassBelow(3) && CodesEnd("01") && !PendingIs(""))
  GATE(ClassBelow(3) && TextIsNot(PreviousPendingWord, "") && !PendingIs("") && CodesEnd("01"))
  if (Holds(CodesEndWith("01") && PreviousPendingWord != "" && WordClass < 3 && PendingWord != "") &&
      RULE("32", Tr(-1) != " ")) {
    SetCodeR(-2, "88");
  }
  // 33: "kaksi kertaa": "times".
  if (GATED(slots.WordIs("time"), "33", Tr(0) == "time" && Sr(0) == "kertaa")) {
    Tr(0) = "times";
    WordClass = 2;
  }
  // 34: "its" with a female subject: "her".
  if (GATED(slots.WordBegins("its "), "34", Left(Tr(0), 4) == "its " && SubjectPossessive == "her")) {
    Tr(0) = Replace(Tr(0), "its ", "her ");
  }
  return kGoOn;
}
bool PronounsFixedWordsTenses() { return PARLENTO_RUN_BLOCK(PronounsFixedWordsTensesBody); }

}  // namespace parlento::stage11
