#!/usr/bin/env bash
# Set-up, the format check, build, and every test under ctest, headless.
# Exits non-zero on any failure.
#
# 0. Every C++ file as the root .clang-format has it (scripts/check_format.sh).
# 1. The Release tree build/: every test, the end-to-end test of the real
#    program on a virtual X server included.
# 2. The tree build-asan/, built with AddressSanitizer and
#    UndefinedBehaviorSanitizer (benchmarks off): every test again but the
#    end-to-end and packaging ones. Leaks are reported, any undefined
#    behaviour ends the test. Float division by zero is not trapped: the model
#    computes with IEEE results and checks the floating-point flags itself.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/check_format.sh
bash scripts/build.sh
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 600)

sanitizers="-fsanitize=address,undefined"
if [ ! -f build-asan/CMakeCache.txt ]; then
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="$sanitizers -fno-omit-frame-pointer -fno-sanitize-recover=undefined" \
    -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" -DCMAKE_MODULE_LINKER_FLAGS="$sanitizers" \
    -DR717_BUILD_BENCHMARKS=OFF
fi
cmake --build build-asan
cd build-asan
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  QT_QPA_PLATFORM=offscreen ctest --label-exclude "e2e|packaging" --output-on-failure --timeout 900
