// Final stage: pronoun cases and the English genitive. A past form of
// "olla" before a verb becomes a partitive pronoun, a pronoun after a verb
// a genitive, a possessive joins the postposition phrase before it, and a
// word in "'s" becomes a Finnish genitive.
#include "core/word_marks.h"
#include "rules_en_fi/stage02/stage02.h"

#define PARLENTO_RULE_GROUP "en-fi.stage02.pronouns"

namespace parlento::enfi02 {

namespace {

struct Rewrite {
  const char* from;
  const char* to;
};
// A past "olla" before a verb: the partitive pronoun.
constexpr Rewrite kPartitivePronouns[] = {
    {"olin", "minua"},
    {"olit", "sinua"},
    {"olimme", "meitä"_w},
};
// A pronoun after a verb: its genitive.
constexpr Rewrite kGenitivePronouns[] = {
    {"minä"_w, "minun"}, {"sinä"_w, "sinun"}, {"me", "meidän"_w},
    {"he", "heidän"_w},  {"hän"_w, "hänen"_w}, {"se", "sen"},
};

}  // namespace

bool RunPronounCases() {
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // 1: "olin" before a verb in a past form: "minua".
  if (GATED(ClassIs(3) && Tense.value() > 0 && TI.value() > 3, "1", TI > 3 && WordClass == 3 && Tense > 0)) {
    for (const Rewrite& row : kPartitivePronouns) {
      if (LCaseIs(T(TI - 2), row.from)) {
        STEP("1a");
        T(TI - 2) = row.to;
        Tense = 2;
      }
    }
  }
  // 2: "minä" after a verb: "minun".
  if (GATED(NumIs(PreviousWordClass, 3) && TI.value() > 2, "2", TI > 2 && PreviousWordClass == 3)) {
    for (const Rewrite& row : kGenitivePronouns) {
      if (T(TI) == row.from) {
        STEP("2a");
        T(TI) = row.to;
      }
    }
  }
  // 3: a possessive after a postposition and its noun joins the noun;
  // before punctuation it is a noun.
  if (GATED(ClassIs(98) && CodesEnd("6101"), "3", CodesEndWith("6101") && WordClass == 98)) {
    if (RULE("3a", S(SI + 1) == " ")) {
      T(TI - 2) = T(TI - 2) + JoiningBlank(T(TI - 1)) + T(TI);
      TI = TI - 2;
      return kLeave;
    }
    WordClass = 1;
  }
  // 4: "John's": "Johnin", a genitive.
  //    (Guarded: not a phrase the dictionary gave whole with its owner in
  //    it: "The doctor's office is upstairs." gives "L\xE4\xE4k\xE4rin
  //    vastaanotto on yl\xE4kerrassa.", was "vastaanoton".)
  if (GATED(SourceSlotEnds(0, "'s"), "4", Right(S(SI), 2) == "'s" && !Contains(LookedUpForm, "'s "))) {
    gen(TI) = 1;
    Paradigm(1, T(TI));
    T(TI) = FormOf(T(TI), 1 + PluralFlag);
    AppendCode("01");
    SetTag(TI, "g1");
    return kLeave;
  }
  return kGoOn;
}

}  // namespace parlento::enfi02
