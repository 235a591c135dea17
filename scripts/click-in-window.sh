#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the game in a window on a virtual display and clicks the real mouse on
# a point of the design area, through the window system (XTest), not through
# an input script; then checks that the log shows what the click should do.
#
#   scripts/click-in-window.sh X Y EXPECTED [BUILD_DIR]
#
# X and Y are design pixels (1920 x 1080, origin top left). EXPECTED is a
# regular expression the game's --trace-game log must show after the click,
# within ten seconds. Exits 0 when it does, 77 when there is no virtual display to play in.
set -eu
x=$1
y=$2
expected=$3
build=${4:-build}
here=$(cd "$(dirname "$0")/.." && pwd)
exe="${LASERLINE:-$here/$build/app/laserline}"
[ -x "$exe" ] || { echo "no $exe: build first" >&2; exit 1; }
command -v python3 >/dev/null || { echo "python3 is missing" >&2; exit 77; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing: apt-get install xvfb xauth" >&2; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LASERLINE_CACHE_DIR="$work/cache"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
xvfb-run -a -s "-screen 0 1280x720x24" python3 - "$exe" "$x" "$y" "$expected" "$work" <<'PY'
import ctypes, ctypes.util, re, subprocess, sys, threading, time
exe, dx, dy, expected, work = sys.argv[1], float(sys.argv[2]), float(sys.argv[3]), sys.argv[4], sys.argv[5]

x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
xtst = ctypes.CDLL(ctypes.util.find_library("Xtst") or "libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong),
                           ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)), ctypes.POINTER(ctypes.c_uint)]
x11.XFlush.argtypes = [ctypes.c_void_p]

class Attrs(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", ctypes.c_ulong), ("class_", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
                ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]
x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(Attrs)]
xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]

log = []
ready = threading.Event()
p = subprocess.Popen([exe, "--seed", "1", "--prefs", work + "/prefs.json", "--trace-game"],
                     stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
def read():
    for line in p.stdout:
        log.append(line)
        if "First frame drawn" in line:
            ready.set()
threading.Thread(target=read, daemon=True).start()
if not ready.wait(20):
    p.kill(); print("".join(log)); sys.exit("the game drew no frame")

display = x11.XOpenDisplay(None)
root = x11.XDefaultRootWindow(display)
rr, parent = ctypes.c_ulong(), ctypes.c_ulong()
children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
x11.XQueryTree(display, root, ctypes.byref(rr), ctypes.byref(parent), ctypes.byref(children), ctypes.byref(count))
best = None
for i in range(count.value):
    a = Attrs()
    x11.XGetWindowAttributes(display, children[i], ctypes.byref(a))
    if a.map_state == 2 and (best is None or a.width * a.height > best.width * best.height):
        best = a
if best is None:
    p.kill(); sys.exit("no game window on the display")
# The design area is letterboxed into the window, keeping 16:9.
scale = min(best.width / 1920, best.height / 1080)
ox = best.x + (best.width - 1920 * scale) / 2
oy = best.y + (best.height - 1080 * scale) / 2
sx, sy = int(ox + dx * scale), int(oy + dy * scale)
time.sleep(0.5)
xtst.XTestFakeMotionEvent(display, -1, sx, sy, 0)
x11.XFlush(display)
time.sleep(0.2)
xtst.XTestFakeButtonEvent(display, 1, 1, 0)
x11.XFlush(display)
time.sleep(0.1)
xtst.XTestFakeButtonEvent(display, 1, 0, 0)
x11.XFlush(display)
print(f"clicked window pixel ({sx}, {sy}) of a {best.width}x{best.height} window for design ({dx:g}, {dy:g})")
deadline = time.time() + 10
found = False
while time.time() < deadline and not found:
    found = any(re.search(expected, l) for l in log)
    time.sleep(0.1)
p.terminate()
try:
    p.wait(5)
except subprocess.TimeoutExpired:
    p.kill()
if not found:
    print("".join(log[-30:]))
    sys.exit(f"no log line matched {expected!r} after the click")
print(f"the log shows {expected!r} after the click")
PY
