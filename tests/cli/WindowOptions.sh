#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# WindowOptions.sh LASERLINE PREFS_CHECK WORK: the general page's window settings on a real window
# of a virtual display (2560 x 1440). A saved window size of 1.5 opens the window at 1920 x 1080;
# the page's size button, tapped by an input script, makes it 2 (2560 x 1440) at once; its
# Fullscreen box sets the window fullscreen (SDL's flag: with no window manager on the display,
# nothing resizes a fullscreen window there); the window is made for high-density drawing; and
# the preference file holds both settings once the game is stopped. The window's size is read
# from the X server (xdotool), waiting at most ten seconds for each. Exits 77 without Xvfb or
# xdotool.
laserline=$1 check=$2 work=$3
command -v Xvfb >/dev/null || { echo "Xvfb is missing: apt-get install xvfb"; exit 77; }
command -v xdotool >/dev/null || { echo "xdotool is missing: apt-get install xdotool"; exit 77; }
rm -rf "$work" && mkdir -p "$work" || exit 1
. "$(dirname "$0")/VirtualDisplay.sh"
start_virtual_display "$work" 2560x1440x24
printf '{"format": "preferences", "version": 1, "values": {"WindowScale": {"int": 150}}}\n' >"$work/prefs.json"
cat >"$work/input.txt" <<EOF
# Options, General, the window's size once (1.5 to 2), Fullscreen.
60 pointer tap -1 @Options
80 pointer tap -1 @General
100 pointer tap -1 @windowSizeButton
130 pointer tap -1 @fullscreenToggle
EOF
LASERLINE_CACHE_DIR= SDL_AUDIODRIVER=dummy "$laserline" --renderer software --seed 1 --trace-game \
  --prefs "$work/prefs.json" --input "$work/input.txt" --log "$work/log.txt" >"$work/out.txt" 2>&1 &
game=$!

stop() {
  kill -TERM $game 2>/dev/null
  wait $game
  status=$?
  kill $server 2>/dev/null
  wait $server 2>/dev/null
}
fail() {
  echo "$1"
  stop
  cat "$work/log.txt"
  exit 1
}
geometry() {
  xdotool search --name '^Laserline$' getwindowgeometry 2>/dev/null | sed -n 's/.*Geometry: //p' | head -n 1
}
# Waits for the X window to have the size, or for the log to hold the line: ten seconds at most.
size_becomes() {
  tries=0
  until [ "$(geometry)" = "$1" ]; do
    tries=$((tries + 1))
    [ $tries -gt 200 ] && return 1
    sleep 0.05
  done
}
log_says() {
  tries=0
  until grep -q "$1" "$work/log.txt" 2>/dev/null; do
    tries=$((tries + 1))
    [ $tries -gt 200 ] && return 1
    sleep 0.05
  done
}

size_becomes 1920x1080 || fail "the window did not open at 1.5 times 1280 x 720, but at \"$(geometry)\""
log_says "window size 2x, saved" || fail "the size button was not pressed"
size_becomes 2560x1440 || fail "the window did not take twice 1280 x 720 at once, but is \"$(geometry)\""
log_says "fullscreen on, saved" || fail "the Fullscreen box was not ticked"
log_says "Window fullscreen" || fail "SDL did not set the window fullscreen"
stop
[ $status -eq 0 ] || { cat "$work/log.txt"; echo "the game exited with status $status"; exit 1; }
grep -q "high density allowed" "$work/log.txt" || { echo "the window was made without high-density drawing"; exit 1; }
"$check" "$work/prefs.json" >"$work/prefs.txt" || { cat "$work/prefs.txt"; exit 1; }
grep -qx "Fullscreen int 1" "$work/prefs.txt" || { cat "$work/prefs.txt"; echo "fullscreen was not saved"; exit 1; }
grep -qx "WindowScale int 200" "$work/prefs.txt" || { cat "$work/prefs.txt"; echo "the window size was not saved"; exit 1; }
echo "opened at 1920x1080, then 2560x1440, then fullscreen; both saved"
