#!/usr/bin/env bash
# Command 1: installs what is missing, builds the library and starts Qt Designer with the
# Zeb Widgets plugin on its plugin path.  With no display it starts Xvfb, waits for
# Designer to come up, saves a screenshot of its widget box with the "Zeb Widgets" group
# to designer-widgetbox.png (or $ZEB_SCREENSHOT) and stops Designer again.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZEB_BUILD_DIR:-$root/build}
shot=${ZEB_SCREENSHOT:-$root/designer-widgetbox.png}

"$root/tools/deps.sh" build designer

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$build" -G Ninja "${launcher[@]}" -DCMAKE_BUILD_TYPE=Release -DZEB_BUILD_TESTS=OFF
cmake --build "$build" --parallel "$(nproc)"

designer=$(command -v designer || true)
[ -x /usr/lib/qt5/bin/designer ] && designer=/usr/lib/qt5/bin/designer
export QT_SELECT=qt5
# Designer looks for plugins in <each plugin path>/designer; the build tree has such a folder.
export QT_PLUGIN_PATH="$build/plugins${QT_PLUGIN_PATH:+:$QT_PLUGIN_PATH}"

if [ -n "${DISPLAY:-}" ] && [ -z "${CI:-}" ]; then
    exec "$designer" "$@"
fi

# No display: a private X server, a private Designer profile that skips the new-form dialog
# and folds Qt's own widget groups, so our group is in view.
work=$(mktemp -d)
trap 'kill ${designer_pid:-} ${xvfb_pid:-} 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$work/QtProject"
cat > "$work/QtProject/Designer.conf" <<'CONF'
[newFormDialog]
ShowOnStartup=false

[WidgetBox]
Closed categories=Layouts, Spacers, Buttons, Item Views (Model-Based), Item Widgets (Item-Based), Containers, Input Widgets, Display Widgets
CONF
export XDG_CONFIG_HOME="$work"

# A screen tall enough for the whole group, one control a line.
Xvfb -displayfd 3 -screen 0 1280x3500x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"

"$designer" -geometry 1280x3500+0+0 "$@" >"$work/designer.log" 2>&1 &
designer_pid=$!
sleep "${ZEB_DESIGNER_WAIT:-8}"
if ! kill -0 "$designer_pid" 2>/dev/null; then
    cat "$work/designer.log" >&2
    echo "Qt Designer did not start" >&2
    exit 1
fi
import -window root "$shot"
echo "Qt Designer is up with the Zeb Widgets plugin; its widget box is shown in $shot"
