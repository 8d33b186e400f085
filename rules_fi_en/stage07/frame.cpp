// The seventh stage of the Finnish-to-English chain, run for every word that
// the sixth stage did not finish: the gloss is trimmed and loses a leading
// article, then the rule blocks run in order, the word-specific fixes among
// the opening rules; the first rule that finishes the word ends the stage,
// and a word that no rule finished goes on to the eighth stage.
#include "rules_fi_en/stage07/stage07.h"

#define PARLENTO_RULE_GROUP "fi-en.stage07.frame"

namespace parlento {

using namespace stage07;

namespace {

PARLENTO_BLOCK_TWICE
bool RunBlocksBody() {
  if (OpeningRules()) return kLeave;
  // 36: the word-specific fixes; when they finished the word, leave.
  STEP("36");
  ApplyWordSpecificRulesFiEn(WordDoneFlag);
  GATE(NumAbove(WordDoneFlag, 0))
  if (Holds(WordDoneFlag > 0)) return kLeave;
  // The blocks after the sub-stage, in running order.
  static constexpr bool (*kBlocks[])() = {
      RulesAfterWordFixes,           GenitivesDeferredPastForms,    NegationPerfectsPronouns,
      PendingPrepositionsPossession, NumeralsAgreementComparatives, PerfectAuxiliariesWordFixes,
      GenitiveHeadsQuestions,
  };
  for (auto block : kBlocks) {
    if (block()) return kLeave;
  }
  return kGoOn;
}
bool RunBlocks() { return PARLENTO_RUN_BLOCK(RunBlocksBody); }

}  // namespace

namespace stage07 {

// " an apple ": "apple"; "the house of a man": "house of a man". The "a"
// of "a little" stays ("Odota vähän." Wait a little; "a lot" the post-edit finishes).
void TrimGlossAndArticle() {
  Tr(0) = Trim(Tr(0));
  // ("liian vähän" stays "too little".)
  const bool a_little = (Tr(0) == "a little" || Tr(0) == "a bit").is_true() &&
                        !LCaseIn(Tr(-2), " too very so how ").is_true();
  if (BeginsWith(Tr(0), "a ") && !a_little) Tr(0) = Mid(Tr(0), 3);
  if (BeginsWith(Tr(0), "an ")) Tr(0) = Mid(Tr(0), 4);
  if (BeginsWith(Tr(0), "the ")) Tr(0) = Mid(Tr(0), 5);
}

}  // namespace stage07

void ApplyFiEnRulesStage07() {
  core::Tolerant tolerant;
  TrimGlossAndArticle();
  if (RunBlocks()) return;
  NextStage();
}

}  // namespace parlento
