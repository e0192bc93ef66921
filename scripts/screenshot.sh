#!/usr/bin/env bash
# screenshot.sh PROGRAM PNG: on the current X display, starts PROGRAM, waits
# for its main window, saves a screenshot of that window and ends PROGRAM.
set -euo pipefail
program=$1 png=$2
"$program" & pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
wid=""
for _ in $(seq 1 150); do
  wid=$(xdotool search --onlyvisible --name "^R717" 2>/dev/null | head -n 1 || true)
  [ -n "$wid" ] && break
  sleep 0.1
done
if [ -z "$wid" ]; then
  echo "The main window did not appear." >&2
  exit 1
fi
sleep 1   # let the first paint finish
import -window "$wid" "$png"
