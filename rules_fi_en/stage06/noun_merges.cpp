// Sixth stage, fifteenth block: a noun after a genitive, a participle, a
// numeral, a possessive or an adjective merged into the slot before; a
// waiting preposition put in front of a noun with its article; a few verb
// forms settled (an infinitive, "would be", a participle, a plural first
// noun).
#include "rules_fi_en/stage06/stage06.h"
#include "rules_fi_en/held_negation.h"

#define PARLENTO_RULE_GROUP "fi-en.stage06.noun_merges"

namespace parlento::stage06 {
namespace {

constexpr const char* kPossessives = " my your our their his her its ";

// w is the word as found with "ta" or "tä" after it ("maata" for "maa").
Tri PartitiveTaTa(const Text& w) { return w == LookedUpForm + "ta" || w == LookedUpForm + "t\xE4"; }

}  // namespace

PARLENTO_BLOCK_TWICE
bool NounMergesBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num slot;
  Text connector;
  Text article;

  if (Below(WordClass, 3)) {
    // 1: "maalattu" + "talo": "painted house", a noun.
    if (Given(CodesEndWith("03")) && GATED(Misses(-2) || Misses(0) || PendingIs(""), "1", CodesEndWith("03") && WordClass < 3 && G(0) == 0 && PendingWord == "" &&
                                                   tagR(-2) == "pp" && !Contains(Tr(-2), " "))) {
      Capitalise();
      Tr(-2) = Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0);
      SetCodeR(-2, "01");
      TI = TI - 2;
      return kLeave;
    }
    // 2: a verb + "talossa": "in the house" (or the article of a first mention).
    if (Given(CodesEndWith("0103")) && RULE("2", CodesEndWith("0103") && WordClass < 3 && PendingWord != "")) {
      connector = " the ";
      GATE(NumAbove(FirstMention, 0))
      if (Holds(FirstMention > 0)) {
        ChooseArticleForSlot(TI, article);
        connector = " " + article + " ";
      }
      Capitalise();
      Tr(0) = PendingWord + connector + Tr(0);
      return FinishTagged("01", "pr");
    }
  }
  // 3: a prepositional noun + "in order to ...": absorbed.
  if (Given(CodesEndWith("01")) &&
      GATED(slots.Misses(0) || CodesEnd("01"), "3", CodesEndWith("01") && Left(Tr(0), 12) == "in order to " && PreviousPendingWord != "")) {
    return AppendAndLeave("88");
  }
  if (Below(WordClass, 3)) {
    // 4: "talon" + "taloksi" with "as": "as the house X".
    if (Given(CodesEndWith("01")) &&
        GATED(slots.Misses(-2) || (CodesEnd("01") && ClassBelow(3) && PendingIs("as")), "4", CodesEndWith("01") && WordClass < 3 && PendingWord == "as" && tagR(-2) == "g1")) {
      Capitalise();
      slot = TI - 2;
      ChooseArticleForSlot(slot, article);
      Tr(-2) = "as " + article + " " + Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0);
      TI = TI - 2;
      SetCodeR(0, "88");
      return kLeave;
    }
    // 5: a participle after an illative: untagged.
    if (Given(CodesEndWith("0103")) && Given(SourceIndex > 2) &&
        RULE("5", CodesEndWith("0103") && WordClass < 3 && TagsFrom(-4, "  pp") && EndsWith(Sr(-2), "iin"))) {
      SetTagR(-2, "  ");
    }
  }
  // 6: "really" + "big" after a genitive: one genitive slot.
  if (Is(WordClass, 5) && Given(CodesEndWith("0105")) &&
      RULE("6", CodesEndWith("0105") && WordClass == 5 && G(0) > 0 && TagsFrom(-4, "g1  ") && EndsWith(Tr(-2), "ly"))) {
    MergeIntoPrevious();
    SetTagR(0, "g1");
    return kLeave;
  }
  if (Below(WordClass, 3)) {
    // 7: a genitive adjective + the possessed noun: one noun slot.
    if (Given(CodesEndWith("05")) &&
        GATED(slots.Misses(-2) || (CodesEnd("05") && ClassBelow(3)), "7", CodesEndWith("05") && WordClass < 3 && PendingWord == SubjectPossessive && G(-2) > 0)) {
      Capitalise();
      MergeIntoPrevious();
      SetCodeR(0, "01");
      return kLeave;
    }
    // 8: two genitives first in the sentence: one slot.
    if (Given(ClassHistory == "01") && RULE("8", ClassHistory == "01" && WordClass < 3 && G(0) > 0 && G(-2) > 0)) {
      Capitalise();
      JoinBack();
      return kLeave;
    }
  }
  // 9: an absorbed word + a verb typed in its dictionary form: "to go"; not
  //    after a word that opens a clause ("että en voi tulla").
  if (Is(WordClass, 3) && !AfterClauseWord() && !HeldNegatedVerb() && Given(CodesEndWith("88")) &&
      GATED(CodesEnd("88") && ClassIs(3), "9", HistoryLacksNegation() && CodesEndWith("88") && WordClass == 3 && Tense == 0 &&
                    TypedSourceWord == LookedUpForm)) {
    Tr(0) = "to " + Tr(0);
    return AppendAndLeave("03");
  }
  // 10: a verb, a genitive + "to have ...": absorbed.
  if (Given(CodesEndWith("0301")) &&
      GATED(slots.Misses(0) || slots.Misses(-2) || CodesEnd("0301"), "10", CodesEndWith("0301") && Left(Tr(0), 8) == "to have " && tagR(-2) == "g1"))
    return AppendAndLeave("88");
  if (Below(WordClass, 3)) {
    // 11: "viiden" + "talon": "five houses", a genitive noun.
    if (Given(CodesEndWith("05")) && RULE("11", CodesEndWith("05") && WordClass < 3 && G(0) > 0 && tagR(-2) == "Nu")) {
      Capitalise();
      MergeIntoPrevious();
      SetCodeR(0, "01");
      SetTagR(0, "g1");
      return kLeave;
    }
    // 12: "hänen" + "talonsa" in the genitive: one genitive slot.
    if (Given(CodesEndWith("01")) &&
        GATED(slots.Misses(0) || (CodesEnd("01") && ClassBelow(3)), "12", CodesEndWith("01") && WordClass < 3 && G(0) > 0 && PreviousPendingWord != "" &&
                       InList(PreviousPendingWord, kPossessives))) {
      Capitalise();
      MergeIntoPrevious();
      SetTagR(0, "g1");
      return kLeave;
    }
    // 13: a verbal noun before a prepositional noun: absorbed.
    if (Given(CodesEndWith("0301")) && RULE("13", CodesEndWith("0301") && WordClass < 3 && PendingWord != "" &&
                                                      EndsWith(PreviousLookedUpForm, "minen"))) {
      SetCodeR(-2, "88");
    }
    // 14: "Matin" + "talon": "Matti's house".
    if (Given(CodesEndWith("01")) &&
        GATED(slots.Misses(0) || slots.Misses(-2) || (CodesEnd("01") && ClassBelow(3)), "14", CodesEndWith("01") && WordClass < 3 && G(0) > 0 && tagR(-2) == "g1" && BeginsWithCapital(Tr(-2)))) {
      Capitalise();
      Tr(-2) = Tr(-2) + "'s" + JoiningBlank(Tr(-1)) + Tr(0);
      TI = TI - 2;
      return kLeave;
    }
    // 15: a lower-case genitive + a capitalised word with a preposition: absorbed.
    if (Given(CodesEndWith("01")) && Given(SourceIndex > 2) &&
        GATED(slots.SourceMisses(0) || slots.Misses(-2) || slots.SourceMisses(-2) || (CodesEnd("01") && ClassBelow(3) && !PendingIs("")), "15", CodesEndWith("01") && WordClass < 3 && PendingWord != "" && BeginsWithCapital(Sr(0)) &&
                       tagR(-2) == "g1" && BeginsWithSmall(Sr(-2)))) {
      SetCodeR(-2, "88");
    }
  }
  if (Is(WordClass, 5)) {
    // 16: "ja" + "suurempi": the "ja" is absorbed.
    if (Given(CodesEndWith("01")) && Given(SourceIndex > 2) &&
        RULE("16",
             CodesEndWith("01") && WordClass == 5 && EndsWith(LookedUpForm, "mpi") && InList(Sr(-2), " ja tai "))) {
      SetCodeR(-2, "88");
    }
    // 17: a verb, a genitive + a genitive adjective: "the" for a one-word genitive.
    if (Given(CodesEndWith("0301")) &&
        GATED(slots.Misses(0) || slots.Misses(-2) || (CodesEnd("0301") && ClassIs(5)), "17", CodesEndWith("0301") && WordClass == 5 && G(0) > 0 && tagR(-2) == "g1")) {
      if (Holds(!Contains(Tr(-2), " "))) Tr(-2) = "the " + Tr(-2);
      SetCodeR(-2, "88");
    }
  }
  // 18: a prepositional noun before punctuation: absorbed.
  if (Below(WordClass, 3) && Given(CodesEndWith("01")) &&
      GATED(slots.Misses(-1) || (CodesEnd("01") && ClassBelow(3)), "18", CodesEndWith("01") && WordClass < 3 && PreviousPendingWord != "" &&
                     InSharedList(preposition_list, PreviousPendingWord, PrepositionList) && Tr(-1) != " ")) {
    SetCodeR(-2, "88");
  }
  // 19: a noun, punctuation + a prepositional phrase: absorbed.
  if (Given(CodesEndWith("01")) && RULE("19", CodesEndWith("01") && WordClass == 81 && Tr(-1) != " "))
    return AppendAndLeave("88");
  // 20: "by" + "with the car": "by the car".
  if (Given(TI > 2) && GATED(slots.WordBegins("with "), "20", TI > 2 && BeginsWith(Tr(0), "with ") && PreviousPendingWord == "by")) {
    Tr(0) = Replace(Tr(0), "with ", "by ");
  }
  // 21: "talon" + "kasvava": a present participle as a modifier.
  if (Is(WordClass, 5) && Given(CodesEndWith("01")) &&
      GATED(Misses(0) || PendingIs(""), "21", CodesEndWith("01") && WordClass == 5 && G(0) == 0 && PendingWord == "" &&
                     EndsInOneOf(LookedUpForm, " va v\xE4 ", 2))) {
    return FinishTagged("05", "va");
  }
  // 22: a conjunction: the held verb goes after the slot before.
  if (Is(WordClass, 8) && GATED(ClassIs(8) && TextIsNot(DeferredVerb, ""), "22", LastCode() != "88" && WordClass == 8 && DeferredVerb != "")) {
    Tr(-2) = Tr(-2) + " " + DeferredVerb;
    DeferredVerb = "";
  }
  // 23: a verb + "omenoita" read as singular: its article.
  if (Given(CodesEndWith("03")) && RULE("23", CodesEndWith("03") && PluralFlag > 0 && PartitiveTaTa(Sr(0)))) {
    PluralFlag = 0;
    ChooseArticleForSlot(TI, article);
    Tr(0) = article + " " + Tr(0);
  }
  // 24: "my", "his" ...: a possessive.
  if (RULE("24", InList(Tr(0), kPossessives))) return FinishTagged("98", "g1");
  if (Is(WordClass, 3)) {
    // 25: "would be" + a perfect: "would be done".
    if (GATED(ClassIs(3) && NumIs(Tense, 2) && PendingIs("would be"), "25", WordClass == 3 && Tense == 2 && PendingWord == "would be" && HistoryLacksNegation())) {
      MakePastForm();
      Tr(0) = "would be " + Tr(0);
      return AppendAndLeave("03");
    }
    // 26: "kissat" + "juosseet": the participle.
    if (Given(CodesEndWith("01")) && GATED(Misses(-2) || Misses(0) || PendingIs(""), "26", CodesEndWith("01") && WordClass == 3 && Tense == 2 &&
                                                    PendingWord == "" && HistoryLacksNegation() && G(0) == 0 &&
                                                    EndsWith(TypedSourceWord, "eet") && tagR(-2) == "  ")) {
      MakePastForm();
      return FinishTagged("03", "pp");
    }
  }
  // 27: a plural noun first in the sentence: its -s form.
  if (GATED(slots.Misses(0) || (ClassIs(1) && NumAbove(PluralFlag, 0) && PendingIs("")), "27", TI == 1 && WordClass == 1 && PluralFlag > 0 && PendingWord == "" && G(0) == 0)) {
    MakeSForm();
    return AppendAndLeave("01");
  }
  if (Below(WordClass, 3) && ClassHistory.size() == 2) {
    // 28: "Sodan" + "jälkeen" first: "after the war X".
    if (Given(ClassHistory == "01") &&
        GATED(slots.Misses(-2) || (ClassBelow(3) && PendingIs("after")), "28", ClassHistory == "01" && WordClass < 3 && PendingWord == "after" && tagR(-2) == "g1")) {
      Tr(-2) = "after the " + Tr(-2) + JoiningBlank(Tr(-1)) + Tr(0);
      TI = TI - 2;
      SetCodeR(0, "88");
      return kLeave;
    }
    // 29: a genitive first noun + a genitive noun: one slot.
    if (Given(ClassHistory == "01") &&
        GATED(slots.Misses(0) || slots.Misses(-2) || ClassBelow(3), "29", ClassHistory == "01" && WordClass < 3 && G(0) > 0 && tagR(-2) == "g1")) {
      Capitalise();
      MergeIntoPrevious();
      return kLeave;
    }
  }
  return kGoOn;
}
bool NounMerges() { return PARLENTO_RUN_BLOCK(NounMergesBody); }

}  // namespace parlento::stage06
