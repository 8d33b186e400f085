// Fifth stage, third block: a bare verb after a verb that takes an
// infinitive, numbers and numerals, "beginning of" a month, "jättää ...
// välistä" as "skip", ages and numbers after "about", articles after
// "has", the progressive of verbs typed in -oi/-öi, and a verb after the
// negation word: "would not", an auxiliary with "not", or "does not",
// "do not", "did not", "has not".
#include "rules_fi_en/stage05/stage05.h"

#include "engine/procedures.h"

#define PARLENTO_RULE_GROUP "fi-en.stage05.auxiliary-negation"

namespace parlento::stage05 {
namespace {

// 21d to 21g: the auxiliary that carries the negation of a verb after the
// negation word, by its tense and the subject's number.
struct NegatedAuxiliaryRow {
  core::RuleSite site;
  int tense;           // 0, 1, or 2 for any tense above 1
  int plural_subject;  // -1: any
  const char* auxiliary;
};
NegatedAuxiliaryRow kNegatedAuxiliaries[] = {
    {RULE_ROW("21d"), 0, 0, " does not"},
    {RULE_ROW("21e"), 0, 1, " do not"},
    {RULE_ROW("21f"), 1, -1, " did not"},
    {RULE_ROW("21g"), 2, -1, " has not"},
};

Tri TenseIs(int tense) { return tense == 2 ? Tense > 1 : Tense == tense; }
Tri SubjectIs(int plural) { return plural < 0 ? Tri(true) : plural > 0 ? PluralSubject > 0 : PluralSubject == 0; }

PARLENTO_BLOCK_TWICE
bool VerbAfterInfinitiveVerbBody() {
  // 1: a bare present verb whose gloss has a blank.
  if (GATED(WordHolds(" "), "1", Contains(Tr(0), " ") && PendingWord == "" && FoundPosition == 0 && TargetIndex > 2 &&
                    WordClass == 3 && Tense == 0 && IngFormFlag == 0)) {
    RuleFlag = 1;
  }
  if (!Holds(RuleFlag > 0)) return kGoOn;
  STEP("2");
  // 2a: "pitää lukea": "should read".
  if (RULE("2a", InStarList(Tr(-2), "*is holding*hold*holds*to hold* "))) {
    Tr(-2) = "should";
    return Finish("03");
  }
  // 2b: "halusi lukea": "wanted to read".
  GATE(NumIs(PreviousWordClass, 3) && NumIs(PreviousTense, 1))
  if (Holds(TargetIndex > 2 && PreviousWordClass == 3 && PreviousTense == 1) && GATED(enfi::SlotIs(-1, " "), "2b", Tr(-1) == " ")) {
    Tr(0) = "to " + Tr(0);
    return Finish("03");
  }
  // 2c: "on lukea": "is to read".
  if (RULE("2c", InList(Tr(-2), " is are was were "))) {
    Tr(0) = "to " + Tr(0);
    return Finish("03");
  }
  // 2d: "cannot read".
  if (RULE("2d", InList(Tr(-2), " cannot "))) return Finish("03");
  // 2e: "ei pidä lukea": "should not read".
  if (RULE("2e", InStarList(Tr(-2), "*does not consider* "))) {
    Tr(-2) = "should not";
    return Finish("03");
  }
  return kGoOn;
}
bool VerbAfterInfinitiveVerb() { return PARLENTO_RUN_BLOCK(VerbAfterInfinitiveVerbBody); }

PARLENTO_BLOCK_TWICE
bool RulesThreeToFourteenBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // 3: "kaupungin 3 taloa": the number joins the genitive.
  if (Holds(CodesEndWith("05") && Val(Tr(0)) > 0 && PendingWord == "" && EndsWith(Sr(2), "n")) &&
      RULE("3", tagR(-2) == "g1")) {
    MergeIntoPrevious();
    return kLeave;
  }
  // 4: "toukokuun alun": "beginning of may".
  if (GATED(slots.Misses(0) || slots.SourceMisses(2) || PartsMayHoldWord(calendar_words_gate, CalendarWords), "4",
            InSharedList(calendar_words_list, Tr(0), CalendarWords) && Sr(2) == "alun" && G(0) > 0)) {
    Tr(0) = "beginning of " + Tr(0);
    SI = SI + 2;
    G(0) = 0;
    WordClass = 8;
  }
  // 5: "jättää kokouksen välistä": "skip the meeting".
  if (GATED(slots.SourceMisses(4) || (slots.WordIs("leave") && (slots.Misses(0) || TextIs(TypedSourceWord, "j\xE4tt\xE4\xE4"))), "5", Tr(0) == "leave" && TypedSourceWord == "j\xE4tt\xE4\xE4" && Sr(4) == "v\xE4list\xE4")) {
    Tr(0) = "skip";
    Sr(4) = "";
  }
  // 6: "3": a numeral.
  if (GATED(slots.Misses(0) || (enfi::WordHoldsDigit() && PendingIs("")), "6", Val(Tr(0)) > 0 && PendingWord == "" && G(0) == 0)) {
    WordClass = 5;
    return FinishTagged("05", "Nu");
  }
  // 7: the first auxiliary of the sentence.
  STEP("7");
  SearchPosition = InText(ClassHistory, "95");
  // 8: an earlier auxiliary that another follows: absorbed.
  if (Holds(SearchPosition > 2 && SearchPosition != TI - 2)) {
    NextCopulaPosition = InStr(SearchPosition + 1, ClassHistory, "95");
    if (RULE("8", NextCopulaPosition > 0)) {
      SetCode(SearchPosition, "88");
      SearchPosition = 0;
    }
  }
  // 9: "has died" with no negation: a perfect.
  if (GATED(slots.WordIs("has died"), "9", Tr(0) == "has died" && FoundPosition == 0)) return FinishTagged("03", "pp");
  // 10: a complete word that ends in a digit: a numeral.
  if (Is(WordClass, 9) && GATED(Misses(0) || PendingIs(""), "10", WordClass == 9 && PendingWord == "" && LastIsDigit(Tr(0)))) WordClass = 5;
  // 11: the second word: the first loses its capital.
  if (RULE("11", TI == 3)) T(1) = LCase(Left(T(1), 1)) + Mid(T(1), 2);
  // 12: "Matin ja": "Matti and", a genitive.
  if (Below(WordClass, 3) && GATED(slots.Misses(0) || slots.SourceMisses(2) || ClassBelow(3), "12", WordClass < 3 && G(0) > 0 && Sr(2) == "ja")) {
    ApplySourceCapitalisation();
    Tr(0) = Tr(0) + " and";
    AppendCode("01");
    SetTagR(0, "g1");
    SI = SI + 2;
    return kLeave;
  }
  // 13: "Uudessa ...": the pending preposition before a first adjective.
  if (Is(WordClass, 5) &&
      GATED(ClassIs(5) && !PendingIs(""), "13", TI == 1 && WordClass == 5 && PendingWord != "" && InSharedList(preposition_list, PendingWord, PrepositionList))) {
    Tr(0) = PendingWord + " " + Tr(0);
    return FinishTagged("05", "pr");
  }
  // 14: "kuollut" first: "dead".
  if (GATED(slots.WordIs("to have died"), "14", TI == 1 && Tr(0) == "to have died")) {
    Tr(0) = "dead";
    WordClass = 5;
    G(0) = 1;
  }
  return kGoOn;
}
bool RulesThreeToFourteen() { return PARLENTO_RUN_BLOCK(RulesThreeToFourteenBody); }

PARLENTO_BLOCK_TWICE
bool RulesFifteenToTwentyOneBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;

