#!/usr/bin/env bash
# needed_libraries_test.sh EXECUTABLE MODULE
#
# The executable's dynamic section names neither Qt SVG nor Qt Print Support,
# so the loader does not load them at start-up; the output module's names
# both, which shows that the check reads the entries it means to.
#
# Exit status: 0 passed, 1 failed, 77 skipped (readelf, of binutils, missing).
set -uo pipefail

if ! command -v readelf >/dev/null; then
  echo "SKIP: readelf is not installed (package binutils)"
  exit 77
fi
executable=$1
module=$2

needed() {
  readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'
}

status=0
for library in libQt6Svg libQt6PrintSupport; do
  if needed "$executable" | grep -q "^$library\\."; then
    echo "FAIL: $(basename "$executable") needs $library"
    status=1
  fi
  if ! needed "$module" | grep -q "^$library\\."; then
    echo "FAIL: $(basename "$module") does not need $library"
    status=1
  fi
done
echo "$(basename "$executable") needs: $(needed "$executable" | tr '\n' ' ')"
exit $status
