// The fourth stage of the Finnish-to-English chain, run for every word that
// the third stage did not finish: the window breathes once, then the rule
// blocks run in order; the first rule that finishes the word ends the
// stage, and a word that no rule finished goes on to the fifth stage.
#include "rules_fi_en/stage04/stage04.h"

#include "core/window.h"
#include "engine/procedures.h"

namespace parlento {

using namespace stage04;

namespace {

bool RunBlocks() {
  // The blocks in running order.
  static constexpr bool (*kBlocks[])() = {
      PendingWordsPerfectsWordOrder,         WordFixesQuantitiesGivenNames,
      GenitivesArticlesPerfectsQuantities,   GenitiveMergesCoordinationVerbPhrases,
      GenitiveJoinsPassivesWordFixes,        PostpositionsNumeralsVerbForms,
      NegationPronounsNumeralsParticiples,   MergesCoordinationArticlesAgreement,
  };
  for (auto block : kBlocks) {
    if (block()) return kLeave;
  }
  return kGoOn;
}

}  // namespace

void ApplyFiEnRulesStage04() {
  Window().Yield();
  core::Tolerant tolerant;
  ClearScratch();
  if (RunBlocks()) return;
  ApplyFiEnRulesStage05();
}

}  // namespace parlento
