#!/usr/bin/env bash
# Starts the real Qt Designer under a private Xvfb with the build tree's plugin folder as its
# only Designer plugin folder, lets it come up and run for a while, and reads Qt's plugin log:
# Designer must have loaded our library, no other copy of it, without a load error, and must
# still be running (no crash while it created the widget box and the plugins' icons and forms).
#   designerload.sh <designer> <plugin folder> <library file> <Qt's plugin folder> [preload]
set -u
designer=$1 plugins=$2 library=$3 qt_plugins=$4 preload=${5:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/QtProject" "$work/bin" "$work/plugins"
printf '[newFormDialog]\nShowOnStartup=false\n' > "$work/QtProject/Designer.conf"

# Designer loads the plugins of <library path>/designer for every library path: Qt's own
# plugin folder, QT_PLUGIN_PATH and its executable's folder, where an installed copy of our
# library may lie.  A copy of Designer beside a qt.conf gets a plugin folder of its own: Qt's
# folders, but with ours in place of Qt's "designer".
cp "$designer" "$work/bin/designer"
for entry in "$qt_plugins"/*; do
    [ "$(basename "$entry")" = designer ] || ln -s "$entry" "$work/plugins/"
done
ln -s "$(readlink -f "$plugins")/designer" "$work/plugins/designer"
printf '[Paths]\nPlugins=%s\n' "$work/plugins" > "$work/bin/qt.conf"

status=0
# The sanitizer runtime goes in front of Designer only, not of the X server or the shell.
env -u QT_PLUGIN_PATH HOME="$work" XDG_CONFIG_HOME="$work" XDG_RUNTIME_DIR="$work" QT_DEBUG_PLUGINS=1 \
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
    timeout -s TERM "${ZEB_DESIGNER_SECONDS:-20}" \
    env ${preload:+LD_PRELOAD="$preload"} ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" "$work/bin/designer" \
    >"$work/log" 2>&1 || status=$?

fail() { echo "FAIL: $*"; echo "--- Designer's output:"; cat "$work/log"; exit 1; }
built=$(readlink -f "$library")
# timeout's own status: Designer was still up when its time ran out.
[ "$status" -eq 124 ] || fail "Designer ended by itself with status $status"
grep -q "loaded library \"$built\"" "$work/log" || fail "Designer did not load $library"
if grep "loaded library \".*zebwidgets" "$work/log" | grep -v -F "\"$built\""; then
    fail "Designer loaded another copy of the library"
fi
if grep -E -i "zebwidgets.*(cannot load|not a valid|mismatch|undefined symbol)|ERROR: AddressSanitizer|runtime error:" "$work/log"; then
    fail "loading the library reported an error"
fi
echo "PASS: Qt Designer loaded $built and kept running"
