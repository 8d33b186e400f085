#!/usr/bin/env bash
# Times the runner on texts of 100 kB and 1 MB made from the regression
# corpus, to show whether the cost of a translation grows linearly with the
# length of the text.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${PARLENTO_BUILD_DIR:-$here/build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for pair in "fi-en:--fi-en" "en-fi:--en-fi"; do
  name=${pair%%:*}
  dir=${pair#*:}
  src="$here/tests/regression/$name.txt"
  for size in 100000 1000000; do
    : > "$work/in.txt"
    while [ "$(stat -c %s "$work/in.txt")" -lt "$size" ]; do cat "$src" >> "$work/in.txt"; done
    head -c "$size" "$work/in.txt" | sed '$d' > "$work/cut.txt"
    start=$(date +%s.%N)
    "$build/bin/parlento-cli" "$dir" --no-user-pairs < "$work/cut.txt" > "$work/out.txt"
    end=$(date +%s.%N)
    printf '%s %8d bytes: %6.2f s, %d lines in, %d lines out\n' "$name" "$(stat -c %s "$work/cut.txt")" \
      "$(echo "$end - $start" | bc)" "$(wc -l < "$work/cut.txt")" "$(wc -l < "$work/out.txt")"
  done
done
