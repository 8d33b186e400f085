// The tenth stage of the Finnish-to-English chain, run for every word that
// the ninth stage did not finish: the rule blocks run in order, with the
// sub-stage (participles, comparatives, aspect adverbs) between the sixth
// and the seventh; the first rule that finishes the word ends the stage,
// and a word that no rule finished goes on to the eleventh stage.
#include "rules_fi_en/stage10/stage10.h"

#include "engine/procedures.h"

namespace parlento {

using namespace stage10;

namespace {

bool RunBlocks() {
  // The blocks before the sub-stage, in running order.
  static constexpr bool (*kBefore[])() = {
      CommaJoinsParticiples,     GenitivePhrasesPerfectsAdverbs, GenitiveMergesInfinitivesWhen,
      NameMergesNegatedPerfects, BeAgreementWordFinishing,       NegationPassivePast,
  };
  // The blocks after it.
  static constexpr bool (*kAfter[])() = {
      NamesPerfectParticiplesQuantities,
      ModifierMergesGenitiveCodes,
      CoordinationMergesNegation,
  };
  for (auto block : kBefore) {
    if (block()) return kLeave;
  }
  // The sub-stage, with no condition; a done flag set by it (or earlier in
  // this word's chain) ends the stage.
  ApplyFiEnParticipleAndComparativeRules(WordDoneFlag);
  if (WordDoneFlag.value() > 0) return kLeave;
  for (auto block : kAfter) {
    if (block()) return kLeave;
  }
  return kGoOn;
}

}  // namespace

void ApplyFiEnRulesStage10() {
  core::Tolerant tolerant;
  if (RunBlocks()) return;
  ApplyFiEnRulesStage11();
}

}  // namespace parlento
