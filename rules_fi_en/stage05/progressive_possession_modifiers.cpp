// Fifth stage, fifth block: a present verb typed with a doubled vowel as a
// progressive ("tulee nyt": "is coming now"), a pending preposition before
// an adjective, participle clauses, "and not" and "but not" split, the
// adessive possession ("matkustajalla on": "the passenger has"), and
// genitive words before a genitive noun recoded as modifiers.
#include "english/place_nouns.h"
#include "rules_fi_en/stage05/stage05.h"

#include "engine/procedures.h"

#define PARLENTO_RULE_GROUP "fi-en.stage05.possession"

namespace parlento::stage05 {
namespace {

// 7, 8: "eikä", "mutta ei": the conjunction, then the negation "no" in a
// slot of its own.
struct SplitNegationRow {
  core::RuleSite site;
  const char* gloss;
  const char* conjunction;
};
SplitNegationRow kSplitNegations[] = {
    {RULE_ROW("7"), "and not", "and"},
    {RULE_ROW("8"), "but not", "but"},
};

// 10c to 10g: the verb of possession after the possessor, by the source
// word after it and the possessor's number.
struct PossessionVerbRow {
  core::RuleSite site;
  const char* source;  // S[SI+2]
  int plural;          // -1: any, 0: singular, 1: plural
  const char* verb;
};
PossessionVerbRow kPossessionVerbs[] = {
    {RULE_ROW("10c"), "oli", -1, "had"},
    {RULE_ROW("10d"), "on", 0, "has"},
    {RULE_ROW("10e"), "on", 1, "have"},
    {RULE_ROW("10f"), "ei ole", 0, "does not have"},
    {RULE_ROW("10g"), "ei ole", 1, "do not have"},
};

Tri PluralIs(int plural) { return plural < 0 ? Tri(true) : plural > 0 ? PluralFlag != 0 : PluralFlag == 0; }

PARLENTO_BLOCK_TWICE
bool PendingPrepositionBeforeAdjectiveBody() {
  Num& TI = TargetIndex;
  // 3a: "Matin uudessa": "in the Matti's new".
  if (RULE("3a", BeginsWithCapital(Tr(-2)) && tagR(-2) == "g1")) {
    Tr(-2) = PendingWord + " the " + Tr(-2) + "'s" + JoiningBlank(Tr(-1)) + Tr(0);
    TI = TI - 2;
    SetTagR(0, "pr");
    return kLeave;
  }
  // 3b: the article of a first mention.
  if (GATED(NumAbove(FirstMention, 0), "3b", FirstMention > 0)) ChooseArticleForSlot(TargetIndex, ArticleText);
  // 3c: none before a capital.
  if (RULE("3c", BeginsWithCapital(Tr(0)))) ArticleText = "";
  // 3d: the preposition, the article, the adjective.
  STEP("3d");
  Tr(0) = PendingWord + " " + ArticleText + " " + Tr(0);
  return FinishTagged("05", "pr");
}
bool PendingPrepositionBeforeAdjective() { return PARLENTO_RUN_BLOCK(PendingPrepositionBeforeAdjectiveBody); }

PARLENTO_BLOCK_TWICE
bool AdessivePossessionBody() {
  Num& SI = SourceIndex;
  STEP("10a");
  JoinText = "";
  // 10j: a place or a time owns nothing ("Kadulla on auto." There is a car
  //      in the street).
  if (RULE("10j", Tri(PlaceNotOwner(Tr(0).get())))) return kGoOn;
  // 10b: "matkustajalla tulee olla": "must have".
  if (GATED(SourceMisses(4) || enfi::SourceSlotIs(2, "tulee"), "10b", Sr(2) == "tulee" && Sr(4) == "olla")) {
    JoinText = "must have";
    SI = SI + 2;
  }
  // 10c to 10g: "on", "oli", "ei ole".
  for (PossessionVerbRow& row : kPossessionVerbs) {
    if (core::Fire(row.site, Sr(2) == row.source && PluralIs(row.plural))) JoinText = row.verb;
  }
  // 10h: a plural possessor.
  if (RULE("10h", JoinText != "" && PluralFlag > 0)) MakeSForm();
  // 10i: the possessor and the verb in one slot.
  if (RULE("10i", JoinText != "")) {
    Tr(0) = Tr(0) + " " + JoinText;
    WordClass = 8;
    SI = SI + 2;
    return Finish("88");
  }
  return kGoOn;
}
bool AdessivePossession() { return PARLENTO_RUN_BLOCK(AdessivePossessionBody); }

PARLENTO_BLOCK_TWICE
bool RulesOneToTenBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // 1: a verb before two genitives: absorbed.
  GATE(ClassBelow(3) && (slots.Misses(0) || CodesEnd("0305")))
  if (Below(WordClass, 3) && Holds(CodesEndWith("0305") && WordClass < 3 && G(0) > 0) && RULE("1", G(-2) > 0)) {
    SetCodeR(-4, "88");
  }
  // 2: "tulee": "is coming"; with "nyt", "is now coming".
  if (Is(WordClass, 3) && RULE("2", TI > 1 && HistoryLacksNegation() && !CodesEndWith("0301") && WordClass == 3 &&
                                        Tense == 0 && PendingWord == "" && TypedEndsInDoubleVowel() &&
                                        LookedUpForm != TypedSourceWord)) {
    JoinText = PluralSubjectMark > 0 ? Text("are ") : Text("is ");
    if (Sr(2) == "nyt") {
      JoinText = JoinText + "now ";
      SI = SI + 2;
    }
    IngFormFlag = 1;
    MakeIngForm();
    Tr(0) = JoinText + Tr(0);
    return Finish("03");
  }
  // 3: the pending preposition before an adjective.
  GATE(ClassIs(5) && !PendingIs(""))
  if (Is(WordClass, 5) && Holds(TI > 4 && WordClass == 5 && PendingWord != "" && InSharedList(preposition_list, PendingWord, PrepositionList))) {
    return PendingPrepositionBeforeAdjective();
  }
  // 4: a participle clause after a prepositional noun.
  GATE(ClassBelow(3) && CodesEnd("010305"))
  if (Below(WordClass, 3) && Holds(CodesEndWith("010305") && WordClass < 3) && RULE("4", TagsFrom(-6, "prpp"))) {
    BuildParticipleClause(WordDoneFlag);
    GATE(NumAbove(WordDoneFlag, 0))
    if (Holds(WordDoneFlag > 0)) return kLeave;
  }
  // 5: "to be big" then "to be the house": one phrase.
  GATE(slots.Misses(0) || (CodesEnd("09") && slots.WordBegins("to be ")))
  if (Holds(CodesEndWith("09") && BeginsWith(Tr(0), "to be ")) && RULE("5", BeginsWith(Tr(-2), "to be "))) {
    Tr(0) = Replace(Tr(0), "to be the ", "");
    Tr(0) = Replace(Tr(0), "to be ", "");
    ApplySourceCapitalisation();
    MergeIntoPrevious();
    return kLeave;
  }
  // 6: "has left": a perfect.
  if (GATED(slots.WordIs("has left"), "6", Tr(0) == "has left" && FoundPosition == 0)) return FinishTagged("03", "pp");
  // 7, 8: "and not", "but not".
  for (SplitNegationRow& row : kSplitNegations) {
    if (core::FireGated(row.site, slots.WordIs(row.gloss), [&]() -> Tri { return Tr(0) == row.gloss; })) {
      Tr(0) = row.conjunction;
      TI = TI + 1;
      Tr(0) = " ";
      TI = TI + 1;
      Tr(0) = "no";
      return Finish("8878");
    }
  }
  // 9: "with the car" then "by bus": "with bus".
  GATE(ClassIs(9) && (slots.Misses(0) || (CodesEnd("01") && slots.WordBegins("by "))))
  if (Is(WordClass, 9) && Holds(CodesEndWith("01") && WordClass == 9 && BeginsWith(Tr(0), "by ")) &&
      RULE("9", EqualsIgnoringCase(Left(Tr(-2), 5), "with "))) {
    Tr(0) = Replace(Tr(0), "by ", "with ");
  }
  // 10: "matkustajalla on": "the passenger has".
  if (Below(WordClass, 3) &&
      GATED(slots.SourceMisses(0) || slots.SourceMisses(1) || (ClassBelow(3) && !PendingIs("")), "10", WordClass < 3 && PendingWord != "" && InList(PendingWord, " at in on with ") &&
                     EndsInOneOf(Sr(0), " lla ll\xE4 ", 3) && Sr(1) == " ")) {
    if (AdessivePossession()) return kLeave;
  }
  return kGoOn;
}
bool RulesOneToTen() { return PARLENTO_RUN_BLOCK(RulesOneToTenBody); }

PARLENTO_BLOCK_TWICE
bool RulesElevenToSeventeenBody() {
  const SlotBounds slots;
  // 11: "20-year-old" then "was ...": ready.
  GATE(slots.Misses(0) || slots.WordBegins("was "))
  if (Holds(TargetIndex > 2 && BeginsWith(Tr(0), "was ")) && RULE("11", Contains(Tr(-2), "year-old"))) {
    return Finish("88");
  }
  if (Below(WordClass, 3)) {
    // 12: a genitive title between a verb and a genitive noun: a modifier.
    GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("0301")))
    if (Holds(CodesEndWith("0301") && WordClass < 3 && G(0) > 0) &&
        RULE("12", tagR(-2) == "g1" && InSharedList(title_list, Tr(-2), TitleList))) {
      SetCodeR(-2, "05");
    }
  }
  // 13: "has been seen by": the participle.
  if (Is(WordClass, 3) &&
      GATED(slots.Misses(0) || (ClassIs(3) && NumIs(Tense, 2) && CodesEnd("01") && slots.WordEnds(" by")), "13", CodesEndWith("01") && WordClass == 3 && Tense == 2 && EndsWith(Tr(0), " by"))) {
    MakePastForm();
    return FinishTagged("03", "pp");
  }
  if (Below(WordClass, 3)) {
    // 14: a genitive after an absorbed word and a genitive: a modifier.
    GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("8801")))
    if (Holds(CodesEndWith("8801") && WordClass < 3 && G(0) > 0) && RULE("14", tagR(-2) == "g1")) {
      SetCodeR(-2, "05");
    }
    // 15: "Suomen kaupungin": the capitalised genitive a modifier.
    GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("01")))
    if (Holds(TargetIndex > 3 && CodesEndWith("01") && WordClass < 3 && G(0) > 0) &&
        RULE("15", tagR(-2) == "g1" && BeginsWithCapital(Tr(-2)))) {
      SetCodeR(-2, "05");
    }
  }
  // 16: "would impact on": "would seem".
  if (GATED(slots.WordIs("impact on") && (slots.Misses(0) || PendingIs("would")), "16", Tr(0) == "impact on" && PendingWord == "would")) Tr(0) = "seem";
  // 17: "Matin lähteä": "to leave".
  GATE(ClassIs(3) && NumIs(Tense, 0) && PendingIs("") && CodesEnd("01"))
  if (Is(WordClass, 3) && Holds(CodesEndWith("01") && WordClass == 3 && LookedUpForm == TypedSourceWord &&
                                    Tense == 0 && PendingWord == "") &&
      RULE("17", tagR(-2) == "g1")) {
    Tr(0) = "to " + Tr(0);
    return Finish("03");
  }
  return kGoOn;
}
bool RulesElevenToSeventeen() { return PARLENTO_RUN_BLOCK(RulesElevenToSeventeenBody); }

}  // namespace

bool ProgressivePossessionModifiers() {
  if (RulesOneToTen()) return kLeave;
  return RulesElevenToSeventeen();
}

}  // namespace parlento::stage05
