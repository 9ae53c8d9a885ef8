#!/usr/bin/env bash
# Draws the Designer icons that are missing from designer/ico (pass --all to redraw every
# one), then rebuilds so the new icons are embedded.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZEB_BUILD_DIR:-$root/build}
"$root/tools/run-tool.sh" zebicons "$root/designer/ico" "$@"
cmake -S "$root" -B "$build" >/dev/null
cmake --build "$build"
