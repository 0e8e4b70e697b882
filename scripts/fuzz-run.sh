#!/usr/bin/env bash
# Fuzzes one reader family for a while: scripts/fuzz-run.sh <target> [seconds, default 600].
# Targets: the names of fuzz/corpus/*. New inputs go to build/fuzz/work/<target> (not committed); an input
# that breaks a reader is written to build/fuzz/findings/<target>/ - fix the reader, then commit the input
# (made small with -minimize_crash=1 if need be) as fuzz/corpus/<target>/regression-<what> so that
# scripts/fuzz-replay.sh keeps it.
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?usage: scripts/fuzz-run.sh <target> [seconds]}
seconds=${2:-600}
cmake --preset fuzz > /dev/null
cmake --build --preset fuzz -j"${JOBS:-3}" --target "fuzz_$target"
mkdir -p "build/fuzz/work/$target" "build/fuzz/findings/$target"
# Numbers at the edges of the fields (the largest int, a real beyond any field, the "not applicable" -9 ...)
# reach a reader sooner from the dictionary than from mutations alone.
exec "build/fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 -dict=fuzz/readers.dict \
  -artifact_prefix="build/fuzz/findings/$target/" "build/fuzz/work/$target" "fuzz/corpus/$target"
