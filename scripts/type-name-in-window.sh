#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the game in a window on a virtual display of its own, lets a run end with a score that
# enters the leaderboard (the command line's test hooks: the street set going, then the end of
# the game), and when the name form shows types a name on the real keyboard through the window
# system (xdotool, XTest), not through an input script; then clicks Confirm with the real mouse
# and checks that the log and the preference file hold the name whole.
#
#   scripts/type-name-in-window.sh [NAME] [BUILD_DIR]
#
# NAME is typed as it is (default "Tester"; letters, digits and spaces). Exits 0 when the name
# was entered whole, 77 when there is no virtual display or no xdotool to type with.
set -eu
name=${1:-Tester}
build=${2:-build}
here=$(cd "$(dirname "$0")/.." && pwd)
exe="${LASERLINE:-$here/$build/app/laserline}"
[ -x "$exe" ] || { echo "no $exe: build first" >&2; exit 1; }
command -v python3 >/dev/null || { echo "python3 is missing" >&2; exit 77; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing: apt-get install xvfb xauth" >&2; exit 77; }
command -v xdotool >/dev/null || { echo "xdotool is missing: apt-get install xdotool" >&2; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LASERLINE_CACHE_DIR="$work/cache"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
xvfb-run -a -s "-screen 0 1280x720x24" python3 - "$exe" "$name" "$work" <<'PY'
import json, re, subprocess, sys, threading, time
exe, name, work = sys.argv[1], sys.argv[2], sys.argv[3]
prefs = work + "/prefs.json"

log = []
def shown(pattern):
    return any(re.search(pattern, l) for l in log)
def wait_for(pattern, seconds):
    deadline = time.time() + seconds
    while time.time() < deadline:
        if shown(pattern):
            return True
        time.sleep(0.05)
    return False
def fail(why):
    if p.poll() is None:
        p.kill()
    print("".join(log[-40:]))
    sys.exit(why)

# The run starts at once and the street gets going, so the score grows; the end of the game
# opens the name form two seconds after its fade to black.
p = subprocess.Popen([exe, "--seed", "1", "--prefs", prefs, "--trace-game", "--start", "--no-start-dialog",
                      "--at", "30:arch", "--at", "240:game-end"],
                     stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
def read():
    for line in p.stdout:
        log.append(line)
threading.Thread(target=read, daemon=True).start()
if not wait_for("First frame drawn", 20):
    fail("the game drew no frame")
def xdo(*args):
    return subprocess.run(["xdotool", *args], check=True, capture_output=True, text=True).stdout
window = xdo("search", "--sync", "--onlyvisible", "--pid", str(p.pid)).split()[0]
geometry = dict(l.split("=", 1) for l in xdo("getwindowgeometry", "--shell", window).split())
wx, wy, ww, wh = (int(geometry[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))
def design_to_screen(dx, dy):
    # The design area (1920 x 1080) is letterboxed into the window, keeping 16:9.
    scale = min(ww / 1920, wh / 1080)
    return int(wx + (ww - 1920 * scale) / 2 + dx * scale), int(wy + (wh - 1080 * scale) / 2 + dy * scale)

# The keyboard goes where the pointer is (no window manager): the pointer is put on the window,
# away from every control, while the run plays. From the form's showing to the first key nothing
# reaches the window, as for a player who types at once: the keyboard must be the field's then.
sx, sy = design_to_screen(960, 300)
xdo("mousemove", str(sx), str(sy))
xdo("windowfocus", "--sync", window)
if not wait_for("screen NameForm shown", 40):
    fail("the name form never showed")
time.sleep(0.3)
if shown("name form: score .* does not enter"):
    fail("the run's score does not enter the leaderboard; nothing to type")
xdo("type", "--delay", "60", name)
print(f"typed {name!r} into window {window} ({ww}x{wh})")
time.sleep(0.5)
# Confirm: the form's right-hand button.
cx, cy = design_to_screen(1250, 825)
xdo("mousemove", str(cx), str(cy))
time.sleep(0.2)
xdo("click", "1")
if not wait_for("leaderboard: .* enters with|blank", 10):
    fail("confirming entered nothing")
entered = [m.group(1) for l in log for m in [re.search(r"leaderboard: (.*) enters with", l)] if m]
p.terminate()
try:
    p.wait(10)
except subprocess.TimeoutExpired:
    p.kill()
if entered != [name]:
    fail(f"the log shows {entered!r} entered, not {name!r}")
with open(prefs, encoding="utf-8") as f:
    stored = json.load(f)
def value(key):
    # {"values": {"LeaderName 0": {"string": "..."}}}
    entry = stored.get("values", {}).get(key, {})
    return entry.get("string") if isinstance(entry, dict) else None
if value("LeaderName 0") != name:
    print(json.dumps(stored, ensure_ascii=False, indent=1)[:2000])
    sys.exit(f"the preference file holds {value('LeaderName 0')!r} as the first name, not {name!r}")
print(f"the log and the preference file hold {name!r} whole")
PY
