// Seventh stage, the perfect-auxiliary table: the first word of a sentence
// settled, present auxiliaries made perfect before a perfect verb ("on
// lähtenyt": "has left", "jo" taken in as "already"; "would be" before a
// perfect: "would have"), genitives, names and numerals merged with their
// neighbours, "will" before present verbs, "his" and "its" of a woman
// "her", and a few glosses replaced in context.
#include "rules_fi_en/stage07/stage07.h"

#define PARLENTO_RULE_GROUP "fi-en.stage07.perfects"

namespace parlento::stage07 {
namespace {

// 9 and 10: "its" and "his" of a woman: "her".
GlossRow kHerForHis[] = {
    {RULE_ROW("9"), "its", nullptr, "her"},
    {RULE_ROW("10"), "his", nullptr, "her"},
};

// 30 and 31: "will" in front of a present verb; finished.
bool FinishFuture() {
  Tr(0) = "will " + Tr(0);
  return FinishWith("88");
}

// Rules 1 to 14: the first word, auxiliaries in front of a participle,
// possessive agreement, single-word fixes.
PARLENTO_BLOCK_TWICE
bool FirstWordPossessivesWordsBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  // 1: the first noun of a sentence: the history is its code alone.
  if (Below(WordClass, 3) && GATED(ClassBelow(3) && PendingIs(""), "1", TI == 1 && WordClass < 3 && PendingWord == "")) {
    if (PluralFlag > 0) MakeSForm();
    if (G(0) > 0) SetTagR(0, "g1");
    ClassHistory = "01";
    return kLeave;
  }
  if (Is(WordClass, 3)) {
    // 2: "on ollut" glossed "be ...": the auxiliary and the word absorbed.
    if (GATED(slots.Misses(0) || (ClassIs(3) && NumIs(Tense, 2) && PendingIs("") && CodesEnd("95") && slots.WordBegins("be ")), "2", CodesEndWith("95") && BeginsWith(Tr(0), "be ") && WordClass == 3 && Tense == 2 && PendingWord == "")) {
      Tr(0) = Mid(Tr(0), 4);
      SetCodeR(-2, "88");
      return FinishWith("88");
    }
    // 3: "Jumalan tukea": a name, not "support" the verb.
    GATE(slots.Misses(0) || (ClassIs(3) && TextIs(TypedSourceWord, "tukea") && CodesEnd("01") && slots.WordIs("support")))
    if (Holds(CodesEndWith("01") && Tr(0) == "support" && TypedSourceWord == "tukea" && WordClass == 3) &&
        RULE("3", tagR(-2) == "g1")) {
      WordClass = 2;
    }
    // 4: "talon rakennettua" with "when": "when the house built".
    GATE(ClassIs(3) && NumIs(Tense, 2) && PendingIs("when") && CodesEnd("01"))
    if (Holds(CodesEndWith("01") && WordClass == 3 && Tense == 2 && PendingWord == "when") &&
        RULE("4", tagR(-2) == "g1")) {
      Tr(-2) = "when " + Tr(-2);
      MakePastForm();
      return FinishWith("03");
    }
  }
  // 5: "at" + "8": "at 8".
  if (Holds(TI > 2 && Val(Tr(0)) > 0) && GATED(enfi::SlotIs(-2, "at"), "5", Tr(-2) == "at")) {
    MergeIntoPrevious();
    return kLeave;
  }
  // 6: "talon rakentamista": "building the house".
  if (GATED(slots.Misses(0) || slots.SourceMisses(0) || (TextEnds(LookedUpForm, "minen") && TextIsNot(PreviousPendingWord, "") && CodesEnd("01") && slots.WordEnds("ing")), "6", CodesEndWith("01") && EndsWith(Tr(0), "ing") && EndsWith(LookedUpForm, "minen") &&
                    InList(Right(Sr(0), 5), " mista mist\xE4 ") && PreviousPendingWord != "")) {
    Tr(-2) = Tr(0) + JoiningBlank(Tr(-1)) + Tr(-2);
    SetCodeR(0, "88");
    TI = TI - 2;
    return kLeave;
  }
  // 7: "olisi" glossed "would be": finished with "97", found again before
  // a perfect.
  if (RULE("7", NoNegation() && DeferredVerb == "" && DeferredWord == "" && Tr(0) == "would be")) {
    return FinishWith("97");
  }
  // 8 to 10: possessives of a woman.
  if (GATED(PendingIs("his") && TextIs(SubjectPossessive, "her"), "8", PendingWord == "his" && SubjectPossessive == "her")) PendingWord = "her";
  for (GlossRow& r : kHerForHis) {
    if (core::FireGated(r.site, slots.WordIs(r.gloss), [&]() -> Tri { return Tr(0) == r.gloss && SubjectPossessive == "her"; })) Tr(0) = r.becomes;
  }
  // 11: "to be" before "to be ...": emptied.
  GATE(slots.Misses(0) || slots.WordBegins("to be "))
  if (Holds(TI > 2 && BeginsWith(Tr(0), "to be ")) && GATED(enfi::SlotIs(-2, "to be"), "11", Tr(-2) == "to be")) Tr(-2) = "";
  if (Is(WordClass, 3)) {
    // 12: a verb with a pending "to": "to go".
    if (GATED(ClassIs(3) && PendingIs("to"), "12", WordClass == 3 && PendingWord == "to")) {
      Tr(0) = "to " + Tr(0);
      return FinishWith("03");
    }
    // 13: "tehtiin" as a perfect: "was" pending.
    if (GATED(ClassIs(3) && NumIs(Tense, 2) && TextEnds(TypedSourceWord, "iin") && PendingIs(""), "13", WordClass == 3 && Tense == 2 && EndsWith(TypedSourceWord, "iin") && PendingWord == "")) {
      PendingWord = "was";
    }
  }
  // 14: "toimi" glossed "action" after a noun: "functioned".
  GATE(slots.Misses(0) || slots.SourceMisses(0) || (CodesEnd("01") && slots.WordIs("action")))
  if (Holds(CodesEndWith("01") && Tr(0) == "action" && Sr(0) == "toimi") && RULE("14", G(-2) == 0)) {
    Tr(0) = "function";
    WordClass = 3;
    Tense = 1;
  }
  return kGoOn;
}
bool FirstWordPossessivesWords() { return PARLENTO_RUN_BLOCK(FirstWordPossessivesWordsBody); }

// Rules 15 to 27: names and genitives joined, the perfect of auxiliaries,
// numerals.
PARLENTO_BLOCK_TWICE
bool NamesPerfectAuxiliariesBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  // 15: "Nokian pääkonttori": the name and the noun in one slot.
  GATE(ClassBelow(3) && (slots.Misses(0) || (PendingIs("") && CodesEnd("01"))))
  if (Below(WordClass, 3) && Holds(CodesEndWith("01") && WordClass < 3 && G(0) == 0 && PendingWord == "") &&
      RULE("15", BeginsWithCapital(Tr(-2)) && !EndsWith(Tr(-2), "'s") && !Contains(Tr(-2), "'s"))) {
    ApplySourceCapitalisation();
    JoinBack();
    G(0) = 0;
    SetTagR(0, "  ");
    return kLeave;
  }
  // 16: a genitive before a plural genitive after a verb is absorbed.
  GATE(slots.Misses(0) || (ClassBelow(3) && NumAbove(PluralFlag, 0) && CodesEnd("0301")))
  if (Holds(CodesEndWith("0301") && WordClass < 3 && G(0) > 0 && PluralFlag > 0) &&
      RULE("16", PluralSubject == 0 && tagR(-2) == "g1")) {
    SetCodeR(-2, "88");
  }
  if (Is(WordClass, 3)) {
    // 17: "on lähtenyt jo": "has already left".
    Num p;
    p = FirstCodePosition("95");
    if (GATED(ClassIs(3) && NumIs(Tense, 2) && PendingIs(""), "17", p > 0 && WordClass == 3 && Tense == 2 && PendingWord == "")) {
      if (T(p) == "is") {
        T(p) = "has";
        if (Sr(2) == "jo") {
          T(p) = T(p) + " already";
          Sr(2) = "";
        }
      }
      if (T(p) == "are") {
        T(p) = "have";
        if (Sr(2) == "jo") {
          T(p) = T(p) + " already";
          Sr(2) = "";
        }
      }
      if (InList(T(p), " was were ")) T(p) = "had";
      SetCode(p, "88");
      return FinishPerfect();
    }
    // 18: "would be" before a perfect: "would have".
    Num q;
    q = WholeCodePosition("97");
    if (GATED(ClassIs(3) && NumIs(Tense, 2) && PendingIs(""), "18", q > 0 && WordClass == 3 && Tense == 2 && PendingWord == "")) {
      T(q) = Replace(T(q), " be", " have");
      SetCode(q, "88");
    }
    // 19: "do not" before a perfect: "have not".
    GATE(ClassIs(3) && NumIs(Tense, 2) && PendingIs(""))
    if (Holds(TI > 2 && WordClass == 3 && Tense == 2 && PendingWord == "") && RULE("19", Contains(Tr(-2), "do not"))) {
      Tr(-2) = Replace(Tr(-2), "do not", "have not");
    }
  }
  // 20: "hänen talonsa edessä": "in front of his house" in one slot.
  if (Is(WordClass, 81) && GATED(ClassIs(81) && CodesEnd("9888"), "20", CodesEndWith("9888") && WordClass == 81)) {
    Tr(-4) = Tr(0) + " " + Tr(-4) + " " + Tr(-2);
    ClassHistory = Left(ClassHistory, Len(ClassHistory) - 4) + "88";
    TI = TI - 4;
    return kLeave;
  }
  // 21: "talon uudessa": "in the house new".
  GATE(ClassIs(5) && !PendingIs("") && CodesEnd("01"))
  if (Is(WordClass, 5) && Holds(CodesEndWith("01") && WordClass == 5 && PendingWord != "") && RULE("21", G(-2) > 0)) {
    Tr(-2) = PendingWord + " the " + Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0);
    TI = TI - 2;
    G(0) = 0;
    SetTagR(0, "pr");
    return kLeave;
  }
  // 22: a perfect after a noun: the past participle.
  if (Is(WordClass, 3) && RULE("22", NoNegation() && CodesEndWith("01") && WordClass == 3 && Tense == 2 &&
                                         PendingWord == "" && G(0) == 0)) {
    return FinishPerfect();
  }
  // 23: "näki pojan Helsingin": the small genitive after a verb is absorbed
  // and takes the article its slot wants.
  GATE(ClassBelow(3) && (slots.Misses(0) || slots.SourceMisses(0) || CodesEnd("0301")))
  if (Below(WordClass, 3) && Holds(CodesEndWith("0301") && WordClass < 3 && G(0) > 0 && BeginsWithCapital(Sr(0))) &&
      RULE("23", BeginsWithSmall(Tr(-2)) && tagR(-2) == "g1")) {
    if (BeginsWith(Tr(-2), "the ")) {
      Tr(-2) = Mid(Tr(-2), 5);
      Num slot;
      slot = TI - 2;
      Text a;
      ChooseArticleForSlot(slot, a);
      Tr(-2) = a + " " + Tr(-2);
    }
    SetCodeR(-2, "88");
  }
  // 24: "is ..." between a prepositional noun and a plural noun: a participle.
  if (Below(WordClass, 3) && GATED(ClassBelow(3) && (slots.Misses(0) || (NumIs(PreviousWordClass, 3) && NumAbove(PluralSubject, 0) && TextIs(ClassHistory, "0188") && PendingIs(""))), "24", ClassHistory == "0188" && WordClass < 3 && G(0) == 0 && PendingWord == "" &&
                                            PreviousWordClass == 3 && PluralSubject > 0)) {
    if (TagsFrom(-4, "pr  ") && (BeginsWith(Tr(-2), "is ") || BeginsWith(Tr(-2), "are "))) {
      SetTagR(-2, "pp");
      SetCodeR(-2, "03");
    }
  }
  // 25: a capitalised genitive after a small genitive: the first absorbed.
  GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("01")))
  if (Holds(CodesEndWith("01") && WordClass < 3 && G(0) > 0 && BeginsWithCapital(TypedSourceWord)) &&
      RULE("25", G(-2) > 0 && BeginsWithSmall(Sr(-2)))) {
    SetCodeR(-2, "88");
  }
  if (Is(WordClass, 5)) {
    // 26: a numeral after an absorbed word: tagged, finished.
    if (GATED(slots.Misses(0) || (ClassIs(5) && PendingIs("") && CodesEnd("88")), "26", CodesEndWith("88") && WordClass == 5 && G(0) == 0 && PendingWord == "")) {
      if (EndsInDigit(Tr(0)) || InSharedList(number_words_list, Tr(0), NumberWords)) SetTagR(0, "Nu");
      return FinishWith("05");
    }
    // 27: "talon uuden": a genitive adjective joins the genitive.
    GATE(slots.Misses(0) || (ClassIs(5) && CodesEnd("01")))
    if (Holds(CodesEndWith("01") && WordClass == 5 && G(0) > 0) && GATED(Misses(-2) || enfi::SlotIs(-1, " "), "27", Tr(-1) == " " && tagR(-2) == "g1")) {
      MergeIntoPrevious();
      SetCodeR(0, "05");
      return kLeave;
    }
  }
  return kGoOn;
}
bool NamesPerfectAuxiliaries() { return PARLENTO_RUN_BLOCK(NamesPerfectAuxiliariesBody); }

