#!/usr/bin/env bash
# Builds the libFuzzer targets of the package-JSON and engine-JSON readers
# with clang in build/fuzz and runs each for the given number of seconds
# (default 60), seeded from the golden files. Any crash, sanitizer report,
# leak or broken round trip fails the script; the input that caused it is
# kept in build/fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
./scripts/install-deps.sh >/dev/null
cmake -S . -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DHF_FUZZ=ON -DHF_WERROR=ON >/dev/null
cmake --build build/fuzz -j "${HF_JOBS:-$(nproc)}"

for form in package engine; do
  corpus="build/fuzz/corpus-$form"
  log="build/fuzz/$form.log"
  mkdir -p "$corpus"
  cp tests/fixtures/json/"$form"/*.json tests/fixtures/json/records/*.json "$corpus"/
  echo "fuzz: $form JSON reader for ${seconds}s"
  status=0
  ./build/fuzz/tests/fuzz/fuzz_"$form"_json "$corpus" -max_total_time="$seconds" -max_len=8192 -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix=build/fuzz/"$form"- >"$log" 2>&1 || status=$?
  grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)" "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -n 60 "$log"
    echo "fuzz: the $form JSON reader failed (exit $status); the log is $log"
    exit 1
  fi
done
echo "fuzz: no crash, leak or sanitizer report"
echo "fuzz: 2 passed, 0 failed"
