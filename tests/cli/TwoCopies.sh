#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# TwoCopies.sh LASERLINE PREFS_CHECK WORK: two copies of the game on one preference file. The
# order is made by the runs' own logs, never by waiting a while:
#   1. the first copy starts (in real time, with no end) and buys in the shop (buy-and-stay.txt);
#   2. a temporary file is put beside the preference file, as a save in progress leaves it;
#   3. the second copy starts (in real time, with no end) and reaches its main menu: it must say
#      once, in one warning, that the file is in use, tell the player once that progress will not
#      be kept, and leave the temporary file alone;
#   4. the first copy has bought, is stopped (SIGTERM) and saves its coins as it goes;
#   5. the second copy is stopped: it must save nothing, so the file still holds the purchase;
#   6. a third copy is killed (SIGKILL) while it runs, and a fourth then runs and saves with no
#      warning: a killed copy's lock ends with it.
# Both copies stopped by a signal exit with status 0, the first with no warning at all.
laserline=$1 check=$2 work=$3
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work" && mkdir -p "$work" || exit 1
prefs=$work/prefs.json
cp "$here/../scenarios/tutorial-off.json" "$prefs" || exit 1
pids=
trap 'for p in $pids; do kill -KILL $p 2>/dev/null; done' EXIT

# Waits until the log $1 holds the text $2; gives up (status 1) after a minute of trying.
wait_for() {
  tries=0
  until grep -q "$2" "$1" 2>/dev/null; do
    tries=$((tries + 1))
    [ $tries -gt 1200 ] && { echo "never saw \"$2\" in $1:"; cat "$1"; return 1; }
    sleep 0.05
  done
}
# Starts a copy in real time with no end, logging to $1, with the flags that follow.
start() {
  log=$1
  shift
  "$laserline" --headless --seed 7 --trace-game --prefs "$prefs" --log "$log" "$@" >/dev/null 2>&1 &
  pid=$!
  pids="$pids $pid"
}
stop() {
  kill -TERM "$1"
  wait "$1"
  code=$?
  [ $code -eq 0 ] || { echo "$2 exited with $code after SIGTERM:"; cat "$3"; exit 1; }
}

"$check" "$prefs" >"$work/before" || exit 1
start "$work/first.txt" --input "$here/buy-and-stay.txt"
first=$pid
wait_for "$work/first.txt" "Scene 0 loaded" || exit 1
echo '{"format": "preferences", "ver' >"$prefs.tmp"
cp "$prefs.tmp" "$work/saving"
start "$work/second.txt"
second=$pid
wait_for "$work/second.txt" "screen MainMenu shown" || exit 1
cmp -s "$prefs.tmp" "$work/saving" || { echo "the second copy removed the first one's save in progress"; exit 1; }
rm -f "$prefs.tmp"

wait_for "$work/first.txt" "bought Jump Booster for 60: coins 10" || exit 1
stop $first "the first copy" "$work/first.txt"
"$check" "$prefs" >"$work/first-saved" || exit 1
grep -qx "Coins int 10" "$work/first-saved" || { echo "the first copy saved no purchase:"; cat "$work/first-saved"; exit 1; }
stop $second "the second copy" "$work/second.txt"
"$check" "$prefs" >"$work/after" || exit 1
if ! cmp -s "$work/first-saved" "$work/after"; then
  echo "the second copy saved over the first one's progress:"
  diff "$work/first-saved" "$work/after"
  exit 1
fi

grep -q '\[warning\]' "$work/first.txt" && { echo "the first copy warned:"; grep '\[warning\]' "$work/first.txt"; exit 1; }
warnings=$(grep -c '\[warning\]' "$work/second.txt")
[ "$warnings" -eq 1 ] || { echo "the second copy gave $warnings warnings, not one:"; cat "$work/second.txt"; exit 1; }
grep '\[warning\]' "$work/second.txt" | grep -q "in use by another running copy" ||
  { echo "the second copy's warning does not say the file is in use"; exit 1; }
told=$(grep -c "the main menu says progress will not be kept: another copy of the game is running" "$work/second.txt")
[ "$told" -eq 1 ] || { echo "the second copy told the player $told times, not once"; exit 1; }
[ "$(ls -A "$work" | grep -c '^prefs\.json')" -eq 1 ] || { echo "left beside the file: $(ls -A "$work")"; exit 1; }

# A killed copy leaves its lock file, but not its lock.
start "$work/killed.txt"
wait_for "$work/killed.txt" "screen MainMenu shown" || exit 1
kill -KILL $pid
wait $pid 2>/dev/null
inode=$(stat -c %i "$prefs")
"$laserline" --headless --seed 7 --frames 30 --fixed-dt 0.0166667 --trace-game --prefs "$prefs" >"$work/next.txt" 2>&1 ||
  { echo "the launch after a killed copy failed:"; cat "$work/next.txt"; exit 1; }
grep -q '\[warning\]' "$work/next.txt" && { echo "the launch after a killed copy warned:"; cat "$work/next.txt"; exit 1; }
grep -q "progress will not be kept" "$work/next.txt" && { echo "the launch after a killed copy does not save"; exit 1; }
# A save renames a new file into place.
[ "$(stat -c %i "$prefs")" != "$inode" ] || { echo "the launch after a killed copy saved nothing"; exit 1; }
exit 0
