// Third stage, third block: the simple past and infinitives with "to",
// capitalised names and titles taken in as one name, glosses chosen by the
// words around, the current word merged into the slot before it ("over
// sata": "over hundred"), "i am" split into pronoun and verb, and earlier
// codes marked absorbed where the current word takes them over.
#include "rules_fi_en/stage03/stage03.h"
#include "rules_fi_en/held_negation.h"
#include "rules_fi_en/list_parts.h"
#include "rules_fi_en/owned_noun.h"

#include "core/word_marks.h"
#include "engine/procedures.h"

#define PARLENTO_RULE_GROUP "fi-en.stage03.infinitives"

namespace parlento::stage03 {
namespace {

// 6: a verb's gloss after a genitive, read as a noun.
// The source word is the word as typed.
GlossRow kNounGlosses[] = {
    {RULE_ROW("6"), "carry", "kantaa", "view"},
    {RULE_ROW("6"), "function", "toimia", "action"},
};

// 35: a lower-case genitive or prepositional noun before a capitalised name.
enum class Before35 { kGenitive, kPending, kNoGenitive };
struct AbsorbedBeforeNameRow {
  core::RuleSite site;
  Before35 condition;
  const char* tag;
};
AbsorbedBeforeNameRow kAbsorbedBeforeName[] = {
    {RULE_ROW("35"), Before35::kGenitive, "g1"},
    {RULE_ROW("35"), Before35::kPending, "pr"},
    {RULE_ROW("35"), Before35::kNoGenitive, "g1"},
};

// "a preposition opens x": the first word of x, with its blank, stands in
// the prepositions after a blank.
Tri PrepositionOpens(const Text& x, const Num& blank) { return Contains(PrepositionList, " " + Left(x, blank)); }

PARLENTO_BLOCK_TWICE
bool RulesOneToSixteenBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Num saved;
  Num position;

