#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# UnsavedPrefs.sh LASERLINE WORK CASE: a headless run whose preferences cannot be saved. It must
# run to its end (status 0) with exactly one warning, say once on the main menu that progress
# will not be kept, and leave nothing behind. CASE is the way saving is stopped:
#   file-for-folder  the preference file's folder is a regular file (stops root too)
#   read-only        the folder cannot be written (skipped as root, whom a mode does not stop)
#   full-disk        no file may grow past 0 bytes, as on a full disk
#   device           the preference path is /dev/full
laserline=$1 work=$2 case=$3
rm -rf "$work" && mkdir -p "$work" || exit 1
prefs=$work/folder/preferences.json
limit=
case $case in
file-for-folder) echo "not a folder" >"$work/folder" ;;
read-only)
  [ "$(id -u)" -eq 0 ] && { echo "run as root: a read-only folder does not stop root's writes"; exit 77; }
  mkdir "$work/folder" && chmod 555 "$work/folder"
  ;;
full-disk) mkdir "$work/folder" && limit="ulimit -f 0;" ;;
device) prefs=/dev/full ;;
*) echo "unknown case $case"; exit 1 ;;
esac
# A write past the limit would kill with SIGXFSZ; ignored, it fails as a full disk's does. The
# output goes through a pipe, which the limit does not reach.
(
  sh -c "trap '' XFSZ; $limit exec \"\$0\" --headless --frames 30 --seed 3 --fixed-dt 0.0166667 --trace-game --prefs \"\$1\"" \
    "$laserline" "$prefs" 2>&1
  echo $? >"$work/code"
) | cat >"$work/out.txt"
code=$(cat "$work/code")
[ "$case" = read-only ] && chmod 755 "$work/folder"
cat "$work/out.txt"
[ $code -eq 0 ] || { echo "exited with $code"; exit 1; }
warnings=$(grep -c '^\[warning\]' "$work/out.txt")
[ "$warnings" -eq 1 ] || { echo "$warnings warnings, not one"; exit 1; }
told=$(grep -c "the main menu says progress will not be kept" "$work/out.txt")
[ "$told" -eq 1 ] || { echo "the player was told $told times, not once"; exit 1; }
if [ -d "$work/folder" ] && [ -n "$(ls -A "$work/folder")" ]; then
  echo "left behind: $(ls -A "$work/folder")"
  exit 1
fi
exit 0
