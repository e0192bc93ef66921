#!/usr/bin/env bash
# Set-up and build as scripts/run.sh does, then the Debian package of the
# program in build/ (cpack, see cmake/R717Packaging.cmake). Prints the path of
# the .deb; `apt install ./build/r717_*.deb` installs it with its dependencies.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
log=$(cd build && cpack -G DEB) || { echo "$log" >&2; exit 1; }
# cpack ends with "CPack: - package: <path> generated."
deb=$(sed -n 's/^CPack: - package: \(.*\.deb\) generated\.$/\1/p' <<<"$log")
if [ -z "$deb" ] || [ ! -f "$deb" ]; then
  echo "$log" >&2
  echo "cpack made no .deb" >&2
  exit 1
fi
echo "$deb"
