#!/usr/bin/env bash
# Redraws every picture of designer/image that the library makes itself (security-zone
# buttons, pilot lamps, power levels, picture switches, calendar cards, the lake under the
# water ripples, the picture viewer's buttons, the icon list's tiles), then rebuilds so
# they are embedded.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZEB_BUILD_DIR:-$root/build}
"$root/tools/run-tool.sh" zebpictures "$root/designer/image"
"$root/tools/run-tool.sh" zebcalendarpictures "$root/designer/image"
"$root/tools/run-tool.sh" zebclockpictures "$root/designer/image" # faces and hands of the picture clock
"$root/tools/run-tool.sh" zeblakepicture "$root/designer/image/head.jpg"
"$root/tools/run-tool.sh" zebviewerbuttons "$root/designer/image"
"$root/tools/run-tool.sh" zeblistpictures "$root/designer/image" # tiles of the icon list
cmake -S "$root" -B "$build" >/dev/null
cmake --build "$build"
