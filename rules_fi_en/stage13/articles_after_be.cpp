// Thirteenth stage, eighth block: an article before an adjective after a
// form of be or have ("oli hyvä": "was a good"), a pending preposition that
// repeats the word before, "did", "do" and "does" standing for a held-back
// verb, two "to be" phrases or a genitive and a "to be" phrase in one
// slot, numerals tagged, two nouns with one preposition joined, and agent
// phrases with "by" moved in front of their noun.
#include "rules_fi_en/stage13/stage13.h"

#define PARLENTO_RULE_GROUP "fi-en.stage13.articles"

namespace parlento::stage13 {
namespace {

constexpr const char* kBeHave = " am are is was were be been has have had being ";

// 1 to 13: articles, pending and held-back words, "to be" merges.
PARLENTO_BLOCK_TWICE
bool ArticlesHeldBackBody() {
  const SlotBounds slots;
  // 1: "oli hyvä ...": "was a good ...".
  if (GATED(slots.SourceMisses(1) || (ClassIs(5) && PendingIs("") && TI.value() > 2), "1",
            !InSharedList(number_words_list, Tr(0), NumberWords) && WordClass == 5 && TI > 2 && PendingWord == "" && BeginsWithSmall(Sr(0)) &&
                Sr(1) == " " && SI + 2 < SourceTokenCount && !EndsWith(Sr(0), "sti"))) {
    Text word;
    Text article;
    word = Tr(0);
    ChooseArticleForWord(word, article);
    if (Holds(InList(Tr(-2), " am is was be been has had being "))) Tr(0) = article + " " + Tr(0);
    if (Holds(Contains(Tr(-2), " ") && InList(AfterFirstBlank(Tr(-2)), kBeHave))) Tr(0) = article + " " + Tr(0);
  }
  // 2: a pending preposition that the word before already is: dropped.
  if (GATED(!PendingIs("") && TI.value() > 2, "2", TI > 2 && PendingWord != "")) {
    if (Holds(LCaseIs(Tr(-2), PendingWord))) PendingWord = "";
  }
  // 3: "did" for a held-back "be ...": "was".
  if (GATED(slots.WordIs("did") && (slots.Misses(0) || DeferredWord.str().starts_with("be ")), "3",
            InList(Tr(0), " did ") && BeginsWith(DeferredWord, "be "))) {
    Tr(0) = "was";
    DeferredWord = Replace(DeferredWord, "be ", "");
    return Finish("88");
  }
  // 4: "saapuvasta": "from the arriving" in front of the noun.
  if (GATED(slots.WordIs("to the arriving") && (slots.Misses(0) || TI.value() > 2), "4", Tr(0) == "to the arriving" && TI > 2)) {
    GATE(TextIs(PreviousPendingWord, "from"))
    if (Holds(PreviousPendingWord == "from")) {
      Tr(-2) = Tr(0) + JoiningBlank(Tr(-1)) + Tr(-2);
      TI = TI - 2;
      return kLeave;
    }
  }
  // 5: an adjective with the noun's preposition: the noun is a modifier.
  if (GATED(ClassIs(5) && !PendingIs("") && CodesEnd("01"), "5",
            CodesEndWith("01") && WordClass == 5 && PendingWord != "" && PreviousPendingWord == PendingWord)) {
    SetCodeR(-2, "05");
  }
  // 6: "ei pidä": "should not".
  if (GATED(slots.Misses(0) || (slots.WordIs("hold") && CodesEnd("7801")), "6",
            CodesEndWith("7801") && Tr(0) == "hold" && Sr(0) == "pid\xE4")) {
    Tr(0) = "should not";
    Tr(-4) = "";
    SetCodeR(-4, "88");
    WordClass = 9;
  }
  // 7: a phrase word ending in "by": a participle.
  if (GATED(slots.WordEnds(" by") && (slots.Misses(0) || ClassIs(8)), "7", EndsWith(Tr(0), " by") && WordClass == 8)) {
    SetTagR(0, "pp");
    return Finish("03");
  }
  // 8: two "to be" phrases in one slot.
  if (GATED(slots.WordBegins("to be ") && (slots.Misses(0) || TI.value() > 2), "8", BeginsWith(Tr(0), "to be ") && TI > 2)) {
    if (Holds(BeginsWith(Tr(-2), "to be "))) {
      Tr(0) = Replace(Tr(0), "to be ", "");
      JoinBack();
      return kLeave;
    }
  }
  // 9: "nuori" before a verb: a noun ("the young").
  if (GATED(ClassIs(3) && CodesEnd("05"), "9", CodesEndWith("05") && WordClass == 3)) {
    if (Holds(LowerIs(Tr(-2), "young"))) SetCodeR(-2, "01");
  }
  // 10: "Matin olevan ...": "to be Matti's ...".
  if (GATED(slots.WordBegins("to be ") && (slots.Misses(0) || TI.value() > 2), "10", BeginsWith(Tr(0), "to be ") && TI > 2)) {
    if (Holds(G(-2) > 0)) {
      G(-2) = 0;
      SetTagR(-2, "  ");
      Tr(0) = Replace(Tr(0), "to be ", "");
      Tr(-2) = "to be " + Tr(-2) + "'s" + JoiningBlank(Tr(-1)) + Tr(0);
      TI = TI - 2;
      return kLeave;
    }
  }
  // 11: "do" for a held-back "be ...": "is".
  if (GATED(slots.WordIn({"do", "does"}) && (slots.Misses(0) || DeferredWord.str().starts_with("be ")), "11",
            InList(Tr(0), " do does ") && BeginsWith(DeferredWord, "be "))) {
    Tr(0) = "is";
    DeferredWord = Replace(DeferredWord, "be ", "");
    return Finish("88");
  }
  // 12: "do", "does", "did" with a held-back word: complete.
  if (GATED(slots.WordIn({"do", "does", "did"}) && (slots.Misses(0) || !DeferredWord.str().empty()), "12",
            InList(Tr(0), " do does did ") && DeferredWord != "")) {
    return Finish("88");
  }
  // 13: the held-back word behind a noun, before a word of another class.
  if (GATED(ClassAbove(2) && CodesEnd("01") && !DeferredWord.str().empty(), "13",
            CodesEndWith("01") && WordClass > 2 && DeferredWord != "")) {
    Tr(-2) = Tr(-2) + " " + DeferredWord;
    DeferredWord = "";
  }
  return kGoOn;
}
bool ArticlesHeldBack() { return PARLENTO_RUN_BLOCK(ArticlesHeldBackBody); }

// 14 to 23: adjectives, participles, numerals, prepositions, agents.
PARLENTO_BLOCK_TWICE
bool NumeralsAgentsBody() {
  const SlotBounds slots;
  // 14: "monta taloa": plural.
  if (GATED(ClassIs(1) && CodesEnd("05"), "14", CodesEndWith("05") && WordClass == 1)) {
    if (Holds(Tr(-2) == "many")) PluralFlag = 1;
  }
  // 15: a participle with a word pending: an attribute.
  if (GATED(ClassIs(3) && NumIs(Tense, 3) && !PendingIs(""), "15", PendingWord != "" && WordClass == 3 && Tense == 3)) {
    MakePastForm();
    Tense = 0;
    WordClass = 5;
  }
  // 16: a number word before a noun with a preposition: tagged.
  if (GATED(ClassBelow(3) && !PendingIs("") && CodesEnd("05"), "16",
            CodesEndWith("05") && WordClass < 3 && PendingWord != "")) {
    if (Holds(InSharedList(number_words_list, Tr(-2), NumberWords) && Sr(-2) == PreviousLookedUpForm)) SetTagR(-2, "Nu");
  }
  // 17: a number word of class 5: tagged.
  if (GATED(ClassIs(5) && PendingIs(""), "17", InSharedList(number_words_list, Tr(0), NumberWords) && PendingWord == "" && WordClass == 5)) {
    SetTagR(0, "Nu");
  }
  // 18: an untranslated word with "to" keeps no allative ending.
  if (GATED(slots.WordEnds("lle") && (slots.Misses(0) || (ClassBelow(3) && PendingIs("to"))), "18",
            PendingWord == "to" && EndsWith(Tr(0), "lle") && WordClass < 3)) {
    Tr(0) = Left(Tr(0), Len(Tr(0)) - 3);
  }
  // 19: "oleviin": the preposition of the word before is given up.
  if (GATED(PendingIs("to") && TI.value() > 2, "19", PendingWord == "to" && TI > 2)) {
    if (Holds(Sr(-2) == "oleviin")) PreviousPendingWord = "";
  }
  // 20: "talossa ja pihassa": two nouns with one preposition.
  if (GATED(ClassBelow(3) && !PendingIs("") && CodesEnd("01"), "20",
            CodesEndWith("01") && WordClass < 3 && PendingWord != "" && PreviousPendingWord == PendingWord)) {
    ApplySourceCapitalisation();
    JoinBack();
    return kLeave;
  }
  // 21: "... by" after a noun and before a comma: in front of the noun.
  if (GATED(slots.Misses(0) || (slots.SourceMisses(1) || (CodesEnd("01") && slots.WordEnds(" by"))), "21",
            CodesEndWith("01") && EndsWith(Tr(0), " by") && Sr(1) != " ")) {
    GATE(NumAbove(Tense, 0))
    if (Holds(Tense > 0)) MakePastForm();
    Tr(-2) = Tr(0) + Tr(-1) + Tr(-2);
    TI = TI - 2;
    return kLeave;
  }
  // 22: "viiden miehen": a number word and a genitive noun.
  if (GATED(slots.Misses(0) || (ClassBelow(3) && NumIs(PluralFlag, 0) && CodesEnd("05")), "22",
            CodesEndWith("05") && WordClass < 3 && G(0) > 0 && PluralFlag == 0)) {
    if (Holds(InSharedList(number_words_list, Tr(-2), NumberWords) && Sr(-2) == PreviousLookedUpForm)) {
      MidSet(TargetTags, TI - 2, 4, "Nug1");
      return Finish("01");
    }
  }
  // 23: a perfect ending in "by": "made by".
  if (GATED(slots.WordEnds(" by") && (slots.Misses(0) || (ClassIs(3) && NumIs(Tense, 2))), "23",
            EndsWith(Tr(0), " by") && WordClass == 3 && Tense == 2)) {
    MakePastForm();
    SetTagR(0, "pp");
    return Finish("03");
  }
  return kGoOn;
}
bool NumeralsAgents() { return PARLENTO_RUN_BLOCK(NumeralsAgentsBody); }

}  // namespace

bool ArticlesAfterBe() {
  if (ArticlesHeldBack()) return kLeave;
  return NumeralsAgents();
}

}  // namespace parlento::stage13
