// Seventh stage, the genitive table: "pidetyt" as "held", held-back verbs
// and words placed behind the word before, genitives joined with the word
// after them ("EU -maiden", "talon (vanha)"), coordination with "ja"
// ("talo ja" gives "house and"), numerals joined ("kaksi ja kolme"), the
// simple past, "could" for "saattaa", and a trailing " not" split into a
// slot of its own.
#include "rules_fi_en/stage07/stage07.h"

#define PARLENTO_RULE_GROUP "fi-en.stage07.genitives"

namespace parlento::stage07 {
namespace {

// 27 to 29: glosses finished as they stand with a code of their own.
struct FixedGlossRow {
  core::RuleSite site;
  const char* gloss;
  const char* code;
};
FixedGlossRow kFixedGlosses[] = {
    {RULE_ROW("27"), "no", "78"},
    {RULE_ROW("28"), "tella", "03"},
    {RULE_ROW("29"), "must not", "88"},
};

// 30: "saivat surmansa": "were killed".
LaterWordRow kWereKilled = {RULE_ROW("30"), "got", 4, "surmansa", "were killed"};

// Rules 1 to 13: "held", "as" after a possessive, the deferred verb, the
// perfect after a genitive, possessive agreement, genitive marks and joins.
PARLENTO_BLOCK_TWICE
bool HeldAsDeferredGenitivesBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  // 1: "pidetyt": "held", a participle.
  if (GATED(slots.WordIs("held") && (slots.Misses(0) || TextIs(TypedSourceWord, "pidetyt")), "1", Tr(0) == "held" && TypedSourceWord == "pidetyt")) {
    AppendCode("03");
    SetTagR(0, "pp");
    return kLeave;
  }
  // 2: "hänen opettajanaan" glossed "as the teacher": "as his teacher".
  if (Is(WordClass, 9) && GATED(ClassIs(9) && (slots.Misses(0) || (CodesEnd("98") && slots.WordBegins("as "))), "2", CodesEndWith("98") && WordClass == 9 && BeginsWith(Tr(0), "as "))) {
    Tr(0) = Mid(Tr(0), 4);
    Tr(0) = Replace(Tr(0), "the ", "");
    ApplySourceCapitalisation();
    Tr(-2) = "as " + Tr(-2);
    return FinishWith("88");
  }
  // 3: a held-back verb goes behind the noun before a function word.
  if (Above(WordClass, 5) && GATED(ClassAbove(5) && TextIsNot(DeferredVerb, "") && CodesEnd("01"), "3", CodesEndWith("01") && WordClass > 5 && DeferredVerb != "")) {
    Tr(-2) = Tr(-2) + " " + DeferredVerb;
    DeferredWord = "";
    DeferredVerb = "";
  }
  // 4: "talon rakentanut" after a genitive: the participle.
  GATE(ClassIs(3) && (slots.Misses(0) || (NumIs(Tense, 2) && PendingIs("") && CodesEnd("01"))))
  if (Is(WordClass, 3) && Holds(CodesEndWith("01") && WordClass == 3 && Tense == 2 && PendingWord == "" && G(0) == 0) &&
      RULE("4", tagR(-2) == "g1")) {
    return FinishPerfect();
  }
  // 5: "... his ..." when the subject is a woman: "... her ...".
  if (GATED(slots.Misses(0) || TextIs(SubjectPossessive, "her"), "5", Contains(Tr(0), " his ") && SubjectPossessive == "her")) Tr(0) = Replace(Tr(0), " his ", " her ");
  // 6: "would be" before a perfect: "would have".
  GATE(ClassIs(3) && NumAbove(Tense, 1))
  if (Is(WordClass, 3) && Holds(TI > 2 && WordClass == 3 && Tense > 1) && GATED(enfi::SlotIs(-2, "would be"), "6", Tr(-2) == "would be")) {
    Tr(-2) = "would have";
  }
  if (Below(WordClass, 3) && Above(G(0), 0) && CodesEndWith("01").is_true()) {
    // 7: "talon Helsingin": the small genitive before a capitalised one is
    // absorbed.
    GATE(slots.Misses(0) || slots.SourceMisses(0) || (ClassBelow(3) && CodesEnd("01")))
    if (Holds(CodesEndWith("01") && WordClass < 3 && G(0) > 0 && BeginsWithCapital(Sr(0))) &&
        RULE("7", tagR(-2) == "g1" && BeginsWithSmall(Tr(-2)))) {
      SetCodeR(-2, "88");
    }
    // 8: a noun glossed as typed before a genitive is itself a genitive.
    GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("01")))
    if (Holds(CodesEndWith("01") && WordClass < 3 && G(0) > 0) && RULE("8", LCase(Tr(-2)) == LCase(Sr(-2)))) {
      SetTagR(-2, "g1");
    }
  }
  // 9: "talon (vanha)": the genitive, the bracket and the noun in one slot.
  GATE(slots.SourceMisses(1) || (ClassBelow(3) && PendingIs("") && CodesEnd("01")))
  if (Below(WordClass, 3) && Holds(CodesEndWith("01") && WordClass < 3 && Trim(Sr(1)) == ")" && PendingWord == "") &&
      RULE("9", tagR(-2) == "g1")) {
    JoinBack();
    return kLeave;
  }
  // 10: "has" or "have" ending the slot before a past verb: code "66".
  GATE(ClassIs(3) && NumAbove(Tense, 0) && CodesEnd("88"))
  if (Is(WordClass, 3) && Holds(CodesEndWith("88") && WordClass == 3 && Tense > 0) &&
      RULE("10", EndsWith(Tr(-2), " has") || EndsWith(Tr(-2), " have"))) {
    SetCodeR(-2, "66");
  }
  // 11: "uhkaa" glossed "threaten" after an adjective: "threat".
  if (GATED(slots.Misses(0) || slots.SourceMisses(0) || (CodesEnd("05") && slots.WordIs("threaten")), "11", CodesEndWith("05") && Tr(0) == "threaten" && Sr(0) == "uhkaa")) {
    Tr(0) = "threat";
    WordClass = 1;
  }
  // 12: a complete phrase "as ...": finished.
  if (Is(WordClass, 9) && GATED(slots.WordBegins("as ") && (slots.Misses(0) || ClassIs(9)), "12", WordClass == 9 && BeginsWith(Tr(0), "as "))) return FinishWith("88");
  // 13: "EU -maiden": the genitive joins the word before the " -".
  GATE(ClassBelow(3) && (slots.Misses(0) || CodesEnd("01")))
  if (Below(WordClass, 3) && Holds(CodesEndWith("01") && WordClass < 3 && G(0) > 0) && GATED(enfi::SlotIs(-1, " -"), "13", Tr(-1) == " -")) {
    ApplySourceCapitalisation();
    MergeIntoPrevious();
    SetTagR(0, "g1");
    return kLeave;
  }
  return kGoOn;
}
bool HeldAsDeferredGenitives() { return PARLENTO_RUN_BLOCK(HeldAsDeferredGenitivesBody); }

