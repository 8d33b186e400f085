// The sixth stage of the Finnish-to-English chain, run for every word that
// the fifth stage did not finish: the rule blocks run in order; the first
// rule that finishes the word ends the stage, and a word that no rule
// finished goes on to the seventh stage. The stage yields nowhere and
// resets nothing on entry.
#include "rules_fi_en/stage06/stage06.h"

namespace parlento {

using namespace stage06;

namespace {

bool RunBlocks() {
  // The blocks in running order.
  static constexpr bool (*kBlocks[])() = {
      PrepositionsBeForms,
      ParticiplePhrasesNames,
      NounPhraseJoinsAgreement,
      PendingPrepositionsCase,
      GenitivesNumeralsCodes,
      WordRewritesPassives,
      BeHaveVerbForms,
      NegatedVerbs,
      NamesFixedAuxiliaryPhrases,
      VerbFormsGenitiveJoins,
      ParticipleClausesHyphenCoordination,
      HeldVerbsArticlesPronouns,
      PrepositionalNounsParticiples,
      WordFixesPossessivesYears,
      NounMerges,
      PrepositionPhrasesLastFixes,
  };
  for (auto block : kBlocks) {
    if (block()) return kLeave;
  }
  return kGoOn;
}

}  // namespace

void ApplyFiEnRulesStage06() {
  core::Tolerant tolerant;
  if (RunBlocks()) return;
  ApplyFiEnRulesStage07();
}

}  // namespace parlento
