// Thirteenth stage, seventh block: the noun phrase around the current
// word: "With " written small, pronoun phrases ("from me") as nouns with a
// preposition, participles in -neita as adjectives, "to " absorbed or
// added, "sai" as "had" and "koko" as "whole", genitive chains, names
// gathered, an agent phrase with "by" in front of its genitive, articles
// dropped, numerals, adjectives and nouns in one slot ("kolme isoa taloa":
// "three big houses"), and a verb after "has" made a perfect.
#include "rules_fi_en/stage13/stage13.h"

#define PARLENTO_RULE_GROUP "fi-en.stage13.nounphrases"

namespace parlento::stage13 {
namespace {

// 11 and 12: "a " and then "an " cut from the front of the previous word.
void DropIndefiniteArticle() {
  if (Holds(BeginsWith(Tr(-2), "a "))) Tr(-2) = Mid(Tr(-2), 3);
  if (Holds(BeginsWith(Tr(-2), "an "))) Tr(-2) = Mid(Tr(-2), 4);
}

// 1 to 10: capitals, pronoun phrases, participles, "to", word choices,
// genitives, names, agents.
PARLENTO_BLOCK_TWICE
bool PronounsWordChoicesBody() {
  const SlotBounds slots;
  // 1: "With " written small after the first words.
  if (GATED(TI.value() > 3, "1", TI > 3)) {
    if (Holds(BeginsWith(Tr(-2), "With "))) Tr(-2) = Replace(Tr(-2), "With ", "with ");
  }
  // 2: "minulta": "from me" is a noun with a preposition.
  if (GATED(slots.Misses(0) || (ClassBelow(3) && PendingIs("")), "2",
            TI > 2 && WordClass < 3 && PendingWord == "" && G(0) == 0)) {
    if (Holds(Contains("*from me*from you*from us*from them*from him*from her*from it*", "*" + Tr(-2) + "*"))) {
      SetCodeR(-2, "01");
      SetTagR(-2, "pr");
    }
  }
  // 3: "tehneitä": an adjective.
  if (GATED(slots.SourceMisses(0) || (ClassIs(3) && Tense.value() > 1), "3",
            WordClass == 3 && Tense > 1 && InList(Right(Sr(0), 5), " neita neit\xE4 "))) {
    MakePastForm();
    Tense = 0;
    WordClass = 5;
    return Finish("05");
  }
  // 4: "to ..." after a verb before a noun with a preposition: absorbed.
  if (GATED(ClassBelow(3) && !PendingIs("") && CodesEnd("03"), "4",
            CodesEndWith("03") && WordClass < 3 && PendingWord != "")) {
    if (Holds(BeginsWith(Tr(-2), "to "))) SetCodeR(-2, "88");
  }
  // 5: a bare verb after a plural noun: "to go".
  if (GATED(slots.SourceMisses(0) || (ClassIs(3) && NumIs(Tense, 0) && CodesEnd("01") && PluralSubject.value() > 0), "5",
            CodesEndWith("01") && WordClass == 3 && PluralSubject > 0 && Sr(0) == LookedUpForm && Tense == 0)) {
    Tr(0) = "to " + Tr(0);
    return Finish("03");
  }
  // 6: "sai tehdä": "had to do". At the first source word there is no
  // "sai" before it: nothing is written (the list would overwrite the word
  // before with "had").
  if (GATED(slots.SourceMisses(0) || ClassIs(3), "6", TI > 2 && WordClass == 3 && Sr(0) == LookedUpForm)) {
    if (Holds(SI > 2) && Holds(Tr(-2) == "got" && Sr(-2) == "sai")) Tr(-2) = "had";
  }
  // 7: "koko talon": "the whole house". The same guard as in 6.
  if (GATED(slots.Misses(0) || ClassBelow(3), "7", TI > 2 && WordClass < 3 && G(0) > 0)) {
    if (Holds(SI > 2) && Holds(Tr(-2) == "all" && Sr(-2) == "koko")) {
      Tr(-2) = "whole";
      G(-2) = 1;
    }
  }
  // 8: a genitive phrase after a verb and an absorbed word: a genitive noun.
  if (GATED(ClassBelow(3) && CodesEnd("0388"), "8", CodesEndWith("0388") && WordClass < 3)) {
    if (Holds(Contains(Tr(-4), " ") && G(-2) > 0)) {
      MidSet(ClassHistory, TI - 4, 4, "8801");
      SetTagR(-2, "g1");
    }
  }
  // 9: "matti Virtanen": a name and the capitalised words after it.
  if (GATED(slots.Misses(0) || slots.SourceMisses(2) || ClassBelow(3), "9",
            WordClass < 3 && Sr(1) == " " && LCase(Tr(0)) == LCase(Sr(0)))) {
    if (Holds(BeginsWithCapital(Sr(2)))) AssembleProperNamePhrase();
  }
  // 10: "Matin tekemä": "made by" in front of the genitive.
  if (GATED(slots.Misses(0) || (CodesEnd("01") && TI.value() > 3 && slots.WordEnds(" by")), "10",
            TI > 3 && CodesEndWith("01") && EndsWith(Tr(0), " by"))) {
    if (Holds(G(-2) > 0 || tagR(-2) == "g1")) {
      Tr(-2) = Tr(0) + JoiningBlank(Tr(-1)) + Tr(-2);
      TI = TI - 2;
      G(0) = 0;
      SetCodeR(-2, "88");
      return kLeave;
    }
  }
  return kGoOn;
}
bool PronounsWordChoices() { return PARLENTO_RUN_BLOCK(PronounsWordChoicesBody); }

// 11 to 19: articles, numerals, adjectives and nouns, the perfect.
PARLENTO_BLOCK_TWICE
bool ArticlesNumeralsPerfectBody() {
  const SlotBounds slots;
  // 11: "on iso": no article before an adjective after "is".
  if (GATED(ClassAbove(2) && CodesEnd("9505"), "11", CodesEndWith("9505") && WordClass > 2)) DropIndefiniteArticle();
  // 12: the same before a plural noun.
  if (GATED(ClassBelow(3) && PluralFlag.value() > 0 && CodesEnd("05"), "12",
            CodesEndWith("05") && WordClass < 3 && PluralFlag > 0)) {
    DropIndefiniteArticle();
  }
  // 13: "5 talon": the number and the genitive noun in one slot.
  if (GATED(slots.Misses(0) || (ClassBelow(3) && CodesEnd("05") && PreviousPendingWord.str().empty()), "13",
            CodesEndWith("05") && WordClass < 3 && G(0) > 0 && PreviousPendingWord == "")) {
    if (Holds(CharIn(Right(Tr(-2), 1), "0123456789"))) {
      JoinBack();
      G(0) = 1;
      SetCodeR(0, "01");
      return kLeave;
    }
  }
  // 14: "entinen": "even" before an adjective.
  if (GATED(ClassIs(5) && CodesEnd("05"), "14", CodesEndWith("05") && WordClass == 5)) {
    if (Holds(Tr(-2) == "former")) Tr(-2) = "even";
  }
  // 15: a noun after a pending possessive is marked before an adjective.
  if (GATED(ClassIs(5) && PendingIs("") && CodesEnd("01"), "15",
            CodesEndWith("01") && WordClass == 5 && PendingWord == "")) {
    if (Holds(InList(PreviousPendingWord, " my your our their his her its "))) SetTagR(-2, "xx");
  }
  // 16: an adjective opening the sentence.
  if (GATED(slots.Misses(0) || (NumIs(TI, 1) && ClassIs(5) && PendingIs("")), "16",
            TI == 1 && WordClass == 5 && G(0) == 0 && PendingWord == "")) {
    ApplySourceCapitalisation();
    ClassHistory = "05";
    return kLeave;
  }
  // 17: "isoon taloon": the adjective and the noun with one preposition.
  if (GATED(ClassBelow(3) && !PendingIs("") && CodesEnd("05"), "17",
            CodesEndWith("05") && WordClass < 3 && PendingWord != "" && PendingWord == PreviousPendingWord)) {
    ApplySourceCapitalisation();
    JoinBack();
    SetCodeR(0, "01");
    return kLeave;
  }
  // 18: "iso talo": the adjective and the noun in one slot.
  if (GATED(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("05")), "18",
            CodesEndWith("05") && WordClass < 3 && PendingWord == "" && G(0) == 0)) {
    if (Holds(BeginsWith(Tr(-2), "the "))) Tr(-2) = Replace(Tr(-2), "the ", "");
    if (Holds(G(-2) > 0)) SetTagR(-2, "  ");
    ApplySourceCapitalisation();
    JoinBack();
    SetCodeR(0, "01");
    return kLeave;
  }
  // 19: "on tehnyt" rendered "has do": "has done".
  if (GATED(ClassIs(3) && NumIs(Tense, 0) && PendingIs(""), "19",
            TI > 2 && WordClass == 3 && Tense == 0 && PendingWord == "")) {
    Num have_flag;
    have_flag = 0;
    if (Holds(EndsWith(Tr(-2), " has") || EndsWith(Tr(-2), " have"))) have_flag = 1;
    if (Holds(Tr(-2) == "have" || Tr(-2) == "has")) have_flag = 1;
    if (Holds(LowerIs(Tr(-2), "people"))) PluralSubject = 1;
    if (Holds(have_flag > 0)) {
      Tense = 2;
      MakePastForm();
      return Finish("03");
    }
  }
  return kGoOn;
}
bool ArticlesNumeralsPerfect() { return PARLENTO_RUN_BLOCK(ArticlesNumeralsPerfectBody); }

}  // namespace

bool NounPhrasesArticles() {
  if (PronounsWordChoices()) return kLeave;
  return ArticlesNumeralsPerfect();
}

}  // namespace parlento::stage13