// Rules 14 to 29: possessives in the pending word, "about", coordination
// with "ja", numerals, the first word, "with", participles in -neita,
// capitalised possessives, the deferred word, glosses with a fixed code.
PARLENTO_BLOCK_TWICE
bool CoordinationNumeralsFirstWordBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  // 14: a pending "with his": "with".
  if (GATED(TextEnds(PendingWord, " his"), "14", EndsWith(PendingWord, " his"))) PendingWord = Left(PendingWord, Len(PendingWord) - 4);
  // 15: "hänen autollaan" with the subject's possessive pending: one slot.
  if (Below(WordClass, 3) && GATED(ClassBelow(3) && CodesEnd("98"), "15", CodesEndWith("98") && WordClass < 3 && PendingWord == SubjectPossessive)) {
    ApplySourceCapitalisation();
    MergeIntoPrevious();
    SetCodeR(0, "01");
    return kLeave;
  }
  // 16: "kaksi kertaa" glossed "to times" after a numeral: "about two".
  GATE(slots.Misses(0) || (CodesEnd("05") && slots.WordIs("to times")))
  if (Holds(CodesEndWith("05") && Tr(0) == "to times") && RULE("16", tagR(-2) == "Nu")) {
    Tr(-2) = "about " + Tr(-2);
    TI = TI - 2;
    return kLeave;
  }
  if (Below(WordClass, 3)) {
    // 17: "talossa ja": "in the house and", "ja" used up.
    GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && TextIsNot(PreviousPendingWord, "") && CodesEnd("01")))
    if (Holds(CodesEndWith("01") && WordClass < 3 && PendingWord == "" && G(0) == 0 && PreviousPendingWord != "") &&
        GATED(enfi::SourceSlotIs(2, "ja"), "17", Sr(2) == "ja")) {
      ApplySourceCapitalisation();
      Tr(0) = Tr(0) + " and";
      SI = SI + 2;
      return FinishWith("01");
    }
    // 18: a genitive after an absorbed word other than "and".
    GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("88")))
    if (Holds(CodesEndWith("88") && WordClass < 3 && G(0) > 0) && RULE("18", Tr(-2) != "and")) {
      AppendCode("01");
      SetTagR(0, "g1");
      return kLeave;
    }
  }
  // 19: "kaksi tuhatta": a number word joins the numeral before.
  GATE(ClassIs(5) && (slots.Misses(0) || CodesEnd("05")))
  if (Is(WordClass, 5) && Holds(CodesEndWith("05") && WordClass == 5 && InSharedList(number_words_list, Tr(0), NumberWords)) &&
      GATED(slots.Misses(-2) || PendingIs(""), "19", tagR(-2) == "Nu" && PendingWord == "")) {
    MergeIntoPrevious();
    return kLeave;
  }
  // 20: the first noun of a sentence: the history is its code alone.
  if (Below(WordClass, 3) &&
      GATED(slots.Misses(0) || slots.SourceMisses(2) || (ClassBelow(3) && PendingIs("")), "20", TI == 1 && WordClass < 3 && PendingWord == "" && G(0) == 0 && BeginsWithSmall(Sr(2)))) {
    ApplySourceCapitalisation();
    ClassHistory = "01";
    return kLeave;
  }
  // 21: "on ..." before a pending "with": "with ...".
  GATE(ClassBelow(3) && PendingIs("with") && CodesEnd("05"))
  if (Below(WordClass, 3) && Holds(CodesEndWith("05") && PendingWord == "with" && WordClass < 3) &&
      RULE("21", BeginsWith(Tr(-2), "on "))) {
    Tr(-2) = "with " + Mid(Tr(-2), 4);
  }
  // 22: "maalanneita" after a noun, as rule 2 of the opening rules.
  if (Is(WordClass, 3) && GATED(ClassIs(3) && NumIs(Tense, 3) && CodesEnd("01"), "22", CodesEndWith("01") && WordClass == 3 && Tense == 3 &&
                                         InList(Right(TypedSourceWord, 5), " neita neit\xE4 "))) {
    ParticipleInNeita();
  }
  // 23 and 24: "talonsa" glossed "... Its ...": "... the ...".
  if (GATED(slots.Misses(0) || TextEnds(TypedSourceWord, "n"), "23", Contains(Tr(0), " Its ") && EndsWith(TypedSourceWord, "n"))) Tr(0) = Replace(Tr(0), " Its ", " the ");
  if (GATED(slots.Misses(0) || TextEnds(TypedSourceWord, "n"), "24", Contains(Tr(0), " His ") && EndsWith(TypedSourceWord, "n"))) Tr(0) = Replace(Tr(0), " His ", " the ");
  // 25: "tapaako" with a held-back "kill": "meet".
  if (GATED(slots.SourceMisses(0) || TextIs(DeferredWord, "kill"), "25", LowerIs(Sr(0), "tapaako") && DeferredWord == "kill")) DeferredWord = "meet";
  // 26: a held-back word goes behind the subject pronoun.
  if (GATED(TextIsNot(DeferredWord, "") && CodesEnd("29"), "26", DeferredWord != "" && CodesEndWith("29"))) {
    Tr(-2) = Tr(-2) + " " + DeferredWord;
    DeferredWord = "";
    DeferredVerb = "";
  }
  // 27 to 29: "no", "tella", "must not" finished with their codes.
  for (FixedGlossRow& r : kFixedGlosses) {
    if (core::FireGated(r.site, slots.WordIs(r.gloss), [&]() -> Tri { return Tr(0) == r.gloss; })) return FinishWith(r.code);
  }
  return kGoOn;
}
bool CoordinationNumeralsFirstWord() { return PARLENTO_RUN_BLOCK(CoordinationNumeralsFirstWordBody); }

