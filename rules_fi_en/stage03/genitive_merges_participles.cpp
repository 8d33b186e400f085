// Third stage, eighth block: genitive noun phrases merged ("poikien
// talo": "the house of the boys"), prepositional phrases finished as
// nouns, participle clauses handed to their builder, single glosses and
// pronouns put right, and verbs finished: the simple past, and "has not"
// or "does not" after the Finnish negative verb.
#include "rules_fi_en/stage03/stage03.h"

#define PARLENTO_RULE_GROUP "fi-en.stage03.participles"

namespace parlento::stage03 {
namespace {

// The verb takes the negated auxiliary of its subject ("has not done",
// "do not go") and the negative verb's slot at `np` is emptied and absorbed.
bool NegateWithAuxiliary(const Num& np, const char* plural, const char* singular) {
  Text auxiliary;
  if (PluralSubject > 0) {
    auxiliary = plural;
  } else {
    auxiliary = singular;
  }
  MakePastForm();
  Tr(0) = auxiliary + " " + Tr(0);
  SetCode(np, "88");
  AppendCode("03");
  SetTagR(0, "pp");
  T(np) = "";
  return kLeave;
}

// Degree and time words that keep a following phrase their own.
constexpr const char* kDegreeWords = " almost different whole all last next still yet much many ";
constexpr const char* kOverDegreeWords = " over under almost different whole all last next still yet much many ";

// 1 to 21: genitive merges, infinitives, auxiliaries. Returns kLeave when
// a rule finished the word.
PARLENTO_BLOCK_TWICE
bool GenitivesAndAuxiliariesBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Num p;

