// Infinitives, copula agreement and comparatives with "than": a plain verb
// after an adjective in -ton/-tön takes "to", a noun after a copula takes
// its article, "be" agrees with the subject, perfect auxiliaries become
// "has"/"have", a sentence that began with a prepositional phrase and a
// simple past is put in English order, and a comparative joins the word
// before it ("isäänsä pidempi": "taller than his father").
#include "rules_fi_en/participle_comparative/participle_comparative.h"

#define PARLENTO_RULE_GROUP "fi-en.stage10.sub.comparatives"

namespace parlento::stage10sub {
namespace {

// The comparative and the word before it in one slot, "taller than his
// father". The rule leaves the word to stage 10 in the slot before, which
// already has its code; that code goes, so that the one the chain end
// appends stands for the joined slot (one code per word).
bool JoinThan() {
  Tr(-2) = Tr(0) + " than " + Tr(-2);
  TargetIndex = TargetIndex - 2;
  DropLastCode();
  return kLeave;
}

}  // namespace

PARLENTO_BLOCK_TWICE
bool ComparativesThanBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Text art;

  GATE(Unreadable() || (ClassIs(3) && NumIs(Tense, 0) && PendingIs(""))) {
    // 1a: "rahaton ostaa" after a noun: "to buy".
    GATE(slots.SourceMisses(0) || (NumIs(PluralSubject, 0) && ClassIs(3) && NumIs(Tense, 0) && PendingIs("") && CodesEnd("01")))
    if (Holds(CodesEndWith("01") && PluralSubject == 0 && WordClass == 3 && TokenUninflected() && Tense == 0 &&
              PendingWord == "") &&
        RULE("1a", EndsInOneOf(Sr(-2), " ton t\xF6n ", 3))) {
      Tr(0) = "to " + Tr(0);
      return AppendAndFinish("03");
    }
    // 1b: the same after a modifier.
    GATE(slots.SourceMisses(0) || (ClassIs(3) && NumIs(Tense, 0) && PendingIs("") && CodesEnd("05")))
    if (Holds(CodesEndWith("05") && WordClass == 3 && TokenUninflected() && Tense == 0 && PendingWord == "") &&
        RULE("1b", EndsInOneOf(Sr(-2), " ton t\xF6n ", 3))) {
      Tr(0) = "to " + Tr(0);
      return AppendAndFinish("03");
    }
  }
  // 2: "vuonna 1995 talo": a four-figure number before a noun takes a comma.
  GATE(slots.Misses(0) || (CodesEnd("05") && PendingIs("") && ClassBelow(3) && NumIs(PluralFlag, 0))) {
    GATE(slots.Misses(0) || (ClassBelow(3) && NumIs(PluralFlag, 0) && PendingIs("") && CodesEnd("05")))
    if (Holds(CodesEndWith("05") && PendingWord == "" && WordClass < 3 && G(0) == 0 && PluralFlag == 0) &&
        RULE("2", tagR(-2) == "Nu" && Len(Sr(-2)) == 4)) {
      SetCodeR(-2, "88");
      SetTagR(-2, "  ");
      Tr(-1) = ", ";
    }
  }
  // 3: "on opettaja.": a noun after a copula at the end takes its article.
  if (GATED(slots.SourceMisses(1) || Unreadable() || (CodesEnd("95") && ClassBelow(3)), "3",
            CodesEndWith("95") && TokenUninflected() && Sr(1) != " " && WordClass < 3)) {
    ChooseArticleForSlot(TI, art);
    Tr(0) = art + " " + Tr(0);
    return AppendAndFinish("01");
  }
  // 4: "talo olla valmis": "is ready", "are ready" after a plural. Only the
  // leading "be " becomes the copula: "be able to be here" gives "is able
  // to be here", not "is able to is here".
  if (GATED(slots.Misses(0) || (CodesEnd("01") && slots.WordBegins("be ") && PendingIs("") && NumIs(Tense, 0)), "4",
            CodesEndWith("01") && Left(Tr(0), 3) == "be " && PendingWord == "" && Tense == 0)) {
    if (Holds(PluralSubject == 0)) {
      Tr(0) = "is " + Mid(Tr(0), 4);
    } else {
      Tr(0) = "are " + Mid(Tr(0), 4);
    }
    return AppendAndFinish("03");
  }
  // 5: "Seuraa" at the start is "follow", not "company".
  if (GATED(Unreadable() || (NumIs(TargetIndex, 1) && slots.WordIs("company")), "5",
            TI == 1 && Tr(0) == "company" && LowerIs(Left(Sr(0), 1), "s"))) {
    Tr(0) = "follow";
    WordClass = 3;
  }
  // 6: a question's "do" before a singular noun: "does".
  if (GATED(!DeferredWord.str().empty() && ClassBelow(3) && NumIs(PluralFlag, 0), "6",
            T(1) == "do" && DeferredWord != "" && WordClass < 3 && PluralFlag == 0)) {
    T(1) = "does";
  }
  // 7: "do" with a held-back verb is a ready word.
  if (GATED(slots.WordIn({"do", "does", "did"}) && !DeferredWord.str().empty(), "7",
            InList(Tr(0), " do does did ") && DeferredWord != "")) {
    WordClass = 8;
  }
  // 8: "have ..." after a plural subject is finished.
  if (GATED(slots.WordBegins("have ") && PluralSubject.value() > 0, "8", Left(Tr(0), 5) == "have " && PluralSubject > 0)) {
    return AppendAndFinish("88");
  }
  // 9: "heidän täytyy ... -nsa": "they have".
  if (GATED(Unreadable() || slots.WordBegins("to have "), "9",
            Left(Tr(0), 8) == "to have " && EndsInOneOf(Sr(0), " nsa ns\xE4 ", 3))) {
    Tr(0) = Replace(Tr(0), "to have ", "they have ");
  }
  // 10: "as" before a day: "on".
  if (GATED(slots.WordEnds(" day") && (slots.Misses(0) || PendingIs("as")), "10", PendingWord == "as" && Right(Tr(0), 4) == " day")) {
    PendingWord = "on";
  }
  GATE(ClassIs(3) && NumIs(Tense, 2)) {
    // 11: "is" or "are" before a perfect: "has", "have".
    if (GATED(ClassIs(3) && NumIs(Tense, 2), "11", TI > 2 && WordClass == 3 && Tense == 2)) {
      if (Holds(Tr(-2) == "is")) Tr(-2) = "has";
      if (Holds(Tr(-2) == "are")) Tr(-2) = "have";
    }
    // 12: the same two words back.
    if (GATED(ClassIs(3) && NumIs(Tense, 2), "12", TI > 4 && WordClass == 3 && Tense == 2)) {
      if (Holds(Tr(-4) == "is")) Tr(-4) = "has";
      if (Holds(Tr(-4) == "are")) Tr(-4) = "have";
    }
  }
  // 13: a genitive after a noun and a verb takes its article.
  if (GATED(slots.Misses(0) || (CodesEnd("0103") && ClassBelow(3) && PendingIs("") && NumIs(PluralFlag, 0)), "13",
            CodesEndWith("0103") && WordClass < 3 && PendingWord == "" && G(0) > 0 && PluralFlag == 0)) {
    SetTagR(0, "g1");
    ChooseArticleForSlot(TI, art);
    Tr(0) = art + " " + Tr(0);
    return AppendAndFinish("01");
  }
  // 14: "Talossa asui mies": the prepositional phrase goes last, "man lived in house".
  GATE(CodesEnd("010301") && ClassAbove(2)) {
    if (Holds(CodesAre("010301") && WordClass > 2) && RULE("14", Left(TargetTags, 6) == "prpt  ")) {
      T(1) = Tr(-2) + " " + Tr(-4) + " " + Tr(-6);
      ClassHistory = "88";
      MidSet(TargetTags, 1, 6, "      ");
      T(3) = Tr(0);
      TI = 3;
    }
  }
  // 15: "N\xE4in" (glossed "such") at the start before a noun: "This is how"; guarded to "n\xE4in", so that
  // "Sellainen auto on kallis." keeps "such".
  GATE(NumIs(TargetIndex, 3) && ClassBelow(3)) {
    GATE(ClassBelow(3))
    if (Holds(TI == 3 && WordClass < 3) && RULE("15", LowerIs(Tr(-2), "such") && Tri(Holds(LowerIs(Sr(-2), "n\xE4in"))))) {
      Tr(-2) = "This is how";
      SetCode(1, "88");
    }
  }
  // 16: "asti" after a noun that took "to" is dropped.
  if (GATED(Unreadable() || (CodesEnd("01") && PreviousPendingWord.str() == "to"), "16",
            CodesEndWith("01") && PreviousPendingWord == "to" && Sr(0) == "asti")) {
    TI = TI - 2;
    return Finish();
  }
  // 17: "don't" after a plural subject: "do not".
  if (GATED(slots.Misses(0) || (CodesEnd("01") && slots.WordIs("don't")), "17",
            CodesEndWith("01") && PluralSubject > 0 && Tr(0) == "don't")) {
    Tr(0) = "do not";
  }
  // 18: "were" pending before a perfect of a plural subject: "were done".
  if (GATED(CodesEnd("01") && ClassIs(3) && PendingIs("were") && NumIs(Tense, 2), "18",
            CodesEndWith("01") && WordClass == 3 && PendingWord == "were" && Tense == 2 && PluralSubject > 0)) {
    MakePastForm();
    Tr(0) = "were " + Tr(0);
    return TagAppendFinish("03", "pp");
  }
  // 19: a verb waiting for its -ing form takes it.
  if (GATED(ClassIs(3) && PendingIs("") && IngFormFlag.value() > 0, "19",
            WordClass == 3 && PendingWord == "" && IngFormFlag > 0)) {
    MakeIngForm();
    return AppendAndFinish("03");
  }
  // 20: "maanantaina": "on Monday".
  if (GATED(Unreadable() || Pending(), "20", PendingWord != "" && InSharedList(calendar_words_list, Tr(0), CalendarWords))) {
    ApplySourceCapitalisation();
    Tr(0) = PendingWord + " " + Tr(0);
    AppendCode("01");
    SetTagR(0, "pr");
    return Finish();
  }
  // 21: a genitive after an uninflected adjective: finished, the adjective absorbed.
  GATE(slots.Misses(0) || (CodesEnd("05") && ClassBelow(3))) {
    GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("05")))
    if (Holds(CodesEndWith("05") && WordClass < 3 && G(0) > 0) &&
        RULE("21", tagR(-2) != "g1" && Sr(-2) == PreviousLookedUpForm)) {
      ApplySourceCapitalisation();
      AppendCode("01");
      SetTagR(0, "g1");
      SetCodeR(-2, "88");
      return Finish();
    }
  }
  // 22: a verb after an adjective and an absorbed word: the adjective is one again.
  if (GATED(CodesEnd("0388") && ClassIs(3) && PendingIs("") && NumIs(Tense, 0) && NumIs(PreviousWordClass, 5), "22",
            CodesEndWith("0388") && WordClass == 3 && PendingWord == "" && Tense == 0 && DeferredWord == "" &&
                PreviousWordClass == 5)) {
    SetCodeR(-2, "05");
  }
  GATE(ClassIs(5)) {
    // 23a: "aiemmin" after "earlier": "... than earlier".
    GATE(slots.Misses(0) || (ClassIs(5) && PendingIs("") && CodesEnd("05")))
    if (Holds(CodesEndWith("05") && WordClass == 5 && EndsInOneOf(TypedSourceWord, " mpi ", 3) && G(0) == 0 &&
              PendingWord == "") &&
        RULE("23a", Tr(-2) == "earlier")) {
      return JoinThan();
    }
    // 23b: "isäänsä pidempi.": "taller than his father".
    if (GATED(slots.SourceMisses(1) || CodesEnd("01"), "23b",
              CodesEndWith("01") && WordClass == 5 && EndsInOneOf(CasedSourceWord, " mpi ", 3) && Sr(1) != " ")) {
      return JoinThan();
    }
    // 23c: "kissaa nopeammin.": "faster than the cat".
    if (GATED(slots.SourceMisses(1) || (CodesEnd("01") && PreviousPendingWord.str().empty()), "23c",
              CodesEndWith("01") && PreviousPendingWord == "" && WordClass == 5 &&
                  EndsInOneOf(TypedSourceWord, " mmin mman mm\xE4n ", 4) && Sr(1) != " ")) {
      return JoinThan();
    }
  }
  // 24: "menee talon luo.": a genitive closing a prepositional phrase.
  GATE(slots.SourceMisses(1) || slots.Misses(0) || (CodesEnd("0301") && ClassBelow(3))) {
    GATE(slots.Misses(0) || slots.SourceMisses(1) || (ClassBelow(3) && CodesEnd("0301")))
    if (Holds(CodesEndWith("0301") && WordClass < 3 && G(0) > 0 && Sr(1) != " ")) {
      // The article is chosen whenever the outer test holds.
      ChooseArticleForSlot(TI, art);
      if (RULE("24", tagR(-2) == "pr")) {
        Tr(-2) = art + " " + Tr(0) + JoiningBlank(Tr(-1)) + Tr(-2);
        TI = TI - 2;
        return Finish();
      }
    }
  }
  return kGoOn;
}
bool ComparativesThan() { return PARLENTO_RUN_BLOCK(ComparativesThanBody); }

}  // namespace parlento::stage10sub
