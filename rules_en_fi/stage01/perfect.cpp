// First stage, names, possession and the perfect: a capitalised word joined
// to an untranslated name before it, nouns joined to "eri", verbs in the
// past after a noun and an absorbed word, a noun between a postposition and
// "of", "minulla on" before a participle as the perfect auxiliary ("I have
// seen" gives "olen nähnyt"), past forms, and verbal nouns after a
// preposition.
#include "rules_en_fi/stage01/stage01.h"

// The rule blocks of this file are compiled twice, with the check of the
// gates and without it (rules_fi_en/checked_blocks.h).
#include "rules_fi_en/checked_blocks.h"
#define PARLENTO_RULE_GROUP "en-fi.stage01.perfect"

namespace parlento::enfi01 {

using ::parlento::fi_en::CheckGates;

namespace {

struct PhraseRow {
  core::RuleSite& site;
  const char* phrase;
  const char* becomes;
};

// Rule 10: the possessive phrases before a participle are the perfect's
// "olla".
PhraseRow kHaveToBe[] = {
    {PARLENTO_SITE("10.1"), "minulla on", "olen"},
    {PARLENTO_SITE("10.2"), "sinulla on", "olet"},
    {PARLENTO_SITE("10.3"), "meill\xE4 on", "olemme"},
    {PARLENTO_SITE("10.4"), "heill\xE4 on", "he ovat"},
    {PARLENTO_SITE("10.5"), "h\xE4nell\xE4 on", "h\xE4n on"},
    {PARLENTO_SITE("10.6"), "sill\xE4 on", "se on"},
};

// "of" in a slot of its own after the word, the source "of" consumed.
void PutOfAfter() {
  Num& TI = TargetIndex;
  TI = TI + 1;
  Tr(0) = " ";
  TI = TI + 1;
  Tr(0) = "of";
}

}  // namespace

PARLENTO_BLOCK_TWICE
bool RunPerfectRulesBody() {
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // 1: "Smith Johnson", the first untranslated: one slot.
  if (GATED(ClassBelow(3) && CodesEnd("01"), "1", Tail("01") && WordClass < 3 && BeginsWithCapital(CasedSourceWord))) {
    if (RULE("1a", UCase(Tr(-2)) == UCase(Sr(-2)))) {
      MergeBlank();
      DropCodes();
    }
  }
  // 2: "eri" joins the noun: "eri maissa".
  if (GATED(ClassBelow(3) && CodesEnd("9001"), "2", Tail("9001") && WordClass < 3)) {
    if (RULE("2a", Tr(-2) == "eri")) {
      Tr(-2) = "eri " + Tr(0);
      TI = TI - 2;
      DropCodes();
    }
  }
  // 3: "talo so fell": the past stem.
  if (GATED(ClassIs(3) && CodesEnd("0188"), "3", Tail("0188") && WordClass == 3 && Tense > 0)) {
    if (RULE("3a", tagR(-4) == "  ")) {
      Conjugate(2);
      AppendCode("03");
      SetTagR(0, "pt");
      return kLeave;
    }
  }
  // 4: "kanssa talo kirja of": the genitive joins, "of" stays in the slot.
  if (GATED(SourceMisses(2) || (ClassBelow(3) && CodesEnd("6101") && SourceSlotIs(2, "of")), "4", Tail("6101") && WordClass < 3 && Sr(2) == "of")) {
    Paradigm(1, TI);
    Tr(-2) = Tr(-2) + " " + FormOf(TI, PluralFlag + 1);
    Tr(0) = "of";
    AppendCode("91");
    SI = SI + 2;
    return kLeave;
  }
  // 5: "talo kanssa big": "jolla on".
  if (GATED(Misses(-2) || (ClassIs(5) && CodesEnd("0161") && SlotIs(-2, "kanssa")), "5", Tail("0161") && WordClass == 5 && Tr(-2) == "kanssa")) {
    Tr(-2) = "jolla on";
    SetCodesR(-2, "88");
  }
  // 6: "amount of": "määrä", then "of" in a slot of its own.
  if (GATED(SourceMisses(2) || WordIs("m\xE4\xE4r\xE4"), "6", Tr(0) == "m\xE4\xE4r\xE4" && Sr(2) == "of")) {
    PutOfAfter();
    WordClass = 1;
    SI = SI + 2;
    return AppendAndLeave("0191");
  }
  // 7: "report on": "from".
  if (GATED(SourceMisses(2) || (ClassIs(3) && LookedUpForm.str() == "report"), "7", LookedUpForm == "report" && WordClass == 3 && Sr(2) == "on")) Sr(2) = "from";
  // 8: "kanssa talo ja": the conjunction joins.
  if (GATED(Misses(0) || (CodesEnd("6101") && WordInList({"ja", "tai", "vai"})), "8", Tail("6101") && InList(Tr(0), " ja tai vai "))) {
    MergeBlank();
    return kLeave;
  }
  // 9: after a postposition: the possessive suffix; "of" after it stays.
  if (GATED(CodesEnd("61") || CodesEnd("6101"), "9", Tail("61") || (Tail("6101") && FirstCode("610191") == 0))) {
    AttachPossessiveSuffix(WordDoneFlag);
    if (RULE("9a", Sr(2) == "of")) {
      PutOfAfter();
      AppendCode("91");
      SI = SI + 2;
      WordDoneFlag = 1;
    }
    if (WordDoneFlag > 0) return kLeave;
  }
  // 10, 11: "minulla on seen": "olen nähnyt"; "heillä on": "he ovat nähneet".
  if (GATED(ClassIs(3) && CodesEnd("95"), "10", Tail("95") && WordClass == 3 && Tense > 0)) {
    for (PhraseRow& row : kHaveToBe) {
      if (core::Fire(row.site, Tr(-2) == row.phrase)) {
        Tr(-2) = row.becomes;
        Tense = 2;
      }
    }
  }
  if (GATED(ClassIs(3) && CodesEnd("95"), "11", Tail("95") && WordClass == 3 && Tense > 0)) {
    Num k;
    k = 4;
    if (RULE("11a", EndsWith(Tr(-2), " ovat"))) k = 5;
    Inflect(TI, 2, k);
    AppendCode("03");
    SetCodesR(-2, "88");
    return kLeave;
  }
  // 12: a participle after an absorbed word: "tehty".
  if (GATED(ClassIs(3) && CodesEnd("88"), "12", Tail("88") && WordClass == 3 && Tense > 0)) {
    Inflect(TI, 2, 3);
    SetTagR(0, "pp");
    return AppendAndLeave("03");
  }
  // 13: a past verb with no auxiliary or subject pronoun: "meni".
  if (GATED(ClassIs(3) && Tense.value() > 0, "13", WordClass == 3 && Tense > 0 && FirstCode("95") == 0 && FirstCode("29") == 0)) {
    Inflect(TI, 2, 2);
    SetTagR(0, "pt");
    return AppendAndLeave("03");
  }
  // 14: "in swimming": the verbal noun takes the preposition's case.
  if (GATED(WordEnds("minen"), "14", EndsWith(Tr(0), "minen") && Tr(0) != "ihminen")) InflectVerbalNounAfterPreposition();
  return kGoOn;
}
bool RunPerfectRules() { return PARLENTO_RUN_BLOCK(RunPerfectRulesBody); }

}  // namespace parlento::enfi01
