#!/usr/bin/env bash
# Draws the pictures of the picture controls (security-zone button, pilot lamp, power
# level, picture switch) into designer/image, then rebuilds so they are embedded.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZEB_BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target zebpictures
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$build/tools/zebpictures" "$root/designer/image"
cmake -S "$root" -B "$build" >/dev/null
cmake --build "$build"
