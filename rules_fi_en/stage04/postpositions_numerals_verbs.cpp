// Fourth stage, sixth block: a genitive and its postposition as one
// prepositional phrase ("talon yli": "over the house"), genitives and
// number words joined with "and", numerals with " of the ", verb forms
// ("to", "will", the perfect after "have", "were" after a plural, a past
// after a pronoun), pending words set right, and single glosses.
#include "rules_fi_en/fixed/government.h"
#include "rules_fi_en/stage04/stage04.h"
#include "rules_fi_en/partitive_amount.h"

#include "engine/procedures.h"

#define PARLENTO_RULE_GROUP "fi-en.stage04.postpositions"

namespace parlento::stage04 {
namespace {

constexpr const char* kSubjectPronouns = " i you we they he she it ";

// 1 to 17: postpositions after a genitive, glosses, verbs after a
// prepositional noun, genitive and "to be" joins.
PARLENTO_BLOCK_TWICE
bool PostpositionsAndJoinsBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;

  if (CodesEndWith("01").is_true()) {
    // 1: "syötti" after a noun: "fed".
    if (GATED(slots.Misses(0) || (TextIs(TypedSourceWord, "sy\xF6tti") && CodesEnd("01") && slots.WordIs("bait")), "1", CodesEndWith("01") && Tr(0) == "bait" && TypedSourceWord == "sy\xF6tti")) {
      Tr(0) = "feed";
      WordClass = 3;
      Tense = 1;
    }
  }
  // 2: "impact on" + modifier in -lta: "seem".
  if (Is(WordClass, 5) && GATED(ClassIs(5) && PendingIs("from") && CodesEnd("0388"), "2", CodesEndWith("0388") && PendingWord == "from" &&
                                        (EndsWith(TypedSourceWord, "lta") || EndsWith(TypedSourceWord, "lt\xE4")) &&
                                        WordClass == 5)) {
    if (GATED(enfi::SlotIs(-4, "impact on"), "2a", Tr(-4) == "impact on")) {
      Tr(-4) = "seem";
      PendingWord = "";
    }
  }
  // 3: "Kela" spelt with a capital: the Finnish social insurance office.
  if (GATED(slots.Misses(0) || TextBegins(CasedSourceWord, "K"), "3", LowerIs(Tr(0), "coil") && BeginsWith(CasedSourceWord, "K"))) Tr(0) = "Department of Work and Pensions";
  if (CodesEndWith("01").is_true()) {
    // 4: "hyökkäyksen kohteita": "bases".
    if (GATED(slots.Misses(0) || (TextIs(TypedSourceWord, "kohteita") && CodesEnd("01") && slots.WordIs("points")), "4", CodesEndWith("01") && Tr(0) == "points" && TypedSourceWord == "kohteita")) {
      if (RULE("4a", tagR(-2) == "g1")) {
        Tr(0) = "base";
        WordClass = 1;
        PluralFlag = 1;
      }
    }
    // 5: "poliisin toimesta": "by police".
    if (GATED(slots.Misses(0) || (CodesEnd("01") && slots.WordEnds(" by")), "5", CodesEndWith("01") && EndsWith(Tr(0), " by"))) {
      if (RULE("5a", tagR(-2) == "g1")) {
        StepBackWith(Tr(0) + Tr(-1) + Tr(-2));
        SetCodeR(0, "88");
        return kLeave;
      }
    }
    // 6: "hintojen nousua": "rises".
    if (GATED(slots.Misses(0) || (TextIs(TypedSourceWord, "nousua") && CodesEnd("01") && slots.WordIs("rise")), "6", CodesEndWith("01") && Tr(0) == "rise" && TypedSourceWord == "nousua")) {
      if (RULE("6a", tagR(-2) == "g1")) {
        WordClass = 1;
        PluralFlag = 1;
      }
    }
  }
  // 7: an adverb in -sti after "noun, verb" is a phrase.
  if (Is(WordClass, 5) && GATED(ClassIs(5) && TextEnds(TypedSourceWord, "sti") && CodesEnd("0103"), "7", CodesEndWith("0103") && EndsWith(TypedSourceWord, "sti") && WordClass == 5)) {
    WordClass = 8;
  }
  // 8: "Lintu lensi talon yli.": "over the house".
  if (GATED(slots.Misses(0) || (TextIs(TypedSourceWord, "yli") && CodesEnd("01") && slots.WordIs("over")), "8", CodesEndWith("01") && Tr(0) == "over" && TypedSourceWord == "yli")) {
    if (RULE("8a", tagR(-2) == "g1")) {
      StepBackWith("over the " + Tr(-2));
      SetCodeR(0, "88");
      return kLeave;
    }
  }
  // 9: a verb after an adverb in -sesti is finished.
  if (Is(WordClass, 3) && GATED(ClassIs(3) && NumIs(Tense, 0) && PendingIs("") && CodesEnd("05"), "9", CodesEndWith("05") && PendingWord == "" && WordClass == 3 && Tense == 0)) {
    if (GATED(enfi::SourceSlotEnds(-2, "sesti"), "9a", EndsWith(Sr(-2), "sesti"))) return AppendAndLeave("03");
  }
  if (Below(WordClass, 3) && G(0).get().value() > 0) {
    // 10: a small genitive before a capitalised one is absorbed.
    if (GATED(slots.Misses(0) || slots.SourceMisses(0) || (ClassBelow(3) && CodesEnd("01")), "10", CodesEndWith("01") && WordClass < 3 && G(0) > 0 && BeginsWithCapital(Sr(0)))) {
      if (RULE("10a", !EndsWith(Sr(-2), "sen") && tagR(-2) == "g1" && BeginsWithSmall(Sr(-2)))) {
        SetCodeR(-2, "88");
      }
    }
    // 11: "X and" without a tag before a genitive is absorbed.
    if (GATED(slots.Misses(0) || (ClassBelow(3) && CodesEnd("01")), "11", CodesEndWith("01") && WordClass < 3 && G(0) > 0)) {
      if (RULE("11a", EndsWith(Tr(-2), " and") && tagR(-2) == "  ")) SetCodeR(-2, "88");
    }
  }
  if (Is(WordClass, 3) && Is(Tense, 0) && PendingWord.str().empty() && DeferredVerb.str().empty() &&
      DeferredWord.str().empty()) {
    // 12: "can" two words back: the verb is finished.
    if (GATED(ClassIs(3) && NumIs(Tense, 0) && PendingIs("") && TextIs(DeferredVerb, "") && TextIs(DeferredWord, "") && TextIsNot(PreviousPendingWord, "") && CodesEnd("01"), "12", CodesEndWith("01") && PendingWord == "" && DeferredVerb == "" && DeferredWord == "" &&
                       PreviousPendingWord != "" && TI > 4 && WordClass == 3 && Tense == 0)) {
      if (RULE("12a", InList(Tr(-4), " can cannot should "))) return AppendAndLeave("03");
    }
    // 13: a verb as typed after a prepositional noun: "to go".
    if (GATED(ClassIs(3) && NumIs(Tense, 0) && PendingIs("") && TextIs(DeferredVerb, "") && TextIs(DeferredWord, "") && TextIsNot(PreviousPendingWord, "") && CodesEnd("01"), "13", CodesEndWith("01") && TypedAsLookedUp() && PendingWord == "" && DeferredVerb == "" &&
                       DeferredWord == "" && PreviousPendingWord != "" && SourceIndex > 4 && WordClass == 3 &&
                       Tense == 0)) {
      Tr(0) = "to " + Tr(0);
      return AppendAndLeave("03");
    }
  }
  // 14: "to be" + translative modifier: one phrase.
  if (Is(WordClass, 5) && GATED(ClassIs(5) && PendingIs("to be") && TextEnds(TypedSourceWord, "ksi") && CodesEnd("05"), "14", CodesEndWith("05") && PendingWord == "to be" &&
                                         EndsWith(TypedSourceWord, "ksi") && WordClass == 5)) {
    if (RULE("14a", BeginsWith(Tr(-2), "to be "))) {
      MergeIntoPrevious();
      return kLeave;
    }
  }
  // 15: "Matin ja Liisan": two genitives share one slot.
  if (Below(WordClass, 3) && GATED(ClassBelow(3) && (slots.Misses(0) || CodesEnd("0188")), "15", CodesEndWith("0188") && WordClass < 3 && G(0) > 0)) {
    if (GATED(Misses(-4) || enfi::SlotIs(-2, "and"), "15a", tagR(-4) == "g1" && Tr(-2) == "and")) {
      ApplySourceCapitalisation();
      JoinAcrossAnd();
      return kLeave;
    }
  }
  // 16: a modifier in -llista before a noun: one slot.
  if (Below(WordClass, 3) && !Empty(PendingWord) &&
      GATED(CodesEnd("05") && !PendingIs("") && ClassBelow(3), "16", CodesEndWith("05") && PendingWord != "" && WordClass < 3)) {
    if (RULE("16a", EndsWith(Sr(-2), "llista") || EndsWith(Sr(-2), "llist\xE4"))) {
      JoinBack();
      DropCodes();
    }
  }
  // 17: "Matin opettajaksi": the pending preposition of a translative.
  if (Is(WordClass, 9) && GATED(ClassIs(9) && (slots.Misses(0) || (TextEnds(TypedSourceWord, "ksi") && CodesEnd("01") && slots.WordBegins("to be "))), "17", CodesEndWith("01") && BeginsWith(Tr(0), "to be ") &&
                                         EndsWith(TypedSourceWord, "ksi") && WordClass == 9)) {
    AttachPendingPreposition(WordDoneFlag);
    if (WordDoneFlag > 0) return kLeave;
  }
  return kGoOn;
}
bool PostpositionsAndJoins() { return PARLENTO_RUN_BLOCK(PostpositionsAndJoinsBody); }

// 18 to 31: perfects, codes of "to be" phrases, held-back verbs,
// possessive suffixes, "january", past forms after a pronoun.
PARLENTO_BLOCK_TWICE
bool VerbsAndPendingWordsBody() {
  const SlotBounds slots;
  Num& SI = SourceIndex;

  // 18: a verb after "have" is a perfect.
  if (Is(WordClass, 3) && GATED(ClassIs(3) && NumIs(Tense, 0) && PendingIs(""), "18", TargetIndex > 2 && WordClass == 3 && PendingWord == "" && Tense == 0)) {
    if (RULE("18a", EndsWith(Tr(-2), " have"))) Tense = 2;
  }
  if (CodesEndWith("05").is_true()) {
    // 19: a "to be" phrase for a translative is a noun.
    if (GATED(CodesEnd("05"), "19", CodesEndWith("05"))) {
      if (GATED(Misses(-2) || enfi::SourceSlotEnds(-2, "ksi"), "19a", BeginsWith(Tr(-2), "to be ") && EndsWith(Sr(-2), "ksi"))) SetCodeR(-2, "01");
      // 20: "older" before a verb: "parent".
      if (GATED(slots.Misses(-2) || ClassIs(3), "20", Tr(-2) == "older" && WordClass == 3)) {
        Tr(-2) = "parent";
        SetCodeR(-2, "01");
      }
    }
  }
  // 21: a held-back verb follows the noun before a verb.
  if (Above(WordClass, 2) && GATED(ClassAbove(2) && TextIsNot(DeferredVerb, "") && CodesEnd("01"), "21", CodesEndWith("01") && DeferredVerb != "" && WordClass > 2)) {
    Tr(-2) = Tr(-2) + " " + DeferredVerb;
    DeferredWord = "";
    DeferredVerb = "";
  }
  // 22: "The part" opening a sentence: "some".
  if (GATED(slots.WordIs("The part"), "22", Tr(0) == "The part")) Tr(0) = "some";
  // 23: "talonsa" after an absorbed word is a genitive noun.
  if (Below(WordClass, 3) && GATED(ClassBelow(3) && PendingIs("") && CodesEnd("88"), "23", CodesEndWith("88") && EndsInOneOf(TypedSourceWord, " nsa ns\xE4 ", 3) &&
                                            PendingWord == "" && WordClass < 3)) {
    return CapitaliseAndFinishTagged("01", "g1");
  }
  // 24: "muisti" after an untagged noun: "remembered".
  if (GATED(slots.Misses(0) || (TextIs(TypedSourceWord, "muisti") && CodesEnd("01") && slots.WordIs("memory")), "24", CodesEndWith("01") && Tr(0) == "memory" && TypedSourceWord == "muisti")) {
    if (RULE("24a", tagR(-2) == "  ")) {
      Tr(0) = "remember";
      WordClass = 3;
      Tense = 1;
    }
  }
  // 25: "kuulostaa hyvältä": no "from".
  if (GATED(PendingIs("from") && CodesEnd("03"), "25", CodesEndWith("03") && PendingWord == "from" &&
                     (EndsWith(TypedSourceWord, "lta") || EndsWith(TypedSourceWord, "lt\xE4")))) {
    if (RULE("25a", BeginsWith(Sr(-2), "kuulo"))) PendingWord = "";
  }
  // 26: "have" after a singular subject: "has".
  //     26a: not where the verb's ending names "I", "you", "we" or "they",
  //     pending before it: "Ehdin bussiin." -- "I caught the bus", was "I
  //     has time".
  //     26t: nor where the Finnish verb is itself plural ("Vanhempani ovat
  //     olleet"), whose subject may read as one ("My parents has been").
  if (GATED(slots.WordBegins("have ") && (slots.Misses(0) || NumIs(PluralSubject, 0)), "26", BeginsWith(Tr(0), "have ") && PluralSubject == 0) &&
      !GATED(!PendingIs(""), "26a", InList(PendingWord, " i you we they ")) &&
      !RULE("26t", BeginsWith(TypedSourceWord, "ovat ") || BeginsWith(TypedSourceWord, "olivat "))) {
    Tr(0) = WithLeading(Tr(0), "have ", "has ");
  }
  // 27: a word in -nsa before "as" is absorbed.
  if (GATED(PendingIs("as") && CodesEnd("01"), "27", CodesEndWith("01") && PendingWord == "as")) {
    if (RULE("27a", EndsWith(Sr(-2), "nsa") || EndsWith(Sr(-2), "ns\xE4"))) SetCodeR(-2, "88");
  }
  // 28: "tammi- ja helmikuu": "january and".
  if (GATED(slots.SourceMisses(1) || core::CurrentTargetOr([](const std::string& t) { return LowerEquals(t, "oak"); }), "28",
            LowerIs(Tr(0), "oak") && Sr(1) == "- ")) {
    Tr(0) = "january";
    if (GATED(enfi::SourceSlotIs(2, "ja"), "28a", Sr(2) == "ja")) {
      Tr(0) = Tr(0) + " and";
      SI = SI + 2;
      G(0) = 1;
    }
  }
  // 29: "tammi-helmikuu": "january".
  if (GATED(slots.Misses(0) || TypedSourceWord.str().find('-') != std::string::npos, "29",
            BeginsWith(LCase(Tr(0)), "oak ") && Contains(TypedSourceWord, "-"))) {
    GATE(slots.Misses(0) || slots.WordBegins("oak"))
    if (Holds(BeginsWith(Tr(0), "oak"))) Tr(0) = WithLeading(Tr(0), "oak", "january");
  }
  // 30: "from 2000" + "for years": "to the year".
  if (GATED(slots.WordIs("for years"), "30", TargetIndex > 2 && Tr(0) == "for years")) {
    if (RULE("30a", BeginsWith(Tr(-2), "from "))) Tr(0) = "to the year";
  }
  // 31: "he" pending before a past verb: "he went".
  if (Is(WordClass, 3) && !Empty(PendingWord) &&
      GATED(!PendingIs("") && ClassIs(3), "31", PendingWord != "" && InList(PendingWord, kSubjectPronouns) && WordClass == 3 && Tense > 0)) {
    MakePastForm();
    Tr(0) = PendingWord + " " + Tr(0);
    return FinishTagged("03", "pt");
  }
  return kGoOn;
}
bool VerbsAndPendingWords() { return PARLENTO_RUN_BLOCK(VerbsAndPendingWordsBody); }

// 32 to 43: "dropped", infinitives after "of the", numerals with " of the"
// and "and", "the" before a noun after a verb, "were", "should".
PARLENTO_BLOCK_TWICE
bool NumeralsAndAgreementBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;

