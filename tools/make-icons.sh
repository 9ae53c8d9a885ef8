#!/usr/bin/env bash
# Draws the Designer icons that are missing from designer/ico (pass --all to redraw every
# one), then rebuilds so the new icons are embedded.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZEB_BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target zebicons
ASAN_OPTIONS=detect_leaks=0 "$build/tools/zebicons" "$root/designer/ico" "$@"
cmake -S "$root" -B "$build" >/dev/null
cmake --build "$build"
