#!/usr/bin/env bash
# Builds the sanitizer build (installing what it needs), checks the format
# of the whole tree (scripts/check_format.sh) and runs every test (each
# test program also once shuffled and repeated; the include directions are
# a test), then the worker pool's tests under ThreadSanitizer (the tsan
# preset, which builds the pool alone), then runs each reader's fuzz target
# for 5 seconds (scripts/fuzz.sh; HF_FUZZ_SECONDS changes the time, 0 skips
# it).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh dev
./scripts/check_format.sh
ctest --preset dev "$@"
./scripts/build.sh tsan
ctest --preset tsan
fuzz_seconds="${HF_FUZZ_SECONDS:-5}"
if [ "$fuzz_seconds" != "0" ]; then
  ./scripts/fuzz.sh "$fuzz_seconds"
fi
