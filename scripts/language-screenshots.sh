#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the languages' screenshots with the game's own --screenshot, offscreen: the main menu in
# German, the leaderboard in German with right-to-left, joined and emoji names, and the name form
# with a Hebrew name being typed. Writes them to OUTDIR (default docs/screenshots). Run from the
# repository root after a build in build/ (or BUILD=folder).
set -euo pipefail
build="${BUILD:-build}"
out="${1:-docs/screenshots}"
game="$build/app/laserline"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# The game's own language follows these, whether or not the system has the locale generated.
run() {
  LANG=de_DE.UTF-8 LC_ALL= LC_MESSAGES= "$game" --fixed-dt 0.0166667 --seed 1 "$@" >"$work/log" 2>&1 ||
    { cat "$work/log" >&2; exit 1; }
}

run --prefs "$work/menu.json" --frames 30 --screenshot "$out/languages-main-menu-de.png"

python3 - "$work/board.json" <<'PY'
import json, sys
names = [("דני כהן", 9120), ("سارة محمد", 7450), ("Ana 🚀", 6100), ("Tal טל 42", 3300), ("Jörg", 1200)]
values = {"LeaderCount": {"int": len(names)}}
for i, (name, score) in enumerate(names):
    values["Leader %d" % i] = {"int": score}
    values["LeaderName %d" % i] = {"string": name}
json.dump({"format": "preferences", "version": 1, "values": values}, open(sys.argv[1], "w"), ensure_ascii=False)
PY
printf '30 pointer tap -1 @Leaderboard\n' >"$work/board.txt"
run --prefs "$work/board.json" --frames 60 --input "$work/board.txt" --screenshot "$out/languages-leaderboard-rtl.png"

cp tests/scenarios/tutorial-off.json "$work/form.json"
printf '30 pointer tap -1 @Start\n600 pointer tap -1 @PauseButton\n640 pointer tap -1 @Restart\n680 pointer tap -1 @nameField\n690 text דני כהן\n' >"$work/form.txt"
run --prefs "$work/form.json" --frames 712 --at 350:arch --input "$work/form.txt" --screenshot "$out/languages-name-form-rtl.png"
ls -l "$out"/languages-*.png