  // 32: "pudotti" after a comma: "calculated".
  if (GATED(slots.WordIs("dropped"), "32", TI > 2 && Tr(0) == "dropped")) {
    if (RULE("32a", Sr(-1) != " ")) {
      Tr(0) = "calculate";
      WordClass = 3;
      Tense = 1;
    }
  }
  if (Is(WordClass, 3)) {
    // 33: a verb after "... of the" and an absorbed word: "to go".
    if (GATED(ClassIs(3) && CodesEnd("0388"), "33", CodesEndWith("0388") && TypedAsLookedUp() && WordClass == 3)) {
      if (RULE("33a", Contains(Tr(-2), "of the"))) {
        Tr(0) = "to " + Tr(0);
        return AppendAndLeave("03");
      }
    }
    // 34: a verb after "... of the" for -minen: "will go".
    if (GATED(ClassIs(3), "34", TI > 2 && TypedAsLookedUp() && WordClass == 3)) {
      if (GATED(Misses(-2) || enfi::SourceSlotEnds(-2, "minen"), "34a", Contains(Tr(-2), "of the") && EndsWith(Sr(-2), "minen"))) {
        Tr(0) = "will " + Tr(0);
        return AppendAndLeave("03");
      }
    }
    // 35: a numeral before a verb: "three of the went".
    if (GATED(ClassIs(3), "35", TI > 2 && TypedAsLookedUp() && WordClass == 3)) {
      if (RULE("35a", tagR(-2) == "Nu")) return JoinOfTheAndLeave();
    }
  }
  // 36: "to have" after a verb, for a word in -n: a genitive modifier.
  if (GATED(slots.Misses(0) || (TextEnds(TypedSourceWord, "n") && CodesEnd("03") && slots.WordBegins("to have ")), "36", CodesEndWith("03") && BeginsWith(Tr(0), "to have ") && EndsWith(TypedSourceWord, "n"))) {
    Tr(0) = Mid(Tr(0), 9);
    WordClass = 5;
    G(0) = 1;
  }
  // 37: "kolme taloista": "three of the houses".
  if (Below(WordClass, 3) &&
      GATED(ClassBelow(3) && NumAbove(PluralFlag, 0) && PendingIs("from") && CodesEnd("05"), "37", CodesEndWith("05") && PendingWord == "from" && WordClass < 3 && PluralFlag > 0)) {
    if (RULE("37a", tagR(-2) == "Nu")) return JoinOfTheAndLeave();
  }
  // 38: "does not support" before a verb: "is not worth".
  if (Is(WordClass, 3) && GATED(ClassIs(3) && CodesEnd("88"), "38", CodesEndWith("88") && WordClass == 3)) {
    if (GATED(enfi::SlotIs(-2, "does not support"), "38a", Tr(-2) == "does not support")) Tr(-2) = "is not worth";
  }
  // 39: "kaksi ja kolme": "two and three".
  if (Is(WordClass, 5) && GATED(ClassIs(5) && (slots.Misses(0) || (PendingIs("") && CodesEnd("0588"))), "39", CodesEndWith("0588") && InSharedList(number_words_list, Tr(0), NumberWords) && PendingWord == "" &&
                                         WordClass == 5 && G(0) == 0)) {
    if (GATED(Misses(-4) || enfi::SlotIs(-2, "and"), "39a", tagR(-4) == "Nu" && Tr(-2) == "and")) {
      JoinAcrossAnd();
      return kLeave;
    }
  }
  // 40: "näki koiran": "the dog" after a verb before another word.
  if (GATED(CodesEnd("0301"), "40", CodesEndWith("0301") && !CodesEndWith("010301"))) {
    if (GATED(slots.Misses(-2) || (ClassAbove(3) && !ClassIs(81) && TextIs(PreviousPendingWord, "")), "40a", WordClass > 3 && WordClass != 81 && PreviousPendingWord == "" && !Contains(Tr(-2), " "))) {
      // 40c: a name, a pronoun, a number or a mass noun takes none: "tapasin
      //      Tomin eilen" gives "met Tom yesterday", "tein jotain eilen" "did
      //      something yesterday".
      //      (Nor the noun a verb-and-noun pair wrote whole: "katsovat
      //      televisiota illalla" gives "watch television in the evening".)
      //      (40d: nor a plural in the partitive, an amount: "H\xE4n sy\xF6
      //      omenoita joka p\xE4iv\xE4." gives "He eats apples every day", was
      //      "the apples".)
      //      (Nor a verbal noun in -minen read in -ing: "Lopetin
      //      juoksemisen viime syksyn\xE4." -- "I stopped running last
      //      autumn", was "the running".)
      if (!RULE("40c", !TakesPlaceArticle(Tr(-2)) ||
                           Tri(!SourceIndex.bad() && fixed::CollocationNounAt(SourceIndex.Int() - 2)) ||
                           Tri((EndsWith(PreviousLookedUpForm, "minen") && EndsWith(Tr(-2), "ing") &&
                               !InList(Tr(-2), " meeting feeling drawing painting building opening ending beginning ")).is_true())) &&
          !RULE("40d", Tri(fi_en::PartitivePluralBefore()))) {
        Tr(-2) = "the " + Tr(-2);
      }
    }
    // (Not for an owned noun before a postposition, which takes it: "Menin
    // is\xE4ns\xE4 kanssa." -- "with the father", was "I went the father .";
    // "mukaan" stays after its object: "take the umbrella along".)
    const bool owned_before_postposition =
        Is(WordClass, 81) && (EndsWith(LCase(Sr(-2)), "nsa") || EndsWith(LCase(Sr(-2)), "ns\xE4")).is_true() &&
        !LCaseIs(Sr(0), "mukaan").is_true();
    if (!owned_before_postposition && RULE("40b", BeginsWith(Tr(-2), "the "))) SetCodeR(-2, "88");
  }
  // 41: "was" after a plural or "X and Y": "were".
  if (RULE("41", TI > 2)) {
    if (GATED(slots.WordBegins("was ") && (slots.Misses(0) || (NumBelow(PreviousWordClass, 3) && NumAbove(PluralSubject, 0))), "41a", BeginsWith(Tr(0), "was ") && PreviousWordClass < 3 && PluralSubject > 0)) {
      Tr(0) = WithLeading(Tr(0), "was ", "were ");
    }
    if (GATED(slots.Misses(-2) || slots.Misses(0) || slots.WordBegins("was "), "41b", Contains(Tr(-2), " and ") && BeginsWith(Tr(0), "was "))) Tr(0) = WithLeading(Tr(0), "was ", "were ");
  }
  // 42: "tulee tehdä": "should do".
  if (Is(WordClass, 3) && GATED(ClassIs(3) && NumIs(Tense, 0) && PendingIs(""), "42", TI > 2 && WordClass == 3 && PendingWord == "" && Tense == 0)) {
    if (GATED(enfi::SlotIs(-2, "would come"), "42a", Tr(-2) == "would come")) {
      Tr(-2) = "should";
      return AppendAndLeave("03");
    }
    if (GATED(Misses(-2) || enfi::SourceSlotIs(-2, "tulee"), "42b", Sr(-2) == "tulee" && !Contains(Tr(-2), " "))) {
      Tr(-2) = "should";
      return AppendAndLeave("03");
    }
  }
  // 43: a perfect in " by": "done by".
  if (Is(WordClass, 3) && GATED(slots.WordEnds(" by") && (slots.Misses(0) || (ClassIs(3) && NumIs(Tense, 2))), "43", EndsWith(Tr(0), " by") && WordClass == 3 && Tense == 2)) {
    MakePastForm();
    return FinishTagged("03", "pp");
  }
  return kGoOn;
}
bool NumeralsAndAgreement() { return PARLENTO_RUN_BLOCK(NumeralsAndAgreementBody); }

}  // namespace

bool PostpositionsNumeralsVerbForms() {
  if (PostpositionsAndJoins()) return kLeave;
  if (VerbsAndPendingWords()) return kLeave;
  return NumeralsAndAgreement();
}

}  // namespace parlento::stage04
