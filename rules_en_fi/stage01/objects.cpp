// First stage, object pronouns, coordination and lexical repairs: the
// necessive after "must", object pronouns after a verb in the partitive,
// nouns after a preposition and a noun (an "and"/"or" after them consumed),
// untranslated names joined, clock times with a point, and single words the
// later rules need in another form.
#include "core/word_marks.h"
#include "engine/driver.h"
#include "rules_en_fi/stage01/stage01.h"

// The rule blocks of this file are compiled twice, with the check of the
// gates and without it (rules_fi_en/checked_blocks.h).
#include "rules_fi_en/checked_blocks.h"
#define PARLENTO_RULE_GROUP "en-fi.stage01.objects"

namespace parlento::enfi01 {

using ::parlento::fi_en::CheckGates;

namespace {

struct PronounRow {
  core::RuleSite& site;
  const char* english;
  const char* partitive;
};

// 2: object pronouns after a verb, by the looked-up form: "saw him" -- "häntä".
PronounRow kObjectPronouns[] = {
    {PARLENTO_SITE("2a"), "me", "minua"},     {PARLENTO_SITE("2b"), "you", "sinua"},
    {PARLENTO_SITE("2c"), "us", "meit\xE4"},  {PARLENTO_SITE("2d"), "them", "heit\xE4"},
    {PARLENTO_SITE("2e"), "him", "h\xE4nt\xE4"}, {PARLENTO_SITE("2f"), "her", "h\xE4nt\xE4"},
    {PARLENTO_SITE("2g"), "it", "sit\xE4"},
};

struct CopulaRow {
  core::RuleSite& site;
  const char* finnish;
  const char* english;
};

// 22-24: the copula forms go back to English for the auxiliary rules.
CopulaRow kCopulas[] = {
    {PARLENTO_SITE("22"), "ovat", "are"},
    {PARLENTO_SITE("23"), "oli", "was"},
    {PARLENTO_SITE("24"), "olivat", "were"},
};

const char* const kHavePhrases = "*minulla on*sinulla on*meill\xE4 on*heill\xE4 on*h\xE4nell\xE4 on*sill\xE4 on*";

// Leaves the stage with the noun's code written, unless a merge or the
// case rules finished the word.
bool LeaveWithNounCode() {
  if (WordDoneFlag == 0) AppendCode("01");
  return kLeave;
}

// Rule 5: a noun after a preposition and a noun, with an "and" or "or"
// after it consumed. True when the stage ends.
bool RunRule5() {
  Num& SI = SourceIndex;
  // 5a: the noun takes the preposition's case.
  WordDoneFlag = 0;
  InflectFinnishNounPhrase();
  // 5b: a number follows: the phrase closes with a comma, written over a
  //     blank only (a mark or a backslash word the user typed there stays:
  //     "on\x01l\xFF\\8 4" lost its "\\8").
  if (RULE("5b", Val(Sr(2)) > 0)) {
    SetCodesR(-4, "8888");
    if (Trim(Sr(1)) == "") Sr(1) = ", ";
  }
  // 5c, 5d: "and" / "or" join the slot.
  if (RULE("5c", Sr(2) == "and")) {
    Tr(0) = Tr(0) + " ja";
    SI = SI + 2;
  }
  if (RULE("5d", Sr(2) == "or")) {
    Tr(0) = Tr(0) + " tai";
    SI = SI + 2;
  }
  // 5e, 5f: before a mark or another preposition the stage ends; a noun
  //     still in its own slot writes its code first, or the history falls
  //     a code behind the slots and the next word overwrites this one ("at
  //     5 p.m. today" lost "p.m.").
  if (RULE("5e", Sr(1) != " " || WordDoneFlag > 0)) return LeaveWithNounCode();
  if (RULE("5f", InList(Sr(2), PrepositionList))) return LeaveWithNounCode();
  return kGoOn;
}

// A word typed in small letters right after one typed with a capital:
// "ja" in "Python ja Java", "van" in "Ludwig van Beethoven". It is no part
// of a capitalised name and keeps its small letters. (Nested: at the
// sentence's first word no word stands before.)
bool SmallWordAfterCapital() {
  if (!(SourceIndex > 2).is_true() || BeginsWithCapital(CasedSourceWord).is_true()) return false;
  return BeginsWithCapital(Sr(-2)).is_true();
}

}  // namespace

PARLENTO_BLOCK_TWICE
bool RunObjectRulesBody() {
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // 1: "must go": "on mentävä", the passive participle after "on".
  if (GATED(SourceMisses(0) || (ClassIs(3) && TI.value() > 2), "1", Sr(0) == LookedUpForm && TI > 2 && WordClass == 3)) {
    if (RULE("1a", Tr(-2) == "t\xE4yty\xE4")) {
      Text v;
      Paradigm(2, TI);
      v = LastChar(Tr(0));
      FormTable(6) = Left(FormTable(6), Len(FormTable(6)) - 3);
      Tr(0) = FormOf(TI, 6) + v + "v" + v;
      Tr(-2) = "on";
      return AppendAndLeave("88");
    }
  }
  // 2: object pronouns after a verb.
  if (Tail("03")) {
    for (PronounRow& row : kObjectPronouns) {
      if (core::FireGated(row.site, LookedUpForm.str() == row.english, [&] { return LookedUpForm == row.english; })) {
        Tr(0) = row.partitive;
        WordClass = 8;
      }
    }
  }
  // 3: "in red" before a non-adjective: the adjective counts as a noun.
  if (GATED(!ClassIs(5) && CodesEnd("9005"), "3", Tail("9005") && WordClass != 5)) SetCodesR(-2, "01");
  // 4: "in talo went": the preposition goes, both slots absorbed.
  if (GATED(ClassAbove(2) && CodesEnd("9001"), "4", Tail("9001") && WordClass > 2)) {
    Tr(-4) = "";
    SetCodesR(-4, "8888");
  }
  // 5: "in talo of kirja and": the noun takes the case, "and" joins it.
  if (GATED(ClassBelow(3) && CodesEnd("9001"), "5", Tail("9001") && WordClass < 3)) {
    if (RunRule5()) return kLeave;
  }
  // 6: "John Smith", both untranslated: one capitalised slot; a mark
  //    between them stays ("Dr. Jones"). A comma between them makes a list,
  //    no name ("a, b, c" gave "A, B").
  if (GATED(Misses(0) || SourceMisses(0) || (ClassBelow(3) && CodesEnd("01")), "6",
            Tail("01") && WordClass < 3 && LCase(Tr(0)) == LCase(Sr(0)))) {
    //    A held character before the word (a control byte, another
    //    script) is no name's part: "the\0xy" wrote "\0Xy"; nor is a word
    //    of marks alone ("ki0s \x91\x91" capitalised the code before it).
    //    A code of letters and digits joins the slot but keeps its own
    //    capitals ("x ;ki0s" wrote "X ;Ki0s").
    if (RULE("6a", LCase(Tr(-2)) == LCase(Sr(-2)) && !Contains(Tr(-1), ",") && Tri(!SmallWordAfterCapital()) &&
                       (Tr(0).get().bad() ? Tri::Fail() : Tri(cp1252::HasWordCharacter(Tr(0).get().str()))) &&
                       (Tr(-2).get().bad() ? Tri::Fail() : Tri(cp1252::HasWordCharacter(Tr(-2).get().str()))))) {
      if (!HoldsDigit(Tr(0)).is_true()) CapitaliseR(0);
      if (Trim(Tr(-1)) == "") {
        MergeBlank();
      } else {
        MergeSeparator();
      }
      DropCodes();
    }
  }
  // 7: "would go": the conditional with "olisi".
  if (GATED(ClassIs(3) && TI.value() > 2, "7", TI > 2 && WordClass == 3)) {
    if (RULE("7a", Tr(-2) == "olisi" && Sr(-2) == "would")) BuildConditionalOlisi();
  }
  // 8: "teeep" left by "do" before a verb goes.
  if (GATED(Misses(-2) || (ClassIs(3) && TI.value() > 2), "8", TI > 2 && WordClass == 3 && Left(Tr(-2), 4) == "teee")) Tr(-2) = "";
  // 9: "12:30" is written "12.30". A colon that is no clock time's stays
  //    ("3:2", "1:100").
  if (GATED(WordHolds(":"), "9", Contains(Tr(0), ":") && Val(Tr(0)) > 0)) Tr(0) = ClockTimesWithPoint(Tr(0));
  // 10: "talo of kirja ja": "ja" joins the noun.
  if (GATED(Misses(0) || (CodesEnd("019101") && WordIs("ja")), "10", Tail("019101") && Tr(0) == "ja")) {
    MergeBlank();
    return kLeave;
  }
  // 11: "on sofa is": the noun takes the case and the tag "pr".
  if (GATED(SourceMisses(1) || (ClassBelow(3) && CodesEnd("90")), "11", Tail("90") && WordClass < 3 && Sr(1) == " ")) {
    InflectFinnishNounPhrase();
    AppendCode("01");
    SetTagR(0, "pr");
    return kLeave;
  }
  // 12: "... over the": "over" reads "from".
  if (GATED(SourceMisses(2) || SourceMisses(4) || (ClassBelow(3) && CodesEnd("90") && SourceSlotIs(2, "over")), "12",
            Tail("90") && WordClass < 3 && Sr(2) == "over" && Sr(4) == "the")) Sr(2) = "from";
  // 13: "Suomalainen": an adjective of origin.
  if (GATED(Misses(0) || (ClassBelow(3) && NumIs(PluralFlag, 0) && (WordEnds("ainen") || WordEnds("\xE4inen"))), "13",
            Len(Tr(0)) > 6 && BeginsWithCapital(CasedSourceWord) && TI > 2 && WordClass < 3 &&
                     PluralFlag == 0 && InList(Right(Tr(0), 5), " ainen \xE4inen "))) {
    WordClass = 5;
  }
  // 14: "too" at a clause end: "myös".
  if (GATED(SourceMisses(1) || WordIs("liian"), "14", Tr(0) == "liian" && Sr(1) != " ")) Tr(0) = "my\xF6s";
  // 15: "Western": "länsi".
  if (GATED(SourceSlotIs(0, "Western"), "15", Sr(0) == "Western")) {
    Tr(0) = "l\xE4nsi";
    WordClass = 5;
  }
  // 16: "on ollut" is an auxiliary.
  if (GATED(WordIs("on ollut"), "16", Tr(0) == "on ollut")) return AppendAndLeave("95");
  // 17: "ulkona" stands after its noun.
  if (GATED(WordIs("ulkona"), "17", Tr(0) == "ulkona")) return AppendAndLeave("61");
  // 18: "percent of": "from".
  if (GATED(SourceMisses(2) || WordIs("prosentti"), "18", Tr(0) == "prosentti" && Sr(2) == "of")) Sr(2) = "from";
  // 19: "kysyntä" standing on "for": "for" is visited again.
  if (GATED(SourceMisses(0) || WordIs("kysynt\xE4"), "19", Tr(0) == "kysynt\xE4" && Sr(0) == "for")) SI = SI - 2;
  // 20: "minulla on" is an auxiliary.
  if (GATED(WordHolds("*") || WordIn({"minulla on", "sinulla on", "meill\xE4 on", "heill\xE4 on", "h\xE4nell\xE4 on", "sill\xE4 on"}),
            "20", InStarList(Tr(0), kHavePhrases))) WordClass = 95;
  // 21: "has" read as "is" stays "has".
  if (GATED(Misses(0) || SourceIs("has"), "21", Tr(0) == "is" && CasedSourceWord == "has")) Tr(0) = "has";
  // 22-24: "ovat" is "are"; finished at the clause start.
  for (CopulaRow& row : kCopulas) {
    if (core::FireGated(row.site, WordIs(row.finnish), [&] { return Tr(0) == row.finnish; })) {
      Tr(0) = row.english;
      if (ClauseClassSum == 0) return AppendAndLeave("95");
    }
  }
  // 25: "of only": an adjective.
  if (GATED(Misses(0) || (CodesEnd("91") && WordIs("vain")), "25", Tail("91") && Tr(0) == "vain")) WordClass = 5;
  // 26: "one out of": "out" goes, "of" reads "from".
  if (GATED(SourceMisses(2) || SourceMisses(4) || WordIs("yksi"), "26", Tr(0) == "yksi" && Sr(2) == "out" && Sr(4) == "of")) {
    Sr(4) = "from";
    SI = SI + 2;
  }
  // 27: "jokaiselle" gets "to" in a slot before it.
  if (GATED(WordIs("jokaiselle"), "27", Tr(0) == "jokaiselle")) {
    TI = TI + 1;
    Tr(0) = " ";
    TI = TI + 1;
    Tr(0) = Tr(-2);
    Tr(-2) = "to";
    return AppendAndLeave("9001");
  }
  // 28: "talo of kirja" before a verb: "kirja talo" in one slot.
  if (GATED(ClassAbove(2) && CodesEnd("019101"), "28", Tail("019101") && WordClass > 2)) {
    Text w;
    w = Tr(0);
    Tr(-6) = Tr(-2) + " " + Tr(-6);
    ClassHistory = Left(ClassHistory, Len(ClassHistory) - 6) + "88";
    TI = TI - 4;
    Tr(0) = w;
  }
  // 29: an untranslated word before a capitalised one: a name. The copula
  //     and "have", which the final stage translates, are none ("Today is
  //     Tuesday." gave "T\xE4n\xE4\xE4n Is Tiistai."). Guarded: a word in
  //     small letters after a capitalised one stands between two names
  //     ("Python ja Java" gave "Python Ja Java"). A tab is no name: taken
  //     for a noun, it made "of" before it a genitive's ("\x19of\t2ss" gave
  //     "\t\x19 2ss", the preposition's cell lost). A word opening with a
  //     mark is no capitalised name ("ki0s \x91" gave "Ki0s \x91").
  if (GATED(Misses(0) || SourceCapital(2), "29",
            LCase(Tr(0)) == LCase(CasedSourceWord) && NextWordCapitalised() && WordClass != 95 &&
                Tri(!SmallWordAfterCapital()) && Tri(!TabsOnly(Tr(0))) &&
                (Sr(2).get().bad() ? Tri::Fail()
                                   : Tri(!Sr(2).get().str().empty() &&
                                         cp1252::IsWordByte(static_cast<unsigned char>(Sr(2).get().str()[0])))))) {
    CapitaliseR(0);
    return AppendAndLeave("01");
  }
  return kGoOn;
}
bool RunObjectRules() { return PARLENTO_RUN_BLOCK(RunObjectRulesBody); }

}  // namespace parlento::enfi01
