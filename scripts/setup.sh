#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages Laserline builds and runs with, the browser's build included
# (emscripten, the source packages of its libraries, Debian's chromium for its test), then
# builds the wasm libraries once into a cache folder outside the clone (scripts/web-libraries.sh).
# As root it installs what is missing; otherwise it prints the exact line to run.
# --desktop: only what the desktop game builds, plays and is tested with (./play.sh, make play).
set -euo pipefail
web=1
[ "${1:-}" = "--desktop" ] && web=0

packages=(
  g++ cmake ninja-build pkg-config make
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev
  libbox2d-dev libglm-dev nlohmann-json3-dev libzstd-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-symbola gettext
  xvfb xauth xdotool python3 libxtst6
  desktop-file-utils appstream groff-base
  dpkg-dev file
  clang-format clang-tidy
  clang-14 libfuzzer-14-dev libclang-rt-14-dev
  time
)
if [ $web -eq 1 ]; then
  # The browser's build and its test: Debian's emscripten and chromium, `apt-get source` for
  # the libraries' sources (dpkg-dev), the icons drawn from the SVG icon (librsvg2-bin).
  packages+=(emscripten dpkg-dev librsvg2-bin chromium)
  # The browser test's driver comes from npm; a node that brings its own npm needs no other.
  command -v npm >/dev/null 2>&1 || packages+=(npm)
fi

# `apt-get source` needs a deb-src entry beside the archive's deb one: made from the deb822
# debian.sources where there is one (Debian 12's own), else from sources.list's deb lines.
sources=/etc/apt/sources.list.d/debian.sources
need_src=0
if [ $web -eq 1 ]; then
  grep -rqsE '^Types:.*deb-src|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/ || need_src=1
fi
add_source_entry() {
  if [ -f "$sources" ]; then
    sed -e 's/^Types: *deb$/Types: deb-src/' "$sources" > /etc/apt/sources.list.d/laserline-deb-src.sources
  elif grep -qs '^deb ' /etc/apt/sources.list; then
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list > /etc/apt/sources.list.d/laserline-deb-src.list
  else
    echo "setup: no Debian archive entry to add a deb-src entry beside; add one by hand" >&2
    exit 1
  fi
}

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ] || [ $need_src -eq 1 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    if [ ${#missing[@]} -gt 0 ]; then
      echo "setup: these Debian packages are missing. Install them with:" >&2
      echo "  sudo apt-get install -y ${missing[*]}" >&2
    fi
    if [ $need_src -eq 1 ]; then
      echo "setup: \`apt-get source\` needs a deb-src entry. Add one with:" >&2
      echo "  sed 's/^Types: *deb\$/Types: deb-src/' $sources | sudo tee ${sources%/*}/laserline-deb-src.sources && sudo apt-get update" >&2
    fi
    exit 1
  fi
  if [ $need_src -eq 1 ]; then
    echo "setup: adding a deb-src entry (the source packages of the browser's libraries)"
    add_source_entry
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  if [ ${#missing[@]} -gt 0 ]; then
    echo "setup: installing ${missing[*]}"
    apt-get install -y -q --no-install-recommends "${missing[@]}"
  fi
fi

# The wasm libraries, once (later runs find them ready), and the browser test's driver, which
# only that test needs: without it (npm's registry out of reach) the test says so and skips.
[ $web -eq 1 ] || exit 0
bash "$(dirname "$0")/web-libraries.sh" > /dev/null
if ! bash "$(dirname "$0")/web-test-driver.sh" > /dev/null; then
  echo "setup: the browser test's driver (playwright-core) could not be installed from npm;" \
       "the browser test will say so and skip" >&2
fi
