// The eighth stage of the Finnish-to-English chain, entered as the last
// step of the seventh: the rule blocks run in order; the first rule that
// finishes or closes the word, or returns, ends the chain for it, and a
// word that no rule ended goes on to the ninth stage.
#include "rules_fi_en/stage08/stage08.h"

#include "engine/procedures.h"

namespace parlento {

using namespace stage08;

namespace {

bool RunBlocks() {
  // The blocks in running order.
  static constexpr bool (*kBlocks[])() = {
      JoinsVerbFormsModals,      VerbFormsPossessionJoins, GenitiveChainsNumeralsNegation,
      VerbAgreementPhraseMerges, VerbEndingsPronouns,      NounPhrasesNumbers,
  };
  for (auto block : kBlocks) {
    if (block()) return kLeave;
  }
  return kGoOn;
}

}  // namespace

void ApplyFiEnRulesStage08() {
  core::Tolerant tolerant;
  ClearScratch();
  if (RunBlocks()) return;
  ApplyFiEnRulesStage09();
}

}  // namespace parlento
