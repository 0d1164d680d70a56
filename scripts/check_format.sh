#!/usr/bin/env bash
# Checks that every C++ file the repository tracks is formatted as
# .clang-format says (clang-format 14, as scripts/install-deps.sh installs
# it). Prints the files that are not and exits 1 when there is any;
# `git ls-files '*.cpp' '*.hpp' '*.h' | xargs clang-format -i` formats them.
set -euo pipefail
cd "$(dirname "$0")/.."

formatter="$(command -v clang-format-14 || command -v clang-format || true)"
if [ -z "$formatter" ]; then
  echo "check_format: clang-format not found (scripts/install-deps.sh installs it)" >&2
  exit 1
fi

if git rev-parse --git-dir >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files '*.cpp' '*.hpp' '*.h')
else
  mapfile -t files < <(find src app tests bench -name '*.cpp' -o -name '*.hpp' -o -name '*.h')
fi

# One clang-format run over many files at once; it names each file whose
# formatting differs (--dry-run prints a warning per difference).
report="$(printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 64 "$formatter" --dry-run 2>&1 || true)"
mapfile -t unformatted < <(printf '%s\n' "$report" | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: warning:.*/\1/p' | sort -u)

if [ ${#unformatted[@]} -ne 0 ]; then
  printf '%s\n' "${unformatted[@]}"
  echo "check_format: ${#unformatted[@]} file(s) not formatted as .clang-format says"
  exit 1
fi
echo "check_format: ${#files[@]} files formatted"
