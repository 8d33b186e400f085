// Twelfth stage, seventh block: possessives get their code, a noun with the
// same preposition as the one before joins it, "does not" before a past
// form becomes "is not" ("ei ole tehty": "is not done"), an earlier "ei"
// is folded into a modal ("ei voi": "cannot"), some glosses are put right
// ("vastaa", "tehdyt", "lisää", "Tuliko"), and words left in a separator
// slot are put back where words belong.
#include "rules_fi_en/stage12/stage12.h"

#include "core/text_head.h"

#define PARLENTO_RULE_GROUP "fi-en.stage12.negated-auxiliaries"

namespace parlento::stage12 {
namespace {

constexpr const char* kPossessives = " my your our their his her its ";

// 32 to 35: glosses put right by the target word (and the source word).
struct GlossFixRow {
  core::RuleSite site;
  const char* gloss;
  const char* source;   // lower-cased source word (null: any)
  const char* becomes;
  int word_class;       // -1: stays
  const char* deferred; // the held word (null: stays)
};
GlossFixRow kGlossFixes[] = {
    {RULE_ROW("33"), "he", "he", "they", -1, nullptr},
    {RULE_ROW("34"), "into", "into", "eagerness", 2, nullptr},
    {RULE_ROW("35"), "is there brought", nullptr, "would", 8, "bring"},
};

// 13 to 15: "does not" before a past form becomes "is not".
bool DoesNotBecomesIsNot(int back) {
  Tr(-back) = ReplaceWords(Tr(-back), "does ", "is ");
  MakePastForm();
  SetTagR(0, "pp");
  return AppendAndLeave("03");
}

}  // namespace

PARLENTO_BLOCK_TWICE
bool NegatedAuxiliariesSlotRepairsBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Num p;
  Text article;

