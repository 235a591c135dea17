#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# DisplayLost.sh LASERLINE PREFS_CHECK WORK SIGNAL: the game plays in a window on a virtual display
# of its own, buys a drone charge and the jump booster in the shop (coins 100 to 10, saved only
# when the game goes), and then the display's X server is killed with SIGNAL (KILL: it crashed;
# TERM: it was shut down). The game must stop like a closed window: status 0, the loss said in the
# log, torn down (its last line), and the coins it spent saved. Exits 77 without Xvfb.
laserline=$1 check=$2 work=$3 signal=$4
scenarios=$(cd "$(dirname "$0")/../scenarios" && pwd)
command -v Xvfb >/dev/null || { echo "Xvfb is missing: apt-get install xvfb"; exit 77; }
rm -rf "$work" && mkdir -p "$work" || exit 1
cp "$scenarios/tutorial-off.json" "$work/prefs.json" || exit 1
. "$(dirname "$0")/VirtualDisplay.sh"
start_virtual_display "$work" 1280x720x24
LASERLINE_CACHE_DIR=$work/cache SDL_AUDIODRIVER=dummy \
  "$laserline" --seed 5 --no-start-dialog --trace-game --input "$scenarios/buy-in-the-shop.txt" \
  --prefs "$work/prefs.json" --log "$work/log.txt" >"$work/out.txt" 2>&1 &
pid=$!
tries=0
until grep -q "bought Jump Booster for 60: coins 10" "$work/log.txt" 2>/dev/null; do
  tries=$((tries + 1))
  if [ $tries -gt 600 ] || ! kill -0 $pid 2>/dev/null; then
    kill -KILL $pid $server 2>/dev/null
    wait $pid
    echo "the run ended or never made its purchases (status $?)"
    cat "$work/out.txt"
    exit 1
  fi
  sleep 0.05
done
kill -"$signal" $server
wait $server
# A game that hangs on the display it lost is not stopped.
tries=0
while kill -0 $pid 2>/dev/null; do
  tries=$((tries + 1))
  if [ $tries -gt 400 ]; then
    kill -KILL $pid
    cat "$work/out.txt"
    echo "the game hung after its display was lost"
    exit 1
  fi
  sleep 0.05
done
wait $pid
code=$?
cat "$work/out.txt"
[ $code -eq 0 ] || { echo "exited with $code after the display's server got SIG$signal"; exit 1; }
grep -q "The display was lost" "$work/log.txt" || { echo "no word of the display's loss in the log"; exit 1; }
grep -q "Laserline stopped after" "$work/log.txt" || { echo "not torn down"; exit 1; }
"$check" "$work/prefs.json" >"$work/saved" || { echo "the preferences do not load"; exit 1; }
grep -qx "Coins int 10" "$work/saved" || { echo "the purchases were not saved:"; cat "$work/saved"; exit 1; }
