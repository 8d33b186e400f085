// Fourth stage, third block: capitalised genitives and names, genitives
// merged with "'s" or "of the", the article of a noun after a verb, "the"
// in a preceding phrase, "is" and "are" before a perfect, "Let's", a
// held-back verb before an infinitive, numbers after month names, and
// single glosses and codes set right.
#include "rules_fi_en/stage04/stage04.h"

#include "engine/procedures.h"

#define PARLENTO_RULE_GROUP "fi-en.stage04.genitives-articles"

namespace parlento::stage04 {
namespace {

// Words that follow an adjective standing alone after its verb and are no
// noun of it (rule 25j): words of time and degree, "koko", numbers.
constexpr const char* kNoNounAfterAdjective =
    " jo koko vain aina viel\xE4 nyt taas kauan pitk\xE4\xE4n usein jatkuvasti eilen t\xE4n\xE4\xE4n huomenna kaksi kolme "
    "nelj\xE4 viisi kuusi seitsem\xE4n kahdeksan yhdeks\xE4n kymmenen ";

// 1 to 15: capitalised genitives, perfects at the start, "Let's",
// numbers after month names, held-back verbs.
PARLENTO_BLOCK_TWICE
bool GenitivesAndPerfectsBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  if (Below(WordClass, 3) && CodesEndWith("01").is_true()) {
    // 1: "Suomen" after a prepositional noun keeps its own slot.
    if (GATED(slots.Misses(0) || slots.SourceMisses(0) || (ClassBelow(3) && TextIsNot(PreviousPendingWord, "") && CodesEnd("01")), "1", CodesEndWith("01") && PreviousPendingWord != "" && WordClass < 3 && G(0) > 0 &&
                      BeginsWithCapital(Sr(0)))) {
      ApplySourceCapitalisation();
      SetTagR(0, "g1");
      return kLeave;
    }
    // 2: "Matti Virtasen": the capitalised genitive joins the name before.
    if (GATED(slots.Misses(0) || slots.SourceMisses(0) || (ClassBelow(3) && TextIs(PreviousPendingWord, "") && CodesEnd("01")), "2", CodesEndWith("01") && PreviousPendingWord == "" && WordClass < 3 && G(0) > 0 &&
                      BeginsWithCapital(Sr(0)))) {
      if (RULE("2a", BeginsWithCapital(Sr(-2)))) {
        ApplySourceCapitalisation();
        JoinBack();
        SetTagR(0, "g1");
        return kLeave;
      }
    }
    // 3: a prepositional noun before a comma is absorbed.
    if (GATED(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("01")), "3", CodesEndWith("01") && WordClass < 3 && G(0) == 0 && PendingWord == "")) {
      if (RULE("3a", tagR(-2) == "pr" && Trim(Sr(-1)) != "")) SetCodeR(-2, "88");
    }
    // 4: "talon ikkunoiden": a plural genitive after a genitive.
    if (GATED(slots.Misses(0) || (ClassBelow(3) && NumAbove(PluralFlag, 0) && CodesEnd("01")), "4", CodesEndWith("01") && WordClass < 3 && PluralFlag > 0 && G(0) > 0)) {
      if (GATED(slots.Misses(-2) || NumIs(PluralSubject, 0), "4a", tagR(-2) == "g1" && PluralSubject == 0)) {
        MakeSForm();
        return FinishTagged("01", "g1");
      }
    }
  }
  // 5: "teille" glossed "for you": "roads".
  if (GATED(slots.SourceMisses(0) || slots.WordIs("for you"), "5", Tr(0) == "for you" && Sr(0) == "teille")) {
    Tr(0) = "roads";
    PendingWord = "to";
    WordClass = 2;
  }
  // 6: "Ludwig von": the particle joins the name.
  if (Below(WordClass, 3) && GATED(slots.SourceMisses(2) || ClassBelow(3), "6", WordClass < 3 && LowerIs(Sr(2), "von"))) {
    Tr(0) = Tr(0) + " von";
    SI = SI + 2;
  }
  // 7: "Is" opening a sentence with a perfect: "Has".
  if (Is(WordClass, 3) && GATED(ClassIs(3) && NumAbove(Tense, 1), "7", TI > 2 && WordClass == 3 && Tense > 1)) {
    if (RULE("7a", LowerIs(T(1), "is"))) T(1) = "has";
    if (RULE("7b", LowerIs(T(1), "are"))) T(1) = "have";
  }
  // 8: "länsimainen" after a modifier: "western".
  if (GATED(slots.Misses(0) || (CodesEnd("05") && slots.WordIs("westerner")), "8", CodesEndWith("05") && Tr(0) == "westerner")) {
    Tr(0) = "western";
    WordClass = 5;
  }
  // 9: "Mennään" glossed "is being gone": "Let's go".
  if (GATED(slots.WordBegins("is being "), "9", TI == 1 && BeginsWith(Tr(0), "is being "))) {
    Tr(0) = WithLeading(Tr(0), "is being", "Let's");
    Tense = 0;
  }
  // 10: "Olkoon tehty": "Let's done" as one phrase.
  if (GATED(ClassIs(3) && NumIs(Tense, 2) && PendingIs("is"), "10", TI == 1 && WordClass == 3 && PendingWord == "is" && Tense == 2)) {
    MakePastForm();
    Tr(0) = "Let's " + Tr(0);
    PendingWord = "";
    WordClass = 8;
    ClassHistory = "88";
    return kLeave;
  }
  // 11: "toukokuu 5": "may 5".
  if (GATED(slots.SourceMisses(2) || PartsMayHoldWord(calendar_words_gate, CalendarWords), "11",
            InSharedList(calendar_words_list, Tr(0), CalendarWords) && Val(Sr(2)) > 0)) {
    Tr(0) = Tr(0) + " " + Sr(2);
    SI = SI + 2;
  }
  // 12: "hieman kahden jälkeen": "a little after two".
  if (GATED(slots.SourceMisses(4) || slots.WordIs("slightly"), "12", Tr(0) == "slightly" && Sr(4) == "j\xE4lkeen")) {
    Tr(0) = "a little after";
    WordClass = 5;
    Sr(4) = "";
    return AppendAndLeave("05");
  }
  if (Is(WordClass, 3)) {
    // 13: "is still not" before a participle: "has still not been".
    if (GATED(slots.Misses(0) || (ClassIs(3) && NumIs(Tense, 3) && PendingIs("")), "13", TI > 2 && WordClass == 3 && !Contains(Tr(0), " ") && Tense == 3 && PendingWord == "" &&
                       G(0) == 0)) {
      if (GATED(enfi::SlotIs(-2, "is still not"), "13a", Tr(-2) == "is still not")) Tr(-2) = "has still not been";
      if (GATED(enfi::SlotIs(-2, "are still not"), "13b", Tr(-2) == "are still not")) Tr(-2) = "have still not been";
    }
    // 14: a held-back word before a verb: "want to go".
    if (GATED(ClassIs(3) && TextIsNot(DeferredWord, ""), "14", TI > 2 && DeferredWord != "" && WordClass == 3 && WordUninflected())) {
      Tr(0) = DeferredWord + " to " + Tr(0);
      DeferredWord = "";
      DeferredVerb = "";
      return AppendAndLeave("03");
    }
  }
  // 15: "Matin kirjoittanut kirja": "book written of the Matti".
  if (Below(WordClass, 3) && GATED(ClassBelow(3) && CodesEnd("0103"), "15", CodesEndWith("0103") && WordClass < 3 && WordUninflected())) {
    if (RULE("15a", TagsR(-4, 4) == "g1pp" && EndsInOneOf(Sr(-2), " ut yt ", 2))) {
      Tr(-4) = Tr(-2) + Tr(-1) + Tr(0) + " of the " + Tr(-4);
      TI = TI - 4;
      DropCodes();
      DropCodes();
      AppendCode("88");
      SetTagsR(0, 4, "    ");
      return kLeave;
    }
  }
  return kGoOn;
}
bool GenitivesAndPerfects() { return PARLENTO_RUN_BLOCK(GenitivesAndPerfectsBody); }

