#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Peak resident memory of the built-in player's play, headless and in a real window, against
# the targets and beside SuperTux's in the same run, and where the memory is.
#
#   scripts/measure-memory.sh [MINUTES]
#
# Plays MINUTES (10 unless given) of the built-in player's play at a fixed 60 frames a second
# (seed 1):
#   - headless, as fast as it runs, and once more drawing its last frame offscreen
#     (--screenshot): the process without a window, for comparison;
#   - in a real 1280 x 720 window on a virtual display (xvfb-run), once with SDL's software
#     renderer and once with OpenGL (Mesa's llvmpipe there), with sound: the real sound device
#     where the machine has one, else SDL's dummy driver, which opens and plays like one. A
#     window is paced to 60 frames a second, so these take MINUTES of wall time.
# Beside them, for as long, SuperTux 0.6.3 (Debian's supertux, installed here when missing, as
# root with apt-get; else the script says what to install) on its title screen, which plays a
# level behind its menu, in a 1280 x 720 window of its own virtual display, with SDL's software
# renderer and with OpenGL; its sound is OpenAL's, silent where there is no sound server. All
# four windows run side by side.
#
# For each it prints the peak resident set (the kernel's VmHWM of the whole run) and, sampled
# every fifth of a second at the largest resident set seen, where it is (/proc/PID/smaps): the main
# heap ([heap]), the heaps of other threads (glibc's arenas: 64 MiB-aligned anonymous
# mappings), blocks with mappings of their own (the rest of the anonymous memory: pictures,
# textures and sounds, 128 KiB and more each), file-backed memory (the libraries' pages, the
# three largest named) and shared memory (the X server's shared images). For the game's windows
# it adds what its own stores hold as the run ends (its log: sound samples, textures, pictures
# waiting to be drawn). Fails if the window's peak is above 100 MB with the software renderer
# or 150 MB with OpenGL, or not below SuperTux's with the same renderer, or the headless one is
# above 150 MB. A build folder other than build/ is given as BUILD=folder, another binary as
# LASERLINE=path. The pictures come from a cache folder of the script's own.
set -euo pipefail
cd "$(dirname "$0")/.."
inside=""
if [ "${1:-}" = "--inside" ]; then
  # Called back by windowed(), on the virtual display: WHAT MINUTES.
  inside=$2
  shift 2
fi
minutes="${1:-10}"
if ! [[ "$minutes" =~ ^[0-9]+$ ]] || [ "$minutes" -eq 0 ]; then
  echo "usage: scripts/measure-memory.sh [MINUTES]" >&2
  exit 2
