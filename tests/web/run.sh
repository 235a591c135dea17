#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser test as ctest runs it: PAGE_DIR [SHOTS_DIR]. Finds (or installs, once) the test's
# driver outside the clone, then runs tests/web/run.js; exit 77 (skipped) when something it needs
# is not on this machine, saying what.
here=$(cd "$(dirname "$0")" && pwd)
page=${1:?page folder}
shots=${2:-}
if [ ! -f "$page/index.html" ]; then
  echo "web test skipped: no web build in $page (make web builds it; ./test.sh does)"
  exit 77
fi
if ! command -v node >/dev/null 2>&1; then
  echo "web test skipped: node is not installed (scripts/setup.sh installs it)"
  exit 77
fi
modules=$(bash "$here/../../scripts/web-test-driver.sh") || {
  echo "web test skipped: the test's driver (playwright-core) could not be installed"
  exit 77
}
exec node "$here/run.js" "$page" "$modules" $shots
