// Seventh stage, the opening rules: nouns after a progressive take "the",
// genitive and "of" joins, numerals after "jopa", the essive with "as"
// ("opettajana": "as a teacher"), the progressive ("are running"), perfect
// and negated verb forms, "and" joins; and after the word-specific fixes,
// word pairs and perfects after "be" and "have".
#include "english/genitive_phrases.h"
#include "rules_fi_en/aspect.h"
#include "rules_fi_en/stage07/stage07.h"

#define PARLENTO_RULE_GROUP "fi-en.stage07.opening"

namespace parlento::stage07 {

// 2 (and the genitive table's 22): "maalanneita" after a noun: with a
// pending word before it the perfect, else the participle as an adjective.
void ParticipleInNeita() {
  if (PreviousPendingWord != "") {
    Tense = 2;
  } else {
    MakePastForm();
    Tense = 0;
    WordClass = 5;
  }
}

// 18 (and the genitive table's 32): "juoksi": "ran", tagged as a simple past.
bool FinishSimplePast() {
  MakePastForm();
  AppendCode("03");
  SetTagR(0, "pt");
  return kLeave;
}

// 25, 26, 40 and the later perfects: the past participle, tagged "pp".
bool FinishPerfect() {
  MakePastForm();
  AppendCode("03");
  SetTagR(0, "pp");
  return kLeave;
}

namespace {

// 37 and 39: "osoittaa mieltään": "demonstrate"; "ottaa ... kiinni": "catch".
LaterWordRow kLaterWords[] = {
    {RULE_ROW("37"), "indicate", 2, "mielt\xE4\xE4n", "demonstrate"},
    {RULE_ROW("39"), "take", 4, "kiinni", "catch"},
};

// The progressive of rules 21 and 22: "is " or "are " in front of the
// gloss, and "not " after it when a negation stands earlier in the
// sentence (its slot emptied and absorbed).
bool FinishProgressive() {
  Text aux;
  if (PluralSubject == 0) {
    aux = "is ";
  } else {
    aux = "are ";
  }
  Num p;
  p = NegationSlot();
  if (p > 0) {
    aux = aux + "not ";
    AbsorbNegation(p);
  }
  Tr(0) = aux + Tr(0);
  return FinishWith("03");
}

// "as", the article the slot takes and the gloss ("as a teacher").
void WriteEssive() {
  Text a;
  ChooseArticleForSlot(TargetIndex, a);
  Tr(0) = "as " + a + " " + Tr(0);
}

// Rules 1 to 20: nouns after verbs and adjectives, genitive joins,
// numerals, the essive with "as".
PARLENTO_BLOCK_TWICE
bool NounsGenitivesEssiveBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  // 1: "on juoksemassa kilpailu": a noun after "is running" takes "the".
  GATE(slots.Misses(0) || slots.SourceMisses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("03")))
  if (Holds(CodesEndWith("03") && WordClass < 3 && PendingWord == "" && G(0) == 0 && BeginsWithSmall(Sr(0))) &&
      RULE("1", BeginsWith(Tr(-2), "is ") && EndsWith(Tr(-2), "ing"))) {
    ApplySourceCapitalisation();
    Tr(0) = "the " + Tr(0);
    return FinishWith("01");
  }
  // 2: "maalanneita" after a noun: a participle.
  if (Is(WordClass, 3) && GATED(ClassIs(3) && NumIs(Tense, 3) && CodesEnd("01"), "2", CodesEndWith("01") && WordClass == 3 && Tense == 3 &&
                                        InList(Right(TypedSourceWord, 5), " neita neit\xE4 "))) {
    ParticipleInNeita();
  }
  // 3: "talo of" + "vanha": "house of old" in one slot.
  GATE(ClassIs(5) && (slots.Misses(0) || PendingIs("")))
  if (Is(WordClass, 5) && Holds(TI > 2 && WordClass == 5 && PendingWord == "" && G(0) == 0) &&
      RULE("3", EndsWith(Tr(-2), " of"))) {
    MergeIntoPrevious();
    return kLeave;
  }
  // 4: "talon katto": the genitive and its noun in one slot.
  GATE(ClassBelow(2) && (slots.Misses(0) || (PendingIs("") && CodesEnd("01"))))
  if (Below(WordClass, 2) && Holds(CodesEndWith("01") && WordClass < 2 && PendingWord == "" && G(0) == 0) &&
      RULE("4", tagR(-2) == "g1")) {
    ApplySourceCapitalisation();
    MergeIntoPrevious();
    SetTagR(0, "  ");
    G(0) = 0;
    return kLeave;
  }
  // 5: "kaksi merkkiä" glossed "mark" after a numeral: "character".
  GATE(slots.Misses(0) || (ClassIs(1) && CodesEnd("05") && slots.WordIs("mark")))
  if (Holds(CodesEndWith("05") && Tr(0) == "mark" && WordClass == 1) && RULE("5", tagR(-2) == "Nu")) {
    Tr(0) = "character";
  }
  // 6: "on the ground" after a numeral: "in the countries".
  GATE(slots.Misses(0) || (CodesEnd("05") && slots.WordIs("on the ground")))
  if (Holds(CodesEndWith("05") && Tr(0) == "on the ground") && RULE("6", tagR(-2) == "Nu")) {
    Tr(0) = "in the countries";
    WordClass = 9;
  }
  // 7: after a verb, a noun whose pending word is the subject's
  // possessive: "his car".
  if (Below(WordClass, 3) && GATED(ClassBelow(3) && CodesEnd("03"), "7", CodesEndWith("03") && WordClass < 3 && PendingWord == SubjectPossessive)) {
    ApplySourceCapitalisation();
    Tr(0) = PendingWord + " " + Tr(0);
    return FinishWith("88");
  }
  // 8: "uusi talo ja": the adjective and the noun before "ja" in one slot.
  if (Below(WordClass, 3) &&
      GATED(slots.Misses(0) || slots.SourceMisses(2) || (ClassBelow(3) && PendingIs("") && CodesEnd("05")), "8", CodesEndWith("05") && WordClass < 3 && PendingWord == "" && G(0) == 0 && InList(Sr(2), " ja tai "))) {
    ApplySourceCapitalisation();
    MergeIntoPrevious();
    SetCodeR(0, "01");
    return kLeave;
  }
  // 9: "talon katolla": "on the roof of the house" read as "on the house
  // roof".
  GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("01"))
  if (Below(WordClass, 3) && Holds(CodesEndWith("01") && WordClass < 3 && PendingWord != "") &&
      RULE("9", tagR(-2) == "g1")) {
    ApplySourceCapitalisation();
    // 9a: an owner who is a person or an animal takes "'s": "Asun ystävän
    //     talossa." gives "in the friend's house" (9 as written gives "in
    //     the friend house").
    const Text owner = Tr(-2).get();
    const Text head = Tr(0).get();
    const std::string phrase =
        owner.bad() || head.bad() ? std::string() : PersonOwnerPhrase(owner.str(), head.str());
    if (RULE("9a", Tri(!phrase.empty()))) {
      // 9u: the place table's preposition for the owned place: "Kissa
      //     nukkuu mummon pihalla." gives "in grandma's yard" (was "on
      //     grandma's yard"), "opettajan pöydälle" "on the teacher's table".
      Text preposition;
      preposition = PendingWord;
      if (RULE("9u", Tri(!(OwnedPlacePreposition(Text(phrase)) == PendingWord).is_true())))
        preposition = OwnedPlacePreposition(Text(phrase));
      Tr(-2) = preposition + " " + Text(phrase);
      TI = TI - 2;
      SetCodeR(0, "88");
      return kLeave;
    }
    Tr(-2) = PendingWord + " the " + Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0);
    TI = TI - 2;
    SetCodeR(0, "88");
    return kLeave;
  }
  // 10: "talon rakentamisen": "building the house".
  GATE(ClassBelow(3) && (slots.Misses(0) || (TextEnds(TypedSourceWord, "misen") && CodesEnd("01") && slots.WordEnds("ing"))))
  if (Below(WordClass, 3) &&
      Holds(CodesEndWith("01") && WordClass < 3 && EndsWith(Tr(0), "ing") && EndsWith(TypedSourceWord, "misen")) &&
      RULE("10", G(-2) > 0)) {
    Tr(-2) = Tr(0) + " the " + Tr(-2);
    TI = TI - 2;
    SetCodeR(0, "88");
    return kLeave;
  }
  // 11: "hän is not" + "tiedä": "he does not know".
  GATE(ClassIs(3) && NumIs(Tense, 0) && PendingIs(""))
  if (Is(WordClass, 3) && Holds(TI > 2 && WordClass == 3 && Tense == 0 && PendingWord == "") &&
      RULE("11", Contains(Tr(-2), " is not "))) {
    Tr(-2) = Replace(Tr(-2), " is not ", " does not ");
    return FinishWith("03");
  }
  // 12: "as a child" + a noun with a pending "as": one slot.
  GATE(ClassBelow(3) && PendingIs("as"))
  if (Below(WordClass, 3) && Holds(TI > 2 && WordClass < 3 && PendingWord == "as") &&
      RULE("12", BeginsWith(Tr(-2), "as "))) {
    ApplySourceCapitalisation();
    MergeIntoPrevious();
    return kLeave;
  }
  // 13: "jopa 50": "even 50", the number taken in.
  if (Holds(Val(Sr(2)) > 0 && Tr(0) == "even" && TypedSourceWord == "jopa") && RULE("13", EndsInDigit(Sr(2)))) {
    Tr(0) = Tr(0) + " " + Sr(2);
    SourceIndex = SourceIndex + 2;
    AppendCode("05");
    SetTagR(0, "Nu");
    return kLeave;
  }
  // 14: "talon lähellä": "near the house".
  GATE(slots.Misses(0) || (TextIs(TypedSourceWord, "l\xE4hell\xE4") && CodesEnd("01") && slots.WordIs("near")))
  if (Holds(CodesEndWith("01") && Tr(0) == "near" && TypedSourceWord == "l\xE4hell\xE4") &&
      RULE("14", tagR(-2) == "g1")) {
    Tr(-2) = "near the " + Tr(-2);
    TI = TI - 2;
    SetCodeR(0, "88");
    return kLeave;
  }
  // 15: "been" between a prepositional noun and a noun is a participle.
  GATE(ClassBelow(3) && (slots.Misses(0) || (PendingIs("") && CodesEnd("0188"))))
  if (Below(WordClass, 3) && Holds(CodesEndWith("0188") && WordClass < 3 && G(0) == 0 && PendingWord == "") &&
      GATED(Misses(-4) || enfi::SlotIs(-2, "been"), "15", tagR(-4) == "pr" && tagR(-2) == "  " && Tr(-2) == "been")) {
    SetTagR(-2, "pp");
    SetCodeR(-2, "03");
  }
  // 16: "näki talon Helsingissä": the genitive after a simple past takes
  // "the" and is absorbed.
  GATE(slots.SourceMisses(0) || (ClassBelow(3) && !PendingIs("") && CodesEnd("0301")))
  if (Below(WordClass, 3) &&
      Holds(CodesEndWith("0301") && WordClass < 3 && PendingWord != "" && BeginsWithCapital(Sr(0))) &&
      RULE("16", tagR(-4) == "pt" && tagR(-2) == "g1" && BeginsWithSmall(Tr(-2)))) {
    Tr(-2) = "the " + Tr(-2);
    SetCodeR(-2, "88");
  }
  // 17: "aikoo mennä" after a noun with a pending word: "to go".
  //     17t: not a perfect a phrase row gave after an owner's suffix
  //     ("Vanhempani ovat olleet": "have been" read "to have been").
  if (Is(WordClass, 3) &&
      GATED(slots.SourceMisses(0) || (ClassIs(3) && TextIsNot(PreviousPendingWord, "") && CodesEnd("01")), "17", CodesEndWith("01") && PreviousPendingWord != "" && WordClass == 3 && Sr(0) == LookedUpForm &&
                     !InList(Right(TypedSourceWord, 2), " ee ii oo uu ")) &&
      !RULE("17t", BeginsWith(Tr(0), "have "))) {
    Tr(0) = "to " + Tr(0);
    return FinishWith("03");
  }
  // 18: "juoksi": "ran", with no negation before it.
  if (Is(WordClass, 3) && RULE("18", WordClass == 3 && Tense == 1 && PendingWord == "" && NoNegation())) {
    return FinishSimplePast();
  }
  // 19: "talon isäntänä": joined to the genitive, "as the master".
  GATE(TextIs(PreviousPendingWord, "") && CodesEnd("01"))
  if (Holds(CodesEndWith("01") && PreviousPendingWord == "") && Holds(EssiveOfLookedUpForm()) &&
      RULE("19", G(-2) > 0)) {
    ApplySourceCapitalisation();
    MergeIntoPrevious();
    WriteEssive();
    SetCodeR(0, "88");
    return kLeave;
  }
  // 20: "opettajana": "as a teacher".
  if (RULE("20", EssiveOfLookedUpForm())) {
    ApplySourceCapitalisation();
    WriteEssive();
    return FinishWith("88");
  }
  return kGoOn;
}
bool NounsGenitivesEssive() { return PARLENTO_RUN_BLOCK(NounsGenitivesEssiveBody); }

