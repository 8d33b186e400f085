#!/usr/bin/env bash
# Times what CI does on a machine with fewer cores: a clean clone of the
# committed HEAD, nothing cached, `.ci/run` pinned to the first N cores.
#   scripts/ci-time.sh [N]     (default 2)
#   scripts/ci-time.sh 6,7     (these cores: leave the others to other work)
# Prints each step's start (seconds since the run began), the whole wall
# time and the processor time; the full log is kept in the clone's folder.
# On a busy machine the wall time is longer than on an idle N-core one; the
# processor time divided by N is the better guess there.
# The clone itself is removed when the run ends (its sanitized build is some
# ten gigabytes: a few runs filled the machine's disk); the log and the
# times stay in its folder. PARLENTO_CI_KEEP=1 keeps the clone.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cores=${1:-2}
case "$cores" in
  *,*|*-*) cpus=$cores ;;
  *) cpus="0-$((cores - 1))" ;;
esac
clone=$(mktemp -d "${TMPDIR:-/tmp}/parlento-ci-time.XXXXXX")
git clone -q "$here" "$clone/src"
log="$clone/run.log"
echo "timing a clean clone of $(git -C "$here" rev-parse --short HEAD) on $cores cores in $clone"
start=$(date +%s)
status=0
CCACHE_DISABLE=1 /usr/bin/time -f "processor time: %U s user, %S s system" -o "$clone/time.txt" \
  taskset -c "$cpus" bash "$clone/src/.ci/run" > "$log" 2>&1 || status=$?
end=$(date +%s)
[ "${PARLENTO_CI_KEEP:-0}" != 0 ] || rm -rf "$clone/src"
grep '^== ' "$log" || true
cat "$clone/time.txt"
echo "wall time: $((end - start)) s; exit status $status; log: $log"
exit "$status"
