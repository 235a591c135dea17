#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# What the picture cache holds after a window's launch, a resize and a drag.
#
#   scripts/measure-cache.sh [BUILD_DIR]
#
# Plays the game in a window on a virtual 1920 x 1080 display, with a cache
# folder of the script's own (the user's cache is left alone), and prints the
# cache's bytes and files: after a first launch at 1280 x 720 (3 seconds), after
# a resize to 1920 x 1080 and back (2 seconds each), and after a drag of the
# window's corner in 20 steps from 1280 x 720 to 1600 x 900 (1 second each, so
# every size is held long enough to be rasterised exactly). LASERLINE=path
# measures another binary; LASERLINE_CACHE_MB is passed on.
set -eu
build=${1:-build}
here=$(cd "$(dirname "$0")/.." && pwd)
exe="${LASERLINE:-$here/$build/app/laserline}"
[ -x "$exe" ] || { echo "no $exe: build first" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing: apt-get install xvfb xauth" >&2; exit 1; }
command -v xdotool >/dev/null || { echo "xdotool is missing: apt-get install xdotool" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LASERLINE_CACHE_DIR="$work/cache"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
xvfb-run -a -s "-screen 0 1920x1080x24" python3 - "$exe" "$work" <<'PY'
import os, subprocess, sys, time
exe, work = sys.argv[1], sys.argv[2]
cache = work + "/cache"

def count(when):
    files = size = disk = 0
    for root, dirs, names in os.walk(cache):
        for n in names:
            st = os.lstat(os.path.join(root, n))
            files += 1
            size += st.st_size
            disk += st.st_blocks * 512
    print("%-36s %7.1f MB in %4d files (%.1f MB on the disk)" % (when + ":", size / 1e6, files, disk / 1e6),
          flush=True)

p = subprocess.Popen([exe, "--seed", "1", "--prefs", work + "/prefs.json", "--log", work + "/log.txt"],
                     stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT)
window = None
for _ in range(200):
    r = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(p.pid)], capture_output=True, text=True)
    if r.stdout.split():
        window = r.stdout.split()[0]
        break
    time.sleep(0.05)
if window is None:
    p.kill()
    sys.exit("the game's window never showed")

def size(w, h, hold):
    subprocess.run(["xdotool", "windowsize", window, str(w), str(h)], check=True)
    time.sleep(hold)

try:
    time.sleep(3)
    count("first launch at 1280 x 720")
    size(1920, 1080, 2)
    size(1280, 720, 2)
    count("resized to 1920 x 1080 and back")
    for i in range(1, 21):
        size(1280 + 16 * i, 720 + 9 * i, 1)
    count("a 20-step drag to 1600 x 900")
finally:
    p.terminate()
    p.wait()
warnings = [l for l in open(work + "/log.txt") if "[warning]" in l]
for l in warnings:
    print(l, end="")
PY
