#!/usr/bin/env bash
# Configures and builds one preset (dev or release), installing missing
# dependencies first. HF_JOBS sets the number of parallel jobs (default:
# every core).
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-dev}"
./scripts/install-deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "${HF_JOBS:-$(nproc)}"
