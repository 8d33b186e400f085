// Ninth stage, eighth run: codes of earlier words settled, the simple past
// closed, "to" before a verb after a verb ("yritti lähteä": "tried to
// leave"), bare verbs after "can", "could", "would", "should" and "must",
// perfects after "could have" and "can be", participles in -tta as
// adjectives, "be" by the subject's number, slot merges, and the run's
// word-sense fixes ("seuraa": "follow", "syö": "is eating").
#include "rules_fi_en/stage09/stage09.h"

#define PARLENTO_RULE_GROUP "fi-en.stage09.modals"

namespace parlento::stage09 {
namespace {

constexpr const char* kModalWords = " can could would should must ";

// 23 to 26: a bare verb after the word before.
Tri PresentVerb() { return TI > 2 && WordClass == 3 && Tense == 0 && PendingWord == ""; }

PARLENTO_BLOCK_TWICE
bool RulesOneToSixteenBody() {
  Num p;
  if (!PendingWord.str().empty()) {
    // 1: a noun with a pending word after "...:": the slot before is absorbed.
    if (RULE("1", TI > 2 && WordClass < 3 && PendingWord != "" && Contains(T(TI - 2), ":"))) SetCode(TI - 2, "88");
    // 2: the same for an adjective.
    if (RULE("2", TI > 2 && WordClass == 5 && PendingWord != "" && Contains(T(TI - 2), ":"))) SetCode(TI - 2, "88");
  }
  if (Is(WordClass, 3)) {
    // 3: "tuli": "came", tagged as a simple past.
    if (RULE("3", NoNegation() && WordClass == 3 && Tense == 1 && PendingWord == "")) {
      MakePastForm();
      AppendCode("03");
      SetTag(TI, "pt");
      return kLeave;
    }
    // 4: "yritti lähteä": "to leave".
    if (RULE("4", Last("03") && WordClass == 3 && PendingWord == "" && S(SI) == LookedUpForm && Tense == 0 &&
                      PluralFlag == 0)) {
      T(TI) = "to " + T(TI);
      return Close("03");
    }
    // 5: after "could have": a perfect.
    if (RULE("5", TI > 2 && WordClass == 3 && S(SI) == LookedUpForm && Tense == 0 && T(TI - 2) == "could have")) {
      Tense = 2;
    }
  }
  // 6: "Helsingin -Tampereen": "Helsinki's -Tampere", one slot.
  if (Below(WordClass, 3) &&
      RULE("6", Last("01") && WordClass < 3 && PendingWord == "" && G(TI) == 0 && S(SI + 1) == " -")) {
    ApplySourceCapitalisation();
    if (Holds(G(TI - 2) > 0)) T(TI - 2) = T(TI - 2) + "'s";
    Merge();
    return kLeave;
  }
  // 7: "Matti kertaa": "recall".
  if (GATED(Misses(-2) || SourceMisses(0) || WordIs("time"), "7", Last("01") && T(TI) == "time" && S(SI) == "kertaa" && Capital(Left(T(TI - 2), 1)))) {
    T(TI) = "recall";
    WordClass = 3;
    PluralFlag = 1;
  }
  // 8: "seuraa" glossed "company": "follow".
  if (GATED(SourceMisses(0) || WordIs("company"), "8", Last("01") && T(TI) == "company" && S(SI) == "seuraa")) {
    T(TI) = "follow";
    WordClass = 3;
    PluralFlag = 1;
  }
  // 9: "5:stä 10:een": a number after "from", as it is.
  if (RULE("9", Val(T(TI)) > 0 && Last("05") && PendingWord == "" && PreviousPendingWord == "from")) {
    return Close("05");
  }
  // 10: a genitive after an untagged noun.
  if (Below(WordClass, 3) && RULE("10", Last("01") && WordClass < 3 && G(TI) > 0 && Tag(TI - 2) == "  ")) {
    ApplySourceCapitalisation();
    SetTag(TI, "g1");
    return Close("01");
  }
  // 11: "odotetaan olevan": "is expected to be".
  if (GATED(Misses(-2) || WordBegins("to be "), "11", TI > 2 && BeginsWith(T(TI), "to be ") && T(TI - 2) == "is waited")) T(TI - 2) = "is expected";
  // 12: "korotettu": a participle in -tta as an adjective.
  if (Is(WordClass, 3) &&
      GATED(ClassIs(3) && NumIs(Tense, 2), "12", WordClass == 3 && Tense == 2 && EndsInOneOf(TypedSourceWord, " tta tt\xE4 ", 3))) {
    MakePastForm();
    WordClass = 5;
    Tense = 0;
  }
  // 13: "be ..." after a noun: "is ..." or "are ...".
  if (Is(WordClass, 3) && GATED(WordBegins("be "), "13", TI > 2 && PreviousWordClass < 3 && WordClass == 3 && PreviousPendingWord == "" &&
                                         BeginsWith(T(TI), "be "))) {
    if (Holds(PluralSubject == 0)) {
      T(TI) = Replace(T(TI), "be ", "is ");
    } else {
      T(TI) = Replace(T(TI), "be ", "are ");
    }
  }
  // 14: "his house" complete after a numeral: "his" waits as the pending
  // word. A slot without a blank has no possessive to split off.
  p = InStr(T(TI), " ");
  if (Is(WordClass, 9) && Holds(p > 0) &&
      RULE("14", Last("05") && WordClass == 9 && InList(Left(T(TI), p - 1), " my your our their his her its "))) {
    PendingWord = Left(T(TI), p - 1);
    T(TI) = Right(T(TI), Len(T(TI)) - p);
    WordClass = 1;
  }
  // 15: "pöydällä laatikossa": the noun before is absorbed.
  if (Below(WordClass, 3) &&
      RULE("15", Last("01") && WordClass < 3 && PreviousPendingWord != "" && PendingWord != "" &&
                     EndsInOneOf(S(SI), " ssa ss\xE4 ", 3) && EndsInOneOf(S(SI - 2), " lla ll\xE4 ", 3))) {
    SetCode(TI - 2, "88");
  }
  // 16: "myydä loppuun": "sell out".
  if (GATED(SourceMisses(4) || WordIs("sell"), "16", T(TI) == "sell" && S(SI + 4) == "loppuun")) {
    S(SI + 4) = " ";
    T(TI) = "sell out";
    if (Holds(SI + 5 >= SourceTokenCount)) SourceTokenCount = SourceTokenCount - 2;
  }
  return kGoOn;
}
bool RulesOneToSixteen() { return PARLENTO_RUN_BLOCK(RulesOneToSixteenBody); }

PARLENTO_BLOCK_TWICE
bool RulesSeventeenToThirtyFourBody() {
  // 17: a bare participle after a prepositional noun.
  if (Is(WordClass, 3) && RULE("17", Last("01") && WordClass == 3 && Tense == 3 && !Contains(T(TI), " ") &&
                                         PendingWord == "" && G(TI) == 0 && Tag(TI - 2) == "pr")) {
    MakePastForm();
    AppendCode("03");
    SetTag(TI, "pp");
    WordDoneFlag = 1;
    return kLeave;
  }
  // 18: "talon ja pihan": "house and garden's", one slot.
  if (Below(WordClass, 3) && RULE("18", Last("0188") && WordClass < 3 && G(TI) > 0 && InList(T(TI - 2), " and or ") &&
                                            Tag(TI - 4) == "g1")) {
    ApplySourceCapitalisation();
    T(TI - 4) = T(TI - 4) + " " + T(TI - 2) + T(TI - 1) + T(TI);
    TI = TI - 4;
    DropCodes();
    return kLeave;
  }
  // 19: a noun with the first of the pending words before: one slot.
  if (Below(WordClass, 3) && RULE("19", Last("05") && WordClass < 3 && PendingWord != "" && PreviousPendingWord != "" &&
                                            Left(PreviousPendingWord, Len(PendingWord) + 1) == PendingWord + " ")) {
    ApplySourceCapitalisation();
    Merge();
    SetCode(TI, "01");
    return kLeave;
  }
  // 20: "1990-luvun lopulta": "at the end of the 1990s".
  if (RULE("20", Right(S(SI), 6) == "-luvun" && S(SI + 2) == "lopulta")) {
    T(TI) = Replace(T(TI), "-figure", "s");
    T(TI) = "at the end of the " + T(TI);
    SI = SI + 2;
  }
  // 21: "suomalaisen" before a name: "finnish".
  if (RULE("21", LowerIs(T(TI), "finnish person") && S(SI + 1) == " " && Capital(Left(S(SI + 2), 1)))) {
    T(TI) = "finnish";
    WordClass = 5;
    if (Holds(EndsWith(S(SI), "sen"))) {
      G(TI) = 1;
      AppendCode("05");
      SetTag(TI, "g1");
      return kLeave;
    }
  }
  // 22: "5 henkeä": "lives".
  if (RULE("22", TI > 2 && S(SI) == "henke\xE4" && Val(S(SI - 2)) > 0)) {
    T(TI) = "lives";
    WordClass = 2;
  }
  if (Is(WordClass, 3) && Holds(PresentVerb())) {
    // 23: "is accompanying" before a verb: "could".
    if (RULE("23", PresentVerb() && T(TI - 2) == "is accompanying")) {
      T(TI - 2) = "could";
      return Close("03");
    }
    // 24: after "can", "must" ...: the verb as it is.
    if (RULE("24", PresentVerb() && InList(T(TI - 2), kModalWords))) return Close("03");
    // 25: after "can be": a perfect.
    if (RULE("25", PresentVerb() && T(TI - 2) == "can be")) Tense = 2;
  }
  // 26: after "could be": a perfect (rule 25 may have made it one already).
  if (Is(WordClass, 3) && RULE("26", PresentVerb() && T(TI - 2) == "could be")) Tense = 2;
  if (Is(WordClass, 3)) {
    // 27: "voi hyvin mennä": the verb as it is, two words after "can".
    if (RULE("27", TI > 4 && WordClass == 3 && Tense == 0 && PendingWord == "" && InList(T(TI - 4), kModalWords))) {
      return Close("03");
    }
    // 28: "is ..." two words back before a perfect: "has ...".
    if (RULE("28", TI > 4 && WordClass == 3 && Tense == 2 && PendingWord == "" && BeginsWith(T(TI - 4), "is "))) {
      T(TI - 4) = Replace(T(TI - 4), "is ", "has ");
    }
    // 29: "has not been" moves next to the verb.
    if (RULE("29", TI > 4 && WordClass == 3 && Tense == 2 && PendingWord == "" && T(TI - 4) == "has not been")) {
      T(TI - 4) = T(TI - 2);
      T(TI - 2) = "has not been";
    }
  }
  // 30: "nopeasti kasvavan": the adverb before is a genitive modifier.
  if (RULE("30", Last("05") && WordClass == 5 && G(TI) > 0 && EndsWith(S(SI - 2), "sti"))) {
    G(TI - 2) = 1;
    SetTag(TI - 2, "g1");
  }
  // 31: "is trying" before a verb: "to go".
  //     (Not across a comma, where the verb opens a clause of its own: "Jos
  //     sataa, mennään elokuviin." gave "If it rains, to go".)
  if (Is(WordClass, 3) && RULE("31", TI > 2 && WordClass == 3 && Tense == 0 && PendingWord == "" &&
                                         BeginsWith(T(TI - 2), "is ") && EndsWith(T(TI - 2), "ing") &&
                                         !Contains(T(TI - 1), ","))) {
    T(TI) = "to " + T(TI);
    return Close("03");
  }
  // 32: "voitti 5 kertaa": the numeral after a simple past is absorbed.
  if (RULE("32", Last("0305") && WordClass < 3 && PendingWord != "" && Tag(TI - 4) == "pt" && Tag(TI - 2) == "Nu" &&
                     EndsWith(S(SI - 2), "n"))) {
    SetCode(TI - 2, "88");
  }
  // 33: "reilusti yli viisi": "in excess of".
  if (RULE("33", Last("05") && InSharedList(number_words_list, T(TI), NumberWords) && T(TI - 2) == "fair")) T(TI - 2) = "in excess of";
  // 34: "omenat, suuret ja päärynät" coordination: one slot, and goes on.
  if (Below(WordClass, 3) && RULE("34", Last("018805") && WordClass < 3 && G(TI) == 0 && PendingWord == "" &&
                                            T(TI - 4) == "and" && Tags(TI - 6, 6) == "      ")) {
    T(TI - 6) = T(TI - 6) + " and " + T(TI - 2) + T(TI - 1) + T(TI);
    TI = TI - 6;
    DropCodes(3);
  }
  return kGoOn;
}
bool RulesSeventeenToThirtyFour() { return PARLENTO_RUN_BLOCK(RulesSeventeenToThirtyFourBody); }

PARLENTO_BLOCK_TWICE
bool RulesThirtyFiveToFiftyBody() {
  // 35: "syö": "is eating".
  if (GATED(WordIs("eat"), "35", T(TI) == "eat" && TypedSourceWord == "sy\xF6")) {
    T(TI) = "is eating";
    return Close("88");
  }
  // 36: "olivat": "were".
  if (GATED(WordIs("be"), "36", T(TI) == "be" && TypedSourceWord == "olivat")) {
    T(TI) = "were";
    WordClass = 95;
  }
  // 37: "MM-kisat": "World Championship games".
  if (GATED(WordBegins("For Instance-"), "37", BeginsWith(T(TI), "For Instance-"))) {
    T(TI) = Replace(T(TI), "For Instance-", "World Championship ");
  }
  // 38: a capitalised word after a -sesti adverb and a numeral: the numeral
  // is absorbed.
  if (RULE("38", Val(S(SI)) == 0 && Last("05") && Capital(Left(S(SI), 1)) && EndsWith(S(SI - 2), "sesti"))) {
    SetCode(TI - 2, "88");
  }
  // 39: the first word of the sentence in lower case.
  if (RULE("39", TI == 1)) T(TI) = LCase(T(TI));
  // 40: "to be ..." for a word in -n, as it is.
  if (GATED(SourceMisses(0) || WordBegins("to be "), "40", BeginsWith(T(TI), "to be ") && EndsWith(S(SI), "n"))) return Close("88");
  // 41: "voidaan tehdä" after "can be": "can be done".
  if (Is(WordClass, 3) && RULE("41", TI > 2 && WordClass == 3 && S(SI) == LookedUpForm && T(TI - 2) == "can be")) {
    Tense = 2;
    MakePastForm();
    AppendCode("03");
    SetTag(TI, "pp");
    return kLeave;
  }
  // 42: "laski." glossed "calculated": "dropped".
  if (GATED(SourceMisses(1) || WordIs("calculated"), "42", T(TI) == "calculated" && S(SI + 1) != " ")) T(TI) = "dropped";
  // 43, 44: "heinäkuu" read as "straw" before a month or weekday: "July".
  if (Holds(TI > 4 && InSharedList(calendar_words_list, T(TI), CalendarWords))) {
    if (RULE("43", TI > 4 && InSharedList(calendar_words_list, T(TI), CalendarWords) && T(TI - 2) == "straw")) T(TI - 2) = "July";
    if (RULE("44", TI > 4 && InSharedList(calendar_words_list, T(TI), CalendarWords) && T(TI - 4) == "straw")) T(TI - 4) = "July";
  }
  GATE(ClassIs(3) && NumIs(Tense, 0) && PendingIs("") && CodesEnd("03"))
  if (Is(WordClass, 3) && Holds(Last("03") && WordClass == 3 && PendingWord == "" && Tense == 0)) {
    // 45: after "can": the verb as it is.
    if (RULE("45", Last("03") && WordClass == 3 && PendingWord == "" && Tense == 0 && T(TI - 2) == "can")) {
      return Close("03");
    }
    // 46: after "to can": "can" and the verb.
    if (RULE("46", Last("03") && WordClass == 3 && PendingWord == "" && Tense == 0 && T(TI - 2) == "to can")) {
      T(TI - 2) = "can";
      return Close("03");
    }
  }
  // 47: a plural verb after an absorbed noun: the noun is a noun again.
  if (Is(WordClass, 3) && GATED(ClassIs(3) && NumAbove(PluralFlag, 0) && NumBelow(PreviousWordClass, 3) && PendingIs("") && CodesEnd("88"), "47", Last("88") && WordClass == 3 && PluralFlag > 0 && PendingWord == "" &&
                                         PreviousWordClass < 3)) {
    SetCode(TI - 2, "01");
  }
  // 48: a capitalised word with a pending word after a lower-case genitive:
  // the genitive is absorbed.
  if (Below(WordClass, 3) && RULE("48", Last("01") && WordClass < 3 && PendingWord != "" && Capital(Left(S(SI), 1)) &&
                                            Tag(TI - 2) == "g1" && Small(Left(T(TI - 2), 1)))) {
    SetCode(TI - 2, "88");
  }
  // 49: "separate" after a genitive: "separation".
  if (GATED(Misses(-2) || WordIs("separate"), "49", Last("01") && T(TI) == "separate" && G(TI - 2) > 0)) {
    T(TI) = "separation";
    WordClass = 1;
  }
  // 50: "nykyistä nopeammin": "faster than current".
  if (Is(WordClass, 5) &&
      RULE("50", Last("05") && WordClass == 5 && EndsWith(S(SI), "mmin") && T(TI - 2) == "current")) {
    T(TI - 2) = T(TI) + " than " + T(TI - 2);
    TI = TI - 2;
    return kLeave;
  }
  return kGoOn;
}
bool RulesThirtyFiveToFifty() { return PARLENTO_RUN_BLOCK(RulesThirtyFiveToFiftyBody); }

}  // namespace

bool InfinitivesModalsWordSenses() {
  return RulesOneToSixteen() || RulesSeventeenToThirtyFour() || RulesThirtyFiveToFifty();
}

}  // namespace parlento::stage09