  if (CodesEndWith("01").is_true() && Below(WordClass, 3)) {
    // 1: "poikien talo": "house of the boys".
    if (GATED(slots.Misses(0) || (ClassBelow(3) && NumIs(PluralFlag, 0) && PendingIs("") && CodesEnd("01")), "1", CodesEndWith("01") && WordClass < 3 && G(0) == 0 && PluralFlag == 0 && PendingWord == "" &&
                      PluralSubject > 0)) {
      if (RULE("1a", tagR(-2) == "g1" && BeginsWithSmall(Tr(-2)))) {
        ApplySourceCapitalisation();
        Tr(-2) = Tr(0) + " of the " + Tr(-2);
        TI = TI - 2;
        SetCodeR(0, "88");
        SetTagR(0, "  ");
        G(0) = 0;
        return kLeave;
      }
    }
    // 2: a genitive before a comma is absorbed.
    if (GATED(slots.Misses(0) || (ClassBelow(3) && CodesEnd("01")), "2", CodesEndWith("01") && WordClass < 3 && G(0) == 0)) {
      if (RULE("2a", Tr(-1) == ", " && tagR(-2) == "g1")) SetCodeR(-2, "88");
    }
  }
  // 3: "haluaa" + "mennä": "want to go" in one slot; not after the
  //    negation verb and "voi", "cannot" ("Emme voi tulla.").
  if (Is(WordClass, 3) && !EndsWith(PreviousLookedUpForm, " voi").is_true() && GATED(ClassIs(3) && CodesEnd("03"), "3", CodesEndWith("03") && WordClass == 3 && WordUninflected())) {
    Tr(-2) = Tr(-2) + " to " + Tr(0);
    TI = TI - 2;
    return kLeave;
  }
  // 4: "EU-maat": a hyphenated plural.
  if (GATED(slots.Misses(0) || (ClassBelow(3) && PendingIs("")), "4", Contains(CasedSourceWord, "-") && WordClass < 3 && PendingWord == "" && G(0) == 0 && PluralFlag > 0)) {
    MakeSForm();
    return AppendAndLeave("01");
  }
  // 5: "talo kaupungin": the genitive gets its code and tag here.
  if (GATED(slots.Misses(0) || (ClassBelow(3) && CodesEnd("01")), "5", CodesEndWith("01") && WordClass < 3 && G(0) > 0)) {
    AppendCode("01");
    SetTagR(0, "g1");
    if (PluralFlag > 0) {
      MakeSForm();
      return kLeave;
    }
  }
  // 6: "nopeasti juosta": "is running".
  if (Is(WordClass, 3) && GATED(ClassIs(3) && CodesEnd("05"), "6", CodesEndWith("05") && WordClass == 3 && WordUninflected())) {
    if (RULE("6a", EndsWith(Sr(-2), "sti"))) {
      IngFormFlag = 1;
      MakeIngForm();
      AppendCode("03");
      Tr(0) = "is " + Tr(0);
      return kLeave;
    }
  }
  // 7: "is not" before a perfect: "has not".
  // (The codes are searched only for a verb, where the rule can fire; p
  // serves it alone.)
  if (ClassIs(3)) p = InText(ClassHistory, "95");
  if (Above(p, 0) && GATED(ClassIs(3), "7", p > 0 && WordClass == 3 && Tense > 1)) {
    if (RULE("7a", T(p) == "is not")) T(p) = "has not";
    if (RULE("7b", T(p) == "are not")) T(p) = "have not";
  }
  // 8: a given name sets the possessive: "his" or "her".
  if (Below(WordClass, 3) && GATED(ClassBelow(3), "8", WordClass < 3)) {
    Text name;
    name = LCase(Tr(0));
    if (RULE("8a", InSharedList(male_names_list, name, FinnishMaleNames))) SubjectPossessive = "his";
    if (RULE("8b", InSharedList(female_names_list, name, FinnishFemaleNames))) SubjectPossessive = "her";
  }
  // 9: "viisi oli": "five were".
  if (GATED(slots.Misses(0) || CodesEnd("05"), "9", CodesEndWith("05") && BeginsWith(Tr(0), "was "))) {
    if (RULE("9a", LCaseIn(Tr(-2), NumberWords))) Tr(0) = Replace(Tr(0), "was ", "were ");
  }
  // 10: verbs of appearance ("näyttää hyvältä": "look good").
  STEP("10");
  TranslateAppearanceVerbs();
  // 11: "have" before a noun: "are".
  if (PendingWord.str().empty() && Below(WordClass, 3) &&
      GATED(slots.Misses(0) || (ClassBelow(3) && PendingIs("")), "11", TI > 2 && WordClass < 3 && PendingWord == "" && G(0) == 0)) {
    if (RULE("11a", BeginsWith(Tr(-2), "have "))) Tr(-2) = Replace(Tr(-2), "have ", "are ");
  }
  // 12: the second word of the sentence.
  if (RULE("12", TI == 3)) {
    // Only "n\xE4in" glossed "such": "Sellainen auto on kallis." keeps "such".
    if (RULE("12a", LCaseIs(Tr(-2), "such") && Tri(Holds(LowerIs(Sr(-2), "n\xE4in"))))) Tr(-2) = "This is how";
    if (RULE("12b", BeginsWith(T(1), "As "))) SetCode(1, "88");
  }
  // 13: "seuraavat" glossed "next" before a plural noun: "follow".
  if (GATED(slots.Misses(0) || (ClassBelow(3) && PendingIs("")), "13", TI > 2 && WordClass < 3 && PendingWord == "" && G(0) == 0 && PluralFlag > 0)) {
    if (RULE("13a", Tr(-2) == "next" && Sr(-2) == "seuraavat")) {
      Tr(-2) = "follow";
      SetCodeR(-2, "03");
    }
  }
  // 14: "kun talot": "when a house".
  if (GATED(ClassIs(3) && NumIs(PluralFlag, 1) && PendingIs("when") && CodesEnd("01"), "14", CodesEndWith("01") && PendingWord == "when" && WordClass == 3 && PluralFlag == 1)) {
    if (RULE("14a", tagR(-2) == "g1")) {
      Tr(-2) = "when a " + Tr(-2);
      MakeSForm();
      return AppendAndLeave("88");
    }
  }
  // 15: "is running and" + "jumping".
  if (Is(WordClass, 3) && GATED(ClassIs(3) && CodesEnd("0388"), "15", CodesEndWith("0388") && WordClass == 3 && WordUninflected())) {
    if (RULE("15a", BeginsWith(Tr(-4), "is ") && Tr(-2) == "and")) {
      IngFormFlag = 1;
      MakeIngForm();
      return AppendAndLeave("03");
    }
  }
  // 16: a genitive before an absorbed word takes a preposition's tag.
  if (GATED(CodesEnd("88"), "16", CodesEndWith("88") && PreviousPendingWord != "")) {
    if (RULE("16a", tagR(-2) == "g1")) SetTagR(-2, "pr");
  }
  // 17: "Suomen Pankin": one capitalised genitive.
  if (GATED(slots.Misses(0) || slots.SourceMisses(0) || (ClassBelow(3) && CodesEnd("01")), "17", CodesEndWith("01") && WordClass < 3 && G(0) > 0 && BeginsWithCapital(Sr(0)))) {
    if (RULE("17a", BeginsWithCapital(Sr(-2)))) {
      ApplySourceCapitalisation();
      JoinBack();
      SetTagR(0, "g1");
      return kLeave;
    }
  }
  // 18: "5 kappaletta": complete after a numeral.
  if (GATED(ClassIs(8) && CodesEnd("05"), "18", CodesEndWith("05") && WordClass == 8)) {
    if (RULE("18a", tagR(-2) == "Nu")) return AppendAndLeave("88");
  }
  // 19: "palaa" glossed "is returning" before a comma: "is burning".
  if (GATED(slots.SourceMisses(1) || slots.WordIs("is returning"), "19", Tr(0) == "is returning" && Sr(1) != " ")) Tr(0) = "is burning";
  // 20: "anna" after a negation: "give".
  if (GATED(slots.WordIs("anna"), "20", Tr(0) == "anna" && HistoryHasNegation())) {
    Tr(0) = "give";
    WordClass = 3;
  }
  // 21: "järjestö (YK)": the abbreviation in capitals after its noun.
  if (GATED(slots.SourceMisses(1) || CodesEnd("01"), "21", CodesEndWith("01") && Trim(Sr(1)) == ")")) {
    if (RULE("21a", Trim(Sr(-1)) == "(")) {
      Tr(-2) = Tr(-2) + " (" + UCase(Tr(0)) + ")";
      Sr(1) = " ";
      TI = TI - 2;
      return kLeave;
    }
  }
  (void)SI;
  return kGoOn;
}
bool GenitivesAndAuxiliaries() { return PARLENTO_RUN_BLOCK(GenitivesAndAuxiliariesBody); }

// 22 to 25: prepositional phrases and perfect auxiliaries.
PARLENTO_BLOCK_TWICE
bool PrepositionalPhrasesBody() {
  Num& TI = TargetIndex;
  Num p;

  // 22: "in the house" after an absorbed word is a prepositional noun.
  // (The blank is looked for only where the rule can fire; p serves it
  // alone.)
  if (Is(WordClass, 9)) p = InText(Tr(0), " ");
  if (Is(WordClass, 9) && GATED(ClassIs(9) && CodesEnd("88"), "22", CodesEndWith("88") && WordClass == 9 && p > 0)) {
    if (RULE("22a", InList(Left(Tr(0), p - 1), PrepositionList) && !LCaseIn(Tr(-2), kDegreeWords))) {
      return FinishTagged("01", "pr");
    }
  }
  // 23: "osa" + noun: "part of".
  if (GATED(ClassBelow(3) && PendingIs("") && CodesEnd("01"), "23", CodesEndWith("01") && WordClass < 3 && PendingWord == "")) {
    if (RULE("23a", EndsWith(Tr(-2), " part"))) Tr(-2) = Tr(-2) + " of";
  }
  // 24: "is done" before a perfect: "has done".
  if (Is(WordClass, 3) && Above(Tense, 1) && GATED(ClassIs(3), "24", TI > 2 && WordClass == 3 && Tense > 1)) {
    if (GATED(Misses(-2) || Misses(-1) || !PendingIs("was"), "24a", Tr(-1) == " " && BeginsWith(Tr(-2), "is ") && PendingWord != "was")) {
      Tr(-2) = Replace(Tr(-2), "is ", "has ");
    }
  }
  // 25: "talossa" glossed "in the house": a prepositional noun.
  if (Is(WordClass, 9)) p = InText(Tr(0), " ");
  if (Is(WordClass, 9) && GATED(ClassIs(9), "25", WordClass == 9 && p > 0)) {
    if (RULE("25a", LCaseIn(Left(Tr(0), p - 1), PrepositionList))) {
      GATE(CodesEnd("01"))
      if (Holds(CodesEndWith("01") && BeginsWithCapital(CasedSourceWord)) &&
          RULE("25b", tagR(-2) == "g1" && BeginsWithSmall(Tr(-2)))) {
        SetCodeR(-2, "88");
      }
      FinishPrepositionalNoun(WordDoneFlag);
      GATE(!PendingIs(""))
      if (Holds(TI > 2 && PendingWord != "") && RULE("25c", LCaseIn(Tr(-2), kOverDegreeWords))) {
        Tr(-2) = Tr(-2) + Tr(-1) + Tr(0);
        DropCodes();
        TI = TI - 2;
        SetTagR(0, "  ");
      }
      if (WordDoneFlag > 0) return kLeave;
      if (PluralFlag == 0) ApplySourceCapitalisation();
    }
  }
  return kGoOn;
}
bool PrepositionalPhrases() { return PARLENTO_RUN_BLOCK(PrepositionalPhrasesBody); }

// 26 to 38: single repairs of the word, its separator and the pronouns.
PARLENTO_BLOCK_TWICE
void RepairsBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  // 26: "with" before "on" or "oli": "on".
  if (GATED(slots.Misses(0) || slots.SourceMisses(2) || slots.WordBegins("with "), "26", BeginsWith(Tr(0), "with ") && InList(Sr(2), " on oli "))) Tr(0) = Replace(Tr(0), "with ", "on ");
  // 27: "he" for a woman: "she" (as a word of its own).
  if (GATED(slots.Misses(0) || (TextIs(SubjectPossessive, "her") && slots.WordBegins("he ")), "27", BeginsWith(Tr(0), "he ") && SubjectPossessive == "her")) Tr(0) = SheForHe(Tr(0));
  // 28: "YK": a one-word gloss of an all-capital word in capitals.
  //     (A source word with a small letter first is not all in capitals.)
  if (Above(TI, 2) && GATED(!core::CurrentTarget() || SourceCapital(0), "28", TI > 2 && !Contains(Tr(0), " ") && Sr(0) == UCase(Sr(0)))) {
    Tr(0) = UCase(Tr(0));
  }
  // 29: a capitalised word keeps its capital.
  if (GATED(NumAbove(CapitalisedWord, 0), "29", TI > 2 && CapitalisedWord > 0)) CapitaliseSlotAt(TI, 1);
  // 30: "its" after a plural subject: "their".
  if (GATED(slots.Misses(0) || TextIs(SubjectPossessive, "their"), "30", Contains(Tr(0), " its ") && SubjectPossessive == "their")) Tr(0) = Replace(Tr(0), " its ", " their ");
  // 31: "Matti and Liisa" before: "their".
  if (Holds(TI > 2) && GATED(SlotHolds(-2, " and "), "31", Contains(Tr(-2), " and "))) SubjectPossessive = "their";
  // 32: an empty separator becomes a blank.
  if (RULE("32", TI > 2 && Tr(-1) == "")) Tr(-1) = " ";
  // 33: "in his" after "in": "in".
  if (GATED(PendingIs("in his"), "33", PreviousPendingWord == "in" && PendingWord == "in his")) PendingWord = "in";
  // 34: "muita": a plural.
  if (GATED(slots.Misses(0) || (slots.WordIs("other") && SourceIs("muita")), "34", Tr(0) == "other" && CasedSourceWord == "muita")) PluralFlag = 1;
  // 35: "lupaa" glossed "permit" after a noun: "promise".
  if (GATED(slots.Misses(0) || (NumIs(PluralSubject, 0) && slots.WordIs("permit") && SourceIs("lupaa")), "35", Tr(0) == "permit" && CasedSourceWord == "lupaa" && PreviousWordClass < 3 && PluralSubject == 0)) {
    Tr(0) = "promise";
    WordClass = 3;
    PluralFlag = 1;
  }
  // 36: "eli" left as it is: "in order to".
  if (GATED(slots.WordIs("eli"), "36", Tr(0) == "eli")) {
    Tr(0) = "in order to";
    WordClass = 8;
  }
  // 37: "impact on" before a comma: "impact".
  if (GATED(slots.SourceMisses(1) || slots.WordIs("impact on"), "37", Tr(0) == "impact on" && Sr(1) != " ")) Tr(0) = "impact";
  // 38: "himself" for a woman: "herself".
  if (GATED(slots.Misses(0) || TextIs(SubjectPossessive, "her"), "38", SubjectPossessive == "her" && Contains(Tr(0), "himself"))) Tr(0) = Replace(Tr(0), "himself", "herself");
}
void Repairs() { return PARLENTO_RUN_BLOCK(RepairsBody); }

