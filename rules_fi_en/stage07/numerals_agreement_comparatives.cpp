// Seventh stage, the numeral and agreement table: numbers joined to the
// quantity word before them ("noin 5": "about 5"), genitives joined with
// "and", "has", "is", "he" and possessives agreeing with the subject,
// comparatives with "than" ("minua pitempi": "taller than me"), a pending
// preposition in front of names and genitives, the codes of adverbs,
// numerals and phrases, and the proper-name and participle-clause builders.
#include "rules_fi_en/stage07/stage07.h"
#include "core/word_marks.h"

#define PARLENTO_RULE_GROUP "fi-en.stage07.numerals"

namespace parlento::stage07 {
namespace {

// 16 and 39: "mennä rikki": "break"; "antaa luvan": "give permission".
LaterWordRow kBreak = {RULE_ROW("16"), "go", 4, "rikki", "break"};
LaterWordRow kPermission = {RULE_ROW("39"), "give", 4, "luvan", "give permission"};

// 24 and 25: "minua pitempi": the comparative, "than" and the slot before.
bool JoinComparative() {
  Tr(-2) = Tr(0) + " than " + Tr(-2);
  TargetIndex = TargetIndex - 2;
  SetCodeR(0, "88");
  return kLeave;
}

// 42 and 43: the pending preposition in front of a name, finished.
bool FinishPrepositionBeforeName() {
  ApplySourceCapitalisation();
  Tr(0) = PendingWord + " " + Tr(0);
  SetTagR(0, "pr");
  return FinishWith("01");
}

// Rules 1 to 16: numerals and quantity words, genitives with "and",
// prepositional phrases, single-word fixes.
PARLENTO_BLOCK_TWICE
bool NumeralsGenitivesWordsBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  // 1 and 2: a number after "about" joins it; else a numeral.
  if (Holds((Val(Tr(0)) > 0 || InSharedList(number_words_list, Tr(0), NumberWords)) && TI > 2)) {
    // 1: "noin 5": "about 5" in one slot.
    if (RULE("1", LCaseIn(Tr(-2), " under over about almost nearly different ") ||
                      LCaseIn(Sr(-2), " alla yli melkein noin "))) {
      JoinBack();
      SetCodeR(0, "05");
      SetTagR(0, "Nu");
      G(0) = G(2);
      WordDoneFlag = 1;
      return kLeave;
    }
    // 2: "5": a numeral.
    if (GATED(slots.Misses(0) || PendingIs(""), "2", PendingWord == "" && G(0) == 0)) {
      SetTagR(0, "Nu");
      WordDoneFlag = 1;
      return FinishWith("05");
    }
  }
  // 3: "liput" glossed "flags" after a numeral: "tickets".
  if (GATED(slots.Misses(0) || (CodesEnd("05") && slots.WordIs("flags")), "3", CodesEndWith("05") && Tr(0) == "flags")) Tr(0) = "tickets";
  // 4: "almost over" + "5": one slot.
  if (Holds(Val(Tr(0)) > 0 && TI > 2) && RULE("4", LCaseIn(Tr(-2), " almost over under nearly different "))) {
    JoinBack();
    DropCodes();
  }
  // 5: "talon ja pihan": two genitives with "and" in one slot.
  GATE(slots.Misses(0) || CodesEnd("0188"))
  if (Holds(CodesEndWith("0188") && G(0) > 0) && GATED(Misses(-4) || enfi::SlotIs(-2, "and"), "5", tagR(-4) == "g1" && Tr(-2) == "and")) {
    ApplySourceCapitalisation();
    Tr(-4) = Tr(-4) + " and " + Tr(0);
    TI = TI - 4;
    DropCodes();
    return kLeave;
  }
  if (Below(WordClass, 3)) {
    // 6: "muut" glossed "others" before a noun: "other".
    GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("")))
    if (Holds(TI > 2 && WordClass < 3 && G(0) == 0 && PendingWord == "") && RULE("6", EndsWith(Tr(-2), "others"))) {
      Tr(-2) = Left(Tr(-2), Len(Tr(-2)) - 6) + "other";
    }
    // 7: a genitive after a word that is none: finished as a genitive.
    GATE(slots.Misses(0) || ClassBelow(3))
    if (Holds(TI > 2 && WordClass < 3 && G(0) > 0) && RULE("7", tagR(-2) != "g1")) {
      ApplySourceCapitalisation();
      SetTagR(0, "g1");
      return FinishWith("01");
    }
  }
  // 8: "talon edessä": "in front of the house", a comma after the phrase. Guarded: "ilman" before a word is
  // the preposition ("Juon kahvia ilman sokeria." is "... coffee without sugar", not "without the coffee").
  if (Is(WordClass, 81) && !(static_cast<bool>(Sr(0) == "ilman") && static_cast<bool>(Sr(1) == " " || Sr(1) == ", ")) &&
      GATED(ClassIs(81) && CodesEnd("01"), "8", CodesEndWith("01") && WordClass == 81)) {
    // 8w: a name inside the sentence takes no "the": "Suomi pelaa Ruotsia
    //     vastaan." gives "Finland plays against Sweden" (was "against the
    //     Sweden").
    if (RULE("8w", TI > 3 && BeginsWithCapital(Sr(-2)) && BeginsWithCapital(Tr(-2)) && !Contains(Tr(-2), " "))) {
      PostpositionPhraseBack(Tr(0) + " " + Tr(-2));
      return kLeave;
    }
    PostpositionPhraseBack(Tr(0) + " the " + Tr(-2));
    return kLeave;
  }
  // 9: "entistä parempi": "even better".
  GATE(ClassIs(5) && TextEnds(LookedUpForm, "mpi") && CodesEnd("05"))
  if (Holds(CodesEndWith("05") && EndsWith(LookedUpForm, "mpi") && WordClass == 5) && GATED(enfi::SlotIs(-2, "former"), "9", Tr(-2) == "former")) {
    Tr(-2) = "even";
  }
  // 10: a plural verb before a comma: its -s form.
  if (Is(WordClass, 3) &&
      GATED(slots.SourceMisses(1) || (ClassIs(3) && NumAbove(PluralFlag, 0) && NumIs(Tense, 0) && PendingIs("")), "10", WordClass == 3 && PluralFlag > 0 && Tense == 0 && PendingWord == "" && Sr(1) != " ")) {
    MakeSForm();
    return FinishWith("03");
  }
  // 11: a gloss of digits is a numeral.
  if (RULE("11", FirstIsDigit(Tr(0)) && LastIsDigit(Tr(0)) && WordClass != 5)) WordClass = 5;
  // 12: "is not" before a pending "would": "would not".
  GATE(ClassIs(3) && NumIs(Tense, 0) && PendingIs("would"))
  if (Holds(PendingWord == "would" && TI > 2 && WordClass == 3 && Tense == 0) &&
      RULE("12", BeginsWith(Tr(-2), "is not "))) {
    Tr(-2) = Mid(Tr(-2), 8);
    PendingWord = "would not";
  }
  // 13: "Lahti" glossed "bay": the town.
  if (GATED(slots.SourceMisses(0) || slots.WordIs("bay"), "13", Tr(0) == "bay" && BeginsWith(Sr(0), "L"))) Tr(0) = "Lahti";
  // 14: "sekä" glossed "both": "also".
  if (GATED(slots.WordIs("both") && (slots.Misses(0) || TextIs(TypedSourceWord, "sek\xE4")), "14", Tr(0) == "both" && TypedSourceWord == "sek\xE4")) {
    Tr(0) = "also";
    return FinishWith("88");
  }
  // 15: "Suomen" glossed "suomi" first in a sentence: "Suomi".
  if (GATED(slots.Misses(0) || slots.SourceMisses(0) || NumIs(TI, 1), "15", LCase(Sr(0)) == Tr(0) + "n" && TI == 1)) UpperCharAt(1);
  RunLaterWordRow(kBreak);
  return kGoOn;
}
bool NumeralsGenitivesWords() { return PARLENTO_RUN_BLOCK(NumeralsGenitivesWordsBody); }

