#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# WriteFails.sh LASERLINE WORK FLAG WAY: a headless run asked to write a file (FLAG: screenshot,
# record-audio or log) that the disk does not take. It must say so once, naming the file and the
# system's reason, never say the file was written, and exit with a status other than 0. WAY:
#   device     the file is /dev/full, which takes nothing ("No space left on device")
#   full-disk  no file may grow past 512 bytes (ulimit -f 1, SIGXFSZ ignored), so the file is cut
#              during the run, or as it is written, as on a disk that fills ("File too large")
laserline=$1 work=$2 flag=$3 way=$4
rm -rf "$work" && mkdir -p "$work" || exit 1
case $flag in
screenshot) kind=png ;;
record-audio) kind=wav ;;
log) kind=txt ;;
*) echo "unknown flag $flag"; exit 1 ;;
esac
limit=
case $way in
device) file=/dev/full reason="No space left on device" ;;
full-disk) file=$work/cut.$kind reason="File too large" limit="ulimit -f 1;" ;;
*) echo "unknown way $way"; exit 1 ;;
esac
case $flag in
screenshot) told="Screenshot $file could not be written ($reason)" boast="Screenshot written" ;;
record-audio) told="--record-audio: .*$file.*$reason" boast="Sound recorded" ;;
log) told="The log file $file could not be written ($reason)" boast= ;;
esac
# Standard output and error each go through a pipe of their own, which the limit does not reach.
{
  {
    sh -c "trap '' XFSZ; $limit exec \"\$0\" --headless --frames 120 --seed 3 --fixed-dt 0.0166667 --trace-game \
      --prefs \"\$1\" --$flag \"\$2\"" "$laserline" "$work/prefs.json" "$file" 2>&1 1>&3 3>&-
    echo $? >"$work/code"
  } | cat >"$work/err.txt"
} 3>&1 | cat >"$work/out.txt"
code=$(cat "$work/code")
cat "$work/out.txt" "$work/err.txt"
[ "$code" -ne 0 ] || { echo "exited with 0 though $file was not written"; exit 1; }
said=$(cat "$work/out.txt" "$work/err.txt" | grep -c -- "$told")
[ "$said" -eq 1 ] || { echo "told $said times, not once: $told"; exit 1; }
# The log file's own failure is for whoever asked for the file, who may not read standard output.
if [ "$flag" = log ] && ! grep -q -- "$told" "$work/err.txt"; then
  echo "the log file's failure is not on standard error"
  exit 1
fi
if [ -n "$boast" ] && grep -q "$boast" "$work/out.txt"; then
  echo "said \"$boast\" of a file that was not written"
  exit 1
fi
exit 0