// 39 to 52: participles, the simple past and negated verbs.
PARLENTO_BLOCK_TWICE
bool VerbsBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& NP = NegationPosition;
  Num p;
  Num q;

  // 39: "is believed to be" is a finished passive.
  if (GATED(slots.WordIs("is believed to be"), "39", Tr(0) == "is believed to be")) return FinishTagged("03", "pp");
  // 40: "eroaa" glossed "separate" after a name: "resign".
  if (GATED(slots.Misses(0) || (ClassIs(3) && slots.WordIs("separate")), "40", TI > 3 && Tr(0) == "separate" && WordClass == 3)) {
    if (RULE("40a", BeginsWithCapital(Tr(-2)))) Tr(0) = "resign";
  }
  // 41: a noun after "by": "by the house".
  if (Below(WordClass, 3) && GATED(slots.Misses(0) || ClassBelow(3), "41", TI > 2 && WordClass < 3 && G(0) == 0)) {
    if (RULE("41a", BeginsWith(Tr(-2), "by "))) {
      ApplySourceCapitalisation();
      Tr(0) = "the " + Tr(0);
      return AppendAndLeave("01");
    }
  }
  if (Is(WordClass, 3)) {
    // 42: "has not" + "done" as a participle: "been done".
    if (GATED(ClassIs(3) && NumIs(Tense, 3) && PendingIs("") && CodesEnd("9588"), "42", CodesEndWith("9588") && WordClass == 3 && Tense == 3 && PendingWord == "")) {
      if (RULE("42a", InStarList(Tr(-4), "*has not*have not*"))) {
        MakePastForm();
        if (!BeginsWith(Tr(0), "been ")) Tr(0) = "been " + Tr(0);
        return AppendAndLeave("03");
      }
    }
  }
  // 43: a participle construction before the noun becomes a clause.
  if (GATED(ClassBelow(3) && PendingIs("") && CodesEnd("0103"), "43", CodesEndWith("0103") && WordClass < 3 && PendingWord == "")) {
    BuildParticipleClause(WordDoneFlag);
    if (WordDoneFlag > 0) return kLeave;
  }
  // 44: the simple past.
  if (Is(WordClass, 3) && Is(Tense, 1) &&
      GATED(ClassIs(3) && NumIs(Tense, 1) && PendingIs(""), "44", HistoryLacksNegation() && WordClass == 3 && Tense == 1 && PendingWord == "")) {
    MakePastForm();
    return FinishTagged("03", "pt");
  }
  // 45: a noun gloss that opens with a preposition is complete.
  // (The blank is looked for only where the rule can fire; p serves it
  // alone.)
  if (Below(WordClass, 3)) p = slots.WordBlank();
  if (Below(WordClass, 3) && GATED(ClassBelow(3), "45", p > 0 && WordClass < 3)) {
    if (RULE("45a", InList(Left(Tr(0), p - 1), PrepositionList))) WordClass = 9;
  }
  // 46: "kirjaa": a partitive singular.
  if (GATED(ClassBelow(2), "46", !CodesEndWith("05") && WordClass < 2 && PluralFlag > 0)) {
    if (RULE("46a", IsFormOf(CasedSourceWord, LookedUpForm, "ta"))) PluralFlag = 0;
    if (RULE("46b", IsFormOf(CasedSourceWord, LookedUpForm, "t\xE4"))) PluralFlag = 0;
  }
  // 47: "ordered" without a negation is the simple past.
  NP = WholeNegationPosition();
  // (The blank is looked for only where rule 49 can fire: rules 47 and 48
  // leave the class as it is.)
  if (ClassIs(9)) q = slots.WordBlank();
  if (GATED(slots.Misses(0) || (PendingIs("") && slots.WordIs("ordered")), "47", NP == 0 && Tr(0) == "ordered" && PendingWord == "")) return FinishTagged("03", "pt");
  // 48: "ei voi olla" glossed "can be": "can not be", the negative verb's
  // slot emptied. The phrase now holds its own "not", so rules 51 and 52
  // do not negate it again.
  bool negated_here = false;
  if (Above(NP, 0) && RULE("48", NP > 0 && EndsWith(Tr(0), " be"))) {
    Tr(0) = Replace(Tr(0), " be", " not be");
    T(NP) = "";
    SetCode(NP, "88");
    negated_here = true;
  }
  // 49: "talossa" + "in the garden" after the same preposition: one phrase.
  if (Is(WordClass, 9) && GATED(ClassIs(9) && CodesEnd("05"), "49", q > 0 && CodesEndWith("05") && WordClass == 9 && PreviousPendingWord != "")) {
    if (RULE("49a", Left(Tr(0), q) == PreviousPendingWord + " ")) {
      StripArticleAndToBe();
      JoinBack();
      SetCodeR(0, "01");
      return kLeave;
    }
  }
  // 50: "to" phrase after "to be".
  if (Is(WordClass, 9) && GATED(slots.Misses(0) || ClassIs(9), "50", TI > 2 && WordClass == 9 && BeginsWith(Tr(0), "to "))) {
    if (RULE("50a", BeginsWith(Tr(-2), "to be "))) return FinishTagged("01", "pr");
  }
  if (negated_here || !Above(NP, 0) || !Is(WordClass, 3) || !PendingWord.str().empty()) return kGoOn;
  // 51: "ei ole tehnyt": "has not done".
  if (GATED(slots.Misses(0) || (ClassIs(3) && NumIs(Tense, 2) && PendingIs("")), "51", NP > 0 && WordClass == 3 && Tense == 2 && PendingWord == "" && G(0) == 0)) {
    return NegateWithAuxiliary(NP, "have not", "has not");
  }
  // 52: "ei tee": "does not do".
  if (GATED(slots.Misses(0) || (ClassIs(3) && PendingIs("")), "52", NP > 0 && WordClass == 3 && PendingWord == "" && G(0) == 0)) {
    return NegateWithAuxiliary(NP, "do not", "does not");
  }
  return kGoOn;
}
bool Verbs() { return PARLENTO_RUN_BLOCK(VerbsBody); }

}  // namespace

bool GenitiveMergesParticiples() {
  if (GenitivesAndAuxiliaries()) return kLeave;
  if (PrepositionalPhrases()) return kLeave;
  Repairs();
  return Verbs();
}

}  // namespace parlento::stage03
