#!/usr/bin/env bash
# Builds the optimised program folder and starts the layout program.
#   tools/run.sh [--edition standard|LV|PVN] [document or picture]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/setup.sh"

exe=Glyphory
if [ "${1:-}" = "--edition" ]; then
  case "${2:-}" in
    LV|lv) exe=GlyphoryLV ;;
    PVN|pvn) exe=GlyphoryPVN ;;
    standard|"") exe=Glyphory ;;
    *) echo "unknown edition: $2" >&2; exit 2 ;;
  esac
  shift 2
fi

build="$top/build/release"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGLYPHORY_TESTS=OFF -DGLYPHORY_BENCH=OFF >/dev/null
cmake --build "$build" --parallel

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting under a virtual X server (xvfb-run)." >&2
  exec xvfb-run -a "$build/bin/$exe" "$@"
fi
exec "$build/bin/$exe" "$@"
