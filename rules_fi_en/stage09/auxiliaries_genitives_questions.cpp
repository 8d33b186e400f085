// Ninth stage, second run: "could have" after "voinut", "to have " glosses
// after an auxiliary, the simple past of "be", "that not" split in two,
// genitive chains with pending prepositions and possessives ("talon
// katolla": "on the roof of the house"), nouns and adjectives after question
// words, "part of", hyphened coordination ("kauppa- ja teollisuus"), the
// run's word pairs, and postpositions typed in the source made class 81.
#include "rules_fi_en/stage09/stage09.h"

#define PARLENTO_RULE_GROUP "fi-en.stage09.auxiliaries"

namespace parlento::stage09 {
namespace {

constexpr const char* kQuestionWords = " what where when how why that then but if ";
constexpr const char* kQuestionWordsAsked = " what where when how why which ";

// 9, 30: the pending word, the genitive and the noun in the genitive's slot.
void PendingBeforeGenitive(const Text& joining) {
  ApplySourceCapitalisation();
  T(TI - 2) = PendingWord + joining + T(TI - 2) + T(TI - 1) + T(TI);
  TI = TI - 2;
  G(TI) = 0;
}

PARLENTO_BLOCK_TWICE
bool RulesOneToTwelveBody() {
  const SlotBounds slots;
  // 1: "olisi voinut lähteä": "could have left".
  if (Is(WordClass, 3) && RULE("1", NoNegation() && TI > 2 && WordClass == 3 && LCaseIs(S(SI), LookedUpForm) &&
                                        InList(S(SI - 2), " voinut voineet "))) {
    T(TI - 2) = "could have";
    Tense = 2;
  }
  // 2: "on" and a "to have done" gloss: "has done".
  if (GATED(slots.WordBegins("to have "), "2", Last("95") && BeginsWith(T(TI), "to have "))) {
    T(TI) = Replace(T(TI), "to have ", "");
    if (Holds(T(TI - 2) == "are")) T(TI - 2) = "have";
    if (Holds(T(TI - 2) == "was")) T(TI - 2) = "had";
  }
  // 3: "kolme taloa": a plural noun joins the numeral before, and goes on.
  if (Is(WordClass, 1) && RULE("3", Last("05") && WordClass == 1 && PendingWord == "" && G(TI) == 0 &&
                                        Tag(TI - 2) == "  ")) {
    T(TI - 2) = T(TI - 2) + T(TI - 1) + T(TI);
    DropCodes();
    TI = TI - 2;
  }
  // 4: "oli" read as "be" in the simple past: "was".
  if (GATED(slots.WordIs("be"), "4", T(TI) == "be" && Tense == 1)) {
    AppendCode("95");
    T(TI) = "was";
    return kLeave;
  }
  // 5: "täytyy": "has to ...".
  if (GATED(slots.WordBegins("has to "), "5", BeginsWith(T(TI), "has to "))) {
    WordClass = 3;
    return Close("03");
  }
  // 6: "ettei": "that" and "not" in two slots.
  if (GATED(slots.WordIs("that not"), "6", T(TI) == "that not")) {
    T(TI) = "that";
    TI = TI + 1;
    T(TI) = " ";
    TI = TI + 1;
    T(TI) = "not";
    return Close("8878");
  }
  // 7: the sentence's first auxiliary is absorbed before punctuation.
  if (GATED(slots.SourceMisses(1) || H.str().find("95") != std::string::npos, "7", Contains(H, "95") && S(SI + 1) != " ")) SetCode(FirstAuxiliary(), "88");
  // 8: "John's" before: the absorbed word is a genitive noun again; a
  // genitive adjective after it is finished.
  if (GATED(CodesEnd("88"), "8", Last("88"))) {
    if (Holds(Contains(T(TI - 2), "'s "))) {
      SetCode(TI - 2, "01");
      SetTag(TI - 2, "g1");
    }
    if (Holds(WordClass == 5 && G(TI) > 0)) {
      ApplySourceCapitalisation();
      AppendCode("05");
      SetTag(TI, "g1");
      return kLeave;
    }
  }
  if (Below(WordClass, 3)) {
    // 9: "talon katolla": "on the roof of the house", one slot.
    if (GATED(ClassBelow(3) && !PendingIs("") && CodesEnd("01"), "9", Last("01") && WordClass < 3 && PendingWord != "")) {
      if (Holds(TI == 3 && G(TI - 2) > 0)) {
        PendingBeforeGenitive(" the ");
        SetCode(TI, "01");
        SetTag(TI, "pr");
        return kLeave;
      } else if (Holds(G(TI - 2) > 0)) {
        PendingBeforeGenitive(" the ");
        SetCode(TI, "88");
        return kLeave;
      }
    }
    // 10: "kolmen talon": a genitive after a genitive numeral.
    if (RULE("10", Last("05") && G(TI) > 0 && WordClass < 3 && G(TI - 2) > 0)) {
      ApplySourceCapitalisation();
      Merge();
      return kLeave;
    }
  }
  // 11: "raporttiin vedoten": "citing the report".
  if (GATED(slots.SourceMisses(0) || CodesEnd("01"), "11", Last("01") && S(SI) == "vedoten")) {
    T(TI - 2) = "citing " + T(TI - 2);
    TI = TI - 2;
    return kLeave;
  }
  // 12: "lisää" after a noun with a pending word: "more".
  if (GATED(slots.SourceMisses(0) || slots.WordIs("add"), "12", Last("01") && S(SI) == "lis\xE4\xE4" && T(TI) == "add" && PreviousPendingWord != "")) {
    T(TI) = "more";
    WordClass = 5;
  }
  return kGoOn;
}
bool RulesOneToTwelve() { return PARLENTO_RUN_BLOCK(RulesOneToTwelveBody); }

PARLENTO_BLOCK_TWICE
bool RulesThirteenToTwentySixBody() {
  const SlotBounds slots;
  // 13: a first word glossed "to have ...": the rest, as a genitive modifier.
  if (GATED(NumIs(TargetIndex, 1) || slots.Misses(0), "13", TI == 1 && BeginsWith(LCase(T(TI)), "to have "))) {
    T(TI) = Mid(T(TI), 9);
    H = "05";
    SetTag(1, "g1");
    return kLeave;
  }
  // 14: "kotiin": "home".
  if (GATED(slots.WordIs("to the home"), "14", T(TI) == "to the home")) {
    T(TI) = "home";
    WordClass = 8;
  }
  // 15: "his" twice: the second goes.
  if (GATED(slots.Misses(-2) || slots.WordBegins("his "), "15", TI > 2 && BeginsWith(T(TI), "his ") && BeginsWith(T(TI - 2), "his "))) {
    T(TI) = Replace(T(TI), "his ", "");
  }
  // 16: a "to have done" gloss after a verb: "done", as a genitive modifier.
  if (GATED(slots.WordBegins("to have "), "16", BeginsWith(T(TI), "to have ") && PreviousWordClass == 3)) {
    T(TI) = Replace(T(TI), "to have ", "");
    WordClass = 5;
    G(TI) = 1;
  }
  if (Below(WordClass, 3)) {
    // 17: "kauppa- ja teollisuus": the second part joins the first.
    if (RULE("17", TI > 3 && WordClass < 3 && S(SI - 3) == "- " && InList(S(SI - 2), " ja tai "))) {
      T(TI - 2) = T(TI - 2) + T(TI - 1) + T(TI);
      TI = TI - 2;
      DropCodes();
    }
    // 18: "missä talo": "where the house".
    if (RULE("18", TI > 2 && WordClass < 3 && PendingWord == "" && S(SourceTokenCount) != "?" &&
                       LCaseIn(T(TI - 2), kQuestionWords))) {
      ApplySourceCapitalisation();
      T(TI) = "the " + T(TI);
      AppendCode("02");
      return kLeave;
    }
  }
  if (Is(WordClass, 5)) {
    // 19: "kun suuri": an adjective after such a word, as it is.
    if (RULE("19", TI > 2 && WordClass == 5 && PendingWord == "" && S(SourceTokenCount) != "?" &&
                       LCaseIn(T(TI - 2), kQuestionWords))) {
      return Finish("05");
    }
    // 20: "kuinka suuri ...?": "how does the big"; the question word's slot
    // takes the phrase and keeps its code.
    if (RULE("20", TI > 2 && WordClass == 5 && PendingWord == "" && S(SourceTokenCount) == "?" &&
                       LCaseIn(T(TI - 2), kQuestionWordsAsked))) {
      ApplySourceCapitalisation();
      T(TI - 2) = T(TI - 2) + (Holds(PluralFlag == 0) ? " does the " : " do the ") + T(TI);
      TI = TI - 2;
      return kLeave;
    }
  }
  if (Below(WordClass, 3)) {
    // 21: two plural genitives in one slot.
    if (RULE("21", Last("01") && WordClass < 3 && G(TI) > 0 && PluralFlag > 0 && G(TI - 2) > 0)) {
      ApplySourceCapitalisation();
      Merge();
      return kLeave;
    }
    // 22: "osa talosta": "part of the house".
    if (RULE("22", TI > 2 && WordClass < 3 && G(TI) == 0 &&
                       (EndsWith(T(TI - 2), " parts") || EndsWith(T(TI - 2), " part") ||
                        InList(T(TI - 2), " part parts ")))) {
      ApplySourceCapitalisation();
      T(TI - 2) = T(TI - 2) + " of " + T(TI);
      TI = TI - 2;
      return kLeave;
    }
  }
  // 23: "reilusti yli 5": "well over".
  if (GATED(slots.SourceMisses(2) || slots.WordIs("fair"), "23", T(TI) == "fair" && Val(S(SI + 2)) > 0)) T(TI) = "well over";
  // 24: "toistaiseksi": "for the time being," before the next word.
  if (GATED(slots.SourceMisses(1) || slots.WordIs("for the time being"), "24", T(TI) == "for the time being" && S(SI + 1) == " ")) S(SI + 1) = ", ";
  // 25: a postposition typed in the source ("takana"): a prepositional phrase.
  if (GATED(!ClassIs(3), "25", InSharedList(postpositions_list, TypedSourceWord, PostpositionList) && WordClass != 3) && !IlmanOpensClause()) WordClass = 81;
  // 26: "kohti" after a plain noun: "towards", as it is.
  if (GATED(slots.Misses(-2) || slots.WordIs("towards"), "26", Last("01") && T(TI) == "towards" && G(TI - 2) == 0)) return Close("88");
  return kGoOn;
}
bool RulesThirteenToTwentySix() { return PARLENTO_RUN_BLOCK(RulesThirteenToTwentySixBody); }

PARLENTO_BLOCK_TWICE
bool RulesTwentySevenToFortyOneBody() {
  const SlotBounds slots;
  // 27: "John's" before a plain word: a genitive noun again.
  if (Below(WordClass, 3) && RULE("27", Last("88") && WordClass < 3 && PendingWord == "" && G(TI) == 0 &&
                                            Contains(T(TI - 2), "'s "))) {
    SetCode(TI - 2, "01");
    SetTag(TI - 2, "g1");
  }
  // 28: "5 kertaa vuodessa": "in a year" after a numeral.
  if (GATED(slots.Misses(-2) || slots.SourceMisses(0) || slots.WordIs("in a year"), "28", Last("05") && T(TI) == "in a year" && S(SI) == "vuodessa" && Tag(TI - 2) == "Nu")) {
    return Close("88");
  }
  if (Below(WordClass, 3)) {
    // 29: "yhtiön Nokia": "company's Nokia" with a pending word; goes on.
    if (RULE("29", Last("01") && WordClass < 3 && PendingWord != "" && Capital(S(SI)) && G(TI - 2) > 0 &&
                       Small(T(TI - 2)))) {
      T(TI - 2) = T(TI - 2) + "'s" + JoiningBlank(T(TI - 1)) + T(TI);
      TI = TI - 2;
      DropCodes();
      G(TI) = 0;
      SetTag(TI, "  ");
    }
    // 30: "talonsa katolla": "on his roof of the house" with the possessive.
    if (RULE("30", Last("01") && WordClass < 3 && InList(PendingWord, " my your our their his her its ") &&
                       G(TI - 2) > 0)) {
      PendingBeforeGenitive(" ");
      SetCode(TI, "88");
      SetTag(TI, "  ");
      return kLeave;
    }
    // 31: "yhtiön Nokian": two genitives kept apart by a comma.
    if (RULE("31", Last("01") && WordClass < 3 && G(TI) > 0 && Capital(S(SI)) && G(TI - 2) > 0 &&
                       Small(T(TI - 2)))) {
      T(TI - 1) = ", ";
      SetCode(TI - 2, "88");
    }
  }
  if (Is(WordClass, 3)) {
    // 32: a verb after "... can", as it is.
    if (RULE("32", Last("03") && WordClass == 3 && PendingWord == "" && NoNegation() && Tense == 0 &&
                       EndsWith(T(TI - 2), " can"))) {
      return Close("03");
    }
  }
  // 33: a numeral after a noun before " -": the noun is absorbed.
  if (GATED(slots.SourceMisses(1) || CodesEnd("0105"), "33", Last("0105") && S(SI + 1) == " -")) SetCode(TI - 2, "88");
  // 34: "hallituksen tukea": "support" as a noun.
  if (GATED(slots.Misses(-2) || slots.SourceMisses(0) || slots.WordIs("support"), "34", Last("01") && WordClass == 3 && T(TI) == "support" && S(SI) == "tukea" && G(TI - 2) > 0)) {
    WordClass = 1;
  }
  // 35: "tapaa ystäviä": "meets friends".
  if (RULE("35", TI > 2 && WordClass < 3 && PluralFlag > 0 && T(TI - 2) == "way" && S(SI - 2) == "tapaa")) {
    T(TI - 2) = "meets";
    SetCode(TI - 2, "03");
  }
  // 36: "yli 5 vuoteen": "for over 5 years".
  if (GATED(slots.SourceMisses(2) || slots.SourceMisses(4) || slots.WordIs("over"), "36", T(TI) == "over" && Val(S(SI + 2)) > 0 && S(SI + 4) == "vuoteen")) {
    T(TI) = "for over " + S(SI + 2) + " years";
    SI = SI + 4;
    return Close("88");
  }
  // 37: "nolla ja": "zero" as a numeral.
  if (GATED(slots.SourceMisses(2) || slots.WordIs("zero"), "37", T(TI) == "zero" && S(SI + 2) == "ja")) WordClass = 5;
  // 38: "ulko- ja": "foreign and".
  if (GATED(slots.SourceMisses(1) || slots.SourceMisses(2) || slots.WordIs("outside"), "38", T(TI) == "outside" && S(SI + 1) == "- " && S(SI + 2) == "ja")) {
    T(TI) = "foreign and";
    SI = SI + 2;
  }
  // 39: "kauppa- ja": "trade- and", the conjunction taken in.
  if (Below(WordClass, 3) && RULE("39", WordClass < 3 && PendingWord == "" && G(TI) == 0 && S(SI + 1) == "- " &&
                                            InList(S(SI + 2), " ja tai "))) {
    ApplySourceCapitalisation();
    T(TI) = T(TI) + S(SI + 1) + (Holds(S(SI + 2) == "ja") ? "and" : "or");
    SI = SI + 2;
    AppendCode("01");
    return kLeave;
  }
  // 40: "seuraava": "that follows", as it is.
  if (GATED(slots.WordIs("that follows"), "40", T(TI) == "that follows")) return Close("88");
  // 41: "siitä huolimatta": "is in spite of that," before the next word.
  if (GATED(slots.WordIs("is in spite of that"), "41", T(TI) == "is in spite of that")) {
    AppendCode("88");
    CommaAfterWord();
    return kLeave;
  }
  return kGoOn;
}
bool RulesTwentySevenToFortyOne() { return PARLENTO_RUN_BLOCK(RulesTwentySevenToFortyOneBody); }

}  // namespace

bool AuxiliariesGenitivesQuestions() {
  return RulesOneToTwelve() || RulesThirteenToTwentySix() || RulesTwentySevenToFortyOne();
}

}  // namespace parlento::stage09
