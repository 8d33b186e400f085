// Ninth stage, ninth run: noun phrases ("talon ikkunat": "the house's
// windows"), the -s form after "he", "she" or "it", "to" before a verb
// after a noun in the partitive, pending prepositions placed or dropped,
// names copied through, the pluperfect ("oli syönyt": "had eaten"), and
// the sentence's first auxiliary made the perfect or the negation of the
// verb ("ei syö": "does not eat").
#include "rules_fi_en/stage09/stage09.h"

#define PARLENTO_RULE_GROUP "fi-en.stage09.negation"

namespace parlento::stage09 {
namespace {

// The first auxiliary of the sentence, found once before rule 15.
Num FirstAux;

// 15 to 27: the first auxiliary stands in the sentence.
Tri AuxiliaryFound() { return FirstAux > 0; }
// 18 to 24: the auxiliary carries a negation only in a sentence that has
// one ("on syönyt" stays affirmative; "ei ole syönyt" is negated).
Tri NegatedAuxiliary() { return FirstAux > 0 && HasNegation(); }
// The auxiliary's slot is emptied and absorbed.
void EmptyAuxiliary() {
  T(FirstAux) = "";
  SetCode(FirstAux, "88");
}

PARLENTO_BLOCK_TWICE
bool RulesOneToFourteenBody() {
  Text a;
  if (Below(WordClass, 3)) {
    // 1: "talossa, pihalla": the prepositional noun before the comma is absorbed.
    if (RULE("1", Last("01") && WordClass < 3 && PendingWord == "" && Tag(TI - 2) == "pr" && S(SI - 1) != " ")) {
      SetCode(TI - 2, "88");
    }
  }
  // 2: "hallituksen toimia": "function" as a noun.
  if (GATED(Misses(-2) || WordIs("function"), "2", Last("01") && WordClass == 3 && T(TI) == "function" && G(TI - 2) > 0)) WordClass = 1;
  // 3: "talon ikkunat": "house's windows".
  if (Below(WordClass, 3) && RULE("3", Last("01") && WordClass < 3 && G(TI) == 0 && PluralFlag == 1 &&
                                          PluralSubject == 0 && PendingWord == "" && G(TI - 2) > 0)) {
    ApplySourceCapitalisation();
    T(TI - 2) = T(TI - 2) + "'s" + JoiningBlank(T(TI - 1)) + T(TI);
    TI = TI - 2;
    SetCode(TI, "88");
    SetTag(TI, "  ");
    return kLeave;
  }
  if (Is(WordClass, 3)) {
    // 4: "hän lukea": "he reads".
    if (RULE("4", DeferredWord == "" && Last("29") && WordClass == 3 && S(SI) == LookedUpForm && PluralFlag == 0 &&
                      InList(T(TI - 2), " he she it "))) {
      PluralFlag = 1;
      MakeSForm();
      return Close("03");
    }
    // 5: after "could be": a perfect.
    if (RULE("5", TI > 2 && WordClass == 3 && S(SI) == LookedUpForm && T(TI - 2) == "could be")) Tense = 2;
  }
  // 6: "kosket" two words before a word in -n: "affect".
  if (GATED(SourceMisses(2) || WordIs("rapids"), "6", T(TI) == "rapids" && EndsWith(S(SI + 2), "n"))) {
    T(TI) = "affect";
    WordClass = 3;
    Tense = 1;
  }
  // 7: "kosket" before a genitive: "affected".
  if (RULE("7", TI > 2 && WordClass < 3 && G(TI) > 0 && T(TI - 2) == "rapids")) {
    T(TI - 2) = "affected";
    SetCode(TI - 2, "03");
  }
  // 8: a genitive after a noun with a pending word: that noun is absorbed.
  if (Below(WordClass, 3) && RULE("8", Last("01") && WordClass < 3 && G(TI) > 0 && PreviousPendingWord != "")) {
    SetCode(TI - 2, "88");
  }
  // 9: a verb after "was ...": a participle.
  if (RULE("9", Last("03") && (BeginsWith(T(TI - 2), "was ") || BeginsWith(T(TI - 2), "were ")))) SetTag(TI, "pp");
  // 10: "maata lähteä", "talossa lähteä": "to leave".
  if (Is(WordClass, 3) &&
      RULE("10", TI > 2 && PreviousWordClass < 3 && WordClass == 3 && S(SI) == LookedUpForm && Tense == 0 &&
                     PluralFlag == 0 && PendingWord == "" &&
                     (PreviousPendingWord != "" || S(SI - 2) == PreviousLookedUpForm + "a" ||
                      S(SI - 2) == PreviousLookedUpForm + "\xE4" || S(SI - 2) == PreviousLookedUpForm + "ta" ||
                      S(SI - 2) == PreviousLookedUpForm + "t\xE4"))) {
    T(TI) = "to " + T(TI);
    return Close("03");
  }
  // 11: a pending word already standing before is dropped; "tuo" before
  // "that": "brings".
  if (GATED(!PendingIs(""), "11", TI > 2 && PendingWord != "")) {
    if (Holds(LCaseIs(T(TI - 2), PendingWord))) PendingWord = "";
    if (Holds(T(TI - 2) == "that" && S(SI - 2) == "tuo")) T(TI - 2) = "brings";
  }
  // 12: a pending preposition after an absorbed word: "in the house"; no
  // "the" before a number or a name ("in 2005", "in Helsinki").
  if (Below(WordClass, 3) && GATED(ClassBelow(3) && !PendingIs("") && CodesEnd("88"), "12", Last("88") && WordClass < 3 && PendingWord != "")) {
    a = Holds(InSharedList(preposition_list, PendingWord, PrepositionList)) ? Text(" the ") : Text(" ");
    if (Holds(FirstIsDigit(S(SI)) || Capital(Left(S(SI), 1)))) a = " ";
    ApplySourceCapitalisation();
    T(TI) = PendingWord + a + T(TI);
    SetTag(TI, "pr");
    AppendCode("01");
    return kLeave;
  }
  // 13: "Nokia Oyj": a name copied through takes the capitalised words after it.
  if (Below(WordClass, 3) && RULE("13", WordClass < 3 && PendingWord == "" && LCase(S(SI)) == LCase(T(TI)) &&
                                            Capital(Left(S(SI), 1)) && Capital(Left(S(SI + 2), 1)))) {
    AssembleProperNamePhrase();
  }
  // 14: "oli syönyt": "had eaten", one slot.
  if (Is(WordClass, 3) && RULE("14", Last("95") && WordClass == 3 && Tense == 2 && PendingWord == "" && G(TI) == 0 &&
                                         !EndsWith(S(SI), "iin") && InList(T(TI - 2), " was were "))) {
    MakePastForm();
    T(TI - 2) = "had " + T(TI);
    TI = TI - 2;
    SetCode(TI, "03");
    SetTag(TI, "pp");
    return kLeave;
  }
  return kGoOn;
}
bool RulesOneToFourteen() { return PARLENTO_RUN_BLOCK(RulesOneToFourteenBody); }

PARLENTO_BLOCK_TWICE
bool RulesFifteenToTwentySevenBody() {
  FirstAux = FirstAuxiliary();
  if (!Is(WordClass, 3) && !Holds(T(TI) == "be" || T(TI) == "can")) return kGoOn;
  // 15: "oli jo syönyt": the earlier "was" becomes "had".
  if (RULE("15", AuxiliaryFound() && WordClass == 3 && Tense == 2 && PendingWord == "" && G(TI) == 0 &&
                     !EndsWith(S(SI), "iin") && InList(T(FirstAux), " was were "))) {
    T(FirstAux) = "had";
    SetCode(FirstAux, "88");
    MakePastForm();
    AppendCode("03");
    SetTag(TI, "pp");
    return kLeave;
  }
  // 16: "is ... eaten": the auxiliary of the perfect.
  if (RULE("16", AuxiliaryFound() && WordClass == 3 && Tense > 1 && PendingWord == "" && G(TI) == 0)) {
    if (Holds(T(FirstAux) == "is")) T(FirstAux) = "has";
    if (Holds(T(FirstAux) == "are")) T(FirstAux) = "have";
    if (Holds(T(FirstAux) == "was" || T(FirstAux) == "were")) T(FirstAux) = "had";
  }
  // 17: "has not" two words back waits for the verb.
  if (RULE("17", TI > 4 && WordClass == 3 && Tense > 1 && T(TI - 4) == "has not")) {
    T(TI - 4) = "";
    PendingWord = "has not";
  }
  // 18: a negated "be": "has not".
  if (RULE("18", NegatedAuxiliary() && T(TI) == "be")) {
    EmptyAuxiliary();
    T(TI) = "has not";
  }
  // 19: a negated perfect: "has not" waits for the verb.
  if (RULE("19", NegatedAuxiliary() && WordClass == 3 && Tense == 2 && PendingWord == "")) {
    EmptyAuxiliary();
    PendingWord = "has not";
  }
  // 20: "ei lähtisi": "would not leave".
  if (RULE("20", NegatedAuxiliary() && WordClass == 3 && Tense == 0 && PendingWord == "would")) {
    EmptyAuxiliary();
    T(TI) = "would not " + T(TI);
    return Close("03");
  }
  // 21: "ei voi": "cannot".
  if (RULE("21", NegatedAuxiliary() && T(TI) == "can")) {
    EmptyAuxiliary();
    T(TI) = "cannot ";
    return Close("88");
  }
  // 22: "ei poika syö": "the boy does not eat".
  if (RULE("22", AuxiliaryFound() && WordClass == 3 && Last("7801") && Tense == 0)) {
    T(TI - 4) = "does not " + T(TI);
    TI = TI - 2;
    return kLeave;
  }
  // 23: "ei syö": "does not eat".
  if (RULE("23", NegatedAuxiliary() && WordClass == 3 && Tense == 0)) T(FirstAux) = "does not";
  // 24: "ei syönyt": "did not eat".
  if (RULE("24", NegatedAuxiliary() && WordClass == 3 && Tense == 1)) {
    T(FirstAux) = "did not";
    Tense = 0;
  }
  // 25: "don't" before a perfect: "have not".
  if (RULE("25", AuxiliaryFound() && WordClass == 3 && T(FirstAux) == "don't" && Tense == 2)) {
    T(FirstAux) = "have not";
    SetCode(FirstAux, "88");
  }
  // 26: "doesn't" before a perfect: "has not".
  if (RULE("26", AuxiliaryFound() && WordClass == 3 && T(FirstAux) == "doesn't" && Tense == 2)) {
    T(FirstAux) = "has not";
    SetCode(FirstAux, "88");
  }
  // 27: "tekemättä": "is not done".
  if (RULE("27", AuxiliaryFound() && WordClass == 3 && EndsInOneOf(TypedSourceWord, " ta t\xE4 ", 2) && Tense == 2)) {
    T(FirstAux) = "is not";
    SetCode(FirstAux, "88");
    MakePastForm();
    AppendCode("03");
    SetTag(TI, "pp");
    return kLeave;
  }
  return kGoOn;
}
bool RulesFifteenToTwentySeven() { return PARLENTO_RUN_BLOCK(RulesFifteenToTwentySevenBody); }

}  // namespace

bool GenitivesPendingNegatedAuxiliaries() { return RulesOneToFourteen() || RulesFifteenToTwentySeven(); }

}  // namespace parlento::stage09
