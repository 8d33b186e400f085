// The "being" merge: an attribute phrase that reached this stage as a
// prepositional noun, "being" and the noun after it ("talossa olevan
// miehen": "in the house", "being", "man") is put in English order, the
// noun phrase in front of the prepositional phrase and "being" gone ("man
// in the house"). While the phrase goes on, the current word joins the
// noun after "being". Sets done to 1 when it finished the word.
#include "rules_fi_en/stage13/stage13.h"

#define PARLENTO_RULE_GROUP "fi-en.stage13.beingmerge"

namespace parlento::stage13 {

void MergeBeingParticiple(Num& done) {
  bool merged = false;
  // 1: the phrase closes right after "being": "man in the house". The
  // emptied current slot is given the code "88", so that the history keeps
  // one code a slot (the list leaves it without one).
  if (GATED(SourceMisses(1) || CodesEnd("0188"), "1", CodesEndWith("0188") && Sr(1) != " ")) {
    if (GATED(Misses(-4) || enfi::SlotIs(-2, "being"), "1a", tagR(-4) == "pr" && Tr(-2) == "being")) {
      Tr(-4) = Tr(0) + " " + Tr(-4);
      Tr(0) = "";
      Tr(-2) = "";
      MidSet(ClassHistory, TI - 4, 4, "888888");
      AppendCode("88");
      done = 1;
      return;
    }
  }
  // 2: a noun after "being" and a noun joins it: "old man".
  if (GATED(ClassBelow(3) && PendingIs("") && CodesEnd("018801"), "2", CodesEndWith("018801") && WordClass < 3 && PendingWord == "")) {
    if (GATED(Misses(-6) || enfi::SlotIs(-4, "being"), "2a", tagR(-6) == "pr" && Tr(-4) == "being")) {
      ApplySourceCapitalisation();
      PluralFlag = 0;
      JoinBack();
      merged = true;
      if (Holds(Sr(1) == " ")) {
        done = 1;
        return;
      }
    }
  }
  // 3: a noun after "being" and an adjective: the two, a noun.
  if (GATED(ClassBelow(3) && PendingIs("") && CodesEnd("018805"), "3", CodesEndWith("018805") && WordClass < 3 && PendingWord == "")) {
    if (GATED(Misses(-6) || enfi::SlotIs(-4, "being"), "3a", tagR(-6) == "pr" && Tr(-4) == "being")) {
      ApplySourceCapitalisation();
      PluralFlag = 0;
      JoinBack();
      ClassHistory = Left(ClassHistory, Len(ClassHistory) - 2) + "01";
      merged = true;
      if (Holds(Sr(1) == " ")) {
        done = 1;
        return;
      }
    }
  }
  // 4: another word after "being" and a noun: the noun goes in front and
  // the current word stays for the stage.
  if (GATED(ClassAbove(2) && CodesEnd("018801"), "4", WordClass > 2 && CodesEndWith("018801"))) {
    if (GATED(Misses(-6) || enfi::SlotIs(-4, "being"), "4a", tagR(-6) == "pr" && Tr(-4) == "being")) {
      Tr(-6) = Tr(-2) + " " + Tr(-6);
      Tr(-2) = "";
      Tr(-4) = "";
      MidSet(ClassHistory, TI - 6, 6, "888888");
      return;
    }
  }
  // 5: the phrase closes after a merge: "old man in the house". Without a
  // merge before it the emptied current slot has no code yet: it is given
  // "88", as in 1.
  if (GATED(CodesEnd("018801"), "5", CodesEndWith("018801"))) {
    if (GATED(Misses(-4) || enfi::SlotIs(-2, "being"), "5a", tagR(-4) == "pr" && Tr(-2) == "being")) {
      Tr(-4) = Tr(0) + " " + Tr(-4);
      Tr(0) = "";
      Tr(-2) = "";
      MidSet(ClassHistory, TI - 4, 4, "888888");
      if (!merged) AppendCode("88");
      done = 1;
    }
  }
}

}  // namespace parlento::stage13
