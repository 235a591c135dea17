#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs clang-tidy (the tree's .clang-tidy) on the C++ sources a change touches: by default the last
# commit's (against its first parent, so a merge counts all it brings), or those changed since the
# commit given as the first argument; `--all` takes every source. A header counts through the
# source beside it. Needs the compile commands of a configured build folder (BUILD, default build).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD:-build}"
if [ ! -f "$build/compile_commands.json" ]; then
  echo "tidy: $build/compile_commands.json is missing: configure the build first" >&2
  exit 1
fi
if ! command -v clang-tidy >/dev/null; then
  echo "tidy: clang-tidy is missing (scripts/setup.sh installs it)" >&2
  exit 1
fi
if [ "${1:-}" = "--all" ]; then
  mapfile -t changed < <(git ls-files '*.cpp' '*.h')
else
  base="${1:-HEAD^}"
  if ! git rev-parse -q --verify "$base^{commit}" >/dev/null; then
    echo "tidy: no commit $base to compare with; nothing to check"
    exit 0
  fi
  mapfile -t changed < <(git diff --name-only --diff-filter=d "$base" HEAD -- '*.cpp' '*.h')
fi
# The fuzz targets build only with clang's fuzzer flags, so they have no compile commands here.
sources=()
for f in "${changed[@]}"; do
  case "$f" in fuzz/*) continue ;; esac
  case "$f" in
    *.h) f="${f%.h}.cpp" ;;
  esac
  [ -f "$f" ] && grep -q "\"file\": \"[^\"]*/$f\"" "$build/compile_commands.json" && sources+=("$f")
done
mapfile -t sources < <(printf '%s\n' "${sources[@]}" | sort -u | sed '/^$/d')
if [ ${#sources[@]} -eq 0 ]; then
  echo "tidy: no C++ source to check"
  exit 0
fi
echo "tidy: ${#sources[@]} source(s)"
# -w: the compiler's own warnings are GCC's to give (its flags differ from clang's).
printf '%s\0' "${sources[@]}" | xargs -0 -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet --extra-arg=-w
