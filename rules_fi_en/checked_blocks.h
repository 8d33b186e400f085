#pragma once
// Rule blocks compiled twice: once for `--check-gates` and once without
// the check. Behind a shut gate core/dispatch.h asks whether gates are being
// checked (a load and a branch for every shut gate, some 600 a word in the
// first stage alone); a block written as
//
//   template <bool CheckGates>
//   bool RunBlockB() { ... if (GATED(...)) ... GATE(...) { ... } ... }
//   template bool RunBlockB<false>();
//   template bool RunBlockB<true>();
//
// and run as `RunChecked(RunBlockB<true>, RunBlockB<false>)` takes the
// flag as a constant: the copy without the check skips a shut gate with
// its own test alone, the copy with it runs every rule as the core's gates
// do. The flag is set only between translations, so choosing the copy when
// the block starts is exact.
//
// The later stages' blocks keep their names for their callers: each is
// written as
//
//   PARLENTO_BLOCK_TWICE
//   bool RunCopulaBody() { ... }
//   bool RunCopula() { return PARLENTO_RUN_BLOCK(RunCopulaBody); }
//
// and the function of the old name runs the copy the flag asks for, so that
// a word pays one test of the flag for the block, not one for each of its
// shut gates. That doubles the compile of those blocks, which a build that
// only tests can do without: with PARLENTO_BLOCKS_ONCE defined (the CMake
// option PARLENTO_BLOCKS_TWICE off, as the checking build sets it) each
// block is compiled once, its gates asking the flag at run time as the
// gates outside a block do. Both forms run the same rules in the same order
// and give the same translation, trace and rule counts; only the place of
// the flag's test differs.
//
// Outside such a template, GATED and GATE below ask the flag at run time,
// as the core's do.
#include "core/dispatch.h"
#include "core/rules.h"

namespace parlento::fi_en {

// The flag, for gates outside a block compiled twice.
inline const bool& CheckGates = core::g_check_gates;

// core::Fire with the check of the gates as an argument: a rule behind a
// shut gate is possible only where gates are checked, so the copy without
// the check does not ask.
[[gnu::always_inline]] inline bool FireIf(bool check, core::RuleSite& site, Tri test) {
#ifndef PARLENTO_NO_RULE_COUNTS
  ++site.checks;
#endif
  if (check && core::g_shut_gates != 0) [[unlikely]] core::RecordGateFault(site, test);
  if (static_cast<bool>(test)) {
    core::Record(site);
    return true;
  }
  return false;
}

// core::FireGated with the check of the gates as an argument.
template <class Test>
[[gnu::always_inline]] inline bool FireGatedIf(bool check, core::RuleSite& site, bool open, Test&& test) {
  if (open) return FireIf(check, site, Tri(test()));
  if (!check) [[likely]] return false;
  const Tri t = test();
  core::RecordGateFault(site, t);
  return FireIf(check, site, t);
}

// core::Gate with the check of the gates as an argument.
class GateIf {
 public:
  [[gnu::always_inline]] GateIf(bool check, bool open) : open_(open), counted_(!open && check) {
    if (counted_) [[unlikely]] ++core::g_shut_gates;
  }
  [[gnu::always_inline]] ~GateIf() {
    if (counted_) [[unlikely]] --core::g_shut_gates;
  }
  GateIf(const GateIf&) = delete;
  GateIf& operator=(const GateIf&) = delete;
  [[gnu::always_inline]] explicit operator bool() const { return open_ || counted_; }

 private:
  bool open_;
  bool counted_;
};

// Runs the copy of a block with the check where gates are checked, the
// other elsewhere.
[[gnu::always_inline]] inline bool RunChecked(bool (*checked)(), bool (*plain)()) {
  return core::g_check_gates ? checked() : plain();
}

}  // namespace parlento::fi_en

#undef GATE
#define GATE(...)                                                                                       \
  if (::parlento::fi_en::GateIf PARLENTO_GATE_CAT(gate_, __LINE__){CheckGates, (__VA_ARGS__)};           \
      PARLENTO_GATE_CAT(gate_, __LINE__))
#undef RULE
#define RULE(name, ...) ::parlento::fi_en::FireIf(CheckGates, PARLENTO_SITE(name), (__VA_ARGS__))
#undef GATED
#define GATED(gate, name, ...)                                                           \
  ::parlento::fi_en::FireGatedIf(CheckGates, PARLENTO_SITE(name), (gate),               \
                                 [&]() -> ::parlento::Tri { return (__VA_ARGS__); })

// The head and the call of a later stage's block (above).
#ifdef PARLENTO_BLOCKS_ONCE
#define PARLENTO_BLOCK_TWICE template <bool>
#define PARLENTO_RUN_BLOCK(body) body<false>()
#else
#define PARLENTO_BLOCK_TWICE template <bool CheckGates>
#define PARLENTO_RUN_BLOCK(body) (::parlento::fi_en::CheckGates ? body<true>() : body<false>())
#endif
