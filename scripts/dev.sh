#!/usr/bin/env bash
# Sets up a fresh machine, builds Parlento, and then runs the program or the tests.
#   scripts/dev.sh run    set up, build and start the desktop program
#   scripts/dev.sh test   set up, build and run every test
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$here"
build=${PARLENTO_BUILD_DIR:-$here/build}
jobs=$(nproc 2>/dev/null || echo 2)

# Debian packages the build, the tests and the window need.
packages=(g++ binutils cmake make ninja-build lld python3 libgtest-dev qt6-base-dev xvfb xauth fonts-dejavu-core clang-14 libclang-rt-14-dev)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# Each step says how long the run has taken so far, so that a slow step
# shows in the log.
started=$(date +%s)
step() { echo "== $* ($(( $(date +%s) - started )) s)"; }

# Ninja for a new build tree; a tree made earlier keeps its generator.
generator() {
  if [ ! -f "$1/CMakeCache.txt" ] && command -v ninja >/dev/null; then
    echo "-GNinja"
  fi
}

# The program a user runs is optimised by a profile of its own work
# (PARLENTO_PROFILE in CMakeLists.txt): the runner built instrumented, a
# training run on the project's own sentences (tests/regression, never the
# development sentences the speed is measured on), then the whole tree built
# by that profile. A tree trained once keeps its profile: a later run builds
# only what changed. PARLENTO_RETRAIN=1 trains anew, PARLENTO_PGO=0 builds
# without a profile.
train_profile() {
  step "build for the training run (instrumented)"
  cmake -S "$here" -B "$build" $(generator "$build") -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPARLENTO_PROFILE=generate \
    -DPARLENTO_LTO= -DPARLENTO_BLOCKS_TWICE=ON -DPARLENTO_BUILD_TESTS=OFF -DPARLENTO_BUILD_APP=OFF >/dev/null
  cmake --build "$build" -j "$jobs" --target parlento-bench parlento_dictionaries parlento_morphology_file parlento_user_databases
  step "training run"
  find "$build" -name '*.gcda' -delete
  local texts="$build/training"
  mkdir -p "$texts"
  # Every suite's sentences, both sides (the first accepted translation): a
  # rule the training never ran is laid out and optimised as cold code, so
  # the training meets as many of the rules a user's text meets as the
  # project's own sentences reach.
  local suites="$here/tests/regression"
  { cat "$suites/fi-en.txt"
    grep -hv '^#' "$suites"/fi-en-*.tsv | cut -f1
    grep -hv '^#' "$suites"/en-fi-*.tsv | cut -f2 | sed 's/ | .*//'; } | grep -v '^[[:space:]]*$' > "$texts/fi.txt"
  { cat "$suites/en-fi.txt"
    grep -hv '^#' "$suites"/en-fi-*.tsv | cut -f1
    grep -hv '^#' "$suites"/fi-en-*.tsv | cut -f2 | sed 's/ | .*//'; } | grep -v '^[[:space:]]*$' > "$texts/en.txt"
  "$build/bin/parlento-bench" "$build/bin/data" "$texts/fi.txt" "$texts/en.txt" 2 >/dev/null
}

# The profiled program is also optimised whole at the link (PARLENTO_LTO in
# CMakeLists.txt: the bfd linker, a few minutes a program); PARLENTO_LTO=0
# links it as the test programs are linked.
build_all() {
  local profile="" lto=""
  if [ "${PARLENTO_PGO:-1}" != 0 ]; then
    if [ "${PARLENTO_RETRAIN:-0}" != 0 ] || ! grep -qx 'PARLENTO_PROFILE:STRING=use' "$build/CMakeCache.txt" 2>/dev/null; then
      train_profile
    fi
    profile=use
    [ "${PARLENTO_LTO:-1}" != 0 ] && lto=$jobs
  fi
  step "build"
  cmake -S "$here" -B "$build" $(generator "$build") -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPARLENTO_PROFILE="$profile" \
    -DPARLENTO_LTO="$lto" -DPARLENTO_BLOCKS_TWICE=ON -DPARLENTO_BUILD_TESTS=ON -DPARLENTO_BUILD_APP=ON >/dev/null
  cmake --build "$build" -j "$jobs"
}

# The test build: clang with AddressSanitizer and UndefinedBehaviorSanitizer
# over everything (engine, window, runner, tests) plus the fuzz targets. The
# tests run once, in this build: one compiler pass over the engine, so that a
# clean clone is tested in reasonable time on two cores. The program that
# `run` starts is the plain optimised build above.
check=${PARLENTO_CHECK_DIR:-$here/build-check}
# Optimised lightly (-O1, as the sanitizers advise) with line tables only:
# quicker to build, and a report still names file and line.
build_check() {
  step "build (sanitizers)"
  cmake -S "$here" -B "$check" $(generator "$check") -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG" \
    -DPARLENTO_RULE_OPTIONS=-O0 -DPARLENTO_BLOCKS_TWICE=OFF -DPARLENTO_SANITIZE=ON -DPARLENTO_FUZZ=ON >/dev/null
  cmake --build "$check" -j "$jobs"
}

run_checks() {
  step "tests under AddressSanitizer and UndefinedBehaviorSanitizer"
  # Qt and the font libraries keep some allocations to the end of the
  # process on purpose: those are not the program's leaks.
  (cd "$check" && QT_QPA_PLATFORM=offscreen \
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
    LSAN_OPTIONS=suppressions="$here/scripts/leak-suppressions.txt":print_suppressions=0 \
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ctest --output-on-failure -j "$jobs")
  if [ -x "$here/fuzz/run.sh" ]; then
    step "bounded fuzzing"
    "$here/fuzz/run.sh" "$check"
  fi
}

cmd=${1:-run}
install_missing

case "$cmd" in
  run)
    build_all
    exec "$build/bin/parlento"
    ;;
  test)
    # The sources are sound (scripts/check-sources.py; the build checks the
    # same): UTF-8, no engine literal left unconverted to Windows-1252, no
    # hexadecimal escape that runs on. First, so that a fault shows before
    # the long build.
    step "sources are sound"
    python3 "$here/scripts/check-sources.py" "$here"
    build_check
    run_checks
    step "done"
    ;;
  *)
    echo "usage: scripts/dev.sh run|test" >&2
    exit 2
    ;;
esac