  // 1: "mitä enemmän": "the more".
  if (Holds(EndsWith(CasedSourceWord, "mmin") && S(SourceTokenCount) != "?" && TI > 2)) {
    // At the first word there is no "mitä" or "sitä" before it: nothing changes.
    const Text& before = Sr(-2).get();
    if (!before.bad()) {
      if (RULE("1", LCaseIs(before, "mitä"_cp))) Tr(-2) = "the";
      if (RULE("1", LCaseIs(before, "sitä"_cp))) Tr(-2) = "the";
    }
  }
  // 2: "on rakentamassa taloa": the noun before the progressive phrase.
  GATE(slots.Misses(0) || slots.SourceMisses(1) || (ClassBelow(3) && NumIs(PreviousWordClass, 3) && PendingIs("")))
  if (Below(WordClass, 3) &&
      Holds(TI > 3 && WordClass < 3 && Sr(1) != "" && PreviousWordClass == 3 && G(0) == 0 && PendingWord == "") &&
      RULE("2", BeginsWith(Tr(-2), "is ") && EndsWith(Tr(-2), "ing") && Trim(Tr(-3)) != "")) {
    ApplySourceCapitalisation();
    Tr(-2) = Tr(0) + JoiningBlank(Tr(-1)) + Tr(-2);
    TI = TI - 2;
    return kLeave;
  }
  // 3: "luki": "read", the simple past, finished.
  if (Is(WordClass, 3) && GATED(ClassIs(3) && NumIs(Tense, 1) && PendingIs(""), "3", WordClass == 3 && HistoryLacksNegation() && Tense == 1 && PendingWord == "")) {
    MakePastForm();
    AppendCode("03");
    SetTagR(0, "pt");
    return kLeave;
  }
  // 4: "Nokia Oyj": a name copied through takes the capitalised words after it.
  if (GATED(!core::CurrentTarget() || TextMayBeginWithCapital(CasedSourceWord), "4",
            TI > 0 && BeginsWithCapital(CasedSourceWord) && LCase(CasedSourceWord) == LCase(Tr(0)))) {
    if (Holds(BeginsWithCapital(Sr(2)))) AssembleProperNamePhrase();
    GATE(NumIs(SavedWordClass, 4))
    if (Holds(SavedWordClass == 4)) {
      WordClass = 1;
      G(0) = 1;
    }
  }
  // 5: "presidentti Tarja Halonen": the title and the name in one slot.
  if (Below(WordClass, 3) && GATED(slots.Misses(0) || slots.SourceMisses(2) || ClassBelow(3), "5", WordClass < 3 && InSharedList(title_list, Tr(0), TitleList) && BeginsWithCapital(Sr(2)))) {
    saved = SI;
    AssembleProperNamePhrase();
    GATE(NumIs(SavedWordClass, 4))
    if (Holds(SavedWordClass == 4)) {
      WordClass = 1;
      G(0) = 1;
    }
    GATE(PendingIs(""))
    if (Holds(SI > saved && PendingWord == "")) {
      AppendCode("01");
      if (Holds(G(0) > 0)) SetTagR(0, "g1");
      return kLeave;
    }
  }
  // 6: "hallituksen kantaa": "the government's view".
  if (Is(WordClass, 3) && CodesEndWith("01").is_true()) {
    for (auto& row : kNounGlosses) {
      if (Holds(WordClass == 3 && Tr(0) == row.gloss && CasedSourceWord == row.source) &&
          core::Fire(row.site, tagR(-2) == "g1")) {
        Tr(0) = row.becomes;
        WordClass = 1;
        PluralFlag = 1;
      }
    }
  }
  // 7: "ei ole tarkoitus tehdä": "is not to do".
  GATE(ClassIs(3) && NumIs(Tense, 0) && CodesEnd("95"))
  if (Is(WordClass, 3) && Holds(CodesEndWith("95") && WordClass == 3 && Tense == 0) &&
      RULE("7", Tr(-2) == "is not")) {
    Tr(0) = "to " + Tr(0);
    return AppendAndLeave("03");
  }
  if (Is(WordClass, 5)) {
    // 8: "suuren kauniin": two genitive modifiers in one slot.
    GATE(slots.Misses(0) || (ClassIs(5) && CodesEnd("05")))
    if (Holds(CodesEndWith("05") && WordClass == 5 && G(0) > 0) && RULE("8", tagR(-2) == "g1")) {
      MergeIntoPrevious();
      return kLeave;
    }
    // 9: "suuren": a genitive modifier, finished.
    if (GATED(slots.Misses(0) || ClassIs(5), "9", WordClass == 5 && G(0) > 0)) return FinishTagged("05", "g1");
  }
  // 10: "ei voi tehdä" glossed "cannot": the verb as it is.
  GATE(ClassIs(3) && NumIs(Tense, 0) && PendingIs("") && TextIs(DeferredWord, ""))
  if (Is(WordClass, 3) &&
      Holds(TI > 2 && WordClass == 3 && Tense == 0 && PendingWord == "" && DeferredWord == "") &&
      RULE("10", EndsWith(Tr(-2), "cannot"))) {
    return AppendAndLeave("03");
  }
  // 11: "osoittaa mieltään": "demonstrate", the second word dropped.
  if (GATED(slots.SourceMisses(4) || slots.WordIs("indicate"), "11", Tr(0) == "indicate" && Sr(4) == "mieltä"_cp)) {
    Tr(0) = "demonstrate";
    Sr(4) = "";
  }
  // 12: "yli kymmenessä": "over" and the word in one slot.
  GATE(!PendingIs(""))
  if (Holds(TI > 4 && PendingWord != "" && InSharedList(preposition_list, PendingWord, PrepositionList)) &&
      RULE("12", InList(Tr(-2), " over under almost "))) {
    MergeIntoPrevious();
    DropCodes();
  }
  // 13: two "to be " phrases in one slot.
  GATE(slots.Misses(0) || slots.WordBegins("to be "))
  if (Holds(TI > 2 && BeginsWith(Tr(0), "to be ")) && RULE("13", BeginsWith(Tr(-2), "to be "))) {
    StripArticleAndToBe();
    MergeIntoPrevious();
    return kLeave;
  }
  // 14: "Helsinki -Tampereen": a genitive noun after a hyphen joins the word before.
  GATE(slots.Misses(0) || (ClassBelow(3) && CodesEnd("01")))
  if (Below(WordClass, 3) && Holds(CodesEndWith("01") && WordClass < 3 && G(0) > 0) &&
      RULE("14", Sr(-1) == " -")) {
    ApplySourceCapitalisation();
    MergeIntoPrevious();
    SetTagR(0, "g1");
    return kLeave;
  }
  // 15: a prepositional phrase after a hyphen: "in the" and both words.
  position = slots.WordBlank();
  GATE(ClassIs(9) && CodesEnd("01"))
  if (Is(WordClass, 9) && Holds(CodesEndWith("01") && WordClass == 9 && position > 0) &&
      RULE("15", PrepositionOpens(Tr(0), position) && Tr(-1) == " -")) {
    FinishPrepositionalNoun(WordDoneFlag);
    GATE(NumAbove(WordDoneFlag, 0))
    if (Holds(WordDoneFlag > 0)) return kLeave;
    Tr(-2) = PendingWord + " the " + Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0);
    TI = TI - 2;
    return kLeave;
  }
  // 16: "viisi miljoonaa": "five million" in one slot.
  if (Holds(CodesEndWith("05") && PendingWord == "" && G(0) == 0) && GATED(slots.WordIs("million"), "16", Tr(0) == "million")) {
    Tr(-2) = Tr(-2) + " million";
    TI = TI - 2;
    return kLeave;
  }
  return kGoOn;
}
bool RulesOneToSixteen() { return PARLENTO_RUN_BLOCK(RulesOneToSixteenBody); }