fi
headless_target_mb=150
software_target_mb=100
opengl_target_mb=150
frames=$((minutes * 3600))
exe="${LASERLINE:-${BUILD:-build}/app/laserline}"
supertux=/usr/games/supertux2
[ -x "$exe" ] || { echo "no $exe: build first (make build)" >&2; exit 1; }
command -v python3 >/dev/null || { echo "python3 is missing" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing: apt-get install xvfb xauth" >&2; exit 1; }
if [ -z "$inside" ] && [ ! -x "$supertux" ]; then
  if [ "$(id -u)" -eq 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y supertux >/dev/null
  else
    echo "SuperTux is missing: apt-get install supertux" >&2
    exit 1
  fi
fi
if [ -n "$inside" ]; then
  work="$MEASURE_WORK"
else
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  export MEASURE_WORK="$work"
fi
# Each window's game starts with a picture cache of its own, empty, as on a first launch.
export LASERLINE_CACHE_DIR="$work/cache-${inside:-none}"

# A real sound device where there is one (ALSA's cards, or a sound server of the user's);
# else SDL's dummy driver, which opens and mixes as a device does.
if [ -z "${SDL_AUDIODRIVER:-}" ]; then
  if [ -e /dev/snd ] || [ -S "${XDG_RUNTIME_DIR:-/nonexistent}/pulse/native" ] ||
     [ -S "${XDG_RUNTIME_DIR:-/nonexistent}/pipewire-0" ]; then
    sound="the machine's sound device"
  else
    export SDL_AUDIODRIVER=dummy
    sound="SDL's dummy sound driver (the machine has no sound device)"
  fi
else
  sound="SDL_AUDIODRIVER=$SDL_AUDIODRIVER"
fi

# Runs a program, sampling it until it ends (SECONDS > 0: until then, when it is stopped with
# SIGTERM); prints one line of kB:
#   peak largest heap arenas own file shmem lib1 kB1 lib2 kB2 lib3 kB3
# With a LOG, the game's: it must have played FRAMES frames.
sample() {
  python3 - "$@" <<'PY'
import os, re, signal, subprocess, sys, time
log, frames, seconds, args = sys.argv[1], sys.argv[2], float(sys.argv[3]), sys.argv[4:]
p = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
started = time.monotonic()
best = None
def where(pid):
    heap = arenas = own = file = shmem = 0
    libs = {}
    name = kind = None
    for line in open(f"/proc/{pid}/smaps"):
        head = re.match(r"^([0-9a-f]+)-[0-9a-f]+ (\S+) \S+ \S+ \S+\s*(.*)$", line)
        if head:
            start, perms, name = int(head.group(1), 16), head.group(2), head.group(3).strip()
            if name == "[heap]":
                kind = "heap"
            elif name.startswith("/SYSV") or "(deleted)" in name or name.startswith("/dev/shm"):
                kind = "shmem"
            elif name.startswith("/"):
                kind = "file"
            elif name == "":
                # glibc gives each thread's heap a 64 MiB-aligned mapping of its own.
                kind = "arena" if start % (64 << 20) == 0 and perms.startswith("rw") else "own"
            else:
                kind = "other"
        elif line.startswith("Rss:"):
            kb = int(line.split()[1])
            if kind == "heap": heap += kb
            elif kind == "arena": arenas += kb
            elif kind == "own": own += kb
            elif kind == "shmem": shmem += kb
            elif kind == "file":
                file += kb
                libs[name] = libs.get(name, 0) + kb
    top = sorted(libs.items(), key=lambda kv: -kv[1])[:3]
    while len(top) < 3: top.append(("-", 0))
    return heap, arenas, own, file, shmem, top
while True:
    try:
        rss = int(re.search(r"^VmRSS:\s+(\d+)", open(f"/proc/{p.pid}/status").read(), re.M).group(1))
        if best is None or rss > best[0]:
            best = (rss,) + where(p.pid)
    except (FileNotFoundError, ProcessLookupError, ValueError, AttributeError):
        pass
    # The kernel's own peak of the whole run, teardown included, once it has ended.
    pid, code, usage = os.wait4(p.pid, os.WNOHANG)
    if pid == p.pid:
        p.returncode = os.waitstatus_to_exitcode(code)
        peak = usage.ru_maxrss
        break
    if seconds > 0:
        # Stopped at its time; killed should it not stop within ten seconds of being asked.
        if time.monotonic() - started >= seconds + 10:
            p.kill()
        elif time.monotonic() - started >= seconds:
            p.send_signal(signal.SIGTERM)
    time.sleep(0.2)
if log != "-":
    if p.returncode != 0:
        sys.exit(f"measure-memory: the game exited with status {p.returncode}")
    text = open(log, errors="replace").read()
    if f"Laserline stopped after {frames} frames" not in text:
        sys.exit(f"measure-memory: the game did not play its {frames} frames")
elif best is None:
    sys.exit(f"measure-memory: {args[0]} did not start")
rss, heap, arenas, own, file, shmem, top = best
print(peak, rss, heap, arenas, own, file, shmem,
      *[f"{os.path.basename(n).split('.so')[0]} {kb}" for n, kb in top])
PY
}

# One run of the game: a name for the log, then the game's extra flags.
run() {
  local name=$1
  shift
  sample "$work/$name.log" "$frames" 0 "$exe" --autoplay --seed "${SEED:-1}" --fixed-dt 0.0166666667 \
    --frames "$frames" --prefs "$work/$name-prefs.json" --log "$work/$name.log" "$@"
}

# In a window of its own virtual display: WHAT is software, opengl, supertux-sdl or supertux-opengl.
windowed() {
  xvfb-run -a -s "-screen 0 1280x720x24" "$0" --inside "$1" "$minutes"
}

if [ -n "$inside" ]; then
  case "$inside" in
  supertux-sdl)
    # Its SDL renderer is SDL's accelerated one unless told: SDL's software renderer, as the game's.
    SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 \
      sample - 0 $((minutes * 60)) "$supertux" --userdir "$work/$inside" --renderer sdl -w -g 1280x720
    ;;
  supertux-opengl)
    sample - 0 $((minutes * 60)) "$supertux" --userdir "$work/$inside" --renderer opengl -w -g 1280x720
    ;;
  *) run "window-$inside" --renderer "$inside" ;;
  esac
  exit 0
