// Thirteenth stage, second block: a capitalised noun after a verb and a
// number opening the sentence finished at once, a few fixed renderings
// ("lisää" as "increase"), participles in -tta turned adjectives, two
// verbs joined with "ja" in one slot ("Poika syö ja juo": "The boy eats
// and drinks"), a negated phrase split from its "not", and merges into the
// previous slot (two number words, a numeral and its adjective, "there is").
#include "core/text_sentence.h"
#include "rules_fi_en/stage13/stage13.h"

#define PARLENTO_RULE_GROUP "fi-en.stage13.verbpairs"

namespace parlento::stage13 {
namespace {

// 1 to 13: words finished at once, fixed renderings, phrase classes.
PARLENTO_BLOCK_TWICE
bool FinishedAndFixedBody() {
  const SlotBounds slots;
  // 1: "näki Matin": a capitalised noun after a verb.
  if (GATED(ClassBelow(3) && PendingIs("") && CodesEnd("03"), "1",
            CodesEndWith("03") && WordClass < 3 && BeginsWithCapital(Sr(0)) && G(0) == 0 && PendingWord == "")) {
    return CapFinish("01");
  }
  // 2: "5, ...": a number opening the sentence.
  if (GATED(slots.SourceMisses(1) || NumIs(TI, 1), "2", TI == 1 && Val(Tr(0)) > 0 && Sr(1) != " ")) return Finish("05");
  // 3: "lisää" as a verb: "increase".
  if (GATED(slots.WordIs("more"), "3",
            Tr(0) == "more" && Sr(0) == "lis\xE4\xE4" && TI > 2 && PreviousWordClass < 3 && PluralSubject == 0)) {
    Tr(0) = "increase";
    WordClass = 3;
    PluralFlag = 1;
  }
  // 4: "on" as typed: "is".
  if (GATED(slots.WordIs("on"), "4", Tr(0) == "on" && Sr(0) == "on")) {
    Tr(0) = "is";
    WordClass = 95;
  }
  // 5: "Keski- ja Itä-Eurooppa": "Central and".
  if (GATED(slots.WordIs("middle"), "5", Tr(0) == "middle" && Sr(1) == "- " && Sr(2) == "ja")) {
    Tr(0) = "Central and";
    WordClass = 5;
    G(0) = 1;
    SI = SI + 2;
    SetTagR(0, "g1");
  }
  // 6: "suljettu" in -tta: the participle is an adjective.
  if (GATED(slots.SourceMisses(0) || (ClassIs(3) && NumIs(Tense, 2)), "6",
            WordClass == 3 && Tense == 2 && SourceEndsIn(3, " tta tt\xE4 "))) {
    MakePastForm();
    Tense = 0;
    WordClass = 5;
  }
  // 7: "always go": "ways to go".
  if (GATED(slots.SourceMisses(0) || (ClassIs(3) && NumIs(Tense, 0)), "7",
            TI > 2 && WordClass == 3 && Sr(0) == LookedUpForm && Tense == 0)) {
    if (Holds(Tr(-1) == " " && EndsWith(Tr(-2), "ways"))) {
      Tr(0) = "to " + Tr(0);
      return Finish("03");
    }
  }
  // 8: "to be" before a translative after a genitive: stripped.
  if (GATED(slots.Misses(0) || (slots.SourceMisses(0) || (CodesEnd("8801") && slots.WordBegins("to be "))), "8",
            CodesEndWith("8801") && BeginsWith(Tr(0), "to be ") && EndsWith(Sr(0), "ksi"))) {
    if (Holds(G(-2) > 0)) StripArticleAndToBe();
  }
  // 9: "olevan ... -n" at the start: "to be" dropped from the -ing word.
  if (GATED(slots.Misses(0) || (slots.SourceMisses(2) || (NumIs(TI, 1) && slots.WordBegins("to be "))), "9",
            TI == 1 && BeginsWith(Tr(0), "to be ") && EndsWith(Tr(0), "ing") && EndsWith(Sr(2), "n"))) {
    Tr(0) = Replace(Tr(0), "to be ", "");
    WordClass = 5;
    G(0) = 1;
  }
  // 10: a ready phrase that opens with a preposition is a phrase word.
  GATE(ClassIs(9)) {
    Num p;
    p = slots.WordBlank();
    if (RULE("10", Right(H, 1) == "8" && p > 0 && WordClass == 9)) {
      if (Holds(InSharedList(preposition_list, Left(Tr(0), p - 1), PrepositionList))) WordClass = 8;
    }
  }
  // 11: "vastaa" after a noun: "responds".
  if (GATED(slots.WordIs("be responsible for"), "11", CodesEndWith("01") && Tr(0) == "be responsible for")) {
    if (Holds(PreviousLookedUpForm == LCase(Sr(-2)))) {
      Tr(0) = "responds";
      WordClass = 8;
    }
  }
  // 12: a negated phrase after a verb and a comma: the phrase, then "not".
  if (GATED(slots.Misses(0) || (ClassIs(8) && CodesEnd("03") && slots.WordEnds(" not")), "12",
            CodesEndWith("03") && EndsWith(Tr(0), " not") && WordClass == 8)) {
    if (Holds(Tr(-1) != " ")) {
      Tr(0) = Replace(Tr(0), " not", "");
      TI = TI + 1;
      Tr(0) = " ";
      TI = TI + 1;
      Tr(0) = "not ";
      return Finish("8878");
    }
  }
  // 13: "lähellä" after a noun with a preposition: complete.
  if (GATED(slots.Misses(0) || (ClassIs(81) && slots.WordIs("near")), "13",
            CodesEndWith("01") && Tr(0) == "near" && WordClass == 81)) {
    if (Holds(tagR(-2) == "pr")) return Finish("88");
  }
  return kGoOn;
}
bool FinishedAndFixed() { return PARLENTO_RUN_BLOCK(FinishedAndFixedBody); }

// 14 to 22: "syö ja juo", merges into the previous slot.
PARLENTO_BLOCK_TWICE
bool VerbPairsMergesBody() {
  const SlotBounds slots;
  // 14: "Poika syö ja juo": "The boy eats and drinks".
  if (GATED(slots.SourceMisses(2) || slots.SourceMisses(0) || (ClassIs(3) && CodesEnd("01")), "14",
            SI + 4 <= SourceTokenCount && CodesEndWith("01") && WordClass == 3 && Sr(0) == LookedUpForm &&
                Sr(2) == "ja")) {
    GATE(slots.Misses(-2) || NumIs(PluralSubject, 0))
    if (Holds(tagR(-2) == "  " && PluralSubject == 0)) {
      PluralFlag = 1;
      MakeSForm();
      CurrentWord = LCase(Sr(4));
      Num cut = 0;
      Text ending = "";
      LookUpWord(cut, ending);
      GATE(NumAbove(WordHandled, 0))
      if (Holds(WordHandled > 0)) {
        PluralFlag = 1;
        MakeSForm();
        Tr(-1) = Tr(-1) + " and " + Tr(0);
        TI = TI - 1;
        SI = SI + 4;
      }
      return Finish("03");
    }
  }
  // 15: "kaksi sataa" after a genitive numeral: one slot.
  if (GATED(slots.Misses(0) || CodesEnd("05"), "15", CodesEndWith("05") && InSharedList(number_words_list, Tr(0), NumberWords) && G(0) > 0)) {
    if (Holds(tagR(-2) == "g1" && InSharedList(number_words_list, Tr(-2), NumberWords))) {
      JoinBack();
      return kLeave;
    }
  }
  // 16: "tehty ... by": the participle with "by" after it.
  if (GATED(slots.WordEnds(" by") && (slots.Misses(0) || (ClassIs(3) && NumIs(Tense, 2))), "16",
            WordClass == 3 && Tense == 2 && EndsWith(Tr(0), " by"))) {
    Tr(0) = Left(Tr(0), Len(Tr(0)) - 3);
    MakePastForm();
    Tr(0) = Tr(0) + " by";
    ClassHistory = ClassHistory + "03";
    SetTagR(0, "pp");
    return kLeave;
  }
  // 17: "would" with a held-back word: complete.
  if (GATED(slots.WordIs("would") && (slots.Misses(0) || (PendingIs("") && !DeferredWord.str().empty())), "17",
            Tr(0) == "would" && PendingWord == "" && DeferredWord != "")) {
    return Finish("03");
  }
  // 18: "Suomen pääkaupunki": the noun behind its capitalised genitive.
  if (GATED(
          slots.SourceMisses(0) || slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("01") && TI.value() > 3), "18",
          TI > 3 && CodesEndWith("01") && WordClass < 3 && G(0) == 0 && PendingWord == "" && BeginsWithSmall(Sr(0)))) {
    if (Holds(tagR(-2) == "g1" && BeginsWithCapital(Tr(-2)))) {
      ApplySourceCapitalisation();
      JoinBack();
      G(0) = 0;
      SetTagR(0, "  ");
      SetCodeR(0, "88");
      return kLeave;
    }
  }
  // 19: "talon läheltä": "from nearby the house".
  if (GATED(slots.WordIs("from nearby"), "19", CodesEndWith("01") && Tr(0) == "from nearby")) {
    if (Holds(tagR(-2) == "g1")) {
      Tr(-2) = "from nearby " + Tr(-2);
      TI = TI - 2;
      G(0) = 0;
      SetTagR(0, "  ");
      SetCodeR(0, "88");
      return kLeave;
    }
  }
  // 20: "kolme isoa": a numeral and its adjective in one slot.
  if (GATED(slots.Misses(0) || (ClassIs(5) && PendingIs("") && CodesEnd("05")), "20",
            CodesEndWith("05") && WordClass == 5 && PendingWord == "" && G(0) == 0)) {
    if (Holds(tagR(-2) == "Nu")) {
      JoinBack();
      return kLeave;
    }
  }
  // 21: "to be" after a genitive noun: complete.
  if (GATED(slots.Misses(0) || (CodesEnd("01") && slots.WordBegins("to be ")), "21",
            CodesEndWith("01") && BeginsWith(Tr(0), "to be "))) {
    if (Holds(tagR(-2) == "g1")) return Finish("88");
  }
  // 22: "Pöydällä on.": "there is" on the table, at the sentence's end.
  if (GATED(slots.Misses(0) || (slots.WordIs("is") && CodesEnd("01") && !PreviousPendingWord.str().empty()), "22",
            CodesEndWith("01") && Tr(0) == "is" && SI + 2 >= SourceTokenCount && PreviousPendingWord != "")) {
    Tr(-2) = "there is " + Tr(-2);
    TI = TI - 2;
    return kLeave;
  }
  return kGoOn;
}
bool VerbPairsMerges() { return PARLENTO_RUN_BLOCK(VerbPairsMergesBody); }

}  // namespace

bool CapitalisedNounsVerbPairs() {
  if (FinishedAndFixed()) return kLeave;
  return VerbPairsMerges();
}

}  // namespace parlento::stage13