// Rules 17 to 31: agreement with the subject, possessives in the pending
// word, comparatives with "than", the first word, deferred verbs.
PARLENTO_BLOCK_TWICE
bool AgreementComparativesBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  // 17: "has ..." after a plural noun: "have ...".
  if (GATED(slots.WordBegins("has ") && (slots.Misses(0) || (NumBelow(PreviousWordClass, 3) && NumAbove(PluralSubject, 0))), "17", BeginsWith(Tr(0), "has ") && PreviousWordClass < 3 && PluralSubject > 0)) {
    Tr(0) = "have " + Mid(Tr(0), 5);
  }
  // 18 and 19: "he ..." and "... he" of a woman: "she".
  if (GATED(slots.WordBegins("he ") && (slots.Misses(0) || TextIs(SubjectPossessive, "her")), "18", BeginsWith(Tr(0), "he ") && SubjectPossessive == "her")) Tr(0) = "she " + Mid(Tr(0), 4);
  if (GATED(slots.WordEnds(" he") && (slots.Misses(0) || TextIs(SubjectPossessive, "her")), "19", EndsWith(Tr(0), " he") && SubjectPossessive == "her")) Tr(0) = Left(Tr(0), Len(Tr(0)) - 3) + " she";
  // 20: "is " after a plural noun: "are".
  if (GATED(slots.WordIs("is ") && (slots.Misses(0) || (NumBelow(PreviousWordClass, 3) && NumAbove(PluralSubject, 0))), "20", Tr(0) == "is " && PreviousWordClass < 3 && PluralSubject > 0)) Tr(0) = "are";
  // 21: a pending "with its": "with his", "with their" by the subject.
  if (GATED(!PendingIs(""), "21", PendingWord != "")) {
    if (SubjectPossessive == "his" && Contains(PendingWord, " its")) PendingWord = Replace(PendingWord, " its", " his");
    if (SubjectPossessive == "their" && Contains(PendingWord, " its")) {
      PendingWord = Replace(PendingWord, " its", " their");
    }
  }
  // 22: "... does ..." before a perfect: "... has ...".
  GATE(ClassIs(3) && NumIs(Tense, 2) && CodesEnd("88"))
  if (Is(WordClass, 3) && Holds(CodesEndWith("88") && WordClass == 3 && Tense == 2) &&
      RULE("22", Contains(Tr(-2), " does "))) {
    Tr(-2) = Replace(Tr(-2), " does ", " has ");
  }
  if (Is(WordClass, 5)) {
    // 23: an adjective with a pending preposition after a noun.
    if (GATED(ClassIs(5) && !PendingIs("") && CodesEnd("01"), "23", CodesEndWith("01") && WordClass == 5 && PendingWord != "")) {
      Tr(0) = PendingWord + " the " + Tr(0);
      SetTagR(0, "pr");
      return FinishWith("05");
    }
    // 24 and 25: "minua pitempi": "taller than me".
    GATE(slots.Misses(0) || (ClassIs(5) && TextEnds(LookedUpForm, "mpi") && PendingIs("")))
    if (Holds(EndsWith(LookedUpForm, "mpi") && WordClass == 5 && G(0) == 0 && PendingWord == "")) {
      GATE(CodesEnd("05"))
      if (Holds(CodesEndWith("05")) && RULE("24", tagR(-2) == "  ")) return JoinComparative();
      GATE(CodesEnd("01"))
      if (Holds(CodesEndWith("01")) && RULE("25", tagR(-2) == "  ")) return JoinComparative();
    }
  }
  // 26: the first word with a pending preposition: "in the house".
  if (Below(WordClass, 3) && GATED(ClassBelow(3) && !PendingIs(""), "26", TI == 1 && WordClass < 3 && PendingWord != "")) {
    if (Sr(0) == UCase(Sr(0))) {
      UpperCharAt(1);
      Tr(0) = PendingWord + " the " + Tr(0);
    } else {
      Tr(0) = PendingWord + " " + Tr(0);
    }
    ClassHistory = "01";
    SetTagR(0, "pr");
    return kLeave;
  }
  // 27: a noun after "ja": the subject possessive is "their".
  GATE(ClassBelow(3))
  if (Below(WordClass, 3) && Holds(TI > 2 && WordClass < 3) && GATED(enfi::SourceSlotIs(-2, "ja"), "27", Sr(-2) == "ja")) SubjectPossessive = "their";
  // 28: "20 astetta" glossed "to degrees": "to 20 degrees".
  GATE(slots.Misses(0) || slots.WordIs("to degrees"))
  if (Holds(Tr(0) == "to degrees" && TI > 2) && RULE("28", Val(Tr(-2)) > 0)) {
    Tr(-2) = "to " + Tr(-2) + " degrees";
    TI = TI - 2;
    SetCodeR(0, "01");
    return kLeave;
  }
  // 29: "kovin" glossed "very" before a noun: "hardest".
  GATE(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("05")))
  if (Holds(CodesEndWith("05") && PendingWord == "" && WordClass < 3 && G(0) == 0) &&
      GATED(enfi::SlotIs(-2, "very"), "29", Tr(-2) == "very" && PreviousLookedUpForm == "kovin")) {
    Tr(-2) = "hardest";
  }
  // 30: a held-back verb goes behind the plain noun before a genitive.
  GATE(slots.Misses(0) || (ClassBelow(3) && TextIsNot(DeferredVerb, "") && CodesEnd("01")))
  if (Holds(CodesEndWith("01") && DeferredVerb != "" && WordClass < 3 && G(0) > 0) && RULE("30", tagR(-2) == "  ")) {
    Tr(-2) = Tr(-2) + " " + DeferredVerb;
    DeferredWord = "";
    DeferredVerb = "";
  }
  // 31: "is ..." after a plural noun: "are ...".
  if (GATED(slots.Misses(0) || (NumAbove(PluralSubject, 0) && CodesEnd("01") && slots.WordBegins("is ")), "31", CodesEndWith("01") && BeginsWith(Tr(0), "is ") && PluralSubject > 0)) Tr(0) = "are " + Mid(Tr(0), 4);
  return kGoOn;
}
bool AgreementComparatives() { return PARLENTO_RUN_BLOCK(AgreementComparativesBody); }

