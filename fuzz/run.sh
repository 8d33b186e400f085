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
for target in fuzz_translate fuzz_data_files; do
  exe="$build/bin/$target"
  [ -x "$exe" ] || { echo "missing $exe" >&2; exit 1; }
  work=$(mktemp -d)
  cp "$here/corpus/${target#fuzz_}"/* "$work/"
  echo "fuzzing $target for ${seconds}s"
  if ! ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
      "$exe" "$work" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2560 -max_len=20000 \
      -artifact_prefix="$artifacts/" -print_final_stats=1 > "$artifacts/$target.log" 2>&1; then
    tail -n 60 "$artifacts/$target.log"
    echo "$target failed; the input is in $artifacts" >&2
    rm -rf "$work"
    exit 1
  fi
  grep -E "^stat::number_of_executed_units|^Done" "$artifacts/$target.log" | tr '\n' ' '; echo
  rm -rf "$work"
done
