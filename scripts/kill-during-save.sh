#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# kill-during-save.sh N: plays input scripts that save (audio settings applied in the options, a
# purchase in the shop, a leaderboard entry after a run) and kills the game with SIGKILL at a
# random moment, N times. After each kill the preference file must load clean and hold the state
# before the script's save or the state after it, never a mix of the two and never nothing.
#
# Each script is first played to its end once: that run's file is the state after. Half of the
# kills fall anywhere in a run, half close to the moment that run saved (the file's time), so
# that some land inside the save itself. A kill counts as during a save when it left the save's
# temporary file behind (which the next launch removes), as during the launch's check when that
# happened before the scene had loaded.
#
# LASERLINE and PREFS_CHECK name the programs (default: build/app/laserline and
# build/tests/prefs_check); WORK a scratch folder (default: a new one under /tmp). Exits 0 when
# every kill left a clean file, 1 at the first that did not.
set -u
trials=${1:?usage: kill-during-save.sh N}
here=$(cd "$(dirname "$0")/.." && pwd)
laserline=${LASERLINE:-$here/build/app/laserline}
check=${PREFS_CHECK:-$here/build/tests/prefs_check}
scenarios=$here/tests/scenarios
work=${WORK:-$(mktemp -d /tmp/kill-during-save.XXXXXX)}
mkdir -p "$work" || exit 1
for program in "$laserline" "$check"; do
  [ -x "$program" ] || { echo "kill-during-save: $program is not built"; exit 1; }
done

# name, input script, frames, extra flags: each run ends soon after its save, so a kill is
# as likely to find the save as the play before it.
plays="settings pause-and-set-the-sound.txt 530 -
shop buy-in-the-shop.txt 300 --no-start-dialog
leaderboard enter-the-leaderboard.txt 730 --at=350:arch"

now_ms() { date +%s%3N; }

# Plays one script from the starting file; $1 the name, then what `plays` holds.
play() {
  dir=$work/$1
  rm -f "$dir/prefs.json" "$dir/prefs.json.tmp"
  cp "$scenarios/tutorial-off.json" "$dir/prefs.json"
  extra=$4
  [ "$extra" = "-" ] && extra=
  # shellcheck disable=SC2086
  "$laserline" --headless --seed 7 --fixed-dt 0.0166666667 --frames "$3" --input "$scenarios/$2" $extra \
    --prefs "$dir/prefs.json" --log "$dir/log.txt" >/dev/null 2>&1 &
  pid=$!
}

# The state before and after each script, the run's length and the moment it saved.
echo "$plays" | while read -r name input frames extra; do
  mkdir -p "$work/$name"
  "$check" "$scenarios/tutorial-off.json" >"$work/$name/before" || exit 1
  # The first launches are slow while the disk's cache fills; the third is timed.
  for round in 1 2 3; do
    start=$(now_ms)
    play "$name" "$input" "$frames" "$extra"
    wait $pid || { echo "kill-during-save: the $name run failed"; exit 1; }
    end=$(now_ms)
  done
  saved=$(stat -c %.3Y "$work/$name/prefs.json" | tr -d .)
  "$check" "$work/$name/prefs.json" >"$work/$name/after" || exit 1
  if cmp -s "$work/$name/before" "$work/$name/after"; then
    echo "kill-during-save: the $name run saved nothing new"
    exit 1
  fi
  echo "$((end - start)) $((saved - start))" >"$work/$name/timing"
done || exit 1

before=0 during=0 checking=0 after=0 finished=0
trial=0
while [ "$trial" -lt "$trials" ]; do
  trial=$((trial + 1))
  line=$(echo "$plays" | sed -n "$((trial % 3 + 1))p")
  set -- $line
  name=$1
  read -r length saved <"$work/$name/timing"
  # A random number of milliseconds: anywhere in the run, or within 40 ms of its save.
  r=$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')
  if [ $((trial % 2)) -eq 0 ]; then
    delay=$((r % (length + 20)))
  else
    delay=$((saved - 40 + r % 80))
    [ "$delay" -lt 0 ] && delay=0
  fi
  play "$@"
  sleep "$(printf '%d.%03d' $((delay / 1000)) $((delay % 1000)))"
  if kill -KILL "$pid" 2>/dev/null; then
    wait "$pid" 2>/dev/null
    killed=1
  else
    wait "$pid" 2>/dev/null
    killed=0
  fi
  dir=$work/$name
  if ! "$check" "$dir/prefs.json" >"$dir/now" 2>"$dir/why"; then
    echo "kill-during-save: trial $trial ($name, killed after $delay ms) left a file that does not load:"
    cat "$dir/why"
    cp "$dir/prefs.json" "$work/failed-$trial.json" 2>/dev/null
    exit 1
  fi
  if cmp -s "$dir/now" "$dir/before"; then
    state=before
  elif cmp -s "$dir/now" "$dir/after"; then
    state=after
  else
    echo "kill-during-save: trial $trial ($name, killed after $delay ms) left neither the state before nor after:"
    diff "$dir/before" "$dir/now"
    cp "$dir/prefs.json" "$work/failed-$trial.json"
    exit 1
  fi
  if [ "$killed" -eq 0 ]; then
    finished=$((finished + 1))
  elif [ -e "$dir/prefs.json.tmp" ]; then
    if grep -q "Scene 0 loaded" "$dir/log.txt"; then during=$((during + 1)); else checking=$((checking + 1)); fi
  elif [ "$state" = before ]; then
    before=$((before + 1))
  else
    after=$((after + 1))
  fi
done
echo "kill-during-save: $trials kills, every file loaded clean: $before before the save, $during during it," \
  "$after after it; $checking during the launch's check of saving; $finished found the game already ended"
[ -z "${WORK:-}" ] && rm -rf "$work"
exit 0
