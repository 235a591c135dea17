#!/usr/bin/env bash
# Installs the Debian packages Laserline builds and runs with.
# As root it installs what is missing; otherwise it prints the exact line to run.
set -euo pipefail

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

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
else
  echo "setup: these Debian packages are missing. Install them with:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
