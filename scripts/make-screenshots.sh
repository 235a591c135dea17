#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Remakes the software centre's screenshots in dist/screenshots/ with the game's own --screenshot:
# headless, seeded, at a fixed frame time, each on a fresh preference file (a first launch), so
# the same build makes the same pictures. The metainfo names them
# (dist/org.laserline.Laserline.metainfo.xml.in); run this after a change to what they show.
# Usage: scripts/make-screenshots.sh [BUILD]   (default: build)
set -eu
cd "$(dirname "$0")/.."
exe=${1:-build}/app/laserline
[ -x "$exe" ] || { echo "no $exe: build the game first (make build)" >&2; exit 1; }
out=dist/screenshots
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
shot() {
  # $1: the picture's name; the rest: how to get there.
  name=$1
  shift
  "$exe" --headless --seed 7 --fixed-dt 0.0166667 --prefs "$work/$name.json" --screenshot "$out/$name.png" "$@" \
    >"$work/$name.log" 2>&1 || { cat "$work/$name.log" >&2; echo "the $name screenshot failed" >&2; exit 1; }
  echo "$out/$name.png"
}
# The street with a minotaur ahead, before it strikes.
shot street --start --no-start-dialog --at 30:minotaur=1 --frames 50
shot main-menu --frames 200
shot apocalypse --apocalypse --start --no-start-dialog --frames 300
# The arena as its portal leaves the runner, the Necromant waiting by the far wall.
shot arena --start --no-start-dialog --at 2:arena --frames 300
