#pragma once
// Failure tolerance of the rule procedures.
//
// Almost every procedure of the translator tolerates failure statement by
// statement: a statement that fails (a slot index outside 0..2000, a
// substring start below 1, a negative length, an overwrite past the end of a
// text) is skipped and the next one runs; a test whose evaluation fails lets
// its block run. A few procedures are strict instead: their first failing
// statement ends the procedure, and the caller goes on after the call.
//
// Failure travels in the values themselves (see core/text.h): a read that
// fails gives a "bad" Text or Num, anything computed from a bad value is bad,
// a test over a bad value is a failed test (Tri::Fail), and an assignment of a
// bad value, or to a bad place, is a failed statement and changes nothing.
// Only strict procedures turn a failure into control flow, by throwing
// StrictStop to their own boundary.

namespace parlento::core {

// Thrown inside a strict procedure at its first failure; caught by
// RunStrict at the procedure's boundary. Never escapes RunStrict.
struct StrictStop {};

// Whether the procedure now running is strict.
inline bool g_strict = false;
// How many statements and tests have failed since the program started (for
// diagnostics and tests).
inline unsigned long g_failures = 0;

// Called when a statement or test fails. In a strict procedure it ends the
// procedure; in a tolerant one the failure is only counted.
[[noreturn, gnu::noinline, gnu::cold]] inline void StopStrict() { throw StrictStop{}; }
inline void Failed() {
  ++g_failures;
  if (g_strict) StopStrict();
}

// Runs the body of a strict procedure: the first failure ends it. Failure
// never reaches the caller.
template <class F>
void RunStrict(F&& body) {
  const bool saved = g_strict;
  g_strict = true;
  try {
    body();
  } catch (const StrictStop&) {
  }
  g_strict = saved;
}

// Marks a procedure as tolerant for its whole body, also when a strict
// procedure calls it: declare one at the top of every tolerant procedure
// that a strict one may call.
class Tolerant {
 public:
  Tolerant() : saved_(g_strict) { g_strict = false; }
  ~Tolerant() { g_strict = saved_; }
  Tolerant(const Tolerant&) = delete;
  Tolerant& operator=(const Tolerant&) = delete;

 private:
  bool saved_;
};

}  // namespace parlento::core