// Rules 21 to 35: the progressive, perfect and negated verb forms, "and"
// joins.
PARLENTO_BLOCK_TWICE
bool VerbFormsAndJoinsBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  // 21: "juoksemassa" glossed "running": "is running".
  if (Is(WordClass, 8) &&
      GATED(slots.Misses(0) || (ClassIs(8) && CodesEnd("01") && slots.WordEnds("ing")), "21", CodesEndWith("01") && WordClass == 8 && InList(Right(TypedSourceWord, 5), " massa m\xE4ss\xE4 ") &&
                     EndsWith(Tr(0), "ing") && !Contains(Tr(0), " "))) {
    return FinishProgressive();
  }
  // 22: "juoksevat": "are running".
  if (Is(WordClass, 3) && GATED(ClassIs(3) && NumAbove(PluralFlag, 0) && PendingIs(""), "22", WordClass == 3 && PendingWord == "" && PluralFlag > 0)) {
    // 22a: "Hän juo kahvia." -- "He drinks coffee.": the progressive only
    //      where English uses it (aspect.h), else the simple present.
    if (RULE("22a", Tri(SimplePresentWanted()))) {
      MakeSimplePresent();
      return FinishWith("03");
    }
    MakeIngForm();
    return FinishProgressive();
  }
  // 23: a pending "is" before a perfect after a plural subject: "are".
  if (Is(WordClass, 3) &&
      GATED(ClassIs(3) && NumIs(Tense, 2) && NumAbove(PluralSubject, 0) && PendingIs("is") && CodesEnd("01"), "23", CodesEndWith("01") && WordClass == 3 && PendingWord == "is" && Tense == 2 && PluralSubject > 0)) {
    PendingWord = "are";
  }
  if (Is(WordClass, 3) && CodesEndWith("01").is_true()) {
    // 24: "talon myydä": "to sell" after a genitive.
    GATE(ClassIs(3) && CodesEnd("01"))
    if (Holds(CodesEndWith("01") && WordClass == 3 && LookedUpForm == TypedSourceWord) &&
        RULE("24", tagR(-2) == "g1")) {
      Tr(0) = "to " + Tr(0);
      return FinishWith("03");
    }
    // 25 and 26: a perfect after a prepositional noun or a plain noun.
    GATE(ClassIs(3) && NumIs(Tense, 2) && PendingIs("") && CodesEnd("01"))
    if (Holds(CodesEndWith("01") && WordClass == 3 && Tense == 2 && PendingWord == "")) {
      if (RULE("25", tagR(-2) == "pr")) return FinishPerfect();
      if (RULE("26", tagR(-2) == "  ")) return FinishPerfect();
    }
  }
  // 27: "kaksi vuotta" then a noun: the year numeral loses its tag.
  GATE(ClassBelow(3) && (slots.Misses(0) || (PendingIs("") && CodesEnd("05"))))
  if (Below(WordClass, 3) && Holds(CodesEndWith("05") && WordClass < 3 && G(0) == 0 && PendingWord == "") &&
      RULE("27", tagR(-2) == "Nu" && Contains(Tr(-2), "year"))) {
    SetTagR(-2, "  ");
  }
  // 28: "kaupassa ja torilla": "in the shop and market".
  if (Below(WordClass, 3) && CodesEndWith("0188").is_true()) {
    GATE(slots.Misses(0) || (ClassBelow(3) && !PendingIs("") && CodesEnd("0188")))
    if (Holds(CodesEndWith("0188") && WordClass < 3 && G(0) == 0 && PendingWord != "") &&
        RULE("28", tagR(-4) == "pr" && tagR(-2) == "  " && Tr(-2) == "and" &&
                       LCase(Left(Tr(-4), Len(PendingWord) + 1)) == PendingWord + " ")) {
      ApplySourceCapitalisation();
      Tr(-4) = Tr(-4) + " and " + Tr(0);
      TI = TI - 4;
      DropCodes();
      return kLeave;
    }
    // 29: "talon ja pihan": two genitives in one slot.
    GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("0188")))
    if (Holds(CodesEndWith("0188") && WordClass < 3 && G(0) > 0) &&
        GATED(Misses(-4) || enfi::SlotIs(-2, "and"), "29", tagR(-4) == "g1" && tagR(-2) == "  " && Tr(-2) == "and")) {
      ApplySourceCapitalisation();
      Tr(-4) = Tr(-4) + " and " + Tr(0);
      TI = TI - 4;
      DropCodes();
      return kLeave;
    }
  }
  // 30: "5 latausta": "download".
  GATE(slots.Misses(0) || slots.SourceMisses(0) || slots.WordIs("loading"))
  if (Holds(TI > 2 && Tr(0) == "loading" && Sr(0) == "latausta") && RULE("30", Val(Sr(-2)) > 0)) {
    Tr(0) = "download";
    PluralFlag = 1;
    WordClass = 1;
  }
  if (Is(WordClass, 3)) {
    // 31: "does not consider" + a verb: "should not" and the verb.
    GATE(ClassIs(3) && NumIs(Tense, 0) && PendingIs(""))
    if (Holds(TI > 2 && WordClass == 3 && PendingWord == "" && Tense == 0) &&
        GATED(enfi::SlotIs(-2, "does not consider"), "31", Tr(-2) == "does not consider")) {
      Tr(-2) = "should not " + Tr(0);
      TI = TI - 2;
      return kLeave;
    }
  }
  // 32: the first negation of the sentence.
  STEP("32");
  Num p;
  p = NegationSlot();
  if (Is(WordClass, 3)) {
    // 33: "ei ole" ... pending "is" before a perfect: "is not painted".
    if (GATED(ClassIs(3) && NumIs(Tense, 2) && !PendingIs(""), "33", p > 0 && WordClass == 3 && Tense == 2 && PendingWord != "" && InList(PendingWord, " is are "))) {
      MakePastForm();
      Tr(0) = PendingWord + " not " + Tr(0);
      AppendCode("03");
      SetTagR(0, "pp");
      AbsorbNegation(p);
      return kLeave;
    }
    // 34: a negated participle: "is not painted", "have not been".
    if (GATED(ClassIs(3) && NumIs(Tense, 3) && CodesEnd("01"), "34", p > 0 && WordClass == 3 && Tense == 3 && CodesEndWith("01"))) {
      Text aux;
      if (PluralSubject == 0) {
        aux = "is not ";
      } else {
        aux = "are not ";
      }
      if (BeginsWith(Tr(0), "be ")) aux = "have not ";
      MakePastForm();
      Tr(0) = aux + Tr(0);
      AppendCode("03");
      SetCode(p, "88");
      T(p) = "";
      return kLeave;
    }
    // 35: a present verb after "... not": finished as it stands.
    GATE(ClassIs(3) && NumIs(Tense, 0) && PendingIs(""))
    if (Holds(TI > 2 && WordClass == 3 && PendingWord == "" && Tense == 0) && RULE("35", EndsWith(Tr(-2), " not"))) {
      return FinishWith("03");
    }
  }
  return kGoOn;
}
bool VerbFormsAndJoins() { return PARLENTO_RUN_BLOCK(VerbFormsAndJoinsBody); }

}  // namespace