// Rules 30 to 41: "were killed", "next" with a number, the simple past,
// "could", genitives with "ja", "away", "is" before a verb, participle
// clauses, forms of "be", the perfect after a preposition.
PARLENTO_BLOCK_TWICE
bool PastFormsClausesBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  RunLaterWordRow(kWereKilled);
  // 31: "seuraavan 5": "next 5", the number taken in.
  if (GATED(slots.SourceMisses(0) || slots.SourceMisses(2) || slots.WordIs("next"), "31", Tr(0) == "next" && Sr(0) == "seuraavan" && Val(Sr(2)) > 0)) {
    Tr(0) = "next " + Sr(2);
    SI = SI + 2;
    G(0) = 1;
  }
  if (Is(WordClass, 3)) {
    // 32: the simple past, as rule 18 of the opening rules.
    if (RULE("32", NoNegation() && WordClass == 3 && Tense == 1 && PendingWord == "")) return FinishSimplePast();
    // 33: "saattaa tulla": "could come".
    GATE(ClassIs(3) && NumIs(Tense, 0) && PendingIs(""))
    if (Holds(TI > 2 && WordClass == 3 && Tense == 0 && PendingWord == "") && GATED(enfi::SourceSlotIs(-2, "saattaa"), "33", Sr(-2) == "saattaa")) {
      Tr(-2) = "could";
      return FinishWith("03");
    }
  }
  if (Below(WordClass, 3) && Above(G(0), 0)) {
    // 34: "talon ja": "house and", a genitive.
    if (GATED(slots.Misses(0) || slots.SourceMisses(2) || ClassBelow(3), "34", WordClass < 3 && G(0) > 0 && Sr(2) == "ja")) {
      ApplySourceCapitalisation();
      Tr(0) = Tr(0) + " and";
      AppendCode("01");
      SI = SI + 2;
      SetTagR(0, "g1");
      return kLeave;
    }
    // 35: "kaupunki- ja maaseudun": the genitive joins the first half.
    GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("01")))
    if (Holds(SI > 3 && CodesEndWith("01") && WordClass < 3 && G(0) > 0) &&
        GATED(SourceMisses(-3) || enfi::SourceSlotIs(-2, "ja"), "35", Sr(-2) == "ja" && Sr(-3) == "- ")) {
      Tr(-2) = Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0);
      ApplySourceCapitalisation();
      TI = TI - 2;
      G(0) = 1;
      SetTagR(0, "g1");
      return kLeave;
    }
  }
  // 36: "kotoa pois": "away from home".
  if (GATED(slots.WordIs("away") && (slots.Misses(0) || (PendingIs("") && TextIs(PreviousPendingWord, "from"))), "36", TI > 2 && Tr(0) == "away" && PendingWord == "" && PreviousPendingWord == "from")) {
    Tr(-2) = "away " + Tr(-2);
    TI = TI - 2;
    return kLeave;
  }
  // 37: "is ..." before an absorbed word after a present verb: a verb.
  GATE(NumIs(PreviousWordClass, 3) && NumIs(PreviousTense, 0) && CodesEnd("88"))
  if (Holds(CodesEndWith("88") && PreviousWordClass == 3 && PreviousTense == 0) &&
      RULE("37", BeginsWith(Tr(-2), "is "))) {
    SetCodeR(-2, "03");
  }
  // 38: a noun after a verb after a participle: a participle clause.
  GATE(TextIs(PreviousPendingWord, "") && CodesEnd("010301"))
  if (Holds(CodesEndWith("010301") && PreviousPendingWord == "") && RULE("38", tagR(-4) == "pp")) {
    BuildParticipleClause(WordDoneFlag);
    if (WordDoneFlag > 0) return kLeave;
  }
  // 39: "is", "was" ...: an auxiliary.
  if (GATED(slots.Misses(0) || (PendingIs("") && (slots.WordHolds(" ") || slots.WordIn({"am", "is", "are", "was", "were"}))), "39", InList(Tr(0), " am is are was were ") && PendingWord == "")) {
    WordClass = 95;
    return FinishWith("95");
  }
  // 40: "his ..." after a verb: "the ...".
  if (GATED(slots.Misses(0) || (CodesEnd("03") && slots.WordBegins("his ")), "40", CodesEndWith("03") && BeginsWith(Tr(0), "his "))) {
    Tr(0) = "the " + Mid(Tr(0), 5);
    WordClass = 2;
  }
  // 41: "talon rakennettuun": "to the house built", a prepositional phrase.
  GATE(ClassIs(3) && NumIs(Tense, 2) && !PendingIs("") && CodesEnd("01"))
  if (Is(WordClass, 3) &&
      Holds(CodesEndWith("01") && WordClass == 3 && Tense == 2 && PendingWord != "" &&
            InSharedList(preposition_list, PendingWord, PrepositionList)) &&
      RULE("41", tagR(-2) == "g1")) {
    MakePastForm();
    Tr(-2) = PendingWord + " the " + Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0);
    TI = TI - 2;
    SetTagR(0, "pr");
    WordClass = 1;
    Tense = 0;
    return kLeave;
  }
  return kGoOn;
}
bool PastFormsClauses() { return PARLENTO_RUN_BLOCK(PastFormsClausesBody); }

