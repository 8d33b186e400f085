// Thirteenth stage, twelfth block: single words rewritten ("tapaa":
// "method"), adverbs of degree merged into their adjective ("hyvin iso"
// with a preposition: "very big"), "saattaa": "could", "joka": "every",
// words finished at once ("would", a plural genitive, "... by"), "ensi"
// taking the genitive, perfect auxiliaries ("is" before a perfect: "has"),
// a noun moved in front of a prepositional phrase, coordinated genitives,
// and an article for the third word after a plural subject and a verb.
#include "rules_fi_en/stage13/stage13.h"

#define PARLENTO_RULE_GROUP "fi-en.stage13.rewrites"

namespace parlento::stage13 {
namespace {

// 17: perfect auxiliaries: "is" gives "has", then "are" gives "have".
WordPairRow kPerfectAuxiliaries[] = {
    {RULE_ROW("17"), "is", "has"},
    {RULE_ROW("17"), "are", "have"},
};

// The two characters before the last of w ("talossa": "ss").
Text BeforeLast(const Text& w) { return Mid(w, Len(w) - 2, 2); }

// 1 to 11: adjectives, participles, degree adverbs, dictionary forms.
PARLENTO_BLOCK_TWICE
bool RewritesDegreeWordsBody() {
  const SlotBounds slots;
  // 1: "täysin erilainen": the adverb in -sti is absorbed.
  if (GATED(slots.Misses(0) || (slots.WordIs("different") && CodesEnd("05")), "1", CodesEndWith("05") && Tr(0) == "different")) {
    if (Holds(EndsWith(Sr(-2), "sti"))) SetCodeR(-2, "88");
  }
  // 2: "on tuleva": "is coming".
  if (GATED(slots.SourceMisses(0) || (ClassIs(3) && !PendingIs("") && NumIs(PreviousWordClass, 95)), "2",
            SourceEndsIn(3, " ava \xE4v\xE4 ") && PendingWord != "" && PreviousWordClass == 95 && WordClass == 3)) {
    PendingWord = "";
    IngFormFlag = 1;
    MakeIngForm();
    return Finish("05");
  }
  // 3: "tapaa" after an adjective: "method".
  if (GATED(slots.Misses(0) || (slots.WordIs("meet") && CodesEnd("05")), "3",
            CodesEndWith("05") && Tr(0) == "meet" && Sr(0) == "tapaa")) {
    Tr(0) = "method";
    WordClass = 1;
  }
  // 4: "hyvin isoon": "very big" in one slot.
  if (GATED(ClassIs(5) && !PendingIs("") && TI.value() > 2, "4", PendingWord != "" && TI > 2 && WordClass == 5)) {
    if (Holds(InList(Tr(-2), " closely very really too little under over still yet nearly almost "))) {
      JoinBack();
      DropLastCode();
    }
  }
  // 5: "saattaa tulla": "could come".
  if (GATED(slots.SourceMisses(0) || ClassIs(3), "5", Sr(0) == LookedUpForm && TI > 2 && WordClass == 3)) {
    if (Holds(Sr(-2) == "saattaa")) Tr(-2) = "could";
    if (Holds(LowerIn(Tr(-2), " what which "))) PluralFlag = 1;
  }
  // 6: "joka talolle": "every house".
  if (GATED(ClassBelow(3) && PendingIs("to") && TI.value() > 2, "6", PendingWord == "to" && TI > 2 && WordClass < 3)) {
    if (Holds(Tr(-2) == "which" && Sr(-2) == "joka")) {
      Tr(-2) = "every " + Tr(0);
      TI = TI - 2;
      DropLastCode();
    }
  }
  // 7: a pending possessive already written before the word: dropped.
  if (GATED(ClassBelow(3) && !PendingIs("") && TI.value() > 2, "7",
            PendingWord != "" && InList(PendingWord, " my your our their his her its ") && TI > 2 && WordClass < 3)) {
    if (Holds(Left(Tr(-2), Len(PendingWord) + 1) == PendingWord + " ")) PendingWord = "";
  }
  // 8: "kaksi vanhempaa": "parents".
  if (GATED(slots.Misses(0) || (slots.SourceMisses(0) || (slots.WordIs("older") && TI.value() > 2)), "8",
            Tr(0) == "older" && EndsWith(Sr(0), "paa") && TI > 2)) {
    if (Holds(tagR(-2) == "Nu")) {
      Tr(0) = "parents";
      WordClass = 2;
      PluralFlag = 1;
    }
  }
  // 9: "would" with a held-back word: complete.
  if (GATED(slots.WordIs("would") && (slots.Misses(0) || !DeferredWord.str().empty()), "9",
            Tr(0) == "would" && DeferredWord != "")) {
    return Finish("88");
  }
  // 10: a plural genitive after an absorbed word.
  if (GATED(slots.Misses(0) || (ClassBelow(3) && PluralFlag.value() > 0 && CodesEnd("88")), "10",
            CodesEndWith("88") && WordClass < 3 && PluralFlag > 0 && G(0) > 0)) {
    MakeSForm();
    ClassHistory = ClassHistory + "01";
    SetTagR(0, "g1");
    return kLeave;
  }
  // 11: "... by": a participle.
  if (GATED(slots.WordEnds(" by"), "11", EndsWith(Tr(0), " by"))) {
    ClassHistory = ClassHistory + "03";
    SetTagR(0, "pp");
    return kLeave;
  }
  return kGoOn;
}
bool RewritesDegreeWords() { return PARLENTO_RUN_BLOCK(RewritesDegreeWordsBody); }

// 12 to 18: "ensi", perfects, nouns with prepositions, genitives, articles.
PARLENTO_BLOCK_TWICE
bool PerfectsNounsArticlesBody() {
  const SlotBounds slots;
  // 12: "ensi viikon": "next" takes the genitive.
  if (GATED(slots.Misses(0) || (ClassBelow(3) && TI.value() > 2), "12", TI > 2 && WordClass < 3 && G(0) > 0)) {
    if (Holds(Tr(-2) == "next" && Sr(-2) == "ensi")) {
      G(-2) = 1;
      SetTagR(-2, "g1");
    }
  }
  // 13: "do not" before a perfect: "have not".
  if (GATED(ClassIs(3) && NumIs(Tense, 2) && TI.value() > 2, "13", TI > 2 && WordClass == 3 && Tense == 2)) {
    if (Holds(Tr(-2) == "do not")) Tr(-2) = "have not";
  }
  // 14: two nouns with prepositions of different cases: the first absorbed.
  if (GATED(ClassBelow(3) && !PendingIs("") && CodesEnd("0301") && !PreviousPendingWord.str().empty(), "14",
            CodesEndWith("0301") && PendingWord != "" && PreviousPendingWord != "" && WordClass < 3)) {
    if (Holds(BeforeLast(Sr(0)) != BeforeLast(Sr(-2)))) SetCodeR(-2, "88");
  }
  // 15: "talossa mies, ...": "man in the house".
  if (GATED(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && CodesEnd("01")), "15",
            CodesEndWith("01") && PendingWord == "" && WordClass < 3 && G(0) == 0)) {
    if (Holds(tagR(-2) == "pr" && Sr(1) != " ")) {
      ApplySourceCapitalisation();
      Tr(-2) = Tr(0) + JoiningBlank(Tr(-1)) + Tr(-2);
      TI = TI - 2;
      SetCodeR(0, "88");
      SetTagR(0, "  ");
      return kLeave;
    }
  }
  // 16: "Matin ja Liisan": the coordinated genitives in one slot.
  if (GATED(slots.Misses(0) || (ClassBelow(3) && CodesEnd("0188")), "16",
            CodesEndWith("0188") && WordClass < 3 && G(0) > 0)) {
    if (Holds(InList(Tr(-2), " and or ") && tagR(-4) == "g1")) {
      ApplySourceCapitalisation();
      Tr(-4) = Tr(-4) + " " + Tr(-2) + Tr(-1) + Tr(0);
      TI = TI - 4;
      ClassHistory = Left(ClassHistory, Len(ClassHistory) - 4);
    }
  }
  // 17: "on tehnyt": "has done".
  GATE(ClassIs(3) && NumIs(Tense, 2) && CodesEnd("95")) {
    GATE(ClassIs(3) && NumIs(Tense, 2) && CodesEnd("95"))
    if (Holds(CodesEndWith("95") && WordClass == 3 && Tense == 2)) {
      for (WordPairRow& r : kPerfectAuxiliaries) {
        if (core::Fire(r.site, Tr(-2) == r.word)) Tr(-2) = r.becomes;
      }
    }
  }
  // 18: "Pojat söivät omenan": the third word takes its article, a comma after.
  if (GATED(slots.Misses(0) || (PendingIs("") && NumIs(TI, 5) && ClassBelow(3) && NumIs(PreviousWordClass, 3) &&
                          PluralSubject.value() > 0 && NumIs(PluralFlag, 0)),
            "18",
            PendingWord == "" && G(0) == 0 && !InSharedList(title_list, Tr(0), TitleList) && TI == 5 && WordClass < 3 &&
                PreviousWordClass == 3 && PluralSubject > 0 && PluralFlag == 0)) {
    Text word;
    Text a;
    word = Tr(0);
    ChooseArticleForWord(word, a);
    Tr(0) = a + " " + Tr(0);
    ClassHistory = ClassHistory + "01";
    CommaAfterWord();
    return kLeave;
  }
  return kGoOn;
}
bool PerfectsNounsArticles() { return PARLENTO_RUN_BLOCK(PerfectsNounsArticlesBody); }

}  // namespace

bool WordRewrites() {
  if (RewritesDegreeWords()) return kLeave;
  return PerfectsNounsArticles();
}

}  // namespace parlento::stage13
