#!/usr/bin/env bash
# Prints the seed that orders the shuffled whole test runs: taken from the commit checked out, so that
# every change tries another order and the same commit repeats the same one; 1 outside a git checkout.
# gtest takes seeds 1..99999 (0 would draw one from the clock).
set -euo pipefail
cd "$(dirname "$0")/.."
if head="$(git rev-parse --short=5 HEAD 2>/dev/null)"; then
    echo $((0x$head % 99999 + 1))
else
    echo 1
fi
