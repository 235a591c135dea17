#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays every scenario of a build with the game's and the sound's traces on, and keeps the logs.

    scripts/scenario-logs.py BUILD_DIR OUT_DIR     # OUT_DIR/<scenario>.log (and <scenario>.then.log)
    diff -r BEFORE_DIR AFTER_DIR                   # a change that alters no behaviour leaves them equal

Each scenario is run exactly as ctest runs it (its command line read from ctest), with
--trace-audio added, in a folder of its own in the build; the scenario's own expectations still run, and a
scenario that fails them is named (its log is kept all the same). A refactor is shown to change
nothing by two such folders, one from the build before it and one after, being the same.
"""
import concurrent.futures
import json
import os
import shutil
import subprocess
import sys


def scenarios(build):
    shown = subprocess.run(["ctest", "--show-only=json-v1"], cwd=build, check=True, capture_output=True, text=True)
    for test in json.loads(shown.stdout)["tests"]:
        command = test.get("command") or []
        if command and command[-1].endswith("Scenario.cmake"):
            yield test["name"].removeprefix("scenario_"), command


def play(name, command, build, out):
    # In the build, not beside the logs: the log names its preference file, and two folders of
    # logs are compared line by line.
    work = os.path.join(build, "scenario-logs", name)
    shutil.rmtree(work, ignore_errors=True)
    args = []
    for arg in command:
        if arg.startswith("-DWORK="):
            arg = "-DWORK=" + work
        elif arg.startswith("-DEXTRA=") or arg.startswith("-DTHEN_EXTRA="):
            key, _, value = arg.partition("=")
            arg = key + "=" + (value + ";" if value else "") + "--trace-audio"
        args.append(arg)
    done = subprocess.run(args, capture_output=True, text=True)
    for log, suffix in (("log.txt", ".log"), ("log-relaunched.txt", ".then.log")):
        path = os.path.join(work, log)
        if os.path.exists(path):
            shutil.copyfile(path, os.path.join(out, name + suffix))
    return name, done.returncode


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    build, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    jobs = int(os.environ.get("JOBS", "6"))
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        results = list(pool.map(lambda t: play(t[0], t[1], build, out), scenarios(build)))
    shutil.rmtree(os.path.join(build, "scenario-logs"), ignore_errors=True)
    failed = [name for name, code in results if code != 0]
    print(f"{len(results)} scenarios logged in {out}" + (f"; failing their expectations: {' '.join(failed)}" if failed else ""))


if __name__ == "__main__":
    main()
