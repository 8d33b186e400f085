#!/usr/bin/env bash
# Runs each fuzz target for a bounded time from the seed corpus kept here.
# A crash, a hang or a sanitizer report fails the run and leaves the input
# that caused it in <build>/fuzz-artifacts/.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=${1:?usage: fuzz/run.sh BUILD_DIR}
seconds=${PARLENTO_FUZZ_SECONDS:-60}
artifacts="$build/fuzz-artifacts"
mkdir -p "$artifacts"
# A translation input is kept short: its cost grows with its words (under
# the sanitizers 64 bytes try about three times as many inputs a second as
# 512), and the broken cases found so far come down to a few words; a data
# file may be long, so that realistic files are tried.
max_len_fuzz_translate=64
max_len_fuzz_data_files=32768
# The translation target checks that what passes through the engine
# untranslated comes out once (the classes its own opening comment lists;
# unset, those that hold): a broken case fails the run as a crash does, its
# input left in the artifacts folder. PARLENTO_FUZZ_INVARIANT names other
# classes ("wide": all of them; "report" only counts broken cases in the log
# and goes on, for exploring by hand).
# One seed, so that a run tries the same inputs on every machine (a slower
# one tries fewer of them): a change that breaks the invariant fails where it
# is made, not at random later. Another seed (PARLENTO_FUZZ_SEED) explores
# further by hand.
seed=${PARLENTO_FUZZ_SEED:-1}
# With a time limit alone a faster machine went further along that path
# than a slower one and met inputs the slower never tried: the same tree
# passed on one machine and failed on the next. So each target also stops
# after a fixed count of inputs, the same everywhere; the count is what a
# two-core machine tries in about the time above (the time stays as a
# ceiling for a slower one). PARLENTO_FUZZ_RUNS=0 drops the count, for
# exploring by hand.
runs_fuzz_translate=2000
runs_fuzz_data_files=6000
# The entropic schedule's bookkeeping took four fifths of the time on the
# translation target (its inputs reach tens of thousands of features), and
# leak detection ran every new input twice: both are off, so that many more
# inputs are tried.
# AddressSanitizer's fill of every new allocation (4 KB of a pattern each)
# and the symbolising of every newly reached function for the log cost the
# translation target a tenth of its time and check nothing: both are off.
# Nothing else writes to a run's corpus folder, so it is not read again
# every second for new files (with some thousand files, each looked at in
# turn, that took a few hundredths of the time).
# One target a core: both run at once where there are two.
fuzz_one() {
  local target=$1
  local max_len_var=max_len_$target
  local runs_var=runs_$target
  local runs=${PARLENTO_FUZZ_RUNS:-${!runs_var}}
  [ "$runs" != 0 ] || runs=-1
  local exe="$build/bin/$target"
  [ -x "$exe" ] || { echo "missing $exe" >&2; return 1; }
  local work
  work=$(mktemp -d)
  # The seeds are named to the fuzzer in a list of their own, in the order
  # of their names, and the folder it writes to starts empty: a folder's
  # seeds are read in the order its file system lists them, which is not
  # the same on two machines, and a run's path follows that order (the same
  # tree passed here and failed in CI).
  # (Copied first, so that no comma in the clone's path splits the list.)
  # Nor are the values the program compared fed back into the inputs
  # (-use_cmp=0, -use_memmem=0): among them are addresses, which differ from
  # run to run, and two runs of the same tree on one machine took different
  # paths after some hundred inputs.
  local seeds="$work.seeds"
  mkdir "$seeds"
  cp "$here/corpus/${target#fuzz_}"/* "$seeds/"
  (cd "$seeds" && LC_ALL=C ls) | sed "s|^|$seeds/|" | paste -sd, - > "$seeds.list"
  if ! ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:max_malloc_fill_size=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
      "$exe" "$work" -seed_inputs=@"$seeds.list" -use_cmp=0 -use_memmem=0 -max_total_time="$seconds" -entropic=0 -reload=0 -detect_leaks=0 -print_funcs=0 -timeout=20 -rss_limit_mb=2560 -max_len="${!max_len_var}" -runs="$runs" -seed="$seed" \
      -artifact_prefix="$artifacts/" -print_final_stats=1 > "$artifacts/$target.log" 2>&1; then
    tail -n 60 "$artifacts/$target.log"
    echo "$target failed; the input is in $artifacts" >&2
    rm -rf "$work" "$seeds" "$seeds.list"
    return 1
  fi
  echo "$target: $(grep -E "^stat::number_of_executed_units|^Done|broke the invariant" "$artifacts/$target.log" | tr '\n' ' ')"
  rm -rf "$work" "$seeds" "$seeds.list"
}

targets=(fuzz_translate fuzz_data_files)
echo "fuzzing ${targets[*]} for at most ${seconds}s each"
status=0
if [ "$(nproc 2>/dev/null || echo 1)" -ge 2 ]; then
  pids=()
  for target in "${targets[@]}"; do
    fuzz_one "$target" & pids+=($!)
  done
  for pid in "${pids[@]}"; do
    wait "$pid" || status=1
  done
else
  for target in "${targets[@]}"; do
    fuzz_one "$target" || status=1
  done
fi
exit "$status"
