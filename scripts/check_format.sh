#!/usr/bin/env bash
# Checks that the C++ lines changed since a base commit are formatted as
# .clang-format says (clang-format-diff over `git diff -U0 <base>`, the
# working tree included), so older lines that were never formatted do not
# fail the check while every change is held to the format.
#
# The base: $HF_FORMAT_BASE when set, else where HEAD left origin/main or
# main; when that is HEAD itself (a clean clone of main), the parent commit.
# Prints the differences and exits 1 when a changed line is not formatted;
# `git diff -U0 <base> | clang-format-diff -p1 -i` formats them.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! git rev-parse --git-dir >/dev/null 2>&1; then
  echo "check_format: not a git checkout, nothing to compare" >&2
  exit 0
fi

base="${HF_FORMAT_BASE:-}"
if [ -z "$base" ]; then
  for ref in origin/main main; do
    if base="$(git merge-base HEAD "$ref" 2>/dev/null)"; then break; fi
    base=""
  done
fi
if [ -z "$base" ] || [ "$base" = "$(git rev-parse HEAD)" ]; then
  base="$(git rev-parse --verify --quiet HEAD~1 || true)"
fi
if [ -z "$base" ]; then
  echo "check_format: no base commit to compare with (a single-commit clone)" >&2
  exit 0
fi

formatter="$(command -v clang-format-diff || command -v clang-format-diff-14 || true)"
if [ -z "$formatter" ]; then
  echo "check_format: clang-format-diff not found (scripts/install-deps.sh installs clang-format)" >&2
  exit 1
fi

differences="$(git diff -U0 --no-color "$base" -- '*.cpp' '*.hpp' '*.h' | "$formatter" -p1)"
if [ -n "$differences" ]; then
  printf '%s\n' "$differences"
  echo "check_format: changed lines are not formatted (base $(git rev-parse --short "$base"))"
  exit 1
fi
