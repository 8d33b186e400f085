// Final stage: time spans ("two years" gives "kaksi vuotta"), a leading
// preposition before a numeral, perfects after "on" and plural subjects,
// untranslated capitalised words, participles after an article as
// adjectives, adverbs in -sti, forms of "be" as auxiliaries, and the first
// preposition of the sentence dropped once a verb follows.
#include "core/list_gate.h"
#include "core/word_marks.h"
#include "rules_en_fi/stage02/stage02.h"

#define PARLENTO_RULE_GROUP "en-fi.stage02.timespans"

namespace parlento {

namespace {

struct TimeUnit {
  const char* english;
  const char* partitive;
};
constexpr TimeUnit kTimeUnits[] = {
    {"years", "vuotta"},
    {"months", "kuukautta"},
    {"weeks", "viikkoa"},
    {"days", "päivää"_w},
};

}  // namespace

// "two" + "years": "kaksi vuotta" in one slot, the unit's source word
// skipped.
void TranslateTimeSpan() {
  core::Tolerant tolerant;
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Text unit;
  unit = "";
  for (const TimeUnit& row : kTimeUnits) {
    if (S(SI + 2) == row.english) unit = row.partitive;
  }
  if (unit == "") return;
  if (!CodesEndWith("88") && !CodesEndWith("05")) return;
  T(TI) = T(TI) + " " + unit;
  SI = SI + 2;
  WordClass = 8;
}

namespace enfi02 {

bool RunTimeSpansAndCodes() {
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Text& H = ClassHistory;

  // 1: a number word may begin a time span.
  static core::ListGate number_words;
  if (GATED(number_words.MayHold(S(SI), NumberWords), "1", InList(S(SI), NumberWords))) TranslateTimeSpan();
  // 2: "In 1990, ...": the leading preposition is dropped.
  if (GATED(ClassHistory.str() == "9005", "2", H == "9005")) {
    if (RULE("2a", T(TI - 1) != " " && tag(TI - 2) == "Nu")) {
      SetTag(TI - 2, "  ");
      MidSet(H, TI - 4, 4, "8888");
      T(1) = "";
    }
  }
  // 3: a past verb after "... on": a perfect.
  if (GATED(ClassIs(3) && NumIs(Tense, 1) && TI.value() > 2, "3", TI > 2 && WordClass == 3 && Tense == 1)) {
    if (RULE("3a", Right(T(TI - 2), 3) == " on")) Tense = 2;
  }
  // 4: "New York": an untranslated capitalised word keeps its capitals.
  if (GATED(Misses(0) || SourceMisses(2) || (ClassBelow(3) && SourceCapital(2)), "4",
            WordClass < 3 && BeginsWithCapital(CasedSourceWord) && BeginsWithCapital(S(SI + 2)) &&
                LCase(T(TI)) == LCase(CasedSourceWord))) {
    T(TI) = CasedSourceWord;
    PluralFlag = 0;
  }
  // 5: a past verb after a noun of a plural subject: a perfect.
  if (GATED(ClassIs(3) && NumIs(Tense, 1) && CodesEnd("01"), "5", CodesEndWith("01") && WordClass == 3 && PluralSubject > 0 && Tense == 1)) Tense = 2;
  // 6: a preposition and its noun before a verb are absorbed.
  if (GATED(ClassAbove(2) && CodesEnd("9001"), "6", CodesEndWith("9001") && WordClass > 2)) {
    MidSet(H, TI - 4, 4, "8888");
    T(TI - 4) = "";
    SetTag(TI - 2, "  ");
  }
  // 7, 8: "the broken" after a preposition or an auxiliary: "rikottu".
  if (GATED(ClassIs(3) && Tense.value() > 0 && CodesEnd("90"), "7", CodesEndWith("90") && WordClass == 3 && Tense > 0)) {
    if (RULE("7a", InList(S(SI - 2), " a an the ") && !Contains(T(TI), " "))) {
      Conjugate(TI, 3, "");
      WordClass = 5;
      Tense = 0;
    }
  }
  if (GATED(ClassIs(3) && Tense.value() > 0 && CodesEnd("95"), "8", CodesEndWith("95") && WordClass == 3 && Tense > 0)) {
    if (RULE("8a", InList(S(SI - 2), " a an the ") && !Contains(T(TI), " "))) {
      Conjugate(TI, 3, "");
      WordClass = 5;
      Tense = 0;
    }
  }
  // 9: a numeral before punctuation loses its tag.
  if (GATED(CodesEnd("05"), "9", CodesEndWith("05"))) {
    if (RULE("9a", tag(TI - 2) == "Nu" && T(TI - 1) != " ")) SetTag(TI - 2, "  ");
  }
  // 10: a perfect after an adjective: the active participle as an adjective.
  if (GATED(ClassIs(3) && NumIs(Tense, 2) && CodesEnd("05"), "10", CodesEndWith("05") && WordClass == 3 && Tense == 2)) {
    Conjugate(TI, 4, "");
    WordClass = 5;
    Tense = 0;
  }
  // 11: "erittäin" + "hyvä": "erittäin hyvä" in one slot.
  if (GATED(ClassIs(5) && CodesEnd("05"), "11", CodesEndWith("05") && WordClass == 5)) {
    if (RULE("11a", Right(T(TI - 2), 3) == "sti")) {
      T(TI - 2) = T(TI - 2) + JoiningBlank(T(TI - 1)) + T(TI);
      TI = TI - 2;
      DropLastCode();
    }
  }
  // 12: an absorbed English preposition before a possessive is coded again.
  if (GATED(CodesEnd("8898"), "12", CodesEndWith("8898"))) {
    if (RULE("12a", InList(T(TI - 4), PrepositionList))) SetCode(TI - 4, "90");
  }
  // 13: forms of "be" before the word are auxiliaries; "olio" + a past
  // verb: "is".
  if (RULE("13", TI > 0.2)) {
    if (RULE("13a", InList(T(TI - 2), " is are was were oli ovat "))) SetCode(TI - 2, "95");
    if (RULE("13b", WordClass == 3 && Tense > 0 && T(TI - 2) == "olio")) {
      T(TI - 2) = "is";
      SetCode(TI - 2, "95");
    }
  }
  // 14: the first preposition of the sentence is dropped once a verb or
  // another non-nominal word follows.
  //     (Not on a held tab, which is a cell's edge and no word, nor for a
  //     preposition before one, which ends its cell: "on\r\non\t`" and
  //     "on\r\non\tis" lost the second line's "on", and the line opened
  //     with the tab. Nor where a word after the tab joined it, "on\t2n"
  //     with "2n" read as an adjective of the tab's slot.)
  STEP("14");
  Num at90;
  at90 = InStr(H, "90");
  if (RULE("14a", Tri(at90.Int() % 2 == 1) && WordClass > 2 && WordClass != 5 &&
                      WordClass != 98 && at90 > 0 && Tri(!TabsOnly(T(TI))) && Tri(!TabsOnly(T(at90 + 2))) &&
                      Tri(!OpensWithTab(T(at90 + 2))))) {
    MidSet(H, at90, 2, "88");
    T(at90) = "";
  }
  return kGoOn;
}

}  // namespace enfi02
}  // namespace parlento
