// The fourteenth stage of the Finnish-to-English chain, run for every word
// that the thirteenth did not finish: the rule blocks run in order; the
// first rule that finishes the word ends the stage, and a word that no rule
// finished goes on to the chain end. The stage is strict: the first failing
// test or statement ends it, with no code for the word unless a rule
// appended one before.
#include "rules_fi_en/stage14/stage14.h"

namespace parlento {

using namespace stage14;

namespace {

bool RunBlocks() {
  static constexpr bool (*kBlocks[])() = {
      ComparativesPossessionCoordination, AuxiliariesMergesPossessives,     GenitiveMergesSentenceFrames,
      NumbersMergesEarlyFinishing,        CoordinationGenitivesParticiples, MergesPrepositionalPhrases,
      BeAgreementQuestions,               ParticipleClausesPerfectNegation,
  };
  for (auto block : kBlocks) {
    if (block()) return kLeave;
  }
  return kGoOn;
}

}  // namespace

void ApplyFiEnRulesStage14() {
  ClearScratch();
  bool hand_on = false;
  core::RunStrict([&] { hand_on = RunBlocks() == kGoOn; });
  if (hand_on) ApplyFiEnChainEnd();
}

}  // namespace parlento
