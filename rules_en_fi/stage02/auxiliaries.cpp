// Final stage: auxiliaries and tense repairs ("oli ollut", the conditional
// with "olisi", "to be" phrases, perfects after an auxiliary), -maton
// adjectives at the end of a clause, hyphenated names, and small function
// words ("for", "he", "may", "with", verbal nouns, numerals, "kun").
#include "core/word_marks.h"
#include "rules_en_fi/stage02/stage02.h"

#define PARLENTO_RULE_GROUP "en-fi.stage02.auxiliaries"

namespace parlento::enfi02 {

bool RunAuxiliaries() {
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Text& H = ClassHistory;

  // 1: "oli ollut" is an auxiliary.
  if (GATED(WordIs("oli ollut"), "1", T(TI) == "oli ollut")) WordClass = 95;
  // 2: a verb after "olisi" takes its conditional.
  if (GATED(ClassIs(3), "2", WordClass == 3)) BuildConditionalOlisi();
  // 3: "to be ..." found as one phrase: finished.
  if (GATED(SourceMisses(1) || LookedUpForm.str().starts_with("to be "), "3", Left(LookedUpForm, 6) == "to be " && S(SI + 1) == " ")) {
    AppendCode("88");
    return kLeave;
  }
  // 4: a past verb after an earlier auxiliary is a perfect.
  if (GATED(ClassIs(3) && Tense.value() > 0, "4", Contains(H, "95") && WordClass == 3 && !Contains(H, "03") && Tense > 0)) {
    if (RULE("4a", !InList(S(SI - 2), " to will could would should must "))) Tense = 2;
  }
  // 5: "ollut" before a verb is an auxiliary; "pitäisi olla" + a present
  // verb: "pitäisi".
  if (GATED(ClassIs(3) && TI.value() > 2, "5", TI > 2 && WordClass == 3)) {
    if (RULE("5a", Right(T(TI - 2), 6) == " ollut")) {
      Tense = 3;
      SetCode(TI - 2, "95");
    }
    if (RULE("5b", T(TI - 2) == "pitäisi olla"_w && Tense == 0)) T(TI - 2) = "pitäisi"_w;
  }
  // 6: "unknown," after an adjective: "tuntematonta" joins it.
  if (GATED(Misses(0) || SourceMisses(1) || (ClassIs(5) && CodesEnd("05")), "6", S(SI + 1) != " " && CodesEndWith("05") && WordClass == 5 &&
                    InList(Right(T(TI), 5), " maton mätön "_w))) {
    Text ending;
    ending = "tä"_w;
    if (Right(T(TI), 5) == "maton") ending = "ta";
    T(TI - 2) = T(TI - 2) + JoiningBlank(T(TI - 1)) + T(TI) + ending;
    TI = TI - 2;
    DropLastCode();
  }
  // 7: where the word's hyphen stands.
  STEP("7");
  Num hyphen;
  hyphen = InStr(T(TI), "-");
  // 8, 9: a past participle after a noun is a simple past.
  if (GATED(Misses(0) || (ClassIs(3) && NumIs(Tense, 3) && CodesEnd("01")), "8", WordClass == 3 && Tense == 3 && hyphen == 0 && CodesEndWith("01"))) Tense = 1;
  if (GATED(Misses(0) || (ClassIs(3) && NumIs(Tense, 3) && CodesEnd("0188")), "9", WordClass == 3 && Tense == 3 && hyphen == 0 && CodesEndWith("0188"))) Tense = 1;
  // 10: "etelä-suomi" for "South-Finland": "Etelä-Suomi".
  hyphen = InStr(T(TI), "-");
  if (GATED(Misses(0) || ClassBelow(3), "10", WordClass < 3 && hyphen > 0 && BeginsWithCapital(CasedSourceWord))) {
    CapitaliseAt(T(TI), 1);
    CapitaliseAt(T(TI), hyphen + 1);
  }
  // 11: "of" has its own class.
  if (GATED(WordIs("of"), "11", T(TI) == "of")) WordClass = 91;
  // 12: "for" after a verb and a noun: "to".
  if (GATED(Misses(0) || (CodesEnd("0301") && WordIs("for")), "12", CodesEndWith("0301") && T(TI) == "for")) T(TI) = "to";
  // 13: "he" before a past verb: "hän", the simple past.
  if (GATED(ClassIs(3) && Tense.value() > 0 && CodesEnd("29"), "13", CodesEndWith("29") && WordClass == 3 && Tense > 0)) {
    if (RULE("13a", S(SI - 2) == "he")) T(TI - 2) = "hän"_w;
    Tense = 1;
  }
  // 14: "may" after a noun before a verb: "ehkä".
  if (GATED(ClassIs(3) && NumIs(Tense, 0) && CodesEnd("01"), "14", CodesEndWith("01") && WordClass == 3 && Tense == 0)) {
    if (RULE("14a", S(SI - 2) == "may")) {
      T(TI - 2) = "ehkä"_w;
      SetCode(TI - 2, "88");
    }
  }
  // 15: a noun after postposition, noun and "of" takes the slot of "of".
  if (GATED(ClassBelow(3) && CodesEnd("610191"), "15", CodesEndWith("610191") && WordClass < 3)) {
    T(TI - 2) = T(TI);
    TI = TI - 2;
    DropLastCode();
  }
  // 16: "with" before a possessive: the postposition "kanssa".
  if (GATED(ClassIs(98) && CodesEnd("90"), "16", CodesEndWith("90") && WordClass == 98)) {
    if (RULE("16a", T(TI - 2) == "with")) {
      SetCode(TI - 2, "61");
      T(TI - 2) = "kanssa";
    }
  }
  // 17: "tekeminen" after a possessive joins the next noun: "tekemisen työ".
  if (GATED(ClassBelow(3) && CodesEnd("9801"), "17", CodesEndWith("9801") && WordClass < 3)) {
    if (RULE("17a", T(TI - 1) == " " && Right(T(TI - 2), 5) == "minen")) {
      T(TI - 2) = Replace(T(TI - 2), "minen", "misen") + " " + T(TI);
      TI = TI - 2;
      DropLastCode();
    }
  }
  // 18: "ja" between two verbal nouns.
  if (GATED(Misses(0) || (ClassBelow(3) && CodesEnd("88") && WordEnds("minen")), "18", CodesEndWith("88") && WordClass < 3 && Right(T(TI), 5) == "minen")) {
    if (RULE("18a", T(TI - 2) == "ja")) SetCode(TI - 2, "77");
  }
  // 19: "5" is a numeral.
  if (GATED(Misses(0) || (ClassBelow(3) && WordHoldsDigit()), "19", Val(T(TI)) > 0 && WordClass < 3)) WordClass = 5;
  // 20, 21: "kun" or "olevan" + a past verb: its present stem with "na"
  // or "van" in one slot.
  if (GATED(ClassIs(3) && Tense.value() > 0 && TI.value() > 2, "20", TI > 2 && WordClass == 3 && Tense > 0)) {
    if (RULE("20a", T(TI - 2) == "kun")) {
      Conjugate(TI, 1, "na");
      T(TI - 2) = "";
      WordClass = 8;
    }
  }
  if (GATED(ClassIs(3) && Tense.value() > 0 && TI.value() > 2, "21", TI > 2 && WordClass == 3 && Tense > 0)) {
    if (RULE("21a", T(TI - 2) == "olevan")) {
      Conjugate(TI, 1, "van");
      T(TI - 2) = "";
      WordClass = 8;
    }
  }
  return kGoOn;
}

}  // namespace parlento::enfi02
