#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# WindowAllocations.sh LASERLINE PROBE WORK: the game on its main menu in a real window of a
# virtual display (SDL's software renderer, the dummy sound device, so the mixer runs), with
# tests/support/FrameProbe.cpp in front of it counting the whole process's heap allocations,
# every thread and library included. After 300 frames of settling, 1200 frames must allocate
# nothing outside the window system's present (X11's replies, counted apart and shown). Every
# frame once allocated 28 times: the labels were drawn scaled, through SDL's temporary surfaces.
# Exits 77 without Xvfb.
laserline=$1 probe=$2 work=$3
command -v Xvfb >/dev/null || { echo "Xvfb is missing: apt-get install xvfb"; exit 77; }
rm -rf "$work" && mkdir -p "$work" || exit 1
. "$(dirname "$0")/VirtualDisplay.sh"
start_virtual_display "$work" 1280x720x24
LASERLINE_CACHE_DIR=$work/cache SDL_AUDIODRIVER=dummy \
  LL_PROBE_FILE=$work/counts LL_PROBE_FROM=300 LL_PROBE_FRAMES=1200 LL_PROBE_STACKS=20 LD_PRELOAD=$probe \
  "$laserline" --renderer software --frames 1520 --seed 1 --fixed-dt 0.0166666667 \
  --prefs "$work/prefs.json" --log "$work/log.txt" >"$work/out.txt" 2>"$work/stacks.txt"
status=$?
kill $server 2>/dev/null
wait $server 2>/dev/null
[ $status -eq 0 ] || { echo "the game exited with status $status"; cat "$work/out.txt"; exit 1; }
grep -q "Renderer software" "$work/log.txt" || { echo "not drawn by the software renderer"; exit 1; }
# Seven little-endian 64-bit counts: presents, allocations, frames counted, frames that
# allocated, their allocations, allocations presenting, allocations rendering text.
set -- $(od -An -v -t u8 -N 56 "$work/counts")
echo "presented $1 frames; of $3 counted, $4 allocated ($5 allocations); the window system's present made $6"
[ "$3" -eq 1200 ] || { echo "counted $3 frames, not 1200"; exit 1; }
if [ "$4" -ne 0 ]; then
  grep -v "^[0-9a-f]*-[0-9a-f]* " "$work/stacks.txt" | head -80
  exit 1
fi
