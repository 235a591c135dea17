#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# BadPrefs.sh LASERLINE WORK CASE: a headless run whose --prefs path names something that is
# not a preference file of the game. It must run to its end (status 0) with exactly one warning
# naming the path, say once on the main menu that progress will not be kept, and leave every file
# in WORK as it was, byte for byte: nothing renamed, replaced or made, not even beside it.
#   link-to-notes    game/p.json is a link to ../elsewhere/notes.txt
#   link-to-nothing  game/p.json is a link to a file that does not exist
#   link-to-folder   game/p.json is a link to a folder holding files
#   picture          the path is game/shot.png, a picture (a mistyped --prefs)
#   fifo             game/p.json is a named pipe
#   unreadable       game/p.json is a preference file of the game that may not be read (as
#                    root, run without root's powers over file modes; skipped without setpriv)
#   malformed-entry  not left alone: one entry ("MusicOn": 1) is malformed among good ones; the
#                    run warns once about that key, keeps the coins and the leaderboard, and the
#                    save that replaces the entry first keeps the file as it was
laserline=$1 work=$2 case=$3
rm -rf "$work" && mkdir -p "$work/game" "$work/elsewhere" || exit 1
prefs=$work/game/p.json
said=
run_as=
good='{"format": "preferences", "version": 1, "values": {"Coins": {"int": 555}, "LeaderCount": {"int": 1}, "Leader 0": {"int": 42}, "LeaderName 0": {"string": "Ana"}}}'
case $case in
link-to-notes)
  printf 'my notes\nline two\n' >"$work/elsewhere/notes.txt"
  ln -s ../elsewhere/notes.txt "$prefs"
  said="leads to [^ ]*notes.txt, which is not a preference file of this game"
  ;;
link-to-nothing)
  ln -s ../elsewhere/not-made.json "$prefs"
  said="is a symbolic link to [^ ]*not-made.json, which does not exist"
  ;;
link-to-folder)
  echo "kept" >"$work/elsewhere/inside.txt"
  ln -s ../elsewhere "$prefs"
  said="leads to [^ ]*elsewhere, which is a folder"
  ;;
picture)
  prefs=$work/game/shot.png
  printf '\211PNG\r\n\032\n\000\000\000\rIHDR pixels' >"$prefs"
  said="shot.png is not a preference file of this game"
  ;;
fifo)
  mkfifo "$prefs" || exit 1
  said="is a named pipe"
  ;;
unreadable)
  echo "$good" >"$prefs" && chmod 000 "$prefs"
  if [ "$(id -u)" -eq 0 ]; then
    command -v setpriv >/dev/null || { echo "run as root without setpriv: root reads any file"; exit 77; }
    run_as="setpriv --bounding-set -dac_override,-dac_read_search"
  fi
  said="cannot be read \\(Permission denied\\)"
  ;;
malformed-entry)
  echo '{"format": "preferences", "version": 1, "values": {"Coins": {"int": 555}, "MusicOn": 1, "LeaderCount": {"int": 1}, "Leader 0": {"int": 42}, "LeaderName 0": {"string": "Ana"}}}' >"$prefs"
  cp "$prefs" "$work/original.json"
  said="Preference \"MusicOn\" in [^ ]*p.json is malformed"
  ;;
*) echo "unknown case $case"; exit 1 ;;
esac

# Every name under WORK with its type, mode, size and link target, and every regular file's bytes.
snapshot() {
  (cd "$work" && find . -path ./out.txt -prune -o -printf '%p %y %m %s %l\n' | sort &&
    find . -path ./out.txt -prune -o -type f -exec sha256sum {} + 2>/dev/null | sort)
}
before=$(snapshot)
# shellcheck disable=SC2086
$run_as "$laserline" --headless --frames 30 --seed 3 --fixed-dt 0.0166667 --trace-game --prefs "$prefs" \
  >"$work/out.txt" 2>&1
code=$?
cat "$work/out.txt"
[ $code -eq 0 ] || { echo "exited with $code"; exit 1; }
if [ "$case" != malformed-entry ]; then
  after=$(snapshot)
  if [ "$before" != "$after" ]; then
    echo "the files changed:"
    echo "$before" >"$work/before.txt"
    echo "$after" >"$work/after.txt"
    diff "$work/before.txt" "$work/after.txt"
    exit 1
  fi
fi
warnings=$(grep -c '^\[warning\]' "$work/out.txt")
[ "$warnings" -eq 1 ] || { echo "$warnings warnings, not one"; exit 1; }
grep '^\[warning\]' "$work/out.txt" | grep -Eq "$said" || { echo "the warning does not say \"$said\""; exit 1; }

if [ "$case" = malformed-entry ]; then
  # The key alone read its default; the rest loaded and was saved back.
  saved=$(tr -d ' \n' <"$prefs")
  for entry in '"Coins":{"int":555}' '"Leader0":{"int":42}' '"LeaderName0":{"string":"Ana"}' '"MusicOn":{"int":0}'; do
    case $saved in *"$entry"*) ;; *) echo "the saved file lacks $entry:"; cat "$prefs"; exit 1 ;; esac
  done
  ls "$work/game" | grep -q '\.damaged-' && { echo "the file was moved aside as damaged"; exit 1; }
  kept=$(ls "$work/game" | grep '^p\.json\.bak-')
  [ -n "$kept" ] && cmp -s "$work/game/$kept" "$work/original.json" ||
    { echo "the file as it was is not kept beside it: $(ls "$work/game")"; exit 1; }
  exit 0
fi
told=$(grep -c "the main menu says progress will not be kept" "$work/out.txt")
[ "$told" -eq 1 ] || { echo "the player was told $told times, not once"; exit 1; }
exit 0
