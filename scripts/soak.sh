#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The built-in player plays headless under AddressSanitizer and UndefinedBehaviorSanitizer for
# MINUTES of wall-clock time: one long process playing run after run (every death, game over
# and Restart loads the scene again), the next seed in a new process if one ends early, and a
# process still playing at the time limit stopped with SIGTERM.
#
#   scripts/soak.sh MINUTES
#
# Fails, saying why, on a sanitizer report or a process ending with a status other than 0,
# on resident memory growing after the warm-up, and on a run that never ends. Builds only
# laserline in build-asan/ (configured as `make sanitize` does) when it is missing or stale;
# the suite is not run. The logs and the memory samples (rss.csv) stay in build-asan/soak/.
# See docs/hardening.md (Soak) for the bounds.
set -euo pipefail
cd "$(dirname "$0")/.."
here=$(pwd)

minutes="${1:-}"
if ! [[ "$minutes" =~ ^[0-9]+([.][0-9]+)?$ ]] || [ "$(awk -v m="$minutes" 'BEGIN { print (m > 0) }')" != 1 ]; then
  echo "usage: scripts/soak.sh MINUTES" >&2
  exit 2
fi
limit=$(awk -v m="$minutes" 'BEGIN { printf "%d", m * 60 + 0.5 }')
build="${ASAN_BUILD:-build-asan}"
jobs="${JOBS:-4}"
out="${SOAK_OUT:-$build/soak}"
seed="${SOAK_SEED:-1}"
# Frames for one process: far more than an hour plays, so the time limit ends it.
frames="${SOAK_FRAMES:-100000000}"
sample_every="${SOAK_SAMPLE_SECONDS:-2}"
# Game frames at 60 a second with no death, game over, end of the game, resurrection or new
# run: the whole game from Start through the boss arena takes about 3 minutes and a quarter.
stall_frames=$((60 * ${SOAK_STALL_SECONDS:-300}))

exe="$build/app/laserline"
if [ ! -f "$build/build.ninja" ]; then
  bash scripts/setup.sh
  werror=()
  [ "${CI:-}" = true ] && werror=(-DLL_WERROR=ON)
  cmake -S . -B "$build" -G Ninja -DLL_SANITIZE=ON -DLL_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug \
    "${werror[@]}" >/dev/null
fi
cmake --build "$build" -j "$jobs" --target laserline >/dev/null

rm -rf "$out"
mkdir -p "$out"
work=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'echo "soak: interrupted" >&2; exit 130' INT TERM

# A bounded quarantine, so freed memory ASan holds back does not read as growth.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:quarantine_size_mb=32
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$here/tests/lsan.supp"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

csv="$out/rss.csv"
echo "process,seed,seconds,rss_kb,runs_started" >"$csv"
failures=()
fail() {
  failures+=("$1")
  echo "soak: FAILED: $1" >&2
}

start=$(date +%s)
deadline=$((start + limit))
process=0
seeds=()
while [ "$(date +%s)" -lt "$deadline" ]; do
  process=$((process + 1))
  seeds+=("$seed")
  log="$out/process-$process.log"
  "$exe" --headless --autoplay --seed "$seed" --fixed-dt 0.0166666667 --frames "$frames" --trace-game \
    --prefs "$work/prefs-$process.json" >"$log" 2>&1 &
  pid=$!
  began=$(date +%s)
  stopped=0
  # The first sample once the process has loaded its scene, not the bare executable.
  next_sample=$((began + sample_every))
  while kill -0 "$pid" 2>/dev/null; do
    now=$(date +%s)
    if [ "$now" -ge "$next_sample" ]; then
      rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || true)
      runs=$(grep -c ': run started$' "$log" || true)
      [ -n "$rss" ] && echo "$process,$seed,$((now - began)),$rss,$runs" >>"$csv"
      next_sample=$((now + sample_every))
    fi
    if [ "$now" -ge "$deadline" ]; then
      kill -TERM "$pid" 2>/dev/null || true
      stopped=1
      break
    fi
    sleep 1
  done
  if [ $stopped = 1 ]; then
    # The leak check at exit takes a few seconds under the sanitizers.
    waited=0
    while kill -0 "$pid" 2>/dev/null && [ $waited -lt 120 ]; do
      sleep 1
      waited=$((waited + 1))
    done
    if kill -0 "$pid" 2>/dev/null; then
      kill -KILL "$pid" 2>/dev/null || true
      fail "process $process (seed $seed) did not stop within 120 s of SIGTERM"
    fi
  fi
  status=0
  wait "$pid" || status=$?
  pid=
  if grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|Sanitizer:DEADLYSIGNAL|SUMMARY: [A-Za-z]+Sanitizer' "$log"; then
    fail "process $process (seed $seed): a sanitizer report in $log"
    grep -m 1 -A 30 -E 'ERROR: |runtime error:|DEADLYSIGNAL' "$log" >&2 || true
  fi
  if [ $status -ne 0 ]; then
    fail "process $process (seed $seed) exited with status $status; its log is $log"
    tail -n 20 "$log" >&2
  elif [ $stopped = 1 ] && ! grep -q 'Laserline stopped after' "$log"; then
    fail "process $process (seed $seed) was not torn down after SIGTERM; its log is $log"
  fi
  seed=$((seed + 1))
done

