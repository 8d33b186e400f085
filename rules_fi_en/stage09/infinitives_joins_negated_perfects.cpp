// Ninth stage, first run: verbs in their dictionary form after another word
// made to-infinitives ("haluaa lähteä": "wants to leave"), the pending words
// of the possessive suffixes -nsa/-nsä, nouns, numerals and names joined to
// the slot before, negated and plain perfects with "has"/"have" (not) and
// "been", and a few word swaps ("amount of", "promise", "belong").
#include "rules_fi_en/stage09/stage09.h"
#include "rules_fi_en/held_negation.h"

#define PARLENTO_RULE_GROUP "fi-en.stage09.infinitives"

namespace parlento::stage09 {
namespace {

// The -nsa/-nsä possessive suffixes.
constexpr const char* kPossessiveSuffixes = " nsa ns\xE4 ";

// 20, 21: the negated perfect auxiliary for the subject's number.
Text NegatedHave() { return Holds(PluralSubject == 0) ? Text("has not") : Text("have not"); }

// 20, 21: the participle, with "been" in front of a bare one.
void NegatedParticiple() {
  MakePastForm();
  if (Holds(!Contains(T(TI), " ") && Tense == 3)) T(TI) = "been " + T(TI);
}

PARLENTO_BLOCK_TWICE
bool RulesOneToTwelveBody() {
  // 1: "alkoi lähteä" after an absorbed word: "to leave"; not after a word
  //    that opens a clause ("että en voi tulla").
  if (Is(WordClass, 3) && !AfterClauseWord() && !HeldNegatedVerb() && RULE("1", Last("88") && NoNegation() && WordClass == 3 && PluralFlag == 0 && Tense == 0 &&
                                        PendingWord == "" && G(TI - 2) == 0)) {
    T(TI) = "to " + T(TI);
    return Close("03");
  }
  // 2: "talossaan": a pending possessive makes the noun before absorbed.
  if (Below(WordClass, 3) && GATED(ClassBelow(3) && !PendingIs("") && CodesEnd("01"), "2", Last("01") && WordClass < 3 && PendingWord != "")) {
    if (Holds(InList(PreviousPendingWord, " his her their its "))) SetCode(TI - 2, "88");
    if (Holds(EndsInOneOf(S(SI - 2), kPossessiveSuffixes, 3))) SetCode(TI - 2, "88");
  }
  // 3: "lapset haluavat lähteä": "to leave" after a plural noun.
  if (Is(WordClass, 3) &&
      RULE("3", Last("01") && PluralSubject > 0 && PreviousPendingWord == "" && NoNegation() && WordClass == 3 &&
                    TypedSourceWord == LookedUpForm && PluralFlag == 0 && Tense == 0 && G(TI - 2) == 0)) {
    T(TI) = "to " + T(TI);
    return Close("03");
  }
  // 4: "rahan määrä": "amount of money".
  if (GATED(Misses(-2) || WordIs("amount"), "4", Last("01") && T(TI) == "amount" && PendingWord == "" && PluralFlag == 0 && G(TI) == 0 &&
                    G(TI - 2) > 0)) {
    T(TI - 2) = "amount of " + T(TI - 2);
    TI = TI - 2;
    SetTag(TI, "  ");
    G(TI - 2) = 0;
    G(TI) = 0;
    return kLeave;
  }
  // 5: "talon ovestaan": the genitive mark moves to the suffixed noun.
  if (Below(WordClass, 3) && RULE("5", Last("01") && WordClass < 3 && PendingWord != "" &&
                                           EndsInOneOf(S(SI), kPossessiveSuffixes, 3) && G(TI - 2) > 0)) {
    SetTag(TI - 2, "  ");
    G(TI - 2) = 0;
    G(TI) = 1;
    SetTag(TI, "g1");
    T(TI) = PendingWord + " " + T(TI);
    AppendCode("01");
    PendingWord = "";
    return kLeave;
  }
  // 6: "autonsa kanssa": the pending word goes in front of the suffixed noun.
  if (Below(WordClass, 3) &&
      RULE("6", Last("01") && WordClass < 3 && PendingWord != "" && EndsInOneOf(S(SI - 2), kPossessiveSuffixes, 3))) {
    ApplySourceCapitalisation();
    T(TI - 2) = PendingWord + " " + T(TI - 2);
    return Close("88");
  }
  if (Is(WordClass, 3)) {
    // 7: "voi olla tarkoitus lähteä": "can be" moves after the noun; "the
    // intention to leave".
    if (RULE("7", NoNegation() && TI > 4 && WordClass == 3 && LCaseIs(S(SI), LookedUpForm))) {
      if (Holds(T(TI - 4) == "can be")) {
        T(TI - 4) = T(TI - 2);
        T(TI - 2) = "can be";
        Tense = 2;
      }
      if (Holds(Right(T(TI - 2), 9) == "intention")) {
        T(TI) = "to " + T(TI);
        return Close("03");
      }
    }
    // 8: a pending "to": "to leave".
    if (GATED(ClassIs(3) && NumIs(Tense, 0) && PendingIs("to"), "8", WordClass == 3 && Tense == 0 && PendingWord == "to")) {
      T(TI) = "to " + T(TI);
      return Close("03");
    }
  }
  // 9: "lähteäkseen": "in order to leave".
  if (GATED(PendingIs("in order to"), "9", PendingWord == "in order to")) {
    T(TI) = "in order to " + T(TI);
    return Close("88");
  }
  // 10: "and" after an absorbed word joins it.
  if (GATED(WordIs("and"), "10", Last("88") && T(TI) == "and")) {
    T(TI - 2) = T(TI - 2) + " and";
    TI = TI - 2;
    return kLeave;
  }
  // 11: "sään huolimatta": "despite" after a noun that is no genitive.
  if (GATED(Misses(-2) || WordIs("despite"), "11", Last("01") && T(TI) == "despite" && Tag(TI - 2) != "g1")) return Close("88");
  // 12: "talo 5": a number after a noun.
  if (RULE("12", Last("01") && EndsInDigit(T(TI)))) {
    AppendCode("05");
    SetTag(TI, "Nu");
    return kLeave;
  }
  return kGoOn;
}
bool RulesOneToTwelve() { return PARLENTO_RUN_BLOCK(RulesOneToTwelveBody); }

PARLENTO_BLOCK_TWICE
bool RulesThirteenToTwentyOneBody() {
  Text aux;
  Num p;
  // 13: "vastaa": "is responsible for", by the subject's number.
  if (GATED(WordIs("be responsible for"), "13", T(TI) == "be responsible for" && TI > 2)) {
    aux = Holds(Contains(T(TI - 2), " and ") || PluralSubject > 0) ? Text("are ") : Text("is ");
    T(TI) = Replace(T(TI), "be ", aux);
  }
  // 14: "kuulunut" read as "hear": "belong".
  if (GATED(WordIs("hear"), "14", T(TI) == "hear" && TypedSourceWord == "kuulunut")) T(TI) = "belong";
  // 15: a perfect after an absorbed genitive with a pending word: the
  // genitive was a prepositional noun.
  if (Is(WordClass, 3) && RULE("15", Last("88") && WordClass == 3 && Tense > 1 && PreviousPendingWord != "" &&
                                         Tag(TI - 2) == "g1")) {
    SetTag(TI - 2, "pr");
    SetCode(TI - 2, "01");
  }
  // 16: "talon 5 metrin": a genitive, a number and a genitive noun in one slot.
  if (Below(WordClass, 3) &&
      RULE("16", Last("0505") && WordClass < 3 && G(TI) > 0 && Tags(TI - 4, 4) == "g1Nu")) {
    T(TI - 4) = T(TI - 4) + " " + T(TI - 2) + T(TI - 1) + T(TI);
    PluralFlag = 1;
    TI = TI - 4;
    DropCodes(2);
    MidSet(TargetTags, TI, 4, "    ");
  }
  // 17: "kahden talon": two genitives after a number, in one slot.
  if (Below(WordClass, 3) && RULE("17", Last("05") && WordClass < 3 && G(TI) > 0 && G(TI - 2) > 0)) {
    ApplySourceCapitalisation();
    Merge();
    SetCode(TI, "01");
    return kLeave;
  }
  // 18: "talon ovi": a noun after a genitive, in one slot.
  if (Below(WordClass, 3) &&
      RULE("18", Last("01") && WordClass < 3 && PendingWord == "" && G(TI) == 0 && G(TI - 2) > 0)) {
    ApplySourceCapitalisation();
    Merge();
    G(TI) = 0;
    SetTag(TI, "  ");
    return kLeave;
  }
  // 19: "lähellä" after a noun: "near".
  if (GATED(Misses(-2) || SourceMisses(0) || WordIs("near"), "19", Last("01") && T(TI) == "near" && S(SI) == "l\xE4hell\xE4" && G(TI - 2) == 0)) return Close("05");
  if (Is(WordClass, 3)) {
    // 20: "ei poika ole syönyt": "the boy has not eaten"; the negation's slot
    // is emptied and absorbed.
    if (GATED(ClassIs(3) && NumAbove(Tense, 1) && CodesEnd("7801"), "20", Last("7801") && WordClass == 3 && Tense > 1)) {
      aux = NegatedHave();
      NegatedParticiple();
      T(TI - 2) = T(TI - 2) + " " + aux;
      AppendCode("03");
      SetCode(TI - 4, "88");
      T(TI - 4) = "";
      return kLeave;
    }
    // 21: "ei ole koskaan syönyt": the negation earlier in the sentence
    // takes the auxiliary, absorbed.
    if (RULE("21", HasNegation() && WordClass == 3 && Tense > 1)) {
      p = NegationAt();
      aux = NegatedHave();
      NegatedParticiple();
      T(p) = aux;
      AppendCode("03");
      SetCode(p, "88");
      return kLeave;
    }
  }
  return kGoOn;
}
bool RulesThirteenToTwentyOne() { return PARLENTO_RUN_BLOCK(RulesThirteenToTwentyOneBody); }

PARLENTO_BLOCK_TWICE
bool RulesTwentyTwoToThirtyTwoBody() {
  Text aux;
  // 22: a perfect: "is" in the phrase before becomes "has".
  if (Is(WordClass, 3) && GATED(ClassIs(3) && NumAbove(Tense, 1), "22", TI > 2 && WordClass == 3 && Tense > 1)) PerfectAuxiliaries(T(TI - 2));
  // 23: "kivi talo": a noun joined to the untagged noun before.
  if (Below(WordClass, 3) &&
      RULE("23", Last("01") && WordClass < 3 && G(TI) == 0 && PendingWord == "" && Tag(TI - 2) == "  ")) {
    ApplySourceCapitalisation();
    Merge();
    return kLeave;
  }
  // 24: "Helsinki -Tampereella": the pending word in front of the hyphened pair.
  if (Below(WordClass, 3) && RULE("24", Last("01") && WordClass < 3 && PendingWord != "" && T(TI - 1) == " -")) {
    ApplySourceCapitalisation();
    T(TI - 2) = PendingWord + " " + T(TI - 2) + T(TI - 1) + T(TI);
    TI = TI - 2;
    SetTag(TI, "pr");
    return kLeave;
  }
  // 25: "herra Matti Virtanen": capitalised words after a noun make a name.
  if (Below(WordClass, 3) &&
      RULE("25", Last("01") && WordClass < 3 && Capital(S(SI)) && PendingWord == "" && G(TI) == 0 &&
                     Val(T(TI)) == 0 && Tag(TI - 2) == "  " && Capital(S(SI + 2)) && PluralSubject == 0)) {
    T(TI) = FirstUpper(T(TI));
    T(TI - 2) = T(TI - 2) + JoiningBlank(T(TI - 1)) + T(TI);
    TI = TI - 2;
    DropCodes();
    AssembleProperNamePhrase();
  }
  // 26: after a prepositional phrase the word before is no genitive.
  if (GATED(NumIs(PreviousWordClass, 81), "26", TI > 2 && PreviousWordClass == 81)) {
    G(TI - 2) = 0;
    SetTag(TI - 2, "  ");
  }
  // 27: "poika tehty": "the boy has been done".
  if (Is(WordClass, 3) && RULE("27", Last("01") && Lacks("95") && PreviousPendingWord == "" && WordClass == 3 &&
                                         Tense == 3 && G(TI) == 0 && PendingWord == "")) {
    aux = Holds(PluralSubject > 0) ? Text("have been ") : Text(" has been ");
    if (Holds(BeginsWith(T(TI), "be "))) aux = "has ";
    MakePastForm();
    T(TI) = aux + T(TI);
    AppendCode("03");
    SetTag(TI, "pp");
    return kLeave;
  }
  // 28: "lupaa": "promises" after a plain word, "permission" after a genitive.
  if (GATED(SourceMisses(0) || WordIs("permit"), "28", Last("01") && T(TI) == "permit" && S(SI) == "lupaa")) {
    if (Holds(G(TI - 2) == 0)) {
      T(TI) = "promise";
      WordClass = 3;
      PluralFlag = 1;
    }
    if (Holds(G(TI - 2) > 0)) {
      T(TI) = "permission";
      WordClass = 1;
    }
  }
  // 29: a perfect: "is" two words back becomes "has".
  if (Is(WordClass, 3) && GATED(ClassIs(3) && NumAbove(Tense, 1), "29", TI > 4 && WordClass == 3 && Tense > 1)) PerfectAuxiliaries(T(TI - 4));
  // 30: "lisää 5": "additional".
  if (GATED(SourceMisses(2) || WordIs("more"), "30", T(TI) == "more" && Val(S(SI + 2)) > 0)) T(TI) = "additional";
  if (Is(WordClass, 3)) {
    // 31: "on syönyt": "has eaten".
    if (RULE("31", TI > 2 && WordClass == 3 && Tense == 2 && PendingWord == "" && G(TI) == 0 && NoNegation())) {
      MakePastForm();
      if (Holds(T(TI - 2) == "is")) T(TI - 2) = "has";
      if (Holds(T(TI - 2) == "are")) T(TI - 2) = "have";
      if (Holds(T(TI - 2) == "am")) T(TI - 2) = "have";
      AppendCode("03");
      SetTag(TI, "pp");
      return kLeave;
    }
    // 32: "yritti lähteä": "tried to leave", in one slot.
    if (RULE("32", NoNegation() && Last("03") && WordClass == 3 && LCaseIs(S(SI), LookedUpForm) && Tense == 0 &&
                       PluralFlag == 0 && PendingWord == "")) {
      T(TI - 2) = T(TI - 2) + " to " + T(TI);
      TI = TI - 2;
      return kLeave;
    }
  }
  return kGoOn;
}
bool RulesTwentyTwoToThirtyTwo() { return PARLENTO_RUN_BLOCK(RulesTwentyTwoToThirtyTwoBody); }

}  // namespace

bool InfinitivesJoinsNegatedPerfects() {
  return RulesOneToTwelve() || RulesThirteenToTwentyOne() || RulesTwentyTwoToThirtyTwo();
}

}  // namespace parlento::stage09
