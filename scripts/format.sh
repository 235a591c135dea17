#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Formats the tracked C and C++ sources with the tree's .clang-format, or, with --check, fails
# naming each file that is not formatted (what CI runs).
set -euo pipefail
cd "$(dirname "$0")/.."
mode=(-i)
if [ "${1:-}" = "--check" ]; then mode=(--dry-run -Werror); fi
if ! command -v clang-format >/dev/null; then
  echo "format: clang-format is missing (scripts/setup.sh installs it)" >&2
  exit 1
fi
git ls-files -z '*.cpp' '*.h' '*.c' | xargs -0 -P "$(nproc)" -n 16 clang-format "${mode[@]}"
