// Thirteenth stage, tenth block: a postposition phrase in front of its
// genitive, "vuoden 1990": "year 1990", "does the" in a question that opens
// with a question word ("Mitä poika syö?": "What does the boy eat?"),
// subject pronouns finished, "be", "has" and "have" agreeing, a few word
// choices, the subject's gender and number ("nainen": "her"), and number
// words that make the next noun plural.
#include "rules_fi_en/stage13/stage13.h"

#define PARLENTO_RULE_GROUP "fi-en.stage13.questions"

namespace parlento::stage13 {
namespace {

// 1 to 12: postpositions, years, questions, pronouns, agreement, words.
PARLENTO_BLOCK_TWICE
bool QuestionsPronounsBody() {
  const SlotBounds slots;
  // 1: "talon takana": "behind the house".
  if (GATED(ClassIs(81) && CodesEnd("01"), "1", CodesEndWith("01") && WordClass == 81)) {
    if (Holds(G(-2) > 0)) {
      Tr(-2) = Tr(0) + JoiningBlank(Tr(-1)) + Tr(-2);
      TI = TI - 2;
      SetCodeR(0, "88");
      CommaAfterWord();
      G(0) = 0;
      SetTagR(0, "  ");
      return kLeave;
    }
  }
  // 2: "vuoden 1990": "year 1990".
  if (GATED(slots.Misses(0) || (PendingIs("") && CodesEnd("01")), "2",
            Val(Tr(0)) > 0 && CodesEndWith("01") && PendingWord == "")) {
    if (Holds(Tr(-2) == "year" && G(-2) > 0)) {
      JoinBack();
      return kLeave;
    }
  }
  // 3: a genitive adjective before a capitalised noun: absorbed.
  if (GATED(slots.SourceMisses(1) || slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("05")), "3",
            CodesEndWith("05") && WordClass < 3 && PendingWord == "" && G(0) == 0 && Sr(1) == " " &&
                BeginsWithCapital(Sr(0)))) {
    if (Holds(G(-2) > 0)) {
      SetCodeR(-2, "88");
      SetTagR(-2, "  ");
      G(-2) = 0;
    }
  }
  // 4: an adjective and a noun with a word held back: one slot.
  if (GATED(ClassBelow(3) && CodesEnd("05") && !DeferredWord.str().empty(), "4",
            CodesEndWith("05") && WordClass < 3 && DeferredWord != "")) {
    JoinBack();
    DropLastCode();
  }
  // 5: "Mitä poika syö?": "What does the boy eat?".
  if (GATED(ClassIs(3) && PendingIs("") && ClassHistory.str() == "8801", "5",
            H == "8801" && WordClass == 3 && PendingWord == "" && S(SourceTokenCount) == "?")) {
    if (Holds(LowerIn(T(1), " how what where when why "))) {
      if (Holds(PluralSubject == 0)) {
        Tr(-2) = "does the " + Tr(-2);
      } else {
        Tr(-2) = "do the " + Tr(-2);
      }
      SetCodeR(-2, "88");
    }
  }
  // 6: a subject pronoun.
  if (GATED(ClassIs(29), "6", WordClass == 29)) return Finish("29");
  // 7: "olivat" after a numeral: "were".
  if (GATED(slots.WordBegins("be ") && (slots.Misses(0) || (ClassIs(3) && NumIs(Tense, 1) && PendingIs(""))), "7",
            TI > 2 && WordClass == 3 && Tense == 1 && PendingWord == "" && BeginsWith(Tr(0), "be "))) {
    if (Holds(tagR(-2) == "Nu")) {
      Tr(0) = Replace(Tr(0), "be ", "were ");
      Tense = 0;
    }
  }
  // 8: "on tehnyt": the sentence's first "is" before a perfect is "has".
  GATE(ClassIs(3) && NumIs(Tense, 2) && PendingIs("")) {
    Num p;
    p = InText(ClassHistory, "95");
    if (GATED(ClassIs(3) && NumIs(Tense, 2) && PendingIs(""), "8", p > 0 && WordClass == 3 && Tense == 2 && PendingWord == "")) {
      if (Holds(T(p) == "is")) T(p) = "has";
      if (Holds(T(p) == "are")) T(p) = "have";
    }
  }
  // 9: "koske": "affect".
  if (GATED(slots.WordIs("touch"), "9", Tr(0) == "touch" && Sr(0) == "koske")) {
    Tr(0) = "affect";
    WordClass = 3;
  }
  // 10: "vastaa" for a singular subject: "answer".
  if (GATED(slots.Misses(0) || (slots.WordIs("be responsible for") && NumIs(PluralSubject, 0)), "10",
            CodesEndWith("01") && Tr(0) == "be responsible for" && PluralSubject == 0)) {
    Tr(0) = "answer";
    WordClass = 3;
  }
  // 11 and 12: a phrase with "does" in it, or ending "does not": complete.
  if (GATED(slots.WordHolds(" does ") && (slots.Misses(0) || ClassIs(8)), "11", WordClass == 8 && Contains(Tr(0), " does "))) {
    return Finish("88");
  }
  if (GATED(slots.WordEnds("does not") && (slots.Misses(0) || ClassIs(8)), "12", WordClass == 8 && Right(Tr(0), 8) == "does not")) {
    return Finish("88");
  }
  return kGoOn;
}
bool QuestionsPronouns() { return PARLENTO_RUN_BLOCK(QuestionsPronounsBody); }

// 13 to 23: gender and number, number words, genitive flags.
PARLENTO_BLOCK_TWICE
bool GenderNumbersBody() {
  const SlotBounds slots;
  // 13: "nainen": the subject's possessive is "her" ("their" for many).
  if (GATED(slots.WordEnds("woman"), "13", Right(Tr(0), 5) == "woman")) {
    SubjectPossessive = "her";
    GATE(NumAbove(PluralFlag, 0))
    if (Holds(PluralFlag > 0)) SubjectPossessive = "their";
  }
  // 14 and 15: "he " for a female or a plural subject. Only a "he " that
  // opens the slot or follows a blank: the list would also turn "the "
  // into "tshe ".
  if (GATED(slots.WordBegins("he ") && (slots.Misses(0) || SubjectPossessive.str() == "her"), "14",
            BeginsWith(Tr(0), "he ") && SubjectPossessive == "her")) {
    Tr(0) = PronounForHe(Tr(0), "she");
  }
  if (GATED(slots.WordBegins("he ") && (slots.Misses(0) || SubjectPossessive.str() == "their"), "15",
            BeginsWith(Tr(0), "he ") && SubjectPossessive == "their")) {
    Tr(0) = PronounForHe(Tr(0), "they");
  }
  // 16: "välillä" after a verb: "sometimes".
  if (GATED(slots.WordIs("between") && (slots.Misses(0) || NumIs(PreviousWordClass, 3)), "16",
            PreviousWordClass == 3 && Tr(0) == "between" && Sr(0) == "v\xE4lill\xE4")) {
    Tr(0) = "sometimes";
    WordClass = 8;
  }
  // 17: an adjective after a noun and a simple past: the noun is absorbed.
  if (GATED(ClassIs(5) && ClassHistory.str() == "0103", "17", H == "0103" && WordClass == 5)) {
    if (Holds(Mid(TargetTags, TI - 4, 4) == "  pt")) SetCodeR(-4, "88");
  }
  // 18 to 20: "kolme taloa": the noun after a number word is plural.
  if (GATED(NumIs(TI, 1), "18", TI == 1)) NumeralSourceIndex = 0;
  if (RULE("19", InSharedList(number_words_list, Tr(0), NumberWords))) NumeralSourceIndex = SI;
  if (GATED(ClassBelow(3) && NumeralSourceIndex.value() == SI.value() - 2, "20",
            NumeralSourceIndex == SI - 2 && WordClass < 3)) {
    PluralFlag = 1;
  }
  // 21: "to be" after an auxiliary: complete.
  if (GATED(slots.Misses(0) || (CodesEnd("95") && slots.WordBegins("to be ")), "21",
            CodesEndWith("95") && BeginsWith(Tr(0), "to be "))) {
    return Finish("88");
  }
  // 22: a genitive with a pending preposition is no genitive.
  if (GATED(slots.Misses(0) || !PendingIs(""), "22", G(0) > 0 && PendingWord != "")) G(0) = 0;
  // 23: a genitive noun after an untagged noun: finished.
  if (GATED(slots.Misses(0) || (ClassBelow(3) && CodesEnd("01")), "23", CodesEndWith("01") && G(0) > 0 && WordClass < 3)) {
    if (Holds(tagR(-2) == "  " && G(-2) == 0)) {
      ApplySourceCapitalisation();
      SetTagR(0, "g1");
      return Finish("01");
    }
  }
  return kGoOn;
}
bool GenderNumbers() { return PARLENTO_RUN_BLOCK(GenderNumbersBody); }

}  // namespace

bool QuestionsAgreement() {
  if (QuestionsPronouns()) return kLeave;
  return GenderNumbers();
}

}  // namespace parlento::stage13
