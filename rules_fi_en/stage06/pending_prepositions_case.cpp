// Sixth stage, fourth block: the preposition a Finnish case ending left
// waiting is placed (through the pending-preposition attachment, or with
// "the" or an article after a negation or an absorbed word); an adessive
// possessor before "on"/"oli" becomes "has"/"had"; passive perfects take
// "was"/"were"; a modifier and its noun in the same case join; quantifiers
// join their noun; genitives after a verb are finished.
#include "rules_fi_en/stage06/stage06.h"

#define PARLENTO_RULE_GROUP "fi-en.stage06.pending_prepositions"

namespace parlento::stage06 {
namespace {

// 12: quantifiers and degree words that join the one-word noun after them
// ("oma" stands twice).
constexpr const char* kQuantifiers = " kaikki kauan liian oma niin n\xE4in ensi eri viime koko melko oma ";

// 3: "Matilla on" / "Matilla oli": "Matti has" / "Matti had", absorbed.
struct PossessionRow {
  const char* verb;     // the Finnish verb after the word
  const char* english;  // what the word takes on
};
constexpr PossessionRow kPossession[] = {{"on", " has"}, {"oli", " had"}};

}  // namespace

PARLENTO_BLOCK_TWICE
bool PendingPrepositionsCaseBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num p;
  Text joiner;
  Text article;

