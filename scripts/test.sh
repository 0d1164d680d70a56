#!/usr/bin/env bash
# Builds the sanitizer build and runs every test, then runs each JSON
# reader's fuzz target for 15 seconds (scripts/fuzz.sh; HF_FUZZ_SECONDS
# changes the time, 0 skips it).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh dev
ctest --preset dev "$@"
fuzz_seconds="${HF_FUZZ_SECONDS:-15}"
if [ "$fuzz_seconds" != "0" ]; then
  ./scripts/fuzz.sh "$fuzz_seconds"
fi
