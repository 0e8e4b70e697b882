#!/usr/bin/env bash
# Builds and runs every test with a CMake preset ("default" unless another is named, e.g. "asan").
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
jobs="$(nproc 2>/dev/null || echo 2)"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
# The whole runs (the ci preset) shuffle their tests by a seed taken from the commit; printed so that a
# failure can be repeated (see the README's test paragraph). SELVANOR_SHUFFLE_SEED overrides it.
seed="${SELVANOR_SHUFFLE_SEED:-$(./scripts/shuffle-seed.sh)}"
echo "Shuffle seed of the whole runs: $seed"
cmake --preset "$preset" -DSELVANOR_SHUFFLE_SEED="$seed"
cmake --build --preset "$preset" -j "$jobs"
ctest --preset "$preset" -j "$jobs"
