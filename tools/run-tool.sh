#!/usr/bin/env bash
# Builds one of the resource tools of tools/ and runs it:  tools/run-tool.sh <target> [args]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZEB_BUILD_DIR:-$root/build}
target=$1
shift
[ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake -S "$root" -B "$build" >/dev/null
cmake --build "$build" --target "$target"
# The tools draw with Qt but need no screen; a sanitizer build must not fail them on Qt's
# own allocations at exit.
ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0} QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} \
    "$build/tools/$target" "$@"
