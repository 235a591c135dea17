# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the window tests: start_virtual_display WORK SIZE starts an X server of the test's
# own (Xvfb picks a free display and writes its number), sets `server` to its process and
# DISPLAY to it, or exits 77 (skipped) when it cannot start.
start_virtual_display() {
  Xvfb -displayfd 3 -screen 0 "$2" -nolisten tcp 3>"$1/display" >"$1/xvfb.txt" 2>&1 &
  server=$!
  tries=0
  until [ -s "$1/display" ]; do
    tries=$((tries + 1))
    if [ $tries -gt 200 ] || ! kill -0 $server 2>/dev/null; then
      kill -KILL $server 2>/dev/null
      cat "$1/xvfb.txt"
      echo "the virtual display did not start"
      exit 77
    fi
    sleep 0.05
  done
  DISPLAY=:$(cat "$1/display")
  export DISPLAY
}
