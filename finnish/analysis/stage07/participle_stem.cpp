// The participle-stem look-up: a past participle or passive form cut down
// to its stem ("tehty", "sanottu") is found through its verb, and the
// English past participle and the perfect around it are built ("on tehty":
// "has been made"; after "will be" or a genitive the verb stays as it is).
#include "core/rules.h"
#include "finnish/analysis/stage07/stage07.h"

#define PARLENTO_RULE_GROUP "fi.analysis.participle_stem"

namespace parlento {

using namespace analysis;

void LookUpParticipleStemAndPerfect(Num& cut, Text& ending) {
  core::Tolerant tolerant;  // the strict last stage calls it too
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Text given;
  given = CurrentWord;
  // 1: the stem form the candidates work on.
  STEP("1");
  if (cut > 0) CurrentWord = Left(CurrentWord, Len(CurrentWord) - cut);
  CurrentWord = CurrentWord + ending;
  // 2: "tehty" -- "tehdä"; only a verb is kept.
  STEP("2");
  More(2, "da");
  More(1, "a");
  More(2, "na");
  KeepOnlyVerb();
  More(2, "la");
  More(2, "a");
  More(1, "taa");
  if (!Found()) {
    Verb(6, 1, "iin");
    if (!Found()) Verb(6, 1, "tiin");
    if (Found()) PendingWord = "";
  }
  More(5, "a");
  KeepOnlyVerb();
  // 3: after "will be" the verb stays in its base form. (The reads of the
  // slot two back stand under their guard here and below: at the first word
  // they would fail and end the look-up before the participle is made.)
  if (RULE("3", Found() && TI > 2)) {
    if (WordClass == 3 && Left(T(TI - 2), 8) == "will be ") {
      Tense = 3;
      return;
    }
  }
  // 4: nothing found: the word as it was given.
  if (RULE("4", !Found())) {
    CurrentWord = given;
    return;
  }
  // 5: a deferred word waits: the participle alone.
  if (RULE("5", DeferredWord != "")) {
    Tense = 3;
    return;
  }
  // 6: "eivät ole tehty" -- "are not".
  if (TI > 2) {
    if (RULE("6", T(TI - 2) == "don't" && S(SI - 2) == "eiv\xE4t")) T(TI - 2) = "are not";
  }
  // 7: after "would be" the base form.
  if (TI > 2) {
    if (RULE("7", T(TI - 2) == "would be")) {
      Tense = 3;
      return;
    }
  }
  // 8: after a prepositional phrase the base form, tagged.
  if (RULE("8", CodesEndWith("01") && PreviousPendingWord != "" &&
                    InStr(PrepositionList, " " + PreviousPendingWord + " ") > 0)) {
    Tense = 3;
    SetTag(TI, "33");
    return;
  }
  // 9: not at the sentence's start a participle; after a genitive the base
  // form stays.
  STEP("9");
  Tense = 2;
  if (TI > 2) {
    Tense = 3;
    if (gen(TI - 2) > 0) return;
  }
  // 10: the English past participle.
  STEP("10");
  PastForm();
  if (EndingIn(S(SI), 3, " tut tyt ")) PluralFlag = 1;
  Tense = 3;
  WordClass = 5;
  if (PendingWord == "was") PendingWord = "";
  if (PendingWord == "were") PendingWord = "";
  // 14: "on tehty" -- "has been made"; "oli tehty" -- "had been made".
  if (RULE("14", TI > 2)) {
    if (S(SI - 2) == "on") {
      if (T(TI - 2) == "is") {
        T(TI - 2) = "has been";
        WordClass = 9;
      }
      if (T(TI - 2) == "are") {
        T(TI - 2) = "have been";
        WordClass = 9;
      }
    }
    if (S(SI - 2) == "oli") {
      if (T(TI - 2) == "was") {
        T(TI - 2) = "had been";
        WordClass = 9;
      }
      if (T(TI - 2) == "were") {
        T(TI - 2) = "had been";
        WordClass = 9;
      }
    }
  }
  // 15: the same two words back: "on jo tehty".
  if (RULE("15", TI > 4)) {
    if (S(SI - 4) == "on") {
      if (T(TI - 4) == "is") {
        T(TI - 4) = "has been";
        WordClass = 9;
      }
      if (T(TI - 4) == "are") {
        T(TI - 4) = "have been";
        WordClass = 9;
      }
    }
    if (S(SI - 4) == "oli") {
      if (T(TI - 4) == "was") {
        T(TI - 4) = "had been";
        WordClass = 9;
      }
      if (T(TI - 4) == "were") {
        T(TI - 4) = "had been";
        WordClass = 9;
      }
    }
  }
  CurrentWord = given;
}

}  // namespace parlento
