#!/usr/bin/env bash
# Fails when clang-format (the root .clang-format) would change any C++ file
# of the project, and names the files.
set -euo pipefail
cd "$(dirname "$0")/.."
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h')
else
  mapfile -d '' files < <(find model reference thermo cycle cli chart diagram output ui tests bench \
    \( -name '*.cpp' -o -name '*.h' \) -print0)
fi
clang-format --dry-run --Werror "${files[@]}"
echo "Format check: ${#files[@]} files as .clang-format has them."
