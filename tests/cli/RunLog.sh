#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# RunLog.sh LASERLINE WORK CASE: the log a game in a window keeps of its run, in
# $XDG_STATE_HOME/Laserline/laserline.log, drawn offscreen. CASE:
#   kept        two runs: the second's log holds every line of its standard output, the first's
#               has moved to laserline.log.1, and standard error says nothing
#   unwritable  a file where the folder belongs: one warning on standard error, the run plays to
#               its end with status 0 and the same standard output, and the file is left as it was
#   headless    a headless run keeps no log (tests and tools would push the player's runs out)
laserline=$1 work=$2 case=$3
rm -rf "$work" && mkdir -p "$work" || exit 1
state=$work/state
play() {
  # $1: the run's name; the rest goes to the game.
  name=$1
  shift
  env XDG_STATE_HOME="$state" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LASERLINE_CACHE_DIR= \
    "$laserline" --frames 5 --seed 3 --fixed-dt 0.0166667 --renderer=software --prefs "$work/prefs.json" "$@" \
    >"$work/$name.out" 2>"$work/$name.err"
  echo $? >"$work/$name.code"
}
fail() { echo "$*"; exit 1; }
case $case in
kept)
  play first
  play second --trace-game
  for run in first second; do
    [ "$(cat "$work/$run.code")" -eq 0 ] || fail "the $run run exited with $(cat "$work/$run.code")"
    [ -s "$work/$run.err" ] && fail "the $run run said on standard error: $(cat "$work/$run.err")"
  done
  log=$state/Laserline/laserline.log
  [ -f "$log" ] || fail "no log at $log: $(ls -R "$state" 2>&1)"
  # The file's first line is its start; the rest is standard output, line for line.
  tail -n +2 "$log" | cmp -s - "$work/second.out" || { diff "$log" "$work/second.out"; fail "the log is not what the game logged"; }
  head -n 1 "$log" | grep -q '^\[info\] Log of the run started ' || fail "the log does not begin with its start"
  grep -q '^\[info\] game [0-9]*: ' "$log" || fail "the traced story is not in the log"
  tail -n +2 "$state/Laserline/laserline.log.1" | cmp -s - "$work/first.out" || fail "the first run's log did not move to laserline.log.1"
  [ "$(ls "$state/Laserline" | wc -l)" -eq 2 ] || fail "the folder holds $(ls "$state/Laserline")"
  ;;
unwritable)
  echo "notes of mine" >"$state"
  play blocked
  [ "$(cat "$work/blocked.code")" -eq 0 ] || fail "the run exited with $(cat "$work/blocked.code")"
  cat "$work/blocked.err"
  lines=$(wc -l <"$work/blocked.err")
  [ "$lines" -eq 1 ] || fail "standard error holds $lines lines, not one"
  grep -q '^\[warning\] The log of this run, .*state/Laserline/laserline.log, cannot be kept (Not a directory); the game plays on without it$' \
    "$work/blocked.err" || fail "the warning does not say what and why"
  grep -q 'Laserline stopped after 5 frames' "$work/blocked.out" || fail "the run did not play to its end"
  grep -c '^\[warning\]' "$work/blocked.out" | grep -qx 0 || fail "standard output has a warning"
  [ "$(cat "$state")" = "notes of mine" ] || fail "the file in the folder's place was changed"
  ;;
headless)
  play quiet --headless
  [ "$(cat "$work/quiet.code")" -eq 0 ] || fail "the run exited with $(cat "$work/quiet.code")"
  [ -e "$state" ] && fail "a headless run made $(ls -R "$state")"
  ;;
*) fail "unknown case $case" ;;
esac
echo "$case: as it should be"