// Rules 32 to 41: codes and tags of adverbs, conjunctions, phrases, names
// and numerals.
PARLENTO_BLOCK_TWICE
bool CodesAndTagsBody() {
  const SlotBounds slots;
  // 32: an adverb in -ly between a verb and a genitive adjective is absorbed.
  GATE(slots.Misses(0) || CodesEnd("0305"))
  if (Holds(CodesEndWith("0305") && G(0) > 0) && RULE("32", EndsWith(Tr(-2), "ly"))) SetCodeR(-2, "88");
  // 33: a genitive before an absorbed word loses its mark.
  GATE(CodesEnd("88"))
  if (Holds(CodesEndWith("88")) && RULE("33", tagR(-2) == "g1")) {
    SetTagR(-2, "  ");
    G(-2) = 0;
  }
  // 34: a ready phrase or conjunction: absorbed.
  if (GATED(ClassIs(8), "34", WordClass == 8)) return FinishWith("88");
  // 35: "will be ...": absorbed.
  if (GATED(slots.WordBegins("will be "), "35", BeginsWith(Tr(0), "will be "))) return FinishWith("88");
  // 36: a prepositional phrase first in a sentence, a comma after it.
  if (GATED(ClassIs(81), "36", TargetIndex == 1 && WordClass == 81)) {
    CommaAfterWord(CommaOver::kBlanks);
    return FinishWith("81");
  }
  // 37: a name that is not plural is a noun for the rules after this one.
  if (GATED(ClassIs(2) && NumIs(PluralFlag, 0), "37", WordClass == 2 && PluralFlag == 0)) WordClass = 1;
  // 38: an adjective first in a sentence: the history is its code alone.
  if (GATED(ClassIs(5) && PendingIs(""), "38", TargetIndex == 1 && WordClass == 5 && PendingWord == "")) {
    ClassHistory = "05";
    if (G(0) > 0) SetTagR(0, "g1");
    return kLeave;
  }
  RunLaterWordRow(kPermission);
  // 40: "only" before a noun with a preposition is absorbed.
  GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("05"))
  if (Holds(CodesEndWith("05") && PendingWord != "" && WordClass < 3) && GATED(enfi::SlotIs(-2, "only"), "40", Tr(-2) == "only")) {
    SetCodeR(-2, "88");
  }
  // 41: a numeral before a genitive adjective is a genitive.
  GATE(slots.Misses(0) || (ClassIs(5) && CodesEnd("05")))
  if (Holds(CodesEndWith("05") && WordClass == 5 && G(0) > 0) && RULE("41", tagR(-2) == "Nu")) {
    SetTagR(-2, "g1");
    G(-2) = 1;
  }
  return kGoOn;
}
bool CodesAndTags() { return PARLENTO_RUN_BLOCK(CodesAndTagsBody); }

