#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/setup.sh"

build="$top/build/asan"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGLYPHORY_SANITIZE=ON >/dev/null
cmake --build "$build" --parallel
cd "$build"
ctest --parallel "$(nproc)" --output-on-failure --timeout 600 "$@"
