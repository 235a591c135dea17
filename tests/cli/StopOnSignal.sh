#!/bin/sh
# Starts a headless run with no end, sends it SIGNAL once its scene is loaded,
# and expects it to stop like a closed window: exit status 0, torn down (the
# last line of the log), and the preferences saved.
laserline=$1 work=$2 signal=$3
rm -rf "$work" && mkdir -p "$work" || exit 1
"$laserline" --headless --seed 5 --prefs "$work/prefs.json" --log "$work/log.txt" >/dev/null &
pid=$!
tries=0
until grep -q "Scene 0 loaded" "$work/log.txt" 2>/dev/null; do
  tries=$((tries + 1))
  if [ $tries -gt 600 ]; then
    kill -KILL $pid
    echo "the run never loaded its scene"
    exit 1
  fi
  sleep 0.05
done
sleep 0.3
kill -"$signal" $pid
wait $pid
code=$?
cat "$work/log.txt"
if [ $code -ne 0 ]; then
  echo "exited with $code after SIG$signal"
  exit 1
fi
grep -q "SIG$signal received" "$work/log.txt" || { echo "no word of the signal in the log"; exit 1; }
grep -q "Laserline stopped after" "$work/log.txt" || { echo "not torn down"; exit 1; }
[ -s "$work/prefs.json" ] || { echo "the preferences were not saved"; exit 1; }