# The story of each process: every run ends (a death, the game over window or the end of the
# game) before the next starts, and the story never stands still longer than the stall bound
# between such lines. The last run, cut off by the time limit, need not have ended.
story_totals=$(for ((p = 1; p <= process; p++)); do
  awk -v p="$p" -v stall="$stall_frames" '
    function frame_of(line) { sub(/^.*game /, "", line); sub(/:.*$/, "", line); return line + 0 }
    function stalled(f) {
      if (f - since > stall && !told) {
        printf "FAIL process %d: nothing happened from frame %d to frame %d (a run started at %d)\n", p, since, f, started
        told = 1
      }
    }
    function mark(f) { stalled(f); since = f; told = 0 }
    /^\[info\] game [0-9]+: / {
      f = frame_of($0)
      last = f
      if ($0 ~ /: run started$/) {
        mark(f)
        if (open) printf "FAIL process %d: the run started at frame %d never ended before the next at %d\n", p, started, f
        runs++; open = 1; started = f
      } else if ($0 ~ /: Player state PlayerStateDeath$/) { mark(f); deaths++; open = 0 }
      else if ($0 ~ /: screen DeadMenu shown$/) { mark(f); overs++; open = 0 }
      else if ($0 ~ /: end of the game: fade out$/) { mark(f); ends++; open = 0 }
      else if ($0 ~ /: resurrection$/) { mark(f); res++; open = 1 }
      # A long run moves on too: an arch passed, a portal, a blow that lands (those of the boss
      # fight among them). A whole game lasts longer than the stall bound; one that stands still
      # does not.
      else if ($0 ~ /: (speed up to |portal entered |blow [0-9]+ on )/) { mark(f) }
    }
    /Laserline stopped after [0-9]+ frames/ { for (i = 1; i <= NF; i++) if ($i == "after") last = $(i + 1) + 0 }
    END {
      stalled(last)
      printf "TOTAL %d %d %d %d %d %d\n", runs, deaths, overs, ends, res, last
    }' "$out/process-$p.log"
done)
while read -r word rest; do
  [ "$word" = FAIL ] && fail "$rest"
done <<<"$(grep '^FAIL' <<<"$story_totals" || true)"
read -r runs deaths overs ends resurrections played <<<"$(awk '$1 == "TOTAL" {
  for (i = 2; i <= 7; i++) t[i] += $i } END { print t[2] + 0, t[3] + 0, t[4] + 0, t[5] + 0, t[6] + 0, t[7] + 0 }' <<<"$story_totals")"

# Resident memory: a process's warm-up lasts until three runs have ended and a third of its
# time has passed (at most two thirds of it); after that its RSS may not rise above the
# warm-up's peak by more than 5% of it or 8 MB, whichever is larger. A process with fewer
# than three samples after its warm-up is too short to judge.
memory=$(awk -F, 'NR > 1 { n[$1]++; t[$1, n[$1]] = $3; r[$1, n[$1]] = $4; u[$1, n[$1]] = $5; if ($1 > np) np = $1 }
  END {
    for (p = 1; p <= np; p++) {
      if (!n[p]) continue
      span = t[p, n[p]] - t[p, 1]
      warm = 0; peak_warm = 0; peak_after = 0; peak = 0
      for (i = 1; i <= n[p]; i++) {
        e = t[p, i] - t[p, 1]
        if (!warm && ((e >= span / 3 && u[p, i] >= 4) || e >= 2 * span / 3)) warm = i
        if (!warm) { if (r[p, i] > peak_warm) peak_warm = r[p, i] }
        else if (r[p, i] > peak_after) peak_after = r[p, i]
        if (r[p, i] > peak) peak = r[p, i]
      }
      after = warm ? n[p] - warm + 1 : 0
      bound = peak_warm * 0.05; if (bound < 8192) bound = 8192
      judged = after >= 3 && peak_warm > 0
      printf "%d %d %d %d %d %d %d %d\n", p, judged, peak_warm, peak_after, r[p, n[p]], peak, bound, t[p, warm ? warm : 1]
    }
  }' "$csv")
judged_any=0
warm_rss=0 end_rss=0 peak_rss=0
while read -r p judged peak_warm peak_after end_kb peak_kb bound warm_at; do
  [ -z "$p" ] && continue
  [ "$peak_kb" -gt "$peak_rss" ] && peak_rss=$peak_kb
  [ $judged_any = 0 ] && end_rss=$end_kb
  if [ "$judged" = 1 ]; then
    [ $judged_any = 0 ] && warm_rss=$peak_warm
    end_rss=$end_kb
    judged_any=1
    if [ $((peak_after - peak_warm)) -gt "$bound" ]; then
      fail "process $p: resident memory grew after its warm-up (the first $warm_at s), from a peak of $((peak_warm / 1024)) MB to $((peak_after / 1024)) MB, more than the $((bound / 1024)) MB allowed (samples in $csv)"
    fi
  fi
done <<<"$memory"
if [ $judged_any = 0 ]; then
  fail "no process played long enough after its warm-up to judge its memory: give more minutes"
fi

elapsed=$(($(date +%s) - start))
echo "soak: $process process(es) (seeds ${seeds[*]}) in $((elapsed / 60)) min $((elapsed % 60)) s: $runs runs," \
  "$deaths deaths, $overs game overs, $ends ends of the game, $resurrections resurrections; $played frames played"
echo "soak: resident memory $((warm_rss / 1024)) MB at the warm-up's end (its peak), $((end_rss / 1024)) MB at the end" \
  "(the last process played long enough to judge), peak $((peak_rss / 1024)) MB (samples in $csv)"
if [ ${#failures[@]} -ne 0 ]; then
  echo "soak: FAILED (${#failures[@]}):" >&2
  printf '  %s\n' "${failures[@]}" >&2
  exit 1
fi
echo "soak: clean: no sanitizer report, every process stopped with status 0, memory steady after the warm-up, every run ended"
