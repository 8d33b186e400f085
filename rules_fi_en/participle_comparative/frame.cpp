// Stage 10's sub-stage, run once for every word that reaches its fixed point
// in stage 10: the negation slot is worked out, then the rule blocks run in
// order; the first rule that finishes or leaves ends the sub-stage. The
// window breathes once before the last block. A word no rule ended goes
// back to stage 10 with every change the rules made on the way.
#include "core/window.h"
#include "rules_fi_en/participle_comparative/participle_comparative.h"

namespace parlento {

using namespace stage10sub;

namespace {

bool RunBlocks() {
  // The blocks before the window's breath, in running order.
  static constexpr bool (*kBlocks[])() = {
      FirstRules,
      ProgressiveInfinitiveAgreement,
      ParticipleClausesWordFixesNames,
      PossessivesGivenNamesInfinitives,
      ComparativesThan,
      NegationPlacementMerges,
      GenitiveChainsPerfectNegation,
      GenitiveCommasPrepositionalMerges,
      ToHaveArticlesOfPhrases,
      PerfectAuxiliariesCapitalised,
  };
  for (auto block : kBlocks) {
    if (block()) return kLeave;
  }
  Window().Yield();
  return RelativeClausesPrepositionalClasses();
}

}  // namespace

void ApplyFiEnParticipleAndComparativeRules(Num& done) {
  core::Tolerant tolerant;
  DoneFlag = &done;
  NegationSlot = WholeCodeAt("78");
  RunBlocks();
  DoneFlag = &WordDoneFlag;
}

}  // namespace parlento
