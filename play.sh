#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets the machine up (the Debian packages the game needs), builds, and starts the game.
# Flags after the script go to the game: ./play.sh --fullscreen
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh --desktop
exec make --no-print-directory play ARGS="$*"
