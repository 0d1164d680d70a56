#!/usr/bin/env bash
# Builds the release preset, runs every benchmark program of bench/ with
# repetitions (HF_BENCH_REPETITIONS, 5 by default) and prints one table:
# each benchmark, ours, its baseline, the ratio, the allocations and the
# target, with the rows that miss their target marked
# (scripts/bench_report.py; each program names its rows, bench/report.hpp).
# The exit status is 1 when a row misses its target. Run it on a quiet
# machine: ours and the baseline come from the same run, so their ratio
# holds better than either time, but load still blurs it. The repetitions
# of a program's benchmarks run interleaved in a random order, so that a
# spell of load falls on ours and on its baseline alike rather than on
# whichever ran during it.
set -euo pipefail
cd "$(dirname "$0")/.."
repetitions="${HF_BENCH_REPETITIONS:-5}"
./scripts/build.sh release
results="$(mktemp -d)"
trap 'rm -rf "$results"' EXIT
status=0
for program in build/release/bench/bench_*; do
  [ -x "$program" ] || continue
  name="$(basename "$program")"
  echo "running $name" >&2
  if ! "$program" --benchmark_repetitions="$repetitions" --benchmark_enable_random_interleaving=true \
      --benchmark_report_aggregates_only=true \
      --benchmark_out="$results/$name.json" --benchmark_out_format=json >"$results/$name.log" 2>&1; then
    echo "$name failed:" >&2
    tail -n 20 "$results/$name.log" >&2
    status=1
  fi
done
python3 scripts/bench_report.py "$results"/*.json || status=1
exit "$status"
