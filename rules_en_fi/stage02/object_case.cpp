// Final stage: the object case of a noun after a verb ("I see the house"
// gives "talon"), numbers joined with their words, genitive nouns joined,
// classes of single Finnish words repaired, "of" with an -ing form, and the
// tags of when-clause and question openers and numerals.
#include "core/word_marks.h"
#include "rules_en_fi/question_shape.h"
#include "rules_en_fi/stage02/stage02.h"

#define PARLENTO_RULE_GROUP "en-fi.stage02.objects"

namespace parlento::enfi02 {

namespace {

// x ends in a digit (an empty x too: InStr finds "" at once).
Tri EndsInDigit(const Text& x) { return InStr("0123456789", Right(x, 1)) > 0; }

}  // namespace

bool RunObjectCase() {
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;

  // 1: "näen" + "talo": the object "talon", finished.
  // (Not the subject after a question's "do": "Missä Tom asuu?")
  // (Nor a noun after "been": "It has been cold." gives "Se on ollut kylm\xE4".)
  if (GATED(ClassBelow(3) && CodesEnd("03"), "1",
            CodesEndWith("03") && WordClass < 3 && !enfi::SubjectOfQuestionDo() && !enfi::ComplementOfBeen())) {
    Text first;
    first = Left(T(TI), 1);
    Paradigm(1, T(TI));
    if (SlotRef<Text> slot = T(TI); slot.ptr()) MidSet(*slot.ptr(), 1, 1, first);
    T(TI) = FormOf(T(TI), 1 + PluralFlag);
    AppendCode("01");
    return kLeave;
  }
  // 2: "kanssa" + an adjective before a number: "ison 5".
  if (GATED(SourceMisses(2) || (ClassIs(5) && CodesEnd("61") && PendingIs("")), "2", CodesEndWith("61") && WordClass == 5 && PendingWord == "" && EndsInDigit(S(SI + 2)))) {
    Paradigm(1, T(TI));
    T(TI) = FormOf(T(TI), 1) + " " + S(SI + 2);
    SI = SI + 2;
  }
  // 3: a genitive noun after an untagged noun: joined without a blank.
  if (GATED(Misses(0) || (ClassBelow(3) && CodesEnd("01")), "3", CodesEndWith("01") && WordClass < 3 && gen(TI) > 0)) {
    if (RULE("3a", tag(TI - 2) == "  ")) {
      gen(TI - 2) = gen(TI);
      if (RULE("3b", BeginsWithCapital(CasedSourceWord))) CapitaliseFirst(T(TI));
      T(TI - 2) = T(TI - 2) + T(TI);
      TI = TI - 2;
      DropLastCode();
    }
  }
  // 4: "at" glossed "ääressä": "at", a preposition.
  if (GATED(SourceMisses(0) || WordIs("\xE4\xE4ress\xE4"), "4", T(TI) == "ääressä"_w && S(SI) == "at")) {
    T(TI) = "at";
    WordClass = 90;
  }
  // 5, 6: "ovat" is an auxiliary, "kaikki" a determiner.
  if (GATED(WordIs("ovat"), "5", T(TI) == "ovat")) WordClass = 95;
  if (GATED(WordIs("kaikki"), "6", T(TI) == "kaikki")) WordClass = 5;
  // 7: "1990's": "1990".
  if (GATED(WordEnds("'s"), "7", Val(T(TI)) > 0 && Right(T(TI), 2) == "'s")) {
    T(TI) = Replace(T(TI), "'s", "");
    gen(TI) = 0;
  }
  // 8: a postposition of the list.
  if (RULE("8", LCaseIn(T(TI), PostpositionList))) WordClass = 61;
  // 9: "5" is a numeral. An empty word is none (the search for its
  // last letter among the digits would find the empty text at once).
  if (GATED(WordHoldsDigit(), "9", Len(T(TI)) > 0 && EndsInDigit(T(TI)))) {
    WordClass = 5;
    SetTag(TI, "Nu");
  }
  // 10: "5" + "million": "5 miljoonaa" in one slot.
  if (GATED(CodesEnd("05"), "10", CodesEndWith("05") && InList(CasedSourceWord, NumberWords))) {
    if (RULE("10a", tag(TI - 2) == "Nu")) {
      T(TI - 2) = T(TI - 2) + JoiningBlank(T(TI - 1)) + T(TI);
      DropLastCode();
      TI = TI - 2;
    }
  }
  // 11: a second genitive in a row absorbs the noun before.
  if (GATED(Misses(0) || (ClassBelow(3) && CodesEnd("01")), "11", CodesEndWith("01") && WordClass < 3 && gen(TI) > 0)) {
    if (RULE("11a", tag(TI - 2) == "  ")) SetCode(TI - 2, "88");
  }
  // 12: "of" + "testing": "testaamisesta".
  if (GATED(Misses(0) || (CodesEnd("91") && WordEnds("minen")), "12", CodesEndWith("91") && T(TI) != "ihminen" && Right(T(TI), 5) == "minen" &&
                     Right(CasedSourceWord, 3) == "ing")) {
    Text ending;
    ending = "misestä"_w;
    if (Mid(T(TI), Len(T(TI)) - 5, 1) == "a") ending = "misesta";
    T(TI) = Replace(T(TI), "minen", ending);
    T(TI - 2) = "";
    SetCode(TI - 2, "88");
    WordClass = 61;
  }
  // 13: "is" for "have" or "had" after a noun or a pronoun.
  if (GATED(CodesEnd("01") || CodesEnd("29"), "13", CodesEndWith("01") || CodesEndWith("29"))) {
    if (RULE("13a", T(TI) == "is" && CasedSourceWord == "have")) T(TI) = "have";
    if (RULE("13b", T(TI) == "is" && CasedSourceWord == "had")) T(TI) = "had";
  }
  // 14: "olisi ... kuin" for "would like": "haluaisi".
  if (GATED(WordIs("kuin"), "14", TI > 4 && T(TI) == "kuin" && CasedSourceWord == "like")) {
    if (RULE("14a", T(TI - 4) == "olisi")) {
      T(TI - 4) = "";
      T(TI) = "haluaisi";
    }
  }
  // 15-18: "when" and "while" open a clause: the tag "ww".
  if (GATED(LookedUpForm.str().find(' ') != std::string::npos || LookedUpForm.str() == "when" || LookedUpForm.str() == "while", "15", InList(LookedUpForm, " when while "))) SetTag(TI, "ww");
  if (GATED(LookedUpForm.str().starts_with("when "), "16", Left(LookedUpForm, 5) == "when ")) SetTag(TI, "ww");
  if (GATED(LookedUpForm.str().starts_with("while "), "17", Left(LookedUpForm, 6) == "while ")) SetTag(TI, "ww");
  if (GATED(LookedUpForm.str().starts_with("as "), "18", Left(LookedUpForm, 3) == "as ")) SetTag(TI, "ww");
  // 19: a word that repeats its separator.
  if (GATED(!TargetAt(0) || !TargetAt(-1) || *TargetAt(0) == *TargetAt(-1), "19", TI > 2 && T(TI) == T(TI - 1))) T(TI - 1) = " ";
  // 20: "5 kg" is a numeral.
  if (GATED(WordHoldsDigit(), "20", Val(T(TI)) > 0)) WordClass = 5;
  // 21: a noun typed with a capital keeps it.
  if (GATED(ClassBelow(3), "21", WordClass < 3 && BeginsWithCapital(CasedSourceWord))) CapitaliseFirst(T(TI));
  // 22: "Do" opening the sentence: a question.
  if (GATED(WordInList({"Do", "Does", "Did", "Will"}), "22", TI == 1 && InList(T(TI), " Do Does Did Will "))) {
    SetTag(1, "??");
    WordClass = 8;
  }
  // 23: "has" left in English is an auxiliary.
  if (GATED(WordInList({"has", "have", "had"}), "23", InList(T(TI), " has have had "))) WordClass = 95;
  // 24: "5" + "kilogramma": "5 kilogrammaa", finished.
  if (GATED(Misses(0) || (CodesEnd("05") && WordIs("kilogramma")), "24", CodesEndWith("05") && T(TI) == "kilogramma")) {
    if (RULE("24a", tag(TI - 2) == "Nu")) {
      T(TI - 2) = T(TI - 2) + " kilogrammaa";
      TI = TI - 2;
      SetCode(TI, "88");
      SetTag(TI, "  ");
      return kLeave;
    }
  }
  // 25: a past verb after an adjective: a perfect.
  if (GATED(ClassIs(3) && NumIs(Tense, 1) && CodesEnd("05"), "25", CodesEndWith("05") && WordClass == 3 && Tense == 1)) Tense = 2;
  // 26: "yli" + "5": "yli 5", a numeral (with the backslash word typed
  //     between them: "over\\0 5").
  if (GATED(Misses(0) || SourceMisses(2) || WordInList({"yli", "ala", "melkein", "l\xE4hes"}), "26", InList(T(TI), " yli ala melkein lähes "_w) && EndsInDigit(S(SI + 2)))) {
    T(TI) = T(TI) + JoiningBlank(S(SI + 1)) + S(SI + 2);
    SI = SI + 2;
    SetTag(TI, "Nu");
  }
  // 27: "sille": "to" and "its" in slots of their own.
  if (GATED(WordIs("sille"), "27", T(TI) == "sille")) {
    AppendCode("90");
    T(TI) = "to";
    TI = TI + 1;
    T(TI) = " ";
    TI = TI + 1;
    T(TI) = "its";
    WordClass = 98;
  }
  // 28: "tekeminen" before a noun: "tekemisen", a postposition.
  if (GATED(ClassBelow(3) && CodesEnd("01"), "28", CodesEndWith("01") && WordClass < 3)) {
    if (RULE("28a", Right(T(TI - 2), 5) == "minen")) {
      T(TI - 2) = Replace(T(TI - 2), "minen", "misen");
      SetCode(TI - 2, "61");
    }
  }
  return kGoOn;
}

}  // namespace parlento::enfi02