// Rules 28 to 46: past and future forms, coordination with "ja", fixes of
// particular words and slots.
PARLENTO_BLOCK_TWICE
bool FutureCoordinationWordsBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  if (Is(WordClass, 3)) {
    // 28 and 29: "sanoi", "söi": simple pasts.
    // (Not the negated "voi" looked up whole: "en voi" is the present.)
    // (Nor a form that is the present too, "soi", beside no time gone.)
    if (!NegatedVoi() && !PresentToo() && GATED(slots.SourceMisses(0) || ClassIs(3), "28", WordClass == 3 && EndsWith(Sr(0), "oi"))) Tense = 1;
    if (GATED(slots.SourceMisses(0) || ClassIs(3), "29", WordClass == 3 && EndsWith(Sr(0), "\xF6i"))) Tense = 1;
    // 30 and 31: "Matti tulevat" ...: "will come" after the first noun.
    Num m;
    m = InStr(" can could would should ", " " + Tr(0) + " ");
    GATE(ClassIs(3) && NumIs(Tense, 0) && NumIs(PluralFlag, 0) && TextIs(ClassHistory, "01") && PendingIs(""))
    if (Holds(m == 0 && ClassHistory == "01" && WordClass == 3 && Tense == 0 && PluralFlag == 0 && PendingWord == "")) {
      if (RULE("30", InList(Right(Sr(0), 3), " vat v\xE4t "))) return FinishFuture();
      if (GATED(slots.SourceMisses(0) || NumAbove(PluralSubject, 0), "31", PluralSubject > 0 && LookedUpForm == Sr(0))) return FinishFuture();
    }
  }
  // 32: "toimia" glossed "function" after an adjective: "actions".
  if (GATED(slots.Misses(0) || slots.SourceMisses(0) || (CodesEnd("05") && slots.WordIs("function")), "32", CodesEndWith("05") && Tr(0) == "function" && Sr(0) == "toimia")) {
    Tr(0) = "action";
    WordClass = 1;
    PluralFlag = 1;
  }
  // 33: a present verb after a subject pronoun: plural.
  if (Is(WordClass, 3) && GATED(ClassIs(3) && NumIs(Tense, 0) && PendingIs("") && CodesEnd("29"), "33", CodesEndWith("29") && WordClass == 3 && PendingWord == "" && Tense == 0)) {
    // 33a: not after "I", "you", "we" or "they", whose verb takes no -s
    //      ("Sinä puhut suomea." You speak Finnish).
    if (!(PersonalSubjectBefore() && RULE("33a", Tri(true)))) PluralFlag = 1;
  }
  // 34: "do" as the second word before a singular noun: "does".
  GATE(ClassBelow(3) && NumIs(PluralFlag, 0))
  if (Holds(TI == 3 && WordClass < 3 && PluralFlag == 0) && RULE("34", LowerIs(Tr(-2), "do"))) Tr(-2) = "does";
  // 35: "ulko- ja": "foreign and", "ja" used up.
  if (Is(WordClass, 5) && GATED(slots.SourceMisses(1) || slots.SourceMisses(2) || ClassIs(5), "35", WordClass == 5 && Sr(1) == "- " && Sr(2) == "ja")) {
    if (Tr(0) == "outside") Tr(0) = "foreign";
    Tr(0) = Tr(0) + " and";
    SI = SI + 2;
  }
  // 36: "tila" glossed "space" after a plural noun: "condition".
  if (GATED(slots.WordIs("space") && (slots.Misses(0) || (NumBelow(PreviousWordClass, 3) && NumAbove(PluralSubject, 0) && TextIs(LookedUpForm, "tila"))), "36", Tr(0) == "space" && LookedUpForm == "tila" && PreviousWordClass < 3 && PluralSubject > 0)) {
    Tr(0) = "condition";
  }
  // 37: "kotimaisen ja ulkomaisen -" ...: the genitive joins the adjective.
  GATE(ClassBelow(3) && (slots.Misses(0) || CodesEnd("05")))
  if (Below(WordClass, 3) && Holds(CodesEndWith("05") && WordClass < 3 && G(0) > 0) && GATED(enfi::SourceSlotIs(-3, "- "), "37", Sr(-3) == "- ")) {
    Tr(-2) = Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0);
    ApplySourceCapitalisation();
    TI = TI - 2;
    G(0) = 1;
    SetTagR(0, "g1");
    return kLeave;
  }
  // 38: "when waiting" after a genitive: "when waiting for".
  if (GATED(slots.Misses(0) || (CodesEnd("01") && slots.WordBegins("when ") && slots.WordEnds("ing")), "38", CodesEndWith("01") && BeginsWith(Tr(0), "when ") && EndsWith(Tr(0), "ing"))) {
    if (G(-2) == 0) WordClass = 8;
    if (InStarList(Tr(0), "*when waiting*when queing*when running*when searching*") && WordClass == 81) {
      Tr(0) = Tr(0) + " for";
    }
  }
  // 39: "sodan jälkeen" with "after": "after war".
  GATE(PendingIs("after") && CodesEnd("01"))
  if (Holds(CodesEndWith("01") && PendingWord == "after") && RULE("39", G(-2) > 0)) {
    Tr(-2) = "after " + Tr(-2);
    PendingWord = "";
  }
  // 40: a possessive pending, not after a genitive: a prepositional noun.
  if (Holds(TI > 2) && RULE("40", G(-2) == 0 && InList(PendingWord, " my your our their his her its "))) {
    SetTagR(0, "pr");
  }
  // 41: "driven by": a participle.
  if (GATED(slots.WordIs("driven by"), "41", Tr(0) == "driven by")) {
    AppendCode("03");
    SetTagR(0, "pp");
    return kLeave;
  }
  // 42: "3 lasta": "3 children", "lasta" used up.
  if (GATED(SourceMisses(0) || enfi::SourceSlotIs(2, "lasta"), "42", EndsInDigit(Sr(0)) && Sr(2) == "lasta")) {
    Tr(0) = Tr(0) + " children";
    SI = SI + 2;
  }
  // 43: "oleviin" after the word: passed over.
  if (GATED(enfi::SourceSlotIs(2, "oleviin"), "43", Sr(2) == "oleviin")) SI = SI + 2;
  // 44: "SE" glossed "it": "Finnish record".
  if (GATED(slots.SourceMisses(0) || slots.WordIs("it"), "44", Tr(0) == "it" && Sr(0) == "SE")) {
    Tr(0) = "Finnish record";
    WordClass = 1;
  }
  // 45: a held-back verb goes behind the subject pronoun.
  if (GATED(TextIsNot(DeferredVerb, "") && CodesEnd("29"), "45", CodesEndWith("29") && DeferredVerb != "")) {
    Tr(-2) = Tr(-2) + " " + DeferredVerb;
    DeferredVerb = "";
    DeferredWord = "";
  }
  // 46: "juoksi nopeasti": the adverb in front of the verb in its slot.
  if (Is(WordClass, 5) && GATED(slots.SourceMisses(0) || (NumBelow(PreviousTense, 2) && ClassIs(5) && TextIs(PreviousPendingWord, "") && CodesEnd("03")), "46", CodesEndWith("03") && PreviousTense < 2 && PreviousPendingWord == "" &&
                                         WordClass == 5 && EndsWith(Sr(0), "sti"))) {
    Tr(-2) = Tr(0) + Tr(-1) + Tr(-2);
    TI = TI - 2;
    return kLeave;
  }
  return kGoOn;
}
bool FutureCoordinationWords() { return PARLENTO_RUN_BLOCK(FutureCoordinationWordsBody); }

}  // namespace

bool PerfectAuxiliariesWordFixes() {
  static constexpr bool (*kParts[])() = {FirstWordPossessivesWords, NamesPerfectAuxiliaries, FutureCoordinationWords};
  for (auto part : kParts) {
    if (part()) return kLeave;
  }
  return kGoOn;
}

}  // namespace parlento::stage07
