// TranslateTimeAndAge: English words that begin with a number. Clock times
// ("5pm", "5 pm": "kello 17") and day ordinals ("3rd": "3 päivä") are
// finished here as the driver finishes a word (the word, its separator and
// its code), and the following source word becomes the current word; ages
// ("5-year-old": "5 vuotias") are ordinary targets.
#include "rules_en_fi/shapes/shapes.h"

#define PARLENTO_RULE_GROUP "word-shapes.numbers"

namespace parlento {

using namespace shapes;

namespace {

// 2.1, 3.1: "at 5pm": the "at" before the time emptied, coded "99".
void DropAtBeforeTime() {
  if (TI > 1) {
    if (RULE("at", T(TI - 1) == "at")) {
      T(TI - 1) = "";
      MidSet(ClassHistory, Len(ClassHistory) - 1, 2, "99");
    }
  }
}

// The word and its separator written, the word's code appended.
void WriteFinished(const Text& text, const Text& code_of_word) {
  TI = TI + 1;
  T(TI) = text;
  TI = TI + 1;
  T(TI) = S(SI + 1);
  ClassHistory = ClassHistory + code_of_word;
}

}  // namespace

void TranslateTimeAndAge() {
  core::Tolerant tolerant;
  Num hour;
  Text age;
  Num p;
  // 1: "1-0": digits at both ends stay as they are.
  if (RULE("1", FirstIsDigit(Trim(CurrentWord)) && LastIsDigit(Trim(CurrentWord)))) {
    Emit(CurrentWord, 2);
    return;
  }
  // 2: "5pm": "kello 17".
  if (RULE("2", InList(Right(CurrentWord, 2), " pm am "))) {
    DropAtBeforeTime();
    hour = Val(CurrentWord);
    if (EndsWith(CurrentWord, "pm")) hour = hour + 12;
    WriteFinished("kello " + Str(hour), "01");
    SI = SI + 2;
    CurrentWord = LCase(S(SI));
    return;
  }
  // 3: "5 pm": the same with "pm" as the next token.
  if (RULE("3", S(SI + 2) == "pm" || S(SI + 2) == "am")) {
    DropAtBeforeTime();
    hour = Val(CurrentWord);
    if (S(SI + 2) == "pm") hour = hour + 12;
    WriteFinished("kello " + Str(hour), "01");
    SI = SI + 4;
    CurrentWord = LCase(S(SI));
    return;
  }
  // 4: "3rd": "3 päivä"; "3rd of" takes "of" in with code "91".
  if (RULE("4", InList(Right(CurrentWord, 2), " st nd rd th "))) {
    WriteFinished(Left(CurrentWord, Len(CurrentWord) - 2) + " päivä"_w, "01");
    SI = SI + 2;
    CurrentWord = LCase(S(SI));
    if (RULE("4.4", CurrentWord == "of")) {
      WriteFinished("of", "91");
      SI = SI + 2;
      CurrentWord = LCase(S(SI));
    }
    return;
  }
  // 5: "5-year-old": "5 vuotias"; "5-year-olds" the same, plural.
  if (RULE("5a", EndsWith(CurrentWord, "-year-old"))) age = "vuotias";
  if (RULE("5b", EndsWith(CurrentWord, "-year-olds"))) {
    age = "vuotias";
    PluralFlag = 1;
  }
  if (age != "") {
    p = InStr(CurrentWord, "-");
    Emit(Left(CurrentWord, p - 1) + " " + age, 1);
  }
}

}  // namespace parlento
