#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets the machine up (the Debian packages the build needs), builds, and runs every test: the
# browser's build first (make web), which the suite's browser test plays in chromium.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh
make --no-print-directory web
exec make --no-print-directory test