PARLENTO_BLOCK_TWICE
bool RulesSeventeenToThirtyBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Num position;
  Text remainder;

  // 17: a noun after a modifier and a comma: the modifier is absorbed.
  GATE(ClassBelow(3) && CodesEnd("05"))
  if (Below(WordClass, 3) && Holds(CodesEndWith("05") && WordClass < 3) && RULE("17", Tr(-1) == ", ")) {
    SetCodeR(-2, "88");
  }
  // 18: "Matin kirjoittaman": a participle in the genitive is a modifier.
  if (Is(WordClass, 3) && GATED(slots.Misses(0) || (ClassIs(3) && NumIs(Tense, 3)), "18", WordClass == 3 && Tense == 3 && G(0) > 0)) {
    MakePastForm();
    WordClass = 5;
    Tense = 0;
  }
  // 19: "yli 20": "over", a modifier.
  if (GATED(slots.SourceMisses(2) || slots.WordIs("over"), "19", Tr(0) == "over" && Val(Left(Sr(2), 1)) > 0)) return AppendAndLeave("05");
  // 20: after a comma the negation before it is absorbed.
  // (Searched only where the comma is there or cannot be read.)
  if (enfi::SourceSlotIs(-1, ", ")) position = WholeNegationPosition();
  if (GATED(slots.SourceMisses(-1) || NumAbove(position, 2), "20", position > 2 && Sr(-1) == ", ")) SetCode(position, "88");
  // 21: "i am" in one slot: "i", then "am" as the current word two slots on.
  position = slots.WordBlank();
  if (GATED(slots.WordHolds("*") || slots.WordIn({"i am", "you are", "we are", "they are"}), "21",
            InStarList(Tr(0), "*i am*you are*we are*they are*"))) {
    remainder = Right(Tr(0), Len(Tr(0)) - position);
    Tr(0) = Left(Tr(0), position - 1);
    AppendCode("29");
    TI = TI + 1;
    Tr(0) = " ";
    TI = TI + 1;
    Tr(0) = remainder;
    WordClass = 95;
  }
  // 22: fixed prepositional phrases.
  if (GATED(slots.WordIs("to the fight against"), "22", Tr(0) == "to the fight against")) WordClass = 81;
  if (GATED(slots.WordIs("in connection with"), "22", Tr(0) == "in connection with")) WordClass = 81;
  // 23: "haluaa tehdä": "wants to do"; not after a comma ("Jos sataa, en
  //     tule.": the verb opens its own clause), nor after the negation verb
  //     and "voi", which is "cannot" ("Emme voi tulla." gave "We cannot to
  //     come.").
  if (Is(WordClass, 3) && !CommaBefore() && !EndsWith(PreviousLookedUpForm, " voi").is_true() &&
      GATED(ClassIs(3) && NumIs(Tense, 0) && NumIs(IngFormFlag, 0) && PendingIs("") && CodesEnd("03"), "23", CodesEndWith("03") && WordClass == 3 && Tense == 0 && IngFormFlag == 0 && PendingWord == "")) {
    Tr(0) = "to " + Tr(0);
    return AppendAndLeave("03");
  }
  // 24: "Suomen lippu": "Finland flag", one word.
  if (GATED(slots.SourceMisses(0) || slots.SourceMisses(2) || ClassBelow(3), "24", WordClass < 3 && BeginsWithCapital(Sr(0)) && Sr(2) == "lippu")) {
    Tr(0) = Tr(0) + " flag";
    SI = SI + 2;
  }
  // 25: single words that settle their class.
  if (GATED(slots.Misses(0) || (slots.WordIs("support") && SourceIs("tue")), "25", Tr(0) == "support" && CasedSourceWord == "tue")) WordClass = 3;
  if (GATED(slots.Misses(0) || (ClassIs(81) && slots.WordIs("was supposed")), "25", WordClass == 81 && Tr(0) == "was supposed")) WordClass = 8;
  if (GATED(slots.Misses(0) || (ClassBelow(3) && PendingIs("") && slots.WordIs("hundred")), "25", Tr(0) == "hundred" && WordClass < 3 && PendingWord == "" && G(0) == 0)) WordClass = 5;
  if (GATED(slots.Misses(0) || (slots.WordHolds(" ") || slots.WordIn({"boy"})), "25", InList(Tr(0), " boy "))) SubjectPossessive = "his";
  if (GATED(slots.Misses(0) || (slots.WordHolds(" ") || slots.WordIn({"could", "would", "should"})), "25", InList(Tr(0), " could would should "))) WordClass = 95;
  // 26: "johon": "to which", complete.
  if (GATED(slots.Misses(0) || (slots.WordIs("to which") && SourceIs("johon")), "26", Tr(0) == "to which" && CasedSourceWord == "johon")) return AppendAndLeave("88");
  // 27: "past" after an absorbed word: "is past".
  if (GATED(slots.Misses(0) || (CodesEnd("88") && slots.WordIs("past")), "27", CodesEndWith("88") && Tr(0) == "past")) {
    Tr(0) = "is past";
    return AppendAndLeave("88");
  }
  // 28: a "to be " phrase after a word.
  if (GATED(slots.Misses(0) || slots.WordBegins("to be "), "28", TI > 2 && BeginsWith(Tr(0), "to be "))) {
    if (Holds(tagR(-2) != "g1" && !BeginsWith(Tr(-2), "to be "))) return AppendAndLeave("01");
    if (Holds(tagR(-2) == "g1")) {
      StripArticleAndToBe();
      Tr(-2) = "to be " + Tr(-2) + Tr(-1) + Tr(0);
      TI = TI - 2;
      SetTagR(0, "  ");
      SetCodeR(0, "88");
      return kLeave;
    }
  }
  // 29: "five": a numeral.
  if (GATED(PartsMayHoldWord(number_words_gate, NumberWords), "29", InList(Tr(0), NumberWords))) WordClass = 5;
  // 30: a word after a closing bracket: the word before the bracket is absorbed.
  if (Holds(TI > 2) && GATED(SlotHolds(-1, ")"), "30", Trim(Tr(-1)) == ")")) SetCodeR(-2, "88");
  return kGoOn;
}
bool RulesSeventeenToThirty() { return PARLENTO_RUN_BLOCK(RulesSeventeenToThirtyBody); }