  p = slots.WordBlank();
  GATE(slots.Misses(0) || ClassIs(9))
  if (Is(WordClass, 9) &&
      Holds(WordClass == 9 && p > 0 && !BeginsWith(Tr(0), "to be ") && !BeginsWith(Tr(0), "to have "))) {
    // 1: "ja" + "in the house": the phrase keeps "in" and hands it on.
    if (Given(LastCode() == "88") && RULE("1", Contains(PrepositionList, " " + Left(Tr(0), p)) && LastCode() == "88" &&
                                                   !InList(Tr(-2), " and or "))) {
      AppendCode("01");
      SetTagR(0, "pr");
      PendingWord = Left(Tr(0), p - 1);
      return kLeave;
    }
    // 2: the pending-preposition attachment; a word it did not finish
    // joins the slot before when both carried the same preposition.
    STEP("2");
    AttachPendingPreposition(WordDoneFlag);
    if (GATED(NumIs(WordDoneFlag, 0) && !PendingIs(""), "2", WordDoneFlag == 0 && PendingWord != "" && PendingWord == PreviousPendingWord)) {
      Capitalise();
      JoinBack();
      return kLeave;
    }
    GATE(NumAbove(WordDoneFlag, 0))
    if (Holds(WordDoneFlag > 0)) return kLeave;
  }
  // 3: "Matilla on": "Matti has", "on" not placed.
  if (Below(WordClass, 3) && RULE("3", Sr(1) == " " && WordClass < 3 && PendingWord != "" &&
                                           InList(PendingWord, " at on with in ") && Adessive(TypedSourceWord))) {
    for (const PossessionRow& row : kPossession) {
      if (Holds(Sr(2) == row.verb)) {
        Capitalise();
        Tr(0) = Tr(0) + row.english;
        return AppendAndLeave("88");
      }
    }
  }
  // 4: "talon" + "rakentamisessa": "in building", a ready phrase.
  if (Below(WordClass, 3) && Given(CodesEndWith("01")) &&
      GATED(slots.Misses(0) || slots.Misses(-2) || (slots.WordEnds("ing") && CodesEnd("01") && ClassBelow(3) && !PendingIs("")), "4", CodesEndWith("01") && WordClass < 3 && PendingWord != "" && EndsWith(LookedUpForm, "minen") &&
                    EndsWith(Tr(0), "ing") && tagR(-2) == "g1")) {
    Tr(0) = PendingWord + " " + Tr(0);
    PendingWord = "";
    WordClass = 81;
  }
  // 5: "oli maalattu": "was painted" ("were" after a plural).
  if (Is(WordClass, 3) &&
      GATED(ClassIs(3) && NumIs(Tense, 2), "5", WordClass == 3 && Tense == 2 && InList(PendingWord, " was were ") && HistoryLacksNegation())) {
    PendingWord = Choose(PluralSubject == 0, "was", "were");
    MakePastForm();
    Tr(0) = PendingWord + " " + Tr(0);
    return FinishTagged("03", "pp");
  }
  // 6: "kaupungin" + "keskustassa": "in the city centre".
  if (Given(CodesEndWith("01")) && GATED(SourceMisses(0) || Misses(-2) || PendingIs("in"), "6", CodesEndWith("01") && PendingWord == "in" &&
                                                 EndsInOneOf(Sr(0), " sessa sess\xE4 ", 5) && tagR(-2) == "g1")) {
    Tr(-2) = PendingWord + " the " + Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0);
    TI = TI - 2;
    SetTagR(0, "  ");
    return kLeave;
  }
  // 7: "talossa" + "asuminen": "living in the house".
  if (Given(CodesEndWith("01")) &&
      GATED(slots.SourceMisses(0) || CodesEnd("01"), "7", CodesEndWith("01") && PreviousPendingWord != "" && EndsWith(Sr(0), "minen"))) {
    Tr(-2) = Tr(0) + JoiningBlank(Tr(-1)) + Tr(-2);
    TI = TI - 2;
    SetTagR(0, "  ");
    return kLeave;
  }
  GATE(CodesEnd("05"))
  if (Holds(CodesEndWith("05")) && PendingWord.size() > 0) {
    // 8: "isossa" + "talossa": "big house", the preposition placed later.
    if (Below(WordClass, 3) && GATED(ClassBelow(3) && !PendingIs(""), "8", WordClass < 3 && PendingWord != "" && PendingWord == PreviousPendingWord)) {
      Capitalise();
      MergeIntoPrevious();
      SetCodeR(0, "01");
      return kLeave;
    }
    // 9: two modifiers in different cases: the second takes its preposition.
    if (Is(WordClass, 5) && GATED(ClassIs(5) && !PendingIs("") && TextIsNot(PreviousPendingWord, ""), "9", WordClass == 5 && PendingWord != "" && PreviousPendingWord != "" &&
                                          PendingWord != PreviousPendingWord)) {
      Capitalise();
      Tr(-2) = Tr(-2) + " " + PendingWord + " " + Tr(0);
      TI = TI - 2;
      return kLeave;
    }
  }
  GATE(slots.Misses(0) || CodesEnd("03"))
  if (Holds(CodesEndWith("03") && G(0) > 0)) {
    // 10: a genitive modifier after a verb.
    if (GATED(ClassIs(5), "10", WordClass == 5)) return FinishTagged("05", "g1");
    // 11: a genitive noun after a verb.
    if (GATED(ClassBelow(3), "11", WordClass < 3)) {
      Capitalise();
      return FinishTagged("01", "g1");
    }
  }
  // 12: "koko" + "talo": "whole house" in one slot, the word in hand.
  GATE(slots.Misses(0) || ClassBelow(3))
  if (Below(WordClass, 3) && Holds(WordClass < 3 && SourceIndex > 2 && TI > 2 && !Contains(Tr(0), " ")) &&
      RULE("12", SavedWordClass != 4 && LCaseIn(Sr(-2), kQuantifiers))) {
    // 12a: a month or a name after "the whole" takes "of": "koko
    //      hein\xE4kuun" gives "the whole of July", "koko Suomen" "the whole
    //      of Finland" (was "the whole July").
    if (RULE("12a", Tri((Tr(-2) == "the whole" && BeginsWithCapital(Tr(0))).is_true()))) Tr(-2) = "the whole of";
    JoinBack();
    DropCodes();
    G(0) = G(2);
  }
  // 13: "kaupungissa" + "Helsingissä": the first is absorbed.
  if (Below(WordClass, 3) && Given(CodesEndWith("01")) && Given(SourceIndex > 2) &&
      GATED(slots.SourceMisses(-2) || slots.SourceMisses(0) || (CodesEnd("01") && ClassBelow(3) && !PendingIs("")), "13", CodesEndWith("01") && WordClass < 3 && PendingWord != "" && PendingWord == PreviousPendingWord &&
                     BeginsWithSmall(Sr(-2)) && BeginsWithCapital(Sr(0)))) {
    SetCodeR(-2, "88");
  }
  // 14: "ei" + "talossa": "not" + "in the house".
  if (Below(WordClass, 3) && Given(CodesEndWith("78")) &&
      GATED(CodesEnd("78") && ClassBelow(3) && !PendingIs(""), "14", CodesEndWith("78") && WordClass < 3 && PendingWord != "")) {
    joiner = Choose(BeginsWithSmall(Sr(0)), " the ", " ");
    Capitalise();
    Tr(0) = PendingWord + joiner + Tr(0);
    return FinishTagged("01", "pr");
  }
  // 15: after an absorbed word: "in the house", or the article chosen for
  // a first mention; a name takes none. After the word "test" the
  // separator becomes a comma, unless the sentence has its own mark there.
  if (Below(WordClass, 3) && Given(CodesEndWith("88")) &&
      GATED(CodesEnd("88") && ClassBelow(3) && !PendingIs(""), "15", CodesEndWith("88") && WordClass < 3 && PendingWord != "")) {
    if (Holds(FirstMention == 1)) {
      ChooseArticleForSlot(TI, article);
    } else {
      article = "the";
    }
    if (Holds((Tr(-2) == "test" || EndsWith(Tr(-2), " test")) && Tr(-1) == " ")) Tr(-1) = ", ";
    if (Holds(BeginsWithCapital(Tr(0)))) article = "";
    Capitalise();
    Tr(0) = PendingWord + " " + article + " " + Tr(0);
    return FinishTagged("01", "pr");
  }
  // 16: "to do" + a pending "to": the infinitive is absorbed.
  if (Given(CodesEndWith("03")) && GATED(Misses(-2) || PendingIs("to"), "16", CodesEndWith("03") && PendingWord == "to" && BeginsWith(Tr(-2), "to ")))
    SetCodeR(-2, "88");
  // 17: "eri" + "talo": "different house" in one slot, the word in hand.
  if (Below(WordClass, 3) && Given(CodesEndWith("05")) && Given(SourceIndex > 2) &&
      GATED(slots.SourceMisses(-2) || (CodesEnd("05") && ClassBelow(3)), "17", CodesEndWith("05") && WordClass < 3 && LCaseIn(Sr(-2), " eri viime koko "))) {
    JoinBack();
    DropCodes();
    if (Holds(G(2) > 0)) G(0) = 1;
  }
  return kGoOn;
}
bool PendingPrepositionsCase() { return PARLENTO_RUN_BLOCK(PendingPrepositionsCaseBody); }

}  // namespace parlento::stage06
