// The side block of the seventh stage, run once for every word at one
// point in the middle of the seventh stage: the rule blocks run in order
// until a rule ends the side block; either way the seventh stage goes on
// with its own next rule.
#include "rules_fi_en/pronoun_subject/pronoun_subject.h"

#include "engine/procedures.h"

namespace parlento {

using namespace pronoun_subject;

void ApplyFiEnPronounSubjectRules() {
  core::Tolerant tolerant;
  ClearScratch();
  static constexpr bool (*kBlocks[])() = {
      PronounsArticlesPerfects,
      PossessivesAgreementRewrites,
      HyphenPairsGenitiveMerges,
      WordRewritesPronounGender,
  };
  for (auto block : kBlocks) {
    if (block()) return;
  }
}

}  // namespace parlento
