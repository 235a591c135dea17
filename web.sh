#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the browser's build (make web) and serves it on this machine: open the address it
# prints. --host ADDRESS listens beyond loopback (--host 0.0.0.0 for a phone on the same
# network, which opens http://<this machine's address>:PORT/); --port N picks the port.
set -euo pipefail
cd "$(dirname "$0")"
host=127.0.0.1
port=8000
while [ $# -gt 0 ]; do
  case "$1" in
    --host) host=${2:?--host needs an address}; shift 2 ;;
    --host=*) host=${1#--host=}; shift ;;
    --port) port=${2:?--port needs a number}; shift 2 ;;
    --port=*) port=${1#--port=}; shift ;;
    -h|--help) sed -n '2,5p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "web.sh: unknown argument $1 (--host ADDRESS, --port N)" >&2; exit 2 ;;
  esac
done
bash scripts/setup.sh
make --no-print-directory web
echo "Laserline: open http://$host:$port/ in a browser (Ctrl-C stops the server)"
if [ "$host" = 0.0.0.0 ] || [ "$host" = "::" ]; then
  for address in $(hostname -I 2>/dev/null); do
    case "$address" in *:*) continue ;; esac
    echo "  on a phone on the same network: http://$address:$port/"
  done
fi
exec python3 scripts/serve-web.py build-web/app --host "$host" --port "$port"
