#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the browser test's driver (playwright-core, tests/web/package.json) from npm, once,
# into a folder outside the clone named after that file, and prints its node_modules folder.
# playwright-core brings no browser: the test drives Debian's chromium.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
manifest=$here/tests/web/package.json
root=${LASERLINE_WEB_TEST:-${XDG_CACHE_HOME:-$HOME/.cache}/laserline-web-test}
out=$root/$(sha256sum "$manifest" | cut -c1-12)
if [ ! -f "$out/.ready" ]; then
  if ! command -v npm >/dev/null 2>&1; then
    echo "web-test-driver: npm is missing (scripts/setup.sh installs it)" >&2
    exit 1
  fi
  rm -rf "$out"
  mkdir -p "$out"
  cp "$manifest" "$out/package.json"
  (cd "$out" && npm install --no-audit --no-fund --omit=dev --loglevel=error) >&2
  touch "$out/.ready"
fi
echo "$out/node_modules"