// 16 to 28: articles in a preceding phrase, codes of particular words,
// the article after a verb, "'s" merges.
PARLENTO_BLOCK_TWICE
bool ArticlesAndCodesBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;

  if (Below(WordClass, 3) && !Empty(PendingWord)) {
    // 16, 17: "isoissa taloissa": "in the big houses".
    if (GATED(ClassBelow(3) && NumAbove(PluralFlag, 0) && !PendingIs("") && CodesEnd("05"), "16", CodesEndWith("05") && WordClass < 3 && PendingWord != "" && PendingWord == PreviousPendingWord &&
                       PluralFlag > 0)) {
      Tr(-2) = Replace(Tr(-2), " an ", " the ");
      Tr(-2) = Replace(Tr(-2), " a ", " the ");
      Tr(-2) = Replace(Tr(-2), "  ", " the ");
    }
    if (GATED(ClassBelow(3) && NumAbove(PluralFlag, 0) && !PendingIs("") && CodesEnd("01"), "17", CodesEndWith("01") && WordClass < 3 && PendingWord != "" && PendingWord == PreviousPendingWord &&
                       PluralFlag > 0)) {
      Tr(-2) = Replace(Tr(-2), " a ", " the ");
      Tr(-2) = Replace(Tr(-2), " an ", " the ");
      Tr(-2) = Replace(Tr(-2), "  ", " the ");
    }
  }
  // 18: "from" before a modifier and an infinitive is absorbed.
  if (Is(WordClass, 9) && GATED(ClassIs(9) && (slots.Misses(0) || (CodesEnd("0105") && slots.WordBegins("to "))), "18", CodesEndWith("0105") && WordClass == 9 && BeginsWith(Tr(0), "to "))) {
    if (RULE("18a", BeginsWith(Tr(-4), "from "))) SetCodeR(-4, "88");
  }
  // 19: "oli": "was" is an auxiliary.
  if (GATED(slots.WordIs("was"), "19", Tr(0) == "was")) WordClass = 95;
  // 20: "tässä": "in this" is finished.
  if (GATED(slots.WordIs("in this"), "20", Tr(0) == "in this")) return FinishTagged("05", "pr");
  if (CodesEndWith("01").is_true()) {
    // 21: a noun in -sm before a verb is absorbed.
    if (Is(WordClass, 3) && GATED(ClassIs(3) && CodesEnd("01"), "21", CodesEndWith("01") && WordClass == 3 && WordUninflected())) {
      if (RULE("21a", EndsWith(Tr(-2), "sm"))) SetCodeR(-2, "88");
    }
    // 22: a "to be" phrase before a genitive is absorbed.
    if (GATED(slots.Misses(0) || CodesEnd("01"), "22", CodesEndWith("01") && G(0) > 0)) {
      if (RULE("22a", BeginsWith(Tr(-2), "to be "))) SetCodeR(-2, "88");
    }
    // 23: "possibility" before a verb is absorbed.
    if (Is(WordClass, 3) && GATED(ClassIs(3) && CodesEnd("01"), "23", CodesEndWith("01") && WordClass == 3 && WordUninflected())) {
      if (RULE("23a", EndsWith(Tr(-2), "possibility"))) SetCodeR(-2, "88");
    }
  }
  // 24: "näki Matin": the genitive after a verb before a capitalised one.
  if (Below(WordClass, 3) &&
      GATED(slots.Misses(0) || slots.SourceMisses(0) || (ClassBelow(3) && CodesEnd("0301")), "24", CodesEndWith("0301") && WordClass < 3 && G(0) > 0 && BeginsWithCapital(Sr(0)))) {
    if (RULE("24a", tagR(-2) == "g1" && BeginsWithCapital(Sr(-2)))) SetCodeR(-2, "88");
  }
  // 25: "näki talon": "saw a house".
  STEP("25a");
  ScratchFlag = 0;
  if (GATED(slots.Misses(0) || slots.SourceMisses(1) || (NumIs(PluralFlag, 0) && CodesEnd("03")), "25b", CodesEndWith("03") && WordUninflected() && PluralFlag == 0 && Sr(1) == " " &&
                      !EndsWith(Tr(0), "ly"))) {
    ScratchFlag = 1;
  }
  if (GATED(slots.Misses(0) || slots.SourceMisses(1) || (NumIs(PluralFlag, 0) && CodesEnd("03")), "25c", CodesEndWith("03") && G(0) > 0 && PluralFlag == 0 && Sr(1) != " " && !EndsWith(Tr(0), "ly"))) {
    ScratchFlag = 1;
  }
  if (RULE("25d", BeginsWithCapital(Sr(0)) || Val(CasedSourceWord) > 0)) ScratchFlag = 0;
  if (GATED(!PendingIs(""), "25e", PendingWord != "")) ScratchFlag = 0;
  // 25h: "ostin viisi kirjaa": the number counts the noun after it and takes
  // no article of its own ("I bought five books", not "the five book").
  if (Holds(ScratchFlag > 0) && RULE("25h", InList(Tr(0), NumberWords).is_true())) ScratchFlag = 0;
  // 25i: an adjective with no noun after it takes none: "En ole hyvä
  //      kemiassa." -- "I am not good at chemistry."; before its noun it
  //      keeps one ("En ole hyvä laulaja." -- "a good singer"); a
  //      demonstrative goes on to its noun ("tällä kadulla").
  if (Holds(ScratchFlag > 0) && Is(WordClass, 5) &&
      RULE("25i", WordClass == 5 && !IsDeterminer(Tr(0)) && (InList(Right(LCase(Sr(2)), 3), " ssa ss\xE4 lla ll\xE4 sta st\xE4 lta lt\xE4 lle ") ||
                                     Sr(2) == UCase(Sr(2))))) {
    ScratchFlag = 0;
  }
  // 25j: so does one before a word of time, degree or number, which is no
  //      noun of its: "Selk\xE4ni on ollut kipe\xE4 jo kaksi viikkoa." -- "My back
  //      has been sore for two weeks already", "Ovi j\xE4i auki koko y\xF6n." --
  //      "The door stayed open all night" (were "a sore", "an open").
  //      (A phrase joined into one token counts by its first word: "koko
  //      p\xE4iv\xE4n".)
  if (Holds(ScratchFlag > 0) && Is(WordClass, 5)) {
    Text next;
    next = LCase(Sr(2));
    if (Holds(InStr(next, " ") > 1)) next = Left(next, InStr(next, " ") - 1);
    if (RULE("25j", WordClass == 5 && !IsDeterminer(Tr(0)) && InList(next, kNoNounAfterAdjective))) ScratchFlag = 0;
  }
  // The tag window is read only when there are four slots before the word.
  if (RULE("25f", TI > 4 && ScratchFlag > 0)) {
    if (RULE("25f2", TagsR(-4, 4) == "prpp")) ScratchFlag = 0;
  }
  if (GATED(NumAbove(ScratchFlag, 0), "25g", ScratchFlag > 0 && (WordClass == 1 || WordClass == 5))) {
    ChooseArticleForSlot(TI, ArticleWord);
    Tr(0) = ArticleWord + " " + Tr(0);
    return AppendAndLeave("01");
  }
  // 26: "a" and "an" in a phrase before a plural or a verb: "the".
  if (PendingWord.str().empty() &&
      GATED(CodesEnd("05") && PendingIs(""), "26", CodesEndWith("05") && PendingWord == "" && ((WordClass < 3 && PluralFlag > 0) || WordClass > 2))) {
    if (RULE("26a", BeginsWith(Tr(-2), "a "))) Tr(-2) = Mid(Tr(-2), 3);
    if (RULE("26b", BeginsWith(Tr(-2), "an "))) Tr(-2) = Mid(Tr(-2), 4);
    if (RULE("26c", Contains(Tr(-2), " a "))) Tr(-2) = Replace(Tr(-2), " a ", " the ");
    if (RULE("26d", Contains(Tr(-2), " an "))) Tr(-2) = Replace(Tr(-2), " an ", " the ");
  }
  // 27: "yhtiön uusi": "company's new".
  if (Is(WordClass, 5) && GATED(ClassIs(5) && (slots.Misses(0) || CodesEnd("01")), "27", CodesEndWith("01") && WordClass == 5 && G(0) > 0)) {
    if (RULE("27a", !CodesEndWith("0301") && tagR(-2) == "g1")) {
      if (Holds(PluralSubject == 0)) {
        ScratchWord = "'s ";
      } else {
        ScratchWord = "' ";
      }
      StepBackWith(Tr(-2) + ScratchWord + Tr(0));
      SetCodeR(0, "05");
      return kLeave;
    }
  }
  // 28: "on ostanut talon": "has bought the house".
  if (Below(WordClass, 3) && GATED(NumIs(PreviousTense, 2) && ClassBelow(3) && TextIsNot(PreviousPendingWord, "") && CodesEnd("03"), "28", CodesEndWith("03") && PreviousTense == 2 && PreviousPendingWord != "" &&
                                            WordClass < 3 && WordUninflected())) {
    ArticleWord = "the";
    if (GATED(NumIs(FirstMention, 1), "28a", FirstMention == 1)) ChooseArticleForSlot(TI, ArticleWord);
    Tr(0) = ArticleWord + " " + Tr(0);
    return AppendAndLeave("01");
  }
  return kGoOn;
}
bool ArticlesAndCodes() { return PARLENTO_RUN_BLOCK(ArticlesAndCodesBody); }