fi

started=$(date +%s)
pids=()
# xvfb-run -a takes the first free display: each starts once the one before has taken its own.
for what in software opengl supertux-sdl supertux-opengl; do
  windowed "$what" >"$work/$what.txt" 2>"$work/$what.err" &
  pids+=($!)
  sleep 5
done
headless=$(SDL_VIDEODRIVER=dummy run headless --headless) || exit 1
drawing=$(SDL_VIDEODRIVER=dummy run drawing --headless --screenshot "$work/last.png") || exit 1
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
if [ $status -ne 0 ]; then
  cat "$work"/*.err >&2
  exit 1
fi
took=$(($(date +%s) - started))

mb() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
failed=0
# Name, sample line, target in MB (0: none), the figure it must stay below (sample line, or empty).
report() {
  local peak rss heap arenas own file shmem l1 k1 l2 k2 l3 k3
  read -r peak rss heap arenas own file shmem l1 k1 l2 k2 l3 k3 <<<"$2"
  local verdict=""
  if [ "$3" -gt 0 ]; then
    verdict="at most $3 MB"
    if [ "$peak" -gt $(($3 * 1024)) ]; then
      verdict="ABOVE the target of $3 MB"
      failed=1
    fi
  fi
  if [ -n "${4:-}" ]; then
    local theirs
    read -r theirs _ <<<"$4"
    if [ "$peak" -lt "$theirs" ]; then
      verdict="$verdict, below SuperTux's $(mb "$theirs") MB"
    else
      verdict="$verdict, NOT below SuperTux's $(mb "$theirs") MB"
      failed=1
    fi
  fi
  printf "  %-30s peak %6s MB%s\n" "$1" "$(mb "$peak")" "${verdict:+ ($verdict)}"
  [ "$rss" -gt 0 ] || return 0
  printf "  %-30s at its largest, %s MB: main heap %s, thread heaps %s, blocks of their own %s, file-backed %s (%s %s, %s %s, %s %s), shared %s\n" \
    "" "$(mb "$rss")" "$(mb "$heap")" "$(mb "$arenas")" "$(mb "$own")" "$(mb "$file")" \
    "$l1" "$(mb "$k1")" "$l2" "$(mb "$k2")" "$l3" "$(mb "$k3")" "$(mb "$shmem")"
}
# The game's own account of what its stores held as the run ended.
held() {
  local line
  line=$(grep -o "Memory held at the end: .*" "$work/window-$1.log" | head -n 1 || true)
  [ -n "$line" ] && printf "  %-30s the game's own stores at the end: %s\n" "" "${line#Memory held at the end: }"
  return 0
}
scenes=$(grep -c "Autoplay: the built-in player plays" "$work/headless.log" || true)
echo "measure-memory: $minutes min of the built-in player's play ($frames frames, $scenes scene loads) in $took s;"
echo "  each window at 1280 x 720 on a virtual display of its own, the game's with $sound"
report "headless" "$headless" $headless_target_mb
report "headless, last frame drawn" "$drawing" $headless_target_mb
report "window, software renderer" "$(cat "$work/software.txt")" $software_target_mb "$(cat "$work/supertux-sdl.txt")"
held software
report "window, OpenGL" "$(cat "$work/opengl.txt")" $opengl_target_mb "$(cat "$work/supertux-opengl.txt")"
held opengl
report "SuperTux 0.6.3, software" "$(cat "$work/supertux-sdl.txt")" 0
report "SuperTux 0.6.3, OpenGL" "$(cat "$work/supertux-opengl.txt")" 0
if [ $failed -ne 0 ]; then
  echo "measure-memory: FAILED: above the target" >&2
  exit 1
fi
