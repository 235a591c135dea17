#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# OversizedFiles.sh LASERLINE WORK: a headless run given an input script and a preference file
# each a byte over its limit plays to its end (status 0) with one warning for each, naming the
# file and the limit, and both files are kept whole (the preference file moved aside, as any it
# cannot read). Then a run given a script of 100000 bad lines names ten of them and counts the rest
# in one more line, instead of writing a warning for every one.
laserline=$1 work=$2
rm -rf "$work" && mkdir -p "$work" || exit 1
run() {
  "$laserline" --headless --frames 30 --seed 3 --fixed-dt 0.0166667 "$@" >"$work/out.txt" 2>&1
  code=$?
  cat "$work/out.txt"
  [ $code -eq 0 ] || { echo "exited with $code"; exit 1; }
}
expect() {
  grep -qF -- "$1" "$work/out.txt" || { echo "no line says: $1"; exit 1; }
}
warnings() {
  found=$(grep -c '^\[warning\]' "$work/out.txt")
  [ "$found" -eq "$1" ] || { echo "$found warnings, not $1"; exit 1; }
}

over=1048577 # a byte past 1 MiB
truncate -s $over "$work/script.txt" && truncate -s $over "$work/preferences.json" || exit 1
run --input "$work/script.txt" --prefs "$work/preferences.json"
warnings 2
expect "Input script $work/script.txt is $over bytes, more than the limit of 1 MiB; no input is replayed"
expect "Preference file $work/preferences.json is $over bytes, more than the limit of 1 MiB, larger than any preference file, so not one of this game's; it is left as it is"
[ "$(stat -c %s "$work/script.txt")" -eq $over ] || { echo "the script was changed"; exit 1; }
[ "$(stat -c %s "$work/preferences.json")" -eq $over ] || { echo "the preference file was changed"; exit 1; }
aside=$(find "$work" -name 'preferences.json.*' | wc -l)
[ "$aside" -eq 0 ] || { echo "something was made beside the preference file"; exit 1; }

yes "bad" | head -n 100000 >"$work/bad.txt"
run --input "$work/bad.txt" --prefs "$work/bad-prefs.json"
warnings 11
expect "Input script $work/bad.txt line 10: "
expect "Input script $work/bad.txt: 99990 more lines cannot be read; they are skipped without a warning each"
exit 0
