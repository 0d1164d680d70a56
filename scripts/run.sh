#!/usr/bin/env bash
# Builds the optimised game and runs it headless on the sample content.
# Arguments go to the game (for example --frames 600, --seconds 30).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh release
exec ./build/release/app/hordefall "$@"
