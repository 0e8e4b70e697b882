#!/usr/bin/env bash
# Checks that every C++ file under src/, tests/ and bench/ is formatted as the repository's .clang-format
# says, with clang-format 14 (other versions format some constructs differently). Lists the files that
# differ and fails; changes nothing. To fix a file: clang-format-14 -i FILE.
set -euo pipefail
cd "$(dirname "$0")/.."

formatter="${CLANG_FORMAT:-}"
if [ -z "$formatter" ]; then
  if command -v clang-format-14 >/dev/null 2>&1; then
    formatter=clang-format-14
  elif command -v clang-format >/dev/null 2>&1 && clang-format --version | grep -q ' 14\.'; then
    formatter=clang-format
  else
    echo "check-format: clang-format 14 is not installed (scripts/install-deps.sh installs it)" >&2
    exit 2
  fi
fi

count=$(find src tests bench tools -type f \( -name '*.cpp' -o -name '*.h' \) | wc -l)
# One formatter process per batch of files; each difference is reported as "FILE:LINE:COL: error: ...".
# xargs answers 123 when a formatter found differences; anything else but 0 means a batch did not run to its
# end (killed, not started), and the files it held were not checked.
status=0
report=$(find src tests bench tools -type f \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 -n 64 -P "$(nproc 2>/dev/null || echo 2)" "$formatter" --style=file --dry-run --Werror 2>&1) || status=$?
if [ "$status" -ne 0 ] && [ "$status" -ne 123 ]; then
  printf '%s\n' "$report" >&2
  echo "check-format: the formatter did not check every file (xargs exit status $status)" >&2
  exit 2
fi
mapfile -t unformatted < <(printf '%s\n' "$report" | grep -E '^[^ ]+:[0-9]+:[0-9]+: (error|warning):' | cut -d: -f1 |
  sort -u)
if [ "${#unformatted[@]}" -eq 0 ] && [ -n "$report" ]; then
  # The formatter failed in a way that names no file (a broken .clang-format, for example).
  printf '%s\n' "$report" >&2
  exit 2
fi

if [ "${#unformatted[@]}" -gt 0 ]; then
  echo "check-format: ${#unformatted[@]} of $count files are not formatted (clang-format-14 -i FILE):" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  exit 1
fi
echo "check-format: all $count files formatted"
