#!/usr/bin/env bash
# Accepts the runner's present translations of the regression corpus as the
# expected ones. Review `git diff tests/regression` before committing.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${PARLENTO_BUILD_DIR:-$here/build}
cli="$build/bin/parlento-cli"
data="$build/bin/data"
# Translate with what the sources say now, never with a runner or data files
# left over from an older build.
if [[ -f "$build/CMakeCache.txt" ]]; then
  cmake --build "$build" --target parlento-cli parlento_dictionaries parlento_morphology_file parlento_user_databases >/dev/null
fi
for pair in "fi-en:--fi-en" "en-fi:--en-fi"; do
  name=${pair%%:*}
  dir=${pair#*:}
  "$cli" "$dir" --no-user-pairs --data "$data" < "$here/tests/regression/$name.txt" > "$here/tests/regression/$name.expected"
  echo "accepted $name: $(wc -l < "$here/tests/regression/$name.expected") lines"
done
