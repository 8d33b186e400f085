// Sixth stage, sixth block: words with two readings rewritten
// ("yrityksiä", "sitten", "vedoten", "kertovat", "hengen"), "should have"
// for "held", the infinitive after was/were, "being" dropped before a
// noun, genitives in -ksen, "about" with a number word; then verbs after a
// negation, passives with "is" and "by", a word in parentheses, "in other
// words", and adjectives in -va/-vä and -vaa/-vää.
#include "rules_fi_en/stage06/stage06.h"
#include "rules_fi_en/list_parts.h"

#define PARLENTO_RULE_GROUP "fi-en.stage06.rewrites_passives"

namespace parlento::stage06 {
namespace {

// The rules that read the slot before: tested only past the first word.
PARLENTO_BLOCK_TWICE
bool PastTheFirstWordBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;

  // 1: "held" + a verb: "should have" + its participle.
  if (Is(WordClass, 3) && GATED(slots.Misses(-2) || (ClassIs(3) && NumIs(Tense, 0) && PendingIs("")), "1", WordClass == 3 && Tense == 0 && PendingWord == "" && Tr(-2) == "held")) {
    Tr(-2) = "should have";
    Tense = 2;
    MakePastForm();
    return AppendAndLeave("03");
  }
  // 2: "talon yrityksiä": "companies", not "attempts".
  if (GATED(slots.Misses(-2) || slots.Misses(0) || slots.SourceMisses(0) || slots.WordIs("attempts"), "2", Tr(0) == "attempts" && Sr(0) == "yrityksi\xE4" && tagR(-2) == "g1")) {
    Tr(0) = "company";
    WordClass = 1;
    PluralFlag = 1;
  }
  // 3: a number word before: tagged a numeral.
  if (GATED(slots.Misses(-2) || PartsMayHold(number_words_gate, Tr(-2), NumberWords), "3",
            InSharedList(number_words_list, Tr(-2), NumberWords) && tagR(-2) == "  ")) {
    SetTagR(-2, "Nu");
  }
  // 4: "yrityksen" + "johtaja": "company's".
  if (Is(WordClass, 1) && Given(CodesEndWith("01")) && Given(SourceIndex > 2) &&
      GATED(enfi::SourceSlotEnds(-2, "ksen"), "4", CodesEndWith("01") && EndsWith(Sr(-2), "ksen") && WordClass == 1 && LookedUpForm + "n" == TypedSourceWord)) {
    Tr(0) = Tr(0) + "'s";
    return FinishTagged("01", "g1");
  }
  // 5: "about" + "five": "about five", a numeral.
  if (GATED(slots.Misses(-2) || PartsMayHoldWord(number_words_gate, NumberWords), "5",
            InSharedList(number_words_list, Tr(0), NumberWords) && Tr(-2) == "about")) {
    MergeIntoPrevious();
    SetCodeR(0, "05");
    SetTagR(0, "Nu");
    return kLeave;
  }
  // 6: "muistaa" read as "from others" + a verb: "remember".
  if (Is(WordClass, 3) &&
      GATED(slots.Misses(-2) || ClassIs(3), "6", WordClass == 3 && LookedUpForm == TypedSourceWord && LowerIs(Tr(-2), "from others"))) {
    Tr(-2) = "remember";
  }
  // 7: "was" + "tehdä": "was to do".
  GATE(ClassIs(3) && NumIs(Tense, 0) && PendingIs("") && CodesEnd("95"))
  if (Is(WordClass, 3) &&
      Holds(CodesEndWith("95") && WordClass == 3 && Tense == 0 && PendingWord == "" &&
            LookedUpForm == TypedSourceWord) &&
      RULE("7", InList(Tr(-2), " was were "))) {
    Tr(0) = "to " + Tr(0);
    return AppendAndLeave("03");
  }
  // 8: "oleva" + "talo": "being" dropped, the noun in its slot.
  if (Below(WordClass, 3) && Given(SourceIndex > 2) &&
      GATED(slots.SourceMisses(-2) || slots.Misses(-2) || ClassBelow(3), "8", WordClass < 3 && InList(Sr(-2), " oleva olevan olevia ") && Tr(-2) == "being")) {
    TI = TI - 2;
    Tr(0) = Tr(2);
    DropCodes();
  }
  // 9: a genitive flag without its tag is stale.
  if (GATED(slots.Misses(-2) || NumAbove(G(-2).get(), 0), "9", G(-2) > 0 && tagR(-2) != "g1")) G(-2) = 0;
  // 10: "young people" before a long noun: "young".
  if (Below(WordClass, 3) && Given(SourceIndex > 2) &&
      GATED(slots.SourceMisses(-2) || slots.Misses(0) || slots.Misses(-2) || ClassBelow(3), "10", !BeginsWith(Sr(-2), "ihm") && Len(Tr(0)) > 10 && EndsWith(Tr(-2), " people") && WordClass < 3)) {
    Tr(-2) = Replace(Tr(-2), " people", "");
  }
  // 11: "do" before a singular noun: "does".
  if (Below(WordClass, 3) && GATED(slots.Misses(-2) || (ClassBelow(3) && NumIs(PluralFlag, 0)), "11", Tr(-2) == "do" && WordClass < 3 && PluralFlag == 0)) Tr(-2) = "does";
  // 12: "kotiin sitten": "since".
  if (GATED(slots.SourceMisses(0) || (slots.WordIs("then") && (slots.Misses(0) || (NumBelow(PreviousWordClass, 3) && TextIs(PreviousPendingWord, "to")))), "12", Tr(0) == "then" && Sr(0) == "sitten" && PreviousWordClass < 3 && PreviousPendingWord == "to")) {
    Tr(0) = "since";
  }
  // 13: "kertovat": the verb "tell".
  if (GATED(slots.SourceMisses(0) || slots.WordIs("tell"), "13", Tr(0) == "tell" && Sr(0) == "kertovat")) return AppendAndLeave("03");
  // 14: "vedoten" after a noun that took "to": a noun.
  if (GATED(slots.SourceMisses(0) || (slots.WordIs("refering") && (slots.Misses(0) || (NumBelow(PreviousWordClass, 3) && TextIs(PreviousPendingWord, "to")))), "14", Tr(0) == "refering" && Sr(0) == "vedoten" && PreviousWordClass < 3 && PreviousPendingWord == "to")) {
    WordClass = 1;
  }
  // 15: "entistä" + "to be more": "to be even more", "former" given up.
  if (GATED(slots.Misses(-2) || slots.Misses(0) || slots.WordBegins("to be more "), "15", BeginsWith(Tr(0), "to be more ") && Tr(-2) == "former")) {
    Tr(0) = Replace(Tr(0), "to be more ", "to be even more ");
    Tr(-2) = "";
    SetCodeR(-2, "88");
  }
  return kGoOn;
}
bool PastTheFirstWord() { return PARLENTO_RUN_BLOCK(PastTheFirstWordBody); }

}  // namespace

