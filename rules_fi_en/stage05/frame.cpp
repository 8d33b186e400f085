// The fifth stage of the Finnish-to-English chain, run for every word that
// the fourth stage did not finish: the rule blocks run in order with the
// stage's locals empty at the start; the first rule that finishes or
// leaves the word ends the stage, and a word that no rule ended goes on to
// the sixth stage.
#include "rules_fi_en/stage05/stage05.h"

#include "engine/procedures.h"

namespace parlento {

namespace stage05 {

void ClearLocals() {
  FoundPosition = 0;
  SearchPosition = 0;
  BlankPosition = 0;
  CopulaPosition = 0;
  NextCopulaPosition = 0;
  WorkCount = 0;
  RuleFlag = 0;
  JoinText = "";
  ArticleText = "";
  SavedClass = 0;
}

}  // namespace stage05

using namespace stage05;

namespace {

bool RunBlocks() {
  // The blocks in running order.
  static constexpr bool (*kBlocks[])() = {
      FromPhrasesQuantitiesGenitives,   IngVerbsNamesClockTimes,       InfinitivesAgesAuxiliaryNegation,
      AgesJoinsDoSupportArticles,       ProgressivePossessionModifiers, FirstWordsNumeralsPastForms,
      NumbersSeasonsNegationPlacement,  PossessiveMergesPresentVerbs,  NounPhrasesQuantitiesTimes,
      ClausesModalsObjectPronouns,      GenitiveNounsNegatedPerfects,  NumberPhrasesDatesOpenings,
      VerbFormsPossessivesWordPairs,    NegatedAuxiliariesLateWords,   TitlesVerbFormsLastRules,
  };
  for (auto block : kBlocks) {
    if (block()) return kLeave;
  }
  return kGoOn;
}

}  // namespace

void ApplyFiEnRulesStage05() {
  core::Tolerant tolerant;
  ClearLocals();
  if (RunBlocks()) return;
  NextStage();
}

}  // namespace parlento
