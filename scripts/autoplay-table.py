#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the built-in player with no scenario hooks over many seeds and tells how its first run
went: arches passed, what each death came from, and whether the boss portal was reached and the
Necromant beaten. The table it prints is the one kept in docs/tuning.md.

    scripts/autoplay-table.py [--seeds 20] [--frames 60000] [--build build]
"""
import argparse
import collections
import os
import re
import subprocess
import sys
import tempfile

CAUSES = {0: "the laser", 1: "a fall", 2: "a succub's fire", 3: "a sword", 4: "the drone", 5: "an ultimate",
          6: "an enemy's blow or shot", 7: "nothing named"}


def first_run(log):
    """The lines of the first run: from its start to its game over or the end of the game."""
    lines = log.splitlines()
    start = next((i for i, l in enumerate(lines) if "run started" in l), None)
    if start is None:
        return [], "never started"
    for i in range(start, len(lines)):
        if "DeadMenu shown" in lines[i]:
            return lines[start:i + 1], "game over"
        if "end of the game: fade out" in lines[i]:
            return lines[start:i + 1], "the end"
    return lines[start:], "still running"


def read_run(lines):
    arches = sum(1 for l in lines if "speed up to" in l)
    deaths = []
    cause = "nothing named"
    for l in lines:
        if "fell to death" in l:
            cause = "a fall"
        m = re.search(r"blow (\d+) on Player, hp (-?\d+)", l)
        if m and int(m.group(2)) <= 0:
            cause = CAUSES.get(int(m.group(1)), "nothing named")
        if "Player state PlayerStateDeath" in l:
            deaths.append(cause)
            cause = "nothing named"
    portal = any("portal entered towards 1" in l for l in lines)
    beaten = any(re.search(r"on Necromant, hp (0|-)", l) for l in lines)
    return arches, deaths, portal, beaten


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--seeds", type=int, default=20)
    p.add_argument("--frames", type=int, default=60000)
    p.add_argument("--build", default="build")
    p.add_argument("--dt", default="0.0166666667")
    a = p.parse_args()
    here = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    exe = os.path.join(here, a.build, "app", "laserline")
    if not os.access(exe, os.X_OK):
        sys.exit(f"no {exe}: build first")
    rows = []
    causes = collections.Counter()
    with tempfile.TemporaryDirectory() as work:
        for seed in range(1, a.seeds + 1):
            r = subprocess.run([exe, "--headless", "--autoplay", "--seed", str(seed), "--fixed-dt", a.dt, "--frames",
                                str(a.frames), "--trace-game", "--prefs", os.path.join(work, f"p{seed}.json")],
                               capture_output=True, text=True)
            if r.returncode != 0:
                sys.exit(f"seed {seed}: laserline exited with {r.returncode}")
            lines, ending = first_run(r.stdout)
            arches, deaths, portal, beaten = read_run(lines)
            causes.update(deaths)
            rows.append((seed, arches, deaths, portal, beaten, ending))
    print("| seed | arches passed | deaths (cause) | boss portal | Necromant beaten | run ended by |")
    print("|---|---|---|---|---|---|")
    for seed, arches, deaths, portal, beaten, ending in rows:
        print(f"| {seed} | {arches} | {', '.join(deaths) or '-'} | {'yes' if portal else 'no'} | "
              f"{'yes' if beaten else 'no'} | {ending} |")
    n = len(rows)
    mean = sum(r[1] for r in rows) / n
    print()
    print(f"{n} seeds: arches passed {mean:.1f} on average (least {min(r[1] for r in rows)}, most "
          f"{max(r[1] for r in rows)}); boss portal reached {sum(r[3] for r in rows)} times, Necromant beaten "
          f"{sum(r[4] for r in rows)} times.")
    print("Deaths by cause: " + ", ".join(f"{c} {k}" for c, k in causes.most_common()) + ".")


if __name__ == "__main__":
    main()
