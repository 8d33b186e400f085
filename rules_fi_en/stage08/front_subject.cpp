// "talo" after "on iso" (the verb phrase before it): the noun goes in
// front of the phrase, which agrees with it ("houses" + "is big" gives
// "houses are big"); the merged slot is coded "88" and a comma stands
// before it.
#include "rules_fi_en/stage08/stage08.h"

#define PARLENTO_RULE_GROUP "fi-en.stage08.front"

namespace parlento::stage08 {

void FrontSubjectBeforeCopula(Num& done) {
  core::Tolerant tolerant;
  Num& TI = TargetIndex;
  Num copula_kind;

  // 1, 2: which copula opens the phrase; neither: nothing changes.
  copula_kind = 0;
  if (RULE("1", BeginsWith(Tr(-2), "is "))) copula_kind = 1;
  if (RULE("1", BeginsWith(Tr(-2), "are "))) copula_kind = 2;
  if (RULE("2", !(copula_kind > 0))) return;
  // 3: the copula agrees with the current word.
  if (GATED(NumIs(PluralFlag, 0), "3", copula_kind == 2 && PluralFlag == 0)) Tr(-2) = Replace(Tr(-2), "are ", "is ");
  if (GATED(NumAbove(PluralFlag, 0), "3", copula_kind == 1 && PluralFlag > 0)) Tr(-2) = Replace(Tr(-2), "is ", "are ");
  // 4 to 10: the word in front of the phrase, in its slot, coded absorbed.
  ApplySourceCapitalisation();
  Tr(-2) = Tr(0) + JoiningBlank(Tr(-1)) + Tr(-2);
  TI = TI - 2;
  SetCodeR(0, "88");
  SetTagR(0, "  ");
  Tr(-1) = ", ";
  done = 1;
}

}  // namespace parlento::stage08
