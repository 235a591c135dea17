#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up to the first drawn frame in a window, over repeated runs.
#
#   scripts/measure-startup.sh [RUNS] [BUILD_DIR]
#
# Each run starts the game in a virtual display (xvfb-run), waits for its
# "First frame drawn" line and stops it. Two figures per run: the wall time from
# launching the process to that line, and the time the game reports itself
# (from setting up its renderer). The first run fills the picture cache (in a
# folder of the script's own, so the user's cache is left alone); the later
# runs start from it, as every start after the first does. A second binary to
# compare with can be given as LASERLINE=path (same assets).
set -eu
runs=${1:-10}
build=${2:-build}
here=$(cd "$(dirname "$0")/.." && pwd)
exe="${LASERLINE:-$here/$build/app/laserline}"
[ -x "$exe" ] || { echo "no $exe: build first" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing: apt-get install xvfb xauth" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LASERLINE_CACHE_DIR="$work/cache"
# A sound device that opens without a sound card, so the run sets up its sound as a player's does.
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
xvfb-run -a -s "-screen 0 1280x720x24" python3 - "$exe" "$runs" "$work" <<'PY'
import re, subprocess, sys, time, statistics
exe, runs, work = sys.argv[1], int(sys.argv[2]), sys.argv[3]
walls, own = [], []
for i in range(runs):
    start = time.monotonic()
    p = subprocess.Popen([exe, "--seed", "1", "--prefs", work + "/prefs.json"],
                         stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    wall = None
    for line in p.stdout:
        m = re.search(r"First frame drawn (\d+) ms", line)
        if m:
            wall = (time.monotonic() - start) * 1000
            own.append(int(m.group(1)))
            break
    p.terminate()
    p.wait()
    if wall is None:
        sys.exit("run %d never drew a frame" % (i + 1))
    walls.append(wall)
    print("run %2d: %6.1f ms to the first frame (%d ms reported)%s" %
          (i + 1, wall, own[-1], "  [cache filled]" if i == 0 else ""))
warm = walls[1:] or walls
warmOwn = own[1:] or own
print("first run %.1f ms; later runs median %.1f ms, min %.1f, max %.1f" %
      (walls[0], statistics.median(warm), min(warm), max(warm)))
print("as the game reports it: first run %d ms; later runs median %.1f ms, min %d, max %d" %
      (own[0], statistics.median(warmOwn), min(warmOwn), max(warmOwn)))
PY
