// First stage, relative clauses, progressives and passives: "joka" and the
// verbs after it, English auxiliaries still before a verb, the -ing
// progressive and the reduced relative clause, the agent with "by",
// coordinated participles, "of" genitives and a few class settings.
#include "rules_en_fi/stage01/stage01.h"
#include "rules_en_fi/verb/verb.h"

#include "core/word_marks.h"

// The rule blocks of this file are compiled twice, with the check of the
// gates and without it (rules_fi_en/checked_blocks.h).
#include "rules_fi_en/checked_blocks.h"
#define PARLENTO_RULE_GROUP "en-fi.stage01.relatives"

namespace parlento::enfi01 {

using ::parlento::fi_en::CheckGates;

namespace {

struct SubjectRow {
  core::RuleSite& site;
  int kind;  // 0: ends with `text` (every occurrence removed), 1: equals `text`
  const char* text;
  const char* becomes;
};

// Rule 11, table A: a subject and its copula before an -ing verb.
SubjectRow kCopulaSubjects[] = {
    {PARLENTO_SITE("11a"), 0, " is", ""},
    {PARLENTO_SITE("11b"), 0, " are", ""},
    {PARLENTO_SITE("11c"), 1, "he ovat", "they"},
    {PARLENTO_SITE("11d"), 1, "he is", "he"},
    {PARLENTO_SITE("11e"), 1, "it is", "it"},
};

const char* const kHavePhrases = "*minulla on*sinulla on*meill\xE4 on*heill\xE4 on*h\xE4nell\xE4 on*sill\xE4 on*";

// Rules 10 and 11: "is sleeping" -- the copula goes, or a relative pronoun
// comes before the verb.
void RunProgressive() {
  Num& TI = TargetIndex;
  // 10: a plain copula before the -ing verb goes.
  if (GATED(SourceMisses(0) || ClassIs(3), "10", EndsWith(Sr(0), "ing") && TI > 2 && WordClass == 3)) {
    if (RULE("10a", InList(Tr(-2), " am is are ovat "))) {
      Tr(-2) = "";
      PluralFlag = 1;
      IngFormFlag = 0;
    }
    if (RULE("10b", InList(Tr(-2), " was were oli "))) {
      Tr(-2) = "";
      Tense = 1;
      IngFormFlag = 0;
    }
  }
  // 11: "he is sleeping": "he"; otherwise "joka" before the verb.
  if (GATED(SourceMisses(0) || ClassIs(3), "11", EndsWith(Sr(0), "ing") && TI > 2 && WordClass == 3)) {
    PluralFlag = 0;
    for (SubjectRow& row : kCopulaSubjects) {
      Tri match = row.kind == 0 ? EndsWith(Tr(-2), row.text) : (Tr(-2) == row.text);
      if (core::Fire(row.site, match)) {
        Tr(-2) = row.kind == 0 ? Replace(Tr(-2), row.text, "") : Text(row.becomes);
        PluralFlag = 1;
        IngFormFlag = 0;
      }
    }
    if (RULE("11f", PluralFlag > 0)) SetCodesR(-2, "29");
    if (RULE("11g", PluralFlag == 0)) {
      Tr(1) = " ";
      Tr(2) = Tr(0);
      TI = TI + 2;
      Tr(-2) = "joka";
      if (RULE("11h", PluralSubject != 0)) Tr(-2) = "jotka";
      AppendCode("88");
    }
  }
}

}  // namespace

PARLENTO_BLOCK_TWICE
bool RunRelativeRulesBody() {
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // 1: "that can": "joka".
  if (GATED(SourceMisses(2) || WordIs("ett\xE4"), "1", Tr(0) == "ett\xE4" && InList(Sr(2), " can must "))) Tr(0) = "joka";
  // 2: "kanssa talo ja": "ja" joins the noun with its separator.
  if (GATED(Misses(0) || (CodesEnd("6101") && WordIs("ja")), "2", Tail("6101") && Tr(0) == "ja")) {
    MergeSeparator();
    return kLeave;
  }
  // 3: "joka meni": a past verb after a relative takes the past stem.
  if (GATED(ClassIs(3) && Tense.value() > 0 && TI.value() > 2, "3", TI > 2 && WordClass == 3 && Tense > 0)) {
    if (RULE("3a", InList(Tr(-2), " joka jotka "))) {
      Text rest;
      rest = SplitRest();
      Inflect(TI, 2, 2);
      Tr(0) = Tr(0) + rest;
      return AppendAndLeave("03");
    }
  }
  // 4: "of uiminen": "of" reads "from".
  //    (Guarded: "ihminen" is no verbal noun: "The room was full of people."
  //    gives "t\xE4ynn\xE4 ihmisi\xE4", was "ihmisist\xE4".)
  if (GATED(Misses(0) || (CodesEnd("91") && WordEnds("minen")), "4",
            Tail("91") && EndsWith(Tr(0), "minen") && !EndsWith(Tr(0), "ihminen"))) {
    Tr(-2) = "from";
    SetCodesR(-2, "90");
  }
  // 5: "was he taken": the auxiliary moves next to the verb.
  if (GATED(ClassIs(3) && Tense.value() > 0 && TI.value() > 4, "5", TI > 4 && WordClass == 3 && Tense > 0)) {
    if (RULE("5a", InList(Tr(-4), " am is are was were has have had be "))) {
      Text before;
      before = Tr(-2);
      Tr(-2) = Tr(-4);
      Tr(-4) = before;
      SetCodesR(-4, "8895");
    }
  }
  // 6: "joka olla" before a past verb: "is".
  if (GATED(ClassIs(3) && Tense.value() > 0 && TI.value() > 2, "6", TI > 2 && WordClass == 3 && Tense > 0)) {
    if (RULE("6a", Tr(-2) == "joka olla")) {
      Tr(-2) = "is";
      SetCodesR(-2, "95");
    }
  }
  // 7: forms of be and have are auxiliaries.
  if (GATED(WordInList({"is", "are", "am", "was", "were", "has", "have", "had", "oli", "olivat", "ovat"}), "7",
            InList(Tr(0), " is are am was were has have had oli olivat ovat "))) WordClass = 95;
  // 8: "he myös tulevat": the pronoun moves next to the verb. (Not across
  // a tab, which ends the pronoun's cell: "I\"\tDo" gave "\t\" minä Teen".)
  if (GATED(ClassIs(3) && CodesEnd("2988"), "8", Tail("2988") && WordClass == 3 && !OpensWithTab(Tr(-2)))) {
    Text before;
    before = Tr(-2);
    Tr(-2) = Tr(-4);
    Tr(-4) = before;
    SetCodesR(-4, "8829");
  }
  // 9: "in advance" read as one word: "in" stays before it as a preposition.
  if (GATED(ClassIs(9), "9", WordClass == 9 && InStr(DictionaryHeadword, " ") > 0)) {
    Num p;
    p = InStr(DictionaryHeadword, " ");
    if (RULE("9a", Contains(PrepositionList, " " + Left(DictionaryHeadword, p)))) {
      Tr(1) = " ";
      Tr(2) = Tr(0);
      Tr(0) = Left(DictionaryHeadword, p - 1);
      TI = TI + 2;
      AppendCode("9001");
      WordClass = 1;
      return kLeave;
    }
  }
  // 10, 11: "is sleeping".
  RunProgressive();
  // 12: "written by": "kirjoittamalla", and "by" is passed over.
  if (GATED(SourceMisses(2) || (ClassIs(3) && !CodesEnd("95") && SourceSlotIs(2, "by")), "12",
            !Tail("95") && WordClass == 3 && Tense > 0 && Sr(2) == "by")) {
    Text rest, ending, verb;
    rest = SplitRest();
    verb = Tr(0);
    Paradigm(2, TI);
    ending = "m\xE4ll\xE4";
    if (RULE("12a", Right(FormTable(4), 3) == "nut")) ending = "malla";
    // On the strong grade: "kirjoittamalla", not "kirjoitamalla".
    Tr(0) = phrases::StrongStem(verb, FormOf(TI, 1)) + ending + rest;
    SI = SI + 2;
    WordClass = 61;
  }
  // 13: "broken and repaired": one slot, "and" and the participle.
  if (GATED(ClassIs(3) && NumIs(Tense, 3) && CodesEnd("0588"), "13", Tail("0588") && WordClass == 3 && Tense == 3)) {
    if (RULE("13a", Sr(-2) == "and")) {
      Text rest;
      rest = SplitRest();
      Paradigm(2, TI);
      Tr(-4) = Tr(-4) + " and " + FormOf(TI, 3) + rest;
      TI = TI - 4;
      DropCodes();
      return kLeave;
    }
  }
  // 14: "kanssa talo my," -- the possessive suffix before punctuation.
  if (GATED(SourceMisses(1) || (ClassBelow(3) && CodesEnd("6101")), "14", Tail("6101") && WordClass < 3 && Sr(1) != " ")) {
    AttachPossessiveSuffix(WordDoneFlag);
    if (WordDoneFlag > 0) return kLeave;
  }
  // 15: "olen seen": the personal passive, "minua nähdään".
  if (GATED(ClassIs(3) && Tense.value() > 0 && TI.value() > 2, "15", TI > 2 && WordClass == 3 && Tense > 0)) {
    if (RULE("15a", InStarList(LCase(Tr(-2)), "*olen*olet*olemme*he ovat*h\xE4n on*se on*"))) {
      BuildPersonalPassive();
      return kLeave;
    }
  }
  // 16: "talo of vanha": a genitive adjective is finished, others are nouns.
  if (GATED(ClassIs(5) && CodesEnd("0191"), "16", Tail("0191") && WordClass == 5)) {
    if (RULE("16a", !EndsWith(Tr(0), "nen") && EndsWith(Tr(0), "n"))) return AppendAndLeave("01");
    WordClass = 1;
  }
  // 17: "talo of kirja": the genitive, "kirjan"; at a clause end first.
  if (GATED(ClassBelow(3) && CodesEnd("0191"), "17", Tail("0191") && WordClass < 3)) {
    Inflect(TI, 1, PluralFlag + 1);
    AppendCode("01");
    if (RULE("17a", Sr(1) == " ")) return kLeave;
    Tr(-4) = Tr(0) + " " + Tr(-4);
    Tr(-2) = "";
    Tr(0) = "";
    SetCodesR(-4, "888888");
    return kLeave;
  }
  // 18: "and the": the conjunction is absorbed.
  if (GATED(Misses(0) || SourceMisses(2) || WordInList({"ja", "tai"}), "18", InList(Tr(0), " ja tai ") && InList(Sr(2), " a an the "))) return AppendAndLeave("88");
  // 19: a ready word at the clause start is a ready phrase.
  if (GATED(ClassIs(9) && NumIs(ClauseClassSum, 0), "19", ClauseClassSum == 0 && WordClass == 9)) WordClass = 8;
  // 20: a postposition at the clause start is finished.
  if (GATED(ClassIs(61) && NumIs(ClauseClassSum, 0), "20", ClauseClassSum == 0 && WordClass == 61)) return AppendAndLeave("61");
  // 21: "minulla on" is an auxiliary.
  if (GATED(WordHolds("*") || WordIn({"minulla on", "sinulla on", "meill\xE4 on", "heill\xE4 on", "h\xE4nell\xE4 on", "sill\xE4 on"}),
            "21", InStarList(Tr(0), kHavePhrases))) WordClass = 95;
  return kGoOn;
}
bool RunRelativeRules() { return PARLENTO_RUN_BLOCK(RunRelativeRulesBody); }

}  // namespace parlento::enfi01
