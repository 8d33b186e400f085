// The blocks of the fourth stage that do not apply yet: each hands the
// word on to the next block.
#include "rules_fi_en/stage04/stage04.h"

namespace parlento::stage04 {

bool WordFixesQuantitiesGivenNames() { return kGoOn; }
bool GenitivesArticlesPerfectsQuantities() { return kGoOn; }
bool GenitiveMergesCoordinationVerbPhrases() { return kGoOn; }
bool GenitiveJoinsPassivesWordFixes() { return kGoOn; }
bool PostpositionsNumeralsVerbForms() { return kGoOn; }
bool NegationPronounsNumeralsParticiples() { return kGoOn; }
bool MergesCoordinationArticlesAgreement() { return kGoOn; }

}  // namespace parlento::stage04
