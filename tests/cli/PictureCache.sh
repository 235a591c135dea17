#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# PictureCache.sh LASERLINE WORK CASE: the game plays 240 frames in a window on a virtual display of
# its own with a picture cache folder of the test's, and the folder is looked at afterwards. CASE:
#   bounded     a first launch fills the cache (some 7 MB, within the default bound of 64 MiB);
#               a second with LASERLINE_CACHE_MB=2 leaves at most 2 MiB of entries, and a third
#               (at 1 MiB) as much, with no warning in any of them
#   a-file      LASERLINE_CACHE_DIR is a file: one warning, the game runs, the file is left as it was
#   damaged     after a launch, every other entry is cut short and the rest replaced with garbage:
#               one warning, the game runs, the garbage is left byte for byte, the cut ones made again
# Exits 77 without Xvfb.
laserline=$1 work=$2 case=$3
command -v Xvfb >/dev/null || { echo "Xvfb is missing: apt-get install xvfb"; exit 77; }
rm -rf "$work" && mkdir -p "$work" || exit 1
. "$(dirname "$0")/VirtualDisplay.sh"
start_virtual_display "$work" 1280x720x24
trap 'kill $server 2>/dev/null' EXIT
cache=$work/cache
run=0
# play [ENV=VALUE...]: one launch of 240 frames; its log is $work/log-N.txt.
play() {
  run=$((run + 1))
  env LASERLINE_CACHE_DIR="$cache" SDL_AUDIODRIVER=dummy "$@" \
    "$laserline" --frames 240 --seed 3 --prefs "$work/prefs.json" >"$work/log-$run.txt" 2>&1
  code=$?
  [ $code -eq 0 ] || { cat "$work/log-$run.txt"; echo "launch $run exited with $code"; exit 1; }
}
warnings() { grep -c '\[warning\]' "$work/log-$run.txt"; }
# The bytes the cache's entries take on the disk, and how many there are.
held() { find "$cache/pictures" -type f ! -name '*.tmp-*' -printf '%b\n' | awk '{ s += $1 * 512 } END { print s + 0 }'; }
entries() { find "$cache/pictures" -type f ! -name '*.tmp-*' | wc -l; }
mib=1048576

case $case in
bounded)
  play
  first=$(held)
  echo "first launch: $first bytes in $(entries) entries"
  [ "$(warnings)" -eq 0 ] || { cat "$work/log-$run.txt"; echo "warned on a first launch"; exit 1; }
  [ "$first" -gt $((2 * mib)) ] && [ "$first" -le $((64 * mib)) ] ||
    { echo "a first launch should fill more than 2 MiB and at most 64 MiB"; exit 1; }
  for bound in 2 1; do
    play LASERLINE_CACHE_MB=$bound
    now=$(held)
    echo "launch bounded to $bound MiB: $now bytes in $(entries) entries"
    [ "$(warnings)" -eq 0 ] || { cat "$work/log-$run.txt"; echo "warned while bounded"; exit 1; }
    [ "$now" -gt 0 ] && [ "$now" -le $((bound * mib)) ] || { echo "not within $bound MiB"; exit 1; }
  done
  ;;
a-file)
  echo "the user's own file, where the cache would be" >"$work/own.txt"
  cp "$work/own.txt" "$work/own-copy.txt"
  cache=$work/own.txt
  play
  cat "$work/log-$run.txt" | grep '\[warning\]'
  [ "$(warnings)" -eq 1 ] || { echo "not one warning"; exit 1; }
  grep -q "picture cache $cache cannot be written" "$work/log-$run.txt" || { echo "the warning does not say so"; exit 1; }
  cmp "$work/own.txt" "$work/own-copy.txt" || { echo "the file was changed"; exit 1; }
  ;;
damaged)
  play
  n=0
  for f in "$cache"/pictures/*; do
    n=$((n + 1))
    if [ $((n % 2)) -eq 0 ]; then
      truncate -s 100 "$f"
    else
      head -c 5000 /dev/zero | tr '\0' 'g' >"$f"
    fi
  done
  find "$cache/pictures" -type f -size 5000c -exec md5sum {} + | sort >"$work/garbage.md5"
  before=$(wc -l <"$work/garbage.md5")
  play
  grep '\[warning\]' "$work/log-$run.txt"
  [ "$(warnings)" -eq 1 ] || { echo "not one warning"; exit 1; }
  grep -q "picture cache $cache holds a damaged entry" "$work/log-$run.txt" || { echo "the warning does not say so"; exit 1; }
  md5sum -c --quiet "$work/garbage.md5" || { echo "garbage that is not the cache's own was changed"; exit 1; }
  cut=$(find "$cache/pictures" -type f -size 100c | wc -l)
  echo "$n entries damaged: $before left as garbage, $cut cut short still"
  [ "$cut" -lt $((n / 2)) ] || { echo "no entry cut short was made again"; exit 1; }
  ;;
*)
  echo "unknown case $case"
  exit 1
  ;;
esac
