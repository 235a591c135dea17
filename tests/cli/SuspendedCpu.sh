#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SuspendedCpu.sh LASERLINE WORK MOST_PERCENT SECONDS: the game plays in a window on a virtual
# display of its own; the focus is put on the window and then away from it (on the root window,
# through the window system with xdotool), which suspends the game. Over SECONDS the suspended
# game must use less than MOST_PERCENT of one core (it once drew and presented 60 frames a second
# while nothing on screen moved); then a click in the window, focused again, must resume it, so a
# loop that waits for events still hears them. Exits 77 without Xvfb or xdotool.
laserline=$1 work=$2 most=$3 seconds=$4
command -v Xvfb >/dev/null || { echo "Xvfb is missing: apt-get install xvfb"; exit 77; }
command -v xdotool >/dev/null || { echo "xdotool is missing: apt-get install xdotool"; exit 77; }
rm -rf "$work" && mkdir -p "$work" || exit 1
. "$(dirname "$0")/VirtualDisplay.sh"
start_virtual_display "$work" 1920x1080x24
LASERLINE_CACHE_DIR=$work/cache SDL_AUDIODRIVER=dummy \
  "$laserline" --seed 1 --prefs "$work/prefs.json" --log "$work/log.txt" >"$work/out.txt" 2>&1 &
pid=$!
fail() {
  kill -KILL $pid 2>/dev/null
  kill $server 2>/dev/null
  cat "$work/out.txt"
  echo "$1"
  exit 1
}
# Waits up to N tenths of a second for a line of the log.
await() {
  tries=0
  until grep -q "$1" "$work/log.txt" 2>/dev/null; do
    tries=$((tries + 1))
    [ $tries -le "$2" ] && kill -0 $pid 2>/dev/null || return 1
    sleep 0.1
  done
}
await "First frame drawn" 300 || fail "the game drew no frame"
window=$(xdotool search --sync --onlyvisible --pid $pid | head -1)
root=$(xdotool search --maxdepth 0 "" 2>/dev/null | head -1)
[ -n "$window" ] && [ -n "$root" ] || fail "no game window on the display"
xdotool windowfocus --sync "$window"
sleep 0.5
xdotool windowfocus --sync "$root"
await "Game suspended: the window lost its focus" 100 || fail "losing the focus did not suspend the game"
sleep 0.5
ticks=$(getconf CLK_TCK)
# utime and stime of the whole process, in clock ticks (the fields after the command's name).
cpu() { sed 's/.*) //' /proc/$pid/stat | awk '{ print $12 + $13 }'; }
before=$(cpu)
sleep "$seconds"
after=$(cpu)
percent=$(awk -v a="$before" -v b="$after" -v t="$ticks" -v s="$seconds" 'BEGIN { printf "%.1f", (b - a) * 100 / t / s }')
echo "suspended: $percent % of a core over $seconds s"
awk -v p="$percent" -v m="$most" 'BEGIN { exit !(p < m) }' ||
  fail "the suspended game used $percent % of a core (at most $most % expected)"
# Focused again, the first click resumes the game.
xdotool windowfocus --sync "$window"
sleep 0.5
xdotool mousemove --window "$window" 40 40 click 1
await "Game resumed" 50 || fail "a click in the focused window did not resume the game"
kill -TERM $pid
wait $pid
code=$?
kill $server 2>/dev/null
wait $server 2>/dev/null
[ $code -eq 0 ] || { cat "$work/out.txt"; echo "exited with $code"; exit 1; }
