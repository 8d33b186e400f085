// Third stage, seventh block: present verbs as progressives ("tulee":
// "is coming"), perfect auxiliaries, genitive noun phrases joined into one
// slot, nouns finished after verbs and absorbed words, and glosses put
// right where the dictionary chose another reading.
#include "rules_fi_en/stage03/stage03.h"
#include "rules_fi_en/held_negation.h"

#define PARLENTO_RULE_GROUP "fi-en.stage03.progressive"

namespace parlento::stage03 {
namespace {

// "finish as a progressive": the -ing form, the code, then the auxiliary
// in front of the slot MakeIngForm left current.
bool FinishProgressive(const Text& auxiliary) {
  IngFormFlag = 1;
  MakeIngForm();
  AppendCode("03");
  Tr(0) = auxiliary + Tr(0);
  return kLeave;
}

// 16, 17, 23 and 24: a gloss that takes a word further on in the sentence
// ("ottaa vastuun": "take responsibilty"); the source word is used up.
struct LaterWordRow {
  core::RuleSite site;
  const char* gloss;
  int ahead;  // the later word's source slot, from SI
  const char* word;
  const char* appended;  // added to the gloss, or null
  const char* becomes;   // the new gloss when nothing is added
};
LaterWordRow kLaterWordRows[] = {
    {RULE_ROW("16"), "take", 4, "vastuun", " responsibilty", nullptr},
    {RULE_ROW("17"), "take", 4, "kantaa", " responsibilty", nullptr},
};
LaterWordRow kCaughtRows[] = {
    {RULE_ROW("23"), "has got", 4, "kiinni", nullptr, "has caught"},
    {RULE_ROW("24"), "has got", 6, "kiinni", nullptr, "has caught"},
};

void RunLaterWordRows(LaterWordRow (&rows)[2]) {
  for (LaterWordRow& r : rows) {
    if (!core::Fire(r.site, Tr(0) == r.gloss && Sr(r.ahead) == r.word)) continue;
    if (r.appended) {
      Tr(0) = Tr(0) + r.appended;
    } else {
      Tr(0) = r.becomes;
    }
    Sr(r.ahead) = "";
  }
}

// 40: a possessive two words back before a present verb is its subject.
WordPairRow kSubjectRows[] = {
    {RULE_ROW("40b"), "my", "i"},     {RULE_ROW("40c"), "your", "you"}, {RULE_ROW("40d"), "our", "we"},
    {RULE_ROW("40e"), "their", "they"}, {RULE_ROW("40f"), "his", "he"},
};

// 11 to 13: single glosses put right.
PARLENTO_BLOCK_TWICE
void FixGlossesBody() {
  const SlotBounds slots;
  // 11: "palaa" glossed "bit" after a noun: "burn".
  if (GATED(slots.Misses(0) || slots.SourceMisses(0) || (CodesEnd("01") && slots.WordIs("bit")), "11", CodesEndWith("01") && Tr(0) == "bit" && Sr(0) == "palaa")) {
    WordClass = 3;
    PluralFlag = 1;
    Tr(0) = "burn";
  }
  // 12: "seuraa" glossed "company": "follow".
  if (GATED(slots.Misses(0) || slots.SourceMisses(0) || (NumIs(PluralSubject, 0) && slots.WordIs("company")), "12", Tr(0) == "company" && Sr(0) == "seuraa" && PreviousWordClass < 3 && PluralSubject == 0)) {
    Tr(0) = "follow";
    WordClass = 3;
    PluralFlag = 1;
  }
  // 13: "Hamas" glossed "smash" is the name.
  if (GATED(slots.Misses(0) || (slots.WordIs("smash") && SourceIs("Hamas")), "13", Tr(0) == "smash" && CasedSourceWord == "Hamas")) Tr(0) = "Hamas";
}
void FixGlosses() { return PARLENTO_RUN_BLOCK(FixGlossesBody); }

}  // namespace

PARLENTO_BLOCK_TWICE
bool ProgressivePerfectGenitivesBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // 1: "talon": a genitive by its ending.
  if (PendingWord.str().empty() && Below(WordClass, 3) && GATED(ClassBelow(3) && PendingIs(""), "1", PendingWord == "" && WordClass < 3)) {
    if (RULE("1a", IsFormOf(CasedSourceWord, LookedUpForm, "n"))) G(0) = 1;
    if (RULE("1b", IsFormOf(CasedSourceWord, LookedUpForm, "in"))) G(0) = 1;
  }
  if (Is(WordClass, 3)) {
    // 2: "tulee": "is coming", "are coming" after a plural subject.
    if (GATED(slots.Misses(0) || ClassIs(3), "2", !Contains(Tr(0), " ") && EndsInDoubleVowel() && WordClass == 3)) {
      // 2a: "Hän tietää." -- "He knows.": the progressive only where
      //     English uses it (aspect.h), else the simple present.
      if (RULE("2a", Tri(SimplePresentWanted()))) {
        MakeSimplePresent();
        return AppendAndLeave("03");
      }
      Text auxiliary;
      if (PluralSubject > 0) {
        auxiliary = "are ";
      } else {
        auxiliary = "is ";
      }
      return FinishProgressive(auxiliary);
    }
    // 3: a present verb: "to go" after a pending "to", else a progressive.
    if (GATED(ClassIs(3) && NumIs(Tense, 0) && PendingIs(""), "3", PendingWord == "" && !CodesEndWith("88") && TI > 2 && WordClass == 3 && Tense == 0)) {
      if (GATED(TextIs(PreviousPendingWord, "to"), "3a", PreviousPendingWord == "to")) {
        Tr(0) = "to " + Tr(0);
        return AppendAndLeave("03");
      }
      Text auxiliary;
      if (Tr(-1) == " " && PluralSubject > 0) {
        auxiliary = "are ";
      } else {
        auxiliary = "is ";
      }
      if (RULE("3c", Val(Tr(-2)) == 0 && BeginsWithCapital(Tr(-2)))) auxiliary = "is ";
      if (RULE("3d", EndsInDoubleVowel())) {
        // 3e: the simple present where English does not use the progressive.
        if (RULE("3e", Tri(SimplePresentWanted()))) {
          MakeSimplePresent();
          return AppendAndLeave("03");
        }
        return FinishProgressive(auxiliary);
      }
    }
    // 4: a verb after a comma, as typed: "is ...ing".
    if (Holds(TI > 2) && GATED(slots.SourceMisses(-1) || ClassIs(3), "4", WordUninflected() && Sr(-1) != " " && WordClass == 3)) return FinishProgressive("is ");
  }
  // 5: a pending "in" after a pending "at": the word before is absorbed.
  if (GATED(PendingIs("in"), "5", PreviousPendingWord == "at" && PendingWord == "in" && TI > 2)) SetCodeR(-2, "88");
  // 6: "Matti on tehnyt": "Matti has done".
  if (GATED(slots.Misses(0) || (ClassIs(3) && NumIs(Tense, 2) && PendingIs("")), "6", ClassHistory == "0195" && PendingWord == "" && WordClass == 3 && Tense == 2 && G(0) == 0)) {
    if (Tr(-2) == "is") Tr(-2) = "has";
    if (Tr(-2) == "are") Tr(-2) = "have";
    MakePastForm();
    AppendCode("03");
    SetTagR(0, "pp");
    SetCodeR(-2, "88");
    return kLeave;
  }
  // 7: "autolla ei ..." glossed "with the car": "the car has nox", the
  // negative verb passed over.
  if (GATED(slots.Misses(0) || slots.SourceMisses(2) || slots.SourceMisses(4) || ClassIs(9), "7", BeginsWith(Tr(0), "with ") && Sr(2) == "ei" && Sr(4) != "ole" && WordClass == 9)) {
    StripArticleAndToBe();
    Tr(0) = Tr(0) + " has nox";
    SI = SI + 2;
    return AppendAndLeave("88");
  }
  if (CodesEndWith("01").is_true()) {
    // 8: "talon Helsingin": the genitive joins the noun before.
    if (GATED(slots.Misses(0) || slots.SourceMisses(0) || (ClassBelow(3) && CodesEnd("01")), "8", CodesEndWith("01") && BeginsWithSmall(Sr(0)) && WordClass < 3 && G(0) > 0)) {
      if (RULE("8a", BeginsWithCapital(Sr(2)) && EndsWith(Sr(2), "n"))) {
        ApplySourceCapitalisation();
        JoinBack();
        SetCodeR(0, "88");
        return kLeave;
      }
    }
  }
  // 9: "to be" after "to": the genitive is a modifier.
  if (GATED(slots.Misses(0) || (TextEnds(CasedSourceWord, "n") && slots.WordBegins("to be ")), "9", BeginsWith(Tr(0), "to be ") && EndsWith(CasedSourceWord, "n") && TI > 2)) {
    if (RULE("9a", BeginsWith(Tr(-2), "to "))) {
      Tr(0) = Replace(Tr(0), "to be ", "");
      return FinishTagged("05", "g1");
    }
  }
  // 10: "talon omistajaksi": "to be the house's owner".
  if (GATED(slots.Misses(0) || CodesEnd("01"), "10", CodesEndWith("01") && BeginsWith(Tr(0), "to be ") && EndsWith(CasedSourceWord, "ksi"))) {
    if (RULE("10a", tagR(-2) == "g1")) {
      FinishPrepositionalNoun(WordDoneFlag);
      Tr(-2) = "to be " + Tr(-2);
      AppendCode("88");
    }
    if (WordDoneFlag > 0) return kLeave;
  }
  // 11 to 13.
  FixGlosses();
  if (Is(WordClass, 3) && Above(Tense, 1)) {
    // 14: "X is" two words back before a perfect: "X has".
    if (GATED(ClassIs(3), "14", TI > 4 && WordClass == 3 && Tense > 1)) {
      if (RULE("14a", EndsWith(Tr(-4), " is"))) Tr(-4) = Replace(Tr(-4), " is", " has");
    }
  }
  // 15: "to have" before a noun is absorbed.
  if (PendingWord.str().empty() && Below(WordClass, 3) &&
      GATED(slots.Misses(0) || (ClassBelow(3) && PendingIs("")), "15", PendingWord == "" && TI > 2 && WordClass < 3 && G(0) == 0)) {
    if (RULE("15a", BeginsWith(Tr(-2), "to have "))) {
      SetCodeR(-2, "88");
      SetTagR(-2, "  ");
    }
  }
  // 16 and 17: "ottaa vastuun": "take responsibilty".
  GATE(slots.Misses(0) || slots.WordIs("take"))
  if (Holds(Tr(0) == "take")) RunLaterWordRows(kLaterWordRows);
  // 18: "Meri" opening a sentence is the name, left in Finnish.
  if (GATED(slots.WordIs("sea"), "18", Tr(0) == "sea" && TI == 1)) Tr(0) = "meri";
  // 19: a capitalised noun after a noun keeps its capital.
  if (GATED(ClassBelow(3) && CodesEnd("01"), "19", CodesEndWith("01") && BeginsWithCapital(CasedSourceWord) && WordClass < 3)) CapitaliseSlotAt(TI, 1);
  // 20: "kello 5": "at 5".
  if (GATED(slots.SourceMisses(2) || slots.WordIs("clock"), "20", Tr(0) == "clock" && CharIn(Left(Sr(2), 1), "0123456789"))) Tr(0) = "at";
  if (Is(WordClass, 3) && Above(Tense, 1)) {
    // 21: "X are" two words back before a perfect: "X have".
    if (GATED(ClassIs(3), "21", TI > 4 && WordClass == 3 && Tense > 1)) {
      if (RULE("21a", EndsWith(Tr(-4), " are"))) Tr(-4) = Replace(Tr(-4), " are", " have");
    }
  }
  // 22: "hinta 5 euroa": "the price 5 euros".
  if (Is(TI, 1) && GATED(slots.Misses(0) || slots.SourceMisses(2) || (ClassBelow(3) && NumIs(PluralFlag, 0) && PendingIs("")), "22", PendingWord == "" && BeginsWithSmall(Sr(2)) && TI == 1 && WordClass < 3 && G(0) == 0 &&
                                  PluralFlag == 0)) {
    if (RULE("22a", Val(Sr(2)) != 0 && LCase(Left(Tr(0), 1)) != LCase(Left(Sr(0), 1)))) Tr(0) = "the " + Tr(0);
  }
  // 23 and 24: "on saanut ... kiinni": "has caught".
  GATE(slots.Misses(0) || slots.WordIs("has got"))
  if (Holds(Tr(0) == "has got")) RunLaterWordRows(kCaughtRows);
  // 25: "talot 5": a plural before a number.
  if (GATED(slots.Misses(0) || slots.SourceMisses(2) || (ClassBelow(3) && PendingIs("")), "25", PendingWord == "" && Val(Sr(2)) > 0 && WordClass < 3 && PluralFlag > 0 && G(0) == 0)) {
    MakeSForm();
    return AppendAndLeave("01");
  }
  // 26: "Kai" before a capitalised word opening a sentence is the name.
  if (GATED(slots.SourceMisses(2) || slots.WordIs("probably"), "26", Tr(0) == "probably" && BeginsWithCapital(Sr(2)) && TI == 1)) Tr(0) = "kai   ";
  // 27: "kirjastossa koulussa": one phrase with one preposition.
  if (GATED(ClassBelow(3) && !PendingIs(""), "27", PendingWord != "" && PendingWord == PreviousPendingWord && WordClass < 3)) {
    ApplySourceCapitalisation();
    JoinBack();
    return kLeave;
  }
  // 28: a noun in -ing after a prepositional noun and a verb: the verb
  // is a past form.
  if (GATED(slots.Misses(0) || (ClassBelow(3) && PendingIs("")), "28", ClassHistory == "0103" && PendingWord == "" && WordClass < 3 && G(0) == 0)) {
    if (GATED(slots.Misses(-4) || slots.Misses(0) || slots.WordEnds("ing"), "28a", tagR(-4) == "pr" && EndsWith(Tr(0), "ing"))) SetTagR(-2, "pp");
  }
  // 29: "a big" before a plural noun: "big".
  if (GATED(ClassBelow(3) && CodesEnd("05"), "29", CodesEndWith("05") && WordClass < 3 && PluralFlag > 0)) {
    if (RULE("29a", BeginsWith(Tr(-2), "a ") || Contains(Tr(-2), " a "))) Tr(-2) = Replace(Tr(-2), "a ", "");
    if (RULE("29b", BeginsWith(Tr(-2), "an ") || Contains(Tr(-2), " an "))) Tr(-2) = Replace(Tr(-2), "an ", "");
  }
  // 30: "näki talon": a genitive after a verb.
  if (GATED(slots.Misses(0) || (ClassBelow(3) && CodesEnd("03")), "30", CodesEndWith("03") && WordClass < 3 && G(0) > 0)) {
    ApplySourceCapitalisation();
    SetTagR(0, "g1");
    return AppendAndLeave("01");
  }
  // 31: "Matin talossa": "in Matti's house".
  if (GATED(slots.Misses(0) || !PendingIs(""), "31", Contains(Tr(0), "'s ") && PendingWord != "")) {
    Tr(0) = PendingWord + " " + Tr(0);
    return FinishTagged("01", "pr");
  }
  // 32: a verb as typed after an absorbed word: "to go"; not after a word
  //     that opens a clause ("että en voi tulla": "that I cannot come").
  if (!AfterClauseWord() && !HeldNegatedVerb() && GATED(slots.SourceMisses(0) || (ClassIs(3) && CodesEnd("88")), "32", CodesEndWith("88") && TokenUninflected() && WordClass == 3)) {
    if (GATED(TextIs(DeferredVerb, "") && TextIs(DeferredWord, ""), "32a", DeferredVerb == "" && DeferredWord == "")) {
      Tr(0) = "to " + Tr(0);
      return AppendAndLeave("03");
    }
  }
  // 33: "tutkija Matti Virtanen": the title takes in the name.
  if (GATED(slots.Misses(0) || slots.SourceMisses(2) || (PendingIs("") && slots.WordIs("researcher")), "33", Tr(0) == "researcher" && PendingWord == "" && BeginsWithCapital(Sr(2)) && G(0) == 0)) {
    AssembleProperNamePhrase();
  }
  // 34: a prepositional phrase that opens the sentence is complete.
  if (GATED(ClassIs(81), "34", TI == 1 && WordClass == 81)) {
    ClassHistory = "88";
    return kLeave;
  }
  // 35: a noun after an absorbed word.
  if (GATED(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("88")), "35", CodesEndWith("88") && PendingWord == "" && WordClass < 3 && G(0) == 0)) {
    // 35a: "hän on lääkäri.": a predicate noun after "is" is "a doctor";
    // "se on vettä" ("water"), a name or a plural take none.
    // 35b: nor does a word whose first sense is an adjective: "Tammikuussa
    //      on kylmä." is "It is cold in January", not "a cold".
    // 35c: so after "is not", "you are", "are you": "Hän ei ole lääkäri."
    //      -- "He is not a doctor.".
    if ((RULE("35a", TI > 2 && InList(Tr(-2), " xs is are was were am ").is_true() && IsBareCountNoun(Tr(0))) ||
         RULE("35c", TI > 2 && Tri(IsCopulaSlot(Tr(-2).get())) && IsBareCountNoun(Tr(0)))) &&
        !RULE("35b", FirstSenseIsAdjective())) {
      Tr(0) = IndefiniteArticleFor(Tr(0)) + " " + Tr(0);
    }
    return CapitaliseAndFinish("01");
  }
  if (CodesEndWith("01").is_true()) {
    // 36: "talon katon": one genitive phrase.
    if (GATED(slots.Misses(0) || (ClassBelow(3) && CodesEnd("01")), "36", CodesEndWith("01") && WordClass < 3 && G(0) > 0)) {
      if (RULE("36a", tagR(-2) == "g1")) {
        ApplySourceCapitalisation();
        JoinBack();
        return kLeave;
      }
    }
    // 37: "tukea" glossed "support" after a genitive: a noun.
    if (GATED(slots.Misses(0) || slots.SourceMisses(0) || (ClassIs(3) && CodesEnd("01") && slots.WordIs("support")), "37", CodesEndWith("01") && Tr(0) == "support" && Sr(0) == "tukea" && WordClass == 3)) {
      if (RULE("37a", tagR(-2) == "g1")) WordClass = 1;
    }
    // 38: "Matin talo": "Matti's house", "Virtasten talo": "Virtanens' house".
    if (GATED(slots.Misses(0) || (ClassBelow(3) && NumIs(PluralFlag, 0) && PendingIs("") && CodesEnd("01")), "38", CodesEndWith("01") && PendingWord == "" && WordClass < 3 && G(0) == 0 && PluralFlag == 0)) {
      if (RULE("38a", tagR(-2) == "g1" && BeginsWithCapital(Tr(-2)) && !Contains(Tr(-2), "'s"))) {
        if (PluralSubject == 0) {
          Tr(-2) = Tr(-2) + "'s";
        } else {
          Tr(-2) = Tr(-2) + "'";
        }
        ApplySourceCapitalisation();
        JoinBack();
        SetTagR(0, "  ");
        SetCodeR(0, "88");
        G(0) = 0;
        return kLeave;
      }
    }
  }
  // 39: "lisää" glossed "more" before a genitive: "increases".
  if (RULE("39", TI > 2 && G(0) > 0)) {
    if (RULE("39a", Tr(-2) == "more" && Sr(-2) == "lis\xE4\xE4")) Tr(-2) = "increases";
  }
  // 40: "minun täytyy tulla" ... "my" before a present verb: "i".
  if (PendingWord.str().empty() && Is(WordClass, 3) && Is(Tense, 0) &&
      GATED(ClassIs(3) && NumIs(Tense, 0) && PendingIs(""), "40", PendingWord == "" && TI > 4 && WordClass == 3 && Tense == 0)) {
    if (RULE("40a", EndsWith(Tr(-2), " coming"))) Tr(-2) = "should";
    for (WordPairRow& r : kSubjectRows) {
      if (core::Fire(r.site, Tr(-4) == r.word)) {
        Tr(-4) = r.becomes;
        break;
      }
    }
  }
  return kGoOn;
}
bool ProgressivePerfectGenitives() { return PARLENTO_RUN_BLOCK(ProgressivePerfectGenitivesBody); }

}  // namespace parlento::stage03
