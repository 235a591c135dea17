#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Figures of the browser's build (not a test): its compressed download, the time to its first
# frame in headless chromium served from this machine, the frame times of SECONDS (180 unless
# given) of autoplay as the game's own work and as the display's interval, and the page's
# memory. Builds the web build first (make web). Prints the figures and their targets.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-180}
make --no-print-directory web > /dev/null
modules=$(bash scripts/web-test-driver.sh)
echo "cores: $(nproc), load: $(cut -d' ' -f1-3 /proc/loadavg)"
exec node tests/web/measure.js build-web/app "$modules" "$seconds"
