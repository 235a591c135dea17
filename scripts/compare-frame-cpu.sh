#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# CPU per drawn frame of the game beside SuperTux 0.6.3's title screen, in the same run, each in
# a 1280 x 720 window of its own virtual display with SDL's software renderer.
#
#   scripts/compare-frame-cpu.sh [SECONDS]
#
# Installs Debian's supertux when it is missing (as root, with apt-get; else it says what to
# install). Each program is started, left SECONDS (20 unless given) to settle, then measured for
# SECONDS more: the CPU time of the whole process (user + system, every thread, from
# /proc/PID/stat) over the frames it presented meanwhile, counted for both alike by
# tests/support/FrameProbe.cpp put in front of them (LD_PRELOAD; build it with the tests). Both
# are paced: the game to 60 frames a second, SuperTux to its logic rate (64). The game is
# measured on its main menu and on the street (the built-in player's run); the menu is left 5 s
# and measured for SECONDS, but at most 24 s, as the attract demo (the street) takes over a menu
# left alone for 30 s. Prints the CPU a frame
# of each and the game's as a share of SuperTux's title screen; the target is at most 0.25.
# A build folder other than build/ is given as BUILD=folder, another binary as LASERLINE=path.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
build="${BUILD:-build}"
exe="${LASERLINE:-$build/app/laserline}"
probe="$build/tests/libll_frame_probe.so"
[ -x "$exe" ] || { echo "no $exe: build first (make build)" >&2; exit 1; }
[ -f "$probe" ] || { echo "no $probe: build the tests first (make build)" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing: apt-get install xvfb xauth" >&2; exit 1; }
supertux=/usr/games/supertux2
if [ ! -x "$supertux" ]; then
  if [ "$(id -u)" -eq 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y supertux >/dev/null
  else
    echo "SuperTux is missing: apt-get install supertux" >&2
    exit 1
  fi
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" LASERLINE_CACHE_DIR="$work/cache"
# SDL's software renderer drawing into the window's own pixels, for both.
export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0

# NAME SETTLE SECONDS ARGS...: runs the program on its own virtual display, left SETTLE seconds,
# then measured for SECONDS; prints "cpu_seconds frames".
measure() {
  local name=$1 settle=$2 span=$3
  shift 3
  LL_PROBE_FILE="$work/$name.probe" xvfb-run -a -s "-screen 0 1280x720x24" \
    python3 - "$settle" "$span" "$work/$name.probe" "$probe" "$@" <<'PY'
import os, struct, subprocess, sys, time
settle, seconds, counts, probe, args = float(sys.argv[1]), float(sys.argv[2]), sys.argv[3], sys.argv[4], sys.argv[5:]
env = dict(os.environ, LD_PRELOAD=probe)
p = subprocess.Popen(args, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
tick = os.sysconf("SC_CLK_TCK")
def sample():
    fields = open(f"/proc/{p.pid}/stat").read().rsplit(")", 1)[1].split()
    with open(counts, "rb") as f:
        presents = struct.unpack("<Q", f.read(8))[0]
    return (int(fields[11]) + int(fields[12])) / tick, presents
time.sleep(settle)
cpu0, frames0 = sample()
time.sleep(seconds)
cpu1, frames1 = sample()
p.terminate()
p.wait()
print(f"{cpu1 - cpu0:.3f} {frames1 - frames0}")
PY
}

game=(--renderer software --seed 1 --fixed-dt 0.0166666667 --prefs "$work/prefs.json")
menu_span=$(( seconds < 24 ? seconds : 24 ))
tux=$(measure supertux "$seconds" "$seconds" "$supertux" --userdir "$work/supertux" --renderer sdl -w -g 1280x720)
menu=$(measure menu 5 "$menu_span" "$exe" "${game[@]}")
street=$(measure street "$seconds" "$seconds" "$exe" "${game[@]}" --autoplay)

per() { awk -v c="$1" -v f="$2" 'BEGIN { printf "%.2f", (f > 0 ? c * 1000 / f : 0) }'; }
read -r tc tf <<<"$tux"
read -r mc mf <<<"$menu"
read -r sc sf <<<"$street"
t=$(per "$tc" "$tf")
m=$(per "$mc" "$mf")
s=$(per "$sc" "$sf")
echo "compare-frame-cpu: ${seconds} s measured after ${seconds} s (the menu ${menu_span} s after 5 s), 1280 x 720, SDL's software renderer"
printf "  %-28s %6s ms of CPU a frame (%s frames)\n" "SuperTux 0.6.3, title screen" "$t" "$tf"
printf "  %-28s %6s ms of CPU a frame (%s frames), %s of SuperTux's\n" "laserline, main menu" "$m" "$mf" \
  "$(awk -v a="$m" -v b="$t" 'BEGIN { printf "%.2fx", a / b }')"
printf "  %-28s %6s ms of CPU a frame (%s frames), %s of SuperTux's\n" "laserline, street (autoplay)" "$s" "$sf" \
  "$(awk -v a="$s" -v b="$t" 'BEGIN { printf "%.2fx", a / b }')"
