// The second member of a coordination whose first member is a cut-off
// compound part ("koulu- ja kotiasioissa"): the source word two words
// ahead is looked up (or analysed) and joined to the current slot behind
// " ja ", which the English post-edit turns into " and "; "ja" and the
// second member are taken in, so the driver goes on after them.
#include "rules_fi_en/stage13/stage13.h"

namespace parlento::stage13 {

PARLENTO_BLOCK_TWICE
void JoinNextConjunctBody() {
  core::Tolerant tolerant;
  CurrentWord = LCase(Sr(4));
  Num cut = 0;
  Text ending = "";
  LookUpWord(cut, ending);
  GATE(NumIs(WordHandled, 0))
  if (Holds(WordHandled == 0)) AnalyseInflectedFinnishWord();
  if (!Holds(WordHandled > 0)) return;
  if (Holds(Contains(T(TI), " ") && WordClass == 9)) StripArticleAndToBe();
  T(TI - 1) = T(TI - 1) + " ja " + T(TI);
  TI = TI - 1;
  gen(TI) = gen(TI + 1);
  SI = SI + 4;
}
void JoinNextConjunct() { return PARLENTO_RUN_BLOCK(JoinNextConjunctBody); }

}  // namespace parlento::stage13
