#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the windowed game costs while it plays and while it is suspended, on a virtual display
# (Xvfb, 1920 x 1080; the game's 1280 x 720 window on it, the renderer it chooses there):
#   - playing (the built-in player, --autoplay): CPU a frame, the frames a second reached and
#     the spread of the intervals between frames (standard deviation, 99th percentile, most),
#     taken where each frame reaches the window (SDL_RenderPresent, noted by
#     scripts/present-times.c, loaded with LD_PRELOAD), and how late the main thread's sleeps
#     (the pacer's) ended after the time asked;
#   - the frame pacer's own share of the process's CPU: the part of a perf profile (cpu-clock
#     samples with call stacks) spent in FramePacer::EndFrame and what it calls (skipped when
#     perf is missing: Debian package linux-perf);
#   - suspended with the focus elsewhere (xdotool puts it on the root window) and then with the
#     window hidden (unmapped): the CPU used, as a share of one core, and the frames drawn.
#   scripts/measure-pacing.sh [-s SECONDS] [-b BUILD] [-r RENDERER]
# Each figure is taken over SECONDS (default 10) of one run. LASERLINE=path measures another
# binary (an older build, to compare). Needs Xvfb, xdotool, python3 and a C compiler.
set -euo pipefail

seconds=10
build=build
renderer=auto
while getopts "s:b:r:" opt; do
  case $opt in
    s) seconds=$OPTARG ;;
    b) build=$OPTARG ;;
    r) renderer=$OPTARG ;;
    *) echo "usage: $0 [-s SECONDS] [-b BUILD] [-r RENDERER]" >&2; exit 2 ;;
  esac
done
here=$(cd "$(dirname "$0")/.." && pwd)
game="${LASERLINE:-$here/$build/app/laserline}"
[ -x "$game" ] || { echo "no $game: build first" >&2; exit 1; }
for tool in Xvfb xdotool python3 cc; do
  command -v $tool >/dev/null || { echo "$tool is missing (apt-get install xvfb xdotool python3 gcc)" >&2; exit 1; }