// 29 to 44: "different", postpositions, frequencies, possession with
// "with", numbers, single glosses.
PARLENTO_BLOCK_TWICE
bool DifferentFrequenciesNumbersBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;

  // 29: "eri maat": "different countries".
  if (Below(WordClass, 3) && GATED(ClassBelow(3) && CodesEnd("05"), "29", CodesEndWith("05") && WordClass < 3)) {
    if (GATED(SourceMisses(-2) || enfi::SlotIs(-2, "different"), "29a", Tr(-2) == "different" && Sr(-2) == "eri")) {
      StepBackWith("different " + Tr(0));
      DropCodes();
    }
  }
  // 30: "eri" alone is a finished modifier.
  if (GATED(slots.SourceMisses(0) || slots.WordIs("different"), "30", Tr(0) == "different" && Sr(0) == "eri")) return AppendAndLeave("05");
  // 31: "Suomen eri kaupungit": "Finland different cities".
  if (Below(WordClass, 3) && GATED(ClassBelow(3) && (slots.Misses(0) || CodesEnd("0505")), "31", CodesEndWith("0505") && WordClass < 3 && G(0) > 0)) {
    if (GATED(Misses(-4) || enfi::SlotIs(-2, "different"), "31a", tagR(-4) == "g1" && Tr(-2) == "different")) {
      ApplySourceCapitalisation();
      Tr(-4) = Tr(-4) + " different " + Tr(0);
      TI = TI - 4;
      DropCodes();
      DropCodes();
      return AppendAndLeave("01");
    }
  }
  // 32: "joen varrelta": "from the river".
  if (GATED(slots.Misses(0) || (SourceIs("varrelta") && CodesEnd("01") && slots.WordIs("arm")), "32", CodesEndWith("01") && Tr(0) == "arm" && CasedSourceWord == "varrelta")) {
    if (RULE("32a", tagR(-2) == "g1")) {
      StepBackWith("from the " + Tr(-2));
      SetCodeR(0, "88");
      SetTagR(0, "  ");
      return kLeave;
    }
  }
  // 33: a modifier after a genitive is finished.
  if (Is(WordClass, 5) && GATED(ClassIs(5) && (slots.Misses(0) || (PendingIs("") && CodesEnd("01"))), "33", CodesEndWith("01") && WordClass == 5 && PendingWord == "" && G(0) == 0)) {
    if (RULE("33a", tagR(-2) == "g1")) return AppendAndLeave("05");
  }
  // 34: "hallituksen toimia": "actions of the government".
  if (GATED(slots.Misses(0) || (ClassIs(3) && SourceIs("toimia") && CodesEnd("01") && slots.WordIs("function")), "34", CodesEndWith("01") && WordClass == 3 && Tr(0) == "function" && CasedSourceWord == "toimia")) {
    if (RULE("34a", tagR(-2) == "g1")) {
      Tr(0) = "action";
      WordClass = 1;
      PluralFlag = 1;
    }
  }
  // 35: "kaksi kertaa vuodessa": "two a year".
  if (GATED(slots.Misses(0) || (PendingIs("in") && CodesEnd("05") && (slots.WordHolds(" ") || slots.WordIn({"day", "week", "month", "year"}))), "35", CodesEndWith("05") && PendingWord == "in" && InList(Tr(0), " day week month year "))) {
    if (RULE("35a", tagR(-2) == "Nu")) {
      StepBackWith(Tr(-2) + " a " + Tr(0));
      return kLeave;
    }
  }
  // 36: "autolla on": possession through "with".
  if (Is(WordClass, 9) && GATED(slots.SourceMisses(2) || (slots.WordBegins("with ") && (slots.Misses(0) || ClassIs(9))), "36", WordClass == 9 && BeginsWith(Tr(0), "with ") && InList(Sr(2), " on oli "))) {
    FinishPrepositionalNoun(WordDoneFlag);
    if (WordDoneFlag > 0) return kLeave;
  }
  // 37: a genitive that already reads "'s" is a plain noun.
  if (Below(WordClass, 3) && GATED(slots.Misses(0) || ClassBelow(3), "37", TI > 2 && WordClass < 3 && G(0) > 0 && Contains(Tr(0), "'s"))) {
    WordClass = 1;
    G(0) = 0;
  }
  // 38: a number before a comma or the end is finished.
  if (GATED(slots.SourceMisses(1) || slots.Misses(0) || PendingIs(""), "38", Sr(1) != " " && LastIsDigit(Tr(0)) && PendingWord == "" && G(0) == 0)) return AppendAndLeave("05");
  // 39: a number is a modifier.
  if (GATED(slots.Misses(0) || (enfi::WordHoldsDigit() && PendingIs("")), "39", Val(Tr(0)) > 0 && WordClass != 5 && PendingWord == "" && G(0) == 0)) WordClass = 5;
  // 40: "his" with a female subject: "her".
  if (GATED(slots.WordIs("his") && (slots.Misses(0) || TextIs(SubjectPossessive, "her")), "40", Tr(0) == "his" && SubjectPossessive == "her")) Tr(0) = "her";
  // 41: "kello kolme": "clock" before a number word goes.
  if (RULE("41", TI > 2 && InSharedList(number_words_list, Tr(0), NumberWords))) {
    if (GATED(enfi::SlotIs(-2, "clock"), "41a", Tr(-2) == "clock")) Tr(-2) = "";
  }
  // 42: a pending "with its": "with".
  if (GATED(TextEnds(PendingWord, " its"), "42", EndsWith(PendingWord, " its"))) PendingWord = WithoutTrailing(PendingWord, " its");
  // 43: "laskee 5": "drops 5".
  if (GATED(slots.SourceMisses(2) || slots.WordEnds("calculate"), "43", Val(Sr(2)) > 0 && EndsWith(Tr(0), "calculate"))) {
    Tr(0) = WithoutTrailing(Tr(0), "calculate") + "drop";
  }
  // 44: "yksi" after a noun is a numeral.
  if (GATED(slots.Misses(0) || (SourceIs("yksi") && CodesEnd("01") && slots.WordIs("one")), "44", CodesEndWith("01") && Tr(0) == "one" && CasedSourceWord == "yksi")) return AppendAndLeave("05");
  return kGoOn;
}
bool DifferentFrequenciesNumbers() { return PARLENTO_RUN_BLOCK(DifferentFrequenciesNumbersBody); }

}  // namespace

bool GenitivesArticlesPerfectsQuantities() {
  if (GenitivesAndPerfects()) return kLeave;
  if (ArticlesAndCodes()) return kLeave;
  return DifferentFrequenciesNumbers();
}

}  // namespace parlento::stage04
