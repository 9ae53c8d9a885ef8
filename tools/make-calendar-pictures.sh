#!/usr/bin/env bash
# Redraws the pictures of the calendar controls in designer/image (the selected-day mark
# and the six day cards), then rebuilds so they are embedded.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZEB_BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target calendarpictures
ASAN_OPTIONS=detect_leaks=0 "$build/tools/calendarpictures/calendarpictures" "$root/designer/image"
cmake -S "$root" -B "$build" >/dev/null
cmake --build "$build"