// Rules 42 to 55: "son" and "daughter", "could have", "function", "after
// the", numerals, "to" after a progressive, "sitä", repeated prepositions,
// "does not get", a trailing " of", a trailing " not".
PARLENTO_BLOCK_TWICE
bool FamilyNumeralsNotBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  // 42 and 43: "talon poika": "son", "tyttö": "daughter".
  GATE(slots.Misses(0) || (TextIs(TypedSourceWord, "poika") && CodesEnd("01") && slots.WordIs("boy")))
  if (Holds(CodesEndWith("01") && Tr(0) == "boy" && TypedSourceWord == "poika") && RULE("42", tagR(-2) == "g1")) {
    Tr(0) = "son";
  }
  GATE(slots.Misses(0) || (TextIs(TypedSourceWord, "tytt\xF6") && CodesEnd("01") && slots.WordIs("girl")))
  if (Holds(CodesEndWith("01") && Tr(0) == "girl" && TypedSourceWord == "tytt\xF6") && RULE("43", tagR(-2) == "g1")) {
    Tr(0) = "daughter";
  }
  if (Is(WordClass, 3)) {
    // 44: "accompanied" before a verb: "could have" and the participle.
    GATE(ClassIs(3) && NumIs(Tense, 0) && PendingIs("") && CodesEnd("03"))
    if (Holds(CodesEndWith("03") && WordClass == 3 && Tense == 0 && PendingWord == "") &&
        GATED(enfi::SlotIs(-2, "accompanied"), "44", Tr(-2) == "accompanied")) {
      Tr(-2) = "could have";
      Tense = 2;
      MakePastForm();
      return FinishWith("03");
    }
  }
  // 45: "toimi" glossed "action" after a noun: "functioned".
  GATE(slots.Misses(0) || (TextIs(PreviousPendingWord, "") && TextIs(TypedSourceWord, "toimi") && CodesEnd("01") && slots.WordIs("action")))
  if (Holds(CodesEndWith("01") && PreviousPendingWord == "" && Tr(0) == "action" && TypedSourceWord == "toimi") &&
      RULE("45", G(-2) == 0)) {
    Tr(0) = "function";
    WordClass = 3;
    Tense = 1;
    return FinishSimplePast();
  }
  // 46: "sodan jälkeen" with a pending "after": "after the war".
  GATE(PendingIs("after") && CodesEnd("01"))
  if (Holds(CodesEndWith("01") && PendingWord == "after")) {
    if (WordClass == 3 && Tense > 0) MakePastForm();
    if (RULE("46", tagR(-2) == "g1")) {
      Tr(-2) = "after the " + Tr(-2);
      return FinishWith("88");
    }
  }
  // 47: a numeral before a genitive is a genitive.
  GATE(ClassBelow(3) && (slots.Misses(0) || CodesEnd("05")))
  if (Below(WordClass, 3) && Holds(CodesEndWith("05") && WordClass < 3 && G(0) > 0) && RULE("47", tagR(-2) == "Nu")) {
    SetTagR(-2, "g1");
  }
  // 48: "2 ja 3": "2 and 3" in one slot.
  if (Is(WordClass, 5) && Holds(CodesEndWith("0588") && WordClass == 5 && Val(Tr(0)) > 0) &&
      GATED(Misses(-4) || enfi::SlotIs(-2, "and"), "48", Tr(-2) == "and" && tagR(-4) == "Nu")) {
    Tr(-4) = Tr(-4) + " and " + Tr(0);
    TI = TI - 4;
    DropCodes();
    return kLeave;
  }
  // 49: "is going" + an uninflected verb: "to ...".
  GATE(slots.SourceMisses(0) || (ClassIs(3) && CodesEnd("88")))
  if (Is(WordClass, 3) && Holds(CodesEndWith("88") && WordClass == 3 && LookedUpForm == Sr(0)) &&
      RULE("49", BeginsWith(Tr(-2), "is ") && EndsWith(Tr(-2), "ing"))) {
    Tr(0) = "to " + Tr(0);
    return FinishWith("03");
  }
  // 50: "sitä," glossed "it": dropped.
  if (GATED(slots.SourceMisses(0) || slots.SourceMisses(1) || slots.WordIs("it"), "50", Tr(0) == "it" && Sr(0) == "sit\xE4" && Sr(1) != " ")) {
    TI = TI - 2;
    return kLeave;
  }
  if (Below(WordClass, 3)) {
    // 51: "talossa Helsingissä" with the same preposition: the first absorbed.
    GATE(ClassBelow(3) && TextIsNot(PreviousPendingWord, "") && !PendingIs("") && CodesEnd("01"))
    if (Holds(CodesEndWith("01") && PreviousPendingWord != "" && PendingWord != "" && WordClass < 3 &&
              PendingWord == PreviousPendingWord) &&
        RULE("51", BeginsWithSmall(Sr(-2)) && BeginsWithCapital(Sr(0)))) {
      SetCodeR(-2, "88");
    }
    // 52: "from the" after a pending "from": "from".
    GATE(ClassBelow(3) && !PendingIs("") && TextEnds(TypedSourceWord, "n") && TextIsNot(PreviousPendingWord, ""))
    if (Holds(WordClass < 3 && PendingWord != "" && Contains(PendingWord, " ") && EndsWith(TypedSourceWord, "n") &&
              PreviousPendingWord != "") &&
        RULE("52", BeginsWith(PendingWord, PreviousPendingWord + " "))) {
      PendingWord = Left(PendingWord, Len(PreviousPendingWord));
    }
  }
  // 53: "must not" before an uninflected verb: "does not get"; the verb
  // takes its -s form.
  GATE(ClassIs(3) && NumIs(Tense, 0) && PendingIs("") && CodesEnd("01"))
  if (Is(WordClass, 3) && Holds(CodesEndWith("01") && WordClass == 3 && Tense == 0 && PendingWord == "")) {
    if (Tr(-2) == "must not") Tr(-2) = "does not get";
    if (RULE("53", TypedSourceWord == LookedUpForm)) {
      PluralFlag = 1;
      MakeSForm();
      return FinishWith("03");
    }
  }
  // 54: "... of" before a verb: the " of" goes.
  GATE(ClassAbove(2) && !ClassIs(5))
  if (Above(WordClass, 2) && Holds(TI > 2 && WordClass > 2 && WordClass != 5) && RULE("54", EndsWith(Tr(-2), " of"))) {
    Tr(-2) = Left(Tr(-2), Len(Tr(-2)) - 3);
  }
  // 55: "is not": "is", a blank and "not" in three slots.
  if (GATED(slots.WordEnds(" not"), "55", EndsWith(Tr(0), " not"))) {
    Tr(0) = Left(Tr(0), Len(Tr(0)) - 4);
    TI = TI + 1;
    Tr(0) = " ";
    TI = TI + 1;
    Tr(0) = "not";
    return FinishWith("8878");
  }
  return kGoOn;
}
bool FamilyNumeralsNot() { return PARLENTO_RUN_BLOCK(FamilyNumeralsNotBody); }

}  // namespace

bool GenitivesDeferredPastForms() {
  static constexpr bool (*kParts[])() = {HeldAsDeferredGenitives, CoordinationNumeralsFirstWord, PastFormsClauses,
                                         FamilyNumeralsNot};
  for (auto part : kParts) {
    if (part()) return kLeave;
  }
  return kGoOn;
}

}  // namespace parlento::stage07