// Rules 42 to 52: a pending preposition in front of names and genitives,
// proper-name phrases, a noun in front of a prepositional phrase,
// participle clauses, phrases that begin with a preposition.
PARLENTO_BLOCK_TWICE
bool NamesClausesPhrasesBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  if (Below(WordClass, 3)) {
    // 42: "talossa Helsingissä": "in Helsinki".
    GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("01"))
    if (Holds(CodesEndWith("01") && PendingWord != "" && PendingWord == PreviousPendingWord && WordClass < 3) &&
        RULE("42", BeginsWithSmall(Sr(-2)) && BeginsWithCapital(Sr(0)))) {
      return FinishPrepositionBeforeName();
    }
    // 43 and 44: a capitalised word with a preposition after a
    // prepositional noun or a capitalised genitive.
    GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("01"))
    if (Holds(CodesEndWith("01") && PendingWord != "" && BeginsWithCapital(TypedSourceWord) && WordClass < 3)) {
      // 43: "talossa Helsingissä" after "in the house": "in Helsinki".
      if (RULE("43", tagR(-2) == "pr" && BeginsWithSmall(Sr(-2)))) return FinishPrepositionBeforeName();
      // 44: "Suomen Helsingissä": "in Finland Helsinki" in one slot.
      if (RULE("44", tagR(-2) == "g1" && BeginsWithCapital(Sr(-2)))) {
        ApplySourceCapitalisation();
        Tr(-2) = PendingWord + " " + Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0);
        TI = TI - 2;
        SetCodeR(0, "88");
        G(0) = 0;
        return kLeave;
      }
    }
    // 45: after a verb, the subject's possessive pending: "his car".
    if (GATED(ClassBelow(3) && CodesEnd("03"), "45", CodesEndWith("03") && PendingWord == SubjectPossessive && WordClass < 3)) {
      ApplySourceCapitalisation();
      Tr(0) = PendingWord + " " + Tr(0);
      return FinishWith("01");
    }
    // 46: a noun with a preposition after a genitive adjective: the
    // preposition goes in front of the genitive.
    GATE(slots.SourceMisses(2) || (ClassBelow(3) && !PendingIs("") && TextIs(DeferredVerb, "") && CodesEnd("05")))
    if (Holds(CodesEndWith("05") && PendingWord != "" && DeferredVerb == "" && Sr(2) != "on" && WordClass < 3) &&
        RULE("46", tagR(-2) == "g1")) {
      ApplySourceCapitalisation();
      Tr(-2) = PendingWord + " " + Tr(-2);
      return FinishWith("01");
    }
    // 47: an uninflected noun before a capitalised word: a name phrase.
    if (GATED(slots.SourceMisses(0) || slots.SourceMisses(1) || slots.SourceMisses(2) || ClassBelow(3), "47", LookedUpForm == LCase(Sr(0)) && Sr(1) == " " && BeginsWithCapital(Sr(2)) && WordClass < 3)) {
      AssembleProperNamePhrase();
    }
    // 48: a noun after the sentence's first phrase "in the house": "man in
    // the house". A word holding a character held aside (another script,
    // a symbol, an address) stays after the phrase, at its place.
    GATE(slots.Misses(0) || (ClassBelow(3) && TextIs(ClassHistory, "01") && PendingIs("")))
    if (Holds(ClassHistory == "01" && PendingWord == "" && WordClass < 3 && G(0) == 0) &&
        RULE("48", tagR(-2) == "pr" && !HoldsNonWordMark(Sr(0)))) {
      ApplySourceCapitalisation();
      Tr(-2) = Tr(0) + JoiningBlank(Tr(-1)) + Tr(-2);
      TI = TI - 2;
      ClassHistory = "88";
      return kLeave;
    }
    // 49: a noun after a prepositional noun and a participle: a clause.
    if (GATED(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("0103")), "49", CodesEndWith("0103") && WordClass < 3 && G(0) == 0 && PendingWord == "")) {
      if (WordClass == 2) WordClass = 1;
      if (TagsFrom(-4, "prpp")) BuildParticipleClause(WordDoneFlag);
      if (WordDoneFlag > 0) return kLeave;
    }
  }
  // 50: "... by" as a verb after a noun: a participle.
  if (Is(WordClass, 3) && GATED(ClassIs(3) && (slots.Misses(0) || (NumIs(Tense, 0) && CodesEnd("01") && slots.WordEnds(" by"))), "50", CodesEndWith("01") && EndsWith(Tr(0), " by") && WordClass == 3 && Tense == 0)) {
    SetTagR(0, "pp");
    return FinishWith("03");
  }
  // 51: "around" not after a genitive: absorbed.
  GATE(slots.Misses(0) || slots.WordIs("around"))
  if (Holds(Tr(0) == "around" && TI > 2) && RULE("51", G(-2) == 0)) return FinishWith("88");
  // 52: a complete phrase "in the house": a prepositional noun.
  Num p;
  p = slots.WordBlank();
  GATE(slots.Misses(0) || ClassIs(9))
  if (Is(WordClass, 9) &&
      Holds(WordClass == 9 && p > 0 && !BeginsWith(Tr(0), "to be ") && !BeginsWith(Tr(0), "to have ")) &&
      RULE("52", Contains(PrepositionList, " " + Left(Tr(0), p)) && !CodesEndWith("01"))) {
    SetTagR(0, "pr");
    return FinishWith("01");
  }
  return kGoOn;
}
bool NamesClausesPhrases() { return PARLENTO_RUN_BLOCK(NamesClausesPhrasesBody); }

}  // namespace

bool NumeralsAgreementComparatives() {
  static constexpr bool (*kParts[])() = {NumeralsGenitivesWords, AgreementComparatives, CodesAndTags,
                                         NamesClausesPhrases};
  for (auto part : kParts) {
    if (part()) return kLeave;
  }
  return kGoOn;
}

}  // namespace parlento::stage07
