// Final stage: word-specific glosses ("strike" as a blow, "pretty" as
// "aika"), past verbs after a noun or a preposition, names joined to the
// word before, -ing forms after a comma in -massa/-mässä, and the target
// index realigned with the class history.
#include "core/word_marks.h"
#include "rules_en_fi/stage02/stage02.h"

#define PARLENTO_RULE_GROUP "en-fi.stage02.progressive"

namespace parlento::enfi02 {

bool RunProgressiveForms() {
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Text& H = ClassHistory;

  // 1: "sanantapa" after punctuation: "sanomassa".
  if (GATED(WordIs("sanantapa"), "1", TI > 2 && T(TI) == "sanantapa")) {
    if (RULE("1a", T(TI - 1) != " ")) {
      T(TI) = "sanomassa";
      WordClass = 8;
    }
  }
  // 2: a past verb after a noun: the simple past.
  if (GATED(ClassIs(3) && Tense.value() > 0 && CodesEnd("01"), "2", CodesEndWith("01") && WordClass == 3 && Tense > 0)) Tense = 1;
  // 3, 4: "strike on" is a blow, "strike in" the verb "iskeä".
  if (GATED(SourceMisses(2) || WordIs("lakko"), "3", T(TI) == "lakko" && S(SI + 2) == "on")) T(TI) = "isku";
  if (GATED(SourceMisses(2) || WordIs("lakkoilla"), "4", T(TI) == "lakkoilla" && S(SI + 2) == "in")) T(TI) = "iskeä"_w;
  // 5: a name before the word counts as a noun.
  if (GATED(CodesEnd("02"), "5", CodesEndWith("02"))) LastCodeDigitToOne();
  // 6: "kaupunki" + "Helsinki": "kaupunki Helsinki" in one slot.
  if (GATED(ClassIs(2) && CodesEnd("01"), "6", CodesEndWith("01") && WordClass == 2 && BeginsWithCapital(CasedSourceWord))) {
    CapitaliseFirst(T(TI));
    T(TI - 2) = T(TI - 2) + JoiningBlank(T(TI - 1)) + T(TI);
    TI = TI - 2;
    DropLastCode();
  }
  // 7: "strike in" as a noun: "isku".
  if (GATED(SourceMisses(2) || WordIs("lakko"), "7", T(TI) == "lakko" && S(SI + 2) == "in")) T(TI) = "isku";
  // 8: a past verb after a preposition: the passive participle as an
  // adjective ("in the broken" gives "rikottu").
  if (GATED(ClassIs(3) && Tense.value() > 0 && CodesEnd("90"), "8", CodesEndWith("90") && WordClass == 3 && Tense > 0)) {
    Conjugate(TI, 3, "");
    WordClass = 5;
    Tense = 0;
  }
  // 9: "pretty" before an adjective: "aika".
  if (GATED(ClassIs(5) && TI.value() > 2, "9", TI > 2 && WordClass == 5)) {
    if (RULE("9a", S(SI - 2) == "pretty")) T(TI - 2) = "aika";
  }
  // 10: "Sallia" + a word + a verb: the word first, then "is".
  if (GATED(Misses(-4) || (ClassIs(3) && NumIs(TI, 5)), "10", TI == 5 && T(1) == "Sallia" && WordClass == 3)) {
    T(1) = T(3);
    T(3) = "is";
    MidSet(H, 1, 4, "8895");
    Tense = 1;
  }
  // 11: "...teleminen" before "to": "...telemassa".
  if (GATED(SourceMisses(2) || WordEnds("teleminen"), "11", Right(T(TI), 9) == "teleminen" && S(SI + 2) == "to")) {
    T(TI) = Replace(T(TI), "minen", "massa");
    WordClass = 8;
  }
  // 12: an -ing verb after an auxiliary: the active participle.
  if (GATED(ClassIs(3) && CodesEnd("95"), "12", CodesEndWith("95") && WordClass == 3 && Right(CasedSourceWord, 3) == "ing")) {
    Conjugate(TI, 4, "");
    WordClass = 8;
  }
  // 13: ", reading books" after a noun: "lukemassa".
  if (GATED(ClassIs(3) && PluralFlag.value() > 0 && CodesEnd("01"), "13", CodesEndWith("01") && WordClass == 3 && PluralFlag > 0 && Right(CasedSourceWord, 3) == "ing")) {
    if (RULE("13a", T(TI - 1) == ", ")) {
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
      ending = "mässä"_w;
      if (Right(FormTable(1), 1) == "a") ending = "massa";
      T(TI) = FormOf(T(TI), 1) + ending + rest;
      WordClass = 8;
    }
  }
  // 14: ", lukeminen" from an -ing form: "lukemassa".
  if (GATED(Misses(0) || (CodesEnd("01") && WordEnds("minen")), "14", CodesEndWith("01") && Right(T(TI), 5) == "minen" && Right(CasedSourceWord, 3) == "ing")) {
    if (RULE("14a", T(TI - 1) == ", ")) {
      Paradigm(1, T(TI));
      Text ending;
      ending = "mässä"_w;
      if (Right(FormTable(4), 1) == "a") ending = "massa";
      T(TI) = Left(T(TI), Len(T(TI)) - 5) + ending;
      WordClass = 8;
    }
  }
  // 15: the word moves to the slot that follows the last code.
  STEP("15");
  Num slot;
  Text copy;
  slot = Len(H) + 1;
  copy = T(TI);
  if (RULE("15a", TI != slot)) {
    TI = slot;
    T(TI) = copy;
  }
  return kGoOn;
}

}  // namespace parlento::enfi02
