// Ninth stage, fourth run: the current word merged into the slot before
// (a pending phrase that repeats the previous preposition, "aged almost
// 50", a postposition in front of its genitive, "apples and pears"), verbs
// after a pending subject pronoun ("i go"), proper names at the start of a
// sentence and after a verb, word-sense fixes by the Finnish word,
// was/has/is agreement after "and" and a plural subject, words typed in
// capitals, and the number-word flag for the next run.
#include "rules_fi_en/stage09/stage09.h"

#define PARLENTO_RULE_GROUP "fi-en.stage09.merges"

namespace parlento::stage09 {
namespace {

constexpr const char* kApproximations = " almost over under nearly different ";
constexpr const char* kSubjectPronouns = " i you we they he she it ";

// 33 to 36: the verb at the head of the slot agrees with a plural subject
// ("was told he was ill" gives "were told he was ill").
struct AgreementRow {
  core::RuleSite site;
  bool after_and;  // the slot before holds " and " (else: a plural subject)
  const char* singular;
  const char* plural;
};
AgreementRow kAgreement[] = {
    {RULE_ROW("33"), true, "was ", "were "},
    {RULE_ROW("34"), false, "was ", "were "},
    {RULE_ROW("35"), false, "has ", "have "},
    {RULE_ROW("36"), false, "is ", "are "},
};

PARLENTO_BLOCK_TWICE
bool RulesOneToThirteenBody() {
  Num p;
  if (Below(WordClass, 3) && !PendingWord.str().empty()) {
    // 1: "talon katolla" after "in the house": the rest of the pending phrase
    // takes the place of the first " the " ("in his house of the king").
    p = InText(PendingWord, " ");
    if (RULE("1", Last("01") && WordClass < 3 && PendingWord != "" && PreviousPendingWord != "" &&
                      Contains(PendingWord, " ") && Left(T(TI - 2), p) == Left(PendingWord, p) &&
                      Contains(T(TI - 2), " the "))) {
      T(TI - 2) = ReplaceFirst(T(TI - 2), " the ", " " + Right(PendingWord, Len(PendingWord) - p) + " ");
      ApplySourceCapitalisation();
      Merge();
      return kLeave;
    }
  }
  // 2: "olisi tullut" with "would be" pending: "would be came".
  if (Is(WordClass, 3) && GATED(ClassIs(3) && NumAbove(Tense, 0) && PendingIs("would be"), "2", WordClass == 3 && Tense > 0 && PendingWord == "would be")) {
    MakePastForm();
    T(TI) = PendingWord + " " + T(TI);
    return Close("03");
  }
  // 3: "talossa 5 huonetta ja": the noun joins its numeral.
  if (Below(WordClass, 3) && RULE("3", Last("0105") && WordClass < 3 && PendingWord == "" && S(SI + 2) == "ja" &&
                                          G(TI) == 0 && Tags(TI - 4, 4) == "prNu")) {
    ApplySourceCapitalisation();
    Merge();
    SetTag(TI, "  ");
    SetCode(TI, "01");
    return kLeave;
  }
  // 4: "Matti lukee": a verb after a capitalised noun: "reads".
  if (Is(WordClass, 3) && RULE("4", Last("01") && WordClass == 3 && PendingWord == "" && Tense == 0 &&
                                        TypedSourceWord == LookedUpForm && NoNegation() && Capital(S(SI - 2)))) {
    PluralFlag = 1;
    MakeSForm();
    return Close("03");
  }
  // 5: "Matti Virtanen" at the start of a sentence: one name.
  if (RULE("5", TI == 1 && WordClass < 3 && LCaseIs(S(SI), LookedUpForm) && S(SI + 1) == " " &&
                    Capital(S(SI + 2)))) {
    AssembleProperNamePhrase();
  }
  // 6: two nouns with different pending words: the one before is absorbed.
  if (RULE("6", Last("01") && PreviousPendingWord != "" && !EndsInOneOf(S(SI), " lla ll\xE4 ", 3) &&
                    PendingWord != "" && WordClass < 3 && PendingWord != PreviousPendingWord)) {
    SetCode(TI - 2, "88");
  }
  // 7: "lähes 50-vuotias": "aged almost 50".
  if (GATED(Misses(-2) || WordEnds("-year-old"), "7", TI > 2 && EndsWith(T(TI), "-year-old") && LCaseIn(T(TI - 2), kApproximations))) {
    T(TI - 2) = "aged " + LCase(T(TI - 2) + " " + Left(T(TI), Len(T(TI)) - 9));
    TI = TI - 2;
    return kLeave;
  }
  // 8: "liian suurella": an adjective with a pending word joins "too".
  if (Is(WordClass, 5) && RULE("8", TI > 2 && WordClass == 5 && PendingWord != "" &&
                                        LCaseIn(T(TI - 2), " almost over under nearly too different "))) {
    Merge();
    DropCodes();
  }
  // 9: "talon takana": "behind the house"; a comma after it where a blank
  // stood.
  if (Is(WordClass, 81) && RULE("9", Last("01") && WordClass == 81 && Tag(TI - 2) == "g1")) {
    if (Holds(Capital(T(TI - 2)))) {
      T(TI - 2) = T(TI) + JoiningBlank(T(TI - 1)) + T(TI - 2);
    } else {
      T(TI - 2) = T(TI) + " the " + T(TI - 2);
    }
    TI = TI - 2;
    SetCode(TI, "88");
    SetTag(TI, "  ");
    CommaAfterWord();
    return kLeave;
  }
  if (Below(WordClass, 3)) {
    // 10: "talon katon": a genitive after a genitive, one slot.
    if (RULE("10", Last("01") && WordClass < 3 && G(TI) > 0 && T(TI - 1) == " " && Tag(TI - 2) == "g1")) {
      Merge();
      return kLeave;
    }
  }
  // 11: "talon rakentamisesta": " for building the house".
  if (GATED(Misses(-2) || SourceMisses(0) || WordEnds("ing"), "11", PendingWord == "from" && Last("01") && EndsWith(T(TI), "ing") &&
                     EndsInOneOf(S(SI), " misesta misest\xE4 ", 7) && G(TI - 2) > 0)) {
    T(TI - 2) = " for " + T(TI) + " the " + T(TI - 2);
    TI = TI - 2;
    SetTag(TI, "pr");
    G(TI) = 0;
    return kLeave;
  }
  // 12: a genitive after a verb before punctuation: "the ...".
  if (Below(WordClass, 3) && RULE("12", Last("03") && WordClass < 3 && G(TI) > 0 && S(SI + 1) != " ")) {
    T(TI) = "the " + T(TI);
  }
  // 13: "5-vuotias": the age joins its number, and goes on as a noun.
  if (GATED(WordEnds("-old"), "13", Last("05") && EndsWith(T(TI), "-old"))) {
    Merge();
    G(TI) = G(TI + 2);
    DropCodes();
    WordClass = 1;
  }
  return kGoOn;
}
bool RulesOneToThirteen() { return PARLENTO_RUN_BLOCK(RulesOneToThirteenBody); }

PARLENTO_BLOCK_TWICE
bool RulesFourteenToTwentySixBody() {
  // 14: "pidetään" glossed "is being held" before a noun: "is thought to be".
  if (RULE("14", TI > 2 && WordClass < 3 && PendingWord == "" && G(TI) == 0 && T(TI - 2) == "is being held")) {
    T(TI - 2) = "is thought to be";
  }
  if (Is(WordClass, 3)) {
    // 15: "menen": "i go".
    if (GATED(ClassIs(3) && NumIs(Tense, 0) && !PendingIs(""), "15", !Last("29") && WordClass == 3 && PendingWord != "" && Tense == 0 &&
                       InList(PendingWord, kSubjectPronouns))) {
      T(TI) = PendingWord + " " + T(TI);
      return Close("03");
    }
    // 16: "menin": "i went".
    if (GATED(ClassIs(3) && NumIs(Tense, 1) && !PendingIs(""), "16", !Last("29") && WordClass == 3 && PendingWord != "" && Tense == 1 &&
                       InList(PendingWord, kSubjectPronouns))) {
      MakePastForm();
      T(TI) = PendingWord + " " + T(TI);
      return Close("03");
    }
  }
  // 17: "omenat ja päärynät": "apples and pears", one slot, and goes on.
  if (Below(WordClass, 3) && RULE("17", Last("0188") && WordClass < 3 && PendingWord == "" &&
                                            InList(T(TI - 2), " and or ") && Tag(TI - 4) != "pr")) {
    ApplySourceCapitalisation();
    T(TI - 4) = T(TI - 4) + " " + T(TI - 2) + T(TI - 1) + T(TI);
    TI = TI - 4;
    DropCodes(2);
  }
  // 18: "suuri ja kaunis": two adjectives, the same.
  if (Is(WordClass, 5) && RULE("18", Last("0588") && WordClass == 5 && PendingWord == "" &&
                                         InList(T(TI - 2), " and or ") && Tag(TI - 4) != "pr")) {
    ApplySourceCapitalisation();
    T(TI - 4) = T(TI - 4) + " " + T(TI - 2) + T(TI - 1) + T(TI);
    TI = TI - 4;
    DropCodes(2);
  }
  // 19: "sodan loppua": the noun "end".
  if (GATED(Misses(-2) || SourceMisses(0) || WordIs("finish"), "19", Last("01") && T(TI) == "finish" && WordClass == 3 && S(SI) == "loppua" && G(TI - 2) > 0)) {
    T(TI) = "end";
    WordClass = 1;
  }
  // 20: "tämä": a demonstrative, as it is.
  if (Is(WordClass, 5) && RULE("20", TI > 2 && WordClass == 5 && PendingWord == "" && G(TI) == 0 &&
                                         InList(T(TI), " this that these those "))) {
    return Close("05");
  }
  // 21: "5 kiloa omenoita": "5 kilos of apples".
  if (Below(WordClass, 3) && RULE("21", TI > 2 && WordClass < 3 && PluralFlag > 0 && EndsWith(T(TI - 2), "kilos"))) {
    MakeSForm();
    T(TI - 2) = T(TI - 2) + " of " + T(TI);
    TI = TI - 2;
    SetTag(TI, "  ");
    return kLeave;
  }
  // 22: "talon 5 mukaan": a number after a genitive before a postposition.
  if (RULE("22", Val(T(TI)) > 0 && Last("01") && InSharedList(postpositions_list, S(SI + 2), PostpositionList) && PendingWord == "" &&
                     G(TI) == 0 && G(TI - 2) > 0)) {
    Merge();
    return kLeave;
  }
  // 23: "lähes 50": "almost", as it is.
  if (RULE("23", LCaseIn(T(TI), kApproximations) && CharIn(Left(S(SI + 2), 1), "0123456789") &&
                     PendingWord == "" && G(TI) == 0)) {
    return Close("05");
  }
  // 24: "vanhojen kohdalla": "for those old".
  if (GATED(SourceMisses(-2) || SourceMisses(0) || WordIs("in the position"), "24", Last("05") && T(TI) == "in the position" && S(SI) == "kohdalla" && EndsWith(S(SI - 2), "n"))) {
    T(TI - 2) = "for those " + T(TI - 2);
    TI = TI - 2;
    return kLeave;
  }
  // 25: "Saksan maa- ja": "Land".
  if (GATED(SourceMisses(0) || SourceMisses(1) || WordIs("country"), "25", T(TI) == "country" && S(SI) == "maa" && S(SI + 1) == "- ")) T(TI) = "Land";
  // 26: "itsensä": dropped.
  if (GATED(SourceMisses(0) || WordIs("himself"), "26", T(TI) == "himself" && S(SI) == "itsens\xE4")) {
    TI = TI - 2;
    return kLeave;
  }
  return kGoOn;
}
bool RulesFourteenToTwentySix() { return PARLENTO_RUN_BLOCK(RulesFourteenToTwentySixBody); }

PARLENTO_BLOCK_TWICE
bool RulesTwentySevenToFortyTwoBody() {
  // 27: "tapasi Matti Virtasen": a name after a verb.
  if (Below(WordClass, 3) && RULE("27", PreviousWordClass > 2 && WordClass < 3 && S(SI) == LookedUpForm &&
                                            S(SI + 1) == " " && Capital(S(SI + 2)))) {
    AssembleProperNamePhrase();
  }
  // 28: "olivat" read as "be": "were".
  if (GATED(SourceMisses(0) || WordIs("be"), "28", T(TI) == "be" && BeginsWith(S(SI), "oli"))) T(TI) = "were";
  // 29: "hyvää toimia": the noun "actions".
  if (GATED(SourceMisses(0) || WordIs("function"), "29", T(TI) == "function" && S(SI) == "toimia" && PreviousWordClass == 5)) {
    T(TI) = "action";
    WordClass = 1;
    PluralFlag = 1;
  }
  // 30: "valvon." glossed "supervise": "supervision".
  if (GATED(SourceMisses(1) || WordIs("supervise"), "30", T(TI) == "supervise" && PendingWord == "i" && S(SI + 1) != " ")) {
    T(TI) = "supervision";
    PendingWord = "";
    WordClass = 2;
  }
  // 31: a complete "his ..." phrase: "his" waits as the pending word.
  if (GATED(WordBegins("his "), "31", WordClass == 9 && BeginsWith(T(TI), "his "))) {
    T(TI) = Replace(T(TI), "his ", "");
    PendingWord = "his";
    WordClass = 2;
  }
  // 32: "Matti ja Liisa olivat": the pending "was" becomes "were".
  if (RULE("32", TI > 2 && Contains(T(TI - 2), " and ") && PendingWord == "was")) PendingWord = "were";
  // 33 to 36: "was", "has", "is" at the head of the slot agree with a plural
  // subject; only the head changes.
  if (Holds(TI > 2)) {
    for (auto& row : kAgreement) {
      Tri subject = row.after_and ? Contains(T(TI - 2), " and ") : PluralSubject > 0;
      if (core::Fire(row.site, TI > 2 && BeginsWith(T(TI), row.singular) && subject)) {
        T(TI) = ReplaceFirst(T(TI), row.singular, row.plural);
      }
    }
  }
  // 37: "USA": a word typed in capitals keeps them.
  if (Below(WordClass, 3) &&
      RULE("37", UCase(TypedSourceWord) == TypedSourceWord && WordClass < 3 && PendingWord == "" && G(TI) == 0)) {
    if (Holds(Small(Left(T(TI), 1)))) T(TI) = UCase(T(TI));
    // The word takes its code here, at the first slot or later, so that
    // the codes stay in step with the slots.
    return Close("01");
  }
  // 38: a genitive is a noun.
  if (RULE("38", G(TI) > 0)) {
    WordClass = 1;
    G(TI) = 1;
  }
  // 39: a name is a noun.
  if (GATED(ClassIs(2), "39", WordClass == 2)) WordClass = 1;
  // 40: a participle with a pending preposition before a verb: a modifier.
  if (GATED(NumIs(PreviousTense, 3) && TextIsNot(PreviousPendingWord, "") && CodesEnd("03"), "40", Last("03") && PreviousTense == 3 && PreviousPendingWord != "" &&
                     InSharedList(preposition_list, PreviousPendingWord, PrepositionList))) {
    SetCode(TI - 2, "05");
  }
  // 41: "viisi": a number word, as it is.
  if (Is(WordClass, 5) &&
      RULE("41", WordClass == 5 && InSharedList(number_words_list, T(TI), NumberWords) && PendingWord == "" && G(TI) == 0)) {
    AppendCode("05");
    SetTag(TI, "Nu");
    return kLeave;
  }
  // 42: the number-word flag for the next run.
  STEP("42");
  NumberWordFlag = Holds(T(TI) == "zero" || InSharedList(number_words_list, T(TI), NumberWords)) ? 1 : 0;
  return kGoOn;
}
bool RulesTwentySevenToFortyTwo() { return PARLENTO_RUN_BLOCK(RulesTwentySevenToFortyTwoBody); }

}  // namespace

bool PhraseMergesAgesAgreement() {
  return RulesOneToThirteen() || RulesFourteenToTwentySix() || RulesTwentySevenToFortyTwo();
}

}  // namespace parlento::stage09
