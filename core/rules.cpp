/*
 * Collects every rule site as it is constructed, for listing and resetting counts.
 */
#include "core/rules.h"

namespace parlento::core {
namespace {

std::vector<RuleSite*>& Registry() {
  // Built on first call, so sites constructed during start-up in any order find it ready.
  static std::vector<RuleSite*> sites;
  return sites;
}

}  // namespace

RuleSite::RuleSite(const char* g, const char* n, int l) : group(g), name(n), line(l) {
  Registry().push_back(this);
}

const std::vector<RuleSite*>& AllRules() { return Registry(); }

void ClearRuleHits() {
  for (RuleSite* s : Registry()) s->hits = s->checks = s->acted = 0;
}

}  // namespace parlento::core