  // 15: "noin 20-vuotias": "about 20-year-old" in one slot.
  if (Holds(TI > 2 && Contains(Tr(0), "year-old")) && RULE("15", IsQuantityWord(Tr(-2)))) JoinAfterQuantityWord();
  // 16: "noin 20": "about 20" in one slot.
  if (Holds(CodesEndWith("05") && LastIsDigit(Sr(0))) && RULE("16", IsQuantityWord(Tr(-2)))) {
    JoinAfterQuantityWord();
  }
  // 17: "hänellä on auto": "has a car".
  GATE(slots.Misses(0) || ClassIs(1))
  if (Is(WordClass, 1) && Holds(TI > 2 && WordClass == 1 && G(0) == 0 && TypedSourceWord == LookedUpForm)) {
    ArticleText = CharIn(Left(Tr(0), 1), "aeiou") ? Text("an") : Text("a");
    // (A slot that opens with its own number or article keeps it: "Minulla
    // on kaksi lasta ja koira." -- "two children and a dog", not "a two".)
    if (RULE("17", (EndsWith(Tr(-2), " has") || EndsWith(Tr(-2), " have")) &&
                       Tri(!InList(FirstWordOf(Tr(0)), " a an the one two three four five six seven eight nine ten ").is_true()))) {
      Tr(0) = ArticleText + " " + Tr(0);
      return Finish("01");
    }
  }
  // 18: "hän ajoi": "is driving" for a verb typed in -oi.
  if (Is(WordClass, 3) && GATED(TextIs(PreviousPendingWord, ""), "18", FoundPosition == 0 && Tense == 0 && PreviousWordClass < 3 && WordClass == 3 &&
                                         EndsInOneOf(TypedSourceWord, " oi \xF6i ", 2) && PreviousPendingWord == "")) {
    IngFormFlag = 1;
    MakeIngForm();
    Tr(0) = "is " + Tr(0);
    return Finish("03");
  }
  // 19: "ei" ... "would go": "would not go".
  if (GATED(slots.WordBegins("would "), "19", FoundPosition > 0 && BeginsWith(Tr(0), "would "))) {
    Tr(0) = Replace(Tr(0), "would ", "would not ");
    AbsorbNegationWord();
    return Finish("88");
  }
  // 20: the first auxiliary again.
  STEP("20");
  CopulaPosition = InText(ClassHistory, "95");
  // 21: a verb after the negation word: "ei tiedä": "does not know".
  if (Is(WordClass, 3) && GATED(PendingIs(""), "21", PendingWord == "" && FoundPosition > CopulaPosition && WordClass == 3)) {
    AbsorbNegationWord();
    // 21b: "was" takes the negation itself.
    if (RULE("21b", InList(Tr(-2), " is are am was were has have had could would should "))) {
      Tr(-2) = Tr(-2) + " not";
      WordDoneFlag = 1;
    }
    // 21c: "ei toimi": the present.
    if (GATED(TextIs(TypedSourceWord, "toimi"), "21c", TypedSourceWord == "toimi")) Tense = 0;
    // 21d to 21g: "does not", "do not", "did not", "has not".
    for (NegatedAuxiliaryRow& row : kNegatedAuxiliaries) {
      if (core::Fire(row.site, WordDoneFlag == 0 && TenseIs(row.tense) && SubjectIs(row.plural_subject))) {
        Tr(-2) = Tr(-2) + row.auxiliary;
        if (row.tense == 1) Tense = 0;
      }
    }
    // 21h: "be" after "has not": "been".
    if (GATED(slots.WordBegins("be ") && (slots.Misses(0) || NumAbove(Tense, 1)), "21h", Tense > 1 && BeginsWith(Tr(0), "be "))) {
      Tr(0) = Replace(Tr(0), "be ", "been ");
      Tense = 0;
    }
    // 21i: the verb's past form.
    if (GATED(NumAbove(Tense, 0), "21i", Tense > 0)) MakePastForm();
    return Finish("03");
  }
  return kGoOn;
}
bool RulesFifteenToTwentyOne() { return PARLENTO_RUN_BLOCK(RulesFifteenToTwentyOneBody); }

}  // namespace

bool InfinitivesAgesAuxiliaryNegation() {
  if (VerbAfterInfinitiveVerb()) return kLeave;
  if (RulesThreeToFourteen()) return kLeave;
  return RulesFifteenToTwentyOne();
}

}  // namespace parlento::stage05
