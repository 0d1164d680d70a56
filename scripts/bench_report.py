#!/usr/bin/env python3
"""Prints the benchmark report of scripts/bench.sh: one table row per row
that a benchmark program names in its output context (bench/report.hpp),
with the median times of ours and of its baseline from the same run, the
ratio, the allocations counter of ours and the target; a row whose ratio or
allocations miss the target is marked. A side of a row is a benchmark's
time per iteration, or "BENCHMARK#COUNTER": a counter of the benchmark that
holds nanoseconds (for programs that time two parts of one run apart). A
row whose baseline is "-" has no ratio: only its allocations are judged. The
exit status is 1 when a row misses its target or names a benchmark or a
counter the run lacks, and when a program names no row at all.

    python3 scripts/bench_report.py RESULT.json...
"""
import json
import sys

UNITS = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}


def median_runs(report):
    """Benchmark name (without the run's added arguments) -> median run."""
    runs = {}
    for run in report.get("benchmarks", []):
        if run.get("run_type") == "aggregate" and run.get("aggregate_name") != "median":
            continue
        name = run.get("run_name", run["name"])
        base = name.split("/")[0]
        # With repetitions the median aggregate wins over single runs.
        if run.get("run_type") == "aggregate" or base not in runs:
            runs[base] = run
            runs[name] = run
    return runs


def seconds(run):
    return run["real_time"] * UNITS[run.get("time_unit", "ns")]


def side(runs, spec):
    """(seconds, run) of one side of a row; None for what the run lacks."""
    name, _, counter = spec.partition("#")
    run = runs.get(name)
    if run is None:
        return None, None
    if not counter:
        return seconds(run), run
    value = run.get(counter)
    return (value * 1e-9 if value is not None else None), run


def show_time(value):
    for unit, scale in (("s", 1.0), ("ms", 1e-3), ("µs", 1e-6)):
        if value >= scale:
            return f"{value / scale:.3g} {unit}"
    return f"{value / 1e-9:.3g} ns"


def parse_row(value):
    fields = dict(part.split("=", 1) for part in value.split(";") if "=" in part)
    return fields


def main(paths):
    rows = []
    failed = False
    for path in paths:
        with open(path, encoding="utf-8") as handle:
            report = json.load(handle)
        runs = median_runs(report)
        program = report.get("context", {}).get("executable", path).split("/")[-1]
        named = False
        for key, value in report.get("context", {}).items():
            if not key.startswith("report "):
                continue
            named = True
            row = parse_row(value)
            name = key[len("report "):]
            ours_time, ours = side(runs, row.get("ours", ""))
            # A row without a baseline ("-") judges its allocations alone.
            alone = row.get("baseline", "") == "-"
            base_time, _ = (None, None) if alone else side(runs, row.get("baseline", ""))
            if ours_time is None or (base_time is None and not alone):
                rows.append((program, name, "missing", "", "", "", row.get("target", ""), "MISSING"))
                failed = True
                continue
            ratio = None if alone else (ours_time / base_time if base_time > 0 else float("inf"))
            has_target = not alone and row.get("target", "-") != "-"
            miss = has_target and ratio > float(row["target"])
            allocations = ""
            if "allocations" in row:
                count = ours.get(row["allocations"])
                if count is None:
                    allocations = "?"
                    miss = True
                else:
                    allocations = f"{count:.3g}"
                    # An empty limit: the count is shown, not judged.
                    limit_text = row.get("allocation_limit", "0")
                    if limit_text != "" and count > float(limit_text):
                        miss = True
            limits = [f"≤ {row['target']}x"] if has_target else []
            if "allocations" in row and row.get("allocation_limit", "0") != "":
                limits.append(f"allocs ≤ {row.get('allocation_limit', '0')}")
            limit = ", ".join(limits)
            rows.append((program, name, show_time(ours_time), "-" if alone else show_time(base_time),
                         "-" if alone else f"{ratio:.2f}x", allocations, limit, "MISSES" if miss else ""))
            failed = failed or miss
        if not named:
            rows.append((program, "(no report rows)", "", "", "", "", "", "MISSING"))
            failed = True
    header = ("program", "benchmark", "ours", "baseline", "ratio", "allocs", "target", "")
    widths = [max(len(str(r[i])) for r in rows + [header]) for i in range(len(header))]
    def line(cells):
        return "  ".join(str(c).ljust(w) for c, w in zip(cells, widths)).rstrip()
    print(line(header))
    print(line(["-" * w for w in widths]))
    for r in rows:
        print(line(r))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
