// AgreeDoAuxiliary: questions and clauses whose main verb is held back
// while "do", "does" or "did" stands in an earlier slot. "Tekeekö Matti
// työtä?" has "does" waiting and "work" held back: the subject "Matti"
// keeps "does" and takes the verb after it ("Matti work?"); a plural
// subject makes it "do", a lower-case one takes "the".
#include "rules_fi_en/stage02/stage02.h"

#define PARLENTO_RULE_GROUP "fi-en.stage02.do-support"

namespace parlento {

using namespace stage02;

void AgreeDoAuxiliary(Num& done) {
  core::Tolerant tolerant;
  Num& TI = TargetIndex;
  Text article;

  done = 0;
  // 1: "does" agrees with the subject; the verb follows a final subject.
  GATE(ClassBelow(3) && TextIsNot(DeferredVerb, ""))
  if (Holds(DeferredVerb != "" && WordClass < 3) && RULE("1", InList(Tr(-2), " do does did "))) {
    if (PluralFlag == 0) {
      Tr(-2) = "does";
    } else {
      Tr(-2) = "do";
    }
    if (BeginsWithCapital(CasedSourceWord)) {
      article = "";
    } else {
      article = "the ";
    }
    if (G(0) > 0) SetTagR(0, "g1");
    ApplySourceCapitalisation();
    if (Sr(1) != " ") {
      Tr(0) = Tr(0) + " " + DeferredVerb;
      DeferredVerb = "";
      DeferredWord = "";
      AppendCode("01");
      done = 1;
      return;
    }
    Tr(0) = article + Tr(0);
    AppendCode("01");
    done = 1;
    return;
  }
  // 2: a verb while a verb is held back: the held-back one goes first.
  if (GATED(ClassAbove(2), "2", DeferredVerb != "" && TI > 2 && WordClass > 2)) {
    Tr(-2) = Tr(-2) + " " + DeferredVerb;
    DeferredVerb = "";
    DeferredWord = "";
    SetCodeR(-2, "88");
    return;
  }
  // 3: a noun after a noun: one subject phrase, the verb still waiting.
  GATE(ClassBelow(3) && TextIsNot(DeferredVerb, "") && CodesEnd("01"))
  if (Holds(CodesEndWith("01") && DeferredVerb != "" && WordClass < 3) && RULE("3", Tr(-1) == " ")) {
    ApplySourceCapitalisation();
    MergeIntoPrevious();
    done = 1;
    return;
  }
  // 4: a noun after a noun and a comma: the verb follows the first.
  if (GATED(Misses(-1) || (ClassBelow(3) && CodesEnd("01")), "4", CodesEndWith("01") && DeferredVerb != "" && WordClass < 3 && Tr(-1) != " ")) {
    Tr(-2) = Tr(-2) + " " + DeferredVerb;
    DeferredVerb = "";
    DeferredWord = "";
  }
}

}  // namespace parlento
