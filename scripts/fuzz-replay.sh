#!/usr/bin/env bash
# Builds the fuzz targets of the file readers (preset "fuzz": clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs every input of their corpora once: the seeds written by the
# program's writers and the regression files of past findings. Fails on the first input that a reader
# does not survive. Not a fuzzing run: scripts/fuzz-run.sh is that.
set -euo pipefail
cd "$(dirname "$0")/.."
# Each input runs once: the replay builds the targets unoptimised, in a folder of its own, which compiles in
# a third of the time of the fuzzing build (build/fuzz, optimised for millions of inputs) and checks the same.
dir=build/fuzz-replay
cmake --preset fuzz -B "$dir" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-gline-tables-only > /dev/null
cmake --build "$dir" -j"${JOBS:-3}" --target selvanor_fuzz_targets
for corpus in fuzz/corpus/*/; do
  target=$(basename "$corpus")
  mapfile -t inputs < <(find "$corpus" -type f | sort)
  echo "fuzz_$target: ${#inputs[@]} inputs"
  "$dir/fuzz/fuzz_$target" -timeout=30 -rss_limit_mb=2048 "${inputs[@]}" > "$dir/replay-$target.log" 2>&1 || {
    tail -n 40 "$dir/replay-$target.log"
    echo "fuzz_$target failed on one of its corpus inputs (log: $dir/replay-$target.log)" >&2
    exit 1
  }
done