PARLENTO_BLOCK_TWICE
bool WordRewritesPassivesBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;

  if (Above(TI, 2) && PastTheFirstWord()) return kLeave;
  // 16: "ei" + "mennyt" found through an inflected form: a verb.
  if (Is(WordClass, 3) && GATED(ClassIs(3) && NumIs(IngFormFlag, 0) && NumIs(Tense, 0) && PendingIs(""), "16", HistoryHasNegation() && WordClass == 3 && IngFormFlag == 0 && Tense == 0 &&
                                         PendingWord == "" && LookedUpForm != TypedSourceWord)) {
    return AppendAndLeave("03");
  }
  // 17: "hyvän" + "hengen": "person", not "mental".
  if (Given(CodesEndWith("05")) && GATED(SourceMisses(0) || WordIs("mental"), "17", CodesEndWith("05") && Tr(0) == "mental" && Sr(0) == "hengen")) {
    Tr(0) = "person";
    WordClass = 1;
  }
  // 18: "of" then "from": "of" again.
  if (Below(WordClass, 3) && Given(CodesEndWith("05")) &&
      GATED(CodesEnd("05") && ClassBelow(3) && PendingIs("from"), "18", CodesEndWith("05") && WordClass < 3 && PendingWord == "from" && PreviousPendingWord == "of")) {
    PendingWord = "of";
  }
  // 19: "in the house" + "city's" + "in the roof": one slot.
  GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("0101"))
  if (Below(WordClass, 3) && Holds(CodesEndWith("0101") && WordClass < 3 && PendingWord != "") &&
      RULE("19", TagsFrom(-4, "prg1") && Left(Tr(-4), Len(PendingWord) + 1) == PendingWord + " ")) {
    Capitalise();
    MergeIntoPrevious();
    SetCodeR(0, "88");
    return kLeave;
  }
  // 20: a verb + "iso" + "talo": "the big house".
  GATE(ClassBelow(3) && PendingIs("") && CodesEnd("0305"))
  if (Below(WordClass, 3) &&
      Holds(CodesEndWith("0305") && WordClass < 3 && PendingWord == "" && LookedUpForm == TypedSourceWord) &&
      Given(SourceIndex > 2) && RULE("20", !EndsWith(Sr(-2), "sti"))) {
    Tr(-2) = "the " + Tr(-2);
  }
  // 21: "talo" + "is" + "maalattu": "is painted".
  if (Is(WordClass, 3) && Given(CodesEndWith("01")) &&
      GATED(CodesEnd("01") && ClassIs(3) && PendingIs("is"), "21", CodesEndWith("01") && WordClass == 3 && Tense == 2 && PendingWord == "is" && PluralSubject == 0)) {
    MakePastForm();
    Tr(0) = "is " + Tr(0);
    return FinishTagged("03", "pp");
  }
  // 22: "talo (koti) ": "house (home) " in one slot.
  GATE(ClassBelow(3) && (slots.Misses(0) || (PendingIs("") && CodesEnd("01"))))
  if (Below(WordClass, 3) && Holds(CodesEndWith("01") && WordClass < 3 && PendingWord == "" && G(0) == 0) &&
      GATED(SourceMisses(1) || enfi::SlotIs(-1, " ("), "22", Tr(-1) == " (" && Sr(1) == ") ")) {
    Capitalise();
    Tr(-2) = Tr(-2) + " (" + Tr(0) + ") ";
    Sr(1) = " ";
    TI = TI - 2;
    return kLeave;
  }
  // 23: "in other words" after a genitive noun: absorbed.
  GATE(slots.Misses(0) || (CodesEnd("01") && slots.WordIs("in other words")))
  if (Holds(CodesEndWith("01") && Tr(0) == "in other words") && RULE("23", tagR(-2) == "g1")) {
    return AppendAndLeave("88");
  }
  // 24: "in other words" after punctuation: absorbed.
  GATE(slots.Misses(0) || slots.WordIs("in other words"))
  if (Holds(TI > 2 && Tr(0) == "in other words") && RULE("24", Tr(-1) != " ")) return AppendAndLeave("88");
  // 25: "5" + "suurta": "5 big" in one slot.
  GATE(ClassIs(5) && (slots.Misses(0) || (PendingIs("") && CodesEnd("05"))))
  if (Is(WordClass, 5) && Holds(CodesEndWith("05") && WordClass == 5 && PendingWord == "" && G(0) == 0) &&
      RULE("25", tagR(-2) == "Nu")) {
    MergeIntoPrevious();
    return kLeave;
  }
  // 26: "talon" + "kasvava": a modifier.
  GATE(ClassIs(5) && CodesEnd("01"))
  if (Is(WordClass, 5) &&
      Holds(CodesEndWith("01") && WordClass == 5 && EndsInOneOf(TypedSourceWord, " va v\xE4 ", 2)) &&
      RULE("26", tagR(-2) == "g1")) {
    return AppendAndLeave("05");
  }
  // 27: "Matin" + "to be ..." after a verb: the genitive is absorbed.
  GATE(slots.Misses(0) || (CodesEnd("0301") && slots.WordBegins("to be ")))
  if (Holds(CodesEndWith("0301") && BeginsWith(Tr(0), "to be ")) &&
      RULE("27", tagR(-2) == "g1" && BeginsWithCapital(Tr(-2)))) {
    SetCodeR(-2, "88");
  }
  // 28: "kasvavaa": a modifier.
  if (Is(WordClass, 5) && GATED(ClassIs(5), "28", WordClass == 5 && EndsInOneOf(TypedSourceWord, " vaa v\xE4\xE4 ", 3))) {
    return AppendAndLeave("05");
  }
  // 29: "ei" + "written by": a participle.
  if (Is(WordClass, 3) && GATED(slots.WordEnds(" by") && (slots.Misses(0) || (ClassIs(3) && NumIs(Tense, 0) && PendingIs(""))), "29", HistoryHasNegation() && WordClass == 3 && EndsWith(Tr(0), " by") &&
                                         Tense == 0 && PendingWord == "")) {
    return FinishTagged("03", "pp");
  }
  return kGoOn;
}
bool WordRewritesPassives() { return PARLENTO_RUN_BLOCK(WordRewritesPassivesBody); }

}  // namespace parlento::stage06