PARLENTO_BLOCK_TWICE
bool RulesThirtyOneOnBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Num position;

  // 31: "talot": a nominative plural.
  if (GATED(ClassIs(1), "31", WordClass == 1 && LookedUpForm + "t" == CasedSourceWord)) PluralFlag = 1;
  // 32: "talonsa ikkunassa": the word with a possessive suffix is a genitive.
  GATE(ClassBelow(3) && !PendingIs("") && CodesEnd("01"))
  if (Below(WordClass, 3) && Holds(CodesEndWith("01") && WordClass < 3 && PendingWord != "") &&
      RULE("32", InList(Right(Sr(-2), 3), " nsa nsä "_cp))) {
    SetTagR(-2, "g1");
  }
  // 33: "todennäköisesti tulevat": "will probably come".
  GATE(ClassIs(3) && NumAbove(PluralFlag, 0) && CodesEnd("05"))
  if (Is(WordClass, 3) && Holds(CodesEndWith("05") && WordClass == 3 && PluralFlag > 0) &&
      RULE("33", EndsWith(Sr(-2), "sti") && EndsWith(Tr(-2), "bly") && Tr(-1) == " ")) {
    Tr(-2) = "will " + Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0);
    TI = TI - 2;
    SetCodeR(0, "88");
    return kLeave;
  }
  // 34: a complete word after "'s": the genitive is absorbed.
  GATE(ClassIs(9) && CodesEnd("01"))
  if (Is(WordClass, 9) && Holds(CodesEndWith("01") && WordClass == 9) && RULE("34", Contains(Tr(-2), "'s"))) {
    SetCodeR(-2, "88");
  }
  // 35: "talon Matti": a lower-case genitive before a capitalised name is absorbed.
  if (Below(WordClass, 3) && CodesEndWith("01").is_true()) {
    for (auto& row : kAbsorbedBeforeName) {
      Tri condition = row.condition == Before35::kGenitive  ? G(0) > 0
                      : row.condition == Before35::kPending ? PendingWord != ""
                                                            : G(0) == 0;
      if (Holds(WordClass < 3 && condition && BeginsWithCapital(CasedSourceWord)) &&
          core::Fire(row.site, tagR(-2) == row.tag && BeginsWithSmall(Tr(-2)))) {
        SetCodeR(-2, "88");
      }
    }
  }
  // 36: "to be ..." before a noun with "to": absorbed.
  GATE(ClassBelow(3) && PendingIs("to") && CodesEnd("01"))
  if (Below(WordClass, 3) && Holds(CodesEndWith("01") && WordClass < 3 && PendingWord == "to") &&
      RULE("36", BeginsWith(Tr(-2), "to be "))) {
    SetCodeR(-2, "88");
  }
  // 37: "aika on ohi": "time is past".
  GATE(slots.Misses(0) || (CodesEnd("01") && slots.WordIs("past")))
  //     (Not after a noun with an owner's suffix, its genitive: "Kävelin
  //     taloni ohi." -- "I walked past my house".)
  if (Holds(CodesEndWith("01") && Tr(0) == "past") && RULE("37", tagR(-2) != "g1" && !Tri(fi_en::AfterOwnedNoun()))) {
    Tr(0) = "is past";
    return AppendAndLeave("88");
  }
  // 38: after a comma the copula before it is absorbed.
  position = 0;
  // (Searched only where the comma is there or cannot be read.)
  if (Holds(SI > 1) && enfi::SourceSlotIs(-1, ", ")) position = InText(ClassHistory, "95");
  if (GATED(slots.SourceMisses(-1) || NumAbove(position, 0), "38", position > 0 && Sr(-1) == ", ")) SetCode(position, "88");
  // 39: "eri suuri": "different" and the adjective in one slot.
  GATE(ClassIs(5) && CodesEnd("05"))
  if (Is(WordClass, 5) && Holds(CodesEndWith("05") && WordClass == 5) && RULE("39", Tr(-2) == "different")) {
    JoinBack();
    DropCodes();
  }
  // 40: a prepositional phrase after a verb: a prepositional noun.
  position = slots.WordBlank();
  GATE(ClassIs(9) && PendingIs("") && CodesEnd("03"))
  if (Is(WordClass, 9) && Holds(CodesEndWith("03") && WordClass == 9 && PendingWord == "" && position > 0) &&
      RULE("40", tagR(-2) == "  " && PrepositionOpens(Tr(0), position))) {
    return FinishTagged("01", "pr");
  }
  // 41: "Talossa asukas ...": the noun moved in front of the opening phrase.
  //     A word holding a character held aside (another script, a symbol,
  //     a code) is no such noun: it stays at its place after the phrase
  //     ("Talossa \u65E5 on kissa." gave "\u65E5 in the house is a cat.").
  GATE(slots.Misses(0) || (ClassBelow(3) && TextIs(ClassHistory, "01") && PendingIs("")))
  if (Below(WordClass, 3) && Holds(ClassHistory == "01" && WordClass < 3 && PendingWord == "" && G(0) == 0) &&
      RULE("41", tag(1) == "pr" && !HoldsNonWordMark(Sr(0)))) {
    ApplySourceCapitalisation();
    T(1) = Tr(0) + " " + T(1);
    TI = 1;
    ClassHistory = "88";
    return kLeave;
  }
  // 42: a perfect after an opening prepositional noun: that noun counts as a noun.
  GATE(ClassIs(3) && NumAbove(Tense, 1) && TextIs(ClassHistory, "8895"))
  if (Is(WordClass, 3) && Holds(ClassHistory == "8895" && WordClass == 3 && Tense > 1) &&
      RULE("42", tag(1) == "pr")) {
    SetCode(1, "01");
  }
  // 43: "eri talo": "different" and the noun in one slot.
  GATE(ClassBelow(3) && CodesEnd("05"))
  if (Below(WordClass, 3) && Holds(CodesEndWith("05") && WordClass < 3) && RULE("43", Tr(-2) == "different")) {
    JoinBack();
    DropCodes();
  }
  // 44: a verb after an absorbed word: "to" and the verb; not after a word
  //     that opens a clause ("että en voi tulla": "that I cannot come"),
  //     nor after a comma, where the verb opens a clause of its own ("Jos
  //     sinulla on aikaa, soita minulle." gave "to call me").
  //     A negated verb held as one word is finite too ("Eilen en ollut").
  if (Is(WordClass, 3) && !AfterClauseWord() && !HeldNegatedVerb() && !CommaBefore() && !HeldNegatedVerb() &&
      GATED(ClassIs(3) && NumIs(Tense, 0) && PendingIs("") && CodesEnd("88"), "44", HistoryLacksNegation() && CodesEndWith("88") && WordClass == 3 && PendingWord == "" && Tense == 0)) {
    Tr(0) = "to " + Tr(0);
    return AppendAndLeave("03");
  }
  // 45: "as " after "as ": the second "as" goes.
  GATE(slots.Misses(0) || slots.WordBegins("as "))
  if (Holds(TI > 2 && BeginsWith(Tr(0), "as ")) && RULE("45", BeginsWith(Tr(-2), "as "))) StripArticleAndToBe();
  // 46: "with the house and the garden": "and" and the noun in one slot.
  GATE(ClassBelow(3) && PendingIs("on") && CodesEnd("0188"))
  if (Below(WordClass, 3) && Holds(CodesEndWith("0188") && WordClass < 3 && PendingWord == "on") &&
      RULE("46", Tr(-2) == "and" && LCaseIs(Left(Tr(-4), 5), "with "))) {
    PendingWord = "with";
    Tr(-2) = "and " + Tr(0);
    TI = TI - 2;
    DropCodes();
  }
  // 47: "määrä": "amount of".
  if (GATED(slots.Misses(0) || (CodesEnd("01") && slots.WordIs("amount")), "47", CodesEndWith("01") && Tr(0) == "amount")) {
    Tr(0) = "amount of";
    WordClass = 81;
  }
  // 48: "Helsingistä Tampereelle": the genitive between "to" and "from" is absorbed.
  GATE(ClassBelow(3) && PendingIs("from") && TextIs(PreviousPendingWord, "to") && CodesEnd("01"))
  if (Below(WordClass, 3) &&
      Holds(CodesEndWith("01") && WordClass < 3 && PendingWord == "from" && PreviousPendingWord == "to") &&
      RULE("48", EndsWith(Sr(-2), "n"))) {
    SetCodeR(-2, "88");
  }
  return kGoOn;
}
bool RulesThirtyOneOn() { return PARLENTO_RUN_BLOCK(RulesThirtyOneOnBody); }

}  // namespace

bool InfinitivesNamesMerges() {
  if (RulesOneToSixteen()) return kLeave;
  if (RulesSeventeenToThirty()) return kLeave;
  return RulesThirtyOneOn();
}

}  // namespace parlento::stage03
