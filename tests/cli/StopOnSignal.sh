#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# StopOnSignal.sh LASERLINE PREFS_CHECK WORK WAY: a headless run in real time buys a drone charge
# and the jump booster in the shop (coins 100 to 10, saved only when the game goes) and is then
# stopped; it must stop like a closed window: status 0, the signal named in the log, torn down
# (the last line of the log), and the coins it spent saved. WAY is how it is stopped:
#   TERM, HUP         that signal, once
#   terminal-closed   as when the terminal it was started from is closed: its output goes to a pipe
#                     (a pager, tee) whose reader goes first, then SIGHUP comes twice, from the
#                     terminal and from its shell
laserline=$1 check=$2 work=$3 way=$4
scenarios=$(cd "$(dirname "$0")/../scenarios" && pwd)
rm -rf "$work" && mkdir -p "$work" || exit 1
cp "$scenarios/tutorial-off.json" "$work/prefs.json" || exit 1
set -- "$laserline" --headless --seed 5 --no-start-dialog --trace-game --input "$scenarios/buy-in-the-shop.txt" \
  --prefs "$work/prefs.json" --log "$work/log.txt"
case $way in
TERM | HUP) signal=$way; "$@" >/dev/null & pid=$! ;;
terminal-closed)
  signal=HUP
  mkfifo "$work/output" || exit 1
  # The reader leaves at the first purchase; the game writes on to nobody.
  grep -q -m 1 "bought" <"$work/output" &
  reader=$!
  "$@" >"$work/output" &
  pid=$!
  ;;
*) echo "unknown way $way"; exit 1 ;;
esac
tries=0
until grep -q "bought Jump Booster for 60: coins 10" "$work/log.txt" 2>/dev/null; do
  tries=$((tries + 1))
  if [ $tries -gt 600 ] || ! kill -0 $pid 2>/dev/null; then
    kill -KILL $pid 2>/dev/null
    wait $pid
    echo "the run ended or never made its purchases (status $?)"
    cat "$work/log.txt"
    exit 1
  fi
  sleep 0.05
done
if [ "$way" = terminal-closed ]; then
  wait $reader
  # Frames go on, and their lines with them, into the pipe nobody reads.
  sleep 0.5
  kill -HUP $pid 2>/dev/null
fi
kill -"$signal" $pid
wait $pid
code=$?
cat "$work/log.txt"
if [ $code -ne 0 ]; then
  echo "exited with $code ($way)"
  exit 1
fi
grep -q "SIG$signal received" "$work/log.txt" || { echo "no word of the signal in the log"; exit 1; }
grep -q "Laserline stopped after" "$work/log.txt" || { echo "not torn down"; exit 1; }
"$check" "$work/prefs.json" >"$work/saved" || { echo "the preferences do not load"; exit 1; }
grep -qx "Coins int 10" "$work/saved" || { echo "the purchases were not saved:"; cat "$work/saved"; exit 1; }
