#pragma once
// Results kept and given again: a procedure whose result depends only on a
// few values (its inputs) may keep what it made and, met with the same
// inputs again, give the kept result without making it anew. The rules that
// fired while it was made are counted again at each reuse, in the same
// order, so that every rule's hit count stays what the full run gives.
//
// Kept results are used only while no trace, no watch of the acts and no
// gate check is on (CanReuse): those look at every firing in its place, and
// then the procedure runs in full as before.
//
//   if (core::CanReuse()) {
//     if (const Kept* k = Find(key)) { core::CountAgain(k->fired); ...; return; }
//     core::FiringRecorder recorder;
//     ... the procedure ...
//     kept.fired = recorder.Take();
//   }
#include <algorithm>
#include <cstddef>
#include <vector>

#include "core/rules.h"
#include "core/tolerance.h"

namespace parlento::core {

// Whether a kept result may stand in for a run: nothing watches the firings.
inline bool CanReuse() { return !g_trace.on && !g_trace.watch && !g_check_gates && g_shut_gates == 0; }

// What one run did that a reuse must do again: the rules that fired, in
// order, and the statements that failed.
struct Firings {
  std::vector<RuleSite*> sites;
  unsigned long failures = 0;
};

// Counts the firings of a run again (while CanReuse holds).
inline void CountAgain(const Firings& firings) {
  for (RuleSite* site : firings.sites) ++site->hits;
  g_failures += firings.failures;
}

// Notes every rule that fires from its making to Take, through the trace's
// list of firings (which is off, and empty, while CanReuse holds).
class FiringRecorder {
 public:
  FiringRecorder() : from_(g_trace.fired.size()), failures_(g_failures) { g_trace.on = true; }
  FiringRecorder(const FiringRecorder&) = delete;
  FiringRecorder& operator=(const FiringRecorder&) = delete;
  ~FiringRecorder() { Stop(); }
  // The firings since the recorder was made; the recording ends.
  Firings Take() {
    Firings f;
    f.sites.reserve(g_trace.fired.size() - from_);
    for (std::size_t i = from_; i < g_trace.fired.size(); ++i) f.sites.push_back(const_cast<RuleSite*>(g_trace.fired[i]));
    f.failures = g_failures - failures_;
    Stop();
    return f;
  }

 private:
  void Stop() {
    if (stopped_) return;
    stopped_ = true;
    g_trace.on = false;
    g_trace.fired.resize(from_);
    g_trace.changes.resize(std::min(g_trace.changes.size(), from_));
  }
  std::size_t from_;
  unsigned long failures_;
  bool stopped_ = false;
};

}  // namespace parlento::core
