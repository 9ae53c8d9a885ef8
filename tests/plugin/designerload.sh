#!/usr/bin/env bash
# Starts the real Qt Designer under a private Xvfb with only the build tree's plugin folder on
# its plugin path, lets it come up and run for a while, and reads Qt's plugin log: Designer
# must have loaded our library, without a load error, and must still be running (no crash
# while it created the widget box and the plugins' icons and forms).
#   designerload.sh <designer> <plugin folder> <library file> [preload]
set -u
designer=$1 plugins=$2 library=$3 preload=${4:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/QtProject"
printf '[newFormDialog]\nShowOnStartup=false\n' > "$work/QtProject/Designer.conf"

status=0
# The sanitizer runtime goes in front of Designer only, not of the X server or the shell.
env XDG_CONFIG_HOME="$work" XDG_RUNTIME_DIR="$work" QT_PLUGIN_PATH="$plugins" QT_DEBUG_PLUGINS=1 \
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
    timeout -s TERM "${ZEB_DESIGNER_SECONDS:-20}" \
    env ${preload:+LD_PRELOAD="$preload"} ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" "$designer" \
    >"$work/log" 2>&1 || status=$?

fail() { echo "FAIL: $*"; echo "--- Designer's output:"; cat "$work/log"; exit 1; }
# timeout's own status: Designer was still up when its time ran out.
[ "$status" -eq 124 ] || fail "Designer ended by itself with status $status"
grep -q "loaded library \"$(readlink -f "$library")\"" "$work/log" || fail "Designer did not load $library"
if grep -E -i "zebwidgets.*(cannot load|not a valid|mismatch|undefined symbol)|ERROR: AddressSanitizer|runtime error:" "$work/log"; then
    fail "loading the library reported an error"
fi
echo "PASS: Qt Designer loaded $(readlink -f "$library") and kept running"
