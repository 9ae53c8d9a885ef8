#!/usr/bin/env bash
# Paints designer/image/head.jpg, the picture under the water ripples, then rebuilds so the
# new picture is embedded.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZEB_BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target zeblakepicture
ASAN_OPTIONS=detect_leaks=0 "$build/tools/zeblakepicture" "$root/designer/image/head.jpg"
cmake -S "$root" -B "$build" >/dev/null
cmake --build "$build"
