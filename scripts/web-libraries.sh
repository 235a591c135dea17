#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libraries of the browser's build once, for WebAssembly, from Debian's source
# packages (SDL2, SDL2_image, SDL2_ttf, freetype, Box2D, zstd) with Debian's emscripten, and
# copies Debian's glm and nlohmann-json headers beside them. emscripten's own ports would
# download; nothing is fetched here but Debian's source packages.
#
# The result lives outside the clone, in a folder named after what made it (this script and
# the emscripten version), so a fresh clone or a CI run finds it ready and a change builds anew:
#   ${LASERLINE_WEB_LIBS:-${XDG_CACHE_HOME:-~/.cache}/laserline-web-libs}/<key>/
#     prefix/            the installed libraries and headers (LL_WEB_PREFIX)
#     emscripten.config  emscripten's configuration with a writable cache (EM_CONFIG)
#     emcache/           that cache (Debian's is read-only)
# Prints the folder. Needs the packages scripts/setup.sh installs (emscripten, dpkg-dev) and
# a deb-src entry for `apt-get source`.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=${LASERLINE_WEB_LIBS:-${XDG_CACHE_HOME:-$HOME/.cache}/laserline-web-libs}
emversion=$(dpkg-query -W -f='${Version}' emscripten 2>/dev/null || true)
if [ -z "$emversion" ]; then
  echo "web-libraries: Debian's emscripten is not installed (scripts/setup.sh installs it)" >&2
  exit 1
fi
key=$( (cat "$0"; echo "$emversion") | sha256sum | cut -c1-12)
out=$root/$key
if [ -f "$out/.ready" ]; then
  echo "$out"
  exit 0
fi
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
started=$(date +%s)
echo "web-libraries: building the wasm libraries into $out ($jobs jobs)" >&2
rm -rf "$out"
mkdir -p "$out/src" "$out/prefix/include"
log=$out/build.log
prefix=$out/prefix

# emscripten's cache, writable: hard links where the file system allows (nothing is written over
# in place), else a copy.
cp -al /usr/share/emscripten/cache "$out/emcache" 2>/dev/null || cp -a /usr/share/emscripten/cache "$out/emcache"
sed -e 's|^FROZEN_CACHE.*|FROZEN_CACHE = False|' /usr/share/emscripten/.emscripten > "$out/emscripten.config"
printf "\nCACHE = '%s'\n" "$out/emcache" >> "$out/emscripten.config"
export EM_CONFIG=$out/emscripten.config
# Debian's emscripten finds its JavaScript tools (acorn) where Debian's node keeps modules.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

fail() {
  echo "web-libraries: $1 failed; the last lines of $log:" >&2
  tail -n 30 "$log" >&2
  exit 1
}

(cd "$out/src" && apt-get source -q libsdl2 libsdl2-image libsdl2-ttf freetype box2d libzstd) >> "$log" 2>&1 ||
  fail "apt-get source (is there a deb-src entry? scripts/setup.sh adds one)"
src() { find "$out/src" -maxdepth 1 -mindepth 1 -type d -name "$1-[0-9]*" | head -n 1; }

# One library: configure for wasm, build, install into the prefix.
build() {
  local name=$1 source=$2
  shift 2
  emcmake cmake -S "$source" -B "$out/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >> "$log" 2>&1 || fail "configuring $name"
  cmake --build "$out/build/$name" -j "$jobs" >> "$log" 2>&1 || fail "building $name"
  cmake --install "$out/build/$name" >> "$log" 2>&1 || fail "installing $name"
}

# Single-threaded, as the game's page is (no SharedArrayBuffer on an ordinary host).
build sdl2 "$(src libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF &
build freetype "$(src freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON &
build box2d "$(src box2d)" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF &
build zstd "$(src libzstd)/build/cmake" -DZSTD_BUILD_SHARED=OFF -DZSTD_BUILD_STATIC=ON -DZSTD_BUILD_PROGRAMS=OFF \
  -DZSTD_BUILD_TESTS=OFF -DZSTD_MULTITHREAD_SUPPORT=OFF -DZSTD_LEGACY_SUPPORT=OFF &
for job in $(jobs -p); do wait "$job" || exit 1; done
# SVG through SDL_image's own reader, PNG through its bundled stb; nothing else is read.
build sdl2-image "$(src libsdl2-image)" -DSDL2_DIR="$prefix/lib/cmake/SDL2" -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON \
  -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
  -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF &
build sdl2-ttf "$(src libsdl2-ttf)" -DSDL2_DIR="$prefix/lib/cmake/SDL2" \
  -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2" \
  -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF &
for job in $(jobs -p); do wait "$job" || exit 1; done

# Headers only: Debian's, so no folder of the desktop's system headers is on a wasm compiler's path.
for headers in /usr/include/glm /usr/include/nlohmann /usr/include/CLI; do
  [ -d "$headers" ] || { echo "web-libraries: $headers is missing (scripts/setup.sh installs it)" >&2; exit 1; }
  cp -r "$headers" "$prefix/include/"
done

# The game's own flags need C++ runtime variants the cache may lack (wasm exceptions): built
# here once, with a program of nothing, rather than in the middle of the game's first link.
probe=$out/build/probe
mkdir -p "$probe"
echo 'int main() { try { throw 1; } catch (int) { return 0; } }' > "$probe/probe.cpp"
em++ -O2 -mtail-call -fwasm-exceptions "$probe/probe.cpp" -o "$probe/probe.js" >> "$log" 2>&1 ||
  fail "preparing emscripten's C++ runtime"

rm -rf "$out/src" "$out/build"
touch "$out/.ready"
echo "web-libraries: done in $(( $(date +%s) - started )) s" >&2
echo "$out"
