#!/usr/bin/env python3
"""Runs the game once as a test and checks what a user would see.

    app_run.py [checks] -- PROGRAM ARG...

Checks (each may be given several times where it makes sense):
  --status N          the exit status (default 0)
  --stdout RE         a match in standard output (re.S)
  --stderr RE         a match in standard error (re.S)
  --quiet-stderr RE   no match in standard error
  --env NAME=VALUE    set in the run's environment
  --fresh DIR         removed before the run and made empty
  --fifo PATH         a FIFO made there before the run
  --folder PATH       a folder made there before the run
  --absent PATH       nothing there after the run
  --present PATH      a file or folder there after the run
  --larger PATH:N     a file of more than N bytes there after the run
  --empty-dir DIR     no entry in DIR after the run
  --keeps PATH        the bytes of the file before the run begin its bytes
                      after it (appending is fine, wiping or rewriting not)
  --holder ARGS       the program started first with these arguments (split
                      at spaces) and left running until the run ends; the
                      run starts once the holder printed --holder-ready
  --holder-ready RE   (default "t=1.00s")
  --timeout S         the run must end within S seconds (default 120)
  --runs N            the run made N times, one after the other, each
                      checked as above (default 1)
Any failed check prints what was seen and exits 1.
"""
import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import time


def fail(message, out="", err=""):
    print("app_run: " + message)
    if out:
        print("--- standard output (last 3000 bytes)\n" + out[-3000:])
    if err:
        print("--- standard error (last 3000 bytes)\n" + err[-3000:])
    sys.exit(1)


def main():
    if "--" not in sys.argv:
        fail("usage: app_run.py [checks] -- PROGRAM ARG...")
    split = sys.argv.index("--")
    parser = argparse.ArgumentParser()
    parser.add_argument("--status", type=int, default=0)
    parser.add_argument("--stdout", action="append", default=[])
    parser.add_argument("--stderr", action="append", default=[])
    parser.add_argument("--quiet-stderr", action="append", default=[])
    parser.add_argument("--env", action="append", default=[])
    parser.add_argument("--fresh", action="append", default=[])
    parser.add_argument("--fifo", action="append", default=[])
    parser.add_argument("--folder", action="append", default=[])
    parser.add_argument("--absent", action="append", default=[])
    parser.add_argument("--present", action="append", default=[])
    parser.add_argument("--larger", action="append", default=[])
    parser.add_argument("--empty-dir", action="append", default=[])
    parser.add_argument("--keeps", action="append", default=[])
    parser.add_argument("--holder")
    parser.add_argument("--holder-ready", default=r"t=1\.00s")
    parser.add_argument("--timeout", type=float, default=120)
    parser.add_argument("--runs", type=int, default=1)
    args = parser.parse_args(sys.argv[1:split])
    command = sys.argv[split + 1:]

    env = dict(os.environ)
    for pair in args.env:
        name, _, value = pair.partition("=")
        env[name] = value
    for folder in args.fresh:
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)
    for folder in args.folder:
        os.makedirs(folder, exist_ok=True)
    for fifo in args.fifo:
        os.makedirs(os.path.dirname(fifo), exist_ok=True)
        if os.path.lexists(fifo):
            os.remove(fifo)
        os.mkfifo(fifo)

    holder = None
    if args.holder:
        holder = subprocess.Popen([command[0]] + args.holder.split(" "), env=env, stdout=subprocess.PIPE,
                                  stderr=subprocess.DEVNULL, text=True)
        seen = ""
        deadline = time.monotonic() + args.timeout
        while not re.search(args.holder_ready, seen):
            line = holder.stdout.readline()
            if not line or time.monotonic() > deadline:
                holder.kill()
                fail("the holder ended or never got ready", seen)
            seen += line

    try:
        for number in range(1, args.runs + 1):
            run_once(args, command, env, "" if args.runs == 1 else "run %d: " % number)
    finally:
        if holder is not None:
            holder.send_signal(signal.SIGTERM)
            holder.wait()
        for fifo in args.fifo:
            if os.path.exists(fifo):
                os.remove(fifo)


def run_once(args, command, env, which):
    kept = {}
    for path in args.keeps:
        with open(path, "rb") as f:
            kept[path] = f.read()
        if not kept[path]:
            fail(which + path + " is empty before the run")

    try:
        run = subprocess.run(command, env=env, capture_output=True, text=True, errors="replace",
                             timeout=args.timeout)
    except subprocess.TimeoutExpired as e:
        out = e.stdout.decode(errors="replace") if isinstance(e.stdout, bytes) else (e.stdout or "")
        err = e.stderr.decode(errors="replace") if isinstance(e.stderr, bytes) else (e.stderr or "")
        fail(which + "the run did not end within %g s" % args.timeout, out, err)

    out, err = run.stdout, run.stderr
    if run.returncode != args.status:
        fail(which + "exit status %d, expected %d" % (run.returncode, args.status), out, err)
    for pattern in args.stdout:
        if not re.search(pattern, out, re.S):
            fail(which + "standard output does not match " + pattern, out, err)
    for pattern in args.stderr:
        if not re.search(pattern, err, re.S):
            fail(which + "standard error does not match " + pattern, out, err)
    for pattern in args.quiet_stderr:
        if re.search(pattern, err, re.S):
            fail(which + "standard error matches " + pattern, out, err)
    for path in args.absent:
        if os.path.lexists(path):
            fail(which + path + " is there after the run", out, err)
    for path in args.present:
        if not os.path.lexists(path):
            fail(which + path + " is not there after the run", out, err)
    for entry in args.larger:
        path, _, size = entry.rpartition(":")
        if not os.path.isfile(path) or os.path.getsize(path) <= int(size):
            fail(which + "%s is not a file of more than %s bytes" % (path, size), out, err)
    for path, before in kept.items():
        with open(path, "rb") as f:
            after = f.read()
        if not after.startswith(before):
            fail(which + "%s lost what it held before the run (%d bytes before, %d after)" %
                 (path, len(before), len(after)), out, err)
    for folder in args.empty_dir:
        left = os.listdir(folder) if os.path.isdir(folder) else []
        if left:
            fail(which + "%s holds %s after the run" % (folder, ", ".join(sorted(left))), out, err)


if __name__ == "__main__":
    main()
