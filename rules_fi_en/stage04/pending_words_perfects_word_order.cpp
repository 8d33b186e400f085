// Fourth stage, first block.
#include "rules_fi_en/stage04/stage04.h"

#define PARLENTO_RULE_GROUP "fi-en.stage04.block1"

namespace parlento::stage04 {

bool PendingWordsPerfectsWordOrder() { return kGoOn; }

}  // namespace parlento::stage04
