#!/usr/bin/env bash
# Configures (once) and builds the Release tree in build/; a second run
# rebuilds only what changed.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/CMakeCache.txt ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build
