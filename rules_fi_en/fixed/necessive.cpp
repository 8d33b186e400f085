// The Finnish necessive: a copula and a present participle in -va/-vä say
// what must be done. "Kirja on luettava" glossed "is" and "read" gives
// "must read": the copula's slot is emptied and absorbed ("88"), and the
// participle's slot reads "must " and the verb.
#include "rules_fi_en/fixed/fixed.h"

#define PARLENTO_RULE_GROUP "fi.fixed.necessive"

namespace parlento {
namespace {

// A look-up that found no verb is taken back.
void UndoNonVerb() {
  if (WordClass != 3 && WordHandled > 0) {
    WordHandled = 0;
    TargetIndex = TargetIndex - 1;
  }
}

}  // namespace

void TranslateFinnishNecessive(Num& done) {
  Num& TI = TargetIndex;
  Num copula;
  Num p;
  // 1: "on luettava" -- the "is" earlier in the sentence becomes "must".
  STEP("1");
  copula = 0;
  p = InStr(1, ClassHistory, "95");
  if (RULE("1.2", p > 0 && InList(T(p), " is are "))) copula = p;
  if (TI > 1) {
    if (RULE("1.3", gen(TI - 1) > 0)) copula = 0;
  }
  if (RULE("1.4", Len(CurrentWord) > 8 && copula > 0)) {
    fixed::LookUp(2, "a");
    if (WordHandled == 0) fixed::LookUp(7, "taa");
    UndoNonVerb();
    if (WordHandled > 0) {
      T(copula) = "";
      T(TI) = "must " + T(TI);
      WordClass = 8;
      SetCode(copula, "88");
      done = 1;
      return;
    }
  }
  // 2: "must" already stands before the word: the verb's base form.
  if (TI > 1) {
    if (RULE("2", Right(T(TI - 1), 5) == " must")) {
      fixed::LookUp(2, "a");
      UndoNonVerb();
      if (WordHandled > 0) {
        done = 1;
        return;
      }
    }
  }
  // 3: a participle ending the sentence is looked up as it stands.
  if (RULE("3", InList(Right(CurrentWord, 2), " va vä "_cp) && SourceIndex + 2 >= SourceTokenCount)) {
    fixed::LookUp(0, "");
    if (WordHandled > 0) done = 1;
  }
}

}  // namespace parlento