bool OpeningRules() {
  if (NounsGenitivesEssive()) return kLeave;
  return VerbFormsAndJoins();
}

// Rules 37 to 43: word pairs and perfect forms after the word-specific
// fixes.
PARLENTO_BLOCK_TWICE
bool RulesAfterWordFixesBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  RunLaterWordRow(kLaterWords[0]);
  // 38: "... hasn't": "... does not have".
  if (GATED(slots.WordEnds(" hasn't"), "38", EndsWith(Tr(0), " hasn't"))) Tr(0) = Left(Tr(0), Len(Tr(0)) - 6) + "does not have";
  RunLaterWordRow(kLaterWords[1]);
  if (Is(WordClass, 3)) {
    // 40: a verb after "would be" or "will have": the participle.
    GATE(ClassIs(3) && NumIs(Tense, 0) && PendingIs(""))
    if (Holds(TI > 2 && WordClass == 3 && Tense == 0 && PendingWord == "") &&
        RULE("40", EndsWith(Tr(-2), " be") || EndsWith(Tr(-2), " have"))) {
      Tense = 2;
      return FinishPerfect();
    }
    // 41: "is " + a perfect after a verb: the participle as an adjective.
    GATE(ClassIs(3) && NumIs(Tense, 2) && CodesEnd("03"))
    if (Holds(CodesEndWith("03") && WordClass == 3 && Tense == 2) && RULE("41", BeginsWith(Tr(-2), "is "))) {
      SetCodeR(-2, "88");
      MakePastForm();
      AppendCode("05");
      return kLeave;
    }
  }
  // 42: "mitään" glossed "anything" before a pending "from": "none of".
  GATE(ClassBelow(3) && PendingIs("from"))
  if (Below(WordClass, 3) && Holds(TI > 2 && WordClass < 3 && PendingWord == "from") &&
      GATED(enfi::SlotIs(-2, "anything"), "42", Tr(-2) == "anything")) {
    Tr(-2) = "none";
    PendingWord = "of";
  }
  // 43: "eri" glossed "different" after a noun: an adjective.
  if (GATED(slots.Misses(0) || (TextIs(TypedSourceWord, "eri") && CodesEnd("01") && slots.WordIs("different")), "43", CodesEndWith("01") && Tr(0) == "different" && TypedSourceWord == "eri")) return FinishWith("05");
  return kGoOn;
}
bool RulesAfterWordFixes() { return PARLENTO_RUN_BLOCK(RulesAfterWordFixesBody); }

}  // namespace parlento::stage07
