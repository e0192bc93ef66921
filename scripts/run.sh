#!/usr/bin/env bash
# Set-up, build, start. Without a display the program runs on a virtual X
# server; a screenshot of the main window is saved in build/ and the program
# is ended.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
if [ -n "${DISPLAY:-}" ]; then
  exec ./build/ui/r717
fi
shot="$PWD/build/r717-main-window.png"
xvfb-run -a -s "-screen 0 1280x1024x24" bash scripts/screenshot.sh ./build/ui/r717 "$shot"
echo "Screenshot of the main window: $shot"
