#!/usr/bin/env bash
# Peak resident memory of the built-in player's play in the normal build, against the target.
#
#   scripts/measure-memory.sh [MINUTES]
#
# Plays MINUTES (10 unless given) of game time headless at a fixed 60 frames a second, as
# fast as it runs, and reads the process's peak resident set: from /usr/bin/time -v where it
# is installed (Debian's package time), else from VmHWM in /proc. Headless play draws
# nothing, so the same play is measured once more drawing its last frame offscreen
# (--screenshot): the pictures a window holds, rasterised. Fails if either is above 150 MB.
# A build folder other than build/ is given as BUILD=folder.
set -euo pipefail
cd "$(dirname "$0")/.."
minutes="${1:-10}"
if ! [[ "$minutes" =~ ^[0-9]+$ ]] || [ "$minutes" -eq 0 ]; then
  echo "usage: scripts/measure-memory.sh [MINUTES]" >&2
  exit 2
fi
target_mb=150
frames=$((minutes * 3600))
exe="${BUILD:-build}/app/laserline"
[ -x "$exe" ] || { echo "no $exe: build first (make build)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
how="VmHWM"
[ -x /usr/bin/time ] && how="/usr/bin/time -v"

# Plays once with the given extra flags; prints the peak resident set in kB.
measure() {
  local log="$work/log.txt" status=0 peak=0 pid hwm
  rm -f "$log" "$work/prefs.json"
  local run=("$exe" --headless --autoplay --seed "${SEED:-1}" --fixed-dt 0.0166666667 --frames "$frames"
             --prefs "$work/prefs.json" --log "$log" "$@")
  if [ -x /usr/bin/time ]; then
    /usr/bin/time -v -o "$work/time.txt" "${run[@]}" >/dev/null 2>&1 || status=$?
    peak=$(sed -n 's/^[[:space:]]*Maximum resident set size (kbytes): *//p' "$work/time.txt")
  else
    # The high-water mark only rises: its last reading is the peak of all but the teardown.
    "${run[@]}" >/dev/null 2>&1 &
    pid=$!
    while kill -0 "$pid" 2>/dev/null; do
      hwm=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || true)
      [ -n "$hwm" ] && [ "$hwm" -gt "$peak" ] && peak=$hwm
      sleep 0.5
    done
    wait "$pid" || status=$?
  fi
  if [ $status -ne 0 ]; then
    echo "measure-memory: the game exited with status $status" >&2
    tail -n 20 "$log" >&2 || true
    exit 1
  fi
  grep -q "Laserline stopped after $frames frames" "$log" || {
    echo "measure-memory: the game did not play its $frames frames" >&2
    exit 1
  }
  # The built-in player says so once for every scene it plays: each run after a game over.
  scenes=$(grep -c "Autoplay: the built-in player plays" "$log" || true)
  echo "$peak $scenes"
}

started=$(date +%s)
headless=$(measure) || exit 1
drawing=$(measure --screenshot "$work/last.png") || exit 1
read -r plain scenes <<<"$headless"
read -r drawn _ <<<"$drawing"
took=$(($(date +%s) - started))
mb() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
echo "measure-memory: $minutes min of play ($frames frames, $scenes scene loads), twice in $took s;" \
  "peak resident memory ($how): $(mb "$plain") MB headless, $(mb "$drawn") MB drawing the last frame;" \
  "target at most $target_mb MB"
if [ "$plain" -gt $((target_mb * 1024)) ] || [ "$drawn" -gt $((target_mb * 1024)) ]; then
  echo "measure-memory: FAILED: above the target" >&2
  exit 1
fi
