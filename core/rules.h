#pragma once
// Named rules: every rule of every stage, analysis step and procedure has a
// stable name and a hit counter, so that a trace can say which rules fired on
// a word and a report can list the rules that never fire.
//
// A file of rules names its group once, then writes each rule as a test
// wrapped in RULE with the rule's number or name in the group:
//
//   #define PARLENTO_RULE_GROUP "fi-en.stage01.A"
//   ...
//   // A7: "talossa" after "in" -- the house takes the article.
//   if (RULE("A7", T(TI - 2) == "in" && code(TI - 2) == "90")) {
//     T(TI) = "the " + T(TI);
//     return Finish("01");
//   }
//
// RULE counts a hit when the block runs (the test held or failed), never
// when it is merely evaluated. A step that always runs is marked with STEP.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/text.h"

namespace parlento::core {

struct RuleSite {
  RuleSite(const char* group, const char* name, int line);
  const char* group;
  const char* name;
  int line;
  // How often its test held (its block ran): the rule held.
  std::uint64_t hits = 0;
  // How often its block changed the shared state (counted only while
  // g_trace.watch is on, core/rule_acts.h): the rule acted.
  std::uint64_t acted = 0;
  // How often the rule's test was evaluated (a rule behind a shut gate is
  // not): the work a stage does per word.
  std::uint64_t checks = 0;
};

// Every rule site of the program, registered before main runs.
const std::vector<RuleSite*>& AllRules();
// Sets every hit count (and check and acted count) to 0.
void ClearRuleHits();

// One value a rule changed (core/rule_acts.h): its name as the rules write
// it ("T(3)", "WordClass", "ClassHistory"), before and after, in
// Windows-1252.
struct StateChange {
  std::string name;
  std::string before;
  std::string after;
};

// Tracing: while a trace is on, every firing is recorded in order. While
// watch is on, every firing also tells which rules acted
// (core/rule_acts.h); with both on, changes[i] holds what the firing
// fired[i] changed.
struct RuleTrace {
  bool on = false;
  bool watch = false;
  std::vector<const RuleSite*> fired;
  std::vector<std::vector<StateChange>> changes;
};
inline RuleTrace g_trace;

// A firing while a trace or the watch is on (core/rule_acts.cpp).
[[gnu::cold, gnu::noinline]] void Trace(RuleSite& site);

[[gnu::always_inline]] inline void Record(RuleSite& site) {
#ifndef PARLENTO_NO_RULE_COUNTS  // only for measuring what the counting costs
  ++site.hits;
  if (g_trace.on || g_trace.watch) [[unlikely]] Trace(site);
#else
  (void)site;
#endif
}

// Checking the gates of core/dispatch.h: whether gates are checked (set
// only between translations), how many shut gates the rule now running
// stands behind, and the rules whose block ran behind a shut gate.
inline bool g_check_gates = false;
inline int g_shut_gates = 0;
inline std::vector<const RuleSite*> g_gate_faults;

[[gnu::cold, gnu::noinline]] inline void RecordGateFault(const RuleSite& site, Tri test) {
  if (test.value() == Tri::kFalse) return;
  for (const RuleSite* s : g_gate_faults)
    if (s == &site) return;
  g_gate_faults.push_back(&site);
}

// The rule's verdict: runs the block when the test held or failed.
// Inline wherever a rule stands: a call per rule check costs more than the
// check itself. A false test ends it first: most tests are false, and a
// false one is never a fault of a gate, so the shut gates are asked for
// only where the block runs (before the verdict, which a failed test in a
// strict procedure ends by an exception).
[[gnu::always_inline]] inline bool Fire(RuleSite& site, Tri test) {
#ifndef PARLENTO_NO_RULE_COUNTS
  ++site.checks;
#endif
  if (test.value() == Tri::kFalse) return false;
  if (g_shut_gates != 0) [[unlikely]] RecordGateFault(site, test);
  if (static_cast<bool>(test)) {
    Record(site);
    return true;
  }
  return false;
}

// A rule site's identity is fixed at compile time; each is an inline
// variable, so every site of the program registers itself at start-up,
// whether or not it ever runs.
template <std::size_t N>
struct Literal {
  constexpr Literal(const char (&s)[N]) { std::copy_n(s, N, text); }  // NOLINT
  char text[N];
};

template <Literal Group, Literal Name, int Line>
inline RuleSite site_v{Group.text, Name.text, Line};

}  // namespace parlento::core

#define PARLENTO_SITE(name) (::parlento::core::site_v<PARLENTO_RULE_GROUP, name, __LINE__>)
// A rule: RULE("A7", test) is true when its block is to run, and counts it.
#define RULE(name, ...) ::parlento::core::Fire(PARLENTO_SITE(name), (__VA_ARGS__))
// A step that always runs, counted like a rule that fired.
#define STEP(name) ::parlento::core::Record(PARLENTO_SITE(name))
