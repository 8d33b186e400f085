// The neighbours the fixed expressions call, through one table that tests
// can fill with fixtures.
#include "core/window.h"
#include "rules_fi_en/fixed/fixed.h"

namespace parlento {
namespace {
void YieldToWindow() { Window().Yield(); }
}  // namespace

FixedExpressionCalls& FixedCalls() {
  static FixedExpressionCalls calls = [] {
    FixedExpressionCalls c;
    c.hyphen_compound = &TranslateFinnishHyphenCompound;
    c.yield = &YieldToWindow;
    return c;
  }();
  return calls;
}

}  // namespace parlento