  // 1: "his": a possessive.
  if (RULE("1", LCaseIn(Tr(0), kPossessives))) {
    WordClass = 98;
    return AppendAndLeave("98");
  }
  // 2: "his his book": the doubled possessive goes.
  p = slots.WordBlank();
  if (RULE("2", p > 0)) {
    if (Holds(CodesEndWith("98") && InList(Left(Tr(0), p - 1), kPossessives))) Tr(0) = Right(Tr(0), Len(Tr(0)) - p);
  }
  // 3: a capitalised genitive before a capitalised noun after a verb is absorbed.
  if (GATED(ClassBelow(3) && CodesEnd("0301") && !PendingIs(""), "3",
            TI > 3 && CodesEndWith("0301") && WordClass < 3 && PendingWord != "" && BeginsWithCapital(Sr(0)))) {
    if (Holds(G(-2) > 0 && BeginsWithCapital(Sr(-2)))) SetCodeR(-2, "88");
  }
  // 4: "in the house garden": the noun moves in front of the prepositional phrase.
  if (GATED(ClassBelow(3) && CodesEnd("0101") && !PendingIs(""), "4",
            CodesEndWith("0101") && WordClass < 3 && PendingWord != "")) {
    if (Holds(TagsFrom(-4, "pr  "))) {
      Tr(-4) = Tr(-2) + " " + Tr(-4);
      Tr(-2) = "";
      MidSet(ClassHistory, TI - 4, 4, "8888");
      Tr(-4) = LCase(Left(Tr(-4), 1)) + Mid(Tr(-4), 2);
    }
  }
  // 5: "be seen" after a singular noun: "is seen".
  if (GATED(slots.Misses(0) || (ClassIs(3) && CodesEnd("01") && slots.WordBegins("be ") && PendingIs("") && NumIs(Tense, 0)), "5",
            CodesEndWith("01") && WordClass == 3 && Left(Tr(0), 3) == "be " && PendingWord == "" && Tense == 0)) {
    GATE(NumIs(PluralSubject, 0))
    if (Holds(PluralSubject == 0)) {
      Tr(0) = ReplaceWords(Tr(0), "be ", "is ");
      return AppendAndLeave("03");
    }
  }
  // 6: "in taking place": "in the event".
  if (GATED(slots.WordIs("taking place"), "6", TI > 2 && Tr(0) == "taking place" && PreviousPendingWord == "in")) {
    Tr(0) = "event";
    PendingWord = "in";
  }
  // 7: a verb after "... longer" or "soon".
  if (GATED(ClassIs(3), "7", TI > 2 && WordClass == 3 && Sr(0) == LookedUpForm)) {
    if (Holds(Right(Tr(-2), 7) == " longer")) return AppendAndLeave("03");
    if (Holds(Tr(-2) == "soon")) return AppendAndLeave("03");
  }
  // 8: a noun with the same preposition as the one before joins it.
  if (GATED(ClassBelow(3) && CodesEnd("01") && !PendingIs(""), "8",
            CodesEndWith("01") && WordClass < 3 && PendingWord != "" && PendingWord == PreviousPendingWord)) {
    ApplySourceCapitalisation();
    JoinBack();
    return kLeave;
  }
  // 9: "it is done," : "it has been done".
  if (GATED(ClassIs(3) && NumIs(Tense, 3) && PendingIs(""), "9",
            TI > 2 && WordClass == 3 && Sr(1) != " " && Tense == 3 && PendingWord == "" && G(0) == 0)) {
    if (Holds(Tr(-2) == "it is")) {
      MakePastForm();
      Tr(-2) = "it has been";
      return AppendAndLeave("03");
    }
  }
  // 10: "Loads" at the start: the verb "load".
  if (GATED(slots.WordIs("loads"), "10", Tr(0) == "loads" && TI == 1)) {
    Tr(0) = "load";
    WordClass = 3;
  }
  // 11: "reilusti yli 100": "well over 100".
  if (GATED(slots.WordIs("well over"), "11", Tr(0) == "well over" && Val(Sr(2)) > 0)) {
    Tr(0) = Tr(0) + " " + Sr(2);
    SI = SI + 2;
    return FinishTagged("05", "Nu");
  }
  // 12: "tekemään": "to do".
  if (GATED(ClassIs(3) && PendingIs("to"), "12",
            WordClass == 3 && PendingWord == "to" && InList(Right(TypedSourceWord, 4), " maan m\xE4\xE4n "))) {
    Tr(0) = "to " + Tr(0);
    PendingWord = "";
    return AppendAndLeave("03");
  }
  // 13: "does not" with a pending "is" before a past form: "is not done".
  if (GATED(ClassIs(3), "13", TI > 2 && WordClass == 3)) {
    Tr(-2) = Trim(Tr(-2));
    GATE(slots.Misses(-2) || (NumAbove(Tense, 1) && PendingIs("is")))
    if (Holds(Right(Tr(-2), 8) == "does not" && PendingWord == "is" && Tense > 1)) {
      PendingWord = "";
      return DoesNotBecomesIsNot(2);
    }
  }
  // 14: "does not" before a perfect: "is not done".
  if (GATED(ClassIs(3), "14", TI > 2 && WordClass == 3 && Tense > 1)) {
    GATE(slots.Misses(-2) || (NumIs(Tense, 2) && PendingIs("")))
    if (Holds(Right(Tr(-2), 8) == "does not" && Tense == 2 && PendingWord == "")) return DoesNotBecomesIsNot(2);
  }
  // 15: the same two words back.
  if (GATED(ClassIs(3), "15", TI > 4 && WordClass == 3)) {
    GATE(slots.Misses(-4) || (NumAbove(Tense, 1) && PendingIs("is")))
    if (Holds(Right(Tr(-4), 8) == "does not" && PendingWord == "is" && Tense > 1)) {
      PendingWord = "";
      return DoesNotBecomesIsNot(4);
    }
  }
  // 16: a numeral tag one place off (" N") is put back.
  if (GATED(CodesEnd("05"), "16", CodesEndWith("05"))) {
    if (Holds(TagsFrom(-2, " N"))) SetTagR(-2, "Nu");
  }
  // 17: a number word taken for a name is a numeral.
  if (GATED(ClassIs(2) && CodesEnd("88"), "17", CodesEndWith("88") && WordClass == 2 && InSharedList(number_words_list, Tr(0), NumberWords))) {
    WordClass = 5;
  }
  // 18: "5 luo": "create", not "place".
  if (GATED(slots.Misses(0) || (CodesEnd("05") && slots.WordIs("place")), "18",
            CodesEndWith("05") && Tr(0) == "place" && Sr(0) == "luo")) {
    if (Holds(tagR(-2) == "Nu")) {
      Tr(0) = "create";
      WordClass = 3;
    }
  }
  // 19: "talo vastaa": "answers".
  if (GATED(CodesEnd("01"), "19", CodesEndWith("01"))) {
    GATE(slots.SourceMisses(0) || (NumIs(PluralSubject, 0) && TextIs(PreviousPendingWord, "")))
    if (Holds(Sr(0) == "vastaa" && PluralSubject == 0 && PreviousPendingWord == "")) {
      Tr(0) = "answers";
      WordClass = 3;
      PluralFlag = 1;
      return AppendAndLeave("03");
    }
  }
  // 20: a genitive adjective after a noun.
  if (GATED(ClassIs(5) && CodesEnd("01"), "20", CodesEndWith("01") && WordClass == 5 && G(0) > 0)) {
    return CapitaliseAndFinish("05");
  }
  // 21: "tehdyt": "carried out".
  if (GATED(slots.WordIs("made"), "21", Tr(0) == "made" && Sr(0) == "tehdyt")) {
    Tr(0) = "carried out";
    WordClass = 3;
    Tense = 2;
    SetTagR(0, "pp");
    PluralFlag = 0;
    return AppendAndLeave("03");
  }
  // 22: "extremely" or "completely" before a word with a preposition is
  // marked. The rule list spells the first "extemely", which no word is.
  if (GATED(!PendingIs(""), "22", TI > 2 && PendingWord != "")) {
    if (Holds(LCaseIn(Tr(-2), " extremely completely "))) {
      G(-2) = 1;
      SetTagR(-2, "g1");
    }
  }
  // 23: "talo lisää": "increases", not "more".
  if (GATED(slots.WordIs("more") && (slots.Misses(0) || ClassIs(5)), "23", TI > 2 && WordClass == 5 && Tr(0) == "more")) {
    GATE(slots.SourceMisses(-2) || slots.SourceMisses(0) || NumBelow(PreviousWordClass, 3))
    if (Holds(PreviousWordClass < 3 && LCaseIs(Sr(-2), PreviousLookedUpForm) && Sr(0) == "lis\xE4\xE4")) {
      Tr(0) = "increases";
      WordClass = 3;
      return AppendAndLeave("03");
    }
  }
  // 24: "sitä tehdä": "do it", the slot in hand.
  if (GATED(ClassIs(3), "24", TI > 2 && WordClass == 3)) {
    if (Holds(Tr(-2) == "it" && Sr(-2) == "sit\xE4")) {
      Tr(-2) = Tr(0) + " it";
      TI = TI - 2;
      ClassHistory = Left(ClassHistory, Len(ClassHistory) - 2);
    }
  }
  // 25: "olevat" before a plural noun: no word.
  if (GATED(ClassBelow(3) && PendingIs(""), "25",
            TI > 2 && WordClass < 3 && PluralFlag > 0 && G(0) == 0 && PendingWord == "")) {
    if (Holds(Tr(-2) == "be" && Sr(-2) == "olevat")) {
      Tr(-2) = "";
      SetCodeR(-2, "88");
    }
  }
  // 26: "viiden talon": "five houses'" in one slot.
  if (GATED(CodesEnd("05"), "26", G(0) > 0 && CodesEndWith("05"))) {
    if (Holds(InSharedList(number_words_list, Tr(-2), NumberWords))) {
      JoinBack();
      G(0) = 1;
      SetTagR(0, "g1");
      return kLeave;
    }
  }
  // 27: "on" left untranslated: "is".
  if (GATED(slots.WordIs("on"), "27", Tr(0) == "on" && Sr(0) == "on")) {
    Tr(0) = "is";
    WordClass = 95;
    return AppendAndLeave("95");
  }
  // 28: a word doubled into the separator slot: the index steps back.
  if (RULE("28", TI > 1)) {
    if (Holds(!IsOdd(TI) && Tr(0) == Tr(-1))) TI = TI - 1;
  }
  // 29: "his" after a plural subject: "their".
  if (GATED(slots.WordHolds(" his") && CodesEnd("01"), "29",
            CodesEndWith("01") && Contains(Tr(0), " his") && PluralSubject > 0)) {
    SubjectPossessive = "their";
  }
  // 30: "oligarkki Deripaska": the title and the name.
  if (GATED(slots.WordIs("oligarch"), "30", Tr(0) == "oligarch" && Sr(1) == " " && BeginsWithCapital(Sr(2)))) {
    AssembleProperNamePhrase();
  }
  // 31: "were": an auxiliary.
  if (GATED(slots.WordIs("were") && PendingIs(""), "31", Tr(0) == "were" && PendingWord == "")) WordClass = 95;
  // 32: a stray "n": no word.
  if (GATED(slots.WordIs("n"), "32", Tr(0) == "n")) {
    Tr(0) = " ";
    return kLeave;
  }
  // 33 to 35: glosses put right.
  for (GlossFixRow& r : kGlossFixes) {
    if (core::FireGated(r.site, slots.WordIs(r.gloss),
                        [&] { return Tr(0) == r.gloss && (r.source ? LowerIs(Sr(0), r.source) : Tri(true)); })) {
      Tr(0) = r.becomes;
      if (r.word_class >= 0) WordClass = r.word_class;
      if (r.deferred) DeferredWord = r.deferred;
    }
  }
  // 36: an adjective phrase.
  if (GATED(ClassIs(5) && PendingIs(""), "36",
            WordClass == 5 && Contains(Tr(0), " ") && G(0) == 0 && PendingWord == "")) {
    return AppendAndLeave("05");
  }
  // 37: a held "ice": "remain".
  if (GATED(TextIs(DeferredWord, "ice"), "37", DeferredWord == "ice")) DeferredWord = "remain";
  // 38: "ei voi": "cannot"; "ei pitäisi": "should not". The negation is
  // looked for as a whole code (a "97" before an "8..." code is none).
  p = FirstWholeCode("78");
  if (GATED(slots.Misses(0) || (slots.WordHolds(" ") || slots.WordIn({"can", "could", "would", "should", "must", "will", "have"})), "38", p > 0 && InList(Tr(0), " can could would should must will have "))) {
    GATE(slots.Misses(0) || slots.WordIs("can"))
    if (Holds(Tr(0) == "can" && p > 0)) {
      Tr(0) = "cannot";
      T(p) = "";
      SetCode(p, "88");
    }
    GATE(slots.Misses(0) || (slots.WordHolds(" ") || slots.WordIn({"could", "would", "should", "must", "will", "have"})))
    if (Holds(InList(Tr(0), " could would should must will have ") && p > 0)) {
      Tr(0) = Tr(0) + " not";
      T(p) = "";
      SetCode(p, "88");
    }
  }
  // 39: a number: a numeral, in an odd slot.
  if (RULE("39", CharIn(Left(Tr(0), 1), "0123456789") && CharIn(Right(Tr(0), 1), "0123456789"))) {
    if (Holds(!IsOdd(TI))) TI = TI - 1;
    return FinishTagged("05", "Nu");
  }
  // 40: a capitalised noun keeps its capital.
  if (GATED(ClassBelow(3), "40", TI > 2 && WordClass < 3 && BeginsWithCapital(Sr(0)))) CapitaliseSlotAt(TI, 1);
  // 41: "... does not" before a complete word: "... not".
  if (GATED(ClassIs(9), "41", TI > 2 && WordClass == 9)) {
    if (Holds(Right(Tr(-2), 9) == " does not")) Tr(-2) = ReplaceWords(Tr(-2), " does not", " not");
  }
  // 42: "5-year-old" before a noun with a preposition is absorbed.
  if (GATED(ClassBelow(3) && !PendingIs(""), "42", TI > 2 && WordClass < 3 && PendingWord != "")) {
    if (Holds(Right(Tr(-2), 4) == "-old")) SetCodeR(-2, "88");
  }
  // 43: a one-character word: a modifier, in an odd slot.
  if (RULE("43", Len(Tr(0)) < 2)) {
    if (Holds(!IsOdd(TI))) TI = TI - 1;
    return AppendAndLeave("05");
  }
  // 44: the first word in slot 2 goes to slot 1.
  if (GATED(NumIs(SourceIndex, 1) && NumIs(TargetIndex, 2), "44", SI == 1 && TI == 2)) TI = 1;
  // 45: class 7: a plural genitive noun.
  if (GATED(ClassIs(7), "45", WordClass == 7)) {
    WordClass = 1;
    PluralFlag = 1;
    G(0) = 1;
  }
  // 46: "näki talon." : the genitive after a verb takes its article.
  if (GATED(ClassBelow(3) && CodesEnd("03"), "46", CodesEndWith("03") && WordClass < 3 && G(0) > 0 && Sr(1) != " ")) {
    {
      Text word;
      word = Tr(0);
      ChooseArticleForWord(word, article);
      if (Tr(0).ok()) Tr(0) = word;
    }
    Tr(0) = article + " " + Tr(0);
  }
  // 47: a word in a separator slot moves to the word slot after it.
  if (RULE("47", !IsOdd(TI))) {
    TI = TI + 1;
    Tr(0) = Tr(-1);
    Tr(-1) = " ";
  }
  // 48: "Tuliko": "did ... come".
  if (GATED(slots.WordIs("does"), "48", Tr(0) == "does" && Sr(0) == "Tuliko")) {
    Tr(0) = "did";
    DeferredWord = "come";
  }
  // 49: "do" before a singular noun: "does".
  if (GATED(ClassBelow(3) && NumIs(PluralFlag, 0), "49", TI > 2 && WordClass < 3 && PluralFlag == 0)) {
    if (Holds(LowerIs(Tr(-2), "do"))) Tr(-2) = "does";
  }
  // 50: "erittäin olla onnellinen": "to be extremely happy", one slot.
  if (GATED(slots.Misses(0) || (CodesEnd("05") && slots.WordBegins("to be ")), "50",
            CodesEndWith("05") && Left(Tr(0), 6) == "to be ")) {
    if (Holds(Tr(-2) == "extremely")) {
      Tr(0) = RemoveWords(Tr(0), "to be ");
      Tr(-2) = "to be " + Tr(-2) + Tr(-1) + Tr(0);
      TI = TI - 2;
      return MarkAndLeave("88");
    }
  }
  return kGoOn;
}
bool NegatedAuxiliariesSlotRepairs() { return PARLENTO_RUN_BLOCK(NegatedAuxiliariesSlotRepairsBody); }

}  // namespace parlento::stage12
