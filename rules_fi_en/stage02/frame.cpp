// The second stage of the Finnish-to-English chain, run for every word
// that the first stage did not finish: the word's target is trimmed
// ("  house " becomes "house"), then the rule blocks run in order; the
// first rule that finishes the word ends the stage, and a word that no
// rule finished goes on to the third stage.
#include "rules_fi_en/stage02/stage02.h"

#define PARLENTO_RULE_GROUP "fi-en.stage02.frame"

namespace parlento {

namespace stage02 {

const Text& LowerCalendarWords() {
  static Text from;
  static Text lowered;
  if (from.str() != CalendarWords.str()) {
    from = CalendarWords;
    lowered = LCase(CalendarWords);
  }
  return lowered;
}

}  // namespace stage02

using namespace stage02;

namespace {

bool RunBlocks() {
  // The blocks in running order.
  static constexpr bool (*kBlocks[])() = {
      RunGlosses,          RunPendingWords,    RunPerfectAuxiliaries, RunParticiples, RunNumberPhrases,
      RunVerbalNouns,      RunCoordination,    RunNamesAndArticles,   RunCompletePhrases,
      RunClauses,          RunPhrasesAndPronouns, RunHeldBackVerbs,   RunCopula,      RunNegation,
      RunGenitivePhrases,  RunDates,           RunLastRules,
  };
  for (auto block : kBlocks) {
    if (block()) return kLeave;
  }
  return kGoOn;
}

}  // namespace

void ApplyFiEnRulesStage02() {
  core::Tolerant tolerant;
  NegationPosition = 0;
  AuxiliaryPosition = 0;
  TrimInPlace(T(TargetIndex));
  if (RunBlocks()) return;
  ApplyFiEnRulesStage03();
}

}  // namespace parlento
