#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Remakes the languages' template, po/laserline.pot, from what the game draws, and merges it into
# every po/<code>.po: new English texts come in untranslated, texts no longer drawn are kept as
# obsolete entries (#~), changed ones are marked fuzzy. Translate what msgmerge leaves empty or
# fuzzy, then build: the test Translations.EveryTextTheGameDrawsHasItsGerman names what is missing.
# Run from the repository root, after a build in build/ (or BUILD=folder).
set -euo pipefail
build="${BUILD:-build}"
cmake --build "$build" --target game_tests languages
# The walk of the built scene writes what the screens, the dialogs and the shop draw.
LC_ALL=C.UTF-8 "$build/tests/game_tests" --gtest_filter='Translations.EveryTextTheGameDrawsHasItsGerman' >/dev/null || true
msgcat --use-first --sort-output "$build/languages/drawn.pot" "$build/languages/code.pot" \
  | sed 's/^"Content-Type: text\/plain; charset=CHARSET\\n"$/"Content-Type: text\/plain; charset=UTF-8\\n"/' \
  > po/laserline.pot
for po in po/*.po; do
  msgmerge --quiet --update --backup=none --sort-output "$po" po/laserline.pot
  echo "$po: $(msgfmt --statistics -o /dev/null "$po" 2>&1)"
done
