#!/usr/bin/env bash
# Rewrites tests/calendar/lunarmonths.txt, the reference lunar months of the calendar tests,
# from Debian's liblunar-date (needs liblunar-date-dev and libglib2.0-dev).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZEB_BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target lunargolden
ASAN_OPTIONS=detect_leaks=0 "$build/tools/lunargolden/lunargolden" "$root/tests/calendar/lunarmonths.txt"
