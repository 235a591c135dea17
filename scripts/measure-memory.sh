#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Peak resident memory of the built-in player's play, headless and in a real window, against
# the targets, and where the memory is.
#
#   scripts/measure-memory.sh [MINUTES]
#
# Plays MINUTES (10 unless given) of the built-in player's play at a fixed 60 frames a second
# (seed 1):
#   - headless, as fast as it runs, and once more drawing its last frame offscreen
#     (--screenshot): the process without a window, for comparison;
#   - in a real 1280 x 720 window on a virtual display (xvfb-run), once with SDL's software
#     renderer and once with OpenGL (Mesa's llvmpipe there), with sound: the real sound device
#     where the machine has one, else SDL's dummy driver, which opens and plays like one. A
#     window is paced to 60 frames a second, so these take MINUTES of wall time; the two run
#     side by side.
# For each it prints the peak resident set (VmHWM) and, sampled every half second at the
# largest resident set seen, where it is: anonymous memory (of which the main heap, [heap]),
# file-backed and shared memory (RssAnon, RssFile, RssShmem of /proc/PID/status). Fails if the
# window's peak is above 100 MB with the software renderer or 150 MB with OpenGL, or the
# headless one above 150 MB. A build folder other than build/ is given as BUILD=folder, another
# binary as LASERLINE=path. The pictures come from a cache folder of the script's own.
set -euo pipefail
cd "$(dirname "$0")/.."
inside=""
if [ "${1:-}" = "--inside" ]; then
  # Called back by windowed(), on the virtual display: RENDERER MINUTES.
  inside=$2
  shift 2
fi
minutes="${1:-10}"
if ! [[ "$minutes" =~ ^[0-9]+$ ]] || [ "$minutes" -eq 0 ]; then
  echo "usage: scripts/measure-memory.sh [MINUTES]" >&2
  exit 2
fi
headless_target_mb=150
software_target_mb=100
opengl_target_mb=150
frames=$((minutes * 3600))
exe="${LASERLINE:-${BUILD:-build}/app/laserline}"
[ -x "$exe" ] || { echo "no $exe: build first (make build)" >&2; exit 1; }
command -v python3 >/dev/null || { echo "python3 is missing" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing: apt-get install xvfb xauth" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LASERLINE_CACHE_DIR="$work/cache"

# A real sound device where there is one (ALSA's cards, or a sound server of the user's);
# else SDL's dummy driver, which opens and mixes as a device does.
if [ -z "${SDL_AUDIODRIVER:-}" ]; then
  if [ -e /dev/snd ] || [ -S "${XDG_RUNTIME_DIR:-/nonexistent}/pulse/native" ] ||
     [ -S "${XDG_RUNTIME_DIR:-/nonexistent}/pipewire-0" ]; then
    sound="the machine's sound device"
  else
    export SDL_AUDIODRIVER=dummy
    sound="SDL's dummy sound driver (the machine has no sound device)"
  fi
else
  sound="SDL_AUDIODRIVER=$SDL_AUDIODRIVER"
fi

# Runs the game with the given flags, sampling it until it ends; prints one line:
#   peak_kB rss_kB anon_kB heap_kB file_kB shmem_kB scenes
sample() {
  python3 - "$@" <<'PY'
import os, re, subprocess, sys, time
log, frames, args = sys.argv[1], sys.argv[2], sys.argv[3:]
p = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
best = None
def field(text, name):
    m = re.search(r"^" + name + r":\s+(\d+)", text, re.M)
    return int(m.group(1)) if m else 0
while True:
    try:
        status = open(f"/proc/{p.pid}/status").read()
        heap = 0
        name = None
        for line in open(f"/proc/{p.pid}/smaps"):
            if re.match(r"^[0-9a-f]+-[0-9a-f]+ ", line):
                name = line.split()[-1] if len(line.split()) > 5 else ""
            elif line.startswith("Rss:") and name == "[heap]":
                heap += int(line.split()[1])
        rss = field(status, "VmRSS")
        if best is None or rss > best[0]:
            best = (rss, field(status, "RssAnon"), heap, field(status, "RssFile"), field(status, "RssShmem"))
    except (FileNotFoundError, ProcessLookupError, ValueError):
        pass
    # The kernel's own peak of the whole run, teardown included, once it has ended.
    pid, code, usage = os.wait4(p.pid, os.WNOHANG)
    if pid == p.pid:
        p.returncode = os.waitstatus_to_exitcode(code)
        peak = usage.ru_maxrss
        break
    time.sleep(0.25)
if p.returncode != 0:
    sys.exit(f"measure-memory: the game exited with status {p.returncode}")
text = open(log, errors="replace").read()
if f"Laserline stopped after {frames} frames" not in text:
    sys.exit(f"measure-memory: the game did not play its {frames} frames")
scenes = text.count("Autoplay: the built-in player plays")
best = best or (0, 0, 0, 0, 0)
print(peak, *best, scenes)
PY
}

# One run: a name for the log, then the game's extra flags.
run() {
  local name=$1
  shift
  sample "$work/$name.log" "$frames" "$exe" --autoplay --seed "${SEED:-1}" --fixed-dt 0.0166666667 \
    --frames "$frames" --prefs "$work/$name-prefs.json" --log "$work/$name.log" "$@"
}

# In a window of its own virtual display.
windowed() {
  xvfb-run -a -s "-screen 0 1280x720x24" "$0" --inside "$1" "$minutes"
}

if [ -n "$inside" ]; then
  run "window-$inside" --renderer "$inside"
  exit 0
fi

started=$(date +%s)
windowed software >"$work/software.txt" 2>"$work/software.err" &
soft=$!
# xvfb-run -a takes the first free display: the second starts once the first has taken its own.
sleep 5
windowed opengl >"$work/opengl.txt" 2>"$work/opengl.err" &
gl=$!
headless=$(SDL_VIDEODRIVER=dummy run headless --headless) || exit 1
drawing=$(SDL_VIDEODRIVER=dummy run drawing --headless --screenshot "$work/last.png") || exit 1
status=0
wait $soft || status=1
wait $gl || status=1
if [ $status -ne 0 ]; then
  cat "$work/software.err" "$work/opengl.err" >&2
  exit 1
fi
took=$(($(date +%s) - started))

mb() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
failed=0
# Name, sample line, target in MB.
report() {
  local peak rss anon heap file shmem scenes
  read -r peak rss anon heap file shmem scenes <<<"$2"
  local verdict="at most $3 MB"
  if [ "$peak" -gt $(($3 * 1024)) ]; then
    verdict="ABOVE the target of $3 MB"
    failed=1
  fi
  printf "  %-26s peak %6s MB (%s); at its largest: anonymous %s MB (main heap %s MB), file-backed %s MB, shared %s MB\n" \
    "$1" "$(mb "$peak")" "$verdict" "$(mb "$anon")" "$(mb "$heap")" "$(mb "$file")" "$(mb "$shmem")"
}
read -r _ _ _ _ _ _ scenes <<<"$headless"
echo "measure-memory: $minutes min of the built-in player's play ($frames frames, $scenes scene loads) in $took s;"
echo "  the window at 1280 x 720 on a virtual display, with $sound"
report "headless" "$headless" $headless_target_mb
report "headless, last frame drawn" "$drawing" $headless_target_mb
report "window, software renderer" "$(cat "$work/software.txt")" $software_target_mb
report "window, OpenGL" "$(cat "$work/opengl.txt")" $opengl_target_mb
if [ $failed -ne 0 ]; then
  echo "measure-memory: FAILED: above the target" >&2
  exit 1
fi
