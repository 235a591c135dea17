#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the command given when its program is installed; skips (status 77) where it is not.
command -v "$1" >/dev/null 2>&1 || { echo "$1 is not installed: skipped"; exit 77; }
exec "$@"
