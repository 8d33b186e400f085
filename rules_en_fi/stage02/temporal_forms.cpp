// Final stage: word fixes ("viime", "neuvottelu on", "many of"), tense after
// Finnish modal forms, capitalised names joined, a word joined to "kun" or
// "nämä" before it, compass words before a name, and three non-finite verb
// forms: "is reading" as "lukemassa", "-van" and "when reading" as
// "lukiessa".
#include "core/word_marks.h"
#include "rules_en_fi/stage02/stage02.h"

#define PARLENTO_RULE_GROUP "en-fi.stage02.temporal"

namespace parlento::enfi02 {

namespace {

// A capitalised source word whose previous target word stands unchanged,
// as a name does: the two join into the previous slot.
void JoinNameToPrevious() {
  Num& TI = TargetIndex;
  CapitaliseFirst(T(TI));
  T(TI - 2) = T(TI - 2) + JoiningBlank(T(TI - 1)) + T(TI);
  TI = TI - 2;
  gen(TI) = gen(TI + 2);
  DropLastCode();
}

// "massa" or "mässä" by the last letter of a paradigm ending; a test that
// fails takes the back-vowel ending.
Text ByVowel(const Text& form, const char* back, const char* front) {
  Text ending;
  ending = front;
  if (Right(form, 1) == "a") ending = back;
  return ending;
}

}  // namespace

bool RunTemporalForms() {
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Text& H = ClassHistory;

  // 1: "negotiations on": "on" as "from".
  if (GATED(SourceMisses(2) || WordIs("neuvottelu"), "1", T(TI) == "neuvottelu" && S(SI + 2) == "on")) S(SI + 2) = "from";
  // 2: "last": "viimeinen", an adjective.
  if (GATED(Misses(0) || SourceIs("last"), "2", T(TI) == "viime" && CasedSourceWord == "last")) {
    T(TI) = "viimeinen";
    WordClass = 5;
  }
  // 3: after "voinut" the verb is present. [never at the first word]
  if (HasPreviousWord() && GATED(Misses(-2) || (ClassIs(3) && NumIs(Tense, 1) && TI.value() > 2), "3", TI > 2 && WordClass == 3 && Tense == 1 && Right(T(TI - 2), 6) == "voinut")) Tense = 0;
  // 4: "määrästä" is a postposition.
  if (GATED(SourceIs("m\xE4\xE4r\xE4st\xE4"), "4", CasedSourceWord == "määrästä"_w)) WordClass = 61;
  // 5: "the dogs bark": a verb without -s shows a plural subject.
  if (GATED(ClassIs(3) && NumIs(Tense, 0) && NumIs(PluralSubject, 0) && CodesEnd("01"), "5",
            WordClass == 3 && CodesEndWith("01") && PluralSubject == 0 && Tense == 0 &&
                CasedSourceWord == LookedUpForm)) {
    PluralFlag = 1;
  }
  // 6: "New" + "York": "New York" in one slot. [never at the first word]
  if (HasPreviousWord() && RULE("6", (CodesEndWith("01") || CodesEndWith("02")) && WordClass < 3 && BeginsWithCapital(CasedSourceWord) &&
                    LCase(T(TI - 2)) == LCase(S(SI - 2)))) {
    JoinNameToPrevious();
  }
  // 7: "kun" + a word: "kun ..." in one slot. [never at the first word]
  if (HasPreviousWord() && RULE("7", TI > 2 && PluralFlag == 0 && T(TI - 1) == " " &&
                    LCaseIn(T(TI - 2), " kun kuin vielä yhä eri nämä näitä niitä noita "_w))) {
    T(TI - 2) = T(TI - 2) + JoiningBlank(T(TI - 1)) + T(TI);
    TI = TI - 2;
    return kLeave;
  }
  // 8: rule 6 again after a name: "New York City". [never at the first word]
  if (HasPreviousWord() && RULE("8", CodesEndWith("02") && WordClass < 3 && BeginsWithCapital(CasedSourceWord) &&
                    LCase(T(TI - 2)) == LCase(S(SI - 2)))) {
    JoinNameToPrevious();
  }
  // 9: "voi olla" + a past verb: "voidaan". [never at the first word]
  if (HasPreviousWord() && GATED(Misses(-2) || (ClassIs(3) && Tense.value() > 0 && SlotIs(-2, "voi olla")), "9", TI > 2 && WordClass == 3 && Tense > 0 && T(TI - 2) == "voi olla")) {
    T(TI - 2) = "voidaan";
    Tense = 0;
  }
  // 10: "many of": "from".
  if (GATED(SourceMisses(2) || LookedUpForm.str() == "many", "10", LookedUpForm == "many" && S(SI + 2) == "of")) S(SI + 2) = "from";
  // 11: a verbal noun after an adjective: "lukemassa".
  if (GATED(Misses(0) || (ClassBelow(3) && CodesEnd("05") && WordEnds("minen")), "11", CodesEndWith("05") && WordClass < 3 && Right(T(TI), 5) == "minen" && T(TI) != "ihminen")) {
    Paradigm(1, T(TI));
    Text ending;
    ending = ByVowel(FormTable(4), "massa", "mässä"_w);
    T(TI) = Left(T(TI), Len(T(TI)) - 5) + ending;
    WordClass = 8;
  }
  // 12: a noun after a numeral is plural. [never at the first word]
  if (HasPreviousWord() && GATED(Misses(-2) || (ClassBelow(3) && CodesEnd("05")), "12", CodesEndWith("05") && WordClass < 3 && tag(TI - 2) == "Nu")) PluralFlag = 1;
  // 13: "is a famous" + "-nen": the tag "aa". [never at the first word]
  if (HasPreviousWord() && RULE("13", CodesEndWith("95") && WordClass == 5 && (T(TI - 2) == "is" || T(TI - 2) == "was") &&
                     S(SI - 2) == "a" && Right(T(TI), 3) == "nen")) {
    SetTag(TI, "aa");
  }
  // 14: "north" + "Finland": "pohjois-Suomi". [never at the first word]
  if (HasPreviousWord() && RULE("14", TI > 2 && WordClass < 3 && Val(T(TI)) == 0 && BeginsWithCapital(CasedSourceWord) &&
                     !Contains(T(TI), "-") &&
                     LCaseIn(S(SI - 2), " north east south west northern eastern southern westwern "))) {
    CapitaliseFirst(T(TI));
    T(TI - 2) = T(TI - 2) + "-" + T(TI);
    DropLastCode();
    WordClass = 1;
    TI = TI - 2;
  }
  // 15: after "voida" the verb is present.
  if (GATED(ClassIs(3) && NumIs(Tense, 1) && TI.value() > 2, "15", TI > 2 && WordClass == 3 && Tense == 1)) {
    if (RULE("15a", Right(T(TI - 2), 6) == " voida")) Tense = 0;
    if (RULE("15b", T(TI - 2) == "voida")) Tense = 0;
  }
  // 16: a past verb after punctuation: a perfect.
  if (GATED(Misses(-1) || (ClassIs(3) && NumIs(Tense, 1) && TI.value() > 2), "16", TI > 2 && WordClass == 3 && Tense == 1 && T(TI - 1) != " ")) Tense = 2;
  // 17: "tapahtumapaikalla" is a postposition.
  if (GATED(WordIs("tapahtumapaikalla"), "17", T(TI) == "tapahtumapaikalla")) WordClass = 61;
  // 18: "is reading": "lukemassa". [never at the first word]
  if (HasPreviousWord() && RULE("18", CodesEndWith("95") && WordClass == 3 && Tense == 0 && PluralFlag == 0 &&
                     Right(CasedSourceWord, 3) == "ing" && InList(S(SI - 2), " is are am "))) {
    Text rest;
    rest = "";
    Num blank;
    blank = InStr(T(TI), " ");
    if (blank > 0) {
      rest = " " + Right(T(TI), Len(T(TI)) - blank);
      T(TI) = Left(T(TI), blank - 1);
    }
    Paradigm(2, T(TI));
    Text ending;
    ending = ByVowel(FormTable(1), "massa", "mässä"_w);
    T(TI) = FormOf(T(TI), 1) + ending + rest;
    WordClass = 8;
  }
  // 19: a verb with "van" pending: "lukevan".
  if (GATED(ClassIs(3) && PendingIs("van"), "19", WordClass == 3 && PendingWord == "van")) {
    Paradigm(2, T(TI));
    Text ending;
    ending = ByVowel(T(TI), "van", "vän"_w);
    T(TI) = FormOf(T(TI), 1) + ending;
    WordClass = 8;
    PendingWord = "";
  }
  // 20: "when reading" + a noun: "lukiessa", the subordinator absorbed.
  if (GATED(ClassBelow(3) && CodesEnd("ww03"), "20", CodesEndWith("ww03") && WordClass < 3)) {
    Paradigm(2, T(TI - 2));
    Text ending;
    ending = ByVowel(FormTable(1), "essa", "essä"_w);
    T(TI - 2) = FormOf(T(TI - 2), 1) + ending;
    MidSet(H, TI - 4, 4, "8861");
    T(TI - 4) = "";
  }
  return kGoOn;
}

}  // namespace parlento::enfi02
