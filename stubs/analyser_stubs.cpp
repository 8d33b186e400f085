// Stand-in for the participle stem look-up of the last Finnish analysis
// stages, as they will do it: the verb of a past-participle or passive stem
// ("tehty", "sanottu") is found and the English perfect or passive is built
// around it.
#include "engine/procedures.h"

namespace parlento {

namespace {

bool Look(int cut, const char* ending) {
  // A hit already made counts as success, so after one the rest of a chain searches nothing.
  if (WordHandled > 0) return true;
  Num c = cut;
  Text e = ending;
  LookUpWord(c, e);
  return (WordHandled > 0).is_true();
}

bool Rebuild(const char* ending) {
  if (WordHandled > 0) return true;
  Num set = 6, cut = 1;
  Text e = ending;
  RebuildVerbBaseForm(set, cut, e);
  if ((WordHandled > 0).is_true()) {
    PendingWord = "";
    return true;
  }
  return false;
}

// Turns a hit of any class but 3 into a miss: the flag returns to 0 and TargetIndex steps back one
// slot, so the next chain can search.
void TakeBackAllButVerb() {
  if ((WordHandled > 0 && WordClass != 3).is_true()) {
    WordHandled = 0;
    TargetIndex = TargetIndex - 1;
  }
}

}  // namespace

PARLENTO_STUB void LookUpParticipleStemAndPerfect(Num& cut, Text& ending) {
  core::Tolerant tolerant;  // the strict last analysis stage calls it
  Num& TI = TargetIndex;
  Num& SI = SourceIndex;
  Text copy;
  copy = CurrentWord;
  if (cut > 0) CurrentWord = Left(CurrentWord, Len(CurrentWord) - cut);
  CurrentWord = CurrentWord + ending;
  WordHandled = 0;
  // The result is kept in WordHandled and the order is the priority. A verb found here makes the
  // second chain stop at its first call; a hit of another class is taken back first, so that chain
  // still runs.
  Look(2, "da") || Look(1, "a") || Look(2, "na");
  TakeBackAllButVerb();
  Look(2, "la") || Look(2, "a") || Look(1, "taa") || Rebuild("iin") || Rebuild("tiin") || Look(5, "a");
  TakeBackAllButVerb();
  if (!(WordHandled > 0).is_true()) {
    CurrentWord = copy;
    return;
  }
  if ((TI > 2 && BeginsWith(T(TI - 2), "will be ")).is_true() || DeferredWord != "") {
    Tense = 3;
    return;
  }
  if ((TI > 2 && T(TI - 2) == "don't" && S(SI - 2) == "eiv\xE4t").is_true()) T(TI - 2) = "are not";
  if ((TI > 2 && T(TI - 2) == "would be").is_true()) {
    Tense = 3;
    return;
  }
  if ((EndsWith(ClassHistory, "01") && PreviousPendingWord != "" &&
       InList(PreviousPendingWord, PrepositionList)).is_true()) {
    Tense = 3;
    MidSet(TargetTags, TI, 2, "33");
    return;
  }
  // MakePastForm meets Tense 2 only when TI is at most 2. Further on it meets 3, and a genitive
  // flag two slots back returns before it is called.
  Tense = 2;
  if ((TI > 2).is_true()) {
    Tense = 3;
    if ((GenitiveFlags(TI - 2) > 0).is_true()) return;
  }
  MakePastForm();
  if ((EndsWith(S(SI), "tut") || EndsWith(S(SI), "tyt")).is_true()) PluralFlag = 1;
  Tense = 3;
  WordClass = 5;
  if ((PendingWord == "was" || PendingWord == "were").is_true()) PendingWord = "";
  // The auxiliary is sought two and four slots back; with TI at 5 these are target slots 3 and 1.
  // Source and target must both match: "on" given as "is" becomes "has been", but an "on"
  // translated some other way stays.
  for (int back : {2, 4}) {
    if (!(TI > back).is_true()) continue;
    if ((S(SI - back) == "on").is_true()) {
      if ((T(TI - back) == "is").is_true()) {
        T(TI - back) = "has been";
        WordClass = 9;
      } else if ((T(TI - back) == "are").is_true()) {
        T(TI - back) = "have been";
        WordClass = 9;
      }
    }
    if ((S(SI - back) == "oli").is_true() && (T(TI - back) == "was" || T(TI - back) == "were").is_true()) {
      T(TI - back) = "had been";
      WordClass = 9;
    }
  }
  CurrentWord = copy;
}

}  // namespace parlento
