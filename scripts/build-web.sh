#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the browser's build of Laserline into BUILD_DIR (default build-web/) with Debian's
# emscripten and the wasm libraries of scripts/web-libraries.sh (built first if missing).
# The page is BUILD_DIR/app/: index.html, index.js, index.wasm, index.data, the manifest, the
# icons and the service worker; serve that folder from any static web host (./web.sh does).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-web}
libs=$(bash scripts/web-libraries.sh)
export EM_CONFIG=$libs/emscripten.config
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
if [ ! -f "$build/build.ninja" ] || ! grep -qs "LL_WEB_PREFIX:PATH=$libs/prefix\$" "$build/CMakeCache.txt"; then
  emcmake cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLL_WEB_PREFIX="$libs/prefix" \
    ${CMAKE_FLAGS:-} > /dev/null
fi
cmake --build "$build" -j "$jobs"
