#!/usr/bin/env bash
# Sets the machine up (the Debian packages the build needs), builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh
exec make --no-print-directory test
