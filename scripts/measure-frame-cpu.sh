#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# CPU (user + system) per frame of the windowed game under a virtual display,
# for each renderer named (default: auto and opengl). Start-up is taken out by
# also timing a run of no frames.
#   scripts/measure-frame-cpu.sh [-n FRAMES] [-b BUILD] [RENDERER...]
# Needs xvfb-run (Debian package xvfb).
set -euo pipefail

frames=600
build=build
while getopts "n:b:" opt; do
  case $opt in
    n) frames=$OPTARG ;;
    b) build=$OPTARG ;;
    *) echo "usage: $0 [-n FRAMES] [-b BUILD] [RENDERER...]" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
renderers=("$@")
[ ${#renderers[@]} -gt 0 ] || renderers=(auto opengl)

game="$build/app/laserline"
[ -x "$game" ] || { echo "no $game: build first" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing: apt-get install xvfb" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Seconds of CPU for one run of N frames.
cpu() {
  xvfb-run -a -s "-screen 0 1920x1080x24" /usr/bin/time -f "%U %S" -o "$work/time" \
    "$game" --frames "$2" --seed 1 --renderer "$1" --prefs "$work/prefs.json" --log "$work/log-$1.txt" \
    >/dev/null 2>&1
  awk '{ print $1 + $2 }' "$work/time"
}

echo "frames: $frames (1920 x 1080 virtual display)"
for r in "${renderers[@]}"; do
  base=$(cpu "$r" 0)
  total=$(cpu "$r" "$frames")
  chosen=$(grep -o "Renderer .*" "$work/log-$r.txt" | head -1)
  awk -v r="$r" -v b="$base" -v t="$total" -v n="$frames" -v c="$chosen" \
    'BEGIN { printf "%-10s %6.1f ms of CPU a frame   (%s)\n", r, (t - b) * 1000 / n, c }'
done