done
work=$(mktemp -d)
server=
cleanup() {
  [ -z "$server" ] || kill "$server" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
cc -shared -fPIC -O2 -o "$work/present-times.so" "$here/scripts/present-times.c" -ldl

Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.txt" 2>&1 &
server=$!
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { cat "$work/xvfb.txt"; echo "the virtual display did not start" >&2; exit 1; }

DISPLAY=:$(cat "$work/display") SDL_AUDIODRIVER=dummy LASERLINE_CACHE_DIR="$work/cache" \
  python3 - "$game" "$work" "$seconds" "$renderer" <<'PY'
import os, re, shutil, signal, statistics, subprocess, sys, time
game, work, seconds, renderer = sys.argv[1], sys.argv[2], float(sys.argv[3]), sys.argv[4]
ticks = os.sysconf("SC_CLK_TCK")
log_path = work + "/log.txt"
times_path = work + "/times.txt"

def cpu(pid):
    # User and system time of the whole process (threads that ended included).
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / ticks

def logged(pattern):
    try:
        with open(log_path, encoding="utf-8", errors="replace") as f:
            return re.search(pattern, f.read(), re.M)
    except FileNotFoundError:
        return None

def wait_for(pattern, limit):
    deadline = time.monotonic() + limit
    while time.monotonic() < deadline:
        if logged(pattern):
            return True
        time.sleep(0.05)
    return False

def xdo(*args):
    return subprocess.run(["xdotool", *args], check=True, capture_output=True, text=True).stdout

env = dict(os.environ, LD_PRELOAD=work + "/present-times.so", PRESENT_TIMES=times_path)
p = subprocess.Popen([game, "--autoplay", "--seed", "1", "--renderer", renderer, "--prefs", work + "/prefs.json",
                      "--log", log_path], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT)
def fail(why):
    if p.poll() is None:
        p.kill()
    sys.exit(why)
if not wait_for("First frame drawn", 30):
    fail("the game drew no frame")
chosen = logged(r"Renderer .*")
print(f"{game}\n{chosen.group(0) if chosen else 'renderer unknown'}")

# Periods of the run: (name, start, end, cpu seconds), on CLOCK_MONOTONIC like the frame times.
periods = []
def period(name):
    c0, t0 = cpu(p.pid), time.monotonic()
    time.sleep(seconds)
    periods.append((name, t0, time.monotonic(), cpu(p.pid) - c0))

time.sleep(3)  # the pictures made, the street going
period("playing")

pacer_share = None
if shutil.which("perf"):
    data = work + "/perf.data"
    subprocess.run(["perf", "record", "-q", "-e", "cpu-clock", "-F", "4000", "--call-graph", "dwarf,16384",
                    "-p", str(p.pid), "-o", data, "--", "sleep", str(seconds)],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    script = subprocess.run(["perf", "script", "-i", data, "-F", "ip,sym"], capture_output=True, text=True).stdout
    samples = [s for s in script.split("\n\n") if s.strip()]
    if samples:
        pacing = sum(1 for s in samples if "FramePacer::EndFrame" in s)
        pacer_share = (pacing, len(samples))

window = xdo("search", "--sync", "--onlyvisible", "--pid", str(p.pid)).split()[0]
root = xdo("search", "--maxdepth", "0", "").split()[0]
xdo("windowfocus", "--sync", window)
time.sleep(0.5)
xdo("windowfocus", "--sync", root)
if not wait_for("Game suspended", 5):
    fail("the game was not suspended when its window lost the focus")
time.sleep(1)
period("suspended, focus elsewhere")
xdo("windowunmap", "--sync", window)
time.sleep(1)
period("suspended, window hidden")

p.send_signal(signal.SIGTERM)
p.wait(30)
presents, sleeps = [], []
with open(times_path) as f:
    for line in f:
        fields = line.split()
        if fields and fields[0] == "present":
            presents.append(float(fields[1]))
        elif fields and fields[0] == "sleep":
            sleeps.append((float(fields[1]), float(fields[2])))
def percentile(values, share):
    return values[min(len(values) - 1, int(round(share * (len(values) - 1))))]

print(f"each figure over {seconds:g} s")
for name, t0, t1, used in periods:
    inside = [t for t in presents if t0 <= t <= t1]
    frames = len(inside)
    line = f"{name:28} CPU {used / (t1 - t0) * 100:5.1f} % of a core, {frames / (t1 - t0):5.1f} frames a second"
    if name == "playing" and frames > 2:
        gaps = [(b - a) * 1000 for a, b in zip(inside, inside[1:])]
        gaps.sort()
        p99 = percentile(gaps, 0.99)
        rate = (frames - 1) / (inside[-1] - inside[0])
        line = (f"{name:28} CPU {used * 1000 / frames:5.2f} ms a frame, {rate:6.2f} frames a second, "
                f"intervals mean {statistics.fmean(gaps):.3f} ms, sd {statistics.pstdev(gaps):.3f} ms, "
                f"p99 {p99:.3f} ms, most {gaps[-1]:.3f} ms")
    print(line)
    woken = sorted((woke - asked) * 1e6 for asked, woke in sleeps if t0 <= woke <= t1)
    if name == "playing" and woken:
        print(f"{'':28} the main thread's {len(woken)} sleeps ended {percentile(woken, 0.5):.0f} us (median), "
              f"{percentile(woken, 0.99):.0f} us (p99) after the time asked")
if pacer_share:
    pacing, total = pacer_share
    print(f"{'frame pacer':28} {pacing / total * 100:5.1f} % of the process's CPU while playing "
          f"({pacing} of {total} samples)")
else:
    print(f"{'frame pacer':28} not measured (no perf: apt-get install linux-perf)")
PY
