// Sixth stage, seventh block: possessives and classes of a few fixed
// words, the existential negation ("there is no"), a noun after a numeral,
// verb forms after "be", "have", "and", "which" and "could be", an
// article after "be", a noun before "ja", residents in -lainen, and a
// participle clause after a genitive.
#include "rules_fi_en/stage06/stage06.h"

#include <cstring>

#define PARLENTO_RULE_GROUP "fi-en.stage06.be_have"

namespace parlento::stage06 {
namespace {

// -lainen and -läinen: "turkulainen" is a resident of Turku ("turku"),
// "helsinkiläinen" one of Helsinki. (The front-vowel ending was missing,
// so "helsinkiläinen" never became a resident.)
constexpr const char* kResidentEndings[] = {"lainen", "l\xE4inen"};

}  // namespace

PARLENTO_BLOCK_TWICE
bool BeHaveVerbFormsBody() {
  const SlotBounds slots;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Num p;
  Text article;

  // 1: "man": his.
  if (GATED(slots.WordIs("man"), "1", Tr(0) == "man")) SubjectPossessive = "his";
  // 2: "In the end" found whole: "in the end".
  p = slots.WordBlank();
  if (Is(WordClass, 9) &&
      RULE("2", p > 0 && WordClass == 9 && Contains(PrepositionList, " " + LCase(Left(Tr(0), p))))) {
    Tr(0) = LCase(Left(Tr(0), 1)) + Mid(Tr(0), 2);
  }
  // 3, 4: "and" and "left unpaid" are absorbed.
  if (GATED(slots.WordIs("and"), "3", Tr(0) == "and")) return AppendAndLeave("88");
  if (GATED(slots.WordIs("left unpaid"), "4", Tr(0) == "left unpaid")) return AppendAndLeave("88");
  // 5: a form of "be".
  if (GATED(slots.Misses(0) || (slots.WordHolds(" ") || slots.WordIn({"is", "are", "am", "was", "were"})), "5", InList(Tr(0), " is are am was were "))) WordClass = 95;
  // 6: "rahaa" + "ei ole.": "there is nox money" ("there is no money").
  if (Given(CodesEndWith("01")) &&
      GATED(slots.Misses(0) || slots.SourceMisses(1) || slots.Misses(-2) || (slots.WordIs("is not") && CodesEnd("01")), "6", CodesEndWith("01") && Tr(0) == "is not" && Sr(1) != " " && tagR(-2) == "  ")) {
    Tr(-2) = "there is nox " + Tr(-2);
    TI = TI - 2;
    SetCodeR(0, "88");
    return kLeave;
  }
  // 7: "viisi" + "talo": the noun is plural.
  if (Below(WordClass, 3) && Given(CodesEndWith("05")) &&
      GATED(slots.Misses(-2) || (CodesEnd("05") && ClassBelow(3)), "7", CodesEndWith("05") && WordClass < 3 && PluralFlag == 0 && tagR(-2) == "Nu"))
    PluralFlag = 1;
  // 8: "sitten ... alun": "since the start of", "alun" given up.
  if (GATED(slots.SourceMisses(0) || slots.SourceMisses(4) || slots.WordIs("then"), "8", Tr(0) == "then" && Sr(0) == "sitten" && Sr(4) == "alun")) {
    Tr(0) = "since the start of";
    Sr(4) = "";
    WordClass = 8;
  }
  if (Is(WordClass, 3)) {
    // 9: a verb in its dictionary form after punctuation.
    GATE(slots.SourceMisses(0) || (ClassIs(3) && NumIs(Tense, 0) && PendingIs("")))
    if (Holds(TI > 2 && WordClass == 3 && Tense == 0 && PendingWord == "" && HistoryLacksNegation() &&
              TokenUninflected()) &&
        RULE("9", Tr(-1) != " ")) {
      return AppendAndLeave("03");
    }
  }
  // 10: "to be" + "talo": "to be a house".
  GATE(slots.SourceMisses(0) || ClassBelow(3))
  if (Below(WordClass, 3) && Holds(TI > 2 && WordClass < 3 && TokenUninflected()) &&
      RULE("10", EndsWith(Tr(-2), " be"))) {
    ChooseArticleForSlot(TI, article);
    Tr(0) = article + " " + Tr(0);
    return AppendAndLeave("01");
  }
  if (Is(WordClass, 3)) {
    // 11: "have" + a verb: a perfect.
    GATE(slots.SourceMisses(0) || ClassIs(3))
    if (Holds(TI > 2 && WordClass == 3 && TokenUninflected()) && RULE("11", EndsWith(Tr(-2), " have"))) Tense = 2;
    // 12: a participle with a case preposition: a modifier.
    if (GATED(ClassIs(3) && NumAbove(Tense, 1) && !PendingIs(""), "12", WordClass == 3 && HistoryLacksNegation() && Tense > 1 && PendingWord != "" &&
                       InSharedList(preposition_list, PendingWord, PrepositionList))) {
      MakePastForm();
      Tense = 0;
      WordClass = 5;
    }
  }
  // 13: a verb in its dictionary form after "and", "which" or "could be".
  GATE(ClassIs(3))
  if (Is(WordClass, 3) &&
      Holds(TI > 2 && WordClass == 3 && TypedSourceWord == LookedUpForm && HistoryLacksNegation())) {
    if (RULE("13", EndsWith(Tr(-2), " and"))) return AppendAndLeave("03");
    if (GATED(enfi::SlotIs(-2, "which"), "13", Tr(-2) == "which")) {
      PluralFlag = 1;
      MakeSForm();
      return AppendAndLeave("03");
    }
    if (GATED(enfi::SlotIs(-2, "could be"), "13", Tr(-2) == "could be")) {
      Tense = 2;
      MakePastForm();
      return AppendAndLeave("03");
    }
  }
  // 14: "kissa ja": "cat and", "ja" taken in.
  if (Below(WordClass, 3) &&
      GATED(slots.SourceMisses(2) || (ClassBelow(3) && NumIs(PluralFlag, 0) && PendingIs("")), "14", WordClass < 3 && LastCode() != "01" && PluralFlag == 0 && PendingWord == "" && Sr(2) == "ja")) {
    Tr(0) = Tr(0) + " and";
    SI = SI + 2;
  }
  // 15: "they" before a noun: "those".
  if (Below(WordClass, 3) && Given(CodesEndWith("29")) &&
      GATED(slots.Misses(-2) || (CodesEnd("29") && ClassBelow(3)), "15", CodesEndWith("29") && WordClass < 3 && Tr(-2) == "they"))
    Tr(-2) = "those";
  // 16: "is not": a negation.
  if (GATED(slots.WordIs("is not"), "16", Tr(0) == "is not")) return AppendAndLeave("78");
  // 17: "olevaa" read as "being": given up.
  if (GATED(slots.SourceMisses(0) || slots.WordIs("being"), "17", Tr(0) == "being" && Sr(0) == "olevaa")) {
    TI = TI - 2;
    return kLeave;
  }
  // 18: "have experienced" + a noun: "is an experienced".
  if (Below(WordClass, 3) && Given(TI > 2) &&
      GATED(slots.Misses(0) || slots.Misses(-2) || (ClassBelow(3) && PendingIs("")), "18", TI > 2 && WordClass < 3 && PendingWord == "" && G(0) == 0 && Tr(-2) == "have experienced")) {
    Tr(-2) = "is an experienced";
    SetTagR(-2, "05");
  }
  // 19: "asuin-": "residence".
  if (GATED(slots.SourceMisses(1) || slots.WordIs("i lived"), "19", Tr(0) == "i lived" && Sr(1) == "- ")) {
    Tr(0) = "residence";
    WordClass = 1;
  }
  // 20: "turkulainen" copied as "turku": "turku resident".
  for (const char* ending : kResidentEndings) {
    // Where both slots can be read, the source word is as long as the gloss
    // and the ending together.
    if (GATED(slots.SourceMisses(0) || slots.Misses(0) || Sr(0).get().size() == Tr(0).get().size() + std::strlen(ending), "20",
              LCase(Sr(0)) == Tr(0) + ending && !Contains(Tr(0), " "))) {
      Tr(0) = Tr(0) + " resident";
      break;
    }
  }
  // 21: genitive, participle, noun: the participle clause builder.
  GATE(ClassBelow(3) && (slots.Misses(0) || (PendingIs("") && CodesEnd("0103"))))
  if (Below(WordClass, 3) && Holds(CodesEndWith("0103") && WordClass < 3 && PendingWord == "" && G(0) == 0) &&
      RULE("21", TagsFrom(-4, "g1pp"))) {
    if (ClauseBuilt()) return kLeave;
  }
  return kGoOn;
}
bool BeHaveVerbForms() { return PARLENTO_RUN_BLOCK(BeHaveVerbFormsBody); }

}  // namespace parlento::stage06
