#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders a few screenshots with two builds of the game and compares them pixel for pixel.
#
#   scripts/compare-screenshots.sh OLD_LASERLINE [NEW_LASERLINE]
#
# The same seeded, fixed-step runs (--screenshot, drawn by SDL's software renderer) with each
# binary: headless at 1920 x 1080, and in a 1280 x 720 window of a virtual display (xvfb-run,
# where it is installed). Prints for each shot whether the pictures are the same, else how many
# pixels differ and by how much at most; exits 1 when any differs. NEW_LASERLINE is
# build/app/laserline unless given.
set -euo pipefail
cd "$(dirname "$0")/.."
old=${1:?usage: scripts/compare-screenshots.sh OLD_LASERLINE [NEW_LASERLINE]}
new=${2:-build/app/laserline}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy LASERLINE_CACHE_DIR="$work/cache"
shots=(
  "menu|--frames 120"
  "street|--frames 600 --start --no-start-dialog"
  "arches|--frames 600 --arches 20 --at 200:cyborg --at 220:minotaur=1"
  "apocalypse|--frames 300 --start --no-start-dialog --apocalypse"
  "arena|--frames 400 --at 10:arena"
  "shop|--frames 200 --input tests/scenarios/open-the-shop.txt"
  "autoplay|--frames 3000 --autoplay"
)
differ=0
compare() {
  python3 - "$1" "$2" <<'PY'
import struct, sys, zlib
def load(path):
    data = open(path, "rb").read()
    pos, chunks, w, h, ct = 8, [], 0, 0, 0
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            w, h, depth, ct = struct.unpack(">IIBB", body[:10])
        elif kind == b"IDAT":
            chunks.append(body)
        pos += 12 + n
    raw, bpp = zlib.decompress(b"".join(chunks)), {2: 3, 6: 4}[ct]
    stride, rows, prev = w * bpp, [], bytearray(w * bpp)
    for y in range(h):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b, c = prev[i], prev[i - bpp] if i >= bpp else 0
            if f == 1: line[i] = (line[i] + a) & 255
            elif f == 2: line[i] = (line[i] + b) & 255
            elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return w, h, bpp, rows
wa, ha, ba, ra = load(sys.argv[1])
wb, hb, bb, rb = load(sys.argv[2])
if (wa, ha, ba) != (wb, hb, bb):
    print(f"different sizes: {wa} x {ha} and {wb} x {hb}")
    sys.exit(1)
pixels, most = 0, 0
for x, y in zip(ra, rb):
    if x == y: continue
    for i in range(0, len(x), ba):
        d = max(abs(x[i + k] - y[i + k]) for k in range(3))
        if d:
            pixels += 1
            most = max(most, d)
print(f"{pixels} of {wa * ha} pixels differ, by at most {most}" if pixels else "the same, pixel for pixel")
sys.exit(1 if pixels else 0)
PY
}
for window in ${WINDOWS:-headless window}; do
  if [ $window = window ] && ! command -v xvfb-run >/dev/null; then
    echo "compare-screenshots: no xvfb-run: the window's shots are left out"
    continue
  fi
  for shot in "${shots[@]}"; do
    name=${shot%%|*}
    read -r -a flags <<<"${shot#*|}"
    for which in old new; do
      exe=$old
      [ $which = new ] && exe=$new
      run=("$exe" --seed 7 --fixed-dt 0.0166666667 --prefs "$work/$which-$name.json" "${flags[@]}"
           --screenshot "$work/$which-$window-$name.png")
      if [ $window = headless ]; then
        "${run[@]}" --headless >/dev/null 2>&1
      else
        xvfb-run -a -s "-screen 0 1280x720x24" "${run[@]}" --renderer software >/dev/null 2>&1
      fi
    done
    printf "  %-8s %-10s " "$window" "$name"
    compare "$work/old-$window-$name.png" "$work/new-$window-$name.png" || differ=1
  done
done
exit $differ
