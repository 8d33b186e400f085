// Final stage, first rules: a noun joined to a coordination, a plural
// subject at the start of a sentence, present verbs of a plain clause, and
// a possession phrase before a verb split into pronoun and auxiliary.
#include "rules_en_fi/stage02/stage02.h"

#define PARLENTO_RULE_GROUP "en-fi.stage02.possession"

namespace parlento::enfi02 {

namespace {

// The possession phrase the dictionary found as one entry, and the English
// pronoun and auxiliary it splits into.
struct PossessionRow {
  const char* phrase;
  const char* pronoun;
  const char* auxiliary;
};
constexpr PossessionRow kPossessionRows[] = {
    {"i have", "i", "have"},     {"you have", "you", "have"}, {"we have", "we", "have"},
    {"they have", "they", "have"}, {"he has", "he", "has"},   {"she has", "she", "has"},
    {"it has", "it", "has"},     {"i had", "i", "had"},       {"you had", "you", "had"},
    {"we had", "we", "had"},     {"they had", "they", "had"}, {"he had", "he", "had"},
    {"she had", "she", "had"},   {"it had", "it", "had"},
};

}  // namespace

bool RunPossessionAndPresentVerbs() {
  Num& TI = TargetIndex;

  // 1: "talo ja" + "auto": "talo ja auto" in one slot.
  if (RULE("1", CodesEndWith("9001") && WordClass < 3)) {
    if (RULE("1a", Right(T(TI - 2), 3) == " ja")) {
      T(TI - 2) = T(TI - 2) + " " + T(TI);
      TI = TI - 2;
      DropLastCode();
    }
  }
  // 2: "Dogs bark": the subject "koira" becomes "koirat".
  if (RULE("2", TI == 3 && WordClass > 2)) {
    if (RULE("2a", CodesEndWith("01") && PluralSubject > 0 && tag(TI - 2) != "pl")) {
      Paradigm(1, T(TI - 2));
      T(TI - 2) = FormOf(T(TI - 2), 3);
    }
  }
  // 3: a present verb of a plain clause takes its present stem and is
  // finished; "is reading" puts the verb into the slot of "is".
  if (RULE("3", ClauseClassSum == 0 && Tense == 0 && PluralFlag == 0 && WordClass == 3)) {
    if (RULE("3a", EndsWith(CasedSourceWord, "ing") && TI > 2)) {
      if (RULE("3b", InList(T(TI - 2), " is are am "))) {
        T(TI - 2) = T(TI);
        TI = TI - 2;
        DropLastCode();
      }
    }
    Paradigm(2, T(TI));
    T(TI) = FormOf(T(TI), 1);
    AppendCode("03");
    return kLeave;
  }
  // 4: "i have" + a verb: "i", "have" and the verb in slots of their own.
  if (RULE("4", Contains(PreviousLookedUpForm, " ") && TI > 2 && WordClass == 3)) {
    for (const PossessionRow& row : kPossessionRows) {
      if (!(PreviousLookedUpForm == row.phrase).is_true()) continue;
      STEP("4a");
      Text verb;
      verb = T(TI);
      T(TI - 2) = row.pronoun;
      T(TI) = row.auxiliary;
      TI = TI + 1;
      T(TI) = " ";
      TI = TI + 1;
      T(TI) = verb;
      SetCode(TI - 4, "29");
      AppendCode("95");
      break;
    }
  }
  return kGoOn;
}

}  // namespace parlento::enfi02
