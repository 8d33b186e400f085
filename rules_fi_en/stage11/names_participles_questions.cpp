// Eleventh stage, eighth block: possessives before a genitive phrase,
// "as" + adjective, "has been" and "are" agreement, "by" participles and
// participle clauses, -miseksi purposes ("for building"), capitalised
// genitives joined to the name before them ("Matti Virtasen"), words that
// waited for their place, number words, do/does questions ("Tuletko?":
// "do you come"), the subject's possessive from "man" and "woman", and a
// few single words ("eli": "in other words").
#include "rules_fi_en/stage11/stage11.h"

#include "engine/procedures.h"

#define PARLENTO_RULE_GROUP "fi-en.stage11.names"

namespace parlento::stage11 {

namespace {

// The given name written like the relative adverb "jonne".
constexpr const char* kNameLikeRelativeAdverb = "Jonne";

// 4: a bare participle after "is" or "are": "has been", "have been".
WordPairRow kBeenAfter[] = {
    {RULE_ROW("4"), "is", "has been"},
    {RULE_ROW("4"), "are", "have been"},
};
// 20: "male ...", "woman ...": the subject's possessive.
WordPairRow kGenderWords[] = {
    {RULE_ROW("20"), "male ", "his"},
    {RULE_ROW("20"), "man ", "his"},
    {RULE_ROW("20"), "female ", "her"},
    {RULE_ROW("20"), "woman ", "her"},
};

// 8, 9: a -miseksi purpose after a genitive.
bool PurposeAfterGenitive() { return Holds(CodesEndWith("01") && Right(Tr(0), 3) == "ing" && Right(Sr(0), 7) == "miseksi"); }

}  // namespace

PARLENTO_BLOCK_TWICE
bool NamesParticiplesQuestionsBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;

