#pragma once
// Timing in tests: the processor time of the calling thread, not the wall
// clock, so that a machine busy with other work (waiting for a core, for the
// disk) does not decide; and the best of several runs, so that a stray cache
// flush or page fault does not decide either.
#include <time.h>

#include <algorithm>

namespace parlento::testing {

inline double ThreadCpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// The least processor time `run` took in `runs` runs.
template <class Run>
double BestCpuSeconds(int runs, Run&& run) {
  double best = 1e300;
  for (int i = 0; i < runs; ++i) {
    const double start = ThreadCpuSeconds();
    run();
    best = std::min(best, ThreadCpuSeconds() - start);
  }
  return best;
}

}  // namespace parlento::testing