  // 1: "hänen isänsä talo": "his father house" in one slot.
  GATE(CodesEnd("01") && !PendingIs(""))
  GATE(!PendingIs("") && CodesEnd("01"))
  if (Holds(CodesEndWith("01") && PendingWord != "" && InList(PendingWord, kPossessives)) && RULE("1", tagR(-2) == "g1")) {
    ApplySourceCapitalisation();
    Tr(-2) = PendingWord + " " + Tr(-2) + Tr(-1) + Tr(0);
    TI = TI - 2;
    // The joined phrase is no longer a bare genitive: its own tag goes (the
    // list blanked the tag of the slot before it, a word it never touched).
    SetTagR(0, "  ");
    return kLeave;
  }
  // 2: "yhtä iso": "as big".
  if (GATED(ClassIs(5) && PendingIs("as"), "2", PendingWord == "as" && WordClass == 5)) {
    Tr(0) = "as " + Tr(0);
    return AppendAndLeave("05");
  }
  // 3: a prepositional noun before a genitive: absorbed.
  if (GATED(CodesEnd("01") && PreviousPendingWord.str() != "", "3",
            CodesEndWith("01") && PreviousPendingWord != "" && G(0) > 0)) {
    SetCodeR(-2, "88");
  }
  // 4: "is" or "are" before a bare participle: "has been", "have been".
  GATE(ClassIs(3) && CodesEnd("95") && NumIs(Tense, 3))
  GATE(slots.Misses(0) || (ClassIs(3) && NumIs(Tense, 3) && CodesEnd("95")))
  if (Holds(CodesEndWith("95") && !Contains(Tr(0), " ") && WordClass == 3 && Tense == 3)) {
    for (WordPairRow& r : kBeenAfter) {
      if (core::Fire(r.site, Tr(-2) == r.word)) Tr(-2) = r.becomes;
    }
  }
  // 5: "is" after a plural subject: "are".
  if (GATED(CodesEnd("01") && slots.WordIs("is"), "5", CodesEndWith("01") && Tr(0) == "is" && PluralSubject > 0)) Tr(0) = "are";
  // 6: "... by" after a noun, typed in -n: a participle.
  if (GATED(ClassIs(3) && CodesEnd("01") && slots.WordEnds(" by"), "6",
            CodesEndWith("01") && Right(Tr(0), 3) == " by" && Right(TypedSourceWord, 1) == "n" && WordClass == 3)) {
    return FinishTagged("03", "pp");
  }
  // 7: a genitive, a "by" participle and a genitive noun: a clause.
  GATE(ClassBelow(3) && CodesEnd("0103"))
  GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("0103")))
  if (Holds(CodesEndWith("0103") && WordClass < 3 && G(0) > 0) && RULE("7", G(-4) > 0 && Right(Tr(-2), 3) == " by")) {
    BuildParticipleClause(WordDoneFlag);
    GATE(NumAbove(WordDoneFlag, 0))
    if (Holds(WordDoneFlag > 0)) return kLeave;
  }
  GATE(CodesEnd("01") && slots.WordEnds("ing")) {
    // 8: "talon rakentamiseksi": "for building".
    GATE(slots.Misses(0) || slots.WordBegins("to be "))
    if (Holds(Left(Tr(0), 6) == "to be ") && PurposeAfterGenitive() && RULE("8", G(-2) > 0)) {
      Tr(0) = Replace(Tr(0), "to be ", "for ");
      WordClass = 81;
    }
    // 9: the same with a pending "for".
    GATE(PendingIs("for"))
    if (Holds(PendingWord == "for") && PurposeAfterGenitive() && RULE("9", G(-2) > 0)) {
      Tr(0) = "for " + Tr(0);
      PendingWord = "";
      WordClass = 81;
    }
  }
  // 10: "from the beginning" after a noun: "from the beginning of".
  if (GATED(CodesEnd("01") && slots.WordIs("from the beginning"), "10", CodesEndWith("01") && Tr(0) == "from the beginning")) {
    Tr(0) = Tr(0) + " of";
    WordClass = 81;
  }
  // 11: "Matti Virtasen": the capitalised genitive after a name copied
  // through joins it.
  GATE(ClassBelow(3) && CodesEnd("01"))
  GATE(slots.Misses(0) || slots.SourceMisses(0) || (ClassBelow(3) && CodesEnd("01")))
  if (Holds(CodesEndWith("01") && BeginsWithCapital(Sr(0)) && WordClass < 3 && G(0) == 1) &&
      RULE("11", LCase(Sr(-2)) == LCase(LastCheckedTargetWord))) {
    ApplySourceCapitalisation();
    JoinBack();
    G(0) = 1;
    SetTagR(0, "g1");
    return kLeave;
  }
  // 12: the target word is remembered for the next word.
  STEP("12");
  LastCheckedTargetWord = Tr(0);
  GATE(ClassBelow(3) && CodesEnd("01")) {
    // 13: two capitalised genitives: one slot.
    GATE(slots.Misses(0) || slots.SourceMisses(0) || (ClassBelow(3) && CodesEnd("01")))
    if (Holds(CodesEndWith("01") && BeginsWithCapital(Sr(0)) && WordClass < 3 && G(0) == 1) &&
        RULE("13", BeginsWithCapital(Sr(-2)) && G(-2) > 0)) {
      ApplySourceCapitalisation();
      JoinBack();
      return kLeave;
    }
    // 14: the same with a preposition: "in Matti Virtanen ...".
    GATE(slots.SourceMisses(0) || (ClassBelow(3) && !PendingIs("") && CodesEnd("01")))
    if (Holds(CodesEndWith("01") && BeginsWithCapital(Sr(0)) && PendingWord != "" && WordClass < 3) &&
        RULE("14", BeginsWithCapital(Sr(-2)) && G(-2) > 0)) {
      ApplySourceCapitalisation();
      Tr(-2) = PendingWord + " " + Tr(-2) + Tr(-1) + Tr(0);
      TI = TI - 2;
      SetTagR(0, "pr");
      return kLeave;
    }
  }
  // 15: the word that waited follows a pronoun: "does he come".
  if (GATED(ClassAbove(5) && DeferredWord.str() != "", "15", DeferredWord != "" && TI > 2 && WordClass > 5)) {
    GATE(slots.Misses(-2) || slots.Misses(0) || (slots.WordHolds(" ") || slots.WordIn({"he", "she", "it"})))
    if (Holds(Tr(-2) == "do" && InList(Tr(0), " he she it "))) Tr(-2) = "does";
    Tr(0) = Tr(0) + " " + DeferredWord;
    DeferredWord = "";
    return AppendAndLeave("88");
  }
  // 16: a noun after "is ...ing": its article.
  GATE(ClassBelow(3) && PendingIs("") && NumIs(SavedWordClass, 1) && NumIs(PreviousWordClass, 3))
  GATE(slots.Misses(0) || (NumIs(SavedWordClass, 1) && NumIs(PreviousWordClass, 3) && ClassBelow(3) && NumIs(PluralFlag, 0) && PendingIs("")))
  if (Holds(PendingWord == "" && SavedWordClass == 1 && PreviousWordClass == 3 && TI > 2 && WordClass < 3 &&
            PluralFlag == 0 && G(0) == 0) &&
      RULE("16", Left(Tr(-2), 3) == "is " && Right(Tr(-2), 3) == "ing" && BeginsWithSmall(Sr(0)))) {
    Text article;
    ChooseArticleForSlot(TI, article);
    Tr(0) = article + " " + Tr(0);
    return AppendAndLeave("01");
  }
  // 17: "in order to" before the word.
  if (GATED(PendingIs("in order to"), "17", PendingWord == "in order to")) {
    Tr(0) = "in order to " + Tr(0);
    return AppendAndLeave("88");
  }
  // 18: an adjective or number after a noun: a number word is tagged.
  if (GATED(ClassIs(5) && CodesEnd("01") && PendingIs(""), "18",
            CodesEndWith("01") && PendingWord == "" && WordClass == 5 && G(0) == 0)) {
    if (Holds(InSharedList(number_words_list, LCase(Tr(0)), NumberWords))) SetTagR(0, "Nu");
    return AppendAndLeave("05");
  }
  // 19: "Tuletko?": "do you come".
  GATE(ClassIs(3) && NumIs(Tense, 0) && !PendingIs(""))
  if (RULE("19", PendingWord != "" && S(SourceTokenCount) == "?" && WordClass == 3 && Tense == 0)) {
    Num position;
    position = InStr(kQuestionWords, " " + LCase(T(1)) + " ");
    if (Holds(LCaseIn(PendingWord, " i you we they ") && position == 0)) PendingWord = "do " + PendingWord;
    if (Holds(LCaseIn(PendingWord, " he she it ") && position == 0)) PendingWord = "does " + PendingWord;
    if (Holds(Contains(PendingWord, " "))) {
      Tr(0) = PendingWord + " " + Tr(0);
      return AppendAndLeave("03");
    }
  }
  // 20: "male", "man", "female", "woman" opening the slot.
  for (WordPairRow& r : kGenderWords) {
    if (core::FireGated(r.site, slots.WordBegins(r.word), [&] { return BeginsWith(Tr(0), r.word); })) {
      SubjectPossessive = r.becomes;
    }
  }
  // 21: "Jonne" read as "which": the name.
  if (GATED(slots.WordIs("which"), "21", Tr(0) == "which" && Sr(0) == kNameLikeRelativeAdverb)) {
    Tr(0) = Sr(0);
    WordClass = 2;
  }
  // 22: "omien": "own", a genitive.
  if (GATED(slots.WordIs("own"), "22", Tr(0) == "own" && Sr(0) == "omien")) {
    WordClass = 5;
    SetTagR(0, "g1");
    return AppendAndLeave("05");
  }
  // 23: "flow" after a noun is a verb.
  if (GATED(CodesEnd("01") && slots.WordIs("flow"), "23", CodesEndWith("01") && Tr(0) == "flow")) WordClass = 3;
  // 24: a word copied through untranslated drops its pending word.
  if (GATED(!PendingIs(""), "24", PendingWord != "" && Tr(0) == LCase(Sr(0)))) PendingWord = "";
  // 25: "Olisiko ...?": "would" waits for "be".
  if (GATED(NumIs(TI, 1) && slots.WordIs("would"), "25", Tr(0) == "would" && S(SourceTokenCount) == "?" && TI == 1)) {
    DeferredWord = "be";
  }
  // 26: "se isompi": "the bigger".
  GATE(ClassIs(5))
  GATE(slots.SourceMisses(0) || ClassIs(5))
  if (Holds(Right(Sr(0), 3) == "mpi" && TI > 2 && WordClass == 5) && GATED(enfi::SlotIs(-2, "it"), "26", Tr(-2) == "it")) Tr(-2) = "the";
  // 27: "to have" after an auxiliary is dropped: an adjective.
  if (GATED(CodesEnd("95") && slots.WordBegins("to have "), "27", CodesEndWith("95") && Left(Tr(0), 8) == "to have ")) {
    Tr(0) = Replace(Tr(0), "to have ", "");
    WordClass = 5;
  }
  // 28: a name copied through while a word waits: the proper-name phrase.
  if (GATED(ClassBelow(3) && DeferredWord.str() != "", "28",
            DeferredWord != "" && LCase(Tr(0)) == LCase(Sr(0)) && BeginsWithCapital(Sr(2)) && WordClass < 3)) {
    AssembleProperNamePhrase();
  }
  // 29: an auxiliary in a question goes in front of the noun before it.
  if (GATED(ClassIs(95) && CodesEnd("01"), "29", CodesEndWith("01") && S(SourceTokenCount) == "?" && WordClass == 95)) {
    Tr(-2) = Tr(0) + JoiningBlank(Tr(-1)) + Tr(-2);
    TI = TI - 2;
    return kLeave;
  }
  GATE(CodesEnd("01")) {
    // 30: "sen talon": the genitive after "sen" joins it.
    GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("01")))
    if (Holds(CodesEndWith("01") && WordClass < 3 && G(0) > 0) && RULE("30", G(-2) > 0 && Right(Sr(-2), 3) == "sen")) {
      ApplySourceCapitalisation();
      JoinBack();
      return kLeave;
    }
    // 31: "eli" after a genitive: "in other words".
    GATE(slots.Misses(0) || (CodesEnd("01") && slots.WordIs("eli")))
    if (Holds(CodesEndWith("01") && Tr(0) == "eli") && RULE("31", G(-2) > 0)) {
      Tr(0) = "in other words";
      WordClass = 8;
    }
  }
  return kGoOn;
}
bool NamesParticiplesQuestions() { return PARLENTO_RUN_BLOCK(NamesParticiplesQuestionsBody); }

}  // namespace parlento::stage11
